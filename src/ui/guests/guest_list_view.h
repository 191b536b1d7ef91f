#pragma once

// The list view of the guest panel: rows are activated by a click or Return,
// the context menu opens on a right-click, the Menu key or Shift+F10, and
// the cursor keys step over the section headings.

#include <QListView>

namespace tovelin {

class GuestListView final : public QListView
{
    Q_OBJECT

public:
    explicit GuestListView(QWidget* parent = nullptr);

    /// The first (or last) guest row, or an invalid index.
    QModelIndex firstGuest() const;
    QModelIndex lastGuest() const;

Q_SIGNALS:
    /// A guest row was clicked, or Return was pressed on it.
    void guestActivated(const QModelIndex& index);
    /// The context menu of a guest row is wanted at `globalPos`.
    void menuRequested(const QModelIndex& index, const QPoint& globalPos);

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool isGuest(int row) const;
    /// The nearest guest row from `row` on, stepping by `step`; -1 if none.
    int guestFrom(int row, int step) const;
    void requestMenuForCurrent();
};

} // namespace tovelin
