// Contour lines and colour bands of a grid side by side with gdal_contour (gdal-bin) on the same
// grid and levels: a smooth surface of 500, 1000, 2000 and 4000 nodes a side, 100 regular
// levels. Ours is timed from the grid to the items of a 2D document: the lines from the
// mesh kept as its lattice through tracing, chaining and the polyline items; the bands
// (polygons) from the mesh kept as its lattice to the colour-fill item, which keeps the
// lattice, and whether the saved diagram is the one of the triangle list (up to 2000 nodes a
// side: the list road holds the triangles three times over). gdal_contour is timed as a whole
// program (reading a GeoTIFF of the grid, writing a shapefile), with -p for polygons, so ours
// has its document's writing to a 2D file added for the ratios. Every case prints its time for
// 1, 2, 4, 8 and all workers, its peak memory and the ratios of gdal_contour's time to ours
// with all workers and with one; the line counts of both (level by level where
// they differ) and how the total lengths agree; and whether the lines from the lattice are the
// lines from the triangle list. gdal_contour's length is taken inside the box of the grid
// nodes, since its lines run on to the raster's outer edge, half a cell further. A plain
// program, not a test:
//   bench/install-bench-deps.sh
//   cmake -S . -B build-bench -DVANTREL_BUILD_BENCH=ON -DVANTREL_BUILD_TESTS=OFF
//   cmake --build build-bench -j8 --target bench_ContourBench
//   build-bench/bench/bench_ContourBench [--sizes 500,1000] [--levels N] [--runs N]
//       [--workers 1,2,4] [--no-bands] [--bands-up-to N] [--compare-bands-up-to N] [--smooth-up-to N]
//       [--no-gdal] [--keep]

#include "bench/Bench_Support.h"
#include "bench/Grid_Map_Bench_Support.h"
#include "gridding/VN_Grid.h"
#include "modelling/Contours.h"
#include "modelling/Grid_Mesh.h"
#include "modelling/ModPlot.h"
#include "platform/MemoryStream.h"
#include "plot2d/GPrime.h"
#include "plot2d/VNSurface.h"
#include "plot2d/ZbFill.h"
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
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using bench::Clock;
using bench::Run;
using bench::Seconds_Since;
using bench::TProject_Env;
using bench::TQuiet_Logger;
using bench::Write_GeoTIFF;

struct TOptions {
    std::vector<int> sizes{500, 1000, 2000, 4000};
    int levels = 100, runs = 2;
    int bands_up_to = 1 << 30;
    // The bands from the triangle list, compared with ours, hold the list three times over
    // (mesh, document, colour fill): about 1.7 GB at 2000 nodes a side, 7 GB at 4000.
    int compare_bands_up_to = 2000;
    // The faulted mesh is a triangle list (72 bytes a triangle) and the smoother keeps a
    // vertex with its neighbours beside it.
    int smooth_up_to = 2000;
    bool gdal = true, bands = true, keep = false;
};

double Surface(double x, double y)
{
    return 50 * std::sin(x / 150) * std::cos(y / 200) + 0.0002 * x * y + 3 * std::sin((x + y) / 37) +
           20 * std::exp(-((x - 600) * (x - 600) + (y - 1300) * (y - 1300)) / 40000);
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

// The settings of one contour map of the grid.
void Set_Map(TVN_Grid& grid, TGPrime& doc, double interval, bool lines)
{
    ModPlot = TModPlot_Rec();
    ModPlot.Grid = &grid;
    ModPlot.Z_Min = grid.Z_Min;
    ModPlot.Z_Max = grid.Z_Max;
    ModPlot.Layer_Name = "Contours";
    ModPlot.Minor_Interval = interval;
    ModPlot.Minor_Contour_Ltype = {psSolid, 1, 0, 0};
    ModPlot.Major_Contour_Ltype = {psSolid, 2, 0, 0};
    ModPlot.Zb2D = &doc;
    ModPlot.Include_Contours = lines;
    ModPlot.Include_Bands = !lines;
    ModPlot.Band_Interval = interval;
}

// The map of the grid from the mesh kept as its lattice, the road of the program's unfaulted
// maps (or from the triangle list): its contour lines, or its colour bands.
bool Map(TVN_Grid& grid, TGPrime& doc, double interval, bool lines, bool from_list)
{
    Set_Map(grid, doc, interval, lines);
    // Fixed layer ids, so that two band documents can be compared byte for byte.
    if (!lines) doc.Header().AddLayer(1, "Contours.Contour Bands", true);
    TGrid_2_TriList builder;
    std::unique_ptr<TTriangleList> list;
    if (from_list) {
        list = builder.Process();
        ModPlot.TriList = list.get();
    } else {
        ModPlot.Lattice = builder.Process_Lattice();
    }
    TRender_2D_Unfaulted r;
    const bool ok = r.Process();
    ModPlot.TriList = nullptr;
    ModPlot.Lattice = nullptr;
    return ok;
}

bool Lines(TVN_Grid& grid, TGPrime& doc, double interval, bool from_list)
{
    return Map(grid, doc, interval, true, from_list);
}

bool Bands(TVN_Grid& grid, TGPrime& doc, double interval, bool from_list)
{
    return Map(grid, doc, interval, false, from_list);
}

// Counts the band pieces an item draws, and draws nothing.
class TCounting_Surface : public TVNSurface {
public:
    TCounting_Surface() : TVNSurface(nullptr) {}
    void Plot_Triangle(std::int64_t, const TXYArray&, std::uint8_t, TColor) override { ++Pieces; }
    void Plot_Triangle(std::int64_t, const xy_type&, const xy_type&, const xy_type&, std::uint8_t, TColor,
                       double) override
    {
        ++Pieces;
    }
    void Plot_ColorCon_Triangles(std::int64_t, const TColorTriangles& T, std::uint8_t, TColor,
                                 const Rectangle_Type&) override
    {
        Pieces += static_cast<long long>(T.Items.size());
    }
    void Plot_ColorCon_Chunks(std::int64_t, const TColorCon_Producer& Produce, std::uint8_t, TColor,
                              const Rectangle_Type&) override
    {
        Produce([&](const TTriangle*, std::size_t n) { Pieces += static_cast<long long>(n); });
    }
    long long Pieces = 0;
};

// The document as saved.
std::string Saved(TGPrime& doc)
{
    TMemoryStream ms;
    return doc.SaveToStream(ms) ? ms.ToString() : std::string();
}

// Every polyline of both documents alike, vertex by vertex.
bool Same_Polylines(TGPrime& a, TGPrime& b)
{
    if (a.Count() != b.Count()) return false;
    for (int i = 0; i < a.Count(); ++i) {
        auto* p = dynamic_cast<TZbPolyline*>(a.Items(i));
        auto* q = dynamic_cast<TZbPolyline*>(b.Items(i));
        if (!p || !q) {
            if (p || q) return false;
            continue;
        }
        if (p->Count() != q->Count() || p->fZ != q->fZ) return false;
        for (int k = 0; k < p->Count(); ++k)
            if (p->Vertices()[k].X != q->Vertices()[k].X || p->Vertices()[k].Y != q->Vertices()[k].Y) return false;
    }
    return true;
}

// gdal_contour with args and then the grid and the shapefile out; its time, -1 when it failed.
double Gdal_Contour(const TOptions& opt, std::vector<std::string> args, const std::string& tif, const std::string& out,
                    const std::string& log)
{
    args.push_back(tif);
    args.push_back(out);
    double best = 1e300;
    for (int run = 0; run < opt.runs; ++run) {
        const std::string stem = out.substr(0, out.size() - 4);
        for (const char* ext : {".shp", ".shx", ".dbf", ".prj"}) std::filesystem::remove(stem + ext);
        double s = 0;
        if (!Run("gdal_contour", args, log, s)) return -1;
        best = std::min(best, s);
    }
    return best;
}

// The fault-aware smoother on the mesh of the grid cut by one fault across it, 4 passes, in
// place (every run smooths the mesh once more); and whether the meshes smoothed with one and
// with every worker are the same.
int Bench_Smoothing(TVN_Grid& grid, const TOptions& opt)
{
    grid.Fault_Segments.clear();
    grid.Fault_Segments.push_back({1, {grid.X_Min - 1, grid.Y_Min + 0.3 * (grid.Y_Max - grid.Y_Min), 0},
                                   {grid.X_Max + 1, grid.Y_Min + 0.6 * (grid.Y_Max - grid.Y_Min), 0}});
    const auto mesh = [&](bool smooth) {
        ModPlot = TModPlot_Rec();
        ModPlot.Grid = &grid;
        ModPlot.Use_Faults = true;
        ModPlot.Smooth = smooth;
        ModPlot.Smoothing_Passes = smooth ? 4 : 0;
        TGrid_2_TriList builder;
        return builder.Process();
    };
    int rc = 0;
    {
        std::unique_ptr<TTriangleList> m = mesh(false);
        const double tol = std::max(std::min(grid.X_Spacing, grid.Y_Spacing) * 1e-10, 1e-12);
        const bench::TPeak_Memory memory;
        const bench::TWorker_Times t =
            bench::Time_Per_Worker_Count(opt.runs, [&] { Smooth_TriList(m.get(), tol, 4); });
        t.Print("faulted mesh smoothing (4 passes), seconds per worker count");
        std::printf("  smoothing: %d triangles; peak memory %.0f MB resident (%.0f MB above the %.0f MB before)\n",
                    m->Population(), memory.Peak_MB(), memory.Peak_MB() - memory.Start_MB(), memory.Start_MB());
    }
    Configure_Thread_Pool(1);
    std::unique_ptr<TTriangleList> one = mesh(true);
    Configure_Thread_Pool(0);
    std::unique_ptr<TTriangleList> all = mesh(true);
    const bool same = one->Size() == all->Size() && std::memcmp(one->Memory(), all->Memory(), one->Size()) == 0;
    std::printf("  smoothed meshes of one and of every worker: %s\n", same ? "the same" : "DIFFERENT");
    if (!same) rc = 1;
    grid.Fault_Segments.clear();
    ModPlot = TModPlot_Rec();
    return rc;
}

int Bench_Size(TOptions opt, const std::string& dir, int nodes, bool gdal)
{
    if (opt.bands && nodes > opt.bands_up_to) {
        std::printf("(bands left out above %d nodes a side: --bands-up-to N)\n", opt.bands_up_to);
        opt.bands = false;
    }
    TVN_Grid grid;
    grid.Set_Dimensions_And_Allocate_Grid_Memory(0, 1, nodes, 0, 1, nodes);
    for (int x = 0; x < nodes; ++x)
        for (int y = 0; y < nodes; ++y) grid.Save_Node(x, y, Surface(x, y));
    const double interval = (grid.Z_Max - grid.Z_Min) / opt.levels;
    int levels = 0;
    for (double z = std::ceil(grid.Z_Min / interval) * interval; z <= grid.Z_Max; z += interval) ++levels;
    std::printf("Contours: %d x %d nodes, %d levels (interval %.6g), best of %d runs\n", nodes, nodes, levels,
                interval, opt.runs);

    int rc = 0;
    long long our_features = 0;
    double our_length = 0;
    TLevel_Counts our_counts;
    double lines_all = 0, lines_one = 0, bands_all = 0, bands_one = 0, drawn_all = 0;
    // Our own files, as gdal_contour's times include writing its shapefiles: each document
    // saved as a 2D file, best of the runs.
    double lines_saved = 0, bands_saved = 0;
    const auto save_time = [&](TGPrime& doc, const std::string& file) {
        double best = 1e300;
        for (int r = 0; r < opt.runs; ++r) {
            const Clock::time_point t0 = Clock::now();
            if (!doc.SaveToFile(file, false)) std::printf("  cannot write %s\n", file.c_str());
            best = std::min(best, Seconds_Since(t0));
        }
        std::filesystem::remove(file);
        return best;
    };
    {
        const bench::TPeak_Memory memory;
        std::unique_ptr<TGPrime> doc;
        bool ok = true;
        const bench::TWorker_Times t = bench::Time_Per_Worker_Count(opt.runs, [&] {
            doc = std::make_unique<TGPrime>();
            ok = Lines(grid, *doc, interval, false) && ok;
        });
        if (!ok) {
            std::printf("  contouring failed\n");
            return 1;
        }
        t.Print("lines, seconds per worker count");
        std::printf("  lines: peak memory %.0f MB resident (%.0f MB above the %.0f MB before)\n", memory.Peak_MB(),
                    memory.Peak_MB() - memory.Start_MB(), memory.Start_MB());
        lines_all = t.All();
        lines_one = t.One();
        lines_saved = save_time(*doc, dir + "contours.Vn2D");
        std::printf("  lines written to a 2D file: %.3f s\n", lines_saved);
        Our_Lines(*doc, interval, our_counts, our_features, our_length);
        std::printf("  ours: %lld polylines, length %.1f\n", our_features, our_length);
        if (opt.bands) {
            // The same lines from the triangle list, the road maps with bands or clipping take.
            TGPrime from_list;
            Lines(grid, from_list, interval, true);
            const bool same = Same_Polylines(*doc, from_list);
            std::printf("  lines from the lattice and from the triangle list: %s\n", same ? "the same" : "DIFFERENT");
            if (!same) rc = 1;
        }
    }
    if (opt.bands) {
        std::string ours;
        {
            const bench::TPeak_Memory memory;
            const bench::TWorker_Times t = bench::Time_Per_Worker_Count(opt.runs, [&] {
                TGPrime doc;
                Bands(grid, doc, interval, false);
            });
            t.Print("bands (polygons), seconds per worker count");
            std::printf("  bands: peak memory %.0f MB resident (%.0f MB above the %.0f MB before)\n",
                        memory.Peak_MB(), memory.Peak_MB() - memory.Start_MB(), memory.Start_MB());
            bands_all = t.All();
            bands_one = t.One();
            TGPrime doc;
            Bands(grid, doc, interval, false);
            bands_saved = save_time(doc, dir + "bands.Vn2D");
            std::printf("  bands written to a 2D file: %.3f s\n", bands_saved);
        }
        {
            // The band polygons themselves: the colour fill cut into its classes as it is drawn.
            TGPrime doc;
            Bands(grid, doc, interval, false);
            long long pieces = 0;
            const bench::TPeak_Memory memory;
            const bench::TWorker_Times t = bench::Time_Per_Worker_Count(opt.runs, [&] {
                for (int i = 0; i < doc.Count(); ++i) {
                    TCounting_Surface surface;
                    doc.Items(i)->Draw(surface);
                    if (surface.Pieces > 0) pieces = surface.Pieces;
                }
            });
            t.Print("bands cut into their classes as drawn, seconds per worker count");
            std::printf("  band pieces drawn: %lld; peak memory %.0f MB resident (%.0f MB above the %.0f MB before)\n",
                        pieces, memory.Peak_MB(), memory.Peak_MB() - memory.Start_MB(), memory.Start_MB());
            drawn_all = t.All();
        }
        {
            // Half transparent: the surface takes the pieces chunk by chunk, as for opaque bands.
            TGPrime doc;
            Bands(grid, doc, interval, false);
            for (int i = 0; i < doc.Count(); ++i)
                if (auto* fill = dynamic_cast<TZbColorFill*>(doc.Items(i))) fill->SetOpacity(50);
            long long pieces = 0;
            const bench::TPeak_Memory memory;
            const Clock::time_point t0 = Clock::now();
            for (int i = 0; i < doc.Count(); ++i) {
                TCounting_Surface surface;
                doc.Items(i)->Draw(surface);
                if (surface.Pieces > 0) pieces = surface.Pieces;
            }
            std::printf("  half-transparent bands drawn, all workers: %.3f s; %lld pieces; peak memory %.0f MB resident "
                        "(%.0f MB above the %.0f MB before)\n",
                        Seconds_Since(t0), pieces, memory.Peak_MB(), memory.Peak_MB() - memory.Start_MB(),
                        memory.Start_MB());
        }
        if (nodes <= opt.compare_bands_up_to) {
            // The saved diagram against the one of the triangle list, the road of maps with a
            // polygon clip or a 3D view.
            TGPrime a, b;
            Bands(grid, a, interval, false);
            Bands(grid, b, interval, true);
            const bool same = Saved(a) == Saved(b);
            std::printf("  bands from the lattice and from the triangle list, saved: %s\n",
                        same ? "byte for byte the same" : "DIFFERENT");
            if (!same) rc = 1;
        }
    }
    if (nodes <= opt.smooth_up_to) rc |= Bench_Smoothing(grid, opt);
    if (!gdal) return rc;

    const std::string tif = dir + "grid.tif", log = dir + "gdal.log";
    if (!Write_GeoTIFF(grid, tif)) {
        std::printf("  cannot write %s\n", tif.c_str());
        return 1;
    }
    char iv[64];
    std::snprintf(iv, sizeof iv, "%.17g", interval);
    const std::string shp = dir + "contours.shp";
    const double g_lines = Gdal_Contour(opt, {"-q", "-a", "elev", "-i", iv, "-off", "0"}, tif, shp, log);
    if (g_lines < 0) {
        std::printf("  gdal_contour failed:\n%s\n", bench::Tail(log).c_str());
        return 1;
    }
    long long features = 0;
    double length = 0;
    TLevel_Counts counts;
    if (Shapefile_Lines(shp, interval, grid, counts, features, length)) {
        std::printf("  gdal_contour: %.3f s; %lld lines, length %.1f inside the node box\n", g_lines, features, length);
        std::printf("  ratio gdal_contour / ours (lines, our file written too): all workers %.2f, 1 worker %.2f; "
                    "total lengths differ by %.3f%%\n",
                    g_lines / (lines_all + lines_saved), g_lines / (lines_one + lines_saved),
                    100 * std::fabs(our_length - length) / std::max(length, 1e-300));
        std::printf("  line counts: ours %lld, gdal_contour %lld\n", our_features, features);
        if (Same_Counts(our_counts, counts, interval))
            std::printf("  every level has as many lines as gdal_contour's\n");
        else
            rc = 1;
    }
    if (opt.bands) {
        const double g_poly = Gdal_Contour(opt, {"-q", "-p", "-amin", "zmin", "-amax", "zmax", "-i", iv, "-off", "0"},
                                           tif, dir + "bands.shp", log);
        if (g_poly < 0) {
            std::printf("  gdal_contour -p failed:\n%s\n", bench::Tail(log).c_str());
            return 1;
        }
        std::printf("  gdal_contour -p: %.3f s\n", g_poly);
        std::printf("  ratio gdal_contour -p / ours (bands, our file written too): all workers %.2f, 1 worker %.2f\n",
                    g_poly / (bands_all + bands_saved), g_poly / (bands_one + bands_saved));
        std::printf("  ratio gdal_contour -p / ours (bands and their pieces drawn, file written, all workers): %.2f\n",
                    g_poly / (bands_all + drawn_all + bands_saved));
    }
    return rc;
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
        if (a == "--sizes" && i + 1 < argc) {
            opt.sizes.clear();
            std::stringstream ss(argv[++i]);
            std::string item;
            while (std::getline(ss, item, ','))
                if (std::atoi(item.c_str()) >= 3) opt.sizes.push_back(std::atoi(item.c_str()));
        } else if (a == "--levels") opt.levels = std::max(1, value());
        else if (a == "--runs") opt.runs = std::max(1, value());
        else if (a == "--workers" && i + 1 < argc) bench::Choose_Worker_Counts(argv[++i]);
        else if (a == "--no-bands") opt.bands = false;
        else if (a == "--bands-up-to") opt.bands_up_to = value();
        else if (a == "--compare-bands-up-to") opt.compare_bands_up_to = value();
        else if (a == "--smooth-up-to") opt.smooth_up_to = value();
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
    bench::Load_Line();

    bool gdal = opt.gdal;
    if (gdal) {
        TProcess_Options probe;
        probe.Log_File = dir + "probe.log";
        // gdal_contour --version prints its version and exits with 1.
        if (!Run_Process_Args("gdal_contour", {"--version"}, probe).Finished) {
            std::printf("gdal_contour not found (Debian package gdal-bin, bench/install-bench-deps.sh): comparison "
                        "skipped\n");
            gdal = false;
        }
    }
    int rc = 0;
    for (int nodes : opt.sizes) rc |= Bench_Size(opt, dir, nodes, gdal);
    bench::Load_Line();
    if (opt.keep)
        std::printf("Files kept in %s\n", dir.c_str());
    else
        std::filesystem::remove_all(dir);
    Set_Current_Logger(nullptr);
    return rc;
}
