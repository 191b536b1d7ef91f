/*
 * Builds each Symbol as a filled path on the 24-unit grid from circles, lines turned into areas by
 * outline, and unions and subtractions of these. It then hands out icons and pixmaps for the
 * symbols. shape builds a path on demand, and cachedShape keeps each built path in a static hash
 * for the rest of the run. The public functions choose between a theme icon named by themeIconName
 * and the drawn path. symbolIcon decides per symbol, toolbarIcon uses the theme only when it has
 * every toolbar symbol, and tintedSymbol recolours a symbolic theme icon or else paints the drawn
 * shape.
 */
#include "ui/icons/symbols.h"

#include "ui/icons/grid_drawing.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

namespace tovelin {

namespace {

using grid::circle;
using grid::kLine;
using grid::outline;
using grid::simplify;
using grid::subtract;
using grid::unite;
// The full grid width, used for ground strips that span the whole picture and for mirroring.
constexpr qreal kGrid = grid::kSize;

// A head and shoulders, filled; `top` is the top of the head, `w` the width
// of the shoulders.
QPainterPath person(qreal cx, qreal top, qreal w)
{
    // The head's radius is 0.27w, and the shoulders start 0.08w below the head, leaving a thin
    // gap. For w = 7.6 and top 5, r ≈ 2.05 and bodyTop ≈ 9.71, so the shoulders end near 13.89.
    const qreal r = w * 0.27;
    QPainterPath p = circle(cx, top + r, r);
    const qreal bodyTop = top + 2 * r + w * 0.08;
    QPainterPath body;
    // The curve's control points lie slightly above bodyTop, rounding the shoulders, and
    // closeSubpath draws the flat base.
    body.moveTo(cx - w / 2, bodyTop + w * 0.55);
    body.cubicTo(cx - w / 2, bodyTop - w * 0.02, cx + w / 2, bodyTop - w * 0.02, cx + w / 2,
                 bodyTop + w * 0.55);
    body.closeSubpath();
    return unite(p, body);
}

QPainterPath gear()
{
    // Eight teeth at 45° steps. Each tooth spans radius 5.6 to 10.6 from the centre, so its inner
    // end is buried in the 7.4 wheel.
    QPainterPath wheel = circle(12, 12, 7.4);
    for (int i = 0; i < 8; ++i) {
        QPainterPath tooth;
        tooth.addRoundedRect(QRectF(-1.9, -10.6, 3.8, 5), 0.8, 0.8);
        QTransform t;
        t.translate(12, 12);
        t.rotate(i * 45.0);
        wheel = unite(wheel, t.map(tooth));
    }
    // The result is a ring: the hole of radius 3.2 is cut after all the teeth are joined.
    return subtract(wheel, circle(12, 12, 3.2));
}

QPainterPath threePeople()
{
    // Two smaller back figures at the sides and a larger front figure placed a little lower
    // between them.
    QPainterPath back = unite(person(5.2, 5.0, 7.6), person(18.8, 5.0, 7.6));
    QPainterPath front = person(12, 6.6, 9.6);
    // A gap around the front figure keeps the three apart at small sizes.
    back = subtract(back, unite(front, outline(front, 2.4)));
    QPainterPath all = unite(back, front);
    QPainterPath ground;
    // A strip from y 20.5 downwards that is cut from the group.
    ground.addRect(QRectF(0, 20.5, kGrid, 4));
    return subtract(all, ground);
}

QPainterPath plusCircle()
{
    // The ring and the cross are outlined as one path, so both have the same kLine width. The
    // cross arms reach 4.7 from the centre, well inside the 9.4 ring.
    QPainterPath lines = circle(12, 12, 9.4);
    lines.moveTo(12, 7.3);
    lines.lineTo(12, 16.7);
    lines.moveTo(7.3, 12);
    lines.lineTo(16.7, 12);
    return outline(lines);
}

QPainterPath heart()
{
    QPainterPath p;
    p.moveTo(12, 20.5);
    p.cubicTo(5, 15.5, 2.5, 12, 2.5, 8.5);
    p.cubicTo(2.5, 5.5, 4.8, 3.5, 7.5, 3.5);
    p.cubicTo(9.5, 3.5, 11.2, 4.7, 12, 6.5);
    p.cubicTo(12.8, 4.7, 14.5, 3.5, 16.5, 3.5);
    p.cubicTo(19.2, 3.5, 21.5, 5.5, 21.5, 8.5);
    p.cubicTo(21.5, 12, 19, 15.5, 12, 20.5);
    p.closeSubpath();
    // Outlining the closed heart gives a heart drawn as a line, not filled.
    return outline(p);
}

QPainterPath warningFilled()
{
    QPainterPath t;
    t.moveTo(12, 3.2);
    t.lineTo(21.6, 20.2);
    t.lineTo(2.4, 20.2);
    t.closeSubpath();
    // Uniting the triangle with its 2.4-wide outline rounds its corners and grows it by 1.2 on
    // every side, so the apex rises from 3.2 to 2.0.
    QPainterPath rounded = unite(t, outline(t, 2.4));
    QPainterPath mark;
    mark.addRoundedRect(QRectF(10.85, 8.4, 2.3, 7.0), 1.1, 1.1);
    mark.addEllipse(QPointF(12, 17.4), 1.3, 1.3);
    // The exclamation mark's bar and dot are cut out as holes in the filled triangle.
    return subtract(rounded, mark);
}

QPainterPath checkCircle()
{
    QPainterPath lines = circle(12, 12, 9.4);
    lines.moveTo(7.6, 12.4);
    lines.lineTo(10.7, 15.4);
    lines.lineTo(16.4, 8.9);
    // A ring with a check mark inside it, all at the kLine width.
    return outline(lines);
}

QPainterPath questionMark(qreal cx, qreal cy, qreal h)
{
    // Drawn as strokes rather than text so that no font is needed.
    QPainterPath q;
    // The coordinates are for a mark 10 units high, scaled by s: h = 15 gives s = 1.5, a stroke
    // 2.85 wide and a dot of radius 1.8.
    const qreal s = h / 10.0;
    q.moveTo(cx - 2.6 * s, cy - 2.2 * s);
    q.cubicTo(cx - 2.6 * s, cy - 5.4 * s, cx + 2.8 * s, cy - 5.4 * s, cx + 2.8 * s, cy - 2.3 * s);
    q.cubicTo(cx + 2.8 * s, cy - 0.2 * s, cx, cy - 0.2 * s, cx, cy + 1.6 * s);
    QPainterPath p = outline(q, 1.9 * s);
    // The dot is added after outlining so it is filled rather than stroked; simplify then merges
    // it with the hook.
    p.addEllipse(QPointF(cx, cy + 4.3 * s), 1.2 * s, 1.2 * s);
    return simplify(p);
}

QPainterPath personQuestion()
{
    // Drawn for the figures bar, where it is as small as a line of footnote
    // text: a plain figure and a large question mark side by side, with no
    // ring or badge whose details would run together at that size.
    QPainterPath figure = person(8.2, 3.6, 13.0);
    QPainterPath ground;
    ground.addRect(QRectF(0, 20.6, kGrid, 4));
    figure = subtract(figure, ground);
    const QPainterPath mark = questionMark(18.3, 11.4, 15.0);
    // Cutting the mark's 2.6-wide outline from the figure leaves a 1.3-unit clear band between the
    // two.
    figure = subtract(figure, unite(mark, outline(mark, 2.6)));
    return unite(figure, mark);
}

QPainterPath circleGrid()
{
    QPainterPath c;
    // The four circles have centres 9.4 apart and reach 3.7 + 0.9 = 4.6 from each centre once
    // outlined, so neighbouring rings are 0.2 units apart.
    for (const QPointF& at :
         {QPointF(7.3, 7.3), QPointF(16.7, 7.3), QPointF(7.3, 16.7), QPointF(16.7, 16.7)})
        c.addEllipse(at, 3.7, 3.7);
    return outline(c);
}

QPainterPath envelopeOpen()
{
    QPainterPath p;
    // The first subpath is the closed envelope with its opened flap peaking at the top. The open
    // lines after it are the inner fold and the two lines from the bottom corners.
    p.moveTo(3, 10.2);
    p.lineTo(12, 3.8);
    p.lineTo(21, 10.2);
    p.lineTo(21, 20.5);
    p.lineTo(3, 20.5);
    p.closeSubpath();
    p.moveTo(3, 10.2);
    p.lineTo(12, 15.6);
    p.lineTo(21, 10.2);
    p.moveTo(3, 20.5);
    p.lineTo(9.6, 14.2);
    p.moveTo(21, 20.5);
    p.lineTo(14.4, 14.2);
    return outline(p);
}

QPainterPath adultAndChild()
{
    QPainterPath limbs;
    // the adult
    limbs.moveTo(8, 8.6);
    limbs.lineTo(8, 14.6);
    limbs.lineTo(5.8, 21.2);
    limbs.moveTo(8, 14.6);
    limbs.lineTo(10.2, 21.2);
    limbs.moveTo(8, 9.8);
    limbs.lineTo(4.6, 14);
    limbs.moveTo(8, 9.8);
    limbs.lineTo(13.6, 13.4);
    // the child, holding the adult's hand
    limbs.moveTo(17.2, 12.8);
    limbs.lineTo(17.2, 17.2);
    limbs.lineTo(15.8, 21.2);
    limbs.moveTo(17.2, 17.2);
    limbs.lineTo(18.6, 21.2);
    limbs.moveTo(17.2, 13.6);
    limbs.lineTo(13.6, 13.4);
    limbs.moveTo(17.2, 13.6);
    limbs.lineTo(20.0, 16.2);
    QPainterPath p = outline(limbs, 2.0);
    // The heads are added as filled circles after the limbs are stroked, so they are solid, not
    // rings.
    p = unite(p, circle(8, 5.2, 2.6));
    p = unite(p, circle(17.2, 10.0, 2.0));
    return p;
}

QPainterPath doorOpen()
{
    QPainterPath frame;
    frame.moveTo(5.5, 21);
    frame.lineTo(5.5, 3);
    frame.lineTo(18.5, 3);
    frame.lineTo(18.5, 21);
    frame.moveTo(2.5, 21);
    frame.lineTo(21.5, 21);
    // Three sides of the frame plus a floor line, all at the kLine width.
    QPainterPath p = outline(frame);
    // The door swings open towards the viewer on its left-hand hinge.
    QPainterPath door;
    door.moveTo(5.5, 3);
    door.lineTo(13, 5.2);
    door.lineTo(13, 22.6);
    door.lineTo(5.5, 21);
    door.closeSubpath();
    // The door quadrilateral is grown by half of its 1.2-wide outline to round its corners, and
    // its lower edge reaches 22.6, below the floor line.
    p = unite(p, unite(door, outline(door, 1.2)));
    // The knob is a hole of radius 0.9 cut from the door.
    return subtract(p, circle(11.2, 13.2, 0.9));
}

QPainterPath twoPeopleSlashed()
{
    QPainterPath front = person(7.4, 9.6, 9.6);
    QPainterPath back = person(16.4, 3.2, 8.8);
    // Cutting the front figure's 2.2-wide outline leaves a 1.1-unit gap between the two figures.
    back = subtract(back, unite(front, outline(front, 2.2)));
    QPainterPath people = unite(front, back);
    QPainterPath ground;
    ground.addRect(QRectF(0, 20.5, kGrid, 4));
    people = subtract(people, ground);
    QPainterPath slash;
    slash.moveTo(3.0, 3.0);
    slash.lineTo(21.0, 21.0);
    // The people are cut along a band 4.8 wide and a slash kLine wide is drawn in its middle,
    // leaving (4.8 − 1.8) / 2 = 1.5 units clear on each side of the slash.
    return unite(subtract(people, outline(slash, 4.8)), outline(slash, kLine));
}

QPainterPath squareOnCircle()
{
    QPainterPath square;
    square.addRoundedRect(QRectF(3.2, 3.2, 11.2, 11.2), 1.6, 1.6);
    // The circle passes behind the square, so its outline stops at the
    // square's edge.
    QPainterPath ring = subtract(outline(circle(14.8, 14.8, 6.4)), unite(square, outline(square)));
    // The square is drawn as an outline only; the ring joins it at the square's outer edge.
    return unite(outline(square), ring);
}

// A four-pointed sparkle centred on (cx, cy).
QPainterPath sparkle(qreal cx, qreal cy, qreal r)
{
    // The four points lie at distance r from the centre, and each quadratic's control point at
    // (±waist, ±waist) pulls the sides in. With r = 3.4, the controls are about 0.95 from the
    // centre.
    const qreal waist = r * 0.28;
    QPainterPath p;
    p.moveTo(cx, cy - r);
    p.quadTo(cx + waist, cy - waist, cx + r, cy);
    p.quadTo(cx + waist, cy + waist, cx, cy + r);
    p.quadTo(cx - waist, cy + waist, cx - r, cy);
    p.quadTo(cx - waist, cy - waist, cx, cy - r);
    p.closeSubpath();
    return p;
}

QPainterPath magicWand()
{
    QPainterPath stick;
    stick.moveTo(3.6, 20.4);
    stick.lineTo(14.2, 9.8);
    QPainterPath p = outline(stick, 2.6);
    // The tip of the wand, a little apart from the handle.
    QPainterPath tip;
    tip.moveTo(15.4, 8.6);
    tip.lineTo(17.0, 7.0);
    p = unite(p, outline(tip, 2.6));
    p = unite(p, sparkle(18.6, 15.4, 3.4));
    p = unite(p, sparkle(9.4, 4.6, 3.0));
    return unite(p, sparkle(19.6, 3.8, 2.2));
}

QPainterPath grid3x3()
{
    QPainterPath cells;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col)
            cells.addRoundedRect(QRectF(3 + col * 6.4, 3 + row * 6.4, 5.2, 5.2), 1.1, 1.1);
    }
    // simplify merges the nine subpaths into a single path.
    return simplify(cells);
}

// A U-turn arrow: the head points left at the top, the shaft runs right,
// turns down and comes back at the bottom. Mirrored for the forward one.
QPainterPath uturn(bool forward)
{
    QPainterPath shaft;
    shaft.moveTo(4.4, 8.4);
    shaft.lineTo(14.0, 8.4);
    // The arc box spans 8.4 to 19.6 and is centred on x 14, so the arc starts at its top, where
    // the line ended. It then sweeps 180° clockwise to the bottom at (14, 19.6).
    shaft.arcTo(QRectF(8.4, 8.4, 11.2, 11.2), 90, -180);
    shaft.lineTo(8.6, 19.6);
    QPainterPath head;
    head.moveTo(8.6, 3.8);
    head.lineTo(4.0, 8.4);
    head.lineTo(8.6, 13.0);
    QPainterPath p = unite(outline(shaft, 2.0), outline(head, 2.0));
    if (forward)
        p = QTransform(-1, 0, 0, 1, kGrid, 0).map(p);
    return p;
}

QPainterPath boxArrowUp()
{
    QPainterPath box;
    // The box is open at the top between 8.4 and 15.6, where the arrow's shaft leaves it.
    box.moveTo(8.4, 9.6);
    box.lineTo(4.8, 9.6);
    box.lineTo(4.8, 21.0);
    box.lineTo(19.2, 21.0);
    box.lineTo(19.2, 9.6);
    box.lineTo(15.6, 9.6);
    QPainterPath arrow;
    arrow.moveTo(12, 15.2);
    arrow.lineTo(12, 2.8);
    arrow.moveTo(8.2, 6.6);
    arrow.lineTo(12, 2.8);
    arrow.lineTo(15.8, 6.6);
    return unite(outline(box), outline(arrow));
}

QPainterPath printer()
{
    QPainterPath lines;
    // The paper going in at the top, the body, the printed sheet below.
    lines.moveTo(7.0, 9.0);
    lines.lineTo(7.0, 3.4);
    lines.lineTo(17.0, 3.4);
    lines.lineTo(17.0, 9.0);
    lines.moveTo(7.0, 17.0);
    lines.lineTo(3.6, 17.0);
    lines.lineTo(3.6, 9.0);
    lines.lineTo(20.4, 9.0);
    lines.lineTo(20.4, 17.0);
    lines.lineTo(17.0, 17.0);
    lines.moveTo(7.0, 13.6);
    lines.lineTo(7.0, 20.6);
    lines.lineTo(17.0, 20.6);
    lines.lineTo(17.0, 13.6);
    // Closes only the last subpath, the printed sheet.
    lines.closeSubpath();
    return outline(lines);
}

QPainterPath trash()
{
    QPainterPath lines;
    lines.moveTo(3.5, 6.2);
    lines.lineTo(20.5, 6.2);
    lines.moveTo(9.2, 6.2);
    lines.lineTo(9.2, 3.4);
    lines.lineTo(14.8, 3.4);
    lines.lineTo(14.8, 6.2);
    lines.moveTo(5.8, 6.2);
    lines.lineTo(7.0, 20.6);
    lines.lineTo(17.0, 20.6);
    lines.lineTo(18.2, 6.2);
    lines.moveTo(10.0, 10.0);
    lines.lineTo(10.0, 16.8);
    lines.moveTo(14.0, 10.0);
    lines.lineTo(14.0, 16.8);
    // Lid, handle, bin body and two ribs, all stroked at 2.0.
    return outline(lines, 2.0);
}

// A value outside the listed symbols gives an empty path.
QPainterPath shape(Symbol s)
{
    switch (s) {
    case Symbol::gear:
        return gear();
    case Symbol::threePeople:
        return threePeople();
    case Symbol::plusCircle:
        return plusCircle();
    case Symbol::heart:
        return heart();
    case Symbol::warningFilled:
        return warningFilled();
    case Symbol::checkCircle:
        return checkCircle();
    case Symbol::personQuestion:
        return personQuestion();
    case Symbol::circleGrid:
        return circleGrid();
    case Symbol::envelopeOpen:
        return envelopeOpen();
    case Symbol::adultAndChild:
        return adultAndChild();
    case Symbol::doorOpen:
        return doorOpen();
    case Symbol::twoPeopleSlashed:
        return twoPeopleSlashed();
    case Symbol::squareOnCircle:
        return squareOnCircle();
    case Symbol::magicWand:
        return magicWand();
    case Symbol::grid3x3:
        return grid3x3();
    case Symbol::uturnBackward:
        return uturn(false);
    case Symbol::uturnForward:
        return uturn(true);
    case Symbol::boxArrowUp:
        return boxArrowUp();
    case Symbol::trash:
        return trash();
    case Symbol::printer:
        return printer();
    }
    return {};
}

// The path arithmetic behind a shape costs far more than drawing it (tens
// of milliseconds for the figure with a question mark), and pictures are
// asked for again on repaints and recolouring: each is built once.
const QPainterPath& cachedShape(Symbol s)
{
    // Keyed by the enum's integer and never cleared. drawnSymbol passes the returned reference at
    // once to grid::icon, whose engine takes the path by value.
    static QHash<int, QPainterPath> shapes;
    auto it = shapes.find(int(s));
    if (it == shapes.end())
        it = shapes.insert(int(s), shape(s));
    return *it;
}

} // namespace

// An empty name means the symbol has no theme equivalent, and callers then use the drawn shape.
QString themeIconName(Symbol s)
{
    switch (s) {
    case Symbol::gear:
        return QStringLiteral("preferences-system");
    case Symbol::threePeople:
        return QStringLiteral("system-users");
    case Symbol::plusCircle:
        return QStringLiteral("list-add");
    case Symbol::heart:
        return QStringLiteral("emblem-favorite");
    case Symbol::warningFilled:
        return QStringLiteral("dialog-warning");
    case Symbol::checkCircle:
        return QStringLiteral("emblem-ok");
    case Symbol::envelopeOpen:
        return QStringLiteral("mail-read");
    case Symbol::squareOnCircle:
        return QStringLiteral("insert-object");
    case Symbol::magicWand:
        return QStringLiteral("tools-wizard");
    case Symbol::grid3x3:
        return QStringLiteral("view-grid");
    case Symbol::uturnBackward:
        return QStringLiteral("edit-undo");
    case Symbol::uturnForward:
        return QStringLiteral("edit-redo");
    case Symbol::boxArrowUp:
        return QStringLiteral("document-export");
    case Symbol::trash:
        return QStringLiteral("edit-delete");
    case Symbol::printer:
        return QStringLiteral("document-print");
    case Symbol::personQuestion:
    case Symbol::circleGrid:
    case Symbol::adultAndChild:
    case Symbol::doorOpen:
    case Symbol::twoPeopleSlashed:
        break;
    }
    return {};
}

QIcon drawnSymbol(Symbol s, const QColor& colour)
{
    return grid::icon(cachedShape(s), colour);
}

QIcon symbolIcon(Symbol s)
{
    const QString name = themeIconName(s);
    // Decided per symbol, so one toolbar can mix theme and drawn pictures; toolbarIcon exists to
    // avoid this.
    if (!name.isEmpty() && QIcon::hasThemeIcon(name))
        return QIcon::fromTheme(name);
    return drawnSymbol(s);
}

bool themeCoversToolbar()
{
    // False as soon as any toolbar symbol has no name or the theme lacks its icon. It is checked
    // anew on each toolbarIcon call.
    for (const Symbol s : kToolbarSymbols) {
        const QString name = themeIconName(s);
        if (name.isEmpty() || !QIcon::hasThemeIcon(name))
            return false;
    }
    return true;
}

QIcon toolbarIcon(Symbol s)
{
    // A theme's coloured pictures beside our line drawings look like two
    // programs in one toolbar.
    return themeCoversToolbar() ? QIcon::fromTheme(themeIconName(s)) : drawnSymbol(s);
}

QPixmap tintedSymbol(Symbol s, const QColor& colour, int size, qreal devicePixelRatio)
{
    const QString name = themeIconName(s);
    const QString symbolic = name + QStringLiteral("-symbolic");
    // The isEmpty test keeps the bare suffix from being looked up for symbols that have no theme
    // name.
    if (!name.isEmpty() && QIcon::hasThemeIcon(symbolic)) {
        // Symbolic theme icons are one-colour shapes: keep their alpha and
        // paint them in the wanted colour.
        QPixmap pm = QIcon::fromTheme(symbolic).pixmap(QSize(size, size), devicePixelRatio);
        if (!pm.isNull()) {
            QPainter p(&pm);
            // SourceIn keeps the pixmap's alpha and replaces its colour, so every visible pixel
            // takes the wanted colour at its original opacity.
            p.setCompositionMode(QPainter::CompositionMode_SourceIn);
            p.fillRect(QRect(QPoint(0, 0), pm.size()), colour);
            return pm;
        }
    }
    // Reached when there is no symbolic theme icon or its pixmap came back null.
    return drawnSymbol(s, colour).pixmap(QSize(size, size), devicePixelRatio);
}

} // namespace tovelin
