#pragma once

// A list that a screen reader hears only while it has the keyboard. Qt tells
// the reader of every move of a list's current row, with or without the
// focus; a list that changes under a field or a check box (a search that
// narrows it, a check-in that rebuilds it) would then have the reader leave
// the control in use and read a row nobody can act on. Here the rows are
// told only while the list holds the focus, and on coming in the current row
// is told after Qt has told of the list, so the reader ends on the row.

#include <QListView>

namespace tovelin {

class SpokenListView : public QListView
{
    Q_OBJECT

public:
    explicit SpokenListView(QWidget* parent = nullptr);

    /// Tells the screen reader that the current row has the focus (nothing
    /// when the list has not, or has no current row).
    void tellCurrentRow();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;
};

} // namespace tovelin
