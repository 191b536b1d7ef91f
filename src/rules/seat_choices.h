#pragma once

// What "Seat at" offers a guest: every table with its free seats and
// whether someone the guest is to be kept apart from sits there.

#include "model/records.h"

#include <QList>
#include <QString>
#include <QUuid>

namespace tovelin {

struct SeatChoice
{
    QUuid tableId;
    QString name;
    /// The table's seats minus the guests at it; negative when overfull.
    qint64 free = 0;
    /// Someone the guest is to be kept apart from sits at the table.
    bool clash = false;
    /// The guest can be seated there: a seat is free, or it is their own
    /// table.
    bool open = false;

    friend bool operator==(const SeatChoice&, const SeatChoice&) = default;
};

/// One choice per table, in the event's order, for the first guest with
/// the id. One pass over the guests answers for every table, so a room of
/// a thousand tables costs no more than one table.
QList<SeatChoice> seatChoices(const Event& e, const QUuid& guestId);

} // namespace tovelin
