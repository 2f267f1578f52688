// The temporal proximity report (1023) on three wells in a row: the report equals the golden
// file byte for byte; a requested file that cannot be written gives the "_01" name; the
// refusals of too few wells and the ".rtf" ending of a name without extension.

#include "compilers/utility/TemProx.h"
#include "compilers/utility/Utility_Commands.h"

#include "core/Zap_Types.h"
#include "database/VnDmF.h"
#include "settings/Settings.h"
#include "tests/database/DmfTestEnv.h"
#include "tests/platform/DbTestUtil.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// A, B and C 100 apart from west to east; PCB maxima 1, 2 and 9.
class TemProx : public DmfFixture {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        Sql("INSERT INTO TmIntervalType (TmIntervalTypeId, Name) VALUES (1, 'PCB')");
        const double maxima[] = {1, 2, 9};
        const char* names[] = {"A", "B", "C"};
        for (int i = 0; i < 3; ++i) {
            const std::string h = std::to_string(AddBorehole(names[i], 1000 + 100 * i, 2000, 100, 40));
            Sql("INSERT INTO TmInterval (BhId, TmIntervalTypeId, Depth1, Depth2, SampleDate, Value) VALUES (" + h +
                ", 1, 0, 10, '2021-01-15 00:00:00', 0.5), (" + h + ", 1, 10, 20, '2021-02-15 00:00:00', " +
                std::to_string(maxima[i]) + ")");
        }
        Open();
        saved_dmf = dmf;
        dmf = dm.get();
        Write_Opt_String(nullptr, "TDATA_TEMPROX", "TRACK", "PCB");
        Write_Opt_Double(nullptr, "TDATA_TEMPROX", "THRESHOLD", 5);
        Write_Opt_Double(nullptr, "TDATA_TEMPROX", "DISTANCE", 150);
        Write_Opt_Int(nullptr, "TDATA_TEMPROX", "ANGLE", 0);
        Write_Opt_Bool(nullptr, "TDATA_TEMPROX", "OUTPUT_RTF_DISPLAY", false);
    }
    void TearDown() override
    {
        dmf = saved_dmf;
        DmfFixture::TearDown();
    }
    Tdmf* saved_dmf = nullptr;
};

}  // namespace

TEST_F(TemProx, ThreeWellsReportEqualsTheGoldenFile)
{
    const std::string report = folder + "Report.RTF";
    Write_Opt_String(nullptr, "TDATA_TEMPROX", "OUTPUT_RTF_FILE", report);
    TTdata_TemProx_Compiler compiler;
    ASSERT_TRUE(compiler.Process()) << ::testing::PrintToString(log.Lines);
    EXPECT_EQ(Read_Bytes(report), Read_Bytes(std::string(VN_TEST_DATA_DIR) + "/utility/temprox_three_wells.txt"));
}

TEST_F(TemProx, AnUnwritableFileGivesTheFirstNumberedName)
{
    // A folder in the file's place cannot be replaced by the report.
    fs::create_directories(folder + "Report.RTF/inside");
    Write_Opt_String(nullptr, "TDATA_TEMPROX", "OUTPUT_RTF_FILE", folder + "Report.RTF");
    TTdata_TemProx_Compiler compiler;
    ASSERT_TRUE(compiler.Process()) << ::testing::PrintToString(log.Lines);
    EXPECT_TRUE(fs::is_regular_file(folder + "Report_01.RTF"));
    EXPECT_FALSE(fs::exists(folder + "Report_02.RTF"));

    std::string file = folder + "Plain";
    fs::create_directories(file + "/inside");
    const std::vector<std::string> none, one = {"   A"};
    TZap_Conversion_Result result;
    ASSERT_TRUE(Write_TemProx_Report(file, "PCB", "22.5", "150.0", "5.0", &none, &one, 1, 0, &result));
    EXPECT_EQ(file, folder + "Plain_01.rtf");
    EXPECT_TRUE(result.Success());
    ASSERT_GE(result.Message_Count(), 2);
    EXPECT_EQ(result.Messages(0).Text,
              "Requested temporal-proximity report file was unavailable; wrote " + folder + "Plain_01.rtf instead.");
}

TEST_F(TemProx, TooFewWellsAndAnUnnamedFileAreRefused)
{
    Write_Opt_String(nullptr, "TDATA_TEMPROX", "OUTPUT_RTF_FILE", folder + "r.txt");
    Sql("UPDATE Location SET Enabled = 0 WHERE Name <> 'A'");
    TTdata_TemProx_Compiler compiler;
    EXPECT_FALSE(compiler.Process());
    EXPECT_TRUE(log.Has("Error: This program requires at least two enabled boreholes."));
    EXPECT_FALSE(fs::exists(folder + "r.txt"));

    std::string blank;
    const std::vector<std::string> none;
    TZap_Conversion_Result result;
    EXPECT_FALSE(Write_TemProx_Report(blank, "PCB", "", "", "", &none, &none, 0, 0, &result));
    ASSERT_EQ(result.Message_Count(), 1);
    EXPECT_EQ(result.Messages(0).Text, "Output file is blank.");
}

TEST_F(TemProx, WithoutAFileNameThePlainTextReportIsNamedTxt)
{
    TTdata_TemProx_Compiler compiler;
    ASSERT_TRUE(compiler.Process()) << ::testing::PrintToString(log.Lines);
    EXPECT_EQ(Read_Bytes(folder + "TDATA_TEMPROX.txt"),
              Read_Bytes(std::string(VN_TEST_DATA_DIR) + "/utility/temprox_three_wells.txt"));
    EXPECT_FALSE(fs::exists(folder + "TDATA_TEMPROX.rtf"));
    EXPECT_FALSE(fs::exists(folder + "Untitled.RTF"));
}
