// One million (integer, real, text) rows inserted through the data-access layer's array insert
// and read back through a query dataset, side by side with the same work done with bare sqlite3
// prepared statements in one transaction. Prints the ratios at the end.

#include "bench/Benchmark_Main.h"
#include "platform/FDQuery.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>
#include <map>
#include <string>

namespace {

// Each of the four benchmarks times its own work twice: the benchmark library measures the loop,
// and a steady clock around the core step feeds Record, which keeps the shortest time under a
// fixed label in the map behind Best. Inserts start from an empty table in every iteration, while
// reads fill one table before the loop and scan it repeatedly. After the run, main pairs the
// labels and prints layer time over bare time, so a label must be spelled the same in both places.
constexpr int kRows = 1000000;

std::map<std::string, double>& Best()
{
    static std::map<std::string, double> best;
    return best;
}

// Emplace leaves an existing entry untouched and reports it, so the first time is stored as is and
// later ones only lower it: 1.20, 0.95, 1.10 leaves 0.95.
void Record(const std::string& name, double seconds)
{
    auto [it, fresh] = Best().emplace(name, seconds);
    if (!fresh) it->second = std::min(it->second, seconds);
}

// Deletes any file left by the previous iteration, so the CREATE TABLE that follows can't meet an
// existing table. The earlier connection must be closed by then.
std::string FreshDatabase(QTemporaryDir& dir, const char* name)
{
    const std::string path = dir.filePath(name).toStdString();
    std::remove(path.c_str());
    return path;
}

void Exec(sqlite3* db, const char* sql)
{
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) std::abort();
}

const char* kCreate = "CREATE TABLE rows (k INTEGER, x REAL, s TEXT)";

void BareInsert(sqlite3* db)
{
    // One transaction spans all rows; without it SQLite would commit after every INSERT, and the
    // commits would dominate the time.
    Exec(db, "BEGIN");
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO rows (k, x, s) VALUES (?1, ?2, ?3)", -1, &st, nullptr);
    char text[32];
    for (int i = 0; i < kRows; ++i) {
        const int n = std::snprintf(text, sizeof text, "row %d", i);
        sqlite3_bind_int64(st, 1, i);
        sqlite3_bind_double(st, 2, i * 0.25);
        // SQLITE_STATIC makes SQLite use the buffer without copying it, so text may change only
        // after the step has consumed it, as the next pass does.
        sqlite3_bind_text(st, 3, text, n, SQLITE_STATIC);
        if (sqlite3_step(st) != SQLITE_DONE) std::abort();
        // A stepped statement must be reset before it can be bound and run again; the old bindings
        // survive but all three are replaced.
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    Exec(db, "COMMIT");
}

void ArrayInsert(TFDConnection& conn)
{
    TFDCommand cmd(&conn);
    cmd.SetCommandText("INSERT INTO {id rows} ({id k}, {id x}, {id s}) VALUES (:k, :x, :s)");
    TFDParams& p = cmd.Params();
    // The array is sized before any element is set, and the single Execute below then covers every
    // row.
    p.SetArraySize(kRows);
    TFDParam& k = p[0];
    TFDParam& x = p[1];
    TFDParam& s = p[2];
    for (int i = 0; i < kRows; ++i) {
        k.SetAsIntegers(i, i);
        x.SetAsFloats(i, i * 0.25);
        s.SetAsStrings(i, "row " + std::to_string(i));
    }
    cmd.Execute();
    // A partial insert would make the layer look faster than it is, so a wrong count ends the
    // program.
    if (cmd.RowsAffected() != kRows) std::abort();
}

void BM_BareSQLiteInsert(benchmark::State& state)
{
    QTemporaryDir dir;
    for (auto _ : state) {
        state.PauseTiming();
        const std::string path = FreshDatabase(dir, "bare.sqlite");
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        Exec(db, kCreate);
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        BareInsert(db);
        // The recorded time includes the COMMIT but not opening, creating or closing the database.
        // PauseTiming affects only the library's own clock, not this one.
        Record("insert bare", std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        state.PauseTiming();
        sqlite3_close(db);
        state.ResumeTiming();
    }
    // Three iterations give 3,000,000 items, from which the library derives rows per second.
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_ArrayInsert(benchmark::State& state)
{
    QTemporaryDir dir;
    for (auto _ : state) {
        state.PauseTiming();
        TFDConnection conn;
        conn.Params().Add("DriverID=SQLite");
        conn.Params().Add("Database=" + FreshDatabase(dir, "layer.sqlite"));
        conn.LoginPrompt = false;
        conn.ExecSQL(kCreate);
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        ArrayInsert(conn);
        Record("insert layer", std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        state.PauseTiming();
        conn.Close();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_BareSQLiteRead(benchmark::State& state)
{
    QTemporaryDir dir;
    const std::string path = FreshDatabase(dir, "read.sqlite");
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    Exec(db, kCreate);
    BareInsert(db);
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "SELECT k, x, s FROM rows", -1, &st, nullptr);
        // The keys 0 to 999999 add up to 499,999,500,000, too large for 32 bits.
        long long sumK = 0;
        double sumX = 0;
        size_t chars = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            sumK += sqlite3_column_int64(st, 0);
            sumX += sqlite3_column_double(st, 1);
            chars += static_cast<size_t>(sqlite3_column_bytes(st, 2));
            benchmark::DoNotOptimize(sqlite3_column_text(st, 2));
        }
        sqlite3_finalize(st);
        // Using the totals keeps the compiler from dropping the column reads as dead work.
        benchmark::DoNotOptimize(sumK + sumX + static_cast<double>(chars));
        Record("read bare", std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    sqlite3_close(db);
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_DataSetRead(benchmark::State& state)
{
    QTemporaryDir dir;
    TFDConnection conn;
    conn.Params().Add("DriverID=SQLite");
    conn.Params().Add("Database=" + FreshDatabase(dir, "read.sqlite"));
    conn.LoginPrompt = false;
    conn.ExecSQL(kCreate);
    ArrayInsert(conn);
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        // Built and opened inside the timed span, to match the prepare in the bare read.
        TFDQuery q(&conn);
        q.SetSQL("SELECT {id k}, {id x}, {id s} FROM {id rows}");
        q.Open();
        // The fields are looked up by name once; the same references then give the current row's
        // values after each Next.
        const TField& k = q.FieldByName("k");
        const TField& x = q.FieldByName("x");
        const TField& s = q.FieldByName("s");
        long long sumK = 0;
        double sumX = 0;
        size_t chars = 0;
        for (q.First(); !q.Eof(); q.Next()) {
            sumK += k.AsLargeInt();
            sumX += x.AsFloat();
            chars += s.Value().RawText().size();
        }
        if (q.RecordCount() != kRows) std::abort();
        benchmark::DoNotOptimize(sumK + sumX + static_cast<double>(chars));
        Record("read layer", std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

}  // namespace

BENCHMARK(BM_BareSQLiteInsert)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_ArrayInsert)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_BareSQLiteRead)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_DataSetRead)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

int main(int argc, char** argv)
{
    // Must come before the ratios, since the benchmarks fill the map they read.
    if (!bench::Run_Benchmarks(argc, argv, "1")) return 1;
    auto& b = Best();
    auto ratio = [&](const char* what, const std::string& layer, const std::string& bare) {
        // Counting first matters because operator[] would insert a zero for a benchmark that was
        // filtered out; such a pair prints nothing. With 1.5 s against 1.0 s the ratio is 1.50, so
        // above 1 the layer is slower.
        if (b.count(layer) && b.count(bare) && b[bare] > 0)
            std::printf("%-6s %d rows: layer %.3f s, bare sqlite3 %.3f s, ratio %.2f\n", what, kRows, b[layer], b[bare],
                        b[layer] / b[bare]);
    };
    std::printf("\nBest of the runs:\n");
    ratio("insert", "insert layer", "insert bare");
    ratio("read", "read layer", "read bare");
    return 0;
}
