// The plan toolbar as the user meets it: "Seat everyone" pressed in the real
// window on a large plan, timed until the window shows the result (the
// change, the save of the plans file, every view brought up to date and
// painted, the message on screen), and every export entry timed from the
// click to the file on disk.

#include "bench_support.h"
#include "rules/seat_everyone.h"
#include "store/settings_store.h"
#include "store/store.h"
#include "ui/actions/background_job.h"
#include "ui/actions/plan_action_sheets.h"
#include "ui/actions/plan_action_state.h"
#include "ui/actions/plan_actions.h"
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

// `guests` guests at `tables` eight-seat tables in the tidy grid: a quarter
// of them in households of two to five, one in twenty declined, a reserved
// top table with locked guests, and a few keep-apart and sit-together pairs.
Event venue(int guests, int tables)
{
    std::mt19937 rng(20261217u + static_cast<unsigned>(guests));
    auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    const QStringList first{u"Hélène"_qs, u"Ana"_qs, u"Søren"_qs,       u"João"_qs,
                            u"Chloé"_qs,  u"Tom"_qs, u"Maximiliane"_qs, u"Léo"_qs};
    const QStringList meals{u"Fish"_qs, u"Beef"_qs, u"Vegetarian"_qs, u""_qs};

    Event e;
    e.name = u"Charity gala"_qs;
    for (int t = 0; t < tables; ++t) {
        SeatTable table;
        table.name = u"Table "_qs + QString::number(t + 1);
        table.x = 130 + 220 * (t % 25);
        table.y = 130 + 230 * (t / 25);
        if (t == 0)
            table.reserved = true;
        e.tables.append(table);
    }
    int household = 0;
    while (e.guests.size() < guests) {
        const bool family = below(4) == 0;
        const int size = family ? 2 + below(4) : 1;
        ++household;
        for (int m = 0; m < size && e.guests.size() < guests; ++m) {
            Guest g;
            g.name = first.at(below(int(first.size()))) + u" Guest "_qs +
                     QString::number(e.guests.size() + 1);
            if (family)
                g.group = u"Family "_qs + QString::number(household);
            g.meal = meals.at(below(int(meals.size())));
            g.rsvp = below(20) == 0 ? u"no"_qs : u"yes"_qs;
            if (below(25) == 0)
                g.dietary = u"No nuts"_qs;
            e.guests.append(g);
        }
    }
    for (int i = 0; i < 6; ++i) {
        Guest& g = e.guests[i];
        g.tableID = e.tables.first().id;
        g.seat = i + 1;
        g.locked = true;
        g.rsvp = u"yes"_qs;
    }
    auto someone = [&] { return e.guests.at(below(int(e.guests.size()))).id; };
    for (int i = 0; i < guests / 200; ++i) {
        e.apart.append(Apart{someone(), someone()});
        e.together.append(Apart{someone(), someone()});
    }
    return e;
}

/// The application on a scratch plans file holding one event, selected,
/// with its window shown offscreen.
struct Window
{
    explicit Window(const Event& e)
    {
        const QString file = dir.filePath(u"Tovelin.json"_qs);
        {
            Store seed(file, settings);
            seed.addEvent(e.name);
            seed.change([&](Event& current) {
                const QUuid id = current.id;
                current = e;
                current.id = id;
            });
        }
        app = std::make_unique<TovelinApp>(std::make_unique<Store>(file, settings), QStringList());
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
    Window w(venue(guests, tables));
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
    const Event plan = venue(guests, tables);
    for (auto _ : state) {
        state.PauseTiming();
        Event e = plan;
        state.ResumeTiming();
        benchmark::DoNotOptimize(seatEveryone(e));
    }
}

/// Answers the save dialog at once with one path in a scratch folder.
class SaveTo final : public SheetPresenter
{
public:
    explicit SaveTo(QString path) : path_(std::move(path)) {}
    void askSavePath(QWidget*, const SaveRequest&,
                     std::function<void(std::optional<QString>)> done) override
    {
        done(path_);
    }
    void showMessage(QWidget*, const QString& text, std::function<void()> dismissed) override
    {
        failures.append(text);
        dismissed();
    }
    QStringList failures;

private:
    QString path_;
};

Event seatedVenue(int guests, int tables)
{
    Event e = venue(guests, tables);
    seatEveryone(e);
    return e;
}

// From the menu entry to the file on disk: the document built, the save
// dialog answered, the bytes written and synced.
void exportFromTheMenu(benchmark::State& state, int guests, int tables, QList<int> entries)
{
    Window w(seatedVenue(guests, tables));
    PlanActions& actions = w.app->planActions();
    const QString path = w.dir.filePath(u"export"_qs);
    auto answer = std::make_shared<SaveTo>(path);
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
