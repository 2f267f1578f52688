// The iso-surface builder side by side with scikit-image on a surface-rich field: a gyroid
// (sin x cos y + sin y cos z + sin z cos x) of four periods on a 256^3 lattice at level 0, no
// caps, gradient normals included, against skimage.measure.marching_cubes (python3-skimage,
// method "lewiner", one thread, which makes its normals from the gradient too) on the same
// nodes, handed over as float32 (the field's values are rounded to float first, so both sides
// read the same numbers). Prints the surface area of both (equal within 0.01 %; the surface is
// open, cut by the box, so no volume is compared), our time per worker count against skimage's
// one thread and the ratio ours / skimage (at most 0.5), the peak memory of our process during
// a build against that of skimage's process (at most 1.5 times), and the triangles and vertices
// of both meshes; the arrays of every worker count must be identical bit for bit (compared by a
// digest).
// Ours has more triangles: six tetrahedra a cell against marching cubes' one cube (the bench
// prints the triangles a crossed cell of both); the measured mesh is the solid style's, with
// no triangle cut for colouring. A plain program, not a test:
//   cmake -S . -B build -DVANTREL_BUILD_BENCH=ON && cmake --build build --target bench_IsoSurfaceBench
//   build/bench/bench_IsoSurfaceBench [--n N] [--periods P] [--runs N] [--level L] [--workers 1,4]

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
    double periods = 4, level = 0;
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
# The high-water mark of this image (ru_maxrss would carry the launcher's over the exec).
hwm = [float(l.split()[1]) for l in open('/proc/self/status') if l.startswith('VmHWM:')][0] / 1024.0
print('%.6f %.9g %d %d %.0f' % (best, area, len(faces), len(verts), hwm))
)PY";

struct TField {
    std::vector<double> values;
    TIso_Lattice lattice;
};

// Periods of the gyroid across each side, shifted off the nodes so that few hold the level.
TField Make_Field(int n, double periods)
{
    TField f;
    f.lattice = {n, n, n, 1000, 5000, -300, 1, 1, 1, nullptr};
    const double step = 2 * M_PI * periods / (n - 1);
    f.values.resize(static_cast<std::size_t>(n) * n * n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            for (int k = 0; k < n; ++k) {
                const double x = i * step + 0.1, y = j * step + 0.2, z = k * step + 0.3;
                const double v = std::sin(x) * std::cos(y) + std::sin(y) * std::cos(z) + std::sin(z) * std::cos(x);
                f.values[(static_cast<std::size_t>(i) * n + j) * n + k] = static_cast<float>(v);
            }
    f.lattice.Values = f.values.data();
    return f;
}

// The cells the level crosses: some corner at or above it and some below.
long long Crossed_Cells(const TIso_Lattice& L, double level)
{
    long long crossed = 0;
    for (int x = 0; x + 1 < L.XNodes; ++x)
        for (int y = 0; y + 1 < L.YNodes; ++y)
            for (int z = 0; z + 1 < L.ZNodes; ++z) {
                int above = 0;
                for (int c = 0; c < 8; ++c) above += L.At(x + (c & 1), y + (c >> 1 & 1), z + (c >> 2 & 1)) >= level;
                crossed += above > 0 && above < 8;
            }
    return crossed;
}

double Area(const TIso_Builder& b)
{
    double area = 0;
    for (int t = 0; t < b.TriCount; ++t) {
        const std::size_t k = 3 * static_cast<std::size_t>(t);
        const TVector3 &p = b.Corner(k), &q = b.Corner(k + 1), &r = b.Corner(k + 2);
        const double ux = q.X - p.X, uy = q.Y - p.Y, uz = q.Z - p.Z, wx = r.X - p.X, wy = r.Y - p.Y, wz = r.Z - p.Z;
        const double cx = uy * wz - uz * wy, cy = uz * wx - ux * wz, cz = ux * wy - uy * wx;
        area += 0.5 * std::sqrt(cx * cx + cy * cy + cz * cz);
    }
    return area;
}

// FNV-1a over the bytes of the mesh's arrays: builds compare without keeping one another.
struct TDigest {
    std::uint64_t h = 1469598103934665603ull;
    template <typename V>
    void Add(const V& v)
    {
        const unsigned char* p = reinterpret_cast<const unsigned char*>(v.data());
        for (std::size_t i = 0, n = v.size() * sizeof(typename V::value_type); i < n; ++i)
            h = (h ^ p[i]) * 1099511628211ull;
    }
};

std::uint64_t Digest(const TIso_Builder& b)
{
    TDigest d;
    d.Add(b.Vertices), d.Add(b.Normals), d.Add(b.Indices), d.Add(b.TriValue);
    std::vector<std::uint64_t> corners;
    std::vector<TFVector3> normals;
    for (const TIso_Corner_Normal& c : b.CornerNormals) corners.push_back(c.Corner), normals.push_back(c.Normal);
    d.Add(corners), d.Add(normals);
    return d.h;
}

double Difference(double ours, double theirs) { return std::fabs(ours - theirs) / std::fabs(theirs); }

int Bench(const TOptions& o, const std::string& dir)
{
    const TField f = Make_Field(o.n, o.periods);
    const TIso_Lattice& L = f.lattice;
    std::printf("Iso-surface of a gyroid of %g periods: %d x %d x %d nodes, level %g, no caps\n", o.periods, L.XNodes,
                L.YNodes, L.ZNodes, o.level);

    // Timed alone: the digest and the measures are taken after the clock stops.
    bool identical = true, built = true;
    std::uint64_t digest = 0;
    int triangles = -1;
    std::size_t vertices = 0, mesh_bytes = 0;
    double ours = 0;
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
            b.CapStyle = csNone;
            // Bands cut where triangles touch null nodes are for colouring only: none in the
            // measured mesh (the gyroid has no null nodes, so the mesh is the same either way).
            b.IsoStyle = isSolid;
            const auto t0 = bench::Clock::now();
            built = b.Build(L, {0, L.XNodes, 0, L.YNodes, 0, L.ZNodes}, nullptr) && built;
            best = std::min(best, bench::Seconds_Since(t0));
            const std::uint64_t d = Digest(b);
            if (triangles < 0) {
                triangles = b.TriCount, digest = d, ours = Area(b), vertices = b.Vertices.size();
                mesh_bytes = b.Vertices.size() * (sizeof(TVector3) + sizeof(TFVector3)) +
                             b.Indices.size() * sizeof(std::uint32_t) + b.TriValue.size() * sizeof(double) +
                             b.CornerNormals.size() * sizeof(TIso_Corner_Normal);
            } else {
                identical = identical && d == digest && b.TriCount == triangles;
            }
        }
        times.workers.push_back(workers);
        times.seconds.push_back(best);
        peak_mb.push_back(memory.Peak_MB());
    }
    Configure_Thread_Pool(0);
    if (!built) {
        std::printf("  no surface at the level\n");
        return 1;
    }
    std::printf("  ours: %d triangles, %zu vertices (%.1f bytes a triangle), area %.9g\n", triangles, vertices,
                static_cast<double>(mesh_bytes) / triangles, ours);
    times.Print("ours, seconds per worker count (walk and gradient normals)");
    std::printf("  peak memory of our process during a build (%.0f MB before it, with the field as doubles):", start_mb);
    for (std::size_t k = 0; k < peak_mb.size(); ++k) std::printf("  %d: %.0f MB", times.workers[k], peak_mb[k]);
    std::printf("\n");
    std::printf("  arrays of every worker count identical (digest of vertices, normals, indices, values): %s\n",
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
    double theirs_s = 0, theirs_mb = 0, theirs = 0;
    long long theirs_tris = 0, theirs_verts = 0;
    if (std::sscanf(last.c_str(), "%lf %lf %lld %lld %lf", &theirs_s, &theirs, &theirs_tris, &theirs_verts,
                    &theirs_mb) != 5 ||
        !(theirs_s > 0) || !(theirs > 0) || !(theirs_mb > 0)) {
        std::printf("  unreadable skimage output:\n%s\n", bench::Tail(log).c_str());
        return 1;
    }
    std::printf("  skimage marching_cubes (lewiner, 1 worker): %lld triangles, %lld vertices, area %.9g\n", theirs_tris,
                theirs_verts, theirs);
    std::printf("  skimage: %.3f s (best of %d), peak memory of its process %.0f MB\n", theirs_s, o.runs, theirs_mb);
    // Ours marches six tetrahedra a cell (sharing its diagonal), one or two triangles in each
    // the level crosses, where marching cubes makes one to four a cell: the same surface in
    // more, smaller triangles, not a split for colouring.
    const long long cells = Crossed_Cells(L, o.level);
    std::printf("  cells the level crosses: %lld; triangles a crossed cell: ours %.2f (six tetrahedra a cell), "
                "skimage %.2f (marching cubes); ours / skimage %.2f\n",
                cells, static_cast<double>(triangles) / std::max(cells, 1LL),
                static_cast<double>(theirs_tris) / std::max(cells, 1LL),
                static_cast<double>(triangles) / std::max(theirs_tris, 1LL));
    const double da = Difference(ours, theirs);
    const bool area_ok = da <= 1e-4;
    std::printf("  difference of the areas: %.4f %% (within 0.01 %%: %s)\n", 100 * da, area_ok ? "yes" : "NO");
    const double ratio = times.All() / theirs_s, memory = peak_mb.back() / theirs_mb;
    std::printf("  ratio ours / skimage, time: %.2f with %d workers against 1 (at most 0.5: %s); %.2f with 1 worker\n",
                ratio, times.workers.back(), ratio <= 0.5 ? "yes" : "NO", times.One() / theirs_s);
    std::printf("  ratio ours / skimage, peak memory of the process: %.2f (at most 1.5: %s)\n", memory,
                memory <= 1.5 ? "yes" : "NO");
    return identical && area_ok ? 0 : 1;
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
        else if (a == "--periods") o.periods = std::max(0.5, std::atof(next()));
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
