#include "ui/shell/restore_copy_dialog.h"

#include "store/store.h"
#include "ui/common/alert.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace tovelin {

namespace {

// Room for a fortnight of copies without scrolling on a laptop screen.
constexpr int kMinimumWidth = 520;
constexpr int kMinimumHeight = 360;

QString guestCount(qsizetype n)
{
    return n == 1 ? RestoreCopyDialog::tr("1 guest") : RestoreCopyDialog::tr("%1 guests").arg(n);
}

} // namespace

QString copyTitle(const PlanCopy& copy, const QDate& today)
{
    // The same digits as the copy's file name, so the two are easy to match.
    QString title = QLocale::c().toString(copy.date, QStringLiteral("yyyy-MM-dd"));
    if (copy.time)
        title += QLatin1Char(' ') + QLocale::c().toString(*copy.time, QStringLiteral("HH:mm"));
    if (copy.date == today)
        title += RestoreCopyDialog::tr(" (today)");
    else if (copy.date == today.addDays(-1))
        title += RestoreCopyDialog::tr(" (yesterday)");
    if (copy.time)
        title += RestoreCopyDialog::tr(", before a restore");
    return title;
}

QString copySummary(const PlanCopy& copy)
{
    if (!copy.events)
        return RestoreCopyDialog::tr("This copy cannot be read.");
    if (copy.events->isEmpty())
        return RestoreCopyDialog::tr("No events");
    qsizetype guests = 0;
    QStringList events;
    for (const Event& e : *copy.events) {
        guests += e.guests.size();
        events.append(QStringLiteral("%1 (%2)").arg(e.name, guestCount(e.guests.size())));
    }
    const QString counts = copy.events->size() == 1
                               ? RestoreCopyDialog::tr("1 event, %1").arg(guestCount(guests))
                               : RestoreCopyDialog::tr("%1 events, %2")
                                     .arg(copy.events->size())
                                     .arg(guestCount(guests));
    return counts + QStringLiteral(": ") + events.join(QStringLiteral(", "));
}

RestoreCopyDialog::RestoreCopyDialog(Store& store, QWidget* parent) : QDialog(parent), store_(store)
{
    setWindowTitle(tr("Restore a Copy"));
    setObjectName(QStringLiteral("restoreCopyDialog"));
    setMinimumSize(kMinimumWidth, kMinimumHeight);

    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(
        tr("Each day, before the first change, Tovelin keeps a copy of your plans. Choose the "
           "plans to go back to."),
        this);
    intro->setWordWrap(true);
    intro->setAccessibleName(intro->text());
    layout->addWidget(intro);

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("copiesList"));
    list_->setAccessibleName(tr("Copies"));
    list_->setWordWrap(true);
    layout->addWidget(list_, 1);

    if (store_.file())
        copies_ = PlanCopies::list(*store_.file(), PlanFiles());
    const QDate today = store_.now().toLocalTime().date();
    for (const PlanCopy& copy : std::as_const(copies_)) {
        const QString title = copyTitle(copy, today);
        const QString summary = copySummary(copy);
        auto* item = new QListWidgetItem(title + QLatin1Char('\n') + summary, list_);
        item->setData(Qt::AccessibleTextRole, title + QStringLiteral(": ") + summary);
        if (!copy.events)
            item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
    }
    if (copies_.isEmpty()) {
        auto* none = new QLabel(tr("No copies yet: the first is kept with the first change of a "
                                   "day on which your plans were already saved."),
                                this);
        none->setWordWrap(true);
        none->setAccessibleName(none->text());
        layout->addWidget(none);
    }

    auto* buttons = new QDialogButtonBox(this);
    restore_ = buttons->addButton(tr("Restore..."), QDialogButtonBox::AcceptRole);
    restore_->setObjectName(QStringLiteral("restoreCopy"));
    restore_->setAccessibleName(tr("Restore"));
    restore_->setEnabled(false);
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setText(tr("Cancel"));
    cancel->setAccessibleName(tr("Cancel"));
    layout->addWidget(buttons);

    connect(list_, &QListWidget::itemSelectionChanged, this, &RestoreCopyDialog::selectionChanged);
    connect(list_, &QListWidget::itemActivated, this, &RestoreCopyDialog::askToRestore);
    connect(restore_, &QPushButton::clicked, this, &RestoreCopyDialog::askToRestore);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void RestoreCopyDialog::selectionChanged()
{
    const int row = list_->currentRow();
    restore_->setEnabled(!list_->selectedItems().isEmpty() && row >= 0 && row < copies_.size() &&
                         copies_.at(row).events.has_value());
}

void RestoreCopyDialog::askToRestore()
{
    const int row = list_->currentRow();
    if (confirmation_ || !restore_->isEnabled() || row < 0 || row >= copies_.size())
        return;
    const PlanCopy copy = copies_.at(row);
    const QString title = copyTitle(copy, store_.now().toLocalTime().date());
    confirmation_ =
        new QMessageBox(QMessageBox::Question, tr("Restore a Copy"),
                        tr("Restore the plans of %1?").arg(title), QMessageBox::NoButton, this);
    confirmation_->setObjectName(QStringLiteral("restoreConfirmation"));
    dressAlert(*confirmation_);
    confirmation_->setInformativeText(
        tr("The plans in the window are replaced by this copy (%1). The plans as they are now are "
           "kept as a copy first, and “Undo plan change” takes the restore back.")
            .arg(copySummary(copy)));
    QPushButton* yes = confirmation_->addButton(tr("Restore"), QMessageBox::AcceptRole);
    yes->setObjectName(QStringLiteral("confirmRestore"));
    yes->setAccessibleName(tr("Restore"));
    QPushButton* no = confirmation_->addButton(tr("Cancel"), QMessageBox::RejectRole);
    no->setAccessibleName(tr("Cancel"));
    confirmation_->setDefaultButton(no);
    confirmation_->setEscapeButton(no);
    confirmation_->setAttribute(Qt::WA_DeleteOnClose);
    connect(confirmation_, &QMessageBox::finished, this, [this, yes, copy] {
        const bool confirmed = confirmation_->clickedButton() == yes;
        confirmation_ = nullptr;
        if (!confirmed)
            return;
        store_.restoreCopy(*copy.events);
        accept();
    });
    confirmation_->open();
}

} // namespace tovelin
