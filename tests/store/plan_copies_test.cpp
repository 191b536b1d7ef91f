// The copies to come back to: one a day before the first save, the last 14
// days kept, and nothing but our own names ever touched.

#include "store_fixture.h"

#include "store/plan_copies.h"

#include <QDateTime>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <functional>

#include <sys/stat.h>

namespace tovelin::testing {
namespace {

const QDate kToday(2026, 12, 17);

QDateTime at(const QDate& day, int hour = 9, int minute = 0, int second = 0)
{
    return QDateTime(day, QTime(hour, minute, second));
}

QByteArray bytesOf(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void put(const QString& file, const QByteArray& bytes)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << file.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size());
}

mode_t modeOf(const QString& path)
{
    struct stat st
    {
    };
    ::lstat(QFile::encodeName(path).constData(), &st);
    return st.st_mode & 07777;
}

class CopiesTest : public StoreTest
{
protected:
    QString copies() const { return PlanCopies::folderOf(path); }
    QString copyOf(const QDate& day) const { return PlanCopies::dailyPath(path, day); }
    QStringList copyEntries() const
    {
        return QDir(copies()).entryList(
            QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    }

    /// A store on the file with its clock at `now`, which tests move on.
    std::unique_ptr<Store> openAt(const QDateTime& start)
    {
        now = start;
        auto store = open();
        store->setClock([this] { return now; });
        return store;
    }

    void rename(Store& store, const QString& name)
    {
        store.change([&](Event& e) { e.name = name; });
    }

    QDateTime now;
};

TEST_F(CopiesTest, TheFirstSaveOfADayKeepsTheFileAsItWasAndLaterSavesThatDayDoNot)
{
    writeEvents({namedEvent(QStringLiteral("Wedding"))});
    const QByteArray morning = fileBytes();
    auto store = openAt(at(kToday, 8, 30));
    EXPECT_FALSE(QFileInfo::exists(copies())) << "loading alone makes no copy";

    rename(*store, QStringLiteral("Wedding at noon"));
    EXPECT_EQ(bytesOf(copyOf(kToday)), morning);
    EXPECT_EQ(modeOf(copies()), mode_t(0700));
    EXPECT_EQ(modeOf(copyOf(kToday)), mode_t(0600));

    now = at(kToday, 23, 59, 59);
    rename(*store, QStringLiteral("Wedding at night"));
    EXPECT_EQ(copyEntries(), QStringList{QFileInfo(copyOf(kToday)).fileName()});
    EXPECT_EQ(bytesOf(copyOf(kToday)), morning);

    // Past midnight the next save keeps the plans as the new day found them.
    const QByteArray lastNight = fileBytes();
    now = at(kToday.addDays(1), 0, 0, 1);
    rename(*store, QStringLiteral("Wedding next day"));
    EXPECT_EQ(bytesOf(copyOf(kToday.addDays(1))), lastNight);
    EXPECT_EQ(bytesOf(copyOf(kToday)), morning);
    EXPECT_EQ(onDisk().first().name, QStringLiteral("Wedding next day"));
}

TEST_F(CopiesTest, ANewRunOnADayThatHasItsCopyLeavesTheCopyAlone)
{
    writeEvents({namedEvent(QStringLiteral("Wedding"))});
    const QByteArray first = fileBytes();
    {
        auto store = openAt(at(kToday, 8));
        rename(*store, QStringLiteral("Second"));
    }
    auto store = openAt(at(kToday, 15));
    rename(*store, QStringLiteral("Third"));
    EXPECT_EQ(bytesOf(copyOf(kToday)), first);
}

TEST_F(CopiesTest, FourteenDaysAreKeptAndNothingButOurOldCopiesIsRemoved)
{
    writeEvents({namedEvent(QStringLiteral("Wedding"))});
    ASSERT_TRUE(QDir().mkpath(copies()));
    // Twenty days of copies, the oldest with one kept before a restore, with
    // gaps: the 14 most recent days that have a copy are kept, not the last
    // 14 days of the calendar.
    QStringList ours;
    for (int i = 1; i <= 20; ++i) {
        const QDate day = kToday.addDays(-2 * i);
        put(copyOf(day), "{}");
        ours.append(QFileInfo(copyOf(day)).fileName());
    }
    const QString oldRestore = QStringLiteral("Tovelin-%1-101500.json")
                                   .arg(kToday.addDays(-40).toString(QStringLiteral("yyyy-MM-dd")));
    put(QDir(copies()).filePath(oldRestore), "{}");
    // Everything else is the user's, or another program's.
    const QStringList foreign{
        QStringLiteral("notes.txt"),
        QStringLiteral("Tovelin-2020-01-01.json.backup"),
        QStringLiteral("Tovelin-2020-13-45.json"),
        QStringLiteral("Tovelin-2020-01-01-9999.json"),
        QStringLiteral("Other-2020-01-01.json"),
        QStringLiteral("Tovelin.unreadable-2020-01-01-101010.json"),
        QStringLiteral(".Tovelin-2020-01-01.json"),
    };
    for (const QString& name : foreign)
        put(QDir(copies()).filePath(name), name.toUtf8());
    // A folder and a link under our names are not ours either.
    ASSERT_TRUE(QDir(copies()).mkdir(QStringLiteral("Tovelin-2020-01-02.json")));
    ASSERT_TRUE(
        QFile::link(path, QDir(copies()).filePath(QStringLiteral("Tovelin-2020-01-03.json"))));
    // Beside the plans file: a file moved aside and a person's backup.
    const QString aside = dir.filePath(QStringLiteral("Tovelin.unreadable-2020-01-01-101010.json"));
    const QString backup = dir.filePath(QStringLiteral("Tovelin-2020-01-04.json"));
    put(aside, "not plans");
    put(backup, "mine");

    auto store = openAt(at(kToday));
    rename(*store, QStringLiteral("Changed"));

    QStringList expected = foreign;
    expected << QStringLiteral("Tovelin-2020-01-02.json")
             << QStringLiteral("Tovelin-2020-01-03.json") << QFileInfo(copyOf(kToday)).fileName()
             << ours.mid(0, 13);
    expected.sort();
    EXPECT_EQ(copyEntries(), expected);
    for (const QString& name : foreign)
        EXPECT_EQ(bytesOf(QDir(copies()).filePath(name)), name.toUtf8()) << name.toStdString();
    EXPECT_EQ(bytesOf(aside), "not plans");
    EXPECT_EQ(bytesOf(backup), "mine");

    const QList<PlanCopy> listed = PlanCopies::list(path, *files);
    ASSERT_EQ(listed.size(), PlanCopies::kDaysKept);
    EXPECT_EQ(listed.first().date, kToday);
    EXPECT_EQ(listed.last().date, kToday.addDays(-26));
}

struct NoCopyCase
{
    const char* label;
    QByteArray content; // empty: no file at all
    bool folderInPlace; // a folder where the file should be: cannot be read
};

void PrintTo(const NoCopyCase& c, std::ostream* os)
{
    *os << c.label;
}

class NoCopy : public CopiesTest, public ::testing::WithParamInterface<NoCopyCase>
{
};

// A file the store never read is nobody's copy to keep: not one moved aside
// as unreadable, not one that could not be read (saving is off), and no
// file at all on a first start.
TEST_P(NoCopy, AStoreThatNeverReadTheFileKeepsNone)
{
    const NoCopyCase& c = GetParam();
    if (c.folderInPlace)
        ASSERT_TRUE(QDir().mkpath(path));
    else if (!c.content.isNull())
        writeFile(c.content);
    auto store = openAt(at(kToday));
    store->addEvent(QStringLiteral("Dinner"));
    store->change([](Event& e) { e.venue = QStringLiteral("Hall"); });
    EXPECT_FALSE(QFileInfo::exists(copies()));
}

INSTANTIATE_TEST_SUITE_P(Cases, NoCopy,
                         ::testing::Values(NoCopyCase{"first_start", QByteArray(), false},
                                           NoCopyCase{"moved_aside", "{not json", false},
                                           NoCopyCase{"empty_moved_aside", QByteArray(""), false},
                                           NoCopyCase{"unreadable_blocked", QByteArray(), true}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(CopiesTest, AFileSomeoneElseWroteIsNotTakenForOurs)
{
    writeEvents({namedEvent(QStringLiteral("Wedding"))});
    auto store = openAt(at(kToday));
    // Another program replaced the file; without a lock the store still
    // writes, but the copy would hold plans it never read.
    writeEvents({namedEvent(QStringLiteral("Theirs"))});
    rename(*store, QStringLiteral("Ours"));
    EXPECT_FALSE(QFileInfo::exists(copyOf(kToday)));
}

TEST_F(CopiesTest, AFailedWriteLeavesNoHalfCopyAndTheNextSaveTriesAgain)
{
    writeEvents({namedEvent(QStringLiteral("Wedding"))});
    const QByteArray morning = fileBytes();
    auto store = openAt(at(kToday));
    files->failWith = ENOSPC;
    files->bytesBeforeFailure = 5;
    rename(*store, QStringLiteral("Lost"));
    EXPECT_TRUE(copyEntries().isEmpty()) << copyEntries().join(' ').toStdString();
    EXPECT_EQ(fileBytes(), morning);

    files->failWith.reset();
    rename(*store, QStringLiteral("Kept"));
    EXPECT_EQ(bytesOf(copyOf(kToday)), morning);
}

TEST_F(CopiesTest, ACopiesFolderThatIsALinkIsNeverWrittenThrough)
{
    writeEvents({namedEvent(QStringLiteral("Wedding"))});
    QTemporaryDir elsewhere;
    ASSERT_TRUE(QFile::link(elsewhere.path(), copies()));
    auto store = openAt(at(kToday));
    rename(*store, QStringLiteral("Changed"));
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
    EXPECT_EQ(onDisk().first().name, QStringLiteral("Changed"));
}

// Something in the copies folder's place keeps every copy away. The store
// says so once (one notice, however many saves) and keeps saving; moved
// away, the next save keeps the day's copy and the notice goes.
TEST_F(CopiesTest, AnUnusableCopiesFolderIsToldOnceAndTheNextCopyClearsIt)
{
    QTemporaryDir elsewhere;
    const std::function<bool(const QString&)> plants[] = {
        [&](const QString& at) { return QFile::link(elsewhere.path(), at); },
        [&](const QString& at) {
            QFile f(at);
            return f.open(QIODevice::WriteOnly) && f.write("a file") == 6;
        },
    };
    for (const auto& plant : plants) {
        writeEvents({namedEvent(QStringLiteral("Wedding"))});
        ASSERT_TRUE(plant(copies()));
        auto store = openAt(at(kToday));
        int told = 0;
        QObject::connect(store.get(), &Store::copiesFolderChanged, [&] { ++told; });
        EXPECT_FALSE(store->unusableCopiesFolder());
        for (const char* name : {"One", "Two", "Three"})
            rename(*store, QString::fromLatin1(name));
        EXPECT_EQ(told, 1);
        EXPECT_EQ(store->unusableCopiesFolder(), std::optional<QString>(copies()));
        EXPECT_EQ(onDisk().first().name, QStringLiteral("Three"));
        EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());

        const QByteArray before = fileBytes();
        ASSERT_TRUE(QFile::remove(copies()));
        rename(*store, QStringLiteral("Four"));
        EXPECT_EQ(told, 2);
        EXPECT_FALSE(store->unusableCopiesFolder());
        EXPECT_EQ(bytesOf(copyOf(kToday)), before);
        store.reset();
        ASSERT_TRUE(QDir(copies()).removeRecursively());
    }
}

// A clock that was wrong left copies dated in the coming months. They must
// not hold the kept days: today's copy stays, the real past days are kept
// before them, and the farthest dates go first.
TEST_F(CopiesTest, CopiesDatedAfterTodayNeverPushOutTheDaysThatPassed)
{
    writeEvents({namedEvent(QStringLiteral("Wedding"))});
    ASSERT_TRUE(QDir().mkpath(copies()));
    for (int i = 1; i <= 14; ++i)
        put(copyOf(kToday.addMonths(1).addDays(i)), "{}");
    for (int i = 1; i <= 3; ++i)
        put(copyOf(kToday.addDays(-i)), "{}");

    auto store = openAt(at(kToday));
    rename(*store, QStringLiteral("Changed"));

    EXPECT_TRUE(QFileInfo::exists(copyOf(kToday)));
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(QFileInfo::exists(copyOf(kToday.addDays(-i)))) << i;
    // Today and three past days leave ten days for the future ones: the ten
    // nearest stay.
    for (int i = 1; i <= 14; ++i)
        EXPECT_EQ(QFileInfo::exists(copyOf(kToday.addMonths(1).addDays(i))), i <= 10) << i;

    // Even when the clock goes back a month and other copies fill every
    // kept day, the copy just made stays.
    EXPECT_EQ(PlanCopies::list(path, *files, false).size(), PlanCopies::kDaysKept);
    for (int i = 4; i <= 20; ++i)
        put(copyOf(kToday.addDays(-i)), "{}");
    PlanCopies::prune(path, kToday.addDays(-30), copyOf(kToday));
    EXPECT_TRUE(QFileInfo::exists(copyOf(kToday)));
}

TEST_F(CopiesTest, RestoringIsOneUndoableStepAndKeepsThePlansItReplaces)
{
    Event wedding = namedEvent(QStringLiteral("Wedding"));
    Event dinner = namedEvent(QStringLiteral("Dinner"));
    writeEvents({wedding, dinner});
    auto store = openAt(at(kToday, 10, 15, 30));
    store->deleteEvent(wedding.id);
    const QList<Event> before = store->events();
    const qsizetype depth = store->undoDepth();

    const QList<PlanCopy> listed = PlanCopies::list(path, *files);
    ASSERT_EQ(listed.size(), 1);
    ASSERT_TRUE(listed.first().events);
    store->restoreCopy(*listed.first().events);

    EXPECT_TRUE(sameEvents(store->events(), {wedding, dinner}));
    EXPECT_TRUE(sameEvents(onDisk(), {wedding, dinner}));
    EXPECT_EQ(store->undoDepth(), depth + 1);
    const QString keptBefore =
        QDir(copies()).filePath(QStringLiteral("Tovelin-2026-12-17-101530.json"));
    const auto kept = PlanFile::decode(bytesOf(keptBefore));
    ASSERT_TRUE(kept.ok());
    EXPECT_TRUE(sameEvents(*kept.events, before));

    const QList<PlanCopy> now = PlanCopies::list(path, *files, false);
    ASSERT_EQ(now.size(), 2);
    EXPECT_EQ(now.first().time, QTime(10, 15, 30)) << "the latest copy comes first";

    store->undo();
    EXPECT_TRUE(sameEvents(store->events(), before));
    EXPECT_TRUE(sameEvents(onDisk(), before));
}

TEST(PlanCopyNames, OnlyOurOwnNamesOfRealDatesAndTimes)
{
    const QString plans = QStringLiteral("/x/Tovelin.json");
    struct Case
    {
        const char* name;
        bool ours;
    };
    const Case cases[] = {
        {"Tovelin-2026-12-17.json", true},
        {"Tovelin-2026-12-17-235959.json", true},
        {"Tovelin-2026-02-30.json", false},
        {"Tovelin-2026-12-17-245959.json", false},
        {"Tovelin-2026-12-17.json.tmp", false},
        {"Tovelin-26-12-17.json", false},
        {"tovelin-2026-12-17.json", false},
        {"Tovelin.unreadable-2026-12-17-101010.json", false},
        {"XTovelin-2026-12-17.json", false},
        {"Tovelin-2026-12-17-1.json", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlanCopies::parseName(plans, QString::fromUtf8(c.name)).has_value(), c.ours)
            << c.name;
}

} // namespace
} // namespace tovelin::testing
