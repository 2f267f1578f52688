// The upgrade of project settings files written by earlier versions.

#include "tests/settings/Settings_Env.h"

#include "core/File_Paths.h"
#include "settings/Logger.h"
#include "settings/ProjectIniUpgrade.h"

#include <cstdio>
#include <map>

namespace {

// Keeps what is logged in memory, one entry per Add call, so a test can look for part of a message
// or check that nothing was logged. The using declaration keeps the other Add overloads of ILogger
// visible, since the override below would otherwise hide them.
class TLines : public TConsoleLogger {
public:
    using ILogger::Add;
    void Add(const std::string& Value) override { Lines.push_back(Value); }
    bool Has(const std::string& part) const
    {
        for (const auto& l : Lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> Lines;
};

// The base set-up runs first and the logger is put in place after it; TearDown undoes this in the
// reverse order. Tests therefore find in log only what was written after the environment was
// ready.
class ProjectIniUpgrade : public Settings_Env {
protected:
    void SetUp() override
    {
        Settings_Env::SetUp();
        Set_Current_Logger(&log);
    }
    void TearDown() override
    {
        // log is a member of the fixture, so the global logger must stop pointing at it before the
        // fixture is destroyed.
        Set_Current_Logger(nullptr);
        Settings_Env::TearDown();
    }
    std::string Ini_File() const { return project_folder + "System/Project.ini"; }
    // The number is padded to three digits: 1 gives "Backup/Project.ini.Backup001" and 999 gives
    // "Backup/Project.ini.Backup999". The tests rely on these exact names.
    std::string Backup(int n) const
    {
        char name[64];
        std::snprintf(name, sizeof name, "Backup/Project.ini.Backup%.3d", n);
        return project_folder + name;
    }
    // The value on disk after the run.
    std::string On_Disk(const std::string& section, const std::string& key)
    {
        // The file is parsed again with an object of its own, so the answer comes from what was
        // written, not from the settings the project holds in memory.
        TMemIniFile ini(Ini_File());
        // The marker separates a missing key from one that is present but empty; ReadString alone
        // would give "" for both.
        return ini.ValueExists(section, key) ? ini.ReadString(section, key, "") : "<absent>";
    }
    TLines log;
};

}  // namespace

// Each row is a complete small project file with one key to look at afterwards. The loop also
// checks the backup and a second run for each row, so a new case needs only a new line in the
// table.
TEST_F(ProjectIniUpgrade, LegacyValuesMoveToTheirPresentPlaces)
{
    struct TCase {
        const char* ini;          // the legacy settings
        const char* section;      // where the value should be afterwards
        const char* key;
        const char* expected;     // "<absent>" when it must be gone
    };
    // A moved number written with a decimal comma gets a point, so "2,5" becomes "2.5", and
    // "10.50" is shortened to "10.5"; "1,234.5" has both signs and moves as it stands. A style
    // given as text, such as "Equal", is kept too. In the row with CONTOUR_LINE_TABLE, which is
    // current in its place, OPAQUE is what gives the run something to migrate. Where both builder
    // sections hold the same key, the HTML value wins: PAGE ends as "Letter", not "A4".
    const TCase cases[] = {
        {"[CONTOURS]\nCONTOURING_STYLE=4\n", "MODPLOT", "CONTOUR_INTERVAL_METHOD", "1"},
        {"[CONTOURS]\nCONTOURING_STYLE=0\n", "MODPLOT", "CONTOUR_INTERVAL_METHOD", "0"},
        {"[CONTOURS]\nCONTOURING_STYLE=Equal\n", "MODPLOT", "CONTOUR_INTERVAL_METHOD", "Equal"},
        {"[CONTOURS]\nCONTOUR_INTERVAL=2,5\n", "MODPLOT", "MINOR_INTERVAL", "2.5"},
        {"[CONTOURS]\nCONTOUR_INTERVAL=1,234.5\n", "MODPLOT", "MINOR_INTERVAL", "1,234.5"},
        {"[CONTOURS]\nCONTOUR_INTERVAL=10.50\n", "MODPLOT", "MINOR_INTERVAL", "10.5"},
        {"[CONTOURS]\nOMIT_FAULTED_SEGMENTS=1\n", "CONTOURS", "OMIT_FAULTED_SEGMENTS", "<absent>"},
        {"[CONTOURS]\nCONTOUR_LINE_TABLE=Lines\nOPAQUE=1\n", "CONTOURS", "CONTOUR_LINE_TABLE", "Lines"},
        {"[ZB2D_OPTIONS]\nCOPY_DISPLAY=1\n", "ZB", "CROP_DISPLAY", "1"},
        {"[dendrogram]\ntitle=Name\n", "DENDROGRAM", "TITLE_COLUMN", "Name"},
        {"[MODPLOT]\nPALETTE=3\n", "MODPLOT", "PALETTE", "<absent>"},
        {"[COLORFILL_2D]\nCOLORFILL_SCHEME=4\n", "MODPLOT", "COLOR_SCHEME", "4"},
        {"[COLORFILL_3D]\nCOLORFILL_SCHEME=4\n", "COLORFILL_3D", "COLORFILL_SCHEME", "<absent>"},
        {"[COLORFILL_3D]\nCOLORFILL_SCHEME=4\n", "MODPLOT", "COLOR_SCHEME", "<absent>"},
        {"[COLORFILL_2D]\nCOLORFILL_HIGH_CUTOFF=7,25\n", "MODPLOT", "HIGH_BAND_CUTOFF", "7.25"},
        // Keys of one section walked from the last: the first of two that map to one key wins.
        {"[COLORFILL_2D]\nCOLORFILL_INTERVAL_METHOD=1\nCOLORFILL_GRADATIONAL_METHOD=2\n", "MODPLOT", "BAND_INTERVAL_METHOD", "1"},
        // A 3D-only project with a 3D contour style: the 3D values take the shared places.
        {"[GENERAL]\nCREATE_3D=yes\nCREATE_2D=0\n[CONTOURS]\nCONTOUR_INTERVAL=5\nLABEL_SPACING=3\n"
         "[CONTOURS3D]\nCONTOURING_STYLE=3\nCONTOUR_INTERVAL=7\nLINE_COLOR=255\n",
         "MODPLOT", "MINOR_INTERVAL", "7"},
        {"[GENERAL]\nCREATE_3D=yes\nCREATE_2D=0\n[CONTOURS]\nCONTOUR_INTERVAL=5\n[CONTOURS3D]\nCONTOURING_STYLE=3\n",
         "MODPLOT", "CONTOUR_INTERVAL_METHOD", "3"},
        {"[GENERAL]\nCREATE_3D=yes\nCREATE_2D=0\n[CONTOURS]\nLABEL_SPACING=3\n[CONTOURS3D]\nCONTOURING_STYLE=3\n",
         "MODPLOT", "LABEL_SPACING", "3"},
        {"[GENERAL]\nCREATE_3D=yes\nCREATE_2D=0\n[CONTOURS3D]\nCONTOURING_STYLE=3\nCONTOUR_LINE_TABLE=Iso\n", "TABLES",
         "CONTOUR_LINE_TABLE", "Iso"},
        {"[GENERAL]\nCREATE_3D=On\nCREATE_2D=0\n[COLORFILL_3D]\nCOLORFILL_SCHEME=6\n[COLORFILL_2D]\nCOLORFILL_SCHEME=2\n",
         "MODPLOT", "COLOR_SCHEME", "6"},
        // The same project without a 3D style: the 3D keys go, the 2D ones move by the table.
        {"[GENERAL]\nCREATE_3D=yes\nCREATE_2D=0\n[CONTOURS]\nCONTOUR_INTERVAL=5\n[CONTOURS3D]\nCONTOUR_INTERVAL=7\n", "MODPLOT",
         "MINOR_INTERVAL", "5"},
        {"[PDF_BUILDER]\nPAGE=A4\n", "DOCUMENT_BUILDER", "OUTPUT_TYPE", "2"},
        {"[HTML_BUILDER]\nHTML_OUTPUT=0\n", "DOCUMENT_BUILDER", "OUTPUT_TYPE", "1"},
        {"[HTML_BUILDER]\nTITLE=x\n", "DOCUMENT_BUILDER", "OUTPUT_TYPE", "0"},
        {"[PDF_BUILDER]\nPAGE=A4\nOUTPUT_TYPE=5\n[HTML_BUILDER]\nPAGE=Letter\nOUTPUT_TYPE=9\n", "DOCUMENT_BUILDER", "PAGE", "Letter"},
        {"[PDF_BUILDER]\nPAGE=A4\nOUTPUT_TYPE=5\n[HTML_BUILDER]\nPAGE=Letter\nOUTPUT_TYPE=9\n", "DOCUMENT_BUILDER", "OUTPUT_TYPE", "9"},
    };
    for (const TCase& c : cases) {
        // The backups of the previous row must go, or this row's backup would take number 2 and
        // Backup(1) would still hold the earlier text.
        std::filesystem::remove_all(project_folder + "Backup");
        Open_Project(c.ini);
        EXPECT_TRUE(Update_Project_Ini()) << c.ini;
        EXPECT_EQ(On_Disk(c.section, c.key), c.expected) << c.ini;
        // The comparison is byte for byte, which shows that the backup is taken before any value
        // is moved.
        EXPECT_EQ(Read_Bytes(Backup(1)), c.ini) << "the backup is the file as it was: " << c.ini;
        // A second run finds nothing.
        EXPECT_FALSE(Update_Project_Ini()) << c.ini;
        // A second backup here would mean that the run copies the file before it knows whether
        // there is anything to migrate.
        EXPECT_FALSE(File_Exists(Backup(2))) << c.ini;
    }
}

TEST_F(ProjectIniUpgrade, CountsEveryMigratedSettingAndNamesTheBackup)
{
    // PAGE stands in both builder sections and both count, although they end in a single key: the
    // total is of legacy settings handled, not of keys written.
    Open_Project("[PDF_BUILDER]\nPAGE=A4\nMARGIN=2\n[HTML_BUILDER]\nPAGE=Letter\n[VN2D_PROJ]\nCOORDINATE_SYSTEM=1\n");
    ASSERT_TRUE(Update_Project_Ini());
    // 2 PDF keys + its type, 1 HTML key + its type, 1 dropped key.
    EXPECT_TRUE(log.Has("Updated Project.Ini: 6 legacy setting(s) were migrated. Backup: " + Backup(1)));
    // The settings object that is already open must change together with the file, or a later save
    // could bring the old sections back.
    EXPECT_FALSE(proj->Ini()->SectionExists("PDF_BUILDER"));
    EXPECT_EQ(proj->Ini()->ReadString("DOCUMENT_BUILDER", "MARGIN", ""), "2");
}

TEST_F(ProjectIniUpgrade, ACurrentFileIsNeitherBackedUpNorWritten)
{
    // The comma in "2,5" stays because the key is already in its present place; numbers are
    // converted only as part of a move. Comparing bytes also catches a file that was merely saved
    // again with the same values.
    const std::string text = "[MODPLOT]\nMINOR_INTERVAL=2,5\n[CONTOURS]\nCONTOUR_LINE_TABLE=Lines\n";
    Open_Project(text);
    EXPECT_FALSE(Update_Project_Ini());
    EXPECT_EQ(Read_Bytes(Ini_File()), text);
    EXPECT_FALSE(Directory_Exists(project_folder + "Backup"));
    EXPECT_TRUE(log.Lines.empty());
}

TEST_F(ProjectIniUpgrade, BackupsTakeTheNextFreeNumberAndAFullSetStopsTheRun)
{
    std::filesystem::create_directories(project_folder + "Backup");
    // Number 1 is taken by unrelated content, so the run must go on to number 2 and leave this
    // file alone.
    Write_Bytes(Backup(1), "older");
    Open_Project("[VN2D_PROJ]\nCOORDINATE_SYSTEM=1\n");
    ASSERT_TRUE(Update_Project_Ini());
    EXPECT_EQ(Read_Bytes(Backup(1)), "older");
    EXPECT_EQ(Read_Bytes(Backup(2)), "[VN2D_PROJ]\nCOORDINATE_SYSTEM=1\n");

    // Numbers 1 and 2 exist from the steps above, so filling 3 to 999 leaves no number free.
    for (int i = 3; i <= 999; ++i) Write_Bytes(Backup(i), "x");
    const std::string text = "[MODPLOT]\nPALETTE=3\n";
    Open_Project(text);
    EXPECT_FALSE(Update_Project_Ini());
    EXPECT_TRUE(log.Has("Error: Could not create Project.Ini backup because all 999 backup slots are occupied."));
    EXPECT_EQ(Read_Bytes(Ini_File()), text) << "nothing changes without a backup";
    // The refusal also leaves the values in memory as they were, so file and settings object still
    // agree.
    EXPECT_EQ(proj->Ini()->ReadString("MODPLOT", "PALETTE", ""), "3");
}

TEST_F(ProjectIniUpgrade, NothingHappensWithoutAFileOnDisk)
{
    // No project has been opened yet in this test, so there is nothing to upgrade and the call has
    // to return false.
    EXPECT_FALSE(Update_Project_Ini()) << "no settings object";
    proj->Open_Ini(project_folder + "System/Missing.ini");
    // The key is a legacy one, so only the missing file can be the reason for the false result
    // below. The run must not create that file either.
    proj->Ini()->WriteString("MODPLOT", "PALETTE", "3");
    EXPECT_FALSE(Update_Project_Ini());
    EXPECT_FALSE(File_Exists(project_folder + "System/Missing.ini"));
}
