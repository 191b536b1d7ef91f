// A save that fails must never pass for one that worked: the store says why,
// keeps the old file whole, and tries again with the next change.

#include "store_fixture.h"

#include <QFileInfo>
#include <QSignalSpy>

#include <cerrno>

#include <sys/stat.h>

namespace tovelin::testing {
namespace {

class SaveFailureTest : public StoreTest
{
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        writeEvents({namedEvent(QStringLiteral("Dinner"))});
        before = fileBytes();
        store = open();
        ASSERT_TRUE(store->currentID());
    }

    void rename(const QString& name)
    {
        store->change([&](Event& e) { e.name = name; });
    }

    QStringList leftovers() const { return PlanFiles::leftovers(path); }

    QByteArray before;
    std::unique_ptr<Store> store;
};

struct DiskError
{
    const char* label;
    int error;
    qint64 bytesBeforeFailure; // how far the write gets
    const char* reasonPattern; // %1: the folder
};

void PrintTo(const DiskError& e, std::ostream* os)
{
    *os << e.label;
}

class FailingDisk : public SaveFailureTest, public ::testing::WithParamInterface<DiskError>
{
};

TEST_P(FailingDisk, TheEditShowsTheFileStaysAndTheStoreSaysWhy)
{
    const DiskError& c = GetParam();
    QSignalSpy failures(store.get(), &Store::saveFailureChanged);
    files->failWith = c.error;
    files->bytesBeforeFailure = c.bytesBeforeFailure;

    rename(QStringLiteral("Gala"));
    EXPECT_EQ(store->current()->name, QStringLiteral("Gala"));
    EXPECT_EQ(fileBytes(), before);
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(' ').toStdString();
    ASSERT_TRUE(store->saveFailure());
    EXPECT_TRUE(store->hasUnsavedChanges());
    EXPECT_EQ(store->saveFailure()->reason(),
              QString::fromUtf8(c.reasonPattern).arg(QFileInfo(path).absolutePath()));
    EXPECT_EQ(failures.count(), 1);

    // The same failure again is no news.
    rename(QStringLiteral("Gala dinner"));
    EXPECT_EQ(failures.count(), 1);
    EXPECT_EQ(fileBytes(), before);

    // Room again: the next change saves everything, including the edits
    // that failed before.
    files->failWith.reset();
    store->change([](Event& e) { e.venue = QStringLiteral("Orangery"); });
    EXPECT_FALSE(store->saveFailure());
    EXPECT_FALSE(store->hasUnsavedChanges());
    EXPECT_EQ(failures.count(), 2);
    ASSERT_EQ(onDisk().size(), 1);
    EXPECT_EQ(onDisk().first().name, QStringLiteral("Gala dinner"));
    EXPECT_EQ(onDisk().first().venue, QStringLiteral("Orangery"));
}

INSTANTIATE_TEST_SUITE_P(
    Store, FailingDisk,
    ::testing::Values(DiskError{"fullAtOnce", ENOSPC, 0, "no space left on the disk"},
                      DiskError{"fullHalfWay", ENOSPC, 40, "no space left on the disk"},
                      DiskError{"quota", EDQUOT, 10, "no space left on the disk"},
                      DiskError{"readOnlyDisk", EROFS, 0, "no permission to write to %1"},
                      DiskError{"inputOutput", EIO, 20,
                                "the disk reported a problem (Input/output error)"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(SaveFailureTest, UndoAndRedoAlsoTryAgainAndReport)
{
    rename(QStringLiteral("Gala"));
    files->failWith = ENOSPC;
    store->undo();
    EXPECT_EQ(store->current()->name, QStringLiteral("Dinner"));
    EXPECT_TRUE(store->hasUnsavedChanges());
    EXPECT_EQ(onDisk().first().name, QStringLiteral("Gala"));

    files->failWith.reset();
    store->redo();
    EXPECT_FALSE(store->hasUnsavedChanges());
    EXPECT_EQ(onDisk().first().name, QStringLiteral("Gala"));
}

TEST_F(SaveFailureTest, AnExplicitSaveIsTheRetry)
{
    files->failWith = ENOSPC;
    rename(QStringLiteral("Gala"));
    EXPECT_FALSE(store->save());
    EXPECT_TRUE(store->hasUnsavedChanges());
    files->failWith.reset();
    EXPECT_TRUE(store->save());
    EXPECT_FALSE(store->hasUnsavedChanges());
    EXPECT_EQ(onDisk().first().name, QStringLiteral("Gala"));
}

// The folder is deleted while the app runs: the user is told once, and the
// next try makes the folder again.
TEST_F(StoreTest, AFolderThatWentAwayIsNamedAndMadeAgainOnTheNextTry)
{
    path = dir.filePath(QStringLiteral("plans/Tovelin.json"));
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("plans"))));
    auto store = open();
    store->addEvent(QStringLiteral("Dinner"));
    ASSERT_FALSE(store->saveFailure());

    ASSERT_TRUE(QDir(dir.filePath(QStringLiteral("plans"))).removeRecursively());
    store->change([](Event& e) { e.venue = QStringLiteral("Orangery"); });
    ASSERT_TRUE(store->saveFailure());
    EXPECT_EQ(store->saveFailure()->reason(),
              QStringLiteral("the folder %1 no longer exists").arg(dir.filePath("plans")));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("plans"))));

    store->change([](Event& e) { e.venue = QStringLiteral("Barn"); });
    EXPECT_FALSE(store->saveFailure());
    ASSERT_EQ(onDisk().size(), 1);
    EXPECT_EQ(onDisk().first().venue, QStringLiteral("Barn"));
}

// Saving switched off at start is a refusal the user was told about, not a
// failure: no reason, nothing to ask when quitting.
TEST_F(StoreTest, ABlockedStoreHasNoSaveFailure)
{
    ASSERT_TRUE(QDir().mkdir(path));
    auto store = open();
    ASSERT_TRUE(store->savingBlocked());
    store->addEvent(QStringLiteral("Dinner"));
    EXPECT_FALSE(store->save());
    EXPECT_FALSE(store->saveFailure());
    EXPECT_FALSE(store->hasUnsavedChanges());
    EXPECT_TRUE(QFileInfo(path).isDir());
}

// What the program writes, it can read: a file the reader would refuse is
// never written, and the old file stays.
TEST_F(SaveFailureTest, PlansLargerThanTheReaderTakesAreRefusedAndTheOldFileStays)
{
    store->change([](Event& e) {
        for (int i = 0; i < 20; ++i) {
            Guest g;
            g.name = QStringLiteral("Guest %1").arg(i);
            e.guests.append(g);
        }
    });
    ASSERT_FALSE(store->saveFailure());
    const QByteArray saved = fileBytes();

    // Exactly at the limit the file is written and reads back.
    files->setSizeLimit(saved.size());
    store->change([](Event& e) { e.guests.last().name = QStringLiteral("Guest XY"); });
    ASSERT_FALSE(store->saveFailure());
    EXPECT_EQ(fileBytes().size(), saved.size());
    EXPECT_TRUE(files->read(path));

    store->change([](Event& e) { e.guests.last().name = QStringLiteral("Guest XYZ"); });
    ASSERT_TRUE(store->saveFailure());
    EXPECT_EQ(store->saveFailure()->problem, WriteOutcome::Problem::tooLarge);
    EXPECT_EQ(fileBytes().size(), saved.size());
    EXPECT_EQ(onDisk().first().guests.last().name, QStringLiteral("Guest XY"));
    EXPECT_TRUE(leftovers().isEmpty());
    // And a store made with that limit still reads the file.
    EXPECT_TRUE(files->read(path));
}

TEST(WriteOutcome, SystemErrorsInPlainWords)
{
    const QString folder = QStringLiteral("/home/ann/.local/share/Tovelin");
    const struct
    {
        int error;
        WriteOutcome::Problem problem;
        QString reason;
    } cases[] = {
        {ENOSPC, WriteOutcome::Problem::noSpace, "no space left on the disk"},
        {EDQUOT, WriteOutcome::Problem::noSpace, "no space left on the disk"},
        {EACCES, WriteOutcome::Problem::noPermission,
         "no permission to write to /home/ann/.local/share/Tovelin"},
        {EPERM, WriteOutcome::Problem::noPermission,
         "no permission to write to /home/ann/.local/share/Tovelin"},
        {EROFS, WriteOutcome::Problem::noPermission,
         "no permission to write to /home/ann/.local/share/Tovelin"},
        {ENOENT, WriteOutcome::Problem::folderMissing,
         "the folder /home/ann/.local/share/Tovelin no longer exists"},
        {EIO, WriteOutcome::Problem::failed, "the disk reported a problem (Input/output error)"},
    };
    for (const auto& c : cases) {
        const WriteOutcome o = WriteOutcome::fromErrno(c.error, folder);
        EXPECT_FALSE(o.ok());
        EXPECT_EQ(o.problem, c.problem) << c.error;
        EXPECT_EQ(o.reason(), c.reason);
    }
    EXPECT_TRUE(WriteOutcome::success().ok());
    EXPECT_TRUE(WriteOutcome::success().reason().isEmpty());
}

// The writer replaces a file with one of the same permissions, as an editor
// does; a fresh file gets what the user's umask allows.
TEST_F(StoreTest, ASaveKeepsThePermissionsOfTheFileItReplaces)
{
    writeEvents({namedEvent(QStringLiteral("Dinner"))});
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
    auto store = open();
    store->change([](Event& e) { e.venue = QStringLiteral("Barn"); });
    ASSERT_FALSE(store->saveFailure());
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// Through a symbolic link, the file it points at is replaced and the link
// stays.
TEST_F(StoreTest, ASaveThroughALinkReplacesItsTarget)
{
    const QString real = dir.filePath(QStringLiteral("real.json"));
    {
        QFile f(real);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(*PlanFile::encode({namedEvent(QStringLiteral("Dinner"))}));
    }
    ASSERT_TRUE(QFile::link(real, path));
    auto store = open();
    store->change([](Event& e) { e.venue = QStringLiteral("Barn"); });
    ASSERT_FALSE(store->saveFailure());
    EXPECT_TRUE(QFileInfo(path).isSymLink());
    EXPECT_EQ(onDisk().first().venue, QStringLiteral("Barn"));
}

} // namespace
} // namespace tovelin::testing
