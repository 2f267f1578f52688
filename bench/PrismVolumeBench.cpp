// The thickness volume's triangulation and prism sum (command 216) beside scipy.spatial.Delaunay
// (qhull) and a numpy prism sum, timed in the same run on the same seeded points (X, Y in
// 0 .. 100000, thickness 0.1 .. 30). Ours runs once per worker count (1, 2, 4, 8, all): the
// triangulation is serial, the sum runs on the pool. Totals must agree within 1e-9 relative and
// every worker count must give the same bits. Prints both times, their ratio and the peak memory.
// A plain program, not a test:
//   cmake -S . -B build -DVANTREL_BUILD_BENCH=ON && cmake --build build --target bench_PrismVolumeBench
//   build/bench/bench_PrismVolumeBench [--points N] [--runs N] [--workers 1,4]

#include "bench/Bench_Support.h"
#include "compilers/surfaces/EZ_Volume.h"
#include "datasheet/Particle_Core.h"
#include "gridding/Delaunay.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Times only the triangulation and the sum, since the clock starts after the imports and the file
// read. `a` is twice each triangle's area, with abs because simplices may wind either way, so a *
// (sum of three thicknesses) / 6 is area times mean thickness. Legs 3 and 4 with thicknesses 1, 2,
// 3 give 12 * 6 / 6 = 12, that is area 6 times mean 2. The key=value names on the last line are
// what main searches for, so change both together.
const char* const Reference = R"PY(
import resource, sys, time
import numpy as np
from scipy.spatial import Delaunay
p = np.fromfile(sys.argv[1], dtype='<f8').reshape(-1, 3)
t0 = time.perf_counter()
tri = Delaunay(p[:, :2])
t1 = time.perf_counter()
s = p[tri.simplices]
a = np.abs((s[:, 1, 0] - s[:, 0, 0]) * (s[:, 2, 1] - s[:, 0, 1]) - (s[:, 2, 0] - s[:, 0, 0]) * (s[:, 1, 1] - s[:, 0, 1]))
v = float((a * s[:, :, 2].sum(axis=1) / 6).sum())
t2 = time.perf_counter()
peak = resource.getrusage(resource.RUSAGE_SELF).ru_maxrss / 1024.0
print('delaunay=%r sum=%r total=%r peak=%r triangles=%d volume=%r' % (t1 - t0, t2 - t1, t2 - t0, peak, len(tri.simplices), v))
)PY";

struct TOptions {
    int points = 1000000, runs = 1;
};

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    TOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the next argument and moves i past it. A missing or non-numeric value gives 0,
        // which the callers' std::max raises to 3 points (the fewest that form a triangle) or 1
        // run.
        const auto value = [&]() { return i + 1 < argc ? std::atoi(argv[++i]) : 0; };
        if (a == "--points") o.points = std::max(3, value());
        else if (a == "--runs") o.runs = std::max(1, value());
        else if (a == "--workers" && i + 1 < argc) bench::Choose_Worker_Counts(argv[++i]);
        else {
            std::fprintf(stderr, "unknown argument %s\n", a.c_str());
            return 2;
        }
    }
    std::string tmpl = (std::filesystem::temp_directory_path() / "vn_prism_volume_bench_XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX in place, so it needs the string's own writable buffer,
    // and dir can only be built afterwards.
    if (!::mkdtemp(tmpl.data())) return 2;
    const std::string dir = tmpl + "/";

    const std::size_t n = static_cast<std::size_t>(o.points);
    std::vector<double> xyt(3 * n);
    {
        // The fixed seed repeats the same points on every run. The comma operators fix the drawing
        // order x, y, thickness; reordering them changes the data set.
        std::mt19937_64 rng(216);
        std::uniform_real_distribution<double> u(0, 1e5), t(0.1, 30);
        for (std::size_t i = 0; i < n; ++i) xyt[3 * i] = u(rng), xyt[3 * i + 1] = u(rng), xyt[3 * i + 2] = t(rng);
        // The temporary stream closes at the end of the statement, so the file is complete before
        // Python opens it. The layout is three doubles per point, matching the script's
        // reshape(-1, 3).
        std::ofstream(dir + "points.bin", std::ios::binary)
            .write(reinterpret_cast<const char*>(xyt.data()), static_cast<std::streamsize>(xyt.size() * sizeof(double)));
    }
    // The command's point set: X3, Y3 and the thickness as Z3.
    TParticles particles;
    particles.Initialize(XYZ_Particles);
    for (std::size_t i = 0; i < n; ++i) particles.Add_XYZ(static_cast<int>(i), xyt[3 * i], xyt[3 * i + 1], xyt[3 * i + 2]);
    if (!particles.Finalize(3, false, true, "")) {
        std::printf("the point set was refused\n");
        return 1;
    }
    xyt = {};

    std::printf("Prism volume (216) beside scipy.spatial.Delaunay + numpy prism sum: %d points; worker counts:",
                o.points);
    for (int w : bench::Worker_Counts()) std::printf(" %d", w);
    std::printf("\n");
    bench::Load_Line();

    const std::string log = dir + "scipy.log";
    std::ofstream(dir + "reference.py") << Reference;
    double wall = 0;
    // The wall time returned here includes Python's start-up and is not used; the comparison takes
    // the times the script measured itself.
    if (!bench::Run("/usr/bin/python3", {dir + "reference.py", dir + "points.bin"}, log, wall)) {
        std::printf("scipy reference failed (python3-scipy, python3-numpy):\n%s\n", bench::Tail(log).c_str());
        std::filesystem::remove_all(dir);
        return 1;
    }
    const std::string line = bench::Last_Line(log);
    const double t_scipy = bench::Peer_Seconds(line, "total"), t_qhull = bench::Peer_Seconds(line, "delaunay"),
                 t_numpy = bench::Peer_Seconds(line, "sum"), their_peak = bench::Peer_Seconds(line, "peak");
    // The offsets 7 and 10 are the lengths of "volume=" and "triangles=". A missing volume leaves
    // want at 0, which makes the relative difference huge and fails the agreement check.
    const std::size_t at = line.find("volume=");
    const double want = at == std::string::npos ? 0 : std::strtod(line.c_str() + at + 7, nullptr);
    const std::size_t tat = line.find("triangles=");
    const long long their_triangles = tat == std::string::npos ? 0 : std::atoll(line.c_str() + tat + 10);

    const bench::TPeak_Memory memory;
    std::vector<double> volumes;
    std::vector<double> tin_seconds, sum_seconds;
    std::size_t our_triangles = 0;
    // Each call appends one entry to volumes, tin_seconds and sum_seconds, and the split printed
    // below relies on that order.
    const bench::TWorker_Times t = bench::Time_Per_Worker_Count(o.runs, [&] {
        const auto t0 = bench::Clock::now();
        TTriangle_Type_List triangles;
        Triangulate_Subdivided(particles, 0, triangles);
        const auto t1 = bench::Clock::now();
        // Asked for after t1, so the cost of getting the pool counts towards the sum, not the
        // triangulation.
        const std::shared_ptr<TThread_Pool> pool = Get_Thread_Pool();
        volumes.push_back(Prism_Volume(triangles, *pool));
        tin_seconds.push_back(std::chrono::duration<double>(t1 - t0).count());
        sum_seconds.push_back(bench::Seconds_Since(t1));
        our_triangles = triangles.size();
    });
    const double peak = memory.Peak_MB();
    // Compares bit patterns, not values, so 0.0 and -0.0 would differ. Every run is checked
    // against the first, which covers repeats at one worker count too.
    const bool same = std::all_of(volumes.begin(), volumes.end(), [&](double v) {
        return std::memcmp(&v, &volumes[0], sizeof v) == 0;
    });
    // The floor avoids dividing by zero. For a volume near 1.5e11 (1e10 of area times a mean
    // thickness near 15), the 1e-9 limit allows a difference of about 150.
    const double rel = std::fabs(volumes[0] - want) / std::max(1e-300, std::fabs(want));
    const bool agree = rel <= 1e-9;

    t.Print("triangulation + prism sum, seconds per worker count");
    // Runs of one worker count follow one another: the split of each count's fastest run.
    std::printf("    split triangulation (serial) / prism sum:");
    const std::size_t runs = static_cast<std::size_t>(o.runs);
    for (std::size_t i = 0; i < t.workers.size(); ++i) {
        // With 3 runs, worker count i = 1 owns entries 3 to 5. The fastest run is chosen by the
        // two parts together, so both printed figures come from the same run.
        std::size_t best = i * runs;
        for (std::size_t r = i * runs; r < (i + 1) * runs; ++r)
            if (tin_seconds[r] + sum_seconds[r] < tin_seconds[best] + sum_seconds[best]) best = r;
        std::printf("  %d: %.3f / %.4f s", t.workers[i], tin_seconds[best], sum_seconds[best]);
    }
    std::printf("\n");
    std::printf("  scipy.spatial.Delaunay + numpy: %.3f s (qhull %.3f s, numpy sum %.4f s), %lld triangles\n", t_scipy,
                t_qhull, t_numpy, their_triangles);
    std::printf("    ratio scipy / ours:");
    for (std::size_t i = 0; i < t.workers.size(); ++i) std::printf("  %d: %.2f", t.workers[i], t_scipy / t.seconds[i]);
    std::printf("  (above 1: ours is faster)\n");
    std::printf("  volume: ours %.17g, scipy %.17g, relative difference %.2e (%s); triangles %zu vs %lld\n", volumes[0],
                want, rel, agree ? "within 1e-9" : "NOT within 1e-9", our_triangles, their_triangles);
    std::printf("  worker counts identical: %s\n", same ? "yes" : "NO");
    std::printf("peak memory: %.0f MB resident (%.0f MB above the %.0f MB before); scipy's process %.0f MB\n", peak,
                peak - memory.Start_MB(), memory.Start_MB(), their_peak);
    // Even the slowest worker count must beat scipy's total. The exit code is 0 only if this, the
    // volume agreement and the identical bits all hold; the triangle counts are printed but not
    // judged.
    const bool faster = *std::max_element(t.seconds.begin(), t.seconds.end()) < t_scipy;
    std::filesystem::remove_all(dir);
    return same && agree && faster ? 0 : 1;
}
