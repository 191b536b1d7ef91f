#pragma once

// The three small pictures of the floor plan, drawn as paths so that they
// stay sharp at every zoom: the clash warning, the reserved padlock and the
// banner's information sign. Unlike the one-colour grid pictures they carry
// a white mark on the colour, and they are built afresh on every table
// repaint, so they are plain paths without the grid's path arithmetic.

#include <QColor>
#include <QRectF>

class QPainter;

namespace tovelin {

/// A filled triangle with an exclamation mark, fitted into `box`.
void drawWarningGlyph(QPainter& p, const QRectF& box, const QColor& colour);
/// A closed padlock, fitted into `box`.
void drawPadlockGlyph(QPainter& p, const QRectF& box, const QColor& colour);
/// A filled circle with a white "i", fitted into `box`.
void drawInfoGlyph(QPainter& p, const QRectF& box, const QColor& colour);

} // namespace tovelin
