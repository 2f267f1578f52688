// The contours-to-grid engine: the triangles kept from a super-triangle start (a hull sliver
// whose circumcircle reaches a corner is dropped, collinear points give none, the order is by
// corner indices), and the octant fill against a plain scan of every point on lattices full of
// equal distances and octant borders, for any number of workers, far from every point and in
// any unit of length.

#include "gridding/Contour_Grid_Engine.h"

#include "core/VN_MultiThread.h"
#include "gridding/VN_Grid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace {

// The fill as a scan of every point in order: the first point on the node, else the first
// nearest point of each octant, weighted by the nearest distance over its own, squared.
double Scanned_Node(const std::vector<xyz_type>& points, double gx, double gy)
{
    const double pi = 3.14159265358979323846;
    double dist[8];
    double z[8];
    bool taken[8] = {};
    for (const xyz_type& p : points) {
        const double dx = p.X - gx, dy = p.Y - gy, d = std::sqrt(dx * dx + dy * dy);
        if (d == 0) return p.Z;
        double a = std::atan2(dy, dx);
        if (a < 0) a += 2 * pi;
        const int k = std::min(7, static_cast<int>(a / (pi / 4)));
        if (!taken[k] || d < dist[k]) taken[k] = true, dist[k] = d, z[k] = p.Z;
    }
    double nearest = std::numeric_limits<double>::max();
    for (int k = 0; k < 8; ++k)
        if (taken[k]) nearest = std::min(nearest, dist[k]);
    double sw = 0, swz = 0;
    for (int k = 0; k < 8; ++k)
        if (taken[k]) {
            const double w = (nearest / dist[k]) * (nearest / dist[k]);
            sw += w;
            swz += w * z[k];
        }
    return swz / sw;
}

TVN_Grid Lattice(double x0, double dx, int nx, double y0, double dy, int ny)
{
    TVN_Grid g;
    g.Set_Dimensions_And_Allocate_Grid_Memory(x0, dx, nx, y0, dy, ny);
    g.Initialize(No_Data_Value);
    return g;
}

TEST(Super_Triangle_Triangles, HullSliverDroppedAndOrderByCorners)
{
    // M lies a hair above AB: AMB is a Delaunay triangle whose huge circumcircle, centred far
    // below, holds the lower corners of the super-triangle.
    const std::vector<xyz_type> p = {{5, 10, 3}, {0, 0, 1}, {10, 0, 2}, {5, 0.01, 4}};
    const std::vector<TIndex_Triangle> t = Super_Triangle_Triangles(p);
    ASSERT_EQ(t.size(), 2u);
    const int expected[2][3] = {{0, 1, 3}, {0, 2, 3}};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(t[i].A, expected[i][0]);
        EXPECT_EQ(t[i].B, expected[i][1]);
        EXPECT_EQ(t[i].C, expected[i][2]);
    }
    EXPECT_TRUE(Super_Triangle_Triangles({{0, 0, 1}, {1, 1, 2}, {2, 2, 3}, {5, 5, 4}}).empty());
    EXPECT_TRUE(Super_Triangle_Triangles({{0, 0, 1}, {1, 1, 2}}).empty());
}

// Points on a unit lattice around and beyond a lattice of step 2: equal distances, points on
// nodes and on octant borders everywhere. Preset nodes stay; the rest equal the scan exactly,
// for 1 and 4 workers.
TEST(Fill_Octant_Nodes, EqualsTheScanOfEveryPointForAnyWorkers)
{
    std::mt19937 rng(140);
    std::uniform_int_distribution<int> ux(-6, 36), uy(-6, 26), uz(0, 1000);
    std::uniform_real_distribution<double> free_x(-3, 33), free_y(-3, 23);
    std::vector<xyz_type> points;
    for (int i = 0; i < 150; ++i) points.push_back({double(ux(rng)), double(uy(rng)), uz(rng) / 8.0});
    for (int i = 0; i < 50; ++i) points.push_back({free_x(rng), free_y(rng), uz(rng) / 8.0});
    // Far beyond, and a lone corner point: octants that only they fill.
    points.push_back({500, -400, 7});
    points.push_back({-90, 300, 9});
    std::vector<double> first;
    for (int workers : {1, 4}) {
        SCOPED_TRACE(workers);
        Configure_Thread_Pool(workers);
        TVN_Grid g = Lattice(0, 2, 16, 0, 2, 11);
        g.Save_Node(3, 4, -5);
        ASSERT_TRUE(Fill_Octant_Nodes(g, points));
        std::vector<double> values;
        for (int x = 0; x < g.X_Nodes; ++x)
            for (int y = 0; y < g.Y_Nodes; ++y) {
                values.push_back(g.Node(x, y));
                if (x == 3 && y == 4) EXPECT_EQ(g.Node(x, y), -5);
                else EXPECT_EQ(g.Node(x, y), Scanned_Node(points, g.X_Global(x), g.Y_Global(y))) << x << "," << y;
            }
        if (first.empty()) first = values;
        else EXPECT_EQ(values, first);
    }
    Configure_Thread_Pool(0);
}

// Points some 20000 units away in every direction used to give 0; the node now takes their
// weighted mean, the same in metres, kilometres and at 10000 times the size.
TEST(Fill_Octant_Nodes, FarPointsAndTheUnitOfLengthDoNotMatter)
{
    const std::vector<xyz_type> far = {{20000, 0, 10}, {0, 20000, 20}, {-40000, 0, 30}, {0, -20000, 40}};
    // Weights 1, 1, 1/4, 1 around node (0, 0).
    const double expected = (10 + 20 + 30 / 4.0 + 40) / 3.25;
    for (double scale : {1.0, 1e-3, 1e4}) {
        SCOPED_TRACE(scale);
        std::vector<xyz_type> p = far;
        for (xyz_type& q : p) q.X *= scale, q.Y *= scale;
        TVN_Grid g = Lattice(0, scale, 2, 0, scale, 2);
        ASSERT_TRUE(Fill_Octant_Nodes(g, p));
        EXPECT_NEAR(g.Node(0, 0), expected, 1e-12);
    }
}

// A node on two points takes the first one; without points nodes stay null.
TEST(Fill_Octant_Nodes, NodeOnPointsTakesTheFirstAndNoPointsLeaveNull)
{
    TVN_Grid g = Lattice(0, 1, 3, 0, 1, 3);
    ASSERT_TRUE(Fill_Octant_Nodes(g, {{2, 2, 8}, {1, 1, 5}, {1, 1, 6}}));
    EXPECT_EQ(g.Node(1, 1), 5);
    EXPECT_EQ(g.Node(2, 2), 8);
    TVN_Grid empty = Lattice(0, 1, 2, 0, 1, 2);
    ASSERT_TRUE(Fill_Octant_Nodes(empty, {}));
    EXPECT_TRUE(TVN_Grid::Is_Null(empty.Node(1, 1)));
}

}  // namespace
