// Surface-intercept grids through the executor on a hand-made solid: exact hits, the weighted
// and the nearer-voxel picks, surfaces above the top and below the base, every command's solid
// source, the refusals with their messages, an abort, and the stratigraphy model's temporary file.

#include "compilers/grid/Grid_Commands.h"
#include "compilers/grid/Surface_Intercept_Compiler.h"

#include "core/Cancellation.h"
#include "core/Private_Temp_Folder.h"
#include "gridding/VN_Grid.h"
#include "modelling/Engine2.h"
#include "modelling/Solid_Core.h"
#include "settings/Settings.h"
#include "tests/compilers/Compiler_Test_Env.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// Null marker for solid and grid nodes. In a table of expected values it means that the node must
// come back null.
constexpr double N = -1e27;

// A threshold, not equality, because the marker passes through a float: -1e27 rounds to about
// -9.99999988e26 there, so comparing with N would fail, while the limit of -9.99999e26 still
// catches it.
bool Is_Null(double v) { return v <= -9.99999e26; }

class Surface_Intercept : public Compiler_Test_Env {
protected:
    // The file paths have to be set before Write_Solid, which saves to the path in solid. The
    // executor and its services are registered first, so a test only has to write options and call
    // Run.
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        TOutput_Services outputs;
        outputs.Embellish_Map = [](Zb2D_Object&, int, TSuperGrid*, int, int) { return true; };
        // Stands in for the viewer window: it counts the request and reports success, so tests can
        // tell whether a run got as far as showing its map.
        outputs.Show_2D_Viewer = [this](T2D_View_Request&) {
            ++maps_shown;
            return true;
        };
        Open_Executor(Grid_Commands::Register_Commands, std::move(outputs));
        TExecutor_Services services;
        Grid_Commands::Install_Executor_Services(services);
        Register_Executor_Services(std::move(services));
        Register_Diagram_Builders();
        // Every solid is an existing file here, never a new interpolation.
        for (const char* section : {"LITHOMOD", "COLOR_SOLID", "FRAC_SOLID", "IDATA_0", "PDATA_0", "TDATA_0"})
            Write_Opt_Bool(nullptr, section, "CREATE_NEW_SOLID", false);
        solid = tmp.file("model.VnMod");
        topo = tmp.file("topo.VnGrd");
        output = tmp.file("intercept.VnGrd");
        Write_Solid();
    }
    // Three columns (two rows alike), layers at z = 0, 10, 20, 30; the last column is null at
    // its top and base.
    void Write_Solid()
    {
        const float n = static_cast<float>(N);
        // Indexed by x, then by layer from the base up. Y plays no part, so both rows of an
        // intercept grid must be equal. The last column has values only at z = 10 and 20, which
        // tests the picks next to nulls.
        const float columns[3][4] = {{1, 2, 3, 4}, {1, 2, 3, 4}, {n, 10, 20, n}};
        TSolid s;
        // Each axis keeps Max = Min + (Nodes - 1) * Spacing, for example 0 + 3 * 10 = 30 in Z.
        // Change the three together.
        s.X_Min = 0, s.X_Spacing = 10, s.X_Nodes = 3, s.X_Max = 20;
        s.Y_Min = 0, s.Y_Spacing = 10, s.Y_Nodes = 2, s.Y_Max = 10;
        s.Z_Min = 0, s.Z_Spacing = 10, s.Z_Nodes = 4, s.Z_Max = 30;
        s.Initialize(0);
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 2; ++y)
                for (int z = 0; z < 4; ++z) s.Save_Node(x, y, z, columns[x][z]);
        ASSERT_TRUE(s.Save_Model(solid));
    }
    // One elevation per X node, repeated over two Y rows with the solid's spacing of 10. The
    // vector's length sets the X node count, so three values match the solid and two make a grid
    // that is refused.
    void Write_Topo(const std::vector<double>& Elevations)
    {
        TVN_Grid g;
        const int nx = static_cast<int>(Elevations.size());
        g.Set_Dimensions_And_Allocate_Grid_Memory(0, 10, nx, 0, 10, 2);
        for (int x = 0; x < nx; ++x)
            for (int y = 0; y < 2; ++y) g.Save_Node(x, y, Elevations[x]);
        ASSERT_TRUE(g.Save(topo, false));
    }
    // Names the surface grid to read and the intercept grid to write in a command's own section.
    // Every command shares the one output path, so a file left by an earlier run can be mistaken
    // for a new one unless it is removed.
    void Point(const std::string& Section)
    {
        Write_Opt_String(nullptr, Section, "INPUT_GRID", topo);
        Write_Opt_String(nullptr, Section, "OUTPUT_GRID", output);
    }
    // Reads one row of the saved grid back from disk. A file that cannot be loaded gives an empty
    // vector, which Expect_Row then reports as a size mismatch.
    std::vector<double> Row(int y)
    {
        std::vector<double> v;
        std::unique_ptr<TVN_Grid> g = TVN_Grid::Create_And_Load(output);
        if (!g) return v;
        for (int x = 0; x < g->X_Nodes; ++x) v.push_back(g->Node(x, y));
        return v;
    }
    // Checks both rows against the same expected values, with nulls tested by threshold and the
    // rest to 1e-6. The size assertion leaves only this helper; the calling test goes on.
    void Expect_Row(const std::vector<double>& want, const std::string& what)
    {
        for (int y = 0; y < 2; ++y) {
            const std::vector<double> got = Row(y);
            ASSERT_EQ(got.size(), want.size()) << what;
            for (std::size_t i = 0; i < got.size(); ++i)
                if (Is_Null(want[i]))
                    EXPECT_TRUE(Is_Null(got[i])) << what << " column " << i << " holds " << got[i];
                else
                    EXPECT_NEAR(got[i], want[i], 1e-6) << what << " column " << i << " row " << y;
        }
    }
    std::string Lines() const { return ::testing::PrintToString(log.Lines); }

    std::string solid, topo, output;
    // Raised by the viewer callback and not reset within a test, so a test with several runs
    // compares it with the count taken before the run.
    int maps_shown = 0;
};

// One surface and the results expected from it, each vector holding one value per X column of the
// solid.
struct TPick_Case {
    const char* what;
    std::vector<double> surface, weighted, nearest;
};

TEST_F(Surface_Intercept, WeightedAndNearerVoxelPicksAtEachNode)
{
    // 1020 weights by inverse squared distance; 452 (lithology) takes the nearer voxel and the
    // lower one on a tie.
    const double w12 = (3.0 / 64 + 2.0 / 4) / (1.0 / 64 + 1.0 / 4);
    // In the last column the top and base voxels are null, so a surface at 50 gives 20 and one at
    // -5 gives 10, the outermost values present. At 15 both layers are 5 away: the weighted pick
    // averages 2 and 3 to 2.5, the nearer pick takes the lower 2.
    const TPick_Case cases[] = {
        {"exact hits, within the tolerance too", {20, 20 + 5e-8, 10}, {3, 3, 10}, {3, 3, 10}},
        {"between layers", {12, 15, 15}, {w12, 2.5, 15}, {2, 2, 10}},
        {"above the top takes the highest voxel", {50, 30.5, 50}, {4, 4, 20}, {4, 4, 20}},
        {"below the base takes the lowest voxel", {-5, -0.5, -5}, {1, 1, 10}, {1, 1, 10}},
        {"a null surface node stays null", {N, 28, N}, {N, (3.0 / 64 + 4.0 / 4) / (1.0 / 64 + 1.0 / 4), N},
         {N, 4, N}},
    };
    // 1020 finds its solid in the same section as its grids, while 452 takes the solid from
    // LITHOMOD and the grids from LITH_SURFACE.
    Write_Opt_String(nullptr, "SOLID_SURFACE", "INPUT_SOLID", solid);
    Write_Opt_String(nullptr, "LITHOMOD", "INPUT_SOLID", solid);
    Point("SOLID_SURFACE");
    Point("LITH_SURFACE");
    for (const TPick_Case& c : cases) {
        Write_Topo(c.surface);
        // Cleared for each case, so the two messages checked after the loop come from the last
        // case's runs.
        log.Lines.clear();
        const int shown = maps_shown;
        ASSERT_TRUE(Run(1020)) << c.what << ": " << Lines();
        EXPECT_EQ(maps_shown, shown + 1) << "the grid is mapped after the run";
        Expect_Row(c.weighted, std::string("1020 ") + c.what);
        ASSERT_TRUE(Run(452)) << c.what << ": " << Lines();
        Expect_Row(c.nearest, std::string("452 ") + c.what);
    }
    EXPECT_TRUE(log.Has("Creating surface-intercept grid from \"" + solid + "\" using surface grid \"" + topo + "\"."))
        << Lines();
    EXPECT_TRUE(log.Has("Surface-intercept grid saved as \"" + output + "\".")) << Lines();
}

TEST_F(Surface_Intercept, EachDataSolidCommandSamplesTheSolidItsBuilderLoads)
{
    struct TSource {
        int command;
        const char* section;  // where the builder finds its existing solid
        const char* surface;
    };
    const TSource sources[] = {
        {157, "COLOR_SOLID", "COLOR_SURFACE"}, {238, "FRAC_SOLID", "FRAC_SURFACE"},
        {350, "IDATA_0", "IDATA_SURFACE"},     {518, "PDATA_0", "PDATA_SURFACE"},
        {793, "TDATA_0", "TDATA_SURFACE"},
    };
    Write_Topo({12, 15, 15});
    const double w12 = (3.0 / 64 + 2.0 / 4) / (1.0 / 64 + 1.0 / 4);
    for (const TSource& s : sources) {
        // Without this the previous command's grid, which holds the same expected values, would
        // satisfy the check even if this run wrote nothing.
        std::filesystem::remove(output);
        Write_Opt_String(nullptr, s.section, "INPUT_SOLID", solid);
        Point(s.surface);
        log.Lines.clear();
        ASSERT_TRUE(Run(s.command)) << s.command << ": " << Lines();
        Expect_Row({w12, 2.5, 15}, std::to_string(s.command));
        // The engine names its own solid; the intercept quotes only names it was given.
        EXPECT_TRUE(log.Has("Creating surface-intercept grid from \"\" using surface grid")) << s.command << Lines();
    }
}

TEST_F(Surface_Intercept, RefusalsExplainThemselvesAndWriteNoGrid)
{
    // This path is never created, so each command is pointed at an existing solid that cannot be
    // found.
    const std::string missing = tmp.file("missing.VnMod");
    struct TRefusal {
        const char* what;
        int command;
        const char* solid_section;
        const char* message;  // empty: a refusal without a line of its own
    };
    const TRefusal refusals[] = {
        {"no colour solid", 157, "COLOR_SOLID",
         "Error: Unable to create color surface map because no usable solid model was available."},
        {"no I-data solid", 350, "IDATA_0",
         "Error: Unable to create I-data surface map because no usable solid model was available."},
        {"no P-data solid", 518, "PDATA_0",
         "Error: Unable to create P-data surface map because no usable solid model was available."},
        {"no T-data solid", 793, "TDATA_0",
         "Error: Unable to create T-data surface map because no usable solid model was available."},
        {"no fracture solid", 238, "FRAC_SOLID", ""},
        {"no lithology solid", 452, "LITHOMOD", ""},
        {"no input solid", 1020, "SOLID_SURFACE", ""},
    };
    Write_Topo({12, 15, 15});
    for (const TRefusal& r : refusals) {
        Write_Opt_String(nullptr, r.solid_section, "INPUT_SOLID", missing);
        // The command number gives the surface section, so the table lists only the section that
        // holds the solid.
        Point(Surface_Intercept_Section(r.command));
        log.Lines.clear();
        EXPECT_FALSE(Run(r.command)) << r.what;
        // Compared with zero because no run in this test is expected to reach the viewer.
        EXPECT_EQ(maps_shown, 0) << r.what;
        if (*r.message) EXPECT_TRUE(log.Has(r.message)) << r.what << ": " << Lines();
        EXPECT_FALSE(log.Has("Creating surface-intercept grid")) << r.what;
        EXPECT_FALSE(std::filesystem::exists(output)) << r.what;
    }
    // The surface grid must have the solid's node counts, whatever its extents.
    Write_Opt_String(nullptr, "SOLID_SURFACE", "INPUT_SOLID", solid);
    Point("SOLID_SURFACE");
    // Two elevations make a 2 x 2 grid against the solid's 3 x 2, the numbers the message must
    // quote.
    Write_Topo({12, 15});
    log.Lines.clear();
    EXPECT_FALSE(Run(1020));
    EXPECT_TRUE(log.Has("Error: Surface-intercept grid dimensions must match the solid model X/Y dimensions.  "
                        "Solid=3 x 2, Grid=2 x 2."))
        << Lines();
    EXPECT_FALSE(std::filesystem::exists(output));
    // A missing surface grid stops before anything is written.
    std::filesystem::remove(topo);
    EXPECT_FALSE(Run(1020));
    EXPECT_FALSE(std::filesystem::exists(output));
}

TEST_F(Surface_Intercept, StratigraphyTemporarySolidIsDeletedWhenTheModelFails)
{
    Write_Topo({12, 15, 15});
    Point("STRAT_SURFACE");
    // Counts files whose names begin with VN_STRATMOD; rfind from position 0 can match only at the
    // start. With the error code, a folder that cannot be opened counts as 0 instead of throwing.
    const auto strat_files = [] {
        int n = 0;
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(Program_Temp_Folder(), ec))
            if (e.path().filename().string().rfind("VN_STRATMOD", 0) == 0) ++n;
        return n;
    };
    // Compared before and after the run, since the folder may already hold such files from
    // elsewhere.
    const int before = strat_files();
    // Without a project database the block model cannot be built.
    EXPECT_FALSE(Run(764)) << Lines();
    EXPECT_EQ(strat_files(), before);
    EXPECT_FALSE(std::filesystem::exists(output));
}

TEST_F(Surface_Intercept, StratigraphySectionTakesTheNearerVoxelAndAnAbortSavesNothing)
{
    // 764's solid comes from the block model; its intercept step is the one 452 uses.
    Write_Topo({12, 15, 28});
    Point("STRAT_SURFACE");
    // Drives the compiler directly with the hand-made solid, because Run(764) would first need the
    // block model. Only the intercept step is tested here.
    TSurface_Intercept_Compiler compiler(lttZerezIviri);
    compiler.Solid = std::make_unique<TSolid>();
    std::string name = solid;
    ASSERT_TRUE(compiler.Solid->Load_Model(name, true));
    ASSERT_TRUE(compiler.Intercept(Surface_Intercept_Section(764), true)) << Lines();
    EXPECT_EQ(compiler.Grid_Name, output);
    // At 28 in the last column the nearer layer, z = 30, is null, so the value 20 from z = 20 is
    // taken. The 15 is a tie and goes to the lower voxel.
    Expect_Row({2, 2, 20}, "stratigraphy");
    // An abort request ends the step before the grid is saved.
    std::filesystem::remove(output);
    log.SetAborted(true);
    // The same call succeeded above, so the abort request is what makes it fail. The result is
    // kept so that the abort can be cleared before the checks and not carry over into later tests.
    const bool aborted_ran = compiler.Intercept(Surface_Intercept_Section(764), true);
    Clear_Global_Abort();
    EXPECT_FALSE(aborted_ran);
    EXPECT_FALSE(std::filesystem::exists(output));
}

}  // namespace
