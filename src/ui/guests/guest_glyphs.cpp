/*
 * Builds each guest picture as a painter path of filled areas and paints it in one colour. `shape`
 * builds each glyph from the small builders above it, joining them with `unite`, `subtract` and
 * `stroke`. `cachedShape` keeps one path per glyph for the life of the process. `guestGlyph`
 * renders that path into a pixmap and caches the pixmap by glyph, colour, size and pixel ratio.
 * `guestGlyphIcon` hands the same cached path to `grid::icon`, so menus and rows draw identical
 * shapes.
 */
#include "ui/guests/guest_glyphs.h"

#include "ui/icons/grid_drawing.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>

namespace tovelin {

namespace {

using grid::circle;
using grid::subtract;
using grid::unite;

// Line marks come out as areas of the given width, so every glyph is painted as a fill; the
// default width is grid::kLine, and heavier marks pass their own.
QPainterPath stroke(const QPainterPath& path, qreal width = grid::kLine)
{
    return grid::outline(path, width);
}

QPainterPath ring()
{
    return stroke(circle(12, 12, 9.2));
}

QPainterPath tick()
{
    QPainterPath t;
    t.moveTo(7.4, 12.4);
    t.lineTo(10.6, 15.6);
    t.lineTo(16.6, 8.8);
    return t;
}

QPainterPath cross()
{
    QPainterPath c;
    c.moveTo(8.6, 8.6);
    c.lineTo(15.4, 15.4);
    c.moveTo(15.4, 8.6);
    c.lineTo(8.6, 15.4);
    return c;
}

QPainterPath questionMark()
{
    QPainterPath q;
    q.moveTo(9.2, 9.6);
    q.cubicTo(9.2, 6.2, 14.8, 6.2, 14.8, 9.4);
    q.cubicTo(14.8, 11.6, 12, 11.6, 12, 13.8);
    // The curve gets a heavier 2.0 stroke and a separate dot, so the mark stays legible at small
    // sizes.
    QPainterPath p = stroke(q, 2.0);
    p.addEllipse(QPointF(12, 16.8), 1.25, 1.25);
    return grid::simplify(p);
}

QPainterPath lock()
{
    QPainterPath body;
    body.addRoundedRect(QRectF(5, 10.5, 14, 10.5), 2.2, 2.2);
    QPainterPath shackle;
    shackle.moveTo(8.2, 10.8);
    shackle.lineTo(8.2, 8);
    shackle.cubicTo(8.2, 2.9, 15.8, 2.9, 15.8, 8);
    shackle.lineTo(15.8, 10.8);
    // The shackle is stroked, then merged with the solid body so the lock is one filled outline.
    return unite(body, stroke(shackle, 2.2));
}

QPainterPath person()
{
    QPainterPath head = circle(12, 7.4, 4.2);
    QPainterPath body;
    body.moveTo(4, 21.5);
    body.cubicTo(4, 13.2, 20, 13.2, 20, 21.5);
    body.closeSubpath();
    return unite(head, body);
}

QPainterPath child()
{
    // A small figure with arms and legs, smaller in the grid than a person.
    QPainterPath limbs;
    limbs.moveTo(12, 10.6);
    limbs.lineTo(12, 15.4);
    limbs.moveTo(12, 15.2);
    limbs.lineTo(9.4, 21);
    limbs.moveTo(12, 15.2);
    limbs.lineTo(14.6, 21);
    limbs.moveTo(7.2, 11.4);
    limbs.lineTo(12, 12.2);
    limbs.lineTo(16.8, 11.4);
    QPainterPath p = stroke(limbs, 2.3);
    return unite(p, circle(12, 6.6, 3.1));
}

QPainterPath envelopeClosed()
{
    QPainterPath box;
    box.addRoundedRect(QRectF(3, 6, 18, 13), 1.6, 1.6);
    QPainterPath flap;
    flap.moveTo(3.6, 7);
    flap.lineTo(12, 13.4);
    flap.lineTo(20.4, 7);
    return unite(stroke(box), stroke(flap));
}

QPainterPath envelopeOpen()
{
    // Filled, with the open flap standing above it and the fold cut out.
    QPainterPath body;
    body.moveTo(3, 10.4);
    body.lineTo(12, 3.6);
    body.lineTo(21, 10.4);
    body.lineTo(21, 20.6);
    body.lineTo(3, 20.6);
    body.closeSubpath();
    QPainterPath fold;
    fold.moveTo(3, 10.4);
    fold.lineTo(12, 16);
    fold.lineTo(21, 10.4);
    return subtract(body, stroke(fold, 1.5));
}

QPainterPath triangle()
{
    QPainterPath t;
    t.moveTo(12, 3.4);
    t.lineTo(21.4, 20);
    t.lineTo(2.6, 20);
    t.closeSubpath();
    return t;
}

QPainterPath exclamation()
{
    QPainterPath mark;
    mark.addRoundedRect(QRectF(10.9, 8.6, 2.2, 6.6), 1.1, 1.1);
    mark.addEllipse(QPointF(12, 17.2), 1.25, 1.25);
    return mark;
}

QPainterPath shape(GuestGlyph g)
{
    switch (g) {
    case GuestGlyph::arrived:
        // The tick is cut out of a filled disc, so the background shows through it rather than
        // being painted over it.
        return subtract(circle(12, 12, 10), stroke(tick(), 2.2));
    case GuestGlyph::notArrived:
        return ring();
    case GuestGlyph::locked:
        return lock();
    case GuestGlyph::child:
        return child();
    case GuestGlyph::person:
        return person();
    case GuestGlyph::replyYes:
        return envelopeOpen();
    case GuestGlyph::replyNo:
        return unite(ring(), stroke(cross()));
    case GuestGlyph::replyMaybe:
        return unite(ring(), questionMark());
    case GuestGlyph::replyNone:
        return envelopeClosed();
    case GuestGlyph::warning: {
        const QPainterPath t = triangle();
        // Joining the triangle with its own 2.2 stroke grows the fill by half that width on every
        // side, rounding its corners; the exclamation mark is then cut out as a hole.
        return subtract(unite(t, stroke(t, 2.2)), exclamation());
    }
    case GuestGlyph::warningOutline:
        // Here the mark is filled inside a stroked triangle, the reverse of the filled warning.
        return unite(stroke(triangle()), exclamation());
    }
    // Reached only for a value outside the enum; that glyph paints as an empty path.
    return {};
}

const QPainterPath& cachedShape(GuestGlyph g)
{
    // Each glyph's path is built on its first request and kept from then on.
    static QHash<int, QPainterPath> shapes;
    auto it = shapes.find(int(g));
    if (it == shapes.end())
        it = shapes.insert(int(g), shape(g));
    return *it;
}

void paintGlyph(QPainter& p, GuestGlyph g, const QRectF& rect, const QColor& colour)
{
    grid::paint(p, cachedShape(g), rect, colour);
}

} // namespace

QPixmap guestGlyph(GuestGlyph glyph, const QColor& colour, int size, qreal devicePixelRatio)
{
    // Few pictures in few colours and sizes: a plain map is enough and never
    // evicts what the visible rows need.
    static QHash<QString, QPixmap> cache;
    // Every part of the look goes into the key: glyph 2 in opaque black at 16 px and ratio 1.5
    // gives "2/4278190080/16/1.5".
    const QString key = QStringLiteral("%1/%2/%3/%4")
                            .arg(QString::number(int(glyph)), QString::number(colour.rgba()),
                                 QString::number(size), QString::number(devicePixelRatio));
    auto it = cache.constFind(key);
    if (it != cache.cend())
        return *it;
    // The pixmap is sized in device pixels (16 × 1.5 gives 24 × 24). With its ratio set, the
    // painter still draws in the 0–16 logical rectangle.
    QPixmap pm(QSize(size, size) * devicePixelRatio);
    pm.setDevicePixelRatio(devicePixelRatio);
    pm.fill(Qt::transparent);
    {
        QPainter p(&pm);
        paintGlyph(p, glyph, QRectF(0, 0, size, size), colour);
    }
    // Past 256 entries the whole cache is dropped at once rather than one entry evicted; pictures
    // still in use are simply rendered again.
    if (cache.size() > 256)
        cache.clear();
    cache.insert(key, pm);
    return pm;
}

QIcon guestGlyphIcon(GuestGlyph glyph, const QColor& colour)
{
    // The icon is built from the same cached path, so it matches the row pictures at any size.
    return grid::icon(cachedShape(glyph), colour);
}

} // namespace tovelin
