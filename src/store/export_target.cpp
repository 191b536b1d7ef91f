#include "store/export_target.h"

#include "store/plan_copies.h"
#include "store/plan_files.h"
#include "store/plans_lock.h"
#include "store/store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>
#include <utility>

#include <sys/stat.h>

namespace tovelin {

namespace {

// The path with the links and dots of its folder resolved and its own name
// kept: a link under that name is itself what an export replaces.
QString spelled(const QString& path)
{
    const QFileInfo info(QFileInfo(path).absoluteFilePath());
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return QDir(folder.isEmpty() ? QDir::cleanPath(info.absolutePath()) : folder)
        .filePath(info.fileName());
}

std::optional<std::pair<dev_t, ino_t>> fileId(const QString& path)
{
    struct stat st
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return std::make_pair(st.st_dev, st.st_ino);
}

bool sameFile(const QString& a, const QString& b)
{
    const auto idA = fileId(a);
    return idA && idA == fileId(b);
}

ExportVerdict refused(ExportVerdict::Refusal refusal, const QString& what, const QString& path)
{
    return {refusal, what + QLatin1Char(' ') + path};
}

// One spelling of the target against one spelling of the plans file.
ExportVerdict judge(const QString& target, const QString& plans)
{
    using Refusal = ExportVerdict::Refusal;
    const QFileInfo t(target);
    const QFileInfo p(plans);
    if (t.absolutePath() != p.absolutePath())
        return {};
    // A save's temporary files are named after the file the save replaces.
    if (PlanFiles::isTemporaryName(t.fileName(), p.fileName()))
        return refused(Refusal::saveTemporary,
                       QStringLiteral("a temporary file of a save of the plans,"), target);
    if (Store::isMovedAsideName(plans, t.fileName()))
        return refused(Refusal::movedAside, QStringLiteral("the unreadable plans moved aside to"),
                       target);
    return {};
}

ExportVerdict judgeCopy(const QString& target, const QString& plans)
{
    const QFileInfo t(target);
    if (t.absolutePath() == PlansLock::resolvedPath(PlanCopies::folderOf(plans)) &&
        PlanCopies::parseName(plans, t.fileName()))
        return refused(ExportVerdict::Refusal::planCopy, QStringLiteral("the copy of the plans"),
                       target);
    return {};
}

} // namespace

ExportVerdict checkExportTarget(const QString& target, const QString& plansFile)
{
    using Refusal = ExportVerdict::Refusal;
    if (target.isEmpty() || plansFile.isEmpty())
        return {};
    // The plans as the store names them (where unreadable plans are moved
    // aside and copies kept) and at the end of any links (where the lock
    // and a save's temporary files are).
    const QString plansNamed = spelled(plansFile);
    const QString plansReal = PlansLock::resolvedPath(plansFile);
    const QString lock = PlansLock::lockPath(plansFile);
    // The target itself, and what a link under its name leads to.
    for (const QString& t : {spelled(target), PlansLock::resolvedPath(target)}) {
        if (t == plansNamed || t == plansReal || sameFile(t, plansReal))
            return refused(Refusal::plansFile, QStringLiteral("the plans file"), plansFile);
        if (t == lock || sameFile(t, lock))
            return refused(Refusal::plansLock, QStringLiteral("the plans file's lock"), target);
        for (const QString& plans : {plansNamed, plansReal}) {
            if (ExportVerdict v = judge(t, plans); !v.allowed())
                return v;
            if (ExportVerdict v = judgeCopy(t, plans); !v.allowed())
                return v;
        }
    }
    return {};
}

ExportVerdict checkProposedTarget(const QString& path)
{
    struct stat st
    {
    };
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || S_ISREG(st.st_mode))
        return {};
    const char* what = S_ISFIFO(st.st_mode)                         ? "a named pipe"
                       : S_ISLNK(st.st_mode)                        ? "a link"
                       : S_ISDIR(st.st_mode)                        ? "a folder"
                       : S_ISSOCK(st.st_mode)                       ? "a socket"
                       : S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) ? "a device"
                                                                    : "something other than a file";
    return refused(ExportVerdict::Refusal::notARegularFile, QString::fromLatin1(what), path);
}

} // namespace tovelin
