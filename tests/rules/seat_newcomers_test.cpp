/*
 * Tests that seatNewcomers seats only unseated guests and reports every move. Room builds tables
 * and guests by hand and looks guests up in a result plan. besideEachOther asks the score whether
 * two guests sit side by side. A test on random weddings checks the result against brokenRules, a
 * move list rebuilt from the before-and-after diff, and the score's unseated count. Hand-built
 * rooms then check where newcomers land, when nobody can be placed, and when a seated guest has to
 * move to make room.
 */
#include "rules/seat_newcomers.h"

#include "rules/plan_checks.h"
#include "rules/random_wedding.h"
#include "rules/score.h"

#include <gtest/gtest.h>

namespace tovelin {
namespace {

using testing::brokenRules;
using testing::randomWedding;
using testing::WeddingShape;

// A room of tables and guests placed by hand, by name.
struct Room
{
    Event e;

    // Adds a table named by its position in the list and returns its id; the reserved flag is set
    // only when asked for.
    QUuid table(qint64 seats, bool reserved = false)
    {
        SeatTable t;
        t.name = QStringLiteral("Table %1").arg(e.tables.size() + 1);
        t.seats = seats;
        if (reserved)
            t.reserved = true;
        e.tables.append(t);
        return t.id;
    }

    // Table, seat and lock are applied only when a table is given, so an unseated guest never gets
    // a number or a lock from the defaults.
    QUuid guest(const char* name, const char* group = "", std::optional<QUuid> at = std::nullopt,
                qint64 seat = 0, bool locked = false)
    {
        Guest g;
        g.name = QString::fromUtf8(name);
        g.group = QString::fromUtf8(group);
        if (at) {
            g.tableID = at;
            g.seat = seat;
            g.locked = locked;
        }
        e.guests.append(g);
        return g.id;
    }

    // Searches the plan passed in, usually a result, not the room's own event; the first guest
    // with the id wins, and an absent id throws.
    const Guest& in(const Event& plan, const QUuid& id) const
    {
        for (const Guest& g : plan.guests) {
            if (g.id == id)
                return g;
        }
        throw std::logic_error("no such guest");
    }
};

// Scores a copy whose only rule is a nextTo pair of the two guests, with every other pair list
// cleared, so a partnersApart count of zero can only mean they sit beside each other.
bool besideEachOther(const Event& plan, const QUuid& a, const QUuid& b)
{
    Event only = plan;
    only.nextTo = {Apart(a, b)};
    only.together.clear();
    only.apart.clear();
    only.ratherApart.clear();
    return scoreSeating(only).count(ScoreLine::partnersApart) == 0;
}

TEST(SeatNewcomers, onRandomWeddingsOnlyNewcomersAreSeatedAndEveryMoveIsListed)
{
    // Forty seeds: every fourth is messy, and every third starts with 90% of guests seated instead
    // of 50%.
    for (quint64 seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        WeddingShape shape;
        shape.messy = seed % 4 == 0;
        shape.seated = seed % 3 == 0 ? 0.9 : 0.5;
        const Event e = randomWedding(seed, shape);
        const NewcomersResult r = seatNewcomers(e);
        EXPECT_EQ(brokenRules(e, r.plan), "");

        QList<GuestMove> expected;
        qint64 unseated = 0;
        QSet<QUuid> counted;
        // Guests are compared by index, so this relies on the result keeping the guest list's
        // order and size.
        for (qsizetype i = 0; i < e.guests.size(); ++i) {
            const Guest& was = e.guests.at(i);
            const Guest& now = r.plan.guests.at(i);
            // Counts each id once, among guests whose reply is not no; a duplicated id is not
            // counted twice.
            if (was.rsvp != Reply::Kind::no && !counted.contains(was.id)) {
                counted.insert(was.id);
                unseated += !now.tableID;
            }
            if (was.tableID == now.tableID && was.seat == now.seat)
                continue;
            // A changed guest must end up at a table: seating newcomers never unseats anyone.
            ASSERT_TRUE(now.tableID);
            // The old seat is dropped when the guest had no table, so a stray number on an
            // unseated guest does not show up in the move.
            expected.append(GuestMove{now.id, was.tableID, was.tableID ? was.seat : std::nullopt,
                                      *now.tableID, *now.seat});
        }
        // Newcomers, who have no fromTable, come first, and each part keeps guest-list order;
        // r.moves must follow exactly this order.
        std::stable_partition(expected.begin(), expected.end(),
                              [](const GuestMove& m) { return !m.fromTable; });
        EXPECT_EQ(r.moves, expected);
        EXPECT_EQ(r.leftUnseated, unseated);
        EXPECT_EQ(r.leftUnseated, scoreSeating(r.plan).count(ScoreLine::unseated));
        // Without partners or "must" pairs no rule needs a seated guest to
        // move.
        Event plain = e;
        // With partners removed and every together pair weakened to a would-like strength, no move
        // may come from a table.
        plain.nextTo.clear();
        for (Apart& p : plain.together)
            p.strength = kWouldLikeStrength;
        for (const GuestMove& m : seatNewcomers(plain).moves)
            EXPECT_FALSE(m.fromTable) << m.guest.toString().toStdString();
    }
}

TEST(SeatNewcomers, newcomersGoWhereTheScoreLikesThem)
{
    Room r;
    const QUuid one = r.table(8);
    const QUuid two = r.table(8);
    // A reserved table, which must stay empty of newcomers.
    const QUuid spare = r.table(8, true);
    r.guest("Uncle", "Smith", one, 1);
    r.guest("Aunt", "Smith", one, 2);
    const QUuid rival = r.guest("Rival", "Jones", two, 1);
    r.guest("Friend", "Jones", two, 2);
    const QUuid ann = r.guest("Ann", "Smith");
    const QUuid bob = r.guest("Bob", "Smith");
    const QUuid cy = r.guest("Cy", "Jones"); // kept apart from Rival
    r.e.nextTo = {Apart(ann, bob)};
    r.e.apart = {Apart(cy, rival)};

    const NewcomersResult out = seatNewcomers(r.e);
    EXPECT_EQ(brokenRules(r.e, out.plan), "");
    EXPECT_EQ(r.in(out.plan, ann).tableID, one);
    EXPECT_EQ(r.in(out.plan, bob).tableID, one);
    EXPECT_TRUE(besideEachOther(out.plan, ann, bob));
    EXPECT_EQ(r.in(out.plan, cy).tableID, one); // not beside Rival, and not at the reserved one
    EXPECT_NE(r.in(out.plan, cy).tableID, spare);
    // Three moves, one for each of Ann, Bob and Cy; nobody already seated is moved.
    EXPECT_EQ(out.moves.size(), 3);
    EXPECT_EQ(out.leftUnseated, 0);
}

TEST(SeatNewcomers, aNewcomerWithNowhereAllowedStaysUnseated)
{
    Room r;
    // Two seats with Foe on one of them, and the only other table reserved: Ann, kept apart from
    // Foe, has nowhere to go, so the plan must come back unchanged.
    const QUuid one = r.table(2);
    r.table(4, true);
    const QUuid foe = r.guest("Foe", "", one, 1);
    const QUuid ann = r.guest("Ann");
    r.e.apart = {Apart(ann, foe)};
    const NewcomersResult out = seatNewcomers(r.e);
    EXPECT_EQ(out.plan, r.e);
    EXPECT_TRUE(out.moves.isEmpty());
    EXPECT_EQ(out.leftUnseated, 1);
}

// A newcomer whose partner sits between two guests at a table whose only
// free chair is across from the partner: one of those two has to move
// for the newcomer to sit beside the partner, and may only when not locked
// (the partner too is locked then, or the two could sit together elsewhere).
struct MakeRoomCase
{
    const char* name;
    // Locks Pat, Sam and Kim, so none of them may move.
    bool neighboursLocked;
    // Gives table one five seats instead of four, leaving chair 5 free as well as chair 3.
    bool freeChairBesidePartner;
    bool besidePartner;
    // How many moves follow the newcomer's own move.
    qsizetype seatedMoved;
};

class SeatNewcomersMakeRoom : public ::testing::TestWithParam<MakeRoomCase>
{
};

TEST_P(SeatNewcomersMakeRoom, movesASeatedGuestOnlyWhenThatIsTheOnlyWay)
{
    const MakeRoomCase& c = GetParam();
    Room r;
    // Pat sits on chair 1 between Sam on 2 and Kim on 4; with four seats, chair 3 is the only free
    // one.
    const QUuid one = r.table(c.freeChairBesidePartner ? 5 : 4);
    const QUuid two = r.table(6);
    const QUuid pat = r.guest("Pat", "Lee", one, 1, c.neighboursLocked);
    r.guest("Sam", "Friends", one, 2, c.neighboursLocked);
    r.guest("Kim", "Friends", one, 4, c.neighboursLocked);
    r.guest("Lou", "Friends", two, 1);
    const QUuid nat = r.guest("Nat", "Lee");
    r.e.nextTo = {Apart(pat, nat)};

    const NewcomersResult out = seatNewcomers(r.e);
    EXPECT_EQ(brokenRules(r.e, out.plan), "");
    EXPECT_EQ(besideEachOther(out.plan, pat, nat), c.besidePartner);
    ASSERT_FALSE(out.moves.isEmpty());
    // The newcomer's move is listed first and comes from no table.
    EXPECT_EQ(out.moves.first().guest, nat);
    EXPECT_FALSE(out.moves.first().fromTable);
    EXPECT_EQ(out.moves.size() - 1, c.seatedMoved);
    // Any further move takes a guest from table one, and that guest ends up seated again.
    for (const GuestMove& m : out.moves.mid(1)) {
        EXPECT_EQ(m.fromTable, one);
        EXPECT_NE(r.in(out.plan, m.guest).tableID, std::nullopt);
    }
}

const MakeRoomCase kMakeRoom[] = {
    {"neighbourMakesRoom", false, false, true, 1},
    {"neighboursLocked", true, false, false, 0},
    {"freeChairBesideSoNobodyMoves", false, true, true, 0},
};

// The case's name becomes the test's name.
INSTANTIATE_TEST_SUITE_P(Tables, SeatNewcomersMakeRoom, ::testing::ValuesIn(kMakeRoom),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SeatNewcomers, aMustPairAtAFullTableMakesRoomThere)
{
    Room r;
    // Table one is full with three seats, so Nat's must pair with Pat can only hold if one of Sam
    // or Kim moves to table two.
    const QUuid one = r.table(3);
    const QUuid two = r.table(6);
    const QUuid pat = r.guest("Pat", "", one, 1);
    r.guest("Sam", "Friends", one, 2);
    r.guest("Kim", "Friends", one, 3);
    r.guest("Lou", "Friends", two, 1);
    const QUuid nat = r.guest("Nat");
    r.e.together = {Apart(nat, pat, kMustStrength)};

    const NewcomersResult out = seatNewcomers(r.e);
    EXPECT_EQ(brokenRules(r.e, out.plan), "");
    EXPECT_EQ(r.in(out.plan, nat).tableID, one);
    // Nat's move, then exactly one seated guest from table one to table two.
    ASSERT_EQ(out.moves.size(), 2);
    EXPECT_EQ(out.moves.at(1).fromTable, one);
    EXPECT_EQ(out.moves.at(1).toTable, two);
    EXPECT_EQ(scoreSeating(out.plan).count(ScoreLine::mustApart), 0);
}

} // namespace
} // namespace tovelin
