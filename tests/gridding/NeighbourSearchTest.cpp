/*
 * Checks how gridding picks its neighbours: queues of limited size or radius, the damping of
 * values with distance, bounds tests and the quadtree. Most tree searches are compared rank by
 * rank with a brute-force scan of a plain list of the same points. To agree, that list must follow
 * the tree's two rules: of equally distant points the earlier arrival comes first, and points at
 * one location merge into one with their mean. The tree is filled by AddPoint or in one go by
 * Build and searched directly or through clones, and these ways must give the same results.
 */
#include "gridding/Neighbour_Queues.h"
#include "gridding/QuadTree.h"

#include "core/Conversions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <string>

namespace {

// Reads Count() entries in stored order without sorting, so a comparison also checks the queue's
// own order.
std::vector<double> Distances(const TXYDistanceQueue& q)
{
    std::vector<double> d;
    for (int i = 0; i < q.Count(); ++i) d.push_back(q.List[static_cast<std::size_t>(i)].Distance);
    return d;
}

// A reference search: every point, ordered by distance and then by arrival.
struct TRef_Point {
    // z stays 0 in tests that compare locations only.
    double x, y, z;
    // Arrival number, which decides between equal distances.
    int order;
};

// Sorts the whole list for each query and returns fewer than n points when the list is shorter.
// Ties are exact equality of TXY_Distance; the layout test further down compares squared distances
// instead.
std::vector<TRef_Point> Ref_Nearest(const std::vector<TRef_Point>& pts, TXY q, int n)
{
    std::vector<std::pair<double, TRef_Point>> all;
    for (const TRef_Point& p : pts) all.push_back({TXY_Distance(TXY{p.x, p.y}, q), p});
    std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) {
        return a.first < b.first || (a.first == b.first && a.second.order < b.second.order);
    });
    std::vector<TRef_Point> out;
    for (int i = 0; i < n && i < static_cast<int>(all.size()); ++i) out.push_back(all[static_cast<std::size_t>(i)].second);
    return out;
}

}  // namespace

TEST(NeighbourQueues, NearestQueueKeepsTheClosestInArrivalOrderOfTies)
{
    TXYDistanceQueue q(3, TXY{0, 0});
    // The bound of an empty queue is so large that any ordinary distance counts as nearer.
    EXPECT_EQ(q.Last_Distance(), 1e300);
    // With three slots the queue goes 5, then 1 5, then 1 3 5. The second 1 pushes out the 5, and
    // 0.5 pushes out the 3.
    const double feed[] = {5, 1, 3, 1, 0.5};
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(q.Insert(TXY{double(i), 0}, i, feed[i]));
    EXPECT_EQ(Distances(q), (std::vector<double>{0.5, 1, 1}));
    // The second 1 (point 3) stands behind the first (point 1).
    EXPECT_EQ(q.List[1].Z, 1);
    EXPECT_EQ(q.List[2].Z, 3);
    EXPECT_EQ(q.Last_Distance(), 1);
    EXPECT_FALSE(q.Insert(TXY{9, 9}, 9, 2));
    EXPECT_FALSE(q.Insert(TXY{9, 9}, 9, 1));  // not nearer than the last slot

    // A queue without slots refuses even an exact hit at distance 0.
    TXYDistanceQueue none(0, TXY{0, 0});
    EXPECT_FALSE(none.Insert(TXY{1, 1}, 1, 0));
    EXPECT_EQ(none.Count(), 0);

    // Distances 4, 2, 3 into two slots: the 3 replaces the 4, so the points valued 8 and 9 remain.
    TXYZDistanceQueue q3(2, xyz_type{0, 0, 0});
    EXPECT_TRUE(q3.Insert(xyz_type{1, 0, 0}, 7, 4));
    EXPECT_TRUE(q3.Insert(xyz_type{2, 0, 0}, 8, 2));
    EXPECT_TRUE(q3.Insert(xyz_type{3, 0, 0}, 9, 3));
    ASSERT_EQ(q3.Count(), 2);
    EXPECT_EQ(q3.List[0].G, 8);
    EXPECT_EQ(q3.List[1].G, 9);
}

TEST(NeighbourQueues, RadiusQueues)
{
    // Takes the distance before the value, the reverse of the nearest queue above. Both are plain
    // numbers, so swapped arguments would compile.
    TXYRadiusQueue r(2, TXY{0, 0});
    EXPECT_TRUE(r.Insert(TXY{2, 0}, 2, 5));  // at the radius
    EXPECT_FALSE(r.Insert(TXY{3, 0}, 2.0000001, 6));
    EXPECT_TRUE(r.Insert(TXY{1, 0}, 1, 7));
    ASSERT_EQ(r.Count(), 2);
    EXPECT_EQ(r.GetPoint(0).Z, 5);  // arrival order, not sorted
    EXPECT_EQ(r.GetPoint(1).Z, 7);

    // Here the centre comes before the radius, and InsertXYZg takes the value before the distance.
    TXYZRadiusQueue r3(xyz_type{0, 0, 0}, 10);
    EXPECT_TRUE(r3.InsertXYZg(xyz_type{1, 0, 0}, 1, 1));
    EXPECT_FALSE(r3.InsertXYZg(xyz_type{20, 0, 0}, 2, 20));
    EXPECT_TRUE(r3.InsertXYZg(xyz_type{0, 0, 0}, 3, 0));  // exact hit goes to the head
    // Refused although 0.5 is well inside the radius of 10: once an exact hit is held, a point off
    // the centre no longer gets in.
    EXPECT_FALSE(r3.InsertXYZg(xyz_type{0.5, 0, 0}, 4, 0.5));
    ASSERT_EQ(r3.Count(), 2);
    EXPECT_EQ(r3.GetPoint(0).G, 3);
}

TEST(NeighbourQueues, ConcentrationDampsWithRescaledDistance)
{
    const TConcentration c(50, 1.05, 2, 0);
    // The figures in this test fit base ^ -((distance / factor) ^ 2): distance 2 over factor 2
    // gives 1.05 ^ -1.
    EXPECT_DOUBLE_EQ(c.CalcConc(2), 1 / 1.05);
    EXPECT_EQ(c.CalcConc(0), 1);
    const TConcentration wide(1000, 1.05, 2, 0);
    // A first argument of 1000 scales distances by 0.2, so 10 is damped as 2 would be without
    // scaling.
    EXPECT_DOUBLE_EQ(wide.Conc_Dist_Adj, 0.2);
    EXPECT_DOUBLE_EQ(wide.CalcConc(10), c.CalcConc(2));

    const TConcentration off(50, 2, 1, 3);
    // All values start at 10, so a changed one shows which points were damped.
    TXYNodeArray pts{{TXY{}, 2, 10}, {TXY{}, 3, 10}, {TXY{}, 4, 10}, {TXY{}, 9, 10}};
    off.Adjust_Concentration_Values(pts, 3);
    EXPECT_EQ(pts[0].Z, 10);  // inside MinOffset
    EXPECT_EQ(pts[1].Z, 10);  // at MinOffset
    // Only the part of the distance beyond MinOffset counts: 4 - 3 = 1, and 10 * 2 ^ -1 = 5.
    EXPECT_DOUBLE_EQ(pts[2].Z, 5);
    EXPECT_EQ(pts[3].Z, 10);  // beyond Cnt
    // The stored distance stays as it was; only Z is damped.
    EXPECT_EQ(pts[2].Distance, 4);

    // A factor of 0 is taken as 1 instead of dividing by zero.
    EXPECT_DOUBLE_EQ(TConcentration(50, 2, 0, 0).CalcConc(1), 0.5);
}

TEST(NeighbourQueues, RectanglesAndBoxesIncludeTheirBounds)
{
    // The arguments are left, top, right, bottom, with y growing upwards, so the top is the larger
    // y.
    const TXYRect r = Make_XY_Rect(0, 10, 10, 0);
    EXPECT_TRUE(XY_In_Rect(TXY{10, 0}, 0, r));
    EXPECT_FALSE(XY_In_Rect(TXY{10.5, 0}, 0, r));
    // The middle argument widens the rectangle on each side: x may reach 10.5 and y may fall to
    // -0.5.
    EXPECT_TRUE(XY_In_Rect(TXY{10.5, -0.5}, 0.5, r));
    EXPECT_EQ(r.TopLeft().y, 10);
    const TSix_Reals b = Make_Six_Reals(0, 0, 0, 1, 1, 1);
    EXPECT_TRUE(XYZ_In_Box(xyz_type{1, 1, 1}, 0, b));
    EXPECT_FALSE(XYZ_In_Box(xyz_type{1, 1, 1.1}, 0, b));
    EXPECT_DOUBLE_EQ(XYZ_Distance_Faulted(xyz_type{0, 0, 0}, xyz_type{1, 2, 2}, true), 3);
}

TEST(QuadTree, AddsInsideBoundsAndMergesCoincidentPoints)
{
    TQTree t(Make_XY_Rect(0, 10, 10, 0));
    t.AddPoint(TXY{10, 5}, 1);        // on the edge: kept
    t.AddPoint(TXY{10.000001, 5}, 2);  // beyond: dropped
    // Comparisons with NAN are false, so such a point cannot pass as inside and is dropped like
    // the one beyond the edge.
    t.AddPoint(TXY{NAN, 5}, 3);
    TXYNodeArray pts;
    ASSERT_EQ(t.FindPoints(10, TXY{0, 0}, pts), 1);
    EXPECT_EQ(pts[0].Z, 1);

    TQTree m(Make_XY_Rect(0, 10, 10, 0));
    for (double z : {1.0, 2.0, 6.0}) m.AddPoint(TXY{3, 3}, z);
    ASSERT_NE(m.Root(), nullptr);
    EXPECT_EQ(m.Root()->Status, qLeaf);
    // (1 + 2 + 6) / 3 = 3. Coincident points share the leaf, so the root is not split.
    EXPECT_EQ(m.Root()->Z, 3);
    EXPECT_EQ(m.Root()->ZCnt, 3);

    // A midline point lies west, or south.
    EXPECT_EQ(m.Root()->WhichQuad(TXY{5, 5}), qSW);
    EXPECT_EQ(m.Root()->WhichQuad(TXY{5, 7}), qNW);
    EXPECT_EQ(m.Root()->WhichQuad(TXY{7, 5}), qSE);
    // NAN passes neither the west nor the south test, which leaves the north-east.
    EXPECT_EQ(m.Root()->WhichQuad(TXY{NAN, NAN}), qNE);
}

TEST(QuadTree, SplitLeafKeepsEveryMergedValue)
{
    TQTree t(Make_XY_Rect(0, 10, 10, 0));
    t.AddPoint(TXY{1, 1}, 1);
    t.AddPoint(TXY{1, 1}, 2);
    // The root leaf holds two values by now, and both its sum and its count must move down to the
    // child. Passing on the mean 1.5 as one value would spoil the average when the 6 arrives.
    t.AddPoint(TXY{9, 9}, 100);  // splits the root
    t.AddPoint(TXY{1, 1}, 6);
    ASSERT_EQ(t.Root()->Status, qParent);
    // A parent holds no values of its own; they live in its leaves.
    EXPECT_EQ(t.Root()->ZCnt, 0);
    TXYNode p;
    ASSERT_TRUE(t.FindClosestPoint(TXY{1, 1}, p));
    EXPECT_EQ(p.Z, 3);  // (1 + 2 + 6) / 3, not (1.5 + 6) / 2
    EXPECT_EQ(t.Root()->SW->ZCnt, 3);
}

TEST(QuadTree, DepthIsBoundedForPointsTheMidpointsCannotSeparate)
{
    // Near 0 the coordinates are fine enough to need far more levels than the limit.
    TQTree t(Make_XY_Rect(0, 1, 1, 0));
    // Halving a width of 1 takes nearly a thousand levels to get between 1e-300 and 2e-300.
    t.AddPoint(TXY{1e-300, 0.5}, 2);
    t.AddPoint(TXY{2e-300, 0.5}, 4);
    TXYNodeArray pts;
    // Both points end in one leaf at the depth limit and come back as one, with the mean (2 + 4) /
    // 2 = 3.
    ASSERT_EQ(t.FindPoints(10, TXY{0, 0.5}, pts), 1);
    EXPECT_EQ(pts[0].Z, 3);
    // The shared leaf keeps the location of its first point.
    EXPECT_EQ(pts[0].XY.x, 1e-300);

    // Neighbouring doubles as the tree's own bounds: every midpoint rounds onto the upper one,
    // so both points always fall west and the split would never end.
    const double a = 0.3, b = std::nextafter(0.3, 1.0);
    // Guards the premise of this case: if the midpoint did not round onto b, the split would
    // separate the points.
    ASSERT_EQ((a + b) / 2, b);
    TQTree edge(Make_XY_Rect(a, 1, b, 0));
    edge.AddPoint(TXY{a, 0.5}, 10);
    edge.AddPoint(TXY{b, 0.5}, 20);
    ASSERT_EQ(edge.FindPoints(10, TXY{a, 0.5}, pts), 1);
    EXPECT_EQ(pts[0].Z, 15);
}

TEST(QuadTree, SearchesFindTheNearestInDistanceThenArrivalOrder)
{
    TQTree empty(Make_XY_Rect(0, 10, 10, 0));
    // Starts with one entry, so the check for empty below proves that a search clears old results.
    TXYNodeArray pts{{}};
    // Preset values show that a failed search leaves the output untouched.
    TXYNode closest{TXY{7, 7}, 7, 7};
    EXPECT_FALSE(empty.FindClosestPoint(TXY{1, 1}, closest));
    EXPECT_EQ(closest.Z, 7);
    EXPECT_EQ(empty.FindPoints(3, TXY{1, 1}, pts), 0);
    EXPECT_TRUE(pts.empty());
    EXPECT_EQ(empty.RadiusFind(TXY{1, 1}, 5, pts), 0);

    TQTree t(Make_XY_Rect(0, 10, 10, 0));
    t.AddPoint(TXY{6, 5}, 1);  // distance 1 from (5, 5)
    t.AddPoint(TXY{4, 5}, 2);  // distance 1, arrived later
    t.AddPoint(TXY{5, 8}, 3);  // distance 3
    t.AddPoint(TXY{5, 5.5}, 4);
    ASSERT_EQ(t.FindPoints(10, TXY{5, 5}, pts), 4);
    EXPECT_EQ(pts[0].Z, 4);
    EXPECT_EQ(pts[1].Z, 1);
    EXPECT_EQ(pts[2].Z, 2);
    EXPECT_EQ(pts[3].Z, 3);
    EXPECT_EQ(pts[2].Distance, 1);
    // Room for one of the two points at distance 1: the earlier arrival stays.
    ASSERT_EQ(t.FindPoints(2, TXY{5, 5}, pts), 2);
    EXPECT_EQ(pts[1].Z, 1);
    EXPECT_EQ(t.FindPoints(0, TXY{5, 5}, pts), 0);

    // Unlike FindPoints, this returns points in the order they were added, so the nearest one,
    // valued 4, comes last.
    ASSERT_EQ(t.RadiusFind(TXY{5, 5}, 3, pts), 4);  // includes the point at exactly 3
    EXPECT_EQ(pts[0].Z, 1);  // arrival order
    EXPECT_EQ(pts[3].Z, 4);
    // A radius of 0 matches only a point exactly at the query, which (5, 5) is not and (6, 5) is.
    EXPECT_EQ(t.RadiusFind(TXY{5, 5}, 0, pts), 0);
    EXPECT_EQ(t.RadiusFind(TXY{6, 5}, 0, pts), 1);
}

TEST(QuadTree, KdSearchAgreesWithAFullScanOnScatteredAndLatticePoints)
{
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> u(0, 100);
    for (const bool lattice : {false, true}) {
        TQTree t(Make_XY_Rect(0, 100, 100, 0));
        std::vector<TRef_Point> ref;
        for (int i = 0; i < 1500; ++i) {
            // Lattice points tie in distance everywhere.
            const double x = lattice ? std::floor(u(rng) / 5) * 5 : u(rng);
            const double y = lattice ? std::floor(u(rng) / 5) * 5 : u(rng);
            bool seen = false;
            // The tree merges repeated locations, so the reference keeps only the first arrival.
            // On the lattice, 1500 points fall on at most 20 x 20 = 400 locations.
            for (const TRef_Point& r : ref) seen = seen || (r.x == x && r.y == y);
            t.AddPoint(TXY{x, y}, i);
            if (!seen) ref.push_back({x, y, 0, static_cast<int>(ref.size())});
        }
        // Cloned after the last point is added. The nearest searches go through the clone and the
        // radius searches through the original, so both are exercised.
        std::unique_ptr<TQTree> clone = TQTree::Clone(t);
        TXYNodeArray pts;
        for (int q = 0; q < 200; ++q) {
            // Whole-number queries on the lattice often have several points at exactly the same
            // distance.
            const TXY at{lattice ? std::floor(u(rng)) : u(rng), lattice ? std::floor(u(rng)) : u(rng)};
            for (int n : {1, 7, 64}) {
                const std::vector<TRef_Point> want = Ref_Nearest(ref, at, n);
                ASSERT_EQ(clone->FindPoints(n, at, pts), static_cast<int>(want.size()));
                for (std::size_t k = 0; k < want.size(); ++k) {
                    ASSERT_EQ(pts[k].XY.x, want[k].x) << "query " << q << " n " << n << " rank " << k;
                    ASSERT_EQ(pts[k].XY.y, want[k].y);
                }
            }
            // A multiple of the lattice step of 5, so some points lie exactly on the circle.
            const double radius = lattice ? 10 : 7.5;
            // Collected by walking ref in arrival order, the order in which RadiusFind must return
            // them.
            std::vector<int> want;
            for (const TRef_Point& r : ref)
                if (TXY_Distance(TXY{r.x, r.y}, at) <= radius) want.push_back(r.order);
            ASSERT_EQ(t.RadiusFind(at, radius, pts), static_cast<int>(want.size()));
            for (std::size_t k = 0; k < want.size(); ++k) {
                ASSERT_EQ(pts[k].XY.x, ref[static_cast<std::size_t>(want[k])].x);
                ASSERT_EQ(pts[k].XY.y, ref[static_cast<std::size_t>(want[k])].y);
            }
        }
    }
}

TEST(QuadTree, SearchesAlongRowsAgreeWithAFullScan)
{
    // Grid nodes are searched row by row; each search must not depend on the one before.
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> u(0, 100);
    TQTree t(Make_XY_Rect(0, 100, 100, 0));
    std::vector<TRef_Point> ref;
    for (int i = 0; i < 2000; ++i) {
        // A dense cluster beside sparse points, so the N-th distance changes along a row.
        const double x = i % 3 == 0 ? 40 + u(rng) / 20 : u(rng), y = i % 3 == 0 ? 40 + u(rng) / 20 : u(rng);
        t.AddPoint(TXY{x, y}, i);
        ref.push_back({x, y, 0, i});
    }
    TXYNodeArray pts;
    for (const int n : {64, 5}) {
        for (int row = 0; row < 12; ++row)
            for (int col = 0; col < 60; ++col) {
                // x runs from -3 to 109.1, so each row begins and ends outside the tree's bounds,
                // and the higher rows cross the dense square.
                const TXY at{-3 + col * 1.9, 37 + row * 0.7};
                const std::vector<TRef_Point> want = Ref_Nearest(ref, at, n);
                ASSERT_EQ(t.FindPoints(n, at, pts), n);
                for (int k = 0; k < n; ++k) {
                    ASSERT_EQ(pts[static_cast<std::size_t>(k)].XY.x, want[static_cast<std::size_t>(k)].x)
                        << "row " << row << " col " << col << " rank " << k;
                    ASSERT_EQ(pts[static_cast<std::size_t>(k)].XY.y, want[static_cast<std::size_t>(k)].y);
                }
            }
        // Back along the same row, slanting, and up and down columns.
        for (int k = 60; k > 0; --k) {
            // Runs from x 90 back to 1.5 while y climbs from 35 to 40.9, so both coordinates
            // change between searches.
            const TXY at{k * 1.5, 41 - k * 0.1};
            ASSERT_EQ(t.FindPoints(n, at, pts), n);
            // Checks the last rank alone, the farthest point kept, which is the one that a wrong
            // search bound would change.
            EXPECT_EQ(pts.back().XY.x, Ref_Nearest(ref, at, n).back().x);
        }
        for (const double dir : {1.0, -1.0})
            for (int k = 0; k < 80; ++k) {
                // y runs from 14 to 85.1 going up and from 86 to 14.9 going down, through the
                // dense square both times.
                const TXY at{41.3, 50 + dir * (k * 0.9 - 36)};
                const std::vector<TRef_Point> want = Ref_Nearest(ref, at, n);
                ASSERT_EQ(t.FindPoints(n, at, pts), n);
                for (int r = 0; r < n; ++r) {
                    ASSERT_EQ(pts[static_cast<std::size_t>(r)].XY.x, want[static_cast<std::size_t>(r)].x)
                        << "column step " << k << " rank " << r;
                    ASSERT_EQ(pts[static_cast<std::size_t>(r)].XY.y, want[static_cast<std::size_t>(r)].y);
                }
            }
    }
}

TEST(QuadTree, RowSearchesInAwkwardLayoutsAgreeWithAFullScan)
{
    // Layouts where the strips of the row search meet rounding, ties, one strip or a bound
    // wider than most strips: every rank is the full scan's.
    struct TLayout {
        const char* name;
        double x0, y0, extent;
        int count;
        int kind;  // 0 random, 1 lattice (ties), 2 on one line, 3 a tight cluster and a few far away
    };
    const TLayout layouts[] = {
        {"far from the origin", 500000, 6000000, 100, 3000, 0},
        {"lattice", 0, 0, 100, 1600, 1},
        {"one line", 0, 0, 100, 900, 2},
        {"cluster", 0, 0, 100, 1200, 3},
        {"few points", 0, 0, 100, 70, 0},
    };
    for (const TLayout& l : layouts) {
        SCOPED_TRACE(l.name);
        std::mt19937 rng(11);
        std::uniform_real_distribution<double> u(0, 1);
        TQTree t(Make_XY_Rect(l.x0, l.y0 + l.extent, l.x0 + l.extent, l.y0));
        std::vector<TRef_Point> ref;
        for (int i = 0; i < l.count; ++i) {
            // Both draws are made for each kind, even where one is overwritten below, so the
            // random sequence moves on equally.
            double x = u(rng), y = u(rng);
            if (l.kind == 1) {
                // 40 points to a row: i = 85 gives column 5 and row 2, so x 0.125 and y 0.05
                // before scaling. The 1600 points fill the lattice without repeats.
                x = (i % 40) / 40.0;
                y = (i / 40) / 40.0;
            } else if (l.kind == 2) {
                y = 0.5;
            } else if (l.kind == 3 && i % 50 != 0) {
                // All but 24 of the 1200 points land in a square 0.1 wide once scaled. A search
                // for 64 far from it must take those few and then reach into the cluster.
                x = 0.3 + x / 1000;
                y = 0.6 + y / 1000;
            }
            x = l.x0 + x * l.extent;
            y = l.y0 + y * l.extent;
            // The value is the arrival number, so comparing Z below identifies the very point and
            // not just its location.
            t.AddPoint(TXY{x, y}, i);
            ref.push_back({x, y, static_cast<double>(i), i});
        }
        // Ties go by the squared distances the tree compares, then by arrival.
        const auto nearest = [&](TXY q, int n) {
            std::vector<std::pair<double, TRef_Point>> all;
            for (const TRef_Point& p : ref) {
                const double dx = q.x - p.x, dy = q.y - p.y;
                all.push_back({dx * dx + dy * dy, p});
            }
            std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) {
                return a.first < b.first || (a.first == b.first && a.second.order < b.second.order);
            });
            std::vector<TRef_Point> out;
            for (int i = 0; i < n && i < static_cast<int>(all.size()); ++i) out.push_back(all[static_cast<std::size_t>(i)].second);
            return out;
        };
        TXYNodeArray pts;
        // The unordered search along the same rows through a clone, and each node again from a
        // fresh clone (no row to slide along): the same points, in the same order both ways.
        std::unique_ptr<TQTree> along = TQTree::Clone(t);
        std::vector<TNear_Value> vals, alone;
        for (const int n : {64, 16, 1})
            for (int row = 0; row < 7; ++row)
                for (int col = 0; col < 45; ++col) {
                    // Goes from 5 percent of the extent before the left bound to 5 percent past
                    // the right one.
                    const TXY at{l.x0 + l.extent * (-0.05 + col * 0.025), l.y0 + l.extent * (0.2 + row * 0.1)};
                    const std::vector<TRef_Point> want = nearest(at, n);
                    ASSERT_EQ(t.FindPoints(n, at, pts), static_cast<int>(want.size()));
                    for (std::size_t k = 0; k < want.size(); ++k) {
                        ASSERT_EQ(pts[k].XY.x, want[k].x) << "n " << n << " row " << row << " col " << col << " rank " << k;
                        ASSERT_EQ(pts[k].XY.y, want[k].y);
                        ASSERT_EQ(pts[k].Z, want[k].z);
                    }
                    ASSERT_EQ(along->FindValues(n, at, vals), static_cast<int>(want.size()));
                    // A new clone for each query has no earlier search to build on. Matching it
                    // shows that the long-lived clone's results do not depend on the nodes visited
                    // before.
                    ASSERT_EQ(TQTree::Clone(t)->FindValues(n, at, alone), static_cast<int>(want.size()));
                    std::vector<double> got_z, want_z;
                    for (std::size_t k = 0; k < want.size(); ++k) {
                        // Equality by position, before any sorting: FindValues promises no order
                        // by distance, yet the order must not vary between clones.
                        ASSERT_EQ(vals[k].d2, alone[k].d2) << "n " << n << " row " << row << " col " << col << " at " << k;
                        ASSERT_EQ(vals[k].z, alone[k].z);
                        const double dx = at.x - want[k].x, dy = at.y - want[k].y;
                        EXPECT_EQ(pts[k].Distance, std::sqrt(dx * dx + dy * dy));
                        got_z.push_back(vals[k].z);
                        want_z.push_back(want[k].z);
                    }
                    // Sorted because want runs by distance and FindValues does not; only the set
                    // of values is compared.
                    std::sort(got_z.begin(), got_z.end());
                    std::sort(want_z.begin(), want_z.end());
                    ASSERT_EQ(got_z, want_z) << "n " << n << " row " << row << " col " << col;
                }
    }
}

TEST(QuadTree, ClonesShareTheNodesSafely)
{
    auto source = std::make_unique<TQTree>(Make_XY_Rect(0, 10, 10, 0));
    source->AddPoint(TXY{1, 1}, 1);
    source->AddPoint(TXY{9, 9}, 2);
    TXYNodeArray pts;
    {
        std::unique_ptr<TQTree> clone = TQTree::Clone(*source);
        EXPECT_TRUE(clone->Cloned);
        EXPECT_EQ(clone->FindPoints(1, TXY{8, 8}, pts), 1);
        EXPECT_EQ(pts[0].Z, 2);
    }
    // The inner clone is destroyed by now, and the source must still have its nodes.
    EXPECT_EQ(source->FindPoints(2, TXY{0, 0}, pts), 2);
    std::unique_ptr<TQTree> clone = TQTree::Clone(*source);
    // Destroying the source first must leave the clone working, so the nodes have to live as long
    // as any tree that uses them.
    source.reset();
    EXPECT_EQ(clone->FindPoints(1, TXY{0, 0}, pts), 1);
    EXPECT_EQ(pts[0].Z, 1);
}

TEST(QuadTree, PrintListsTheNodes)
{
    TQTree t(Make_XY_Rect(0, 10, 10, 0));
    EXPECT_EQ(t.Print(), (std::vector<std::string>{"Empty"}));
    t.AddPoint(TXY{2, 8}, 1);
    t.AddPoint(TXY{8, 2}, 2);
    // Print writes numbers with the current separator, so the expected text is built with it.
    const std::string s = Default_Format_Settings.DecimalSeparator;
    // (2, 8) lies north-west and (8, 2) south-east. The children are listed in the order NW, NE,
    // SE, SW, an empty one as its name with nothing after it.
    EXPECT_EQ(t.Print(), (std::vector<std::string>{"Parent", "   2" + s + "00 8" + s + "00", "   NE=",
                                                    "   8" + s + "00 2" + s + "00", "   SW="}));
}

namespace {

// Two node trees alike in shape and in every field.
void Expect_Same_Nodes(const TQNode* a, const TQNode* b, const std::string& where)
{
    // An ASSERT leaves only this call, so the caller still compares the remaining children. The
    // path in where, such as root/0/2, tells which node differs.
    ASSERT_EQ(a == nullptr, b == nullptr) << where;
    if (!a) return;
    ASSERT_EQ(a->Status, b->Status) << where;
    // Compared as bits, so even a difference in the last rounding or in the sign of zero shows.
    EXPECT_EQ(std::memcmp(&a->Bounds, &b->Bounds, sizeof a->Bounds), 0) << where;
    EXPECT_EQ(a->Depth, b->Depth) << where;
    if (a->Status == qLeaf) {
        EXPECT_EQ(std::memcmp(&a->XY, &b->XY, sizeof a->XY), 0) << where;
        EXPECT_EQ(std::memcmp(&a->Z, &b->Z, sizeof a->Z), 0) << where;
        EXPECT_EQ(std::memcmp(&a->Zsum, &b->Zsum, sizeof a->Zsum), 0) << where;
        EXPECT_EQ(a->ZCnt, b->ZCnt) << where;
        EXPECT_EQ(a->Ordinal, b->Ordinal) << where;
        return;
    }
    // Relies on the quadrant values following one another from qNW to qSW without a gap.
    for (int q = qNW; q <= qSW; ++q)
        Expect_Same_Nodes(a->Child(static_cast<TQuad>(q)), b->Child(static_cast<TQuad>(q)), where + "/" + std::to_string(q));
}

}  // namespace

TEST(QuadTree, BuildMakesTheTreeOfAddingEveryPointInOrder)
{
    struct TCase {
        const char* name;
        TXYRect bounds;
        std::vector<TXY> xy;
    };
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> u(0, 100);
    std::vector<TCase> cases;
    // Enough points for the parallel road, with repeated locations, a tight cluster and points
    // beyond the bounds or without a coordinate.
    TCase many{"many", Make_XY_Rect(0, 100, 100, 0), {}};
    for (int i = 0; i < 70000; ++i) {
        // The branches are tried in order. Every seventh point repeats an earlier location, which
        // may itself be one outside the bounds, and multiples of 11 crowd within 1e-7 of (50, 50).
        // Of the rest, multiples of 997 get x 100.5 when odd and NAN when even.
        if (i % 7 == 3 && !many.xy.empty())
            many.xy.push_back(many.xy[static_cast<std::size_t>(rng() % many.xy.size())]);
        else if (i % 11 == 0)
            many.xy.push_back(TXY{50 + u(rng) * 1e-9, 50 + u(rng) * 1e-9});
        else if (i % 997 == 0)
            many.xy.push_back(TXY{i % 2 ? 100.5 : NAN, u(rng)});
        else
            many.xy.push_back(TXY{u(rng), u(rng)});
    }
    // Two opposite corners, which lie on the bounds and so belong to the tree.
    many.xy.push_back(TXY{100, 100});
    many.xy.push_back(TXY{0, 0});
    cases.push_back(many);
    // Points the midpoints cannot separate: they share a leaf at the depth limit.
    cases.push_back({"depth", Make_XY_Rect(0, 1, 1, 0), {{1e-300, 0.5}, {3e-300, 0.5}, {2e-300, 0.5}, {0.7, 0.2}}});
    const double a = 0.3, b = std::nextafter(0.3, 1.0);
    cases.push_back({"neighbouring bounds", Make_XY_Rect(a, 1, b, 0), {{a, 0.5}, {b, 0.5}, {b, 0.25}, {a, 0.5}}});
    cases.push_back({"one location", Make_XY_Rect(0, 10, 10, 0), {{3, 3}, {3, 3}, {3, 3}}});
    cases.push_back({"nothing inside", Make_XY_Rect(0, 10, 10, 0), {{11, 3}, {NAN, 3}}});
    cases.push_back({"flat bounds", Make_XY_Rect(5, 10, 5, 0), {{5, 3}, {5, 7}, {5, 3}, {5, 9}}});

    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<double> x, y, z;
        TQTree added(c.bounds);
        for (std::size_t i = 0; i < c.xy.size(); ++i) {
            x.push_back(c.xy[i].x);
            y.push_back(c.xy[i].y);
            // Values differ from point to point, so merging a repeated location in another order
            // could change the rounding of Zsum and fail the bitwise comparison.
            z.push_back(std::sin(static_cast<double>(i)) * 10);
            added.AddPoint(c.xy[i], z.back());
        }
        std::unique_ptr<TQTree> built = TQTree::Build(c.bounds, x.size(), x.data(), y.data(), z.data());
        // The searches before the nodes are made, then the nodes.
        TXYNodeArray want, got;
        for (int q = 0; q < 300; ++q) {
            // Scaled from the case's own bounds. With flat bounds the width is 0, so each query
            // has x 5.
            const TXY at{c.bounds.xMin + (c.bounds.xMax - c.bounds.xMin) * u(rng) / 100,
                         c.bounds.yMin + (c.bounds.yMax - c.bounds.yMin) * u(rng) / 100};
            for (const int k : {1, 16}) {
                // Both trees may find fewer than k points, or none in the case with nothing
                // inside, but the counts must agree.
                ASSERT_EQ(built->FindPoints(k, at, got), added.FindPoints(k, at, want));
                for (std::size_t i = 0; i < want.size(); ++i) {
                    ASSERT_EQ(got[i].XY.x, want[i].XY.x);
                    ASSERT_EQ(got[i].XY.y, want[i].XY.y);
                    ASSERT_EQ(got[i].Z, want[i].Z);
                }
            }
        }
        Expect_Same_Nodes(built->Root(), added.Root(), "root");
        EXPECT_EQ(built->Print(), added.Print());
        // Adding to a built tree goes on as adding to the other.
        built->AddPoint(TXY{c.bounds.xMin, c.bounds.yMin}, 42);
        // In the first case a point already sits at this corner, (0, 0), so the 42 merges into its
        // leaf; elsewhere the location is new to the tree.
        added.AddPoint(TXY{c.bounds.xMin, c.bounds.yMin}, 42);
        Expect_Same_Nodes(built->Root(), added.Root(), "after AddPoint");
        // Searches again after the addition, so results prepared by Build for the earlier searches
        // must not hide the new point.
        ASSERT_EQ(built->FindPoints(3, TXY{c.bounds.xMin, c.bounds.yMin}, got),
                  added.FindPoints(3, TXY{c.bounds.xMin, c.bounds.yMin}, want));
        for (std::size_t i = 0; i < want.size(); ++i) EXPECT_EQ(got[i].Z, want[i].Z);
    }
}
