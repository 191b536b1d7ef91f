/*
 * Builds the application around one Store: a RootWindow on it, the guest and floor panels, the
 * plan actions, and the File, Plan, View and Help menus. The constructor wires the panels and
 * helpers together. It then keeps the undo, redo and score commands in step with the store by
 * running updateCommands on every Store::changed signal. The start-up switches and the offer of
 * event files wait until the window is first shown.
 */
#include "ui/shell/tovelin_app.h"

#include "rules/seat_everyone.h"
#include "store/store.h"
#include "ui/actions/plan_action_sheets.h"
#include "ui/actions/plan_actions.h"
#include "ui/actions/score_view.h"
#include "ui/common/field_focus_speech.h"
#include "ui/common/step_texts.h"
#include "ui/floor/floor_canvas.h"
#include "ui/floor/floor_plan.h"
#include "ui/guests/guest_panel.h"
#include "ui/shell/about_dialog.h"
#include "ui/shell/event_file_actions.h"
#include "ui/shell/load_problem_alert.h"
#include "ui/shell/quit_question.h"
#include "ui/shell/restore_copy_dialog.h"
#include "ui/shell/return_presses_buttons.h"
#include "ui/shell/root_window.h"
#include "ui/shell/summary_bar.h"
#include "ui/shell/support.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace tovelin {

void applyStartupSwitches(Store& store, const StartOptions& options)
{
    if (!options.demo)
        return;
    store.loadDemo();
    // Seating goes through Store::change as a step of its own after the sample is loaded, so it
    // acts on the sample's guests.
    if (options.seat)
        store.change([](Event& e) { seatEveryone(e); });
}

// Only builds a Store on Store::defaultFile() with Qt-backed settings; all wiring is done by the
// other constructor.
TovelinApp::TovelinApp(const StartOptions& options, QObject* parent)
    : TovelinApp(std::make_unique<Store>(Store::defaultFile(), std::make_shared<QtSettingsStore>()),
                 options, parent)
{
}

// Initializers run in the header's declaration order, store_ before window_, so *store_ exists
// when RootWindow is built. Swapping those two fields would hand the window a null store.
TovelinApp::TovelinApp(std::unique_ptr<Store> store, const StartOptions& options, QObject* parent)
    : QObject(parent), store_(std::move(store)), window_(std::make_unique<RootWindow>(*store_)),
      options_(options)
{
    // The panels are created without a parent and handed to the window just below.
    auto* guests = new GuestPanel(*store_);
    auto* floor = new FloorPlan(*store_);
    // Opening a guest on the floor plan opens that guest in the panel's editor.
    connect(floor, &FloorPlan::guestOpened, guests, &GuestPanel::openEditor);
    window_->setGuestPanel(guests);
    window_->setFloorPlan(floor);
    // Must exist before addMenuCommands, which reads planActions_->sheets() and calls
    // addPrintCommands and addToMenu on it.
    planActions_ = new PlanActions(*store_, *window_, *window_->planToolBar(),
                                   window_->settingsAction(), window_.get());
    addMenuCommands();
    // These helpers are parented to the window and kept in no field; they live exactly as long as
    // the window.
    new QuitQuestion(*store_, window_.get());
    // Toolbar buttons included.
    new ReturnPressesButtons(window_.get());
    new FieldFocusSpeech(window_.get());
    // The direct call below sets the enabled states once, before any change has fired the signal.
    connect(store_.get(), &Store::changed, this, &TovelinApp::updateCommands);
    // Start-up work waits for the first show rather than running here.
    connect(window_.get(), &RootWindow::firstShown, this, &TovelinApp::windowShown);
    updateCommands();
}

TovelinApp::~TovelinApp()
{
    // The window's views hold a reference to the store: they go first.
    window_.reset();
}

void TovelinApp::addMenuCommands()
{
    QMenuBar* bar = window_->menuBar();

    QMenu* file = bar->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("fileMenu"));
    // Kept in eventFiles_ because windowShown later hands it the files from the command line.
    eventFiles_ = new EventFileActions(*store_, window_.get(), window_.get());
    eventFiles_->setExportSheets(&planActions_->sheets());
    file->addActions({eventFiles_->exportAction(), eventFiles_->importAction()});
    file->addSeparator();
    // A new dialog on each use, deleted when closed; open() shows it window-modal without
    // blocking.
    QAction* restore = file->addAction(tr("&Restore a Copy..."), this, [this] {
        auto* dialog = new RestoreCopyDialog(*store_, window_.get());
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        // The restore is a change of the plan, and Ctrl+Z must take it
        // back: the focus goes to the plan, not back to a text field, whose
        // own undo would take the key.
        connect(dialog, &QDialog::accepted, this, [this] {
            // When the floor view is not a FloorPlan the cast gives null and the focus stays where
            // it was.
            if (auto* floor = qobject_cast<FloorPlan*>(window_->floorPlan()))
                floor->canvas()->setFocus(Qt::OtherFocusReason);
        });
        dialog->open();
    });
    restore->setObjectName(QStringLiteral("restoreCopy"));
    file->addSeparator();
    QAction* quit = file->addAction(tr("&Quit"), qApp, &QApplication::closeAllWindows);
    quit->setShortcut(QKeySequence::Quit);
    // QuitRole and AboutRole let Qt move these items to the platform's application menu where it
    // has one.
    quit->setMenuRole(QAction::QuitRole);
    planActions_->addPrintCommands(file, quit);

    QMenu* plan = bar->addMenu(tr("&Plan"));
    plan->setObjectName(QStringLiteral("planMenu"));
    undo_ = plan->addAction(tr("Undo Plan Change"), this,
                            [this] { undoAnnounced(*store_, window_.get()); });
    undo_->setObjectName(QStringLiteral("undoPlanChange"));
    // Ctrl+Z as everywhere on this desktop, besides the Ctrl+Alt chords. A
    // text field with the focus claims its own editing keys first, so there
    // they keep undoing the typing.
    undo_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Z)});
    redo_ = plan->addAction(tr("Redo Plan Change"), this,
                            [this] { redoAnnounced(*store_, window_.get()); });
    redo_->setObjectName(QStringLiteral("redoPlanChange"));
    // Mirrors the undo chords with Shift added, plus Ctrl+Y.
    redo_->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                         QKeySequence(Qt::CTRL | Qt::Key_Y),
                         QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_Z)});
    planActions_->addToMenu(plan, undo_, redo_);
    plan->addSeparator();
    score_ = plan->addAction(tr("Seating Score..."), this, &TovelinApp::showScore);
    score_->setObjectName(QStringLiteral("seatingScore"));
    // The summary bar's score button and the menu item share one handler, so both reach the same
    // view.
    connect(window_->summaryBar(), &SummaryBar::scoreClicked, this, &TovelinApp::showScore);

    QMenu* view = bar->addMenu(tr("&View"));
    view->setObjectName(QStringLiteral("viewMenu"));
    view->addAction(window_->sidebarAction());
    // The zoom and seat items are added only when the floor view really is a FloorPlan.
    if (auto* floor = qobject_cast<FloorPlan*>(window_->floorPlan())) {
        view->addSeparator();
        view->addActions({floor->zoomInAction(), floor->zoomOutAction(), floor->zoomFitAction()});
        view->addAction(floor->showSeatsAction());
    }

    QMenu* help = bar->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("helpMenu"));
    requestFeature_ = help->addAction(tr("Request a feature"), this,
                                      [this] { Support::requestFeature(window_.get()); });
    requestFeature_->setObjectName(QStringLiteral("requestFeature"));
    help->addSeparator();
    about_ = help->addAction(tr("About Tovelin"), this, [this] {
        auto* dialog = new AboutDialog(store_->file(), window_.get());
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->open();
    });
    about_->setObjectName(QStringLiteral("aboutTovelin"));
    about_->setMenuRole(QAction::AboutRole);
}

void TovelinApp::showScore()
{
    // Created once, on first use, and then reused; guestsChosen is therefore connected only once.
    // Later calls just show, raise and activate the existing view.
    if (!scoreView_) {
        scoreView_ = new ScoreView(*store_, window_.get());
        if (auto* guests = qobject_cast<GuestPanel*>(window_->guestPanel()))
            connect(scoreView_, &ScoreView::guestsChosen, guests, &GuestPanel::selectGuests);
    }
    scoreView_->show();
    scoreView_->raise();
    scoreView_->activateWindow();
}

void TovelinApp::updateCommands()
{
    undo_->setEnabled(store_->canUndo());
    redo_->setEnabled(store_->canRedo());
    // The score needs a selected event, so the command stays off while current() is empty.
    score_->setEnabled(store_->current().has_value());
}

void TovelinApp::windowShown()
{
    window_->loadProblemAlert()->showMessage();
    applyStartupSwitches(*store_, options_);
    // The files are offered once the window is up to ask over, in one
    // question however many there are.
    const QStringList files = options_.eventFiles;
    if (!files.isEmpty()) {
        // A zero-delay timer runs the offer once control is back in the event loop, after the show
        // finishes. With eventFiles_ as the context object, the call is dropped if that object is
        // destroyed first.
        QTimer::singleShot(0, eventFiles_,
                           [events = eventFiles_, files] { events->offerImports(files); });
    }
}

} // namespace tovelin
