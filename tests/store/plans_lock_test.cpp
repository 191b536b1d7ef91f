// The plans lock within one process and with forked holders; tests/cli tries
// it between the real programs.

#include "store/plans_lock.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tovelin {
namespace {

class PlansLockTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString lockFile() const { return PlansLock::lockPath(plans); }

    static void put(const QString& file, const QByteArray& content, qint64 ageMs = 0)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(content), content.size());
        f.close();
        if (ageMs > 0) {
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTimeUtc().addMSecs(-ageMs),
                                      QFileDevice::FileModificationTime));
        }
    }

    /// A pid that no process has now.
    static qint64 deadPid()
    {
        const pid_t child = ::fork();
        if (child == 0)
            ::_exit(0);
        int status = 0;
        ::waitpid(child, &status, 0);
        return child;
    }

    /// What a QLockFile writes, for a holder of that pid on that machine.
    static QByteArray details(qint64 pid, const QByteArray& machine, const QByteArray& boot)
    {
        return QByteArray::number(pid) + "\n/usr/bin/tovelin\nsomewhere\n" + machine + "\n" + boot +
               "\n";
    }

    QTemporaryDir dir;
    QString plans = dir.filePath(QStringLiteral("Tovelin.json"));
};

TEST_F(PlansLockTest, OneHolderAtATimeAndTheLockFileGoesWithIt)
{
    EXPECT_EQ(lockFile(), plans + QStringLiteral(".lock"));
    {
        PlansLock first(plans);
        ASSERT_TRUE(first.tryLock());
        EXPECT_TRUE(QFileInfo::exists(lockFile()));

        PlansLock second(plans);
        EXPECT_FALSE(second.tryLock(100));
        EXPECT_TRUE(second.heldElsewhere());
        // This test program is not the companion.
        EXPECT_EQ(second.holder(), PlansLock::Holder::app);
    }
    EXPECT_FALSE(QFileInfo::exists(lockFile()));
}

TEST_F(PlansLockTest, TheLockOfAProcessThatDiedIsTakenOver)
{
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        PlansLock lock(plans);
        // Gone without letting go, as in a crash.
        ::_exit(lock.tryLock() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_EQ(WEXITSTATUS(status), 0);
    ASSERT_TRUE(QFileInfo::exists(lockFile()));

    PlansLock lock(plans);
    EXPECT_TRUE(lock.tryLock());
}

// Locks whose holder cannot be shown alive: taken over once they are a few
// seconds old, never while young (a holder may still be writing its details).
struct LeftLock
{
    const char* label;
    enum Content { empty, otherMachine, thisMachineDead, garbage } content;
    bool removalLockLeft; // a kill during a take-over left "{lock}.rmlock"
    qint64 ageMs;
    bool takenOver;
};

void PrintTo(const LeftLock& c, std::ostream* os)
{
    *os << c.label;
}

class LeftBehind : public PlansLockTest, public ::testing::WithParamInterface<LeftLock>
{
};

TEST_P(LeftBehind, IsTakenOverOnlyWhenItsHolderCannotBeAlive)
{
    const LeftLock& c = GetParam();
    QByteArray content;
    switch (c.content) {
    case LeftLock::empty:
        break;
    case LeftLock::otherMachine:
        content = details(deadPid(), "0123456789abcdef0123456789abcdef", "another-boot");
        break;
    case LeftLock::thisMachineDead:
        content = details(deadPid(), QSysInfo::machineUniqueId(), QSysInfo::bootUniqueId());
        break;
    case LeftLock::garbage:
        content = QByteArray("\x01\xff not a lock\n\n\n\n", 16);
        break;
    }
    put(lockFile(), content, c.ageMs);
    if (c.removalLockLeft)
        put(lockFile() + QStringLiteral(".rmlock"), QByteArray(), c.ageMs);

    PlansLock lock(plans);
    EXPECT_EQ(lock.tryLock(0), c.takenOver);
    EXPECT_EQ(lock.isStillOurs(), c.takenOver);
    if (c.takenOver && c.ageMs > 0) {
        // Nothing of the old holder is left to lock anyone out later.
        EXPECT_FALSE(QFileInfo::exists(lockFile() + QStringLiteral(".rmlock")));
    }
    if (!c.takenOver) {
        EXPECT_TRUE(lock.heldElsewhere());
    }
}

constexpr qint64 kOld = 60000;
INSTANTIATE_TEST_SUITE_P(
    Locks, LeftBehind,
    ::testing::Values(
        LeftLock{"EmptyAndOld", LeftLock::empty, false, kOld, true},
        LeftLock{"EmptyAndYoung", LeftLock::empty, false, 0, false},
        LeftLock{"GarbageAndOld", LeftLock::garbage, false, kOld, true},
        LeftLock{"OtherMachineAndOld", LeftLock::otherMachine, false, kOld, true},
        LeftLock{"OtherMachineAndYoung", LeftLock::otherMachine, false, 0, false},
        LeftLock{"ThisMachineDeadWithRemovalLock", LeftLock::thisMachineDead, true, 0, true},
        LeftLock{"ThisMachineDeadWithOldRemovalLock", LeftLock::thisMachineDead, true, kOld, true},
        LeftLock{"EmptyWithOldRemovalLock", LeftLock::empty, true, kOld, true}),
    [](const auto& info) { return std::string(info.param.label); });

// A living holder keeps its lock, whatever its file claims and however old:
// it holds an flock on the file.
TEST_F(PlansLockTest, ALivingHolderKeepsAnOldLockThatNamesAnotherMachine)
{
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        PlansLock lock(plans);
        const char ok = lock.tryLock() ? '1' : '0';
        // The parent fails on its read when this write does not arrive.
        if (::write(ready[1], &ok, 1) != 1)
            ::_exit(1);
        ::pause();
        ::_exit(0);
    }
    char ok = 0;
    ASSERT_EQ(::read(ready[0], &ok, 1), 1);
    ASSERT_EQ(ok, '1');
    // Rewritten in place: still the holder's file.
    {
        QFile f(lockFile());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.resize(0);
        f.write(details(deadPid(), "0123456789abcdef0123456789abcdef", "another-boot"));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTimeUtc().addMSecs(-kOld),
                                  QFileDevice::FileModificationTime));
    }
    PlansLock lock(plans);
    EXPECT_FALSE(lock.tryLock(200));
    EXPECT_TRUE(lock.heldElsewhere());
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
}

// On a shared drive another machine cannot ask whether our process lives; the
// lock file's time tells it, so a holder keeps that time fresh.
TEST_F(PlansLockTest, AHolderKeepsItsLockFileFreshAndLeavesItsDetailsAlone)
{
    PlansLock lock(plans);
    ASSERT_TRUE(lock.tryLock(0));
    QFile f(lockFile());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray details = f.readAll();
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTimeUtc().addMSecs(-kOld),
                              QFileDevice::FileModificationTime));
    f.close();

    EXPECT_EQ(lock.ensure(), PlansLock::State::held);
    const qint64 age = QFileInfo(lockFile()).lastModified().msecsTo(QDateTime::currentDateTime());
    EXPECT_LT(age, PlansLock::kStaleAfterMs);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), details);
}

TEST_F(PlansLockTest, TakeOverRemovesAnyHolderAndThatHolderNoLongerFindsItOurs)
{
    PlansLock first(plans);
    ASSERT_TRUE(first.tryLock());
    PlansLock second(plans);
    ASSERT_FALSE(second.tryLock());
    ASSERT_TRUE(second.takeOver());
    EXPECT_TRUE(second.isStillOurs());
    EXPECT_FALSE(first.isStillOurs());
    EXPECT_EQ(first.ensure(), PlansLock::State::heldElsewhere);
}

TEST_F(PlansLockTest, EnsureTakesTheLockBackWhenItsFileWentAway)
{
    PlansLock lock(plans);
    EXPECT_EQ(lock.ensure(), PlansLock::State::retaken);
    EXPECT_EQ(lock.ensure(), PlansLock::State::held);

    ASSERT_TRUE(QFile::remove(lockFile()));
    EXPECT_FALSE(lock.isStillOurs());
    EXPECT_EQ(lock.ensure(), PlansLock::State::retaken);
    EXPECT_TRUE(QFileInfo::exists(lockFile()));
    PlansLock other(plans);
    EXPECT_FALSE(other.tryLock());
}

TEST_F(PlansLockTest, ALockWhoseFileWasTakenByAnotherLeavesTheirFileAlone)
{
    auto first = std::make_unique<PlansLock>(plans);
    ASSERT_TRUE(first->tryLock());
    ASSERT_TRUE(QFile::remove(lockFile()));
    PlansLock second(plans);
    ASSERT_TRUE(second.tryLock());

    EXPECT_EQ(first->ensure(), PlansLock::State::heldElsewhere);
    first.reset();
    EXPECT_TRUE(second.isStillOurs());
}

TEST_F(PlansLockTest, WithoutAFolderThereIsNoLockAndNoOneElseHoldsIt)
{
    PlansLock lock(dir.filePath(QStringLiteral("missing/Tovelin.json")));
    EXPECT_FALSE(lock.tryLock());
    EXPECT_FALSE(lock.heldElsewhere());
    EXPECT_EQ(lock.ensure(), PlansLock::State::unavailable);
    EXPECT_EQ(lock.error(), ENOENT);
}

TEST_F(PlansLockTest, TheLockFileIsTheUsersAloneWhateverTheUmask)
{
    const mode_t old = ::umask(0);
    PlansLock lock(plans);
    const bool taken = lock.tryLock();
    ::umask(old);
    ASSERT_TRUE(taken);
    struct stat st
    {
    };
    ASSERT_EQ(::stat(QFile::encodeName(lockFile()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
}

// Every path to one plans file names one lock: the lock sits beside the real
// file, whichever link led there.
TEST_F(PlansLockTest, LinksAreResolvedBeforeTheLockIsNamed)
{
    const QString real = dir.filePath(QStringLiteral("real"));
    ASSERT_TRUE(QDir().mkpath(real));
    const QString target = QDir(real).filePath(QStringLiteral("plans.json"));
    const QString fileLink = dir.filePath(QStringLiteral("Tovelin.json"));
    const QString folderLink = dir.filePath(QStringLiteral("linked"));
    ASSERT_TRUE(QFile::link(target, fileLink));
    ASSERT_TRUE(QFile::link(real, folderLink));
    const QString canonicalTarget =
        QDir(QFileInfo(real).canonicalFilePath()).filePath(QStringLiteral("plans.json"));

    // Before the file exists (a link that a first save fills) and after.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(PlansLock::lockPath(fileLink), canonicalTarget + QStringLiteral(".lock"));
        EXPECT_EQ(PlansLock::lockPath(QDir(folderLink).filePath(QStringLiteral("plans.json"))),
                  canonicalTarget + QStringLiteral(".lock"));
        EXPECT_EQ(PlansLock::lockPath(target), canonicalTarget + QStringLiteral(".lock"));
        put(target, "[]");
    }
    PlansLock viaLink(fileLink);
    ASSERT_TRUE(viaLink.tryLock());
    PlansLock direct(target);
    EXPECT_FALSE(direct.tryLock());
    EXPECT_TRUE(direct.heldElsewhere());
}

} // namespace
} // namespace tovelin
