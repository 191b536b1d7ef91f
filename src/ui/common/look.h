#pragma once

// The few text sizes and colours the window's screens share, so the same
// word means the same look everywhere.

#include <QColor>
#include <QFont>
#include <QPalette>

namespace tovelin {

/// Text sizes relative to the user's body font, in the proportions of a
/// classic desktop type ramp.
enum class TextStyle { body, callout, footnote, caption, title };

QFont styledFont(const QFont& body, TextStyle style);

/// Warning orange and error red, for pictures, lines and fills.
inline const QColor kOrange{255, 149, 0};
inline const QColor kRed{255, 59, 48};

/// The same for text: darker shades that small text needs on light panels
/// (at least 4.5:1 against white and the usual light greys). Pass them
/// through `readableOn` for the actual background.
inline const QColor kOrangeText{168, 84, 0};
inline const QColor kRedText{196, 33, 24};

/// The contrast ratio of two colours as the accessibility guidelines define
/// it, from 1 (same luminance) to 21 (black on white).
double contrastRatio(const QColor& a, const QColor& b);

/// `colour`, made darker on a light background or lighter on a dark one,
/// keeping its hue, until its contrast against `background` reaches `ratio`.
QColor readableOn(const QColor& colour, const QColor& background, double ratio = 4.5);

/// The colour of selection and of prominent buttons.
QColor accentColour(const QPalette& palette);

} // namespace tovelin
