#pragma once

// The saved plans file: one compact JSON array of event objects with a fixed
// key order. Reading is lenient about missing keys and strict about types;
// any failure rejects the whole file.

#include "model/records.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace tovelin::PlanFile {

/// Compact JSON with the fixed key order, "\/" for slashes and the shortest
/// text that reads back to the same double. Fails (nullopt) only when a
/// double is not finite.
std::optional<QByteArray> encode(const QList<Event>& events);

struct Decoded
{
    std::optional<QList<Event>> events;
    /// Why the file could not be read, naming the record and key; empty on
    /// success. For diagnostics only, never shown in the window.
    QString error;

    bool ok() const { return events.has_value(); }
};

/// Reads the bytes of a plans file. Repairs nothing beyond the clamps of
/// `seats`, `w` and `h`.
Decoded decode(const QByteArray& bytes);

} // namespace tovelin::PlanFile
