#pragma once

// The table editor: renames a table, changes its seats, shape and
// reservation on a working copy that only "Save" stores, and lists the
// table's seats with who sits on each, with lock, remove and move buttons
// that act at once (a move onto a taken seat swaps the two guests).

#include "model/records.h"

#include <QDialog>
#include <QUuid>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSpinBox;
class QVBoxLayout;

namespace tovelin {

class Store;

class TableEditor final : public QDialog
{
    Q_OBJECT

public:
    using NoteCallback = std::function<void(const QString&)>;

    TableEditor(Store& store, const SeatTable& table, NoteCallback onNote,
                QWidget* parent = nullptr);

    /// The working copy as the form has it now.
    const SeatTable& working() const { return table_; }

    /// Stores the working copy in one change, reports a seat reduction
    /// through the note callback, and closes.
    void save();
    /// Removes the table in one change and closes.
    void deleteTable();

    QLineEdit* nameField() const { return name_; }
    QSpinBox* seatsField() const { return seats_; }
    QLabel* seatsLabel() const { return seatsLabel_; }
    QComboBox* shapeField() const { return shape_; }
    QCheckBox* reserveSwitch() const { return reserve_; }
    QPushButton* saveButton() const { return save_; }
    QPushButton* cancelButton() const { return cancel_; }
    QPushButton* deleteButton() const { return delete_; }
    /// The guest rows' buttons, in seat order.
    QList<QPushButton*> lockButtons() const;
    QList<QPushButton*> removeButtons() const;
    /// The "Move" buttons: each opens the move menu for its guest.
    QList<QPushButton*> moveButtons() const;
    /// The menu of the table's other seats for the guest whose "Move" was
    /// pressed last.
    QMenu* moveMenu() const { return moveMenu_; }
    /// The rows' texts: "{seat}. {name}" for every seat from 1 to the
    /// table's seats, "{seat}. empty" for a free one, then any guest at the
    /// table without a valid seat of their own.
    QStringList guestRows() const;

private:
    void refreshGuests();
    /// Fills the move menu with the table's seats other than the guest's.
    void fillMoveMenu(const QUuid& guestId);
    /// Moves the guest to the seat, or swaps with whoever sits there, in one
    /// change; says through the note callback why not when refused.
    void moveGuest(const QUuid& guestId, qint64 seatNo);
    /// The button of each guest row that has `objectName`.
    QList<QPushButton*> rowButtons(const QString& objectName) const;

    Store& store_;
    SeatTable table_;
    NoteCallback onNote_;
    QLineEdit* name_;
    QSpinBox* seats_;
    QLabel* seatsLabel_;
    QComboBox* shape_;
    QCheckBox* reserve_;
    QWidget* guestList_;
    QVBoxLayout* guestRows_;
    QPushButton* delete_;
    QPushButton* cancel_;
    QPushButton* save_;
    QMenu* moveMenu_;
};

} // namespace tovelin
