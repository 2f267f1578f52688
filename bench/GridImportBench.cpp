// The grid import's readers (command 295) beside GDAL's Python binding on the same files: a
// seeded surface of 6000 x 6000 nodes (sixteenths, so both sides read the same numbers, with a
// disc of nodata) written by GDAL as an ESRI ASCII grid (AAIGrid), a Surfer 6 binary grid
// (GSBG), a Surfer 7 grid (GS7BG) and a GeoTIFF. Ours is timed from the file to the filled grid,
// the save apart, for 1, 2, 4, 8 and all workers: 295's readers for the first three, the raster
// import (1074) onto a project lattice at the cell centres for the GeoTIFF. GDAL is timed in
// /usr/bin/python3, best of the same number of runs: gdal.Open to ReadAsArray, and for the
// GeoTIFF gdal.Warp with nearest-cell resampling onto the same lattice (gdalwarp -r near) into
// memory, then ReadAsArray. The nodes are compared with GDAL's array (row order and nulls; the
// raster import also fills nodata within ten nodes of data, which GDAL leaves, so those are
// counted apart). Prints each time, the ratio of GDAL's time to ours with all workers, and our
// peak memory. A plain program, not a test:
//   cmake -S . -B build -DVANTREL_BUILD_BENCH=ON
//   ninja -C build bench_GridImportBench
//   build/bench/bench_GridImportBench [--size N] [--runs N] [--workers 1,2,4] [--keep]

#include "bench/Bench_Support.h"
#include "bench/Grid_Map_Bench_Support.h"
#include "compilers/grid/Raster_Import.h"
#include "coords/CoordServicesSetup.h"
#include "gridding/Grid_Import_Readers.h"
#include "gridding/VN_Grid.h"
#include "settings/Logger.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using bench::Clock;
using bench::Seconds_Since;

class TQuiet_Logger : public TConsoleLogger {
public:
    using ILogger::Add;
    void Add(const std::string&) override {}
    void Percent(double, double) override {}
};

const char* Writer = R"(
import sys
import numpy as np
from osgeo import gdal, osr
gdal.UseExceptions()
folder, n = sys.argv[1], int(sys.argv[2])
rng = np.random.default_rng(20261228)
y, x = np.mgrid[0:n, 0:n].astype(np.float64)
z = 400 * np.sin(x / 700) * np.cos(y / 900) + 150 * np.sin((x + y) / 311) + rng.normal(0, 5, (n, n))
z = (np.round(z * 16) / 16).astype(np.float32)
z[(x - n / 3) ** 2 + (y - n / 2) ** 2 < (n / 10) ** 2] = -9999
ds = gdal.GetDriverByName('MEM').Create('', n, n, 1, gdal.GDT_Float32)
ds.SetGeoTransform((500000.0, 10, 0, 4400000.0 + 10 * n, 0, -10))
b = ds.GetRasterBand(1)
b.SetNoDataValue(-9999)
b.WriteArray(z)
for driver, name in [('AAIGrid', 'grid.asc'), ('GSBG', 'grid6.grd'), ('GS7BG', 'grid7.grd')]:
    gdal.Translate(folder + '/' + name, ds, format=driver)
srs = osr.SpatialReference()
srs.ImportFromEPSG(32613)
ds.SetProjection(srs.ExportToWkt())
gdal.Translate(folder + '/grid.tif', ds, format='GTiff', creationOptions=['TILED=YES'])
)";

const char* Reader = R"(
import sys, time
import numpy as np
from osgeo import gdal
gdal.UseExceptions()
path, runs, dump = sys.argv[1], int(sys.argv[2]), sys.argv[3]
best = 1e300
for _ in range(runs):
    t0 = time.perf_counter()
    ds = gdal.Open(path)
    band = ds.GetRasterBand(1)
    a = band.ReadAsArray()
    best = min(best, time.perf_counter() - t0)
    mask = band.GetMaskBand().ReadAsArray() == 0
    ds = None
a = a.astype(np.float64)
a[mask] = np.nan
a.tofile(dump)
print('%.6f' % best)
)";

// gdalwarp -r near onto the n x n lattice of the raster's own cells, into memory.
const char* Warper = R"(
import sys, time
import numpy as np
from osgeo import gdal
gdal.UseExceptions()
path, runs, dump, n = sys.argv[1], int(sys.argv[2]), sys.argv[3], int(sys.argv[4])
x0, y0 = 500000.0, 4400000.0
best = 1e300
for _ in range(runs):
    t0 = time.perf_counter()
    ds = gdal.Warp('', path, format='MEM', resampleAlg='near', outputBounds=(x0, y0, x0 + 10 * n, y0 + 10 * n),
                   width=n, height=n, multithread=True, warpOptions=['NUM_THREADS=ALL_CPUS'])
    band = ds.GetRasterBand(1)
    a = band.ReadAsArray()
    best = min(best, time.perf_counter() - t0)
    mask = band.GetMaskBand().ReadAsArray() == 0
    ds = None
a = a.astype(np.float64)
a[mask] = np.nan
a.tofile(dump)
print('%.6f' % best)
)";

bool Python(const std::string& folder, const std::string& script, const std::vector<std::string>& args,
            std::string& last_line)
{
    const std::string file = folder + "/script.py";
    std::ofstream(file) << script;
    std::vector<std::string> all = {file};
    all.insert(all.end(), args.begin(), args.end());
    double seconds = 0;
    const bool ok = bench::Run("/usr/bin/python3", all, folder + "/python.log", seconds);
    last_line = bench::Last_Line(folder + "/python.log");
    if (!ok) std::fprintf(stderr, "python failed:\n%s\n", bench::Tail(folder + "/python.log").c_str());
    return ok;
}

// Nodes that differ from GDAL's array (rows from the north, NaN for nodata); with filled, the
// nodes GDAL leaves as nodata but ours has a value for are counted there instead.
std::int64_t Differences(const TVN_Grid& g, const std::string& dump, std::int64_t* filled = nullptr)
{
    std::ifstream in(dump, std::ios::binary);
    std::vector<double> row(static_cast<std::size_t>(g.X_Nodes));
    std::int64_t differ = 0;
    for (int r = 0; r < g.Y_Nodes; ++r) {
        if (!in.read(reinterpret_cast<char*>(row.data()), std::streamsize(row.size() * sizeof(double))))
            return std::int64_t(g.X_Nodes) * g.Y_Nodes;
        const int y = g.Y_Nodes - 1 - r;
        for (int x = 0; x < g.X_Nodes; ++x) {
            const double want = row[std::size_t(x)], got = g.Node(x, y);
            if (filled && std::isnan(want) && !TVN_Grid::Is_Null(got)) ++*filled;
            else if (std::isnan(want) ? !TVN_Grid::Is_Null(got) : got != want) ++differ;
        }
    }
    return differ;
}

}  // namespace

int main(int argc, char** argv)
{
    int size = 6000, runs = 3;
    bool keep = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--size" && i + 1 < argc) size = std::atoi(argv[++i]);
        else if (a == "--runs" && i + 1 < argc) runs = std::atoi(argv[++i]);
        else if (a == "--workers" && i + 1 < argc) bench::Choose_Worker_Counts(argv[++i]);
        else if (a == "--keep") keep = true;
    }
    TQuiet_Logger quiet;
    Set_Current_Logger(&quiet);
    std::string folder = (std::filesystem::temp_directory_path() / "vn_grid_import_bench_XXXXXX").string();
    if (!::mkdtemp(folder.data())) return 1;
    bench::Load_Line();
    std::printf("Grid import of a %d x %d surface beside GDAL %s\n", size, size, "(osgeo.gdal, ReadAsArray)");
    std::string line;
    const auto t0 = Clock::now();
    if (!Python(folder, Writer, {folder, std::to_string(size)}, line)) return 1;
    std::printf("GDAL wrote the files in %.1f s\n", Seconds_Since(t0));

    struct Format {
        const char* name;
        const char* file;
        int code;
    };
    const Format formats[] = {{"AAIGrid", "grid.asc", 37}, {"GSBG", "grid6.grd", 24}, {"GS7BG", "grid7.grd", 24}};
    int failures = 0;
    for (const Format& f : formats) {
        const std::string path = folder + "/" + f.file, dump = folder + "/gdal.raw";
        std::printf("%s (%.0f MB)\n", f.name, double(std::filesystem::file_size(path)) / 1e6);
        std::unique_ptr<TVN_Grid> grid;
        const auto read = [&] {
            auto g = std::make_unique<TVN_Grid>();
            TGrid_Import_Reader reader;
            reader.Grid = g.get();
            reader.input_file = path;
            reader.output_file = folder + "/unused.VnGrd";
            reader.input_format = f.code;
            reader.Run_Reader();
            grid = std::move(g);
        };
        bench::TWorker_Times ours;
        double peak = 0;
        try {
            ours = bench::Time_Per_Worker_Count(runs, [&] {
                grid.reset();
                read();
            });
            grid.reset();
            const bench::TPeak_Memory memory;
            read();
            peak = memory.Peak_MB() - memory.Start_MB();
        } catch (const std::exception& e) {
            std::printf("  ours failed: %s\n", e.what());
            ++failures;
            continue;
        }
        ours.Print("ours");
        if (!Python(folder, Reader, {path, std::to_string(runs), dump}, line)) {
            ++failures;
            continue;
        }
        const double gdal = std::atof(line.c_str());
        const std::int64_t differ = Differences(*grid, dump);
        std::printf("  GDAL ReadAsArray: %.3f s\n", gdal);
        std::printf("  ratio GDAL / ours (%d workers): %.2f; our peak memory %.0f MB; values %s", ours.workers.back(),
                    gdal / ours.All(), peak, differ == 0 ? "identical\n" : "DIFFER: ");
        if (differ) std::printf("%lld nodes\n", static_cast<long long>(differ));
        failures += differ != 0;
        std::filesystem::remove(dump);
    }
    {
        // The raster import onto a project whose lattice lies at the raster's cell centres, in
        // the raster's own system, so every cell has its node.
        const std::string path = folder + "/grid.tif", dump = folder + "/gdal.raw";
        std::printf("GeoTIFF (%.0f MB), raster import onto the aligned lattice\n",
                    double(std::filesystem::file_size(path)) / 1e6);
        bench::TProject_Env env(folder + "/");
        Register_Coordinate_Services({folder + "/share", VN_TABLES_DIR});
        TProjectUnitFields units;
        units.XYUnits = units.OutXYUnits = XY_Custom;
        units.PJParams = "+proj=utm +zone=13 +datum=WGS84 +units=m +no_defs";
        units.ZUnits = Linear_Meters;
        Project->Set_Unit_Fields(units);
        Project->X.Min = 500005, Project->X.Spacing = 10, Project->X.Nodes = size;
        Project->X.Max = 500005 + 10.0 * (size - 1);
        Project->Y.Min = 4400005, Project->Y.Spacing = 10, Project->Y.Nodes = size;
        Project->Y.Max = 4400005 + 10.0 * (size - 1);
        std::unique_ptr<TVN_Grid> grid;
        const auto read = [&] {
            TRaster_Import_Compiler raster;
            raster.Input_File_Name = path;
            if (!raster.Read_Grid(grid)) throw std::runtime_error("the raster import failed");
        };
        bench::TWorker_Times ours;
        double peak = 0;
        bool ok = true;
        try {
            ours = bench::Time_Per_Worker_Count(runs, [&] {
                grid.reset();
                read();
            });
            grid.reset();
            const bench::TPeak_Memory memory;
            read();
            peak = memory.Peak_MB() - memory.Start_MB();
        } catch (const std::exception& e) {
            std::printf("  ours failed: %s\n", e.what());
            ok = false;
        }
        if (ok) ours.Print("ours");
        if (ok && Python(folder, Warper, {path, std::to_string(runs), dump, std::to_string(size)}, line)) {
            const double gdal = std::atof(line.c_str());
            std::int64_t filled = 0;
            const std::int64_t differ = Differences(*grid, dump, &filled);
            std::printf("  GDAL Warp -r near + ReadAsArray: %.3f s\n", gdal);
            std::printf("  ratio GDAL / ours (%d workers): %.2f; our peak memory %.0f MB; %lld nodes filled from "
                        "nodata; other values %s",
                        ours.workers.back(), gdal / ours.All(), peak, static_cast<long long>(filled),
                        differ == 0 ? "identical\n" : "DIFFER: ");
            if (differ) std::printf("%lld nodes\n", static_cast<long long>(differ));
            failures += differ != 0;
        } else {
            ++failures;
        }
        grid.reset();
        Unregister_Coordinate_Services();
    }
    if (!keep) std::filesystem::remove_all(folder);
    else std::printf("Files kept in %s\n", folder.c_str());
    return failures == 0 ? 0 : 1;
}
