#include "ui/actions/data_file.h"

#include "exchange/export_name.h"
#include "store/plan_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace tovelin {

namespace {

/// The atomic write puts its bytes under the target's name plus ".XXXXXX"
/// first; a name within this many bytes of the file system's limit leaves
/// no room for that.
constexpr qsizetype kTemporarySuffixBytes = 7;

bool tooLongForATemporaryBeside(const QString& path)
{
    return QFile::encodeName(QFileInfo(path).fileName()).size() + kTemporarySuffixBytes >
           ExportName::kMaxFileNameBytes;
}

/// Writes `data` whole under a short name in the target's folder, then
/// renames it over the target in one step, as the plain atomic write does.
bool writeThroughShortName(QString target, const QByteArray& data)
{
    // Through a symbolic link the file it points at is replaced.
    if (const QFileInfo link(target); link.isSymLink() && !link.symLinkTarget().isEmpty())
        target = link.symLinkTarget();
    const QString stage = QFileInfo(target).absoluteDir().filePath(
        QStringLiteral(".tovelin-export-") + QUuid::createUuid().toString(QUuid::Id128));
    if (!PlanFiles().writeAtomically(stage, data).ok())
        return false;
    const QByteArray from = QFile::encodeName(stage);
    const QByteArray to = QFile::encodeName(target);
    // A file replaced keeps its permissions.
    struct stat old;
    if (::stat(to.constData(), &old) == 0 && S_ISREG(old.st_mode))
        ::chmod(from.constData(), old.st_mode & 07777);
    if (std::rename(from.constData(), to.constData()) != 0) {
        ::unlink(from.constData());
        return false;
    }
    return true;
}

} // namespace

QString fileExtension(FileType type)
{
    return type == FileType::pdf ? QStringLiteral("pdf") : QStringLiteral("csv");
}

QString fileFilter(FileType type)
{
    return type == FileType::pdf
               ? QCoreApplication::translate("DataFile", "PDF document (*.pdf)")
               : QCoreApplication::translate("DataFile", "CSV spreadsheet (*.csv)");
}

DataFile DataFile::read(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return {};
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return {f.readAll()};
}

bool DataFile::write(const QString& path) const
{
    // A folder, a device or a pipe under that name is not ours to replace.
    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        return false;
    // A name as long as the file system allows, such as the proposal for an
    // event with a very long name, is still saved.
    if (tooLongForATemporaryBeside(path))
        return writeThroughShortName(path, data);
    // The plans file's own writer: it notices a write cut short by a full
    // disk, which a plain QSaveFile commit lets through as a short file.
    return PlanFiles().writeAtomically(path, data).ok();
}

} // namespace tovelin
