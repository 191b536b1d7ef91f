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

/// Warning orange and error red, chosen to stay readable on light panels.
inline const QColor kOrange{255, 149, 0};
inline const QColor kRed{255, 59, 48};

/// The colour of selection and of prominent buttons.
QColor accentColour(const QPalette& palette);

} // namespace tovelin
