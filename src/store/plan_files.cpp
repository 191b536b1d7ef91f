#include "store/plan_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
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

} // namespace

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
    // Far beyond any real plan; reading it whole could exhaust memory.
    constexpr qint64 kMaxBytes = qint64(1) << 30;
    if (info.size() > kMaxBytes)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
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

bool PlanFiles::writeAtomically(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    // The data must be on the disk before the rename makes it the plans
    // file, or a power cut could leave a complete name over empty content.
    if (::fdatasync(file.handle()) != 0) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit())
        return false;
    // The new content is in place; a failed folder sync only weakens the
    // guarantee against a power cut, so it does not turn into a failure.
    // Through a symbolic link the rename happened in the target's folder.
    const QString target = QFileInfo(path).canonicalFilePath();
    syncFolderOf(target.isEmpty() ? path : target);
    return true;
}

} // namespace tovelin
