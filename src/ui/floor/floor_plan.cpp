/*
 * Wraps a FloorCanvas in a scroll area and connects it to the rest of the window. Table clicks
 * open a TableEditor, one at a time; refused drops and editor notes go to a MessageBanner that
 * floats over the viewport; focused or newly shown elements are scrolled into sight. Zooming, from
 * the wheel, the shortcuts or the fit command, goes through setZoom, which clamps the scale and
 * keeps one viewport point over the same spot of the plan. Zoom and Show Seats actions are built
 * here, and the seat setting is read from and written to the store.
 */
#include "ui/floor/floor_plan.h"

#include "rules/seating.h"
#include "store/store.h"
#include "ui/common/show_seats.h"
#include "ui/floor/floor_canvas.h"
#include "ui/floor/floor_layout.h"
#include "ui/floor/message_banner.h"
#include "ui/floor/table_editor.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextEdit>
#include <QWheelEvent>

#include <cmath>

namespace tovelin {

namespace fp = floorplan;

namespace {

// Gap between the banner and the viewport's edges; the banner never grows wider than the maximum,
// however wide the view is.
constexpr int kBannerMargin = 8;
constexpr int kBannerMaximumWidth = 560;

// True when the keyboard focus is in a widget that takes typed text. A combo box counts only when
// it is editable, so a plain picker does not block the shortcuts.
bool typingInTextField()
{
    const QWidget* w = QApplication::focusWidget();
    if (!w)
        return false;
    if (const auto* combo = qobject_cast<const QComboBox*>(w))
        return combo->isEditable();
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w);
}

} // namespace

FloorPlan::FloorPlan(Store& store, QWidget* parent) : QScrollArea(parent), store_(store)
{
    setObjectName(QStringLiteral("floorPlan"));
    setAccessibleName(tr("Floor plan"));
    setFrameShape(QFrame::NoFrame);
    // The canvas takes the keyboard, and the keys it leaves (Page Up and
    // Down, say) still reach the view and scroll it.
    setFocusPolicy(Qt::NoFocus);
    // The scroll area does not stretch the canvas to the viewport; the canvas's own size sets how
    // far the view scrolls.
    setWidgetResizable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setBackgroundRole(QPalette::Base);

    canvas_ = new FloorCanvas(store_, this);
    setWidget(canvas_);
    connect(canvas_, &FloorCanvas::tableClicked, this, &FloorPlan::openEditor);
    connect(canvas_, &FloorCanvas::guestOpened, this, &FloorPlan::guestOpened);
    connect(canvas_, &FloorCanvas::dropNoted, this, &FloorPlan::setNote);
    // ensureVisible takes a centre and margins; margins of half the rectangle's size bring the
    // whole rectangle in when it fits the viewport.
    const auto bringIntoSight = [this](const QRect& r) {
        ensureVisible(r.center().x(), r.center().y(), r.width() / 2, r.height() / 2);
    };
    connect(canvas_, &FloorCanvas::elementFocused, this, bringIntoSight);
    // With a little room around it, so the element does not sit on the edge.
    connect(canvas_, &FloorCanvas::elementAppeared, this, [bringIntoSight](const QRect& r) {
        // A 100 × 40 element becomes a 132 × 72 area to show, 16 pixels on each side.
        constexpr int kAir = 16;
        bringIntoSight(r.adjusted(-kAir, -kAir, kAir, kAir));
    });
    // `steps` are wheel notches, so 2 notches scale by 1.25² = 1.5625; `at` is in canvas
    // coordinates and is mapped into the viewport to serve as the anchor.
    connect(canvas_, &FloorCanvas::zoomWheel, this, [this](double steps, QPointF at) {
        setZoom(zoom() * std::pow(fp::kZoomStep, steps), canvas_->mapTo(viewport(), at));
    });

    // Beside the canvas in the viewport, where accessibility tools find it
    // (the scroll area shows them only its viewport and scroll bars); the
    // scroll area moves only the canvas, so the banner stays put.
    banner_ = new MessageBanner(viewport());
    // The OK button has just hidden itself with the banner, so the keyboard is handed back to the
    // canvas.
    connect(banner_, &MessageBanner::dismissed, this, [this] { canvas_->setFocus(); });

    // Window-wide, so the keys work from the guest list or the toolbar too;
    // in a text field they are left to the typing.
    auto makeAction = [this](const QString& name, const QString& text,
                             const QList<QKeySequence>& keys, void (FloorPlan::*slot)()) {
        // The action is added to this widget so that its window-wide shortcut is active while the
        // floor plan is in the window.
        auto* a = new QAction(text, this);
        a->setObjectName(name);
        a->setShortcuts(keys);
        a->setShortcutContext(Qt::WindowShortcut);
        // The text-field check is made each time the shortcut fires, so the focus can move freely
        // between fields and the plan.
        connect(a, &QAction::triggered, this, [this, slot] {
            if (!typingInTextField())
                (this->*slot)();
        });
        addAction(a);
        return a;
    };
    // Ctrl+= is bound beside the standard Zoom In keys, so the key pressed without Shift zooms in
    // as well.
    zoomIn_ = makeAction(QStringLiteral("zoomIn"), tr("Zoom In"),
                         {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)},
                         &FloorPlan::zoomIn);
    zoomOut_ = makeAction(QStringLiteral("zoomOut"), tr("Zoom Out"), {QKeySequence::ZoomOut},
                          &FloorPlan::zoomOut);
    zoomFit_ = makeAction(QStringLiteral("fitFloorPlan"), tr("Fit Floor Plan"),
                          {QKeySequence(Qt::CTRL | Qt::Key_0)}, &FloorPlan::zoomToFit);

    // Show Seats has no shortcut; it starts from the stored setting, and each toggle writes the
    // setting back and redraws the canvas to match.
    showSeats_ = new QAction(tr("Show Seats"), this);
    showSeats_->setObjectName(QStringLiteral("showSeats"));
    showSeats_->setCheckable(true);
    showSeats_->setChecked(seatsShown(store_));
    connect(showSeats_, &QAction::toggled, this, [this](bool on) {
        setSeatsShown(store_, on);
        canvas_->setSeatsShown(on);
    });
}

QString FloorPlan::note() const
{
    return banner_->note();
}

// Placing follows the text, since the banner's height depends on how the new message wraps; an
// empty note leaves the banner hidden and unplaced.
void FloorPlan::setNote(const QString& note)
{
    banner_->setNote(note);
    placeBanner();
}

// editor_ is a QPointer and the dialog deletes itself on close, so the pointer becomes null again
// and a later click can open a new editor. No current event or an unknown table id opens nothing.
// The editor works on a copy of the table.
void FloorPlan::openEditor(const QUuid& tableId)
{
    if (editor_)
        return;
    const std::optional<Event> e = store_.current();
    if (!e)
        return;
    const std::optional<SeatTable> t = table(*e, tableId);
    if (!t)
        return;
    editor_ = new TableEditor(
        store_, *t, [this](const QString& note) { setNote(note); }, this);
    editor_->setAttribute(Qt::WA_DeleteOnClose);
    // Once the dialog is closed by any button, the keyboard returns to the canvas.
    connect(editor_, &QDialog::finished, canvas_, [this] { canvas_->setFocus(); });
    editor_->open();
}

double FloorPlan::zoom() const
{
    return canvas_->zoom();
}

// The plan point under `anchor` is taken before the scale changes; afterwards its new widget
// position is found and the scroll bars are set so it lies under `anchor` again. Example: if the
// point now sits at (400, 300) in the canvas and the anchor is (100, 100), the bars go to 300 and
// 200. Scroll bars clamp to their range, so near the edges the point can drift.
void FloorPlan::setZoom(double zoom, QPointF anchor)
{
    const QPointF planPoint = canvas_->toPlan(canvas_->mapFrom(viewport(), anchor.toPoint()));
    // The lower limit is the fitting scale, so zooming out can always reach a view of the whole
    // plan.
    canvas_->setZoom(fp::clampZoom(zoom, fittingZoom()));
    const QPointF now = canvas_->toWidget(planPoint);
    horizontalScrollBar()->setValue(qRound(now.x() - anchor.x()));
    verticalScrollBar()->setValue(qRound(now.y() - anchor.y()));
}

void FloorPlan::setZoom(double zoom)
{
    // Without an anchor, the viewport's centre stays still.
    setZoom(zoom, QRectF(viewport()->rect()).center());
}

void FloorPlan::zoomIn()
{
    // One step scales by 1.25: 1.0 becomes 1.25, then 1.5625; setZoom clamps the result.
    setZoom(zoom() * fp::kZoomStep);
}

void FloorPlan::zoomOut()
{
    setZoom(zoom() / fp::kZoomStep);
}

// The whole area, not the viewport, is measured, so the result does not depend on whether scroll
// bars are showing at the moment.
double FloorPlan::fittingZoom() const
{
    // Without scroll bars the viewport is as large as the whole area.
    const QSizeF room = QSizeF(size()) - QSizeF(frameWidth() * 2, frameWidth() * 2);
    return fp::fitZoom(canvas_->planSize(), room);
}

// The fitting scale is set on the canvas directly and the view is scrolled to the plan's top-left
// corner.
void FloorPlan::zoomToFit()
{
    canvas_->setZoom(fittingZoom());
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
}

void FloorPlan::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    placeBanner();
}

void FloorPlan::scrollContentsBy(int dx, int dy)
{
    // The canvas has moved under the banner; raising it keeps the banner stacked above the canvas.
    QScrollArea::scrollContentsBy(dx, dy);
    banner_->raise();
}

bool FloorPlan::viewportEvent(QEvent* event)
{
    // Ctrl + wheel over the empty part of the view zooms too.
    if (event->type() == QEvent::Wheel) {
        // angleDelta counts 120 per wheel notch: one notch up zooms in by 1.25, one down zooms out
        // by as much. A Ctrl + wheel event is consumed even with no vertical turn, so it never
        // scrolls the view.
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (wheel->modifiers() & Qt::ControlModifier) {
            const double steps = wheel->angleDelta().y() / 120.0;
            if (steps != 0)
                setZoom(zoom() * std::pow(fp::kZoomStep, steps), wheel->position());
            return true;
        }
    }
    // Scroll bars coming and going resize the viewport alone.
    if (event->type() == QEvent::Resize)
        placeBanner();
    return QScrollArea::viewportEvent(event);
}

// Example: an 800-pixel-wide viewport gives a banner 560 wide at x = 120; a 300-pixel viewport
// gives 284 wide at x = 8. The top is always 8 pixels down, and the height is what the wrapped
// text needs at that width.
void FloorPlan::placeBanner()
{
    if (!banner_->isVisible())
        return;
    const QRect area = viewport()->rect();
    const int width = std::min(area.width() - 2 * kBannerMargin, kBannerMaximumWidth);
    const int height = banner_->heightForWidth(width);
    banner_->setGeometry(area.left() + (area.width() - width) / 2, area.top() + kBannerMargin,
                         width, height);
    banner_->raise();
}

} // namespace tovelin
