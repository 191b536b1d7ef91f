#pragma once

// Seat everyone done the plain way: every step a pass over the lists, every
// question asked of the event afresh through the ordinary seating and pair
// operations. Far too slow for a large plan; it is here so that the fast
// implementation can be compared with it, guest by guest.

#include "model/records.h"
#include "rules/seat_everyone.h"

#include <QHash>
#include <QList>
#include <QUuid>

#include <optional>

namespace tovelin::literal {

qint64 seatEveryone(Event& e);
/// The steps before placement: clears what may be cleared and returns the
/// units in placement order.
QList<QList<QUuid>> prepare(Event& e);
void place(Event& e, const QList<QList<QUuid>>& units, Fit fit);
std::optional<QUuid> pick(const Event& e, const QList<QUuid>& candidates,
                          const QHash<QUuid, qint64>& homes, Fit fit);

} // namespace tovelin::literal
