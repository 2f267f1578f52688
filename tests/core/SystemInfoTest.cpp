// System information without WMI: failing queries with their reason, the table helpers, and
// the processor count as nproc gives it; and the copying of folder trees by age.

#include "Image_Test_Support.h"
#include "TempFolder.h"

#include "core/Folder_Copy.h"
#include "core/WMISystem.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

namespace fs = std::filesystem;

TEST(WMISystem, QueriesFailWithTheirReasonAndTablesAreSearchedByName)
{
    TWMISystem wmi;
    EXPECT_EQ(wmi.NameSpace, "root\\CIMV2");
    // The outputs start with stale values to show that a failed query clears them.
    T2DimStrArray table{{"stale"}};
    int instances = 9;
    std::string errinfo;
    EXPECT_EQ(wmi.GetWMI_Values("select NumberOfCores from Win32_Processor", table, instances, errinfo), -1);
    EXPECT_TRUE(table.empty());
    EXPECT_EQ(instances, 0);
    EXPECT_EQ(errinfo, "WMI is not available on this system.");

    // Row 0 holds the property names and column 0 the instance number, so index 0 can serve as
    // "not found".
    const T2DimStrArray cores{{"Instance", "Name", "NumberOfCores"}, {"1", "CPU0", "8"}, {"2", "CPU1", "8"}};
    EXPECT_EQ(TWMISystem::IndexOfProp(cores, "numberofcores"), 2);
    EXPECT_EQ(TWMISystem::IndexOfProp(cores, "Instance"), 0);  // column 0 is not a property
    EXPECT_EQ(TWMISystem::IndexOfProp({}, "Name"), 0);
    // With several instances the value comes from the first one, CPU0.
    EXPECT_EQ(TWMISystem::ValueOfProp(cores, "NAME"), "CPU0");
    EXPECT_EQ(TWMISystem::ValueOfProp(cores, "Missing"), "");
}

TEST(WMISystem, ProcessorCountIsWhatNprocCounts)
{
    // nproc obeys these two variables when they are set, so they are removed to get the plain
    // processor count.
    const TTool_Run n = Run_Tool("env", {"-u", "OMP_NUM_THREADS", "-u", "OMP_THREAD_LIMIT", "nproc"});
    ASSERT_EQ(n.Exit, 0);
    EXPECT_EQ(TWMISystem().ProcessorCount(), std::stoi(n.Output));
    EXPECT_EQ(Get_Processor_Count(true), std::stoi(n.Output));
}

TEST(FolderCopy, NewerOnlyLeavesChangedFilesAndOverwriteReplacesThem)
{
    TempFolder tmp;
    fs::create_directories(tmp.file("src/sub"));
    Write_Bytes(tmp.file("src/a.txt"), "shipped a");
    Write_Bytes(tmp.file("src/sub/b.txt"), "shipped b");
    Write_Bytes(tmp.file("src/skip.dat"), "not matched");
    // The target folder does not exist yet, and the file in sub shows that subfolders are
    // included.
    ASSERT_TRUE(Copy_Folder_Files(tmp.file("src"), tmp.file("dst"), "*.txt", true, fcNewer_Only));
    EXPECT_EQ(Read_Bytes(tmp.file("dst/sub/b.txt")), "shipped b");
    EXPECT_FALSE(fs::exists(tmp.file("dst/skip.dat")));
    // The copy keeps the source's time, so an unchanged copy is not newer than its source.
    EXPECT_EQ(fs::last_write_time(tmp.file("dst/a.txt")), fs::last_write_time(tmp.file("src/a.txt")));

    // The user edits one copy; the next release ships newer files.
    Write_Bytes(tmp.file("dst/a.txt"), "the user's a");
    // Times are set by hand because files written in quick succession may carry equal ones.
    const auto later = fs::last_write_time(tmp.file("dst/a.txt")) + std::chrono::hours(1);
    fs::last_write_time(tmp.file("dst/a.txt"), later);
    Write_Bytes(tmp.file("src/sub/b.txt"), "newer b");
    fs::last_write_time(tmp.file("src/sub/b.txt"), later);
    ASSERT_TRUE(Copy_Folder_Files(tmp.file("src"), tmp.file("dst"), "*.*", true, fcNewer_Only));
    // The edited copy is an hour ahead of its source and stays; for b.txt the source is ahead, so
    // the copy is replaced.
    EXPECT_EQ(Read_Bytes(tmp.file("dst/a.txt")), "the user's a");
    EXPECT_EQ(Read_Bytes(tmp.file("dst/sub/b.txt")), "newer b");
    // Overwriting ignores the times, so even the newer edited copy is lost.
    ASSERT_TRUE(Copy_Folder_Files(tmp.file("src"), tmp.file("dst"), "*.*", false, fcOverwrite));
    EXPECT_EQ(Read_Bytes(tmp.file("dst/a.txt")), "shipped a");
    // A missing source folder counts as success.
    EXPECT_TRUE(Copy_Folder_Files(tmp.file("none"), tmp.file("dst"), "*.*", true, fcOverwrite));

    // Case is ignored, ? takes exactly one character, and the mask must reach the end of the name,
    // so *.txt refuses a.txt.bak. In V*n.t?t the star covers "ersio".
    const std::tuple<const char*, const char*, bool> masks[] = {
        {"a.TXT", "*.txt", true}, {"a.txt", "*.*", true}, {"ab.txt", "a?.txt", true}, {"abc.txt", "a?.txt", false},
        {"a.txt.bak", "*.txt", false}, {"Version.txt", "V*n.t?t", true}};
    for (const auto& [name, mask, match] : masks) EXPECT_EQ(Matches_Wildcard(name, mask), match) << name << " " << mask;
}
