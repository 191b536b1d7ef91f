/*
 * Scores a seating by indexing the guests who count (everyone not "not coming", first of each id)
 * into positions with small table and group numbers. `run` then goes through each fault line in
 * `ScoreLine` order. For each line it adds what could go wrong to `worst` and what did go wrong to
 * `penalty` and `faults`. `SeatingScore::value` turns the two sums into 0 to 100.
 */
#include "rules/score.h"

#include "rules/chairs.h"
#include "rules/pairs.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tovelin {

qint64 scoreWeight(ScoreLine line)
{
    switch (line) {
    case ScoreLine::apartTogether:
        return 100;
    case ScoreLine::mustApart:
        return 40;
    case ScoreLine::unseated:
        return 30;
    case ScoreLine::partnersApart:
        return 20;
    case ScoreLine::knowsNobody:
        return 10;
    case ScoreLine::householdSplit:
        return 8;
    case ScoreLine::unmetWish:
        return 5;
    }
    return 0;
}

int SeatingScore::value() const
{
    if (worst <= 0)
        return 100;
    // For example, penalty 30 and worst 120 give 100 × (1 − 0.25) = 75; the result is clamped to
    // 0..100 and then rounded to the nearest integer.
    const double good = 100.0 * (1.0 - double(penalty) / double(worst));
    return int(std::lround(std::clamp(good, 0.0, 100.0)));
}

qint64 SeatingScore::count(ScoreLine line) const
{
    qint64 n = 0;
    for (const ScoreFault& f : faults) {
        // Sums `times`, so a split group can count for several faults.
        if (f.line == line)
            n += f.times;
    }
    return n;
}

namespace {

// Everything is looked up by position: the guests who count, their tables
// and their groups each get a small number once, so that the figures bar
// can ask for the score on every change of a large plan.
struct Place
{
    QUuid id;
    // Index into `tables_`, numbered in the order guests first name the table.
    int table = -1; // -1: no table
    std::optional<qint64> seat;
    int group = -1; // -1: no group
};

class Scorer
{
public:
    // Only tables some counted guest sits at get a number; their `tables_` slot stays null until
    // the loop over `e.tables` fills it.
    explicit Scorer(const Event& e) : e_(e)
    {
        places_.reserve(e.guests.size());
        index_.reserve(e.guests.size());
        QHash<QString, int> groupOfText;
        QHash<QString, int> groupOfKey;
        for (const Guest& g : e.guests) {
            // Not-coming guests and later guests sharing an id are left out of every line.
            if (g.rsvp == Reply::Kind::no || index_.contains(g.id))
                continue;
            Place p;
            p.id = g.id;
            if (g.tableID) {
                p.table = tableNumber(*g.tableID);
                // A seat is kept only together with a table, so an unseated guest never has one.
                p.seat = g.seat;
            }
            // Households share one spelling of their group as a rule, so
            // each spelling is folded once.
            auto text = groupOfText.constFind(g.group);
            if (text == groupOfText.cend()) {
                const QString key = groupKey(g.group);
                int group = -1;
                // An empty folded key means no group (-1); spellings that fold to one key, such as
                // "Smith" and " smith ", share a group number.
                if (!key.isEmpty()) {
                    auto known = groupOfKey.constFind(key);
                    if (known == groupOfKey.cend())
                        known = groupOfKey.insert(key, int(groupOfKey.size()));
                    group = *known;
                }
                text = groupOfText.insert(g.group, group);
            }
            p.group = *text;
            index_.insert(g.id, places_.size());
            places_.push_back(p);
        }
        groupCount_ = int(groupOfKey.size());
        // A table no counted guest sits at has no number and is skipped; a guest's table id that
        // matches no table keeps a null slot.
        for (const SeatTable& t : e.tables) {
            const auto at = tableNumbers_.constFind(t.id);
            // As a hash by id would have it: of two tables with one id, the
            // later counts.
            if (at != tableNumbers_.cend())
                tables_[*at] = &t;
        }
    }

    SeatingScore run()
    {
        // The calls run in `ScoreLine` order, so the faults come out in that order; "would like"
        // pairs and rather-apart pairs both land in `unmetWish`.
        pairs(e_.apart, ScoreLine::apartTogether,
              [](const Place& a, const Place& b) { return a.table == b.table; });
        pairs(
            e_.together, ScoreLine::mustApart,
            [](const Place& a, const Place& b) { return a.table != b.table; },
            [](const Apart& p) { return p.isMust(); });
        pairs(e_.nextTo, ScoreLine::partnersApart,
              [this](const Place& a, const Place& b) { return !nextToEachOther(a, b); });
        unseatedGuests();
        strangers();
        if (e_.keepsGroupsTogether())
            splitGroups();
        pairs(
            e_.together, ScoreLine::unmetWish,
            [](const Place& a, const Place& b) { return a.table != b.table; },
            [](const Apart& p) { return !p.isMust(); });
        pairs(e_.ratherApart, ScoreLine::unmetWish,
              [](const Place& a, const Place& b) { return a.table == b.table; });
        // Moves the score out, so `run` gives a full result only once per `Scorer`.
        return std::move(score_);
    }

private:
    int tableNumber(const QUuid& id)
    {
        auto at = tableNumbers_.constFind(id);
        if (at == tableNumbers_.cend()) {
            at = tableNumbers_.insert(id, int(tables_.size()));
            tables_.append(nullptr);
        }
        return *at;
    }

    const Place* placeOf(const QUuid& id) const
    {
        const auto at = index_.constFind(id);
        // Null for a not-coming guest or an id of no guest, which makes `pairs` skip the pair
        // entirely.
        return at == index_.cend() ? nullptr : &places_[*at];
    }

    template <typename Fails> void pairs(const QList<Apart>& list, ScoreLine line, Fails fails)
    {
        pairs(list, line, fails, [](const Apart&) { return true; });
    }

    template <typename Fails, typename Counts>
    void pairs(const QList<Apart>& list, ScoreLine line, Fails fails, Counts counts)
    {
        QSet<QPair<QUuid, QUuid>> seen;
        for (const Apart& p : list) {
            // Self-pairs and pairs the filter rejects add nothing, not even to `worst`.
            if (p.a == p.b || !counts(p))
                continue;
            const Place* a = placeOf(p.a);
            const Place* b = placeOf(p.b);
            if (!a || !b)
                continue;
            // The key ignores order, so a pair listed twice or reversed counts once in `worst` and
            // in `penalty`.
            const QPair<QUuid, QUuid> key = p.a < p.b ? qMakePair(p.a, p.b) : qMakePair(p.b, p.a);
            if (seen.contains(key))
                continue;
            seen.insert(key);
            score_.worst += scoreWeight(line);
            // The pair still counts toward `worst`, but with a guest unseated only the `unseated`
            // line can fault.
            if (a->table < 0 || b->table < 0)
                continue;
            if (fails(*a, *b))
                add(line, {p.a, p.b});
        }
    }

    bool nextToEachOther(const Place& a, const Place& b) const
    {
        // Missing seat numbers count as not neighbouring, so partners at one table without seats
        // still make a `partnersApart` fault.
        if (a.table != b.table || !a.seat || !b.seat)
            return false;
        const SeatTable* t = tables_.value(a.table);
        // A table number with no matching table (null slot) also counts as not neighbouring.
        if (!t)
            return false;
        return seatsAdjacent(shapeOf(t->effectiveShape()), t->seats, *a.seat, *b.seat);
    }

    void unseatedGuests()
    {
        for (const Place& p : places_) {
            score_.worst += scoreWeight(ScoreLine::unseated);
            if (p.table < 0)
                add(ScoreLine::unseated, {p.id});
        }
    }

    // Who each guest knows: the guests they share a group with, and those a
    // sit-together or sit-next-to pair joins them to.
    void strangers()
    {
        std::vector<int> atTable(size_t(tables_.size()), 0);
        QHash<quint64, int> groupAtTable;
        const auto slot = [this](const Place& p) {
            // One number per (table, group): with 5 groups, table 2 and group 3 give 2 × 5 + 3 =
            // 13; `group` below `groupCount_` keeps the numbers distinct.
            return quint64(p.table) * quint64(groupCount_) + quint64(p.group);
        };
        for (const Place& p : places_) {
            if (p.table < 0)
                continue;
            ++atTable[size_t(p.table)];
            if (p.group >= 0)
                ++groupAtTable[slot(p)];
        }
        std::vector<bool> knows(places_.size(), false);
        for (size_t i = 0; i < places_.size(); ++i) {
            const Place& p = places_[i];
            // A count of 2 or more means the guest plus at least one other of their group at that
            // table.
            if (p.table >= 0 && p.group >= 0 && groupAtTable.value(slot(p)) >= 2)
                knows[i] = true;
        }
        for (const QList<Apart>* list : {&e_.together, &e_.nextTo}) {
            for (const Apart& pair : *list) {
                const auto a = index_.constFind(pair.a);
                const auto b = index_.constFind(pair.b);
                if (a == index_.cend() || b == index_.cend() || *a == *b)
                    continue;
                const int table = places_[*a].table;
                if (table >= 0 && table == places_[*b].table) {
                    knows[*a] = true;
                    knows[*b] = true;
                }
            }
        }
        for (size_t i = 0; i < places_.size(); ++i) {
            const Place& p = places_[i];
            // Unseated guests and guests alone at a table add neither to `worst` nor to the
            // penalty.
            if (p.table < 0 || atTable[size_t(p.table)] < 2)
                continue;
            score_.worst += scoreWeight(ScoreLine::knowsNobody);
            if (!knows[i])
                add(ScoreLine::knowsNobody, {p.id});
        }
    }

    void splitGroups()
    {
        // Groups are numbered in the order their first guest comes.
        std::vector<std::vector<int>> members(static_cast<size_t>(groupCount_));
        for (size_t i = 0; i < places_.size(); ++i) {
            if (places_[i].group >= 0)
                members[size_t(places_[i].group)].push_back(int(i));
        }
        for (const std::vector<int>& ids : members) {
            // A group of one cannot be split and adds nothing to `worst`.
            if (ids.size() < 2)
                continue;
            // Worst case: every member but one away from the main table, weight 8 each.
            score_.worst += scoreWeight(ScoreLine::householdSplit) * qint64(ids.size() - 1);
            // Counted as the seated guests away from the table where most
            // of the group sits: every guest brought over makes it better.
            std::vector<std::pair<int, qint64>> tables;
            qint64 seated = 0;
            for (const int i : ids) {
                const int t = places_[size_t(i)].table;
                if (t < 0)
                    continue;
                ++seated;
                auto at = std::find_if(tables.begin(), tables.end(),
                                       [t](const auto& each) { return each.first == t; });
                if (at == tables.end())
                    tables.emplace_back(t, 1);
                else
                    ++at->second;
            }
            // For example, 5 members with 4 seated, 3 at one table and 1 at another: seated 4,
            // most 3, so times = 1, penalty 8 out of a worst of 32.
            qint64 most = 0;
            for (const auto& [table, count] : tables)
                most = std::max(most, count);
            // All seated members at one table make no fault; unseated members are named in the
            // fault but not counted in `times`.
            if (tables.size() > 1) {
                QList<QUuid> guests;
                guests.reserve(qsizetype(ids.size()));
                for (const int i : ids)
                    guests.append(places_[size_t(i)].id);
                ScoreFault f{ScoreLine::householdSplit, std::move(guests), seated - most};
                // Added here rather than through `add`, which always counts a fault once.
                score_.penalty += scoreWeight(f.line) * f.times;
                score_.faults.append(std::move(f));
            }
        }
    }

    void add(ScoreLine line, QList<QUuid> guests)
    {
        score_.penalty += scoreWeight(line);
        score_.faults.append(ScoreFault{line, std::move(guests), 1});
    }

    const Event& e_;
    std::vector<Place> places_;
    QHash<QUuid, size_t> index_;
    QHash<QUuid, int> tableNumbers_;
    QList<const SeatTable*> tables_;
    int groupCount_ = 0;
    SeatingScore score_;
};

} // namespace

SeatingScore scoreSeating(const Event& e)
{
    return Scorer(e).run();
}

} // namespace tovelin
