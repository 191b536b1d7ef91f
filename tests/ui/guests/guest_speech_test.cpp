// What the guest list, its pickers and the guest editor give a screen
// reader to read: the list's way in, the drop-down lists' values, an editor
// that keeps its buttons on a short screen. What Orca then says is checked
// by the journey that listens to it (tests/e2e/test_orca.py): Qt tells the
// tools nothing on the offscreen platform.

#include "guest_fixture.h"

#include "ui/guests/guest_editor.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace tovelin::testing {
namespace {

class GuestSpeechTest : public GuestPanelTest
{
protected:
    void SetUp() override
    {
        startWith({guest("Olivia Hartley"), guest("Ruth Okafor"), guest("Grace Hopper")});
        QApplication::setActiveWindow(&app_->window());
    }
};

TEST_F(GuestSpeechTest, TabIntoTheListRestsOnTheSectionAndDownReachesTheFirstGuest)
{
    ASSERT_EQ(shown(), (QStringList{"# Not seated (3)", "Olivia Hartley", "Ruth Okafor",
                                    "Grace Hopper", "# Seated (0)"}));
    panel().searchField()->setFocus(Qt::OtherFocusReason);
    list().setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(list().currentIndex().row(), 0) << "the cursor rests on the heading";
    EXPECT_TRUE(list().selectionModel()->selectedIndexes().isEmpty());

    QTest::keyClick(&list(), Qt::Key_Down);
    EXPECT_EQ(list().currentIndex(), rowOf("Olivia Hartley", GuestListModel::Section::notSeated));
    QTest::keyClick(&list(), Qt::Key_Up);
    EXPECT_EQ(list().currentIndex(), rowOf("Olivia Hartley", GuestListModel::Section::notSeated))
        << "Up from the first guest stays on a guest";

    // Coming back, the cursor is where it was left.
    QTest::keyClick(&list(), Qt::Key_Down);
    panel().searchField()->setFocus(Qt::BacktabFocusReason);
    list().setFocus(Qt::TabFocusReason);
    EXPECT_EQ(list().currentIndex(), rowOf("Ruth Okafor", GuestListModel::Section::notSeated));
}

TEST_F(GuestSpeechTest, DropDownListsCarryTheirValue)
{
    QComboBox* show = panel().filterPicker();
    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(show);
    EXPECT_EQ(shown->text(QAccessible::Description), show->currentText());
    show->setCurrentIndex(2);
    EXPECT_EQ(shown->text(QAccessible::Description), show->itemText(2));

    panel().openEditor(idOf("Ruth Okafor"));
    QComboBox* reply = panel().editor()->replyPicker();
    QAccessibleInterface* replied = QAccessible::queryAccessibleInterface(reply);
    EXPECT_EQ(replied->text(QAccessible::Description), QStringLiteral("No reply yet"));
    reply->setFocus();
    QTest::keyClick(reply, Qt::Key_End);
    EXPECT_EQ(replied->text(QAccessible::Description), QStringLiteral("Not coming"));
    panel().editor()->reject();
}

TEST_F(GuestSpeechTest, EditorOnAShortScreenScrollsItsFormAndKeepsItsButtons)
{
    panel().openEditor(idOf("Ruth Okafor"));
    GuestEditor& editor = *panel().editor();
    // A screen of 1600 by 1000 pixels at 200 %, a panel along its top.
    const QRect room(0, 32, 800, 468);
    editor.fitTo(room);
    QCoreApplication::processEvents();
    EXPECT_LE(editor.minimumHeight(), room.height());
    EXPECT_LE(editor.height(), room.height() - 30) << "room is left for the title bar";
    for (const QPushButton* button : {editor.saveButton(), editor.cancelButton()}) {
        const QRect at(button->mapTo(&editor, QPoint(0, 0)), button->size());
        EXPECT_TRUE(editor.rect().contains(at)) << button->text().toStdString();
    }
    // The last switch is off the form's visible part, and reached by Tab,
    // which scrolls to it.
    QCheckBox* last = editor.arrivedSwitch();
    editor.childSwitch()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(editor.childSwitch(), Qt::Key_Tab);
    ASSERT_TRUE(last->hasFocus());
    QCoreApplication::processEvents();
    const QRect at(last->mapTo(&editor, QPoint(0, 0)), last->size());
    EXPECT_TRUE(editor.rect().contains(at));
    editor.reject();
}

} // namespace
} // namespace tovelin::testing
