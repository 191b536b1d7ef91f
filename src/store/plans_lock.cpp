#include "store/plans_lock.h"

#include "store/unique_fd.h"

#include <QByteArrayList>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tovelin {

namespace {

std::unique_ptr<QLockFile> makeLock(const QString& path)
{
    auto lock = std::make_unique<QLockFile>(path);
    // The app holds the lock for hours: its age alone never makes it stale;
    // the checks below decide.
    lock->setStaleLockTime(0);
    return lock;
}

// What a QLockFile writes: its holder's pid, executable, host name, machine
// id and boot id, one a line.
struct LockDetails
{
    qint64 pid = 0;
    QByteArray app;
    QByteArray machine;
    QByteArray boot;
};

std::optional<LockDetails> detailsOf(const QByteArray& content)
{
    const QByteArrayList lines = content.split('\n');
    if (lines.size() < 4)
        return std::nullopt;
    bool ok = false;
    LockDetails d;
    d.pid = lines.at(0).toLongLong(&ok);
    if (!ok || d.pid <= 0)
        return std::nullopt;
    d.app = lines.at(1);
    d.machine = lines.at(3).trimmed();
    if (lines.size() > 4)
        d.boot = lines.at(4).trimmed();
    return d;
}

bool sameRunOfThisMachine(const LockDetails& d)
{
    return !d.machine.isEmpty() && d.machine == QSysInfo::machineUniqueId() &&
           (d.boot.isEmpty() || d.boot == QSysInfo::bootUniqueId());
}

// Whether the pid runs the holder's program; a pid taken by another program
// since then does not keep the lock.
bool runsHolder(const LockDetails& d)
{
    if (::kill(pid_t(d.pid), 0) != 0 && errno == ESRCH)
        return false;
    QString exe = QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(d.pid));
    // Unreadable for someone else's process: running is all we know.
    if (exe.isEmpty())
        return true;
    exe.remove(QLatin1String(" (deleted)"));
    return QFileInfo(exe).fileName() == QFileInfo(QFile::decodeName(d.app)).fileName();
}

qint64 ageMs(const struct stat& st)
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const qint64 ms = (qint64(now.tv_sec) - qint64(st.st_mtim.tv_sec)) * 1000 +
                      (qint64(now.tv_nsec) - qint64(st.st_mtim.tv_nsec)) / 1000000;
    // A clock of another machine may run ahead of ours.
    return ms < 0 ? -ms : ms;
}

// Removes the lock file at `path` when its holder is gone: nobody holds an
// flock on it (a living QLockFile always does), and its details name a
// process of this machine that has ended, or, when they cannot show the
// holder alive here (another machine, an empty file), it is old enough that
// no holder is still writing them. The flock taken here keeps anyone else
// from removing or replacing the file meanwhile.
bool removeIfLeftBehind(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    const UniqueFd fd(::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (fd.get() < 0)
        return false;
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        return false;
    struct stat held
    {
    };
    struct stat now
    {
    };
    if (::fstat(fd.get(), &held) != 0 || !S_ISREG(held.st_mode) ||
        ::lstat(name.constData(), &now) != 0 || now.st_dev != held.st_dev ||
        now.st_ino != held.st_ino)
        return false;

    QByteArray content(4096, Qt::Uninitialized);
    const ssize_t n = ::pread(fd.get(), content.data(), size_t(content.size()), 0);
    content.truncate(std::max<ssize_t>(n, 0));
    const auto details = detailsOf(content);
    bool leftBehind;
    if (details && sameRunOfThisMachine(*details))
        leftBehind = !runsHolder(*details);
    else
        leftBehind = ageMs(held) >= PlansLock::kStaleAfterMs;
    return leftBehind && ::unlink(name.constData()) == 0;
}

} // namespace

PlansLock::PlansLock(const QString& plansFile) : path_(lockPath(plansFile)), lock_(makeLock(path_))
{
}

PlansLock::~PlansLock()
{
    // A file at the path that is not ours is someone else's lock.
    if (lock_->isLocked() && !isStillOurs())
        retire();
    for (auto& lost : retired_)
        static_cast<void>(lost.release());
}

QString PlansLock::resolvedPath(const QString& plansFile)
{
    QFileInfo info(QFileInfo(plansFile).absoluteFilePath());
    // A link whose target does not exist yet names the file a save makes.
    for (int hops = 0; hops < 40 && info.isSymLink() && !info.exists(); ++hops)
        info = QFileInfo(info.symLinkTarget());
    if (info.exists())
        return info.canonicalFilePath();
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? info.absoluteFilePath() : QDir(folder).filePath(info.fileName());
}

QString PlansLock::lockPath(const QString& plansFile)
{
    return resolvedPath(plansFile) + QStringLiteral(".lock");
}

bool PlansLock::tryLockOnce()
{
    errno = 0;
    if (lock_->tryLock(0)) {
        error_ = 0;
        remember();
        return true;
    }
    error_ = lock_->error() == QLockFile::LockFailedError ? 0 : errno;
    return false;
}

bool PlansLock::tryLock(int waitMs)
{
    const QDeadlineTimer deadline(waitMs);
    const QString removal = path_ + QStringLiteral(".rmlock");
    // Bounded: a lock removed as left behind may be taken by another at once.
    for (int round = 0; round < 1000; ++round) {
        if (tryLockOnce())
            return true;
        if (!heldElsewhere())
            return false;
        // QLockFile's own take-over waits for a removal lock that a kill may
        // have left behind.
        removeIfLeftBehind(removal);
        if (removeIfLeftBehind(path_))
            continue;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(std::clamp<qint64>(deadline.remainingTime(), 1, 50));
    }
    return false;
}

void PlansLock::remember()
{
    const QByteArray name = QFile::encodeName(path_);
    // It names the holder and its machine: the user's alone, whatever the
    // umask.
    ::chmod(name.constData(), S_IRUSR | S_IWUSR);
    struct stat st
    {
    };
    if (::lstat(name.constData(), &st) == 0) {
        device_ = st.st_dev;
        inode_ = st.st_ino;
    }
}

bool PlansLock::isStillOurs() const
{
    if (!lock_->isLocked())
        return false;
    struct stat st
    {
    };
    return ::lstat(QFile::encodeName(path_).constData(), &st) == 0 && st.st_dev == device_ &&
           st.st_ino == inode_;
}

void PlansLock::refresh()
{
    const QByteArray name = QFile::encodeName(path_);
    struct stat st
    {
    };
    if (::lstat(name.constData(), &st) == 0 && ageMs(st) >= kRefreshAfterMs)
        ::utimensat(AT_FDCWD, name.constData(), nullptr, AT_SYMLINK_NOFOLLOW);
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

void PlansLock::retire()
{
    struct stat st
    {
    };
    const bool nothingThere = ::lstat(QFile::encodeName(path_).constData(), &st) != 0;
    if (nothingThere)
        lock_.reset();
    else
        retired_.push_back(std::move(lock_));
    lock_ = makeLock(path_);
}

PlansLock::State PlansLock::ensure()
{
    if (lock_->isLocked()) {
        if (isStillOurs()) {
            refresh();
            return State::held;
        }
        retire();
    }
    if (tryLock(0))
        return State::retaken;
    return heldElsewhere() ? State::heldElsewhere : State::unavailable;
}

bool PlansLock::takeOver()
{
    if (isStillOurs())
        return true;
    if (lock_->isLocked())
        retire();
    QFile::remove(path_ + QStringLiteral(".rmlock"));
    QFile::remove(path_);
    return tryLock(0);
}

} // namespace tovelin
