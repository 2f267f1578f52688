// The gridded map builder on a 5 x 5 grid: the 2D map (bands, contours, control points, legend,
// raster image) and the 3D surface, saved and reloaded; the interval question asked once; a failed 2D
// rendering that still leaves the grid to the 3D step; the options it reads and the requests
// that draw nothing.

#include "compilers/grid/Grid_Map.h"

#include "compilers/common/Contour_Intervals.h"
#include "datasheet/SuperGrid_Core.h"
#include "gridding/VN_Grid.h"
#include "modelling/ModPlot.h"
#include "modelling/Render_Grid.h"
#include "platform/DialogScript.h"
#include "plot2d/Diagram.h"
#include "settings/Logger.h"
#include "settings/Settings.h"
#include "tests/common/Outside_Tools.h"
#include "tests/compilers/Compiler_Test_Env.h"
#include "tests/compilers/Layer_Counts.h"
#include "Zembra3D/Contours_3D.h"
#include "Zembra3D/Zb3D_Object.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

class Grid_Map : public Settings_Env {
protected:
    void SetUp() override
    {
        Settings_Env::SetUp();
        old_logger = Current_Logger;
        Set_Current_Logger(&log);
        saved_dialog = Set_Contour_Interval_Dialog({});
        saved_3d = Set_Grid_Map_3D_Renderer({});
    }
    void TearDown() override
    {
        Set_Grid_Map_3D_Renderer(std::move(saved_3d));
        Set_Contour_Interval_Dialog(std::move(saved_dialog));
        ModPlot = TModPlot_Rec();
        Set_Current_Logger(old_logger);
        Settings_Env::TearDown();
    }
    // Nodes 10 i + j over 0..100 in both directions, or one value everywhere.
    static std::unique_ptr<TVN_Grid> Small_Grid(bool constant = false)
    {
        auto g = std::make_unique<TVN_Grid>();
        g->Set_Dimensions_And_Allocate_Grid_Memory(0, 100, 5, 0, 100, 5);
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 5; ++j) g->Save_Node(i, j, constant ? 5.0 : 10.0 * i + j);
        return g;
    }
    static int Of_Class(Zb2D_Object& doc, const std::string& name)
    {
        doc.Split_Posted_Symbols();
        int n = 0;
        for (int i = 0; i < doc.Count(); ++i) n += doc.Items(i) && doc.Items(i)->ClassName() == name;
        return n;
    }

    TLines_Logger log;
    ILogger* old_logger = nullptr;
    TContour_Interval_Dialog saved_dialog;
    TGrid_Map_3D_Renderer saved_3d;
};

const char* const Both_Outputs = "[GENERAL]\nCREATE_2D=1\nCREATE_3D=1\n[MODPLOT]\nINCLUDE_CONTOURS=1\nINCLUDE_BANDS=1\n";

}  // namespace

TEST_F(Grid_Map, DrawsTheMapAndTheSurfaceThatSaveAndReload)
{
    Open_Project(std::string(Both_Outputs) +
                 "[RASTER_EXPORT]\nSCALE=10\nIMAGE_RESOLUTION=72\nVERTICAL_EXAGGERATION=1\nSCALING_METHOD=1\n"
                 "[2D_COLOR_LEGEND]\nACTIVE=1\nWIDTH=10\nHEIGHT=40\nDECIMATION=1\n"
                 "[MAP]\nX_COLUMN=2\nY_COLUMN=3\nZ_COLUMN=4\n[SYMAP]\nPLOT_SYMBOLS=1\nPLOT_UNISYM=1\nUNISYM_FIXED=1\n"
                 "UNISYM_FIXED_SIZE=2\n");
    Install_Grid_Map_3D_Renderer();
    TSuperGrid sheet;
    sheet.Clear(5, 4);
    const char* rows[][3] = {{"10", "10", "1"}, {"50", "60", "2"}, {"90", "30", "3"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) sheet.Add(2 + c, sheet.FixedRows() + r, rows[r][c]);

    const std::string saved = tmp.file("grid map.Vn2D"), png = tmp.file("grid map.png");
    Zb2D_Object map(zbMap, true, saved);
    Zb3D_Object scene("", true, 0);
    TGridMap gm(&sheet, &map, &scene);
    EXPECT_EQ(gm.layer_name, "Grid-Based Surface Model");
    gm.grid = Small_Grid();
    // The raster export closes (saves) the diagram first.
    gm.image_name = png;
    ASSERT_TRUE(gm.Make_Grid_Diagram()) << ::testing::PrintToString(log.Lines);
    EXPECT_FALSE(gm.grid) << "the builder frees the grid";
    EXPECT_DOUBLE_EQ(gm.z_min, 0);
    EXPECT_DOUBLE_EQ(gm.z_max, 44);

    std::map<std::string, int> layers = Items_By_Layer(map);
    EXPECT_EQ(layers["Grid-Based Surface Model.Contour Bands"], 1);
    EXPECT_GT(layers["Grid-Based Surface Model.Contours"], 4);
    EXPECT_EQ(layers["Points"], 3) << "one symbol per control point";
    EXPECT_EQ(Of_Class(map, "TZbColorLegend"), 1);
    EXPECT_EQ(layers["Default"], 1) << "the legend on layer 0";
    EXPECT_EQ(gm.Particles.Population, 3);

    EXPECT_TRUE(std::filesystem::exists(png)) << ::testing::PrintToString(log.Lines);
    Zb2D_Object back(zbMap);
    ASSERT_TRUE(back.LoadFromFile(saved));
    EXPECT_EQ(back.Count(), map.Count());
    EXPECT_EQ(Items_By_Layer(back), layers);

    EXPECT_DOUBLE_EQ(Read_Opt_Float("LEGEND_3D_GENERIC", "G_MAX", 0), 44) << "the 3D surface is drawn from the grid";
    const std::string file = tmp.file("grid map.Vn3D");
    ASSERT_TRUE(scene.Save_To_File(file));
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    EXPECT_EQ(std::system(("xmllint --noout '" + file + "'").c_str()), 0);
}

// With the dialog service asking: one question per map (OK draws, Cancel draws nothing).
TEST_F(Grid_Map, AsksForTheIntervalsOnce)
{
    Open_Project("[GENERAL]\nCREATE_2D=1\n[MODPLOT]\nINCLUDE_CONTOURS=1\nCONFIRM_CONTOUR_INTERVALS=1\n");
    for (const TModalResult answer : {mrOk, mrCancel}) {
        SCOPED_TRACE(answer == mrOk ? "OK" : "Cancel");
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkMessage, "Contour Intervals", answer);
        Zb2D_Object map(zbMap);
        TGridMap gm(nullptr, &map, nullptr);
        gm.grid = Small_Grid();
        EXPECT_EQ(gm.Make_Grid_Diagram(), answer == mrOk);
        dialogs.Verify();
        EXPECT_EQ(dialogs.Asked().size(), 1u);
        EXPECT_EQ(map.Count() > 0, answer == mrOk);
        EXPECT_FALSE(gm.grid);
    }
}

// A contour table that does not exist fails the 2D rendering: reported, symbols skipped, and
// the 3D step still gets the whole grid; the map counts as made.
TEST_F(Grid_Map, FailedContouringLeavesTheGridToTheSurface)
{
    Open_Project(std::string(Both_Outputs) +
                 "CONTOUR_INTERVAL_METHOD=3\nSKIRT=1\nFLAT=1\nFLAT_Z=7.5\n[TABLES]\nCONTOUR_LINE_TABLE=Missing\n"
                 "[MAP]\nX_COLUMN=2\nY_COLUMN=3\n[SYMAP]\nPLOT_SYMBOLS=1\n");
    std::vector<double> seen;
    bool flat = false, skirt = false;
    Set_Grid_Map_3D_Renderer([&] {
        if (ModPlot.Grid)
            for (int i = 0; i < ModPlot.Grid->X_Nodes; ++i) seen.push_back(ModPlot.Grid->Node(i, 4));
        flat = ModPlot.Flat && ModPlot.Flat_Z == 7.5;
        skirt = ModPlot.Skirt;
        return true;
    });
    TSuperGrid sheet;
    sheet.Clear(4, 3);
    sheet.Add(2, sheet.FixedRows(), "10");
    sheet.Add(3, sheet.FixedRows(), "10");
    Zb2D_Object map(zbMap);
    Zb3D_Object scene("", true, 0);
    TGridMap gm(&sheet, &map, &scene);
    gm.grid = Small_Grid();
    EXPECT_TRUE(gm.Make_Grid_Diagram());
    EXPECT_TRUE(log.Has("Contouring failed.")) << ::testing::PrintToString(log.Lines);
    EXPECT_EQ(gm.Particles.Population, 0) << "no control points after the failure";
    EXPECT_EQ(seen, (std::vector<double>{4, 14, 24, 34, 44}));
    EXPECT_TRUE(flat);
    EXPECT_TRUE(skirt);
    EXPECT_FALSE(gm.grid);
}

TEST_F(Grid_Map, OptionsAndRequestsThatDrawNothing)
{
    // No output requested: no question, no map, and the grid is not taken.
    Open_Project("[MODPLOT]\nINCLUDE_CONTOURS=1\nCONFIRM_CONTOUR_INTERVALS=1\n[GRIDDING]\nMETHOD=2\n"
                 "[DIPS]\nDIRECTION_COLUMN=5\nDIP_COLUMN=6\n");
    {
        TScriptedDialogs dialogs;
        TGridMap gm(nullptr, nullptr, nullptr);
        EXPECT_EQ(gm.datasheet_azi_column, -1);
        EXPECT_EQ(gm.datasheet_dip_column, -1);
        EXPECT_TRUE(gm.Confirm_Contour_Intervals(true));
        gm.grid = Small_Grid();
        EXPECT_FALSE(gm.Make_Grid_Diagram());
        EXPECT_TRUE(dialogs.Asked().empty());
        TGridMap empty(nullptr, nullptr, nullptr);
        empty.make_2d_diagram = true;
        EXPECT_FALSE(empty.Make_Grid_Diagram()) << "no grid";
    }

    // The dip method reads the dip columns; a constant grid is confirmed over a range widened
    // by 10 while the map keeps the grid's own; a legend without bands is not drawn.
    Open_Project("[GENERAL]\nCREATE_2D=1\n[MODPLOT]\nINCLUDE_CONTOURS=1\n[2D_COLOR_LEGEND]\nACTIVE=1\n"
                 "[GRIDDING]\nMETHOD=13\n[DIPS]\nDIRECTION_COLUMN=5\nDIP_COLUMN=6\n[RASTER_EXPORT]\nSCALE=2.5\n"
                 "IMAGE_RESOLUTION=150\n");
    Zb2D_Object map(zbMap);
    TGridMap gm(nullptr, &map, nullptr);
    EXPECT_EQ(gm.datasheet_azi_column, 5);
    EXPECT_EQ(gm.datasheet_dip_column, 6);
    EXPECT_DOUBLE_EQ(gm.image_scale, 2.5);
    EXPECT_EQ(gm.image_resolution, 150);
    EXPECT_TRUE(gm.grid_name.empty() && gm.image_name.empty());
    gm.grid = Small_Grid(true);
    EXPECT_TRUE(gm.Make_Grid_Diagram()) << ::testing::PrintToString(log.Lines);
    EXPECT_DOUBLE_EQ(gm.z_min, -5);
    EXPECT_DOUBLE_EQ(gm.z_max, 15);
    EXPECT_DOUBLE_EQ(Read_Opt_Float("MODPLOT", "V_MIN", 0), 5);
    EXPECT_DOUBLE_EQ(Read_Opt_Float("MODPLOT", "V_MAX", 0), 5);
    EXPECT_EQ(Of_Class(map, "TZbColorLegend"), 0);
}
