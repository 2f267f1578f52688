// Contour lines of a Delaunay network of about 200,000 triangles at 50 levels beside
// matplotlib's tricontour on the same triangles, in the same run. Prints both times, their
// ratio, the worker count and our peak memory.
//   bench_TriconBench [points]
#include "bench/Bench_Support.h"
#include "gridding/Delaunay.h"
#include "gridding/VN_Grid.h"
#include "modelling/ModPlot.h"
#include "modelling/Tricon.h"
#include "plot2d/Diagram.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <unistd.h>

// Builds one random terrain network and contours it twice, first with tricon_object in this
// process and then with matplotlib in a Python child process. Both sides get the same triangles:
// ours as a vector of corner coordinates, Python's as a binary file in a temporary folder. Each
// side keeps the best of three runs, and the child reports its time as the last line of its log. A
// missing matplotlib is reported but does not change the exit code.
int main(int argc, char** argv)
{
    bench::Load_Line("1");
    const int n = argc > 1 ? std::atoi(argv[1]) : 100000;
    std::string folder = (std::filesystem::temp_directory_path() / "vn_tricon_bench_XXXXXX").string();
    // mkdtemp overwrites the six X characters in place, so the path has to sit in a writable
    // string before the file names are built from it.
    if (!::mkdtemp(folder.data())) return 1;
    const std::string file = folder + "/network.bin", log = folder + "/peer.log";

    std::mt19937_64 rng(20261228);
    std::uniform_real_distribution<double> u(0, 1000);
    TDelaunay d;
    for (int i = 0; i < n; ++i) {
        // Two declarators in one statement are evaluated left to right, so x always takes the
        // first draw. Drawing inside the call below would leave the order to the compiler.
        const double x = u(rng), y = u(rng);
        d.Add_Point(x, y, std::sin(x / 90) * std::cos(y / 70) * 100 + x / 20, 0);
    }
    d.Create_TIN();
    const std::vector<std::int32_t>& idx = d.TIN_Indices();
    const std::size_t triangles = idx.size() / 3;
    {
        // Points (x, y, z), then the corner indices.
        std::ofstream f(file, std::ios::binary);
        // The script relies on this layout: a 16 byte header of two int64 counts, 24 bytes for
        // each point, then int32 corner indices. With 100,000 points the indices start at byte 16
        // + 2,400,000 = 2,400,016.
        const std::int64_t counts[2] = {std::int64_t(d.Points.size()), std::int64_t(triangles)};
        f.write(reinterpret_cast<const char*>(counts), sizeof counts);
        for (const auto& p : d.Points) {
            const double v[3] = {p.X, p.Y, p.Z};
            f.write(reinterpret_cast<const char*>(v), sizeof v);
        }
        f.write(reinterpret_cast<const char*>(idx.data()), std::streamsize(idx.size() * sizeof(std::int32_t)));
    }
    std::vector<triangle_item_type> network;
    network.reserve(triangles);
    // The range is taken over triangle corners only, as the script does with its unique indices,
    // so a point outside the network cannot shift the levels.
    double z0 = 1e300, z1 = -1e300;
    for (std::size_t t = 0; t < triangles; ++t) {
        const auto& a = d.Points[idx[3 * t]];
        const auto& b = d.Points[idx[3 * t + 1]];
        const auto& c = d.Points[idx[3 * t + 2]];
        network.push_back({{a.X, a.Y, a.Z}, {b.X, b.Y, b.Z}, {c.X, c.Y, c.Z}});
        for (double z : {a.Z, b.Z, c.Z}) z0 = std::min(z0, z), z1 = std::max(z1, z);
    }
    // Dividing by 51 leaves 50 levels strictly inside the range: heights from 0 to 102 give a step
    // of 2 and script levels 2, 4 .. 100.
    const double step = (z1 - z0) / 51;

    TModPlot_Rec mp;
    mp.Include_Contours = true;
    mp.Contour_Interval_Method = 0;
    mp.Minor_Interval = step;
    mp.Major_Interval = step * 5;
    int lines = 0;
    bench::TPeak_Memory memory;
    double ours = 1e300;
    for (int run = 0; run < 3; ++run) {
        // A fresh copy and an empty document are made before the clock starts, so each run begins
        // from the same state and the copying is not timed.
        std::vector<triangle_item_type> copy = network;
        Zb2D_Object doc(zbChart);
        const auto t0 = bench::Clock::now();
        tricon_object().contour_triangles(0, copy, doc, mp);
        ours = std::min(ours, bench::Seconds_Since(t0));
        lines = doc.Count();
    }
    std::printf("tricon_object: %zu triangles, levels every %.4g, %d items: %.3f s on 1 worker "
                "(the contouring runs on one thread), peak %.0f MB (from %.0f MB)\n",
                triangles, step, lines, ours, memory.Peak_MB(), memory.Start_MB());

    const std::string program =
        "import sys, time, numpy\n"
        "import matplotlib\n"
        "matplotlib.use('Agg')\n"
        "import matplotlib.pyplot as plt\n"
        "from matplotlib.tri import Triangulation\n"
        "raw = open(sys.argv[1], 'rb').read()\n"
        "np_, nt = numpy.frombuffer(raw[:16], dtype='<i8')\n"
        "p = numpy.frombuffer(raw[16:16 + np_ * 24], dtype='<f8').reshape(-1, 3)\n"
        "t = numpy.frombuffer(raw[16 + np_ * 24:], dtype='<i4').reshape(-1, 3)\n"
        "used = numpy.unique(t)\n"
        "z0, z1 = p[used, 2].min(), p[used, 2].max()\n"
        "step = (z1 - z0) / 51\n"
        "levels = z0 + step * numpy.arange(1, 51)\n"
        "tri = Triangulation(p[:, 0], p[:, 1], t)\n"
        "fig, ax = plt.subplots()\n"
        "best = 1e300\n"
        "for r in range(3):\n"
        "    s = time.perf_counter()\n"
        "    ax.tricontour(tri, p[:, 2], levels=levels)\n"
        "    best = min(best, time.perf_counter() - s)\n"
        "print('%.6f' % best)\n";
    double theirs = -1, wall = 0;
    // With -c, Python puts the next argument in sys.argv[1], which is where the script looks for
    // the network file.
    if (bench::Run("/usr/bin/python3", {"-c", program, file}, log, wall))
        theirs = std::atof(bench::Last_Line(log).c_str());
    // One test covers both failures: theirs is still -1 if the run failed, and atof gives 0 when
    // the last line is not a number.
    if (theirs <= 0) {
        std::printf("matplotlib tricontour: not available (bench/install-bench-deps.sh installs python3-matplotlib)\n%s\n",
                    bench::Tail(log).c_str());
    } else {
        std::printf("matplotlib tricontour: %zu triangles, 50 levels: %.3f s\n", triangles, theirs);
        std::printf("ratio matplotlib / tricon_object: %.2f (above 1: ours is faster)\n", theirs / ours);
    }
    std::filesystem::remove_all(folder);
    return 0;
}
