/*
 * Unit and read-back tests for seating-chart printouts. Small helpers build events (tableAt,
 * seatGuests, crowdedHall) and pick marks out of a sheet (marksWithText, shapesOf, textBoxes). The
 * tests check, in turn, how names are laid out inside a table, how chartLayout picks a scale and
 * cuts the spread into pages, what seatingChartDocument draws on each sheet, and the chair plans
 * with short names around each table. A few tests render the PDF with seatingChart and read it
 * back through PdfFile. Throughout, a text's top is its baseline origin less 0.8 times its size,
 * so expected baselines are written as top + 0.8 * size.
 */
#include "printouts/charts.h"
#include "printouts/pdf_reader.h"
#include "printouts/sample_events.h"
#include "printouts/sheet_marks.h"

#include <QMap>
#include <QPainterPath>
#include <QSet>

#include <gtest/gtest.h>

namespace tovelin::Charts {
namespace {

using testing::PdfFile;
using testing::textsOf;

// Scale the tests expect when a spread does not fit on one page. 11.05 is 13 × 0.85, a name on a
// full 13-unit line, so at this scale that name prints at 6 points, the same rule
// ACrowdedTableRaisesTheScale applies; it also sizes the outline in
// SeveralPagesCarryALabelAndAShorterTitle (190 × kLegible).
constexpr double kLegible = 6 / 11.05;

// Returns every mark whose item is a TextMark with exactly this text, in sheet order and with its
// transform, so tests can check both the count and the placement.
QList<Mark> marksWithText(const Sheet& sheet, const QString& text)
{
    QList<Mark> found;
    for (const Mark& m : sheet) {
        if (const auto* t = std::get_if<TextMark>(&m.item); t && t->text == text)
            found.append(m);
    }
    return found;
}

// Returns the marks holding a ShapeMark, keeping sheet order; the tests rely on that order, with a
// table's outline before its chairs.
QList<Mark> shapesOf(const Sheet& sheet)
{
    QList<Mark> found;
    for (const Mark& m : sheet) {
        if (std::holds_alternative<ShapeMark>(m.item))
            found.append(m);
    }
    return found;
}

// Builds a table centred at (x, y); round defaults to true, and false gives the rectangular
// outline. Other fields keep their defaults.
SeatTable tableAt(const char* name, double x, double y, bool round = true)
{
    SeatTable t;
    t.name = QString::fromUtf8(name);
    t.x = x;
    t.y = y;
    t.round = round;
    return t;
}

// Appends count guests named "<prefix> 1" to "<prefix> n" to the table at position table in
// e.tables. That table must already be in the list, since its id is read with at(). Seats run from
// 1 in the same order.
void seatGuests(Event& e, qsizetype table, int count, const QString& prefix = QStringLiteral("G"))
{
    for (int i = 0; i < count; ++i) {
        Guest g;
        g.name = prefix + QLatin1Char(' ') + QString::number(i + 1);
        g.tableID = e.tables.at(table).id;
        g.seat = i + 1;
        e.guests.append(g);
    }
}

// One string per page listing its tables' names joined by commas, e.g. {"A,B,D", "C,E"}, so page
// split and order compare in one expectation.
QStringList titlesOf(const ChartLayout& layout)
{
    QStringList pages;
    for (const ChartPage& p : layout.pages) {
        QStringList names;
        for (const SeatTable& t : p.tables)
            names.append(t.name);
        pages.append(names.join(u','));
    }
    return pages;
}

// ---- Names inside a table -------------------------------------------------

TEST(NameLayout, ColumnsRowsAndLineHeight)
{
    struct Case
    {
        qint64 count;
        NameLayout layout;
    };
    // Each case is {count, layout}, and the layout's last value is the line height. Up to 12 names
    // share one column, 13 and more split into two with the rows halved and rounded up (13 gives
    // 7). The line height is 13 or 118.75 / rows, whichever is smaller: 10 rows give 11.875, 7
    // rows would give 16.96 and so stay at 13, and 40 names make 20 rows of 5.9375.
    const Case cases[] = {
        {0, {1, 1, 13}},
        {1, {1, 1, 13}},
        {9, {1, 9, 13}},
        {10, {1, 10, 11.875}},
        {12, {1, 12, 118.75 / 12}},
        {13, {2, 7, 13}},
        {14, {2, 7, 13}},
        {40, {2, 20, 5.9375}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(nameLayout(c.count), c.layout) << c.count;
}

TEST(NameBox, RectangularTablesUseEqualLines)
{
    struct Case
    {
        qint64 index, count;
        QRectF box;
    };
    // Rectangular boxes span x from -71.25 to 71.25 around the table centre, and line i starts at
    // -45.6 + i × lineH. With two columns each is 70.3 wide, (142.5 - 1.9) / 2, leaving a 1.9 gap
    // between -0.95 and 0.95. Index 7 of 13 is the first row of the right column because the left
    // one holds 7 rows.
    const Case cases[] = {
        {0, 5, QRectF(-71.25, -45.6, 142.5, 13)},
        {4, 5, QRectF(-71.25, 4 * 13 - 45.6, 142.5, 13)},
        {11, 12, QRectF(-71.25, 11 * (118.75 / 12) - 45.6, 142.5, 118.75 / 12)},
        // Two columns fill the left one first.
        {6, 13, QRectF(-71.25, 6 * 13 - 45.6, 70.3, 13)},
        {7, 13, QRectF(0.95, -45.6, 70.3, 13)},
    };
    for (const Case& c : cases) {
        const QRectF box = nameBox(c.index, c.count, false);
        EXPECT_NEAR(box.x(), c.box.x(), 1e-9) << c.index << " of " << c.count;
        EXPECT_NEAR(box.y(), c.box.y(), 1e-9) << c.index << " of " << c.count;
        EXPECT_NEAR(box.width(), c.box.width(), 1e-9) << c.index << " of " << c.count;
        EXPECT_NEAR(box.height(), c.box.height(), 1e-9) << c.index << " of " << c.count;
    }
}

TEST(NameBox, RoundTablesFollowTheRim)
{
    // The top line is wide enough to reach the cap; the bottom line of nine
    // is held in by the circle.
    EXPECT_NEAR(nameBox(0, 9, true).width(), 142.5, 1e-9);
    // On a round table the width shrinks towards the bottom of the circle and the box stays
    // centred on x = 0.
    const QRectF last = nameBox(8, 9, true);
    EXPECT_NEAR(last.width(), 117.332199, 1e-6);
    EXPECT_NEAR(last.center().x(), 0, 1e-9);
    EXPECT_LT(nameBox(7, 8, true).width(), nameBox(3, 8, true).width());

    // Two columns of twenty: the last row of each column is narrower and
    // both columns keep the gap in the middle.
    const QRectF left = nameBox(19, 40, true);
    const QRectF right = nameBox(39, 40, true);
    EXPECT_NEAR(left.width(), 55.664169, 1e-6);
    EXPECT_NEAR(left.right(), -0.95, 1e-9);
    EXPECT_NEAR(right.left(), 0.95, 1e-9);
    EXPECT_NEAR(right.width(), left.width(), 1e-9);
    EXPECT_NEAR(nameBox(0, 40, true).width(), 70.3, 1e-9);
}

// ---- Chart layout ---------------------------------------------------------

TEST(ChartLayout, NoTables)
{
    // With no tables there is nothing to fit: scale 1, not centred, and one empty page with its
    // origin at 0, 0.
    const ChartLayout layout = chartLayout(Event{}, a4());
    EXPECT_EQ(layout.scale, 1);
    EXPECT_FALSE(layout.centred);
    ASSERT_EQ(layout.pages.size(), 1);
    EXPECT_EQ(layout.pages.first().origin, QPointF(0, 0));
    EXPECT_TRUE(layout.pages.first().tables.isEmpty());
}

TEST(ChartLayout, ASpreadThatFitsPrintsOnOneCentredPage)
{
    Event e;
    e.tables = {tableAt("A", 100, 50), tableAt("B", 700, 250), tableAt("C", 400, 450)};
    // With each table's 190-unit square (95 either side of its centre), the spread runs from x 5
    // to 795, 790 wide, and from y -45 to 545. The expected scale is 535 / 790, and the page
    // origin is the top-left of that spread, (5, -45).
    const ChartLayout layout = chartLayout(e, a4());
    EXPECT_NEAR(layout.scale, 535.0 / 790, 1e-12);
    EXPECT_TRUE(layout.centred);
    ASSERT_EQ(layout.pages.size(), 1);
    EXPECT_EQ(layout.pages.first().origin, QPointF(5, -45));
    EXPECT_EQ(titlesOf(layout), QStringList{"A,B,C"});
}

TEST(ChartLayout, ASingleTablePrintsAtTheLargestScale)
{
    Event e;
    e.tables = {tableAt("Only", 400, 300)};
    seatGuests(e, 0, 8);
    // One table alone gets scale 1.2 rather than a larger fit.
    const ChartLayout layout = chartLayout(e, a4());
    EXPECT_EQ(layout.scale, 1.2);
    EXPECT_TRUE(layout.centred);

    // Its square starts at x = 183.5, y = 90 on A4.
    const Document doc = seatingChartDocument(e, a4());
    ASSERT_EQ(doc.pages.size(), 1);
    const QList<Mark> shapes = shapesOf(doc.pages.first());
    ASSERT_EQ(shapes.size(), 1);
    const auto& outline = std::get<ShapeMark>(shapes.first().item);
    EXPECT_EQ(outline.kind, ShapeMark::Kind::ellipse);
    const QRectF onPage = shapes.first().transform.mapRect(outline.rect);
    EXPECT_NEAR(onPage.left(), 183.5, 1e-9);
    EXPECT_NEAR(onPage.top(), 90, 1e-9);
    EXPECT_NEAR(onPage.width(), 228, 1e-9);
}

TEST(ChartLayout, AWideSpreadIsCutIntoPagesAtTheLegibleScale)
{
    Event e;
    e.tables = {tableAt("A", 0, 0), tableAt("B", 500, 300), tableAt("C", 1000, 600),
                tableAt("D", 0, 600), tableAt("E", 1000, 0)};
    // The squares span 1190 by 790 units, too large for one page, so the legible scale is used.
    // The expected page origins are a table centre less 95: -95 for the page holding A, B and D,
    // and 1000 - 95 = 905 for C and E.
    const ChartLayout layout = chartLayout(e, a4());
    EXPECT_NEAR(layout.scale, kLegible, 1e-12);
    EXPECT_FALSE(layout.centred);
    ASSERT_EQ(layout.pages.size(), 2);
    EXPECT_EQ(titlesOf(layout), QStringList({"A,B,D", "C,E"}));
    EXPECT_EQ(layout.pages.at(0).origin, QPointF(-95, -95));
    EXPECT_EQ(layout.pages.at(1).origin, QPointF(905, -95));
}

TEST(ChartLayout, PagesComeInReadingOrderAndEmptyCellsAreSkipped)
{
    Event e;
    // Bands are about 795 units wide and 1140 high at the legible scale.
    e.tables = {tableAt("low right", 2000, 2000), tableAt("top left", 0, 0),
                tableAt("top right", 2000, 100), tableAt("top middle", 700, 1100)};
    // Tables are listed out of order, yet the pages come top row first, left to right, then the
    // lower row. "low right", listed first, ends up on the last page.
    const ChartLayout layout = chartLayout(e, a4());
    // Nothing stands in the lower left cell, so it has no page.
    EXPECT_EQ(titlesOf(layout), QStringList({"top left,top middle", "top right", "low right"}));
    EXPECT_EQ(layout.pages.at(0).origin, QPointF(-95, -95));
    EXPECT_EQ(layout.pages.at(1).origin, QPointF(2000 - 95, -95));
    EXPECT_EQ(layout.pages.at(2).origin, QPointF(2000 - 95, 2000 - 95));
}

TEST(ChartLayout, ACrowdedTableRaisesTheScale)
{
    Event e;
    e.tables = {tableAt("Big", 0, 0), tableAt("Small", 300, 0)};
    // Forty guests give the "Big" table 20 rows of 5.9375 units.
    seatGuests(e, 0, 40);
    const ChartLayout layout = chartLayout(e, a4());
    // Forty names print at 5.9375 × 0.85 units, which must come out as 6
    // points; at that scale the two tables no longer share a page.
    EXPECT_NEAR(layout.scale, 6 / (5.9375 * 0.85), 1e-12);
    EXPECT_FALSE(layout.centred);
    EXPECT_EQ(titlesOf(layout), QStringList({"Big", "Small"}));
}

// ---- The chart document ---------------------------------------------------

TEST(SeatingChartDocument, TitleSubtitleAndNamesOnOnePage)
{
    Event e;
    e.name = QStringLiteral("Dinner");
    e.tables = {tableAt("Long one", 300, 200, false), tableAt("Round", 700, 200)};
    seatGuests(e, 0, 12);
    seatGuests(e, 1, 3, QStringLiteral("R"));
    Guest declined;
    declined.name = QStringLiteral("Declined but seated");
    declined.rsvp = Reply::Kind::no;
    declined.tableID = e.tables[1].id;
    e.guests.append(declined);
    Guest waiting;
    waiting.name = QStringLiteral("Waiting");
    e.guests.append(waiting);

    // 12 + 3 guests plus the declined one all have a table, which makes 16. "Waiting" has none, so
    // 16 of 17. Declined guests still count as seated.
    const Document doc = seatingChartDocument(e, a4());
    ASSERT_EQ(doc.pages.size(), 1);
    const Sheet& sheet = doc.pages.first();
    const QList<TextMark> texts = textsOf(sheet);
    ASSERT_GE(texts.size(), 2);
    EXPECT_EQ(texts[0].text, QStringLiteral("Dinner"));
    // On a single page the title is 22 points with its top at y 34, the count line's top is at 64,
    // and there is no page label.
    EXPECT_EQ(texts[0].size, 22);
    EXPECT_EQ(texts[0].origin, QPointF(40, 34 + 0.8 * 22));
    EXPECT_EQ(texts[1].text, QStringLiteral("16 of 17 guests seated"));
    EXPECT_EQ(texts[1].origin, QPointF(40, 64 + 0.8 * 11));
    EXPECT_TRUE(marksWithText(sheet, QStringLiteral("Page 1 of 1")).isEmpty());

    // The long table: a rounded rectangle less 14.25 at top and bottom.
    const QList<Mark> shapes = shapesOf(sheet);
    ASSERT_EQ(shapes.size(), 2);
    const auto& longOutline = std::get<ShapeMark>(shapes[0].item);
    EXPECT_EQ(longOutline.kind, ShapeMark::Kind::roundedRect);
    // The table centre is (300, 200): x 300 - 95 = 205; y 200 - 95 + 14.25 = 119.25; height 190 -
    // 2 × 14.25 = 161.5.
    EXPECT_EQ(longOutline.rect, QRectF(205, 119.25, 190, 161.5));
    EXPECT_EQ(longOutline.radius, 10);
    EXPECT_EQ(longOutline.lineWidth, 1.5);
    EXPECT_EQ(longOutline.stroke, accent());
    EXPECT_EQ(*longOutline.fill, QColor::fromRgbF(0.93f, 0.96f, 1.0f));

    // Table name in accent bold, centred on the table.
    const QList<Mark> name = marksWithText(sheet, QStringLiteral("Long one"));
    ASSERT_EQ(name.size(), 1);
    const auto& nameText = std::get<TextMark>(name.first().item);
    EXPECT_EQ(nameText.face, Face::bold);
    EXPECT_EQ(nameText.size, 13);
    EXPECT_EQ(nameText.color, accent());
    EXPECT_NEAR(nameText.origin.x() + textWidth(QStringLiteral("Long one"), Face::bold, 13) / 2,
                300, 1e-9);
    // The table name's top sits 68.4 units above the table centre.
    EXPECT_NEAR(nameText.origin.y(), 200 - 68.4 + 0.8 * 13, 1e-9);

    // Twelve names at one long table: lines of 118.75 / 12 units.
    const QList<Mark> twelfth = marksWithText(sheet, QStringLiteral("G 12"));
    ASSERT_EQ(twelfth.size(), 1);
    const auto& g12 = std::get<TextMark>(twelfth.first().item);
    const double size = 118.75 / 12 * 0.85;
    EXPECT_NEAR(g12.size, size, 1e-9);
    // G 12 is line index 11 of 12: top = 200 + 11 × lineH - 45.6, and the size is 0.85 of the line
    // height.
    EXPECT_NEAR(g12.origin.y(), 200 + 11 * (118.75 / 12) - 45.6 + 0.8 * size, 1e-9);
    EXPECT_NEAR(g12.origin.x() + textWidth(QStringLiteral("G 12"), Face::regular, size) / 2, 300,
                1e-9);
    // Declined guests who keep a table are still drawn there.
    EXPECT_EQ(marksWithText(sheet, QStringLiteral("Declined but seated")).size(), 1);
    // A guest without a table is left off the drawing, though the count line still includes them.
    EXPECT_TRUE(marksWithText(sheet, QStringLiteral("Waiting")).isEmpty());
}

TEST(SeatingChartDocument, NamesNeverLeaveTheirBoxes)
{
    Event e;
    e.tables = {tableAt("A table with a name far too long to print at any legible size", 0, 0),
                tableAt("Rect", 250, 0, false)};
    for (qsizetype t = 0; t < 2; ++t) {
        seatGuests(e, t, 40, QStringLiteral("Maximiliane Wolkenstein-Trostburg von Rodenegg"));
    }
    // minText is the unit size that prints at 6 points at the scale chosen for this event.
    const ChartLayout layout = chartLayout(e, a4());
    const double minText = 6 / layout.scale;
    const Document doc = seatingChartDocument(e, a4());
    ASSERT_EQ(doc.pages.size(), 1);

    const auto name =
        std::get<TextMark>(marksWithText(doc.pages.first(), QStringLiteral("Rect")).first().item);
    EXPECT_EQ(name.size, 13);

    int guestLines = 0;
    for (const Mark& m : doc.pages.first()) {
        const auto* t = std::get_if<TextMark>(&m.item);
        // Only regular-face text drawn with a transform is a guest line. Bold table names and any
        // untransformed text are skipped.
        if (!t || t->face != Face::regular || m.transform.isIdentity())
            continue;
        // The two tables sit at x 0 and 250, so an origin left of 125 belongs to the round table.
        const bool onRound = t->origin.x() < 125;
        const double x = onRound ? 0 : 250;
        // Find this line's box from its baseline.
        const NameLayout nl = nameLayout(40);
        // Reverses the box formula: top = baseline - 0.8 × size, then (top + 45.6) / lineH rounded
        // gives the row. With 40 names, lineH is 5.9375 and there are 20 rows.
        const int row =
            static_cast<int>(std::lround((t->origin.y() - 0.8 * t->size + 45.6) / nl.lineH));
        // A line starting right of its table centre is in the right column, whose box indices
        // follow the left column's 20 rows.
        const bool right = t->origin.x() > x;
        const QRectF box = nameBox(right ? row + nl.rows : row, 40, onRound);
        EXPECT_GE(t->size, minText - 1e-9);
        // Every one of these names is too long, so each must end in the ellipsis U+2026 and still
        // lie within its box's left and right edges.
        EXPECT_TRUE(t->text.endsWith(QChar(0x2026))) << t->text.toStdString();
        EXPECT_GE(t->origin.x(), x + box.left() - 1e-9);
        EXPECT_LE(t->origin.x() + textWidth(t->text, Face::regular, t->size),
                  x + box.right() + 1e-9);
        ++guestLines;
    }
    // 2 tables × 40 guests, each name drawn exactly once.
    EXPECT_EQ(guestLines, 80);

    // The long table name shrinks to the smallest size, then is cut.
    for (const Mark& m : doc.pages.first()) {
        const auto* t = std::get_if<TextMark>(&m.item);
        if (t && t->face == Face::bold && t->color == accent() &&
            t->text != QStringLiteral("Rect")) {
            // The long table name drops to the smaller of minText and 13, keeps its start and is
            // cut with an ellipsis.
            EXPECT_NEAR(t->size, std::min(minText, 13.0), 1e-9);
            EXPECT_TRUE(t->text.startsWith(QStringLiteral("A table with")));
            EXPECT_TRUE(t->text.endsWith(QChar(0x2026)));
            EXPECT_LE(textWidth(t->text, Face::bold, t->size), 123.5);
        }
    }
}

TEST(SeatingChartDocument, SeveralPagesCarryALabelAndAShorterTitle)
{
    Event e;
    e.name = QString(80, QChar(u'W'));
    e.tables = {tableAt("West", 0, 0), tableAt("East", 3000, 0)};
    // "West" and "East" are 3000 units apart and so land on separate Letter pages.
    const Document doc = seatingChartDocument(e, letter());
    ASSERT_EQ(doc.pages.size(), 2);
    for (int n = 0; n < 2; ++n) {
        const QList<TextMark> texts = textsOf(doc.pages.at(n));
        EXPECT_EQ(texts[0].size, 12);
        // With more than one page the title drops to 12 points, and it is cut just short of 612 -
        // 80 - 100. The lower bound of 12 more shows the cut keeps as much as fits.
        EXPECT_LE(textWidth(texts[0].text, Face::bold, 12), 612 - 80 - 100);
        EXPECT_GT(textWidth(texts[0].text, Face::bold, 12), 612 - 80 - 100 - 12);
        EXPECT_EQ(texts[1].text, QStringLiteral("Page %1 of 2").arg(n + 1));
        // The page label ends at 572, which is 612 - 40, at 9 points with its top at y 42. The
        // count line moves to third place.
        EXPECT_NEAR(texts[1].origin.x() + textWidth(texts[1].text, Face::regular, 9), 572, 1e-9);
        EXPECT_EQ(texts[1].origin.y(), 42 + 0.8 * 9);
        EXPECT_EQ(texts[2].text, QStringLiteral("0 of 0 guests seated"));
    }
    // Each page draws its own tables from the top-left of the drawing area.
    const Mark outline = shapesOf(doc.pages.at(1)).first();
    const QRectF onPage = outline.transform.mapRect(std::get<ShapeMark>(outline.item).rect);
    // The second page's only table starts at the drawing area's top-left (30, 90), not at its x of
    // 3000.
    EXPECT_NEAR(onPage.topLeft().x(), 30, 1e-9);
    EXPECT_NEAR(onPage.topLeft().y(), 90, 1e-9);
    EXPECT_NEAR(onPage.width(), 190 * kLegible, 1e-9);
}

TEST(SeatingChartPDF, ReadBackWithPoppler)
{
    const Event e = testing::weddingEvent();
    PdfFile pdf(seatingChart(e, a4()));
    // qpdf must report no problems, and Poppler must find the title, the count and both table and
    // guest names in the text.
    EXPECT_EQ(pdf.qpdfProblems(), QString());
    EXPECT_EQ(pdf.pageCount(), 1);
    EXPECT_EQ(pdf.pageSize(), QSizeF(595, 842));
    const QString text = pdf.allText().simplified();
    for (const char* expected :
         {"Sample wedding", "72 of 74 guests seated", "Top table", "Table 10", "Katrin Kowalski"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
}

TEST(SeatingChartPDF, NamesAreCentredOnTheirTable)
{
    Event e;
    e.tables = {tableAt("Orchard", 400, 300)};
    seatGuests(e, 0, 3, QStringLiteral("Wilhelmina"));
    PdfFile pdf(seatingChart(e, a4()));
    // One table at scale 1.2, centred: its middle is the page's middle, and
    // so is the middle of every line drawn on it.
    QMap<int, QRectF> lines;
    for (const auto& w : pdf.words(1)) {
        // Words whose top is below 90 are kept, which leaves out the title area. Words are grouped
        // into lines by their top, rounded to tenths of a point, and each line's box is the union
        // of its words.
        if (w.box.top() > 90) {
            QRectF& line = lines[qRound(w.box.top() * 10)];
            line = line.isNull() ? w.box : line.united(w.box);
        }
    }
    // Four lines: the table name and three guest names. 297.5 is half of A4's 595.
    ASSERT_EQ(lines.size(), 4);
    for (const QRectF& line : lines)
        EXPECT_NEAR(line.center().x(), 297.5, 0.05);
}

TEST(SeatingChartPDF, LargePlanOnSeveralPages)
{
    const Event e = testing::largeEvent();
    const ChartLayout layout = chartLayout(e, a4());
    PdfFile pdf(seatingChart(e, a4()));
    EXPECT_EQ(pdf.qpdfProblems(), QString());
    // The large sample must need more than one page for this test to mean anything. The last page
    // must carry "Page n of n" and the full count.
    ASSERT_GT(layout.pages.size(), 1);
    EXPECT_EQ(pdf.pageCount(), layout.pages.size());
    const int n = static_cast<int>(layout.pages.size());
    const QString last = pdf.pageText(n).simplified();
    EXPECT_TRUE(last.contains(QStringLiteral("Page %1 of %1").arg(n)));
    EXPECT_TRUE(last.contains(QStringLiteral("1000 of 1000 guests seated")));
    EXPECT_TRUE(last.contains(QStringLiteral("Table 125")));
}

TEST(SeatingChartPDF, EventWithoutTables)
{
    Event e;
    e.name = QStringLiteral("Bare");
    Guest g;
    g.name = QStringLiteral("Solo");
    e.guests.append(g);
    PdfFile pdf(seatingChart(e, a4()));
    EXPECT_EQ(pdf.qpdfProblems(), QString());
    EXPECT_EQ(pdf.pageCount(), 1);
    // With no tables, only the title and count are drawn. Solo has no table, so 0 of 1.
    EXPECT_EQ(pdf.allText().simplified(), QStringLiteral("Bare 0 of 1 guests seated"));
}

// ---- Chairs round the tables ----------------------------------------------

TEST(ShortName, FirstNameAndTheInitialOfTheLast)
{
    // Short names keep the first word and add the first letter of the last word with a full stop;
    // surrounding and doubled spaces are ignored. The initial is a whole grapheme, so O plus a
    // combining diaeresis stays together. A single word or an empty string comes back unchanged.
    const std::pair<QString, QString> cases[] = {
        {"Chloe Martin", "Chloe M."},
        {"  Jean  de la Fontaine ", "Jean F."},
        {"Anna-Lena Müller-Schmidt", "Anna-Lena M."},
        // An initial is what the reader sees as one letter.
        {QStringLiteral("\u00C9mile O\u0308lund"), QStringLiteral("\u00C9mile O\u0308.")},
        {"Zoë", "Zoë"},
        {QStringLiteral("王小明"), QStringLiteral("王小明")},
        {"", ""},
    };
    for (const auto& [name, shortened] : cases)
        EXPECT_EQ(shortName(name), shortened) << name.toStdString();
}

TEST(ChairPlan, GuestsSitOnTheirNumberAndNobodyIsLeftOut)
{
    SeatTable t = tableAt("Four", 0, 0);
    t.seats = 4;
    const auto guest = [](const char* name, std::optional<qint64> seat) {
        Guest g;
        g.name = QString::fromUtf8(name);
        g.seat = seat;
        return g;
    };
    // A number taken twice, one beyond the table and none: the later
    // claimants take the lowest chairs left.
    const QList<Guest> guests{guest("On three", 3), guest("None", std::nullopt), guest("Beyond", 9),
                              guest("Also three", 3)};
    // Seat 3 goes to "On three". "Also three" repeats it, "Beyond" asks for 9 on a four-seat table
    // and "None" asks for nothing. These then fill the free chairs 1, 2 and 4 in list order,
    // giving guest indices {1, 2, 0, 3}.
    const ChairPlan plan = chairPlan(t, guests);
    ASSERT_EQ(plan.chairs.size(), 4);
    QList<qsizetype> onChair;
    for (const ChairSpot& c : plan.chairs)
        onChair.append(c.guest);
    EXPECT_EQ(onChair, (QList<qsizetype>{1, 2, 0, 3}));

    // More guests than seats: chairs are added so that each is drawn.
    QList<Guest> crowd = guests;
    crowd.append(guest("Fifth", std::nullopt));
    crowd.append(guest("Sixth", 2));
    // Six guests at four seats: two chairs are added, and each guest index appears on exactly one
    // chair.
    const ChairPlan crowded = chairPlan(t, crowd);
    ASSERT_EQ(crowded.chairs.size(), 6);
    QSet<qsizetype> seen;
    for (const ChairSpot& c : crowded.chairs)
        seen.insert(c.guest);
    EXPECT_EQ(seen, (QSet<qsizetype>{0, 1, 2, 3, 4, 5}));
}

class ChairNames : public ::testing::TestWithParam<const char*>
{
};

QPainterPath circle(QPointF centre, double r)
{
    QPainterPath path;
    path.addEllipse(centre, r, r);
    return path;
}

// The rectangle a name may fill, in the chair's nameLine coordinates. It is nameRoom long and one
// size high, centred on the line, and runs backwards from the origin when the name ends at the
// chair.
QPainterPath nameArea(const ChairSpot& spot, double size)
{
    const QRectF line(spot.endsAtChair ? -spot.nameRoom : 0, -size / 2, spot.nameRoom, size);
    QPainterPath path;
    path.addPolygon(spot.nameLine.map(QPolygonF(line)));
    path.closeSubpath();
    return path;
}

// Whatever the shape and the number of seats, the room each name may fill
// stays in the table's square and touches no other name, no chair and not
// the table; and it holds at least an initial and its full stop.
TEST_P(ChairNames, RoomForEveryNameTouchesNothingElse)
{
    SeatTable t = tableAt("T", 0, 0);
    t.shape = QString::fromLatin1(GetParam());
    // The table's 190-unit square around its centre at the origin.
    const QRectF square(-95, -95, 190, 190);
    for (qint64 seats = 1; seats <= 40; ++seats) {
        t.seats = seats;
        // With no guests every chair is still planned, and the name size must stay above 4 for
        // each seat count from 1 to 40.
        const ChairPlan plan = chairPlan(t, {});
        ASSERT_EQ(plan.chairs.size(), seats);
        const double size = plan.nameSize;
        EXPECT_GT(size, 4) << seats;
        QPainterPath table;
        // Round and oval tables are drawn as ellipses; the other shapes as rounded rectangles with
        // the plan's radius.
        if (t.shape == QLatin1String("round") || t.shape == QLatin1String("oval"))
            table.addEllipse(plan.ring.table);
        else
            table.addRoundedRect(plan.ring.table, plan.ring.tableRadius, plan.ring.tableRadius);
        for (const ChairSpot& a : plan.chairs) {
            const QPainterPath area = nameArea(a, size);
            SCOPED_TRACE(::testing::Message()
                         << GetParam() << ", " << seats << " seats, chair " << a.number);
            EXPECT_GE(a.nameRoom, 2 * size);
            EXPECT_TRUE(square.contains(area.boundingRect()));
            EXPECT_FALSE(area.intersects(table));
            for (const ChairSpot& b : plan.chairs) {
                // Every chair circle is checked, the name's own chair included. Only other chairs'
                // name areas are checked, since an area always meets itself.
                EXPECT_FALSE(area.intersects(circle(b.centre, plan.ring.chairRadius)))
                    << "chair " << b.number;
                if (b.number != a.number) {
                    EXPECT_FALSE(area.intersects(nameArea(b, size))) << "name " << b.number;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ChairNames, ::testing::Values("round", "oval", "square", "long"));

// The boxes the texts of a sheet cover on the page.
QList<std::pair<QString, QPolygonF>> textBoxes(const Sheet& sheet)
{
    // Each text's box is built from its baseline with the 0.8 ascent and then mapped as a polygon,
    // so rotated chair names keep their true outline.
    QList<std::pair<QString, QPolygonF>> boxes;
    for (const Mark& m : sheet) {
        if (const auto* t = std::get_if<TextMark>(&m.item)) {
            const QRectF box(t->origin.x(), t->origin.y() - 0.8 * t->size,
                             textWidth(t->text, t->face, t->size), t->size);
            boxes.append({t->text, m.transform.map(QPolygonF(box))});
        }
    }
    return boxes;
}

Event crowdedHall()
{
    Event e;
    e.name = QStringLiteral("Hall");
    const char* shapes[] = {"round", "oval", "square", "long"};
    const QString names[] = {
        QStringLiteral("Maximiliane Wolkenstein-Trostburg von Rodenegg"),
        QStringLiteral("欧阳娜娜"),
        QStringLiteral("Chloe Martin"),
        QStringLiteral("Bartholomew Featherstonehaugh"),
    };
    // Eight tables in two rows of four, 220 apart across and 230 down. The first row has 40 seats
    // each; the second has 8, with seats 3 and 6 left empty, so 4 × 40 + 4 × 6 = 184 guests.
    for (int i = 0; i < 8; ++i) {
        SeatTable t = tableAt(qPrintable(QStringLiteral("Table %1").arg(i + 1)),
                              130 + 220 * (i % 4), 130 + 230 * (i / 4));
        t.shape = QString::fromLatin1(shapes[i % 4]);
        t.seats = i < 4 ? 40 : 8;
        e.tables.append(t);
        for (qint64 s = 1; s <= t.seats; ++s) {
            if (i >= 4 && s % 3 == 0)
                continue; // some empty chairs
            Guest g;
            g.name = names[s % 4];
            g.tableID = t.id;
            g.seat = s;
            e.guests.append(g);
        }
    }
    return e;
}

TEST(SeatingChartWithChairs, NamesStayOnThePageLegibleAndApart)
{
    const Event e = crowdedHall();
    for (const QRectF& paper : {a4(), letter()}) {
        // The first option turns chairs on. WithoutChairsTheChartIsAsItWas shows that {false,
        // true} draws the same texts as the default.
        const ChartLayout layout = chartLayout(e, paper, {true, false});
        const Document doc = seatingChartDocument(e, paper, {true, false});
        ASSERT_EQ(doc.pages.size(), layout.pages.size());
        int names = 0;
        for (const Sheet& sheet : doc.pages) {
            const auto boxes = textBoxes(sheet);
            for (qsizetype i = 0; i < boxes.size(); ++i) {
                const QRectF bounds = boxes[i].second.boundingRect();
                // Every text must stay 20 points inside the paper and must not overlap any other
                // text on the sheet.
                EXPECT_TRUE(paper.adjusted(20, 20, -20, -20).contains(bounds))
                    << boxes[i].first.toStdString();
                for (qsizetype j = i + 1; j < boxes.size(); ++j) {
                    EXPECT_TRUE(boxes[i].second.intersected(boxes[j].second).isEmpty())
                        << boxes[i].first.toStdString() << " / " << boxes[j].first.toStdString();
                }
            }
            for (const TextMark& t : textsOf(sheet)) {
                // Guest names are the regular black texts other than the count line and the page
                // label.
                if (t.face == Face::regular && t.color == black() &&
                    !t.text.contains(QStringLiteral("guests seated")) &&
                    !t.text.startsWith(QStringLiteral("Page "))) {
                    ++names;
                    // The mapping scales evenly, so the printed size is the
                    // size times the scale.
                    EXPECT_GE(t.size * layout.scale, 6 - 1e-9) << t.text.toStdString();
                }
            }
        }
        // Every seated guest has a name on the chart.
        EXPECT_EQ(names, e.guests.size());
    }
}

TEST(SeatingChartWithChairs, ChairsShowWhoSitsAndWhereNobodyDoes)
{
    Event e;
    e.tables = {tableAt("Rose", 400, 300)};
    e.tables[0].seats = 6;
    e.tables[0].shape = QStringLiteral("square");
    Guest chloe;
    chloe.name = QStringLiteral("Ida Li");
    chloe.tableID = e.tables[0].id;
    chloe.seat = 2;
    Guest long_;
    long_.name = QStringLiteral("Chloe Featherstonehaugh-Wolkenstein");
    long_.tableID = e.tables[0].id;
    long_.seat = 5;
    e.guests = {chloe, long_};

    const Document doc = seatingChartDocument(e, a4(), {true, false});
    ASSERT_EQ(doc.pages.size(), 1);
    const Sheet& sheet = doc.pages.first();
    // The same chairPlan the document uses, rebuilt here to compare geometry.
    const ChairPlan plan = chairPlan(e.tables[0], {chloe, long_});

    // The table's figure and six chairs: two taken (filled), four empty.
    QList<ShapeMark> chairs;
    for (const Mark& m : shapesOf(sheet))
        chairs.append(std::get<ShapeMark>(m.item));
    // Shapes are the table figure first, then six chairs in seat order. Only chairs 2 and 5, which
    // have guests, are filled.
    ASSERT_EQ(chairs.size(), 7);
    EXPECT_EQ(chairs[0].rect, plan.ring.table);
    int filled = 0;
    for (qsizetype i = 1; i < chairs.size(); ++i) {
        EXPECT_EQ(chairs[i].kind, ShapeMark::Kind::ellipse);
        EXPECT_EQ(chairs[i].rect.center(), plan.chairs[i - 1].centre);
        EXPECT_EQ(chairs[i].fill.has_value(), i == 2 || i == 5) << i;
        filled += chairs[i].fill.has_value();
    }
    EXPECT_EQ(filled, 2);

    // The table's name inside its figure; each guest beside their chair,
    // the long name cut to the first name and initial.
    const QList<Mark> rose = marksWithText(sheet, QStringLiteral("Rose"));
    ASSERT_EQ(rose.size(), 1);
    // The table name's mark carries the transform from plan coordinates to the page, and its
    // origin must fall inside the mapped table figure.
    const QPointF roseAt = rose.first().transform.map(std::get<TextMark>(rose.first().item).origin);
    EXPECT_TRUE(rose.first().transform.mapRect(plan.ring.table).contains(roseAt));
    ASSERT_EQ(marksWithText(sheet, QStringLiteral("Ida Li")).size(), 1);
    // The long name is cut to "Chloe F."; "Ida Li" is short enough to stay whole.
    ASSERT_EQ(marksWithText(sheet, QStringLiteral("Chloe F.")).size(), 1);
    const Mark chloeMark = marksWithText(sheet, QStringLiteral("Ida Li")).first();
    const QTransform atTable = rose.first().transform;
    // Where the guest's text starts on the page, compared with every chair centre mapped through
    // the table's transform.
    const QPointF start = chloeMark.transform.map(QPointF(0, 0));
    const QPointF chair = atTable.map(plan.chairs[1].centre);
    // The line starts just outside its chair: nearer it than any other.
    for (const ChairSpot& other : plan.chairs) {
        if (other.number != 2) {
            EXPECT_LT(QLineF(start, chair).length(),
                      QLineF(start, atTable.map(other.centre)).length());
        }
    }
}

TEST(SeatingChartWithChairs, WithoutChairsTheChartIsAsItWas)
{
    const Event e = testing::weddingEvent();
    const Document plain = seatingChartDocument(e, a4());
    // Asking without chairs must give the same number of texts on the first page, with identical
    // text in the same order.
    const Document asked = seatingChartDocument(e, a4(), {false, true});
    ASSERT_EQ(plain.pages.size(), asked.pages.size());
    EXPECT_EQ(textsOf(plain.pages.first()).size(), textsOf(asked.pages.first()).size());
    for (qsizetype i = 0; i < textsOf(plain.pages.first()).size(); ++i)
        EXPECT_EQ(textsOf(plain.pages.first())[i].text, textsOf(asked.pages.first())[i].text);
}

TEST(SeatingChartWithChairsPDF, ReadBackWithPoppler)
{
    Event e = testing::weddingEvent();
    // With chairs on, the Chinese name comes through unshortened, while "Katrin Kowalski" prints
    // as "Katrin K.".
    e.guests[20].name = QStringLiteral("欧阳娜娜");
    PdfFile pdf(seatingChart(e, a4(), {true, false}));
    EXPECT_EQ(pdf.qpdfProblems(), QString());
    const QString text = pdf.allText();
    for (const char* expected : {"Sample wedding", "72 of 74 guests seated", "Top table",
                                 "Table 10", "Katrin K.", "欧阳娜娜"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
}

} // namespace
} // namespace tovelin::Charts
