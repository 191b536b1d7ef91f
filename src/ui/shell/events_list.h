#pragma once

// The sidebar: every event of the store, the selection, renaming and
// deleting from a context menu, and adding a new event or the sample.

#include <QPointer>
#include <QUuid>
#include <QWidget>

#include <optional>

class QDialog;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QScrollArea;

namespace tovelin {

class Store;

class EventsList final : public QWidget
{
    Q_OBJECT

public:
    /// Item data role holding the "{g} guests, {t} tables" line of a row.
    static constexpr int kDetailRole = Qt::UserRole + 1;
    /// Item data role holding the event id.
    static constexpr int kIdRole = Qt::UserRole + 2;

    explicit EventsList(Store& store, QWidget* parent = nullptr);

    static QString detailText(qsizetype guests, qsizetype tables);

    QListWidget* rows() const { return rows_; }
    QLineEdit* newNameField() const { return newName_; }
    QPushButton* newButton() const { return newButton_; }
    QPushButton* sampleButton() const { return sampleButton_; }

    /// The context menu of the row (the caller shows and deletes it).
    QMenu* contextMenuFor(int row, QWidget* parent);
    /// Opens the current row's context menu below it, as the Menu key and
    /// Shift+F10 do; nothing without a current row.
    void openMenuForCurrent();
    /// Opens the rename box for the event.
    void startRename(const QUuid& id);
    /// The rename box while it is open, otherwise null.
    QDialog* renameBox() const { return renameBox_; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    /// Scrolls the selected row into view.
    void revealSelection();
    void selectionMoved();
    void addNewEvent();

    Store& store_;
    QScrollArea* scroll_;
    QLabel* header_;
    QListWidget* rows_;
    QLineEdit* newName_;
    QPushButton* newButton_;
    QPushButton* sampleButton_;
    QPointer<QDialog> renameBox_;
    bool syncing_ = false;
};

} // namespace tovelin
