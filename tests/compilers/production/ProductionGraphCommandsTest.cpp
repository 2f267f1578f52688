// The production graph commands through the executor in batch mode: 548 saves the current
// borehole's graph and its picture, and reports a well it cannot draw; 547 without any graph
// fails with the nothing-to-draw message.

#include "compilers/production/Production_Commands.h"

#include "commands/Output_Services.h"
#include "commands/dmCommand.h"
#include "core/Conversions.h"
#include "plot2d/Diagram.h"
#include "settings/Settings.h"
#include "tests/common/Python_Check.h"
#include "tests/compilers/production/Production_Fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// Runs the commands through an executor that has only the production commands registered, on the
// wells of Production_Fixture.
class Production_Graph_Command_Test : public Production_Fixture {
protected:
    void SetUp() override
    {
        Production_Fixture::SetUp();
        TOutput_Services outputs;
        outputs.Embellish_Chart = [](Zb2D_Object&, int) { return true; };
        outputs.Embellish_Map = [](Zb2D_Object&, int, TSuperGrid*, int, int) { return true; };
        Open_Executor(Production_Commands::Register_Commands, std::move(outputs));
        // Each command keeps its output settings under its own name, so the display is switched
        // off once for each number.
        for (int command : {547, 548}) Write_Opt_Bool(nullptr, Command_Name_Of(command, true), "OUTPUT_2D_DISPLAY", false);
        Write_Opt_Real(nullptr, "PRODUCTION", "ASPECT_RATIO", 0.3);
        // Type 15 stacks daily water over cumulative water.
        Write_Opt_Int(nullptr, "PRODUCTION", "GRAPH_TYPE", 15);
    }
};

TEST_F(Production_Graph_Command_Test, Command548SavesTheChartAndItsPicture)
{
    const std::string root = Command_Name_Of(548, true);
    const std::string saved = tmp.file("w1.Vn2D"), png = tmp.file("w1.png");
    Write_Opt_String(nullptr, "GENERAL", "BOREHOLE_NAME", "W1");
    Write_Opt_Bool(nullptr, root, "OUTPUT_2D_SAVE", true);
    // Automatic naming is off and the file is named explicitly, so the test knows which path to
    // read back.
    Write_Opt_Bool(nullptr, root, "OUTPUT_2D_AUTOMATIC", false);
    Write_Opt_String(nullptr, root, "OUTPUT_2D_FILE", saved);
    Write_Opt_Bool(nullptr, root, "OUTPUT_2D_EXPORT", true);
    Write_Opt_Bool(nullptr, root, "OUTPUT_2D_EXPORT_PNG", true);
    Write_Opt_String(nullptr, root, "OUTPUT_2D_PNG_FILE_NAME", png);
    ASSERT_TRUE(Run(548)) << Logged();
    // The unknown formation of W1 reaches the error summary, which batch mode logs.
    EXPECT_TRUE(log.Has("not recognized within W1 production data listing.")) << Logged();

    // The saved file is loaded into a new chart, so the checks see what was written and not what
    // was in memory.
    Zb2D_Object back(zbChart);
    ASSERT_TRUE(back.LoadFromFile(saved)) << Logged();
    EXPECT_NE(back.Header().Layers.FindLayer("W1"), nullptr);
    EXPECT_GT(back.Count(), 10);
    ASSERT_TRUE(std::filesystem::exists(png)) << Logged();
    REQUIRE_PYTHON_MODULES({"PIL"}, "python3-pil");
    std::string out;
    // A second colour shows that the picture is more than its background.
    EXPECT_GT(Picture_Colour_Count(tmp.file("png.py"), png, out), 1) << out;
}

TEST_F(Production_Graph_Command_Test, Command548ReportsAWellItCannotDraw)
{
    for (const char* well : {"W4", "Nowhere", ""}) {
        SCOPED_TRACE(well);
        // The lines of the previous well are removed so that each pass has to produce its own
        // message.
        log.Lines.clear();
        Write_Opt_String(nullptr, "GENERAL", "BOREHOLE_NAME", well);
        EXPECT_FALSE(Run(548));
        EXPECT_TRUE(log.Has("Unable to create diagram for " + std::string(well))) << Logged();
    }
}

TEST_F(Production_Graph_Command_Test, Command547WithoutAnyGraphSaysThereIsNothingToDraw)
{
    // The wells have no production within 2020, so this filter leaves every one of them without a
    // graph.
    Write_Opt_Bool(nullptr, "TIME", "FILTER", true);
    Write_Opt_DateTime(nullptr, "TIME", "MIN_DATE", Encode_Date(2020, 1, 1));
    Write_Opt_DateTime(nullptr, "TIME", "MAX_DATE", Encode_Date(2020, 12, 31));
    EXPECT_FALSE(Run(547));
    EXPECT_TRUE(log.Has("message 1052")) << Logged();

    // The same command succeeds once the filter is off, which shows that the empty date range
    // caused the failure above.
    Write_Opt_Bool(nullptr, "TIME", "FILTER", false);
    log.Lines.clear();
    EXPECT_TRUE(Run(547)) << Logged();
}

}  // namespace
