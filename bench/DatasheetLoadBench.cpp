// Loading a ".vnDat" datasheet beside pandas.read_csv of the same rows as CSV. A seeded
// generator writes 1,000,000 rows of the example's 15-column water chemistry sheet (the Use
// flag, a sample name that now and then holds quotes, coordinates, a date, a symbol and nine
// ions) as the program's own writer writes them, and the same fields as CSV. Each side runs as
// a program of its own: ours is this program again (--load), which reads the file through
// TSuperGrid::XML_Load, then saves the sheet back to memory and compares it with the file byte
// for byte; the peer is /usr/bin/python3 with pandas. Times are the load alone, measured inside
// each program, and its wall time with start-up; memory is each program's own peak resident size
// (wait4), and the size it had before the load. The worker count and the machine load are
// printed at the start and the end. A plain program, not a test:
//   bench/install-bench-deps.sh
//   cmake -S . -B build-bench -DVANTREL_BUILD_BENCH=ON -DVANTREL_BUILD_TESTS=OFF
//   cmake --build build-bench -j8 --target bench_DatasheetLoadBench
//   build-bench/bench/bench_DatasheetLoadBench [--rows N] [--runs N] [--keep]

#include "bench/Bench_Support.h"

#include "datasheet/SuperGrid_Core.h"
#include "platform/MemoryStream.h"
#include "settings/Logger.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

const char* const kPython = "/usr/bin/python3";

const char* const kReadCsv = "import resource, sys, time\n"
                             "import pandas as pd\n"
                             "base = resource.getrusage(resource.RUSAGE_SELF).ru_maxrss / 1024.0\n"
                             "t0 = time.perf_counter()\n"
                             "frame = pd.read_csv(sys.argv[1])\n"
                             "t = time.perf_counter() - t0\n"
                             "print('rows=%d load=%.4f base=%.1f' % (len(frame), t, base))\n";

class TQuiet_Logger : public TConsoleLogger {
public:
    using ILogger::Add;
    void Add(const std::string&) override {}
};

// What the load reports on its last line, as name=value.
double Figure(const std::string& line, const char* name) { return bench::Peer_Seconds(line, name); }

// The child: one load, timed, then (with check) the round trip.
int Load_Only(const std::string& file, bool check)
{
    static TQuiet_Logger quiet;
    Set_Current_Logger(&quiet);
    const double base = bench::Status_MB("VmHWM");
    TSuperGrid g;
    const bench::Clock::time_point t0 = bench::Clock::now();
    const bool ok = g.XML_Load(file);
    const double seconds = bench::Seconds_Since(t0);
    const double peak = bench::Status_MB("VmHWM");
    if (!ok) {
        std::printf("load failed\n");
        return 1;
    }
    bool identical = false;
    if (check) {
        std::unique_ptr<TMemoryStream> saved = g.XML_Save_To_Stream(false);
        const std::string bytes = bench::Read_Text(file);
        identical = saved && static_cast<std::size_t>(saved->Size()) == bytes.size() &&
                    std::memcmp(saved->Memory(), bytes.data(), bytes.size()) == 0;
    }
    std::printf("rows=%d load=%.4f peak=%.1f base=%.1f identical=%d\n", g.RowCount() - g.FixedRows(), seconds, peak,
                base, identical ? 1 : 0);
    return 0;
}

// The example sheet's header as the writer writes it, split around its row text.
bool Writer_Frame(std::string& head, std::string& tail)
{
    static TQuiet_Logger quiet;
    Set_Current_Logger(&quiet);
    TSuperGrid g;
    const std::string example = std::string(VN_EXAMPLE_DIR) + "Water_Chemistry.VnDat";
    if (!g.XML_Load(example)) return false;
    for (int r = g.FixedRows(); r < g.RowCount(); ++r)
        for (int c = 1; c < g.ColCount(); ++c) g.Set_Cell(c, r, std::string());
    g.Set_Cell(1, g.FixedRows(), "1");
    g.Set_Cell(2, g.FixedRows(), "@ROWS@");
    std::unique_ptr<TMemoryStream> s = g.XML_Save_To_Stream(false);
    if (!s) return false;
    const std::string text = s->ToString();
    const std::string marker = "1\t@ROWS@\r\n";
    const std::size_t at = text.find(marker);
    if (at == std::string::npos) return false;
    head = text.substr(0, at);
    tail = text.substr(at + marker.size());
    return true;
}

bool Make_Files(const std::string& dir, int n)
{
    std::string head, tail;
    if (!Writer_Frame(head, tail)) return false;
    std::ofstream sheet(dir + "rows.vnDat", std::ios::binary);
    std::ofstream csv(dir + "rows.csv", std::ios::binary);
    sheet << head;
    csv << "Use,Sample,Easting,Northing,Date,Symbol,Na,K,Ca,Mg,Cl,HCO3,CO3,SO4,NO3\n";
    std::mt19937_64 gen(11);
    std::uniform_real_distribution<double> u(0, 1);
    char name[64], line[512];
    for (int i = 0; i < n; ++i) {
        const double e = 500000 + 1000 * u(gen), no = 4400000 + 1000 * u(gen);
        const int month = 1 + static_cast<int>(12 * u(gen)), day = 1 + static_cast<int>(28 * u(gen));
        const double v[9] = {5 + 35 * u(gen),  0.5 + 4.5 * u(gen), 20 + 100 * u(gen), 5 + 35 * u(gen), 5 + 55 * u(gen),
                             100 + 300 * u(gen), 5 * u(gen),       10 + 70 * u(gen),  20 * u(gen)};
        // One sample in a thousand has a quoted nickname: the writer quotes that field.
        const bool quoted = i % 1000 == 999;
        if (quoted)
            std::snprintf(name, sizeof name, "\"W-%07d \"\"dup\"\"\"", i + 1);
        else
            std::snprintf(name, sizeof name, "W-%07d", i + 1);
        const char* symbol = i % 3 == 0 ? "11/255" : "14/16711680";
        std::snprintf(line, sizeof line,
                      "1\t%s\t%.1f\t%.1f\t%d/%d/2025\t%s\t%.1f\t%.2f\t%.1f\t%.1f\t%.1f\t%.1f\t%.2f\t%.1f\t%.2f\r\n", name,
                      e, no, month, day, symbol, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]);
        sheet << line;
        std::snprintf(line, sizeof line, "1,%s,%.1f,%.1f,%d/%d/2025,%s,%.1f,%.2f,%.1f,%.1f,%.1f,%.1f,%.2f,%.1f,%.2f\n",
                      name, e, no, month, day, symbol, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]);
        csv << line;
    }
    sheet << tail;
    return static_cast<bool>(sheet) && static_cast<bool>(csv);
}

struct TSide {
    bench::TChild_Run run;
    double load = 0, base = 0, peak = 0;
    bool identical = false;
};

}  // namespace

int main(int argc, char** argv)
{
    int rows = 1000000, runs = 3;
    bool keep = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // The child's side: --load FILE [--check].
        if (a == "--load" && i + 1 < argc)
            return Load_Only(argv[i + 1], i + 2 < argc && std::strcmp(argv[i + 2], "--check") == 0);
        if (a == "--rows" && i + 1 < argc) {
            rows = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--runs" && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--keep") {
            keep = true;
        } else {
            std::fprintf(stderr, "unknown argument %s\n", a.c_str());
            return 2;
        }
    }
    bench::Load_Line();
    std::printf("The load reads on one worker (of %d logical processors); pandas.read_csv is single-threaded too\n",
                Logical_Processor_Count());
    std::string tmpl = (std::filesystem::temp_directory_path() / "vn_datasheet_load_XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) return 2;
    const std::string dir = tmpl + "/";
    if (!Make_Files(dir, rows)) {
        std::printf("could not write the files in %s\n", dir.c_str());
        return 1;
    }
    std::printf("%d rows x 15 columns: datasheet %.1f MB, CSV %.1f MB\n", rows,
                static_cast<double>(std::filesystem::file_size(dir + "rows.vnDat")) / 1e6,
                static_cast<double>(std::filesystem::file_size(dir + "rows.csv")) / 1e6);
    {
        std::ofstream(dir + "read_csv.py") << kReadCsv;
    }
    const std::string self = std::filesystem::canonical("/proc/self/exe").string();
    TSide ours, peer;
    bool failed = false;
    auto better = [](TSide& best, const bench::TChild_Run& run, const std::string& line) {
        const double load = Figure(line, "load");
        if (best.load == 0 || load < best.load) {
            best.run = run;
            best.load = load;
            best.base = Figure(line, "base");
            best.peak = line.find("peak=") != std::string::npos ? Figure(line, "peak") : run.peak_mb;
            best.identical = Figure(line, "identical") == 1;
        }
    };
    // One run of one side; false (with its log's end printed) when it failed.
    auto run_side = [&](const char* name, const std::string& program, const std::vector<std::string>& args,
                        const std::string& log, TSide& best) {
        const bench::TChild_Run run = bench::Run_Measured(program, args, {}, log);
        const std::string line = bench::Last_Line(log);
        if (!run.ok || Figure(line, "rows") != rows) {
            std::printf("%s failed: %s\n", name, bench::Tail(log).c_str());
            return false;
        }
        better(best, run, line);
        return true;
    };
    // Alternating runs, so that both sides see the same machine.
    for (int r = 0; r < runs && !failed; ++r)
        failed = !run_side("ours", self, {"--load", dir + "rows.vnDat", "--check"}, dir + "ours.log", ours) ||
                 !run_side("pandas", kPython, {dir + "read_csv.py", dir + "rows.csv"}, dir + "peer.log", peer);
    if (!failed) {
        std::printf("best of %d runs each\n", runs);
        std::printf("  ours   load %.3f s (program with the save check %.3f s)  peak %.1f MB (%.1f MB before the "
                    "load)  saved back byte-identical: %s\n",
                    ours.load, ours.run.seconds, ours.peak, ours.base, ours.identical ? "yes" : "NO");
        std::printf("  pandas load %.3f s (program %.3f s)  peak %.1f MB (%.1f MB before the load)\n", peer.load,
                    peer.run.seconds, peer.run.peak_mb, peer.base);
        // What a cell costs: the load's memory less the file's bytes, which it holds while it reads.
        const double file_mb = static_cast<double>(std::filesystem::file_size(dir + "rows.vnDat")) / (1024.0 * 1024.0);
        std::printf("  our cells: %.1f bytes each (the load's memory less the file's bytes it reads from)\n",
                    (ours.peak - ours.base - file_mb) * 1024.0 * 1024.0 / (15.0 * rows));
        std::printf("  ratio: time %.2f (goal <= 1), peak memory %.2f (goal <= 2), memory the load added %.2f\n",
                    ours.load / peer.load, ours.peak / peer.run.peak_mb,
                    (ours.peak - ours.base) / std::max(peer.run.peak_mb - peer.base, 1.0));
    }
    bench::Load_Line();
    failed = failed || !ours.identical;
    if (!keep) std::filesystem::remove_all(dir);
    else std::printf("files kept in %s\n", dir.c_str());
    return failed ? 1 : 0;
}
