// The edits of a large plan as a person makes them on a real X server, beside
// a bare Qt window of the same size: real input (XTest) goes to the server,
// and each step is timed from that input to the end of the last paint the
// window sends back, whatever the change set off (a save that ends later and
// changes the window counts too). Each figure is also given as a ratio to a
// click on a row of the bare window, measured in the same run.
//
// The bare window is what Qt alone gives: a QMainWindow with a filter line,
// a QListView over a QStringListModel with a row per guest, and a
// QGraphicsView with a rectangle per table.
//
// Needs an X server with a window manager, as a desktop has:
//   xvfb-run -a -s "-screen 0 1280x720x24" sh -c 'openbox & sleep 1; build/bench/bench_real_input'
// (bench/run_real_input does just that). Sizes: --sizes=10000,50000,100000.
//
// The benchmarks run on a thread of their own that sends the input and
// waits; the window's thread runs its event loop untouched, so that nested
// loops (a drag, a dialog) run as they do for a person.

#include "bench_app.h"
#include "bench_venue.h"
#include "rules/edits.h"
#include "rules/seat_everyone.h"
#include "rules/seating.h"
#include "store/plan_copies.h"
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
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>
#include <QStringListModel>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <thread>
#include <vector>

#include <dlfcn.h>

namespace tovelin {
namespace {

using Clock = std::chrono::steady_clock;

qint64 nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
        .count();
}

// ---- Real input through the XTest extension -------------------------------
//
// Loaded at run time, so that building the benchmarks needs no X headers
// beyond Qt's; Xlib's own header would clash with Qt's names anyway.

struct XInput
{
    using Display = void;
    Display* (*openDisplay)(const char*) = nullptr;
    int (*flush)(Display*) = nullptr;
    int (*sync)(Display*, int) = nullptr;
    unsigned char (*keycodeOf)(Display*, unsigned long) = nullptr;
    int (*fakeButton)(Display*, unsigned, int, unsigned long) = nullptr;
    int (*fakeMotion)(Display*, int, int, int, unsigned long) = nullptr;
    int (*fakeKey)(Display*, unsigned, int, unsigned long) = nullptr;
    Display* display = nullptr;

    bool open()
    {
        void* x11 = ::dlopen("libX11.so.6", RTLD_NOW | RTLD_GLOBAL);
        void* xtst = ::dlopen("libXtst.so.6", RTLD_NOW);
        if (!x11 || !xtst)
            return false;
        openDisplay = reinterpret_cast<decltype(openDisplay)>(::dlsym(x11, "XOpenDisplay"));
        flush = reinterpret_cast<decltype(flush)>(::dlsym(x11, "XFlush"));
        sync = reinterpret_cast<decltype(sync)>(::dlsym(x11, "XSync"));
        keycodeOf = reinterpret_cast<decltype(keycodeOf)>(::dlsym(x11, "XKeysymToKeycode"));
        fakeButton = reinterpret_cast<decltype(fakeButton)>(::dlsym(xtst, "XTestFakeButtonEvent"));
        fakeMotion = reinterpret_cast<decltype(fakeMotion)>(::dlsym(xtst, "XTestFakeMotionEvent"));
        fakeKey = reinterpret_cast<decltype(fakeKey)>(::dlsym(xtst, "XTestFakeKeyEvent"));
        if (!openDisplay || !flush || !sync || !keycodeOf || !fakeButton || !fakeMotion || !fakeKey)
            return false;
        display = openDisplay(nullptr);
        return display != nullptr;
    }

    void send() { sync(display, 0); }
    void moveTo(QPoint p)
    {
        fakeMotion(display, -1, p.x(), p.y(), 0);
        send();
    }
    void button(bool down)
    {
        fakeButton(display, 1, down, 0);
        send();
    }
    void click()
    {
        fakeButton(display, 1, 1, 0);
        fakeButton(display, 1, 0, 0);
        send();
    }
    // Keysyms: Return, Control_L, z.
    static constexpr unsigned long kReturn = 0xff0d;
    static constexpr unsigned long kControl = 0xffe3;
    static constexpr unsigned long kZ = 0x007a;
    void key(unsigned long keysym, bool withControl = false)
    {
        const unsigned control = keycodeOf(display, kControl);
        const unsigned code = keycodeOf(display, keysym);
        if (withControl)
            fakeKey(display, control, 1, 0);
        fakeKey(display, code, 1, 0);
        fakeKey(display, code, 0, 0);
        if (withControl)
            fakeKey(display, control, 0, 0);
        send();
    }
};

XInput xinput;

// ---- What the window's thread reports --------------------------------------

std::atomic<qint64> lastPaintEnd{0};
std::atomic<qint64> lastInput{0};

// Notes when a paint ends (a window's update request is where Qt paints and
// sends the pixels to the server) and when input arrives.
class TimedApplication final : public QApplication
{
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        const bool done = QApplication::notify(receiver, event);
        switch (type) {
        case QEvent::UpdateRequest:
        case QEvent::Paint:
            lastPaintEnd.store(nowNs());
            break;
        case QEvent::MouseButtonRelease:
        case QEvent::KeyPress:
        case QEvent::Drop:
            lastInput.store(nowNs());
            break;
        default:
            break;
        }
        return done;
    }
};

// Tooltips would paint on their own timer in the middle of a measurement.
class NoToolTips final : public QObject
{
protected:
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::ToolTip; }
};

/// Runs `f` on the window's thread and waits for it.
void onWindow(const std::function<void()>& f)
{
    QMetaObject::invokeMethod(qApp, f, Qt::BlockingQueuedConnection);
}

// Quiet this long after the latest paint means the window is done.
constexpr auto kQuiet = std::chrono::milliseconds(300);

/// Waits until input that reached the window after `start` (when
/// `needInput`) has been followed by `kQuiet` without a paint, and the
/// window's thread is back in its event loop with nothing more to paint (a
/// long edit keeps it from painting, which is no quiet); the time from
/// `start` to the end of the last paint, in ms, or -1 on a timeout.
double settle(qint64 start, bool needInput)
{
    const qint64 quietNs = std::chrono::duration_cast<std::chrono::nanoseconds>(kQuiet).count();
    const qint64 deadline = start + qint64(15) * 1000 * 1000 * 1000;
    for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        const qint64 now = nowNs();
        if (now > deadline)
            return -1;
        const qint64 input = lastInput.load();
        if (needInput && input < start)
            continue;
        const qint64 paint = lastPaintEnd.load();
        if (now - std::max({paint, input, start}) < quietNs)
            continue;
        // Returns once the window's thread takes its posted events again;
        // what it posted itself meanwhile (an update) runs right after.
        onWindow([] {});
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        onWindow([] {});
        if (lastPaintEnd.load() != paint || lastInput.load() != input)
            continue;
        return paint > start ? double(paint - start) / 1e6 : 0.0;
    }
}

void waitQuiet()
{
    settle(nowNs(), false);
}

QPoint globalOf(QWidget* w, QPoint local)
{
    return w->mapToGlobal(local);
}

// ---- The bare window --------------------------------------------------------

struct BareWindow
{
    explicit BareWindow(int rows)
    {
        QStringList names;
        names.reserve(rows);
        for (int i = 0; i < rows; ++i)
            names << QStringLiteral("Guest %1").arg(i + 1);
        auto* splitter = new QSplitter(&window);
        auto* left = new QWidget(splitter);
        auto* column = new QVBoxLayout(left);
        column->addWidget(new QLineEdit(left));
        model = new QStringListModel(names, &window);
        list = new QListView(left);
        list->setModel(model);
        column->addWidget(list);
        scene = new QGraphicsScene(&window);
        const int tables = std::max(rows / 8, 1);
        for (int i = 0; i < tables; ++i)
            scene->addRect((i % 100) * 60.0, (i / 100) * 60.0, 40, 40);
        auto* view = new QGraphicsView(scene, splitter);
        splitter->addWidget(left);
        splitter->addWidget(view);
        window.setCentralWidget(splitter);
        window.resize(RootWindow::kMinimumWidth, RootWindow::kMinimumHeight);
        window.move(0, 0);
        window.show();
    }
    QMainWindow window;
    QStringListModel* model = nullptr;
    QListView* list = nullptr;
    QGraphicsScene* scene = nullptr;
};

// ---- The app's window -------------------------------------------------------

// The plan of bench_window: households, declined guests, a reserved top
// table, pairs, every other guest seated.
Event venue(int guests)
{
    Event e = bench::venue(guests, guests / 8);
    seatEveryone(e);
    for (qsizetype i = 6; i < e.guests.size(); i += 2)
        unseat(e, e.guests.at(i).id);
    return e;
}

// Saves as the app does; a store without a background writer saves as it
// edits.
template <class S> void saveAsTheAppDoes(S& store)
{
    if constexpr (requires { store.saveInBackground(); })
        store.saveInBackground();
}

// Every write of the step done, before the next step begins.
template <class S> void finishWrites(S& store)
{
    if constexpr (requires { store.finishWrites(); })
        store.finishWrites();
}

struct AppWindow
{
    explicit AppWindow(int guests)
    {
        file = bench::writePlans(dir, settings, venue(guests));
        auto store = std::make_unique<Store>(file, settings);
        saveAsTheAppDoes(*store);
        app = std::make_unique<TovelinApp>(std::move(store), StartOptions());
        app->window().move(0, 0);
        app->window().show();
        panel = static_cast<GuestPanel*>(app->window().guestPanel());
        floor = static_cast<FloorPlan*>(app->window().floorPlan());
    }
    Store& store() const { return app->store(); }

    QTemporaryDir dir;
    std::shared_ptr<MemorySettingsStore> settings = std::make_shared<MemorySettingsStore>();
    QString file;
    std::unique_ptr<TovelinApp> app;
    GuestPanel* panel = nullptr;
    FloorPlan* floor = nullptr;
};

// One size at a time in memory: the bare window and the app's of that size.
struct Windows
{
    int size = 0;
    std::unique_ptr<BareWindow> bare;
    std::unique_ptr<AppWindow> app;
    /// Median of the bare row click, the yardstick of the ratios.
    double bareClickMs = 0;
};
Windows windows;

Windows& windowsOf(int size)
{
    if (windows.size != size) {
        onWindow([&] {
            windows.app.reset();
            windows.bare.reset();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            windows.size = size;
            windows.bareClickMs = 0;
            windows.bare = std::make_unique<BareWindow>(size);
        });
        waitQuiet();
    }
    return windows;
}

AppWindow& appOf(int size)
{
    Windows& w = windowsOf(size);
    if (!w.app) {
        onWindow([&] {
            // The bare window goes away first, out of the app window's way.
            w.bare->window.hide();
            w.app = std::make_unique<AppWindow>(size);
        });
        waitQuiet();
    }
    return *w.app;
}

// The process's resident memory now, in MB.
double residentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    return 0;
}

double median(std::vector<double> ms)
{
    if (ms.empty())
        return 0;
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

void report(benchmark::State& state, const std::vector<double>& ms, double yardstick)
{
    const double m = median(ms);
    state.counters["median_ms"] = m;
    if (yardstick > 0)
        state.counters["x_bare_click"] = m / yardstick;
}

// ---- The steps --------------------------------------------------------------

void bareRowClick(benchmark::State& state)
{
    Windows& w = windowsOf(int(state.range(0)));
    std::vector<double> ms;
    int n = 0;
    for (auto _ : state) {
        QPoint at;
        onWindow([&] {
            const QModelIndex row = w.bare->model->index(2 + (n++ % 6), 0);
            at = globalOf(w.bare->list->viewport(), w.bare->list->visualRect(row).center());
        });
        xinput.moveTo(at);
        waitQuiet();
        const qint64 start = nowNs();
        xinput.click();
        const double took = settle(start, true);
        if (took < 0) {
            state.SkipWithError("the window did not settle");
            return;
        }
        state.SetIterationTime(took / 1000);
        ms.push_back(took);
    }
    w.bareClickMs = median(ms);
    report(state, ms, 0);
}

/// Times one input on the app's window: `before` and `after` run on the
/// window's thread, untimed; `input` sends real input from this thread; the
/// undo history must move by `steps`.
void timeSteps(benchmark::State& state, int steps, const std::function<void(AppWindow&)>& before,
               const std::function<void(AppWindow&, qint64& start)>& input,
               const std::function<void(AppWindow&)>& after)
{
    const int size = int(state.range(0));
    AppWindow& a = appOf(size);
    std::vector<double> ms;
    for (auto _ : state) {
        qsizetype depth = 0;
        onWindow([&] {
            before(a);
            depth = a.store().undoDepth();
        });
        waitQuiet();
        qint64 start = nowNs();
        input(a, start);
        const double took = settle(start, true);
        if (took < 0) {
            state.SkipWithError("the window did not settle");
            return;
        }
        state.SetIterationTime(took / 1000);
        ms.push_back(took);
        bool moved = false;
        onWindow([&] {
            finishWrites(a.store());
            moved = a.store().undoDepth() == depth + steps;
            after(a);
        });
        if (!moved) {
            state.SkipWithError("the input did not make its change");
            return;
        }
        waitQuiet();
    }
    report(state, ms, windows.bareClickMs);
}

void noop(AppWindow&) {}
void undoIt(AppWindow& a)
{
    a.store().undo();
}

QPoint centreOf(QWidget* w)
{
    return globalOf(w, w->rect().center());
}

/// Clicks where `where` says once the window is quiet: a dialog just opened
/// is only in its place once the window manager has put it there.
void clickAt(const std::function<QPoint()>& where, qint64& start)
{
    QPoint at;
    onWindow([&] { at = where(); });
    xinput.moveTo(at);
    waitQuiet();
    start = nowNs();
    xinput.click();
}

int firstGuestRow(AppWindow& a)
{
    return a.panel->list()->firstGuest().row();
}

QPoint rowOf(AppWindow& a, int row)
{
    GuestListView* list = a.panel->list();
    return globalOf(list->viewport(), list->visualRect(list->model()->index(row, 0)).center());
}

void checkInClick(benchmark::State& state)
{
    timeSteps(
        state, 1, [](AppWindow& a) { a.panel->checkInSwitch()->setChecked(true); },
        [](AppWindow& a, qint64& start) {
            clickAt([&] { return rowOf(a, firstGuestRow(a)); }, start);
        },
        [](AppWindow& a) {
            a.store().undo();
            a.panel->checkInSwitch()->setChecked(false);
        });
}

void addGuest(benchmark::State& state)
{
    int n = 0;
    timeSteps(
        state, 1,
        [&](AppWindow& a) {
            QLineEdit* name = a.panel->newNameField();
            a.app->window().activateWindow();
            name->setFocus(Qt::OtherFocusReason);
            name->setText(QStringLiteral("Zoe Newcomer %1").arg(++n));
        },
        [](AppWindow&, qint64& start) {
            start = nowNs();
            xinput.key(XInput::kReturn);
        },
        undoIt);
}

void editorSave(benchmark::State& state)
{
    timeSteps(
        state, 1,
        [](AppWindow& a) {
            const auto g = a.panel->model()->guestAt(a.panel->model()->index(firstGuestRow(a), 0));
            a.panel->openEditor(g->id);
            a.panel->editor()->mealField()->setText(QStringLiteral("Lobster"));
        },
        [](AppWindow& a, qint64& start) {
            clickAt([&] { return centreOf(a.panel->editor()->saveButton()); }, start);
        },
        [](AppWindow& a) {
            // A save that did not take leaves the editor open in the way.
            if (GuestEditor* editor = a.panel->editor())
                editor->close();
            a.store().undo();
        });
}

// A guest of the "Not seated" section dragged onto a table in sight with
// room, timed from letting go of the button.
void dropOnTable(benchmark::State& state)
{
    bool found = false;
    timeSteps(
        state, 1, noop,
        [&](AppWindow& a, qint64& start) {
            QPoint from;
            QPoint to;
            onWindow([&] {
                FloorCanvas* canvas = a.floor->canvas();
                const QRect seen = canvas->visibleRegion().boundingRect();
                const Event e = *a.store().current();
                bool table = false;
                for (qsizetype i = 0; i < canvas->tableViews().size() && !table; ++i) {
                    const SeatTable& t = canvas->tableViews().at(i).table();
                    const QPoint p = canvas->toWidget({t.x, t.y}).toPoint();
                    if (!t.reserved && free(e, t) > 0 && seen.contains(p)) {
                        to = globalOf(canvas, p);
                        table = true;
                    }
                }
                // A guest to seat among the rows in sight.
                GuestListView* list = a.panel->list();
                const GuestListModel* model = a.panel->model();
                const QRect shown = list->viewport()->rect();
                bool guest = false;
                for (int row = list->indexAt(shown.topLeft()).row();
                     row >= 0 && row < model->rowCount() && !guest; ++row) {
                    const QRect r = list->visualRect(model->index(row, 0));
                    if (!shown.contains(r.center()))
                        break;
                    const auto g = model->guestAt(model->index(row, 0));
                    if (g && !g->tableID && g->rsvp.kind() != Reply::Kind::no) {
                        from = globalOf(list->viewport(), r.center());
                        guest = true;
                    }
                }
                found = table && guest;
            });
            if (!found)
                return;
            xinput.moveTo(from);
            waitQuiet();
            xinput.button(true);
            // Past the drag distance, then on to the table in small steps, as
            // a hand moves.
            constexpr int kSteps = 20;
            for (int i = 1; i <= kSteps; ++i) {
                xinput.moveTo(from + (to - from) * i / kSteps);
                std::this_thread::sleep_for(std::chrono::milliseconds(15));
            }
            waitQuiet();
            start = nowNs();
            xinput.button(false);
        },
        undoIt);
    if (!found)
        state.SkipWithError("no table in sight with room, or no guest to seat in sight");
}

QPoint planButton(AppWindow& a, QAction* action)
{
    return centreOf(a.app->window().planToolBar()->widgetForAction(action));
}

void addTable(benchmark::State& state)
{
    timeSteps(
        state, 1, noop,
        [](AppWindow& a, qint64& start) {
            clickAt([&] { return planButton(a, a.app->planActions().addTableAction()); }, start);
        },
        undoIt);
}

// Ctrl+Z after an arrival at the door of a guest in sight, with the focus
// in the list.
void undoKey(benchmark::State& state)
{
    timeSteps(
        state, -1,
        [](AppWindow& a) {
            a.panel->checkInSwitch()->setChecked(true);
            const QUuid id =
                a.panel->model()->guestAt(a.panel->model()->index(firstGuestRow(a), 0))->id;
            a.store().change([&](Event& e) { toggleArrived(e, id); });
            a.app->window().activateWindow();
            a.panel->list()->setFocus(Qt::OtherFocusReason);
        },
        [](AppWindow&, qint64& start) {
            start = nowNs();
            xinput.key(XInput::kZ, true);
        },
        [](AppWindow& a) { a.panel->checkInSwitch()->setChecked(false); });
}

void dismissMessage(AppWindow& a)
{
    if (QMessageBox* box = a.app->planActions().sheets().dialogs()->messageBox())
        box->accept();
}

void seatEveryone(benchmark::State& state)
{
    timeSteps(
        state, 1, noop,
        [](AppWindow& a, qint64& start) {
            clickAt([&] { return planButton(a, a.app->planActions().seatEveryoneAction()); },
                    start);
        },
        [](AppWindow& a) {
            dismissMessage(a);
            a.store().undo();
        });
}

void seatEveryoneUndo(benchmark::State& state)
{
    timeSteps(
        state, -1,
        [](AppWindow& a) {
            a.app->planActions().seatEveryoneAction()->trigger();
            dismissMessage(a);
            a.app->window().activateWindow();
            a.panel->list()->setFocus(Qt::OtherFocusReason);
        },
        [](AppWindow&, qint64& start) {
            start = nowNs();
            xinput.key(XInput::kZ, true);
        },
        noop);
}

// File > Restore a Copy... with a fortnight of copies of the plan: the
// time until every copy is listed with its contents, the longest the
// window's thread was kept from its event loop meanwhile ("freeze_ms",
// measured by a 2 ms timer), and how far the peak memory rose
// ("rise_mb", resident memory with every copy listed, less before).
void restoreDialog(benchmark::State& state)
{
    AppWindow& a = appOf(int(state.range(0)));
    constexpr int kCopies = 14;
    onWindow([&] {
        const QByteArray bytes = [&] {
            QFile f(a.file);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        QDir().mkpath(PlanCopies::folderOf(a.file));
        const QDate today = QDate::currentDate();
        for (int k = 0; k < kCopies; ++k) {
            QFile copy(PlanCopies::dailyPath(a.file, today.addDays(-k)));
            if (copy.open(QIODevice::WriteOnly))
                copy.write(bytes);
        }
    });
    std::vector<double> ms;
    std::vector<double> freezes;
    std::vector<double> rises;
    for (auto _ : state) {
        waitQuiet();
        std::atomic<qint64> longestGap{0};
        std::atomic<bool> listed{false};
        qint64 start = 0;
        double rise = 0;
        QTimer* ticker = nullptr;
        qint64 lastTick = 0;
        onWindow([&] {
            rise = -residentMb();
            ticker = new QTimer(qApp);
            ticker->setInterval(2);
            lastTick = nowNs();
            QObject::connect(ticker, &QTimer::timeout, [&] {
                const qint64 now = nowNs();
                longestGap = std::max(longestGap.load(), now - lastTick);
                lastTick = now;
                auto* list = a.app->window().findChild<QListWidget*>(QStringLiteral("copiesList"));
                if (!list || list->count() < kCopies)
                    return;
                for (int i = 0; i < list->count(); ++i)
                    if (list->item(i)->text().contains(QStringLiteral("Reading")))
                        return;
                listed = true;
            });
            ticker->start();
            start = nowNs();
            a.app->window().findChild<QAction*>(QStringLiteral("restoreCopy"))->trigger();
            const qint64 now = nowNs();
            longestGap = std::max(longestGap.load(), now - lastTick);
            lastTick = now;
        });
        const qint64 deadline = nowNs() + qint64(60) * 1000 * 1000 * 1000;
        while (!listed && nowNs() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const double took = double(nowNs() - start) / 1e6;
        onWindow([&] {
            rise += residentMb();
            delete ticker;
            if (auto* dialog =
                    a.app->window().findChild<QDialog*>(QStringLiteral("restoreCopyDialog")))
                dialog->reject();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
        if (!listed) {
            state.SkipWithError("the copies were not listed");
            return;
        }
        state.SetIterationTime(took / 1000);
        ms.push_back(took);
        freezes.push_back(double(longestGap.load()) / 1e6);
        rises.push_back(rise);
    }
    state.counters["median_ms"] = median(ms);
    state.counters["freeze_ms"] = median(freezes);
    state.counters["rise_mb"] = median(rises);
}

std::vector<int> sizes = {10000, 50000, 100000};

void registerAll()
{
    const std::pair<const char*, void (*)(benchmark::State&)> steps[] = {
        {"checkInClick", checkInClick}, {"addGuest", addGuest},
        {"editorSave", editorSave},     {"dropOnTable", dropOnTable},
        {"addTable", addTable},         {"undo", undoKey},
        {"seatEveryone", seatEveryone}, {"seatEveryoneUndo", seatEveryoneUndo},
    };
    // Sizes in order, the bare window first at each, so that each plan is
    // made once and every ratio has its yardstick.
    for (const int size : sizes) {
        const int iterations = size > 50000 ? 5 : size > 10000 ? 7 : 11;
        benchmark::RegisterBenchmark("bare/rowClick", bareRowClick)
            ->Arg(size)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(iterations);
        for (const auto& [name, step] : steps)
            benchmark::RegisterBenchmark((std::string("app/") + name).c_str(), step)
                ->Arg(size)
                ->Unit(benchmark::kMillisecond)
                ->UseManualTime()
                ->Iterations(iterations);
        // Last at its size: the copies it makes stay in the folder.
        if (size == 50000)
            benchmark::RegisterBenchmark("app/restoreDialog", restoreDialog)
                ->Arg(size)
                ->Unit(benchmark::kMillisecond)
                ->UseManualTime()
                ->Iterations(3);
    }
}

// --sizes=10000,50000 from the command line, taken out before Google
// Benchmark reads the rest.
void takeSizes(int& argc, char** argv)
{
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg.startsWith("--sizes=")) {
            sizes.clear();
            for (const QByteArray& n : arg.mid(8).split(','))
                if (n.toInt() > 0)
                    sizes.push_back(n.toInt());
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
}

} // namespace
} // namespace tovelin

int main(int argc, char** argv)
{
    using namespace tovelin;
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "bench_real_input needs an X server (see bench/run_real_input)\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    takeSizes(argc, argv);
    TimedApplication app(argc, argv);
    // A blinking cursor would paint on its own timer in every measurement.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    NoToolTips noToolTips;
    app.installEventFilter(&noToolTips);
    if (!xinput.open()) {
        std::fprintf(stderr, "no XTest on this display\n");
        return 2;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    registerAll();
    std::thread driver([&] {
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        onWindow([] {
            windows.app.reset();
            windows.bare.reset();
        });
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    });
    const int status = app.exec();
    driver.join();
    return status;
}
