// Plan maps of models: the two lithology isopachs of one type (from its surfaces with gaps
// included and null where it is absent, from its voxels with 0 there, G matched at single
// precision), an unknown type refused, the voxel isopach failing without contours or bands;
// the slice maps putting the interval confirmations back whatever the outcome, and the
// lithology plan drawn as a unit map of the slice; the executor's plan-map step installed by the
// family and run through it.

#include "compilers/solid/Plan_Map_Compiler.h"
#include "compilers/solid/Solid_Commands.h"

#include "commands/Executor_Services.h"
#include "commands/Output_Services.h"
#include "compilers/common/Contour_Intervals.h"
#include "gridding/VN_Grid.h"
#include "modelling/ModPlot.h"
#include "modelling/Solid_Core.h"
#include "plot2d/Diagram.h"
#include "settings/Settings.h"
#include "tests/compilers/Db_Executor_Env.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr float N = -1e27f;

bool Is_Null(double v) { return v <= -9.99999e26; }


class Plan_Maps : public Db_Executor_Env {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        Sql("DELETE FROM LithType; INSERT INTO LithType (Name, GValue, ShowInLegend) VALUES "
            "('Clay', 2, 1), ('Sand', 1, 1), ('Silt', 1000.1, 1)");
        Open_Database();
        TExecutor_Services services;
        Solid_Commands::Install_Executor_Services(services);
        TOutput_Services outputs;
        outputs.Embellish_Map = [](Zb2D_Object&, int, TSuperGrid*, int, int) { return true; };
        Swap_Executor(Solid_Commands::Register_Commands, std::move(services), std::move(outputs));
        Set_Dialog_Batch_Mode(true);
        dna->Set_Batch_Mode(true);
        Write_Opt_Int(nullptr, "GENERAL", "CREATE_2D", 0);
        Write_Opt_Int(nullptr, "GENERAL", "CREATE_3D", 0);
        Write_Opt_Bool(nullptr, "MODPLOT", "INCLUDE_CONTOURS", true);
        saved_dialog = Set_Contour_Interval_Dialog({});

        // Three columns at x = 0, 10, 20 (y = 0, 10), six layers 2 apart from z = 0, listed
        // bottom up: Clay with a gap of Sand, all Silt (a value no single holds exactly), none.
        TSolid s;
        s.X_Spacing = s.Y_Spacing = 10, s.Z_Spacing = 2;
        s.X_Nodes = 3, s.Y_Nodes = 2, s.Z_Nodes = 6;
        s.X_Max = 20, s.Y_Max = 10, s.Z_Max = 10;
        s.Initialize(N);
        const std::vector<float> columns[3] = {{2, 1, 2, 1, N, N}, {1000.1f, 1000.1f, 1000.1f, 1000.1f, 1000.1f, 1000.1f},
                                               {N, N, N, N, N, N}};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 2; ++j)
                for (int k = 0; k < 6; ++k) s.Save_Node(i, j, k, columns[i][k]);
        solid = folder + "Lith.VnMod";
        ASSERT_TRUE(s.Save_Model(solid));
        Write_Opt_String(nullptr, "LITH_ISOPACH_2D", "INPUT_SOLID", solid);
        Write_Opt_String(nullptr, "LITH_ISOPACH_2D", "OUTPUT_GRID", output = folder + "Isopach.VnGrd");
    }
    void TearDown() override
    {
        Set_Contour_Interval_Dialog(std::move(saved_dialog));
        ModPlot = TModPlot_Rec();
        Db_Executor_Env::TearDown();
    }
    std::vector<double> Row0()
    {
        TVN_Grid g;
        if (!g.Load(output, "", false)) return {};
        return {g.Node(0, 0), g.Node(1, 0), g.Node(2, 0)};
    }
    bool Draw(std::uint32_t Command, Zb2D_Object& Map)
    {
        TPlan_Map_Compiler c(lttStrat);
        c.Command = Command;
        c.Zb2D = &Map;
        return c.Process();
    }

    TContour_Interval_Dialog saved_dialog;
    std::string solid, output;
};

TEST_F(Plan_Maps, LithologyIsopachsFromSurfacesAndFromVoxels)
{
    struct TCase {
        int command;
        const char* unit;
        double want[3];  // -1: null
        double vmax;
    };
    const TCase cases[] = {
        // Clay from the base of layer 0 to the top of layer 2, the Sand gap included.
        {441, "Clay", {6, -1, -1}, 6},
        // Only Clay's own two voxels count; every column gets a value.
        {997, "Clay", {4, 0, 0}, 4},
        {997, "Silt", {0, 12, 0}, 12},
        {441, "Silt", {-1, 12, -1}, 12},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.command) + " " + c.unit);
        fs::remove(output);
        Write_Opt_String(nullptr, "LITH_ISOPACH_2D", "LITH_UNIT", c.unit);
        Zb2D_Object map(zbMap);
        ASSERT_TRUE(Draw(c.command, map)) << Logged();
        const std::vector<double> got = Row0();
        ASSERT_EQ(got.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            if (c.want[i] < 0)
                EXPECT_TRUE(Is_Null(got[i])) << i << ": " << got[i];
            else
                EXPECT_NEAR(got[i], c.want[i], 1e-9) << i;
        }
        // The grid-map renderer names the layers after its own record; the grid isopach here
        // has no cell of four defined nodes to contour.
        if (c.command == 997) EXPECT_GT(map.Count(), 0);
        EXPECT_NEAR(Read_Opt_Float("ISOPACH", "VMAX", 0.0), c.vmax, 1e-9);
    }
}

TEST_F(Plan_Maps, AnUnknownTypeFailsAndWritesNoGrid)
{
    Write_Opt_String(nullptr, "LITH_ISOPACH_2D", "LITH_UNIT", "clay");  // names match exactly
    for (int command : {441, 997}) {
        log.Lines.clear();
        Zb2D_Object map(zbMap);
        EXPECT_FALSE(Draw(command, map)) << command;
        EXPECT_TRUE(log.Has("Warning: The lithology type \"clay\" is not in the lithology table.")) << command;
        EXPECT_FALSE(fs::exists(output)) << command;
    }
}

TEST_F(Plan_Maps, WithoutContoursOrBandsOnlyTheGridIsopachSucceeds)
{
    Write_Opt_Bool(nullptr, "MODPLOT", "INCLUDE_CONTOURS", false);
    Write_Opt_String(nullptr, "LITH_ISOPACH_2D", "LITH_UNIT", "Clay");
    for (int command : {441, 997}) {
        fs::remove(output);
        Zb2D_Object map(zbMap);
        EXPECT_EQ(Draw(command, map), command == 441);
        EXPECT_TRUE(fs::exists(output)) << command;
        EXPECT_EQ(map.Count(), 0) << command;
    }
}

TEST_F(Plan_Maps, SliceMapsPutTheConfirmationsBack)
{
    TSolid s;
    std::string name = solid;
    ASSERT_TRUE(s.Load_Model(name, true));
    s.g_min = 1, s.g_max = 1000.1;
    Write_Opt_Double(nullptr, "MODEL_SLICE", "COORDINATE", 0);
    for (const bool saved : {false, true}) {
        SCOPED_TRACE(saved ? "slice saved" : "slice not saved");
        Write_Opt_Bool(nullptr, "MODPLOT", "CONFIRM_CONTOUR_INTERVALS", true);
        Write_Opt_Bool(nullptr, "MODPLOT", "CONFIRM_BAND_INTERVAL", true);
        Zb2D_Object map(zbMap);
        TPlan_Map_Compiler c(lttStrat);
        c.Command = 150;
        c.Zb2D = &map;
        // An empty grid name cannot be saved.
        const std::string grid = saved ? folder + "Slice.VnGrd" : std::string();
        EXPECT_EQ(c.Generic_Plan_From_Solid(s, "Color Model", grid), saved);
        EXPECT_TRUE(Read_Opt_Bool("MODPLOT", "CONFIRM_CONTOUR_INTERVALS", false));
        EXPECT_TRUE(Read_Opt_Bool("MODPLOT", "CONFIRM_BAND_INTERVAL", false));
        EXPECT_EQ(map.Count() > 0, saved);
    }
    TVN_Grid g;
    ASSERT_TRUE(g.Load(folder + "Slice.VnGrd", "", false));
    EXPECT_EQ(g.Node(0, 0), 2);  // layer 0 of the first column
}

TEST_F(Plan_Maps, LithologyPlanDrawsTheLithologyLayer)
{
    Write_Opt_Bool(nullptr, "LITHOMOD", "CREATE_NEW_SOLID", false);
    Write_Opt_String(nullptr, "LITHOMOD", "INPUT_SOLID", solid);
    Write_Opt_String(nullptr, "LITH_PLAN", "OUTPUT_GRID", folder + "Plan.VnGrd");
    Write_Opt_Double(nullptr, "MODEL_SLICE", "COORDINATE", 4);
    Zb2D_Object map(zbMap);
    ASSERT_TRUE(Draw(446, map)) << Logged();
    // The lithology unit map fills the types' areas; the record hands the renderer its layer.
    int fills = 0;
    for (int i = 0; i < map.Count(); ++i) fills += map.Items(i)->ClassName() == "TZbPolyfill";
    EXPECT_GT(fills, 0);
    EXPECT_EQ(ModPlot.Layer_Name, "Lithology");
    TVN_Grid g;
    ASSERT_TRUE(g.Load(folder + "Plan.VnGrd", "", false));
    EXPECT_EQ(g.Node(0, 0), 2);  // layer 2 (z = 4) of the first column
    EXPECT_NEAR(g.Node(1, 0), 1000.1, 1e-4);
    // A lithology model that cannot be loaded draws nothing.
    Write_Opt_String(nullptr, "LITHOMOD", "INPUT_SOLID", folder + "missing.VnMod");
    Zb2D_Object none(zbMap);
    EXPECT_FALSE(Draw(446, none));
    EXPECT_EQ(none.Count(), 0);
}

TEST_F(Plan_Maps, TheExecutorRunsThePlanMapsThroughTheFamilysStep)
{
    TExecutor_Services services;
    Solid_Commands::Install_Executor_Services(services);
    EXPECT_TRUE(services.Plan_Map);
    Write_Opt_String(nullptr, "LITH_ISOPACH_2D", "LITH_UNIT", "Clay");
    for (int command : {441, 997}) {
        fs::remove(output);
        EXPECT_TRUE(Run(command)) << command << "\n" << Logged();
        EXPECT_TRUE(fs::exists(output)) << command;
    }
    // A number outside the members is refused by the compiler itself.
    Zb2D_Object map(zbMap);
    EXPECT_FALSE(Draw(1, map));
}

}  // namespace
