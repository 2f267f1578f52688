#include "gridding/ABOS_Gridding.h"

#include "Model_Test_Support.h"
#include "Point_Fixtures.h"
#include "tests/settings/Settings_Env.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class ABOSGridding : public Settings_Env {
protected:
    void SetUp() override
    {
        Settings_Env::SetUp();
        Open_Project("");
    }
    TRecording_Logger log;
};

bool Has_Line(const TVN_Grid& g, const std::string& line)
{
    for (const std::string& l : g.MetaData)
        if (l == line) return true;
    return false;
}

}  // namespace

TEST_F(ABOSGridding, RefusesMissingInput)
{
    TVN_Grid g = Lattice(0, 0, 1, 3, 3);
    EXPECT_FALSE(Interpolate_ABOS(nullptr, Point_Set({{0, 0, 1}}), 0.5, 1, 1, 25, false));
    EXPECT_FALSE(Interpolate_ABOS(&g, Point_Set({}), 0.5, 1, 1, 25, false));
    EXPECT_TRUE(g.MetaData.empty());
}

TEST_F(ABOSGridding, OnePointGivesAFlatGridAfterOnePass)
{
    // Two inputs at the same location merge into one point of their mean, 6.
    TVN_Grid g = Lattice(0, 0, 10, 6, 5);
    ASSERT_TRUE(Interpolate_ABOS(&g, Point_Set({{20, 20, 4}, {20, 20, 8}}), 0.5, 1, 1, 25, false));
    for (int x = 0; x < 6; ++x)
        for (int y = 0; y < 5; ++y) EXPECT_NEAR(g.Node(x, y), 6, 1e-12);
    EXPECT_TRUE(Has_Line(g, "  Iterations: 1"));
    EXPECT_EQ(g.MetaData.front(), "Method: ABOS (Approximation Based On Smoothing)");
    EXPECT_TRUE(Has_Line(g, "  Faulting: disabled"));
}

TEST_F(ABOSGridding, MatchesThePointsWithinTheTolerance)
{
    const TParticles p = Point_Set({{0, 0, 0}, {90, 0, 30}, {0, 90, 60}, {90, 90, 100}, {40, 50, 45}, {70, 20, 25}});
    for (int tension : {0, 1, 2, 3}) {
        TVN_Grid g = Lattice(0, 0, 10, 10, 10);
        ASSERT_TRUE(Interpolate_ABOS(&g, p, 0.5, 1, tension, 100, false));
        // The points sit on nodes: each node there is within 1 % of the range (1.0).
        EXPECT_NEAR(g.Node(0, 0), 0, 1.0) << tension;
        EXPECT_NEAR(g.Node(9, 9), 100, 1.0) << tension;
        EXPECT_NEAR(g.Node(4, 5), 45, 1.0) << tension;
        EXPECT_TRUE(Has_Line(g, "  Linear tension: " + std::to_string(tension)));
    }
    // One pass only: reported even when the tolerance is not met.
    TVN_Grid one = Lattice(0, 0, 10, 10, 10);
    Interpolate_ABOS(&one, p, 0, 0.0001, 1, 1, false);
    EXPECT_TRUE(Has_Line(one, "  Iterations: 1"));
    EXPECT_TRUE(Has_Line(one, "  Smoothness: 0"));
}

TEST_F(ABOSGridding, FaultKeepsNodesOnTheirOwnSide)
{
    // A fault at x = 45: the nodes west of it follow the western point, not the nearer eastern
    // one.
    const TParticles p = Point_Set({{0, 0, 0}, {0, 40, 0}, {50, 0, 100}, {50, 40, 100}});
    TVN_Grid g = Lattice(0, 0, 10, 6, 5);
    g.Fault_Segments.push_back(TTriSegment{1, {45, -10, 0}, {45, 50, 0}});
    ASSERT_TRUE(Interpolate_ABOS(&g, p, 0.5, 1, 1, 25, true));
    EXPECT_TRUE(g.Faulted);
    EXPECT_LT(g.Node(4, 2), 50);
    EXPECT_NEAR(g.Node(5, 2), 100, 2);
    EXPECT_TRUE(Has_Line(g, "  Faulting: enabled"));
    EXPECT_TRUE(Has_Line(g, "  Fault distance multiplier: 100"));
    TVN_Grid plain = Lattice(0, 0, 10, 6, 5);
    Interpolate_ABOS(&plain, p, 0.5, 1, 1, 25, false);
    EXPECT_GT(plain.Node(4, 2), g.Node(4, 2));
}
