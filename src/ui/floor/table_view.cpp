/*
 * Draws one table on the floor plan in one of two modes: a compact figure holding a name header,
 * an occupancy line and as many guest names as fit, or a seats mode with the table surrounded by a
 * ring of chairs, each guest's name beside their chair and only the name and occupancy inside. The
 * constructor gathers the texts once through the floorplan helpers. The first call to layout()
 * measures and places every text and caches the result behind a pointer, so const methods can fill
 * it; paint, textRects and the chair queries all read that cache. The chair ring is built lazily
 * only in seats mode. drawsLike and wouldDrawLike compare the inputs that affect drawing, so a
 * caller can tell whether a view must be rebuilt.
 */
#include "ui/floor/table_view.h"

#include "ui/common/look.h"
#include "ui/floor/floor_glyphs.h"
#include "ui/floor/floor_layout.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tovelin {

namespace {

using floorplan::kColumnWidth;
using floorplan::kTableFrame;

// All sizes are in plan points: the vertical gap before each text line, the horizontal gap after
// each header glyph, and the side lengths of the square clash and padlock glyphs.
constexpr double kLineGap = 1;
constexpr double kHeaderGap = 3;
constexpr double kClashGlyph = 10;
constexpr double kLockGlyph = 9;

// fontCount is not a role: it counts the roles and sizes the arrays in Fonts.
enum FontRole { nameFont, smallFont, moreFont, fontCount };

struct Fonts
{
    QFont font[fontCount];
    // Line height of each role's font, measured once so layout does not rebuild font metrics for
    // every line.
    double height[fontCount];
};

// Sizes are in plan points, which the canvas maps to pixels one to one at
// 100 %, so the fonts are given in pixels and grow and shrink with the view.
const Fonts& fonts()
{
    // A function-local static, so it is built once on the first call from the application font of
    // that moment; later changes to the application font are not picked up.
    static const Fonts f = [] {
        Fonts out;
        const QFont base = QGuiApplication::font();
        out.font[nameFont] = base;
        out.font[nameFont].setPixelSize(13);
        out.font[nameFont].setWeight(QFont::Bold);
        out.font[smallFont] = base;
        out.font[smallFont].setPixelSize(10);
        out.font[smallFont].setWeight(QFont::Normal);
        // Copies smallFont's 10 px size, so only the weight tells the "more" line apart.
        out.font[moreFont] = out.font[smallFont];
        out.font[moreFont].setWeight(QFont::DemiBold);
        for (int i = 0; i < fontCount; ++i)
            out.height[i] = QFontMetricsF(out.font[i]).height();
        return out;
    }();
    return f;
}

// Plain text, so a name is shown literally even if it looks like markup. Preparing against the
// identity transform and the role's font lays the text out once instead of on every paint.
QStaticText prepared(const QString& text, int role)
{
    QStaticText st(text);
    st.setTextFormat(Qt::PlainText);
    st.setPerformanceHint(QStaticText::AggressiveCaching);
    st.prepare(QTransform(), fonts().font[role]);
    return st;
}

} // namespace

QColor TableView::blue()
{
    return {0, 122, 255};
}

QColor TableView::green()
{
    // A deeper green than the usual signal green, so the small occupancy
    // text stays readable on the pale table fill.
    return {36, 160, 70};
}

// Delegates with floorplan::wholeList of the guest count as the order.
TableView::TableView(const SeatTable& table, const QList<Guest>& guests, bool clash, bool seats)
    : TableView(table, guests, floorplan::wholeList(guests.size()), clash, seats)
{
}

// guestCount_ comes from the order's size, not from the full guest list. chairGuests_ is filled
// only in seats mode.
TableView::TableView(const SeatTable& table, const QList<Guest>& all,
                     const floorplan::SeatOrder& order, bool clash, bool seats)
    : table_(table), guestCount_(order.size()), clash_(clash), seats_(seats),
      shape_(floorplan::shapeOf(table.effectiveShape())), layout_(std::make_shared<Layout>())
{
    if (seats_)
        chairGuests_ = floorplan::chairGuests(table, all, order);
    layout_->texts = floorplan::tableLines(table, all, order);
    names_ = layout_->texts.names;
    full_ = layout_->texts.full;
    // The "more" text is appended to names_ so that drawsLike also notices a change in it.
    if (!layout_->texts.more.isEmpty())
        names_.append(layout_->texts.more);
}

// Lazy: the first call fills the shared Layout and every later call returns it unchanged. Seats
// mode is laid out entirely by layOutSeats.
const TableView::Layout& TableView::layout() const
{
    Layout& out = *layout_;
    if (out.ready)
        return out;
    out.ready = true;
    if (seats_) {
        layOutSeats(out);
        return out;
    }
    const Fonts& f = fonts();
    const floorplan::TableLines& texts = out.texts;

    // As many lines as fit inside the figure, each cut to the figure's
    // width where it stands, so none touches the outline.
    out.headerHeight = std::max(f.height[nameFont], kClashGlyph);
    const floorplan::ColumnFit fit = floorplan::fitColumn(
        shape_, QRectF(0, 0, kTableFrame, kTableFrame), guestCount_, texts.names.size(),
        out.headerHeight, f.height[smallFont], f.height[moreFont], kLineGap);

    // Header: the clash and padlock signs, then the name cut to what is left.
    if (clash_)
        out.glyphsWidth += kClashGlyph + kHeaderGap;
    if (table_.isReserved())
        out.glyphsWidth += kLockGlyph + kHeaderGap;
    const QFontMetricsF nameMetrics(f.font[nameFont]);
    // Clamped at zero. Example: with headerRoom 60 and both glyphs shown, glyphsWidth is 10+3+9+3
    // = 25, leaving 35 for the name.
    const double nameRoom = std::max(0.0, fit.headerRoom - out.glyphsWidth);
    const QString name = nameMetrics.elidedText(table_.name, Qt::ElideRight, nameRoom);
    const double nameWidth = std::min(nameMetrics.horizontalAdvance(name), nameRoom);
    out.name = prepared(name, nameFont);
    const double headerWidth = out.glyphsWidth + nameWidth;
    // Offsets are relative to the figure's middle, which paint adds later. With glyphs 25 and name
    // 35, the header is 60 wide and starts at -30, so the name starts at -5.
    out.nameLeft = -headerWidth / 2 + out.glyphsWidth;
    out.headerTop = fit.top;

    double y = out.headerTop + out.headerHeight;
    // Each line's room is read from fit.rooms by its index. QList::value returns 0 past the end,
    // which cuts such a line down to nothing. Each line is preceded by kLineGap and advances y by
    // its font's height.
    auto add = [&](const QString& text, int role) {
        const double room = fit.rooms.value(out.lines.size());
        const QFontMetricsF metrics(f.font[role]);
        const QString cut = metrics.elidedText(text, Qt::ElideRight, room);
        Line line;
        line.text = prepared(cut, role);
        line.left = -std::min(metrics.horizontalAdvance(cut), room) / 2;
        line.font = role;
        y += kLineGap;
        line.top = y;
        y += f.height[role];
        out.lines.append(line);
    };
    // The occupancy line always comes first, then the names that fit. A "more" line counts the
    // rest: with 9 guests and 5 listed, it is moreLine(4).
    add(texts.occupancy, smallFont);
    for (qsizetype i = 0; i < fit.listed; ++i)
        add(texts.names.at(i), smallFont);
    if (fit.listed < guestCount_)
        add(floorplan::moreLine(guestCount_ - fit.listed), moreFont);
    return out;
}

void TableView::paintHeader(QPainter& p, const Layout& l, double middle, const QColor& tint) const
{
    // Starts at the header's left edge, so the clash glyph and then the padlock are drawn left of
    // the name, each centred on the header's middle height.
    double x = middle + l.nameLeft - l.glyphsWidth;
    const double headerMiddle = l.headerTop + l.headerHeight / 2;
    if (clash_) {
        drawWarningGlyph(p, QRectF(x, headerMiddle - kClashGlyph / 2, kClashGlyph, kClashGlyph),
                         kRed);
        x += kClashGlyph + kHeaderGap;
    }
    if (table_.isReserved())
        drawPadlockGlyph(p, QRectF(x, headerMiddle - kLockGlyph / 2, kLockGlyph, kLockGlyph), tint);
    p.setPen(tint);
    p.setFont(fonts().font[nameFont]);
    // Positions the name's top so its line height is centred on the header's middle.
    p.drawStaticText(QPointF(middle + l.nameLeft, headerMiddle - fonts().height[nameFont] / 2),
                     *l.name);
}

// After the translation and the optional scale, shifting by half the frame puts plan coordinates 0
// to kTableFrame centred on `centre`.
void TableView::paint(QPainter& p, QPointF centre, double scale, const QColor& text) const
{
    const Fonts& f = fonts();
    const Layout& l = layout();
    const QColor tint = blue();
    p.save();
    p.translate(centre);
    if (scale != 1.0)
        p.scale(scale, scale);
    p.translate(-kTableFrame / 2, -kTableFrame / 2);
    p.setRenderHint(QPainter::Antialiasing);
    if (seats_) {
        paintSeats(p, l, text);
        p.restore();
        return;
    }

    const QRectF frame(0, 0, kTableFrame, kTableFrame);
    const floorplan::ShapeOutline outline = floorplan::shapeOutline(shape_, frame);
    QColor fill = tint;
    // The fill is the tint at 8 % opacity. The outline turns red when the table has a clash.
    fill.setAlphaF(0.08f);
    p.setBrush(fill);
    p.setPen(QPen(clash_ ? kRed : tint, 1.5));
    // A positive corner radius means a rectangular shape; zero means an ellipse.
    if (outline.radius > 0)
        p.drawRoundedRect(outline.rect, outline.radius, outline.radius);
    else
        p.drawEllipse(outline.rect);

    const double middle = kTableFrame / 2;
    paintHeader(p, l, middle, tint);

    for (qsizetype i = 0; i < l.lines.size(); ++i) {
        const Line& line = l.lines.at(i);
        if (i == 0)
            p.setPen(full_ ? green() : text);
        else if (line.font == moreFont)
            p.setPen(tint);
        else if (i == 1)
            p.setPen(text);
        p.setFont(f.font[line.font]);
        p.drawStaticText(QPointF(middle + line.left, line.top), line.text);
    }
    p.restore();
}

// Compares only the inputs that affect drawing. The Layout is derived from them, so it is left
// out.
bool TableView::drawsLike(const TableView& other) const
{
    return seats_ == other.seats_ && chairGuests_ == other.chairGuests_ && clash_ == other.clash_ &&
           guestCount_ == other.guestCount_ && table_.seats == other.table_.seats &&
           table_.name == other.table_.name && table_.isReserved() == other.table_.isReserved() &&
           shape_ == other.shape_ && names_ == other.names_;
}

bool TableView::wouldDrawLike(const SeatTable& table, const QList<Guest>& all,
                              const floorplan::SeatOrder& order, bool clash, bool seats) const
{
    // Rejects on the cheap fields first, before building any chair or name data.
    if (seats != seats_ || clash != clash_ || order.size() != guestCount_ ||
        table.seats != table_.seats || table.name != table_.name ||
        table.isReserved() != table_.isReserved() ||
        floorplan::shapeOf(table.effectiveShape()) != shape_)
        return false;
    if (seats_)
        return floorplan::chairGuests(table, all, order) == chairGuests_;
    // Compares every guest's name when the count is at most kAllNamesUpTo, otherwise the first
    // kAllNamesUpTo - 1.
    const qsizetype listed =
        order.size() <= floorplan::kAllNamesUpTo ? order.size() : floorplan::kAllNamesUpTo - 1;
    for (qsizetype i = 0; i < listed; ++i) {
        if (all.at(order.at(i)).name != names_.at(i))
            return false;
    }
    return true;
}

const ChairRing& TableView::chairs() const
{
    Layout& out = *layout_;
    // Built once and only in seats mode. Outside seats mode the default, empty ring is returned.
    if (!out.ringReady && seats_) {
        out.ringReady = true;
        out.ring = chairRing(shape_, table_.seats, QRectF(0, 0, kTableFrame, kTableFrame));
    }
    return out.ring;
}

qint64 TableView::chairAt(QPointF framePoint) const
{
    // Zero means no chair: seat numbers start at 1.
    return seats_ ? tovelin::chairAt(chairs(), framePoint) : 0;
}

QRectF TableView::chairRect(qint64 seat) const
{
    const ChairRing& ring = chairs();
    // Seats are 1-based; a seat out of range gives a null rect. Seat 3 reads chairs[2], and the
    // rect is the square of side 2r around its centre.
    if (seat < 1 || seat > ring.chairs.size())
        return {};
    const QPointF c = ring.chairs.at(seat - 1).centre;
    const double r = ring.chairRadius;
    return {c.x() - r, c.y() - r, 2 * r, 2 * r};
}

QString TableView::chairAccessibleName(qint64 seat) const
{
    // Falls back to an empty name when chairGuests_ has no entry for the seat.
    const QString who =
        seat >= 1 && seat <= chairGuests_.size() ? chairGuests_.at(seat - 1).name : QString();
    return floorplan::chairAccessibleName(table_, seat, who);
}

QStringList TableView::chairNames() const
{
    QStringList out;
    for (const ChairText& t : layout().chairTexts)
        out.append(t.text.text());
    return out;
}

QList<QRectF> TableView::chairNameRects() const
{
    QList<QRectF> out;
    const double height = fonts().height[smallFont];
    // Each box starts at the text's anchor point, with the prepared text's width and the small
    // font's height.
    for (const ChairText& t : layout().chairTexts)
        out.append(QRectF(t.at, QSizeF(t.text.size().width(), height)));
    return out;
}

void TableView::layOutSeats(Layout& out) const
{
    const Fonts& f = fonts();
    const QRectF frame(0, 0, kTableFrame, kTableFrame);
    const ChairRing& ring = chairs();
    const QList<floorplan::ChairLabel> labels =
        floorplan::chairLabels(ring, frame, f.height[smallFont]);
    const QFontMetricsF small(f.font[smallFont]);
    for (qsizetype i = 0; i < ring.chairs.size(); ++i) {
        // value() gives a default guest with an empty name for chairs past the end of
        // chairGuests_.
        const QString& name = chairGuests_.value(i).name;
        ChairText t;
        const floorplan::ChairLabel& label = labels.at(i);
        const QString cut = floorplan::chairName(name, small, label.room.width());
        t.text = prepared(cut, smallFont);
        const double width = std::min(small.horizontalAdvance(cut), label.room.width());
        // Right-aligned labels end at the room's right edge, centred ones sit on its centre, and
        // any other label starts at its left edge.
        double x = label.room.left();
        if (label.align & Qt::AlignRight)
            x = label.room.right() - width;
        else if (label.align & Qt::AlignHCenter)
            x = label.room.center().x() - width / 2;
        t.at = QPointF(x, label.room.top());
        out.chairTexts.append(t);
    }

    // The table's name and "n of m" inside the figure, centred, each cut
    // to the figure's width where it stands.
    const QRectF figure = ring.table;
    out.headerHeight = std::max(f.height[nameFont], kClashGlyph);
    // The header and one occupancy line form a block that is centred vertically in the figure.
    const double block = out.headerHeight + kLineGap + f.height[smallFont];
    out.headerTop = figure.center().y() - block / 2;
    // For an ellipse, the room is the chord width w·sqrt(1-(dy/b)²). Example: a figure 100 by 80
    // (b = 40) and a band from 30 to 46 with its centre at 40 give dy = max(10, 6) - 16/4 = 6 and
    // a width of about 98.9, before the gaps are subtracted.
    const auto room = [&](double top, double bottom) {
        double width = figure.width();
        if (ring.tableRadius <= 0) {
            // An ellipse: its width near the band's edge farther from the
            // middle, where the letters end (a line's height holds air
            // above and below them).
            const double b = figure.height() / 2;
            const double dy = std::max(std::abs(top - figure.center().y()),
                                       std::abs(bottom - figure.center().y())) -
                              (bottom - top) / 4;
            // A band that lies wholly beyond the ellipse's half-height gets no room.
            width = dy >= b ? 0 : figure.width() * std::sqrt(1 - (dy / b) * (dy / b));
        }
        return std::max(0.0, width - 2 * floorplan::kLabelGap);
    };
    if (clash_)
        out.glyphsWidth += kClashGlyph + kHeaderGap;
    if (table_.isReserved())
        out.glyphsWidth += kLockGlyph + kHeaderGap;
    const QFontMetricsF nameMetrics(f.font[nameFont]);
    const double nameRoom =
        std::max(0.0, room(out.headerTop, out.headerTop + out.headerHeight) - out.glyphsWidth);
    const QString name = nameMetrics.elidedText(table_.name, Qt::ElideRight, nameRoom);
    const double nameWidth = std::min(nameMetrics.horizontalAdvance(name), nameRoom);
    out.name = prepared(name, nameFont);
    out.nameLeft = -(out.glyphsWidth + nameWidth) / 2 + out.glyphsWidth;

    // Seats mode gets exactly one line, the occupancy, which paintSeats reads with lines.first().
    Line line;
    line.top = out.headerTop + out.headerHeight + kLineGap;
    const double lineRoom = room(line.top, line.top + f.height[smallFont]);
    const QString cut = small.elidedText(out.texts.occupancy, Qt::ElideRight, lineRoom);
    line.text = prepared(cut, smallFont);
    line.left = -std::min(small.horizontalAdvance(cut), lineRoom) / 2;
    line.font = smallFont;
    out.lines.append(line);
}

void TableView::paintSeats(QPainter& p, const Layout& l, const QColor& text) const
{
    const Fonts& f = fonts();
    const QColor tint = blue();
    // The ring was filled by chairs() during layOutSeats, and paint calls layout() before it gets
    // here.
    const ChairRing& ring = l.ring;

    QColor fill = tint;
    fill.setAlphaF(0.08f);
    p.setBrush(fill);
    p.setPen(QPen(clash_ ? kRed : tint, 1.5));
    if (ring.tableRadius > 0)
        p.drawRoundedRect(ring.table, ring.tableRadius, ring.tableRadius);
    else
        p.drawEllipse(ring.table);

    // An empty chair is an outline; a taken one is filled, with the
    // padlock on it when its guest is locked to the seat.
    const double r = ring.chairRadius;
    for (qsizetype i = 0; i < ring.chairs.size(); ++i) {
        const QPointF c = ring.chairs.at(i).centre;
        const floorplan::ChairGuest& who = chairGuests_.value(i);
        // A chair counts as taken only when a guest with a non-null id sits on it; chairs with no
        // entry get a default guest with a null id.
        const bool taken = !who.id.isNull();
        p.setPen(QPen(tint, 1.2));
        p.setBrush(taken ? QBrush(tint) : QBrush(Qt::NoBrush));
        p.drawEllipse(c, r, r);
        if (taken && who.locked) {
            // Capped at 1.2 times the chair radius so the padlock stays inside the chair: with r =
            // 6 it is 7.2 instead of 9.
            const double side = std::min(kLockGlyph, 1.2 * r);
            drawPadlockGlyph(p, QRectF(c.x() - side / 2, c.y() - side / 2, side, side), Qt::white);
        }
    }
    p.setPen(text);
    p.setFont(f.font[smallFont]);
    for (const ChairText& t : l.chairTexts)
        p.drawStaticText(t.at, t.text);

    // The header and occupancy are centred on the table figure's own centre.
    const double middle = ring.table.center().x();
    paintHeader(p, l, middle, tint);
    const Line& occupancy = l.lines.first();
    p.setPen(full_ ? green() : text);
    p.setFont(f.font[smallFont]);
    p.drawStaticText(QPointF(middle + occupancy.left, occupancy.top), occupancy.text);
}

QString TableView::accessibleName() const
{
    return floorplan::tableAccessibleName(table_, guestCount_, clash_);
}

QList<QRectF> TableView::textRects() const
{
    const Fonts& f = fonts();
    const Layout& l = layout();
    // All rects are in frame coordinates: the header (glyphs and name) first, then one rect per
    // line in layout order.
    const double middle = kTableFrame / 2;
    QList<QRectF> out;
    const double nameWidth = l.name->size().width();
    out.append(QRectF(middle + l.nameLeft - l.glyphsWidth, l.headerTop, l.glyphsWidth + nameWidth,
                      l.headerHeight));
    for (const Line& line : l.lines) {
        out.append(
            QRectF(middle + line.left, line.top, line.text.size().width(), f.height[line.font]));
    }
    return out;
}

// Returns the texts after cutting, occupancy first, as they are drawn.
QStringList TableView::shownLines() const
{
    QStringList out;
    for (const Line& l : layout().lines)
        out.append(l.text.text());
    return out;
}

} // namespace tovelin
