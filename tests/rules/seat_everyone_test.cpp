/*
 * Tests seatEveryone, which places the event's guests at tables and returns how many stay
 * unseated, along with seatEveryoneMessage and pick. Small fixtures build tables and guests;
 * hand-made cases pin locked guests, reserved tables, declined replies, group spellings, together
 * and apart pairs, and the snug and roomy runs. EventMaker builds seeded random events full of
 * damaged data, such as repeated ids, odd seat counts, missing tables and self pairs.
 * expectSameAsPlain then requires seatEveryone to match literal::seatEveryone field for field.
 * Further random tests check that both runs are sometimes kept and that placement never breaks a
 * keep-apart pair between guests it moved.
 */
#include "rules/seat_everyone.h"
#include "rules/seat_everyone_message.h"

#include "literal_seat_everyone.h"
#include "rules/figures.h"
#include "rules/pairs.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <random>

namespace tovelin {
namespace {

// --- small fixtures ---------------------------------------------------------

SeatTable makeTable(qint64 seats, std::optional<bool> reserved = std::nullopt)
{
    // reserved stays unset unless a test passes true or false, so tests cover all three states.
    SeatTable t;
    t.seats = seats;
    t.reserved = reserved;
    return t;
}

Guest makeGuest(const QString& name, const QString& group = {})
{
    Guest g;
    g.name = name;
    g.group = group;
    return g;
}

Guest seatedGuest(const QString& name, const SeatTable& t, qint64 seatNo, bool locked)
{
    Guest g = makeGuest(name);
    g.tableID = t.id;
    g.seat = seatNo;
    g.locked = locked;
    return g;
}

// Returns the first guest with that name. On a miss it records a non-fatal failure and returns a
// static empty guest, so the calling test can keep checking.
const Guest& byGuestName(const Event& e, const QString& name)
{
    for (const Guest& g : e.guests) {
        if (g.name == name)
            return g;
    }
    ADD_FAILURE() << "no guest " << name.toStdString();
    static const Guest none;
    return none;
}

std::optional<QUuid> tableOf(const Event& e, const QString& name)
{
    return byGuestName(e, name).tableID;
}

// --- behaviour --------------------------------------------------------------

TEST(SeatEveryone, LockedGuestKeepsTableAndSeatWhileOthersArePlacedAgain)
{
    Event e;
    const SeatTable a = makeTable(4);
    const SeatTable b = makeTable(6);
    e.tables = {a, b};
    e.guests = {seatedGuest("Locked", a, 3, true), seatedGuest("Free", a, 1, false)};

    // Zero means nobody is left without a seat.
    EXPECT_EQ(seatEveryone(e), 0);

    EXPECT_EQ(tableOf(e, "Locked"), a.id);
    EXPECT_EQ(byGuestName(e, "Locked").seat, 3);
    EXPECT_TRUE(byGuestName(e, "Locked").locked);
    // Snug prefers the fuller table; seat 1 is free again there.
    EXPECT_EQ(tableOf(e, "Free"), a.id);
    EXPECT_EQ(byGuestName(e, "Free").seat, 1);
}

TEST(SeatEveryone, ReservedTableKeepsItsGuestsAndTakesNobodyNew)
{
    Event e;
    // The reserved table keeps the Bride at seat 2. The open table has a single seat, so only one
    // of the two new guests can sit.
    const SeatTable top = makeTable(6, true);
    const SeatTable open = makeTable(1, false);
    e.tables = {top, open};
    e.guests = {seatedGuest("Bride", top, 2, false), makeGuest("One"), makeGuest("Two")};

    // One and Two compete for the open table's one seat. The first in list order takes it, and one
    // guest is left over.
    EXPECT_EQ(seatEveryone(e), 1);

    EXPECT_EQ(tableOf(e, "Bride"), top.id);
    EXPECT_EQ(byGuestName(e, "Bride").seat, 2);
    EXPECT_EQ(tableOf(e, "One"), open.id);
    EXPECT_FALSE(tableOf(e, "Two"));
}

TEST(SeatEveryone, DeclinedGuestsAreTakenOutEvenWhenLockedAndAreNotCounted)
{
    Event e;
    const SeatTable top = makeTable(4, true);
    e.tables = {top};
    Guest locked = seatedGuest("Declined", top, 1, true);
    locked.rsvp = Reply::Kind::no;
    Guest capital = makeGuest("Capital No");
    capital.rsvp = Reply::fromText("No"); // not a refusal: letter case counts
    e.guests = {locked, capital};

    // The capital No still counts as a guest to seat, and the only table is reserved, so exactly
    // one is left.
    EXPECT_EQ(seatEveryone(e), 1);

    const Guest& out = byGuestName(e, "Declined");
    // A declined guest loses table, seat and lock, even though the lock would otherwise keep them
    // in place.
    EXPECT_FALSE(out.tableID);
    EXPECT_FALSE(out.seat);
    EXPECT_FALSE(out.locked);
    EXPECT_FALSE(tableOf(e, "Capital No"));
}

TEST(SeatEveryone, LockedGuestWithoutATableIsSeatedLikeAnyone)
{
    Event e;
    const SeatTable t = makeTable(2);
    e.tables = {t};
    Guest g = makeGuest("Locked");
    g.locked = true;
    e.guests = {g};

    EXPECT_EQ(seatEveryone(e), 0);
    EXPECT_EQ(tableOf(e, "Locked"), t.id);
    // A lock without a table pins nothing, so the guest gets the first seat like anyone else.
    EXPECT_EQ(byGuestName(e, "Locked").seat, 1);
}

TEST(SeatEveryone, GroupSpellingsMeetAtOneTableInListOrder)
{
    Event e;
    const SeatTable small = makeTable(3);
    const SeatTable four = makeTable(4);
    e.tables = {small, four};
    // All four spellings must end up as one group. Four guests cannot fit the three-seat table, so
    // they take the four-seat table in list order, on seats 1 to 4.
    e.guests = {makeGuest("A", "Smith"), makeGuest("B", " smith\n"), makeGuest("C", "Smíth"),
                makeGuest("D", "SMITH")};

    EXPECT_EQ(seatEveryone(e), 0);
    for (const auto& [name, seatNo] : std::initializer_list<std::pair<const char*, int>>{
             {"A", 1}, {"B", 2}, {"C", 3}, {"D", 4}}) {
        EXPECT_EQ(tableOf(e, name), four.id) << name;
        EXPECT_EQ(byGuestName(e, name).seat, seatNo) << name;
    }
}

TEST(SeatEveryone, SitTogetherPairsJoinGuestsAndWholeGroups)
{
    // Without the pairs, a1 and a2 would take the two-seat table. The pairs
    // make {a1, b1, a2} and {x, y} the units, and the three go first.
    Event e;
    const SeatTable two = makeTable(2);
    const SeatTable five = makeTable(5);
    e.tables = {two, five};
    const Guest a1 = makeGuest("a1", "A");
    const Guest a2 = makeGuest("a2", "A");
    const Guest b1 = makeGuest("b1", "B");
    const Guest x = makeGuest("x");
    const Guest y = makeGuest("y");
    e.guests = {x, a1, b1, y, a2};
    // a2 with b1 joins group B to group A; y with x forms a unit of two from two ungrouped guests.
    e.together = {Apart{a2.id, b1.id}, Apart{y.id, x.id}};

    EXPECT_EQ(seatEveryone(e), 0);
    // {a1, a2, b1} is one unit of three, {x, y} one unit of two.
    EXPECT_EQ(tableOf(e, "a1"), five.id);
    EXPECT_EQ(tableOf(e, "a2"), five.id);
    EXPECT_EQ(tableOf(e, "b1"), five.id);
    EXPECT_EQ(tableOf(e, "x"), two.id);
    EXPECT_EQ(tableOf(e, "y"), two.id);
}

TEST(SeatEveryone, UnitWithAKeepApartPairInsideIsPlacedOneByOne)
{
    Event e;
    const SeatTable big = makeTable(8);
    const SeatTable other = makeTable(8);
    e.tables = {big, other};
    const Guest p = makeGuest("p", "Family");
    const Guest q = makeGuest("q", "Family");
    const Guest r = makeGuest("r", "Family");
    e.guests = {p, q, r};
    // The apart pair sits inside the Family group, so the group cannot go to one table as a whole.
    e.apart = {Apart{r.id, p.id}};

    EXPECT_EQ(seatEveryone(e), 0);
    EXPECT_NE(tableOf(e, "p"), tableOf(e, "r"));
    // One by one, each goes where most of the unit already sits.
    EXPECT_EQ(tableOf(e, "q"), tableOf(e, "p"));
    // No keep-apart pair is broken afterwards.
    EXPECT_TRUE(clashes(e).isEmpty());
}

TEST(SeatEveryone, LargeUnitFillsOneTableBeforeTheNext)
{
    Event e;
    const SeatTable four = makeTable(4);
    const SeatTable sixA = makeTable(6);
    const SeatTable sixB = makeTable(6);
    e.tables = {four, sixA, sixB};
    for (int i = 0; i < 10; ++i)
        e.guests.append(makeGuest(QString("g%1").arg(i), "Big"));

    EXPECT_EQ(seatEveryone(e), 0);
    // No table takes ten: the first goes to the roomiest (the first six),
    // the rest follow the unit until it is full, then the next roomiest.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(tableOf(e, QString("g%1").arg(i)), sixA.id) << i;
    for (int i = 6; i < 10; ++i)
        EXPECT_EQ(tableOf(e, QString("g%1").arg(i)), sixB.id) << i;
}

TEST(SeatEveryone, GroupGoesWhereItsLockedMembersAlreadySit)
{
    Event e;
    const SeatTable snugFit = makeTable(2);
    const SeatTable home = makeTable(10);
    const SeatTable home2 = makeTable(10);
    e.tables = {snugFit, home, home2};
    // Two Olsen spellings sit locked at home2 and one at home. The unlocked kids follow the table
    // holding most of the group, and Kid 1 takes seat 3, the first one after the locked seats 1
    // and 2.
    Guest grandma = seatedGuest("Grandma", home2, 1, true);
    grandma.group = "Olsen";
    Guest grandpa = seatedGuest("Grandpa", home2, 2, true);
    grandpa.group = "olsen";
    Guest aunt = seatedGuest("Aunt", home, 1, true);
    aunt.group = "Olsen";
    e.guests = {grandma, grandpa, aunt, makeGuest("Kid 1", "OLSEN"), makeGuest("Kid 2", "Olsen")};

    EXPECT_EQ(seatEveryone(e), 0);
    EXPECT_EQ(tableOf(e, "Kid 1"), home2.id);
    EXPECT_EQ(tableOf(e, "Kid 2"), home2.id);
    EXPECT_EQ(byGuestName(e, "Kid 1").seat, 3);
}

TEST(SeatEveryone, RoomyRunReplacesSnugOnlyWhenItSeatsMore)
{
    // Snug puts the first pair at the two-seat table; the second pair then
    // fills the three-seat table to one seat, which d may not take: d is to
    // be kept apart from c. Roomy does it the other way round and seats all.
    Event e;
    const SeatTable two = makeTable(2);
    const SeatTable three = makeTable(3);
    e.tables = {two, three};
    const Guest a = makeGuest("a", "P");
    const Guest b = makeGuest("b", "P");
    const Guest c = makeGuest("c", "Q");
    const Guest f = makeGuest("f", "Q");
    const Guest d = makeGuest("d");
    e.guests = {a, b, c, f, d};
    e.apart = {Apart{d.id, c.id}};

    Event snug = e;
    // Runs the snug placement alone with the units given by hand, showing that it strands one
    // guest.
    place(snug, {{a.id, b.id}, {c.id, f.id}, {d.id}}, Fit::snug);
    EXPECT_EQ(unseated(snug).size(), 1);

    // Because the roomy run seats everyone, its result replaces the snug one.
    EXPECT_EQ(seatEveryone(e), 0);
    EXPECT_EQ(tableOf(e, "a"), three.id);
    EXPECT_EQ(tableOf(e, "c"), two.id);
    EXPECT_EQ(tableOf(e, "d"), three.id);
}

TEST(SeatEveryone, SnugResultStandsWhenBothRunsAreAsGood)
{
    Event e;
    const SeatTable ten = makeTable(10);
    const SeatTable eight = makeTable(8);
    const SeatTable six = makeTable(6);
    e.tables = {ten, eight, six};
    for (int i = 0; i < 5; ++i)
        e.guests.append(makeGuest(QString("g%1").arg(i), "Five"));

    // Snug puts the five at the six-seat table. Roomy would pick another table, but it seats no
    // more guests, so the snug result stands.
    EXPECT_EQ(seatEveryone(e), 0);
    for (const Guest& g : e.guests)
        EXPECT_EQ(g.tableID, six.id);
}

TEST(SeatEveryone, PickPrefersFriendsThenTheRunsFit)
{
    Event e;
    const SeatTable ten = makeTable(10);
    const SeatTable eight = makeTable(8);
    const SeatTable six = makeTable(6);
    const SeatTable otherSix = makeTable(6);
    e.tables = {ten, eight, six, otherSix};
    const QList<QUuid> all{ten.id, eight.id, six.id, otherSix.id};

    struct Case
    {
        QList<QUuid> candidates;
        QHash<QUuid, qint64> homes;
        Fit fit;
        std::optional<QUuid> expected;
    };
    // Each case is traced through the expectations. With no homes, snug takes six and roomy takes
    // ten. Between two equal six-seat tables, the first candidate wins. A home at eight draws the
    // guest there. In the roomy case, homes tied at two between eight and six go to the roomier
    // eight. Homes at a table that is not a candidate are ignored. No candidates give no table.
    const Case cases[] = {
        {all, {}, Fit::snug, six.id},
        {all, {}, Fit::roomy, ten.id},
        {{otherSix.id, six.id}, {}, Fit::snug, otherSix.id},
        {all, {{eight.id, 1}}, Fit::snug, eight.id},
        {all, {{eight.id, 2}, {six.id, 2}, {ten.id, 1}}, Fit::roomy, eight.id},
        {{ten.id}, {{eight.id, 5}}, Fit::snug, ten.id},
        {{}, {{eight.id, 5}}, Fit::roomy, std::nullopt},
    };
    for (const Case& c : cases) {
        // Both the fast pick and the plain literal::pick must give the same answer.
        EXPECT_EQ(pick(e, c.candidates, c.homes, c.fit), c.expected);
        EXPECT_EQ(literal::pick(e, c.candidates, c.homes, c.fit), c.expected);
    }
}

TEST(SeatEveryone, NoGuestsOrNothingToSeatOnlyClearsWhatMayBeCleared)
{
    Event empty;
    EXPECT_EQ(seatEveryone(empty), 0);

    Event e;
    const SeatTable top = makeTable(4, true);
    e.tables = {top};
    Guest kept = seatedGuest("Kept", top, 4, false);
    Guest gone = seatedGuest("Gone", top, 1, true);
    gone.rsvp = Reply::Kind::no;
    e.guests = {kept, gone};
    // Only the declined guest changes: table, seat and lock are cleared. The unlocked guest at the
    // reserved table keeps seat 4.
    Event expected = e;
    expected.guests[1].tableID.reset();
    expected.guests[1].seat.reset();
    expected.guests[1].locked = false;

    EXPECT_EQ(seatEveryone(e), 0);
    EXPECT_EQ(e, expected);
}

TEST(SeatEveryone, NoOpenTablesLeavesEveryoneToBeSeatedUnseated)
{
    Event e;
    e.tables = {makeTable(10, true)};
    e.guests = {makeGuest("a"), makeGuest("b", "G")};
    // The only table is reserved, so both guests stay unseated.
    EXPECT_EQ(seatEveryone(e), 2);
}

TEST(SeatEveryone, MessageCountsTheGuestsLeftOver)
{
    EXPECT_EQ(seatEveryoneMessage(0), QStringLiteral("Everyone is seated."));
    // One guest takes the singular wording; any other nonzero count takes the plural.
    EXPECT_EQ(seatEveryoneMessage(1),
              QStringLiteral("1 guest could not be seated: add seats or tables."));
    EXPECT_EQ(seatEveryoneMessage(3),
              QStringLiteral("3 guests could not be seated: add seats or tables."));
}

// --- identity with the plain method ----------------------------------------

class EventMaker
{
public:
    // A fixed seed makes every event reproducible.
    explicit EventMaker(unsigned seed) : rng_(seed) {}

    // An event of up to `maxGuests` guests and `maxTables` tables.
    Event make(int maxGuests, int maxTables)
    {
        // Drawn in its own statement so that the table count always comes before the guest count.
        // C++ leaves the order of argument evaluation unspecified.
        const int tables = below(maxTables + 1);
        return makeSized(below(maxGuests + 1), tables);
    }

    Event makeSized(int guests, int tables)
    {
        Event e;
        e.id = id();
        for (int i = 0; i < tables; ++i) {
            SeatTable t;
            // About one table in twenty reuses an earlier table's id. below(i) is safe here
            // because the list is not empty.
            t.id = chance(5) && !e.tables.isEmpty() ? e.tables.at(below(i)).id : id();
            const int r = below(20);
            static const qint64 odd[] = {0, 1, 12, -2, 1000};
            // A quarter of tables get one of the odd counts, which include zero, a negative and a
            // very large number. The rest get 2 to 7 seats.
            t.seats = r < 5 ? odd[r] : 2 + below(6);
            const int kind = below(10);
            // 20% of tables are reserved, 10% are explicitly not reserved, and 70% leave the flag
            // unset.
            if (kind < 2)
                t.reserved = true;
            else if (kind == 2)
                t.reserved = false;
            e.tables.append(t);
        }
        // Several entries spell the same letters with different case, spacing or accents, and some
        // are blank, so group matching is exercised on messy input.
        static const QStringList groups{"",        "",      "",      "",      "Smith", "smith ",
                                        " SMITH",  "Smíth", "Jones", "jönes", "Ng",    "Straße",
                                        "STRASSE", "  ",    "ab\n",  "Ab",    "Zoë",   "zoe"};
        // Includes a capitalised No and an unknown word alongside the usual replies.
        static const QStringList replies{"", "", "yes", "yes", "yes", "maybe", "no", "No", "x"};
        for (int i = 0; i < guests; ++i) {
            Guest g;
            // Four guests in a hundred reuse an earlier guest's id.
            g.id = chance(4) && !e.guests.isEmpty() ? e.guests.at(below(i)).id : id();
            g.name = QString("Guest %1").arg(i);
            g.group = groups.at(below(groups.size()));
            g.rsvp = Reply::fromText(replies.at(below(replies.size())));
            g.locked = chance(25);
            // 40% sit at a random listed table, 10% at a table id that exists nowhere, and the
            // rest have no table.
            const int where = below(10);
            if (where < 4 && !e.tables.isEmpty()) {
                const SeatTable& t = e.tables.at(below(e.tables.size()));
                g.tableID = t.id;
            } else if (where == 4) {
                g.tableID = id(); // a table that no longer exists
            }
            // 60% get a seat from 1 to 8, 10% get -1, 0 or 1, and the rest get no seat. Seats can
            // therefore lie beyond the table or clash with others.
            const int seatKind = below(10);
            if (seatKind < 6)
                g.seat = 1 + below(8);
            else if (seatKind == 6)
                g.seat = below(3) - 1;
            e.guests.append(g);
        }
        // Larger events get more pairs: up to 6 apart and 8 together pairs plus one more per four
        // guests.
        e.apart = pairs(e, below(7 + guests / 4));
        e.together = pairs(e, below(9 + guests / 4));
        return e;
    }

private:
    // Returns 0 without drawing when n is zero or less, so empty lists never reach an invalid
    // distribution.
    int below(qsizetype n)
    {
        return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, int(n) - 1)(rng_);
    }
    bool chance(int percent) { return below(100) < percent; }

    // Builds the id from the seeded generator rather than QUuid::createUuid, so events repeat
    // exactly per seed. Bytes 6 and 8 set the RFC 4122 version-4 and variant bits.
    QUuid id()
    {
        QByteArray bytes(16, Qt::Uninitialized);
        for (char& b : bytes)
            b = static_cast<char>(below(256));
        bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);
        bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);
        return QUuid::fromRfc4122(bytes);
    }

    // One time in ten, or whenever there are no guests, the id names nobody.
    QUuid member(const Event& e)
    {
        if (e.guests.isEmpty() || chance(10))
            return id(); // names nobody
        return e.guests.at(below(e.guests.size())).id;
    }

    // 15% of pairs repeat an earlier pair, half of them reversed; otherwise one pair in ten names
    // the same guest twice.
    QList<Apart> pairs(const Event& e, int count)
    {
        QList<Apart> list;
        for (int i = 0; i < count; ++i) {
            if (!list.isEmpty() && chance(15)) {
                const Apart old = list.at(below(list.size()));
                list.append(chance(50) ? old : Apart{old.b, old.a});
                continue;
            }
            const QUuid a = member(e);
            list.append(Apart{a, chance(10) ? a : member(e)});
        }
        return list;
    }

    std::mt19937 rng_;
};

// True when any guest id, or any table id, appears more than once.
bool hasDuplicateIds(const Event& e)
{
    QSet<QUuid> guests;
    for (const Guest& g : e.guests) {
        if (guests.contains(g.id))
            return true;
        guests.insert(g.id);
    }
    QSet<QUuid> tables;
    for (const SeatTable& t : e.tables) {
        if (tables.contains(t.id))
            return true;
        tables.insert(t.id);
    }
    return false;
}

// Lists only the guests that differ, with the first eight characters of each table id. Extra
// guests in the longer list are not reported.
std::string describeDifference(const Event& fast, const Event& plain)
{
    std::string out;
    for (qsizetype i = 0; i < std::min(fast.guests.size(), plain.guests.size()); ++i) {
        const Guest& f = fast.guests.at(i);
        const Guest& p = plain.guests.at(i);
        if (f == p)
            continue;
        out += "guest " + std::to_string(i) + ": fast table " +
               (f.tableID ? idText(*f.tableID).left(8).toStdString() : "-") + " seat " +
               (f.seat ? std::to_string(*f.seat) : "-") + ", plain table " +
               (p.tableID ? idText(*p.tableID).left(8).toStdString() : "-") + " seat " +
               (p.seat ? std::to_string(*p.seat) : "-") + "\n";
    }
    return out;
}

// Seats the event both ways and compares every field of every record.
void expectSameAsPlain(const Event& start, unsigned seed)
{
    // Both runs start from separate copies of the same event, so neither can see the other's
    // changes.
    Event fast = start;
    Event plain = start;
    const qint64 fastLeft = seatEveryone(fast);
    const qint64 plainLeft = literal::seatEveryone(plain);
    ASSERT_EQ(fastLeft, plainLeft) << "seed " << seed;
    // Compares every field of the whole event, not only table and seat, so any other side effect
    // must match as well.
    ASSERT_EQ(fast, plain) << "seed " << seed << "\n" << describeDifference(fast, plain);
}

TEST(SeatEveryoneIdentity, SmallRandomEventsMatchThePlainMethod)
{
    int withDuplicates = 0;
    for (unsigned seed = 1; seed <= 3000; ++seed) {
        EventMaker maker(seed);
        const Event e = maker.make(24, 7);
        // The bool adds as 0 or 1, counting events with damaged ids.
        withDuplicates += hasDuplicateIds(e);
        expectSameAsPlain(e, seed);
        // Stops at the first failing seed instead of repeating the failure thousands of times.
        if (HasFatalFailure())
            return;
    }
    // The generator must keep exercising damaged ids too.
    EXPECT_GT(withDuplicates, 100);
}

TEST(SeatEveryoneIdentity, MediumRandomEventsMatchThePlainMethod)
{
    for (unsigned seed = 10001; seed <= 10060; ++seed) {
        EventMaker maker(seed);
        expectSameAsPlain(maker.make(160, 24), seed);
        if (HasFatalFailure())
            return;
    }
}

TEST(SeatEveryoneIdentity, LargeRandomEventsMatchThePlainMethod)
{
    const unsigned seed = 30001;
    EventMaker maker(seed);
    // Sized directly rather than drawn, so one large event is always tested.
    expectSameAsPlain(maker.makeSized(1000, 125), seed);
}

TEST(SeatEveryoneIdentity, RandomEventsExerciseBothRunsAndTheChoice)
{
    // The identity test means little unless the two runs often disagree and
    // each of them is sometimes the one kept.
    int roomyKept = 0;
    int snugKept = 0;
    for (unsigned seed = 1; seed <= 1000; ++seed) {
        EventMaker maker(seed);
        Event e = maker.make(24, 7);
        Event prepared = e;
        // prepare edits prepared and returns the units; both runs then start from that same
        // prepared event.
        const QList<QList<QUuid>> units = literal::prepare(prepared);
        Event snug = prepared;
        Event roomy = prepared;
        literal::place(snug, units, Fit::snug);
        literal::place(roomy, units, Fit::roomy);
        // Seeds where both runs agree say nothing about which one is kept.
        if (snug == roomy)
            continue;
        seatEveryone(e);
        // Counts which run's result seatEveryone kept; each is compared with the whole event.
        roomyKept += e == roomy;
        snugKept += e == snug;
    }
    EXPECT_GT(roomyKept, 10);
    EXPECT_GT(snugKept, 100);
}

TEST(SeatEveryoneIdentity, PlacementNeverBreaksAKeepApartPair)
{
    for (unsigned seed = 20001; seed <= 21000; ++seed) {
        EventMaker maker(seed);
        Event e = maker.make(30, 6);
        // Skipped because the kept lookup below finds only the first guest with an id.
        if (hasDuplicateIds(e))
            continue;
        seatEveryone(e);
        QSet<QUuid> reservedTables;
        for (const SeatTable& t : e.tables) {
            if (t.isReserved())
                reservedTables.insert(t.id);
        }
        // Two different guests who clash now were both kept where they
        // were: locked or at a reserved table, never placed by the run. (A
        // pair naming one guest twice clashes wherever that guest sits.)
        auto kept = [&](const QUuid& id) {
            for (const Guest& g : e.guests) {
                if (g.id == id)
                    return g.locked || reservedTables.contains(*g.tableID);
            }
            return false;
        };
        for (const Apart& p : clashes(e)) {
            if (p.a != p.b) {
                EXPECT_TRUE(kept(p.a) && kept(p.b)) << "seed " << seed;
            }
        }
    }
}

} // namespace
} // namespace tovelin
