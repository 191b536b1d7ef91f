#pragma once

// "Seat newcomers": after last-minute changes, seats the guests who have no
// table yet without throwing the plan away. Like "Improve seating" it goes
// by `scoreSeating` and keeps every rule; it works on its own copy of the
// event and touches no globals, so the window may run it on a worker thread.

#include "model/records.h"

#include <QList>
#include <QUuid>
#include <QtGlobal>

#include <optional>

namespace tovelin {

/// One guest placed or moved: from where (nothing for a guest who had no
/// table) to where.
struct GuestMove
{
    QUuid guest;
    std::optional<QUuid> fromTable;
    std::optional<qint64> fromSeat;
    QUuid toTable;
    qint64 toSeat = 0;

    friend bool operator==(const GuestMove&, const GuestMove&) = default;
};

struct NewcomersResult
{
    Event plan;
    /// Every guest placed or moved, newcomers first, in guest-list order.
    QList<GuestMove> moves;
    /// Guests who are coming (or have not said) and are still without a
    /// table.
    qint64 leftUnseated = 0;
};

/// Seats the guests who have no table yet in free chairs, where the score
/// likes them best: beside their partners, with their group and pairs, never
/// with someone they are kept apart from and never at a reserved table. A
/// guest already seated moves only where that is the only way to seat a
/// newcomer beside a partner or at one table with a "must" pair.
NewcomersResult seatNewcomers(const Event& e);

} // namespace tovelin
