/*
 * Runs "Seat Newcomers": seats the guests who have no seat and leaves the others where they are,
 * off the window's thread. `run` copies the current event into a `BackgroundJob` that calls
 * `seatNewcomers` on it, and the job's end calls `ended`, which writes the new guest list only if
 * the store's event still equals that copy. `ended` then opens a `NewcomersReport` listing the
 * moves and passes its print request on as `printCardsRequested` with the moved guests. Only one
 * job runs at a time, and the action stays disabled while it runs or while there is no current
 * event.
 */
#include "ui/actions/seat_newcomers_flow.h"

#include "rules/seat_everyone_message.h"
#include "rules/seat_newcomers.h"
#include "store/store.h"
#include "ui/actions/background_job.h"
#include "ui/actions/newcomers_report.h"
#include "ui/actions/plan_action_state.h"

#include <QAction>
#include <QHash>
#include <QWidget>

namespace tovelin {

SeatNewcomersFlow::SeatNewcomersFlow(Store& store, QWidget& window, PlanActionState& state,
                                     QObject* parent)
    : QObject(parent), store_(store), window_(window), state_(state)
{
    action_ = new QAction(tr("Seat Newcomers"), this);
    action_->setObjectName(QStringLiteral("seatNewcomersAction"));
    action_->setToolTip(tr("Seats the guests without a seat and leaves the others where they are"));
    connect(action_, &QAction::triggered, this, &SeatNewcomersFlow::run);
    connect(&store_, &Store::changed, this, &SeatNewcomersFlow::updateEnabled);
    updateEnabled();
}

SeatNewcomersFlow::~SeatNewcomersFlow()
{
    // Cancels and waits for seating still under way; its outcome has
    // nowhere to go any more.
    delete job_;
    job_ = nullptr;
}

void SeatNewcomersFlow::updateEnabled()
{
    // Needs both a current id and a current event, and no job under way.
    action_->setEnabled(!job_ && store_.currentID().has_value() && store_.current().has_value());
}

void SeatNewcomersFlow::run()
{
    const auto e = store_.current();
    if (job_ || !e)
        return;
    // Tens of thousands of guests take a noticeable moment: the seating is
    // worked out on a copy, off the window's thread, and goes into the plan
    // only if the plan is still the one it was worked out for.
    auto result = std::make_shared<NewcomersResult>();
    job_ = new BackgroundJob(
        &window_, tr("Seating newcomers…"),
        [event = *e, result](JobProgress&) { *result = seatNewcomers(event); },
        [this, from = *e, result](bool cancelled) {
            // Deleted later rather than here, as the job itself calls this closure.
            job_->deleteLater();
            // Cleared before `updateEnabled`, so the action is enabled again.
            job_ = nullptr;
            updateEnabled();
            if (!cancelled)
                ended(from, *result);
            // Emitted on every end, cancelled or not.
            Q_EMIT finished();
        },
        this);
    updateEnabled();
}

void SeatNewcomersFlow::ended(const Event& from, const NewcomersResult& result)
{
    const auto now = store_.current();
    // Any edit made meanwhile, or another event selected, makes the copy differ, and nothing is
    // written.
    if (!now || store_.currentID() != from.id || !(*now == from)) {
        state_.setMessage(changedMeanwhileMessage());
        return;
    }
    const qint64 left = result.leftUnseated;
    if (result.moves.isEmpty()) {
        // With no moves, a count of guests still left unseated gets that message; a count of zero
        // means nobody needed a seat.
        state_.setMessage(left > 0 ? seatEveryoneMessage(left) : nobodyToSeatMessage());
        return;
    }
    const QList<Guest> seated = result.plan.guests;
    // Only the guest list is replaced, in one change.
    store_.change([&seated](Event& e) { e.guests = seated; });
    QSet<QUuid> moved;
    for (const GuestMove& m : result.moves)
        moved.insert(m.guest);
    // A report still open from an earlier run is closed first; it deletes itself on close.
    if (report_)
        report_->close();
    auto* report = new NewcomersReport(moveLines(result.plan, result.moves), left, &window_);
    report->setAttribute(Qt::WA_DeleteOnClose);
    connect(report, &NewcomersReport::printRequested, this,
            [this, moved] { Q_EMIT printCardsRequested(moved); });
    report_ = report;
    report->open();
}

QString SeatNewcomersFlow::place(const QString& tableName, std::optional<qint64> seat)
{
    // One pass over both: a table named with a "%" stays as it is.
    return seat ? tr("%1, seat %2").arg(tableName, QString::number(*seat)) : tableName;
}

QStringList SeatNewcomersFlow::moveLines(const Event& after, const QList<GuestMove>& moves)
{
    QHash<QUuid, QString> names;
    for (const Guest& g : after.guests)
        names.insert(g.id, g.name);
    QHash<QUuid, QString> tables;
    // The first table of an id names it, as everywhere else.
    for (const SeatTable& t : after.tables) {
        if (!tables.contains(t.id))
            tables.insert(t.id, t.name);
    }
    QStringList lines;
    lines.reserve(moves.size());
    for (const GuestMove& m : moves) {
        // A table id missing from the plan gives an empty name.
        const QString to = place(tables.value(m.toTable), m.toSeat);
        // A guest who had a seat gets "Name: old place → new place"; a guest who had none gets
        // "Name → new place".
        if (m.fromTable)
            lines.append(
                tr("%1: %2 → %3")
                    .arg(names.value(m.guest), place(tables.value(*m.fromTable), m.fromSeat), to));
        else
            lines.append(tr("%1 → %2").arg(names.value(m.guest), to));
    }
    return lines;
}

QString SeatNewcomersFlow::changedMeanwhileMessage()
{
    return tr("The plan was changed while the newcomers were being seated, so nobody was "
              "seated. Try again.");
}

QString SeatNewcomersFlow::nobodyToSeatMessage()
{
    return tr("Everyone who is coming has a seat already: there is nobody new to seat.");
}

} // namespace tovelin
