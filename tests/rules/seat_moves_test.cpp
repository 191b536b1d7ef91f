#include "rules/seat_moves.h"

#include "rules/chairs.h"
#include "rules/seating.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

namespace tovelin {
namespace {

using Seat = std::optional<qint64>;

// A small room: tables A (4 seats) and B (4 seats), guests named by letter.
struct Room
{
    Event e;
    QUuid a;
    QUuid b;

    Room()
    {
        SeatTable ta;
        ta.name = QStringLiteral("A");
        ta.seats = 4;
        SeatTable tb;
        tb.name = QStringLiteral("B");
        tb.seats = 4;
        a = ta.id;
        b = tb.id;
        e.tables = {ta, tb};
    }

    QUuid add(const QString& name, std::optional<QUuid> table = std::nullopt, Seat seatNo = {},
              bool locked = false)
    {
        Guest g;
        g.name = name;
        g.tableID = table;
        g.seat = seatNo;
        g.locked = locked;
        e.guests.append(g);
        return g.id;
    }

    const Guest& guest(const QUuid& id) const
    {
        for (const Guest& g : e.guests) {
            if (g.id == id)
                return g;
        }
        throw std::runtime_error("no such guest");
    }

    // "A3", "B1" or "-" for an unseated guest.
    std::string place(const QUuid& id) const
    {
        const Guest& g = guest(id);
        if (!g.tableID)
            return "-";
        const std::string table = *g.tableID == a ? "A" : *g.tableID == b ? "B" : "?";
        return table + (g.seat ? std::to_string(*g.seat) : std::string("?"));
    }
};

TEST(DropOnChair, seatsOnAnEmptyChairAndSwapsOnAnOccupiedOne)
{
    struct Case
    {
        const char* what;
        // Where the dragged guest starts ("-" unseated), and the chair's
        // occupant (empty for none).
        std::optional<std::pair<bool, qint64>> from; // (on A, seat)
        bool occupied;
        const char* draggedAfter;
        const char* occupantAfter;
    };
    const Case cases[] = {
        {"unseated onto an empty chair", std::nullopt, false, "B3", ""},
        {"from another table onto an empty chair", std::pair{true, 2}, false, "B3", ""},
        {"unseated onto an occupied chair", std::nullopt, true, "B3", "-"},
        {"from another table onto an occupied chair", std::pair{true, 2}, true, "B3", "A2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Room r;
        const QUuid dragged = c.from ? r.add(QStringLiteral("Dan"), r.a, c.from->second)
                                     : r.add(QStringLiteral("Dan"));
        const QUuid other = c.occupied ? r.add(QStringLiteral("Olga"), r.b, 3) : QUuid();
        const SeatMoves m = dropOnChair(r.e, dragged, r.b, 3);
        EXPECT_TRUE(m.changed());
        EXPECT_TRUE(m.refused.isEmpty());
        EXPECT_EQ(r.place(dragged), c.draggedAfter);
        if (c.occupied) {
            EXPECT_EQ(r.place(other), c.occupantAfter);
            EXPECT_FALSE(r.guest(other).locked);
        }
    }
}

TEST(DropOnChair, swapsTwoGuestsAtOneTable)
{
    Room r;
    const QUuid x = r.add(QStringLiteral("X"), r.a, 1);
    const QUuid y = r.add(QStringLiteral("Y"), r.a, 4);
    EXPECT_TRUE(dropOnChair(r.e, x, r.a, 4).changed());
    EXPECT_EQ(r.place(x), "A4");
    EXPECT_EQ(r.place(y), "A1");
    // A guest kept apart from nobody new: a swap inside one table never
    // makes a clash, even between a pair kept apart elsewhere.
    r.e.apart.append({x, y});
    EXPECT_TRUE(dropOnChair(r.e, x, r.a, 1).changed());
    EXPECT_EQ(r.place(x), "A1");
}

TEST(DropOnChair, refusesLockedGuestsKeepApartPairsAndFullTablesWithoutChange)
{
    struct Case
    {
        const char* what;
        Refusal why;
        bool occupantRefused;
    };
    const Case cases[] = {{"dragged guest locked", Refusal::locked, false},
                          {"guest on the chair locked", Refusal::locked, true},
                          {"partner of the dragged guest at the table", Refusal::apart, false},
                          {"partner of the occupant at the old table", Refusal::apart, true}};
    for (int k = 0; k < int(std::size(cases)); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(c.what);
        Room r;
        const QUuid dragged = r.add(QStringLiteral("Dan"), r.a, 1, k == 0);
        const QUuid occupant = r.add(QStringLiteral("Olga"), r.b, 2, k == 1);
        if (k == 2) {
            const QUuid foe = r.add(QStringLiteral("Foe"), r.b, 4);
            r.e.apart.append({foe, dragged});
        }
        if (k == 3) {
            const QUuid foe = r.add(QStringLiteral("Foe"), r.a, 3);
            r.e.apart.append({occupant, foe});
        }
        const Event before = r.e;
        const SeatMoves m = dropOnChair(r.e, dragged, r.b, 2);
        EXPECT_FALSE(m.changed());
        EXPECT_EQ(r.e, before);
        ASSERT_EQ(m.refused.size(), 1);
        EXPECT_EQ(m.refused[0].why, c.why);
        EXPECT_EQ(m.refused[0].guest, c.occupantRefused ? occupant : dragged);
        // The banner names who stayed.
        EXPECT_TRUE(m.message(r.e).contains(c.occupantRefused ? "Olga" : "Dan"))
            << m.message(r.e).toStdString();
    }

    // A chair beyond the table, or the guest's own chair: nothing happens.
    Room r;
    const QUuid g = r.add(QStringLiteral("G"), r.a, 2);
    const Event before = r.e;
    for (qint64 chair : {0, 5, -1})
        EXPECT_FALSE(dropOnChair(r.e, g, r.b, chair).changed());
    const SeatMoves own = dropOnChair(r.e, g, r.a, 2);
    EXPECT_FALSE(own.changed());
    EXPECT_TRUE(own.refused.isEmpty());
    EXPECT_EQ(r.e, before);
}

TEST(DropOnTable, seatsAHouseholdInNeighbouringChairs)
{
    Room r;
    // Chair 2 is taken: the only run of three free neighbours goes round
    // the end of the table, from 3 over 4 to 1.
    r.add(QStringLiteral("first"), r.a, 2);
    const QUuid p = r.add(QStringLiteral("P"));
    const QUuid q = r.add(QStringLiteral("Q"));
    const QUuid s = r.add(QStringLiteral("S"));
    const SeatMoves m = dropOnTable(r.e, {p, q, s}, r.a);
    EXPECT_EQ(m.moved.size(), 3);
    EXPECT_EQ(r.place(p), "A3");
    EXPECT_EQ(r.place(q), "A4");
    EXPECT_EQ(r.place(s), "A1");

    Room two;
    two.add(QStringLiteral("x"), two.a, 1);
    two.add(QStringLiteral("y"), two.a, 3);
    const QUuid u = two.add(QStringLiteral("U"));
    const QUuid v = two.add(QStringLiteral("V"));
    dropOnTable(two.e, {u, v}, two.a);
    // No two free neighbours (2 and 4 are free): the lowest free ones.
    EXPECT_EQ(two.place(u), "A2");
    EXPECT_EQ(two.place(v), "A4");
}

// Partners among the dropped guests, on tables where the plain order would
// part them.
TEST(DropOnTable, seatsPartnersInNeighbouringChairsWhenThereIsRoom)
{
    struct Case
    {
        const char* name;
        const char* shape;
        qint64 seats;
        QList<qint64> taken;
        bool beside;
    };
    const Case cases[] = {
        // A run of three: P, Q, S in a row would put S beside nobody but Q.
        {"run", "round", 6, {}, true},
        // No run of three; 4 and 5 are free side by side.
        {"gapsOnARound", "round", 8, {2, 3, 6, 7, 8}, true},
        // 1, 3 and 6 free: only 3 and 6, facing each other across a long
        // table, count as side by side.
        {"acrossALongTable", "long", 8, {2, 4, 5, 7, 8}, true},
        // 1, 3 and 5 free: no two side by side.
        {"noRoom", "round", 6, {2, 4, 6}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Room r;
        r.e.tables[0].seats = c.seats;
        r.e.tables[0].shape = QString::fromLatin1(c.shape);
        for (qint64 n : c.taken)
            r.add(QStringLiteral("sitting"), r.a, n);
        const QUuid p = r.add(QStringLiteral("P"));
        const QUuid q = r.add(QStringLiteral("Q"));
        const QUuid s = r.add(QStringLiteral("S"));
        r.e.nextTo = {Apart(s, p)};
        const SeatMoves m = dropOnTable(r.e, {p, q, s}, r.a);
        const qint64 free = c.seats - c.taken.size();
        EXPECT_EQ(m.moved.size(), std::min<qint64>(3, free));
        EXPECT_EQ(seatsAdjacent(shapeOf(r.e.tables[0].effectiveShape()), c.seats, *r.guest(p).seat,
                                *r.guest(s).seat),
                  c.beside);
        QSet<qint64> held;
        for (const Guest& g : r.e.guests) {
            if (g.seat)
                held.insert(*g.seat);
        }
        EXPECT_EQ(held.size(), c.taken.size() + m.moved.size());
    }
}

TEST(DropOnTable, seatsWhatFitsAndSaysWhyTheRestStayed)
{
    Room r;
    r.add(QStringLiteral("sitting"), r.a, 1);
    const QUuid locked = r.add(QStringLiteral("Lou"), r.b, 1, true);
    const QUuid foe = r.add(QStringLiteral("Foe"), r.a, 2);
    const QUuid hater = r.add(QStringLiteral("Hal"));
    r.e.apart.append({hater, foe});
    const QUuid one = r.add(QStringLiteral("One"));
    const QUuid two = r.add(QStringLiteral("Two"));
    const QUuid three = r.add(QStringLiteral("Three"));
    // Two and Three are kept apart: only the first of them comes.
    r.e.apart.append({three, two});
    const QUuid four = r.add(QStringLiteral("Four"));
    const SeatMoves m = dropOnTable(r.e, {locked, hater, one, two, three, four}, r.a);
    EXPECT_EQ(m.moved, (QList<QUuid>{one, two}));
    EXPECT_EQ(m.refused, (QList<SeatMoves::Refused>{{locked, Refusal::locked},
                                                    {hater, Refusal::apart},
                                                    {three, Refusal::apart},
                                                    {four, Refusal::full}}));
    EXPECT_EQ(r.place(locked), "B1");
    EXPECT_EQ(r.place(hater), "-");
    EXPECT_EQ(r.place(four), "-");
    const QString message = m.message(r.e);
    for (const char* name : {"Lou", "Hal", "Three", "Four"})
        EXPECT_TRUE(message.contains(name)) << name << ": " << message.toStdString();
    EXPECT_FALSE(message.contains("One"));
    // Nothing refused, nothing to say.
    EXPECT_TRUE(SeatMoves{}.message(r.e).isEmpty());
}

// Only those who get a chair sit at the table: someone kept apart from a
// guest who found no room has no clash there, only no room either.
TEST(DropOnTable, aGuestLeftOutForRoomClashesWithNobody)
{
    Room r;
    for (qint64 n = 1; n <= 3; ++n)
        r.add(QStringLiteral("sitting"), r.a, n);
    const QUuid p = r.add(QStringLiteral("P"));
    const QUuid q = r.add(QStringLiteral("Q"));
    const QUuid s = r.add(QStringLiteral("S"));
    r.e.apart.append({s, q});
    const SeatMoves m = dropOnTable(r.e, {p, q, s}, r.a);
    EXPECT_EQ(m.moved, (QList<QUuid>{p}));
    EXPECT_EQ(m.refused, (QList<SeatMoves::Refused>{{q, Refusal::full}, {s, Refusal::full}}));
    EXPECT_EQ(m.message(r.e), "No free seat for 2 guest(s): Q, S.");
}

TEST(DropOnTable, leavesGuestsAlreadyThereOnTheirChairs)
{
    Room r;
    const QUuid g = r.add(QStringLiteral("G"), r.a, 3);
    const SeatMoves m = dropOnTable(r.e, {g, g}, r.a);
    EXPECT_FALSE(m.changed());
    EXPECT_TRUE(m.refused.isEmpty());
    EXPECT_EQ(r.place(g), "A3");
}

TEST(DropGuestsOn, oneGuestTakesTheChairAndAHouseholdTakesNeighbours)
{
    Room r;
    const QUuid held = r.add(QStringLiteral("Held"), r.a, 3);
    const QUuid one = r.add(QStringLiteral("One"));
    // One guest on a taken chair swaps with whoever holds it.
    EXPECT_EQ(dropGuestsOn(r.e, {one}, r.a, 3).moved, (QList<QUuid>{one, held}));
    EXPECT_EQ(r.place(one), "A3");
    EXPECT_EQ(r.place(held), "-");
    // Two guests dropped on a chair do not fight over it: they take the
    // first two free neighbours, as a drop on the table does.
    const QUuid two = r.add(QStringLiteral("Two"));
    dropGuestsOn(r.e, {held, two}, r.a, 3);
    EXPECT_EQ(r.place(one), "A3");
    EXPECT_EQ(r.place(held), "A1");
    EXPECT_EQ(r.place(two), "A2");
    // A drop on the table itself, no chair: the lowest free chair.
    Room t;
    const QUuid lone = t.add(QStringLiteral("Lone"));
    dropGuestsOn(t.e, {lone}, t.b, 0);
    EXPECT_EQ(t.place(lone), "B1");
}

TEST(DropOnList, unseatsAllButTheLocked)
{
    Room r;
    const QUuid g = r.add(QStringLiteral("G"), r.a, 3);
    const QUuid l = r.add(QStringLiteral("L"), r.b, 1, true);
    const QUuid u = r.add(QStringLiteral("U"));
    const SeatMoves m = dropOnList(r.e, {g, l, u});
    EXPECT_EQ(m.moved, QList<QUuid>{g});
    EXPECT_EQ(m.refused, (QList<SeatMoves::Refused>{{l, Refusal::locked}}));
    EXPECT_EQ(r.place(g), "-");
    EXPECT_EQ(r.place(l), "B1");
}

TEST(FreeChairs, areTheNumbersNobodyHolds)
{
    Room r;
    r.add(QStringLiteral("x"), r.a, 2);
    r.add(QStringLiteral("y"), r.a, 4);
    EXPECT_EQ(freeChairs(r.e, r.a), (QList<qint64>{1, 3}));
    EXPECT_EQ(freeChairs(r.e, r.b), (QList<qint64>{1, 2, 3, 4}));
    EXPECT_TRUE(freeChairs(r.e, QUuid::createUuid()).isEmpty());
    EXPECT_EQ(guestOnChair(r.e, r.a, 4), r.e.guests[1].id);
    EXPECT_FALSE(guestOnChair(r.e, r.a, 3));
}

} // namespace
} // namespace tovelin
