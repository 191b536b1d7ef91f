#include "ui/actions/data_file.h"

#include "store/plan_files.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace tovelin {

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
    if (path.isEmpty())
        return false;
    // A folder, a device or a pipe under that name is not ours to replace.
    // A link is the one thing in the folder under that name, and it is
    // what gets replaced: the file it leads to may be anyone's.
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) == 0 && !S_ISREG(st.st_mode) &&
        !S_ISLNK(st.st_mode))
        return false;
    // The plans file's own writer: it notices a write cut short by a full
    // disk, which a plain QSaveFile commit lets through as a short file.
    return PlanFiles().write(path, data, WriteTarget::exportedFile).ok();
}

} // namespace tovelin
