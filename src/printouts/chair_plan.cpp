#include "printouts/charts.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace tovelin::Charts {

namespace {

// Every table is drawn inside a square of this side, in floor-plan units,
// as on the floor plan: the room a table has between its neighbours.
constexpr double kSquare = 190;
constexpr double kHalf = kSquare / 2;
// Names keep this far inside the square and this far from their chair.
constexpr double kSquareMargin = 1;
constexpr double kChairGap = 1.5;
// The largest name beside a chair, and the share of the distance between
// neighbouring chairs that a name line may take: the rest keeps lines
// apart.
constexpr double kLargestChairName = 8;
constexpr double kNameShareOfSpacing = 0.8;
// Below this many name sizes, a line along a chair's outward direction
// holds hardly an initial: the name turns to run beside the chair.
constexpr double kShortestUsefulRoom = 3;

// How far a band of `width` centred on the line from `start` in direction
// `d` runs before any of it leaves the square (less the margin).
double roomInSquare(QPointF start, QPointF d, double width)
{
    const double edge = kHalf - kSquareMargin;
    const QPointF across(-d.y() * width / 2, d.x() * width / 2);
    double room = std::numeric_limits<double>::max();
    for (const QPointF side : {start + across, start - across}) {
        for (const auto& [p, v] : {std::pair{side.x(), d.x()}, std::pair{side.y(), d.y()}}) {
            if (std::abs(p) > edge)
                return 0;
            if (v > 1e-9)
                room = std::min(room, (edge - p) / v);
            else if (v < -1e-9)
                room = std::min(room, (-edge - p) / v);
        }
    }
    return room;
}

void placeName(ChairSpot& spot, QPointF direction, double chairRadius, double size)
{
    const QPointF start = spot.centre + direction * (chairRadius + kChairGap);
    spot.nameRoom = roomInSquare(start, direction, size);
    // A line pointing left would read upside down: it is turned round and
    // ends at the chair instead.
    spot.endsAtChair = direction.x() < -1e-9;
    const double angle =
        std::atan2(direction.y(), direction.x()) + (spot.endsAtChair ? std::numbers::pi : 0);
    QTransform line;
    line.translate(start.x(), start.y());
    line.rotateRadians(angle);
    spot.nameLine = line;
}

// The first letter as the reader sees it, accents and surrogate pairs
// included.
QString firstLetter(const QString& word)
{
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, word);
    const qsizetype end = letters.toNextBoundary();
    return word.left(end > 0 ? end : 1);
}

double distance(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

} // namespace

QString shortName(const QString& name)
{
    const QStringList words = name.simplified().split(u' ', Qt::SkipEmptyParts);
    if (words.size() < 2)
        return name;
    return words.first() + u' ' + firstLetter(words.last()) + u'.';
}

ChairPlan chairPlan(const SeatTable& t, const QList<Guest>& guests)
{
    const qint64 count = std::max<qint64>({t.seats, qint64(guests.size()), 1});
    const TableShape shape = shapeOf(t.effectiveShape());
    ChairPlan plan;
    plan.ring = chairRing(shape, count, QRectF(-kHalf, -kHalf, kSquare, kSquare));
    for (const Chair& chair : plan.ring.chairs)
        plan.chairs.append(ChairSpot{chair.number, chair.centre, -1, {}, false, 0});

    // Guests on the chair of their number first, then the rest on the
    // lowest chairs left.
    QList<qsizetype> waiting;
    for (qsizetype i = 0; i < guests.size(); ++i) {
        const auto seat = guests.at(i).seat;
        if (seat && *seat >= 1 && *seat <= plan.chairs.size() && plan.chairs[*seat - 1].guest < 0)
            plan.chairs[*seat - 1].guest = i;
        else
            waiting.append(i);
    }
    qsizetype next = 0;
    for (ChairSpot& spot : plan.chairs) {
        if (next >= waiting.size())
            break;
        if (spot.guest < 0)
            spot.guest = waiting.at(next++);
    }

    double closest = std::numeric_limits<double>::max();
    for (qsizetype i = 1; i < plan.chairs.size(); ++i)
        closest = std::min(closest, distance(plan.chairs[i - 1].centre, plan.chairs[i].centre));
    if (plan.chairs.size() > 2)
        closest =
            std::min(closest, distance(plan.chairs.first().centre, plan.chairs.last().centre));
    plan.nameSize = std::min(kLargestChairName, kNameShareOfSpacing * closest);

    for (qsizetype i = 0; i < plan.chairs.size(); ++i) {
        ChairSpot& spot = plan.chairs[i];
        const QPointF outward = plan.ring.chairs.at(i).outward;
        placeName(spot, outward, plan.ring.chairRadius, plan.nameSize);
        if (shape != TableShape::longTable || spot.nameRoom >= kShortestUsefulRoom * plan.nameSize)
            continue;
        // The ends of a long table leave little room outward, but the
        // strip beside the chair is free up to the square's edge: the name
        // runs there, up from the right end and down from the left.
        ChairSpot beside = spot;
        placeName(beside, QPointF(outward.y(), -outward.x()), plan.ring.chairRadius, plan.nameSize);
        if (beside.nameRoom > spot.nameRoom)
            spot = beside;
    }
    return plan;
}

} // namespace tovelin::Charts
