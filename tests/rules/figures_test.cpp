#include "rules/figures.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tovelin {
namespace {

Guest guest(const char* name, const char* rsvp = "", bool seated = false)
{
    Guest g;
    g.name = QString::fromUtf8(name);
    g.rsvp = QString::fromUtf8(rsvp);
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

    EXPECT_EQ(seatedCount(e), 2);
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

    EXPECT_EQ(children(e), 1);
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
    EXPECT_TRUE(meals(e).isEmpty());
}

TEST(Figures, ByNameComparesDigitRunsByValueAndIgnoresCaseAndWidth)
{
    // Run under LANG=C.UTF-8 too, where a plain collator would give code
    // point order (Guest 10 before guest 2).
    QList<Guest> list{guest("Guest 10"), guest("guest 2"), guest("Guest 1")};
    std::stable_sort(list.begin(), list.end(), byName);
    EXPECT_EQ(names(list), (QStringList{"Guest 1", "guest 2", "Guest 10"}));

    // Full-width letters sort with their ordinary forms.
    list = {guest("Bob"), guest("\uff21nna"), guest("Carl")};
    std::stable_sort(list.begin(), list.end(), byName);
    EXPECT_EQ(names(list).at(0), QString::fromUtf8("\uff21nna"));
}

TEST(Figures, ByNameNeverTiesDifferentNamesAndKeepsIdenticalOnesInOrder)
{
    const Guest upper = guest("Anna");
    const Guest lower = guest("anna");
    EXPECT_NE(byName(upper, lower), byName(lower, upper));

    Guest first = guest("Same");
    first.note = QStringLiteral("first");
    Guest second = guest("Same");
    second.note = QStringLiteral("second");
    QList<Guest> list{first, guest("Other"), second};
    std::stable_sort(list.begin(), list.end(), byName);
    EXPECT_EQ(list.at(1).note, QStringLiteral("first"));
    EXPECT_EQ(list.at(2).note, QStringLiteral("second"));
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
    EXPECT_FALSE(byName(composed, decomposed));
    EXPECT_FALSE(byName(decomposed, composed));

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

} // namespace
} // namespace tovelin
