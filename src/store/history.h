#pragma once

// One entry of the undo or redo history, kept small.
//
// A plain copy of the event list per step would cost a full copy of every
// list an edit touched: seating one guest of a 10,000-guest event detaches
// the whole guest array, and 200 such steps would hold 200 arrays. So a step
// keeps the list it stands for as its difference from the list next to it
// in the history (the live list for the most recent step): untouched events
// and lists by reference to that neighbour, and of a changed list only the
// run of elements between its unchanged beginning and end.

#include "model/records.h"

#include <QList>

namespace tovelin {

/// The elements of an older list that differ from a newer one: the older
/// list is the newer one with `replaced` elements from `start` on replaced
/// by `elements`. Both ends are compared exactly (code units, not canonical
/// equivalence), so restoring gives back the very values that were there.
template <typename T> struct ListChange
{
    bool same = true;
    qsizetype start = 0;
    qsizetype replaced = 0;
    QList<T> elements;
};

class HistoryStep
{
public:
    /// Describes `older` by its difference from `newer`.
    static HistoryStep between(const QList<Event>& older, const QList<Event>& newer);

    /// The list this step stands for, given the list it was described
    /// against.
    QList<Event> restore(const QList<Event>& newer) const;

private:
    struct EventChange
    {
        /// Index in the newer list of the same event (by id), or -1 when the
        /// newer list lacks it and `event` holds all of it.
        qsizetype newer = -1;
        /// With `newer` set: every field except the lists, which are empty.
        Event event;
        ListChange<Guest> guests;
        ListChange<SeatTable> tables;
        ListChange<Apart> apart;
        ListChange<Apart> together;
        ListChange<Apart> nextTo;
        ListChange<Apart> ratherApart;
        ListChange<VenueItem> items;
    };

    /// The older list is the newer one with `replaced` events from `start`
    /// on replaced by `events`.
    qsizetype start_ = 0;
    qsizetype replaced_ = 0;
    QList<EventChange> events_;
};

} // namespace tovelin
