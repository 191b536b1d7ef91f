#include "rules/improve.h"

#include "rules/plan_checks.h"
#include "rules/random_wedding.h"
#include "rules/score.h"
#include "rules/seating_search.h"

#include <gtest/gtest.h>

namespace tovelin {
namespace {

using testing::brokenRules;
using testing::randomWedding;
using testing::WeddingShape;

ImproveOptions quick(quint64 seed = 1)
{
    ImproveOptions o;
    o.seconds = 0.05;
    o.seed = seed;
    return o;
}

struct ShapeCase
{
    const char* name;
    WeddingShape shape;
};

WeddingShape shapeWith(void (*change)(WeddingShape&))
{
    WeddingShape s;
    change(s);
    return s;
}

const ShapeCase kShapes[] = {
    {"ordinary", WeddingShape{}},
    {"nearlyFull", shapeWith([](WeddingShape& s) {
         s.households = 14;
         s.seated = 0.9;
     })},
    {"muchRoom", shapeWith([](WeddingShape& s) {
         s.households = 6;
         s.tables = 8;
     })},
    {"manyLockedAndReserved", shapeWith([](WeddingShape& s) {
         s.locked = 0.5;
         s.reserved = 0.5;
     })},
    {"manyPairs", shapeWith([](WeddingShape& s) { s.pairs = 2.0; })},
    {"groupsApartAllowed", shapeWith([](WeddingShape& s) { s.groupsTogether = false; })},
    {"messyFile", shapeWith([](WeddingShape& s) { s.messy = true; })},
    {"bigTables", shapeWith([](WeddingShape& s) {
         s.tables = 3;
         s.minSeats = 12;
         s.maxSeats = 20;
     })},
};

class ImproveRules : public ::testing::TestWithParam<ShapeCase>
{
};

TEST_P(ImproveRules, neverBreaksARuleAndNeverScoresWorse)
{
    for (quint64 seed = 1; seed <= 25; ++seed) {
        SCOPED_TRACE(seed);
        const Event e = randomWedding(seed, GetParam().shape);
        const ImproveResult r = improveSeating(e, quick(seed));
        EXPECT_EQ(brokenRules(e, r.plan), "");
        const SeatingScore before = scoreSeating(e);
        const SeatingScore after = scoreSeating(r.plan);
        EXPECT_EQ(r.penaltyBefore, before.penalty);
        EXPECT_EQ(r.penaltyAfter, after.penalty);
        EXPECT_EQ(r.scoreBefore, before.value());
        EXPECT_EQ(r.scoreAfter, after.value());
        EXPECT_LE(after.penalty, before.penalty);
        for (ScoreLine line : kScoreLines)
            EXPECT_LE(after.count(line), before.count(line)) << int(line);
        qint64 moved = 0;
        for (qsizetype i = 0; i < e.guests.size(); ++i) {
            moved += e.guests[i].tableID != r.plan.guests[i].tableID ||
                     e.guests[i].seat != r.plan.guests[i].seat;
        }
        EXPECT_EQ(r.moved, moved);
        if (after.penalty == before.penalty) {
            EXPECT_EQ(r.plan, e);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Weddings, ImproveRules, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

// Long enough that the search walks far from its best plan and has to find
// its way back to it at the end.
TEST(Improve, aLongRunEndsOnTheBestPlanItFound)
{
    for (quint64 seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        WeddingShape shape;
        shape.messy = seed % 2 == 0;
        const Event e = randomWedding(seed, shape);
        ImproveOptions o;
        o.seconds = 1.0;
        o.seed = seed;
        const ImproveResult r = improveSeating(e, o);
        EXPECT_EQ(brokenRules(e, r.plan), "");
        EXPECT_EQ(r.penaltyAfter, scoreSeating(r.plan).penalty);
        EXPECT_LT(r.penaltyAfter, r.penaltyBefore);
    }
}

TEST(Improve, aTypicalPartlySeatedWeddingGetsBetter)
{
    qint64 better = 0;
    for (quint64 seed = 1; seed <= 10; ++seed) {
        const Event e = randomWedding(seed, WeddingShape{});
        const ImproveResult r = improveSeating(e, quick(seed));
        better += r.penaltyAfter < r.penaltyBefore;
    }
    EXPECT_EQ(better, 10);
}

TEST(Improve, theSameInputGivesTheSamePlan)
{
    WeddingShape shape;
    shape.households = 40;
    shape.tables = 16;
    const Event e = randomWedding(7, shape);
    const ImproveResult first = improveSeating(e, quick(3));
    const ImproveResult second = improveSeating(e, quick(3));
    EXPECT_EQ(first.plan, second.plan);
    EXPECT_EQ(first.moved, second.moved);
    EXPECT_EQ(first.penaltyAfter, second.penaltyAfter);
    EXPECT_GT(first.moved, 0);
}

TEST(Improve, aPlanWithNothingWrongComesBackAsItWas)
{
    Event e;
    SeatTable t;
    t.seats = 4;
    e.tables = {t};
    for (int k = 0; k < 3; ++k) {
        Guest g;
        g.group = QStringLiteral("Smith");
        g.tableID = t.id;
        g.seat = k + 1;
        e.guests.append(g);
    }
    e.nextTo = {Apart(e.guests[0].id, e.guests[1].id)};
    const ImproveResult r = improveSeating(e);
    EXPECT_EQ(r.plan, e);
    EXPECT_EQ(r.moved, 0);
    EXPECT_EQ(r.scoreBefore, 100);
    EXPECT_EQ(r.scoreAfter, 100);
}

qint64 movedGuests(const Event& before, const Event& after)
{
    qint64 moved = 0;
    for (qsizetype i = 0; i < before.guests.size(); ++i) {
        moved += before.guests[i].tableID != after.guests[i].tableID ||
                 before.guests[i].seat != after.guests[i].seat;
    }
    return moved;
}

// A plan with nothing wrong but one fault, and room enough at every table
// for the search to shuffle guests about at no cost: only the guests the
// fix needs may end in another chair.
struct OneFixCase
{
    const char* name;
    qint64 seats;     // chairs at each of the three tables
    qint64 household; // guests of each table's household, seated 1 up
    void (*fault)(Event&);
    qint64 mostMoved;
};

const OneFixCase kOneFix[] = {
    {"oneGuestUnseated", 8, 6,
     [](Event& e) {
         e.guests[3].tableID.reset();
         e.guests[3].seat.reset();
     },
     1},
    {"oneGuestAtAStrangersTable", 8, 6,
     [](Event& e) {
         e.guests[3].tableID = e.tables[1].id;
         e.guests[3].seat = 8;
     },
     1},
    {"partnersAcrossTheTable", 8, 6,
     [](Event& e) {
         // The couple sits in chairs 1 and 2; the partner trades with chair
         // 5. One of them to a free chair beside the other mends it; so may
         // a neighbour making room, and the search need not find the very
         // smallest of these.
         e.guests[1].seat = 5;
         e.guests[4].seat = 2;
     },
     3},
    {"partnersApartAtFullTables", 6, 6,
     [](Event& e) {
         e.guests[1].seat = 4;
         e.guests[3].seat = 2;
     },
     2},
    {"twoHouseholdsHalfAndHalf", 4, 4,
     [](Event& e) {
         // Two households each split two and two over full tables: any one
         // swap leaves a guest among strangers, so only two swaps mend it.
         for (int k : {2, 3})
             std::swap(e.guests[k].tableID, e.guests[k + 4].tableID);
     },
     4},
};

class ImproveOneFix : public ::testing::TestWithParam<OneFixCase>
{
};

TEST_P(ImproveOneFix, movesOnlyTheGuestsTheFixNeeds)
{
    const OneFixCase& c = GetParam();
    Event e;
    for (int t = 0; t < 3; ++t) {
        SeatTable table;
        table.name = QStringLiteral("Table %1").arg(t + 1);
        table.seats = c.seats;
        table.shape = QStringLiteral("round");
        table.round = true;
        e.tables.append(table);
        const qsizetype first = e.guests.size();
        for (qint64 k = 0; k < c.household; ++k) {
            Guest g;
            g.name = QStringLiteral("Guest %1").arg(e.guests.size() + 1);
            g.group = QStringLiteral("Household %1").arg(t + 1);
            g.tableID = table.id;
            g.seat = k + 1;
            e.guests.append(g);
        }
        e.nextTo.append(Apart(e.guests[first].id, e.guests[first + 1].id));
    }
    c.fault(e);
    ASSERT_GT(scoreSeating(e).penalty, 0);

    for (quint64 seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE(seed);
        // The window's own budget: what a planner gets from one click.
        ImproveOptions options;
        options.seed = seed;
        const ImproveResult r = improveSeating(e, options);
        EXPECT_EQ(brokenRules(e, r.plan), "");
        EXPECT_EQ(r.penaltyAfter, 0);
        EXPECT_LE(r.moved, c.mostMoved);
        EXPECT_EQ(r.moved, movedGuests(e, r.plan));
    }
}

INSTANTIATE_TEST_SUITE_P(Plans, ImproveOneFix, ::testing::ValuesIn(kOneFix),
                         [](const auto& info) { return std::string(info.param.name); });

// Every guest the result moves is moved for a reason: sending them back to
// their old chair (if it is one), alone when it is free or in exchange with a moved guest
// whose old chair is theirs, breaks a rule, costs penalty, or makes a line
// of the score worse than it started.
TEST_P(ImproveRules, everyMovedGuestIsMovedForAReason)
{
    for (quint64 seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        const Event e = randomWedding(seed, GetParam().shape);
        const ImproveResult r = improveSeating(e, quick(seed));
        const SeatingScore before = scoreSeating(e);
        const auto sameChair = [](const Guest& a, const Guest& b) {
            return a.tableID && a.seat && a.tableID == b.tableID && a.seat == b.seat;
        };
        for (qsizetype i = 0; i < e.guests.size(); ++i) {
            const Guest& was = e.guests[i];
            const Guest& now = r.plan.guests[i];
            // A number that names no chair of the table is no chair to go
            // back to.
            const auto table =
                std::find_if(e.tables.cbegin(), e.tables.cend(), [&](const SeatTable& t) {
                    return was.tableID && t.id == *was.tableID;
                });
            if ((was.tableID == now.tableID && was.seat == now.seat) || table == e.tables.cend() ||
                !was.seat || *was.seat < 1 || *was.seat > table->seats)
                continue;
            Event back = r.plan;
            qsizetype other = -1;
            for (qsizetype j = 0; j < r.plan.guests.size(); ++j) {
                if (j != i && sameChair(r.plan.guests[j], was))
                    other = j;
            }
            if (other >= 0) {
                // A guest at home there would only trade one move for another.
                if (!sameChair(e.guests[other], now))
                    continue;
                back.guests[other].tableID = now.tableID;
                back.guests[other].seat = now.seat;
            }
            back.guests[i].tableID = was.tableID;
            back.guests[i].seat = was.seat;
            const SeatingScore score = scoreSeating(back);
            bool lineWorse = false;
            for (ScoreLine line : kScoreLines)
                lineWorse = lineWorse || score.count(line) > before.count(line);
            EXPECT_TRUE(!brokenRules(e, back).empty() || score.penalty > r.penaltyAfter ||
                        lineWorse)
                << "guest " << i << (other >= 0 ? " with " + std::to_string(other) : "")
                << " could go back for nothing";
        }
    }
}

// Partners apart at a table; what else is there decides how they can come
// together.
struct PartnersCase
{
    const char* name;
    const char* shape;
    qint64 seats;
    qint64 annSeat, bobSeat;
    int strangers; // guests in the other chairs, from seat 1 up
    bool strangersLocked;
    bool sideBySide; // what the plan should end with
};

class ImprovePartners : public ::testing::TestWithParam<PartnersCase>
{
};

TEST_P(ImprovePartners, comeSideBySideWhenTheTableAllowsIt)
{
    const PartnersCase& c = GetParam();
    Event e;
    SeatTable t;
    t.seats = c.seats;
    t.shape = QString::fromLatin1(c.shape);
    e.tables = {t};
    Guest ann, bob;
    ann.name = QStringLiteral("Ann");
    bob.name = QStringLiteral("Bob");
    ann.tableID = bob.tableID = t.id;
    ann.seat = c.annSeat;
    bob.seat = c.bobSeat;
    ann.group = bob.group = QStringLiteral("Couple");
    e.guests = {ann, bob};
    qint64 seat = 1;
    for (int k = 0; k < c.strangers; ++k) {
        while (seat == c.annSeat || seat == c.bobSeat)
            ++seat;
        Guest g;
        g.name = QStringLiteral("Guest %1").arg(k);
        g.group = QStringLiteral("Friends");
        g.tableID = t.id;
        g.seat = seat++;
        g.locked = c.strangersLocked;
        e.guests.append(g);
    }
    e.nextTo = {Apart(ann.id, bob.id)};

    const ImproveResult r = improveSeating(e, quick());
    EXPECT_EQ(brokenRules(e, r.plan), "");
    EXPECT_EQ(scoreSeating(r.plan).count(ScoreLine::partnersApart), c.sideBySide ? 0 : 1);
}

const PartnersCase kPartners[] = {
    {"roundWithFreeChairs", "round", 8, 1, 5, 2, false, true},
    {"roundFullSoSomeoneSwaps", "round", 8, 1, 5, 6, false, true},
    {"longOppositeOrBeside", "long", 8, 1, 5, 0, false, true},
    {"squareFull", "square", 8, 2, 6, 6, false, true},
    {"everyChairBesideThemLocked", "round", 6, 1, 4, 4, true, false},
};

INSTANTIATE_TEST_SUITE_P(Tables, ImprovePartners, ::testing::ValuesIn(kPartners),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Improve, aStopRequestEndsTheRunWithTheBestPlanSoFar)
{
    WeddingShape shape;
    shape.households = 60;
    shape.tables = 24;
    const Event e = randomWedding(11, shape);
    ImproveOptions o;
    o.seconds = 600; // far more than the test would wait for
    int polls = 0;
    o.stopped = [&] { return ++polls > 20; };
    QList<double> progress;
    o.progress = [&](double p) { progress.append(p); };
    const ImproveResult r = improveSeating(e, o);
    EXPECT_EQ(polls, 21);
    EXPECT_EQ(brokenRules(e, r.plan), "");
    EXPECT_LT(r.penaltyAfter, r.penaltyBefore);
    ASSERT_FALSE(progress.isEmpty());
    EXPECT_TRUE(std::is_sorted(progress.cbegin(), progress.cend()));
    EXPECT_LT(progress.first(), 0.01);
    EXPECT_EQ(progress.last(), 1.0);
}

// The search's own running penalty, checked against the score itself
// after every move of a random walk on events of every kind, messy ones
// included.
TEST(SeatingState, runningPenaltyAgreesWithTheScoreOnRandomPlans)
{
    for (quint64 seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        WeddingShape shape;
        shape.messy = seed % 2 == 0;
        shape.groupsTogether = seed % 5 != 0;
        shape.pairs = 1.0;
        const Event e = randomWedding(seed, shape);
        search::SeatingState s(e);
        ASSERT_EQ(s.penalty(), scoreSeating(e).penalty);
        search::Random random(seed);
        for (int step = 0; step < 200; ++step) {
            const int g = int(random.below(quint32(s.guestCount())));
            const int t = int(random.below(quint32(s.realTables() + 1))) - 1;
            if (t < 0) {
                s.relocate(g, -1, 0);
            } else {
                const qint64 seat = 1 + qint64(random.below(quint32(s.seats(t))));
                if (s.occupant(t, seat) >= 0)
                    continue;
                s.relocate(g, t, seat);
            }
            ASSERT_EQ(s.penalty(), s.recount()) << "step " << step;
            const SeatingScore score = scoreSeating(s.toEvent(e));
            ASSERT_EQ(s.penalty(), score.penalty) << "step " << step;
            for (ScoreLine line : kScoreLines)
                ASSERT_EQ(s.count(line), score.count(line))
                    << "step " << step << " line " << int(line);
        }
    }
}

} // namespace
} // namespace tovelin
