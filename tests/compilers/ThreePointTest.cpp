// The three-point problem: the contour lines, labelled lines and levels of the plane through
// three points, the elevation labels' anchors, the strike/dip table, the refusals (a flat
// triangle, intervals of 0 or less) and command 161 writing a map that reloads.

#include "compilers/structure/Structure_Commands.h"
#include "compilers/structure/Three_Point_Object.h"

#include "commands/dmCommand.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbBase.h"
#include "plot2d/ZbLines.h"
#include "plot2d/ZbPoints.h"
#include "plot2d/ZbText.h"
#include "plot2d/ZbTextMetrics.h"
#include "plot2d/ZbTextTable.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "tests/compilers/Compiler_Test_Env.h"
#include "tests/compilers/Error_Dialog_Env.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

const std::string S = "3POINT_CONTOUR";


struct TSegment {
    double x1, y1, x2, y2;
};

// The plain contour lines (not the triangle's outline) and the labelled ones, by level text.
struct TDrawing {
    std::vector<TSegment> lines;
    std::vector<TZbText*> texts;
    int polygons = 0, symbols = 0, tables = 0;
    TZbTextTable* table = nullptr;
};

TDrawing Drawing_Of(Zb2D_Object& doc)
{
    // Posted symbols are one item a run; counted one item a symbol, as the file holds them.
    doc.Split_Posted_Symbols();
    TDrawing d;
    for (int i = 0; i < doc.Count(); ++i) {
        TZbBase* item = doc.Items(i);
        if (dynamic_cast<TZbPolyfill*>(item))
            ++d.polygons;
        else if (auto* l = dynamic_cast<TZbLine*>(item))
            d.lines.push_back({l->GetVertex(0).X, l->GetVertex(0).Y, l->GetVertex(1).X, l->GetVertex(1).Y});
        else if (auto* t = dynamic_cast<TZbText*>(item))
            d.texts.push_back(t);
        else if (dynamic_cast<TZbSymbol*>(item))
            ++d.symbols;
        else if (auto* tt = dynamic_cast<TZbTextTable*>(item))
            ++d.tables, d.table = tt;
    }
    return d;
}

class Three_Point : public Error_Dialog_Env {
protected:
    void Points(const std::array<std::array<double, 3>, 3>& p, double interval, double label_interval)
    {
        for (int i = 0; i < 3; ++i) {
            const std::string n = std::to_string(i + 1);
            Write_Opt_Double(nullptr, S, "X" + n, p[i][0]);
            Write_Opt_Double(nullptr, S, "Y" + n, p[i][1]);
            Write_Opt_Double(nullptr, S, "Z" + n, p[i][2]);
        }
        Write_Opt_Double(nullptr, S, "CONTOUR_INTERVAL", interval);
        Write_Opt_Double(nullptr, S, "LABEL_INTERVAL", label_interval);
    }
    // Solves into a new map; the result of Contour.
    bool Solve(Zb2D_Object& map)
    {
        Three_Point_Object solver;
        solver.Zb2D = &map;
        return solver.Contour();
    }
};

void Expect_Segment(const TSegment& s, double x1, double y1, double x2, double y2, const std::string& what)
{
    EXPECT_NEAR(s.x1, x1, 1e-9) << what;
    EXPECT_NEAR(s.y1, y1, 1e-9) << what;
    EXPECT_NEAR(s.x2, x2, 1e-9) << what;
    EXPECT_NEAR(s.y2, y2, 1e-9) << what;
}

} // namespace

// (0, 0, 0), (100, 0, 50), (0, 100, 100): z = x / 2 + y, in every order of typing.
TEST_F(Three_Point, TriangleContoursInAnyOrder)
{
    const std::array<std::array<double, 3>, 3> p = {{{0, 0, 0}, {100, 0, 50}, {0, 100, 100}}};
    const int orders[][3] = {{0, 1, 2}, {2, 1, 0}, {1, 2, 0}, {2, 0, 1}};
    for (const auto& o : orders) {
        SCOPED_TRACE(std::to_string(o[0]) + std::to_string(o[1]) + std::to_string(o[2]));
        Points({p[o[0]], p[o[1]], p[o[2]]}, 10, 50);
        Zb2D_Object map(zbMap);
        ASSERT_TRUE(Solve(map));
        const TDrawing d = Drawing_Of(map);
        EXPECT_EQ(d.polygons, 1);
        // 10..40 and 60..90 plain, then 50 labelled; 0 is a label level of one point, 100 is no level.
        ASSERT_EQ(d.lines.size(), 9u);
        std::map<double, TSegment> by_level;
        for (const TSegment& s : d.lines) by_level[s.y1] = s;
        for (double h : {10, 20, 30, 40, 50, 60, 70, 80, 90}) {
            ASSERT_TRUE(by_level.count(h)) << h;
            // A on the edge low-high (x = 0, y = h); B on low-mid below 50, on mid-high above.
            const double bx = h <= 50 ? 2 * h : 100 - 2 * (h - 50), by = h <= 50 ? 0 : 2 * (h - 50);
            Expect_Segment(by_level[h], 0, h, bx, by, "level " + std::to_string(h));
        }
        ASSERT_EQ(d.texts.size(), 1u);
        EXPECT_EQ(d.texts[0]->fText, "50.0");
        EXPECT_NEAR(d.texts[0]->GetVertex(0).X, 50, 1e-9);
        EXPECT_NEAR(d.texts[0]->GetVertex(0).Y, 25, 1e-9);
        EXPECT_TRUE(d.texts[0]->fOpaque);
        // The azimuth of (100, -50) is 116.57, already under 180.
        EXPECT_NEAR(d.texts[0]->fAngle, 116.57, 1);
    }
}

TEST_F(Three_Point, LevelsStartAtTheFirstMultipleAtOrAboveTheLowPoint)
{
    struct TCase {
        const char* what;
        std::array<std::array<double, 3>, 3> p;
        double interval;
        std::vector<double> levels; // Y of each line's end on the low-high edge (x = 0)
    } cases[] = {
        {"negative low point", {{{0, -12, -12}, {100, 0, 0}, {0, 8, 8}}}, 5, {-10, -5, 0, 5}},
        {"interval beyond the relief", {{{0, 1, 1}, {100, 5, 5}, {0, 9, 9}}}, 10, {}},
        {"level on the high point is no level", {{{0, 0, 0}, {100, 0, 5}, {0, 10, 10}}}, 10, {}},
        // Low and mid at one elevation: the level through that edge draws nothing.
        {"flat lower edge", {{{0, 0, 0}, {100, 0, 0}, {0, 10, 10}}}, 5, {5}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        Points(c.p, c.interval, 1000);
        Zb2D_Object map(zbMap);
        ASSERT_TRUE(Solve(map));
        const TDrawing d = Drawing_Of(map);
        EXPECT_EQ(d.polygons, 1);
        std::vector<double> levels;
        for (const TSegment& s : d.lines) levels.push_back(s.y1);
        EXPECT_EQ(levels, c.levels);
    }
    EXPECT_TRUE(Errors.Texts.empty());
}

// Symbols and elevation labels at 2 % of the diagonal; the anchors by place in the box.
TEST_F(Three_Point, ElevationLabelsSitByTheirCorner)
{
    Write_Opt_Bool(nullptr, S, "PLOT_SYMBOLS", true);
    Write_Opt_Double(nullptr, S, "SYMBOL_SIZE", 2);
    Write_Opt_Bool(nullptr, S, "PLOT_ELEVATIONS", true);
    Write_Opt_Double(nullptr, S, "ELEVATION_SIZE", 4);
    // low: left, bottom; mid: right, neither; high: neither, top.
    Points({{{0, 0, 0}, {100, 20, 50}, {40, 100, 100}}}, 1000, 1000);
    Zb2D_Object map(zbMap);
    ASSERT_TRUE(Solve(map));
    const TDrawing d = Drawing_Of(map);
    EXPECT_EQ(d.symbols, 3);
    ASSERT_EQ(d.texts.size(), 3u);
    const double D = std::hypot(100, 100), s = D * 0.02, size = D * 0.04;
    struct TExpect {
        const char* text;
        double x, y;
        double ax_w, ax_s, ay_t, ay_s; // anchor = (x + ax_w w + ax_s s, y + ay_t t + ay_s s)
    } expect[] = {
        {"0.0", 0, 0, -0.5, 0, -1, -0.5},
        {"50.0", 100, 20, 0, 0, 0.5, 0},
        {"100.0", 40, 100, -0.5, 0, 0, 0.5},
    };
    for (int i = 0; i < 3; ++i) {
        const TExpect& e = expect[i];
        SCOPED_TRACE(e.text);
        double w = 0, t = 0;
        Text_Width_And_Height(e.text, d.texts[i]->fFont_Name, size, w, t, 1);
        EXPECT_EQ(d.texts[i]->fText, e.text);
        EXPECT_NEAR(d.texts[i]->Size(), size, 1e-9);
        EXPECT_NEAR(d.texts[i]->GetVertex(0).X, e.x + e.ax_w * w + e.ax_s * s, 1e-9);
        EXPECT_NEAR(d.texts[i]->GetVertex(0).Y, e.y + e.ay_t * t + e.ay_s * s, 1e-9);
        EXPECT_FALSE(d.texts[i]->fOpaque);
    }
}

TEST_F(Three_Point, StatisticsOfAPlaneDippingEast)
{
    Write_Opt_Bool(nullptr, S, "PLOT_STATISTICS", true);
    Points({{{0, 0, 0}, {0, 100, 0}, {100, 0, -100}}}, 10, 50);
    Zb2D_Object map(zbMap);
    ASSERT_TRUE(Solve(map));
    const TDrawing d = Drawing_Of(map);
    ASSERT_EQ(d.tables, 1);
    ASSERT_EQ(d.table->LeftRightItems.Population(), 3);
    const std::pair<const char*, const char*> rows[] = {{"Strike:", "0.0"}, {"Dip:", "45.0"}, {"Dip Direction:", "90.0"}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(d.table->LeftRightItems.Load(i).Left_Text, rows[i].first);
        EXPECT_EQ(d.table->LeftRightItems.Load(i).Right_Text, rows[i].second);
    }
}

// A flat triangle, and intervals that would never end the level loops, are refused before drawing.
TEST_F(Three_Point, RefusedBeforeDrawing)
{
    struct TCase {
        const char* what;
        std::array<std::array<double, 3>, 3> p;
        double interval, label_interval;
        const char* error;
    } cases[] = {
        {"flat", {{{0, 0, 5}, {100, 0, 5}, {0, 100, 5}}}, 10, 50, "Triangle is flat."},
        {"zero interval", {{{0, 0, 0}, {100, 0, 50}, {0, 100, 100}}}, 0, 50, "The contour interval must be greater than 0."},
        {"negative interval", {{{0, 0, 0}, {100, 0, 50}, {0, 100, 100}}}, -10, 50,
         "The contour interval must be greater than 0."},
        {"zero label interval", {{{0, 0, 0}, {100, 0, 50}, {0, 100, 100}}}, 10, 0,
         "The label interval must be greater than 0."},
        {"negative label interval", {{{0, 0, 0}, {100, 0, 50}, {0, 100, 100}}}, 10, -50,
         "The label interval must be greater than 0."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        Errors.Texts.clear();
        Points(c.p, c.interval, c.label_interval);
        Zb2D_Object map(zbMap);
        EXPECT_FALSE(Solve(map));
        EXPECT_EQ(map.Count(), 0);
        EXPECT_EQ(Errors.Texts, std::vector<std::string>{c.error});
    }
}

class Three_Point_Command : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        TOutput_Services outputs;
        outputs.Embellish_Map = [](Zb2D_Object&, int, TSuperGrid*, int, int) { return true; };
        Open_Executor(Structure_Commands::Register_Commands, std::move(outputs),
                      "[3POINT_CONTOUR]\nX1=0\nY1=0\nZ1=0\nX2=100\nY2=0\nZ2=50\nX3=0\nY3=100\nZ3=100\n"
                      "CONTOUR_INTERVAL=10\nLABEL_INTERVAL=50\nPLOT_SYMBOLS=1\nSYMBOL_SIZE=2\n");
    }
};

TEST_F(Three_Point_Command, WritesAMapThatReloads)
{
    const std::string root = Command_Name_Of(161, true), saved = tmp.file("three.Vn2D");
    Write_Opt_Bool(nullptr, root, "OUTPUT_2D_DISPLAY", false);
    Write_Opt_Bool(nullptr, root, "OUTPUT_2D_SAVE", true);
    Write_Opt_Bool(nullptr, root, "OUTPUT_2D_AUTOMATIC", false);
    Write_Opt_String(nullptr, root, "OUTPUT_2D_FILE", saved);
    dna->Set_Batch_Mode(true);
    const bool ok = Run(161);
    dna->Set_Batch_Mode(false);
    ASSERT_TRUE(ok);
    Zb2D_Object back(zbMap);
    ASSERT_TRUE(back.LoadFromFile(saved));
    const TDrawing d = Drawing_Of(back);
    EXPECT_EQ(d.polygons, 1);
    EXPECT_EQ(d.lines.size(), 9u);
    EXPECT_EQ(d.symbols, 3);
    ASSERT_EQ(d.texts.size(), 1u);
    EXPECT_EQ(d.texts[0]->fText, "50.0");
}
