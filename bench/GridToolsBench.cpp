// The everyday grid tools side by side with numpy and scipy on the same seeded 4000 x 4000 grid
// with null holes:
//  - 978, five grid-math operations under null policy 2, against numpy;
//  - 299, the minimum-area filter, against scipy.ndimage.label (4-connected) and the area test;
//  - 987, the distance filter with 10,000 control points, against scipy's cKDTree.query;
//  - 308, the inverse-distance average of the 16 nearest nodes onto a shifted 3000 x 3000
//    lattice, against cKDTree and numpy;
//  - 198, the drawdown surface of 50 wells on a 4000 x 4000 lattice, against numpy with
//    scipy.special.exp1 as the well function.
// Ours runs in memory once per worker count (copying an in-place tool's input is not timed, as
// the reference's loading is not); every worker count must give byte-identical grids, and the
// grids must equal the reference's: bytes where both make the same operations in the same order,
// 1e-12 relative where the summation order differs. 198's well function is the polynomial and
// rational approximation the program uses, so it is held to 1e-12 against the same formulas in
// numpy (on every --check-step'th column) and to the approximation's stated error against exp1
// (every node). cKDTree queries on every processor (workers=-1), numpy on one. A plain program,
// not a test:
//   bench/install-bench-deps.sh
//   cmake -S . -B build -DVANTREL_BUILD_BENCH=ON && cmake --build build --target bench_GridToolsBench
//   build/bench/bench_GridToolsBench [--nx N] [--out N] [--points N] [--wells N] [--well-nx N]
//       [--runs N] [--check-step N] [--workers 1,4]
// exp1 takes about a microsecond a value, so the reference spends most of its time in 198.

#include "bench/Bench_Support.h"
#include "compilers/grid/Drawdown.h"
#include "compilers/grid/Grid_File_Filters.h"
#include "compilers/grid/Grid_Math_Resample.h"
#include "core/VN_MultiThread.h"
#include "datasheet/Particle_Core.h"
#include "gridding/VN_Grid.h"
#include "modelling/Model_Math.h"
#include "settings/Logger.h"
#include "shell/Program_Services.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

struct TOptions {
    int nx = 4000, out = 3000, points = 10000, wells = 50, well_nx = 4000, runs = 1, check_step = 40;
};

// The grid's lattice and the five cases' settings, as both sides use them.
const double Spacing = 1.0;
const double Min_Value = 100, Min_Area = 40;
const double Cutoff = 25, Replacement = -5;
// The resampled lattice starts off the input's nodes and steps by an irregular ratio, so that no
// output node lies on an input node and the 16 nearest have no tie at their boundary.
const double Out_X_Offset = 0.37, Out_Y_Offset = 0.61;
// 198's lattice: --well-nx nodes a side, 5 ft apart.
const double Well_Spacing = 5.0;

const char* const Reference = R"PY(
import sys, time
import numpy as np
from scipy import ndimage, special
from scipy.spatial import cKDTree
d = sys.argv[1]
nx, ny = int(sys.argv[2]), int(sys.argv[3])
dx, minv, mina, cut, repl = map(float, sys.argv[4:9])
ox0, odx, oy0, ody = map(float, sys.argv[9:13])
onx, ony = int(sys.argv[13]), int(sys.argv[14])
wdx, step, wnx = float(sys.argv[15]), int(sys.argv[16]), int(sys.argv[17])
LIMIT, NULL = -9.99999e26, -1e27
a = np.fromfile(d + 'grid.bin', dtype='<f8').reshape(nx, ny)
P = np.fromfile(d + 'points.bin', dtype='<f8').reshape(-1, 2)
wells = np.fromfile(d + 'wells.bin', dtype='<f8').reshape(-1, 10)
times = {}
def timed(name, fn):
    t0 = time.perf_counter(); r = fn(); times[name] = time.perf_counter() - t0; return r
def lattice(nx, ny, x0, dx, y0, dy):
    return np.meshgrid(x0 + np.arange(nx) * dx, y0 + np.arange(ny) * dy, indexing='ij')

def math():
    # Policy 2: a null counts as 0, so after the first operation no node is null.
    s0 = np.where(a >= LIMIT, a, 0.0)
    x = s0 + 3.0
    x = x * 2.0
    x = x + s0
    x = np.abs(x)
    return x - 1.0
timed('978', math).tofile(d + '978.bin')

def min_area():
    valid = a >= LIMIT
    lab, n = ndimage.label(valid & (a >= minv))
    keep = np.bincount(lab.ravel()) * (dx * dx) >= mina
    keep[0] = False
    return np.where(valid, np.where(keep[lab], a, 0.0), NULL)
timed('299', min_area).tofile(d + '299.bin')

def distance():
    X, Y = lattice(nx, ny, 0.0, dx, 0.0, dx)
    dist, _ = cKDTree(P).query(np.column_stack([X.ravel(), Y.ravel()]), k=1,
                               distance_upper_bound=cut * (1 + 1e-9), workers=-1)
    far = (dist > cut).reshape(nx, ny)
    return np.where((a >= LIMIT) & far, repl, a)
timed('987', distance).tofile(d + '987.bin')

def resample():
    X, Y = lattice(nx, ny, 0.0, dx, 0.0, dx)
    pts = np.column_stack([X.ravel(), Y.ravel()]); z = a.ravel()
    del X, Y
    tree = cKDTree(pts)
    QX, QY = lattice(onx, ony, ox0, odx, oy0, ody)
    QX, QY = QX.ravel(), QY.ravel()
    res = np.empty(onx * ony)
    chunk = 250000
    for s in range(0, res.size, chunk):
        qx, qy = QX[s:s + chunk], QY[s:s + chunk]
        _, idx = tree.query(np.column_stack([qx, qy]), k=16, workers=-1)
        ex = pts[idx, 0] - qx[:, None]; ey = pts[idx, 1] - qy[:, None]
        e = ex * ex + ey * ey
        zz = z[idx]
        ok = (zz >= LIMIT) & (e > 0)
        safe = np.where(e > 0, e, 1.0)
        num = np.where(ok, zz / safe, 0.0).sum(axis=1)
        den = np.where(ok, 1.0 / safe, 0.0).sum(axis=1)
        val = np.where(np.abs(den) > 1e-12, num / np.where(den == 0, 1.0, den), NULL)
        exact = (np.sqrt(e[:, 0]) <= 1e-7) & (zz[:, 0] >= LIMIT)
        res[s:s + chunk] = np.where(exact, zz[:, 0], val)
    return res.reshape(onx, ony)
timed('308', resample).tofile(d + '308.bin')

def theis_w(u):
    a = [-0.57721566, 0.99999193, -0.24991055, 0.05519968, -0.00976004, 0.00107857]
    b = [8.5733287401, 18.0590169730, 8.6347608925, 0.2677737343]
    c = [9.5733223454, 25.6329561486, 21.0996530827, 3.9584969228]
    with np.errstate(divide='ignore', over='ignore', invalid='ignore'):
        small = a[0] + u * (a[1] + u * (a[2] + u * (a[3] + u * (a[4] + u * a[5])))) - np.log(u)
        num = b[3] + u * (b[2] + u * (b[1] + u * (b[0] + u)))
        den = c[3] + u * (c[2] + u * (c[1] + u * (c[0] + u)))
        big = num / den * np.exp(-u) / u
    return np.where(u > 11356, 0.0, np.where(u < 1, small, big))
def exp1_w(u):
    return np.where(u > 11356, 0.0, special.exp1(u))
def drawdown(W, columns):
    X, Y = lattice(wnx, wnx, 0.0, wdx, 0.0, wdx)
    X, Y = X[columns], Y[columns]
    sz = np.zeros(X.shape); sw = np.zeros(X.shape)
    for w in wells:
        d2 = (X - w[0]) * (X - w[0]) + (Y - w[1]) * (Y - w[1])
        sz += w[2] / d2; sw += 1 / d2
    level = sz / sw
    for xw, yw, _, q, _, tx, ty, s, b, t in wells:
        u = 1.8701 * ((X - xw) * (X - xw) * ty + (Y - yw) * (Y - yw) * tx) * s / (t * tx * ty)
        level += np.maximum(-(114.6 / np.sqrt(tx * ty)) * W(u) * q, -b)
    return level
timed('198', lambda: drawdown(exp1_w, slice(None))).tofile(d + '198.bin')
drawdown(theis_w, slice(None, None, step)).tofile(d + '198_same_w.bin')
print(' '.join('%s=%.6f' % kv for kv in times.items()))
)PY";

class TQuiet_Logger : public TConsoleLogger {
public:
    using ILogger::Add;
    void Add(const std::string&) override {}
    void Percent(double, double) override {}
};

std::vector<double> Read_Raw(const std::string& file, std::size_t n)
{
    std::vector<double> v(n);
    std::ifstream in(file, std::ios::binary);
    in.read(reinterpret_cast<char*>(v.data()), static_cast<std::streamsize>(n * sizeof(double)));
    if (!in) v.clear();
    return v;
}

void Write_Raw(const std::string& file, const double* v, std::size_t n)
{
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(v), static_cast<std::streamsize>(n * 8));
}

double Peer_Seconds(const std::string& line, const std::string& name)
{
    const std::size_t at = line.find(name + "=");
    return at == std::string::npos ? 0 : std::atof(line.c_str() + at + name.size() + 1);
}

std::size_t Nodes(const TVN_Grid& g) { return static_cast<std::size_t>(g.X_Nodes) * static_cast<std::size_t>(g.Y_Nodes); }

bool Same_Bytes(const TVN_Grid& g, const std::vector<double>& v)
{
    return v.size() == Nodes(g) && std::memcmp(g.Data.Values(), v.data(), v.size() * sizeof(double)) == 0;
}

// The largest relative difference of two grids' nodes (each the other's null), or -1 where a null
// meets a value.
double Worst_Relative(const double* ours, const double* ref, std::size_t n)
{
    double worst = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const bool a = TVN_Grid::Is_Null(ours[i]), b = TVN_Grid::Is_Null(ref[i]);
        if (a != b) return -1;
        if (!a) worst = std::max(worst, std::fabs(ours[i] - ref[i]) / std::max(1.0, std::fabs(ref[i])));
    }
    return worst;
}

// Kernel timed once per worker count and run; Setup before it and Check after it are not timed.
bench::TWorker_Times Time_In_Place(int runs, const std::function<void()>& Setup, const std::function<void()>& Kernel,
                                   const std::function<void()>& Check)
{
    bench::TWorker_Times t;
    for (int n : bench::Worker_Counts()) {
        Configure_Thread_Pool(n);
        double best = 1e300;
        for (int r = 0; r < runs; ++r) {
            Setup();
            const auto t0 = bench::Clock::now();
            Kernel();
            best = std::min(best, bench::Seconds_Since(t0));
            Check();
        }
        t.workers.push_back(n);
        t.seconds.push_back(best);
    }
    Configure_Thread_Pool(0);
    return t;
}

// Keeps the first run's nodes and tells whether every later run gave the same bytes.
struct TFirst_Run {
    std::vector<double> nodes;
    bool identical = true;
    void Check(const TVN_Grid& g)
    {
        const double* v = g.Data.Values();
        if (nodes.empty()) nodes.assign(v, v + Nodes(g));
        else identical = identical && nodes.size() == Nodes(g) && std::memcmp(nodes.data(), v, nodes.size() * 8) == 0;
    }
};

// The peak is read right after the timed runs, before the reference is read in: it holds the
// bench's copy of the first run's grid besides what the tool itself uses.
struct TCase_Memory {
    double start = 0, peak = 0;
};

void Print_Case(const char* what, const char* peer_name, const bench::TWorker_Times& t, double peer,
                const TCase_Memory& memory, bool identical, bool equal)
{
    t.Print(what);
    std::printf("    %s %.3f s; ratio %s / ours: all workers %.2f, one worker %.2f; peak memory %.0f MB (%.0f MB above"
                " the start); worker counts identical: %s; equal to the reference: %s\n",
                peer_name, peer, peer_name, peer / t.All(), peer / t.One(), memory.peak, memory.peak - memory.start,
                identical ? "yes" : "NO", equal ? "yes" : "NO");
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Each case's lines as it ends: the whole run takes minutes.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    Install_Program_Services();
    TQuiet_Logger quiet;
    const TScoped_Logger scoped(&quiet);
    TOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const auto value = [&]() { return i + 1 < argc ? std::atoi(argv[++i]) : 0; };
        if (a == "--nx") o.nx = value();
        else if (a == "--out") o.out = value();
        else if (a == "--points") o.points = value();
        else if (a == "--wells") o.wells = value();
        else if (a == "--well-nx") o.well_nx = value();
        else if (a == "--runs") o.runs = std::max(1, value());
        else if (a == "--check-step") o.check_step = std::max(1, value());
        else if (a == "--workers" && i + 1 < argc) bench::Choose_Worker_Counts(argv[++i]);
        else {
            std::fprintf(stderr, "unknown argument %s\n", a.c_str());
            return 2;
        }
    }
    if (o.nx < 16 || o.out < 2 || o.points < 1 || o.wells < 1 || o.well_nx < 2) {
        std::fprintf(stderr, "--nx must be at least 16, --out and --well-nx 2, --points and --wells 1\n");
        return 2;
    }
    std::string tmpl = (std::filesystem::temp_directory_path() / "vn_grid_tools_bench_XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) return 2;
    const std::string dir = tmpl + "/";

    // A smooth surface with noise around MIN_VALUE, so that the areas above it range from single
    // nodes to large patches, and round null holes.
    TVN_Grid s;
    s.Set_Dimensions_And_Allocate_Grid_Memory(0, Spacing, o.nx, 0, Spacing, o.nx);
    std::mt19937_64 rng(129);
    std::uniform_real_distribution<double> u(0, 1);
    for (int x = 0; x < s.X_Nodes; ++x)
        for (int y = 0; y < s.Y_Nodes; ++y) {
            const double hx = x % 80 - 40, hy = y % 80 - 40;
            const bool hole = hx * hx + hy * hy < 144 || (x > o.nx / 3 && x < o.nx / 3 + 40 && y > o.nx / 2);
            const double z = 100 + 30 * std::sin(x / 97.0) * std::cos(y / 131.0) + 10 * (u(rng) - 0.5);
            s.Save_Node(x, y, hole ? No_Data_Value : z);
        }
    const std::size_t nodes = Nodes(s);
    Write_Raw(dir + "grid.bin", s.Data.Values(), nodes);

    // 987's control points, uniform over the grid.
    TParticles points;
    points.Initialize(XYZ_Particles);
    std::vector<double> xy;
    for (int i = 0; i < o.points; ++i) {
        const double x = u(rng) * (o.nx - 1) * Spacing, y = u(rng) * (o.nx - 1) * Spacing;
        points.Add_XYZ(i + 1, x, y, 0);
        xy.push_back(x), xy.push_back(y);
    }
    Write_Raw(dir + "points.bin", xy.data(), xy.size());

    // 308's lattice: inside the input, its spacing an irregular multiple of the input's.
    TVN_Grid out;
    const double out_spacing = (o.nx - 1.0 - 2 * Out_Y_Offset) * Spacing / (o.out - 1) * 0.99991;
    out.Set_Dimensions_And_Allocate_Grid_Memory(Out_X_Offset, out_spacing, o.out, Out_Y_Offset,
                                                out_spacing * 0.99997, o.out);

    // 198's wells: feet, gallons per minute, gallons per day per foot, days.
    std::vector<TWell> wells;
    std::vector<double> well_rows;
    const double extent = (o.well_nx - 1) * Well_Spacing;
    for (int i = 0; i < o.wells; ++i) {
        TWell w;
        w.Row = i + 1;
        w.X = (0.05 + 0.9 * u(rng)) * extent;
        w.Y = (0.05 + 0.9 * u(rng)) * extent;
        w.Initial_Elevation = 900 + 100 * u(rng);
        w.Pumping_Rate = 50 + 450 * u(rng);
        w.Well_Radius = 0.5;
        w.X_Transmissivity = 5000 + 15000 * u(rng);
        w.Y_Transmissivity = w.X_Transmissivity * (0.5 + u(rng));
        w.Storativity = std::pow(10.0, -5 + 2 * u(rng));
        w.Saturated_Thickness = 50 + 100 * u(rng);
        w.Duration = 0.5 + 9.5 * u(rng);
        wells.push_back(w);
        for (double v : {w.X, w.Y, w.Initial_Elevation, w.Pumping_Rate, w.Well_Radius, w.X_Transmissivity,
                         w.Y_Transmissivity, w.Storativity, w.Saturated_Thickness, w.Duration})
            well_rows.push_back(v);
    }
    Write_Raw(dir + "wells.bin", well_rows.data(), well_rows.size());

    bench::Load_Line();
    std::printf("Grid tools beside numpy and scipy: %d x %d = %zu nodes; %d control points; resampled onto %d x %d;"
                " %d wells on %d x %d; worker counts:",
                s.X_Nodes, s.Y_Nodes, nodes, o.points, o.out, o.out, o.wells, o.well_nx, o.well_nx);
    for (int n : bench::Worker_Counts()) std::printf(" %d", n);
    std::printf("\n");

    const std::string log = dir + "reference.log";
    std::ofstream(dir + "reference.py") << Reference;
    const auto text = [](double v) {
        char b[40];
        std::snprintf(b, sizeof b, "%.17g", v);
        return std::string(b);
    };
    double wall = 0;
    if (!bench::Run("/usr/bin/python3",
                    {dir + "reference.py", dir, std::to_string(s.X_Nodes), std::to_string(s.Y_Nodes), text(Spacing),
                     text(Min_Value), text(Min_Area), text(Cutoff), text(Replacement), text(out.X_Min),
                     text(out.X_Spacing), text(out.Y_Min), text(out.Y_Spacing), std::to_string(out.X_Nodes),
                     std::to_string(out.Y_Nodes), text(Well_Spacing), std::to_string(o.check_step),
                     std::to_string(o.well_nx)},
                    log, wall)) {
        std::printf("numpy and scipy reference failed (python3-numpy, python3-scipy):\n%s\n", bench::Tail(log).c_str());
        return 1;
    }
    const std::string peer = bench::Last_Line(log);
    int rc = 0;

    {
        const bench::TPeak_Memory peak;
        auto a = std::make_unique<TVN_Grid>();
        TFirst_Run first;
        bool ok = true;
        const bench::TWorker_Times t = Time_In_Place(
            o.runs,
            [&] { a->Copy_Everything(s); },
            [&] {
                // In place, as the command's chain runs them.
                const std::pair<int, double> ops[] = {
                    {mmMod_Plus_Const, 3}, {mmMod_X_Const, 2}, {mmMod_Plus_Mod, 0}, {mmAbsolute, 0}, {mmMod_Minus_Const, 1}};
                for (const auto& [code, k] : ops) ok = Grid_Math(*a, "A", code, k, &s, "S", a.get(), 2, 0, 0) && ok;
            },
            [&] { first.Check(*a); });
        const TCase_Memory memory{peak.Start_MB(), peak.Peak_MB()};
        const bool equal = ok && Same_Bytes(*a, Read_Raw(dir + "978.bin", nodes));
        Print_Case("978 (+3, x2, + input, absolute, -1; null policy 2)", "numpy", t, Peer_Seconds(peer, "978"), memory,
                   first.identical, equal);
        rc |= first.identical && equal ? 0 : 1;
    }
    {
        const bench::TPeak_Memory peak;
        TVN_Grid r;
        TFirst_Run first;
        bool ok = true;
        const bench::TWorker_Times t = Time_In_Place(
            o.runs, [&] { r.Copy_Everything(s); }, [&] { ok = Min_Area_Filter(r, Min_Value, Min_Area) && ok; },
            [&] { first.Check(r); });
        const TCase_Memory memory{peak.Start_MB(), peak.Peak_MB()};
        const bool equal = ok && Same_Bytes(r, Read_Raw(dir + "299.bin", nodes));
        Print_Case("299 (minimum area, 4-connected)", "scipy.ndimage.label", t, Peer_Seconds(peer, "299"), memory,
                   first.identical, equal);
        rc |= first.identical && equal ? 0 : 1;
    }
    {
        const bench::TPeak_Memory peak;
        TVN_Grid g;
        TFirst_Run first;
        bool ok = true;
        const bench::TWorker_Times t = Time_In_Place(
            o.runs, [&] { g.Copy_Everything(s); }, [&] { ok = Distance_Filter(g, points, Cutoff, Replacement) && ok; },
            [&] { first.Check(g); });
        const TCase_Memory memory{peak.Start_MB(), peak.Peak_MB()};
        const bool equal = ok && Same_Bytes(g, Read_Raw(dir + "987.bin", nodes));
        std::size_t replaced = 0;
        for (std::size_t i = 0; i < nodes; ++i) replaced += first.nodes[i] == Replacement;
        const std::string what = "987 (distance filter, " + std::to_string(o.points) + " points, " +
                                 std::to_string(replaced) + " nodes replaced)";
        Print_Case(what.c_str(), "cKDTree", t, Peer_Seconds(peer, "987"), memory, first.identical, equal);
        rc |= first.identical && equal ? 0 : 1;
    }
    {
        const bench::TPeak_Memory peak;
        TFirst_Run first;
        const bench::TWorker_Times t = Time_In_Place(
            o.runs, [&] { out.Data.Fill(No_Data_Value); }, [&] { Resample_Weighted(s, out, 16, 0, false); },
            [&] { first.Check(out); });
        const TCase_Memory memory{peak.Start_MB(), peak.Peak_MB()};
        const std::vector<double> ref = Read_Raw(dir + "308.bin", Nodes(out));
        const double worst = ref.empty() ? -1 : Worst_Relative(first.nodes.data(), ref.data(), ref.size());
        const bool equal = worst >= 0 && worst <= 1e-12;
        Print_Case("308 (weighted, 16 nearest, onto a shifted lattice)", "cKDTree+numpy", t, Peer_Seconds(peer, "308"),
                   memory, first.identical, equal);
        std::printf("    largest relative difference from numpy's summation order: %.2g\n", worst);
        rc |= first.identical && equal ? 0 : 1;
    }
    {
        const bench::TPeak_Memory peak;
        TVN_Grid g;
        g.Set_Dimensions_And_Allocate_Grid_Memory(0, Well_Spacing, o.well_nx, 0, Well_Spacing, o.well_nx);
        TFirst_Run first;
        bool ok = true;
        const bench::TWorker_Times t = Time_In_Place(
            o.runs, [] {}, [&] { ok = Fill_Drawdown_Grid(g, wells, -1, true) && ok; }, [&] { first.Check(g); });
        const TCase_Memory memory{peak.Start_MB(), peak.Peak_MB()};
        // The same well function in numpy, on every check_step'th column.
        const int columns = (g.X_Nodes + o.check_step - 1) / o.check_step;
        const std::vector<double> same = Read_Raw(dir + "198_same_w.bin", static_cast<std::size_t>(columns) * g.Y_Nodes);
        double worst_same = same.empty() ? -1 : 0;
        for (int c = 0; c < columns && worst_same >= 0; ++c) {
            const double w = Worst_Relative(first.nodes.data() + static_cast<std::size_t>(c) * o.check_step * g.Y_Nodes,
                                            same.data() + static_cast<std::size_t>(c) * g.Y_Nodes, g.Y_Nodes);
            worst_same = w < 0 ? -1 : std::max(worst_same, w);
        }
        // Against exp1, every node within the sum of the wells' stated well-function errors
        // (2e-7 below u = 1, 5e-5 e^-u / u above), scaled as the drawdown scales W.
        const std::vector<double> exact = Read_Raw(dir + "198.bin", Nodes(g));
        std::vector<double> column_share(static_cast<std::size_t>(g.X_Nodes)), column_diff(column_share.size());
        if (!exact.empty())
            VN_MultiThread(0, g.X_Nodes - 1, [&](int i) {
                for (int j = 0; j < g.Y_Nodes; ++j) {
                    const std::size_t k = static_cast<std::size_t>(i) * g.Y_Nodes + j;
                    const double x = g.X_Global(i), y = g.Y_Global(j);
                    double bound = 1e-9 * std::fabs(exact[k]);
                    for (const TWell& w : wells) {
                        const double tx = w.X_Transmissivity, ty = w.Y_Transmissivity;
                        const double uu = 1.8701 * ((x - w.X) * (x - w.X) * ty + (y - w.Y) * (y - w.Y) * tx) *
                                          w.Storativity / (w.Duration * tx * ty);
                        bound += 114.6 / std::sqrt(tx * ty) * w.Pumping_Rate * (uu < 1 ? 2e-7 : 5e-5 * std::exp(-uu) / uu);
                    }
                    const double diff = std::fabs(first.nodes[k] - exact[k]);
                    column_share[i] = std::max(column_share[i], diff / bound);
                    column_diff[i] = std::max(column_diff[i], diff);
                }
            }, "");
        const double worst_share = exact.empty() ? -1 : *std::max_element(column_share.begin(), column_share.end());
        const double worst_exp1 = *std::max_element(column_diff.begin(), column_diff.end());
        const bool equal = ok && worst_same >= 0 && worst_same <= 1e-12 && worst_share >= 0 && worst_share <= 1;
        const std::string what = "198 (drawdown surface, " + std::to_string(o.wells) + " wells)";
        Print_Case(what.c_str(), "numpy+exp1", t, Peer_Seconds(peer, "198"), memory, first.identical, equal);
        std::printf("    same well function in numpy: largest relative difference %.2g; against exp1: largest difference"
                    " %.2g ft, %.2f of the well function's stated error\n",
                    worst_same, worst_exp1, worst_share);
        rc |= first.identical && equal ? 0 : 1;
    }
    std::printf("reference run %.1f s in all\n", wall);
    std::filesystem::remove_all(dir);
    return rc;
}
