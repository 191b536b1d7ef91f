#pragma once

// The pictures of the user interface. Each one comes from the user's icon
// theme when the theme has a picture of the same meaning, and otherwise from
// a small drawing of our own, so that no button is blank on a machine without
// an icon theme (or without an SVG icon engine, which most themes need).

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace tovelin {

enum class Symbol {
    gear,             // settings
    threePeople,      // the empty state
    plusCircle,       // create
    heart,            // the sample wedding
    warningFilled,    // a filled warning triangle
    checkCircle,      // seated
    personQuestion,   // not seated
    circleGrid,       // seats and tables
    envelopeOpen,     // replies
    adultAndChild,    // children
    doorOpen,         // arrivals
    twoPeopleSlashed, // sit-together pairs apart
    squareOnCircle,   // add a venue item
    magicWand,        // seat everyone
    grid3x3,          // tidy tables
    uturnBackward,    // undo
    uturnForward,     // redo
    boxArrowUp,       // export
    trash,            // delete
    printer,          // print
};

inline constexpr Symbol kAllSymbols[] = {
    Symbol::gear,           Symbol::threePeople,   Symbol::plusCircle,     Symbol::heart,
    Symbol::warningFilled,  Symbol::checkCircle,   Symbol::personQuestion, Symbol::circleGrid,
    Symbol::envelopeOpen,   Symbol::adultAndChild, Symbol::doorOpen,       Symbol::twoPeopleSlashed,
    Symbol::squareOnCircle, Symbol::magicWand,     Symbol::grid3x3,        Symbol::uturnBackward,
    Symbol::uturnForward,   Symbol::boxArrowUp,    Symbol::trash,          Symbol::printer};

/// The freedesktop icon name of the same meaning, or empty when the naming
/// scheme has none (then only our drawing is used).
QString themeIconName(Symbol s);

/// For buttons, menus and toolbars: the theme's icon, or our drawing in the
/// palette's text colour (greyed when disabled).
QIcon symbolIcon(Symbol s);

/// The pictures of the window's toolbar.
inline constexpr Symbol kToolbarSymbols[] = {
    Symbol::plusCircle, Symbol::squareOnCircle, Symbol::magicWand,
    Symbol::grid3x3,    Symbol::uturnBackward,  Symbol::uturnForward,
    Symbol::boxArrowUp, Symbol::printer,        Symbol::gear};

/// Whether the current icon theme has a picture for every toolbar symbol.
bool themeCoversToolbar();

/// For the toolbar, whose pictures must look alike: the theme's icon when
/// the theme has all of them, otherwise our drawing, never a mix of both.
QIcon toolbarIcon(Symbol s);

/// A one-colour picture of `size` × `size` device-independent pixels: the
/// theme's symbolic icon recoloured, or our drawing in `colour`.
QPixmap tintedSymbol(Symbol s, const QColor& colour, int size, qreal devicePixelRatio = 1.0);

/// Our own drawing only, in `colour` (invalid: the palette's text colour).
QIcon drawnSymbol(Symbol s, const QColor& colour = QColor());

} // namespace tovelin
