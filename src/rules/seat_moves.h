#pragma once

// What a hand does with seats: a guest dropped on a chair, a household
// dropped on a table, guests dropped back on the list. Each is one edit of
// the event, made inside one store change, and reports what it could not do
// so that the window can say so.

#include "model/records.h"

#include <QList>
#include <QString>
#include <QUuid>

namespace tovelin {

/// Why a guest of a drop stayed where they were.
enum class Refusal {
    /// No free seat was left at the table.
    full,
    /// The guest, or the guest on the chair, is locked to their seat.
    locked,
    /// The guest would sit at one table with someone they are kept apart from.
    apart,
};

struct SeatMoves
{
    struct Refused
    {
        QUuid guest;
        Refusal why;

        friend bool operator==(const Refused&, const Refused&) = default;
    };

    /// Guests whose table or seat changed.
    QList<QUuid> moved;
    /// Guests left as they were, in the order they were asked for.
    QList<Refused> refused;

    bool changed() const { return !moved.isEmpty(); }
    /// The banner's words for what was refused, naming the guests; empty
    /// when nothing was.
    QString message(const Event& e) const;
};

/// Drops the guest on chair `seatNo` of the table. An empty chair seats
/// them there. An occupied chair swaps the two: the guest on it takes the
/// dragged guest's old place, or leaves the table when the dragged guest
/// had none. Nothing changes when either guest is locked, when the swap
/// would put a keep-apart pair at one table, or when the guest is already
/// on that chair.
SeatMoves dropOnChair(Event& e, const QUuid& guestId, const QUuid& tableId, qint64 seatNo);

/// Seats the guests at the table, in neighbouring free chairs where a run of
/// them is free (a group stays together), otherwise in the lowest free
/// ones. Partners among them sit side by side wherever the free chairs
/// allow it, even when that breaks up the run. Guests already at the table stay on their chairs; a
/// locked guest is not moved; a guest who would sit with someone they are kept apart from (at the
/// table, or seated earlier by this drop) stays where they are.
SeatMoves dropOnTable(Event& e, const QList<QUuid>& guestIds, const QUuid& tableId);

/// A drop of guests on a table, at chair `seatNo` when the drop landed on
/// one (0 for the table itself): one guest on a chair takes that chair, as
/// `dropOnChair`; several guests, or a drop on the table, take neighbouring
/// free chairs, as `dropOnTable`.
SeatMoves dropGuestsOn(Event& e, const QList<QUuid>& guestIds, const QUuid& tableId, qint64 seatNo);

/// Takes the guests off their tables, except the locked ones.
SeatMoves dropOnList(Event& e, const QList<QUuid>& guestIds);

/// The guest on chair `seatNo` of the table, if any.
std::optional<QUuid> guestOnChair(const Event& e, const QUuid& tableId, qint64 seatNo);

/// The chairs of the table that nobody holds, lowest first.
QList<qint64> freeChairs(const Event& e, const QUuid& tableId);

} // namespace tovelin
