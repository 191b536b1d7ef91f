// The seating chart drawn with chairs, as the window exports it while seats
// are shown: the layout alone (what the print dialog waits for) and the
// whole PDF, for the sample wedding and for a hall of 300 tables of ten in
// all four shapes, 3,000 guests with names long enough to be cut.

#include "bench_support.h"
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

Event hall()
{
    Event e;
    e.name = u"Hall of 300 tables"_qs;
    const QStringList names{u"Maximiliane Wolkenstein-Trostburg"_qs, u"Chloé Martin"_qs,
                            u"欧阳娜娜"_qs, u"Søren Gonçalves"_qs, u"Tom Lee"_qs};
    const QString shapes[] = {u"round"_qs, u"oval"_qs, u"square"_qs, u"long"_qs};
    for (int t = 0; t < 300; ++t) {
        SeatTable table;
        table.name = u"Table "_qs + QString::number(t + 1);
        table.shape = shapes[t % 4];
        table.round = t % 4 == 0;
        table.seats = 10;
        table.x = 130 + 220 * (t % 20);
        table.y = 130 + 230 * (t / 20);
        e.tables.append(table);
        for (qint64 s = 1; s <= 10; ++s) {
            Guest g;
            g.name = names.at((t + s) % names.size());
            g.tableID = table.id;
            g.seat = s;
            e.guests.append(g);
        }
    }
    return e;
}

const Charts::PrintOptions kChairs{true, false};

void layout(benchmark::State& state, const Event& e)
{
    qsizetype pages = 0;
    for (auto _ : state) {
        const Charts::Document doc = Charts::seatingChartDocument(e, Charts::a4(), kChairs);
        pages = doc.pages.size();
        benchmark::DoNotOptimize(doc.pages.constData());
    }
    state.counters["pages"] = double(pages);
}

void pdf(benchmark::State& state, const Event& e)
{
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray out = Charts::seatingChart(e, Charts::a4(), kChairs);
        bytes = out.size();
        benchmark::DoNotOptimize(out.constData());
    }
    state.counters["kB"] = double(bytes) / 1000;
}

void registerAll()
{
    static const Event sample = sampleWedding();
    static const Event large = hall();
    benchmark::RegisterBenchmark("chairsLayout/sample74", layout, sample)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("chairsLayout/hall3000", layout, large)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("chairsPdf/sample74", pdf, sample)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("chairsPdf/hall3000", pdf, large)->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv)
{
    // Printouts set type with the system's fonts, which need a GUI
    // application but no screen.
    return tovelin::bench::runBenchmarks<QGuiApplication>(argc, argv, registerAll);
}
