/*
 * Pins down the basic behaviour of TVN_Grid: sizing, node access, upkeep of the Z range,
 * statistics, copying, comparison, failure messages and metadata output. A grid is sized first and
 * then filled through Initialize or Save_Node, which update Z_Min and Z_Max as they write. The
 * statistics are filled by a separate call to Compute_Stats. The value -1e27 marks a null node
 * and, together with +1e27, also forms the empty Z range.
 */
#include "gridding/VN_Grid.h"

#include "Model_Test_Support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <thread>

namespace {

// Takes the node counts first, whereas the sizing call wants origin, spacing and count for each
// axis in turn. The nodes start at zero and the Z range starts empty.
TVN_Grid Grid_Of(int nx, int ny, double x0 = 0, double dx = 10, double y0 = 0, double dy = 10)
{
    TVN_Grid g;
    g.Set_Dimensions_And_Allocate_Grid_Memory(x0, dx, nx, y0, dy, ny);
    return g;
}

}  // namespace

TEST(GridModel, SizingGivesZeroNodesAndMaximaOneSpacingBeyondTheLastNode)
{
    TVN_Grid g;
    g.Set_Dimensions_And_Allocate_Grid_Memory(0, 10, 11, 0, 10, 6);
    // 11 nodes from 0 at spacing 10 end at 100, yet X_Max is 0 + 11 * 10 = 110. Code that derives
    // the last node from X_Max must step back one spacing.
    EXPECT_EQ(g.X_Max, 110);
    EXPECT_EQ(g.Y_Max, 60);
    // The range is inverted on purpose: the first value saved is below 1e27 and above -1e27, so it
    // becomes both ends. The zeros put in by sizing do not count towards it.
    EXPECT_EQ(g.Z_Min, 1e27);
    EXPECT_EQ(g.Z_Max, -1e27);
    for (int x = 0; x < 11; ++x)
        for (int y = 0; y < 6; ++y) EXPECT_EQ(g.Node(x, y), 0.0);
    EXPECT_EQ(g.Fault_Multiplier, 100.0);
}

TEST(GridModel, InitializeWithNullOrValue)
{
    TVN_Grid g = Grid_Of(3, 2);
    // Filling with null leaves the range empty, while an ordinary value becomes both of its ends.
    g.Initialize(-1e27);
    EXPECT_EQ(g.Z_Min, 1e27);
    EXPECT_EQ(g.Z_Max, -1e27);
    EXPECT_EQ(g.Node(2, 1), -1e27);
    g.Initialize(5);
    EXPECT_EQ(g.Z_Min, 5);
    EXPECT_EQ(g.Z_Max, 5);
    EXPECT_EQ(g.Node(1, 1), 5);
}

TEST(GridModel, NodesOutsideTheLatticeAreNullAndIgnored)
{
    TVN_Grid g = Grid_Of(4, 3);
    g.Initialize(1);
    // Valid indices are x 0..3 and y 0..2, so each pair lies one step beyond a different edge.
    for (auto [x, y] : {std::pair{-1, 0}, {4, 0}, {0, 3}, {0, -1}}) {
        EXPECT_EQ(g.Node(x, y), -1e27);
        // If this write got through, or only its range update did, Z_Max would rise from 1 to 99.
        g.Save_Node(x, y, 99);
        EXPECT_EQ(g.Z_Max, 1);
    }
}

TEST(GridModel, SaveNodeStoresNonFiniteValuesAsNull)
{
    TVN_Grid g = Grid_Of(2, 2);
    g.Initialize(3);
    for (double bad : {std::nan(""), std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
        g.Save_Node(1, 1, bad);
        EXPECT_EQ(g.Node(1, 1), -1e27);
        // The bad value must be turned into null before the range is updated, or an infinity would
        // stay in Z_Min or Z_Max.
        EXPECT_EQ(g.Z_Min, 3);
        EXPECT_EQ(g.Z_Max, 3);
    }
    g.Save_Node(0, 1, -4);
    g.Save_Node(1, 0, 8);
    EXPECT_EQ(g.Z_Min, -4);
    EXPECT_EQ(g.Z_Max, 8);
}

TEST(GridModel, LocalIndexRoundsHalvesToEvenWithoutClamping)
{
    // X index = (x - 100) / 10, so 125 gives 2.5 -> 2 and 135 gives 3.5 -> 4. 94 gives -1 and 290
    // gives 19 in a grid of 10 columns, so callers must check the bounds themselves.
    TVN_Grid g = Grid_Of(10, 10, 100, 10, 0, 2);
    const struct {
        double x;
        int index;
    } cases[] = {{125, 2}, {135, 4}, {134.9, 3}, {100, 0}, {94, -1}, {290, 19}};
    for (const auto& c : cases) EXPECT_EQ(g.X_Local(c.x), c.index) << c.x;
    EXPECT_EQ(g.Y_Local(5), 2);  // 2.5 -> 2
    EXPECT_EQ(g.Y_Local(7), 4);  // 3.5 -> 4
}

TEST(GridModel, StatisticsOfValuesNullsAndCentreOfMass)
{
    TVN_Grid g = Grid_Of(2, 2, 0, 10, 0, 20);
    g.Save_Node(0, 0, 1);
    g.Save_Node(1, 0, 3);
    g.Save_Node(0, 1, -1e27);
    g.Save_Node(1, 1, 5);
    g.Compute_Stats();
    EXPECT_EQ(g.Population, 3);
    EXPECT_EQ(g.Null_Cells, 1);
    // One cell is 10 * 20 = 200, and the volume below is the Z sum times that area, 9 * 200 =
    // 1800. The null node adds to neither.
    EXPECT_EQ(g.Cell_Area, 200);
    EXPECT_EQ(g.Z_Sum, 9);
    EXPECT_EQ(g.Z_Mean, 3);
    EXPECT_DOUBLE_EQ(g.Z_StdDev, 2);  // sample deviation of 1, 3, 5
    EXPECT_EQ(g.Z_Min, 1);
    EXPECT_EQ(g.Z_Max, 5);
    EXPECT_EQ(g.Z_Range, 4);
    EXPECT_EQ(g.Grid_Volume, 1800);
    EXPECT_EQ(g.Min_Non_Zero_Z, 1);
    // Each node's position is weighted by its Z: the 3 and the 5 lie at x = 10, the 1 at x = 0,
    // and the divisor is the Z sum 9.
    EXPECT_DOUBLE_EQ(g.Center_Of_Mass_X, (3 * 10 + 5 * 10) / 9.0);
    EXPECT_DOUBLE_EQ(g.Center_Of_Mass_Y, (5 * 20) / 9.0);
}

TEST(GridModel, StatisticsOfAnAllNullGridAndOfValuesSummingToZero)
{
    TVN_Grid g = Grid_Of(3, 2);
    g.Initialize(-1e27);
    g.Compute_Stats();
    EXPECT_EQ(g.Population, 0);
    EXPECT_EQ(g.Null_Cells, 6);
    EXPECT_EQ(g.Z_Mean, 0);
    EXPECT_EQ(g.Z_StdDev, 0);
    EXPECT_EQ(g.Center_Of_Mass_X, -1e27);
    EXPECT_EQ(g.Min_Non_Zero_Z, 1e27);
    // With no valid node the range stays at its empty markers, and Z_Range is the 2e27 between
    // them rather than 0.
    EXPECT_EQ(g.Z_Range, 2e27);

    // 1 and -1 sum to zero, which would be the divisor of the centre of mass, so the centre is
    // reported as null.
    g.Save_Node(0, 0, 1);
    g.Save_Node(2, 1, -1);
    g.Compute_Stats();
    EXPECT_EQ(g.Center_Of_Mass_X, -1e27);
    EXPECT_EQ(g.Center_Of_Mass_Y, -1e27);
}

TEST(GridModel, SameDimensionsWithinTolerance)
{
    TVN_Grid a = Grid_Of(5, 4, 100, 10, 200, 10);
    // An origin shift of 5e-8 still counts as equal and 2e-7 does not, so the tolerance lies
    // between them. The last grid differs only in its row count.
    TVN_Grid b = Grid_Of(5, 4, 100 + 5e-8, 10, 200, 10);
    TVN_Grid c = Grid_Of(5, 4, 100 + 2e-7, 10, 200, 10);
    TVN_Grid d = Grid_Of(5, 5, 100, 10, 200, 10);
    EXPECT_TRUE(a.Same_Dimensions(b));
    EXPECT_FALSE(a.Same_Dimensions(c));
    EXPECT_FALSE(a.Same_Dimensions(d));
}

TEST(GridModel, CopiesTakeWhatTheyNameAndNothingElse)
{
    TVN_Grid donor = Grid_Of(3, 2, 5, 2, 7, 3);
    donor.Unitz.XY_Units = XY_UTM_Meters;
    donor.Faulted = true;
    donor.Fault_Multiplier = 7;
    donor.MetaData = {"Method: Kriging"};
    donor.Notes = "note";
    donor.Save_Node(2, 1, 42);
    donor.Compute_Stats();

    TVN_Grid attrs;
    attrs.Notes = "old";
    // Copies layout, units and the fault flag and allocates storage of the same size, but clears
    // the notes already there.
    attrs.Copy_Attributes(donor);
    EXPECT_TRUE(attrs.Notes.empty());
    EXPECT_EQ(attrs.X_Nodes, 3);
    EXPECT_EQ(attrs.Unitz.XY_Units, XY_UTM_Meters);
    EXPECT_TRUE(attrs.Faulted);
    EXPECT_EQ(attrs.Data.Columns(), 3);

    TVN_Grid all;
    all.Copy_Everything(donor);
    EXPECT_EQ(all.Node(2, 1), 42);
    EXPECT_EQ(all.Z_Max, 42);
    EXPECT_EQ(all.MetaData, donor.MetaData);
    EXPECT_EQ(all.Notes, "note");
    // Even the full copy leaves the multiplier at its default of 100 instead of the donor's 7. The
    // statistics stay behind too, so Compute_Stats has to be run on the copy.
    EXPECT_EQ(all.Fault_Multiplier, 100);
    EXPECT_EQ(all.Population, 0);
}

TEST(GridModel, ResizingKeepsTheOverlappingNodes)
{
    TVN_Grid g = Grid_Of(3, 3);
    // Each value encodes its position, 21 being x = 2, y = 1, so a node that moved during resizing
    // would show up.
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) g.Save_Node(x, y, 10 * x + y);
    g.Set_Dimensions_And_Allocate_Grid_Memory(0, 10, 4, 0, 10, 2);
    EXPECT_EQ(g.Node(2, 1), 21);
    EXPECT_EQ(g.Node(1, 0), 10);
    // Column 3 is new and starts at zero. Row 2 no longer exists, so reading it gives null like
    // any index outside the grid.
    EXPECT_EQ(g.Node(3, 1), 0);
    EXPECT_EQ(g.Node(0, 2), -1e27);
}

TEST(GridModel, AllNodesEqual)
{
    TVN_Grid g = Grid_Of(2, 3);
    g.Initialize(-1e27);
    EXPECT_TRUE(g.All_Nodes_Equal());
    // Writing to Data directly bypasses Save_Node, which would have turned the NaN below into
    // null.
    g.Data[1][2] = 0.5;
    EXPECT_FALSE(g.All_Nodes_Equal());
    g.Initialize(2);
    g.Data[0][1] = std::nan("");
    EXPECT_FALSE(g.All_Nodes_Equal());
}

TEST(GridModel, AllocationFailureNamesTheGridAndItsSize)
{
    TVN_Grid g;
    try {
        // 10^18 nodes of 8 bytes make 8 * 10^18 bytes, which still fits in a signed 64-bit
        // integer, so the message can show the exact size.
        g.Set_Dimensions_And_Allocate_Grid_Memory(0, 1, 1000000000, 0, 1, 1000000000);
        FAIL() << "no exception";
    } catch (const Exception& e) {
        const std::string m = e.Message();
        EXPECT_EQ(m.front(), ' ');
        EXPECT_NE(m.find(" - Attempting to create 1000000000 x 1000000000 cell grid model (8000000000000000000 bytes)."
                         "This exceeds the capacity of this program."),
                  std::string::npos)
            << m;
    }
    blok_type b{0, 0, 1, 1000000000, 0, 0, 1, 1000000000};
    try {
        g.Set_Dimensions_And_Allocate_Grid_Memory(b);
        FAIL() << "no exception";
    } catch (const Exception& e) {
        // The overload that takes a block ends its message with its own suffix.
        EXPECT_TRUE(e.Message().ends_with(" - creating grid")) << e.Message();
    }
}

TEST(GridModel, ReportMetadataWritesTheLinesOrSaysThereAreNone)
{
    TRecording_Logger log;
    TempFolder tmp;
    TVN_Grid g;
    // Lines that are blank or empty count as no metadata, and then no file is created at all.
    g.MetaData = {"  ", ""};
    EXPECT_FALSE(g.Report_Metadata(tmp.file("meta.txt")));
    EXPECT_TRUE(log.Has("Info: No metadata was found. "));
    EXPECT_FALSE(std::filesystem::exists(tmp.file("meta.txt")));

    g.MetaData = {"Method: Kriging", "Faulting On"};
    EXPECT_TRUE(g.Report_Metadata(tmp.file("meta.txt")));
    // The file starts with the UTF-8 byte order mark, and each line, the last included, ends in CR
    // LF.
    EXPECT_EQ(Read_Bytes(tmp.file("meta.txt")), "\xEF\xBB\xBFMethod: Kriging\r\nFaulting On\r\n");
}

TEST(GridModel, ConcurrentWritersWidenTheRangeExactly)
{
    // Gridding workers write disjoint columns of one grid at the same time.
    TVN_Grid g = Grid_Of(64, 4096);
    std::vector<std::thread> workers;
    for (int k = 0; k < 8; ++k)
        workers.emplace_back([&g, k] {
            // Worker k takes columns k, k + 8, k + 16 and so on, so no node is shared, but Z_Min
            // and Z_Max are. The lowest value comes from worker 0 and the highest from worker 7,
            // and a lost update to either end would show below.
            for (int x = k; x < 64; x += 8)
                for (int y = 0; y < 4096; ++y) g.Save_Node(x, y, x * 4096.0 + y - 100000);
        });
    // The joins must come before the checks, since they make the workers' writes visible to this
    // thread.
    for (std::thread& t : workers) t.join();
    EXPECT_EQ(g.Z_Min, -100000);
    EXPECT_EQ(g.Z_Max, 63 * 4096.0 + 4095 - 100000);
}
