#pragma once

// The table editor: renames a table, changes its seats, shape and
// reservation on a working copy that only "Save" stores, and lists the
// guests seated there with lock and remove buttons that act at once.

#include "model/records.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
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
    /// The rows' texts ("{seat}. {name}").
    QStringList guestRows() const;

private:
    void refreshGuests();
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
};

} // namespace tovelin
