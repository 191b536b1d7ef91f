// The main window as the user meets it on a large plan: each edit sent as
// input (a click, a key, a drop) and timed until the window is painted
// again. That covers the change, every view brought up to date, and the
// paint; as in the app, the plans file is written on the store's writer
// thread, and each write is waited for untimed after the step. The save
// alone is timed beside them. Start-up is timed from reading the plans file
// to the first painted window; bench_bare_window times a plain Qt window of
// as many rows. bench_real_input times the same edits with real input on
// an X server.
//
// Each benchmark reports the mean of its iterations as its time, and the
// median in the counter "median_ms".

#include "bench_app.h"
#include "bench_support.h"
#include "bench_venue.h"
#include "rules/seat_everyone.h"
#include "rules/seating.h"
#include "store/settings_store.h"
#include "store/store.h"
#include "ui/actions/plan_action_sheets.h"
#include "ui/actions/plan_actions.h"
#include "ui/floor/floor_canvas.h"
#include "ui/floor/floor_plan.h"
#include "ui/guests/guest_editor.h"
#include "ui/guests/guest_list_model.h"
#include "ui/guests/guest_list_view.h"
#include "ui/guests/guest_panel.h"
#include "ui/shell/root_window.h"
#include "ui/shell/tovelin_app.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

namespace tovelin {
namespace {

// `guests` guests at eight-seat tables (one table for every eight guests)
// in the tidy grid: a quarter of them in households of two to five, one in
// twenty declined, a reserved top table with locked guests, a keep-apart and
// a sit-together pair for every 200 guests. Every other guest is seated, so
// that the tables have room and "Seat everyone" has work.
Event venue(int guests)
{
    Event e = bench::venue(guests, guests / 8);
    seatEveryone(e);
    for (qsizetype i = 6; i < e.guests.size(); i += 2)
        unseat(e, e.guests.at(i).id);
    return e;
}

/// Runs what the input set off, then paints the whole window.
void settleAndPaint(QWidget& window)
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    window.repaint();
}

/// The application on a scratch plans file, its window shown offscreen.
/// One per plan size, kept for every benchmark of that size; each timed
/// step is taken back (untimed) so the plan stays the same.
struct Window
{
    explicit Window(int guests)
    {
        file = bench::writePlans(dir, settings, venue(guests));
        auto store = std::make_unique<Store>(file, settings);
        // As the app saves: on the writer's thread.
        store->saveInBackground();
        app = std::make_unique<TovelinApp>(std::move(store), StartOptions());
        app->window().show();
        settleAndPaint(app->window());
        panel = static_cast<GuestPanel*>(app->window().guestPanel());
        floor = static_cast<FloorPlan*>(app->window().floorPlan());
    }

    /// The window of the plan size; one large plan in memory at a time.
    static Window& of(int guests)
    {
        if (!kept || kept->guests != guests) {
            kept.reset();
            kept = std::make_unique<Window>(guests);
            kept->guests = guests;
        }
        return *kept;
    }
    static void drop() { kept.reset(); }
    static inline std::unique_ptr<Window> kept;

    Store& store() const { return app->store(); }

    /// The keyboard in the guest list of the active window, where Ctrl+Z
    /// reaches the plan's undo.
    void focusList() const
    {
        QApplication::setActiveWindow(&app->window());
        panel->list()->setFocus(Qt::OtherFocusReason);
    }
    QWidget& window() const { return app->window(); }

    int guests = 0;
    QTemporaryDir dir;
    std::shared_ptr<MemorySettingsStore> settings = std::make_shared<MemorySettingsStore>();
    QString file;
    std::unique_ptr<TovelinApp> app;
    GuestPanel* panel = nullptr;
    FloorPlan* floor = nullptr;
};

/// Times `input` until the window is painted, `iterations` times, with
/// `before` and `after` run untimed around each. The input must move the
/// undo history by `steps` (an edit 1, an undo -1), or the run fails.
void timeSteps(benchmark::State& state, Window& w, int steps, const std::function<void()>& before,
               const std::function<void()>& input, const std::function<void()>& after)
{
    std::vector<double> ms;
    for (auto _ : state) {
        before();
        settleAndPaint(w.window());
        const qsizetype depth = w.store().undoDepth();
        QElapsedTimer clock;
        clock.start();
        input();
        settleAndPaint(w.window());
        const double took = double(clock.nsecsElapsed()) / 1e9;
        state.SetIterationTime(took);
        ms.push_back(took * 1000);
        if (w.store().undoDepth() != depth + steps) {
            state.SkipWithError("the input did not make its change");
            break;
        }
        w.store().finishWrites();
        after();
        settleAndPaint(w.window());
        w.store().finishWrites();
    }
    std::sort(ms.begin(), ms.end());
    if (!ms.empty())
        state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["guests"] = double(w.store().current()->guests.size());
}

void noop() {}

QPoint rowCentre(GuestListView* list, int row)
{
    return list->visualRect(list->model()->index(row, 0)).center();
}

// The first guest row of the list's first screen.
int firstGuestRow(const GuestPanel& panel)
{
    return panel.list()->firstGuest().row();
}

void checkInClick(benchmark::State& state)
{
    Window& w = Window::of(int(state.range(0)));
    w.panel->checkInSwitch()->setChecked(true);
    const int row = firstGuestRow(*w.panel);
    GuestListView* list = w.panel->list();
    timeSteps(
        state, w, 1, noop,
        [&] { QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowCentre(list, row)); },
        [&] { w.store().undo(); });
    w.panel->checkInSwitch()->setChecked(false);
}

void addGuest(benchmark::State& state)
{
    Window& w = Window::of(int(state.range(0)));
    QLineEdit* name = w.panel->newNameField();
    int n = 0;
    timeSteps(
        state, w, 1, [&] { name->setText(u"Zoe Newcomer "_qs + QString::number(++n)); },
        [&] { QTest::keyClick(name, Qt::Key_Return); }, [&] { w.store().undo(); });
}

void editorSave(benchmark::State& state)
{
    Window& w = Window::of(int(state.range(0)));
    const int row = firstGuestRow(*w.panel);
    timeSteps(
        state, w, 1,
        [&] {
            const auto g = w.panel->model()->guestAt(w.panel->model()->index(row, 0));
            w.panel->openEditor(g->id);
            QCoreApplication::processEvents();
            // A new meal: the figures bar's meal counts change.
            w.panel->editor()->mealField()->setText(u"Lobster"_qs);
        },
        [&] { QTest::mouseClick(w.panel->editor()->saveButton(), Qt::LeftButton); },
        [&] { w.store().undo(); });
}

// A guest of the "Not seated" section dropped on a table in sight with room.
void dropOnTable(benchmark::State& state)
{
    Window& w = Window::of(int(state.range(0)));
    FloorCanvas* canvas = w.floor->canvas();
    const QRect seen = canvas->visibleRegion().boundingRect();
    const Event e = *w.store().current();
    qsizetype table = -1;
    for (qsizetype i = 0; i < canvas->tableViews().size() && table < 0; ++i) {
        const SeatTable& t = canvas->tableViews().at(i).table();
        if (!t.reserved && free(e, t) > 0 && seen.contains(canvas->toWidget({t.x, t.y}).toPoint()))
            table = i;
    }
    const auto it = std::find_if(e.guests.cbegin(), e.guests.cend(), [](const Guest& g) {
        return !g.tableID && g.rsvp.kind() != Reply::Kind::no;
    });
    if (table < 0 || it == e.guests.cend()) {
        state.SkipWithError("no table in sight with room, or no one to seat");
        return;
    }
    const SeatTable t = canvas->tableViews().at(table).table();
    const QPoint at = canvas->toWidget({t.x, t.y}).toPoint();
    const QUuid guest = it->id;
    timeSteps(
        state, w, 1, noop,
        [&] {
            QMimeData mime;
            mime.setText(idText(guest));
            QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
            QCoreApplication::sendEvent(canvas, &enter);
            QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
            QCoreApplication::sendEvent(canvas, &drop);
        },
        [&] { w.store().undo(); });
    if (w.store().current()->guests.constFirst().id.isNull())
        state.SkipWithError("plan lost");
}

void clickAction(Window& w, QAction* action)
{
    QWidget* button = w.app->window().planToolBar()->widgetForAction(action);
    QTest::mouseClick(button, Qt::LeftButton);
}

void addTable(benchmark::State& state)
{
    Window& w = Window::of(int(state.range(0)));
    timeSteps(
        state, w, 1, noop, [&] { clickAction(w, w.app->planActions().addTableAction()); },
        [&] { w.store().undo(); });
}

// Ctrl+Z after an arrival at the door, with the focus in the list.
void undoKey(benchmark::State& state)
{
    Window& w = Window::of(int(state.range(0)));
    const QUuid id = w.store().current()->guests.at(10).id;
    timeSteps(
        state, w, -1,
        [&] {
            w.store().change([&](Event& e) {
                for (Guest& g : e.guests)
                    if (g.id == id)
                        g.arrived = !g.arrived;
            });
            w.focusList();
        },
        [&] { QTest::keyClick(w.panel->list(), Qt::Key_Z, Qt::ControlModifier); },
        [&] { w.store().redo(); });
}

void dismissMessage(Window& w)
{
    if (QMessageBox* box = w.app->planActions().sheets().dialogs()->messageBox())
        box->accept();
    QCoreApplication::processEvents();
}

void seatEveryone(benchmark::State& state)
{
    Window& w = Window::of(int(state.range(0)));
    timeSteps(
        state, w, 1, noop, [&] { clickAction(w, w.app->planActions().seatEveryoneAction()); },
        [&] {
            dismissMessage(w);
            w.store().undo();
        });
}

void seatEveryoneUndo(benchmark::State& state)
{
    Window& w = Window::of(int(state.range(0)));
    timeSteps(
        state, w, -1,
        [&] {
            clickAction(w, w.app->planActions().seatEveryoneAction());
            settleAndPaint(w.window());
            dismissMessage(w);
            w.focusList();
        },
        [&] { QTest::keyClick(w.panel->list(), Qt::Key_Z, Qt::ControlModifier); }, noop);
}

// The store's save of the same plan alone: the disk's share of every edit.
void saveOnly(benchmark::State& state)
{
    Window& w = Window::of(int(state.range(0)));
    timeSteps(
        state, w, 0, noop,
        [&] {
            w.store().save();
            w.store().finishWrites();
        },
        noop);
}

// A repaint of the whole window with nothing changed: what every timing
// above includes for the paint.
void paintOnly(benchmark::State& state)
{
    Window& w = Window::of(int(state.range(0)));
    timeSteps(state, w, 0, noop, noop, noop);
}

// From reading the plans file to the first painted window.
void startUp(benchmark::State& state)
{
    const int guests = int(state.range(0));
    Window::drop();
    QTemporaryDir dir;
    auto settings = std::make_shared<MemorySettingsStore>();
    const QString file = bench::writePlans(dir, settings, venue(guests));
    std::vector<double> ms;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        auto app =
            std::make_unique<TovelinApp>(std::make_unique<Store>(file, settings), StartOptions());
        app->window().show();
        settleAndPaint(app->window());
        const double took = double(clock.nsecsElapsed()) / 1e9;
        state.SetIterationTime(took);
        ms.push_back(took * 1000);
        state.PauseTiming();
        app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
}

void registerAll()
{
    const std::pair<const char*, void (*)(benchmark::State&)> steps[] = {
        {"paintOnly", paintOnly},       {"save", saveOnly},
        {"checkInClick", checkInClick}, {"addGuest", addGuest},
        {"editorSave", editorSave},     {"dropOnTable", dropOnTable},
        {"addTable", addTable},         {"undo", undoKey},
        {"seatEveryone", seatEveryone}, {"seatEveryoneUndo", seatEveryoneUndo},
    };
    // Sizes in order, so each large plan is made once.
    for (const int guests : {10000, 50000}) {
        for (const auto& [name, step] : steps)
            benchmark::RegisterBenchmark(name, step)
                ->Arg(guests)
                ->Unit(benchmark::kMillisecond)
                ->UseManualTime()
                ->Iterations(guests > 10000 ? 7 : 15);
    }
    for (const int guests : {10000, 50000})
        benchmark::RegisterBenchmark("startUp", startUp)
            ->Arg(guests)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(5);
}

} // namespace
} // namespace tovelin

int main(int argc, char** argv)
{
    return tovelin::bench::runWindowBenchmarks(argc, argv, tovelin::registerAll);
}
