// The events sidebar through its widgets: rows, selection both ways, the
// context menu, the rename box and adding events.

#include "shell_fixture.h"

#include "model/text.h"
#include "store/demo.h"
#include "ui/shell/events_list.h"
#include "ui/shell/no_event_view.h"

#include <QContextMenuEvent>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QToolTip>

#include <functional>

namespace tovelin::testing {
namespace {

// Helpers over the sidebar of the started app; list and store are only usable after start.
class EventsListTest : public ShellTest
{
protected:
    // Reached through app_, so it needs start to have run first.
    EventsList& list() { return *app_->window().eventsList(); }
    Store& store() { return app_->store(); }

    // Builds the row's context menu and returns its entry with the given text, or null with a test
    // failure. deleteLater makes the returned action usable only until the event loop next handles
    // deferred deletions.
    QAction* menuAction(int row, const QString& text)
    {
        QMenu* menu = list().contextMenuFor(row, &list());
        menu->deleteLater();
        for (QAction* a : menu->actions()) {
            if (a->text() == text)
                return a;
        }
        ADD_FAILURE() << "no menu entry " << text.toStdString();
        return nullptr;
    }

    // Row index by exact row text; -1 when no row has it.
    int rowOf(const QString& name)
    {
        for (int i = 0; i < list().rows()->count(); ++i) {
            if (list().rows()->item(i)->text() == name)
                return i;
        }
        return -1;
    }

    // The selected row's text, or an empty string unless exactly one row is selected.
    QString selectedName()
    {
        const auto selected = list().rows()->selectedItems();
        return selected.size() == 1 ? selected.first()->text() : QString();
    }
};

TEST_F(EventsListTest, RowsShowNameAndCountsAndFollowTheSelection)
{
    start();
    store().addEvent(QStringLiteral("Dinner"));
    // The sample event is added after Dinner and becomes the selection.
    store().loadDemo();

    ASSERT_EQ(list().rows()->count(), 2);
    EXPECT_EQ(list().rows()->item(0)->text(), "Dinner");
    // kDetailRole holds the second line of the row: Dinner shows 0 guests and 5 tables, the sample
    // 74 guests and 10 tables.
    EXPECT_EQ(list().rows()->item(0)->data(EventsList::kDetailRole).toString(),
              "0 guests, 5 tables");
    EXPECT_EQ(list().rows()->item(1)->text(), Demo::kName);
    EXPECT_EQ(list().rows()->item(1)->data(EventsList::kDetailRole).toString(),
              "74 guests, 10 tables");
    EXPECT_EQ(selectedName(), Demo::kName);

    // A click on a row selects the event in the store and the settings.
    const QRect first = list().rows()->visualItemRect(list().rows()->item(0));
    // The click lands at the row's centre in viewport coordinates.
    QTest::mouseClick(list().rows()->viewport(), Qt::LeftButton, {}, first.center());
    ASSERT_TRUE(store().current());
    EXPECT_EQ(store().current()->name, "Dinner");
    // The selected event's id is stored in the settings under "currentEvent".
    EXPECT_EQ(settings_->text(QStringLiteral("currentEvent")), idText(store().current()->id));
    EXPECT_EQ(app_->window().windowTitle(), "Dinner");

    // Undo moves the selection, and the highlight follows.
    store().undo();
    EXPECT_EQ(list().rows()->count(), 1);
    EXPECT_EQ(selectedName(), "Dinner");
}

TEST_F(EventsListTest, ScreenReadersHearTheListAndItsFieldsByName)
{
    start();
    store().addEvent(QStringLiteral("Dinner"));
    EXPECT_EQ(list().rows()->accessibleName(), "Events");
    auto* newName = list().findChild<QLineEdit*>("newEventName");
    ASSERT_NE(newName, nullptr);
    EXPECT_EQ(newName->accessibleName(), "New event");
    // The rename box exists only after startRename; its field is found by object name.
    list().startRename(store().events().first().id);
    ASSERT_NE(list().renameBox(), nullptr);
    auto* field = list().renameBox()->findChild<QLineEdit*>("renameField");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->accessibleName(), "Name");
}

TEST_F(EventsListTest, SingularCountsTakeTheSingularWord)
{
    // A count of 1 takes the singular word and 0 takes the plural, for guests and tables alike.
    EXPECT_EQ(EventsList::detailText(1, 1), "1 guest, 1 table");
    EXPECT_EQ(EventsList::detailText(0, 0), "0 guests, 0 tables");
    EXPECT_EQ(EventsList::detailText(2, 12), "2 guests, 12 tables");
}

// One rename case: name becomes the instance's test name, text is typed, and saveEnabled is the
// expected state of Save.
struct RenameCase
{
    const char* name;
    QString text;
    bool saveEnabled;
};

class RenameBox : public EventsListTest, public ::testing::WithParamInterface<RenameCase>
{
};

TEST_P(RenameBox, SaveIsEnabledOnlyForTextThatIsNotBlank)
{
    start();
    store().addEvent(QStringLiteral("Dinner"));
    QAction* rename = menuAction(0, QStringLiteral("Rename..."));
    ASSERT_NE(rename, nullptr);
    rename->trigger();

    QDialog* box = list().renameBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), "Rename the event");
    // Accepts either the modal flag or any window modality other than NonModal.
    EXPECT_TRUE(box->isModal() || box->windowModality() != Qt::NonModal);
    auto* field = box->findChild<QLineEdit*>("renameField");
    auto* save = box->findChild<QPushButton*>("renameSave");
    ASSERT_NE(field, nullptr);
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(field->placeholderText(), "Name");
    EXPECT_EQ(field->text(), "Dinner");

    // setText emits textChanged, so Save's state is updated at once.
    field->setText(GetParam().text);
    EXPECT_EQ(save->isEnabled(), GetParam().saveEnabled);

    // Return takes the same road as the button.
    QTest::keyClick(field, Qt::Key_Return);
    settle();
    if (GetParam().saveEnabled) {
        EXPECT_EQ(list().renameBox(), nullptr);
        // The saved name is the trimmed text, so "  Gala night \n" is stored as "Gala night".
        EXPECT_EQ(store().events().first().name, trimText(GetParam().text));
    } else {
        EXPECT_NE(list().renameBox(), nullptr);
        EXPECT_EQ(store().events().first().name, "Dinner");
    }
}

// Text made only of no-break or ideographic spaces counts as blank. The lambda names each instance
// after the case's name field.
INSTANTIATE_TEST_SUITE_P(
    Cases, RenameBox,
    ::testing::Values(RenameCase{"Empty", QString(), false},
                      RenameCase{"Spaces", QStringLiteral("   "), false},
                      RenameCase{"LineBreaksAndTabs", QStringLiteral("\n\t \r\n"), false},
                      RenameCase{"Name", QStringLiteral("Gala"), true},
                      RenameCase{"PaddedName", QStringLiteral("  Gala night \n"), true},
                      RenameCase{"NoBreakSpaces", QStringLiteral("\u00A0\u202F\u3000"), false},
                      RenameCase{"NoBreakPadded", QStringLiteral("\u00A0Gala\u00A0night\u2007"),
                                 true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventsListTest, RenamingToTheSameNameClosesAndRecordsNothing)
{
    start();
    store().addEvent(QStringLiteral("Dinner"));
    // The undo depth is taken before saving the unchanged name; it must be the same afterwards.
    const qsizetype steps = store().undoDepth();
    list().startRename(store().events().first().id);
    QDialog* box = list().renameBox();
    ASSERT_NE(box, nullptr);
    // Save is clicked with the field still holding the current name.
    QTest::mouseClick(box->findChild<QPushButton*>("renameSave"), Qt::LeftButton);
    settle();
    EXPECT_EQ(list().renameBox(), nullptr);
    EXPECT_EQ(store().undoDepth(), steps);
}

TEST_F(EventsListTest, CancelAndEscapeLeaveTheNameAlone)
{
    start();
    store().addEvent(QStringLiteral("Dinner"));
    const QUuid id = store().events().first().id;

    list().startRename(id);
    list().renameBox()->findChild<QLineEdit*>("renameField")->setText(QStringLiteral("X"));
    // The Cancel button and, below, Escape both close the box without touching the name.
    QTest::mouseClick(list().renameBox()->findChild<QPushButton*>("renameCancel"), Qt::LeftButton);
    settle();
    EXPECT_EQ(list().renameBox(), nullptr);

    list().startRename(id);
    list().renameBox()->findChild<QLineEdit*>("renameField")->setText(QStringLiteral("Y"));
    QTest::keyClick(list().renameBox(), Qt::Key_Escape);
    settle();
    EXPECT_EQ(list().renameBox(), nullptr);
    EXPECT_EQ(store().events().first().name, "Dinner");

    // A rename keeps the row selected: rows go by event id.
    list().startRename(id);
    list().renameBox()->findChild<QLineEdit*>("renameField")->setText(QStringLiteral("Supper"));
    QTest::mouseClick(list().renameBox()->findChild<QPushButton*>("renameSave"), Qt::LeftButton);
    // Checked straight after Save without settle, so the selection must already be on the renamed
    // row.
    EXPECT_EQ(selectedName(), "Supper");
}

TEST_F(EventsListTest, ContextMenuOffersRenameDeleteThenTheGroupSetting)
{
    start();
    store().addEvent(QStringLiteral("Dinner"));
    QMenu* menu = list().contextMenuFor(0, &list());
    QStringList texts;
    for (QAction* a : menu->actions())
        texts << a->text();
    delete menu;
    // The empty text is the separator between the two actions and the group setting.
    EXPECT_EQ(texts, (QStringList{"Rename...", "Delete", "", "Keep Groups Together"}));
}

// The event's one setting: on until the planner turns it off, stored only
// once turned, one undoable step, and for the row's event.
TEST_F(EventsListTest, KeepGroupsTogetherIsTheRowEventsSetting)
{
    start();
    store().addEvent(QStringLiteral("Dinner"));
    store().addEvent(QStringLiteral("Lunch"));
    ASSERT_EQ(store().current()->name, "Lunch");
    // Dinner's row is used while Lunch is current, and triggering its entry makes Dinner current.
    QAction* groups = menuAction(rowOf("Dinner"), QStringLiteral("Keep Groups Together"));
    ASSERT_NE(groups, nullptr);
    EXPECT_TRUE(groups->isCheckable());
    EXPECT_TRUE(groups->isChecked());
    groups->trigger();
    EXPECT_EQ(store().current()->name, "Dinner");
    // A setting that was never turned has no value yet shows as checked; turning it off stores
    // false for Dinner only.
    EXPECT_EQ(store().current()->groupsTogether, std::optional<bool>(false));
    // at(1) is Lunch, since events keep their order of addition, and its setting stays unset.
    EXPECT_FALSE(store().events().at(1).groupsTogether.has_value());
    EXPECT_FALSE(menuAction(rowOf("Dinner"), QStringLiteral("Keep Groups Together"))->isChecked());

    // A freshly built menu reads the stored false. Triggering again stores an explicit true rather
    // than clearing the value, and undo returns it to false.
    menuAction(rowOf("Dinner"), QStringLiteral("Keep Groups Together"))->trigger();
    EXPECT_EQ(store().current()->groupsTogether, std::optional<bool>(true));
    store().undo();
    EXPECT_EQ(store().current()->groupsTogether, std::optional<bool>(false));
}

TEST_F(EventsListTest, DeletingTheSelectedEventSelectsTheFirstRemaining)
{
    start();
    for (const char* name : {"A", "B", "C"})
        store().addEvent(QString::fromLatin1(name));
    ASSERT_EQ(store().current()->name, "C");

    // Deleting the current C selects A, the first remaining event, not its neighbour B.
    menuAction(rowOf("C"), QStringLiteral("Delete"))->trigger();
    EXPECT_EQ(store().current()->name, "A");
    EXPECT_EQ(selectedName(), "A");
    EXPECT_EQ(list().rows()->count(), 2);

    // Deleting another event keeps the selection.
    menuAction(rowOf("B"), QStringLiteral("Delete"))->trigger();
    EXPECT_EQ(store().current()->name, "A");
    EXPECT_EQ(selectedName(), "A");

    menuAction(rowOf("A"), QStringLiteral("Delete"))->trigger();
    // With the last event gone there is no current event and the no-event view is shown.
    EXPECT_FALSE(store().current());
    EXPECT_EQ(list().rows()->count(), 0);
    EXPECT_TRUE(app_->window().noEventView()->isVisible());

    // Undo brings the event back and selects it.
    store().undo();
    EXPECT_EQ(selectedName(), "A");
}

TEST_F(EventsListTest, ReturnInTheNewFieldAddsTheTrimmedNameAndEmptiesIt)
{
    start();
    QLineEdit* field = list().newNameField();
    EXPECT_EQ(field->placeholderText(), "New event");
    // keyClicks types each character, so the field sees real key input before Return.
    QTest::keyClicks(field, QStringLiteral("  Gala dinner  "));
    QTest::keyClick(field, Qt::Key_Return);

    ASSERT_EQ(store().events().size(), 1);
    EXPECT_EQ(store().current()->name, "Gala dinner");
    EXPECT_TRUE(field->text().isEmpty());
    EXPECT_EQ(selectedName(), "Gala dinner");

    // "New" with a blank field still works and names the event itself.
    EXPECT_TRUE(list().newButton()->isEnabled());
    QTest::keyClicks(field, QStringLiteral("   "));
    QTest::mouseClick(list().newButton(), Qt::LeftButton);
    ASSERT_EQ(store().events().size(), 2);
    EXPECT_EQ(store().current()->name, "New event");
    EXPECT_TRUE(field->text().isEmpty());

    // A pasted name keeps no no-break spaces around it, and one made only of
    // them is no name.
    field->insert(QStringLiteral("\u00A0Gala\u00A0dinner\u3000"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(store().current()->name, QStringLiteral("Gala\u00A0dinner"));
    // A no-break space and a thin space alone count as blank, so the default name is used.
    field->insert(QStringLiteral("\u00A0\u2009"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(store().current()->name, "New event");
}

TEST_F(EventsListTest, SampleButtonAddsOneSampleAndThenOnlySelectsIt)
{
    start();
    // The first click adds the sample. The second, after another event, selects the existing
    // sample rather than adding one, leaving two events.
    QTest::mouseClick(list().sampleButton(), Qt::LeftButton);
    store().addEvent(QStringLiteral("Other"));
    QTest::mouseClick(list().sampleButton(), Qt::LeftButton);
    EXPECT_EQ(store().events().size(), 2);
    EXPECT_EQ(store().current()->name, Demo::kName);
    EXPECT_EQ(selectedName(), Demo::kName);
}

// A right click opens the menu of the row under the pointer without moving
// the selection; deleting that other event leaves the plan on screen alone.
TEST_F(EventsListTest, RightClickActsOnTheRowUnderThePointerAndKeepsTheSelection)
{
    start();
    for (const char* name : {"A", "B", "C"})
        store().addEvent(QString::fromLatin1(name));
    // A is made current and settle lets the list catch up before the check.
    store().setCurrentID(store().events().first().id);
    settle();
    ASSERT_EQ(selectedName(), "A");

    QListWidget* rows = list().rows();
    const QPoint atB = rows->visualItemRect(rows->item(rowOf("B"))).center();
    // What a desktop sends for a right click: press, the menu request, release.
    QTest::mousePress(rows->viewport(), Qt::RightButton, {}, atB);
    QContextMenuEvent request(QContextMenuEvent::Mouse, atB, rows->viewport()->mapToGlobal(atB));
    QApplication::sendEvent(rows->viewport(), &request);
    QTest::mouseRelease(rows->viewport(), Qt::RightButton, {}, atB);
    EXPECT_EQ(selectedName(), "A");
    EXPECT_EQ(store().current()->name, "A");

    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "no context menu opened";
    // The delete entry is found by its object name rather than its text.
    QAction* remove = menu->findChild<QAction*>(QStringLiteral("deleteEvent"));
    ASSERT_NE(remove, nullptr);
    remove->trigger();
    // The menu is closed and the loop run so the list rebuilds without B.
    menu->close();
    settle();
    EXPECT_EQ(store().events().size(), 2);
    EXPECT_EQ(rowOf("B"), -1);
    EXPECT_EQ(store().current()->name, "A");
    EXPECT_EQ(selectedName(), "A");

    // A left click still selects.
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {},
                      rows->visualItemRect(rows->item(rowOf("C"))).center());
    // A left click on C still changes the current event.
    EXPECT_EQ(store().current()->name, "C");
}

// The keyboard reaches a row's menu as in the guest list: the Menu key,
// Shift+F10, or the menu request some desktops send for the Menu key, which
// names the pointer's place rather than the row.
TEST_F(EventsListTest, MenuKeyAndShiftF10OpenTheCurrentRowsMenu)
{
    start();
    for (const char* name : {"A", "B", "C"})
        store().addEvent(QString::fromLatin1(name));
    QListWidget* rows = list().rows();
    rows->setFocus();
    rows->setCurrentRow(rowOf("B"));
    ASSERT_EQ(store().current()->name, "B");

    // Three ways to ask for the menu. The last sends a keyboard-reason request at a point outside
    // the list, which must be ignored in favour of the current row.
    const std::function<void()> ways[] = {
        [rows] { QTest::keyClick(rows, Qt::Key_Menu); },
        [rows] { QTest::keyClick(rows, Qt::Key_F10, Qt::ShiftModifier); },
        [rows] {
            const QPoint nowhere(-50, -50);
            QContextMenuEvent request(QContextMenuEvent::Keyboard, nowhere,
                                      rows->mapToGlobal(nowhere));
            QApplication::sendEvent(rows, &request);
        },
    };
    for (const auto& press : ways) {
        press();
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << "no context menu opened";
        QStringList texts;
        for (QAction* a : menu->actions())
            texts << a->text();
        EXPECT_EQ(texts, (QStringList{"Rename...", "Delete", "", "Keep Groups Together"}));
        // Next to the current row.
        const QRect row = rows->visualItemRect(rows->currentItem());
        // The menu's top must lie within 2 pixels of the current row's bottom edge, in global
        // coordinates.
        EXPECT_LE(std::abs(menu->pos().y() - rows->viewport()->mapToGlobal(row.bottomLeft()).y()),
                  2);
        menu->close();
        settle();
    }

    // What the keyboard opened acts on that row.
    QTest::keyClick(rows, Qt::Key_F10, Qt::ShiftModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    // Up wraps to the last entry, the group setting; once more is "Delete".
    QTest::keyClick(menu, Qt::Key_Up);
    QTest::keyClick(menu, Qt::Key_Up);
    // Return on "Delete" removes B, the row the keyboard opened the menu for.
    QTest::keyClick(menu, Qt::Key_Return);
    settle();
    EXPECT_EQ(rowOf("B"), -1);
    EXPECT_EQ(store().events().size(), 2);

    // Without a current row there is nothing to open.
    store().deleteEvent(store().events().at(0).id);
    store().deleteEvent(store().events().at(0).id);
    settle();
    QTest::keyClick(rows, Qt::Key_Menu);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// "Delete" is drawn in red (its text and, without a theme icon, its icon);
// "Rename..." in the menu's ordinary colour.
TEST_F(EventsListTest, DeleteLooksDestructive)
{
    start();
    store().addEvent(QStringLiteral("Dinner"));
    QMenu* menu = list().contextMenuFor(0, &list());
    menu->popup(list().mapToGlobal(QPoint(10, 10)));
    settle();
    const QImage image = menu->grab().toImage();
    // Counts pixels whose red is above 120 and more than twice the green and the blue. Widget
    // coordinates are scaled to image coordinates, so a grab at a device pixel ratio above 1 is
    // sampled correctly.
    const auto reddish = [&](const QRect& area) {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c = image.pixelColor(x * image.width() / menu->width(),
                                                  y * image.height() / menu->height());
                if (c.red() > 120 && c.red() > 2 * c.green() && c.red() > 2 * c.blue())
                    ++count;
            }
        }
        return count;
    };
    QAction* rename = menu->actions().value(0);
    QAction* remove = menu->actions().value(1);
    ASSERT_EQ(remove->text(), "Delete");
    // Delete's area must hold more than 20 reddish pixels and Rename's none.
    EXPECT_GT(reddish(menu->actionGeometry(remove)), 20);
    EXPECT_EQ(reddish(menu->actionGeometry(rename)), 0);
    // Delete always carries an icon, from the theme or its own.
    EXPECT_FALSE(remove->icon().isNull());
    menu->close();
    delete menu;
}

// Many events: the selected one is scrolled into view at start and when the
// keyboard moves the selection.
TEST_F(EventsListTest, SelectedRowIsScrolledIntoView)
{
    {
        // The seeding store lives only in this block, so it is gone before start opens the same
        // plans file.
        Store seed(plansFile(), settings_);
        for (int i = 1; i <= 60; ++i)
            seed.addEvent(QStringLiteral("Event %1").arg(i));
    }
    start();
    settle();
    QListWidget* rows = list().rows();
    auto* scroll = list().findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    // Maps the row's rectangle from the list into the scroll area's viewport; true only if the
    // whole row lies inside it.
    const auto inView = [&](const QString& name) {
        QListWidgetItem* item = rows->item(rowOf(name));
        const QRect r = rows->visualItemRect(item);
        const QRect onViewport(rows->mapTo(scroll->viewport(), r.topLeft()), r.size());
        return scroll->viewport()->rect().contains(onViewport);
    };
    // At start the last event added is selected and scrolled into view, leaving the first one out
    // of sight.
    ASSERT_EQ(selectedName(), "Event 60");
    EXPECT_TRUE(inView("Event 60"));
    EXPECT_FALSE(inView("Event 1"));

    rows->setFocus();
    // Home goes to Event 1, then 40 presses of Down reach Event 41, and each move changes the
    // current event.
    QTest::keyClick(rows, Qt::Key_Home);
    settle();
    EXPECT_EQ(store().current()->name, "Event 1");
    EXPECT_TRUE(inView("Event 1"));
    for (int i = 0; i < 40; ++i)
        QTest::keyClick(rows, Qt::Key_Down);
    settle();
    EXPECT_EQ(store().current()->name, "Event 41");
    EXPECT_TRUE(inView("Event 41"));
}

// A row is one line: a name with line breaks looks like the same name with
// blanks, and a name too long for the row shows in full as a tooltip.
TEST_F(EventsListTest, NamesAreDrawnOnOneLineAndLongOnesHaveTheirTooltip)
{
    start();
    const QString longName = QStringLiteral("The very long name of a summer party in the garden "
                                            "of the old house by the lake");
    for (const QString& name :
         {QStringLiteral("Ann\nand\r\nLee"), QStringLiteral("Ann and Lee"), longName})
        store().addEvent(name);
    settle();
    QListWidget* rows = list().rows();
    const auto rowImage = [&](int row) {
        const QRect r = rows->visualItemRect(rows->item(row));
        return rows->viewport()->grab(r).toImage();
    };
    // Selection and current item are cleared so neither row is drawn highlighted in its image.
    rows->clearSelection();
    rows->setCurrentItem(nullptr);
    list().rows()->blockSignals(true);
    // Equal images mean the line breaks are drawn as single spaces.
    EXPECT_EQ(rowImage(0), rowImage(1));
    list().rows()->blockSignals(false);

    // Hides any tooltip, sends a tooltip request at the row's centre and returns the text shown,
    // or an empty string.
    const auto tooltipAt = [&](int row) {
        QToolTip::hideText();
        settle();
        const QPoint at = rows->visualItemRect(rows->item(row)).center();
        QHelpEvent help(QEvent::ToolTip, at, rows->viewport()->mapToGlobal(at));
        QApplication::sendEvent(rows->viewport(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    // The short name fits its row, so it has no tooltip; the long one has its full name in the
    // tooltip.
    EXPECT_TRUE(tooltipAt(1).isEmpty());
    EXPECT_TRUE(tooltipAt(2).contains(longName)) << tooltipAt(2).toStdString();
}

} // namespace
} // namespace tovelin::testing
