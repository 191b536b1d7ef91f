// Seat everyone at the sample's size and at large venues, and the plain
// step-by-step method at the sizes where it still finishes, for comparison.

#include "rules/seat_everyone.h"
#include "store/demo.h"

// The plain method and the plain pair look-ups it asks live with the tests;
// they are compiled in here as well.
#include "../tests/rules/literal_seat_everyone.cpp"
#include "../tests/rules/pair_reference.cpp"

#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

namespace tovelin {
namespace {

// A venue of `tables` ten-seat tables, the first one a reserved top table
// with eight locked guests, a few more guests locked elsewhere, 30% of the
// guests in households of two to six (the list mixed up, some group names
// spelt differently), some declined, and random keep-apart and sit-together
// pairs.
Event venue(int guests, int tables, int apartPairs, int togetherPairs)
{
    std::mt19937 rng(20240601u + static_cast<unsigned>(guests));
    auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };

    Event e;
    e.name = QStringLiteral("Bench");
    for (int t = 0; t < tables; ++t) {
        SeatTable table;
        table.name = QStringLiteral("Table %1").arg(t + 1);
        table.seats = 10;
        if (t == 0)
            table.reserved = true;
        e.tables.append(table);
    }

    const int grouped = guests * 3 / 10;
    int family = 0;
    while (e.guests.size() < grouped) {
        const int size = std::min<int>(2 + below(5), grouped - int(e.guests.size()));
        ++family;
        for (int m = 0; m < size; ++m) {
            Guest g;
            g.name = QStringLiteral("Guest %1").arg(e.guests.size() + 1);
            g.group = QStringLiteral("Family %1").arg(family);
            if (below(10) == 0)
                g.group = g.group.toUpper() + QLatin1Char(' ');
            e.guests.append(g);
        }
    }
    while (e.guests.size() < guests) {
        Guest g;
        g.name = QStringLiteral("Guest %1").arg(e.guests.size() + 1);
        e.guests.append(g);
    }
    std::shuffle(e.guests.begin(), e.guests.end(), rng);

    for (int i = 0; i < e.guests.size(); ++i) {
        Guest& g = e.guests[i];
        const int r = below(100);
        g.rsvp = r < 5 ? Reply::Kind::no : (r < 85 ? Reply::Kind::yes : Reply::Kind::none);
    }
    // The top table, then one locked guest at every tenth open table.
    for (int i = 0; i < 8 && i < e.guests.size(); ++i) {
        e.guests[i].tableID = e.tables.at(0).id;
        e.guests[i].seat = i + 1;
        e.guests[i].locked = true;
        e.guests[i].rsvp = Reply::Kind::yes;
    }
    for (int t = 1, i = 8; t < tables && i < e.guests.size(); t += 10, ++i) {
        e.guests[i].tableID = e.tables.at(t).id;
        e.guests[i].seat = 3;
        e.guests[i].locked = true;
    }

    auto someone = [&] { return e.guests.at(below(int(e.guests.size()))).id; };
    for (int p = 0; p < apartPairs; ++p)
        e.apart.append(Apart{someone(), someone()});
    for (int p = 0; p < togetherPairs; ++p)
        e.together.append(Apart{someone(), someone()});
    return e;
}

const Event& sample()
{
    static const Event e = Demo::event();
    return e;
}

const Event& thousand()
{
    static const Event e = venue(1000, 125, 50, 50);
    return e;
}

const Event& tenThousand()
{
    static const Event e = venue(10000, 1250, 500, 500);
    return e;
}

template <qint64 (*Seat)(Event&)> void run(benchmark::State& state, const Event& start)
{
    qint64 left = 0;
    for (auto _ : state) {
        Event e = start;
        left = Seat(e);
        benchmark::DoNotOptimize(e);
    }
    state.counters["guests"] = double(start.guests.size());
    state.counters["left"] = double(left);
}

void BM_SeatEveryone_Sample(benchmark::State& s)
{
    run<&seatEveryone>(s, sample());
}
void BM_SeatEveryone_1000(benchmark::State& s)
{
    run<&seatEveryone>(s, thousand());
}
void BM_SeatEveryone_10000(benchmark::State& s)
{
    run<&seatEveryone>(s, tenThousand());
}
void BM_PlainMethod_Sample(benchmark::State& s)
{
    run<&literal::seatEveryone>(s, sample());
}
void BM_PlainMethod_1000(benchmark::State& s)
{
    run<&literal::seatEveryone>(s, thousand());
}

BENCHMARK(BM_SeatEveryone_Sample)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_SeatEveryone_1000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_SeatEveryone_10000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_PlainMethod_Sample)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_PlainMethod_1000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

} // namespace
} // namespace tovelin

int main(int argc, char** argv)
{
    return tovelin::bench::runBenchmarks(argc, argv);
}
