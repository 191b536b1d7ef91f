// A seating that comes back from a spreadsheet: the Table and Seat columns
// of an imported file, the message that says what became of them, and our
// own export of a seated event read back into an empty one.

#include "exchange/guest_csv_export.h"
#include "exchange/guest_csv_import.h"
#include "exchange/qt_printers.h"
#include "rules/seating.h"

#include <gtest/gtest.h>

#include <QHash>

#include <optional>

using namespace tovelin;
using namespace tovelin::GuestCSV;

namespace {

AskedPlace place(const QString& table, const QString& seatText, std::optional<qint64> seat)
{
    AskedPlace p;
    p.table = table;
    p.seatText = seatText;
    p.seat = seat;
    return p;
}

TEST(ColumnsPlace, ReadsTheTableAndTheSeatAsWritten)
{
    const Columns c = columns({"Name", "Table", "Seat"});
    struct Case
    {
        QStringList row;
        AskedPlace expected;
    };
    const Case cases[] = {
        {{"Ann", "Garden", "3"}, place("Garden", "3", 3)},
        {{"Ann", "Garden", "+03"}, place("Garden", "+03", 3)},
        {{"Ann", "Garden", ""}, place("Garden", "", std::nullopt)},
        {{"Ann", "Garden"}, place("Garden", "", std::nullopt)},
        // A seat that is no number is kept as written, for the message.
        {{"Ann", "Garden", "3b"}, place("Garden", "3b", std::nullopt)},
        {{"Ann", "Garden", "-2"}, place("Garden", "-2", -2)},
        // What the export writes for a guest without a table names none,
        // whatever seat number is still stored.
        {{"Ann", "Not seated", "4"}, AskedPlace{}},
        {{"Ann", "NOT COMING", "4"}, AskedPlace{}},
        {{"Ann", "", "4"}, AskedPlace{}},
        {{"Ann"}, AskedPlace{}},
    };
    for (const Case& k : cases)
        EXPECT_EQ(c.place(k.row), k.expected) << k.row.join(u'|').toStdString();

    // A file without a table column asks for no place.
    EXPECT_EQ(columns({"Name", "Seat"}).place({"Ann", "3"}), AskedPlace{});
    EXPECT_EQ(Columns::headerless().place({"Ann", "Garden", "3"}), AskedPlace{});
}

TEST(ParsePlaces, OnePlaceForEveryGuestWhenTheFileHasATableColumn)
{
    QList<AskedPlace> places;
    const auto guests = parse(u"Name;Seat;Table\n"
                              "Ann;2;Rose\n"
                              ";1;Rose\n" // no name: no guest, no place
                              "\n"
                              "Bob;;\n"
                              "Cid;1;'-Top-\n" // the export's guard comes off
                              "\"Dee; Jr.\";7;Lily\n"_qs,
                              100, &places);
    ASSERT_TRUE(guests);
    ASSERT_EQ(guests->size(), 4);
    EXPECT_EQ((*guests)[3].name, u"Dee; Jr."_qs);
    const QList<AskedPlace> expected = {place("Rose", "2", 2), AskedPlace{}, place("-Top-", "1", 1),
                                        place("Lily", "7", 7)};
    EXPECT_EQ(places, expected);
    // The guests themselves stay unseated: the rules seat them.
    for (const Guest& g : *guests)
        EXPECT_FALSE(g.tableID);

    // No table column, or no header at all: no places.
    places = {place("stale", "", std::nullopt)};
    ASSERT_TRUE(parse(u"Name,Seat\nAnn,3\n"_qs, 100, &places));
    EXPECT_TRUE(places.isEmpty());
    ASSERT_TRUE(parse(u"Ann,Rose,3\n"_qs, 100, &places));
    EXPECT_TRUE(places.isEmpty());
}

// ------------------------------------------------------------ the message

ImportedGuests imported(qint64 added, qint64 skipped, qint64 seated, qint64 tables,
                        QList<NotSeated> notSeated = {})
{
    ImportedGuests r;
    r.counts = {added, skipped};
    r.seated = seated;
    r.tablesAdded = tables;
    r.notSeated = std::move(notSeated);
    return r;
}

TEST(ImportMessageWithSeats, SaysWhatWasSeatedAndNamesWhoWasNot)
{
    const QList<NotSeated> refused = {
        {"Ben", "Rose", "1", SeatRefusal::seatTaken, {}},
        {"Dan, Jr.", "Rose", "9", SeatRefusal::noSuchSeat, {}},
        {"Ivy", "Lily", "", SeatRefusal::tableFull, {}},
        {"Feud", "Rose", "", SeatRefusal::keptApart, "Held"},
        {"Nora", "Rose", "3", SeatRefusal::notComing, {}},
    };
    struct Case
    {
        ImportedGuests in;
        qsizetype namesShown;
        QString expected;
    };
    const Case cases[] = {
        // Nothing asked of the tables: the plain message, unchanged.
        {imported(3, 1, 0, 0), -1, "Added 3 guests, skipped 1 already on the list."},
        {imported(0, 0, 0, 0), -1, "No names were found in that file."},
        {imported(1, 0, 1, 1), -1,
         "Added 1 guest. Seated 1 of them where the file says. Added 1 table the plan did "
         "not have."},
        {imported(12, 0, 7, 3, refused), -1,
         "Added 12 guests. Seated 7 of them where the file says. Added 3 tables the plan did "
         "not have. 5 left unseated: Ben (seat 1 at Rose is taken); Dan, Jr. (Rose has no seat "
         "9); Ivy (Lily is full); Feud (kept apart from Held at Rose); Nora (not coming)."},
        {imported(12, 0, 7, 0, refused), 2,
         "Added 12 guests. Seated 7 of them where the file says. 5 left unseated: Ben (seat 1 "
         "at Rose is taken); Dan, Jr. (Rose has no seat 9); and 3 more."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(importMessage(c.in, c.namesShown), c.expected);
}

// -------------------------------------------------------------- round trip

struct Seated
{
    QString table;
    std::optional<qint64> seat;
    bool coming = true;
    friend bool operator==(const Seated&, const Seated&) = default;
};

std::ostream& operator<<(std::ostream& os, const Seated& s)
{
    return os << '(' << s.table.toStdString() << ", "
              << (s.seat ? std::to_string(*s.seat) : std::string("none")) << ", "
              << (s.coming ? "coming" : "not coming") << ')';
}

QHash<QString, Seated> seatingOf(const Event& e)
{
    QHash<QString, Seated> out;
    for (const Guest& g : e.guests) {
        const auto t = table(e, g.tableID);
        out.insert(g.name,
                   {t ? t->name : QString(), t ? g.seat : std::nullopt, g.rsvp != Reply::Kind::no});
    }
    return out;
}

TEST(SeatingRoundTrip, OurExportOfASeatedEventComesBackSeatedTheSameWay)
{
    Event source;
    const auto addTableNamed = [&](const QString& name, qint64 seats) {
        addTable(source, seats);
        source.tables.last().name = name;
        return source.tables.last().id;
    };
    // Names the export must quote or guard, and a table larger than a new
    // one would be, with its last seat taken.
    const QUuid rose = addTableNamed("Rose, East", 10);
    const QUuid top = addTableNamed("-Top- \"A\"", 8);
    const QUuid lily = addTableNamed("Lily", 12);
    int n = 0;
    const auto addGuest = [&](const QUuid* at, std::optional<qint64> seat) {
        Guest g;
        g.name = QStringLiteral("Guest %1").arg(++n);
        if (at) {
            g.tableID = *at;
            g.seat = seat;
        }
        source.guests.append(g);
        return source.guests.size() - 1;
    };
    for (qint64 s : {10, 1, 4, 2, 9})
        addGuest(&rose, s);
    for (qint64 s : {8, 3})
        addGuest(&top, s);
    addGuest(&lily, 5);
    addGuest(nullptr, std::nullopt);
    // Seated but not coming: the export writes "Not coming", so the guest
    // comes back unseated, still not coming.
    source.guests[addGuest(&lily, 1)].rsvp = Reply::Kind::no;
    // At a table that was removed: "Not seated", with a stale seat number.
    const qsizetype stale = addGuest(nullptr, std::nullopt);
    source.guests[stale].tableID = QUuid::createUuid();
    source.guests[stale].seat = 6;

    const auto text = decode(exportText(source).toUtf8());
    ASSERT_TRUE(text);
    QList<AskedPlace> places;
    const auto guests = parse(*text, 1000, &places);
    ASSERT_TRUE(guests);
    Event target;
    const ImportedGuests r = addImportedGuests(target, *guests, places);

    EXPECT_EQ(r.counts.added, source.guests.size());
    EXPECT_EQ(r.seated, 8);
    EXPECT_EQ(r.tablesAdded, 3);
    EXPECT_TRUE(r.notSeated.isEmpty());

    QHash<QString, Seated> expected = seatingOf(source);
    expected[QStringLiteral("Guest %1").arg(n - 1)] = {QString(), std::nullopt, false};
    expected[QStringLiteral("Guest %1").arg(n)] = {QString(), std::nullopt, true};
    EXPECT_EQ(seatingOf(target), expected);
    // The seating and the guests come back; a new table is at least as
    // large as the seats the file uses.
    QHash<QString, qint64> seats;
    for (const SeatTable& t : target.tables)
        seats.insert(t.name, t.seats);
    EXPECT_EQ(seats, (QHash<QString, qint64>{{"Rose, East", 10}, {"-Top- \"A\"", 8}, {"Lily", 8}}));
    EXPECT_EQ(exportText(target), exportText(source)
                                      .replace(u"Not coming,1,"_qs, u"Not coming,,"_qs)
                                      .replace(u"Not seated,6,"_qs, u"Not seated,,"_qs));
}

} // namespace
