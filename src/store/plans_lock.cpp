#include "store/plans_lock.h"

#include <QFileInfo>

namespace tovelin {

PlansLock::PlansLock(const QString& plansFile) : lock_(lockPath(plansFile))
{
    // The app holds the lock for hours: only a holder that is gone makes a
    // lock stale, never its age.
    lock_.setStaleLockTime(0);
}

QString PlansLock::lockPath(const QString& plansFile)
{
    return plansFile + QStringLiteral(".lock");
}

bool PlansLock::tryLock(int waitMs)
{
    return lock_.tryLock(waitMs);
}

PlansLock::Holder PlansLock::holder() const
{
    qint64 pid = 0;
    QString host;
    QString name;
    if (!lock_.getLockInfo(&pid, &host, &name))
        return Holder::nobody;
    // The lock file names the holder's executable.
    return QFileInfo(name).fileName() == QLatin1String(kCompanionName) ? Holder::companion
                                                                       : Holder::app;
}

} // namespace tovelin
