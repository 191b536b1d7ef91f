#pragma once

// The small pictures of a guest row and its menus: arrival, lock, person or
// child, the four kinds of reply and the keep-apart warning. They are drawn
// by us in one colour, so a row reads the same with or without an icon theme.

#include <QColor>
#include <QIcon>
#include <QPixmap>

namespace tovelin {

enum class GuestGlyph {
    arrived,        // a filled circle with a tick
    notArrived,     // an empty circle
    locked,         // a padlock
    child,          // a child's figure
    person,         // a person
    replyYes,       // an open envelope
    replyNo,        // a circled cross
    replyMaybe,     // a circled question mark
    replyNone,      // a closed envelope
    warning,        // a filled warning triangle
    warningOutline, // the warning triangle as an outline
};

/// A `size` × `size` picture in `colour`; cached, so painting many rows
/// costs one lookup per picture.
QPixmap guestGlyph(GuestGlyph glyph, const QColor& colour, int size, qreal devicePixelRatio = 1.0);

/// For menus and buttons: the picture at any size, in `colour`, or in the
/// palette's text colour when `colour` is invalid.
QIcon guestGlyphIcon(GuestGlyph glyph, const QColor& colour = QColor());

} // namespace tovelin
