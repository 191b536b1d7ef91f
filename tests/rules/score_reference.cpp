// The seating score as first written: one hash of guests by id, and each
// guest's friends gathered in sets. The rules' own scorer must give the same
// faults, in the same order, and the same sums.

#include "score_reference.h"

#include "rules/chairs.h"
#include "rules/pairs.h"

#include <QHash>
#include <QSet>

namespace tovelin::reference {

namespace {

// A counted guest's place: the seat is kept only when the guest has a table, and the group is
// stored already folded by groupKey.
struct Place
{
    std::optional<QUuid> table;
    std::optional<qint64> seat;
    QString group;
};

// Builds one SeatingScore. The constructor indexes the guests who count, and run computes each
// fault line in turn. run moves score_ out, so it is meant to be called once per Scorer.
class Scorer
{
public:
    explicit Scorer(const Event& e) : e_(e)
    {
        places_.reserve(e.guests.size());
        for (const Guest& g : e.guests) {
            // A declined guest is skipped before their id is recorded, so a later guest with the
            // same id who is coming takes that id's place.
            if (g.rsvp == Reply::Kind::no || places_.contains(g.id))
                continue;
            places_.insert(g.id,
                           Place{g.tableID, g.tableID ? g.seat : std::nullopt, groupKey(g.group)});
            order_.append(g.id);
        }
        for (const SeatTable& t : e.tables)
            tables_.insert(t.id, &t);
    }

    SeatingScore run()
    {
        // These calls run in a fixed sequence that sets the order of faults: keep-apart at one
        // table, then must-sit-together, then partners, unseated, strangers, split households, and
        // last the unmet wishes.
        pairs(e_.apart, ScoreLine::apartTogether,
              [](const Place& a, const Place& b) { return *a.table == *b.table; });
        pairs(
            e_.together, ScoreLine::mustApart,
            [](const Place& a, const Place& b) { return *a.table != *b.table; },
            [](const Apart& p) { return p.isMust(); });
        pairs(e_.nextTo, ScoreLine::partnersApart,
              [this](const Place& a, const Place& b) { return !nextToEachOther(a, b); });
        unseatedGuests();
        strangers();
        if (e_.keepsGroupsTogether())
            splitGroups();
        pairs(
            e_.together, ScoreLine::unmetWish,
            [](const Place& a, const Place& b) { return *a.table != *b.table; },
            [](const Apart& p) { return !p.isMust(); });
        pairs(e_.ratherApart, ScoreLine::unmetWish,
              [](const Place& a, const Place& b) { return *a.table == *b.table; });
        return std::move(score_);
    }

private:
    template <typename Fails> void pairs(const QList<Apart>& list, ScoreLine line, Fails fails)
    {
        pairs(list, line, fails, [](const Apart&) { return true; });
    }

    // Self-pairs, strengths that counts rejects and ids of no counted guest are skipped, and each
    // two guests are scored once whichever way round. So (x, y) followed by (y, x) at one table
    // gives one apartTogether fault.
    template <typename Fails, typename Counts>
    void pairs(const QList<Apart>& list, ScoreLine line, Fails fails, Counts counts)
    {
        QSet<QPair<QUuid, QUuid>> seen;
        for (const Apart& p : list) {
            if (p.a == p.b || !counts(p))
                continue;
            const auto a = places_.constFind(p.a);
            const auto b = places_.constFind(p.b);
            if (a == places_.cend() || b == places_.cend())
                continue;
            const QPair<QUuid, QUuid> key = p.a < p.b ? qMakePair(p.a, p.b) : qMakePair(p.b, p.a);
            if (seen.contains(key))
                continue;
            seen.insert(key);
            // The weight goes into worst before the seating test, so worst sums every possible
            // fault whether or not the guests are seated.
            score_.worst += scoreWeight(line);
            if (!a->table || !b->table)
                continue;
            if (fails(*a, *b))
                add(line, {p.a, p.b});
        }
    }

    bool nextToEachOther(const Place& a, const Place& b) const
    {
        // A guest without a seat, or a table id matching no table, counts as not adjacent, so a
        // partnersApart fault results.
        if (*a.table != *b.table || !a.seat || !b.seat)
            return false;
        const SeatTable* t = tables_.value(*a.table);
        if (!t)
            return false;
        return seatsAdjacent(shapeOf(t->effectiveShape()), t->seats, *a.seat, *b.seat);
    }

    void unseatedGuests()
    {
        for (const QUuid& id : std::as_const(order_)) {
            // Every counted guest adds to worst, seated or not.
            score_.worst += scoreWeight(ScoreLine::unseated);
            if (!places_.value(id).table)
                add(ScoreLine::unseated, {id});
        }
    }

    // Who each guest knows: the guests they share a group with, and those a
    // sit-together or sit-next-to pair joins them to.
    void strangers()
    {
        QHash<QUuid, QList<QUuid>> byTable;
        for (const QUuid& id : std::as_const(order_)) {
            const Place& p = places_[id];
            if (p.table)
                byTable[*p.table].append(id);
        }
        QHash<QUuid, QSet<QUuid>> friends;
        // Friendships come from every pair of either list, whatever its strength and even when an
        // id names no counted guest.
        for (const QList<Apart>* list : {&e_.together, &e_.nextTo}) {
            for (const Apart& p : *list) {
                friends[p.a].insert(p.b);
                friends[p.b].insert(p.a);
            }
        }
        for (const QUuid& id : std::as_const(order_)) {
            const Place& p = places_[id];
            if (!p.table)
                continue;
            const QList<QUuid>& there = byTable[*p.table];
            // A guest alone at a table is neither judged nor added to worst.
            if (there.size() < 2)
                continue;
            score_.worst += scoreWeight(ScoreLine::knowsNobody);
            const QSet<QUuid> known = friends.value(id);
            bool knowsSomeone = false;
            for (const QUuid& other : there) {
                if (other == id)
                    continue;
                if (known.contains(other) ||
                    (!p.group.isEmpty() && places_[other].group == p.group)) {
                    knowsSomeone = true;
                    break;
                }
            }
            if (!knowsSomeone)
                add(ScoreLine::knowsNobody, {id});
        }
    }

    void splitGroups()
    {
        QHash<QString, QList<QUuid>> members;
        QList<QString> groups;
        for (const QUuid& id : std::as_const(order_)) {
            const Place& p = places_[id];
            if (p.group.isEmpty())
                continue;
            auto it = members.find(p.group);
            if (it == members.end()) {
                groups.append(p.group);
                // Groups are visited in the order their first member appears among counted guests.
                it = members.insert(p.group, {});
            }
            it->append(id);
        }
        for (const QString& group : std::as_const(groups)) {
            const QList<QUuid>& ids = members[group];
            if (ids.size() < 2)
                continue;
            // A group of n members can lose at most n - 1 moves, so that is its share of worst.
            score_.worst += scoreWeight(ScoreLine::householdSplit) * (ids.size() - 1);
            QHash<QUuid, qint64> tables;
            qint64 seated = 0;
            qint64 most = 0;
            for (const QUuid& id : ids) {
                if (const std::optional<QUuid>& t = places_[id].table) {
                    ++seated;
                    most = std::max(most, ++tables[*t]);
                }
            }
            if (tables.size() > 1) {
                // times is the number of seated members away from the fullest table. Four members,
                // two at t, one at u and one unseated: seated 3, most 2, times 1.
                ScoreFault f{ScoreLine::householdSplit, ids, seated - most};
                score_.penalty += scoreWeight(f.line) * f.times;
                score_.faults.append(std::move(f));
            }
        }
    }

    void add(ScoreLine line, QList<QUuid> guests)
    {
        // Every other fault counts once at its line's full weight.
        score_.penalty += scoreWeight(line);
        score_.faults.append(ScoreFault{line, std::move(guests), 1});
    }

    const Event& e_;
    QHash<QUuid, Place> places_;
    QList<QUuid> order_;
    QHash<QUuid, const SeatTable*> tables_;
    SeatingScore score_;
};

} // namespace

SeatingScore scoreSeating(const Event& e)
{
    return Scorer(e).run();
}

} // namespace tovelin::reference
