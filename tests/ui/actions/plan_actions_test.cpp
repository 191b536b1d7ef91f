// The plan toolbar through the real window: its items, their enablement,
// the edits they make as undoable steps, Seat everyone's message and the
// keyboard paths to all of them.

#include "actions_fixture.h"

#include "rules/edits.h"
#include "rules/figures.h"
#include "ui/actions/improve_seating_flow.h"
#include "ui/actions/seat_newcomers_flow.h"
#include "ui/icons/symbols.h"
#include "ui/shell/root_window.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QMenuBar>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace tovelin::testing {
namespace {

using PlanToolbar = ActionsTest;

// Asks Qt's accessibility layer for the name a screen reader would announce. It returns an empty
// string when the object has no interface, so the comparison against a label fails instead of
// dereferencing null.
QString accessibleName(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// The toolbar holds the eight plan items in `labels` order and then the window's settings action,
// hence the expected size of labels plus one. Every plan item must also be the very QAction the
// fixture lists at that index, draw at 16 pixels, show its button and announce its label as its
// accessible name.
TEST_F(PlanToolbar, ItemsStandInOrderBeforeSettingsWithLabelsIconsAndNames)
{
    TovelinApp& app = startScripted();
    const QList<QAction*> bar = app.window().planToolBar()->actions();
    const QStringList labels{
        "Add table",        "Add to floor plan", "Seat everyone", "Tidy tables",
        "Undo plan change", "Redo plan change",  "Export",        "Print"};
    // Asserting the count first keeps the loop from indexing past the end of `bar` when items are
    // missing.
    ASSERT_EQ(bar.size(), labels.size() + 1);
    EXPECT_EQ(bar.last(), app.window().settingsAction());
    for (int i = 0; i < labels.size(); ++i) {
        SCOPED_TRACE(labels[i].toStdString());
        EXPECT_EQ(bar[i], actions().toolbarActions()[i]);
        EXPECT_EQ(bar[i]->text(), labels[i]);
        // A null pixmap at 16x16 means the icon has nothing to draw at toolbar size, even if an
        // icon object is set.
        EXPECT_FALSE(bar[i]->icon().pixmap(16, 16).isNull());
        QToolButton* button = actions().button(bar[i]);
        // The button is looked up through the fixture and must exist before it is dereferenced
        // below.
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isVisible());
        EXPECT_EQ(accessibleName(button), labels[i]);
    }
}

// An icon theme of its own folder holding a picture for each of `names`.
class FakeIconTheme
{
public:
    // Saves the process-wide theme search paths and theme name, then writes a minimal icon theme
    // named "fake" into the temporary directory: an index.theme declaring one fixed 16-pixel
    // actions folder, and one PNG per requested name. An empty list gives a theme with no pictures
    // at all.
    explicit FakeIconTheme(const QStringList& names)
        : searchPaths_(QIcon::themeSearchPaths()), theme_(QIcon::themeName())
    {
        const QDir root(dir_.path());
        // mkpath creates the theme folder and its nested size folder in one call.
        root.mkpath(QStringLiteral("fake/16x16/actions"));
        QFile index(root.filePath(QStringLiteral("fake/index.theme")));
        // The index file names the theme and lists its one directory with Size 16 and Type Fixed,
        // which theme lookup reads to find the pictures. If it cannot be opened, nothing is
        // written.
        if (index.open(QIODevice::WriteOnly))
            index.write("[Icon Theme]\nName=fake\nDirectories=16x16/actions\n\n"
                        "[16x16/actions]\nSize=16\nType=Fixed\n");
        // One red image is saved under every name; only the presence of a file for a name matters,
        // not its look.
        QImage picture(16, 16, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        for (const QString& name : names)
            picture.save(root.filePath(QStringLiteral("fake/16x16/actions/%1.png").arg(name)));
        // The search paths are replaced by the temporary directory alone, so theme lookups go to
        // the fake theme's folder rather than the installed themes.
        QIcon::setThemeSearchPaths({dir_.path()});
        QIcon::setThemeName(QStringLiteral("fake"));
    }
    // Restores both global settings so later tests see the theme the process started with.
    // QTemporaryDir then deletes the folder when `dir_` is destroyed after this body.
    ~FakeIconTheme()
    {
        QIcon::setThemeSearchPaths(searchPaths_);
        QIcon::setThemeName(theme_);
    }

private:
    // Holds the fake theme's files for the object's lifetime.
    QTemporaryDir dir_;
    // The search paths in force before construction, put back by the destructor.
    QStringList searchPaths_;
    // The theme name in force before construction, put back by the destructor.
    QString theme_;
};

// Maps every symbol in kToolbarSymbols, in order, to its theme icon name. This is the complete set
// a theme must hold for the toolbar to take its icons from the theme.
QStringList toolbarThemeNames()
{
    QStringList names;
    for (const Symbol s : kToolbarSymbols)
        names.append(themeIconName(s));
    return names;
}

// For each theme, themeCoversToolbar must agree with the expected source, and a freshly started
// app must then take every toolbar icon from the one source. Mixing theme pictures with drawings
// is what this test rules out.
TEST_F(PlanToolbar, IconsComeAllFromTheThemeOrAllFromOurDrawings)
{
    const QStringList all = toolbarThemeNames();
    const struct
    {
        const char* label;
        QStringList themeHas;
        bool fromTheme;
    } cases[] = {
        {"a theme with every picture", all, true},
        {"a theme with some", {"edit-undo", "edit-redo", "document-print"}, false},
        {"a theme with all but one", all.mid(1), false},
        {"a theme with none", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The theme lives for one pass of the loop. The app is torn down at the end of the pass,
        // before this object restores the real theme.
        const FakeIconTheme theme(c.themeHas);
        // Checked before the app starts, so the helper's verdict is tested apart from what the
        // window builds.
        EXPECT_EQ(themeCoversToolbar(), c.fromTheme);
        TovelinApp& app = startScripted();
        const QList<QAction*> bar = app.window().planToolBar()->actions();
        // This ties the number of toolbar actions to the number of toolbar symbols.
        ASSERT_EQ(bar.size(), all.size());
        for (QAction* action : bar) {
            SCOPED_TRACE(action->text().toStdString());
            // A theme's icon carries its name; our drawings have none.
            EXPECT_EQ(!action->icon().name().isEmpty(), c.fromTheme)
                << action->icon().name().toStdString();
            EXPECT_FALSE(action->icon().pixmap(16, 16).isNull());
        }
        // Destroys this pass's app and processes pending events, so the next pass starts a fresh
        // app under its own theme.
        app_.reset();
        settle();
    }
}

// Each of the four menus must list exactly these labels in order. Its accessible interface must
// report the same number of children, named the same way.
TEST_F(PlanToolbar, MenusListTheCataloguesInOrderWithAccessibleNames)
{
    startScripted();
    const QStringList venues{"Dance floor", "Stage",      "Bar",         "Buffet",   "DJ",
                             "Cake",        "Gift table", "Photo booth", "Entrance", "Aisle"};
    const QStringList exports{"Seating chart (PDF)",
                              "List by table (PDF)",
                              "Guests A to Z with table (PDF)",
                              "Place cards to fold (PDF)",
                              "Table number cards (PDF)",
                              "Catering: meals and dietary needs (PDF)",
                              "Replies and who to chase (PDF)",
                              "The plan as a spreadsheet (CSV)"};
    // The printouts in the export menu's order; the spreadsheet is no page.
    const QStringList prints{
        "Seating chart",           "List by table",      "Guests A to Z with table",
        "Place cards to fold",     "Table number cards", "Catering: meals and dietary needs",
        "Replies and who to chase"};
    // The export and print menus end with the choice to print seat numbers.
    const QStringList withSeatNumbers{QString(), QStringLiteral("Show seat numbers")};
    // The File menu's print submenu is held to the same list as the toolbar's print menu.
    for (const auto& [menu, labels] :
         {std::pair{actions().venueMenu(), venues},
          std::pair{actions().exportMenu(), exports + withSeatNumbers},
          std::pair{actions().printMenu(), prints + withSeatNumbers},
          std::pair{actions().filePrintMenu(), prints + withSeatNumbers}}) {
        QStringList texts;
        for (QAction* a : menu->actions())
            texts << a->text();
        EXPECT_EQ(texts, labels);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(menu);
        ASSERT_NE(iface, nullptr);
        // The child count is asserted before `child(i)` is called, so no missing child is
        // dereferenced.
        ASSERT_EQ(iface->childCount(), labels.size());
        for (int i = 0; i < labels.size(); ++i)
            EXPECT_EQ(iface->child(i)->text(QAccessible::Name), labels[i]);
    }
}

// One scenario for the store, with expected states. `event` is whether an event is selected
// afterwards, which also decides the event-bound items; `undo` and `redo` are the history actions'
// expected enablement.
struct EnablementStep
{
    const char* name;
    std::function<void(Store&)> act;
    bool event;
    bool undo;
    bool redo;
};

// gtest finds this overload by argument-dependent lookup and prints the case by its name in
// failure output.
void PrintTo(const EnablementStep& c, std::ostream* os)
{
    *os << c.name;
}

class PlanEnablement : public ActionsTest, public ::testing::WithParamInterface<EnablementStep>
{
};

// Everything but undo and redo needs a selected event; undo and redo follow
// the history alone, with or without an event.
TEST_P(PlanEnablement, FollowsTheSelectionAndTheHistory)
{
    startScripted();
    // The scenario drives the store directly, not the window, so the actions must react to store
    // changes on their own.
    GetParam().act(store());
    // Confirms the scenario produced the selection it claims before enablement is judged against
    // it.
    ASSERT_EQ(store().current().has_value(), GetParam().event);
    for (QAction* a :
         {actions().addTableAction(), actions().addItemAction(), actions().seatEveryoneAction(),
          actions().tidyTablesAction(), actions().exportAction(), actions().printAction()}) {
        EXPECT_EQ(a->isEnabled(), GetParam().event) << a->text().toStdString();
        // The toolbar button must follow its action, checked separately from the action itself.
        EXPECT_EQ(actions().button(a)->isEnabled(), GetParam().event) << a->text().toStdString();
    }
    // The File menu's print submenu and the print shortcut obey the same event rule as the toolbar
    // items.
    EXPECT_EQ(actions().filePrintMenu()->menuAction()->isEnabled(), GetParam().event);
    EXPECT_EQ(actions().printShortcut()->isEnabled(), GetParam().event);
    EXPECT_EQ(actions().undoAction()->isEnabled(), GetParam().undo);
    EXPECT_EQ(actions().redoAction()->isEnabled(), GetParam().redo);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, PlanEnablement,
    ::testing::Values(EnablementStep{"FreshStart", [](Store&) {}, false, false, false},
                      EnablementStep{"EventAdded", [](Store& s) { s.addEvent("Gala"); }, true, true,
                                     false},
                      EnablementStep{"EventDeleted",
                                     [](Store& s) {
                                         // The deletion leaves no event selected, yet both the add
                                         // and the delete stay undoable and nothing is redoable.
                                         s.addEvent("Gala");
                                         s.deleteEvent(s.current()->id);
                                     },
                                     false, true, false},
                      EnablementStep{"DeletionUndone",
                                     [](Store& s) {
                                         // Undoing the delete brings the event back; the add
                                         // remains undoable and the delete becomes redoable.
                                         s.addEvent("Gala");
                                         s.deleteEvent(s.current()->id);
                                         s.undo();
                                     },
                                     true, true, true},
                      EnablementStep{"EverythingUndone",
                                     [](Store& s) {
                                         // Undoing the only step leaves no event and an empty undo
                                         // history, with the add redoable.
                                         s.addEvent("Gala");
                                         s.undo();
                                     },
                                     false, false, true},
                      EnablementStep{"NothingSelected",
                                     [](Store& s) {
                                         // Clearing the selection changes no history, so undo
                                         // stays enabled for the add while the event-bound items
                                         // turn off.
                                         s.addEvent("Gala");
                                         s.setCurrentID(std::nullopt);
                                     },
                                     false, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The slots are called directly, bypassing the disabled QActions. Each must still do nothing
// without an event: no message, no sheet request, no export under way and no undo entry.
TEST_F(PlanToolbar, DisabledItemsDoNothingWithoutAnEvent)
{
    startScripted();
    actions().seatEveryone();
    actions().exportDocument(exportCatalogue().first());
    actions().addVenueItem(venueCatalogue().first());
    EXPECT_TRUE(sheets_->messages.isEmpty());
    EXPECT_TRUE(sheets_->requests.empty());
    EXPECT_FALSE(actions().state().exporting());
    EXPECT_FALSE(store().canUndo());
}

// `action` points to a const getter of PlanActions. `check` compares the selected event before and
// after one trigger of the returned action.
struct StepCase
{
    const char* name;
    QAction* (PlanActions::*action)() const;
    std::function<void(const Event& before, const Event& after)> check;
};

void PrintTo(const StepCase& c, std::ostream* os)
{
    *os << c.name;
}

class PlanSteps : public ActionsTest, public ::testing::WithParamInterface<StepCase>
{
};

// Each item is one step: one undo gives back the plan exactly as it was,
// and redo brings the change back.
TEST_P(PlanSteps, IsOneUndoableStep)
{
    startScripted();
    // The three tables stand out of order at 100, 700 and 330, so tidying has something to move.
    // The three guests give Seat everyone work.
    makeEvent("Gala", {tableAt(100), tableAt(700), tableAt(330)}, guests(3));
    // A copy by value, so later store changes cannot alter the baseline.
    const Event before = *store().current();
    const qsizetype depth = store().undoDepth();

    (actions().*GetParam().action)()->trigger();
    const Event after = *store().current();
    // The trigger must add exactly one undo entry, not one per changed table or guest.
    EXPECT_EQ(store().undoDepth(), depth + 1);
    GetParam().check(before, after);
    EXPECT_TRUE(actions().undoAction()->isEnabled());

    actions().undoAction()->trigger();
    // Whole-event equality, so any field left changed after undo fails here.
    EXPECT_EQ(*store().current(), before);
    EXPECT_TRUE(actions().redoAction()->isEnabled());
    actions().redoAction()->trigger();
    EXPECT_EQ(*store().current(), after);
}

INSTANTIATE_TEST_SUITE_P(
    Items, PlanSteps,
    ::testing::Values(StepCase{"AddTable", &PlanActions::addTableAction,
                               [](const Event& before, const Event& after) {
                                   ASSERT_EQ(after.tables.size(), before.tables.size() + 1);
                                   EXPECT_EQ(after.tables.last().seats, 8);
                                   EXPECT_EQ(after.tables.last().name, "Table 1");
                               }},
                      StepCase{"TidyTables", &PlanActions::tidyTablesAction,
                               [](const Event& before, const Event& after) {
                                   // The expected result is the rules' own arrangeTables applied
                                   // with 1000 to a copy of the starting event. The action must
                                   // match it exactly.
                                   Event expected = before;
                                   arrangeTables(expected, 1000);
                                   EXPECT_EQ(after, expected);
                                   // Guards against a starting layout that is already tidy, which
                                   // would let an action that does nothing pass.
                                   EXPECT_NE(after, before);
                               }},
                      StepCase{"SeatEveryone", &PlanActions::seatEveryoneAction,
                               [](const Event&, const Event& after) {
                                   // Three guests and three tables: every guest must end up
                                   // seated.
                                   EXPECT_EQ(seatedCount(after), 3);
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

// Where the item goes is the rules' affair; the entry adds one item with
// its label there, as one step that undo takes back.
TEST_F(PlanToolbar, AVenueEntryAddsItsItemBelowTheTablesAsOneStep)
{
    startScripted();
    // Two tables and no guests; the entry's placement is checked below against fixed numbers for
    // this layout.
    makeEvent("Gala", {tableAt(100), tableAt(500)});
    const qsizetype depth = store().undoDepth();

    // The entry is found by its visible text, as a user would pick it.
    QAction* item = entry(actions().venueMenu(), QStringLiteral("Stage"));
    ASSERT_NE(item, nullptr);
    item->trigger();

    const Event e = *store().current();
    ASSERT_EQ(e.items.size(), 1);
    const VenueItem& v = e.items.first();
    EXPECT_EQ(v.kind, QStringLiteral("stage"));
    EXPECT_EQ(v.label, QStringLiteral("Stage"));
    // These are the exact box values expected for this two-table plan. A change to the rules'
    // placement changes them.
    EXPECT_DOUBLE_EQ(v.x, 280);
    EXPECT_DOUBLE_EQ(v.y, 730);
    EXPECT_DOUBLE_EQ(v.w, 260);
    EXPECT_DOUBLE_EQ(v.h, 110);
    EXPECT_FALSE(v.id.isNull());
    EXPECT_EQ(store().undoDepth(), depth + 1);
    // Undo through the store must remove the item completely, leaving the list empty.
    store().undo();
    EXPECT_TRUE(store().current()->items.isEmpty());
}

// Every venue entry is triggered once, in menu order, on an event with no tables. The added items'
// kinds are read back in list order, so both each entry's kind and the order of additions are
// checked.
TEST_F(PlanToolbar, EachVenueEntryAddsItsKind)
{
    startScripted();
    makeEvent("Gala", {});
    QStringList kinds;
    for (QAction* a : actions().venueMenu()->actions())
        a->trigger();
    const Event e = *store().current();
    for (const VenueItem& v : e.items)
        kinds << v.kind;
    EXPECT_EQ(kinds, QStringList({"dance", "stage", "bar", "buffet", "dj", "cake", "gifts", "photo",
                                  "entrance", "aisle"}));
}

// A guest count and the exact message Seat everyone must show for it.
struct SeatCase
{
    const char* name;
    int guests;
    const char* message;
};

void PrintTo(const SeatCase& c, std::ostream* os)
{
    *os << c.name;
}

class SeatEveryoneMessage : public ActionsTest, public ::testing::WithParamInterface<SeatCase>
{
};

// One table of four seats and more guests than fit.
TEST_P(SeatEveryoneMessage, TellsHowManyGuestsAreLeft)
{
    startScripted();
    makeEvent("Gala", {tableAt(100, 4)}, guests(GetParam().guests));
    actions().seatEveryoneAction()->trigger();

    EXPECT_EQ(seatedCount(*store().current()), std::min(GetParam().guests, 4));
    ASSERT_EQ(sheets_->messages.size(), 1);
    EXPECT_EQ(sheets_->messages.first(), GetParam().message);
    EXPECT_EQ(actions().state().message(), GetParam().message);

    sheets_->dismiss();
    EXPECT_EQ(actions().state().message(), "");
}

// With 4 guests the seats are filled exactly. At 5 one guest is left, and the message uses the
// singular; at 7 three are left, and it uses the plural.
INSTANTIATE_TEST_SUITE_P(
    Cases, SeatEveryoneMessage,
    ::testing::Values(SeatCase{"NoneLeft", 4, "Everyone is seated."},
                      SeatCase{"OneLeft", 5, "1 guest could not be seated: add seats or tables."},
                      SeatCase{"ThreeLeft", 7,
                               "3 guests could not be seated: add seats or tables."}),
    [](const auto& info) { return std::string(info.param.name); });

// Reseating a plan where everyone is already seated adds no undo entry, yet the message is shown
// again rather than being suppressed as a repeat.
TEST_F(PlanToolbar, SeatEveryoneSaysSoAgainWhenNothingChanges)
{
    startScripted();
    makeEvent("Gala", {tableAt(100, 4)}, guests(2));
    actions().seatEveryoneAction()->trigger();
    // Dismissing in between makes the second message a new one instead of the first still on
    // screen.
    sheets_->dismiss();
    const qsizetype depth = store().undoDepth();
    actions().seatEveryoneAction()->trigger();
    EXPECT_EQ(store().undoDepth(), depth);
    EXPECT_EQ(sheets_->messages, QStringList({"Everyone is seated.", "Everyone is seated."}));
}

// The real message box: titled with the program (a title bar cuts a whole
// message to a few letters), heard as its message, with only a close
// button in its title bar and one "OK".
TEST_F(PlanToolbar, MessageBoxIsTitledWithTheProgramAndClosesWithOk)
{
    // start() is used here instead of startScripted(), and the message box is read from the dialog
    // presenter.
    TovelinApp& app = start();
    makeEvent("Gala", {tableAt(100, 4)}, guests(5));
    actions().seatEveryoneAction()->trigger();

    DialogPresenter* dialogs = actions().sheets().dialogs();
    ASSERT_NE(dialogs, nullptr);
    QMessageBox* box = dialogs->messageBox();
    ASSERT_NE(box, nullptr);
    const QString text = "1 guest could not be seated: add seats or tables.";
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->windowTitle(), "Tovelin");
    EXPECT_EQ(box->accessibleName(), text);
    EXPECT_EQ(box->text(), text);
    // CustomizeWindowHint makes the title bar show only the hints set, here just the close button.
    const Qt::WindowFlags flags = box->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(box->parentWidget(), &app.window());
    ASSERT_EQ(box->buttons().size(), 1);
    EXPECT_EQ(box->buttons().first()->text(), "OK");

    // Clicking OK and letting events settle must remove the box from the presenter and clear the
    // state's message.
    QTest::mouseClick(box->buttons().first(), Qt::LeftButton);
    settle();
    EXPECT_EQ(dialogs->messageBox(), nullptr);
    EXPECT_EQ(actions().state().message(), "");
}

TEST_F(PlanToolbar, EscapeDismissesTheMessage)
{
    start();
    makeEvent("Gala", {tableAt(100, 4)}, guests(2));
    actions().seatEveryoneAction()->trigger();
    QMessageBox* box = actions().sheets().dialogs()->messageBox();
    ASSERT_NE(box, nullptr);
    // Escape on the box must close it by the same path as OK, clearing the state's message as
    // well.
    QTest::keyClick(box, Qt::Key_Escape);
    settle();
    EXPECT_EQ(actions().sheets().dialogs()->messageBox(), nullptr);
    EXPECT_EQ(actions().state().message(), "");
}

// A new message takes the place of one still shown; closing the old one on
// the way must not wipe out the new text.
TEST_F(PlanToolbar, NewMessageReplacesOneStillShown)
{
    start();
    PlanActionState& state = actions().state();
    state.setMessage("First");
    // QPointer turns null if the first box is deleted when replaced, where a raw pointer would
    // dangle.
    QPointer<QMessageBox> first = actions().sheets().dialogs()->messageBox();
    ASSERT_TRUE(first);
    state.setMessage("Second");
    settle();
    // Passes if the first box was either deleted or hidden.
    EXPECT_FALSE(first && first->isVisible());
    // Closing the first box on the way must not clear the message that replaced it.
    EXPECT_EQ(state.message(), "Second");
    QMessageBox* second = actions().sheets().dialogs()->messageBox();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->text(), "Second");
    QTest::mouseClick(second->buttons().first(), Qt::LeftButton);
    settle();
    EXPECT_EQ(state.message(), "");
}

TEST_F(PlanToolbar, PlanMenuListsTheSameActionsAroundItsUndoAndRedo)
{
    TovelinApp& app = startScripted();
    // The menu is found by its object name. Separators are skipped, so only the order of actions
    // is compared.
    auto* plan = app.window().menuBar()->findChild<QMenu*>("planMenu");
    ASSERT_NE(plan, nullptr);
    QList<QAction*> entries;
    for (QAction* a : plan->actions()) {
        if (!a->isSeparator())
            entries << a;
    }
    const QList<QAction*> expected{actions().addTableAction(),
                                   actions().addItemAction(),
                                   actions().seatEveryoneAction(),
                                   actions().improveSeating().action(),
                                   actions().seatNewcomers().action(),
                                   actions().tidyTablesAction(),
                                   app.undoAction(),
                                   app.redoAction(),
                                   actions().exportAction(),
                                   actions().printAction(),
                                   app.scoreAction()};
    EXPECT_EQ(entries, expected);
    EXPECT_EQ(app.scoreAction()->text(), "Seating Score...");
    // The toolbar's menu items carry the same menus that the catalogue test checks.
    EXPECT_EQ(actions().addItemAction()->menu(), actions().venueMenu());
    EXPECT_EQ(actions().exportAction()->menu(), actions().exportMenu());
    EXPECT_EQ(actions().printAction()->menu(), actions().printMenu());
    // Undo must accept Ctrl+Alt+Z among its shortcuts, besides whatever else it has.
    EXPECT_TRUE(
        app.undoAction()->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Z)));
}

TEST_F(PlanToolbar, SeatEveryoneShortcutWorksFromTheWindow)
{
    TovelinApp& app = startScripted();
    EXPECT_EQ(actions().seatEveryoneAction()->shortcut(),
              QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S));
    makeEvent("Gala", {tableAt(100)}, guests(3));
    // Qt fires a window shortcut only while its window is active, so the window is activated
    // before the key is sent.
    QApplication::setActiveWindow(&app.window());
    QTest::keyClick(&app.window(), Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
    // Every guest is seated by the shortcut alone, with the usual message.
    EXPECT_EQ(seatedCount(*store().current()), 3);
    EXPECT_EQ(sheets_->messages, QStringList({"Everyone is seated."}));
}

// The keys that press a focused toolbar button: the space bar, and Return or
// the keypad's Enter as on a push button.
struct PressKey
{
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// Keypad Enter carries KeypadModifier, as real keypad key events do.
const PressKey kPressKeys[] = {{"Space", Qt::Key_Space, Qt::NoModifier},
                               {"Return", Qt::Key_Return, Qt::NoModifier},
                               {"Enter", Qt::Key_Enter, Qt::KeypadModifier}};

// The int picks the menu: 0 is Add to floor plan, 1 is Export.
class ToolbarMenuKeys : public ActionsTest,
                        public ::testing::WithParamInterface<std::tuple<int, PressKey>>
{
};

// The menu buttons take keyboard focus and open their menu with the space
// bar or Return; an entry is then chosen with the arrow keys and Return.
TEST_P(ToolbarMenuKeys, OpenFromTheKeyboard)
{
    const auto [which, press] = GetParam();
    TovelinApp& app = startScripted();
    makeEvent("Gala", {});
    QAction* action = which == 0 ? actions().addItemAction() : actions().exportAction();
    QMenu* menu = action->menu();
    QToolButton* button = actions().button(action);
    ASSERT_NE(button, nullptr);
    // Focus policy must include Tab focus, so keyboard users can reach the button.
    EXPECT_NE(button->focusPolicy() & Qt::TabFocus, 0);
    QApplication::setActiveWindow(&app.window());
    button->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(button->hasFocus());

    bool opened = false;
    // The menu runs its own event loop while it is open.
    QTimer::singleShot(50, menu, [&] {
        opened = QApplication::activePopupWidget() == menu;
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    // This does not return until the menu has closed.
    QTest::keyClick(button, press.key, press.modifiers);
    finishJob();
    EXPECT_TRUE(opened);
    // The first entries are Dance floor, giving kind "dance", and Seating chart (PDF), giving the
    // file name checked below.
    if (which == 0) {
        ASSERT_EQ(store().current()->items.size(), 1);
        EXPECT_EQ(store().current()->items.first().kind, "dance");
    } else {
        ASSERT_EQ(sheets_->requests.size(), 1u);
        EXPECT_EQ(sheets_->requests.front().fileName, "Gala - Seating chart.pdf");
    }
}

// Two menus times three keys give six cases, named like "AddToFloorPlanSpace" or "ExportEnter".
INSTANTIATE_TEST_SUITE_P(Menus, ToolbarMenuKeys,
                         ::testing::Combine(::testing::Values(0, 1),
                                            ::testing::ValuesIn(kPressKeys)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) == 0 ? "AddToFloorPlan"
                                                                             : "Export") +
                                    std::get<1>(info.param).name;
                         });

class ToolbarButtonKeys : public ActionsTest, public ::testing::WithParamInterface<PressKey>
{
};

// Each plain button of the toolbar, "Settings" included, does its work once
// for one press of the key.
TEST_P(ToolbarButtonKeys, PressTheFocusedButton)
{
    const PressKey press = GetParam();
    TovelinApp& app = startScripted();
    makeEvent("Gala", {tableAt(100, 4)}, guests(2));
    QApplication::setActiveWindow(&app.window());
    // The button comes from the toolbar's widgetForAction rather than from the fixture. A missing
    // button is recorded as a failure and that press is skipped, so later presses still run.
    const auto pressOn = [&](QAction* action) {
        auto* button =
            qobject_cast<QToolButton*>(app.window().planToolBar()->widgetForAction(action));
        EXPECT_NE(button, nullptr);
        if (!button)
            return;
        button->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(button->hasFocus());
        QTest::keyClick(button, press.key, press.modifiers);
        // Settling after each press lets its effects land before the next check.
        settle();
    };

    // Exactly one table more shows one press did the work once.
    const qsizetype tables = store().current()->tables.size();
    pressOn(actions().addTableAction());
    EXPECT_EQ(store().current()->tables.size(), tables + 1);

    pressOn(actions().seatEveryoneAction());
    EXPECT_EQ(seatedCount(*store().current()), 2);
    EXPECT_EQ(sheets_->messages, QStringList({"Everyone is seated."}));

    // The order matters: undo here takes back the seating, the latest step, not the added table,
    // and redo restores it.
    pressOn(actions().undoAction());
    EXPECT_EQ(seatedCount(*store().current()), 0);
    pressOn(actions().redoAction());
    EXPECT_EQ(seatedCount(*store().current()), 2);

    pressOn(actions().tidyTablesAction());
    // The tidied plan's first table must sit at x 130.
    EXPECT_EQ(store().current()->tables.first().x, 130);

    // The settings button must answer the same keys as the plan items and open the settings panel.
    pressOn(app.window().settingsAction());
    EXPECT_NE(app.window().settingsPanel(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Keys, ToolbarButtonKeys, ::testing::ValuesIn(kPressKeys),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tovelin::testing
