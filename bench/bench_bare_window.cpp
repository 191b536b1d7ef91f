// The yardstick for start-up: a plain Qt main window with a list of as
// many rows as a large plan has guests, timed from making its model to the
// first painted window, as bench_window's "startUp" times the app's.

#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QMainWindow>
#include <QStringListModel>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

void bareWindow(benchmark::State& state)
{
    const int rows = int(state.range(0));
    QStringList names;
    names.reserve(rows);
    for (int i = 0; i < rows; ++i)
        names << QStringLiteral("Guest %1").arg(i + 1);
    std::vector<double> ms;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        auto window = std::make_unique<QMainWindow>();
        auto* model = new QStringListModel(names, window.get());
        auto* list = new QListView(window.get());
        list->setModel(model);
        window->setCentralWidget(list);
        window->resize(1280, 800);
        window->show();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        window->repaint();
        const double took = double(clock.nsecsElapsed()) / 1e9;
        state.SetIterationTime(took);
        ms.push_back(took * 1000);
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
}

BENCHMARK(bareWindow)
    ->Arg(10000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    return tovelin::bench::runWindowBenchmarks(argc, argv);
}
