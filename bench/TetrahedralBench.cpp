// The tetrahedral mesh estimator (code 23) beside scipy: 20,000 points in general position into
// 200 x 200 x 100 voxels, against scipy.spatial.Delaunay with LinearNDInterpolator on the same
// normalised coordinates ((P - minimum) / the largest extent) at the voxel centres. Prints our
// time per worker count (the mesh is built on the calling thread, the voxels are set on the
// pool), scipy's, their ratio, the peak memory, the voxels defined by one side only and the
// largest difference inside the hull (ours is stored as a float: its rounding is allowed beside
// 1e-9 of the G range). The mesh is built once more with the scan of every tetrahedron per
// insertion to show the walk gives the same list. A plain program:
//   build/bench/bench_TetrahedralBench [--points N] [--nx N] [--ny N] [--nz N] [--runs N]
//       [--workers 1,2,4] [--no-scan]

#include "bench/Bench_Support.h"
#include "bench/Solid_Bench_Support.h"
#include "core/Private_Temp_Folder.h"
#include "modelling/GetOps.h"
#include "modelling/Modeler_Core.h"
#include "modelling/Solid_Core.h"
#include "modelling/Tetrahedral_Mesh.h"
#include "modelling/Tetrahedral_Solid.h"
#include "settings/Logger.h"

#include <QCoreApplication>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// Fills the global Control_Points with seeded points, estimates a solid from them and keeps the
// last one, then times the mesh by itself and hands the same points and grid to a Python script.
// The two sets of voxels are finally compared one by one. The points must be made before anything
// else, since the estimator, the vertex list and the exported file all read that global.
// Differences are printed and do not affect the exit code, which is 1 when the estimator or the
// script fails or the script's values are short.
struct TOptions {
    int points = 20000, nx = 200, ny = 200, nz = 100, runs = 1;
    bool scan = true;
};

void Make_Points(int n)
{
    // A fixed seed, so repeated runs with the same count mesh the same points.
    std::mt19937_64 rng(23);
    Control_Points.Initialize();
    bench::Add_Scattered_Points(n, rng);
}

template <typename T>
void Write_Binary(const std::string& file, const std::vector<T>& v)
{
    // Writes the elements as they lie in memory, without a header, so T must be trivially
    // copyable. The script reads the points back as little-endian doubles.
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(v.data()), static_cast<std::streamsize>(v.size() * sizeof(T)));
}

// The estimator's vertex list: distinct normalised points, then the enclosing corners.
std::vector<TMesh_Vertex> Mesh_Vertices(int& data)
{
    const TPoints& cp = Control_Points;
    // One scale for the three axes keeps the shape of the point cloud, on which the Delaunay mesh
    // depends. With the box used here X and Y span about 0 to 1 and Z about 0 to 0.1.
    const double scale = std::max({cp.X_Max - cp.X_Min, cp.Y_Max - cp.Y_Min, cp.Z_Max - cp.Z_Min});
    std::vector<TMesh_Vertex> v;
    for (int i = 0; i < cp.Population; ++i) {
        const xyzg_type& p = cp.Dat[static_cast<std::size_t>(i)];
        v.push_back({(p.X - cp.X_Min) / scale, (p.Y - cp.Y_Min) / scale, (p.Z - cp.Z_Min) / scale});
    }
    // Taken before the corners are appended, so indices below data are real points and the four
    // from data on are the enclosing corners.
    data = static_cast<int>(v.size());
    // The corners make a tetrahedron far larger than the data. Its slanted face lies on x + y + z
    // = 32, while a normalised point sums to at most 3, so each point is well inside.
    for (const TMesh_Vertex& e : {TMesh_Vertex{-32, -32, -32}, TMesh_Vertex{96, -32, -32}, TMesh_Vertex{-32, 96, -32},
                                  TMesh_Vertex{-32, -32, 96}})
        v.push_back(e);
    return v;
}

// The script's clock covers normalising, meshing and interpolating, but not reading or writing
// files. Voxels outside the hull come back as NaN, which the comparison below takes as undefined.
const char* const Scipy_Linear = R"PY(
import sys, time
import numpy as np
from scipy.spatial import Delaunay
from scipy.interpolate import LinearNDInterpolator
pts = np.fromfile(sys.argv[1], dtype='<f8').reshape(-1, 4)
x0, dx, nx, y0, dy, ny, z0, dz, nz = [float(v) for v in sys.argv[2:11]]
nx, ny, nz = int(nx), int(ny), int(nz)
origin = pts[:, :3].min(axis=0)
scale = (pts[:, :3].max(axis=0) - origin).max()
t0 = time.perf_counter()
norm = (pts[:, :3] - origin) / scale
# Voxel centres in our order: x outer, then y, then z.
X, Y, Z = np.meshgrid(x0 + np.arange(nx) * dx, y0 + np.arange(ny) * dy, z0 + np.arange(nz) * dz, indexing='ij')
centres = np.column_stack(((X.ravel() - origin[0]) / scale, (Y.ravel() - origin[1]) / scale,
                           (Z.ravel() - origin[2]) / scale))
tri = Delaunay(norm)
v = LinearNDInterpolator(tri, pts[:, 3])(centres)
t = time.perf_counter() - t0
v.astype('<f8').tofile(sys.argv[11])
open(sys.argv[12], 'w').write('%.6f %d\n' % (t, len(tri.simplices)))
)PY";

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    TOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto next = [&] { return i + 1 < argc ? std::atoi(argv[++i]) : 0; };
        // A tetrahedron needs four points.
        if (a == "--points") o.points = std::max(4, next());
        else if (a == "--nx") o.nx = std::max(2, next());
        else if (a == "--ny") o.ny = std::max(2, next());
        else if (a == "--nz") o.nz = std::max(2, next());
        else if (a == "--runs") o.runs = std::max(1, next());
        else if (a == "--no-scan") o.scan = false;
        else if (a == "--workers" && i + 1 < argc) bench::Choose_Worker_Counts(argv[++i]);
    }
    bench::Load_Line();
    // Puts the global modelling options back to their defaults.
    ModOps = TModOps{};
    const std::string dir = Program_Temp_Folder() + "tetrahedral_bench/";
    std::filesystem::create_directories(dir);
    std::printf("Tetrahedral mesh estimator: %d points, %d x %d x %d voxels\n", o.points, o.nx, o.ny, o.nz);
    Make_Points(o.points);

    // Declared outside the timed function so that the solid of the last run survives for the
    // comparison.
    std::unique_ptr<TSolid> s;
    bool built = false;
    const bench::TPeak_Memory memory;
    const bench::TWorker_Times t = bench::Time_Per_Worker_Count(o.runs, [&] {
        // A new solid for each run, so no voxel set by an earlier run can pass for a result of
        // this one. Making it is part of the measured time.
        s = bench::Empty_Solid(o.nx, o.ny, o.nz);
        TModeler_Core core;
        core.MultiThread = true;
        // The core gets a plain pointer; s keeps ownership and must outlive it.
        core.Solid = s.get();
        // First index, last index and count for each axis, covering the whole solid: 0, 199, 200
        // for 200 nodes.
        core.IntCube = TIntCube{0, o.nx - 1, o.nx, 0, o.ny - 1, o.ny, 0, o.nz - 1, o.nz};
        built = Interpolate_Tetrahedral_Solid(core);
    });
    t.Print("ours, seconds per worker count");
    std::printf("  peak memory: %.0f MB resident (%.0f MB before the case)\n", memory.Peak_MB(), memory.Start_MB());
    if (!built) {
        std::printf("  the estimator failed\n");
        return 1;
    }
    for (const std::string& line : s->MetaData) std::printf("  %s\n", line.c_str());

    int data = 0;
    const std::vector<TMesh_Vertex> vertices = Mesh_Vertices(data);
    auto t0 = bench::Clock::now();
    const TMesh_Result walk = Build_Tetrahedral_Mesh(vertices, data, TCavity_Search::Walk, nullptr);
    const double walk_s = bench::Seconds_Since(t0);
    std::printf("  mesh alone, walking to each cavity: %.3f s, %zu tetrahedra, %d insertions fell back to the scan\n",
                walk_s, walk.Mesh.size(), walk.Full_Scans);
    if (o.scan) {
        t0 = bench::Clock::now();
        const TMesh_Result scan = Build_Tetrahedral_Mesh(vertices, data, TCavity_Search::Full_Scan, nullptr);
        const double scan_s = bench::Seconds_Since(t0);
        bool same = scan.Mesh.size() == walk.Mesh.size();
        // Stricter than having the same set of tetrahedra: each position in the list must hold the
        // same vertices in the same order. The loop stops at the first difference.
        for (std::size_t k = 0; same && k < scan.Mesh.size(); ++k) same = scan.Mesh[k].V == walk.Mesh[k].V;
        std::printf("  mesh alone, scanning every tetrahedron: %.3f s; the same list: %s\n", scan_s, same ? "yes" : "NO");
    }

    std::vector<double> pts;
    for (int i = 0; i < Control_Points.Population; ++i) {
        const xyzg_type& p = Control_Points.Dat[static_cast<std::size_t>(i)];
        // Four doubles per point, matching the script's reshape into rows of X, Y, Z and G.
        pts.insert(pts.end(), {p.X, p.Y, p.Z, p.G});
    }
    Write_Binary(dir + "points.bin", pts);
    std::ofstream(dir + "linear.py") << Scipy_Linear;
    // Seventeen significant digits bring a double back unchanged, so the script computes its voxel
    // centres from exactly our origin and spacing. The node counts pass through as well, and the
    // script turns them back into integers.
    const auto num = [](double v) {
        char b[64];
        std::snprintf(b, sizeof b, "%.17g", v);
        return std::string(b);
    };
    const std::string python = std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
    double wall = 0;
    if (!bench::Run(python,
                    {dir + "linear.py", dir + "points.bin", num(s->X_Min), num(s->X_Spacing), num(o.nx), num(s->Y_Min),
                     num(s->Y_Spacing), num(o.ny), num(s->Z_Min), num(s->Z_Spacing), num(o.nz), dir + "scipy.bin",
                     dir + "scipy_time.txt"},
                    dir + "py.log", wall)) {
        std::printf("  python3 with scipy failed or is missing:\n%s\n", bench::Tail(dir + "py.log").c_str());
        return 1;
    }
    double py_time = 0;
    long long py_simplices = 0;
    // The script leaves its own time and tetrahedron count in this file, so starting Python and
    // loading the points stay out of the ratio.
    std::ifstream(dir + "scipy_time.txt") >> py_time >> py_simplices;
    std::printf("  scipy Delaunay + LinearNDInterpolator: %.3f s, %lld tetrahedra; ratio scipy / ours (all workers): %.1f\n",
                py_time, py_simplices, py_time / t.All());

    const std::size_t count = static_cast<std::size_t>(o.nx) * o.ny * o.nz;
    std::vector<double> theirs(count);
    std::ifstream in(dir + "scipy.bin", std::ios::binary);
    // The read fails if the file holds fewer than count doubles, which keeps a partial result from
    // being compared.
    if (!in.read(reinterpret_cast<char*>(theirs.data()), static_cast<std::streamsize>(count * sizeof(double)))) {
        std::printf("  scipy's values are short\n");
        return 1;
    }
    const double range = Control_Points.G_Max - Control_Points.G_Min;
    long long both = 0, within = 0, only_ours = 0, only_theirs = 0, neither = 0;
    double max_abs = 0;
    // Advances with z, the innermost loop, and so follows the script's order of x, then y, then z.
    std::size_t k = 0;
    for (int x = 0; x < o.nx; ++x)
        for (int y = 0; y < o.ny; ++y)
            for (int z = 0; z < o.nz; ++z, ++k) {
                // Ghost tells whether the estimator set the voxel; its counterpart on the other
                // side is a finite value. Each voxel falls into exactly one of the four groups, so
                // their counts add up to the whole solid.
                const bool ours_defined = s->Ghost[x][y][z] == Defined_Node;
                const bool theirs_defined = std::isfinite(theirs[k]);
                if (!ours_defined && !theirs_defined) ++neither;
                else if (!theirs_defined) ++only_ours;
                else if (!ours_defined) ++only_theirs;
                else {
                    ++both;
                    const float stored = s->Node(x, y, z);
                    const double rounding = bench::Float_Rounding(stored);
                    const double d = std::fabs(stored - theirs[k]);
                    max_abs = std::max(max_abs, d);
                    // The rounding term usually dominates: at 60 a float can be off by about
                    // 1.9e-6, while a G range of 130 adds just 1.3e-7. Without it, correct voxels
                    // would be counted as outside the tolerance.
                    if (d <= 1e-9 * range + rounding) ++within;
                }
            }
    std::printf("  voxels defined by both: %lld, of them within 1e-9 of the G range (%.3g) and the float rounding: %lld; "
                "largest difference %.3g\n",
                both, range, within, max_abs);
    std::printf("  defined by ours only: %lld; by scipy only: %lld; by neither: %lld\n", only_ours, only_theirs, neither);
    return 0;
}
