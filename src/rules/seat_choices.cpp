/*
 * Answers the seat pickers for one guest. seatChoices counts, in one pass over the guests, how
 * many sit at each table, which numbers they hold and where the guest's keep-apart partners sit,
 * and then builds one choice per table from those counts. seatsAtOwnTable and moveToFreeSeat deal
 * only with the guest's current table: the first lists what can be chosen, and the second applies
 * a choice after checking that nobody holds the chair.
 */
#include "rules/seat_choices.h"

#include "rules/pairs.h"
#include "rules/seat_moves.h"
#include "rules/seating.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <optional>

namespace tovelin {

namespace {

// Per table: the guests seated there, with or without a number, and the numbers they hold. A
// number held twice is stored once.
struct Held
{
    qint64 guests = 0;
    QSet<qint64> numbers;
};

// The free numbers of a table of `seats` seats, as `freeChairs` gives them.
QList<qint64> freeNumbers(qint64 seats, const Held& held)
{
    // room also counts guests without a number. For example, 4 seats and three guests of whom only
    // one holds seat 2 give room 1, and the result is [1].
    qint64 room = std::max<qint64>(0, seats - held.guests);
    QList<qint64> out;
    for (qint64 n = 1; n <= seats && room > 0; ++n) {
        if (!held.numbers.contains(n)) {
            out.append(n);
            --room;
        }
    }
    return out;
}

} // namespace

QList<SeatChoice> seatChoices(const Event& e, const QUuid& guestId)
{
    const QSet<QUuid> partners = apartPartners(e, guestId);
    QHash<QUuid, Held> taken;
    QSet<QUuid> clashTables;
    bool found = false;
    std::optional<QUuid> ownTable;
    for (const Guest& g : e.guests) {
        // Only the first guest with the id sets ownTable, which is the rule the header gives for
        // duplicate ids.
        if (!found && g.id == guestId) {
            found = true;
            ownTable = g.tableID;
        }
        if (!g.tableID)
            continue;
        Held& held = taken[*g.tableID];
        ++held.guests;
        if (g.seat)
            held.numbers.insert(*g.seat);
        // Tables where any partner sits are marked as clashes. The isEmpty test skips the lookup
        // for guests who have no partners.
        if (!partners.isEmpty() && partners.contains(g.id))
            clashTables.insert(*g.tableID);
    }

    QList<SeatChoice> choices;
    choices.reserve(e.tables.size());
    const Held nobody;
    for (const SeatTable& t : e.tables) {
        const auto held = taken.constFind(t.id);
        // A table nobody sits at uses the empty Held, so all its seats count as free.
        const Held& h = held == taken.cend() ? nobody : *held;
        // For example, 8 seats and 10 guests give -2. Such a table is still open when it is the
        // guest's own.
        const qint64 f = t.seats - h.guests;
        // Overfull tables (fewer than no free seats) are full too.
        choices.append({t.id, t.name, f, clashTables.contains(t.id), f > 0 || ownTable == t.id,
                        freeNumbers(t.seats, h)});
    }
    return choices;
}

QList<qint64> seatsAtOwnTable(const Event& e, const QUuid& guestId)
{
    const auto g = std::find_if(e.guests.cbegin(), e.guests.cend(),
                                [&](const Guest& each) { return each.id == guestId; });
    if (g == e.guests.cend() || !g->tableID)
        return {};
    QList<qint64> out = freeChairs(e, *g->tableID);
    // lower_bound needs the freeChairs list to be in ascending order. The guest's own seat is
    // inserted only if it is not already listed.
    if (g->seat && !out.contains(*g->seat)) {
        out.insert(std::lower_bound(out.begin(), out.end(), *g->seat), *g->seat);
    }
    return out;
}

bool moveToFreeSeat(Event& e, const QUuid& guestId, qint64 seatNo)
{
    const auto g = std::find_if(e.guests.begin(), e.guests.end(),
                                [&](const Guest& each) { return each.id == guestId; });
    // Asking for the seat the guest already holds is refused, so true always means the seat
    // changed.
    if (g == e.guests.end() || !g->tableID || g->seat == seatNo)
        return false;
    const std::optional<SeatTable> t = table(e, *g->tableID);
    // The chair must lie within 1..seats of the guest's table, and guestOnChair must find nobody
    // on it.
    if (!t || seatNo < 1 || seatNo > t->seats || guestOnChair(e, t->id, seatNo))
        return false;
    g->seat = seatNo;
    return true;
}

} // namespace tovelin
