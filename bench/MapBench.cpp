// A contour map of a grid side by side with GDAL, and the whole gridding command on a million
// points:
//  - the map stage of command 842 on a 1000 x 1000 grid (--nodes): the grid rendered as
//    a map with contour lines and colour bands (the lattice road of unfaulted maps), the
//    diagram saved as a .Vn2D and drawn into a PNG as the command's export draws it; against
//    gdal_contour (lines), gdal_contour -p (bands) and gdaldem color-relief (a PNG of the same
//    grid), each timed as a whole program on a GeoTIFF of the grid with the same interval;
//  - the whole command 842 run from a playlist by the program itself (build/shell/Vantrel20
//    /Playlist, offscreen) on 1,000,000 scattered points (--points; the surface plus up to 8
//    either way of noise, as field data hold) gridded by inverse distance onto 1000 x 1000
//    nodes, with contour lines, colour bands, the .Vn2D and the PNG; against the same playlist
//    without the map (load the datasheet and grid it: "gridding alone"). The whole run comes
//    first, and the map stage then draws the grid it made (without it, the surface with noise).
// The map stage prints its time for 1, 2, 4, 8 and all workers (and its steps with all
// workers), its peak memory and the ratio to the GDAL pipeline; the whole run prints the
// program's wall time and peak resident memory (its own high-water mark, from wait4) with all
// workers, and the ratio to gridding alone. A plain program, not a test:
//   bench/install-bench-deps.sh
//   cmake -S . -B build-bench -DVANTREL_BUILD_BENCH=ON -DVANTREL_BUILD_TESTS=OFF
//   cmake --build build-bench -j8 --target bench_MapBench Vantrel20
//   build-bench/bench/bench_MapBench [--nodes N] [--points N] [--runs N] [--workers 1,2,4]
//       [--no-gdal] [--no-whole-run] [--keep]

#include "bench/Bench_Support.h"
#include "bench/Grid_Map_Bench_Support.h"
#include "gridding/VN_Grid.h"
#include "modelling/ModPlot.h"
#include "modelling/Render_Grid.h"
#include "plot2d/Diagram.h"
#include "plot2d/Raster_Export.h"
#include "plot2d/ZbFill.h"
#include "plot2d/ZbLines.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/VnDNA.h"
#include "shell/Program_Services.h"

#include <QCoreApplication>
#include <QImageReader>
#include <gdal.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using bench::Clock;
using bench::Run;
using bench::Seconds_Since;
using bench::TProject_Env;
using bench::TQuiet_Logger;
using bench::Write_GeoTIFF;

struct TOptions {
    int nodes = 1000, points = 1000000, runs = 1;
    bool gdal = true, whole = true, keep = false;
};

// What the points measure besides the surface, as field data do: up to this much either way,
// so that the gridded map holds small closed contours besides the long ones.
constexpr double Noise = 8;

// A smooth surface with hills, a slope and ripples, over 0..1 in x and y.
double Surface(double u, double v)
{
    const double x = u * 10000, y = v * 10000;
    return 1600 + 50 * std::sin(x / 1500) * std::cos(y / 2000) + 0.000002 * x * y + 3 * std::sin((x + y) / 370) +
           20 * std::exp(-((x - 6000) * (x - 6000) + (y - 3000) * (y - 3000)) / 4e6);
}

// The steps of one map stage, seconds.
struct TStage_Steps {
    double map = 0, save = 0, png = 0;
    long long lines = 0, triangles = 0;
    int width = 0, height = 0;
};

// Command 842's map of the grid: lines and bands into a new map diagram (the render dispatch,
// which keeps an unfaulted mesh as its lattice), the diagram saved, and its PNG as the
// command's export draws it (sized by the same rules, at 300 pixels per inch, 5 % border).
bool Map_Stage(TVN_Grid& grid, double interval, const std::string& dir, TStage_Steps& steps)
{
    Zb2D_Object doc(zbMap);
    ModPlot = TModPlot_Rec();
    ModPlot.Grid = &grid;
    ModPlot.Z_Min = grid.Z_Min;
    ModPlot.Z_Max = grid.Z_Max;
    ModPlot.Layer_Name = "Contours";
    ModPlot.Minor_Interval = interval;
    ModPlot.Minor_Contour_Ltype = {psSolid, 2, 0, 0};
    ModPlot.Major_Contour_Ltype = {psSolid, 3, 0, 0};
    ModPlot.Include_Contours = true;
    ModPlot.Include_Bands = true;
    ModPlot.Band_Interval = interval;
    ModPlot.Cycles = 1;
    ModPlot.Min_Color = 16711680;
    ModPlot.Max_Color = 255;
    ModPlot.Create_2D = true;
    ModPlot.Zb2D = &doc;
    Clock::time_point t0 = Clock::now();
    const bool ok = Render_Grid();
    ModPlot.Zb2D = nullptr;
    ModPlot.Grid = nullptr;
    steps.map = Seconds_Since(t0);
    if (!ok) return false;
    steps.lines = steps.triangles = 0;
    for (int i = 0; i < doc.Count(); ++i) {
        if (dynamic_cast<TZbPolyline*>(doc.Items(i))) ++steps.lines;
        if (auto* f = dynamic_cast<TZbColorFill*>(doc.Items(i))) steps.triangles += f->tricnt;
    }
    t0 = Clock::now();
    if (!doc.SaveToFile(dir + "map.Vn2D", false)) return false;
    steps.save = Seconds_Since(t0);

    t0 = Clock::now();
    Rectangle_Type e{};
    doc.GetExtents(e.X_Min, e.Y_Min, e.X_Max, e.Y_Max);
    const double w = e.X_Max - e.X_Min, h = e.Y_Max - e.Y_Min;
    double scale = Screen_Fit_Factor(w, h);
    int columns = 0, rows = 0;
    const int resolution = Fit_Export_Resolution(w, h, scale, scale, 60, columns, rows);
    if (resolution == 0) return false;
    scale = scale * 300 / resolution;
    TRaster_Job job;
    job.Columns = columns;
    job.Rows = rows;
    job.X_Scale = job.Y_Scale = scale;
    job.Resolution = 300;
    job.Extents = e;
    job.VertExag = 1;
    job.Border_Percent = 5;
    const TRaster_Exporter_Ref png = Create_Raster_Exporter(6, "", dir + "map.png");
    if (!png || !Export_Diagram_Raster(doc, png, job, false, false)) return false;
    steps.png = Seconds_Since(t0);
    const QSize size = QImageReader(QString::fromStdString(dir + "map.png")).size();
    steps.width = size.width();
    steps.height = size.height();
    return true;
}

// The GDAL pipeline of the same map: its three programs' times (each -1 when it failed).
struct TGdal_Times {
    double lines = -1, bands = -1, relief = -1;
    double Total() const { return lines + bands + relief; }
};

TGdal_Times Gdal_Pipeline(const TVN_Grid& grid, double interval, const std::string& dir, int runs)
{
    TGdal_Times t;
    const std::string tif = dir + "grid.tif", log = dir + "gdal.log";
    if (!Write_GeoTIFF(grid, tif)) {
        std::printf("  cannot write %s\n", tif.c_str());
        return t;
    }
    char iv[64];
    std::snprintf(iv, sizeof iv, "%.17g", interval);
    const auto best = [&](const std::string& program, const std::vector<std::string>& args,
                          const std::vector<std::string>& outputs) {
        double b = 1e300;
        for (int r = 0; r < runs; ++r) {
            for (const std::string& f : outputs) std::filesystem::remove(dir + f);
            double s = 0;
            if (!Run(program, args, log, s)) {
                std::printf("  %s failed:\n%s\n", program.c_str(), bench::Tail(log).c_str());
                return -1.0;
            }
            b = std::min(b, s);
        }
        return b;
    };
    const std::vector<std::string> shp{".shp", ".shx", ".dbf", ".prj"};
    std::vector<std::string> lines_out, bands_out;
    for (const std::string& e : shp) {
        lines_out.push_back("lines" + e);
        bands_out.push_back("bands" + e);
    }
    t.lines = best("gdal_contour", {"-q", "-a", "elev", "-i", iv, "-off", "0", tif, dir + "lines.shp"}, lines_out);
    t.bands = best("gdal_contour", {"-q", "-p", "-amin", "zmin", "-amax", "zmax", "-i", iv, "-off", "0", tif,
                                    dir + "bands.shp"},
                   bands_out);
    // The colours of the bands, blue at the bottom to red at the top, class by class.
    {
        std::ofstream c(dir + "colors.txt");
        const int n = std::max(1, static_cast<int>(std::ceil((grid.Z_Max - grid.Z_Min) / interval)));
        for (int i = 0; i <= n; ++i) {
            const double f = static_cast<double>(i) / n;
            c << grid.Z_Min + i * interval << ' ' << static_cast<int>(255 * f) << ' ' << 0 << ' '
              << static_cast<int>(255 * (1 - f)) << '\n';
        }
    }
    t.relief = best("gdaldem", {"color-relief", "-q", "-nearest_color_entry", "-of", "PNG", tif, dir + "colors.txt",
                                dir + "relief.png"},
                    {"relief.png"});
    return t;
}

// The map stage on the grid the whole run made (Grid_File), or without one on the surface
// with the points' noise at every node.
int Bench_Map_Stage(const TOptions& opt, const std::string& dir, bool gdal, const std::string& Grid_File)
{
    TVN_Grid grid;
    std::string source = "the grid of the whole run";
    if (Grid_File.empty() || !grid.Load(Grid_File, "", false)) {
        source = "the surface with noise at every node";
        grid.Set_Dimensions_And_Allocate_Grid_Memory(0, 10000, opt.nodes, 0, 10000, opt.nodes);
        std::mt19937_64 gen(7);
        std::uniform_real_distribution<double> noise(-Noise, Noise);
        for (int x = 0; x < opt.nodes; ++x)
            for (int y = 0; y < opt.nodes; ++y)
                grid.Save_Node(x, y, Surface(static_cast<double>(x) / (opt.nodes - 1),
                                             static_cast<double>(y) / (opt.nodes - 1)) + noise(gen));
    }
    const double interval = (grid.Z_Max - grid.Z_Min) / 13;
    std::printf("Map stage of command 842: %d x %d nodes (%s), lines and bands at an interval of %.6g, best of %d "
                "runs\n",
                grid.X_Nodes, grid.Y_Nodes, source.c_str(), interval, opt.runs);
    TStage_Steps steps;
    bool ok = true;
    const bench::TPeak_Memory memory;
    const bench::TWorker_Times t = bench::Time_Per_Worker_Count(opt.runs, [&] {
        ok = Map_Stage(grid, interval, dir, steps) && ok;
    });
    if (!ok) {
        std::printf("  the map stage failed\n");
        return 1;
    }
    t.Print("map stage (lines, bands, .Vn2D, PNG), seconds per worker count");
    std::printf("  with %d workers: map %.3f s (%lld contour lines, %lld band triangles), .Vn2D %.3f s (%.0f MB), PNG "
                "%.3f s (%d x %d pixels)\n",
                t.workers.back(), steps.map, steps.lines, steps.triangles, steps.save,
                static_cast<double>(std::filesystem::file_size(dir + "map.Vn2D")) / 1e6, steps.png, steps.width,
                steps.height);
    std::printf("  peak memory %.0f MB resident (%.0f MB above the %.0f MB before)\n", memory.Peak_MB(),
                memory.Peak_MB() - memory.Start_MB(), memory.Start_MB());
    if (!gdal) return 0;
    const TGdal_Times g = Gdal_Pipeline(grid, interval, dir, opt.runs);
    if (g.lines < 0 || g.bands < 0 || g.relief < 0) return 1;
    std::printf("  gdal_contour %.3f s, gdal_contour -p %.3f s, gdaldem color-relief %.3f s (%d x %d pixels): %.3f s\n",
                g.lines, g.bands, g.relief, grid.X_Nodes, grid.Y_Nodes, g.Total());
    std::printf("  ratio ours / GDAL pipeline (all workers): %.3f\n", t.All() / g.Total());
    return 0;
}

// ---------------------------------------------------------------- the whole run

// The example project with a datasheet of n scattered points over a 10 km square and two
// playlists of command 842: the map (Big.VnPlaylist) and gridding alone (Grid.VnPlaylist).
bool Make_Project(const std::string& folder, int n, int nodes)
{
    std::error_code ec;
    std::filesystem::copy(VN_EXAMPLE_DIR, folder, std::filesystem::copy_options::recursive, ec);
    if (ec) return false;
    double s = 0;
    if (!Run(folder + "build-database.sh", {}, folder + "database.log", s)) return false;
    std::string head = bench::Read_Text(folder + "Surface_XYZ.VnDat");
    head = head.substr(0, head.find("<ROWDATA>"));
    {
        std::ofstream out(folder + "Million_XYZ.VnDat", std::ios::binary);
        out << head << "<ROWDATA>";
        std::mt19937_64 gen(7);
        std::uniform_real_distribution<double> u(0, 1), noise(-Noise, Noise);
        char line[128];
        for (int i = 0; i < n; ++i) {
            // The corners first, so that the points span the whole square.
            const double x = i < 4 ? (i & 1) : u(gen), y = i < 4 ? (i >> 1) : u(gen);
            std::snprintf(line, sizeof line, "1\t\"%.3f\"\t\"%.3f\"\t\"%.3f\"\n", 500000 + 10000 * x,
                          4400000 + 10000 * y, Surface(x, y) + noise(gen));
            out << line;
        }
        out << "</ROWDATA>\n</VNDAT>\n";
        if (!out) return false;
    }
    std::string playlist = bench::Read_Text(folder + "M1-842.VnPlaylist");
    bench::Replace_All(playlist, "Surface_XYZ.VnDat", "Million_XYZ.VnDat");
    bench::Replace_All(playlist, "NODE_DENSITY 26", "NODE_DENSITY " + std::to_string(nodes));
    bench::Replace_All(playlist, "Demo.", "Big.");
    bench::Replace_All(playlist, "OUTPUT_2D_DISPLAY 1", "OUTPUT_2D_DISPLAY 0");
    std::ofstream(folder + "Big.VnPlaylist", std::ios::binary) << playlist;
    bench::Replace_All(playlist, "GENERAL CREATE_2D 1", "GENERAL CREATE_2D 0");
    bench::Replace_All(playlist, "Big.", "Grid.");
    std::ofstream(folder + "Grid.VnPlaylist", std::ios::binary) << playlist;
    return true;
}

int Bench_Whole_Run(const TOptions& opt, const std::string& dir)
{
    const std::string folder = dir + "Million/";
    std::printf("Whole command 842 from a playlist: %d scattered points onto %d x %d nodes, %d workers\n", opt.points,
                opt.nodes, opt.nodes, Logical_Processor_Count());
    if (!Make_Project(folder, opt.points, opt.nodes)) {
        std::printf("  the project could not be made in %s\n", folder.c_str());
        return 1;
    }
    const std::vector<std::string> env{"QT_QPA_PLATFORM=offscreen", "XDG_CONFIG_HOME=" + dir + "config",
                                       "XDG_DATA_HOME=" + dir + "share"};
    const auto best = [&](const std::string& playlist) {
        bench::TChild_Run b;
        b.seconds = 1e300;
        for (int r = 0; r < opt.runs; ++r) {
            const bench::TChild_Run c = bench::Run_Measured(VN_VANTREL20, {"/Playlist", folder + playlist}, env, dir + "run.log");
            if (!c.ok) {
                std::printf("  %s failed:\n%s\n", playlist.c_str(), bench::Tail(dir + "run.log").c_str());
                return c;
            }
            if (c.seconds < b.seconds) b = c;
        }
        return b;
    };
    const bench::TChild_Run grid = best("Grid.VnPlaylist");
    if (!grid.ok) return 1;
    const bench::TChild_Run whole = best("Big.VnPlaylist");
    if (!whole.ok) return 1;
    std::printf("  gridding alone (datasheet loaded and gridded, no map): %.3f s, peak memory %.0f MB resident\n",
                grid.seconds, grid.peak_mb);
    std::printf("  whole run (with lines, bands, .Vn2D of %.0f MB and PNG): %.3f s, peak memory %.0f MB resident\n",
                static_cast<double>(std::filesystem::file_size(folder + "Big.Vn2D")) / 1e6, whole.seconds,
                whole.peak_mb);
    std::printf("  ratio whole run / gridding alone: %.2f\n", whole.seconds / grid.seconds);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Install_Program_Services();
    TOptions opt;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const auto value = [&]() { return i + 1 < argc ? std::atoi(argv[++i]) : 0; };
        if (a == "--nodes") opt.nodes = std::max(3, value());
        else if (a == "--points") opt.points = std::max(4, value());
        else if (a == "--runs") opt.runs = std::max(1, value());
        else if (a == "--workers" && i + 1 < argc) bench::Choose_Worker_Counts(argv[++i]);
        else if (a == "--no-gdal") opt.gdal = false;
        else if (a == "--no-whole-run") opt.whole = false;
        else if (a == "--keep") opt.keep = true;
        else {
            std::fprintf(stderr, "unknown argument %s\n", a.c_str());
            return 2;
        }
    }
    std::string tmpl = (std::filesystem::temp_directory_path() / "vn_map_bench_XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) return 2;
    const std::string dir = tmpl + "/";
    int rc = 0;
    bench::Load_Line();
    // The whole run first: the map stage then draws the grid it made.
    std::string grid_file;
    if (opt.whole) {
        rc |= Bench_Whole_Run(opt, dir);
        if (rc == 0) grid_file = dir + "Million/Big.VnGrd";
    }
    {
        TProject_Env env(dir);
        TQuiet_Logger quiet;
        Set_Current_Logger(&quiet);
        GDALAllRegister();
        bool gdal = opt.gdal;
        if (gdal) {
            TProcess_Options probe;
            probe.Log_File = dir + "probe.log";
            if (!Run_Process_Args("gdal_contour", {"--version"}, probe).Finished ||
                !Run_Process_Args("gdaldem", {"--version"}, probe).Finished) {
                std::printf("gdal_contour or gdaldem not found (Debian package gdal-bin, bench/install-bench-deps.sh): "
                            "comparison skipped\n");
                gdal = false;
            }
        }
        rc |= Bench_Map_Stage(opt, dir, gdal, grid_file);
        Set_Current_Logger(nullptr);
    }
    bench::Load_Line();
    if (opt.keep)
        std::printf("Files kept in %s\n", dir.c_str());
    else
        std::filesystem::remove_all(dir);
    return rc;
}
