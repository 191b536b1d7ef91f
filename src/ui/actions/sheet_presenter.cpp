#include "ui/actions/sheet_presenter.h"

#include "ui/actions/export_notice.h"
#include "ui/actions/print_server.h"
#include "ui/common/alert.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHeaderView>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSplitter>
#include <QStandardPaths>
#include <QTimer>
#include <QTreeView>

namespace tovelin {

QString saveFolderAfter(const QString& lastFolder)
{
    if (!lastFolder.isEmpty() && QFileInfo(lastFolder).isDir())
        return lastFolder;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

namespace {

/// Wide enough for the places beside the file list to show a folder name.
constexpr int kPlacesWidth = 190;

/// Qt's save dialog asks before replacing a file only when the name leads
/// to one: a link that leads nowhere would be replaced without a word. The
/// export replaces the link itself, so it asks for that as for any file.
class ExportSaveDialog final : public QFileDialog
{
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        const QStringList chosen = selectedFiles();
        const QFileInfo target(chosen.isEmpty() ? QString() : chosen.first());
        if (acceptMode() != AcceptSave || !target.isSymLink() || target.exists() ||
            testOption(DontConfirmOverwrite)) {
            QFileDialog::accept();
            return;
        }
        // Qt's own question, in Qt's own words and translation.
        const auto answer =
            QMessageBox::warning(this, windowTitle(),
                                 QFileDialog::tr("%1 already exists.\nDo you want to replace it?")
                                     .arg(target.fileName()),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return;
        setOption(DontConfirmOverwrite);
        QFileDialog::accept();
        setOption(DontConfirmOverwrite, false);
    }
};

/// Qt's print dialog sets the printer up from the print system when Print
/// is pressed, on the window's thread: a server that stopped answering
/// while the dialog was open would hold the window for minutes. Before that
/// the server is asked off the window's thread; the dialog stays usable
/// (Cancel, another choice) while it answers, and says so when it does not.
/// Qt's own entry, in Qt's own translation (not one of ours).
const char* const kPrintToFile = "Print to File (PDF)";

class ServerCheckingPrintDialog final : public QPrintDialog
{
public:
    using QPrintDialog::QPrintDialog;

    void accept() override
    {
        if (question_)
            return;
        // Printing to a file asks the print system nothing.
        const auto* printers = findChild<QComboBox*>(QStringLiteral("printers"));
        if (!printers || printers->currentText() == QPrintDialog::tr(kPrintToFile)) {
            QPrintDialog::accept();
            return;
        }
        question_ = PrintServer::askPrinters();
        waited_.start();
        setPrintEnabled(false);
        auto* poll = new QTimer(this);
        poll->setInterval(20);
        connect(poll, &QTimer::timeout, this, [this, poll] {
            const bool answered = question_->answer().has_value();
            if (!answered && waited_.elapsed() < PrintServer::answerMs())
                return;
            poll->deleteLater();
            question_.reset();
            setPrintEnabled(true);
            if (answered && isVisible()) {
                QPrintDialog::accept();
                return;
            }
            if (!isVisible())
                return;
            QMessageBox box(QMessageBox::Warning, windowTitle(),
                            DialogPresenter::tr("The print system does not answer. Try again in "
                                                "a moment, or print to a PDF file."),
                            QMessageBox::Ok, this);
            box.setObjectName(QStringLiteral("printServerSilent"));
            dressAlert(box);
            box.exec();
        });
        poll->start();
    }

    void reject() override
    {
        question_.reset();
        QPrintDialog::reject();
    }

private:
    void setPrintEnabled(bool enabled)
    {
        if (auto* box = findChild<QDialogButtonBox*>()) {
            if (QPushButton* ok = box->button(QDialogButtonBox::Ok))
                ok->setEnabled(enabled);
        }
    }

    std::shared_ptr<PrintServerQuestion> question_;
    QElapsedTimer waited_;
};

} // namespace

void SheetPresenter::askPrinter(QWidget*, QPrinter&, const QString&, int,
                                std::function<void(bool)> done)
{
    done(false);
}

void SheetPresenter::showSaved(QWidget*, const QString&) {}

DialogPresenter::~DialogPresenter() = default;

QPrintDialog* DialogPresenter::printDialog() const
{
    return qobject_cast<QPrintDialog*>(printDialog_.data());
}

void DialogPresenter::askPrinter(QWidget* window, QPrinter& printer, const QString& title,
                                 int pageCount, std::function<void(bool)> done)
{
    auto* dialog = new ServerCheckingPrintDialog(&printer, window);
    dialog->setObjectName(QStringLiteral("printDialog"));
    dialog->setWindowTitle(title);
    dialog->setAccessibleName(title);
    // The pages are ours to choose from: the document paints only those
    // asked for. Copies are the print system's. Printing to a PDF file is
    // always offered: without it a machine with no printer prints nothing.
    dialog->setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange |
                       QAbstractPrintDialog::PrintCollateCopies |
                       QAbstractPrintDialog::PrintShowPageSize);
    dialog->setMinMax(1, std::max(pageCount, 1));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::finished, this,
            [done = std::move(done)](int result) { done(result == QDialog::Accepted); });
    printDialog_ = dialog;
    dialog->open();
}

void DialogPresenter::showSaved(QWidget* window, const QString& path)
{
    if (!window)
        return;
    if (!notice_ || notice_->parentWidget() != window)
        notice_ = new ExportNotice(window);
    notice_->showFor(path);
}

void DialogPresenter::askSavePath(QWidget* window, const SaveRequest& request,
                                  std::function<void(std::optional<QString>)> done)
{
    auto* dialog = new ExportSaveDialog(window, tr("Export"));
    dialog->setObjectName(QStringLiteral("exportSaveDialog"));
    // The desktop's own chooser where it has one (a portal, GTK, KDE), as
    // for the import; Qt's own otherwise.
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilter(fileFilter(request.type));
    // Links that lead nowhere are listed too: the export would replace one.
    dialog->setFilter(dialog->filter() | QDir::System);
    // A name typed without extension gets the type's.
    dialog->setDefaultSuffix(fileExtension(request.type));
    dialog->setDirectory(request.folder);
    dialog->selectFile(request.fileName);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // At its own size hint the dialog cuts the folder list, the file sizes,
    // types and dates short; give it room, as far as the window allows.
    QSize size(860, 540);
    if (window)
        size = size.boundedTo(window->size() - QSize(80, 80));
    dialog->resize(size.expandedTo(dialog->sizeHint()));
    // The extra width goes to the file names; size, type and date show whole.
    if (auto* files = dialog->findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = files->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < header->count(); ++column)
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
    if (auto* split = dialog->findChild<QSplitter*>(QStringLiteral("splitter"))) {
        const QList<int> sizes = split->sizes();
        if (sizes.size() == 2 && sizes.first() < kPlacesWidth)
            split->setSizes({kPlacesWidth, sizes.first() + sizes.last() - kPlacesWidth});
    }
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
    auto* box = new QMessageBox(QMessageBox::NoIcon, QStringLiteral("Tovelin"), text,
                                QMessageBox::NoButton, window);
    box->setObjectName(QStringLiteral("planMessage"));
    dressAlert(*box);
    // Heard as its message, as before it had a title of its own.
    box->setAccessibleName(text);
    box->addButton(tr("OK"), QMessageBox::AcceptRole);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // OK, Escape and the title bar's close button all end here.
    connect(box, &QDialog::finished, this, [dismissed = std::move(dismissed)] { dismissed(); });
    messageBox_ = box;
    box->open();
}

} // namespace tovelin
