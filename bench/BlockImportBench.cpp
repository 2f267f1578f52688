// The import of one tagged Interval block (I-Data) beside Debian's python3 csv and sqlite3 on the
// same file and the same project database. A seeded block of 1M lines (1000 boreholes of 1000
// lines each, ten interval types in turn, depths in hundredths and values in thousandths, so
// both sides store the same numbers) is written once; a project database made from the master
// dictionary, holding the boreholes and the types, is copied for each side. Ours is timed from
// the text file to the commit: the text reader, the Interval target with its type keys and one
// array execution, in one transaction, appending (the table is empty, so replace mode would
// only add deletes of nothing). Python (VN_PYTHON3, default /usr/bin/python3) reads the file
// with csv, maps names to ids through dicts read from the database, and inserts with one
// executemany in one transaction, timed inside the script; its connection enforces the foreign
// keys as the project's connection does. Both databases must then hold the
// same rows (compared with EXCEPT both ways). Prints the machine load at the start, both times,
// the ratio, the worker count (the import runs on one thread) and both peak memories. A plain
// program, not a test:
//   cmake -S . -B build -DVANTREL_BUILD_BENCH=ON
//   ninja -C build bench_BlockImportBench
//   build/bench/bench_BlockImportBench [--lines N] [--runs N] [--keep]

#include "bench/Bench_Support.h"
#include "database/DictData.h"
#include "import/tabular/Import_Readers.h"
#include "import/tabular/Import_Tables.h"
#include "platform/FDQuery.h"
#include "settings/Logger.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using bench::Clock;
using bench::Seconds_Since;

constexpr int kBoreholes = 1000;
constexpr int kTypes = 10;

class TQuiet_Logger : public TConsoleLogger {
public:
    using ILogger::Add;
    void Add(const std::string&) override {}
    void Percent(double, double) override {}
};

const char* const kPeer = R"(
import csv, sqlite3, sys, time
path, db = sys.argv[1], sys.argv[2]
t0 = time.perf_counter()
con = sqlite3.connect(db, isolation_level=None)
con.execute('PRAGMA foreign_keys = ON')
bh = dict(con.execute('SELECT Name, BhId FROM Location'))
types = dict(con.execute('SELECT Name, IntervalTypeId FROM IntervalType'))
def rows():
    with open(path, newline='') as f:
        r = csv.reader(f, delimiter='\t')
        next(r)  # the opening tag
        next(r)  # the titles
        for line in r:
            if not line or line[0].startswith('<'):
                continue
            yield (bh[line[0]], types[line[1]], float(line[2]), float(line[3]), float(line[4]))
con.execute('BEGIN')
con.executemany('INSERT INTO Interval (BhId, IntervalTypeId, Depth1, Depth2, Value) VALUES (?, ?, ?, ?, ?)', rows())
con.execute('COMMIT')
con.close()
print('seconds=%.6f' % (time.perf_counter() - t0))
)";

std::string Borehole(int i) { return "BH-" + std::to_string(1000 + i); }
std::string Type(int i) { return "T" + std::to_string(i); }

// The seeded block: each borehole's lines together, the types in turn, depths going down.
void Write_Block(const std::string& file, int lines)
{
    std::mt19937_64 rng(20261230);
    std::uniform_int_distribution<int> value(0, 999999);
    std::ofstream out(file);
    out << "<I-Data>\nBorehole Name\tInterval\tDepth1\tDepth2\tValue\n";
    const int per = std::max(1, lines / kBoreholes);
    char text[160];
    for (int i = 0; i < lines; ++i) {
        const int b = std::min(i / per, kBoreholes - 1), k = i - b * per;
        const double top = (k / kTypes) * 0.25;
        std::snprintf(text, sizeof text, "%s\t%s\t%.2f\t%.2f\t%.3f\n", Borehole(b).c_str(), Type(k % kTypes).c_str(), top,
                      top + 0.25, value(rng) / 1000.0);
        out << text;
    }
    out << "</I-Data>\n";
}

// The project database of the master dictionary with the boreholes and the interval types.
bool Make_Project_Database(TdmDict& dict, const std::string& file)
{
    std::string script;
    dict.CreateNewDatabaseScript("Bench", script, mkSQLite);
    TFDConnection c;
    c.Params().SetDriverID("SQLite");
    c.Params().SetDatabase(file);
    if (!dict.ExecuteDDLScript(c, script, true)) return false;
    c.StartTransaction();
    for (int b = 0; b < kBoreholes; ++b)
        c.ExecSQL("INSERT INTO {id Location} ({id Name}, {id Easting}, {id Northing}, {id Elevation}, {id TotalDepth}) "
                  "VALUES (:N, :E, :N2, 0, 300)",
                  {TVariant(Borehole(b)), TVariant(1000.0 + b), TVariant(2000.0 + b)});
    for (int t = 0; t < kTypes; ++t)
        c.ExecSQL("INSERT INTO {id IntervalType} ({id Name}, {id SortOrder}) VALUES (:N, :S)",
                  {TVariant(Type(t)), TVariant(t + 1)});
    c.Commit();
    return true;
}

struct TOurs {
    bool ok = false;
    double seconds = 0, peak_mb = 0;
};

// The block from the file into the database, committed.
TOurs Import_Ours(TdmDict& dict, const std::string& block, const std::string& db)
{
    TOurs r;
    const bench::TPeak_Memory memory;
    const auto t0 = Clock::now();
    TFDConnection c;
    c.Params().SetDriverID("SQLite");
    c.Params().SetDatabase(db);
    c.Open();
    c.StartTransaction();
    {
        TTableList list(c, dict);
        list.AddTable("Interval", vntTable).SetClearExisting(false);
        TASCIIReaderVn reader;
        reader.SetFilename(block);
        reader.GetAvailableBlocks();
        reader.FirstBlock();
        while (reader.MoveNext()) {
            TvnTableCustom& t = list.AddTable(reader.Current().Title, vntTable);
            t.ClearFieldMappings();
            t.MapFields(reader.Current());
            t.SaveBlock(reader.Current());
        }
    }
    c.Commit();
    c.Close();
    r.seconds = Seconds_Since(t0);
    r.peak_mb = memory.Peak_MB() - memory.Start_MB();
    r.ok = true;
    return r;
}

long long Scalar(sqlite3* db, const std::string& sql)
{
    sqlite3_stmt* st = nullptr;
    long long v = -1;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        v = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    return v;
}

// Rows of ours, rows of the peer, and the rows in one but not the other.
void Compare_Rows(const std::string& ours, const std::string& peer, long long& a, long long& b, long long& differ)
{
    sqlite3* db = nullptr;
    sqlite3_open(ours.c_str(), &db);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "ATTACH DATABASE ? AS peer", -1, &st, nullptr);
    sqlite3_bind_text(st, 1, peer.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_step(st);
    sqlite3_finalize(st);
    const std::string cols = "BhId, IntervalTypeId, Depth1, Depth2, Value";
    a = Scalar(db, "SELECT count(*) FROM main.Interval");
    b = Scalar(db, "SELECT count(*) FROM peer.Interval");
    differ = Scalar(db, "SELECT count(*) FROM (SELECT " + cols + " FROM main.Interval EXCEPT SELECT " + cols +
                            " FROM peer.Interval)") +
             Scalar(db, "SELECT count(*) FROM (SELECT " + cols + " FROM peer.Interval EXCEPT SELECT " + cols +
                            " FROM main.Interval)");
    sqlite3_close(db);
}

}  // namespace

int main(int argc, char** argv)
{
    int lines = 1000000, runs = 1;
    bool keep = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--lines" && i + 1 < argc) lines = std::atoi(argv[++i]);
        else if (a == "--runs" && i + 1 < argc) runs = std::max(1, std::atoi(argv[++i]));
        else if (a == "--keep") keep = true;
    }
    const char* python_env = std::getenv("VN_PYTHON3");
    const std::string python = python_env && *python_env ? python_env : "/usr/bin/python3";
    bench::Load_Line();
    TQuiet_Logger quiet;
    Set_Current_Logger(&quiet);
    std::string folder = (std::filesystem::temp_directory_path() / "vn_block_import_bench_XXXXXX").string();
    if (!::mkdtemp(folder.data())) return 1;
    folder += "/";
    std::printf("Interval block of %d lines beside %s csv + sqlite3 executemany\n", lines, python.c_str());

    // The dictionary is opened on a copy: importing may add columns to it.
    const std::string dictDir = folder + "dict/";
    std::filesystem::create_directories(dictDir);
    for (const char* f : {"FieldType.xml", "Table.xml", "Field.xml", "Index.xml", "IndexField.xml", "TabSheet.xml",
                          "TabColumn.xml", "Key.xml", "DD_Defs.txt"})
        std::filesystem::copy_file(std::string(VN_TABLES_DIR) + "/" + f, dictDir + f);
    TdmDict dict;
    dict.Configure(dictDir, folder, Borrowed_Logger(&quiet));
    dict.OpenDictionary(dictDir, nullptr, false, false);
    const std::string fixture = folder + "Fixture.sqlite", block = folder + "Interval.txt";
    if (!Make_Project_Database(dict, fixture)) {
        std::fprintf(stderr, "the fixture database was not created\n");
        return 1;
    }
    Write_Block(block, lines);
    std::printf("Block file %.0f MB; %d boreholes, %d interval types\n", double(std::filesystem::file_size(block)) / 1e6,
                kBoreholes, kTypes);

    const std::string ours_db = folder + "Ours.sqlite", peer_db = folder + "Peer.sqlite";
    double ours_best = 1e300, peer_best = 1e300, ours_peak = 0, peer_peak = 0;
    const std::string script = folder + "peer.py";
    std::ofstream(script) << kPeer;
    for (int r = 0; r < runs; ++r) {
        std::filesystem::copy_file(fixture, ours_db, std::filesystem::copy_options::overwrite_existing);
        std::filesystem::copy_file(fixture, peer_db, std::filesystem::copy_options::overwrite_existing);
        const TOurs ours = Import_Ours(dict, block, ours_db);
        ours_best = std::min(ours_best, ours.seconds);
        ours_peak = std::max(ours_peak, ours.peak_mb);
        const bench::TChild_Run peer = bench::Run_Measured(python, {script, block, peer_db}, {}, folder + "peer.log");
        if (!peer.ok) {
            std::fprintf(stderr, "python failed:\n%s\n", bench::Tail(folder + "peer.log").c_str());
            return 1;
        }
        peer_best = std::min(peer_best, bench::Peer_Seconds(bench::Last_Line(folder + "peer.log"), "seconds"));
        peer_peak = std::max(peer_peak, peer.peak_mb);
    }
    long long a = 0, b = 0, differ = 0;
    Compare_Rows(ours_db, peer_db, a, b, differ);
    std::printf("  ours (1 worker: the import runs on one thread): %.3f s, peak memory %.0f MB\n", ours_best, ours_peak);
    std::printf("  python csv + executemany: %.3f s, peak memory %.0f MB\n", peer_best, peer_peak);
    std::printf("  ratio python / ours: %.2f; rows %lld and %lld, %s\n", peer_best / ours_best, a, b,
                a == b && differ == 0 && a == lines ? "identical" : "DIFFER");
    dict.CloseDictionary();
    Set_Current_Logger(nullptr);
    if (!keep) std::filesystem::remove_all(folder);
    else std::printf("  files kept in %s\n", folder.c_str());
    return a == b && differ == 0 && a == lines ? 0 : 1;
}
