/*
 * Runs inverse distance gridding on small point sets whose node values can be worked out by hand,
 * and on larger sets against a full scan or a second run. The helpers turn coordinate lists into
 * finalized particle sets, and the fixture writes a project whose [GRIDDING] section holds the
 * neighbour count and the sector radius, which the gridding call does not take as arguments. A
 * test of Interpolate_IDW therefore calls Use first, and again whenever it needs other settings.
 * The worker and abort tests change process-wide state and put it back before they end.
 */
#include "gridding/IDW_Gridding.h"

#include "Model_Test_Support.h"
#include "core/Cancellation.h"
#include "core/VN_MultiThread.h"
#include "datasheet/Particle_Core.h"
#include "gridding/VN_Grid.h"
#include "tests/settings/Settings_Env.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <random>

namespace {

// Ids run from 1 in list order, and Finalize follows the last Add_XYZ, so the set must not be
// extended afterwards.
TParticles Points(const std::vector<std::array<double, 3>>& xyz)
{
    TParticles p;
    p.Initialize(XYZ_Particles);
    int id = 0;
    for (const auto& q : xyz) p.Add_XYZ(++id, q[0], q[1], q[2]);
    p.Finalize(0, false, true, "");
    return p;
}

TParticles Scattered(int n, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> u(0, 100);
    std::normal_distribution<double> noise(0, 0.5);
    std::vector<std::array<double, 3>> xyz;
    for (int i = 0; i < n; ++i) {
        // Separate declarators are evaluated left to right, so x takes its draw before y and a
        // seed gives the same points on each call.
        const double x = u(rng), y = u(rng);
        xyz.push_back({x, y, std::sin(x / 15) * 20 + y * 0.3 + noise(rng)});
    }
    return Points(xyz);
}

// Compares bit patterns, which is stricter than ==: 0.0 and -0.0 count as different. The counts
// are compared first so that memcmp cannot run past the shorter grid.
bool Same_Nodes(const TVN_Grid& a, const TVN_Grid& b)
{
    return a.Data.Count() == b.Data.Count() &&
           std::memcmp(a.Data.Values(), b.Data.Values(), a.Data.Count() * sizeof(double)) == 0;
}

class IDWGridding : public Settings_Env {
protected:
    // The text in more lands in the same [GRIDDING] section, so it must be whole KEY=value lines,
    // each with its newline.
    void Use(int inverse_points, const std::string& more = "")
    {
        Open_Project("[GRIDDING]\nINVERSE_POINTS=" + std::to_string(inverse_points) + "\n" + more);
    }
    // Becomes the current logger when the fixture is built, so messages logged during a test can
    // be looked up with Has.
    TRecording_Logger log;
};

// One node at (x, y).
TVN_Grid One_Node(double x, double y)
{
    TVN_Grid g;
    g.Set_Dimensions_And_Allocate_Grid_Memory(x, 1, 1, y, 1, 1);
    return g;
}

}  // namespace

TEST_F(IDWGridding, NearestPointsWeighByInverseDistance)
{
    // With two neighbours the point at (1, 50) must add nothing. At weight 1/2500 its 1000 would
    // lift the node from 15 to about 15.2.
    Use(2);
    const TParticles p = Points({{0, 0, 10}, {2, 0, 20}, {1, 50, 1000}});
    TVN_Grid g = One_Node(1, 0);
    ASSERT_TRUE(Interpolate_IDW(g, p, 2, false, 0, 0, false, false, 0, 0, 0));
    EXPECT_DOUBLE_EQ(g.Node(0, 0), 15);  // two symmetric neighbours, half each
    EXPECT_EQ(g.MetaData, (TText_Lines{"Method: Inverse Distance", "  Weighting Exponent: 2.00",
                                        "  Sector Based Search 0"}));
    EXPECT_EQ(g.Conc, nullptr);

    // Distances 1 and 3 with exponent 1: weights 1 and 1/3.
    TVN_Grid h = One_Node(1, 0);
    const TParticles q = Points({{0, 0, 10}, {4, 0, 50}});
    ASSERT_TRUE(Interpolate_IDW(h, q, 1, false, 0, 0, false, false, 0, 0, 0));
    // Comes to (10 + 16.667) / 1.333 = 20.
    EXPECT_DOUBLE_EQ(h.Node(0, 0), (10 + 50 / 3.0) / (1 + 1 / 3.0));
}

TEST_F(IDWGridding, NodesAreTheMeansOfAScanOfEveryPoint)
{
    // Scattered points and a grid whose first node sits on a point and whose second lies
    // 1.2e-7 from one (no exact hit): each node against the nearest-first sum of a full scan.
    Use(16);
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> u(0, 100);
    // Node (1, 0) lies at x 10 + 1.5 = 11.5, so the second point is 1.2e-7 away, just over the
    // 1e-7 that the scan below counts as a hit. It is weighed like the others, but with exponent 2
    // its weight is near 7e13 and the node ends up very close to -3.
    std::vector<std::array<double, 3>> xyz{{10, 20, 7}, {11.5 + 1.2e-7, 20, -3}};
    for (int i = 0; i < 2000; ++i) xyz.push_back({u(rng), u(rng), u(rng) - 50});
    const TParticles p = Points(xyz);
    for (const double e : {2.0, 3.0, 1.5}) {
        SCOPED_TRACE(e);
        TVN_Grid g;
        g.Set_Dimensions_And_Allocate_Grid_Memory(10, 1.5, 60, 20, 1.25, 60);
        ASSERT_TRUE(Interpolate_IDW(g, p, e, false, 0, 0, false, false, 0, 0, 0));
        EXPECT_EQ(g.Node(0, 0), 7);
        for (int x = 0; x < g.X_Nodes; ++x)
            for (int y = 0; y < g.Y_Nodes; ++y) {
                const double nx = g.X_Global(x), ny = g.Y_Global(y);
                // Pairs sort by distance and then by index, so equal distances keep the order of
                // the list.
                std::vector<std::pair<double, std::size_t>> by;
                for (std::size_t i = 0; i < xyz.size(); ++i)
                    by.push_back({std::hypot(xyz[i][0] - nx, xyz[i][1] - ny), i});
                std::sort(by.begin(), by.end());
                double want = xyz[by[0].second][2];
                if (by[0].first > 1e-7) {
                    double s1 = 0, s2 = 0;
                    // Must match the 16 given to Use. Adding from the nearest outwards fixes the
                    // rounding of both sums.
                    for (std::size_t k = 0; k < 16; ++k) {
                        const double w = std::pow(by[k].first, e);
                        s1 += xyz[by[k].second][2] / w;
                        s2 += 1 / w;
                    }
                    want = s1 / s2;
                }
                // The tolerance grows with the value and stays at 1e-11 for results smaller than
                // 1.
                ASSERT_NEAR(g.Node(x, y), want, 1e-11 * std::max(1.0, std::fabs(want))) << x << " " << y;
            }
    }
}

TEST_F(IDWGridding, ExactHitsAndMergedPoints)
{
    Use(3);
    // Two values at one location act as one point with their mean.
    const TParticles p = Points({{0, 0, 10}, {0, 0, 30}, {10, 0, 99}, {0, 10, 7}});
    TVN_Grid g;
    g.Set_Dimensions_And_Allocate_Grid_Memory(0, 5, 3, 0, 5, 1);
    // This segment passes through (0, 0), the first node. Nodes 0 and 2 sit on points at x 0 and
    // 10, so their values must come through untouched by fault and damping.
    g.Fault_Segments.push_back(TTriSegment{1, {-1, 1, 0}, {1, -1, 0}});
    ASSERT_TRUE(Interpolate_IDW(g, p, 2, false, 0, 0, true, true, 2, 1.5, 0));
    EXPECT_EQ(g.Node(0, 0), 20);  // before faults and concentration
    EXPECT_EQ(g.Node(2, 0), 99);
    EXPECT_TRUE(std::find(g.MetaData.begin(), g.MetaData.end(), "Concentration enabled") != g.MetaData.end());

    // No neighbours is not an error: the call succeeds and the node is null.
    Use(0);
    TVN_Grid none = One_Node(3, 3);
    ASSERT_TRUE(Interpolate_IDW(none, p, 2, false, 0, 0, false, false, 0, 0, 0));
    EXPECT_TRUE(TVN_Grid::Is_Null(none.Node(0, 0)));
}

TEST_F(IDWGridding, FaultAndConcentration)
{
    Use(2);
    const TParticles p = Points({{0, 0, 10}, {2, 0, 20}});
    TVN_Grid g = One_Node(1, 0);
    // The line x = 1.5 stands between the node at x 1 and the point at x 2, while the equally
    // distant point at x 0 is on the node's side. The result is about 10.001 instead of 15.
    g.Fault_Segments.push_back(TTriSegment{1, {1.5, -1, 0}, {1.5, 1, 0}});
    ASSERT_TRUE(Interpolate_IDW(g, p, 2, false, 0, 0, true, false, 0, 0, 0));
    // Across the fault the weight falls to 100^-2 of the near side's.
    EXPECT_NEAR(g.Node(0, 0), (10 + 20 * 1e-4) / (1 + 1e-4), 1e-12);

    // Damping: the farther point keeps 1.5^-(3^2 / 1) of its value.
    const TParticles q = Points({{0, 0, 10}, {4, 0, 10}});
    TVN_Grid h = One_Node(1, 0);
    ASSERT_TRUE(Interpolate_IDW(h, q, 1, false, 0, 0, false, true, 1, 1.5, 0));
    // Diagonal of the one-node grid (1,0)-(2,1) is below 100, so distances are not rescaled.
    const double near = 10 * std::pow(1.5, -1.0), far = 10 * std::pow(1.5, -9.0);
    // Damping shrinks the values but not the weights, so two points of value 10 do not give 10:
    // (6.667 + 0.260 / 3) / 1.333 is about 5.07.
    EXPECT_NEAR(h.Node(0, 0), (near + far / 3) / (1 + 1 / 3.0), 1e-12);
}

TEST_F(IDWGridding, SectorSearch)
{
    // INVERSE_POINTS is 0 here and the nodes are still filled, so a sector search takes its point
    // count from the call and not from this setting.
    Use(0, "SECTOR_DIST_TYPE=0\nSECTOR_UNITS_RADIUS=5\n");
    // East (azimuth 90) lies in sectors 0 and 1 of four and counts twice; the south-west point
    // at the same distance once.
    const TParticles p = Points({{1, 0, 10}, {-0.6, -0.8, 40}, {30, 30, 1000}});
    TVN_Grid g = One_Node(0, 0);
    ASSERT_TRUE(Interpolate_IDW(g, p, 2, true, 4, 3, false, false, 0, 0, 0));
    // (10 + 10 + 40) / 3 = 20, all at distance 1. The point at (30, 30) is about 42 away, outside
    // the radius of 5.
    EXPECT_NEAR(g.Node(0, 0), 20, 1e-12);
    EXPECT_EQ(g.MetaData[2], "  Sector Based Search -1");
    EXPECT_EQ(g.MetaData[3], "    4 Sectors");
    EXPECT_EQ(g.MetaData[4], "    3 Points Per Sector");
    EXPECT_EQ(g.MetaData[5], "    Search Radius: 5.00");

    // One point per sector keeps the nearest; a request beyond 25 per sector is honoured.
    const TParticles q = Points({{1, 1, 10}, {2, 2, 100}, {3, 3, 1000}, {-1, -1, 10}});
    TVN_Grid one = One_Node(0, 0);
    ASSERT_TRUE(Interpolate_IDW(one, q, 2, true, 4, 1, false, false, 0, 0, 0));
    // The first three points share one direction, so only the nearest of them counts, and the
    // opposite sector adds another 10.
    EXPECT_NEAR(one.Node(0, 0), 10, 1e-12);
    TVN_Grid many = One_Node(0, 0);
    ASSERT_TRUE(Interpolate_IDW(many, q, 2, true, 4, 40, false, false, 0, 0, 0));
    // Squared distances are 2, 8 and 18, and the opposite point shares the 2. The node comes to
    // about 66.1.
    const double w1 = 1 / 2.0, w2 = 1 / 8.0, w3 = 1 / 18.0;
    EXPECT_NEAR(many.Node(0, 0), (10 * w1 + 100 * w2 + 1000 * w3 + 10 * w1) / (2 * w1 + w2 + w3), 1e-9);

    // A radius of 0 finds only points on the node.
    Use(0, "SECTOR_DIST_TYPE=0\nSECTOR_UNITS_RADIUS=0\n");
    TVN_Grid z;
    // Nodes at x 0 and 1; only the second has a point of p exactly on it.
    z.Set_Dimensions_And_Allocate_Grid_Memory(0, 1, 2, 0, 1, 1);
    ASSERT_TRUE(Interpolate_IDW(z, p, 2, true, 4, 3, false, false, 0, 0, 0));
    EXPECT_TRUE(TVN_Grid::Is_Null(z.Node(0, 0)));
    EXPECT_EQ(z.Node(1, 0), 10);

    // Settings the storage cannot take are refused.
    TVN_Grid bad = One_Node(0, 0);
    EXPECT_FALSE(Interpolate_IDW(bad, p, 2, true, 0, 3, false, false, 0, 0, 0));
    EXPECT_TRUE(log.Has("Error: Sector search needs 1 to 360 sectors and at least one point per sector (0 sectors, "
                        "3 points per sector)."));
}

TEST_F(IDWGridding, SectorRadiusAsPercentOfTheDiagonal)
{
    Use(0, "SECTOR_DIST_TYPE=1\nSECTOR_PERCENT_RADIUS=10\n");
    const TParticles p = Points({{0, 0, 10}, {12, 0, 20}});
    TVN_Grid g;
    // The diagonal is taken over 10 cells of 10 each way, not over the 90 between the outer nodes,
    // so 10 percent gives 14.14 and not 12.73.
    g.Set_Dimensions_And_Allocate_Grid_Memory(1, 10, 10, 0, 10, 10);  // diagonal 100 * sqrt(2)
    ASSERT_TRUE(Interpolate_IDW(g, p, 2, true, 4, 3, false, false, 0, 0, 0));
    EXPECT_EQ(g.MetaData.back(), "    Search Radius: 14.14");
    // The points lie 1 west and 11 east of the node, both within the radius. Each is on a sector
    // border and counts twice, which cancels out of the mean.
    EXPECT_NEAR(g.Node(0, 0), (10 + 20 / 121.0) / (1 + 1 / 121.0), 1e-9);
    EXPECT_TRUE(TVN_Grid::Is_Null(g.Node(9, 9)));
}

TEST_F(IDWGridding, SimpleInverseDistanceUsesEveryPoint)
{
    const TParticles p = Points({{0, 0, 10}, {2, 0, 20}, {1, 1, 40}});
    TVN_Grid g;
    g.Set_Dimensions_And_Allocate_Grid_Memory(0, 1, 3, 0, 1, 1);
    ASSERT_TRUE(Interpolate_IDW_Dumb(g, p));
    EXPECT_EQ(g.Node(0, 0), 10);
    EXPECT_EQ(g.Node(2, 0), 20);
    EXPECT_DOUBLE_EQ(g.Node(1, 0), 70.0 / 3);  // all three at distance 1
    EXPECT_EQ(g.MetaData, (TText_Lines{"Method: Simple Inverse Distance"}));
    // The range is that of the nodes, not of the points: the 40 at (1, 1) is on no node and does
    // not show.
    EXPECT_EQ(g.Z_Min, 10);
    EXPECT_DOUBLE_EQ(g.Z_Max, 70.0 / 3);
}

TEST_F(IDWGridding, GridsDoNotDependOnTheNumberOfWorkers)
{
    Use(16, "SECTOR_DIST_TYPE=0\nSECTOR_UNITS_RADIUS=12\n");
    const TParticles p = Scattered(3000, 11);
    struct TCase {
        const char* name;
        bool sectors, faulted_and_damped;
        double exponent;
        int columns;  // two: a row's first node lies near the last row's end, which a worker may not have done
    };
    const TCase cases[] = {
        {"nearest, faults, damping", false, true, 2.5, 90}, {"sectors, faults, damping", true, true, 2.5, 90},
        {"nearest, power 2", false, false, 2, 90},          {"nearest, power 2.5", false, false, 2.5, 90},
        {"nearest, power 2, two columns", false, false, 2, 2},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Sets the pool before gridding, so both runs get the same points and settings and differ
        // only in the worker count.
        const auto run = [&](int workers) {
            Configure_Thread_Pool(workers);
            auto g = std::make_unique<TVN_Grid>();
            g->Set_Dimensions_And_Allocate_Grid_Memory(-5, 1.3, c.columns, -5, 1.1, c.columns == 2 ? 900 : 100);
            if (c.faulted_and_damped) g->Fault_Segments.push_back(TTriSegment{1, {20, -10, 0}, {60, 110, 0}});
            EXPECT_TRUE(Interpolate_IDW(*g, p, c.exponent, c.sectors, 8, 4, c.faulted_and_damped,
                                        c.faulted_and_damped, 3, 1.2, 2));
            return g;
        };
        const auto one = run(1);
        const auto all = run(0);
        // Equal to the last bit, so how the rows are shared out must not change the order in which
        // a node's terms are added.
        EXPECT_TRUE(Same_Nodes(*one, *all));
        EXPECT_EQ(one->Z_Min, all->Z_Min);
        EXPECT_EQ(one->Z_Max, all->Z_Max);
    }
    // Runs only after the last case; later tests in the process use this pool.
    Configure_Thread_Pool(0);
}

TEST_F(IDWGridding, AnAbortStopsTheWorkers)
{
    Use(8);
    const TParticles p = Scattered(200, 3);
    TVN_Grid g;
    g.Set_Dimensions_And_Allocate_Grid_Memory(0, 1, 20, 0, 1, 20);
    // Raised before the call, so both gridding functions must notice it and return false. The flag
    // is global: left set, it would stop gridding in later tests too.
    Request_Global_Abort();
    EXPECT_FALSE(Interpolate_IDW(g, p, 2, false, 0, 0, false, false, 0, 0, 0));
    EXPECT_FALSE(Interpolate_IDW_Dumb(g, p));
    Clear_Global_Abort();
    // The same grid and points work again once the flag is cleared, so an aborted run leaves both
    // usable.
    EXPECT_TRUE(Interpolate_IDW(g, p, 2, false, 0, 0, false, false, 0, 0, 0));
}
