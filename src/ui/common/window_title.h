#pragma once

// Names typed or imported by the user become window titles; the display
// server refuses a title request of megabytes, and the toolkit reads "[*]"
// as its modified-marker. Every title made from a name goes through here.

#include <QString>

namespace tovelin {

/// The longest window title, in UTF-16 units, ellipsis included.
inline constexpr qsizetype kTitleLimit = 300;

/// `name` as a window title: cut to `kTitleLimit` with an ellipsis when
/// longer, never inside a character, and with "[*]" shown as typed.
QString windowTitleText(const QString& name);

} // namespace tovelin
