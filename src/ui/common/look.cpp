/*
 * Measures colour contrast by relative luminance and shifts a colour's lightness until it reaches
 * a wanted ratio. Also scales the body font for each text style and takes the accent colour from
 * the palette.
 */
#include "ui/common/look.h"

#include <algorithm>
#include <cmath>

namespace tovelin {

namespace {

// Turns an sRGB channel in 0..1 into linear light. For example, 0.5 becomes (0.555 / 1.055)^2.4 ≈
// 0.214.
double linear(double c)
{
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c)
{
    const QColor rgb = c.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The added 0.05 keeps black finite. Black on white gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor& colour, const QColor& background, double ratio)
{
    if (contrastRatio(colour, background) >= ratio)
        return colour;
    // Mid grey gives the same contrast against black as against white.
    const bool darken = luminance(background) > 0.18;
    float hue = 0, saturation = 0, lightness = 0, alpha = 1;
    colour.toHsl().getHslF(&hue, &saturation, &lightness, &alpha);
    QColor c = colour;
    // Takes at most 100 steps of 0.01 in lightness. Lightness is clamped at 0 or 1, so when the
    // ratio can't be reached the loop returns the extreme shade, still short of it.
    for (int step = 0; step < 100 && contrastRatio(c, background) < ratio; ++step) {
        lightness = std::clamp(lightness + (darken ? -0.01f : 0.01f), 0.0f, 1.0f);
        c = QColor::fromHslF(hue, saturation, lightness, alpha).toRgb();
    }
    return c;
}

QFont styledFont(const QFont& body, TextStyle style)
{
    qreal factor = 1.0;
    switch (style) {
    case TextStyle::body:
        break;
    // Desktop body fonts are already small (9 to 11 points), so the smaller
    // styles shrink less than a 13-point ramp would, to stay readable.
    case TextStyle::callout:
        factor = 0.92;
        break;
    case TextStyle::footnote:
    case TextStyle::caption:
        factor = 0.85;
        break;
    case TextStyle::title:
        factor = 22.0 / 13.0;
        break;
    }
    QFont f = body;
    // Scales whichever size the font carries, points or pixels; with neither it is left unchanged.
    // A 10-point body font gives a title of about 16.9 points.
    if (f.pointSizeF() > 0)
        f.setPointSizeF(f.pointSizeF() * factor);
    else if (f.pixelSize() > 0)
        f.setPixelSize(qRound(f.pixelSize() * factor));
    return f;
}

QColor accentColour(const QPalette& palette)
{
    return palette.color(QPalette::Active, QPalette::Highlight);
}

} // namespace tovelin
