/*
 * Applies floor-plan edits to an event: dragging tables and venue items, resizing, turning and
 * removing items, and adding new items and the starting tables. Each edit finds its record by id
 * through indexById and does nothing when that id is gone. Positions are clamped so that centres
 * stay clear of the left and top edges.
 */
#include "rules/floor_edits.h"

#include "rules/edits.h"

#include <algorithm>
#include <utility>

namespace tovelin {

namespace {

constexpr double kItemLeft = 150;
constexpr double kBelowLowestTable = 230;
constexpr double kItemTopmost = 150;
constexpr double kItemYWithoutTables = 230;

// The starting tables use the grid pitches and origin from edits.h, four to a row.
constexpr int kStartingTables = 5;
constexpr int kStartingColumns = 4;
constexpr qint64 kStartingSeats = 8;

// Searches the list in order and returns the first index with the id, or -1.
template <typename T> qsizetype indexById(const QList<T>& list, const QUuid& id)
{
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list.at(i).id == id)
            return i;
    }
    return -1;
}

} // namespace

void moveTable(Event& e, const SeatTable& table, double dx, double dy)
{
    const qsizetype i = indexById(e.tables, table.id);
    if (i < 0)
        return;
    // Starts from the position at the start of the drag, so (dx, dy) is the whole drag so far. A
    // table starting at x = 150 and dragged by -80 stops at 100.
    e.tables[i].x = std::max(table.x + dx, kTableEdge);
    e.tables[i].y = std::max(table.y + dy, kTableEdge);
}

void moveItem(Event& e, const VenueItem& item, double dx, double dy)
{
    const qsizetype i = indexById(e.items, item.id);
    if (i < 0)
        return;
    VenueItem& stored = e.items[i];
    // The bound is half the start-of-drag width, which keeps the left edge at or right of zero: a
    // 220-wide item's centre stays at x = 110 or more.
    stored.x = std::max(stored.x + dx, item.w / 2);
    stored.y = std::max(stored.y + dy, item.h / 2);
}

void scaleItem(Event& e, const QUuid& itemId, double factor)
{
    const qsizetype i = indexById(e.items, itemId);
    if (i < 0)
        return;
    VenueItem& v = e.items[i];
    // The position is left untouched, so the item scales about its centre; 700 × 1.2 = 840 is held
    // at 800.
    v.w = std::max(std::min(v.w * factor, kItemMaximum), kItemMinimum);
    v.h = std::max(std::min(v.h * factor, kItemMaximum), kItemMinimum);
}

void turnItem(Event& e, const QUuid& itemId)
{
    const qsizetype i = indexById(e.items, itemId);
    if (i >= 0)
        std::swap(e.items[i].w, e.items[i].h);
}

void removeItem(Event& e, const QUuid& itemId)
{
    const qsizetype i = indexById(e.items, itemId);
    if (i >= 0)
        e.items.removeAt(i);
}

const QList<VenueItemKind>& venueItemKinds()
{
    static const QList<VenueItemKind> kinds{
        {QStringLiteral("dance"), 220, 180},   {QStringLiteral("stage"), 260, 110},
        {QStringLiteral("bar"), 180, 70},      {QStringLiteral("buffet"), 220, 70},
        {QStringLiteral("dj"), 110, 80},       {QStringLiteral("cake"), 80, 80},
        {QStringLiteral("gifts"), 140, 60},    {QStringLiteral("photo"), 120, 100},
        {QStringLiteral("entrance"), 140, 50}, {QStringLiteral("aisle"), 70, 260},
    };
    return kinds;
}

QPointF newVenueItemPosition(const Event& e, double w)
{
    const double x = w / 2 + kItemLeft;
    if (e.tables.isEmpty())
        return {x, kItemYWithoutTables};
    double lowest = e.tables.first().y;
    for (const SeatTable& t : e.tables)
        lowest = std::max(lowest, t.y);
    // A lowest table at y = 360 puts the item at y = 590; a lowest table at y = -200 gives 30,
    // which is raised to 150.
    return {x, std::max(lowest + kBelowLowestTable, kItemTopmost)};
}

void addVenueItem(Event& e, const VenueItemKind& kind, const QString& label)
{
    VenueItem item;
    item.kind = kind.kind;
    item.label = label;
    item.w = kind.w;
    item.h = kind.h;
    const QPointF at = newVenueItemPosition(e, kind.w);
    item.x = at.x();
    item.y = at.y();
    e.items.append(item);
}

void addStartingTables(Event& e)
{
    for (int i = 0; i < kStartingTables; ++i) {
        SeatTable t;
        t.name = QStringLiteral("Table %1").arg(i + 1);
        t.seats = kStartingSeats;
        t.round = true;
        // The fifth table (i = 4) starts the second row at (130, 360).
        t.x = kGridOrigin + kColumnPitch * (i % kStartingColumns);
        t.y = kGridOrigin + kRowPitch * (i / kStartingColumns);
        e.tables.append(t);
    }
}

} // namespace tovelin
