/*
 * Checks the run log and the monthly history logs against a clock that the tests control. The
 * fixture installs a clock that returns its field now, so a test sets the time of an entry by
 * assigning that field before the call. Whether a log object starts the file anew or continues it
 * depends on a mark shared by the log objects of a run, which Reset_Log_Started clears. Results
 * are read back from disk, as lines for the run log and as file names and bytes for the history
 * logs.
 */
#include "settings/Clock.h"
#include "settings/LogFile.h"
#include "settings/Text_Lines.h"
#include "tests/core/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class Log_File : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A mark left by an earlier test would make the first log here continue a file instead of
        // writing its header.
        TLogFile::Reset_Log_Started();
        Set_Clock([this] { return now; });
    }
    // The clock captures this fixture, so it has to be removed before the fixture is destroyed.
    void TearDown() override { Set_Clock(nullptr); }
    TDateTime At(int h, int m, int s, int ms) const { return Encode_Date(2025, 3, 15) + Encode_Time(h, m, s, ms); }

    TempFolder tmp;
    // The log objects are created at this time, which is the start for the first elapsed time:
    // 14:03:07.250 - 14:03:05.750 = 1.5 seconds.
    TDateTime now = Encode_Date(2025, 3, 15) + Encode_Time(14, 3, 5, 750);
};

TEST_F(Log_File, RunLogHasItsHeaderAndTimeStampedEntries)
{
    const std::string path = tmp.file("cfg/Vantrel_Log.txt");
    TLogFile log(path);
    now = At(14, 3, 7, 250);
    log.Log_Message("Info: first");
    // A message of blanks writes nothing: five header lines, one line for the first entry and two
    // for the last make eight.
    log.Log_Message("   ");
    now = At(14, 3, 8, 750);
    log.Log_Message("two\r\nlines");
    const std::vector<std::string> lines = Split_Text_Lines(Read_Bytes(path));
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_NE(lines[0].find(": log created for: "), std::string::npos);
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "time (hours:minutes:seconds) -");
    EXPECT_EQ(lines[3], "elapsed time (hours:minutes:seconds:milliseconds): message");
    EXPECT_EQ(lines[4], std::string(58, '-'));
    EXPECT_EQ(lines[5], "14:03:07.250: - 0:00:01.500:Info: first");
    // Elapsed time counts from the previous entry. Counted from the creation of the log it would
    // be 3 seconds here.
    EXPECT_EQ(lines[6], "14:03:08.750: - 0:00:01.500:two");
    // Further lines of a message are indented instead of getting a time stamp.
    EXPECT_EQ(lines[7], std::string(26, ' ') + "lines");
    EXPECT_NE(Read_Bytes(path).find("first\r\n"), std::string::npos);

    // A second log object of the same run keeps writing into the same file.
    TLogFile again(path);
    again.Log_Message("three");
    EXPECT_EQ(Split_Text_Lines(Read_Bytes(path)).size(), 9u);
    // The next run starts the file anew.
    TLogFile::Reset_Log_Started();
    TLogFile next(path);
    EXPECT_EQ(Split_Text_Lines(Read_Bytes(path)).size(), 5u);
}

TEST_F(Log_File, EmptyPathGivesATemporaryLog)
{
    TLogFile log("");
    // A search limited to position 0 finds the prefix only at the start of the name.
    EXPECT_EQ(std::filesystem::path(log.Path()).filename().string().rfind("VN_", 0), 0u);
    EXPECT_EQ(Split_Text_Lines(Read_Bytes(log.Path())).size(), 5u);
    // This log was not placed in the test's folder, so the test deletes it.
    std::filesystem::remove(log.Path());
}

TEST_F(Log_File, HistoryLogsAreMonthlyAndPrunedByAge)
{
    TLogFile log(tmp.file("Vantrel_Log.txt"));
    log.AppendHistory("x");
    log.AppendHistory("x");
    // The name holds the year and month of the clock, 2503 for March 2025.
    EXPECT_EQ(log.History_File_Name(), tmp.file("History2503.log"));
    EXPECT_EQ(Read_Bytes(tmp.file("History2503.log")), "xx");
    for (const char* n : {"History2412.log", "History2501.log", "History2502.log", "Other.log"}) Write_Bytes(tmp.file(n), "");
    // One month back from March is February, so that file stays and the older ones go. Other.log
    // doesn't match the history name and is left alone.
    log.CheckHistoryLife(1);
    for (const char* n : {"History2412.log", "History2501.log"}) EXPECT_FALSE(std::filesystem::exists(tmp.file(n))) << n;
    for (const char* n : {"History2502.log", "History2503.log", "Other.log"}) EXPECT_TRUE(std::filesystem::exists(tmp.file(n))) << n;
    // With no months back, just the current month is kept.
    log.CheckHistoryLife(0);
    EXPECT_FALSE(std::filesystem::exists(tmp.file("History2502.log")));
    EXPECT_TRUE(std::filesystem::exists(tmp.file("History2503.log")));
}

TEST_F(Log_File, MonthsBackClipTheDay)
{
    // February has no day 31. If the date ran over into March instead of being clipped, the
    // February file would count as too old and be deleted.
    now = Encode_Date(2025, 3, 31) + 0.5;
    TLogFile log(tmp.file("Vantrel_Log.txt"));
    Write_Bytes(tmp.file("History2501.log"), "");
    Write_Bytes(tmp.file("History2502.log"), "");
    log.CheckHistoryLife(1);  // 31 March back one month is 28 February
    EXPECT_FALSE(std::filesystem::exists(tmp.file("History2501.log")));
    EXPECT_TRUE(std::filesystem::exists(tmp.file("History2502.log")));
}

}  // namespace
