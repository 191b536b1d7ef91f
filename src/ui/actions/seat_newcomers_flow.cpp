#include "ui/actions/seat_newcomers_flow.h"

#include "rules/seat_everyone_message.h"
#include "rules/seat_newcomers.h"
#include "store/store.h"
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

void SeatNewcomersFlow::updateEnabled()
{
    action_->setEnabled(store_.currentID().has_value() && store_.current().has_value());
}

void SeatNewcomersFlow::run()
{
    if (!store_.current())
        return;
    NewcomersResult result;
    store_.change([&result](Event& e) {
        result = seatNewcomers(e);
        e.guests = result.plan.guests;
    });
    const qint64 left = result.leftUnseated;
    if (result.moves.isEmpty()) {
        state_.setMessage(left > 0 ? seatEveryoneMessage(left) : nobodyToSeatMessage());
        return;
    }
    QSet<QUuid> moved;
    for (const GuestMove& m : result.moves)
        moved.insert(m.guest);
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
        const QString to = place(tables.value(m.toTable), m.toSeat);
        if (m.fromTable)
            lines.append(
                tr("%1: %2 → %3")
                    .arg(names.value(m.guest), place(tables.value(*m.fromTable), m.fromSeat), to));
        else
            lines.append(tr("%1 → %2").arg(names.value(m.guest), to));
    }
    return lines;
}

QString SeatNewcomersFlow::nobodyToSeatMessage()
{
    return tr("Everyone who is coming has a seat already: there is nobody new to seat.");
}

} // namespace tovelin
