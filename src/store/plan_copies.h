#pragma once

// Copies of the plans file to come back to: once a day, before the first save
// of that day, the file as it stands is kept in a "Copies" folder beside it,
// and the plans in the window are kept there before a copy replaces them.
//
// The folder is the user's alone and holds names of our own making:
// "{base}-yyyy-MM-dd.json" for the copy of a day and
// "{base}-yyyy-MM-dd-HHmmss.json" for one kept before a restore ({base} is
// the plans file's name without ".json"). Only such names are ever listed,
// counted or removed; anything else in the folder, or beside the plans file,
// is left alone.

#include "model/records.h"
#include "store/plan_files.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTime>

#include <optional>

namespace tovelin {

/// One copy found in the copies folder.
struct PlanCopy
{
    QString path;
    QDate date;
    /// When it was kept before a restore; absent for the copy of a day,
    /// which holds the plans as the day began.
    std::optional<QTime> time;
    /// Its events; absent when the copy cannot be read or decoded.
    std::optional<QList<Event>> events;
};

namespace PlanCopies {

/// Days whose copies are kept: the 14 most recent days up to today that
/// have one, so a fortnight away from the plans does not wipe out the copies
/// on return. Copies dated after today (kept while the clock was wrong) come
/// after them, as the oldest: they never push out the days that really
/// passed.
constexpr int kDaysKept = 14;

/// "Copies" in the plans file's folder.
QString folderOf(const QString& plansFile);

/// The copy of `day`: "{base}-yyyy-MM-dd.json" in the copies folder.
QString dailyPath(const QString& plansFile, const QDate& day);

/// The date and time a name of ours stands for, or nothing for any other
/// name (a person's file, a half-written temporary, another plans file's).
std::optional<std::pair<QDate, std::optional<QTime>>> parseName(const QString& plansFile,
                                                                const QString& fileName);

/// Every copy of ours, newest first: by day, and within a day the copies
/// kept before a restore, latest first, then the copy the day began with.
/// With `decode`, each copy is read and decoded (and repaired as on loading).
QList<PlanCopy> list(const QString& plansFile, const PlanFiles& files, bool decode = true);

/// Whether the copies folder can hold copies: it is a real folder of this
/// user, or nothing is there yet. A link (which could lead anywhere) or a
/// file in its place cannot, and no copy is kept until it is moved away.
bool folderUsable(const QString& plansFile);

/// Keeps `bytes` under `path` in the copies folder, made first when missing
/// and private. Nothing is written when anything at all is at `path`
/// already, or when the folder is not `folderUsable`. Written whole through
/// the atomic writer, so a failed write leaves no half copy. Then drops the
/// copies of days beyond the kept ones as of `today`, never this one. True
/// when the copy is there now.
bool keep(const QString& plansFile, const QString& path, const QByteArray& bytes,
          const QDate& today, PlanFiles& files);

/// The copy of the day `now` falls on (local date), holding the plans file's
/// current bytes; true when it was made now or was there already.
bool keepDaily(const QString& plansFile, const QDateTime& now, PlanFiles& files);

/// Keeps `bytes` as the copy made at `now` before a restore; true when kept.
bool keepBeforeRestore(const QString& plansFile, const QDateTime& now, const QByteArray& bytes,
                       PlanFiles& files);

/// Removes our copies of every day but the `kDaysKept` most recent ones up
/// to `today` (see there), never the copy at `spared`.
void prune(const QString& plansFile, const QDate& today, const QString& spared = {});

} // namespace PlanCopies

} // namespace tovelin
