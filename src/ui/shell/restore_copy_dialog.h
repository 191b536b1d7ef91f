#pragma once

// File ▸ Restore a Copy...: the copies of the plans kept in the "Copies"
// folder, newest first, each with its events and guest counts. Restoring one
// replaces the plans in the window after a confirmation, as one step that
// "Undo Plan Change" takes back; the store keeps the plans it replaces as a
// copy first. The texts come from plain functions, the dialog only shows them.
//
// A fortnight of copies of a large plan is hundreds of megabytes once
// decoded, so the dialog never holds them: the copies are read one at a
// time off the window's thread, each row filled in as its copy is read and
// the plans let go at once, keeping only names and counts. The one copy
// chosen is decoded again, also off the window's thread, when it is
// restored.

#include "store/plan_copies.h"

#include <QDate>
#include <QDialog>
#include <QList>
#include <QString>

#include <atomic>
#include <memory>
#include <optional>
#include <utility>

class QLabel;
class QListWidget;
class QMessageBox;
class QPushButton;

namespace tovelin {

class Store;

/// "2026-12-16 (yesterday)", "2026-12-17 (today)", "2026-12-01", and for a
/// copy kept before a restore "2026-12-17 10:15 (today), before a restore".
QString copyTitle(const PlanCopy& copy, const QDate& today);
/// What the list shows of a readable copy: each event's name and guest count.
struct CopyContents
{
    QList<std::pair<QString, qsizetype>> events;
};

/// The contents of the copy at `path`, read and repaired as on loading and
/// then let go; nullopt when it cannot be read or decoded.
std::optional<CopyContents> readCopyContents(const QString& path);
/// The events of the copy at `path`, repaired as on loading, or nullopt.
std::optional<QList<Event>> readCopy(const QString& path);

/// "2 events, 57 guests: Wedding (50 guests), Dinner (7 guests)", or why the
/// copy cannot be restored.
QString copySummary(const std::optional<CopyContents>& contents);

class RestoreCopyDialog final : public QDialog
{
    Q_OBJECT

public:
    /// Lists the copies of the store's plans file as they are now; their
    /// contents follow as they are read.
    RestoreCopyDialog(Store& store, QWidget* parent = nullptr);
    ~RestoreCopyDialog() override;

    QListWidget* copiesList() const { return list_; }
    QPushButton* restoreButton() const { return restore_; }
    /// The question shown before restoring, while it is open.
    QMessageBox* confirmation() const { return confirmation_; }
    /// Whether copies are still being read, or the chosen one for a restore.
    bool busy() const { return unread_ > 0 || restoring_; }

Q_SIGNALS:
    /// Every copy listed has been read.
    void copiesRead();

private:
    void readInBackground();
    void showContents(qsizetype row, const std::optional<CopyContents>& contents);
    void fillRow(qsizetype row, const std::optional<CopyContents>& contents);
    void selectionChanged();
    void askToRestore();
    void restore(const QString& path);
    void finishRestore(std::optional<QList<Event>> events);

    Store& store_;
    QList<PlanCopy> copies_;
    /// Per copy: nullopt while unread, then its contents or nullopt inside.
    QList<std::optional<std::optional<CopyContents>>> contents_;
    qsizetype unread_ = 0;
    bool restoring_ = false;
    /// Tells the reading to stop when the dialog goes.
    std::shared_ptr<std::atomic<bool>> gone_ = std::make_shared<std::atomic<bool>>(false);
    QListWidget* list_ = nullptr;
    QPushButton* restore_ = nullptr;
    QMessageBox* confirmation_ = nullptr;
};

} // namespace tovelin
