// The seven printouts, for the sample wedding seated by "Seat everyone" and
// for a gala of 1,000 guests at 125 tables: what the export menu costs. And
// what an export does to the window: how long its event loop stands still
// while 1,100 pages of place cards for 10,000 guests are made and saved.

#include "bench_app.h"
#include "bench_support.h"
#include "bench_venue.h"
#include "printouts/charts.h"
#include "rules/seat_everyone.h"
#include "store/demo.h"
#include "store/settings_store.h"
#include "store/store.h"
#include "ui/actions/plan_action_sheets.h"
#include "ui/actions/plan_action_state.h"
#include "ui/actions/plan_actions.h"
#include "ui/shell/root_window.h"
#include "ui/shell/tovelin_app.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMenu>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

using namespace tovelin;

Event sampleWedding()
{
    Event e = Demo::event();
    seatEveryone(e);
    return e;
}

// 1,000 guests with meals, some replies and dietary needs, seated eight to
// a table in the floor plan's tidy grid; names long enough that some lines
// shrink.
Event gala()
{
    Event e;
    e.name = u"Charity gala of the united rowing clubs"_qs;
    const QStringList first{u"Hélène"_qs, u"Ana"_qs, u"Søren"_qs,       u"João"_qs,
                            u"Chloé"_qs,  u"Tom"_qs, u"Maximiliane"_qs, u"Léo"_qs};
    const QStringList last{u"Dubois"_qs,    u"Núñez"_qs,  u"Müller"_qs,
                           u"Gonçalves"_qs, u"Martin"_qs, u"Wolkenstein-Trostburg"_qs,
                           u"Lee"_qs};
    const QStringList meals{u"Fish"_qs, u"Beef"_qs, u"Vegetarian"_qs, u""_qs};
    for (int t = 0; t < 125; ++t) {
        SeatTable table;
        table.name = u"Table "_qs + QString::number(t + 1);
        table.round = t % 5 != 0;
        table.x = 130 + 220 * (t % 4);
        table.y = 130 + 230 * (t / 4);
        e.tables.append(table);
    }
    for (int i = 0; i < 1000; ++i) {
        Guest g;
        g.name = first.at(i % first.size()) + u' ' + last.at(i % last.size()) + u' ' +
                 QString::number(i);
        g.meal = meals.at(i % meals.size());
        if (i % 20 == 0)
            g.dietary = u"No nuts"_qs;
        if (i % 3 == 0)
            g.rsvp = Reply::Kind::yes;
        if (i % 9 == 0)
            g.contact = u"+44 20 7946 0"_qs + QString::number(i);
        g.tableID = e.tables.at(i / 8).id;
        g.seat = i % 8 + 1;
        e.guests.append(g);
    }
    return e;
}

// The gala with an emoji in every name: faces from the outline font, and
// every tenth a picture only the colour font has, so every line takes the
// slower paths (text map entries found by shape, pictures drawn).
Event emojiGala()
{
    Event e = gala();
    for (qsizetype i = 0; i < e.guests.size(); ++i) {
        const char32_t face = i % 10 == 9 ? char32_t(0x1F970) : char32_t(0x1F600 + i % 80);
        e.guests[i].name += u' ' + QString::fromUcs4(&face, 1);
    }
    return e;
}

// 10,000 guests at 1,250 tables of eight, 1,200 of them declined: 8,800
// place cards, 1,100 pages.
Event bigWedding()
{
    Event e;
    e.name = u"Wedding of ten thousand"_qs;
    const QStringList meals{u"Fish"_qs, u"Beef"_qs, u"Vegetarian"_qs, u""_qs};
    for (int t = 0; t < 1250; ++t) {
        SeatTable table;
        table.name = u"Table "_qs + QString::number(t + 1);
        table.x = 130 + 220 * (t % 25);
        table.y = 130 + 230 * (t / 25);
        e.tables.append(table);
    }
    for (int i = 0; i < 10000; ++i) {
        Guest g;
        g.name = u"Guest "_qs + QString::number(i + 1) + u" Wolkenstein"_qs;
        g.meal = meals.at(i % meals.size());
        if (i % 25 == 0)
            g.dietary = u"No nuts"_qs;
        g.rsvp = i % 25 < 3 ? Reply::Kind::no : Reply::Kind::yes;
        g.tableID = e.tables.at(i / 8).id;
        g.seat = i % 8 + 1;
        e.guests.append(g);
    }
    return e;
}

// From the menu entry to the saved file, the window's event loop runs a
// timer that fires on every turn; the longest gap between two turns is how
// long the window could neither repaint nor answer.
void exportWindowBlocked(benchmark::State& state)
{
    QTemporaryDir dir;
    auto settings = std::make_shared<MemorySettingsStore>();
    const Event plan = bigWedding();
    const QString file = bench::writePlans(dir, settings, plan);
    TovelinApp app(std::make_unique<Store>(file, settings), StartOptions());
    app.window().show();
    QCoreApplication::processEvents();
    PlanActions& actions = app.planActions();
    const QString target = dir.filePath(u"cards.pdf"_qs);
    auto answer = std::make_shared<bench::SaveTo>(target);
    actions.sheets().setPresenter(answer);
    QAction* entry = nullptr;
    for (QAction* a : actions.exportMenu()->actions()) {
        if (a->text().startsWith(u"Place cards"_qs))
            entry = a;
    }

    double longest = 0;
    double whole = 0;
    for (auto _ : state) {
        const int saves = answer->saves;
        QElapsedTimer clock;
        double last = 0;
        double gap = 0;
        QTimer tick;
        tick.setInterval(0);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            const double now = clock.nsecsElapsed() / 1e6;
            gap = std::max(gap, now - last);
            last = now;
        });
        tick.start();
        clock.start();
        // Triggered from the event loop, as a click on the entry is.
        QTimer::singleShot(0, entry, &QAction::trigger);
        while (answer->saves == saves || actions.state().exporting())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const double now = clock.nsecsElapsed() / 1e6;
        gap = std::max(gap, now - last);
        tick.stop();
        state.SetIterationTime(gap / 1000);
        longest = std::max(longest, gap);
        whole += now;
    }
    if (!answer->failures.isEmpty() || QFileInfo(target).size() == 0)
        state.SkipWithError("the cards were not saved");
    state.counters["longest_block_ms"] = longest;
    state.counters["export_ms"] = whole / double(state.iterations());
    state.counters["pages"] = double((Charts::placeCardGuests(plan).size() + 7) / 8);
}

using Builder = QByteArray (*)(const Event&, const QRectF&);

const Builder kBuilders[] = {Charts::seatingChart, Charts::listByTable, Charts::alphabetical,
                             Charts::placeCards,   Charts::tableCards,  Charts::catering,
                             Charts::replies};
const char* const kNames[] = {"seatingChart", "listByTable", "alphabetical", "placeCards",
                              "tableCards",   "catering",    "replies"};

void buildOne(benchmark::State& state, const Event& e, Builder build)
{
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray pdf = build(e, Charts::a4());
        bytes = pdf.size();
        benchmark::DoNotOptimize(pdf.constData());
    }
    state.counters["kB"] = double(bytes) / 1000;
}

void buildAll(benchmark::State& state, const Event& e)
{
    for (auto _ : state) {
        for (Builder build : kBuilders) {
            const QByteArray pdf = build(e, Charts::a4());
            benchmark::DoNotOptimize(pdf.constData());
        }
    }
}

// What the print dialog waits for before it can show the place cards of a
// very large plan: the layout of every card, without the PDF.
void placeCardsLayout(benchmark::State& state)
{
    Event e = bench::venue(int(state.range(0)), int(state.range(0)) / 8);
    seatEveryone(e);
    qsizetype marks = 0;
    for (auto _ : state) {
        const Charts::Document doc = Charts::placeCardsDocument(e, Charts::a4());
        marks = 0;
        for (const Charts::Sheet& sheet : doc.pages)
            marks += sheet.size();
        benchmark::DoNotOptimize(doc.pages.constData());
    }
    state.counters["marks"] = double(marks);
}

void registerAll()
{
    static const Event sample = sampleWedding();
    static const Event large = gala();
    for (int i = 0; i < 7; ++i) {
        benchmark::RegisterBenchmark((std::string(kNames[i]) + "/sample74").c_str(), buildOne,
                                     sample, kBuilders[i])
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string(kNames[i]) + "/gala1000").c_str(), buildOne,
                                     large, kBuilders[i])
            ->Unit(benchmark::kMillisecond);
    }
    static const Event emoji = emojiGala();
    for (int i = 0; i < 7; ++i) {
        benchmark::RegisterBenchmark((std::string(kNames[i]) + "/emoji1000").c_str(), buildOne,
                                     emoji, kBuilders[i])
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("allSeven/sample74", buildAll, sample)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5);
    benchmark::RegisterBenchmark("allSeven/gala1000", buildAll, large)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5);
    benchmark::RegisterBenchmark("placeCardsLayout", placeCardsLayout)
        ->Arg(50000)
        ->Unit(benchmark::kMillisecond);
    // The time reported is the longest the window stood still.
    benchmark::RegisterBenchmark("windowBlocked/placeCards/10000", exportWindowBlocked)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(3);
}

} // namespace

int main(int argc, char** argv)
{
    // Printouts set type with the system's fonts, which need a GUI
    // application but no screen; the window's own benchmark needs widgets.
    return tovelin::bench::runWindowBenchmarks(argc, argv, registerAll);
}
