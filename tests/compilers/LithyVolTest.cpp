// The lithology volumetrics workbook of command 1072 on a synthetic solid of four types (two
// intervals, one layer split between them), read back with openpyxl (header, merges, number
// formats, frozen rows, the nodes, volumes and masses against hand sums) and zipfile (one bar
// per type row in the type's colour, as wide as its volume share, and the black rules).

#include "compilers/solid/Lithy_Vol.h"
#include "compilers/solid/Solid_Report_Rows.h"
#include "modelling/Solid_Core.h"
#include "tests/common/Outside_Tools.h"
#include "tests/compilers/Db_Executor_Env.h"
#include "tests/platform/DbTestUtil.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

namespace fs = std::filesystem;

namespace {

const char* Check = R"(
import json, sys, zipfile
import xml.etree.ElementTree as ET
import openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
ws = wb.active
out = {'header': [ws.cell(2, c).value for c in range(1, 10)],
       'merged': sorted(str(r) for r in ws.merged_cells.ranges),
       'freeze': ws.freeze_panes, 'dims': ws['K1'].value}
rows, totals, types, elevations = [], None, [], 0
for r in range(3, ws.max_row + 1):
    a, b = ws.cell(r, 1).value, ws.cell(r, 2).value
    if a == 'Totals For All Lithologies': totals = r; continue
    if b is not None:
        row = {'row': r, 'name': b, 'percent': ws.cell(r, 3).value, 'nodes': ws.cell(r, 6).value,
               'volume': ws.cell(r, 8).value, 'mass': ws.cell(r, 9).value,
               'volume_format': ws.cell(r, 8).number_format, 'node_format': ws.cell(r, 6).number_format,
               'g_format': ws.cell(r, 5).number_format, 'total': totals is not None}
        types.append(row)
    elif isinstance(a, (int, float)): elevations += 1
    if ws.cell(r, 4).value == 'Grand Totals:':
        out['grand'] = [ws.cell(r, 6).value, ws.cell(r, 8).value, ws.cell(r, 9).value]
out['types'] = [t for t in types if t['name'] != 'Grand Totals:']
out['elevations'] = elevations
ns = {'xdr': 'http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing',
      'a': 'http://schemas.openxmlformats.org/drawingml/2006/main'}
d = ET.fromstring(zipfile.ZipFile(sys.argv[1]).read('xl/drawings/drawing1.xml'))
bars, rules = [], 0
for anchor in d.findall('xdr:twoCellAnchor', ns):
    row = int(anchor.find('xdr:from/xdr:row', ns).text) + 1
    col = int(anchor.find('xdr:from/xdr:col', ns).text) + 1
    cx = int(anchor.find('.//a:xfrm/a:ext', ns).get('cx'))
    bars.append({'row': row, 'col': col, 'cx': cx, 'color': anchor.find('.//a:solidFill/a:srgbClr', ns).get('val')})
for anchor in d.findall('xdr:oneCellAnchor', ns):
    if anchor.find('.//a:solidFill/a:srgbClr', ns).get('val') == '000000': rules += 1
out['bars'] = bars
out['rules'] = rules
# The width of column D in EMU, as the bars take it.
out['d_width'] = ws.column_dimensions['D'].width
print(json.dumps(out))
)";

class Lithy_Vol : public Db_Executor_Env {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        // Background colours are stored blue-green-red.
        Sql("DELETE FROM LithType; INSERT INTO LithType (Name, GValue, Density, ShowInLegend, Background) VALUES "
            "('Sand', 1, 2.0, 1, 255), ('Sandy', 1.00008, 1.0, 1, 16711680), ('Silt', 2, NULL, 1, 65280), "
            "('Clay', 3, 2.5, 1, 8421504)");
        proj->SetXYUnits(XY_UTM_Meters);
        proj->SetOutXYUnits(XY_UTM_Meters);
        proj->SetZUnits(Linear_Meters);
        proj->SetAreaUnits(Area_Square_Meters);
        proj->SetVolumeUnits(Volume_Cubic_Meters);
        proj->SetMassUnits(Mass_Kilograms);
        Open_Executor(Add_Solid_Report_Rows, {}, false);

        // 2 x 2 columns of three 10-high layers from 0 to 30; cells 10 x 5.
        TSolid s;
        s.X_Spacing = 10, s.Y_Spacing = 5, s.Z_Spacing = 10, s.Z_Min = 5;
        s.X_Nodes = 2, s.Y_Nodes = 2, s.Z_Nodes = 3;
        s.X_Max = 10, s.Y_Max = 5, s.Z_Max = 25;
        s.Initialize(Null_Voxel);
        for (int x = 0; x < 2; ++x)
            for (int y = 0; y < 2; ++y) {
                s.Save_Node(x, y, 2, 1);  // top: sand
                s.Save_Node(x, y, 0, 3);  // base: clay
            }
        // The split layer: sand, silt, clay and a null.
        s.Save_Node(0, 0, 1, 1);
        s.Save_Node(1, 0, 1, 2);
        s.Save_Node(0, 1, 1, 3);
        // Within 0.0001 of both sands: the nearer one (Sandy) takes it.
        s.Save_Node(1, 1, 0, 1.00005f);
        ASSERT_TRUE(s.Save_Model(folder + "lith.VnMod"));
        const char* l = "LITHYVOL";
        Write_Opt_String(nullptr, l, "INPUT_FILE_NAME", folder + "lith.VnMod");
        Write_Opt_String(nullptr, l, "OUTPUT_FILE_NAME", folder + "lith.xlsx");
        Write_Opt_String(nullptr, l, "TITLE", "Lithology");
        Write_Opt_Double(nullptr, l, "TOP_ELEVATION", 30);
        Write_Opt_Double(nullptr, l, "BASE_ELEVATION", 0);
        Write_Opt_Double(nullptr, l, "INTERVAL", 15);
        Write_Opt_Int(nullptr, l, "DECIMALS", 2);
        Write_Opt_Bool(nullptr, l, "INCLUDE_ALL_LITHOTYPES", true);
        Write_Opt_String(nullptr, "LITH_TABLE", "DENSITY_UNITS", Units_Caption(Density_Grams_Per_Cubic_Centimeter));
    }
};

}  // namespace

TEST(Lithy_Vol_Nearest, EachVoxelGoesToTheNearestType)
{
    const std::vector<double> g = {1, 1.00008, 2, 2};
    struct Case {
        double value;
        int want;
    } cases[] = {{1, 0}, {1.00005, 1}, {1.00004, 0}, {1.0001, 1}, {1.00017, 1}, {1.0002, -1}, {2, 2}, {-1e27, -1}};
    for (const Case& c : cases) EXPECT_EQ(Nearest_Lith(g, c.value), c.want) << c.value;
}

// The counts take a table look-up when every G is a whole number; it must give exactly what the
// nearest-type rule gives, ties, tolerance edges, nulls and NaN included, with and without a map.
TEST(Lithy_Vol_Nearest, ZoneCountsFollowTheNearestTypeRule)
{
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const std::vector<float> values = {1, 2, 3, 7, 2.00009f, 1.99991f, 2.0001f, 1.9999f, 2.0002f, 6.9998f, 2.5f, 0, 8,
                                       -3, 65538, nan, inf, -inf, Null_Voxel, 1e30f, -1e27f, 3.00004f, 0.99995f, 7.00011f};
    const std::vector<std::vector<double>> type_sets = {
        {3, 1, 2, 2, 7}, {-2, 0, 3}, {1, 65537}, {1, 1.5, 2}, {1, 2, 2.00008}, {0, 70000}};
    TSolid s;
    s.X_Min = 0, s.X_Spacing = 1, s.X_Nodes = 3, s.X_Max = 2;
    s.Y_Min = 0, s.Y_Spacing = 1, s.Y_Nodes = 2, s.Y_Max = 1;
    s.Z_Min = 0, s.Z_Spacing = 1, s.Z_Nodes = static_cast<int>(values.size()), s.Z_Max = s.Z_Nodes - 1;
    s.Initialize(0);
    for (int x = 0; x < s.X_Nodes; ++x)
        for (int y = 0; y < s.Y_Nodes; ++y)
            for (int z = 0; z < s.Z_Nodes; ++z)
                s.Model[x][y][z] = values[static_cast<std::size_t>((z + x + 2 * y) % s.Z_Nodes)];
    for (const std::vector<double>& g : type_sets) {
        const std::size_t n = g.size();
        for (const bool with_map : {false, true}) {
            TLitho_Area area;
            area.X_Nodes = s.X_Nodes, area.Y_Nodes = s.Y_Nodes;
            area.LithoGrid.resize(n);
            for (auto& t : area.LithoGrid) t.Grid.assign(6, 0);
            std::vector<std::int64_t> counts;
            Count_Zone_Types(s, 2, s.Z_Nodes - 1, g, with_map ? &area : nullptr, counts);
            std::vector<std::int64_t> want(n * static_cast<std::size_t>(s.Z_Nodes - 2), 0);
            std::vector<std::vector<std::uint8_t>> cells(n, std::vector<std::uint8_t>(6, 0));
            for (int x = 0; x < s.X_Nodes; ++x)
                for (int y = 0; y < s.Y_Nodes; ++y)
                    for (int z = 2; z < s.Z_Nodes; ++z) {
                        const int t = Nearest_Lith(g, s.Model[x][y][z]);
                        if (t < 0) continue;
                        ++want[static_cast<std::size_t>(z - 2) * n + static_cast<std::size_t>(t)];
                        cells[static_cast<std::size_t>(t)][static_cast<std::size_t>(x * s.Y_Nodes + y)] = 1;
                    }
            EXPECT_EQ(counts, want) << ::testing::PrintToString(g) << " map " << with_map;
            if (!with_map) continue;
            for (std::size_t t = 0; t < n; ++t) EXPECT_EQ(area.LithoGrid[t].Grid, cells[t]) << t;
        }
    }
}

TEST_F(Lithy_Vol, WorkbookHoldsTheHandSumsFormatsAndBars)
{
    REQUIRE_PYTHON_MODULES({"openpyxl"}, "python3-openpyxl");
    ASSERT_TRUE(Run(1072)) << Logged();
    const TProgramResult p = RunProgram(VN_PYTHON3, {"-c", Check, folder + "lith.xlsx"});
    ASSERT_EQ(p.exitCode, 0) << p.err;
    const QJsonObject r = QJsonDocument::fromJson(QByteArray::fromStdString(p.out)).object();
    const QJsonArray header = r["header"].toArray();
    EXPECT_TRUE(header[0].toString().startsWith("Interval Elevation"));
    EXPECT_EQ(header[1].toString(), "Lithology");
    EXPECT_EQ(header[2].toString(), "% (By Volume)");
    EXPECT_EQ(header[4].toString(), "G-Value");
    EXPECT_EQ(header[5].toString(), "Nodes");
    EXPECT_TRUE(header[8].toString().startsWith("Mass"));
    const QJsonArray merged = r["merged"].toArray();
    for (const char* m : {"C2:D2", "A1:I1", "K1:N1"}) EXPECT_TRUE(merged.contains(QString(m))) << m;
    EXPECT_EQ(r["freeze"].toString(), "A3");
    EXPECT_EQ(r["dims"].toString(), "Model Dimensions");

    // Hand sums: cells of 50, layers of 10 (the split one 5 in each interval), densities in g/cc.
    struct Want {
        const char* name;
        int nodes;
        double volume, mass;
    } want[] = {{"Sand", 6, 2500, 2500 * 2000.0}, {"Sandy", 1, 500, 500 * 1000.0},
                {"Silt", 2, 500, 0},              {"Clay", 5, 2000, 2000 * 2500.0}};
    int checked = 0;
    for (const auto& t : r["types"].toArray()) {
        const QJsonObject o = t.toObject();
        EXPECT_EQ(o["volume_format"].toString(), "#,##.00");
        EXPECT_EQ(o["node_format"].toString(), "#,##");
        EXPECT_EQ(o["g_format"].toString(), "#,##0.00");
        if (!o["total"].toBool()) continue;
        for (const Want& w : want)
            if (o["name"].toString() == w.name) {
                EXPECT_EQ(o["nodes"].toInt(), w.nodes) << w.name;
                EXPECT_NEAR(o["volume"].toDouble(), w.volume, 1e-6) << w.name;
                EXPECT_NEAR(o["mass"].toDouble(), w.mass, 1e-3) << w.name;
                ++checked;
            }
    }
    EXPECT_EQ(checked, 4);
    const QJsonArray grand = r["grand"].toArray();
    // Each voxel once; the split layer's voxels once in each interval.
    EXPECT_EQ(grand[0].toInt(), 14);
    EXPECT_NEAR(grand[1].toDouble(), 5500, 1e-6);
    EXPECT_NEAR(grand[2].toDouble(), 5e6 + 5e5 + 5e6, 1e-3);

    // One bar per type row, in the type's colour, as wide as its share of column D.
    const QJsonArray bars = r["bars"].toArray();
    const QJsonArray types = r["types"].toArray();
    ASSERT_EQ(bars.size(), types.size());
    const std::map<QString, QString> colours = {
        {"Sand", "FF0000"}, {"Sandy", "0000FF"}, {"Silt", "00FF00"}, {"Clay", "808080"}};
    // Column D is 25 characters: 180 pixels, 135 points, 1,714,500 EMU.
    const double d_emu = 1714500;
    for (int i = 0; i < bars.size(); ++i) {
        const QJsonObject b = bars[i].toObject(), t = types[i].toObject();
        EXPECT_EQ(b["row"].toInt(), t["row"].toInt());
        EXPECT_EQ(b["col"].toInt(), 4);
        EXPECT_EQ(b["color"].toString(), colours.at(t["name"].toString())) << t["name"].toString().toStdString();
        // The share of the volume of its block (consecutive type rows).
        double block = 0;
        int first = t["row"].toInt(), last = first;
        for (bool grew = true; grew;) {
            grew = false;
            for (const auto& v : types) {
                const int row = v.toObject()["row"].toInt();
                if (row == first - 1) first = row, grew = true;
                if (row == last + 1) last = row, grew = true;
            }
        }
        for (const auto& v : types) {
            const QJsonObject o = v.toObject();
            if (o["row"].toInt() >= first && o["row"].toInt() <= last) block += o["volume"].toDouble();
        }
        EXPECT_NEAR(b["cx"].toDouble(), d_emu * t["volume"].toDouble() / block, 2) << t["row"].toInt();
    }
    EXPECT_NEAR(r["d_width"].toDouble(), 25, 1e-9);
    // Three elevation rows (two tops and the last base), eight rules each.
    EXPECT_EQ(r["elevations"].toInt(), 3);
    EXPECT_EQ(r["rules"].toInt(), 24);
}

TEST_F(Lithy_Vol, FailuresKeepTheOldWorkbook)
{
    std::ofstream(folder + "lith.xlsx") << "the old report";
    struct Case {
        const char* key;
        double value;
        const char* line;
    } cases[] = {
        {"INTERVAL", 0, "Error: Lithology volumetrics interval must be greater than zero."},
        {"BASE_ELEVATION", 30, "Error: Lithology volumetrics top elevation must be greater than base elevation."},
    };
    for (const Case& c : cases) {
        Write_Opt_Double(nullptr, "LITHYVOL", c.key, c.value);
        EXPECT_FALSE(Run(1072)) << c.key;
        EXPECT_TRUE(log.Has(c.line)) << Logged();
        std::ifstream in(folder + "lith.xlsx");
        std::string kept;
        std::getline(in, kept);
        EXPECT_EQ(kept, "the old report");
        Write_Opt_Double(nullptr, "LITHYVOL", "INTERVAL", 15);
        Write_Opt_Double(nullptr, "LITHYVOL", "BASE_ELEVATION", 0);
    }
    // The interval is checked first, also with the elevations 0.
    Write_Opt_Double(nullptr, "LITHYVOL", "TOP_ELEVATION", 0);
    Write_Opt_Double(nullptr, "LITHYVOL", "BASE_ELEVATION", 0);
    Write_Opt_Double(nullptr, "LITHYVOL", "INTERVAL", 0);
    log.Lines.clear();
    EXPECT_FALSE(Run(1072));
    EXPECT_TRUE(log.Has("interval must be greater than zero")) << Logged();
}
