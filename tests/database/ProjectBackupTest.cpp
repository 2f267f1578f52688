// The open project's zip copies of itself on a real project (dictionary, settings file, SQLite
// database): what a database backup holds as unzip and zipinfo read it, the restore round trip,
// the zips a restore refuses before it writes anything, the path limit, the archive that is not
// built yet, the answers No and Cancel; moving and renaming the project folder with its
// backups, and the way back that reopens the project's own settings file.

#include "tests/database/Project_Folder_Env.h"
#include "tests/common/Outside_Tools.h"

#include "core/TextHelpers.h"
#include "platform/DialogScript.h"
#include "settings/Project_Backup.h"
#include "settings/Zip_Events.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace {

// Works on a real copy of the example project on disk: it makes zips, restores them, and moves or
// renames the folder, then looks at the files, the log and the open connection. The hooks
// installed in SetUp answer the questions a user would get, from members that a test sets before
// the call, and record what was asked. Batch mode is on by default; tests that script dialogs
// switch it off first. Database contents are compared as SQL dumps taken while the connection is
// closed, and most tests end by checking that the project is open again.
class ProjectBackup : public FolderChange {
protected:
    void SetUp() override
    {
        FolderChange::SetUp();
        dna->Set_Batch_Mode(true);
        TProject_Backup_Hooks h;
        // Records each request as "path|description". An empty backup_name accepts the proposed
        // path; otherwise only the file name is replaced, so First.zip still lands in the proposed
        // folder.
        h.Ask_Backup_Description = [this](const std::string& Proposed, const std::string& Description) {
            proposals.push_back(Proposed + "|" + Description);
            return backup_name.empty() ? Proposed : Extract_File_Path(Proposed) + backup_name;
        };
        h.Select_Backup_To_Restore = [this](const std::string&) { return chosen; };
        // The answer to whether a backup should be made before restoring: No goes straight on, Yes
        // makes one first, Cancel gives up the restore.
        h.Ask_Pre_Restore_Backup = [this](const std::string&) { return pre_restore; };
        h.Enable_Main_Window = [this](bool On) { main_window.push_back(On); };
        // The hooks capture this, so TearDown has to put the previous set back before the fixture
        // is gone.
        saved = Set_Project_Backup_Hooks(std::move(h));
    }
    void TearDown() override
    {
        Set_Project_Backup_Hooks(std::move(saved));
        FolderChange::TearDown();
    }
    // A copy of the example project named Name, opened.
    std::string Open_Project(const std::string& Name)
    {
        const std::string folder = Example_Copy(Name);
        // Setting the folder also opens the project's database, which the next line checks.
        proj->SetFolder(folder);
        EXPECT_TRUE(dm->dmConnection.Connected());
        return folder;
    }
    // The whole database as SQL text, so two states can be compared as strings. It runs the
    // sqlite3 tool, which callers require first, and they close the project's connection
    // beforehand.
    std::string Dump(const std::string& Db)
    {
        const TShellResult r = Sqlite3(Db, ".dump");
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return r.out;
    }
    // Lists the entries through the program's own zip component.
    std::vector<std::string> Entries(const std::string& Zip)
    {
        TZip_Component z;
        z.ZipFileName = Zip;
        std::vector<std::string> names;
        EXPECT_TRUE(z.Entry_Names(names)) << Zip;
        return names;
    }
    // A zip of the given files of the project under the given entry names.
    void Make_Zip(const std::string& Zip, const std::string& Root, const std::map<std::string, std::string>& Files)
    {
        TZip_Component z;
        z.ZipFileName = Zip;
        z.RootDir = Root;
        for (const auto& [file, entry] : Files) {
            // The file to read and the name it gets in the zip are set separately. That is how a
            // harmless file in the project can be stored as "../evil.txt".
            z.FSpecArgs.push_back(file);
            z.EntryNames[file] = entry;
        }
        // A fatal assertion needs a void function and leaves only that function, so the calling
        // test goes on after a failure here.
        ASSERT_EQ(z.Add(), 0) << z.ErrMessage();
    }

    // All log lines in one string, used as the message when a check fails.
    std::string Log_Text() const
    {
        std::string all;
        for (const std::string& l : log.Lines) all += l + "\n";
        return all;
    }

    TProject_Backup_Hooks saved;
    std::vector<std::string> proposals;
    std::vector<bool> main_window;
    std::string backup_name, chosen;
    // No by default, so a restore makes no extra backup unless a test asks for one.
    TModalResult pre_restore = mrNo;
};

}  // namespace

TEST_F(ProjectBackup, DatabaseBackupHoldsDictionarySettingsAndDatabase)
{
    REQUIRE_TOOL("unzip");
    REQUIRE_TOOL("zipinfo");
    const std::string folder = Open_Project("Site");
    // A second settings file with a user prefix. It belongs in the backup as Project.ini does,
    // while notes.txt must stay out.
    Write_Bytes(folder + "System/Ann_Project.ini", "[GENERAL]\n");
    Write_Bytes(folder + "notes.txt", "not part of a database backup");
    // With false no question is asked first, and the result is mrYes once the backup is made.
    EXPECT_EQ(BackupDatabase(*proj, false, "before the import"), mrYes);

    ASSERT_EQ(proposals.size(), 1u);
    // The proposed zip lies in the project's Backup folder and takes the database's name; the
    // description is passed through unchanged.
    EXPECT_EQ(proposals[0], folder + "Backup/Site.zip|before the import");
    const std::string zip = folder + "Backup/Site.zip";
    ASSERT_TRUE(File_Exists(zip));
    // unzip -t reads every entry and checks its CRC, so the zip is proved readable by a tool other
    // than the one that wrote it.
    const TShellResult test = Run_Program("unzip", {"-t", QString::fromStdString(zip)});
    EXPECT_EQ(test.exitCode, 0) << test.out << test.err;
    const TShellResult info = Run_Program("zipinfo", {"-1", QString::fromStdString(zip)});
    ASSERT_EQ(info.exitCode, 0) << info.err;
    // zipinfo -1 prints one name per line. The newline in the search pins the end of the name, so
    // a longer name with the same beginning does not match.
    for (const std::string& name : {"Table.xml", "Field.xml", "Key.xml", "Project.ini", "Ann_Project.ini"})
        EXPECT_NE(info.out.find("System/" + std::string(name) + "\n"), std::string::npos) << name << "\n" << info.out;
    EXPECT_NE(info.out.find("Site.sqlite\n"), std::string::npos) << info.out;
    EXPECT_EQ(info.out.find("notes.txt"), std::string::npos) << info.out;
    EXPECT_TRUE(Run_Log_Has("Info: A backup was saved as : \r\n  " + zip));
    // The database was closed quietly and is open again, the main window enabled again.
    EXPECT_TRUE(dm->dmConnection.Connected());
    // Disabled once and enabled once, in that order; a window left disabled would lack the final
    // true.
    EXPECT_EQ(main_window, (std::vector<bool>{false, true}));
}

TEST_F(ProjectBackup, AnswersNoAndCancelMakeNothing)
{
    const std::string folder = Open_Project("Site");
    // In batch mode the question would not reach the scripted dialogs.
    dna->Set_Batch_Mode(false);
    {
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkMessage, "would you like to backup", mrNo);
        EXPECT_EQ(BackupDatabase(*proj, true, ""), mrNo);
        dialogs.Expect(TDialogKind::dkMessage, "would you like to backup", mrCancel);
        EXPECT_EQ(BackupDatabase(*proj, true, ""), mrCancel);
        dialogs.Verify();
    }
    // The question comes before the file name is asked for, so neither answer gets as far as the
    // hook.
    EXPECT_TRUE(proposals.empty());
    EXPECT_FALSE(File_Exists(folder + "Backup/Site.zip"));
    EXPECT_TRUE(dm->dmConnection.Connected());
}

TEST_F(ProjectBackup, RestoreRoundTripGivesTheDatabaseBack)
{
    REQUIRE_TOOL("sqlite3");
    const std::string folder = Open_Project("Site");
    const std::string db = folder + "Site.sqlite";
    BackupDatabase(*proj, false, "");
    // Closed while sqlite3 reads and changes the file from outside; it is opened again before the
    // restore, which starts from an open project.
    dm->dmConnection.Close();
    const std::string before = Dump(db);
    Sql_On(db, "INSERT INTO Location (Name, Easting, Northing, Elevation, TotalDepth) VALUES ('Late', 1, 2, 3, 4)");
    // Makes sure the insert took effect. Otherwise the comparison at the end would pass even if
    // the restore did nothing.
    ASSERT_NE(Dump(db), before);
    // The settings file is changed as well, so the restore has to bring back both files.
    Write_Bytes(folder + "System/Project.ini", Read_Bytes(folder + "System/Project.ini") + "[LATE]\nKEY=1\n");
    dm->OpenDataBase();

    chosen = folder + "Backup/Site.zip";
    RestoreDatabase(*proj);

    EXPECT_TRUE(Run_Log_Has("Info: Restoring Vantrel database from: \r\n  " + chosen));
    EXPECT_TRUE(dm->dmConnection.Connected());
    ASSERT_NE(proj->Ini(), nullptr);
    // The restore replaces the file under the open settings object, so the object must exist
    // afterwards and belong to the same path.
    EXPECT_EQ(proj->Ini()->FileName(), folder + "System/Project.ini");
    EXPECT_FALSE(proj->Ini()->SectionExists("LATE")) << "the settings file came back from the backup";
    EXPECT_EQ(proj->Ini()->ReadString("CONNPARAMS", "Database", ""), db) << "the current connection is kept";
    dm->dmConnection.Close();
    // The row named Late is gone and everything else is as it was when the backup was made.
    EXPECT_EQ(Dump(db), before);
}

TEST_F(ProjectBackup, RestoreRefusesForeignZipsAndNamesOutsideTheBackupFolder)
{
    REQUIRE_TOOL("sqlite3");
    const std::string folder = Open_Project("Site");
    BackupDatabase(*proj, false, "");
    const std::string good = folder + "Backup/Site.zip";
    Write_Bytes(folder + "Backup/evil.txt", "evil");
    Write_Bytes(folder + "Backup/Other.sqlite", "not the database");
    const std::string slip = folder + "Backup/Slip.zip", foreign = folder + "Backup/Foreign.zip",
                      deep = folder + "Backup/Deep.zip", stranger = folder + "Backup/Stranger.zip";
    // The least that makes a zip pass as this project's backup: the database, a settings file and
    // a dictionary file.
    const std::map<std::string, std::string> project_files = {{"Site.sqlite", "Site.sqlite"},
                                                              {"System/Project.ini", "System/Project.ini"},
                                                              {"System/Table.xml", "System/Table.xml"}};
    // Starts from a complete backup and adds one entry, so a refusal can only be due to that
    // entry.
    auto with = [&](const std::string& file, const std::string& entry) {
        auto files = project_files;
        files[file] = entry;
        return files;
    };
    // Relative to the project folder this entry would land one level up, in data/evil.txt, which
    // the loop below looks for.
    Make_Zip(slip, folder, with("Backup/evil.txt", "../evil.txt"));
    Make_Zip(deep, folder, with("Backup/evil.txt", "System/Deep/evil.txt"));
    Make_Zip(foreign, folder, {{"Backup/evil.txt", "readme.txt"}});
    // Built like a proper backup, but its database has another name than the project's.
    Make_Zip(stranger, folder, {{"Backup/Other.sqlite", "Other.sqlite"}, {"System/Project.ini", "System/Project.ini"},
                                {"System/Table.xml", "System/Table.xml"}});
    dm->dmConnection.Close();
    const std::string before = Dump(folder + "Site.sqlite");
    const std::string settings = Read_Bytes(folder + "System/Project.ini");
    dm->OpenDataBase();

    // The first four zips are refused for their contents. The last three lead to the good backup
    // or a copy of it, and are refused for their path: one goes through "..", one lies in the
    // project folder beside Backup, one outside the project.
    const std::string cases[] = {slip, deep, foreign, stranger, folder + "Backup/../Backup/Site.zip",
                                 folder + "Site.zip", tmp.dir() + "Site.zip"};
    // The copies must exist, or the refusal could be for a missing file instead of for the place
    // it lies in.
    fs::copy_file(good, folder + "Site.zip");
    fs::copy_file(good, tmp.dir() + "Site.zip");
    for (const std::string& zip : cases) {
        chosen = zip;
        // Cleared for each case, so an error left by the previous zip cannot count for this one.
        log.Lines.clear();
        RestoreDatabase(*proj);
        EXPECT_TRUE(log.Has("Error: ")) << zip;
        // A restore that goes ahead logs this line, so its absence shows that the refusal came
        // earlier.
        EXPECT_FALSE(log.Has("Info: Restoring Vantrel database")) << zip;
        EXPECT_FALSE(File_Exists(tmp.dir() + "data/evil.txt") || File_Exists(folder + "System/Deep/evil.txt") ||
                     File_Exists(folder + "readme.txt") || File_Exists(folder + "Other.sqlite"))
            << zip;
        EXPECT_TRUE(dm->dmConnection.Connected()) << zip;
    }
    dm->dmConnection.Close();
    // Compared once after all the cases: neither the database nor the settings file changed in any
    // of them.
    EXPECT_EQ(Dump(folder + "Site.sqlite"), before);
    EXPECT_EQ(Read_Bytes(folder + "System/Project.ini"), settings);
}

TEST_F(ProjectBackup, PathLimitAndTheArchiveNotBuiltYet)
{
    const std::string folder = Open_Project("Site");
    // A project folder of 261 characters: the zip step logs the limit and the database reopens.
    const std::string base = Exclude_Trailing_Separator(tmp.dir() + "data/");
    std::string deep = base;
    while (deep.size() + 1 + 200 < 261) deep += "/" + std::string(40, 'd');
    // The last part fills the path to exactly 261. With a base of 45 characters the loop adds one
    // part of 41, giving 86; then 261 - 86 - 1 = 174 letters follow the separator. The loop ends
    // at 60 characters or more, so this part is never longer than 200 and stays a valid file name.
    const std::string long_folder = deep + "/" + std::string(261 - deep.size() - 1, 'L') + "/";
    ASSERT_EQ(Exclude_Trailing_Separator(long_folder).size(), 261u);
    // Creates only the parents; the project folder itself arrives by the rename.
    fs::create_directories(Extract_File_Path(Exclude_Trailing_Separator(long_folder)));
    fs::rename(Exclude_Trailing_Separator(folder), Exclude_Trailing_Separator(long_folder));
    const std::string name = TProjectData::FolderName(long_folder);
    // The database carries the folder's name, so it is renamed to match before the project is
    // opened there.
    fs::rename(long_folder + "Site.sqlite", long_folder + name + ".sqlite");
    proj->SetFolder(long_folder);
    ASSERT_EQ(proj->Folder(), long_folder);
    log.Lines.clear();
    BackupDatabase(*proj, false, "");
    // 261 is the shortest length over the limit of 260.
    EXPECT_TRUE(log.Has("Error: The file path is longer than Windows allows (260 chars). - unable to create the backup zip file."))
        << Log_Text();
    EXPECT_FALSE(File_Exists(long_folder + "Backup/" + name + ".zip"));
    EXPECT_TRUE(dm->dmConnection.Connected());

    log.Lines.clear();
    // The archive stops with an error and a warning. It must leave no zip behind and the database
    // open.
    ArchiveDatabase(*proj);
    EXPECT_TRUE(log.Has("Error: The multi-table export is not built yet.")) << Log_Text();
    EXPECT_TRUE(log.Has("Warning: Archive operation aborted"));
    std::vector<std::string> zips;
    for (const auto& e : fs::directory_iterator(long_folder + "Backup"))
        if (e.path().extension() == ".zip") zips.push_back(e.path().string());
    EXPECT_TRUE(zips.empty());
    EXPECT_TRUE(dm->dmConnection.Connected());
}

TEST_F(ProjectBackup, PreRestoreCancelChangesNothingAndYesBacksUpFirst)
{
    const std::string folder = Open_Project("Site");
    backup_name = "First.zip";
    BackupDatabase(*proj, false, "");
    chosen = folder + "Backup/First.zip";
    pre_restore = mrCancel;
    // The backup made above already recorded a proposal, so the list is emptied to count only what
    // the restore asks.
    proposals.clear();
    log.Lines.clear();
    RestoreDatabase(*proj);
    // Cancel ends the restore before a backup name is asked for and before anything is unpacked.
    EXPECT_TRUE(proposals.empty());
    EXPECT_FALSE(log.Has("Info: Restoring"));
    pre_restore = mrYes;
    backup_name = "Second.zip";
    // The backup made first goes through the same name hook, which now answers Second.zip; the zip
    // restored is still the chosen First.zip.
    RestoreDatabase(*proj);
    EXPECT_EQ(proposals.size(), 1u);
    EXPECT_TRUE(File_Exists(folder + "Backup/Second.zip"));
    EXPECT_TRUE(log.Has("Info: Restoring Vantrel database from: \r\n  " + chosen));
    EXPECT_TRUE(dm->dmConnection.Connected());
}

TEST_F(ProjectBackup, RenameChangesOnlyBackupNameStartsAndTheDatabaseEntry)
{
    const std::string folder = Open_Project("Site");
    backup_name = "Site_2024.zip";
    BackupDatabase(*proj, false, "");
    // This name contains "site", but not at its start, so the file must keep its name.
    fs::copy_file(folder + "Backup/Site_2024.zip", folder + "Backup/Website_2024.zip");
    const std::string parent = Extract_File_Path(Exclude_Trailing_Separator(folder));
    dna->Set_Batch_Mode(false);
    {
        TScriptedDialogs dialogs;
        // The same name in another case changes nothing.
        dialogs.Expect(TDialogKind::dkInput, "New name for this project", TDialogAnswer{mrOk, false, " SITE "});
        // The answer " SITE " has spaces around it and differs from Site only in case, and the
        // project stays where it is.
        Rename_Project_Folder(*proj, nullptr);
        EXPECT_EQ(proj->Folder(), folder);
        dialogs.Expect(TDialogKind::dkInput, "New name for this project", TDialogAnswer{mrOk, false, "Mine"});
        Rename_Project_Folder(*proj, nullptr);
        dialogs.Verify();
    }
    const std::string mine = parent + "Mine/";
    EXPECT_EQ(proj->Folder(), mine);
    EXPECT_FALSE(Directory_Exists(folder));
    EXPECT_TRUE(File_Exists(mine + "Mine.sqlite"));
    EXPECT_FALSE(File_Exists(mine + "Site.sqlite"));
    EXPECT_TRUE(dm->dmConnection.Connected());
    // The connection has to follow the renamed file, as the old path no longer exists.
    EXPECT_EQ(dm->dmConnection.Params().Database(), mine + "Mine.sqlite");
    EXPECT_TRUE(File_Exists(mine + "Backup/Mine_2024.zip"));
    EXPECT_TRUE(File_Exists(mine + "Backup/Website_2024.zip")) << "only a name's start is the project's name";
    EXPECT_FALSE(File_Exists(mine + "Backup/Webmine_2024.zip"));
    for (const std::string& zip : {"Mine_2024.zip", "Website_2024.zip"}) {
        const auto names = Entries(mine + "Backup/" + zip);
        // The database entry is renamed inside both zips, also in the one whose file name stays. A
        // restore compares that entry with the project's database name and would refuse
        // Site.sqlite in a project now called Mine.
        EXPECT_NE(std::find(names.begin(), names.end(), "Mine.sqlite"), names.end()) << zip;
        EXPECT_EQ(std::find(names.begin(), names.end(), "Site.sqlite"), names.end()) << zip;
        EXPECT_NE(std::find(names.begin(), names.end(), "System/Project.ini"), names.end()) << zip;
    }
    // The renamed backup restores over the renamed project.
    chosen = mine + "Backup/Mine_2024.zip";
    log.Lines.clear();
    RestoreDatabase(*proj);
    EXPECT_TRUE(log.Has("Info: Restoring Vantrel database from")) << Log_Text();
}

TEST_F(ProjectBackup, FailedRenameReopensTheProjectsOwnSettingsFile)
{
    const std::string folder = Open_Project("Site");
    Write_Opt_String(nullptr, "SYS", "USER_PREFIX", "Ann");
    // The prefix Ann moves the project from Project.ini to Ann_Project.ini. The assertion after it
    // makes sure the test really starts from the prefixed file.
    Switch_User_Prefix();
    ASSERT_EQ(proj->Ini()->FileName(), folder + "System/Ann_Project.ini");
    // A folder in the way of the database's new name makes its rename fail.
    fs::create_directories(folder + "Mine.sqlite/inside");
    dna->Set_Batch_Mode(false);
    {
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkInput, "New name for this project", TDialogAnswer{mrOk, false, "Mine"});
        // The folder gets its new name first, and the obstacle moves along with it. The database's
        // rename then fails, and the folder's rename has to be undone.
        Rename_Project_Folder(*proj, nullptr);
        dialogs.Verify();
    }
    EXPECT_TRUE(Run_Log_Has("Renaming Database FAILED"));
    EXPECT_EQ(proj->Folder(), folder);
    EXPECT_TRUE(Directory_Exists(folder)) << "the folder went back under its name";
    ASSERT_NE(proj->Ini(), nullptr);
    // Going back must reopen the file that was in use, not the plain Project.ini.
    EXPECT_EQ(proj->Ini()->FileName(), folder + "System/Ann_Project.ini");
    EXPECT_EQ(proj->Ini()->ReadString("CONNPARAMS", "Database", ""), folder + "Site.sqlite");
    EXPECT_TRUE(dm->dmConnection.Connected());
    EXPECT_EQ(dm->dmConnection.Params().Database(), folder + "Site.sqlite");
}

TEST_F(ProjectBackup, MoveCopiesThenDeletesAndRefusesSubfolders)
{
    const std::string folder = Open_Project("Site");
    const std::string inside = folder + "Old";
    // A sibling whose path begins with the same text as the project's folder. Comparing the paths
    // without the separator would take data/SiteArchive for a subfolder of data/Site.
    const std::string other = tmp.dir() + "data/SiteArchive";
    fs::create_directories(inside);
    fs::create_directories(other);
    fs::create_directories(folder + "Reports");
    Write_Bytes(folder + "Reports/summary.txt", "kept with the project");
    dna->Set_Batch_Mode(false);
    {
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkFolder, "Select a parent folder", TDialogAnswer{mrOk, false, inside});
        // Refused as soon as the folder is chosen, so no confirmation is scripted for this call.
        Move_Project_Folder(*proj, nullptr);
        EXPECT_TRUE(Run_Log_Has("The destination folder is a subfolder of the source folder."));
        dialogs.Expect(TDialogKind::dkFolder, "Select a parent folder", TDialogAnswer{mrOk, false, other});
        dialogs.Expect(TDialogKind::dkMessage, "You are about to move your \"Site\" project", mrYes);
        Move_Project_Folder(*proj, nullptr);
        dialogs.Verify();
    }
    // The chosen folder is the new parent; the project keeps its own folder name below it.
    const std::string moved = other + "/Site/";
    EXPECT_EQ(proj->Folder(), moved);
    // The old folder is removed, so the files checked next exist only in the new place.
    EXPECT_FALSE(Directory_Exists(folder));
    EXPECT_EQ(Read_Bytes(moved + "Reports/summary.txt"), "kept with the project");
    EXPECT_TRUE(dm->dmConnection.Connected());
    EXPECT_EQ(dm->dmConnection.Params().Database(), moved + "Site.sqlite");
    // The path stored in the settings has to move too, as it names the database file in full.
    EXPECT_EQ(proj->Ini()->ReadString("CONNPARAMS", "Database", ""), moved + "Site.sqlite");
}

TEST(Project_Backup_Rules, RestoreTakesOnlyThisProjectsDatabaseBackup)
{
    const std::vector<std::string> dictionary = {"Table.xml", "Field.xml"};
    const struct {
        std::vector<std::string> entries;
        // The file name the zip must contain, compared without regard to case. When it is empty,
        // no database entry is needed, as in the third case.
        std::string database;
        bool taken;
    } cases[] = {
        {{"Site.sqlite", "System/Project.ini", "System/Table.xml"}, "Site.sqlite", true},
        {{"site.SQLITE", "System/Ann_Project.ini", "System/field.xml"}, "Site.sqlite", true},
        {{"System/Project.ini", "System/Table.xml"}, "", true},
        {{"System/Project.ini", "System/Table.xml"}, "Site.sqlite", false},
        {{"Site.sqlite", "System/Table.xml"}, "Site.sqlite", false},
        {{"Site.sqlite", "System/Project.ini"}, "Site.sqlite", false},
        {{"Site.sqlite", "System/Project.ini", "System/Table.xml", "../x"}, "Site.sqlite", false},
        {{"Site.sqlite", "System/Project.ini", "System/Table.xml", "System/../../x"}, "Site.sqlite", false},
        {{"Site.sqlite", "System/Project.ini", "System/Table.xml", "System/sub/x"}, "Site.sqlite", false},
        {{"Site.sqlite", "System/Project.ini", "System/Table.xml", "/etc/x"}, "Site.sqlite", false},
        {{"Site.sqlite", "System/Project.ini", "System/Table.xml", "System\\..\\x"}, "Site.sqlite", false},
        {{"Site.sqlite", "System/Project.ini", "System/Table.xml", "Other.sqlite"}, "Site.sqlite", false},
    };
    for (const auto& c : cases) {
        std::string listed;
        for (const auto& e : c.entries) listed += e + " ";
        // An empty refusal means the zip is accepted. Besides the database it needs a Project.ini,
        // with or without a prefix, and at least one of the dictionary files. Entries that climb
        // out with "..", start at the root, use backslashes or lie deeper than System are refused
        // even when the rest is complete, and so is a second database.
        EXPECT_EQ(Restore_Refusal(c.entries, c.database, dictionary).empty(), c.taken) << listed;
    }
}

TEST(Project_Backup_Rules, RenamedBackupNamesAndCopyComparison)
{
    const struct {
        const char* name;
        const char* renamed;
    } names[] = {{"Site_2024.zip", "Mine_2024.zip"}, {"site250305.zip", "Mine250305.zip"}, {"Website_2024.zip", "Website_2024.zip"},
                 {"Old Site.zip", "Old Site.zip"}, {"Site.zip", "Mine.zip"}};
    // Only a leading project name is replaced, in either case: site250305.zip becomes
    // Mine250305.zip, while Old Site.zip stays as it is.
    for (const auto& n : names) EXPECT_EQ(Renamed_Backup_Name(n.name, "Site", "Mine"), n.renamed) << n.name;

    TempFolder tmp;
    const std::string a = tmp.dir() + "a", b = tmp.dir() + "b";
    fs::create_directories(a + "/sub");
    fs::create_directories(b + "/sub");
    Write_Bytes(a + "/x.txt", "12345");
    Write_Bytes(a + "/sub/y.txt", "abc");
    Write_Bytes(b + "/x.txt", "12345");
    Write_Bytes(b + "/sub/y.txt", "abc");
    // An empty result means that every file of the first folder has its match in the second;
    // otherwise the relative path of a file that differs is returned.
    EXPECT_EQ(Folder_Copy_Mismatch(a, b), "");
    // Two bytes against three, so the copy no longer matches although the file is there.
    Write_Bytes(b + "/sub/y.txt", "ab");
    EXPECT_EQ(Folder_Copy_Mismatch(a, b), "sub/y.txt") << "a shorter copy";
    fs::remove(b + "/sub/y.txt");
    EXPECT_EQ(Folder_Copy_Mismatch(a, b), "sub/y.txt") << "a missing copy";
    // The name exists again, but as a folder, so checking only that the path exists would not be
    // enough.
    fs::create_directories(b + "/sub/y.txt");
    EXPECT_EQ(Folder_Copy_Mismatch(a, b), "sub/y.txt") << "a folder in its place";
}

TEST_F(ProjectBackup, ProjectBackupHoldsEveryFileButZips)
{
    REQUIRE_TOOL("unzip");
    const std::string folder = Open_Project("Site");
    // Leaves Backup/Site.zip inside the project, so the folder holds a zip that the whole-project
    // backup has to leave out.
    BackupDatabase(*proj, false, "");
    fs::create_directories(folder + "Reports");
    Write_Bytes(folder + "Reports/summary.txt", "a report");
    // The upper-case extension checks that zips are recognised without regard to case.
    Write_Bytes(folder + "Earlier.ZIP", "an earlier zip");
    dna->Set_Batch_Mode(false);
    {
        // Into the project folder itself, answered No: the zip stays there.
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkMessage, "The backup folder is the same as this project.", mrNo);
        // The name is given with .txt, and the zip is written as Whole.zip.
        BackupProject(*proj, folder + "Whole.txt");
        dialogs.Verify();
    }
    const std::string zip = folder + "Whole.zip";
    ASSERT_TRUE(File_Exists(zip)) << Log_Text();
    const TShellResult test = Run_Program("unzip", {"-t", QString::fromStdString(zip)});
    EXPECT_EQ(test.exitCode, 0) << test.out << test.err;
    const auto names = Entries(zip);
    // Unlike a database backup, this one takes in files from other folders too, such as the
    // report.
    for (const char* name : {"Site.sqlite", "System/Project.ini", "System/Table.xml", "Reports/summary.txt"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    // This also covers Whole.zip itself, which is written into the very folder being packed.
    for (const std::string& name : names) EXPECT_FALSE(Same_Text(Extract_File_Ext(name), ".zip")) << name;
    EXPECT_TRUE(Run_Log_Has("Info: A backup was saved as : \r\n    " + zip));
    EXPECT_TRUE(Run_Log_Has("Done backing up the Vantrel project."));
    EXPECT_TRUE(dm->dmConnection.Connected());
    {
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkMessage, "The backup folder is the same as this project.", mrCancel);
        // Cancel at the same question makes no zip, while No above went on with the folder as
        // given.
        BackupProject(*proj, folder + "Again.zip");
        dialogs.Verify();
    }
    EXPECT_FALSE(File_Exists(folder + "Again.zip"));
    EXPECT_TRUE(Run_Log_Has("Info: Back up of Vantrel project Canceled."));
}
