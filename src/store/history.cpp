/*
 * Builds and replays undo steps that store an older event list as its difference from a newer one.
 * between trims the events shared at both ends, judged by shared list storage rather than by
 * content. For each event left in between, it records either the whole event or, when newer has an
 * event with the same id, one exact ListChange per list. restore copies newer's prefix and suffix
 * and rebuilds each middle event from its stored fields and its counterpart's lists in newer. It
 * must be given the very list that between was given as newer, since the stored indices refer to
 * it.
 */
#include "store/history.h"

#include <QtGlobal>

#include <bit>
#include <optional>
#include <tuple>

namespace tovelin {

namespace {

// Exact equality, field by field. The record's own operator== treats
// canonically equivalent texts as equal, and 0 and -0 as one value; a
// history that relied on it could hand back "é" spelt differently from how
// it was, or a position written as "0" where the file had "-0". The
// structured bindings also stop the build when a record gains a field that
// is not compared here.

bool sameBits(double a, double b)
{
    // Compares bit patterns, so 0 and -0 differ and a NaN equals the same NaN; == would do
    // neither.
    return std::bit_cast<quint64>(a) == std::bit_cast<quint64>(b);
}

bool sameBits(const std::optional<double>& a, const std::optional<double>& b)
{
    // Both absent counts as equal; one absent and one present never does.
    return a.has_value() == b.has_value() && (!a || sameBits(*a, *b));
}

bool identical(const Guest& x, const Guest& y)
{
    const auto& [a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14] = x;
    const auto& [b1, b2, b3, b4, b5, b6, b7, b8, b9, b10, b11, b12, b13, b14] = y;
    return std::tie(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14) ==
           std::tie(b1, b2, b3, b4, b5, b6, b7, b8, b9, b10, b11, b12, b13, b14);
}

bool identical(const SeatTable& x, const SeatTable& y)
{
    const auto& [id1, name1, seats1, round1, x1, y1, reserved1, shape1] = x;
    const auto& [id2, name2, seats2, round2, x2, y2, reserved2, shape2] = y;
    // The positions are left out of the tie and compared by bits instead, so 0 and -0 stay apart.
    return std::tie(id1, name1, seats1, round1, reserved1, shape1) ==
               std::tie(id2, name2, seats2, round2, reserved2, shape2) &&
           sameBits(x1, x2) && sameBits(y1, y2);
}

bool identical(const Apart& x, const Apart& y)
{
    const auto& [a1, a2, strength1] = x;
    const auto& [b1, b2, strength2] = y;
    return a1 == b1 && a2 == b2 && strength1 == strength2;
}

bool identical(const VenueItem& x, const VenueItem& y)
{
    const auto& [id1, kind1, label1, x1, y1, w1, h1] = x;
    const auto& [id2, kind2, label2, x2, y2, w2, h2] = y;
    return std::tie(id1, kind1, label1) == std::tie(id2, kind2, label2) && sameBits(x1, x2) &&
           sameBits(y1, y2) && sameBits(w1, w2) && sameBits(h1, h2);
}

template <typename T> bool sharedList(const QList<T>& a, const QList<T>& b)
{
    // True only when both lists use the same storage or both are empty; equal contents in separate
    // storage give false.
    return a.size() == b.size() && (a.isEmpty() || a.constData() == b.constData());
}

/// Cheap: the same event with every list still shared. Lists that were
/// copied but not changed fail this and are compared element-wise later.
bool sameEvent(const Event& x, const Event& y)
{
    const auto& [id1, name1, guests1, tables1, apart1, together1, nextTo1, rather1, items1, date1,
                 venue1, groups1] = x;
    const auto& [id2, name2, guests2, tables2, apart2, together2, nextTo2, rather2, items2, date2,
                 venue2, groups2] = y;
    // Name, venue and groups use their own ==, the date is compared by bits, and each list by
    // shared storage only.
    return id1 == id2 && name1 == name2 && sharedList(guests1, guests2) &&
           sharedList(tables1, tables2) && sharedList(apart1, apart2) &&
           sharedList(together1, together2) && sharedList(nextTo1, nextTo2) &&
           sharedList(rather1, rather2) && sharedList(items1, items2) && sameBits(date1, date2) &&
           venue1 == venue2 && groups1 == groups2;
}

template <typename T, typename Same>
void commonEnds(const QList<T>& older, const QList<T>& newer, Same same, qsizetype& prefix,
                qsizetype& suffix)
{
    const qsizetype shorter = std::min(older.size(), newer.size());
    prefix = 0;
    // Example: with older A B C D and newer A X D, the prefix stops at 1 and the suffix is 1,
    // leaving B C against X.
    while (prefix < shorter && same(older.at(prefix), newer.at(prefix)))
        ++prefix;
    suffix = 0;
    // The cap stops the suffix from overlapping the prefix: with older A A and newer A, the single
    // A counts once, in the prefix.
    while (suffix < shorter - prefix &&
           same(older.at(older.size() - 1 - suffix), newer.at(newer.size() - 1 - suffix)))
        ++suffix;
}

template <typename T> ListChange<T> listChange(const QList<T>& older, const QList<T>& newer)
{
    ListChange<T> change;
    if (sharedList(older, newer))
        return change;
    qsizetype prefix = 0;
    qsizetype suffix = 0;
    commonEnds(
        older, newer, [](const T& a, const T& b) { return identical(a, b); }, prefix, suffix);
    // Lists that were copied but not changed are reported as the same.
    if (prefix == older.size() && prefix == newer.size())
        return change;
    change.same = false;
    change.start = prefix;
    // replaced counts newer's elements in the changed run, while elements holds older's run, whose
    // length may differ.
    change.replaced = newer.size() - prefix - suffix;
    change.elements = older.mid(prefix, older.size() - prefix - suffix);
    return change;
}

template <typename T> QList<T> applyChange(const ListChange<T>& change, const QList<T>& newer)
{
    if (change.same)
        return newer;
    // The whole list was replaced, so the stored elements are the older list itself and are
    // returned without rebuilding.
    if (change.start == 0 && change.replaced == newer.size())
        return change.elements;
    QList<T> out;
    out.reserve(newer.size() - change.replaced + change.elements.size());
    for (qsizetype i = 0; i < change.start; ++i)
        out.append(newer.at(i));
    out.append(change.elements);
    for (qsizetype i = change.start + change.replaced; i < newer.size(); ++i)
        out.append(newer.at(i));
    return out;
}

} // namespace

HistoryStep HistoryStep::between(const QList<Event>& older, const QList<Event>& newer)
{
    HistoryStep step;
    qsizetype prefix = 0;
    qsizetype suffix = 0;
    // Events match at the ends only while all their lists are still shared, so an event whose list
    // was copied but not edited falls into the middle run.
    commonEnds(older, newer, sameEvent, prefix, suffix);
    step.start_ = prefix;
    step.replaced_ = newer.size() - prefix - suffix;

    for (qsizetype i = prefix; i < older.size() - suffix; ++i) {
        const Event& old = older.at(i);
        EventChange change;
        // Searches all of newer by id, not only the middle run, since an event can have moved; the
        // first match wins.
        for (qsizetype j = 0; j < newer.size(); ++j) {
            if (newer.at(j).id == old.id) {
                change.newer = j;
                break;
            }
        }
        change.event = old;
        // Without a match, change.event keeps every list in full.
        if (change.newer >= 0) {
            const Event& base = newer.at(change.newer);
            change.guests = listChange(old.guests, base.guests);
            change.tables = listChange(old.tables, base.tables);
            change.apart = listChange(old.apart, base.apart);
            change.together = listChange(old.together, base.together);
            change.nextTo = listChange(old.nextTo, base.nextTo);
            change.ratherApart = listChange(old.ratherApart, base.ratherApart);
            change.items = listChange(old.items, base.items);
            // Holding the lists here would keep whole arrays alive that the
            // changes above describe in a few elements.
            change.event.guests = {};
            change.event.tables = {};
            change.event.apart = {};
            change.event.together = {};
            change.event.nextTo = {};
            change.event.ratherApart = {};
            change.event.items = {};
        }
        step.events_.append(std::move(change));
    }
    return step;
}

QList<Event> HistoryStep::restore(const QList<Event>& newer) const
{
    QList<Event> out;
    // Sized for newer's unchanged ends plus one event per stored change.
    out.reserve(newer.size() - replaced_ + events_.size());
    for (qsizetype i = 0; i < start_; ++i)
        out.append(newer.at(i));
    for (const EventChange& change : events_) {
        // An event that newer lacks comes back whole, as stored.
        if (change.newer < 0) {
            out.append(change.event);
            continue;
        }
        const Event& base = newer.at(change.newer);
        // Starts from the stored fields that are not lists; each list is then rebuilt from its
        // counterpart in newer.
        Event e = change.event;
        e.guests = applyChange(change.guests, base.guests);
        e.tables = applyChange(change.tables, base.tables);
        e.apart = applyChange(change.apart, base.apart);
        e.together = applyChange(change.together, base.together);
        e.nextTo = applyChange(change.nextTo, base.nextTo);
        e.ratherApart = applyChange(change.ratherApart, base.ratherApart);
        e.items = applyChange(change.items, base.items);
        out.append(std::move(e));
    }
    for (qsizetype i = start_ + replaced_; i < newer.size(); ++i)
        out.append(newer.at(i));
    return out;
}

} // namespace tovelin
