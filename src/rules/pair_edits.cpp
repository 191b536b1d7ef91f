/*
 * Edits the event's four pair lists one pair at a time and its groups-together choice. `pairList`
 * maps a kind to its list, and the other functions go through it. `names` matches a pair in either
 * order, so `hasPair`, `addPair`, `removePair` and `setPairStrength` treat (x, y) and (y, x) as
 * the same two guests. `addPair` also checks that both ids belong to guests of the event.
 */
#include "rules/pair_edits.h"

#include <algorithm>

namespace tovelin {

namespace {

bool names(const Apart& p, const QUuid& a, const QUuid& b)
{
    return (p.a == a && p.b == b) || (p.a == b && p.b == a);
}

bool inEvent(const Event& e, const QUuid& id)
{
    return std::any_of(e.guests.cbegin(), e.guests.cend(),
                       [&](const Guest& g) { return g.id == id; });
}

} // namespace

QList<Apart>& pairList(Event& e, PairKind kind)
{
    switch (kind) {
    case PairKind::apart:
        return e.apart;
    case PairKind::together:
        return e.together;
    case PairKind::nextTo:
        return e.nextTo;
    case PairKind::ratherApart:
        return e.ratherApart;
    }
    // Reached only for a value outside the four kinds; such a value reads and writes the
    // keep-apart list.
    return e.apart;
}

const QList<Apart>& pairList(const Event& e, PairKind kind)
{
    // The const overload reuses the mutable one, which only picks a list and writes nothing.
    return pairList(const_cast<Event&>(e), kind);
}

bool hasPair(const Event& e, PairKind kind, const QUuid& a, const QUuid& b)
{
    const QList<Apart>& list = pairList(e, kind);
    return std::any_of(list.cbegin(), list.cend(), [&](const Apart& p) { return names(p, a, b); });
}

bool addPair(Event& e, PairKind kind, const QUuid& a, const QUuid& b, const QString& strength)
{
    // A self-pair, a pair already present in either order, or an id of no guest returns false and
    // leaves the event unchanged.
    if (a == b || hasPair(e, kind, a, b) || !inEvent(e, a) || !inEvent(e, b))
        return false;
    // Only sit-together pairs keep a strength; the other lists always get an empty one.
    pairList(e, kind).append(Apart{a, b, kind == PairKind::together ? strength : QString()});
    return true;
}

void removePair(Event& e, PairKind kind, const QUuid& a, const QUuid& b)
{
    QList<Apart>& list = pairList(e, kind);
    // The list is written only when a matching pair exists.
    if (std::any_of(list.cbegin(), list.cend(), [&](const Apart& p) { return names(p, a, b); }))
        list.removeIf([&](const Apart& p) { return names(p, a, b); });
}

QString chosenStrength(const Apart& pair, bool must)
{
    if (must)
        return kMustStrength;
    // With "must" off, a must pair turns into "would like"; any other pair keeps its own text,
    // even an empty one.
    return pair.isMust() ? kWouldLikeStrength : pair.strength;
}

void setPairStrength(Event& e, const QUuid& a, const QUuid& b, bool must)
{
    for (qsizetype i = 0; i < e.together.size(); ++i) {
        const Apart& p = e.together.at(i);
        if (!names(p, a, b))
            continue;
        const QString strength = chosenStrength(p, must);
        // Every matching pair gets the strength, and a pair is written only when its text changes.
        if (strength != p.strength)
            e.together[i].strength = strength;
    }
}

void setGroupsTogether(Event& e, bool together)
{
    // Turning it on returns early when `groupsTogether` tests false, leaving the field as it was;
    // every other call stores the choice.
    if (together && !e.groupsTogether)
        return;
    e.groupsTogether = together;
}

} // namespace tovelin
