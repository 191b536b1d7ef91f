#include "rules/seat_choices.h"

#include "pair_reference.h"
#include "rules/seat_moves.h"
#include "rules/seating.h"

#include <gtest/gtest.h>

#include <random>

namespace tovelin {
namespace {

SeatTable table(const char* name, qint64 seats)
{
    SeatTable t;
    t.name = QString::fromUtf8(name);
    t.seats = seats;
    return t;
}

Guest guestAt(const char* name, const std::optional<QUuid>& tableId)
{
    Guest g;
    g.name = QString::fromUtf8(name);
    g.tableID = tableId;
    return g;
}

// Ann sits at Solo, her only seat; Bob, whom she is to be kept apart from,
// at Open; Full has no seat left and Over one guest too many. A pair of Ann
// with herself is no clash anywhere.
TEST(SeatChoices, FreeSeatsClashesAndWhereTheGuestCanGo)
{
    Event e;
    e.tables = {table("Full", 2), table("Solo", 1), table("Open", 3), table("Over", 1)};
    const QUuid full = e.tables.at(0).id;
    const QUuid solo = e.tables.at(1).id;
    const QUuid open = e.tables.at(2).id;
    const QUuid over = e.tables.at(3).id;
    const Guest ann = guestAt("Ann", solo);
    const Guest bob = guestAt("Bob", open);
    e.guests = {guestAt("F1", full),
                ann,
                guestAt("F2", full),
                bob,
                guestAt("O1", over),
                guestAt("O2", over),
                guestAt("Nowhere", std::nullopt)};
    e.apart = {Apart{bob.id, ann.id}, Apart{ann.id, ann.id}};

    // Nobody here has a seat number, so Open's free seats are the first
    // two of the three: Bob takes up one, wherever he sits.
    EXPECT_EQ(seatChoices(e, ann.id), (QList<SeatChoice>{{full, "Full", 0, false, false, {}},
                                                         {solo, "Solo", 0, false, true, {}},
                                                         {open, "Open", 2, true, true, {1, 2}},
                                                         {over, "Over", -1, false, false, {}}}));
    // Bob's own table takes him back; Ann's table is where he clashes.
    EXPECT_EQ(seatChoices(e, bob.id), (QList<SeatChoice>{{full, "Full", 0, false, false, {}},
                                                         {solo, "Solo", 0, true, false, {}},
                                                         {open, "Open", 2, false, true, {1, 2}},
                                                         {over, "Over", -1, false, false, {}}}));
    // A guest who is not on the list has no table and no partners.
    const QList<SeatChoice> stranger = seatChoices(e, QUuid::createUuid());
    ASSERT_EQ(stranger.size(), 4);
    EXPECT_FALSE(stranger.at(1).open);
    EXPECT_FALSE(stranger.at(2).clash);
    EXPECT_TRUE(stranger.at(2).open);
}

TEST(SeatChoices, NoTablesNoChoices)
{
    Event e;
    e.guests = {guestAt("Ann", std::nullopt)};
    EXPECT_TRUE(seatChoices(e, e.guests.first().id).isEmpty());
}

// One pass over the guests must answer as asking each table on its own
// does, on plans with ids used twice, guests at tables that are gone,
// tables sharing an id and pairs naming nobody.
TEST(SeatChoices, AgreeWithAskingTableByTable)
{
    std::mt19937 random(7);
    auto below = [&](int n) { return int(random() % unsigned(n)); };
    for (int round = 0; round < 300; ++round) {
        Event e;
        const int tables = below(5);
        for (int i = 0; i < tables; ++i) {
            SeatTable t = table("T", below(4));
            if (i > 0 && below(8) == 0)
                t.id = e.tables.at(below(i)).id;
            e.tables.append(t);
        }
        QList<QUuid> ids;
        const int guests = below(10);
        for (int i = 0; i < guests; ++i) {
            std::optional<QUuid> at;
            if (below(4) == 0)
                at = QUuid::createUuid(); // a table that is gone
            else if (tables > 0 && below(3) != 0)
                at = e.tables.at(below(tables)).id;
            Guest g = guestAt("G", at);
            // Numbers beyond the table and numbers held twice come from
            // damaged files and must not upset the free seats.
            if (below(3) != 0)
                g.seat = below(5);
            if (!ids.isEmpty() && below(6) == 0)
                g.id = ids.at(below(int(ids.size())));
            ids.append(g.id);
            e.guests.append(g);
        }
        ids.append(QUuid::createUuid());
        for (int i = below(6); i > 0; --i)
            e.apart.append(Apart{ids.at(below(int(ids.size()))), ids.at(below(int(ids.size())))});

        const QUuid who = ids.at(below(int(ids.size())));
        std::optional<QUuid> own;
        for (const Guest& g : e.guests) {
            if (g.id == who) {
                own = g.tableID;
                break;
            }
        }
        const QList<SeatChoice> choices = seatChoices(e, who);
        ASSERT_EQ(choices.size(), e.tables.size()) << round;
        for (qsizetype i = 0; i < choices.size(); ++i) {
            const SeatTable& t = e.tables.at(i);
            const SeatChoice& c = choices.at(i);
            EXPECT_EQ(c.tableId, t.id) << round;
            EXPECT_EQ(c.name, t.name) << round;
            EXPECT_EQ(c.free, free(e, t)) << round;
            EXPECT_EQ(c.clash, reference::conflicts(e, who, t.id)) << round;
            EXPECT_EQ(c.open, free(e, t) > 0 || own == t.id) << round;
            // The first table of an id is the one the seat moves look up.
            if (tovelin::table(e, t.id)->seats == t.seats) {
                EXPECT_EQ(c.seats, freeChairs(e, t.id)) << round;
            }
        }
    }
}

// Ann sits on seat 2 of a five-seat table; Bob on 4 and Cleo (with no
// number) take room too, so one of 1, 3 and 5 is not free.
class OwnTableSeats : public ::testing::Test
{
protected:
    void SetUp() override
    {
        e.tables = {table("T", 5), table("Other", 2)};
        Guest ann = guestAt("Ann", e.tables.at(0).id);
        ann.seat = 2;
        Guest bob = guestAt("Bob", e.tables.at(0).id);
        bob.seat = 4;
        e.guests = {ann, bob, guestAt("Cleo", e.tables.at(0).id), guestAt("Dan", std::nullopt)};
    }
    const QUuid& id(int guest) const { return e.guests.at(guest).id; }

    Event e;
};

TEST_F(OwnTableSeats, AreTheGuestsOwnAndTheFreeOnes)
{
    EXPECT_EQ(seatsAtOwnTable(e, id(0)), (QList<qint64>{1, 2, 3}));
    EXPECT_EQ(seatsAtOwnTable(e, id(1)), (QList<qint64>{1, 3, 4}));
    EXPECT_EQ(seatsAtOwnTable(e, id(2)), (QList<qint64>{1, 3}));
    EXPECT_TRUE(seatsAtOwnTable(e, id(3)).isEmpty());
    EXPECT_TRUE(seatsAtOwnTable(e, QUuid::createUuid()).isEmpty());
}

TEST_F(OwnTableSeats, AMoveTakesOnlyAFreeChairOfTheSameTable)
{
    const struct
    {
        int guest;
        qint64 seat;
        bool moved;
    } cases[] = {
        {0, 3, true},  {0, 5, true},  {0, 4, false}, {0, 2, false},
        {0, 0, false}, {0, 6, false}, {3, 1, false},
    };
    for (const auto& c : cases) {
        Event edited = e;
        EXPECT_EQ(moveToFreeSeat(edited, id(c.guest), c.seat), c.moved) << c.guest << c.seat;
        if (c.moved) {
            EXPECT_EQ(edited.guests.at(c.guest).seat, c.seat);
            EXPECT_EQ(edited.guests.at(c.guest).tableID, e.guests.at(c.guest).tableID);
            edited.guests[c.guest].seat = e.guests.at(c.guest).seat;
        }
        EXPECT_EQ(edited, e) << "nothing else changes: " << c.guest << " " << c.seat;
    }
}

} // namespace
} // namespace tovelin
