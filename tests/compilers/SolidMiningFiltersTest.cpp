// The mining filters through the executor on a Boolean solid of hand-made columns: each front
// end reaches the ore filter with its own mode and cutoff, and the stripping filter nulls the
// waste above the first ore of each column.

#include "compilers/solid/Solid_Commands.h"

#include "modelling/Solid_Core.h"
#include "settings/Settings.h"
#include "tests/compilers/Compiler_Test_Env.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <utility>
#include <vector>

namespace {

// Writes a one-row solid of hand-made columns, runs a mining filter command on it and compares the
// whole output solid with the expected columns. Columns are listed from the top down on both
// sides, so Write and Read each reverse the layer order. Nulls read back are turned into this one
// constant, which makes exact comparison possible. One table drives the commands, with options
// written as settings that stay in force from case to case.
constexpr float N = -1e27f;

class Solid_Mining_Filters : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        Open_Executor(Solid_Commands::Register_Commands);
    }
    // Columns at x = 10, 15, ..., listed from the top layer down; layers 1 apart.
    void Write(const std::vector<std::vector<float>>& Top_Down)
    {
        TSolid s;
        s.X_Min = 10, s.X_Spacing = 5, s.X_Nodes = static_cast<int>(Top_Down.size());
        s.X_Max = 10 + 5 * (s.X_Nodes - 1);
        s.Y_Min = 20, s.Y_Spacing = 5, s.Y_Nodes = 1, s.Y_Max = 20;
        // The first column sets the height for the whole solid, so the others must be at least as
        // long or the copy below would read past their end.
        const int n = static_cast<int>(Top_Down[0].size());
        s.Z_Min = 0, s.Z_Spacing = 1, s.Z_Nodes = n, s.Z_Max = n - 1;
        s.Initialize(0);
        // Entry k from the top lands in layer n - 1 - k: with five layers the first entry goes to
        // layer 4 and the last to layer 0.
        for (int x = 0; x < s.X_Nodes; ++x)
            for (int k = 0; k < n; ++k) s.Save_Node(x, 0, n - 1 - k, Top_Down[x][k]);
        s.MetaData = {"line"};
        ASSERT_TRUE(s.Save_Model(in));
    }
    std::vector<std::vector<float>> Read()
    {
        TSolid s;
        std::string name = out;
        std::vector<std::vector<float>> c;
        // A solid that cannot be loaded yields no columns, which the column count check catches.
        if (!s.Load_Model(name, true)) return c;
        for (int x = 0; x < s.X_Nodes; ++x) {
            c.emplace_back();
            for (int k = s.Z_Nodes - 1; k >= 0; --k) c.back().push_back(TSolid::Is_Null(s.Node(x, 0, k)) ? N : s.Node(x, 0, k));
        }
        return c;
    }
    // Both names are set while the fixture is constructed, before SetUp runs, so Write and Read
    // can rely on them.
    std::string in = tmp.file("in.VnMod"), out = tmp.file("out.VnMod");
};

TEST_F(Solid_Mining_Filters, EachFilterOnItsColumns)
{
    struct TCase {
        const char* what;
        int command;
        const char* section;
        std::vector<std::pair<std::string, std::string>> options;  // "SECTION KEY" -> value
        std::vector<std::vector<float>> input, want;
    };
    // The first column has an ore zone one layer thick and another of two, with single waste
    // layers above and between; the second has no ore and one null.
    const std::vector<std::vector<float>> two = {{0, 1, 0, 1, 1}, {0, N, 0, 0, 0}};
    // With layers 1 apart, a waste cutoff of 1.5 fills the single layers in the ore column, while
    // an ore cutoff of 2 drops the one-layer zone and keeps the zone exactly 2 thick. In the
    // contiguous case the upper zone has 1 waste over 1 ore and the lower 1 over 2, so the limit
    // of 0.6 falls between the ratios 1 and 0.5.
    const TCase cases[] = {
        {"max waste fills thin partings", 707, "SOLID_MAX_WASTE_FILTER", {{"THICKNESS_CUTOFF", "1.5"}}, two,
         {{1, 1, 1, 1, 1}, {0, N, 0, 0, 0}}},
        {"min ore, cutoff 0 changes nothing", 709, "SOLID_MIN_ORE_FILTER", {{"THICKNESS_CUTOFF", "0"}}, two, two},
        {"min ore drops thin zones", 709, "SOLID_MIN_ORE_FILTER", {{"THICKNESS_CUTOFF", "2"}}, two,
         {{0, 0, 0, 1, 1}, {0, N, 0, 0, 0}}},
        {"min total ore empties poor columns, nulls too", 710, "SOLID_MIN_TOTAL_ORE", {{"THICKNESS_CUTOFF", "1"}},
         two, {{0, 1, 0, 1, 1}, {0, 0, 0, 0, 0}}},
        {"stripping ratio, method 5 as total", 728, "SOLID_STRIPPING_RATIO",
         {{"VOLUMETRICS STRIPPING_METHOD", "5"}, {"VOLUMETRICS MAX_STRIPPING_RATIO", "0.6"}},
         {{0, 1, 0, 1, 1}, {0, 1, 1, 1, 1}}, {{0, 0, 0, 0, 0}, {0, 1, 1, 1, 1}}},
        {"stripping ratio, contiguous", 728, "SOLID_STRIPPING_RATIO",
         {{"VOLUMETRICS STRIPPING_METHOD", "1"}, {"VOLUMETRICS MAX_STRIPPING_RATIO", "0.6"}},
         {{0, 1, 0, 1, 1}}, {{0, 0, 0, 1, 1}}},
        {"stripping ratio, total over zones", 728, "SOLID_STRIPPING_RATIO",
         {{"VOLUMETRICS STRIPPING_METHOD", "2"}, {"VOLUMETRICS MAX_STRIPPING_RATIO", "0.9"}},
         {{0, 1, 0, 1, 1}}, {{0, 0, 0, 0, 0}}},
        {"stripping to the first ore", 727, "SOLID_STRIPPING_FILTER",
         {{"LOW_FILTER", "1"}, {"LOW_FILTER_VALUE", "0.5"}, {"HIGH_FILTER", "0"}},
         {{0, N, 0, 1, 0}, {0, 0, 0, 0, 0}}, {{N, N, N, 1, 0}, {N, N, N, N, N}}},
        {"stripping with both limits off", 727, "SOLID_STRIPPING_FILTER", {{"LOW_FILTER", "0"}, {"HIGH_FILTER", "0"}},
         {{N, 0, 1}}, {{N, 0, 1}}},
        {"stripping above a high limit", 727, "SOLID_STRIPPING_FILTER",
         {{"LOW_FILTER", "0"}, {"HIGH_FILTER", "1"}, {"HIGH_FILTER_VALUE", "0.5"}}, {{1, 1, 0, 1}}, {{N, N, 0, 1}}},
    };
    for (const TCase& c : cases) {
        Write(c.input);
        // A leftover solid from the previous case must not pass for this one's result.
        std::filesystem::remove(out);
        Write_Opt_String(nullptr, c.section, "INPUT_SOLID", in);
        Write_Opt_String(nullptr, c.section, "OUTPUT_SOLID", out);
        // Options are not cleared between cases, which is why each stripping filter case sets both
        // LOW_FILTER and HIGH_FILTER, even to switch one off.
        for (const auto& [key, value] : c.options) {
            // A blank splits off a section of its own: "VOLUMETRICS STRIPPING_METHOD" goes to
            // section VOLUMETRICS, while a plain "THICKNESS_CUTOFF" goes to the command's section.
            const std::size_t blank = key.find(' ');
            if (blank == std::string::npos)
                Write_Opt_String(nullptr, c.section, key, value);
            else
                Write_Opt_String(nullptr, key.substr(0, blank), key.substr(blank + 1), value);
        }
        ASSERT_TRUE(Run(c.command)) << c.what;
        const auto got = Read();
        ASSERT_EQ(got.size(), c.want.size()) << c.what;
        for (std::size_t x = 0; x < got.size(); ++x) {
            ASSERT_EQ(got[x].size(), c.want[x].size()) << c.what;
            // Exact equality holds because the voxels are 0, 1 or the null constant that Read puts
            // in.
            for (std::size_t k = 0; k < got[x].size(); ++k)
                EXPECT_EQ(got[x][k], c.want[x][k]) << c.what << " column " << x << " layer " << k << " from the top";
        }
    }
}

TEST_F(Solid_Mining_Filters, ASurfaceGridThatCannotBeLoadedWritesNothing)
{
    Write({{0, 1, 1}});
    Write_Opt_String(nullptr, "SOLID_MIN_ORE_FILTER", "INPUT_SOLID", in);
    Write_Opt_String(nullptr, "SOLID_MIN_ORE_FILTER", "OUTPUT_SOLID", out);
    Write_Opt_Bool(nullptr, "SOLID_MIN_ORE_FILTER", "USE_GRID", true);
    // The file is never created, so the run has to fail on the grid although the input solid
    // itself is there.
    Write_Opt_String(nullptr, "SOLID_MIN_ORE_FILTER", "GRID_FILE", tmp.file("none.VnGrd"));
    EXPECT_FALSE(Run(709));
    EXPECT_FALSE(std::filesystem::exists(out));
}

}  // namespace
