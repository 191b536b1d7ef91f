#pragma once

// Plan ▸ "Seat Newcomers": seats the guests who have no seat yet, leaving
// everyone else where they are unless a rule cannot be kept otherwise, as
// one undoable step; then lists who moved and to where, with their place
// cards one button away. The seating is worked out off the window's thread,
// with the progress and Cancel every long piece of work shows.

#include "model/records.h"
#include "ui/actions/newcomers_report.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <optional>

class QAction;
class QWidget;

namespace tovelin {

class BackgroundJob;
class PlanActionState;
class Store;
struct GuestMove;
struct NewcomersResult;

class SeatNewcomersFlow final : public QObject
{
    Q_OBJECT

public:
    /// Plain messages go through `state`; the list of moves is a dialog
    /// over `window`.
    SeatNewcomersFlow(Store& store, QWidget& window, PlanActionState& state,
                      QObject* parent = nullptr);
    /// Cancels seating still under way and waits for it.
    ~SeatNewcomersFlow() override;

    /// The plan menu's entry: enabled with a selected event.
    QAction* action() const { return action_; }
    /// The list of the latest moves while it is open, otherwise null.
    NewcomersReport* report() const { return report_; }

    /// Seats the newcomers of the selected event, off the window's thread,
    /// and tells what it did once done.
    void run();
    /// The seating under way, or null.
    BackgroundJob* job() const { return job_; }

    /// Where a guest sits, in the list's words: "Table 2, seat 3", or the
    /// table alone without a seat.
    static QString place(const QString& tableName, std::optional<qint64> seat);
    /// One line per move: "Ada Lovelace → Table 2, seat 3" for a guest who
    /// had no table, "Bob Smith: Table 1, seat 4 → Table 3, seat 1" for one
    /// who was moved. Names and tables as `after` has them.
    static QStringList moveLines(const Event& after, const QList<GuestMove>& moves);
    static QString nobodyToSeatMessage();
    static QString changedMeanwhileMessage();

Q_SIGNALS:
    /// "Print place cards for these guests" was chosen.
    void printCardsRequested(const QSet<QUuid>& guests);
    /// Seating ended: put into the plan and told, or given up.
    void finished();

private:
    void updateEnabled();
    void ended(const Event& from, const NewcomersResult& result);

    Store& store_;
    QWidget& window_;
    PlanActionState& state_;
    QAction* action_;
    QPointer<NewcomersReport> report_;
    BackgroundJob* job_ = nullptr;
};

} // namespace tovelin
