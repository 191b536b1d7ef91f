/*
 * Checks how imported guests with asked places are added to an event. Each guest's table name and
 * seat text are matched to an existing table or to a new one laid out as addTable lays tables out,
 * and the guest is then seated where asked. Refusals come back in a list that names the guest, the
 * asked place and the reason, next to counts of guests added, guests seated and tables made. The
 * helpers turn rows into the two parallel lists addImportedGuests takes, and read back each
 * guest's table name and seat by guest name.
 */
#include "rules/import_seating.h"

#include "rules/seating.h"

#include <gtest/gtest.h>

#include <QHash>

#include <optional>

namespace tovelin {
namespace {

Guest guestNamed(const QString& name)
{
    Guest g;
    g.name = name;
    return g;
}

// Keeps the seat text as typed and fills the number only when the whole text parses as an integer.
// So "x" and an empty text both leave seat unset, while seatText still tells them apart.
AskedPlace at(const QString& table, const QString& seat = QString())
{
    AskedPlace p;
    p.table = table;
    p.seatText = seat;
    bool ok = false;
    const qint64 n = seat.toLongLong(&ok);
    if (ok)
        p.seat = n;
    return p;
}

// The table and seat each named guest ended up with.
struct Place
{
    QString table;
    std::optional<qint64> seat;
    // Defaulted equality lets EXPECT_EQ compare table name and seat together.
    friend bool operator==(const Place&, const Place&) = default;
};

// Keyed by guest name, so a later guest with a repeated name replaces an earlier one. A guest
// whose table lookup finds nothing reads as an empty table name.
QHash<QString, Place> placesOf(const Event& e)
{
    QHash<QString, Place> out;
    for (const Guest& g : e.guests) {
        const auto t = table(e, g.tableID);
        out.insert(g.name, {t ? t->name : QString(), g.seat});
    }
    return out;
}

// Prints a place in failure messages, showing a missing seat as none.
std::ostream& operator<<(std::ostream& os, const Place& p)
{
    return os << '(' << p.table.toStdString() << ", "
              << (p.seat ? std::to_string(*p.seat) : std::string("none")) << ')';
}

struct Row
{
    QString name;
    AskedPlace place;
};

// Row i's place goes with guest i, because addImportedGuests takes guests and places as two lists
// in matching order.
ImportedGuests import(Event& e, const QList<Row>& rows)
{
    QList<Guest> guests;
    QList<AskedPlace> places;
    for (const Row& r : rows) {
        guests.append(guestNamed(r.name));
        places.append(r.place);
    }
    return addImportedGuests(e, guests, places);
}

// The seat count is the largest of 8, the highest asked seat and the number of guests, cut to 40.
// For example, seat 9 asked with 11 guests gives 11, and seat 55 asked gives 40.
TEST(ImportedTableSeats, EightOrWhatTheFileNeedsUpToForty)
{
    struct Case
    {
        std::optional<qint64> highest;
        qint64 guests;
        qint64 seats;
    };
    for (const Case& c :
         {Case{std::nullopt, 1, 8}, Case{3, 2, 8}, Case{12, 1, 12}, Case{std::nullopt, 10, 10},
          Case{9, 11, 11}, Case{55, 1, 40}, Case{3, 45, 40}}) {
        EXPECT_EQ(seatsForImportedTable(c.highest, c.guests), c.seats)
            << c.highest.value_or(-1) << " " << c.guests;
    }
}

TEST(AddImportedGuests, MakesMissingTablesAsAddTableDoesAndSeatsWhereAsked)
{
    Event e;
    const ImportedGuests r = import(e, {
                                           {"Ann", at("Garden", "3")},
                                           {"Bob", at("Garden")},
                                           {"Cid", at(" Garden ", "1")},
                                           {"Dee", at("Terrace", "12")},
                                           {"Eve", at("")},
                                           {"Fay", at("garden")},
                                       });
    // Garden is found again through " Garden " and "garden", so one table takes four guests and
    // gets 8 seats, while Terrace gets 12 because seat 12 is asked. Eve names no table: she is
    // added but neither seated nor listed as refused.
    EXPECT_EQ(r.counts.added, 6);
    EXPECT_EQ(r.seated, 5);
    EXPECT_EQ(r.tablesAdded, 2);
    EXPECT_TRUE(r.notSeated.isEmpty());

    // Rows that name a seat go first, so Bob and Fay fill the gaps around
    // them instead of taking seat 1 from Cid.
    const auto places = placesOf(e);
    EXPECT_EQ(places["Cid"], (Place{"Garden", 1}));
    EXPECT_EQ(places["Bob"], (Place{"Garden", 2}));
    EXPECT_EQ(places["Ann"], (Place{"Garden", 3}));
    EXPECT_EQ(places["Fay"], (Place{"Garden", 4}));
    EXPECT_EQ(places["Dee"], (Place{"Terrace", 12}));
    EXPECT_EQ(places["Eve"], (Place{"", std::nullopt}));

    // The new tables match two tables added by hand in position, seats and shape, in the order the
    // file first names them.
    ASSERT_EQ(e.tables.size(), 2);
    Event byHand;
    addTable(byHand, 8);
    addTable(byHand, 12);
    for (qsizetype i = 0; i < 2; ++i) {
        EXPECT_EQ(e.tables[i].x, byHand.tables[i].x);
        EXPECT_EQ(e.tables[i].y, byHand.tables[i].y);
        EXPECT_EQ(e.tables[i].seats, byHand.tables[i].seats);
        EXPECT_EQ(e.tables[i].round, byHand.tables[i].round);
    }
    EXPECT_EQ(e.tables[0].name, u"Garden"_qs);
    EXPECT_EQ(e.tables[1].name, u"Terrace"_qs);
}

TEST(AddImportedGuests, NewTablesGoBelowTheLowestTableAsAddTablePutsThem)
{
    Event e;
    addTable(e, 8);
    addTable(e, 8);
    e.tables[0].y = 590; // the lowest comes first in the list
    Event byHand = e;
    import(e, {{"Ann", at("Garden")}, { "Bob", at("Terrace") }});
    addTable(byHand, 8);
    addTable(byHand, 8);
    ASSERT_EQ(e.tables.size(), 4);
    for (qsizetype i = 2; i < 4; ++i) {
        EXPECT_EQ(e.tables[i].x, byHand.tables[i].x);
        EXPECT_EQ(e.tables[i].y, byHand.tables[i].y);
    }
    // Each new table goes one row pitch below the one before it, and the first goes below the
    // lowest existing table at 590.
    EXPECT_EQ(e.tables[3].y, 590 + 2 * kRowPitch);
}

TEST(AddImportedGuests, FindsTablesByNameExactlyFirstThenLoosely)
{
    Event e;
    addTable(e, 8);
    addTable(e, 8);
    addTable(e, 8);
    e.tables[0].name = u"garden"_qs;
    e.tables[1].name = u"Garden"_qs;
    e.tables[2].name = u"Salle des fêtes"_qs;
    const ImportedGuests r =
        import(e, {{"Ann", at("Garden")}, {"Bob", at("GARDEN")}, {"Cid", at("salle  des FÊTES")}});
    EXPECT_EQ(r.tablesAdded, 0);
    EXPECT_EQ(e.tables.size(), 3);
    // An exact name wins over an earlier loose match: "Garden" takes the second table even though
    // "garden" comes first.
    EXPECT_EQ(e.guests[0].tableID, e.tables[1].id);
    // Loosely, the first table of the name is the one.
    EXPECT_EQ(e.guests[1].tableID, e.tables[0].id);
    // The loose match also ignores the doubled space and the case of the accented letter.
    EXPECT_EQ(e.guests[2].tableID, e.tables[2].id);
}

// Every kind of clash seats what fits and names the rest, who stay
// unseated.
TEST(AddImportedGuests, ClashesSeatWhatFitsAndNameTheRest)
{
    Event e;
    addTable(e, 4);
    e.tables[0].name = u"Rose"_qs;
    const QUuid rose = e.tables[0].id;
    Guest held = guestNamed("Held");
    held.tableID = rose;
    held.seat = 2;
    e.guests.append(held);
    // A pair that names a guest before they come in, as one kept from an
    // earlier list does.
    Guest feuding = guestNamed("Feud");
    e.apart.append({held.id, feuding.id});

    Guest notComing = guestNamed("Nora");
    notComing.rsvp = Reply::Kind::no;
    const QList<Guest> guests = {guestNamed("Ann"),  guestNamed("Ben"), guestNamed("Cat"),
                                 guestNamed("Dan"),  feuding,           notComing,
                                 guestNamed("Held"), guestNamed("Gus"), guestNamed("Hal")};
    const QList<AskedPlace> places = {
        at("Rose", "1"), // seated
        at("Rose", "1"), // the seat Ann took
        at("Rose", "2"), // Held's seat
        at("Rose", "9"), // beyond the four seats
        at("Rose"),      // kept apart from Held
        at("Rose", "3"), // not coming
        at("Rose", "4"), // already on the list: skipped, not seated
        at("Rose", "x"), // no seat of that name
        at("Rose"),      // seated at 3 ... then the table is full
    };
    // addImportedGuests is called directly because these guests carry ids and replies that the row
    // helper cannot set.
    ImportedGuests r = addImportedGuests(e, guests, places);
    // The second "Held" is skipped as already on the list, so eight of nine guests are added. Only
    // Ann at seat 1 and Hal at seat 3 are seated.
    EXPECT_EQ(r.counts.added, 8);
    EXPECT_EQ(r.counts.skipped, 1);
    EXPECT_EQ(r.seated, 2);
    EXPECT_EQ(r.tablesAdded, 0);
    // Refusals come in seating order. Rows naming a seat, even one that is no number, are handled
    // before rows naming none, so Feud, refused for his pair with Held, comes last.
    const QList<NotSeated> expected = {
        {"Ben", "Rose", "1", SeatRefusal::seatTaken, {}},
        {"Cat", "Rose", "2", SeatRefusal::seatTaken, {}},
        {"Dan", "Rose", "9", SeatRefusal::noSuchSeat, {}},
        {"Nora", "Rose", "3", SeatRefusal::notComing, {}},
        {"Gus", "Rose", "x", SeatRefusal::noSuchSeat, {}},
        {"Feud", "Rose", "", SeatRefusal::keptApart, "Held"},
    };
    EXPECT_EQ(r.notSeated, expected);

    const auto places2 = placesOf(e);
    EXPECT_EQ(places2["Ann"], (Place{"Rose", 1}));
    EXPECT_EQ(places2["Held"], (Place{"Rose", 2}));
    EXPECT_EQ(places2["Hal"], (Place{"Rose", 3}));
    for (const char* name : {"Ben", "Cat", "Dan", "Feud", "Nora", "Gus"})
        EXPECT_EQ(places2[name], (Place{"", std::nullopt})) << name;

    // One more guest finds the table full.
    r = import(e, {{"Ivy", at("Rose")}, {"Jo", at("Rose", "4")}, {"Kim", at("Rose")}});
    EXPECT_EQ(r.seated, 1);
    EXPECT_EQ(r.notSeated, (QList<NotSeated>{{"Ivy", "Rose", "", SeatRefusal::tableFull, {}},
                                             {"Kim", "Rose", "", SeatRefusal::tableFull, {}}}));
    EXPECT_EQ(placesOf(e)["Jo"], (Place{"Rose", 4}));
    EXPECT_EQ(free(e, e.tables[0]), 0);
}

// 42 guests without a seat plus one asking for seat 50 would need 50 seats, but the new table is
// cut to 40. Late names a seat, so he is handled first and refused because seat 50 does not exist.
// Guests 1 to 40 fill the table, and guests 41 and 42 find it full.
TEST(AddImportedGuests, ANewTableCannotHoldMoreThanForty)
{
    Event e;
    QList<Row> rows;
    for (int i = 1; i <= 42; ++i)
        rows.append({QStringLiteral("Guest %1").arg(i), at("Hall")});
    rows.append({"Late", at("Hall", "50")});
    const ImportedGuests r = import(e, rows);
    ASSERT_EQ(e.tables.size(), 1);
    EXPECT_EQ(e.tables[0].seats, 40);
    EXPECT_EQ(r.seated, 40);
    ASSERT_EQ(r.notSeated.size(), 3);
    EXPECT_EQ(r.notSeated[0], (NotSeated{"Late", "Hall", "50", SeatRefusal::noSuchSeat, {}}));
    EXPECT_EQ(r.notSeated[1].why, SeatRefusal::tableFull);
    EXPECT_EQ(r.notSeated[2].guest, u"Guest 42"_qs);
    EXPECT_EQ(free(e, e.tables[0]), 0);
}

TEST(AddImportedGuests, NoTableIsMadeForGuestsWhoAreNotComing)
{
    // A guest who is not coming is refused before any table is looked for, so the asked table is
    // never made.
    Event e;
    Guest g = guestNamed("Nora");
    g.rsvp = Reply::Kind::no;
    const ImportedGuests r = addImportedGuests(e, {g}, {at("Annex", "2")});
    EXPECT_TRUE(e.tables.isEmpty());
    EXPECT_EQ(r.tablesAdded, 0);
    EXPECT_EQ(r.notSeated, (QList<NotSeated>{{"Nora", "Annex", "2", SeatRefusal::notComing, {}}}));
}

TEST(AddImportedGuests, WithoutPlacesItAddsAsAddGuestsDoes)
{
    // With an empty place list the result must match addGuests exactly, in counts and in the
    // event, and nobody is seated.
    Event viaImport;
    viaImport.guests = {guestNamed("Ada")};
    Event viaAdd = viaImport;
    const QList<Guest> guests = {guestNamed("ada"), guestNamed("Bo"), guestNamed("Bo")};
    const ImportedGuests r = addImportedGuests(viaImport, guests, {});
    EXPECT_EQ(r.counts, addGuests(viaAdd, guests));
    EXPECT_EQ(viaImport, viaAdd);
    EXPECT_EQ(r.seated, 0);
    EXPECT_TRUE(r.notSeated.isEmpty());
}

} // namespace
} // namespace tovelin
