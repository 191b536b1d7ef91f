// One event through a .tovelin file into other plans, and the files that
// give nothing to import.

#include "store/event_file.h"
#include "store/store_fixture.h"

#include "rules/import_event.h"
#include "store/demo.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace tovelin {
namespace {

using testing::StoreTest;

// Gives each test a .tovelin path in the fixture's folder, beside the plans file.
class EventFileTest : public StoreTest
{
protected:
    QString eventFile = dir.filePath(QStringLiteral("Sample.tovelin"));
};

// The first sample guest is copied into Home so that its id clashes on import. Its table, seat and
// lock are cleared because Home has no tables, so Home survives loading unchanged and can be
// compared with what is saved.
TEST_F(EventFileTest, AnEventTravelsIntoOtherPlansEqualApartFromTheIdsThatClashed)
{
    Event sample = Demo::event();
    sample.venue = QStringLiteral("Old Mill");
    // Ids the other plans happen to use too.
    Event home = testing::namedEvent(QStringLiteral("Home"));
    home.guests = {sample.guests.at(0)};
    home.guests[0].tableID.reset();
    home.guests[0].seat.reset();
    home.guests[0].locked = false;
    writeEvents({home});

    PlanFiles writer;
    ASSERT_TRUE(EventFile::write(eventFile, sample, writer).ok());
    // The saved format, so any plans reader takes it.
    const auto decoded = PlanFile::decode([&] {
        QFile f(eventFile);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }());
    ASSERT_TRUE(decoded.ok());
    ASSERT_EQ(decoded.events->size(), 1);

    const EventFile::Read read = EventFile::read(eventFile, *files);
    ASSERT_TRUE(read.ok());
    ASSERT_EQ(read.events.size(), 1);
    // Reading gives the event back exactly, ids included; clashing ids are only dealt with on
    // import.
    EXPECT_TRUE(read.events.first() == sample);

    auto store = open();
    const QUuid id = store->importEvent(read.events.first());
    EXPECT_EQ(store->currentID(), id);
    // The import is a single undo step and selects the new event.
    EXPECT_EQ(store->undoDepth(), 1);

    const QList<Event> saved = onDisk();
    ASSERT_EQ(saved.size(), 2);
    EXPECT_TRUE(saved[0] == home);
    Event arrived = saved[1];
    EXPECT_EQ(arrived.name, QStringLiteral("Sample wedding (imported)"));
    EXPECT_NE(arrived.guests[0].id, sample.guests[0].id);
    // The event id does not clash with Home's, so it is kept.
    EXPECT_EQ(arrived.id, sample.id);
    // Only the guest whose id clashed was renumbered; pairs follow it.
    arrived.name = sample.name;
    const QUuid renewed = arrived.guests[0].id;
    arrived.guests[0].id = sample.guests[0].id;
    for (QList<Apart>* pairs : {&arrived.apart, &arrived.together}) {
        for (Apart& p : *pairs) {
            if (p.a == renewed)
                p.a = sample.guests[0].id;
            if (p.b == renewed)
                p.b = sample.guests[0].id;
        }
    }
    EXPECT_TRUE(arrived == sample);

    // Undoing the import leaves only Home on disk.
    store->undo();
    EXPECT_EQ(onDisk().size(), 1);
    EXPECT_TRUE(onDisk()[0] == home);
}

TEST_F(EventFileTest, ImportedIntoThePlansItCameFromItIsASecondEventAndTheFirstStaysAsItWas)
{
    writeEvents({Demo::event()});
    auto store = open();
    const Event original = store->events().first();
    PlanFiles writer;
    ASSERT_TRUE(EventFile::write(eventFile, original, writer).ok());
    const EventFile::Read read = EventFile::read(eventFile, *files);
    ASSERT_TRUE(read.ok());

    store->importEvent(read.events.first());
    ASSERT_EQ(store->events().size(), 2);
    EXPECT_TRUE(store->events()[0] == original);
    const Event& copy = store->events()[1];
    EXPECT_EQ(copy.name, QStringLiteral("Sample wedding (imported)"));
    EXPECT_EQ(copy.guests.size(), original.guests.size());
    // The copy's seated guests sit at the copy's tables, not the original's.
    for (const Guest& g : copy.guests) {
        if (!g.tableID)
            continue;
        // Each seated guest's table id must be one of the copy's own tables.
        EXPECT_TRUE(std::any_of(copy.tables.cbegin(), copy.tables.cend(),
                                [&](const SeatTable& t) { return t.id == *g.tableID; }));
    }
    EXPECT_EQ(copy.apart.size(), 2);
    // The first apart pair of the copy must name a different guest id from the original's first
    // pair.
    EXPECT_NE(copy.apart[0].a, original.apart[0].a);
}

// A content of "<missing>" creates nothing at the path and "<folder>" creates a folder there; any
// other content is written as the file.
struct BadFile
{
    const char* label;
    // Empty: nothing at the path; "/": a folder.
    QByteArray content;
    EventFile::Read::Outcome outcome;
    const char* message;
};

// Lets gtest print a case by its label instead of dumping its bytes.
void PrintTo(const BadFile& c, std::ostream* os)
{
    *os << c.label;
}

class UnusableEventFile : public EventFileTest, public ::testing::WithParamInterface<BadFile>
{
};

TEST_P(UnusableEventFile, GivesItsReasonAndChangesNothing)
{
    const BadFile& c = GetParam();
    const QString file = dir.filePath(QStringLiteral("x.tovelin"));
    if (c.content == "<missing>") {
    } else if (c.content == "<folder>") {
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("x.tovelin")));
    } else {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.content);
    }
    // With a limit of 64 bytes, the Huge case (10 + 80 + 3 = 93 bytes) is over and every other
    // content is under.
    files->setSizeLimit(64);
    const EventFile::Read read = EventFile::read(file, *files);
    EXPECT_EQ(read.outcome, c.outcome);
    EXPECT_TRUE(read.events.isEmpty());
    EXPECT_EQ(EventFile::problem(read.outcome, QStringLiteral("x.tovelin")),
              QString::fromUtf8(c.message));
    // A failed read must never write anything.
    EXPECT_EQ(files->writes, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnusableEventFile,
    ::testing::Values(
        BadFile{"Missing", "<missing>", EventFile::Read::Outcome::unreadable,
                "The file x.tovelin could not be read."},
        BadFile{"Folder", "<folder>", EventFile::Read::Outcome::unreadable,
                "The file x.tovelin could not be read."},
        BadFile{"Empty", "", EventFile::Read::Outcome::notPlans,
                "The file x.tovelin is not a Tovelin event or plans file."},
        BadFile{"Damaged", R"([{"id":"ABC","name":"Cut)", EventFile::Read::Outcome::notPlans,
                "The file x.tovelin is not a Tovelin event or plans file."},
        BadFile{"NotAList", R"({"name":"Dinner"})", EventFile::Read::Outcome::notPlans,
                "The file x.tovelin is not a Tovelin event or plans file."},
        BadFile{"NoEvents", "[]", EventFile::Read::Outcome::noEvents,
                "The file x.tovelin holds no event."},
        BadFile{"Huge", QByteArray("[{\"name\":\"") + QByteArray(80, 'a') + "\"}]",
                EventFile::Read::Outcome::tooLarge,
                "The file x.tovelin is too large to be a Tovelin event or plans file."}),
    [](const auto& info) { return std::string(info.param.label); });

// A guest whose table is not in the event loses its table and seat, as it would when loading.
TEST_F(EventFileTest, AWholePlansFileGivesEveryEventRepairedAsOnLoading)
{
    Event a = testing::namedEvent(QStringLiteral("A"));
    Guest lost;
    lost.tableID = newId();
    lost.seat = 3;
    a.guests = {lost};
    writeEvents({a, testing::namedEvent(QStringLiteral("B"))});
    const EventFile::Read read = EventFile::read(path, *files);
    ASSERT_TRUE(read.ok());
    ASSERT_EQ(read.events.size(), 2);
    EXPECT_FALSE(read.events[0].guests[0].tableID);
    EXPECT_FALSE(read.events[0].guests[0].seat);
}

// The event file path is a link to the victim file. Writing must replace the link with a real
// file, and the victim must keep its "mine" bytes.
TEST_F(EventFileTest, ALinkPlantedUnderTheNameIsReplacedNeverWrittenThrough)
{
    const QString victim = dir.filePath(QStringLiteral("victim.txt"));
    {
        QFile f(victim);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("mine");
    }
    ASSERT_TRUE(QFile::link(victim, eventFile));
    PlanFiles writer;
    ASSERT_TRUE(EventFile::write(eventFile, testing::namedEvent(QStringLiteral("A")), writer).ok());
    QFile f(victim);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("mine"));
    EXPECT_FALSE(QFileInfo(eventFile).isSymLink());
    EXPECT_TRUE(EventFile::read(eventFile, writer).ok());
}

} // namespace
} // namespace tovelin
