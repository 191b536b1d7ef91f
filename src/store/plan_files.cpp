#include "store/plan_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tovelin {

namespace {

// A rename or a newly created file is only durable once the folder entry
// itself has reached the disk.
bool syncFolderOf(const QString& path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    int rc;
    do {
        rc = ::fsync(fd);
    } while (rc != 0 && errno == EINTR);
    ::close(fd);
    return rc == 0;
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

// The suffix that a write gives its temporary file: six letters or digits,
// as mkstemp makes them (and as earlier versions' writes made them too).
const QRegularExpression& leftoverSuffix()
{
    static const QRegularExpression re(QStringLiteral("^\\.[A-Za-z0-9]{6}$"));
    return re;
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
    // Through a symbolic link the file it points at is replaced, in its own
    // folder, and the link stays a link.
    QString target = path;
    if (const QFileInfo link(path); link.isSymLink() && !link.symLinkTarget().isEmpty())
        target = link.symLinkTarget();
    const QString folder = QFileInfo(target).absolutePath();

    // A file the reader would refuse is never written: the old one, which
    // still reads, is worth more.
    if (bytes.size() > sizeLimit_)
        return {WriteOutcome::Problem::tooLarge, folder, 0};

    // Written by hand rather than with QSaveFile, which keeps the system's
    // error to itself: the user is told why a save failed.
    const QByteArray targetName = QFile::encodeName(target);
    QByteArray temporary = targetName + QByteArrayLiteral(".XXXXXX");
    // A name near the file system's limit leaves no room for the suffix (an
    // export named after a long event name, say): such a file is made under
    // a short hidden name in the same folder, so the rename stays atomic.
    if (QFile::encodeName(QFileInfo(target).fileName()).size() + 7 > kMaxNameBytes)
        temporary = QFile::encodeName(folder) + QByteArrayLiteral("/.tovelin-XXXXXX");
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return WriteOutcome::fromErrno(errno, folder);

    // The error is taken before the clean-up, whose calls may change errno.
    const auto discard = [&](int error) {
        ::unlink(temporary.constData());
        return WriteOutcome::fromErrno(error, folder);
    };
    const auto fail = [&](int error) {
        ::close(fd);
        return discard(error);
    };

    // The new file keeps the permissions of the one it replaces.
    struct stat old;
    const mode_t mode = ::stat(targetName.constData(), &old) == 0 && S_ISREG(old.st_mode)
                            ? (old.st_mode & 07777)
                            : newFileMode();
    ::fchmod(fd, mode);

    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const qint64 n = writeSome(fd, data, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail(errno);
        }
        data += n;
        left -= n;
    }
    // The data must be on the disk before the rename makes it the plans
    // file, or a power cut could leave a complete name over empty content.
    // A full disk can also first show here, on delayed allocation.
    if (::fdatasync(fd) != 0)
        return fail(errno);
    if (::close(fd) != 0)
        return discard(errno);
    if (::rename(temporary.constData(), targetName.constData()) != 0)
        return discard(errno);
    // The new content is in place; a failed folder sync only weakens the
    // guarantee against a power cut, so it does not turn into a failure.
    syncFolderOf(target);
    return WriteOutcome::success();
}

qint64 PlanFiles::writeSome(int fd, const char* data, qint64 size)
{
    return ::write(fd, data, size_t(size));
}

QStringList PlanFiles::leftovers(const QString& path)
{
    const QFileInfo plans(path);
    const QDir folder = plans.absoluteDir();
    const QString name = plans.fileName();
    QStringList found;
    const QStringList candidates = folder.entryList(
        {name + QStringLiteral(".*")}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& candidate : candidates) {
        if (!leftoverSuffix().match(QStringView(candidate).mid(name.size())).hasMatch())
            continue;
        const QFileInfo info(folder.filePath(candidate));
        // Only plain files that a write could have made; a link of that
        // name points somewhere else and is not ours to delete.
        if (info.isSymLink() || !info.isFile())
            continue;
        found.append(info.filePath());
    }
    return found;
}

void PlanFiles::removeLeftovers(const QString& path)
{
    for (const QString& leftover : leftovers(path))
        QFile::remove(leftover);
}

} // namespace tovelin
