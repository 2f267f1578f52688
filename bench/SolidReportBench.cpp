// The solid reports side by side with numpy on the same float32 array: a seeded 512 x 512 x 256
// solid of eight lithology types (G 1 ... 8) with null holes. The solid statistics (valid and
// null voxels, mean, sample deviation) against numpy's nanmean / nanstd (ddof=1), and the
// lithology volumetrics' interval x type voxel counts against numpy's searchsorted + bincount.
// Ours runs once per worker count; every worker count must give the same digits and counts, and
// they must equal numpy's. A plain program, not a test:
//   cmake -S . -B build -DVANTREL_BUILD_BENCH=ON && cmake --build build --target bench_SolidReportBench
//   build/bench/bench_SolidReportBench [--nx N] [--nz N] [--runs N] [--workers 1,4]

#include "bench/Bench_Support.h"
#include "compilers/solid/Lithy_Vol.h"
#include "compilers/solid/Solid_Stats.h"
#include "modelling/Solid_Core.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Arrays are X, then Y, then Z, as the solid keeps them.
const char* const Reference = R"PY(
import sys, time
import numpy as np
nx, ny, nz = int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
zones = [tuple(map(int, z.split(':'))) for z in sys.argv[5].split(',')]   # first:last layer of each interval
out = sys.argv[6]
a = np.fromfile(sys.argv[1], dtype='<f4').reshape(nx, ny, nz)
t0 = time.perf_counter()
A = np.where(a.astype(np.float64) > -9.99999e26, a.astype(np.float64), np.nan)
valid = int(np.count_nonzero(~np.isnan(A)))
mean, sd = float(np.nanmean(A)), float(np.nanstd(A, ddof=1))
t_stats = time.perf_counter() - t0
G = np.arange(1, 9, dtype=np.float64)
t0 = time.perf_counter()
counts = []
for lo, hi in zones:
    v = a[:, :, lo:hi + 1].astype(np.float64).ravel()
    i = np.clip(np.searchsorted(G, v - 1e-4), 0, len(G) - 1)
    ok = np.abs(v - G[i]) <= 1e-4
    counts.append(np.bincount(i[ok], minlength=len(G)))
t_counts = time.perf_counter() - t0
np.array(counts, dtype='<i8').tofile(out + 'counts.bin')
print('%r %r %d %r %r' % (t_stats, t_counts, valid, mean, sd))
)PY";

// nx serves both horizontal directions, so the solid is always square in plan. The reference
// divides by its valid voxels less one, so the sizes must leave at least two.
struct TOptions {
    int nx = 512, nz = 256, runs = 1;
};

}  // namespace

// Builds one solid, lets numpy compute the expected figures from a raw copy of it, then times our
// two reports and holds them against those figures. Exits with 0 when everything matches, 1 when a
// comparison or the numpy run fails, and 2 for an unknown argument or when no temporary folder can
// be made.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    TOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the following argument and moves i past it, so the loop does not read the value as
        // an option. A missing or non-numeric value gives 0.
        const auto value = [&]() { return i + 1 < argc ? std::atoi(argv[++i]) : 0; };
        if (a == "--nx") o.nx = value();
        else if (a == "--nz") o.nz = value();
        else if (a == "--runs") o.runs = std::max(1, value());
        else if (a == "--workers" && i + 1 < argc) bench::Choose_Worker_Counts(argv[++i]);
        else {
            // A --workers with nothing after it also ends up here.
            std::fprintf(stderr, "unknown argument %s\n", a.c_str());
            return 2;
        }
    }
    // mkdtemp overwrites the six X in place, which is why the path is a mutable string.
    std::string tmpl = (std::filesystem::temp_directory_path() / "vn_solid_report_bench_XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) return 2;
    const std::string dir = tmpl + "/";

    TSolid s;
    // The maxima are the positions of the last nodes, not the outer faces of the voxels: 512 nodes
    // at spacing 5 end at 2555.
    s.X_Min = 0, s.X_Spacing = 5, s.X_Nodes = o.nx, s.X_Max = 5.0 * (o.nx - 1);
    s.Y_Min = 0, s.Y_Spacing = 5, s.Y_Nodes = o.nx, s.Y_Max = 5.0 * (o.nx - 1);
    s.Z_Min = 0, s.Z_Spacing = 1, s.Z_Nodes = o.nz, s.Z_Max = o.nz - 1;
    s.Initialize(0);
    // The fixed seed and the fixed loop order give the same solid on every run of a given size.
    std::mt19937 rng(133);
    std::uniform_int_distribution<int> jitter(0, 3);
    for (int x = 0; x < s.X_Nodes; ++x)
        for (int y = 0; y < s.Y_Nodes; ++y)
            for (int z = 0; z < s.Z_Nodes; ++z) {
                // Layered types with jitter, and spherical null holes.
                const double hx = x % 50 - 25, hy = y % 50 - 25, hz = z % 40 - 20;
                // The holes are measured in nodes, not in distance, and repeat every 50 nodes in X
                // and Y and every 40 layers. Around the centre (25, 25, 20), layer 27 is still
                // null (49 < 64) and layer 28 is not.
                const bool hole = hx * hx + hy * hy + hz * hz < 64;
                // The integer division jitter / 3 is 1 only for a draw of 3, so about a quarter of
                // the voxels take the next type. Layer 40 gives type 2, or 3 with that draw; layer
                // 255 gives 8, or wraps round to 1. The draw is made in holes too, so changing the
                // holes leaves the other voxels as they were.
                const int type = 1 + (z / 32 + jitter(rng) / 3) % 8;
                s.Model[x][y][z] = hole ? Null_Voxel : static_cast<float>(type);
            }
    const std::size_t voxels = s.Model.Count();
    // The temporary stream closes at the end of the statement, so the file is complete before
    // python opens it. The script's reshape relies on Z running fastest in these values.
    std::ofstream(dir + "solid.bin", std::ios::binary)
        .write(reinterpret_cast<const char*>(s.Model.Values()), static_cast<std::streamsize>(voxels * 4));

    // Intervals of 10.5 from the top of the model: layers cut by a boundary count in both.
    struct TInterval {
        double upper, lower;
        // From the highest layer down: front() is the top layer and back() the bottom one.
        std::vector<int> layers;
    };
    std::vector<TInterval> intervals;
    // Half a voxel beyond the end nodes, as a layer reaches 0.5 to either side of its node.
    const double top = s.Z_Max + 0.5, base = s.Z_Min - 0.5;
    // The small tolerance keeps rounding from adding a sliver of an interval at the base. With 256
    // layers there are 25 intervals, the last only 4 thick.
    for (double u = top; u > base + 1e-7;) {
        const double l = std::max(base, u - 10.5);
        TInterval iv{u, l, {}};
        // Both tests are strict, so a layer that merely touches a boundary is left out. The first
        // interval, 255.5 to 245, takes layers 255 to 245; the second, 245 to 234.5, takes 245 to
        // 235. Layer 245 is cut and counts in both, while layer 234 starts in the third.
        for (int k = s.Z_Nodes - 1; k >= 0; --k)
            if (s.Z_Global(k) - 0.5 < u && l < s.Z_Global(k) + 0.5) iv.layers.push_back(k);
        intervals.push_back(iv);
        u = l;
    }
    std::string zones;
    // Written lowest layer first, such as 245:255, because the script slices upwards from the
    // first number.
    for (const TInterval& iv : intervals)
        zones += (zones.empty() ? "" : ",") + std::to_string(iv.layers.back()) + ":" + std::to_string(iv.layers.front());

    std::printf("Solid reports beside numpy: %d x %d x %d = %zu voxels, 8 types, %zu intervals; worker counts:",
                s.X_Nodes, s.Y_Nodes, s.Z_Nodes, voxels, intervals.size());
    for (int n : bench::Worker_Counts()) std::printf(" %d", n);
    std::printf("\n");

    const std::string log = dir + "numpy.log";
    std::ofstream(dir + "reference.py") << Reference;
    double wall = 0;
    // The last argument keeps its trailing slash, as the script appends the name counts.bin to it
    // directly.
    if (!bench::Run("/usr/bin/python3",
                    {dir + "reference.py", dir + "solid.bin", std::to_string(s.X_Nodes), std::to_string(s.Y_Nodes),
                     std::to_string(s.Z_Nodes), zones, dir},
                    log, wall)) {
        std::printf("numpy reference failed (python3-numpy):\n%s\n", bench::Tail(log).c_str());
        return 1;
    }
    // The script prints its floats with %r, which round-trips, so the mean and deviation lose no
    // digits on the way here.
    std::istringstream peer(bench::Last_Line(log));
    double t_stats = 0, t_counts = 0, mean = 0, sd = 0;
    long long valid = 0;
    peer >> t_stats >> t_counts >> valid >> mean >> sd;
    // Created once the solid is in memory and numpy has finished, so the starting figure already
    // includes the solid.
    const bench::TPeak_Memory memory;
    int rc = 0;

    // Statistics.
    {
        std::vector<std::string> digits;
        TBlock_Stats b;
        const bench::TWorker_Times t = bench::Time_Per_Worker_Count(o.runs, [&] {
            b.Compute_Stats_From_Model(s);
            char text[128];
            // 17 significant digits tell any two different doubles apart, so equal texts mean
            // equal results.
            std::snprintf(text, sizeof text, "%lld %lld %.17g %.17g", static_cast<long long>(b.population),
                          static_cast<long long>(b.null_voxels), b.mean, b.Standard_Deviation);
            digits.push_back(text);
        });
        const bool same = std::all_of(digits.begin(), digits.end(), [&](const std::string& d) { return d == digits[0]; });
        // The counts must match exactly, while the mean and deviation may differ by a relative
        // 1e-9, since the order of summation affects the last digits. b holds the last run only;
        // the check on identical digits extends the result to the others.
        const bool equal = b.population == valid && b.population + b.null_voxels == static_cast<long long>(voxels) &&
                           std::fabs(b.mean - mean) <= 1e-9 * std::fabs(mean) &&
                           std::fabs(b.Standard_Deviation - sd) <= 1e-9 * std::fabs(sd);
        t.Print("statistics, seconds per worker count");
        std::printf("    numpy %.3f s; ratio numpy / ours: all workers %.1f, one worker %.1f; worker counts identical: %s;"
                    " equal to numpy: %s (mean %.12g vs %.12g, deviation %.12g vs %.12g)\n",
                    t_stats, t_stats / t.All(), t_stats / t.One(), same ? "yes" : "NO", equal ? "yes" : "NO", b.mean,
                    mean, b.Standard_Deviation, sd);
        // A mismatch is only recorded, so the second report still runs and prints.
        if (!same || !equal) rc = 1;
    }
    // Interval x type counts.
    {
        // One row of eight 64-bit counts per interval, in the order of the zones string.
        std::vector<long long> want(intervals.size() * 8);
        std::ifstream(dir + "counts.bin", std::ios::binary)
            .read(reinterpret_cast<char*>(want.data()), static_cast<std::streamsize>(want.size() * 8));
        // The same values in the same order as G in the script, since a type's position here is
        // its column in the counts.
        const std::vector<double> g = {1, 2, 3, 4, 5, 6, 7, 8};
        std::vector<std::vector<long long>> results;
        const bench::TWorker_Times t = bench::Time_Per_Worker_Count(o.runs, [&] {
            std::vector<long long> got(intervals.size() * 8, 0);
            std::vector<std::int64_t> layer;
            for (std::size_t i = 0; i < intervals.size(); ++i) {
                const std::vector<int>& k = intervals[i].layers;
                Count_Zone_Types(s, k.back(), k.front(), g, nullptr, layer);
                // The counts come in runs of eight, one per type, and j % 8 folds them into the
                // interval's row. For i = 2 and j = 13 the column is 5 (type 6) and the slot 21.
                for (std::size_t j = 0; j < layer.size(); ++j) got[i * 8 + j % 8] += layer[j];
            }
            results.push_back(got);
        });
        const bool same = std::all_of(results.begin(), results.end(), [&](const auto& r) { return r == results[0]; });
        // Whole counts need no tolerance. Comparing the first run is enough, as same covers the
        // rest.
        const bool equal = !results.empty() && results[0] == want;
        t.Print("interval x type counts, seconds per worker count");
        std::printf("    numpy %.3f s; ratio numpy / ours: all workers %.1f, one worker %.1f; worker counts identical: %s;"
                    " equal to numpy: %s\n",
                    t_counts, t_counts / t.All(), t_counts / t.One(), same ? "yes" : "NO", equal ? "yes" : "NO");
        if (!same || !equal) rc = 1;
    }
    std::printf("peak memory: %.0f MB resident (%.0f MB above the %.0f MB before)\n", memory.Peak_MB(),
                memory.Peak_MB() - memory.Start_MB(), memory.Start_MB());
    std::filesystem::remove_all(dir);
    return rc;
}
