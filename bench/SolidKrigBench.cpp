// Solid kriging and radial basis functions beside their peers. Kriging: 20,000 scattered points
// into 100 x 100 x 40 voxels with one isotropic spherical model, beside R's gstat krige on
// x, y, z with the same vgm, nmax = 16, omax = 2 and a large maxdist, on as many forked
// processes (parallel::mclapply) as our workers; the voxels are compared
// where no kriging weight is negative and gstat picks the same neighbours (--explain N prints
// the first N that still differ). RBF: 3,000 points into
// 100 x 100 x 50 voxels beside scipy's RBFInterpolator (multiquadric, epsilon = 1 / s, no
// polynomial), rescaled onto the points' G range as ours. Prints the times per worker count,
// the ratio peer / ours on all workers, the agreement and the peak memory. A plain program:
//   build-bench/bench/bench_SolidKrigBench [--krig-points N] [--rbf-points N] [--nx N] [--ny N]
//       [--nz N] [--rbf-nz N] [--runs N] [--workers 1,2,4] [--no-krig] [--no-rbf] [--explain N]

#include "bench/Bench_Support.h"
#include "bench/Solid_Bench_Support.h"
#include "core/Private_Temp_Folder.h"
#include "modelling/GeoStat_Core.h"
#include "modelling/GetOps.h"
#include "modelling/Modeler_Core.h"
#include "modelling/Octant_Index.h"
#include "modelling/SolidM_Krig.h"
#include "modelling/SolidM_RBF.h"
#include "modelling/Solid_Core.h"
#include "settings/Logger.h"

#include <QCoreApplication>
#include <Eigen/Dense>

#include <algorithm>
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

struct TOptions {
    int krig_points = 20000, rbf_points = 3000, nx = 100, ny = 100, nz = 40, rbf_nz = 50, runs = 1;
    bool krig = true, rbf = true;
    int explain = 0;  // differing voxels to explain
};

void Make_Points(int n, unsigned seed)
{
    std::mt19937_64 rng(seed);
    Control_Points.Initialize();
    bench::Add_Scattered_Points(n, rng);
}

template <typename Make>
std::unique_ptr<TSolid> Fill(int nx, int ny, int nz, const Make& make, bool parallel)
{
    auto s = bench::Empty_Solid(nx, ny, nz);
    auto m = make();
    m->Solid = s.get();
    m->IntCube = TIntCube{0, nx - 1, nx, 0, ny - 1, ny, 0, nz - 1, nz};
    m->MultiThread = parallel;
    if (!m->Process_Model()) std::fprintf(stderr, "the estimator failed\n");
    return s;
}

void Write_Points(const std::string& file, const TPoints& pts)
{
    std::ofstream out(file, std::ios::binary);
    out << "x,y,z,g\n";
    char buf[128];
    for (int i = 0; i < pts.Population; ++i) {
        const xyzg_type& p = pts.Dat[static_cast<std::size_t>(i)];
        std::snprintf(buf, sizeof buf, "%.17g,%.17g,%.17g,%.17g\n", p.X, p.Y, p.Z, p.G);
        out << buf;
    }
}

void Write_Nodes(const std::string& file, const TSolid& s)
{
    std::ofstream out(file, std::ios::binary);
    out << "x,y,z\n";
    char buf[128];
    for (int x = 0; x < s.X_Nodes; ++x)
        for (int y = 0; y < s.Y_Nodes; ++y)
            for (int z = 0; z < s.Z_Nodes; ++z) {
                std::snprintf(buf, sizeof buf, "%.17g,%.17g,%.17g\n", s.X_Global(x), s.Y_Global(y), s.Z_Global(z));
                out << buf;
            }
}

struct TAgreement {
    long long compared = 0, within = 0;
    double max_abs = 0;
};

TAgreement Compare(const TSolid& s, const std::string& file, double tolerance)
{
    TAgreement a;
    std::ifstream in(file);
    for (int x = 0; x < s.X_Nodes; ++x)
        for (int y = 0; y < s.Y_Nodes; ++y)
            for (int z = 0; z < s.Z_Nodes; ++z) {
                double theirs = 0;
                if (!(in >> theirs)) return a;
                const double ours = s.Node(x, y, z);
                const double d = std::fabs(ours - theirs);
                ++a.compared;
                a.max_abs = std::max(a.max_abs, d);
                if (d <= tolerance) ++a.within;
            }
    return a;
}

// The ordinary kriging weights of the neighbours (spherical, nugget 0), negative ones kept.
Eigen::VectorXd Kriging_Weights(const TVariogram_Rec& v, const XYZGDist_Array& pts, int n, const xyz_type& N)
{
    const auto cov = [&](double h) {
        const double r = v.major_range;
        const double g = h > r ? 1 : 1.5 * h / r - 0.5 * (h / r) * (h / r) * (h / r);
        return 1 - g * v.relative_sill / v.relative_sill;
    };
    const auto dist = [](double ax, double ay, double az, double bx, double by, double bz) {
        return std::sqrt((ax - bx) * (ax - bx) + (ay - by) * (ay - by) + (az - bz) * (az - bz));
    };
    Eigen::MatrixXd K(n + 1, n + 1);
    Eigen::VectorXd r(n + 1);
    for (int a = 0; a < n; ++a) {
        for (int b = 0; b < n; ++b)
            K(a, b) = cov(dist(pts[a].X, pts[a].Y, pts[a].Z, pts[b].X, pts[b].Y, pts[b].Z));
        K(a, n) = K(n, a) = 1;
        r(a) = cov(dist(pts[a].X, pts[a].Y, pts[a].Z, N.X, N.Y, N.Z));
    }
    K(n, n) = 0;
    r(n) = 1;
    return K.fullPivLu().solve(r).head(n);
}

bool Has_Negative_Weight(const TVariogram_Rec& v, const XYZGDist_Array& pts, int n, const xyz_type& N)
{
    const Eigen::VectorXd w = Kriging_Weights(v, pts, n, N);
    for (int i = 0; i < n; ++i)
        if (w(i) < 0) return true;
    return false;
}

// Prints a voxel where ours and gstat differ: its neighbours by octant and what plain
// ordinary kriging of them gives, beside the value of the sixteen nearest points.
void Explain(const TVariogram_Rec& v, const xyz_type& N, const XYZGDist_Array& pts, int n, double ours, double theirs)
{
    const auto ok = [&](const XYZGDist_Array& p, int m) {
        const Eigen::VectorXd w = Kriging_Weights(v, p, m, N);
        double e = 0;
        for (int i = 0; i < m; ++i) e += w(i) * p[i].G;
        return e;
    };
    std::vector<TXYZGDist_Type> all;
    for (int i = 0; i < Control_Points.Population; ++i) {
        const xyzg_type& p = Control_Points.Dat[static_cast<std::size_t>(i)];
        const double d = std::sqrt((p.X - N.X) * (p.X - N.X) + (p.Y - N.Y) * (p.Y - N.Y) + (p.Z - N.Z) * (p.Z - N.Z));
        all.push_back({p.X, p.Y, p.Z, p.G, d});
    }
    std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.Dist < b.Dist; });
    XYZGDist_Array nearest{};
    for (int i = 0; i < 16; ++i) nearest[static_cast<std::size_t>(i)] = all[static_cast<std::size_t>(i)];
    std::printf("  voxel (%.4f, %.4f, %.4f): ours %.9g, gstat %.9g, plain kriging of ours %.9g, of the 16 nearest %.9g\n",
                N.X, N.Y, N.Z, ours, theirs, ok(pts, n), ok(nearest, 16));
    for (int i = 0; i < n; ++i)
        std::printf("    octant %d: (%.4f, %.4f, %.4f) g %.6f d %.4f\n", TModeler_Core::Octant_Of(N, {pts[i].X, pts[i].Y, pts[i].Z}),
                    pts[i].X, pts[i].Y, pts[i].Z, pts[i].G, pts[i].Dist);
}

// Whether every chosen point is among the Count nearest control points of the node.
bool Among_The_Nearest(const xyz_type& N, const XYZGDist_Array& pts, int n, int Count)
{
    double reach = 0;
    for (int i = 0; i < n; ++i) reach = std::max(reach, pts[i].Dist);
    int closer = 0;
    for (int i = 0; i < Control_Points.Population; ++i) {
        const xyzg_type& p = Control_Points.Dat[static_cast<std::size_t>(i)];
        const double d = std::sqrt((p.X - N.X) * (p.X - N.X) + (p.Y - N.Y) * (p.Y - N.Y) + (p.Z - N.Z) * (p.Z - N.Z));
        if (d <= reach && ++closer > Count) return false;
    }
    return true;
}

void Report(const char* name, const bench::TWorker_Times& t, const bench::TPeak_Memory& memory)
{
    t.Print(name);
    std::printf("  peak memory: %.0f MB resident (%.0f MB before the case)\n", memory.Peak_MB(), memory.Start_MB());
}

void Kriging(TOptions o, const std::string& dir)
{
    std::printf("Kriging: %d points, %d x %d x %d voxels, spherical (sill 1, range 300), 2 per octant\n",
                o.krig_points, o.nx, o.ny, o.nz);
    Make_Points(o.krig_points, 73);
    TVariogram_Rec v{TGeoStat::Variogram_Names[7], 0, 1, 90, 0, 300, 300, 1};
    const auto make = [&] {
        auto k = std::make_unique<TKriging3D>();
        k->Fixed_Model = v;
        k->Fixed_Type = 7;
        return k;
    };
    std::unique_ptr<TSolid> s;
    const bench::TPeak_Memory memory;
    const bench::TWorker_Times t =
        bench::Time_Per_Worker_Count(o.runs, [&] { s = Fill(o.nx, o.ny, o.nz, make, true); });
    Report("ours, seconds per worker count", t, memory);
    Write_Points(dir + "k_points.csv", Control_Points);
    Write_Nodes(dir + "k_nodes.csv", *s);
    // As many forked processes as our workers, each kriging a block of the voxels.
    const int forks = t.workers.back();
    std::ofstream(dir + "krige.R")
        << "suppressPackageStartupMessages({library(gstat); library(parallel)})\n"
           "pts <- read.csv('" << dir << "k_points.csv')\n"
           "nodes <- read.csv('" << dir << "k_nodes.csv')\n"
           "m <- vgm(psill = 1, model = 'Sph', range = 300)\n"
           "blocks <- split(seq_len(nrow(nodes)), rep(seq_len(" << forks << "), each = ceiling(nrow(nodes) / "
        << forks << "), length.out = nrow(nodes)))\n"
           "one <- function(b) krige(g ~ 1, ~x + y + z, data = pts, newdata = nodes[b, ], model = m, nmax = 16,"
           " omax = 2, maxdist = 1e9, debug.level = 0)$var1.pred\n"
           "tm <- system.time(k <- unlist(mclapply(blocks, one, mc.cores = " << forks << ")))\n"
           "write(sprintf('%.17g', k), '" << dir << "k_r.txt', ncolumns = 1)\n"
           "cat(sprintf('%.6f\\n', tm[['elapsed']]), file = '" << dir << "k_r_time.txt')\n";
    double wall = 0;
    if (!bench::Run("Rscript", {dir + "krige.R"}, dir + "r.log", wall)) {
        std::printf("  Rscript with gstat failed or is missing:\n%s\n", bench::Tail(dir + "r.log").c_str());
        return;
    }
    double r_time = 0;
    std::ifstream(dir + "k_r_time.txt") >> r_time;
    std::printf("  gstat krige on %d forked processes (mclapply): %.3f s; ratio ours / gstat (%d workers): %.3f\n", forks,
                r_time, forks, t.All() / r_time);
    // Ours drops negative weights and gstat keeps them: compare only voxels whose system has
    // none. gstat also takes its two per octant from the sixteen nearest points only, where ours
    // takes the two closest of each octant however far: on the faces of the points' box, where
    // half the octants are empty, it then ends with fewer points than ours. Compare only voxels
    // whose chosen points are all among the sixteen nearest, where both choose the same.
    std::ifstream in(dir + "k_r.txt");
    TModeler_Core search;
    search.Octant_Index = std::make_shared<TOctant_Index>(Control_Points);
    long long compared = 0, within = 0, negative = 0, other_neighbours = 0, other_within = 0;
    double max_abs = 0, other_max = 0;
    for (int x = 0; x < s->X_Nodes; ++x)
        for (int y = 0; y < s->Y_Nodes; ++y)
            for (int z = 0; z < s->Z_Nodes; ++z) {
                double theirs = 0;
                if (!(in >> theirs)) break;
                const xyz_type N{s->X_Global(x), s->Y_Global(y), s->Z_Global(z)};
                bool on = false;
                double g = 0;
                int n = 0;
                XYZGDist_Array pts;
                search.Find_Closest_Points_Within_Octants(N, 2, on, g, n, pts);
                if (!on && Has_Negative_Weight(v, pts, n, N)) {
                    ++negative;
                    continue;
                }
                // Ours is stored as a float: allow its rounding beside the 1e-6.
                const float stored = s->Node(x, y, z);
                const double rounding = bench::Float_Rounding(stored);
                const double d = std::fabs(stored - theirs);
                const bool agrees = d <= 1e-6 + rounding;
                if (!on && !Among_The_Nearest(N, pts, n, 16)) {
                    ++other_neighbours;
                    other_max = std::max(other_max, d);
                    if (agrees) ++other_within;
                    continue;
                }
                if (!agrees && o.explain > 0) {
                    --o.explain;
                    Explain(v, N, pts, n, stored, theirs);
                }
                ++compared;
                max_abs = std::max(max_abs, d);
                if (agrees) ++within;
            }
    std::printf("  voxels without a negative weight and with gstat's neighbours, within 1e-6 (and the float rounding "
                "of ours) of gstat: %lld of %lld; largest difference %.3g\n",
                within, compared, max_abs);
    std::printf("  not compared: %lld voxels with a negative weight; %lld whose neighbours gstat does not take "
                "(of them %lld agree anyway, largest difference %.3g)\n",
                negative, other_neighbours, other_within, other_max);
}

const char* const Scipy_RBF = R"PY(
import sys, time
import numpy as np
from scipy.interpolate import RBFInterpolator
pts = np.loadtxt(sys.argv[1], delimiter=',', skiprows=1)
nodes = np.loadtxt(sys.argv[2], delimiter=',', skiprows=1)
s = float(sys.argv[3])
t0 = time.perf_counter()
f = RBFInterpolator(pts[:, :3], pts[:, 3], kernel='multiquadric', epsilon=1.0 / s, degree=-1)
v = f(nodes)
lo, hi = pts[:, 3].min(), pts[:, 3].max()
v = lo + (v - v.min()) * ((hi - lo) / (v.max() - v.min()))
t = time.perf_counter() - t0
np.savetxt(sys.argv[4], v, fmt='%.17g')
open(sys.argv[5], 'w').write('%.6f\n' % t)
)PY";

void Rbf(const TOptions& o, const std::string& dir)
{
    std::printf("Radial basis functions: %d points, %d x %d x %d voxels\n", o.rbf_points, o.nx, o.ny, o.rbf_nz);
    std::unique_ptr<TSolid> s;
    TPoints consolidated;
    double smoothness = 0;
    const bench::TPeak_Memory memory;
    const bench::TWorker_Times t = bench::Time_Per_Worker_Count(o.runs, [&] {
        Make_Points(o.rbf_points, 91);
        auto sol = bench::Empty_Solid(o.nx, o.ny, o.rbf_nz);
        TRBF m;
        m.Solid = sol.get();
        m.IntCube = TIntCube{0, o.nx - 1, o.nx, 0, o.ny - 1, o.ny, 0, o.rbf_nz - 1, o.rbf_nz};
        m.MultiThread = true;
        m.Process_Model();
        consolidated = Control_Points;
        smoothness = m.Smoothness;
        s = std::move(sol);
    });
    Report("ours, seconds per worker count", t, memory);
    Write_Points(dir + "r_points.csv", consolidated);
    Write_Nodes(dir + "r_nodes.csv", *s);
    std::ofstream(dir + "rbf.py") << Scipy_RBF;
    double wall = 0;
    char eps[64];
    std::snprintf(eps, sizeof eps, "%.17g", smoothness);
    // Debian's scipy belongs to the system interpreter.
    const std::string python = std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
    if (!bench::Run(python,
                    {dir + "rbf.py", dir + "r_points.csv", dir + "r_nodes.csv", eps, dir + "r_py.txt", dir + "r_py_time.txt"},
                    dir + "py.log", wall)) {
        std::printf("  python3 with scipy failed or is missing:\n%s\n", bench::Tail(dir + "py.log").c_str());
        return;
    }
    double py_time = 0;
    std::ifstream(dir + "r_py_time.txt") >> py_time;
    std::printf("  scipy RBFInterpolator: %.3f s; ratio scipy / ours (all workers): %.1f\n", py_time, py_time / t.All());
    const double range = consolidated.G_Max - consolidated.G_Min;
    const TAgreement a = Compare(*s, dir + "r_py.txt", 1e-5 * range);
    std::printf("  voxels within 1e-5 of the G range (%.3g): %lld of %lld; largest difference %.3g\n", range, a.within,
                a.compared, a.max_abs);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    TOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto next = [&] { return i + 1 < argc ? std::atoi(argv[++i]) : 0; };
        if (a == "--krig-points") o.krig_points = next();
        else if (a == "--rbf-points") o.rbf_points = next();
        else if (a == "--nx") o.nx = next();
        else if (a == "--ny") o.ny = next();
        else if (a == "--nz") o.nz = next();
        else if (a == "--rbf-nz") o.rbf_nz = next();
        else if (a == "--runs") o.runs = std::max(1, next());
        else if (a == "--explain") o.explain = next();
        else if (a == "--no-krig") o.krig = false;
        else if (a == "--no-rbf") o.rbf = false;
        else if (a == "--workers" && i + 1 < argc) bench::Choose_Worker_Counts(argv[++i]);
    }
    bench::Load_Line();
    ModOps = TModOps{};
    const std::string dir = Program_Temp_Folder() + "solidkrig_bench/";
    std::filesystem::create_directories(dir);
    if (o.krig) Kriging(o, dir);
    if (o.rbf) Rbf(o, dir);
    return 0;
}
