#pragma once

// One event as a file of its own (".tovelin"): the plans file's own format
// holding just that event, so every version that reads plans reads it.
// Reading takes any plans file, with one event or many, under the same
// limits as the plans themselves.

#include "model/records.h"
#include "store/plan_files.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace tovelin::EventFile {

/// The file name extension, without the dot.
inline constexpr char kExtension[] = "tovelin";
/// The desktop's name for the type.
inline constexpr char kMimeType[] = "application/x-tovelin";

/// The bytes of a file holding just `event`; nullopt when a double of it is
/// not finite.
std::optional<QByteArray> encode(const Event& event);

/// Writes `event` to `path` as an exported file: atomically, and never
/// through a link planted under that name.
WriteOutcome write(const QString& path, const Event& event, PlanFiles& files);

struct Read
{
    enum class Outcome {
        read,
        /// Missing, a folder, no permission, an input error.
        unreadable,
        /// Larger than a plans file may be.
        tooLarge,
        /// Not a plans file at all (an empty file included).
        notPlans,
        /// A plans file without a single event.
        noEvents,
    };

    Outcome outcome = Outcome::unreadable;
    /// Repaired as the plans are on loading; empty unless `read`.
    QList<Event> events;

    bool ok() const { return outcome == Outcome::read; }
};

/// Reads a file of one event or a whole plans file. Never writes anything.
Read read(const QString& path, const PlanFiles& files);

/// Why the file named `fileName` gave nothing to import, as a sentence for
/// the user; empty for a file that was read.
QString problem(Read::Outcome outcome, const QString& fileName);

} // namespace tovelin::EventFile
