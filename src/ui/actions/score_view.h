#pragma once

// The seating score of the selected event: one line per kind of fault with
// its count, weight and points, the faults under it naming their guests,
// and the score with the penalty it comes from. A click on a fault asks for
// its guests to be selected in the guest list. It follows every change of
// the store while it is open; the words come from `scoreReport`, so the
// companion's `score` command says the same.

#include "rules/score_report.h"

#include <QDialog>
#include <QList>
#include <QSet>
#include <QUuid>

class QCheckBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace tovelin {

class Store;

class ScoreView final : public QDialog
{
    Q_OBJECT

public:
    /// A line shows at most this many faults; the rest are counted in one
    /// more row that selects them all.
    static constexpr qsizetype kShownFaults = 500;
    /// Item data role holding the guests of a row (QList<QUuid>).
    static constexpr int kGuestsRole = Qt::UserRole + 1;

    explicit ScoreView(Store& store, QWidget* parent = nullptr);

    QLabel* totalLabel() const { return total_; }
    QTreeWidget* lines() const { return lines_; }
    QCheckBox* groupsSwitch() const { return groups_; }
    QPushButton* closeButton() const { return close_; }

    /// Redraws from the store's current event.
    void refresh();

Q_SIGNALS:
    /// The user picked a fault (or a whole line): these are its guests.
    void guestsChosen(const QList<QUuid>& guestIds);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void itemChosen(QTreeWidgetItem* item);

    Store& store_;
    QLabel* total_;
    QLabel* weights_;
    QTreeWidget* lines_;
    QCheckBox* groups_;
    QPushButton* close_;
    QSet<int> expanded_;
};

} // namespace tovelin
