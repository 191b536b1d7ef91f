/*
 * Places chairs around a table figure and answers which seats are neighbours. chairRing sizes the
 * table from the shorter side of a frame. One of ring, ellipse or sides then lays the chairs out,
 * numbered from 1 clockwise from the top, each with a centre and an outward direction, and shrinks
 * the shared chair radius so neighbours keep apart. chairAt hit-tests a point against that ring.
 * seatsAdjacent and adjacentSeats count consecutive numbers, and the first and last, as
 * neighbours; for long tables they also build a ring in a fixed 1000-unit frame and add chairs
 * facing each other across the table.
 */
#include "rules/chairs.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace tovelin {

namespace {

// Proportions of the frame. The table is drawn small enough that the
// names beside its chairs still fit in the frame, which is all the room a
// table has between its neighbours on the floor plan.
constexpr double kRoundTable = 0.38;
constexpr double kSquareTable = 0.38;
constexpr double kOvalWidth = 0.56;
constexpr double kOvalHeight = 0.34;
constexpr double kLongWidth = 0.66;
constexpr double kLongHeight = 0.24;
// Chair radius and table gap start at 4.5% and 3% of the frame's shorter side; the chair radius
// may only shrink from there.
constexpr double kChair = 0.045;
constexpr double kGap = 0.03;
// A chair takes at most this share of the distance to its neighbour, so
// neighbouring chairs never touch.
constexpr double kChairShare = 0.42;

// A zero vector has no direction, so it falls back to pointing up.
QPointF unit(QPointF v)
{
    const double length = std::hypot(v.x(), v.y());
    return length > 0 ? v / length : QPointF(0, -1);
}

double shrunk(double radius, double spacing)
{
    // With 0.42, two neighbours' radii add up to at most 0.84 of the spacing, which leaves at
    // least 16% of it empty between them.
    return std::min(radius, kChairShare * spacing);
}

QRectF centred(const QRectF& frame, double width, double height)
{
    return {frame.center().x() - width / 2, frame.center().y() - height / 2, width, height};
}

void ring(ChairRing& out, qint64 seats, QPointF centre, double radius)
{
    const double step = 2 * std::numbers::pi / static_cast<double>(seats);
    // Neighbouring chairs on the circle are a chord 2·r·sin(step/2) apart; 4 seats at radius 100
    // are about 141.4 apart, capping the radius near 59.4.
    out.chairRadius = shrunk(out.chairRadius, 2 * radius * std::sin(step / 2));
    for (qint64 k = 0; k < seats; ++k) {
        const double angle = step * static_cast<double>(k);
        // Angle 0 gives (0, -1), the top. With y growing downwards, a quarter turn gives (1, 0),
        // the right, so numbering runs clockwise.
        const QPointF direction(std::sin(angle), -std::cos(angle));
        out.chairs.append({k + 1, centre + radius * direction, direction});
    }
}

// Evenly by length along an ellipse, from its top, clockwise.
void ellipse(ChairRing& out, qint64 seats, QPointF centre, double a, double b)
{
    // The ellipse is measured as a 720-segment polygon, whose cumulative lengths stand in for arc
    // length.
    constexpr int kSamples = 720;
    QList<QPointF> points;
    QList<double> length{0};
    for (int i = 0; i <= kSamples; ++i) {
        const double t = 2 * std::numbers::pi * i / kSamples;
        points.append({a * std::sin(t), -b * std::cos(t)});
        if (i > 0) {
            const QPointF d = points.at(i) - points.at(i - 1);
            length.append(length.last() + std::hypot(d.x(), d.y()));
        }
    }
    const double total = length.last();
    const double spacing = total / static_cast<double>(seats);
    out.chairRadius = shrunk(out.chairRadius, spacing);
    int i = 0;
    for (qint64 k = 0; k < seats; ++k) {
        const double at = spacing * static_cast<double>(k);
        // i stops at the last sample whose length does not exceed `at`, so each chair sits within
        // one sample before its exact arc position.
        while (i < kSamples && length.at(i + 1) < at)
            ++i;
        const QPointF p = points.at(i);
        // The gradient of x²/a² + y²/b² is normal to the ellipse, which gives the outward
        // direction; at the top it is straight up.
        out.chairs.append({k + 1, centre + p, unit({p.x() / (a * a), p.y() / (b * b)})});
    }
}

// Chairs along the sides of a rectangle, clockwise from the top's left:
// `counts` holds how many stand on the top, right, bottom and left side.
void sides(ChairRing& out, const QRectF& table, const qint64 (&counts)[4], double offset)
{
    // Spacing is the tightest spacing over the sides that hold chairs, so one chair radius suits
    // every side.
    double spacing = std::numeric_limits<double>::max();
    for (int side = 0; side < 4; ++side) {
        if (counts[side] > 0) {
            const double length = side % 2 == 0 ? table.width() : table.height();
            spacing = std::min(spacing, length / static_cast<double>(counts[side]));
        }
    }
    out.chairRadius = shrunk(out.chairRadius, spacing);
    // Chair centres stand `offset` plus one radius off the side, so each chair's edge stays
    // `offset` away from the table.
    const double away = offset + out.chairRadius;
    qint64 number = 0;
    for (int side = 0; side < 4; ++side) {
        const qint64 n = counts[side];
        for (qint64 k = 0; k < n; ++k) {
            // Chairs sit at the middles of n equal slots; for n = 2 that is 1/4 and 3/4 of the
            // side.
            const double along = (static_cast<double>(k) + 0.5) / static_cast<double>(n);
            QPointF p;
            QPointF outward;
            switch (side) {
            case 0:
                p = {table.left() + along * table.width(), table.top() - away};
                outward = {0, -1};
                break;
            case 1:
                p = {table.right() + away, table.top() + along * table.height()};
                outward = {1, 0};
                break;
            case 2:
                p = {table.right() - along * table.width(), table.bottom() + away};
                outward = {0, 1};
                break;
            default:
                p = {table.left() - away, table.bottom() - along * table.height()};
                outward = {-1, 0};
                break;
            }
            out.chairs.append({++number, p, outward});
        }
    }
}

} // namespace

// Any string other than the three named shapes gives a long table.
TableShape shapeOf(const QString& effectiveShape)
{
    if (effectiveShape == QLatin1String("round"))
        return TableShape::round;
    if (effectiveShape == QLatin1String("square"))
        return TableShape::square;
    if (effectiveShape == QLatin1String("oval"))
        return TableShape::oval;
    return TableShape::longTable;
}

ChairRing chairRing(TableShape shape, qint64 seats, const QRectF& frame)
{
    // At least one seat, so the angle and spacing divisions never divide by zero.
    seats = std::max<qint64>(seats, 1);
    const double side = std::min(frame.width(), frame.height());
    const double gap = kGap * side;
    ChairRing out;
    out.chairRadius = kChair * side;
    const QPointF centre = frame.center();
    switch (shape) {
    case TableShape::round: {
        out.table = centred(frame, kRoundTable * side, kRoundTable * side);
        ring(out, seats, centre, out.table.width() / 2 + gap + out.chairRadius);
        break;
    }
    case TableShape::oval: {
        out.table = centred(frame, kOvalWidth * side, kOvalHeight * side);
        const double away = gap + out.chairRadius;
        ellipse(out, seats, centre, out.table.width() / 2 + away, out.table.height() / 2 + away);
        break;
    }
    case TableShape::square: {
        out.table = centred(frame, kSquareTable * side, kSquareTable * side);
        out.tableRadius = 0.03 * side;
        const qint64 base = seats / 4;
        const qint64 extra = seats % 4;
        // Extra chairs go to the top and the bottom first, so that the
        // table looks balanced.
        const qint64 counts[4] = {base + (extra > 0), base + (extra > 2), base + (extra > 1), base};
        sides(out, out.table, counts, gap);
        break;
    }
    case TableShape::longTable: {
        out.table = centred(frame, kLongWidth * side, kLongHeight * side);
        out.tableRadius = 0.05 * side;
        // One chair at each end once the long sides would crowd their chairs
        // closer than their full size allows.
        const double roomy = 2.5 * out.chairRadius;
        // Example: a 1000 frame gives a chair radius of 45 and a table 660 wide; 660 / 112.5 gives
        // 5 chairs per long side, so 11 or more seats put one chair at each end.
        const qint64 perSide = std::max<qint64>(1, qint64(out.table.width() / roomy));
        const qint64 ends = seats > 2 * perSide ? 1 : 0;
        const qint64 along = seats - 2 * ends;
        // The top side takes the odd chair: 9 seats give 5 on top and 4 below; 12 seats give 5, 1,
        // 5, 1.
        const qint64 counts[4] = {(along + 1) / 2, ends, along / 2, ends};
        sides(out, out.table, counts, gap);
        break;
    }
    }
    return out;
}

qint64 chairAt(const ChairRing& ring, QPointF point)
{
    // The first chair whose circle holds the point wins; 0 means none, since chair numbers start
    // at 1.
    for (const Chair& chair : ring.chairs) {
        const QPointF d = point - chair.centre;
        if (std::hypot(d.x(), d.y()) <= ring.chairRadius)
            return chair.number;
    }
    return 0;
}

} // namespace tovelin

namespace tovelin {

namespace {

// Opposite chairs of a long table stand on the two long sides at nearly the
// same place along the table, facing away from each other.
bool facing(const ChairRing& ring, qint64 a, qint64 b)
{
    const Chair& x = ring.chairs.at(a - 1);
    const Chair& y = ring.chairs.at(b - 1);
    const double turned = x.outward.x() * y.outward.x() + x.outward.y() * y.outward.y();
    // Opposite outward directions have a dot product near -1. End chairs also face away from each
    // other but stand far apart in x, so only chairs across the long sides pass.
    return turned < -0.9 && std::abs(x.centre.x() - y.centre.x()) < ring.chairRadius;
}

} // namespace

bool seatsAdjacent(TableShape shape, qint64 seats, qint64 a, qint64 b)
{
    // Out-of-range numbers, a seat paired with itself, or fewer than two seats are never adjacent.
    if (seats < 2 || a < 1 || b < 1 || a > seats || b > seats || a == b)
        return false;
    const qint64 step = std::abs(a - b);
    // A step of seats - 1 joins the last chair to the first, closing the ring.
    if (step == 1 || step == seats - 1)
        return true;
    if (shape != TableShape::longTable)
        return false;
    // Only relative positions matter, so any frame works. In a 1000 frame with 10 seats, seats 2
    // and 9 both stand at x 368 and are found facing.
    const ChairRing ring = chairRing(shape, seats, QRectF(0, 0, 1000, 1000));
    return facing(ring, a, b);
}

QList<qint64> adjacentSeats(TableShape shape, qint64 seats, qint64 seat)
{
    QList<qint64> out;
    if (seats < 2 || seat < 1 || seat > seats)
        return out;
    if (shape != TableShape::longTable) {
        for (qint64 n : {seat - 1, seat + 1}) {
            // With two seats both neighbours are the same chair; the contains check keeps it once.
            const qint64 wrapped = n < 1 ? seats : (n > seats ? 1 : n);
            if (wrapped != seat && !out.contains(wrapped))
                out.append(wrapped);
        }
        std::sort(out.begin(), out.end());
        return out;
    }
    const ChairRing ring = chairRing(shape, seats, QRectF(0, 0, 1000, 1000));
    // Scanning n in ascending order leaves the long-table list sorted, as the other branch's sort
    // does.
    for (qint64 n = 1; n <= seats; ++n) {
        if (n == seat)
            continue;
        const qint64 step = std::abs(n - seat);
        if (step == 1 || step == seats - 1 || facing(ring, seat, n))
            out.append(n);
    }
    return out;
}

} // namespace tovelin
