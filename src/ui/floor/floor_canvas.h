#pragma once

// The drawing surface of the floor plan: venue items, then tables, at the
// view's zoom. It owns the transient state of the gestures on it (a table or
// item being dragged, the table and chair under a guest being dropped, the
// keyboard focus among tables, their chairs and items) and turns each
// finished gesture into one change of the plan. Everything it shows is
// rebuilt from the store.

#include "model/records.h"
#include "ui/floor/table_view.h"

#include <QList>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QRegion>
#include <QSizeF>
#include <QUuid>
#include <QWidget>

#include <optional>

class QDialog;
class QMenu;

namespace tovelin {

class Store;

class FloorCanvas final : public QWidget
{
    Q_OBJECT

public:
    explicit FloorCanvas(Store& store, QWidget* parent = nullptr);
    ~FloorCanvas() override;

    /// Plan size in plan points (zoom not applied).
    QSizeF planSize() const { return planSize_; }
    double zoom() const { return zoom_; }
    void setZoom(double zoom);

    QPointF toPlan(QPointF widgetPoint) const { return widgetPoint / zoom_; }
    QPointF toWidget(QPointF planPoint) const { return planPoint * zoom_; }
    QRect widgetRect(const QRectF& planRect) const;

    const QList<TableView>& tableViews() const { return tables_; }
    const QList<VenueItem>& items() const { return items_; }

    /// Where the table or item is drawn now, in plan points (a dragged one
    /// where the drag has taken it).
    QRectF tableRect(qsizetype index) const;
    QRectF itemRectAt(qsizetype index) const;
    /// The index of the top-most table / item under a plan point, or -1.
    qsizetype tableAt(QPointF planPoint) const;
    qsizetype itemAt(QPointF planPoint) const;
    qsizetype tableIndex(const QUuid& id) const;
    qsizetype itemIndex(const QUuid& id) const;

    // Transient state, for the accessibility tree and tests.
    std::optional<QUuid> moving() const { return moving_; }
    QPointF offset() const { return offset_; }
    std::optional<QUuid> movingItem() const { return movingItem_; }
    QPointF itemOffset() const { return itemOffset_; }
    std::optional<QUuid> target() const { return target_; }
    /// The chair of the target table under a hovering drag; 0 when none.
    qint64 targetChair() const { return targetChair_; }
    bool dragging() const { return moving_ || movingItem_; }
    /// Ends a drag without storing it.
    void cancelDrag();

    /// The context menu of a venue item; each entry is one change.
    QMenu* itemMenu(const QUuid& itemId, QWidget* parent);

    /// Keyboard focus among the tables (first) and items (after them);
    /// -1 when none.
    int focusedElement() const { return focus_; }
    void setFocusedElement(int element);
    int elementCount() const { return int(tables_.size() + items_.size()); }
    QRectF elementRect(int element) const;
    QString elementName(int element) const;
    bool elementIsTable(int element) const { return element >= 0 && element < tables_.size(); }
    /// Opens the focused table's editor or the focused item's menu.
    void activateElement(int element);
    void showElementMenu(int element);

    /// Moves the element by (dx, dy) plan points, clamped as a drag is. A
    /// run of moves of one element in a row is one undo step.
    void moveElementBy(int element, QPointF delta);

    /// Rebuilds from the store; repaints only what differs.
    void refresh();

    /// Whether tables are drawn with their chairs (the View menu's switch).
    bool seatsShown() const { return seats_; }
    void setSeatsShown(bool shown);

    /// The table and seat number of the chair under a plan point; seat 0
    /// when no chair is there.
    struct ChairHit
    {
        qsizetype table = -1;
        qint64 seat = 0;
    };
    ChairHit chairAt(QPointF planPoint) const;
    /// Where a chair is, in plan points.
    QRectF chairRect(qsizetype table, qint64 seat) const;
    /// The chair of the focused table the keyboard is on; 0 when the table
    /// itself is focused.
    qint64 focusedChair() const { return focusChair_; }
    void setFocusedChair(qint64 seat);
    /// Opens the guest on the focused chair, or the chooser of who sits
    /// on it when it is empty.
    void activateChair(int element, qint64 seat);
    /// The chooser of who sits on an empty chair; choosing is one drop.
    QDialog* seatChooser(const QUuid& tableId, qint64 seat, QWidget* parent);

    /// Drops the guests of dropped text at a plan point: one guest on a
    /// chair takes that chair, anything else goes to the table's free
    /// chairs. One change of the plan; false when nothing was dropped.
    bool dropGuestsAt(const QList<QUuid>& ids, QPointF planPoint);

    /// Where the keyboard is: the focused element, so that a scroll area
    /// that brings the focus into sight shows it and not the whole canvas.
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

Q_SIGNALS:
    /// A table was clicked (pressed and released without dragging).
    void tableClicked(const QUuid& tableId);
    /// The keyboard moved to an element; the view brings it into sight.
    void elementFocused(const QRect& widgetRect);
    /// A table or item appeared in the event shown (added, or brought back
    /// by undo); the view brings it into sight.
    void elementAppeared(const QRect& widgetRect);
    /// Ctrl + wheel: zoom by `steps` wheel notches about `widgetPoint`.
    void zoomWheel(double steps, QPointF widgetPoint);
    /// A guest's editor is asked for (Return on their chair).
    void guestOpened(const QUuid& guestId);
    /// What a drop could not do, for the banner; empty when all went.
    void dropNoted(const QString& note);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    enum class Pressed { nothing, table, item, guest };

    /// The event's tables against the views shown.
    struct TableChanges
    {
        /// One view per table; an unchanged one keeps its prepared texts.
        QList<TableView> views;
        /// Where changed tables were and are, in plan points.
        QList<QRectF> repaint;
        /// Tables not shown before.
        QList<QRectF> added;
        /// Same tables in the same order: repainting `repaint` is enough.
        bool sameOrder = true;
    };
    TableChanges diffTables(const Event& e) const;
    /// The visible part of what changed, tables' `repaint` and items.
    QRegion dirtyRegion(const Event& e, const QList<QRectF>& tableRects) const;
    /// The one table or item added to the event shown, which the view
    /// follows; none when several came at once or the event changed.
    std::optional<QRectF> newElement(const Event& e, bool sameEvent,
                                     const QList<QRectF>& addedTables) const;

    void updatePlanRect(const QRectF& planRect);
    void focusByKeyboard(int element);
    void updateElement(int element);
    void setTarget(const std::optional<QUuid>& tableId, qint64 chair = 0);
    /// Carries the pressed guest off their chair as a guest row's drag.
    void dragGuest();
    void updateChair(qsizetype table, qint64 seat);
    /// Marks the table under a hovering drag; true when there is one.
    bool hoverDrop(QPointF widgetPoint);
    void dragTo(QPointF widgetPoint);
    void finishDrag(bool store);
    void popUpItemMenu(const QUuid& itemId, const QPoint& globalPos);
    /// The focused element's rectangle on the canvas with some air around.
    QRect focusArea() const;
    void resizeToPlan();
    std::optional<QUuid> elementId(int element) const;

    Store& store_;
    QList<TableView> tables_;
    QList<VenueItem> items_;
    /// The event drawn at the last refresh, to tell an added element from
    /// one that comes with switching events.
    std::optional<QUuid> shownEvent_;
    QSizeF planSize_;
    double zoom_ = 1;

    Pressed pressed_ = Pressed::nothing;
    QPointF pressPoint_;
    SeatTable pressedTable_;
    VenueItem pressedItem_;
    QUuid pressedGuest_;

    std::optional<QUuid> moving_;
    QPointF offset_;
    std::optional<QUuid> movingItem_;
    QPointF itemOffset_;
    std::optional<QUuid> target_;
    qint64 targetChair_ = 0;
    bool seats_ = true;

    int focus_ = -1;
    qint64 focusChair_ = 0;
    std::optional<QUuid> focusId_;
    /// Inside focusInEvent: the element is told to the tools afterwards.
    bool enteringFocus_ = false;

    /// Arrow-key moves of one element in a row, stored as one step.
    struct KeyMoves
    {
        QUuid id;
        bool table = false;
        SeatTable startTable;
        VenueItem startItem;
        QPointF total;
        /// Whether the run was told to the screen reader.
        bool announced = false;
    };
    std::optional<KeyMoves> keyMoves_;
    /// The store is changing because of keyboard moves.
    bool movingByKeys_ = false;
    QPointer<QMenu> menu_;
};

} // namespace tovelin
