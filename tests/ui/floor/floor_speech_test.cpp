// What a screen reader is told on the floor plan: which table or chair has
// the focus, told after the canvas itself, and the results it must hear
// once (a move, a drop, an undo).

#include "floor_fixture.h"

#include "rules/edits.h"
#include "ui/common/announce.h"
#include "ui/floor/floor_accessible.h"
#include "ui/floor/table_editor.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTest>

namespace tovelin::testing {
namespace {

struct Told
{
    QAccessible::Event type;
    QString name;
};

QList<Told> told;
QStringList spoken;

void recordTold(QAccessibleEvent* event)
{
    QAccessibleInterface* iface = event->accessibleInterface();
    told.append({event->type(), iface ? iface->text(QAccessible::Name) : QString()});
}

void recordSpoken(QWidget*, const QString& text)
{
    spoken.append(text);
}

class FloorSpeechTest : public FloorTest
{
protected:
    void SetUp() override
    {
        FloorTest::SetUp();
        told.clear();
        spoken.clear();
        previousTold_ = listenToFloorAnnouncements(recordTold);
        previousSpoken_ = listenToAnnouncements(recordSpoken);
        QApplication::setActiveWindow(&app_->window());
    }
    void TearDown() override
    {
        listenToFloorAnnouncements(previousTold_);
        listenToAnnouncements(previousSpoken_);
        FloorTest::TearDown();
    }

    /// The names the canvas gave focus to, in order.
    QStringList focused() const
    {
        QStringList out;
        for (const Told& t : told) {
            if (t.type == QAccessible::Focus)
                out.append(t.name);
        }
        return out;
    }

    /// Somewhere outside the canvas that takes the focus.
    QWidget* elsewhere() { return app_->window().guestPanel(); }

    AccessibleListener previousTold_ = nullptr;
    AnnouncementListener previousSpoken_ = nullptr;
};

TEST_F(FloorSpeechTest, TabIntoThePlanTellsTheFirstTableAfterTheCanvasEveryTime)
{
    for (int visit = 0; visit < 2; ++visit) {
        told.clear();
        canvas()->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(canvas()->hasFocus());
        // Qt tells the tools about the canvas once focusing is done; the
        // table told before that would be talked over by it.
        EXPECT_TRUE(focused().isEmpty()) << "told during the focus change";
        settle();
        ASSERT_EQ(focused().size(), 1) << "visit " << visit;
        EXPECT_TRUE(focused().first().startsWith(QStringLiteral("Table 1")))
            << focused().first().toStdString();
        EXPECT_EQ(canvas()->focusedElement(), 0);

        // Leave from the last element, as Tab does; the next visit starts
        // at the first again instead of leaving at once.
        for (int i = 1; i < canvas()->elementCount(); ++i)
            QTest::keyClick(canvas(), Qt::Key_Tab);
        ASSERT_EQ(canvas()->focusedElement(), canvas()->elementCount() - 1);
        elsewhere()->setFocus(Qt::TabFocusReason);
    }

    // Shift+Tab comes in at the last element.
    told.clear();
    canvas()->setFocus(Qt::BacktabFocusReason);
    settle();
    EXPECT_EQ(canvas()->focusedElement(), canvas()->elementCount() - 1);
    EXPECT_EQ(focused(), QStringList{QStringLiteral("Dance floor")});
}

TEST_F(FloorSpeechTest, FocusComingBackKeepsTheTableOrChairAndTellsIt)
{
    canvas()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(canvas(), Qt::Key_Tab);
    store().change([&](Event& e) { seat(e, e.guests.at(0).id, e.tables.at(1).id); });
    QTest::keyClick(canvas(), Qt::Key_Right);
    ASSERT_EQ(canvas()->focusedChair(), 1);
    settle();

    // A dialog or message closing gives the focus back for another reason.
    elsewhere()->setFocus(Qt::OtherFocusReason);
    told.clear();
    canvas()->setFocus(Qt::ActiveWindowFocusReason);
    settle();
    EXPECT_EQ(canvas()->focusedElement(), 1);
    EXPECT_EQ(focused(), QStringList{QStringLiteral("Table 2, seat 1, Anna")});
}

TEST_F(FloorSpeechTest, ArrowMovesAreAnnouncedOncePerRun)
{
    canvas()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(canvas(), Qt::Key_Down);
    QTest::keyClick(canvas(), Qt::Key_Down);
    QTest::keyClick(canvas(), Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(spoken, QStringList{QStringLiteral("Table 1 moved")});

    // Another key ends the run; the next move is a run of its own.
    QTest::keyClick(canvas(), Qt::Key_Tab);
    QTest::keyClick(canvas(), Qt::Key_Down);
    EXPECT_EQ(spoken,
              (QStringList{QStringLiteral("Table 1 moved"), QStringLiteral("Table 2 moved")}));
}

TEST_F(FloorSpeechTest, DropsSayWhoSitsWhere)
{
    const QPointF table2 = at(canvas()->tableRect(1).center());
    ASSERT_TRUE(dropText(idText(guestId(2)), table2));
    EXPECT_EQ(spoken, QStringList{QStringLiteral("Carla seated at Table 2, seat 1")});

    spoken.clear();
    ASSERT_TRUE(dropText(idText(guestId(0)) + QLatin1Char('\n') + idText(guestId(1)), table2));
    EXPECT_EQ(spoken, QStringList{QStringLiteral("2 guests seated")});

    // A drop that seats nobody says nothing here; the banner tells why.
    spoken.clear();
    ASSERT_FALSE(dropText(idText(guestId(2)), table2));
    EXPECT_TRUE(spoken.isEmpty()) << spoken.join(u'|').toStdString();
}

TEST_F(FloorSpeechTest, UndoTakingAwayTheFocusedTableMovesTheFocusToANeighbour)
{
    store().change([](Event& e) { addTable(e, 6); });
    settle();
    canvas()->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(canvas(), Qt::Key_Tab);
    ASSERT_TRUE(canvas()->elementName(3).startsWith(event().tables.at(3).name));
    ASSERT_EQ(canvas()->focusedElement(), 3);
    settle();

    told.clear();
    auto* undo = app_->window().findChild<QAction*>(QStringLiteral("undoPlanChange"));
    ASSERT_TRUE(undo);
    undo->trigger();
    EXPECT_EQ(event().tables.size(), 3);
    EXPECT_TRUE(canvas()->hasFocus());
    ASSERT_EQ(canvas()->focusedElement(), 3) << "the next element, the dance floor";
    EXPECT_EQ(focused(), QStringList{QStringLiteral("Dance floor")});
    EXPECT_EQ(spoken.size(), 1);
    EXPECT_TRUE(spoken.value(0).startsWith(QStringLiteral("Undone: add Table")))
        << spoken.value(0).toStdString();

    // An undo that leaves the focused element keeps the focus where it is.
    told.clear();
    QTest::keyClick(canvas(), Qt::Key_Backtab);
    ASSERT_EQ(canvas()->focusedElement(), 2);
    told.clear();
    QTest::keyClick(canvas(), Qt::Key_Down);
    undo->trigger();
    EXPECT_EQ(canvas()->focusedElement(), 2);
    EXPECT_TRUE(focused().isEmpty());
    EXPECT_EQ(spoken.last(), QStringLiteral("Undone: move Table 3"));
}

class SeatListTest : public FloorSpeechTest
{
};

TEST_F(SeatListTest, TheEditorsSeatsAreAListOfNamedItemsTabbedInScreenOrder)
{
    store().change([&](Event& e) { seat(e, e.guests.at(1).id, e.tables.at(0).id); });
    plan()->openEditor(tableId(0));
    TableEditor* editor = plan()->tableEditor();
    ASSERT_TRUE(editor);

    auto* list = editor->findChild<QWidget*>(QStringLiteral("tableGuestList"));
    ASSERT_TRUE(list);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(list);
    ASSERT_TRUE(iface);
    EXPECT_EQ(iface->role(), QAccessible::List);
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Guests at this table"));
    QStringList items;
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* row = iface->child(i);
        if (row && row->role() == QAccessible::ListItem)
            items.append(row->text(QAccessible::Name));
    }
    EXPECT_EQ(items,
              (QStringList{QStringLiteral("Seat 1, Ben"), QStringLiteral("Seat 2, empty"),
                           QStringLiteral("Seat 3, empty"), QStringLiteral("Seat 4, empty")}));
    // The heading labels the list instead of standing alone.
    const auto relations = iface->relations(QAccessible::Label);
    ASSERT_EQ(relations.size(), 1);
    EXPECT_EQ(relations.first().first->text(QAccessible::Name),
              QStringLiteral("Guests at this table"));

    // The stepper is named once; its value is read on its own.
    QAccessibleInterface* seats = QAccessible::queryAccessibleInterface(editor->seatsField());
    const auto seatsLabels = seats->relations(QAccessible::Label);
    ASSERT_EQ(seatsLabels.size(), 1);
    EXPECT_EQ(seatsLabels.first().first->text(QAccessible::Name), QStringLiteral("Seats"));
    EXPECT_EQ(editor->seatsLabel()->text(), QStringLiteral("Seats: 4"));

    // Tab goes from the switch through the rows' buttons to the buttons
    // below them, "Save" last; the scrolling list is no stop of its own.
    QStringList order;
    QWidget* w = editor->reserveSwitch();
    for (int i = 0; i < 6; ++i) {
        w = w->nextInFocusChain();
        while (w->focusPolicy() == Qt::NoFocus || !w->isVisibleTo(editor))
            w = w->nextInFocusChain();
        order.append(w->accessibleName().isEmpty() ? w->objectName() : w->accessibleName());
    }
    EXPECT_EQ(order,
              (QStringList{QStringLiteral("Move Ben to another seat"), QStringLiteral("Lock Ben"),
                           QStringLiteral("Remove Ben"), QStringLiteral("deleteTable"),
                           QStringLiteral("cancelTable"), QStringLiteral("saveTable")}));

    // A row rebuilt by a change keeps its place in the order.
    editor->lockButtons().first()->click();
    settle();
    QWidget* afterSwitch = editor->reserveSwitch()->nextInFocusChain();
    while (afterSwitch->focusPolicy() == Qt::NoFocus || !afterSwitch->isVisibleTo(editor))
        afterSwitch = afterSwitch->nextInFocusChain();
    EXPECT_EQ(afterSwitch->accessibleName(), QStringLiteral("Move Ben to another seat"));

    // Taking a guest off the table from here is heard too.
    spoken.clear();
    editor->removeButtons().first()->click();
    EXPECT_EQ(spoken, QStringList{QStringLiteral("Ben no longer seated")});
    editor->reject();
    settle();
}

} // namespace
} // namespace tovelin::testing
