#include "store/plan_files.h"

#include "store/plans_lock.h"
#include "store/unique_fd.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tovelin {

namespace {

// A rename or a newly created file is only durable once the folder entry
// itself has reached the disk.
bool syncFolder(int dir)
{
    int rc;
    do {
        rc = ::fsync(dir);
    } while (rc != 0 && errno == EINTR);
    return rc == 0;
}

bool syncFolderOf(const QString& path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = syncFolder(fd);
    ::close(fd);
    return synced;
}

mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

QString displayed(const QString& folder)
{
    return QDir::toNativeSeparators(QDir::cleanPath(folder));
}

// The longest file name, in bytes, that Linux file systems take.
constexpr qsizetype kMaxNameBytes = 255;

// Our own marker in the names of temporary files: hidden, and nothing a
// person would name a file, so the clean-up can never take a user's file
// (a backup such as "Tovelin.json.backup") for one of ours.
constexpr char kMarker[] = ".tovelin-save-";
constexpr qsizetype kRandomLetters = 6;

QByteArray randomLetters()
{
    static constexpr char kAlphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray letters(kRandomLetters, Qt::Uninitialized);
    for (char& c : letters)
        c = kAlphabet[QRandomGenerator::global()->bounded(int(sizeof kAlphabet - 1))];
    return letters;
}

// ".{name}.tovelin-save-" beside the file; a name near the file system's
// limit (an export named after a long event name, say) leaves no room for
// that, and its temporary files go under ".tovelin-save-" alone.
QByteArray temporaryPrefix(const QByteArray& name)
{
    QByteArray prefix = '.' + name + kMarker;
    if (prefix.size() + kRandomLetters > kMaxNameBytes)
        prefix = QByteArray(kMarker);
    return prefix;
}

bool isTemporaryName(const QByteArray& entry, const QByteArray& name)
{
    for (const QByteArray& prefix : {'.' + name + kMarker, QByteArray(kMarker)}) {
        if (entry.size() != prefix.size() + kRandomLetters || !entry.startsWith(prefix))
            continue;
        const QByteArray letters = entry.mid(prefix.size());
        if (std::all_of(letters.cbegin(), letters.cend(),
                        [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }))
            return true;
    }
    return false;
}

// The file a write of `target` at `path` replaces.
QString destinationOf(const QString& path, WriteTarget target)
{
    if (target == WriteTarget::plansFile) {
        // Through a symbolic link, or a chain of them, the file at the end is
        // replaced, in its own folder, and every link stays a link. The lock
        // is named after that same file, so it guards what is written.
        if (QFileInfo(path).isSymLink())
            return PlansLock::resolvedPath(path);
    }
    return QFileInfo(path).absoluteFilePath();
}

// The folder a write works in, opened once so that every step names the same
// folder even if its path is renamed meanwhile.
UniqueFd openFolder(const QString& path)
{
    return UniqueFd(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

// Our temporary files in the folder for `name` that no running write holds:
// a write keeps its file locked from before it has a name until after the
// rename, and the lock goes with the process when it is killed. Only plain
// files of this user count. With `remove`, each is deleted while its lock
// is held, after checking that the name still leads to the file checked.
QList<QByteArray> leftoversIn(int dir, const QByteArray& name, bool remove)
{
    QList<QByteArray> found;
    const int listing = ::dup(dir);
    if (listing < 0)
        return found;
    DIR* entries = ::fdopendir(listing);
    if (!entries) {
        ::close(listing);
        return found;
    }
    ::rewinddir(entries);
    while (const dirent* entry = ::readdir(entries)) {
        const QByteArray candidate(entry->d_name);
        if (!isTemporaryName(candidate, name))
            continue;
        const int fd =
            ::openat(dir, candidate.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat held;
        struct stat named;
        const bool ours = ::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) &&
                          held.st_uid == ::geteuid() && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        if (ours) {
            found.append(candidate);
            if (remove && ::fstatat(dir, candidate.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
                named.st_dev == held.st_dev && named.st_ino == held.st_ino)
                ::unlinkat(dir, candidate.constData(), 0);
        }
        ::close(fd);
    }
    ::closedir(entries);
    return found;
}

// A new temporary file without a name, so that a kill leaves nothing
// behind; -1 where the file system has no such files.
int openUnnamed(int dir)
{
    return ::openat(dir, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
}

int openNamed(int dir, const QByteArray& prefix, QByteArray* made)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray candidate = prefix + randomLetters();
        const int fd = ::openat(dir, candidate.constData(),
                                O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) {
            *made = candidate;
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    return -1;
}

// Gives an unnamed file a temporary name, from which a rename can put it
// in place (a link cannot replace a file). Linking by descriptor needs a
// privilege; the descriptor's entry under /proc does not.
bool giveName(int fd, int dir, const QByteArray& prefix, QByteArray* made)
{
    const QByteArray procEntry = "/proc/self/fd/" + QByteArray::number(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray candidate = prefix + randomLetters();
        int rc = ::linkat(fd, "", dir, candidate.constData(), AT_EMPTY_PATH);
        if (rc != 0 && errno != EEXIST)
            rc = ::linkat(AT_FDCWD, procEntry.constData(), dir, candidate.constData(),
                          AT_SYMLINK_FOLLOW);
        if (rc == 0) {
            *made = candidate;
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

} // namespace

WriteOutcome WriteOutcome::fromErrno(int error, const QString& folder)
{
    WriteOutcome o;
    o.folder = folder;
    o.systemError = error;
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        o.problem = Problem::noSpace;
        break;
    case EACCES:
    case EPERM:
    case EROFS:
        o.problem = Problem::noPermission;
        break;
    case ENOENT:
    case ENOTDIR:
        o.problem = Problem::folderMissing;
        break;
    default:
        o.problem = Problem::failed;
        break;
    }
    return o;
}

QString WriteOutcome::reason() const
{
    switch (problem) {
    case Problem::none:
        return {};
    case Problem::noSpace:
        return QCoreApplication::translate("WriteOutcome", "no space left on the disk");
    case Problem::noPermission:
        return QCoreApplication::translate("WriteOutcome", "no permission to write to %1")
            .arg(displayed(folder));
    case Problem::folderMissing:
        return QCoreApplication::translate("WriteOutcome", "the folder %1 no longer exists")
            .arg(displayed(folder));
    case Problem::tooLarge:
        return QCoreApplication::translate(
            "WriteOutcome", "the plans have grown larger than a plans file may be (1 GiB)");
    case Problem::notEncodable:
        return QCoreApplication::translate("WriteOutcome",
                                           "the plans could not be put into the file's format");
    case Problem::failed:
        return QCoreApplication::translate("WriteOutcome", "the disk reported a problem (%1)")
            .arg(QString::fromLocal8Bit(std::strerror(systemError)));
    case Problem::lockedElsewhere:
        return QCoreApplication::translate("WriteOutcome",
                                           "another program is working on the plans");
    case Problem::changedElsewhere:
        return QCoreApplication::translate(
            "WriteOutcome", "another program changed the plans file while Tovelin could not save");
    }
    return {};
}

bool PlanFiles::exists(const QString& path) const
{
    return QFileInfo::exists(path);
}

std::optional<QByteArray> PlanFiles::read(const QString& path) const
{
    // Only a regular file is a plans file: opening a folder can succeed with
    // nothing to read, and reading a pipe could wait forever.
    const QFileInfo info(path);
    if (!info.isFile())
        return std::nullopt;
    if (info.size() > sizeLimit_)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError || bytes.size() > sizeLimit_)
        return std::nullopt;
    return bytes;
}

bool PlanFiles::rename(const QString& from, const QString& to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    // The kernel refuses atomically when the target exists; QFile::rename
    // only checks first, which leaves a window for overwriting.
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) ==
        0) {
        syncFolderOf(to);
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // File systems without that flag.
    if (!QFile::rename(from, to))
        return false;
    syncFolderOf(to);
    return true;
}

WriteOutcome PlanFiles::writeAtomically(const QString& path, const QByteArray& bytes)
{
    return write(path, bytes, WriteTarget::plansFile);
}

WriteOutcome PlanFiles::write(const QString& path, const QByteArray& bytes, WriteTarget target)
{
    const QFileInfo destination(destinationOf(path, target));
    const QString folder = destination.absolutePath();

    // A file the reader would refuse is never written: the old one, which
    // still reads, is worth more.
    if (bytes.size() > sizeLimit_)
        return {WriteOutcome::Problem::tooLarge, folder, 0};

    // Written by hand rather than with QSaveFile, which keeps the system's
    // error to itself (the user is told why a save failed), follows links
    // and leaves temporary files under names a person might choose.
    const QByteArray name = QFile::encodeName(destination.fileName());
    if (name.isEmpty())
        return WriteOutcome::fromErrno(EISDIR, folder);
    // Every step works on the folder opened once, so a folder swapped for
    // a link half-way cannot send the file elsewhere.
    const UniqueFd dir = openFolder(folder);
    if (dir.get() < 0)
        return WriteOutcome::fromErrno(errno, folder);
    const QByteArray prefix = temporaryPrefix(name);
    // The plans file's leftovers are cleared when the plans lock is taken;
    // an export clears those of earlier exports under its name here.
    if (target == WriteTarget::exportedFile)
        leftoversIn(dir.get(), name, true);

    // The new file keeps the permissions of the one it replaces; a link an
    // export replaces has none of its own to keep.
    struct stat old;
    const int lookup = target == WriteTarget::plansFile ? 0 : AT_SYMLINK_NOFOLLOW;
    mode_t mode = target == WriteTarget::plansFile ? 0600 : newFileMode();
    if (::fstatat(dir.get(), name.constData(), &old, lookup) == 0 && S_ISREG(old.st_mode))
        mode = old.st_mode & 07777;

    const auto fill = [&](int fd) -> int {
        // Held until the file has its final name, so that no clean-up takes
        // it for a leftover meanwhile. A file system without locks still
        // writes; its clean-up then finds every file locked and keeps it.
        ::flock(fd, LOCK_EX | LOCK_NB);
        if (::fchmod(fd, mode) != 0)
            return errno;
        const char* data = bytes.constData();
        qsizetype left = bytes.size();
        while (left > 0) {
            const qint64 n = writeSome(fd, data, left);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                return errno;
            }
            data += n;
            left -= n;
        }
        // The data must be on the disk before the rename makes it the file,
        // or a power cut could leave a complete name over empty content. A
        // full disk can also first show here, on delayed allocation.
        if (::fdatasync(fd) != 0)
            return errno;
        return 0;
    };

    QByteArray temporary;
    int fd = unnamedTemporaryFiles() ? openUnnamed(dir.get()) : -1;
    const bool unnamed = fd >= 0;
    if (!unnamed)
        fd = openNamed(dir.get(), prefix, &temporary);
    if (fd < 0)
        return WriteOutcome::fromErrno(errno, folder);
    int error = fill(fd);
    if (error == 0 && unnamed && !giveName(fd, dir.get(), prefix, &temporary)) {
        // The folder made an unnamed file but cannot link one (no /proc):
        // the bytes go once more into a named file.
        ::close(fd);
        fd = openNamed(dir.get(), prefix, &temporary);
        if (fd < 0)
            return WriteOutcome::fromErrno(errno, folder);
        error = fill(fd);
    }
    // The error is taken before the clean-up, whose calls may change errno.
    const auto discard = [&](int failure) {
        if (!temporary.isEmpty())
            ::unlinkat(dir.get(), temporary.constData(), 0);
        return WriteOutcome::fromErrno(failure, folder);
    };
    if (error != 0) {
        ::close(fd);
        return discard(error);
    }
    // A second descriptor keeps the lock over the close, whose error
    // counts (a network file system may report a failed write only there).
    const int lock = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    const auto unlock = [lock] {
        if (lock >= 0)
            ::close(lock);
    };
    if (::close(fd) != 0) {
        error = errno;
        const WriteOutcome outcome = discard(error);
        unlock();
        return outcome;
    }
    // rename(2) replaces the entry itself: a link under the name is
    // replaced, never followed.
    if (::renameat(dir.get(), temporary.constData(), dir.get(), name.constData()) != 0) {
        error = errno;
        const WriteOutcome outcome = discard(error);
        unlock();
        return outcome;
    }
    unlock();
    // The new content is in place; a failed folder sync only weakens the
    // guarantee against a power cut, so it does not turn into a failure.
    syncFolder(dir.get());
    return WriteOutcome::success();
}

qint64 PlanFiles::writeSome(int fd, const char* data, qint64 size)
{
    return ::write(fd, data, size_t(size));
}

QStringList PlanFiles::leftovers(const QString& path, WriteTarget target)
{
    const QFileInfo destination(destinationOf(path, target));
    const UniqueFd dir = openFolder(destination.absolutePath());
    QStringList found;
    if (dir.get() < 0)
        return found;
    const QDir folder(destination.absolutePath());
    for (const QByteArray& name :
         leftoversIn(dir.get(), QFile::encodeName(destination.fileName()), false))
        found.append(folder.filePath(QFile::decodeName(name)));
    return found;
}

bool PlanFiles::isTemporaryName(const QString& fileName, const QString& destinationName)
{
    return tovelin::isTemporaryName(QFile::encodeName(fileName),
                                    QFile::encodeName(destinationName));
}

void PlanFiles::removeLeftovers(const QString& path, WriteTarget target)
{
    const QFileInfo destination(destinationOf(path, target));
    const UniqueFd dir = openFolder(destination.absolutePath());
    if (dir.get() >= 0)
        leftoversIn(dir.get(), QFile::encodeName(destination.fileName()), true);
}

} // namespace tovelin
