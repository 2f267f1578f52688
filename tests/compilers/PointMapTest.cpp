// The point-map builder: symbol sizes from a value column, linear sizes on maps of any extent,
// raster range tables whose ranges overlap, circle range tables where the last range wins, the
// circle colour taken from the previous row, radial labels placed by slot, and the hyperlink
// list read back with Python's csv.

#include "compilers/common/Point_Map.h"

#include "datasheet/Particle_Core.h"
#include "datasheet/SuperGrid_Core.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "plot2d/ZbTextMetrics.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "tests/common/Python_Check.h"
#include "tests/compilers/Compiler_Test_Env.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>

namespace {

const char* const Font = "DejaVu Sans";

class Point_Map : public Settings_Env {
protected:
    void SetUp() override
    {
        Settings_Env::SetUp();
        Open_Project(std::string("[PROJECT]\n2D_FONT_NAME=") + Font + "\n");
        old_logger = Current_Logger;
        Set_Current_Logger(&log);
        doc.VNSurface->Font.Name = Font;
    }
    void TearDown() override
    {
        Set_Current_Logger(old_logger);
        Settings_Env::TearDown();
    }
    // Points at (x, 2x) for the values of column 2; more columns as given.
    void Points(const std::vector<std::vector<std::string>>& rows, double scale = 1)
    {
        sheet.Clear(8, static_cast<int>(rows.size()) + 2);
        particles.Initialize(XYZ_Particles);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const int row = sheet.FixedRows() + static_cast<int>(r);
            for (std::size_t c = 0; c < rows[r].size(); ++c) sheet.Set_Cell(2 + static_cast<int>(c), row, rows[r][c]);
            particles.Add_XYZ(row, scale * static_cast<double>(r), scale * 2.0 * static_cast<double>(r), 0);
        }
        particles.Finalize(0, false, true, "");
    }
    // The numbers of the recorded calls of one name, each as a list.
    static std::vector<std::vector<double>> Numbers(const TRecording_Object_Factory& f, const char* name)
    {
        std::vector<std::vector<double>> out;
        for (const std::string& c : f.Calls_Named({name})) {
            std::vector<double> v;
            std::string inner = c.substr(c.find('(') + 1);
            for (std::size_t at = 0; at < inner.size();) {
                std::size_t next = inner.find(", ", at);
                if (next == std::string::npos) next = inner.size() - 1;
                char* end = nullptr;
                const std::string part = inner.substr(at, next - at);
                const double d = std::strtod(part.c_str(), &end);
                v.push_back(end && *end == '\0' ? d : NAN);
                at = next + 2;
            }
            out.push_back(v);
        }
        return out;
    }
    void Draw(TPointMap& map)
    {
        map.Zb2D = &doc;
        EXPECT_TRUE(map.Create_Symbol_Map(particles, &sheet, 0));
    }
    TLines_Logger log;
    ILogger* old_logger = nullptr;
    TSuperGrid sheet;
    TParticles particles;
    Zb2D_Object doc{zbMap};
};

}  // namespace

// Equal values give every point the minimum size; a linear size is value x scaler whatever
// the map extent; percent sizes follow the extent.
TEST_F(Point_Map, SymbolSizes)
{
    Write_Opt_Bool(nullptr, "SYMAP", "PLOT_UNISYM", true);
    Write_Opt_Int(nullptr, "SYMAP", "UNISYM_Z_COLUMN", 2);
    Write_Opt_Double(nullptr, "SYMAP", "UNISYM_MIN", 1);
    Write_Opt_Double(nullptr, "SYMAP", "UNISYM_MAX", 3);
    Write_Opt_Double(nullptr, "SYMAP", "UNISYM_SCALER", 0.5);
    struct Case {
        const char* name;
        bool linear;
        double scale;
        std::vector<std::string> values;
        std::vector<double> sizes;
    } cases[] = {
        // The points (0, 0), (s, 2s), (2s, 4s): a diagonal of s * sqrt(20).
        {"equal values", false, 1, {"7", "7", "7"}, {0.01 * std::sqrt(20.0), 0.01 * std::sqrt(20.0), 0.01 * std::sqrt(20.0)}},
        {"spread values", false, 10, {"1", "2", "3"}, {0.1 * std::sqrt(20.0), 0.2 * std::sqrt(20.0), 0.3 * std::sqrt(20.0)}},
        {"linear, small map", true, 1, {"2", "", "6"}, {1, 3}},
        {"linear, large map", true, 1000, {"2", "x", "6"}, {1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write_Opt_Bool(nullptr, "SYMAP", "UNISYM_LINEAR", c.linear);
        std::vector<std::vector<std::string>> rows;
        for (const std::string& v : c.values) rows.push_back({v});
        Points(rows, c.scale);
        TRecording_Object_Factory f;
        TPointMap map;
        Draw(map);
        const auto symbols = Numbers(f, "Save_Symbol");
        ASSERT_EQ(symbols.size(), c.sizes.size());
        for (std::size_t k = 0; k < symbols.size(); ++k) EXPECT_NEAR(symbols[k][5], c.sizes[k], 1e-9) << k;
    }
}

// Every range that holds the value draws its raster symbol; of the circle ranges the last one
// that holds it gives size and colour, and a value in no range draws no circle.
TEST_F(Point_Map, RangeTables)
{
    const std::string raster = tmp.file("raster.tab"), circles = tmp.file("circles.tab");
    std::ofstream(raster) << "0\t10\t3\t2\r\n5\t20\t4\t4\r\n";
    std::ofstream(circles) << "0\t10\t1\t255\r\n5\t20\t3\t65280\r\n";
    Write_Opt_Bool(nullptr, "SYMAP", "PLOT_TABRAS", true);
    Write_Opt_Int(nullptr, "SYMAP", "TABRAS_Z_COLUMN", 2);
    Write_Opt_String(nullptr, "TABLES", "RASTER_SYMBOL_RANGE_TABLE", raster);
    Write_Opt_Bool(nullptr, "SYMAP", "PLOT_CIRCSYM", true);
    Write_Opt_Bool(nullptr, "SYMAP", "CIRCSYM_TABLE_BASED", true);
    Write_Opt_Int(nullptr, "SYMAP", "CIRCSYM_LOOKUP_COLUMN", 2);
    Write_Opt_String(nullptr, "SYMAP", "CIRCSYM_TABLE_NAME", circles);
    Points({{"2"}, {"7"}, {"30"}}, 10);
    TRecording_Object_Factory f;
    TPointMap map;
    map.use_preset_range_for_size = true;
    map.Project_Size = 100;
    Draw(map);
    // Save_Raster_Symbol(layer, symbol, radius, x, y, visible)
    const auto rasters = Numbers(f, "Save_Raster_Symbol");
    ASSERT_EQ(rasters.size(), 3u) << ::testing::PrintToString(log.Lines);
    EXPECT_EQ(rasters[0][1], 3);
    EXPECT_EQ(rasters[1][1], 3);  // 7 lies in both ranges
    EXPECT_EQ(rasters[2][1], 4);
    EXPECT_DOUBLE_EQ(rasters[2][2], 2);  // 4 percent of 100, radius half of it
    EXPECT_EQ(rasters[1][3], rasters[2][3]);
    // Save_Circle(layer, x, y, radius, filled, fill colour, border, line, shape, visible)
    const auto circle_calls = f.Calls_Named({"Save_Circle"});
    ASSERT_EQ(circle_calls.size(), 2u);
    const auto circle = Numbers(f, "Save_Circle");
    EXPECT_DOUBLE_EQ(circle[0][3], 1);
    EXPECT_DOUBLE_EQ(circle[1][3], 3);
    EXPECT_NE(circle_calls[1].find("/65280/"), std::string::npos) << circle_calls[1];
}

// With colour scheme 1 an empty colour cell keeps the previous row's colour (the first one
// CIRCSYM_COLOR).
TEST_F(Point_Map, CircleColourFromThePreviousRow)
{
    Write_Opt_Bool(nullptr, "SYMAP", "PLOT_CIRCSYM", true);
    Write_Opt_Bool(nullptr, "SYMAP", "CIRCSYM_FIXED", true);
    Write_Opt_Double(nullptr, "SYMAP", "CIRCSYM_FIXED_SIZE", 1);
    Write_Opt_Bool(nullptr, "SYMAP", "FILL_CIRCSYM", true);
    Write_Opt_Int(nullptr, "SYMAP", "CIRCSYM_COLOR_SCHEME", 1);
    Write_Opt_Int(nullptr, "SYMAP", "CIRCSYM_COLOR", 77);
    Write_Opt_Int(nullptr, "SYMAP", "CIRCSYM_COLOR_COLUMN", 2);
    Points({{""}, {"255"}, {""}, {"x"}});
    TRecording_Object_Factory f;
    TPointMap map;
    Draw(map);
    const auto circles = Numbers(f, "Save_Circle");
    ASSERT_EQ(circles.size(), 4u);
    const double colours[] = {77, 255, 255, 0};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(circles[k][5], colours[k]) << k;
}

// Radial labels of orientation 1: the box's lower-left corner by slot around the offset point,
// the text inside it; orientation 4 draws none.
TEST_F(Point_Map, RadialLabelsBySlot)
{
    Write_Opt_Bool(nullptr, "RADLAB", "PLOT_LABELS", true);
    Write_Opt_Double(nullptr, "RADLAB", "FONT_SIZE", 2);
    Write_Opt_Double(nullptr, "RADLAB", "OFFSET", 5);
    Points({{"Well"}});
    struct Case {
        int slot;
        double dx, dy;  // the corner from the offset point, in box widths and text heights
    } cases[] = {{1, 0, 0},    {2, 0, -0.75},  {3, 0, -1.5}, {4, -0.5, -1.5},
                 {5, -1, -1.5}, {6, -1, -0.75}, {7, -1, 0},   {8, -0.5, 0}};
    const double size = 100, f = 2, offset = 5;
    double w = 0, h = 0;
    Text_Width_And_Height("Well", Font, f, w, h, 1);
    w += 0.2 * f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        for (int s = 1; s <= 8; ++s) {
            Write_Opt_Bool(nullptr, "RADLAB", "PLOT_" + std::to_string(s), s == c.slot);
            Write_Opt_Int(nullptr, "RADLAB", "COLUMN_" + std::to_string(s), 2);
        }
        Write_Opt_Int(nullptr, "RADLAB", "ORIENTATION", 1);
        TRecording_Object_Factory f_calls;
        TPointMap map;
        map.use_preset_range_for_size = true;
        map.Project_Size = size;
        Draw(map);
        const auto texts = Numbers(f_calls, "Save_Text");
        ASSERT_EQ(texts.size(), 1u);
        const double angle = c.slot * 45.0 * M_PI / 180;
        const double ax = offset * std::sin(angle) + c.dx * w, ay = offset * std::cos(angle) + c.dy * h;
        EXPECT_NEAR(texts[0][1], ax + 0.15 * f, 1e-9);
        EXPECT_NEAR(texts[0][2], ay + 0.25 * h, 1e-9);
    }
    Write_Opt_Int(nullptr, "RADLAB", "ORIENTATION", 4);
    TRecording_Object_Factory none;
    TPointMap map;
    Draw(map);
    EXPECT_TRUE(none.Calls_Named({"Save_Text", "Save_Polyfill"}).empty());
}

// One line per point whose linked file exists: X, Y and the path, tab-separated.
TEST_F(Point_Map, HyperlinkListReadsWithPythonCsv)
{
    std::ofstream(Project->Folder() + "/log1.pdf") << "x";
    const std::string list = tmp.file("links.txt");
    Write_Opt_Bool(nullptr, "SYMAP", "INCLUDE_HYPERLINKS", true);
    Write_Opt_Int(nullptr, "SYMAP", "HYPERLINK_COLUMN", 2);
    Write_Opt_String(nullptr, "TABLES", "HYPERLINK_TABLE", list);
    Points({{"log1.pdf"}, {""}, {"missing.pdf"}, {"log1.pdf"}}, 1.5);
    TPointMap map;
    Draw(map);
    REQUIRE_PYTHON();
    std::string out;
    ASSERT_TRUE(Run_Python(tmp.file("read_links.py"),
                           "import csv\nfor x, y, p in csv.reader(open('" + list +
                               "', newline=''), delimiter='\\t'):\n    print(float(x), float(y), p.endswith('/log1.pdf'))\n",
                           out))
        << out;
    EXPECT_EQ(out, "0.0 0.0 True\n4.5 9.0 True\n");
}

// Block labels join the included lines; anchored labels read their column and are left out,
// like radial texts, when the datasheet is ignored.
TEST_F(Point_Map, BlockAndAnchoredLabels)
{
    Write_Opt_Bool(nullptr, "BLOCK_LBL", "PLOT_LABELS", true);
    Write_Opt_Bool(nullptr, "BLOCK_LBL", "PLOT1", true);
    Write_Opt_Int(nullptr, "BLOCK_LBL", "COLUMN1", 2);
    Write_Opt_String(nullptr, "BLOCK_LBL", "PREFIX1", "ID ");
    Write_Opt_Bool(nullptr, "BLOCK_LBL", "PLOT3", true);
    Write_Opt_Int(nullptr, "BLOCK_LBL", "COLUMN3", 3);
    Write_Opt_Bool(nullptr, "ANCHOR_LBL", "PLOT_LABELS", true);
    Write_Opt_Int(nullptr, "ANCHOR_LBL", "COLUMN", 3);
    Write_Opt_String(nullptr, "ANCHOR_LBL", "SUFFIX", " m");
    Write_Opt_Bool(nullptr, "RADLAB", "PLOT_LABELS", true);
    Write_Opt_Int(nullptr, "RADLAB", "ORIENTATION", 1);
    Write_Opt_Bool(nullptr, "RADLAB", "PLOT_1", true);
    Write_Opt_Int(nullptr, "RADLAB", "COLUMN_1", 2);
    Points({{"W1", "12.5"}, {"W2", ""}});
    for (bool ignore : {false, true}) {
        SCOPED_TRACE(ignore);
        TRecording_Object_Factory f;
        TPointMap map;
        map.Ignore_Datasheet = ignore;
        Draw(map);
        EXPECT_EQ(f.Calls_Named({"Save_Block_Text"}).size(), 2u);
        const auto anchored = f.Calls_Named({"Save_Anchor_Text"});
        ASSERT_EQ(anchored.size(), ignore ? 0u : 1u);
        if (!ignore) EXPECT_NE(anchored[0].find("\"12.5 m\""), std::string::npos) << anchored[0];
        EXPECT_EQ(f.Calls_Named({"Save_Text"}).size(), ignore ? 0u : 2u);
    }
}
