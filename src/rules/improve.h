#pragma once

// "Improve seating" starts from the plan as it is
// and strives for a lower penalty by `scoreSeating`, never breaking a rule a
// planner set (locked guests, reserved tables, keep-apart pairs, the chairs
// a table has). It works on its own copy of the event and touches no
// globals, so the window may run it on a worker thread.

#include "model/records.h"

#include <QtGlobal>

#include <functional>

namespace tovelin {

struct ImproveOptions
{
    /// The budget. The search counts steps, not time: the same event and
    /// the same seconds always take the same steps, so two runs give the
    /// same plan on any machine. The clock only stops a search that runs far
    /// beyond its budget (a machine many times slower than expected).
    double seconds = 2.0;
    /// The search's random choices; fixed, so that a run can be repeated.
    quint64 seed = 1;
    /// Polled now and then; true stops the search, which keeps the best plan
    /// found so far.
    std::function<bool()> stopped;
    /// How far the search is, 0 to 1, called now and then from the thread
    /// that runs it.
    std::function<void(double)> progress;
};

struct ImproveResult
{
    /// The best plan found; the input itself when nothing better was.
    Event plan;
    /// `SeatingScore::value()` of the input and of the plan.
    int scoreBefore = 0;
    int scoreAfter = 0;
    qint64 penaltyBefore = 0;
    qint64 penaltyAfter = 0;
    /// Guests whose table or seat differs from the input.
    qint64 moved = 0;
};

/// Searches for a better seating by moving guests to free chairs, swapping
/// guests and moving partners beside each other. Locked guests keep their
/// chairs, reserved tables take no one new, keep-apart pairs never come to
/// one table (a pair the input already breaks may stay), every guest it
/// seats gets a free seat number of their table, guests who are not coming
/// are never seated, and nobody seated is unseated. No line of the score
/// ends worse than it started: the search never buys, say, fewer guests
/// among strangers with a wish left unmet.
ImproveResult improveSeating(const Event& e, const ImproveOptions& options = {});

} // namespace tovelin
