/*
 * Draws three small floor-plan glyphs with QPainter. Each one is fitted into the square that
 * grid::centredSquare returns for the given box, and every length is a fraction of that square's
 * width or height, so the picture scales with the box. Each function saves the painter and
 * restores it at the end, so the antialiasing hint, pen and brush it sets do not reach the
 * caller's later drawing.
 */
#include "ui/floor/floor_glyphs.h"

#include "ui/icons/grid_drawing.h"

#include <QPainter>
#include <QPainterPath>

namespace tovelin {

using grid::centredSquare;

void drawWarningGlyph(QPainter& p, const QRectF& box, const QColor& colour)
{
    const QRectF r = centredSquare(box);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath triangle;
    triangle.moveTo(r.center().x(), r.top());
    // The base sits 6% of the height above the square's bottom, which leaves room for half of the
    // 8%-wide outline stroke below it.
    triangle.lineTo(r.right(), r.bottom() - r.height() * 0.06);
    triangle.lineTo(r.left(), r.bottom() - r.height() * 0.06);
    triangle.closeSubpath();
    p.setPen(QPen(colour, r.width() * 0.08, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(colour);
    p.drawPath(triangle);
    const double w = r.width() * 0.12;
    // The exclamation mark is drawn in white over the filled triangle. It is a stem between 36%
    // and 62% of the height and a dot at 78%, both on the vertical centre line.
    p.setPen(QPen(Qt::white, w, Qt::SolidLine, Qt::RoundCap));
    const double cx = r.center().x();
    p.drawLine(QPointF(cx, r.top() + r.height() * 0.36), QPointF(cx, r.top() + r.height() * 0.62));
    // With a round-cap pen, a point is drawn as a dot as wide as the pen, here 12% of the square.
    p.drawPoint(QPointF(cx, r.top() + r.height() * 0.78));
    p.restore();
}

void drawPadlockGlyph(QPainter& p, const QRectF& box, const QColor& colour)
{
    const QRectF r = centredSquare(box);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The body fills the lower 56% of the square and is inset 12% from each side.
    const QRectF body(r.left() + r.width() * 0.12, r.top() + r.height() * 0.44, r.width() * 0.76,
                      r.height() * 0.56);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRoundedRect(body, r.width() * 0.1, r.width() * 0.1);
    const double stroke = r.width() * 0.13;
    p.setPen(QPen(colour, stroke, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    // The shackle starts half a stroke below the top, so its flat-capped stroke is not cut at the
    // square's edge.
    const QRectF shackle(r.left() + r.width() * 0.26, r.top() + stroke / 2, r.width() * 0.48,
                         r.height() * 0.62);
    QPainterPath arc;
    arc.moveTo(shackle.left(), body.top());
    arc.lineTo(shackle.left(), shackle.center().y() - shackle.height() * 0.1);
    // The arc starts at the left end of a circle as wide as the shackle and sweeps -180 degrees
    // over the top to the right end. The two legs then run down to the body's top edge.
    arc.arcTo(QRectF(shackle.left(), shackle.top(), shackle.width(), shackle.width()), 180, -180);
    arc.lineTo(shackle.right(), body.top());
    p.drawPath(arc);
    p.restore();
}

void drawInfoGlyph(QPainter& p, const QRectF& box, const QColor& colour)
{
    const QRectF r = centredSquare(box);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(r);
    const double w = r.width() * 0.13;
    // The white "i" is drawn on the filled circle. It is a dot at 28% of the height and a stem
    // from 46% to 74%.
    p.setPen(QPen(Qt::white, w, Qt::SolidLine, Qt::RoundCap));
    const double cx = r.center().x();
    p.drawPoint(QPointF(cx, r.top() + r.height() * 0.28));
    p.drawLine(QPointF(cx, r.top() + r.height() * 0.46), QPointF(cx, r.top() + r.height() * 0.74));
    p.restore();
}

} // namespace tovelin
