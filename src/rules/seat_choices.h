#pragma once

// What "Seat at" offers a guest: every table with its free seats and
// whether someone the guest is to be kept apart from sits there; and the
// seats a seated guest can move to at their own table.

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
    /// The seat numbers nobody holds, lowest first, as many as the table
    /// has room for (a guest without a number takes room too).
    QList<qint64> seats;

    friend bool operator==(const SeatChoice&, const SeatChoice&) = default;
};

/// One choice per table, in the event's order, for the first guest with
/// the id. One pass over the guests answers for every table, so a room of
/// a thousand tables costs no more than one table.
QList<SeatChoice> seatChoices(const Event& e, const QUuid& guestId);

/// The seats the first guest with the id can take at the table they sit
/// at: their own seat and the free ones, lowest first. Empty when the
/// guest has no table.
QList<qint64> seatsAtOwnTable(const Event& e, const QUuid& guestId);

/// Moves the guest to chair `seatNo` of their own table when nobody holds
/// it; false, and no change, when the guest has no table, is already
/// there, or the chair is taken or not at the table.
bool moveToFreeSeat(Event& e, const QUuid& guestId, qint64 seatNo);

} // namespace tovelin
