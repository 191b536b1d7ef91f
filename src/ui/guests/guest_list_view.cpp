/*
 * Shows the guest panel's rows, with their section headings, in a list view and makes the headings
 * behave as headings rather than as guests. Two accessibility interfaces, installed through a
 * factory on first construction, give the screen reader one child per model row, a list item for a
 * guest and a heading for a section. The cursor keys skip over headings, and Return, a click, the
 * Menu key or Shift+F10 act only on guest rows. A left press on a heading is remembered, then
 * turned into a drag of that section's guests once the mouse moves far enough, and the release
 * forgets it. A drop is read once on entry to decide whether the whole drag is accepted, and read
 * again on the drop before its ids are emitted.
 */
#include "ui/guests/guest_list_view.h"

#include "ui/guests/guest_list_model.h"

#include "model/records.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPointer>
#include <QRegularExpression>

#include <vector>

namespace tovelin {

namespace {

// The same test as `GuestListView::isGuest`, but taking the model directly, so the accessible row
// can ask it when its view is already gone: a null model, or a row out of range, is no guest.
bool isGuestRow(const QAbstractItemModel* m, int row)
{
    return m && row >= 0 && row < m->rowCount() &&
           m->index(row, 0).data(GuestListModel::KindRole).toInt() ==
               int(GuestListModel::Kind::guest);
}

// One row of the list as the screen reader sees it: a guest is a list item,
// a section's heading is a heading. Orca says "list with n items" counting
// only the list items, so the headings no longer add to the guests.
class GuestRowAccessible final : public QAccessibleInterface
{
public:
    // `row_` is a position in the model, not a guest; it stays right only until the rows change,
    // which is when the parent list forgets and deletes its row interfaces.
    GuestRowAccessible(GuestListView* view, int row) : view_(view), row_(row) {}

    bool isValid() const override
    {
        // The `QPointer` turns null when the view is destroyed, so a row outliving its view
        // reports itself invalid instead of touching it.
        return view_ && view_->model() && row_ < view_->model()->rowCount();
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override
    {
        return view_ ? QAccessible::queryAccessibleInterface(view_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid() || t != QAccessible::Name)
            return {};
        const QModelIndex index = view_->model()->index(row_, 0);
        const QString spoken = index.data(Qt::AccessibleTextRole).toString();
        // Uses the model's spoken text when it has one, and otherwise the text drawn on the row.
        return spoken.isEmpty() ? index.data(Qt::DisplayRole).toString() : spoken;
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect r = view_->visualRect(view_->model()->index(row_, 0));
        // `visualRect` is in viewport coordinates; the reader wants screen coordinates, so the
        // top-left corner is mapped to global and the size kept.
        return QRect(view_->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override
    {
        // With no view left, the model is null and the row reports itself as a heading.
        return isGuestRow(view_ ? view_->model() : nullptr, row_) ? QAccessible::ListItem
                                                                  : QAccessible::Heading;
    }
    QAccessible::State state() const override
    {
        QAccessible::State st;
        if (!isValid()) {
            st.invalid = true;
            return st;
        }
        const QModelIndex index = view_->model()->index(row_, 0);
        // The cursor can rest on a heading, so a heading takes the focus too.
        st.focusable = true;
        st.focused = view_->hasFocus() && view_->currentIndex() == index;
        // Only guest rows say they can be selected; a heading takes the cursor but never the
        // selection, matching the view's cursor moves.
        if (isGuestRow(view_->model(), row_)) {
            st.selectable = true;
            st.multiSelectable = true;
            st.selected = view_->selectionModel() && view_->selectionModel()->isSelected(index);
        }
        // A row scrolled out of the viewport is marked both invisible and offscreen.
        if (!view_->viewport()->rect().intersects(view_->visualRect(index))) {
            st.invisible = true;
            st.offscreen = true;
        }
        return st;
    }

private:
    QPointer<GuestListView> view_;
    int row_;
};

// The list with its rows as children, and nothing else: its scroll bars are
// no rows to count.
class GuestListAccessible final : public QAccessibleWidget
{
public:
    explicit GuestListAccessible(GuestListView* view)
        : QAccessibleWidget(view, QAccessible::List), view_(view)
    {
    }
    int childCount() const override
    {
        // One child per model row, headings included; the scroll bars are not children here.
        return view_ && view_->model() ? view_->model()->rowCount() : 0;
    }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // Checked before the cache is touched, so cached ids always belong to the model the view
        // has now.
        watchModel();
        // The cache grows on demand, with 0 meaning "not yet registered": asking first for child 5
        // makes six entries, of which 0 to 4 stay 0 until they are asked for.
        if (rows_.size() <= size_t(index))
            rows_.resize(index + 1, 0);
        if (!rows_[index]) {
            // Registered once and kept by id, so asking for the same row again returns the same
            // interface until `forgetRows` deletes it.
            rows_[index] =
                QAccessible::registerAccessibleInterface(new GuestRowAccessible(view_, index));
        }
        return QAccessible::accessibleInterface(rows_[index]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Searches only the rows already handed out; a row never asked for is not found and gives
        // -1.
        for (size_t i = 0; i < rows_.size(); ++i) {
            if (rows_[i] && QAccessible::accessibleInterface(rows_[i]) == child)
                return int(i);
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        if (!view_)
            return nullptr;
        // `x` and `y` are screen coordinates, mapped into the viewport where `indexAt` works.
        const QModelIndex index = view_->indexAt(view_->viewport()->mapFromGlobal(QPoint(x, y)));
        return index.isValid() ? child(index.row()) : nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        // No focused child while the view lacks focus or has no current row.
        if (!view_ || !view_->hasFocus() || !view_->currentIndex().isValid())
            return nullptr;
        return child(view_->currentIndex().row());
    }

private:
    // Rows are told apart by their place, so any change to the rows makes
    // the children asked for again.
    void watchModel() const
    {
        QAbstractItemModel* m = view_->model();
        if (m == watched_)
            return;
        forgetRows();
        // Drops every connection from the old model that has the view as its context, so the old
        // model's signals no longer clear this cache.
        if (watched_)
            QObject::disconnect(watched_, nullptr, view_, nullptr);
        watched_ = m;
        if (!m)
            return;
        // Each connection uses the view as its context, so it ends when the view is destroyed.
        auto forget = [this] { forgetRows(); };
        QObject::connect(m, &QAbstractItemModel::modelReset, view_, forget);
        QObject::connect(m, &QAbstractItemModel::rowsInserted, view_, forget);
        QObject::connect(m, &QAbstractItemModel::rowsRemoved, view_, forget);
        QObject::connect(m, &QAbstractItemModel::rowsMoved, view_, forget);
        QObject::connect(m, &QAbstractItemModel::layoutChanged, view_, forget);
        // A destroyed model clears `watched_`, so the next `child` call connects to whatever model
        // the view holds then.
        QObject::connect(m, &QObject::destroyed, view_, [this] {
            forgetRows();
            watched_ = nullptr;
        });
    }
    void forgetRows() const
    {
        for (QAccessible::Id id : rows_) {
            if (id)
                QAccessible::deleteAccessibleInterface(id);
        }
        rows_.clear();
    }

    GuestListView* view_;
    mutable std::vector<QAccessible::Id> rows_;
    mutable QPointer<QAbstractItemModel> watched_;
};

// Answers only for `GuestListView` objects; for any other object it returns null, which leaves
// that object to Qt's other factories.
QAccessibleInterface* guestListAccessible(const QString&, QObject* object)
{
    if (auto* view = qobject_cast<GuestListView*>(object))
        return new GuestListAccessible(view);
    return nullptr;
}

} // namespace

GuestListView::GuestListView(QWidget* parent) : SpokenListView(parent)
{
    // The initialiser of a function-local static runs once, so the factory is installed on the
    // first view built and never again.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(guestListAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setObjectName(QStringLiteral("guestRows"));
    setAccessibleName(tr("Guests"));
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::CopyAction);
    setAcceptDrops(true);
    setDropIndicatorShown(false);

    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        // A Ctrl- or Shift-click picks rows for a drag of several guests;
        // opening the editor (or checking a guest in) would get in its way.
        if (isGuest(index.row()) && !selectingClick_)
            Q_EMIT guestActivated(index);
    });
}

void GuestListView::mousePressEvent(QMouseEvent* event)
{
    // Read by the `clicked` handler, which comes after this press: a Ctrl- or Shift-click only
    // selects.
    selectingClick_ = event->modifiers().testAnyFlags(Qt::ControlModifier | Qt::ShiftModifier);
    const QModelIndex index = indexAt(event->position().toPoint());
    const bool heading = index.isValid() && !isGuest(index.row());
    // Only a left press on a heading may become a heading drag; any other press clears it.
    pressedHeading_ = heading && event->button() == Qt::LeftButton ? index.row() : -1;
    pressedAt_ = event->position().toPoint();
    QListView::mousePressEvent(event);
}

void GuestListView::mouseMoveEvent(QMouseEvent* event)
{
    auto* rows = qobject_cast<GuestListModel*>(model());
    // No heading was pressed, or the left button is up: Qt's own handling, including its drag of
    // selected guest rows.
    if (pressedHeading_ < 0 || !rows || !(event->buttons() & Qt::LeftButton)) {
        QListView::mouseMoveEvent(event);
        return;
    }
    // Under the drag distance nothing happens at all, and the base class is not called, so a small
    // shake of the hand on a heading starts no rubber-band selection.
    if ((event->position().toPoint() - pressedAt_).manhattanLength() <
        QApplication::startDragDistance())
        return;
    // A heading is no row to select, so Qt would start no drag from it; it
    // carries every guest listed under it, such as a household found by
    // searching for its group.
    QMimeData* mime = headingDragData(rows->index(pressedHeading_, 0));
    // Cleared before the drag starts, so mouse moves after it cannot start a second drag from the
    // same press.
    pressedHeading_ = -1;
    if (!mime)
        return;
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    // `exec` blocks until the drop or its cancelling; the drag offers and asks for a copy only.
    drag->exec(Qt::CopyAction, Qt::CopyAction);
    // The drag took the release; the press on the heading is over.
    setState(NoState);
}

QMimeData* GuestListView::headingDragData(const QModelIndex& heading) const
{
    auto* rows = qobject_cast<GuestListModel*>(model());
    if (!rows || !heading.isValid() || isGuest(heading.row()))
        return nullptr;
    // The heading row's section role says which section's guests the drag carries.
    const auto section = GuestListModel::Section(heading.data(GuestListModel::SectionRole).toInt());
    return GuestListModel::mimeFor(rows->sectionGuests(section));
}

void GuestListView::mouseReleaseEvent(QMouseEvent* event)
{
    pressedHeading_ = -1;
    QListView::mouseReleaseEvent(event);
}

QList<QUuid> GuestListView::droppable(const QMimeData* mime) const
{
    auto* rows = qobject_cast<GuestListModel*>(model());
    if (!rows || !mime || !mime->hasText())
        return {};
    // Splits on any run of CR and LF and skips empty pieces, so "a\r\n\r\nb" gives two lines; each
    // line is trimmed, and a line that `parseId` rejects is left out.
    static const QRegularExpression lineBreaks(QStringLiteral("[\\r\\n]+"));
    QList<QUuid> ids;
    for (const QString& line : mime->text().split(lineBreaks, Qt::SkipEmptyParts)) {
        if (const auto id = parseId(line.trimmed()))
            ids.append(*id);
    }
    // All or nothing: when at least one of the ids is seated, every parsed id is returned,
    // unseated ones too; otherwise the list is empty.
    return rows->anySeated(ids) ? ids : QList<QUuid>{};
}

void GuestListView::dragEnterEvent(QDragEnterEvent* event)
{
    // Unseated guests dragged over their own list have nowhere to go. The
    // answer holds for the whole drag: a household of hundreds is not read
    // again at every step of the hand.
    draggingSeated_ = !droppable(event->mimeData()).isEmpty();
    if (!draggingSeated_) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
}

void GuestListView::dragMoveEvent(QDragMoveEvent* event)
{
    // Reuses the answer from `dragEnterEvent` instead of parsing the data again.
    if (draggingSeated_)
        event->acceptProposedAction();
    else
        event->ignore();
}

void GuestListView::dragLeaveEvent(QDragLeaveEvent* event)
{
    draggingSeated_ = false;
    event->accept();
}

void GuestListView::dropEvent(QDropEvent* event)
{
    // The flag is reset first and the data is read again here, so the ids emitted are the ones
    // this drop carries.
    draggingSeated_ = false;
    const QList<QUuid> ids = droppable(event->mimeData());
    if (ids.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    Q_EMIT guestsDropped(ids);
}

bool GuestListView::isGuest(int row) const
{
    const QAbstractItemModel* m = model();
    if (!m || row < 0 || row >= m->rowCount())
        return false;
    return m->index(row, 0).data(GuestListModel::KindRole).toInt() ==
           int(GuestListModel::Kind::guest);
}

// The start row itself is checked first. With rows 0 heading, 1 guest, 2 guest, 3 heading, 4
// guest: `guestFrom(3, 1)` gives 4, `guestFrom(3, -1)` gives 2, and a start outside 0..rowCount-1
// gives -1.
int GuestListView::guestFrom(int row, int step) const
{
    const int count = model() ? model()->rowCount() : 0;
    for (; row >= 0 && row < count; row += step) {
        if (isGuest(row))
            return row;
    }
    return -1;
}

QModelIndex GuestListView::firstGuest() const
{
    const int row = guestFrom(0, 1);
    return row < 0 ? QModelIndex() : model()->index(row, 0);
}

QModelIndex GuestListView::lastGuest() const
{
    const int row = model() ? guestFrom(model()->rowCount() - 1, -1) : -1;
    return row < 0 ? QModelIndex() : model()->index(row, 0);
}

QModelIndex GuestListView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    if (!model())
        return {};
    const QModelIndex current = currentIndex();
    // Home is not counted as backwards, so on a heading it goes to the nearest guest below, not to
    // the first guest.
    const bool backwards = action == MoveUp || action == MovePrevious || action == MovePageUp;
    if (!current.isValid())
        return backwards || action == MoveEnd ? lastGuest() : firstGuest();
    if (!isGuest(current.row())) {
        // On a heading: go to the nearest guest the key points to.
        int row = guestFrom(current.row(), backwards ? -1 : 1);
        // No guest lies the way the key points, for example Down on the last heading of an empty
        // section at the end, so the nearest guest the other way is taken.
        if (row < 0)
            row = guestFrom(current.row(), backwards ? 1 : -1);
        return row < 0 ? QModelIndex() : model()->index(row, 0);
    }
    int row = -1;
    switch (action) {
    case MoveUp:
    case MovePrevious:
        // From the first guest, nothing lies above, `row` stays -1, and the cursor stays where it
        // is.
        row = guestFrom(current.row() - 1, -1);
        break;
    case MoveDown:
    case MoveNext:
        row = guestFrom(current.row() + 1, 1);
        break;
    case MoveHome:
        return firstGuest();
    case MoveEnd:
        return lastGuest();
    case MovePageUp:
    case MovePageDown: {
        // Qt works out how far a page goes; the row it reaches is then moved to the nearest guest,
        // searching in the direction of travel first.
        const QModelIndex paged = QListView::moveCursor(action, modifiers);
        if (!paged.isValid())
            return current;
        const int step = action == MovePageUp ? -1 : 1;
        row = guestFrom(paged.row(), step);
        if (row < 0)
            row = guestFrom(paged.row(), -step);
        break;
    }
    // Any other move, such as Left or Right, keeps the current row.
    default:
        return current;
    }
    return row < 0 ? current : model()->index(row, 0);
}

void GuestListView::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        const QModelIndex current = currentIndex();
        // Return on a heading is not consumed here and goes on to Qt's handling.
        if (isGuest(current.row())) {
            Q_EMIT guestActivated(current);
            event->accept();
            return;
        }
    }
    // Shift+F10 must have Shift alone, and the Menu key no modifier at all; any other combination
    // goes to Qt.
    const bool shiftF10 = key == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier;
    if (shiftF10 || (key == Qt::Key_Menu && event->modifiers() == Qt::NoModifier)) {
        requestMenuForCurrent();
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
}

void GuestListView::requestMenuForCurrent()
{
    const QModelIndex current = currentIndex();
    if (!isGuest(current.row()))
        return;
    // Scrolled into view first, so the row's rectangle is on screen; the menu then opens 24 pixels
    // in from the row's left edge, just under it.
    scrollTo(current);
    const QRect r = visualRect(current);
    Q_EMIT menuRequested(current, viewport()->mapToGlobal(QPoint(r.left() + 24, r.bottom())));
}

void GuestListView::contextMenuEvent(QContextMenuEvent* event)
{
    if (event->reason() == QContextMenuEvent::Mouse) {
        // Mouse events reach the view through its viewport, in its coordinates.
        const QModelIndex index = indexAt(event->pos());
        // A right-click on a guest makes it the current row, so the menu and the cursor agree; a
        // right-click on a heading or on empty space opens nothing.
        if (isGuest(index.row())) {
            setCurrentIndex(index);
            Q_EMIT menuRequested(index, event->globalPos());
        }
    } else {
        // The Menu key: some platforms send it as a context-menu event.
        requestMenuForCurrent();
    }
    // Accepted in every case, headings and empty space included, so the event is not passed on to
    // the parent.
    event->accept();
}

void GuestListView::focusInEvent(QFocusEvent* event)
{
    // Qt would put the cursor on the first guest without a word, and Down
    // would then skip that guest. The heading names the section instead.
    if (!currentIndex().isValid() && model() && model()->rowCount() > 0)
        selectionModel()->setCurrentIndex(model()->index(0, 0), QItemSelectionModel::NoUpdate);
    SpokenListView::focusInEvent(event);
}

void GuestListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A double click is two clicks here; each toggles an arrival at the door.
    mousePressEvent(event);
}

} // namespace tovelin
