/*
 * Tests the event figures: who is seated, unseated and attending, reply counts and labels,
 * children, dietary needs, arrivals, the meal tally and the byName sort order. Replies are built
 * from text through Reply::fromText, and these tests treat only exact lowercase "yes", "no" and
 * "maybe" as those replies. The last tests check that summaryFigures and the pair look-ups agree
 * with the one-by-one figures and with the reference pair functions, over plans with repeated ids
 * and odd pairs.
 */
#include "rules/figures.h"

#include "pair_reference.h"
#include "rules/pairs.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tovelin {
namespace {

// seated gives a random table id that no table in the event has. seatedCount still counts such a
// guest, as the first test shows with an event that has no tables.
Guest guest(const char* name, const char* rsvp = "", bool seated = false)
{
    Guest g;
    g.name = QString::fromUtf8(name);
    g.rsvp = Reply::fromText(QString::fromUtf8(rsvp));
    if (seated)
        g.tableID = QUuid::createUuid();
    return g;
}

QStringList names(const QList<Guest>& guests)
{
    QStringList out;
    for (const Guest& g : guests)
        out.append(g.name);
    return out;
}

TEST(Figures, RepliesDecideWhoAttendsAndIsCounted)
{
    Event e;
    e.guests = {guest("declined seated", "no", true),
                guest("declined", "no"),
                guest("maybe", "maybe"),
                guest("none"),
                guest("capital", "No"),
                guest("yes seated", "yes", true),
                guest("other", "Yes")};

    // Both guests with a table count as seated, the one who declined included, even though the
    // event has no tables.
    EXPECT_EQ(seatedCount(e), 2);
    // Unseated lists guests without a table who did not decline. "No" with a capital is not read
    // as a decline, so that guest stays.
    EXPECT_EQ(names(unseated(e)), (QStringList{"maybe", "none", "capital", "other"}));
    EXPECT_EQ(names(attending(e)),
              (QStringList{"maybe", "none", "capital", "yes seated", "other"}));
    EXPECT_EQ(rsvpCounts(e), (RsvpCounts{1, 2, 1, 1}));
    // Seated plus unseated misses the declined guest without a table.
    EXPECT_EQ(seatedCount(e) + unseated(e).size(), e.guests.size() - 1);
}

TEST(Figures, ReplyLabels)
{
    const struct
    {
        const char* rsvp;
        const char* label;
    } cases[] = {{"yes", "Coming"}, {"no", "Not coming"}, {"maybe", "Maybe"},
                 {"", "No reply"},  {"No", "No reply"},   {"YES", "No reply"}};
    for (const auto& c : cases)
        EXPECT_EQ(rsvpLabel(guest("g", c.rsvp)), QString::fromUtf8(c.label)) << c.rsvp;
}

TEST(Figures, ChildrenDietaryAndArrivalsCountTheRightGuests)
{
    Event e;
    Guest child = guest("child");
    child.child = true;
    Guest declinedChild = guest("declined child", "no");
    declinedChild.child = true;
    declinedChild.arrived = true;
    Guest vegan = guest("vegan");
    vegan.dietary = QStringLiteral(" vegan ");
    Guest blanks = guest("blanks");
    blanks.dietary = QStringLiteral(" \t ");
    Guest declinedVegan = guest("declined vegan", "no");
    declinedVegan.dietary = QStringLiteral("vegan");
    Guest here = guest("here");
    here.arrived = true;
    e.guests = {child, declinedChild, vegan, blanks, declinedVegan, here};

    // A declined guest drops out of the child count and the dietary list but not the arrivals: the
    // declined child's arrival is one of the 2.
    EXPECT_EQ(children(e), 1);
    // Dietary text of blanks alone is no need, and the declined vegan is left out.
    EXPECT_EQ(names(dietaryGuests(e)), QStringList{"vegan"});
    EXPECT_EQ(arrivedCount(e), 2);
}

TEST(Figures, DietaryTextOfBlanksOnlyIsNoNeedButALineBreakIs)
{
    // Only blanks are trimmed here (tabs and Unicode spaces included); a
    // line break is text of its own.
    const struct
    {
        const char16_t* dietary;
        bool listed;
    } cases[] = {{u"\u00a0\u3000\t \u2003", false},
                 {u"\n", true},
                 {u" \r\n\t", true},
                 {u"\u2028", true},
                 {u"\tnuts\u00a0", true}};
    for (const auto& c : cases) {
        Event e;
        Guest g = guest("g");
        g.dietary = QString::fromUtf16(c.dietary);
        e.guests = {g};
        EXPECT_EQ(dietaryGuests(e).size(), c.listed ? 1 : 0) << g.dietary.toStdString();
    }
}

TEST(Figures, MealsLargestFirstThenInNameOrder)
{
    Event e;
    auto add = [&](const char* meal, const char* rsvp = "") {
        Guest g = guest("g", rsvp);
        g.meal = QString::fromUtf8(meal);
        e.guests.append(g);
    };
    add("Fish");
    add("");
    add("Beef");
    add("Fish");
    add("");
    add("Beef");
    add("Fish");
    add("Fish", "no");
    add("fish");
    add(" ");
    add("Caf\u00e9");
    add("Cafe\u0301");

    // Only attending guests count, so the declined Fish is skipped. Meals are grouped by exact
    // text after composing accents: the two Café spellings join under the composed one, "fish" and
    // " " stay separate, and empty meals count as "Not given". Order is by count, largest first,
    // then by name: Fish with 3, then Beef, Café and Not given with 2, then the ones with 1.
    EXPECT_EQ(meals(e), (QList<MealCount>{{"Fish", 3},
                                          {"Beef", 2},
                                          {QString::fromUtf8("Caf\u00e9"), 2},
                                          {"Not given", 2},
                                          {" ", 1},
                                          {"fish", 1}}));
}

TEST(Figures, MealsOfAnEventWithoutAttendingGuests)
{
    Event e;
    e.guests = {guest("a", "no")};
    // The only guest declined, so there is no meal to tally.
    EXPECT_TRUE(meals(e).isEmpty());
}

TEST(Figures, ByNameComparesDigitRunsByValueAndIgnoresCaseAndWidth)
{
    // Run under LANG=C.UTF-8 too, where a plain collator would give code
    // point order (Guest 10 before guest 2).
    QList<Guest> list{guest("Guest 10"), guest("guest 2"), guest("Guest 1")};
    // byName serves as the less-than of a stable sort; digit runs compare by value, so 2 comes
    // before 10, and case is ignored.
    std::stable_sort(list.begin(), list.end(), byName);
    EXPECT_EQ(names(list), (QStringList{"Guest 1", "guest 2", "Guest 10"}));

    // Full-width letters sort with their ordinary forms.
    list = {guest("Bob"), guest("\uff21nna"), guest("Carl")};
    std::stable_sort(list.begin(), list.end(), byName);
    // The full-width Ａ sorts as A, so "Ａnna" comes before Bob.
    EXPECT_EQ(names(list).at(0), QString::fromUtf8("\uff21nna"));
}

TEST(Figures, ByNameNeverTiesDifferentNamesAndKeepsIdenticalOnesInOrder)
{
    const Guest upper = guest("Anna");
    const Guest lower = guest("anna");
    // Names that differ only in case still get a strict order one way, so they are never equal to
    // each other.
    EXPECT_NE(byName(upper, lower), byName(lower, upper));

    Guest first = guest("Same");
    first.note = QStringLiteral("first");
    Guest second = guest("Same");
    second.note = QStringLiteral("second");
    QList<Guest> list{first, guest("Other"), second};
    std::stable_sort(list.begin(), list.end(), byName);
    EXPECT_EQ(list.at(1).note, QStringLiteral("first"));
    EXPECT_EQ(list.at(2).note, QStringLiteral("second"));
    // Identical names are not less than each other, so a stable sort keeps first ahead of second.
    EXPECT_FALSE(byName(first, second));
}

TEST(Figures, ByNameTreatsComposedAndDecomposedAccentsAsTheSameName)
{
    // One spelling typed, the other imported from a file in decomposed form:
    // the same name, so a sort keeps them in guest-list order.
    Guest composed = guest("Zo\u00eb Berg");
    composed.note = QStringLiteral("composed");
    Guest decomposed = guest("Zoe\u0308 Berg");
    decomposed.note = QStringLiteral("decomposed");
    // Neither spelling is less than the other, so byName treats them as the same name rather than
    // ordering them by code units.
    EXPECT_FALSE(byName(composed, decomposed));
    EXPECT_FALSE(byName(decomposed, composed));

    // Both list orders are tried, so a fixed preference for either spelling would fail one of
    // them.
    for (const auto& [first, second] :
         {std::pair{composed, decomposed}, std::pair{decomposed, composed}}) {
        QList<Guest> list{guest("Zoe Bergman"), first, guest("Adam"), second};
        std::stable_sort(list.begin(), list.end(), byName);
        EXPECT_EQ(list.at(1).note, first.note);
        EXPECT_EQ(list.at(2).note, second.note);
    }
}

TEST(Figures, EmptyEvent)
{
    const Event e;
    EXPECT_EQ(seatedCount(e), 0);
    EXPECT_TRUE(unseated(e).isEmpty());
    EXPECT_TRUE(attending(e).isEmpty());
    EXPECT_EQ(children(e), 0);
    EXPECT_TRUE(meals(e).isEmpty());
    EXPECT_TRUE(dietaryGuests(e).isEmpty());
    EXPECT_EQ(rsvpCounts(e), RsvpCounts{});
    EXPECT_EQ(arrivedCount(e), 0);
}

// The one-pass figures and the pair look-ups limited to the guests the
// pairs name must agree with the plain figures on every awkward plan: ids
// used twice, a pair of one guest with themselves, a pair naming no guest,
// the same pair both ways round, canonically equal meals.
TEST(Figures, SummaryFiguresAndClashLookupsAgreeWithThePlainFigures)
{
    // Two tables, t1 with 6 seats and t2 with 3, so every case must report 9 seats and 2 tables.
    const QUuid t1 = QUuid::createUuid();
    const QUuid t2 = QUuid::createUuid();
    auto at = [](Guest g, const QUuid& table) {
        g.tableID = table;
        return g;
    };
    Guest ann = guest("Ann", "yes");
    Guest bob = guest("Bob", "maybe");
    Guest cleo = guest("Cleo", "no");
    Guest dan = guest("Dan");
    ann.meal = QStringLiteral("Caf\u00E9 menu");
    bob.meal = QStringLiteral("Cafe\u0301 menu");
    dan.meal = QStringLiteral("Fish");
    dan.child = true;
    dan.arrived = true;
    cleo.meal = QStringLiteral("Fish");
    Guest twin = at(guest("Ann again", "yes"), t2);
    // twin takes Ann's id at another table, so the plan has two guests with one id.
    twin.id = ann.id;
    const QUuid nobody = QUuid::createUuid();

    struct Case
    {
        const char* name;
        QList<Guest> guests;
        QList<Apart> apart;
        QList<Apart> together;
    };
    const Case cases[] = {
        {"no pairs", {at(ann, t1), bob, cleo, dan}, {}, {}},
        {"clash, both ways round",
         {at(ann, t1), at(bob, t1), at(dan, t2)},
         {{ann.id, bob.id}, {bob.id, ann.id}, {ann.id, dan.id}},
         {{ann.id, dan.id}, {dan.id, ann.id}, {ann.id, bob.id}}},
        {"a second guest with an id does not count for the pair but marks a table",
         {at(ann, t1), at(bob, t1), twin, at(dan, t2)},
         {{ann.id, bob.id}, {twin.id, dan.id}},
         {{ann.id, dan.id}}},
        {"self pair, unknown id, unseated partner",
         {at(ann, t1), bob, at(cleo, t2)},
         {{ann.id, ann.id}, {bob.id, nobody}, {cleo.id, bob.id}},
         {{bob.id, bob.id}, {nobody, ann.id}, {ann.id, bob.id}, {cleo.id, ann.id}}},
    };
    for (const Case& c : cases) {
        Event e;
        e.tables = {SeatTable{}, SeatTable{}};
        e.tables[0].id = t1;
        e.tables[0].seats = 6;
        e.tables[1].id = t2;
        e.tables[1].seats = 3;
        e.guests = c.guests;
        e.apart = c.apart;
        e.together = c.together;

        const SummaryFigures f = summaryFigures(e);
        EXPECT_EQ(f.seated, seatedCount(e)) << c.name;
        EXPECT_EQ(f.notSeated, unseated(e).size()) << c.name;
        EXPECT_EQ(f.attending, attending(e).size()) << c.name;
        EXPECT_EQ(f.children, children(e)) << c.name;
        EXPECT_EQ(f.arrived, arrivedCount(e)) << c.name;
        EXPECT_EQ(f.replies, rsvpCounts(e)) << c.name;
        EXPECT_EQ(f.meals, meals(e)) << c.name;
        EXPECT_EQ(f.seats, 9) << c.name;
        EXPECT_EQ(f.tables, 2) << c.name;
        // Counts must match the sizes of the reference lists, and each look-up must equal its
        // reference list element by element, order included.
        EXPECT_EQ(f.clashes, reference::clashes(e).size()) << c.name;
        EXPECT_EQ(f.splitPairs, reference::splitPairs(e).size()) << c.name;
        EXPECT_EQ(clashes(e), reference::clashes(e)) << c.name;
        EXPECT_EQ(clashingGuests(e), reference::clashingGuests(e)) << c.name;
        EXPECT_EQ(clashingTables(e), reference::clashingTables(e)) << c.name;
        EXPECT_EQ(splitPairs(e), reference::splitPairs(e)) << c.name;
    }
}

// The meal tally compares the texts it has met before hashing: more
// spellings than it remembers still fold into their composed meal.
TEST(Figures, MealsOfManySpellingsStillCountByComposedText)
{
    Event e;
    for (int i = 0; i < 40; ++i) {
        Guest g = guest("x", "yes");
        g.meal = QStringLiteral("Meal %1").arg(i % 20);
        e.guests << g;
    }
    for (const char* meal : {"Caf\u00E9", "Cafe\u0301", "Caf\u00E9"}) {
        Guest g = guest("y", "yes");
        g.meal = QString::fromUtf8(meal);
        e.guests << g;
    }
    const QList<MealCount> counted = meals(e);
    // 20 plain meals plus one Café group gives 21 entries. Café leads with 3, and Meal 0 comes
    // first of the meals with 2 by name order.
    ASSERT_EQ(counted.size(), 21);
    EXPECT_EQ(counted.first(), (MealCount{QStringLiteral("Caf\u00E9"), 3}));
    EXPECT_EQ(counted.at(1), (MealCount{QStringLiteral("Meal 0"), 2}));
}

} // namespace
} // namespace tovelin
