// A store that writes only while it holds the plans lock: another program
// (played here by a second lock and plain file writes) may write while the
// lock is not ours, and what it wrote is never overwritten.

#include "store_fixture.h"

#include "store/plans_lock.h"

#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace tovelin::testing {
namespace {

class StoreLockTest : public StoreTest
{
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        writeEvents({namedEvent(QStringLiteral("Dinner"))});
        lock = std::make_shared<PlansLock>(path);
        ASSERT_TRUE(lock->tryLock());
        store = open();
        store->setLock(lock, true);
    }

    void edit(const QString& venue)
    {
        store->change([&](Event& e) { e.venue = venue; });
    }

    /// Another program adds an event, as tovelin-cli would with the lock.
    void anotherWrites(const QString& event)
    {
        QList<Event> events = onDisk();
        events.append(namedEvent(event));
        PlansLock theirs(path);
        ASSERT_TRUE(theirs.tryLock());
        writeEvents(events);
    }

    QStringList eventNames(const QList<Event>& events) const
    {
        QStringList names;
        for (const Event& e : events)
            names.append(e.name);
        return names;
    }

    std::shared_ptr<PlansLock> lock;
    std::unique_ptr<Store> store;
};

TEST_F(StoreLockTest, ALockFileDeletedIsTakenBackAndWhatAnotherWroteMeanwhileIsKept)
{
    edit(QStringLiteral("Orangery"));
    ASSERT_TRUE(QFile::remove(PlansLock::lockPath(path)));
    anotherWrites(QStringLiteral("Imported"));

    // Nothing was unsaved here: the window takes in their file.
    store->holdLock();
    EXPECT_TRUE(lock->isStillOurs());
    EXPECT_EQ(eventNames(store->events()), (QStringList{"Dinner", "Imported"}));
    EXPECT_TRUE(store->canUndo());
    edit(QStringLiteral("Barn"));
    EXPECT_FALSE(store->saveFailure());
    EXPECT_EQ(eventNames(onDisk()), (QStringList{"Dinner", "Imported"}));
    EXPECT_EQ(onDisk().first().venue, QStringLiteral("Barn"));
}

TEST_F(StoreLockTest, AnEditBeforeTheLockIsBackNeverOverwritesAnotherWrite)
{
    ASSERT_TRUE(QFile::remove(PlansLock::lockPath(path)));
    anotherWrites(QStringLiteral("Imported"));
    const QByteArray theirs = fileBytes();

    edit(QStringLiteral("Orangery"));
    ASSERT_TRUE(store->saveFailure());
    EXPECT_EQ(store->saveFailure()->problem, WriteOutcome::Problem::changedElsewhere);
    EXPECT_TRUE(store->hasUnsavedChanges());
    EXPECT_EQ(fileBytes(), theirs);
    // Saving stays off: every later try leaves their file alone too.
    edit(QStringLiteral("Barn"));
    EXPECT_FALSE(store->save());
    store->holdLock();
    EXPECT_EQ(fileBytes(), theirs);
    EXPECT_EQ(store->saveFailure()->problem, WriteOutcome::Problem::changedElsewhere);
}

TEST_F(StoreLockTest, UnsavedEditsAndAnotherWriteMeetAndNothingIsOverwritten)
{
    files->failWith = ENOSPC;
    edit(QStringLiteral("Orangery"));
    ASSERT_TRUE(store->hasUnsavedChanges());
    files->failWith.reset();
    ASSERT_TRUE(QFile::remove(PlansLock::lockPath(path)));
    anotherWrites(QStringLiteral("Imported"));
    const QByteArray theirs = fileBytes();

    store->holdLock();
    ASSERT_TRUE(store->saveFailure());
    EXPECT_EQ(store->saveFailure()->problem, WriteOutcome::Problem::changedElsewhere);
    EXPECT_EQ(store->current()->venue, QStringLiteral("Orangery"));
    EXPECT_EQ(fileBytes(), theirs);
}

TEST_F(StoreLockTest, WhileAnotherHoldsTheLockNothingIsWrittenAndTheLockIsTakenBackAfter)
{
    ASSERT_TRUE(QFile::remove(PlansLock::lockPath(path)));
    const QByteArray before = fileBytes();
    {
        PlansLock theirs(path);
        ASSERT_TRUE(theirs.tryLock());
        edit(QStringLiteral("Orangery"));
        ASSERT_TRUE(store->saveFailure());
        EXPECT_EQ(store->saveFailure()->problem, WriteOutcome::Problem::lockedElsewhere);
        EXPECT_EQ(fileBytes(), before);
        store->holdLock();
        EXPECT_EQ(fileBytes(), before);
    }
    // They let go without writing: the lock comes back and the save with it.
    store->holdLock();
    EXPECT_TRUE(lock->isStillOurs());
    EXPECT_FALSE(store->saveFailure());
    EXPECT_EQ(onDisk().first().venue, QStringLiteral("Orangery"));
}

TEST_F(StoreLockTest, ADeletedPlansFolderIsMadeAgainWithTheLockAtOnce)
{
    path = dir.filePath(QStringLiteral("plans/Tovelin.json"));
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("plans"))));
    writeEvents({namedEvent(QStringLiteral("Dinner"))});
    lock = std::make_shared<PlansLock>(path);
    ASSERT_TRUE(lock->tryLock());
    store = open();
    store->setLock(lock, true);

    ASSERT_TRUE(QDir(dir.filePath(QStringLiteral("plans"))).removeRecursively());
    store->holdLock();
    EXPECT_TRUE(lock->isStillOurs());
    struct stat st
    {
    };
    ASSERT_EQ(::stat(QFile::encodeName(dir.filePath(QStringLiteral("plans"))).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // Another program now finds the plans locked.
    PlansLock theirs(path);
    EXPECT_FALSE(theirs.tryLock());
    edit(QStringLiteral("Barn"));
    EXPECT_FALSE(store->saveFailure());
    EXPECT_EQ(onDisk().first().venue, QStringLiteral("Barn"));
}

// A folder where no lock file can be made (here a folder stands in its
// place) gets no write either, whatever the plans file itself would take.
TEST_F(StoreLockTest, WithoutTheLockNothingIsWritten)
{
    ASSERT_TRUE(QFile::remove(PlansLock::lockPath(path)));
    ASSERT_TRUE(QDir().mkdir(PlansLock::lockPath(path)));
    const QByteArray before = fileBytes();
    edit(QStringLiteral("Orangery"));
    ASSERT_TRUE(store->saveFailure());
    EXPECT_EQ(fileBytes(), before);
}

// A file-size limit fails the lock's write with EFBIG, which names the
// problem rather than killing the process.
TEST_F(StoreLockTest, AFileSizeLimitIsASaveFailureWithItsReason)
{
    ASSERT_TRUE(QFile::remove(PlansLock::lockPath(path)));
    const auto old = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit none = saved;
    none.rlim_cur = 0;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &none), 0);
    edit(QStringLiteral("Orangery"));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, old);

    ASSERT_TRUE(store->saveFailure());
    EXPECT_EQ(store->saveFailure()->systemError, EFBIG);
    EXPECT_EQ(store->saveFailure()->reason(),
              QStringLiteral("the disk reported a problem (File too large)"));
    store->holdLock();
    EXPECT_FALSE(store->saveFailure());
    EXPECT_EQ(onDisk().first().venue, QStringLiteral("Orangery"));
}

} // namespace
} // namespace tovelin::testing
