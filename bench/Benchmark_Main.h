#pragma once
// The main of the Google Benchmark programs: the line of the machine, its load and the workers
// measured, then every benchmark of the program.

#include "bench/Bench_Support.h"

#include <benchmark/benchmark.h>

namespace bench {

// False (after saying so) on an argument the library does not know.
inline bool Run_Benchmarks(int argc, char** argv, const char* workers)
{
    Load_Line(workers);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return false;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return true;
}

}  // namespace bench
