// The dictionary's files: opening, keys, guarded saving on close, the copy of the master that
// stands in for a missing project dictionary, files of earlier versions, and the bindings.

#include "tests/database/DbTestEnv.h"
#include "tests/database/MasterSource.h"

#include "core/Atomic_Output.h"
#include "core/TextHelpers.h"
#include "platform/DialogScript.h"

#include <cerrno>
#include <filesystem>
#include <regex>

namespace fs = std::filesystem;

namespace {

// Follows the dictionary from its XML files into open datasets and back, and then with some of its
// tables kept on a database server. Tests that edit or damage files do so in a project folder
// under a temporary one, because the master must stay byte for byte the same. They compare whole
// files, and write times where a needless save would otherwise go unseen. Failed or locked saves
// are produced by hooks that replace the rename step of a file write. For the server cases a
// SQLite database stands in, filled by the dictionary's own script.
const char* const kDictFiles[] = {"FieldType.xml", "Table.xml",     "Field.xml", "Index.xml",
                                  "IndexField.xml", "TabSheet.xml", "TabColumn.xml", "Key.xml"};

// SetUp configures the dictionary but neither opens it nor puts files into the project folder; a
// test does both as it needs. The project path ends in a delimiter, which the dictionary insists
// on for the folders it is given.
class DictFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        logger = std::make_shared<TRecordingLogger>();
        dict.Configure(Master_Folder(), tmp.dir() + "data", logger);
        project = tmp.dir() + "Wells/System/";
        fs::create_directories(project);
    }
    void TearDown() override
    {
        // The hooks are installed by a free function and so outlive a test that stops early. They
        // are cleared before the dictionary closes, because closing saves edited datasets and
        // would otherwise run into a failing rename.
        Set_Atomic_Write_Hooks({});
        dict.CloseDictionary();
    }
    void CopyMasterToProject() { dict.CopyCdFiles(Master_Folder(), project); }
    std::map<std::string, std::string> Snapshot(const std::string& folder)
    {
        std::map<std::string, std::string> s;
        for (const char* f : kDictFiles) s[f] = Read_Bytes(folder + f);
        return s;
    }
    // Tells a file that was left alone from one written again with the same bytes, which Snapshot
    // cannot do. A missing file makes last_write_time throw, so all the files must be there.
    std::map<std::string, fs::file_time_type> Times(const std::string& folder)
    {
        std::map<std::string, fs::file_time_type> t;
        for (const char* f : kDictFiles) t[f] = fs::last_write_time(folder + f);
        return t;
    }

    TempFolder tmp;
    std::shared_ptr<TRecordingLogger> logger;
    TdmDict dict;
    std::string project;
};

// Takes the first field as the id and gives 0 for an empty dataset. Ids 4, 9 and 7 give 9. The
// filter is lifted so that rows outside the current table count too.
int Highest(TDataSet& ds)
{
    const bool filtered = ds.Filtered();
    ds.SetFiltered(false);
    int high = 0;
    for (int r = 0; r < ds.ViewRowCount(); ++r) high = std::max(high, ds.ViewValue(r, ds.Fields()[0]).AsInteger());
    ds.SetFiltered(filtered);
    return high;
}

TEST_F(DictFiles, AFileRebuiltFromTheMasterIsReplacedWholeOrNotAtAll)
{
    CopyMasterToProject();
    const std::string before = Read_Bytes(project + "Field.xml");
    TAtomic_Write_Hooks hooks;
    hooks.Rename = [](const std::string&, const std::string&) { return EIO; };
    Set_Atomic_Write_Hooks(hooks);
    EXPECT_THROW(dict.FixTablesForUnicode(project), EOSError) << "the failed save is reported";
    Set_Atomic_Write_Hooks({});
    EXPECT_EQ(Read_Bytes(project + "Field.xml"), before) << "the old file stays";
    dict.FixTablesForUnicode(project);
    // The same call without the failing rename does change the file, so the earlier attempt really
    // had something to write.
    EXPECT_NE(Read_Bytes(project + "Field.xml"), before);
}

}  // namespace

TEST_F(DictFiles, MasterOpensWithItsKeysAndClosesWithoutWriting)
{
    const auto before = Snapshot(Master_Folder());
    const auto times = Times(Master_Folder());
    dict.OpenDictionary(Master_Folder(), nullptr, false, false);
    EXPECT_EQ(dict.CurrentPath(), Master_Folder());
    EXPECT_EQ(dict.Version(), 45);
    EXPECT_TRUE(logger->Has("Data Dictionary opened at: " + Master_Folder()));
    for (const auto& item : dict.DictTables()) EXPECT_EQ(item->Table->FileName(), Master_Folder() + item->TableName + ".xml");
    ASSERT_EQ(dict.cdKey.RecordCount(), 7);
    for (const auto& item : dict.DictTables()) {
        // Key rows are found by the name of the dataset, such as cdTabSheet, and not by a file
        // name. KeyValue must equal the highest id in use; a lower value would hand out an id that
        // is already taken.
        ASSERT_TRUE(dict.cdKey.Locate("TableName", TVariant(item->Table->Name))) << item->Table->Name;
        EXPECT_EQ(dict.cdKey.FieldByName("KeyValue").AsInteger(), Highest(*item->Table)) << item->Table->Name;
    }
    dict.CloseDictionary();
    EXPECT_TRUE(logger->Has("Closing current Dictionary: " + Master_Folder()));
    EXPECT_EQ(Snapshot(Master_Folder()), before);
    EXPECT_EQ(Times(Master_Folder()), times);

    logger->Lines.clear();
    dict.CloseDictionary();
    EXPECT_TRUE(logger->Lines.empty()) << "closing a closed dictionary says nothing";
}

TEST_F(DictFiles, EditsAreSavedOnCloseAndReopenUnchanged)
{
    CopyMasterToProject();
    dict.OpenDictionary(project, nullptr, false, false);
    EXPECT_EQ(dict.CurrentPath(), project);
    ASSERT_TRUE(dict.AddAField("Location", "Driller", "Driller", "", "String", true, 40, false, false));
    const int fieldId = dict.cdField.FieldByName("FieldId").AsInteger();
    dict.CloseDictionary();
    const auto saved = Snapshot(project);
    EXPECT_NE(saved.at("Field.xml"), Read_Bytes(Master_Folder() + "Field.xml"));
    for (const char* f : kDictFiles) {
        // Asks a parser other than the dictionary's own, so a mistake shared by its reader and
        // writer would still show. The --noout option keeps xmllint from printing the document.
        const auto lint = [&] {
            QProcess p;
            p.start("xmllint", {"--noout", QString::fromStdString(project + f)});
            p.waitForFinished(30000);
            return p.exitCode();
        }();
        EXPECT_EQ(lint, 0) << f << " is well-formed XML";
    }

    // The times are taken after the first save. The session that follows opens, positions and
    // reads without editing, and none of that may mark a dataset as changed.
    const auto times = Times(project);
    dict.OpenDictionary(project, nullptr, false, false);
    dict.PositionTable("Location");
    ASSERT_TRUE(dict.cdField.Locate("FieldName", TVariant("Driller")));
    EXPECT_EQ(dict.cdField.FieldByName("FieldId").AsInteger(), fieldId);
    EXPECT_EQ(dict.cdField.FieldByName("Size").AsInteger(), 40);
    EXPECT_EQ(dict.cdField.FieldByName("ColType").AsString(), "String");
    dict.CloseDictionary();
    EXPECT_EQ(Snapshot(project), saved);
    EXPECT_EQ(Times(project), times) << "unchanged files are not written again";
}

TEST_F(DictFiles, IncompleteProjectDictionaryOpensAPrivateCopyOfTheMaster)
{
    struct Case {
        const char* file;
        bool empty;
        const char* line;
    };
    // The project starts as a full copy in both rounds and then loses one file or has it emptied.
    // The files are removed at the end of a round so that nothing carries over.
    for (const Case& c : {Case{"Field.xml", false, "Field.xml is missing."}, Case{"Index.xml", true, "Index.xml is empty."}}) {
        SCOPED_TRACE(c.file);
        CopyMasterToProject();
        if (c.empty) Write_Bytes(project + c.file, "");
        else fs::remove(project + c.file);
        const auto projectBefore = Snapshot(project);
        const auto masterBefore = Snapshot(Master_Folder());
        {
            TScriptedDialogs dialogs;
            dialogs.Expect(TDialogKind::dkMessage, "Could not open a dictionary at [" + project + "]\n" + c.line +
                                                       "\nOpening dictionary at [" + Master_Folder() + "]",
                           mrOk);
            dict.OpenDictionary(project, nullptr, false, false);
            dialogs.Verify();
        }
        const std::string copy = dict.CurrentPath();
        EXPECT_NE(copy, Master_Folder());
        EXPECT_NE(copy, project);
        EXPECT_EQ(copy, dict.FallbackCopyFolder());
        EXPECT_EQ((fs::status(copy.substr(0, copy.size() - 1)).permissions() & fs::perms::others_all), fs::perms::none);
        // Gives the close something to save. Without an edit, an unchanged master would not show
        // where the changes went.
        ASSERT_TRUE(dict.Add_API_Field());
        dict.CloseDictionary();
        EXPECT_EQ(Snapshot(Master_Folder()), masterBefore) << "edits never reach the master";
        EXPECT_EQ(Snapshot(project), projectBefore) << "the project's own files stay as they were";
        EXPECT_FALSE(fs::exists(copy)) << "the copy goes away with the dictionary";
        for (const char* f : kDictFiles) fs::remove(project + f);
    }
}

TEST_F(DictFiles, LockedFileIsRetriedThenReported)
{
    CopyMasterToProject();
    dict.OpenDictionary(project, nullptr, false, false);
    int failures = 2;
    TAtomic_Write_Hooks hooks;
    // Fails the first two renames and then performs the real one, returning 0 or the error number.
    // The third attempt succeeds, so the log names retries 2 and 3 and no retry 4.
    hooks.Rename = [&](const std::string& from, const std::string& to) {
        if (failures > 0) {
            --failures;
            return EBUSY;
        }
        return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
    };
    // Removes the waits between attempts; otherwise the later part with its 20 attempts would
    // really sleep.
    hooks.Sleep = [](int) {};
    Set_Atomic_Write_Hooks(hooks);

    dict.cdTable.Edit();
    dict.cdTable.FieldByName("ShortDesc").SetAsString("Boreholes of the site");
    dict.cdTable.Post();
    dict.cdTable.Close();
    EXPECT_TRUE(logger->Has("Data dictionary dataset cdTable is temporarily locked at \"" + project + "Table.xml\" (Windows error"));
    EXPECT_TRUE(logger->Has("retry 2 of 20."));
    EXPECT_TRUE(logger->Has("retry 3 of 20."));
    EXPECT_FALSE(logger->Has("retry 4 of 20."));
    EXPECT_NE(Read_Bytes(project + "Table.xml").find("Boreholes of the site"), std::string::npos);

    // A file that stays locked: the old contents survive and the dataset stays open.
    dict.cdTable.Open();
    const std::string before = Read_Bytes(project + "Table.xml");
    dict.cdTable.Edit();
    dict.cdTable.FieldByName("ShortDesc").SetAsString("Never saved");
    dict.cdTable.Post();
    hooks.Rename = [](const std::string&, const std::string&) { return EACCES; };
    Set_Atomic_Write_Hooks(hooks);
    try {
        // The dataset is closed through this call so that the error reaches the test. The edit
        // exists only in memory at this point, which is why the dataset must still be open after
        // the failure.
        dict.CloseFileDataSet(&dict.cdTable, false);
        FAIL() << "the save must fail";
    } catch (const EOSError& e) {
        EXPECT_NE(std::string(e.what()).find("after 20 attempt(s)"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(logger->Has("Data dictionary file \"" + project + "Table.xml\" is temporarily locked"));
    EXPECT_TRUE(dict.cdTable.Active());
    EXPECT_EQ(Read_Bytes(project + "Table.xml"), before);
    Set_Atomic_Write_Hooks({});
}

TEST_F(DictFiles, NarrowFilesOfEarlierVersionsAreRecognisedAndConverted)
{
    CopyMasterToProject();
    // Files of an earlier version: narrow text columns of half the width.
    for (const char* f : {"Key.xml", "TabSheet.xml", "TabColumn.xml", "Field.xml"}) {
        std::string xml = Read_Bytes(project + f);
        std::smatch m;
        std::string out;
        const std::regex field("fieldtype=\"string.uni\" width=\"([0-9]+)\"");
        auto it = xml.cbegin();
        // Copies the text before a match, writes the narrow form in its place and goes on behind
        // the match. A string.uni of width 50 becomes a string of width 25. What follows the last
        // match is appended after the loop, or the end of the file would be lost.
        while (std::regex_search(it, xml.cend(), m, field)) {
            out.append(it, m[0].first);
            out += "fieldtype=\"string\" width=\"" + std::to_string(std::stoi(m[1]) / 2) + "\"";
            it = m[0].second;
        }
        out.append(it, xml.cend());
        Write_Bytes(project + f, out);
    }
    // False means that the files still need converting; after FixTablesForUnicode the same
    // question gives true.
    EXPECT_FALSE(dict.TestDictionaryUpgrade(project));
    EXPECT_THROW(dict.TestDictionaryUpgrade("no-delimiter"), EAssertionFailed);

    dict.FixTablesForUnicode(project);
    EXPECT_TRUE(dict.TestDictionaryUpgrade(project));
    const std::string key = Read_Bytes(project + "Key.xml");
    EXPECT_NE(key.find("name=\"TableName\" attrname=\"TableName\" fieldtype=\"string.uni\" width=\"50\""), std::string::npos) << key;
    const auto converted = Snapshot(project);
    dict.FixTablesForUnicode(project);
    EXPECT_EQ(Snapshot(project), converted) << "a second conversion changes nothing";

    dict.OpenDictionary(project, nullptr, false, false);
    // cdField normally shows the fields of one table, so the filter is lifted to compare the full
    // count with the master. It is switched on again before Location's fields are searched.
    dict.cdField.SetFiltered(false);
    TClientDataSet master;
    master.LoadFromFile(Master_Folder() + "Field.xml");
    EXPECT_EQ(dict.cdField.RecordCount(), master.RecordCount());
    dict.cdField.SetFiltered(true);
    dict.PositionTable("Location");
    ASSERT_TRUE(dict.cdField.Locate("FieldName", TVariant("NeedXYZCalc")));
    EXPECT_FALSE(dict.cdField.FieldByName("IsInternal").AsBoolean()) << "the rebuilt field file clears IsInternal";
}

TEST_F(DictFiles, KeysContinueAfterTheHighestIdInUse)
{
    dict.MakeDDFromDefs(Master_Folder() + "DD_Defs.txt", project);
    for (const char* f : kDictFiles) EXPECT_TRUE(fs::exists(project + f)) << f;
    dict.OpenDictionary(project, nullptr, false, false);
    ASSERT_EQ(dict.cdKey.RecordCount(), 7);
    // Files made from the definitions hold no rows, so the keys start at 0. A and B then take ids
    // 1 and 2, and after a reopen C must get 3 and not start again at 1.
    for (dict.cdKey.First(); !dict.cdKey.Eof(); dict.cdKey.Next()) EXPECT_EQ(dict.cdKey.FieldByName("KeyValue").AsInteger(), 0);
    for (const char* name : {"A", "B"}) {
        dict.cdTable.Append();
        dict.cdTable.FieldByName("TableName").SetAsString(name);
        dict.cdTable.Post();
    }
    ASSERT_TRUE(dict.cdTable.Locate("TableName", TVariant("B")));
    EXPECT_EQ(dict.cdTable.FieldByName("TableId").AsInteger(), 2);
    dict.CloseDictionary();
    dict.OpenDictionary(project, nullptr, false, false);
    dict.cdTable.Append();
    dict.cdTable.FieldByName("TableName").SetAsString("C");
    dict.cdTable.Post();
    EXPECT_EQ(dict.cdTable.FieldByName("TableId").AsInteger(), 3);

    // A dataset the key table does not know cannot take a key.
    ASSERT_TRUE(dict.cdKey.Locate("TableName", TVariant("cdTabSheet")));
    dict.cdKey.Delete();
    // The key is taken as soon as a row is appended, so the error comes here and not at Post.
    // Cancel then ends whatever the failed Append left pending.
    EXPECT_THROW(dict.cdTabSheet.Append(), EDatabaseError);
    dict.cdTabSheet.Cancel();
}

TEST_F(DictFiles, BindingToFilesOrServerTables)
{
    dict.SetTablesLocal(false);
    dict.SetNames(project);
    std::vector<std::string> files;
    dict.GetCdFilenames(&files);
    // With tables not local, TabSheet, TabColumn and Key stay in files, while others such as
    // cdField get a provider name instead. SetCdFilenames further down puts all eight back on
    // files and clears the provider.
    EXPECT_EQ(files, (std::vector<std::string>{project + "TabSheet.xml", project + "TabColumn.xml", project + "Key.xml"}));
    EXPECT_EQ(dict.cdField.ProviderName(), "dpField");
    EXPECT_EQ(dict.cdIndexField.ProviderName(), "dpIndexField");
    EXPECT_TRUE(dict.cdFieldType.FileName().empty());
    EXPECT_TRUE(dict.cdTabSheet.ProviderName().empty());
    dict.SetCdFilenames(project);
    dict.GetCdFilenames(&files);
    EXPECT_EQ(files.size(), 8u);
    EXPECT_TRUE(dict.cdField.ProviderName().empty());
    // SQLite creates a missing database file when it opens one, so the absence of x.sqlite shows
    // that the question was answered from the parameters alone.
    EXPECT_FALSE(TdmDict::IsDatabasesOnServer({"DriverID=SQLite", "Database=" + project + "x.sqlite"}, "x"))
        << "only SQL Server is asked";
    EXPECT_FALSE(fs::exists(project + "x.sqlite"));
    std::vector<std::string> names;
    dict.GetCdTableNames(&names);
    EXPECT_EQ(names, (std::vector<std::string>{"FieldType", "Table", "Field", "Index", "IndexField", "TabSheet", "TabColumn", "Key"}));
    for (const auto& [op, call] : std::vector<std::pair<std::string, std::function<void()>>>{
             {"SetNames", [&] { dict.SetNames("x"); }},
             {"SetCdFilenames", [&] { dict.SetCdFilenames("x"); }},
             {"FixTablesForUnicode", [&] { dict.FixTablesForUnicode("x"); }},
             {"OpenDictionary", [&] { dict.OpenDictionary("x", nullptr, false, false); }},
             {"TestDictionaryExists", [&] {
                  std::string m;
                  bool s = false;
                  dict.TestDictionaryExists("x", nullptr, m, s);
              }}}) {
        try {
            call();
            ADD_FAILURE() << op;
        } catch (const EAssertionFailed& e) {
            EXPECT_EQ(std::string(e.what()), "Path passed is missing PathDelim - " + op);
        }
    }
}

TEST_F(DictFiles, ServerScriptMakesTablesWithTheDatasetsColumns)
{
    TFDConnection server;
    server.Params().SetDriverID("SQLite");
    server.Params().SetDatabase(tmp.dir() + "server.sqlite");
    ASSERT_TRUE(dict.MakeServerDD(server, true));
    EXPECT_FALSE(dict.MakeServerDD(server, false)) << "without leave to run scripts nothing is created";
    // The pairs are written out because the names do not follow one pattern: cdKey belongs to
    // ddKeyValue, and cdOptfield to OptField without the prefix.
    const std::pair<std::string, TDataSet*> tables[] = {
        {"ddFieldType", &dict.cdFieldType}, {"ddTable", &dict.cdTable},         {"ddField", &dict.cdField},
        {"ddIndex", &dict.cdIndex},         {"ddIndexField", &dict.cdIndexField}, {"ddTabSheet", &dict.cdTabSheet},
        {"ddTabColumn", &dict.cdTabColumn}, {"ddKeyValue", &dict.cdKey},         {"OptField", &dict.cdOptfield}};
    for (const auto& [table, ds] : tables) {
        std::vector<std::string> expected, actual;
        // Fields of other kinds, such as calculated ones, have no column on the server and are
        // left out. Comparing the lists as vectors checks the order of the columns as well as
        // their names.
        for (const auto& f : ds->Fields())
            if (f->FieldKind() == fkData) expected.push_back(f->FieldName());
        server.GetFieldNames("", "", table, "", actual);
        EXPECT_EQ(actual, expected) << table;
    }

    // The datasets read the server tables through their providers; on this stand-in server the
    // keys are SQLite's own row ids.
    server.Close();
    server.Params().SetDatabase(tmp.dir() + "server2.sqlite");
    // IDENTITY belongs to SQL Server. SQLite numbers rows by itself through a column declared
    // exactly INTEGER PRIMARY KEY, which becomes another name for the row id; INT PRIMARY KEY
    // would not do this.
    ASSERT_TRUE(dict.ExecuteDDLScript(server, Replace_All(Read_Bytes(Master_Folder() + "DDScript.sql"),
                                                          "INT IDENTITY(1,1) NOT NULL PRIMARY KEY", "INTEGER PRIMARY KEY"),
                                      true));
    // The {id ...} form is a FireDAC escape that the connection turns into a name quoted for its
    // own database, so the statement is not tied to one kind of quoting.
    server.ExecSQL("INSERT INTO {id ddTable} ({id TableId}, {id TableName}, {id SchemaVer}, {id IsVN}) VALUES (4, 'Location', 30, 1)");
    server.ExecSQL("INSERT INTO {id ddFieldType} ({id FieldTypeId}, {id Name}, {id Length}) VALUES (1, 'Integer', 4)");
    server.Close();
    dict.MakeDDFromDefs(Master_Folder() + "DD_Defs.txt", project);
    dict.CopyConnectionSettings(server);
    dict.SetTablesLocal(false);
    dict.SetNames(project);
    dict.UpdateKeys(false);
    // TabSheet, TabColumn and Key are the tables left in files, and Key has no key of its own,
    // which leaves 2 rows where a dictionary kept wholly in files has 7.
    EXPECT_EQ(dict.cdKey.RecordCount(), 2) << "keys only for the tables kept in files";
    ASSERT_EQ(dict.cdTable.RecordCount(), 1);
    EXPECT_EQ(dict.cdTable.FieldByName("TableName").AsString(), "Location");
    EXPECT_EQ(dict.Version(), 30);
    dict.SetVersion(36);
    EXPECT_EQ(dict.Version(), 36);
    EXPECT_EQ(dict.cdTable.FieldByName("SchemaVer").AsInteger(), 36);
    dict.CloseDictionary();
    // Read by the separate program after the close, so the change from 30 to 36 is shown to have
    // reached the server table and not just the dataset.
    EXPECT_EQ(Sqlite3(tmp.dir() + "server2.sqlite", "SELECT SchemaVer FROM ddTable;").out, "36\n");
}
