#pragma once

// Seats, capacity and repair on one event. Every place that seats a guest
// goes through these, so the rules for capacity and seat numbers live here.

#include "model/records.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

namespace tovelin {

/// What `resize` did: guests moved off a table that became too small.
struct MovedOut
{
    qint64 moved = 0;
    qint64 lockedCount = 0;

    /// The user's message for the table named `tableName`.
    QString message(const QString& tableName) const;

    friend bool operator==(const MovedOut&, const MovedOut&) = default;
};

/// The first table with the id; nullopt for an absent id or no such table.
std::optional<SeatTable> table(const Event& e, const std::optional<QUuid>& tableId);

/// The guests at the table, in guest-list order sorted stably by seat number
/// (no number counts as 0).
QList<Guest> guestsAt(const Event& e, const QUuid& tableId);

/// Seat order of two guests given by their index in the guest list: by seat
/// number, no number counting as 0. Sort stably with it, so that equal
/// numbers keep guest-list order.
bool seatsBefore(const Event& e, qsizetype a, qsizetype b);

/// The guests at one table in seat order, as positions in the event's guest
/// list.
using SeatOrder = QList<qsizetype>;
/// Every table's guests in seat order, as `guestsAt` gives them, from one
/// pass over the guest list (a large room has hundreds of tables). The
/// positions spare copying every seated guest on every change.
QHash<QUuid, SeatOrder> seatOrderByTable(const Event& e);
QHash<QUuid, QList<Guest>> guestsByTable(const Event& e);

/// The table's seats minus the guests at its id; negative when overfull.
qint64 free(const Event& e, const SeatTable& t);

/// Like `free`, looking the table up; an unknown id counts as 0 seats.
qint64 freeSeats(const Event& e, const QUuid& tableId);

/// The lowest seat number from 1 to max(seats, 1) that nobody holds.
std::optional<qint64> firstFreeSeat(const Event& e, const SeatTable& t);

/// Seats the guest at the table, at `seatNo` when that number is valid and
/// free, else at the first free seat. False, and no change, when the guest
/// or table is unknown or the table is full.
bool seat(Event& e, const QUuid& guestId, const QUuid& tableId,
          std::optional<qint64> seatNo = std::nullopt);

/// Seats each guest at the table at its first free seat, as a drop of
/// guests on a table does; true when at least one was seated.
bool dropGuests(Event& e, const QList<QUuid>& guestIds, const QUuid& tableId);

/// Takes the guest off their table and unlocks them.
void unseat(Event& e, const QUuid& guestId);

/// Locks a seated guest to their seat, or unlocks a locked one. A guest
/// without a table is never locked, even by a button or menu that was shown
/// before the guest lost the table.
void toggleLock(Event& e, const QUuid& guestId);

/// Sets the table's seats (limited to 1..40), moves out the guests that no
/// longer fit and numbers those without a valid number.
MovedOut resize(Event& e, const QUuid& tableId, qint64 seats);

/// Repairs an event read from disk so that every table reference, seat
/// number and lock is valid again.
void makeConsistent(Event& e);

} // namespace tovelin
