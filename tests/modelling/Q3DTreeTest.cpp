/*
 * Builds quadtrees of sample points and checks their nearest, closest, radius and block searches.
 * AddPoint gathers samples that share X and Y into one leaf as a column, and DepthSort puts each
 * column in depth order, so it runs after the last AddPoint and before a search. The small trees
 * have answers worked out by hand. The larger layouts are checked against a plain scan of all
 * points and against the recursive walk started at Root, which the tree's own searches must match
 * down to the order of equal distances. G serves as the point's label, so comparing lists of G
 * compares which points were found and in what order.
 */
#include "modelling/Q3DTree.h"

#include "Solid_Modeler_Env.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

// TCube takes its three minima first and then its three maxima, so Box(-10, 10) spans -10 to 10 on
// each axis.
TCube Box(double lo, double hi) { return TCube{lo, lo, lo, hi, hi, hi}; }

// Plain straight-line distance, worked out apart from the tree so that the scans are an
// independent reference.
double Dist(const xyz_type& a, const xyz_type& b) { return std::hypot(a.X - b.X, a.Y - b.Y, a.Z - b.Z); }

// Gives the fault test its solid modeller environment; the other tests need just a tree and use
// TEST.
struct TTree_Fixture : Modeler_Env {};

}  // namespace

TEST(Q3DTree, ColumnIsOneLeafSortedByDepth)
{
    TQ3DTree t(Box(-10, 10));
    EXPECT_EQ(t.Print(), std::vector<std::string>{"Empty"});
    // The depths go in as 5, 1, 3, so the order checked below can come only from DepthSort.
    t.AddPoint({0, 0, 5}, 50);
    t.AddPoint({0, 0, 1}, 10);
    t.AddPoint({0, 0, 3}, 30);
    t.DepthSort();
    ASSERT_TRUE(t.Root);
    EXPECT_EQ(t.Root->Status, qLeaf);
    ASSERT_EQ(t.Root->Depths.size(), 3u);
    EXPECT_EQ(t.Root->Depths[0].z, 1);
    EXPECT_EQ(t.Root->Depths[1].z, 3);
    EXPECT_EQ(t.Root->Depths[2].z, 5);
    // The value must move with its depth: 50 was added with depth 5 and has to end up beside it.
    EXPECT_EQ(t.Root->Depths[2].g, 50);
    // A leaf with several samples prints its position and their count, not the samples.
    EXPECT_EQ(t.Print(), std::vector<std::string>{"0.00 0.00 :: 3"});

    // Another position splits the leaf; the column moves down whole into its quadrant (SW:
    // a point on the midline goes west and south).
    t.AddPoint({5, 5, 0}, 1);
    EXPECT_EQ(t.Root->Status, qParent);
    EXPECT_TRUE(t.Root->Depths.empty());
    ASSERT_TRUE(t.Root->SW());
    EXPECT_EQ(t.Root->SW()->Depths.size(), 3u);
    ASSERT_TRUE(t.Root->NE());
    // A leaf with one sample prints its value third: the new point has depth 0 and value 1, and
    // shows 1.00.
    EXPECT_EQ(t.Print(), (std::vector<std::string>{"Parent", "NW=", "   5.00 5.00 1.00", "SE=", "   0.00 0.00 :: 3"}));
}

TEST(Q3DTree, DepthSearchTakesTheNearestDepthAndTheLowerIndexOnATie)
{
    TQ3DTree t(Box(-10, 100));
    // After sorting, the column is 0, 10, 20, 30 at indices 0 to 3. All four share X and Y, so the
    // root itself is the leaf searched below.
    for (double z : {30.0, 0.0, 20.0, 10.0}) t.AddPoint({1, 1, z}, z);
    t.DepthSort();
    const TQ3DNode& leaf = *t.Root;
    struct Case {
        double z;
        int index;
    };
    // Depth 5 is equally far from 0 and 10 and gives index 0; 15 and 25 tie in the same way and
    // give 1 and 2. Depths beyond the column, -5 and 100, give its first and last index.
    for (const Case c : {Case{5, 0}, Case{15, 1}, Case{25, 2}, Case{-5, 0}, Case{100, 3}, Case{20, 2}, Case{12, 1},
                         Case{0, 0}, Case{29, 3}})
        EXPECT_EQ(leaf.DepthSearch(0, 3, c.z), c.index) << "z " << c.z;
    // The two indices bound the search and both belong to it: 0 to 0 can answer nothing but 0,
    // however far away the depth is. From 2 to 3, depth 25 ties between 20 and 30 and again gives
    // the lower index.
    EXPECT_EQ(leaf.DepthSearch(0, 0, 50), 0);
    EXPECT_EQ(leaf.DepthSearch(2, 3, 25), 2);
}

TEST(Q3DTree, FindPointsKeepsThePerColumnLimit)
{
    TQ3DTree t(Box(-20, 20));
    for (int z = 0; z < 10; ++z) t.AddPoint({0, 0, static_cast<double>(z)}, z);
    // A second position 4 away from the query in X, far enough that several samples of the long
    // column are nearer.
    t.AddPoint({5, 0, 4}, 100);
    t.DepthSort();
    TXYZNodeArray found;
    // The limit of 2 lets three samples of the column through: depth 4 at about 1.02, 5 at 1.28
    // and 3 at 1.56. Depth 6, at about 2.06, is nearer than the other point at 4.00 but falls
    // outside the limit, so the fourth place goes to the other point.
    ASSERT_EQ(t.FindPoints(4, 2, {1, 0, 4.2}, found), 4);
    // The nearest depth, one sample on each side of it, then the next nearest point elsewhere.
    EXPECT_EQ(found[0].G, 4);
    EXPECT_EQ(found[1].G, 5);
    EXPECT_EQ(found[2].G, 3);
    EXPECT_EQ(found[3].G, 100);
    for (int i = 1; i < 4; ++i) EXPECT_LE(found[i - 1].Distance, found[i].Distance);
    // A per-column limit of 1 takes only the nearest depth.
    ASSERT_EQ(t.FindPoints(3, 1, {1, 0, 4.2}, found), 2);
    // Three points were asked for, but with one sample from each of two columns just two can be
    // found; the count returned says how many entries count.
    EXPECT_EQ(found[0].G, 4);
    EXPECT_EQ(found[1].G, 100);
}

TEST(Q3DTree, SearchesAgreeWithABruteForceScan)
{
    // A fixed seed gives the same points and queries on each run, so a failure can be repeated.
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> u(0, 100);
    std::vector<xyzg_type> pts;
    TQ3DTree t(Box(0, 100));
    for (int i = 0; i < 400; ++i) {
        // The loop index becomes G, which names the point in the comparisons below.
        const xyzg_type p{u(rng), u(rng), u(rng), static_cast<double>(i)};
        pts.push_back(p);
        t.AddPoint({p.X, p.Y, p.Z}, p.G);
    }
    t.DepthSort();
    for (int q = 0; q < 50; ++q) {
        const xyz_type at{u(rng), u(rng), u(rng)};
        // Pairs sort by distance first, so the first eight entries are the eight nearest points,
        // each with its G.
        std::vector<std::pair<double, double>> all;
        for (const xyzg_type& p : pts) all.push_back({Dist(at, {p.X, p.Y, p.Z}), p.G});
        std::sort(all.begin(), all.end());
        TXYZNodeArray found;
        // Random positions practically never share both X and Y, so each column holds one sample
        // and the limit of 1 removes nothing that the scan would keep.
        ASSERT_EQ(t.FindPoints(8, 1, at, found), 8);
        for (int i = 0; i < 8; ++i) EXPECT_EQ(found[i].G, all[i].second);
        TXYZNode closest;
        ASSERT_TRUE(t.FindClosestPoint(at, closest));
        EXPECT_EQ(closest.G, all[0].second);
        EXPECT_DOUBLE_EQ(closest.Distance, all[0].first);
        // Within a radius: the same set (no exact hit here).
        const double r = 15;
        const int n = t.RadiusFind(at, r, found);
        std::vector<double> want, got;
        for (const auto& a : all)
            if (a.first <= r) want.push_back(a.second);
        for (int i = 0; i < n; ++i) got.push_back(found[i].G);
        // RadiusFind does not promise an order by distance, so both lists are sorted by G and
        // compared as sets.
        std::sort(want.begin(), want.end());
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, want);
    }
}

TEST(Q3DTree, EmptyTreeFindsNothing)
{
    TQ3DTree t(Box(0, 1));
    // Filled with 7 beforehand, so the check on G shows that a search without a result leaves the
    // caller's node as it was.
    TXYZNode closest{{7, 7, 7}, 7, 7};
    EXPECT_FALSE(t.FindClosestPoint({0, 0, 0}, closest));
    EXPECT_EQ(closest.G, 7);
    TXYZNodeArray found;
    EXPECT_EQ(t.FindPoints(3, 1, {0, 0, 0}, found), 0);
    EXPECT_EQ(t.RadiusFind({0, 0, 0}, 10, found), 0);
}

TEST(Q3DTree, RadiusFindPutsAnExactHitFirstAndTakesNothingAfterIt)
{
    TQ3DTree t(Box(-10, 10));
    for (double z : {-2.0, 0.0, 1.0, 3.0}) t.AddPoint({0, 0, z}, z);
    t.DepthSort();
    TXYZNodeArray found;
    // Depths -2, 1 and 3 also lie within 5 of the query, but the sample at distance 0 ends the
    // search with a count of 1.
    ASSERT_EQ(t.RadiusFind({0, 0, 0}, 5, found), 1);
    EXPECT_EQ(found[0].G, 0);
    EXPECT_EQ(found[0].Distance, 0);
    // Off the column: every sample within the radius, nearest depth first, then below, then above.
    ASSERT_EQ(t.RadiusFind({0, 0, 0.9}, 2.5, found), 3);
    // The distances are 0.1 for depth 1, 0.9 for depth 0 and 2.1 for depth 3; depth -2 is 2.9 away
    // and outside the radius of 2.5.
    EXPECT_EQ(found[0].G, 1);
    EXPECT_EQ(found[1].G, 0);
    EXPECT_EQ(found[2].G, 3);

    // Among single points: the exact hit alone, the neighbours within the radius left out.
    TQ3DTree u(Box(-10, 10));
    u.AddPoint({-1, -1, 0}, 1);
    u.AddPoint({-1, -1, 0.5}, 2);
    u.AddPoint({-2, -2, 0}, 3);
    u.AddPoint({3, 3, 0}, 4);
    u.DepthSort();
    // A radius of 100 covers all four points, so a count of 1 shows that the exact hit also drops
    // points from other leaves, whichever were met first.
    ASSERT_EQ(u.RadiusFind({-2, -2, 0}, 100, found), 1);
    EXPECT_EQ(found[0].G, 3);
}

TEST_F(TTree_Fixture, FaultedDistanceRanksBehindAFartherUnfaultedPoint)
{
    // The fault plane at x = 1 lies between the query at 0 and the point at 2, but not between the
    // query and the point at -15.
    Use_Fault_Triangles(Plane_X(1));
    TQ3DTree t(Box(-20, 20));
    t.AddPoint({2, 0, 0}, 2);     // distance 2, across the fault
    t.AddPoint({-15, 0, 0}, 15);  // distance 15, same side
    t.DepthSort();
    TXYZNodeArray found;
    ASSERT_EQ(t.FindPoints(2, 1, {0, 0, 0}, found), 2);
    EXPECT_EQ(found[0].G, 2);  // without the penalty
    // The faults are attached after sorting and after a first search, so the search must look at
    // them each time and not rely on distances from the build.
    t.Faults3D = Faults;
    ASSERT_EQ(t.FindPoints(2, 1, {0, 0, 0}, found), 2);
    EXPECT_EQ(found[0].G, 15);
    EXPECT_EQ(found[1].G, 2);
    // The true distance of 2 is reported as 20 once the line crosses the fault, which puts it
    // behind the unfaulted 15. Callers get the penalised distance, not the geometric one.
    EXPECT_DOUBLE_EQ(found[1].Distance, 20);
    TXYZNode closest;
    ASSERT_TRUE(t.FindClosestPoint({0, 0, 0}, closest));
    // The search for a single point must apply the same penalty, or it would return the point at
    // 2.
    EXPECT_EQ(closest.G, 15);
}

namespace {

// Layouts where the order of equal distances decides: boreholes on a lattice sampled at whole
// depths (queries halfway between them), repeated points, everything in one flat or vertical
// plane, and a scatter. G numbers the points, so a list of G is the answer's order.
struct TLayout {
    // Shown in failure messages, since the same checks run over every layout.
    const char* name;
    // The position in this list becomes the point's G in Tree_Of, so reordering the points changes
    // what a tie must give.
    std::vector<xyz_type> points;
    std::vector<xyz_type> queries;
};

std::vector<TLayout> Awkward_Layouts()
{
    std::vector<TLayout> all;
    TLayout lattice{"borehole lattice", {}, {}};
    // 25 boreholes, 2 apart, with six samples each make 150 points.
    for (int x = 0; x <= 8; x += 2)
        for (int y = 0; y <= 8; y += 2)
            for (int z = 0; z < 6; ++z) lattice.points.push_back({double(x), double(y), double(z)});
    // An odd x and y between the boreholes is equally far from four of them, and depths of 0.5 and
    // 2.5 tie between two samples. The values -1 and 9, and the depths -0.5 and 7, lie outside the
    // lattice.
    for (int x = -1; x <= 9; ++x)
        for (int y = -1; y <= 9; ++y)
            for (double z : {-0.5, 0.5, 2.0, 2.5, 7.0}) lattice.queries.push_back({double(x), double(y), z});
    all.push_back(lattice);

    TLayout repeats{"repeated points", {}, {}};
    // Each position gets depth 1 four times, since k = 0 adds it twice, and depths 2 and 3 once.
    // At query depth 1.5, five samples of one column are then equally far away.
    for (int k = 0; k < 3; ++k)
        for (int x = 0; x < 4; ++x)
            for (int y = 0; y < 4; ++y) {
                repeats.points.push_back({double(x), double(y), 1.0});
                repeats.points.push_back({double(x), double(y), 1.0 + k});
            }
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y) repeats.queries.push_back({x * 0.5, y * 0.5, 1.5});
    all.push_back(repeats);

    TLayout flat{"flat plane", {}, {}}, vertical{"vertical plane", {}, {}};
    for (int a = 0; a < 12; ++a)
        for (int b = 0; b < 12; ++b) {
            // All depths are 3 here, and all X are 5 in the vertical plane, so the bounds that
            // Tree_Of works out have no thickness in one direction.
            flat.points.push_back({double(a), double(b), 3.0});
            vertical.points.push_back({5.0, double(a), double(b)});
        }
    for (int a = -2; a < 14; ++a)
        for (int b = -2; b < 14; b += 3) {
            // For each pair of a and b, one query lies in the plane, halfway between two points,
            // and one lies off it; the range from -2 to 13 passes the plane's edges on both sides.
            flat.queries.push_back({a + 0.5, b * 1.0, 3.0});
            flat.queries.push_back({a * 1.0, b + 0.5, 5.0});
            vertical.queries.push_back({4.0, a + 0.5, b * 1.0});
            vertical.queries.push_back({5.0, a * 1.0, b + 0.5});
        }
    all.push_back(flat);
    all.push_back(vertical);

    TLayout scatter{"scatter", {}, {}};
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> u(0, 50);
    // Dividing by 5 keeps the depths within 0 to 10 over a 50 by 50 area, a flat slab as wells
    // often give.
    for (int i = 0; i < 600; ++i) scatter.points.push_back({u(rng), u(rng), u(rng) / 5});
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 10; ++y) scatter.queries.push_back({x * 5.0 + 0.5, y * 5.0, 4.0});
    all.push_back(scatter);
    return all;
}

std::unique_ptr<TQ3DTree> Tree_Of(const std::vector<xyz_type>& points)
{
    // The box starts inside out so that the first point sets all six sides. It ends up tight
    // around the points, which puts the outermost ones exactly on its border. An empty list would
    // leave it inside out.
    TCube c{1e300, 1e300, 1e300, -1e300, -1e300, -1e300};
    for (const xyz_type& p : points) {
        c.xMin = std::min(c.xMin, p.X), c.yMin = std::min(c.yMin, p.Y), c.zMin = std::min(c.zMin, p.Z);
        c.xMax = std::max(c.xMax, p.X), c.yMax = std::max(c.yMax, p.Y), c.zMax = std::max(c.zMax, p.Z);
    }
    auto t = std::make_unique<TQ3DTree>(c);
    for (std::size_t i = 0; i < points.size(); ++i) t->AddPoint(points[i], static_cast<double>(i));
    t->DepthSort();
    return t;
}

// Reads the first n entries and no more, because n is the count that the search returned, not the
// array's size.
std::vector<double> G_Of(const TXYZNodeArray& a, int n)
{
    std::vector<double> g;
    for (int i = 0; i < n; ++i) g.push_back(a[static_cast<std::size_t>(i)].G);
    return g;
}

}  // namespace

TEST(Q3DTree, IndexGivesTheQuadtreeWalksAnswerInItsOrder)
{
    for (const TLayout& l : Awkward_Layouts()) {
        const auto t = Tree_Of(l.points);
        // In voxel order (the last neighbourhood bounds the next) and shuffled.
        std::vector<xyz_type> queries = l.queries, shuffled = l.queries;
        // A new generator with the same seed for each layout keeps the shuffled order independent
        // of the layouts before it.
        std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(3));
        queries.insert(queries.end(), shuffled.begin(), shuffled.end());
        // Pairs of points wanted and limit per column. A limit of 50 is longer than any column
        // here, so it cuts nothing, and 400 is more than every layout except the scatter holds.
        for (const auto& [n, per] : {std::pair{1, 1}, {6, 1}, {8, 2}, {13, 3}, {40, 50}, {400, 4}}) {
            for (const xyz_type& q : queries) {
                // The walk starts at Root and fills a queue of its own, so it gives the reference
                // answer without going through FindPoints.
                TXYZDistanceQueue walk(n, q);
                t->Root->FindNearest(q, walk, per);
                TXYZNodeArray found;
                const int got = t->FindPoints(n, per, q, found);
                ASSERT_EQ(got, walk.Count()) << l.name;
                ASSERT_EQ(G_Of(found, got), G_Of(walk.List, got))
                    << l.name << " n " << n << " per " << per << " at " << q.X << " " << q.Y << " " << q.Z;
                // The distances must be equal to the last bit, not just close: a rounding
                // difference could turn a tie into an order.
                for (int i = 0; i < got; ++i) EXPECT_EQ(found[i].Distance, walk.List[i].Distance);
            }
        }
        for (const xyz_type& q : queries) {
            // The starting bound is larger than any distance here, so the first point met replaces
            // it.
            double best = 1e308;
            TXYZNode walk, found;
            t->Root->FindClosest(q, best, walk);
            ASSERT_TRUE(t->FindClosestPoint(q, found));
            ASSERT_EQ(found.G, walk.G) << l.name << " at " << q.X << " " << q.Y << " " << q.Z;
            EXPECT_EQ(found.Distance, walk.Distance);
            EXPECT_EQ(found.XYZ.Z, walk.XYZ.Z);
            // Radius 0 leaves room just for a point at the query itself. Radius 1 puts lattice
            // points exactly on the limit, such as (0, 0, 2) seen from (1, 0, 2).
            for (double r : {0.0, 1.0, 2.5, 6.0}) {
                TXYZRadiusQueue queue(q, r);
                t->Root->FindPointsInRadius(q, queue);
                TXYZNodeArray within;
                const int got = t->RadiusFind(q, r, within);
                ASSERT_EQ(G_Of(within, got), G_Of(queue.Items, queue.Count())) << l.name << " radius " << r;
            }
        }
    }
}

TEST(Q3DTree, IndexAgreesWithABruteForceScanOnTies)
{
    for (const TLayout& l : Awkward_Layouts()) {
        const auto t = Tree_Of(l.points);
        for (const xyz_type& q : l.queries) {
            std::vector<double> all;
            for (const xyz_type& p : l.points) all.push_back(Dist(q, p));
            std::sort(all.begin(), all.end());
            TXYZNodeArray found;
            // No column has 1000 samples, so the limit has no effect and the answer can be
            // compared with a scan that knows no columns.
            const int n = t->FindPoints(10, 1000, q, found);
            ASSERT_EQ(n, std::min<int>(10, static_cast<int>(all.size())));
            // Just the distances are compared, since a sorted scan cannot say which of several
            // equally distant points comes first. The tolerance allows for the two sides rounding
            // differently.
            for (int i = 0; i < n; ++i) EXPECT_NEAR(found[i].Distance, all[i], 1e-12) << l.name;
            int within = 0;
            // Counts the points within 2.5. The check below runs only if the smallest distance is
            // above 1e-27, because a hit at the query cuts the radius search short.
            for (double d : all) within += d <= 2.5 && d > 1e-27;
            // No exact hit: every point within the radius.
            if (all[0] > 1e-27) EXPECT_EQ(t->RadiusFind(q, 2.5, found), within) << l.name;
        }
    }
}

// Blocks of 4 x 4 x 4 queries (fewer at a corner) on a lattice of half steps over each awkward
// layout: each query's points and distances as the quadtree walk gives them, in its order, with
// column windows narrower than the boreholes and more points asked than there are.
TEST(Q3DTree, BlockSearchGivesEveryQueryTheWalksAnswer)
{
    for (const TLayout& l : Awkward_Layouts()) {
        const auto t = Tree_Of(l.points);
        const TCube& b = t->Bounds;
        // The added 2 and 1 widen the range and keep every stride above zero. In the vertical
        // plane xMax equals xMin, so sx is 2 / 4 = 0.5; with a stride of 0 the loop would not end.
        const double sx = (b.xMax - b.xMin + 2) / 4, sy = (b.yMax - b.yMin + 2) / 4, sz = (b.zMax - b.zMin + 1) / 2;
        for (const auto& [n, per] : {std::pair{1, 1}, {6, 1}, {13, 3}, {40, 50}, {200, 2}}) {
            for (double x0 = b.xMin - 1; x0 <= b.xMax + 1; x0 += sx)
                for (double y0 = b.yMin - 1; y0 <= b.yMax + 1; y0 += sy)
                    for (double z0 = b.zMin - 0.5; z0 <= b.zMax + 0.5; z0 += sz) {
                        std::vector<xyz_type> at;
                        // The last blocks in X have two steps instead of four, which gives 2 x 4 x
                        // 4 = 32 queries instead of 64 and tests a block that is not full.
                        const int corner = x0 + sx > b.xMax + 1 ? 2 : 4;
                        for (int i = 0; i < corner; ++i)
                            for (int j = 0; j < 4; ++j)
                                for (int k = 0; k < 4; ++k) at.push_back({x0 + 0.5 * i, y0 + 0.5 * j, z0 + 0.5 * k});
                        int next = 0;
                        // The callback gets each query's index, its points and their count; the
                        // answers must come in the order of the queries.
                        t->FindPoints_Block(n, per, at.data(), static_cast<int>(at.size()),
                                            [&](int k, TXYZNodeArray& found, int got) {
                                                // A failed ASSERT leaves just this callback, not the
                                                // test, so the search goes on to the next query.
                                                ASSERT_EQ(k, next++);
                                                const xyz_type& q = at[static_cast<std::size_t>(k)];
                                                TXYZDistanceQueue walk(n, q);
                                                t->Root->FindNearest(q, walk, per);
                                                ASSERT_EQ(got, walk.Count()) << l.name;
                                                ASSERT_EQ(G_Of(found, got), G_Of(walk.List, got))
                                                    << l.name << " n " << n << " per " << per << " at " << q.X << " "
                                                    << q.Y << " " << q.Z;
                                                for (int i = 0; i < got; ++i) {
                                                    EXPECT_EQ(found[i].Distance, walk.List[i].Distance);
                                                    EXPECT_EQ(found[i].XYZ.Z, walk.List[i].XYZ.Z);
                                                }
                                            });
                        // Without this check, a block search that skipped its last queries, or
                        // never called back, would pass.
                        ASSERT_EQ(next, static_cast<int>(at.size()));
                    }
        }
    }
}
