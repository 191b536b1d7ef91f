#pragma once

// One pair at a time, as the guest row's menu edits them, and the event's
// choice about groups. The guest editor writes whole lists instead
// (`applyGuestEdit`); these keep every other pair as it is.

#include "model/records.h"

#include <QList>
#include <QString>
#include <QUuid>

namespace tovelin {

/// The four lists of pairs an event keeps.
enum class PairKind : quint8 { apart, together, nextTo, ratherApart };

inline constexpr PairKind kPairKinds[] = {PairKind::apart, PairKind::together, PairKind::nextTo,
                                          PairKind::ratherApart};

QList<Apart>& pairList(Event& e, PairKind kind);
const QList<Apart>& pairList(const Event& e, PairKind kind);

/// Whether the two guests make a pair of the list, in either order.
bool hasPair(const Event& e, PairKind kind, const QUuid& a, const QUuid& b);

/// Appends the pair (a first) unless the two already make one; only for
/// two different guests of the event. `strength` counts for sit-together
/// pairs only. Whether a pair was added.
bool addPair(Event& e, PairKind kind, const QUuid& a, const QUuid& b,
             const QString& strength = QString());

/// Removes every pair of the two guests from the list, in either order.
void removePair(Event& e, PairKind kind, const QUuid& a, const QUuid& b);

/// The strength a sit-together pair is to have once the user picked
/// "must" or not: a pair that already reads as "would like" keeps its text,
/// so picking what it already is changes nothing.
QString chosenStrength(const Apart& pair, bool must);

/// Gives the sit-together pairs of the two guests the chosen strength.
void setPairStrength(Event& e, const QUuid& a, const QUuid& b, bool must);

/// Whether the guests of one group would like to sit together. The event
/// holds the choice only once the planner has made one: turning it on for
/// an event that never had it off stores nothing.
void setGroupsTogether(Event& e, bool together);

} // namespace tovelin
