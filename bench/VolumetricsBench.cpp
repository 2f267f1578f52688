// The bench volumetrics side by side with numpy on the same float32 array: a seeded
// 512 x 512 x 256 solid of grades 0 .. 8 with null holes, 8 overlapping grade components plus
// "Undefined", 20 benches that cut layers, and a spatial window whose X, Y and Z ranges cut the
// outer voxels. numpy computes the clipped voxel volumes and their masked sums per bench and
// component; ours runs once per worker count. Counts must equal numpy's, volumes agree within
// 1e-9 relative, and every worker count must give the same digits. Then the trench report's voxel
// fractions beside numpy (VolumetricsBench_Trench.cpp); the arguments after --trench are its own.
// A plain program, not a test:
//   cmake -S . -B build -DVANTREL_BUILD_BENCH=ON && cmake --build build --target bench_VolumetricsBench
//   build/bench/bench_VolumetricsBench [--nx N] [--nz N] [--runs N] [--workers 1,4]
//       [--trench [--nx N] [--ny N] [--nz N] [--runs N] [--workers 1,4]]

#include "bench/Bench_Support.h"
#include "compilers/stats/Solid_Volumetrics.h"
#include "modelling/Solid_Core.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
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
f, nx, ny, nz = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
x0, y0, z0, dx, dy, dz = map(float, sys.argv[5].split(','))
wx0, wx1, wy0, wy1, wz0, wz1 = map(float, sys.argv[6].split(','))
benches = [tuple(map(float, b.split(':'))) for b in sys.argv[7].split(',')]   # top:bottom
comps = [tuple(map(float, c.split(':'))) for c in sys.argv[8].split(',')]     # min:max
out = sys.argv[9]
a = np.fromfile(f, dtype='<f4').reshape(nx, ny, nz)
t0 = time.perf_counter()
def widths(n, o, d, lo, hi):
    c = o + d * np.arange(n)
    l, h = np.maximum(c - d / 2, lo), np.minimum(c + d / 2, hi)
    return np.where(l < h, h - l, 0.0)
WX, WY = widths(nx, x0, dx, wx0, wx1), widths(ny, y0, dy, wy0, wy1)
A = WX[:, None] * WY[None, :]
zc = z0 + dz * np.arange(nz)
nodes, volumes = [], []
for top, bottom in benches:
    l = np.maximum(np.maximum(zc - dz / 2, wz0), bottom)
    h = np.minimum(np.minimum(zc + dz / 2, wz1), top)
    ks = np.nonzero(l < h)[0]
    DZ = (h - l)[ks]
    sub = a[:, :, ks].astype(np.float64)
    vol = A[:, :, None] * DZ[None, None, :]
    alive = vol > 0
    hit = np.zeros(sub.shape, dtype=bool)
    for lo, hi in comps:
        m = (sub >= lo) & (sub <= hi) & alive
        hit |= m
        nodes.append(int(np.count_nonzero(m)))
        volumes.append(float(vol[m].sum()))
    m = alive & ~hit
    nodes.append(int(np.count_nonzero(m)))
    volumes.append(float(vol[m].sum()))
t = time.perf_counter() - t0
np.array(nodes, dtype='<i8').tofile(out + 'nodes.bin')
np.array(volumes, dtype='<f8').tofile(out + 'volumes.bin')
print('%r' % t)
)PY";

// nx sets the node count in both X and Y, so the solid is square in plan. The runs value goes to
// our timing only; the numpy script runs once.
struct TOptions {
    int nx = 512, nz = 256, runs = 1;
};

// Seventeen significant digits bring a double back unchanged from text, so numpy works with
// exactly the bounds used here. A single value gives no comma, which lets callers build "low:high"
// pairs from two calls.
std::string Join(const std::vector<double>& v)
{
    std::string s;
    char text[64];
    for (double x : v) {
        std::snprintf(text, sizeof text, "%.17g", x);
        s += (s.empty() ? "" : ",") + std::string(text);
    }
    return s;
}

}  // namespace

// Declared outside the unnamed namespace because its definition is in another source file and
// needs external linkage.
int Run_Trench_Fraction_Bench(int argc, char** argv);

namespace {

// Returns 2 for a bad argument or when no temporary folder can be made, and 1 when a step fails,
// the results disagree or any worker count is not faster than numpy. Only a run that passes every
// check returns 0.
int Run_Bench_Volumetrics(int argc, char** argv)
{
    TOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the next argument and moves i past it. A missing value reads as 0, which --runs
        // then raises to 1.
        const auto value = [&]() { return i + 1 < argc ? std::atoi(argv[++i]) : 0; };
        if (a == "--nx") o.nx = value();
        else if (a == "--nz") o.nz = value();
        else if (a == "--runs") o.runs = std::max(1, value());
        else if (a == "--workers" && i + 1 < argc) bench::Choose_Worker_Counts(argv[++i]);
        else {
            // A --workers with nothing after it also ends up here, since its branch above requires
            // a following argument.
            std::fprintf(stderr, "unknown argument %s\n", a.c_str());
            return 2;
        }
    }
    std::string tmpl = (std::filesystem::temp_directory_path() / "vn_volumetrics_bench_XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) return 2;
    // The trailing slash matters: the script forms its output paths by plain joining, as in out +
    // 'nodes.bin'.
    const std::string dir = tmpl + "/";

    TSolid s;
    // Coordinates are voxel centres, so the last one is 5 x 511 = 2555 for 512 nodes, and the
    // outer voxels reach half a spacing further.
    s.X_Min = 0, s.X_Spacing = 5, s.X_Nodes = o.nx, s.X_Max = 5.0 * (o.nx - 1);
    s.Y_Min = 0, s.Y_Spacing = 5, s.Y_Nodes = o.nx, s.Y_Max = 5.0 * (o.nx - 1);
    s.Z_Min = 0, s.Z_Spacing = 1, s.Z_Nodes = o.nz, s.Z_Max = o.nz - 1;
    s.Initialize(0);
    std::mt19937 rng(132);
    std::uniform_real_distribution<float> noise(-0.4f, 0.4f);
    for (int x = 0; x < s.X_Nodes; ++x)
        for (int y = 0; y < s.Y_Nodes; ++y)
            for (int z = 0; z < s.Z_Nodes; ++z) {
                // A smooth grade field with noise, and spherical null holes.
                const double hx = x % 60 - 30, hy = y % 60 - 30, hz = z % 50 - 25;
                // Distance is counted in nodes, not metres. The centres repeat every 60, 60 and 50
                // nodes, starting at (30, 30, 25), and a node exactly 9 away stays solid because
                // the test is strict.
                const bool hole = hx * hx + hy * hy + hz * hz < 81;
                const double g = 4 + 3.5 * std::sin(x / 37.0) * std::cos(y / 53.0) + 0.5 * std::sin(z / 11.0);
                // The generator advances only for solid voxels, since the unchosen branch is not
                // evaluated. Changing the holes or the loop order therefore changes the noise of
                // every later voxel.
                s.Model[x][y][z] = hole ? Null_Voxel : static_cast<float>(g + noise(rng));
            }
    const std::size_t voxels = s.Model.Count();
    // The temporary stream closes at the end of the statement, so the file is complete before
    // numpy opens it. Four bytes a voxel matches the '<f4' the script reads.
    std::ofstream(dir + "solid.bin", std::ios::binary)
        .write(reinterpret_cast<const char*>(s.Model.Values()), static_cast<std::streamsize>(voxels * 4));

    // 8 components that overlap by 0.1 and leave the extremes to "Undefined".
    Solid_Volumetrics_Object engine;
    std::vector<double> comps;
    std::string comp_arg;
    for (int c = 0; c < 8; ++c) {
        // The first ranges are 0.5 to 1.5 and 1.4 to 2.4, so a grade of 1.45 counts in both. The
        // last is 6.8 to 7.8, and grades below 0.5 or above 7.8 match none.
        const double lo = 0.5 + c * 0.9, hi = lo + 1.0;
        engine.Add_Component("G" + std::to_string(c + 1), lo, hi, 2.5);
        comp_arg += (c ? "," : "") + Join({lo}) + ":" + Join({hi});
    }
    // Added last to match the script, which appends the voxels that hit no component after the
    // eight ranges of each bench.
    engine.Add_Component("Undefined", -1, -1, 0);
    // 20 benches of 12.1 from 250.3: bench boundaries cut layers.
    engine.top_elevation = 250.3 * o.nz / 256.0, engine.bench_height = 12.1 * o.nz / 256.0;
    // At 256 layers the base is 250.3 - 19.5 x 12.1 = 14.35, halfway down the twentieth bench. The
    // Z figures scale with nz, so a thinner solid is cut in the same proportions.
    engine.base_elevation = engine.top_elevation - 19.5 * engine.bench_height;
    engine.Density_Units = Density_Grams_Per_Cubic_Centimeter;
    TVolSpatialFilter& f = *engine.SpatialFilter;
    f.Active = f.Filter_X = f.Filter_Y = f.Filter_Z = true;
    // The edges fall inside voxels: the one centred at 100 spans 97.5 to 102.5, and a window
    // starting at 100.5 keeps 2 of its 5 units.
    f.X_Min_Filter = 100.5, f.X_Max_Filter = s.X_Max - 254.8;
    // The margins do not scale with nx. The Y window is open from --nx 120 up, where 5 x 119 = 595
    // exceeds 37.3 + 554.1 = 591.4.
    f.Y_Min_Filter = 37.3, f.Y_Max_Filter = s.Y_Max - 554.1;
    f.Z_Min_Filter = 15.2 * o.nz / 256.0, f.Z_Max_Filter = 240.7 * o.nz / 256.0;

    std::vector<interval_type> benches;
    std::string message;
    if (!Fixed_Benches(engine.top_elevation, engine.base_elevation, engine.bench_height, benches, message)) {
        std::printf("benches refused: %s\n", message.c_str());
        return 1;
    }
    std::string bench_arg;
    // Each bench is written top first, the order in which the script unpacks it.
    for (const interval_type& b : benches)
        bench_arg += (bench_arg.empty() ? "" : ",") + Join({b.max_elevation}) + ":" + Join({b.min_elevation});
    // Nine cells a bench, eight components and the leftover, with the component running fastest:
    // 20 benches give 180 cells.
    const std::size_t cells = benches.size() * 9;

    std::printf("Bench volumetrics beside numpy: %d x %d x %d = %zu voxels, 8 components + Undefined, %zu benches,"
                " spatial window X/Y/Z; worker counts:",
                s.X_Nodes, s.Y_Nodes, s.Z_Nodes, voxels, benches.size());
    for (int n : bench::Worker_Counts()) std::printf(" %d", n);
    std::printf("\n");
    bench::Load_Line();

    const std::string log = dir + "numpy.log";
    std::ofstream(dir + "reference.py") << Reference;
    double wall = 0;
    // The arguments are positional and must keep the order of sys.argv[1] to sys.argv[9] in the
    // script.
    if (!bench::Run("/usr/bin/python3",
                    {dir + "reference.py", dir + "solid.bin", std::to_string(s.X_Nodes), std::to_string(s.Y_Nodes),
                     std::to_string(s.Z_Nodes), Join({s.X_Min, s.Y_Min, s.Z_Min, s.X_Spacing, s.Y_Spacing, s.Z_Spacing}),
                     Join({f.X_Min_Filter, f.X_Max_Filter, f.Y_Min_Filter, f.Y_Max_Filter, f.Z_Min_Filter, f.Z_Max_Filter}),
                     bench_arg, comp_arg, dir},
                    log, wall)) {
        std::printf("numpy reference failed (python3-numpy):\n%s\n", bench::Tail(log).c_str());
        return 1;
    }
    // The printed time leaves out loading the solid and writing the results, so it compares with
    // the counting alone.
    const double t_numpy = std::atof(bench::Last_Line(log).c_str());
    const std::vector<long long> want_nodes = bench::Read_Raw<long long>(dir + "nodes.bin", cells);
    const std::vector<double> want_volumes = bench::Read_Raw<double>(dir + "volumes.bin", cells);
    if (want_nodes.empty() || want_volumes.empty()) {
        std::printf("numpy wrote no results\n");
        return 1;
    }

    const bench::TPeak_Memory memory;
    std::vector<std::string> digits;
    bool counted = true;
    const bench::TWorker_Times t = bench::Time_Per_Worker_Count(o.runs, [&] {
        std::string why;
        // Count_Model stands first so that it still runs after an earlier failure; the other order
        // would skip it through short-circuiting.
        counted = engine.Count_Model(s, why) && counted;
        std::string d;
        for (const reserves_type& e : engine.Reserves) {
            char text[96];
            // With 17 digits, equal text means equal doubles, so comparing these strings checks
            // the results for exact repeatability and not just closeness.
            std::snprintf(text, sizeof text, "%lld %.17g %.17g;", static_cast<long long>(e.nodes), e.volume, e.Mass);
            d += text;
        }
        digits.push_back(d);
    });
    const bool same = std::all_of(digits.begin(), digits.end(), [&](const std::string& d) { return d == digits[0]; });
    // The size check also protects the loop below, which indexes Reserves up to cells.
    bool equal = counted && engine.Reserves.size() == cells;
    double worst = 0;
    for (std::size_t i = 0; equal && i < cells; ++i) {
        const reserves_type& e = engine.Reserves[i];
        if (e.nodes != want_nodes[i]) equal = false;
        // The tiny floor avoids dividing by zero. If numpy has 0 and ours has 0.001, the ratio
        // becomes about 1e297 and fails the limit, while two zeros are skipped.
        const double rel = std::fabs(e.volume - want_volumes[i]) / std::max(1e-300, std::fabs(want_volumes[i]));
        if (want_volumes[i] != 0 || e.volume != 0) worst = std::max(worst, rel);
    }
    if (worst > 1e-9) equal = false;
    t.Print("bench volumetrics, seconds per worker count");
    std::printf("    numpy %.3f s; ratio numpy / ours:", t_numpy);
    for (std::size_t i = 0; i < t.workers.size(); ++i) std::printf("  %d: %.1f", t.workers[i], t_numpy / t.seconds[i]);
    std::printf("\n    worker counts identical: %s; counts equal to numpy and volumes within 1e-9: %s (worst %.2e)\n",
                same ? "yes" : "NO", equal ? "yes" : "NO", worst);
    std::printf("peak memory: %.0f MB resident (%.0f MB above the %.0f MB before)\n", memory.Peak_MB(),
                memory.Peak_MB() - memory.Start_MB(), memory.Start_MB());
    // The slowest worker count has to beat numpy, so one slow setting is enough to fail the run.
    const bool faster = *std::max_element(t.seconds.begin(), t.seconds.end()) < t_numpy;
    std::filesystem::remove_all(dir);
    return same && equal && faster ? 0 : 1;
}

}  // namespace

// Runs both halves whatever the first returns. Arguments before --trench go to the volumetrics and
// those after it to the trench part.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Without --trench, split ends at argc and the trench part still runs, on its defaults.
    int split = 1;
    while (split < argc && std::strcmp(argv[split], "--trench") != 0) ++split;
    // The trench parser starts at index 1, so the program name has to fill index 0.
    std::vector<char*> trench_args{argv[0]};
    for (int i = split + 1; i < argc; ++i) trench_args.push_back(argv[i]);
    const int bench = Run_Bench_Volumetrics(split, argv);
    std::fflush(stdout);
    // Drops the counts chosen by the first half, so its --workers does not carry over into the
    // trench timings.
    bench::Chosen_Worker_Counts().clear();
    // Starts as a failure, so an exception in the trench part still gives a non-zero exit code.
    int trench = 1;
    try {
        trench = Run_Trench_Fraction_Bench(static_cast<int>(trench_args.size()), trench_args.data());
    } catch (const std::exception& e) {
        std::printf("trench fractions failed: %s\n", e.what());
    }
    return bench != 0 ? bench : trench;
}
