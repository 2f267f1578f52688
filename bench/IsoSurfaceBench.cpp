// The iso-surface builder side by side with scikit-image: a 256^3 field of three Gaussian blobs
// (spacings 2, 2, 1) at one level, caps and gradient normals included, against
// skimage.measure.marching_cubes (python3-skimage, method "lewiner", which makes its normals from
// the gradient too) on the same nodes, handed over as float32 (the field's values are rounded to
// float first, so both sides read the same numbers). Prints the surface area and enclosed volume
// of both (they must agree within 1 %), our time per worker count, the peak memory of both,
// skimage's time and the ratio; the triangles of every worker count must be identical bit for bit
// (compared by a digest of the arrays).
// A plain program, not a test:
//   cmake -S . -B build -DVANTREL_BUILD_BENCH=ON && cmake --build build --target bench_IsoSurfaceBench
//   build/bench/bench_IsoSurfaceBench [--n N] [--runs N] [--level L] [--workers 1,4]

#include "bench/Bench_Support.h"
#include "core/Private_Temp_Folder.h"
#include "Zembra3D/Iso_Surface_Builder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct TOptions {
    int n = 256, runs = 3;
    double level = 0.5;
};

const char* const Reference = R"PY(
import sys, time
import numpy as np
from skimage import measure
nx, ny, nz = int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
dx, dy, dz, level = [float(v) for v in sys.argv[5:9]]
runs = int(sys.argv[9])
V = np.fromfile(sys.argv[1], dtype='<f4').reshape(nx, ny, nz)
best = 1e300
for r in range(runs):
    t0 = time.perf_counter()
    verts, faces, normals, values = measure.marching_cubes(V, level, spacing=(dx, dy, dz), method='lewiner')
    best = min(best, time.perf_counter() - t0)
area = measure.mesh_surface_area(verts, faces)
p, q, s = (verts[faces[:, k]].astype(np.float64) for k in range(3))
volume = abs(np.einsum('ij,ij->i', p, np.cross(q, s)).sum()) / 6
# The high-water mark of this image (ru_maxrss would carry the launcher's over the exec).
hwm = [float(l.split()[1]) for l in open('/proc/self/status') if l.startswith('VmHWM:')][0] / 1024.0
print('%.6f %.9g %.9g %d %.0f' % (best, area, volume, len(faces), hwm))
)PY";

struct TField {
    std::vector<double> values;
    TIso_Lattice lattice;
};

// Three blobs inside the box, the smallest touching the largest; every value is float-exact.
TField Make_Field(int n)
{
    TField f;
    f.lattice = {n, n, n, 1000, 5000, -300, 2, 2, 1, nullptr};
    const double sx = 2.0 * (n - 1) / 510, sz = 1.0 * (n - 1) / 255;
    struct TBlob {
        double x, y, z, sigma, height;
    };
    const TBlob blobs[3] = {{180, 200, 100, 50, 1}, {330, 300, 140, 40, 0.9}, {250, 380, 80, 30, 0.8}};
    f.values.resize(static_cast<std::size_t>(n) * n * n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            for (int k = 0; k < n; ++k) {
                // Blob positions in a 510 x 510 x 255 box, whatever the node count.
                const double x = 2.0 * i / sx, y = 2.0 * j / sx, z = 1.0 * k / sz;
                double v = 0;
                for (const TBlob& b : blobs) {
                    const double r2 = (x - b.x) * (x - b.x) + (y - b.y) * (y - b.y) + (z - b.z) * (z - b.z);
                    v += b.height * std::exp(-r2 / (2 * b.sigma * b.sigma));
                }
                f.values[(static_cast<std::size_t>(i) * n + j) * n + k] = static_cast<float>(v);
            }
    f.lattice.Values = f.values.data();
    return f;
}

struct TMeasure {
    double area = 0, volume = 0;
};

TMeasure Measure(const TIso_Builder& b)
{
    TMeasure m;
    double signed_volume = 0;
    for (int t = 0; t < b.TriCount; ++t) {
        const TVector3 &p = b.Tris[3 * static_cast<std::size_t>(t)], &q = b.Tris[3 * static_cast<std::size_t>(t) + 1],
                       &r = b.Tris[3 * static_cast<std::size_t>(t) + 2];
        const double ux = q.X - p.X, uy = q.Y - p.Y, uz = q.Z - p.Z, wx = r.X - p.X, wy = r.Y - p.Y, wz = r.Z - p.Z;
        const double cx = uy * wz - uz * wy, cy = uz * wx - ux * wz, cz = ux * wy - uy * wx;
        m.area += 0.5 * std::sqrt(cx * cx + cy * cy + cz * cz);
        signed_volume += p.X * (q.Y * r.Z - q.Z * r.Y) - p.Y * (q.X * r.Z - q.Z * r.X) + p.Z * (q.X * r.Y - q.Y * r.X);
    }
    m.volume = std::fabs(signed_volume) / 6;
    return m;
}

// FNV-1a over the bytes of the four arrays: builds compare without keeping one another.
struct TDigest {
    std::uint64_t h = 1469598103934665603ull;
    template <typename T>
    void Add(const std::vector<T>& v)
    {
        const unsigned char* p = reinterpret_cast<const unsigned char*>(v.data());
        for (std::size_t i = 0, n = v.size() * sizeof(T); i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    }
};

std::uint64_t Digest(const TIso_Builder& b)
{
    TDigest d;
    d.Add(b.Tris), d.Add(b.TriNormal), d.Add(b.TriColor), d.Add(b.TriValue);
    return d.h;
}

double Difference(double ours, double theirs) { return std::fabs(ours - theirs) / std::fabs(theirs); }

int Bench(const TOptions& o, const std::string& dir)
{
    const TField f = Make_Field(o.n);
    const TIso_Lattice& L = f.lattice;
    std::printf("Iso-surface of three Gaussian blobs: %d x %d x %d nodes, spacings %g, %g, %g, level %g\n", L.XNodes,
                L.YNodes, L.ZNodes, L.XSpacing, L.YSpacing, L.ZSpacing, o.level);

    // Timed alone: the digest and the measures are taken after the clock stops.
    bool identical = true, built = true;
    std::uint64_t digest = 0;
    int triangles = -1;
    TMeasure ours;
    bench::TWorker_Times times;
    std::vector<double> peak_mb;
    double start_mb = 0;
    for (const int workers : bench::Worker_Counts()) {
        Configure_Thread_Pool(workers);
        // Each worker count from a trimmed heap, so that what the last one freed is not counted.
        const bench::TPeak_Memory memory;
        if (peak_mb.empty()) start_mb = memory.Start_MB();
        double best = 1e300;
        for (int r = 0; r < o.runs; ++r) {
            TIso_Builder b;
            b.IsoLevel = o.level;
            b.CapStyle = csSolid;
            const auto t0 = bench::Clock::now();
            built = b.Build(L, {0, L.XNodes, 0, L.YNodes, 0, L.ZNodes}, nullptr) && built;
            best = std::min(best, bench::Seconds_Since(t0));
            const std::uint64_t d = Digest(b);
            if (triangles < 0) triangles = b.TriCount, digest = d, ours = Measure(b);
            else identical = identical && d == digest && b.TriCount == triangles;
        }
        times.workers.push_back(workers);
        times.seconds.push_back(best);
        peak_mb.push_back(memory.Peak_MB() - memory.Start_MB());
    }
    Configure_Thread_Pool(0);
    if (!built) {
        std::printf("  no surface at the level\n");
        return 1;
    }
    std::printf("  ours: %d triangles, area %.6g, enclosed volume %.6g\n", triangles, ours.area, ours.volume);
    times.Print("ours, seconds per worker count (walk, caps and gradient normals)");
    std::printf("  peak memory of a build, above what the process held before it (%.0f MB with the field):",
                start_mb);
    for (std::size_t k = 0; k < peak_mb.size(); ++k) std::printf("  %d: %.0f MB", times.workers[k], peak_mb[k]);
    std::printf("\n");
    std::printf("  triangles of every worker count identical (digest of vertices, normals, colours, values): %s\n",
                identical ? "yes" : "NO");

    {
        std::vector<float> nodes(f.values.begin(), f.values.end());
        std::ofstream(dir + "field.bin", std::ios::binary)
            .write(reinterpret_cast<const char*>(nodes.data()), static_cast<std::streamsize>(nodes.size() * 4));
        std::ofstream(dir + "reference.py") << Reference;
    }
    const std::string python = std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
    const std::string log = dir + "skimage.log";
    std::vector<std::string> args{dir + "reference.py", dir + "field.bin", std::to_string(L.XNodes),
                                  std::to_string(L.YNodes), std::to_string(L.ZNodes)};
    for (const double v : {L.XSpacing, L.YSpacing, L.ZSpacing, o.level}) {
        char text[40];
        std::snprintf(text, sizeof text, "%.17g", v);
        args.push_back(text);
    }
    args.push_back(std::to_string(o.runs));
    double wall = 0;
    if (!bench::Run(python, args, log, wall)) {
        std::printf("  skimage reference failed or missing (python3-skimage):\n%s\n", bench::Tail(log).c_str());
        return 1;
    }
    const std::string last = bench::Last_Line(log);
    double theirs_s = 0, theirs_mb = 0;
    TMeasure theirs;
    long long theirs_tris = 0;
    if (std::sscanf(last.c_str(), "%lf %lf %lf %lld %lf", &theirs_s, &theirs.area, &theirs.volume, &theirs_tris,
                    &theirs_mb) != 5 ||
        !(theirs_s > 0) || !(theirs.area > 0) || !(theirs.volume > 0)) {
        std::printf("  unreadable skimage output:\n%s\n", bench::Tail(log).c_str());
        return 1;
    }
    std::printf("  skimage marching_cubes (lewiner): %lld triangles, area %.6g, enclosed volume %.6g\n", theirs_tris,
                theirs.area, theirs.volume);
    std::printf("  skimage: %.3f s (best of %d), peak memory of its process %.0f MB\n", theirs_s, o.runs, theirs_mb);
    const double da = Difference(ours.area, theirs.area), dv = Difference(ours.volume, theirs.volume);
    const bool agree = da <= 0.01 && dv <= 0.01;
    std::printf("  difference: area %.3f %%, volume %.3f %% (within 1 %%: %s)\n", 100 * da, 100 * dv,
                agree ? "yes" : "NO");
    const double ratio = theirs_s / times.All();
    std::printf("  ratio skimage / ours (all workers): %.1f (at least 2: %s); (one worker): %.1f\n", ratio,
                ratio >= 2 ? "yes" : "NO", theirs_s / times.One());
    return identical && agree ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    TOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : "0"; };
        if (a == "--n") o.n = std::max(8, std::atoi(next()));
        else if (a == "--runs") o.runs = std::max(1, std::atoi(next()));
        else if (a == "--level") o.level = std::atof(next());
        else if (a == "--workers" && i + 1 < argc) bench::Choose_Worker_Counts(argv[++i]);
        else {
            std::fprintf(stderr, "unknown argument %s\n", a.c_str());
            return 2;
        }
    }
    const std::string dir = Make_Private_Temp_Folder("vn_iso_bench_");
    bench::Load_Line();
    const int rc = Bench(o, dir);
    bench::Load_Line();
    Remove_Private_Temp_Folder(dir);
    return rc;
}
