// The project object: its settings file written atomically and only when changed, folder
// validation, the state snapshot of a folder change, connection parameters with the sealed
// password, the unit writers and derived units, and the project services.

#include "tests/settings/Settings_Env.h"

#include "core/Atomic_Output.h"
#include "core/CoordinateConverter.h"
#include "platform/ClientDataSet.h"
#include "platform/DialogScript.h"
#include "settings/DbPassword.h"
#include "settings/ErrorObj.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <sys/stat.h>

#include <cerrno>
#include <map>

namespace {

namespace fs = std::filesystem;

// Collects log lines so that tests can search them for warnings. It declares one Add of its own,
// so the using line is needed to keep the inherited overloads visible.
class Capture_Logger : public TConsoleLogger {
public:
    using ILogger::Add;
    void Add(const std::string& Value) override { Lines.push_back(Value); }
    bool Has(const std::string& part) const
    {
        // The search covers everything logged since the test began, because nothing clears the
        // lines. A check that a text is absent therefore speaks for the whole test so far.
        for (const auto& l : Lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> Lines;
};

// A project database that keeps its values in a map and records every write.
class TFakeProjectDatabase : public IProjectDatabase {
public:
    // Section and name are joined with a slash into one key. A missing row gives the default back
    // without storing it, so reading never creates a row.
    std::string ReadString(const std::string& c, const std::string& i, const std::string& d) override
    {
        const auto it = values.find(c + "/" + i);
        return it == values.end() ? d : it->second;
    }
    void WriteString(const std::string& c, const std::string& i, const std::string& v) override
    {
        values[c + "/" + i] = v;
        // A write is recorded even if the value stays the same, and in order. That lets the tests
        // see rows that were written needlessly as well as rows left out.
        writes.push_back(c + "/" + i + "=" + v);
    }
    // The default passes through text as well, so one lookup serves both cases. A stored text that
    // is no number makes std::stod throw.
    double ReadFloat(const std::string& c, const std::string& i, double d) override { return std::stod(ReadString(c, i, std::to_string(d))); }
    // Uses the settings' own number format, which gives -105 where std::to_string would give
    // -105.000000. The expected rows below rely on it.
    void WriteFloat(const std::string& c, const std::string& i, double v) override { WriteString(c, i, Settings_Float_Text(v)); }
    int ReadInteger(const std::string& c, const std::string& i, int d) override { return std::stoi(ReadString(c, i, std::to_string(d))); }
    void WriteInteger(const std::string& c, const std::string& i, int v) override { WriteString(c, i, std::to_string(v)); }
    void ReadSection(const std::string&, std::vector<std::string>& s) override { s.clear(); }
    // Tests switch this through the field below, to see what the project does when its database is
    // closed.
    bool Connected() override { return connected; }
    std::string DriverName() override { return driver; }
    int DataVersion() override { return 7; }
    int DictionaryVersion() override { return 12; }
    TDataSet& SubsiteTable() override { return subsites; }
    void EnsureBoreholeManagerPages(TProjectData&) override { ++repairs; }
    TFDConnection* Live_Connection() override { return nullptr; }
    bool Convert_Elevations_And_Depths(double, int, std::string& Error) override
    {
        // The conversion is refused with a message, since there is no borehole data behind these
        // tables.
        Error = "no boreholes here";
        return false;
    }

    std::map<std::string, std::string> values;
    std::vector<std::string> writes;
    bool connected = true;
    std::string driver = "SQLite";
    int repairs = 0;
    TClientDataSet subsites;
};

// Extends the common settings environment with a captured log and a password key of its own, and
// puts the global pointers back after each test.
class Project_Object : public Settings_Env {
protected:
    void SetUp() override
    {
        // The base comes first because it prepares what the following lines and the tests build
        // on.
        Settings_Env::SetUp();
        Set_Current_Logger(&log);
        // Keeps the key inside the temporary folder, so that sealing a password doesn't involve a
        // key outside the test.
        Set_Password_Key_File(tmp.dir() + "key/db_password.key");
    }
    void TearDown() override
    {
        // The database object is a local of the test body and no longer exists at this point, so
        // the global pointer is cleared before anything else runs.
        Set_Project_Database(nullptr);
        Set_Password_Key_File("");
        // The logger is a member of this fixture and has to be unregistered before it is
        // destroyed.
        Set_Current_Logger(nullptr);
        Set_Dialog_Batch_Mode(false);
        // The base goes last, in the reverse order of SetUp.
        Settings_Env::TearDown();
    }
    std::string Ini_File() const { return project_folder + "System/Project.ini"; }
    // Tells a replaced file from one written in place: a rename puts another inode under the name,
    // while writing into the existing file keeps it. A missing file gives 0.
    static ino_t Inode(const std::string& file)
    {
        struct stat st{};
        return ::stat(file.c_str(), &st) == 0 ? st.st_ino : 0;
    }
    // Lists whatever is in the folder, so a leftover temporary file of any name shows up in the
    // comparison.
    std::vector<std::string> System_Files() const
    {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(project_folder + "System")) names.push_back(e.path().filename().string());
        return names;
    }

    Capture_Logger log;
};

// ============================================================ the settings file

TEST_F(Project_Object, SettingsFileIsReplacedAtomicallyAndOnlyWhenItChanged)
{
    proj->UpdateProjectIniFile();   // nothing open: nothing happens
    EXPECT_FALSE(fs::exists(Ini_File()));

    Open_Project("[GRIDMAP]\nNODES=50\n");
    proj->UpdateProjectIniFile();
    // The written image starts with the byte-order mark and has an empty line after the section,
    // so it is not byte for byte the text the project was opened with.
    EXPECT_EQ(Read_Bytes(Ini_File()), "\xEF\xBB\xBF[GRIDMAP]\nNODES=50\n\n") << "UTF-8 with its byte-order mark";
    const ino_t first = Inode(Ini_File());
    // Both inode and time are kept, because writing in place would change only the time and a
    // rename would show in the inode.
    const auto stamp = fs::last_write_time(Ini_File());

    proj->Ini()->WriteString("GRIDMAP", "NODES", "50");   // the same image
    proj->UpdateProjectIniFile();
    EXPECT_EQ(Inode(Ini_File()), first) << "an unchanged image leaves the file alone";
    EXPECT_EQ(fs::last_write_time(Ini_File()), stamp);
    // The modified mark is cleared even though nothing was written, since memory and file already
    // agree.
    EXPECT_FALSE(proj->Ini()->Modified());

    proj->Ini()->WriteString("GRIDMAP", "NODES", "60");
    proj->UpdateProjectIniFile();
    EXPECT_NE(Inode(Ini_File()), first) << "a changed image replaces the file by a rename";
    // A new object reads the value from disk. Asking the project's own settings would only show
    // what is in memory.
    EXPECT_EQ(TMemIniFile(Ini_File()).ReadString("GRIDMAP", "NODES", ""), "60");
    EXPECT_EQ(System_Files(), std::vector<std::string>{"Project.ini"}) << "no temporary file is left";
    EXPECT_FALSE(proj->Ini()->Modified());
}

TEST_F(Project_Object, ALockedSettingsFileIsRetriedAndAFailedWriteKeepsTheOldFile)
{
    Open_Project("[A]\nK=1\n");
    proj->UpdateProjectIniFile();
    int renames = 0;
    TAtomic_Write_Hooks hooks;
    hooks.Rename = [&](const std::string& from, const std::string& to) {
        // The first two attempts report a locked file and the third does the real rename, which
        // makes three calls in all.
        if (++renames <= 2) return EBUSY;
        // The hook has to return 0 or the error number, so the result of std::rename is
        // translated.
        return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
    };
    // Takes the waiting out of the retries, so the test doesn't depend on time.
    hooks.Sleep = [](int) {};
    const TAtomic_Write_Hooks old = Set_Atomic_Write_Hooks(hooks);
    proj->Ini()->WriteString("A", "K", "2");
    proj->UpdateProjectIniFile();
    EXPECT_EQ(renames, 3);
    // The line after the first failure already announces attempt 2. Two failures therefore give
    // the numbers 2 and 3, and number 1 never appears. Error 16 is EBUSY on Linux.
    EXPECT_TRUE(log.Has("Project settings file \"" + Ini_File() + "\" is temporarily locked (system error 16); retry 2 of 20."));
    EXPECT_TRUE(log.Has("retry 3 of 20.")) << "each line names the coming attempt";
    EXPECT_FALSE(log.Has("retry 1 of 20."));
    EXPECT_EQ(TMemIniFile(Ini_File()).ReadString("A", "K", ""), "2");

    // From here on no rename succeeds, so the call has to end with an exception instead of a retry
    // that works.
    hooks.Rename = [](const std::string&, const std::string&) { return EACCES; };
    Set_Atomic_Write_Hooks(hooks);
    proj->Ini()->WriteString("A", "K", "3");
    EXPECT_THROW(proj->UpdateProjectIniFile(), EOSError);
    // The earlier hooks are put back before the checks, so later saves use the normal rename
    // again.
    Set_Atomic_Write_Hooks(old);
    EXPECT_EQ(TMemIniFile(Ini_File()).ReadString("A", "K", ""), "2") << "the old file survives";
    // The failed write has to clean up its temporary file as well as spare the old one.
    EXPECT_EQ(System_Files(), std::vector<std::string>{"Project.ini"});
}

// ============================================================ folders

TEST_F(Project_Object, ValidateFolderRefusesRootsInvalidNamesAndReservedFolders)
{
    struct Case {
        std::string folder;
        const char* reason;   // null: accepted
    };
    const std::string root = tmp.dir() + "data";   // the user's root folder
    // The reserved names count only as the last part of the path and without regard to case:
    // /work/Wells/SYSTEM/ is refused while /work/System/Wells/ is accepted. The cases come with
    // and without a closing slash, since both forms have to give the same answer.
    for (const Case& c : {Case{"/", "cannot be the root folder."}, Case{"/work/we?lls/", "invalid characters in it. \"we?lls\""},
                          Case{"/work/a*b", "invalid characters"}, Case{"/work/Wells/SYSTEM/", "cannot be the \"SYSTEM\" folder."},
                          Case{"/work/backup", "cannot be the \"backup\" folder."},
                          Case{root + "/", "should be a sub-folder of the \"data\" folder."}, Case{"/work/System/Wells/", nullptr},
                          Case{"/work/backup/Wells", nullptr}, Case{root + "/Wells/", nullptr}}) {
        SCOPED_TRACE(c.folder);
        TScriptedDialogs dialogs;
        // A dialog is expected only for a refused folder, and an accepted one has to pass without
        // a question.
        if (c.reason) dialogs.Expect(TDialogKind::dkTask, c.reason, mrOk);
        EXPECT_EQ(proj->ValidateFolder(c.folder), c.reason == nullptr);
        dialogs.Verify();
    }
    // The closing slash is ignored, otherwise the last part would be empty.
    EXPECT_EQ(TProjectData::FolderName("/data/Site/"), "Site");
}

TEST_F(Project_Object, DefaultConnectionParametersNameTheDatabaseAfterTheFolder)
{
    // Starts with an entry of its own to show that the list is replaced and not added to.
    std::vector<std::string> p{"old"};
    // The folder comes without a closing slash here and with one below, and the path is joined
    // correctly both times.
    TProjectData::DefaultConnParams(p, "/data/Wells", "SQLite");
    EXPECT_EQ(p, (std::vector<std::string>{"DriverId=SQLite", "Database=/data/Wells/Wells.sqlite", "LockingMode=Normal",
                                           "Synchronous=Normal"}));
    // The file name again follows the folder, but with .mdb and without the locking and
    // synchronous entries that SQLite gets.
    TProjectData::DefaultConnParams(p, "/data/Wells/", "MSAcc");
    EXPECT_EQ(p, (std::vector<std::string>{"DriverId=MSAcc", "Database=/data/Wells/Wells.mdb"}));
    // A server database is no file in the project folder, so no Database entry is made up for it.
    TProjectData::DefaultConnParams(p, "/data/Wells/", "MSSQL");
    EXPECT_EQ(p, std::vector<std::string>{"DriverId=MSSQL"});
}

TEST_F(Project_Object, StateSnapshotGivesBackFolderLoginParametersAndSettingsFile)
{
    Open_Project("[A]\nK=saved\n");
    // These values differ from the ones set after the snapshot, so each check below can fail if
    // its field was not restored.
    proj->UserId = "ann";
    proj->Password = "pw";
    proj->LoginOverride = 2;
    proj->ExecuteScripts = false;
    proj->DataSourceFixed = false;
    TProjectState state;
    state.SaveState(*proj, {"DriverId=SQLite", "Database=/x/Wells.sqlite"});

    proj->UserId.clear();
    proj->Password.clear();
    proj->LoginOverride = 0;
    proj->ExecuteScripts = proj->DataSourceFixed = true;
    // Changes the settings in memory only. After the restore the value must be the saved one
    // again.
    proj->Ini()->WriteString("A", "K", "changed, never written");
    // Makes the project point at another settings file, so the restore has to open the right one
    // again and not just reset values.
    proj->Open_Ini(tmp.dir() + "elsewhere.ini");

    std::vector<std::string> params{"other"};
    // The folder is the return value, while the connection parameters replace the content of the
    // vector passed in.
    EXPECT_EQ(state.RestoreState(*proj, &params), project_folder);
    EXPECT_EQ(proj->UserId, "ann");
    EXPECT_EQ(proj->Password, "pw");
    EXPECT_EQ(proj->LoginOverride, 2);
    EXPECT_FALSE(proj->ExecuteScripts);
    EXPECT_FALSE(proj->DataSourceFixed);
    EXPECT_EQ(params, (std::vector<std::string>{"DriverId=SQLite", "Database=/x/Wells.sqlite"}));
    ASSERT_TRUE(proj->Ini());
    EXPECT_EQ(proj->Ini()->FileName(), Ini_File());
    EXPECT_EQ(proj->Ini()->ReadString("A", "K", ""), "saved");
    // Opening a settings file that doesn't exist must not create it.
    EXPECT_FALSE(fs::exists(tmp.dir() + "elsewhere.ini"));

    TProjectState fresh;
    // Prepares a state without a project to copy from: it holds the folder and parameters given,
    // with an empty login and scripts enabled.
    fresh.SetDefaultState(project_folder, {"DriverId=SQLite"});
    proj->UserId = "bob";
    // Null is allowed for a caller that doesn't want the connection parameters.
    EXPECT_EQ(fresh.RestoreState(*proj, nullptr), project_folder);
    EXPECT_EQ(proj->UserId, "");
    EXPECT_TRUE(proj->ExecuteScripts);
    EXPECT_EQ(proj->Ini()->FileName(), Ini_File()) << "the default folder's settings file";
}

TEST_F(Project_Object, AskBackupFirstAnswersForLocalAndServerDatabases)
{
    TFakeProjectDatabase db;
    Set_Project_Database(&db);
    // With false nobody is asked and the driver decides: the SQLite database gives mrYes, the
    // server database mrNo.
    EXPECT_EQ(proj->AskBackupFirst(false), mrYes);
    db.driver = "MSSQL";
    EXPECT_EQ(proj->AskBackupFirst(false), mrNo);
    {
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkMessage, "Database backups are done from the database server itself.", mrOk);
        // The dialog's OK is turned into mrNo, because the program makes no backup of a server
        // database.
        EXPECT_EQ(proj->AskBackupFirst(true), mrNo) << "OK goes on without a backup of its own";
        db.driver = "SQLite";
        dialogs.Expect(TDialogKind::dkMessage, "would you like to backup your database?", mrCancel);
        // Cancel is handed on as it is, so a caller can tell it from a No.
        EXPECT_EQ(proj->AskBackupFirst(true), mrCancel);
        dialogs.Verify();
    }
    dna->Set_Batch_Mode(true);
    // The driver is SQLite again and asking is requested, so only batch mode can be the reason for
    // mrNo.
    EXPECT_EQ(proj->AskBackupFirst(true), mrNo) << "batch mode asks nothing";
    dna->Set_Batch_Mode(false);
}

// ============================================================ connection parameters

TEST_F(Project_Object, SavedConnectionParametersNeverHoldTheClearPassword)
{
    // The old key is there to show that saving clears the section before filling it.
    Open_Project("[CONNPARAMS]\nStale=1\n");
    proj->ExecuteScripts = false;
    proj->DataSourceFixed = true;
    proj->SaveParams({"DriverId=MSSQL", "Server=db1", "User_Name=ann", "Password=Tr0ub4dor"});
    // The file is read without a call of UpdateProjectIniFile, so SaveParams has to write it by
    // itself.
    const std::string text = Read_Bytes(Ini_File());
    EXPECT_EQ(text.find("Tr0ub4dor"), std::string::npos) << text;
    EXPECT_EQ(text.find("Stale"), std::string::npos) << "the section is replaced";
    const TMemIniFile file(Ini_File());
    EXPECT_EQ(file.ReadSection("CONNPARAMS"), (std::vector<std::string>{"DriverId", "Server", "User_Name", "Password"}));
    EXPECT_TRUE(Is_Protected_Password(file.ReadString("CONNPARAMS", "Password", "")));
    // Unsealing gives the original back, so the stored text is a usable password and not just a
    // mask.
    EXPECT_EQ(Unprotect_Password(file.ReadString("CONNPARAMS", "Password", "")), "Tr0ub4dor");
    EXPECT_FALSE(file.ValueExists("GENERAL", "EXECUTE_SCRIPTS")) << "the flags wait for the next write";
    // The flag is already in the settings in memory, although the file just read doesn't have it
    // yet.
    EXPECT_FALSE(proj->Ini()->ReadBool("GENERAL", "EXECUTE_SCRIPTS", true));

    proj->LoginOverride = 3;
    // With a login override set, user name and password are left out of the file. The keys are
    // written in another case here, because they have to be recognized all the same.
    proj->SaveParams({"DriverId=MSSQL", "user_name=bob", "PASSWORD=x"});
    const TMemIniFile second(Ini_File());
    EXPECT_EQ(second.ReadSection("CONNPARAMS"), std::vector<std::string>{"DriverId"}) << "overridden logins are not stored";
    // This flag was set by the first SaveParams and reached the disk with the second one.
    EXPECT_TRUE(second.ReadBool("GENERAL", "DATA_SOURCE_FIXED", false));
}

// ============================================================ units

TEST_F(Project_Object, UnitWritersValidateReportAndStoreTheirRows)
{
    TFakeProjectDatabase db;
    Set_Project_Database(&db);
    EXPECT_EQ(proj->ZUnits(), Linear_Meters) << "a new project";
    EXPECT_EQ(proj->XYUnits(), XY_LCS_Meters);
    EXPECT_EQ(proj->OutXYUnits(), XY_LCS_Meters);

    // A length unit is no area unit, so it is replaced by square meters. The replacement is stored
    // as well, as the list of rows further down shows.
    proj->SetAreaUnits(Linear_Feet);
    EXPECT_EQ(proj->AreaUnits(), Area_Square_Meters);
    EXPECT_TRUE(log.Has("Warning: Invalid value for Area units. Square Meters will be assumed."));
    proj->SetMassUnits(Mass_Pounds);
    proj->SetVolumeUnits(Area_Acres);
    EXPECT_EQ(proj->VolumeUnits(), Volume_Cubic_Meters);
    EXPECT_TRUE(log.Has("Warning: Invalid value for Volume units. Cubic Meters will be assumed."));
    {
        // Coordinate and elevation units report a wrong value in a dialog, while area and volume
        // units only write to the log. The dialogs are listed in the order of the calls that
        // follow.
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkMessage, "Invalid value for coordinate system units. Local coordinates (LCS) will be assumed.", mrOk);
        dialogs.Expect(TDialogKind::dkMessage, "Invalid value for linear input units. Meters will be assumed.", mrOk);
        dialogs.Expect(TDialogKind::dkMessage, "Invalid value for output coordinate units.", mrOk);
        proj->SetXYUnits(XY_DD);
        proj->SetZUnits(Linear_Centimeters);
        proj->SetOutXYUnits(XY_PLS);
        dialogs.Verify();
    }
    const std::size_t before = db.writes.size();
    proj->SetAreaUnits(Units_Undefined);
    proj->SetOutXYUnits(Units_Undefined);
    EXPECT_EQ(db.writes.size(), before) << "undefined values are ignored";
    // The rows hold the replacements and not the refused values. Only the mass unit was valid and
    // is stored as given.
    EXPECT_EQ(db.writes, (std::vector<std::string>{"Units/Area_Units=Area_Square_Meters", "Units/Mass_Units=Mass_Pounds",
                                                   "Units/Volume_Units=Volume_Cubic_Meters",
                                                   "DBUnits/Coordinate Type=XY_LCS_Meters", "DBUnits/Z Units=Linear_Meters",
                                                   "Units/Output Units=XY_LCS_Meters"}));

    db.writes.clear();
    TProjectUnitFields u = proj->Unit_Fields();
    u.UTMZone = 13;
    // Sets the zone in memory without writing a row, which creates the state the next call needs.
    proj->Set_Unit_Fields(u);
    // Comparing with the value in memory is not enough: zone 13 is already current, yet it has to
    // be written because the database has no row for it.
    proj->SetUTMZone(13);   // the current value, but the row is missing
    proj->SetUTMZone(13);   // now stored: nothing
    // The origin 0, 0 writes no rows here, while the next one writes two, longitude before
    // latitude.
    proj->SetLCSOrigin({0, 0});
    proj->SetLCSOrigin({-105, 40});
    proj->SetPJParams("+proj=utm +zone=13");
    // Unlike the zone, this text is written each time, so the same row appears twice in the list.
    proj->SetPJParams("+proj=utm +zone=13");
    EXPECT_EQ(db.writes, (std::vector<std::string>{"DBUnits/UTM Zone=13", "DBUnits/LCS Lon=-105", "DBUnits/LCS Lat=40",
                                                   "DBUnits/PJ Params=+proj=utm +zone=13", "DBUnits/PJ Params=+proj=utm +zone=13"}));

    db.connected = false;
    db.writes.clear();
    proj->SetZUnits(Linear_Feet);
    // The new unit still applies in memory, only the row is left out.
    EXPECT_EQ(proj->ZUnits(), Linear_Feet);
    EXPECT_TRUE(db.writes.empty()) << "a closed database takes no rows";
}

TEST_F(Project_Object, OutputUnitsFollowTheOutputKind)
{
    // One row of the table gives the project's units and the expected output. outZ belongs to
    // OutZUnits and pjZ to OutPJParams, which can differ, and the last two are 1 for meters and 0
    // for feet.
    struct Case {
        TVN_Units xy, z, out;
        std::string pj;
        TVN_Units outZ, pjZ;
        int horiz, outHoriz;
    };
    const std::string metres = "+proj=utm +zone=13 +ellps=WGS84 +units=m";
    // The fourth case is the one to watch: a UTM project in meters with custom output keeps meters
    // in OutZUnits, but OutPJParams answers in feet and changes the projection text to match. In
    // the third case the project itself is custom, so the elevations keep the project's feet.
    for (const Case& c : {Case{XY_UTM_Meters, Linear_Meters, XY_UTM_Feet, "", Linear_Feet, Linear_Feet, 1, 0},
                          Case{XY_LCS_Feet, Linear_Feet, XY_SPC_Meters, "", Linear_Meters, Linear_Meters, 0, 1},
                          Case{XY_Custom, Linear_Feet, XY_Custom, metres, Linear_Feet, Linear_Feet, 1, 1},
                          Case{XY_UTM_Meters, Linear_Meters, XY_Custom, metres, Linear_Meters, Linear_Feet, 1, 0},
                          Case{XY_UTM_Meters, Linear_Meters, Units_Undefined, "", Units_Undefined, Units_Undefined, 1, 1}}) {
        SCOPED_TRACE(Units_Enum_Name(c.xy) + " -> " + Units_Enum_Name(c.out));
        TProjectUnitFields u;
        u.XYUnits = c.xy;
        u.ZUnits = c.z;
        u.OutXYUnits = c.out;
        u.PJParams = c.pj;
        proj->Set_Unit_Fields(u);
        EXPECT_EQ(proj->OutZUnits(), c.outZ);
        // Starts undefined, so a defined unit afterwards can only come from the call.
        TVN_Units pjZ = Units_Undefined;
        const std::string pj = proj->OutPJParams(pjZ);
        EXPECT_EQ(pjZ, c.pjZ);
        EXPECT_EQ(proj->HorizUnits(), c.horiz);
        EXPECT_EQ(proj->OutHorizUnits(), c.outHoriz);
        // Only here is the text rewritten from meters to feet. A custom project with custom output
        // is excluded from this check.
        if (c.out == XY_Custom && c.xy != XY_Custom) {
            EXPECT_NE(pj.find("units=ft"), std::string::npos) << pj;
            EXPECT_EQ(pj.find("units=m"), std::string::npos) << pj;
        }
        const TUnitz out = proj->OutUnitZ();
        EXPECT_EQ(out.XY_Units, c.out);
        // The elevation unit comes from the projection side and not from OutZUnits. In the fourth
        // case that makes it feet and not meters.
        EXPECT_EQ(out.Z_Units, c.pjZ);
    }
}

TEST_F(Project_Object, ComputeZConvertsIntoTheOutputZUnits)
{
    TProjectUnitFields u;
    u.XYUnits = XY_UTM_Feet;
    u.ZUnits = Linear_Feet;
    u.OutXYUnits = XY_UTM_Meters;
    u.UTMZone = 13;
    u.UTMDatum = 22;
    u.LCSOrigin = {-105, 40};
    proj->Set_Unit_Fields(u);
    // The project is in feet and its output in meters: 100 * 0.3048 = 30.48.
    EXPECT_DOUBLE_EQ(proj->Compute_Z(100), 30.48);
    EXPECT_EQ(proj->ZUnitCaption(), "Feet");
    u.OutXYUnits = XY_UTM_Feet;
    proj->Set_Unit_Fields(u);
    // Feet to feet needs no conversion, so the value has to come back exactly.
    EXPECT_EQ(proj->Compute_Z(100), 100);

    // The converter's ends are the project's own system, its point the dataset's position.
    TClientDataSet row;
    row.FieldDefs().Add("Easting", ftFloat);
    row.FieldDefs().Add("Northing", ftFloat);
    row.CreateDataSet();
    row.Append();
    row.FieldByName("Easting").SetAsFloat(1500);
    row.FieldByName("Northing").SetAsFloat(2500);
    row.Post();
    // Takes the position from the dataset's current record, which is why the row is filled and
    // posted first.
    proj->SetCCInDatFromProject(row);
    proj->SetCCOutDatFromProject();
    EXPECT_EQ(Global_Coordinate_Converter->InDat.XY_Units, XY_UTM_Feet);
    EXPECT_EQ(Global_Coordinate_Converter->OutDat.XY_Units, XY_UTM_Feet) << "the project's own system, not the output";
    EXPECT_EQ(Global_Coordinate_Converter->InDat.UTM_Zone, 13);
    // The origin holds the longitude first, so -105 belongs here and 40 is the latitude.
    EXPECT_EQ(Global_Coordinate_Converter->InDat.LCS_Lon, -105);
    EXPECT_EQ(Global_Coordinate_Converter->X, 1500);
    EXPECT_EQ(Global_Coordinate_Converter->Y, 2500);
}

// ============================================================ services

TEST_F(Project_Object, ServicesNameTheProjectsFilesAndSizes)
{
    Open_Project("[WORM]\nAUTOMATIC=1\n[PROJECT_IMAGE]\nFILE_NAME=\"site map.png\"\n");
    // The name is the last part of the project folder.
    EXPECT_EQ(proj->Name(), "Wells");
    EXPECT_EQ(proj->UntitledTxt(), project_folder + "untitled.txt");
    // A file directly in the project folder is reduced to its bare name, while others keep the
    // full path so that they can still be found.
    EXPECT_EQ(proj->LclFilename(project_folder + "a.png"), "a.png");
    EXPECT_EQ(proj->LclFilename(project_folder + "maps/a.png"), project_folder + "maps/a.png") << "a subfolder keeps its path";
    EXPECT_EQ(proj->LclFilename("/elsewhere/a.png"), "/elsewhere/a.png");
    EXPECT_EQ(proj->ImageFilename(), project_folder + "site map.png") << "unquoted, in the project folder";

    EXPECT_FALSE(fs::exists(project_folder + "Backup"));
    // Asking for the folder also creates it, as the checks before and after show.
    EXPECT_EQ(proj->BackupFolder(), project_folder + "Backup/");
    EXPECT_TRUE(fs::is_directory(project_folder + "Backup"));

    proj->Z.Min = 0;
    proj->Z.Max = 500;
    EXPECT_EQ(proj->Vertical_Resolution(), 1);
    proj->Ini()->WriteString("WORM", "AUTOMATIC", "0");
    // With the automatic mode off, the spacing given here is the result itself, whatever the range
    // of Z.
    proj->Ini()->WriteString("WORM", "MANUAL_SPACING", "2.5");
    EXPECT_EQ(proj->Vertical_Resolution(), 2.5);
    // Reading a setting that is missing must not add it, or merely asking for the resolution would
    // change the project's file.
    EXPECT_FALSE(proj->Ini()->ValueExists("WORM", "AUTOMATIC_PPB")) << "no default is written back";

    proj->X.Max = 300;
    proj->Y.Max = 400;
    proj->Z.Max = 0;
    // The size is the diagonal of the extent: the root of 300 * 300 + 400 * 400 is 500.
    EXPECT_EQ(proj->Size(Size_2D), 500);
    proj->Z.Max = 1200;
    // The height joins the diagonal in three dimensions: the root of 500 * 500 + 1200 * 1200 is
    // 1300.
    EXPECT_EQ(proj->Size(Size_3D), 1300);
    Write_Opt_Bool(nullptr, "SYS", "USE_CUSTOM_SIZE", true);
    Write_Opt_Double(nullptr, "SYS", "CUSTOM_DIAGRAM_SIZE", 42);
    // The custom size takes the place of the computed 500.
    EXPECT_EQ(proj->Size(Size_2D), 42);

    TFakeProjectDatabase db;
    Set_Project_Database(&db);
    dna->Executable_Date = 45000;
    // The program's number is the executable date set above, and the other two come from the
    // database.
    EXPECT_EQ(proj->VersionStr(), "Version Info - Program 45000, Data 7, Dictionary 12");

    proj->LoadErrObj("Import.log");
    ASSERT_TRUE(Global_Error_Obj);
    // A bare file name is placed in the project folder.
    EXPECT_EQ(Global_Error_Obj->ErrFilename(), project_folder + "Import.log");
    proj->ClearErrObj();
    // Clearing sets the global pointer back to null, so code that uses it has to test it first.
    EXPECT_EQ(Global_Error_Obj, nullptr);

    proj->EnsureBoreholeManagerPages();
    EXPECT_EQ(db.repairs, 1) << "the repair is the database's";
    proj->Discard_Ini();
    // The database is still there, so it is the discarded settings that make the same call fail
    // now.
    EXPECT_THROW(proj->EnsureBoreholeManagerPages(), EInvalidOperation);
}

}  // namespace
