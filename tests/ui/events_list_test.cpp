// The events sidebar through its widgets: rows, selection both ways, the
// context menu, the rename box and adding events.

#include "shell_fixture.h"

#include "store/demo.h"
#include "ui/shell/events_list.h"
#include "ui/shell/no_event_view.h"

#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace tovelin::testing {
namespace {

class EventsListTest : public ShellTest
{
protected:
    EventsList& list() { return *app_->window().eventsList(); }
    Store& store() { return app_->store(); }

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

    int rowOf(const QString& name)
    {
        for (int i = 0; i < list().rows()->count(); ++i) {
            if (list().rows()->item(i)->text() == name)
                return i;
        }
        return -1;
    }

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
    store().loadDemo();

    ASSERT_EQ(list().rows()->count(), 2);
    EXPECT_EQ(list().rows()->item(0)->text(), "Dinner");
    EXPECT_EQ(list().rows()->item(0)->data(EventsList::kDetailRole).toString(),
              "0 guests, 5 tables");
    EXPECT_EQ(list().rows()->item(1)->text(), Demo::kName);
    EXPECT_EQ(list().rows()->item(1)->data(EventsList::kDetailRole).toString(),
              "74 guests, 10 tables");
    EXPECT_EQ(selectedName(), Demo::kName);

    // A click on a row selects the event in the store and the settings.
    const QRect first = list().rows()->visualItemRect(list().rows()->item(0));
    QTest::mouseClick(list().rows()->viewport(), Qt::LeftButton, {}, first.center());
    ASSERT_TRUE(store().current());
    EXPECT_EQ(store().current()->name, "Dinner");
    EXPECT_EQ(settings_->text(QStringLiteral("currentEvent")), idText(store().current()->id));
    EXPECT_EQ(app_->window().windowTitle(), "Dinner");

    // Undo moves the selection, and the highlight follows.
    store().undo();
    EXPECT_EQ(list().rows()->count(), 1);
    EXPECT_EQ(selectedName(), "Dinner");
}

TEST_F(EventsListTest, SingularCountsTakeTheSingularWord)
{
    EXPECT_EQ(EventsList::detailText(1, 1), "1 guest, 1 table");
    EXPECT_EQ(EventsList::detailText(0, 0), "0 guests, 0 tables");
    EXPECT_EQ(EventsList::detailText(2, 12), "2 guests, 12 tables");
}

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
    EXPECT_TRUE(box->isModal() || box->windowModality() != Qt::NonModal);
    auto* field = box->findChild<QLineEdit*>("renameField");
    auto* save = box->findChild<QPushButton*>("renameSave");
    ASSERT_NE(field, nullptr);
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(field->placeholderText(), "Name");
    EXPECT_EQ(field->text(), "Dinner");

    field->setText(GetParam().text);
    EXPECT_EQ(save->isEnabled(), GetParam().saveEnabled);

    // Return takes the same road as the button.
    QTest::keyClick(field, Qt::Key_Return);
    settle();
    if (GetParam().saveEnabled) {
        EXPECT_EQ(list().renameBox(), nullptr);
        EXPECT_EQ(store().events().first().name, GetParam().text.trimmed());
    } else {
        EXPECT_NE(list().renameBox(), nullptr);
        EXPECT_EQ(store().events().first().name, "Dinner");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RenameBox,
    ::testing::Values(RenameCase{"Empty", QString(), false},
                      RenameCase{"Spaces", QStringLiteral("   "), false},
                      RenameCase{"LineBreaksAndTabs", QStringLiteral("\n\t \r\n"), false},
                      RenameCase{"Name", QStringLiteral("Gala"), true},
                      RenameCase{"PaddedName", QStringLiteral("  Gala night \n"), true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventsListTest, RenamingToTheSameNameClosesAndRecordsNothing)
{
    start();
    store().addEvent(QStringLiteral("Dinner"));
    const qsizetype steps = store().undoDepth();
    list().startRename(store().events().first().id);
    QDialog* box = list().renameBox();
    ASSERT_NE(box, nullptr);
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
    EXPECT_EQ(selectedName(), "Supper");
}

TEST_F(EventsListTest, ContextMenuOffersRenameThenDelete)
{
    start();
    store().addEvent(QStringLiteral("Dinner"));
    QMenu* menu = list().contextMenuFor(0, &list());
    QStringList texts;
    for (QAction* a : menu->actions())
        texts << a->text();
    delete menu;
    EXPECT_EQ(texts, (QStringList{"Rename...", "Delete"}));
}

TEST_F(EventsListTest, DeletingTheSelectedEventSelectsTheFirstRemaining)
{
    start();
    for (const char* name : {"A", "B", "C"})
        store().addEvent(QString::fromLatin1(name));
    ASSERT_EQ(store().current()->name, "C");

    menuAction(rowOf("C"), QStringLiteral("Delete"))->trigger();
    EXPECT_EQ(store().current()->name, "A");
    EXPECT_EQ(selectedName(), "A");
    EXPECT_EQ(list().rows()->count(), 2);

    // Deleting another event keeps the selection.
    menuAction(rowOf("B"), QStringLiteral("Delete"))->trigger();
    EXPECT_EQ(store().current()->name, "A");
    EXPECT_EQ(selectedName(), "A");

    menuAction(rowOf("A"), QStringLiteral("Delete"))->trigger();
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
}

TEST_F(EventsListTest, SampleButtonAddsOneSampleAndThenOnlySelectsIt)
{
    start();
    QTest::mouseClick(list().sampleButton(), Qt::LeftButton);
    store().addEvent(QStringLiteral("Other"));
    QTest::mouseClick(list().sampleButton(), Qt::LeftButton);
    EXPECT_EQ(store().events().size(), 2);
    EXPECT_EQ(store().current()->name, Demo::kName);
    EXPECT_EQ(selectedName(), Demo::kName);
}

} // namespace
} // namespace tovelin::testing
