/*
 * Draws the current event's tables and venue items at a zoom factor and keeps prepared table views
 * in step with the store by comparing old and new on every change, repainting only what moved or
 * changed when the order of elements holds. Elements are numbered tables first, then items, and
 * that one index is shared by keyboard focus, the focus ring, accessibility notices and the item
 * menu. A left press becomes a carried drag of a table or item, stored on release, or a drag of
 * the guest on a taken chair as text; arrow keys move the focused element in runs folded into a
 * single store step. Guest ids dropped on a table or chair, or chosen in the seat chooser, go
 * through the seating rules in one announced store change. With seats shown, focus can also rest
 * on one chair of the focused table.
 */
#include "ui/floor/floor_canvas.h"

#include "rules/floor_edits.h"
#include "rules/pairs.h"
#include "rules/seat_moves.h"
#include "rules/seating.h"
#include "store/store.h"
#include "ui/common/announce.h"
#include "ui/common/show_seats.h"
#include "ui/common/step_texts.h"
#include "ui/floor/floor_accessible.h"
#include "ui/floor/floor_layout.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDrag>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QIcon>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tovelin {

namespace fp = floorplan;

namespace {

// The tint of every venue item: the dashed outline, the fill at a tenth of its opacity and the
// label text.
QColor purple()
{
    return {175, 82, 222};
}

// The application font at 12 pixels and demi-bold; the same font both measures and draws item
// labels, so the measured lines fit what is painted.
QFont itemFont()
{
    QFont f = QApplication::font();
    f.setPixelSize(12);
    f.setWeight(QFont::DemiBold);
    return f;
}

// Antialiased outlines and the focus ring reach a little past a shape.
constexpr double kPaintSlack = 4;

// Passes the keys that walk a list from a search field to the list.
class ListKeys final : public QObject
{
public:
    // The list is not owned; the filter is parented to the dialog, so it goes with it.
    ListKeys(QListWidget* list, QObject* parent) : QObject(parent), list_(list) {}

protected:
    // Only key presses of Up, Down, Page Up and Page Down are sent on to the list, and returning
    // true keeps the field from handling them as well; typing, Left, Right and Return stay with
    // the field.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Up && key != Qt::Key_Down && key != Qt::Key_PageUp &&
            key != Qt::Key_PageDown)
            return false;
        QCoreApplication::sendEvent(list_, event);
        return true;
    }

private:
    QListWidget* list_;
};

} // namespace

FloorCanvas::FloorCanvas(Store& store, QWidget* parent) : QWidget(parent), store_(store)
{
    // Before anything that asks for the canvas's interface (even setting its
    // name does when a screen reader runs), or Qt keeps a plain one.
    installFloorAccessibility();
    setObjectName(QStringLiteral("floorCanvas"));
    setAccessibleName(tr("Floor plan"));
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    setMouseTracking(false);
    // Read from the store once here; after this only setSeatsShown changes it.
    seats_ = tovelin::seatsShown(store_);
    connect(&store_, &Store::changed, this, &FloorCanvas::refresh);
    // Any other change (an undo, an edit elsewhere) ends a run of key moves:
    // the next press is a step of its own.
    connect(&store_, &Store::changed, this, [this] {
        // movingByKeys_ is true only while moveElementBy is itself changing the store, so the
        // changes a key move makes keep its run going.
        if (!movingByKeys_)
            keyMoves_.reset();
    });
    // With no current event this shows an empty plan.
    refresh();
}

FloorCanvas::~FloorCanvas() = default;

// Scales a plan rectangle to widget pixels and grows it by the paint slack, rounding outwards.
// Example: plan (10, 10, 20×20) at zoom 2 is (20, 20, 40×40), then (16, 16, 48×48) with the slack.
QRect FloorCanvas::widgetRect(const QRectF& planRect) const
{
    const QRectF r(planRect.topLeft() * zoom_, planRect.size() * zoom_);
    return r.adjusted(-kPaintSlack, -kPaintSlack, kPaintSlack, kPaintSlack).toAlignedRect();
}

// !(zoom > 0) also rejects NaN; an equal zoom returns before any resize or repaint.
void FloorCanvas::setZoom(double zoom)
{
    // The limits are the view's: it alone knows how small a large room
    // must be drawn to fit.
    if (!(zoom > 0) || !std::isfinite(zoom) || zoom == zoom_)
        return;
    zoom_ = zoom;
    resizeToPlan();
    update();
}

void FloorCanvas::resizeToPlan()
{
    // Rounded up so the plan's last partial pixel lies inside the widget: a plan 801 wide at zoom
    // 0.5 gives 401 pixels.
    const QSize size(qCeil(planSize_.width() * zoom_), qCeil(planSize_.height() * zoom_));
    if (size != this->size())
        resize(size);
}

// The table being dragged is drawn lifted, larger and about its carried centre, so hit tests,
// repaints and the focus ring all follow the drag; any other table uses its standard frame.
QRectF FloorCanvas::tableRect(qsizetype index) const
{
    const SeatTable& t = tables_.at(index).table();
    QPointF centre(t.x, t.y);
    if (moving_ && *moving_ == t.id) {
        centre += offset_;
        const double side = fp::kTableFrame * fp::kLiftedScale;
        return {centre.x() - side / 2, centre.y() - side / 2, side, side};
    }
    return fp::tableFrame(centre);
}

QRectF FloorCanvas::itemRectAt(qsizetype index) const
{
    const VenueItem& v = items_.at(index);
    QPointF centre(v.x, v.y);
    // Items are carried without a lift: only the centre shifts.
    if (movingItem_ && *movingItem_ == v.id)
        centre += itemOffset_;
    return fp::itemRect(v, centre);
}

qsizetype FloorCanvas::tableAt(QPointF planPoint) const
{
    // Searched from the last table back, so where frames overlap the one painted last, on top, is
    // found; -1 when the point is on no table.
    for (qsizetype i = tables_.size() - 1; i >= 0; --i) {
        if (tableRect(i).contains(planPoint))
            return i;
    }
    return -1;
}

qsizetype FloorCanvas::itemAt(QPointF planPoint) const
{
    // Same order rule as tableAt. Callers test tables first because tables are painted over items.
    for (qsizetype i = items_.size() - 1; i >= 0; --i) {
        if (itemRectAt(i).contains(planPoint))
            return i;
    }
    return -1;
}

// Linear search by id; -1 once the table is gone from the shown list.
qsizetype FloorCanvas::tableIndex(const QUuid& id) const
{
    for (qsizetype i = 0; i < tables_.size(); ++i) {
        if (tables_.at(i).table().id == id)
            return i;
    }
    return -1;
}

qsizetype FloorCanvas::itemIndex(const QUuid& id) const
{
    for (qsizetype i = 0; i < items_.size(); ++i) {
        if (items_.at(i).id == id)
            return i;
    }
    return -1;
}

void FloorCanvas::updatePlanRect(const QRectF& planRect)
{
    update(widgetRect(planRect));
}

// Out-of-range elements, such as -1 for no focus, repaint nothing.
void FloorCanvas::updateElement(int element)
{
    if (element >= 0 && element < elementCount())
        updatePlanRect(elementRect(element));
}

// Builds the new table views in the event's order, reusing an old view wherever wouldDrawLike says
// its picture is unchanged, and collects rectangles to repaint: old places through tableRect,
// which includes any drag offset or lift, and new places through the standard frame. Frames of
// tables whose id is new are also listed as added.
FloorCanvas::TableChanges FloorCanvas::diffTables(const Event& e) const
{
    TableChanges changes;
    changes.views.reserve(e.tables.size());
    const QHash<QUuid, fp::SeatOrder> seated = seatOrderByTable(e);
    const QSet<QUuid> clashing = clashingTables(e);

    // Tables whose picture is unchanged keep their prepared texts and need
    // no repaint; everything else repaints where it was and where it is.
    QHash<QUuid, qsizetype> old;
    old.reserve(tables_.size());
    for (qsizetype i = 0; i < tables_.size(); ++i)
        old.insert(tables_.at(i).table().id, i);

    // Starts true only for equal counts; any new table, duplicate id or table at a different index
    // clears it.
    changes.sameOrder = tables_.size() == e.tables.size();
    // Marks old views already matched; a second table in the event with an already matched id is
    // built afresh, repainted and clears sameOrder, but is not listed as added.
    std::vector<bool> kept(size_t(tables_.size()), false);
    // Static so the reference taken below stays valid for tables at which nobody sits.
    static const fp::SeatOrder nobody;
    for (qsizetype i = 0; i < e.tables.size(); ++i) {
        const SeatTable& t = e.tables.at(i);
        const auto found = seated.constFind(t.id);
        const fp::SeatOrder& guests = found == seated.cend() ? nobody : *found;
        const bool clash = clashing.contains(t.id);
        const auto was = old.constFind(t.id);
        if (was == old.cend() || kept[size_t(*was)]) {
            if (was == old.cend())
                changes.added.append(fp::tableFrame({t.x, t.y}));
            changes.sameOrder = false;
            changes.repaint.append(fp::tableFrame({t.x, t.y}));
            changes.views.append(TableView(t, e.guests, guests, clash, seats_));
            continue;
        }
        kept[size_t(*was)] = true;
        if (*was != i)
            changes.sameOrder = false;
        const TableView& before = tables_.at(*was);
        // Position is compared with the old view's table, not with any drag offset.
        const bool moved = before.table().x != t.x || before.table().y != t.y;
        if (before.wouldDrawLike(t, e.guests, guests, clash, seats_)) {
            // Unchanged picture: keep the measured texts.
            if (moved) {
                changes.repaint.append(tableRect(*was));
                changes.repaint.append(fp::tableFrame({t.x, t.y}));
            }
            changes.views.append(before);
            // The copied view keeps its measured texts; only the table data under it is replaced.
            changes.views.last().setTable(t);
        } else {
            changes.repaint.append(tableRect(*was));
            changes.repaint.append(fp::tableFrame({t.x, t.y}));
            changes.views.append(TableView(t, e.guests, guests, clash, seats_));
        }
    }
    // Old tables that matched nothing were removed: they are repainted where they stood.
    for (qsizetype i = 0; i < tables_.size(); ++i) {
        if (!kept[size_t(i)])
            changes.repaint.append(tableRect(i));
    }
    return changes;
}

QRegion FloorCanvas::dirtyRegion(const Event& e, const QList<QRectF>& tableRects) const
{
    // Only what is on screen needs repainting (the rest is painted when it
    // scrolls into view), and keeping the region to that stays cheap when a
    // change touches every table of a large room.
    const QRect seen = visibleRegion().boundingRect();
    QRegion dirty;
    auto mark = [&](const QRectF& planRect) {
        const QRect r = widgetRect(planRect);
        if (r.intersects(seen))
            dirty += r;
    };
    for (const QRectF& r : tableRects)
        mark(r);
    // Items are compared by index, not id: inserting one item at index 2 of 5 marks the old and
    // new rectangle of every index from 2 on. Running to the larger count also marks trailing
    // items that were removed or added.
    for (qsizetype i = 0; i < std::max(items_.size(), e.items.size()); ++i) {
        const bool had = i < items_.size();
        const bool has = i < e.items.size();
        if (had && has && items_.at(i) == e.items.at(i))
            continue;
        if (had)
            mark(itemRectAt(i));
        if (has)
            mark(fp::itemRect(e.items.at(i)));
    }
    return dirty;
}

// Added table frames and the rectangles of items with new ids are pooled; only when exactly one
// element appeared is its plan rectangle returned, and none or several give nothing.
std::optional<QRectF> FloorCanvas::newElement(const Event& e, bool sameEvent,
                                              const QList<QRectF>& addedTables) const
{
    // A lone new table or item, as the toolbar adds them, lands below the
    // others, often out of sight: the view follows it there. Switching
    // events brings nothing new.
    if (!sameEvent)
        return std::nullopt;
    QList<QRectF> added = addedTables;
    QSet<QUuid> hadItems;
    for (const VenueItem& item : items_)
        hadItems.insert(item.id);
    for (const VenueItem& item : e.items) {
        if (!hadItems.contains(item.id))
            added.append(fp::itemRect(item));
    }
    if (added.size() != 1)
        return std::nullopt;
    return added.first();
}

void FloorCanvas::refresh()
{
    const std::optional<Event> event = store_.current();
    const Event e = event.value_or(Event{});
    // True only when an event is current and it is the one shown before; switching events or
    // having none counts as different.
    const bool sameEvent = event && shownEvent_ == event->id;

    // These three read the old tables_ and items_ (old positions and ids), so they must run before
    // those are replaced below.
    TableChanges tables = diffTables(e);
    const bool sameOrder = tables.sameOrder && items_.size() == e.items.size();
    const QRegion dirty = dirtyRegion(e, tables.repaint);
    const std::optional<QRectF> appeared = newElement(e, sameEvent, tables.added);
    // Updated only after newElement has used the previous value.
    shownEvent_ = event ? std::optional<QUuid>(event->id) : std::nullopt;

    tables_ = std::move(tables.views);
    items_ = e.items;
    planSize_ = fp::canvasSize(e);

    bool focusLost = false;
    // Focus is held by id, so a reordering keeps the keyboard on the same element and only the
    // index is looked up again.
    if (focusId_) {
        int found = -1;
        for (int i = 0; i < elementCount(); ++i) {
            if (elementId(i) == focusId_) {
                found = i;
                break;
            }
        }
        // The element the keyboard was on is gone: its neighbour takes the
        // focus, so that the keyboard is never on nothing.
        if (found < 0 && hasFocus() && elementCount() > 0) {
            // The element now at the same index takes over, clamped to the last: with focus on
            // element 2 of 6 removed, element 2 of the remaining 5 is focused. Without keyboard
            // focus on the canvas, the focus becomes -1 instead.
            found = std::min(focus_, elementCount() - 1);
            focusLost = true;
        }
        focus_ = found;
        focusId_ = elementId(found);
    }
    // The drop highlight is dropped when its table has gone.
    if (target_ && tableIndex(*target_) < 0) {
        target_.reset();
        targetChair_ = 0;
    }
    // The chair focus is cleared when seats are hidden, the focus is not on a table, or that table
    // now has fewer chairs than the focused one.
    if (!seats_ || !elementIsTable(focus_) || focusChair_ > tables_.at(focus_).table().seats)
        focusChair_ = 0;

    resizeToPlan();
    // Changed indices shift what each element is, so the whole widget repaints; otherwise only the
    // dirty part, and nothing when that is empty.
    if (!sameOrder)
        update();
    else if (!dirty.isEmpty())
        update(dirty);
    floorAccessibilityChanged(this);
    // The neighbour that took over is announced with no chair.
    if (focusLost) {
        focusChair_ = 0;
        floorAccessibleFocus(this, focus_, 0);
    }
    // Emitted after the resize, in widget pixels, so the receiver sees the rectangle in the
    // canvas's new size.
    if (appeared)
        Q_EMIT elementAppeared(widgetRect(*appeared));
}

void FloorCanvas::paintEvent(QPaintEvent* event)
{
    // Everything below is drawn in plan units under the zoom scale; the exposed rectangle is
    // converted to plan units, grown a pixel so shapes touching its edge still draw. Items are
    // painted first, tables over them, and the focus ring last.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(zoom_, zoom_);
    const QRectF clip = QRectF(event->rect()).adjusted(-1, -1, 1, 1);
    const QRectF planClip(clip.topLeft() / zoom_, clip.size() / zoom_);

    const QColor tint = purple();
    QColor fill = tint;
    fill.setAlphaF(0.1f);
    QPen dashed(tint, 1.2);
    // Qt counts dash lengths in pen widths, so dividing by the width 1.2 gives dashes of 5 and
    // gaps of 3 plan units.
    dashed.setDashPattern({5 / 1.2, 3 / 1.2});
    const QFont labelFont = itemFont();
    const QFontMetricsF labelMetrics(labelFont);
    for (qsizetype i = 0; i < items_.size(); ++i) {
        const QRectF r = itemRectAt(i);
        if (!r.intersects(planClip))
            continue;
        p.setPen(dashed);
        p.setBrush(fill);
        p.drawRoundedRect(r, 8, 8);
        p.setPen(tint);
        p.setFont(labelFont);
        // Whole words, and an ellipsis where the item is too small, never
        // a word broken across lines or text on the outline.
        const QRectF room =
            r.adjusted(fp::kTextPadding, fp::kTextPadding, -fp::kTextPadding, -fp::kTextPadding);
        const QStringList lines = fp::labelLines(items_.at(i).label, labelMetrics, room.size());
        // Starts the block of lines so that it is centred in the room: two lines of height 15
        // about a centre of 50 begin at 35.
        double y = room.center().y() - lines.size() * labelMetrics.height() / 2;
        for (const QString& line : lines) {
            p.drawText(QRectF(room.left(), y, room.width(), labelMetrics.height()), Qt::AlignCenter,
                       line);
            y += labelMetrics.height();
        }
    }

    const QColor text = palette().color(QPalette::Text);
    for (qsizetype i = 0; i < tables_.size(); ++i) {
        const QRectF r = tableRect(i);
        if (!r.intersects(planClip))
            continue;
        const TableView& view = tables_.at(i);
        const bool lifted = moving_ && *moving_ == view.table().id;
        // tableRect has already lifted the frame; the view is told the same scale so its picture
        // fills it.
        view.paint(p, r.center(), lifted ? fp::kLiftedScale : 1.0, text);
        // The drop target gets a green ring round its frame, and a thinner one round the chair
        // under the hand when there is one.
        if (target_ && *target_ == view.table().id) {
            p.setPen(QPen(TableView::green(), 4));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(r);
            if (targetChair_ > 0) {
                p.setPen(QPen(TableView::green(), 3));
                p.drawEllipse(chairRect(i, targetChair_).adjusted(-3, -3, 3, 3));
            }
        }
    }

    // A focused chair's ring replaces the element's ring. Both pens are cosmetic, so the ring
    // stays two pixels wide at any zoom.
    if (hasFocus() && focus_ >= 0 && focus_ < elementCount() && focusChair_ > 0) {
        const QRectF r = chairRect(focus_, focusChair_).adjusted(-4, -4, 4, 4);
        QPen ring(palette().color(QPalette::Highlight), 2);
        ring.setCosmetic(true);
        p.setPen(ring);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(r);
    } else if (hasFocus() && focus_ >= 0 && focus_ < elementCount()) {
        const QRectF r = elementRect(focus_).adjusted(-2, -2, 2, 2);
        if (r.intersects(planClip)) {
            QPen ring(palette().color(QPalette::Highlight), 2);
            ring.setCosmetic(true);
            p.setPen(ring);
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(r, 10, 10);
        }
    }
}

void FloorCanvas::mousePressEvent(QMouseEvent* event)
{
    // Any press ends a run of key moves, and a press while a drag is under way is ignored.
    keyMoves_.reset();
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    if (dragging())
        return;
    const QPointF at = toPlan(event->position());
    // Kept in widget pixels, because the drag threshold is measured on screen.
    pressPoint_ = event->position();
    pressed_ = Pressed::nothing;
    if (const qsizetype t = tableAt(at); t >= 0) {
        pressed_ = Pressed::table;
        // A snapshot of the table at press time; the stored move starts from it.
        pressedTable_ = tables_.at(t).table();
        setFocusedElement(int(t));
        // A hand on a taken chair takes the guest, not the table.
        if (const ChairHit chair = chairAt(at); chair.table == t && chair.seat > 0) {
            // Chairs are numbered from 1 and the guest list from 0; value() gives a guest with a
            // null id for an empty chair or one past the list.
            const QUuid who = tables_.at(t).chairGuests().value(chair.seat - 1).id;
            if (!who.isNull()) {
                pressed_ = Pressed::guest;
                pressedGuest_ = who;
            }
        }
    } else if (const qsizetype v = itemAt(at); v >= 0) {
        pressed_ = Pressed::item;
        pressedItem_ = items_.at(v);
        setFocusedElement(int(tables_.size() + v));
    }
    event->accept();
}

void FloorCanvas::mouseMoveEvent(QMouseEvent* event)
{
    // Moves count only after a press on something and while the left button is still held.
    if (pressed_ == Pressed::nothing || !(event->buttons() & Qt::LeftButton))
        return;
    dragTo(event->position());
}

// For tables and items, travel is turned into plan points: 30 pixels at zoom 0.5 is a move of 60
// plan points.
void FloorCanvas::dragTo(QPointF widgetPoint)
{
    if (pressed_ == Pressed::guest) {
        if ((widgetPoint - pressPoint_).manhattanLength() >= QApplication::startDragDistance())
            dragGuest();
        return;
    }
    // A press becomes a drag by the hand's travel on screen, whatever the
    // zoom (a pixel of wobble at a small scale is many plan points); the
    // move itself is in plan points.
    const QPointF travel = widgetPoint - pressPoint_;
    const QPointF delta = travel / zoom_;
    if (!dragging()) {
        if (travel.manhattanLength() < QApplication::startDragDistance())
            return;
        if (pressed_ == Pressed::table)
            moving_ = pressedTable_.id;
        else
            movingItem_ = pressedItem_.id;
        setCursor(Qt::ClosedHandCursor);
    }
    // Only the dragged drawing moves: repaint where it was and where it is.
    if (moving_) {
        const qsizetype i = tableIndex(*moving_);
        if (i >= 0)
            updatePlanRect(tableRect(i));
        offset_ = delta;
        if (i >= 0)
            updatePlanRect(tableRect(i));
    } else if (movingItem_) {
        const qsizetype i = itemIndex(*movingItem_);
        if (i >= 0)
            updatePlanRect(itemRectAt(i));
        itemOffset_ = delta;
        if (i >= 0)
            updatePlanRect(itemRectAt(i));
    }
}

void FloorCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    // A release with another button, or after a press on empty floor, does nothing.
    if (event->button() != Qt::LeftButton || pressed_ == Pressed::nothing)
        return;
    if (dragging()) {
        // Wherever it is let go (over the guest list, a scroll bar, outside
        // the window), a drag is stored, clamped like any other; only
        // Escape abandons it.
        dragTo(event->position());
        // The final position is applied before the drag is stored.
        finishDrag(true);
    } else if (pressed_ == Pressed::table || pressed_ == Pressed::guest) {
        pressed_ = Pressed::nothing;
        Q_EMIT tableClicked(pressedTable_.id);
    }
    pressed_ = Pressed::nothing;
}

void FloorCanvas::finishDrag(bool storeIt)
{
    // The drag state is copied first: it is reset below, and the store edit uses these copies.
    const std::optional<QUuid> table = moving_;
    const std::optional<QUuid> item = movingItem_;
    const QPointF tableDelta = offset_;
    const QPointF itemDelta = itemOffset_;
    int element = -1;
    if (table) {
        element = int(tableIndex(*table));
    } else if (item) {
        if (const qsizetype v = itemIndex(*item); v >= 0)
            element = int(tables_.size() + v);
    }
    // The drawing goes back home until the store says otherwise: repaint
    // where it was carried and where it stands, however the drag ends.
    if (element >= 0)
        updatePlanRect(elementRect(element));
    if (table || item)
        unsetCursor();
    moving_.reset();
    movingItem_.reset();
    offset_ = {};
    itemOffset_ = {};
    pressed_ = Pressed::nothing;
    if (element >= 0)
        updatePlanRect(elementRect(element));
    // A cancelled drag ends here with the drawing back home and the store untouched.
    if (!storeIt)
        return;
    if (table) {
        const SeatTable start = pressedTable_;
        // The stored move is computed from the snapshot taken at press time plus the whole carried
        // distance.
        store_.change([&](Event& e) { moveTable(e, start, tableDelta.x(), tableDelta.y()); });
    } else if (item) {
        const VenueItem start = pressedItem_;
        store_.change([&](Event& e) { moveItem(e, start, itemDelta.x(), itemDelta.y()); });
    }
}

void FloorCanvas::dragGuest()
{
    // Cleared first, so the press ends as a guest drag and nothing else.
    pressed_ = Pressed::nothing;
    // The guest's id as plain text, as a row of the guest list offers it,
    // so the list and every table take it alike.
    auto* data = new QMimeData;
    data->setText(idText(pressedGuest_));
    // QDrag takes ownership of the data; exec runs until the drop ends, copying by default.
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
}

void FloorCanvas::cancelDrag()
{
    finishDrag(false);
}

void FloorCanvas::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // The keypad flag is removed so keypad arrows and Enter count as plain ones.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    // Escape first abandons a drag or a pending press, then, if a chair is focused, goes back to
    // the table.
    if (key == Qt::Key_Escape && (dragging() || pressed_ != Pressed::nothing)) {
        cancelDrag();
        event->accept();
        return;
    }
    if (key == Qt::Key_Escape && focusChair_ > 0) {
        setFocusedChair(0);
        event->accept();
        return;
    }
    const bool arrow =
        key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    // With chairs shown, Left and Right go round the focused table's chairs
    // and Ctrl moves the table instead; Up and Down still move it.
    const bool sideways = key == Qt::Key_Left || key == Qt::Key_Right;
    if (sideways && seats_ && elementIsTable(focus_) && mods == Qt::NoModifier && !dragging()) {
        const qint64 seats = tables_.at(focus_).table().seats;
        if (seats > 0) {
            const qint64 from = focusChair_;
            // Walking wraps both ways: with 8 chairs, Right from chair 8 goes to 1, and from the
            // table itself (0) Right gives chair 1 while Left gives chair 8.
            qint64 to = key == Qt::Key_Right ? from + 1 : from - 1;
            if (to < 1)
                to = seats;
            else if (to > seats)
                to = 1;
            keyMoves_.reset();
            setFocusedChair(to);
        }
        // Accepted even for a table with no chairs, so plain Left and Right never move a focused
        // table while seats are shown.
        event->accept();
        return;
    }
    // Ctrl alone is dropped for moves, so Ctrl+arrow moves like an arrow; Shift picks the fine
    // step, and Alt or Meta fall through to other keys.
    const Qt::KeyboardModifiers moveMods = mods & ~Qt::ControlModifier;
    if (arrow && focus_ >= 0 && (moveMods == Qt::NoModifier || moveMods == Qt::ShiftModifier)) {
        // Arrows are swallowed but do nothing while the mouse carries a drag.
        if (!dragging()) {
            const double step = moveMods == Qt::ShiftModifier ? fp::kKeyFineStep : fp::kKeyStep;
            const QPointF delta = key == Qt::Key_Left    ? QPointF(-step, 0)
                                  : key == Qt::Key_Right ? QPointF(step, 0)
                                  : key == Qt::Key_Up    ? QPointF(0, -step)
                                                         : QPointF(0, step);
            moveElementBy(focus_, delta);
        }
        event->accept();
        return;
    }
    // A modifier pressed on its own (Shift before Shift+arrow) is no
    // interruption; any other key ends a run of moves.
    if (key != Qt::Key_Shift && key != Qt::Key_Control && key != Qt::Key_Alt && key != Qt::Key_Meta)
        keyMoves_.reset();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) && focus_ >= 0) {
        if (focusChair_ > 0)
            activateChair(focus_, focusChair_);
        else
            activateElement(focus_);
        event->accept();
        return;
    }
    const bool shiftF10 = key == Qt::Key_F10 && mods == Qt::ShiftModifier;
    if ((shiftF10 || (key == Qt::Key_Menu && mods == Qt::NoModifier)) && focus_ >= 0) {
        showElementMenu(focus_);
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void FloorCanvas::moveElementBy(int element, QPointF delta)
{
    const std::optional<QUuid> id = elementId(element);
    if (!id || dragging())
        return;
    const bool table = elementIsTable(element);
    if (!keyMoves_ || keyMoves_->id != *id) {
        KeyMoves run;
        run.id = *id;
        run.table = table;
        if (table)
            run.startTable = tables_.at(element).table();
        else
            run.startItem = items_.at(element - tables_.size());
        keyMoves_ = run;
    }
    KeyMoves& run = *keyMoves_;
    // Clamped where a drag would stop, so pressing against the edge and
    // back moves at once.
    const QPointF start = table ? QPointF(run.startTable.x, run.startTable.y)
                                : QPointF(run.startItem.x, run.startItem.y);
    // A table's centre stays at least kTableEdge from the top and left, an item's at least half
    // its size. Example: an item 40 wide at x 25, moved left by 10 twice: first 15 is clamped to
    // 20 (total -5); next 10 is clamped to 20 again, total stays -5, and nothing is stored.
    const QPointF least =
        table ? QPointF(kTableEdge, kTableEdge) : QPointF(run.startItem.w / 2, run.startItem.h / 2);
    QPointF next = start + run.total + delta;
    next.setX(std::max(next.x(), least.x()));
    next.setY(std::max(next.y(), least.y()));
    const QPointF total = next - start;
    if (total == run.total)
        return;

    // The run's step so far is the latest one (any other change would have
    // ended the run): the whole run is folded into it, one save per press.
    // Back where it began, the step is taken back.
    movingByKeys_ = true;
    // A table moves from where the run began, an item from where it is.
    const QPointF step = total - run.total;
    const auto move = [&](Event& e) {
        if (table)
            moveTable(e, run.startTable, total.x(), total.y());
        else
            moveItem(e, run.startItem, step.x(), step.y());
    };
    // The first move of a run makes a new store change, a run that comes back to its start undoes
    // that change, and every other press amends it. movingByKeys_ keeps the store's change notice
    // from ending the run meanwhile.
    if (run.total == QPointF())
        store_.change(move);
    else if (total == QPointF())
        store_.undo();
    else
        store_.amendLatest(move);
    movingByKeys_ = false;
    run.total = total;
    // The focus area is reported again because the element has moved.
    if (focus_ >= 0)
        Q_EMIT elementFocused(focusArea());
    // Once per run: a sentence per key press would talk over the next one.
    if (!run.announced) {
        run.announced = true;
        const QString name = table ? run.startTable.name : run.startItem.label;
        announce(this, tr("%1 moved").arg(name));
    }
}

void FloorCanvas::contextMenuEvent(QContextMenuEvent* event)
{
    if (dragging())
        return;
    // A right click opens a menu only for an item not covered by a table; tables have none.
    if (event->reason() == QContextMenuEvent::Mouse) {
        const qsizetype v = tableAt(toPlan(event->pos())) < 0 ? itemAt(toPlan(event->pos())) : -1;
        if (v >= 0) {
            setFocusedElement(int(tables_.size() + v));
            popUpItemMenu(items_.at(v).id, event->globalPos());
        }
        return;
    }
    // The Menu key: some platforms send a context-menu event besides the
    // key press; the menu it opens is already up.
    showElementMenu(focus_);
}

void FloorCanvas::showElementMenu(int element)
{
    // Only items have a menu: indices below the table count, and out-of-range ones, do nothing.
    if (element < int(tables_.size()) || element >= elementCount())
        return;
    // A menu already up is not opened again.
    if (menu_ && menu_->isVisible())
        return;
    const QRect r = widgetRect(elementRect(element));
    popUpItemMenu(items_.at(element - tables_.size()).id, mapToGlobal(r.center()));
}

void FloorCanvas::popUpItemMenu(const QUuid& itemId, const QPoint& globalPos)
{
    // Any earlier menu is closed; each menu deletes itself once closed.
    if (menu_)
        menu_->close();
    QMenu* menu = itemMenu(itemId, this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu_ = menu;
    menu->popup(globalPos);
}

// Each action runs its edit in a store change. The store pointer and item id are captured by
// value, and the menu is the context of each connection, so the edits hold no reference into the
// canvas's lists.
QMenu* FloorCanvas::itemMenu(const QUuid& itemId, QWidget* parent)
{
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("venueItemMenu"));
    const qsizetype i = itemIndex(itemId);
    // A stale id gives the menu an empty name.
    menu->setAccessibleName(i >= 0 ? items_.at(i).label : QString());
    Store* store = &store_;
    auto add = [&](const QString& text, std::function<void(Event&)> edit) {
        QAction* a = menu->addAction(text);
        connect(a, &QAction::triggered, menu, [store, edit] { store->change(edit); });
        return a;
    };
    add(tr("Bigger"), [itemId](Event& e) { scaleItem(e, itemId, kBigger); });
    add(tr("Smaller"), [itemId](Event& e) { scaleItem(e, itemId, kSmaller); });
    add(tr("Turn"), [itemId](Event& e) { turnItem(e, itemId); });
    menu->addSeparator();
    QAction* remove = add(tr("Remove"), [itemId](Event& e) { removeItem(e, itemId); });
    remove->setObjectName(QStringLiteral("removeVenueItem"));
    // Linux menus mark a destructive command with the theme's delete icon.
    if (QIcon::hasThemeIcon(QStringLiteral("edit-delete")))
        remove->setIcon(QIcon::fromTheme(QStringLiteral("edit-delete")));
    return menu;
}

void FloorCanvas::wheelEvent(QWheelEvent* event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        // 120 units are one wheel notch: 240 gives 2 steps, while a touchpad's 40 gives a third of
        // a step.
        const double steps = event->angleDelta().y() / 120.0;
        if (steps != 0)
            Q_EMIT zoomWheel(steps, event->position());
        event->accept();
        return;
    }
    // Ignored without Ctrl, so the event goes on to the parent to scroll.
    event->ignore();
}

void FloorCanvas::focusInEvent(QFocusEvent* event)
{
    const Qt::FocusReason reason = event->reason();
    // Tab comes in at the first element and Shift+Tab at the last, wherever
    // the last visit ended, so that Tab always walks all of them before it
    // leaves. Coming back from a dialog or a message keeps the element.
    enteringFocus_ = true;
    if (reason == Qt::TabFocusReason && elementCount() > 0)
        focusByKeyboard(0);
    else if (reason == Qt::BacktabFocusReason && elementCount() > 0)
        focusByKeyboard(elementCount() - 1);
    else if (focus_ < 0 && elementCount() > 0 && reason != Qt::MouseFocusReason)
        setFocusedElement(0);
    enteringFocus_ = false;
    updateElement(focus_);
    QWidget::focusInEvent(event);
    // Qt tells the tools that the canvas has the focus after this returns;
    // told then, the element is what a screen reader reads, not the canvas.
    QTimer::singleShot(0, this, [this] {
        if (hasFocus() && focus_ >= 0)
            floorAccessibleFocus(this, focus_, focusChair_);
    });
}

void FloorCanvas::focusOutEvent(QFocusEvent* event)
{
    // Popups such as menus keep the run and any drag.
    if (event->reason() != Qt::PopupFocusReason)
        keyMoves_.reset();
    // Losing focus to anything but a popup abandons a drag without storing it.
    if (dragging() && event->reason() != Qt::PopupFocusReason)
        cancelDrag();
    updateElement(focus_);
    QWidget::focusOutEvent(event);
}

bool FloorCanvas::focusNextPrevChild(bool next)
{
    // Tab walks through the tables and items before leaving the canvas.
    if (hasFocus()) {
        const int to = focus_ + (next ? 1 : -1);
        // At the first or last element Tab falls through to Qt and leaves the canvas.
        if (focus_ >= 0 && to >= 0 && to < elementCount()) {
            focusByKeyboard(to);
            return true;
        }
        if (focus_ < 0 && elementCount() > 0) {
            focusByKeyboard(next ? 0 : elementCount() - 1);
            return true;
        }
    }
    return QWidget::focusNextPrevChild(next);
}

void FloorCanvas::setFocusedElement(int element)
{
    // Anything out of range means no focus; refocusing the current element keeps its chair focus.
    if (element < -1 || element >= elementCount())
        element = -1;
    if (element == focus_)
        return;
    updateElement(focus_);
    focusChair_ = 0;
    focus_ = element;
    focusId_ = elementId(element);
    updateElement(focus_);
    // A change of element always returns the focus to the table itself, not a chair.
    if (focus_ >= 0 && !enteringFocus_)
        floorAccessibleFocus(this, focus_, 0);
}

void FloorCanvas::focusByKeyboard(int element)
{
    setFocusedElement(element);
    // Only keyboard focus changes report the area, so the receiver can keep it in view.
    if (focus_ >= 0)
        Q_EMIT elementFocused(focusArea());
}

QRect FloorCanvas::focusArea() const
{
    // A little room around the element, so it does not sit on the edge.
    constexpr int kAir = 16;
    // Empty when nothing is focused.
    if (focus_ < 0 || focus_ >= elementCount())
        return {};
    return widgetRect(elementRect(focus_)).adjusted(-kAir, -kAir, kAir, kAir);
}

QVariant FloorCanvas::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // Tools that ask for the cursor rectangle get the focused element's area.
    if (query == Qt::ImCursorRectangle && focus_ >= 0)
        return QRectF(focusArea());
    return QWidget::inputMethodQuery(query);
}

// Elements 0 to tables-1 are tables and the rest items: with 3 tables and 2 items, element 4 is
// the second item.
std::optional<QUuid> FloorCanvas::elementId(int element) const
{
    if (element < 0 || element >= elementCount())
        return std::nullopt;
    if (element < tables_.size())
        return tables_.at(element).table().id;
    return items_.at(element - tables_.size()).id;
}

QRectF FloorCanvas::elementRect(int element) const
{
    if (element < 0 || element >= elementCount())
        return {};
    if (element < tables_.size())
        return tableRect(element);
    return itemRectAt(element - tables_.size());
}

QString FloorCanvas::elementName(int element) const
{
    if (element < 0 || element >= elementCount())
        return {};
    if (element < tables_.size())
        return tables_.at(element).accessibleName();
    return items_.at(element - tables_.size()).label;
}

void FloorCanvas::activateElement(int element)
{
    // A table opens as if clicked; an item opens its menu.
    if (elementIsTable(element))
        Q_EMIT tableClicked(tables_.at(element).table().id);
    else
        showElementMenu(element);
}

void FloorCanvas::setTarget(const std::optional<QUuid>& tableId, qint64 chair)
{
    // Only the previous and new target tables are repainted; the chair is kept only with a table.
    if (tableId == target_ && chair == targetChair_)
        return;
    if (target_) {
        if (const qsizetype i = tableIndex(*target_); i >= 0)
            updatePlanRect(tableRect(i));
    }
    target_ = tableId;
    targetChair_ = tableId ? chair : 0;
    if (target_) {
        if (const qsizetype i = tableIndex(*target_); i >= 0)
            updatePlanRect(tableRect(i));
    }
}

void FloorCanvas::dragEnterEvent(QDragEnterEvent* event)
{
    // A hand enters over empty floor: the drag is taken on for the whole
    // canvas, or Qt sends it nothing more, and each move decides whether a
    // table is under it.
    if (!event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    hoverDrop(event->position());
    event->acceptProposedAction();
}

void FloorCanvas::dragMoveEvent(QDragMoveEvent* event)
{
    if (!event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    // Accepted only over a table, so empty floor shows a refused drop while moves still arrive.
    if (hoverDrop(event->position()))
        event->acceptProposedAction();
    else
        event->ignore();
}

// Highlights the table under the point, and its chair when that belongs to the same table; returns
// whether a table is there.
bool FloorCanvas::hoverDrop(QPointF widgetPoint)
{
    const QPointF at = toPlan(widgetPoint);
    const qsizetype t = tableAt(at);
    const ChairHit chair = chairAt(at);
    setTarget(t < 0 ? std::nullopt : std::optional<QUuid>(tables_.at(t).table().id),
              chair.table == t ? chair.seat : 0);
    return t >= 0;
}

void FloorCanvas::dragLeaveEvent(QDragLeaveEvent* event)
{
    setTarget(std::nullopt);
    event->accept();
}

void FloorCanvas::dropEvent(QDropEvent* event)
{
    setTarget(std::nullopt);
    // Anything that is not text gives no ids, and the drop is refused.
    const QList<QUuid> ids = event->mimeData()->hasText()
                                 ? fp::droppedGuestIds(event->mimeData()->text())
                                 : QList<QUuid>{};
    if (dropGuestsAt(ids, toPlan(event->position())))
        event->acceptProposedAction();
    else
        event->ignore();
}

bool FloorCanvas::dropGuestsAt(const QList<QUuid>& ids, QPointF planPoint)
{
    const qsizetype t = tableAt(planPoint);
    // Dropping on no table, or with no ids, leaves the store alone.
    if (t < 0 || ids.isEmpty())
        return false;
    const QUuid tableId = tables_.at(t).table().id;
    const ChairHit chair = chairAt(planPoint);
    // 0 asks for the table without a particular chair.
    const qint64 seat = chair.table == t ? chair.seat : 0;
    SeatMoves moves;
    QString note;
    changeAnnounced(store_, this, [&](Event& e) {
        moves = dropGuestsOn(e, ids, tableId, seat);
        note = moves.message(e);
    });
    // Emitted whether or not anything moved; the return value tells whether the drop changed the
    // event.
    Q_EMIT dropNoted(note);
    return moves.changed();
}

void FloorCanvas::setSeatsShown(bool shown)
{
    if (shown == seats_)
        return;
    // The chair focus is cleared because chair numbering and drawing differ between the two looks.
    seats_ = shown;
    focusChair_ = 0;
    // No table draws like it did in the other look, so each is made anew.
    refresh();
    update();
}

// Finds the topmost table under the point and converts the point into the table's own unscaled
// frame, dividing by the lift scale when the table is carried; a default ChairHit comes back when
// seats are hidden or no table is there.
FloorCanvas::ChairHit FloorCanvas::chairAt(QPointF planPoint) const
{
    if (!seats_)
        return {};
    for (qsizetype i = tables_.size() - 1; i >= 0; --i) {
        const QRectF r = tableRect(i);
        if (!r.contains(planPoint))
            continue;
        const double scale = r.width() / fp::kTableFrame;
        const QPointF local = (planPoint - r.topLeft()) / scale;
        return {i, tables_.at(i).chairAt(local)};
    }
    return {};
}

// The reverse of chairAt: the chair's local rectangle scaled and placed on the table's current
// frame; an empty rectangle for a bad table index.
QRectF FloorCanvas::chairRect(qsizetype table, qint64 seat) const
{
    if (table < 0 || table >= tables_.size())
        return {};
    const QRectF frame = tableRect(table);
    const double scale = frame.width() / fp::kTableFrame;
    const QRectF local = tables_.at(table).chairRect(seat);
    return {frame.topLeft() + local.topLeft() * scale, local.size() * scale};
}

void FloorCanvas::updateChair(qsizetype table, qint64 seat)
{
    // Six points of margin cover the focus and target rings drawn outside the chair.
    if (seat > 0)
        updatePlanRect(chairRect(table, seat).adjusted(-6, -6, 6, 6));
}

void FloorCanvas::setFocusedChair(qint64 seat)
{
    // Any seat out of range for the focused table, or with seats hidden, means the table itself.
    if (!seats_ || !elementIsTable(focus_) || seat < 0 || seat > tables_.at(focus_).table().seats)
        seat = 0;
    if (seat == focusChair_)
        return;
    // Element and chair are repainted before and after the change so both the old and new rings
    // are redrawn.
    updateElement(focus_);
    updateChair(focus_, focusChair_);
    focusChair_ = seat;
    updateElement(focus_);
    updateChair(focus_, focusChair_);
    floorAccessibleFocus(this, focus_, focusChair_);
    if (focusChair_ > 0)
        Q_EMIT elementFocused(widgetRect(chairRect(focus_, focusChair_)));
}

// A taken chair opens its guest; an empty one opens the seat chooser, window-modal through open()
// and deleted once closed.
void FloorCanvas::activateChair(int element, qint64 seat)
{
    if (!elementIsTable(element) || seat < 1)
        return;
    const TableView& view = tables_.at(element);
    const QUuid who = view.chairGuests().value(seat - 1).id;
    if (!who.isNull()) {
        Q_EMIT guestOpened(who);
        return;
    }
    QDialog* chooser = seatChooser(view.table().id, seat, this);
    chooser->setAttribute(Qt::WA_DeleteOnClose);
    chooser->open();
}

QDialog* FloorCanvas::seatChooser(const QUuid& tableId, qint64 seat, QWidget* parent)
{
    // Read once: the list reflects the event as it was when the dialog opened.
    const std::optional<Event> e = store_.current();
    const qsizetype t = tableIndex(tableId);
    auto* dialog = new QDialog(parent);
    dialog->setObjectName(QStringLiteral("seatChooser"));
    dialog->setWindowTitle(tr("Seat here"));
    const QString where = t >= 0 ? tables_.at(t).chairAccessibleName(seat) : QString::number(seat);
    dialog->setAccessibleName(tr("Seat here"));
    dialog->setAccessibleDescription(where);
    auto* search = new QLineEdit(dialog);
    search->setObjectName(QStringLiteral("seatChooserSearch"));
    search->setPlaceholderText(tr("Search guests"));
    search->setAccessibleName(tr("Search guests"));
    search->setClearButtonEnabled(true);
    auto* list = new QListWidget(dialog);
    list->setObjectName(QStringLiteral("seatChooserList"));
    list->setAccessibleName(tr("Guests"));
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(search);
    layout->addWidget(list);
    dialog->resize(320, 420);

    // Guests without a table first, then the others with where they sit:
    // choosing one of those moves them here, as a drop on the chair does.
    if (e) {
        QHash<QUuid, QString> tableNames;
        for (const SeatTable& table : e->tables)
            tableNames.insert(table.id, table.name);
        QList<const Guest*> unseated;
        QList<const Guest*> elsewhere;
        for (const Guest& g : e->guests) {
            // Guests already at this table are left out whatever their chair.
            if (g.tableID && *g.tableID == tableId)
                continue;
            (g.tableID ? elsewhere : unseated).append(&g);
        }
        const auto add = [&](const Guest* g) {
            QString text = g->name;
            if (g->tableID) {
                text = tr("%1 (%2, seat %3)")
                           .arg(g->name, tableNames.value(*g->tableID),
                                QString::number(g->seat.value_or(0)));
            }
            auto* row = new QListWidgetItem(text, list);
            // The id picks the guest; the bare name is what the search matches, not the table
            // text.
            row->setData(Qt::UserRole, g->id);
            row->setData(Qt::UserRole + 1, g->name);
            // Locked guests are listed but disabled, and neither the first-row choice nor choose
            // takes them.
            if (g->locked)
                row->setFlags(row->flags() & ~Qt::ItemIsEnabled);
        };
        for (const Guest* g : unseated)
            add(g);
        for (const Guest* g : elsewhere)
            add(g);
    }
    // The first row that is both visible and enabled, or null when there is none.
    const auto firstShown = [list] {
        for (int i = 0; i < list->count(); ++i) {
            QListWidgetItem* row = list->item(i);
            if (!row->isHidden() && (row->flags() & Qt::ItemIsEnabled))
                return row;
        }
        return static_cast<QListWidgetItem*>(nullptr);
    };
    connect(search, &QLineEdit::textChanged, list, [list, firstShown](const QString& text) {
        for (int i = 0; i < list->count(); ++i) {
            QListWidgetItem* row = list->item(i);
            // An empty search matches every name, so clearing it shows all rows again.
            row->setHidden(
                !row->data(Qt::UserRole + 1).toString().contains(text, Qt::CaseInsensitive));
        }
        list->setCurrentItem(firstShown());
    });
    list->setCurrentItem(firstShown());
    Store* store = &store_;
    // Runs the chosen guest onto this chair in one announced change and closes the dialog, which
    // then deletes itself.
    const auto choose = [this, store, dialog, tableId, seat](QListWidgetItem* row) {
        if (!row || !(row->flags() & Qt::ItemIsEnabled))
            return;
        const QUuid guestId = row->data(Qt::UserRole).toUuid();
        SeatMoves moves;
        QString note;
        changeAnnounced(*store, this, [&](Event& ev) {
            moves = dropOnChair(ev, guestId, tableId, seat);
            note = moves.message(ev);
        });
        Q_EMIT dropNoted(note);
        dialog->accept();
    };
    // Return in the field takes the current row, which the filter keeps on the first match.
    connect(search, &QLineEdit::returnPressed, dialog,
            [list, choose] { choose(list->currentItem()); });
    connect(list, &QListWidget::itemActivated, dialog, choose);
    // Up and Down in the search field walk the list, so the keyboard never
    // has to leave the field.
    search->installEventFilter(new ListKeys(list, dialog));
    // Focus returns to the canvas whether the dialog was accepted or cancelled.
    connect(dialog, &QDialog::finished, this, [this] { setFocus(); });
    search->setFocus();
    return dialog;
}

bool FloorCanvas::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        // Tooltips name only the chair under the pointer, and stay valid only while it is inside
        // that chair.
        const ChairHit chair = chairAt(toPlan(help->pos()));
        if (chair.seat > 0) {
            QToolTip::showText(help->globalPos(),
                               tables_.at(chair.table).chairAccessibleName(chair.seat), this,
                               widgetRect(chairRect(chair.table, chair.seat)));
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        // The tooltip event is consumed in both cases; without a chair the tip is hidden and the
        // event marked ignored.
        return true;
    }
    return QWidget::event(event);
}

} // namespace tovelin
