#include "ui/actions/data_file.h"

#include "store/plan_files.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace tovelin {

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
    // The plans file's own writer: it notices a write cut short by a full
    // disk, which a plain QSaveFile commit lets through as a short file.
    return PlanFiles().writeAtomically(path, data).ok();
}

} // namespace tovelin
