/*
 * Holds the widget-free arithmetic of the floor plan: the canvas size, table frames and shape
 * outlines, the text a table shows and how much of it fits inside the outline, label wrapping, the
 * placing of guests and names around chairs, shape and reservation choices, and zoom limits.
 * fitColumn asks textRoom, which asks shapeOutline, how wide each trial text band may be. Chair
 * drawing takes guests from chairGuests, name bands from chairLabels and shortened names from
 * chairName. Every user-visible string is translated under the "Floor" context.
 */
#include "ui/floor/floor_layout.h"

#include "model/text.h"
#include "rules/seating.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tovelin::floorplan {

// Tables count by their centre only, while items count by their right and bottom edges.
// kCanvasMargin is added after the largest, and the result never falls below the minimum size.
// With no tables or items, the size is max(kMinimumWidth, kCanvasMargin) by max(kMinimumHeight,
// kCanvasMargin).
QSizeF canvasSize(const Event& e)
{
    double mx = 0;
    double my = 0;
    bool any = false;
    for (const SeatTable& t : e.tables) {
        // The `any` flag lets the first element seed the maximum instead of 0, so that element's
        // coordinates are taken as they are.
        mx = any ? std::max(mx, t.x) : t.x;
        my = any ? std::max(my, t.y) : t.y;
        any = true;
    }
    for (const VenueItem& v : e.items) {
        const double right = v.x + v.w / 2;
        const double bottom = v.y + v.h / 2;
        mx = any ? std::max(mx, right) : right;
        my = any ? std::max(my, bottom) : bottom;
        any = true;
    }
    return {std::max(kMinimumWidth, mx + kCanvasMargin),
            std::max(kMinimumHeight, my + kCanvasMargin)};
}

QRectF tableFrame(QPointF centre)
{
    return {centre.x() - kTableFrame / 2, centre.y() - kTableFrame / 2, kTableFrame, kTableFrame};
}

QRectF itemRect(const VenueItem& item, QPointF centre)
{
    return {centre.x() - item.w / 2, centre.y() - item.h / 2, item.w, item.h};
}

// Splits on runs of line breaks, trims each line and keeps, in order, the lines parseId accepts.
// Duplicate ids are kept, and text with no parseable line gives an empty list.
QList<QUuid> droppedGuestIds(const QString& text)
{
    static const QRegularExpression lineBreaks(QStringLiteral("[\\r\\n]+"));
    QList<QUuid> ids;
    for (const QString& line : text.split(lineBreaks, Qt::SkipEmptyParts)) {
        if (const auto id = parseId(line.trimmed()))
            ids.append(*id);
    }
    return ids;
}

SeatOrder wholeList(qsizetype n)
{
    // The identity order, for example {0, 1, 2} for n = 3. It lists every guest in the order
    // given.
    SeatOrder order(n);
    std::iota(order.begin(), order.end(), qsizetype(0));
    return order;
}

// Gives the outline's rectangle and corner radius; radius 0 means an ellipse, and textRoom reads
// it that way. Insets are fractions of half the frame width. For a 100-wide frame, a square is
// inset 5 on each side (90 by 90, radius 6), and an oval is inset 10 at top and bottom.
ShapeOutline shapeOutline(TableShape shape, const QRectF& frame)
{
    const double half = frame.width() / 2;
    switch (shape) {
    case TableShape::round:
        return {frame, 0};
    case TableShape::square: {
        const double inset = 0.1 * half;
        return {frame.adjusted(inset, inset, -inset, -inset), 6};
    }
    case TableShape::oval: {
        const double inset = 0.2 * half;
        return {frame.adjusted(0, inset, 0, -inset), 0};
    }
    case TableShape::longTable:
        // A long table, and any value that falls out of the switch, gets a 15% inset at top and
        // bottom and radius 10.
        break;
    }
    const double inset = 0.15 * half;
    return {frame.adjusted(0, inset, 0, -inset), 10};
}

TableLines tableLines(const SeatTable& t, const QList<Guest>& guests)
{
    return tableLines(t, guests, wholeList(guests.size()));
}

TableLines tableLines(const SeatTable& t, const QList<Guest>& all, const SeatOrder& order)
{
    TableLines lines;
    const qsizetype n = order.size();
    // Built by joining rather than by argument formatting: a change can
    // touch every table of a large room.
    lines.occupancy = QString::number(n) + QCoreApplication::translate("Floor", " of ") +
                      QString::number(t.seats);
    // An over-seated table also counts as full.
    lines.full = n >= t.seats;
    // When not all names can be listed, one slot is left for the "+k more" line. With N =
    // kAllNamesUpTo and N + 2 guests, N - 1 names are listed, followed by "+3 more".
    const qsizetype listed = n <= kAllNamesUpTo ? n : kAllNamesUpTo - 1;
    lines.names.reserve(listed);
    for (qsizetype i = 0; i < listed; ++i)
        lines.names.append(all.at(order.at(i)).name);
    if (listed < n)
        lines.more = moreLine(n - listed);
    return lines;
}

QString moreLine(qsizetype left)
{
    return QLatin1Char('+') + QString::number(left) + QCoreApplication::translate("Floor", " more");
}

// Returns the usable width of a text band from `top` to `bottom` inside the padded outline, capped
// at kColumnWidth. It returns 0 when the band sticks out of the outline or the outline is empty.
double textRoom(TableShape shape, const QRectF& frame, double top, double bottom)
{
    const ShapeOutline outline = shapeOutline(shape, frame);
    const QRectF inner =
        outline.rect.adjusted(kTextPadding, kTextPadding, -kTextPadding, -kTextPadding);
    if (top < inner.top() || bottom > inner.bottom() || inner.isEmpty())
        return 0;
    double width = inner.width();
    if (outline.radius <= 0) {
        // An ellipse: narrowest at the band's edge farthest from the middle.
        const double b = inner.height() / 2;
        const double d =
            std::max(std::abs(top - inner.center().y()), std::abs(bottom - inner.center().y()));
        // Chord width of the ellipse at distance d from its middle. For b = 40 and d = 24, the
        // width is multiplied by sqrt(1 - 0.36) = 0.8.
        width *= std::sqrt(std::max(0.0, 1 - (d / b) * (d / b)));
    } else {
        const double r = std::max(0.0, outline.radius - kTextPadding);
        // `into` is how far the band reaches into a corner's height, and each side then loses r -
        // sqrt(r² - into²).
        const double into = std::max({inner.top() + r - top, bottom - (inner.bottom() - r), 0.0});
        if (into > 0)
            width -= 2 * (r - std::sqrt(std::max(0.0, r * r - into * into)));
    }
    return std::min(width, kColumnWidth);
}

ColumnFit fitColumn(TableShape shape, const QRectF& frame, qsizetype guests, qsizetype names,
                    double headerHeight, double lineHeight, double moreHeight, double gap)
{
    ColumnFit fit;
    // Tries the most names first and one fewer on each failure, down to none. For 5 guests and 3
    // names, it tries 3 names plus the "more" line, then 2, then 1, then 0.
    for (qsizetype listed = std::min(names, guests); listed >= 0; --listed) {
        const bool more = listed < guests;
        // Besides the header, there is always one line of lineHeight ahead of the names.
        QList<double> heights{lineHeight};
        for (qsizetype i = 0; i < listed; ++i)
            heights.append(lineHeight);
        if (more)
            heights.append(moreHeight);
        double total = headerHeight;
        for (double h : heights)
            total += gap + h;
        fit = ColumnFit{};
        fit.listed = listed;
        // The block of header and lines is centred vertically in the frame.
        fit.top = frame.top() + (frame.height() - total) / 2;
        fit.headerRoom = textRoom(shape, frame, fit.top, fit.top + headerHeight);
        bool fits = fit.headerRoom >= kMinimumLineRoom;
        double y = fit.top + headerHeight;
        for (double h : heights) {
            y += gap;
            const double room = textRoom(shape, frame, y, y + h);
            fits = fits && room >= kMinimumLineRoom;
            fit.rooms.append(room);
            y += h;
        }
        // If even the trial with no names fails, `fit` keeps that last trial's values.
        if (fits)
            break;
    }
    // The returned top is measured from the frame's top, not in plan points.
    fit.top -= frame.top();
    return fit;
}

QStringList labelLines(const QString& label, const QFontMetricsF& metrics, QSizeF room)
{
    // `most` is how many lines the room's height holds, and the words are wrapped greedily into
    // those lines.
    const int most = int(std::floor(room.height() / metrics.height()));
    const QStringList words = label.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (most <= 0 || words.isEmpty() || room.width() <= 0)
        return {};
    QStringList lines;
    QString line;
    qsizetype used = 0;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString longer = line.isEmpty() ? words.at(i) : line + QLatin1Char(' ') + words.at(i);
        // A word wider than the room still starts its own line, and elidedText cuts it below.
        if (line.isEmpty() || metrics.horizontalAdvance(longer) <= room.width()) {
            line = longer;
            used = i + 1;
            continue;
        }
        lines.append(line);
        // Once `most` lines are full, the remaining words stay for the last line. For example,
        // with most = 2 and "a b c" one word per line, the result is "a" and "b c", and the second
        // line is elided to fit.
        if (lines.size() == most)
            break;
        line = words.at(i);
        used = i + 1;
    }
    if (lines.size() < most) {
        lines.append(line);
        used = words.size();
    }
    // The last line carries on what did not fit, cut with an ellipsis.
    if (used < words.size())
        lines.last() += QLatin1Char(' ') + words.mid(used).join(QLatin1Char(' '));
    for (QString& l : lines) {
        l = metrics.elidedText(l, Qt::ElideRight, room.width());
        if (l.isEmpty())
            l = QString();
    }
    // Lines that elide to nothing are dropped, so fewer than `most` lines can come back.
    lines.removeAll(QString());
    return lines;
}

QString tableAccessibleName(const SeatTable& t, qsizetype guests, bool clash)
{
    // The clash note comes before the reserved note when both apply.
    QString name = QCoreApplication::translate("Floor", "%1, %2 of %3")
                       .arg(t.name, QString::number(guests), QString::number(t.seats));
    if (clash)
        name += QCoreApplication::translate("Floor", ", keep-apart clash");
    if (t.isReserved())
        name += QCoreApplication::translate("Floor", ", reserved");
    return name;
}

// Returns one entry per seat; a negative seat count gives none. A null id marks an empty chair.
QList<ChairGuest> chairGuests(const SeatTable& t, const QList<Guest>& all, const SeatOrder& order)
{
    const qsizetype seats = qsizetype(std::max<qint64>(t.seats, 0));
    QList<ChairGuest> out(seats);
    QList<qsizetype> homeless;
    for (const qsizetype i : order) {
        const Guest& g = all.at(i);
        const qint64 seat = g.seat.value_or(0);
        // In the first pass, a guest takes their numbered seat if it exists and is still free.
        // When two guests name the same seat, the one earlier in `order` gets it.
        if (seat >= 1 && seat <= seats && out.at(seat - 1).id.isNull())
            out[seat - 1] = {g.id, g.name, g.locked};
        else
            homeless.append(i);
    }
    qsizetype chair = 0;
    // Guests without a chair then fill the lowest free seats in order, and any beyond the free
    // chairs are left out. With 3 seats, where A and B both name seat 2 and C names none, A takes
    // 2, B takes 1 and C takes 3.
    for (const qsizetype i : homeless) {
        while (chair < seats && !out.at(chair).id.isNull())
            ++chair;
        if (chair == seats)
            break;
        const Guest& g = all.at(i);
        out[chair] = {g.id, g.name, g.locked};
    }
    return out;
}

QList<ChairLabel> chairLabels(const ChairRing& ring, const QRectF& frame, double lineHeight)
{
    // A chair counts as facing sideways once its outward direction leans
    // more to the side than up or down.
    constexpr double kSideways = 0.5;
    const qsizetype n = ring.chairs.size();
    QList<ChairLabel> out(n);
    const double r = ring.chairRadius;
    const auto chairBox = [&](qsizetype i) {
        const QPointF c = ring.chairs.at(i).centre;
        return QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r);
    };
    // Chairs facing up (or down) in one row: their names share the band
    // outside the row, so the nearest neighbour in the row decides how wide
    // each may be.
    QList<qsizetype> rows[2];
    for (qsizetype i = 0; i < n; ++i) {
        const Chair& c = ring.chairs.at(i);
        // Sideways chairs are handled below. The rest form two rows: row 0 faces up and row 1
        // faces down, since y grows downwards.
        if (std::abs(c.outward.x()) > kSideways)
            continue;
        rows[c.outward.y() > 0 ? 1 : 0].append(i);
    }
    for (qsizetype i = 0; i < n; ++i) {
        const Chair& c = ring.chairs.at(i);
        const double top = c.centre.y() - lineHeight / 2;
        // A chair facing right gets a left-aligned band from just past the chair to the frame's
        // right edge. A chair facing left gets the mirror of that band.
        if (c.outward.x() > kSideways) {
            const double left = c.centre.x() + r + kLabelGap;
            out[i] = {QRectF(left, top, std::max(0.0, frame.right() - left), lineHeight),
                      Qt::AlignLeft | Qt::AlignVCenter};
        } else if (c.outward.x() < -kSideways) {
            const double right = c.centre.x() - r - kLabelGap;
            out[i] = {QRectF(frame.left(), top, std::max(0.0, right - frame.left()), lineHeight),
                      Qt::AlignRight | Qt::AlignVCenter};
        }
    }
    for (int side = 0; side < 2; ++side) {
        QList<qsizetype> byX = rows[side];
        if (byX.isEmpty())
            continue;
        std::sort(byX.begin(), byX.end(), [&](qsizetype a, qsizetype b) {
            return ring.chairs.at(a).centre.x() < ring.chairs.at(b).centre.x();
        });
        // `edge` ends at the row's outermost chair edge, and `nearest` ends at the smallest
        // centre-to-centre gap between neighbours in x order.
        double nearest = frame.width();
        double edge = side == 0 ? frame.bottom() : frame.top();
        for (qsizetype k = 0; k < byX.size(); ++k) {
            const QPointF c = ring.chairs.at(byX.at(k)).centre;
            edge = side == 0 ? std::min(edge, c.y() - r) : std::max(edge, c.y() + r);
            if (k > 0)
                nearest = std::min(nearest, c.x() - ring.chairs.at(byX.at(k - 1)).centre.x());
        }
        // Names as wide as two chairs apart overlap their neighbours'
        // unless every other one stands a line further out.
        const bool staggered = nearest < frame.width() / 2;
        // For a 200-wide frame with chairs 60 apart, the labels are staggered at 120 - kLabelGap
        // wide. Otherwise each label may use the whole frame width.
        const double width = staggered ? 2 * nearest - kLabelGap : frame.width();
        for (qsizetype k = 0; k < byX.size(); ++k) {
            const QPointF c = ring.chairs.at(byX.at(k)).centre;
            const double further = (staggered && k % 2 == 1) ? lineHeight + 1 : 0;
            // The band stays centred on its chair and is also kept inside the frame's sides.
            const double half =
                std::max(0.0, std::min({width / 2, c.x() - frame.left(), frame.right() - c.x()}));
            const double top =
                side == 1 ? edge + kLabelGap + further : edge - kLabelGap - further - lineHeight;
            out[byX.at(k)] = {QRectF(c.x() - half, top, 2 * half, lineHeight),
                              Qt::AlignHCenter | Qt::AlignVCenter};
        }
    }
    // A name's band gives way to any other chair it would cross: a side
    // name starts past it, a centred one narrows about its chair.
    for (qsizetype i = 0; i < n; ++i) {
        ChairLabel& label = out[i];
        const double cx = ring.chairs.at(i).centre.x();
        for (qsizetype k = 0; k < n; ++k) {
            const QRectF other = chairBox(k);
            if (k == i || !label.room.intersects(other))
                continue;
            QRectF& room = label.room;
            if (label.align & Qt::AlignLeft) {
                room.setLeft(std::min(room.right(), other.right() + kLabelGap));
            } else if (label.align & Qt::AlignRight) {
                room.setRight(std::max(room.left(), other.left() - kLabelGap));
            } else {
                // A centred band is narrowed to the distance from its chair's centre to the
                // crossing chair's near edge, less kLabelGap.
                const double half =
                    std::max(0.0, std::max(other.left() - cx, cx - other.right()) - kLabelGap);
                room = QRectF(cx - half, room.top(), 2 * half, room.height());
            }
        }
    }
    return out;
}

// Returns the whole name if it fits. Otherwise it tries the first word plus the last word's
// initial, so "Ana Maria Lopez" becomes "Ana L.", and middle words are dropped. A single word, or
// a short form that is still too wide, is elided.
QString chairName(const QString& name, const QFontMetricsF& metrics, double room)
{
    const QString whole = name.simplified();
    if (metrics.horizontalAdvance(whole) <= room)
        return whole;
    const QStringList words = whole.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QString shortName = whole;
    if (words.size() >= 2) {
        // The initial is the last word's first letter with its marks.
        const QString& last = words.last();
        qsizetype letter = 1;
        // A surrogate pair needs both code units to make one letter, and any combining marks after
        // it are kept with it.
        if (last.at(0).isHighSurrogate() && last.size() > 1)
            letter = 2;
        while (letter < last.size() && last.at(letter).isMark())
            ++letter;
        shortName = words.first() + QLatin1Char(' ') + last.left(letter) + QLatin1Char('.');
        if (metrics.horizontalAdvance(shortName) <= room)
            return shortName;
    }
    return metrics.elidedText(shortName, Qt::ElideRight, room);
}

QString chairAccessibleName(const SeatTable& t, qint64 seat, const QString& guest)
{
    // An empty guest name means the chair is read out as empty.
    if (guest.isEmpty())
        return QCoreApplication::translate("Floor", "%1, seat %2, empty")
            .arg(t.name, QString::number(seat));
    return QCoreApplication::translate("Floor", "%1, seat %2, %3")
        .arg(t.name, QString::number(seat), guest);
}

QString pickerShape(const SeatTable& t)
{
    // The effective shape is mapped to the picker's codes. A long table, and any value that falls
    // out of the switch, gives "long".
    switch (shapeOf(t.effectiveShape())) {
    case TableShape::round:
        return QStringLiteral("round");
    case TableShape::square:
        return QStringLiteral("square");
    case TableShape::oval:
        return QStringLiteral("oval");
    case TableShape::longTable:
        break;
    }
    return QStringLiteral("long");
}

void chooseShape(SeatTable& t, const QString& code)
{
    t.shape = code;
    // The round flag is kept in step with the shape code and is true only for "round".
    t.round = code == QLatin1String("round");
}

void chooseReserved(SeatTable& t, bool on)
{
    if (on)
        t.reserved = true;
    else
        t.reserved.reset();
}

double clampZoom(double zoom, double fit)
{
    // The lower limit is the smaller of kZoomMinimum and the fit zoom, so fitting a large plan
    // stays reachable even below the usual minimum.
    return std::clamp(zoom, std::min(kZoomMinimum, fit), kZoomMaximum);
}

double fitZoom(QSizeF canvas, QSizeF viewport)
{
    if (canvas.isEmpty() || viewport.isEmpty())
        return 1;
    // The tighter axis decides the zoom, and the result is never above 1. For a 2000 by 1000
    // canvas in an 800 by 600 viewport, the zoom is min(0.4, 0.6) = 0.4.
    const double scale =
        std::min(viewport.width() / canvas.width(), viewport.height() / canvas.height());
    return std::min(scale, 1.0);
}

} // namespace tovelin::floorplan
