#include "rules/seat_choices.h"

#include "rules/pairs.h"

#include <QHash>
#include <QSet>

#include <optional>

namespace tovelin {

QList<SeatChoice> seatChoices(const Event& e, const QUuid& guestId)
{
    const QSet<QUuid> partners = apartPartners(e, guestId);
    QHash<QUuid, qint64> taken;
    QSet<QUuid> clashTables;
    bool found = false;
    std::optional<QUuid> ownTable;
    for (const Guest& g : e.guests) {
        if (!found && g.id == guestId) {
            found = true;
            ownTable = g.tableID;
        }
        if (!g.tableID)
            continue;
        ++taken[*g.tableID];
        if (!partners.isEmpty() && partners.contains(g.id))
            clashTables.insert(*g.tableID);
    }

    QList<SeatChoice> choices;
    choices.reserve(e.tables.size());
    for (const SeatTable& t : e.tables) {
        const qint64 f = t.seats - taken.value(t.id);
        // Overfull tables (fewer than no free seats) are full too.
        choices.append({t.id, t.name, f, clashTables.contains(t.id), f > 0 || ownTable == t.id});
    }
    return choices;
}

} // namespace tovelin
