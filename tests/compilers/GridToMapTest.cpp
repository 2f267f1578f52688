// Grids drawn as maps and maps laid out as a matrix: the compiler's refusals, the grid it
// loaded freed whatever the outcome while a grid handed in stays usable, the override range
// beating the morph range, never a 3D surface; the matrix cells abutting in rows of three and
// a failed cell changing no layout; the cell titles.

#include "compilers/common/Contour_Intervals.h"
#include "compilers/common/Grid_To_Map.h"

#include "gridding/VN_Grid.h"
#include "modelling/ModPlot.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Logger.h"
#include "settings/Settings.h"
#include "tests/compilers/Compiler_Test_Env.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class Grid_To_Map : public Settings_Env {
protected:
    void SetUp() override
    {
        Settings_Env::SetUp();
        Open_Project("[MODPLOT]\nINCLUDE_CONTOURS=1\n");
        old_logger = Current_Logger;
        Set_Current_Logger(&log);
        saved_dialog = Set_Contour_Interval_Dialog({});
        grid.Set_Dimensions_And_Allocate_Grid_Memory(0, 10, 4, 0, 10, 4);
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) grid.Save_Node(i, j, 3.0 * i + j);
        file = tmp.file("Top.Surface.VnGrd");
        EXPECT_TRUE(grid.Save(file, false));
    }
    void TearDown() override
    {
        Set_Contour_Interval_Dialog(std::move(saved_dialog));
        ModPlot = TModPlot_Rec();
        Set_Current_Logger(old_logger);
        Settings_Env::TearDown();
    }
    static int Polylines(const TGPrime& doc)
    {
        int n = 0;
        for (int i = 0; i < doc.Count(); ++i) n += doc.Items(i)->ClassName() == "TZbPolyline";
        return n;
    }

    TLines_Logger log;
    ILogger* old_logger = nullptr;
    TContour_Interval_Dialog saved_dialog;
    TVN_Grid grid;
    std::string file;
};

TEST_F(Grid_To_Map, DrawsAGridHandedInOrLoadedAndFreesOnlyWhatItLoaded)
{
    {
        TGrid_To_Map_Compiler c(286);
        c.Grid = &grid;
        EXPECT_FALSE(c.Process());
        EXPECT_TRUE(log.Has("Error: Zb2D_Object must be created first (programming error)."));
    }
    Zb2D_Object map(zbMap);
    {
        TGrid_To_Map_Compiler c(286);
        c.Zb2D = &map;
        EXPECT_FALSE(c.Process());
        EXPECT_TRUE(log.Has("Error: Unable to render grid map because no in-memory grid object is available."));
    }
    {
        // A grid handed in stays the caller's; GENERAL CREATE_3D does not make a surface.
        Write_Opt_Bool(nullptr, "GENERAL", "CREATE_3D", true);
        TGrid_To_Map_Compiler c(286);
        c.Zb2D = &map;
        c.Grid = &grid;
        ASSERT_TRUE(c.Process());
        EXPECT_EQ(c.Grid, &grid);
        EXPECT_EQ(grid.Node(3, 3), 12);
        EXPECT_GT(Polylines(map), 0);
        EXPECT_FALSE(ModPlot.Create_3D);
        EXPECT_TRUE(ModPlot.Create_2D);
        EXPECT_EQ(ModPlot.Zb3D, nullptr);
        EXPECT_EQ(ModPlot.Grid, nullptr);
    }
    {
        // Loaded from the file: freed when Process ends, also when the interval dialog is
        // cancelled after the load.
        Write_Opt_Bool(nullptr, "MODPLOT", "CONFIRM_CONTOUR_INTERVALS", true);
        bool asked = false;
        Set_Contour_Interval_Dialog([&](TContour_Interval_Request&) { return asked = true, false; });
        Zb2D_Object cancelled(zbMap);
        TGrid_To_Map_Compiler c(286);
        c.Zb2D = &cancelled;
        c.Load_Grid_From_File = true;
        c.Grid_File_Name = file;
        c.Free_Grid_When_Finished = true;
        EXPECT_FALSE(c.Process());
        EXPECT_TRUE(asked);
        EXPECT_EQ(c.Grid, nullptr);
        EXPECT_EQ(cancelled.Count(), 0);

        Set_Contour_Interval_Dialog([](TContour_Interval_Request&) { return true; });
        Zb2D_Object loaded(zbMap);
        c.Zb2D = &loaded;
        EXPECT_TRUE(c.Process());
        EXPECT_EQ(c.Grid, nullptr);
        EXPECT_GT(Polylines(loaded), 0);
    }
}

TEST_F(Grid_To_Map, TheOverrideRangeBeatsTheMorphRange)
{
    Write_Opt_Bool(nullptr, "ANIMATOR", "MORPH_MODE", true);
    Write_Opt_Double(nullptr, "ANIMATOR", "Z_MIN", -50);
    Write_Opt_Double(nullptr, "ANIMATOR", "Z_MAX", 50);
    Zb2D_Object map(zbMap);
    TGrid_To_Map_Compiler c(286);
    c.Zb2D = &map;
    c.Grid = &grid;
    c.Override_Z_Range = true;
    c.Override_Z_Min = 2;
    c.Override_Z_Max = 8;
    ASSERT_TRUE(c.Process());
    EXPECT_EQ(ModPlot.Z_Min, 2);
    EXPECT_EQ(ModPlot.Z_Max, 8);
    EXPECT_EQ(Read_Opt_Float("MODPLOT", "V_MIN", 0), 2);
    EXPECT_EQ(Read_Opt_Float("MODPLOT", "V_MAX", 0), 8);

    c.Override_Z_Range = false;
    ASSERT_TRUE(c.Process());
    EXPECT_EQ(ModPlot.Z_Min, -50);
    EXPECT_EQ(Read_Opt_Float("MODPLOT", "V_MIN", 0), 0);
}

// A donor holding one line from (0, 0) to (w, h).
std::unique_ptr<Zb2D_Object> Donor(double w, double h)
{
    auto d = std::make_unique<Zb2D_Object>(zbMap);
    if (w > 0 || h > 0) TZbObjectFactory::Save_Line(d.get(), 0, Default_LType, 0, 0, w, h, true);
    return d;
}

TEST_F(Grid_To_Map, MatrixCellsAbutInRowsAndAFailedCellChangesNothing)
{
    Zb2D_Object target(zbMap);
    TZb2D_Matrix_Compiler m;
    m.Zb2D = &target;
    struct Cell {
        double w, h;
        double left, top;  // where the cell lands
    };
    const Cell cells[] = {{10, 20, 0, 100000}, {30, 5, 10, 100000}, {10, 10, 40, 100000}, {5, 5, 0, 99980}};
    for (const Cell& c : cells) {
        SCOPED_TRACE(c.left);
        const int before = target.Count();
        ASSERT_TRUE(m.Add(Donor(c.w, c.h), ""));
        ASSERT_EQ(target.Count(), before + 1);
        target.Update_Header();
        const TZbBase* item = target.Items(before);
        Rectangle_Type r = item->Bounds();
        EXPECT_NEAR(r.X_Min, c.left, 1e-6);
        EXPECT_NEAR(r.Y_Max, c.top, 1e-6);
        EXPECT_NEAR(r.X_Max - r.X_Min, c.w, 1e-6);
    }
    EXPECT_EQ(m.Column, 2);
    EXPECT_DOUBLE_EQ(m.Cell_Rect.X_Min, 5);
    EXPECT_DOUBLE_EQ(m.Cell_Rect.Y_Max, 99980);

    // An empty donor and a missing one are refused and leave the layout as it was.
    const Rectangle_Type before = m.Cell_Rect;
    EXPECT_FALSE(m.Add(Donor(0, 0), "Empty"));
    EXPECT_FALSE(m.Add(nullptr, "None"));
    EXPECT_EQ(m.Column, 2);
    EXPECT_DOUBLE_EQ(m.Cell_Rect.X_Min, before.X_Min);
    EXPECT_DOUBLE_EQ(m.Y_Min, 99975);

    // A titled cell reaches below its drawing by the title and its margin line.
    ASSERT_TRUE(m.Add(Donor(100, 100), "Top"));
    EXPECT_LT(m.Y_Min, 99980 - 100);
}

TEST_F(Grid_To_Map, CellTitlesAreCutBeforeTheFirstFullStop)
{
    EXPECT_EQ(Grid_Cell_Title("/data/grids/Top.Surface.VnGrd"), "Top");
    EXPECT_EQ(Grid_Cell_Title("C:\\grids\\Base.VnGrd"), "Base");
    EXPECT_EQ(Grid_Cell_Title("/data/NoStop"), "NoStop");

    // The grid-map matrix titles its cell so and needs the map extras.
    Zb2D_Object target(zbMap);
    TGrid_Map_Matrix_Compiler m;
    m.Zb2D = &target;
    m.Command = 286;
    m.Initialize();
    EXPECT_FALSE(m.Add(tmp.file("missing.VnGrd")));
    EXPECT_FALSE(m.Add(file));
    EXPECT_TRUE(log.Has("Error: Adding the map extras is not built yet."));
    EXPECT_EQ(m.Zb2D_Matrix_Compiler->Column, 1);
}

}  // namespace
