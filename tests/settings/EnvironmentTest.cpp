// The program environment in a temporary home whose XDG folders lie inside it: every path of
// the folder table, the folders made at start, "System.ini" as Python's configparser reads it;
// the command line, the machine registry's overrides, the tutorial refresh that keeps what
// the user changed, the processor count, the library choosers and the folder report.

#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "core/WMISystem.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"
#include "tests/core/DialogRecorder.h"
#include "tests/core/Image_Test_Support.h"
#include "tests/core/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>

namespace fs = std::filesystem;

namespace {

// Sets environment variables for the life of the object; the old values come back afterwards.
class TEnvironment {
public:
    // Passing nullopt removes the variable instead of setting it to an empty text, so a test can
    // act out a machine where the name was never defined.
    void Set(const std::string& name, const std::optional<std::string>& value)
    {
        // Just the first Set of a name records the old value. A second Set would otherwise save
        // the test's own value, and the destructor would put that back.
        if (!saved_.count(name)) {
            const char* old = std::getenv(name.c_str());
            // A null from getenv is kept as nullopt, so a variable that was absent stays distinct
            // from one that was empty. The text is copied because the next setenv may invalidate
            // the pointer.
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value)
            ::setenv(name.c_str(), value->c_str(), 1);
        else
            ::unsetenv(name.c_str());
    }
    ~TEnvironment()
    {
        // The else belongs to the inner if: a name that had no value before is removed again, not
        // set to an empty text.
        for (const auto& [name, value] : saved_)
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
    }

private:
    // Holds the value from before the first Set of each name; nullopt means the variable did not
    // exist.
    std::map<std::string, std::optional<std::string>> saved_;
};

// Takes the name from the running test binary, since the expected folders contain it. The cut is
// at the first dot, so "demo.test.bin" gives "demo"; without a dot, find returns npos and substr
// keeps the whole name.
std::string App_Name()
{
    std::string name = Extract_File_Name(fs::read_symlink("/proc/self/exe").string());
    return name.substr(0, name.find('.'));
}

// Each test builds its TDNA objects after SetUp has redirected the environment, and the paths they
// hold come from that. The env member puts the variables back when the fixture is destroyed, which
// is after TearDown.
class Environment : public ::testing::Test {
protected:
    void SetUp() override
    {
        // home carries no trailing slash, so the pieces added to it start with one; kelvorn_data
        // ends in a slash and takes bare names.
        home = tmp.dir() + "home";
        fs::create_directories(home + "/.config");
        fs::create_directories(home + "/Docs");
        // The Documents and public folders get names that differ from the usual ones, so a path
        // that ignored this file would fail the comparisons. Docs is created above; Shared is just
        // named here and still has to show up in the folder report.
        Write_Bytes(home + "/.config/user-dirs.dirs",
                    "XDG_DOCUMENTS_DIR=\"$HOME/Docs\"\nXDG_PUBLICSHARE_DIR=\"$HOME/Shared\"\n");
        env.Set("HOME", home);
        env.Set("XDG_CONFIG_HOME", home + "/.config");
        env.Set("XDG_DATA_HOME", home + "/.local/share");
        env.Set("VANTREL_TABLES", std::string(VN_TABLES_DIR));
        // Removed so that a value inherited from the shell that starts the tests cannot influence
        // the paths.
        env.Set("VANTREL_DATA", std::nullopt);
        app = App_Name();
        kelvorn_data = home + "/.local/share/Kelvorn/";
    }
    void TearDown() override
    {
        // DNA points at a TDNA on the stack of the test body, which is already destroyed when
        // TearDown runs. Clearing it keeps the next test from following a dead pointer.
        DNA = nullptr;
        Project = nullptr;
        // Dialog batch mode and Continue_Startup belong to the process, not to a TDNA, so a test
        // that stops halfway would hand its state to the next one.
        Set_Dialog_Batch_Mode(false);
        Continue_Startup = true;
    }
    // Writes the machine registry of the program-data folder.
    void Registry(const std::string& values)
    {
        // Call this before building the TDNA that is to see the values; the tests show a new
        // object picking up what the file holds at that moment. Each entry in values brings its
        // own line end.
        fs::create_directories(kelvorn_data + app);
        Write_Bytes(kelvorn_data + app + "/Registry.ini", std::string("[") + Vantrel_Registry_Key + "]\n" + values);
    }

    TempFolder tmp;
    TEnvironment env;
    TDialog_Recorder dialogs;
    std::string home, app, kelvorn_data;
};

}  // namespace

TEST_F(Environment, BuildsEveryPathOnTheXdgFoldersAndWritesSystemIni)
{
    // Samples has to exist before the settings file is made, because the PROJECT_FOLDER expected
    // further down is this very folder.
    fs::create_directories(home + "/Docs/Vantrel Data/Samples");
    TDNA dna;
    DNA = &dna;
    const std::string config = home + "/.config/Kelvorn/" + app + "/";
    const std::string data = kelvorn_data + app + "/";
    // The comparison is exact, so the table also fixes the trailing slashes: User_Root_Folder and
    // VnLandgrid have none, while Temp_Folder and Raster_Symbols_Folder end in one. Code that
    // appends a file name depends on that difference.
    const std::pair<std::string, std::string> paths[] = {
        {dna.Vantrel_Folder, Extract_File_Path(fs::read_symlink("/proc/self/exe").string())},
        {dna.Vantrel_Tables_Folder, std::string(VN_TABLES_DIR) + "/"},
        {dna.User_Root_Folder, home + "/Docs/Vantrel Data"},
        {dna.Kelvorn_PrgData_Folder, kelvorn_data},
        {dna.Vantrel_PrgData_Folder, data},
        {dna.Vantrel_Tutorials_Folder, data + "Tutorials/"},
        {dna.AppData_Folder, home + "/.config/"},
        {dna.Kelvorn_Config_Folder, home + "/.config/Kelvorn/"},
        {dna.CustomColors_File, home + "/.config/Kelvorn/CustColor.Txt"},
        {dna.Vantrel_Config_Folder, config},
        {dna.ATD_History_File, config + "ATD_History_List.txt"},
        {dna.Playlist_History_File, config + "Playlist_History_List.txt"},
        {dna.Project_History().FileName(), config + "Project_History_List.txt"},
        {dna.VN3D_History_File, config + "Vn3D_History_List.txt"},
        {dna.Flight_Recorder_File, config + "Vantrel_Log.txt"},
        {dna.Usage_Recorder_File, config + "Vantrel_Usage.txt"},
        {dna.History_Report_File, config + "Vantrel_History_Report.txt"},
        {dna.Global_INI_File, config + "System.ini"},
        {dna.Temp_Folder, config + "Temp/"},
        {dna.Raster_Symbols_Folder, kelvorn_data + "RasterSymbols/"},
        {dna.VnLandgrid, kelvorn_data + "Landgrid"},
    };
    for (const auto& [got, expected] : paths) EXPECT_EQ(got, expected);
    EXPECT_EQ(dna.AppName, app);
    EXPECT_EQ(dna.MaxInstances, 1);
    EXPECT_FALSE(dna.Batch_Mode());

    // The start-up order: the settings file, the system folders, the user's folders.
    dna.Set_Global_INI();
    dna.Check_System_Folders();
    dna.Check_Folders();
    for (const std::string& folder : {config, config + "Temp/", data, kelvorn_data + "RasterSymbols/",
                                      kelvorn_data + "Landgrid/", home + "/Docs/Vantrel Data/"})
        EXPECT_TRUE(Directory_Exists(folder)) << folder;
    // Version.txt stores Executable_Date as text, and a later start compares it with its own. Trim
    // drops the line end around the number.
    EXPECT_EQ(Trim(Read_Bytes(data + "Version.txt")), std::to_string(dna.Executable_Date));
    // Read after both checks have run. The tutorial test reads the same flag between them, with an
    // older stamp, and gets false there.
    EXPECT_TRUE(dna.System_Files_Are_Current);

    // The parser is set up strictly: a repeated section or key is an error, '=' is the sole
    // delimiter so a colon may stand in a key, percent signs stay literal and key case is kept.
    // The utf-8-sig codec accepts the file with or without a byte order mark.
    const TTool_Run py = Run_Tool(
        VN_PYTHON3, {"-c",
                    "import configparser,sys\n"
                    "c=configparser.ConfigParser(interpolation=None,delimiters=('=',),strict=True)\n"
                    "c.optionxform=str\n"
                    "c.read_file(open(sys.argv[1],encoding='utf-8-sig'))\n"
                    "s=c['SYS']\n"
                    "print(s['PROJECT_FOLDER']);print(s['PATTERN_TABLE']);print(s['SYMBOL_TABLE'])\n"
                    "print(c['COLORSYSTEM']['1']);print(c['COLORSYSTEM']['2']);print(s['NUMBER_PROCESSORS'])\n"
                    "print(s['LOG_FILE_LIFE'])\n",
                    config + "System.ini"});
    // A file Python cannot parse ends in a non-zero exit code. Stopping here shows its error text
    // instead of a confusing comparison of the values.
    ASSERT_EQ(py.Exit, 0) << py.Output;
    // One line per print call, in the order of the script above, so a change to one side needs the
    // same change to the other.
    const std::string expected = home + "/Docs/Vantrel Data/Samples\n" + std::string(VN_TABLES_DIR) +
                                 "/Tessily.VaVuz\n" + std::string(VN_TABLES_DIR) +
                                 "/vn_sym.sym\nKelvorn Default Colors\nMunsell Colors\n" +
                                 std::to_string(TWMISystem().ProcessorCount()) + "\n1\n";
    EXPECT_EQ(py.Output, expected);
    EXPECT_EQ(dna.NumberOfProcessors, TWMISystem().ProcessorCount());
    EXPECT_TRUE(dialogs.asked.empty());

    // A deleted settings file comes back from the defaults at the next start.
    dna.Global_INI.reset();
    // The object in memory was dropped first, so the value read below comes from the newly made
    // settings and not from the old copy.
    fs::remove(config + "System.ini");
    dna.Set_Global_INI();
    EXPECT_EQ(dna.Global_INI->ReadString("COLORSYSTEM", "2", ""), "Munsell Colors");
    EXPECT_TRUE(File_Exists(config + "System.ini"));
}

TEST_F(Environment, CommandLine)
{
    const std::string sheet = tmp.file("a.VnDat"), playlist = tmp.file("p.VnPlaylist"), script = tmp.file("run.VnCmd");
    // The files have to exist: a script that is missing is still noted as Batch_File_Name but does
    // not turn batch mode on, as the check near the end of this test shows.
    for (const std::string& f : {sheet, playlist, script}) Write_Bytes(f, "x");
    {
        TDNA dna({sheet, "/Playlist", playlist});
        EXPECT_EQ(dna.Batch_File_Name, playlist);  // the last argument that is no switch
        EXPECT_TRUE(dna.Batch_Mode());
        EXPECT_TRUE(dna.Playlist_Mode);
        EXPECT_EQ(dna.Playlist_File, playlist);
        EXPECT_TRUE(dna.Prjct);
        EXPECT_EQ(dna.Prjct_Folder, tmp.dir());
        // Batch mode also reaches the dialog service, which outlives dna, so the blocks that enter
        // it switch it off again before the next one starts.
        dna.Set_Batch_Mode(false);
    }
    {
        // Names relative to the start folder stay right after the start moves into the project.
        const fs::path start = fs::current_path();
        fs::current_path(tmp.dir());
        TDNA dna({"/Playlist", "p.VnPlaylist"});
        // Leaving the folder between construction and the checks proves that the names were made
        // absolute in the constructor. Resolved any later, "p.VnPlaylist" would become
        // "/p.VnPlaylist".
        fs::current_path("/");
        EXPECT_EQ(dna.Playlist_File, playlist);
        EXPECT_EQ(dna.Batch_File_Name, playlist);
        EXPECT_TRUE(dna.Playlist_Mode);
        EXPECT_EQ(dna.Prjct_Folder, tmp.dir());
        EXPECT_TRUE(File_Exists(dna.Playlist_File));
        // The current folder is shared by the whole process, so it is put back for the tests that
        // follow.
        fs::current_path(start);
        dna.Set_Batch_Mode(false);
    }
    {
        // An absolute path is a file, not a switch.
        TDNA dna({script});
        EXPECT_EQ(dna.Batch_File_Name, script);
        EXPECT_TRUE(dna.Batch_Mode());
        dna.Set_Batch_Mode(false);
        EXPECT_FALSE(Dialog_Batch_Mode());
    }
    {
        // A project switch with no value behind it is ignored: no project is set, and the switch
        // itself is not mistaken for a batch file.
        TDNA dna({"/Project"});
        EXPECT_FALSE(dna.Prjct);
        EXPECT_EQ(dna.Prjct_Folder, "");
        EXPECT_EQ(dna.Batch_File_Name, "");
    }
    {
        // The folder may follow a colon in the same argument or stand in the next one, and the
        // case of the switch does not matter. In the second form "/data/Wells" is taken as the
        // value although it begins like a switch.
        TDNA dna({"-Project:" + tmp.dir() + "Wells"});
        EXPECT_TRUE(dna.Prjct);
        EXPECT_EQ(dna.Prjct_Folder, tmp.dir() + "Wells");
        TDNA next({"-project", "/data/Wells"});
        EXPECT_EQ(next.Prjct_Folder, "/data/Wells");
    }
    {
        // Registration wins over the /Diag behind it: Diag stays false and Continue_Startup is
        // left alone.
        TDNA dna({"/RegServer", "/Diag"});
        EXPECT_TRUE(dna.Registering);
        EXPECT_FALSE(dna.Diag);
        EXPECT_TRUE(Continue_Startup);
        EXPECT_EQ(dna.Vantrel_Config_Folder, "");  // a registration run builds no folders
    }
    {
        TDNA dna({"-diag"});
        EXPECT_TRUE(dna.Diag);
        EXPECT_FALSE(Continue_Startup);
        // The diagnostic start cleared this process-wide flag; it is raised by hand so that the
        // next objects begin from the normal state.
        Continue_Startup = true;
        TDNA com({"/Embedding"});
        EXPECT_TRUE(com.VnCOM);
        TDNA missing({tmp.file("none.VnCmd")});
        EXPECT_EQ(missing.Batch_File_Name, tmp.file("none.VnCmd"));
        EXPECT_FALSE(missing.Batch_Mode());
    }
    {
        // The Linux forms name the same switches; help and version are only noted.
        TDNA dna({"--playlist", playlist, "--help", "--unknown-switch"});
        EXPECT_TRUE(dna.Playlist_Mode);
        EXPECT_EQ(dna.Playlist_File, playlist);
        EXPECT_EQ(dna.Batch_File_Name, playlist);
        EXPECT_TRUE(dna.Show_Help);
        EXPECT_FALSE(dna.Show_Version);
        dna.Set_Batch_Mode(false);
        TDNA version({"--version"});
        EXPECT_TRUE(version.Show_Version);
        EXPECT_EQ(version.Batch_File_Name, "");
        TDNA project({"--project", "/data/Wells"});
        EXPECT_EQ(project.Prjct_Folder, "/data/Wells");
    }
    EXPECT_TRUE(dialogs.asked.empty());
}

TEST_F(Environment, HasParamComparesEverySwitchForm)
{
    // The arguments mix case, dash forms and a path, so the table below can check that the whole
    // text behind the prefix is compared without case. "/Playlist" must not match the last part of
    // "/tmp/Playlist", and "Viewer" without a prefix is no switch.
    TDNA dna({"-VIEWER", "/tmp/Playlist", "--ExportMenuPlaylists"});
    TDNA* old = DNA;
    DNA = &dna;
    const struct { const char* text; bool expected; } cases[] = {
        {"/Viewer", true},  {"-viewer", true},  {"--viewer", true},           {"/tmp/playlist", true},
        {"/Playlist", false}, {"/ExportMenuPlaylists", true}, {"-Diag", false}, {"Viewer", false},
    };
    for (const auto& c : cases) EXPECT_EQ(Has_Param(c.text), c.expected) << c.text;
    DNA = old;
    // With no DNA installed, Has_Param has to answer false instead of reading through a null
    // pointer. If an earlier DNA was set, the expression is false by itself and checks nothing.
    EXPECT_FALSE(old ? false : Has_Param("/Viewer"));
}

TEST_F(Environment, MachineRegistryOverridesAndTheFolderReport)
{
    env.Set("VN_TEST_ROOT", tmp.dir() + "root");
    // The blanks around the first value and the %VN_TEST_ROOT% inside it are deliberate: the value
    // has to arrive trimmed and expanded, as the temporary folder followed by "root/Projects".
    Registry("VnData= %VN_TEST_ROOT%/Projects \nVnLandgrid=/opt/landgrid\nVnCopyTutorials=2\nSuperUser=1\n"
             "VnBlockUpdateCheck=1\n");
    TDNA dna;
    DNA = &dna;
    EXPECT_EQ(dna.User_Root_Folder, tmp.dir() + "root/Projects");
    EXPECT_EQ(dna.VnLandgrid, "/opt/landgrid");
    EXPECT_EQ(dna.VnCopyTutorials, 2);
    EXPECT_TRUE(dna.SuperUser());
    EXPECT_TRUE(dna.VnBlockUpdate);
    dna.Set_Global_INI();
    EXPECT_EQ(dna.Landgrid_Folder(), "/opt/landgrid");
    // The flag alone changes nothing. The imported folder replaces the registry's one once the
    // flag is on and a folder is named, so the override yields to the user's import.
    Write_Opt_Bool(nullptr, "SYS", "USE_IMPORTED_LANDGRID", true);
    EXPECT_EQ(dna.Landgrid_Folder(), "/opt/landgrid");  // no imported folder named
    Write_Opt_String(nullptr, "SYS", "IMPORTED_LANDGRID_FOLDER", "/srv/imported");
    EXPECT_EQ(dna.Landgrid_Folder(), "/srv/imported");

    const std::string report = dna.FolderReport();
    // Each line is searched for on its own, with its exact dots, indentation and CRLF, so other
    // parts of the report may change without breaking the test.
    for (const std::string& line :
         {std::string("           Variable Name        \r\n--------------------------------\r\nProgram Files\r\n"),
          " VnData ........................ " + tmp.dir() + "root/Projects\r\n",
          std::string(" VnLandgrid .................... /opt/landgrid\r\n"),
          std::string("     VnCopyTutorials is ........ (2) Do not write Tutorials files\r\n"),
          "   User_Root_Folder ............ " + tmp.dir() + "root/Projects\r\n",
          "Pattern Table .................. " + std::string(VN_TABLES_DIR) + "/Tessily.VaVuz\r\n",
          "  Documents_Folder ............. " + home + "/Docs/\r\n",
          " Public Documents .............. " + home + "/Shared/\r\n",
          std::string("Batch File Name ................ - none -\r\n"),
          std::string("Batch Mode ..................... False\r\n")})
        EXPECT_NE(report.find(line), std::string::npos) << line << "\nin\n" << report;
    // The search text includes what follows, because " - none -" alone also appears in the Batch
    // File Name line checked above.
    EXPECT_EQ(report.find(" - none -\r\n\r\nVantrel_EXE_Date"), std::string::npos);  // overrides are set

    // Overrides are read for each new object: plain still finds the mode 2 in the file, while
    // bare, built after the file is removed, falls back to 1.
    TDNA plain;
    EXPECT_EQ(plain.VnCopyTutorials, 2);
    fs::remove(kelvorn_data + app + "/Registry.ini");
    TDNA bare;
    EXPECT_EQ(bare.VnCopyTutorials, 1);  // the default updates and never overwrites
    EXPECT_NE(bare.FolderReport().find("Overrides\r\n - none -\r\n"), std::string::npos);
    EXPECT_NE(bare.FolderReport().find("(1) Update Tutorials files"), std::string::npos);
}

// A new build refreshes the tutorial projects; by default the files the user changed stay.
TEST_F(Environment, TutorialRefreshKeepsWhatTheUserChanged)
{
    TDNA dna;
    DNA = &dna;
    dna.Set_Global_INI();
    const std::string source = dna.Vantrel_Tutorials_Folder + "Demo/";
    fs::create_directories(source + "System");
    // Demo.sqlite is the shipped database, while Project.ini still names Demo.sdb. The checks
    // expect the old .sdb file to vanish from the source and the copied Project.ini to name the
    // .sqlite file by its full path in the user's folder.
    Write_Bytes(source + "Demo.sqlite", "shipped database");
    Write_Bytes(source + "Notes.txt", "shipped notes");
    Write_Bytes(source + "Map.txt", "shipped map");
    Write_Bytes(source + "System/Project.ini", "[CONNPARAMS]\nDriverID=SQLite\nDatabase=Demo.sdb\n");
    Write_Bytes(source + "Demo.sdb", "stale");
    // The order matters: the system check settles whether the installed files are current, and the
    // folder check then brings the tutorials into the user's folder.
    dna.Check_System_Folders();
    dna.Check_Folders();
    const std::string target = dna.User_Root_Folder + "/Demo/";
    EXPECT_EQ(Read_Bytes(target + "Notes.txt"), "shipped notes");
    EXPECT_FALSE(File_Exists(source + "Demo.sdb"));

    // The user works in the tutorial; then a new build ships a newer map.
    const auto later = fs::file_time_type::clock::now() + std::chrono::hours(1);
    Write_Bytes(target + "Notes.txt", "the user's notes");
    Write_Bytes(target + "Demo.sqlite", "the user's boreholes");
    fs::last_write_time(target + "Notes.txt", later);
    fs::last_write_time(target + "Demo.sqlite", later);
    Write_Bytes(source + "Map.txt", "newer map");
    fs::last_write_time(source + "Map.txt", later + std::chrono::hours(1));
    // Both starts run the same binary, so a new build is imitated by lowering the stored stamp by
    // one.
    Write_Bytes(dna.Vantrel_PrgData_Folder + "Version.txt", std::to_string(dna.Executable_Date - 1) + "\r\n");

    TDNA next;
    DNA = &next;
    next.Set_Global_INI();
    next.Check_System_Folders();
    // Checked between the two calls, while the older stamp still shows.
    EXPECT_FALSE(next.System_Files_Are_Current);
    next.Check_Folders();
    EXPECT_EQ(Read_Bytes(target + "Notes.txt"), "the user's notes");
    EXPECT_EQ(Read_Bytes(target + "Demo.sqlite"), "the user's boreholes");
    EXPECT_EQ(Read_Bytes(target + "Map.txt"), "newer map");
    TMemIniFile ini(target + "System/Project.ini");
    EXPECT_EQ(ini.ReadString("CONNPARAMS", "Database", ""), target + "Demo.sqlite");
    // The refresh brings the stamp up to this build, so a further start would find the files
    // current.
    EXPECT_EQ(Trim(Read_Bytes(next.Vantrel_PrgData_Folder + "Version.txt")), std::to_string(next.Executable_Date));

    // Asked for explicitly, mode 0 overwrites everything.
    Write_Bytes(next.Vantrel_PrgData_Folder + "Version.txt", "1\r\n");
    Registry("VnCopyTutorials=0\n");
    TDNA overwrite;
    DNA = &overwrite;
    overwrite.Set_Global_INI();
    overwrite.Check_System_Folders();
    overwrite.Check_Folders();
    // The user's notes are still the newer file by an hour and are replaced all the same, so mode
    // 0 does not look at the times.
    EXPECT_EQ(Read_Bytes(target + "Notes.txt"), "shipped notes");
}

TEST_F(Environment, ProcessorCountOfOneIsDetectedAgain)
{
    TDNA dna;
    DNA = &dna;
    dna.Set_Global_INI();
    // A stored 1 counts as not yet detected, and Check_Folders replaces it with the machine's
    // count. On a machine with one processor the result is 1 again.
    Write_Opt_Int(nullptr, "SYS", "NUMBER_PROCESSORS", 1);
    dna.Check_Folders();
    EXPECT_EQ(Read_Opt_Int("SYS", "NUMBER_PROCESSORS", 0), TWMISystem().ProcessorCount());
    // A higher stored number is taken as the user's choice: 6 survives the check whatever the
    // machine has.
    Write_Opt_Int(nullptr, "SYS", "NUMBER_PROCESSORS", 6);
    dna.Check_Folders();
    EXPECT_EQ(dna.NumberOfProcessors, 6);
}

// Without a Documents folder the root of the project folders is the user's to choose: a batch
// start asks nobody and takes the proposal, an interactive one asks once and remembers.
TEST_F(Environment, RootFolderIsAskedOnceAndNeverInBatchMode)
{
    // user-dirs.dirs still names this folder, but it no longer exists, so the proposal moves from
    // Docs to the home folder itself.
    fs::remove_all(home + "/Docs");
    {
        TDNA batch({"/Playlist", tmp.file("none.VnPlaylist")});
        EXPECT_TRUE(batch.Batch_Mode()) << "a playlist start is unattended even without its file";
        EXPECT_EQ(batch.User_Root_Folder, home + "/Vantrel Data");
        EXPECT_TRUE(dialogs.asked.empty());
        batch.Set_Batch_Mode(false);
    }
    EXPECT_FALSE(File_Exists(home + "/.config/Kelvorn/Registry.ini")) << "a batch proposal is not remembered";

    TDialogAnswer chosen;
    chosen.ModalResult = mrOk;
    chosen.Value = home + "/Projects";
    // The answer is queued before the object is built, because the question is asked inside the
    // constructor.
    dialogs.answers.push_back(chosen);
    {
        TDNA first(std::vector<std::string>{});
        // The size is asserted first, since the lines below index the first question.
        ASSERT_EQ(dialogs.asked.size(), 1u);
        EXPECT_EQ(dialogs.asked[0].Kind, TDialogKind::dkFolder);
        EXPECT_EQ(dialogs.asked[0].Caption, "Choose or create a folder to contain all of your Vantrel Project folders.");
        EXPECT_EQ(dialogs.asked[0].Value, home + "/Vantrel Data");
        EXPECT_EQ(first.User_Root_Folder, home + "/Projects");
    }
    TDNA next(std::vector<std::string>{});
    EXPECT_EQ(dialogs.asked.size(), 1u) << "the answer is remembered";
    EXPECT_EQ(next.User_Root_Folder, home + "/Projects");
}

TEST_F(Environment, MissingLibrariesAreChosenThroughTheDialogService)
{
    TDNA dna;
    DNA = &dna;
    // This replaces the folder given by VANTREL_TABLES and has to come before Set_Global_INI,
    // which looks for the libraries and asks when they are missing.
    dna.Set_Tables_Folder(tmp.dir() + "tables");  // no shipped libraries
    fs::create_directories(tmp.dir() + "tables");
    Write_Bytes(tmp.file("mine.VaVuz"), "<PATTERNS/>");
    TDialogAnswer chosen;
    chosen.ModalResult = mrOk;
    chosen.Value = tmp.file("mine.VaVuz");
    dialogs.answers.push_back(chosen);
    TDialogAnswer cancel;
    cancel.ModalResult = mrCancel;
    // Answers are used in the order they were queued: the pattern question receives the chosen
    // file, the symbol question the cancel.
    dialogs.answers.push_back(cancel);
    dna.Set_Global_INI();
    ASSERT_GE(dialogs.asked.size(), 2u);
    const TDialogQuestion& pattern = dialogs.asked[0];
    EXPECT_EQ(pattern.Kind, TDialogKind::dkOpenFile);
    EXPECT_EQ(pattern.Caption, "Open a Pattern File");
    EXPECT_EQ(pattern.Filter, "Pattern File (*.VaVuz)|*.VaVuz|All Files (*.*)|*.*");
    EXPECT_EQ(pattern.DefaultExt, "VaVuz");
    EXPECT_EQ(pattern.InitialDir, kelvorn_data);
    EXPECT_EQ(pattern.Value, kelvorn_data + "Tessily.VaVuz");
    EXPECT_TRUE(pattern.FileOptions & ofFileMustExist);
    EXPECT_EQ(dialogs.asked[1].Caption, "Open a Symbol File");
    EXPECT_EQ(Read_Opt_String("SYS", "PATTERN_TABLE", ""), tmp.file("mine.VaVuz"));
    // After a cancel the entry is not left empty; it holds the program-data path, although that
    // file is first written a few lines below.
    EXPECT_EQ(Read_Opt_String("SYS", "SYMBOL_TABLE", ""), kelvorn_data + "vn_sym.sym");

    // An override that does not exist yet gets a copy of the program-data folder's library.
    fs::create_directories(kelvorn_data);
    Write_Bytes(kelvorn_data + "vn_sym.sym", "symbols");
    dna.VnSymbols = tmp.file("own/vn_sym.sym");
    fs::create_directories(tmp.file("own"));
    // The entry is emptied so that TestSymbolFile has to settle the path afresh and the result
    // cannot be the one left by the cancel.
    Write_Opt_String(nullptr, "SYS", "SYMBOL_TABLE", "");
    dna.TestSymbolFile();
    EXPECT_EQ(Read_Bytes(tmp.file("own/vn_sym.sym")), "symbols");
    EXPECT_EQ(Read_Opt_String("SYS", "SYMBOL_TABLE", ""), tmp.file("own/vn_sym.sym"));
}

TEST_F(Environment, DefaultFolderAndVersionTexts)
{
    TDNA dna;
    dna.Set_User_Root_Folder(tmp.dir() + "root");
    // The root folder does not exist yet, which yields an empty text and no error.
    EXPECT_EQ(dna.Default_Folder(), "");
    fs::create_directories(tmp.dir() + "root/Two");
    fs::create_directories(tmp.dir() + "root/Three");
    // Two gets two files and Three gets three, so the fuller folder is the default. Samples, made
    // afterwards, wins although it is empty.
    for (const char* f : {"a", "b"}) Write_Bytes(tmp.dir() + "root/Two/" + f, "x");
    for (const char* f : {"a", "b", "c"}) Write_Bytes(tmp.dir() + "root/Three/" + f, "x");
    EXPECT_EQ(dna.Default_Folder(), tmp.dir() + "root/Three");
    fs::create_directories(tmp.dir() + "root/Samples");
    EXPECT_EQ(dna.Default_Folder(), tmp.dir() + "root/Samples");
    // The number counts days from 30 December 1899: 46023 is 1 January 2026, and 320 days later is
    // 17 November.
    dna.Executable_Date = 46343;
    EXPECT_EQ(dna.Vantrel_Exe_Version(), "Version 2026.11.17");
}
