/*
 * Checks scoreSeating on hand-built and random events. The Wedding fixture builds two four-seat
 * tables and appends guests one call at a time; each test then fills the pair lists (nextTo,
 * apart, together, ratherApart) and compares the faults, counts, penalty and value() that the
 * score reports. One test round-trips the pair lists and the groupsTogether flag through PlanFile
 * encode and decode. A seeded random test requires every fault, in order, to match
 * reference::scoreSeating, and a table-driven test fixes how many guests of a split group count as
 * away.
 */
#include "rules/score.h"

#include "model/plan_file.h"

#include "score_reference.h"

#include <gtest/gtest.h>

#include <random>

namespace tovelin {
namespace {

// A small wedding: two round tables of four, and guests placed by hand.
struct Wedding
{
    Event e;
    SeatTable one, two;

    Wedding()
    {
        one.name = QStringLiteral("Table 1");
        one.seats = 4;
        two.name = QStringLiteral("Table 2");
        two.seats = 4;
        // e.tables receives copies that keep the ids of one and two, so guest(..., &one) points at
        // the table inside the event. Changing one.seats afterwards would not reach the event,
        // which is why later tests edit e.tables directly.
        e.tables = {one, two};
    }

    // Appends the guest and returns its id. The table pointer is read only for its id, and the
    // seat is set only when a table is given. The reply defaults to yes, so a guest counts unless
    // told otherwise.
    QUuid guest(const char* name, const char* group = "", const SeatTable* t = nullptr,
                qint64 seat = 0, Reply reply = Reply::Kind::yes)
    {
        Guest g;
        g.name = QString::fromUtf8(name);
        g.group = QString::fromUtf8(group);
        g.rsvp = reply;
        if (t) {
            g.tableID = t->id;
            g.seat = seat;
        }
        e.guests.append(g);
        return g.id;
    }
};

TEST(Score, aPlanWithNothingWrongScoresAHundred)
{
    Wedding w;
    const QUuid ann = w.guest("Ann", "Smith", &w.one, 1);
    const QUuid bob = w.guest("Bob", "Smith", &w.one, 2);
    // Ann and Bob share group and table on seats 1 and 2. Both the partner pair and the
    // must-together pair are therefore met, and no line has anything to report.
    w.e.nextTo = {Apart(ann, bob)};
    w.e.together = {Apart(ann, bob, kMustStrength)};
    const SeatingScore s = scoreSeating(w.e);
    EXPECT_TRUE(s.faults.isEmpty());
    EXPECT_EQ(s.penalty, 0);
    // worst stays above zero even with no faults, so value() does not divide by an empty scale. An
    // empty Event still scores 100.
    EXPECT_GT(s.worst, 0);
    EXPECT_EQ(s.value(), 100);
    EXPECT_EQ(scoreSeating(Event{}).value(), 100);
}

TEST(Score, eachFaultIsFoundWithItsGuestsAndWeighed)
{
    Wedding w;
    const QUuid ann = w.guest("Ann", "Smith", &w.one, 1);
    const QUuid bob = w.guest("Bob", "Smith", &w.two, 1); // household split
    const QUuid cy = w.guest("Cy", "", &w.one, 3);        // Ann's partner, not beside her
    const QUuid di = w.guest("Di", "", &w.two, 2);        // knows nobody at table 2
    const QUuid ed = w.guest("Ed");                       // unseated
    const QUuid fay = w.guest("Fay", "", nullptr, 0, Reply::Kind::no); // not coming: never counts
    // The Fay–Ann pair names a declined guest, and no expectation below lists it.
    w.e.nextTo = {Apart(ann, cy), Apart(fay, ann)};
    w.e.apart = {Apart(ann, cy)}; // at one table
    w.e.together = {Apart(cy, bob, kMustStrength), Apart(ann, di), Apart(ed, ann)};
    // Di and Bob both sit at table 2, so this rather-apart wish is unmet. Ann–Di is unmet because
    // they sit at different tables. Ed's wish to join Ann shows in no wish list; Ed appears only
    // as unseated.
    w.e.ratherApart = {Apart(di, bob)};

    const SeatingScore s = scoreSeating(w.e);
    // Gathers the guest lists of every fault on one line, in the order scoreSeating reported them,
    // so the expectations below also pin that order.
    const auto guestsOf = [&](ScoreLine line) {
        QList<QList<QUuid>> out;
        for (const ScoreFault& f : s.faults) {
            if (f.line == line)
                out.append(f.guests);
        }
        return out;
    };
    EXPECT_EQ(guestsOf(ScoreLine::apartTogether), (QList<QList<QUuid>>{{ann, cy}}));
    EXPECT_EQ(guestsOf(ScoreLine::partnersApart), (QList<QList<QUuid>>{{ann, cy}}));
    EXPECT_EQ(guestsOf(ScoreLine::mustApart), (QList<QList<QUuid>>{{cy, bob}}));
    EXPECT_EQ(guestsOf(ScoreLine::unseated), (QList<QList<QUuid>>{{ed}}));
    EXPECT_EQ(guestsOf(ScoreLine::householdSplit), (QList<QList<QUuid>>{{ann, bob}}));
    EXPECT_EQ(guestsOf(ScoreLine::unmetWish), (QList<QList<QUuid>>{{ann, di}, {di, bob}}));
    // Cy knows Bob (a must pair), Bob knows Cy but not Di; Di knows nobody at
    // table 2 (the wish joins her to Ann, who sits elsewhere).
    EXPECT_EQ(guestsOf(ScoreLine::knowsNobody), (QList<QList<QUuid>>{{bob}, {di}}));

    // The penalty must equal the sum of each line's weight times its count. A new line in
    // kScoreLines with a weight but no counted faults would change nothing here.
    qint64 penalty = 0;
    for (ScoreLine line : kScoreLines)
        penalty += scoreWeight(line) * s.count(line);
    EXPECT_EQ(s.penalty, penalty);
    EXPECT_LT(s.value(), 100);
    EXPECT_GT(s.value(), 0);
}

TEST(Score, groupsCountOnlyWhileTheEventKeepsThemTogether)
{
    Wedding w;
    w.guest("Ann", "Smith", &w.one, 1);
    // The trailing space and lower case still make Bob the same group as Ann; splitting them
    // across tables gives one household fault.
    w.guest("Bob", "smith ", &w.two, 1); // the same group, written otherwise
    EXPECT_EQ(scoreSeating(w.e).count(ScoreLine::householdSplit), 1);
    // With groupsTogether set to false, the split no longer counts at all.
    w.e.groupsTogether = false;
    EXPECT_EQ(scoreSeating(w.e).count(ScoreLine::householdSplit), 0);
}

TEST(Score, partnersOnALongTableMaySitOppositeButNotDiagonally)
{
    Wedding w;
    // Edits the table inside the event, since w.one is only a copy.
    w.e.tables[0].seats = 8;
    w.e.tables[0].shape = QStringLiteral("long");
    const QUuid ann = w.guest("Ann", "x", &w.e.tables[0], 1);
    const QUuid bob = w.guest("Bob", "x", &w.e.tables[0], 8);
    w.e.nextTo = {Apart(ann, bob)};
    // On this eight-seat long table, seats 1 and 8 count as beside each other for the partner
    // line, while 1 and 7 below do not.
    EXPECT_EQ(scoreSeating(w.e).count(ScoreLine::partnersApart), 0);
    // guests[1] is Bob, because guest() appends in call order.
    w.e.guests[1].seat = 7;
    EXPECT_EQ(scoreSeating(w.e).count(ScoreLine::partnersApart), 1);
    w.e.guests[1].seat.reset(); // at the table without a chair: not beside anyone
    EXPECT_EQ(scoreSeating(w.e).count(ScoreLine::partnersApart), 1);
}

TEST(PairFile, newPairListsAndStrengthsSurviveTheFileAndOldFilesReadAsBefore)
{
    Wedding w;
    const QUuid ann = w.guest("Ann");
    const QUuid bob = w.guest("Bob");
    w.e.together = {Apart(ann, bob, kMustStrength), Apart(bob, ann)};
    w.e.nextTo = {Apart(ann, bob)};
    w.e.ratherApart = {Apart(bob, ann)};
    w.e.groupsTogether = false;
    // encode's result is dereferenced directly; the test assumes it succeeds for a valid event.
    const QByteArray bytes = *PlanFile::encode({w.e});
    const PlanFile::Decoded back = PlanFile::decode(bytes);
    ASSERT_TRUE(back.events) << back.error.toStdString();
    // The whole event must compare equal after the round trip, including the pair strengths and
    // the false groupsTogether.
    EXPECT_EQ(back.events->at(0), w.e);
    EXPECT_TRUE(back.events->at(0).together.at(0).isMust());
    EXPECT_FALSE(back.events->at(0).together.at(1).isMust());
    EXPECT_FALSE(back.events->at(0).keepsGroupsTogether());

    // Without the new lists, nothing new is written at all.
    Event plain = w.e;
    plain.together = {Apart(ann, bob)};
    plain.nextTo.clear();
    plain.ratherApart.clear();
    plain.groupsTogether.reset();
    // An event using only the older together list with no strength must encode without any of the
    // newer keys, so files written from it match the older layout.
    const QByteArray old = *PlanFile::encode({plain});
    for (const char* key : {"nextTo", "ratherApart", "groupsTogether", "strength"})
        EXPECT_FALSE(old.contains(key)) << key;
    // A decoded event without a groupsTogether key keeps groups together.
    EXPECT_TRUE(PlanFile::decode(old).events->at(0).keepsGroupsTogether());
}

// The score the figures bar asks for on every change is computed by
// position; on random plans — declined guests, duplicate ids, pairs naming
// guests who are not there, groups spelt in several ways, tables that are
// gone — it finds the faults the plain way finds, in the same order.
TEST(Score, sameFaultsAndSumsAsThePlainWayOnRandomPlans)
{
    // Empty appears twice so that ungrouped guests are common. The rest include spellings that
    // differ only in case, spaces or accents.
    const QStringList groups{"", "", "Smith", "smith ", "Müller", "Muller", "Lee", "Oak"};
    const QStringList shapes{"round", "long", "square", "oval"};
    // Fixed seeds make any mismatch reproducible; the SCOPED_TRACE below reports which seed it
    // was.
    for (unsigned seed = 1; seed <= 200; ++seed) {
        std::mt19937 rng(seed);
        const auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
        Event e;
        // A quarter of events switch group keeping off; the rest leave the flag unset.
        e.groupsTogether = below(4) == 0 ? std::optional<bool>(false) : std::nullopt;
        const int tableCount = 1 + below(4);
        for (int t = 0; t < tableCount; ++t) {
            SeatTable table;
            table.seats = 2 + below(7);
            table.shape = shapes.at(below(int(shapes.size())));
            e.tables.append(table);
        }
        // This table is never added to the event, so guests given its id sit at a table that does
        // not exist.
        const SeatTable gone;
        const int guestCount = below(24);
        for (int i = 0; i < guestCount; ++i) {
            Guest g;
            // About one guest in fifteen after the first reuses an earlier guest's id.
            if (i > 0 && below(15) == 0)
                g.id = e.guests.at(below(i)).id;
            g.group = groups.at(below(int(groups.size())));
            g.rsvp = Reply::fromText(QStringList{"yes", "", "maybe", "no"}.at(below(4)));
            // at runs from 0 to tableCount + 1. Below tableCount the guest gets that table and,
            // five times in six, a seat within its count. At tableCount the guest gets the missing
            // table one time in three. Otherwise the guest stays unseated.
            const int at = below(tableCount + 2);
            if (at < tableCount) {
                g.tableID = e.tables.at(at).id;
                if (below(6) != 0)
                    g.seat = 1 + below(int(e.tables.at(at).seats));
            } else if (at == tableCount && below(3) == 0) {
                g.tableID = gone.id;
            }
            e.guests.append(g);
        }
        // Returns a fresh id naming nobody one time in twelve, or whenever there are no guests;
        // otherwise it returns the id of a random listed guest.
        const auto someone = [&] {
            return e.guests.isEmpty() || below(12) == 0
                       ? QUuid::createUuid()
                       : e.guests.at(below(int(e.guests.size()))).id;
        };
        for (QList<Apart>* list : {&e.apart, &e.together, &e.nextTo, &e.ratherApart}) {
            const int n = below(8);
            for (int i = 0; i < n; ++i)
                list->append(Apart(someone(), someone(), below(2) ? kMustStrength : QString()));
        }

        const SeatingScore fast = scoreSeating(e);
        const SeatingScore plain = reference::scoreSeating(e);
        SCOPED_TRACE(seed);
        EXPECT_EQ(fast.penalty, plain.penalty);
        EXPECT_EQ(fast.worst, plain.worst);
        // Asserted rather than expected, so the index loop below never reads past the shorter
        // list.
        ASSERT_EQ(fast.faults.size(), plain.faults.size());
        for (qsizetype i = 0; i < fast.faults.size(); ++i) {
            EXPECT_EQ(fast.faults.at(i).line, plain.faults.at(i).line) << i;
            EXPECT_EQ(fast.faults.at(i).guests, plain.faults.at(i).guests) << i;
            EXPECT_EQ(fast.faults.at(i).times, plain.faults.at(i).times) << i;
        }
    }
}

} // namespace
} // namespace tovelin

namespace tovelin {
namespace {

TEST(Score, aSplitGroupCountsItsGuestsAwayFromItsMainTable)
{
    // Bringing one guest over must show as better, or a search cannot find
    // its way out of a half-and-half split.
    struct Case
    {
        std::vector<int> tables; // each guest's table: 0, 1, 2, or -1 unseated
        // Expected count of guests away from the group's main table.
        qint64 away;
    };
    // For example, {0, 0, 1, 1} gives 2: one table is main and the other pair counts as away. {0,
    // 1, 2} also gives 2. {0, 1, -1, -1} gives 1, because unseated guests are not counted as away
    // here.
    const Case cases[] = {
        {{0, 0, 1, 1}, 2}, {{0, 0, 0, 1}, 1}, {{0, 0, 0, 0}, 0},
        {{0, 1, 2}, 2},    {{0, 0, 1, 2}, 2}, {{0, 1, -1, -1}, 1},
    };
    for (const Case& c : cases) {
        Wedding w;
        SeatTable three;
        three.seats = 4;
        // Adds a third table after the fixture's two, so index 2 in the cases refers to it.
        w.e.tables.append(three);
        // Seat numbers keep rising across all guests whatever their table. With at most four
        // guests they stay within every table's four seats.
        qint64 seat = 1;
        for (int t : c.tables)
            w.guest("G", "Adams", t < 0 ? nullptr : &w.e.tables[t], seat++);
        EXPECT_EQ(scoreSeating(w.e).count(ScoreLine::householdSplit), c.away)
            << testing::PrintToString(c.tables);
    }
}

} // namespace
} // namespace tovelin
