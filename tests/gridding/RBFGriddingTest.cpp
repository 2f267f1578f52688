/*
 * Runs Interpolate_RBF2D on small lattices and checks node values, point population, log lines and
 * the text of a refusal. The fault settings come from the text given to Open_Project, so a project
 * is opened before the interpolation it should affect. The interpolation also changes the point
 * set passed to it, so runs that are compared start from separate copies.
 */
#include "gridding/RBF_Gridding.h"

#include "Model_Test_Support.h"
#include "Point_Fixtures.h"
#include "platform/Exceptions.h"
#include "tests/settings/Settings_Env.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class RBFGridding : public Settings_Env {
protected:
    TRecording_Logger log;
};

void Node_Range(const TVN_Grid& g, double& lo, double& hi)
{
    // Starts inverted so that the first node replaces both bounds; a grid without nodes would come
    // back with lo above hi.
    lo = 1e300, hi = -1e300;
    for (int x = 0; x < g.X_Nodes; ++x)
        for (int y = 0; y < g.Y_Nodes; ++y) lo = std::min(lo, g.Node(x, y)), hi = std::max(hi, g.Node(x, y));
}

}  // namespace

TEST_F(RBFGridding, ConsolidatesPerNodeAndStretchesToTheInputRange)
{
    Open_Project("");
    // Two points snap to node (1, 1) and become one of value 15.
    TParticles p = Point_Set({{10.2, 9.9, 10}, {9.8, 10.1, 20}, {0, 0, 5}, {40, 30, 30}, {30, 0, 12}});
    TVN_Grid g = Lattice(0, 0, 10, 5, 4);
    ASSERT_TRUE(Interpolate_RBF2D(g, p, false));
    EXPECT_TRUE(log.Has("Points Consolidated: Initial Population = 5 Final Population = 4"));
    EXPECT_EQ(p.Population, 4 + 6);  // the corners (0, 0) and (40, 30) already hold points
    double lo = 0, hi = 0;
    Node_Range(g, lo, hi);
    EXPECT_NEAR(lo, 5, 1e-9);
    EXPECT_NEAR(hi, 30, 1e-9);
}

TEST_F(RBFGridding, EqualValuesGiveAFlatGrid)
{
    Open_Project("");
    TParticles p = Point_Set({{0, 0, 7}, {20, 10, 7}, {30, 30, 7}});
    TVN_Grid g = Lattice(0, 0, 10, 4, 4);
    // Equal inputs make the input range zero wide, so there is no spread to stretch to; the nodes
    // must still come out as 7.
    Interpolate_RBF2D(g, p, false);
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y) EXPECT_DOUBLE_EQ(g.Node(x, y), 7);
}

TEST_F(RBFGridding, FaultMultiplierOneChangesNothing)
{
    TParticles p = Point_Set({{0, 0, 1}, {30, 0, 9}, {10, 30, 4}, {30, 30, 2}});
    Open_Project("");
    TVN_Grid plain = Lattice(0, 0, 10, 4, 4);
    TParticles a = p;
    Interpolate_RBF2D(plain, a, false);
    Open_Project("[RBF2D]\nFAULT_MULTIPLIER=1\nFAULT_DECAY_RATE=0.5\n");
    TVN_Grid faulted = Lattice(0, 0, 10, 4, 4);
    // From y = -5 to 35 the fault overshoots the 0 to 30 lattice at both ends, so no straight line
    // between nodes on opposite sides of x = 15 gets round it.
    faulted.Fault_Segments.push_back(TTriSegment{1, {15, -5, 0}, {15, 35, 0}});
    TParticles b = p;
    Interpolate_RBF2D(faulted, b, true);
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y) EXPECT_NEAR(faulted.Node(x, y), plain.Node(x, y), 1e-9);
    // A real multiplier pulls the nodes beside the fault toward their own side.
    Open_Project("[RBF2D]\nFAULT_MULTIPLIER=100\nFAULT_DECAY_RATE=0\n");
    TVN_Grid strong = Lattice(0, 0, 10, 4, 4);
    strong.Fault_Segments = faulted.Fault_Segments;
    TParticles c = p;
    Interpolate_RBF2D(strong, c, true);
    // Node (1, 0) is at (10, 0), 5 units from the fault. The check asks for a change, not for its
    // direction.
    EXPECT_GT(std::fabs(strong.Node(1, 0) - plain.Node(1, 0)), 1e-6);
}

TEST_F(RBFGridding, RefusesASystemTooLargeForMemory)
{
    Open_Project("");
    // One point per node of a 90 x 90 grid: 8100 + 8 equations, beyond the limit.
    std::vector<std::array<double, 3>> xyz;
    // Every point has a node to itself, so consolidation cannot bring the 90 * 90 = 8100 points
    // down.
    for (int x = 0; x < 90; ++x)
        for (int y = 0; y < 90; ++y) xyz.push_back({double(x), double(y), double(x + y)});
    TParticles p = Point_Set(xyz);
    TVN_Grid g = Lattice(0, 0, 1, 90, 90);
    try {
        Interpolate_RBF2D(g, p, false);
        FAIL() << "no refusal";
    } catch (const Exception& e) {
        EXPECT_NE(std::string(e.what()).find("8108 points"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("limit of 8000"), std::string::npos) << e.what();
    }
}
