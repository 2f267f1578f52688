/*
 * Exercises the operations that rewrite or analyse a whole grid: smoothing, filtering, rescaling,
 * boolean conversion, rounding, infill, fabric analysis and fault crossing. Small grids are
 * written out as literals by Grid_From, changed by one operation and read back through Row or
 * Column for comparison with hand-worked values. Faults matter only where segments are set on the
 * grid, the call asks for them and, for smoothing, the project setting is on. The Grid_Ops fixture
 * opens a project with that setting enabled and keeps a logger for the message checks.
 */
#include "gridding/VN_Grid.h"

#include "Model_Test_Support.h"
#include "core/Conversions.h"
#include "tests/settings/Settings_Env.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// The null value of a node, short so that the grid literals below stay readable.
constexpr double N = -1e27;

// A grid of spacing 10 from (0, 0) given column by column (columns[x][y]), as it is stored.
TVN_Grid Grid_From(const std::vector<std::vector<double>>& columns)
{
    TVN_Grid g;
    // The row count comes from the first column, so the list must not be empty and the other
    // columns must be at least as long. A literal such as {{1}, {2}} is one row of two nodes along
    // X.
    g.Set_Dimensions_And_Allocate_Grid_Memory(0, 10, static_cast<int>(columns.size()), 0, 10,
                                              static_cast<int>(columns[0].size()));
    // Going through Save_Node keeps the Z range in step with the nodes.
    for (int x = 0; x < g.X_Nodes; ++x)
        for (int y = 0; y < g.Y_Nodes; ++y) g.Save_Node(x, y, columns[x][y]);
    return g;
}

std::vector<double> Column(const TVN_Grid& g, int x)
{
    std::vector<double> c;
    for (int y = 0; y < g.Y_Nodes; ++y) c.push_back(g.Node(x, y));
    return c;
}

std::vector<double> Row(const TVN_Grid& g, int y)
{
    std::vector<double> r;
    for (int x = 0; x < g.X_Nodes; ++x) r.push_back(g.Node(x, y));
    return r;
}

class Grid_Ops : public Settings_Env {
protected:
    void SetUp() override
    {
        Settings_Env::SetUp();
        // Faulted smoothing obeys this setting, so it is on by default here. The barrier test
        // opens a second project to switch it off.
        Open_Project("[GRIDDING]\r\nUSE_ENABLED_FAULTS=1\r\n");
        Set_User_Format(Fixed_Format);
    }
    TRecording_Logger log;
};

}  // namespace

TEST_F(Grid_Ops, SmoothingWeighsTheWindowByInverseSquareDistance)
{
    // Sides at d² = 1 weigh twice the corners at d² = 2.
    TVN_Grid g = Grid_From({{40, 10, 40}, {10, N, 10}, {40, 10, 40}});
    // Method 0 is the weighted mean, followed by one pass and a window of one node to each side.
    // The null centre receives (40 + 160 / 2) / 6 = 20.
    ASSERT_TRUE(g.Smooth(0, 1, 1, false, 0, 0, true, false));
    EXPECT_DOUBLE_EQ(g.Node(1, 1), (4 * 10 + 4 * 40 / 2.0) / (4 + 4 / 2.0));
    // A corner node enters with weight 1 itself; its two side neighbours too, the null is left out.
    EXPECT_DOUBLE_EQ(g.Node(0, 0), (40 + 10 + 10) / 3.0);
    EXPECT_TRUE(log.Has("Smoothing grid ..."));
    EXPECT_TRUE(log.Has("Grid Smoothing Pass #1 ..."));
}

TEST_F(Grid_Ops, SmoothingLowestAndHighestWithNullsAndExclusion)
{
    TVN_Grid g = Grid_From({{N, N, N, N}, {N, N, N, N}, {N, N, N, 3}, {N, N, 8, 1}});
    // Method 1 takes the lowest value in the window. Node (2, 2) is null but has 3, 8 and 1 around
    // it, so it becomes 1, while (0, 0) sees only nulls and stays null.
    ASSERT_TRUE(g.Smooth(1, 1, 1, false, 0, 0, true, false));
    EXPECT_EQ(g.Node(0, 0), N);  // no neighbour in its window
    EXPECT_EQ(g.Node(2, 2), 1);
    EXPECT_EQ(g.Node(3, 3), 1);

    TVN_Grid h = Grid_From({{5, 50}, {15, -3}});
    // Method 2 takes the highest value, and nodes with Z in 0..10 are left as they are. 5 is kept,
    // whereas 15 and -3 lie outside that band and become 50.
    ASSERT_TRUE(h.Smooth(2, 1, 1, true, 0, 10, false, false));
    EXPECT_EQ(h.Node(0, 0), 5);  // inside [0, 10]: kept
    EXPECT_EQ(h.Node(0, 1), 50);
    EXPECT_EQ(h.Node(1, 0), 50);
    EXPECT_EQ(h.Node(1, 1), 50);
    // Smoothing appends its description to the metadata, so only the last seven lines are
    // compared.
    const std::vector<std::string> tail(h.MetaData.end() - 7, h.MetaData.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"Smoothing On", "  Method: Highest Z-Value", "  Passes: 1", "  Size: 1",
                                               "  Exclude Cells Based On Z", "    Exclude Z Min: 0.00",
                                               "    Exclude Z Max: 10.00"}));
}

TEST_F(Grid_Ops, FaultsAreBarriersOnlyForFaultedSmoothingWithTheSettingOn)
{
    const auto fault_between_columns_1_and_2 = [](TVN_Grid& g) {
        // The columns lie at x = 0, 10, 20 and 30, so a fault at x = 15 separates the zeros from
        // the hundreds. The single row at y = 0 falls within its span of -5..5.
        g.Fault_Segments = {{1, {15, -5, 0}, {15, 5, 0}}};
    };
    TVN_Grid g = Grid_From({{0}, {0}, {100}, {100}});
    fault_between_columns_1_and_2(g);
    ASSERT_TRUE(g.Smooth(2, 1, 1, false, 0, 0, false, true));
    EXPECT_EQ(Row(g, 0), (std::vector<double>{0, 0, 100, 100}));
    EXPECT_TRUE(log.Has("Smoothing grid (using faults) ..."));
    EXPECT_TRUE(log.Has("Grid Smoothing (using faults) Pass #1 ..."));

    TVN_Grid unfaulted = Grid_From({{0}, {0}, {100}, {100}});
    fault_between_columns_1_and_2(unfaulted);
    ASSERT_TRUE(unfaulted.Smooth(2, 1, 1, false, 0, 0, false, false));
    // Without the barrier, column 1 picks up 100 from column 2. Column 0 keeps 0 because one pass
    // with a window of one reaches no further.
    EXPECT_EQ(Row(unfaulted, 0), (std::vector<double>{0, 100, 100, 100}));

    // A fault that ends on the neighbour's position touches the segment to it: blocked.
    TVN_Grid touching = Grid_From({{0}, {0}, {100}, {100}});
    // The fault starts exactly at node (2, 0), which is at (20, 0).
    touching.Fault_Segments = {{1, {20, 0, 0}, {20, 8, 0}}};
    ASSERT_TRUE(touching.Smooth(2, 1, 1, false, 0, 0, false, true));
    EXPECT_EQ(touching.Node(1, 0), 0);

    Open_Project("[GRIDDING]\r\nUSE_ENABLED_FAULTS=0\r\n");
    TVN_Grid off = Grid_From({{0}, {0}, {100}, {100}});
    fault_between_columns_1_and_2(off);
    // The call still asks for faults, but the project setting overrides it and 100 crosses over.
    ASSERT_TRUE(off.Smooth(2, 1, 1, false, 0, 0, false, true));
    EXPECT_EQ(off.Node(1, 0), 100);
}

TEST_F(Grid_Ops, RangeFilterReplacesThenTestsTheReplacement)
{
    TVN_Grid g = Grid_From({{150}, {50}, {-20}, {N}});
    // 150 exceeds 100 and becomes -5, which is then below 0 and becomes 7. The order of the two
    // tests therefore matters. The last argument protects nulls.
    g.Range_Filter(true, 100, -5, true, 0, 7, true);
    EXPECT_EQ(Row(g, 0), (std::vector<double>{7, 50, 7, N}));
    TVN_Grid h = Grid_From({{N}});
    // Without that protection a null is just a very low number, so the lower limit replaces it
    // with 7.
    h.Range_Filter(false, 0, 0, true, 0, 7, false);
    EXPECT_EQ(h.Node(0, 0), 7);
}

TEST_F(Grid_Ops, NormalizeRescalesIntoTheOrderedRange)
{
    TVN_Grid g = Grid_From({{2}, {4}, {N}, {6}});
    // The limits are given in reverse and are put in order first. 4 lies halfway between 2 and 6
    // and so lands on 5.
    g.Normalize(10, 0);
    EXPECT_EQ(Row(g, 0), (std::vector<double>{0, 5, N, 10}));
    EXPECT_EQ(g.Z_Min, 0);
    EXPECT_EQ(g.Z_Max, 10);
    EXPECT_TRUE(log.Has("Normalizing grid ..."));
}

TEST_F(Grid_Ops, NormalizeOfAFlatGridKeepsItsNodes)
{
    TVN_Grid g = Grid_From({{3, 3}, {N, 3}});
    // A flat grid has a Z range of zero to divide by, so its valid nodes take the lower limit
    // instead. Nulls stay null.
    g.Normalize(1, 9);
    EXPECT_EQ(Column(g, 0), (std::vector<double>{1, 1}));
    EXPECT_EQ(Column(g, 1), (std::vector<double>{N, 1}));
    EXPECT_EQ(g.Z_Min, 1);
    EXPECT_EQ(g.Z_Max, 1);
    EXPECT_FALSE(log.Has("Warning: All grid values are null."));
}

TEST_F(Grid_Ops, StandardizeScoresAbsoluteValuesAndThreshold)
{
    const struct {
        bool absolute, threshold;
        std::vector<double> want;
    } cases[] = {
        {false, false, {-1, 0, 1, N}},
        {true, false, {1, 0, 1, N}},
        {false, true, {0, 0, 1, N}},
    };
    for (const auto& c : cases) {
        TVN_Grid g = Grid_From({{1}, {2}, {3}, {N}});
        g.Standardize(c.absolute, c.threshold, 0.5);
        EXPECT_EQ(Row(g, 0), c.want);
    }
    EXPECT_TRUE(log.Has("Standardizing grid ..."));
}

TEST_F(Grid_Ops, StandardizeOfAFlatOrNullGridChangesNothingAndSaysWhy)
{
    TVN_Grid flat = Grid_From({{4}, {4}, {N}});
    // Equal values have a deviation of zero and cannot be scored, so the nodes are left alone. A
    // grid with no valid node gets a different warning.
    flat.Standardize(false, false, 0);
    EXPECT_EQ(Row(flat, 0), (std::vector<double>{4, 4, N}));
    EXPECT_TRUE(log.Has("Warning: All grid values are equal; the grid was not standardized."));
    EXPECT_FALSE(log.Has("Warning: All grid values are null."));

    TVN_Grid nulls = Grid_From({{N}, {N}});
    nulls.Standardize(false, false, 0);
    EXPECT_TRUE(log.Has("Warning: All grid values are null."));
}

TEST_F(Grid_Ops, BooleanConversionByRangeOrColour)
{
    TVN_Grid g = Grid_From({{1}, {5}, {9}, {N}});
    // Z within 2..8 gives 1 and the rest 0, nulls included.
    g.Convert_To_Boolean(2, 8, 0, 1, true, 0, 0);
    EXPECT_EQ(Row(g, 0), (std::vector<double>{0, 1, 0, 0}));
    TVN_Grid c = Grid_From({{255}, {253}, {240}, {N}, {254.6}});
    // The range is ignored here and nodes are matched against colour 255 with a tolerance of 2.
    // 253 just passes, 240 fails, and a null gets the false value -1.
    c.Convert_To_Boolean(0, 0, -1, 1, false, 0x0000FF, 2);
    EXPECT_EQ(Row(c, 0), (std::vector<double>{1, 1, -1, -1, 1}));
}

TEST_F(Grid_Ops, RoundingGoesToTheNearestStepWithHalvesToEven)
{
    TVN_Grid g = Grid_From({{1.25}, {1.75}, {0.3}, {-1.25}, {N}});
    // 1.25 / 0.5 = 2.5 goes to 2 steps, or 1.0, while 1.75 / 0.5 = 3.5 goes to 4 steps, or 2.0.
    g.Round_Grid(0.5);
    EXPECT_EQ(Row(g, 0), (std::vector<double>{1.0, 2.0, 0.5, -1.0, N}));
    // A step of zero cannot be divided by and leaves the grid unchanged.
    g.Round_Grid(0);
    EXPECT_EQ(Row(g, 0), (std::vector<double>{1.0, 2.0, 0.5, -1.0, N}));
}

TEST_F(Grid_Ops, InfillTakesTheNearestValidNode)
{
    TVN_Grid one;
    one.Set_Dimensions_And_Allocate_Grid_Memory(0, 1, 6, 0, 1, 4);
    one.Initialize(N);
    one.Save_Node(0, 0, 42);
    one.Infill(false);
    for (int x = 0; x < 6; ++x)
        for (int y = 0; y < 4; ++y) EXPECT_EQ(one.Node(x, y), 42) << x << "," << y;

    // Four nodes at distance 1: the first met column by column wins.
    TVN_Grid tie = Grid_From({{N, 9, N}, {5, N, 4}, {N, 3, N}});
    tie.Infill(false);
    EXPECT_EQ(tie.Node(1, 1), 9);
    EXPECT_EQ(tie.Node(0, 0), 9);  // (0, 1) and (1, 0) tie: column 0 first
    EXPECT_EQ(tie.Node(2, 2), 4);  // (1, 2) before (2, 1)
    EXPECT_TRUE(log.Has("Interpolating undefined nodes ..."));
}

TEST_F(Grid_Ops, FaultedInfillLeavesNodesBehindAFaultNull)
{
    TVN_Grid g = Grid_From({{6, N}, {N, N}, {N, N}, {N, N}});
    // The fault at x = 15 runs far past both rows, so no straight line from columns 2 and 3
    // reaches the 6.
    g.Fault_Segments = {{1, {15, -100, 0}, {15, 100, 0}}};
    g.Infill(true);
    EXPECT_EQ(Column(g, 1), (std::vector<double>{6, 6}));
    EXPECT_EQ(Column(g, 2), (std::vector<double>{N, N}));
    EXPECT_EQ(Column(g, 3), (std::vector<double>{N, N}));

    // Around a short fault the nearest visible node is taken.
    TVN_Grid h = Grid_From({{1, 2, 3}, {N, N, N}});
    // The fault at x = 5 ends at y = 4. From (10, 0) the line to node (0, 0) is cut, but the line
    // to (0, 10) passes x = 5 at y = 5 and is clear, so the farther 2 is taken.
    h.Fault_Segments = {{1, {5, -1, 0}, {5, 4, 0}}};
    h.Infill(true);
    EXPECT_EQ(h.Node(1, 0), 2);
    EXPECT_EQ(h.Node(1, 1), 2);
    EXPECT_EQ(h.Node(1, 2), 3);
}

TEST_F(Grid_Ops, FabricOfATiltedPlaneAndOfAFlatOne)
{
    TVN_Grid plane;
    plane.Set_Dimensions_And_Allocate_Grid_Memory(0, 1, 5, 0, 1, 4);
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 4; ++y) plane.Save_Node(x, y, 2.0 * y);  // rises to the north: dips south
    double mean = 0, r = 0;
    std::vector<TLineation> lineations;
    ASSERT_TRUE(plane.Fabric_Analysis(true, false, false, 1, mean, r, lineations));
    // 5 x 4 nodes enclose 4 x 3 cells, and each cell yields four lineations, 48 in total.
    EXPECT_EQ(lineations.size(), 4u * 3 * 4);
    for (const TLineation& l : lineations) EXPECT_NEAR(l.Bearing, 180, 1e-9);
    EXPECT_NEAR(mean, 180, 1e-9);
    EXPECT_NEAR(r, 1, 1e-12);

    ASSERT_TRUE(plane.Fabric_Analysis(false, true, false, 1, mean, r, lineations));
    EXPECT_NEAR(mean, 90, 1e-9);  // strike-parallel, axial

    TVN_Grid flat;
    flat.Set_Dimensions_And_Allocate_Grid_Memory(0, 1, 3, 0, 1, 3);
    flat.Initialize(5);
    // A level surface has no dip direction and gives no lineations. The outputs still hold results
    // from the previous call, so the checks also show that they are reset.
    ASSERT_TRUE(flat.Fabric_Analysis(true, false, false, 0.5, mean, r, lineations));
    EXPECT_TRUE(lineations.empty());
    EXPECT_EQ(mean, 0);
    EXPECT_EQ(r, 0);
}

TEST_F(Grid_Ops, LineCrossingTheFirstFaultInListOrder)
{
    TVN_Grid g;
    g.Fault_Segments = {{1, {5, -1, 0}, {5, 1, 0}}, {2, {2, -1, 0}, {2, 1, 0}}};
    double x = 0, y = 0;
    // The line meets x = 2 before x = 5, but the segment listed first decides which crossing is
    // returned. A caller that wants the nearest crossing cannot rely on this.
    EXPECT_TRUE(g.Line_Intersects_Fault(XY_Line_Type{0, 0, 10, 0}, x, y));
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 0);
    // Both faults end at y = 1, below this line at y = 3.
    EXPECT_FALSE(g.Line_Intersects_Fault(0, 3, 10, 3));
}
