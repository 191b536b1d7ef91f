#pragma once

// Seating the guests of an imported list where the file asks: at the table
// of the name its row gives (made when the plan has no table of that name),
// on the seat it gives when that seat is free. A request that cannot be
// honoured leaves the guest unseated and is reported by name, so that no
// part of a seating that came back from a spreadsheet is lost without a
// word. One call adds and seats, so that the whole import stays one step.

#include "model/records.h"
#include "rules/edits.h"

#include <QList>
#include <QString>

#include <optional>

namespace tovelin {

/// Where one row of an imported file asks its guest to sit.
struct AskedPlace
{
    /// The table's name as the file writes it; empty when the row names no
    /// table (the guest stays unseated).
    QString table;
    /// The seat cell as the file writes it; empty when the row asks for no
    /// particular seat (the guest takes the lowest free one).
    QString seatText;
    /// What `seatText` reads as, when it is a whole number.
    std::optional<qint64> seat;

    friend bool operator==(const AskedPlace&, const AskedPlace&) = default;
};

/// Why a guest was left off the place the file asked for.
enum class SeatRefusal {
    /// Someone sits on that seat already, from the plan or an earlier row.
    seatTaken,
    /// The seat is not a number from 1 to the table's seats.
    noSuchSeat,
    /// Every seat of the table is taken.
    tableFull,
    /// Someone the guest is to be kept apart from sits at the table.
    keptApart,
    /// The guest replied no; a guest who is not coming has no seat.
    notComing,
};

/// A guest the import left unseated, with what the file asked for.
struct NotSeated
{
    QString guest;
    /// The table's name as the plan has it.
    QString table;
    /// The seat as the file writes it; empty when it asked for none.
    QString seat;
    SeatRefusal why = SeatRefusal::tableFull;
    /// For `keptApart`: the name of the guest already at the table.
    QString partner;

    friend bool operator==(const NotSeated&, const NotSeated&) = default;
};

/// What an import did.
struct ImportedGuests
{
    AddedGuests counts;
    /// Added guests who now sit where their row asked.
    qint64 seated = 0;
    /// Tables made because the plan had none of the name a row gives.
    qint64 tablesAdded = 0;
    /// In the order of the file: first the rows that ask for a seat, then
    /// the rows that ask for a table only.
    QList<NotSeated> notSeated;
};

/// The seats a table made by an import gets: eight, or more when the
/// highest seat number asked or the number of guests asking for the table
/// is larger; never more than the 40 a table can have.
qint64 seatsForImportedTable(std::optional<qint64> highestSeat, qint64 guests);

/// Adds the guests as `addGuests` does, then seats every added guest whose
/// place names a table. `places` runs parallel to `guests`; it may be empty
/// when the file says nothing about tables. A table is found by its name,
/// exactly or else ignoring case, accents and blanks; a missing one is added
/// as "Add table" adds one, named as the file writes it. Rows that ask for a
/// seat are seated first, so that a row asking only for the table never
/// takes a seat that a later row asks for.
ImportedGuests addImportedGuests(Event& e, const QList<Guest>& guests,
                                 const QList<AskedPlace>& places);

} // namespace tovelin
