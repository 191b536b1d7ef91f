#pragma once

// A deliberately slow repair written step by step with the public seating
// operations, kept only to check the indexed repair against it.

#include "model/records.h"

#include <QList>
#include <QUuid>

namespace tovelin::reference {

/// Positions in the guest list of the guests at the table, in seat order,
/// found by a plain insertion sort.
QList<qsizetype> literalSeatOrder(const Event& e, const QUuid& tableId);

/// The repair of an event read from disk, one guest and one table at a time.
void literalMakeConsistent(Event& e);

} // namespace tovelin::reference
