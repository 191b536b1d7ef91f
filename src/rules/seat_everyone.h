#pragma once

// "Seat everyone": seats the whole guest list in one go, keeping locked
// guests and reserved tables, never breaking a keep-apart pair.

#include "model/records.h"

#include <QHash>
#include <QList>
#include <QUuid>

#include <optional>

namespace tovelin {

/// Which open table a placement run prefers for a unit.
enum class Fit { snug, roomy };

/// Seats everyone it can; returns how many attending guests stay unseated.
qint64 seatEveryone(Event& e);

/// One placement run over the ordered units (lists of guest ids).
void place(Event& e, const QList<QList<QUuid>>& units, Fit fit);

/// Chooses the table for a whole unit among the candidates.
std::optional<QUuid> pick(const Event& e, const QList<QUuid>& candidates,
                          const QHash<QUuid, qint64>& homes, Fit fit);

} // namespace tovelin
