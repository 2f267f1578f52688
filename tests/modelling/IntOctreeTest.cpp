// The integer column tree: the column depths, the queues' order rules, the mid-line rule, the
// refusal of points outside the root, and agreement with scipy's cKDTree on random points.

#include "modelling/IntOctree.h"

#include "Solid_Build_Env.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>

using IntOctree::TIntXYZ;
using IntOctree::TIntXYZNodeArray;
using IntOctree::TIntXYZDistanceQueue;
using IntOctree::qSW;
using IntOctree::qNW;
using IntOctree::qSE;

namespace {

const IntOctree::TIntCube Box{0, 0, 0, 20, 20, 20};

using IntOctreeKd = Solid_Build_Env;

}  // namespace

TEST(IntOctreeTest, ColumnsAndQueues)
{
    // One column with Z = 5, 1, 3: sorted to 1, 3, 5; the coincident point alone in a radius.
    TIntOctree t(Box);
    for (int z : {5, 1, 3}) ASSERT_TRUE(t.AddPoint({4, 4, z}, z * 10.0));
    t.DepthSort();
    ASSERT_TRUE(t.Root && t.Root->Depths);
    std::vector<int> zs;
    for (const auto& d : *t.Root->Depths) zs.push_back(d.Z);
    EXPECT_EQ(zs, (std::vector<int>{1, 3, 5}));
    TIntXYZNodeArray pts;
    ASSERT_EQ(t.RadiusFind({4, 4, 3}, 2, pts), 1);
    EXPECT_EQ(pts[0].XYZ.Z, 3);
    EXPECT_EQ(pts[0].Distance, 0);
    // Off the point: both neighbours within 2.
    EXPECT_EQ(t.RadiusFind({4, 4, 2}, 1, pts), 2);
    EXPECT_EQ(t.RadiusFind({15, 15, 15}, 3, pts), 0);
    // The column walk in the nearest search, in distance order.
    ASSERT_EQ(t.FindPoints(3, 5, {4, 4, 4}, pts), 3);
    EXPECT_EQ(pts[0].XYZ.Z, 3);  // 3 and 5 tie at 1: 3 offered first
    EXPECT_EQ(pts[1].XYZ.Z, 5);
    EXPECT_EQ(pts[2].XYZ.Z, 1);

    // Depth search: 4 between 3 and 5 goes to 3.
    TIntOctree c(Box);
    c.AddPoint({1, 1, 3}, 0);
    c.AddPoint({1, 1, 5}, 0);
    c.DepthSort();
    EXPECT_EQ(c.Root->DepthSearch(0, 1, 4), 0);
    EXPECT_EQ(c.Root->DepthSearch(0, 1, 5), 1);

    // N = 2 over distances 1, 1, 2: the two at 1 in the order offered.
    TIntXYZDistanceQueue q(2, {0, 0, 0});
    EXPECT_TRUE(q.Insert({1, 0, 0}, 1, 1));
    EXPECT_TRUE(q.Insert({0, 1, 0}, 2, 1));
    EXPECT_FALSE(q.Insert({2, 0, 0}, 3, 2));
    ASSERT_EQ(q.Count(), 2);
    EXPECT_EQ(q.List[0].G, 1);
    EXPECT_EQ(q.List[1].G, 2);

    // The mid line belongs to the west and south.
    TIntOctree m(Box);
    m.AddPoint({10, 10, 0}, 1);
    m.AddPoint({11, 11, 0}, 2);
    EXPECT_EQ(m.Root->QuadOf({10, 10, 0}), qSW);
    EXPECT_EQ(m.Root->QuadOf({10, 11, 0}), qNW);
    EXPECT_EQ(m.Root->QuadOf({11, 10, 0}), qSE);
    ASSERT_TRUE(m.Root->SW && m.Root->NE);
    EXPECT_EQ(m.Root->SW->G, 1);

    // Outside the root: refused, and the tree stays searchable (no endless split).
    TIntOctree o({0, 0, 0, 1, 1, 1});
    EXPECT_TRUE(o.AddPoint({1, 1, 0}, 1));
    EXPECT_FALSE(o.AddPoint({5, 1, 0}, 2));
    EXPECT_FALSE(o.AddPoint({6, 1, 0}, 3));
    EXPECT_FALSE(o.AddPoint({0, 0, 2}, 3));
    EXPECT_EQ(o.FindPoints(5, 5, {0, 0, 0}, pts), 1);
    // An empty tree finds nothing.
    TIntOctree e(Box);
    EXPECT_EQ(e.FindPoints(3, 3, {1, 1, 1}, pts), 0);
    EXPECT_EQ(e.RadiusFind({1, 1, 1}, 100, pts), 0);
}

TEST_F(IntOctreeKd, AgreesWithCKDTree)
{
    // Random voxel points, many sharing columns; distances of the k nearest and the sets
    // within a radius as cKDTree gives them.
    std::mt19937 rng(17);
    std::uniform_int_distribution<int> xy(0, 15), zz(0, 30);
    std::ostringstream pts, queries;
    TIntOctree t({0, 0, 0, 15, 15, 30});
    std::vector<TIntXYZ> added;
    for (int i = 0; i < 400; ++i) {
        const TIntXYZ p{xy(rng), xy(rng), zz(rng)};
        bool dup = false;
        for (const TIntXYZ& a : added) dup = dup || (a.X == p.X && a.Y == p.Y && a.Z == p.Z);
        if (dup) continue;
        added.push_back(p);
        ASSERT_TRUE(t.AddPoint(p, static_cast<double>(added.size())));
        pts << "[" << p.X << "," << p.Y << "," << p.Z << "],";
    }
    t.DepthSort();
    std::vector<TIntXYZ> qs;
    for (int i = 0; i < 40; ++i) {
        qs.push_back({xy(rng), xy(rng), zz(rng)});
        queries << "[" << qs.back().X << "," << qs.back().Y << "," << qs.back().Z << "],";
    }
    std::string out;
    ASSERT_TRUE(Python("import numpy as np\nfrom scipy.spatial import cKDTree\n"
                       "p = np.array([" + pts.str() + "], float)\nq = np.array([" + queries.str() + "], float)\n"
                       "t = cKDTree(p)\nd, _ = t.query(q, k=7)\n"
                       "for row in d: print(' '.join('%.12f' % v for v in row))\n"
                       "for x in q: print(len(t.query_ball_point(x, 4.5)))\n",
                       out))
        << out;
    std::istringstream in(out);
    TIntXYZNodeArray found;
    for (const TIntXYZ& q : qs) {
        ASSERT_EQ(t.FindPoints(7, 7, q, found), 7);
        for (int k = 0; k < 7; ++k) {
            double want = 0;
            in >> want;
            EXPECT_NEAR(found[static_cast<std::size_t>(k)].Distance, want, 1e-9);
        }
    }
    for (const TIntXYZ& q : qs) {
        int want = 0;
        in >> want;
        const bool on_point = std::any_of(added.begin(), added.end(),
                                          [&](const TIntXYZ& a) { return a.X == q.X && a.Y == q.Y && a.Z == q.Z; });
        // A coincident point stands alone.
        EXPECT_EQ(t.RadiusFind(q, 4.5, found), on_point ? 1 : want);
    }
}

TEST(IntOctreeTest, AssignSharesTheNodes)
{
    std::mt19937 rng(17);
    std::uniform_int_distribution<int> u(0, 20);
    auto source = std::make_unique<TIntOctree>(Box);
    for (int i = 0; i < 60; ++i) source->AddPoint({u(rng), u(rng), u(rng)}, i);
    source->AddPoint({3, 3, 7}, 100);  // a shared column
    source->AddPoint({3, 3, 2}, 101);
    source->DepthSort();
    const TIntXYZ at{7, 12, 9};
    TIntXYZNodeArray expected_near, expected_radius;
    source->FindPoints(6, 4, at, expected_near);
    source->RadiusFind(at, 5, expected_radius);

    TIntOctree copy({0, 0, 0, 1, 1, 1});
    copy.NperNode = 9;
    copy.Assign(*source);
    EXPECT_EQ(copy.Bounds.xMax, Box.xMax);
    EXPECT_EQ(copy.Root, source->Root);
    // Queries on the copy use its own queue and outlive the source.
    source.reset();
    const auto same = [](const TIntXYZNodeArray& a, const TIntXYZNodeArray& b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i].XYZ.X != b[i].XYZ.X || a[i].XYZ.Y != b[i].XYZ.Y || a[i].XYZ.Z != b[i].XYZ.Z || a[i].G != b[i].G ||
                a[i].Distance != b[i].Distance)
                return false;
        return true;
    };
    TIntXYZNodeArray found;
    EXPECT_EQ(copy.FindPoints(6, 4, at, found), 6);
    EXPECT_TRUE(same(found, expected_near));
    copy.RadiusFind(at, 5, found);
    EXPECT_TRUE(same(found, expected_radius));
    EXPECT_FALSE(copy.DistQueue || copy.RadiusQueue);

    // A node's copy has its fields, the children and the depths shared.
    IntOctree::TIntOctreeNode node(nullptr, nullptr, {0, 0, 0, 2, 2, 2}, {1, 1, 1}, 0);
    node.Assign(*copy.Root);
    EXPECT_EQ(node.Status, copy.Root->Status);
    EXPECT_EQ(node.Mid.X, copy.Root->Mid.X);
    EXPECT_EQ(node.Bounds.yMax, copy.Root->Bounds.yMax);
    EXPECT_EQ(node.Tree, copy.Root->Tree);
    EXPECT_EQ(node.NW, copy.Root->NW);
    EXPECT_EQ(node.SE, copy.Root->SE);
    EXPECT_EQ(node.Depths, copy.Root->Depths);
    node.Assign(node);
    EXPECT_EQ(node.NW, copy.Root->NW);
}
