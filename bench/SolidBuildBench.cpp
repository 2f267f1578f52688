// The solid build driver side by side with scipy's cKDTree: a 200 x 200 x 100 solid from
// 100,000 scattered points (the project's lattice, spacings 5, 5, 1) through Model_Solid_From_Points with algorithm 10 (the closest point
// of each of the eight octants, inverse-square weights), no cutoffs, faults, filters or
// smoothing, the solid file included. The reference (python3-scipy) computes the same estimator
// on the same voxel centres, widening its k-nearest query until every octant the points can
// reach is settled; the values must agree within single-precision rounding. Algorithm 12 (the
// closest point) is compared with cKDTree.query(k=1) exactly. The build runs once per worker
// count; the solids of every worker count must be identical. A plain program, not a test:
//   cmake -S . -B build -DVANTREL_BUILD_BENCH=ON && cmake --build build --target bench_SolidBuildBench
//   build/bench/bench_SolidBuildBench [--points N] [--nx N] [--nz N] [--runs N] [--workers 1,4]

#include "bench/Bench_Support.h"
#include "datasheet/Particle_Core.h"
#include "modelling/Solid_Core.h"
#include "modelling/Solid_Modeler.h"
#include "settings/ProjectData.h"
#include "settings/VnDNA.h"
#include "shell/Program_Services.h"

#include <QCoreApplication>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using bench::Clock;
using bench::Seconds_Since;

// Builds a synthetic point set, runs the solid builder on it for each worker count, then has a
// Python script estimate the same voxels and compares the two voxel by voxel. The project set up
// first supplies the settings and lattice through global pointers, so it must outlive the builds.
// The finished solid's own grid is passed to the script, which keeps both sides on the same nodes.
// Points, script, log and results pass through one temporary directory that is removed at the end.
// A mismatch between worker counts or with the reference makes the exit code nonzero.
struct TOptions {
    int points = 100000, nx = 200, nz = 100, runs = 1;
};

// Arguments: the points file, nine grid numbers, the output file, the algorithm. The query returns
// neighbours by rising distance, so the first hit in an octant is its closest point; an offset of
// (-3, 4, 2) falls in octant 1. Nodes with a reachable octant still empty are asked again with k =
// 32, 128, 512 and so on, until k covers all points. A node whose squared distance to its nearest
// point is at most 1e-7 takes that point's value, which avoids dividing by zero. The last line
// printed is the time in seconds.
const char* const Reference = R"PY(
import sys, time
import numpy as np
from scipy.spatial import cKDTree
P = np.fromfile(sys.argv[1], dtype='<f8').reshape(-1, 4)
x0, dx, nx, y0, dy, ny, z0, dz, nz = [float(v) for v in sys.argv[2:11]]
nx, ny, nz = int(nx), int(ny), int(nz)
algorithm = int(sys.argv[12])
t0 = time.perf_counter()
tree = cKDTree(P[:, :3])
N = len(P)
lo, hi = P[:, :3].min(axis=0), P[:, :3].max(axis=0)
gx = x0 + dx * np.arange(nx); gy = y0 + dy * np.arange(ny); gz = z0 + dz * np.arange(nz)
Q = np.stack(np.meshgrid(gx, gy, gz, indexing='ij'), axis=-1).reshape(-1, 3)
out = np.empty(len(Q))
step = 100000
for a in range(0, len(Q), step):
    q = Q[a:a + step]
    if algorithm == 12:
        d, i = tree.query(q, k=1, workers=-1)
        out[a:a + step] = P[i, 3]
        continue
    # Octants the points' box can reach: 0-3 above the node, 4-7 level or below; the quadrant
    # counts X <= and Y <= of the node as lower.
    lx, ux = lo[0] <= q[:, 0], hi[0] > q[:, 0]
    ly, uy = lo[1] <= q[:, 1], hi[1] > q[:, 1]
    ab, be = hi[2] > q[:, 2], lo[2] <= q[:, 2]
    quad = [lx & ly, lx & uy, ux & uy, ux & ly]
    reach = np.stack([quad[o % 4] & (ab if o < 4 else be) for o in range(8)], axis=1)
    res = np.empty(len(q))
    todo = np.arange(len(q))
    k = 32
    while todo.size:
        kk = min(k, N)
        # Wide queries in small batches, so that memory stays bounded.
        batch = max(1, 4000000 // kk)
        left = []
        for b in range(0, todo.size, batch):
            t = todo[b:b + batch]
            d, i = tree.query(q[t], k=kk, workers=-1)
            if kk == 1:
                d, i = d[:, None], i[:, None]
            p = P[i]
            rx = p[..., 0] - q[t, None, 0]; ry = p[..., 1] - q[t, None, 1]; rz = p[..., 2] - q[t, None, 2]
            oc = np.where(rx <= 0, np.where(ry <= 0, 0, 1), np.where(ry > 0, 2, 3)) + 4 * (rz <= 0)
            first = np.full((len(t), 8), -1)
            for o in range(8):
                m = oc == o
                has = m.any(axis=1)
                first[has, o] = m[has].argmax(axis=1)
            settled = ((first >= 0) | ~reach[t]).all(axis=1) | (kk >= N)
            s = t[settled]
            ds, gs, fs = d[settled], p[settled][..., 3], first[settled]
            num = np.zeros(len(s)); den = np.zeros(len(s))
            rows = np.arange(len(s))
            for o in range(8):
                ok = fs[:, o] >= 0
                dd = ds[rows[ok], fs[ok, o]]
                num[ok] += gs[rows[ok], fs[ok, o]] / (dd * dd)
                den[ok] += 1 / (dd * dd)
            v = num / den
            on = ds[:, 0] * ds[:, 0] <= 1e-7
            v[on] = gs[on, 0]
            res[s] = v
            left.append(t[~settled])
        todo = np.concatenate(left)
        k *= 4
    out[a:a + step] = res
t = time.perf_counter() - t0
out.tofile(sys.argv[11])
print('%.6f' % t)
)PY";

// Owns the settings objects and publishes them through the globals DNA and Project for its
// lifetime. Only one may exist at a time, since a second would overwrite the pointers and the
// first to go would clear them.
struct TProject {
    TDNA dna;
    TProjectData project;
    TProject(const std::string& root, const TOptions& o)
    {
        dna.Set_Tables_Folder(std::string(VN_TABLES_DIR) + "/");
        dna.Set_Config_Folder(root + "config");
        dna.Set_User_Root_Folder(root + "data");
        DNA = &dna;
        dna.Set_Global_INI();
        const std::string folder = root + "data/Bench/";
        std::filesystem::create_directories(folder + "System");
        // The temporary stream closes at the end of this statement, so the settings are on disk
        // before Open_Settings is given the folder.
        std::ofstream(folder + "System/Project.ini")
            << "[PROJECT]\nHARDWIRE_DIMENSIONS=1\n[MOD]\nALGORITHM=10\n[NULL]\nSET_UNDEFINED_TO_NULL=1\n";
        Project = &project;
        project.Open_Settings(folder);
        // The project's lattice: voxel centres half a cell inside the points' box.
        project.X.Min = project.Y.Min = 2.5;
        // With 200 nodes the centres run from 2.5 to 997.5 inside a box of 0 to 1000; in Z, 100
        // nodes run from 0.5 to 99.5. X and Y share one node count, so --nx changes both.
        project.X.Spacing = project.Y.Spacing = 5;
        project.X.Nodes = project.Y.Nodes = o.nx;
        project.Z.Min = 0.5;
        project.Z.Spacing = 1;
        project.Z.Nodes = o.nz;
    }
    // The globals are cleared here because the members they point to are destroyed right after
    // this body.
    ~TProject()
    {
        Project = nullptr;
        DNA = nullptr;
    }
};

// Scattered points over [0, 5 nx]^2 x [0, nz].
TParticles Make_Particles(const TOptions& o)
{
    // A fixed seed gives the same points on every run with the same options. The three draws below
    // are separate declarators, so their order is fixed too.
    std::mt19937_64 rng(20261219);
    const double w = 5.0 * o.nx, h = o.nz;
    std::uniform_real_distribution<double> u(0, 1);
    TParticles p;
    p.Initialize(XYZG_Particles);
    for (int i = 0; i < o.points; ++i) {
        const double x = w * u(rng), y = w * u(rng), z = h * u(rng);
        p.Add_XYZG(i, x, y, z, 50 * std::sin(x / 150) * std::cos(y / 200) + 0.3 * z);
    }
    p.Finalize(0, false, true, "");
    return p;
}

// A full copy, so that one run's values can still be compared after the next build replaces the
// solid.
std::vector<float> Voxels(const TSolid& s) { return {s.Model.Values(), s.Model.Values() + s.Model.Count()}; }

// Returns 0 when all runs agree bit for bit and the reference matches, otherwise 1. The reference
// is computed once, against the solid left by the last run.
int Bench_Algorithm(const TOptions& o, const std::string& dir, int algorithm, const TParticles& particles)
{
    std::printf("Algorithm %d through Model_Solid_From_Points: %d points\n", algorithm, particles.Population);
    std::unique_ptr<TSolid> solid;
    std::vector<float> first;
    bool identical = true, ok = true;
    const bench::TPeak_Memory memory;
    const bench::TWorker_Times times = bench::Time_Per_Worker_Count(o.runs, [&] {
        // Every run starts from a fresh copy, leaving the caller's points untouched for the
        // reference file written later. Copying and finalizing happen inside the measured
        // callable.
        TParticles p;
        p.Copy_Particles(particles);
        p.Finalize(0, false, true, "");
        // The call stands before && ok so that it still runs after an earlier failure, while one
        // failure keeps ok false for good.
        ok = Model_Solid_From_Points(1, Generic_Flavor, p, false, "", dir + "bench.VnMod", algorithm, solid, nullptr) &&
             ok;
        if (!solid) return;
        std::vector<float> v = Voxels(*solid);
        // The first solid becomes the baseline; later ones must match it in size and in every
        // byte, with no rounding tolerance.
        if (first.empty()) first = std::move(v);
        else identical = identical && v.size() == first.size() &&
                         std::memcmp(v.data(), first.data(), v.size() * sizeof(float)) == 0;
    });
    if (!ok || !solid) {
        std::printf("  the build failed\n");
        return 1;
    }
    const TSolid& s = *solid;
    std::printf("  solid %d x %d x %d = %lld voxels\n", s.X_Nodes, s.Y_Nodes, s.Z_Nodes,
                static_cast<long long>(s.X_Nodes) * s.Y_Nodes * s.Z_Nodes);
    times.Print("ours, seconds per worker count (build and save)");
    std::printf("  peak memory: %.0f MB resident (%.0f MB above the %.0f MB before)\n", memory.Peak_MB(),
                memory.Peak_MB() - memory.Start_MB(), memory.Start_MB());
    std::printf("  solids of every worker count identical: %s\n", identical ? "yes" : "NO");
    int rc = identical ? 0 : 1;

    const std::string python = std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
    const std::string log = dir + "scipy.log";
    {
        std::vector<double> flat;
        // Four doubles per point, 32 bytes, in the order the script reshapes to rows of X, Y, Z
        // and value.
        for (int i = 0; i < particles.Population; ++i)
            flat.insert(flat.end(), {particles.X3.Dat[i], particles.Y3.Dat[i], particles.Z3.Dat[i], particles.G.Dat[i]});
        std::ofstream(dir + "points.bin", std::ios::binary)
            .write(reinterpret_cast<const char*>(flat.data()), static_cast<std::streamsize>(flat.size() * 8));
        std::ofstream(dir + "reference.py") << Reference;
    }
    char args[9][40];
    const double v[9] = {s.X_Min, s.X_Spacing, double(s.X_Nodes), s.Y_Min, s.Y_Spacing, double(s.Y_Nodes),
                         s.Z_Min, s.Z_Spacing, double(s.Z_Nodes)};
    std::vector<std::string> a{dir + "reference.py", dir + "points.bin"};
    // 17 significant digits carry a double through text unchanged, so the script computes exactly
    // the same node positions.
    for (int i = 0; i < 9; ++i) std::snprintf(args[i], sizeof args[i], "%.17g", v[i]), a.push_back(args[i]);
    a.push_back(dir + "reference.bin");
    a.push_back(std::to_string(algorithm));
    double wall = 0;
    if (!bench::Run(python, a, log, wall)) {
        std::printf("  scipy reference failed or missing (python3-scipy):\n%s\n", bench::Tail(log).c_str());
        return 1;
    }
    const std::string last = bench::Last_Line(log);
    const double theirs_s = std::atof(last.c_str());
    std::printf("  scipy cKDTree reference (tree and values): %.3f s\n", theirs_s);
    std::printf("  ratio scipy / ours (all workers): %.1f; (one worker): %.1f\n", theirs_s / times.All(),
                theirs_s / times.One());

    std::vector<double> ref(static_cast<std::size_t>(s.Model.Count()));
    // Reading fewer bytes than one double per voxel sets the fail state, which ends the comparison
    // below.
    std::ifstream r(dir + "reference.bin", std::ios::binary);
    r.read(reinterpret_cast<char*>(ref.data()), static_cast<std::streamsize>(ref.size() * 8));
    if (!r) {
        std::printf("  short reference output\n");
        return 1;
    }
    long long beyond = 0, compared = 0;
    double worst = 0;
    for (int x = 0; x < s.X_Nodes; ++x)
        for (int y = 0; y < s.Y_Nodes; ++y)
            for (int z = 0; z < s.Z_Nodes; ++z) {
                // Z varies fastest, as in the script's output. For 200 x 200 x 100, voxel (1, 2,
                // 3) is at (1 * 200 + 2) * 100 + 3 = 20203. Widening x first keeps the product
                // from overflowing int on large grids.
                const double t = ref[(static_cast<std::size_t>(x) * s.Y_Nodes + y) * s.Z_Nodes + z];
                const float ours = s.Model[x][y][z];
                ++compared;
                if (algorithm == 12) {
                    // The reference is narrowed to float first, since the solid stores floats;
                    // after that the values must be equal.
                    if (ours != static_cast<float>(t)) ++beyond;
                } else {
                    // The floor of 1e-30 prevents division by zero when the reference is 0. At a
                    // reference of 50 the limit below allows a difference of about 6e-6.
                    const double rel = std::fabs(ours - t) / std::max(std::fabs(t), 1e-30);
                    worst = std::max(worst, rel);
                    if (rel > 1.2e-7) ++beyond;  // single-precision rounding of the reference
                }
            }
    if (algorithm == 12)
        std::printf("  agreement with cKDTree.query(k=1): %lld voxels, %lld differ\n", compared, beyond);
    else
        std::printf("  agreement with the reference: %lld voxels, largest relative difference %.3g, %lld beyond "
                    "single-precision rounding\n",
                    compared, worst, beyond);
    return beyond ? 1 : rc;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Install_Program_Services();
    TOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Consumes the next argument by advancing i. A missing or non-numeric value gives 0, which
        // --runs raises to 1; --workers without a value ends as an unknown argument.
        const auto value = [&]() { return i + 1 < argc ? std::atoi(argv[++i]) : 0; };
        if (a == "--points") o.points = value();
        else if (a == "--nx") o.nx = value();
        else if (a == "--nz") o.nz = value();
        else if (a == "--runs") o.runs = std::max(1, value());
        else if (a == "--workers" && i + 1 < argc) bench::Choose_Worker_Counts(argv[++i]);
        else {
            std::fprintf(stderr, "unknown argument %s\n", a.c_str());
            return 2;
        }
    }
    // mkdtemp replaces the six X characters in place, so it needs this writable string, which
    // afterwards holds the real directory name.
    std::string tmpl = (std::filesystem::temp_directory_path() / "vn_solid_build_bench_XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) return 2;
    // The trailing slash matters because file names are simply appended to dir.
    const std::string dir = tmpl + "/";
    bench::Load_Line();
    int rc = 0;
    {
        // The inner scope destroys the particles, then the project, before the directory holding
        // its settings is deleted.
        TProject project(dir, o);
        const TParticles particles = Make_Particles(o);
        // Combining with |= lets the second algorithm run even when the first one fails, and keeps
        // either failure in the exit code.
        rc |= Bench_Algorithm(o, dir, 10, particles);
        rc |= Bench_Algorithm(o, dir, 12, particles);
    }
    bench::Load_Line();
    std::filesystem::remove_all(dir);
    return rc;
}
