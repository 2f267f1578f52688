// Point sets from datasheet rows: the XYZG extractor on a fixture sheet with its summary, the
// G rules, decimation and duplicates; the XYZ extractor with Z, directions and the filter.

#include "datasheet/XYZ_Extract.h"

#include "datasheet/SuperGrid_Core.h"
#include "tests/datasheet/Gator_Env.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

std::vector<std::string> Lines_Of(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        lines.push_back(l);
    }
    return lines;
}

// A plain sheet of X, Y, Z (metres), G rows.
void XYZG_Sheet(TSuperGrid& g, const std::vector<std::vector<std::string>>& rows)
{
    g.Define_Column(2, "X", ctXY, XY_LCS_Meters, taRightJustify);
    g.Define_Column(3, "Y", ctXY, XY_LCS_Meters, taRightJustify);
    g.Define_Column(4, "Z", ctZVALUE, Linear_Meters, taRightJustify);
    g.Define_Column(5, "G", ctTEXT, Units_Undefined, taRightJustify);
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            if (!rows[r][c].empty()) g.Add(2 + int(c), g.FixedRows() + int(r), rows[r][c]);
}

}  // namespace

class XYZExtract : public Gator_Env {};

TEST_F(XYZExtract, FixtureSheetGivesItsPointsAndTheGoldenSummary)
{
    TSuperGrid g(Datasheet_Personality);
    ASSERT_TRUE(g.XML_Load(std::string(VN_TEST_DATA_DIR) + "/datasheet/XYZG_Samples.vnDat"));
    Write_Opt_Bool(nullptr, "SPATIAL_FILTER", "ACTIVE", true);
    TXYZG_Rules rules;
    rules.remove_duplicates = true;
    rules.filter_g = true;
    rules.discard_highs = true;
    rules.discard_highs_cutoff = 10;
    rules.replace_lows = true;
    rules.replace_lows_cutoff = 0.5;
    rules.replace_lows_replacement = 0.5;
    rules.show_report = true;
    TParticles p;
    ASSERT_TRUE(Datasheet_XYZG_To_Particles(&g, 2, 3, 4, 5, rules, 1, false, p, "Solid Modeling"));

    struct Expected {
        int id;
        double x, y, z, g;
    } expected[] = {{2, 100, 200, 3.048, 1.5},
                    {3, 110, 205, 6.096, 0.5},
                    {7, 150, 225, 18.288, 2.5},
                    {9, 160, 230, 21.336, 3.3},
                    {11, 175, 240, 1.6764, 4}};
    ASSERT_EQ(p.Population, 5);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const auto k = static_cast<std::size_t>(i);
        EXPECT_EQ(p.ID.Dat[k], expected[i].id);
        EXPECT_EQ(p.X3.Dat[k], expected[i].x);
        EXPECT_EQ(p.Y3.Dat[k], expected[i].y);
        EXPECT_NEAR(p.Z3.Dat[k], expected[i].z, 1e-9) << "feet become the project's metres";
        EXPECT_EQ(p.G.Dat[k], expected[i].g);
    }
    EXPECT_DOUBLE_EQ(p.G.Average, (1.5 + 0.5 + 2.5 + 3.3 + 4) / 5);

    const std::vector<std::string> golden = {
        "Data Extraction Summary",
        "",
        "   Menu Settings:",
        "",
        "      Spatial (XYZ) Filtering ........... True",
        "         X (Easting) Filter ............. False",
        "            Minimum X ................... 0.0",
        "            Maximum X ................... 0.0",
        "         Y (Northing) Filter ............ False",
        "            Minimum Y ................... 0.0",
        "            Maximum Y ................... 0.0",
        "         Z (Elevation) Filter ........... False",
        "            Minimum Z ................... 0.0",
        "            Maximum Z ................... 0.0",
        "         Upper Surface Filter ........... False",
        "            Grid File ................... ",
        "         Lower Surface Filter ........... False",
        "            Grid File ................... ",
        "",
        "         Remove Duplicates .............. True",
        "      Filter Based On G-Values .......... True",
        "         Discard Low Values ............. False",
        "            Low Cutoff .................. 0.0",
        "         Discard High Values ............ True",
        "            High Cutoff ................. 10.0",
        "         Replace Low Values ............. True",
        "            Low Value Cutoff ............ 0.5",
        "            Low Value Replacement ....... 0.5",
        "         Replace High Values ............ False",
        "            High Value Cutoff ........... 0.0",
        "            High Value Replacement ...... 0.0",
        "      Decimation Interval ............... 1",
        "",
        "   Statistics:",
        "",
        "      X-Min ........ 100.0",
        "      X-Max ........ 175.0",
        "      Y-Min ........ 200.0",
        "      Y-Max ........ 240.0",
        "      Z-Min ........ 1.6764",
        "      Z-Max ........ 21.336",
        "      G-Min ........ 0.5",
        "      G-Max ........ 4.0",
        "",
        "      Population ... 5",
        "",
        "      Points Removed By Filters:",
        "",
        "         Points Removed By Filters:",
        "",
        "            XYZ Filters ........ 0",
        "            Upper-Surface ...... 0",
        "            Lower-Surface ...... 0",
        "            Polygon ............ 0",
        "",
        "         Duplicates ......... 1",
        "         G-Filters .......... 1",
        "",
        "      Replaced Points ....... 1",
        "",
        "Errors / Warnings:",
        "",
        "   Duplicate Point Removed: X = 100.00005  Y = 200.0  Z = 3.048",
    };
    EXPECT_EQ(Lines_Of(Read_File(project_folder + "untitled.txt")), golden);
    EXPECT_TRUE(log.Has_Line_Containing("Info: The extraction summary was written to " + project_folder +
                                        "untitled.txt"));
}

TEST_F(XYZExtract, DecimationCountsOnlyRowsThatPassTheRules)
{
    TSuperGrid g;
    XYZG_Sheet(g, {{"1", "0", "0", "1"},
                   {"2", "0", "0", "99"},  // discarded: does not advance the counter
                   {"3", "0", "0", "1"},
                   {"4", "0", "0", "1"},
                   {"5", "0", "0", "1"},
                   {"6", "0", "0", "1"},
                   {"7", "0", "0", "1"},
                   {"8", "0", "0", "1"}});
    TXYZG_Rules rules;
    rules.filter_g = true;
    rules.discard_highs = true;
    rules.discard_highs_cutoff = 50;
    rules.decimation_interval = 3;
    TParticles p;
    ASSERT_TRUE(Datasheet_XYZG_To_Particles(&g, 2, 3, 4, 5, rules, 1, false, p, ""));
    EXPECT_EQ(p.X3.Dat, (std::vector<double>{1, 5, 8}));

    for (int bad : {0, -2}) {
        SCOPED_TRACE(bad);
        log.Lines.clear();
        rules.decimation_interval = bad;
        TParticles q;
        EXPECT_FALSE(Datasheet_XYZG_To_Particles(&g, 2, 3, 4, 5, rules, 1, false, q, ""));
        EXPECT_TRUE(log.Has_Line_Containing("Error: The decimation interval must be 1 or more (" +
                                            std::to_string(bad) + ")"));
    }
}

TEST_F(XYZExtract, GRulesCompareStrictlyAndReplaceTwice)
{
    TSuperGrid g;
    XYZG_Sheet(g, {{"1", "0", "0", "5"}, {"2", "0", "0", "1"}, {"3", "0", "0", "10"}, {"4", "0", "0", "3"}});
    TXYZG_Rules rules;
    rules.filter_g = true;
    rules.discard_lows = true;
    rules.discard_lows_cutoff = 1;     // 1 is kept and then replaced twice, like 3
    rules.replace_lows = true;
    rules.replace_lows_cutoff = 4;     // 3 becomes 20 ...
    rules.replace_lows_replacement = 20;
    rules.replace_highs = true;
    rules.replace_highs_cutoff = 10;   // ... which is above 10 and becomes 7; 10 itself stays
    rules.replace_highs_replacement = 7;
    rules.show_report = true;
    TParticles p;
    ASSERT_TRUE(Datasheet_XYZG_To_Particles(&g, 2, 3, 4, 5, rules, 1, false, p, ""));
    EXPECT_EQ(p.G.Dat, (std::vector<double>{5, 7, 10, 7}));
    const std::vector<std::string> summary = Lines_Of(Read_File(project_folder + "untitled.txt"));
    EXPECT_NE(std::find(summary.begin(), summary.end(), "      Replaced Points ....... 4"), summary.end());
}

TEST_F(XYZExtract, DuplicatesAreRemovedOnlyWhileTheFilterIsActive)
{
    TSuperGrid g;
    XYZG_Sheet(g, {{"10", "10", "1", "1"}, {"10.00005", "10", "1", "2"}, {"10.001", "10", "1", "3"}});
    TXYZG_Rules rules;
    rules.remove_duplicates = true;
    TParticles off;
    ASSERT_TRUE(Datasheet_XYZG_To_Particles(&g, 2, 3, 4, 5, rules, 1, false, off, ""));
    EXPECT_EQ(off.Population, 3);
    Write_Opt_Bool(nullptr, "SPATIAL_FILTER", "ACTIVE", true);
    TParticles on;
    ASSERT_TRUE(Datasheet_XYZG_To_Particles(&g, 2, 3, 4, 5, rules, 1, false, on, ""));
    EXPECT_EQ(on.G.Dat, (std::vector<double>{1, 3}));

    // One point with the report on writes no summary.
    TSuperGrid one;
    XYZG_Sheet(one, {{"1", "1", "1", "1"}});
    rules.show_report = true;
    TParticles single;
    ASSERT_TRUE(Datasheet_XYZG_To_Particles(&one, 2, 3, 4, 5, rules, 1, false, single, ""));
    EXPECT_FALSE(std::filesystem::exists(project_folder + "untitled.txt"));
}

TEST_F(XYZExtract, MissingZUnitsStopTheXYZGExtractor)
{
    TSuperGrid g;
    XYZG_Sheet(g, {{"1", "1", "1", "1"}});
    g.ColUnit[4] = Units_Undefined;
    TParticles p;
    EXPECT_FALSE(Datasheet_XYZG_To_Particles(&g, 2, 3, 4, 5, TXYZG_Rules(), 1, false, p, ""));
    EXPECT_TRUE(log.Has_Line_Containing("Units must be specified for column: Z (4)"));
}

TEST_F(XYZExtract, XYZPointsWithoutZAreNotTestedAgainstTheZRange)
{
    Write_Opt_Bool(nullptr, "SPATIAL_FILTER", "ACTIVE", true);
    Write_Opt_Bool(nullptr, "SPATIAL_FILTER", "Z_FILTER", true);
    Write_Opt_Double(nullptr, "SPATIAL_FILTER", "Z_MIN", 100);
    Write_Opt_Double(nullptr, "SPATIAL_FILTER", "Z_MAX", 200);
    TSuperGrid g;
    XYZG_Sheet(g, {{"1", "2", "150"}, {"3", "4", "50"}});
    TParticles flat;
    ASSERT_TRUE(Datasheet_XYZ_To_Particles(&g, 2, 3, -1, -1, -1, 1, false, flat, ""));
    EXPECT_EQ(flat.Population, 2);
    EXPECT_EQ(flat.Z3.Dat, (std::vector<double>{0, 0}));
    TParticles withz;
    ASSERT_TRUE(Datasheet_XYZ_To_Particles(&g, 2, 3, 4, -1, -1, 1, false, withz, ""));
    EXPECT_EQ(withz.Z3.Dat, (std::vector<double>{150}));
    EXPECT_EQ(withz.ID.Dat, (std::vector<std::int32_t>{1}));
}

TEST_F(XYZExtract, DirectionsAndStrikes)
{
    TSuperGrid g;
    g.Define_Column(2, "X", ctXY, XY_LCS_Meters, taRightJustify);
    g.Define_Column(3, "Y", ctXY, XY_LCS_Meters, taRightJustify);
    Fill(g, {{"0", "0", "30", "45"}, {"1", "0", "120", "10"}, {"2", "0", "200", ""}, {"3", "0", "N30W", "5"}});
    struct Case {
        bool strike;
        std::vector<double> azi, dip;
    } cases[] = {{false, {30, 120, No_Data_Value, 330}, {45, 10, No_Data_Value, 5}},
                 {true, {300, 30, No_Data_Value, 240}, {45, 10, No_Data_Value, 5}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strike);
        Write_Opt_Bool(nullptr, "GENERAL", "DIRECTION_IS_STRIKE", c.strike);
        TParticles p;
        ASSERT_TRUE(Datasheet_XYZ_To_Particles(&g, 2, 3, -1, 4, 5, 1, false, p, ""));
        EXPECT_EQ(p.Azi1.Dat, c.azi);
        EXPECT_EQ(p.Dip1.Dat, c.dip);
    }
}

TEST_F(XYZExtract, TooFewPointsAndBadColumnsReportAndFail)
{
    TSuperGrid g;
    XYZG_Sheet(g, {{"1", "2", "3"}});
    TParticles p;
    Set_Dialog_Batch_Mode(true);
    EXPECT_FALSE(Datasheet_XYZ_To_Particles(&g, 2, 3, 4, -1, -1, 2, false, p, "Volumetrics"));
    EXPECT_TRUE(log.Has_Line_Containing("Warning: This program (Volumetrics) requires at least 2 data points."));
    EXPECT_FALSE(Datasheet_XYZ_To_Particles(&g, 2, 150, 4, -1, -1, 1, false, p, ""));
    EXPECT_EQ(p.Population, 0);
}
