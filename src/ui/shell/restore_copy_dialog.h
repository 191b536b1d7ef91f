#pragma once

// File ▸ Restore a Copy...: the copies of the plans kept in the "Copies"
// folder, newest first, each with its events and guest counts. Restoring one
// replaces the plans in the window after a confirmation, as one step that
// "Undo Plan Change" takes back; the store keeps the plans it replaces as a
// copy first. The texts come from plain functions, the dialog only shows them.

#include "store/plan_copies.h"

#include <QDate>
#include <QDialog>
#include <QList>
#include <QString>

class QLabel;
class QListWidget;
class QMessageBox;
class QPushButton;

namespace tovelin {

class Store;

/// "2026-12-16 (yesterday)", "2026-12-17 (today)", "2026-12-01", and for a
/// copy kept before a restore "2026-12-17 10:15 (today), before a restore".
QString copyTitle(const PlanCopy& copy, const QDate& today);
/// "2 events, 57 guests: Wedding (50 guests), Dinner (7 guests)", or why the
/// copy cannot be restored.
QString copySummary(const PlanCopy& copy);

class RestoreCopyDialog final : public QDialog
{
    Q_OBJECT

public:
    /// Lists the copies of the store's plans file as they are now.
    RestoreCopyDialog(Store& store, QWidget* parent = nullptr);

    QListWidget* copiesList() const { return list_; }
    QPushButton* restoreButton() const { return restore_; }
    /// The question shown before restoring, while it is open.
    QMessageBox* confirmation() const { return confirmation_; }

private:
    void selectionChanged();
    void askToRestore();

    Store& store_;
    QList<PlanCopy> copies_;
    QListWidget* list_ = nullptr;
    QPushButton* restore_ = nullptr;
    QMessageBox* confirmation_ = nullptr;
};

} // namespace tovelin
