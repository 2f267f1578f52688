// Shape to grid (1043) through the executor against GDAL: ogr2ogr turns GeoJSON polygons (one
// with a hole, one with two holes, two overlapping ones and one on empty ground, vertices off
// the node centres) into a shapefile; gdal_rasterize burns the same features on the project's
// node-centred lattice, and GDAL's Python binding reads the rasters node for node. Scheme 0
// equals gdal_rasterize -a VALUE; schemes 1 and 2 keep the larger and the smaller value; a
// character field is numbered or looked up; the refusals write nothing.

#include "compilers/grid/Grid_Commands.h"

#include "datasheet/SuperGrid_Core.h"
#include "gridding/VN_Grid.h"
#include "modelling/Grid_Methods.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "tests/common/Python_Check.h"
#include "tests/compilers/Compiler_Test_Env.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Node x = 0, 5 ... 100, y = 0, 4 ... 80.
constexpr double X0 = 0, DX = 5, Y0 = 0, DY = 4;
constexpr int NX = 21, NY = 21;
constexpr double Default = -99;

const char* const Polygons = R"({"type": "FeatureCollection", "features": [
 {"type": "Feature", "properties": {"ID": 1, "VALUE": 3, "NAME": "b"}, "geometry": {"type": "Polygon",
  "coordinates": [[[2.3, 3.1], [47.7, 3.1], [47.7, 38.9], [2.3, 38.9], [2.3, 3.1]],
                  [[12.2, 11.3], [31.1, 11.3], [31.1, 27.7], [12.2, 27.7], [12.2, 11.3]]]}},
 {"type": "Feature", "properties": {"ID": 2, "VALUE": 7.5, "NAME": "A"}, "geometry": {"type": "Polygon",
  "coordinates": [[[52.1, 41.3], [97.6, 42.2], [96.4, 77.9], [53.3, 76.7], [52.1, 41.3]],
                  [[58.2, 47.1], [71.3, 47.1], [71.3, 58.9], [58.2, 58.9], [58.2, 47.1]],
                  [[77.1, 61.3], [90.9, 61.3], [84.2, 74.2], [77.1, 61.3]]]}},
 {"type": "Feature", "properties": {"ID": 3, "VALUE": 5, "NAME": "a"}, "geometry": {"type": "Polygon",
  "coordinates": [[[55.3, 6.2], [88.8, 6.2], [88.8, 30.6], [55.3, 30.6], [55.3, 6.2]]]}},
 {"type": "Feature", "properties": {"ID": 4, "VALUE": 2, "NAME": "A"}, "geometry": {"type": "Polygon",
  "coordinates": [[[70.7, 14.1], [96.2, 18.9], [93.3, 37.7], [66.6, 35.3], [70.7, 14.1]]]}},
 {"type": "Feature", "properties": {"ID": 5, "VALUE": -2, "NAME": " b "}, "geometry": {"type": "Polygon",
  "coordinates": [[[10.1, 50.3], [30.2, 50.3], [30.2, 70.4], [10.1, 70.4], [10.1, 50.3]]]}}
]})";

const char* const Lines = R"({"type": "FeatureCollection", "features": [
 {"type": "Feature", "properties": {"VALUE": 1}, "geometry": {"type": "LineString",
  "coordinates": [[1.1, 1.2], [50.3, 60.4]]}}]})";

// Makes the shapefiles, then writes per node "x y value" of gdal_rasterize -a VALUE (scheme 0)
// and "x y f1 ... f5" of each feature's own burn mask.
const char* const Rasterize = R"(
import subprocess, sys
from osgeo import gdal
gdal.UseExceptions()
nx, ny, dx, dy, x0, y0 = NX, NY, DX, DY, X0, Y0
te = [str(v) for v in (x0 - dx / 2, y0 - dy / 2, x0 + (nx - 0.5) * dx, y0 + (ny - 0.5) * dy)]
for src, shp in ((GEOJSON, SHP), (LINES_JSON, LINES_SHP)):
    subprocess.run(['ogr2ogr', '-f', 'ESRI Shapefile', shp, src], check=True)
def burn(out, args):
    subprocess.run(['gdal_rasterize', '-q', '-ot', 'Float64', '-te', *te, '-tr', str(dx), str(dy)] + args + [SHP, out],
                   check=True)
    ds = gdal.Open(out)
    band = ds.GetRasterBand(1).ReadAsArray()
    assert band.shape == (ny, nx), band.shape
    return band
value = burn(OUT + '/value.tif', ['-init', str(DEFAULT), '-a', 'VALUE'])
masks = [burn(OUT + '/mask%d.tif' % k, ['-init', '0', '-burn', '1', '-where', 'ID=%d' % k]) for k in range(1, 6)]
with open(OUT + '/nodes.txt', 'w') as f:
    for r in range(ny):
        for c in range(nx):
            f.write('%d %d %r %s\n' % (c, ny - 1 - r, value[r, c], ' '.join('%d' % m[r, c] for m in masks)))
)";

std::string Number(double v)
{
    std::ostringstream s;
    s.precision(17);
    s << v;
    return s.str();
}

struct TNode_Truth {
    double Value = 0;
    std::vector<int> In;   // feature 1 .. 5
};

class Shape_To_Grid : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        Open_Executor(Grid_Commands::Register_Commands);
        Project->X.Min = X0, Project->X.Max = X0 + (NX - 1) * DX, Project->X.Spacing = DX, Project->X.Nodes = NX;
        Project->Y.Min = Y0, Project->Y.Max = Y0 + (NY - 1) * DY, Project->Y.Spacing = DY, Project->Y.Nodes = NY;
        output = tmp.file("shapes.VnGrd");
        Write_Opt_String(nullptr, "GRIDMAP", "OUTPUT_GRID", output);
        Write_Opt_Double(nullptr, "SHP2GRD", "DEFAULT", Default);
    }
    // The shapefiles and GDAL's truth; false (the test then stops) without the outside tools.
    bool Make_Truth()
    {
        if (!Have_Outside_Tool("ogr2ogr") || !Have_Outside_Tool("gdal_rasterize", "gdal-bin") ||
            !Have_Outside_Python({"osgeo.gdal"}, "python3-gdal"))
            return false;
        std::ofstream(tmp.file("polygons.geojson")) << Polygons;
        std::ofstream(tmp.file("lines.geojson")) << Lines;
        shp = tmp.file("polygons.shp");
        lines_shp = tmp.file("lines.shp");
        const std::string head = "NX, NY, DX, DY, X0, Y0, DEFAULT = " + std::to_string(NX) + ", " + std::to_string(NY) +
                                 ", " + Number(DX) + ", " + Number(DY) + ", " + Number(X0) + ", " + Number(Y0) + ", " +
                                 Number(Default) + "\nGEOJSON = '" + tmp.file("polygons.geojson") + "'\nSHP = '" + shp +
                                 "'\nLINES_JSON = '" + tmp.file("lines.geojson") + "'\nLINES_SHP = '" + lines_shp +
                                 "'\nOUT = '" + tmp.dir() + "'\n";
        std::string out;
        if (!Run_Python(tmp.file("rasterize.py"), head + Rasterize, out)) {
            ADD_FAILURE() << out;
            return false;
        }
        std::ifstream in(tmp.file("nodes.txt"));
        int x = 0, y = 0;
        double v = 0;
        while (in >> x >> y >> v) {
            TNode_Truth& t = truth[{x, y}];
            t.Value = v;
            t.In.resize(5);
            for (int& m : t.In) in >> m;
        }
        EXPECT_EQ(truth.size(), static_cast<std::size_t>(NX * NY));
        return truth.size() == static_cast<std::size_t>(NX * NY);
    }
    void Shape_Options(const std::string& file, const std::string& field, int scheme, int string_mode = 0)
    {
        Write_Opt_String(nullptr, "SHP2GRD", "SHP_NAME", file);
        Write_Opt_String(nullptr, "SHP2GRD", "VALUE_FIELD", field);
        Write_Opt_Int(nullptr, "SHP2GRD", "REPLACEMENT_SCHEME", scheme);
        Write_Opt_Int(nullptr, "SHP2GRD", "STRING_VALUE_MODE", string_mode);
    }
    // The burn of features with these values under a scheme, from GDAL's masks.
    double Expected(const TNode_Truth& t, const std::vector<double>& values, int scheme) const
    {
        double v = Default;
        for (std::size_t k = 0; k < values.size(); ++k) {
            if (!t.In[k]) continue;
            const bool at_default = v == Default;
            if (scheme == 0 || at_default || (scheme == 1 && v < values[k]) || (scheme == 2 && v > values[k]))
                v = values[k];
        }
        return v;
    }
    // Every node of the output against the truth; the count of nodes inside some polygon.
    int Compare(const std::function<double(const TNode_Truth&)>& Want, const std::string& what)
    {
        std::unique_ptr<TVN_Grid> g;
        EXPECT_TRUE(Load_Grid_File(output, g)) << what;
        if (!g) return 0;
        EXPECT_EQ(g->X_Nodes, NX);
        EXPECT_EQ(g->Y_Nodes, NY);
        int inside = 0, wrong = 0;
        for (const auto& [node, t] : truth) {
            const double want = Want(t);
            if (want != Default) ++inside;
            if (g->Node(node.first, node.second) != want && ++wrong <= 5)
                ADD_FAILURE() << what << ": node (" << node.first << ", " << node.second << ") holds "
                              << g->Node(node.first, node.second) << ", GDAL " << want;
        }
        EXPECT_EQ(wrong, 0) << what;
        return inside;
    }

    std::string output, shp, lines_shp;
    std::map<std::pair<int, int>, TNode_Truth> truth;
};

TEST_F(Shape_To_Grid, NumericFieldMatchesGdalRasterizeUnderEveryScheme)
{
    if (!Make_Truth()) return;
    const std::vector<double> values = {3, 7.5, 5, 2, -2};
    Shape_Options(shp, "value", 0);
    ASSERT_TRUE(Run(1043)) << ::testing::PrintToString(log.Lines);
    const int inside = Compare([](const TNode_Truth& t) { return t.Value; }, "scheme 0 against gdal_rasterize");
    EXPECT_GT(inside, 100) << "the polygons cover a good part of the lattice";
    // The holes and the overlap are really there in GDAL's burn.
    const auto count = [&](const std::function<bool(const TNode_Truth&)>& f) {
        int n = 0;
        for (const auto& [node, t] : truth) n += f(t) ? 1 : 0;
        return n;
    };
    EXPECT_GT(count([](const TNode_Truth& t) { return t.In[2] && t.In[3]; }), 4) << "overlap";
    EXPECT_EQ(truth.at({4, 5}).In[0], 0) << "node (20, 20) lies in the first polygon's hole";
    EXPECT_EQ(truth.at({13, 13}).In[1], 0) << "node (65, 52) lies in the second polygon's first hole";
    EXPECT_EQ(truth.at({17, 17}).In[1], 0) << "node (85, 68) lies in the second polygon's second hole";

    for (const int scheme : {1, 2}) {
        Shape_Options(shp, "VALUE", scheme);
        ASSERT_TRUE(Run(1043)) << scheme;
        Compare([&](const TNode_Truth& t) { return Expected(t, values, scheme); },
                "scheme " + std::to_string(scheme));
    }
    // In the overlap scheme 1 keeps 5 and scheme 2 keeps 2; -2 on empty ground is written by both.
    std::unique_ptr<TVN_Grid> g;
    ASSERT_TRUE(Load_Grid_File(output, g));
    EXPECT_EQ(g->Node(4, 15), -2) << "node (20, 60), scheme 2";
}

TEST_F(Shape_To_Grid, CharacterFieldIsNumberedOrLookedUp)
{
    if (!Make_Truth()) return;
    // "b", "A", "a", "A", " b ": numbered 1, 2, 2, 2, 1, one information line per new text.
    Shape_Options(shp, "NAME", 0, 0);
    ASSERT_TRUE(Run(1043)) << ::testing::PrintToString(log.Lines);
    Compare([&](const TNode_Truth& t) { return Expected(t, {1, 2, 2, 2, 1}, 0); }, "numbered texts");
    std::vector<std::string> info;
    for (const std::string& l : log.Lines)
        if (l.rfind("Info: Shape attribute", 0) == 0) info.push_back(l);
    EXPECT_EQ(info, (std::vector<std::string>{"Info: Shape attribute \"b\" assigned grid value 1.",
                                              "Info: Shape attribute \"A\" assigned grid value 2."}));

    // A lookup without "b": its shapes keep the default, named once; a text value is skipped.
    TSuperGrid sheet(Datasheet_Personality);
    sheet.Clear(3, 4 + sheet.FixedRows());
    sheet.Define_Column(2, "Unit", taLeftJustify);
    sheet.Define_Column(3, "Code", taRightJustify);
    const std::vector<std::pair<const char*, const char*>> rows = {{"a", "20"}, {"z", "many"}, {"A", "30"}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        sheet.Add(2, sheet.FixedRows() + static_cast<int>(i), rows[i].first);
        sheet.Add(3, sheet.FixedRows() + static_cast<int>(i), rows[i].second);
    }
    const std::string lookup = tmp.file("lookup.VnDat");
    ASSERT_TRUE(sheet.XML_Save(lookup, false));
    log.Lines.clear();
    Shape_Options(shp, "NAME", 0, 1);
    Write_Opt_String(nullptr, "SHP2GRD", "STRING_LOOKUP_FILE", lookup);
    Write_Opt_String(nullptr, "SHP2GRD", "STRING_NAME_COLUMN", "unit");
    Write_Opt_String(nullptr, "SHP2GRD", "STRING_VALUE_COLUMN", "CODE");
    ASSERT_TRUE(Run(1043)) << ::testing::PrintToString(log.Lines);
    Compare([&](const TNode_Truth& t) { return Expected(t, {Default, 30, 30, 30, Default}, 0); }, "looked-up texts");
    int missing = 0;
    for (const std::string& l : log.Lines)
        if (l == "Warning: Shape attribute \"b\" was not found in the VnDat lookup; the default grid value was "
                 "retained.")
            ++missing;
    EXPECT_EQ(missing, 1) << ::testing::PrintToString(log.Lines);
    EXPECT_TRUE(log.Has("Warning: Ignoring non-numeric shape-to-grid lookup value for \"z\"."));
}

TEST_F(Shape_To_Grid, RefusalsWriteNothing)
{
    if (!Make_Truth()) return;
    struct TRefusal {
        const char* what;
        std::string file, field;
        int string_mode;
        std::string lookup, line;
    };
    const TRefusal cases[] = {
        {"no file", tmp.file("none.shp"), "VALUE", 0, "",
         "Error: Shape-to-grid input file was not specified or does not exist: " + tmp.file("none.shp")},
        {"lines", lines_shp, "VALUE", 0, "",
         "Error: Shape-to-grid input is empty or does not contain polygons: lines.shp"},
        {"unknown field", shp, "DEPTH", 0, "",
         "Error: Shape-to-grid value field was not found or is not numeric/character: DEPTH"},
        {"missing lookup", shp, "NAME", 1, tmp.file("none.VnDat"),
         "Error: Shape-to-grid string lookup file does not exist: " + tmp.file("none.VnDat")},
    };
    for (const TRefusal& c : cases) {
        log.Lines.clear();
        Shape_Options(c.file, c.field, 0, c.string_mode);
        Write_Opt_String(nullptr, "SHP2GRD", "STRING_LOOKUP_FILE", c.lookup);
        EXPECT_FALSE(Run(1043)) << c.what;
        EXPECT_TRUE(log.Has(c.line)) << c.what << ": " << ::testing::PrintToString(log.Lines);
        EXPECT_FALSE(std::filesystem::exists(output)) << c.what;
    }
}

}  // namespace
