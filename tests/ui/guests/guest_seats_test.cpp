// Seats in the guest list: where a row says a guest sits, picking several
// guests and what their drag carries, seated guests dropped back on the
// list, and the seats "Seat at" offers.

#include "guest_fixture.h"

#include "rules/seat_moves.h"
#include "rules/seating.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>

#include <algorithm>
#include <memory>

namespace tovelin::testing {
namespace {

using Section = GuestListModel::Section;

QMenu* submenu(const QMenu* menu, const QString& title)
{
    QAction* a = item(menu, title);
    return a ? a->menu() : nullptr;
}

QList<QUuid> idsIn(const QMimeData* mime)
{
    QList<QUuid> ids;
    if (!mime)
        return ids;
    for (const QString& line : mime->text().split(QLatin1Char('\n')))
        ids << QUuid::fromString(line);
    return ids;
}

// Ann, Bob and Cleo are not seated; Dan sits on seat 3 and Eve (locked) on
// seat 1 of "Long" (six seats); Fay sits at "Short" (two seats) without a
// number.
class GuestSeatsTest : public GuestPanelTest
{
protected:
    void SetUp() override
    {
        QList<Guest> guests{guest("Ann"), guest("Bob"), guest("Cleo"),
                            guest("Dan"), guest("Eve"), guest("Fay")};
        const QList<SeatTable> tables{seatTable("Long", 6), seatTable("Short", 2)};
        guests[3].tableID = tables[0].id;
        guests[3].seat = 3;
        guests[4].tableID = tables[0].id;
        guests[4].seat = 1;
        guests[4].locked = true;
        guests[5].tableID = tables[1].id;
        startWith(guests, tables);
    }

    void click(const QString& name, Section s, Qt::KeyboardModifiers modifiers)
    {
        const QModelIndex i = rowOf(name, s);
        ASSERT_TRUE(i.isValid()) << name.toStdString();
        QTest::mouseClick(list().viewport(), Qt::LeftButton, modifiers,
                          list().visualRect(i).center());
    }

    QStringList selectedNames()
    {
        QStringList names;
        QModelIndexList rows = list().selectionModel()->selectedIndexes();
        std::sort(rows.begin(), rows.end());
        for (const QModelIndex& i : rows)
            names << i.data().toString();
        return names;
    }

    /// Sends a drag of the text over the list and drops it; whether the
    /// list took the drag on.
    bool dropOnList(const QString& text)
    {
        QMimeData mime;
        mime.setText(text);
        const QPoint at = list().viewport()->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(list().viewport(), &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(list().viewport(), &drop);
        return drop.isAccepted();
    }

    std::unique_ptr<QMenu> menuOf(const QString& name)
    {
        return std::unique_ptr<QMenu>(panel().contextMenuFor(idOf(name), nullptr));
    }
};

TEST_F(GuestSeatsTest, RowsSayTheTableAndTheSeat)
{
    const struct
    {
        const char* name;
        QString place;
    } cases[] = {{"Dan", "Long \u00B7 seat 3"}, {"Fay", "Short"}, {"Ann", QString()}};
    for (const auto& c : cases) {
        const Section s = c.place.isEmpty() ? Section::notSeated : Section::seated;
        const QModelIndex row = rowOf(QString::fromUtf8(c.name), s);
        EXPECT_EQ(row.data(GuestListModel::PlaceRole).toString(), c.place) << c.name;
        EXPECT_EQ(row.data(Qt::AccessibleTextRole).toString().contains(c.place), true) << c.name;
    }
    // A table named like a placeholder is shown as typed.
    store().change([](Event& e) { e.tables[0].name = QStringLiteral("%2 & %1"); });
    EXPECT_EQ(rowOf("Dan", Section::seated).data(GuestListModel::PlaceRole).toString(),
              "%2 & %1 \u00B7 seat 3");
}

TEST_F(GuestSeatsTest, CtrlAndShiftPickSeveralWithoutOpeningTheEditor)
{
    click("Ann", Section::notSeated, Qt::NoModifier);
    ASSERT_NE(panel().editor(), nullptr);
    panel().editor()->reject();
    settle();

    click("Cleo", Section::notSeated, Qt::ControlModifier);
    click("Dan", Section::seated, Qt::ControlModifier);
    EXPECT_EQ(panel().editor(), nullptr);
    EXPECT_EQ(selectedNames(), QStringList({"Ann", "Cleo", "Dan"}));

    // The drag carries every picked guest, one id a line, in list order
    // whatever order they were picked in.
    std::unique_ptr<QMimeData> mime(model().mimeData(list().selectionModel()->selectedIndexes()));
    EXPECT_EQ(idsIn(mime.get()), QList<QUuid>({idOf("Ann"), idOf("Cleo"), idOf("Dan")}));

    // The picked guests stay picked while the list is rebuilt under them.
    store().change([](Event& e) { e.guests.append(guest("Gus")); });
    EXPECT_EQ(selectedNames(), QStringList({"Ann", "Cleo", "Dan"}));

    // Shift with the keys runs from the cursor over the heading.
    list().setFocus();
    list().selectionModel()->setCurrentIndex(rowOf("Cleo", Section::notSeated),
                                             QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(&list(), Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(&list(), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(selectedNames(), QStringList({"Cleo", "Gus", "Dan"}));
    EXPECT_EQ(panel().editor(), nullptr);
}

TEST_F(GuestSeatsTest, AHeadingCarriesEveryGuestListedUnderIt)
{
    // Searching for a household narrows the section to it.
    store().change([](Event& e) {
        e.guests[0].group = QStringLiteral("Lind");
        e.guests[2].group = QStringLiteral("Lind");
    });
    QTest::keyClicks(panel().searchField(), "lind");
    const QModelIndex heading = model().index(model().headerRow(Section::notSeated), 0);
    std::unique_ptr<QMimeData> mime(list().headingDragData(heading));
    EXPECT_EQ(idsIn(mime.get()), QList<QUuid>({idOf("Ann"), idOf("Cleo")}));

    const QModelIndex empty = model().index(model().headerRow(Section::seated), 0);
    EXPECT_EQ(list().headingDragData(empty), nullptr);
    EXPECT_EQ(list().headingDragData(rowOf("Ann", Section::notSeated)), nullptr);
}

TEST_F(GuestSeatsTest, SeatedGuestsDroppedOnTheListLeaveTheirTablesInOneStep)
{
    // Only unseated guests (and text that is no id) are refused at once.
    EXPECT_FALSE(dropOnList(idText(idOf("Ann"))));
    EXPECT_FALSE(dropOnList(QStringLiteral("Table 3")));

    const qsizetype depth = store().undoDepth();
    const QString text = QStringList{idText(idOf("Dan")), idText(idOf("Eve")), idText(idOf("Ann")),
                                     idText(idOf("Fay"))}
                             .join(QStringLiteral("\r\n"));
    EXPECT_TRUE(dropOnList(text));
    EXPECT_EQ(store().undoDepth(), depth + 1);
    EXPECT_FALSE(guestNamed("Dan").tableID);
    EXPECT_FALSE(guestNamed("Fay").tableID);
    EXPECT_EQ(guestNamed("Eve").seat, 1);
    EXPECT_TRUE(guestNamed("Eve").locked);
    // Who stayed is said where the panel says what happened.
    EXPECT_EQ(panel().note(), "Locked to their seat, so not moved: Eve.");
    EXPECT_TRUE(panel().noteLine()->isVisibleTo(&panel()));

    // A later drop that leaves nobody behind takes the message away.
    store().change([](Event& e) { seat(e, e.guests[3].id, e.tables[0].id); });
    EXPECT_TRUE(dropOnList(idText(idOf("Dan"))));
    EXPECT_TRUE(panel().note().isEmpty());
}

TEST_F(GuestSeatsTest, SeatAtOffersEachTablesFreeSeats)
{
    auto ann = menuOf("Ann");
    QMenu* seatAt = submenu(ann.get(), "Seat at");
    ASSERT_NE(seatAt, nullptr);
    EXPECT_EQ(texts(seatAt), QStringList({"Long (4 free)", "Short (1 free)"}));
    // Fay has no number but takes room: one seat is left at Short.
    EXPECT_EQ(texts(submenu(seatAt, "Long (4 free)")),
              QStringList({"Lowest free seat", "-", "Seat 2", "Seat 4", "Seat 5", "Seat 6"}));
    EXPECT_EQ(texts(submenu(seatAt, "Short (1 free)")),
              QStringList({"Lowest free seat", "-", "Seat 1"}));

    const qsizetype depth = store().undoDepth();
    item(submenu(seatAt, "Long (4 free)"), "Seat 5")->trigger();
    EXPECT_EQ(guestNamed("Ann").tableID, event().tables[0].id);
    EXPECT_EQ(guestNamed("Ann").seat, 5);
    EXPECT_EQ(store().undoDepth(), depth + 1);

    // At their own table a guest is offered the other free seats only.
    auto dan = menuOf("Dan");
    EXPECT_EQ(texts(submenu(submenu(dan.get(), "Seat at"), "Long (3 free)")),
              QStringList({"Seat 2", "Seat 4", "Seat 6"}));
    item(submenu(submenu(dan.get(), "Seat at"), "Long (3 free)"), "Seat 6")->trigger();
    EXPECT_EQ(guestNamed("Dan").seat, 6);
    EXPECT_EQ(guestNamed("Dan").tableID, event().tables[0].id);

    // A full own table leaves nothing to choose.
    store().change([](Event& e) { seat(e, e.guests[1].id, e.tables[1].id); });
    auto fay = menuOf("Fay");
    QMenu* full = submenu(submenu(fay.get(), "Seat at"), "Short (0 free)");
    ASSERT_NE(full, nullptr);
    ASSERT_EQ(texts(full), QStringList({"No other seat free"}));
    EXPECT_FALSE(full->actions()[0]->isEnabled());
}

TEST_F(GuestSeatsTest, ReturnOrAClickOnATableSeatsAtTheLowestFreeSeat)
{
    auto menu = menuOf("Ann");
    QMenu* seatAt = submenu(menu.get(), "Seat at");
    ASSERT_NE(seatAt, nullptr);
    seatAt->setActiveAction(seatAt->actions()[0]);
    const qsizetype depth = store().undoDepth();
    QTest::keyClick(seatAt, Qt::Key_Return);
    EXPECT_EQ(guestNamed("Ann").tableID, event().tables[0].id);
    EXPECT_EQ(guestNamed("Ann").seat, 2);
    EXPECT_EQ(store().undoDepth(), depth + 1);

    auto bobs = menuOf("Bob");
    QMenu* bobSeats = submenu(bobs.get(), "Seat at");
    bobSeats->popup(QPoint(0, 0));
    settle();
    QAction* shortTable = bobSeats->actions()[1];
    const QPoint at = bobSeats->actionGeometry(shortTable).center();
    bobSeats->setActiveAction(shortTable);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), QPointF(bobSeats->mapToGlobal(at)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(bobSeats, &release);
    EXPECT_EQ(guestNamed("Bob").tableID, event().tables[1].id);
    EXPECT_EQ(guestNamed("Bob").seat, 1);
    EXPECT_FALSE(bobSeats->isVisible());
}

} // namespace
} // namespace tovelin::testing
