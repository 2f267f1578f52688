// Unit maps: the bevelled-cell cases with their fills and border lines, the one tolerance of
// every corner comparison, square cells with no-data nodes, several matching types, the render
// modes that draw a unit map, and an abort after the first column.

#include "modelling/Unit_Maps.h"

#include "modelling/Contours.h"
#include "plot2d/GPrime.h"
#include "plot2d/Recording_Surface.h"
#include "plot2d/ZbObjectFactory.h"
#include "core/Cancellation.h"
#include "tests/modelling/GridMap_Env.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>

namespace {

class Unit_Maps : public GridMap_Env {
protected:
    void SetUp() override
    {
        GridMap_Env::SetUp();
        ModPlot.Zb2D = &doc;
        ModPlot.Discrete_Borders = true;
        ModPlot.Discrete_Border_Style = {psSolid, 1, 0, 0};
        for (int v = 1; v <= 4; ++v) types.push_back({double(v), TColor(v * 0x10), 2, 0, 1, 3.0});
    }
    void TearDown() override
    {
        Set_Unit_Type_Source({});
        GridMap_Env::TearDown();
    }
    // One bevelled cell from (0,0) to (10,10) with corners a (LL), b (UL), c (UR), d (LR).
    void Cell(double a, double b, double c, double d)
    {
        grid = std::make_unique<TVN_Grid>();
        grid->Set_Dimensions_And_Allocate_Grid_Memory(0, 10, 2, 0, 10, 2);
        grid->Save_Node(0, 0, a);
        grid->Save_Node(0, 1, b);
        grid->Save_Node(1, 1, c);
        grid->Save_Node(1, 0, d);
        ModPlot.Grid = grid.get();
    }
    TGPrime doc;
    TUnit_Type_Table types;
    std::unique_ptr<TVN_Grid> grid;
};

struct TBevel_Case {
    double a, b, c, d;
    // Each fill as the corner whose value (and so colour) it takes and its points: the cell's
    // corners LL UL UR LR, the edge midpoints MB ML MT MR and the centre CC.
    std::vector<std::string> fills;
    std::vector<std::string> lines;  // "x1,y1-x2,y2"
};

// "a: LL UL UR LR" as the colour of corner a's type and the points' coordinates.
std::string Expected_Fill(const TBevel_Case& k, const std::string& spec)
{
    const std::map<std::string, xy_type> at = {{"LL", {0, 0}},  {"UL", {0, 10}}, {"UR", {10, 10}},
                                               {"LR", {10, 0}}, {"MB", {5, 0}},  {"ML", {0, 5}},
                                               {"MT", {5, 10}}, {"MR", {10, 5}}, {"CC", {5, 5}}};
    const double v = spec[0] == 'a' ? k.a : spec[0] == 'b' ? k.b : spec[0] == 'c' ? k.c : k.d;
    std::string out = std::to_string(static_cast<int>(std::lround(v)) * 0x10) + ":";
    std::istringstream names(spec.substr(3));
    for (std::string n; names >> n;) out += " " + Point_Text(at.at(n));
    return out;
}

std::string Fill_Key(const std::string& call)
{
    // Save_Polyfill(layer, fill, colour, ..., n): the colour and the point count.
    std::vector<std::string> a;
    std::string s = call.substr(call.find('(') + 1);
    s.pop_back();
    std::size_t p = 0;
    while (true) {
        const std::size_t q = s.find(", ", p);
        a.push_back(s.substr(p, q - p));
        if (q == std::string::npos) break;
        p = q + 2;
    }
    return a[2] + "/" + a.back();
}

std::string Line_Key(const std::string& call)
{
    std::vector<std::string> a;
    std::string s = call.substr(call.find('(') + 1);
    std::size_t p = 0;
    while (true) {
        const std::size_t q = s.find(", ", p);
        a.push_back(s.substr(p, q - p));
        if (q == std::string::npos) break;
        p = q + 2;
    }
    return a[2] + "," + a[3] + "-" + a[4] + "," + a[5];
}

TEST_F(Unit_Maps, BevelledCellsFollowTheCaseTableWithOneTolerance)
{
    ModPlot.Discrete_Bevel = true;
    const std::vector<TBevel_Case> cases = {
        {1, 1, 1, 1, {"a: LL UL UR LR"}, {}},
        // c and d differ only by rounding: still one uniform cell, no border.
        {1, 1, 1, 1 + 5e-8, {"a: LL UL UR LR"}, {}},
        {1, 1 + 5e-8, 1, 1, {"a: LL UL UR LR"}, {}},
        {1, 1, 1, 2, {"b: LL UL UR MR MB", "d: MB MR LR"}, {"5,0-10,5"}},
        {1, 1, 2, 2, {"a: LL UL MT MB", "d: MT UR LR MB"}, {"5,0-5,10"}},
        {1, 1, 2, 1, {"a: LL UL MT MR LR", "c: MT UR MR"}, {"5,10-10,5"}},
        {1, 1, 2, 3, {"a: LL UL MT MR MB", "c: MT UR MR", "d: MB MR LR"}, {"5,10-10,5", "5,0-10,5"}},
        {1, 2, 2, 2, {"a: LL ML MB", "c: ML UL UR LR MB"}, {"0,5-5,0"}},
        {1, 2, 2, 1, {"a: LL ML MR LR", "c: ML UL UR MR"}, {"0,5-10,5"}},
        {1, 2, 2, 3, {"a: LL ML MB", "b: ML UL UR MR MB", "d: MB MR LR"}, {"0,5-5,0", "10,5-5,0"}},
        {1, 2, 1, 1, {"a: LL ML MT UR LR", "b: ML UL MT"}, {"0,5-5,10"}},
        {1, 2, 3, 3, {"a: LL ML MB", "b: ML UL MT", "c: ML MT UR LR MB"}, {"0,5-5,10", "0,5-5,0"}},
        {1, 2, 3, 1, {"a: LL ML MT MR LR", "b: ML UL MT", "c: MT UR MR"}, {"0,5-5,10", "10,5-5,10"}},
        {1, 2, 3, 2, {"a: LL ML MB", "c: MT UR MR", "d: MB ML UL MT MR LR"}, {"0,5-5,0", "10,5-5,10"}},
        {1, 2, 1, 3, {"a: LL ML MT UR MR MB", "b: ML UL MT", "d: MB MR LR"}, {"0,5-5,10", "5,0-10,5"}},
        {1, 2, 3, 4, {"a: LL ML CC MB", "b: ML UL MT CC", "c: CC MT UR MR", "d: MB CC MR LR"},
         {"0,5-5,5", "5,10-5,5", "10,5-5,5", "5,0-5,5"}},
        // A no-data corner leaves the cell blank; an unknown value leaves a hole but keeps the line.
        {1, 1, -1e27, 1, {}, {}},
        {1, 1, 1, 9, {"b: LL UL UR MR MB"}, {"5,0-10,5"}},
    };
    for (const TBevel_Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.a << " " << k.b << " " << k.c << " " << k.d);
        Cell(k.a, k.b, k.c, k.d);
        TGPrime cell_doc;
        ModPlot.Zb2D = &cell_doc;
        TRecording_Object_Factory rec;
        ASSERT_TRUE(Plot_Unit_Map(types));
        std::vector<std::string> fills, expected, lines;
        for (int i = 0; i < cell_doc.Count(); ++i) {
            const TZbBase* item = cell_doc.Items(i);
            if (item->ClassName() != "TZbPolyfill") continue;
            std::string f = std::to_string(item->Background()) + ":";
            for (int v = 0; v < item->Count(); ++v) f += " " + Point_Text(item->GetVertex(v));
            fills.push_back(f);
        }
        for (const std::string& f : k.fills) expected.push_back(Expected_Fill(k, f));
        for (const std::string& c : rec.Calls_Named({"Save_Line"})) lines.push_back(Line_Key(c));
        EXPECT_EQ(fills, expected);
        EXPECT_EQ(lines, k.lines);
    }
    ModPlot.Zb2D = &doc;
}

TEST_F(Unit_Maps, BordersFollowTheSwitchAndThinGridsDrawNothingBevelled)
{
    ModPlot.Discrete_Bevel = true;
    ModPlot.Discrete_Borders = false;
    Cell(1, 2, 3, 4);
    {
        TRecording_Object_Factory rec;
        ASSERT_TRUE(Plot_Unit_Map(types));
        EXPECT_EQ(rec.Calls_Named({"Save_Polyfill"}).size(), 4u);
        EXPECT_TRUE(rec.Calls_Named({"Save_Line"}).empty());
    }
    auto row = Make_Grid(5, 1, 0, 0, 1, 1, [](double, double) { return 1.0; });
    ModPlot.Grid = row.get();
    TRecording_Object_Factory rec;
    ASSERT_TRUE(Plot_Unit_Map(types));
    EXPECT_TRUE(rec.Calls.empty());
}

TEST_F(Unit_Maps, SquareCellsAreCentredOnNodesAndNoDataKeepsItsBorder)
{
    auto g = Make_Grid(3, 2, 100, 200, 10, 20, [](double x, double) { return x == 110 ? 2.0 : 1.0; });
    g->Save_Node(2, 1, -1e27);
    ModPlot.Grid = g.get();
    types.push_back({1.00005, 0x777, 3, 0, 1, 2.0});  // a second row within 1e-4 of 1
    TRecording_Object_Factory rec;
    ASSERT_TRUE(Plot_Unit_Map(types));
    std::vector<std::string> fills;
    for (const std::string& c : rec.Calls_Named({"Save_Polyfill"})) fills.push_back(Fill_Key(c));
    // Nodes of value 1 get both matching rows in row order; the no-data node none.
    EXPECT_EQ(fills, (std::vector<std::string>{"16/5", "1911/5", "16/5", "1911/5", "32/5", "32/5", "16/5", "1911/5"}));
    EXPECT_EQ(rec.Calls_Named({"Save_Polyline"}).size(), 6u);
    int polyfills = 0;
    for (int i = 0; i < doc.Count(); ++i)
        if (doc.Items(i)->ClassName() == "TZbPolyfill") ++polyfills;
    EXPECT_EQ(polyfills, 8);
}

TEST_F(Unit_Maps, RenderModesChooseTheTypeTableAndAnAbortStopsAfterAColumn)
{
    auto g = Make_Grid(3, 3, 0, 0, 1, 1, [](double, double) { return 2.0; });
    ModPlot.Grid = g.get();
    std::vector<int> asked;
    Set_Unit_Type_Source([&](int mode) {
        asked.push_back(mode);
        return types;
    });
    for (int mode : {0, 1, 2, 3, 4}) {
        Render_Mode = mode;
        TRecording_Object_Factory rec;
        EXPECT_EQ(Render_Unit_Map_Types(), mode >= 1 && mode <= 3);
        EXPECT_EQ(rec.Calls_Named({"Save_Polyfill"}).size(), mode >= 1 && mode <= 3 ? 9u : 0u);
    }
    EXPECT_EQ(asked, (std::vector<int>{1, 2, 3}));

    Install_Unit_Map_Renderer();
    Render_Mode = 2;
    log.SetAborted(true);
    TRecording_Object_Factory rec;
    EXPECT_FALSE(Render_Unit_Map());
    Clear_Global_Abort();
    EXPECT_EQ(rec.Calls_Named({"Save_Polyfill"}).size(), 3u);
}

}  // namespace
