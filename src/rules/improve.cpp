#include "rules/improve.h"

#include "rules/score.h"
#include "rules/seating_search.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cmath>

namespace tovelin {

namespace search {

namespace {

// Temperatures in penalty points: at the start a move that costs a wish
// (5) is taken about one time in three, at the end almost never. Found by
// trying on generated weddings against their exact optimum.
constexpr double kHot = 4.0;
constexpr double kCold = 0.4;
// What a fault beyond the start's count of its line costs the search on
// top of its weight, when every line is to end no worse than it started.
constexpr qint64 kBeyondStart = 1;
// How often a moved guest is tried back in their old chair.
constexpr double kHome = 0.02;
// How often the search looks at the clock, the stop flag and the progress.
constexpr qint64 kCheckEvery = 2048;

// One guest's relocation, with where they came from so that it can be
// taken back.
struct Move
{
    int guest = -1;
    int fromTable = -1;
    qint64 fromSeat = 0;
    int toTable = -1;
    qint64 toSeat = 0;
};

// Households and couples move together up to this size.
constexpr size_t kLargestUnit = 6;

class Annealer
{
public:
    Annealer(SeatingState& s, const std::vector<quint8>& mayMove, Random& random)
        : s_(s), mayMove_(mayMove), random_(random)
    {
        for (int g = 0; g < s.guestCount(); ++g) {
            if (mayMove[size_t(g)] && s.movable(g))
                movers_.push_back(g);
        }
        for (int t = 0; t < s.realTables(); ++t) {
            if (s.seats(t) > 0)
                tables_.push_back(t);
        }
        // The way back to the best plan is kept as the moves made since;
        // past this many the best plan is written down instead.
        walkLimit_ = std::max<size_t>(100000, 4 * movers_.size());
    }

    void run(const Budget& budget)
    {
        if (movers_.empty() || tables_.empty() || budget.steps <= 0)
            return;
        keepEveryLine_ = budget.keepEveryLine;
        most_ = s_.lines();
        best_ = s_.penalty();
        bestMoved_ = s_.moved();
        QElapsedTimer clock;
        clock.start();
        double heat = kHot;
        for (qint64 k = 0; k < budget.steps && best_ > 0; ++k) {
            if (k % kCheckEvery == 0) {
                if (budget.stopped && budget.stopped())
                    break;
                if (budget.wallSeconds > 0 && clock.elapsed() > budget.wallSeconds * 1000)
                    break;
                if (budget.progress)
                    budget.progress(double(k) / double(budget.steps));
                heat = kHot * std::pow(kCold / kHot, double(k) / double(budget.steps));
            }
            tryOne(heat);
        }
        backToBest();
        if (budget.progress)
            budget.progress(1.0);
    }

private:
    bool mayLeave(int g) const
    {
        // A chair that someone else's number names would go to them the
        // moment it comes free, and the way back would differ.
        return mayMove_[size_t(g)] && s_.movable(g) &&
               !(s_.holdsChair(g) && s_.claimed(s_.table(g), s_.seat(g)));
    }

    void relocate(int g, int t, qint64 seat)
    {
        trying_.push_back(Move{g, s_.table(g), s_.seat(g), t, seat});
        change_ += s_.relocate(g, t, seat);
    }

    void takeBack(const Move* first, const Move* last)
    {
        while (last != first) {
            --last;
            s_.relocate(last->guest, last->fromTable, last->fromSeat);
        }
    }

    // A guest the score finds fault with, more often than not.
    int pickGuest()
    {
        const int g = movers_[random_.below(quint32(movers_.size()))];
        if (s_.troubled(g) || random_.unit() < 0.3)
            return g;
        return movers_[random_.below(quint32(movers_.size()))];
    }

    // Where the guest might go: beside a partner, to a table where someone
    // they know sits, elsewhere at their own table, or anywhere.
    bool target(int g, int& t, qint64& seat)
    {
        // Back where the planner had them: at equal penalty the plan with
        // fewer changes is the better one.
        if (s_.away(g) && random_.unit() < kHome) {
            t = s_.originalTable(g);
            seat = s_.originalSeat(g);
            return t >= 0 && t < s_.realTables() && seat >= 1 && seat <= s_.seats(t);
        }
        const double r = random_.unit();
        if (r < 0.3) {
            const std::vector<int>& partners = s_.partners(g);
            if (!partners.empty()) {
                const int p = partners[random_.below(quint32(partners.size()))];
                if (s_.table(p) < 0 || !s_.holdsChair(p))
                    return false;
                const std::vector<qint64>& near = s_.beside(s_.table(p), s_.seat(p));
                if (near.empty())
                    return false;
                t = s_.table(p);
                seat = near[random_.below(quint32(near.size()))];
                return true;
            }
        }
        if (r < 0.65) {
            const int other = acquaintance(g);
            if (other >= 0) {
                t = s_.table(other);
                if (t < 0 || t >= s_.realTables() || s_.seats(t) <= 0)
                    return false;
                seat = 1 + random_.below(quint32(s_.seats(t)));
                return true;
            }
        }
        if (r < 0.75 && s_.table(g) >= 0) {
            t = s_.table(g);
            seat = 1 + random_.below(quint32(s_.seats(t)));
            return true;
        }
        t = tables_[random_.below(quint32(tables_.size()))];
        seat = 1 + random_.below(quint32(s_.seats(t)));
        return true;
    }

    // Someone the guest knows, by a pair or their group; -1 for nobody.
    int acquaintance(int g)
    {
        const std::vector<int>& friends = s_.friends(g);
        const std::vector<int>& mates = s_.groupMates(g);
        const size_t known = friends.size() + mates.size();
        if (known == 0)
            return -1;
        const size_t k = random_.below(quint32(known));
        const int other = k < friends.size() ? friends[k] : mates[k - friends.size()];
        return other == g ? -1 : other;
    }

    // The guest to a chair: an empty one, or one whose guest takes the
    // guest's old chair in exchange.
    void moveOrSwap(int g)
    {
        int t = -1;
        qint64 seat = 0;
        if (!target(g, t, seat))
            return;
        const int o = s_.occupant(t, seat);
        if (o == g)
            return;
        const int from = s_.table(g);
        const qint64 fromSeat = s_.seat(g);
        if (o < 0) {
            if (t != from && (s_.occupied(t) >= s_.seats(t) || !s_.mayJoin(g, t)))
                return;
            relocate(g, t, seat);
            return;
        }
        if (!mayLeave(o) || from < 0 || !s_.holdsChair(g))
            return;
        if (t != from && (!s_.mayJoin(g, t, o) || !s_.mayJoin(o, from, g)))
            return;
        relocate(g, -1, 0);
        relocate(o, from, fromSeat);
        relocate(g, t, seat);
    }

    // The guest with their partners and group at their table, to free
    // chairs at another table, partners first so that they stay side by
    // side where the free chairs run on.
    void moveTogether(int g)
    {
        const int from = s_.table(g);
        if (from < 0 || !s_.holdsChair(g))
            return moveOrSwap(g);
        unit_.clear();
        unit_.push_back(g);
        for (const std::vector<int>* list : {&s_.partners(g), &s_.groupMates(g), &s_.friends(g)}) {
            for (int other : *list) {
                if (unit_.size() < kLargestUnit && s_.table(other) == from &&
                    s_.holdsChair(other) && mayLeave(other) &&
                    std::find(unit_.cbegin(), unit_.cend(), other) == unit_.cend())
                    unit_.push_back(other);
            }
        }
        if (unit_.size() < 2)
            return moveOrSwap(g);
        int t = -1;
        const int other = random_.unit() < 0.5 ? acquaintance(unit_.back()) : -1;
        t = other >= 0 ? s_.table(other) : tables_[random_.below(quint32(tables_.size()))];
        if (t < 0 || t == from || t >= s_.realTables() ||
            s_.occupied(t) + qint64(unit_.size()) > s_.seats(t))
            return;
        for (int u : unit_) {
            if (!s_.mayJoin(u, t))
                return;
        }
        const qint64 seats = s_.seats(t);
        const qint64 start = 1 + random_.below(quint32(seats));
        size_t placed = 0;
        for (qint64 k = 0; k < seats && placed < unit_.size(); ++k) {
            const qint64 chair = (start - 1 + k) % seats + 1;
            if (s_.occupant(t, chair) < 0)
                relocate(unit_[placed++], t, chair);
        }
        if (placed < unit_.size())
            takeBack(trying_.data(), trying_.data() + trying_.size()), trying_.clear();
    }

    // Faults beyond the start's count of their line, weighed.
    qint64 beyondStart() const
    {
        if (!keepEveryLine_)
            return 0;
        qint64 sum = 0;
        for (ScoreLine line : kScoreLines) {
            const qint64 over = s_.count(line) - most_[size_t(line)];
            if (over > 0)
                sum += scoreWeight(line) * over;
        }
        return sum;
    }

    void tryOne(double heat)
    {
        trying_.clear();
        change_ = 0;
        const qint64 overBefore = beyondStart();
        const int g = pickGuest();
        if (!mayLeave(g))
            return;
        if (random_.unit() < 0.15)
            moveTogether(g);
        else
            moveOrSwap(g);
        if (trying_.empty())
            return;
        const qint64 over = beyondStart();
        const qint64 cost = change_ + kBeyondStart * (over - overBefore);
        if (cost > 0 && random_.unit() >= std::exp(-double(cost) / heat)) {
            takeBack(trying_.data(), trying_.data() + trying_.size());
            return;
        }
        if (over == 0 &&
            (s_.penalty() < best_ || (s_.penalty() == best_ && s_.moved() < bestMoved_))) {
            best_ = s_.penalty();
            bestMoved_ = s_.moved();
            walk_.clear();
            walkFromBest_ = true;
            return;
        }
        walk_.insert(walk_.end(), trying_.cbegin(), trying_.cend());
        if (walk_.size() > walkLimit_)
            writeDownBest();
    }

    // Goes back to the best plan, notes where everyone sits, and returns.
    void writeDownBest()
    {
        if (walkFromBest_) {
            takeBack(walk_.data(), walk_.data() + walk_.size());
            const int guests = s_.guestCount();
            bestTable_.resize(size_t(guests));
            bestSeat_.resize(size_t(guests));
            bestChair_.resize(size_t(guests));
            for (int g = 0; g < guests; ++g) {
                bestTable_[size_t(g)] = s_.table(g);
                bestSeat_[size_t(g)] = s_.seat(g);
                bestChair_[size_t(g)] = s_.holdsChair(g);
            }
            for (const Move& m : walk_)
                s_.relocate(m.guest, m.toTable, m.toSeat);
        }
        walk_.clear();
        walkFromBest_ = false;
    }

    void backToBest()
    {
        if (s_.penalty() == best_ && s_.moved() == bestMoved_) {
            walk_.clear();
            return;
        }
        if (walkFromBest_) {
            takeBack(walk_.data(), walk_.data() + walk_.size());
            walk_.clear();
            return;
        }
        // Everyone not where the best plan had them leaves, then each takes
        // their place again, those with a chair of their own first.
        std::vector<int> back;
        for (int g = 0; g < s_.guestCount(); ++g) {
            if (s_.table(g) != bestTable_[size_t(g)] || s_.seat(g) != bestSeat_[size_t(g)] ||
                s_.holdsChair(g) != bestChair_[size_t(g)]) {
                s_.relocate(g, -1, 0);
                back.push_back(g);
            }
        }
        for (const bool chair : {true, false}) {
            for (int g : back) {
                if (bestChair_[size_t(g)] == chair && bestTable_[size_t(g)] >= 0)
                    s_.relocate(g, bestTable_[size_t(g)], bestSeat_[size_t(g)]);
            }
        }
        walk_.clear();
    }

    SeatingState& s_;
    const std::vector<quint8>& mayMove_;
    Random& random_;
    std::vector<int> movers_;
    std::vector<int> tables_;
    std::vector<int> unit_;
    std::vector<Move> trying_;
    qint64 change_ = 0;
    std::vector<Move> walk_;
    // Whether the walk starts at the best plan; otherwise the best plan is
    // the one written down.
    bool walkFromBest_ = true;
    std::vector<int> bestTable_;
    std::vector<qint64> bestSeat_;
    std::vector<bool> bestChair_;
    size_t walkLimit_ = 0;
    // The best plan found so far, among those with no line worse than the
    // start when that is asked for.
    qint64 best_ = 0;
    qint64 bestMoved_ = 0;
    bool keepEveryLine_ = false;
    std::array<qint64, kLineCount> most_{};
};

} // namespace

namespace {

// The most guests sent back to their old chairs in one go.
constexpr size_t kLargestReturn = 64;

} // namespace

void settle(SeatingState& s, const std::vector<quint8>& mayMove,
            const std::array<qint64, kLineCount>& most)
{
    const auto noLineWorse = [&] {
        for (ScoreLine line : kScoreLines) {
            if (s.count(line) > most[size_t(line)])
                return false;
        }
        return true;
    };
    const auto away = [&](int g) {
        return s.table(g) != s.originalTable(g) || s.seat(g) != s.originalSeat(g);
    };
    // A guest that may be moved again: moved already, free to move, and on
    // a chair nobody else waits for (it would go to them the moment it
    // came free).
    const auto mayShift = [&](int g) {
        return mayMove[size_t(g)] && s.movable(g) && s.holdsChair(g) && away(g) &&
               !s.claimed(s.table(g), s.seat(g));
    };
    // ... and whose old chair still exists.
    const auto mayReturn = [&](int g) {
        const int t = s.originalTable(g);
        const qint64 seat = s.originalSeat(g);
        return mayShift(g) && t >= 0 && t < s.realTables() && seat >= 1 && seat <= s.seats(t);
    };

    struct Place
    {
        int guest;
        int table;
        qint64 seat;
    };
    std::vector<Place> to;
    std::vector<Place> was;
    std::vector<qint64> arriving(size_t(s.tableCount()), 0);
    // Puts every guest of `to` on their chair at once; kept when the tables
    // have the room, no rule breaks, the penalty does not rise and no line
    // ends worse than `most`.
    const auto tryPlaces = [&]() {
        bool roomy = true;
        for (const Place& p : to) {
            --arriving[size_t(s.table(p.guest))];
            ++arriving[size_t(p.table)];
        }
        for (const Place& p : to)
            roomy = roomy && s.occupied(p.table) + arriving[size_t(p.table)] <= s.seats(p.table);
        for (const Place& p : to)
            arriving[size_t(s.table(p.guest))] = arriving[size_t(p.table)] = 0;
        if (!roomy)
            return false;

        const qint64 penalty = s.penalty();
        was.clear();
        for (const Place& p : to) {
            was.push_back(Place{p.guest, s.table(p.guest), s.seat(p.guest)});
            s.relocate(p.guest, -1, 0);
        }
        // A reserved table takes back only those who sat there.
        size_t placed = 0;
        for (size_t k = 0; k < to.size(); ++k) {
            const Place& p = to[k];
            const bool joins = p.table != was[k].table;
            if (s.occupant(p.table, p.seat) >= 0 ||
                (joins && (s.keptApartAt(p.guest, p.table) ||
                           (s.reserved(p.table) && p.table != s.originalTable(p.guest)))))
                break;
            s.relocate(p.guest, p.table, p.seat);
            ++placed;
        }
        if (placed == to.size() && s.penalty() <= penalty && noLineWorse())
            return true;
        for (size_t k = placed; k-- > 0;)
            s.relocate(to[k].guest, -1, 0);
        for (const Place& p : was)
            s.relocate(p.guest, p.table, p.seat);
        return false;
    };

    std::vector<int> batch;
    bool withCompany = false;
    // Adds the partners, group and friends who sit at the guest's table and
    // may go back too.
    const auto join = [&](int g) {
        for (const std::vector<int>* list :
             {&s.partners(g), &s.mustPartners(g), &s.groupMates(g), &s.friends(g)}) {
            for (int other : *list) {
                if (batch.size() < kLargestReturn && s.table(other) == s.table(g) &&
                    mayReturn(other) &&
                    std::find(batch.cbegin(), batch.cend(), other) == batch.cend())
                    batch.push_back(other);
            }
        }
    };
    // Sends the batch back, and with it whoever sits on an old chair of the
    // batch, and so on. Someone in their own old chair already would only
    // trade one move for another, so such a chair stops the return.
    const auto sendBack = [&]() {
        for (size_t k = 0; k < batch.size(); ++k) {
            const int m = batch[k];
            const int o = s.occupant(s.originalTable(m), s.originalSeat(m));
            if (o < 0 || std::find(batch.cbegin(), batch.cend(), o) != batch.cend())
                continue;
            if (batch.size() >= kLargestReturn || !mayReturn(o))
                return false;
            batch.push_back(o);
            // Their company comes along: a household split on the way back
            // would cost what the return saves.
            if (withCompany)
                join(o);
        }
        to.clear();
        for (int m : batch)
            to.push_back(Place{m, s.originalTable(m), s.originalSeat(m)});
        return tryPlaces();
    };
    // The guest back, whoever sits on their old chair back to theirs, and so
    // on, until someone moved takes the guest's chair instead.
    const auto rotate = [&](int g) {
        batch.assign(1, g);
        while (batch.size() < kLargestReturn) {
            const int last = batch.back();
            const int o = s.occupant(s.originalTable(last), s.originalSeat(last));
            if (o < 0 || !mayShift(o) || std::find(batch.cbegin(), batch.cend(), o) != batch.cend())
                return false;
            to.clear();
            for (int m : batch)
                to.push_back(Place{m, s.originalTable(m), s.originalSeat(m)});
            to.push_back(Place{o, s.table(g), s.seat(g)});
            if (tryPlaces())
                return true;
            if (!mayReturn(o))
                return false;
            batch.push_back(o);
        }
        return false;
    };
    // The guest alone; with their partners; with the partners, group and
    // friends who sit at their table, moved too (a search moves them as one);
    // or in exchange for someone moved.
    // The batch back, and whoever moved and sits on one of their old chairs
    // to the chairs the batch leaves.
    std::vector<int> displaced;
    const auto makeRoom = [&]() {
        displaced.clear();
        to.clear();
        for (int m : batch) {
            to.push_back(Place{m, s.originalTable(m), s.originalSeat(m)});
            const int o = s.occupant(s.originalTable(m), s.originalSeat(m));
            if (o < 0 || std::find(batch.cbegin(), batch.cend(), o) != batch.cend())
                continue;
            if (!mayShift(o))
                return false;
            displaced.push_back(o);
        }
        if (displaced.empty())
            return false;
        for (int m : batch) {
            if (displaced.empty())
                break;
            const bool reclaimed = std::any_of(batch.cbegin(), batch.cend(), [&](int other) {
                return s.originalTable(other) == s.table(m) && s.originalSeat(other) == s.seat(m);
            });
            if (!reclaimed) {
                to.push_back(Place{displaced.back(), s.table(m), s.seat(m)});
                displaced.pop_back();
            }
        }
        return displaced.empty() && tryPlaces();
    };
    // The guest alone; with their partners; with the partners, group and
    // friends who sit at their table, moved too (a search moves them as
    // one), and the company of everyone drawn in; or in exchange for
    // someone moved.
    const auto sendBackWithCompany = [&](int g) {
        for (int way = 0; way < 3; ++way) {
            withCompany = way == 2;
            batch.assign(1, g);
            if (way == 1) {
                for (int other : s.partners(g)) {
                    if (s.table(other) == s.table(g) && mayReturn(other))
                        batch.push_back(other);
                }
                if (batch.size() == 1)
                    continue;
            }
            if (way == 2)
                join(g);
            const std::vector<int> start = batch;
            if (sendBack())
                return true;
            batch = start;
            if (makeRoom())
                return true;
        }
        return rotate(g);
    };

    // Until nothing more goes back: a chair may come free, or a return stop
    // costing, only when another guest has gone back.
    for (bool again = true; again;) {
        again = false;
        for (int g = 0; g < s.guestCount(); ++g) {
            if (mayReturn(g) && sendBackWithCompany(g))
                again = true;
        }
    }
}

void anneal(SeatingState& s, const std::vector<quint8>& mayMove, const Budget& budget,
            Random& random)
{
    Annealer(s, mayMove, random).run(budget);
}

} // namespace search

namespace {

// The budget in steps: about half of what a desktop tries in a second on an
// event of ten thousand guests, so that a run normally ends well inside its
// time. Counting steps instead of watching the clock makes a run
// repeatable.
constexpr double kStepsPerSecond = 250000;
// The clock stops a run only when it takes this many times its budget.
constexpr double kClockSlack = 5.0;

} // namespace

ImproveResult improveSeating(const Event& e, const ImproveOptions& options)
{
    ImproveResult result;
    const SeatingScore before = scoreSeating(e);
    result.scoreBefore = result.scoreAfter = before.value();
    result.penaltyBefore = result.penaltyAfter = before.penalty;

    search::SeatingState state(e);
    const std::vector<quint8> everyone(size_t(state.guestCount()), 1);
    const std::array<qint64, search::kLineCount> start = state.lines();
    search::Budget budget;
    // A planner reads the result line by line: no kind of fault may grow,
    // even where another shrinks by more.
    budget.keepEveryLine = true;
    const double seconds = std::isfinite(options.seconds) ? std::max(0.0, options.seconds) : 0.0;
    budget.steps = qint64(std::llround(std::min(seconds, 1e6) * kStepsPerSecond));
    budget.wallSeconds = seconds * kClockSlack + 1.0;
    budget.stopped = options.stopped;
    budget.progress = options.progress;
    search::Random random(options.seed);
    search::anneal(state, everyone, budget, random);
    search::settle(state, everyone, start);

    if (state.penalty() >= before.penalty) {
        result.plan = e;
        return result;
    }
    result.plan = state.toEvent(e);
    const SeatingScore after = scoreSeating(result.plan);
    result.scoreAfter = after.value();
    result.penaltyAfter = after.penalty;
    for (qsizetype i = 0; i < e.guests.size(); ++i) {
        const Guest& was = e.guests.at(i);
        const Guest& now = result.plan.guests.at(i);
        if (was.tableID != now.tableID || was.seat != now.seat)
            ++result.moved;
    }
    return result;
}

} // namespace tovelin
