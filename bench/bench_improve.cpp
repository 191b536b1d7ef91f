// "Improve seating" after "Seat everyone" on generated weddings, from two
// hundred guests to a hundred thousand: how long a run of the given budget
// takes, and how much better the plan scores for it.
//
//   build/bench/bench_improve --benchmark_filter=/10000/
//
// The counters give the penalty and the 0-100 score before and after.

#include "rules/improve.h"
#include "rules/score.h"
#include "rules/seat_everyone.h"
#include "rules/seat_newcomers.h"

#include <benchmark/benchmark.h>

#include <random>

namespace tovelin {
namespace {

// A wedding of about `guests` guests: households of one to five (couples
// among them as partners), a few "must", "would like", keep-apart and
// "rather not" pairs, round tables of eight to ten with a tenth more
// chairs than guests.
Event wedding(int guests)
{
    std::mt19937_64 random(20261217u + quint64(guests));
    const auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    Event e;
    e.name = QStringLiteral("Wedding");
    int household = 0;
    while (e.guests.size() < guests) {
        const int size = 1 + below(5);
        const qsizetype first = e.guests.size();
        ++household;
        for (int k = 0; k < size; ++k) {
            Guest g;
            g.name = QStringLiteral("Guest %1").arg(e.guests.size() + 1);
            g.group = QStringLiteral("Household %1").arg(household);
            e.guests.append(g);
        }
        if (size >= 2)
            e.nextTo.append(Apart(e.guests[first].id, e.guests[first + 1].id));
    }
    const auto anyone = [&] { return e.guests.at(below(int(e.guests.size()))).id; };
    for (int k = 0; k < guests / 20; ++k) {
        e.together.append(Apart(anyone(), anyone(), below(3) == 0 ? kMustStrength : QString()));
        e.apart.append(Apart(anyone(), anyone()));
        e.ratherApart.append(Apart(anyone(), anyone()));
    }
    qint64 chairs = 0;
    while (chairs < guests * 11 / 10) {
        SeatTable t;
        t.name = QStringLiteral("Table %1").arg(e.tables.size() + 1);
        t.seats = 8 + below(3);
        chairs += t.seats;
        e.tables.append(t);
    }
    return e;
}

void improveAfterSeatEveryone(benchmark::State& state)
{
    Event e = wedding(int(state.range(0)));
    seatEveryone(e);
    ImproveOptions options;
    options.seconds = double(state.range(1));
    ImproveResult r;
    for (auto _ : state) {
        r = improveSeating(e, options);
        benchmark::DoNotOptimize(r.penaltyAfter);
    }
    state.counters["penaltyBefore"] = double(r.penaltyBefore);
    state.counters["penaltyAfter"] = double(r.penaltyAfter);
    state.counters["scoreBefore"] = r.scoreBefore;
    state.counters["scoreAfter"] = r.scoreAfter;
    state.counters["moved"] = double(r.moved);
}

BENCHMARK(improveAfterSeatEveryone)
    ->Args({200, 2})
    ->Args({10000, 2})
    ->Args({10000, 10})
    ->Args({100000, 2})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Last-minute changes: a seated wedding where every tenth guest has just
// been added, unseated.
void seatNewcomersAfterChanges(benchmark::State& state)
{
    Event e = wedding(int(state.range(0)));
    seatEveryone(e);
    for (qsizetype i = 0; i < e.guests.size(); i += 10) {
        e.guests[i].tableID.reset();
        e.guests[i].seat.reset();
    }
    NewcomersResult r;
    for (auto _ : state) {
        r = seatNewcomers(e);
        benchmark::DoNotOptimize(r.leftUnseated);
    }
    state.counters["placedOrMoved"] = double(r.moves.size());
    state.counters["leftUnseated"] = double(r.leftUnseated);
    state.counters["scoreBefore"] = scoreSeating(e).value();
    state.counters["scoreAfter"] = scoreSeating(r.plan).value();
}

BENCHMARK(seatNewcomersAfterChanges)
    ->Arg(200)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace
} // namespace tovelin

BENCHMARK_MAIN();
