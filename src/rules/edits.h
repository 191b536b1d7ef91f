#pragma once

// Adding, arranging and removing tables and guests.

#include "model/records.h"

#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

namespace tovelin {

/// Floor-plan grid used when tables are placed in rows and columns.
inline constexpr double kColumnPitch = 220;
inline constexpr double kRowPitch = 230;
inline constexpr double kGridOrigin = 130;

/// Appends a table named by `nextTableName`, one row below the lowest table.
void addTable(Event& e, qint64 seats);

/// "Table {n}" for the smallest n not yet used (ignoring case and blanks).
QString nextTableName(const Event& e);

/// Puts every table on the grid, as many columns as fit in `width`.
void arrangeTables(Event& e, double width);

/// Saves the editor's working copy into the event (name when not blank,
/// round, shape, reservation; then the seat count through `resize`). The
/// message for the banner when guests had to leave the table, else nullopt.
std::optional<QString> saveTable(Event& e, const SeatTable& working);

/// Removes the table; its guests are left unseated and unlocked.
void removeTable(Event& e, const QUuid& tableId);

/// Appends a new guest with the name and nothing else.
void addGuest(Event& e, const QString& name);

/// Writes the edited guest and the working pair lists into the event: the
/// guest's details (the name trimmed), unseated when not coming, the lock
/// only while seated; pairs naming the guest that the user removed go, new
/// ones are appended when both guests exist. Changes nothing when the guest
/// is no longer in the event.
void applyGuestEdit(Event& e, const Guest& edited, const QList<Apart>& apart,
                    const QList<Apart>& together);

/// Every pair list that a guest's editor works on.
struct GuestPairs
{
    QList<Apart> apart;
    QList<Apart> together;
    QList<Apart> nextTo;
    QList<Apart> ratherApart;
};
void applyGuestEdit(Event& e, const Guest& edited, const GuestPairs& pairs);

/// Marks the guest as arrived, or takes the mark back.
void toggleArrived(Event& e, const QUuid& guestId);

/// Stores the guest's reply; a guest who is not coming leaves their table.
void setReply(Event& e, const QUuid& guestId, const Reply& reply);

/// Removes the guest and every pair that names them.
void removeGuest(Event& e, const QUuid& guestId);

/// Comparison key of a name: case, diacritics and width folded, blanks
/// collapsed to single spaces.
QString nameKey(const QString& name);

struct AddedGuests
{
    qint64 added = 0;
    qint64 skipped = 0;

    friend bool operator==(const AddedGuests&, const AddedGuests&) = default;
};

/// Appends the guests whose name key is not on the list yet.
AddedGuests addGuests(Event& e, const QList<Guest>& guests);

} // namespace tovelin
