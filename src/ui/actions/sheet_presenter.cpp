#include "ui/actions/sheet_presenter.h"

#include "ui/actions/export_notice.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QPrintDialog>
#include <QPrinter>
#include <QSplitter>
#include <QStandardPaths>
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
    auto* dialog = new QPrintDialog(&printer, window);
    dialog->setObjectName(QStringLiteral("printDialog"));
    dialog->setWindowTitle(title);
    dialog->setAccessibleName(title);
    // The pages are ours to choose from: the document paints only those
    // asked for. Copies are the print system's.
    dialog->setOptions(QAbstractPrintDialog::PrintPageRange |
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
