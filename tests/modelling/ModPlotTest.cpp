// Grid-map settings: options read for a command, the fields Load sets itself, grids that fail
// to load, render modes, the palette and the shift of the mesh.

#include "modelling/ModPlot.h"

#include "platform/DialogScript.h"
#include "tests/modelling/GridMap_Env.h"

#include <gtest/gtest.h>

namespace {

class ModPlot_Settings : public GridMap_Env {};

// Loads twice with the same settings: command 100 has no special features and must drop the flags
// that are switched on, while 286 gets them through the installed hooks.
TEST_F(ModPlot_Settings, LoadReadsTheOptionsAndDerivesTheRest)
{
    // Nodes run from 0 to 2 both ways, so the values span 0 to 2 + 20 = 22, the range expected
    // below.
    auto g = Make_Grid(3, 3, 0, 0, 1, 1, [](double x, double y) { return x + 10 * y; });
    Opt("MINOR_INTERVAL", "2.5");
    Opt("COLOR_SCHEME", "3");
    Opt("SMOOTH", "0");
    // Four passes are stored although smoothing is off, so Load has to bring the count down to 0
    // itself.
    Opt("SMOOTHING_PASSES", "4");
    Opt("INCLUDE_VECTORS", "1");
    Opt("INCLUDE_CELLS", "1");
    Opt("CLIP_MAP_TO_POLYGON", "1");
    Opt("SKIRT", "1");
    Opt("MAJOR_CONTOUR_LTYPE", "DASH/3/255/0.00");
    Write_Opt_String(nullptr, "TABLES", "CONTOUR_LINE_TABLE", "Levels");
    // A leftover shift from an earlier map, which Load must reset to 0.
    ModPlot.X_Offset = 5;
    // The grid passed in is used directly, shown by the pointer comparison below. The test's g
    // still owns it.
    ASSERT_TRUE(ModPlot.Load(100, g.get(), "a.VnGrd", "test"));
    EXPECT_EQ(ModPlot.Grid, g.get());
    EXPECT_DOUBLE_EQ(ModPlot.Minor_Interval, 2.5);
    EXPECT_EQ(ModPlot.Color_Scheme, 3);
    EXPECT_EQ(ModPlot.Smoothing_Passes, 0);  // not smoothing
    EXPECT_FALSE(ModPlot.Include_Vectors);
    EXPECT_FALSE(ModPlot.Include_Cells);
    EXPECT_FALSE(ModPlot.Clip_Map_To_Polygon);  // only command 286 clips
    EXPECT_FALSE(ModPlot.Skirt);
    EXPECT_EQ(ModPlot.Major_Contour_Ltype.Width, 3);
    EXPECT_EQ(ModPlot.Contour_Table_Name, "Levels");
    EXPECT_EQ(ModPlot.Layer_Name, "Contours");
    EXPECT_EQ(ModPlot.X_Offset, 0);
    EXPECT_DOUBLE_EQ(ModPlot.Z_Min, 0);
    EXPECT_DOUBLE_EQ(ModPlot.Z_Max, 22);

    // Setting the hooks returns the previous ones, which are put back below so that later tests do
    // not see 286 treated specially.
    auto old = Set_ModPlot_Command_Features({[](int c) { return c == 286; }, [](int c) { return c == 286; },
                                             [](int c) { return c == 286; }, {}});
    ASSERT_TRUE(ModPlot.Load(286, g.get(), "", "test"));
    EXPECT_TRUE(ModPlot.Include_Vectors);
    EXPECT_TRUE(ModPlot.Include_Cells);
    EXPECT_TRUE(ModPlot.Clip_Map_To_Polygon);
    EXPECT_TRUE(ModPlot.Skirt);
    Set_ModPlot_Command_Features(old);

    ASSERT_TRUE(ModPlot.Load(807, nullptr, "", "test"));  // keeps its grid, no range
    EXPECT_EQ(ModPlot.Grid, g.get());
    EXPECT_EQ(ModPlot.Z_Max, 0);
}

TEST_F(ModPlot_Settings, AGridThatFailsToLoadLeavesNoGridAndNoRange)
{
    // Values 100 to 102 keep the range clear of 0, so a reset range cannot be mistaken for a
    // loaded one.
    auto g = Make_Grid(3, 3, 0, 0, 1, 1, [](double x, double) { return 100 + x; });
    ASSERT_TRUE(g->Save(tmp.file("ok.VnGrd"), false));
    // This file exists but holds no grid, so bad content is covered as well as a missing file.
    Write_Bytes(tmp.file("junk.VnGrd"), "<other/>");
    {
        // Starts from a good grid, so the null pointer and zero range afterwards prove that a
        // failed load clears the old state.
        ASSERT_TRUE(ModPlot.Load(100, g.get(), "", "test"));
        TScriptedDialogs dlg;
        dlg.Expect(TDialogKind::dkMessage, "Error: Unable to load grid (" + tmp.file("none.VnGrd") + ").", mrOk);
        dlg.Expect(TDialogKind::dkMessage, "Error: Unable to load grid (" + tmp.file("junk.VnGrd") + ").", mrOk);
        EXPECT_FALSE(ModPlot.Load(100, nullptr, tmp.file("none.VnGrd"), "test"));
        EXPECT_EQ(ModPlot.Grid, nullptr);
        EXPECT_EQ(ModPlot.Z_Min, 0);
        EXPECT_FALSE(ModPlot.Load(100, nullptr, tmp.file("junk.VnGrd"), "test"));
        EXPECT_EQ(ModPlot.Grid, nullptr);
        EXPECT_EQ(ModPlot.Z_Max, 0);
        dlg.Verify();
    }
    // A good file after two failures loads normally, with its range taken from the nodes.
    ASSERT_TRUE(ModPlot.Load(100, nullptr, tmp.file("ok.VnGrd"), "test"));
    ASSERT_NE(ModPlot.Grid, nullptr);
    EXPECT_DOUBLE_EQ(ModPlot.Z_Min, 100);
    EXPECT_DOUBLE_EQ(ModPlot.Z_Max, 102);
}

int builds = 0;
// Stands in for the real builder: it counts its calls and leaves one segment with fault id 1, so
// the next Load finds the list filled and has no reason to build again.
void Count_Build(TVN_Grid& g)
{
    ++builds;
    g.Fault_Segments.push_back({1, {0, 0, 0}, {1, 1, 0}});
}

TEST_F(ModPlot_Settings, FaultSegmentsAreRebuiltForTheGridWhenMissing)
{
    auto g = Make_Grid(3, 3, 0, 0, 1, 1, [](double x, double) { return x; });
    Opt("USE_FAULTS", "1");
    Opt("INCLUDE_CONTOURS", "1");
    auto old = Grid_Fault_Segments_Builder();
    Set_Grid_Fault_Segments_Builder(Count_Build);
    builds = 0;
    ASSERT_TRUE(ModPlot.Load(100, g.get(), "", "test"));
    EXPECT_EQ(builds, 1);
    EXPECT_TRUE(Render_Faults_On());
    ASSERT_TRUE(ModPlot.Load(100, g.get(), "", "test"));  // segments present: kept
    EXPECT_EQ(builds, 1);
    // Commands whose faulting page decides leave the segments alone.
    g->Fault_Segments.clear();
    // With the fourth hook answering yes, the emptied list stays empty and faults are off, even
    // though USE_FAULTS is still 1.
    auto features = Set_ModPlot_Command_Features({{}, {}, {}, [](int) { return true; }});
    ASSERT_TRUE(ModPlot.Load(100, g.get(), "", "test"));
    EXPECT_EQ(builds, 1);
    EXPECT_FALSE(Render_Faults_On());
    Set_ModPlot_Command_Features(features);
    // An installed fault source is asked instead of the grid.
    TTriSegment_List project{{2, {5, 5, 0}, {6, 6, 0}}};
    // The source hands out a pointer to the local list, so it must be removed before that list
    // goes out of scope. The grid's own list is empty by now, so the single segment with id 2 can
    // only come from here.
    Set_Render_Fault_Source({[&] { return &project; }, {}});
    EXPECT_EQ(Render_Fault_Segments().size(), 1u);
    EXPECT_EQ(Render_Fault_Segments()[0].FaultId, 2);
    Set_Render_Fault_Source({});
    Set_Grid_Fault_Segments_Builder(old);
}

TEST_F(ModPlot_Settings, RenderModesCommandsFirst)
{
    // Scheme 12 gives mode 4 under command 100 but mode 1 under 446, which shows the command
    // deciding before the scheme. The rows for command 100 show the scheme deciding when the
    // command does not.
    struct {
        std::uint32_t command;
        int scheme, mode;
    } cases[] = {{446, 12, 1}, {452, 0, 1}, {758, 0, 2}, {764, 7, 2}, {151, 5, 4}, {157, 0, 4},
                 {100, 5, 1},  {100, 6, 2}, {100, 7, 3}, {100, 12, 4}, {100, 3, 0}};
    for (const auto& c : cases) {
        ModPlot.Command = c.command;
        ModPlot.Color_Scheme = c.scheme;
        EXPECT_EQ(Get_Render_Mode(), c.mode) << c.command << " " << c.scheme;
    }
}

TEST_F(ModPlot_Settings, PaletteAndShift)
{
    ModPlot.Color_Scheme = 4;
    ModPlot.Color_Table = "Ramp";
    ModPlot.Illumination_Angle = 45;
    ModPlot.MMM_Mid_Color = 0x00FF00;
    const TPalette p = ModPlot.To_Palette();
    EXPECT_EQ(p.Color_Scheme, 4);
    EXPECT_EQ(p.Table_Name, "Ramp");
    EXPECT_EQ(p.Shaded_Angle, 45);
    EXPECT_EQ(p.MMM_Mid_Color, 0x00FF00u);

    TTriangleList t("t", "t");
    t.Add({0, 0, 1}, {1, 0, 2}, {0, 1, 3});
    // Points at a mesh on the stack, so it is set back to null before the test ends.
    ModPlot.TriList = &t;
    ModPlot.X_Offset = 10;
    ModPlot.Y_Offset = -1;
    // Mode 4 must leave the mesh alone. It is tried first because the shift in mode 0 changes the
    // vertices in place.
    Render_Mode = 4;
    Shift_Render_Triangles();
    EXPECT_EQ(t.Load(0).P1.X, 0);
    Render_Mode = 0;
    Shift_Render_Triangles();
    EXPECT_EQ(t.Load(0).P1.X, 10);
    EXPECT_EQ(t.Load(0).P1.Y, -1);
    // The bounds move with the vertices: the largest X was 1 and becomes 11.
    EXPECT_EQ(t.X_Max, 11);
    ModPlot.TriList = nullptr;
}

}  // namespace
