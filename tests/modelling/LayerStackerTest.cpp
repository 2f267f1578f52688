// The layer stacker on tiny solids: slabs, plan inverse distance with and without sectors, the
// automatic slab height and the smoothing passes.
#include "modelling/Layer_Stacker.h"

#include "Solid_Modeler_Env.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

using LayerStacker = Modeler_Env;

TPoints Points_Of(const std::vector<xyzg_type>& pts)
{
    TPoints p;
    p.Initialize();
    for (const xyzg_type& q : pts) p.Add(q);
    return p;
}

TModOps Manual(double height, double exponent)
{
    TModOps o;
    o.IDWL_Layer_Height = height;
    o.IDWL_Exponent = exponent;
    return o;
}

}  // namespace

TEST_F(LayerStacker, SectorIndices)
{
    struct Case {
        double azimuth;
        int start, angle, want;
    };
    for (const Case& c : {Case{45, 0, 90, 0}, Case{180, 0, 90, 2}, Case{10, 30, 90, 3}, Case{359.6, 0, 90, 0},
                          Case{0.5, 0, 90, 0}, Case{88.5, 0, 90, 0}, Case{89.5, 0, 90, 1}})
        EXPECT_EQ(TLayer_Stacker::Sector_Of(c.azimuth, c.start, c.angle), c.want) << c.azimuth << " " << c.start;
}

TEST_F(LayerStacker, SlabsMeansAndPlanWeights)
{
    auto s = Make_Solid(6, 5, 4, 1.0);
    s->Ghost[5][4][3] = Defined_Node;  // defined, in a layer without points
    s->Model[5][4][3] = 7;
    // Layer 1 (z = 1, slab 0.5 .. 1.5) holds two points of node (1, 1) and one of (4, 1).
    const TPoints pts = Points_Of({{1, 1, 0.9, 10}, {1.2, 0.8, 1.4, 20}, {4, 1, 1.45, 40}, {0, 0, 0, 3}});
    ASSERT_TRUE(Run_Layer_Stacker(Manual(1, 1), pts, Whole(*s), s.get()));
    EXPECT_EQ(s->Model[1][1][1], 15);
    EXPECT_EQ(s->Model[4][1][1], 40);
    // Squared plan distances 1 and 4 with exponent 1.
    EXPECT_FLOAT_EQ(s->Model[2][1][1], static_cast<float>((15 / 1.0 + 40 / 4.0) / (1 + 0.25)));
    // Layers 2 and 3 hold no point: null, the defined voxel too, its state kept.
    EXPECT_EQ(s->Model[2][2][2], Null_Voxel);
    EXPECT_EQ(s->Ghost[2][2][2], Undefined_Node);
    EXPECT_EQ(s->Model[5][4][3], Null_Voxel);
    EXPECT_EQ(s->Ghost[5][4][3], Defined_Node);
    EXPECT_EQ(s->Model[3][3][0], 3);  // the one point of layer 0

    // A voxel-height multiplier below 0.5 is 0.5: the slab is a quarter voxel either side, so
    // the point at 1.4 is outside layer 1.
    auto t = Make_Solid(6, 5, 4, 1.0);
    TModOps o = Manual(0, 1);
    o.IDWL_Use_Voxel_Height = true;
    o.IDWL_Height_Multiplier = 0.2;
    ASSERT_TRUE(Run_Layer_Stacker(o, pts, Whole(*t), t.get()));
    EXPECT_EQ(t->Model[1][1][1], 10);
}

TEST_F(LayerStacker, SectorsKeepTheNearestCells)
{
    // Node (0, 0) of layer 0: cells north at plan distances 1 and 3, east at 2.
    const TPoints pts = Points_Of({{0, 1, 0, 10}, {0, 3, 0, 30}, {2, 0, 0, 20}});
    for (int per_sector : {1, 0}) {  // fewer than one counts as one
        auto s = Make_Solid(4, 4, 1, 1.0);
        TModOps o = Manual(1, 1);
        o.IDWL_Sector_Based = true;
        o.IDWL_Sectors = 4;
        o.IDWL_Starting_Angle = -45;
        o.IDWL_Points_Per_Sector = per_sector;
        ASSERT_TRUE(Run_Layer_Stacker(o, pts, Whole(*s), s.get()));
        EXPECT_FLOAT_EQ(s->Model[0][0][0], static_cast<float>((10 / 1.0 + 20 / 2.0) / (1 + 0.5))) << per_sector;
        for (std::size_t i = 0; i < s->Model.Count(); ++i) EXPECT_TRUE(std::isfinite(s->Model.Values()[i]));
    }
}

TEST_F(LayerStacker, AutomaticHeight)
{
    auto s = Make_Solid(6, 5, 6, 1.0);
    // Column (1, 1): 0, 2, 5 (smallest gap 2); column (3, 3): 1, 4 (3); a lone point elsewhere.
    const TPoints pts =
        Points_Of({{1, 1, 0, 1}, {1, 1, 2, 2}, {1, 1, 5, 3}, {3, 3, 1, 4}, {3, 3, 4, 5}, {5, 0, 3, 6}});
    double v = 0;
    std::string message;
    ASSERT_TRUE(Optimal_Zspacing(pts, *s, v, message));
    EXPECT_DOUBLE_EQ(v, 2.5);
    TModOps o = Manual(0, 2);
    o.IDWL_Auto_Height = true;
    TRecording_Logger log;
    const TPoints flat = Points_Of({{1, 1, 0, 1}, {3, 3, 1, 4}, {1, 1, 0, 2}});
    EXPECT_FALSE(Run_Layer_Stacker(o, flat, Whole(*s), s.get()));
    EXPECT_NE(log.Joined().find("no two control points lie one above the other"), std::string::npos);
    for (std::size_t i = 0; i < s->Ghost.Count(); ++i) EXPECT_EQ(s->Ghost.Values()[i], Undefined_Node);
}

TEST_F(LayerStacker, OneSmoothingPassSpreadsASingleValue)
{
    auto s = Make_Solid(5, 5, 5, 1.0);
    s->Ghost.Fill(Defined_Node);  // nothing to estimate; the smoothing works on values alone
    s->Model[2][2][2] = 8;
    TLayer_Stacker st;
    st.Solid = s.get();
    st.ModOps.IDWL_Smoothing = 1;
    TRecording_Logger log;
    ASSERT_TRUE(st.Smooth_Layers());
    ASSERT_GE(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[1], "26 Nodes Modified.");
    int valued = 0;
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 5; ++y)
            for (int z = 0; z < 5; ++z) {
                const bool near = std::abs(x - 2) <= 1 && std::abs(y - 2) <= 1 && std::abs(z - 2) <= 1;
                if (near) EXPECT_FLOAT_EQ(s->Model[x][y][z], 8);
                else EXPECT_EQ(s->Model[x][y][z], Null_Voxel);
                valued += near;
            }
    EXPECT_EQ(valued, 27);
}

TEST_F(LayerStacker, SameSolidOnEveryPool)
{
    const TPoints pts = Points_Of({{0.3, 0.2, 0.1, 5}, {4.7, 0.4, 2.2, 17}, {2.5, 3.9, 0.6, 9}, {5.2, 4.1, 3.3, 1},
                                   {1.1, 2.2, 2.8, 12}, {3.3, 1.7, 1.4, 7}, {0.5, 4.5, 3.9, 20}, {4.0, 3.0, 0.0, 3}});
    for (bool sectors : {false, true}) {
        TModOps o = Manual(2, 1.5);
        o.IDWL_Sector_Based = sectors;
        o.IDWL_Sectors = 6;
        o.IDWL_Points_Per_Sector = 2;
        o.IDWL_Smoothing = 1;
        const auto run = [&](int workers) {
            Configure_Thread_Pool(workers);
            auto s = Make_Solid(6, 5, 4, 1.0);
            EXPECT_TRUE(Run_Layer_Stacker(o, pts, Whole(*s), s.get()));
            return s;
        };
        const auto one = run(1);
        for (int workers : {3, 0}) {
            const auto other = run(workers);
            EXPECT_EQ(std::memcmp(other->Model.Values(), one->Model.Values(), one->Model.Count() * sizeof(float)), 0);
            EXPECT_EQ(std::memcmp(other->Ghost.Values(), one->Ghost.Values(), one->Ghost.Count()), 0);
        }
    }
}
