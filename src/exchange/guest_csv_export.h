#pragma once

// The spreadsheet export of one event's plan: who sits where and what the
// caterer and the door staff need to know, as comma-separated text.

#include "model/records.h"

#include <QString>

namespace tovelin::GuestCSV {

/// The whole file as text: a byte-order mark, the fixed header line, then one
/// line per guest in list order of their names, every line ending in CR LF.
/// The caller writes it as UTF-8.
QString exportText(const Event& e);

/// Whether a spreadsheet program would run the field as a formula: it
/// begins with "=", "+", "-", "@", a tab or a carriage return (or another
/// line break), possibly behind apostrophes that already guard it.
bool looksLikeAFormula(QStringView field);

/// The field as the export writes it for a spreadsheet: behind one leading
/// apostrophe when it looks like a formula, which spreadsheet programs show
/// as plain text. A guest list from someone else must never run anything.
QString formulaGuarded(const QString& field);

/// The field as it may stand between commas: quoted, with inner quotes
/// doubled, when it holds a separator of any kind, a quote or a line break.
QString quote(const QString& field);

} // namespace tovelin::GuestCSV
