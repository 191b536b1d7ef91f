#pragma once

// The dialog in which one guest is edited: the details, the seat at the
// guest's table, and the people the guest is kept apart from, sits together
// with (as a must or a wish), sits next to, or would rather not sit with.
// It works on copies and writes them back in one store change when the user
// saves.

#include "model/records.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QVBoxLayout;

namespace tovelin {

class GuestChooser;
class Store;

class GuestEditor final : public QDialog
{
    Q_OBJECT

public:
    /// The pair lists, in the order the dialog shows them.
    enum class Pairs { apart, together, nextTo, ratherApart };
    static constexpr int kPairLists = 4;

    /// `apart`: the event's keep-apart pairs that name the guest, in stored
    /// order. The sit-together pairs are read when the dialog is shown, the
    /// partners and the rather-not pairs from the event as it is now.
    GuestEditor(Store& store, const Guest& guest, const QList<Apart>& apart,
                QWidget* parent = nullptr);

    /// Keeps the dialog, its title bar included, within `room` (a screen's
    /// free area): the form scrolls, Save and Cancel stay in sight. Done on
    /// opening for the screen of the parent.
    void fitTo(const QRect& room);

    /// The working copies.
    Guest workingGuest() const;
    const QList<Apart>& pairs(Pairs which) const { return lists_[int(which)]; }

    QLineEdit* nameField() const { return name_; }
    QLineEdit* groupField() const { return group_; }
    QLineEdit* mealField() const { return meal_; }
    QLineEdit* noteField() const { return note_; }
    QComboBox* replyPicker() const { return reply_; }
    QLineEdit* sideField() const { return side_; }
    QLineEdit* dietaryField() const { return dietary_; }
    QLineEdit* contactField() const { return contact_; }
    QCheckBox* childSwitch() const { return child_; }
    QCheckBox* arrivedSwitch() const { return arrived_; }
    /// Null when the guest has no table.
    QCheckBox* lockSwitch() const { return locked_; }
    /// Where the guest sits ("Table 3 · seat 5"), or that they are not seated.
    QLabel* placeLabel() const { return place_; }
    /// The guest's own seat and the free seats of their table; null when the
    /// guest has no table.
    QComboBox* seatPicker() const { return seat_; }
    QPushButton* saveButton() const { return save_; }
    QPushButton* cancelButton() const { return cancel_; }

    /// A list's section title ("Sit next to") and its add button's text.
    static QString sectionName(Pairs which);
    static QString addText(Pairs which);

    /// The add menu of a list, filled with the people that can be added now.
    QMenu* addMenu(Pairs which);
    /// On a large event the add menu offers its people in this searchable
    /// list instead of one item each; null otherwise.
    GuestChooser* chooser(Pairs which) const;
    /// The "Remove" buttons of a list's rows, in row order.
    QList<QPushButton*> removeButtons(Pairs which) const;
    /// The "Must" / "Would like" pickers of the sit-together rows, in row
    /// order.
    QList<QComboBox*> strengthPickers() const;

    /// Writes the working copies back (one change) and closes the dialog.
    void save();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* addField(const QString& label, const QString& text, const char* name);
    void fillAddMenu(Pairs which);
    void showPairs(Pairs which);
    QList<Apart>& list(Pairs which) { return lists_[int(which)]; }
    void updateSave();
    void updateTabOrder();

    Store& store_;
    Guest guest_;
    QList<Apart> lists_[kPairLists];
    bool shownOnce_ = false;

    QLineEdit* name_ = nullptr;
    QLineEdit* group_ = nullptr;
    QLineEdit* meal_ = nullptr;
    QLineEdit* note_ = nullptr;
    QComboBox* reply_ = nullptr;
    QLineEdit* side_ = nullptr;
    QLineEdit* dietary_ = nullptr;
    QLineEdit* contact_ = nullptr;
    QCheckBox* child_ = nullptr;
    QCheckBox* arrived_ = nullptr;
    QCheckBox* locked_ = nullptr;
    QLabel* place_ = nullptr;
    QComboBox* seat_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QVBoxLayout* rows_[kPairLists] = {};
    QPushButton* addButtons_[kPairLists] = {};
    QMenu* addMenus_[kPairLists] = {};
    QFormLayout* form_ = nullptr;
};

} // namespace tovelin
