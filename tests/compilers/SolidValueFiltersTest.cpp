// The seven solid value filters through the executor on one hand-made column each: every rule
// with the values that tell it apart, nulls where each rule puts them, and the refusals.

#include "compilers/solid/Solid_Commands.h"

#include "core/VN_MultiThread.h"
#include "modelling/Solid_Core.h"
#include "settings/Settings.h"
#include "tests/compilers/Compiler_Test_Env.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <utility>
#include <vector>

namespace {

constexpr float N = -1e27f;

bool Is_Null(double v) { return v <= -9.99999e26; }

class Solid_Value_Filters : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        Open_Executor(Solid_Commands::Register_Commands);
    }
    // A column at x = 10, y = 20 with layers at z = 0, 1, 2 ... (X_Min moved by Shift).
    void Write_Column(const std::string& File, const std::vector<float>& Voxels, double Shift = 0)
    {
        TSolid s;
        s.X_Min = 10 + Shift, s.X_Spacing = 5, s.X_Nodes = 1, s.X_Max = s.X_Min;
        s.Y_Min = 20, s.Y_Spacing = 5, s.Y_Nodes = 1, s.Y_Max = 20;
        s.Z_Min = 0, s.Z_Spacing = 1, s.Z_Nodes = static_cast<int>(Voxels.size()), s.Z_Max = s.Z_Nodes - 1;
        s.Initialize(0);
        for (int z = 0; z < s.Z_Nodes; ++z) s.Save_Node(0, 0, z, Voxels[z]);
        ASSERT_TRUE(s.Save_Model(File));
    }
    std::vector<double> Read(std::string File)
    {
        TSolid s;
        std::vector<double> v;
        if (!s.Load_Model(File, true)) return v;
        for (int z = 0; z < s.Z_Nodes; ++z) v.push_back(s.Node(0, 0, z));
        return v;
    }
    void Expect_Column(const std::vector<double>& got, const std::vector<double>& want, const std::string& what)
    {
        ASSERT_EQ(got.size(), want.size()) << what;
        for (std::size_t i = 0; i < got.size(); ++i)
            if (Is_Null(want[i]))
                EXPECT_TRUE(Is_Null(got[i])) << what << " voxel " << i << " holds " << got[i];
            else
                EXPECT_NEAR(got[i], want[i], 1e-5) << what << " voxel " << i;
    }
};

struct TFilter_Case {
    const char* what;
    int command;
    const char* section;
    std::vector<std::pair<const char*, const char*>> options;
    std::vector<float> input;
    std::vector<double> want;
};

TEST_F(Solid_Value_Filters, EveryRuleOnItsTellingValues)
{
    const double r2 = std::sqrt(2.0);
    const TFilter_Case cases[] = {
        {"Boolean range", 689, "SOLID_BOOLEAN_FILTER",
         {{"CONVENTIONAL", "1"}, {"MIN", "2"}, {"MAX", "5"}, {"TRUE_VALUE", "1"}, {"FALSE_VALUE", "-3"}},
         {2, 5, 5.0001f, N, 3, 1}, {1, 1, -3, -3, 1, -3}},
        {"Boolean colour, exact", 689, "SOLID_BOOLEAN_FILTER",
         {{"CONVENTIONAL", "0"}, {"COLOR", "255"}, {"TOLERANCE", "0"}, {"TRUE_VALUE", "1"}, {"FALSE_VALUE", "0"}},
         {255, 256, N, 254.6f}, {1, 0, 0, 1}},
        // Tolerance 100 is a distance of 422: white and black both lie within it of red.
        {"Boolean colour, tolerance 100", 689, "SOLID_BOOLEAN_FILTER",
         {{"CONVENTIONAL", "0"}, {"COLOR", "255"}, {"TOLERANCE", "100"}, {"TRUE_VALUE", "1"}, {"FALSE_VALUE", "0"}},
         {0, 16777215, N}, {1, 1, 0}},
        {"range, low pass first", 717, "SOLID_RANGE_FILTER",
         {{"LOW_PASS_FILTER", "1"}, {"LOW_PASS_THRESHOLD", "10"}, {"LOW_PASS_VALUE", "1"},
          {"LOW_PASS_REPLACEMENT", "100"}, {"HIGH_PASS_FILTER", "1"}, {"HIGH_PASS_THRESHOLD", "20"},
          {"HIGH_PASS_VALUE", "1"}, {"HIGH_PASS_REPLACEMENT", "-7"}, {"IGNORE_NULLS", "0"}},
         {15, 5, 25, N}, {100, -7, 100, -7}},
        {"range, nulls ignored and null replacement", 717, "SOLID_RANGE_FILTER",
         {{"LOW_PASS_FILTER", "1"}, {"LOW_PASS_THRESHOLD", "10"}, {"LOW_PASS_VALUE", "0"}, {"HIGH_PASS_FILTER", "1"},
          {"HIGH_PASS_THRESHOLD", "2"}, {"HIGH_PASS_VALUE", "1"}, {"HIGH_PASS_REPLACEMENT", "0"},
          {"IGNORE_NULLS", "1"}},
         {15, 5, 1, N}, {-1e27, 5, 0, -1e27}},
        // A voxel is 5 x 5 x 1.
        {"density", 692, "SOLID_DENSITY", {{"DENSITY_FACTOR", "2"}}, {1, N, -0.5f}, {50, -1e27, -25}},
        {"normalize", 711, "SOLID_NORMALIZE", {{"MIN", "10"}, {"MAX", "20"}}, {1, 3, N, 2}, {10, 20, -1e27, 15}},
        {"normalize upward from MIN", 711, "SOLID_NORMALIZE", {{"MIN", "20"}, {"MAX", "10"}}, {1, 3, N, 2},
         {20, 30, -1e27, 25}},
        {"normalize a flat model", 711, "SOLID_NORMALIZE", {{"MIN", "10"}, {"MAX", "20"}}, {7, 7, N}, {10, 10, -1e27}},
        {"standardize", 725, "SOLID_STANDARDIZE", {{"ABSOLUTES", "0"}, {"BACKGROUND_TO_ZERO", "0"}},
         {0, 4, 2, 2, 2, N}, {-r2, r2, 0, 0, 0, -1e27}},
        {"standardize, absolutes and background", 725, "SOLID_STANDARDIZE",
         {{"ABSOLUTES", "1"}, {"BACKGROUND_TO_ZERO", "1"}, {"BACKGROUND_THRESHOLD", "1"}}, {1, 3, N},
         {0, 0, -1e27}},
        {"standardize, background after absolutes", 725, "SOLID_STANDARDIZE",
         {{"ABSOLUTES", "1"}, {"BACKGROUND_TO_ZERO", "1"}, {"BACKGROUND_THRESHOLD", "1"}}, {0, 4, 2, 2, 2},
         {r2, r2, 0, 0, 0}},
        {"distance to point", 1034, "SOLIDDIST2POINT", {{"POINT_X", "10"}, {"POINT_Y", "24"}, {"POINT_Z", "1"}},
         {5, 5, N, 5}, {std::sqrt(17.0), 4, -1e27, std::sqrt(20.0)}},
        {"distance to point at a voxel centre", 1034, "SOLIDDIST2POINT",
         {{"POINT_X", "10"}, {"POINT_Y", "20"}, {"POINT_Z", "1"}}, {5, 5}, {1, 0}},
    };
    for (const TFilter_Case& c : cases) {
        const std::string in = tmp.file("in.VnMod"), out = tmp.file("out.VnMod");
        std::filesystem::remove(out);
        Write_Column(in, c.input);
        Write_Opt_String(nullptr, c.section, "INPUT_SOLID", in);
        Write_Opt_String(nullptr, c.section, "OUTPUT_SOLID", out);
        for (const auto& [key, value] : c.options) Write_Opt_String(nullptr, c.section, key, value);
        ASSERT_TRUE(Run(c.command)) << c.what;
        Expect_Column(Read(out), c.want, c.what);
    }
}

TEST_F(Solid_Value_Filters, ReplacementCopiesSourceVoxelsOfTheSameLattice)
{
    const char* s = "SOLID_REPLACEMENT_FILTER";
    const std::string a = tmp.file("a.VnMod"), b = tmp.file("b.VnMod"), out = tmp.file("out.VnMod");
    Write_Column(a, {1, 2, 3});
    Write_Column(b, {9, N, 8});
    Write_Opt_String(nullptr, s, "INPUT_SOLID_A", a);
    Write_Opt_String(nullptr, s, "INPUT_SOLID_B", b);
    Write_Opt_String(nullptr, s, "OUTPUT_SOLID", out);
    Write_Opt_Int(nullptr, s, "FILTER_TYPE", 0);
    ASSERT_TRUE(Run(718));
    Expect_Column(Read(out), {9, 2, 8}, "type 0");
    Write_Opt_Int(nullptr, s, "FILTER_TYPE", 1);
    Write_Opt_Double(nullptr, s, "B_MIN", 8);
    Write_Opt_Double(nullptr, s, "B_MAX", 8.5);
    ASSERT_TRUE(Run(718));
    Expect_Column(Read(out), {1, 2, 8}, "type 1");
    Write_Opt_Int(nullptr, s, "FILTER_TYPE", 2);
    ASSERT_TRUE(Run(718));
    Expect_Column(Read(out), {1, 2, 3}, "other types copy nothing");
    // Equal node counts at another origin would pair voxels of different places.
    std::filesystem::remove(out);
    Write_Column(b, {9, N, 8}, 5);
    EXPECT_FALSE(Run(718));
    EXPECT_TRUE(log.Has("Error: Replacement solids must have the same dimensions."));
    EXPECT_FALSE(std::filesystem::exists(out));
    Write_Column(b, {9, N, 8, 7});
    EXPECT_FALSE(Run(718));
    EXPECT_FALSE(std::filesystem::exists(out));
}

TEST_F(Solid_Value_Filters, RefusalsWriteNothing)
{
    const std::string out = tmp.file("out.VnMod");
    Write_Opt_String(nullptr, "SOLID_NORMALIZE", "INPUT_SOLID", tmp.file("none.VnMod"));
    Write_Opt_String(nullptr, "SOLID_NORMALIZE", "OUTPUT_SOLID", out);
    EXPECT_FALSE(Run(711));
    EXPECT_FALSE(std::filesystem::exists(out));
}

}  // namespace

namespace {

std::string File_Bytes(const std::string& File)
{
    std::ifstream in(File, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The voxel loops run over X columns on the pool: one worker and four give the same files.
TEST_F(Solid_Value_Filters, OneWorkerAndFourWriteTheSameFiles)
{
    TSolid s;
    s.X_Min = 0, s.X_Spacing = 2, s.X_Nodes = 23, s.X_Max = 44;
    s.Y_Min = 0, s.Y_Spacing = 2, s.Y_Nodes = 17, s.Y_Max = 32;
    s.Z_Min = 0, s.Z_Spacing = 1, s.Z_Nodes = 11, s.Z_Max = 10;
    s.Initialize(0);
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> u(0, 1);
    for (int x = 0; x < s.X_Nodes; ++x)
        for (int y = 0; y < s.Y_Nodes; ++y)
            for (int z = 0; z < s.Z_Nodes; ++z) {
                const double r = u(rng);
                s.Save_Node(x, y, z, r < 0.1 ? N : r < 0.5 ? 0.0f : static_cast<float>(r * 10));
            }
    const std::string in = tmp.file("in.VnMod");
    ASSERT_TRUE(s.Save_Model(in));
    struct TRun {
        int command;
        const char* section;
        const char* output_key;
    };
    const TRun runs[] = {{711, "SOLID_NORMALIZE", "OUTPUT_SOLID"}, {725, "SOLID_STANDARDIZE", "OUTPUT_SOLID"},
                         {681, "SOLID2GRID", "OUTPUT_GRID"},      {709, "SOLID_MIN_ORE_FILTER", "OUTPUT_SOLID"},
                         {707, "SOLID_MAX_WASTE_FILTER", "OUTPUT_SOLID"}};
    Write_Opt_Double(nullptr, "SOLID_NORMALIZE", "MAX", 1);
    Write_Opt_Int(nullptr, "SOLID2GRID", "CONVERSION_TYPE", 7);
    Write_Opt_Double(nullptr, "SOLID_MIN_ORE_FILTER", "THICKNESS_CUTOFF", 2.5);
    Write_Opt_Double(nullptr, "SOLID_MAX_WASTE_FILTER", "THICKNESS_CUTOFF", 1.5);
    for (const TRun& r : runs) {
        Write_Opt_String(nullptr, r.section, "INPUT_SOLID", in);
        std::string files[2];
        for (int i = 0; i < 2; ++i) {
            files[i] = tmp.file(std::string(r.section) + std::to_string(i) + (r.command == 681 ? ".VnGrd" : ".VnMod"));
            Write_Opt_String(nullptr, r.section, r.output_key, files[i]);
            Configure_Thread_Pool(i == 0 ? 1 : 4);
            const bool ok = Run(r.command);
            Configure_Thread_Pool(0);
            ASSERT_TRUE(ok) << r.section;
        }
        const std::string a = File_Bytes(files[0]);
        EXPECT_FALSE(a.empty()) << r.section;
        EXPECT_EQ(a, File_Bytes(files[1])) << r.section;
    }
}

}  // namespace
