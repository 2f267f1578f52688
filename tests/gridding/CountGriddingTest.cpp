#include "gridding/Count_Gridding.h"

#include "Model_Test_Support.h"
#include "Point_Fixtures.h"
#include "tests/settings/Settings_Env.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class CountGridding : public Settings_Env {
protected:
    TRecording_Logger log;
};

}  // namespace

TEST_F(CountGridding, ClosestPointKeepsPointsBeyondTheGrid)
{
    Open_Project("");
    // Both points lie outside the grid's extent; they are still the nearest of the nodes.
    const TParticles p = Point_Set({{-5, 0, 7}, {25, 10, 9}});
    TVN_Grid g = Lattice(0, 0, 10, 3, 2);
    Interpolate_Closest_Point(g, p, false);
    EXPECT_EQ(g.Node(0, 0), 7);
    EXPECT_EQ(g.Node(2, 1), 9);
    EXPECT_EQ(g.MetaData.front(), "Method: Closest Point");
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 2; ++y) EXPECT_FALSE(TVN_Grid::Is_Null(g.Node(x, y)));
}

TEST_F(CountGridding, ClosestPointAcrossAFaultIsInfilled)
{
    Open_Project("");
    // A fault at x = 15 between the nodes x = 10 and x = 20; node 20's nearest point (x = 12)
    // lies across it, so node 20 is infilled from its own side instead.
    const TParticles p = Point_Set({{0, 0, 1}, {12, 0, 2}, {40, 0, 5}});
    TVN_Grid g = Lattice(0, 0, 10, 5, 1);
    g.Fault_Segments.push_back(TTriSegment{1, {15, -10, 0}, {15, 10, 0}});
    Interpolate_Closest_Point(g, p, true);
    EXPECT_EQ(g.Node(1, 0), 2);
    EXPECT_NE(g.Node(2, 0), 2);
    EXPECT_FALSE(TVN_Grid::Is_Null(g.Node(2, 0)));
}

TEST_F(CountGridding, DistanceToPoint)
{
    Open_Project("");
    const TParticles p = Point_Set({{0, 0, 1}});
    TVN_Grid g = Lattice(0, 0, 10, 3, 1);
    Interpolate_Distance_To_Closest_Point(g, p, false);
    EXPECT_EQ(g.Node(0, 0), 0);
    EXPECT_DOUBLE_EQ(g.Node(2, 0), 20);
    // Across a fault with the multiplier 100 a point counts 10 times farther away.
    TVN_Grid f = Lattice(0, 0, 10, 3, 1);
    f.Fault_Segments.push_back(TTriSegment{1, {5, -10, 0}, {5, 10, 0}});
    Interpolate_Distance_To_Closest_Point(f, p, true);
    EXPECT_DOUBLE_EQ(f.Node(1, 0), 100);
    // Without points every node is 1e27.
    TVN_Grid e = Lattice(0, 0, 10, 2, 1);
    Interpolate_Distance_To_Closest_Point(e, Point_Set({}), false);
    EXPECT_EQ(e.Node(1, 0), 1e27);
}

TEST_F(CountGridding, FrequencyCountsPointsOnSharedEdgesTwice)
{
    Open_Project("");
    const TParticles p = Point_Set({{5, 0, 3}, {0, 0, 4}, {21, 0, 100}});
    TVN_Grid density = Lattice(0, 0, 10, 3, 1);
    Interpolate_Frequency(density, p, 12);
    EXPECT_EQ(density.Node(0, 0), 2);
    EXPECT_EQ(density.Node(1, 0), 1);
    EXPECT_EQ(density.Node(2, 0), 1);
    EXPECT_EQ(density.MetaData.back(), "Method: Sample Density");
    TVN_Grid sum = Lattice(0, 0, 10, 3, 1);
    Interpolate_Frequency(sum, p, 11);
    EXPECT_EQ(sum.Node(0, 0), 7);
    EXPECT_EQ(sum.Node(1, 0), 3);
    EXPECT_EQ(sum.MetaData.back(), "Method: Cumulative Frequency");
}

TEST_F(CountGridding, RadialCountInColumnSpacings)
{
    Open_Project("[RADIAL_COUNT]\nRADIUS=2\n");
    const TParticles p = Point_Set({{0, 0, 1}, {50, 0, 1}, {50.5, 0, 1}, {0, 30, 1}});
    TVN_Grid g = Lattice(0, 0, 25, 1, 1);
    Interpolate_Radial_Count(g, p, false);
    EXPECT_EQ(g.Node(0, 0), 3);  // within 50 units, the bound included
    g.Fault_Segments.push_back(TTriSegment{1, {-10, 15, 0}, {10, 15, 0}});
    Interpolate_Radial_Count(g, p, true);
    EXPECT_EQ(g.Node(0, 0), 2);

    Open_Project("");
    TVN_Grid h = Lattice(0, 0, 25, 1, 1);
    Interpolate_Radial_Count(h, Point_Set({{0, 0, 1}, {0.0001, 0, 1}, {1, 0, 1}}), false);
    EXPECT_EQ(h.Node(0, 0), 2);  // radius 0: only points within the coincidence tolerance
}
