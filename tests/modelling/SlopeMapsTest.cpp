// Sinks, directional grids, strike/dip and gradient-vector maps: pits and flat-bottomed
// depressions raised, borders kept, the file form with its failures; a plane dipping east has
// aspect 90, strike 0 and an up-gradient arrow pointing west; sampling, lengths, widths and the
// layer of the gradient arrows.

#include "modelling/Gradient_Maps.h"
#include "modelling/Slope_Maps.h"

#include "plot2d/GPrime.h"
#include "plot2d/ZbObjectFactory.h"
#include "tests/modelling/GridMap_Env.h"
#include "tests/modelling/Recorded_Calls.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class Slope_Maps : public GridMap_Env {
protected:
    // 45 degrees down to the east.
    static std::unique_ptr<TVN_Grid> East_Dipping(int nx = 10, int ny = 7)
    {
        return Make_Grid(nx, ny, 0, 0, 10, 10, [](double x, double) { return 100 - x; });
    }
    static void Gv(const std::string& key, const std::string& v)
    {
        Write_Opt_String(nullptr, "GRADIENT_VECTOR_MAP", key, v);
    }
    static std::vector<double> Column(const TVN_Grid& g, int i)
    {
        std::vector<double> v;
        for (int j = 0; j < g.Y_Nodes; ++j) v.push_back(g.Node(i, j));
        return v;
    }
    TGPrime doc;
};

TEST_F(Slope_Maps, SinksAreRaisedAndBordersKept)
{
    // A one-node pit is raised to its lowest neighbour (12 at (1, 1)); the sweep then finds it
    // without a strictly lower neighbour and lifts it to the next level.
    auto pit = Make_Grid(5, 5, 0, 0, 1, 1, [](double x, double y) { return 10 + x + y; });
    pit->Save_Node(2, 2, 1);
    TSlopeMap::Remove_Sinks_In_Grid(*pit);
    EXPECT_EQ(pit->Node(2, 2), 13);
    EXPECT_EQ(pit->Node(1, 1), 12);

    // A flat-bottomed depression of two nodes is raised by the sweep, node by node; a low
    // border node stays where it is.
    auto bowl = Make_Grid(6, 5, 0, 0, 1, 1, [](double, double) { return 10.0; });
    bowl->Save_Node(2, 2, 4);
    bowl->Save_Node(3, 2, 4);
    bowl->Save_Node(0, 4, -5);
    TSlopeMap::Remove_Sinks_In_Grid(*bowl);
    EXPECT_EQ(bowl->Node(2, 2), 10);
    EXPECT_EQ(bowl->Node(3, 2), 10);
    EXPECT_EQ(bowl->Node(0, 4), -5);

    // An isolated no-data node inside data is raised like a pit.
    auto hole = Make_Grid(3, 3, 0, 0, 1, 1, [](double x, double) { return 5 + x; });
    hole->Save_Node(1, 1, -1e27);
    TSlopeMap::Remove_Sinks_In_Grid(*hole);
    EXPECT_FALSE(TVN_Grid::Is_Null(hole->Node(1, 1)));
    EXPECT_GE(hole->Node(1, 1), 5);

    // Without interior nodes nothing changes.
    auto thin = Make_Grid(2, 6, 0, 0, 1, 1, [](double x, double y) { return std::fmod(x * 7 + y * 3, 5); });
    auto before = Column(*thin, 1);
    TSlopeMap::Remove_Sinks_In_Grid(*thin);
    EXPECT_EQ(Column(*thin, 1), before);

    // A surface that drains to the border keeps every node.
    auto slope = Make_Grid(5, 5, 0, 0, 1, 1, [](double x, double y) { return x * 2 + y; });
    TSlopeMap::Remove_Sinks_In_Grid(*slope);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Column(*slope, i), Column(*Make_Grid(5, 5, 0, 0, 1, 1, [](double x, double y) {
                                              return x * 2 + y;
                                          }), i));
}

TEST_F(Slope_Maps, RemoveSinksReadsAndWritesGridFiles)
{
    auto pit = Make_Grid(4, 4, 0, 0, 1, 1, [](double, double) { return 3.0; });
    pit->Save_Node(1, 2, 0);
    const std::string in = tmp.dir() + "pit.VnGrd", out = tmp.dir() + "filled.VnGrd";
    ASSERT_TRUE(pit->Save(in, false));
    ASSERT_TRUE(TSlopeMap::Remove_Sinks(in, out));
    EXPECT_TRUE(log.Has_Line_Containing("... Done removing sinks."));
    TVN_Grid back;
    ASSERT_TRUE(back.Load(out, "", false));
    EXPECT_EQ(back.Node(1, 2), 3);
    EXPECT_FALSE(TSlopeMap::Remove_Sinks(tmp.dir() + "none.VnGrd", out));
    EXPECT_FALSE(TSlopeMap::Remove_Sinks(in, tmp.dir() + "no/such/folder/out.VnGrd"));
}

TEST_F(Slope_Maps, PlaneDippingEastHasAspectNinetyAndStrikeZero)
{
    auto g = East_Dipping();
    TSlopeMap sm;
    ASSERT_TRUE(sm.Create_Directional_Grids(*g, false, false, 0, 0));
    EXPECT_NEAR(sm.Aspect_Grid->Node(4, 3), 90, 1e-9);
    EXPECT_NEAR(sm.Slope_Grid->Node(4, 3), 45, 1e-9);
    EXPECT_NEAR(sm.Min_Slope, 45, 1e-9);
    EXPECT_NEAR(sm.Slope_Range, 0, 1e-9);
    EXPECT_EQ(g->Node(0, 0), 100);  // input unchanged
    sm.Discard_Directional_Grids();
    EXPECT_FALSE(sm.Slope_Grid || sm.Aspect_Grid);

    const std::string file = tmp.dir() + "east.VnGrd";
    ASSERT_TRUE(g->Save(file, false));
    Write_Opt_String(nullptr, "SLOPE_ASPECT", "INPUT_GRID", file);
    TSlopeMap map;
    map.zb2d = &doc;
    TRecording_Object_Factory rec;
    ASSERT_TRUE(map.sd_map(false, 0, 2));
    const auto sym = rec.Calls_Named({"Save_Strike_And_Dip_Symbol"});
    ASSERT_EQ(sym.size(), 70u);
    for (const auto& c : sym) {
        EXPECT_NEAR(Call_Num(c, 4), 0, 1e-9);   // strike
        EXPECT_NEAR(Call_Num(c, 5), 45, 1e-9);  // dip
        EXPECT_EQ(Call_Num(c, 6), 4);           // 0.4 x spacing
    }
    EXPECT_FALSE(map.Slope_Grid);

    Write_Opt_String(nullptr, "SLOPE_ASPECT", "INPUT_GRID", tmp.dir() + "none.VnGrd");
    EXPECT_FALSE(map.sd_map(false, 0, 1));
}

TEST_F(Slope_Maps, UpGradientArrowsOfAnEastDippingPlanePointWest)
{
    Gv("MIN_DIP", "0");
    Gv("MAX_DIP", "90");
    Gv("FREQUENCY", "3");
    Gv("LENGTH_MULTIPLIER", "1");
    Gv("MAX_THICKNESS", "5");
    auto g = East_Dipping();
    struct TCase {
        bool down, fixed_length;
        double dx;  // head x less tail x
    };
    for (const TCase& k : {TCase{false, true, -24}, TCase{true, true, 24}, TCase{false, false, 0}}) {
        Gv("DOWNGRADIENT", k.down ? "1" : "0");
        Gv("FIXED_LENGTH", k.fixed_length ? "1" : "0");
        TGradient_Vector_Map_Compiler gv;
        gv.Zb2D = &doc;
        gv.grid = g.get();
        TRecording_Object_Factory rec;
        ASSERT_TRUE(gv.Process());
        const auto arrows = rec.Calls_Named({"Save_Arrow"});
        // Columns 0, 3, 6, 9 and rows 0, 3, 6.
        ASSERT_EQ(arrows.size(), 12u);
        const auto& a = arrows[4];  // node (3, 3) at (30, 30)
        EXPECT_NEAR(Call_Num(a, 4) - Call_Num(a, 2), k.dx, 1e-9);
        EXPECT_NEAR(Call_Num(a, 5) - Call_Num(a, 3), 0, 1e-9);
        EXPECT_NEAR((Call_Num(a, 4) + Call_Num(a, 2)) / 2, 30, 1e-9);
        EXPECT_NEAR(Call_Num(a, 6), 0.2 * std::fabs(k.dx), 1e-9);
        EXPECT_EQ(Call_Args(a)[1], "SOLID/1/0/0.00") << "equal slopes: empty range, black, width 1";
    }
    int layer = -1;
    for (int i = 0; i < doc.Header().LayerCount(); ++i)
        if (doc.Header().GetLayerName(i) == "Gradient_Vectors") layer = i;
    EXPECT_GE(layer, 0);
}

TEST_F(Slope_Maps, GradientLengthsWidthsAndFilters)
{
    Gv("MIN_DIP", "0");
    Gv("MAX_DIP", "90");
    Gv("FREQUENCY", "1");
    Gv("LENGTH_MULTIPLIER", "2");
    Gv("MAX_THICKNESS", "4");
    // Steeper to the east: slopes grow along X.
    auto g = Make_Grid(4, 2, 0, 0, 1, 1, [](double x, double) { return -x * x / 2; });
    TGradient_Vector_Map_Compiler gv;
    gv.Zb2D = &doc;
    gv.grid = g.get();
    TRecording_Object_Factory rec;
    ASSERT_TRUE(gv.Process());
    const auto arrows = rec.Calls_Named({"Save_Arrow"});
    ASSERT_FALSE(arrows.empty());
    double longest = 0;
    for (const auto& a : arrows) {
        const double len = std::hypot(Call_Num(a, 4) - Call_Num(a, 2), Call_Num(a, 5) - Call_Num(a, 3));
        EXPECT_LE(len, 1 * 0.8 * 2 + 1e-9);
        longest = std::max(longest, len);
    }
    EXPECT_NEAR(longest, 1.6, 1e-9);  // the steepest node: r = 1
    bool widest = false;
    for (const auto& a : arrows) widest |= Call_Args(a)[1].rfind("SOLID/4/", 0) == 0;
    EXPECT_TRUE(widest);

    // A flat grid gets no arrow, and no layer.
    TGPrime flat_doc;
    auto flat = Make_Grid(3, 3, 0, 0, 1, 1, [](double, double) { return 7.0; });
    TGradient_Vector_Map_Compiler none;
    none.Zb2D = &flat_doc;
    none.grid = flat.get();
    const int layers = flat_doc.Header().LayerCount();
    ASSERT_TRUE(none.Process());
    EXPECT_EQ(flat_doc.Header().LayerCount(), layers);

    Gv("FREQUENCY", "0");
    TGradient_Vector_Map_Compiler bad;
    bad.Zb2D = &doc;
    bad.grid_name = tmp.dir() + "none.VnGrd";
    EXPECT_FALSE(bad.Process());
    EXPECT_TRUE(log.Has_Line_Containing("Error: Gradient-vector frequency must be greater than zero."));
    EXPECT_FALSE(log.Has_Line_Containing("none.VnGrd"));
}

}  // namespace
