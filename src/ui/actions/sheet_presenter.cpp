#include "ui/actions/sheet_presenter.h"

namespace tovelin {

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

} // namespace tovelin
