/*
 * Holds the window's export and message state, and emits a specific signal plus `changed` for each
 * real change.
 */
#include "ui/actions/plan_action_state.h"

namespace tovelin {

// The proposed name starts as the translated "Seating chart".
PlanActionState::PlanActionState(QObject* parent) : QObject(parent), fileName_(tr("Seating chart"))
{
}

void PlanActionState::setExporting(bool exporting)
{
    // An unchanged value emits nothing, so followers never react twice to one state.
    if (exporting == exporting_)
        return;
    exporting_ = exporting;
    Q_EMIT exportingChanged(exporting_);
    Q_EMIT changed();
}

void PlanActionState::setFile(std::optional<DataFile> file)
{
    // Not compared first, so every call emits `changed`, even with the same bytes.
    file_ = std::move(file);
    Q_EMIT changed();
}

void PlanActionState::setType(FileType type)
{
    if (type == type_)
        return;
    type_ = type;
    Q_EMIT changed();
}

void PlanActionState::setFileName(const QString& name)
{
    if (name == fileName_)
        return;
    fileName_ = name;
    Q_EMIT changed();
}

void PlanActionState::setMessage(const QString& message)
{
    if (message == message_)
        return;
    message_ = message;
    Q_EMIT messageChanged(message_);
    Q_EMIT changed();
}

} // namespace tovelin
