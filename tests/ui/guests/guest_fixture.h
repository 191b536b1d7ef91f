#pragma once

// The real window on a scratch plans file with one small event whose
// guests, tables and pairs each test writes, and helpers that read the guest
// list as the user sees it and click its rows.

#include "ui/shell_fixture.h"

#include "ui/guests/guest_list_model.h"
#include "ui/guests/guest_list_view.h"
#include "ui/guests/guest_panel.h"

#include <QAbstractItemView>
#include <QMenu>
#include <QTest>

#include <initializer_list>
#include <ostream>

// Readable failure messages for texts.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace tovelin::testing {

/// A guest for a fixture; fields not named keep their defaults.
inline Guest guest(const QString& name, const QString& group = {}, const QString& rsvp = {})
{
    Guest g;
    g.name = name;
    g.group = group;
    g.rsvp = Reply::fromText(rsvp);
    return g;
}

/// A menu's entries as text, a separator as "-".
inline QStringList texts(const QMenu* menu)
{
    QStringList t;
    for (const QAction* a : menu->actions())
        t << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return t;
}

/// The menu's entry with the text; a failure, naming the entries there
/// are, when it has none.
inline QAction* item(const QMenu* menu, const QString& text)
{
    for (QAction* a : menu->actions()) {
        if (a->text() == text)
            return a;
    }
    ADD_FAILURE() << "no item " << text.toStdString() << " in "
                  << texts(menu).join(", ").toStdString();
    return nullptr;
}

inline SeatTable seatTable(const QString& name, qint64 seats)
{
    SeatTable t;
    t.name = name;
    t.seats = seats;
    return t;
}

class GuestPanelTest : public ShellTest
{
protected:
    /// Starts the window with one selected event holding exactly these
    /// guests and tables (a guest's table is given by the table's index).
    GuestPanel& startWith(QList<Guest> guests, QList<SeatTable> tables = {},
                          QList<Apart> apart = {}, QList<Apart> together = {})
    {
        TovelinApp& app = start();
        app.store().addEvent(QStringLiteral("Party"));
        app.store().change([&](Event& e) {
            e.guests = guests;
            e.tables = tables;
            e.apart = apart;
            e.together = together;
        });
        return panel();
    }

    Store& store() { return app_->store(); }
    Event event() { return *store().current(); }
    GuestPanel& panel() { return *qobject_cast<GuestPanel*>(app_->window().guestPanel()); }
    GuestListModel& model() { return *panel().model(); }
    GuestListView& list() { return *panel().list(); }

    /// The list as text: headings as "# Title", guests by name.
    QStringList shown()
    {
        QStringList rows;
        for (int r = 0; r < model().rowCount(); ++r) {
            const QModelIndex i = model().index(r, 0);
            const bool heading =
                i.data(GuestListModel::KindRole).toInt() == int(GuestListModel::Kind::header);
            rows << (heading ? QStringLiteral("# ") : QString()) + i.data().toString();
        }
        return rows;
    }

    const Guest& guestNamed(const Event& e, const QString& name)
    {
        for (const Guest& g : e.guests) {
            if (g.name == name)
                return g;
        }
        ADD_FAILURE() << "no guest " << name.toStdString();
        static const Guest none;
        return none;
    }
    Guest guestNamed(const QString& name) { return guestNamed(event(), name); }
    QUuid idOf(const QString& name) { return guestNamed(name).id; }

    QModelIndex rowOf(const QString& name, GuestListModel::Section s)
    {
        return model().index(model().rowOf(idOf(name), s), 0);
    }

    /// Clicks the guest's row in the section, as a user does.
    void clickRow(const QString& name,
                  GuestListModel::Section s = GuestListModel::Section::notSeated)
    {
        const QModelIndex i = rowOf(name, s);
        ASSERT_TRUE(i.isValid()) << name.toStdString();
        list().scrollTo(i);
        QTest::mouseClick(list().viewport(), Qt::LeftButton, {}, list().visualRect(i).center());
    }
};

} // namespace tovelin::testing
