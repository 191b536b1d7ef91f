/*
 * Seats the unseated guests with plain passes over the event, as a yardstick for the fast version.
 * prepare clears every place that may change and gathers the guests left unseated into units: one
 * per group key, with keys joined through sit-together pairs. place then gives each unit a whole
 * table through pick, or failing that seats its members one by one. seatEveryone runs place on two
 * copies, once snug and once roomy, and keeps the better result.
 */
#include "literal_seat_everyone.h"

#include "pair_reference.h"
#include "rules/figures.h"
#include "rules/pairs.h"
#include "rules/seating.h"

#include <algorithm>

namespace tovelin::literal {

namespace {

bool isReserved(const SeatTable& t)
{
    // An absent reserved flag counts as open; only a present true reserves the table.
    return t.reserved.has_value() && *t.reserved;
}

// Returns the first guest with the id, so a later duplicate is never seen; returns null when none
// matches.
const Guest* firstGuest(const Event& e, const QUuid& id)
{
    for (const Guest& g : e.guests) {
        if (g.id == id)
            return &g;
    }
    return nullptr;
}

qsizetype firstGuestIndex(const Event& e, const QUuid& id)
{
    for (qsizetype i = 0; i < e.guests.size(); ++i) {
        if (e.guests.at(i).id == id)
            return i;
    }
    return -1;
}

// Orders by whole code points, so a character outside the basic plane compares by its full value
// rather than by its UTF-16 halves.
bool codePointLess(const QString& a, const QString& b)
{
    const QList<uint> x = a.toUcs4();
    const QList<uint> y = b.toUcs4();
    return std::lexicographical_compare(x.cbegin(), x.cend(), y.cbegin(), y.cend());
}

bool isPair(const Event& e, const QUuid& x, const QUuid& y)
{
    for (const Apart& p : e.apart) {
        if ((p.a == x && p.b == y) || (p.a == y && p.b == x))
            return true;
    }
    return false;
}

} // namespace

std::optional<QUuid> pick(const Event& e, const QList<QUuid>& candidates,
                          const QHash<QUuid, qint64>& homes, Fit fit)
{
    // Tables already holding guests of the unit's group win outright, the one holding most of them
    // first. Only a strictly greater count replaces the current best, so the earlier candidate
    // keeps a tie.
    QList<QUuid> friends;
    for (const QUuid& c : candidates) {
        if (homes.contains(c))
            friends.append(c);
    }
    if (!friends.isEmpty()) {
        QUuid best = friends.front();
        for (const QUuid& f : friends) {
            if (homes.value(f) > homes.value(best))
                best = f;
        }
        return best;
    }
    if (candidates.isEmpty())
        return std::nullopt;
    if (candidates.size() == 1)
        return candidates.front();
    // Otherwise snug takes the fewest free seats and roomy the most. With free counts 3, 1, 5,
    // snug picks the 1 and roomy the 5; equal counts keep the earlier candidate.
    QUuid best = candidates.front();
    for (const QUuid& c : candidates) {
        const qint64 f = freeSeats(e, c);
        const qint64 b = freeSeats(e, best);
        if (fit == Fit::snug ? f < b : f > b)
            best = c;
    }
    return best;
}

void place(Event& e, const QList<QList<QUuid>>& units, Fit fit)
{
    // Reserved tables receive nobody here; their guests were left in place by prepare.
    QList<QUuid> open;
    for (const SeatTable& t : e.tables) {
        if (!isReserved(t))
            open.append(t.id);
    }
    for (const QList<QUuid>& unit : units) {
        // Counts, per table, the guests of the unit's group seated there who are not in the unit.
        // A unit whose first member has no group key gets no homes.
        QHash<QUuid, qint64> homes;
        QString key;
        if (!unit.isEmpty()) {
            if (const Guest* first = firstGuest(e, unit.front()))
                key = groupKey(first->group);
        }
        if (!key.isEmpty()) {
            for (const Guest& g : e.guests) {
                if (!unit.contains(g.id) && groupKey(g.group) == key && g.tableID)
                    homes[*g.tableID] += 1;
            }
        }

        QList<QUuid> candidates;
        // A unit containing an apart pair can never share one table, so it gets no candidates and
        // falls through to member-by-member seating.
        if (!reference::hasApartInside(e, unit)) {
            for (const QUuid& t : open) {
                // The whole unit must fit, and no current occupant may form an apart pair with any
                // member.
                if (freeSeats(e, t) < unit.size())
                    continue;
                bool clash = false;
                for (const Guest& g : e.guests) {
                    if (g.tableID != t)
                        continue;
                    for (const QUuid& m : unit) {
                        if (g.id != m && isPair(e, g.id, m))
                            clash = true;
                    }
                }
                if (!clash)
                    candidates.append(t);
            }
        }

        const std::optional<QUuid> table = literal::pick(e, candidates, homes, fit);
        if (table) {
            for (const QUuid& m : unit)
                seat(e, m, *table);
            continue;
        }

        // Each member goes to an open table with a free seat and no conflict; a member with no
        // such table stays unseated.
        for (const QUuid& m : unit) {
            QList<QUuid> options;
            for (const QUuid& t : open) {
                if (freeSeats(e, t) >= 1 && !reference::conflicts(e, m, t))
                    options.append(t);
            }
            if (options.isEmpty())
                continue;
            // Adds the unit members this loop has already seated at the table, since homes is not
            // updated as they sit down.
            auto score = [&](const QUuid& t) {
                qint64 s = homes.value(t, 0);
                for (const Guest& g : e.guests) {
                    if (g.tableID == t && unit.contains(g.id))
                        ++s;
                }
                return s;
            };
            QUuid best = options.front();
            for (qsizetype i = 1; i < options.size(); ++i) {
                const qint64 s = score(options.at(i));
                const qint64 b = score(best);
                // Equal scores go to the table with more free seats, then to the earlier table.
                if (s > b || (s == b && freeSeats(e, options.at(i)) > freeSeats(e, best)))
                    best = options.at(i);
            }
            seat(e, m, best);
        }
    }
}

QList<QList<QUuid>> prepare(Event& e)
{
    QList<QUuid> reserved;
    for (const SeatTable& t : e.tables) {
        if (isReserved(t))
            reserved.append(t.id);
    }

    // Every unlocked guest loses their place unless seated at a reserved table; locked guests keep
    // theirs.
    for (Guest& g : e.guests) {
        if (!g.locked && (!g.tableID || !reserved.contains(*g.tableID))) {
            g.tableID.reset();
            g.seat.reset();
        }
    }

    // A guest answering no loses place and lock even when locked, and is never put into a unit.
    for (Guest& g : e.guests) {
        if (g.rsvp.text() == QLatin1String("no")) {
            g.tableID.reset();
            g.seat.reset();
            g.locked = false;
        }
    }

    QStringList keys;
    for (const Guest& g : e.guests) {
        QString key = groupKey(g.group);
        // An ungrouped guest gets a key of their own built from their id, so they form a unit
        // alone unless a pair joins them to others.
        if (key.isEmpty())
            key = QStringLiteral("#") + g.id.toString(QUuid::WithoutBraces).toUpper();
        keys.append(key);
    }

    // Each sit-together pair across two keys renames the larger key to the smaller everywhere; for
    // example, "B" and "A" both become "A". Passes repeat until one changes nothing, up to 50.
    if (!e.together.isEmpty()) {
        for (int pass = 1; pass <= 50; ++pass) {
            bool differed = false;
            for (const Apart& p : e.together) {
                const qsizetype a = firstGuestIndex(e, p.a);
                const qsizetype b = firstGuestIndex(e, p.b);
                // A pair naming a guest the event does not hold is skipped.
                if (a < 0 || b < 0 || keys.at(a) == keys.at(b))
                    continue;
                differed = true;
                const QString stay =
                    codePointLess(keys.at(a), keys.at(b)) ? keys.at(a) : keys.at(b);
                const QString gone = stay == keys.at(a) ? keys.at(b) : keys.at(a);
                for (QString& k : keys) {
                    if (k == gone)
                        k = stay;
                }
            }
            if (!differed)
                break;
        }
    }

    QStringList unitKeys;
    QList<QList<QUuid>> units;
    // Builds one unit per key from the guests still unseated, in order of first appearance. Locked
    // guests and guests at reserved tables are already seated and stay out.
    for (qsizetype i = 0; i < e.guests.size(); ++i) {
        const Guest& g = e.guests.at(i);
        if (g.tableID || g.rsvp.text() == QLatin1String("no"))
            continue;
        const qsizetype at = unitKeys.indexOf(keys.at(i));
        if (at < 0) {
            unitKeys.append(keys.at(i));
            units.append(QList<QUuid>{g.id});
        } else {
            units[at].append(g.id);
        }
    }

    // Largest units go first; equal sizes keep first-appearance order, so sizes 2, 3, 2 become 3,
    // 2, 2.
    std::stable_sort(units.begin(), units.end(), [](const QList<QUuid>& a, const QList<QUuid>& b) {
        return a.size() > b.size();
    });

    return units;
}

qint64 seatEveryone(Event& e)
{
    const QList<QList<QUuid>> units = prepare(e);
    // Both placements start from the same prepared event and the same units.
    Event first = e;
    Event second = e;
    literal::place(first, units, Fit::snug);
    literal::place(second, units, Fit::roomy);
    const qsizetype u1 = unseated(first).size();
    const qsizetype u2 = unseated(second).size();
    const qint64 s1 = reference::splitGroups(first);
    const qint64 s2 = reference::splitGroups(second);
    // Fewer unseated guests wins, then fewer split groups; a full tie keeps the snug plan.
    e = (u2 < u1 || (u2 == u1 && s2 < s1)) ? second : first;
    return unseated(e).size();
}

} // namespace tovelin::literal
