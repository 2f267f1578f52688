// The variogram analysis (820): the report's lines, and through the executor the refusal of two
// points and a run with the matrix off that finishes no chart.

#include "compilers/stats/Stats_Commands.h"
#include "compilers/stats/Vario_Plex.h"

#include "commands/dmCommand.h"
#include "core/Conversions.h"
#include "datasheet/SuperGrid_Core.h"
#include "modelling/GeoStat_Core.h"
#include "settings/Settings.h"
#include "tests/compilers/Compiler_Test_Env.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

TEST(Vario_Report, LinesArePaddedToFortySixCharacters)
{
    TGeoStat g;
    g.Spoke_Spacing = 22.5;
    g.Spoke_Tolerance = 11.25;
    g.Distance_Increment = 10.5;
    g.Distance_Tolerance = 5.25;
    g.Cutoff_Distance = 300;
    // The expected name comes from TGeoStat::Variogram_Names[2], not from the record's own name
    // "V2", so the best index and the filled record 0 stay independent.
    g.best_variogram = 2;
    g.best_correlation = 0.971;
    for (int i = 0; i < 8; ++i) g.Variograms[static_cast<std::size_t>(i)].name = "V" + std::to_string(i);
    TVariogram_Rec& v = g.Variograms[0];
    // The values exercise rounding: directions keep one decimal (30.25 prints as 30.3), while
    // ranges keep up to two (60.125 prints as 60.13) and at least one (120 prints as 120.0).
    v.correlation = 0.971, v.nugget = 1.5, v.relative_sill = 2.25, v.major_direction = 30.25;
    v.major_range = 120, v.minor_direction = 120.25, v.minor_range = 60.125;
    const std::vector<std::string> lines = Vario_Report_Lines(g);
    const std::vector<std::string> head = {
        "Spoke Spacing: .............................. 22.5 Degrees",
        "Spoke Tolerance: ............................ +/- 11.25 Degrees",
        "Distance Increment: ......................... 10.5",
        "Distance Tolerance: ......................... +/- 5.25",
        "Maximum Cutoff Distance: .................... 300.0",
        "Best Variogram (i.e. Best Correlation): ..... " + std::string(TGeoStat::Variogram_Names[2]),
        "Correlation Coefficient of Best Variogram: .. 0.97",
        "",
        "V0:",
        "  Correlation Coefficient: .................. 0.97",
        "  Nugget: ................................... 1.5",
        "  Sill: ..................................... 2.25",
        "  Major Axis Direction: ..................... 30.3 Degrees",
        "  Major Axis Range: ......................... 120.0",
        "  Minor Axis Direction: ..................... 120.3 Degrees",
        "  Minor Axis Range: ......................... 60.13",
        "",
        "V1:",
    };
    // Seven summary lines, then nine per variogram: a blank, the name and seven values, 79 in all.
    ASSERT_EQ(lines.size(), 7u + 8 * 9);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(head.size())), head);
    // V7 was given only a name, so its range prints as 0.0; no blank line follows the last block.
    EXPECT_EQ(lines.back(), "  Minor Axis Range: ......................... 0.0");
}

namespace {

class Vario_Plex : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        TOutput_Services outputs;
        outputs.Embellish_Chart = [this](Zb2D_Object&, int) {
            ++charts;
            return true;
        };
        Open_Executor(Stats_Commands::Register_Commands, std::move(outputs));
        // These column numbers must match the ones Fill defines and writes.
        Write_Opt_Int(nullptr, "MAP", "X_COLUMN", 2);
        Write_Opt_Int(nullptr, "MAP", "Y_COLUMN", 3);
        Write_Opt_Int(nullptr, "MAP", "Z_COLUMN", 4);
        Write_Opt_Bool(nullptr, "VARIO", "AUTOMATIC_SAMPLING", true);
        Write_Opt_Bool(nullptr, "VARIO", "CREATE_VARIOGRAM_MATRIX", false);
        Write_Opt_Bool(nullptr, "VARIO", "CREATE_VARIOGRAM_REPORT", false);
    }
    // Lays n points on a grid six wide with a spacing of 10; point 7 lands at (10, 10). Data
    // starts at row 1, hence n + 1 rows.
    void Fill(int n)
    {
        sheet.Clear(6, n + 1);
        sheet.Define_Column(2, "X", ctTEXT, Units_Undefined, 20, taLeftJustify);
        sheet.Define_Column(3, "Y", ctTEXT, Units_Undefined, 20, taLeftJustify);
        sheet.Define_Column(4, "Z", ctTEXT, Units_Undefined, 20, taLeftJustify);
        for (int i = 0; i < n; ++i) {
            // The integer division i / 6 is intended: it gives the row of the grid.
            const double x = (i % 6) * 10.0, y = (i / 6) * 10.0;
            sheet.Add(2, i + 1, Float_To_Invariant_Text(x));
            sheet.Add(3, i + 1, Float_To_Invariant_Text(y));
            sheet.Add(4, i + 1, Float_To_Invariant_Text(std::sin(x / 17) * 5 + y / 3));
        }
    }
    TSuperGrid sheet{Generic_Personality};
    int charts = 0;
};

}  // namespace

TEST_F(Vario_Plex, TwoPointsFailAndTheMatrixOffFinishesNoChart)
{
    Fill(2);
    EXPECT_FALSE(Run(820, &sheet));
    Fill(36);
    EXPECT_TRUE(Run(820, &sheet)) << (log.Lines.empty() ? "" : log.Lines.back());
    // The counter is not reset between the runs, so zero covers the refused run as well.
    EXPECT_EQ(charts, 0);
}

TEST_F(Vario_Plex, TheMatrixIsFinishedAsTheChart)
{
    Fill(36);
    // Overrides the false written by SetUp, so it has to come before Run.
    Write_Opt_Bool(nullptr, "VARIO", "CREATE_VARIOGRAM_MATRIX", true);
    Write_Opt_Bool(nullptr, "GENERAL", "CREATE_2D", true);
    const std::string root = Command_Name_Of(820, true);
    Write_Opt_Bool(nullptr, root, "OUTPUT_2D_SAVE", true);
    Write_Opt_Bool(nullptr, root, "OUTPUT_2D_AUTOMATIC", false);
    Write_Opt_String(nullptr, root, "OUTPUT_2D_FILE", project_folder + "vario.Vn2D");
    Write_Opt_Bool(nullptr, root, "OUTPUT_2D_DISPLAY", false);
    EXPECT_TRUE(Run(820, &sheet)) << (log.Lines.empty() ? "" : log.Lines.back());
    EXPECT_EQ(charts, 1);
    EXPECT_TRUE(std::filesystem::exists(project_folder + "vario.Vn2D"));
}
