// The seven printouts, for the sample wedding seated by "Seat everyone" and
// for a gala of 1,000 guests at 125 tables: what the export menu costs.

#include "printouts/charts.h"
#include "rules/seat_everyone.h"
#include "store/demo.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QStringList>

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
            g.rsvp = u"yes"_qs;
        if (i % 9 == 0)
            g.contact = u"+44 20 7946 0"_qs + QString::number(i);
        g.tableID = e.tables.at(i / 8).id;
        g.seat = i % 8 + 1;
        e.guests.append(g);
    }
    return e;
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
    benchmark::RegisterBenchmark("allSeven/sample74", buildAll, sample)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5);
    benchmark::RegisterBenchmark("allSeven/gala1000", buildAll, large)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5);
}

} // namespace

int main(int argc, char** argv)
{
    // Printouts set type with the system's fonts, which need a GUI
    // application but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    registerAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
