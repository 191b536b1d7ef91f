// The guest editor: its form, the two pair lists with their add menus and
// warnings, and the save that writes everything back as one change.

#include "guest_fixture.h"

#include "rules/edits.h"
#include "rules/seating.h"
#include "ui/guests/guest_chooser.h"
#include "ui/guests/guest_editor.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>

#include <algorithm>

namespace tovelin::testing {
namespace {

using Pairs = GuestEditor::Pairs;

// Ann, the guest edited, sits locked at Table 1 with Bob; Dan sits at
// Table 2; Cleo and Eve are not seated. Keep-apart pairs name Ann in both
// orders around a pair that does not name her; so do the sit-together ones.
class GuestEditorTest : public GuestPanelTest
{
protected:
    // Ann sits locked on seat 1 of Table 1, Bob on seat 2, and Dan on seat 1 of Table 2. The
    // keep-apart pairs are (Bob, Ann), (Bob, Cleo), (Ann, Dan) and the sit-together pairs (Cleo,
    // Ann), (Bob, Dan), (Ann, Eve), in this stored order, which later tests check against.
    void SetUp() override
    {
        guests_ = {guest("Ann", "Smith"), guest("Bob"), guest("Cleo"), guest("Dan"), guest("Eve")};
        tables_ = {seatTable("Table 1", 8), seatTable("Table 2", 8)};
        guests_[0].tableID = tables_[0].id;
        guests_[0].seat = 1;
        guests_[0].locked = true;
        guests_[1].tableID = tables_[0].id;
        guests_[1].seat = 2;
        guests_[3].tableID = tables_[1].id;
        guests_[3].seat = 1;
        // Builds a pair from two guest indexes, using the ids of the guests made above.
        const auto pair = [this](int a, int b) { return Apart{guests_[a].id, guests_[b].id}; };
        startWith(guests_, tables_, {pair(1, 0), pair(1, 2), pair(0, 3)},
                  {pair(2, 0), pair(1, 3), pair(0, 4)});
    }

    // Builds a pair from two names looked up in the current event.
    Apart pair(const QString& a, const QString& b) { return Apart{idOf(a), idOf(b)}; }

    // Opens the editor through the panel, checks that it exists and is shown, and returns it by
    // reference.
    GuestEditor& open(const QString& name)
    {
        panel().openEditor(idOf(name));
        GuestEditor* editor = panel().editor();
        EXPECT_NE(editor, nullptr);
        EXPECT_TRUE(editor->isVisible());
        return *editor;
    }

    // Reads the partner's name in each row of one list by going from each remove button to its
    // row's pairName label, so the names come in the order shown. A row whose person is missing
    // gives an empty name.
    QStringList pairNames(GuestEditor& editor, Pairs which)
    {
        QStringList names;
        for (QPushButton* remove : editor.removeButtons(which))
            names << remove->parentWidget()->findChild<QLabel*>(QStringLiteral("pairName"))->text();
        return names;
    }

    QList<Guest> guests_;
    QList<SeatTable> tables_;
};

TEST_F(GuestEditorTest, FormRowsInOrderWithTheirAccessibleNames)
{
    // The editor keeps at least 420 by 560 pixels.
    GuestEditor& editor = open("Ann");
    EXPECT_GE(editor.minimumWidth(), 420);
    EXPECT_GE(editor.minimumHeight(), 560);
    auto* form = editor.findChild<QFormLayout*>();
    ASSERT_NE(form, nullptr);
    QStringList rows;
    // Walks the form's rows. A row without a label spans both columns and holds a check box whose
    // own text names it.
    for (int r = 0; r < form->rowCount(); ++r) {
        QLayoutItem* label = form->itemAt(r, QFormLayout::LabelRole);
        QLayoutItem* span = form->itemAt(r, QFormLayout::SpanningRole);
        QWidget* field = span ? span->widget() : form->itemAt(r, QFormLayout::FieldRole)->widget();
        if (label)
            rows << qobject_cast<QLabel*>(label->widget())->text();
        else
            rows << qobject_cast<QCheckBox*>(field)->text();
        // Each field's accessible name equals its row's text.
        EXPECT_EQ(field->accessibleName(), rows.constLast());
        // Qt on Linux names a picker by its choice and ties its label to it.
        if (label) {
            // A labelled field must point to exactly its own label through the accessibility Label
            // relation.
            const auto labelled =
                QAccessible::queryAccessibleInterface(field)->relations(QAccessible::Label);
            ASSERT_EQ(labelled.size(), 1) << rows.constLast().toStdString();
            EXPECT_EQ(labelled[0].first->object(), label->widget());
        }
    }
    // Thirteen rows in this order. Ann is seated, so the form includes the Table, Seat and lock
    // rows.
    EXPECT_EQ(rows,
              QStringList({"Name", "Group or household", "Meal choice", "Note", "Reply",
                           "Side (for example Bride, Groom, Company)", "Dietary needs or allergies",
                           "Phone or e-mail", "Table", "Seat", "Child", "Arrived (check-in)",
                           "Locked to this seat (Seat everyone leaves it)"}));
    QStringList replies;
    for (int i = 0; i < editor.replyPicker()->count(); ++i)
        replies << editor.replyPicker()->itemText(i);
    // The reply picker offers these four answers in this order.
    EXPECT_EQ(replies, QStringList({"No reply yet", "Coming", "Maybe", "Not coming"}));
    EXPECT_EQ(editor.nameField()->text(), "Ann");
    EXPECT_EQ(editor.groupField()->text(), "Smith");
    EXPECT_TRUE(editor.lockSwitch()->isChecked());
}

TEST_F(GuestEditorTest, ShowsWhereTheGuestSitsAndMovesThemToAFreeSeat)
{
    // Table 1 has eight seats; Ann holds 1 and Bob 2.
    GuestEditor& editor = open("Ann");
    // The place label names Ann's table and seat.
    EXPECT_EQ(editor.placeLabel()->text(), "Table 1 \u00B7 seat 1");
    ASSERT_NE(editor.seatPicker(), nullptr);
    QStringList seats;
    for (int i = 0; i < editor.seatPicker()->count(); ++i)
        seats << editor.seatPicker()->itemText(i);
    // The picker offers Ann's own seat plus every free seat of the eight, in number order; Bob's
    // seat 2 is left out.
    EXPECT_EQ(seats,
              QStringList({"Seat 1", "Seat 3", "Seat 4", "Seat 5", "Seat 6", "Seat 7", "Seat 8"}));
    EXPECT_EQ(editor.seatPicker()->currentText(), "Seat 1");

    // Choosing Seat 5 and saving is one undo step, and Ann keeps her table and her lock.
    editor.seatPicker()->setCurrentIndex(editor.seatPicker()->findText("Seat 5"));
    const qsizetype depth = store().undoDepth();
    editor.save();
    settle();
    EXPECT_EQ(store().undoDepth(), depth + 1);
    EXPECT_EQ(guestNamed("Ann").seat, 5);
    EXPECT_EQ(guestNamed("Ann").tableID, tables_[0].id);
    EXPECT_TRUE(guestNamed("Ann").locked);

    // A seat someone took while the dialog was open stays theirs.
    GuestEditor& again = open("Ann");
    again.seatPicker()->setCurrentIndex(again.seatPicker()->findText("Seat 3"));
    // Cleo takes seat 3 through the store after Anna picked it. The save keeps Anna on seat 5 but
    // still stores her new name.
    store().change([this](Event& e) { seat(e, idOf("Cleo"), tables_[0].id, 3); });
    again.nameField()->setText("Anna");
    again.save();
    settle();
    EXPECT_EQ(guestNamed("Anna").seat, 5);
    EXPECT_EQ(guestNamed("Cleo").seat, 3);

    // Saying no leaves the table, whatever seat was picked.
    GuestEditor& last = open("Anna");
    last.seatPicker()->setCurrentIndex(last.seatPicker()->findText("Seat 4"));
    // Not coming, even with a seat picked, clears both table and seat.
    last.replyPicker()->setCurrentIndex(last.replyPicker()->findText("Not coming"));
    last.save();
    settle();
    EXPECT_FALSE(guestNamed("Anna").tableID);
    EXPECT_FALSE(guestNamed("Anna").seat);

    GuestEditor& unseated = open("Eve");
    // An unseated guest reads Not seated and gets no seat picker at all.
    EXPECT_EQ(unseated.placeLabel()->text(), "Not seated");
    EXPECT_EQ(unseated.seatPicker(), nullptr);
}

TEST_F(GuestEditorTest, PairListsShowTheOtherPersonAndTheSameTableWarning)
{
    GuestEditor& editor = open("Ann");
    // Each row shows the other person, whichever side of the pair the edited guest is on: (Bob,
    // Ann) shows Bob and (Ann, Dan) shows Dan.
    EXPECT_EQ(pairNames(editor, Pairs::apart), QStringList({"Bob", "Dan"}));
    EXPECT_EQ(pairNames(editor, Pairs::together), QStringList({"Cleo", "Eve"}));
    // Bob sits at Ann's table, Dan does not; sit-together rows never warn.
    const QList<QPushButton*> apart = editor.removeButtons(Pairs::apart);
    ASSERT_EQ(apart.size(), 2);
    // The warning is a child widget of Bob's row, shown and carrying the text. Dan's row has no
    // such widget at all, not merely a hidden one.
    auto* warning = apart[0]->parentWidget()->findChild<QWidget*>("sameTableWarning");
    ASSERT_NE(warning, nullptr);
    EXPECT_TRUE(warning->isVisible());
    QStringList warningTexts;
    for (QLabel* l : warning->findChildren<QLabel*>())
        warningTexts << l->text();
    EXPECT_TRUE(warningTexts.contains("Sits at the same table"));
    EXPECT_EQ(apart[1]->parentWidget()->findChild<QWidget*>("sameTableWarning"), nullptr);
    for (QPushButton* b : editor.removeButtons(Pairs::together))
        EXPECT_EQ(b->parentWidget()->findChild<QWidget*>("sameTableWarning"), nullptr);
    EXPECT_EQ(apart[0]->text(), "Remove");
}

TEST_F(GuestEditorTest, SavingWithoutChangesChangesNothing)
{
    // Opening and saving without changes leaves the event equal, adds no undo step and closes the
    // editor.
    const Event before = event();
    const qsizetype depth = store().undoDepth();
    GuestEditor& editor = open("Ann");
    QTest::mouseClick(editor.saveButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(panel().editor(), nullptr);
    EXPECT_EQ(event(), before);
    EXPECT_EQ(store().undoDepth(), depth);
}

TEST_F(GuestEditorTest, NotComingLeavesTheGuestUnseatedAndUnlockedDespiteTheSwitch)
{
    GuestEditor& editor = open("Ann");
    editor.replyPicker()->setCurrentIndex(editor.replyPicker()->findText("Not coming"));
    ASSERT_NE(editor.lockSwitch(), nullptr);
    // The switch is turned on after Not coming is chosen, yet the save clears table, seat and lock
    // and stores the reply as no, in one undo step. The store is read right after the click, with
    // no settle.
    editor.lockSwitch()->setChecked(true);
    const qsizetype depth = store().undoDepth();
    QTest::mouseClick(editor.saveButton(), Qt::LeftButton);
    const Guest ann = guestNamed("Ann");
    EXPECT_EQ(ann.rsvp.text(), "no");
    EXPECT_FALSE(ann.tableID);
    EXPECT_FALSE(ann.seat);
    EXPECT_FALSE(ann.locked);
    EXPECT_EQ(store().undoDepth(), depth + 1);
}

TEST_F(GuestEditorTest, TheLockSwitchIsOnlyThereForASeatedGuest)
{
    // Cleo has no table; a lock flag left on her by an older file stays.
    store().change([](Event& e) { e.guests[2].locked = true; });
    // Unseated Cleo gets no lock switch, and saving a meal change keeps her stored lock flag as it
    // was.
    GuestEditor& editor = open("Cleo");
    EXPECT_EQ(editor.lockSwitch(), nullptr);
    editor.mealField()->setText(QStringLiteral("Fish"));
    QTest::mouseClick(editor.saveButton(), Qt::LeftButton);
    EXPECT_EQ(guestNamed("Cleo").meal, "Fish");
    EXPECT_TRUE(guestNamed("Cleo").locked);

    GuestEditor& ann = open("Ann");
    // For seated Ann, unchecking the switch unlocks her without unseating her.
    ann.lockSwitch()->setChecked(false);
    QTest::mouseClick(ann.saveButton(), Qt::LeftButton);
    EXPECT_FALSE(guestNamed("Ann").locked);
    EXPECT_TRUE(guestNamed("Ann").tableID);
}

TEST_F(GuestEditorTest, TheNameIsTrimmedAndEveryOtherFieldStoredAsTyped)
{
    GuestEditor& editor = open("Ann");
    // The name has ordinary and non-ASCII spaces on both sides. Only the name is trimmed, so it
    // saves as Ann Lee, while group, note, side, dietary and contact keep every space, even a
    // dietary field that is a single space.
    editor.nameField()->setText(QStringLiteral(" \t\u00A0Ann Lee \u3000"));
    editor.groupField()->setText(QStringLiteral("  Lee "));
    editor.noteField()->setText(QStringLiteral(" late "));
    editor.sideField()->setText(QStringLiteral("Bride "));
    editor.dietaryField()->setText(QStringLiteral(" "));
    editor.contactField()->setText(QStringLiteral(" ann@example.org"));
    editor.childSwitch()->setChecked(true);
    editor.arrivedSwitch()->setChecked(true);
    QTest::mouseClick(editor.saveButton(), Qt::LeftButton);

    const Guest ann = event().guests[0];
    EXPECT_EQ(ann.name, "Ann Lee");
    EXPECT_EQ(ann.group, "  Lee ");
    EXPECT_EQ(ann.note, " late ");
    EXPECT_EQ(ann.side, "Bride ");
    EXPECT_EQ(ann.dietary, " ");
    EXPECT_EQ(ann.contact, " ann@example.org");
    EXPECT_TRUE(ann.child);
    EXPECT_TRUE(ann.arrived);
    // Ann's table and seat stay as they were.
    EXPECT_EQ(ann.tableID, tables_[0].id);
    EXPECT_EQ(ann.seat, 1);
}

TEST_F(GuestEditorTest, SaveIsOffForABlankNameAndReturnAndEscapeAnswer)
{
    GuestEditor& editor = open("Ann");
    // A name of only whitespace, including non-ASCII spaces, turns Save off; Return then leaves
    // the editor open and the name unchanged.
    for (const QString& blank : {QStringLiteral(" \t "), QStringLiteral("\u00A0\u202F\u3000")}) {
        editor.nameField()->setText(blank);
        EXPECT_FALSE(editor.saveButton()->isEnabled());
        QTest::keyClick(editor.nameField(), Qt::Key_Return);
        EXPECT_EQ(panel().editor(), &editor);
    }
    EXPECT_EQ(guestNamed("Ann").name, "Ann");

    // A real name turns Save back on, and Return saves and closes.
    editor.nameField()->setText(QStringLiteral("Anne"));
    EXPECT_TRUE(editor.saveButton()->isEnabled());
    QTest::keyClick(editor.nameField(), Qt::Key_Return);
    settle();
    EXPECT_EQ(panel().editor(), nullptr);
    EXPECT_EQ(event().guests[0].name, "Anne");

    const Event before = event();
    GuestEditor& again = open("Anne");
    again.nameField()->setText(QStringLiteral("Annie"));
    // Escape after a name edit and a pair removal closes the editor and drops both, so the event
    // stays as before.
    again.removeButtons(Pairs::apart)[0]->click();
    QTest::keyClick(&again, Qt::Key_Escape);
    settle();
    EXPECT_EQ(panel().editor(), nullptr);
    EXPECT_EQ(event(), before);
}

TEST_F(GuestEditorTest, TabWalksThePairRowsInTheOrderShown)
{
    GuestEditor& editor = open("Ann");
    // Rows are made again after an edit of the list, and must keep their place.
    editor.removeButtons(Pairs::together)[0]->click();
    item(editor.addMenu(Pairs::together), "Cleo")->trigger();
    settle();

    // Follows the focus chain from the lock switch, keeping each widget once if it is in this
    // window, visible, enabled and takes Tab focus. The walk stops back at the start or after 50
    // entries, so a chain that never closes still ends.
    QList<QWidget*> walked;
    QWidget* w = editor.lockSwitch();
    ASSERT_NE(w, nullptr);
    do {
        if (w->window() == &editor && w->isVisibleTo(&editor) && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus) && !walked.contains(w))
            walked << w;
        w = w->nextInFocusChain();
    } while (w != editor.lockSwitch() && walked.size() < 50);

    // Expected order: lock switch, each keep-apart remove, its add button, then each together
    // row's strength picker and remove, the three other add buttons, Cancel and Save, which is 1 +
    // 2 + 1 + 4 + 3 + 2 = 13.
    QList<QWidget*> expected{editor.lockSwitch()};
    for (QPushButton* remove : editor.removeButtons(Pairs::apart))
        expected << remove;
    expected << editor.findChild<QPushButton*>(QStringLiteral("addApartButton"));
    const QList<QComboBox*> strengths = editor.strengthPickers();
    const QList<QPushButton*> removes = editor.removeButtons(Pairs::together);
    ASSERT_EQ(strengths.size(), removes.size());
    for (qsizetype i = 0; i < removes.size(); ++i)
        expected << strengths.at(i) << removes.at(i);
    expected << editor.findChild<QPushButton*>(QStringLiteral("addTogetherButton"))
             << editor.findChild<QPushButton*>(QStringLiteral("addNextToButton"))
             << editor.findChild<QPushButton*>(QStringLiteral("addRatherApartButton"))
             << editor.cancelButton() << editor.saveButton();
    ASSERT_EQ(expected.size(), 13);
    // Only the first 13 stops are compared, so widgets later in the chain do not matter.
    EXPECT_EQ(walked.mid(0, expected.size()), expected);
}

// Tab, pressed as a person does, walks the form as it is drawn, and every
// stop is named for a screen reader; Shift+Tab walks back the same way.
TEST_F(GuestEditorTest, TabFollowsTheFormAndEveryStopHasAName)
{
    GuestEditor& editor = open("Ann");
    settle(); // the pair rows are shown once the dialog is up
    // The editor is made the active window and focus is set on Name, so real Tab presses walk from
    // there.
    QApplication::setActiveWindow(&editor);
    editor.nameField()->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(editor.nameField()->hasFocus());

    // A stop is known by the label tied to it where it has one (a picker
    // itself reads out its choice), otherwise by its own name.
    const auto stopName = [](QWidget* w) {
        QAccessibleInterface* a = w ? QAccessible::queryAccessibleInterface(w) : nullptr;
        if (!a)
            return QStringLiteral("<no interface>");
        const auto labels = a->relations(QAccessible::Label);
        return labels.isEmpty() ? a->text(QAccessible::Name)
                                : labels.first().first->text(QAccessible::Name);
    };
    // Records each focused widget's name, then presses Tab (with Shift when walking back), up to
    // 40 times. It stops when focus returns to the start, so the start is recorded once. An
    // unnamed stop is written with its class name so it shows in the failure message.
    const auto walk = [&](Qt::KeyboardModifiers modifiers) {
        QStringList names;
        QWidget* start = editor.focusWidget();
        for (int i = 0; i < 40; ++i) {
            QWidget* at = QApplication::focusWidget();
            names << (stopName(at).isEmpty() ? QStringLiteral("<unnamed %1>")
                                                   .arg(at ? at->metaObject()->className() : "")
                                             : stopName(at));
            QTest::keyClick(at, Qt::Key_Tab, modifiers);
            if (QApplication::focusWidget() == start)
                break;
        }
        return names;
    };

    // Table is not a stop. The strength pickers are read by their tied labels, the partners' names
    // Cleo and Eve, and each is followed by that pair's Remove.
    const QStringList forward{"Name",
                              "Group or household",
                              "Meal choice",
                              "Note",
                              "Reply",
                              "Side (for example Bride, Groom, Company)",
                              "Dietary needs or allergies",
                              "Phone or e-mail",
                              "Seat",
                              "Child",
                              "Arrived (check-in)",
                              "Locked to this seat (Seat everyone leaves it)",
                              "Remove",
                              "Remove",
                              "Add someone to keep apart from",
                              "Cleo",
                              "Remove",
                              "Eve",
                              "Remove",
                              "Add someone to sit with",
                              "Add someone to sit next to",
                              "Add someone to rather not sit with",
                              "Cancel",
                              "Save"};
    EXPECT_EQ(walk(Qt::NoModifier), forward);
    // Walking back starts at Name, wraps to Save and visits the rest in reverse.
    QStringList backward = forward.mid(1);
    std::reverse(backward.begin(), backward.end());
    backward.prepend(forward.first());
    EXPECT_EQ(walk(Qt::ShiftModifier), backward);
}

TEST_F(GuestEditorTest, AfterRemoveTheKeyboardStaysInTheList)
{
    GuestEditor& editor = open("Ann");
    // Space on Bob's remove leaves Dan, whose remove button takes the focus.
    QPushButton* first = editor.removeButtons(Pairs::apart)[0];
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Space);
    EXPECT_EQ(pairNames(editor, Pairs::apart), QStringList({"Dan"}));
    EXPECT_EQ(editor.focusWidget(), editor.removeButtons(Pairs::apart)[0]);

    QPushButton* last = editor.removeButtons(Pairs::apart)[0];
    // Removing the last keep-apart row sends focus to the add button below the list.
    QTest::keyClick(last, Qt::Key_Space);
    EXPECT_TRUE(editor.removeButtons(Pairs::apart).isEmpty());
    EXPECT_EQ(editor.focusWidget(),
              editor.findChild<QPushButton*>(QStringLiteral("addApartButton")));
}

TEST_F(GuestEditorTest, ARemovedAndReAddedPartnerIsStoredWithTheGuestFirst)
{
    GuestEditor& editor = open("Ann");
    // Bob's stored pair was (Bob, Ann). Removed and added again, it is written as (Ann, Bob) at
    // the end, while the untouched pairs keep their place and the together list is unchanged.
    QTest::mouseClick(editor.removeButtons(Pairs::apart)[0], Qt::LeftButton); // Bob
    EXPECT_EQ(pairNames(editor, Pairs::apart), QStringList({"Dan"}));
    QMenu* add = editor.addMenu(Pairs::apart);
    item(add, "Bob")->trigger();
    EXPECT_EQ(pairNames(editor, Pairs::apart), QStringList({"Dan", "Bob"}));
    QTest::mouseClick(editor.saveButton(), Qt::LeftButton);

    const Event e = event();
    EXPECT_EQ(e.apart, QList<Apart>({pair("Bob", "Cleo"), pair("Ann", "Dan"), pair("Ann", "Bob")}));
    EXPECT_EQ(e.together,
              QList<Apart>({pair("Cleo", "Ann"), pair("Bob", "Dan"), pair("Ann", "Eve")}));
}

TEST_F(GuestEditorTest, RemovedPairsGoAndOnePersonCanBeInBothLists)
{
    GuestEditor& editor = open("Ann");
    // Eve's together pair goes. Dan, already a keep-apart partner, is added to sit together too
    // and is appended as (Ann, Dan).
    QTest::mouseClick(editor.removeButtons(Pairs::together)[1], Qt::LeftButton); // Eve
    item(editor.addMenu(Pairs::together), "Dan")->trigger();
    QTest::mouseClick(editor.saveButton(), Qt::LeftButton);

    const Event e = event();
    EXPECT_EQ(e.apart, QList<Apart>({pair("Bob", "Ann"), pair("Bob", "Cleo"), pair("Ann", "Dan")}));
    EXPECT_EQ(e.together,
              QList<Apart>({pair("Cleo", "Ann"), pair("Bob", "Dan"), pair("Ann", "Dan")}));
}

TEST_F(GuestEditorTest, AddMenusOfferEveryoneElseInNameOrderExceptPartners)
{
    // A lowercase name is added to show that the menu sorts without regard to case: aaron comes
    // before Cleo.
    store().change([](Event& e) {
        Guest late;
        late.name = QStringLiteral("aaron");
        e.guests.append(late);
    });
    GuestEditor& editor = open("Ann");
    // Bob is paired as (Bob, Ann) and Dan as (Ann, Dan): both are left out.
    EXPECT_EQ(texts(editor.addMenu(Pairs::apart)), QStringList({"aaron", "Cleo", "Eve"}));
    EXPECT_EQ(texts(editor.addMenu(Pairs::together)), QStringList({"aaron", "Bob", "Dan"}));
    // Adding Cleo to keep apart removes her from that menu only; the together menu follows its own
    // list.
    item(editor.addMenu(Pairs::apart), "Cleo")->trigger();
    EXPECT_EQ(texts(editor.addMenu(Pairs::apart)), QStringList({"aaron", "Eve"}));
    EXPECT_EQ(texts(editor.addMenu(Pairs::together)), QStringList({"aaron", "Bob", "Dan"}));
}

TEST_F(GuestEditorTest, OnALargeEventTheAddMenusOfferEveryoneElseInASearchableList)
{
    // Forty more guests, added in reverse name order.
    store().change([](Event& e) {
        // The guests are added as Guest 40 down to Guest 1, so the expected list shows the chooser
        // sorts them instead of keeping event order.
        for (int i = 40; i >= 1; --i) {
            Guest g;
            g.name = QStringLiteral("Guest %1").arg(i);
            e.guests.append(g);
        }
    });
    GuestEditor& editor = open("Ann");
    // Maps ids back to names in the given order, so they can be compared with the list shown.
    const auto names = [this](const QList<QUuid>& ids) {
        const Event e = event();
        QStringList n;
        for (const QUuid& id : ids) {
            for (const Guest& g : e.guests) {
                if (g.id == id)
                    n << g.name;
            }
        }
        return n;
    };
    // Expected order: Cleo, Eve, then Guest 1 to Guest 40 by number, so Guest 2 comes before Guest
    // 10.
    QStringList everyoneElse{"Cleo", "Eve"};
    for (int i = 1; i <= 40; ++i)
        everyoneElse << QStringLiteral("Guest %1").arg(i);

    QMenu* menu = editor.addMenu(Pairs::apart);
    GuestChooser* chooser = editor.chooser(Pairs::apart);
    ASSERT_NE(chooser, nullptr);
    // With this many guests the menu holds one action, the chooser, instead of one action per
    // person, and both the search field and the list are named for screen readers.
    EXPECT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(names(chooser->shownIds()), everyoneElse);
    EXPECT_FALSE(chooser->searchField()->accessibleName().isEmpty());
    EXPECT_EQ(chooser->list()->accessibleName(), "Add someone to keep apart from");

    // The search narrows the list in the same order; Return takes the first.
    chooser->searchField()->setText(QStringLiteral("GUEST 1"));
    // The search ignores case: GUEST 1 matches Guest 1 and Guest 10 to 19, still in number order,
    // and Return adds Guest 1.
    EXPECT_EQ(names(chooser->shownIds()),
              QStringList({"Guest 1", "Guest 10", "Guest 11", "Guest 12", "Guest 13", "Guest 14",
                           "Guest 15", "Guest 16", "Guest 17", "Guest 18", "Guest 19"}));
    QTest::keyClick(chooser->searchField(), Qt::Key_Return);
    EXPECT_EQ(pairNames(editor, Pairs::apart), QStringList({"Bob", "Dan", "Guest 1"}));

    // A click on a row of the other list picks that person there.
    editor.addMenu(Pairs::together);
    GuestChooser* together = editor.chooser(Pairs::together);
    ASSERT_NE(together, nullptr);
    together->searchField()->setText(QStringLiteral("guest 7"));
    ASSERT_EQ(names(together->shownIds()), QStringList({"Guest 7"}));
    QListView* list = together->list();
    // The list is shown so its rows have real geometry, and the click lands on the centre of the
    // only row.
    list->show();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(0, 0)).center());
    EXPECT_EQ(pairNames(editor, Pairs::together), QStringList({"Cleo", "Eve", "Guest 7"}));

    // Whoever was added is offered no more.
    editor.addMenu(Pairs::apart);
    // Guest 1, now a keep-apart partner, drops out of that chooser.
    everyoneElse.removeOne(QStringLiteral("Guest 1"));
    EXPECT_EQ(names(editor.chooser(Pairs::apart)->shownIds()), everyoneElse);

    QTest::mouseClick(editor.saveButton(), Qt::LeftButton);
    // Both additions are stored with Ann first.
    EXPECT_TRUE(event().apart.contains(Apart{idOf("Ann"), idOf("Guest 1")}));
    EXPECT_TRUE(event().together.contains(Apart{idOf("Ann"), idOf("Guest 7")}));
}

TEST_F(GuestEditorTest, SavingAfterTheGuestWasDeletedChangesNothing)
{
    GuestEditor& editor = open("Ann");
    editor.nameField()->setText(QStringLiteral("Ghost"));
    item(editor.addMenu(Pairs::apart), "Cleo")->trigger();
    // Ann is removed from the event while her editor is open, so the pending name and pair must
    // not be written anywhere.
    store().change([](Event& e) { e.guests.removeFirst(); });
    const Event before = event();
    const qsizetype depth = store().undoDepth();
    QTest::mouseClick(editor.saveButton(), Qt::LeftButton);
    EXPECT_EQ(event(), before);
    EXPECT_EQ(store().undoDepth(), depth);
}

TEST_F(GuestEditorTest, APairWithAMissingPersonShowsNoNameAndIsKeptButNeverAdded)
{
    const QUuid ghost = QUuid::createUuid();
    // A keep-apart pair names an id that no guest has. Its row shows an empty name, and an
    // unchanged save keeps the stored list as it was.
    store().change([&](Event& e) { e.apart.append(Apart{idOf("Ann"), ghost}); });
    const QList<Apart> stored = event().apart;
    GuestEditor& editor = open("Ann");
    EXPECT_EQ(pairNames(editor, Pairs::apart), QStringList({"Bob", "Dan", ""}));
    QTest::mouseClick(editor.saveButton(), Qt::LeftButton);
    EXPECT_EQ(event().apart, stored);

    // The same pair offered by the editor but no longer in the event is
    // not written back.
    Event e = event();
    const Guest ann = guestNamed(e, "Ann");
    e.apart.removeAll(Apart{ann.id, ghost});
    applyGuestEdit(e, ann, {Apart{ann.id, ghost}}, {});
    for (const Apart& p : e.apart)
        EXPECT_NE(p.b, ghost);
}

} // namespace
// Partners, rather-not pairs and how much a sit-together pair matters are
// edited beside the other pairs and saved with them as one step; pairs of
// other guests and the order of the untouched ones stay as they were.
TEST_F(GuestEditorTest, SavesPartnersRatherNotPairsAndStrengthsAsOneStep)
{
    // Ann has Bob as a partner, Cleo and Dan are partners, Ann would rather not sit with Eve, and
    // Ann's pair with Cleo is a must.
    store().change([&](Event& e) {
        e.nextTo = {Apart{idOf("Bob"), idOf("Ann")}, Apart{idOf("Cleo"), idOf("Dan")}};
        e.ratherApart = {Apart{idOf("Ann"), idOf("Eve")}};
        e.together[0].strength = kMustStrength; // Cleo and Ann
    });
    GuestEditor& editor = open("Ann");
    settle();
    EXPECT_EQ(pairNames(editor, Pairs::nextTo), QStringList({"Bob"}));
    EXPECT_EQ(pairNames(editor, Pairs::ratherApart), QStringList({"Eve"}));
    EXPECT_EQ(pairNames(editor, Pairs::together), QStringList({"Cleo", "Eve"}));
    // There is one strength picker per together row: Cleo's reads Must and Eve's Would like. In
    // the picker, index 0 is Must and index 1 is Would like.
    const QList<QComboBox*> strengths = editor.strengthPickers();
    ASSERT_EQ(strengths.size(), 2);
    EXPECT_EQ(strengths[0]->currentText(), "Must");
    EXPECT_EQ(strengths[1]->currentText(), "Would like");

    // Cleo becomes a wish and Eve a must; Dan becomes a partner too; Eve is
    // no longer rather apart, Bob is.
    strengths[0]->setCurrentIndex(1);
    // activated is emitted by hand because setCurrentIndex does not send it.
    Q_EMIT strengths[0]->activated(1);
    strengths[1]->setCurrentIndex(0);
    Q_EMIT strengths[1]->activated(0);
    item(editor.addMenu(Pairs::nextTo), "Dan")->trigger();
    QTest::mouseClick(editor.removeButtons(Pairs::ratherApart)[0], Qt::LeftButton);
    // Bob, already a partner, can still be added as rather apart.
    item(editor.addMenu(Pairs::ratherApart), "Bob")->trigger();
    const qsizetype steps = store().undoDepth();
    QTest::mouseClick(editor.saveButton(), Qt::LeftButton);

    const Event e = event();
    // All five edits are stored as one undo step.
    EXPECT_EQ(store().undoDepth(), steps + 1);
    // Ann and Dan's new partner pair is appended after both existing ones, including Cleo and
    // Dan's.
    EXPECT_EQ(e.nextTo,
              QList<Apart>({Apart{idOf("Bob"), idOf("Ann")}, Apart{idOf("Cleo"), idOf("Dan")},
                            Apart{idOf("Ann"), idOf("Dan")}}));
    // Eve's rather-apart pair is gone, and Bob's is stored with Ann first.
    EXPECT_EQ(e.ratherApart, QList<Apart>({Apart{idOf("Ann"), idOf("Bob")}}));
    // Bob and Dan's pair is not Ann's: untouched, first as before.
    EXPECT_EQ(e.together, QList<Apart>({Apart{idOf("Bob"), idOf("Dan")},
                                        Apart{idOf("Cleo"), idOf("Ann"), kWouldLikeStrength},
                                        Apart{idOf("Ann"), idOf("Eve"), kMustStrength}}));
}

} // namespace tovelin::testing
