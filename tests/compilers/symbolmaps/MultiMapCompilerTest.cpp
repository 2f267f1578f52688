// The multivariate symbol builder on two 5 x 5 grids of constant value 3 and 1 (so every
// neighbourhood sums 3 : 1): the shares per diagram type, null nodes, wedge labels, the blended
// colour, the key, the element limit and the refused lattice step.

#include "compilers/common/MultiMap_Compiler.h"

#include "compilers/common/Peri2D_Compiler.h"
#include "gridding/VN_Grid.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbBase.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Settings.h"
#include "tests/compilers/Compiler_Test_Env.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

namespace {

std::vector<std::string> Args(const std::string& call) { return TRecording_Object_Factory::Arguments(call); }
double Num(const std::string& call, std::size_t i) { return std::stod(Args(call).at(i)); }

constexpr TColor Red = 255, Blue = 16711680;

Pattern_Rec Fill(TColor background)
{
    Pattern_Rec p = Default_Pattern;
    p.Background = background;
    return p;
}

std::unique_ptr<TVN_Grid> Constant_Grid(double value)
{
    auto g = std::make_unique<TVN_Grid>();
    g->Set_Dimensions_And_Allocate_Grid_Memory(100, 10, 5, 200, 10, 5);
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 5; ++y) g->Save_Node(x, y, value);
    return g;
}

class MultiMap : public Settings_Env {
protected:
    void SetUp() override
    {
        Settings_Env::SetUp();
        Open_Project("");
        old_logger = Current_Logger;
        Set_Current_Logger(&log);
        Write_Opt_Int(nullptr, "GRID_MULTIMAP", "DIAGRAM_RADII", 2);
    }
    void TearDown() override
    {
        Set_Current_Logger(old_logger);
        Free_Snapshot();
        Settings_Env::TearDown();
    }
    // Elements A (3, red) and B (1, blue) with symbols of radius 10.
    std::unique_ptr<TMultiMap_Compiler> Compiler(int diagram_type)
    {
        Write_Opt_Int(nullptr, "GRID_MULTIMAP", "DIAGRAM_TYPE", diagram_type);
        auto c = std::make_unique<TMultiMap_Compiler>(972);
        c->Elements = 1;
        c->Initialize_Element("A", Fill(Red), "a.VnGrd");
        c->Initialize_Element("B", Fill(Blue), "b.VnGrd");
        c->Element[1].Grid = Constant_Grid(3);
        c->Element[2].Grid = Constant_Grid(1);
        c->Max_Radius = 10;
        c->Zb2D = &map;
        return c;
    }
    TLines_Logger log;
    ILogger* old_logger = nullptr;
    Zb2D_Object map{zbMap};
};

}  // namespace

// Lattice step 2 on 5 x 5 nodes: 3 x 3 symbols. Pie wedges of 270 and 90 degrees at radius R,
// starburst radii R and R / 3 on two half circles; the first symbol at the grid's first node.
TEST_F(MultiMap, PieAndStarburstSharesOfThreeToOne)
{
    struct Case {
        int type;
        double az0, az1, az2, r1, r2;
    };
    for (const Case& c : {Case{0, 0, 270, 360, 10, 10}, Case{1, 0, 180, 360, 10, 10.0 / 3}}) {
        TRecording_Object_Factory f;
        auto mm = Compiler(c.type);
        ASSERT_TRUE(mm->Process_Grids()) << c.type;
        const std::vector<std::string> wedges = f.Calls_Named({"Save_Wedge"});
        ASSERT_EQ(wedges.size(), 18u) << c.type;
        EXPECT_DOUBLE_EQ(Num(wedges[0], 1), 100);
        EXPECT_DOUBLE_EQ(Num(wedges[0], 2), 200);
        EXPECT_DOUBLE_EQ(Num(wedges[0], 5), c.az0) << c.type;
        EXPECT_DOUBLE_EQ(Num(wedges[0], 6), c.az1) << c.type;
        EXPECT_DOUBLE_EQ(Num(wedges[1], 5), c.az1) << c.type;
        EXPECT_DOUBLE_EQ(Num(wedges[1], 6), c.az2) << c.type;
        EXPECT_NEAR(Num(wedges[0], 4), c.r1, 1e-9) << c.type;
        EXPECT_NEAR(Num(wedges[1], 4), c.r2, 1e-9) << c.type;
        EXPECT_EQ(Args(wedges[0])[8], std::to_string(Red));
        EXPECT_EQ(Args(wedges[0])[0], std::to_string(map.LayerNumber("A")));
        EXPECT_EQ(Args(wedges[1])[0], std::to_string(map.LayerNumber("B")));
        EXPECT_FALSE(mm->Element[1].Grid) << "the grids are freed";
    }
}

// Bars rise from the frame's bottom by 3/4 and 1/4 of its height (one a third of the other);
// spider spokes reach R north and R / 3 south.
TEST_F(MultiMap, BarAndSpiderSharesOfThreeToOne)
{
    {
        TRecording_Object_Factory f;
        auto mm = Compiler(2);
        ASSERT_TRUE(mm->Process_Grids());
        const std::vector<std::string> rects = f.Calls_Named({"Save_Rectangle"});
        ASSERT_EQ(rects.size(), 27u);
        // Frame (100 - 9.5, 200 - 10) .. (100 + 9.5, 200 + 9), then the two bars.
        EXPECT_DOUBLE_EQ(Num(rects[0], 2), 90.5);
        EXPECT_DOUBLE_EQ(Num(rects[0], 3), 190);
        EXPECT_DOUBLE_EQ(Num(rects[0], 5), 209);
        EXPECT_EQ(Args(rects[0])[6], "false");
        const double h1 = Num(rects[1], 5) - Num(rects[1], 3), h2 = Num(rects[2], 5) - Num(rects[2], 3);
        EXPECT_NEAR(h1, 19 * 0.75, 1e-9);
        EXPECT_NEAR(h2, h1 / 3, 1e-9);
        EXPECT_DOUBLE_EQ(Num(rects[1], 2), 90.5);
        EXPECT_DOUBLE_EQ(Num(rects[2], 4), 109.5);
        EXPECT_EQ(Args(rects[1])[7], std::to_string(Red));
    }
    // Two spokes lie on one line, so the spider takes a third element: shares 1/2, 1/6, 1/3 at
    // 0, 120 and 240 degrees give spokes R, R / 3 and 2R / 3.
    auto mm = Compiler(3);
    mm->Initialize_Element("C", Fill(0), "");
    mm->Element[3].Grid = Constant_Grid(2);
    ASSERT_TRUE(mm->Process_Grids());
    std::vector<Rectangle_Type> spokes;
    for (int i = 0; i < map.Count(); ++i)
        if (TZbBase* item = map.Items(i); item && item->ClassName() == "TZbPolyfill") spokes.push_back(item->Bounds());
    ASSERT_EQ(spokes.size(), 27u);
    EXPECT_NEAR(spokes[0].Y_Max, 200 + 10, 1e-9);
    EXPECT_NEAR(spokes[1].X_Max, 100 + 10.0 / 3 * std::sqrt(0.75), 1e-9);
    EXPECT_NEAR(spokes[2].Y_Min, 200 - 10.0 * 2 / 3 / 2, 1e-9);
}

// A null node in B removes the symbols whose neighbourhood (radius 2 nodes) reaches it: with the
// null at node (4, 4), the lattice nodes (4, 4), (2, 4) and (4, 2) draw nothing, (2, 2) still does.
TEST_F(MultiMap, NullNodeSuppressesTheSymbolsThatReachIt)
{
    TRecording_Object_Factory f;
    auto mm = Compiler(0);
    mm->Element[2].Grid->Save_Node(4, 4, -1e27);
    ASSERT_TRUE(mm->Process_Grids());
    const std::vector<std::string> wedges = f.Calls_Named({"Save_Wedge"});
    ASSERT_EQ(wedges.size(), 12u);
    // Lattice nodes lie at 100, 120, 140 east and 200, 220, 240 north.
    std::set<std::pair<double, double>> centres;
    for (const std::string& w : wedges) centres.insert({Num(w, 1), Num(w, 2)});
    EXPECT_EQ(centres.count({120, 220}), 1u);
    for (const auto& gone : {std::pair<double, double>{140, 240}, {120, 240}, {140, 220}})
        EXPECT_EQ(centres.count(gone), 0u) << gone.first << " " << gone.second;
}

// A lattice step below 1 never advances: refused with an error and nothing drawn.
TEST_F(MultiMap, StepBelowOneIsRefused)
{
    for (int radii : {0, -2}) {
        Write_Opt_Int(nullptr, "GRID_MULTIMAP", "DIAGRAM_RADII", radii);
        TRecording_Object_Factory f;
        auto mm = Compiler(0);
        log.Lines.clear();
        EXPECT_FALSE(mm->Process_Grids()) << radii;
        EXPECT_TRUE(f.Calls.empty()) << radii;
        EXPECT_TRUE(log.Has("Error: DIAGRAM_RADII must be at least 1 (it is " + std::to_string(radii) + ").")) << radii;
    }
}

// Labels only on wedges wider than one degree; thickness and volume alone give two lines at the
// anchor's y ± h / 2, the anchor half the radius out along the middle azimuth.
TEST_F(MultiMap, WedgeLabels)
{
    Write_Opt_Bool(nullptr, "GRID_MULTIMAP", "LABEL_WEDGES", true);
    Write_Opt_Bool(nullptr, "GRID_MULTIMAP", "INCLUDE_THICKNESS", true);
    Write_Opt_Bool(nullptr, "GRID_MULTIMAP", "INCLUDE_VOLUME", true);
    Write_Opt_Double(nullptr, "GRID_MULTIMAP", "FONT_SIZE", 0.1);
    Write_Opt_Int(nullptr, "GRID_MULTIMAP", "THICKNESS_DECIMALS", 2);
    Write_Opt_String(nullptr, "GRID_MULTIMAP", "THICKNESS_SUFFIX", " m");
    Write_Opt_Double(nullptr, "GRID_MULTIMAP", "MULTIPLIER", 0.001);
    Write_Opt_Int(nullptr, "GRID_MULTIMAP", "VOLUME_DECIMALS", 1);
    Write_Opt_String(nullptr, "GRID_MULTIMAP", "VOLUME_SUFFIX", " km3");
    auto mm = Compiler(0);
    mm->Initialize_Element("C", Fill(0), "");
    const double p[] = {1.0 / 360, 1.5 / 360, 357.5 / 360};
    for (int i = 1; i <= 3; ++i) {
        mm->Element[static_cast<std::size_t>(i)].Percent = p[i - 1];
        mm->Element[static_cast<std::size_t>(i)].Thickness = 2.5;
        mm->Element[static_cast<std::size_t>(i)].Volume = 12345;
    }
    TRecording_Object_Factory f;
    mm->Plot_Diagram(0, 0);
    const std::vector<std::string> texts = f.Calls_Named({"Save_Text"});
    ASSERT_EQ(texts.size(), 4u);
    // Element B spans 1 .. 2.5 degrees; anchor 5 out at 1.75 degrees, h = 1.
    const double pi = 3.14159265358979323846;
    const double ax = 5 * std::sin(1.75 * pi / 180), ay = 5 * std::cos(1.75 * pi / 180);
    EXPECT_NEAR(Num(texts[0], 1), ax, 1e-9);
    EXPECT_NEAR(Num(texts[0], 2), ay + 0.5, 1e-9);
    EXPECT_NEAR(Num(texts[1], 2), ay - 0.5, 1e-9);
    EXPECT_DOUBLE_EQ(Num(texts[0], 4), 1);
    EXPECT_EQ(Args(texts[0])[10], "\"2.5 m\"");
    EXPECT_EQ(Args(texts[1])[10], "\"12.3 km3\"");
}

// Red at 0.25 and blue at 0.75 blend to (64, 0, 191); with patterns the strongest element's
// pattern goes over the square, its outline invisible when borders are on.
TEST_F(MultiMap, BlendedColourSquare)
{
    Write_Opt_Bool(nullptr, "GRID_MULTIMAP", "PATTERNS", true);
    Write_Opt_Bool(nullptr, "GRID_MULTIMAP", "BORDERS", true);
    auto mm = Compiler(4);
    mm->Element[1].Percent = 0.25;
    mm->Element[2].Percent = 0.75;
    mm->Element[2].Pattern.Number = 7;
    TRecording_Object_Factory f;
    mm->Plot_Diagram(50, 60);
    const std::vector<std::string> rects = f.Calls_Named({"Save_Rectangle"});
    ASSERT_EQ(rects.size(), 2u);
    const TColor blend = 64 | (0 << 8) | (191 << 16);
    EXPECT_EQ(Args(rects[0])[7], std::to_string(blend));
    EXPECT_EQ(Args(rects[0])[6], "true");
    EXPECT_DOUBLE_EQ(Num(rects[0], 2), 40);
    EXPECT_DOUBLE_EQ(Num(rects[0], 5), 70);
    EXPECT_EQ(Args(rects[1])[6], "false");
    EXPECT_EQ(Args(rects[1])[9], "7");
    EXPECT_EQ(Args(rects[1])[1].rfind("CLEAR/", 0), 0u) << rects[1];
    EXPECT_NE(Args(rects[1])[1].find("/536870911/"), std::string::npos) << rects[1];
}

// The key: one swatch and title per element, 12 apart, handed to the peripherals' snapshot.
TEST_F(MultiMap, SymbolKeyReachesTheSnapshot)
{
    Write_Opt_Bool(nullptr, "PERI2D", "SYMKEY", true);
    auto mm = Compiler(0);
    TRecording_Object_Factory f;
    ASSERT_TRUE(mm->Process_Grids());
    std::vector<std::string> texts;
    for (const std::string& t : f.Calls_Named({"Save_Text"})) texts.push_back(t);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_DOUBLE_EQ(Num(texts[0], 1), 17);
    EXPECT_DOUBLE_EQ(Num(texts[0], 2), 5);
    EXPECT_DOUBLE_EQ(Num(texts[1], 2), -7);
    EXPECT_EQ(Args(texts[1])[10], "\"B\"");
    Zb2D_Object key(zbChart);
    EXPECT_TRUE(Restore_Snapshot(&key));
    EXPECT_GE(key.Count(), 4);
}

// Elements past the 199th are left out with one warning; the drawn ones stay as they were.
TEST_F(MultiMap, ElementsPastTheLimitWarnOnce)
{
    Write_Opt_Int(nullptr, "GRID_MULTIMAP", "DIAGRAM_TYPE", 1);
    TMultiMap_Compiler mm(972);
    mm.Max_Radius = 1;
    mm.Zb2D = &map;
    for (int i = 1; i <= 199; ++i) mm.Initialize_Element("E" + std::to_string(i), Fill(Red), "");
    EXPECT_TRUE(log.Lines.empty());
    mm.Initialize_Element("E200", Fill(Blue), "");
    mm.Initialize_Element("E201", Fill(Blue), "");
    EXPECT_EQ(mm.Elements, 200);
    EXPECT_EQ(mm.Element[199].Title, "E199");
    int warnings = 0;
    for (const std::string& l : log.Lines) warnings += l.rfind("Warning: Maximum multivariate elements (199)", 0) == 0;
    EXPECT_EQ(warnings, 1) << ::testing::PrintToString(log.Lines);
    for (int i = 1; i <= 200; ++i) mm.Element[static_cast<std::size_t>(i)].Percent = 1.0 / 199;
    TRecording_Object_Factory f;
    mm.Plot_Diagram(0, 0);
    EXPECT_EQ(f.Calls_Named({"Save_Wedge"}).size(), 199u);
}
