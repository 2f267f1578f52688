// The everyday solid tools side by side with numpy on the same float32 array: a seeded
// 400 x 400 x 200 solid with null holes reduced to grids by column statistics (types 0, 3, 7
// and 13), its Boolean ore solid through the maximum-waste and minimum-ore column filters
// (against a numpy run-length reference), five solid-math operations under null policy 2, and
// the normalize and standardize value filters.
// Ours runs in memory once per worker count (copying an in-place tool's input is not timed, as
// numpy's loading is not); every worker count must give byte-identical results, and the results
// must equal numpy's. A plain program, not a test:
//   cmake -S . -B build -DVANTREL_BUILD_BENCH=ON && cmake --build build --target bench_SolidToolsBench
//   build/bench/bench_SolidToolsBench [--nx N] [--nz N] [--runs N] [--workers 1,4]

#include "bench/Bench_Support.h"
#include "compilers/solid/Solid_To_Grid.h"
#include "compilers/solid/Solid_Value_Filters.h"
#include "modelling/Model_Math.h"
#include "modelling/Solid_Core.h"
#include "modelling/Solid_Filters.h"
#include "shell/Program_Services.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

// Builds one solid in memory, writes it to a temporary folder and has a Python script compute and
// time the reference results, then runs our kernels on the same voxels. The script has to finish
// first, because each later case reads its result from a file in that folder and its time from the
// last line of the log. Tools that change their input go through Time_In_Place, which restores the
// input before each run; the grid statistics only read the solid. Each case compares its later
// runs with its first one and then with the script, and a mismatch sets the exit code to 1 without
// stopping the cases that follow.
struct TOptions {
    // nx sets the node count along both X and Y, so the solid is square in plan.
    int nx = 400, nz = 200, runs = 1;
};

// Arrays are X, then Y, then Z, as the solid keeps them.
const char* const Reference = R"PY(
import sys, time
import numpy as np
nx, ny, nz = int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
dz = float(sys.argv[5]); out = sys.argv[6]
a = np.fromfile(sys.argv[1], dtype='<f4').reshape(nx, ny, nz)
times = {}
def timed(name, fn):
    t0 = time.perf_counter(); r = fn(); times[name] = time.perf_counter() - t0; return r
valid = a.astype(np.float64) > -9.99999e26
A = np.where(valid, a.astype(np.float64), np.nan)
def grid(kind):
    with np.errstate(invalid='ignore', divide='ignore'):
        n = valid.sum(axis=2)
        if kind == 0 or kind == 13: r = np.nansum(A, axis=2) / n
        elif kind == 3: r = np.nanmax(np.where(valid, A, -np.inf), axis=2)
        else: r = np.nanmedian(A, axis=2)
    return np.where(n > 0, r, -1e27)
for k in (0, 3, 7, 13):
    timed('681/%d' % k, lambda: grid(k)).astype('<f8').tofile(out + '681_%d.bin' % k)
# The ore solid: values above 5 are ore.
B = np.where(valid, (a > 5).astype(np.float32), np.float32(-1e27))
def runs(mask):
    # Start, end (exclusive) and column of every run of True along Z.
    m = np.zeros((nx * ny, nz + 2), bool); m[:, 1:-1] = mask.reshape(-1, nz)
    d = np.diff(m.astype(np.int8), axis=1)
    s = np.argwhere(d == 1); e = np.argwhere(d == -1)
    return s[:, 0], s[:, 1], e[:, 1]
def min_ore(b, cutoff):
    r = b.reshape(-1, nz).copy()
    col, s, e = runs(b >= 0.1)
    thin = (e - s) * dz < cutoff
    for c, lo, hi in zip(col[thin], s[thin], e[thin]): r[c, lo:hi] = 0
    return r.reshape(b.shape)
def max_waste(b, cutoff):
    r = b.reshape(-1, nz).copy()
    flat = b.reshape(-1, nz).astype(np.float64)
    col, s, e = runs(b.astype(np.float64) <= 0.1)
    waste = (flat > -0.1) & (flat < 0.1)
    cs = np.concatenate([np.zeros((flat.shape[0], 1), int), np.cumsum(waste, axis=1)], axis=1)
    has_waste = cs[col, e] - cs[col, s] > 0
    ore = flat > 0.1
    lowest = np.where(ore.any(axis=1), ore.argmax(axis=1), nz)
    # A waste zone counts when its top lies at or above the bottom of the deepest ore zone.
    ocol, os_, oe = runs(flat >= 0.1)
    deepest = np.full(flat.shape[0], nz); np.minimum.at(deepest, ocol, os_)
    keep = has_waste & (e - 1 >= deepest[col]) & ((e - s) * dz < cutoff)
    for c, lo, hi in zip(col[keep], s[keep], e[keep]): r[c, lo:hi] = 1
    return r.reshape(b.shape)
timed('707', lambda: max_waste(B, 2.5)).astype('<f4').tofile(out + '707.bin')
timed('709', lambda: min_ore(B, 2.5)).astype('<f4').tofile(out + '709.bin')
def math():
    x = np.where(valid, a.astype(np.float64), 0.0)           # policy 2: a null counts as 0
    x = (x + 3.0).astype(np.float32).astype(np.float64)
    x = (x * 2.0).astype(np.float32).astype(np.float64)
    x = (x + x).astype(np.float32).astype(np.float64)
    x = np.abs(x).astype(np.float32).astype(np.float64)
    return (x - 1.0).astype(np.float32)
timed('979', math).tofile(out + '979.bin')
def normalize():
    lo, hi = np.nanmin(A), np.nanmax(A)
    rng, tgt = abs(hi - lo), abs(100.0 - 0.0)
    with np.errstate(invalid='ignore'):
        r = np.full(A.shape, 0.0) if rng <= 1e-7 else 0.0 + (A - lo) / rng * tgt
    return np.where(valid, r, -1e27).astype(np.float32)
timed('711', normalize).tofile(out + '711.bin')
def standardize():
    x = A[valid]
    mean, sd = x.mean(), x.std(ddof=1)
    with np.errstate(invalid='ignore'):
        z = np.abs((A - mean) / sd) if sd > 1e-7 else np.zeros(A.shape)
        z = np.where(z < 0.5, 0.0, z)
    return np.where(valid, z, -1e27).astype(np.float32)
timed('725', standardize).tofile(out + '725.bin')
print(' '.join('%s=%.6f' % kv for kv in times.items()))
)PY";

// Compares bit patterns, which is stricter than comparing values: 0.0 and -0.0 count as different
// here. The size test comes first so that a result of another length is unequal instead of being
// read past its end.
bool Same_Bytes(const std::vector<float>& a, const std::vector<float>& b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}


// Kernel timed once per worker count and run; Setup before it and Check after it (the input
// copied in, the output compared with the first run's) are not timed.
template <class TSetup, class TKernel, class TCheck>
bench::TWorker_Times Time_In_Place(int runs, TSetup Setup, TKernel Kernel, TCheck Check)
{
    bench::TWorker_Times t;
    for (int n : bench::Worker_Counts()) {
        Configure_Thread_Pool(n);
        // Starts above any real duration, so the first run always replaces it.
        double best = 1e300;
        for (int r = 0; r < runs; ++r) {
            Setup();
            const auto t0 = std::chrono::steady_clock::now();
            Kernel();
            // The shortest run is kept, being the one least disturbed by other load on the
            // machine. The clock is read before Check, so comparing results adds nothing to the
            // time.
            best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
            Check();
        }
        t.workers.push_back(n);
        t.seconds.push_back(best);
    }
    // Without this the last worker count of the loop would stay in force for whatever uses the
    // pool next.
    Configure_Thread_Pool(0);
    return t;
}

// A tool run in place on B, a copy of S made anew before every run; the first run's voxels are
// kept in First, and Identical tells whether every later run gave the same bytes.
template <class TKernel>
bench::TWorker_Times Time_Solid_Tool(int runs, const TSolid& S, TSolid& B, std::vector<float>& First, bool& Identical,
                                     TKernel Kernel)
{
    // Counted from S, because B may still be empty here: it gets its voxels in the setup step of
    // the first run.
    const std::size_t n = S.Model.Count();
    return Time_In_Place(runs, [&] { B.Copy_Everything(S); }, Kernel, [&] {
        // An empty First marks the very first run, at the first worker count; later runs at that
        // and the other counts are held against it. Identical is only ever lowered here, so the
        // caller must set it to true and pass an empty First for each new case.
        if (First.empty()) First.assign(B.Model.Values(), B.Model.Values() + n);
        else Identical = Identical && std::memcmp(First.data(), B.Model.Values(), n * sizeof(float)) == 0;
    });
}

// The ratios divide numpy's time by ours, so a figure above 1 means ours is faster: 2.0 s against
// 0.5 s prints 4.0.
void Print_Case(const char* what, const bench::TWorker_Times& t, double peer, bool identical, bool equal)
{
    t.Print(what);
    std::printf("    numpy %.3f s; ratio numpy / ours: all workers %.1f, one worker %.1f; worker counts identical: %s;"
                " equal to numpy: %s\n",
                peer, peer / t.All(), peer / t.One(), identical ? "yes" : "NO", equal ? "yes" : "NO");
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Install_Program_Services();
    TOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Steps i onto the value it consumes, so the loop does not read it again as an option. A
        // missing value or text that is not a number gives 0.
        const auto value = [&]() { return i + 1 < argc ? std::atoi(argv[++i]) : 0; };
        if (a == "--nx") o.nx = value();
        else if (a == "--nz") o.nz = value();
        else if (a == "--runs") o.runs = std::max(1, value());
        else if (a == "--workers" && i + 1 < argc) bench::Choose_Worker_Counts(argv[++i]);
        else {
            std::fprintf(stderr, "unknown argument %s\n", a.c_str());
            return 2;
        }
    }
    // mkdtemp replaces the six X characters in place and creates the folder, so the name must end
    // in them and the string must be writable.
    std::string tmpl = (std::filesystem::temp_directory_path() / "vn_solid_tools_bench_XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) return 2;
    // The closing slash matters: file names are simply appended, here and in the script, which
    // receives this string as its output prefix.
    const std::string dir = tmpl + "/";

    TSolid s;
    // The maximum is the position of the last node, one spacing less than nodes times spacing: 400
    // nodes 5 apart end at 1995. Y repeats the X layout.
    s.X_Min = 0, s.X_Spacing = 5, s.X_Nodes = o.nx, s.X_Max = 5.0 * (o.nx - 1);
    s.Y_Min = 0, s.Y_Spacing = 5, s.Y_Nodes = o.nx, s.Y_Max = 5.0 * (o.nx - 1);
    s.Z_Min = 0, s.Z_Spacing = 1, s.Z_Nodes = o.nz, s.Z_Max = o.nz - 1;
    s.Initialize(0);
    // A fixed seed gives the same noise from run to run. A random number is drawn for solid voxels
    // but not for holes, so changing the holes also shifts the noise of the voxels after them.
    std::mt19937 rng(131);
    std::uniform_real_distribution<double> u(0, 1);
    for (int x = 0; x < s.X_Nodes; ++x)
        for (int y = 0; y < s.Y_Nodes; ++y)
            for (int z = 0; z < s.Z_Nodes; ++z) {
                // Smooth layers with noise, and spherical null holes.
                const double hx = x % 50 - 25, hy = y % 50 - 25, hz = z % 40 - 20;
                // Holes have radius 8 and repeat every 50 nodes in X and Y and every 40 in Z. The
                // node (25, 25, 20) is a centre; (33, 25, 20) gives exactly 64 and stays outside.
                const bool hole = hx * hx + hy * hy + hz * hz < 64;
                // Values run from about 1 to 11, on both sides of the ore cutoff of 5, so the
                // Boolean solid made later holds ore as well as waste.
                s.Model[x][y][z] = hole ? Null_Voxel : static_cast<float>(5 + 4 * std::sin(z / 7.0 + x / 40.0) + 2 * u(rng));
            }
    // The cast comes before the multiplication so that the product is formed in std::size_t and
    // not in int.
    const std::size_t voxels = s.Model.Count(), columns = static_cast<std::size_t>(s.X_Nodes) * s.Y_Nodes;
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the script opens it. Z varies fastest, which is the order the script's reshape
    // expects.
    std::ofstream(dir + "solid.bin", std::ios::binary)
        .write(reinterpret_cast<const char*>(s.Model.Values()), static_cast<std::streamsize>(voxels * 4));
    std::printf("Solid tools beside numpy: %d x %d x %d = %zu voxels; worker counts:", s.X_Nodes, s.Y_Nodes, s.Z_Nodes,
                voxels);
    for (int n : bench::Worker_Counts()) std::printf(" %d", n);
    std::printf("\n");

    const std::string log = dir + "numpy.log";
    std::ofstream(dir + "reference.py") << Reference;
    double wall = 0;
    // The "1" is the voxel height the script uses for run lengths and must stay equal to Z_Spacing
    // above, or the two column filters would measure thickness differently.
    if (!bench::Run("/usr/bin/python3",
                    {dir + "reference.py", dir + "solid.bin", std::to_string(s.X_Nodes), std::to_string(s.Y_Nodes),
                     std::to_string(s.Z_Nodes), "1", dir},
                    log, wall)) {
        std::printf("numpy reference failed (python3-numpy):\n%s\n", bench::Tail(log).c_str());
        return 1;
    }
    // This line holds pairs such as 681/0=0.012345 or 707=0.5; the names given to Peer_Seconds
    // below must match the ones the script passes to timed.
    const std::string peer = bench::Last_Line(log);
    int rc = 0;
    const bench::TPeak_Memory memory;

    for (int type : {0, 3, 7, 13}) {
        // One node per column, stored X first and then Y like the script's grid. The buffer is
        // reused by all runs of a type, and each run overwrites every node.
        std::vector<double> nodes(columns), first;
        bool identical = true;
        const bench::TWorker_Times t = bench::Time_Per_Worker_Count(o.runs, [&] {
            // Each x fills its own stretch of Y_Nodes entries, so the workers share no element and
            // need no lock.
            VN_MultiThread(0, s.X_Nodes - 1, [&](int x) {
                for (int y = 0; y < s.Y_Nodes; ++y)
                    nodes[static_cast<std::size_t>(x) * s.Y_Nodes + y] =
                        Solid_Column_To_Node(s.Model[x][y], s.Z_Nodes, s.Z_Min, s.Z_Spacing, false, 0, false, 0, type);
            }, "");
            if (first.empty()) first = nodes;
            else identical = identical && std::memcmp(first.data(), nodes.data(), columns * 8) == 0;
        });
        const std::vector<double> ref = bench::Read_Raw<double>(dir + "681_" + std::to_string(type) + ".bin", columns);
        double worst = 0;
        // A reference of the wrong length fails the case at once, and the loop below is then
        // skipped, so ref is not read past its end.
        bool equal = ref.size() == columns;
        for (std::size_t i = 0; equal && i < columns; ++i) {
            // The divisor is at least 1, so small values are judged by absolute difference and
            // large ones by relative: a gap of 4e-12 at 8 counts as 5e-13 and passes, while at 0.1
            // it counts in full and fails.
            const double rel = std::fabs(nodes[i] - ref[i]) / std::max(1.0, std::fabs(ref[i]));
            worst = std::max(worst, rel);
        }
        equal = equal && worst <= 1e-12;
        const std::string what = "681 type " + std::to_string(type) + ", seconds per worker count";
        Print_Case(what.c_str(), t, bench::Peer_Seconds(peer, "681/" + std::to_string(type)), identical, equal);
        if (worst > 0) std::printf("    largest relative difference from numpy's summation order: %.2g\n", worst);
        // The conditional is evaluated before |=, so a failed case sets rc to 1 and a later good
        // one cannot clear it.
        rc |= identical && equal ? 0 : 1;
    }

    // The Boolean ore solid.
    std::vector<float> ore(voxels);
    // Must classify voxels exactly as the script builds B: nulls stay null and a value of exactly
    // 5 is waste.
    for (std::size_t i = 0; i < voxels; ++i) {
        const float g = s.Model.Values()[i];
        ore[i] = TSolid::Is_Null(g) ? Null_Voxel : (g > 5 ? 1.0f : 0.0f);
    }
    // Command 707 is checked against the script's max_waste and 709 against its min_ore. With
    // voxels 1 high and a cutoff of 2.5, the script treats a run of two voxels as short enough to
    // change and leaves a run of three alone.
    for (const auto& [command, mode] : {std::pair{707, 6}, std::pair{709, 4}}) {
        std::vector<float> work, first;
        bool identical = true;
        // The filter overwrites its column, so work is copied from ore before each run; otherwise
        // a second run would start from voxels that were already filtered.
        const bench::TWorker_Times t = Time_In_Place(
            o.runs, [&] { work = ore; },
            [&] {
                VN_MultiThread(0, s.X_Nodes - 1, [&](int x) {
                    // A column is contiguous because Z varies fastest. In the default solid, x = 1
                    // and y = 2 start at (400 + 2) * 200 = 80400. Each x covers its own columns,
                    // so workers do not overlap.
                    for (int y = 0; y < s.Y_Nodes; ++y)
                        Ore_Filter_Column(work.data() + (static_cast<std::size_t>(x) * s.Y_Nodes + y) * s.Z_Nodes,
                                          s.Z_Nodes, s.Z_Spacing, mode, 2.5);
                }, "");
            },
            [&] {
                if (first.empty()) first = work;
                else identical = identical && Same_Bytes(first, work);
            });
        // Here work holds the voxels of the last run. Bytes can be compared without a tolerance
        // because the script's filters just copy voxels or set them to 0 or 1, which involves no
        // rounding.
        const bool equal = Same_Bytes(work, bench::Read_Raw<float>(dir + std::to_string(command) + ".bin", voxels));
        const std::string what = std::to_string(command) + " (ore filter mode " + std::to_string(mode) + ")";
        Print_Case(what.c_str(), t, bench::Peer_Seconds(peer, std::to_string(command)), identical, equal);
        rc |= identical && equal ? 0 : 1;
    }

    {
        TSolid b;
        std::vector<float> first;
        bool identical = true;
        // The kernel captures b by reference, since that is the solid refilled from s before each
        // run.
        const bench::TWorker_Times t = Time_Solid_Tool(o.runs, s, b, first, identical, [&] {
            // The order of the five steps has to follow the script's math, which rounds to float
            // after each one. A voxel of 6 goes 9, 18, 36, 36, 35; a null taken as 0 goes 3, 6,
            // 12, 12, 11.
            Solid_Math(b, "A", mmMod_Plus_Const, 3, nullptr, "", &b, 2, 0, 0);
            Solid_Math(b, "A", mmMod_X_Const, 2, nullptr, "", &b, 2, 0, 0);
            // The solid is both operands and the target, so this step doubles each voxel.
            Solid_Math(b, "A", mmMod_Plus_Mod, 0, &b, "A", &b, 2, 0, 0);
            Solid_Math(b, "A", mmAbsolute, 0, nullptr, "", &b, 2, 0, 0);
            Solid_Math(b, "A", mmMod_Minus_Const, 1, nullptr, "", &b, 2, 0, 0);
        });
        const bool equal = Same_Bytes(first, bench::Read_Raw<float>(dir + "979.bin", voxels));
        Print_Case("979 (five operations, null policy 2)", t, bench::Peer_Seconds(peer, "979"), identical, equal);
        rc |= identical && equal ? 0 : 1;
    }
    // Normalize onto 0 .. 100; standardize with absolute scores and those below 0.5 set to 0.
    for (const int command : {711, 725}) {
        TSolid b;
        std::vector<float> first;
        bool identical = true;
        const bench::TWorker_Times t = Time_Solid_Tool(o.runs, s, b, first, identical, [&] {
            // In the script's terms, normalizing sends the lowest value to 0 and the highest to
            // 100, while standardizing turns a score of -1.2 into 1.2 and one of -0.4 into 0.
            if (command == 711) Normalize_Solid(b, 0, 100);
            else Standardize_Solid(b, true, true, 0.5);
        });
        // numpy sums the mean and deviation pairwise, ours per X column: scores may differ in
        // their last bits.
        const std::vector<float> ref = bench::Read_Raw<float>(dir + std::to_string(command) + ".bin", voxels);
        double worst = 0;
        bool equal = ref.size() == voxels;
        for (std::size_t i = 0; equal && i < voxels; ++i) {
            // Nulls must fall on the same voxels in both results. Two nulls agree and are skipped,
            // so they do not enter the difference; a null on one side clears equal and ends the
            // loop.
            if (TSolid::Is_Null(first[i]) || TSolid::Is_Null(ref[i])) {
                equal = TSolid::Is_Null(first[i]) == TSolid::Is_Null(ref[i]);
                continue;
            }
            worst = std::max(worst, std::fabs(double(first[i]) - ref[i]) / std::max(1.0, std::fabs(double(ref[i]))));
        }
        // Far looser than the 1e-12 used for the grids, because these results are stored as
        // floats, whose steps near 1 are already about 1e-7.
        equal = equal && worst <= 1e-6;
        const std::string what = command == 711 ? "711 (normalize onto 0 .. 100)" : "725 (standardize, absolutes, background 0.5)";
        Print_Case(what.c_str(), t, bench::Peer_Seconds(peer, std::to_string(command)), identical, equal);
        if (worst > 0) std::printf("    largest relative difference from numpy: %.2g\n", worst);
        rc |= identical && equal ? 0 : 1;
    }
    std::printf("peak memory: %.0f MB resident (%.0f MB above the %.0f MB before)\n", memory.Peak_MB(),
                memory.Peak_MB() - memory.Start_MB(), memory.Start_MB());
    // The input, the script and its results are needed until the last comparison, so the folder
    // goes only now.
    std::filesystem::remove_all(dir);
    return rc;
}
