// The table editor on the real window: the form and its accessible names,
// the working copy that only "Save" stores, the buttons that act at once,
// and deleting the table.

#include "floor_fixture.h"

#include "ui/floor/table_editor.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

namespace tovelin::testing {
namespace {

// Fixture on the real floor window. Each test edits the event held by the fixture's store and
// reaches the table editor through the plan, so a change made through the store shows in an open
// editor, and every edit can be checked against the undo depth.
class TableEditorTest : public FloorTest
{
protected:
    // Opens the editor on the table at this index of the event and returns whatever editor the
    // plan now holds; each test asserts it is there before using it.
    TableEditor* open(int table)
    {
        plan()->openEditor(tableId(table));
        return plan()->tableEditor();
    }
    // Seats the guests at these indexes at the table at this index inside a single store change,
    // so seating several guests counts as one edit. In the tests below each guest lands on the
    // lowest free seat.
    void seatAt(int table, std::initializer_list<int> guests)
    {
        store().change([&](Event& e) {
            for (int g : guests)
                seat(e, e.guests.at(g).id, e.tables.at(table).id);
        });
    }
};

TEST_F(TableEditorTest, ShowsTheTableWithNamedControls)
{
    // Table 1 is made long and kept for chosen guests before the editor opens, so the form must
    // show values other than the defaults: with round off and no shape stored, the picker reads
    // Long.
    store().change([](Event& e) {
        e.tables[0].round = false;
        e.tables[0].shape.reset();
        e.tables[0].reserved = true;
    });
    TableEditor* editor = open(0);
    ASSERT_TRUE(editor);
    // The editor keeps at least 380 by 400 pixels, and the seat count is held between 1 and 40.
    EXPECT_GE(editor->minimumWidth(), 380);
    EXPECT_GE(editor->minimumHeight(), 400);
    EXPECT_EQ(editor->nameField()->text(), QStringLiteral("Table 1"));
    EXPECT_EQ(editor->seatsLabel()->text(), QStringLiteral("Seats: 4"));
    EXPECT_EQ(editor->seatsField()->minimum(), 1);
    EXPECT_EQ(editor->seatsField()->maximum(), 40);
    EXPECT_EQ(editor->shapeField()->currentText(), QStringLiteral("Long"));
    EXPECT_TRUE(editor->reserveSwitch()->isChecked());

    // Each control carries its own accessible name, so a screen reader announces the reserve
    // switch with its full sentence.
    EXPECT_EQ(editor->nameField()->accessibleName(), QStringLiteral("Table name"));
    EXPECT_EQ(editor->seatsField()->accessibleName(), QStringLiteral("Seats"));
    EXPECT_EQ(editor->shapeField()->accessibleName(), QStringLiteral("Shape"));
    EXPECT_EQ(editor->reserveSwitch()->accessibleName(),
              QStringLiteral("Keep for guests I choose (Seat everyone skips it)"));

    // The seat label follows the spin box at once, before any save: 4 becomes 6 as soon as the
    // value changes.
    editor->seatsField()->setValue(6);
    EXPECT_EQ(editor->seatsLabel()->text(), QStringLiteral("Seats: 6"));
    EXPECT_EQ(editor->saveButton()->text(), QStringLiteral("Save"));
    // Save is the default button, the one Return presses in the form.
    EXPECT_TRUE(editor->saveButton()->isDefault());
}

TEST_F(TableEditorTest, FormChangesAreStoredOnlyBySave)
{
    TableEditor* editor = open(1);
    ASSERT_TRUE(editor);
    // Snapshot of the whole event. Every edit below goes into the editor's working copy, so the
    // event must still equal this snapshot until Save.
    const Event before = event();
    editor->nameField()->clear();
    // Typed with spaces around it; the stored name is expected trimmed to Family.
    QTest::keyClicks(editor->nameField(), QStringLiteral("  Family  "));
    editor->seatsField()->setValue(10);
    editor->shapeField()->setCurrentIndex(editor->shapeField()->findText(QStringLiteral("Oval")));
    // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so the
    // test emits it itself to run the editor's handler as a real pick would.
    Q_EMIT editor->shapeField()->activated(editor->shapeField()->currentIndex());
    editor->reserveSwitch()->setChecked(true);
    EXPECT_EQ(event(), before);

    // Four field changes stored by one Save must add exactly one undo step.
    const qsizetype depth = store().undoDepth();
    QTest::mouseClick(editor->saveButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(store().undoDepth(), depth + 1);
    const SeatTable& t = event().tables.at(1);
    EXPECT_EQ(t.name, QStringLiteral("Family"));
    EXPECT_EQ(t.seats, 10);
    // The picker shows Oval while the event stores the lowercase key, and round stays false.
    EXPECT_EQ(t.shape, QStringLiteral("oval"));
    EXPECT_FALSE(t.round);
    EXPECT_EQ(t.reserved, true);
    // The saved file holds the same table. The save shows no banner because nobody had to leave,
    // and the editor closes.
    EXPECT_EQ(savedEvent().tables.at(1), t);
    EXPECT_TRUE(plan()->note().isEmpty());
    EXPECT_FALSE(plan()->tableEditor());
}

TEST_F(TableEditorTest, EscapeCancelsAndReserveOffLeavesTheKeyOut)
{
    // reserved starts as a stored false, not absent, so the later check shows the save drops the
    // key even when it was present before.
    store().change([](Event& e) { e.tables[2].reserved = false; });
    TableEditor* editor = open(2);
    ASSERT_TRUE(editor);
    editor->seatsField()->setValue(9);
    // Escape closes the editor and throws away the seat change; the table keeps its 4 seats.
    QTest::keyClick(editor, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(plan()->tableEditor());
    EXPECT_EQ(event().tables.at(2).seats, 4);

    editor = open(2);
    ASSERT_TRUE(editor);
    editor->reserveSwitch()->setChecked(true);
    // Turned on and back off, the switch ends unchecked, and the save stores no reserved value at
    // all rather than false.
    editor->reserveSwitch()->setChecked(false);
    editor->save();
    settle();
    EXPECT_FALSE(event().tables.at(2).reserved.has_value());
    // The plans file on disk is read raw. Searching for the quoted name matches only the field
    // itself, not other text that contains the word.
    QFile f(plansFile());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_FALSE(f.readAll().contains("\"reserved\""));
}

TEST_F(TableEditorTest, OnlyASaveThatMovesGuestsOutShowsTheMessage)
{
    // Four guests fill Table 1's four seats.
    seatAt(0, {0, 1, 2, 3});
    // The cases run in order on the same table, each with a fresh editor. 6 seats leaves room; 4
    // shrinks the table back but still fits the four; only 2 forces two guests out and sets the
    // banner.
    const struct
    {
        int seats;
        bool message;
    } cases[] = {{6, false}, {4, false}, {2, true}};
    for (const auto& c : cases) {
        TableEditor* editor = open(0);
        ASSERT_TRUE(editor);
        editor->seatsField()->setValue(c.seats);
        editor->save();
        settle();
        EXPECT_EQ(!plan()->note().isEmpty(), c.message) << c.seats;
    }
    // After the last case the banner holds the text MovedOut builds for this move at Table 1.
    EXPECT_EQ(plan()->note(), (MovedOut{2, 0}.message(QStringLiteral("Table 1"))));
}

TEST_F(TableEditorTest, GuestButtonsActAtOnceAndOutliveCancel)
{
    // Anna and Ben take seats 1 and 2.
    seatAt(0, {0, 1});
    TableEditor* editor = open(0);
    ASSERT_TRUE(editor);
    // There is one numbered row per seat, and empty seats are named as such. Lock and remove
    // buttons exist only for the two seated guests.
    EXPECT_EQ(editor->guestRows(), (QStringList{"1. Anna", "2. Ben", "3. empty", "4. empty"}));
    ASSERT_EQ(editor->lockButtons().size(), 2);
    EXPECT_EQ(editor->lockButtons().at(1)->text(), QStringLiteral("Lock"));
    EXPECT_EQ(editor->removeButtons().at(0)->accessibleName(), QStringLiteral("Remove Anna"));

    const qsizetype depth = store().undoDepth();
    // A lock click writes to the event at once, with no Save, and the button turns to Unlock.
    QTest::mouseClick(editor->lockButtons().at(1), Qt::LeftButton);
    EXPECT_TRUE(event().guests.at(1).locked);
    EXPECT_EQ(editor->lockButtons().at(1)->text(), QStringLiteral("Unlock"));

    // Removing Anna empties seat 1 and leaves Ben on seat 2 rather than closing the gap. The two
    // clicks are two undo steps.
    QTest::mouseClick(editor->removeButtons().at(0), Qt::LeftButton);
    EXPECT_FALSE(event().guests.at(0).tableID);
    EXPECT_EQ(editor->guestRows(), (QStringList{"1. empty", "2. Ben", "3. empty", "4. empty"}));
    EXPECT_EQ(store().undoDepth(), depth + 2);

    // Someone seated elsewhere shows up at once too.
    seatAt(0, {4});
    // Emil, seated through the store, takes the seat Anna left and appears in the open editor
    // without reopening it.
    EXPECT_EQ(editor->guestRows(), (QStringList{"1. Emil", "2. Ben", "3. empty", "4. empty"}));

    // Cancel discards only form edits: the lock and the removal stay in the event and in the saved
    // file.
    QTest::mouseClick(editor->cancelButton(), Qt::LeftButton);
    settle();
    EXPECT_FALSE(plan()->tableEditor());
    EXPECT_FALSE(event().guests.at(0).tableID);
    EXPECT_TRUE(event().guests.at(1).locked);
    EXPECT_FALSE(savedEvent().guests.at(0).tableID);
}

// Long names are cut on screen, never the buttons beside them: at the
// editor's smallest width every Lock and Remove stays whole in view, and
// the row still says the whole name to assistive technologies.
TEST_F(TableEditorTest, LongNamesAreCutAndTheirButtonsStayInView)
{
    const QString longName = QStringLiteral("Maximiliane Wilhelmine von und zu Hohenzollern-"
                                            "Sigmaringen-Brandenburg-Ansbach-Bayreuth");
    store().change([&](Event& e) { e.guests[0].name = longName; });
    seatAt(0, {0, 1});
    TableEditor* editor = open(0);
    ASSERT_TRUE(editor);
    // At the smallest size the layout is tightest. The short wait lets the resize and relayout
    // take effect before any geometry is read.
    editor->resize(editor->minimumSize());
    QTest::qWait(20);
    ASSERT_EQ(editor->removeButtons().size(), 2);
    const QRect inside = editor->rect();
    // Each lock and remove button, mapped into the editor's coordinates, must lie wholly inside
    // the editor and be at least as wide as its size hint, so no label is clipped.
    for (QPushButton* button : editor->removeButtons() + editor->lockButtons()) {
        const QRect at(button->mapTo(editor, QPoint(0, 0)), button->size());
        EXPECT_TRUE(inside.contains(at)) << button->accessibleName().toStdString();
        EXPECT_GE(button->width(), button->minimumSizeHint().width());
        // Not hidden under the scroll area's edge either.
        QWidget* viewport = button->parentWidget()->parentWidget()->parentWidget();
        // Three parents up from the button is taken as the scroll area's viewport. A button under
        // the viewport's edge fails here even while it is inside the editor.
        const QRect inView(button->mapTo(viewport, QPoint(0, 0)), button->size());
        EXPECT_TRUE(viewport->rect().contains(inView)) << button->accessibleName().toStdString();
    }
    // Only the display is cut: the row text keeps the full name.
    EXPECT_EQ(editor->guestRows().first(), QStringLiteral("1. ") + longName);
}

TEST_F(TableEditorTest, KeyboardOnAGuestButtonKeepsItsPlaceInTheList)
{
    seatAt(0, {0, 1, 2});
    TableEditor* editor = open(0);
    ASSERT_TRUE(editor);
    // The window is activated so key clicks reach the focused button.
    settle();
    editor->activateWindow();

    // Space on "Lock Ben": Ben is locked and the focus stays on his button,
    // now "Unlock Ben", so Space again undoes it.
    editor->lockButtons().at(1)->setFocus();
    // Space goes to whichever widget holds focus, as a keyboard user's press would.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_TRUE(event().guests.at(1).locked);
    ASSERT_TRUE(QApplication::focusWidget());
    EXPECT_EQ(QApplication::focusWidget()->accessibleName(), QStringLiteral("Unlock Ben"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_FALSE(event().guests.at(1).locked);
    EXPECT_EQ(QApplication::focusWidget()->accessibleName(), QStringLiteral("Lock Ben"));

    // Removing a guest moves the focus to the same button of the row that
    // took its place, and after the last row to the row before.
    editor->removeButtons().at(1)->setFocus();
    // Ben's remove is the second button. Once he is gone, Carla's row takes that place in the
    // button list, so focus lands on Remove Carla.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_FALSE(event().guests.at(1).tableID);
    EXPECT_EQ(QApplication::focusWidget()->accessibleName(), QStringLiteral("Remove Carla"));
    // Carla is now the last row, so removing her moves focus back to Anna's row.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(QApplication::focusWidget()->accessibleName(), QStringLiteral("Remove Anna"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    // No seated guest remains, so no lock buttons exist and every row reads empty.
    EXPECT_TRUE(editor->lockButtons().isEmpty());
    EXPECT_EQ(editor->guestRows(), (QStringList{"1. empty", "2. empty", "3. empty", "4. empty"}));
    // Nobody left: the focus stays in the editor.
    ASSERT_TRUE(QApplication::focusWidget());
    EXPECT_EQ(QApplication::focusWidget()->window(), editor);
}

// Anna on seat 1, Ben on 2 and Carla (locked) on 3 of a four-seat table.
TEST_F(TableEditorTest, MoveTakesAFreeSeatOrSwapsInOneStep)
{
    seatAt(0, {0, 1, 2});
    store().change([](Event& e) { e.guests[2].locked = true; });
    TableEditor* editor = open(0);
    ASSERT_TRUE(editor);
    // Three seated guests give three move buttons: one per guest, not one per seat.
    ASSERT_EQ(editor->moveButtons().size(), 3);
    EXPECT_EQ(editor->moveButtons().at(0)->accessibleName(), "Move Anna to another seat");
    // Reads the accessible name of each visible row label. Rows may be kept hidden, so those are
    // skipped.
    const auto rowNames = [&] {
        QStringList names;
        for (QLabel* l : editor->findChildren<QLabel*>(QStringLiteral("tableGuestText"))) {
            if (!l->parentWidget()->isHidden())
                names << l->accessibleName();
        }
        return names;
    };
    EXPECT_EQ(rowNames(),
              (QStringList{"Seat 1, Anna", "Seat 2, Ben", "Seat 3, Carla", "Seat 4, empty"}));

    // Clicks the move button of the given row, records every menu entry, then triggers the entry
    // with this text. The entries are returned so the offer itself can be checked.
    const auto choose = [&](int row, const QString& text) {
        QTest::mouseClick(editor->moveButtons().at(row), Qt::LeftButton);
        QMenu* menu = editor->moveMenu();
        EXPECT_TRUE(menu->isVisible());
        QStringList items;
        for (QAction* a : menu->actions())
            items << a->text();
        QAction* chosen = nullptr;
        for (QAction* a : menu->actions()) {
            if (a->text() == text)
                chosen = a;
        }
        EXPECT_NE(chosen, nullptr) << items.join(" | ").toStdString();
        // The popup is closed before the action runs, as a real pick closes it first.
        menu->close();
        if (chosen)
            chosen->trigger();
        return items;
    };

    const qsizetype depth = store().undoDepth();
    // Anna's own seat is not offered. Taken seats offer a swap, Carla's too even though she is
    // locked, and seat 4 is a plain move.
    EXPECT_EQ(choose(0, "Seat 4"),
              (QStringList{"Seat 2, swap with Ben", "Seat 3, swap with Carla", "Seat 4"}));
    EXPECT_EQ(event().guests.at(0).seat, 4);
    EXPECT_EQ(store().undoDepth(), depth + 1);
    // The move adds one undo step, and the rows still follow seat order.
    EXPECT_EQ(editor->guestRows(), (QStringList{"1. empty", "2. Ben", "3. Carla", "4. Anna"}));

    // Onto a taken seat the two change places, in one step.
    choose(0, "Seat 4, swap with Anna"); // Ben's, now the first guest row
    // Row 0 is now Ben on seat 2. Swapping with Anna on seat 4 puts him on 4 and her on 2, and one
    // undo restores both.
    EXPECT_EQ(event().guests.at(0).seat, 2);
    EXPECT_EQ(event().guests.at(1).seat, 4);
    EXPECT_EQ(store().undoDepth(), depth + 2);
    store().undo();
    EXPECT_EQ(event().guests.at(0).seat, 4);
    EXPECT_EQ(event().guests.at(1).seat, 2);

    // A locked guest is never moved; the banner says who.
    const Event before = event();
    // The swap with locked Carla is offered, yet triggering it leaves the event unchanged.
    choose(0, "Seat 3, swap with Carla");
    EXPECT_EQ(event(), before);
    EXPECT_EQ(plan()->note(), "Locked to their seat, so not moved: Carla.");
}

TEST_F(TableEditorTest, KeyboardMovesAGuestAndKeepsTheFocusOnThem)
{
    seatAt(0, {0, 1});
    TableEditor* editor = open(0);
    ASSERT_TRUE(editor);
    settle();
    editor->activateWindow();
    editor->moveButtons().at(0)->setFocus();
    // Space opens the move menu from the keyboard.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    settle();
    QMenu* menu = editor->moveMenu();
    ASSERT_TRUE(menu->isVisible());
    // Seat 2 (Ben), seat 3: the second entry.
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    settle();
    // After the move, focus returns to Anna's move button even though her row changed place.
    EXPECT_EQ(event().guests.at(0).seat, 3);
    ASSERT_TRUE(QApplication::focusWidget());
    EXPECT_EQ(QApplication::focusWidget()->accessibleName(), "Move Anna to another seat");
}

TEST_F(TableEditorTest, DeleteTableRemovesItInOneStep)
{
    // Guest 0 sits at the table about to be deleted.
    seatAt(1, {0});
    TableEditor* editor = open(1);
    ASSERT_TRUE(editor);
    const qsizetype depth = store().undoDepth();
    // Deleting closes the editor and counts as one undo step.
    QTest::mouseClick(editor->deleteButton(), Qt::LeftButton);
    settle();
    EXPECT_FALSE(plan()->tableEditor());
    EXPECT_EQ(store().undoDepth(), depth + 1);
    // Two of the three tables remain, and the one after the deleted table moves up to index 1. The
    // deleted table's guest is left without a table.
    ASSERT_EQ(event().tables.size(), 2);
    EXPECT_EQ(event().tables.at(1).name, QStringLiteral("Table 3"));
    EXPECT_FALSE(event().guests.at(0).tableID);
}

TEST_F(TableEditorTest, TableUndoneAwayWhileOpenSavesNothing)
{
    // A fourth table is added in its own change, so one undo takes it away again.
    store().change([](Event& e) {
        SeatTable t;
        t.name = QStringLiteral("New");
        t.x = 300;
        t.y = 500;
        e.tables.append(t);
    });
    TableEditor* editor = open(3);
    ASSERT_TRUE(editor);
    // Undo removes the table while its editor stays open; the editor then shows no rows.
    store().undo();
    EXPECT_TRUE(editor->guestRows().isEmpty());
    const Event before = event();
    const qsizetype depth = store().undoDepth();
    // Edits and a Save on a table the event no longer holds change nothing, add no undo step and
    // show no banner.
    editor->nameField()->setText(QStringLiteral("Renamed"));
    editor->seatsField()->setValue(1);
    editor->save();
    settle();
    EXPECT_EQ(event(), before);
    EXPECT_EQ(store().undoDepth(), depth);
    EXPECT_TRUE(plan()->note().isEmpty());
}

} // namespace
} // namespace tovelin::testing
