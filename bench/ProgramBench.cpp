// The whole program on enlarged example data: the example's playlists run by Vantrel20 itself
// (offscreen, a private configuration) on datasheets of 10,000, 100,000 and 1,000,000 rows made
// by seeded generators, each beside a peer run on the same rows in the same run:
//  - loading the 15-column water chemistry datasheet (a playlist with the datasheet alone)
//    against pandas.read_csv of the same rows as CSV;
//  - the scattergram of M4 (command 666, .Vn2D and PNG) against pandas + matplotlib scatter and
//    savefig at the PNG's pixel size;
//  - the box plots of M4 (command 1065, six columns) against numpy loadtxt + percentile (which
//    draws nothing);
//  - the KMZ icons of M5 (command 390) on the XYZ points against ogr2ogr -f KML of the same
//    points as CSV;
//  - M1 (command 842 with its labels, colour key and posted points) on the XYZ points onto
//    sqrt(rows) x sqrt(rows) nodes, against the same playlist without the map (gridding alone).
// Every program's time is its wall time with start-up, its memory its own peak resident size
// (wait4). Each size prints ours, the peer and their ratios; the end prints the growth of our
// time per 10x of rows. The worker count and the machine load are printed at the start and the
// end. A plain program, not a test:
//   bench/install-bench-deps.sh
//   cmake -S . -B build-bench -DVANTREL_BUILD_BENCH=ON -DVANTREL_BUILD_TESTS=OFF
//   cmake --build build-bench -j8 --target bench_ProgramBench Vantrel20
//   build-bench/bench/bench_ProgramBench [--rows 10000,100000,1000000] [--runs N] [--no-peers] [--keep]
//       [--program another/build/shell/Vantrel20]

#include "bench/Bench_Support.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct TOptions {
    std::vector<int> rows;
    int runs = 1;
    bool peers = true;
    bool keep = false;
    std::string program = VN_VANTREL20;  // another build's program with --program
};

// One case of one size: ours and, when there is one, the peer.
struct TResult {
    std::string name, peer_name;
    bench::TChild_Run ours, peer;
    bool has_peer = false;
};

const char* const kPython = "/usr/bin/python3";

const char* const kColumns = "Use,Sample,Easting,Northing,Date,Symbol,Na,K,Ca,Mg,Cl,HCO3,CO3,SO4,NO3";

// The peers, each a whole program.
const char* const kReadCsv = "import sys\nimport pandas as pd\n"
                             "frame = pd.read_csv(sys.argv[1])\nprint(len(frame))\n";
const char* const kScatter =
    "import sys\nimport matplotlib\nmatplotlib.use('Agg')\nimport matplotlib.pyplot as plt\n"
    "import pandas as pd\n"
    "frame = pd.read_csv(sys.argv[1], usecols=['Na', 'Cl'])\n"
    "w, h = int(sys.argv[3]), int(sys.argv[4])\n"
    "fig = plt.figure(figsize=(w / 100.0, h / 100.0), dpi=100)\n"
    "plt.scatter(frame['Na'], frame['Cl'], s=9, c='red')\nplt.xlabel('Sodium (mg/L)')\n"
    "plt.ylabel('Chloride (mg/L)')\nfig.savefig(sys.argv[2], dpi=100)\n";
const char* const kPercentile =
    "import sys\nimport numpy as np\n"
    "data = np.loadtxt(sys.argv[1], delimiter=',', skiprows=1, usecols=(6, 8, 9, 10, 11, 13))\n"
    "print(np.percentile(data, [0, 25, 50, 75, 100], axis=0))\n";

std::string Block(const std::string& playlist, const std::string& command)
{
    const std::size_t start = playlist.find("EXECUTE: 1 " + command);
    const std::string end_tag = "END: " + command;
    const std::size_t end = playlist.find(end_tag, start);
    if (start == std::string::npos || end == std::string::npos) return std::string();
    return playlist.substr(start, end + end_tag.size() - start) + "\n\n";
}

// The text before the first command: the comment and the first datasheet.
std::string Head(const std::string& playlist) { return playlist.substr(0, playlist.find("EXECUTE:")); }

void Write(const std::string& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// The example project with the enlarged datasheets, their CSV copies and the playlists.
bool Make_Project(const std::string& folder, int n)
{
    std::error_code ec;
    std::filesystem::copy(VN_EXAMPLE_DIR, folder, std::filesystem::copy_options::recursive, ec);
    if (ec) return false;
    double s = 0;
    if (!bench::Run(folder + "build-database.sh", {}, folder + "database.log", s)) return false;
    std::mt19937_64 gen(7);
    std::uniform_real_distribution<double> u(0, 1);
    char line[512];
    {
        std::string head = bench::Read_Text(folder + "Water_Chemistry.VnDat");
        head = head.substr(0, head.find("<ROWDATA>"));
        std::ofstream sheet(folder + "Water_Rows.VnDat", std::ios::binary);
        std::ofstream csv(folder + "Water_Rows.csv", std::ios::binary);
        sheet << head << "<ROWDATA><![CDATA[";
        csv << kColumns << "\n";
        for (int i = 0; i < n; ++i) {
            const double e = 500000 + 1000 * u(gen), no = 4400000 + 1000 * u(gen);
            const int month = 1 + static_cast<int>(12 * u(gen)), day = 1 + static_cast<int>(28 * u(gen));
            const double v[9] = {5 + 35 * u(gen),  0.5 + 4.5 * u(gen), 20 + 100 * u(gen),
                                 5 + 35 * u(gen),  5 + 55 * u(gen),    100 + 300 * u(gen),
                                 5 * u(gen),       10 + 70 * u(gen),   20 * u(gen)};
            std::snprintf(line, sizeof line,
                          "1\t\"W-%07d\"\t\"%.1f\"\t\"%.1f\"\t\"%d/%d/2025\"\t\"14/16711680\"\t\"%.1f\"\t\"%.1f\"\t"
                          "\"%.1f\"\t\"%.1f\"\t\"%.1f\"\t\"%.1f\"\t\"%.1f\"\t\"%.1f\"\t\"%.1f\"\r\n",
                          i + 1, e, no, month, day, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]);
            sheet << line;
            std::snprintf(line, sizeof line, "1,W-%07d,%.1f,%.1f,%d/%d/2025,14/16711680,%.1f,%.1f,%.1f,%.1f,%.1f,%.1f,"
                          "%.1f,%.1f,%.1f\n",
                          i + 1, e, no, month, day, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]);
            csv << line;
        }
        sheet << "]]></ROWDATA>\n</VNDAT>\n";
        if (!sheet || !csv) return false;
    }
    {
        std::string head = bench::Read_Text(folder + "Surface_XYZ.VnDat");
        head = head.substr(0, head.find("<ROWDATA>"));
        std::ofstream sheet(folder + "XYZ_Rows.VnDat", std::ios::binary);
        std::ofstream csv(folder + "XYZ_Rows.csv", std::ios::binary);
        sheet << head << "<ROWDATA><![CDATA[";
        csv << "Easting,Northing,Elevation\n";
        for (int i = 0; i < n; ++i) {
            // The corners first, so that the points span the whole square.
            const double x = i < 4 ? (i & 1) : u(gen), y = i < 4 ? (i >> 1) : u(gen);
            const double z = 1600 + 20 * std::sin(6 * x) * std::cos(4 * y) + 8 * (2 * u(gen) - 1);
            std::snprintf(line, sizeof line, "1\t\"%.3f\"\t\"%.3f\"\t\"%.3f\"\r\n", 500000 + 1000 * x,
                          4400000 + 1000 * y, z);
            sheet << line;
            std::snprintf(line, sizeof line, "%.3f,%.3f,%.3f\n", 500000 + 1000 * x, 4400000 + 1000 * y, z);
            csv << line;
        }
        sheet << "]]></ROWDATA>\n</VNDAT>\n";
        if (!sheet || !csv) return false;
    }
    std::string charts = bench::Read_Text(folder + "M4-charts.VnPlaylist");
    bench::Replace_All(charts, "Water_Chemistry.VnDat", "Water_Rows.VnDat");
    bench::Replace_All(charts, "Demo-", "Big-");
    Write(folder + "Load.VnPlaylist", Head(charts));
    Write(folder + "Scatter.VnPlaylist", Head(charts) + Block(charts, "SCATTERGRAM_CMD"));
    Write(folder + "Boxplot.VnPlaylist", Head(charts) + Block(charts, "BOXPLOT_CMD"));
    std::string kmz = bench::Read_Text(folder + "M5-kmz.VnPlaylist");
    bench::Replace_All(kmz, "Surface_XYZ.VnDat", "XYZ_Rows.VnDat");
    bench::Replace_All(kmz, "Demo-", "Big-");
    Write(folder + "Icons.VnPlaylist", Head(kmz) + Block(kmz, "KMZICONS_CMD"));
    std::string map = bench::Read_Text(folder + "M1-842.VnPlaylist");
    const int nodes = std::max(26, static_cast<int>(std::lround(std::sqrt(static_cast<double>(n)))));
    bench::Replace_All(map, "Surface_XYZ.VnDat", "XYZ_Rows.VnDat");
    bench::Replace_All(map, "NODE_DENSITY 26", "NODE_DENSITY " + std::to_string(nodes));
    bench::Replace_All(map, "Demo.", "BigMap.");
    bench::Replace_All(map, "OUTPUT_2D_DISPLAY 1", "OUTPUT_2D_DISPLAY 0");
    Write(folder + "Map.VnPlaylist", map);
    bench::Replace_All(map, "GENERAL CREATE_2D 1", "GENERAL CREATE_2D 0");
    bench::Replace_All(map, "BigMap.", "BigGrid.");
    Write(folder + "Grid.VnPlaylist", map);
    Write(folder + "read_csv.py", kReadCsv);
    Write(folder + "scatter.py", kScatter);
    Write(folder + "percentile.py", kPercentile);
    return true;
}

// Width and height of a PNG from its header; 0 x 0 when it is none.
void Png_Size(const std::string& file, int& w, int& h)
{
    const std::string b = bench::Read_Text(file);
    w = h = 0;
    if (b.size() < 24 || b.compare(1, 3, "PNG") != 0) return;
    auto be = [&](std::size_t at) {
        return (static_cast<unsigned char>(b[at]) << 24) | (static_cast<unsigned char>(b[at + 1]) << 16) |
               (static_cast<unsigned char>(b[at + 2]) << 8) | static_cast<unsigned char>(b[at + 3]);
    };
    w = be(16);
    h = be(20);
}

class TRunner {
public:
    TRunner(const TOptions& opt, const std::string& dir) : opt_(opt), dir_(dir)
    {
        env_ = {"QT_QPA_PLATFORM=offscreen", "XDG_CONFIG_HOME=" + dir + "config", "XDG_DATA_HOME=" + dir + "share"};
    }

    // Best of the runs; a failure prints the log's tail.
    bench::TChild_Run Best(const std::string& program, const std::vector<std::string>& args, const std::string& what)
    {
        bench::TChild_Run b;
        b.seconds = 1e300;
        for (int r = 0; r < opt_.runs; ++r) {
            const bench::TChild_Run c = bench::Run_Measured(program, args, env_, dir_ + "run.log");
            if (!c.ok) {
                std::printf("  %s failed:\n%s\n", what.c_str(), bench::Tail(dir_ + "run.log").c_str());
                return c;
            }
            if (c.seconds < b.seconds) b = c;
        }
        return b;
    }
    bench::TChild_Run Ours(const std::string& folder, const std::string& playlist)
    {
        return Best(opt_.program, {"/Playlist", folder + playlist}, playlist);
    }

private:
    const TOptions& opt_;
    std::string dir_;
    std::vector<std::string> env_;
};

void Print(const TResult& r)
{
    std::printf("  %-34s ours %8.3f s %7.0f MB", r.name.c_str(), r.ours.seconds, r.ours.peak_mb);
    if (r.has_peer && r.peer.ok && r.ours.ok && r.peer.seconds > 0 && r.peer.peak_mb > 0)
        std::printf(" | %-28s %8.3f s %7.0f MB | ratio %.2f, memory %.2fx", r.peer_name.c_str(), r.peer.seconds,
                    r.peer.peak_mb, r.ours.seconds / r.peer.seconds, r.ours.peak_mb / r.peer.peak_mb);
    std::printf("\n");
}

std::vector<TResult> Bench_Size(const TOptions& opt, const std::string& dir, int n)
{
    const std::string folder = dir + "rows_" + std::to_string(n) + "/";
    std::vector<TResult> out;
    std::printf("%d rows\n", n);
    if (!Make_Project(folder, n)) {
        std::printf("  the project could not be made in %s\n", folder.c_str());
        return out;
    }
    TRunner run(opt, dir);
    // Ours from the playlist, then the peer with the arguments peer_args gives (none: no peer).
    const auto bench_case = [&](const std::string& name, const std::string& peer_name, const std::string& playlist,
                                const std::string& peer, const std::function<std::vector<std::string>()>& peer_args) {
        TResult r{name, peer_name, {}, {}, false};
        r.ours = run.Ours(folder, playlist);
        if (opt.peers)
            if (const std::vector<std::string> args = peer_args(); !args.empty()) {
                r.peer = run.Best(peer, args, peer_name);
                r.has_peer = true;
            }
        out.push_back(r);
        Print(out.back());
    };
    bench_case("load 15-column datasheet", "pandas.read_csv", "Load.VnPlaylist", kPython, [&] {
        return std::vector<std::string>{folder + "read_csv.py", folder + "Water_Rows.csv"};
    });
    bench_case("666 scattergram (.Vn2D, PNG)", "pandas+matplotlib savefig", "Scatter.VnPlaylist", kPython, [&] {
        int w = 0, h = 0;
        Png_Size(folder + "Big-Scatter.png", w, h);
        if (w <= 0) return std::vector<std::string>();
        return std::vector<std::string>{folder + "scatter.py", folder + "Water_Rows.csv", folder + "peer-scatter.png",
                                        std::to_string(w), std::to_string(h)};
    });
    bench_case("1065 box plots, 6 columns", "numpy loadtxt+percentile", "Boxplot.VnPlaylist", kPython, [&] {
        return std::vector<std::string>{folder + "percentile.py", folder + "Water_Rows.csv"};
    });
    bench_case("390 KMZ icons", "ogr2ogr -f KML", "Icons.VnPlaylist", "/usr/bin/ogr2ogr", [&] {
        return std::vector<std::string>{"-f", "KML", "-overwrite", folder + "peer-points.kml", folder + "XYZ_Rows.csv",
                                        "-oo", "X_POSSIBLE_NAMES=Easting", "-oo", "Y_POSSIBLE_NAMES=Northing",
                                        "-s_srs", "EPSG:32613", "-t_srs", "EPSG:4326"};
    });

    TResult map{"842 M1 (map with posted points)", "the same, gridding alone", {}, {}, true};
    map.ours = run.Ours(folder, "Map.VnPlaylist");
    map.peer = run.Ours(folder, "Grid.VnPlaylist");
    out.push_back(map);
    Print(out.back());
    return out;
}

}  // namespace

int main(int argc, char** argv)
{
    TOptions opt;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--rows" && i + 1 < argc) {
            std::stringstream ss(argv[++i]);
            std::string item;
            while (std::getline(ss, item, ','))
                if (const int n = std::atoi(item.c_str()); n >= 4) opt.rows.push_back(n);
        } else if (a == "--runs" && i + 1 < argc) {
            opt.runs = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--program" && i + 1 < argc) {
            opt.program = argv[++i];
        } else if (a == "--no-peers") {
            opt.peers = false;
        } else if (a == "--keep") {
            opt.keep = true;
        } else {
            std::fprintf(stderr, "unknown argument %s\n", a.c_str());
            return 2;
        }
    }
    if (opt.rows.empty()) opt.rows = {10000, 100000, 1000000};
    std::string tmpl = (std::filesystem::temp_directory_path() / "vn_program_bench_XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) return 2;
    const std::string dir = tmpl + "/";
    bench::Load_Line();
    std::printf("%s runs with all %d workers; times are wall times with start-up, memory each program's "
                "own peak resident size\n",
                opt.program.c_str(), Logical_Processor_Count());
    std::vector<std::vector<TResult>> all;
    for (int n : opt.rows) {
        all.push_back(Bench_Size(opt, dir, n));
        std::fflush(stdout);
    }
    // Growth of our time and memory per 10x of rows (scaled when the sizes are not 10x apart).
    std::printf("Growth per 10x of rows (ours; time, memory):\n");
    for (std::size_t c = 0; !all.empty() && c < all.front().size(); ++c) {
        std::printf("  %-34s", all.front()[c].name.c_str());
        for (std::size_t k = 1; k < all.size(); ++k) {
            if (c >= all[k].size() || c >= all[k - 1].size()) continue;
            const double span = std::log10(static_cast<double>(opt.rows[k]) / opt.rows[k - 1]);
            const TResult& a = all[k - 1][c];
            const TResult& b = all[k][c];
            if (span <= 0 || a.ours.seconds <= 0 || a.ours.peak_mb <= 0) continue;
            std::printf("  %d->%d: %.2fx, %.2fx", opt.rows[k - 1], opt.rows[k],
                        std::pow(b.ours.seconds / a.ours.seconds, 1 / span),
                        std::pow(b.ours.peak_mb / a.ours.peak_mb, 1 / span));
        }
        std::printf("\n");
    }
    bench::Load_Line();
    if (opt.keep)
        std::printf("Files kept in %s\n", dir.c_str());
    else
        std::filesystem::remove_all(dir);
    return 0;
}
