// The grid family's rows run through the executor on a small grid give the grid that calling
// the tool directly gives; a failed tool fails the run; the grid display step does nothing with
// 2D and 3D output off and reports what is not built yet when it must draw.

#include "compilers/grid/Grid_Commands.h"

#include "commands/Command_Registry.h"
#include "commands/Executor_Services.h"
#include "commands/Master_Compiler.h"
#include "commands/Output_Services.h"
#include "commands/dmCommand.h"
#include "gridding/VN_Grid.h"
#include "modelling/Grid_Methods.h"
#include "settings/Logger.h"
#include "settings/Settings.h"
#include "tests/compilers/Compiler_Test_Env.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

// Runs grid commands by number and compares the files they write with those from direct calls of
// the same tools. Setup opens the executor with the grid rows and saves one input grid. Each test
// then writes the options of a section, calls Run, and judges the result by the grids read back
// through Nodes, by the files on disk or by the log. Options stay set between the runs of one
// test, so a later run starts from whatever the earlier steps wrote.
class Grid_Commands_Run : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        Open_Executor(Grid_Commands::Register_Commands);
        input = Save_Fixture("input.vngrd");
    }
    // 4 x 3 nodes with one null.
    std::string Save_Fixture(const std::string& name)
    {
        TVN_Grid g;
        g.Set_Dimensions_And_Allocate_Grid_Memory(0, 10, 4, 0, 10, 3);
        // The formula gives twelve different values from -5 at (0, 2) to 16 at (3, 0), so swapped
        // or shifted nodes change the comparison. The null takes the place of the 8 at (2, 1).
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 3; ++j) g.Save_Node(i, j, (i == 2 && j == 1) ? -1e27 : 5.0 * i - 3.0 * j + 1);
        const std::string file = tmp.file(name);
        EXPECT_TRUE(g.Save(file, false));
        return file;
    }
    // Reads the nodes column by column and assumes a grid of at least 4 x 3. A file that does not
    // load is recorded as a failure and gives an empty list, so two unreadable files cannot pass
    // as equal.
    std::vector<double> Nodes(const std::string& file)
    {
        std::unique_ptr<TVN_Grid> g;
        EXPECT_TRUE(Load_Grid_File(file, g));
        std::vector<double> out;
        if (!g) return out;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 3; ++j) out.push_back(g->Node(i, j));
        return out;
    }
    std::string input;
};

TEST_F(Grid_Commands_Run, ToolRowsGiveTheDirectGrid)
{
    struct Case {
        int command;
        const char* section;
        std::function<void(const std::string& s)> options;
        std::function<bool(const std::string& in, const std::string& out)> direct;
    };
    // Each direct call spells out all its arguments, also those whose options the row leaves
    // unwritten. The two grids therefore agree only if the command's values for unwritten options
    // have the same effect.
    const Case cases[] = {
        {302, "GRID_NORMALIZE",
         [](const std::string& s) {
             Write_Opt_Double(nullptr, s, "MIN", 0);
             Write_Opt_Double(nullptr, s, "MAX", 100);
         },
         [](const std::string& in, const std::string& out) { return Normalize_Grid_File(in, out, 0, 100); }},
        {321, "GRID_STANDARDIZE", [](const std::string& s) { Write_Opt_Bool(nullptr, s, "ABSOLUTES", true); },
         [](const std::string& in, const std::string& out) { return Standardize_Grid_File(in, out, true, false, 0); }},
        {306, "GRID_RANGE_FILTER",
         [](const std::string& s) {
             Write_Opt_Bool(nullptr, s, "LOW_PASS_FILTER", true);
             Write_Opt_Double(nullptr, s, "LOW_PASS_THRESHOLD", 4);
             Write_Opt_Bool(nullptr, s, "LOW_PASS_VALUE", true);
             Write_Opt_Double(nullptr, s, "LOW_PASS_REPLACEMENT", -7);
         },
         [](const std::string& in, const std::string& out) {
             return Range_Filter_Grid_File(in, out, true, 4, -7, false, 0, -1e27, false);
         }},
        {256, "GRID_TO_BOOLEAN",
         [](const std::string& s) {
             Write_Opt_Double(nullptr, s, "MIN", 2);
             Write_Opt_Double(nullptr, s, "MAX", 9);
             Write_Opt_Double(nullptr, s, "TRUE_VALUE", 1);
             Write_Opt_Bool(nullptr, s, "CONVENTIONAL", true);
         },
         [](const std::string& in, const std::string& out) {
             return Boolean_Filter_Grid_File(in, out, 2, 9, 0, 1, true, 0, 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        const std::string via_run = tmp.file(std::string(c.section) + "_run.vngrd");
        const std::string direct = tmp.file(std::string(c.section) + "_direct.vngrd");
        Write_Opt_String(nullptr, c.section, "INPUT_GRID", input);
        Write_Opt_String(nullptr, c.section, "OUTPUT_GRID", via_run);
        c.options(c.section);
        EXPECT_TRUE(Run(c.command));
        ASSERT_TRUE(c.direct(input, direct));
        // The comparison is exact, nulls included: the run must pass on the very same values, not
        // merely close ones.
        EXPECT_EQ(Nodes(via_run), Nodes(direct));
        // Without this, a tool that copied its input unchanged would pass, since both paths would
        // then give the same grid.
        EXPECT_NE(Nodes(via_run), Nodes(input));
    }
}

TEST_F(Grid_Commands_Run, FailedToolAndUnbuiltDisplayFail)
{
    Write_Opt_String(nullptr, "GRID_NORMALIZE", "INPUT_GRID", tmp.file("missing.vngrd"));
    Write_Opt_String(nullptr, "GRID_NORMALIZE", "OUTPUT_GRID", tmp.file("out.vngrd"));
    EXPECT_FALSE(Run(302));
    // The absent file matters further down too: it shows that the next run, not this one, wrote
    // the output.
    EXPECT_FALSE(std::filesystem::exists(tmp.file("out.vngrd")));

    // With 2D output on the display step needs the contour intervals, not built yet here.
    Write_Opt_String(nullptr, "GRID_NORMALIZE", "INPUT_GRID", input);
    Write_Opt_Bool(nullptr, "GENERAL", "CREATE_2D", true);
    // The log is emptied before each run whose message is checked, so an earlier run cannot supply
    // the line.
    log.Lines.clear();
    EXPECT_FALSE(Run(302));
    // The tool saves its grid before the display step, so a failed display still leaves the output
    // on disk.
    EXPECT_TRUE(std::filesystem::exists(tmp.file("out.vngrd")));
    EXPECT_TRUE(log.Has("Error: The contour interval setting is not built yet."));

    // The export is asked for and not built: the run fails after writing the grid.
    Write_Opt_Bool(nullptr, "GENERAL", "CREATE_2D", false);
    // 2D output has just been switched off again, which leaves the export as the step that fails.
    Write_Opt_Bool(nullptr, "GRID_EXPORT", "EXPORT", true);
    log.Lines.clear();
    EXPECT_FALSE(Run(302));
    EXPECT_TRUE(log.Has("Error: The grid export is not built yet."));
    int exported = 0;
    Executor_Services().Export_Grid = [&](int, const std::string& file) {
        // The comparison adds 1 or 0, so only calls that name the tool's output file are counted.
        exported += file == tmp.file("out.vngrd");
        return true;
    };
    // The settings are those of the failed run above; the export service now in place is what
    // turns the result into success.
    EXPECT_TRUE(Run(302));
    EXPECT_EQ(exported, 1);
}

}  // namespace
