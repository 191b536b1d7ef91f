/*
 * Turns `PlanActionState` signals into dialogs. When `exporting` turns true, it asks the presenter
 * for a save path, writes the waiting file there and remembers its folder. A non-empty message is
 * shown as an alert, and closing the alert clears the message again. Every callback holds a
 * `QPointer` to itself, so it does nothing if the sheets are destroyed first.
 */
#include "ui/actions/plan_action_sheets.h"

#include "store/export_target.h"
#include "ui/actions/plan_action_state.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tovelin {

PlanActionSheets::PlanActionSheets(PlanActionState& state, QWidget* window,
                                   const QString& plansFile)
    : QObject(window), state_(state), window_(window), plansFile_(plansFile),
      presenter_(std::make_shared<DialogPresenter>())
{
    connect(&state_, &PlanActionState::exportingChanged, this, &PlanActionSheets::exportingChanged);
    connect(&state_, &PlanActionState::messageChanged, this, &PlanActionSheets::messageChanged);
}

void PlanActionSheets::setPresenter(std::shared_ptr<SheetPresenter> presenter)
{
    presenter_ = std::move(presenter);
}

DialogPresenter* PlanActionSheets::dialogs() const
{
    // Null when a test presenter of another type has been set.
    return dynamic_cast<DialogPresenter*>(presenter_.get());
}

QString PlanActionSheets::exportFolder() const
{
    // `lastFolder_` stays empty until the first successful save in this run.
    return saveFolderAfter(lastFolder_);
}

QString PlanActionSheets::saveFailedMessage()
{
    return tr("The file could not be saved.");
}

void PlanActionSheets::exportingChanged(bool exporting)
{
    // Only the start of an export needs a dialog; the reset to false comes from `saveChosen`
    // itself.
    if (!exporting)
        return;
    SaveRequest request;
    request.folder = exportFolder();
    request.fileName = state_.fileName() + QLatin1Char('.') + fileExtension(state_.type());
    request.type = state_.type();
    QPointer<PlanActionSheets> self(this);
    presenter_->askSavePath(window_, request, [self](std::optional<QString> path) {
        if (self)
            self->saveChosen(path);
    });
}

void PlanActionSheets::saveChosen(const std::optional<QString>& path)
{
    // Cleared whether or not a path was chosen, so another export can start.
    state_.setExporting(false);
    if (!path)
        return;
    // Short-circuits: a refused target or a missing file means nothing is written, and any of the
    // three failing shows the failure message.
    const bool saved = checkExportTarget(*path, plansFile_).allowed() && state_.file() &&
                       state_.file()->write(*path);
    if (saved)
        exportSaved(*path);
    else
        state_.setMessage(saveFailedMessage());
}

void PlanActionSheets::exportSaved(const QString& path)
{
    lastFolder_ = QFileInfo(path).absolutePath();
    presenter_->showSaved(window_, path);
}

void PlanActionSheets::messageChanged(const QString& message)
{
    // Clearing the message emits again with empty text, which must not open a second alert.
    if (message.isEmpty())
        return;
    QPointer<PlanActionSheets> self(this);
    presenter_->showMessage(window_, message, [self] {
        if (self)
            self->state_.setMessage(QString());
    });
}

} // namespace tovelin
