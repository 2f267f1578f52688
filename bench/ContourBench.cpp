// Contour lines of a grid side by side with gdal_contour (gdal-bin) on the same grid and levels:
// a smooth 2000 x 2000 surface, 100 regular levels. Ours is timed from the grid to the
// polylines in a 2D document (the triangle mesh, tracing, chaining and the polyline items);
// gdal_contour as a whole program (reading a GeoTIFF of the grid and writing a shapefile).
// The colour bands of the same map are timed alongside. Prints the times, the ratio, the line
// counts of both (level by level where they differ) and how the total lengths agree; the
// length of gdal_contour's lines is taken inside the box of the grid nodes, since its lines run
// on to the raster's outer edge, half a cell further. A plain program, not a test:
//   bench/install-bench-deps.sh
//   cmake -S . -B build-bench -DVANTREL_BUILD_BENCH=ON -DVANTREL_BUILD_TESTS=OFF
//   cmake --build build-bench -j8 --target bench_ContourBench
//   build-bench/bench/bench_ContourBench [--nodes N] [--levels N] [--runs N] [--no-gdal] [--keep]

#include "core/VNFiles_OS_Shell.h"
#include "gridding/VN_Grid.h"
#include "modelling/Contours.h"
#include "modelling/Grid_Mesh.h"
#include "modelling/ModPlot.h"
#include "plot2d/GPrime.h"
#include "plot2d/ZbLines.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/VnDNA.h"
#include "shell/Program_Services.h"

#include <QCoreApplication>
#include <gdal.h>
#include <ogr_api.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
double Seconds_Since(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

struct TOptions {
    int nodes = 2000, levels = 100, runs = 3;
    bool gdal = true, keep = false;
};

// Progress lines are not what is measured.
class TQuiet_Logger : public TConsoleLogger {
public:
    using ILogger::Add;
    void Add(const std::string&) override {}
    void Percent(double, double) override {}
};

struct TProject_Env {
    TDNA dna;
    TProjectData project;
    explicit TProject_Env(const std::string& root)
    {
        dna.Set_Tables_Folder(std::string(VN_TABLES_DIR) + "/");
        dna.Set_Config_Folder(root + "config");
        dna.Set_User_Root_Folder(root + "data");
        DNA = &dna;
        dna.Set_Global_INI();
        const std::string folder = root + "data/Bench/";
        std::filesystem::create_directories(folder + "System");
        std::ofstream(folder + "System/Project.ini") << "";
        Project = &project;
        project.Open_Settings(folder);
    }
    ~TProject_Env()
    {
        Project = nullptr;
        DNA = nullptr;
    }
};

double Surface(double x, double y)
{
    return 50 * std::sin(x / 150) * std::cos(y / 200) + 0.0002 * x * y + 3 * std::sin((x + y) / 37) +
           20 * std::exp(-((x - 600) * (x - 600) + (y - 1300) * (y - 1300)) / 40000);
}

bool Write_GeoTIFF(const TVN_Grid& g, const std::string& file)
{
    GDALDriverH drv = GDALGetDriverByName("GTiff");
    if (!drv) return false;
    GDALDatasetH ds = GDALCreate(drv, file.c_str(), g.X_Nodes, g.Y_Nodes, 1, GDT_Float64, nullptr);
    if (!ds) return false;
    // Pixel centres on the grid nodes, north up: row 0 is the top row.
    double gt[6] = {g.X_Min - g.X_Spacing / 2, g.X_Spacing, 0, g.Y_Min + (g.Y_Nodes - 0.5) * g.Y_Spacing, 0,
                    -g.Y_Spacing};
    GDALSetGeoTransform(ds, gt);
    std::vector<double> row(static_cast<std::size_t>(g.X_Nodes));
    GDALRasterBandH band = GDALGetRasterBand(ds, 1);
    bool ok = true;
    for (int r = 0; r < g.Y_Nodes && ok; ++r) {
        const int y = g.Y_Nodes - 1 - r;
        for (int x = 0; x < g.X_Nodes; ++x) row[x] = g.Node(x, y);
        ok = GDALRasterIO(band, GF_Write, 0, r, g.X_Nodes, 1, row.data(), g.X_Nodes, 1, GDT_Float64, 0, 0) == CE_None;
    }
    GDALClose(ds);
    return ok;
}

bool Run(const std::string& program, const std::vector<std::string>& args, const std::string& log, double& seconds)
{
    TProcess_Options o;
    o.Log_File = log;
    o.Timeout_Ms = -1;
    const auto t0 = Clock::now();
    const TProcess_Outcome r = Run_Process_Args(program, args, o);
    seconds = Seconds_Since(t0);
    return r.Finished && r.Exit_Code == 0;
}

// Lines per level (by the level's index, levels at whole multiples of the interval).
using TLevel_Counts = std::map<long long, long long>;
long long Level_Index(double z, double interval) { return std::llround(z / interval); }

// Features per level and total length of the lines of a shapefile (attribute "elev"), the
// length taken inside the box.
bool Shapefile_Lines(const std::string& file, double interval, const TVN_Grid& g, TLevel_Counts& counts,
                     long long& features, double& length)
{
    GDALDatasetH ds = GDALOpenEx(file.c_str(), GDAL_OF_VECTOR, nullptr, nullptr, nullptr);
    if (!ds) return false;
    OGRLayerH layer = GDALDatasetGetLayer(ds, 0);
    OGRGeometryH ring = OGR_G_CreateGeometry(wkbLinearRing);
    OGR_G_AddPoint_2D(ring, g.X_Min, g.Y_Min);
    OGR_G_AddPoint_2D(ring, g.X_Max, g.Y_Min);
    OGR_G_AddPoint_2D(ring, g.X_Max, g.Y_Max);
    OGR_G_AddPoint_2D(ring, g.X_Min, g.Y_Max);
    OGR_G_AddPoint_2D(ring, g.X_Min, g.Y_Min);
    OGRGeometryH box = OGR_G_CreateGeometry(wkbPolygon);
    OGR_G_AddGeometryDirectly(box, ring);
    const int elev = OGR_FD_GetFieldIndex(OGR_L_GetLayerDefn(layer), "elev");
    features = 0;
    length = 0;
    OGR_L_ResetReading(layer);
    while (OGRFeatureH f = OGR_L_GetNextFeature(layer)) {
        if (OGRGeometryH geom = OGR_F_GetGeometryRef(f)) {
            if (OGRGeometryH inside = OGR_G_Intersection(geom, box)) {
                length += OGR_G_Length(inside);
                OGR_G_DestroyGeometry(inside);
            }
        }
        ++features;
        if (elev >= 0) ++counts[Level_Index(OGR_F_GetFieldAsDouble(f, elev), interval)];
        OGR_F_Destroy(f);
    }
    OGR_G_DestroyGeometry(box);
    GDALClose(ds);
    return true;
}

void Our_Lines(TGPrime& doc, double interval, TLevel_Counts& counts, long long& features, double& length)
{
    counts.clear();
    features = 0;
    length = 0;
    for (int i = 0; i < doc.Count(); ++i) {
        auto* p = dynamic_cast<TZbPolyline*>(doc.Items(i));
        if (!p) continue;
        ++features;
        ++counts[Level_Index(p->fZ, interval)];
        for (int k = 0; k + 1 < p->Count(); ++k)
            length += std::hypot(p->Vertices()[k + 1].X - p->Vertices()[k].X,
                                 p->Vertices()[k + 1].Y - p->Vertices()[k].Y);
    }
}

// The levels whose line counts differ, one line each; false when there are any.
bool Same_Counts(const TLevel_Counts& ours, const TLevel_Counts& theirs, double interval)
{
    TLevel_Counts all = ours;
    for (const auto& [k, n] : theirs) all[k] += 0;
    bool same = true;
    for (const auto& [k, n] : all) {
        const long long a = ours.count(k) ? ours.at(k) : 0, b = theirs.count(k) ? theirs.at(k) : 0;
        if (a == b) continue;
        if (same) std::printf("  levels whose line counts differ:\n");
        same = false;
        std::printf("    %.6g: ours %lld, gdal_contour %lld\n", static_cast<double>(k) * interval, a, b);
    }
    return same;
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
        const auto value = [&]() { return i + 1 < argc ? std::atoi(argv[++i]) : 0; };
        if (a == "--nodes") opt.nodes = std::max(3, value());
        else if (a == "--levels") opt.levels = std::max(1, value());
        else if (a == "--runs") opt.runs = std::max(1, value());
        else if (a == "--no-gdal") opt.gdal = false;
        else if (a == "--keep") opt.keep = true;
        else {
            std::fprintf(stderr, "unknown argument %s\n", a.c_str());
            return 2;
        }
    }
    std::string tmpl = (std::filesystem::temp_directory_path() / "vn_contour_bench_XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) return 2;
    const std::string dir = tmpl + "/";
    TProject_Env env(dir);
    TQuiet_Logger quiet;
    Set_Current_Logger(&quiet);
    GDALAllRegister();

    TVN_Grid grid;
    grid.Set_Dimensions_And_Allocate_Grid_Memory(0, 1, opt.nodes, 0, 1, opt.nodes);
    for (int x = 0; x < opt.nodes; ++x)
        for (int y = 0; y < opt.nodes; ++y) grid.Save_Node(x, y, Surface(x, y));
    const double interval = (grid.Z_Max - grid.Z_Min) / opt.levels;
    int levels = 0;
    for (double z = std::ceil(grid.Z_Min / interval) * interval; z <= grid.Z_Max; z += interval) ++levels;
    std::printf("Contours: %d x %d nodes, %d levels (interval %.6g), best of %d runs\n", opt.nodes, opt.nodes, levels,
                interval, opt.runs);

    double best_mesh = 1e300, best_lines = 1e300, best_bands = 1e300;
    long long our_features = 0;
    double our_length = 0;
    TLevel_Counts our_counts;
    std::int32_t triangles = 0;
    for (int run = 0; run < opt.runs; ++run) {
        ModPlot = TModPlot_Rec();
        ModPlot.Grid = &grid;
        ModPlot.Z_Min = grid.Z_Min;
        ModPlot.Z_Max = grid.Z_Max;
        ModPlot.Layer_Name = "Contours";
        ModPlot.Minor_Interval = interval;
        ModPlot.Minor_Contour_Ltype = {psSolid, 1, 0, 0};
        ModPlot.Major_Contour_Ltype = {psSolid, 2, 0, 0};
        TGPrime doc;
        ModPlot.Zb2D = &doc;
        auto t0 = Clock::now();
        TGrid_2_TriList builder;
        std::unique_ptr<TTriangleList> mesh = builder.Process();
        const double mesh_s = Seconds_Since(t0);
        ModPlot.TriList = mesh.get();
        triangles = mesh->Population();
        ModPlot.Include_Contours = true;
        t0 = Clock::now();
        TRender_2D_Unfaulted lines;
        if (!lines.Process()) {
            std::printf("  contouring failed\n");
            return 1;
        }
        const double lines_s = Seconds_Since(t0);
        Our_Lines(doc, interval, our_counts, our_features, our_length);
        ModPlot.Include_Contours = false;
        ModPlot.Include_Bands = true;
        ModPlot.Band_Interval = interval;
        t0 = Clock::now();
        TRender_2D_Unfaulted bands;
        bands.Process();
        const double bands_s = Seconds_Since(t0);
        ModPlot.TriList = nullptr;
        best_mesh = std::min(best_mesh, mesh_s);
        best_lines = std::min(best_lines, lines_s);
        best_bands = std::min(best_bands, bands_s);
    }
    const double ours = best_mesh + best_lines;
    std::printf("  ours: mesh %.3f s (%d triangles) + contour lines %.3f s = %.3f s; %lld polylines, length %.1f\n",
                best_mesh, triangles, best_lines, ours, our_features, our_length);
    std::printf("  ours: colour bands of the same mesh %.3f s (mesh + bands %.3f s)\n", best_bands,
                best_mesh + best_bands);

    int rc = 0;
    if (opt.gdal) {
        const std::string tif = dir + "grid.tif", log = dir + "gdal.log";
        if (!Write_GeoTIFF(grid, tif)) {
            std::printf("  cannot write %s\n", tif.c_str());
            return 1;
        }
        double s = 0;
        TProcess_Options probe;
        probe.Log_File = log;
        // gdal_contour --version prints its version and exits with 1.
        if (!Run_Process_Args("gdal_contour", {"--version"}, probe).Finished) {
            std::printf("  gdal_contour not found (Debian package gdal-bin, bench/install-bench-deps.sh): comparison skipped\n");
        } else {
            double best = 1e300;
            for (int run = 0; run < opt.runs; ++run) {
                const std::string shp = dir + "contours_" + std::to_string(run) + ".shp";
                char iv[64];
                std::snprintf(iv, sizeof iv, "%.17g", interval);
                if (!Run("gdal_contour", {"-q", "-a", "elev", "-i", iv, "-off", "0", tif, shp}, log, s)) {
                    std::printf("  gdal_contour failed\n");
                    rc = 1;
                    break;
                }
                best = std::min(best, s);
            }
            long long features = 0;
            double length = 0;
            TLevel_Counts counts;
            if (rc == 0 && Shapefile_Lines(dir + "contours_0.shp", interval, grid, counts, features, length)) {
                std::printf("  gdal_contour: %.3f s; %lld lines, length %.1f inside the node box\n", best, features,
                            length);
                std::printf("  ratio ours / gdal_contour: %.2f (contour lines); total lengths differ by %.3f%%\n",
                            ours / best, 100 * std::fabs(our_length - length) / std::max(length, 1e-300));
                std::printf("  line counts: ours %lld, gdal_contour %lld\n", our_features, features);
                if (Same_Counts(our_counts, counts, interval)) std::printf("  every level has as many lines as gdal_contour's\n");
            }
        }
    }
    if (opt.keep)
        std::printf("Files kept in %s\n", dir.c_str());
    else
        std::filesystem::remove_all(dir);
    Set_Current_Logger(nullptr);
    return rc;
}
