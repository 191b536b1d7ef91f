// The seating score on every change of a large plan: the figures bar asks
// for the number, the open score view for the whole report, and the view
// then fills its tree.

#include "rules/figures.h"
#include "rules/score_report.h"
#include "store/settings_store.h"
#include "store/store.h"
#include "ui/actions/score_view.h"

#include "bench_plans.h"
#include "bench_support.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace tovelin {
namespace {

// A generated plan with partners, wishes and rather-not pairs among
// neighbouring guests, so that every line of the score has work to do.
Event pairedPlan(int guests)
{
    Event e = bench::makePlan(1, guests).first();
    for (qsizetype i = 0; i + 5 < e.guests.size(); i += 5) {
        const QUuid a = e.guests.at(i).id;
        e.nextTo.append(Apart{a, e.guests.at(i + 1).id});
        e.together.append(Apart{a, e.guests.at(i + 2).id, i % 10 == 0 ? kMustStrength : QString()});
        e.ratherApart.append(Apart{a, e.guests.at(i + 4).id});
    }
    return e;
}

void BM_ScoreSeating(benchmark::State& state)
{
    const Event e = pairedPlan(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(scoreSeating(e).value());
}
BENCHMARK(BM_ScoreSeating)->Arg(74)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// What the figures bar computed before it showed the score, for scale.
void BM_SummaryFigures(benchmark::State& state)
{
    const Event e = pairedPlan(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(summaryFigures(e).seated);
}
BENCHMARK(BM_SummaryFigures)->Arg(74)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_ScoreReport(benchmark::State& state)
{
    const Event e = pairedPlan(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(scoreReport(e).lines.size());
}
BENCHMARK(BM_ScoreReport)->Arg(74)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The open view redrawn after a change, as the store's signal makes it.
void BM_ScoreViewRefresh(benchmark::State& state)
{
    QTemporaryDir dir;
    Store store(dir.filePath(QStringLiteral("Tovelin.json")),
                std::make_shared<MemorySettingsStore>());
    store.addEvent(QStringLiteral("Bench"));
    const Event plan = pairedPlan(int(state.range(0)));
    store.change([&](Event& e) {
        e.guests = plan.guests;
        e.tables = plan.tables;
        e.nextTo = plan.nextTo;
        e.together = plan.together;
        e.ratherApart = plan.ratherApart;
    });
    ScoreView view(store);
    for (auto _ : state)
        view.refresh();
}
BENCHMARK(BM_ScoreViewRefresh)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tovelin

int main(int argc, char** argv)
{
    return tovelin::bench::runWindowBenchmarks(argc, argv);
}
