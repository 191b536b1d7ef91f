#pragma once

// Keep-apart and sit-together checks, and groups. Pairs are unordered here:
// (x, y) and (y, x) make the same two guests a pair.

#include "model/records.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QUuid>

namespace tovelin {

/// The group text trimmed and folded: case and diacritics do not matter.
/// Empty means no group.
QString groupKey(const QString& group);

/// Seating the guest at the table would put them with someone they are to
/// be kept apart from.
bool conflicts(const Event& e, const QUuid& guestId, const QUuid& tableId);

/// Keep-apart pairs whose two guests sit at one table, each two guests once.
QList<Apart> clashes(const Event& e);
QSet<QUuid> clashingGuests(const Event& e);
QSet<QUuid> clashingTables(const Event& e);

/// Sit-together pairs whose two guests sit at different tables.
QList<Apart> splitPairs(const Event& e);

/// How many groups have seated guests at two or more tables.
qint64 splitGroups(const Event& e);

/// Some keep-apart pair has both members among the ids.
bool hasApartInside(const Event& e, const QList<QUuid>& guestIds);

} // namespace tovelin
