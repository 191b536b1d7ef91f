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
