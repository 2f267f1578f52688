// Gridding side by side with outside programs on the same points and lattice:
//  - inverse distance, 64 nearest points, power 2, 100,000 and 1,000,000 scattered points onto
//    1000 x 1000 nodes, against gdal_grid -a invdistnn (gdal-bin) and an inverse-distance
//    mean over scipy's cKDTree (python3-scipy), values compared within 1e-9 relative;
//  - ordinary kriging, 16 and 64 neighbours, a spherical model, 100,000 points onto 1000 x 1000
//    nodes, against R's gstat krige(..., nmax = 16 or 64) (r-base-core, r-cran-gstat) on as many
//    forked processes (parallel::mclapply over row blocks) as our workers, and in one process
//    beside our one worker on the first --krig-single-rows rows; compared at every node, the
//    nodes with a negative kriging weight counted apart.
// Every case prints its time for 1, 2, 4, 8 and all workers, its peak memory and the ratio of
// each outside program's time to ours with all workers. A plain program, not a test:
//   bench/install-bench-deps.sh
//   cmake -S . -B build-bench -DVANTREL_BUILD_BENCH=ON -DVANTREL_BUILD_TESTS=OFF
//   cmake --build build-bench -j8 --target bench_GriddingBench
//   build-bench/bench/bench_GriddingBench [--idw-points N] [--idw-big-points N] [--idw-nodes N]
//       [--krig-points N] [--krig-nodes N] [--krig-single-rows N] [--runs N] [--workers 1,2,4] [--no-gdal] [--no-scipy]
//       [--no-r] [--keep]
// --krig-points 0 leaves kriging out.
// Times are the best of --runs runs; gdal_grid is timed as a whole program (reading its CSV
// and writing its raster included, so ours has the writing of its grid file added), scipy from building its tree to the node values, gstat's
// mclapply of krige() calls inside R.

#include "bench/Bench_Support.h"
#include "datasheet/Particle_Core.h"
#include "gridding/Grid_Workers.h"
#include "gridding/IDW_Gridding.h"
#include "gridding/QuadTree.h"
#include "gridding/VN_Grid.h"
#include "modelling/GeoStat_Core.h"
#include "modelling/Krig_Grid.h"
#include "settings/ProjectData.h"
#include "settings/VnDNA.h"
#include "shell/Program_Services.h"

#include <Eigen/Dense>
#include <QCoreApplication>
#include <gdal.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using bench::Clock;
using bench::Run;
using bench::Seconds_Since;
using bench::Tail;

// Times the program's own inverse-distance and kriging gridding on made-up points, then checks the
// node values against a plain recalculation or outside programs. Main reads the options, makes a
// temporary folder and runs the cases in turn, two of inverse distance at most and four of
// kriging. Each case builds its points from a fixed seed, times our gridding first and keeps the
// last grid for the comparisons. Outside programs get their input and hand back their results
// through files in that folder. A program that is not installed only skips its comparison, while a
// failure or a disagreement sets the exit code.
struct TOptions {
    int idw_points = 100000, idw_big_points = 1000000, idw_nodes = 1000;
    int krig_points = 100000, krig_nodes = 1000, krig_single_rows = 100;
    int runs = 3;
    bool gdal = true, scipy = true, r = true, keep = false;
};

struct TPoint {
    double x, y, z;
};

// A smooth surface with noise over [0, 1000]^2.
std::vector<TPoint> Make_Points(int n, unsigned seed)
{
    // The generator's sequence is fixed by the standard but the distributions are not, so the
    // points, and with them the printed hash, can be compared only between builds on the same
    // standard library.
    std::mt19937_64 rng(seed);
    std::uniform_real_distribution<double> u(0, 1000);
    std::normal_distribution<double> noise(0, 1);
    std::vector<TPoint> pts;
    pts.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        // Declarators are evaluated left to right, so x is drawn before y. Drawn inside the braces
        // of a function call's arguments instead, the order could change and with it the whole
        // point set.
        const double x = u(rng), y = u(rng);
        // The waves reach 50 and 3 either way and the product term rises from 0 to 200 at the far
        // corner, so values can pass close to zero. That is why TCompare puts a floor under its
        // divisor.
        const double z = 50 * std::sin(x / 150) * std::cos(y / 200) + 0.0002 * x * y + 3 * std::sin((x + y) / 37) +
                         noise(rng);
        pts.push_back({x, y, z});
    }
    return pts;
}

TParticles To_Particles(const std::vector<TPoint>& pts)
{
    TParticles p;
    p.Initialize(XYZ_Particles);
    int id = 0;
    // Ids start at 1 and follow the order of pts; Finalize comes once, after the last point is in.
    for (const TPoint& q : pts) p.Add_XYZ(++id, q.x, q.y, q.z);
    p.Finalize(0, false, true, "");
    return p;
}

bool Write_Text(const std::string& file, const std::string& text)
{
    std::ofstream out(file, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

void Write_Points_Csv(const std::string& file, const std::vector<TPoint>& pts)
{
    std::ofstream out(file, std::ios::binary);
    out << "x,y,z\n";
    char buf[96];
    for (const TPoint& p : pts) {
        // 17 significant digits bring a double back bit for bit, so the outside programs grid the
        // same points as we do. A number takes at most 24 characters, so a line needs 3 * 24 + 2
        // commas + line end + terminator = 76 of the 96 bytes.
        std::snprintf(buf, sizeof buf, "%.17g,%.17g,%.17g\n", p.x, p.y, p.z);
        out << buf;
    }
}

void Write_Doubles(const std::string& file, const double* v, std::size_t n)
{
    std::ofstream out(file, std::ios::binary);
    // Raw doubles in the machine's byte order with no header or count: the reader has to know the
    // layout, and works out the number of values from the file's size.
    out.write(reinterpret_cast<const char*>(v), static_cast<std::streamsize>(n * sizeof(double)));
}

bool Read_Doubles(const std::string& file, std::vector<double>& v)
{
    std::ifstream in(file, std::ios::binary);
    // The caller sizes v beforehand, and that size is what is asked for. A file that is missing or
    // shorter sets the stream's fail state and gives false; extra bytes at the end go unnoticed.
    in.read(reinterpret_cast<char*>(v.data()), static_cast<std::streamsize>(v.size() * sizeof(double)));
    return static_cast<bool>(in);
}

bool Program_Works(const std::string& program, const std::vector<std::string>& args, const std::string& log)
{
    // A probe run: the time is dropped and only success counts, so that a missing program leads to
    // a skipped comparison and not to a failed benchmark.
    double s = 0;
    return Run(program, args, log, s);
}

// A project whose GRIDDING INVERSE_POINTS is 64.
struct TProject_Env {
    TDNA dna;
    TProjectData project;
    TProject_Env(const std::string& root, int inverse_points)
    {
        dna.Set_Tables_Folder(std::string(VN_TABLES_DIR) + "/");
        dna.Set_Config_Folder(root + "config");
        dna.Set_User_Root_Folder(root + "data");
        // The global pointers aim at members of this object, so it must outlive every use of them,
        // and two such objects must not overlap: the first one destroyed would clear the pointers
        // of the other.
        DNA = &dna;
        dna.Set_Global_INI();
        const std::string folder = root + "data/Bench/";
        // The second inverse-distance case uses the same folder again; existing directories are
        // accepted and the settings file is written over.
        std::filesystem::create_directories(folder + "System");
        // Written before Open_Settings is called on the folder, so that the neighbour count is
        // there when the project opens.
        Write_Text(folder + "System/Project.ini",
                   "[GRIDDING]\nINVERSE_POINTS=" + std::to_string(inverse_points) + "\n");
        Project = &project;
        project.Open_Settings(folder);
    }
    ~TProject_Env()
    {
        // Cleared before the members go, so no global is left pointing at a dead object. The
        // kriging cases run after this and so have neither a project nor a DNA from here.
        Project = nullptr;
        DNA = nullptr;
    }
};

struct TCompare {
    long long compared = 0, beyond = 0;
    double max_rel = 0;
    void Add(double ours, double theirs, double tolerance)
    {
        // Relative to the other side's value, with 1e-12 as the least divisor so that a zero there
        // does not divide by zero. Ours 100.0000002 against 100 gives 2e-9, which is beyond a
        // tolerance of 1e-9.
        const double rel = std::fabs(ours - theirs) / std::max(std::fabs(theirs), 1e-12);
        ++compared;
        max_rel = std::max(max_rel, rel);
        // Written as a negation so that a NaN, which fails every comparison, counts as beyond. The
        // maximum above keeps its old value for a NaN, so only this count shows it.
        if (!(rel <= tolerance)) ++beyond;
    }
};

void Report_Compare(const char* what, const TCompare& c, double tolerance)
{
    // The tolerance is only printed here; the judging was done in Add, so callers must pass the
    // same number to both.
    std::printf("  %s: %lld nodes compared, largest relative difference %.3g, %lld beyond %.0e\n", what, c.compared,
                c.max_rel, c.beyond, tolerance);
}

void Report_Memory(const bench::TPeak_Memory& m)
{
    std::printf("  peak memory: %.0f MB resident (%.0f MB above the %.0f MB before the case)\n", m.Peak_MB(),
                m.Peak_MB() - m.Start_MB(), m.Start_MB());
}

// FNV-1a over the bits of every node value, to tell whether a change to the code changed any.
std::uint64_t Value_Hash(const TVN_Grid& grid)
{
    std::uint64_t h = 1469598103934665603ULL;
    // The order of the nodes, x outside and y inside, is part of the hash: swapping the loops
    // would change the result for the same grid.
    for (int x = 0; x < grid.X_Nodes; ++x)
        for (int y = 0; y < grid.Y_Nodes; ++y) {
            const double v = grid.Node(x, y);
            unsigned char b[sizeof v];
            // Copying the bytes compares exact bits, so even 0.0 and -0.0 hash differently, and it
            // is the permitted way to look at a double as bytes.
            std::memcpy(b, &v, sizeof v);
            for (unsigned char c : b) h = (h ^ c) * 1099511628211ULL;
        }
    return h;
}

// ---- inverse distance

struct TIDW_Result {
    // Both stay 0 when the gridding fails, and main leaves out its comparison of the two point
    // counts if the smaller case has no time.
    double all_workers = 0, one_worker = 0;
    int rc = 0;
};

// An inverse-distance mean over scipy's cKDTree: the 64 nearest points, weights 1 / d^2, the
// nearest point's value where it lies within 1e-7 of the node (as ours). Nodes go in chunks so
// that the neighbour arrays stay small.
const char* const Scipy_IDW = R"PY(
import sys, time
import numpy as np
from scipy.spatial import cKDTree
pts = np.fromfile(sys.argv[1]).reshape(-1, 3)
n, x0, sp, k = int(sys.argv[2]), float(sys.argv[3]), float(sys.argv[4]), int(sys.argv[5])
g = x0 + np.arange(n) * sp
X, Y = np.meshgrid(g, g, indexing='ij')
q = np.column_stack([X.ravel(), Y.ravel()])
out = np.empty(len(q))
t0 = time.perf_counter()
tree = cKDTree(pts[:, :2])
z = pts[:, 2]
step = 62500
for a in range(0, len(q), step):
    d, i = tree.query(q[a:a + step], k=k, workers=-1)
    w = 1.0 / (d * d)
    v = (z[i] * w).sum(axis=1) / w.sum(axis=1)
    hit = d[:, 0] <= 1e-7
    v[hit] = z[i[hit, 0]]
    out[a:a + step] = v
t = time.perf_counter() - t0
out.tofile(sys.argv[6])
print('%.6f' % t)
)PY";

// Runs in a fixed order: our timed gridding, the check against a tree search, scipy, then
// gdal_grid. A disagreement sets rc and the function goes on, while a failed gridding or gdal_grid
// run returns at once.
TIDW_Result Bench_IDW(const TOptions& opt, const std::string& dir, int points, bool with_gdal)
{
    TIDW_Result result;
    const int n = opt.idw_nodes;
    std::printf("Inverse distance: %d points, %d x %d nodes, 64 nearest, power 2\n", points, n, n);
    // Both point counts use this seed, so the larger case begins with the very points of the
    // smaller one and differs only in density.
    const std::vector<TPoint> pts = Make_Points(points, 20240611);
    const TParticles particles = To_Particles(pts);
    // The gridding call below takes no neighbour count; the 64 reaches it through the project
    // settings. The environment therefore has to exist before the timing starts and live through
    // it.
    TProject_Env env(dir, 64);

    // gdal_grid puts nodes at cell centres of -txe/-tye: node i at 0.5 + i * 1000 / n.
    const double spacing = 1000.0 / n;
    // Declared outside the timed lambda so that the values of the last run are still there for the
    // hash and all the comparisons.
    TVN_Grid grid;
    bool ok = true;
    // Made after the points and particles, so that their memory belongs to the starting figure and
    // not to what the gridding adds.
    const bench::TPeak_Memory memory;
    const bench::TWorker_Times times = bench::Time_Per_Worker_Count(opt.runs, [&] {
        // Each run starts with empty metadata and newly set dimensions, so nothing of the run
        // before carries over; the allocation is part of the time.
        grid.MetaData.clear();
        grid.Set_Dimensions_And_Allocate_Grid_Memory(spacing / 2, spacing, n, spacing / 2, spacing, n);
        // The call stands before the && so that it runs even after an earlier failure, and one
        // failed run keeps ok false to the end.
        ok = Interpolate_IDW(grid, particles, 2, false, 0, 0, false, false, 0, 0, 0) && ok;
    });
    if (!ok) {
        std::printf("  inverse distance failed\n");
        result.rc = 1;
        return result;
    }
    times.Print("ours, seconds per worker count");
    Report_Memory(memory);
    std::printf("  node values (all workers): hash %016llx\n",
                static_cast<unsigned long long>(Value_Hash(grid)));
    result.all_workers = times.All();
    result.one_worker = times.One();
    {
        // Each node's sums taken nearest first, as the weights come from an ordered search:
        // the grid sums in an order of the points' own, so the two differ only by rounding.
        std::unique_ptr<TQTree> tree = Make_Particle_Tree(particles);
        TXYNodeArray found;
        TCompare c;
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const int m = tree->FindPoints(64, TXY{grid.X_Global(x), grid.Y_Global(y)}, found);
                // A node for which the search finds nothing is expected to hold the no-data value.
                double v = No_Data_Value;
                // A point on the node would make the weight 1 / 0, so its value is taken as it is.
                if (m > 0 && found[0].Distance <= 1e-7) {
                    v = found[0].Z;
                } else if (m > 0) {
                    // Sum of weighted values over sum of weights. Values 10 and 20 at distances 1
                    // and 2 give s1 = 10 + 5 and s2 = 1 + 0.25, so 15 / 1.25 = 12.
                    double s1 = 0, s2 = 0;
                    for (int i = 0; i < m; ++i) {
                        const TXYNode& p = found[static_cast<std::size_t>(i)];
                        s1 += p.Z / (p.Distance * p.Distance);
                        s2 += 1 / (p.Distance * p.Distance);
                    }
                    v = s1 / s2;
                }
                c.Add(grid.Node(x, y), v, 1e-9);
            }
        Report_Compare("agreement with sums taken nearest first (w = d * d)", c, 1e-9);
        if (c.beyond) result.rc = 1;
    }

    if (opt.scipy) {
        const std::string log = dir + "scipy.log";
        // Debian's interpreter, which python3-scipy serves, before any other on the path.
        const std::string python = std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
        // Importing the module itself tests for interpreter and package in one go; a Python
        // without scipy is also a skip.
        if (!Program_Works(python, {"-c", "import scipy.spatial"}, log)) {
            std::printf("  scipy not found (python3-scipy, bench/install-bench-deps.sh): comparison skipped\n");
        } else {
            std::vector<double> flat;
            flat.reserve(pts.size() * 3);
            // Flat x, y, z triples, the layout that the script's reshape(-1, 3) turns back into
            // rows.
            for (const TPoint& p : pts) flat.insert(flat.end(), {p.x, p.y, p.z});
            Write_Doubles(dir + "idw_points.bin", flat.data(), flat.size());
            Write_Text(dir + "idw.py", Scipy_IDW);
            char x0[40], sp[40];
            // Origin and spacing travel as text with 17 digits, so the script rebuilds the same
            // lattice and no difference comes from shifted nodes.
            std::snprintf(x0, sizeof x0, "%.17g", grid.X_Min);
            std::snprintf(sp, sizeof sp, "%.17g", grid.X_Spacing);
            double best = 1e300;
            // One or two runs, however many --runs asks for, since the outside program is the slow
            // side.
            const int scipy_runs = std::max(1, std::min(opt.runs, 2));
            // An rc already set by the tree check above also keeps this loop from starting, and
            // the result block after it is then skipped as well.
            for (int r = 0; r < scipy_runs && result.rc == 0; ++r) {
                double wall = 0;
                if (!Run(python, {dir + "idw.py", dir + "idw_points.bin", std::to_string(n), x0, sp, "64",
                                     dir + "idw_scipy.bin"},
                         log, wall)) {
                    std::printf("  scipy failed:\n%s\n", Tail(log).c_str());
                    result.rc = 1;
                    break;
                }
                // The script prints its own time for tree and values as the last line of the log.
                // The wall time measured by Run, which includes starting Python and reading the
                // file, is not used.
                best = std::min(best, std::atof(bench::Last_Line(log).c_str()));
            }
            if (result.rc == 0) {
                std::printf("  scipy cKDTree (query workers=-1), tree and values: %.3f s (best of %d)\n", best,
                            scipy_runs);
                // Theirs over ours: above 1 means that our gridding is the faster.
                std::printf("  ratio scipy / ours (all workers): %.1f\n", best / times.All());
                std::vector<double> theirs(static_cast<std::size_t>(n) * static_cast<std::size_t>(n));
                if (!Read_Doubles(dir + "idw_scipy.bin", theirs)) {
                    std::printf("  short scipy output\n");
                    result.rc = 1;
                } else {
                    // The script builds its nodes with indexing 'ij', so x varies slowest and node
                    // (x, y) is at x * n + y: with n = 1000, node (2, 5) is value 2005.
                    TCompare c;
                    for (int x = 0; x < n; ++x)
                        for (int y = 0; y < n; ++y)
                            c.Add(grid.Node(x, y), theirs[static_cast<std::size_t>(x) * n + y], 1e-9);
                    Report_Compare("agreement with scipy", c, 1e-9);
                    if (c.beyond) result.rc = 1;
                }
            }
        }
    }

    // The large case passes false here, which also spares it the radius search over every node
    // below.
    if (!with_gdal) return result;
    const std::string log = dir + "gdal.log";
    if (!Program_Works("gdal_grid", {"--version"}, log)) {
        std::printf("  gdal_grid not found (Debian package gdal-bin): comparison skipped\n");
        return result;
    }
    // The smallest search radius that holds the 64 nearest points of every node, so that
    // gdal_grid's radius-limited search gives the same estimator and is not slowed needlessly.
    std::unique_ptr<TQTree> tree = Make_Particle_Tree(particles);
    double radius = 0;
    TXYNodeArray found;
    // The search returns nearest first, so back() is the farthest of the 64; nodes with fewer
    // points found do not count towards the radius.
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y)
            if (tree->FindPoints(64, TXY{grid.X_Global(x), grid.Y_Global(y)}, found) == 64)
                radius = std::max(radius, found.back().Distance);
    // A little slack, 10 becoming 10.001, so that rounding cannot push the 64th point of the
    // widest node outside the circle.
    radius *= 1.0001;
    Write_Points_Csv(dir + "points.csv", pts);
    // Tells GDAL which columns of the CSV are coordinates and value. The column names must match
    // the header of Write_Points_Csv, and the layer name the -l argument below.
    Write_Text(dir + "points.vrt",
               "<OGRVRTDataSource><OGRVRTLayer name=\"points\"><SrcDataSource>" + dir +
                   "points.csv</SrcDataSource><GeometryType>wkbPoint</GeometryType>"
                   "<GeometryField encoding=\"PointFromColumns\" x=\"x\" y=\"y\" z=\"z\"/>"
                   "</OGRVRTLayer></OGRVRTDataSource>\n");
    char algo[160];
    std::snprintf(algo, sizeof algo, "invdistnn:power=2:smoothing=0:max_points=64:min_points=0:radius=%.17g:nodata=-1e27",
                  radius);
    const std::string out = dir + "gdal_idw.tif";
    double gdal_best = 1e300;
    const int gdal_runs = std::max(1, std::min(opt.runs, 2));
    for (int r = 0; r < gdal_runs; ++r) {
        double s = 0;
        // The old raster goes first, so each timed run creates its file anew and a leftover cannot
        // pass for a result.
        std::filesystem::remove(out);
        if (!Run("gdal_grid", {"-q", "-a", algo, "-txe", "0", "1000", "-tye", "0", "1000", "-outsize", std::to_string(n),
                               std::to_string(n), "-ot", "Float64", "-of", "GTiff", "-l", "points", dir + "points.vrt", out},
                 log, s)) {
            std::printf("  gdal_grid failed:\n%s\n", Tail(log).c_str());
            result.rc = 1;
            return result;
        }
        gdal_best = std::min(gdal_best, s);
    }
    std::printf("  gdal_grid (radius %.3f, its default GDAL_NUM_THREADS): %.3f s (best of %d)\n", radius, gdal_best,
                gdal_runs);
    // gdal_grid's time includes writing its raster: ours has the grid file's writing added.
    double saved = 1e300;
    for (int r = 0; r < gdal_runs; ++r) {
        const auto t0 = std::chrono::steady_clock::now();
        if (!grid.Save(dir + "idw.VnGrd", false)) std::printf("  cannot write %sidw.VnGrd\n", dir.c_str());
        saved = std::min(saved, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    std::filesystem::remove(dir + "idw.VnGrd");
    std::printf("  ours, the grid written to a grid file: %.3f s\n", saved);
    // The saving time is added to our side only here. With gdal_grid at 10 s, ours at 0.8 s and
    // saving at 0.2 s the ratio is 10.
    std::printf("  ratio gdal_grid / ours (our file written too): all workers %.1f, 1 worker %.1f\n",
                gdal_best / (times.All() + saved), gdal_best / (times.One() + saved));

    // GDALOpen finds no driver until the drivers are registered, so this has to come before it.
    GDALAllRegister();
    GDALDatasetH ds = GDALOpen(out.c_str(), GA_ReadOnly);
    if (!ds) {
        std::printf("  cannot read %s\n", out.c_str());
        result.rc = 1;
        return result;
    }
    double gt[6];
    GDALGetGeoTransform(ds, gt);
    const int w = GDALGetRasterXSize(ds), h = GDALGetRasterYSize(ds);
    std::vector<double> band(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    const CPLErr err = GDALRasterIO(GDALGetRasterBand(ds, 1), GF_Read, 0, 0, w, h, band.data(), w, h, GDT_Float64, 0, 0);
    // Closed before the checks, so that the error return below does not leave the dataset open.
    GDALClose(ds);
    // The size is checked before the values are compared, because the node indices below are
    // derived from the raster and would run outside our grid if it were larger.
    if (err != CE_None || w != n || h != n) {
        std::printf("  unexpected raster %d x %d\n", w, h);
        result.rc = 1;
        return result;
    }
    TCompare c;
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col) {
            // The geotransform starts at a pixel's outer corner, so half a pixel is added to reach
            // the centre. Going through coordinates works whichever way the rows run: with n =
            // 1000 and a north-up raster, row 0 has its centre at 999.5 and becomes y = 999.
            const double cx = gt[0] + (col + 0.5) * gt[1], cy = gt[3] + (row + 0.5) * gt[5];
            // Rounded, not cut off, since a quotient of 1.9999999 has to become node 2.
            const int x = static_cast<int>(std::lround((cx - grid.X_Min) / grid.X_Spacing));
            const int y = static_cast<int>(std::lround((cy - grid.Y_Min) / grid.Y_Spacing));
            c.Add(grid.Node(x, y), band[static_cast<std::size_t>(row) * w + col], 1e-9);
        }
    Report_Compare("agreement with gdal_grid", c, 1e-9);
    if (c.beyond) result.rc = 1;
    return result;
}

// ---- kriging

// Ordinary kriging weights of one node in semivariances (the textbook form), to tell which
// nodes have a negative weight.
bool Has_Negative_Weight(const TGeoStat& gs, int t, const TXYNodeArray& nb, int m, double nx, double ny)
{
    // One row and column more than there are neighbours: they hold the condition that the weights
    // sum to 1, with its multiplier as the extra unknown.
    Eigen::MatrixXd A(m + 1, m + 1);
    Eigen::VectorXd b(m + 1);
    for (int i = 0; i < m; ++i) {
        for (int j = 0; j < m; ++j) {
            const double h = TXY_Distance(nb[static_cast<std::size_t>(i)].XY, nb[static_cast<std::size_t>(j)].XY);
            // The semivariance of a point with itself is 0 whatever the nugget, so the diagonal is
            // set here and not asked of the model.
            A(i, j) = i == j ? 0 : gs.Variance_From_Equation(t, 0, h);
        }
        A(i, m) = A(m, i) = 1;
        b(i) = gs.Variance_From_Equation(t, 0, TXY_Distance(nb[static_cast<std::size_t>(i)].XY, TXY{nx, ny}));
    }
    A(m, m) = 0;
    b(m) = 1;
    // The matrix has zeros on its diagonal and is not positive definite, so it needs an
    // elimination with pivoting; a plain Cholesky factorisation would not do.
    const Eigen::VectorXd w = A.partialPivLu().solve(b);
    // Only the first m entries are weights. The last one is the multiplier, whose sign says
    // nothing about negative weights.
    for (int i = 0; i < m; ++i)
        if (w(i) < 0) return true;
    return false;
}

// gstat's krige() on the nodes cut into as many row blocks as forks (parallel::mclapply), timed
// around the whole mclapply; each fork reports its own peak resident memory.
std::string Krige_Script(const std::string& dir, const std::string& model, int neighbours, int forks,
                         const std::string& nodes, const std::string& out)
{
    // The blocks are runs of consecutive nodes, the last one shorter if need be: 10 nodes on 4
    // forks give 3, 3, 3 and 1. Joining the forks' results in block order therefore gives the
    // values in the order of the node file, which the comparison relies on.
    const std::string k = std::to_string(neighbours), f = std::to_string(forks);
    // The model text is pasted in as an R expression. The script leaves two files: the values, one
    // on a line, and a .time file with elapsed seconds, the largest fork's peak and the sum of the
    // peaks. The peak comes from /proc, in kB divided by 1024, so this needs Linux.
    return "suppressPackageStartupMessages({library(gstat); library(parallel)})\n"
           "peak <- function() { s <- readLines('/proc/self/status'); "
           "as.numeric(gsub('[^0-9]', '', s[grepl('^VmHWM', s)])) / 1024 }\n"
           "pts <- read.csv('" + dir + "krig_points.csv')\n"
           "nodes <- read.csv('" + dir + nodes + "')\n"
           "m <- " + model + "\n"
           "blocks <- split(seq_len(nrow(nodes)), rep(seq_len(" + f + "), each = ceiling(nrow(nodes) / " + f +
           "), length.out = nrow(nodes)))\n"
           "one <- function(b) { k <- krige(z ~ 1, ~x + y, data = pts, newdata = nodes[b, ], model = m, nmax = " + k +
           ", debug.level = 0); list(v = k$var1.pred, mb = peak()) }\n"
           "tm <- system.time(r <- mclapply(blocks, one, mc.cores = " + f + ", mc.preschedule = TRUE))\n"
           "write(sprintf('%.17g', unlist(lapply(r, function(x) x$v))), '" + dir + out + "', ncolumns = 1)\n"
           "cat(sprintf('%.6f %.1f %.1f\\n', tm[['elapsed']], max(sapply(r, function(x) x$mb)), "
           "sum(sapply(r, function(x) x$mb))), file = '" + dir + out + ".time')\n";
}

struct TR_Run {
    bool ok = false;
    double seconds = 0, fork_peak_mb = 0, forks_sum_mb = 0;
};

TR_Run Run_Krige(const std::string& dir, const std::string& script, const std::string& out)
{
    TR_Run r;
    // Each run writes over the same script file, so with --keep only the last one remains.
    Write_Text(dir + "krige.R", script);
    double wall = 0;
    if (!Run("Rscript", {dir + "krige.R"}, dir + "r.log", wall)) {
        std::printf("  Rscript failed:\n%s\n", Tail(dir + "r.log").c_str());
        return r;
    }
    // Read in the order in which the script writes them; reading stops at the first number that is
    // missing.
    std::ifstream(dir + out + ".time") >> r.seconds >> r.fork_peak_mb >> r.forks_sum_mb;
    // Seconds stay 0 if the time file could not be read, so a positive time doubles as the sign
    // that the script got to its end.
    r.ok = r.seconds > 0;
    return r;
}

// Returns 1 if the R run for all nodes fails, its output is short or a compared node disagrees.
// Without R the case only gives times and returns 0, as nothing else checks the kriged values.
int Bench_Kriging(const TOptions& opt, const std::string& dir, int neighbours, double sill, double nugget,
                  double range)
{
    const int n = opt.krig_nodes;
    std::printf("Ordinary kriging: %d points, %d x %d nodes, %d neighbours, spherical model (sill %g, nugget %g, "
                "range %g)\n",
                opt.krig_points, n, n, neighbours, sill, nugget, range);
    const std::vector<TPoint> pts = Make_Points(opt.krig_points, 77);
    const TParticles particles = To_Particles(pts);
    TGeoStat gs;
    // One index selects the variogram and its name and is passed to the gridding and to the weight
    // check, so it has to stay the model that the R script calls Sph.
    const int t = 6;
    TVariogram_Rec& v = gs.Variograms[t];
    v.name = TGeoStat::Variogram_Names[t];
    v.nugget = nugget;
    v.relative_sill = sill;
    // Equal ranges make the model the same in every direction, so the two directions below have no
    // effect and the R model needs no anisotropy.
    v.major_range = v.minor_range = range;
    v.minor_direction = 0;
    v.major_direction = 90;

    const double spacing = 1000.0 / n;
    TVN_Grid grid;
    const bench::TPeak_Memory memory;
    const bench::TWorker_Times times = bench::Time_Per_Worker_Count(opt.runs, [&] {
        grid.Set_Dimensions_And_Allocate_Grid_Memory(spacing / 2, spacing, n, spacing / 2, spacing, n);
        Interpolate_Kriging(grid, particles, gs, t, neighbours, false);
    });
    times.Print("ours, seconds per worker count");
    Report_Memory(memory);
    if (!opt.r) return 0;

    const std::string log = dir + "r.log";
    if (!Program_Works("Rscript", {"-e", "suppressPackageStartupMessages({library(gstat); library(parallel)})"}, log)) {
        std::printf("  R with gstat not found (run bench/install-bench-deps.sh): comparison skipped\n");
        return 0;
    }
    Write_Points_Csv(dir + "krig_points.csv", pts);
    // Every node, and for the one-core run the first rows only (--krig-single-rows).
    const int single_rows = std::clamp(opt.krig_single_rows, 0, n);
    {
        // The braces matter: both files are flushed and closed at the end of the block, before
        // Rscript reads them.
        std::ofstream all(dir + "krig_nodes.csv", std::ios::binary), few(dir + "krig_nodes_1.csv", std::ios::binary);
        all << "x,y\n";
        few << "x,y\n";
        char buf[64];
        for (int x = 0; x < n; ++x)
            for (int y = 0; y < n; ++y) {
                std::snprintf(buf, sizeof buf, "%.17g,%.17g\n", grid.X_Global(x), grid.Y_Global(y));
                all << buf;
                // A row here is one value of x with all its y, so the short file is the beginning
                // of the full one.
                if (x < single_rows) few << buf;
            }
    }
    char model[128];
    // In gstat psill is the part above the nugget, so a sill of 200 with a nugget of 600 levels
    // off at 800 in total.
    std::snprintf(model, sizeof model, "vgm(psill = %.17g, model = \"Sph\", range = %.17g, nugget = %.17g)", sill,
                  range, nugget);
    // As many forks as the last worker count timed, so that the ratio printed below sets equal
    // numbers against each other.
    const int forks = times.workers.back();
    const TR_Run all = Run_Krige(dir, Krige_Script(dir, model, neighbours, forks, "krig_nodes.csv", "krig_r.txt"),
                                 "krig_r.txt");
    if (!all.ok) return 1;
    std::printf("  gstat krige (nmax = %d) on %d forked processes (mclapply): %.3f s, peak memory %.0f MB per fork, "
                "%.0f MB summed over the forks\n",
                neighbours, forks, all.seconds, all.fork_peak_mb, all.forks_sum_mb);
    // Ours over theirs, the other way round from the inverse-distance ratios: below 1 we are
    // faster, 2 s against 40 s giving 0.050.
    std::printf("  ratio ours / gstat, %d workers against %d forks: %.3f\n", forks, forks, times.All() / all.seconds);

    // Only when the timed worker counts begin with 1, so a --workers list that starts higher
    // leaves the one-core comparison out.
    if (single_rows > 0 && times.workers.front() == 1) {
        // Our one worker on the same rows, beside gstat in one process.
        TVN_Grid part;
        // The pool is held to one worker for this run alone; the call with 0 after the timing
        // lifts that before anything else is gridded.
        Configure_Thread_Pool(1);
        const auto t0 = Clock::now();
        // The same origin and spacing as the full grid but fewer nodes in x, which makes these
        // exactly the nodes of krig_nodes_1.csv.
        part.Set_Dimensions_And_Allocate_Grid_Memory(spacing / 2, spacing, single_rows, spacing / 2, spacing, n);
        Interpolate_Kriging(part, particles, gs, t, neighbours, false);
        const double ours_one = Seconds_Since(t0);
        Configure_Thread_Pool(0);
        const TR_Run one = Run_Krige(dir, Krige_Script(dir, model, neighbours, 1, "krig_nodes_1.csv", "krig_r1.txt"),
                                     "krig_r1.txt");
        // If the one-process run fails, only this line is left out; the return value does not
        // depend on it.
        if (one.ok)
            std::printf("  one core, %d x %d nodes: ours (1 worker) %.3f s, gstat (1 process) %.3f s, %.0f MB; "
                        "ratio ours / gstat %.3f\n",
                        single_rows, n, ours_one, one.seconds, one.fork_peak_mb, ours_one / one.seconds);
    }

    std::ifstream in(dir + "krig_r.txt");
    std::unique_ptr<TQTree> tree = Make_Particle_Tree(particles);
    TXYNodeArray nb;
    TCompare c;
    long long negative = 0, differ_negative = 0;
    // x outside and y inside, as when the node file was written. The values carry no coordinates,
    // so another order would pair them with the wrong nodes.
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y) {
            double theirs = 0;
            if (!(in >> theirs)) {
                std::printf("  short gstat output\n");
                return 1;
            }
            const double nx = grid.X_Global(x), ny = grid.Y_Global(y);
            // The weights are judged on the same number of nearest points that the gridding and
            // gstat's nmax were given.
            const int m = tree->FindPoints(neighbours, TXY{nx, ny}, nb);
            const double ours = grid.Node(x, y);
            if (Has_Negative_Weight(gs, t, nb, m, nx, ny)) {
                ++negative;
                const double rel = std::fabs(ours - theirs) / std::max(std::fabs(theirs), 1e-12);
                // Counted for the report only: the node then skips c.Add, so a difference here
                // does not make the case fail.
                if (!(rel <= 1e-6)) ++differ_negative;
                continue;
            }
            c.Add(ours, theirs, 1e-6);
        }
    Report_Compare("agreement with gstat where no weight is negative", c, 1e-6);
    std::printf("  nodes with a negative weight (reported apart; this estimator drops those weights, gstat keeps "
                "them): %lld, of which %lld differ beyond 1e-6\n",
                negative, differ_negative);
    return c.beyond == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The program as it runs: every service installed before anything is computed.
    Install_Program_Services();
    TOptions opt;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the next argument and moves i past it, so the loop does not read the number as an
        // option. A missing number or one that is not numeric gives 0, which for some options
        // means leaving a part out.
        const auto value = [&]() { return i + 1 < argc ? std::atoi(argv[++i]) : 0; };
        if (a == "--idw-points") opt.idw_points = value();
        else if (a == "--idw-big-points") opt.idw_big_points = value();
        else if (a == "--idw-nodes") opt.idw_nodes = value();
        else if (a == "--krig-points") opt.krig_points = value();
        else if (a == "--krig-nodes") opt.krig_nodes = value();
        else if (a == "--krig-single-rows") opt.krig_single_rows = value();
        else if (a == "--runs") opt.runs = std::max(1, value());
        else if (a == "--no-gdal") opt.gdal = false;
        else if (a == "--no-scipy") opt.scipy = false;
        else if (a == "--no-r") opt.r = false;
        else if (a == "--keep") opt.keep = true;
        else if (a == "--workers" && i + 1 < argc) bench::Choose_Worker_Counts(argv[++i]);
        else {
            // 2 stands for a run that could not start, against 1 for a failed case or a
            // disagreement.
            std::fprintf(stderr, "unknown argument %s\n", a.c_str());
            return 2;
        }
    }
    std::string tmpl = (std::filesystem::temp_directory_path() / "vn_gridding_bench_XXXXXX").string();
    // mkdtemp replaces the six X's inside the string itself, so tmpl holds the real folder name
    // from here on, also for the removal at the end.
    if (!::mkdtemp(tmpl.data())) return 2;
    // File names are appended to dir as they are, so the closing slash is needed.
    const std::string dir = tmpl + "/";
    bench::Load_Line();
    int rc = 0;
    const TIDW_Result small = Bench_IDW(opt, dir, opt.idw_points, opt.gdal);
    // Results are gathered with |=, so one failed case marks the whole run while the later cases
    // still go ahead.
    rc |= small.rc;
    if (opt.idw_big_points > 0) {
        const TIDW_Result big = Bench_IDW(opt, dir, opt.idw_big_points, false);
        rc |= big.rc;
        if (small.all_workers > 0)
            std::printf("Inverse distance, %d against %d points (all workers): %.2f times the time\n",
                        opt.idw_big_points, opt.idw_points, big.all_workers / small.all_workers);
    }
    // A strong nugget keeps every weight positive; a weaker one gives negative weights at most
    // nodes, which this estimator drops and gstat keeps.
    if (opt.krig_points > 0)
        for (int neighbours : {16, 64}) {
            // Sill, nugget and range: the nugget is 600 of 800 in total, three quarters, so most
            // of the variation is without correlation and the weights stay close to equal.
            rc |= Bench_Kriging(opt, dir, neighbours, 200, 600, 25);
            // Here the nugget is 300 of 900, a third, and the range is longer, so near points
            // screen those behind them and weights can turn negative.
            rc |= Bench_Kriging(opt, dir, neighbours, 600, 300, 40);
        }
    bench::Load_Line();
    if (opt.keep)
        std::printf("Files kept in %s\n", dir.c_str());
    else
        std::filesystem::remove_all(tmpl);
    return rc;
}
