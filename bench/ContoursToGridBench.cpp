// Contours to grid (command 1079's work) beside the same steps in Python: about 20,000 vertices
// of 40 wavy closed contour lines over [0, 1000]^2 into a 200 x 200 grid (spacing 5): the
// points reduced to one per node, three densification passes (Delaunay triangles less those
// whose circumcircle holds a super-triangle corner, centroids of those at least a cell large),
// the points placed on their nodes and the other nodes filled from the nearest point per octant.
// The reference uses scipy.spatial.Delaunay and a numpy octant fill over every point; it times
// its steps itself and its grid is compared with ours. Prints the times per worker count on our
// side, the reference's time, the ratio, the agreement and both peak memories.
// A plain program, not a test:
//   cmake -S . -B build -DVANTREL_BUILD_BENCH=ON && ninja -C build bench_ContoursToGridBench
//   build/bench/bench_ContoursToGridBench [--vertices N] [--nodes N] [--runs N] [--workers 1,15]

#include "bench/Bench_Support.h"
#include "compilers/grid/Contours_2_Grid.h"
#include "core/Private_Temp_Folder.h"
#include "gridding/VN_Grid.h"
#include "settings/Logger.h"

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
    int vertices = 20000, nodes = 200, runs = 1;
};

const char* const Python_Steps = R"PY(
import math, resource, sys, time
import numpy as np
from scipy.spatial import Delaunay
pts = np.fromfile(sys.argv[1]).reshape(-1, 3)
n, spacing = int(sys.argv[2]), float(sys.argv[3])
t0 = time.perf_counter()
keys = {}
for x, y, z in pts.tolist():
    k = (round(x / spacing), round(y / spacing))
    c, s = keys.get(k, (0, 0.0))
    keys[k] = (c + 1, s + z)
P = np.array([(k[0] * spacing, k[1] * spacing, s / c) for k, (c, s) in keys.items()])
cell = spacing * spacing
for _ in range(3):
    x0, y0 = P[:, :2].min(axis=0)
    x1, y1 = P[:, :2].max(axis=0)
    e, cx, cy = 2 * max(x1 - x0, y1 - y0), (x0 + x1) / 2, (y0 + y1) / 2
    S = np.sort(Delaunay(P[:, :2]).simplices, axis=1)
    S = S[np.lexsort((S[:, 2], S[:, 1], S[:, 0]))]
    A, B, C = P[S[:, 0]], P[S[:, 1]], P[S[:, 2]]
    bx, by, qx, qy = B[:, 0] - A[:, 0], B[:, 1] - A[:, 1], C[:, 0] - A[:, 0], C[:, 1] - A[:, 1]
    d = 2 * (bx * qy - qx * by)
    ux = (qy * (bx * bx + by * by) - by * (qx * qx + qy * qy)) / d
    uy = (bx * (qx * qx + qy * qy) - qx * (bx * bx + by * by)) / d
    r2, ox, oy = ux * ux + uy * uy, A[:, 0] + ux, A[:, 1] + uy
    keep = np.abs(d / 2) > 1e-7
    for sx, sy in ((cx, cy + e), (cx - e, cy - e), (cx + e, cy - e)):
        keep &= (sx - ox) ** 2 + (sy - oy) ** 2 >= r2
    A, B, C = A[keep], B[keep], C[keep]
    def side(U, V):
        q = (U[:, 0] - V[:, 0]) * (U[:, 0] - V[:, 0]) + (U[:, 1] - V[:, 1]) * (U[:, 1] - V[:, 1])
        return np.where(np.abs(q) <= 1e-7, 0.0, np.sqrt(q))
    la, lb, lc = side(A, B), side(B, C), side(C, A)
    s = (la + lb + lc) / 2
    h = s * (s - la) * (s - lb) * (s - lc)
    big = np.where(h > 0, np.sqrt(np.maximum(h, 0)), h) >= cell
    P = np.vstack([P, ((A + B + C) / 3)[big]])
G = np.full((n, n), np.nan)
c = np.rint(P[:, 0] / spacing).astype(np.int64); r = np.rint(P[:, 1] / spacing).astype(np.int64)
on = (c >= 0) & (c <= n - 2) & (r >= 0) & (r <= n - 2)
for ci, ri, z in zip(c[on], r[on], P[on, 2]):
    G[ci, ri] = z
missing = np.argwhere(np.isnan(G))
px, py, pz = P[:, 0], P[:, 1], P[:, 2]
for b in range(0, len(missing), 64):
    nodes = missing[b:b + 64]
    gx, gy = nodes[:, 0] * spacing, nodes[:, 1] * spacing
    dx, dy = px[None, :] - gx[:, None], py[None, :] - gy[:, None]
    dist = np.sqrt(dx * dx + dy * dy)
    ang = np.arctan2(dy, dx)
    ang[ang < 0] += 2 * math.pi
    octant = np.minimum((ang / (math.pi / 4)).astype(np.int64), 7)
    best = np.full((len(nodes), 8), np.inf)
    bz = np.zeros((len(nodes), 8))
    for k in range(8):
        dk = np.where(octant == k, dist, np.inf)
        i = dk.argmin(axis=1)
        best[:, k] = dk[np.arange(len(nodes)), i]
        bz[:, k] = pz[i]
    near = best.min(axis=1, keepdims=True)
    w = np.where(np.isfinite(best), (near / best) ** 2, 0)
    v = (w * bz).sum(axis=1) / w.sum(axis=1)
    zero = dist == 0
    hit = zero.any(axis=1)
    v[hit] = pz[zero[hit].argmax(axis=1)]
    G[nodes[:, 0], nodes[:, 1]] = v
t = time.perf_counter() - t0
G.tofile(sys.argv[4])
print('%.6f %d %.1f' % (t, len(P), resource.getrusage(resource.RUSAGE_SELF).ru_maxrss / 1024.0))
)PY";

// Wavy closed lines around the middle, 5 to 450 units out, each at its own level, vertices about
// evenly spread over them.
std::vector<xyz_type> Contour_Vertices(int count)
{
    std::mt19937_64 rng(20261229);
    std::uniform_real_distribution<double> phase(0, 2 * M_PI);
    const int lines = 40;
    std::vector<xyz_type> out;
    for (int l = 0; l < lines; ++l) {
        const double radius = 12 + 440.0 * l / (lines - 1), p1 = phase(rng), p2 = phase(rng);
        const int n = count / lines;
        for (int i = 0; i < n; ++i) {
            const double a = 2 * M_PI * i / n;
            const double r = radius * (1 + 0.08 * std::sin(3 * a + p1) + 0.05 * std::cos(5 * a + p2));
            out.push_back({500 + r * std::cos(a), 500 + 0.9 * r * std::sin(a), 1000 - 20.0 * l});
        }
    }
    return out;
}

class TQuiet_Logger : public TConsoleLogger {
public:
    using ILogger::Add;
    void Add(const std::string&) override {}
};

std::unique_ptr<TVN_Grid> Ours(const std::vector<xyz_type>& vertices, const TOptions& o, std::size_t& points)
{
    TContours_2_Grid c;
    const double spacing = 1000.0 / o.nodes;
    c.Grid = TVN_Grid::Create_To_Project_Dimensions({0, spacing, o.nodes}, {0, spacing, o.nodes});
    c.Grid->Initialize(No_Data_Value);
    c.Points = vertices;
    c.Reductorate();
    if (!c.Densify()) std::fprintf(stderr, "the densification failed\n");
    c.Assign_Points();
    if (!c.Fill_Missing_Nodes()) std::fprintf(stderr, "the fill failed\n");
    points = c.Points.size();
    return std::move(c.Grid);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    TOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto next = [&] { return i + 1 < argc ? std::atoi(argv[++i]) : 0; };
        if (a == "--vertices") o.vertices = next();
        else if (a == "--nodes") o.nodes = std::max(2, next());
        else if (a == "--runs") o.runs = std::max(1, next());
        else if (a == "--workers" && i + 1 < argc) bench::Choose_Worker_Counts(argv[++i]);
    }
    bench::Load_Line();
    TQuiet_Logger quiet;
    Set_Current_Logger(&quiet);
    const std::vector<xyz_type> vertices = Contour_Vertices(o.vertices);
    std::printf("Contours to grid: %zu contour vertices, %d x %d nodes, spacing %g\n", vertices.size(), o.nodes,
                o.nodes, 1000.0 / o.nodes);

    std::unique_ptr<TVN_Grid> ours;
    std::size_t points = 0;
    const bench::TPeak_Memory memory;
    const bench::TWorker_Times t = bench::Time_Per_Worker_Count(o.runs, [&] { ours = Ours(vertices, o, points); });
    std::printf("  ours (%zu points after densifying):\n", points);
    t.Print("seconds per worker count");
    std::printf("  peak memory: %.0f MB resident (%.0f MB before)\n", memory.Peak_MB(), memory.Start_MB());

    const std::string dir = Program_Temp_Folder() + "contours_to_grid_bench/";
    std::filesystem::create_directories(dir);
    {
        std::vector<double> raw;
        for (const xyz_type& p : vertices) raw.insert(raw.end(), {p.X, p.Y, p.Z});
        std::ofstream(dir + "vertices.bin", std::ios::binary)
            .write(reinterpret_cast<const char*>(raw.data()), static_cast<std::streamsize>(raw.size() * sizeof(double)));
        std::ofstream(dir + "contours.py") << Python_Steps;
    }
    const std::string python = "/usr/bin/python3", log = dir + "python.log";
    double wall = 0;
    if (!bench::Run(python, {"-c", "import scipy.spatial"}, log, wall)) {
        std::printf("  scipy not found (python3-scipy, bench/install-bench-deps.sh): comparison skipped\n");
        return 0;
    }
    char nodes[32], spacing[32];
    std::snprintf(nodes, sizeof nodes, "%d", o.nodes);
    std::snprintf(spacing, sizeof spacing, "%.17g", 1000.0 / o.nodes);
    double best = 1e300, their_mb = 0;
    long their_points = 0;
    for (int r = 0; r < o.runs; ++r) {
        if (!bench::Run(python, {dir + "contours.py", dir + "vertices.bin", nodes, spacing, dir + "grid.bin"}, log,
                        wall)) {
            std::printf("  python failed:\n%s\n", bench::Tail(log).c_str());
            return 1;
        }
        double s = 0, mb = 0;
        long np = 0;
        if (std::sscanf(bench::Last_Line(log).c_str(), "%lf %ld %lf", &s, &np, &mb) == 3 && s < best)
            best = s, their_mb = mb, their_points = np;
    }
    std::printf("  python (scipy Delaunay, numpy octant fill over every point; %ld points): %.3f s, peak memory "
                "%.0f MB\n",
                their_points, best, their_mb);
    std::printf("  ratio python / ours: all %d workers %.1f, 1 worker %.1f\n", t.workers.back(), best / t.All(),
                best / t.One());

    const std::size_t n = static_cast<std::size_t>(o.nodes) * static_cast<std::size_t>(o.nodes);
    std::vector<double> theirs(n);
    std::ifstream in(dir + "grid.bin", std::ios::binary);
    in.read(reinterpret_cast<char*>(theirs.data()), static_cast<std::streamsize>(n * sizeof(double)));
    if (!in) {
        std::printf("  short python output\n");
        return 1;
    }
    double worst = 0;
    long beyond = 0;
    for (int x = 0; x < o.nodes; ++x)
        for (int y = 0; y < o.nodes; ++y) {
            const double d = std::fabs(ours->Node(x, y) - theirs[static_cast<std::size_t>(x) * o.nodes + y]);
            if (!(d <= 1e-9)) ++beyond;
            if (d > worst || std::isnan(d)) worst = d;
        }
    // Reduced points sit on the lattice, where four of them often share a circle: the two
    // triangulations may then cut such a quadrilateral along different diagonals, and the
    // centroids (and the nodes near them) differ from there on.
    std::printf("  agreement: %zu nodes, %ld differ by more than 1e-9, largest difference %g (%zu and %ld points: "
                "lattice points on a common circle are triangulated either way)\n",
                n, beyond, worst, points, their_points);
    std::filesystem::remove_all(dir);
    return 0;
}
