#pragma once

// How good a seating is: what a planner would look for before signing a
// plan off, each fault with the guests it names, and one number that sums
// them with fixed weights. "Improve seating" searches for a plan with a
// better number, so what counts here is what it strives for.

#include "model/records.h"

#include <QList>
#include <QUuid>
#include <QtGlobal>

namespace tovelin {

/// The kinds of fault, in the order the score lists them.
enum class ScoreLine : quint8 {
    apartTogether,  ///< a keep-apart pair at one table
    mustApart,      ///< a "must" sit-together pair at two tables
    partnersApart,  ///< sit-next-to partners not in neighbouring chairs
    unseated,       ///< a guest who is coming (or has not said) without a table
    knowsNobody,    ///< a guest with no group and no pair at their table
    householdSplit, ///< a group whose seated guests use more than one table
    unmetWish,      ///< a "would like" pair apart, or a "rather not" pair together
};

inline constexpr ScoreLine kScoreLines[] = {
    ScoreLine::apartTogether, ScoreLine::mustApart,   ScoreLine::partnersApart,
    ScoreLine::unseated,      ScoreLine::knowsNobody, ScoreLine::householdSplit,
    ScoreLine::unmetWish,
};

/// What one fault of the kind costs. Fixed, and shown beside the score.
qint64 scoreWeight(ScoreLine line);

struct ScoreFault
{
    ScoreLine line = ScoreLine::unseated;
    /// The guests it names: the pair, the guest, or the group's guests.
    QList<QUuid> guests;
    /// How many faults of its kind it counts for: a split group counts once
    /// for each seated guest away from the table where most of it sits,
    /// everything else once.
    qint64 times = 1;
};

struct SeatingScore
{
    QList<ScoreFault> faults;
    /// Sum of weight × times over the faults.
    qint64 penalty = 0;
    /// The penalty if every rule, wish and guest the event holds went unmet.
    qint64 worst = 0;

    /// 100 when nothing is wrong, 0 when everything is; rounded.
    int value() const;
    /// How many faults of the kind (times counted).
    qint64 count(ScoreLine line) const;
};

/// The score of the event as it is seated. Only guests who are not
/// "not coming" count, and pairs only when both their guests do; a pair
/// with an unseated guest is left to the unseated line. Groups count when
/// the event keeps groups together (the default).
SeatingScore scoreSeating(const Event& e);

} // namespace tovelin
