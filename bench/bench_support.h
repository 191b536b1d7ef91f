#pragma once

// What the benchmark programs share.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>

namespace tovelin::bench {

/// The body of a benchmark program's main(). Name order and the plans files
/// need no application object, but Qt's text services behave as they do in
/// the app only when one exists. Programs that time widgets pass
/// QApplication. `prepare`, when given, runs once the application exists
/// (to register benchmarks that need it, say).
template <class Application = QCoreApplication>
int runBenchmarks(int argc, char** argv, void (*prepare)() = nullptr)
{
    Application app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (prepare)
        prepare();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

/// For programs that time the real window: its widgets, drawn nowhere.
inline int runWindowBenchmarks(int argc, char** argv, void (*prepare)() = nullptr)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return runBenchmarks<QApplication>(argc, argv, prepare);
}

} // namespace tovelin::bench
