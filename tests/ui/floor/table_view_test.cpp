// The drawing of one table: its lines as shown, the occupancy colour, the
// clash outline and the frame every shape stays inside.

#include "ui/floor/table_view.h"

#include "ui/common/look.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <gtest/gtest.h>

namespace tovelin {
namespace {

// Builds a table named Table 7 at 100,100 with the given seat count and an optional shape; without
// a shape the view uses its default figure.
SeatTable table(qint64 seats, std::optional<QString> shape = std::nullopt)
{
    SeatTable t;
    t.name = QStringLiteral("Table 7");
    t.seats = seats;
    t.shape = shape;
    t.x = 100;
    t.y = 100;
    return t;
}

// Makes n guests named Guest 1 to Guest n, in that order, with no seat numbers.
QList<Guest> guests(int n)
{
    QList<Guest> out;
    for (int i = 1; i <= n; ++i) {
        Guest g;
        g.name = QStringLiteral("Guest %1").arg(i);
        out.append(g);
    }
    return out;
}

// Paints the view into a 200 by 200 image cleared to transparent, so any pixel with alpha above 0
// was drawn by the view.
QImage render(const TableView& view)
{
    QImage image(200, 200, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    view.paint(p, Qt::black);
    return image;
}

// Scans rows from top to bottom and stops at the first pixel the test accepts; returns false when
// none does.
bool anyPixel(const QImage& image, const std::function<bool(QColor, int, int)>& test)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (test(image.pixelColor(x, y), x, y))
                return true;
        }
    }
    return false;
}

TEST(TableView, ListsNamesInSeatOrderUpToTenThenCountsTheRest)
{
    const struct
    {
        int n;
        qint64 seats;
        int lines; // occupancy + names + "more"
        QString last;
        bool green;
    } cases[] = {
        {7, 8, 8, "Guest 7", false},    {8, 8, 9, "Guest 8", true}, {10, 12, 11, "Guest 10", false},
        {11, 12, 11, "+2 more", false}, {0, 4, 1, "0 of 4", false},
    };
    // Up to ten guests, every name follows the occupancy line. At eleven, only nine names are
    // listed before the count line, so 11 guests give 1 + 9 + 1 = 11 lines ending in +2 more. Only
    // 8 of 8, a full table, shows in green.
    for (const auto& c : cases) {
        const TableView view(table(c.seats), guests(c.n), false);
        const QStringList lines = view.shownLines();
        ASSERT_EQ(lines.size(), c.lines) << c.n;
        // The first line is always the occupancy, as n of seats.
        EXPECT_EQ(lines.first(),
                  QStringLiteral("%1 of %2").arg(QString::number(c.n), QString::number(c.seats)));
        EXPECT_EQ(lines.last(), c.last) << c.n;
        EXPECT_EQ(view.occupancyInGreen(), c.green) << c.n;
        if (c.n == 11) {
            // With eleven guests, Guest 9 is the last name listed, just before the count.
            EXPECT_EQ(lines.at(9), QStringLiteral("Guest 9"));
        }
    }
}

TEST(TableView, CutsLongNamesToOneLine)
{
    // A 200-character guest name and a 100-character table name must both be cut to one line
    // ending in the same mark, and the guest line stays under 60 characters.
    QList<Guest> list = guests(1);
    list[0].name = QString(200, QLatin1Char('W'));
    SeatTable t = table(8);
    t.name = QString(100, QLatin1Char('M'));
    const TableView view(t, list, true);
    EXPECT_TRUE(view.shownLines().at(1).endsWith(QChar(0x2026)));
    EXPECT_LT(view.shownLines().at(1).size(), 60);
    EXPECT_TRUE(view.shownName().endsWith(QChar(0x2026)));
}

TEST(TableView, ClashOutlinesInRedOtherwiseBlue)
{
    // Matches strongly red, mostly opaque pixels. With a clash such pixels appear; without one,
    // none do.
    auto reddish = [](QColor c, int, int) {
        return c.alpha() > 128 && c.red() > 200 && c.green() < 120 && c.blue() < 120;
    };
    EXPECT_TRUE(anyPixel(render(TableView(table(8), guests(2), true)), reddish));
    EXPECT_FALSE(anyPixel(render(TableView(table(8), guests(2), false)), reddish));
}

TEST(TableView, EveryShapeStaysInTheSameFrame)
{
    // left and top give where each figure starts in the 200-pixel image. Round fills the frame
    // from 5; square is inset 14.5 on every side; oval is full width with its top at 24; long and
    // an unknown shape both start 19.25 from the top.
    const struct
    {
        const char* shape;
        double left; // of the figure; the frame starts at 5
        double top;
    } cases[] = {{"round", 5, 5},
                 {"square", 14.5, 14.5},
                 {"oval", 5, 24},
                 {"long", 5, 19.25},
                 {"unknown", 5, 19.25}};
    for (const auto& c : cases) {
        SeatTable t = table(12, QString::fromLatin1(c.shape));
        const QImage image = render(TableView(t, guests(12), true));
        // Half the outline may reach past the figure.
        EXPECT_FALSE(anyPixel(image, [&](QColor col, int x, int y) {
            // No drawn pixel may lie more than 2 pixels outside the figure on any side. For the
            // square, anything with x below 12.5 or above 186.5 fails.
            return col.alpha() > 0 &&
                   (x < c.left - 2 || y < c.top - 2 || x > 200 - c.left + 1 || y > 200 - c.top + 1);
        })) << c.shape;
        // The figure must also reach within 1 pixel of its left and top edges, so a shape drawn
        // too small fails as well.
        EXPECT_TRUE(anyPixel(
            image, [&](QColor col, int x, int) { return col.alpha() > 0 && x < c.left + 1; }))
            << c.shape << " reaches its left edge";
        EXPECT_TRUE(anyPixel(
            image, [&](QColor col, int, int y) { return col.alpha() > 0 && y < c.top + 1; }))
            << c.shape << " reaches its top edge";
    }
}

// No text on or across the outline: every line lies inside the figure, and
// where the figure is too short for every name, fewer are listed and the
// rest counted.
TEST(TableView, TextStaysInsideEveryFigure)
{
    // Each shape is tried with 0 to 14 of 16 guests, long names and a long reserved table name, to
    // push the text against the outline.
    for (const char* shape : {"round", "square", "oval", "long"}) {
        for (int n : {0, 3, 8, 10, 11, 14}) {
            SCOPED_TRACE(::testing::Message() << shape << ", " << n << " guests");
            SeatTable t = table(16, QString::fromLatin1(shape));
            t.name = QStringLiteral("The long table by the garden doors");
            t.reserved = true;
            QList<Guest> list = guests(n);
            for (Guest& g : list)
                g.name += QStringLiteral(" Featherstonehaugh-Montgomery");
            const TableView view(t, list, true);
            // The outline is rebuilt for a 190 by 190 frame. A positive radius means a rounded
            // rectangle; otherwise the figure is an ellipse.
            const floorplan::ShapeOutline outline = floorplan::shapeOutline(
                floorplan::shapeOf(t.effectiveShape()), QRectF(0, 0, 190, 190));
            QPainterPath figure;
            // Inside the outline's stroke, not on it.
            const QRectF inside = outline.rect.adjusted(0.75, 0.75, -0.75, -0.75);
            if (outline.radius > 0)
                figure.addRoundedRect(inside, outline.radius, outline.radius);
            else
                figure.addEllipse(inside);
            // Every text rectangle must sit wholly inside the figure path.
            for (const QRectF& r : view.textRects())
                EXPECT_TRUE(figure.contains(r))
                    << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();

            // listed counts names only, leaving out the occupancy line and any +N more line. With
            // 14 guests and 9 listed, the last line must read +5 more.
            const QStringList lines = view.shownLines();
            const bool more = lines.last().startsWith(QLatin1Char('+'));
            const qsizetype listed = lines.size() - 1 - (more ? 1 : 0);
            if (more) {
                EXPECT_EQ(lines.last(), QStringLiteral("+%1 more").arg(n - listed));
                EXPECT_LT(listed, n);
            } else {
                EXPECT_EQ(listed, n);
            }
            // Never more than nine names once there are over ten guests, and never more names than
            // guests.
            EXPECT_LE(listed, n > 10 ? 9 : n);
        }
    }
    // The oval's room: ten guests do not all fit between its flat sides.
    const TableView oval(table(12, QStringLiteral("oval")), guests(10), false);
    // Ten guests are all listed on the default figure in the first test, but on an oval the last
    // line is a count.
    EXPECT_TRUE(oval.shownLines().last().startsWith(QLatin1Char('+')));
    EXPECT_TRUE(oval.shownLines().last().endsWith(QLatin1String(" more")));
}

TEST(TableView, DrawsLikeIgnoresOnlyThePosition)
{
    // The copy gets a's id and only a new x, so position alone differs. A different clash flag,
    // guest count or reserved flag each makes the drawings differ.
    const TableView a(table(8), guests(3), false);
    SeatTable moved = table(8);
    moved.id = a.table().id;
    moved.x = 900;
    EXPECT_TRUE(a.drawsLike(TableView(moved, guests(3), false)));
    EXPECT_FALSE(a.drawsLike(TableView(moved, guests(3), true)));
    EXPECT_FALSE(a.drawsLike(TableView(moved, guests(4), false)));
    moved.reserved = true;
    EXPECT_FALSE(a.drawsLike(TableView(moved, guests(3), false)));
}

// With chairs: every name beside its chair, inside the frame (the room a
// table has between its neighbours), clear of every chair and of every
// other name; the table's name and count inside the figure.
TEST(TableView, ChairNamesStayInTheFrameAndClearOfEachOther)
{
    // Every shape is tried with 1 to 16 seats, each seat held by a long-named guest on seat i + 1.
    for (const char* shape : {"round", "square", "oval", "long"}) {
        for (int seats : {1, 4, 6, 8, 10, 12, 16}) {
            SCOPED_TRACE(::testing::Message() << shape << ", " << seats << " seats");
            SeatTable t = table(seats, QString::fromLatin1(shape));
            t.name = QStringLiteral("The long table by the garden doors");
            QList<Guest> list = guests(seats);
            for (qsizetype i = 0; i < list.size(); ++i) {
                list[i].name = QStringLiteral("Maximilian%1 Featherstonehaugh").arg(i);
                list[i].seat = i + 1;
            }
            // The fourth argument turns chairs on. There must be one chair and one name rectangle
            // per seat.
            const TableView view(t, list, false, true);
            const QRectF frame(0, 0, 190, 190);
            const ChairRing& ring = view.chairs();
            ASSERT_EQ(ring.chairs.size(), seats);
            const QList<QRectF> names = view.chairNameRects();
            ASSERT_EQ(names.size(), seats);
            for (qsizetype i = 0; i < names.size(); ++i) {
                const QRectF r = names.at(i);
                // A zero-width rectangle is taken as a name that is not drawn, and it is skipped.
                if (r.width() == 0)
                    continue;
                // A drawn name must lie in the 190 by 190 frame and touch no other name, no chair
                // and not the table figure.
                EXPECT_TRUE(frame.contains(r)) << i;
                for (qsizetype k = 0; k < names.size(); ++k) {
                    if (k != i) {
                        EXPECT_FALSE(r.intersects(names.at(k))) << i << " and " << k;
                    }
                }
                for (qint64 c = 1; c <= seats; ++c)
                    EXPECT_FALSE(r.intersects(view.chairRect(c))) << i << " on chair " << c;
                EXPECT_FALSE(r.intersects(ring.table)) << i;
            }
            // With chairs, the table's own text stays inside the ring's table rectangle.
            for (const QRectF& r : view.textRects())
                EXPECT_TRUE(ring.table.contains(r));
        }
    }
}

TEST(TableView, ChairsShowWhoSitsWhereAndEmptyChairsStayEmpty)
{
    QList<Guest> list = guests(3);
    list[0].seat = 3;
    list[1].seat = 1;
    list[2].seat = std::nullopt; // no number: the lowest chair nobody holds
    list[2].locked = true;
    const TableView view(table(4, QStringLiteral("round")), list, false, true);
    QStringList who;
    for (const floorplan::ChairGuest& g : view.chairGuests())
        who << g.name;
    // The chairs read Guest 2, Guest 3, Guest 1, then an empty chair: Guest 3, who has no seat
    // number, lands on chair 2, and that chair carries her lock.
    EXPECT_EQ(who, (QStringList{"Guest 2", "Guest 3", "Guest 1", ""}));
    EXPECT_EQ(view.chairNames().at(3), QString()) << "an empty chair has no name";
    EXPECT_TRUE(view.chairGuests().at(1).locked);
    EXPECT_EQ(view.chairAccessibleName(3), QStringLiteral("Table 7, seat 3, Guest 1"));
    EXPECT_EQ(view.chairAccessibleName(4), QStringLiteral("Table 7, seat 4, empty"));
    // With chairs, the names leave the text list, which keeps only the occupancy line.
    EXPECT_EQ(view.shownLines(), QStringList{"3 of 4"});

    // A taken chair is filled, an empty one only outlined.
    const QImage image = render(view);
    // Samples a point 5 pixels right of and below the chair's centre; alpha above 200 there means
    // the chair is filled.
    const auto filled = [&](qint64 seat) {
        const QPointF c = view.chairRect(seat).center() + QPointF(5, 5);
        return image.pixelColor(c.toPoint()).alpha() > 200;
    };
    EXPECT_TRUE(filled(1));
    EXPECT_TRUE(filled(3));
    EXPECT_FALSE(filled(4));

    // Another guest on a chair is another picture; the list view of the
    // same guests is another too.
    QList<Guest> swapped = list;
    std::swap(swapped[0].seat, swapped[1].seat);
    const floorplan::SeatOrder order = floorplan::wholeList(3);
    // wouldDrawLike compares the view with a possible new state. Swapping two guests' seats
    // differs, the same list matches, and turning chairs off differs.
    EXPECT_FALSE(view.wouldDrawLike(view.table(), swapped, order, false, true));
    EXPECT_TRUE(view.wouldDrawLike(view.table(), list, order, false, true));
    EXPECT_FALSE(view.wouldDrawLike(view.table(), list, order, false, false));
}

} // namespace
} // namespace tovelin
