// The ion builder: its conversion factors against molar masses from standard atomic weights,
// the conversions of one sample, nitrate as NO3-N, the no-data balance, the samples skipped for
// cells that are not numbers, and the filters of the commands that switch them off.

#include "compilers/hydrochem/Ion_Builder.h"

#include "core/Conversions.h"
#include "datasheet/SuperGrid_Core.h"
#include "settings/Settings.h"
#include "tests/common/Python_Check.h"
#include "tests/compilers/Compiler_Test_Env.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

const char* const Ion_Columns =
    "[HYDROCHEM]\nNA_COLUMN=2\nK_COLUMN=3\nCA_COLUMN=4\nMG_COLUMN=5\nCL_COLUMN=6\nHCO3_COLUMN=7\nCO3_COLUMN=8\n"
    "SO4_COLUMN=9\n";

class Ion_Builder : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        Open_Executor([](TCommand_Registry&) {}, {}, Ion_Columns);
    }
    // One row per sample: Na K Ca Mg Cl HCO3 CO3 SO4, then nitrate in column 10.
    void Fill(const std::vector<std::vector<std::string>>& rows)
    {
        sheet.Clear(12, static_cast<int>(rows.size()) + 2);
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                sheet.Add(2 + static_cast<int>(c), sheet.FixedRows() + static_cast<int>(r), rows[r][c]);
    }
    TSuperGrid sheet;
};

}  // namespace

// Each factor is the ion's valence over its molar mass, computed apart from the code.
TEST_F(Ion_Builder, FactorsAreValenceOverMolarMass)
{
    Write_Opt_Bool(nullptr, "HYDROCHEM", "CONVERT_MGL_TO_MEQL", true);
    Fill({{"1", "1", "1", "1", "1", "1", "1", "1"}});
    TIon_Builder b(532, &sheet, false);
    ASSERT_TRUE(b.ProcessMe()) << ::testing::PrintToString(log.Lines);
    ASSERT_EQ(b.List.size(), 1u);
    const TIon& ion = b.List[0];
    REQUIRE_PYTHON();
    std::string out;
    ASSERT_TRUE(Run_Python(tmp.file("factors.py"),
                           "w = dict(Na=22.98976928, K=39.0983, Ca=40.078, Mg=24.305, Cl=35.453, H=1.008,"
                           " C=12.011, O=15.999, S=32.06, N=14.007)\n"
                           "ions = [('Na', 1, w['Na']), ('K', 1, w['K']), ('Ca', 2, w['Ca']), ('Mg', 2, w['Mg']),"
                           " ('Cl', 1, w['Cl']), ('HCO3', 1, w['H'] + w['C'] + 3 * w['O']),"
                           " ('CO3', 2, w['C'] + 3 * w['O']), ('SO4', 2, w['S'] + 4 * w['O']),"
                           " ('NO3', 1, w['N'] + 3 * w['O']), ('NO3N', 1, w['N'])]\n"
                           "print(' '.join('%.10g' % (v / m) for _, v, m in ions))\n",
                           out))
        << out;
    std::istringstream in(out);
    const double got[] = {ion.Na, ion.K, ion.Ca, ion.Mg, ion.Cl, ion.HCO3, ion.CO3, ion.SO4, 1 / 62.0049, 1 / 14.0067};
    const char* names[] = {"Na", "K", "Ca", "Mg", "Cl", "HCO3", "CO3", "SO4", "NO3", "NO3-N"};
    for (int i = 0; i < 10; ++i) {
        double expected = 0;
        in >> expected;
        EXPECT_NEAR(got[i], expected, expected * 0.0005) << names[i];
    }
}

// Conversion, TDS and sums of single samples.
TEST_F(Ion_Builder, ConvertsOneSample)
{
    Write_Opt_Bool(nullptr, "HYDROCHEM", "CONVERT_MGL_TO_MEQL", true);
    Fill({{"100", "", "", "", "", "", "", ""}});
    {
        // Blank major cells pass the row over.
        TIon_Builder b(361, &sheet, false);
        ASSERT_TRUE(b.ProcessMe());
        EXPECT_TRUE(b.List.empty());
    }
    Fill({{"100", "0", "0", "0", "0", "0", "0", "0"}});
    TIon_Builder b(361, &sheet, false);
    ASSERT_TRUE(b.ProcessMe()) << ::testing::PrintToString(log.Lines);
    ASSERT_EQ(b.List.size(), 1u);
    EXPECT_NEAR(b.List[0].Na, 4.35, 1e-12);
    EXPECT_DOUBLE_EQ(b.List[0].TDS, 100);
    EXPECT_DOUBLE_EQ(b.List[0].Balance, 100);
    EXPECT_EQ(b.List[0].Row, sheet.FixedRows());
    EXPECT_EQ(b.Na_Stats.Max, 100);  // the range is of the values as read
    EXPECT_TRUE(log.Has("Loading ion data ..."));
}

// Nitrate of command 532 (section PIPER) as NO3-N: meq/L from the nitrogen mass, TDS from the
// NO3 mass; a blank nitrate cell contributes nothing.
TEST_F(Ion_Builder, NitrateAsNitrogen)
{
    Write_Opt_Bool(nullptr, "HYDROCHEM", "CONVERT_MGL_TO_MEQL", true);
    Write_Opt_Bool(nullptr, "PIPER", "INCLUDE_NITRATE", true);
    Write_Opt_Bool(nullptr, "PIPER", "NITRATE_AS_NO3", false);
    Write_Opt_Int(nullptr, "PIPER", "NITRATE_COLUMN", 10);
    Fill({{"0", "0", "0", "0", "0", "0", "0", "0", "10"}, {"0", "0", "0", "0", "0", "0", "0", "0", ""}});
    TIon_Builder b(532, &sheet, false);
    ASSERT_TRUE(b.ProcessMe()) << ::testing::PrintToString(log.Lines);
    ASSERT_EQ(b.List.size(), 2u);
    EXPECT_NEAR(b.List[0].NO3, 10 / 14.0067, 1e-12);
    EXPECT_NEAR(b.List[0].TDS, 10 / 14.0067 * 62.0049, 1e-9);
    EXPECT_NEAR(b.List[0].Anions, 10 / 14.0067, 1e-12);
    EXPECT_EQ(b.Nitrate_Input_Name, "NO3-N");
    EXPECT_EQ(b.List[1].NO3, 0);
    EXPECT_EQ(b.Nitrate_Stats.Min, 0);
    EXPECT_EQ(b.Nitrate_Stats.Max, 10);
    // The same column as an additional anion is refused.
    Write_Opt_Bool(nullptr, "HYDROCHEM", "INCLUDE_ANION_A", true);
    Write_Opt_Int(nullptr, "HYDROCHEM", "ANION_A_COLUMN", 10);
    TIon_Builder doubled(532, &sheet, false);
    EXPECT_FALSE(doubled.ProcessMe());
    EXPECT_TRUE(log.Has("Error: The nitrate column is also selected under Additional Anions."));
}

// Sums of zero give the no-data balance and leave the balance and Stiff ranges alone.
TEST_F(Ion_Builder, ZeroSumsHaveNoBalance)
{
    Fill({{"0", "0", "0", "0", "0", "0", "0", "0"}, {"10", "0", "0", "0", "30", "0", "0", "0"}});
    TIon_Builder b(361, &sheet, false);
    ASSERT_TRUE(b.ProcessMe());
    ASSERT_EQ(b.List.size(), 2u);
    EXPECT_EQ(b.List[0].Balance, Ion_No_Data);
    EXPECT_DOUBLE_EQ(b.List[1].Balance, -50);
    EXPECT_DOUBLE_EQ(b.Balance_Min, -50);
    EXPECT_DOUBLE_EQ(b.Balance_Max, -50);
    EXPECT_DOUBLE_EQ(b.Ion_Min, -10);
    EXPECT_DOUBLE_EQ(b.Ion_Max, 30);
}

// A cell that is not a number skips its sample with a warning naming the datasheet row, and
// widens no range.
TEST_F(Ion_Builder, BadCellsSkipTheirSample)
{
    Write_Opt_Bool(nullptr, "PIPER", "INCLUDE_NITRATE", true);
    Write_Opt_Int(nullptr, "PIPER", "NITRATE_COLUMN", 10);
    Fill({{"5", "1", "1", "1", "1", "1", "1", "1", "2"},
          {"n/a", "1", "1", "1", "1", "1", "1", "1", "2"},
          {"500", "1", "1", "x", "1", "1", "1", "1", "2"},
          {"5", "1", "1", "1", "1", "1", "1", "1", "-3"},
          {"5", "1", "1", "1", "1", "1", "1", "1", "many"}});
    TIon_Builder b(532, &sheet, false);
    ASSERT_TRUE(b.ProcessMe());
    ASSERT_EQ(b.List.size(), 1u);
    const int first = sheet.FixedRows();
    for (int row : {first + 1, first + 2})
        EXPECT_TRUE(log.Has("Warning: Invalid ion value in hydrochemistry input row " + std::to_string(row) +
                            "; sample skipped."))
            << row << ::testing::PrintToString(log.Lines);
    for (int row : {first + 3, first + 4})
        EXPECT_TRUE(log.Has("Warning: Invalid nitrate value in hydrochemistry input row " + std::to_string(row) +
                            "; sample skipped."))
            << row;
    EXPECT_DOUBLE_EQ(b.Na_Stats.Max, 5);
    EXPECT_DOUBLE_EQ(b.TDS_Max, 14);
    EXPECT_GT(b.List[0].Balance, -100);
}

// The balance and TDS columns and the ion report run without the filters that the options
// switch on; the diagrams keep them.
TEST_F(Ion_Builder, FiltersOffForTheColumnsAndTheReport)
{
    Write_Opt_Bool(nullptr, "SPATIAL_FILTER", "ACTIVE", true);
    Write_Opt_Bool(nullptr, "TIME", "FILTER", true);
    Fill({{"1", "1", "1", "1", "1", "1", "1", "1"}});
    for (int command : {361, 796, 921}) {
        SCOPED_TRACE(command);
        TIon_Builder b(command, &sheet, false);
        ASSERT_TRUE(b.ProcessMe());
        EXPECT_FALSE(b.Space_Filter_Active);
        EXPECT_FALSE(b.Time_Filter_Active);
        EXPECT_EQ(b.List.size(), 1u);
    }
    TIon_Builder piper(532, &sheet, false);
    ASSERT_TRUE(piper.ProcessMe());
    EXPECT_TRUE(piper.Space_Filter_Active);
    EXPECT_TRUE(piper.Time_Filter_Active);
    EXPECT_TRUE(log.Has("Warning: Spatial Filter = Enabled & Coordinates = Disabled"));
}
