// Delaunay triangulation of 1,000,000 random points beside scipy.spatial.Delaunay (qhull) on
// the same points, written to a temporary file. Prints both times and their ratio.
//   bench_DelaunayBench [points]
#include "bench/Bench_Support.h"
#include "core/VNFiles_OS_Shell.h"
#include "gridding/Delaunay.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <unistd.h>

namespace {

// Times the same seeded points through both triangulators, one after the other. The points are
// drawn once in memory; TDelaunay is fed from that array, while a Python child reads them back
// from a raw binary file and reports through a log. Both therefore work on identical doubles, and
// the log must be parsed before the folder holding it is removed.
double Seconds_Since(std::chrono::steady_clock::time_point t)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

// A file that can't be opened gives an empty string, which the caller's sscanf then rejects.
std::string Read_All(const std::string& file)
{
    std::ifstream f(file);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

}  // namespace

int main(int argc, char** argv)
{
    bench::Load_Line("1");
    const int n = argc > 1 ? std::atoi(argv[1]) : 1000000;
    std::string folder = (std::filesystem::temp_directory_path() / "vn_delaunay_bench_XXXXXX").string();
    // mkdtemp replaces the X's in folder itself, so paths inside it are built only afterwards.
    if (!::mkdtemp(folder.data())) return 1;
    const std::string pts = folder + "/points.bin", log = folder + "/qhull.log";

    std::mt19937_64 rng(20261219);
    std::uniform_real_distribution<double> u(0, 1e5);
    std::vector<double> xy(2 * static_cast<std::size_t>(n));
    for (double& v : xy) v = u(rng);
    {
        // The enclosing block closes the stream, flushing every point to disk before Python opens
        // the file.
        std::ofstream f(pts, std::ios::binary);
        f.write(reinterpret_cast<const char*>(xy.data()), static_cast<std::streamsize>(xy.size() * sizeof(double)));
    }

    const auto t0 = std::chrono::steady_clock::now();
    TDelaunay d;
    d.Points.reserve(static_cast<std::size_t>(n) + 3);
    // Point i is the pair at 2i and 2i+1, matching row i of the script's reshape(-1, 2).
    for (int i = 0; i < n; ++i) d.Add_Point(xy[2 * i], xy[2 * i + 1], 0, 0);
    const double t_add = Seconds_Since(t0);
    const auto t1 = std::chrono::steady_clock::now();
    d.Create_TIN();
    const double t_tin = Seconds_Since(t1);
    const double ours = t_add + t_tin;
    std::printf("TDelaunay: %d points, %zu triangles: %.3f s (adding %.3f s, triangulating %.3f s)\n", n,
                d.TIN.size(), ours, t_add, t_tin);

    // The script's clock starts after the imports and the file read, so only the triangulation is
    // timed.
    const std::string program =
        "import sys, time, numpy\n"
        "from scipy.spatial import Delaunay\n"
        "p = numpy.fromfile(sys.argv[1], dtype='<f8').reshape(-1, 2)\n"
        "t = time.perf_counter()\n"
        "tri = Delaunay(p)\n"
        "print('%.6f %d' % (time.perf_counter() - t, len(tri.simplices)))\n";
    double theirs = -1;
    long long their_count = 0;
    for (const std::string py : {"/usr/bin/python3", "python3"}) {
        TProcess_Options o;
        o.Log_File = log;
        o.Timeout_Ms = 600000;
        // Otherwise output left by the first interpreter could be taken for the second's.
        std::filesystem::remove(log);
        const TProcess_Outcome r = Run_Process_Args(py, {"-c", program, pts}, o);
        if (r.Finished && r.Exit_Code == 0 && std::sscanf(Read_All(log).c_str(), "%lf %lld", &theirs, &their_count) == 2)
            break;
        // A partly parsed log may already have set the time, so the "no result" mark is restored.
        theirs = -1;
    }
    if (theirs < 0) {
        std::printf("scipy.spatial.Delaunay: not available (install python3-scipy)\n");
    } else {
        std::printf("scipy.spatial.Delaunay (qhull): %lld triangles: %.3f s\n", their_count, theirs);
        // For example, 3 s against our 1.5 s prints 2.00.
        std::printf("ratio qhull / TDelaunay: %.2f (above 1: TDelaunay is faster)\n", theirs / ours);
    }
    std::filesystem::remove_all(folder);
    return 0;
}
