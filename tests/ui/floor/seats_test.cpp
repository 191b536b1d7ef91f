// The floor plan with chairs: drops on a chair and on a table through the
// seat rules, their banner, the keyboard and the accessibility tree among a
// table's chairs, and the View menu's switch back to names inside tables.

#include "floor_fixture.h"

#include "rules/seating.h"
#include "ui/common/show_seats.h"
#include "ui/floor/message_banner.h"
#include "ui/guests/guest_editor.h"
#include "ui/guests/guest_panel.h"

#include <QAccessible>
#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

namespace tovelin::testing {
namespace {

class SeatsTest : public FloorTest
{
protected:
    void SetUp() override
    {
        FloorTest::SetUp();
        // Table 1: Anna on 1, Ben (locked) on 2; Carla on Table 2, seat 4.
        store().change([](Event& e) {
            seat(e, e.guests.at(0).id, e.tables.at(0).id, 1);
            seat(e, e.guests.at(1).id, e.tables.at(0).id, 2);
            e.guests[1].locked = true;
            seat(e, e.guests.at(2).id, e.tables.at(1).id, 4);
        });
    }

    /// The middle of a chair, as a canvas point.
    QPointF chair(int table, qint64 seat) { return at(canvas()->chairRect(table, seat).center()); }
    std::optional<qint64> seatOf(int guest) { return event().guests.at(guest).seat; }
    std::optional<QUuid> tableOf(int guest) { return event().guests.at(guest).tableID; }
};

TEST_F(SeatsTest, ChairsAreDrawnByDefaultAndFoundUnderThePointer)
{
    ASSERT_TRUE(canvas()->seatsShown());
    ASSERT_TRUE(plan()->showSeatsAction()->isChecked());
    for (qint64 seat = 1; seat <= 4; ++seat) {
        const FloorCanvas::ChairHit hit = canvas()->chairAt(canvas()->chairRect(0, seat).center());
        EXPECT_EQ(hit.table, 0);
        EXPECT_EQ(hit.seat, seat);
    }
    // The middle of the table is no chair.
    EXPECT_EQ(canvas()->chairAt({200, 200}).seat, 0);
    const TableView& view = canvas()->tableViews().at(0);
    EXPECT_EQ(view.chairNames(), (QStringList{"Anna", "Ben", "", ""}));

    // The whole name in a chair's tooltip, however short the label.
    store().change([](Event& e) { e.guests[0].name = QStringLiteral("Anna Featherstonehaugh"); });
    const auto tip = [&](QPointF plan) {
        QHelpEvent help(QEvent::ToolTip, at(plan).toPoint(),
                        canvas()->mapToGlobal(at(plan).toPoint()));
        QCoreApplication::sendEvent(canvas(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(tip(canvas()->chairRect(0, 1).center()),
              QStringLiteral("Table 1, seat 1, Anna Featherstonehaugh"));
    EXPECT_EQ(tip(canvas()->chairRect(0, 3).center()), QStringLiteral("Table 1, seat 3, empty"));
    // Off the chairs the tip goes (Qt lets it fade).
    tip({650, 600});
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
}

TEST_F(SeatsTest, DropOnAChairSeatsThereOrSwapsInOneStep)
{
    const struct
    {
        const char* what;
        int guest;
        int table;
        qint64 seat;
        // Where the dropped guest and the chair's former guest end up.
        std::optional<qint64> draggedSeat;
        int other;
        std::optional<qint64> otherSeat;
        int otherTable;
    } cases[] = {
        // Dev, unseated, on an empty chair.
        {"empty chair", 3, 0, 4, 4, -1, {}, -1},
        // Carla from Table 2 onto Anna: Anna takes Carla's old seat.
        {"swap across tables", 2, 0, 1, 1, 0, 4, 1},
        // Emil, unseated, onto Carla: Carla leaves for the list.
        {"swap with the list", 4, 0, 1, 1, 2, {}, -1},
        // Dev onto Emil at the same table: they trade seats.
        {"swap at one table", 3, 0, 1, 1, 4, 4, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const qsizetype depth = store().undoDepth();
        EXPECT_TRUE(dropText(idText(guestId(c.guest)), chair(c.table, c.seat)));
        EXPECT_EQ(store().undoDepth(), depth + 1);
        EXPECT_EQ(tableOf(c.guest), tableId(c.table));
        EXPECT_EQ(seatOf(c.guest), c.draggedSeat);
        if (c.other >= 0) {
            EXPECT_EQ(seatOf(c.other), c.otherSeat);
            if (c.otherTable >= 0)
                EXPECT_EQ(tableOf(c.other), tableId(c.otherTable));
            else
                EXPECT_FALSE(tableOf(c.other));
        }
        EXPECT_FALSE(plan()->banner()->isVisible());
        EXPECT_EQ(savedEvent().guests.at(c.guest).seat, c.draggedSeat);
    }
    // The last drop undone alone.
    store().undo();
    EXPECT_EQ(seatOf(3), 4);
    EXPECT_EQ(seatOf(4), 1);
}

TEST_F(SeatsTest, RefusedDropsChangeNothingAndSayWhyInTheBanner)
{
    store().change([&](Event& e) {
        Apart pair;
        pair.a = e.guests.at(5).id; // Fay
        pair.b = e.guests.at(0).id; // Anna
        e.apart.append(pair);
    });
    const struct
    {
        const char* what;
        int guest;
        QPointF where;
        const char* says;
    } cases[] = {
        {"on a locked guest's chair", 2, chair(0, 2), "Locked to their seat, so not moved: Ben."},
        {"a locked guest dragged", 1, chair(0, 3), "Locked to their seat, so not moved: Ben."},
        {"beside someone kept apart", 5, chair(0, 3),
         "Kept apart from someone at that table: Fay."},
        {"on a table's figure, kept apart", 5, at({200, 200}),
         "Kept apart from someone at that table: Fay."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Event before = event();
        const qsizetype depth = store().undoDepth();
        EXPECT_FALSE(dropText(idText(guestId(c.guest)), c.where));
        EXPECT_EQ(event(), before);
        EXPECT_EQ(store().undoDepth(), depth);
        EXPECT_TRUE(plan()->banner()->isVisible());
        EXPECT_EQ(plan()->note(), QString::fromUtf8(c.says));
    }
    // A drop that goes through takes the old message away.
    EXPECT_TRUE(dropText(idText(guestId(5)), chair(2, 4)));
    EXPECT_FALSE(plan()->banner()->isVisible());
}

TEST_F(SeatsTest, HouseholdTakesNeighbouringChairsAndHearsWhoDidNotFit)
{
    // Dev on chair 2 of Table 3 leaves the run of free chairs 3, 4, 1.
    store().change([&](Event& e) { seat(e, e.guests.at(3).id, e.tables.at(2).id, 2); });
    const qsizetype depth = store().undoDepth();
    const QString household =
        QStringList{idText(guestId(4)), idText(guestId(5)), idText(guestId(1)), idText(guestId(2))}
            .join(QLatin1Char('\n'));
    // Dropped on a chair, several guests still go to neighbouring chairs.
    EXPECT_TRUE(dropText(household, chair(2, 1)));
    EXPECT_EQ(store().undoDepth(), depth + 1);
    EXPECT_EQ(seatOf(4), 3);
    EXPECT_EQ(seatOf(5), 4);
    EXPECT_EQ(seatOf(2), 1);
    EXPECT_EQ(tableOf(1), tableId(0)) << "a locked guest stays";
    EXPECT_EQ(plan()->note(), QStringLiteral("Locked to their seat, so not moved: Ben."));

    // The table full, the next household hears so.
    const QString more = idText(guestId(0));
    EXPECT_FALSE(dropText(more, at({800, 200})));
    EXPECT_TRUE(plan()->note().startsWith(QStringLiteral("No free seat for 1 guest")));
    EXPECT_TRUE(plan()->note().endsWith(QStringLiteral(": Anna.")));
}

TEST_F(SeatsTest, HoverMarksTheChairUnderTheGuest)
{
    QMimeData data;
    data.setText(idText(guestId(3)));
    const auto hover = [&](QPointF p) {
        QDragMoveEvent e(p.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(canvas(), &e);
        return e.isAccepted();
    };
    QDragEnterEvent enter(at({650, 600}).toPoint(), Qt::CopyAction, &data, Qt::LeftButton,
                          Qt::NoModifier);
    QCoreApplication::sendEvent(canvas(), &enter);
    EXPECT_TRUE(hover(chair(1, 3)));
    EXPECT_EQ(canvas()->target(), tableId(1));
    EXPECT_EQ(canvas()->targetChair(), 3);
    EXPECT_TRUE(hover(at({500, 200})));
    EXPECT_EQ(canvas()->targetChair(), 0) << "the table's figure is no chair";
    EXPECT_FALSE(hover(at({650, 600})));
    EXPECT_EQ(canvas()->targetChair(), 0);
}

TEST_F(SeatsTest, KeyboardGoesRoundTheChairsAndScreenReadersHearEach)
{
    QAccessible::setActive(true);
    QApplication::setActiveWindow(&app_->window());
    canvas()->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(canvas()->focusedElement(), 0);
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(canvas())->child(0);
    ASSERT_EQ(table->childCount(), 4);

    const QStringList heard[] = {
        {"Right", "Table 1, seat 1, Anna"},  {"Right", "Table 1, seat 2, Ben"},
        {"Right", "Table 1, seat 3, empty"}, {"Right", "Table 1, seat 4, empty"},
        {"Right", "Table 1, seat 1, Anna"},  {"Left", "Table 1, seat 4, empty"},
    };
    for (const QStringList& step : heard) {
        QTest::keyClick(canvas(),
                        step.at(0) == QLatin1String("Right") ? Qt::Key_Right : Qt::Key_Left);
        const qint64 seat = canvas()->focusedChair();
        QAccessibleInterface* focused =
            QAccessible::queryAccessibleInterface(canvas())->focusChild();
        ASSERT_TRUE(focused);
        EXPECT_EQ(focused->text(QAccessible::Name), step.at(1));
        EXPECT_EQ(focused, table->child(int(seat - 1)));
        const QPoint middle =
            canvas()->mapToGlobal(at(canvas()->chairRect(0, seat).center()).toPoint());
        EXPECT_LE((focused->rect().center() - middle).manhattanLength(), 2);
    }
    EXPECT_EQ(event().tables.at(0).x, 200) << "walking chairs moves nothing";

    // Return on the empty chair: the chooser; typing and Return seat there.
    QTest::keyClick(canvas(), Qt::Key_Return);
    auto* chooser = canvas()->findChild<QDialog*>(QStringLiteral("seatChooser"));
    ASSERT_TRUE(chooser);
    auto* search = chooser->findChild<QLineEdit*>(QStringLiteral("seatChooserSearch"));
    auto* list = chooser->findChild<QListWidget*>(QStringLiteral("seatChooserList"));
    ASSERT_TRUE(search && list);
    // Unseated first, then the others with where they sit; locked Ben and
    // Table 1's own guests are not there to choose.
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i)->text();
    EXPECT_EQ(rows, (QStringList{"Dev", "Emil", "Fay", "Carla (Table 2, seat 4)"}));
    // Down in the search field walks the list; the search narrows it.
    EXPECT_EQ(list->currentItem()->text(), QStringLiteral("Dev"));
    QTest::keyClick(search, Qt::Key_Down);
    EXPECT_EQ(list->currentItem()->text(), QStringLiteral("Emil"));
    const qsizetype depth = store().undoDepth();
    QTest::keyClicks(search, QStringLiteral("em"));
    EXPECT_EQ(list->currentItem()->text(), QStringLiteral("Emil"));
    QTest::keyClick(search, Qt::Key_Return);
    EXPECT_EQ(tableOf(4), tableId(0));
    EXPECT_EQ(seatOf(4), 4);
    EXPECT_EQ(store().undoDepth(), depth + 1);
    settle();

    // Return on a taken chair opens that guest's editor.
    canvas()->setFocus();
    canvas()->setFocusedChair(1);
    QTest::keyClick(canvas(), Qt::Key_Return);
    auto* guests = qobject_cast<GuestPanel*>(app_->window().guestPanel());
    ASSERT_TRUE(guests->editor());
    EXPECT_TRUE(guests->editor()->isVisible());
    EXPECT_EQ(guests->editor()->workingGuest().id, guestId(0));
    guests->editor()->reject();
    settle();

    // Escape goes back to the table; Ctrl moves it sideways.
    canvas()->setFocus();
    canvas()->setFocusedChair(2);
    QTest::keyClick(canvas(), Qt::Key_Escape);
    EXPECT_EQ(canvas()->focusedChair(), 0);
    QTest::keyClick(canvas(), Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(event().tables.at(0).x, 210);
    QAccessible::setActive(false);
}

TEST_F(SeatsTest, ShowSeatsOffDrawsNamesInsideAndIsRemembered)
{
    QAction* toggle = plan()->showSeatsAction();
    toggle->setChecked(false);
    EXPECT_FALSE(canvas()->seatsShown());
    EXPECT_FALSE(seatsShown(store()));
    const TableView& view = canvas()->tableViews().at(0);
    EXPECT_FALSE(view.seatsShown());
    EXPECT_EQ(view.shownLines(), (QStringList{"2 of 4", "Anna", "Ben"}));
    EXPECT_EQ(canvas()->chairAt(canvas()->chairRect(0, 1).center()).seat, 0);
    // A drop anywhere on the table takes the lowest free chair.
    EXPECT_TRUE(dropText(idText(guestId(3)), at({200, 200})));
    EXPECT_EQ(seatOf(3), 3);

    // A new window starts the way the last one was left.
    FloorPlan again(store());
    EXPECT_FALSE(again.showSeatsAction()->isChecked());
    EXPECT_FALSE(again.canvas()->seatsShown());
    toggle->setChecked(true);
    EXPECT_TRUE(canvas()->tableViews().at(0).seatsShown());
    EXPECT_TRUE(seatsShown(store()));
}

} // namespace
} // namespace tovelin::testing
