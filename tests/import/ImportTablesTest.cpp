// The target tables on a project database made from the master dictionary: blocks saved in one
// array execution each, the control break, replace mode, type rows made on the fly, line errors
// in the error log.

#include "tests/database/DmfTestEnv.h"
#include "tests/import/Import_Env.h"

#include "import/tabular/Import_Location.h"
#include "import/tabular/Import_Tables.h"
#include "settings/ErrorObj.h"

#include <sqlite3.h>

#include <filesystem>
#include <fstream>

namespace {

const char* const kDictionaryFiles[] = {"FieldType.xml", "Table.xml", "Field.xml",  "Index.xml",  "IndexField.xml",
                                        "TabSheet.xml",  "TabColumn.xml", "Key.xml", "DD_Defs.txt"};

// Counts the array executions (one savepoint each inside the caller's transaction) and the
// INSERT steps on the connection.
struct TStatement_Counter {
    int Savepoints = 0;
    int Inserts = 0;
    static int Callback(unsigned, void* self, void* stmt, void*)
    {
        auto* c = static_cast<TStatement_Counter*>(self);
        const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(stmt));
        const std::string text = sql ? sql : "";
        if (text.rfind("SAVEPOINT", 0) == 0) ++c->Savepoints;
        if (text.rfind("INSERT", 0) == 0) ++c->Inserts;
        return 0;
    }
};

class TablesTest : public ImportTest {
protected:
    void SetUp() override
    {
        ImportTest::SetUp();
        const std::string dictDir = tmp.dir() + "dict/";
        std::filesystem::create_directories(dictDir);
        for (const char* f : kDictionaryFiles) std::filesystem::copy_file(Master_Folder() + f, dictDir + f);
        dict.Configure(dictDir, tmp.dir(), Borrowed_Logger(&log));
        dict.OpenDictionary(dictDir, nullptr, false, false);
    }
    void TearDown() override
    {
        Close();
        dict.CloseDictionary();
        ImportTest::TearDown();
    }
    // A new copy of the fixture database, its connection in a transaction, an empty table list
    // and the error log.
    void Fresh(const std::string& setup)
    {
        Close();
        db = tmp.file("Wells" + std::to_string(++serial) + ".sqlite");
        std::filesystem::copy_file(Template_Project_Database(), db);
        Shell(db, setup);
        conn = std::make_unique<TFDConnection>();
        conn->Params().SetDriverID("SQLite");
        conn->Params().SetDatabase(db);
        conn->Open();
        sqlite3_trace_v2(conn->SQLiteHandle(), SQLITE_TRACE_STMT, &TStatement_Counter::Callback, &counter);
        conn->StartTransaction();
        list = std::make_unique<TTableList>(*conn, dict);
        errorLog = tmp.file("ImportError.log");
        std::filesystem::remove(errorLog);
        Global_Error_Obj = new TErrorObj(std::string(VN_TEST_DATA_DIR) + "/settings/tables/rock.err", errorLog);
        Global_Error_Obj->SetMode(elmFile);
    }
    void Close()
    {
        list.reset();
        if (conn) {
            if (conn->InTransaction()) conn->Commit();
            conn->Close();
        }
        conn.reset();
        delete Global_Error_Obj;
        Global_Error_Obj = nullptr;
    }
    TvnTableCustom& Table(const std::string& name)
    {
        const bool type = name.size() > 4 && name.substr(name.size() - 4) == "Type";
        return list->AddTable(name, type ? vntFkTable : vntTable);
    }
    // Saves every block of the text in file order; the array executions and inserts of each.
    std::vector<std::pair<int, int>> Save(const std::string& text, bool replace = true)
    {
        // The data tables first, so that their type tables know their name columns.
        for (const char* t : {"Lithology", "Interval"}) Table(t);
        TASCIIReaderVn r;
        std::vector<std::string> lines;
        std::size_t start = 0;
        for (std::size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
            lines.push_back(text.substr(start, nl - start));
        r.OpenFromStringList(lines);
        r.FirstBlock();
        std::vector<std::pair<int, int>> counts;
        while (r.MoveNext()) {
            TvnTableCustom& t = Table(r.Current().Title);
            t.SetClearExisting(replace);
            t.ClearFieldMappings();
            t.MapFields(r.Current());
            counter = {};
            t.SaveBlock(r.Current());
            counts.emplace_back(counter.Savepoints, counter.Inserts);
        }
        conn->Commit();
        Global_Error_Obj->CloseErrFile();
        return counts;
    }
    std::string Rows(const std::string& sql) const
    {
        const TShellResult r = Sqlite3(db, sql);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return r.out;
    }
    std::string Error_Log() const
    {
        std::ifstream in(errorLog);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    TdmDict dict;
    std::unique_ptr<TFDConnection> conn;
    std::unique_ptr<TTableList> list;
    TStatement_Counter counter;
    std::string db, errorLog;
    int serial = 0;
};

const char* const kBoreholes =
    "INSERT INTO Location (Name, Easting, Northing, Elevation, TotalDepth) VALUES ('B-1', 1, 1, 0, 10), ('B-2', 2, 2, 0, 10);"
    "INSERT INTO LithType (Name, GValue) VALUES ('Silt', 7);"
    "INSERT INTO IntervalType (Name, SortOrder) VALUES ('Cu', 3);";

}  // namespace

TEST_F(TablesTest, BlocksSaveInOneArrayExecutionWithTypesMadeOnTheFly)
{
    Fresh(kBoreholes);
    const auto counts = Save("<Lith Type>\nName\nSand\nClay\nSand\n</Lith Type>\n"
                             "<Lithology>\nBorehole Name\tDepth1\tDepth2\tLithology\n"
                             "B-1\t0\t1.256\tSand\nB-1\t1.256\t3\tGravel\nB-2\t0\t2\tClay\n</Lithology>\n"
                             "<I-Data>\nBorehole Name\tInterval\tDepth1\tDepth2\tValue\n"
                             "B-1\tCu\t0\t1\t5\nB-1\tZn\t0\t1\t7\nB-2\tZn\t0\t\t8\n</I-Data>\n");
    // One array run per block; Gravel and Zn are inserted on the fly by a statement of their own.
    ASSERT_EQ(counts.size(), 3u);
    EXPECT_EQ(counts[0], (std::pair<int, int>{1, 2}));
    EXPECT_EQ(counts[1], (std::pair<int, int>{1, 4}));
    EXPECT_EQ(counts[2], (std::pair<int, int>{1, 3}));
    EXPECT_EQ(Rows("SELECT Name, GValue FROM LithType ORDER BY GValue"), "Silt|7.0\nSand|8.0\nClay|9.0\nGravel|10.0\n");
    EXPECT_EQ(Rows("SELECT Name, SortOrder FROM IntervalType ORDER BY SortOrder"), "Cu|3.0\nZn|4.0\n");
    EXPECT_EQ(Rows("SELECT l.Name, Depth1, Depth2, t.Name FROM Lithology JOIN Location l USING (BhId) "
                   "JOIN LithType t USING (LithTypeId) ORDER BY l.Name, Depth1"),
              "B-1|0.0|1.26|Sand\nB-1|1.26|3.0|Gravel\nB-2|0.0|2.0|Clay\n");
    EXPECT_EQ(Rows("SELECT l.Name, t.Name, Depth1, Depth2, Value FROM Interval JOIN Location l USING (BhId) "
                   "JOIN IntervalType t USING (IntervalTypeId) ORDER BY l.Name, t.Name"),
              "B-1|Cu|0.0|1.0|5.0\nB-1|Zn|0.0|1.0|7.0\n");
    const std::string errors = Error_Log();
    EXPECT_NE(errors.find("Error saving Interval Data"), std::string::npos) << errors;
    EXPECT_NE(errors.find("Line contents = 'B-2', 'Zn', '0', '', '8'"), std::string::npos) << errors;
    EXPECT_NE(errors.find("Parameter Error: \"Base Depth\" requires a value."), std::string::npos) << errors;
}

TEST_F(TablesTest, ControlBreakAndReplaceCases)
{
    const std::string before =
        std::string(kBoreholes) +
        "INSERT INTO LithType (Name, GValue) VALUES ('Sand', 8);"
        "INSERT INTO IntervalType (Name, SortOrder) VALUES ('Zn', 4);"
        "INSERT INTO Lithology (BhId, Depth1, Depth2, LithTypeId) SELECT BhId, 50, 60, 1 FROM Location;"
        "INSERT INTO Interval (BhId, IntervalTypeId, Depth1, Depth2, Value) SELECT BhId, t.IntervalTypeId, 50, 60, 1 "
        "FROM Location, IntervalType t;";
    const std::string lith = "<Lithology>\nBorehole Name\tDepth1\tDepth2\tLithology\n";
    struct Case {
        const char* what;
        std::string text;
        bool replace;
        const char* lithology;  // borehole|Depth1 of every Lithology row
        const char* interval;   // borehole|type|Depth1 of every Interval row
    };
    const Case cases[] = {
        {"a borehole in two groups of one block", lith + "B-1\t0\t1\tSand\nB-2\t0\t1\tSand\nB-1\t1\t2\tSand\n</Lithology>\n",
         true, "B-1|0.0\nB-1|1.0\nB-2|0.0\n", "B-1|Cu|50.0\nB-1|Zn|50.0\nB-2|Cu|50.0\nB-2|Zn|50.0\n"},
        {"a borehole met again in a later block keeps the earlier block's rows",
         lith + "B-1\t0\t1\tSand\n</Lithology>\n" + lith + "B-1\t1\t2\tSand\n</Lithology>\n", true,
         "B-1|0.0\nB-1|1.0\nB-2|50.0\n", "B-1|Cu|50.0\nB-1|Zn|50.0\nB-2|Cu|50.0\nB-2|Zn|50.0\n"},
        {"appending keeps every old row", lith + "B-1\t0\t1\tSand\n</Lithology>\n", false,
         "B-1|0.0\nB-1|50.0\nB-2|50.0\n", "B-1|Cu|50.0\nB-1|Zn|50.0\nB-2|Cu|50.0\nB-2|Zn|50.0\n"},
        {"alternating interval types clear each type once, never the new rows",
         "<I-Data>\nBorehole Name\tInterval\tDepth1\tDepth2\tValue\nB-1\tCu\t0\t1\t5\nB-1\tZn\t0\t1\t6\n"
         "B-1\tCu\t1\t2\t7\nB-1\tZn\t1\t2\t8\n</I-Data>\n",
         true, "B-1|50.0\nB-2|50.0\n", "B-1|Cu|0.0\nB-1|Cu|1.0\nB-1|Zn|0.0\nB-1|Zn|1.0\nB-2|Cu|50.0\nB-2|Zn|50.0\n"},
    };
    for (const Case& c : cases) {
        Fresh(before);
        Save(c.text, c.replace);
        EXPECT_EQ(Rows("SELECT l.Name, Depth1 FROM Lithology JOIN Location l USING (BhId) ORDER BY 1, 2"), c.lithology) << c.what;
        EXPECT_EQ(Rows("SELECT l.Name, t.Name, Depth1 FROM Interval JOIN Location l USING (BhId) "
                       "JOIN IntervalType t USING (IntervalTypeId) ORDER BY 1, 2, 3"),
                  c.interval)
            << c.what;
    }
}

TEST_F(TablesTest, LinesOfUnknownBoreholesAreCountedOrMadeBoreholes)
{
    const std::string text = "<Lithology>\nBorehole Name\tDepth1\tLithology\nB-9\t0\tSilt\nB-9\t1\tSilt\nB-1\t0\tSilt\n"
                             "B-8\t0\tSilt\n</Lithology>\n";
    Fresh(kBoreholes);
    Table("Lithology");
    static_cast<TvnLocTable&>(Table("Location")).AddBHAsNeeded = false;
    Save(text);
    EXPECT_EQ(Rows("SELECT l.Name FROM Lithology JOIN Location l USING (BhId)"), "B-1\n");
    EXPECT_EQ(Rows("SELECT count(*) FROM Location"), "2\n");
    const std::string errors = Error_Log();
    EXPECT_NE(errors.find("2 lines of borehole \"B-9\" not saved"), std::string::npos) << errors;
    EXPECT_NE(errors.find("1 line of borehole \"B-8\" not saved"), std::string::npos) << errors;

    Fresh(kBoreholes);
    Save(text);
    EXPECT_EQ(Rows("SELECT Name, Enabled, Easting, Northing, Elevation, TotalDepth FROM Location WHERE Name LIKE 'B-_' "
                   "AND Name > 'B-2' ORDER BY Name"),
              "B-8|0|0.0|0.0|0.0|0.0\nB-9|0|0.0|0.0|0.0|0.0\n");
    EXPECT_EQ(Rows("SELECT count(*) FROM Lithology"), "4\n");
}

TEST_F(TablesTest, AutomaticMapping)
{
    Fresh(kBoreholes);
    TvnTableCustom& loc = Table("Location");
    TvnTableCustom& lithology = Table("Lithology");
    TInputBlock b;
    b.Name = "Locations";
    b.ColTitles = {"Name", "TD", "Dep", "Depth (ft)"};
    loc.MapFields(b);
    EXPECT_EQ(loc.FieldByName("Name").InputFieldNo, 0);
    EXPECT_EQ(loc.BlockName, "Locations");
    list->Synonyms["TD"] = "TotalDepth";
    loc.ClearFieldMappings();
    loc.MapFields(b);
    EXPECT_EQ(loc.FieldByName("TotalDepth").InputFieldNo, 1);
    TInputBlock l;
    l.ColTitles = {"Dep", "Depth (ft)", "Borehole Name"};
    lithology.MapFields(l);
    EXPECT_EQ(lithology.FieldByName("Depth1").InputFieldNo, 0);
    EXPECT_EQ(lithology.FieldByName("Depth2").InputFieldNo, -1);
    EXPECT_EQ(lithology.FieldByName("BhId").InputFieldNo, 2);
    TInputBlock none;
    none.hasColTitles = false;
    lithology.UnMapFields();
    lithology.MapFields(none);
    for (const auto& f : lithology.FieldList) EXPECT_FALSE(f->Included()) << f->FieldName;
    try {
        lithology.FieldByName("Nope");
        FAIL();
    } catch (const EImportException& e) {
        EXPECT_STREQ(e.what(), "The field \"Nope\" was not found.");
    }
    EXPECT_THROW(list->AddTable("NoSuchTable", vntTable), EImportException);
}
