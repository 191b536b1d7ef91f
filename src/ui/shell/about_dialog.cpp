#include "ui/shell/about_dialog.h"

#include "ui/common/alert.h"
#include "ui/shell/support.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace tovelin {

namespace {

// The default opener: QDesktopServices chooses a handler for the URL and reports whether any
// accepted it.
bool desktopFolderOpener(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

// A value the user may want to copy (a path, an address) and that a screen
// reader reads with its row's name.
QLabel* valueLabel(const QString& text, const QString& name, const QString& accessibleName,
                   QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAccessibleName(accessibleName);
    // Selectable by mouse and by keyboard so the text can be copied, while the label stays
    // read-only.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setWordWrap(true);
    return label;
}

} // namespace

AboutDialog::AboutDialog(const std::optional<QString>& plansFile, QWidget* parent)
    : QDialog(parent), opener_(desktopFolderOpener)
{
    setObjectName(QStringLiteral("aboutDialog"));
    setWindowTitle(tr("About Tovelin"));
    // Only the folder is kept. For /home/a/plans.json the button opens /home/a, written with the
    // platform's separators.
    if (plansFile)
        folder_ = QDir::toNativeSeparators(QFileInfo(*plansFile).absolutePath());

    auto* title = new QLabel(tr("Tovelin"), this);
    title->setObjectName(QStringLiteral("aboutTitle"));
    QFont big = title->font();
    // The title is 1.6 times the label's default size, so 10 pt becomes 16 pt.
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    title->setFont(big);
    auto* summary = new QLabel(tr("Plan who sits where at a wedding or a dinner."), this);
    summary->setObjectName(QStringLiteral("aboutSummary"));
    // The holder as data/copyright names it, which the package ships.
    auto* copyright = new QLabel(tr("Copyright © %1").arg(QStringLiteral(TOVELIN_COPYRIGHT)), this);
    copyright->setObjectName(QStringLiteral("aboutCopyright"));

    version_ = valueLabel(QStringLiteral(TOVELIN_VERSION), QStringLiteral("aboutVersion"),
                          tr("Version"), this);
    licence_ = valueLabel(tr("GNU General Public License, version 3 or later "
                             "(GPL-3.0-or-later). There is no warranty."),
                          QStringLiteral("aboutLicence"), tr("Licence"), this);
    // With no plans file the row says so in words rather than staying blank, and the button below
    // it stays disabled.
    plans_ = valueLabel(plansFile ? QDir::toNativeSeparators(*plansFile)
                                  : tr("Nowhere: this run keeps no plans file."),
                        QStringLiteral("aboutPlansFile"), tr("Plans file"), this);
    support_ =
        valueLabel(Support::address(), QStringLiteral("aboutSupport"), tr("Support address"), this);

    openFolder_ = new QPushButton(tr("Open Folder"), this);
    openFolder_->setObjectName(QStringLiteral("aboutOpenFolder"));
    openFolder_->setAccessibleName(tr("Open the folder of the plans file"));
    openFolder_->setToolTip(tr("Show the folder of the plans file in the file manager"));
    openFolder_->setEnabled(folder_.has_value());
    // Without this, Enter pressed while this button has focus would press it instead of the
    // default Close button.
    openFolder_->setAutoDefault(false);

    auto* plansRow = new QVBoxLayout;
    plansRow->addWidget(plans_);
    plansRow->addWidget(openFolder_, 0, Qt::AlignLeft);

    auto* form = new QFormLayout;
    form->addRow(tr("Version:"), version_);
    form->addRow(tr("Licence:"), licence_);
    form->addRow(tr("Plans file:"), plansRow);
    form->addRow(tr("Support:"), support_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The box's own Close button, kept so it can be named, found and made the default.
    close_ = buttons->button(QDialogButtonBox::Close);
    close_->setObjectName(QStringLiteral("aboutClose"));
    close_->setAccessibleName(tr("Close"));
    close_->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(summary);
    layout->addWidget(copyright);
    layout->addSpacing(8);
    layout->addLayout(form);
    layout->addStretch(1);
    layout->addWidget(buttons);
    setMinimumWidth(460);

    connect(openFolder_, &QPushButton::clicked, this, &AboutDialog::openFolder);
    // Close has the reject role, so it closes the dialog just as Escape does.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void AboutDialog::setFolderOpener(FolderOpener opener)
{
    // Calling an empty std::function would throw std::bad_function_call, so an empty opener is
    // replaced by the desktop one.
    opener_ = opener ? std::move(opener) : FolderOpener(desktopFolderOpener);
}

void AboutDialog::openFolder()
{
    // Normally reached only through the button, which is disabled without a folder. The check
    // makes a direct call do nothing.
    if (!folder_)
        return;
    // Success needs no feedback, because the file manager itself shows the folder.
    if (opener_(QUrl::fromLocalFile(*folder_)))
        return;
    auto* box = new QMessageBox(QMessageBox::Information, tr("Open Folder"),
                                tr("No file manager could open the folder. The plans are kept "
                                   "in %1.")
                                    .arg(*folder_),
                                QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("noFileManager"));
    dressAlert(*box);
    // Selectable so the folder path in the message can be copied.
    box->setTextInteractionFlags(Qt::TextSelectableByMouse);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // open() shows the box window-modal without blocking this method, and WA_DeleteOnClose frees
    // it once it is dismissed.
    box->open();
}

} // namespace tovelin
