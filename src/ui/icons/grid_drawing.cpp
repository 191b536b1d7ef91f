/*
 * Provides boolean arithmetic on shapes in grid units and turns a shape into a filled drawing or a
 * QIcon of any size. unite, subtract and simplify scale both operands up by kFine before the
 * operation and back down after it. outline strokes a path with round caps and joins, then
 * simplifies the result. paint maps the 24-unit grid into the largest square centred in the
 * target. GridIconEngine calls paint for every pixmap it makes, taking its colour either from the
 * one stored with it or from the application palette.
 */
#include "ui/icons/grid_drawing.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPathStroker>
#include <QPalette>
#include <QTransform>

#include <algorithm>

namespace tovelin::grid {

namespace {

// Path operations turn curves into polygons with a fixed tolerance in path
// units; doing them at ten times the grid keeps circles round at large sizes.
constexpr qreal kFine = 10.0;

// up and down are exact inverses, and they are used only in pairs around a single path operation.
QPainterPath up(const QPainterPath& p)
{
    return QTransform::fromScale(kFine, kFine).map(p);
}

QPainterPath down(const QPainterPath& p)
{
    return QTransform::fromScale(1 / kFine, 1 / kFine).map(p);
}

// Used only when an icon was made without a valid colour; Normal and Active modes both fall
// through to WindowText.
QColor textColour(QIcon::Mode mode)
{
    const QPalette pal = QGuiApplication::palette();
    if (mode == QIcon::Disabled)
        return pal.color(QPalette::Disabled, QPalette::WindowText);
    if (mode == QIcon::Selected)
        return pal.color(QPalette::HighlightedText);
    return pal.color(QPalette::WindowText);
}

class GridIconEngine final : public QIconEngine
{
public:
    GridIconEngine(QPainterPath shape, QColor colour) : shape_(std::move(shape)), colour_(colour) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        // A fixed colour is faded to 40% opacity when disabled; a palette colour is not, since the
        // palette already has its own disabled colour.
        QColor c = colour_.isValid() ? colour_ : textColour(mode);
        if (colour_.isValid() && mode == QIcon::Disabled)
            c.setAlphaF(c.alphaF() * 0.4);
        grid::paint(*painter, shape_, rect, c);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        // The pixmap has size × scale physical pixels and device pixel ratio scale, so painting
        // into the logical rect `size` fills it; 16×16 at scale 2 gives 32×32 pixels.
        QPixmap pm(size * scale);
        pm.setDevicePixelRatio(scale);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        paint(&p, QRect(QPoint(0, 0), size), mode, state);
        return pm;
    }

    // The shape scales to fit any size, so the requested size is always the actual one.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QIconEngine* clone() const override { return new GridIconEngine(shape_, colour_); }
    QString key() const override { return QStringLiteral("tovelin-grid-drawing"); }

private:
    QPainterPath shape_;
    QColor colour_;
};

} // namespace

QPainterPath unite(const QPainterPath& a, const QPainterPath& b)
{
    return down(up(a).united(up(b)));
}

QPainterPath subtract(const QPainterPath& a, const QPainterPath& b)
{
    return down(up(a).subtracted(up(b)));
}

QPainterPath simplify(const QPainterPath& a)
{
    return down(up(a).simplified());
}

QPainterPath circle(qreal cx, qreal cy, qreal r)
{
    QPainterPath p;
    p.addEllipse(QPointF(cx, cy), r, r);
    return p;
}

QPainterPath outline(const QPainterPath& path, qreal width)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    // Simplifying merges the stroke's overlapping pieces into a single area before it is combined
    // with other paths.
    return simplify(stroker.createStroke(path));
}

QRectF centredSquare(const QRectF& rect)
{
    const qreal side = std::min(rect.width(), rect.height());
    // For a 40×24 rect at the origin, the square has side 24 at (8, 0).
    return {rect.center().x() - side / 2, rect.center().y() - side / 2, side, side};
}

void paint(QPainter& p, const QPainterPath& shape, const QRectF& rect, const QColor& colour)
{
    const QRectF square = centredSquare(rect);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(square.topLeft());
    // With a 48 px square, the scale is 2, so the 24 grid units span exactly the square.
    p.scale(square.width() / kSize, square.width() / kSize);
    // Fill only: lines are already areas, made by outline, and a pen would thicken the shape.
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(shape);
    p.restore();
}

QIcon icon(const QPainterPath& shape, const QColor& colour)
{
    return QIcon(new GridIconEngine(shape, colour));
}

} // namespace tovelin::grid
