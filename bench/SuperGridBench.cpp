// A datasheet of 100,000 rows by 10 data columns: filled through the ledger, saved as a
// ".vnDat" file, loaded from it, and sorted by a number column.

#include "bench/Benchmark_Main.h"
#include "datasheet/SuperGrid_Core.h"
#include "platform/MemoryStream.h"
#include "settings/Logger.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// Times one in-memory sheet of generated text through filling, saving, loading and sorting. The
// cell texts, the temporary folder and the file to load are function-local statics, made on first
// use and shared by later benchmarks. Each benchmark installs the silent logger and prepares its
// input before its timed loop.
constexpr int kRows = 100000;
constexpr int kDataColumns = 10;

// Drops messages so that logging does not count in the timings. The using declaration is needed
// because overriding one Add would hide any other overloads of that name.
class TQuiet_Logger : public TConsoleLogger {
public:
    using ILogger::Add;
    void Add(const std::string&) override {}
};

TQuiet_Logger& Quiet()
{
    // Static because the current logger keeps pointing at it after this function returns.
    static TQuiet_Logger logger;
    Set_Current_Logger(&logger);
    return logger;
}

// The cell texts, made once so that the benchmarks time the sheet and not the formatting.
const std::vector<std::vector<std::string>>& Rows()
{
    static std::vector<std::vector<std::string>> rows;
    if (rows.empty()) {
        rows.resize(kRows, std::vector<std::string>(kDataColumns));
        char text[64];
        for (int i = 0; i < kRows; ++i) {
            std::vector<std::string>& row = rows[static_cast<std::size_t>(i)];
            std::snprintf(text, sizeof text, "Well-%06d", i);
            row[0] = text;
            for (int c = 1; c < kDataColumns; ++c) {
                // The multiplier scatters the rows, and no two rows get the same number within a
                // column. For c = 1, row 1 gives 1000 + 7919 * 0.125 = 1989.875 and row 13 wraps
                // round to 1368.000.
                std::snprintf(text, sizeof text, "%.3f", 1000.0 * c + (i * 7919 % 100003) * 0.125);
                row[static_cast<std::size_t>(c)] = text;
            }
            // Every 50th row swaps its last number for text with quotes and a tab, so saving and
            // loading also meet special characters.
            if (i % 50 == 0) row[kDataColumns - 1] = "note with \"quotes\"\tand a tab";
        }
    }
    return rows;
}

void Fill(TSuperGrid& g)
{
    g.Clear(kDataColumns + 1, 100);
    g.Define_Column(2, "Name", taLeftJustify);
    g.Define_Column(3, "X", ctXY, XY_UTM_Meters, taRightJustify);
    g.Define_Column(4, "Y", ctXY, XY_UTM_Meters, taRightJustify);
    g.Define_Column(5, "Z", ctZVALUE, Linear_Meters, taRightJustify);
    for (const std::vector<std::string>& row : Rows()) g.Add(row);
}

std::string Fixture(QTemporaryDir& dir)
{
    // The file is written on the first call; later calls return the same path, so the folder must
    // outlive them all.
    static std::string path;
    if (path.empty()) {
        path = dir.filePath("bench.vnDat").toStdString();
        TSuperGrid g;
        Fill(g);
        if (!g.XML_Save(path, false)) std::abort();
    }
    return path;
}

QTemporaryDir& Folder()
{
    static QTemporaryDir dir;
    return dir;
}

void BM_Fill_Ledger(benchmark::State& state)
{
    Quiet();
    // Builds the texts now, or the first iteration would pay for them.
    Rows();
    for (auto _ : state) {
        TSuperGrid g;
        Fill(g);
        benchmark::DoNotOptimize(g.RowCount());
    }
}

void BM_Save_File(benchmark::State& state)
{
    Quiet();
    TSuperGrid g;
    Fill(g);
    const std::string path = Folder().filePath("save.vnDat").toStdString();
    // Clears the way for the first iteration, as the removal inside the loop does for the next.
    std::remove(path.c_str());
    for (auto _ : state) {
        g.SetModified(true);
        if (!g.XML_Save(path, false)) state.SkipWithError("save failed");
        state.PauseTiming();
        std::remove(path.c_str());  // otherwise an unchanged file is not written again
        state.ResumeTiming();
    }
}

void BM_Save_To_Stream(benchmark::State& state)
{
    Quiet();
    TSuperGrid g;
    Fill(g);
    std::int64_t bytes = 0;
    for (auto _ : state) {
        std::unique_ptr<TMemoryStream> s = g.XML_Save_To_Stream(false);
        bytes = s ? s->Size() : 0;
    }
    state.counters["file_MB"] = static_cast<double>(bytes) / 1e6;
}

void BM_Load_File(benchmark::State& state)
{
    Quiet();
    const std::string path = Fixture(Folder());
    for (auto _ : state) {
        TSuperGrid g;
        if (!g.XML_Load(path)) state.SkipWithError("load failed");
        // Guards against timing a load that silently lost rows.
        if (g.RowCount() < kRows) state.SkipWithError("rows missing");
    }
}

void BM_Sort_Numbers(benchmark::State& state)
{
    Quiet();
    TSuperGrid g;
    Fill(g);
    bool ascending = true;
    for (auto _ : state) {
        g.Sort_Rows(5, ascending, 0);
        // Turning the direction round keeps each sort from meeting rows already in the order it
        // asks for.
        ascending = !ascending;
    }
}

}  // namespace

BENCHMARK(BM_Fill_Ledger)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Save_File)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Save_To_Stream)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Load_File)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Sort_Numbers)->Unit(benchmark::kMillisecond)->Iterations(4);

int main(int argc, char** argv) { return bench::Run_Benchmarks(argc, argv, "1") ? 0 : 1; }
