// The main window from the keyboard alone: Tab and Shift+Tab walk a cycle of
// named controls that reaches every part of the window, and Return presses
// a focused button as the space bar does.

#include "shell_fixture.h"

#include "store/demo.h"
#include "ui/floor/floor_canvas.h"
#include "ui/floor/floor_plan.h"
#include "ui/floor/message_banner.h"
#include "ui/guests/guest_editor.h"
#include "ui/guests/guest_list_view.h"
#include "ui/guests/guest_panel.h"
#include "ui/shell/events_list.h"
#include "ui/shell/no_event_view.h"

#include <QAccessible>
#include <QDialog>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>
#include <tuple>
#include <vector>

namespace tovelin::testing {
namespace {

/// One place the keyboard stops: a widget, and for the floor plan the
/// table or item it is on (otherwise -1).
struct Stop
{
    // The focus widget, or null when nothing has focus.
    QWidget* widget = nullptr;
    // For the floor canvas, the index of its focused table or item; -1 for any other widget or for
    // a canvas with nothing focused.
    int element = -1;

    bool operator==(const Stop&) const = default;
};

// The accessible name, or an empty string when the object has no accessible interface.
QString nameOf(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// Text for failure messages: class name, object name, quoted accessible name, and the element when
// there is one.
QString describe(const Stop& s)
{
    if (!s.widget)
        return QStringLiteral("(no focus)");
    QString text = QString::fromLatin1(s.widget->metaObject()->className()) + QLatin1Char(' ') +
                   s.widget->objectName() + QStringLiteral(" \"") + nameOf(s.widget) +
                   QLatin1Char('"');
    if (s.element >= 0)
        text += QStringLiteral(" element %1").arg(s.element);
    return text;
}

class KeyboardFocusTest : public ShellTest
{
protected:
    RootWindow& window() { return app_->window(); }
    GuestPanel& panel() { return *qobject_cast<GuestPanel*>(window().guestPanel()); }
    FloorCanvas* canvas() { return qobject_cast<FloorPlan*>(window().floorPlan())->canvas(); }

    // Pairs the focus widget with the canvas's focused element, so stepping between tables counts
    // as a distinct stop.
    Stop here()
    {
        QWidget* w = QApplication::focusWidget();
        auto* c = qobject_cast<FloorCanvas*>(w);
        return {w, c ? c->focusedElement() : -1};
    }

    /// Presses Tab (or Shift+Tab, as the keyboard sends it) from `from`
    /// until the keyboard is back there; returns every stop on the way,
    /// `from` first.
    std::vector<Stop> walk(QWidget* from, bool forward)
    {
        // Activates the window and gives `from` focus; without the active window the key clicks
        // would move nothing.
        QApplication::setActiveWindow(&window());
        from->setFocus(Qt::OtherFocusReason);
        EXPECT_TRUE(from->hasFocus()) << from->metaObject()->className();
        std::vector<Stop> stops{here()};
        // 300 presses bound the walk, so a cycle that never returns to `from` fails instead of
        // looping forever.
        for (int i = 0; i < 300; ++i) {
            QWidget* at = QApplication::focusWidget();
            // With no focus widget there is nothing left to press Tab on.
            if (!at)
                break;
            if (forward)
                QTest::keyClick(at, Qt::Key_Tab);
            else
                QTest::keyClick(at, Qt::Key_Backtab, Qt::ShiftModifier);
            const Stop now = here();
            // Only the widget is compared, so the stop that closes the cycle is left out and
            // `from` appears once, at the front.
            if (now.widget == from)
                return stops;
            stops.push_back(now);
        }
        // Reached after 300 presses, or when focus was lost on the way.
        ADD_FAILURE() << "the keyboard never came back to "
                      << describe(stops.front()).toStdString();
        return stops;
    }

    /// Every stop is a named control; the two directions walk the same
    /// cycle, one the reverse of the other, and every widget in `needed`
    /// is on it.
    void checkCycle(QWidget* from, const std::vector<std::pair<const char*, QWidget*>>& needed)
    {
        // Both walks start from the same widget, so after collapsing they can be compared one
        // against the other.
        const std::vector<Stop> forward = walk(from, true);
        const std::vector<Stop> backward = walk(from, false);

        // Each stop in either direction must be a visible widget with a non-blank accessible name.
        for (const auto* stops : {&forward, &backward}) {
            for (const Stop& s : *stops) {
                SCOPED_TRACE(describe(s).toStdString());
                ASSERT_NE(s.widget, nullptr);
                EXPECT_TRUE(s.widget->isVisible());
                EXPECT_FALSE(nameOf(s.widget).trimmed().isEmpty()) << "a stop without a name";
                // Containers are no stops: the controls in them are.
                EXPECT_EQ(qobject_cast<QScrollArea*>(s.widget), nullptr);
                // The metaObject checks match the exact class only, so a bare QWidget or QFrame
                // fails while their subclasses pass.
                EXPECT_EQ(qobject_cast<QSplitter*>(s.widget), nullptr);
                const QMetaObject* kind = s.widget->metaObject();
                EXPECT_NE(kind, &QWidget::staticMetaObject);
                EXPECT_NE(kind, &QFrame::staticMetaObject);
                // A canvas stop must also name the element it is on through the canvas's
                // accessible child at that index.
                if (s.element >= 0) {
                    QAccessibleInterface* c = QAccessible::queryAccessibleInterface(s.widget);
                    ASSERT_NE(c, nullptr);
                    ASSERT_NE(c->child(s.element), nullptr);
                    EXPECT_FALSE(c->child(s.element)->text(QAccessible::Name).isEmpty());
                }
            }
        }

        // The same widgets, in reverse order (the floor plan walks its own
        // tables and items in either direction, so it counts once).
        const auto widgets = [](const std::vector<Stop>& stops) {
            std::vector<QWidget*> out;
            for (const Stop& s : stops) {
                // Collapses runs of the same widget: rows, canvas, canvas, canvas, list becomes
                // rows, canvas, list.
                if (out.empty() || out.back() != s.widget)
                    out.push_back(s.widget);
            }
            return out;
        };
        std::vector<QWidget*> there = widgets(forward);
        std::vector<QWidget*> back = widgets(backward);
        ASSERT_FALSE(there.empty());
        // Both lists start with `from`, so only the rest is reversed: forward A, B, C, D becomes
        // A, D, C, B, which the backward walk must equal.
        std::reverse(there.begin() + 1, there.end());
        EXPECT_EQ(there, back) << "Shift+Tab walks the Tab cycle backwards";

        // Each required widget must appear somewhere in both walks, not merely in one direction.
        for (const auto& [what, w] : needed) {
            const auto on = [widget = w](const std::vector<Stop>& stops) {
                return std::any_of(stops.begin(), stops.end(),
                                   [widget](const Stop& s) { return s.widget == widget; });
            };
            EXPECT_TRUE(on(forward)) << what << " is reached by Tab";
            EXPECT_TRUE(on(backward)) << what << " is reached by Shift+Tab";
        }
    }

    /// The toolbar's buttons that can be pressed now.
    std::vector<std::pair<const char*, QWidget*>> toolbarButtons()
    {
        std::vector<std::pair<const char*, QWidget*>> out;
        // Only actions that are enabled, visible and have a toolbar widget count as buttons that
        // can be pressed now.
        QToolBar* bar = window().planToolBar();
        for (QAction* a : bar->actions()) {
            QWidget* b = bar->widgetForAction(a);
            if (b && a->isEnabled() && a->isVisible())
                out.emplace_back("a toolbar button", b);
        }
        return out;
    }
};

TEST_F(KeyboardFocusTest, TabCycleOfASeatedPlanStopsOnlyAtNamedControls)
{
    start(sampleWedding(true));
    ASSERT_TRUE(window().planView()->isVisible());
    auto needed = toolbarButtons();
    // With a plan shown, at least six toolbar buttons are expected; the three main areas are then
    // added to the required stops.
    ASSERT_GE(needed.size(), 6u);
    needed.insert(needed.end(), {{"the events list", window().eventsList()->rows()},
                                 {"the guest list", panel().list()},
                                 {"the floor plan", canvas()}});
    checkCycle(window().eventsList()->rows(), needed);

    // Tab walks every table and item inside the floor plan, both ways.
    for (const bool forward : {true, false}) {
        // Clears the element the canvas remembers, so each walk enters it afresh.
        canvas()->setFocusedElement(-1);
        const std::vector<Stop> stops = walk(window().eventsList()->rows(), forward);
        std::vector<int> seen;
        for (const Stop& s : stops) {
            if (s.widget == canvas())
                seen.push_back(s.element);
        }
        // For three elements, Tab must visit 0, 1, 2 and Shift+Tab 2, 1, 0, with no element
        // skipped or repeated.
        std::vector<int> all(canvas()->elementCount());
        for (int i = 0; i < canvas()->elementCount(); ++i)
            all[i] = forward ? i : canvas()->elementCount() - 1 - i;
        EXPECT_EQ(seen, all) << (forward ? "Tab" : "Shift+Tab");
    }
}

TEST_F(KeyboardFocusTest, TabCycleWithoutAnEventStopsOnlyAtNamedControls)
{
    start();
    ASSERT_TRUE(window().noEventView()->isVisible());
    auto needed = toolbarButtons();
    // With no event, only one toolbar button is enabled, so the required stops come mostly from
    // the sidebar and the empty view.
    ASSERT_EQ(needed.size(), 1u) << "only Settings can be pressed without an event";
    EventsList* events = window().eventsList();
    needed.insert(needed.end(),
                  {{"the new event field", events->newNameField()},
                   {"New", events->newButton()},
                   {"Create an event", window().noEventView()->createButton()},
                   {"Open the sample wedding", window().noEventView()->sampleButton()}});
    checkCycle(events->newNameField(), needed);
}

// On the first start "Create an event" is drawn as the default button: it
// has the focus, and Return creates the event instead of opening Settings.
TEST_F(KeyboardFocusTest, TheFirstStartFocusesCreateAnEvent)
{
    TovelinApp& app = start();
    app.window().activateWindow();
    // Waits until the window is really active, since the focus check below depends on it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&app.window()));
    QPushButton* create = window().noEventView()->createButton();
    EXPECT_EQ(QApplication::focusWidget(), create);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Return made one event, and the Settings panel, which is null while closed, did not open.
    EXPECT_EQ(app.store().events().size(), 1);
    EXPECT_EQ(window().settingsPanel(), nullptr);
}

// The keys that press a focused button besides the space bar.
struct PressKey
{
    const char* name;
    Qt::Key key;
    // Keypad Enter is sent with the keypad modifier, as a real keyboard sends it.
    Qt::KeyboardModifiers modifiers;
};

// Lets googletest print the key by its name when a parameterised test fails.
void PrintTo(const PressKey& k, std::ostream* os)
{
    *os << k.name;
}

const PressKey kReturnKeys[] = {{"Return", Qt::Key_Return, Qt::NoModifier},
                                {"Enter", Qt::Key_Enter, Qt::KeypadModifier}};

/// A button of the main window: how to get to it, and what pressing it
/// does, read back afterwards.
struct ButtonCase
{
    // Also the first half of each generated test name.
    const char* name;
    // When true, an event named "Party" is added before prepare runs.
    bool withEvent;
    // Sets up whatever the button needs and returns it; a case may write to flag, which stays a
    // local of the test.
    std::function<QAbstractButton*(TovelinApp&, bool& flag)> prepare;
    // Reads back whether the press took effect; it must be false before the key and true after.
    std::function<bool(TovelinApp&, bool flag)> pressed;
};

void PrintTo(const ButtonCase& c, std::ostream* os)
{
    *os << c.name;
}

GuestPanel& panelIn(TovelinApp& app)
{
    return *qobject_cast<GuestPanel*>(app.window().guestPanel());
}

bool sampleIsOpen(TovelinApp& app)
{
    // True only when an event is open and its name is the sample's.
    return app.store().current() && app.store().current()->name == Demo::kName;
}

// Nine buttons of the main window, each paired with what its press changes in the store or the
// window.
const ButtonCase kButtons[] = {
    {"CreateAnEvent", false,
     [](TovelinApp& app, bool&) -> QAbstractButton* {
         return app.window().noEventView()->createButton();
     },
     [](TovelinApp& app, bool) { return app.store().events().size() == 1; }},
    {"EmptyStateSample", false,
     [](TovelinApp& app, bool&) -> QAbstractButton* {
         return app.window().noEventView()->sampleButton();
     },
     [](TovelinApp& app, bool) { return sampleIsOpen(app); }},
    {"SidebarNew", true,
     [](TovelinApp& app, bool&) -> QAbstractButton* {
         return app.window().eventsList()->newButton();
     },
     [](TovelinApp& app, bool) { return app.store().events().size() == 2; }},
    {"SidebarSample", true,
     [](TovelinApp& app, bool&) -> QAbstractButton* {
         return app.window().eventsList()->sampleButton();
     },
     [](TovelinApp& app, bool) { return sampleIsOpen(app); }},
    {"AddGuest", true,
     [](TovelinApp& app, bool&) -> QAbstractButton* {
         panelIn(app).newNameField()->setText(QStringLiteral("Ann"));
         return panelIn(app).addButton();
     },
     [](TovelinApp& app, bool) {
         const auto e = app.store().current();
         return e && e->guests.size() == 1 && e->guests.first().name == "Ann";
     }},
    {"ImportCsv", true,
     [](TovelinApp& app, bool& flag) -> QAbstractButton* {
         // Replaces the file dialog with one that records the call and returns no file, so
         // pressing Import opens no real dialog.
         panelIn(app).setFileChooser([&flag](QWidget*) -> std::optional<QString> {
             flag = true;
             return std::nullopt;
         });
         return panelIn(app).importButton();
     },
     [](TovelinApp&, bool flag) { return flag; }},
    {"BannerOk", true,
     [](TovelinApp& app, bool&) -> QAbstractButton* {
         auto* plan = qobject_cast<FloorPlan*>(app.window().floorPlan());
         // Setting a note shows the banner, and pressing OK must hide it again.
         plan->setNote(QStringLiteral("Table 1 is full."));
         return plan->banner()->okButton();
     },
     [](TovelinApp& app, bool) {
         return !qobject_cast<FloorPlan*>(app.window().floorPlan())->banner()->isVisible();
     }},
    {"ToolbarAddTable", true,
     [](TovelinApp& app, bool&) -> QAbstractButton* {
         QToolBar* bar = app.window().planToolBar();
         return qobject_cast<QAbstractButton*>(bar->widgetForAction(bar->actions().first()));
     },
     [](TovelinApp& app, bool) { return app.store().current()->tables.size() == 6; }},
    {"ToolbarSettings", false,
     [](TovelinApp& app, bool&) -> QAbstractButton* {
         QToolBar* bar = app.window().planToolBar();
         return qobject_cast<QAbstractButton*>(bar->widgetForAction(app.window().settingsAction()));
     },
     [](TovelinApp& app, bool) { return app.window().settingsPanel() != nullptr; }},
};

class ReturnOnButton : public ShellTest,
                       public ::testing::WithParamInterface<std::tuple<ButtonCase, PressKey>>
{
};

TEST_P(ReturnOnButton, PressesTheFocusedButton)
{
    const auto& [button, press] = GetParam();
    TovelinApp& app = start();
    if (button.withEvent)
        app.store().addEvent(QStringLiteral("Party"));
    bool flag = false;
    QAbstractButton* b = button.prepare(app, flag);
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->isVisible() && b->isEnabled());
    // Shows that the check is not already true, so a later pass can only come from the key press.
    ASSERT_FALSE(button.pressed(app, flag)) << "not pressed yet";
    QApplication::setActiveWindow(&app.window());
    // The Tab reason makes this focus like a keyboard user's, so the button's keyboard focus
    // handling is in play.
    b->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(b->hasFocus());

    QTest::keyClick(b, press.key, press.modifiers);
    settle();

    EXPECT_TRUE(button.pressed(app, flag));
    // A Settings panel opened by the press is closed, so no dialog outlives the test.
    if (SettingsPanel* settings = app.window().settingsPanel())
        settings->reject();
}

// Nine buttons by two keys give 18 tests, each named from both parts, as in CreateAnEventReturn or
// CreateAnEventEnter.
INSTANTIATE_TEST_SUITE_P(MainWindow, ReturnOnButton,
                         ::testing::Combine(::testing::ValuesIn(kButtons),
                                            ::testing::ValuesIn(kReturnKeys)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    std::get<1>(info.param).name;
                         });

// Dialogs keep Qt's own Return: from a text field it presses the default
// button, and so it does from a button that leaves the key to the default,
// such as a menu button that has just been used.
TEST_F(KeyboardFocusTest, ReturnInADialogStillPressesItsDefaultButton)
{
    start();
    app_->store().addEvent(QStringLiteral("Dinner"));
    // Two guests are added; the first is then edited in the guest editor.
    app_->store().change([](Event& e) {
        for (const char* name : {"Ann", "Bob"}) {
            Guest g;
            g.name = QString::fromLatin1(name);
            e.guests.append(g);
        }
    });
    EventsList* list = window().eventsList();
    // Opens the rename box for the only event; renameBox returns null once it has closed.
    list->startRename(app_->store().events().first().id);
    QDialog* box = list->renameBox();
    ASSERT_NE(box, nullptr);
    QApplication::setActiveWindow(box);
    auto* field = box->findChild<QLineEdit*>(QStringLiteral("renameField"));
    ASSERT_NE(field, nullptr);
    field->setText(QStringLiteral("Supper"));
    field->setFocus(Qt::TabFocusReason);
    // Return in the field accepts the box: it closes and the new name is kept.
    QTest::keyClick(field, Qt::Key_Return);
    settle();
    EXPECT_EQ(list->renameBox(), nullptr);
    EXPECT_EQ(app_->store().events().first().name, "Supper");

    const Guest ann = app_->store().current()->guests.first();
    panel().openEditor(ann.id);
    GuestEditor* editor = panel().editor();
    ASSERT_NE(editor, nullptr);
    QApplication::setActiveWindow(editor);
    editor->nameField()->setText(QStringLiteral("Anna"));
    // A menu button in the editor; Return on it must reach the editor's default button, not open
    // its menu.
    auto* addApart = editor->findChild<QPushButton*>(QStringLiteral("addApartButton"));
    ASSERT_NE(addApart, nullptr);
    addApart->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(addApart->hasFocus());
    // Were the menu to open, it would wait for a choice: close it.
    bool menuOpened = false;
    // Fires once after 200 ms; should a menu have opened and be waiting for a choice, it is
    // recorded and closed so the key click cannot block the test.
    QTimer::singleShot(200, editor, [&menuOpened] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            menuOpened = true;
            popup->close();
        }
    });
    QTest::keyClick(addApart, Qt::Key_Return);
    settle();
    EXPECT_FALSE(menuOpened);
    // The editor is gone and the first guest has the name typed before Return, so Return saved the
    // form.
    EXPECT_EQ(panel().editor(), nullptr) << "Return saved the form";
    EXPECT_EQ(app_->store().current()->guests.first().name, "Anna");
}

// Return on a focused Cancel cancels, as a person who tabbed to it means,
// even with an edited field in the dialog.
TEST_F(KeyboardFocusTest, ReturnOnAFocusedCancelCancelsTheDialog)
{
    start();
    app_->store().addEvent(QStringLiteral("Dinner"));
    app_->store().change([](Event& e) {
        Guest g;
        g.name = QStringLiteral("Ann");
        e.guests.append(g);
    });
    EventsList* list = window().eventsList();
    list->startRename(app_->store().events().first().id);
    QDialog* box = list->renameBox();
    ASSERT_NE(box, nullptr);
    QApplication::setActiveWindow(box);
    // The field is edited first, so Cancel must throw away a real change, not just close an
    // unchanged box.
    box->findChild<QLineEdit*>(QStringLiteral("renameField"))->setText(QStringLiteral("Supper"));
    auto* cancel = box->findChild<QPushButton*>(QStringLiteral("renameCancel"));
    ASSERT_NE(cancel, nullptr);
    cancel->setFocus(Qt::TabFocusReason);
    QTest::keyClick(cancel, Qt::Key_Return);
    settle();
    EXPECT_EQ(list->renameBox(), nullptr);
    // The event keeps its old name: Return on the focused Cancel did not press the default button.
    EXPECT_EQ(app_->store().events().first().name, "Dinner");

    panel().openEditor(app_->store().current()->guests.first().id);
    GuestEditor* editor = panel().editor();
    ASSERT_NE(editor, nullptr);
    QApplication::setActiveWindow(editor);
    editor->nameField()->setText(QStringLiteral("Anna"));
    auto* cancelEdit = editor->findChild<QPushButton*>(QStringLiteral("cancelButton"));
    ASSERT_NE(cancelEdit, nullptr);
    cancelEdit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(cancelEdit, Qt::Key_Return);
    settle();
    EXPECT_EQ(panel().editor(), nullptr);
    // The guest keeps the name from before the edit, and the editor is closed.
    EXPECT_EQ(app_->store().current()->guests.first().name, "Ann");
}

} // namespace
} // namespace tovelin::testing
