#pragma once

// Keep-apart and sit-together look-ups, and groups. Pairs are unordered
// here: (x, y) and (y, x) make the same two guests a pair. The look-ups
// find only the guests that the pairs name, so that the views can ask them
// on every change of a large event.

#include "model/records.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QUuid>

namespace tovelin {

/// The group text trimmed and folded: case and diacritics do not matter.
/// Empty means no group.
QString groupKey(const QString& group);

/// Keep-apart pairs whose two guests sit at one table, each two guests once.
/// Where two guests share an id, the first of them is the one that counts.
QList<Apart> clashes(const Event& e);
QSet<QUuid> clashingGuests(const Event& e);
/// The tables of every guest with a clashing id, not only of the first.
QSet<QUuid> clashingTables(const Event& e);

/// Sit-together pairs whose two guests sit at different tables.
QList<Apart> splitPairs(const Event& e);

/// The sizes of `clashes` and `splitPairs`, from one look-up of the paired
/// guests.
struct PairCounts
{
    qint64 clashes = 0;
    qint64 splitPairs = 0;

    friend bool operator==(const PairCounts&, const PairCounts&) = default;
};
PairCounts pairCounts(const Event& e);

/// Everyone the guest is to be kept apart from (never the guest themselves).
QSet<QUuid> apartPartners(const Event& e, const QUuid& guestId);

} // namespace tovelin
