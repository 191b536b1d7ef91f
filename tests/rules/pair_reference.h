#pragma once

// The pair look-ups done the plain way: each a pass over the pairs and the
// guests, asking the event afresh. The rules look up only the guests that
// the pairs name; these are kept to hold them to the literal reading, and
// to serve the plain Seat everyone.

#include "model/records.h"

#include <QList>
#include <QSet>
#include <QUuid>

namespace tovelin::reference {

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

} // namespace tovelin::reference
