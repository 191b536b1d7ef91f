// The repair that runs on every event each time the plans file is loaded.

#include "rules/seating.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

using tovelin::Event;
using tovelin::Guest;
using tovelin::SeatTable;

// Tables of 8 seats filled in order, with nine in ten guests seated. When
// `damaged`, about one seated guest in twenty carries a bad number (shared,
// zero, negative, above the seats or none) and a few point at a deleted table.
Event makeEvent(int guests, int tables, bool damaged, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> percent(0, 99);
    Event e;
    e.tables.reserve(tables);
    for (int t = 0; t < tables; ++t) {
        SeatTable table;
        table.name = QStringLiteral("Table %1").arg(t + 1);
        table.seats = 8;
        e.tables.append(table);
    }
    const QUuid deleted = QUuid::createUuid();
    e.guests.reserve(guests);
    int place = 0;
    for (int i = 0; i < guests; ++i) {
        Guest g;
        g.name = QStringLiteral("Guest %1").arg(i + 1);
        if (percent(rng) < 90 && place < tables * 8) {
            g.tableID = e.tables.at(place / 8).id;
            g.seat = place % 8 + 1;
            g.locked = percent(rng) < 10;
            ++place;
            if (damaged && percent(rng) < 5) {
                switch (percent(rng) % 6) {
                case 0:
                    g.seat = 1;
                    break;
                case 1:
                    g.seat = 0;
                    break;
                case 2:
                    g.seat = -3;
                    break;
                case 3:
                    g.seat = 12;
                    break;
                case 4:
                    g.seat.reset();
                    break;
                default:
                    g.tableID = deleted;
                    break;
                }
            }
        }
        e.guests.append(g);
    }
    return e;
}

void largeEvent(benchmark::State& state, bool damaged)
{
    const int guests = static_cast<int>(state.range(0));
    const int tables = static_cast<int>(state.range(1));
    const Event base = makeEvent(guests, tables, damaged, 17);
    for (auto _ : state) {
        Event e = base; // shares the lists; the repair pays for its own copy
        tovelin::makeConsistent(e);
        benchmark::DoNotOptimize(e.guests.constData());
    }
    state.SetItemsProcessed(state.iterations() * guests);
}

void BM_RepairDamagedEvent(benchmark::State& state)
{
    largeEvent(state, true);
}

void BM_RepairConsistentEvent(benchmark::State& state)
{
    largeEvent(state, false);
}

// A plans file with many ordinary events.
void BM_RepairManyEvents(benchmark::State& state)
{
    const int events = static_cast<int>(state.range(0));
    const int guests = static_cast<int>(state.range(1));
    QList<Event> base;
    for (int i = 0; i < events; ++i)
        base.append(makeEvent(guests, guests / 8, true, 100 + static_cast<unsigned>(i)));
    for (auto _ : state) {
        QList<Event> all = base;
        for (Event& e : all)
            tovelin::makeConsistent(e);
        benchmark::DoNotOptimize(all.constData());
    }
    state.SetItemsProcessed(state.iterations() * events * guests);
}

} // namespace

BENCHMARK(BM_RepairDamagedEvent)
    ->Args({20000, 2500})
    ->Args({10000, 1250})
    ->Args({5000, 625})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_RepairConsistentEvent)
    ->Args({20000, 2500})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_RepairManyEvents)
    ->Args({50, 400})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
