// The trench report's voxel fractions (27 samples a voxel) over the window of a bent, sloped
// trench under a rolling ground grid, beside numpy computing the same fractions from the same
// lattice, segments and grid nodes in the same run. Ours runs Trench_Window_Quarters, column by
// column on the worker pool; numpy runs its nine plan samples and three heights as whole-array
// operations. Every voxel's sample count is compared; they must be identical, and identical on
// every worker count. Prints the times per worker count, the ratio numpy / ours and both peak
// memories. Run as the second half of bench_VolumetricsBench:
//   build/bench/bench_VolumetricsBench ... --trench [--nx N] [--ny N] [--nz N] [--runs N] [--workers 1,15]

#include "bench/Bench_Support.h"
#include "compilers/stats/Trench_Report.h"
#include "core/Private_Temp_Folder.h"
#include "gridding/VN_Grid.h"

#include <QCoreApplication>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

// Measures how much of each voxel a sloped trench removes, once with Trench_Window_Quarters and
// once with this numpy script, and compares the two voxel by voxel. Our side runs first for each
// worker count; then the segments, ground nodes and script are written to a temporary folder and
// Python returns its counts in q.bin. The script scores a sample 4 when inside and halves that on
// the ground or floor surface and again on a wall, so results are whole numbers that can be
// compared exactly. Both sides must use the same window and the same X, Y, Z order.
const char* const Numpy_Fractions = R"PY(
import resource, sys, time
import numpy as np
a = [float(v) for v in sys.argv[4:]]
x0, y0, z0, dx, dy, dz, W, D, S, gx0, gy0, gdx, gdy = a[:13]
i0, i1, j0, j1, nz, gnx, gny = (int(v) for v in a[13:20])
segs = np.fromfile(sys.argv[1]).reshape(-1, 4)
grid = np.fromfile(sys.argv[2]).reshape(gnx, gny)
t0 = time.perf_counter()
s = 3
X = x0 + np.arange(i0, i1 + 1) * dx
Y = y0 + np.arange(j0, j1 + 1) * dy
Z = z0 + np.arange(nz) * dz
reach = W / 2 + D * S
g = max(D, dz) * 1e-10
e = max(W, max(dx, dy)) * 1e-10
q = np.zeros((X.size, Y.size, nz), np.uint16)
for i in range(s):
    x = (X + ((i + 0.5) / s - 0.5) * dx)[:, None]
    for j in range(s):
        y = (Y + ((j + 0.5) / s - 0.5) * dy)[None, :]
        d = np.full((X.size, Y.size), np.finfo(np.float64).max)
        for x1, y1, x2, y2 in segs:
            sx, sy = x2 - x1, y2 - y1
            t = np.clip(((x - x1) * sx + (y - y1) * sy) / (sx * sx + sy * sy), 0.0, 1.0)
            d = np.minimum(d, np.hypot(x - (x1 + t * sx), y - (y1 + t * sy)))
        u = (x - gx0) / gdx + 0 * y
        v = (y - gy0) / gdy + 0 * x
        gi = np.minimum(np.floor(u).astype(np.int64), gnx - 2)
        gj = np.minimum(np.floor(v).astype(np.int64), gny - 2)
        fa, fb = u - gi, v - gj
        G = (grid[gi, gj] * (1 - fa) + grid[gi + 1, gj] * fa) * (1 - fb) + \
            (grid[gi, gj + 1] * (1 - fa) + grid[gi + 1, gj + 1] * fa) * fb
        near = d <= reach
        G, d, floor = G[..., None], d[..., None], (G - D)[..., None]
        for k in range(s):
            h = (Z + ((k + 0.5) / s - 0.5) * dz)[None, None, :]
            inside = (floor - g <= h) & (h <= G + g) & near[..., None]
            w = np.where((np.abs(h - G) <= g) | (np.abs(h - floor) <= g), 2, 4)
            r = W / 2 + S * (h - floor)
            wall = np.abs(d - r) <= e
            q += np.where(inside, np.where(wall, w // 2, np.where(r > d, w, 0)), 0).astype(np.uint16)
t = time.perf_counter() - t0
q.tofile(sys.argv[3])
print('numpy=%.6f mb=%.1f' % (t, resource.getrusage(resource.RUSAGE_SELF).ru_maxrss / 1024.0))
)PY";

// Seventeen significant digits let Python read back the identical double, which the exact
// comparison of sample counts depends on.
std::string Num(double v)
{
    char b[40];
    std::snprintf(b, sizeof b, "%.17g", v);
    return b;
}

}  // namespace

// Returns 0 only when every voxel matches numpy and the runs agree with each other. Being slower
// than numpy is printed but does not fail, unlike in the volumetrics half.
int Run_Trench_Fraction_Bench(int argc, char** argv)
{
    std::unique_ptr<QCoreApplication> app;
    // Qt allows one application object at a time, so one is created only if the caller has none.
    // The pointer keeps it alive until the function returns.
    if (!QCoreApplication::instance()) app = std::make_unique<QCoreApplication>(argc, argv);
    int nx = 480, ny = 360, nz = 96, runs = 1;
    // Arguments that match no branch are ignored here, and a missing number reads as 0.
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto next = [&] { return i + 1 < argc ? std::atoi(argv[++i]) : 0; };
        if (a == "--nx") nx = next();
        else if (a == "--ny") ny = next();
        else if (a == "--nz") nz = next();
        else if (a == "--runs") runs = std::max(1, next());
        else if (a == "--workers" && i + 1 < argc) bench::Choose_Worker_Counts(argv[++i]);
    }
    bench::Load_Line();

    // A 0.25 m lattice; the trench bends twice inside it, 4 m wide, 6 m deep, walls 1:1.
    const double d = 0.25, z0 = 90;
    // The span runs between the first and last voxel centres: 479 x 0.25 = 119.75 m for 480 nodes.
    const double span_x = (nx - 1) * d, span_y = (ny - 1) * d;
    TTrenchGeometry trench;
    // At ground level the trench reaches 4 / 2 + 6 x 1 = 8 m to each side of its centre line, the
    // same figure the script computes as reach.
    trench.Width = 4, trench.Depth = 6, trench.Slope = 1;
    const double m = 12;  // margin beyond the widest half-width of 10
    // Each segment starts where the previous one ends. The script takes the distance to the
    // nearest segment, so the shared points leave no gap at the bends.
    trench.AddSegment(m, m, span_x * 0.55, span_y - m);
    trench.AddSegment(span_x * 0.55, span_y - m, span_x * 0.7, m + 3);
    trench.AddSegment(span_x * 0.7, m + 3, span_x - m, span_y * 0.6);

    // A rolling ground between about 103 and 109 on a 2 m grid over the lattice.
    TVN_Grid ground;
    // A span of 119.75 m holds 59 whole steps of 2 m, and the 2 added gives 61 nodes.
    const int gnx = static_cast<int>(span_x / 2) + 2, gny = static_cast<int>(span_y / 2) + 2;
    ground.Set_Dimensions_And_Allocate_Grid_Memory(-1, 2, gnx, -1, 2, gny);
    for (int i = 0; i < gnx; ++i)
        for (int j = 0; j < gny; ++j)
            ground.Save_Node(i, j, 106 + 2 * std::sin(i * 0.21) + std::cos(j * 0.17) * 1.5 + 0.01 * i);

    double xlo, ylo, xhi, yhi;
    trench.Bounds(xlo, ylo, xhi, yhi);
    TTrench_Window w;
    w.X_Min = 0, w.Y_Min = 0, w.Z_Min = z0, w.DX = d, w.DY = d, w.DZ = d, w.Layers = nz;
    // These are the outer faces of the bottom and top layers, not their centres: 89.875 and
    // 113.875 for 96 layers. The ground stays between about 102.5 and 110.1 and the floor lies 6 m
    // below it, so the default layers hold the whole cut.
    w.ZLo = z0 - d / 2, w.ZHi = z0 + (nz - 0.5) * d;
    // Indices are widened by half a voxel, rounded outward and then clamped to the lattice. A
    // lower bound of 4 m gives 4 / 0.25 - 0.5 = 15.5, so column 15; an upper bound of 10 m gives
    // 40.5, so column 41. Both ends are inclusive, which is why the script adds 1 to i1 and j1.
    w.I0 = std::max(0, static_cast<int>(std::floor(xlo / d - 0.5)));
    w.I1 = std::min(nx - 1, static_cast<int>(std::ceil(xhi / d + 0.5)));
    w.J0 = std::max(0, static_cast<int>(std::floor(ylo / d - 0.5)));
    w.J1 = std::min(ny - 1, static_cast<int>(std::ceil(yhi / d + 0.5)));
    const TTrench_Grid_Surface surface(ground);
    // The cast comes first so that the whole product is computed in size_t and cannot overflow int
    // on a large window.
    const std::size_t voxels = static_cast<std::size_t>(w.Columns()) * w.Rows() * nz;
    std::printf("Trench voxel fractions: window %d x %d x %d voxels (%.1f M) of a 0.25 m model, 3 segments, "
                "27 samples a voxel\n",
                w.Columns(), w.Rows(), nz, voxels / 1e6);

    std::vector<std::uint16_t> first, ours;
    bool same_on_all = true;
    const bench::TPeak_Memory memory;
    const bench::TWorker_Times t = bench::Time_Per_Worker_Count(runs, [&] {
        Trench_Window_Quarters(trench, w, surface, ours);
        // The first result becomes the baseline for every later run and worker count. After the
        // timing, ours holds the last run, and that is the one compared with numpy.
        if (first.empty()) first = ours;
        else if (ours != first) same_on_all = false;
    });
    t.Print("ours, seconds per worker count");
    std::printf("  peak memory: %.0f MB resident (%.0f MB before)\n", memory.Peak_MB(), memory.Start_MB());
    std::printf("  identical on every worker count: %s\n", same_on_all ? "yes" : "NO");
    double sum = 0;
    // The 3 is the number of samples along each axis, as s in the script, where a voxel fully
    // inside scores 27 x 4 = 108 quarters.
    for (std::uint16_t q : ours) sum += Trench_Quarters_Fraction(q, 3);
    // The fractions are summed first and then scaled by the volume of one voxel, 0.25 cubed or
    // 0.015625 m3.
    std::printf("  excavated volume: %.6f m3\n", sum * d * d * d);

    const std::string dir = Program_Temp_Folder() + "trench_fraction_bench/";
    std::filesystem::create_directories(dir);
    {
        std::vector<double> segs;
        // Four doubles a segment, in the order the script unpacks after reshaping to rows of four.
        for (const TTrenchSegment& s : trench.Segments) segs.insert(segs.end(), {s.X1, s.Y1, s.X2, s.Y2});
        std::ofstream(dir + "segments.bin", std::ios::binary)
            .write(reinterpret_cast<const char*>(segs.data()), static_cast<std::streamsize>(segs.size() * 8));
        std::vector<double> nodes;
        // The Y index runs fastest, as reshape(gnx, gny) expects; swapping the loops would
        // transpose the ground without any error.
        for (int i = 0; i < gnx; ++i)
            for (int j = 0; j < gny; ++j) nodes.push_back(ground.Data[i][j]);
        std::ofstream(dir + "ground.bin", std::ios::binary)
            .write(reinterpret_cast<const char*>(nodes.data()), static_cast<std::streamsize>(nodes.size() * 8));
        std::ofstream(dir + "fractions.py") << Numpy_Fractions;
    }
    const std::string python = "/usr/bin/python3", log = dir + "numpy.log";
    double wall = 0;
    // Trying the import alone first tells a missing numpy from a script that fails. The skipped
    // comparison still returns 1, so it cannot pass for agreement.
    if (!bench::Run(python, {"-c", "import numpy"}, log, wall)) {
        std::printf("  numpy not found (python3-numpy): comparison skipped\n");
        return 1;
    }
    std::vector<std::string> args = {dir + "fractions.py", dir + "segments.bin", dir + "ground.bin", dir + "q.bin"};
    // The script reads these by position: 13 real numbers, then the 7 integers added below. A new
    // value has to be added in both places, with the slice bounds adjusted.
    for (double v : {0.0, 0.0, z0, d, d, d, trench.Width, trench.Depth, trench.Slope, ground.X_Min, ground.Y_Min,
                     ground.X_Spacing, ground.Y_Spacing})
        args.push_back(Num(v));
    for (int v : {w.I0, w.I1, w.J0, w.J1, nz, gnx, gny}) args.push_back(std::to_string(v));
    double best = 1e300, their_mb = 0;
    for (int r = 0; r < runs; ++r) {
        if (!bench::Run(python, args, log, wall)) {
            std::printf("  numpy failed:\n%s\n", bench::Tail(log).c_str());
            return 1;
        }
        const std::string last = bench::Last_Line(log);
        const double s = bench::Peer_Seconds(last, "numpy");
        // The memory figure is taken together with the best time, so both describe the same run.
        if (s > 0 && s < best) best = s, their_mb = bench::Peer_Seconds(last, "mb");
    }
    std::printf("  numpy (one thread, whole-array operations): %.3f s, peak memory %.0f MB\n", best, their_mb);
    std::printf("  ratio numpy / ours:");
    bool faster = true;
    for (std::size_t i = 0; i < t.workers.size(); ++i) {
        std::printf("  %d: %.1f", t.workers[i], best / t.seconds[i]);
        faster = faster && t.seconds[i] < best;
    }
    std::printf("\n  ours faster on every worker count: %s\n", faster ? "yes" : "NO");

    const std::vector<std::uint16_t> theirs = bench::Read_Raw<std::uint16_t>(dir + "q.bin", voxels);
    std::size_t differ = 0;
    // A short or missing file has to stop here, because the loop below reads theirs at every voxel
    // index.
    if (theirs.size() != voxels) {
        std::printf("  short numpy output\n");
        return 1;
    }
    // Each comparison adds 0 or 1. There is no tolerance: a difference of one quarter in a single
    // voxel fails the run.
    for (std::size_t i = 0; i < voxels; ++i) differ += theirs[i] != ours[i];
    std::printf("  agreement with numpy: %zu voxels compared, %zu differ\n", voxels, differ);
    std::filesystem::remove_all(dir);
    return differ == 0 && same_on_all ? 0 : 1;
}
