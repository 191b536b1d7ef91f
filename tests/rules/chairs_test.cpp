/*
 * Tests the chair layout of a table drawing and the rules for which seats are beside each other.
 * chairRing places the numbered chairs of a table of a given shape and seat count inside a frame,
 * and reports the table rectangle and the chair radius. chairAt maps a point back to a chair
 * number, with 0 for none. seatsAdjacent answers for one pair of seats and adjacentSeats lists a
 * seat's neighbours; the last test requires the two to agree for every seat.
 */
#include "rules/chairs.h"

#include <gtest/gtest.h>

#include <QSet>

#include <cmath>

namespace tovelin {
namespace {

// A square frame of 190 by 190. Its centre (95, 95) is the reference point for clockAngle and for
// the outward-direction check.
const QRectF kFrame(0, 0, 190, 190);

double distance(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

// Angle of a point about the frame's centre, clockwise from straight up,
// in [0, 2π).
double clockAngle(QPointF p)
{
    const QPointF d = p - kFrame.center();
    // atan2(x, -y) measures from straight up in Qt's y-down coordinates and turns clockwise on
    // screen. A point straight right of the centre gives π/2 and one straight below gives π.
    const double a = std::atan2(d.x(), -d.y());
    // atan2 returns values in (−π, π], so negatives get 2π added. A point straight left gives
    // −π/2, which becomes 3π/2.
    return a < 0 ? a + 2 * M_PI : a;
}

struct Shape
{
    TableShape shape;
    const char* name;
};
const Shape kShapes[] = {{TableShape::round, "round"},
                         {TableShape::oval, "oval"},
                         {TableShape::square, "square"},
                         {TableShape::longTable, "long"}};

TEST(Chairs, everySeatHasOneChairOutsideTheTableInsideTheFrameAndNoneTouch)
{
    for (const Shape& s : kShapes) {
        // Counts from 1 to 40 include odd and prime numbers, so tables whose chairs cannot be
        // shared evenly between sides are covered too.
        for (qint64 seats : {1, 2, 3, 5, 8, 10, 13, 20, 40}) {
            SCOPED_TRACE(std::string(s.name) + " " + std::to_string(seats));
            const ChairRing r = chairRing(s.shape, seats, kFrame);
            ASSERT_EQ(r.chairs.size(), seats);
            QSet<qint64> numbers;
            for (const Chair& c : r.chairs) {
                numbers.insert(c.number);
                EXPECT_TRUE(kFrame.contains(c.centre));
                // Never on the table's figure.
                if (s.shape == TableShape::round || s.shape == TableShape::oval) {
                    const QPointF d = c.centre - r.table.center();
                    const double a = r.table.width() / 2;
                    const double b = r.table.height() / 2;
                    // Inside-ellipse test: a sum above 1 means the chair centre lies strictly
                    // outside the ellipse with semi-axes a and b.
                    EXPECT_GT(d.x() * d.x() / (a * a) + d.y() * d.y() / (b * b), 1);
                } else {
                    // Shrinking the rectangle by 1 on each side lets a chair centre touch the
                    // table edge, but never sit inside it.
                    EXPECT_FALSE(r.table.adjusted(1, 1, -1, -1).contains(c.centre));
                }
                EXPECT_NEAR(std::hypot(c.outward.x(), c.outward.y()), 1.0, 1e-9);
                // The name goes away from the table, not across it.
                const QPointF fromCentre = c.centre - kFrame.center();
                // A positive dot product with the vector from the frame centre means the outward
                // direction points away from the middle, not back across the table.
                EXPECT_GT(fromCentre.x() * c.outward.x() + fromCentre.y() * c.outward.y(), 0);
            }
            EXPECT_EQ(numbers.size(), seats);
            EXPECT_TRUE(numbers.contains(1) && numbers.contains(seats));
            for (qsizetype i = 0; i < r.chairs.size(); ++i) {
                for (qsizetype j = i + 1; j < r.chairs.size(); ++j)
                    EXPECT_GT(distance(r.chairs[i].centre, r.chairs[j].centre), 2 * r.chairRadius);
            }
        }
    }
}

TEST(Chairs, numbersRunClockwiseFromTheTop)
{
    for (const Shape& s : kShapes) {
        for (qint64 seats : {4, 7, 8, 12, 18}) {
            SCOPED_TRACE(std::string(s.name) + " " + std::to_string(seats));
            const ChairRing r = chairRing(s.shape, seats, kFrame);
            // Chair 1 is on the top half and at or left of the middle.
            const Chair& first = r.chairs.first();
            EXPECT_LT(first.centre.y(), kFrame.center().y());
            // The 1e-9 slack accepts chair 1 lying exactly on the vertical midline despite
            // rounding.
            EXPECT_LE(first.centre.x(), kFrame.center().x() + 1e-9);
            // Going round from chair 1, the clock angle only grows (shifted so
            // that chair 1 starts the turn).
            const double start = clockAngle(first.centre);
            // Starts below 0 so that chair 1, at a shifted angle of 0, passes the strictly-greater
            // check.
            double last = -1;
            for (const Chair& c : r.chairs) {
                double a = clockAngle(c.centre) - start;
                // Angles slightly below the start through rounding are left alone. Only angles
                // that are truly earlier move on by a full turn, so the whole ring is checked as
                // one clockwise sweep from chair 1.
                if (a < -1e-9)
                    a += 2 * M_PI;
                EXPECT_GT(a, last) << "chair " << c.number;
                last = a;
            }
        }
    }
}

TEST(Chairs, longTablesSeatAlongTheSidesAndUseTheEndsOnlyWhenCrowded)
{
    auto atEnds = [](const ChairRing& r) {
        int n = 0;
        for (const Chair& c : r.chairs)
            n += c.outward.y() == 0 ? 1 : 0;
        return n;
    };
    EXPECT_EQ(atEnds(chairRing(TableShape::longTable, 8, kFrame)), 0);
    EXPECT_EQ(atEnds(chairRing(TableShape::longTable, 10, kFrame)), 0);
    // At 8 and 10 seats every chair fits along the sides; at 20 the ends take one chair each.
    EXPECT_EQ(atEnds(chairRing(TableShape::longTable, 20, kFrame)), 2);
    // Four sides of a square share the chairs evenly.
    const ChairRing square = chairRing(TableShape::square, 8, kFrame);
    int perSide[4] = {};
    for (const Chair& c : square.chairs)
        ++perSide[c.outward.y() < 0 ? 0 : c.outward.x() > 0 ? 1 : c.outward.y() > 0 ? 2 : 3];
    EXPECT_EQ(perSide[0], 2);
    EXPECT_EQ(perSide[1], 2);
    EXPECT_EQ(perSide[2], 2);
    EXPECT_EQ(perSide[3], 2);
}

TEST(Chairs, aPointFindsTheChairUnderIt)
{
    const ChairRing r = chairRing(TableShape::round, 8, kFrame);
    for (const Chair& c : r.chairs) {
        EXPECT_EQ(chairAt(r, c.centre), c.number);
        // A point 0.9 of a radius out from the centre, along the outward direction, still lies
        // inside that chair's circle.
        EXPECT_EQ(chairAt(r, c.centre + c.outward * (r.chairRadius * 0.9)), c.number);
    }
    // The frame centre and the corner (0, 0) are not under any chair, so both give 0.
    EXPECT_EQ(chairAt(r, kFrame.center()), 0);
    EXPECT_EQ(chairAt(r, {0, 0}), 0);
}

} // namespace
} // namespace tovelin

namespace tovelin {
namespace {

TEST(SeatsAdjacent, neighboursRoundTheRingAndAcrossALongTable)
{
    struct Case
    {
        TableShape shape;
        qint64 seats, a, b;
        bool adjacent;
    };
    // Each case is also checked with its seats swapped below, so adjacency must be symmetric.
    const Case cases[] = {
        {TableShape::round, 8, 1, 2, true},
        {TableShape::round, 8, 8, 1, true},  // round the ring
        {TableShape::round, 8, 1, 5, false}, // across a round table is not beside
        {TableShape::square, 8, 2, 3, true}, // round a corner
        {TableShape::oval, 10, 3, 5, false},
        {TableShape::round, 1, 1, 1, false},
        {TableShape::round, 8, 0, 1, false}, // no such chair
        {TableShape::round, 8, 8, 9, false},
        {TableShape::longTable, 8, 1, 2, true}, // beside on the top side
        {TableShape::longTable, 8, 1, 8, true}, // facing across the table
        {TableShape::longTable, 8, 2, 7, true},
        {TableShape::longTable, 8, 1, 7, false}, // diagonal
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << int(c.shape) << " " << c.seats << ": " << c.a << "-" << c.b);
        EXPECT_EQ(seatsAdjacent(c.shape, c.seats, c.a, c.b), c.adjacent);
        EXPECT_EQ(seatsAdjacent(c.shape, c.seats, c.b, c.a), c.adjacent);
    }
}

TEST(SeatsAdjacent, theListAgreesWithThePairTestOnEveryShape)
{
    for (const TableShape shape :
         {TableShape::round, TableShape::oval, TableShape::square, TableShape::longTable}) {
        for (qint64 seats : {2, 3, 8, 12, 14}) {
            for (qint64 s = 1; s <= seats; ++s) {
                // For each seat s, every seat o, s itself included, must appear in the list
                // exactly when seatsAdjacent(s, o) holds.
                const QList<qint64> near = adjacentSeats(shape, seats, s);
                for (qint64 o = 1; o <= seats; ++o)
                    EXPECT_EQ(near.contains(o), seatsAdjacent(shape, seats, s, o))
                        << int(shape) << " " << seats << " " << s << " " << o;
            }
        }
    }
}

} // namespace
} // namespace tovelin
