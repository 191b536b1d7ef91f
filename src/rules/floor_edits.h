#pragma once

// Edits of the floor plan: moving tables, venue items and their sizes, the
// items a new plan gets, and the tables a new event starts with. The canvas
// and the toolbar only call these, so every number they store comes from
// here.

#include "model/records.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QUuid>

namespace tovelin {

/// A table's centre never comes closer than this to the left or top edge.
inline constexpr double kTableEdge = 100;
/// A venue item grows or shrinks by these factors, within these limits.
inline constexpr double kBigger = 1.2;
inline constexpr double kSmaller = 0.8333333333333334;
inline constexpr double kItemMinimum = 30;
inline constexpr double kItemMaximum = 800;

/// Stores a table drag: `table` as it was when the drag started, moved by
/// (dx, dy), never closer than 100 to the left or top edge. A table that is
/// gone changes nothing.
void moveTable(Event& e, const SeatTable& table, double dx, double dy);
/// Stores an item drag: the stored centre moved by (dx, dy), kept so that
/// the item (with the size it had when the drag started) stays inside the
/// left and top edges. An item that is gone changes nothing.
void moveItem(Event& e, const VenueItem& item, double dx, double dy);
/// Scales width and height by `factor` within 30..800, about the centre.
void scaleItem(Event& e, const QUuid& itemId, double factor);
/// Exchanges width and height, without limits.
void turnItem(Event& e, const QUuid& itemId);
void removeItem(Event& e, const QUuid& itemId);

/// A kind of venue item and the size a new one of it gets.
struct VenueItemKind
{
    QString kind;
    double w = 0;
    double h = 0;
};

/// Dance floor, stage, bar and the rest, in menu order.
const QList<VenueItemKind>& venueItemKinds();

/// Where a new item `w` wide goes: its left edge 150 units from the plan's
/// left edge, 230 units below the lowest table (never above y = 150), or at
/// y = 230 on a plan without tables.
QPointF newVenueItemPosition(const Event& e, double w);

/// Appends a new item of that kind, labelled `label`, at
/// `newVenueItemPosition`.
void addVenueItem(Event& e, const VenueItemKind& kind, const QString& label);

/// Appends the five round eight-seat tables "Table 1" to "Table 5" that a
/// new event starts with, four to a row on the grid.
void addStartingTables(Event& e);

} // namespace tovelin
