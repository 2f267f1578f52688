// Plan maps of models run through the executor: the slice maps of the colour, fracture, I-data,
// P-data and T-data solids (the layer at the batch slice coordinate saved and drawn, a missing
// solid or a cancelled interval question drawing nothing), the stratigraphic isopach from unit
// tops and bases (negatives filtered to 0, its range kept, too few points failing), the aquifer
// plan of the grid the map type picks, the stratigraphy plan of the unit model's slice, and the
// unit table the executor hands the compiler.

#include "compilers/solid/Solid_Commands.h"

#include "commands/Executor_Services.h"
#include "commands/Output_Services.h"
#include "compilers/common/Contour_Intervals.h"
#include "gridding/VN_Grid.h"
#include "modelling/ModPlot.h"
#include "modelling/Solid_Core.h"
#include "plot2d/Diagram.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "tests/compilers/Db_Executor_Env.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Three vertical holes: A (1000, 2000) at 100, B (1500, 2000) at 90, C (1000, 2500) at 95.
// Upper (G 1) and Lower (G 2) of differing thickness; Thin only in A and B; Lens (not in the
// legend) cuts across them, its top at 98, 60 and 94. The aquifer
// Perched lies 5-15 m down in A and B, 5-25 m in C. Inverse-distance gridding, so a node on a
// hole takes its contact exactly; grid corners lie on the holes.
class Plan_Map_Members : public Db_Executor_Env {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        const int a = AddBorehole("A", 1000, 2000, 100, 60);
        const int b = AddBorehole("B", 1500, 2000, 90, 60);
        const int c = AddBorehole("C", 1000, 2500, 95, 60);
        const std::string A = std::to_string(a), B = std::to_string(b), C = std::to_string(c);
        Sql("INSERT INTO StratType (StratTypeId, Name, GValue, ShowInLegend) VALUES (1, 'Upper', 1, 1), "
            "(2, 'Lower', 2, 1), (3, 'Thin', 3, 1), (4, 'Lens', 4, 0)");
        Sql("INSERT INTO Stratigraphy (BhId, StratTypeId, Depth1, Depth2) VALUES (" + A + ", 1, 0, 10), (" + A +
            ", 2, 10, 30), (" + B + ", 1, 0, 20), (" + B + ", 2, 20, 25), (" + C + ", 1, 0, 5), (" + C +
            ", 2, 5, 45), (" + A + ", 3, 50, 55), (" + B + ", 3, 50, 55), (" + A + ", 4, 2, 4), (" + B + ", 4, 30, 32), (" + C +
            ", 4, 1, 2)");
        Sql("INSERT INTO AquiferType (AquiferTypeId, Name) VALUES (1, 'Perched')");
        Sql("INSERT INTO Aquifer (BhId, AquiferTypeId, Depth1, Depth2) VALUES (" + A + ", 1, 5, 15), (" + B +
            ", 1, 5, 15), (" + C + ", 1, 5, 25)");
        Write_Opt_Int(nullptr, "GRIDDING", "METHOD", 2);
        Write_Opt_Int(nullptr, "GRIDDING", "INVERSE_POINTS", 8);
        Write_Opt_Int(nullptr, "GRIDSIZE", "DIMENSIONING_METHOD", 1);
        Write_Opt_Int(nullptr, "GRIDSIZE", "NODE_DENSITY", 6);
        Write_Opt_Int(nullptr, "GRIDSIZE", "Y_NODE_DENSITY", 6);
        Write_Opt_Int(nullptr, "SOLID_RESOLUTION", "HORIZONTAL_DENSITY", 11);
        Write_Opt_Int(nullptr, "SOLID_RESOLUTION", "VERTICAL_DENSITY", 51);
        Write_Opt_Bool(nullptr, "STRAT_TYPE", "TABLE", true);
        Open_Database();
        TExecutor_Services services;
        Solid_Commands::Install_Executor_Services(services);
        TOutput_Services outputs;
        // The finished map's items, counted when the executor finishes the output.
        outputs.Embellish_Map = [this](Zb2D_Object& Map, int, TSuperGrid*, int, int) {
            ++finished;
            drawn = Map.Count();
            return true;
        };
        Swap_Executor(Solid_Commands::Register_Commands, std::move(services), std::move(outputs));
        Set_Dialog_Batch_Mode(true);
        dna->Set_Batch_Mode(true);
        Write_Opt_Int(nullptr, "GENERAL", "CREATE_2D", 0);
        Write_Opt_Int(nullptr, "GENERAL", "CREATE_3D", 0);
        Write_Opt_Bool(nullptr, "MODPLOT", "INCLUDE_CONTOURS", true);
        saved_dialog = Set_Contour_Interval_Dialog({});
    }
    void TearDown() override
    {
        Set_Contour_Interval_Dialog(std::move(saved_dialog));
        ModPlot = TModPlot_Rec();
        Db_Executor_Env::TearDown();
    }
    bool Run_Map(int Command)
    {
        finished = 0, drawn = 0;
        return Run(Command);
    }
    static std::unique_ptr<TVN_Grid> Grid(const std::string& File)
    {
        auto g = std::make_unique<TVN_Grid>();
        return g->Load(File, "", false) ? std::move(g) : nullptr;
    }
    // The nodes on A, B and C.
    static std::vector<double> On_Holes(const TVN_Grid& G)
    {
        return {G.Node(0, 0), G.Node(G.X_Nodes - 1, 0), G.Node(0, G.Y_Nodes - 1)};
    }

    TContour_Interval_Dialog saved_dialog;
    int finished = 0, drawn = 0;
};

// ---- slice maps

struct TSlice_Member {
    int command;
    const char* solid_section;  // where CREATE_NEW_SOLID off names the INPUT_SOLID
    const char* plan_section;   // its OUTPUT_GRID
};

const TSlice_Member Slice_Members[] = {
    {150, "COLOR_SOLID", "COLOR_PLAN"}, {233, "FRAC_SOLID", "FRAC_PLAN"}, {342, "IDATA_0", "IDATA_PLAN"},
    {509, "PDATA_0", "PDATA_PLAN"},     {786, "TDATA_0", "TDATA_PLAN"},
};

class Slice_Maps : public Plan_Map_Members {
protected:
    void SetUp() override
    {
        Plan_Map_Members::SetUp();
        // 3 x 2 x 4 nodes 10 apart from (0, 0, 0); voxel value 100 x + 10 y + z.
        TSolid s;
        s.X_Spacing = s.Y_Spacing = s.Z_Spacing = 10;
        s.X_Nodes = 3, s.Y_Nodes = 2, s.Z_Nodes = 4;
        s.X_Max = 20, s.Y_Max = 10, s.Z_Max = 30;
        s.Initialize(0);
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 2; ++y)
                for (int z = 0; z < 4; ++z) s.Save_Node(x, y, z, static_cast<float>(100 * x + 10 * y + z));
        s.g_min = 0, s.g_max = 213;
        solid = folder + "Ramp.VnMod";
        ASSERT_TRUE(s.Save_Model(solid));
        Write_Opt_Double(nullptr, "MODEL_SLICE", "COORDINATE", 20);
    }
    void Use(const TSlice_Member& m, const std::string& Solid)
    {
        Write_Opt_Bool(nullptr, m.solid_section, "CREATE_NEW_SOLID", false);
        Write_Opt_String(nullptr, m.solid_section, "INPUT_SOLID", Solid);
        Write_Opt_String(nullptr, m.plan_section, "OUTPUT_GRID", grid = folder + m.plan_section + ".VnGrd");
        fs::remove(grid);
    }
    std::string solid, grid;
};

TEST_F(Slice_Maps, EachMemberSavesAndDrawsTheLayerAtTheSliceCoordinate)
{
    for (const TSlice_Member& m : Slice_Members) {
        SCOPED_TRACE(m.command);
        Use(m, solid);
        ASSERT_TRUE(Run_Map(m.command)) << Logged();
        EXPECT_EQ(finished, 1);
        EXPECT_GT(drawn, 0);
        std::unique_ptr<TVN_Grid> g = Grid(grid);
        ASSERT_TRUE(g);
        ASSERT_EQ(g->X_Nodes, 3);
        ASSERT_EQ(g->Y_Nodes, 2);
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 2; ++y) EXPECT_EQ(g->Node(x, y), 100 * x + 10 * y + 2) << x << ", " << y;
    }
}

TEST_F(Slice_Maps, AMissingSolidOrACancelledIntervalQuestionDrawsNothing)
{
    for (const TSlice_Member& m : Slice_Members) {
        SCOPED_TRACE(m.command);
        Use(m, folder + "missing.VnMod");
        EXPECT_FALSE(Run_Map(m.command));
        EXPECT_EQ(finished, 0);
        EXPECT_FALSE(fs::exists(grid));

        // The interval question, only asked out of batch mode, cancelled: no slice is taken and
        // the confirmations stay as they were.
        Use(m, solid);
        Write_Opt_Bool(nullptr, "MODPLOT", "CONFIRM_CONTOUR_INTERVALS", true);
        int asked = 0;
        Set_Contour_Interval_Dialog([&asked](TContour_Interval_Request&) { return ++asked, false; });
        Set_Dialog_Batch_Mode(false);
        dna->Set_Batch_Mode(false);
        EXPECT_FALSE(Run_Map(m.command));
        Set_Dialog_Batch_Mode(true);
        dna->Set_Batch_Mode(true);
        Set_Contour_Interval_Dialog({});
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(finished, 0);
        EXPECT_FALSE(fs::exists(grid));
        EXPECT_TRUE(Read_Opt_Bool("MODPLOT", "CONFIRM_CONTOUR_INTERVALS", false));
        Write_Opt_Bool(nullptr, "MODPLOT", "CONFIRM_CONTOUR_INTERVALS", false);
    }
}

// ---- stratigraphic isopach

TEST_F(Plan_Map_Members, StratigraphicIsopachIsTheTopGridLessTheBaseGrid)
{
    struct TCase {
        const char* superface;
        bool superface_top;
        const char* subface;
        bool subface_top;
        bool filter_negative;
        double on_holes[3];  // A, B, C
        double vmin, vmax;
    };
    const TCase cases[] = {
        // Top of Upper to base of Lower.
        {"Upper", true, "Lower", false, false, {30, 25, 45}, 25, 45},
        // Upper's own thickness.
        {"Upper", true, "Upper", false, false, {10, 20, 5}, 5, 20},
        // Upside down the isopach is negative.
        {"Lower", false, "Upper", true, false, {-30, -25, -45}, -45, -25},
        // Lens top less Upper base: negative in B only, filtered to 0 there.
        {"Lens", true, "Upper", false, false, {8, -10, 4}, -10, 8},
        {"Lens", true, "Upper", false, true, {8, 0, 4}, 0, 8},
    };
    const std::string output = folder + "Isopach.VnGrd";
    Write_Opt_Bool(nullptr, "ISOPACH", "SAVE_GRID", true);
    Write_Opt_String(nullptr, "ISOPACH", "OUTPUT_GRID", output);
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.superface) + " to " + c.subface + (c.filter_negative ? " filtered" : ""));
        fs::remove(output);
        Write_Opt_String(nullptr, "ISOPACH", "SUPERFACE", c.superface);
        Write_Opt_Bool(nullptr, "ISOPACH", "SUPERFACE_TOP", c.superface_top);
        Write_Opt_String(nullptr, "ISOPACH", "SUBFACE", c.subface);
        Write_Opt_Bool(nullptr, "ISOPACH", "SUBFACE_TOP", c.subface_top);
        Write_Opt_Bool(nullptr, "ISOPACH", "FILTER_NEGATIVE", c.filter_negative);
        ASSERT_TRUE(Run_Map(362)) << Logged();
        EXPECT_EQ(finished, 1);
        EXPECT_GT(drawn, 0);
        std::unique_ptr<TVN_Grid> g = Grid(output);
        ASSERT_TRUE(g);
        const std::vector<double> got = On_Holes(*g);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], c.on_holes[i], 1e-6) << "hole " << i;
        EXPECT_NEAR(Read_Opt_Float("ISOPACH", "VMIN", 1e9), c.vmin, 1e-6);
        EXPECT_NEAR(Read_Opt_Float("ISOPACH", "VMAX", 1e9), c.vmax, 1e-6);
    }
}

TEST_F(Plan_Map_Members, StratigraphicIsopachWithoutSaveGoesToTheProjectGridAndNeedsThreePoints)
{
    Write_Opt_String(nullptr, "ISOPACH", "SUPERFACE", "Upper");
    Write_Opt_Bool(nullptr, "ISOPACH", "SUPERFACE_TOP", true);
    Write_Opt_String(nullptr, "ISOPACH", "SUBFACE", "Lower");
    Write_Opt_Bool(nullptr, "ISOPACH", "SAVE_GRID", false);
    const std::string project_grid = Project_Grid_Filename("isopach", "");
    fs::remove(project_grid);
    ASSERT_TRUE(Run_Map(362)) << Logged();
    std::unique_ptr<TVN_Grid> g = Grid(project_grid);
    ASSERT_TRUE(g);
    EXPECT_NEAR(g->Node(0, 0), 30, 1e-6);

    // Thin is in two holes only, as superface or as subface: nothing is written or drawn.
    Write_Opt_Bool(nullptr, "ISOPACH", "SAVE_GRID", true);
    const std::string output = folder + "Thin.VnGrd";
    Write_Opt_String(nullptr, "ISOPACH", "OUTPUT_GRID", output);
    for (const bool thin_on_top : {true, false}) {
        SCOPED_TRACE(thin_on_top ? "superface" : "subface");
        Write_Opt_String(nullptr, "ISOPACH", "SUPERFACE", thin_on_top ? "Thin" : "Upper");
        Write_Opt_String(nullptr, "ISOPACH", "SUBFACE", thin_on_top ? "Lower" : "Thin");
        log.Lines.clear();
        EXPECT_FALSE(Run_Map(362));
        EXPECT_TRUE(log.Has("requires at least 3 data points")) << Logged();
        EXPECT_EQ(finished, 0);
        EXPECT_FALSE(fs::exists(output));
    }
}

TEST_F(Plan_Map_Members, TheExecutorReadsTheUnitsFromTheTableStratTypeChooses)
{
    Write_Opt_String(nullptr, "ISOPACH", "SUPERFACE", "Upper");
    Write_Opt_Bool(nullptr, "ISOPACH", "SUPERFACE_TOP", true);
    Write_Opt_String(nullptr, "ISOPACH", "SUBFACE", "Lower");
    Write_Opt_Bool(nullptr, "ISOPACH", "SAVE_GRID", true);
    const std::string output = folder + "Isopach.VnGrd";
    Write_Opt_String(nullptr, "ISOPACH", "OUTPUT_GRID", output);
    // The fixture's units are in the stratigraphy table only.
    Write_Opt_Bool(nullptr, "STRAT_TYPE", "TABLE", false);
    EXPECT_FALSE(Run_Map(362));
    EXPECT_FALSE(fs::exists(output));
    Write_Opt_Bool(nullptr, "STRAT_TYPE", "TABLE", true);
    EXPECT_TRUE(Run_Map(362)) << Logged();
    EXPECT_TRUE(fs::exists(output));
}

// ---- aquifer plan

TEST_F(Plan_Map_Members, AquiferPlanMapsTheGridTheMapTypePicks)
{
    Write_Opt_String(nullptr, "AQ_UNITS", "TRACK", "Perched");
    struct TCase {
        int map_type;
        const char* kind;  // the aquifer grid's file suffix
        double on_holes[3];
    };
    // Tops 95, 85, 90 and bases 85, 75, 70 on A, B, C.
    const TCase cases[] = {
        {0, "isopach", {10, 10, 20}},
        {1, "top", {95, 85, 90}},
        {2, "base", {85, 75, 70}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.map_type);
        Write_Opt_Int(nullptr, "AQ_PLAN", "MAP_TYPE", c.map_type);
        ASSERT_TRUE(Run_Map(77)) << Logged();
        EXPECT_EQ(finished, 1);
        EXPECT_GT(drawn, 0);
        std::unique_ptr<TVN_Grid> g = Grid(Project_Grid_Filename("Perched_All Dates", c.kind));
        ASSERT_TRUE(g);
        const std::vector<double> got = On_Holes(*g);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], c.on_holes[i], 1e-6) << "hole " << i;
        // The map's intervals were set for the range of the grid picked.
        const double lo = *std::min_element(c.on_holes, c.on_holes + 3);
        const double hi = *std::max_element(c.on_holes, c.on_holes + 3);
        EXPECT_NEAR(Read_Opt_Float("MODPLOT", "V_MIN", 1e9), lo, 1e-6);
        EXPECT_NEAR(Read_Opt_Float("MODPLOT", "V_MAX", 1e9), hi, 1e-6);
    }
}

TEST_F(Plan_Map_Members, AquiferPlanFailsForAnUnknownTypeOrMapType)
{
    struct TCase {
        const char* track;
        int map_type;
    };
    for (const TCase& c : {TCase{"Perched", 3}, TCase{"Perched", -1}, TCase{"Nowhere", 0}}) {
        SCOPED_TRACE(std::string(c.track) + " " + std::to_string(c.map_type));
        Write_Opt_String(nullptr, "AQ_UNITS", "TRACK", c.track);
        Write_Opt_Int(nullptr, "AQ_PLAN", "MAP_TYPE", c.map_type);
        EXPECT_FALSE(Run_Map(77));
        EXPECT_EQ(finished, 0);
    }
    EXPECT_FALSE(fs::exists(Project_Grid_Filename("Nowhere_All Dates", "isopach")));
}

// ---- stratigraphy plan

TEST_F(Plan_Map_Members, StratigraphyPlanSlicesTheUnitModel)
{
    Write_Opt_Bool(nullptr, "STRATMOD", "INTERPOLATE_SURFACES", true);
    Write_Opt_Bool(nullptr, "STRATMOD", "ALL_STRATA_TYPES", false);
    const std::string output = folder + "StratPlan.VnGrd";
    Write_Opt_String(nullptr, "STRAT_PLAN", "OUTPUT_GRID", output);
    // At 80 m: Lower in A (90-70) and C (90-50), Upper in B (90-70).
    Write_Opt_Double(nullptr, "MODEL_SLICE", "COORDINATE", 80);
    ASSERT_TRUE(Run_Map(758)) << Logged();
    EXPECT_EQ(finished, 1);
    EXPECT_GT(drawn, 0);
    EXPECT_EQ(ModPlot.Layer_Name, "Stratigraphy");
    std::unique_ptr<TVN_Grid> g = Grid(output);
    ASSERT_TRUE(g);
    const std::vector<double> got = On_Holes(*g);
    EXPECT_EQ(got, (std::vector<double>{2, 1, 2}));
}

TEST_F(Plan_Map_Members, StratigraphyPlanWithoutUnitsDrawsNothing)
{
    Sql("DELETE FROM Stratigraphy");
    Write_Opt_Bool(nullptr, "STRATMOD", "INTERPOLATE_SURFACES", true);
    const std::string output = folder + "StratPlan.VnGrd";
    Write_Opt_String(nullptr, "STRAT_PLAN", "OUTPUT_GRID", output);
    Write_Opt_Double(nullptr, "MODEL_SLICE", "COORDINATE", 80);
    EXPECT_FALSE(Run_Map(758));
    EXPECT_TRUE(log.Has("requires at least 3 data points")) << Logged();
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(fs::exists(output));
}

}  // namespace
