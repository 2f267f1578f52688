// The target tables on a project database made from the master dictionary: blocks saved in one
// array execution each, the control break, replace mode, type rows made on the fly, line errors
// in the error log.

#include "tests/database/DmfTestEnv.h"
#include "tests/import/Import_Env.h"

#include "core/TextHelpers.h"
#include "import/las/LAS_Reader_Vn.h"
#include "import/tabular/Import_Location.h"
#include "import/tabular/Import_Project_Tables.h"
#include "import/tabular/Import_Pseudo.h"
#include "settings/ProjectData.h"
#include "import/tabular/Import_Tables.h"
#include "settings/ErrorObj.h"
#include "coords/CoordServicesSetup.h"
#include "core/CoordinateConverter.h"
#include "tests/common/Cs2cs.h"
#include "tests/common/Outside_Tools.h"
#include "tests/coords/ConverterTestEnv.h"
#include "coords/ConverterTransforms.h"
#include "platform/DialogScript.h"
#include "settings/DimSet.h"

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Counts the array executions (one savepoint each inside the caller's transaction) and the
// INSERT steps on the connection.
struct TStatement_Counter {
    // Both counts are set back by assigning an empty counter, which leaves the address given to
    // SQLite valid.
    int Savepoints = 0;
    int Inserts = 0;
    // SQLite calls this for each statement that starts, through a plain C function pointer, so it
    // must be static and gets the counter back as a void pointer. For this kind of trace the third
    // argument is the prepared statement.
    static int Callback(unsigned, void* self, void* stmt, void*)
    {
        auto* c = static_cast<TStatement_Counter*>(self);
        const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(stmt));
        // sqlite3_sql can return null, and a std::string must not be built from a null pointer.
        const std::string text = sql ? sql : "";
        // rfind from position 0 can match only at the very start, so this is a prefix test that
        // does not search the rest of the text.
        if (text.rfind("SAVEPOINT", 0) == 0) ++c->Savepoints;
        if (text.rfind("INSERT", 0) == 0) ++c->Inserts;
        return 0;
    }
};

class TablesTest : public ImportTest {
protected:
    void SetUp() override
    {
        // The base class goes first, because the dictionary is opened in its temporary folder and
        // with its log.
        ImportTest::SetUp();
        Open_Master_Dictionary(dict, tmp.dir() + "dict/", tmp.dir(), log);
    }
    void TearDown() override
    {
        // The reverse of SetUp: the tables refer to the dictionary and the connection, so they go
        // before the dictionary is closed, and the folder's owner is torn down last.
        Close();
        dict.CloseDictionary();
        ImportTest::TearDown();
    }
    // A new copy of the fixture database, its connection in a transaction, an empty table list
    // and the error log.
    void Fresh(const std::string& setup)
    {
        // Tests with several cases call Fresh again and again, so whatever the previous case left
        // open is closed first.
        Close();
        // copy_file does not overwrite, so each copy needs a name of its own: Wells1.sqlite,
        // Wells2.sqlite and so on.
        db = tmp.file("Wells" + std::to_string(++serial) + ".sqlite");
        std::filesystem::copy_file(Template_Project_Database(), db);
        // The setup SQL runs in the shell before the connection opens, so it neither waits for a
        // lock nor shows up in the counts.
        Shell(db, setup);
        conn = std::make_unique<TFDConnection>();
        conn->Params().SetDriverID("SQLite");
        conn->Params().SetDatabase(db);
        conn->Open();
        // The trace needs the handle, which exists once the connection is open. It keeps a pointer
        // to the member counter until the connection is closed.
        sqlite3_trace_v2(conn->SQLiteHandle(), SQLITE_TRACE_STMT, &TStatement_Counter::Callback, &counter);
        conn->StartTransaction();
        list = std::make_unique<TTableList>(*conn, dict);
        errorLog = tmp.file("ImportError.log");
        // Removes the log of the previous case, so Error_Log shows the current one alone.
        std::filesystem::remove(errorLog);
        // The global is a raw pointer that this fixture owns; Close deletes it and sets it to
        // null.
        Global_Error_Obj = new TErrorObj(std::string(VN_TEST_DATA_DIR) + "/settings/tables/rock.err", errorLog);
        Global_Error_Obj->SetMode(elmFile);
    }
    // The order matters: the tables go while their connection is still there, then an open
    // transaction is committed, then the connection is closed. Each step copes with having nothing
    // to do, so a second call does no harm.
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
    // Chooses the target's kind from its name. Asking again for a name gives the target already in
    // the list, so a flag or mapping set on it in a test is still there when Save fetches it.
    TvnTableCustom& Table(const std::string& name)
    {
        // The name must be longer than the suffix, so "Type" alone is not a type table. The pseudo
        // tables are tested before the lookup names, and whatever is left is an ordinary table.
        const bool type = name.size() > 4 && name.substr(name.size() - 4) == "Type";
        const bool pseudo = name == "Units" || name == "Comments" || name == "Dimensions";
        return list->AddTable(name, type ? vntFkTable : pseudo ? vntPseudo : Is_Lookup_Table_Name(name) ? vntProjTable : vntTable);
    }
    // Saves every block of the text in file order; the array executions and inserts of each.
    std::vector<std::pair<int, int>> Save(const std::string& text, bool replace = true)
    {
        // The data tables first, so that their type tables know their name columns.
        for (const char* t : {"Lithology", "Interval"}) Table(t);
        TASCIIReaderVn r;
        std::vector<std::string> lines;
        std::size_t start = 0;
        // Lines are cut at the line feeds and anything after the last one is dropped, so each text
        // has to end with a line feed.
        for (std::size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
            lines.push_back(text.substr(start, nl - start));
        r.OpenFromStringList(lines);
        r.FirstBlock();
        std::vector<std::pair<int, int>> counts;
        while (r.MoveNext()) {
            TvnTableCustom& t = Table(r.Current().Title);
            t.SetClearExisting(replace);
            // A later block may reach the same target with other columns, so the old mapping is
            // cleared before the titles are matched again.
            t.ClearFieldMappings();
            t.MapFields(r.Current());
            // Reset after the mapping, so that the counts hold what SaveBlock itself runs.
            counter = {};
            t.SaveBlock(r.Current());
            counts.emplace_back(counter.Savepoints, counter.Inserts);
        }
        // Rows reads through a connection of its own and sees committed data only. The log is
        // closed as well, so that Error_Log finds all of it on disk.
        conn->Commit();
        Global_Error_Obj->CloseErrFile();
        return counts;
    }
    // The first block of the lines saved into one target, mapped by its titles.
    void Save_Into(TvnTableCustom& t, const std::vector<std::string>& lines)
    {
        TASCIIReaderVn r;
        r.OpenFromStringList(lines);
        r.FirstBlock();
        // An assertion in a helper returns from the helper alone; the calling test goes on. Unlike
        // Save, this one neither commits nor closes the log, so a test that reads either has to do
        // that itself.
        ASSERT_TRUE(r.MoveNext());
        t.MapFields(r.Current());
        t.SaveBlock(r.Current());
    }
    // Asks the sqlite3 shell and not the connection under test, so the result shows what really
    // reached the file.
    std::string Rows(const std::string& sql) const
    {
        const TShellResult r = Sqlite3(db, sql);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return r.out;
    }
    std::string Error_Log() const
    {
        // A log that was never written reads as an empty string, which is how the tests check for
        // no errors.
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

// Later setup SQL refers to B-1, Silt and Cu by the id 1, so they must stay the first rows of
// their tables. Silt's 7 and Cu's 3 are the values that new types count on from.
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
    // Two inserts for three lines, because the second Sand is already known. The Lithology block
    // has three rows plus Gravel, which makes 4. The interval block has two rows plus Zn, which
    // makes 3, as its last line is refused.
    EXPECT_EQ(counts[0], (std::pair<int, int>{1, 2}));
    EXPECT_EQ(counts[1], (std::pair<int, int>{1, 4}));
    EXPECT_EQ(counts[2], (std::pair<int, int>{1, 3}));
    // New types take the next number after the highest stored: Silt has 7, so Sand, Clay and
    // Gravel get 8, 9 and 10. Zn follows Cu in the same way, 3 and then 4.
    EXPECT_EQ(Rows("SELECT Name, GValue FROM LithType ORDER BY GValue"), "Silt|7.0\nSand|8.0\nClay|9.0\nGravel|10.0\n");
    EXPECT_EQ(Rows("SELECT Name, SortOrder FROM IntervalType ORDER BY SortOrder"), "Cu|3.0\nZn|4.0\n");
    // The base of one layer and the top of the next are both 1.256 in the text and both become
    // 1.26, so the layers still meet after rounding.
    EXPECT_EQ(Rows("SELECT l.Name, Depth1, Depth2, t.Name FROM Lithology JOIN Location l USING (BhId) "
                   "JOIN LithType t USING (LithTypeId) ORDER BY l.Name, Depth1"),
              "B-1|0.0|1.26|Sand\nB-1|1.26|3.0|Gravel\nB-2|0.0|2.0|Clay\n");
    EXPECT_EQ(Rows("SELECT l.Name, t.Name, Depth1, Depth2, Value FROM Interval JOIN Location l USING (BhId) "
                   "JOIN IntervalType t USING (IntervalTypeId) ORDER BY l.Name, t.Name"),
              "B-1|Cu|0.0|1.0|5.0\nB-1|Zn|0.0|1.0|7.0\n");
    const std::string errors = Error_Log();
    // A refused line leaves three things in the log: the table, the cells as they were read, and
    // the field at fault by its caption. The lines before it are saved all the same.
    EXPECT_NE(errors.find("Error saving Interval Data"), std::string::npos) << errors;
    EXPECT_NE(errors.find("Line contents = 'B-2', 'Zn', '0', '', '8'"), std::string::npos) << errors;
    EXPECT_NE(errors.find("Parameter Error: \"Base Depth\" requires a value."), std::string::npos) << errors;
}

TEST_F(TablesTest, ControlBreakAndReplaceCases)
{
    // Old rows lie at depth 50 and imported ones at 0 to 2, so a result shows at a glance which
    // rows were cleared and which were kept. Each borehole has an old row for each interval type.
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
    // Old rows go the first time a key is met and not again. In the first case B-1 returns after
    // B-2, and a second clearing would lose its row at 0. For intervals the key is borehole and
    // type, so B-2 keeps both old rows. Lithology lines leave the intervals alone.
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
    // With the flag off, a line whose borehole is not in Location is dropped. Save gets this same
    // target from the list, so the setting holds there.
    static_cast<TvnLocTable&>(Table("Location")).AddBHAsNeeded = false;
    Save(text);
    EXPECT_EQ(Rows("SELECT l.Name FROM Lithology JOIN Location l USING (BhId)"), "B-1\n");
    EXPECT_EQ(Rows("SELECT count(*) FROM Location"), "2\n");
    const std::string errors = Error_Log();
    // Refused lines are counted per borehole and reported once each, here two for B-9 and one for
    // B-8, not line by line.
    EXPECT_NE(errors.find("2 lines of borehole \"B-9\" not saved"), std::string::npos) << errors;
    EXPECT_NE(errors.find("1 line of borehole \"B-8\" not saved"), std::string::npos) << errors;

    // A new list brings a new Location target with the flag at its starting value, so the same
    // text now makes the boreholes it lacks.
    Fresh(kBoreholes);
    Save(text);
    // Boreholes made on the fly are not enabled and have zeros for coordinates and depth. The name
    // conditions pick out just these two.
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
    // Column numbers count from 0, and -1 means that no column is mapped.
    EXPECT_EQ(loc.FieldByName("Name").InputFieldNo, 0);
    EXPECT_EQ(loc.BlockName, "Locations");
    // "TD" matches no field by itself. The special cases belong to the list and are looked up
    // while mapping, so the old mapping is cleared and the titles are matched again.
    list->SpecialFieldCases["TD"] = "TotalDepth";
    loc.ClearFieldMappings();
    loc.MapFields(b);
    EXPECT_EQ(loc.FieldByName("TotalDepth").InputFieldNo, 1);
    TInputBlock l;
    l.ColTitles = {"Dep", "Depth (ft)", "Borehole Name"};
    lithology.MapFields(l);
    // "Dep" is enough to find Depth1, the first depth field, but "Depth (ft)" does not go on to
    // Depth2, which stays unmapped.
    EXPECT_EQ(lithology.FieldByName("Depth1").InputFieldNo, 0);
    EXPECT_EQ(lithology.FieldByName("Depth2").InputFieldNo, -1);
    EXPECT_EQ(lithology.FieldByName("BhId").InputFieldNo, 2);
    TInputBlock none;
    none.hasColTitles = false;
    // Without titles there is nothing to match. The mapping of the block before would still stand,
    // so it is undone first.
    lithology.UnMapFields();
    lithology.MapFields(none);
    for (const auto& f : lithology.FieldList) EXPECT_FALSE(f->Included()) << f->FieldName;
    try {
        lithology.FieldByName("Nope");
        FAIL();
    } catch (const EImportException& e) {
        EXPECT_STREQ(e.what(), "The field \"Nope\" was not found.");
    }
    // A table the dictionary does not know is refused when it is added, not later when it is
    // saved.
    EXPECT_THROW(list->AddTable("NoSuchTable", vntTable), EImportException);
}

// ---------------------------------------------------------------- Location

TEST_F(TablesTest, LocationBlocksAndTheDuplicateAnswers)
{
    // B-1 starts with one Lithology row and one Interval row, which show what each answer does to
    // the data that hangs on a borehole.
    const std::string before = std::string(kBoreholes) +
                               "INSERT INTO Lithology (BhId, Depth1, LithTypeId) VALUES (1, 50, 1);"
                               "INSERT INTO Interval (BhId, IntervalTypeId, Depth1, Depth2, Value) VALUES (1, 1, 50, 60, 1);";
    const std::string loc = "<Locations>\nName\tEasting\tElevation\n";
    const std::string lith = "<Lithology>\nBorehole Name\tDepth1\tLithology\nB-1\t0\tSilt\n</Lithology>\n";
    struct Case {
        const char* what;
        std::string text;
        // Answers in the order of the questions; the text is the new name and matters for
        // owoCreateNew alone.
        std::vector<std::pair<TOverWriteOption, std::string>> answers;
        const char* locations;  // Name|Easting|Elevation|NeedXYZCalc
        const char* lithology;  // Name|Depth1
        int intervals;
    };
    // Skipping B-1 also drops its line in the Lithology block that follows. After "create new"
    // that line goes to B-1_1 instead, and B-1 keeps its old row. Replacing removes the borehole's
    // Lithology and Interval rows with it, while updating keeps them. In the update case the
    // second line leaves Elevation blank, so the 9 of the first line becomes 0 again.
    const Case cases[] = {
        {"skip", loc + "B-1\t5\t7\nB-3\t3\t3\n</Locations>\n" + lith, {{owoSkip, ""}},
         "B-1|1.0|0.0|1\nB-2|2.0|0.0|0\nB-3|3.0|3.0|1\n", "B-1|50.0\n", 1},
        {"create new", loc + "B-1\t5\t7\n</Locations>\n" + lith, {{owoCreateNew, "B-1_1"}},
         "B-1|1.0|0.0|1\nB-1_1|5.0|7.0|1\nB-2|2.0|0.0|0\n", "B-1|50.0\nB-1_1|0.0\n", 1},
        {"replace", loc + "B-1\t5\t7\n</Locations>\n", {{owoReplace, ""}}, "B-1|5.0|7.0|1\nB-2|2.0|0.0|0\n", "", 0},
        // A mapped column left blank takes its default.
        {"update, then the same name again", loc + "B-2\t\t9\nB-2\t8\t\n</Locations>\n", {{owoUpdate, ""}, {owoUpdate, ""}},
         "B-1|1.0|0.0|1\nB-2|8.0|0.0|1\n", "B-1|50.0\n", 1},
        {"an empty name is a line error", loc + "\t5\t7\nB-4\t4\t4\n</Locations>\n", {},
         "B-1|1.0|0.0|1\nB-2|2.0|0.0|0\nB-4|4.0|4.0|1\n", "B-1|50.0\n", 1},
    };
    for (const Case& c : cases) {
        // With the mark taken off B-2, a 1 in its row afterwards shows that the import set it;
        // where B-2 is not touched the 0 stays.
        Fresh(before + "UPDATE Location SET NeedXYZCalc = 0 WHERE Name = 'B-2';");
        auto dlg = std::make_unique<TScripted_Overwrite>();
        dlg->Answers = c.answers;
        // The list takes over the dialog, so a reference is kept for counting the questions. It is
        // good until the next Fresh, which destroys the list and the dialog with it.
        TScripted_Overwrite& asked = *dlg;
        list->SetDupDlg(std::move(dlg));
        Save(c.text);
        // As many questions as answers: two when one name comes twice in a block, none for a line
        // without a name.
        EXPECT_EQ(asked.Asked.size(), c.answers.size()) << c.what;
        EXPECT_EQ(Rows("SELECT Name, Easting, Elevation, NeedXYZCalc FROM Location ORDER BY Name"), c.locations) << c.what;
        EXPECT_EQ(Rows("SELECT l.Name, Depth1 FROM Lithology JOIN Location l USING (BhId) ORDER BY 1, 2"), c.lithology)
            << c.what;
        EXPECT_EQ(Rows("SELECT count(*) FROM Interval"), std::to_string(c.intervals) + "\n") << c.what;
    }
    // Each Fresh removes the log, so this is the log of the last case, the one with the empty
    // name.
    const std::string errors = Error_Log();
    EXPECT_NE(errors.find("The borehole name is missing."), std::string::npos) << errors;
}

TEST_F(TablesTest, LocationDepthsScaleByTheDepthMultiplier)
{
    Fresh(kBoreholes);
    // 100 times 0.3048 gives 30.48. The blank before the name is dropped, and Elevation, which has
    // no column, is 0.
    list->DepthMultiplier = 0.3048;
    Save("<Locations>\nName\tTotal Depth\n B-7\t100\n</Locations>\n");
    EXPECT_EQ(Rows("SELECT Name, TotalDepth, Elevation FROM Location WHERE Name = 'B-7'"), "B-7|30.48|0.0\n");
}

TEST_F(TablesTest, LocationCollarsConvertAsCs2csDoes)
{
    REQUIRE_TOOL("cs2cs");
    Register_Coordinate_Services({tmp.dir() + "share/", VN_TABLES_DIR});
    // A local guard, so that the services are also unregistered when an assertion leaves the test
    // in the middle of the loop.
    struct TRestore {
        ~TRestore() { Unregister_Coordinate_Services(); }
    } restore;
    TUnitz utm;
    utm.XY_Units = XY_UTM_Meters;
    utm.Z_Units = Linear_Meters;
    utm.UTM_Zone = 13;
    utm.DatumIdx = 22;
    TUnitz dd;
    dd.XY_Units = XY_DD;
    dd.Z_Units = Linear_Meters;
    // State Plane 502 (Colorado Central, NAD83) in metres and in the zone's US survey feet.
    TUnitz spc;
    spc.XY_Units = XY_SPC_Meters;
    spc.Z_Units = Linear_Meters;
    spc.SPC_Zone = 502;
    // A copy that differs in its unit alone, so a failure in one of the two State Plane cases
    // points to the foot or the metre.
    TUnitz spcFeet = spc;
    spcFeet.XY_Units = XY_SPC_Feet;
    const std::string utmDef = "+proj=utm +zone=13 +datum=WGS84", ddDef = "+proj=longlat +datum=WGS84";
    const std::string lcc502 = "+proj=lcc +lat_0=37.8333333333333 +lon_0=-105.5 +lat_1=39.75 +lat_2=38.45 +ellps=GRS80 "
                               "+towgs84=0,0,0,0,0,0,0 ";
    // x_0 and y_0 are given in metres in both definitions, as PROJ wants them whatever +units
    // says.
    const std::string spcDef = lcc502 + "+x_0=914401.8289 +y_0=304800.6096 +units=m";
    const std::string spcFeetDef = lcc502 + "+x_0=914401.828803658 +y_0=304800.609601219 +units=us-ft";
    struct Case {
        const char* what;
        TUnitz in, out;
        // These definitions are for cs2cs and must describe the same systems as in and out; the
        // two are matched by hand.
        std::string from, to;
        std::vector<std::pair<double, double>> points;
        const char* inputColumns;  // where the input stays (the master Location has no UTM x, y)
    };
    const Case cases[] = {
        {"UTM to lon/lat", utm, dd, utmDef, ddDef, {{500000, 4000000}, {480000.25, 4100000.5}}, ""},
        {"lon/lat to UTM", dd, utm, ddDef, utmDef, {{-105.5, 39.75}, {-104.25, 40.125}}, "dd_lon, dd_lat"},
        {"lon/lat to State Plane metres", dd, spc, ddDef, spcDef, {{-105.5, 39.75}, {-104.25, 40.125}}, "dd_lon, dd_lat"},
        {"lon/lat to State Plane US feet", dd, spcFeet, ddDef, spcFeetDef, {{-105.1, 39.2}, {-104.6, 39.9}},
         "dd_lon, dd_lat"},
        {"State Plane metres to UTM", spc, utm, spcDef, utmDef, {{914401.8289, 304800.6096}, {957406.25, 489934.5}}, ""},
    };
    for (const Case& c : cases) {
        Fresh(kBoreholes);
        Global_Coordinate_Converter->InDat = c.in;
        Global_Coordinate_Converter->OutDat = c.out;
        std::string text = "<Locations>\nName\tEasting\tNorthing\n";
        for (std::size_t i = 0; i < c.points.size(); ++i) {
            char line[128];
            // Nine decimals keep the rounding of the text well below the tolerances used further
            // down, for degrees as well.
            std::snprintf(line, sizeof line, "C-%zu\t%.9f\t%.9f\n", i, c.points[i].first, c.points[i].second);
            text += line;
        }
        Save(text + "</Locations>\n");
        const auto expected = Cs2cs(c.from, c.to, c.points);
        // An empty log is checked first, so that a failed conversion shows its own message.
        EXPECT_EQ(Error_Log(), "") << c.what;
        ASSERT_EQ(expected.size(), c.points.size()) << c.what;
        const bool kept = *c.inputColumns != 0;
        // Longitude and latitude given as input are stored beside the converted coordinates. For
        // other inputs two zeros stand in, so that each row has the four numbers sscanf expects.
        const std::string rows = Rows(std::string("SELECT Easting, Northing, ") + (kept ? c.inputColumns : "0, 0") +
                                      " FROM Location WHERE Name LIKE 'C-%' ORDER BY Name");
        std::istringstream in(rows);
        std::string line;
        // A degree of latitude is about 111 km, so 1e-8 degrees comes to about a millimetre on the
        // ground.
        const double tolerance = c.out.XY_Units == XY_DD ? 1e-8 : 1e-3;  // 1 mm
        // Rows come back ordered by name and the points are numbered from C-0, so row i belongs to
        // point i as long as there are at most ten points.
        for (std::size_t i = 0; i < expected.size(); ++i) {
            ASSERT_TRUE(std::getline(in, line)) << c.what << "\n" << rows;
            double e, n, x, y;
            ASSERT_EQ(std::sscanf(line.c_str(), "%lf|%lf|%lf|%lf", &e, &n, &x, &y), 4) << line;
            EXPECT_NEAR(e, expected[i].first, tolerance) << c.what;
            EXPECT_NEAR(n, expected[i].second, tolerance) << c.what;
            if (!kept) continue;
            EXPECT_NEAR(x, c.points[i].first, 1e-6) << c.what;
            EXPECT_NEAR(y, c.points[i].second, 1e-6) << c.what;
        }
    }
}

// ---------------------------------------------------------------- units and comments

TEST_F(TablesTest, UnitsLineChecksEveryUnit)
{
    TProjectData project;
    TProjectData* const saved = Project;
    // The targets work on the project behind this global pointer. The guard is declared after the
    // project and so is destroyed before it, which puts the pointer back while the project still
    // exists.
    Project = &project;
    struct TRestore {
        TProjectData* p;
        ~TRestore() { Project = p; }
    } restore{saved};
    // The units that each case starts from and that a refused line must leave in the project.
    TProjectUnitFields u;
    u.Area = Area_Square_Meters;
    u.Volume = Volume_Cubic_Meters;
    u.Mass = Mass_Kilograms;
    u.XYUnits = XY_UTM_Meters;
    u.ZUnits = Linear_Meters;
    project.Set_Unit_Fields(u);
    struct Case {
        const char* what;
        std::string titles, values;
        const char* warning;  // empty: accepted
        TVN_Units coord, z, area, volume, mass;
    };
    // A unit that is not accepted leaves its own field undefined, while the others on the line are
    // still read: Mass_Tonnes stands next to a refused volume. Fields without a column hold the
    // project's unit. "Feet" is found by its caption.
    const Case cases[] = {
        {"land survey is no input system", "CoordType\tZUnits", "XY_PLS\tLinear_Feet", "Invalid Coordinate Type: XY_PLS",
         Units_Undefined, Linear_Feet, Area_Square_Meters, Volume_Cubic_Meters, Mass_Kilograms},
        {"a caption names the unit", "CoordType\tZUnits", "XY_DD\tFeet", "", XY_DD, Linear_Feet, Area_Square_Meters,
         Volume_Cubic_Meters, Mass_Kilograms},
        {"US feet are not a Z unit", "ZUnits", "Linear_US_Feet", "Invalid Linear Value Type: Linear_US_Feet", XY_UTM_Meters,
         Units_Undefined, Area_Square_Meters, Volume_Cubic_Meters, Mass_Kilograms},
        {"area alone", "Area", "Area_Acres", "", XY_UTM_Meters, Linear_Meters, Area_Acres, Volume_Cubic_Meters, Mass_Kilograms},
        {"a volume that is no volume", "Volume\tMass", "Area_Acres\tMass_Tonnes", "Invalid Volume Type: Area_Acres",
         XY_UTM_Meters, Linear_Meters, Area_Square_Meters, Units_Undefined, Mass_Tonnes},
    };
    for (const Case& c : cases) {
        project.Set_Unit_Fields(u);
        Fresh(kBoreholes);
        Save("<Unit System>\n" + c.titles + "\n" + c.values + "\n</Unit System>\n");
        auto& units = static_cast<TvnUnitsTable&>(Table("Units"));
        EXPECT_EQ(units.GetWizardComment(), "Determine how the input fields are mapped to Vantrel's Units.");
        // Takes the coordinate type and the Z unit from the fields, also after a refused line,
        // where the bad one comes out as undefined.
        TUnitz in;
        units.UpdateVnUnits(in);
        EXPECT_EQ(in.XY_Units, c.coord) << c.what;
        EXPECT_EQ(in.Z_Units, c.z) << c.what;
        EXPECT_EQ(units.FieldByName("Volume").AsVnUnit(), c.volume)
            << c.what;
        const bool applied = *c.warning == 0;
        EXPECT_EQ(project.TempFile().empty(), !applied) << c.what << ": an applied line saves the dimensions' copy";
        // The copy is cleared so that the next case can tell whether its own line wrote one.
        project.ClearTempFile();
        // The line is applied as a whole or not at all: with a bad volume the project keeps
        // kilograms although the field reads tonnes.
        EXPECT_EQ(project.AreaUnits(), applied ? c.area : Area_Square_Meters) << c.what;
        EXPECT_EQ(project.MassUnits(), applied ? c.mass : Mass_Kilograms) << c.what;
        const std::string errors = Error_Log();
        if (applied) EXPECT_EQ(errors, "") << c.what;
        else {
            EXPECT_NE(errors.find("Units Warning"), std::string::npos) << errors;
            EXPECT_NE(errors.find("Line contents = Unit System\r\n" + std::string(c.warning)), std::string::npos) << errors;
        }
    }
}

TEST_F(TablesTest, CommentsJoinPerBorehole)
{
    Fresh(std::string(kBoreholes) + "INSERT INTO Location (Name, Easting, Northing, Elevation, TotalDepth, Comments) "
                                    "VALUES ('B-3', 3, 3, 0, 10, 'kept');"
                                    "UPDATE Location SET Comments = 'old' WHERE Name = 'B-2';");
    // The two lines of B-1 are joined with a carriage return and line feed, shown as a bar by the
    // query. B-2's old comment gives way to the new one, and B-3, which has no line, keeps its
    // own.
    Save("<Comments>\nBorehole Name\tComments\nB-1\ta\nB-1\tb\nB-2\tc\n</Comments>\n");
    list.reset();
    EXPECT_EQ(Rows("SELECT Name, replace(Comments, char(13, 10), '|') FROM Location ORDER BY Name"), "B-1|a|b\nB-2|c\nB-3|kept\n");
}

TEST_F(TablesTest, LookupTablesAreReplacedWholeAndContinueTheirOrder)
{
    Fresh(std::string(kBoreholes) +
          "INSERT INTO ProjectTables (TableName, TableType) VALUES ('A', 'Contour'), ('C', 'Contour'), ('A', 'MinMaxColor');"
          "INSERT INTO tContour (ProjectTablesId, SortOrder, Level) VALUES (1, 1, 10), (1, 3, 30), (2, 5, 50);");
    // A had orders 1 and 3 and its new rows get 4 and 5 although the old ones are gone, so the
    // highest order has to be known before the rows are deleted.
    const auto counts = Save("<Contour>\nTableName\tLevel\tLabel\nA\t100\tx\nA\t200\ty\nB\t7\tz\n</Contour>\n");
    ASSERT_EQ(counts.size(), 1u);
    // The savepoints alone are checked; the new entry for B in ProjectTables is an insert outside
    // the count of lines.
    EXPECT_EQ(counts[0].first, 1);
    auto& contour = static_cast<TvnProjTable&>(Table("tContour"));
    EXPECT_EQ(contour.TableType, "Contour");
    EXPECT_EQ(contour.GetWizardComment(), "Determine how the input fields are mapped to the \"Contour\" table's fields.");
    // A continues after its highest stored order; the new table B starts at 1; C is untouched.
    EXPECT_EQ(Rows("SELECT p.TableName, SortOrder, Level FROM tContour JOIN ProjectTables p USING (ProjectTablesId) "
                   "ORDER BY 1, 2"),
              "A|4.0|100.0\nA|5.0|200.0\nB|1.0|7.0\nC|5.0|50.0\n");
    // Names are looked up within their type: the lines for A go to the contour table, and the
    // MinMaxColor table of the same name is left as it is. B is added once.
    EXPECT_EQ(Rows("SELECT TableName, TableType FROM ProjectTables ORDER BY ProjectTablesId"),
              "A|Contour\nC|Contour\nA|MinMaxColor\nB|Contour\n");
}

// ---------------------------------------------------------------- dimensions, bitmaps, PLSS, added columns

namespace {

// A project of its own for one test (the targets read and set the open project).
struct TProject_Scope {
    // The folder has to end with a slash, because "System" is appended as it is. The empty ini
    // gives the settings a file to open with no values in it.
    explicit TProject_Scope(const std::string& folder)
    {
        std::filesystem::create_directories(folder + "System");
        std::ofstream(folder + "System/Project.ini") << "";
        project.Open_Settings(folder);
        saved = Project;
        Project = &project;
    }
    // The destructor's body runs before the members are destroyed, so the global stops pointing at
    // this project while it is still whole.
    ~TProject_Scope() { Project = saved; }
    TProjectData project;
    TProjectData* saved = nullptr;
};

// The coordinate services, and both sides of the converter put back afterwards.
struct TConverter_Scope {
    TConverter_Scope(const std::string& share)
    {
        Register_Coordinate_Services({share, VN_TABLES_DIR});
        in = Global_Coordinate_Converter->InDat;
        out = Global_Coordinate_Converter->OutDat;
    }
    // Both sides are put back while the services are still registered, the reverse of the
    // constructor.
    ~TConverter_Scope()
    {
        Global_Coordinate_Converter->InDat = in;
        Global_Coordinate_Converter->OutDat = out;
        Unregister_Coordinate_Services();
    }
    TUnitz in, out;
};

}  // namespace

TEST(ControlBreak, KeysCompareByNameWithoutCase)
{
    // The result is exactly -1, 0 or 1. A name that is the start of another sorts before it, and
    // "apple" comes before "Banana", which a comparison with case would turn round.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"BhId", "bhid", 0}, {"BhId", "BHID", 0}, {"Bh", "BhId", -1}, {"BhId", "Bh", 1},
        {"apple", "Banana", -1}, {"IntervalTypeId", "BhId", 1}, {"", "", 0}, {"", "a", -1}};
    for (auto [l, r, expected] : cases) EXPECT_EQ(TCtrlBrkKeyComparer::Compare(l, r), expected) << l << " " << r;
    TCtrlBrk keys;
    TvnFieldCustom f;
    f.FieldName = "BhId";
    f.SetAsInteger(4);
    keys.Keys.emplace_back(f);
    // Find gives the position of the key by name, or -1; the start of a name is no match.
    EXPECT_EQ(keys.Find("BHID"), 0);
    EXPECT_EQ(keys.Find("Bh"), -1);
}

TEST_F(TablesTest, DimensionsLineSetsTheProject)
{
    TProject_Scope scope(tmp.dir() + "proj/");
    TProjectData& project = scope.project;
    struct Axis {
        double min, max, spacing;
        int nodes;
    };
    struct Case {
        const char* what;
        std::string titles, lines;
        double multiplier;
        Axis x, y, z;
    };
    // The axis as SetDimDefaults leaves it; whatever a case does not map must still look like
    // this.
    const Axis d{0, 100, 10, 11};
    // In the first case the spacing stays 10 although 21 nodes from 10 to 1010 would make it 50,
    // since XSpacing has no column. In the second, -100 becomes -30.48 and the spacing 10 becomes
    // 3.048, rounded to 3.05; the node count is not scaled. In the third, XMin is mapped but
    // empty, so it loses its value, while the spacing without a column keeps 10.
    const Case cases[] = {
        {"only the first line, only the mapped fields", "XMin\tXMax\tXNodes\tYMin\tYNodes",
         "10\t1010\t21\t-5\t7\n1\t2\t3\t4\t5\n", 1.0, {10, 1010, 10, 21}, {-5, 100, 10, 7}, d},
        {"Z like depths", "ZMin\tZMax\tZSpacing\tZNodes", "-100\t0\t10\t11\n", 0.3048, d, d, {-30.48, 0, 3.05, 11}},
        {"a mapped entry left empty has no value", "XMin\tXMax", "\t500\n", 1.0, {kNoValue, 500, 10, 11}, d, d},
    };
    // Input and output in one system: the corners stay as given.
    struct TRestore {
        // The member initializers copy both sides when the guard is made, so it must stand before
        // the assignment below.
        TUnitz in = Global_Coordinate_Converter->InDat, out = Global_Coordinate_Converter->OutDat;
        ~TRestore()
        {
            Global_Coordinate_Converter->InDat = in;
            Global_Coordinate_Converter->OutDat = out;
        }
    } restore;
    TUnitz utm;
    utm.XY_Units = XY_UTM_Meters;
    utm.Z_Units = Linear_Meters;
    Global_Coordinate_Converter->InDat = Global_Coordinate_Converter->OutDat = utm;
    for (const Case& c : cases) {
        // The cases share one project, so its axes go back to the defaults first.
        project.SetDimDefaults();
        Fresh(kBoreholes);
        list->DepthMultiplier = c.multiplier;
        // The target points into the list, and as a local of the loop it is gone before the next
        // Fresh replaces that list.
        TvnDimTable dims("Dimensions", list.get());
        EXPECT_EQ(dims.GetWizardComment(), "Determine how the input fields are mapped to Vantrel's Dimensions.");
        // The data is split at its first line feed. For a case with one line the second part is
        // empty, and blank lines are ignored.
        Save_Into(dims, {"<Dimensions>", c.titles, c.lines.substr(0, c.lines.find('\n')),
                         c.lines.substr(c.lines.find('\n') + 1), "</Dimensions>"});
        const TDim* axes[] = {&project.X, &project.Y, &project.Z};
        const Axis* want[] = {&c.x, &c.y, &c.z};
        for (int i = 0; i < 3; ++i) {
            EXPECT_DOUBLE_EQ(axes[i]->Min, want[i]->min) << c.what << " " << axes[i]->Direction();
            EXPECT_DOUBLE_EQ(axes[i]->Max, want[i]->max) << c.what << " " << axes[i]->Direction();
            EXPECT_DOUBLE_EQ(axes[i]->Spacing, want[i]->spacing) << c.what << " " << axes[i]->Direction();
            EXPECT_EQ(axes[i]->Nodes, want[i]->nodes) << c.what << " " << axes[i]->Direction();
        }
        // The run loads the dimensions from the temporary copy.
        ASSERT_FALSE(project.TempFile().empty()) << c.what;
        TDimSet copy;
        ASSERT_TRUE(copy.LoadDimFromFile(project.TempFile())) << c.what;
        EXPECT_DOUBLE_EQ(copy.Z.Spacing, project.Z.Spacing) << c.what;
        EXPECT_DOUBLE_EQ(copy.X.Max, project.X.Max) << c.what;
        project.ClearTempFile();
    }
}

TEST_F(TablesTest, DimensionCornersConvertAsCs2csDoes)
{
    REQUIRE_TOOL("cs2cs");
    TProject_Scope scope(tmp.dir() + "proj/");
    TConverter_Scope converter(tmp.dir() + "share/");
    TUnitz dd;
    dd.XY_Units = XY_DD;
    dd.Z_Units = Linear_Meters;
    TUnitz utm = dd;
    utm.XY_Units = XY_UTM_Meters;
    utm.UTM_Zone = 13;
    utm.DatumIdx = 22;
    Global_Coordinate_Converter->InDat = dd;
    Global_Coordinate_Converter->OutDat = utm;
    Fresh(kBoreholes);
    TvnDimTable dims("Dimensions", list.get());
    // The two minima are converted together as one point and the two maxima as another, since a
    // projected x depends on the latitude as well.
    Save_Into(dims, {"<Dimensions>", "XMin\tYMin\tXMax\tYMax\tXNodes\tYNodes", "-105.5\t39.75\t-104.25\t40.125\t11\t21",
                     "</Dimensions>"});
    const auto corners = Cs2cs("+proj=longlat +datum=WGS84", "+proj=utm +zone=13 +datum=WGS84", {{-105.5, 39.75}, {-104.25, 40.125}});
    ASSERT_EQ(corners.size(), 2u);
    const TProjectData& p = scope.project;
    // Corners rounded to hundredths, spacings from the node counts.
    EXPECT_NEAR(p.X.Min, Round_Dec_Plcs(corners[0].first, -2), 1e-6);
    EXPECT_NEAR(p.Y.Min, Round_Dec_Plcs(corners[0].second, -2), 1e-6);
    EXPECT_NEAR(p.X.Max, Round_Dec_Plcs(corners[1].first, -2), 1e-6);
    EXPECT_NEAR(p.Y.Max, Round_Dec_Plcs(corners[1].second, -2), 1e-6);
    // Eleven nodes have ten gaps between them, so the spacing divides by the node count less one.
    EXPECT_DOUBLE_EQ(p.X.Spacing, (p.X.Max - p.X.Min) / 10);
    EXPECT_DOUBLE_EQ(p.Y.Spacing, (p.Y.Max - p.Y.Min) / 20);
    Global_Error_Obj->CloseErrFile();
    EXPECT_EQ(Error_Log(), "");
}

TEST_F(TablesTest, BitmapFilesAreCopiedIntoTheProjectFolder)
{
    const std::string in = tmp.dir() + "in/", proj = tmp.dir() + "proj/";
    TProject_Scope scope(proj);
    std::filesystem::create_directories(in);
    // Whatever folder a line names, in Windows or Unix form, only the file name is used and looked
    // for beside the import file; c.png and b.png are found that way.
    const std::string block = "<Bitmaps>\nBorehole Name\tBitmap\tDepth1\tFilename\n"
                              "B-1\tCore\t0\tC:\\pics\\c.png\nB-1\tCore\t1\ta.png\nB-1\tCore\t2\t/elsewhere/b.png\n"
                              "B-1\tCore\t3\tmissing.png\n</Bitmaps>\n";
    struct Answer {
        const char* file;
        int result;
        bool forAll;
    };
    struct Case {
        const char* what;
        bool fromProject;  // the import file lies in the project folder
        std::vector<Answer> answers;
        const char* rows;  // Depth1|Filename
        std::vector<std::pair<const char*, const char*>> files;  // project file -> its text
    };
    // 202 stores the picture under the next free name, a_1.png, and the row follows it; 203
    // overwrites b.png. 201 keeps the project's file, and with the check box set b.png raises no
    // question. c.png is not in the project yet, so it is copied without asking.
    const Case cases[] = {
        {"new names and replacing", false, {{"a.png", 202, false}, {"b.png", 203, false}},
         "0.0|c.png\n1.0|a_1.png\n2.0|b.png\n",
         {{"a.png", "old a"}, {"a_1.png", "new a"}, {"b.png", "new b"}, {"c.png", "new c"}}},
        {"skip for all files", false, {{"a.png", 201, true}}, "0.0|c.png\n1.0|a.png\n2.0|b.png\n",
         {{"a.png", "old a"}, {"b.png", "old b"}, {"c.png", "new c"}}},
        {"from the project folder nothing is copied", true, {}, "0.0|c.png\n1.0|a.png\n2.0|b.png\n",
         {{"a.png", "old a"}, {"b.png", "old b"}, {"c.png", "old c"}}},
    };
    for (const Case& c : cases) {
        // Removes what an earlier case made. A leftover a_1.png would change the next free name,
        // and a leftover c.png would raise a question that has no answer in the script.
        for (const char* f : {"a_1.png", "c.png"}) std::filesystem::remove(proj + f);
        // The text of each file tells where it came from, so the checks can see whether a picture
        // was copied, replaced or left alone.
        for (const char* f : {"a", "b", "c"}) Write_Bytes(in + f + ".png", std::string("new ") + f);
        Write_Bytes(proj + "a.png", "old a");
        Write_Bytes(proj + "b.png", "old b");
        if (c.fromProject) Write_Bytes(proj + "c.png", "old c");
        Fresh(kBoreholes);
        // The folder of the import file decides: when it is the project folder the pictures are
        // already in place.
        list->ImportFilePath = c.fromProject ? proj : in;
        TScriptedDialogs dialogs;
        for (const Answer& a : c.answers) {
            TDialogAnswer answer;
            answer.ModalResult = a.result;
            answer.VerificationChecked = a.forAll;
            dialogs.Expect(TDialogKind::dkTask, a.file, answer);
        }
 auto cc=       Save(block);
        dialogs.Verify();
        EXPECT_EQ(Rows("SELECT Depth1, Filename FROM Bitmap ORDER BY Depth1"), c.rows) << c.what;
        for (auto [file, text] : c.files) EXPECT_EQ(Read_Bytes(proj + file), text) << c.what << " " << file;
        // The fourth line names a file that is in neither folder. It gives no row, and its message
        // holds the full path that was tried, once in the error log and once in the program's log.
        const std::string missing = std::string("Bitmap \"File Name\" is bad, file not found. (") +
                                    (c.fromProject ? proj : in) + "missing.png)";
        EXPECT_NE(Error_Log().find(missing), std::string::npos) << c.what << "\n" << Error_Log();
        EXPECT_EQ(Lines_With("Error: " + missing), 1) << c.what;
        // The count above is per case, so the log starts empty for the next one.
        log.Lines.clear();
    }
}

TEST_F(TablesTest, PlssCollarsArePlacedThroughTheLandBase)
{
    REQUIRE_TOOL("cs2cs");
    TConverter_Scope converter(tmp.dir() + "share/");
    // The land base of one section, opened on any folder (no program folders here).
    Register_Land_Base_Factory([] { return std::make_unique<TTest_Land_Base>(); });
    TTest_Land_Base::Fail_Folder = "/no land base/";
    // Declared after the converter guard and so run before it: the land base is unregistered while
    // the coordinate services are still there.
    struct TRestore {
        ~TRestore()
        {
            Register_Land_Base_Factory(nullptr);
            TTest_Land_Base::Fail_Folder.clear();
        }
    } restore;
    TUnitz plss;
    plss.XY_Units = XY_PLS;
    plss.Z_Units = Linear_Meters;
    TUnitz utm = plss;
    utm.XY_Units = XY_UTM_Meters;
    utm.UTM_Zone = 13;
    utm.DatumIdx = 22;
    Global_Coordinate_Converter->InDat = plss;
    Global_Coordinate_Converter->OutDat = utm;
    Fresh(kBoreholes);
    // No Easting or Northing column: the land-survey location places the collar.
    Save("<Locations>\nName\tpls_meridian\tpls_range\tpls_township\tpls_section\n"
         "P-1\t6\t-68\t1\t1\nP-2\t6\t-68\t1\t2\n</Locations>\n");
    // The test land base has section 1 at this longitude and latitude, so the collar must land
    // where cs2cs puts that point.
    const auto centre = Cs2cs("+proj=longlat +datum=WGS84", "+proj=utm +zone=13 +datum=WGS84", {{-104.99, 40.01}});
    ASSERT_EQ(centre.size(), 1u);
    double e = 0, n = 0;
    ASSERT_EQ(std::sscanf(Rows("SELECT Easting, Northing FROM Location WHERE Name = 'P-1'").c_str(), "%lf|%lf", &e, &n), 2);
    EXPECT_NEAR(e, centre[0].first, 1e-3);
    EXPECT_NEAR(n, centre[0].second, 1e-3);
    // The land-survey columns are kept as they were read, whether or not the location could be
    // placed.
    EXPECT_EQ(Rows("SELECT pls_meridian, pls_range, pls_township, pls_section FROM Location WHERE Name LIKE 'P-%' ORDER BY Name"),
              "6|-68|1|1\n6|-68|1|2\n");
    // A location the land base does not hold is written unconverted, with a warning.
    EXPECT_EQ(Rows("SELECT Easting, Northing FROM Location WHERE Name = 'P-2'"), "0.0|0.0\n");
    EXPECT_NE(Error_Log().find("Conversion error for P-2"), std::string::npos) << Error_Log();
    list.reset();
    EXPECT_EQ(Land_Grid_Reference_Count(), 0) << "the target lets the land base go";
}

TEST_F(TablesTest, ApiAndUwiColumnsAndColumnsShownOnTheirPage)
{
    Fresh(std::string(kBoreholes) + "ALTER TABLE Location ADD COLUMN API VARCHAR(80);"
                                    "ALTER TABLE Location ADD COLUMN UWI VARCHAR(80);");
    // The columns are in the database but not in the dictionary. Without the third argument the
    // target leaves them out; with it they become fields.
    EXPECT_EQ(TvnLocTable("Location", list.get()).FindField("API"), nullptr);
    {
        TvnLocTable loc("Location", list.get(), true);
        EXPECT_TRUE(loc.FieldAdded());
        // The target reports the added columns to its list too, where the flag stays on after the
        // target is gone.
        EXPECT_TRUE(list->FieldAdded);
        ASSERT_NE(loc.FindField("UWI"), nullptr);
        // The title "API Number" finds the field API, and the values are stored as text with their
        // dashes and slashes.
        Save_Into(loc, {"<Locations>", "Name\tEasting\tNorthing\tAPI Number\tUWI", "W-1\t1\t2\t05-123-45678\t100/01-02",
                        "</Locations>"});
        // Location's added columns go after its highest "Optional" one; other pages after their last.
        loc.AddFieldToTab(loc.FieldByName("API"));
        loc.AddFieldToTab(loc.FieldByName("UWI"));
        TvnFieldCustom hardness;
        hardness.FieldName = "Hardness";
        hardness.Caption = "Mohs Hardness";
        static_cast<TvnTable&>(Table("Lithology")).AddFieldToTab(hardness);
    }
    // The list keeps the flag from the first target, so it is taken off here to see that the
    // second one does not set it.
    list->FieldAdded = false;
    TvnLocTable again("Location", list.get(), true);
    EXPECT_FALSE(again.FieldAdded()) << "both columns are there already";
    EXPECT_FALSE(list->FieldAdded);
    // Save_Into leaves the transaction open, and the shell would not see W-1 without this commit.
    conn->Commit();
    EXPECT_EQ(Rows("SELECT Name, Easting, API, UWI FROM Location WHERE Name = 'W-1'"), "W-1|1.0|05-123-45678|100/01-02\n");
    struct Column {
        int tab;
        const char* field;
        const char* caption;
        int index;
    };
    // Both Location columns get the caption "Optional" and not their own, numbered 0 and 1 in the
    // order they were added. The Lithology column keeps its own caption and gets index 16, after
    // the last on its page.
    const Column expected[] = {{1, "API", "Optional", 0}, {1, "UWI", "Optional", 1}, {9, "Hardness", "Mohs Hardness", 16}};
    TDataSet& tabs = dict.cdTabColumn;
    for (const Column& c : expected) {
        // The reads below take the record that Locate stops at, so they are worth nothing unless
        // it succeeds.
        ASSERT_TRUE(tabs.Locate("TabId;FieldName", {TVariant(c.tab), TVariant(std::string(c.field))}, loCaseInsensitive)) << c.field;
        EXPECT_EQ(tabs.FieldByName("Caption").AsString(), c.caption) << c.field;
        EXPECT_EQ(tabs.FieldByName("ColIndex").AsInteger(), c.index) << c.field;
        EXPECT_EQ(tabs.FieldByName("Width").AsInteger(), -1) << c.field;
        EXPECT_TRUE(tabs.FieldByName("Visible").AsBoolean()) << c.field;
    }
}

// ---------------------------------------------------------------- LAS files into the tables

namespace {

// A format with two places: the well name, and an extra record between depths 13 and 14. There are
// five records of four columns, and the gamma value at depth 11 is the file's null value.
const char* const kWellLog =
    "~Version\nVERS. 2.0 : v\nWRAP. NO : w\n"
    "~Well\nSTRT.M 10 :\nSTOP.M 14 :\nSTEP.M 1 :\nNULL. -999.25 :\nWELL. %s : well\n"
    "~Parameter\nOPER. ACME : Operator\n"
    "~Curve\nDEPT.M : depth\nGR.GAPI : gamma\nRHOB.G/C3 : density\nNPHI.V/V : neutron\n"
    "~A\n10 50 2.5 0.3\n11 -999.25 2.6 0.31\n12 52 2.7 0.32\n13 53 2.8 0.33\n%s14 54 2.9 0.34\n";

}  // namespace

class LASTablesTest : public TablesTest {
protected:
    // The well log parsed and its data section prepared for a table: DEPT as "Depth", the
    // curves by their names.
    TLASReaderVn& Log(const std::string& well, const std::string& extra = "", bool curves = true)
    {
        char text[2048];
        std::snprintf(text, sizeof text, kWellLog, well.c_str(), extra.c_str());
        // Each call makes a new reader, so a reference from an earlier call is no longer valid.
        reader = std::make_unique<TLASReaderVn>();
        EXPECT_TRUE(reader->ParseFile(Write("well.las", text)));
        TLASSection* data = nullptr;
        TLASSection* def = nullptr;
        EXPECT_TRUE(reader->FindSection("Log", 0, lasColumnData, data));
        EXPECT_TRUE(reader->FindSection("Log", 0, lasColumnDef, def));
        // The columns hold plain pointers to variables that the reader owns, so those of the
        // previous reader must go.
        cols.clear();
        for (const auto& v : def->Vars) cols.push_back({true, v->Name == "DEPT" ? "Depth" : v->Name, v.get()});
        reader->PrepToExtractData(*data, cols, curves);
        return *reader;
    }
    std::unique_ptr<TLASReaderVn> reader;
    std::vector<TLasCol> cols;
};

TEST_F(LASTablesTest, CurvesIntoATrackTable)
{
    // Neither stored type has a sort order. B-1 has an old point at depth 99 for each, one of
    // which the import must replace and one it must keep.
    const std::string before = std::string(kBoreholes) +
                               "INSERT INTO PointType (Name) VALUES ('GR'), ('XX');"
                               "INSERT INTO Point (BhId, PointTypeId, Depth, Value) VALUES (1, 1, 99, 1), (1, 2, 99, 2);";
    struct Case {
        const char* what;
        int decimate;
        bool filter;
        bool nulls;
        double conversion;
        int rows;
        const char* gr;  // Depth|Value of the GR rows
    };
    // Three curves over five records make 15 rows. Every second record is the first, third and
    // fifth, so 9. Depths 11 and 12 count themselves in, so 6. Converting nulls to the null value
    // itself leaves one value null and its row out, so 14; converting to 0 keeps all 15. With
    // conversion off, -999.25 is stored as a number.
    const Case cases[] = {
        {"every curve of every record", 1, false, false, 0, 15, "10.0|50.0\n11.0|-999.25\n12.0|52.0\n13.0|53.0\n14.0|54.0\n"},
        {"every second record", 2, false, false, 0, 9, "10.0|50.0\n12.0|52.0\n14.0|54.0\n"},
        {"depths 11 to 12", 1, true, false, 0, 6, "11.0|-999.25\n12.0|52.0\n"},
        {"nulls left null are not inserted", 1, false, true, -999.25, 14, "10.0|50.0\n12.0|52.0\n13.0|53.0\n14.0|54.0\n"},
        {"nulls converted", 1, false, true, 0, 15, "10.0|50.0\n11.0|0.0\n12.0|52.0\n13.0|53.0\n14.0|54.0\n"},
    };
    for (const Case& c : cases) {
        Fresh(before);
        TLASReaderVn& r = Log("B-1");
        r.DecimateInterval = c.decimate;
        r.ODecimateInterval = 3;  // ordinary tables only
        r.FilterDepths = c.filter;
        // The limits are set in each case and must have no effect while FilterDepths is off.
        r.FilterMin = 11;
        r.FilterMax = 12;
        r.ConvertNullVals = c.nulls;
        r.NullConversion = c.conversion;
        TvnTableCustom& point = Table("Point");
        // Column 0 is the depth; here the mapping is made by hand through the column number.
        point.FieldByName("Depth").InputFieldNo = 0;
        // Mapped so that it is bound; each curve's value replaces what the column gives.
        point.FieldByName("Value").InputFieldNo = 1;
        counter = {};
        point.SaveFields(r);
        conn->Commit();
        // The rows of all three curves go in one array run, not one run per curve.
        EXPECT_EQ(counter.Savepoints, 1) << c.what;
        // The old GR row of B-1 is replaced, its XX row stays.
        EXPECT_EQ(Rows("SELECT count(*) FROM Point JOIN PointType USING (PointTypeId) WHERE Name <> 'XX'"),
                  std::to_string(c.rows) + "\n")
            << c.what;
        EXPECT_EQ(Rows("SELECT Depth, Value FROM Point JOIN PointType USING (PointTypeId) WHERE Name = 'GR' ORDER BY Depth"),
                  c.gr)
            << c.what;
        // GR is used again and keeps its empty order. RHOB and NPHI are new and, with no order
        // stored, begin at 1.
        EXPECT_EQ(Rows("SELECT Name, SortOrder FROM PointType ORDER BY PointTypeId"), "GR|\nXX|\nRHOB|1.0\nNPHI|2.0\n")
            << c.what;
        EXPECT_EQ(Rows("SELECT count(*) FROM Point JOIN PointType USING (PointTypeId) WHERE Name = 'XX'"), "1\n") << c.what;
    }
}

TEST_F(LASTablesTest, RecordsIntoAnOrdinaryTable)
{
    Fresh(kBoreholes);
    // With the last argument false a record becomes one row with its columns side by side, not one
    // row per curve.
    TLASReaderVn& r = Log("B-2", "", false);
    // Records 1, 3 and 5 remain, at depths 10, 12 and 14. The curve settings below would leave no
    // row at all if they were applied, as no depth is 100.
    r.ODecimateInterval = 2;
    r.DecimateInterval = 3;  // curves only
    r.FilterDepths = true;   // curves only
    r.FilterMin = r.FilterMax = 100;
    r.ConvertNullVals = true;
    r.NullConversion = -999.25;
    TvnTableCustom& survey = Table("Orientation");
    survey.FieldByName("Depth").InputFieldNo = 0;
    survey.FieldByName("Azimuth").InputFieldNo = 1;
    survey.SaveFields(r);
    conn->Commit();
    EXPECT_EQ(Rows("SELECT l.Name, Depth, Azimuth FROM Orientation JOIN Location l USING (BhId) ORDER BY Depth"),
              "B-2|10.0|50.0\nB-2|12.0|52.0\nB-2|14.0|54.0\n");
}

TEST_F(LASTablesTest, TheBoreholeFromTheHeaderAndUnresolvedBoreholes)
{
    Fresh(kBoreholes);
    TLASReaderVn& r = Log("W-9");
    auto& loc = static_cast<TvnLocTable&>(Table("Location"));
    TLASSection* params = nullptr;
    ASSERT_TRUE(r.FindSection("Log", 0, lasParameter, params));
    // The header data does not come from a record, so an empty line is made here for the borehole
    // values to go into.
    r.DataLine = std::make_unique<std::vector<std::unique_ptr<TLASDataItem>>>();
    // The chosen parameter is turned into a line of text for the Comments, made of its
    // description, its name and its value.
    r.PrepBoreholeData(loc, {{true, "Comments", params->Vars[0].get()}});
    r.SetBoreholeData(loc, "Name", r.WellName, lasString);
    r.SetBoreholeData(loc, "Easting", "1,234.5", lasFloat);
    r.SetBoreholeData(loc, "Northing", "10", lasFloat);
    ASSERT_TRUE(r.Other);
    EXPECT_EQ(r.Other->back(), "Operator [OPER] ............. ACME ");
    // The flag is on just while Location is saved and goes off before the next target. Location
    // comes first, because the comments need the borehole to be there.
    r.SetIsLocTable(true);
    loc.SaveFields(r);
    r.SetIsLocTable(false);
    Table("Comments").SaveFields(r);
    conn->Commit();
    EXPECT_EQ(Rows("SELECT Name, Easting, Northing, Comments FROM Location WHERE Name = 'W-9'"),
              "W-9|1234.5|10.0|Operator [OPER] ............. ACME\n");

    // A borehole skipped by the duplicate answer resolves to no borehole: its curves are refused.
    Fresh(kBoreholes);
    auto& again = static_cast<TvnLocTable&>(Table("Location"));
    again.LoadKeys(true);
    // Set after the keys are loaded: -1 marks B-1 as known but skipped, although the database has
    // it.
    again.KeyLst["B-1"] = -1;
    TLASReaderVn& skipped = Log("B-1");
    TvnTableCustom& point = Table("Point");
    point.FieldByName("Depth").InputFieldNo = 0;
    point.SaveFields(skipped);
    conn->Commit();
    EXPECT_EQ(Rows("SELECT count(*) FROM Point"), "0\n");
}

TEST_F(LASTablesTest, AnUnreadableRecordSavesNoPartialBlock)
{
    Fresh(kBoreholes);
    TLASReaderVn& r = Log("B-1", "13.5 1 2 3 4\n");
    TvnTableCustom& point = Table("Point");
    point.FieldByName("Depth").InputFieldNo = 0;
    point.SaveFields(r);
    conn->Commit();
    Global_Error_Obj->CloseErrFile();
    EXPECT_EQ(Rows("SELECT count(*) FROM Point"), "0\n");
    const std::string errors = Error_Log();
    EXPECT_NE(errors.find("well.las\", line 22: more values than the 4 columns of the section"), std::string::npos) << errors;
    EXPECT_NE(errors.find("4 records read, the block is not saved."), std::string::npos) << errors;
}
