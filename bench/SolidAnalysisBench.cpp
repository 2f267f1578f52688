// Solid analysis side by side with scipy and numpy on the same float32 arrays:
//  - geobody labelling (691's core) on a 256^3 field against scipy.ndimage.label with the full
//    3 x 3 x 3 structure: the labels must be identical;
//  - the block mean of 994 on a 2:1 coarsening of a 512^3 field against a numpy block mean
//    (reshape and mean): equal within float rounding;
//  - the nearest-node resampling of 719 (method 2) of the 256^3 field onto 200^3 nodes reaching
//    beyond it, against scipy.ndimage.map_coordinates(order=0, mode='nearest'): identical.
// Ours runs in memory once per worker count; every worker count must give identical results.
// Each case prints its times, the ratio and its peak memory. A plain program, not a test:
//   cmake -S . -B build -DVANTREL_BUILD_BENCH=ON && cmake --build build --target bench_SolidAnalysisBench
//   build/bench/bench_SolidAnalysisBench [--n 256] [--fine 512] [--runs N] [--workers 1,4]

#include "bench/Bench_Support.h"
#include "compilers/solid/Solid_Geobodies.h"
#include "compilers/solid/Solid_Resample.h"
#include "modelling/Solid_Core.h"
#include "shell/Program_Services.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

struct TOptions {
    int n = 256, fine = 512, out = 200, runs = 1;
};

// argv: dir n fine out. Arrays are X, then Y, then Z, as the solid keeps them.
const char* const Reference = R"PY(
import sys, time
import numpy as np
from scipy import ndimage
d = sys.argv[1]; n, fine, m = int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
times = {}
a = np.fromfile(d + 'field.bin', '<f4').reshape(n, n, n)
w = a.astype(np.float64)
mask = (w > -9.99999e26) & (w >= 0.35) & (w <= 2.0)
del w
t0 = time.perf_counter(); labels, count = ndimage.label(mask, structure=np.ones((3, 3, 3))); times['691'] = time.perf_counter() - t0
labels.astype('<i4').tofile(d + 'labels.bin')
# Output nodes from -10 every 275 / (m - 1) over the input's nodes at 0, 1, ... n - 1.
o = -10.0 + np.arange(m) * (275.0 / (m - 1))
c = (o - 0.0) / 1.0
g = np.meshgrid(c, c, c, indexing='ij')
t0 = time.perf_counter(); r = ndimage.map_coordinates(a, g, order=0, mode='nearest'); times['719'] = time.perf_counter() - t0
r.astype('<f4').tofile(d + 'resample.bin')
del g, r, a, labels, mask
b = np.fromfile(d + 'fine.bin', '<f4').reshape(fine, fine, fine)
h = fine // 2
t0 = time.perf_counter(); mean = b.reshape(h, 2, h, 2, h, 2).mean(axis=(1, 3, 5)); times['994'] = time.perf_counter() - t0
mean.astype('<f4').tofile(d + 'mean.bin')
print(' '.join('%s=%.6f' % kv for kv in times.items()) + ' bodies=%d' % count)
)PY";

void Write_Raw(const std::string& file, const float* v, std::size_t n)
{
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(v), static_cast<std::streamsize>(n * 4));
}

void Cube(TSolid& s, int n, double spacing)
{
    s.SetFromProject({0, spacing, n}, {0, spacing, n}, {0, spacing, n});
    s.Initialize(0);
}

void Print_Case(const char* what, const char* peer_name, const bench::TWorker_Times& t, double peer, bool identical,
                bool equal, const bench::TPeak_Memory& memory)
{
    t.Print(what);
    std::printf("    %s %.3f s; ratio %s / ours: all workers %.1f, one worker %.1f; worker counts identical: %s;"
                " equal to %s: %s; peak memory %.0f MB (%.0f MB above the start)\n",
                peer_name, peer, peer_name, peer / t.All(), peer / t.One(), identical ? "yes" : "NO", peer_name,
                equal ? "yes" : "NO", memory.Peak_MB(), memory.Peak_MB() - memory.Start_MB());
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Install_Program_Services();
    TOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const auto value = [&]() { return i + 1 < argc ? std::atoi(argv[++i]) : 0; };
        if (a == "--n") o.n = value();
        else if (a == "--fine") o.fine = value() / 2 * 2;
        else if (a == "--runs") o.runs = std::max(1, value());
        else if (a == "--workers" && i + 1 < argc) bench::Choose_Worker_Counts(argv[++i]);
        else {
            std::fprintf(stderr, "unknown argument %s\n", a.c_str());
            return 2;
        }
    }
    std::string tmpl = (std::filesystem::temp_directory_path() / "vn_solid_analysis_bench_XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) return 2;
    const std::string dir = tmpl + "/";
    bench::Load_Line();

    // Layered waves with noise and a few nulls: bodies of every size from one voxel to
    // thousands, some sheets spanning the model.
    std::mt19937 rng(691);
    std::uniform_real_distribution<double> u(0, 1);
    TSolid field;
    Cube(field, o.n, 1);
    for (int x = 0; x < o.n; ++x)
        for (int y = 0; y < o.n; ++y)
            for (int z = 0; z < o.n; ++z) {
                const double r = u(rng);
                field.Model[x][y][z] = r < 0.01 ? Null_Voxel
                                                : static_cast<float>(std::sin(x / 9.0) * std::cos(y / 13.0) +
                                                                     std::sin(z / 7.0 + x / 17.0) * 0.8 + 0.6 * r);
            }
    Write_Raw(dir + "field.bin", field.Model.Values(), field.Model.Count());
    TSolid fine;
    Cube(fine, o.fine, 1);
    {
        float* v = fine.Model.Values();
        for (std::size_t i = 0; i < fine.Model.Count(); ++i) v[i] = static_cast<float>(100 * u(rng) - 20);
    }
    Write_Raw(dir + "fine.bin", fine.Model.Values(), fine.Model.Count());
    std::printf("Solid analysis beside scipy and numpy: field %d^3, fine model %d^3, resampled onto %d^3; worker counts:",
                o.n, o.fine, o.out);
    for (int n : bench::Worker_Counts()) std::printf(" %d", n);
    std::printf("\n");

    const std::string log = dir + "peer.log";
    std::ofstream(dir + "reference.py") << Reference;
    double wall = 0;
    if (!bench::Run("/usr/bin/python3",
                    {dir + "reference.py", dir, std::to_string(o.n), std::to_string(o.fine), std::to_string(o.out)},
                    log, wall)) {
        std::printf("scipy reference failed (python3-scipy, python3-numpy):\n%s\n", bench::Tail(log).c_str());
        return 1;
    }
    const std::string peer = bench::Last_Line(log);
    int rc = 0;

    {
        const bench::TPeak_Memory memory;
        std::vector<std::int32_t> labels, first;
        std::vector<std::int64_t> sizes;
        bool identical = true;
        const bench::TWorker_Times t = bench::Time_Per_Worker_Count(o.runs, [&] {
            Label_Geobodies(field, 0.35, 2.0, labels, sizes);
            if (first.empty()) first = labels;
            else identical = identical && first == labels;
        });
        const std::vector<std::int32_t> ref = bench::Read_Raw<std::int32_t>(dir + "labels.bin", labels.size());
        bool equal = ref.size() == labels.size();
        for (std::size_t i = 0; equal && i < labels.size(); ++i) equal = ref[i] == labels[i] + 1;
        Print_Case("691 labelling, seconds per worker count", "scipy", t, bench::Peer_Seconds(peer, "691"), identical, equal,
                   memory);
        std::printf("    %zu bodies\n", sizes.size());
        rc |= identical && equal ? 0 : 1;
    }
    {
        const bench::TPeak_Memory memory;
        TSolid out;
        out.SetFromProject({-10, 275.0 / (o.out - 1), o.out}, {-10, 275.0 / (o.out - 1), o.out},
                           {-10, 275.0 / (o.out - 1), o.out});
        std::vector<float> first;
        bool identical = true;
        const bench::TWorker_Times t = bench::Time_Per_Worker_Count(o.runs, [&] {
            out.Initialize(Null_Voxel);
            Resample_Solid(field, out, 2, 8, false);
            const float* v = out.Model.Values();
            if (first.empty()) first.assign(v, v + out.Model.Count());
            else identical = identical && std::memcmp(first.data(), v, first.size() * 4) == 0;
        });
        const std::vector<float> ref = bench::Read_Raw<float>(dir + "resample.bin", first.size());
        const bool equal = ref.size() == first.size() && std::memcmp(ref.data(), first.data(), ref.size() * 4) == 0;
        Print_Case("719 method 2, seconds per worker count", "scipy", t, bench::Peer_Seconds(peer, "719"), identical, equal,
                   memory);
        rc |= identical && equal ? 0 : 1;
    }
    field.Model.Resize(0, 0, 0);
    {
        const bench::TPeak_Memory memory;
        TSolid out;
        const int h = o.fine / 2;
        out.SetFromProject({0.5, 2, h}, {0.5, 2, h}, {0.5, 2, h});
        std::vector<float> first;
        bool identical = true;
        const bench::TWorker_Times t = bench::Time_Per_Worker_Count(o.runs, [&] {
            out.Initialize(Null_Voxel);
            Block_Resample_Solid(fine, out, 0, false, 0, 0);
            const float* v = out.Model.Values();
            if (first.empty()) first.assign(v, v + out.Model.Count());
            else identical = identical && std::memcmp(first.data(), v, first.size() * 4) == 0;
        });
        // numpy sums in float32, ours in double: the means may differ by the float step of the
        // values summed (they lie within -20 .. 80).
        const std::vector<float> ref = bench::Read_Raw<float>(dir + "mean.bin", first.size());
        bool equal = ref.size() == first.size();
        double worst = 0;
        for (std::size_t i = 0; equal && i < ref.size(); ++i) worst = std::max(worst, std::fabs(double(first[i]) - ref[i]));
        const double step = std::nextafter(80.0f, 1e30f) - 80.0f;
        equal = equal && worst <= step;
        Print_Case("994 block mean, seconds per worker count", "numpy", t, bench::Peer_Seconds(peer, "994"), identical, equal,
                   memory);
        std::printf("    largest difference from numpy: %.2g (float step at 80: %.2g)\n", worst, step);
        rc |= identical && equal ? 0 : 1;
    }
    std::filesystem::remove_all(dir);
    return rc;
}
