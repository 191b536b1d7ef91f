/*
 * Reference versions of the pair checks, each a direct scan over the event's pair lists and its
 * guests, with no state shared between calls. clashes and splitPairs look guests up through
 * firstTables, so only the first guest with an id counts. conflicts and clashingTables instead
 * scan every guest, later ones sharing an id included. clashingGuests is built from clashes, and
 * clashingTables from clashingGuests. splitGroups keys guests by groupKey and counts each group at
 * most once.
 */
#include "pair_reference.h"

#include "rules/pairs.h"

#include <QHash>

#include <optional>
#include <utility>

namespace tovelin::reference {

namespace {

// Member lookup: the first guest with an id is the one that counts. Maps
// each id to that guest's table (or none).
QHash<QUuid, std::optional<QUuid>> firstTables(const Event& e)
{
    QHash<QUuid, std::optional<QUuid>> tables;
    tables.reserve(e.guests.size());
    for (const Guest& g : e.guests)
        if (!tables.contains(g.id))
            tables.insert(g.id, g.tableID);
    return tables;
}

// The two ids of a pair in a fixed order, so that (x, y) and (y, x) meet.
std::pair<QUuid, QUuid> unordered(const Apart& p)
{
    // Ordering by QUuid's operator< makes (x, y) and (y, x) give the same pair, which clashes uses
    // as its de-duplication key.
    return p.b < p.a ? std::pair{p.b, p.a} : std::pair{p.a, p.b};
}

} // namespace

bool conflicts(const Event& e, const QUuid& guestId, const QUuid& tableId)
{
    QSet<QUuid> partners;
    for (const Apart& p : e.apart) {
        // A pair naming the guest twice adds no partner, so a self-pair never makes a conflict.
        if (p.a == guestId && p.b != guestId)
            partners.insert(p.b);
        else if (p.b == guestId && p.a != guestId)
            partners.insert(p.a);
    }
    if (partners.isEmpty())
        return false;
    for (const Guest& g : e.guests) {
        // Every guest at the table is checked, including a later guest reusing a partner's id.
        if (g.tableID && *g.tableID == tableId && partners.contains(g.id))
            return true;
    }
    return false;
}

QList<Apart> clashes(const Event& e)
{
    QList<Apart> result;
    if (e.apart.isEmpty())
        return result;
    const auto tables = firstTables(e);
    QSet<std::pair<QUuid, QUuid>> reported;
    for (const Apart& p : e.apart) {
        const auto a = tables.constFind(p.a);
        const auto b = tables.constFind(p.b);
        // A pair is skipped if either id names no guest, either first guest is unseated, or their
        // tables differ. A seated self-pair (x, x) passes and is reported.
        if (a == tables.cend() || b == tables.cend() || !*a || !*b || **a != **b)
            continue;
        // Each two guests are reported once, in the form met first: (x, y), (y, x), (x, y) yields
        // only (x, y).
        if (!reported.contains(unordered(p))) {
            reported.insert(unordered(p));
            result.append(p);
        }
    }
    return result;
}

QSet<QUuid> clashingGuests(const Event& e)
{
    QSet<QUuid> ids;
    for (const Apart& p : reference::clashes(e)) {
        ids.insert(p.a);
        ids.insert(p.b);
    }
    return ids;
}

QSet<QUuid> clashingTables(const Event& e)
{
    QSet<QUuid> result;
    const QSet<QUuid> guests = reference::clashingGuests(e);
    if (guests.isEmpty())
        return result;
    for (const Guest& g : e.guests) {
        // Every guest holding a clashing id adds its table, so a same-id twin seated elsewhere
        // adds that table too.
        if (g.tableID && guests.contains(g.id))
            result.insert(*g.tableID);
    }
    return result;
}

QList<Apart> splitPairs(const Event& e)
{
    QList<Apart> result;
    if (e.together.isEmpty())
        return result;
    const auto tables = firstTables(e);
    for (const Apart& p : e.together) {
        const auto a = tables.constFind(p.a);
        const auto b = tables.constFind(p.b);
        if (a == tables.cend() || b == tables.cend() || !*a || !*b)
            continue;
        // Repeats are kept here, unlike in clashes: (x, z) listed twice gives two entries. A
        // self-pair never qualifies, since its tables always match.
        if (**a != **b)
            result.append(p);
    }
    return result;
}

qint64 splitGroups(const Event& e)
{
    // Per group the first table seen, and whether a second one turned up.
    struct Seen
    {
        QUuid table;
        bool split = false;
    };
    QHash<QString, Seen> groups;
    qint64 count = 0;
    for (const Guest& g : e.guests) {
        if (!g.tableID)
            continue;
        const QString key = groupKey(g.group);
        // Blank group names fold to an empty key and belong to no group.
        if (key.isEmpty())
            continue;
        const auto it = groups.find(key);
        if (it == groups.end()) {
            // The first seated member fixes the group's reference table.
            groups.insert(key, Seen{*g.tableID});
        } else if (!it->split && it->table != *g.tableID) {
            it->split = true;
            ++count;
        }
    }
    return count;
}

bool hasApartInside(const Event& e, const QList<QUuid>& guestIds)
{
    if (e.apart.isEmpty() || guestIds.isEmpty())
        return false;
    // Only ids are compared, so an id that names no guest can still match, and a self-pair (x, x)
    // matches whenever x is listed.
    const QSet<QUuid> ids(guestIds.cbegin(), guestIds.cend());
    for (const Apart& p : e.apart) {
        if (ids.contains(p.a) && ids.contains(p.b))
            return true;
    }
    return false;
}

} // namespace tovelin::reference
