// The solid grid filter through the executor on a 3 x 2 x 10 model (x = 0, 5, 10; y = 0, 5;
// z = 0 .. 9): the zones and their order, the surfaces (grid file, horizontal and dipping
// planes), the new-model start, and the refusals that write nothing.

#include "compilers/solid/Solid_Commands.h"
#include "compilers/solid/Solid_Grid_Filter.h"

#include "core/Private_Temp_Folder.h"
#include "gridding/VN_Grid.h"
#include "modelling/Solid_Core.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "tests/compilers/Solid_Project_Env.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Marks a null both in the solids the tests write and in the values they expect back. It is a
// double, while Write_Solid narrows voxels to float.
constexpr double N = -1e27;
constexpr const char* S = "SOLID_GRID_FILTER";

// A threshold is needed because -1e27 does not survive narrowing to float: it becomes about
// -9.99999988e26, slightly above N, so comparing with N itself would miss it.
bool Is_Null(double v) { return v <= -9.99999e26; }

using TVoxel = std::function<double(int i, int j, int k)>;

// Each test writes an input solid, sets the option section, runs the command and reads the output
// file back. The ASSERT macros inside the void helpers return only from the helper, so a test
// carries on after a failed write or load.
class Solid_Grid_Filter : public Solid_Project_Env {
protected:
    void SetUp() override
    {
        // The qualified call runs Compiler_Test_Env's SetUp itself, so any SetUp that
        // Solid_Project_Env has is bypassed. The project is opened after it.
        Compiler_Test_Env::SetUp();
        Open_Solid_Project();
    }
    // Builds a solid on the test lattice from a function of the node indices. X_Max follows the
    // node count, so 3 nodes end at x = 10 and 2 nodes at x = 5.
    void Write_Solid(const std::string& File, const TVoxel& Value, int X_Nodes = 3)
    {
        TSolid s;
        s.X_Min = 0, s.X_Spacing = 5, s.X_Nodes = X_Nodes, s.X_Max = 5 * (X_Nodes - 1);
        s.Y_Min = 0, s.Y_Spacing = 5, s.Y_Nodes = 2, s.Y_Max = 5;
        s.Z_Min = 0, s.Z_Spacing = 1, s.Z_Nodes = 10, s.Z_Max = 9;
        s.Initialize(0);
        for (int i = 0; i < s.X_Nodes; ++i)
            for (int j = 0; j < 2; ++j)
                for (int k = 0; k < 10; ++k) s.Save_Node(i, j, k, static_cast<float>(Value(i, j, k)));
        // Gives the input metadata, so that the empty metadata Expect_Solid asks for shows the
        // output did not carry it over.
        s.MetaData = {"a line"};
        ASSERT_TRUE(s.Save_Model(File));
    }
    // Nodes by x then y on the model's lattice.
    std::string Write_Grid(const std::string& File, const std::vector<double>& Nodes)
    {
        TVN_Grid g;
        g.Set_Dimensions_And_Allocate_Grid_Memory(0, 5, 3, 0, 5, 2);
        // Nodes is indexed as j * 3 + i, so the second entry of a list is the node at x = 5, y =
        // 0.
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 3; ++i) g.Save_Node(i, j, Nodes[static_cast<std::size_t>(j * 3 + i)]);
        // EXPECT is used because ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(g.Save(File, false));
        return File;
    }
    void Options(const std::vector<std::pair<std::string, std::string>>& Keys)
    {
        // The section is cleared first so that keys from the previous case cannot leak into this
        // one. The case's own keys are written after the two file names.
        Erase_Opt_Section(S);
        Write_Opt_String(nullptr, S, "INPUT_SOLID", in);
        Write_Opt_String(nullptr, S, "OUTPUT_SOLID", out);
        for (const auto& [key, value] : Keys) Write_Opt_String(nullptr, S, key, value);
    }
    // Loads a result and compares it voxel by voxel with Want. The node counts are asserted first,
    // since the loops rely on a 3 x 2 x 10 model.
    void Expect_Solid(const std::string& File, const TVoxel& Want, const std::string& What)
    {
        TSolid s;
        std::string name = File;
        ASSERT_TRUE(s.Load_Model(name, true)) << What;
        ASSERT_EQ(s.X_Nodes, 3) << What;
        ASSERT_EQ(s.Y_Nodes, 2) << What;
        ASSERT_EQ(s.Z_Nodes, 10) << What;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 2; ++j)
                for (int k = 0; k < 10; ++k) {
                    const double got = s.Node(i, j, k), want = Want(i, j, k);
                    // Nulls are tested apart from numbers: the float form of -1e27 is off by about
                    // 1e19, which no 1e-5 tolerance would accept.
                    if (Is_Null(want))
                        EXPECT_TRUE(Is_Null(got)) << What << " voxel " << i << "," << j << "," << k << " holds " << got;
                    else
                        EXPECT_NEAR(got, want, 1e-5) << What << " voxel " << i << "," << j << "," << k;
                }
        EXPECT_TRUE(s.MetaData.empty()) << What;
    }
    std::string in = tmp.file("in.VnMod"), out = tmp.file("out.VnMod");
};

TEST_F(Solid_Grid_Filter, ZonesSurfacesAndReplacements)
{
    const std::string grid = Write_Grid(tmp.file("surface.vngrd"), {4, N, 4, 4, 4, 4});
    const std::string fresh = tmp.file("new.VnMod");
    const TVoxel layer = [](int, int, int k) { return k; };
    // Starts at 1 rather than 0, so the bottom layer also shows a multiplication or a replacement
    // by 0.
    const TVoxel layer_plus_one = [](int, int, int k) { return k + 1; };
    // An empty input leaves the input file as the previous case wrote it, and an empty output
    // means the fixture's out file.
    struct TCase {
        const char* what;
        std::vector<std::pair<std::string, std::string>> options;
        TVoxel input, want;
        std::string output;
    };
    const std::vector<std::pair<std::string, std::string>> plane_at_4 = {
        {"SINGLE_GRID", "1"}, {"SINGLE_SURFACE_TYPE", "1"}, {"SINGLE_GRID_ELEVATION", "4"}};
    // Takes the first list by value, so plane_at_4 stays unchanged for the next case.
    const auto with = [](std::vector<std::pair<std::string, std::string>> a,
                         const std::vector<std::pair<std::string, std::string>>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // In these cases surface type 0 reads a grid, 1 is a fixed elevation and 2 a dipping plane;
    // with no replace type the zone becomes null. Where both zones touch the plane at 4, voxel k =
    // 4 holds 5, becomes 7 from the upper zone, then 70 from the lower one, while the null at k =
    // 1 stays null under the multiplier. In the last case the surface lies at 9.5, 4.5 and -0.5
    // for i = 0, 1, 2: the first column is untouched, the second is null from k = 5, the third
    // entirely. The half keeps voxels off the sloping surface, where rounding could decide.
    const TCase cases[] = {
        {"above a plane to null, the touching voxel included", with(plane_at_4, {{"SINGLE_MODIFY_ABOVE", "1"}}),
         layer_plus_one, [](int, int, int k) { return k >= 4 ? N : k + 1.0; }},
        {"on the surface: the upper zone, then the lower zone on its result",
         with(plane_at_4, {{"SINGLE_MODIFY_ABOVE", "1"}, {"SINGLE_MODIFY_BELOW", "1"},
                           {"SINGLE_UPPER_REPLACE_TYPE", "1"}, {"SINGLE_UPPER_FIXED_VALUE", "7"},
                           {"SINGLE_LOWER_REPLACE_TYPE", "2"}, {"SINGLE_LOWER_MULTIPLIER", "10"}}),
         [](int, int, int k) { return k == 1 ? N : k + 1.0; },
         [](int, int, int k) { return k == 4 ? 70.0 : k > 4 ? 7.0 : k == 1 ? N : (k + 1) * 10.0; }},
        {"a null surface node leaves its column",
         {{"SINGLE_GRID", "1"}, {"SINGLE_SURFACE_TYPE", "0"}, {"SINGLE_GRID_NAME", grid}, {"SINGLE_MODIFY_ABOVE", "1"}},
         layer_plus_one, [](int i, int j, int k) { return i == 1 && j == 0 ? k + 1.0 : k >= 4 ? N : k + 1.0; }},
        {"range 5..10 to 0, nulls fail the range",
         {{"SINGLE_GRID", "1"}, {"SINGLE_SURFACE_TYPE", "1"}, {"SINGLE_GRID_ELEVATION", "0"},
          {"SINGLE_MODIFY_ABOVE", "1"}, {"SINGLE_UPPER_FILTER_TYPE", "1"}, {"SINGLE_UPPER_MIN", "5"},
          {"SINGLE_UPPER_MAX", "10"}, {"SINGLE_UPPER_REPLACE_TYPE", "1"}, {"SINGLE_UPPER_FIXED_VALUE", "0"}},
         [](int, int, int k) { return k == 9 ? N : k + 1.0; },
         [](int, int, int k) { return k == 9 ? N : (k + 1 >= 5 ? 0.0 : k + 1.0); }},
        {"between two planes, both bounds included",
         {{"MODIFY_BETWEEN", "1"}, {"UPPER_SURFACE_TYPE", "1"}, {"UPPER_GRID_ELEVATION", "6"},
          {"LOWER_SURFACE_TYPE", "1"}, {"LOWER_GRID_ELEVATION", "2"}, {"MIDDLE_REPLACE_TYPE", "1"},
          {"MIDDLE_FIXED_VALUE", "-5"}},
         layer, [](int, int, int k) { return k >= 2 && k <= 6 ? -5.0 : k; }},
        {"null voxels preserved",
         with(plane_at_4, {{"SINGLE_MODIFY_BELOW", "1"}, {"PRESERVE_NULLS", "1"}, {"SINGLE_LOWER_REPLACE_TYPE", "1"},
                           {"SINGLE_LOWER_FIXED_VALUE", "3"}}),
         [](int, int, int k) { return k == 0 ? N : 1.0; }, [](int, int, int k) { return k == 0 ? N : k <= 4 ? 3.0 : 1.0; }},
        {"a new model of the project's dimensions, preserve-nulls without effect",
         with(plane_at_4, {{"NEW_MODEL", "1"}, {"NEW_MODEL_NAME", fresh}, {"DEFAULT_G", "1"}, {"PRESERVE_NULLS", "1"},
                           {"SINGLE_MODIFY_BELOW", "1"}, {"SINGLE_LOWER_REPLACE_TYPE", "1"},
                           {"SINGLE_LOWER_FIXED_VALUE", "2"}}),
         nullptr, [](int, int, int k) { return k <= 4 ? 2.0 : 1.0; }, fresh},
        {"dip 0: flat at the reference elevation",
         {{"SINGLE_GRID", "1"}, {"SINGLE_SURFACE_TYPE", "2"}, {"SINGLE_GRID_DIP_AMOUNT", "0"},
          {"SINGLE_GRID_DIP_DIRECTION", "135"}, {"SINGLE_GRID_REFERENCE_X", "5"}, {"SINGLE_GRID_REFERENCE_Y", "5"},
          {"SINGLE_GRID_REFERENCE_Z", "3"}, {"SINGLE_MODIFY_ABOVE", "1"}},
         layer_plus_one, [](int, int, int k) { return k >= 3 ? N : k + 1.0; }},
        {"dip 45 toward +X falls one X spacing per column",
         {{"MODIFY_ABOVE", "1"}, {"UPPER_SURFACE_TYPE", "2"}, {"UPPER_GRID_DIP_AMOUNT", "45"},
          {"UPPER_GRID_DIP_DIRECTION", "90"}, {"UPPER_GRID_REFERENCE_X", "0"}, {"UPPER_GRID_REFERENCE_Y", "5"},
          {"UPPER_GRID_REFERENCE_Z", "9.5"}},
         layer_plus_one, [](int i, int, int k) { return k >= 9.5 - 5 * i ? N : k + 1.0; }},
    };
    for (const TCase& c : cases) {
        const std::string written = c.output.empty() ? out : c.output;
        if (c.input) Write_Solid(in, c.input);
        // Without this, the result of an earlier case could stand in for an output that was not
        // written.
        std::filesystem::remove(written);
        Options(c.options);
        // A failed run ends the whole test, so later cases are not tried.
        ASSERT_TRUE(Run(896)) << c.what;
        Expect_Solid(written, c.want, c.what);
    }
}

TEST_F(Solid_Grid_Filter, TheUpperDippingPlaneIsKeptInThePrivateFolder)
{
    Write_Solid(in, [](int, int, int k) { return k; });
    const std::string kept = Program_Temp_Folder() + "Upper.vngrd";
    // Removes any copy left by an earlier run, so the load below proves that this run wrote the
    // grid.
    std::filesystem::remove(kept);
    Options({{"MODIFY_ABOVE", "1"}, {"UPPER_SURFACE_TYPE", "2"}, {"UPPER_GRID_DIP_AMOUNT", "45"},
             {"UPPER_GRID_DIP_DIRECTION", "90"}, {"UPPER_GRID_REFERENCE_X", "5"}, {"UPPER_GRID_REFERENCE_Y", "0"},
             {"UPPER_GRID_REFERENCE_Z", "20"}});
    ASSERT_TRUE(Run(896));
    EXPECT_FALSE(std::filesystem::exists(Add_Project_Folder("Upper.vngrd")));
    TVN_Grid g;
    ASSERT_TRUE(g.Load(kept, "", false));
    // The plane passes through z = 20 at x = 5 and drops 5 per column toward +X, giving 25, 20 and
    // 15 in both rows.
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(g.Node(i, j), 25 - 5 * i, 1e-9) << i << "," << j;
}

// X = 500 lies far outside the model's 0 to 10. The run still succeeds, with a warning, and the
// flat plane stays at 0 instead of moving to 7.
TEST_F(Solid_Grid_Filter, AReferencePointOffTheModelLeavesThePlaneUnshifted)
{
    Write_Solid(in, [](int, int, int k) { return k; });
    Options({{"SINGLE_GRID", "1"}, {"SINGLE_SURFACE_TYPE", "2"}, {"SINGLE_GRID_DIP_AMOUNT", "0"},
             {"SINGLE_GRID_REFERENCE_X", "500"}, {"SINGLE_GRID_REFERENCE_Z", "7"}, {"SINGLE_MODIFY_ABOVE", "1"}});
    ASSERT_TRUE(Run(896));
    EXPECT_TRUE(log.Has("Warning: Reference point is not within grid."));
    // With the plane at 0 every voxel is on or above it and turns null; a plane at 7 would have
    // kept k = 0 to 6.
    Expect_Solid(out, [](int, int, int) { return N; }, "plane left at 0");
}

TEST_F(Solid_Grid_Filter, RefusalsWriteNothing)
{
    // Two X nodes instead of three, which makes it unfit as a replacement model for the input.
    Write_Solid(tmp.file("narrow.VnMod"), [](int, int, int) { return 1; }, 2);
    struct TCase {
        const char* what;
        std::vector<std::pair<std::string, std::string>> options;
        const char* message;
    };
    // Types 3 and -1 lie on either side of the accepted 0 to 2. In single mode the message names
    // the zone being modified, here the lower one, although the key is SINGLE_SURFACE_TYPE.
    const TCase cases[] = {
        {"unknown surface type", {{"MODIFY_ABOVE", "1"}, {"UPPER_SURFACE_TYPE", "3"}}, "upper surface type 3"},
        {"unknown lower type in single mode",
         {{"SINGLE_GRID", "1"}, {"SINGLE_MODIFY_BELOW", "1"}, {"SINGLE_SURFACE_TYPE", "-1"}}, "lower surface type -1"},
        {"replacement model of other dimensions",
         {{"MODIFY_ABOVE", "1"}, {"UPPER_SURFACE_TYPE", "1"}, {"UPPER_REPLACE_TYPE", "3"},
          {"UPPER_SOLID_NAME", tmp.file("narrow.VnMod")}},
         "same XYZ dimensions"},
        {"missing surface grid",
         {{"MODIFY_BELOW", "1"}, {"LOWER_SURFACE_TYPE", "0"}, {"LOWER_GRID_NAME", tmp.file("none.vngrd")}}, ""},
    };
    for (const TCase& c : cases) {
        Write_Solid(in, [](int, int, int k) { return k; });
        std::filesystem::remove(out);
        // The log builds up across runs, so it is emptied to keep a message from an earlier case
        // from satisfying this one.
        log.Lines.clear();
        Options(c.options);
        // EXPECT lets the remaining refusals be checked after one fails.
        EXPECT_FALSE(Run(896)) << c.what;
        EXPECT_FALSE(std::filesystem::exists(out)) << c.what;
        EXPECT_TRUE(log.Has(c.message)) << c.what;
    }
    // The last refusal is a missing input solid. It comes after the loop because it deletes the
    // file the cases read, and it relies on the loop having left no output behind.
    std::filesystem::remove(in);
    Options({{"MODIFY_ABOVE", "1"}, {"UPPER_SURFACE_TYPE", "1"}});
    EXPECT_FALSE(Run(896));
    EXPECT_FALSE(std::filesystem::exists(out));
}

}  // namespace
