#pragma once

// Where the chairs of a table stand. The floor plan and the printed seating
// chart both draw chairs around a table, and a chair's number is the guest's
// seat number, so the numbering and the placement are one rule for both.

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QtGlobal>

namespace tovelin {

enum class TableShape { round, longTable, square, oval };
/// The figure drawn for an effective shape text; unknown texts draw "long".
TableShape shapeOf(const QString& effectiveShape);

struct Chair
{
    /// The seat number: 1 … seats, clockwise from the chair nearest the top.
    qint64 number = 0;
    QPointF centre;
    /// Unit vector from the table towards the chair: where its name goes.
    QPointF outward;
};

/// A table drawn with its chairs, fitted in a square frame: the table's
/// figure in the middle, the chairs around it, and room outside the chairs
/// for the guests' names.
struct ChairRing
{
    /// The table's figure and its corner radius (0 for round figures).
    QRectF table;
    double tableRadius = 0;
    /// Radius of every chair: smaller when many chairs share the ring.
    double chairRadius = 0;
    QList<Chair> chairs;
};

/// The chairs of a table of `seats` seats (at least one) drawn in `frame`.
/// Round and oval tables have their chairs evenly round them; long tables
/// along both long sides, with one at each end once the sides grow crowded;
/// square tables on all four sides. Number 1 is the chair at the top (the
/// left-most of the top row on square and long tables), and the numbers go
/// on clockwise.
ChairRing chairRing(TableShape shape, qint64 seats, const QRectF& frame);

/// The chair under `point`, by number; 0 when none. A point between
/// chairs belongs to none.
qint64 chairAt(const ChairRing& ring, QPointF point);

} // namespace tovelin

namespace tovelin {

/// Whether seats `a` and `b` of a table count as next to each other:
/// neighbouring chairs round the ring on every shape, and on long tables
/// also the chairs facing each other across the table.
bool seatsAdjacent(TableShape shape, qint64 seats, qint64 a, qint64 b);

/// The seats next to `seat` by `seatsAdjacent`, in number order.
QList<qint64> adjacentSeats(TableShape shape, qint64 seats, qint64 seat);

} // namespace tovelin
