#include "gridding/Directional_Gridding.h"

#include "Model_Test_Support.h"
#include "Point_Fixtures.h"
#include "datasheet/Particle_Core.h"
#include "tests/settings/Settings_Env.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class DirectionalGridding : public Settings_Env {
protected:
    TRecording_Logger log;
};

TVN_Grid Node_At_Origin() { return Lattice(0, 0, 1, 1, 1); }

// The weighted mean of two values with weights 1 / w1 and 1 / w2.
double Mean(double z1, double w1, double z2, double w2) { return (z1 / w1 + z2 / w2) / (1 / w1 + 1 / w2); }

TParticles Oriented(const std::vector<std::array<double, 5>>& rows)
{
    TParticles p;
    p.Initialize(Dip_Particles);
    for (const auto& r : rows) {
        TParticle q{};
        q.X3 = r[0], q.Y3 = r[1], q.Z3 = r[2], q.Azi1 = r[3], q.Dip1 = r[4];
        p.Add(q);
    }
    p.Finalize(0, false, true, "");
    return p;
}

}  // namespace

TEST_F(DirectionalGridding, BidirectionalWeightsAlongTheTrend)
{
    Open_Project("[GRIDDING]\nDWEIGHT_METHOD=1\nBIDIRECTIONAL_STRENGTH=2\nBIDIRECTIONAL_DIRECTION=360\n");
    // Direction 360 is taken as 180 (north-south). North and south at equal distance weigh the
    // same; east weighs e^(4s) less (s = 0.4).
    TVN_Grid g = Node_At_Origin();
    ASSERT_TRUE(Interpolate_Directional_Weighting(g, Point_Set({{0, 10, 10}, {0, -10, 30}}), false));
    EXPECT_NEAR(g.Node(0, 0), 20, 1e-9);
    EXPECT_EQ(g.MetaData, (TText_Lines{"Method: Directional Weighting", "  Bidirectional", "    Manual ",
                                       "      Bias Direction: 180.00", "      Bias Strength: 0.40"}));
    TVN_Grid h = Node_At_Origin();
    Interpolate_Directional_Weighting(h, Point_Set({{0, 10, 10}, {10, 0, 30}}), false);
    EXPECT_NEAR(h.Node(0, 0), Mean(10, 1, 30, std::exp(1.6)), 1e-9);
}

TEST_F(DirectionalGridding, UnidirectionalFavoursTheOppositeAzimuthAndClampsTheBias)
{
    struct Case {
        const char* bias;
        double used;
    };
    for (const Case c : {Case{"0.5", 0.5}, Case{"5", 1.0}, Case{"-1", 0.01}}) {
        Open_Project(std::string("[GRIDDING]\nDWEIGHT_METHOD=2\nUNIDIRECTIONAL_DIRECTION=90\nUNIDIRECTIONAL_BIAS=") +
                     c.bias + "\nUNIDIRECTIONAL_TOLERANCE=7\n");
        // Reference azimuth 270: a point due west has m = 0, due east m = 180.
        TVN_Grid g = Node_At_Origin();
        Interpolate_Directional_Weighting(g, Point_Set({{-10, 0, 10}, {10, 0, 30}}), false);
        EXPECT_NEAR(g.Node(0, 0), Mean(10, 1, 30, std::exp(4 * c.used)), 1e-9) << c.bias;
        EXPECT_EQ(g.MetaData[3], "    Bias Strength: " + std::string(c.used == 1.0 ? "1.00" : c.used == 0.5 ? "0.50" : "0.01"));
        EXPECT_EQ(g.MetaData[4], "    Bias Tolerance: 7.00");
    }
}

TEST_F(DirectionalGridding, CustomSectorTable)
{
    Open_Project("[GRIDDING]\nDWEIGHT_METHOD=3\nDWEIGHT_TABLE=Sectors\nDWTB_DEFAULT_EXPONENT=2\n");
    TVN_Grid missing = Node_At_Origin();
    Interpolate_Directional_Weighting(missing, Point_Set({{10, 0, 1}}), false);
    EXPECT_TRUE(log.Has("Error: The Directional Weighting Sector Table [Sectors] does not exist.") ||
                log.Joined().find("The Directional Weighting Sector Table [Sectors] does not exist.") !=
                    std::string::npos);

    auto old = Set_DW_Sector_Table_Reader([](const std::string& name, std::vector<TDW_Sector>& rows) {
        if (name != "Sectors") return false;
        rows = {{0, 90, 3}, {90, 360, 1}};
        return true;
    });
    // A point at azimuth exactly 90 (distance 10) takes exponent 1; one at azimuth 45 exponent 3.
    TVN_Grid g = Node_At_Origin();
    Interpolate_Directional_Weighting(g, Point_Set({{10, 0, 10}, {std::sqrt(2.0), std::sqrt(2.0), 30}}), false);
    EXPECT_NEAR(g.Node(0, 0), Mean(10, 10, 30, 8), 1e-9);
    EXPECT_EQ(g.MetaData.back(), "    Default Exponent 2");
    Set_DW_Sector_Table_Reader(old);
}

TEST_F(DirectionalGridding, DipPlanesAndPlainPoints)
{
    Open_Project("[SD_TO_GRID]\nUSE_ALL=1\n");
    // A plane through (0, 0, 100) dipping 45 degrees east: at x = 10 it lies at 90. A plain point
    // of value 50 sits as far from the node on the other side.
    TParticles p = Oriented({{0, 0, 100, 90, 45}});
    p.Add_XYZ(2, 20, 0, 50);
    p.Azi1.Dat.back() = No_Data_Value;
    p.Dip1.Dat.back() = No_Data_Value;
    TVN_Grid g = Lattice(10, 0, 1, 1, 1);
    Interpolate_Dip_Direction(g, p, false);
    EXPECT_NEAR(g.Node(0, 0), 70, 1e-9);
}

TEST_F(DirectionalGridding, DipNodeOnAPointTakesItsValue)
{
    Open_Project("[SD_TO_GRID]\nUSE_ALL=1\n");
    // Nodes at x = 0 and x = 10 sit on a plane point and a plain point: no division by zero,
    // each node takes that point's value.
    TParticles p = Oriented({{0, 0, 100, 90, 45}});
    p.Add_XYZ(2, 10, 0, 50);
    p.Azi1.Dat.back() = No_Data_Value;
    p.Dip1.Dat.back() = No_Data_Value;
    TVN_Grid g = Lattice(0, 0, 10, 3, 1);
    Interpolate_Dip_Direction(g, p, false);
    EXPECT_DOUBLE_EQ(g.Node(0, 0), 100);
    EXPECT_DOUBLE_EQ(g.Node(1, 0), 50);
    EXPECT_TRUE(std::isfinite(g.Node(2, 0)));
    EXPECT_FALSE(TVN_Grid::Is_Null(g.Node(2, 0)));
}
