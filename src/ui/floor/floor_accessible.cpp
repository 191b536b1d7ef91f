/*
 * Builds the screen-reader tree of the floor plan canvas. A factory, installed once, gives each
 * FloorCanvas a CanvasAccessible whose children are the tables and then the venue items, each one
 * an ElementAccessible. While seats are shown, a table's children are its chairs, each a
 * ChairAccessible. Child interfaces are registered with QAccessible, cached by element id or seat,
 * and hold ids rather than indexes, so every query looks up the current index from the canvas and
 * an element that is gone turns invalid. floorAccessibilityChanged and floorAccessibleFocus report
 * changes and focus moves; announce sends an event to the listener when one is set, and to Qt
 * otherwise.
 */
#include "ui/floor/floor_accessible.h"

#include "ui/floor/floor_canvas.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace tovelin {

namespace {

class ElementAccessible;

// The interface of the canvas. Children are created on demand and kept per
// element id, so that a tool holding one keeps the same object while the
// table or item exists.
class CanvasAccessible final : public QAccessibleWidget
{
public:
    explicit CanvasAccessible(FloorCanvas* canvas)
        : QAccessibleWidget(canvas, QAccessible::Canvas,
                            QCoreApplication::translate("Floor", "Floor plan"))
    {
    }
    ~CanvasAccessible() override;

    FloorCanvas* canvas() const { return static_cast<FloorCanvas*>(widget()); }

    // Tables come first, then items, in the canvas's element order.
    int childCount() const override { return canvas()->elementCount(); }
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    // Maps the screen point to widget coordinates and then to plan coordinates. A table is tried
    // before an item, so a table lying over an item wins. Items sit after the tables: with 4
    // tables, item 1 is child 5.
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint local = canvas()->mapFromGlobal(QPoint(x, y));
        const QPointF plan = canvas()->toPlan(local);
        qsizetype t = canvas()->tableAt(plan);
        if (t >= 0)
            return child(int(t));
        const qsizetype v = canvas()->itemAt(plan);
        if (v >= 0)
            return child(int(canvas()->tableViews().size() + v));
        return nullptr;
    }
    // Returns the deepest focused object: the focused chair when the element has one, and the
    // element otherwise.
    QAccessibleInterface* focusChild() const override
    {
        if (!canvas()->hasFocus() || canvas()->focusedElement() < 0)
            return nullptr;
        QAccessibleInterface* element = child(canvas()->focusedElement());
        if (QAccessibleInterface* chair = element ? element->focusChild() : nullptr)
            return chair;
        return element;
    }

    /// Drops the children of elements that are gone.
    void prune();

private:
    // Maps an element id to its registered id. The id is checked again on each lookup, since the
    // interface behind it may have been deleted.
    mutable QHash<QUuid, QAccessible::Id> children_;
};

// One chair of a table: "Table 3, seat 5, Chloe Martin"; pressing it opens
// the guest, or the chooser of who sits on an empty chair.
class ChairAccessible final : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    // `table` is the parent interface and is not owned; `seat` counts from 1.
    ChairAccessible(FloorCanvas* canvas, QAccessibleInterface* table, const QUuid& tableId,
                    qint64 seat)
        : canvas_(canvas), table_(table), tableId_(tableId), seat_(seat)
    {
    }

    // Recomputed on each call and relied on by every other member. It is -1 when the canvas is
    // gone, seats are hidden, the table is gone, or the table now has fewer seats than this
    // chair's number.
    int tableIndex() const
    {
        if (!canvas_ || !canvas_->seatsShown())
            return -1;
        const qsizetype i = canvas_->tableIndex(tableId_);
        if (i < 0 || seat_ > canvas_->tableViews().at(i).table().seats)
            return -1;
        return int(i);
    }
    bool isValid() const override { return tableIndex() >= 0; }
    // The chair has no QObject of its own; its window comes from the canvas's top-level widget.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        return canvas_ ? canvas_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override { return isValid() ? table_ : nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        const int i = tableIndex();
        if (i < 0 || t != QAccessible::Name)
            return {};
        return canvas_->tableViews().at(i).chairAccessibleName(seat_);
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        const int i = tableIndex();
        if (i < 0)
            return {};
        // Turns the plan rectangle into widget coordinates through toWidget and the zoom, then
        // into screen coordinates. Example: a 20 by 20 chair at zoom 1.5 is 30 by 30 pixels.
        const QRectF plan = canvas_->chairRect(i, seat_);
        const QRect local =
            QRectF(canvas_->toWidget(plan.topLeft()), plan.size() * canvas_->zoom()).toRect();
        return QRect(canvas_->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        const int i = tableIndex();
        if (i < 0) {
            s.invalid = true;
            return s;
        }
        s.focusable = true;
        // Focused only when the canvas has the keyboard and both its focused element and its
        // focused chair are this one.
        s.focused = canvas_->hasFocus() && canvas_->focusedElement() == i &&
                    canvas_->focusedChair() == seat_;
        s.invisible = !canvas_->isVisible();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }
    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    void doAction(const QString& name) override
    {
        const int i = tableIndex();
        if (i < 0)
            return;
        // Both actions move the canvas's focus to this chair; press then activates it, which opens
        // the guest or the chooser.
        canvas_->setFocus(Qt::OtherFocusReason);
        canvas_->setFocusedElement(i);
        canvas_->setFocusedChair(seat_);
        if (name == pressAction())
            canvas_->activateChair(i, seat_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // Becomes null if the canvas is deleted, which tableIndex checks before any use.
    QPointer<FloorCanvas> canvas_;
    QAccessibleInterface* table_;
    QUuid tableId_;
    qint64 seat_;
};

// Stands for one table, shown as a button, or one venue item, shown as a graphic with a menu. It
// holds the element's id and finds its index afresh on each call.
class ElementAccessible final : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    ElementAccessible(FloorCanvas* canvas, const QUuid& id, bool table)
        : canvas_(canvas), id_(id), table_(table)
    {
    }
    // Deletes, through QAccessible, the chair interfaces it registered, so the chairs go with
    // their table.
    ~ElementAccessible() override
    {
        for (QAccessible::Id id : std::as_const(chairs_))
            QAccessible::deleteAccessibleInterface(id);
    }

    /// The interface of chair `seat` (1 …), made on first need.
    QAccessibleInterface* chair(qint64 seat) const
    {
        // A cached id whose interface was deleted gives null; a new chair is then made and its
        // entry replaced.
        if (const auto found = chairs_.constFind(seat); found != chairs_.cend()) {
            if (QAccessibleInterface* iface = QAccessible::accessibleInterface(*found))
                return iface;
        }
        // chair() is const, yet the chair keeps a non-const pointer to its parent.
        auto* iface = new ChairAccessible(canvas_, const_cast<ElementAccessible*>(this), id_, seat);
        chairs_.insert(seat, QAccessible::registerAccessibleInterface(iface));
        return iface;
    }

    // A table uses its own table index; an item is offset by the table count, which matches the
    // canvas's child order.
    int index() const
    {
        if (!canvas_)
            return -1;
        if (table_) {
            const qsizetype i = canvas_->tableIndex(id_);
            return int(i);
        }
        const qsizetype i = canvas_->itemIndex(id_);
        return i < 0 ? -1 : int(canvas_->tableViews().size() + i);
    }

    bool isValid() const override { return index() >= 0; }

    QRect localRect(int i) const
    {
        const QRectF plan = canvas_->elementRect(i);
        return QRectF(canvas_->toWidget(plan.topLeft()), plan.size() * canvas_->zoom()).toRect();
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        return canvas_ ? canvas_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override
    {
        return canvas_ ? QAccessible::queryAccessibleInterface(canvas_.data()) : nullptr;
    }
    QAccessibleInterface* child(int index) const override
    {
        // Child index 0 is seat 1.
        return index >= 0 && index < childCount() ? chair(index + 1) : nullptr;
    }
    int childCount() const override
    {
        const int i = index();
        if (!table_ || i < 0 || !canvas_->seatsShown())
            return 0;
        // A negative seat count reads as no chairs.
        return int(std::max<qint64>(0, canvas_->tableViews().at(i).table().seats));
    }
    // Searches only the chairs already made, and turns the seat number back into a 0-based index.
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (auto it = chairs_.cbegin(); it != chairs_.cend(); ++it) {
            if (QAccessible::accessibleInterface(*it) == child)
                return int(it.key() - 1);
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const int i = index();
        if (!table_ || i < 0)
            return nullptr;
        const QPointF plan = canvas_->toPlan(canvas_->mapFromGlobal(QPoint(x, y)));
        const FloorCanvas::ChairHit hit = canvas_->chairAt(plan);
        // Only a hit on this table's own chair counts; a seat of 0 or below means no chair was
        // hit.
        return hit.table == i && hit.seat > 0 ? chair(hit.seat) : nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        const int i = index();
        if (i < 0 || !canvas_->hasFocus() || canvas_->focusedElement() != i ||
            canvas_->focusedChair() <= 0)
            return nullptr;
        // focusedChair() is a seat number counting from 1; 0 or below means the table itself has
        // the focus.
        return chair(canvas_->focusedChair());
    }

    QString text(QAccessible::Text t) const override
    {
        const int i = index();
        if (i < 0)
            return {};
        if (t == QAccessible::Name)
            return canvas_->elementName(i);
        if (t == QAccessible::Description && table_) {
            return QObject::tr("Opens the table editor");
        }
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        const int i = index();
        if (i < 0)
            return {};
        const QRect local = localRect(i);
        return QRect(canvas_->mapToGlobal(local.topLeft()), local.size());
    }

    QAccessible::Role role() const override
    {
        // A table is pressed to open its editor; an item has a popup menu, which is why
        // showMenuAction appears below.
        return table_ ? QAccessible::Button : QAccessible::Graphic;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        const int i = index();
        if (i < 0) {
            s.invalid = true;
            return s;
        }
        s.focusable = true;
        s.focused = canvas_->hasFocus() && canvas_->focusedElement() == i;
        // The element counts as offscreen when its rectangle misses the bounding box of what the
        // canvas shows.
        const QRect visible = canvas_->visibleRegion().boundingRect();
        const QRect local = localRect(i);
        s.offscreen = !visible.intersects(local);
        s.invisible = !canvas_->isVisible();
        if (!table_)
            s.hasPopup = true;
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    QStringList actionNames() const override
    {
        return {table_ ? pressAction() : showMenuAction(), setFocusAction()};
    }
    void doAction(const QString& name) override
    {
        const int i = index();
        if (i < 0)
            return;
        // Set focus moves the keyboard to the canvas. Press and show menu only mark the element as
        // focused and then activate it.
        if (name == setFocusAction()) {
            canvas_->setFocus(Qt::OtherFocusReason);
            canvas_->setFocusedElement(i);
        } else if (name == pressAction() || name == showMenuAction()) {
            canvas_->setFocusedElement(i);
            canvas_->activateElement(i);
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<FloorCanvas> canvas_;
    QUuid id_;
    bool table_;
    // Maps a seat number to the registered chair id.
    mutable QHash<qint64, QAccessible::Id> chairs_;
};

// Deleting each element also deletes its chairs, through the element's destructor.
CanvasAccessible::~CanvasAccessible()
{
    for (QAccessible::Id id : std::as_const(children_))
        QAccessible::deleteAccessibleInterface(id);
}

// The index picks an id from the canvas's current lists. Interfaces are cached by id, so the same
// table keeps its object when indexes shift.
QAccessibleInterface* CanvasAccessible::child(int index) const
{
    FloorCanvas* c = canvas();
    if (index < 0 || index >= c->elementCount())
        return nullptr;
    const bool table = c->elementIsTable(index);
    const QUuid id = table ? c->tableViews().at(index).table().id
                           : c->items().at(index - c->tableViews().size()).id;
    if (const auto found = children_.constFind(id); found != children_.cend()) {
        if (QAccessibleInterface* iface = QAccessible::accessibleInterface(*found))
            return iface;
    }
    auto* iface = new ElementAccessible(c, id, table);
    children_.insert(id, QAccessible::registerAccessibleInterface(iface));
    return iface;
}

// Chairs, and any other interface, are not direct children and give -1.
int CanvasAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (const auto* element = dynamic_cast<const ElementAccessible*>(child))
        return element->index();
    return -1;
}

// Erases the entries whose interface is gone or no longer finds its element, and deletes the
// latter; their chair interfaces go with them.
void CanvasAccessible::prune()
{
    for (auto it = children_.begin(); it != children_.end();) {
        QAccessibleInterface* iface = QAccessible::accessibleInterface(*it);
        if (!iface || !iface->isValid()) {
            if (iface)
                QAccessible::deleteAccessibleInterface(*it);
            it = children_.erase(it);
        } else {
            ++it;
        }
    }
}

// Qt calls factories with the object's metaobject class name, which includes the namespace.
QAccessibleInterface* canvasFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("tovelin::FloorCanvas") && object && object->isWidgetType())
        return new CanvasAccessible(static_cast<FloorCanvas*>(object));
    return nullptr;
}

// One listener serves all canvases; while it is set, announce hands events to it instead of to Qt.
AccessibleListener listener = nullptr;

} // namespace

// Returns the previous listener so the caller can put it back.
AccessibleListener listenToFloorAnnouncements(AccessibleListener l)
{
    return std::exchange(listener, l);
}

void announce(QAccessibleEvent& event)
{
    if (listener)
        listener(&event);
    else
        QAccessible::updateAccessibility(&event);
}

void installFloorAccessibility()
{
    // The static's initializer runs once, so repeated calls install the factory only once.
    static const bool installed = [] {
        QAccessible::installFactory(canvasFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void floorAccessibilityChanged(FloorCanvas* canvas)
{
    // Without an active assistive tool, nothing is pruned or sent.
    if (!QAccessible::isActive())
        return;
    if (auto* iface =
            dynamic_cast<CanvasAccessible*>(QAccessible::queryAccessibleInterface(canvas)))
        iface->prune();
    // ObjectReorder makes tools read the children again after elements come, go or change order.
    QAccessibleEvent event(canvas, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&event);
}

void floorAccessibleFocus(FloorCanvas* canvas, int element, qint64 seat)
{
    // A set listener receives focus events even without an active assistive tool; nothing is sent
    // while the canvas lacks the focus.
    if ((!QAccessible::isActive() && !listener) || !canvas->hasFocus())
        return;
    QAccessibleInterface* parent = QAccessible::queryAccessibleInterface(canvas);
    if (!parent)
        return;
    QAccessibleInterface* child = parent->child(element);
    // The chair is child seat - 1. A seat past the table's chairs, or hidden chairs, give null,
    // and then no event is sent at all.
    if (child && seat > 0)
        child = child->child(int(seat - 1));
    if (child) {
        QAccessibleEvent event(child, QAccessible::Focus);
        announce(event);
    }
}

} // namespace tovelin
