#pragma once

// Read-only figures of one event. Everything is computed afresh on each
// call, so every screen and printout agrees.

#include "model/records.h"

#include <QList>
#include <QString>
#include <QUuid>

namespace tovelin {

struct MealCount
{
    QString meal;
    qint64 count = 0;

    friend bool operator==(const MealCount&, const MealCount&) = default;
};

struct RsvpCounts
{
    qint64 yes = 0;
    qint64 no = 0;
    qint64 maybe = 0;
    qint64 none = 0;

    friend bool operator==(const RsvpCounts&, const RsvpCounts&) = default;
};

qint64 seatedCount(const Event& e);
QList<Guest> unseated(const Event& e);
QList<Guest> attending(const Event& e);
qint64 children(const Event& e);
/// Meal counts of attending guests, largest first, then in name order.
QList<MealCount> meals(const Event& e);
QList<Guest> dietaryGuests(const Event& e);
RsvpCounts rsvpCounts(const Event& e);
qint64 arrivedCount(const Event& e);
/// The one display text of a reply, wherever the window names one:
/// "Coming", "Not coming", "Maybe", or "No reply" for the empty text and for
/// any other text.
QString rsvpLabel(const Reply& reply);
/// `rsvpLabel` of the guest's reply.
QString rsvpLabel(const Guest& g);

/// Everything the figures bar shows, from one pass over the guests: the
/// same numbers as `seatedCount`, `unseated`, `children`, `arrivedCount`,
/// `rsvpCounts`, `meals`, and the sizes of `clashes` and `splitPairs`, at a
/// fraction of their cost on a large event, so that it can follow every
/// change.
struct SummaryFigures
{
    qint64 seated = 0;
    qint64 notSeated = 0;
    qint64 seats = 0;
    qint64 tables = 0;
    qint64 children = 0;
    qint64 arrived = 0;
    qint64 attending = 0;
    qint64 clashes = 0;
    qint64 splitPairs = 0;
    RsvpCounts replies;
    QList<MealCount> meals;

    friend bool operator==(const SummaryFigures&, const SummaryFigures&) = default;
};
SummaryFigures summaryFigures(const Event& e);

/// Name order of guests, for stable sorts.
bool byName(const Guest& a, const Guest& b);

} // namespace tovelin
