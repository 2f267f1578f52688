#include "modelling/VnWarper.h"

#include "Solid_Modeler_Env.h"
#include "gridding/VN_Grid.h"
#include "modelling/Point_Core.h"
#include "tests/settings/Settings_Env.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Nodes at x = 0..3, y = 0..2 (spacing 1), the extents those of the last nodes.
std::unique_ptr<TVN_Grid> Grid_4x3(double value)
{
    auto g = std::make_unique<TVN_Grid>();
    g->Set_Dimensions_And_Allocate_Grid_Memory(0, 1, 4, 0, 1, 3);
    g->X_Max = 3;
    g->Y_Max = 2;
    g->Data.Fill(value);
    return g;
}

class Warper : public Settings_Env {
protected:
    void SetUp() override
    {
        Settings_Env::SetUp();
        Open_Project("");
    }
    TRecording_Logger log;
};

}  // namespace

TEST_F(Warper, OffsetPointsDropsWhatCannotBeFlattened)
{
    TWarper w;
    w.Warp_Grid = Grid_4x3(10);
    w.Warp_Grid->Data[2][2] = No_Data_Value;
    TPoints p;
    p.Initialize();
    p.Add({3, 1, 15, 1});              // on X_Max: kept
    p.Add({1, 1, No_Data_Value, 2});   // null Z
    p.Add({3.2, 1, 5, 3});             // beyond X_Max
    p.Add({2, 2, 5, 4});               // over a null node
    p.Add({0.4, -0.1, 12, 5});         // below Y_Min
    p.Add({0.4, 0.4, 12, 6});          // nearest node (0, 0)
    w.Offset_Points(p);
    ASSERT_EQ(p.Population, 2);
    EXPECT_EQ(p.Dat[0].Z, 5);
    EXPECT_EQ(p.Dat[0].G, 1);
    EXPECT_EQ(p.Dat[1].Z, 2);
    EXPECT_EQ(p.Z_Min, 2);
    EXPECT_EQ(p.Z_Max, 5);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0],
              "Warning: There are 2 control points within the project area and 4 control points outside the project "
              "area.  Note: When the tilting or warping is activated, the modeling only uses the control points that "
              "reside within the project area.");

    // All inside: no line; none inside: an error line and an empty set.
    log.lines.clear();
    w.Offset_Points(p);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(p.Dat[0].Z, -5);
    TPoints none;
    none.Initialize();
    none.Add({9, 9, 1, 1});
    w.Offset_Points(none);
    EXPECT_EQ(none.Population, 0);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].rfind("Error: There are 0 control points within the project area and 1 control", 0), 0u);
}

TEST_F(Warper, RestorePointUndoesTheOffset)
{
    TWarper w;
    w.Warp_Grid = Grid_4x3(7.5);
    double z = 2;
    ASSERT_TRUE(w.Offset_Point(1, 1, z));
    EXPECT_EQ(z, -5.5);
    ASSERT_TRUE(w.Restore_Point(1, 1, z));
    EXPECT_EQ(z, 2);
    z = No_Data_Value;
    EXPECT_TRUE(w.Restore_Point(1, 1, z));  // Z is not tested
    z = 1;
    EXPECT_FALSE(w.Restore_Point(-0.1, 1, z));
    EXPECT_EQ(z, 1);
}

TEST_F(Warper, OffsetSolidMovesVoxelsBackIntoTheFormerFrame)
{
    TWarper w;
    w.Warp_Grid = Grid_4x3(10);
    w.Warp_Grid->Data[1][0] = No_Data_Value;
    w.Warp_Grid->Data[0][1] = -3;
    // Flattened frame: z = -1, 0, 1, 2 (spacing 1).
    auto s = Make_Solid(2, 2, 4, 1.0, 0, 0, -1);
    for (int x = 0; x < 2; ++x)
        for (int y = 0; y < 2; ++y)
            for (int k = 0; k < 4; ++k) s->Model[x][y][k] = static_cast<float>(100 * x + 10 * y + k);
    // Former frame: z = 8 .. 12.
    w.Offset_Solid(*s, 8, 12, 5);
    EXPECT_EQ(s->Z_Min, 8);
    EXPECT_EQ(s->Z_Max, 12);
    EXPECT_EQ(s->Z_Nodes, 5);
    ASSERT_EQ(s->Model.Z_Count(), 5);
    // Column (0, 0): e = 10, k = 0..3 land on z = 9..12, nodes 1..4; node 0 stays null.
    EXPECT_EQ(s->Model[0][0][0], Null_Voxel);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(s->Model[0][0][k + 1], static_cast<float>(k));
    // Column (1, *): a null warping node leaves the column null.
    for (int g = 0; g < 5; ++g) EXPECT_EQ(s->Model[1][0][g], Null_Voxel);
    // Column (0, 1): e = -3, every voxel lands below 8 - half a spacing and is lost.
    for (int g = 0; g < 5; ++g) EXPECT_EQ(s->Model[0][1][g], Null_Voxel);

    // Two voxels of a column landing on one former node: the upper one wins. With spacing 0.5
    // and the former minimum 10.25, z = 0 and 0.5 (+10) lie half a spacing below and above
    // node 0, and both halves round to even, onto node 0.
    TWarper v;
    v.Warp_Grid = Grid_4x3(10);
    auto t = Make_Solid(1, 1, 2, 0.5, 0, 0, 0);
    t->Model[0][0][0] = 1;
    t->Model[0][0][1] = 2;
    v.Offset_Solid(*t, 10.25, 11.25, 3);
    EXPECT_EQ(t->Model[0][0][0], 2);
    EXPECT_EQ(t->Model[0][0][1], Null_Voxel);
}

TEST_F(Warper, OffsetGridGivesNullWhereEitherSideIsNull)
{
    const std::string warp = project_folder + "Warp.VnGrd", input = project_folder + "In.VnGrd",
                      output = project_folder + "Out.VnGrd";
    auto wg = Grid_4x3(10);
    wg->Data[1][1] = No_Data_Value;
    ASSERT_TRUE(wg->Save(warp, false));
    auto in = Grid_4x3(25);
    in->Data[2][1] = No_Data_Value;
    in->Data[3][2] = 4;
    ASSERT_TRUE(in->Save(input, false));

    TWarper w;
    ASSERT_TRUE(w.Initialize(warp));
    ASSERT_TRUE(w.Offset_Grid(input, output));
    TVN_Grid out;
    ASSERT_TRUE(out.Load(output, "", false));
    EXPECT_TRUE(TVN_Grid::Is_Null(out.Node(1, 1)));  // null warping node
    EXPECT_TRUE(TVN_Grid::Is_Null(out.Node(2, 1)));  // null input node
    EXPECT_EQ(out.Node(0, 0), 15);
    EXPECT_EQ(out.Node(3, 2), -6);
    EXPECT_EQ(out.Z_Min, -6);
    EXPECT_EQ(out.Z_Max, 15);

    // An input that cannot be loaded writes nothing; a missing warping grid fails Initialize.
    const std::string none = project_folder + "None.VnGrd", second = project_folder + "Out2.VnGrd";
    EXPECT_FALSE(w.Offset_Grid(none, second));
    EXPECT_FALSE(std::filesystem::exists(second));
    TWarper bad;
    EXPECT_FALSE(bad.Initialize(none));
}

TEST_F(Warper, ModelerLoadsTheCutoffWarperOnlyForAVerticalCutoffInAWarpedBuild)
{
    const std::string warp = project_folder + "Warp.VnGrd";
    ASSERT_TRUE(Grid_4x3(10)->Save(warp, false));
    struct Case {
        bool vertical, tilt, warp;
        std::string grid;
        bool loaded;
    };
    for (const Case& c : {Case{true, false, true, warp, true}, Case{true, true, false, warp, true},
                          Case{false, true, true, warp, false}, Case{true, false, false, warp, false},
                          Case{true, false, true, project_folder + "None.VnGrd", false}}) {
        ModOps = TModOps{};
        ModOps.Cutoff_Vertical = c.vertical;
        ModOps.Tilt = c.tilt;
        ModOps.Warp = c.warp;
        ModOps.Warping_Grid = c.grid;
        TModeler_Core m;
        EXPECT_EQ(m.Cutoff_Warper != nullptr, c.loaded) << c.vertical << c.tilt << c.warp << " " << c.grid;
    }
    ModOps = TModOps{};
}
