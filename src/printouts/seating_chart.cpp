/*
 * Builds the pages of a seating chart from an event's floor plan and renders them. chartLayout
 * picks one scale: the largest that fits every table on one page, unless that would print the
 * smallest guest name under six points. In that case the plan is cut into row and column bands at
 * the legible scale, and each occupied cell becomes a page. seatingChartDocument maps each page's
 * floor-plan origin into the drawing area with one transform and adds the header texts. It then
 * draws each table in one of two ways: as an outline with names placed by nameLayout and nameBox,
 * or, when chairs are asked for, as a figure with chairs and names from chairPlan. The name sizes
 * the layout measures come from the same functions the drawing uses.
 */
#include "printouts/charts.h"
#include "printouts/marks.h"
#include "printouts/text_engine.h"

#include "rules/figures.h"
#include "rules/seating.h"

#include <QCoreApplication>
#include <QHash>
#include <QMap>

#include <algorithm>
#include <cmath>

namespace tovelin::Charts {

namespace {

// Every table is drawn inside a square of this side, in floor-plan units,
// centred on its position.
constexpr double kTableSquare = 190;
// Half a table square is the distance from a table's centre to its square's edges; subtracting it
// from a centre gives a page origin.
constexpr double kHalfSquare = kTableSquare / 2;

// The drawing area of the page, in points.
constexpr double kAreaLeft = 30;
// A page's floor-plan origin lands at (kAreaLeft, kAreaTop); the space constants come off the
// paper size, so the usable width is paper width - 60 and the usable height is paper height - 120.
constexpr double kAreaTop = 90;
constexpr double kAreaSideSpace = 60;
constexpr double kAreaTopBottomSpace = 120;

// Guest names must print at least this large, in points.
constexpr double kSmallestPrintedName = 6;
// A small plan is never blown up beyond this many points per floor-plan unit.
constexpr double kLargestFitScale = 1.2;
constexpr double kNameSizeOfLine = 0.85;

// Name boxes, in floor-plan units from the table's centre.
constexpr double kNamesTop = -45.6;
constexpr double kNamesHalfWidth = 71.25;
constexpr double kColumnHalfGap = 0.95;
constexpr double kNamesHeight = 118.75;
constexpr double kLargestLine = 13;
// The rim radius equals half the table square, so a round table's circle is exactly the drawn
// ellipse; the clearance keeps each name line's ends off the rim.
constexpr double kRimRadius = 95;
constexpr double kRimClearance = 4;

const QColor& tableFill()
{
    static const QColor color = QColor::fromRgbF(0.93f, 0.96f, 1.0f);
    return color;
}

// For example, 0 guests gives one row of height 13, so 11.05; 20 guests give 10 rows of 11.875, so
// about 10.09.
double nameSizeFor(qint64 count)
{
    return nameLayout(count).lineH * kNameSizeOfLine;
}

// Band starts of the sorted, distinct values: a value more than `gap` past
// the current band's start opens the next band.
QList<double> bands(QList<double> values, double gap)
{
    // Example: values 0, 100, 250, 300 with gap 200 give starts 0 and 250; 300 stays in 250's band
    // because it is only 50 past it.
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    QList<double> starts;
    for (double v : values) {
        if (starts.isEmpty() || v - starts.last() > gap)
            starts.append(v);
    }
    return starts;
}

// The index of the band holding `v`: the last start not above it.
qsizetype bandOf(const QList<double>& starts, double v)
{
    // upper_bound finds the first start above v; the one before it holds v. A value below every
    // start falls into band 0 through the max.
    const auto it = std::upper_bound(starts.cbegin(), starts.cend(), v);
    return std::max<qsizetype>(it - starts.cbegin() - 1, 0);
}

// With chairs: the table's name inside its figure, at most this large, and
// kept this far inside the figure's sides.
constexpr double kLargestTableNameInside = 11;
constexpr double kTableNameInset = 4;
constexpr double kChairLine = 0.8;

// The size of the smallest guest name at a table, in floor-plan units.
double smallestNameAt(const Event& e, const PrintOptions& options)
{
    // Without chairs, only the guest count per table matters. A table with no guests counts 0,
    // which gives the same size as the starting value.
    if (!options.chairs) {
        QHash<QUuid, qint64> seatedAt;
        for (const Guest& g : e.guests) {
            if (g.tableID)
                ++seatedAt[*g.tableID];
        }
        // Starting from the empty-table size caps the result at 11.05, and an event without tables
        // yields exactly that.
        double smallest = nameSizeFor(0);
        for (const SeatTable& t : e.tables)
            smallest = std::min(smallest, nameSizeFor(seatedAt.value(t.id)));
        return smallest;
    }
    // A table without guests shows no names, so its chairs ask for no scale.
    const QHash<QUuid, QList<Guest>> byTable = guestsByTable(e);
    double smallest = nameSizeFor(0);
    for (const SeatTable& t : e.tables) {
        const QList<Guest> guests = byTable.value(t.id);
        if (!guests.isEmpty())
            smallest = std::min(smallest, chairPlan(t, guests).nameSize);
    }
    return smallest;
}

// The name beside a chair: whole when it fits, else first name and
// initial, shrunk down to the smallest legible size and then cut.
FittedText chairName(const QString& name, double room, double size, double smallest)
{
    // With preferred and smallest both equal to size, fitText cannot shrink, so the result is
    // either the line at full size or a cut one. Comparing it with the name tells whether the name
    // came through unchanged.
    const FittedText whole = fitText(name, Face::regular, room, size, size);
    if (whole.text == name || name.isEmpty())
        return whole;
    // The short form may shrink down to the smaller of `smallest` and `size`, and is cut only if
    // it still does not fit.
    return fitText(shortName(name), Face::regular, room, size, std::min(smallest, size));
}

// Chair plans are laid out around the table's centre, so atTable applies the table's position
// before the page transform.
void drawWithChairs(Sheet& sheet, const SeatTable& t, const QList<Guest>& guests,
                    const QTransform& toPage, double minText)
{
    const ChairPlan plan = chairPlan(t, guests);
    const QTransform atTable = QTransform::fromTranslate(t.x, t.y) * toPage;

    ShapeMark figure;
    const TableShape shape = shapeOf(t.effectiveShape());
    // Square and long figures use a rounded rectangle whose corner radius comes from the plan.
    figure.kind = shape == TableShape::round || shape == TableShape::oval
                      ? ShapeMark::Kind::ellipse
                      : ShapeMark::Kind::roundedRect;
    figure.rect = plan.ring.table;
    figure.radius = plan.ring.tableRadius;
    figure.fill = tableFill();
    figure.stroke = accent();
    figure.lineWidth = 1.5;
    sheet.append(Mark{atTable, figure});

    // The name across the figure's middle; a round figure is narrower off
    // its middle, so the line is kept on it.
    const double nameRoom = plan.ring.table.width() - 2 * kTableNameInset;
    // Example: a figure 20 high allows 12, capped to 11; one 15 high allows 9.
    const double largest = std::min(kLargestTableNameInside, plan.ring.table.height() * 0.6);
    const FittedText name =
        fitText(t.name, Face::bold, nameRoom, largest, std::min(minText, largest));
    sheet.append(textCentred(name, Face::bold, 0, -name.size / 2, accent(), atTable));

    const double r = plan.ring.chairRadius;
    // Every chair is appended before any name, so in the sheet each name follows all chair marks.
    for (const ChairSpot& spot : plan.chairs) {
        ShapeMark chair;
        chair.kind = ShapeMark::Kind::ellipse;
        // A square of side 2r centred on the spot, drawn as an ellipse, gives a circle of radius
        // r.
        chair.rect = QRectF(spot.centre.x() - r, spot.centre.y() - r, 2 * r, 2 * r);
        chair.stroke = accent();
        chair.lineWidth = kChairLine;
        // A taken chair is filled; an empty one is only its outline.
        if (spot.guest >= 0)
            chair.fill = accent();
        sheet.append(Mark{atTable, chair});
    }
    for (const ChairSpot& spot : plan.chairs) {
        if (spot.guest < 0)
            continue;
        const FittedText line =
            chairName(guests.at(spot.guest).name, spot.nameRoom, plan.nameSize, minText);
        // A name that ends at its chair is shifted left by its own width, so it ends at the
        // nameLine origin instead of starting there. nameLine is applied before atTable, so x is
        // measured along the spot's own line.
        const double x = spot.endsAtChair ? -line.width : 0;
        sheet.append(
            textLeft(line, Face::regular, x, -line.size / 2, black(), spot.nameLine * atTable));
    }
}

Mark outline(const SeatTable& t, const QTransform& toPage)
{
    ShapeMark shape;
    if (t.round) {
        shape.kind = ShapeMark::Kind::ellipse;
        shape.rect = QRectF(t.x - kHalfSquare, t.y - kHalfSquare, kTableSquare, kTableSquare);
    } else {
        // A long table: the square less a strip at top and bottom.
        constexpr double inset = 14.25;
        shape.kind = ShapeMark::Kind::roundedRect;
        shape.rect = QRectF(t.x - kHalfSquare, t.y - kHalfSquare + inset, kTableSquare,
                            kTableSquare - 2 * inset);
        shape.radius = 10;
    }
    shape.fill = tableFill();
    shape.stroke = accent();
    shape.lineWidth = 1.5;
    return Mark{toPage, shape};
}

} // namespace

// Examples: 5 guests need 5 rows, and 118.75 / 5 is capped at 13. 12 guests need 12 rows of about
// 9.9. 20 guests take two columns of 10 rows of 11.875.
NameLayout nameLayout(qint64 count)
{
    NameLayout layout;
    layout.columns = count >= 13 ? 2 : 1;
    layout.rows =
        static_cast<int>(std::max<qint64>((count + layout.columns - 1) / layout.columns, 1));
    layout.lineH = std::min(kNamesHeight / layout.rows, kLargestLine);
    return layout;
}

// Boxes are relative to the table's centre and filled column by column: the first `rows` indices
// go to the left column, the rest to the right.
QRectF nameBox(qint64 index, qint64 count, bool round)
{
    const NameLayout layout = nameLayout(count);
    index = std::max<qint64>(index, 0);
    const bool rightColumn = index / layout.rows >= 1;
    const qint64 row = index % layout.rows;
    // Example: with 12 names, row 11 starts at 11 * 9.896 - 45.6, about 63.25.
    const double top = row * layout.lineH + kNamesTop;

    double left = 0;
    double width = 0;
    if (!round) {
        if (layout.columns == 1) {
            left = -kNamesHalfWidth;
            width = 2 * kNamesHalfWidth;
        } else {
            width = kNamesHalfWidth - kColumnHalfGap;
            left = rightColumn ? kColumnHalfGap : -kNamesHalfWidth;
        }
    } else {
        // The line edge farther from the centre decides how much of the
        // circle the line may use.
        const double d =
            std::min(std::max(std::abs(top), std::abs(top + layout.lineH)), kRimRadius);
        const double half = std::sqrt(kRimRadius * kRimRadius - d * d) - kRimClearance;
        if (layout.columns == 1) {
            // Near the rim half can go negative; the clamp keeps the width between 0 and 142.5.
            width = std::clamp(2 * half, 0.0, 2 * kNamesHalfWidth);
            left = -width / 2;
        } else {
            width = std::max(std::min(half, kNamesHalfWidth) - kColumnHalfGap, kColumnHalfGap);
            // The left box ends at -0.95 and the right one starts at +0.95, so both columns mirror
            // each other about the centre.
            left = rightColumn ? kColumnHalfGap : -(width + kColumnHalfGap);
        }
    }
    return QRectF(left, top, width, layout.lineH);
}

ChartLayout chartLayout(const Event& e, const QRectF& paper, const PrintOptions& options)
{
    // With no tables: scale 1, not centred, one empty page, so the document still gets a header
    // page.
    if (e.tables.isEmpty())
        return ChartLayout{1, false, {ChartPage{QPointF(0, 0), {}}}};

    double minX = e.tables.first().x;
    double maxX = minX;
    double minY = e.tables.first().y;
    double maxY = minY;
    for (const SeatTable& t : e.tables) {
        minX = std::min(minX, t.x);
        maxX = std::max(maxX, t.x);
        minY = std::min(minY, t.y);
        maxY = std::max(maxY, t.y);
    }
    const double availW = paper.width() - kAreaSideSpace;
    const double availH = paper.height() - kAreaTopBottomSpace;
    // Adding one table square to the spread of the centres counts half a square beyond the
    // outermost centre on each side.
    const double fitScale = std::min({kLargestFitScale, availW / (maxX - minX + kTableSquare),
                                      availH / (maxY - minY + kTableSquare)});

    const double minFont = smallestNameAt(e, options);
    // The scale at which the smallest name prints at six points; a smallest size of 11.05 gives
    // about 0.543.
    const double legibleScale = kSmallestPrintedName / minFont;
    if (fitScale >= legibleScale) {
        return ChartLayout{
            fitScale, true, {ChartPage{QPointF(minX - kHalfSquare, minY - kHalfSquare), e.tables}}};
    }

    // A page holds avail / legibleScale floor-plan units, and one square of that is taken by the
    // outer tables' halves. Example: a width of 595 gives 535, about 985 units at 0.543, so
    // centres may spread 795. The floor of 1 keeps the band gap positive.
    const double spanX = std::max(availW / legibleScale - kTableSquare, 1.0);
    const double spanY = std::max(availH / legibleScale - kTableSquare, 1.0);
    QList<double> xs;
    QList<double> ys;
    for (const SeatTable& t : e.tables) {
        xs.append(t.x);
        ys.append(t.y);
    }
    const QList<double> columns = bands(xs, spanX);
    const QList<double> rows = bands(ys, spanY);

    // Cells keyed by (row band, column band) come out in reading order.
    QMap<std::pair<qsizetype, qsizetype>, QList<SeatTable>> cells;
    for (const SeatTable& t : e.tables)
        cells[{bandOf(rows, t.y), bandOf(columns, t.x)}].append(t);

    ChartLayout layout{legibleScale, false, {}};
    for (auto it = cells.cbegin(); it != cells.cend(); ++it) {
        const QPointF origin(columns.at(it.key().second) - kHalfSquare,
                             rows.at(it.key().first) - kHalfSquare);
        layout.pages.append(ChartPage{origin, it.value()});
    }
    return layout;
}

Document seatingChartDocument(const Event& e, const QRectF& paper, const PrintOptions& options)
{
    const ChartLayout layout = chartLayout(e, paper, options);
    const qsizetype count = std::max<qsizetype>(layout.pages.size(), 1);
    // minText is the floor-plan size that prints at six points; a scale of 0.5 gives 12. The 0.01
    // floor keeps the division finite.
    const double minText = kSmallestPrintedName / std::max(layout.scale, 0.01);
    const double availW = paper.width() - kAreaSideSpace;

    const FittedText title =
        fitText(e.name, Face::bold, paper.width() - 80 - (count >= 2 ? 100 : 0), 22, 12);
    const FittedText subtitle =
        fitText(QCoreApplication::translate("Printouts", "%1 of %2 guests seated")
                    .arg(QString::number(seatedCount(e)), QString::number(e.guests.size())),
                Face::regular, paper.width() - 80, 11, 5);

    const QHash<QUuid, QList<Guest>> byTable =
        options.chairs ? guestsByTable(e) : QHash<QUuid, QList<Guest>>();
    Document doc{e.name, paper, {}};
    for (qsizetype n = 0; n < layout.pages.size(); ++n) {
        const ChartPage& chartPage = layout.pages.at(n);
        Sheet sheet;
        sheet.append(textLeft(title, Face::bold, 40, 34, black()));
        if (count >= 2)
            sheet.append(
                textRight(pageLabel(n + 1, count), Face::regular, paper.width() - 40, 42, black()));
        sheet.append(textLeft(subtitle, Face::regular, 40, 64, black()));

        if (!chartPage.tables.isEmpty()) {
            double x0 = kAreaLeft;
            // Centring is done only for the single-page fit, and only horizontally.
            if (layout.centred) {
                double right = chartPage.tables.first().x;
                for (const SeatTable& t : chartPage.tables)
                    right = std::max(right, t.x);
                // The drawn width runs from the origin to the right edge of the rightmost table
                // square. Example: availW 535, scale 1, drawn width 435 leaves 100 of slack, so x0
                // moves from 30 to 80.
                const double slack =
                    availW - layout.scale * (right + kHalfSquare - chartPage.origin.x());
                if (slack > 0)
                    x0 += slack / 2;
            }
            const double s = layout.scale;
            // The transform sends the page origin to (x0, kAreaTop). Example: s 0.5, origin.x -95,
            // x0 30 sends plan x 105 to 30 + 0.5 * 200 = 130.
            const QTransform toPage(s, 0, 0, s, x0 - s * chartPage.origin.x(),
                                    kAreaTop - s * chartPage.origin.y());

            for (const SeatTable& t : chartPage.tables) {
                if (options.chairs) {
                    drawWithChairs(sheet, t, byTable.value(t.id), toPage, minText);
                    continue;
                }
                sheet.append(outline(t, toPage));
                // The table name sits in a fixed 123.5-wide line, 68.4 above the centre, inside
                // the square's top.
                const FittedText name =
                    fitText(t.name, Face::bold, 123.5, 13, std::min(minText, 13.0));
                sheet.append(textCentred(name, Face::bold, t.x, t.y - 68.4, accent(), toPage));

                const QList<Guest> guests = guestsAt(e, t.id);
                const qint64 seated = guests.size();
                const double size = nameSizeFor(seated);
                for (qint64 k = 0; k < seated; ++k) {
                    // The box comes from the same guest count as `size`, so line height and font
                    // size agree.
                    const QRectF box = nameBox(k, seated, t.round);
                    const FittedText line = fitText(guests.at(k).name, Face::regular, box.width(),
                                                    size, std::min(minText, size));
                    sheet.append(textCentred(line, Face::regular, t.x + box.center().x(),
                                             t.y + box.top(), black(), toPage));
                }
            }
        }
        doc.pages.append(sheet);
    }
    return doc;
}

QByteArray seatingChart(const Event& e, const QRectF& paper)
{
    return seatingChart(e, paper, PrintOptions());
}

QByteArray seatingChart(const Event& e, const QRectF& paper, const PrintOptions& options)
{
    // When the paper cannot be rendered, the result is an empty byte array.
    if (!canRender(paper))
        return {};
    return render(seatingChartDocument(e, paper, options));
}

} // namespace tovelin::Charts
