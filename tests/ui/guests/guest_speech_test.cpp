// What the guest list, its pickers and the guest editor give a screen
// reader to read: the list's way in, the drop-down lists' values, an editor
// that keeps its buttons on a short screen. What Orca then says is checked
// by the journey that listens to it (tests/e2e/test_orca.py): Qt tells the
// tools nothing on the offscreen platform.

#include "guest_fixture.h"

#include "ui/common/announce.h"
#include "ui/guests/guest_editor.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

namespace tovelin::testing {
namespace {

// Where hear appends each announced text; null whenever no Listening is alive, so announcements
// made then are dropped.
QStringList* heard = nullptr;

// Listener handed to listenToAnnouncements: it ignores the widget and keeps only the text, and
// only while a Listening has pointed heard at its list.
void hear(QWidget*, const QString& text)
{
    if (heard)
        heard->append(text);
}

// While it lives, the results the window announces are collected here.
class Listening
{
public:
    // Installs hear and keeps the listener it replaces, so that the destructor can put that one
    // back when the test ends.
    Listening() : previous_(listenToAnnouncements(hear)) { heard = &texts; }
    ~Listening()
    {
        // Cleared before the old listener returns, so nothing announced from here on can write
        // into texts as this object is destroyed.
        heard = nullptr;
        listenToAnnouncements(previous_);
    }
    // Each announced text, in the order the window announced them.
    QStringList texts;

private:
    AnnouncementListener previous_;
};

// Every test here starts with three unseated guests and no tables, and with the main window active
// so that focus changes and key clicks reach its widgets.
class GuestSpeechTest : public GuestPanelTest
{
protected:
    void SetUp() override
    {
        startWith({guest("Olivia Hartley"), guest("Ruth Okafor"), guest("Grace Hopper")});
        // Without an active window, setFocus and hasFocus would not take effect on the offscreen
        // platform's widgets.
        QApplication::setActiveWindow(&app_->window());
    }
};

TEST_F(GuestSpeechTest, TabIntoTheListRestsOnTheSectionAndDownReachesTheFirstGuest)
{
    // The heading rows carry their counts: three not seated, zero seated, since no guest has a
    // table.
    ASSERT_EQ(shown(), (QStringList{"# Not seated (3)", "Olivia Hartley", "Ruth Okafor",
                                    "Grace Hopper", "# Seated (0)"}));
    // Focus goes to the search field first, so the next call is a real move into the list with the
    // Tab reason, as a keyboard user makes it.
    panel().searchField()->setFocus(Qt::OtherFocusReason);
    list().setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    // The heading is the list's way in: row 0 is current but not selected, and the guest rows
    // follow it.
    EXPECT_EQ(list().currentIndex().row(), 0) << "the cursor rests on the heading";
    EXPECT_TRUE(list().selectionModel()->selectedIndexes().isEmpty());

    QTest::keyClick(&list(), Qt::Key_Down);
    EXPECT_EQ(list().currentIndex(), rowOf("Olivia Hartley", GuestListModel::Section::notSeated));
    QTest::keyClick(&list(), Qt::Key_Up);
    EXPECT_EQ(list().currentIndex(), rowOf("Olivia Hartley", GuestListModel::Section::notSeated))
        << "Up from the first guest stays on a guest";

    // Coming back, the cursor is where it was left.
    QTest::keyClick(&list(), Qt::Key_Down);
    // Down moved the cursor to the second guest; leaving for the search field and tabbing back
    // must keep it there.
    panel().searchField()->setFocus(Qt::BacktabFocusReason);
    list().setFocus(Qt::TabFocusReason);
    EXPECT_EQ(list().currentIndex(), rowOf("Ruth Okafor", GuestListModel::Section::notSeated));
}

TEST_F(GuestSpeechTest, DropDownListsCarryTheirValue)
{
    // The accessible Description is expected to mirror the picker's current text, both at the
    // start and after a change made in code.
    QComboBox* show = panel().filterPicker();
    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(show);
    EXPECT_EQ(shown->text(QAccessible::Description), show->currentText());
    show->setCurrentIndex(2);
    EXPECT_EQ(shown->text(QAccessible::Description), show->itemText(2));

    panel().openEditor(idOf("Ruth Okafor"));
    QComboBox* reply = panel().editor()->replyPicker();
    QAccessibleInterface* replied = QAccessible::queryAccessibleInterface(reply);
    // A guest who has not answered shows the first reply, and End moves the picker to its last
    // item, which must reach the Description too.
    EXPECT_EQ(replied->text(QAccessible::Description), QStringLiteral("No reply yet"));
    reply->setFocus();
    QTest::keyClick(reply, Qt::Key_End);
    EXPECT_EQ(replied->text(QAccessible::Description), QStringLiteral("Not coming"));
    // Closing the editor keeps its dialog from outliving the test.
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
    // With 468 available, the editor may be at most 438 high, keeping 30 for its title bar.
    EXPECT_LE(editor.height(), room.height() - 30) << "room is left for the title bar";
    for (const QPushButton* button : {editor.saveButton(), editor.cancelButton()}) {
        // Each button's rectangle in editor coordinates must lie wholly inside the editor, so
        // neither button is cut off however short the room.
        const QRect at(button->mapTo(&editor, QPoint(0, 0)), button->size());
        EXPECT_TRUE(editor.rect().contains(at)) << button->text().toStdString();
    }
    // The last switch is off the form's visible part, and reached by Tab,
    // which scrolls to it.
    QCheckBox* last = editor.arrivedSwitch();
    // Tab from the switch before it must land on the arrived switch, which starts outside the
    // form's visible part.
    editor.childSwitch()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(editor.childSwitch(), Qt::Key_Tab);
    ASSERT_TRUE(last->hasFocus());
    // Lets any pending layout and scrolling run before the switch's position is measured.
    QCoreApplication::processEvents();
    const QRect at(last->mapTo(&editor, QPoint(0, 0)), last->size());
    EXPECT_TRUE(editor.rect().contains(at));
    editor.reject();
}

TEST_F(GuestSpeechTest, ResultsThatMoveNoFocusAreAnnouncedOnce)
{
    Listening listening;
    QLineEdit* name = panel().newNameField();
    name->setFocus(Qt::TabFocusReason);
    // The typed name has a space on each side; the announcement must carry it trimmed.
    QTest::keyClicks(name, QStringLiteral(" Ada Lovelace "));
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(listening.texts, QStringList{"Ada Lovelace added, not seated"});
    // The field is empty after the add, so this second Return must neither add a guest nor
    // announce anything.
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(listening.texts.size(), 1) << "an empty field adds nobody and says nothing";

    // At the door, Return on a row checks the guest in, and again out.
    listening.texts.clear();
    // With the check-in switch on, Return on a guest row toggles arrival instead of its usual
    // action.
    panel().checkInSwitch()->setChecked(true);
    list().setFocus(Qt::TabFocusReason);
    list().setCurrentIndex(rowOf("Ruth Okafor", GuestListModel::Section::notSeated));
    QTest::keyClick(&list(), Qt::Key_Return);
    QTest::keyClick(&list(), Qt::Key_Return);
    // Two presses, two announcements: first arrived, then not arrived, each naming the guest.
    EXPECT_EQ(listening.texts, (QStringList{"Ruth Okafor, arrived", "Ruth Okafor, not arrived"}));
}

// Uses the plain fixture so it can start with a single guest and two tables of two seats each.
TEST_F(GuestPanelTest, SeatAtAnnouncesTheTableAndSeat)
{
    startWith({guest("Grace Hopper")}, {seatTable("Table 1", 2), seatTable("Table 2", 2)});
    Listening listening;
    // The test owns the returned menu and deletes it at the end of the scope.
    std::unique_ptr<QMenu> menu(panel().contextMenuFor(idOf("Grace Hopper"), nullptr));
    QMenu* seatAt = item(menu.get(), "Seat at")->menu();
    ASSERT_NE(seatAt, nullptr);
    // Both seats of the second table are empty, so its entry reads "2 free"; the menus go Seat at,
    // then the table, then a seat.
    QMenu* table2 = item(seatAt, "Table 2 (2 free)")->menu();
    ASSERT_NE(table2, nullptr);
    item(table2, "Seat 2")->trigger();
    EXPECT_EQ(listening.texts, QStringList{"Grace Hopper seated at Table 2, seat 2"});
}

TEST_F(GuestSpeechTest, ImportAnnouncesItsNote)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("guests.csv"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // One header line and two names, so the import adds 2 guests.
    file.write("name\nBo\nCleo\n");
    file.close();
    Listening listening;
    // The spy is made before the first import and reused; each wait blocks up to 5000 ms for a new
    // importFinished.
    QSignalSpy finished(&panel(), &GuestPanel::importFinished);
    panel().importFile(path);
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_EQ(panel().note(), "Added 2 guests.");
    EXPECT_EQ(listening.texts, QStringList{"Added 2 guests."});

    listening.texts.clear();
    panel().importFile(dir.filePath(QStringLiteral("missing.csv")));
    ASSERT_TRUE(finished.wait(5000));
    // A file that does not exist still ends the import with a note, and that note, whatever its
    // words, is what gets announced.
    EXPECT_EQ(listening.texts, QStringList{panel().note()});
    EXPECT_FALSE(panel().note().isEmpty());
}

} // namespace
} // namespace tovelin::testing
