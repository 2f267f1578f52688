/*
 * Tests the octant search, the cutoffs, the voxel loop, the fault penalty and the point tree of
 * the modeler core. A test first sets up shared state through the fixture (control points, ModOps,
 * fault triangles), then calls a modeler that reads that state, so the setup has to come before
 * the call it is meant to affect. Search gathers the outputs of the octant search into a TFound,
 * and TCounting_Modeler stands in for an estimator when only the loop over the voxels matters. The
 * loop tests give the modeler a solid, a range and a threading choice before Process_Model, then
 * read the ghost flags back from the solid.
 */
#include "modelling/Modeler_Core.h"

#include "Solid_Modeler_Env.h"
#include "core/Cancellation.h"
#include "gridding/VN_Grid.h"
#include "modelling/Q3DTree.h"
#include "modelling/VnWarper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <random>

namespace {

using ModelerCore = Modeler_Env;

// The defaults are values the search would not produce in these tests, so an output it leaves
// unwritten can be told from one it sets.
struct TFound {
    bool on_node = false;
    double g = -5;
    int population = -1;
    XYZGDist_Array pts{};
};

TFound Search(const TModeler_Core& m, const xyz_type& node, int per_octant)
{
    TFound f;
    m.Find_Closest_Points_Within_Octants(node, per_octant, f.on_node, f.g, f.population, f.pts);
    return f;
}

// Counts the voxels it is asked for and defines them with 1.
class TCounting_Modeler : public TModeler_Core {
public:
    // Defining the voxel here matters as much as counting it: the tests check the ghost flags
    // afterwards to see which part of the range was reached.
    void Interpolate_Voxel(const xyz_type&, int X, int Y, int Z) override
    {
        ++visits;
        Set_Node(X, Y, Z, 1);
    }
    // Atomic because with MultiThread on, several workers may count at the same time.
    std::atomic<int> visits{0};
};

}  // namespace

TEST_F(ModelerCore, OctantOfAPointAroundTheNode)
{
    const xyz_type n{10, 20, 30};
    struct Case {
        xyz_type p;
        int octant;
    };
    // Octants 0 to 3 lie above the node and 4 to 7 below it, each four going round from low X, low
    // Y through high Y to high X. The node itself gives 4: its Z is not above, which selects the
    // lower four, and its equal X and Y both count as the low side.
    for (const Case& c : {Case{{9, 19, 31}, 0}, Case{{9, 21, 31}, 1}, Case{{11, 21, 31}, 2}, Case{{11, 19, 31}, 3},
                          Case{{9, 19, 29}, 4}, Case{{9, 21, 29}, 5}, Case{{11, 21, 29}, 6}, Case{{11, 19, 29}, 7},
                          // level with the node: below; same X or Y: the lower side
                          Case{{11, 21, 30}, 6}, Case{{10, 21, 31}, 1}, Case{{10, 20, 31}, 0},
                          Case{{11, 20, 29}, 7}, Case{{10, 20, 30}, 4}})
        EXPECT_EQ(TModeler_Core::Octant_Of(n, c.p), c.octant) << c.p.X << " " << c.p.Y << " " << c.p.Z;
}

TEST_F(ModelerCore, OctantSearchOrdersByOctantThenDistance)
{
    // One point per octant, given from octant 7 down to 0.
    std::vector<xyzg_type> pts;
    // Descending order makes the input the reverse of the expected result, so output that merely
    // kept the input order would fail.
    for (int k = 7; k >= 0; --k) {
        const int q = k % 4;
        // The signs invert the octant numbering. For k = 6, q is 2, so dx = 1, dy = 1 and dz = -1:
        // high X, high Y, below the node.
        const double dx = q >= 2 ? 1 : -1, dy = (q == 1 || q == 2) ? 1 : -1, dz = k < 4 ? 1 : -1;
        // G carries the octant number, so the result can be checked against its own index. The Z
        // offset grows with k and leaves only point 0 at exactly (-1, -1, 1), a distance of
        // sqrt(3).
        pts.push_back({dx, dy, dz * (1 + 0.1 * k), static_cast<double>(k)});
    }
    Set_Control_Points(pts);
    TModeler_Core m;
    TFound f = Search(m, {0, 0, 0}, 1);
    EXPECT_FALSE(f.on_node);
    ASSERT_EQ(f.population, 8);
    for (int k = 0; k < 8; ++k) EXPECT_EQ(f.pts[k].G, k);
    EXPECT_DOUBLE_EQ(f.pts[0].Dist, std::sqrt(3.0));

    // Equal distances in one octant keep the order of the control points; a single slot keeps
    // the first.
    Set_Control_Points({{1, 1, 1, 10}, {-1, 1, 1, 11}, {1, 1, 1, 12}, {0.5, 0.5, 0.5, 13}});
    // Octant 2 now holds three points, two at sqrt(3) and one at sqrt(0.75), competing for one
    // slot. The modeler is the one from above, so the search has to work from the replaced control
    // points.
    f = Search(m, {0, 0, 0}, 1);
    ASSERT_EQ(f.population, 2);
    EXPECT_EQ(f.pts[0].G, 11);  // octant 1
    EXPECT_EQ(f.pts[1].G, 13);  // octant 2, the nearest
    // Three slots per octant do not pad the result: octant 1 gives its one point and octant 2 its
    // three, four in all.
    f = Search(m, {0, 0, 0}, 3);
    ASSERT_EQ(f.population, 4);
    EXPECT_EQ(f.pts[1].G, 13);
    EXPECT_EQ(f.pts[2].G, 10);
    EXPECT_EQ(f.pts[3].G, 12);
}

TEST_F(ModelerCore, OctantSearchMatchesAScanOfEachOctant)
{
    // The fixed seed gives the same points on each run, so a failure can be repeated.
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> u(-10, 10);
    std::vector<xyzg_type> pts;
    for (int i = 0; i < 200; ++i) pts.push_back({u(rng), u(rng), u(rng), static_cast<double>(i)});
    Set_Control_Points(pts);
    ModOps.Cutoff_Horizontal = true;
    // The limit is held squared: 64 means 8 units in the XY plane.
    ModOps.Cutoff_Horizontal_Distance_Squared = 64;
    TModeler_Core m;
    const xyz_type n{0.5, -0.5, 1};
    for (int per : {1, 2, 3}) {
        const TFound f = Search(m, n, per);
        ASSERT_LE(f.population, 8 * per);
        std::vector<double> want;
        for (int k = 0; k < 8; ++k) {
            // Pairs of distance and G. The scan applies the octant and cutoff rules by hand and
            // leaves only the selection and ordering to be compared.
            std::vector<std::pair<double, double>> in;
            for (const xyzg_type& p : pts) {
                const xyz_type q{p.X, p.Y, p.Z};
                // Only points beyond the limit are skipped; one at exactly 64 stays in, as in
                // Test_Cutoff.
                if (TModeler_Core::Octant_Of(n, q) != k || (q.X - n.X) * (q.X - n.X) + (q.Y - n.Y) * (q.Y - n.Y) > 64)
                    continue;
                in.push_back({std::hypot(q.X - n.X, q.Y - n.Y, q.Z - n.Z), p.G});
            }
            // A stable sort on the distance alone keeps control point order among ties, which is
            // the search's own rule.
            std::stable_sort(in.begin(), in.end(), [](auto& a, auto& b) { return a.first < b.first; });
            for (int j = 0; j < per && j < static_cast<int>(in.size()); ++j) want.push_back(in[j].second);
        }
        ASSERT_EQ(f.population, static_cast<int>(want.size()));
        // Makes sure the 200 points fill all eight octants even at three each, so the comparison
        // covers full result lists.
        EXPECT_EQ(f.population, 8 * per);
        for (int i = 0; i < f.population; ++i) EXPECT_EQ(f.pts[i].G, want[i]) << per << " " << i;
    }
}

TEST_F(ModelerCore, PointOnTheNodeEndsTheSearch)
{
    // The middle point lies 5e-8 above the node, close enough to count as on it, and its value 42
    // is returned directly. It has other points on both sides in the list, so its position does
    // not decide the outcome.
    Set_Control_Points({{3, 3, 3, 1}, {0, 0, 5e-8, 42}, {1, 1, 1, 2}});
    TModeler_Core m;
    const TFound f = Search(m, {0, 0, 0}, 2);
    EXPECT_TRUE(f.on_node);
    EXPECT_EQ(f.g, 42);
    EXPECT_EQ(f.population, -1);  // left as it was
    // Across a fault a near point is no longer on the node.
    ModOps.Faulted = true;
    Use_Fault_Triangles(Plane_X(0.5));
    Set_Control_Points({{0.6, 0, 0, 7}});
    // The plane at X = 0.5 separates the node at 0.4 from the point at 0.6. The gap of 0.2 is
    // reported as 2.0, ten times as far.
    const TFound g = Search(m, {0.4, 0, 0}, 1);
    EXPECT_FALSE(g.on_node);
    ASSERT_EQ(g.population, 1);
    EXPECT_NEAR(g.pts[0].Dist, 2.0, 1e-12);
}

TEST_F(ModelerCore, CutoffsAreStrict)
{
    TModeler_Core m;
    ModOps.Cutoff_Vertical = true;
    ModOps.Cutoff_Vertical_Distance = 2;
    ModOps.Cutoff_Horizontal = true;
    ModOps.Cutoff_Horizontal_Distance_Squared = 9;
    struct Case {
        xyz_type p;
        bool pass;
    };
    // A point exactly at a limit passes. The two limits are tested separately: (3, 0, 2) is about
    // 3.6 away in space but passes, while (2.2, 2.2, 0) fails because 4.84 + 4.84 = 9.68 exceeds
    // 9.
    for (const Case& c : {Case{{0, 0, 2}, true}, Case{{0, 0, -2}, true}, Case{{0, 0, 2.001}, false},
                          Case{{3, 0, 0}, true}, Case{{0, -3, 0}, true}, Case{{2.2, 2.2, 0}, false},
                          Case{{3, 0, 2}, true}})
        EXPECT_EQ(m.Test_Cutoff({0, 0, 0}, c.p), c.pass) << c.p.X << " " << c.p.Y << " " << c.p.Z;

    // Through the cutoff warper the Z values are compared unwarped; off the warping grid the
    // point is rejected.
    auto w = std::make_unique<TWarper>();
    w->Warp_Grid = std::make_unique<TVN_Grid>();
    w->Warp_Grid->Set_Dimensions_And_Allocate_Grid_Memory(0, 1, 3, 0, 1, 1);
    w->Warp_Grid->X_Max = 2;
    w->Warp_Grid->Y_Max = 0;
    // The warp is 0 at X = 0 and X = 1 but 5 at X = 2, so two points with the same Z of 1 differ
    // in their restored height.
    w->Warp_Grid->Data[0][0] = 0;
    w->Warp_Grid->Data[1][0] = 0;
    w->Warp_Grid->Data[2][0] = 5;
    m.Cutoff_Warper = std::move(w);
    // With the horizontal cutoff off, the results below depend on the vertical test and the warper
    // alone.
    ModOps.Cutoff_Horizontal = false;
    EXPECT_TRUE(m.Test_Cutoff({0, 0, 0}, {1, 0, 1}));
    EXPECT_FALSE(m.Test_Cutoff({0, 0, 0}, {2, 0, 1}));  // 6 apart once restored
    EXPECT_FALSE(m.Test_Cutoff({0, 0, 0}, {3, 0, 0}));  // off the grid
}

TEST_F(ModelerCore, SetNodeWritesOnlyUndefinedVoxels)
{
    auto s = Make_Solid(3, 2, 2);
    s->Ghost[1][1][1] = Defined_Node;
    s->Model[1][1][1] = 5;
    s->Ghost[2][0][0] = Clipped_Node;
    TModeler_Core m;
    // The test keeps ownership of the solid. It is declared before the modeler and so outlives it.
    m.Solid = s.get();
    m.Set_Node(0, 0, 0, 7);
    m.Set_Node(1, 1, 1, 7);
    m.Set_Node(2, 0, 0, 7);
    // Valid X indexes are 0 to 2 here, so 3 is the first one past the end.
    m.Set_Node(3, 0, 0, 7);  // outside: ignored
    m.Set_Node(0, 0, 0, 9);  // once defined, kept
    EXPECT_EQ(s->Model[0][0][0], 7);
    EXPECT_EQ(s->Ghost[0][0][0], Defined_Node);
    EXPECT_EQ(s->Model[1][1][1], 5);
    EXPECT_EQ(s->Model[2][0][0], Null_Voxel);
    EXPECT_EQ(s->Ghost[2][0][0], Clipped_Node);
}

TEST_F(ModelerCore, NodeLoopVisitsTheUndefinedVoxelsOfTheRange)
{
    for (const bool parallel : {false, true}) {
        auto s = Make_Solid(6, 5, 4);
        s->Ghost[2][2][2] = Clipped_Node;
        TCounting_Modeler m;
        m.Solid = s.get();
        m.MultiThread = parallel;
        // Each axis is given as minimum, maximum and node count: X 1 to 4, Y 0 to 4, Z 1 to 3.
        m.IntCube = TIntCube{1, 4, 4, 0, 4, 5, 1, 3, 3};
        EXPECT_TRUE(m.Process_Model());
        // The range holds 60 voxels, and the clipped one at (2, 2, 2) lies inside it, which leaves
        // 59.
        EXPECT_EQ(m.visits.load(), 4 * 5 * 3 - 1);
        EXPECT_EQ(s->Ghost[0][0][0], Undefined_Node);
        EXPECT_EQ(s->Ghost[1][0][1], Defined_Node);

        // No Undefined_Node voxel left: the narrowed range is empty, nothing is visited.
        s->Ghost.Fill(Defined_Node);
        TIntCube c = Whole(*s);
        // Starting at -1 shows that both counts are written, even when one of them is 0.
        int undefined = -1, defined = -1;
        Count_Undefined_Nodes(*s, c, undefined, defined);
        EXPECT_EQ(undefined, 0);
        EXPECT_EQ(defined, 120);
        // An empty range is marked by a minimum above the maximum. The node count keeps its old
        // value, so code that walks the range must go by the bounds and not by X_Nodes.
        EXPECT_GT(c.X_Min, c.X_Max);
        EXPECT_EQ(c.X_Nodes, 6);  // kept
        TCounting_Modeler e;
        e.Solid = s.get();
        e.MultiThread = parallel;
        e.IntCube = c;
        EXPECT_TRUE(e.Process_Model());
        EXPECT_EQ(e.visits.load(), 0);
    }
}

TEST_F(ModelerCore, AbortStopsTheLoop)
{
    for (const bool parallel : {false, true}) {
        auto s = Make_Solid(4, 4, 4);
        TCounting_Modeler m;
        m.Solid = s.get();
        m.MultiThread = parallel;
        m.IntCube = Whole(*s);
        // The request is in place before the loop starts, so not even one voxel may be visited.
        Request_Global_Abort();
        EXPECT_FALSE(m.Process_Model());
        // The request is global and has to be withdrawn here, or it would reach the tests that
        // follow.
        Clear_Global_Abort();
        EXPECT_EQ(m.visits.load(), 0);
    }
}

TEST_F(ModelerCore, CountUndefinedNodesNarrowsTheRange)
{
    auto s = Make_Solid(6, 5, 4);
    s->Ghost.Fill(Clipped_Node);
    // These two voxels span the expected box: X 1 to 4, Y 1 to 2, Z 2 to 3.
    s->Ghost[1][2][3] = Undefined_Node;
    s->Ghost[4][1][2] = Undefined_Node;
    TIntCube c = Whole(*s);
    int undefined = 0, defined = 0;
    log.lines.clear();
    Count_Undefined_Nodes(*s, c, undefined, defined);
    EXPECT_EQ(undefined, 2);
    // Clipped voxels count as defined: 6 * 5 * 4 = 120 less the 2 undefined ones.
    EXPECT_EQ(defined, 118);
    EXPECT_EQ(c.X_Min, 1);
    EXPECT_EQ(c.X_Max, 4);
    EXPECT_EQ(c.X_Nodes, 4);
    EXPECT_EQ(c.Y_Min, 1);
    EXPECT_EQ(c.Y_Nodes, 2);
    EXPECT_EQ(c.Z_Min, 2);
    EXPECT_EQ(c.Z_Max, 3);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0], "Defined Nodes = 118  Undefined Nodes = 2");
}

TEST_F(ModelerCore, ElapsedTimeLineInWholeSecondsAndMilliseconds)
{
    // This start is 296 ticks short of 2^32. The first case ends at 4294967250, and the second,
    // adding 61999, passes the wrap, so the elapsed time must come from an unsigned difference.
    std::uint32_t now = 4294967000u;  // the tick count wraps during the build
    // The lambda refers to a local variable, so the former source must be put back before the test
    // returns.
    const auto old = Set_Modeler_Tick_Source([&now] { return now; });
    struct Case {
        std::uint32_t ms;
        const char* line;
    };
    for (const Case& c : {Case{250, "Total Modeling Time = 0 Seconds (250 Milliseconds)."},
                          Case{61999, "Total Modeling Time = 61 Seconds (61999 Milliseconds)."}}) {
        log.lines.clear();
        {
            // The line is written when the modeler is destroyed, and the time runs from its
            // construction; the inner scope fixes both moments. 61999 ms gives 61 seconds, cut off
            // and not rounded.
            TModeler_Core m;
            now += c.ms;
        }
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.lines[0], c.line);
    }
    Set_Modeler_Tick_Source(old);
}

TEST_F(ModelerCore, FaultPenaltyOfSquaredDistances)
{
    TModeler_Core m;
    Use_Fault_Triangles(Plane_X(1));
    EXPECT_DOUBLE_EQ(m.Distance_Squared(xyz_type{0, 0, 0}, xyz_type{2, 0, 0}), 4);  // not faulted
    ModOps.Faulted = true;
    // The path from X = 0 to X = 2 crosses the plane at X = 1, which multiplies the squared
    // distance by ten. The path to X = -2 does not cross it and stays at 4.
    EXPECT_DOUBLE_EQ(m.Distance_Squared(xyz_type{0, 0, 0}, xyz_type{2, 0, 0}), 40);
    EXPECT_DOUBLE_EQ(m.Distance_Squared(xyz_type{0, 0, 0}, xyz_type{-2, 0, 0}), 4);
    // The XY form is static and has no modeler to consult; 9 + 16 = 25.
    EXPECT_DOUBLE_EQ(TModeler_Core::Distance_Squared(xy_type{0, 0}, xy_type{3, 4}), 25);
}

TEST_F(ModelerCore, PointTreeOverTheControlPoints)
{
    // The first two points share X and Y, so only Z can pick the one with G = 2 as nearest to the
    // origin.
    Set_Control_Points({{0, 0, 5, 1}, {0, 0, 1, 2}, {3, 4, 2, 3}});
    TModeler_Core m;
    Use_Fault_Triangles(Plane_X(1));
    m.Initialize_Q3D();
    ASSERT_TRUE(m.Q3D);
    // Triangles are loaded but Faulted is off, so the tree gets no faults. The setting is taken up
    // when the tree is built, which is why the test calls Initialize_Q3D again after turning it
    // on.
    EXPECT_EQ(m.Q3D->Faults3D, nullptr);
    TXYZNode c;
    ASSERT_TRUE(m.Q3D->FindClosestPoint({0, 0, 0}, c));
    EXPECT_EQ(c.G, 2);
    ModOps.Faulted = true;
    m.Initialize_Q3D();
    EXPECT_TRUE(m.Q3D->Faulted);
    EXPECT_EQ(m.Q3D->Faults3D, Faults);
}
