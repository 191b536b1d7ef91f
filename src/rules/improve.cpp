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
// (5) is taken about half the time, at the end almost never.
constexpr double kHot = 8.0;
constexpr double kCold = 0.4;
// How often the search looks at the clock, the stop flag and the progress.
constexpr qint64 kCheckEvery = 2048;

struct Step
{
    int guest = -1;
    int other = -1; // the guest swapped with, or -1 for a move
    int fromTable = -1;
    qint64 fromSeat = 0;
    bool fromChair = false;
    int toTable = -1;
    qint64 toSeat = 0;
};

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
        // A long walk away from the best plan is brought back to it, which
        // also bounds the memory the way back takes.
        walkLimit_ = std::max<size_t>(20000, 4 * movers_.size());
    }

    void run(const Budget& budget)
    {
        if (movers_.empty() || tables_.empty() || budget.steps <= 0)
            return;
        best_ = s_.penalty();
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
    // Where the guest might go: beside a partner, to a table where someone
    // they know sits, elsewhere at their own table, or anywhere.
    bool target(int g, int& t, qint64& seat)
    {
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
            const std::vector<int>& friends = s_.friends(g);
            const std::vector<int>& mates = s_.groupMates(g);
            const size_t known = friends.size() + mates.size();
            if (known > 0) {
                const size_t k = random_.below(quint32(known));
                const int other = k < friends.size() ? friends[k] : mates[k - friends.size()];
                t = s_.table(other);
                if (other == g || t < 0 || t >= s_.realTables() || s_.seats(t) <= 0)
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

    void tryOne(double heat)
    {
        const int g = movers_[random_.below(quint32(movers_.size()))];
        int t = -1;
        qint64 seat = 0;
        if (!target(g, t, seat))
            return;
        const int o = s_.occupant(t, seat);
        if (o == g)
            return;
        Step step{g, -1, s_.table(g), s_.seat(g), s_.holdsChair(g), t, seat};
        qint64 change = 0;
        if (o < 0) {
            if (t != step.fromTable && (s_.occupied(t) >= s_.seats(t) || !s_.mayJoin(g, t)))
                return;
            change = s_.relocate(g, t, seat);
        } else {
            if (!mayMove_[size_t(o)] || !s_.movable(o) || step.fromTable < 0 || !step.fromChair)
                return;
            if (t != step.fromTable && (!s_.mayJoin(g, t, o) || !s_.mayJoin(o, step.fromTable, g)))
                return;
            // A chair someone else's number names would go to them halfway.
            if (s_.claimed(t, seat) || s_.claimed(step.fromTable, step.fromSeat))
                return;
            step.other = o;
            change = swap(step);
        }
        if (change > 0 && random_.unit() >= std::exp(-double(change) / heat)) {
            undo(step);
            return;
        }
        if (s_.penalty() < best_) {
            best_ = s_.penalty();
            walk_.clear();
            return;
        }
        walk_.push_back(step);
        if (walk_.size() > walkLimit_)
            backToBest();
    }

    qint64 swap(const Step& step)
    {
        qint64 change = s_.relocate(step.guest, -1, 0);
        change += s_.relocate(step.other, step.fromTable, step.fromSeat);
        change += s_.relocate(step.guest, step.toTable, step.toSeat);
        return change;
    }

    void undo(const Step& step)
    {
        if (step.other < 0) {
            s_.relocate(step.guest, step.fromTable, step.fromSeat);
            return;
        }
        s_.relocate(step.guest, -1, 0);
        s_.relocate(step.other, step.toTable, step.toSeat);
        s_.relocate(step.guest, step.fromTable, step.fromSeat);
    }

    void backToBest()
    {
        while (!walk_.empty()) {
            undo(walk_.back());
            walk_.pop_back();
        }
    }

    SeatingState& s_;
    const std::vector<quint8>& mayMove_;
    Random& random_;
    std::vector<int> movers_;
    std::vector<int> tables_;
    std::vector<Step> walk_;
    size_t walkLimit_ = 0;
    qint64 best_ = 0;
};

} // namespace

void anneal(SeatingState& s, const std::vector<quint8>& mayMove, const Budget& budget,
            Random& random)
{
    Annealer(s, mayMove, random).run(budget);
}

} // namespace search

namespace {

// The budget in steps: what this machine tries in a second on a large
// event, halved, so that a run normally ends well inside its time. Counting
// steps instead of watching the clock makes a run repeatable.
constexpr double kStepsPerSecond = 400000;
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
    search::Budget budget;
    const double seconds = std::isfinite(options.seconds) ? std::max(0.0, options.seconds) : 0.0;
    budget.steps = qint64(std::llround(std::min(seconds, 1e6) * kStepsPerSecond));
    budget.wallSeconds = seconds * kClockSlack + 1.0;
    budget.stopped = options.stopped;
    budget.progress = options.progress;
    search::Random random(options.seed);
    search::anneal(state, everyone, budget, random);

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
