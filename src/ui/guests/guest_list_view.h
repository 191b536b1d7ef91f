#pragma once

// The list view of the guest panel: rows are activated by a click or Return,
// the context menu opens on a right-click, the Menu key or Shift+F10, and
// the cursor keys step over the section headings. Ctrl- and Shift-clicks
// and Shift with the cursor keys select several guests, whose drag carries
// every selected id; a section's heading drags all of its guests; seated
// guests dropped on the list are handed on to be unseated. Coming in by the
// keyboard, the cursor rests on the first heading, which is read, and the
// first Down reaches the first guest.

#include "ui/common/spoken_list_view.h"

#include <QMimeData>
#include <QPoint>
#include <QUuid>

namespace tovelin {

class GuestListView final : public SpokenListView
{
    Q_OBJECT

public:
    explicit GuestListView(QWidget* parent = nullptr);

    /// The first (or last) guest row, or an invalid index.
    QModelIndex firstGuest() const;
    QModelIndex lastGuest() const;

    /// What dragging a section's heading carries: the ids of every guest
    /// listed under it, one per line; null for a guest row or an empty
    /// section. The caller owns it.
    QMimeData* headingDragData(const QModelIndex& heading) const;

Q_SIGNALS:
    /// A guest row was clicked, or Return was pressed on it.
    void guestActivated(const QModelIndex& index);
    /// The context menu of a guest row is wanted at `globalPos`.
    void menuRequested(const QModelIndex& index, const QPoint& globalPos);
    /// Guests were dropped on the list (at least one of them seated).
    void guestsDropped(const QList<QUuid>& guestIds);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    bool isGuest(int row) const;
    /// The nearest guest row from `row` on, stepping by `step`; -1 if none.
    int guestFrom(int row, int step) const;
    void requestMenuForCurrent();
    /// The seated guests' ids a drag carries; empty when there are none.
    QList<QUuid> droppable(const QMimeData* mime) const;

    // The press that may become a drag of a heading, and whether the click
    // it starts only changes the selection.
    int pressedHeading_ = -1;
    QPoint pressedAt_;
    bool selectingClick_ = false;
    // The drag over the list carries seated guests.
    bool draggingSeated_ = false;
};

} // namespace tovelin
