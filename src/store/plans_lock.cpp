#include "store/plans_lock.h"

#include <QFileInfo>

namespace tovelin {

namespace {

std::unique_ptr<QLockFile> makeLock(const QString& path)
{
    auto lock = std::make_unique<QLockFile>(path);
    // The app holds the lock for hours: only a holder that is gone makes a
    // lock stale, never its age.
    lock->setStaleLockTime(0);
    return lock;
}

} // namespace

PlansLock::PlansLock(const QString& plansFile) : path_(lockPath(plansFile)), lock_(makeLock(path_))
{
}

QString PlansLock::lockPath(const QString& plansFile)
{
    return plansFile + QStringLiteral(".lock");
}

bool PlansLock::tryLock(int waitMs)
{
    return lock_->tryLock(waitMs);
}

PlansLock::Holder PlansLock::holder() const
{
    qint64 pid = 0;
    QString host;
    QString name;
    if (!lock_->getLockInfo(&pid, &host, &name))
        return Holder::nobody;
    // The lock file names the holder's executable.
    return QFileInfo(name).fileName() == QLatin1String(kCompanionName) ? Holder::companion
                                                                       : Holder::app;
}

bool PlansLock::renew()
{
    if (!lock_->isLocked())
        return false;
    if (QFileInfo::exists(path_))
        return true;
    // The old lock would delete whatever file is at its path when it lets
    // go, so it goes first, while nothing is there.
    lock_.reset();
    lock_ = makeLock(path_);
    return lock_->tryLock(0);
}

} // namespace tovelin
