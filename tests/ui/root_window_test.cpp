// The main window through its real widgets: start states, the load-problem
// banner and message, the menu commands, the start-up switches and sizes.

#include "shell_fixture.h"

#include "rules/figures.h"
#include "store/demo.h"
#include "ui/common/window_title.h"
#include "ui/floor/table_editor.h"
#include "ui/guests/guest_editor.h"
#include "ui/shell/events_list.h"
#include "ui/shell/load_problem_alert.h"
#include "ui/shell/no_event_view.h"
#include "ui/shell/settings_panel.h"
#include "ui/shell/summary_bar.h"
#include "ui/shell/translations.h"

#include <QAbstractItemView>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

namespace tovelin::testing {
namespace {

void pressOk(QMessageBox* box)
{
    ASSERT_NE(box, nullptr);
    QAbstractButton* ok = nullptr;
    for (QAbstractButton* b : box->buttons()) {
        if (b->text() == QLatin1String("OK"))
            ok = b;
    }
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(box->buttons().size(), 1);
    QTest::mouseClick(ok, Qt::LeftButton);
}

// A file layer that cannot move a file, as on a read-only folder.
class NoRenameFiles final : public PlanFiles
{
public:
    bool rename(const QString&, const QString&) override { return false; }
};

using ShellStart = ShellTest;

TEST_F(ShellStart, WithoutFileShowsOnlyTheAddSectionAndCreatesAnEvent)
{
    TovelinApp& app = start();
    RootWindow& w = app.window();
    EventsList* list = w.eventsList();

    EXPECT_EQ(list->rows()->count(), 0);
    EXPECT_FALSE(list->rows()->isVisible());
    EXPECT_TRUE(list->newNameField()->isVisible());
    EXPECT_TRUE(list->sampleButton()->isVisible());
    EXPECT_TRUE(w.noEventView()->isVisible());
    EXPECT_FALSE(w.planView()->isVisible());
    EXPECT_EQ(w.windowTitle(), "Tovelin");
    EXPECT_FALSE(w.loadProblemAlert()->banner()->isVisible());
    EXPECT_EQ(w.loadProblemAlert()->messageBox(), nullptr);
    auto* title = w.noEventView()->findChild<QLabel*>("noEventTitle");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "No event yet");

    QTest::mouseClick(w.noEventView()->createButton(), Qt::LeftButton);

    ASSERT_EQ(app.store().events().size(), 1);
    const Event& e = app.store().events().first();
    EXPECT_EQ(e.name, "New event");
    EXPECT_EQ(e.tables.size(), 5);
    EXPECT_EQ(app.store().currentID(), e.id);
    EXPECT_TRUE(w.planView()->isVisible());
    EXPECT_FALSE(w.noEventView()->isVisible());
    EXPECT_EQ(w.windowTitle(), "New event");
    ASSERT_EQ(list->rows()->count(), 1);
    EXPECT_EQ(list->rows()->item(0)->text(), "New event");
    EXPECT_EQ(list->rows()->item(0)->data(EventsList::kDetailRole).toString(),
              "0 guests, 5 tables");
    EXPECT_TRUE(list->rows()->item(0)->isSelected());
    EXPECT_TRUE(QFileInfo::exists(plansFile()));
}

TEST_F(ShellStart, SampleButtonOfTheEmptyStateOpensTheSample)
{
    TovelinApp& app = start();
    QTest::mouseClick(app.window().noEventView()->sampleButton(), Qt::LeftButton);
    const auto current = app.store().current();
    ASSERT_TRUE(current);
    EXPECT_EQ(current->name, Demo::kName);
    EXPECT_EQ(app.window().windowTitle(), "Sample wedding");
    EXPECT_TRUE(app.window().planView()->isVisible());
}

TEST_F(ShellStart, MovedAsideFileIsNamedInTheMessageWithoutBanner)
{
    writeFile(plansFile(), "this is not a plans file");
    TovelinApp& app = start();
    RootWindow& w = app.window();

    const QStringList aside =
        QDir(dir_.path()).entryList({QStringLiteral("Tovelin.unreadable-*.json")}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    QMessageBox* box = w.loadProblemAlert()->messageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->windowTitle(), "Saved plans");
    EXPECT_EQ(box->text(),
              "Your saved plans could not be opened; a copy was kept as " + aside.first() + ".");
    EXPECT_FALSE(w.loadProblemAlert()->banner()->isVisible());

    pressOk(box);
    settle();
    EXPECT_FALSE(app.store().loadProblem().has_value());
    EXPECT_EQ(w.loadProblemAlert()->messageBox(), nullptr);

    // Saving works: the first change writes a fresh plans file.
    EXPECT_FALSE(QFileInfo::exists(plansFile()));
    QTest::mouseClick(w.eventsList()->newButton(), Qt::LeftButton);
    EXPECT_TRUE(QFileInfo::exists(plansFile()));
    EXPECT_EQ(readFile(path(aside.first())), "this is not a plans file");
}

struct BlockedCase
{
    const char* name;
    bool folderInPlace;
    const char* message;
};

class ShellBlocked : public ShellTest, public ::testing::WithParamInterface<BlockedCase>
{
};

TEST_P(ShellBlocked, BannerStaysAfterTheMessageIsDismissed)
{
    const BlockedCase& c = GetParam();
    std::shared_ptr<PlanFiles> files = std::make_shared<PlanFiles>();
    if (c.folderInPlace) {
        ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("Tovelin.json")));
    } else {
        writeFile(plansFile(), "{ broken");
        files = std::make_shared<NoRenameFiles>();
    }
    TovelinApp& app = start({}, files);
    RootWindow& w = app.window();
    SavingOffBanner* banner = w.loadProblemAlert()->banner();

    EXPECT_TRUE(banner->isVisible());
    QMessageBox* box = w.loadProblemAlert()->messageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), c.message);

    pressOk(box);
    settle();
    EXPECT_EQ(w.loadProblemAlert()->messageBox(), nullptr);
    EXPECT_FALSE(app.store().loadProblem().has_value());
    EXPECT_TRUE(banner->isVisible());

    // Editing goes on in memory; the banner stays and no box comes back.
    QTest::mouseClick(w.eventsList()->sampleButton(), Qt::LeftButton);
    settle();
    EXPECT_TRUE(banner->isVisible());
    EXPECT_EQ(w.loadProblemAlert()->messageBox(), nullptr);
    if (!c.folderInPlace) {
        EXPECT_EQ(readFile(plansFile()), "{ broken");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShellBlocked,
    ::testing::Values(
        BlockedCase{"FolderInPlaceOfTheFile", true,
                    "Your saved plans could not be read just now. They were left as they are, and "
                    "changes will not be saved until the app is opened again."},
        BlockedCase{"UndecodableFileThatCannotBeMoved", false,
                    "Your saved plans could not be opened. They were left as they are, and "
                    "changes will not be saved until the app is opened again."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShellStart, EscapeDismissesTheMessageForTheRun)
{
    writeFile(plansFile(), "not json");
    TovelinApp& app = start();
    QMessageBox* box = app.window().loadProblemAlert()->messageBox();
    ASSERT_NE(box, nullptr);
    QTest::keyClick(box, Qt::Key_Escape);
    settle();
    EXPECT_EQ(app.window().loadProblemAlert()->messageBox(), nullptr);
    EXPECT_FALSE(app.store().loadProblem().has_value());
}

class WindowTitle : public ShellTest, public ::testing::WithParamInterface<const char*>
{
};

// The title bar shows the event's name as typed, even where the toolkit
// would read part of it as its own markup.
TEST_P(WindowTitle, ShowsTheEventNameExactly)
{
    TovelinApp& app = start();
    const QString name = QString::fromUtf8(GetParam());
    app.store().addEvent(name);
    ASSERT_EQ(app.store().current()->name, name);
    ASSERT_NE(app.window().windowHandle(), nullptr);
    EXPECT_EQ(app.window().windowHandle()->title(), name);
}

INSTANTIATE_TEST_SUITE_P(Names, WindowTitle,
                         ::testing::Values("Gala dinner", "Dinner [*] for two", "[*][*]",
                                           "Tom & Jerry", "Table %1 (%2 of %L3) 100%%"));

// A name of megabytes (pasted by mistake, or from a damaged file) reaches
// the title bar cut to a title's length; the whole request would be refused
// by the display server and end the app at every start.
TEST_F(ShellStart, AHugeEventNameIsCutForTheTitleBar)
{
    TovelinApp& app = start();
    QString name = QStringLiteral("Gala ").repeated(400000);
    // An emoji across the cut stays whole.
    name.insert(kTitleLimit - 2, QStringLiteral("\U0001F389"));
    app.store().addEvent(name);
    ASSERT_EQ(app.store().current()->name.size(), name.trimmed().size());
    const QString title = app.window().windowHandle()->title();
    EXPECT_LE(title.size(), kTitleLimit);
    EXPECT_TRUE(title.endsWith(QChar(0x2026)));
    EXPECT_TRUE(name.startsWith(title.chopped(1)));
    EXPECT_TRUE(title.isValidUtf16());

    // The editors take their titles from a guest's or a table's name, which
    // an imported list or a damaged file can make just as long.
    Guest guest;
    guest.name = name;
    GuestEditor guestEditor(app.store(), guest, {});
    EXPECT_LE(guestEditor.windowTitle().size(), kTitleLimit);
    EXPECT_TRUE(name.startsWith(guestEditor.windowTitle().chopped(1)));
    SeatTable table;
    table.name = name;
    TableEditor tableEditor(app.store(), table, {});
    EXPECT_LE(tableEditor.windowTitle().size(), kTitleLimit);
    EXPECT_TRUE(name.startsWith(tableEditor.windowTitle().chopped(1)));
}

TEST_F(ShellStart, BannerIsOneElementWithTheLaidDownColours)
{
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("Tovelin.json")));
    TovelinApp& app = start();
    SavingOffBanner* banner = app.window().loadProblemAlert()->banner();
    ASSERT_TRUE(banner->isVisible());

    // Icon and text are painted by the banner itself: one accessible element.
    EXPECT_TRUE(banner->findChildren<QWidget*>().isEmpty());
    EXPECT_EQ(banner->accessibleName(),
              "Changes are not being saved: your saved plans could not be opened. Quit and open "
              "the app again to try again; your saved plans are left as they are.");

    // Below the toolbar, above the sidebar, full width.
    EXPECT_EQ(banner->width(), app.window().centralWidget()->width());
    EXPECT_EQ(banner->mapTo(app.window().centralWidget(), QPoint(0, 0)), QPoint(0, 0));
    EXPECT_GE(app.window().eventsList()->mapTo(&app.window(), QPoint(0, 0)).y(),
              banner->mapTo(&app.window(), QPoint(0, banner->height())).y());

    const QImage image = banner->grab().toImage();
    EXPECT_EQ(image.pixelColor(banner->width() / 2, 2).rgb(), QColor(255, 242, 209).rgb());
    EXPECT_EQ(image.pixelColor(banner->width() / 2, banner->height() - 1).rgb(),
              QColor(255, 149, 0).rgb());
    // The text wraps rather than being cut when the window is narrow.
    EXPECT_GT(banner->heightForWidth(300), banner->heightForWidth(2000));
}

TEST_F(ShellStart, UndoAndRedoCommandsFollowTheHistory)
{
    TovelinApp& app = start();
    QAction* undo = app.undoAction();
    QAction* redo = app.redoAction();
    EXPECT_EQ(undo->text(), "Undo Plan Change");
    EXPECT_EQ(redo->text(), "Redo Plan Change");
    // The menu shows the everyday key; the Ctrl+Alt chords work as well.
    EXPECT_EQ(undo->shortcuts(),
              QList<QKeySequence>({QKeySequence(Qt::CTRL | Qt::Key_Z),
                                   QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Z)}));
    EXPECT_EQ(redo->shortcuts(),
              QList<QKeySequence>({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                   QKeySequence(Qt::CTRL | Qt::Key_Y),
                                   QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_Z)}));
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());

    app.store().addEvent(QStringLiteral("A"));
    app.store().addEvent(QStringLiteral("B"));
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());

    undo->trigger();
    EXPECT_EQ(app.store().events().size(), 1);
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_TRUE(redo->isEnabled());
    undo->trigger();
    EXPECT_TRUE(app.store().events().isEmpty());
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_TRUE(redo->isEnabled());
    EXPECT_TRUE(app.window().noEventView()->isVisible());

    redo->trigger();
    redo->trigger();
    EXPECT_EQ(app.store().events().size(), 2);
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());
}

TEST_F(ShellStart, UndoShortcutWorksFromTheWindow)
{
    TovelinApp& app = start();
    app.store().addEvent(QStringLiteral("A"));
    QApplication::setActiveWindow(&app.window());
    QTest::keyClick(&app.window(), Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(app.store().events().isEmpty());
    QTest::keyClick(&app.window(), Qt::Key_Z,
                    Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(app.store().events().size(), 1);
}

TEST_F(ShellStart, MenusHoldThePlanAndHelpCommands)
{
    TovelinApp& app = start();
    QStringList menus;
    for (QAction* a : app.window().menuBar()->actions())
        menus << a->text();
    // Each menu opens with Alt and its own letter.
    EXPECT_EQ(menus, QStringList({"&File", "&Plan", "&View", "&Help"}));
    auto* help = app.window().menuBar()->findChild<QMenu*>("helpMenu");
    ASSERT_NE(help, nullptr);
    QStringList commands;
    for (QAction* a : help->actions()) {
        if (!a->isSeparator())
            commands << a->text();
    }
    EXPECT_EQ(commands, QStringList({"Request a feature", "About Tovelin"}));
    EXPECT_TRUE(help->actions().first()->shortcut().isEmpty());
}

struct SwitchCase
{
    const char* name;
    bool demo;
    bool seat;
    bool sample;
    qsizetype steps;
    bool seated;
};

class ShellSwitches : public ShellTest, public ::testing::WithParamInterface<SwitchCase>
{
};

TEST_P(ShellSwitches, AreAppliedWhenTheWindowFirstShows)
{
    const SwitchCase& c = GetParam();
    StartOptions options;
    options.demo = c.demo;
    options.seat = c.seat;
    app_ = std::make_unique<TovelinApp>(std::make_unique<Store>(plansFile(), settings_), options);
    EXPECT_TRUE(app_->store().events().isEmpty()); // nothing before the window shows
    QSignalSpy shown(&app_->window(), &RootWindow::firstShown);
    app_->window().show();
    ASSERT_TRUE(shown.wait(2000));
    Store& store = app_->store();

    ASSERT_EQ(store.events().size(), c.sample ? 1 : 0);
    EXPECT_EQ(store.undoDepth(), c.steps);
    if (!c.sample)
        return;
    const Event e = *store.current();
    EXPECT_EQ(e.name, Demo::kName);
    if (c.seated) {
        EXPECT_GT(seatedCount(e), 6);
        // Seating is its own step after the sample's.
        store.undo();
        EXPECT_EQ(seatedCount(*store.current()), 6);
        EXPECT_EQ(store.events().size(), 1);
    } else {
        EXPECT_EQ(seatedCount(e), 6);
    }

    // Showing the window again applies nothing twice.
    const qsizetype depth = store.undoDepth();
    app_->window().hide();
    app_->window().show();
    settle();
    EXPECT_EQ(store.undoDepth(), depth);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShellSwitches,
                         // Which arguments make which options is the command line's test
                         // (tests/app/command_line_test.cpp); here, what the options do.
                         ::testing::Values(SwitchCase{"None", false, false, false, 0, false},
                                           SwitchCase{"SeatAlone", false, true, false, 0, false},
                                           SwitchCase{"DemoAlone", true, false, true, 1, false},
                                           SwitchCase{"DemoAndSeat", true, true, true, 2, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShellStart, DemoSwitchSelectsAnExistingSampleWithoutAStep)
{
    {
        Store store(plansFile(), settings_);
        store.loadDemo();
        store.addEvent(QStringLiteral("Other"));
    }
    TovelinApp& app = start(sampleWedding());
    EXPECT_EQ(app.store().events().size(), 2);
    EXPECT_EQ(app.store().current()->name, Demo::kName);
    EXPECT_EQ(app.store().undoDepth(), 0);
}

TEST_F(ShellStart, WindowSizesAndSplits)
{
    TovelinApp& app = start();
    RootWindow& w = app.window();
    app.store().addEvent(QString());
    settle();

    ASSERT_GE(w.screen()->availableGeometry().width(), 1100);
    EXPECT_EQ(w.minimumSize(), QSize(1100, 600));
    EXPECT_EQ(w.sidebarSplit()->sizes().first(), 230);
    EXPECT_EQ(w.eventsList()->minimumWidth(), 200);
    EXPECT_EQ(w.planSplit()->sizes().first(), 340);
    EXPECT_EQ(w.guestPanel()->minimumWidth(), 300);
    EXPECT_EQ(w.guestPanel()->maximumWidth(), 420);
    EXPECT_EQ(w.floorPlan()->minimumWidth(), 500);

    // The floor plan takes what the window gains; the sidebar keeps its width.
    w.resize(w.width() + 200, w.height());
    settle();
    EXPECT_EQ(w.sidebarSplit()->sizes().first(), 230);
    EXPECT_EQ(w.planSplit()->sizes().first(), 340);
}

// The plan below the figures bar must not jump when another event, with
// other items in the bar, is selected; nor after the first frame.
TEST_F(ShellStart, FiguresBarKeepsOneHeightFromTheFirstFrame)
{
    {
        Store seed(plansFile(), settings_);
        seed.addEvent(QStringLiteral("Empty"));
        seed.loadDemo();
        seed.change([](Event& e) {
            e.guests[0].rsvp = Reply::Kind::maybe;
            e.guests[1].child = true;
            e.guests[2].arrived = true;
        });
    }
    TovelinApp& app = start();
    RootWindow& w = app.window();
    const int first = w.summaryBar()->height();
    const int planTop = w.planSplit()->y();
    EXPECT_GT(first, 0);
    for (int round = 0; round < 2; ++round) {
        for (const Event& e : app.store().events()) {
            app.store().setCurrentID(e.id);
            settle();
            EXPECT_EQ(w.summaryBar()->height(), first) << e.name.toStdString();
            EXPECT_EQ(w.planSplit()->y(), planTop) << e.name.toStdString();
        }
    }
}

TEST(WindowMinimum, NeverExceedsTheRoomTheScreenHas)
{
    const struct
    {
        QSize available, minimum;
    } cases[] = {
        {{1920, 1168}, {1100, 600}},
        {{1100, 600}, {1100, 600}},
        {{1066, 666}, {1066, 600}}, // 1600 by 1000 at 150 %
        {{1024, 560}, {1024, 560}},
        {{1280, 640}, {1100, 600}},
        {{0, 0}, {1, 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RootWindow::minimumFor(c.available), c.minimum) << c.available.width();
}

// Moved to the laptop screen, the window lowers its minimum to what that
// screen can show and fits on it; back on the large one, the minimum is the
// full one again.
TEST_F(ShellStart, WindowFitsOnASmallScreen)
{
    TovelinApp& app = start();
    RootWindow& w = app.window();
    QScreen* laptop = nullptr;
    for (QScreen* s : QGuiApplication::screens()) {
        if (s->geometry().width() < 1100)
            laptop = s;
    }
    ASSERT_NE(laptop, nullptr) << "the test screens are not configured";
    QScreen* desktop = w.screen();
    ASSERT_NE(desktop, laptop);

    w.windowHandle()->setScreen(laptop);
    w.move(laptop->availableGeometry().topLeft());
    settle();
    const QRect room = laptop->availableGeometry();
    EXPECT_LE(w.minimumWidth(), room.width());
    EXPECT_LE(w.minimumHeight(), room.height());
    EXPECT_LE(w.frameGeometry().width(), room.width());
    EXPECT_LE(w.frameGeometry().height(), room.height());

    w.windowHandle()->setScreen(desktop);
    w.move(desktop->availableGeometry().topLeft());
    settle();
    EXPECT_EQ(w.minimumSize(), QSize(1100, 600));
}

// The smallest screen the metadata promises: 1280 by 720 points (1920 by
// 1080 at 150 %, 2560 by 1440 at 200 %) with a 32 point panel along the top.
// The window, frame included, stays on it, and its panes shrink to fit
// without being cut off: sidebar, guest panel and floor plan all keep at
// least their minimum widths, the plan its whole height.
TEST_F(ShellStart, WindowFitsA720PointScreenWithAPanel)
{
    TovelinApp& app = start();
    RootWindow& w = app.window();
    app.store().loadDemo();
    QScreen* fullHd = nullptr;
    for (QScreen* s : QGuiApplication::screens()) {
        if (s->geometry().size() == QSize(1280, 720))
            fullHd = s;
    }
    ASSERT_NE(fullHd, nullptr) << "the test screens are not configured";
    const QRect screen = fullHd->geometry();
    const QRect room = screen.adjusted(0, 32, 0, 0);

    w.windowHandle()->setScreen(fullHd);
    w.fitTo(room);
    w.move(room.topLeft());
    w.resize(w.minimumSize());
    settle();
    EXPECT_LE(w.minimumWidth(), room.width());
    EXPECT_LE(w.minimumHeight(), room.height());
    EXPECT_TRUE(room.contains(w.frameGeometry()))
        << w.frameGeometry().width() << "x" << w.frameGeometry().height();
    // Nothing inside asks for more than the window has.
    EXPECT_LE(w.minimumSizeHint().width(), w.width());
    EXPECT_LE(w.minimumSizeHint().height(), w.height());
    EXPECT_TRUE(w.sidebarShown());
    EXPECT_GE(w.eventsList()->width(), RootWindow::kSidebarMinimum);
    EXPECT_GE(w.guestPanel()->width(), RootWindow::kGuestPanelMinimum);
    EXPECT_GE(w.floorPlan()->width(), RootWindow::kFloorPlanMinimum);
    const QRect plan(w.planSplit()->mapTo(&w, QPoint(0, 0)), w.planSplit()->size());
    EXPECT_LE(plan.bottom(), w.rect().bottom());
    EXPECT_GT(plan.height(), 0);
}

// Under Wayland the window cannot learn what room a panel leaves, so its
// own minimum must fit 1280 by 720 less a panel and a title bar, in every
// language: at that size nothing inside asks for more, the three panes keep
// their widths, and the guest list still shows a screenful of guests.
class WindowAtItsMinimum : public ShellTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(WindowAtItsMinimum, FitsA720PointWorkAreaAndStillWorks)
{
    const Translations language({QString::fromLatin1(GetParam())});
    ASSERT_EQ(language.language(), QString::fromLatin1(GetParam()));
    TovelinApp& app = start(sampleWedding(true));
    RootWindow& w = app.window();
    settle();
    ASSERT_GE(w.screen()->availableGeometry().height(), 720);

    // 720 less a 40 point panel and a title bar of up to 40.
    EXPECT_LE(w.minimumHeight(), 720 - 40 - 40);
    EXPECT_LE(w.minimumWidth(), 1280 - 2 * 8);
    w.resize(w.minimumSize());
    settle();
    ASSERT_EQ(w.size(), w.minimumSize());
    EXPECT_LE(w.minimumSizeHint().width(), w.width());
    EXPECT_LE(w.minimumSizeHint().height(), w.height());
    EXPECT_GE(w.eventsList()->width(), RootWindow::kSidebarMinimum);
    EXPECT_GE(w.guestPanel()->width(), RootWindow::kGuestPanelMinimum);
    EXPECT_GE(w.floorPlan()->width(), RootWindow::kFloorPlanMinimum);
    const QRect plan(w.planSplit()->mapTo(&w, QPoint(0, 0)), w.planSplit()->size());
    EXPECT_LE(plan.bottom(), w.rect().bottom());

    QAbstractItemView* guests = w.guestPanel()->findChild<QAbstractItemView*>();
    ASSERT_NE(guests, nullptr);
    ASSERT_GT(guests->model()->rowCount(), 0);
    const int row = guests->sizeHintForRow(0);
    ASSERT_GT(row, 0);
    EXPECT_GE(guests->viewport()->height(), 8 * row)
        << "the guest list shows " << guests->viewport()->height() / row << " rows";
    EXPECT_GE(w.floorPlan()->height(), 300);
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowAtItsMinimum, ::testing::Values("en", "de", "fr", "es"),
                         [](const auto& info) { return std::string(info.param); });

// A sidebar folded away by its handle can come back from the View menu or
// the keyboard, at the width it had.
TEST_F(ShellStart, SidebarHidesAndComesBackFromTheViewMenu)
{
    TovelinApp& app = start();
    RootWindow& w = app.window();
    app.store().addEvent(QString());
    settle();
    auto* view = w.menuBar()->findChild<QMenu*>("viewMenu");
    ASSERT_NE(view, nullptr);
    ASSERT_FALSE(view->actions().isEmpty());
    QAction* toggle = view->actions().first();
    EXPECT_EQ(toggle->text(), "Hide Sidebar");
    EXPECT_EQ(toggle->shortcut(), QKeySequence(Qt::Key_F9));

    toggle->trigger();
    settle();
    EXPECT_EQ(w.sidebarSplit()->sizes().first(), 0);
    EXPECT_EQ(toggle->text(), "Show Sidebar");

    QTest::keyClick(&w, Qt::Key_F9);
    settle();
    EXPECT_EQ(w.sidebarSplit()->sizes().first(), 230);
    EXPECT_TRUE(w.eventsList()->isVisible());
    EXPECT_EQ(toggle->text(), "Hide Sidebar");

    // Dragged past its minimum, the sidebar folds; the command brings it back.
    QSplitterHandle* handle = w.sidebarSplit()->handle(1);
    const QPoint grip = handle->rect().center();
    QTest::mousePress(handle, Qt::LeftButton, {}, grip);
    QMouseEvent drag(QEvent::MouseMove, QPointF(grip.x() - 228, grip.y()),
                     handle->mapToGlobal(QPointF(grip.x() - 228, grip.y())), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(handle, &drag);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(grip.x() - 228, grip.y()));
    settle();
    ASSERT_EQ(w.sidebarSplit()->sizes().first(), 0);
    EXPECT_EQ(toggle->text(), "Show Sidebar");
    toggle->trigger();
    settle();
    EXPECT_EQ(w.sidebarSplit()->sizes().first(), 230);
    EXPECT_EQ(toggle->text(), "Hide Sidebar");
}

TEST_F(ShellStart, LaterPanelsAndActionsTakeTheirPlaces)
{
    TovelinApp& app = start();
    RootWindow& w = app.window();
    auto* action = new QAction(QStringLiteral("Plan thing"), &w);
    w.addPlanAction(action);
    // After the plan actions already there, just before "Settings".
    const QList<QAction*> actions = w.planToolBar()->actions();
    ASSERT_GE(actions.size(), 2);
    EXPECT_EQ(actions[actions.size() - 2], action);
    EXPECT_EQ(actions.last(), w.settingsAction());
    EXPECT_EQ(w.settingsAction()->text(), "Settings");
    EXPECT_FALSE(w.settingsAction()->icon().isNull());

    auto* panel = new QWidget;
    w.setGuestPanel(panel);
    EXPECT_EQ(w.planSplit()->widget(0), panel);
    EXPECT_EQ(panel->minimumWidth(), 300);
    EXPECT_EQ(panel->maximumWidth(), 420);
}

TEST_F(ShellStart, SettingsSheetOpensAndClosesWithDoneAndEscape)
{
    TovelinApp& app = start();
    RootWindow& w = app.window();
    auto* button = qobject_cast<QToolButton*>(w.planToolBar()->widgetForAction(w.settingsAction()));
    ASSERT_NE(button, nullptr);
    // Reachable from the keyboard, like the plan actions beside it.
    EXPECT_EQ(button->focusPolicy(), Qt::TabFocus);

    QTest::mouseClick(button, Qt::LeftButton);
    SettingsPanel* panel = w.settingsPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->size(), QSize(420, 320));
    EXPECT_EQ(panel->windowModality(), Qt::WindowModal);
    auto* section = panel->findChild<QGroupBox*>();
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->title(), "Tovelin");
    EXPECT_EQ(panel->requestButton()->text(), "Request a feature");
    EXPECT_EQ(panel->doneButton()->text(), "Done");

    QTest::keyClick(panel, Qt::Key_Escape);
    settle();
    EXPECT_EQ(w.settingsPanel(), nullptr);

    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_NE(w.settingsPanel(), nullptr);
    QTest::mouseClick(w.settingsPanel()->doneButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(w.settingsPanel(), nullptr);
    EXPECT_EQ(app.store().undoDepth(), 0);
}

} // namespace
} // namespace tovelin::testing
