#include "ui/actions/plan_action_sheets.h"

#include "ui/actions/plan_action_state.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tovelin {

namespace {

/// The plans file and what the program keeps beside it: the lock, the
/// temporary files of a save, unreadable plans moved aside. Writing an
/// export over any of them would lose plans, or let a second copy of the
/// program write them at once.
bool belongsToThePlans(const QString& path, const QString& plansFile)
{
    if (path.isEmpty() || plansFile.isEmpty())
        return false;
    const QFileInfo plans(plansFile);
    const QString plansFolder = QFileInfo(plans.absolutePath()).canonicalFilePath();
    QFileInfo target(path);
    // Through a link, what it leads to.
    if (const QString resolved = target.canonicalFilePath(); !resolved.isEmpty())
        target = QFileInfo(resolved);
    const QString folder = QFileInfo(target.absolutePath()).canonicalFilePath();
    if (plansFolder.isEmpty() || folder != plansFolder)
        return false;
    const QString name = target.fileName();
    return name == plans.fileName() || name.startsWith(plans.fileName() + QLatin1Char('.')) ||
           name.startsWith(plans.completeBaseName() + QStringLiteral(".unreadable-"));
}

} // namespace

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
    return dynamic_cast<DialogPresenter*>(presenter_.get());
}

QString PlanActionSheets::exportFolder() const
{
    return saveFolderAfter(lastFolder_);
}

QString PlanActionSheets::saveFailedMessage()
{
    return tr("The file could not be saved.");
}

void PlanActionSheets::exportingChanged(bool exporting)
{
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
    state_.setExporting(false);
    if (!path)
        return;
    const bool saved =
        !belongsToThePlans(*path, plansFile_) && state_.file() && state_.file()->write(*path);
    if (saved) {
        lastFolder_ = QFileInfo(*path).absolutePath();
        presenter_->showSaved(window_, *path);
    } else
        state_.setMessage(saveFailedMessage());
}

void PlanActionSheets::messageChanged(const QString& message)
{
    if (message.isEmpty())
        return;
    QPointer<PlanActionSheets> self(this);
    presenter_->showMessage(window_, message, [self] {
        if (self)
            self->state_.setMessage(QString());
    });
}

} // namespace tovelin
