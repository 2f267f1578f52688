// The depth to a target in a solid (930) and the gradational fade of a solid into its nulls
// (985) through the executor: targets by value and by range with ties, values of 0 or less and
// targets above the surface; the inverse-square fill with its decay and favoured sector, the
// pre-filter, the truncation surface and the abort.

#include "compilers/solid/Solid_Commands.h"
#include "compilers/solid/Solid_Fade.h"

#include "core/Cancellation.h"
#include "gridding/VN_Grid.h"
#include "modelling/Solid_Core.h"
#include "settings/Settings.h"
#include "tests/compilers/Compiler_Test_Env.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

// Small solids and surface grids are built in memory, saved to temporary files, run through
// command 930 or 985, and the written grid or solid is loaded and compared with values worked out
// by hand. Depth_Target_Fade holds the shared steps: Lattice sizes a solid and fills it with
// nulls, Save and Grid write the inputs, Set stores the options and Load reads a result.
// Solid_Fade adds Run_Fade, which does the whole round for 985 from known option values. Options
// persist between runs inside a test, so each run has to set those it depends on.
constexpr float N = -1e27f;
constexpr double Missing = -1e27;

class Depth_Target_Fade : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        Open_Executor(Solid_Commands::Register_Commands);
    }
    // The abort request is global state that outlives the fixture. Clearing it here, which also
    // happens after a failed assertion, keeps it from stopping the tests that follow.
    void TearDown() override
    {
        Clear_Global_Abort();
        Compiler_Test_Env::TearDown();
    }
    // Writes numbers and switches as text too. Keys that are not named keep what an earlier call
    // stored.
    static void Set(const char* Section, const std::map<std::string, std::string>& Values)
    {
        for (const auto& [k, v] : Values) Write_Opt_String(nullptr, Section, k, v);
    }
    // Voxels start as null, so a test saves only those that hold a value. The maxima follow from
    // the node counts: 3 nodes at spacing 10 end at 20, and a single node gives a maximum equal to
    // its minimum of 0.
    static void Lattice(TSolid& s, int nx, int ny, int nz, double spacing_xy)
    {
        s.X_Min = 0, s.X_Spacing = spacing_xy, s.X_Nodes = nx, s.X_Max = spacing_xy * (nx - 1);
        s.Y_Min = 0, s.Y_Spacing = spacing_xy, s.Y_Nodes = ny, s.Y_Max = spacing_xy * (ny - 1);
        s.Z_Min = 0, s.Z_Spacing = 1, s.Z_Nodes = nz, s.Z_Max = nz - 1;
        s.Initialize(N);
    }
    std::string Save(TSolid& s, const std::string& name)
    {
        const std::string f = tmp.file(name);
        // An EXPECT is used because the fatal ASSERT macros only compile in functions returning
        // void. The path is returned even if the save failed.
        EXPECT_TRUE(s.Save_Model(f));
        return f;
    }
    // A grid on the solid's XY lattice, node (c, r) = values[c][r].
    std::string Grid(const TSolid& s, const std::string& name, const std::vector<std::vector<double>>& values)
    {
        // The geometry is copied from the solid so that node (c, r) lies on column (c, r). The
        // values need at least X_Nodes rows of Y_Nodes entries each.
        TVN_Grid g;
        g.Set_Dimensions_And_Allocate_Grid_Memory(s.X_Min, s.X_Spacing, s.X_Nodes, s.Y_Min, s.Y_Spacing, s.Y_Nodes);
        g.X_Max = s.X_Max, g.Y_Max = s.Y_Max;
        for (int c = 0; c < s.X_Nodes; ++c)
            for (int r = 0; r < s.Y_Nodes; ++r) g.Data[c][r] = values[c][r];
        const std::string f = tmp.file(name);
        EXPECT_TRUE(g.Save(f, false));
        return f;
    }
    static TSolid Load(const std::string& file)
    {
        TSolid s;
        std::string name = file;
        EXPECT_TRUE(s.Load_Model(name, true));
        return s;
    }
};

// ---- 930

TEST_F(Depth_Target_Fade, DepthToTargetByValueAndByRange)
{
    // Six columns of six layers (z = 0 .. 5), listed from the bottom.
    const std::array<std::array<float, 6>, 6> columns = {{
        {1, 4, 2, 4, 0, -3},   // A: 4 twice; surface 10
        {-1, 0, -2, N, N, N},  // B: nothing above 0; surface 10
        {N, N, N, N, N, 7},    // C: its target lies above the surface at 2
        {3, 3, 3, 3, 3, 3},    // D: no surface value
        {N, N, N, N, N, N},    // E: nothing
        {9, 2.5, 1.5, 8, 2, N} // F: surface 10
    }};
    TSolid s;
    Lattice(s, 3, 2, 6, 10);
    // Six columns are laid out on 3 x 2 nodes by n / 2 and n % 2: A is (0, 0), B (0, 1), C (1, 0),
    // D (1, 1), E (2, 0) and F (2, 1). The surface grid and the checks below use the same mapping.
    for (int n = 0; n < 6; ++n)
        for (int z = 0; z < 6; ++z) s.Save_Node(n / 2, n % 2, z, columns[n][z]);
    const std::string solid = Save(s, "target.VnMod");
    const std::string surface = Grid(s, "surface.VnGrd", {{10, 10}, {2, Missing}, {10, 10}});
    const std::string out = tmp.file("depth.VnGrd");
    Set("DEPTH_TO_TARGET", {{"INPUT_GRID", surface}, {"INPUT_SOLID", solid}, {"OUTPUT_GRID", out}});

    // Type 0 looks for the highest value at or above min, type 1 for the uppermost voxel from low
    // to high; each ignores the other's limits. The depth is the surface minus the elevation of
    // the voxel found. In column A the value 4 occurs at z 1 and z 3, the upper one wins and gives
    // 10 - 3 = 7. In column C the target at z 5 is above the surface at 2, so the depth is -3, not
    // a null.
    struct TCase {
        const char* what;
        int calc_type;
        double min, low, high;
        std::array<double, 6> depth;  // A .. F
    };
    // A column without a target or without a surface value is expected to hold the null value in
    // the output grid.
    const double M = Missing;
    const TCase cases[] = {
        {"highest at or above 2, upper of a tie", 0, 2, 0, 0, {7, M, -3, M, M, 10}},
        {"values of 0 or less are never targets", 0, -5, 0, 0, {7, M, -3, M, M, 10}},
        {"a minimum above most values", 0, 8.5, 0, 0, {M, M, M, M, M, 10}},
        {"uppermost voxel in 2 .. 3", 1, 0, 2, 3, {8, M, M, M, M, 6}},
        {"the range's ends are inside", 1, 0, 4, 4, {7, M, M, M, M, M}},
        {"a 0 in the range is marked and found", 1, 0, 0, 0, {6, 9, M, M, M, M}},
        {"another type marks nothing", 5, 100, 0, 0, {7, M, -3, M, M, 10}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Deletes the previous case's grid, so a run that wrote nothing fails at the load instead
        // of passing on old results.
        std::filesystem::remove(out);
        Write_Opt_Int(nullptr, "DEPTH_TO_TARGET", "CALC_TYPE", c.calc_type);
        Write_Opt_Double(nullptr, "DEPTH_TO_TARGET", "MIN_VALUE", c.min);
        Write_Opt_Double(nullptr, "DEPTH_TO_TARGET", "LOW_CUTOFF", c.low);
        Write_Opt_Double(nullptr, "DEPTH_TO_TARGET", "HIGH_CUTOFF", c.high);
        ASSERT_TRUE(Run(930));
        TVN_Grid g;
        ASSERT_TRUE(g.Load(out, "", false));
        for (int n = 0; n < 6; ++n) EXPECT_DOUBLE_EQ(g.Node(n / 2, n % 2), c.depth[n]) << "column " << "ABCDEF"[n];
    }
    EXPECT_TRUE(log.Has("Computing depth to target ..."));
    // The solid file itself is not marked.
    EXPECT_EQ(Load(solid).Node(0, 0, 0), 1.0f);
}

TEST_F(Depth_Target_Fade, DepthToTargetNeedsBothInputs)
{
    TSolid s;
    Lattice(s, 2, 2, 2, 1);
    const std::string solid = Save(s, "t.VnMod"), grid = Grid(s, "s.VnGrd", {{1, 1}, {1, 1}});
    const std::string out = tmp.file("depth.VnGrd");
    // Each case breaks one input and keeps the other readable, so the message has to name the
    // right one.
    struct TCase {
        std::string grid, solid, message;
    };
    const TCase cases[] = {
        {tmp.file("none.VnGrd"), solid, "depth-to-target surface grid"},
        {grid, tmp.file("none.VnMod"), "depth-to-target solid model"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.message);
        log.Lines.clear();
        Set("DEPTH_TO_TARGET", {{"INPUT_GRID", c.grid}, {"INPUT_SOLID", c.solid}, {"OUTPUT_GRID", out}});
        EXPECT_FALSE(Run(930));
        EXPECT_TRUE(log.Has("Warning: Unable to locate " + c.message));
        EXPECT_FALSE(std::filesystem::exists(out));
    }
}

// ---- 985

class Solid_Fade : public Depth_Target_Fade {
protected:
    // Saves the model, runs 985 and returns the loaded result. When a refusal is expected it
    // checks that no output exists and returns an empty solid, which callers ignore.
    TSolid Run_Fade(TSolid& In, const std::map<std::string, std::string>& Options, bool Expect = true)
    {
        const std::string in = Save(In, "fade_in.VnMod"), out = tmp.file("fade_out.VnMod");
        // The output name is shared by all runs of a test, so an old file would otherwise pass for
        // a new result.
        std::filesystem::remove(out);
        // Puts the switches and rates back to 0 before the caller's options are applied, so
        // nothing leaks from the preceding case. The threshold and the surface file are not reset,
        // but they only matter when their switch is on.
        Set("SOLID_FADE", {{"INPUT_FILE", in}, {"OUTPUT_FILE", out}, {"PREFILTER", "0"}, {"SURFACE_TRUNCATION", "0"},
                           {"DECAY", "0"}, {"UNIDIRECTIONAL", "0"}, {"AZIMUTH", "0"}, {"ON_TREND_DECAY", "0"}});
        Set("SOLID_FADE", Options);
        EXPECT_EQ(Run(985), Expect);
        if (!Expect) {
            EXPECT_FALSE(std::filesystem::exists(out));
            return {};
        }
        return Load(out);
    }
};

TEST_F(Solid_Fade, RingsAreInverseSquareAveragesTimesTheDecay)
{
    // One row: 20 and 10, then three nulls. The first null sees 10 at 1 and 20 at 2 steps.
    TSolid s;
    Lattice(s, 5, 1, 1, 1);
    s.Save_Node(0, 0, 0, 20);
    s.Save_Node(1, 0, 0, 10);
    // Worked for a decay of 50, a factor of 0.5: x3 sees 6 at one step and 10 at two, (6 + 10 / 4)
    // / 1.25 = 6.8, halved to 3.4. Then x4 sees 3.4 and 6, (3.4 + 6 / 4) / 1.25 = 3.92, halved to
    // 1.96. Values three steps away have no part in it, and each ring needs the one before it to
    // be finished.
    struct TCase {
        const char* decay;
        float x2, x3, x4;
    };
    const TCase cases[] = {
        // (10 / 1 + 20 / 4) / (1 / 1 + 1 / 4) = 12 times the factor; each later ring averages the
        // ring before it (at 1 step) and the one before that (at 2).
        {"50", 6, 3.4f, 1.96f},
        {"0", 12, 11.6f, 11.68f},
        {"100", 0, 0, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string("DECAY ") + c.decay);
        const TSolid out = Run_Fade(s, {{"DECAY", c.decay}});
        // The voxels that held values on input must come through unchanged, whatever the decay.
        EXPECT_FLOAT_EQ(out.Node(0, 0, 0), 20);
        EXPECT_FLOAT_EQ(out.Node(1, 0, 0), 10);
        EXPECT_FLOAT_EQ(out.Node(2, 0, 0), c.x2);
        EXPECT_FLOAT_EQ(out.Node(3, 0, 0), c.x3);
        EXPECT_FLOAT_EQ(out.Node(4, 0, 0), c.x4);
    }
}

TEST_F(Solid_Fade, FavouredSectorDecaysAtItsOwnRate)
{
    // A 3 x 3 layer with 8 in the middle: one pass fills the ring. Off the sector everything
    // decays to 0, along it nothing is lost.
    TSolid s;
    Lattice(s, 3, 3, 1, 1);
    s.Save_Node(1, 1, 0, 8);
    // The sector reaches 15 degrees to either side of the azimuth, ends included: azimuth 30 gives
    // 15 .. 45 and so still takes the diagonal at 45. The direction runs from the voxel with the
    // value to the null being filled, with +y as north and +x as east.
    struct TCase {
        const char* azimuth;
        std::vector<std::array<int, 2>> kept;  // offsets from the middle that keep 8
    };
    const TCase cases[] = {
        {"0", {{0, 1}}},      // the sector 345 .. 15 wraps past north
        {"350", {{0, 1}}},    // 335 .. 5
        {"30", {{1, 1}}},     // 15 .. 45
        {"90", {{1, 0}}},
        {"180", {{0, -1}}},
        {"225", {{-1, -1}}},
        {"20", {}},           // 5 .. 35 holds none of the eight directions
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string("AZIMUTH ") + c.azimuth);
        const TSolid out =
            Run_Fade(s, {{"UNIDIRECTIONAL", "1"}, {"AZIMUTH", c.azimuth}, {"DECAY", "100"}, {"ON_TREND_DECAY", "0"}});
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                // The middle is the source and keeps its 8, so it is not part of the ring.
                if (dx == 0 && dy == 0) continue;
                bool kept = false;
                for (const auto& k : c.kept) kept = kept || (k[0] == dx && k[1] == dy);
                // With a single source the weighted average is 8 at any distance, corners
                // included. Only the decay rate then tells the neighbours apart: a factor of 1
                // inside the sector and 0 outside.
                EXPECT_FLOAT_EQ(out.Node(1 + dx, 1 + dy, 0), kept ? 8 : 0) << dx << "," << dy;
            }
    }
    // Without the direction the sector plays no part.
    const TSolid out = Run_Fade(s, {{"AZIMUTH", "0"}, {"DECAY", "100"}, {"ON_TREND_DECAY", "0"}});
    // This is the neighbour that kept its 8 at azimuth 0 above. Run_Fade has switched
    // UNIDIRECTIONAL off again, so the general decay of 100 applies to it.
    EXPECT_FLOAT_EQ(out.Node(1, 2, 0), 0);
}

TEST_F(Solid_Fade, SectorTestWrapsPastNorth)
{
    // A low end greater than the high end means that the sector crosses north: for 345 .. 15 an
    // azimuth is inside from 345 up or from 15 down. Both 350 and 0 are therefore in, 15 is in as
    // an end, and 16 is out.
    struct TCase {
        double azimuth, low, high;
        bool inside;
    };
    const TCase cases[] = {
        {0, 345, 15, true}, {350, 345, 15, true}, {15, 345, 15, true}, {16, 345, 15, false},
        {180, 345, 15, false}, {30, 15, 45, true}, {50, 15, 45, false}, {10, 15, 45, false},
    };
    for (const TCase& c : cases) EXPECT_EQ(In_Azimuth_Sector(c.azimuth, c.low, c.high), c.inside) << c.azimuth;
}

TEST_F(Solid_Fade, PrefilterTruncationAndEmptyModels)
{
    TSolid s;
    Lattice(s, 2, 2, 4, 10);
    s.Save_Node(0, 0, 0, 5);
    s.Save_Node(1, 1, 3, 1);
    {
        SCOPED_TRACE("a threshold above every value");
        // Both values, 5 and 1, lie under 6 and become null. That leaves no source to spread from,
        // so the whole model ends up null.
        const TSolid out = Run_Fade(s, {{"PREFILTER", "1"}, {"PREFILTER_THRESHOLD", "6"}});
        for (int z = 0; z < 4; ++z) EXPECT_TRUE(TSolid::Is_Null(out.Node(1, 0, z))) << z;
        EXPECT_TRUE(TSolid::Is_Null(out.Node(0, 0, 0)));
    }
    {
        SCOPED_TRACE("a threshold between the values drops only the low one");
        const TSolid out = Run_Fade(s, {{"PREFILTER", "1"}, {"PREFILTER_THRESHOLD", "2"}});
        // The column is the one whose top voxel held 1. With that value dropped, 5 is the only
        // source, and without decay it fills every layer, the dropped voxel included.
        for (int z = 0; z < 4; ++z) EXPECT_FLOAT_EQ(out.Node(1, 1, z), 5) << z;
    }
    {
        SCOPED_TRACE("the surface at 1.5, 1.5, 2.5 and a null nulls the voxels above it");
        const std::string surface = Grid(s, "top.VnGrd", {{1.5, 1.5}, {2.5, Missing}});
        const TSolid out = Run_Fade(s, {{"SURFACE_TRUNCATION", "1"}, {"SURFACE_FILE", surface}});
        // Layers at or below the surface stay: 1.5 keeps z 0 and 1, 2.5 keeps z 0 to 2, and a null
        // surface node keeps nothing in its column.
        const std::array<int, 4> kept_layers = {2, 2, 3, 0};  // (0,0) (0,1) (1,0) (1,1)
        // The comparison works both ways: voxels above the surface must be null, and those below
        // it must have been filled from the two sources.
        for (int n = 0; n < 4; ++n)
            for (int z = 0; z < 4; ++z)
                EXPECT_EQ(TSolid::Is_Null(out.Node(n / 2, n % 2, z)), z >= kept_layers[n]) << n << " layer " << z;
    }
    {
        SCOPED_TRACE("a truncation surface that cannot be read writes nothing");
        Run_Fade(s, {{"SURFACE_TRUNCATION", "1"}, {"SURFACE_FILE", tmp.file("none.VnGrd")}}, false);
    }
    {
        SCOPED_TRACE("a model without values stays as it was");
        TSolid empty;
        Lattice(empty, 2, 2, 2, 1);
        const TSolid out = Run_Fade(empty, {{"DECAY", "10"}});
        // The index n is split into x, y and z bits to visit the eight voxels of the 2 x 2 x 2
        // model.
        for (int n = 0; n < 8; ++n) EXPECT_TRUE(TSolid::Is_Null(out.Node(n / 4, n / 2 % 2, n % 2)));
    }
}

TEST_F(Solid_Fade, AbortWritesNothing)
{
    TSolid s;
    Lattice(s, 3, 1, 1, 1);
    s.Save_Node(0, 0, 0, 1);
    // The request is already pending when the command starts. The model has a value and nulls to
    // fill, so the missing output comes from the abort and not from a lack of work.
    Request_Global_Abort();
    Run_Fade(s, {}, false);
}

}  // namespace
