/*
 * Keeps a seating plan in a form a search can change one guest at a time and re-score cheaply.
 * Tables become dense indices (each distinct table id first, then ids that only guests name) and
 * guests keep their guest-list positions. The constructor builds chairs, pairs, groups and
 * per-table counts from an `Event` and scores it in full. After that, `relocate` moves a guest and
 * updates the score lines by re-counting only that guest's share before and after the move, while
 * `recountLines` can check the running total from scratch. `toEvent` writes the moved guests back
 * onto the event the state was built from, and `Random` supplies seeded numbers for the search.
 */
#include "rules/seating_search.h"

#include "rules/chairs.h"
#include "rules/pairs.h"
#include "rules/score.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

namespace tovelin::search {

namespace {

// Adds a fixed step to `x` and mixes the result. It is used only to spread one seed over the four
// state words, so that seeds close together still give unrelated states.
quint64 splitMix(quint64& x)
{
    quint64 z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// `k` must be between 1 and 63, because `k` of 0 would shift right by 64, which C++ leaves
// undefined. The callers here pass 7 and 45.
quint64 rotl(quint64 x, int k)
{
    return (x << k) | (x >> (64 - k));
}

// An `apart` or `ratherNot` pair fails when both sit at one table. A `must` or `wish` pair fails
// when they sit at different tables, and a `partners` pair also fails at one table unless their
// seats are adjacent.
enum class Kind : quint8 { apart, must, partners, wish, ratherNot };

// `wish` and `ratherNot` share the unmet-wish weight, so breaking either costs the same.
qint64 weightOf(Kind k)
{
    switch (k) {
    case Kind::apart:
        return scoreWeight(ScoreLine::apartTogether);
    case Kind::must:
        return scoreWeight(ScoreLine::mustApart);
    case Kind::partners:
        return scoreWeight(ScoreLine::partnersApart);
    case Kind::wish:
    case Kind::ratherNot:
        return scoreWeight(ScoreLine::unmetWish);
    }
    return 0;
}

// The score line on which a failing pair is counted; `wish` and `ratherNot` both fall through to
// `unmetWish`.
ScoreLine lineOf(Kind k)
{
    switch (k) {
    case Kind::apart:
        return ScoreLine::apartTogether;
    case Kind::must:
        return ScoreLine::mustApart;
    case Kind::partners:
        return ScoreLine::partnersApart;
    case Kind::wish:
    case Kind::ratherNot:
        break;
    }
    return ScoreLine::unmetWish;
}

struct Pair
{
    // Both sides are indices of counted guests, each the first guest of their id who is not "not
    // coming".
    int a = 0;
    int b = 0;
    Kind kind = Kind::wish;
};

// Seats beside each seat for one shape and size, worked out on first use:
// a long table's facing chairs come from drawing its ring, which a search
// must not repeat on every move.
struct Neighbours
{
    TableShape shape = TableShape::round;
    qint64 seats = 0;
    // `near[s]` holds the seats beside seat `s` once `known[s]` is set; both are sized `seats + 1`
    // so that a seat number indexes them directly.
    std::vector<std::vector<qint64>> near;
    std::vector<quint8> known;
};

// `count` counted guests of one group sit at `table`, and `sum` adds their indices. With a count
// of 1 the sum is that guest; with 2, the sum minus one of them gives the other.
struct GroupAt
{
    int table = -1;
    int count = 0;
    qint64 sum = 0;
};

// Empty lists returned by reference for an index out of range, so callers always receive a valid
// reference.
const std::vector<qint64> kNoSeats;
const std::vector<int> kNobody;

} // namespace

// Each of the four state words takes the next `splitMix` output, so any seed, including 0, gives
// state words that are not all zero.
Random::Random(quint64 seed)
{
    quint64 x = seed;
    for (quint64& s : s_)
        s = splitMix(x);
}

quint64 Random::next()
{
    // The output is taken from `s_[1]` before the state is stepped.
    const quint64 result = rotl(s_[1] * 5, 7) * 9;
    const quint64 t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

quint32 Random::below(quint32 n)
{
    // Multiplies the top 32 bits by `n` and keeps the top half of the product, giving 0..n-1
    // without a division. For example, with n = 10 and top bits 0x80000000 the result is 5; an `n`
    // of 0 always gives 0.
    return quint32(((next() >> 32) * quint64(n)) >> 32);
}

double Random::unit()
{
    // The top 53 bits, scaled by 2^-53, give a double in [0, 1) that uses every step a double can
    // show.
    return double(next() >> 11) * 0x1.0p-53;
}

struct SeatingState::Data
{
    // Maps a dense table index back to its id: real tables first, then ids that only guests refer
    // to.
    std::vector<QUuid> tableIds;
    // One pointer per table into `shapes`, which owns one entry per shape and seat count, so
    // tables alike in both share one neighbour cache. The pointer is null for tables that only
    // guests name.
    std::vector<Neighbours*> neighbours;
    std::map<std::pair<int, qint64>, std::unique_ptr<Neighbours>> shapes;
    // chairs[t][seat]: the guest on the chair, -1 for none; index 0 unused.
    std::vector<std::vector<int>> chairs;
    // Guests at a table without a chair of their own (a number taken twice
    // or out of range, as a file may have): when the chair their number
    // names comes free, it is theirs, so that nobody else takes it.
    std::vector<std::vector<int>> chairless;
    // Counted guests per table, and the sum of their indices: when one or
    // two are left the sum names them without a scan.
    std::vector<int> here;
    // `here` and `hereSum` count only counted guests; uncounted guests still hold chairs but never
    // enter these sums.
    std::vector<qint64> hereSum;

    // `group` is each counted guest's group index, or -1. `members` lists each group, and
    // `groupAt` lists the tables that hold each group, with a count and index sum for each.
    std::vector<int> group;
    std::vector<std::vector<int>> members;
    std::vector<std::vector<GroupAt>> groupAt;
    // Set from `keepsGroupsTogether`; when it is false, no household-split line is ever added.
    bool groupsCount = true;

    // Pair partners outside the guest's own group (the group counts them
    // already), for who knows whom; and how many of them sit at the guest's
    // table.
    std::vector<std::vector<int>> strangersKnown;
    std::vector<int> knownHere;
    std::vector<std::vector<int>> friends;
    std::vector<std::vector<int>> partners;
    std::vector<std::vector<int>> must;
    std::vector<std::vector<int>> apartOf;
    std::vector<std::vector<int>> pairsOf;
    std::vector<Pair> pairs;

    // A snapshot taken at construction; `away` and `toEvent` compare the current plan with it.
    std::vector<int> origTable;
    std::vector<qint64> origSeat;

    // Generation marks: bumping `markNow` empties the mark set without clearing `mark`, so
    // `touched` receives each guest at most once per move.
    std::vector<int> mark;
    int markNow = 0;
    std::vector<int> touched;

    // Seated guests of the group away from the table where most of them
    // sit. Unlike the number of tables the group uses, this falls with every
    // guest brought over, so the search sees a way out of a half-and-half
    // split.
    qint64 groupAway(int gi) const
    {
        // For example, 3 members at one table and 2 at another give 5 - 3 = 2.
        qint64 seated = 0;
        qint64 most = 0;
        for (const GroupAt& at : groupAt[size_t(gi)]) {
            seated += at.count;
            most = std::max<qint64>(most, at.count);
        }
        return seated - most;
    }
    int groupCountAt(int gi, int t) const
    {
        for (const GroupAt& at : groupAt[size_t(gi)]) {
            if (at.table == t)
                return at.count;
        }
        return 0;
    }
    const GroupAt* groupEntry(int gi, int t) const
    {
        for (const GroupAt& at : groupAt[size_t(gi)]) {
            if (at.table == t)
                return &at;
        }
        return nullptr;
    }
    void groupJoin(int gi, int t, int g)
    {
        for (GroupAt& at : groupAt[size_t(gi)]) {
            if (at.table == t) {
                ++at.count;
                at.sum += g;
                return;
            }
        }
        groupAt[size_t(gi)].push_back(GroupAt{t, 1, g});
    }
    // An emptied entry is swap-removed, so list order is not kept, and the list's size is always
    // the number of tables the group uses.
    void groupLeave(int gi, int t, int g)
    {
        std::vector<GroupAt>& list = groupAt[size_t(gi)];
        for (size_t k = 0; k < list.size(); ++k) {
            if (list[k].table == t) {
                --list[k].count;
                list[k].sum -= g;
                if (list[k].count == 0) {
                    list[k] = list.back();
                    list.pop_back();
                }
                return;
            }
        }
    }
};

SeatingState::SeatingState(const Event& e) : d_(std::make_unique<Data>())
{
    Data& d = *d_;
    const qsizetype guests = e.guests.size();
    d.groupsCount = e.keepsGroupsTogether();

    QHash<QUuid, int> tableOf;
    // A repeated table id is skipped, so only the first table with an id gives its seats,
    // reservation and shape. Seat counts below zero become 0.
    for (const SeatTable& t : e.tables) {
        if (tableOf.contains(t.id))
            continue;
        tableOf.insert(t.id, int(seats_.size()));
        d.tableIds.push_back(t.id);
        seats_.push_back(std::max<qint64>(0, t.seats));
        reserved_.push_back(t.isReserved() ? 1 : 0);
        const TableShape shape = shapeOf(t.effectiveShape());
        auto& n = d.shapes[{int(shape), seats_.back()}];
        if (!n) {
            n = std::make_unique<Neighbours>();
            n->shape = shape;
            n->seats = seats_.back();
            n->near.resize(size_t(n->seats + 1));
            n->known.assign(size_t(n->seats + 1), 0);
        }
        d.neighbours.push_back(n.get());
    }
    // Tables from here on exist only because a guest names them. They have 0 seats, no chairs and
    // no neighbours, and `mayJoin` never lets anyone move onto them.
    realTables_ = int(seats_.size());
    for (const Guest& g : e.guests) {
        if (g.tableID && !tableOf.contains(*g.tableID)) {
            tableOf.insert(*g.tableID, int(seats_.size()));
            d.tableIds.push_back(*g.tableID);
            seats_.push_back(0);
            reserved_.push_back(0);
            d.neighbours.push_back(nullptr);
        }
    }
    const size_t tables = seats_.size();
    d.chairs.resize(tables);
    d.chairless.resize(tables);
    for (int t = 0; t < realTables_; ++t)
        d.chairs[size_t(t)].assign(size_t(seats_[size_t(t)] + 1), -1);
    occupied_.assign(tables, 0);
    d.here.assign(tables, 0);
    d.hereSum.assign(tables, 0);

    table_.assign(size_t(guests), -1);
    seat_.assign(size_t(guests), 0);
    holds_.assign(size_t(guests), 0);
    counts_.assign(size_t(guests), 0);
    movable_.assign(size_t(guests), 0);
    d.group.assign(size_t(guests), -1);
    d.strangersKnown.resize(size_t(guests));
    d.knownHere.assign(size_t(guests), 0);
    d.friends.resize(size_t(guests));
    d.partners.resize(size_t(guests));
    d.must.resize(size_t(guests));
    d.apartOf.resize(size_t(guests));
    d.pairsOf.resize(size_t(guests));
    d.mark.assign(size_t(guests), 0);

    // Who the score counts: the first guest of each id who is not "not
    // coming"; and every guest of each id, for keep-apart pairs.
    QHash<QUuid, int> counted;
    QHash<QUuid, std::vector<int>> everyOfId;
    QHash<QString, int> groupOf;
    counted.reserve(guests);
    // Every guest, declined or duplicate too, is put at their table so that chairs stay claimed.
    // Only the first guest of an id who did not decline is counted by the score.
    for (int i = 0; i < int(guests); ++i) {
        const Guest& g = e.guests.at(i);
        everyOfId[g.id].push_back(i);
        if (g.tableID) {
            const int t = tableOf.value(*g.tableID);
            table_[size_t(i)] = t;
            seat_[size_t(i)] = g.seat.value_or(0);
            ++occupied_[size_t(t)];
            const qint64 s = seat_[size_t(i)];
            // Of several guests naming one valid chair, the one earliest in the guest list gets
            // it; the rest wait in `chairless`.
            if (t < realTables_ && s >= 1 && s <= seats_[size_t(t)] &&
                d.chairs[size_t(t)][size_t(s)] < 0) {
                d.chairs[size_t(t)][size_t(s)] = i;
                holds_[size_t(i)] = 1;
            } else {
                d.chairless[size_t(t)].push_back(i);
            }
        }
        if (g.rsvp == Reply::Kind::no || counted.contains(g.id))
            continue;
        counted.insert(g.id, i);
        counts_[size_t(i)] = 1;
        // A counted guest is movable when unlocked and either unseated (-1) or at a real table.
        movable_[size_t(i)] = !g.locked && table_[size_t(i)] < realTables_ ? 1 : 0;
        const QString key = groupKey(g.group);
        // A guest with an empty group key belongs to no group.
        if (!key.isEmpty()) {
            auto it = groupOf.find(key);
            if (it == groupOf.end()) {
                it = groupOf.insert(key, int(d.members.size()));
                d.members.emplace_back();
            }
            d.group[size_t(i)] = *it;
            d.members[size_t(*it)].push_back(i);
        }
    }
    d.groupAt.resize(d.members.size());
    d.origTable = table_;
    d.origSeat = seat_;

    // The pairs as the score counts them: each two guests once per kind of
    // fault, both counted, never a guest with themselves.
    const auto addPairs = [&](const QList<Apart>& list, Kind kind, auto counts) {
        QSet<QPair<QUuid, QUuid>> seen;
        for (const Apart& p : list) {
            if (p.a == p.b || !counts(p))
                continue;
            const auto a = counted.constFind(p.a);
            const auto b = counted.constFind(p.b);
            if (a == counted.cend() || b == counted.cend())
                continue;
            const QPair<QUuid, QUuid> key = p.a < p.b ? qMakePair(p.a, p.b) : qMakePair(p.b, p.a);
            if (seen.contains(key))
                continue;
            seen.insert(key);
            const int index = int(d.pairs.size());
            d.pairs.push_back(Pair{*a, *b, kind});
            d.pairsOf[size_t(*a)].push_back(index);
            d.pairsOf[size_t(*b)].push_back(index);
            if (kind == Kind::partners || kind == Kind::must) {
                auto& list = kind == Kind::partners ? d.partners : d.must;
                list[size_t(*a)].push_back(*b);
                list[size_t(*b)].push_back(*a);
            }
        }
    };
    const auto all = [](const Apart&) { return true; };
    addPairs(e.apart, Kind::apart, all);
    // The `together` list is read twice and split by `isMust` into `must` and `wish` pairs.
    addPairs(e.together, Kind::must, [](const Apart& p) { return p.isMust(); });
    addPairs(e.nextTo, Kind::partners, all);
    addPairs(e.together, Kind::wish, [](const Apart& p) { return !p.isMust(); });
    addPairs(e.ratherApart, Kind::ratherNot, all);

    // Only `together` and `nextTo` pairs make guests known to each other; apart and rather-apart
    // pairs never do.
    for (const QList<Apart>* list : {&e.together, &e.nextTo}) {
        for (const Apart& p : *list) {
            const auto a = counted.constFind(p.a);
            const auto b = counted.constFind(p.b);
            if (a == counted.cend() || b == counted.cend() || *a == *b)
                continue;
            d.friends[size_t(*a)].push_back(*b);
            d.friends[size_t(*b)].push_back(*a);
        }
    }
    for (int i = 0; i < int(guests); ++i) {
        std::vector<int>& f = d.friends[size_t(i)];
        std::sort(f.begin(), f.end());
        f.erase(std::unique(f.begin(), f.end()), f.end());
        const int gi = d.group[size_t(i)];
        for (int other : f) {
            // Friends in the guest's own group are left out, so that `knownHere` counts only
            // people outside the group.
            if (gi < 0 || d.group[size_t(other)] != gi)
                d.strangersKnown[size_t(i)].push_back(other);
        }
    }
    // Keep-apart pairs link every guest of each id, including declined and duplicate guests,
    // because `mayJoin` and `keptApartAt` also check against people the score ignores.
    for (const Apart& p : e.apart) {
        if (p.a == p.b)
            continue;
        const auto a = everyOfId.constFind(p.a);
        const auto b = everyOfId.constFind(p.b);
        if (a == everyOfId.cend() || b == everyOfId.cend())
            continue;
        for (int x : *a) {
            for (int y : *b) {
                d.apartOf[size_t(x)].push_back(y);
                d.apartOf[size_t(y)].push_back(x);
            }
        }
    }

    // Fills the running counters for counted seated guests only; `relocate` later keeps them in
    // step move by move.
    for (int i = 0; i < int(guests); ++i) {
        const int t = table_[size_t(i)];
        if (t < 0 || !counts_[size_t(i)])
            continue;
        ++d.here[size_t(t)];
        d.hereSum[size_t(t)] += i;
        if (d.group[size_t(i)] >= 0)
            d.groupJoin(d.group[size_t(i)], t, i);
        for (int f : d.strangersKnown[size_t(i)]) {
            if (table_[size_t(f)] == t)
                ++d.knownHere[size_t(i)];
        }
    }
    // From here on, `relocate` keeps `lines_` and `penalty_` up to date by adding differences.
    std::tie(lines_, penalty_) = recountLines();
}

SeatingState::~SeatingState() = default;

int SeatingState::occupant(int t, qint64 seat) const
{
    // Returns -1 for an unseated or guest-named table and for numbers outside 1..seats.
    if (t < 0 || t >= realTables_ || seat < 1 || seat > seats_[size_t(t)])
        return -1;
    return d_->chairs[size_t(t)][size_t(seat)];
}

int SeatingState::originalTable(int g) const
{
    return d_->origTable[size_t(g)];
}

qint64 SeatingState::originalSeat(int g) const
{
    return d_->origSeat[size_t(g)];
}

bool SeatingState::away(int g) const
{
    // A guest moved to another chair at the same table counts as away too.
    return table_[size_t(g)] != d_->origTable[size_t(g)] ||
           seat_[size_t(g)] != d_->origSeat[size_t(g)];
}

bool SeatingState::claimed(int t, qint64 seat) const
{
    // A chair is claimed when a chairless guest at the table carries its number; `relocate` hands
    // such a chair to that guest as soon as it is vacated.
    if (t < 0)
        return false;
    const std::vector<int>& waiting = d_->chairless[size_t(t)];
    return std::any_of(waiting.cbegin(), waiting.cend(),
                       [&](int w) { return seat_[size_t(w)] == seat; });
}

const std::vector<qint64>& SeatingState::beside(int t, qint64 seat) const
{
    if (t < 0 || t >= realTables_)
        return kNoSeats;
    // The cache sits in the shared `Neighbours`, so one table's lookup serves every table of the
    // same shape and size, even through this const method.
    Neighbours& n = *d_->neighbours[size_t(t)];
    if (seat < 1 || seat > n.seats)
        return kNoSeats;
    if (!n.known[size_t(seat)]) {
        const QList<qint64> near = adjacentSeats(n.shape, n.seats, seat);
        n.near[size_t(seat)].assign(near.cbegin(), near.cend());
        n.known[size_t(seat)] = 1;
    }
    return n.near[size_t(seat)];
}

bool SeatingState::adjacent(int t, qint64 a, qint64 b) const
{
    const std::vector<qint64>& near = beside(t, a);
    return std::find(near.cbegin(), near.cend(), b) != near.cend();
}

// `leaving` is a guest about to leave `t`, so that guest does not block a swap. A guest may always
// stay at their own table, even a reserved one. Free chairs are not checked here.
bool SeatingState::mayJoin(int g, int t, int leaving) const
{
    if (t < 0 || t >= realTables_)
        return false;
    if (table_[size_t(g)] == t)
        return true;
    if (reserved_[size_t(t)])
        return false;
    for (int other : d_->apartOf[size_t(g)]) {
        if (other != leaving && table_[size_t(other)] == t)
            return false;
    }
    return true;
}

bool SeatingState::keptApartAt(int g, int t) const
{
    // Compares table indices directly, so a `t` of -1 matches a kept-apart guest who is unseated.
    const std::vector<int>& apart = d_->apartOf[size_t(g)];
    return std::any_of(apart.cbegin(), apart.cend(),
                       [&](int other) { return table_[size_t(other)] == t; });
}

const std::vector<int>& SeatingState::friends(int g) const
{
    return d_->friends[size_t(g)];
}

const std::vector<int>& SeatingState::partners(int g) const
{
    return d_->partners[size_t(g)];
}

const std::vector<int>& SeatingState::mustPartners(int g) const
{
    return d_->must[size_t(g)];
}

const std::vector<int>& SeatingState::groupMates(int g) const
{
    const int gi = d_->group[size_t(g)];
    // The list includes `g` itself.
    return gi < 0 ? kNobody : d_->members[size_t(gi)];
}

namespace {

struct Costs
{
    const SeatingState& s;

    qint64 pair(const Pair& p) const
    {
        const int ta = s.table(p.a);
        const int tb = s.table(p.b);
        // A pair with an unseated side costs nothing here; the unseated guest is charged on its
        // own line.
        if (ta < 0 || tb < 0)
            return 0;
        bool fails = false;
        switch (p.kind) {
        case Kind::apart:
        case Kind::ratherNot:
            fails = ta == tb;
            break;
        case Kind::must:
        case Kind::wish:
            fails = ta != tb;
            break;
        case Kind::partners:
            fails = ta != tb || !s.adjacent(ta, s.seat(p.a), s.seat(p.b));
            break;
        }
        return fails ? weightOf(p.kind) : 0;
    }
};

} // namespace

// Takes away the guest's share of the score, makes the move, then adds the new share, returning
// the difference, which is also added to `penalty_`. The share covers the guest's pairs, being
// unseated, their group's split, and "knows nobody" for every guest touched. A `t` of -1 unseats
// the guest, and `seat` is then ignored. For an uncounted guest only chairs and table counts
// change, and the result is 0.
qint64 SeatingState::relocate(int g, int t, qint64 seat)
{
    Data& d = *d_;
    const size_t gs = size_t(g);
    const int from = table_[gs];
    const bool counted = counts_[gs] != 0;
    const int gi = d.group[gs];
    moved_ -= away(g);

    // Everyone whose "knows nobody" may change with this move.
    ++d.markNow;
    d.touched.clear();
    const auto touch = [&](qint64 h) {
        if (h >= 0 && d.mark[size_t(h)] != d.markNow) {
            d.mark[size_t(h)] = d.markNow;
            d.touched.push_back(int(h));
        }
    };
    // Touched guests are those whose "knows nobody" may flip. For example, if table `from` holds
    // counted guests 3 and 7 and g = 7 leaves, `here` is 2 and `hereSum` is 10, so guest 10 - 7 =
    // 3 is touched.
    if (counted) {
        touch(g);
        for (int f : d.strangersKnown[gs])
            touch(f);
        if (from >= 0 && d.here[size_t(from)] == 2)
            touch(d.hereSum[size_t(from)] - g);
        if (t >= 0 && d.here[size_t(t)] == 1)
            touch(d.hereSum[size_t(t)]);
        if (gi >= 0) {
            if (from >= 0) {
                const GroupAt* at = d.groupEntry(gi, from);
                if (at && at->count == 2)
                    touch(at->sum - g);
            }
            if (t >= 0) {
                const GroupAt* at = d.groupEntry(gi, t);
                if (at && at->count == 1)
                    touch(at->sum);
            }
        }
    }

    // What the guest's part of the score costs, counted into the lines
    // with `sign`.
    const auto local = [&](qint64 sign) {
        qint64 sum = 0;
        if (!counted)
            return sum;
        const auto add = [&](ScoreLine line, qint64 times) {
            lines_[size_t(line)] += sign * times;
            sum += scoreWeight(line) * times;
        };
        const Costs costs{*this};
        for (int p : d.pairsOf[gs]) {
            const Pair& pair = d.pairs[size_t(p)];
            if (costs.pair(pair) > 0)
                add(lineOf(pair.kind), 1);
        }
        if (table_[gs] < 0)
            add(ScoreLine::unseated, 1);
        // `groupAway` covers the whole group, so the difference between before and after is the
        // group's change caused by this one move.
        if (gi >= 0 && d.groupsCount && d.members[size_t(gi)].size() >= 2)
            add(ScoreLine::householdSplit, d.groupAway(gi));
        for (int h : d.touched) {
            const int th = table_[size_t(h)];
            // A guest at a table with two or more counted guests, with no known stranger there and
            // no group mate beside them, knows nobody.
            if (th < 0 || d.here[size_t(th)] < 2 || d.knownHere[size_t(h)] > 0)
                continue;
            const int hg = d.group[size_t(h)];
            if (hg >= 0 && d.groupCountAt(hg, th) > 1)
                continue;
            add(ScoreLine::knowsNobody, 1);
        }
        return sum;
    };

    // Must run before any counter changes, so that it measures the old plan.
    const qint64 before = local(-1);
    if (from >= 0) {
        std::vector<int>& waiting = d.chairless[size_t(from)];
        // Freeing a held chair passes it to the first chairless guest at that table whose number
        // names it.
        if (holds_[gs]) {
            d.chairs[size_t(from)][size_t(seat_[gs])] = -1;
            for (size_t k = 0; k < waiting.size(); ++k) {
                const int w = waiting[k];
                if (seat_[size_t(w)] == seat_[gs]) {
                    d.chairs[size_t(from)][size_t(seat_[gs])] = w;
                    holds_[size_t(w)] = 1;
                    waiting.erase(waiting.begin() + qsizetype(k));
                    break;
                }
            }
        } else {
            // A guest who held no chair is always in the table's chairless list.
            waiting.erase(std::find(waiting.begin(), waiting.end(), g));
        }
        --occupied_[size_t(from)];
        if (counted) {
            --d.here[size_t(from)];
            d.hereSum[size_t(from)] -= g;
            for (int f : d.strangersKnown[gs]) {
                if (table_[size_t(f)] == from)
                    --d.knownHere[size_t(f)];
            }
            if (gi >= 0)
                d.groupLeave(gi, from, g);
        }
    }
    table_[gs] = t;
    seat_[gs] = t >= 0 ? seat : 0;
    holds_[gs] = 0;
    // Reset here and recounted below from the strangers at the new table.
    d.knownHere[gs] = 0;
    if (t >= 0) {
        // The guest takes the chair only if it is empty and lies in range at a real table;
        // otherwise they wait as chairless. Whether the chair is claimed is not checked here.
        if (occupant(t, seat) < 0 && t < realTables_ && seat >= 1 && seat <= seats_[size_t(t)]) {
            d.chairs[size_t(t)][size_t(seat)] = g;
            holds_[gs] = 1;
        } else {
            d.chairless[size_t(t)].push_back(g);
        }
        ++occupied_[size_t(t)];
        if (counted) {
            ++d.here[size_t(t)];
            d.hereSum[size_t(t)] += g;
            for (int f : d.strangersKnown[gs]) {
                if (table_[size_t(f)] == t) {
                    ++d.knownHere[size_t(f)];
                    ++d.knownHere[gs];
                }
            }
            if (gi >= 0)
                d.groupJoin(gi, t, g);
        }
    }
    const qint64 change = local(1) - before;
    penalty_ += change;
    // Together with the subtraction at the start, this keeps `moved_` equal to the number of
    // guests away from their snapshot place.
    moved_ += away(g);
    return change;
}

// True when a counted guest adds any fault: unseated, group over several tables (when groups
// count), knowing nobody, or a failing pair.
bool SeatingState::troubled(int g) const
{
    const Data& d = *d_;
    const size_t gs = size_t(g);
    if (!counts_[gs])
        return false;
    const int t = table_[gs];
    if (t < 0)
        return true;
    const int gi = d.group[gs];
    // An entry in `groupAt` exists only for a table where the count is above 0, so a size above 1
    // means the group is split.
    if (gi >= 0 && d.groupsCount && d.groupAt[size_t(gi)].size() > 1)
        return true;
    if (d.here[size_t(t)] >= 2 && d.knownHere[gs] == 0 && (gi < 0 || d.groupCountAt(gi, t) <= 1))
        return true;
    const Costs costs{*this};
    for (int p : d.pairsOf[gs]) {
        if (costs.pair(d.pairs[size_t(p)]) > 0)
            return true;
    }
    return false;
}

qint64 SeatingState::recount() const
{
    return recountLines().second;
}

// Works only from table and seat indices, pairs, friends and groups, never from `here`,
// `knownHere` or `groupAt`, so it can check what `relocate` keeps.
std::pair<std::array<qint64, kLineCount>, qint64> SeatingState::recountLines() const
{
    const Data& d = *d_;
    std::array<qint64, kLineCount> lines{};
    const auto add = [&](ScoreLine line, qint64 times) { lines[size_t(line)] += times; };
    const Costs costs{*this};
    for (const Pair& p : d.pairs) {
        if (costs.pair(p) > 0)
            add(lineOf(p.kind), 1);
    }

    const size_t guests = table_.size();
    std::vector<int> here(seats_.size(), 0);
    QHash<QPair<int, int>, int> groupHere;
    for (size_t i = 0; i < guests; ++i) {
        if (!counts_[i])
            continue;
        if (table_[i] < 0) {
            add(ScoreLine::unseated, 1);
            continue;
        }
        ++here[size_t(table_[i])];
        if (d.group[i] >= 0)
            ++groupHere[qMakePair(d.group[i], table_[i])];
    }
    for (size_t i = 0; i < guests; ++i) {
        const int t = table_[i];
        // A guest alone at a table is never counted as knowing nobody.
        if (!counts_[i] || t < 0 || here[size_t(t)] < 2)
            continue;
        // Checks all friends, group mates included. This agrees with the running count, because a
        // friend from the same group at the table makes the group's count there above 1.
        bool knows = d.group[i] >= 0 && groupHere.value(qMakePair(d.group[i], t)) > 1;
        for (int f : d.friends[i])
            knows = knows || table_[size_t(f)] == t;
        if (!knows)
            add(ScoreLine::knowsNobody, 1);
    }
    if (d.groupsCount) {
        for (const std::vector<int>& members : d.members) {
            if (members.size() < 2)
                continue;
            std::vector<int> tables;
            for (int m : members) {
                if (table_[size_t(m)] >= 0)
                    tables.push_back(table_[size_t(m)]);
            }
            // For example, members at tables [2, 2, 5] give most = 2, so 1 is added. Unseated
            // members are left out.
            std::sort(tables.begin(), tables.end());
            qint64 most = 0;
            for (size_t k = 0; k < tables.size();) {
                size_t end = k;
                while (end < tables.size() && tables[end] == tables[k])
                    ++end;
                most = std::max<qint64>(most, qint64(end - k));
                k = end;
            }
            if (qint64(tables.size()) > most)
                add(ScoreLine::householdSplit, qint64(tables.size()) - most);
        }
    }
    qint64 sum = 0;
    for (ScoreLine line : kScoreLines)
        sum += scoreWeight(line) * lines[size_t(line)];
    return {lines, sum};
}

Event SeatingState::toEvent(const Event& original) const
{
    const Data& d = *d_;
    // `original` must be the event the state was built from, since guest positions index its list.
    // Only guests whose table or seat differs from the snapshot are rewritten.
    Event out = original;
    for (size_t i = 0; i < table_.size(); ++i) {
        if (table_[i] == d.origTable[i] && seat_[i] == d.origSeat[i])
            continue;
        Guest& g = out.guests[qsizetype(i)];
        if (table_[i] < 0) {
            g.tableID.reset();
            g.seat.reset();
            // Unseating also unlocks the guest, while seating leaves the lock flag as it was.
            g.locked = false;
        } else {
            g.tableID = d.tableIds[size_t(table_[i])];
            g.seat = seat_[i];
        }
    }
    return out;
}

} // namespace tovelin::search
