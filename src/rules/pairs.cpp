#include "rules/pairs.h"

#include "model/text.h"

#include <QHash>

#include <optional>
#include <utility>
#include <vector>

namespace tovelin {

namespace {

constexpr quint32 kSieveBits = 1 << 16;

// The table of the first guest with each id that the pairs name (none for
// an unseated guest); ids of no guest are left out. Only these guests
// matter to the pairs, and there are few of them.
QHash<QUuid, std::optional<QUuid>> pairTables(const Event& e, bool apart, bool together)
{
    QHash<QUuid, std::optional<QUuid>> tables;
    QSet<QUuid> wanted;
    for (const QList<Apart>* list :
         {apart ? &e.apart : nullptr, together ? &e.together : nullptr}) {
        if (!list)
            continue;
        for (const Apart& p : *list) {
            wanted.insert(p.a);
            wanted.insert(p.b);
        }
    }
    if (wanted.isEmpty())
        return tables;
    // A sieve on a few bits of each id turns nearly every other guest away
    // before the set is asked (ids are random, and the pairs name few).
    std::vector<bool> sieve(kSieveBits, false);
    for (const QUuid& id : std::as_const(wanted))
        sieve[id.data1 % kSieveBits] = true;
    tables.reserve(wanted.size());
    for (const Guest& g : e.guests) {
        if (sieve[g.id.data1 % kSieveBits] && wanted.contains(g.id) && !tables.contains(g.id)) {
            tables.insert(g.id, g.tableID);
            if (tables.size() == wanted.size())
                break;
        }
    }
    return tables;
}

// Whether both guests of the pair sit, and at one table (`same`) or at two.
enum class PairSeating { notBoth, same, apart };

PairSeating seatingOf(const QHash<QUuid, std::optional<QUuid>>& tables, const Apart& p)
{
    const auto a = tables.constFind(p.a);
    const auto b = tables.constFind(p.b);
    if (a == tables.cend() || b == tables.cend() || !*a || !*b)
        return PairSeating::notBoth;
    return **a == **b ? PairSeating::same : PairSeating::apart;
}

// The keep-apart pairs at one table, each two guests once.
QList<Apart> clashingPairs(const Event& e, const QHash<QUuid, std::optional<QUuid>>& tables)
{
    QList<Apart> result;
    QSet<std::pair<QUuid, QUuid>> reported;
    for (const Apart& p : e.apart) {
        if (seatingOf(tables, p) != PairSeating::same)
            continue;
        const auto key = p.b < p.a ? std::pair{p.b, p.a} : std::pair{p.a, p.b};
        if (!reported.contains(key)) {
            reported.insert(key);
            result.append(p);
        }
    }
    return result;
}

} // namespace

QString groupKey(const QString& group)
{
    // Most group names are plain ASCII, where folding is lower-casing and
    // there is nothing to strip; the full path normalises twice. Case is
    // folded last, because removing a mark can leave a capital behind (the
    // dotted capital I becomes "I").
    if (isPlainAscii(group))
        return group.trimmed().toLower();
    return foldCase(stripDiacritics(trimText(group)));
}

QList<Apart> clashes(const Event& e)
{
    if (e.apart.isEmpty())
        return {};
    return clashingPairs(e, pairTables(e, true, false));
}

QSet<QUuid> clashingGuests(const Event& e)
{
    QSet<QUuid> ids;
    for (const Apart& p : clashes(e)) {
        ids.insert(p.a);
        ids.insert(p.b);
    }
    return ids;
}

QSet<QUuid> clashingTables(const Event& e)
{
    QSet<QUuid> result;
    const QSet<QUuid> guests = clashingGuests(e);
    if (guests.isEmpty())
        return result;
    for (const Guest& g : e.guests) {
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
    const auto tables = pairTables(e, false, true);
    for (const Apart& p : e.together) {
        if (seatingOf(tables, p) == PairSeating::apart)
            result.append(p);
    }
    return result;
}

PairCounts pairCounts(const Event& e)
{
    PairCounts counts;
    if (e.apart.isEmpty() && e.together.isEmpty())
        return counts;
    const auto tables = pairTables(e, true, true);
    counts.clashes = clashingPairs(e, tables).size();
    for (const Apart& p : e.together) {
        if (seatingOf(tables, p) == PairSeating::apart)
            ++counts.splitPairs;
    }
    return counts;
}

QSet<QUuid> apartPartners(const Event& e, const QUuid& guestId)
{
    QSet<QUuid> partners;
    for (const Apart& p : e.apart) {
        if (p.a == guestId && p.b != guestId)
            partners.insert(p.b);
        else if (p.b == guestId && p.a != guestId)
            partners.insert(p.a);
    }
    return partners;
}

} // namespace tovelin
