// The menu settings commands on a temporary environment: import with its report (and the
// connection never imported), the extension question, export, the resets with their
// confirmation and the carried values (the password sealed), the output titles, and the two
// script-line parsers.

#include "commands/Menu_Settings.h"
#include "core/File_Paths.h"
#include "database/VnDmF.h"
#include "datasheet/XYZ_Extract.h"
#include "settings/DbPassword.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"
#include "tests/core/DialogRecorder.h"
#include "tests/core/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Every test gets its own temporary folder holding the configuration, the data root and a Wells
// project, so a test can rewrite the settings files freely. The functions under test take no
// environment argument and reach it through the globals DNA and Project, which SetUp points at
// objects the fixture owns. Each command also reads its switches and file names from the settings,
// so a test first writes those with Write_Opt_Bool or Write_Opt_String and then calls the command.
class MenuSettings : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Set before any test seals a password, so the key file lies in the temporary folder.
        Set_Password_Key_File(tmp.file("key"));
        dna = std::make_unique<TDNA>();
        dna->Set_Tables_Folder(std::string(VN_TABLES_DIR));
        dna->Set_Config_Folder(tmp.dir() + "config");
        dna->Set_User_Root_Folder(tmp.dir() + "data");
        DNA = dna.get();
        dna->Set_Global_INI();
        folder = tmp.dir() + "data/Wells/";
        fs::create_directories(folder + "System");
        // Must be on disk before Open_Settings reads the folder. The tests rely on these keys:
        // NODES and TITLE count as existing variables in an import, and EXECUTE_SCRIPTS is the
        // value a project reset has to carry over.
        Write_Bytes(folder + "System/Project.ini", "[GRIDMAP]\nNODES=50\nTITLE=Top\n[GENERAL]\nEXECUTE_SCRIPTS=0\n");
        proj = std::make_unique<TProjectData>();
        Project = proj.get();
        proj->Open_Settings(folder);
        Show_Text_File_Editor = [this](const std::string& f) { shown.push_back(f); };
    }
    void TearDown() override
    {
        // The hook captures this and the two globals are bare pointers to objects of this fixture,
        // so all three are cleared here, before the members are destroyed.
        Show_Text_File_Editor = nullptr;
        Project = nullptr;
        DNA = nullptr;
        Set_Password_Key_File("");
    }
    std::string Report() const { return dna->Vantrel_Config_Folder + "Menu_Import_Errors.txt"; }
    std::string Project_File() const { return folder + "System/Project.ini"; }

    // Declared first and therefore destroyed last, after proj and dna, whose folders lie inside
    // it.
    TempFolder tmp;
    TDialog_Recorder dialogs;
    std::unique_ptr<TDNA> dna;
    std::unique_ptr<TProjectData> proj;
    std::string folder;
    std::vector<std::string> shown;
};

}  // namespace

TEST_F(MenuSettings, ImportWritesEveryKeyAndReportsWhatWasNew)
{
    // NODES and TITLE are in the fixture's Project.ini and COLOR is not, which gives the 2 updated
    // and 1 added of the report.
    Write_Bytes(tmp.file("in.ini"), "[GRIDMAP]\nNODES=80\nTITLE=Base\nCOLOR=255\n");
    Write_Opt_Bool(nullptr, "MENU_IMPORT", "PROJECT", true);
    Write_Opt_String(nullptr, "MENU_IMPORT", "PROJ_FILE_NAME", tmp.file("in.ini"));
    Import_Menu_Settings();
    EXPECT_EQ(Read_Opt_Int("GRIDMAP", "NODES", 0), 80);
    EXPECT_EQ(Read_Opt_String("GRIDMAP", "COLOR", ""), "255");
    EXPECT_NE(Read_Bytes(Project_File()).find("TITLE=Base"), std::string::npos);  // written to the file
    EXPECT_EQ(Read_Bytes(Report()),
              "2 existing variables updated\r\n1 variables were not found but were added.\r\n\r\n");
    EXPECT_EQ(shown, (std::vector<std::string>{Report()}));

    // All keys known: no report and no editor.
    fs::remove(Report());
    shown.clear();
    // ORPHAN stands before any section and must not count as a new variable, and the repeated
    // GRIDMAP header continues the same section. The remaining keys are known, so nothing is left
    // to report. The import switch and the file name are still set from the first import.
    Write_Bytes(tmp.file("in.ini"), "ORPHAN=before any section\n[GRIDMAP]\nNODES=81\n\n[GRIDMAP]\nTITLE=Again\n");
    Import_Menu_Settings();
    EXPECT_EQ(Read_Opt_Int("GRIDMAP", "NODES", 0), 81);
    EXPECT_FALSE(File_Exists(Report()));
    EXPECT_TRUE(shown.empty());
}

TEST_F(MenuSettings, ImportNeverTakesTheConnectionAndListsWhatItSkipped)
{
    // The project's own connection, with the password sealed, is in place first so that an import
    // overwriting it would show.
    proj->Ini()->WriteString("CONNPARAMS", "Database", folder + "Wells.sqlite");
    proj->Ini()->WriteString("CONNPARAMS", "Password", Protect_Password("ours"));
    Write_Bytes(tmp.file("evil.ini"),
                "[CONNPARAMS]\nDatabase=/elsewhere/other.sqlite\nPassword=plain-text\n[GRIDMAP]\nNODES=50\n");
    Write_Opt_Bool(nullptr, "MENU_IMPORT", "PROJECT", true);
    Write_Opt_String(nullptr, "MENU_IMPORT", "PROJ_FILE_NAME", tmp.file("evil.ini"));
    Import_Menu_Settings();
    EXPECT_EQ(proj->Ini()->ReadString("CONNPARAMS", "Database", ""), folder + "Wells.sqlite");
    EXPECT_EQ(Unprotect_Password(proj->Ini()->ReadString("CONNPARAMS", "Password", "")), "ours");
    // The whole file is searched, so the imported password may not turn up under another key
    // either.
    EXPECT_EQ(Read_Bytes(Project_File()).find("plain-text"), std::string::npos);
    // NODES counts as updated although its value, 50, stays the same. The two connection keys are
    // left out of that count and listed by section and name, and there is no line for added
    // variables because there were none.
    EXPECT_EQ(Read_Bytes(Report()), "1 existing variables updated\r\n"
                                    "2 database connection values were not imported (the connection is set up in "
                                    "the project):\r\n   [CONNPARAMS] Database\r\n   [CONNPARAMS] Password\r\n\r\n");
}

TEST_F(MenuSettings, ExtensionQuestionAndSysKeysOfAProjectFile)
{
    Write_Bytes(tmp.file("in.txt"), "[GRIDMAP]\nNEWKEY=1\n[SYS]\nFONT_SIZE=14\n");
    Write_Opt_Bool(nullptr, "MENU_IMPORT", "PROJECT", true);
    Write_Opt_String(nullptr, "MENU_IMPORT", "PROJ_FILE_NAME", tmp.file("in.txt"));
    // Answers are queued before the call that asks. The No must leave NEWKEY unwritten, and the
    // Yes further down repeats the same import and lets it through.
    TDialogAnswer no;
    no.ModalResult = mrNo;
    dialogs.answers.push_back(no);
    Import_Menu_Settings();
    // An assertion rather than an expectation, because the next lines index asked[0].
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].Text, "The file is not an ini file.  Do you wish to try to import anyway?");
    EXPECT_EQ(dialogs.asked[0].DlgType, mtWarning);
    EXPECT_FALSE(proj->Ini()->ValueExists("GRIDMAP", "NEWKEY"));

    TDialogAnswer yes;
    yes.ModalResult = mrYes;
    dialogs.answers.push_back(yes);
    Import_Menu_Settings();
    EXPECT_TRUE(proj->Ini()->ValueExists("GRIDMAP", "NEWKEY"));
    // SYS goes to the application settings, counted against the project file: added.
    EXPECT_EQ(dna->Global_INI->ReadString("SYS", "FONT_SIZE", ""), "14");
    EXPECT_EQ(Read_Bytes(Report()), "2 variables were not found but were added.\r\n\r\n");
}

TEST_F(MenuSettings, ExportCopiesTheChosenFiles)
{
    // Counts only the direct children of the temporary folder, so a file exported there raises the
    // number while changes below config or data do not. A directory iterator is used up by one
    // pass, so each call makes a new one.
    auto entries = [&] { return std::distance(fs::directory_iterator(tmp.dir()), fs::directory_iterator()); };
    const auto before = entries();
    Export_Menu_Settings();  // both switches off
    EXPECT_EQ(entries(), before);
    Write_Opt_Bool(nullptr, "MENU_EXPORT", "PROJECT", true);
    Write_Opt_String(nullptr, "MENU_EXPORT", "PROJ_FILE_NAME", tmp.file("project_copy.ini"));
    // Changed from the fixture's 50 just before the export, so finding NODES=77 in the copy shows
    // that it holds the latest value.
    Write_Opt_Int(nullptr, "GRIDMAP", "NODES", 77);
    Write_Opt_Bool(nullptr, "MENU_EXPORT", "GLOBAL", true);
    Write_Opt_String(nullptr, "MENU_EXPORT", "FILE_NAME", dna->Global_INI_File);  // the live file itself
    Export_Menu_Settings();
    EXPECT_NE(Read_Bytes(tmp.file("project_copy.ini")).find("NODES=77"), std::string::npos);
    EXPECT_TRUE(dialogs.asked.empty());  // copying a file onto itself is no error
    Write_Opt_String(nullptr, "MENU_EXPORT", "FILE_NAME", tmp.file("system_copy.ini"));
    Export_Menu_Settings();
    EXPECT_EQ(Read_Bytes(tmp.file("system_copy.ini")), Read_Bytes(dna->Global_INI_File));
}

TEST_F(MenuSettings, ProjectResetCarriesTheConnectionWithItsPasswordSealed)
{
    // The fixture's Project.ini has no CONNPARAMS section, so the connection values found after
    // the reset come from this data module and not from the old file.
    Tdmf dm;
    dm.dmConnection.Params().SetDriverID("SQLite");
    dm.dmConnection.Params().SetDatabase(folder + "Wells.sqlite");
    dm.dmConnection.Params().SetUserName("geologist");
    dm.dmConnection.Params().SetPassword("s3cret-clear");
    dm.dmConnection.LoginPrompt = true;
    // An application setting. It must still be 4 at the end, since only the project is reset.
    Write_Opt_Int(nullptr, "SYS", "SESSIONS", 4);
    Write_Opt_Bool(nullptr, "MENU_RESET", "PROJECT", true);
    TDialogAnswer yes;
    yes.ModalResult = mrYes;
    dialogs.answers.push_back(yes);
    // The result tells the caller whether the program has to restart.
    EXPECT_FALSE(Reset_Menu_Settings());  // only the project: no restart

    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].Caption, "Project Restoration Confirmation");
    // The two blanks after Project belong to the text: the scope word is inserted with its own
    // blank before " program settings". The note has no line about a restart, which appears only
    // when the application settings are reset too.
    EXPECT_EQ(dialogs.asked[0].Text, "Are you sure that you want to reset all of the Project  program settings to "
                                     "their original default values?\nNote:\n   - All data that has not been stored "
                                     "will be lost.\n");
    EXPECT_EQ(dialogs.asked[0].DlgType, mtError);

    // The raw text is searched first, so a clear password anywhere in the file fails the test,
    // whatever its key.
    const std::string text = Read_Bytes(Project_File());
    EXPECT_EQ(text.find("s3cret-clear"), std::string::npos);
    EXPECT_EQ(text.find("NODES=50"), std::string::npos);  // the old settings are gone
    // A new reader on the file, so the checks see what was written to disk and not what the
    // project object holds in memory.
    TMemIniFile ini(Project_File());
    EXPECT_TRUE(Is_Protected_Password(ini.ReadString("CONNPARAMS", "Password", "")));
    EXPECT_EQ(Unprotect_Password(ini.ReadString("CONNPARAMS", "Password", "")), "s3cret-clear");
    EXPECT_EQ(ini.ReadString("CONNPARAMS", "Database", ""), folder + "Wells.sqlite");
    EXPECT_EQ(ini.ReadString("CONNPARAMS", "User_Name", ""), "geologist");
    EXPECT_EQ(ini.ReadString("CONNPARAMS", "DriverID", ""), "SQLite");
    EXPECT_TRUE(ini.ReadBool("GENERAL", "LOGIN_PROMPT", false));
    // The default passed is the opposite of the expected value, so a missing key fails too.
    EXPECT_FALSE(ini.ReadBool("GENERAL", "EXECUTE_SCRIPTS", true));  // carried over
    EXPECT_EQ(dna->Global_INI->ReadInteger("SYS", "SESSIONS", 0), 4);
    // ProjectDefaults.ini with the output titles.
    const TMemIniFile defaults(std::string(VN_TABLES_DIR) + "/ProjectDefaults.ini");
    // Only the presence of each default key is checked, not its value.
    for (const std::string& section : defaults.ReadSections())
        for (const std::string& key : defaults.ReadSection(section)) {
            EXPECT_TRUE(ini.ValueExists(section, key)) << section << " " << key;
        }
    EXPECT_EQ(ini.ReadString("AQFENCE", "OUTPUT_3D_GROUP", ""), "Aquifer Fence");
    EXPECT_EQ(ini.ReadString("STRATFENCE2", "OUTPUT_3D_GROUP", ""), "Stratigraphic Correlation Fence");
}

TEST_F(MenuSettings, ResetConfirmationTextsAndDeclining)
{
    // With both switches on there is one question for both resets. The caption says Settings, and
    // the scope word in the text is empty, which leaves two blanks before "program".
    Write_Opt_Bool(nullptr, "MENU_RESET", "GLOBAL", true);
    Write_Opt_Bool(nullptr, "MENU_RESET", "PROJECT", true);
    TDialogAnswer no;
    no.ModalResult = mrNo;
    dialogs.answers.push_back(no);
    const std::string before = Read_Bytes(Project_File());
    EXPECT_FALSE(Reset_Menu_Settings());
    EXPECT_EQ(dialogs.asked[0].Caption, "Settings Restoration Confirmation");
    EXPECT_EQ(dialogs.asked[0].Text,
              "Are you sure that you want to reset all of the  program settings to their original default values?\n"
              "Note:\n   - All data that has not been stored will be lost.\n   - The program will terminate and "
              "restart itself after restoring the default values.\n");
    // Declining must leave the project file unchanged to the byte.
    EXPECT_EQ(Read_Bytes(Project_File()), before);

    Write_Opt_Bool(nullptr, "MENU_RESET", "PROJECT", false);
    // A value other than the default, so reading 12 after the reset proves that the default came
    // back.
    Write_Opt_Int(nullptr, "SYS", "FONT_SIZE", 20);
    TDialogAnswer yes;
    yes.ModalResult = mrYes;
    dialogs.answers.push_back(yes);
    EXPECT_TRUE(Reset_Menu_Settings());
    EXPECT_EQ(dialogs.asked[1].Caption, "Global Restoration Confirmation");
    // The first 58 characters end just past the scope word, which is the part that differs from
    // the other two questions.
    EXPECT_EQ(dialogs.asked[1].Text.substr(0, 58), "Are you sure that you want to reset all of the Global  pro");
    EXPECT_EQ(Read_Opt_Int("SYS", "FONT_SIZE", 0), 12);
    EXPECT_EQ(dna->Global_INI->ReadString("COLORSYSTEM", "1", ""), "Kelvorn Default Colors");

    Write_Opt_Bool(nullptr, "MENU_RESET", "GLOBAL", false);
    EXPECT_FALSE(Reset_Menu_Settings());  // neither: nothing asked
    EXPECT_EQ(dialogs.asked.size(), 2u);
}

TEST(ScriptLines, KeywordsAndDefineLines)
{
    // The keyword comes back in upper case with its colon, and the argument is left holding the
    // trimmed rest. Blanks inside the rest stay, as in "1 GRIDMAP_CMD  Top", and only the first
    // colon ends a keyword, so "define: a:b" leaves "a:b".
    const std::tuple<std::string, std::string, std::string> keywords[] = {
        {"\texecute:  1 GRIDMAP_CMD  Top ", "EXECUTE:", "1 GRIDMAP_CMD  Top"},
        {"  end:", "END:", ""},
        {"no keyword here ", "", "no keyword here"},
        {"define: a:b", "DEFINE:", "a:b"}};
    for (const auto& [line, keyword, rest] : keywords) {
        // A copy, because the function shortens its argument.
        std::string l = line;
        EXPECT_EQ(Split_Line_Keyword(l), keyword) << line;
        EXPECT_EQ(l, rest) << line;
    }
    struct Case {
        std::string line, section, key, value;
    };
    // The DEFINE: keyword may be missing. Quotes keep a section or key with blanks together, and
    // in the value they are dropped: a "quoted" value becomes a quoted value. Parts the line does
    // not have come back empty.
    const Case defines[] = {
        {"DEFINE: GRIDMAP NODES 50", "GRIDMAP", "NODES", "50"},
        {"DEFINE: \"MY SECTION\" \"A KEY\"  a \"quoted\" value ", "MY SECTION", "A KEY", "a quoted value"},
        {"GRIDMAP TITLE Top of the clay", "GRIDMAP", "TITLE", "Top of the clay"},
        {"DEFINE: LONELY", "LONELY", "", ""},
        {"DEFINE: S K", "S", "K", ""},
        {"", "", "", ""}};
    for (const Case& c : defines) {
        // Filled beforehand, so a part the parser fails to clear shows up as x.
        std::string s = "x", k = "x", v = "x";
        Parse_Define_Line(c.line, s, k, v);
        EXPECT_EQ(s, c.section) << c.line;
        EXPECT_EQ(k, c.key) << c.line;
        EXPECT_EQ(v, c.value) << c.line;
    }
}
