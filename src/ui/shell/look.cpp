#include "ui/shell/look.h"

namespace tovelin {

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
