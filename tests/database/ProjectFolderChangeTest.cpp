// Opening, creating and switching projects through the project object's folder change, with the
// borehole module, the dictionary module and the scripted dialog service.

#include "tests/database/DbTestEnv.h"
#include "tests/database/Project_Folder_Env.h"
#include "tests/common/Outside_Tools.h"

#include "core/Cancellation.h"
#include "core/File_Paths.h"
#include "database/NewProjectWizard.h"
#include "database/ProjectOpener.h"
#include "database/VnDmF.h"
#include "platform/DialogScript.h"
#include "platform/Dialogs.h"
#include "settings/ui/Devavu.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"

#include "tests/core/DialogRecorder.h"

#include <filesystem>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Runs Body where file permissions bind: as the user "nobody" in a child process when the
// tests run as the super-user (the child's failures are printed there and fail the test here).
void Run_Where_Permissions_Bind(const std::string& Folder, const std::function<void()>& Body)
{
    // Without super-user rights the permission bits already apply, so the body runs in this
    // process and its failures are recorded directly.
    if (::geteuid() != 0) return Body();
    std::error_code ec;
    // The child will run as user 65534, so it must own the files to open them as an ordinary owner
    // would. lchown changes a symbolic link itself and leaves its target alone.
    for (const auto& e : fs::recursive_directory_iterator(Folder, ec))
        if (::lchown(e.path().c_str(), 65534, 65534) != 0) ADD_FAILURE() << e.path();
    // The iterator yields only what lies below Folder, so the folder itself needs its own change
    // of owner.
    ASSERT_EQ(::lchown(Folder.c_str(), 65534, 65534), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group goes first: once the process has given up the super-user it may no longer
        // change its group. Exit code 2 tells a failed switch from a failed check, which gives 1.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
        // The child works on a copy of the memory, so the objects it changes stay as they were in
        // the parent; only files and the exit code carry over. It ends with _exit, which skips
        // exit handlers and static destructors that belong to the parent. HasFailure also sees
        // failures this test recorded before the fork, since they were copied too.
        Body();
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child killed by a signal fails the first half of the condition, one that ends with 1 or 2
    // the second. The number printed is the raw wait status and not the exit code.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

}  // namespace

// The plain path through a change of folder: normalise the path, copy the dictionary, connect,
// load the units, then record the folder in the options, the history and the settings.
TEST_F(FolderChange, OpensTheBundledExampleProject)
{
    dna->Set_Batch_Mode(true);
    const std::string folder = Example_Copy("Example_Project");
    // Written without its trailing separator and with blanks around it.
    proj->SetFolder("  " + folder.substr(0, folder.size() - 1) + " ");

    // The blanks are gone and the separator is back: "  .../Example_Project " must end up as
    // ".../Example_Project/", because later paths are made by appending names directly to the
    // folder.
    Expect_Open(folder);
    EXPECT_EQ(counter.Connected, 1) << "the observers hear of the new project once, after the checks";
    EXPECT_TRUE(File_Exists(folder + "System/Table.xml")) << "the project gets a copy of the master dictionary";
    EXPECT_EQ(dm->Version(), 45);
    EXPECT_EQ(proj->XYUnits(), XY_UTM_Meters) << "the after-connect step loaded the project's units";
    EXPECT_EQ(proj->UTMZone(), 13);
    EXPECT_EQ(dm->Total_Logs(), 3);
    EXPECT_EQ(Read_Opt_String("SYS", "PROJECT_FOLDER", ""), folder);
    ASSERT_GE(dna->Project_History().Count(), 1);
    EXPECT_EQ(dna->Project_History()[0], folder);
    EXPECT_EQ(proj->Ini()->ReadString("CONNPARAMS", "Database", ""), folder + "Example_Project.sqlite");
    // The backup belongs to the migration of old settings, so its absence shows that this file was
    // taken as current. UpgradesAnOlderSettingsFileWithANumberedBackup covers the other case.
    EXPECT_FALSE(Directory_Exists(folder + "Backup")) << "a current settings file is not backed up";

    // The same folder again in another case changes nothing.
    proj->SetFolder(tmp.dir() + "data/EXAMPLE_PROJECT");
    // Still one announcement: the path differs only in case and the missing separator, so it
    // counts as the open project and no second connection is made.
    EXPECT_EQ(counter.Connected, 1);
    EXPECT_FALSE(terminated);
}

// A folder that exists but holds no project leads into the wizard. In batch mode no answers are
// scripted here; the wizard's question is only looked up afterwards.
TEST_F(FolderChange, CreatesANewProjectInAnEmptyFolder)
{
    dna->Set_Batch_Mode(true);
    const std::string folder = tmp.dir() + "data/Fresh Wells/";
    fs::create_directories(folder);
    proj->SetFolder(folder);

    Expect_Open(folder);
    // The database takes its name from the last part of the folder: "data/Fresh Wells/" gives
    // "Fresh Wells.sqlite".
    const std::string db = folder + "Fresh Wells.sqlite";
    ASSERT_TRUE(File_Exists(db));
    EXPECT_TRUE(File_Exists(folder + "System/Project.ini"));
    EXPECT_TRUE(File_Exists(folder + "System/Field.xml"));
    EXPECT_EQ(dm->Version(), 45) << "the new database gets the dictionary's version";
    EXPECT_EQ(proj->Ini()->ReadString("WORM", "AUTOMATIC_PPB", ""), "500") << "the settings file starts from the defaults";
    EXPECT_EQ(counter.Connected, 1);
    EXPECT_TRUE(Dialog_Asked("Select Folder for New Project"));
    EXPECT_TRUE(log.Has("Creating the new SQLite database ..."));

    // The new database is sound for the engine's own tool, and has the dictionary's tables.
    dm->dmConnection.Close();
    const TShellResult check = Sqlite3(db, "PRAGMA integrity_check;");
    // An exit code of -1 means that the tool could not be run at all, which is a matter of the
    // machine and not of the database. The queries below rely on this check having passed.
    REQUIRE_OUTSIDE(check.exitCode != -1, "the sqlite3 program", "sqlite3");
    EXPECT_EQ(check.out, "ok\n") << check.err;
    // The count reaches 3 only if each of the three named tables exists.
    const TShellResult tables = Sqlite3(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN ('Location', 'ProjectInfo', 'Orientation');");
    EXPECT_EQ(tables.out, "3\n");
    EXPECT_EQ(Sqlite3(db, "SELECT Value FROM ProjectInfo WHERE Category = 'General' AND Item = 'Version';").out, "45\n");
    EXPECT_EQ(Sqlite3(db, "SELECT Value FROM ProjectInfo WHERE Category = 'DBUnits' AND Item = 'Z Units';").out, "Linear_Meters\n")
        << "the wizard's units are stored in the new database";
    EXPECT_EQ(Sqlite3(db, "SELECT count(*) FROM ProjectDesc WHERE ProjName = 'Full Project';").out, "1\n");
}

TEST_F(FolderChange, TheWizardTakesTheFolderTheUserChoosesAndACancelKeepsThePreviousProject)
{
    dna->Set_Batch_Mode(true);
    const std::string first = Example_Copy("Example_Project");
    proj->SetFolder(first);
    // Batch mode has to be off from here on, so that the questions reach the scripted dialogs.
    dna->Set_Batch_Mode(false);

    {
        // Each script has its own block, so the first is destroyed before the second is set up,
        // and Asked()[0] is the first question of its own call.
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkFolder, "Select Folder for New Project", mrCancel);
        dialogs.Expect(TDialogKind::dkMessage, "Project was not changed.", mrOk);
        // The path is passed without a trailing separator; the proposal checked below has gained
        // one.
        proj->CreateNewProject(tmp.dir() + "data/Proposed");
        dialogs.Verify();
        EXPECT_EQ(dialogs.Asked()[0].Value, tmp.dir() + "data/Proposed/") << "the given path is proposed";
    }
    Expect_Open(first);
    // A proposed folder is not created before the user accepts it, so a cancel leaves nothing on
    // disk.
    EXPECT_FALSE(Directory_Exists(tmp.dir() + "data/Proposed"));

    {
        TScriptedDialogs dialogs;
        TDialogAnswer chosen;
        chosen.ModalResult = mrOk;
        chosen.Value = tmp.dir() + "data/Chosen";
        dialogs.Expect(TDialogKind::dkFolder, "Select Folder for New Project", chosen);
        // With an empty path the wizard has to find a proposal itself. The user then picks another
        // folder, which shows that the answer decides and not the proposal.
        proj->CreateNewProject(std::string());
        dialogs.Verify();
        EXPECT_EQ(dialogs.Asked()[0].Value, tmp.dir() + "data/New Project/") << "the wizard's own proposal";
    }
    Expect_Open(tmp.dir() + "data/Chosen/");
    EXPECT_EQ(counter.Connected, 3) << "the first project, its reopening after the cancel, the new one";
    // The history has its newest entry first. The cancelled "Proposed" folder must not appear
    // between the two projects.
    EXPECT_EQ(dna->Project_History()[0], tmp.dir() + "data/Chosen/");
    EXPECT_EQ(dna->Project_History()[1], first);
}

// Old sections added to a copied settings file must be moved to their new names when the project
// opens, with the original bytes kept in a backup.
TEST_F(FolderChange, UpgradesAnOlderSettingsFileWithANumberedBackup)
{
    dna->Set_Batch_Mode(true);
    const std::string folder = Example_Copy("Old Wells");
    const std::string ini = folder + "System/Project.ini";
    // The whole text is kept in a variable because the backup is compared with it byte for byte.
    // The interval has a decimal comma on purpose.
    const std::string legacy = Read_Bytes(ini) + "\n[CONTOURS]\nCONTOURING_STYLE=4\nCONTOUR_INTERVAL=2,5\n"
                                                 "\n[PDF_BUILDER]\nPAGE_SIZE=A4\n";
    Write_Bytes(ini, legacy);
    proj->SetFolder(folder);

    Expect_Open(folder);
    const std::string backup = folder + "Backup/Project.ini.Backup001";
    ASSERT_TRUE(File_Exists(backup));
    EXPECT_EQ(Read_Bytes(backup), legacy) << "the backup is the file as it was";
    // The file is read afresh from disk instead of through proj->Ini(), so the checks prove that
    // the migration was saved and not just held in memory.
    TMemIniFile written(ini);
    EXPECT_EQ(written.ReadString("MODPLOT", "CONTOUR_INTERVAL_METHOD", ""), "1");
    // The value is moved and rewritten: CONTOUR_INTERVAL=2,5 in the old section becomes
    // MINOR_INTERVAL=2.5 in MODPLOT, with a point.
    EXPECT_EQ(written.ReadString("MODPLOT", "MINOR_INTERVAL", ""), "2.5");
    EXPECT_EQ(written.ReadString("DOCUMENT_BUILDER", "PAGE_SIZE", ""), "A4");
    EXPECT_EQ(written.ReadString("DOCUMENT_BUILDER", "OUTPUT_TYPE", ""), "2");
    // The old keys must be gone after the move.
    EXPECT_TRUE(written.ReadSection("CONTOURS").empty());
    EXPECT_FALSE(written.SectionExists("PDF_BUILDER"));
    EXPECT_TRUE(log.Has("Updated Project.Ini: 4 legacy setting(s) were migrated. Backup: " + backup));
}

// The change is broken off at three points by the same route, through the opener's hook twice and
// through an unreadable file once. After each, the project open before must be fully back.
TEST_F(FolderChange, AFailureInTheMiddleOfTheChangeRestoresThePreviousProject)
{
    dna->Set_Batch_Mode(true);
    const std::string first = Example_Copy("Example_Project");
    const std::string second = Example_Copy("Second");
    Write_Bytes(second + "System/Project.ini", Read_Bytes(second + "System/Project.ini") + "\n[CONTOURS]\nOPAQUE=1\n");
    proj->SetFolder(first);
    ASSERT_EQ(counter.Connected, 1);

    // After the new settings file, connection and dictionary are in place.
    opener->Before_Connect = [&] {
        // These checks run inside the change and prove that the folder and the dictionary have
        // already moved to the second project. The exception therefore leaves real state to undo.
        EXPECT_EQ(proj->Folder(), second);
        EXPECT_EQ(dict.CurrentPath(), second + "System/");
        throw Exception("The disk went away");
    };
    proj->SetFolder(second);
    // The hook would throw again at a later connection, and it refers to local variables of this
    // test, so it is taken out as soon as the call returns.
    opener->Before_Connect = nullptr;

    Expect_Open(first);
    // The log must hold both the general message and the text of the exception, so that the cause
    // is not lost when the previous project returns.
    EXPECT_TRUE(Run_Log_Has("Could not open the database."));
    EXPECT_TRUE(Run_Log_Has("The disk went away"));
    EXPECT_FALSE(Dialog_Asked("create the database")) << "an existing database is never offered to be created";
    EXPECT_EQ(Read_Opt_String("SYS", "PROJECT_FOLDER", ""), first);
    EXPECT_EQ(dna->Project_History()[0], first);
    // One for the first opening and one for the reopening. The second project failed before its
    // announcement and adds nothing.
    EXPECT_EQ(counter.Connected, 2) << "the reopened project is announced";
    EXPECT_EQ(dm->Total_Logs(), 3);

    // The failed connection's parameters are listed with the password masked.
    opener->Before_Connect = [&] {
        // The list is a copy, so the added entry takes effect only when it is set back. It must be
        // there before the throw, because the parameters are listed when the failure is reported.
        std::vector<std::string> params = opener->Connection_Params();
        params.push_back("Password=hunter2");
        opener->Set_Connection_Params(params);
        throw Exception("The disk went away again");
    };
    proj->SetFolder(second);
    opener->Before_Connect = nullptr;
    Expect_Open(first);
    // Both checks are needed: the first shows that the parameter was listed at all, the second
    // that its value did not get through elsewhere in the log.
    EXPECT_TRUE(Run_Log_Has("Password=*******"));
    EXPECT_FALSE(Run_Log_Has("hunter2"));

    // A database file that the engine cannot read fails the same way.
    Write_Bytes(second + "Second.sqlite", std::string(4096, 'x'));
    proj->SetFolder(second);
    Expect_Open(first);
}

// The offer to create a database must depend on the file being absent and not on the kind of words
// in the error. The first half fails with the file present, the second with it removed.
TEST_F(FolderChange, AFailureThatMentionsTheLoginOffersNoNewDatabase)
{
    dna->Set_Batch_Mode(true);
    const std::string first = Example_Copy("Example_Project");
    const std::string second = Example_Copy("Second");
    proj->SetFolder(first);

    opener->Before_Connect = [] { throw Exception("Cannot login: the account is locked"); };
    proj->SetFolder(second);
    Expect_Open(first);
    EXPECT_FALSE(Dialog_Asked("create the database"));
    EXPECT_TRUE(Run_Log_Has("Cannot login: the account is locked"));
    EXPECT_TRUE(File_Exists(second + "Second.sqlite"));

    // Only a database that is not there is offered, and Yes creates it.
    dna->Set_Batch_Mode(false);
    opener->Before_Connect = [&] {
        opener->Before_Connect = nullptr;
        // The file disappears only once the change is under way, so the failure comes from the
        // connection. In AProjectWhoseDatabaseIsGoneAsksOnce it is missing beforehand, and a
        // different question is asked.
        fs::remove(second + "Second.sqlite");
        throw Exception("unable to open database file");
    };
    TScriptedDialogs dialogs;
    dialogs.Expect(TDialogKind::dkMessage, "Do you want to try to create the database?", mrYes);
    proj->SetFolder(second);
    dialogs.Verify();
    Expect_Open(second);
    EXPECT_EQ(dm->Version(), 45);
    // The copied example held 3 boreholes, so 0 proves that a new file was made and the old one
    // not brought back.
    EXPECT_EQ(dm->Total_Logs(), 0) << "a new, empty database";
}

// No installation date is set here, and version 40 is below the required 45, so the data are
// refused. The next test sets the date, and the same version is upgraded.
TEST_F(FolderChange, ADatabaseBelowTheRequiredVersionIsRefusedWithoutEndingTheProgram)
{
    dna->Set_Batch_Mode(true);
    const std::string first = Example_Copy("Example_Project");
    const std::string old = Example_Copy("Old Data", 40);
    proj->SetFolder(first);
    proj->SetFolder(old);

    // A refusal must end in the reopening of the first project and not in a request to end the
    // program.
    EXPECT_FALSE(terminated);
    Expect_Open(first);
    EXPECT_TRUE(Run_Log_Has("The Required Data Version is 45"));
    EXPECT_TRUE(Dialog_Asked("cannot upgrade it"));
}

TEST_F(FolderChange, WithACurrentInstallationOldDataAreRefusedOrUpgraded)
{
    dna->Set_Batch_Mode(true);
    // The installation's day lives in the program-data folder.
    dna->Vantrel_PrgData_Folder = tmp.dir() + "prgdata/";
    fs::create_directories(dna->Vantrel_PrgData_Folder);
    // This date is what allows the upgrade further down. It is set after the folder, because that
    // is where it is stored.
    dna->Set_Last_Installation_Date(TProjectData::Required_Installation_Date);
    const std::string first = Example_Copy("Example_Project");
    proj->SetFolder(first);

    // Data version 30 or lower cannot be opened (the check as the restore of a backup runs it).
    dm->SetVersion(30);
    // The check is called directly on the open project, so the exception reaches the test. During
    // SetFolder the refusal is handled inside, and the previous project comes back.
    EXPECT_THROW(proj->CheckDatabaseVersion(), EChangeFolderError);
    EXPECT_TRUE(Run_Log_Has("This database is from a previous version of Vantrel"));
    // The default "x" tells an emptied entry from a missing one: the result is "" only if the
    // refusal really stored an empty folder.
    EXPECT_EQ(Read_Opt_String("SYS", "PROJECT_FOLDER", "x"), "");
    // The version is put back so that the first project is valid again before the next change of
    // folder starts from it.
    dm->SetVersion(45);
    EXPECT_NO_THROW(proj->CheckDatabaseVersion());

    // A later version is brought up to the master: its dictionary, then its database.
    const std::string v40 = Example_Copy("Forty", 40);
    // The missing table gives the upgrade visible work: it has to be reported as added and be
    // found in the database afterwards.
    Sql_On(v40 + "Forty.sqlite", "DROP TABLE Aquifer");
    proj->SetFolder(v40);
    Expect_Open(v40);
    EXPECT_EQ(dm->Version(), 45);
    EXPECT_TRUE(log.Has("Verifying data dictionary at version 45"));
    EXPECT_TRUE(Run_Log_Has("Aquifer - added"));
    EXPECT_EQ(Sql_Scalar(v40 + "Forty.sqlite", "SELECT count(*) FROM sqlite_master WHERE name = 'Aquifer'"), 1);
    // The 3 boreholes are still there, so the database was upgraded in place and not replaced by
    // an empty one.
    EXPECT_EQ(dm->Total_Logs(), 3);

    // A failed upgrade refuses the project and keeps the one open before.
    const std::string broken = Example_Copy("Broken", 40);
    Sql_On(broken + "Broken.sqlite", "DROP TABLE Aquifer");
    // With EXECUTE_SCRIPTS=0 the upgrade script is written but not run, so the database stays
    // below version 45 and the upgrade counts as failed.
    Write_Bytes(broken + "System/Project.ini", Read_Bytes(broken + "System/Project.ini") + "\n[GENERAL]\nEXECUTE_SCRIPTS=0\n");
    proj->SetFolder(broken);
    // The project to return to is now "Forty" and no longer the example opened first.
    Expect_Open(v40);
    EXPECT_TRUE(Dialog_Asked("The database upgrade script was generated but not executed."));
    EXPECT_FALSE(terminated);
}

// A refusal for version 30 empties the stored project folder, as the test above shows. When the
// previous project is reopened the entry must be filled again, or the next start would find no
// project.
TEST_F(FolderChange, AfterARefusedOldDatabaseThePreviousProjectIsOpenedAgainAtTheNextStart)
{
    dna->Set_Batch_Mode(true);
    dna->Vantrel_PrgData_Folder = tmp.dir() + "prgdata/";
    fs::create_directories(dna->Vantrel_PrgData_Folder);
    dna->Set_Last_Installation_Date(TProjectData::Required_Installation_Date);
    const std::string first = Example_Copy("Example_Project");
    const std::string old = Example_Copy("Thirty");
    proj->SetFolder(first);
    // The data turn out to be of version 30 when the database is opened.
    opener->Before_Connect = [&] {
        opener->Before_Connect = nullptr;
        // The copy starts at the current version and drops to 30 only just before the connection,
        // so earlier looks at the file find nothing wrong and the check after opening has to
        // refuse it.
        Sql_On(old + "Thirty.sqlite", "UPDATE ProjectInfo SET Value = '30' WHERE Category = 'General' AND Item = 'Version'");
    };
    proj->SetFolder(old);
    Expect_Open(first);
    EXPECT_TRUE(Run_Log_Has("This database is from a previous version of Vantrel"));
    EXPECT_EQ(Read_Opt_String("SYS", "PROJECT_FOLDER", ""), first);
    // A new reader takes the value from the file itself, which is what the next start will read.
    EXPECT_EQ(TMemIniFile(dna->Global_INI_File).ReadString("SYS", "PROJECT_FOLDER", ""), first) << "written for the next start";
}

// Two ranges of old versions end differently: version 3 is turned away with advice to export,
// while version 20 gets an offer to upgrade, which the batch run declines. Neither may disturb the
// open project.
TEST_F(FolderChange, AnOldProductsProjectIsNotOpened)
{
    dna->Set_Batch_Mode(true);
    const std::string first = Example_Copy("Example_Project");
    const std::string ancient = Example_Copy("Ancient", 3);
    proj->SetFolder(first);
    proj->SetFolder(ancient);
    Expect_Open(first);
    EXPECT_TRUE(Run_Log_Has("you will need to export your project data"));

    // Versions 5 to 34 may be upgraded into a new project; declining keeps the open one.
    const std::string older = Example_Copy("Older", 20);
    proj->SetFolder(older);
    Expect_Open(first);
    // The log may keep the bold tags of the dialog text or drop them; both forms are accepted.
    EXPECT_TRUE(Run_Log_Has("project to the <b>new Vantrel</b> format") || Run_Log_Has("project to the new Vantrel format"));
    EXPECT_TRUE(Dialog_Asked("Project is from a previous version of Vantrel and was not upgraded."));
}

TEST_F(FolderChange, AnAcceptedUpgradeCreatesANewProjectWithTheOldData)
{
    dna->Set_Batch_Mode(true);
    // An old project has its own dictionary: it was opened once, by its own version.
    const std::string older = Example_Copy("Older");
    proj->SetFolder(older);
    const std::string first = Example_Copy("Example_Project");
    // Switching to the example closes the old project, so the statements below change a database
    // that the program no longer has open.
    proj->SetFolder(first);
    // The version falls to 20, inside the range that may be upgraded. The last statement inserts
    // one 'Gold' interval for each row of Location, so 3 boreholes give 3 intervals to look for
    // after the copy.
    Sql_On(older + "Older.sqlite",
           "UPDATE ProjectInfo SET Value = '20' WHERE Category = 'General' AND Item = 'Version';"
           "INSERT INTO IntervalType (Name, RangeChecking, Visible) VALUES ('Gold', 0, 1);"
           "INSERT INTO Interval (BhId, IntervalTypeId, Depth1, Depth2, Value) "
           "SELECT BhId, (SELECT IntervalTypeId FROM IntervalType WHERE Name = 'Gold'), 1, 2, 3.5 FROM Location;");
    dna->Set_Batch_Mode(false);
    const std::string upgraded = tmp.dir() + "data/Older Upgraded/";
    {
        TScriptedDialogs dialogs;
        // The answers are given in the order of the questions: first consent to the upgrade, then
        // the folder for the new project.
        dialogs.Expect(TDialogKind::dkTask, "Do you wish to proceed?", mrYes);
        TDialogAnswer chosen;
        chosen.ModalResult = mrOk;
        chosen.Value = upgraded;
        dialogs.Expect(TDialogKind::dkFolder, "Select Folder for New Project", chosen);
        proj->SetFolder(older);
        dialogs.Verify();
    }
    Expect_Open(upgraded);
    EXPECT_EQ(dm->Total_Logs(), 3) << "the old project's boreholes were copied";
    const std::string db = upgraded + "Older Upgraded.sqlite";
    // The joins go through both the interval type and the borehole, so a row counts only if its
    // references still fit after the copy. Copying the intervals alone would not reach 3.
    EXPECT_EQ(Sql_Scalar(db, "SELECT COUNT(*) FROM Interval i JOIN IntervalType t ON t.IntervalTypeId = i.IntervalTypeId "
                             "JOIN Location l ON l.BhId = i.BhId WHERE t.Name = 'Gold'"),
              3);
    // The source must still hold its 3 intervals: the upgrade copies the data and does not move
    // them.
    EXPECT_EQ(Sql_Scalar(older + "Older.sqlite", "SELECT COUNT(*) FROM Interval i JOIN IntervalType t ON "
                                                 "t.IntervalTypeId = i.IntervalTypeId WHERE t.Name = 'Gold'"),
              3)
        << "the old project is kept";
    EXPECT_TRUE(Run_Log_Has("Copying data completed"));
    EXPECT_FALSE(terminated);
}

TEST_F(FolderChange, TheWizardRefusesAFolderThatAlreadyHoldsAProject)
{
    const std::string root = tmp.dir() + "data/";
    EXPECT_EQ(TdlgNewDB::Default_New_Project_Folder(root), root + "New Project/");
    fs::create_directories(root + "New Project");
    fs::create_directories(root + "New Project (2)");
    // The proposal is the first free name: "New Project" and "New Project (2)" exist, so the
    // number becomes 3.
    EXPECT_EQ(TdlgNewDB::Default_New_Project_Folder(root), root + "New Project (3)/");

    dna->Set_Batch_Mode(true);
    const std::string taken = root + "Taken/";
    fs::create_directories(taken);
    // An empty file is enough, because its name already marks the folder as taken.
    Write_Bytes(taken + "Taken.sqlite", "");
    EXPECT_FALSE(TdlgNewDB::TestNewFolder(taken)) << "a database named after the folder, without a System folder";
    EXPECT_TRUE(TdlgNewDB::TestNewFolder(root + "Free/"));
    EXPECT_FALSE(TdlgNewDB::TestNewFolder(root + "System/"));
}

// A database with the old extension is renamed when the project opens, and the path in the
// settings is corrected to match, even if it pointed to another place.
TEST_F(FolderChange, AnOldSdbDatabaseIsRenamed)
{
    dna->Set_Batch_Mode(true);
    const std::string folder = Example_Copy("Legacy");
    fs::rename(folder + "Legacy.sqlite", folder + "Legacy.sdb");
    // Settings of a folder copied from elsewhere still name the old place.
    std::string ini = Read_Bytes(folder + "System/Project.ini");
    // 31 is the length of the text searched for: 9 for "Database=", 15 for "Example_Project" and 7
    // for ".sqlite". It must change with that text. If the text is not found, replace throws
    // std::out_of_range and the test fails.
    ini.replace(ini.find("Database=Example_Project.sqlite"), 31, "Database=/elsewhere/Legacy.sdb");
    Write_Bytes(folder + "System/Project.ini", ini);
    proj->SetFolder(folder);
    Expect_Open(folder);
    EXPECT_FALSE(File_Exists(folder + "Legacy.sdb"));
    EXPECT_EQ(proj->Ini()->ReadString("CONNPARAMS", "Database", ""), folder + "Legacy.sqlite");
}

// With no earlier project to go back to, a failure must return to the state before any opening: no
// folder, no settings object, no connection and no announcement.
TEST_F(FolderChange, AFailedFirstOpenLeavesNoHalfOpenedProject)
{
    dna->Set_Batch_Mode(true);
    const std::string folder = Example_Copy("Example_Project");
    opener->Before_Connect = [] { throw Exception("The disk went away"); };
    proj->SetFolder(folder);
    opener->Before_Connect = nullptr;
    EXPECT_EQ(proj->Folder(), "");
    EXPECT_EQ(proj->Ini(), nullptr);
    EXPECT_FALSE(dm->dmConnection.Connected());
    EXPECT_EQ(counter.Connected, 0);

    // The next attempt opens it.
    proj->SetFolder(folder);
    Expect_Open(folder);
}

// A project the user may only read: a batch run names the real cause and opens nothing, an
// interactive open shows it for viewing, says that saving is off and never writes its settings.
// A project whose database file is gone (and no other database in its folder): one clear
// question with the file in its details. Cancel keeps the project that was open and shows
// nothing more; Create makes a new empty database in its place; a batch run asks nothing.
TEST_F(FolderChange, AProjectWhoseDatabaseIsGoneAsksOnce)
{
    dna->Set_Batch_Mode(true);
    const std::string first = Example_Copy("Example_Project");
    const std::string wells = Example_Copy("Wells");
    // Opening the project once gives it a complete set of files. Opening the other one next closes
    // its database before the file is removed.
    proj->SetFolder(wells);
    proj->SetFolder(first);
    fs::remove(wells + "Wells.sqlite");
    dna->Set_Batch_Mode(false);

    {
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkTask, "The database of this project is missing", mrCancel);
        proj->SetFolder(wells);
        // The count comes first because the check of the details below reads entry 0. It also
        // shows that no second message follows the cancel.
        ASSERT_EQ(dialogs.Asked().size(), 1u) << dialogs.Asked().back().Text;
        dialogs.Verify();
        EXPECT_NE(dialogs.Asked()[0].ExpandedText.find("\"" + wells + "Wells.sqlite\""), std::string::npos);
    }
    Expect_Open(first);
    EXPECT_FALSE(File_Exists(wells + "Wells.sqlite")) << "nothing is made without asking";
    // A cancel is the user's choice and is not logged as an error. This must be checked before the
    // batch run below, which does write these words to the log.
    EXPECT_FALSE(Run_Log_Has("Could not open the project's database"));

    {
        TScriptedDialogs dialogs;
        // The same question with the other answer: where mrCancel kept the first project, 100
        // leads to a new database.
        dialogs.Expect(TDialogKind::dkTask, "The database of this project is missing", 100);
        proj->SetFolder(wells);
        ASSERT_EQ(dialogs.Asked().size(), 1u) << dialogs.Asked().back().Text;
        dialogs.Verify();
    }
    Expect_Open(wells);
    EXPECT_EQ(dm->Total_Logs(), 0) << "a new, empty database";

    proj->SetFolder(first);
    fs::remove(wells + "Wells.sqlite");
    dna->Set_Batch_Mode(true);
    {
        // No question is expected, and the recorder is there to prove that none was asked. The
        // cause goes to the log instead.
        TScriptedDialogs dialogs;
        proj->SetFolder(wells);
        EXPECT_TRUE(dialogs.Asked().empty());
    }
    Expect_Open(first);
    EXPECT_TRUE(Run_Log_Has("Could not open the project's database"));
}

TEST_F(FolderChange, AReadOnlyProjectOpensForViewingAndABatchRunSaysWhyNot)
{
    const std::string folder = Example_Copy("Example_Project");
    dna->Set_Batch_Mode(true);
    proj->SetFolder(folder);  // the first open copies the dictionary into the project
    dna->Set_Batch_Mode(false);
    // The bytes are taken after the first opening, which may itself write settings, so that any
    // later difference comes from the read-only openings.
    const std::string settings = Read_Bytes(folder + "System/Project.ini");
    // Only the two folders lose their write bits, not the settings file. That is enough, because
    // saving goes through a temporary file, which needs a writable folder.
    for (const std::string& f : {folder + "System", folder})
        fs::permissions(f, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
    Run_Where_Permissions_Bind(tmp.dir(), [&] {
        // A new project object is needed, because the fixture's one already has this folder open
        // and would treat the call as no change.
        TProjectData batch_project;
        Project = &batch_project;
        dna->Set_Batch_Mode(true);
        batch_project.SetFolder(folder);
        EXPECT_EQ(batch_project.Folder(), "");
        EXPECT_TRUE(log.Has("Error: The project folder " + folder + " is read-only: its settings file "
                            "System/Project.ini cannot be written (Permission denied on the temporary file in " +
                            folder + "System/)."));
        dna->Set_Batch_Mode(false);

        TProjectData viewed;
        Project = &viewed;
        TDialog_Recorder dialogs;
        viewed.SetFolder(folder);
        EXPECT_EQ(viewed.Folder(), folder);
        EXPECT_TRUE(viewed.Read_Only());
        EXPECT_TRUE(dm->dmConnection.Connected());
        // Other messages may appear as well, so it is enough that one of the recorded texts
        // contains the notice.
        bool told = false;
        for (const TDialogQuestion& q : dialogs.asked)
            told = told || q.Text.find("is read-only (Permission denied). It is open for viewing; saving is off.") !=
                               std::string::npos;
        EXPECT_TRUE(told);
        // A real change is made in memory and then both ways of saving are tried. The file must
        // still match the bytes taken at the start.
        viewed.Ini()->WriteString("GENERAL", "CHANGED", "1");
        viewed.UpdateProjectIniFile();
        viewed.Ini()->UpdateFile();
        EXPECT_EQ(Read_Bytes(folder + "System/Project.ini"), settings);
        // The global pointer must leave the local object before that object is destroyed at the
        // end of the body. This matters when the body runs in the test process itself.
        Project = proj.get();
    });
}

TEST_F(FolderChange, ANewDatabaseMayBeScriptedInsteadOfCreated)
{
    // No project is opened in this test, so the driver is named by hand to tell the opener which
    // database the script is for.
    dm->dmConnection.Params().SetDriverID("SQLite");
    TScriptedDialogs dialogs;
    TDialogAnswer file;
    file.ModalResult = mrOk;
    file.Value = tmp.dir() + "NewWells.sql";
    // The chosen file is given both as the single value and as the list of files.
    file.Files = {file.Value};
    dialogs.Expect(TDialogKind::dkSaveFile, "Save SQL Script As", file);
    opener->Report_Creation_Script("NewWells");
    dialogs.Verify();
    const std::string script = Read_Bytes(tmp.dir() + "NewWells.sql");
    EXPECT_NE(script.find("CREATE TABLE \"Location\""), std::string::npos) << script.substr(0, 400);
    EXPECT_FALSE(opener->Dictionary_Open()) << "the master is closed again";
}

// The example's schema file is the master dictionary's creation script, so that its database can
// be built with the sqlite3 program alone (build-database.sh). VN_WRITE_EXAMPLE_SCHEMA=1 rewrites
// it after a change of the master.
TEST_F(FolderChange, TheExampleSchemaIsTheMastersCreationScript)
{
    // A dictionary object of the test's own reads the master, so the fixture's dictionary stays
    // untouched.
    TdmDict master;
    master.Configure(Master_Folder(), tmp.dir() + "data/", std::make_shared<TRecordingLogger>());
    master.OpenDictionary(Master_Folder(), nullptr, false, false);
    std::string script;
    master.CreateNewDatabaseScript("Example_Project", script, mkSQLite);
    master.CloseDictionary();
    std::string text = "-- The schema of a project database, made from the master data dictionary.\n";
    for (const std::string& line : TdmDict::ScriptFileLines(script, mkSQLite)) text += line + "\n";
    const std::string file = Example_Folder() + "Example_Project_Schema.sql";
    // When the variable is set, the file is written first and then matches by construction.
    // Otherwise a difference stops the test here, before a database is built from an outdated
    // schema.
    if (const char* w = std::getenv("VN_WRITE_EXAMPLE_SCHEMA"); w && std::string(w) == "1") Write_Bytes(file, text);
    ASSERT_EQ(Read_Bytes(file), text) << "run the test with VN_WRITE_EXAMPLE_SCHEMA=1";

    // Built by the engine's own tool, the example opens like one built by the program.
    const std::string folder = tmp.dir() + "data/Example_Project/";
    fs::create_directories(folder + "System");
    fs::copy_file(Example_Folder() + "System/Project.ini", folder + "System/Project.ini");
    const std::string db = folder + "Example_Project.sqlite";
    // The quotes keep a path with blanks together as one argument of the tool's .read command.
    const TShellResult made = Sqlite3(db, ".read '" + file + "'");
    REQUIRE_OUTSIDE(made.exitCode != -1, "the sqlite3 program", "sqlite3");
    ASSERT_EQ(made.exitCode, 0) << made.err;
    // The data can be loaded only after the schema has created the tables.
    ASSERT_EQ(Sqlite3(db, ".read '" + Example_Folder() + "Example_Project_Data.sql'").exitCode, 0);
    dna->Set_Batch_Mode(true);
    proj->SetFolder(folder);
    Expect_Open(folder);
    EXPECT_EQ(dm->Total_Logs(), 3);
}
