// Contours to grid (1079) through the executor on a 51 x 61 lattice (spacing 4 by 2.5) from a
// datasheet of spot heights and a 2D diagram of three contour lines: each densification pass's
// triangles against scipy's Delaunay, the grid exported as Surfer 7 and read by GDAL against a
// numpy rendering of the command's steps, the consolidation, the last column and row, points
// off the grid, collinear points, and the refusals.

#include "compilers/utility/Zb2D2XYZ.h"
#include "compilers/grid/Contours_2_Grid.h"
#include "compilers/common/Grid_Export.h"
#include "compilers/grid/Grid_Commands.h"
#include "compilers/grid/Grid_Export_Commands.h"

#include "core/Conversions.h"
#include "datasheet/Particle_Core.h"
#include "datasheet/SuperGrid_Core.h"
#include "gridding/VN_Grid.h"
#include "modelling/Grid_Methods.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbHeader7.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "tests/common/Python_Check.h"
#include "tests/compilers/Error_Dialog_Env.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct TContour {
    double z;
    std::vector<xy_type> vertices;
};

// Spot heights: two on node (1, 1), one on the last column, one on the last row, one off the
// grid, then scattered ones. With the contours they are in general position on every pass
// (no four points on a circle), so the Delaunay triangles are unique.
const std::vector<xyz_type> Spots = {
    {5, 3, 96.5},          {3.25, 2, 99.5},        {200, 60, 131.25},      {80, 150, 118.75},
    {232.5, -21.25, 77},   {91.5, 28, 132},        {161, 113.75, 118.5},   {71, 65.75, 80.5},
    {140.5, 51.5, 105.5},  {20.25, 67.75, 126.75}, {79.25, 126.75, 133.75}, {50.75, 78.5, 152.75},
    {103.75, 89.25, 85},
};

const std::vector<TContour> Contours = {
    {100, {{15.5, 96.25}, {26.25, 35}, {91, 13}, {170, 49.5}, {150.75, 105.5}, {109.25, 123.25}}},
    {120,
     {{75.75, 49}, {114, 37.5}, {135, 55.75}, {148.75, 81.75}, {133.25, 100.75}, {106.75, 112.5}, {67.25, 102},
      {52, 87.5}}},
    {140, {{74.75, 76.25}, {96, 58.25}, {121.25, 63}, {135.5, 85}, {115.75, 96}, {84.5, 92.25}}},
};

// The command's steps in Python: the points reduced to one per node in first-seen order, three
// passes of scipy's Delaunay triangles less those whose circumcircle holds a corner of the
// super-triangle (sorted by their ascending corner indices), each of at least a cell's area
// adding its centroid, the points placed on the nodes short of the last column and row, and the
// other nodes from the nearest point per octant with weights relative to the nearest distance.
// The case file gives the input points and may give the triangles of our passes; the grid is
// read by GDAL from the Surfer 7 export.
const char* Rendering = R"PY(
import json, math
import numpy as np
from scipy.spatial import Delaunay
from osgeo import gdal

case = json.load(open(CASE_FILE))
xmin, dx, nx, ymin, dy, ny = case["grid"]
nx, ny = int(nx), int(ny)

def dist2d(x1, y1, x2, y2):
    s = (x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2)
    return 0.0 if abs(s) <= 1e-7 else math.sqrt(s)

def heron(a, b, c):
    p, q, r = dist2d(a[0], a[1], b[0], b[1]), dist2d(b[0], b[1], c[0], c[1]), dist2d(c[0], c[1], a[0], a[1])
    s = (p + q + r) / 2
    h = s * (s - p) * (s - q) * (s - r)
    return math.sqrt(h) if h > 0 else h

def triangles(P):
    xs, ys = [p[0] for p in P], [p[1] for p in P]
    x0, x1, y0, y1 = min(xs), max(xs), min(ys), max(ys)
    e, cx, cy = 2 * max(x1 - x0, y1 - y0), (x0 + x1) / 2, (y0 + y1) / 2
    corners = [(cx, cy + e), (cx - e, cy - e), (cx + e, cy - e)]
    try:
        simplices = Delaunay(np.array([[p[0], p[1]] for p in P])).simplices
    except Exception:
        return []  # collinear points
    kept = []
    for s in simplices:
        a, b, c = sorted(int(v) for v in s)
        A, B, C = P[a], P[b], P[c]
        bx, by, qx, qy = B[0] - A[0], B[1] - A[1], C[0] - A[0], C[1] - A[1]
        d = 2 * (bx * qy - qx * by)
        ux = (qy * (bx * bx + by * by) - by * (qx * qx + qy * qy)) / d
        uy = (bx * (qx * qx + qy * qy) - qx * (bx * bx + by * by)) / d
        r2, ox, oy = ux * ux + uy * uy, A[0] + ux, A[1] + uy
        if all((sx - ox) ** 2 + (sy - oy) ** 2 >= r2 for sx, sy in corners):
            kept.append((a, b, c))
    return sorted(kept)

keys = {}
for x, y, z in case["points"]:
    k = (round((x - xmin) / dx), round((y - ymin) / dy))
    n, s = keys.get(k, (0, 0.0))
    keys[k] = (n + 1, s + z)
P = [(xmin + k[0] * dx, ymin + k[1] * dy, s / n) for k, (n, s) in keys.items()]
if "consolidated" in case:
    assert [tuple(p) for p in case["consolidated"]] == P, "consolidated points differ"

for k in range(3):
    T = triangles(P)
    if case.get("passes") is not None:
        ours = sorted(tuple(tuple(v) for v in t) for t in case["passes"][k])
        theirs = sorted(tuple((P[i][0], P[i][1]) for i in t) for t in T)
        assert ours == theirs, "pass %d: %d triangles here, %d ours" % (k + 1, len(theirs), len(ours))
    cell = dx * dy
    add = []
    for a, b, c in T:
        A, B, C = P[a], P[b], P[c]
        if heron(A, B, C) >= cell:
            add.append(((A[0] + B[0] + C[0]) / 3, (A[1] + B[1] + C[1]) / 3, (A[2] + B[2] + C[2]) / 3))
    P += add

G = np.full((nx, ny), np.nan)
for x, y, z in P:
    c, r = round((x - xmin) / dx), round((y - ymin) / dy)
    if 0 <= c <= nx - 2 and 0 <= r <= ny - 2:
        G[c, r] = z
for c in range(nx):
    for r in range(ny):
        if not math.isnan(G[c, r]):
            continue
        gx, gy = xmin + c * dx, ymin + r * dy
        best, bz, on_node = [None] * 8, [0.0] * 8, None
        for x, y, z in P:
            ex, ey = x - gx, y - gy
            d = math.sqrt(ex * ex + ey * ey)
            if d == 0:
                on_node = z
                break
            a = math.atan2(ey, ex)
            if a < 0:
                a += 2 * math.pi
            o = min(7, max(0, int(a / (math.pi / 4))))
            if best[o] is None or d < best[o]:
                best[o], bz[o] = d, z
        if on_node is not None:
            G[c, r] = on_node
            continue
        near = min(b for b in best if b is not None)
        sw = swz = 0.0
        for o in range(8):
            if best[o] is not None:
                w = (near / best[o]) * (near / best[o])
                sw += w
                swz += w * bz[o]
        G[c, r] = swz / sw

ds = gdal.Open(case["surfer"])
assert ds.GetDriver().ShortName == "GS7BG", ds.GetDriver().ShortName
assert (ds.RasterXSize, ds.RasterYSize) == (nx, ny), (ds.RasterXSize, ds.RasterYSize)
ours = ds.GetRasterBand(1).ReadAsArray().astype(float)[::-1, :].T
worst = float(np.max(np.abs(ours - G)))
assert worst <= 1e-9, "largest difference %g at %s" % (worst, np.unravel_index(np.argmax(np.abs(ours - G)), G.shape))
print("ok", len(P), worst)
)PY";

std::string Number(double v)
{
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

class Contours_To_Grid : public Error_Dialog_Env {
protected:
    void SetUp() override
    {
        Error_Dialog_Env::SetUp();
        Open_Executor([](TCommand_Registry& r) {
            Grid_Commands::Register_Commands(r);
            Grid_Export_Commands::Register_Commands(r);
        });
        Project->X.Min = 0, Project->X.Max = 200, Project->X.Spacing = 4, Project->X.Nodes = 51;
        Project->Y.Min = 0, Project->Y.Max = 150, Project->Y.Spacing = 2.5, Project->Y.Nodes = 61;
        old_reader = Set_Contours_To_XYZ(Diagram_Line_Points);
        output = tmp.file("contours.VnGrd");
    }
    void TearDown() override
    {
        Set_Contours_To_XYZ(std::move(old_reader));
        Error_Dialog_Env::TearDown();
    }

    std::string Sheet_File(const std::vector<xyz_type>& rows, const std::string& name)
    {
        TSuperGrid sheet(Datasheet_Personality);
        sheet.Clear(6, static_cast<int>(rows.size()) + sheet.FixedRows());
        sheet.Define_Column(2, "X", ctXY, XY_LCS_Meters, taRightJustify);
        sheet.Define_Column(3, "Y", ctXY, XY_LCS_Meters, taRightJustify);
        sheet.Define_Column(4, "Z", ctZVALUE, Linear_Meters, taRightJustify);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const int r = sheet.FixedRows() + static_cast<int>(i);
            sheet.Add(2, r, Number(rows[i].X));
            sheet.Add(3, r, Number(rows[i].Y));
            sheet.Add(4, r, Number(rows[i].Z));
        }
        const std::string file = tmp.file(name);
        EXPECT_TRUE(sheet.XML_Save(file, false));
        return file;
    }
    std::string Diagram_File(const std::vector<TContour>& lines, const std::string& name)
    {
        Zb2D_Object doc(zbMap);
        const std::int64_t layer = doc.Header().AddLayer(-1, "Contours", true)->ID;
        const LType solid{psSolid, 1, 0, 0};
        for (const TContour& c : lines) {
            for (const xy_type& p : c.vertices) doc.XyList.Add(p);
            TZbObjectFactory::Save_Polyline(&doc, layer, solid,
                                            {.Caption_Font_Size = 1,
                                             .Caption_Spacing = 10,
                                             .Z = c.z,
                                             .Appendage_Size = 1,
                                             .Appendage_Spacing = 10,
                                             .Symbol_Number = 1});
        }
        const std::string file = tmp.file(name);
        EXPECT_TRUE(doc.SaveToFile(file, false));
        return file;
    }
    void Options(const std::string& sheet, const std::string& diagram, const std::string& grid)
    {
        Write_Opt_Bool(nullptr, "CONTOURS2GRID", "ADD_VNDAT", !sheet.empty());
        Write_Opt_String(nullptr, "CONTOURS2GRID", "VNDAT_NAME", sheet);
        Write_Opt_Bool(nullptr, "CONTOURS2GRID", "ADD_VN2D", !diagram.empty());
        Write_Opt_String(nullptr, "CONTOURS2GRID", "VN2D_NAME", diagram);
        Write_Opt_String(nullptr, "CONTOURS2GRID", "GRID_NAME", grid);
    }
    // The grid exported by the Surfer 7 binary command.
    std::string Surfer7(const std::string& grid)
    {
        std::string section, extension;
        EXPECT_TRUE(Grid_Export_Target(276, section, extension));
        const std::string file = tmp.file("contours.grd");
        Write_Opt_String(nullptr, "GRID_EXPORT", "INPUT_GRID", grid);
        Write_Opt_String(nullptr, section, "OUTPUT_FILE", file);
        EXPECT_TRUE(Run(276)) << ::testing::PrintToString(log.Lines);
        return file;
    }
    // The Python rendering over the input points; with Passes, our triangles of each pass
    // (corner coordinates) are checked too.
    void Check_Rendering(const std::vector<xyz_type>& points, const std::string& surfer,
                         const std::vector<std::vector<TIndex_Triangle>>* passes = nullptr,
                         const std::vector<std::vector<xyz_type>>* pass_points = nullptr,
                         const std::vector<xyz_type>* consolidated = nullptr)
    {
        std::string json = "{\"grid\": [0, 4, 51, 0, 2.5, 61], \"surfer\": \"" + surfer + "\", \"points\": [";
        const auto xyz = [](const xyz_type& p) {
            return "[" + Number(p.X) + ", " + Number(p.Y) + ", " + Number(p.Z) + "]";
        };
        for (std::size_t i = 0; i < points.size(); ++i) json += (i ? ", " : "") + xyz(points[i]);
        json += "]";
        if (consolidated) {
            json += ", \"consolidated\": [";
            for (std::size_t i = 0; i < consolidated->size(); ++i) json += (i ? ", " : "") + xyz((*consolidated)[i]);
            json += "]";
        }
        if (passes) {
            json += ", \"passes\": [";
            for (std::size_t k = 0; k < passes->size(); ++k) {
                json += k ? ", [" : "[";
                const std::vector<xyz_type>& P = (*pass_points)[k];
                for (std::size_t t = 0; t < (*passes)[k].size(); ++t) {
                    const TIndex_Triangle& tri = (*passes)[k][t];
                    json += t ? ", [" : "[";
                    for (const std::int32_t v : {tri.A, tri.B, tri.C})
                        json += std::string(v == tri.A ? "" : ", ") + "[" + Number(P[static_cast<std::size_t>(v)].X) +
                                ", " + Number(P[static_cast<std::size_t>(v)].Y) + "]";
                    json += "]";
                }
                json += "]";
            }
            json += "]";
        }
        json += "}";
        const std::string case_file = tmp.file("case.json");
        std::ofstream(case_file) << json;
        std::string out;
        EXPECT_TRUE(Run_Python(tmp.file("render.py"), "CASE_FILE = '" + case_file + "'\n" + Rendering, out)) << out;
    }
    double Node(const std::string& grid, int x, int y)
    {
        std::unique_ptr<TVN_Grid> g;
        EXPECT_TRUE(Load_Grid_File(grid, g));
        return g ? g->Node(x, y) : No_Data_Value;
    }

    TContours_To_XYZ old_reader;
    std::string output;
};

std::vector<xyz_type> Input_Points()
{
    std::vector<xyz_type> points = Spots;
    for (const TContour& c : Contours)
        for (const xy_type& p : c.vertices) points.push_back({p.X, p.Y, c.z});
    return points;
}

TEST_F(Contours_To_Grid, PassesAndGridMatchTheReferenceRendering)
{
    REQUIRE_PYTHON_MODULES({"numpy", "scipy.spatial", "osgeo.gdal"}, "python3-scipy python3-gdal");
    Options(Sheet_File(Spots, "spots.VnDat"), Diagram_File(Contours, "contours.Vn2D"), output);

    // The steps one by one, for the triangles of each pass.
    TContours_2_Grid steps;
    steps.Grid = TVN_Grid::Create_To_Project_Dimensions({0, 4, 51}, {0, 2.5, 61});
    steps.Grid->Initialize(No_Data_Value);
    ASSERT_TRUE(steps.Add_Datasheet_Points());
    ASSERT_TRUE(steps.Add_Diagram_Points());
    ASSERT_EQ(steps.Points.size(), Input_Points().size());
    steps.Reductorate();
    const std::vector<xyz_type> consolidated = steps.Points;
    // The two points nearest node (1, 1) became one with their mean, in the place of the first.
    EXPECT_DOUBLE_EQ(consolidated[0].X, 4);
    EXPECT_DOUBLE_EQ(consolidated[0].Y, 2.5);
    EXPECT_DOUBLE_EQ(consolidated[0].Z, 98);
    std::vector<std::vector<TIndex_Triangle>> passes;
    std::vector<std::vector<xyz_type>> pass_points;
    for (int k = 0; k < 3; ++k) {
        pass_points.push_back(steps.Points);
        passes.push_back(steps.Densify_Pass());
        EXPECT_FALSE(passes.back().empty());
    }

    ASSERT_TRUE(Run(1079)) << ::testing::PrintToString(log.Lines) << ::testing::PrintToString(Errors.Texts);
    EXPECT_TRUE(log.Has("Points Consolidated: Initial Population = 33 Final Population = 32"))
        << ::testing::PrintToString(log.Lines);
    // The last column and the last row keep the points on them, through the fill.
    EXPECT_DOUBLE_EQ(Node(output, 50, 24), 131.25);
    EXPECT_DOUBLE_EQ(Node(output, 20, 60), 118.75);
    Check_Rendering(Input_Points(), Surfer7(output), &passes, &pass_points, &consolidated);
}

// Points in a line give no triangle: the grid comes from placing and filling alone.
TEST_F(Contours_To_Grid, CollinearPointsAreOnlyPlacedAndFilled)
{
    REQUIRE_PYTHON_MODULES({"numpy", "scipy.spatial", "osgeo.gdal"}, "python3-scipy python3-gdal");
    const std::vector<xyz_type> line = {{0, 0, 10}, {40, 30, 20}, {80, 60, 30}, {120, 90, 45}, {200, 150, 60}};
    Options(Sheet_File(line, "line.VnDat"), "", output);
    TContours_2_Grid steps;
    steps.Grid = TVN_Grid::Create_To_Project_Dimensions({0, 4, 51}, {0, 2.5, 61});
    steps.Grid->Initialize(No_Data_Value);
    ASSERT_TRUE(steps.Add_Datasheet_Points());
    steps.Reductorate();
    EXPECT_TRUE(steps.Densify_Pass().empty());
    ASSERT_TRUE(Run(1079)) << ::testing::PrintToString(log.Lines) << ::testing::PrintToString(Errors.Texts);
    EXPECT_DOUBLE_EQ(Node(output, 50, 60), 60);
    Check_Rendering(line, Surfer7(output));
}

// Each refusal names its file (or the need for three points), fails the run and writes no grid.
TEST_F(Contours_To_Grid, RefusalsFailWithoutAGrid)
{
    const std::string spots = Sheet_File(Spots, "spots.VnDat");
    const std::string two = Sheet_File({{10, 10, 1}, {50, 50, 2}}, "two.VnDat");
    const std::string garbage = tmp.file("garbage.VnDat");
    std::ofstream(garbage) << "<not a datasheet";
    const std::string missing = tmp.file("missing.VnDat"), missing_2d = tmp.file("missing.Vn2D");
    const std::string no_folder = tmp.file("no-folder/contours.VnGrd");
    struct Case {
        const char* what;
        std::string sheet, diagram, grid, message;
    } cases[] = {
        {"nothing asked for", "", "", output, "At least three contour points are required to create a grid."},
        {"two points", two, "", output, "At least three contour points are required to create a grid."},
        {"missing datasheet", missing, "", output,
         "Unable to locate contours-to-grid datasheet file: \"" + missing + "\"."},
        {"unreadable datasheet", garbage, "", output,
         "Unable to load contours-to-grid datasheet file: \"" + garbage + "\"."},
        {"missing diagram", spots, missing_2d, output,
         "Unable to locate contours-to-grid Zembra2D file: \"" + missing_2d + "\"."},
        {"unsaveable grid", spots, "", no_folder, "Unable to save contour grid: \"" + no_folder + "\"."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.Lines.clear();
        Errors.Texts.clear();
        Options(c.sheet, c.diagram, c.grid);
        EXPECT_FALSE(Run(1079));
        bool said = log.Has(c.message);
        for (const std::string& t : Errors.Texts) said = said || t.find(c.message) != std::string::npos;
        EXPECT_TRUE(said) << ::testing::PrintToString(log.Lines) << ::testing::PrintToString(Errors.Texts);
        EXPECT_FALSE(std::filesystem::exists(c.grid));
    }
    // A lattice without spacing cannot be densified.
    Project->X.Spacing = 0;
    log.Lines.clear();
    Options(spots, "", output);
    EXPECT_FALSE(Run(1079));
    EXPECT_TRUE(log.Has("Error: Contour grid spacing must be greater than zero.")) << ::testing::PrintToString(log.Lines);
    EXPECT_FALSE(std::filesystem::exists(output));
}

}  // namespace
