// Reading a plans file as a whole process: `tovelin-cli --file F info`
// beside Python's json.load of the same file, at 10,000 and 50,000 guests.
// The companion should be no slower than a generic JSON reader that builds
// nothing but dictionaries.

#include "model/plan_file.h"
#include "store/plan_files.h"

#include "bench_plans.h"
#include "bench_support.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>

namespace tovelin {
namespace {

/// One plans file per size, written once and kept for every benchmark.
const QString& planFile(int guests)
{
    static QTemporaryDir dir;
    static std::map<int, QString> files;
    auto it = files.find(guests);
    if (it == files.end()) {
        const QString path = dir.filePath(QStringLiteral("plans-%1.json").arg(guests));
        PlanFiles().writeAtomically(path, *PlanFile::encode(bench::makePlan(1, guests)));
        it = files.emplace(guests, path).first;
    }
    return it->second;
}

/// Times one run of the program per iteration, from start to exit.
void timeProcess(benchmark::State& state, const QString& program, const QStringList& arguments)
{
    if (program.isEmpty()) {
        state.SkipWithError("program not found");
        return;
    }
    for (auto _ : state) {
        QProcess process;
        process.setStandardOutputFile(QProcess::nullDevice());
        const auto start = std::chrono::steady_clock::now();
        process.start(program, arguments);
        if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
            process.exitCode() != 0) {
            state.SkipWithError("the program failed");
            return;
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

void BM_CliInfo(benchmark::State& state)
{
    const QString& file = planFile(int(state.range(0)));
    timeProcess(state, QStringLiteral(TOVELIN_CLI),
                {QStringLiteral("--file"), file, QStringLiteral("info")});
}

void BM_PythonJsonLoad(benchmark::State& state)
{
    const QString& file = planFile(int(state.range(0)));
    // The system's interpreter itself, not a wrapper script that picks one.
    QString python = QStandardPaths::findExecutable(QStringLiteral("python3"), {"/usr/bin"});
    if (python.isEmpty())
        python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    timeProcess(state, python,
                {QStringLiteral("-c"),
                 QStringLiteral("import json,sys; json.load(open(sys.argv[1]))"), file});
}

/// The reader alone, in this process, on the same file.
void BM_DecodeFile(benchmark::State& state)
{
    const auto bytes = PlanFiles().read(planFile(int(state.range(0))));
    if (!bytes) {
        state.SkipWithError("the plans file could not be read");
        return;
    }
    for (auto _ : state) {
        const auto decoded = PlanFile::decode(*bytes);
        benchmark::DoNotOptimize(decoded.events->size());
    }
    state.SetBytesProcessed(state.iterations() * bytes->size());
    state.counters["file_MB"] = bytes->size() / 1e6;
}

void sizes(benchmark::internal::Benchmark* b)
{
    b->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_CliInfo)->Apply(sizes)->UseManualTime();
BENCHMARK(BM_PythonJsonLoad)->Apply(sizes)->UseManualTime();
BENCHMARK(BM_DecodeFile)->Apply(sizes);

} // namespace
} // namespace tovelin

int main(int argc, char** argv)
{
    return tovelin::bench::runBenchmarks(argc, argv);
}
