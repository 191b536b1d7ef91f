// The plan toolbar as the user meets it: "Seat everyone" pressed in the real
// window on a large plan, timed until the window shows the result (the
// change, the save of the plans file, every view brought up to date and
// painted, the message on screen), "Seat Newcomers" until its list shows,
// and every export entry timed from the click to the file on disk.

#include "bench_app.h"
#include "bench_support.h"
#include "bench_venue.h"
#include "rules/seat_everyone.h"
#include "store/settings_store.h"
#include "store/store.h"
#include "ui/actions/background_job.h"
#include "ui/actions/plan_action_sheets.h"
#include "ui/actions/plan_action_state.h"
#include "ui/actions/plan_actions.h"
#include "ui/actions/seat_newcomers_flow.h"
#include "ui/shell/root_window.h"
#include "ui/shell/tovelin_app.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>

#include <memory>
#include <random>

namespace tovelin {
namespace {

/// The application on a scratch plans file holding one event, selected,
/// with its window shown offscreen.
struct Window
{
    explicit Window(const Event& e)
    {
        const QString file = bench::writePlans(dir, settings, e);
        app = std::make_unique<TovelinApp>(std::make_unique<Store>(file, settings), StartOptions());
        app->window().show();
        settle();
    }

    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    QTemporaryDir dir;
    std::shared_ptr<MemorySettingsStore> settings = std::make_shared<MemorySettingsStore>();
    std::unique_ptr<TovelinApp> app;
};

void seatEveryoneInTheWindow(benchmark::State& state, int guests, int tables)
{
    Window w(bench::venue(guests, tables));
    Store& store = w.app->store();
    PlanActions& actions = w.app->planActions();
    qint64 bytes = 0;
    for (auto _ : state) {
        actions.seatEveryoneAction()->trigger();
        // The views were told during the change; this paints them and the
        // message box.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();

        state.PauseTiming();
        QMessageBox* box = actions.sheets().dialogs()->messageBox();
        if (!box || !box->isVisible() || actions.state().message().isEmpty()) {
            state.SkipWithError("no message shown");
            break;
        }
        box->accept();
        Window::settle();
        bytes = QFileInfo(*store.file()).size();
        store.undo();
        Window::settle();
        state.ResumeTiming();
    }
    state.counters["guests"] = guests;
    state.counters["file_MB"] = double(bytes) / 1e6;
}

// The rule alone on the same plan, to see what the window adds.
void seatEveryoneRuleOnly(benchmark::State& state, int guests, int tables)
{
    const Event plan = bench::venue(guests, tables);
    for (auto _ : state) {
        state.PauseTiming();
        Event e = plan;
        state.ResumeTiming();
        benchmark::DoNotOptimize(seatEveryone(e));
    }
}

Event seatedVenue(int guests, int tables)
{
    Event e = bench::venue(guests, tables);
    seatEveryone(e);
    return e;
}

/// A seated plan where every twentieth guest has just been added: the
/// last-minute changes "Seat Newcomers" is for. The tables get the chairs
/// those guests need.
Event venueWithNewcomers(int guests, int tables)
{
    Event e = seatedVenue(guests, tables);
    for (SeatTable& t : e.tables)
        t.seats += 2;
    for (qsizetype i = 0; i < e.guests.size(); i += 20) {
        e.guests[i].tableID.reset();
        e.guests[i].seat.reset();
        e.guests[i].locked = false;
    }
    return e;
}

// "Seat Newcomers": from the menu entry to the list of moves on screen, with
// the seating worked out, the change saved and the views painted.
void seatNewcomersInTheWindow(benchmark::State& state, int guests, int tables)
{
    Window w(venueWithNewcomers(guests, tables));
    Store& store = w.app->store();
    SeatNewcomersFlow& flow = w.app->planActions().seatNewcomers();
    qsizetype listed = 0;
    for (auto _ : state) {
        flow.action()->trigger();
        // Worked out off the window's thread; then put into the plan.
        while (flow.job())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();

        state.PauseTiming();
        NewcomersReport* report = flow.report();
        if (!report || !report->isVisible()) {
            state.SkipWithError("no list shown");
            break;
        }
        listed = report->lines().size();
        report->reject();
        Window::settle();
        store.undo();
        Window::settle();
        state.ResumeTiming();
    }
    state.counters["listed"] = double(listed);
}

// From the menu entry to the file on disk: the document built, the save
// dialog answered, the bytes written and synced.
void exportFromTheMenu(benchmark::State& state, int guests, int tables, QList<int> entries)
{
    Window w(seatedVenue(guests, tables));
    PlanActions& actions = w.app->planActions();
    const QString path = w.dir.filePath(u"export"_qs);
    auto answer = std::make_shared<bench::SaveTo>(path);
    actions.sheets().setPresenter(answer);
    for (auto _ : state) {
        for (int entry : entries) {
            actions.exportMenu()->actions().at(entry)->trigger();
            // Printouts are made off the window's thread; the save follows.
            while (actions.job() || actions.state().exporting())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
    }
    if (!answer->failures.isEmpty())
        state.SkipWithError("an export was not saved");
    state.counters["kB"] = double(QFileInfo(path).size()) / 1000;
}

void registerAll()
{
    for (const auto& [guests, tables] : {std::pair{1000, 125}, std::pair{10000, 1250}}) {
        const std::string size = "/" + std::to_string(guests);
        benchmark::RegisterBenchmark(("seatEveryone/window" + size).c_str(),
                                     seatEveryoneInTheWindow, guests, tables)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(10)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
        benchmark::RegisterBenchmark(("seatEveryone/ruleOnly" + size).c_str(), seatEveryoneRuleOnly,
                                     guests, tables)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(10);
        benchmark::RegisterBenchmark(("seatNewcomers/window" + size).c_str(),
                                     seatNewcomersInTheWindow, guests, tables)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5);
    }
    const QList<ExportKind>& catalogue = exportCatalogue();
    for (int i = 0; i < catalogue.size(); ++i) {
        const std::string name = catalogue.at(i).document.toStdString();
        for (const auto& [guests, tables] : {std::pair{1000, 125}, std::pair{10000, 1250}}) {
            benchmark::RegisterBenchmark(("export/" + name + "/" + std::to_string(guests)).c_str(),
                                         exportFromTheMenu, guests, tables, QList<int>{i})
                ->Unit(benchmark::kMillisecond)
                ->Iterations(guests > 1000 ? 2 : 5);
        }
    }
    benchmark::RegisterBenchmark("export/allSevenPDFs/1000", exportFromTheMenu, 1000, 125,
                                 QList<int>{0, 1, 2, 3, 4, 5, 6})
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3)
        ->Repetitions(3);
}

} // namespace
} // namespace tovelin

int main(int argc, char** argv)
{
    return tovelin::bench::runWindowBenchmarks(argc, argv, tovelin::registerAll);
}
