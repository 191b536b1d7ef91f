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

/// The field as it may stand between commas: quoted, with inner quotes
/// doubled, when it holds a separator of any kind, a quote or a line break.
QString quote(const QString& field);

} // namespace tovelin::GuestCSV
