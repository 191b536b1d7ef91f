#include "store/plan_copies.h"

#include "model/plan_file.h"
#include "rules/seating.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace tovelin::PlanCopies {

namespace {

QString baseOf(const QString& plansFile)
{
    return QFileInfo(plansFile).completeBaseName();
}

// Plain files of this user only: a link or a folder under one of our names
// was put there by someone else, and is neither counted, read nor removed.
bool isOwnFile(const QString& path)
{
    struct stat st
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode) &&
           st.st_uid == ::geteuid();
}

bool anythingAt(const QString& path)
{
    struct stat st
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

// The guests' phone numbers and allergies are in every copy: the folder is
// made the user's alone, whatever the umask. One that is there already must
// be a real folder of this user, so that no link sends the copies elsewhere.
bool makePrivateFolder(const QString& folder)
{
    const QByteArray name = QFile::encodeName(folder);
    struct stat st
    {
    };
    if (::lstat(name.constData(), &st) != 0) {
        if (::mkdir(name.constData(), S_IRWXU) != 0)
            return false;
        ::chmod(name.constData(), S_IRWXU);
        if (::lstat(name.constData(), &st) != 0)
            return false;
    }
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid();
}

QString stampedPath(const QString& plansFile, const QDate& day, const QString& suffix)
{
    return QDir(folderOf(plansFile))
        .filePath(baseOf(plansFile) + QLatin1Char('-') +
                  QLocale::c().toString(day, QStringLiteral("yyyy-MM-dd")) + suffix +
                  QStringLiteral(".json"));
}

} // namespace

QString folderOf(const QString& plansFile)
{
    return QDir(QFileInfo(plansFile).absolutePath()).filePath(QStringLiteral("Copies"));
}

QString dailyPath(const QString& plansFile, const QDate& day)
{
    return stampedPath(plansFile, day, QString());
}

std::optional<std::pair<QDate, std::optional<QTime>>> parseName(const QString& plansFile,
                                                                const QString& fileName)
{
    static const QRegularExpression stamp(
        QStringLiteral(R"(^-(\d{4}-\d{2}-\d{2})(?:-(\d{6}))?\.json$)"));
    const QString base = baseOf(plansFile);
    if (base.isEmpty() || !fileName.startsWith(base))
        return std::nullopt;
    const auto match = stamp.match(QStringView(fileName).mid(base.size()));
    if (!match.hasMatch())
        return std::nullopt;
    const QDate day = QDate::fromString(match.captured(1), QStringLiteral("yyyy-MM-dd"));
    if (!day.isValid())
        return std::nullopt;
    std::optional<QTime> time;
    if (match.hasCaptured(2)) {
        time = QTime::fromString(match.captured(2), QStringLiteral("HHmmss"));
        if (!time->isValid())
            return std::nullopt;
    }
    return std::make_pair(day, time);
}

QList<PlanCopy> list(const QString& plansFile, const PlanFiles& files, bool decode)
{
    QList<PlanCopy> copies;
    const QDir folder(folderOf(plansFile));
    const QStringList names = folder.entryList(QDir::Files | QDir::System | QDir::Hidden);
    for (const QString& name : names) {
        const auto stamp = parseName(plansFile, name);
        const QString path = folder.filePath(name);
        if (!stamp || !isOwnFile(path))
            continue;
        PlanCopy copy{path, stamp->first, stamp->second, std::nullopt};
        if (decode) {
            if (const auto bytes = files.read(path)) {
                PlanFile::Decoded decoded = PlanFile::decode(*bytes);
                if (decoded.ok()) {
                    for (Event& e : *decoded.events)
                        makeConsistent(e);
                    copy.events = std::move(decoded.events);
                }
            }
        }
        copies.append(std::move(copy));
    }
    // The copy of a day holds the plans as the day began, so within its day
    // it is older than every copy kept before a restore.
    std::stable_sort(copies.begin(), copies.end(), [](const PlanCopy& a, const PlanCopy& b) {
        if (a.date != b.date)
            return a.date > b.date;
        if (a.time.has_value() != b.time.has_value())
            return a.time.has_value();
        return a.time > b.time;
    });
    return copies;
}

bool folderUsable(const QString& plansFile)
{
    struct stat st
    {
    };
    if (::lstat(QFile::encodeName(folderOf(plansFile)).constData(), &st) != 0)
        return errno == ENOENT;
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid();
}

bool keep(const QString& plansFile, const QString& path, const QByteArray& bytes,
          const QDate& today, PlanFiles& files)
{
    if (!makePrivateFolder(folderOf(plansFile)))
        return false;
    if (anythingAt(path))
        return false;
    // What a killed write of this same copy left behind; hidden and marked
    // as ours, so nothing a person made.
    PlanFiles::removeLeftovers(path);
    if (!files.write(path, bytes, WriteTarget::plansFile).ok())
        return false;
    prune(plansFile, today, path);
    return true;
}

bool keepDaily(const QString& plansFile, const QDateTime& now, PlanFiles& files)
{
    const QString path = dailyPath(plansFile, now.toLocalTime().date());
    if (isOwnFile(path))
        return true;
    const auto bytes = files.read(plansFile);
    if (!bytes)
        return false;
    return keep(plansFile, path, *bytes, now.toLocalTime().date(), files);
}

bool keepBeforeRestore(const QString& plansFile, const QDateTime& now, const QByteArray& bytes,
                       PlanFiles& files)
{
    const QDateTime local = now.toLocalTime();
    const QString suffix =
        QLatin1Char('-') + QLocale::c().toString(local.time(), QStringLiteral("HHmmss"));
    return keep(plansFile, stampedPath(plansFile, local.date(), suffix), bytes, local.date(),
                files);
}

void prune(const QString& plansFile, const QDate& today, const QString& spared)
{
    // Newest day first, so the days are counted as they come; the days
    // after today, from a clock that was wrong, are counted last, the
    // farthest from today last of all.
    QList<PlanCopy> copies = list(plansFile, PlanFiles(), false);
    const auto future = std::stable_partition(
        copies.begin(), copies.end(), [&](const PlanCopy& copy) { return copy.date <= today; });
    std::stable_sort(future, copies.end(),
                     [](const PlanCopy& a, const PlanCopy& b) { return a.date < b.date; });
    int days = 0;
    QDate day;
    for (const PlanCopy& copy : std::as_const(copies)) {
        if (copy.date != day) {
            day = copy.date;
            ++days;
        }
        // Looked at again just before: only a plain file of ours goes.
        if (days > kDaysKept && copy.path != spared && isOwnFile(copy.path))
            QFile::remove(copy.path);
    }
}

} // namespace tovelin::PlanCopies
