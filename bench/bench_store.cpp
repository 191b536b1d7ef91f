// Loading and saving whole plans files, and the cost of one recorded step
// (time and the memory the undo history holds), at 10,000 and 50,000 guests
// as well as with many small events.

#include "model/plan_file.h"
#include "rules/seating.h"
#include "store/plan_files.h"
#include "store/settings_store.h"
#include "store/store.h"

#include "bench_plans.h"
#include "bench_support.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace tovelin {
namespace {

using bench::makePlan;

struct PlanOnDisk
{
    QTemporaryDir dir;
    QString path;
    QByteArray bytes;

    PlanOnDisk(int eventCount, int guestsPerEvent)
    {
        path = dir.filePath(QStringLiteral("Tovelin.json"));
        bytes = *PlanFile::encode(makePlan(eventCount, guestsPerEvent));
        PlanFiles().writeAtomically(path, bytes);
    }
};

void BM_Load(benchmark::State& state)
{
    PlanOnDisk plan(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) {
        // Read, decode and repair: what making the store does.
        Store store(plan.path, std::make_shared<MemorySettingsStore>());
        benchmark::DoNotOptimize(store.events().size());
        if (store.loadProblem())
            state.SkipWithError("the plan did not load");
    }
    state.SetBytesProcessed(state.iterations() * plan.bytes.size());
    state.counters["file_MB"] = plan.bytes.size() / 1e6;
}

void BM_Save(benchmark::State& state)
{
    PlanOnDisk plan(int(state.range(0)), int(state.range(1)));
    Store store(plan.path, std::make_shared<MemorySettingsStore>());
    for (auto _ : state)
        store.save(); // encode and write atomically, synced to disk
    state.SetBytesProcessed(state.iterations() * plan.bytes.size());
    state.counters["file_MB"] = plan.bytes.size() / 1e6;
}

void BM_Encode(benchmark::State& state)
{
    const QList<Event> events = makePlan(int(state.range(0)), int(state.range(1)));
    qsizetype size = 0;
    for (auto _ : state) {
        const auto bytes = PlanFile::encode(events);
        size = bytes->size();
        benchmark::DoNotOptimize(bytes->constData());
    }
    state.SetBytesProcessed(state.iterations() * size);
}

void BM_Decode(benchmark::State& state)
{
    const QByteArray bytes = *PlanFile::encode(makePlan(int(state.range(0)), int(state.range(1))));
    for (auto _ : state) {
        const auto decoded = PlanFile::decode(bytes);
        benchmark::DoNotOptimize(decoded.events->size());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

/// Seats the next guest without a seat at the table under `table`, moving
/// on to the next table when that one is full. The second half of the
/// tables of a generated plan is empty.
struct SeatCursor
{
    qsizetype guest = 0;
    qsizetype table = -1;

    void seatNext(Event& e)
    {
        if (table < 0)
            table = e.tables.size() / 2;
        while (guest < e.guests.size() && e.guests.at(guest).tableID)
            ++guest;
        if (guest == e.guests.size())
            return;
        const QUuid id = e.guests.at(guest).id;
        while (table < e.tables.size() && !seat(e, id, e.tables.at(table).id))
            ++table;
    }
};

/// One recorded step as the window makes it: the edit, the compare, the
/// history and the whole-file save, at state.range(0) guests.
void BM_ChangeSeatOneGuest(benchmark::State& state)
{
    PlanOnDisk plan(1, int(state.range(0)));
    Store store(plan.path, std::make_shared<MemorySettingsStore>());
    SeatCursor cursor;
    std::vector<double> times;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        store.change([&](Event& e) { cursor.seatNext(e); });
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    if (store.undoDepth() != std::min<qsizetype>(times.size(), Store::kHistoryLimit))
        state.SkipWithError("a change seated nobody");
    // The median of single steps, beside the mean that the library reports.
    std::sort(times.begin(), times.end());
    state.counters["step_median_ms"] = times.empty() ? 0 : times[times.size() / 2];
}

/// The same step without a file: the edit, the compare and the history
/// alone, so that the save's share shows as the difference.
void BM_ChangeInMemory(benchmark::State& state)
{
    PlanOnDisk plan(1, int(state.range(0)));
    Store loaded(plan.path, std::make_shared<MemorySettingsStore>());
    Store store(std::nullopt, std::make_shared<MemorySettingsStore>());
    store.change([](Event&) {}); // nothing selected yet: no step
    store.addEvent(QStringLiteral("Bench"));
    store.change([&](Event& e) {
        const QUuid id = e.id;
        e = loaded.events().first();
        e.id = id;
    });
    SeatCursor cursor;
    const qsizetype depthBefore = store.undoDepth();
    for (auto _ : state)
        store.change([&](Event& e) { cursor.seatNext(e); });
    if (store.undoDepth() == depthBefore)
        state.SkipWithError("a change seated nobody");
}

/// Undo and redo of single seatings, each with its save, at state.range(0)
/// guests. One iteration is one undo or one redo.
void BM_UndoRedo(benchmark::State& state)
{
    PlanOnDisk plan(1, int(state.range(0)));
    Store store(plan.path, std::make_shared<MemorySettingsStore>());
    SeatCursor cursor;
    for (int i = 0; i < 20; ++i)
        store.change([&](Event& e) { cursor.seatNext(e); });
    if (store.undoDepth() != 20)
        state.SkipWithError("a change seated nobody");
    bool back = true;
    for (auto _ : state) {
        if (back)
            store.undo();
        else
            store.redo();
        back = !back;
    }
}

qint64 statusKiB(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(status, line)) {
        if (line.rfind(key, 0) == 0)
            return std::stoll(line.substr(key.size()));
    }
    return -1;
}

/// Resets the peak RSS so the next peak belongs to what follows.
void resetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

qint64 heapBytes()
{
    const struct mallinfo2 info = ::mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
}

QList<Event> deepCopy(const QList<Event>& events)
{
    QList<Event> copy;
    for (const Event& e : events) {
        Event c = e;
        c.name = QString(e.name.constData(), e.name.size());
        c.guests = {};
        c.guests.reserve(e.guests.size());
        for (const Guest& g : e.guests) {
            Guest n = g;
            // Fresh text buffers, as a plan read from disk has.
            for (QString* s :
                 {&n.name, &n.group, &n.meal, &n.note, &n.side, &n.dietary, &n.contact}) {
                if (!s->isNull())
                    *s = QString(s->constData(), s->size());
            }
            c.guests.append(n);
        }
        c.tables = QList<SeatTable>(e.tables.cbegin(), e.tables.cend());
        c.apart = QList<Apart>(e.apart.cbegin(), e.apart.cend());
        c.together = QList<Apart>(e.together.cbegin(), e.together.cend());
        c.items = QList<VenueItem>(e.items.cbegin(), e.items.cend());
        copy.append(c);
    }
    return copy;
}

/// Memory held by 200 recorded steps that each seat one guest of a
/// 10,000-guest plan, against one copy of the plan.
void BM_HistoryMemory(benchmark::State& state)
{
    PlanOnDisk plan(1, 10000);
    for (auto _ : state) {
        Store store(plan.path, std::make_shared<MemorySettingsStore>());
        ::malloc_trim(0);

        const qint64 heapBefore = heapBytes();
        const QList<Event> copy = deepCopy(store.events());
        const qint64 planBytes = heapBytes() - heapBefore;

        ::malloc_trim(0);
        resetPeak();
        const qint64 hwmBefore = statusKiB("VmHWM");
        const qint64 rssBefore = statusKiB("VmRSS");
        const qint64 heapStart = heapBytes();
        SeatCursor cursor;
        for (int step = 0; step < 200; ++step)
            store.change([&](Event& e) { cursor.seatNext(e); });
        const qint64 heapAdded = heapBytes() - heapStart;
        const qint64 hwmAfter = statusKiB("VmHWM");
        const qint64 rssAfter = statusKiB("VmRSS");

        state.counters["steps"] = double(store.undoDepth());
        state.counters["plan_copy_MB"] = planBytes / 1e6;
        state.counters["heap_added_MB"] = heapAdded / 1e6;
        state.counters["peak_rss_added_MB"] = (hwmAfter - hwmBefore) * 1024 / 1e6;
        state.counters["rss_added_MB"] = (rssAfter - rssBefore) * 1024 / 1e6;
        state.counters["heap_added_per_plan_copy"] = double(heapAdded) / double(planBytes);
        benchmark::DoNotOptimize(copy.size());
    }
}

void plans(benchmark::internal::Benchmark* b)
{
    b->Args({50, 400})
        ->Args({1, 10000})
        ->Args({1, 20000})
        ->Args({1, 50000})
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
}

BENCHMARK(BM_Load)->Apply(plans);
BENCHMARK(BM_Save)->Apply(plans);
BENCHMARK(BM_Encode)->Apply(plans);
BENCHMARK(BM_Decode)->Apply(plans);
// 200 steps fill the undo history exactly, as a long session does.
BENCHMARK(BM_ChangeSeatOneGuest)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ChangeSeatOneGuest)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ChangeInMemory)
    ->Arg(10000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_UndoRedo)
    ->Arg(10000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_HistoryMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace tovelin

int main(int argc, char** argv)
{
    return tovelin::bench::runBenchmarks(argc, argv);
}
