#pragma once

// What the benchmark programs share.

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace tovelin::bench {

/// The body of a benchmark program's main(). Name order and the plans files
/// need no application object, but Qt's text services behave as they do in
/// the app only when one exists.
inline int runBenchmarks(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace tovelin::bench
