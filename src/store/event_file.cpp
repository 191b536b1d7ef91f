/*
 * Writes one event in the plans file format and reads any plans file back as a list of events to
 * import. read checks the size before reading, then reads through PlanFiles, decodes the bytes,
 * and repairs each event with makeConsistent. It stops at the first step that fails and sets that
 * step's outcome, which problem turns into a translated sentence.
 */
#include "store/event_file.h"

#include "model/plan_file.h"
#include "rules/seating.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace tovelin::EventFile {

std::optional<QByteArray> encode(const Event& event)
{
    // Wraps the single event in a one-element list, so the bytes are a plans file holding just
    // that event.
    return PlanFile::encode({event});
}

WriteOutcome write(const QString& path, const Event& event, PlanFiles& files)
{
    const auto bytes = encode(event);
    // An event that cannot be encoded stops here, before any file is touched; the outcome carries
    // the target's folder.
    if (!bytes)
        return {WriteOutcome::Problem::notEncodable, QFileInfo(path).absolutePath(), 0};
    return files.write(path, *bytes, WriteTarget::exportedFile);
}

Read read(const QString& path, const PlanFiles& files)
{
    Read result;
    // Told apart from an unreadable file before reading, so the user hears
    // the real reason; the reader refuses it again should it grow meanwhile.
    const QFileInfo info(path);
    if (info.isFile() && info.size() > files.sizeLimit()) {
        result.outcome = Read::Outcome::tooLarge;
        return result;
    }
    const auto bytes = files.read(path);
    if (!bytes) {
        result.outcome = Read::Outcome::unreadable;
        return result;
    }
    PlanFile::Decoded decoded = PlanFile::decode(*bytes);
    if (!decoded.ok()) {
        result.outcome = Read::Outcome::notPlans;
        return result;
    }
    // A file that decodes but holds an empty event list is told apart from one that is not a plans
    // file at all.
    if (decoded.events->isEmpty()) {
        result.outcome = Read::Outcome::noEvents;
        return result;
    }
    result.events = std::move(*decoded.events);
    for (Event& e : result.events)
        makeConsistent(e);
    result.outcome = Read::Outcome::read;
    return result;
}

QString problem(Read::Outcome outcome, const QString& fileName)
{
    switch (outcome) {
    case Read::Outcome::read:
        return {};
    case Read::Outcome::unreadable:
        return QCoreApplication::translate("EventFile", "The file %1 could not be read.")
            .arg(fileName);
    case Read::Outcome::tooLarge:
        return QCoreApplication::translate(
                   "EventFile", "The file %1 is too large to be a Tovelin event or plans file.")
            .arg(fileName);
    case Read::Outcome::notPlans:
        return QCoreApplication::translate("EventFile",
                                           "The file %1 is not a Tovelin event or plans file.")
            .arg(fileName);
    case Read::Outcome::noEvents:
        return QCoreApplication::translate("EventFile", "The file %1 holds no event.")
            .arg(fileName);
    }
    return {};
}

} // namespace tovelin::EventFile
