#pragma once

// The working state behind "Improve seating" and "Seat newcomers": where
// every guest sits, held in arrays indexed by the guest's position in the
// event, with the penalty of `scoreSeating` kept up to date move by move.
// A move costs time in proportion to the guest's own pairs and group, not
// to the size of the event, so a search can try millions of them.

#include "model/records.h"
#include "rules/score.h"

#include <QtGlobal>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace tovelin::search {

/// A small, fast generator whose sequence is the same on every platform
/// (the standard distributions are not).
class Random
{
public:
    explicit Random(quint64 seed);
    quint64 next();
    /// Uniform in [0, n); n > 0.
    quint32 below(quint32 n);
    /// Uniform in [0, 1).
    double unit();

private:
    quint64 s_[4];
};

/// How many lines the score has.
inline constexpr size_t kLineCount = std::size(kScoreLines);

class SeatingState
{
public:
    explicit SeatingState(const Event& e);
    ~SeatingState();
    SeatingState(const SeatingState&) = delete;
    SeatingState& operator=(const SeatingState&) = delete;

    int guestCount() const { return int(table_.size()); }
    /// Tables of the event, first of each id, then tables that guests name
    /// but the event lacks (they have no chairs and take no one).
    int tableCount() const { return int(seats_.size()); }
    int realTables() const { return realTables_; }

    /// -1 for no table.
    int table(int g) const { return table_[size_t(g)]; }
    /// The seat number as the guest holds it; 0 for none. A number that is
    /// out of range or taken by an earlier guest is kept but holds no chair.
    qint64 seat(int g) const { return seat_[size_t(g)]; }
    /// Where the guest sat in the event the state was made from.
    int originalTable(int g) const;
    qint64 originalSeat(int g) const;
    /// Whether the guest sits on chair `seat(g)` of their table.
    bool holdsChair(int g) const { return holds_[size_t(g)] != 0; }
    /// Counted by the score: coming or not replied, first of their id.
    bool counts(int g) const { return counts_[size_t(g)] != 0; }
    /// Whether a search may move the guest: counted, not locked, and not at
    /// a table the event lacks.
    bool movable(int g) const { return movable_[size_t(g)] != 0; }

    qint64 seats(int t) const { return seats_[size_t(t)]; }
    bool reserved(int t) const { return reserved_[size_t(t)] != 0; }
    /// Guests at the table, counted or not, with a chair or without.
    qint64 occupied(int t) const { return occupied_[size_t(t)]; }
    /// The guest on chair `seat` of the table; -1 for an empty chair.
    int occupant(int t, qint64 seat) const;
    /// Whether a guest at the table without a chair has the number of
    /// this chair: they get it as soon as it comes free.
    bool claimed(int t, qint64 seat) const;
    bool adjacent(int t, qint64 a, qint64 b) const;
    /// Seats beside `seat` at the table.
    const std::vector<qint64>& beside(int t, qint64 seat) const;

    /// Whether the guest may come to table t without breaking a rule:
    /// a real table, not reserved (unless they sit there already), and
    /// nobody they are kept apart from there, leaving `leaving` out.
    bool mayJoin(int g, int t, int leaving = -1) const;
    /// Whether someone the guest is kept apart from sits at table t.
    bool keptApartAt(int g, int t) const;

    /// Puts the guest on chair `seat` of table t (which must be empty), or
    /// off every table for t = -1; returns the change of the penalty. Does
    /// not check the rules: callers ask `mayJoin` and `occupant` first.
    qint64 relocate(int g, int t, qint64 seat);

    qint64 penalty() const { return penalty_; }
    /// Whether the guest's table or seat differs from the event's, and how
    /// many guests that holds for.
    bool away(int g) const;
    qint64 moved() const { return moved_; }
    /// Whether the score finds fault with the guest: unseated, knowing
    /// nobody at their table, a pair of theirs unmet or their group split.
    bool troubled(int g) const;
    /// How many faults of the line, as `SeatingScore::count` gives them.
    qint64 count(ScoreLine line) const { return lines_[size_t(line)]; }
    const std::array<qint64, kLineCount>& lines() const { return lines_; }
    /// The penalty worked out again from nothing, to check the running sum.
    qint64 recount() const;
    std::pair<std::array<qint64, kLineCount>, qint64> recountLines() const;

    /// Guests this guest knows: pairs (sit-together, sit-next-to) and group.
    const std::vector<int>& friends(int g) const;
    const std::vector<int>& partners(int g) const;
    /// The guests a "must" sit-together pair joins the guest to.
    const std::vector<int>& mustPartners(int g) const;
    /// The counted guests of the guest's group (the guest among them); empty
    /// without a group.
    const std::vector<int>& groupMates(int g) const;

    /// The event with every guest where the state has them. Guests still
    /// where they were keep their records untouched.
    Event toEvent(const Event& original) const;

private:
    struct Data;
    std::unique_ptr<Data> d_;
    std::vector<int> table_;
    std::vector<qint64> seat_;
    std::vector<quint8> holds_;
    std::vector<quint8> counts_;
    std::vector<quint8> movable_;
    std::vector<qint64> seats_;
    std::vector<quint8> reserved_;
    std::vector<qint64> occupied_;
    int realTables_ = 0;
    qint64 penalty_ = 0;
    qint64 moved_ = 0;
    std::array<qint64, kLineCount> lines_{};
};

/// How long a search goes on and who may stop it.
struct Budget
{
    /// Moves to try; the same count always gives the same result.
    qint64 steps = 0;
    /// A safety stop by the clock, far beyond the time the steps take.
    double wallSeconds = 0;
    std::function<bool()> stopped;
    std::function<void(double)> progress;
    /// Whether every line of the score must end no worse than it started,
    /// so that the search never trades one kind of fault for another.
    bool keepEveryLine = false;
};

/// Simulated annealing over the guests that `mayMove` marks: moves to free
/// chairs, swaps of two such guests, and moves beside a partner or towards
/// someone the guest knows. Leaves the state at the lowest penalty seen.
void anneal(SeatingState& s, const std::vector<quint8>& mayMove, const Budget& budget,
            Random& random);

/// Sends back to their old chairs the guests a search moved for nothing,
/// so that a planner has as few changes to check as the gain allows: a
/// guest alone, with their partners, or with those they came to the table
/// with, and with them whoever sits on one of those chairs (if moved too),
/// and so on round a ring of chairs or up to a free one. A return is kept
/// when it costs no penalty, breaks no rule and makes no line of the score
/// worse than `most`.
void settle(SeatingState& s, const std::vector<quint8>& mayMove,
            const std::array<qint64, kLineCount>& most);

} // namespace tovelin::search
