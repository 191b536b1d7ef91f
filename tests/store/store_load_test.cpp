/*
 * Tests how a Store opens its plans file and restores the selection. A missing file gives an empty
 * store, and a readable file loads as it is. An undecodable file is renamed aside under a
 * timestamped name so the next save starts a fresh file. A path that cannot be read, or a file
 * that cannot be moved, blocks saving for the whole run while edits stay in memory. Fixture tests
 * open a store over a temporary folder through open(), and the SpyFiles write counter and rename
 * switch show that opening alone writes nothing. The static helpers moveAside, defaultFile and
 * defaultFolder are tested alone, against real PlanFiles and environment variables.
 */
#include "store_fixture.h"

#include "model/records.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QSignalSpy>

namespace tovelin::testing {
namespace {

// Expected when the path cannot be read at all, as with a folder in its place; kOpenProblem is
// expected when the file was read but could not be moved aside.
const QString kReadProblem =
    QStringLiteral("Your saved plans could not be read just now. They were left as they are, and "
                   "changes will not be saved until the app is opened again.");
const QString kOpenProblem =
    QStringLiteral("Your saved plans could not be opened. They were left as they are, and changes "
                   "will not be saved until the app is opened again.");

// Base name, ".unreadable-", date and six-digit time, an optional "-N" counter used only when the
// plain name is taken, then ".json".
const QRegularExpression
    kAsideName(QStringLiteral(R"(^Tovelin\.unreadable-\d{4}-\d{2}-\d{2}-\d{6}(-\d+)?\.json$)"));

TEST_F(StoreTest, FirstStartHasNothingAndTheFirstEventCreatesTheFile)
{
    // A selection left over with no file behind it, which opening must remove.
    settings->setText(QStringLiteral("currentEvent"), QStringLiteral("stale"));
    auto store = open();
    EXPECT_TRUE(store->events().isEmpty());
    EXPECT_FALSE(store->loadProblem());
    EXPECT_FALSE(store->savingBlocked());
    EXPECT_FALSE(store->currentID());
    EXPECT_FALSE(settings->text(QStringLiteral("currentEvent")));
    // folderEntries lists hidden files too, so a leftover temporary file from a write would show
    // here.
    EXPECT_TRUE(folderEntries().isEmpty());

    store->addEvent(QStringLiteral("Dinner"));
    const QList<Event> saved = onDisk();
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved.first().name, QStringLiteral("Dinner"));
    EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("Tovelin.json")});
}

// With no location the store works in memory only, and undo still works there.
TEST_F(StoreTest, WithoutAFileLocationNothingIsReadOrWritten)
{
    Store store(std::nullopt, settings, files);
    store.addEvent(QStringLiteral("Dinner"));
    store.change([](Event& e) { e.venue = QStringLiteral("Hall"); });
    store.undo();
    // After one undo the added event remains, and the write counter proves no file was ever
    // touched.
    EXPECT_EQ(store.events().size(), 1);
    EXPECT_EQ(files->writes, 0);
    EXPECT_TRUE(folderEntries().isEmpty());
}

TEST_F(StoreTest, LoadsEveryEventInOrder)
{
    QList<Event> events{namedEvent(QStringLiteral("One")), namedEvent(QStringLiteral("Two"))};
    // A nested table makes the comparison cover more than the top-level fields.
    events[1].tables.append(SeatTable{});
    events[1].tables[0].name = QStringLiteral("Table 1");
    writeEvents(events);

    auto store = open();
    EXPECT_FALSE(store->loadProblem());
    EXPECT_FALSE(store->savingBlocked());
    EXPECT_TRUE(sameEvents(store->events(), events));
    // No selection is stored, so the first event becomes current.
    EXPECT_EQ(store->currentID(), events[0].id);
}

// The guest points at a table the event lacks, and loading clears the guest's table, seat and lock
// in memory.
TEST_F(StoreTest, MakingAStoreNeverWritesEvenAfterARepair)
{
    Event e = namedEvent(QStringLiteral("Party"));
    Guest g;
    g.name = QStringLiteral("Ann");
    g.tableID = QUuid::createUuid(); // names no table
    g.seat = 3;
    g.locked = true;
    e.guests.append(g);
    writeEvents({e});
    const QByteArray before = fileBytes();

    auto store = open();
    ASSERT_EQ(store->events().size(), 1);
    const Guest& repaired = store->events().first().guests.first();
    EXPECT_FALSE(repaired.tableID);
    EXPECT_FALSE(repaired.seat);
    EXPECT_FALSE(repaired.locked);
    // No write and identical bytes show that the repair happens in memory only.
    EXPECT_EQ(files->writes, 0);
    EXPECT_EQ(fileBytes(), before);

    // The first recorded change writes the repaired event.
    store->change([](Event& ev) { ev.venue = QStringLiteral("Barn"); });
    // Exactly one write, and the file it produced already carries the repair.
    EXPECT_EQ(files->writes, 1);
    EXPECT_FALSE(onDisk().first().guests.first().tableID);
}

// The label names each case in test output, both through PrintTo and through the instantiation's
// name generator.
struct Undecodable
{
    const char* label;
    QByteArray bytes;

    friend void PrintTo(const Undecodable& c, std::ostream* os) { *os << c.label; }
};

class UndecodableFile : public StoreTest, public ::testing::WithParamInterface<Undecodable>
{
};

// For each undecodable content the file is renamed rather than copied, so the plans path is empty
// afterwards and saving stays allowed.
TEST_P(UndecodableFile, IsMovedAsideAndTheNextSaveStartsAFreshFile)
{
    writeFile(GetParam().bytes);
    auto store = open();

    EXPECT_FALSE(store->savingBlocked());
    EXPECT_TRUE(store->events().isEmpty());
    EXPECT_FALSE(QFile::exists(path));
    const QStringList entries = folderEntries();
    ASSERT_EQ(entries.size(), 1);
    const QString aside = entries.first();
    EXPECT_TRUE(kAsideName.match(aside).hasMatch()) << aside.toStdString();
    // The folder held nothing else, so the plain aside name was free and no counter was added.
    EXPECT_FALSE(aside.contains(QLatin1String("-2.json")));
    ASSERT_TRUE(store->loadProblem());
    EXPECT_EQ(
        *store->loadProblem(),
        QStringLiteral("Your saved plans could not be opened; a copy was kept as %1.").arg(aside));
    QFile kept(dir.filePath(aside));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), GetParam().bytes);
    // Moving aside is a rename, not a call to writeAtomically, so the counter stays at 0.
    EXPECT_EQ(files->writes, 0);

    store->addEvent(QStringLiteral("Fresh start"));
    EXPECT_EQ(onDisk().size(), 1);
    // Two entries: the new plans file and the copy kept aside.
    EXPECT_EQ(folderEntries().size(), 2);
}

// The cases run from empty and non-JSON content to JSON that parses but does not decode into
// events.
INSTANTIATE_TEST_SUITE_P(
    Store, UndecodableFile,
    ::testing::Values(Undecodable{"empty", QByteArray()},
                      Undecodable{"notJson", QByteArray("this is not json")},
                      Undecodable{"objectAtTop", QByteArray("{\"name\":\"x\"}")},
                      Undecodable{"badId", QByteArray("[{\"id\":\"123\"}]")},
                      Undecodable{"cutOff", QByteArray("[{\"name\":\"Wedd")},
                      Undecodable{"invalidUtf8", QByteArray("[{\"name\":\"\xff\xfe\"}]")}),
    [](const auto& info) { return std::string(info.param.label); });

// The store stamps the aside name with the current second, which the test cannot know. Occupying
// the plain names for five seconds from now forces the "-2" fallback. For example, a start at
// 17:30:05 takes the names for 173005 to 173009.
TEST_F(StoreTest, MovedAsideTakesTheNextNumberWhenTheNameIsTaken)
{
    writeFile("garbage");
    // Occupy the plain name for the coming seconds, whichever one the store
    // happens to use.
    const QDateTime start = QDateTime::currentDateTime();
    for (int s = 0; s < 5; ++s) {
        // The C locale keeps the digits independent of the system locale; the pattern yields, for
        // example, 2024-06-01-173005.
        const QString stamp = QLocale::c().toString(start.addSecs(s), "yyyy-MM-dd-HHmmss");
        QFile taken(dir.filePath(QStringLiteral("Tovelin.unreadable-%1.json").arg(stamp)));
        ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
        taken.write("earlier");
    }
    auto store = open();
    ASSERT_TRUE(store->loadProblem());
    // The capture group holds the aside file name, so its contents can be checked.
    const QRegularExpression message(
        QStringLiteral(R"(^Your saved plans could not be opened; a copy was kept as )"
                       R"((Tovelin\.unreadable-\d{4}-\d{2}-\d{2}-\d{6}-2\.json)\.$)"));
    const auto match = message.match(*store->loadProblem());
    ASSERT_TRUE(match.hasMatch()) << store->loadProblem()->toStdString();
    QFile moved(dir.filePath(match.captured(1)));
    ASSERT_TRUE(moved.open(QIODevice::ReadOnly));
    EXPECT_EQ(moved.readAll(), QByteArray("garbage"));
    EXPECT_FALSE(store->savingBlocked());
}

// A folder in the plans file's place cannot be read, and it is never moved aside or written over.
TEST_F(StoreTest, AFolderInPlaceOfTheFileBlocksSavingAndIsLeftAlone)
{
    ASSERT_TRUE(QDir().mkdir(path));
    auto store = open();
    EXPECT_EQ(store->loadProblem(), kReadProblem);
    EXPECT_TRUE(store->savingBlocked());
    EXPECT_TRUE(store->events().isEmpty());

    store->addEvent(QStringLiteral("Dinner"));
    store->change([](Event& e) { e.venue = QStringLiteral("Hall"); });
    EXPECT_EQ(store->events().size(), 1);
    EXPECT_EQ(files->writes, 0);
    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("Tovelin.json")});
}

TEST_F(StoreTest, AFailedMoveBlocksSavingAndTheBytesNeverChange)
{
    // Valid JSON with a number where a name belongs fails to decode, so the store tries to move
    // the file aside.
    const QByteArray damaged("[{\"name\": 12}]");
    writeFile(damaged);
    files->failRename = true;
    auto store = open();
    EXPECT_EQ(store->loadProblem(), kOpenProblem);
    EXPECT_TRUE(store->savingBlocked());

    store->addEvent(QStringLiteral("Dinner"));
    store->change([](Event& e) { e.venue = QStringLiteral("Hall"); });
    store->addEvent(QStringLiteral("Lunch"));
    // Trace: Dinner, a venue of Hall, then Lunch. The first undo removes Lunch, the second clears
    // the venue, leaving one event with no venue. Redo then brings Hall back.
    store->undo();
    store->undo();
    EXPECT_EQ(store->events().size(), 1);
    EXPECT_TRUE(store->events().first().venue.isEmpty());
    store->redo();
    EXPECT_EQ(store->events().first().venue, QStringLiteral("Hall"));
    store->deleteEvent(store->events().first().id);
    // Clearing the message must not lift the block on saving.
    store->setLoadProblem(std::nullopt);

    // Undo and redo worked in memory only; the file is exactly as it was.
    EXPECT_TRUE(store->savingBlocked());
    EXPECT_EQ(files->writes, 0);
    EXPECT_EQ(fileBytes(), damaged);
    EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("Tovelin.json")});
}

struct Restore
{
    const char* label;
    // Index of the event whose id is stored; -1 stores `text` instead.
    int stored;
    const char* text;
    bool lowerCase;
    // Index of the event expected to become current.
    int selected;

    friend void PrintTo(const Restore& c, std::ostream* os) { *os << c.label; }
};

class SelectionRestore : public StoreTest, public ::testing::WithParamInterface<Restore>
{
};

// A stored id matching an event, in either letter case, selects that event; anything else falls
// back to the first. Either way the settings are rewritten with idText of the pick.
TEST_P(SelectionRestore, PicksTheStoredEventOrTheFirst)
{
    const Restore& r = GetParam();
    const QList<Event> events{namedEvent("A"), namedEvent("B"), namedEvent("C")};
    writeEvents(events);
    const QString key = QStringLiteral("currentEvent");
    if (r.stored >= 0) {
        const QString id = idText(events[r.stored].id);
        settings->setText(key, r.lowerCase ? id.toLower() : id);
    } else if (r.text) {
        settings->setText(key, QString::fromUtf8(r.text));
    }

    auto store = open();
    EXPECT_EQ(store->currentID(), events[r.selected].id);
    EXPECT_EQ(store->current()->name, events[r.selected].name);
    // The settings hold the selection just made, in canonical form.
    EXPECT_EQ(settings->text(key), idText(events[r.selected].id));
}

// Only the stored-id cases pick another event than the first; each text case holds text or an id
// that matches none of the three events.
INSTANTIATE_TEST_SUITE_P(
    Store, SelectionRestore,
    ::testing::Values(Restore{"storedId", 2, nullptr, false, 2},
                      Restore{"storedIdLowerCase", 1, nullptr, true, 1},
                      Restore{"absent", -1, nullptr, false, 0},
                      Restore{"notAUuid", -1, "yesterday's party", false, 0},
                      Restore{"braced", -1, "{6F1A7C3E-2B44-4D2A-9E33-0C8A7B2D1F00}", false, 0},
                      Restore{"unknownId", -1, "6F1A7C3E-2B44-4D2A-9E33-0C8A7B2D1F00", false, 0}),
    [](const auto& info) { return std::string(info.param.label); });

// With no events there is nothing to select, so the stored id is dropped from the settings.
TEST_F(StoreTest, WithNoEventsTheStoredSelectionIsRemoved)
{
    writeEvents({});
    settings->setText(QStringLiteral("currentEvent"), idText(QUuid::createUuid()));
    auto store = open();
    EXPECT_FALSE(store->currentID());
    EXPECT_FALSE(settings->text(QStringLiteral("currentEvent")));
}

// The inner scope destroys the first store before the second opens; the file and the shared
// settings carry the data across.
TEST_F(StoreTest, SelectionIsRestoredAcrossRuns)
{
    {
        auto store = open();
        store->addEvent(QStringLiteral("First"));
        store->addEvent(QStringLiteral("Second"));
        store->setCurrentID(store->events().first().id);
    }
    auto again = open();
    EXPECT_EQ(again->current()->name, QStringLiteral("First"));
}

// Dismissing emits changed once, and a second dismissal with nothing to clear emits nothing.
TEST_F(StoreTest, DismissingTheProblemKeepsSavingBlockedAndNotifies)
{
    ASSERT_TRUE(QDir().mkdir(path));
    auto store = open();
    QSignalSpy spy(store.get(), &Store::changed);
    store->setLoadProblem(std::nullopt);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_FALSE(store->loadProblem());
    EXPECT_TRUE(store->savingBlocked());
    store->setLoadProblem(std::nullopt);
    EXPECT_EQ(spy.count(), 1);
}

// A fixed time makes the names predictable. Each round writes a new file holding its round number
// and moves it aside, giving the plain name, then -2, then -3. The second loop shows that no copy
// overwrote another.
TEST(StoreMoveAside, NumbersTheCopyWhenNamesAreTakenAndNeverOverwrites)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Tovelin.json"));
    const QDateTime now(QDate(2024, 6, 1), QTime(17, 30, 5));
    PlanFiles files;
    const QStringList expected{QStringLiteral("Tovelin.unreadable-2024-06-01-173005.json"),
                               QStringLiteral("Tovelin.unreadable-2024-06-01-173005-2.json"),
                               QStringLiteral("Tovelin.unreadable-2024-06-01-173005-3.json")};
    for (int round = 0; round < expected.size(); ++round) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::number(round));
        f.close();
        const auto moved = Store::moveAside(file, now, files);
        ASSERT_TRUE(moved);
        EXPECT_EQ(QFileInfo(*moved).fileName(), expected[round]);
        EXPECT_EQ(QFileInfo(*moved).absolutePath(), QFileInfo(file).absolutePath());
        EXPECT_FALSE(QFile::exists(file));
    }
    for (int round = 0; round < expected.size(); ++round) {
        QFile f(dir.filePath(expected[round]));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray::number(round));
    }
}

// The suffix goes before the last dot, so "my.plans.json" becomes "my.plans" followed by
// ".unreadable-2030-12-31-235959.json".
TEST(StoreMoveAside, KeepsEverythingBeforeTheLastDotAsTheBase)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("my.plans.json"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    PlanFiles files;
    const auto moved =
        Store::moveAside(file, QDateTime(QDate(2030, 12, 31), QTime(23, 59, 59)), files);
    ASSERT_TRUE(moved);
    EXPECT_EQ(QFileInfo(*moved).fileName(),
              QStringLiteral("my.plans.unreadable-2030-12-31-235959.json"));
}

// The failed rename gives no name, and the file stays where it was.
TEST(StoreMoveAside, AFailedRenameGivesNothingAndLeavesTheFile)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Tovelin.json"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
    f.close();
    SpyFiles files;
    files.failRename = true;
    EXPECT_FALSE(Store::moveAside(file, QDateTime::currentDateTime(), files));
    EXPECT_TRUE(QFile::exists(file));
}

// The environment is restored right after the call, before any ASSERT could return early and leave
// it changed. The folder must exist afterwards, but the file must not.
TEST(StoreDefaultFile, LiesDirectlyInTheProgramsDataFolder)
{
    QTemporaryDir home;
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
    const auto file = Store::defaultFile();
    // An empty saved value is treated as unset.
    if (saved.isEmpty())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", saved);

    ASSERT_TRUE(file);
    EXPECT_EQ(QFileInfo(*file).absoluteFilePath(),
              QFileInfo(home.filePath(QStringLiteral("Tovelin/Tovelin.json"))).absoluteFilePath());
    EXPECT_TRUE(QFileInfo(home.filePath(QStringLiteral("Tovelin"))).isDir());
    EXPECT_FALSE(QFile::exists(*file));
}

// A relative XDG_DATA_HOME is ignored in favour of HOME/.local/share.
TEST(StoreDefaultFile, IgnoresARelativeDataHome)
{
    QTemporaryDir home;
    const QByteArray savedHome = qgetenv("HOME");
    const QByteArray savedData = qgetenv("XDG_DATA_HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    for (const char* relative : {"data", "./data", "relative/share"}) {
        SCOPED_TRACE(relative);
        qputenv("XDG_DATA_HOME", relative);
        EXPECT_EQ(Store::defaultFolder(),
                  QDir(home.path()).filePath(QStringLiteral(".local/share/Tovelin")));
    }
    // EXPECT failures do not return early, so this restore always runs.
    qputenv("HOME", savedHome);
    if (savedData.isEmpty())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", savedData);
}

} // namespace
} // namespace tovelin::testing
