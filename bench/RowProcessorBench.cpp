// The per-row path of the row processor and the parallel loop: XYZG extraction from a sheet
// of 100,000 rows, and an index loop over a million light items on 1 and on all workers.

#include "bench/Benchmark_Main.h"
#include "core/VN_MultiThread.h"
#include "datasheet/SuperGrid_Core.h"
#include "datasheet/XYZ_Extract.h"
#include "settings/Logger.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Times two hot paths with Google Benchmark. The extraction case reads one shared sheet, filled on
// first use and kept for the whole process, so filling it stays outside the timed loop. The
// parallel case writes square roots into a vector through a thread pool that is built before
// timing starts.
constexpr int kRows = 100000;

class TQuiet_Logger : public TConsoleLogger {
public:
    using ILogger::Add;
    // Messages and progress sent to this logger are dropped, so console output does not enter the
    // measured times.
    void Add(const std::string&) override {}
    void Percent(double, double) override {}
};

TSuperGrid& Sheet()
{
    // Static, because the address registered below must stay valid after this function returns.
    static TQuiet_Logger logger;
    Set_Current_Logger(&logger);
    static TSuperGrid g;
    static bool filled = false;
    if (!filled) {
        g.Define_Column(2, "X", ctXY, XY_LCS_Meters, taRightJustify);
        g.Define_Column(3, "Y", ctXY, XY_LCS_Meters, taRightJustify);
        g.Define_Column(4, "Z", ctZVALUE, Linear_Meters, taRightJustify);
        g.Define_Column(5, "G", ctTEXT, Units_Undefined, taRightJustify);
        for (int r = 0; r < kRows; ++r) {
            const int row = g.FixedRows() + r;
            // Rows walk a grid 317 wide: r = 318 gives X 1001.25 and Y 2000.75, so no two rows
            // share an X, Y pair.
            g.Add(2, row, std::to_string(1000 + (r % 317) * 1.25));
            g.Add(3, row, std::to_string(2000 + (r / 317) * 0.75));
            g.Add(4, row, std::to_string(100 - (r % 53) * 0.5));
            g.Add(5, row, std::to_string((r % 991) * 0.01));
        }
        filled = true;
    }
    return g;
}

void BM_XYZG_Extraction(benchmark::State& state)
{
    TSuperGrid& g = Sheet();
    for (auto _ : state) {
        TParticles p;
        Datasheet_XYZG_To_Particles(&g, 2, 3, 4, 5, TXYZG_Rules(), 1, false, p, "");
        benchmark::DoNotOptimize(p.Population);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_XYZG_Extraction)->Unit(benchmark::kMillisecond);

void BM_Parallel_Loop(benchmark::State& state)
{
    TThread_Pool pool(static_cast<int>(state.range(0)));
    std::vector<double> out(1000000);
    for (auto _ : state) {
        // Each index writes only its own element, so the workers need no lock; the bound passed is
        // the last index, 999999.
        pool.For(0, static_cast<int>(out.size()) - 1, [&](int i) { out[static_cast<std::size_t>(i)] = std::sqrt(i); });
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(out.size()));
}
BENCHMARK(BM_Parallel_Loop)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Arg(Logical_Processor_Count())->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::Run_Benchmarks(argc, argv, nullptr) ? 0 : 1; }
