#pragma once

// A long list of people (or tables) to pick one from, with a search field
// above it: the add menus of the guest editor and a guest's "Seat at" menu
// use it when offering one item per entry would make a menu taller than any
// screen. The entries keep the order they are given; the search only hides
// those whose name does not contain it. An entry may show more than its
// name, carry an icon, and be shown but not choosable.

#include <QIcon>
#include <QList>
#include <QString>
#include <QUuid>
#include <QWidget>

class QLineEdit;
class QListView;
class QModelIndex;

namespace tovelin {

class GuestChooserModel;

class GuestChooser final : public QWidget
{
    Q_OBJECT

public:
    struct Person
    {
        QUuid id;
        /// What the search looks in.
        QString name;
        /// What the row shows; the name when empty.
        QString text = {};
        bool enabled = true;
        QIcon icon = {};
    };

    /// `searchHint` is the search field's placeholder and accessible name;
    /// empty gives "Search guests".
    GuestChooser(QList<Person> people, const QString& accessibleName, QWidget* parent = nullptr,
                 const QString& searchHint = {});

    QLineEdit* searchField() const { return search_; }
    QListView* list() const { return list_; }
    /// The people the list shows now, in order.
    QList<QUuid> shownIds() const;

Q_SIGNALS:
    /// The user picked this person (click, or Return on a row or in the
    /// search field). Never sent for an entry that is not enabled.
    void chosen(const QUuid& id);
    /// Escape was pressed: the user goes back without choosing.
    void dismissed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void search(const QString& text);
    void choose(const QModelIndex& index);
    /// Moves the keyboard to the field or the list and has the reader say
    /// which, with the row Return would pick: inside a menu, Qt tells the
    /// reader nothing of a focus that moves between a menu's widgets.
    void focusAndTell(QWidget* target);

    GuestChooserModel* model_;
    QLineEdit* search_;
    QListView* list_;
};

} // namespace tovelin
