/*
 * Repairs an event loaded from disk the slow way. It first drops table references that name no
 * table, and unseated guests lose their seat and lock. Then it resizes each table to its own seat
 * count. Finally it clears duplicate or out-of-range seat numbers and refills them with the lowest
 * free numbers.
 */
#include "rules/literal_repair.h"

#include "rules/seating.h"

#include <QSet>

#include <algorithm>

namespace tovelin::reference {

QList<qsizetype> literalSeatOrder(const Event& e, const QUuid& tableId)
{
    // Guests without a seat number sort as seat 0, so they come before every numbered guest at the
    // table.
    QList<qsizetype> order;
    for (qsizetype i = 0; i < e.guests.size(); ++i) {
        const Guest& g = e.guests.at(i);
        if (!(g.tableID && *g.tableID == tableId))
            continue;
        // Insert after every guest with a number not above this one, which
        // keeps guest-list order among equal numbers.
        const qint64 key = g.seat.value_or(0);
        qsizetype at = order.size();
        while (at > 0 && e.guests.at(order.at(at - 1)).seat.value_or(0) > key)
            --at;
        order.insert(at, i);
    }
    return order;
}

void literalMakeConsistent(Event& e)
{
    for (Guest& g : e.guests) {
        if (g.tableID) {
            bool named = false;
            for (const SeatTable& t : e.tables)
                named = named || t.id == *g.tableID;
            if (!named)
                g.tableID.reset();
        }
        // A guest with no table, including one just cut loose above, keeps neither a seat number
        // nor a lock.
        if (!g.tableID) {
            g.seat.reset();
            g.locked = false;
        }
    }

    // Loops over a copy of the table list because each step hands the whole event to resize, and
    // the seat count is read back from the event after resizing.
    const QList<SeatTable> tablesAtStart = e.tables;
    for (const SeatTable& own : tablesAtStart) {
        resize(e, own.id, own.seats);
        const qint64 seats = table(e, own.id)->seats;

        QSet<qint64> used;
        for (qsizetype i : literalSeatOrder(e, own.id)) {
            Guest& g = e.guests[i];
            // In seat order the first holder of a number keeps it. For example, with two guests on
            // seat 3, the one earlier in the guest list keeps it and the other is cleared.
            if (g.seat && *g.seat >= 1 && *g.seat <= seats && !used.contains(*g.seat))
                used.insert(*g.seat);
            else
                g.seat.reset();
        }
        // Cleared guests now sort as 0 and take the lowest unused numbers in guest-list order. A
        // table of zero seats still hands out 1, and a guest finding every number taken stays
        // without one.
        for (qsizetype i : literalSeatOrder(e, own.id)) {
            Guest& g = e.guests[i];
            if (g.seat)
                continue;
            for (qint64 n = 1; n <= std::max(seats, qint64{1}); ++n) {
                if (!used.contains(n)) {
                    g.seat = n;
                    used.insert(n);
                    break;
                }
            }
        }
    }
}

} // namespace tovelin::reference
