#pragma once

// Reading a guest list that a spreadsheet program or an address book saved
// as delimited text: the encoding is guessed, the separator chosen from the
// first line, and an optional header row in free wording decides which
// column feeds which guest property.

#include "model/records.h"
#include "rules/import_seating.h"

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tovelin::GuestCSV {

/// Which field of a row feeds which guest property; an absent index means
/// the file has no such column.
struct Columns
{
    std::optional<qsizetype> nameColumn;
    std::optional<qsizetype> firstNameColumn;
    std::optional<qsizetype> lastNameColumn;
    std::optional<qsizetype> groupColumn;
    std::optional<qsizetype> mealColumn;
    std::optional<qsizetype> noteColumn;
    std::optional<qsizetype> rsvpColumn;
    std::optional<qsizetype> sideColumn;
    std::optional<qsizetype> dietaryColumn;
    std::optional<qsizetype> childColumn;
    std::optional<qsizetype> contactColumn;
    std::optional<qsizetype> tableColumn;
    std::optional<qsizetype> seatColumn;

    /// The mapping of a file without a header row: name, group, meal, note.
    static Columns headerless();

    /// The whole name, or the first and last name joined by a space.
    QString name(const QStringList& row) const;

    /// A new, unseated guest with a fresh id.
    Guest guest(const QStringList& row) const;

    /// Where the row asks its guest to sit: the table it names and the seat.
    /// The words the export writes for a guest without a table ("Not
    /// seated", "Not coming") name none.
    AskedPlace place(const QStringList& row) const;

    /// Whether a child-column value means "child": a child word, or a whole
    /// number (an age) below 13.
    static bool isChild(const QString& text);

    friend bool operator==(const Columns&, const Columns&) = default;
};

/// The text of the file's bytes, or nullopt when no supported encoding reads
/// them. A byte-order mark decides alone; otherwise UTF-16 is recognised by
/// its zero bytes, then UTF-8, Windows-1252 and Mac OS Roman are tried.
std::optional<QString> decode(const QByteArray& data);

/// New guests from the text, in file order; rows without a name are left out.
QList<Guest> parse(const QString& text);

/// The same, or nullopt when the text holds more than `maxGuests` guests:
/// the reading stops at the first one too many. With `places`, where each
/// guest asks to sit is appended to it, one for each guest, when the file
/// has a table column; it is left empty otherwise.
std::optional<QList<Guest>> parse(const QString& text, qsizetype maxGuests,
                                  QList<AskedPlace>* places = nullptr);

/// The sentence shown after `addGuests` added and skipped guests.
QString importMessage(qint64 added, qint64 skipped);

/// The sentences shown after an import that may also have seated guests:
/// how many were added and seated, how many tables were made, and who was
/// left unseated and why. At most `namesShown` of those are named (all of
/// them when it is negative); the rest are counted.
QString importMessage(const ImportedGuests& imported, qsizetype namesShown = -1);

/// The first line that is not blank; a line break inside quotes does not end
/// it.
QString headLine(const QString& text);

/// Tab, semicolon or comma, whichever occurs most often outside quotes in
/// the line (ties in that order); nullopt when none occurs.
std::optional<QChar> separator(const QString& line);

/// The rows of the text, each a list of trimmed field texts. Without a
/// separator, comma, semicolon and tab all separate fields.
QList<QStringList> records(const QString& text, std::optional<QChar> separator);

/// Whether the first non-blank row names columns rather than a guest.
bool isHeader(const QStringList& row);

/// The mapping that a header row describes.
Columns columns(const QStringList& headerRow);

} // namespace tovelin::GuestCSV
