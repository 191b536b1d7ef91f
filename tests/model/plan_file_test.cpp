/*
 * Tests for PlanFile's writer and reader, and for the record types they carry. Writer tests pin
 * the exact bytes: key order, escaping, id text and refusal of non-finite doubles. Round-trip
 * tests encode, decode and encode again, expecting equal records and identical bytes. Reader tests
 * cover defaults, null-as-missing, duplicate keys, clamping and whole-file rejection with a
 * located message. Id creation is counted through the shared idsMade() counter, which tests read
 * before and after a step, so their expected counts hold only if nothing else creates ids in
 * between.
 */
#include "model/plan_file.h"
#include "model/plan_testing.h"

#include <QSet>
#include <QUuid>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace tovelin;

namespace {

// Fixed ids written in lowercase. The writer prints ids in uppercase, as the expected bytes of the
// first writer test show, so comparisons go through QUuid rather than text.
const QUuid kEvent = QUuid::fromString(QStringLiteral("11111111-2222-4333-8444-555555555555"));
const QUuid kGuest = QUuid::fromString(QStringLiteral("aaaaaaaa-bbbb-4ccc-8ddd-eeeeeeeeeeee"));
const QUuid kTable = QUuid::fromString(QStringLiteral("01234567-89ab-4cde-8f01-23456789abcd"));
const QUuid kItem = QUuid::fromString(QStringLiteral("fedcba98-7654-4321-8fed-cba987654321"));

// Builds one event with every field set and several hard cases. The name carries quotes, a slash,
// a backslash, control characters and a non-BMP emoji, and the note carries CRLF. It also holds
// extreme doubles, a second default guest and table, and a pair naming one guest twice. The
// round-trip and equality tests use it as their base.
Event sampleEvent()
{
    Event e;
    e.id = kEvent;
    e.name = QStringLiteral("Anna & Jo / \"Summer\" \\ dinner\n\t\x01 Zoë 😀");
    Guest g;
    g.id = kGuest;
    g.name = QStringLiteral("Ana María");
    g.group = QStringLiteral("Smith");
    g.meal = QStringLiteral("Fish");
    g.note = QStringLiteral("line one\r\nline two");
    g.tableID = kTable;
    g.seat = 3;
    g.locked = true;
    g.rsvp = Reply::Kind::yes;
    g.side = QStringLiteral("Bride");
    g.child = true;
    g.dietary = QStringLiteral("nuts");
    g.contact = QStringLiteral("ana@example.org");
    g.arrived = true;
    // A default guest next to a filled one puts fresh ids and default fields into the same list,
    // with more than one element.
    e.guests = {g, Guest{}};
    SeatTable t;
    t.id = kTable;
    t.name = QStringLiteral("Top table");
    t.seats = 12;
    t.round = false;
    t.x = 0.1;
    // A tiny negative value whose shortest text needs an exponent.
    t.y = -1234.5e-7;
    t.reserved = true;
    t.shape = QStringLiteral("oval");
    e.tables = {t, SeatTable{}};
    // A pair naming the same guest on both sides must still be written and read back unchanged.
    e.apart = {Apart{kGuest, kGuest}};
    e.together = {Apart{}};
    VenueItem item;
    item.id = kItem;
    item.kind = QStringLiteral("dance");
    item.label = QStringLiteral("Dance floor");
    // 1e300 and the smallest denormal 5e-324 test both ends of double formatting. w 33.3 and h 800
    // lie inside the reader's [30, 800] clamp, with h on its upper edge, so they survive the read
    // unchanged.
    item.x = 1e300;
    item.y = 5e-324;
    item.w = 33.3;
    item.h = 800;
    e.items = {item};
    // 750000000.25: the fractional part must survive the round trip.
    e.date = 7.5e8 + 0.25;
    e.venue = QStringLiteral("Old Mill");
    return e;
}

// A failed decode is recorded as a non-fatal failure showing the input and the decoder's error. An
// empty list is returned so the caller's size assertion stops the test.
QList<Event> decodeOk(const QByteArray& json)
{
    const auto d = PlanFile::decode(json);
    EXPECT_TRUE(d.ok()) << json.constData() << " -> " << d.error.toStdString();
    return d.ok() ? *d.events : QList<Event>{};
}

} // namespace

// Pins the whole output. Keys come in a fixed order, '/' is escaped as "\/", ids are uppercase and
// 130 has no ".0". Absent optionals (tableID, seat, reserved, shape, date) are left out entirely,
// while fields with plain defaults such as 8 seats and round true are still written.
TEST(PlanFileWriter, WritesCompactJsonInFixedKeyOrder)
{
    Event e;
    e.id = kEvent;
    e.name = QStringLiteral("A/B");
    Guest g;
    g.id = kGuest;
    g.name = QStringLiteral("G");
    e.guests = {g};
    SeatTable t;
    t.id = kTable;
    t.name = QStringLiteral("T");
    t.x = 130;
    t.y = 2.5;
    e.tables = {t};
    const auto bytes = PlanFile::encode({e});
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->toStdString(),
              R"([{"id":"11111111-2222-4333-8444-555555555555","name":"A\/B","guests":[)"
              R"({"id":"AAAAAAAA-BBBB-4CCC-8DDD-EEEEEEEEEEEE","name":"G","group":"","meal":"",)"
              R"("note":"","locked":false,"rsvp":"","side":"","child":false,"dietary":"",)"
              R"("contact":"","arrived":false}],"tables":[{"id":"01234567-89AB-4CDE-8F01-)"
              R"(23456789ABCD","name":"T","seats":8,"round":true,"x":130,"y":2.5}],"apart":[],)"
              R"("together":[],"items":[],"venue":""}])");
}

TEST(PlanFileWriter, EscapesWhatJsonNeedsAndKeepsOtherTextAsUtf8)
{
    Event e;
    e.name = QStringLiteral("\"q\" \\ / \n\r\t\b\f \x01 é 😀");
    const auto bytes = PlanFile::encode({e});
    ASSERT_TRUE(bytes);
    EXPECT_NE(bytes->indexOf(R"("name":"\"q\" \\ \/ \n\r\t\b\f \u0001 é 😀")"), -1)
        << bytes->constData();
}

// Infinity, minus infinity and NaN make encode return an empty optional, whether they sit in the
// event's date or in a nested table's x. An empty list still encodes, to "[]".
TEST(PlanFileWriter, FailsOnlyOnNonFiniteDoubles)
{
    for (double bad :
         {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
          std::numeric_limits<double>::quiet_NaN()}) {
        Event e;
        e.date = bad;
        EXPECT_FALSE(PlanFile::encode({e})) << bad;
        Event f;
        SeatTable t;
        t.x = bad;
        f.tables = {t};
        EXPECT_FALSE(PlanFile::encode({f})) << bad;
    }
    EXPECT_TRUE(PlanFile::encode({}));
    EXPECT_EQ(*PlanFile::encode({}), QByteArray("[]"));
}

// Encode, decode, then encode again. Equal records show the reader loses nothing, and equal bytes
// show the writer's output depends only on the records.
TEST(PlanFileRoundTrip, ReadingWhatWasWrittenGivesTheSameRecordsAndBytes)
{
    const QList<Event> events{sampleEvent(), Event{}};
    const auto first = PlanFile::encode(events);
    ASSERT_TRUE(first);
    const auto read = decodeOk(*first);
    ASSERT_EQ(read.size(), 2);
    EXPECT_TRUE(sameEvents(read, events));
    const auto second = PlanFile::encode(read);
    ASSERT_TRUE(second);
    EXPECT_EQ(*first, *second);
}

// Each value is written alone as a date and must read back as the same double.
TEST(PlanFileRoundTrip, DoublesComeBackBitForBit)
{
    // Negative zero keeps its sign, so a file the writer wrote reads and
    // writes back to the same bytes.
    const double values[] = {-0.0,
                             0.1,
                             1.0 / 3.0,
                             -2.75,
                             1e-300,
                             123456789.123456789,
                             2.5e15,
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::denorm_min()};
    for (double v : values) {
        Event e;
        e.date = v;
        const auto read = decodeOk(*PlanFile::encode({e}));
        ASSERT_EQ(read.size(), 1);
        ASSERT_TRUE(read[0].date);
        // == cannot tell -0.0 from 0.0, so the sign bit is compared on its own.
        EXPECT_EQ(std::signbit(*read[0].date), std::signbit(v));
        EXPECT_EQ(*read[0].date, v);
    }
}

TEST(PlanFileRoundTrip, LoneSurrogatesSurviveAsEscapes)
{
    Event e;
    e.name = QString(QChar(0xD800)) + QStringLiteral("x") + QString(QChar(0xDC00));
    const auto bytes = PlanFile::encode({e});
    ASSERT_TRUE(bytes);
    const auto read = decodeOk(*bytes);
    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(read[0].name, e.name);
}

// The first event is empty and the second sets keys to null, and both must come out with the same
// defaults. Missing ids are drawn fresh, so the two guests get different ids and a pair's a
// differs from its b. Defaults: names "Event", "Guest" and "Table"; 8 round seats at (100, 100);
// items "item"/"Item" at (300, 300), sized 160 by 100.
TEST(PlanFileReader, MissingAndNullKeysTakeTheirDefaults)
{
    const auto events =
        decodeOk(R"([{}, {"name":null,"guests":[{},{"tableID":null,"seat":null,"child":null}],)"
                 R"("tables":[{}],"apart":[{}],"items":[{}],"date":null,"venue":null}])");
    ASSERT_EQ(events.size(), 2);
    const Event& bare = events[0];
    EXPECT_EQ(bare.name, QStringLiteral("Event"));
    EXPECT_FALSE(bare.id.isNull());
    EXPECT_TRUE(bare.guests.isEmpty() && bare.tables.isEmpty() && bare.items.isEmpty() &&
                bare.apart.isEmpty() && bare.together.isEmpty());
    EXPECT_FALSE(bare.date);
    EXPECT_TRUE(bare.venue.isEmpty());

    const Event& e = events[1];
    EXPECT_EQ(e.name, QStringLiteral("Event"));
    ASSERT_EQ(e.guests.size(), 2);
    for (const Guest& g : e.guests) {
        EXPECT_EQ(g.name, QStringLiteral("Guest"));
        EXPECT_FALSE(g.tableID);
        EXPECT_FALSE(g.seat);
        EXPECT_FALSE(g.locked || g.child || g.arrived);
        EXPECT_TRUE(g.group.isEmpty() && g.rsvp == Reply::Kind::none && g.contact.isEmpty());
    }
    EXPECT_NE(e.guests[0].id, e.guests[1].id);
    ASSERT_EQ(e.tables.size(), 1);
    EXPECT_EQ(e.tables[0].name, QStringLiteral("Table"));
    EXPECT_EQ(e.tables[0].seats, 8);
    EXPECT_TRUE(e.tables[0].round);
    EXPECT_EQ(e.tables[0].x, 100);
    EXPECT_EQ(e.tables[0].y, 100);
    EXPECT_FALSE(e.tables[0].reserved);
    EXPECT_FALSE(e.tables[0].shape);
    ASSERT_EQ(e.apart.size(), 1);
    EXPECT_NE(e.apart[0].a, e.apart[0].b);
    ASSERT_EQ(e.items.size(), 1);
    EXPECT_EQ(e.items[0].kind, QStringLiteral("item"));
    EXPECT_EQ(e.items[0].label, QStringLiteral("Item"));
    EXPECT_EQ(e.items[0].x, 300);
    EXPECT_EQ(e.items[0].y, 300);
    EXPECT_EQ(e.items[0].w, 160);
    EXPECT_EQ(e.items[0].h, 100);
}

// Whitespace, an escaped slash, keys out of order and an unknown key holding nested values are all
// accepted. A UTF-8 byte-order mark before the array is skipped.
TEST(PlanFileReader, AcceptsAnyKeyOrderWhitespaceSlashesAndUnknownKeys)
{
    const auto events =
        decodeOk("[ {\n \"venue\" : \"a/b\\/c\", \"extra\": {\"x\": [1,2]},\n"
                 " \"id\": \"11111111-2222-4333-8444-555555555555\", \"name\": \"N\" } ]");
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].id, kEvent);
    EXPECT_EQ(events[0].venue, QStringLiteral("a/b/c"));
    EXPECT_TRUE(decodeOk("[]").isEmpty());
    EXPECT_TRUE(decodeOk("\xEF\xBB\xBF [ ]").isEmpty()); // byte-order mark
}

TEST(PlanFileReader, EscapesAndSurrogatesReadAsTheirCodeUnitsAndWriteBackStably)
{
    const struct
    {
        QByteArray json;
        QString text;
    } cases[] = {
        {R"(\ud83d\ude00)", QStringLiteral("\U0001F600")},
        {"\xF0\x9F\x98\x80", QStringLiteral("\U0001F600")},
        {R"(\ud83d)", QString(QChar(0xD83D))},
        {R"(\ude00\ud83d)", QString(QChar(0xDE00)) + QChar(0xD83D)},
        {R"(\ud83dx)", QString(QChar(0xD83D)) + QLatin1Char('x')},
        {R"(\u0000)", QString(QChar(0))},
        {QByteArray("a\0b", 3), QStringLiteral("a") + QChar(0) + QStringLiteral("b")},
        {R"(\u00e9\u00C9\/\"\\)", QStringLiteral("\u00E9\u00C9/\"\\")},
    };
    for (const auto& c : cases) {
        // Each case is placed as the event name of a one-event file.
        const auto read = decodeOk("[{\"name\":\"" + c.json + "\"}]");
        ASSERT_EQ(read.size(), 1);
        EXPECT_EQ(read[0].name, c.text) << c.json.toStdString();
        const auto first = PlanFile::encode(read);
        ASSERT_TRUE(first);
        const auto again = decodeOk(*first);
        ASSERT_EQ(again.size(), 1);
        EXPECT_EQ(again[0].name, c.text) << first->toStdString();
        // Both sides are optionals, so a failed second encode also fails the comparison.
        EXPECT_EQ(PlanFile::encode(again), first);
    }
}

namespace {

// Each document wraps one record; %1 is replaced by that record's keys.
struct RecordPlace
{
    // Label printed with a failing key.
    const char* record;
    // For "pair", %1 appears twice, so the keys go into both an apart pair and a together pair.
    const char* document;
    // Every key the reader knows for this record type.
    QStringList keys;
};

// One entry per record type, each placed at its own nesting depth inside an event.
const RecordPlace kRecordPlaces[] = {
    {"event",
     "[{%1}]",
     {"id", "name", "guests", "tables", "apart", "together", "items", "date", "venue"}},
    {"guest",
     R"([{"guests":[{%1}]}])",
     {"id", "name", "group", "meal", "note", "tableID", "seat", "locked", "rsvp", "side", "child",
      "dietary", "contact", "arrived"}},
    {"table",
     R"([{"tables":[{%1}]}])",
     {"id", "name", "seats", "round", "x", "y", "reserved", "shape"}},
    {"pair", R"([{"apart":[{%1}],"together":[{%1}]}])", {"a", "b"}},
    {"item", R"([{"items":[{%1}]}])", {"id", "kind", "label", "x", "y", "w", "h"}},
};

} // namespace

// For each record type, the record is read with no keys and then with each single key set to null.
// Both reads must give the same events apart from their own ids. Those ids are blanked because
// missing ids are drawn fresh on every read.
TEST(PlanFileReader, EveryNullKeyReadsLikeAMissingOne)
{
    for (const RecordPlace& place : kRecordPlaces) {
        // An empty argument replaces every %1, giving the bare record.
        const auto bare = decodeOk(QString::fromLatin1(place.document).arg(QString()).toUtf8());
        for (const QString& key : place.keys) {
            const QByteArray json = QString::fromLatin1(place.document)
                                        .arg(QStringLiteral("\"%1\":null").arg(key))
                                        .toUtf8();
            const auto read = decodeOk(json);
            EXPECT_TRUE(
                sameEvents(plan_testing::withoutOwnIds(read), plan_testing::withoutOwnIds(bare)))
                << place.record << " " << key.toStdString();
        }
    }
}

// The same key is written twice, first with kEvent's text and then with null. If the later value
// counts, kEvent must not show up anywhere and no nil id may appear, since the null should lead to
// a fresh id.
TEST(PlanFileReader, ALaterNullIdGivesAFreshIdAsAMissingKeyWould)
{
    // With duplicate keys the later one counts; a null there is a missing id.
    const QString id = QStringLiteral("\"11111111-2222-4333-8444-555555555555\"");
    for (const RecordPlace& place : kRecordPlaces) {
        for (const QString& key : place.keys) {
            // Only keys holding a record's own id, or a pair member, take part.
            if (key != QLatin1String("id") && key != QLatin1String("a") &&
                key != QLatin1String("b"))
                continue;
            const QByteArray json = QString::fromLatin1(place.document)
                                        .arg(QStringLiteral("\"%1\":%2,\"%1\":null").arg(key, id))
                                        .toUtf8();
            const auto read = decodeOk(json);
            ASSERT_EQ(read.size(), 1);
            const Event& e = read[0];
            QList<QUuid> ids{e.id};
            for (const Guest& g : e.guests)
                ids << g.id;
            for (const SeatTable& t : e.tables)
                ids << t.id;
            for (const VenueItem& i : e.items)
                ids << i.id;
            // Members of both pair lists are collected.
            for (const Apart& p : e.apart + e.together)
                ids << p.a << p.b;
            EXPECT_FALSE(ids.contains(kEvent)) << place.record << " " << key.toStdString();
            EXPECT_FALSE(ids.contains(QUuid())) << place.record << " " << key.toStdString();
        }
    }
}

// Uses the global id counter. The first part reads a written plan holding an empty event and 50
// extra default guests, and the count must not move. The second part reads a file where some
// records lack ids and counts exactly the ids drawn.
TEST(PlanFileReader, MakesNewIdsOnlyForRecordsWithoutOne)
{
    // Every record of a written plan carries its id: reading it draws none.
    Event e = sampleEvent();
    for (int i = 0; i < 50; ++i)
        e.guests.append(Guest{});
    const QByteArray written = *PlanFile::encode({e, Event{}});
    const quint64 before = idsMade();
    const auto read = decodeOk(written);
    EXPECT_EQ(idsMade(), before);
    ASSERT_EQ(read.size(), 2);
    EXPECT_EQ(read[0].guests.size(), e.guests.size());
    EXPECT_EQ(read[0].guests.last().id, e.guests.last().id);

    // One id each for the event, the guest, the table, the item and the two
    // members of the pair that lack one, and no more.
    const quint64 start = idsMade();
    const auto bare = decodeOk(R"([{"guests":[{},{"id":"aaaaaaaa-bbbb-4ccc-8ddd-eeeeeeeeeeee"}],)"
                               R"("tables":[{}],"items":[{}],"apart":[{}]}])");
    // 6 = 1 for the event, 1 for the guest without an id, 1 for the table, 1 for the item and 2
    // for the pair. The guest that carries kGuest draws none.
    EXPECT_EQ(idsMade() - start, 6U);
    ASSERT_EQ(bare.size(), 1);
    const QSet<QUuid> ids{bare[0].id,          bare[0].guests[0].id, bare[0].tables[0].id,
                          bare[0].items[0].id, bare[0].apart[0].a,   bare[0].apart[0].b};
    EXPECT_EQ(ids.size(), 6);
    EXPECT_FALSE(ids.contains(QUuid()));
    EXPECT_EQ(bare[0].guests[1].id, kGuest);
}

// Input, plus the seats, w and h the reader should produce from it.
struct ClampCase
{
    const char* json;
    qint64 seats;
    double w;
    double h;
};

class PlanFileClamps : public ::testing::TestWithParam<ClampCase>
{
};

// Seats are limited to [1, 40] with a default of 8. Item w and h are limited to [30, 800] with
// defaults of 160 and 100.
TEST_P(PlanFileClamps, SeatsAndItemSizesAreLimited)
{
    const auto& c = GetParam();
    const auto events = decodeOk(c.json);
    ASSERT_EQ(events.size(), 1);
    ASSERT_EQ(events[0].tables.size(), 1);
    ASSERT_EQ(events[0].items.size(), 1);
    EXPECT_EQ(events[0].tables[0].seats, c.seats);
    EXPECT_EQ(events[0].items[0].w, c.w);
    EXPECT_EQ(events[0].items[0].h, c.h);
}

// Out-of-range values clamp rather than fail. Seats 0 and -3 give 1; seats 75 and 1e30 give 40. w
// 5, -1e300 and 29.99 give 30; h 2000 and 1e300 give 800. 12.0 counts as the whole number 12, and
// 799.5 is inside the range so it stays.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlanFileClamps,
    ::testing::Values(
        ClampCase{R"([{"tables":[{"seats":0}],"items":[{"w":5,"h":2000}]}])", 1, 30, 800},
        ClampCase{R"([{"tables":[{"seats":75}],"items":[{"w":30,"h":800}]}])", 40, 30, 800},
        ClampCase{R"([{"tables":[{"seats":-3}],"items":[{"w":-1e300,"h":1e300}]}])", 1, 30, 800},
        ClampCase{R"([{"tables":[{"seats":1e30}],"items":[{}]}])", 40, 160, 100},
        ClampCase{R"([{"tables":[{"seats":12.0}],"items":[{"w":799.5}]}])", 12, 799.5, 100},
        ClampCase{R"([{"tables":[{}],"items":[{"w":29.99}]}])", 8, 30, 100}));

// The event id is all lowercase and the tableID mixes cases; both must parse to the same QUuid
// values.
TEST(PlanFileReader, IdsInEitherCaseAreAccepted)
{
    const auto events =
        decodeOk(R"([{"id":"aaaaaaaa-bbbb-4ccc-8ddd-eeeeeeeeeeee","guests":[{"tableID":)"
                 R"("01234567-89AB-4cde-8F01-23456789abcd","seat":4}]}])");
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].id, kGuest);
    ASSERT_EQ(events[0].guests.size(), 1);
    EXPECT_EQ(events[0].guests[0].tableID, kTable);
    EXPECT_EQ(events[0].guests[0].seat, 4);
}

struct BadFile
{
    // Used as the test-name suffix.
    const char* name;
    QByteArray bytes;
    // An empty string matches any message, for cases where only the failure matters.
    const char* mentions; // part of the diagnostic
};

class PlanFileFailures : public ::testing::TestWithParam<BadFile>
{
};

// Any problem rejects the whole file: the decoded events are absent and the error text is not
// empty.
TEST_P(PlanFileFailures, TheWholeFileIsRejectedWithAReason)
{
    const auto& c = GetParam();
    const auto d = PlanFile::decode(c.bytes);
    EXPECT_FALSE(d.ok());
    EXPECT_FALSE(d.error.isEmpty());
    EXPECT_TRUE(d.error.contains(QString::fromUtf8(c.mentions))) << d.error.toStdString();
}

// 100000 nested brackets inside an unknown key. The expected outcome is a "not JSON" error.
static QByteArray deepNesting()
{
    // Unknown keys may hold anything; a value nested this deep must fail
    // cleanly rather than run out of stack.
    return "[{\"extra\":" + QByteArray(100000, '[') + QByteArray(100000, ']') + "}]";
}

// Messages locate the problem with 1-based positions, such as "event 1, guest 2: key \"child\"".
// seats 7.5 fails because it is not whole, while guest seat 1e30 fails because it is outside the
// 64-bit range (table seats would clamp instead). Braced ids and ids without hyphens are refused.
// Top-level nested arrays parse as JSON but fail as "event 1", since that element is not an
// object.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlanFileFailures,
    ::testing::Values(
        BadFile{"empty", "", "not JSON"}, BadFile{"text", "hello", "not JSON"},
        BadFile{"truncated", R"([{"name":"A")", "not JSON"},
        BadFile{"object", R"({"name":"A"})", "not an array"}, BadFile{"number", "42", ""},
        BadFile{"elementNotObject", R"([{}, 3])", "event 2"},
        BadFile{"nameNumber", R"([{"name":5}])", "\"name\""},
        BadFile{"seatsString", R"([{"tables":[{"seats":"8"}]}])", "table 1"},
        BadFile{"seatsFraction", R"([{"tables":[{"seats":7.5}]}])", "\"seats\""},
        BadFile{"guestsObject", R"([{"guests":{}}])", "\"guests\""},
        BadFile{"childString", R"([{"guests":[{},{"child":"yes"}]}])",
                "event 1, guest 2: key \"child\""},
        BadFile{"guestNotObject", R"([{"guests":["Ann"]}])", "guest 1"},
        BadFile{"badUuid", R"([{"id":"1234"}])", "\"id\""},
        BadFile{"bracedUuid", R"([{"id":"{11111111-2222-4333-8444-555555555555}"}])", "\"id\""},
        BadFile{"uuidNoHyphens", R"([{"guests":[{"tableID":"11111111222243338444555555555555"}]}])",
                "\"tableID\""},
        BadFile{"pairMember", R"([{"apart":[{"a":"x","b":null}]}])", "\"a\""},
        BadFile{"dateString", R"([{"date":"2024-06-01"}])", "\"date\""},
        BadFile{"seatHuge", R"([{"guests":[{"seat":1e30}]}])", "\"seat\""},
        BadFile{"boolAsNumber", R"([{"tables":[{"round":1}]}])", "\"round\""},
        BadFile{"xOverflow", R"([{"tables":[{"x":1e400}]}])", ""},
        // Too small to be told from zero: Qt's reader refuses it too.
        BadFile{"dateUnderflow", R"([{"date":1e-400}])", "not JSON"},
        BadFile{"invalidUtf8", QByteArray("[{\"name\":\"\xff\xfe\"}]"), "not JSON"},
        BadFile{"deepNesting", deepNesting(), "not JSON"},
        BadFile{"nestedArrays", QByteArray(100000, '[') + QByteArray(100000, ']'), "event 1"},
        BadFile{"overlongUtf8", QByteArray("[{\"name\":\"\xc0\xaf\"}]"), "not JSON"},
        BadFile{"utf8Surrogate", QByteArray("[{\"name\":\"\xed\xa0\x80\"}]"), "not JSON"},
        BadFile{"leadingZero", R"([{"tables":[{"seats":08}]}])", "not JSON"},
        BadFile{"trailingComma", R"([{"name":"A"},])", "not JSON"},
        BadFile{"trailingText", R"([] x)", "not JSON"},
        BadFile{"badUnicodeEscape", R"([{"name":"\u12G4"}])", "not JSON"},
        BadFile{"singleQuotes", R"([{'name':'A'}])", "not JSON"},
        BadFile{"nul", QByteArray("[\0]", 3), "not JSON"}),
    [](const auto& info) { return std::string(info.param.name); });

// A precomposed ë and e followed by a combining diaeresis compare equal. A change of letter case
// does not. An unset date differs from a date of 0.0.
TEST(Records, EqualityUsesCanonicalEquivalenceAndEveryField)
{
    Guest a;
    a.name = QStringLiteral("Zo\u00EB"); // precomposed
    Guest b = a;
    b.name = QStringLiteral("Zoe\u0308"); // combining diaeresis
    EXPECT_TRUE(a == b);
    b.name = QStringLiteral("zo\u00EB");
    EXPECT_FALSE(a == b);

    Event e1;
    Event e2 = e1;
    EXPECT_TRUE(e1 == e2);
    e2.venue = QStringLiteral("Hall");
    EXPECT_FALSE(e1 == e2);
    e2 = e1;
    e2.date = 0.0;
    EXPECT_FALSE(e1 == e2);
}

// Each text field is checked for canonical comparison. Then each single change to any field must
// make both == and sameEvents report a difference.
TEST(Records, EveryFieldTakesPartInEqualityAndEveryTextIsComparedCanonically)
{
    // Equality decides whether an edit changed anything: a field left out
    // of it would make edits of that field vanish.
    struct TextField
    {
        const char* name;
        // The accessor returns a reference, so one loop can write any field.
        QString& (*text)(Event&);
    };
    // The shape accessor dereferences the optional; sampleEvent sets shape, so it holds a value.
    const TextField texts[] = {
        {"event name", [](Event& e) -> QString& { return e.name; }},
        {"venue", [](Event& e) -> QString& { return e.venue; }},
        {"guest name", [](Event& e) -> QString& { return e.guests[0].name; }},
        {"group", [](Event& e) -> QString& { return e.guests[0].group; }},
        {"meal", [](Event& e) -> QString& { return e.guests[0].meal; }},
        {"note", [](Event& e) -> QString& { return e.guests[0].note; }},
        {"side", [](Event& e) -> QString& { return e.guests[0].side; }},
        {"dietary", [](Event& e) -> QString& { return e.guests[0].dietary; }},
        {"contact", [](Event& e) -> QString& { return e.guests[0].contact; }},
        {"table name", [](Event& e) -> QString& { return e.tables[0].name; }},
        {"shape", [](Event& e) -> QString& { return *e.tables[0].shape; }},
        {"kind", [](Event& e) -> QString& { return e.items[0].kind; }},
        {"label", [](Event& e) -> QString& { return e.items[0].label; }},
    };
    Event base = sampleEvent();
    // Two different ids, so that swapping a and b in the "apart order" change actually alters the
    // pair. sampleEvent's pair holds kGuest twice, so swapping it would change nothing.
    base.apart = {Apart{kGuest, kItem}};
    for (const TextField& f : texts) {
        Event a = base;
        f.text(a) = QStringLiteral("Zo\u00EB");
        Event b = a;
        f.text(b) = QStringLiteral("Zoe\u0308");
        EXPECT_TRUE(a == b) << f.name;
        f.text(b) = QStringLiteral("zo\u00EB");
        EXPECT_FALSE(a == b) << f.name;
    }

    struct Change
    {
        const char* name;
        void (*apply)(Event&);
    };
    // "reserved false" acts on the second table, whose reserved is unset, so unset and false must
    // differ. "together member" replaces a default pair's fresh id. "pair list" swaps the two
    // lists to show they are not interchangeable.
    const Change changes[] = {
        {"event id", [](Event& e) { e.id = QUuid::createUuid(); }},
        {"guest id", [](Event& e) { e.guests[0].id = QUuid::createUuid(); }},
        {"tableID absent", [](Event& e) { e.guests[0].tableID.reset(); }},
        {"tableID other", [](Event& e) { e.guests[0].tableID = kItem; }},
        {"seat absent", [](Event& e) { e.guests[0].seat.reset(); }},
        {"seat other", [](Event& e) { e.guests[0].seat = 4; }},
        {"locked", [](Event& e) { e.guests[0].locked = false; }},
        {"rsvp", [](Event& e) { e.guests[0].rsvp = Reply::Kind::no; }},
        {"child", [](Event& e) { e.guests[0].child = false; }},
        {"arrived", [](Event& e) { e.guests[0].arrived = false; }},
        {"guest order", [](Event& e) { e.guests.swapItemsAt(0, 1); }},
        {"guest removed", [](Event& e) { e.guests.removeLast(); }},
        {"table id", [](Event& e) { e.tables[0].id = QUuid::createUuid(); }},
        {"seats", [](Event& e) { e.tables[0].seats = 13; }},
        {"round", [](Event& e) { e.tables[0].round = true; }},
        {"table x", [](Event& e) { e.tables[0].x += 1; }},
        {"table y", [](Event& e) { e.tables[0].y += 1; }},
        {"reserved absent", [](Event& e) { e.tables[0].reserved.reset(); }},
        {"reserved false", [](Event& e) { e.tables[1].reserved = false; }},
        {"shape absent", [](Event& e) { e.tables[0].shape.reset(); }},
        {"table order", [](Event& e) { e.tables.swapItemsAt(0, 1); }},
        {"apart order", [](Event& e) { std::swap(e.apart[0].a, e.apart[0].b); }},
        {"apart removed", [](Event& e) { e.apart.clear(); }},
        {"together member", [](Event& e) { e.together[0].b = kGuest; }},
        {"pair list", [](Event& e) { std::swap(e.apart, e.together); }},
        {"item id", [](Event& e) { e.items[0].id = QUuid::createUuid(); }},
        {"item x", [](Event& e) { e.items[0].x = 0; }},
        {"item y", [](Event& e) { e.items[0].y = 0; }},
        {"item w", [](Event& e) { e.items[0].w = 40; }},
        {"item h", [](Event& e) { e.items[0].h = 40; }},
        {"item removed", [](Event& e) { e.items.clear(); }},
        {"date absent", [](Event& e) { e.date.reset(); }},
        {"date other", [](Event& e) { *e.date += 1; }},
    };
    for (const Change& c : changes) {
        Event changed = base;
        c.apply(changed);
        EXPECT_FALSE(base == changed) << c.name;
        EXPECT_FALSE(sameEvents({base}, {changed})) << c.name;
    }
    // A copy must still compare equal under sameEvents.
    EXPECT_TRUE(sameEvents({base}, {Event(base)}));
}

// (x, y) and (y, x) are different pairs for both == and hashing. A second (x, y) collapses into
// the first, so the set holds 2.
TEST(Records, ApartIsOrderedForEqualityAndHashing)
{
    const QUuid x = QUuid::createUuid();
    const QUuid y = QUuid::createUuid();
    const Apart xy{x, y};
    const Apart yx{y, x};
    EXPECT_FALSE(xy == yx);
    QSet<Apart> set{xy, yx, Apart{x, y}};
    EXPECT_EQ(set.size(), 2);
}

// effectiveShape returns shape when it is set, and otherwise "round" or "long" according to the
// round flag. isReserved is false both when reserved is unset and when it is false.
TEST(Records, EffectiveShape)
{
    SeatTable t;
    t.round = true;
    t.shape = QStringLiteral("oval");
    EXPECT_EQ(t.effectiveShape(), QStringLiteral("oval"));
    t.shape.reset();
    t.round = false;
    EXPECT_EQ(t.effectiveShape(), QStringLiteral("long"));
    t.round = true;
    EXPECT_EQ(t.effectiveShape(), QStringLiteral("round"));
    EXPECT_FALSE(t.isReserved());
    t.reserved = false;
    EXPECT_FALSE(t.isReserved());
}

// Default constructors draw ids: two guests move the counter by 2 and get random-version ids. A
// pair draws one id for each member. The six ids across guests, pair, item and event are all
// distinct.
TEST(Records, FreshRecordsGetNewIdsAndDefaults)
{
    const quint64 before = idsMade();
    Guest g1, g2;
    EXPECT_EQ(idsMade() - before, 2U);
    EXPECT_NE(g1.id, g2.id);
    EXPECT_FALSE(g1.id.isNull());
    EXPECT_EQ(g1.id.version(), QUuid::Random);
    const Apart pair;
    const VenueItem item;
    const Event event;
    const QSet<QUuid> ids{g1.id, g2.id, pair.a, pair.b, item.id, event.id};
    EXPECT_EQ(ids.size(), 6);
    SeatTable t;
    EXPECT_EQ(t.x, 100);
    EXPECT_EQ(t.y, 100);
    EXPECT_TRUE(t.round);
}

TEST(PlanFileWriter, WritesEveryIdInItsCanonicalText)
{
    // Ids whose bytes run through every hex digit, and the nil id.
    QList<QUuid> ids{QUuid(),
                     QUuid::fromString(QStringLiteral("fedcba98-7654-3210-0f1e-2d3c4b5a6978"))};
    for (int i = 0; i < 20; ++i)
        ids.append(QUuid::createUuid());
    for (const QUuid& id : ids) {
        Event e;
        e.id = id;
        e.name.clear();
        const QByteArray bytes = *PlanFile::encode({e});
        // The id is the first key, so the output must start with its idText form.
        EXPECT_TRUE(bytes.startsWith("[{\"id\":\"" + idText(id).toLatin1() + "\",\"name\""))
            << bytes.constData();
    }
}

// idText gives 36 uppercase characters that parseId reads back, and parseId also accepts
// lowercase. Braces, a non-hex character and a misplaced hyphen are refused. Both the QString and
// the byte-view overloads are checked.
TEST(Records, IdTextIsCanonicalAndParsesBack)
{
    const QUuid id = QUuid::createUuid();
    const QString text = idText(id);
    EXPECT_EQ(text.size(), 36);
    EXPECT_EQ(text, text.toUpper());
    EXPECT_EQ(parseId(text), id);
    EXPECT_EQ(parseId(text.toLower()), id);
    EXPECT_FALSE(parseId(QStringLiteral("{") + text + QStringLiteral("}")));
    EXPECT_FALSE(parseId(text.left(35) + QStringLiteral("g")));
    // Each neighbour of the digit ranges, and a character whose low byte is
    // a digit, refused in every place of the text.
    for (const char16_t bad : {u'/', u':', u'@', u'G', u'`', u'g', u'\u0141', u'\uFF21'}) {
        // Positions 0 and 35 are the ends, 7 is the last digit before the first hyphen, and 9, 14,
        // 19 and 24 are the first digits after each hyphen.
        for (int at : {0, 7, 9, 14, 19, 24, 35}) {
            QString t = text;
            t[at] = QChar(bad);
            EXPECT_FALSE(parseId(t)) << at;
            EXPECT_FALSE(parseId(QByteArrayView(t.toUtf8()))) << at;
        }
    }
    QString moved = text;
    // Moves the first hyphen one place right, so the group lengths no longer match 8-4-4-4-12.
    std::swap(moved[8], moved[9]);
    EXPECT_FALSE(parseId(moved));
    // The byte-view overload accepts mixed case in one string.
    EXPECT_EQ(parseId(QByteArrayView("0123ABCD-EF01-4567-89AB-CDEFabcdef01")),
              QUuid::fromString(QStringLiteral("0123abcd-ef01-4567-89ab-cdefabcdef01")));
}
