// Point consolidation onto the lattice, and the integer Delaunay triangulation: the cases of
// both, the degenerate centroid and axis, and agreement with scipy's Delaunay.

#include "modelling/IntegerDelaunay.h"
#include "modelling/Reductors.h"

#include "Solid_Build_Env.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>
#include <sstream>
#include <tuple>

namespace {

using Triple = std::tuple<int, int, int>;

std::vector<Triple> Triangulate(const std::vector<std::pair<int, int>>& pts, bool* ok = nullptr)
{
    TInteger_Delaunay d;
    for (const auto& [x, y] : pts) d.Add_Control_Point(x, y);
    const bool r = d.Process();
    if (ok) *ok = r;
    std::vector<Triple> out;
    for (const TTriplet& t : d.Triplets) out.emplace_back(t.V1, t.V2, t.V3);
    return out;
}

using IntegerDelaunayKd = Solid_Build_Env;

}  // namespace

TEST(ReductorTest, CellsMeansAndClosest)
{
    TReductor_1 avg(0, 10, 0, 10, 0, 1, 1);
    avg.Add(1, 1, 0, 2);
    avg.Add(2, -1, 0.2, 4);  // same cell (0, 0, 0)
    avg.Add(21, 0, 0, 5);
    avg.Add(19, 0, 0, 6);
    avg.Add(20, 2, 0, 10);   // cell (2, 0, 0) holds three
    avg.Add(35, 0, 0, 7);    // exactly halfway: to the even index 4
    avg.Add(-500, 0, 0, 1);  // outside the lattice, kept
    avg.Finish_Adding_Points();
    EXPECT_EQ(avg.Dictionary.size(), 4u);
    EXPECT_DOUBLE_EQ(avg.Dictionary.at({0, 0, 0}).G, 3);
    EXPECT_DOUBLE_EQ(avg.Dictionary.at({2, 0, 0}).G, 7);
    EXPECT_DOUBLE_EQ(avg.Dictionary.at({4, 0, 0}).G, 7);
    EXPECT_DOUBLE_EQ(avg.Dictionary.at({-50, 0, 0}).G, 1);

    TReductor_1 near(0, 10, 0, 10, 0, 1, 0);
    near.Add(2, 0, 0, 1);
    near.Add(-2, 0, 0, 2);  // the same distance: the first stays
    near.Add(1, 0, 0, 3);   // nearer: replaces
    near.Add(0, 3, 0, 4);
    EXPECT_DOUBLE_EQ(near.Dictionary.at({0, 0, 0}).G, 3);
    EXPECT_DOUBLE_EQ(near.Dictionary.at({0, 0, 0}).Distance, 1);

    TReductor_1 none(0, 1, 0, 1, 0, 1, 2);
    for (int i = 0; i < 10; ++i) none.Add(i, i, i, i);
    EXPECT_TRUE(none.Dictionary.empty());
}

TEST(ReductorTest, CentroidAndAxisStayFinite)
{
    // Cells at x = 0 (G 0) and x = 4 (G 1), one row: the centroid is on the heavy cell, the
    // axis points back towards the plain centroid along X.
    TReductor_1 r(0, 1, 0, 1, 0, 1, 1);
    r.Add(0, 0, 0, 0);
    r.Add(4, 0, 0, 1);
    r.Add(4, 0, 0, 1);
    r.Finish_Adding_Points();
    double cx, cy, cz;
    ASSERT_TRUE(r.Calculate_Weighted_Centroid(cx, cy, cz));
    EXPECT_DOUBLE_EQ(cx, 4);
    EXPECT_DOUBLE_EQ(cy, 0);
    EXPECT_DOUBLE_EQ(cz, 0);
    double x1, y1, z1, x2, y2, z2;
    ASSERT_TRUE(r.Calculate_Direction_Vector_Endpoints(2, x1, y1, z1, x2, y2, z2));
    EXPECT_DOUBLE_EQ(x1, 3);
    EXPECT_DOUBLE_EQ(x2, 5);
    EXPECT_DOUBLE_EQ(y1, 0);

    // One cell, or equal values in symmetric cells: a finite centroid and no axis.
    TReductor_1 one(0, 1, 0, 1, 0, 1, 1);
    one.Add(2, 3, 4, 5);
    ASSERT_TRUE(one.Calculate_Weighted_Centroid(cx, cy, cz));
    EXPECT_EQ(std::make_tuple(cx, cy, cz), std::make_tuple(2.0, 3.0, 4.0));
    EXPECT_FALSE(one.Calculate_Direction_Vector_Endpoints(2, x1, y1, z1, x2, y2, z2));
    EXPECT_TRUE(std::isfinite(x1) && std::isfinite(x2));
    TReductor_1 flat(0, 1, 0, 1, 0, 1, 1);
    flat.Add(0, 0, 0, 7);
    flat.Add(2, 2, 0, 7);
    ASSERT_TRUE(flat.Calculate_Weighted_Centroid(cx, cy, cz));
    EXPECT_DOUBLE_EQ(cx, 1);
    EXPECT_FALSE(flat.Calculate_Direction_Vector_Endpoints(2, x1, y1, z1, x2, y2, z2));
    TReductor_1 empty(0, 1, 0, 1, 0, 1, 0);
    EXPECT_FALSE(empty.Calculate_Weighted_Centroid(cx, cy, cz));
}

TEST(IntegerDelaunayTest, Cases)
{
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> pts;
        bool ok;
        std::vector<Triple> want;
    };
    for (const Case& c : {
             Case{"one triangle", {{0, 0}, {10, 0}, {0, 10}}, true, {{3, 4, 5}}},
             Case{"area 0.5", {{0, 0}, {1, 0}, {0, 1}}, false, {}},
             Case{"flat hull triangle", {{0, 0}, {10, 0}, {5, 1}}, true, {{3, 4, 5}}},
             Case{"square", {{0, 0}, {10, 0}, {0, 10}, {10, 10}}, true, {{3, 4, 5}, {4, 5, 6}}},
             Case{"one row", {{0, 3}, {5, 3}, {9, 3}}, false, {}},
             Case{"one sloping line", {{0, 0}, {2, 2}, {4, 4}}, false, {}},
             Case{"two points", {{0, 0}, {5, 5}}, false, {}},
         }) {
        bool ok = false;
        auto got = Triangulate(c.pts, &ok);
        std::sort(got.begin(), got.end());
        EXPECT_EQ(ok, c.ok) << c.name;
        EXPECT_EQ(got, c.want) << c.name;
    }
    // A repeated point never shares a triangle with its twin.
    for (const Triple& t : Triangulate({{0, 0}, {10, 0}, {0, 10}, {0, 0}, {10, 10}})) {
        const std::set<int> v{std::get<0>(t), std::get<1>(t), std::get<2>(t)};
        EXPECT_FALSE(v.count(3) && v.count(6));
    }
}

TEST_F(IntegerDelaunayKd, AgreesWithScipy)
{
    std::mt19937 rng(23);
    std::uniform_int_distribution<int> u(0, 400);
    for (int round = 0; round < 4; ++round) {
        std::vector<std::pair<int, int>> pts;
        std::ostringstream list;
        std::set<std::pair<int, int>> seen;
        while (pts.size() < 40) {
            const std::pair<int, int> p{u(rng), u(rng)};
            if (!seen.insert(p).second) continue;
            pts.push_back(p);
            list << "[" << p.first << "," << p.second << "],";
        }
        std::string out;
        // Each of scipy's triangles with a flag: 1 when every other point lies more than 1.5
        // from its circumcircle, so that snapped centres cannot change the decision.
        ASSERT_TRUE(Python("import numpy as np\nfrom scipy.spatial import Delaunay\n"
                           "p = np.array([" + list.str() + "], float)\nd = Delaunay(p)\n"
                           "for s in d.simplices:\n"
                           "    a, b, c = p[s]\n"
                           "    m = 2 * (a[0] * (b[1] - c[1]) + b[0] * (c[1] - a[1]) + c[0] * (a[1] - b[1]))\n"
                           "    sa, sb, sc = a @ a, b @ b, c @ c\n"
                           "    cc = np.array([sa * (b[1] - c[1]) + sb * (c[1] - a[1]) + sc * (a[1] - b[1]),\n"
                           "                   sa * (c[0] - b[0]) + sb * (a[0] - c[0]) + sc * (b[0] - a[0])]) / m\n"
                           "    r = np.linalg.norm(a - cc)\n"
                           "    o = np.delete(p, s, axis=0)\n"
                           "    robust = int(np.min(np.abs(np.linalg.norm(o - cc, axis=1) - r)) > 1.5)\n"
                           "    print(' '.join(str(v + 3) for v in sorted(s)), robust)\n",
                           out))
            << out;
        std::vector<Triple> want;
        std::istringstream in(out);
        int a, b, c, robust;
        auto got = Triangulate(pts);
        std::sort(got.begin(), got.end());
        while (in >> a >> b >> c >> robust) {
            want.emplace_back(a, b, c);
            if (robust) EXPECT_TRUE(std::binary_search(got.begin(), got.end(), Triple{a, b, c})) << round;
        }
        // The same number of triangles: the same hull, covered once.
        EXPECT_EQ(got.size(), want.size()) << round;
    }
}
