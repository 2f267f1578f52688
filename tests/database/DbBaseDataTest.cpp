// A project folder's database connection: the settings file, the database search, the
// expected name of a local database, legacy connection strings, login, versions and the
// project information items.

#include "tests/database/DbTestEnv.h"

#include "database/Db_Dataf.h"
#include "database/IniSelectionForm.h"
#include "platform/DialogScript.h"
#include "platform/IniFile.h"
#include "settings/DbPassword.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

class DbBaseData : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = tmp.dir() + "Wells";
        fs::create_directories(folder + "/System");
        Set_Password_Key_File(tmp.dir() + "key/db_password.key");
    }
    void TearDown() override
    {
        INI_Selection_Chooser() = nullptr;
        TFDConnection::LoginDialog() = nullptr;
        Set_Password_Key_File("");
    }
    void Settings(const std::string& text, const std::string& name = "Project.ini") { Write_Bytes(folder + "/System/" + name, text); }
    std::string SettingsText(const std::string& name = "Project.ini") { return Read_Bytes(folder + "/System/" + name); }
    void Touch(const std::string& name) { Write_Bytes(folder + "/" + name, ""); }
    // A project database with ProjectInfo and, when dict >= 0, a server dictionary table.
    void MakeDatabase(const std::string& file, int version, int dict)
    {
        TFDConnection c;
        c.Params().SetDriverID("SQLite");
        c.Params().SetDatabase(file);
        c.ExecSQL("CREATE TABLE ProjectInfo (ProjectInfoId INTEGER PRIMARY KEY, Item NVARCHAR(50) NOT NULL, "
                  "Category NVARCHAR(50) NOT NULL COLLATE nocase, Value NVARCHAR(255) NOT NULL)");
        if (version >= 0) c.ExecSQL("INSERT INTO ProjectInfo (Item, Category, Value) VALUES ('Version', 'General', :v)", {TVariant(std::to_string(version))});
        if (dict >= 0) {
            c.ExecSQL("CREATE TABLE ddTable (TableId INTEGER PRIMARY KEY, TableName NVARCHAR(50), SchemaVer INT)");
            c.ExecSQL("INSERT INTO ddTable (TableName, SchemaVer) VALUES ('Location', :v)", {TVariant(dict)});
        }
    }

    TempFolder tmp;
    std::string folder;
};

}  // namespace

TEST_F(DbBaseData, FolderWithoutSettingsOrDatabaseHasNoConnection)
{
    TDBBaseData data(folder + "/");
    EXPECT_EQ(data.Conn, nullptr);
    EXPECT_EQ(data.Folder(), folder);
    EXPECT_EQ(data.ProjName(), "Wells");
    EXPECT_EQ(data.DBVersion(), -1);
    try {
        data.TableExists("Location");
        FAIL();
    } catch (const EDatabaseMissing& e) {
        EXPECT_EQ(e.Message(), "No connection to a Database was found to open ");
    }
    EXPECT_THROW(TDBBaseData(tmp.dir() + "Nowhere"), EDirectoryNotFoundException) << "a folder that does not exist";
}

TEST_F(DbBaseData, SearchPrefersSQLiteFilesOverAccessFiles)
{
    Touch("Old.mdb");
    Touch("Wells.sqlite");
    TDBBaseData data(folder);
    ASSERT_NE(data.Conn, nullptr);
    EXPECT_EQ(data.Conn->Params().Database(), folder + "/Wells.sqlite");
    EXPECT_EQ(data.Conn->Params().DriverID(), "SQLite");
    EXPECT_EQ(data.Conn->Params().Value("LockingMode"), "Normal");
    EXPECT_FALSE(data.Conn->LoginPrompt);

    fs::remove(folder + "/Wells.sqlite");
    TDBBaseData access(folder);
    ASSERT_NE(access.Conn, nullptr);
    EXPECT_EQ(access.Conn->Params().DriverID(), "MSAcc");
    EXPECT_FALSE(access.Conn->Params().Has("LockingMode"));
}

TEST_F(DbBaseData, SettingsFileIsChosenAmongSeveral)
{
    Settings("[GENERAL]\n", "Project.ini");
    Settings("", "GraphOps.ini");
    Settings("", "Menus.ini");
    EXPECT_EQ(TDBBaseData::GetIniFile(folder, ""), folder + "/System/Project.ini") << "no window for a single candidate";
    EXPECT_EQ(TDBBaseData::GetIniFile(folder, "ann"), "") << "a user prefix names other files";
    Settings("", "ann_Project.ini");
    EXPECT_EQ(TDBBaseData::GetIniFile(folder, "ann"), folder + "/System/ann_Project.ini");

    Settings("", "Old_Project.ini");
    std::vector<std::string> offered;
    std::vector<bool> preselected;
    INI_Selection_Chooser() = [&](TINI_Selection_Form& form) {
        form.FormShow();
        offered = form.Files;
        preselected = form.Selected;
        form.FormClose();
        return form.Selected_File;
    };
    EXPECT_EQ(TDBBaseData::GetIniFile(folder, ""), folder + "/System/Project.ini");
    EXPECT_EQ(offered, (std::vector<std::string>{"ann_Project.ini", "Old_Project.ini", "Project.ini"}));
    EXPECT_EQ(preselected, (std::vector<bool>{false, false, true}));
    INI_Selection_Chooser() = [](TINI_Selection_Form&) { return std::string(); };
    EXPECT_EQ(TDBBaseData::GetIniFile(folder, ""), "") << "closing the choice without an entry names no file";
}

TEST_F(DbBaseData, SelectionDeletesAFileAfterConfirmation)
{
    Settings("", "Old_Project.ini");
    TINI_Selection_Form form(folder + "/System", {"Old_Project.ini", "Project.ini"});
    form.Selected = {true, false};
    TScriptedDialogs dialogs;
    dialogs.Expect(TDialogKind::dkMessage, "Confirm deletion of \"" + folder + "/System/Old_Project.ini\" file.", mrYes);
    form.DeleteSelectedFile();
    dialogs.Verify();
    EXPECT_FALSE(fs::exists(folder + "/System/Old_Project.ini"));
    EXPECT_EQ(form.Files, (std::vector<std::string>{"Project.ini"}));
    EXPECT_EQ(form.Selected, (std::vector<bool>{true}));
}

TEST_F(DbBaseData, UndefinedLegacySourceIsReplacedByTheFoundDatabase)
{
    Touch("Wells.sqlite");
    Settings("[GENERAL]\nDATA_SOURCE=Undefined\nEXECUTE_SCRIPTS=0\n");
    TDBBaseData data(folder);
    ASSERT_NE(data.Conn, nullptr);
    EXPECT_EQ(data.Conn->Params().Database(), folder + "/Wells.sqlite");
    TMemIniFile ini(folder + "/System/Project.ini");
    EXPECT_EQ(ini.ReadString("CONNPARAMS", "Database", ""), folder + "/Wells.sqlite");
    EXPECT_EQ(ini.ReadString("CONNPARAMS", "DriverID", ""), "SQLite");
    EXPECT_EQ(ini.ReadString("CONNPARAMS", "LockingMode", ""), "Normal");
    EXPECT_EQ(ini.ReadString("GENERAL", "EXECUTE_SCRIPTS", ""), "1");
    EXPECT_EQ(ini.ReadString("GENERAL", "DATA_SOURCE_FIXED", ""), "1");
}

TEST_F(DbBaseData, LegacyServerConnectionStringBecomesParameters)
{
    Settings("[GENERAL]\nDATA_SOURCE=Provider=SQLOLEDB.1;Integrated Security=SSPI;Initial Catalog=Wells;Data Source=GEO01\n");
    TDBBaseData data(folder);
    ASSERT_NE(data.Conn, nullptr);
    EXPECT_EQ(data.Conn->Params().DriverID(), "MSSQL");
    EXPECT_EQ(data.Conn->Params().Database(), "Wells");
    EXPECT_EQ(data.Conn->Params().Value("Server"), "GEO01");
    EXPECT_EQ(data.Conn->Params().Value("OSAuthent"), "Yes");
    EXPECT_EQ(SettingsText().find("CONNPARAMS"), std::string::npos) << "these parameters are not written back";
}

TEST_F(DbBaseData, FixedProjectUsesTheDatabaseNamedAfterTheFolder)
{
    Touch("old.sqlite");
    Touch("Wells.sdb");
    const std::string text = "[CONNPARAMS]\nDriverID=SQLite\nDatabase=" + folder + "/old.sqlite\n";
    Settings(text);
    TDBBaseData data(folder);
    ASSERT_NE(data.Conn, nullptr);
    EXPECT_EQ(data.Conn->Params().Database(), folder + "/Wells.sdb");
    EXPECT_EQ(SettingsText(), text) << "the settings stay as they are";
}

// Settings that name a database which is gone, with no other database in the folder: nothing
// to rename or use, so nothing is asked and the settings' parameters stand.
TEST_F(DbBaseData, AMissingDatabaseWithNoOtherInTheFolderAsksNothing)
{
    const std::string text = "[CONNPARAMS]\nDriverID=SQLite\nDatabase=" + folder + "/Wells.sqlite\n";
    Settings(text);
    TScriptedDialogs dialogs;
    TDBBaseData data(folder);
    EXPECT_TRUE(dialogs.Asked().empty());
    ASSERT_NE(data.Conn, nullptr);
    EXPECT_EQ(data.Conn->Params().Database(), folder + "/Wells.sqlite");
    EXPECT_EQ(SettingsText(), text);
}

TEST_F(DbBaseData, FoundDatabaseIsRenamedOnlyWhenTheRenameWorks)
{
    Touch("old.sqlite");
    Settings("[CONNPARAMS]\nDriverID=SQLite\nDatabase=" + folder + "/old.sqlite\n");
    {
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkTask, "Select how to handle the database for this project", 100);
        TDBBaseData data(folder);
        dialogs.Verify();
        ASSERT_EQ(dialogs.Asked().size(), 1u);
        EXPECT_EQ(dialogs.Asked()[0].Caption, "Expected Database was not found");
        EXPECT_NE(dialogs.Asked()[0].ExpandedText.find("a different name was found \"old.sqlite\""), std::string::npos);
        ASSERT_NE(data.Conn, nullptr);
        EXPECT_EQ(data.Conn->Params().Database(), folder + "/Wells.sqlite");
    }
    EXPECT_TRUE(fs::exists(folder + "/Wells.sqlite"));
    EXPECT_FALSE(fs::exists(folder + "/old.sqlite"));
    EXPECT_EQ(TMemIniFile(folder + "/System/Project.ini").ReadString("CONNPARAMS", "Database", ""), folder + "/Wells.sqlite");

    // A database with unfinished changes is not moved; its path is used and nothing is saved.
    fs::rename(folder + "/Wells.sqlite", folder + "/other.sqlite");
    Touch("other.sqlite-journal");
    const std::string text = "[CONNPARAMS]\nDriverID=SQLite\nDatabase=" + folder + "/other.sqlite\n";
    Settings(text);
    {
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkTask, "", 100);
        dialogs.Expect(TDialogKind::dkMessage, "Unable to rename the database", mrOk);
        TDBBaseData data(folder);
        dialogs.Verify();
        ASSERT_NE(data.Conn, nullptr);
        EXPECT_EQ(data.Conn->Params().Database(), folder + "/other.sqlite");
    }
    EXPECT_EQ(SettingsText(), text);
    EXPECT_TRUE(fs::exists(folder + "/other.sqlite"));

    fs::remove(folder + "/other.sqlite-journal");
    {
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkTask, "", mrCancel);
        TDBBaseData data(folder);
        EXPECT_EQ(data.Conn, nullptr);
    }
    {
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkTask, "", 101);
        TDBBaseData data(folder);
        ASSERT_NE(data.Conn, nullptr);
        EXPECT_EQ(data.Conn->Params().Database(), folder + "/other.sqlite");
    }
    EXPECT_EQ(TMemIniFile(folder + "/System/Project.ini").ReadString("CONNPARAMS", "Database", ""), folder + "/other.sqlite");
}

TEST_F(DbBaseData, StoredPasswordIsSealedAndNeverReported)
{
    Touch("old.sqlite");
    Settings("[CONNPARAMS]\nDriverID=SQLite\nDatabase=" + folder +
             "/old.sqlite\nUser_Name=ann\nPassword=s3cret\nODBCAdvanced=Encrypt=yes;PWD=odbc5ecret\n");
    TScriptedDialogs dialogs;
    dialogs.Expect(TDialogKind::dkTask, "", 101);
    dialogs.Expect(TDialogKind::dkTask, "", 101);
    TDBBaseData data(folder);
    EXPECT_EQ(data.UserId, "ann");
    EXPECT_EQ(data.Password, "s3cret") << "a clear value of an older file is accepted";
    const std::string stored = TMemIniFile(folder + "/System/Project.ini").ReadString("CONNPARAMS", "Password", "");
    EXPECT_EQ(SettingsText().find("s3cret"), std::string::npos) << "written back sealed, never in clear";
    EXPECT_TRUE(Is_Protected_Password(stored));
    EXPECT_EQ(Unprotect_Password(stored), "s3cret");
    EXPECT_EQ((fs::status(Password_Key_File()).permissions() & (fs::perms::group_all | fs::perms::others_all)), fs::perms::none);
    EXPECT_EQ(data.Report().find("s3cret"), std::string::npos);
    EXPECT_NE(data.Report().find("\rPassword=\r"), std::string::npos) << "the password line has no value";
    EXPECT_EQ(data.Report().find("odbc5ecret"), std::string::npos) << "nor an ODBC password among the extra keys";
    EXPECT_NE(data.Report().find("\rODBCAdvanced=Encrypt=yes;PWD="), std::string::npos) << data.Report();
    EXPECT_NE(data.Report().find("\rConnection Params:\rDriverID=SQLite"), std::string::npos) << data.Report();

    TDBBaseData again(folder);
    EXPECT_EQ(again.Password, "s3cret") << "the sealed value reads back in clear";
    EXPECT_EQ(again.Conn->Params().Password(), "s3cret");
}

TEST_F(DbBaseData, AClearLegacyPasswordIsSealedOnItsFirstReading)
{
    Touch("Wells.sqlite");
    Settings("[CONNPARAMS]\nDriverID=SQLite\nDatabase=" + folder + "/Wells.sqlite\nPassword=plain-old\n");
    TDBBaseData data(folder);
    ASSERT_NE(data.Conn, nullptr);
    EXPECT_EQ(data.Password, "plain-old");
    EXPECT_EQ(data.Conn->Params().Password(), "plain-old");
    const std::string sealed = SettingsText();
    EXPECT_EQ(sealed.find("plain-old"), std::string::npos) << sealed;
    const std::string stored = TMemIniFile(folder + "/System/Project.ini").ReadString("CONNPARAMS", "Password", "");
    EXPECT_TRUE(Is_Protected_Password(stored));
    EXPECT_EQ(Unprotect_Password(stored), "plain-old");

    TDBBaseData again(folder);
    EXPECT_EQ(again.Password, "plain-old");
    EXPECT_EQ(SettingsText(), sealed) << "a sealed value is read, not sealed again";
}

TEST_F(DbBaseData, LoginPromptAndAttempts)
{
    TFDConnection server;
    server.Params().SetDriverID("MSSQL");
    TDBBaseData data(&server, folder);
    for (const auto& [os, user, pass, prompt] : {std::tuple{"Yes", "", "", false}, {"No", "ann", "", true}, {"No", "", "pw", true},
                                                 {"No", "ann", "pw", false}}) {
        server.Params().SetValue("OSAuthent", os);
        server.Params().SetUserName(user);
        server.Params().SetPassword(pass);
        data.ConnBeforeConnect(server);
        EXPECT_EQ(server.LoginPrompt, prompt) << os << " " << user << " " << pass;
    }

    // The attempts run on a SQLite file, which refuses any password.
    TFDConnection conn;
    conn.Params().SetDriverID("SQLite");
    conn.Params().SetDatabase(tmp.dir() + "login.sqlite");
    conn.Params().SetUserName("ann");
    conn.Params().SetPassword("old");
    TDBBaseData login(&conn, folder);
    data.ConnBeforeConnect(conn);
    EXPECT_FALSE(conn.LoginPrompt) << "only SQL Server asks";
    int asked = 0;
    TFDConnection::LoginDialog() = [&](const std::string& database, std::string& user, std::string& password) {
        EXPECT_EQ(database, "Wells");
        ++asked;
        user = "bob";
        password = asked < 3 ? "wrong" : "";
        return true;
    };
    login.ConnLogin(conn, conn.Params());
    EXPECT_EQ(asked, 3);
    EXPECT_TRUE(conn.Connected());
    EXPECT_EQ(login.UserId, "bob");
    EXPECT_EQ(login.LoginOverride, 3);
    conn.Close();

    asked = 0;
    TFDConnection::LoginDialog() = [&](const std::string&, std::string&, std::string& password) {
        ++asked;
        password = "never";
        return true;
    };
    try {
        login.ConnLogin(conn, conn.Params());
        FAIL();
    } catch (const EDatabaseLoginError& e) {
        EXPECT_EQ(e.Message(), "Unsuccessful login.");
    }
    EXPECT_EQ(asked, 3);
    TFDConnection::LoginDialog() = [](const std::string&, std::string&, std::string&) { return false; };
    try {
        login.ConnLogin(conn, conn.Params());
        FAIL();
    } catch (const EDatabaseLoginError& e) {
        EXPECT_EQ(e.Message(), "User cancelled login.");
    }
    EXPECT_FALSE(conn.Connected());
}

TEST_F(DbBaseData, VersionsNameTheProgramThatMadeTheProject)
{
    struct Case {
        int db, dict;
        const char* name;
    };
    int n = 0;
    for (const Case& c : {Case{0, 5, "unknown"}, Case{4, 3, "Vantrel14"}, Case{16, 30, "Vantrel16"}, Case{35, 34, "unknown"},
                          Case{35, 35, "Vantrel20"}, Case{-1, 35, "Vantrel20"}}) {
        SCOPED_TRACE(c.name);
        const std::string file = tmp.dir() + "v" + std::to_string(n++) + ".sqlite";
        MakeDatabase(file, c.db, c.dict);
        TFDConnection conn;
        conn.Params().SetDriverID("SQLite");
        conn.Params().SetDatabase(file);
        TDBBaseData data(&conn, folder);
        int ver = 0;
        EXPECT_EQ(data.VantrelVersion(ver), std::string(c.db == -1 ? "unknown" : c.name));
        const int db = c.db == -1 ? 0 : c.db;
        EXPECT_EQ(ver, (db << 8) | c.dict);
    }

    // Without a server dictionary the project's Table.xml gives the dictionary version.
    const std::string file = tmp.dir() + "files.sqlite";
    MakeDatabase(file, 36, -1);
    TdmDict dict;
    dict.Configure(Master_Folder(), tmp.dir(), nullptr);
    dict.CopyCdFiles(Master_Folder(), folder + "/System/");
    TFDConnection conn;
    conn.Params().SetDriverID("SQLite");
    conn.Params().SetDatabase(file);
    TDBBaseData data(&conn, folder);
    EXPECT_EQ(data.DictVersion(), 45);
    int ver = 0;
    EXPECT_EQ(data.VantrelVersion(ver), "Vantrel20");
}

TEST_F(DbBaseData, ProjectInformationItems)
{
    const std::string file = tmp.dir() + "info.sqlite";
    MakeDatabase(file, 36, -1);
    TFDConnection conn;
    conn.Params().SetDriverID("SQLite");
    conn.Params().SetDatabase(file);
    conn.ExecSQL("CREATE TABLE Changes (n INT)");
    conn.ExecSQL("CREATE TRIGGER Counted AFTER UPDATE ON ProjectInfo BEGIN INSERT INTO Changes VALUES (1); END");
    TDBBaseData data(&conn, folder);
    EXPECT_EQ(data.ReadString("General", "Location_Sort_Fields", "Name"), "Name");
    data.WriteString("General", "Location_Sort_Fields", "Name,Enabled");
    EXPECT_EQ(data.ReadString("GENERAL", "Location_Sort_Fields", ""), "Name,Enabled");
    data.WriteString("General", "Location_Sort_Fields", "Name,Enabled");
    EXPECT_EQ(conn.ExecSQLScalar("SELECT count(*) FROM Changes").AsInteger(), 0) << "an equal value is left alone";
    data.WriteString("General", "Location_Sort_Fields", "Name");
    EXPECT_EQ(conn.ExecSQLScalar("SELECT count(*) FROM Changes").AsInteger(), 1);
    EXPECT_EQ(conn.ExecSQLScalar("SELECT count(*) FROM ProjectInfo").AsInteger(), 2);
    EXPECT_FALSE(data.NoProjectInfo);

    TFDConnection empty;
    empty.Params().SetDriverID("SQLite");
    empty.Params().SetDatabase(tmp.dir() + "empty.sqlite");
    TDBBaseData none(&empty, folder);
    EXPECT_EQ(none.ReadString("General", "Version", "-1"), "-1");
    none.WriteString("General", "Version", "3");
    EXPECT_TRUE(none.NoProjectInfo);
    EXPECT_EQ(none.DBVersion(), 0) << "a database without the item counts as version 0";
}

TEST_F(DbBaseData, DriverNamesAndKinds)
{
    EXPECT_EQ(TDBBaseData::Driver("Microsoft SQL Server"), "MSSQL");
    EXPECT_EQ(TDBBaseData::RDBMS("MSAcc"), "MS Access");
    EXPECT_EQ(TDBBaseData::RDBMS("ODBC"), "Other");
    EXPECT_THROW(TDBBaseData::Driver("sqlite"), Exception) << "exact and case-sensitive";
    EXPECT_THROW(TDBBaseData::RDBMS("Jet"), Exception);
    std::vector<std::string> kinds{"x"};
    TDBBaseData::GetRDBMS(kinds);
    EXPECT_EQ(kinds, (std::vector<std::string>{"SQLite", "MS Access", "Microsoft SQL Server"}));
}
