// Depth fade (1000) through the executor on hand-made columns: the geometric decay below the
// threshold, the voxel under a null one, a null threshold node, the top layer, DECREMENT 0, a
// threshold grid, and the refusals that write nothing.

#include "compilers/solid/Solid_Commands.h"
#include "compilers/solid/Solid_Depth_Fade.h"

#include "datasheet/SuperGrid_Core.h"
#include "gridding/VN_Grid.h"
#include "modelling/Solid_Core.h"
#include "settings/Settings.h"
#include "tests/compilers/Compiler_Test_Env.h"
#include "tests/compilers/Db_Executor_Env.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Each test writes a small solid model and its options to disk, runs command 1000 through the
// executor, then loads the output file and compares it voxel by voxel. The fixture fixes the input
// and output paths once, so the helpers only rewrite files and options: Write_Solid makes the
// input, Fixed or a grid file gives the threshold, and Read with Expect_Column checks the result.
// Input and options must be in place before Run. The last fixture takes its threshold from
// boreholes in a database instead.
constexpr float N = -1e27f;

// The cutoff sits a little above -1e27 because a null stored as float widens to about
// -9.99999988e26, which is greater than the double -1e27. A test against -1e27 itself would miss
// it.
bool Is_Null(double v) { return v <= -9.99999e26; }

using TColumn = std::vector<float>;

class Solid_Depth_Fade : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        Open_Executor(Solid_Commands::Register_Commands);
        input = tmp.file("in.VnMod");
        output = tmp.file("out.VnMod");
        Write_Opt_String(nullptr, "SOLID_DEPTH_FADE", "INPUT_FILE", input);
        Write_Opt_String(nullptr, "SOLID_DEPTH_FADE", "OUTPUT_FILE", output);
    }
    // Columns at x = 0, 10, 20 ... (y = 0), layers at z = 0, 1, 2 ..., column c from Columns[c].
    void Write_Solid(const std::vector<TColumn>& Columns)
    {
        // The layer count comes from Columns[0] alone, so Columns must not be empty and the other
        // columns need at least as many values. Three columns give X_Max = (3 - 1) * 10 = 20.
        TSolid s;
        s.X_Min = 0, s.X_Spacing = 10, s.X_Nodes = static_cast<int>(Columns.size());
        s.X_Max = (s.X_Nodes - 1) * 10.0;
        s.Y_Min = 0, s.Y_Spacing = 10, s.Y_Nodes = 1, s.Y_Max = 0;
        s.Z_Min = 0, s.Z_Spacing = 1, s.Z_Nodes = static_cast<int>(Columns[0].size()), s.Z_Max = s.Z_Nodes - 1;
        s.Initialize(0);
        for (int x = 0; x < s.X_Nodes; ++x)
            for (int z = 0; z < s.Z_Nodes; ++z) s.Save_Node(x, 0, z, Columns[x][z]);
        // Gives the input a metadata line, so that finding none in the output later proves
        // something.
        s.MetaData = {"made by the test"};
        ASSERT_TRUE(s.Save_Model(input));
    }
    void Fixed(double Elevation, double Decrement)
    {
        Write_Opt_Int(nullptr, "SOLID_DEPTH_FADE", "METHOD", 1);
        Write_Opt_Double(nullptr, "SOLID_DEPTH_FADE", "FIXED_ELEVATION", Elevation);
        Write_Opt_Double(nullptr, "SOLID_DEPTH_FADE", "DECREMENT", Decrement);
    }
    // Returns an empty column when the output cannot be loaded, which Expect_Column then reports
    // as a size mismatch.
    TColumn Read(int x)
    {
        TSolid s;
        std::string name = output;
        TColumn v;
        if (!s.Load_Model(name, true)) return v;
        for (int z = 0; z < s.Z_Nodes; ++z) v.push_back(s.Node(x, 0, z));
        return v;
    }
    void Expect_Column(const TColumn& got, const std::vector<double>& want, const std::string& what)
    {
        // Stops here on a length mismatch, since the loop indexes want by the positions of got.
        ASSERT_EQ(got.size(), want.size()) << what;
        // Nulls are matched as nulls, not by value. Other values are compared as floats within a
        // few units in the last place, because the model hands back single precision while want is
        // double.
        for (std::size_t i = 0; i < got.size(); ++i)
            if (Is_Null(want[i]))
                EXPECT_TRUE(Is_Null(got[i])) << what << " layer " << i << " holds " << got[i];
            else
                EXPECT_FLOAT_EQ(got[i], static_cast<float>(want[i])) << what << " layer " << i;
    }

    std::string input, output;
};

// Both columns are listed from the bottom layer up, so index equals z. A faded voxel is the one
// above it, already faded, times decrement: with a threshold of 3 and a decrement of 2, layer 3
// keeps its 1 and layers 2, 1 and 0 become 2, 4 and 8. A voxel right under a null has nothing to
// fade from, so it keeps its value and the fade restarts there: 40 at layer 3 gives 20, 10 and 5.
struct TFade_Case {
    const char* what;
    double threshold, decrement;
    TColumn input;
    std::vector<double> want;
};

TEST_F(Solid_Depth_Fade, FadesEachColumnDownwardFromTheLastVoxelAboveTheThreshold)
{
    const TFade_Case cases[] = {
        // Layer 5 at z 5 lies above 4.5, layer 4 below it: 4, 3, 2 ... fade whatever they held.
        {"halving from 100", 4.5, 0.5, {7, 7, 7, 7, 7, 100, 9, 9}, {3.125, 6.25, 12.5, 25, 50, 100, 9, 9}},
        {"a null voxel above a layer below the threshold", 3.5, 0.5, {7, 7, 8, 40, N, 100, 9, 9},
         {5, 10, 20, 40, N, 100, 9, 9}},
        {"the top layer below the threshold stays", 50, 0.5, {1, 1, 1, 1, 1, 1, 1, 64}, {0.5, 1, 2, 4, 8, 16, 32, 64}},
        {"DECREMENT 0 gives 0, not null", 3.5, 0, {5, 5, 5, 5, 8, 9}, {0, 0, 0, 0, 8, 9}},
        {"a threshold on a layer leaves that layer", 3, 2, {1, 1, 1, 1, 3, 3}, {8, 4, 2, 1, 3, 3}},
        {"a threshold under the model changes nothing", -1, 0.5, {4, 3, 2, 1}, {4, 3, 2, 1}},
    };
    for (const TFade_Case& c : cases) {
        Write_Solid({c.input});
        Fixed(c.threshold, c.decrement);
        // A failed run is recorded but does not end the loop, so the remaining cases still report.
        EXPECT_TRUE(Run(1000)) << c.what << ": " << ::testing::PrintToString(log.Lines);
        Expect_Column(Read(0), c.want, c.what);
    }
    // Reads the file left by the last case, whose input carried the metadata line from
    // Write_Solid.
    TSolid s;
    std::string name = output;
    ASSERT_TRUE(s.Load_Model(name, true));
    EXPECT_TRUE(s.MetaData.empty()) << "the input's metadata lines are not carried over";
}

TEST_F(Solid_Depth_Fade, GridThresholdIsReadPerColumnAndANullNodeLeavesItsColumn)
{
    Write_Solid({{1, 1, 1, 80}, {2, 2, 2, 80}, {3, 3, 3, 80}});
    // Threshold 2.5 under column 0, null under column 1, 0.5 under column 2.
    TVN_Grid g;
    // Origin, spacing and node counts repeat the XY lattice of Write_Solid, three columns 10 apart
    // and one row, so each grid node lies on a column.
    g.Set_Dimensions_And_Allocate_Grid_Memory(0, 10, 3, 0, 10, 1);
    g.Save_Node(0, 0, 2.5);
    g.Save_Node(1, 0, No_Data_Value);
    g.Save_Node(2, 0, 0.5);
    const std::string grid = tmp.file("threshold.VnGrd");
    ASSERT_TRUE(g.Save(grid, false));
    Write_Opt_Int(nullptr, "SOLID_DEPTH_FADE", "METHOD", 2);
    Write_Opt_String(nullptr, "SOLID_DEPTH_FADE", "GRID_FILE", grid);
    Write_Opt_Double(nullptr, "SOLID_DEPTH_FADE", "DECREMENT", 0.25);
    ASSERT_TRUE(Run(1000)) << ::testing::PrintToString(log.Lines);
    // Layers 2, 1 and 0 all lie below 2.5, so 80 is quartered three times: 20, 5, 1.25.
    Expect_Column(Read(0), {1.25, 5, 20, 80}, "threshold 2.5");
    Expect_Column(Read(1), {2, 2, 2, 80}, "null threshold");
    // Only layer 0 lies below 0.5. It takes a quarter of the 3 above it, 0.75, and layers 1 and 2
    // keep their values.
    Expect_Column(Read(2), {0.75, 3, 3, 80}, "threshold 0.5");
}

TEST_F(Solid_Depth_Fade, RefusalsWriteNothing)
{
    struct TRefusal {
        const char* what;
        std::vector<TColumn> solid;
        int method;
        const char* grid;
        // The expected log line; an empty string means that only the refusal and the absent output
        // are checked.
        const char* line;
    };
    const TRefusal cases[] = {
        {"one layer", {{5}}, 1, "", "Error: Solid depth fading requires a solid with at least 2 Z nodes."},
        {"an unknown method", {{5, 6}}, 3, "", "Error: Solid depth fading method 3 is unknown"},
        {"a missing threshold grid", {{5, 6}}, 2, "missing.VnGrd", ""},
    };
    for (const TRefusal& c : cases) {
        // Removes the output and the old log lines first, so that neither check can be met by
        // something an earlier case left.
        std::filesystem::remove(output);
        log.Lines.clear();
        Write_Solid(c.solid);
        Write_Opt_Int(nullptr, "SOLID_DEPTH_FADE", "METHOD", c.method);
        Write_Opt_String(nullptr, "SOLID_DEPTH_FADE", "GRID_FILE", std::string(*c.grid ? tmp.file(c.grid) : ""));
        EXPECT_FALSE(Run(1000)) << c.what;
        if (*c.line) EXPECT_TRUE(log.Has(c.line)) << c.what << ": " << ::testing::PrintToString(log.Lines);
        EXPECT_FALSE(std::filesystem::exists(output)) << c.what;
    }
    std::filesystem::remove(input);
    // The loop ended on method 2 with a grid that does not exist. Going back to the fixed
    // elevation leaves the deleted input as the reason for the refusal.
    Write_Opt_Int(nullptr, "SOLID_DEPTH_FADE", "METHOD", 1);
    EXPECT_FALSE(Run(1000)) << "a missing input model";
    EXPECT_FALSE(std::filesystem::exists(output));
}

// METHOD 0: the boreholes' bottoms (all at elevation 4.5) gridded on the model's columns.
class Solid_Depth_Fade_Boreholes : public Db_Executor_Env {};

TEST_F(Solid_Depth_Fade_Boreholes, TotalDepthsOfTheBoreholesAreTheThreshold)
{
    // Each borehole starts at elevation 10 and is 5.5 deep, which puts its bottom at 4.5. The four
    // stand on the four columns of the model, so the threshold is the same under each.
    for (const auto& [name, x, y] : {std::tuple{"D-1", 0.0, 0.0}, std::tuple{"D-2", 10.0, 0.0},
                                     std::tuple{"D-3", 0.0, 10.0}, std::tuple{"D-4", 10.0, 10.0}})
        AddBorehole(name, x, y, 10, 5.5);
    Open_Executor(Solid_Commands::Register_Commands);
    TSolid s;
    s.X_Min = 0, s.X_Spacing = 10, s.X_Nodes = 2, s.X_Max = 10;
    s.Y_Min = 0, s.Y_Spacing = 10, s.Y_Nodes = 2, s.Y_Max = 10;
    s.Z_Min = 0, s.Z_Spacing = 1, s.Z_Nodes = 7, s.Z_Max = 6;
    // Every voxel starts at 1 and only layer 5, the first above 4.5, is raised to 40. A fade from
    // the wrong layer would therefore show at once.
    s.Initialize(1);
    for (int x = 0; x < 2; ++x)
        for (int y = 0; y < 2; ++y) s.Save_Node(x, y, 5, 40);
    const std::string input = tmp.file("in.VnMod"), output = tmp.file("out.VnMod");
    ASSERT_TRUE(s.Save_Model(input));
    Write_Opt_String(nullptr, "SOLID_DEPTH_FADE", "INPUT_FILE", input);
    Write_Opt_String(nullptr, "SOLID_DEPTH_FADE", "OUTPUT_FILE", output);
    Write_Opt_Int(nullptr, "SOLID_DEPTH_FADE", "METHOD", 0);
    Write_Opt_Int(nullptr, "GRIDDING", "METHOD", 2);
    Write_Opt_Double(nullptr, "SOLID_DEPTH_FADE", "DECREMENT", 0.5);
    TSuperGrid sheet(Datasheet_Personality);
    ASSERT_TRUE(Run(1000, &sheet)) << Logged();
    TSolid out;
    std::string name = output;
    ASSERT_TRUE(out.Load_Model(name, true));
    // From 40 at layer 5 the five layers below halve down to 40 / 32 = 1.25, while layer 6 above
    // the source keeps its 1.
    const std::vector<float> want = {1.25, 2.5, 5, 10, 20, 40, 1};
    for (int x = 0; x < 2; ++x)
        for (int y = 0; y < 2; ++y)
            for (int z = 0; z < 7; ++z)
                EXPECT_FLOAT_EQ(out.Node(x, y, z), want[static_cast<std::size_t>(z)]) << x << ", " << y << ", " << z;
}

}  // namespace
