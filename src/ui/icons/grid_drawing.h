#pragma once

// The means of our own one-colour pictures: shapes drawn as filled paths on
// a 24 × 24 grid, scaled to whatever size a button, menu or row asks for, so
// they stay sharp at every size and device pixel ratio.

#include <QColor>
#include <QIcon>
#include <QPainterPath>

class QPainter;

namespace tovelin::grid {

inline constexpr qreal kSize = 24.0;
/// The width of an ordinary line on the grid.
inline constexpr qreal kLine = 1.8;

QPainterPath unite(const QPainterPath& a, const QPainterPath& b);
QPainterPath subtract(const QPainterPath& a, const QPainterPath& b);
QPainterPath simplify(const QPainterPath& a);
QPainterPath circle(qreal cx, qreal cy, qreal r);
/// The area a line along `path` covers, with round caps and joins.
QPainterPath outline(const QPainterPath& path, qreal width = kLine);

/// The largest square centred in `rect`: where a picture of any shape goes.
QRectF centredSquare(const QRectF& rect);

/// Fills `shape` (grid units) in `colour`, scaled into the largest square
/// centred in `rect`.
void paint(QPainter& p, const QPainterPath& shape, const QRectF& rect, const QColor& colour);

/// `shape` as an icon of any size: in `colour` (faded when disabled), or,
/// when `colour` is invalid, in the palette's text colour for the mode.
QIcon icon(const QPainterPath& shape, const QColor& colour = QColor());

} // namespace tovelin::grid
