#include "ui/actions/plan_action_sheets.h"

#include "ui/actions/plan_action_state.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>

namespace tovelin {

namespace {

bool samePath(const QString& a, const QString& b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

} // namespace

DialogPresenter::~DialogPresenter() = default;

void DialogPresenter::askSavePath(QWidget* window, const SaveRequest& request,
                                  std::function<void(std::optional<QString>)> done)
{
    auto* dialog = new QFileDialog(window, tr("Export"));
    dialog->setObjectName(QStringLiteral("exportSaveDialog"));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilter(fileFilter(request.type));
    // A name typed without extension gets the type's.
    dialog->setDefaultSuffix(fileExtension(request.type));
    dialog->setDirectory(request.folder);
    dialog->selectFile(request.fileName);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::finished, this, [dialog, done = std::move(done)](int result) {
        const QStringList chosen = dialog->selectedFiles();
        if (result == QDialog::Accepted && !chosen.isEmpty())
            done(chosen.first());
        else
            done(std::nullopt);
    });
    saveDialog_ = dialog;
    dialog->open();
}

void DialogPresenter::showMessage(QWidget* window, const QString& text,
                                  std::function<void()> dismissed)
{
    if (messageBox_) {
        // Replaced, not dismissed: the old box must not clear the new text.
        messageBox_->disconnect(this);
        messageBox_->close();
    }
    auto* box = new QMessageBox(QMessageBox::NoIcon, text, text, QMessageBox::NoButton, window);
    box->setObjectName(QStringLiteral("planMessage"));
    box->addButton(tr("OK"), QMessageBox::AcceptRole);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // OK, Escape and the title bar's close button all end here.
    connect(box, &QDialog::finished, this, [dismissed = std::move(dismissed)] { dismissed(); });
    messageBox_ = box;
    box->open();
}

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
    if (!lastFolder_.isEmpty() && QFileInfo(lastFolder_).isDir())
        return lastFolder_;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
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
    // Replacing the plans file with an export would lose every event.
    const bool saved = !samePath(*path, plansFile_) && state_.file() && state_.file()->write(*path);
    if (saved)
        lastFolder_ = QFileInfo(*path).absolutePath();
    else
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
