#pragma once

// Reading a guest-list file for an import, in the window and the companion
// alike, within limits that keep any file, however large or endless, from
// exhausting memory: the bytes are counted as they are read, a device or a
// pipe is read no further than a file may be long, and the guests are
// counted before a single one is made.

#include "model/records.h"
#include "rules/import_seating.h"

#include <QList>
#include <QString>

namespace tovelin::GuestCSV {

/// Far beyond any guest list (50,000 guests of a full line each take a
/// tenth of it), and small enough that reading, decoding and parsing the
/// largest file stay well within a gigabyte.
inline constexpr qint64 kImportByteLimit = 64LL * 1024 * 1024;
/// At most this many guests come in through one import: far beyond any
/// guest list, and small enough that adding them is only a moment's work.
inline constexpr qsizetype kImportGuestLimit = 50000;

/// What became of reading a guest-list file.
struct FileImport
{
    enum class Outcome { read, unreadable, tooLarge, tooMany };
    Outcome outcome = Outcome::unreadable;
    /// The guests of a file that was `read`, in file order.
    QList<Guest> guests;
    /// Where each of them asks to sit, one for each guest, when the file
    /// has a table column; empty otherwise.
    QList<AskedPlace> places;
    /// How many bytes were read before the file was read whole or refused.
    qint64 bytesRead = 0;
};

/// Reads, decodes and parses the file at `path` within the two limits.
/// Reading stops at the first byte past the byte limit, parsing at the
/// first guest past the guest limit; nothing of a refused file is kept.
FileImport importFile(const QString& path, qint64 byteLimit = kImportByteLimit,
                      qsizetype guestLimit = kImportGuestLimit);

/// What the user is told when a file was not imported: "That file could not
/// be read." and the like. Empty for a file that was read.
QString importProblem(FileImport::Outcome outcome, qint64 byteLimit = kImportByteLimit,
                      qsizetype guestLimit = kImportGuestLimit);

} // namespace tovelin::GuestCSV
