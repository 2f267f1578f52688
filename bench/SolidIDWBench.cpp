// The solid inverse distance with its 64 nearest points beside scipy's cKDTree: 50,000 scattered
// points over [0, 1000]^2 x [0, 100] into 200 x 200 x 100 voxels, weights 1 / d^2 (both
// exponents 2), the nearest point's value within 1e-7 of a voxel centre. The reference
// (python3-scipy) queries k = 64 with workers=-1, a few layers at a time so that its neighbour
// arrays stay small, from building its tree to the voxel values; ours runs Process_Model, tree
// included. Every voxel is compared. Prints the times per worker count on our side, the
// reference's worker count, the ratio ours / reference, the agreement and both peak memories.
// A plain program, not a test:
//   cmake -S . -B build -DVANTREL_BUILD_BENCH=ON && ninja -C build bench_SolidIDWBench
//   build/bench/bench_SolidIDWBench [--points N] [--nx N] [--nz N] [--runs N] [--workers 1,15]

#include "bench/Bench_Support.h"
#include "bench/Solid_Bench_Support.h"
#include "core/Private_Temp_Folder.h"
#include "modelling/GetOps.h"
#include "modelling/SolidM_IDW.h"

#include <QCoreApplication>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

struct TOptions {
    int points = 50000, nx = 200, nz = 100, runs = 1;
};

const char* const Scipy_IDW = R"PY(
import resource, sys, time
import numpy as np
from scipy.spatial import cKDTree
pts = np.fromfile(sys.argv[1]).reshape(-1, 4)
nx, ny, nz = int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
sx, sy, sz = float(sys.argv[5]), float(sys.argv[6]), float(sys.argv[7])
t0 = time.perf_counter()
tree = cKDTree(pts[:, :3])
g = pts[:, 3]
X, Y = np.meshgrid(np.arange(nx) * sx, np.arange(ny) * sy, indexing='ij')
X, Y = X.ravel(), Y.ravel()
out = np.empty((nz, nx * ny))
layers = max(1, 250000 // (nx * ny))
for z0 in range(0, nz, layers):
    zs = range(z0, min(nz, z0 + layers))
    q = np.concatenate([np.column_stack([X, Y, np.full(X.shape, z * sz)]) for z in zs])
    d, i = tree.query(q, k=64, workers=-1)
    with np.errstate(divide='ignore'):
        w = 1.0 / (d * d)
        v = (g[i] * w).sum(axis=1) / w.sum(axis=1)
    hit = d[:, 0] <= 1e-7
    v[hit] = g[i[hit, 0]]
    out[z0:z0 + len(zs)] = v.reshape(len(zs), -1)
t = time.perf_counter() - t0
out.tofile(sys.argv[8])
print('%.6f %.1f' % (t, resource.getrusage(resource.RUSAGE_SELF).ru_maxrss / 1024.0))
)PY";

std::unique_ptr<TSolid> Fill(const TOptions& o)
{
    auto s = bench::Empty_Solid(o.nx, o.nx, o.nz);
    TModeler_IDW_Advanced_Fast m;
    m.Solid = s.get();
    m.IntCube = TIntCube{0, o.nx - 1, o.nx, 0, o.nx - 1, o.nx, 0, o.nz - 1, o.nz};
    m.MultiThread = true;
    if (!m.Process_Model()) std::fprintf(stderr, "the estimator failed\n");
    return s;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    TOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto next = [&] { return i + 1 < argc ? std::atoi(argv[++i]) : 0; };
        if (a == "--points") o.points = next();
        else if (a == "--nx") o.nx = next();
        else if (a == "--nz") o.nz = next();
        else if (a == "--runs") o.runs = std::max(1, next());
        else if (a == "--workers" && i + 1 < argc) bench::Choose_Worker_Counts(argv[++i]);
    }
    bench::Load_Line();
    std::mt19937_64 rng(20261228);
    Control_Points.Initialize();
    bench::Add_Scattered_Points(o.points, rng);
    ModOps = TModOps{};
    ModOps.IDW_Horizontal_Exponent = 2;
    ModOps.IDW_Vertical_Exponent = 2;
    ModOps.IDW_Max_Points = 64;
    ModOps.IDW_Max_Points_BH = 64;

    std::printf("Solid inverse distance: %d points, %d x %d x %d voxels, 64 nearest, power 2\n", o.points, o.nx, o.nx,
                o.nz);
    std::unique_ptr<TSolid> ours;
    const bench::TPeak_Memory memory;
    const bench::TWorker_Times t = bench::Time_Per_Worker_Count(o.runs, [&] { ours = Fill(o); });
    t.Print("ours, seconds per worker count");
    std::printf("  peak memory: %.0f MB resident (%.0f MB before)\n", memory.Peak_MB(), memory.Start_MB());

    const std::string dir = Program_Temp_Folder() + "solid_idw_bench/";
    std::filesystem::create_directories(dir);
    {
        std::vector<double> raw;
        for (int i = 0; i < Control_Points.Population; ++i) {
            const xyzg_type& p = Control_Points.Dat[static_cast<std::size_t>(i)];
            raw.insert(raw.end(), {p.X, p.Y, p.Z, p.G});
        }
        std::ofstream(dir + "points.bin", std::ios::binary)
            .write(reinterpret_cast<const char*>(raw.data()), static_cast<std::streamsize>(raw.size() * sizeof(double)));
        std::ofstream(dir + "idw.py") << Scipy_IDW;
    }
    const std::string python = "/usr/bin/python3", log = dir + "scipy.log";
    double wall = 0;
    if (!bench::Run(python, {"-c", "import scipy.spatial"}, log, wall)) {
        std::printf("  scipy not found (python3-scipy, bench/install-bench-deps.sh): comparison skipped\n");
        return 0;
    }
    char num[6][32];
    std::snprintf(num[0], 32, "%d", o.nx);
    std::snprintf(num[1], 32, "%d", o.nz);
    std::snprintf(num[2], 32, "%.17g", ours->X_Spacing);
    std::snprintf(num[3], 32, "%.17g", ours->Y_Spacing);
    std::snprintf(num[4], 32, "%.17g", ours->Z_Spacing);
    double best = 1e300, their_mb = 0;
    for (int r = 0; r < o.runs; ++r) {
        if (!bench::Run(python, {dir + "idw.py", dir + "points.bin", num[0], num[0], num[1], num[2], num[3], num[4],
                                 dir + "idw.bin"},
                        log, wall)) {
            std::printf("  scipy failed:\n%s\n", bench::Tail(log).c_str());
            return 1;
        }
        double s = 0, mb = 0;
        if (std::sscanf(bench::Last_Line(log).c_str(), "%lf %lf", &s, &mb) == 2 && s < best) best = s, their_mb = mb;
    }
    std::printf("  scipy cKDTree (query workers=-1, %d processors), tree and values: %.3f s, peak memory %.0f MB\n",
                Logical_Processor_Count(), best, their_mb);
    std::printf("  ratio ours / scipy: all %d workers %.2f, 1 worker %.2f\n", t.workers.back(), t.All() / best,
                t.One() / best);

    const std::size_t n = static_cast<std::size_t>(o.nx) * o.nx * o.nz;
    std::vector<double> theirs(n);
    std::ifstream in(dir + "idw.bin", std::ios::binary);
    in.read(reinterpret_cast<char*>(theirs.data()), static_cast<std::streamsize>(n * sizeof(double)));
    if (!in) {
        std::printf("  short scipy output\n");
        return 1;
    }
    long long compared = 0, beyond = 0;
    double max_rel = 0;
    for (int z = 0; z < o.nz; ++z)
        for (int x = 0; x < o.nx; ++x)
            for (int y = 0; y < o.nx; ++y) {
                const float v = ours->Node(x, y, z);
                const double w = theirs[(static_cast<std::size_t>(z) * o.nx + x) * o.nx + y];
                // What storing the value as a float may change is not a difference.
                const double off = std::max(0.0, std::fabs(v - w) - bench::Float_Rounding(v));
                const double rel = off / std::max(std::fabs(w), 1e-12);
                ++compared;
                max_rel = std::max(max_rel, rel);
                if (!(rel <= 1e-6)) ++beyond;
            }
    std::printf("  agreement with scipy: %lld voxels compared, largest relative difference beyond float rounding "
                "%.3g, %lld beyond 1e-6\n",
                compared, max_rel, beyond);
    std::filesystem::remove_all(dir);
    return beyond == 0 ? 0 : 1;
}
