#include "rules/seat_newcomers.h"

#include "rules/seating_search.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <tuple>

namespace tovelin {

namespace {

using search::SeatingState;

// Open tables tried for a newcomer who knows nobody seated yet: those with
// the most room, a few of them.
constexpr size_t kRoomiestTables = 6;
// The polish after placing: steps per newcomer, and at most.
constexpr qint64 kPolishStepsEach = 1000;
constexpr qint64 kPolishSteps = 1000000;
constexpr quint64 kSeed = 1;

qint64 room(const SeatingState& s, int t)
{
    return std::max<qint64>(0, s.seats(t) - s.occupied(t));
}

// Relocations tried together and taken back unless kept.
class Trial
{
public:
    explicit Trial(SeatingState& s) : s_(s) {}

    void move(int g, int t, qint64 seat)
    {
        done_.push_back(Done{g, s_.table(g), s_.seat(g)});
        change_ += s_.relocate(g, t, seat);
    }
    qint64 change() const { return change_; }
    void undo()
    {
        for (auto it = done_.rbegin(); it != done_.rend(); ++it)
            s_.relocate(it->guest, it->table, it->seat);
        done_.clear();
        change_ = 0;
    }

private:
    struct Done
    {
        int guest;
        int table;
        qint64 seat;
    };
    SeatingState& s_;
    std::vector<Done> done_;
    qint64 change_ = 0;
};

// A newcomer's partner or "must" pair that the free chairs could not
// satisfy: the one place left to look is a chair someone already holds.
// That guest moves to the free chair where the score likes them best, or
// changes places with the newcomer, whichever scores better; and only when
// the plan as a whole scores better for it.
class RuleKeeper
{
public:
    RuleKeeper(SeatingState& s, const std::vector<quint8>& isNew) : s_(s), isNew_(isNew) {}

    void keep(int n)
    {
        for (int p : s_.partners(n))
            fix(n, p, true);
        for (int p : s_.mustPartners(n))
            fix(n, p, false);
    }

private:
    bool satisfied(int n, int p, bool beside) const
    {
        const int t = s_.table(n);
        if (t < 0 || t != s_.table(p))
            return false;
        return !beside || s_.adjacent(t, s_.seat(n), s_.seat(p));
    }

    // One way to keep the rule, as the moves it takes.
    struct Plan
    {
        std::vector<std::tuple<int, int, qint64>> moves;
        qint64 change = 0;
    };

    void consider(const std::vector<std::tuple<int, int, qint64>>& moves, int n, int p, bool beside)
    {
        std::vector<std::pair<int, qint64>> before;
        for (const auto& [g, t, seat] : moves) {
            if (t >= 0)
                before.emplace_back(t, s_.occupied(t));
        }
        Trial trial(s_);
        for (const auto& [g, t, seat] : moves)
            trial.move(g, t, seat);
        bool ok = satisfied(n, p, beside);
        // No table may end with more guests than seats (or than it had).
        for (const auto& [t, had] : before)
            ok = ok && (s_.occupied(t) <= s_.seats(t) || s_.occupied(t) <= had);
        const qint64 change = trial.change();
        trial.undo();
        if (ok && change < 0 && (!best_ || change < best_->change))
            best_ = Plan{moves, change};
    }

    // The free chair the score likes best for `g`, other than chair
    // `keepSeat` of table `keepT`.
    std::optional<std::pair<int, qint64>> freeChairFor(int g, int keepT, qint64 keepSeat)
    {
        std::optional<std::pair<int, qint64>> best;
        qint64 bestChange = 0;
        for (int t = 0; t < s_.realTables(); ++t) {
            const bool own = s_.table(g) == t;
            if (!own && (room(s_, t) <= 0 || !s_.mayJoin(g, t)))
                continue;
            for (qint64 c = 1; c <= s_.seats(t); ++c) {
                if (s_.occupant(t, c) >= 0 || (t == keepT && c == keepSeat))
                    continue;
                const int fromT = s_.table(g);
                const qint64 fromSeat = s_.seat(g);
                const qint64 change = s_.relocate(g, t, c);
                s_.relocate(g, fromT, fromSeat);
                if (!best || change < bestChange) {
                    best = std::make_pair(t, c);
                    bestChange = change;
                }
            }
        }
        return best;
    }

    void fix(int n, int p, bool beside)
    {
        if (satisfied(n, p, beside) || s_.table(p) < 0 || !s_.holdsChair(p))
            return;
        best_.reset();
        const int T = s_.table(p);
        std::vector<qint64> chairs;
        if (beside) {
            chairs = s_.beside(T, s_.seat(p));
        } else {
            for (qint64 c = 1; c <= s_.seats(T); ++c)
                chairs.push_back(c);
        }
        const int nt = s_.table(n);
        const qint64 ns = s_.seat(n);
        for (qint64 c : chairs) {
            const int o = s_.occupant(T, c);
            if (o < 0) {
                if (nt == T || (room(s_, T) > 0 && s_.mayJoin(n, T)))
                    consider({{n, T, c}}, n, p, beside);
                continue;
            }
            if (o == n || o == p || isNew_[size_t(o)] || !s_.movable(o) || s_.claimed(T, c))
                continue;
            if (!s_.mayJoin(n, T, o))
                continue;
            if (nt >= 0 && s_.holdsChair(n) && !s_.claimed(nt, ns) && s_.mayJoin(o, nt, n))
                consider({{n, -1, 0}, {o, nt, ns}, {n, T, c}}, n, p, beside);
            if (const auto away = freeChairFor(o, nt, ns))
                consider({{o, away->first, away->second}, {n, T, c}}, n, p, beside);
        }
        // The pair's other guest may come to the newcomer instead.
        if (beside && !isNew_[size_t(p)] && s_.movable(p) && nt >= 0 && s_.holdsChair(n)) {
            for (qint64 c : s_.beside(nt, ns)) {
                if (s_.occupant(nt, c) < 0 && s_.mayJoin(p, nt) && (T == nt || room(s_, nt) > 0))
                    consider({{p, nt, c}}, n, p, beside);
            }
        }
        if (!best_)
            return;
        for (const auto& [g, t, seat] : best_->moves)
            s_.relocate(g, t, seat);
    }

    SeatingState& s_;
    const std::vector<quint8>& isNew_;
    std::optional<Plan> best_;
};

class Placer
{
public:
    explicit Placer(SeatingState& s) : s_(s), parent_(size_t(s.guestCount()))
    {
        std::iota(parent_.begin(), parent_.end(), 0);
    }

    /// Seats the newcomers, whole households and pairs at one table where
    /// one has room for them.
    void place(const std::vector<int>& newcomers)
    {
        std::vector<quint8> isNew(size_t(s_.guestCount()), 0);
        for (int g : newcomers)
            isNew[size_t(g)] = 1;
        for (int g : newcomers) {
            for (const std::vector<int>* known : {&s_.friends(g), &s_.groupMates(g)}) {
                for (int other : *known) {
                    if (isNew[size_t(other)])
                        join(g, other);
                }
            }
        }
        std::vector<std::vector<int>> units;
        std::vector<int> unitOf(size_t(s_.guestCount()), -1);
        for (int g : newcomers) {
            const int root = find(g);
            if (unitOf[size_t(root)] < 0) {
                unitOf[size_t(root)] = int(units.size());
                units.emplace_back();
            }
            units[size_t(unitOf[size_t(root)])].push_back(g);
        }
        for (const std::vector<int>& unit : units)
            placeUnit(unit);
    }

private:
    int find(int g)
    {
        while (parent_[size_t(g)] != g) {
            parent_[size_t(g)] = parent_[size_t(parent_[size_t(g)])];
            g = parent_[size_t(g)];
        }
        return g;
    }
    void join(int a, int b) { parent_[size_t(find(a))] = find(b); }

    std::vector<int> candidates(const std::vector<int>& unit) const
    {
        std::vector<int> out;
        for (int g : unit) {
            for (const std::vector<int>* known : {&s_.friends(g), &s_.groupMates(g)}) {
                for (int other : *known) {
                    const int t = s_.table(other);
                    if (t >= 0 && t < s_.realTables())
                        out.push_back(t);
                }
            }
        }
        std::vector<int> open;
        for (int t = 0; t < s_.realTables(); ++t) {
            if (!s_.reserved(t) && room(s_, t) > 0)
                open.push_back(t);
        }
        const size_t keep = std::min(kRoomiestTables, open.size());
        std::partial_sort(open.begin(), open.begin() + qsizetype(keep), open.end(),
                          [&](int a, int b) {
                              const qint64 ra = room(s_, a);
                              const qint64 rb = room(s_, b);
                              return ra != rb ? ra > rb : a < b;
                          });
        out.insert(out.end(), open.begin(), open.begin() + qsizetype(keep));
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
        return out;
    }

    // The chair at table t that the score likes best for the guest, and
    // what taking it changes; seat 0 when none is free or allowed.
    std::pair<qint64, qint64> bestChair(int g, int t)
    {
        std::pair<qint64, qint64> best{0, 0};
        if (!s_.mayJoin(g, t) || room(s_, t) <= 0)
            return best;
        bool waitsForPartner = false;
        for (int p : s_.partners(g))
            waitsForPartner = waitsForPartner || s_.table(p) < 0;
        qint64 bestValue = 0;
        for (qint64 c = 1; c <= s_.seats(t); ++c) {
            if (s_.occupant(t, c) >= 0)
                continue;
            const qint64 change = s_.relocate(g, t, c);
            s_.relocate(g, -1, 0);
            // A guest whose partner is still to come keeps a free chair
            // beside them where that costs nothing.
            qint64 value = change * 4;
            if (waitsForPartner) {
                bool freeBeside = false;
                for (qint64 n : s_.beside(t, c))
                    freeBeside = freeBeside || s_.occupant(t, n) < 0;
                value -= freeBeside ? 1 : 0;
            }
            if (best.first == 0 || value < bestValue) {
                best = {c, change};
                bestValue = value;
            }
        }
        return best;
    }

    // Seats the unit at table t chair by chair; the total change, or
    // nothing when the table cannot take all of them.
    std::optional<qint64> seatAll(const std::vector<int>& unit, int t)
    {
        if (room(s_, t) < qint64(unit.size()))
            return std::nullopt;
        qint64 total = 0;
        std::vector<int> seated;
        for (int g : unit) {
            const auto [chair, change] = bestChair(g, t);
            if (chair == 0) {
                for (auto it = seated.rbegin(); it != seated.rend(); ++it)
                    s_.relocate(*it, -1, 0);
                return std::nullopt;
            }
            s_.relocate(g, t, chair);
            seated.push_back(g);
            total += change;
        }
        return total;
    }

    void placeUnit(const std::vector<int>& unit)
    {
        const std::vector<int> tables = candidates(unit);
        int bestTable = -1;
        qint64 bestChange = 0;
        for (int t : tables) {
            const std::optional<qint64> change = seatAll(unit, t);
            if (!change)
                continue;
            for (auto it = unit.rbegin(); it != unit.rend(); ++it)
                s_.relocate(*it, -1, 0);
            if (bestTable < 0 || *change < bestChange) {
                bestTable = t;
                bestChange = *change;
            }
        }
        if (bestTable >= 0) {
            seatAll(unit, bestTable);
            return;
        }
        // No table takes them all: each finds the best chair left.
        for (int g : unit) {
            int where = -1;
            std::pair<qint64, qint64> best{0, 0};
            for (int t : candidates({g})) {
                const auto chair = bestChair(g, t);
                if (chair.first != 0 && (where < 0 || chair.second < best.second)) {
                    where = t;
                    best = chair;
                }
            }
            if (where >= 0)
                s_.relocate(g, where, best.first);
        }
    }

    SeatingState& s_;
    std::vector<int> parent_;
};

} // namespace

NewcomersResult seatNewcomers(const Event& e)
{
    NewcomersResult result;
    SeatingState state(e);
    std::vector<int> newcomers;
    for (int g = 0; g < state.guestCount(); ++g) {
        if (state.movable(g) && state.table(g) < 0)
            newcomers.push_back(g);
    }

    Placer(state).place(newcomers);

    // Then only the newcomers move, among the chairs that were free, to
    // where the score likes them better.
    std::vector<quint8> mayMove(size_t(state.guestCount()), 0);
    for (int g : newcomers)
        mayMove[size_t(g)] = 1;
    search::Budget budget;
    budget.steps = std::min(kPolishSteps, kPolishStepsEach * qint64(newcomers.size()));
    search::Random random(kSeed);
    search::anneal(state, mayMove, budget, random);

    RuleKeeper keeper(state, mayMove);
    for (int g : newcomers)
        keeper.keep(g);

    result.plan = state.toEvent(e);
    for (qsizetype i = 0; i < e.guests.size(); ++i) {
        const Guest& was = e.guests.at(i);
        const Guest& now = result.plan.guests.at(i);
        if (now.tableID && (was.tableID != now.tableID || was.seat != now.seat)) {
            result.moves.append(GuestMove{now.id, was.tableID,
                                          was.tableID ? was.seat : std::nullopt, *now.tableID,
                                          now.seat.value_or(0)});
        }
    }
    std::stable_partition(result.moves.begin(), result.moves.end(),
                          [](const GuestMove& m) { return !m.fromTable; });
    for (int g = 0; g < state.guestCount(); ++g) {
        if (state.counts(g) && state.table(g) < 0)
            ++result.leftUnseated;
    }
    return result;
}

} // namespace tovelin
