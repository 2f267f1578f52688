// Zip archives with the shared handlers: an archive passes unzip -t and extracts back whole
// with the count reported, missing files are reported and left out, an abort stops the zip at
// its next progress report and leaves the old archive, an over-long folder is refused, and an
// entry that would leave the target folder is refused.

#include "settings/Zip_Events.h"
#include "core/Cancellation.h"
#include "settings/ui/Devavu.h"
#include "tests/core/TempFolder.h"
#include "tests/common/Outside_Tools.h"

#include <gtest/gtest.h>

#include <zip.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

bool Memo_Has(const std::string& text)
{
    const std::vector<std::string> lines = Devavu->Memo_Lines();
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

bool Have_Unzip() { return Have_Outside_Tool("unzip", "unzip"); }

class Zip_Events : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::ofstream(tmp.file("rock.err")) << "";
        Create_Devavu(tmp.file("rock.err"), tmp.file("Vantrel_Log.txt"));
        std::filesystem::create_directories(tmp.file("src"));
    }
    void TearDown() override
    {
        Clear_Global_Abort();
        Free_Devavu();
    }
    TempFolder tmp;
};

}  // namespace

TEST_F(Zip_Events, An_Archive_Passes_Unzip_And_Extracts_Back_With_Its_Count)
{
    TZipEvents events;
    TZip_Component zip;
    events.AssignEvents(zip);
    zip.ZipFileName = tmp.file("all.zip");
    zip.RootDir = tmp.file("src");
    for (int i = 0; i < 12; ++i) {
        const std::string name = "f" + std::to_string(i) + ".txt";
        std::ofstream(tmp.file("src/" + name)) << "contents " << i << std::string(i * 100, 'x');
        zip.FSpecArgs.push_back(name);
    }
    ASSERT_EQ(zip.Add(), 0) << zip.ErrMessage();
    EXPECT_TRUE(Memo_Has("12 files to be processed"));
    EXPECT_TRUE(Memo_Has("Total size of archive: "));
    EXPECT_TRUE(Memo_Has("Processing 100%"));
    if (Have_Unzip()) EXPECT_EQ(std::system(("unzip -tq '" + zip.ZipFileName + "' >/dev/null").c_str()), 0);

    EXPECT_EQ(Extract_Zip_Files(zip.ZipFileName, tmp.file("out"), false), 12);
    EXPECT_TRUE(Memo_Has("Info: 12 files extracted"));
    for (int i = 0; i < 12; ++i) {
        const std::string name = "f" + std::to_string(i) + ".txt";
        EXPECT_EQ(Read_Bytes(tmp.file("out/" + name)), Read_Bytes(tmp.file("src/" + name))) << name;
    }
}

TEST_F(Zip_Events, Missing_Files_Are_Reported_And_Messages_Below_One_Write_Nothing)
{
    TZipEvents events;
    TZip_Component zip;
    events.AssignEvents(zip);
    zip.ZipFileName = tmp.file("part.zip");
    zip.RootDir = tmp.file("src");
    std::ofstream(tmp.file("src/here.txt")) << "here";
    zip.FSpecArgs = {"here.txt", "gone.txt", tmp.file("elsewhere/gone2.txt")};
    ASSERT_EQ(zip.Add(), 0);
    EXPECT_EQ(zip.SuccessCnt(), 1);
    EXPECT_TRUE(Memo_Has("gone.txt"));
    EXPECT_TRUE(Memo_Has("gone2.txt"));

    const std::size_t before = Devavu->Memo_Lines().size();
    events.ZipMessage(zip, 0, "nothing");
    events.ZipMessage(zip, -3, "nothing");
    EXPECT_EQ(Devavu->Memo_Lines().size(), before);
    events.ZipMessage(zip, 4, "bad");
    EXPECT_TRUE(Memo_Has("Error: bad (4)"));
}

TEST_F(Zip_Events, An_Abort_Stops_The_Zip_And_Keeps_The_Old_Archive)
{
    std::ofstream(tmp.file("old.zip")) << "previous archive";
    std::ofstream(tmp.file("src/a.txt")) << std::string(100000, 'a');
    TZipEvents events;
    TZip_Component zip;
    events.AssignEvents(zip);
    zip.ZipFileName = tmp.file("old.zip");
    zip.RootDir = tmp.file("src");
    zip.FSpecArgs = {"a.txt"};
    Request_Global_Abort();
    EXPECT_NE(zip.Add(), 0);
    EXPECT_TRUE(zip.Cancelled());
    EXPECT_TRUE(Memo_Has("Terminating Zip operation"));
    EXPECT_EQ(Read_Bytes(tmp.file("old.zip")), "previous archive");
    Clear_Global_Abort();

    // An extract cancelled the same way reports the user's cancel and gives 0.
    zip.ZipFileName = tmp.file("new.zip");
    ASSERT_EQ(zip.Add(), 0);
    Request_Global_Abort();
    TZip_Component unzip;
    events.AssignEvents(unzip);
    unzip.ZipFileName = tmp.file("new.zip");
    unzip.ExtrBaseDir = tmp.file("out");
    EXPECT_NE(unzip.Extract(), 0);
    EXPECT_FALSE(std::filesystem::exists(tmp.file("out/a.txt")));
}

TEST_F(Zip_Events, A_Folder_Past_260_Characters_Is_Refused)
{
    std::string folder = tmp.dir();
    while (folder.size() < 261) folder += "d";
    folder.resize(261);
    TZip_Component zip;
    zip.ZipFileName = folder + "/x.zip";
    EXPECT_NE(zip.Add(), 0);
    EXPECT_EQ(zip.ErrMessage(), "The file path is longer than Windows allows (260 chars).");
}

TEST_F(Zip_Events, Entries_That_Leave_The_Target_Folder_Are_Refused)
{
    for (const char* evil : {"../evil.txt", "/abs/evil.txt", "sub/../../evil.txt"}) {
        const std::string archive = tmp.file("evil.zip");
        std::filesystem::remove(archive);
        int err = 0;
        zip_t* za = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
        ASSERT_NE(za, nullptr);
        static const char bytes[] = "evil";
        zip_file_add(za, evil, zip_source_buffer(za, bytes, 4, 0), 0);
        ASSERT_EQ(zip_close(za), 0);
        EXPECT_EQ(Extract_Zip_Files(archive, tmp.file("out/in"), false), 0) << evil;
        EXPECT_TRUE(Memo_Has("Error: Extracting files.")) << evil;
        EXPECT_FALSE(std::filesystem::exists(tmp.file("out/evil.txt"))) << evil;
        EXPECT_FALSE(std::filesystem::exists("/abs/evil.txt")) << evil;
    }
}
