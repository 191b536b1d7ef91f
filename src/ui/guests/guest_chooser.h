#pragma once

// A long list of people to pick one from, with a search field above it: the
// add menus of the guest editor use it when offering one item per guest
// would make a menu taller than any screen. The people keep the order they
// are given; the search only hides those whose name does not contain it.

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
        QString name;
    };

    GuestChooser(QList<Person> people, const QString& accessibleName, QWidget* parent = nullptr);

    QLineEdit* searchField() const { return search_; }
    QListView* list() const { return list_; }
    /// The people the list shows now, in order.
    QList<QUuid> shownIds() const;

Q_SIGNALS:
    /// The user picked this person (click, or Return on a row or in the
    /// search field).
    void chosen(const QUuid& id);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void search(const QString& text);
    void choose(const QModelIndex& index);

    GuestChooserModel* model_;
    QLineEdit* search_;
    QListView* list_;
};

} // namespace tovelin
