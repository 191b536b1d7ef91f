// The floor plan's arithmetic without any widget: canvas extent, dropped
// guest ids, table lines and shapes, and the table editor's choices and
// save.

#include "model/plan_file.h"
#include "rules/edits.h"
#include "rules/seating.h"
#include "ui/floor/floor_layout.h"

#include <QTest>

#include <QFont>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace tovelin::floorplan {
namespace {

// Builds small model values, sends them through the floor layout functions and checks the results.
// The builders give each table or item a fixed name and only the fields a case needs. CanvasSize
// and Lines are parameterised suites whose case structs reach the test body through GetParam().
// The other tests loop over local case tables and name the failing case in the message. The label
// and chair name tests take their room sizes from the running font's metrics, so the expected
// results do not depend on which font is installed.
SeatTable tableAt(double x, double y, qint64 seats = 8)
{
    SeatTable t;
    t.name = QStringLiteral("Table");
    t.x = x;
    t.y = y;
    t.seats = seats;
    return t;
}

VenueItem itemAt(double x, double y, double w, double h)
{
    VenueItem v;
    v.kind = QStringLiteral("stage");
    v.label = QStringLiteral("Stage");
    v.x = x;
    v.y = y;
    v.w = w;
    v.h = h;
    return v;
}

Guest guest(const QString& name)
{
    Guest g;
    g.name = name;
    return g;
}

// what is only a label printed on failure. size is the exact canvasSize expected for the given
// tables and items.
struct SizeCase
{
    const char* what;
    QList<SeatTable> tables;
    QList<VenueItem> items;
    QSizeF size;
};

class CanvasSize : public ::testing::TestWithParam<SizeCase>
{
};

TEST_P(CanvasSize, GrowsPastTheFarthestTableOrItem)
{
    Event e;
    e.tables = GetParam().tables;
    e.items = GetParam().items;
    EXPECT_EQ(canvasSize(e), GetParam().size) << GetParam().what;
}

// A table is measured at its position and an item at its far edge: the item at x 1000 with width
// 200 reaches 1100, so its position is the centre. The canvas runs 160 past the farthest point, so
// 1000 gives 1160 and 1100 gives 1260. The 900 by 700 minimum wins otherwise, even when every
// position is negative.
INSTANTIATE_TEST_SUITE_P(
    Cases, CanvasSize,
    ::testing::Values(
        SizeCase{"empty", {}, {}, {900, 700}},
        SizeCase{"table at x 1000", {tableAt(1000, 100)}, {}, {1160, 700}},
        SizeCase{"item right edge 1100", {}, {itemAt(1000, 100, 200, 100)}, {1260, 700}},
        SizeCase{"table at y 900", {tableAt(100, 900)}, {}, {900, 1060}},
        SizeCase{"item bottom edge 650", {}, {itemAt(300, 600, 100, 100)}, {900, 810}},
        SizeCase{"farthest of both",
                 {tableAt(1200, 200), tableAt(300, 1000)},
                 {itemAt(1250, 300, 100, 60)},
                 {1460, 1160}},
        SizeCase{"small plan keeps the minimum", {tableAt(500, 400)}, {}, {900, 700}},
        // Only tables and items far to the left: the largest is still negative.
        SizeCase{"all left of the origin", {tableAt(-500, -500)}, {}, {900, 700}}));

TEST(Drops, ReadOnlyUuidLines)
{
    const QUuid a = QUuid::createUuid();
    const QUuid b = QUuid::createUuid();
    // The text mixes CRLF and LF endings, a line that is not an id, a blank line, a lowercase id
    // padded with spaces and a braced repeat of a. Only a then b come back, once each.
    const QString text = idText(a) + QStringLiteral("\r\nnot an id\n\n  ") + idText(b).toLower() +
                         QStringLiteral("  \n{") + idText(a) + QStringLiteral("}");
    EXPECT_EQ(droppedGuestIds(text), (QList<QUuid>{a, b}));
    EXPECT_TRUE(droppedGuestIds(QStringLiteral("Anna Berg")).isEmpty());
    EXPECT_TRUE(droppedGuestIds(QString()).isEmpty());
}

struct LinesCase
{
    int guests;
    qint64 seats;
    QString occupancy;
    bool full;
    // listed is how many names are shown and more is the text after them, empty when every name
    // fits.
    int listed;
    QString more;
};

class Lines : public ::testing::TestWithParam<LinesCase>
{
};

TEST_P(Lines, ListNamesInOrderAndCountTheRest)
{
    const LinesCase& c = GetParam();
    QList<Guest> guests;
    for (int i = 1; i <= c.guests; ++i)
        guests.append(guest(QStringLiteral("Guest %1").arg(i)));
    const TableLines lines = tableLines(tableAt(300, 300, c.seats), guests);
    EXPECT_EQ(lines.occupancy, c.occupancy);
    EXPECT_EQ(lines.full, c.full);
    ASSERT_EQ(lines.names.size(), c.listed);
    for (int i = 0; i < c.listed; ++i)
        EXPECT_EQ(lines.names.at(i), QStringLiteral("Guest %1").arg(i + 1));
    EXPECT_EQ(lines.more, c.more);
}

// A table is full once guests reach seats, so 8 of 8 and 9 of 8 are both full. Up to ten guests
// are all named. Beyond that nine are named and the rest counted: 11 gives nine and "+2 more", and
// 40 gives "+31 more".
INSTANTIATE_TEST_SUITE_P(Cases, Lines,
                         ::testing::Values(LinesCase{0, 8, "0 of 8", false, 0, ""},
                                           LinesCase{7, 8, "7 of 8", false, 7, ""},
                                           LinesCase{8, 8, "8 of 8", true, 8, ""},
                                           LinesCase{9, 8, "9 of 8", true, 9, ""},
                                           LinesCase{10, 12, "10 of 12", false, 10, ""},
                                           LinesCase{11, 12, "11 of 12", false, 9, "+2 more"},
                                           LinesCase{40, 40, "40 of 40", true, 9, "+31 more"}));

TEST(Shapes, EffectiveShapeGivesFigureInsetAndRadius)
{
    const QRectF frame = tableFrame({300, 200});
    // The frame is a 190 square centred on the table: 300 - 95 = 205 and 200 - 95 = 105.
    EXPECT_EQ(frame, QRectF(205, 105, 190, 190));
    // Without a shape the round flag decides between round and long. Long trims 14.25 (7.5% of
    // 190) from the top and bottom with radius 10. Square trims 9.5 on every side with radius 6.
    // Oval trims 19 from the top and bottom. A stored shape beats the round flag, and an unknown
    // code is drawn and picked as long.
    const struct
    {
        std::optional<QString> shape;
        bool round;
        QRectF rect;
        double radius;
        QString picker;
    } cases[] = {
        {std::nullopt, true, frame, 0, "round"},
        {std::nullopt, false, frame.adjusted(0, 14.25, 0, -14.25), 10, "long"},
        {QStringLiteral("square"), true, frame.adjusted(9.5, 9.5, -9.5, -9.5), 6, "square"},
        {QStringLiteral("oval"), true, frame.adjusted(0, 19, 0, -19), 0, "oval"},
        {QStringLiteral("round"), false, frame, 0, "round"},
        {QStringLiteral("hexagon"), true, frame.adjusted(0, 14.25, 0, -14.25), 10, "long"},
    };
    for (const auto& c : cases) {
        SeatTable t = tableAt(300, 200);
        t.shape = c.shape;
        t.round = c.round;
        const ShapeOutline o = shapeOutline(shapeOf(t.effectiveShape()), frame);
        EXPECT_EQ(o.rect, c.rect) << c.shape.value_or("none").toStdString();
        EXPECT_EQ(o.radius, c.radius) << c.shape.value_or("none").toStdString();
        EXPECT_EQ(pickerShape(t), c.picker) << c.shape.value_or("none").toStdString();
    }
}

TEST(Shapes, ChoosingAShapeSetsRoundOnlyForRound)
{
    const struct
    {
        const char* code;
        bool round;
    } cases[] = {{"oval", false}, {"round", true}, {"long", false}, {"square", false}};
    for (const auto& c : cases) {
        SeatTable t = tableAt(300, 200);
        // round starts opposite to the expected value, so a chooseShape call that left it alone
        // would fail.
        t.round = !c.round;
        chooseShape(t, QString::fromLatin1(c.code));
        EXPECT_EQ(t.shape, QString::fromLatin1(c.code));
        EXPECT_EQ(t.round, c.round) << c.code;
        EXPECT_EQ(pickerShape(t), QString::fromLatin1(c.code));
    }
}

TEST(Reserve, OnThenOffLeavesTheKeyOutOfTheFile)
{
    Event e;
    e.name = QStringLiteral("Party");
    e.tables = {tableAt(300, 200)};
    SeatTable working = e.tables.first();
    chooseReserved(working, true);
    EXPECT_EQ(working.reserved, true);
    // Turning the flag off clears the optional rather than storing false. That is why the encoded
    // file has no reserved key at all.
    chooseReserved(working, false);
    EXPECT_FALSE(working.reserved.has_value());
    // saveTable writes the working copy back into the event, and only the event is encoded.
    saveTable(e, working);
    const QByteArray file = PlanFile::encode({e}).value();
    EXPECT_FALSE(file.contains("\"reserved\"")) << file.constData();

    chooseReserved(working, true);
    saveTable(e, working);
    EXPECT_TRUE(PlanFile::encode({e}).value().contains("\"reserved\":true"));
}

TEST(Zoom, FitShowsTheWholePlanButNeverEnlarges)
{
    // The zoom is the smaller of the two view to plan ratios, capped at 1. A 2000 wide plan in
    // 1000 gives 0.5, and a 4000 tall plan in 1000 gives 0.25. An empty view gives 1.0.
    EXPECT_DOUBLE_EQ(fitZoom({900, 700}, {1800, 1400}), 1.0);
    EXPECT_DOUBLE_EQ(fitZoom({2000, 700}, {1000, 700}), 0.5);
    EXPECT_DOUBLE_EQ(fitZoom({1000, 4000}, {1000, 1000}), 0.25);
    // A room too large for the ordinary minimum still fits.
    EXPECT_DOUBLE_EQ(fitZoom({100000, 700}, {1000, 700}), 0.01);
    EXPECT_DOUBLE_EQ(fitZoom({900, 700}, {0, 0}), 1.0);
}

TEST(Zoom, ClampGivesWayOnlyDownToTheFit)
{
    const struct
    {
        double zoom, fit, expected;
    } cases[] = {
        {0.1, 1.0, kZoomMinimum}, {0.1, 0.5, kZoomMinimum}, {0.1, 0.05, 0.1},
        {0.01, 0.05, 0.05},       {5, 0.05, kZoomMaximum},  {0.7, 0.05, 0.7},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(clampZoom(c.zoom, c.fit), c.expected) << c.zoom << " fit " << c.fit;
}

TEST(LabelLines, BreakBetweenWordsAndCutWhatDoesNotFit)
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(12);
    font.setWeight(QFont::DemiBold);
    const QFontMetricsF m(font);
    const double line = m.height();
    const QString label = QStringLiteral("Photo booth");
    const double photo = m.horizontalAdvance(QStringLiteral("Photo"));
    const double whole = m.horizontalAdvance(label);
    const struct
    {
        const char* what;
        QSizeF room;
        // Room sizes come from the metrics of "Photo" and the whole label. Cases with no expected
        // lines depend on font detail and are only held to the width, height and word rules.
        QStringList expected; // empty: checked by the rules below only
    } cases[] = {
        {"roomy", {whole + 10, line * 3}, {"Photo booth"}},
        {"two lines", {photo + 2, line * 2 + 1}, {"Photo", "booth"}},
        {"one line high", {photo + 2, line + 1}, {}},
        {"smallest item", {22, 22}, {}},
        {"too low for a line", {100, line - 1}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList lines = labelLines(label, m, c.room);
        if (!c.expected.isEmpty()) {
            EXPECT_EQ(lines, c.expected);
        }
        // Every line is one font height, so the lines together must fit the room's height.
        EXPECT_LE(lines.size() * line, c.room.height());
        for (const QString& l : lines) {
            EXPECT_LE(m.horizontalAdvance(l), c.room.width()) << l.toStdString();
            // Never a word broken without a mark: whole words, or an ellipsis.
            const QString bare = l.endsWith(QChar(0x2026)) ? l.chopped(1) : l;
            // Lines without the ellipsis must hold only the label's whole words.
            if (!l.endsWith(QChar(0x2026))) {
                for (const QString& w : bare.split(QLatin1Char(' '))) {
                    EXPECT_TRUE(w == QLatin1String("Photo") || w == QLatin1String("booth"))
                        << l.toStdString();
                }
            }
        }
    }
    // With room for one line only, the first line ends in the ellipsis to show the label goes on.
    EXPECT_EQ(labelLines(label, m, {photo + 2, line + 1}).value(0).back(), QChar(0x2026))
        << "the label goes on: the line says so";
    EXPECT_TRUE(labelLines(label, m, {100, line - 1}).isEmpty());
}

TEST(AccessibleName, StartsWithTheNameThenHowFull)
{
    SeatTable t = tableAt(300, 200, 8);
    t.name = QStringLiteral("Table 3");
    // The parts are the name, then the count against seats, then the keep-apart clash, then
    // reserved, joined by commas.
    EXPECT_EQ(tableAccessibleName(t, 5, false), QStringLiteral("Table 3, 5 of 8"));
    t.reserved = true;
    EXPECT_EQ(tableAccessibleName(t, 8, true),
              QStringLiteral("Table 3, 8 of 8, keep-apart clash, reserved"));
    // A name that looks like a placeholder is read out as typed.
    t.reserved = false;
    // Each typed name contains % sequences, and it must come back exactly as typed.
    for (const char* typed : {"Table %1", "%2 and %3", "%L1", "100%%"}) {
        t.name = QString::fromUtf8(typed);
        EXPECT_EQ(tableAccessibleName(t, 2, false), t.name + QStringLiteral(", 2 of 8"));
    }
}

TEST(ChairName, WholeThenFirstNameAndInitialThenCut)
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(10);
    const QFontMetricsF m(font);
    const auto room = [&](const char* text) {
        return m.horizontalAdvance(QString::fromUtf8(text));
    };
    const struct
    {
        const char* name;
        double room;
        const char* shown;
    } cases[] = {
        {"Chloe Martin", room("Chloe Martin"), "Chloe Martin"},
        {"Chloe Martin", room("Chloe Martin") - 1, "Chloe M."},
        {"Anna Maria  van der Berg", room("Anna B."), "Anna B."},
        {"Émile Ögren", room("Émile Ö."), "Émile Ö."},
        {"Cher", room("Che") - 1, "…"},
        {"Chloe Martin", room("Chloe M.") - 1, "…"},
        {"Chloe Martin", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString shown = chairName(QString::fromUtf8(c.name), m, c.room);
        const QString expected = QString::fromUtf8(c.shown);
        // A cut name ends in the ellipsis after as much as fits.
        if (expected == QStringLiteral("…") && c.room > 0) {
            EXPECT_TRUE(shown.endsWith(expected));
            EXPECT_TRUE(QString::fromUtf8(c.name).startsWith(shown.chopped(1)));
            EXPECT_GT(shown.size(), 1);
        } else {
            EXPECT_EQ(shown, expected);
        }
        // The 0.01 allows for rounding when the measured width is compared with a width measured
        // from other text.
        EXPECT_LE(m.horizontalAdvance(shown), c.room + 0.01);
    }
}

} // namespace
} // namespace tovelin::floorplan
