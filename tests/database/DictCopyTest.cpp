// Copies of dictionaries into projects, on files and on a server. The server is SQL Server's
// road through the driver manager to a SQLite file (the test driver), or a real SQL Server when
// the environment names one in VN_TEST_MSSQL ("Server=...;User_Name=...;Password=...", any
// connection parameters but Database).

#include "tests/database/DbTestEnv.h"
#include "tests/platform/OdbcTestDriver.h"
#include "tests/common/Outside_Tools.h"

#include "core/File_Paths.h"
#include "platform/DialogScript.h"
#include "platform/SQLPreprocessor.h"

#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

// Copies dictionaries between folders of XML files and a server, then checks the outcome from two
// sides: through the datasets that CopyDD or OpenDictionary leaves open, and through the stored
// files or database rows themselves. The tests share one dict and one server connection, both
// living in a temporary folder that is also the current one. Row counts are taken while the
// dictionary is open; then the dictionary is closed, and the server after it, before the sqlite3
// program reads the same database file. The XML names listed here are the files compared byte for
// byte with the master's.
const char* const kTableFiles[] = {"FieldType.xml", "Table.xml", "Field.xml", "Index.xml", "IndexField.xml", "TabSheet.xml", "TabColumn.xml"};

// Its result is compared with count(*) over whole server tables, so it has to include rows that a
// filter on the dataset would hide.
int Rows(TDataSet& ds) { return Unfiltered_Count(ds); }

class DictCopy : public ::testing::Test {
protected:
    // Asking the server for its databases connects without a database; the stand-in driver then
    // makes a file named after the connection string in the current folder, so that is ours.
    void SetUp() override
    {
        // Read before the folder changes, because TearDown has to find its way back.
        startDir = std::filesystem::current_path();
        std::filesystem::current_path(tmp.dir());
        dict.Configure(Master_Folder(), tmp.dir(), log);
    }
    void TearDown() override
    {
        // The dictionary goes first, since its datasets may still be bound to the server's tables.
        // Tests that closed it themselves come through here a second time.
        dict.CloseDictionary();
        server.Close();
        std::error_code ec;
        // With an error_code a failed change does not throw out of TearDown. It runs before the
        // fixture's members are destroyed, so the process has left the temporary folder by the
        // time tmp goes.
        std::filesystem::current_path(startDir, ec);
    }
    std::filesystem::path startDir;

    // A connection of the kind SQL Server to a SQLite file through the test driver.
    bool Stand_In_Server(TFDConnection& c, const std::string& file)
    {
        // False comes back before the connection is touched. True means that the parameters are
        // set, not that a server answered: nothing connects here.
        if (!Test_ODBC_Driver_Registered()) return false;
        c.LoginPrompt = false;
        c.Params().Clear();
        c.Params().Add("DriverID=MSSQL");
        c.Params().Add(std::string("ODBCDriver=") + kTestODBCDriver);
        c.Params().Add("Server=stand-in");
        // The database name is a file path, which is what lets the tests read the same file with
        // the sqlite3 program afterwards.
        c.Params().Add("Database=" + file);
        return true;
    }
    // A source project with a field of the user's in Location.
    std::string Source_Project()
    {
        // The project folder is returned without its System part: CopyDD takes it like that, while
        // OpenDictionary needs "System/" appended.
        const std::string project = tmp.dir() + "Source/";
        Open_Project_Dictionary(dict, project, log);
        // The extra field is a marker: finding it later proves that a copy took the rows of this
        // project and not those of the master.
        EXPECT_TRUE(dict.AddAField("Location", "Permit_No", "Permit number", "", "String", true, 30, false, false));
        dict.CloseDictionary();
        return project;
    }
    bool Field(const std::string& table, const std::string& field)
    {
        // Positioning comes first because cdField then holds the fields of that table, so a field
        // of the same name elsewhere cannot match. An unknown table throws, so false means that
        // the field is missing.
        dict.PositionTable(table);
        return dict.cdField.Locate("FieldName", TVariant(field), loCaseInsensitive);
    }

    // Declared first and so destroyed last, after the dictionary and the connection that use files
    // in it.
    TempFolder tmp;
    std::shared_ptr<TRecordingLogger> log = std::make_shared<TRecordingLogger>();
    TdmDict dict;
    TFDConnection server;
};

}  // namespace

TEST_F(DictCopy, TheMasterCopiedIntoANewLocalProjectGivesItTheMastersFilesAtItsVersion)
{
    const std::string project = tmp.dir() + "New/";
    TFDConnection local;
    local.Params().SetDriverID("SQLite");
    local.Params().SetDatabase(project + "New.sqlite");
    // The third argument is the connection of the source and the fourth that of the target; null
    // stands for a side without one. A SQLite target still gets its dictionary as files.
    dict.CopyDD(Master_Folder(), project, nullptr, &local, true);
    EXPECT_EQ(dict.CurrentPath(), project + "System/");
    for (const char* f : kTableFiles) EXPECT_EQ(Read_Bytes(project + "System/" + f), Read_Bytes(Master_Folder() + f)) << f;
    // CopyDD leaves the copy open, so it is closed here and opened afresh from its files for the
    // comparison of rows.
    dict.CloseDictionary();

    TdmDict master;
    master.Configure(Master_Folder(), tmp.dir(), nullptr);
    master.OpenDictionary(Master_Folder(), nullptr, false, false);
    dict.OpenDictionary(project + "System/", nullptr, false, true);
    EXPECT_EQ(dict.Version(), master.Version());
    EXPECT_EQ(Rows(dict.cdTable), Rows(master.cdTable));
    EXPECT_EQ(Rows(dict.cdField), Rows(master.cdField));
    EXPECT_EQ(Rows(dict.cdIndexField), Rows(master.cdIndexField));
    EXPECT_EQ(Rows(dict.cdTabColumn), Rows(master.cdTabColumn));
    master.CloseDictionary();
}

TEST_F(DictCopy, TheServerStatementsAreGoldenAndRunOnTheStandInServer)
{
    dict.OpenDictionary(Master_Folder(), nullptr, false, false);
    std::string text;
    for (const auto& item : dict.DictTables()) {
        if (item->KeepLocal) continue;
        // The statements come with their {id ...} macros unexpanded, as the INSERT below shows, so
        // the caller expands them for the server's dialect.
        for (const std::string& s : dict.ServerRowStatements(item->TableName, true)) text += ExpandSQLMacros(s, mkMSSQL) + "\n";
    }
    for (const std::string& s : TdmDict::ClearVnIndiciesStatements()) text += ExpandSQLMacros(s, mkMSSQL) + "\n";
    const std::string golden = Db_Test_Data() + "ServerDictionary_MSSQL.sql";
    // With VN_UPDATE_GOLDEN set the file is rewritten first and the comparison then matches its
    // own output; a change has to be judged by reading the golden file.
    if (std::getenv("VN_UPDATE_GOLDEN")) Write_Bytes(golden, text);
    EXPECT_EQ(text, Read_Bytes(golden));
    EXPECT_EQ(dict.ServerRowStatements("Table", false),
              std::vector<std::string>{"INSERT INTO {id ddTable} ({id TableId}, {id TableName}, {id ShortDesc}, {id LongDesc}, "
                                       "{id SchemaVer}, {id IsVN}) VALUES (:TableId, :TableName, :ShortDesc, :LongDesc, :SchemaVer, :IsVN)"});

    // Asked for after the golden comparison, which needs no driver and so is made without one as
    // well.
    REQUIRE_OUTSIDE(Stand_In_Server(server, tmp.dir() + "Server.sqlite"), "the SQLite3 ODBC driver", "libsqliteodbc");
    // The tables must exist before WriteServerDictionary can insert into them, hence the ASSERT.
    ASSERT_TRUE(dict.MakeServerDD(server, true));
    dict.WriteServerDictionary(server);
    for (const auto& item : dict.DictTables()) {
        if (item->KeepLocal) continue;
        // A server table is named "dd" plus the dictionary's name for it: the rows of Field are
        // counted in ddField.
        EXPECT_EQ(server.ExecSQLScalar("SELECT count(*) FROM " + Id_Macro("dd" + item->TableName)).AsInteger(), Rows(*item->Table))
            << item->TableName;
    }
    // The same rows a second time break the keys: nothing of the second write stays.
    EXPECT_THROW(dict.WriteServerDictionary(server), EDatabaseError);
    EXPECT_EQ(server.ExecSQLScalar("SELECT count(*) FROM {id ddField}").AsInteger(), Rows(dict.cdField));
    server.Close();
    EXPECT_EQ(Sqlite3(tmp.dir() + "Server.sqlite", "PRAGMA integrity_check;").out, "ok\n");
}

TEST_F(DictCopy, AServerProjectHasItsTabSheetsAsFilesAndEverythingElseOnTheServer)
{
    const std::string source = Source_Project();
    REQUIRE_OUTSIDE(Stand_In_Server(server, tmp.dir() + "Server.sqlite"), "the SQLite3 ODBC driver", "libsqliteodbc");
    const std::string project = tmp.dir() + "OnServer/";
    dict.CopyDD(source, project, nullptr, &server, true);
    EXPECT_EQ(dict.CurrentPath(), project + "System/");
    EXPECT_EQ(dict.cdField.ProviderName(), "dpField") << "bound to the server's tables";
    EXPECT_TRUE(dict.cdTabSheet.ProviderName().empty());
    EXPECT_TRUE(File_Exists(project + "System/TabSheet.xml"));
    EXPECT_TRUE(File_Exists(project + "System/TabColumn.xml"));
    EXPECT_FALSE(File_Exists(project + "System/Field.xml"));
    // The master's version written out as a number, here and in two more places below; they have
    // to move together with the master.
    EXPECT_EQ(dict.Version(), 45);
    EXPECT_TRUE(Field("Location", "Permit_No")) << "the source's rows";
    EXPECT_TRUE(Field("Location", "Easting"));
    const int fields = Rows(dict.cdField), sheets = Rows(dict.cdTabSheet);
    dict.CloseDictionary();
    server.Close();
    EXPECT_EQ(Sqlite3(tmp.dir() + "Server.sqlite", "SELECT count(*) FROM ddField;").out, std::to_string(fields) + "\n");
    // The table of tab sheets exists on the server but stays empty, as its rows are kept in
    // TabSheet.xml.
    EXPECT_EQ(Sqlite3(tmp.dir() + "Server.sqlite", "SELECT count(*) FROM ddTabSheet;").out, "0\n");

    // Opened again from the server, and copied from there into a project of files.
    dict.OpenDictionary(project + "System/", &server, false, true);
    EXPECT_EQ(Rows(dict.cdField), fields);
    EXPECT_EQ(Rows(dict.cdTabSheet), sheets);
    const std::string local = tmp.dir() + "Local/";
    // Source and target change places: the server now belongs to the source, and the null target
    // means files. The dictionary is still open on the server when the copy starts.
    dict.CopyDD(project, local, &server, nullptr, true);
    EXPECT_EQ(dict.CurrentPath(), local + "System/");
    EXPECT_TRUE(dict.cdField.ProviderName().empty());
    EXPECT_TRUE(File_Exists(local + "System/Field.xml"));
    EXPECT_TRUE(Field("Location", "Permit_No"));
    EXPECT_EQ(Rows(dict.cdField), fields);
    EXPECT_EQ(dict.Version(), 45);
}

TEST_F(DictCopy, AProjectOpenedOnAServerWithoutADictionaryCreatesIt)
{
    const std::string source = Source_Project();
    REQUIRE_OUTSIDE(Stand_In_Server(server, tmp.dir() + "Server.sqlite"), "the SQLite3 ODBC driver", "libsqliteodbc");
    // The folder holds a complete dictionary in files while the server has none, so opening has to
    // create the tables and fill them from the project.
    dict.OpenDictionary(source + "System/", &server, false, true);
    EXPECT_TRUE(log->Has("Data Dictionary created on the server."));
    EXPECT_EQ(dict.cdTable.ProviderName(), "dpTable");
    EXPECT_TRUE(Field("Location", "Permit_No"));
    const int fields = Rows(dict.cdField);
    dict.CloseDictionary();
    server.Close();
    EXPECT_EQ(Sqlite3(tmp.dir() + "Server.sqlite", "SELECT count(*) FROM ddField;").out, std::to_string(fields) + "\n");
}

TEST_F(DictCopy, OnARealSQLServerWhenTheEnvironmentNamesOne)
{
    const char* named = std::getenv("VN_TEST_MSSQL");
    if (!named || !*named) GTEST_SKIP() << "no SQL Server named in VN_TEST_MSSQL";
    std::string params = named;
    server.LoginPrompt = false;
    server.Params().Clear();
    server.Params().Add("DriverID=MSSQL");
    // Splits at semicolons and skips empty pieces. "Server=a;;User_Name=b" gives [0,8), then an
    // empty piece at 9, then [10,21); start becomes 22, past the size of 21, and the loop ends.
    for (std::size_t start = 0; start < params.size();) {
        std::size_t end = params.find(';', start);
        if (end == std::string::npos) end = params.size();
        if (end > start) server.Params().Add(params.substr(start, end - start));
        start = end + 1;
    }
    // The process id keeps runs that share a server out of one another's database.
    const std::string database = "VantrelDictTest" + std::to_string(::getpid());
    server.Params().SetDatabase(database);
    dict.CreateDatabase(server);
    // Built after CreateDatabase has succeeded, so nothing is dropped that was not made here. As a
    // local object it also cleans up when an assertion or an exception leaves the test early.
    struct TDrop {
        TFDConnection& c;
        std::string name;
        ~TDrop()
        {
            // An exception escaping a destructor would end the whole test program, so a failed
            // drop is swallowed.
            try {
                c.Close();
                // SQL Server does not drop a database that is in use, so the connection moves to
                // the system database first. This "master" has nothing to do with the master
                // dictionary.
                c.Params().SetDatabase("master");
                c.ExecSQL("DROP DATABASE " + QuoteSQLIdentifier(name, mkMSSQL));
                c.Close();
            } catch (...) {
            }
        }
    } drop{server, database};
    const std::string project = tmp.dir() + "OnServer/";
    dict.CopyDD(Master_Folder(), project, nullptr, &server, true);
    EXPECT_EQ(dict.cdField.ProviderName(), "dpField");
    EXPECT_EQ(dict.Version(), 45);
    const int fields = Rows(dict.cdField);
    dict.CloseDictionary();
    EXPECT_EQ(server.ExecSQLScalar("SELECT count(*) FROM {id ddField}").AsInteger(), fields);
}
