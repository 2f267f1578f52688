/*
 * Checks the solid model container: index rounding, guarded node access, extents, whole-model
 * scans, slices, copying and default units. Setting up takes two steps, since SetFromProject fixes
 * only the geometry and Initialize then provides the voxels. Most tests store a few voxels by
 * Save_Node and compare the result with hand-worked numbers. Solids without voxels are tried as
 * well, because the scans must cope with them.
 */
#include "modelling/Solid_Core.h"

#include "gridding/Model_Project.h"
#include "gridding/VN_Grid.h"
#include "tests/gridding/Model_Test_Support.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Each triple is minimum, spacing and node count, so node i lies at i * spacing from a zero
// origin. The voxels start at 0, not null.
TSolid Solid_Of(int nx, int ny, int nz, double spacing = 10)
{
    TSolid s;
    s.SetFromProject({0, spacing, nx}, {0, spacing, ny}, {0, spacing, nz});
    s.Initialize(0);
    return s;
}

}  // namespace

TEST(Solid, IndexesRoundHalvesToEvenAndClampWhenAsked)
{
    TSolid s = Solid_Of(10, 3, 2);
    // 25 / 10 = 2.5 rounds to 2 and 35 / 10 = 3.5 to 4, so a tie goes to the even index. The Loc
    // form may return an index outside the model; the Local form clamps it, as with 15 / 10, which
    // rounds to 2 but ends at the last layer, 1.
    EXPECT_EQ(s.X_Loc(25), 2);
    EXPECT_EQ(s.X_Loc(35), 4);
    EXPECT_EQ(s.X_Loc(-20), -2);
    EXPECT_EQ(s.X_Local(-20), 0);
    EXPECT_EQ(s.X_Local(500), 9);
    EXPECT_EQ(s.Z_Local(15), 1);
    TSolid empty;
    empty.X_Spacing = 1;
    // A solid without nodes has no valid index, and clamping yields -1, so the result can't be
    // used unchecked.
    EXPECT_EQ(empty.X_Local(3), -1);
}

TEST(Solid, NodesOutsideTheModelReadZeroAndIgnoreWrites)
{
    TSolid s = Solid_Of(2, 2, 2);
    s.Initialize(Null_Voxel);
    // An outside read gives 0 even though the model is filled with nulls, so Is_Null can't tell
    // that an index was out of range.
    EXPECT_EQ(s.Node(-1, 0, 0), 0.0f);
    s.Save_Node(2, 0, 0, 5);
    s.Save_Node(1, 1, 1, 5);
    EXPECT_EQ(s.Node(1, 1, 1), 5);
    EXPECT_EQ(s.Model[1][1][1], 5);
    EXPECT_EQ(s.Node(0, 0, 0), Null_Voxel);
    EXPECT_TRUE(TSolid::Is_Null(Null_Voxel));
    EXPECT_TRUE(TSolid::Is_Null(std::nanf("")));
    EXPECT_FALSE(TSolid::Is_Null(-9.9e26f));
}

TEST(Solid, SetFromProjectPutsTheMaximaOnTheLastNodes)
{
    TSolid s;
    s.SetFromProject({100, 10, 11}, {0, 5, 3}, {-50, 2, 26});
    // Each maximum is minimum + (nodes - 1) * spacing: 100 + 10 * 10 = 200, 0 + 2 * 5 = 10 and -50
    // + 25 * 2 = 0.
    EXPECT_EQ(s.X_Max, 200);
    EXPECT_EQ(s.Y_Max, 10);
    EXPECT_EQ(s.Z_Max, 0);
    EXPECT_TRUE(s.Model.Empty());
}

TEST(Solid, AllValuesEqual)
{
    TSolid s = Solid_Of(3, 2, 4);
    s.Initialize(7.5f);
    EXPECT_TRUE(s.AllValuesEqual());
    // The odd value sits on the very last node, so a scan that stops early would miss it.
    s.Save_Node(2, 1, 3, 7.25f);
    EXPECT_FALSE(s.AllValuesEqual());
    s.Initialize(7.5f);
    s.Save_Node(0, 1, 0, std::nanf(""));
    EXPECT_FALSE(s.AllValuesEqual());
    EXPECT_TRUE(TSolid().AllValuesEqual());
}

TEST(Solid, CentreOfMassWeighsByValue)
{
    TSolid s = Solid_Of(2, 1, 1);
    s.Save_Node(0, 0, 0, 1);
    s.Save_Node(1, 0, 0, 3);
    double x = -1, y = -1, z = -1;
    ASSERT_TRUE(s.Center_Of_Mass(x, y, z));
    // The values 1 at x = 0 and 3 at x = 10 give 30 / 4 = 7.5.
    EXPECT_EQ(x, 7.5);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(z, 0);
    s.Save_Node(0, 0, 0, -1);
    s.Save_Node(1, 0, 0, 1);
    x = -1;
    // Weights of -1 and 1 sum to zero, which leaves no centre to divide out. The call then fails
    // and x keeps the caller's value.
    EXPECT_FALSE(s.Center_Of_Mass(x, y, z));
    EXPECT_EQ(x, -1);
    EXPECT_FALSE(TSolid().Center_Of_Mass(x, y, z));
}

TEST(Solid, GRangeSkipsNullsAndHugeValues)
{
    TRecording_Logger log;
    TSolid s = Solid_Of(2, 2, 1);
    s.Initialize(Null_Voxel);
    double lo = 0, hi = 0;
    s.Get_G_Range(lo, hi);
    // With nothing but nulls the low end exceeds the high end, which is how a caller can recognise
    // an empty range.
    EXPECT_EQ(lo, 1e27);
    EXPECT_EQ(hi, -1e27);
    s.Save_Node(0, 0, 0, -3);
    s.Save_Node(1, 0, 0, 4);
    s.Save_Node(0, 1, 0, 5e27f);
    s.Get_G_Range(lo, hi);
    EXPECT_EQ(lo, -3);
    EXPECT_EQ(hi, 4);
    EXPECT_EQ(s.g_min, 0);  // the fields are left alone
    EXPECT_TRUE(log.Has("Scanning solid model to determine g-range ..."));
}

TEST(Solid, SlicesTakeThePlaneFromEachSide)
{
    TRecording_Logger log;
    TSolid s;
    s.SetFromProject({100, 10, 3}, {200, 20, 2}, {-10, 5, 4});
    s.Initialize(0);
    // The digits of each value spell its indexes, so 213 is x = 2, y = 1, z = 3 and a wrong or
    // mirrored axis shows at once.
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 2; ++y)
            for (int z = 0; z < 4; ++z) s.Save_Node(x, y, z, 100 * x + 10 * y + z);
    // The slice must translate this null: the grid holds doubles, and a float null merely widened
    // would not equal the -1e27 expected below.
    s.Save_Node(0, 1, 2, Null_Voxel);
    // Orientation 0 cuts at a z layer, 1 and 2 at a y row, 3 and 4 at an x column. Orientations 2
    // and 4 mirror the columns of 1 and 3 but keep the same minimum.
    const struct {
        int orientation, slice;
        int nx, ny;
        double x_min, y_min;
        int a, b;
        double want;
    } cases[] = {
        {0, 3, 3, 2, 100, 200, 2, 1, 213},
        {1, 1, 3, 4, 100, -10, 1, 3, 113},
        {2, 1, 3, 4, 100, -10, 0, 3, 213},  // column 0 of the solid lands in the last grid column
        {2, 1, 3, 4, 100, -10, 2, 2, -1e27},
        {3, 2, 2, 4, 200, -10, 1, 0, 210},
        {4, 2, 2, 4, 200, -10, 1, 0, 200},
        {0, 9, 3, 2, 100, 200, 1, 1, 0},  // outside the model
    };
    for (const auto& c : cases) {
        std::unique_ptr<TVN_Grid> grid;
        s.Extract_Slice(grid, c.orientation, c.slice);
        ASSERT_TRUE(grid);
        EXPECT_EQ(grid->X_Nodes, c.nx);
        EXPECT_EQ(grid->Y_Nodes, c.ny);
        EXPECT_EQ(grid->X_Min, c.x_min);
        EXPECT_EQ(grid->Y_Min, c.y_min);
        EXPECT_EQ(grid->Node(c.a, c.b), c.want) << c.orientation;
    }
    std::unique_ptr<TVN_Grid> none;
    // An unknown orientation still returns a grid, one without nodes, so testing the pointer alone
    // doesn't show the failure.
    s.Extract_Slice(none, 7, 0);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->X_Nodes, 0);
    EXPECT_GT(log.hides, 0);
}

TEST(Solid, CopiesKeepTheReceiversMetadataAndClearItsNote)
{
    TSolid donor = Solid_Of(2, 3, 4);
    donor.unitz.XY_Units = XY_SPC_Feet;
    donor.Save_Node(1, 2, 3, 9);
    donor.g_min = 1;
    donor.g_max = 9;
    donor.MetaData = {"donor"};
    donor.Notes = "donor note";

    TSolid s;
    s.MetaData = {"mine"};
    s.Notes = "mine";
    s.Copy_Attributes(donor);
    EXPECT_EQ(s.MetaData, std::vector<std::string>{"mine"});
    EXPECT_TRUE(s.Notes.empty());
    EXPECT_EQ(s.Z_Nodes, 4);
    EXPECT_EQ(s.unitz.XY_Units, XY_SPC_Feet);
    // Copy_Attributes brings the dimensions and units but not the voxels: the donor's 9 reads as 0
    // here until Copy_Everything.
    EXPECT_EQ(s.Node(1, 2, 3), 0);

    s.Copy_Everything(donor);
    EXPECT_EQ(s.Node(1, 2, 3), 9);
    EXPECT_EQ(s.g_max, 9);
    EXPECT_TRUE(s.Notes.empty());
}

TEST(Solid, NewModelsTakeTheProjectsOutputUnits)
{
    Set_Project_Unitz_Source([](TUnitz& u) {
        u.XY_Units = XY_UTM_Meters;
        u.UTM_Zone = 31;
        return true;
    });
    TSolid s;
    EXPECT_EQ(s.unitz.XY_Units, XY_UTM_Meters);
    EXPECT_EQ(s.unitz.UTM_Zone, 31);
    TVN_Grid g;
    g.Set_Dimensions_And_Allocate_Grid_Memory(0, 1, 1, 0, 1, 1);
    g.Initialize(0);
    EXPECT_EQ(g.Unitz.XY_Units, XY_UTM_Meters);
    // The source serves the whole program, so leaving it set would give these units to solids in
    // later tests. Only EXPECT checks precede this line, so a failed one doesn't skip it.
    Set_Project_Unitz_Source(nullptr);
    EXPECT_EQ(TSolid().unitz.XY_Units, Units_Undefined);
}
