#pragma once

// Small constructors of page marks shared by the printout layouts. Every
// line of text is placed by the top of its line box: the baseline lies 0.8
// of the size below the top.

#include "printouts/charts.h"

#include <QCoreApplication>

namespace tovelin::Charts {

inline double baselineBelow(double top, double size)
{
    return top + 0.8 * size;
}

/// A line with its left end at `x`.
inline Mark textLeft(const FittedText& t, Face face, double x, double top, const QColor& color,
                     const QTransform& transform = {})
{
    return Mark{transform,
                TextMark{t.text, face, t.size, QPointF(x, baselineBelow(top, t.size)), color}};
}

/// A line centred on `x`.
inline Mark textCentred(const FittedText& t, Face face, double x, double top, const QColor& color,
                        const QTransform& transform = {})
{
    return textLeft(t, face, x - t.width / 2, top, color, transform);
}

/// A line with its right end at `x`.
inline Mark textRight(const FittedText& t, Face face, double x, double top, const QColor& color,
                      const QTransform& transform = {})
{
    return textLeft(t, face, x - t.width, top, color, transform);
}

/// "Page {n} of {N}" in the small regular face, never shrunk.
inline FittedText pageLabel(qsizetype n, qsizetype count)
{
    return fixedText(QCoreApplication::translate("Printouts", "Page %1 of %2")
                         .arg(QString::number(n), QString::number(count)),
                     Face::regular, 9);
}

} // namespace tovelin::Charts
