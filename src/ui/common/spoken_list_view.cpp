#include "ui/common/spoken_list_view.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QTimer>

namespace tovelin {

SpokenListView::SpokenListView(QWidget* parent) : QListView(parent) {}

void SpokenListView::tellCurrentRow()
{
    const QModelIndex current = currentIndex();
    if (!hasFocus() || !current.isValid() || !QAccessible::isActive())
        return;
    QAccessibleEvent event(this, QAccessible::Focus);
    event.setChild(current.row());
    QAccessible::updateAccessibility(&event);
}

void SpokenListView::focusInEvent(QFocusEvent* event)
{
    QListView::focusInEvent(event);
    // Qt tells of the list itself once this returns; the row must come
    // after it, or the reader stops at "list with n items".
    QTimer::singleShot(0, this, &SpokenListView::tellCurrentRow);
}

void SpokenListView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    if (hasFocus())
        QListView::currentChanged(current, previous);
    else
        QAbstractItemView::currentChanged(current, previous);
}

void SpokenListView::selectionChanged(const QItemSelection& selected,
                                      const QItemSelection& deselected)
{
    if (hasFocus())
        QListView::selectionChanged(selected, deselected);
    else
        QAbstractItemView::selectionChanged(selected, deselected);
}

} // namespace tovelin
