/*
 * Tests the seating rules: table and guest lookups, free-seat counts, seating, unseating and
 * locking single guests, dropping groups, resizing a table with its moved-out report, and
 * makeConsistent repairs. Small helpers build tables and guests, and fill adds numbered guests.
 * Parameterised cases spell out each rule with its edge cases: zero, negative, duplicate and
 * out-of-range numbers, overfull tables, and ids shared by two records. The last part draws random
 * damaged events and checks makeConsistent against reference::literalMakeConsistent, then checks
 * the invariants of the repaired event and that guestsAt agrees with the reference seat order.
 */
#include "rules/seating.h"

#include "rules/literal_repair.h"

#include <gtest/gtest.h>

#include <QSet>

#include <random>
#include <set>
#include <vector>

namespace tovelin {
namespace {

using Seat = std::optional<qint64>;
// Shorthand for an unnumbered seat.
constexpr Seat none = std::nullopt;

SeatTable makeTable(qint64 seats, const QString& name = QStringLiteral("T"))
{
    SeatTable t;
    t.name = name;
    t.seats = seats;
    return t;
}

// Seat and lock are set even without a table, so tests can build a stray number or lock on an
// unseated guest.
Guest makeGuest(const QString& name, std::optional<QUuid> tableId = std::nullopt,
                Seat seatNo = none, bool locked = false)
{
    Guest g;
    g.name = name;
    g.tableID = tableId;
    g.seat = seatNo;
    g.locked = locked;
    return g;
}

// Adds one guest per number to the table, named g0, g1, … in that order.
void fill(Event& e, const SeatTable& t, const std::vector<Seat>& numbers, bool locked = false)
{
    // The name index is the guest count of the whole event, so a second fill continues the
    // numbering: g0, g1, then g2.
    for (const Seat& n : numbers)
        e.guests.append(makeGuest(QStringLiteral("g%1").arg(e.guests.size()), t.id, n, locked));
}

// Guest names in list order, for comparing orders in one expectation.
QStringList names(const QList<Guest>& guests)
{
    QStringList out;
    for (const Guest& g : guests)
        out.append(g.name);
    return out;
}

// Seat numbers in list order, with none kept as a value.
std::vector<Seat> seatsOf(const QList<Guest>& guests)
{
    std::vector<Seat> out;
    for (const Guest& g : guests)
        out.push_back(g.seat);
    return out;
}

// --- lookups and counts -------------------------------------------------

TEST(SeatingLookup, TableFindsFirstWithIdAndNothingForAbsentId)
{
    Event e;
    SeatTable first = makeTable(4, QStringLiteral("first"));
    // The twin copies first's id, so two tables share it; table() must return the first of them.
    SeatTable twin = first;
    twin.name = QStringLiteral("twin");
    e.tables = {makeTable(2), first, twin};

    ASSERT_TRUE(table(e, first.id));
    EXPECT_EQ(table(e, first.id)->name, QStringLiteral("first"));
    // No id at all finds no table.
    EXPECT_FALSE(table(e, std::nullopt));
    EXPECT_FALSE(table(e, QUuid::createUuid()));
    EXPECT_FALSE(table(Event{}, first.id));
}

TEST(SeatingLookup, GuestsAtListsUnnumberedFirstThenBySeatKeepingListOrderForTies)
{
    Event e;
    const SeatTable t = makeTable(8);
    const SeatTable other = makeTable(8);
    e.tables = {t, other};
    // Guests at other tables and unseated guests are left out; "two" and "twoAgain" share seat 2
    // and must keep their list order.
    e.guests = {makeGuest("two", t.id, 2),         makeGuest("elsewhere", other.id, 1),
                makeGuest("none", t.id),           makeGuest("one", t.id, 1),
                makeGuest("twoAgain", t.id, 2),    makeGuest("unseated"),
                makeGuest("noneAgain", t.id, none)};

    EXPECT_EQ(names(guestsAt(e, t.id)),
              QStringList({"none", "noneAgain", "one", "two", "twoAgain"}));
    EXPECT_TRUE(guestsAt(e, QUuid::createUuid()).isEmpty());
}

TEST(SeatingLookup, GuestsAtCountsANegativeNumberBeforeTheUnnumbered)
{
    Event e;
    const SeatTable t = makeTable(8);
    e.tables = {t};
    // Unnumbered ranks above negative numbers and below zero: -1 comes before none, and 0 comes
    // after it.
    e.guests = {makeGuest("none", t.id), makeGuest("minus", t.id, -1), makeGuest("zero", t.id, 0)};

    EXPECT_EQ(names(guestsAt(e, t.id)), QStringList({"minus", "none", "zero"}));
}

TEST(SeatingLookup, FreeCountsEveryoneAtTheIdWhateverTheirReply)
{
    Event e;
    const SeatTable t = makeTable(8);
    e.tables = {t};
    // Eight guests fill the eight seats; one unnumbered guest and one who replied no still take a
    // seat, so nothing is free.
    fill(e, t, {1, 2, 3, 4, 5, 6, 7, none});
    e.guests[0].rsvp = Reply::Kind::no;

    EXPECT_EQ(free(e, t), 0);
    EXPECT_EQ(freeSeats(e, t.id), 0);

    // A ninth guest takes free below zero; the count is not clamped.
    fill(e, t, {9});
    EXPECT_EQ(free(e, t), -1);

    // `free` trusts the value it is given; `freeSeats` looks the table up.
    SeatTable bigger = t;
    bigger.seats = 12;
    // free uses the seat count of the table value given: 12 − 9 = 3, while the stored table still
    // gives −1.
    EXPECT_EQ(free(e, bigger), 3);
    EXPECT_EQ(freeSeats(e, t.id), -1);
}

TEST(SeatingLookup, FreeSeatsOfAMissingTableCountsItsGuestsAgainstNoSeats)
{
    Event e;
    const QUuid gone = QUuid::createUuid();
    e.guests = {makeGuest("a", gone, 1), makeGuest("b", gone), makeGuest("c")};

    // Two guests point at a table that does not exist, so they count against zero seats, giving
    // −2; the unseated guest c is not counted.
    EXPECT_EQ(freeSeats(e, gone), -2);
    EXPECT_EQ(freeSeats(Event{}, gone), 0);
}

// --- firstFreeSeat ------------------------------------------------------

struct FirstFreeCase
{
    const char* label;
    // The table's seat count, which may be zero or negative.
    qint64 seats;
    // Numbers of the guests already at the table, in list order.
    std::vector<Seat> held;
    // The expected lowest free number, or none when the table is full.
    Seat expected;
};

// Lets gtest name a failing case by its label.
void PrintTo(const FirstFreeCase& c, std::ostream* os)
{
    *os << c.label;
}

class FirstFreeSeat : public ::testing::TestWithParam<FirstFreeCase>
{
};

TEST_P(FirstFreeSeat, GivesLowestNumberNobodyHolds)
{
    const FirstFreeCase& c = GetParam();
    Event e;
    const SeatTable t = makeTable(c.seats);
    e.tables = {t};
    fill(e, t, c.held);
    // Guests of another table never hold numbers here.
    const SeatTable other = makeTable(8);
    e.tables.append(other);
    // Guests of another table hold 1 to 3, so any leak between tables would change the answer.
    fill(e, other, {1, 2, 3});

    EXPECT_EQ(firstFreeSeat(e, t), c.expected);
}

// Only numbers from 1 to seats are offered; numbers above the seat count, zero, negative and
// unnumbered hold nothing, and duplicates block one number. When seats is zero or negative, number
// 1 is still tried and offered if free.
INSTANTIATE_TEST_SUITE_P(
    Cases, FirstFreeSeat,
    ::testing::Values(FirstFreeCase{"empty", 8, {}, 1}, FirstFreeCase{"gap", 8, {1, 2, 4}, 3},
                      FirstFreeCase{"afterHeld", 8, {2, 1, 3}, 4},
                      FirstFreeCase{"full", 3, {3, 1, 2}, none},
                      FirstFreeCase{"unnumberedHoldNothing", 2, {none, 1, none}, 2},
                      FirstFreeCase{"duplicateSkipped", 3, {1, 1, 2}, 3},
                      FirstFreeCase{"aboveSeatsNeverOffered", 2, {1, 2, 5}, none},
                      FirstFreeCase{"aboveSeatsHoldsNothingBelow", 2, {5}, 1},
                      FirstFreeCase{"zeroAndNegativeHoldNothing", 2, {0, -1}, 1},
                      FirstFreeCase{"noSeatsTriesOne", 0, {}, 1},
                      FirstFreeCase{"noSeatsOneHeld", 0, {1}, none},
                      FirstFreeCase{"negativeSeatsTriesOne", -4, {2}, 1}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(FirstFreeSeatLarge, FindsTheLastGapAtAFullSizeTable)
{
    Event e;
    const SeatTable t = makeTable(40);
    e.tables = {t};
    std::vector<Seat> held;
    // Numbers 40 down to 1 with 37 missing, held in reverse order, so the search cannot rely on
    // the list being sorted.
    for (qint64 n = 40; n >= 1; --n) {
        if (n != 37)
            held.push_back(n);
    }
    fill(e, t, held);
    EXPECT_EQ(firstFreeSeat(e, t), 37);
}

// --- seat -----------------------------------------------------------------

enum class Start { Unseated, AtTable, AtOtherTable };

struct SeatCase
{
    const char* label;
    qint64 seats;
    std::vector<Seat> others; // numbers of the other guests at the table
    Start start;
    // The mover's own number before the call; it may be set even when the mover has no table.
    Seat startSeat; // the guest's number before the call
    // The number asked for, or none to take any.
    Seat asked;
    // What seat must return; when false, the event must not change at all.
    bool ok;
    Seat expected; // the guest's number afterwards when ok
};

void PrintTo(const SeatCase& c, std::ostream* os)
{
    *os << c.label;
}

class SeatRules : public ::testing::TestWithParam<SeatCase>
{
};

TEST_P(SeatRules, SeatsOrRefusesWithoutTouchingAnyoneElse)
{
    const SeatCase& c = GetParam();
    Event e;
    const SeatTable t = makeTable(c.seats);
    const SeatTable other = makeTable(8);
    e.tables = {other, t};
    fill(e, t, c.others);
    fill(e, other, {1, 2});
    Guest mover = makeGuest("mover");
    // The mover is locked to show that seat neither checks nor changes the lock.
    mover.locked = true;
    if (c.start == Start::AtTable)
        mover.tableID = t.id;
    else if (c.start == Start::AtOtherTable)
        mover.tableID = other.id;
    mover.seat = c.startSeat;
    // Inserted at index 1, between the table's guests and the others, so the comparison of
    // everyone else covers both sides of it.
    e.guests.insert(1, mover);
    const Event before = e;

    EXPECT_EQ(seat(e, mover.id, t.id, c.asked), c.ok);

    if (!c.ok) {
        EXPECT_EQ(e, before);
        return;
    }
    const Guest& after = e.guests.at(1);
    EXPECT_EQ(after.tableID, t.id);
    EXPECT_EQ(after.seat, c.expected);
    EXPECT_TRUE(after.locked) << "seat neither reads nor clears the lock";
    Event rest = e;
    rest.guests.removeAt(1);
    Event restBefore = before;
    restBefore.guests.removeAt(1);
    EXPECT_EQ(rest, restBefore);
}

// Rules shown here: an asked number that is free and within 1..seats is kept; otherwise the lowest
// free number is given. A table is full when its guests, numbered or not, fill its seats, and then
// the mover is refused even if the asked number is free. A guest already at the table may stay
// there without a number even when the table is overfull, and its own old number counts as free.
// For example, oneOfEightMayAskAgain asks for the held 5 and so keeps the lowest free number, its
// own 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, SeatRules,
    ::testing::Values(
        SeatCase{"emptyTableLowestSeat", 8, {}, Start::Unseated, none, none, true, 1},
        SeatCase{"lowestFreeSeat", 8, {1, 2, 4}, Start::Unseated, none, none, true, 3},
        SeatCase{"askedFreeNumberKept", 8, {1}, Start::Unseated, none, 5, true, 5},
        SeatCase{"askedTopSeatKept", 8, {1}, Start::Unseated, none, 8, true, 8},
        SeatCase{"askedHeldNumberGivesLowest", 8, {5, 1}, Start::Unseated, none, 5, true, 2},
        SeatCase{"askedZero", 8, {1}, Start::Unseated, none, 0, true, 2},
        SeatCase{"askedNegative", 8, {}, Start::Unseated, none, -3, true, 1},
        SeatCase{"askedAboveSeats", 8, {1, 2}, Start::Unseated, none, 9, true, 3},
        SeatCase{"fullTableRefused",
                 8,
                 {1, 2, 3, 4, 5, 6, 7, 8},
                 Start::Unseated,
                 none,
                 none,
                 false,
                 none},
        SeatCase{"fullTableRefusedEvenWithFreeNumberAsked",
                 3,
                 {1, 2, none},
                 Start::Unseated,
                 none,
                 3,
                 false,
                 none},
        SeatCase{"fullTableRefusesGuestFromElsewhere",
                 2,
                 {1, 2},
                 Start::AtOtherTable,
                 1,
                 none,
                 false,
                 none},
        SeatCase{"oneOfEightMayAskAgain", 8, {1, 2, 4, 5, 6, 7, 8}, Start::AtTable, 3, 5, true, 3},
        SeatCase{"ownFormerNumberCountsFree", 8, {1, 2, 5}, Start::AtTable, 3, 5, true, 3},
        SeatCase{"movesWithinTableToFreeNumber", 8, {1, 2}, Start::AtTable, 3, 6, true, 6},
        SeatCase{"sameTableNoNumberKeepsNumber", 8, {1}, Start::AtTable, 4, none, true, 4},
        SeatCase{"sameTableNoNumberKeepsNone", 8, {1}, Start::AtTable, none, none, true, none},
        SeatCase{
            "sameTableNoNumberEvenWhenOverfull", 1, {1, 2}, Start::AtTable, none, none, true, none},
        SeatCase{
            "sameTableOverfullRefusesNewNumber", 2, {1, 2}, Start::AtTable, none, 3, false, none},
        SeatCase{"zeroSeatsAlwaysRefused", 0, {}, Start::Unseated, none, 1, false, none},
        SeatCase{"fromOtherTableTakesLowest", 8, {2}, Start::AtOtherTable, 1, none, true, 1},
        SeatCase{"overfullRefusesItsOwnGuest", 3, {1, 2, 3, 3}, Start::AtTable, 3, 1, false, none},
        SeatCase{"heldAboveSeatsIsNoHindrance", 3, {7}, Start::Unseated, none, 3, true, 3}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(Seat, RefusesUnknownGuestOrTableAndChangesNothing)
{
    Event e;
    const SeatTable t = makeTable(8);
    e.tables = {t};
    e.guests = {makeGuest("a")};
    const Event before = e;

    // An unknown guest or an unknown table is refused and leaves the event unchanged.
    EXPECT_FALSE(seat(e, QUuid::createUuid(), t.id));
    EXPECT_FALSE(seat(e, e.guests[0].id, QUuid::createUuid()));
    EXPECT_EQ(e, before);
}

TEST(Seat, MovingToAnotherTableLeavesTheOldOne)
{
    Event e;
    const SeatTable a = makeTable(4);
    const SeatTable b = makeTable(4);
    e.tables = {a, b};
    fill(e, a, {1, 2});
    fill(e, b, {1});

    // g1 leaves table a and takes b's lowest free number, 2, so b lists g2 on 1 before g1 on 2 and
    // a has three seats free.
    ASSERT_TRUE(seat(e, e.guests[1].id, b.id));
    EXPECT_EQ(names(guestsAt(e, a.id)), QStringList({"g0"}));
    EXPECT_EQ(names(guestsAt(e, b.id)), QStringList({"g2", "g1"}));
    EXPECT_EQ(e.guests[1].seat, 2);
    EXPECT_EQ(freeSeats(e, a.id), 3);
}

TEST(Seat, ActsOnTheFirstGuestWithTheIdAndCountsNoTwinAgainstIt)
{
    // A damaged list may hold one id twice. The twin does not take the
    // first guest's place, but its number is still held.
    Event e;
    const SeatTable t = makeTable(2);
    e.tables = {t};
    Guest first = makeGuest("first");
    Guest twin = first;
    twin.name = QStringLiteral("twin");
    twin.tableID = t.id;
    twin.seat = 1;
    e.guests = {first, twin, makeGuest("other", t.id, 2)};

    // The twin with the same id is not counted against the mover, so the two-seat table has room
    // (only other counts), but the twin still holds 1 and other holds 2; the mover sits with no
    // number.
    ASSERT_TRUE(seat(e, first.id, t.id));
    EXPECT_EQ(e.guests[0].tableID, t.id);
    EXPECT_EQ(e.guests[0].seat, none) << "1 and 2 are held";
}

TEST(Drops, SeatWhomTheyCanAndSayWhetherAnyoneSat)
{
    Event e;
    e.tables = {makeTable(2)};
    e.guests = {makeGuest(QStringLiteral("Sitting")), makeGuest(QStringLiteral("Anna")),
                makeGuest(QStringLiteral("Ben"))};
    const QUuid table = e.tables.first().id;
    ASSERT_TRUE(seat(e, e.guests.at(0).id, table));

    // A copy in which Anna also sits, filling both seats.
    const Event full = [&] {
        Event f = e;
        seat(f, f.guests.at(1).id, table);
        return f;
    }();
    Event nobody = full;
    // A drop onto a full table, and a drop of an unknown id, seat nobody, return false, and the
    // event stays as it was.
    EXPECT_FALSE(dropGuests(nobody, {e.guests.at(2).id}, table));
    EXPECT_EQ(nobody, full);
    EXPECT_FALSE(dropGuests(e, {QUuid::createUuid()}, table));

    // Two guests on one free seat: the first is seated, the drop counts.
    EXPECT_TRUE(dropGuests(e, {e.guests.at(1).id, e.guests.at(2).id}, table));
    // Anna takes the last seat, number 2, and Ben, finding no room, stays unseated; the drop still
    // counts as true.
    EXPECT_EQ(e.guests.at(1).tableID, table);
    EXPECT_EQ(e.guests.at(1).seat, 2);
    EXPECT_FALSE(e.guests.at(2).tableID);
}

TEST(GuestsByTable, AgreesWithGuestsAtForEveryTable)
{
    Event e;
    e.tables = {makeTable(6), makeTable(6)};
    const QUuid t0 = e.tables.at(0).id;
    const QUuid t1 = e.tables.at(1).id;
    const struct
    {
        const char* name;
        std::optional<QUuid> table;
        std::optional<qint64> seat;
    } rows[] = {{"A", t0, 3},
                {"B", t1, 1},
                {"C", t0, std::nullopt},
                {"D", t0, 1},
                {"E", std::nullopt, std::nullopt},
                {"F", t0, 3},
                {"G", t1, 2}};
    for (const auto& r : rows) {
        Guest g = makeGuest(QString::fromLatin1(r.name));
        g.tableID = r.table;
        g.seat = r.seat;
        e.guests.append(g);
    }
    // Grouping must give, for each table id, the same list in the same order as guestsAt.
    const auto grouped = guestsByTable(e);
    for (const SeatTable& t : e.tables)
        EXPECT_EQ(grouped.value(t.id), guestsAt(e, t.id));
    EXPECT_EQ(grouped.size(), 2);
}

TEST(Unseat, ClearsTableSeatAndLockOfTheFirstGuestWithTheId)
{
    Event e;
    const SeatTable t = makeTable(4);
    e.tables = {t};
    // g0 on 2 and g1 on 3, both locked; the twin appended at index 2 copies g0's id, table and
    // lock.
    fill(e, t, {2, 3}, /*locked=*/true);
    Guest twin = e.guests[0];
    twin.name = QStringLiteral("twin");
    e.guests.append(twin);

    // Only the first record with the id is unseated: table, number and lock are all cleared; the
    // twin stays at the table.
    unseat(e, e.guests[0].id);
    EXPECT_EQ(e.guests[0].tableID, std::nullopt);
    EXPECT_EQ(e.guests[0].seat, none);
    EXPECT_FALSE(e.guests[0].locked);
    EXPECT_EQ(e.guests[2].tableID, t.id) << "only the first guest with the id";
    EXPECT_TRUE(e.guests[1].locked);

    const Event before = e;
    // An unknown id changes nothing.
    unseat(e, QUuid::createUuid());
    EXPECT_EQ(e, before);
}

TEST(ToggleLock, LocksAndUnlocksSeatedGuestsButNeverLocksAnUnseatedOne)
{
    Event e;
    const SeatTable t = makeTable(4);
    e.tables = {t};
    fill(e, t, {1}, /*locked=*/false);
    Guest away;
    away.name = QStringLiteral("away");
    e.guests.append(away);
    // A second unseated guest with its own id, carrying a lock.
    Guest stale = away;
    stale.id = QUuid::createUuid();
    stale.locked = true; // left locked by an older file; unlocking still works
    e.guests.append(stale);

    toggleLock(e, e.guests[0].id);
    EXPECT_TRUE(e.guests[0].locked);
    toggleLock(e, e.guests[0].id);
    EXPECT_FALSE(e.guests[0].locked);
    // An unseated guest is never locked by a toggle.
    toggleLock(e, e.guests[1].id);
    EXPECT_FALSE(e.guests[1].locked);
    // A stale lock on an unseated guest is cleared by a toggle.
    toggleLock(e, e.guests[2].id);
    EXPECT_FALSE(e.guests[2].locked);

    const Event before = e;
    toggleLock(e, QUuid::createUuid());
    EXPECT_EQ(e, before);
}

// --- resize ---------------------------------------------------------------

struct Sitter
{
    // The guest's number before the resize.
    Seat seat;
    bool locked = false;
};

struct ResizeCase
{
    const char* label;
    qint64 seats;                // the table's seats before
    std::vector<Sitter> sitters; // guests g0, g1, … in list order
    // The seat count asked for, before clamping.
    qint64 asked;
    // The seat count after the resize; requests are clamped to 1..40.
    qint64 expectedSeats;
    // Guests moved out, and how many of them were locked.
    MovedOut expectedOut;
    std::vector<Seat> expectedNumbers; // per guest; a moved-out guest is unseated
    // Per guest, whether it ends up unseated.
    std::vector<bool> movedOut;
};

void PrintTo(const ResizeCase& c, std::ostream* os)
{
    *os << c.label;
}

class Resize : public ::testing::TestWithParam<ResizeCase>
{
};

TEST_P(Resize, MovesOutInOrderAndNumbersTheRest)
{
    const ResizeCase& c = GetParam();
    Event e;
    const SeatTable t = makeTable(c.seats);
    const SeatTable other = makeTable(8);
    e.tables = {other, t};
    for (const Sitter& s : c.sitters)
        e.guests.append(
            makeGuest(QStringLiteral("g%1").arg(e.guests.size()), t.id, s.seat, s.locked));
    // A locked bystander on seat 9 of the other, eight-seat table: a resize of t must not renumber
    // or unlock guests at other tables, even out-of-range ones.
    e.guests.append(makeGuest("bystander", other.id, 9, true));

    // The cases show who leaves when the table shrinks: unlocked guests before locked ones; higher
    // numbers before lower; any number, even zero or negative, before none; and among equals, the
    // guest later in the list. In lockedGuestStaysAndIsRenumbered, going from 10 seats to 8 moves
    // out the guests on 10 and 8 and keeps the locked guest on 9.
    EXPECT_EQ(resize(e, t.id, c.asked), c.expectedOut);

    EXPECT_EQ(e.tables[1].seats, c.expectedSeats);
    EXPECT_EQ(e.tables[0].seats, 8);
    ASSERT_EQ(c.expectedNumbers.size(), c.sitters.size());
    for (size_t i = 0; i < c.sitters.size(); ++i) {
        const Guest& g = e.guests.at(static_cast<qsizetype>(i));
        SCOPED_TRACE(g.name.toStdString());
        if (c.movedOut[i]) {
            EXPECT_EQ(g.tableID, std::nullopt);
            EXPECT_EQ(g.seat, none);
            // A moved-out guest also loses its lock.
            EXPECT_FALSE(g.locked);
        } else {
            EXPECT_EQ(g.tableID, t.id);
            // Those who stay are renumbered: numbers above the new seat count take the lowest free
            // gaps in seat order (7, 1, 5 at three seats become 3, 1, 2), and unnumbered guests
            // get the lowest free numbers, while zero, negative and duplicate numbers are left as
            // they are. The locked guest on 9 drops to the freed 8.
            EXPECT_EQ(g.seat, c.expectedNumbers[i]);
            EXPECT_EQ(g.locked, c.sitters[i].locked);
        }
    }
    const Guest& bystander = e.guests.constLast();
    EXPECT_EQ(bystander.seat, 9);
    EXPECT_TRUE(bystander.locked);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, Resize,
    ::testing::Values(
        ResizeCase{"lockedGuestStaysAndIsRenumbered", 10,
                   {{1}, {2}, {3}, {4}, {5}, {6}, {7}, {8}, {9, true}, {10}}, 8, 8, {2, 0},
                   {1, 2, 3, 4, 5, 6, 7, none, 8, none},
                   {false, false, false, false, false, false, false, true, false, true}},
        ResizeCase{"allLockedOneMoves", 3, {{1, true}, {2, true}, {3, true}}, 2, 2, {1, 1},
                   {1, 2, none}, {false, false, true}},
        ResizeCase{"allLockedTwoMove", 3, {{1, true}, {2, true}, {3, true}}, 1, 1, {2, 2},
                   {1, none, none}, {false, true, true}},
        ResizeCase{"unlockedLeaveBeforeLocked", 4, {{4, true}, {1}, {2}, {3, true}}, 1, 1, {3, 1},
                   {none, none, none, 1}, {true, true, true, false}},
        ResizeCase{"unnumberedLeaveLast", 4, {{none}, {1}, {2}, {none}}, 2, 2, {2, 0},
                   {1, none, none, 2}, {false, true, true, false}},
        ResizeCase{"unnumberedLaterInListLeavesFirst", 4, {{none}, {none}, {none}}, 1, 1, {2, 0},
                   {1, none, none}, {false, true, true}},
        ResizeCase{"equalNumbersLaterInListLeavesFirst", 4, {{3}, {1}, {3}}, 2, 2, {1, 0},
                   {2, 1, none}, {false, false, true}},
        ResizeCase{"negativeNumberLeavesBeforeUnnumbered", 4, {{none}, {-1}}, 1, 1, {1, 0},
                   {1, none}, {false, true}},
        ResizeCase{"zeroNumberLeavesBeforeUnnumbered", 4, {{0}, {none}}, 1, 1, {1, 0},
                   {none, 1}, {true, false}},
        ResizeCase{"sameCountNumbersTheUnnumbered", 4, {{none}, {2}, {none}}, 4, 4, {0, 0},
                   {1, 2, 3}, {false, false, false}},
        ResizeCase{"growingKeepsNumbers", 2, {{2}, {1}}, 6, 6, {0, 0}, {2, 1},
                   {false, false}},
        ResizeCase{"numbersAboveSeatsRenumberedInSeatOrder", 8, {{7}, {1}, {5}}, 3, 3, {0, 0},
                   {3, 1, 2}, {false, false, false}},
        ResizeCase{"zeroAndNegativeNotCorrected", 4, {{0}, {-2}, {none}}, 3, 3, {0, 0},
                   {0, -2, 1}, {false, false, false}},
        ResizeCase{"duplicatesNotCorrected", 4, {{2}, {2}}, 3, 3, {0, 0}, {2, 2},
                   {false, false}},
        ResizeCase{"aboveSeatsTakesGapBesideDuplicates", 4, {{1}, {2}, {2}, {9}}, 4, 4, {0, 0},
                   {1, 2, 2, 3}, {false, false, false, false}},
        ResizeCase{"zeroGivesOneSeat", 4, {{1}, {2}}, 0, 1, {1, 0}, {1, none}, {false, true}},
        ResizeCase{"negativeGivesOneSeat", 4, {{2}}, -7, 1, {0, 0}, {1}, {false}},
        ResizeCase{"hundredGivesForty", 8, {{none}}, 100, 40, {0, 0}, {1}, {false}},
        ResizeCase{"emptyTable", 8, {}, 2, 2, {0, 0}, {}, {}}),
    [](const auto& info) { return std::string(info.param.label); });
// clang-format on

TEST(ResizeUnknown, ChangesNothingAndReportsNothing)
{
    Event e;
    const SeatTable t = makeTable(3);
    e.tables = {t};
    fill(e, t, {1, 2, 3});
    const Event before = e;

    // An unknown table id returns an empty report and changes nothing.
    EXPECT_EQ(resize(e, QUuid::createUuid(), 1), MovedOut{});
    EXPECT_EQ(e, before);
}

TEST(ResizeUnknown, FirstTableWithTheIdIsResized)
{
    Event e;
    SeatTable t = makeTable(5);
    SeatTable twin = t;
    twin.seats = 7;
    e.tables = {t, twin};

    // Only the first table with the id is resized; its twin keeps seven seats.
    resize(e, t.id, 2);
    EXPECT_EQ(e.tables[0].seats, 2);
    EXPECT_EQ(e.tables[1].seats, 7);
}

TEST(ResizeUnknown, MovesOutTheRightRecordWhenTwoGuestsShareAnId)
{
    // Taking the chosen guest off by id would hit its twin at the other
    // table and leave this one overfull.
    Event e;
    const SeatTable a = makeTable(8);
    const SeatTable b = makeTable(2);
    e.tables = {a, b};
    Guest twinAtA = makeGuest("twinAtA", a.id, 1);
    Guest twinAtB = twinAtA;
    twinAtB.name = QStringLiteral("twinAtB");
    twinAtB.tableID = b.id;
    twinAtB.seat = 2;
    e.guests = {twinAtA, makeGuest("other", b.id, 1), twinAtB};

    // Table b holds other on 1 and twinAtB on 2; shrinking to one seat moves out twinAtB, the
    // record at index 2, while the record at index 0 with the same id stays at a with its seat.
    EXPECT_EQ(resize(e, b.id, 1), (MovedOut{1, 0}));
    EXPECT_EQ(e.guests[0].tableID, a.id);
    EXPECT_EQ(e.guests[0].seat, 1);
    EXPECT_EQ(e.guests[2].tableID, std::nullopt);
    EXPECT_EQ(names(guestsAt(e, b.id)), QStringList({"other"}));
}

// --- MovedOut.message -----------------------------------------------------

struct MessageCase
{
    qint64 moved;
    // How many of the moved-out guests were locked.
    qint64 lockedCount;
    const char* expected;
};

void PrintTo(const MessageCase& c, std::ostream* os)
{
    *os << c.moved << " moved, " << c.lockedCount << " locked";
}

class MovedOutMessage : public ::testing::TestWithParam<MessageCase>
{
};

TEST_P(MovedOutMessage, NamesTheTableAndCountsTheLocked)
{
    const MessageCase& c = GetParam();
    const MovedOut out{c.moved, c.lockedCount};
    EXPECT_EQ(out.message(QStringLiteral("Table 3")), QString::fromUtf8(c.expected));
}

// The guest count picks singular or plural wording, and zero is plural. The locked sentence is
// left out when none were locked; it reads "That guest" for one of one, "All of them" when every
// guest was locked, and otherwise "N of them", with was or were following N.
INSTANTIATE_TEST_SUITE_P(
    Cases, MovedOutMessage,
    ::testing::Values(
        MessageCase{1, 0, "Table 3 is smaller now: 1 guest was moved out and is not seated."},
        MessageCase{2, 0, "Table 3 is smaller now: 2 guests were moved out and are not seated."},
        MessageCase{0, 0, "Table 3 is smaller now: 0 guests were moved out and are not seated."},
        MessageCase{1, 1,
                    "Table 3 is smaller now: 1 guest was moved out and is not seated. That guest "
                    "was locked."},
        MessageCase{3, 3,
                    "Table 3 is smaller now: 3 guests were moved out and are not seated. All of "
                    "them were locked."},
        MessageCase{2, 1,
                    "Table 3 is smaller now: 2 guests were moved out and are not seated. 1 of "
                    "them was locked."},
        MessageCase{5, 2,
                    "Table 3 is smaller now: 5 guests were moved out and are not seated. 2 of "
                    "them were locked."},
        MessageCase{12, 11,
                    "Table 3 is smaller now: 12 guests were moved out and are not seated. 11 of "
                    "them were locked."}));

TEST(MovedOutMessageName, UsesTheNameAsGiven)
{
    const MovedOut one{1, 0};
    // The name is inserted as given, spaces and non-ASCII letters included, with nothing trimmed.
    EXPECT_EQ(one.message(QStringLiteral(" Tisch Ä ")),
              QStringLiteral(" Tisch Ä  is smaller now: 1 guest was moved out and is not seated."));
}

TEST(MovedOutFromResize, AllLockedMessageComesFromResize)
{
    Event e;
    const SeatTable t = makeTable(4, QStringLiteral("Head"));
    e.tables = {t};
    fill(e, t, {1, 2, 3, 4}, /*locked=*/true);

    // All four guests are locked, so shrinking to two gives {2, 2} and the all-locked wording.
    const MovedOut out = resize(e, t.id, 2);
    EXPECT_EQ(out.message(QStringLiteral("Head")),
              QStringLiteral("Head is smaller now: 2 guests were moved out and are not seated. "
                             "All of them were locked."));
}

// --- makeConsistent: concrete repairs --------------------------------------

TEST(MakeConsistent, GuestOfADeletedTableEndsUnseatedUnnumberedUnlocked)
{
    Event e;
    const SeatTable t = makeTable(4);
    e.tables = {t};
    // "lost" points at a table that does not exist and "stray" has a number and lock but no table;
    // both must end unseated, unnumbered and unlocked, while "stays" keeps seat 2.
    e.guests = {makeGuest("lost", QUuid::createUuid(), 2, true), makeGuest("stays", t.id, 2),
                makeGuest("stray", std::nullopt, 5, true)};

    makeConsistent(e);

    for (qsizetype i : {0, 2}) {
        EXPECT_EQ(e.guests[i].tableID, std::nullopt);
        EXPECT_EQ(e.guests[i].seat, none);
        EXPECT_FALSE(e.guests[i].locked);
    }
    EXPECT_EQ(e.guests[1].tableID, t.id);
    EXPECT_EQ(e.guests[1].seat, 2);
}

TEST(MakeConsistent, OversizedTableKeepsFortySeatsAndFortyGuests)
{
    Event e;
    const SeatTable t = makeTable(50);
    e.tables = {t};
    std::vector<Seat> numbers;
    for (qint64 n = 1; n <= 45; ++n)
        numbers.push_back(n);
    fill(e, t, numbers);

    // The 50-seat table is clamped to 40, so the guests on 41 to 45 move out and those on 1 to 40
    // keep their numbers.
    makeConsistent(e);

    EXPECT_EQ(e.tables[0].seats, 40);
    const QList<Guest> at = guestsAt(e, t.id);
    ASSERT_EQ(at.size(), 40);
    for (qsizetype i = 0; i < at.size(); ++i)
        EXPECT_EQ(at[i].seat, i + 1);
    // Guests at list indexes 40 to 44 held seats 41 to 45.
    for (qsizetype i = 40; i < 45; ++i)
        EXPECT_EQ(e.guests[i].tableID, std::nullopt) << "seat " << i + 1 << " moves out";
}

TEST(MakeConsistent, SharedNumberStaysWithTheFirstInSeatOrder)
{
    Event e;
    const SeatTable t = makeTable(4);
    e.tables = {t};
    fill(e, t, {3, 1, 3});

    // Both g0 and g2 hold 3; g0 comes first among equals and keeps it, and g2 takes the lowest
    // free number, 2.
    makeConsistent(e);

    EXPECT_EQ(seatsOf(e.guests), (std::vector<Seat>{3, 1, 2}));
}

TEST(MakeConsistent, ZeroNegativeAndUnnumberedGetTheLowestFreeInSeatOrder)
{
    Event e;
    const SeatTable t = makeTable(5);
    e.tables = {t};
    fill(e, t, {none, 2, 0, -4, 9});

    makeConsistent(e);

    // Resizing numbers the unnumbered guest (1) and seat 9 (3); then 0 and -4
    // are cleared, and as equals they are numbered in guest-list order.
    EXPECT_EQ(seatsOf(e.guests), (std::vector<Seat>{1, 2, 4, 5, 3}));
}

TEST(MakeConsistent, LeavesAConsistentEventAsItIsAndKeepsPairs)
{
    Event e;
    const SeatTable a = makeTable(3);
    const SeatTable b = makeTable(2);
    e.tables = {a, b};
    fill(e, a, {2, 1});
    fill(e, b, {2});
    e.guests.append(makeGuest("free"));
    // Pairs, including empty default ones, must come through untouched, and so must the rest of an
    // event that is already consistent.
    e.apart = {Apart{}, Apart{e.guests[0].id, e.guests[1].id}};
    e.together = {Apart{}};
    const Event before = e;

    makeConsistent(e);
    EXPECT_EQ(e, before);
}

TEST(MakeConsistent, TablesSharingAnIdEndWithTheLastOnesSeatCount)
{
    // Every table with the id resizes the first one in turn, so the first
    // table ends with the last duplicate's count and its guests fit it.
    Event e;
    SeatTable first = makeTable(6);
    SeatTable twin = first;
    twin.seats = 3;
    e.tables = {first, twin};
    fill(e, first, {1, 2, 3, 4, 5});

    makeConsistent(e);

    EXPECT_EQ(e.tables[0].seats, 3);
    EXPECT_EQ(e.tables[1].seats, 3);
    // With three seats, the guests on 4 and 5 move out and 1 to 3 remain.
    EXPECT_EQ(seatsOf(guestsAt(e, first.id)), (std::vector<Seat>{1, 2, 3}));
}

TEST(MakeConsistent, LockedGuestsAtAMissingTableAreUnlocked)
{
    Event e;
    e.guests = {makeGuest("a", QUuid::createUuid(), 1, true)};
    makeConsistent(e);
    EXPECT_FALSE(e.guests[0].locked);
    EXPECT_EQ(e.guests[0].tableID, std::nullopt);
}

// --- makeConsistent against the literal repair ------------------------------

QUuid idFrom(std::mt19937& rng)
{
    // Builds a uuid entirely from the generator, so a seed always gives the same ids, which
    // createUuid would not.
    std::uniform_int_distribution<uint> word;
    return QUuid(word(rng), ushort(word(rng)), ushort(word(rng)), uchar(word(rng)),
                 uchar(word(rng)), uchar(word(rng)), uchar(word(rng)), uchar(word(rng)),
                 uchar(word(rng)), uchar(word(rng)), uchar(word(rng)));
}

template <typename T> const T& pick(std::mt19937& rng, const std::vector<T>& from)
{
    // Uniform pick; from must not be empty.
    return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(rng)];
}

bool chance(std::mt19937& rng, double p)
{
    return std::bernoulli_distribution(p)(rng);
}

// Small events drawn so that shared ids, shared numbers, numbers out of range
// and overfull tables come up often.
Event randomEvent(std::mt19937& rng, int maxTables, int maxGuests)
{
    Event e;
    std::vector<QUuid> tableIds;
    for (int i = 0; i < 4; ++i)
        tableIds.push_back(idFrom(rng));
    // Includes negative, zero and above-40 counts so clamping is exercised.
    const std::vector<qint64> seatCounts = {-3, 0, 1, 2, 3, 4, 5, 6, 8, 40, 41, 75};
    const int tables = std::uniform_int_distribution<int>(0, maxTables)(rng);
    for (int i = 0; i < tables; ++i) {
        SeatTable t = makeTable(pick(rng, seatCounts), QStringLiteral("t%1").arg(i));
        // Six in ten tables reuse one of four ids, so shared table ids are common.
        t.id = chance(rng, 0.6) ? pick(rng, tableIds) : idFrom(rng);
        e.tables.append(t);
    }

    std::vector<QUuid> seatedAt;
    for (const SeatTable& t : e.tables)
        seatedAt.push_back(t.id);
    // This id belongs to a table only if some table drew it.
    seatedAt.push_back(tableIds.front()); // may name no table
    seatedAt.push_back(idFrom(rng));      // names no table

    std::vector<QUuid> guestIds;
    for (int i = 0; i < 3; ++i)
        guestIds.push_back(idFrom(rng));
    // Repeated numbers make shared seats likely; zero, negative and above-any-table numbers are
    // included.
    const std::vector<Seat> numbers = {none, none, -2, 0, 1, 1, 2, 2, 3, 3, 4, 5, 6, 8, 9, 41, 75};
    const int guests = std::uniform_int_distribution<int>(0, maxGuests)(rng);
    for (int i = 0; i < guests; ++i) {
        Guest g = makeGuest(QStringLiteral("g%1").arg(i));
        // About 15% of guests reuse one of three ids, about 15% get no table, and about 30% are
        // locked, whether seated or not.
        g.id = chance(rng, 0.15) ? pick(rng, guestIds) : idFrom(rng);
        if (!chance(rng, 0.15))
            g.tableID = pick(rng, seatedAt);
        g.seat = pick(rng, numbers);
        g.locked = chance(rng, 0.3);
        e.guests.append(g);
    }
    return e;
}

// One line per table and guest, with ids cut to four characters to keep failure output short.
QString describe(const Event& e)
{
    QString out;
    for (const SeatTable& t : e.tables)
        out += QStringLiteral("table %1 %2 seats %3\n")
                   .arg(t.name, idText(t.id).left(4), QString::number(t.seats));
    for (const Guest& g : e.guests) {
        out += QStringLiteral("guest %1 %2 at %3 seat %4%5\n")
                   .arg(g.name, idText(g.id).left(4),
                        g.tableID ? idText(*g.tableID).left(4) : QStringLiteral("-"),
                        g.seat ? QString::number(*g.seat) : QStringLiteral("-"),
                        g.locked ? QStringLiteral(" locked") : QString());
    }
    return out;
}

// The promises of a repaired event, for the first table of each id (later
// tables with a shared id are never looked at by any rule).
void expectInvariants(const Event& e, const std::string& context)
{
    // Each id's first table must have 1 to 40 seats and no more guests than seats, each of them
    // numbered within range and unique. Every seated guest must point at one of those ids, and an
    // unseated guest must have no number and no lock.
    QSet<QUuid> firsts;
    for (const SeatTable& t : e.tables) {
        if (firsts.contains(t.id))
            continue;
        firsts.insert(t.id);
        EXPECT_GE(t.seats, 1) << context;
        EXPECT_LE(t.seats, 40) << context;
        const QList<Guest> at = guestsAt(e, t.id);
        EXPECT_LE(at.size(), t.seats) << context;
        std::set<qint64> held;
        for (const Guest& g : at) {
            ASSERT_TRUE(g.seat) << context;
            EXPECT_GE(*g.seat, 1) << context;
            EXPECT_LE(*g.seat, t.seats) << context;
            EXPECT_TRUE(held.insert(*g.seat).second) << "number " << *g.seat << " twice\n"
                                                     << context;
        }
    }
    for (const Guest& g : e.guests) {
        if (g.tableID) {
            EXPECT_TRUE(firsts.contains(*g.tableID)) << context;
        } else {
            EXPECT_EQ(g.seat, none) << context;
            EXPECT_FALSE(g.locked) << context;
        }
    }
}

struct RandomRun
{
    unsigned seed;
    int events;
    int maxTables;
    int maxGuests;
};

void PrintTo(const RandomRun& r, std::ostream* os)
{
    *os << "seed " << r.seed;
}

class MakeConsistentMatchesLiteral : public ::testing::TestWithParam<RandomRun>
{
};

TEST_P(MakeConsistentMatchesLiteral, OnRandomDamagedEvents)
{
    const RandomRun& run = GetParam();
    std::mt19937 rng(run.seed);
    int mismatches = 0;
    // Stops after three mismatches so one broken seed does not flood the output.
    for (int n = 0; n < run.events && mismatches < 3; ++n) {
        const Event damaged = randomEvent(rng, run.maxTables, run.maxGuests);
        Event fast = damaged;
        makeConsistent(fast);
        Event literal = damaged;
        reference::literalMakeConsistent(literal);

        const std::string context = "event " + std::to_string(n) + " of seed " +
                                    std::to_string(run.seed) + "\n" +
                                    describe(damaged).toStdString();
        // The fast repair must equal the reference field for field.
        if (!(fast == literal)) {
            ++mismatches;
            ADD_FAILURE() << context << "fast:\n"
                          << describe(fast).toStdString() << "literal:\n"
                          << describe(literal).toStdString();
        }
        expectInvariants(fast, context);
        for (const SeatTable& t : fast.tables) {
            // The reference gives guest-list indexes in seat order; guestsAt must return those
            // guests in that order.
            QList<qsizetype> order = reference::literalSeatOrder(fast, t.id);
            QList<Guest> expected;
            for (qsizetype i : order)
                expected.append(fast.guests.at(i));
            EXPECT_EQ(guestsAt(fast, t.id), expected) << context;
        }
    }
}

// Many small events, fewer with more guests, and a few with up to 30 tables and 400 guests.
INSTANTIATE_TEST_SUITE_P(Runs, MakeConsistentMatchesLiteral,
                         ::testing::Values(RandomRun{20240611u, 1500, 5, 25},
                                           RandomRun{7u, 400, 3, 60}, RandomRun{99u, 40, 30, 400}));

TEST(MakeConsistentRandom, RepairingTwiceChangesNothingWhenTableIdsAreDistinct)
{
    std::mt19937 rng(4242);
    int checked = 0;
    for (int n = 0; n < 600; ++n) {
        Event e = randomEvent(rng, 5, 25);
        QSet<QUuid> ids;
        for (const SeatTable& t : e.tables)
            ids.insert(t.id);
        // Events with a shared table id are skipped; only events whose table ids are all distinct
        // are checked here.
        if (ids.size() != e.tables.size())
            continue;
        ++checked;
        makeConsistent(e);
        const Event once = e;
        // A second repair of a repaired event must change nothing.
        makeConsistent(e);
        EXPECT_EQ(e, once) << describe(once).toStdString();
        for (const SeatTable& t : e.tables) {
            EXPECT_GE(t.seats, 1);
            EXPECT_LE(t.seats, 40);
        }
    }
    // Makes sure the id filter left enough events for the check to mean something.
    EXPECT_GT(checked, 100) << "the generator should give many events with distinct ids";
}

} // namespace
} // namespace tovelin
