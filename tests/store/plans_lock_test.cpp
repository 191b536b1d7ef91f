// The plans lock within one process; tests/cli tries it between real
// processes.

#include "store/plans_lock.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace tovelin {
namespace {

TEST(PlansLock, OneHolderAtATimeAndTheLockFileGoesWithIt)
{
    QTemporaryDir dir;
    const QString plans = dir.filePath(QStringLiteral("Tovelin.json"));
    EXPECT_EQ(PlansLock::lockPath(plans), plans + QStringLiteral(".lock"));
    {
        PlansLock first(plans);
        ASSERT_TRUE(first.tryLock());
        EXPECT_TRUE(QFileInfo::exists(PlansLock::lockPath(plans)));

        PlansLock second(plans);
        EXPECT_FALSE(second.tryLock(100));
        EXPECT_TRUE(second.heldElsewhere());
        // This test program is not the companion.
        EXPECT_EQ(second.holder(), PlansLock::Holder::app);
    }
    EXPECT_FALSE(QFileInfo::exists(PlansLock::lockPath(plans)));
}

TEST(PlansLock, TheLockOfAProcessThatDiedIsTakenOver)
{
    QTemporaryDir dir;
    const QString plans = dir.filePath(QStringLiteral("Tovelin.json"));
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
    ASSERT_TRUE(QFileInfo::exists(PlansLock::lockPath(plans)));

    PlansLock lock(plans);
    EXPECT_TRUE(lock.tryLock());
}

TEST(PlansLock, IsRenewedWhenItsFolderWasDeletedAndMadeAgain)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("plans"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString plans = QDir(folder).filePath(QStringLiteral("Tovelin.json"));
    PlansLock lock(plans);
    ASSERT_TRUE(lock.tryLock());
    EXPECT_TRUE(lock.renew());

    ASSERT_TRUE(QDir(folder).removeRecursively());
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(lock.renew());
    EXPECT_TRUE(QFileInfo::exists(PlansLock::lockPath(plans)));
    PlansLock other(plans);
    EXPECT_FALSE(other.tryLock());
}

TEST(PlansLock, WithoutAFolderThereIsNoLockAndNoOneElseHoldsIt)
{
    QTemporaryDir dir;
    PlansLock lock(dir.filePath(QStringLiteral("missing/Tovelin.json")));
    EXPECT_FALSE(lock.tryLock());
    EXPECT_FALSE(lock.heldElsewhere());
    EXPECT_FALSE(lock.renew());
}

} // namespace
} // namespace tovelin
