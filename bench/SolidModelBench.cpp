// The solid estimators on 100 x 100 x 50 voxels from 10,000 scattered control points (a tenth
// of them in boreholes): the anisotropic inverse distance (the default estimator) and, with
// --all, inverse distance, closest point and distance to point. Each case runs once on the
// calling thread and then layer by layer on 1, 2, 4, 8 and all workers, prints the times, the
// speed-up of all workers over one thread, the peak memory, and whether every run filled the
// same solid bit for bit. No outside program computes these estimators, so no peer runs beside
// them. A plain program, not a test:
//   cmake -S . -B build-bench -DVANTREL_BUILD_BENCH=ON -DVANTREL_BUILD_TESTS=OFF
//   cmake --build build-bench -j8 --target bench_SolidModelBench
//   build-bench/bench/bench_SolidModelBench [--points N] [--nx N] [--ny N] [--nz N] [--runs N]
//       [--workers 1,2,4] [--all]

#include "bench/Bench_Support.h"
#include "bench/Solid_Bench_Support.h"
#include "modelling/GetOps.h"
#include "modelling/Modeler_Core.h"
#include "modelling/SolidM.h"
#include "modelling/Solid_Core.h"

#include <QCoreApplication>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using bench::Clock;
using bench::Seconds_Since;

struct TOptions {
    int points = 10000, nx = 100, ny = 100, nz = 50, runs = 1;
    bool all = false;
};

// Scattered points over [0, 1000]^2 x [0, 100] plus vertical boreholes of 20 samples each.
void Make_Control_Points(int n, unsigned seed)
{
    std::mt19937_64 rng(seed);
    std::uniform_real_distribution<double> u(0, 1000);
    Control_Points.Initialize();
    const int borehole_samples = n / 10;
    bench::Add_Scattered_Points(n - borehole_samples, rng);
    for (int i = 0; i < borehole_samples;) {
        const double x = u(rng), y = u(rng);
        for (int k = 0; k < 20 && i < borehole_samples; ++k, ++i)
            Control_Points.Add({x, y, k * 5.0, bench::Smooth_G(x, y, 0) + 1.5 * k});
    }
}

std::unique_ptr<TSolid> Fill(const TOptions& o, const std::function<std::unique_ptr<TModeler_Core>()>& make,
                             bool parallel)
{
    auto s = bench::Empty_Solid(o.nx, o.ny, o.nz);
    auto m = make();
    m->Solid = s.get();
    m->IntCube = TIntCube{0, o.nx - 1, o.nx, 0, o.ny - 1, o.ny, 0, o.nz - 1, o.nz};
    m->MultiThread = parallel;
    if (!m->Process_Model()) std::fprintf(stderr, "the estimator failed\n");
    return s;
}

bool Same(const TSolid& a, const TSolid& b)
{
    return a.Model.Count() == b.Model.Count() &&
           std::memcmp(a.Model.Values(), b.Model.Values(), a.Model.Count() * sizeof(float)) == 0 &&
           std::memcmp(a.Ghost.Values(), b.Ghost.Values(), a.Ghost.Count()) == 0;
}

void Case(const TOptions& o, const char* name, const std::function<std::unique_ptr<TModeler_Core>()>& make)
{
    std::printf("%s: %d x %d x %d voxels from %d control points\n", name, o.nx, o.ny, o.nz, Control_Points.Population);
    bench::TPeak_Memory memory;
    double serial_seconds = 1e300;
    std::unique_ptr<TSolid> serial;
    for (int r = 0; r < o.runs; ++r) {
        const auto t0 = Clock::now();
        serial = Fill(o, make, false);
        serial_seconds = std::min(serial_seconds, Seconds_Since(t0));
    }
    std::printf("  calling thread: %.3f s\n", serial_seconds);
    bool identical = true;
    const bench::TWorker_Times t = bench::Time_Per_Worker_Count(o.runs, [&] {
        const auto s = Fill(o, make, true);
        identical = identical && Same(*s, *serial);
    });
    t.Print("layer tasks");
    std::printf("  speed-up of all %d workers over the calling thread: %.1f\n", t.workers.back(),
                serial_seconds / t.All());
    std::printf("  every run the same solid bit for bit: %s\n", identical ? "yes" : "NO");
    std::printf("  peak memory: %.1f MB (%.1f MB before the case)\n", memory.Peak_MB(), memory.Start_MB());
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
        else if (a == "--ny") o.ny = next();
        else if (a == "--nz") o.nz = next();
        else if (a == "--runs") o.runs = std::max(1, next());
        else if (a == "--all") o.all = true;
        else if (a == "--workers" && i + 1 < argc) bench::Choose_Worker_Counts(argv[++i]);
    }
    bench::Load_Line();
    Make_Control_Points(o.points, 20261219);
    ModOps = TModOps{};
    Case(o, "Anisotropic inverse distance", [] { return std::make_unique<TModeler_Anisotropic>(); });
    if (o.all) {
        Case(o, "Inverse distance", [] { return std::make_unique<TModeler_IDW2>(); });
        Case(o, "Closest point", [] { return std::make_unique<TModeler_Closest_Point>(); });
        Case(o, "Distance to point", [] { return std::make_unique<TModeler_Distance_To_Point>(); });
    }
    return 0;
}
