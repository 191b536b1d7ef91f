/*
 * Lists the kept copies of the store's plans file and restores the one the user picks. The
 * constructor adds a disabled row for each copy, and readInBackground decodes them one by one on
 * the global thread pool. Each result is queued back to the GUI thread and reaches showContents,
 * which fills its row, enables it if readable, and emits copiesRead once unread_ reaches zero.
 * Picking a row enables Restore, and askToRestore asks for confirmation. restore then decodes the
 * copy again off the GUI thread, and finishRestore hands the events to the store and accepts the
 * dialog. A QPointer and the shared gone_ flag keep late results from reaching a destroyed dialog.
 */
#include "ui/shell/restore_copy_dialog.h"

#include "model/plan_file.h"
#include "rules/seating.h"
#include "store/store.h"
#include "ui/common/alert.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QThreadPool>
#include <QVBoxLayout>

namespace tovelin {

namespace {

// Room for a fortnight of copies without scrolling on a laptop screen.
constexpr int kMinimumWidth = 520;
constexpr int kMinimumHeight = 360;

// Only exactly one takes the singular, so zero reads "0 guests".
QString guestCount(qsizetype n)
{
    return n == 1 ? RestoreCopyDialog::tr("1 guest") : RestoreCopyDialog::tr("%1 guests").arg(n);
}

} // namespace

// Formats with QLocale::c(), so the digits and separators never follow the user's locale.
QString copyTitle(const PlanCopy& copy, const QDate& today)
{
    // The same digits as the copy's file name, so the two are easy to match.
    QString title = QLocale::c().toString(copy.date, QStringLiteral("yyyy-MM-dd"));
    // A time, when present, sits straight after the date; the today or yesterday note follows, and
    // "before a restore" always comes last.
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

// Returns nullopt at the first failure, either reading the file or decoding it; each decoded event
// is repaired with makeConsistent before it is counted or restored.
std::optional<QList<Event>> readCopy(const QString& path)
{
    const auto bytes = PlanFiles().read(path);
    if (!bytes)
        return std::nullopt;
    PlanFile::Decoded decoded = PlanFile::decode(*bytes);
    if (!decoded.ok())
        return std::nullopt;
    for (Event& e : *decoded.events)
        makeConsistent(e);
    // Moves the decoded list out rather than copying a possibly large plan.
    return std::move(decoded.events);
}

// Keeps only each event's name and guest count; the decoded events go out of scope on return, so
// only this small summary stays in memory.
std::optional<CopyContents> readCopyContents(const QString& path)
{
    const auto events = readCopy(path);
    if (!events)
        return std::nullopt;
    CopyContents contents;
    contents.events.reserve(events->size());
    for (const Event& e : *events)
        contents.events.append({e.name, e.guests.size()});
    return contents;
}

QString copySummary(const std::optional<CopyContents>& contents)
{
    if (!contents)
        return RestoreCopyDialog::tr("This copy cannot be read.");
    // A readable copy without events is told apart from an unreadable one.
    if (contents->events.isEmpty())
        return RestoreCopyDialog::tr("No events");
    // Guests are summed over all events: two events of 50 and 7 guests give "57 guests" in the
    // lead.
    qsizetype guests = 0;
    QStringList events;
    for (const auto& [name, count] : contents->events) {
        guests += count;
        events.append(QStringLiteral("%1 (%2)").arg(name, guestCount(count)));
    }
    const QString counts = contents->events.size() == 1
                               ? RestoreCopyDialog::tr("1 event, %1").arg(guestCount(guests))
                               : RestoreCopyDialog::tr("%1 events, %2")
                                     .arg(contents->events.size())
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

    // Without a plans file copies_ stays empty, so no rows are added and the "No copies yet" note
    // shows.
    if (store_.file())
        copies_ = PlanCopies::list(*store_.file(), PlanFiles(), false);
    // Today comes from the store's clock in local time, so the today and yesterday notes match the
    // user's calendar.
    const QDate today = store_.now().toLocalTime().date();
    // One unread slot, an outer nullopt, per copy; unread_ counts them down as results arrive.
    contents_.resize(copies_.size());
    unread_ = copies_.size();
    for (const PlanCopy& copy : std::as_const(copies_)) {
        const QString title = copyTitle(copy, today);
        const QString reading = tr("Reading the copy...");
        // Rows are appended in copies_ order, so a row number is also an index into copies_ and
        // contents_, which showContents and fillRow rely on.
        auto* item = new QListWidgetItem(title + QLatin1Char('\n') + reading, list_);
        item->setData(Qt::AccessibleTextRole, title + QStringLiteral(": ") + reading);
        // Not to be picked before it is known to be readable.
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
    // Stays off until selectionChanged finds a read, readable copy selected.
    restore_->setEnabled(false);
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setText(tr("Cancel"));
    cancel->setAccessibleName(tr("Cancel"));
    layout->addWidget(buttons);

    connect(list_, &QListWidget::itemSelectionChanged, this, &RestoreCopyDialog::selectionChanged);
    // Activating a row goes through askToRestore's own checks, so an unread or unreadable row does
    // nothing.
    connect(list_, &QListWidget::itemActivated, this, &RestoreCopyDialog::askToRestore);
    connect(restore_, &QPushButton::clicked, this, &RestoreCopyDialog::askToRestore);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    readInBackground();
}

// Setting the shared flag stops the background loop after the copy it is reading; the task holds
// its own shared_ptr, so the flag outlives the dialog.
RestoreCopyDialog::~RestoreCopyDialog()
{
    *gone_ = true;
}

void RestoreCopyDialog::readInBackground()
{
    // With no copies no task starts, and unread_ is already zero, so busy() is false.
    if (copies_.isEmpty())
        return;
    // Only the paths go to the pool thread; copies_ itself is never touched there.
    QStringList paths;
    for (const PlanCopy& copy : std::as_const(copies_))
        paths.append(copy.path);
    // The results come back through the application object, which outlives
    // every dialog; the guarded pointer says whether this one is still there.
    const QPointer<RestoreCopyDialog> dialog(this);
    QThreadPool::globalInstance()->start([paths, dialog, gone = gone_] {
        // One copy at a time, newest first as listed, so that at most one
        // decoded plan is in memory.
        for (qsizetype row = 0; row < paths.size() && !*gone; ++row) {
            std::optional<CopyContents> contents = readCopyContents(paths.at(row));
            // With qApp as the context the result is always delivered on the GUI thread, and the
            // QPointer check drops it if the dialog has gone meanwhile.
            QMetaObject::invokeMethod(
                qApp,
                [dialog, row, contents = std::move(contents)] {
                    if (dialog)
                        dialog->showContents(row, contents);
                },
                Qt::QueuedConnection);
        }
    });
}

void RestoreCopyDialog::showContents(qsizetype row, const std::optional<CopyContents>& contents)
{
    // A row already filled is ignored, so a duplicate result never counts down unread_ twice. With
    // three copies unread_ goes 3, 2, 1, 0, and copiesRead fires on the third.
    if (row < 0 || row >= copies_.size() || contents_.at(row))
        return;
    fillRow(row, contents);
    if (--unread_ == 0)
        Q_EMIT copiesRead();
}

void RestoreCopyDialog::fillRow(qsizetype row, const std::optional<CopyContents>& contents)
{
    // Even an unreadable result sets the outer optional, marking the row as read.
    contents_[row] = contents;
    // Today is taken afresh, so a title can move from "(today)" to "(yesterday)" if the date turns
    // while reading.
    const QString title = copyTitle(copies_.at(row), store_.now().toLocalTime().date());
    const QString summary = copySummary(contents);
    QListWidgetItem* item = list_->item(int(row));
    item->setText(title + QLatin1Char('\n') + summary);
    item->setData(Qt::AccessibleTextRole, title + QStringLiteral(": ") + summary);
    constexpr Qt::ItemFlags kPickable = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Only a readable copy becomes enabled and selectable; an unreadable one stays greyed with its
    // reason shown.
    item->setFlags(contents ? item->flags() | kPickable : item->flags() & ~kPickable);
}

void RestoreCopyDialog::selectionChanged()
{
    const int row = list_->currentRow();
    // Restore needs no restore under way, a selection, and a current row that is both read (outer
    // optional set) and readable (inner set).
    restore_->setEnabled(!restoring_ && !list_->selectedItems().isEmpty() && row >= 0 &&
                         row < copies_.size() && contents_.at(row) &&
                         contents_.at(row)->has_value());
}

void RestoreCopyDialog::askToRestore()
{
    const int row = list_->currentRow();
    // A confirmation already open or a disabled button means nothing to do.
    if (confirmation_ || !restore_->isEnabled() || row < 0 || row >= copies_.size())
        return;
    // Copied, so the path stays valid inside the finished handler.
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
            .arg(copySummary(*contents_.at(row))));
    QPushButton* yes = confirmation_->addButton(tr("Restore"), QMessageBox::AcceptRole);
    yes->setObjectName(QStringLiteral("confirmRestore"));
    yes->setAccessibleName(tr("Restore"));
    QPushButton* no = confirmation_->addButton(tr("Cancel"), QMessageBox::RejectRole);
    no->setAccessibleName(tr("Cancel"));
    // Cancel is both the default and the escape button, so Return or Escape alone never restores.
    confirmation_->setDefaultButton(no);
    confirmation_->setEscapeButton(no);
    confirmation_->setAttribute(Qt::WA_DeleteOnClose);
    // The box deletes itself on close; the handler reads the clicked button before clearing
    // confirmation_, and only then restores.
    connect(confirmation_, &QMessageBox::finished, this, [this, yes, path = copy.path] {
        const bool confirmed = confirmation_->clickedButton() == yes;
        confirmation_ = nullptr;
        if (confirmed)
            restore(path);
    });
    // Window-modal and returns at once; the answer arrives through finished.
    confirmation_->open();
}

void RestoreCopyDialog::restore(const QString& path)
{
    // Decoded off the window's thread; the list and the button wait for it.
    restoring_ = true;
    // The list and Restore stay off while the copy decodes, so no second pick or restore can
    // start; busy() reports true meanwhile.
    list_->setEnabled(false);
    restore_->setEnabled(false);
    setCursor(Qt::BusyCursor);
    const QPointer<RestoreCopyDialog> dialog(this);
    QThreadPool::globalInstance()->start([path, dialog] {
        std::optional<QList<Event>> events = readCopy(path);
        QMetaObject::invokeMethod(
            qApp,
            [dialog, events = std::move(events)]() mutable {
                if (dialog)
                    dialog->finishRestore(std::move(events));
            },
            Qt::QueuedConnection);
    });
}

void RestoreCopyDialog::finishRestore(std::optional<QList<Event>> events)
{
    // The busy state is cleared first, in every outcome.
    restoring_ = false;
    unsetCursor();
    list_->setEnabled(true);
    // Cancelled meanwhile: nothing is restored.
    if (!isVisible())
        return;
    // A copy that read fine when listed but fails now has its row marked unreadable, and
    // selectionChanged then leaves Restore disabled.
    if (!events) {
        // Gone or damaged since it was listed.
        const int row = list_->currentRow();
        if (row >= 0 && row < contents_.size())
            fillRow(row, std::nullopt);
        selectionChanged();
        return;
    }
    // The dialog accepts and closes only after the store has taken the events.
    store_.restoreCopy(std::move(*events));
    accept();
}

} // namespace tovelin
