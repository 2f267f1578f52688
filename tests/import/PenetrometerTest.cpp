// The instrument targets on a copy of the fixture project database: SC900 records as boreholes
// with Cone Index points, GeoProbe logs with their header, their point types and ROP factors,
// and the duplicate-borehole answers of both.

#include "tests/database/DmfTestEnv.h"
#include "tests/import/Import_Env.h"

#include "import/tabular/Penetrometer.h"
#include "platform/DialogScript.h"

#include <filesystem>

namespace {

// Imports penetrometer records and GeoProbe logs into a fresh copy of the template database and
// compares the stored rows with expected text. Fresh opens the copy and starts a transaction, the
// import target writes through that connection, Commit makes the rows visible, and Rows reads them
// back from the database file outside the connection. Reading before Commit would miss the new
// rows. Duplicate boreholes are settled by scripted answers, and the list of names asked about
// shows when the question came up.
const char* const kDictionaryFiles[] = {"FieldType.xml", "Table.xml", "Field.xml",  "Index.xml",  "IndexField.xml",
                                        "TabSheet.xml",  "TabColumn.xml", "Key.xml", "DD_Defs.txt"};

// Opens the dictionary once per test, while the database, connection and table list are replaced
// by each call of Fresh, so one test can run many independent cases.
class PointTargetTest : public ImportTest {
protected:
    void SetUp() override
    {
        ImportTest::SetUp();
        const std::string dictDir = tmp.dir() + "dict/";
        std::filesystem::create_directories(dictDir);
        for (const char* f : kDictionaryFiles) std::filesystem::copy_file(Master_Folder() + f, dictDir + f);
        // The logger is lent, not handed over. It is a member of the base class and so outlives
        // the dictionary, which is a member of this one.
        dict.Configure(dictDir, tmp.dir(), Borrowed_Logger(&log));
        dict.OpenDictionary(dictDir, nullptr, false, false);
    }
    void TearDown() override
    {
        // The table list was built on both the connection and the dictionary, so it has to go
        // before the dictionary closes. The log is taken out last.
        Close();
        dict.CloseDictionary();
        ImportTest::TearDown();
    }
    // A new copy of the fixture database after the setup SQL, its connection in a transaction,
    // a table list whose duplicate question gives the answers.
    TScripted_Overwrite& Fresh(const std::string& setup, std::vector<std::pair<TOverWriteOption, std::string>> answers = {})
    {
        Close();
        // The running number gives each copy a new name; copy_file throws if the target exists.
        db = tmp.file("Wells" + std::to_string(++serial) + ".sqlite");
        std::filesystem::copy_file(Template_Project_Database(), db);
        // The setup runs against the file before the connection is opened, so its rows are already
        // stored when the import starts.
        if (!setup.empty()) Shell(db, setup);
        conn = std::make_unique<TFDConnection>();
        conn->Params().SetDriverID("SQLite");
        conn->Params().SetDatabase(db);
        conn->Open();
        conn->StartTransaction();
        list = std::make_unique<TTableList>(*conn, dict);
        auto dlg = std::make_unique<TScripted_Overwrite>();
        dlg->Answers = std::move(answers);
        // The reference is taken before the list receives ownership. It stays usable until the
        // next Fresh or Close destroys the list.
        TScripted_Overwrite& asked = *dlg;
        list->SetDupDlg(std::move(dlg));
        return asked;
    }
    void Close()
    {
        // The list goes first because it holds the connection. Open work is committed, and with
        // nothing open the function does no harm, as on the first call from Fresh.
        list.reset();
        if (conn) {
            if (conn->InTransaction()) conn->Commit();
            conn->Close();
        }
        conn.reset();
    }
    void Commit()
    {
        conn->Commit();
        // A new transaction is started at once, so later writes and the final Close find one
        // running, as after Fresh.
        conn->StartTransaction();
    }
    std::string Rows(const std::string& sql) const
    {
        const TShellResult r = Sqlite3(db, sql);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return r.out;
    }

    TdmDict dict;
    // Members are destroyed in reverse order, so the list below goes before the connection, and
    // both before the dictionary.
    std::unique_ptr<TFDConnection> conn;
    std::unique_ptr<TTableList> list;
    std::string db;
    int serial = 0;
};

const std::string kSC900 = std::string(VN_TEST_DATA_DIR) + "/import/SC900.txt";

// Borehole name | total depth | longitude | latitude, one line each.
const char* const kSC900_Boreholes = "N 12|0.082|-105.25|40.5\n"
                                     "N1_ 12|0.164|-105.26|40.51\n"
                                     "N2_  5|0.328||\n";
// Borehole name | depth | reading: 2.5 cm steps in feet, to thousandths; readings of 0 are not
// written, but their step counts.
const char* const kSC900_Points = "N 12|0.082|150.0\n"
                                  "N1_ 12|0.0|110.0\n"
                                  "N1_ 12|0.082|220.0\n"
                                  "N1_ 12|0.164|330.0\n"
                                  "N2_  5|0.0|120.0\n"
                                  "N2_  5|0.164|340.0\n"
                                  "N2_  5|0.246|450.0\n"
                                  "N2_  5|0.328|560.0\n";

const char* const kPointsSql = "SELECT l.Name, Depth, Value FROM Point JOIN Location l USING (BhId) ORDER BY 1, 2";

}  // namespace

TEST_F(PointTargetTest, PenetrometerRecordsBecomeBoreholesWithConeIndexPoints)
{
    TScriptedDialogs dialogs;
    Fresh("");
    TPenReaderVn reader;
    reader.SetFilename(kSC900);
    TvnPenetrometer pen("Penetrometer", list.get());
    // A value the import would not choose itself. The expected depths also show that it stays out
    // of the rows: one step is stored as 0.082 ft, not as 0.574.
    list->DepthMultiplier = 7;
    ASSERT_TRUE(Save_Penetrometer_Block(pen, reader, Linear_Feet));
    EXPECT_EQ(list->DepthMultiplier, 7.0) << "the walk's multiplier is the run's again afterwards";
    Commit();
    EXPECT_EQ(Rows("SELECT Name, TotalDepth, dd_lon, dd_lat FROM Location ORDER BY Name"), kSC900_Boreholes);
    EXPECT_EQ(Rows(kPointsSql), kSC900_Points);
    // Restricted to types that have points, so unused types in the template cannot disturb the
    // result.
    EXPECT_EQ(Rows("SELECT Name, Units FROM PointType WHERE PointTypeId IN (SELECT PointTypeId FROM Point)"),
              "Cone Index|kPa\n");
    EXPECT_EQ(dialogs.Pending(), 0u);
}

TEST_F(PointTargetTest, PenetrometerDuplicateAnswers)
{
    // The second import of the same file meets its three boreholes again; a point of another
    // type beside them shows what Update keeps.
    struct Case {
        const char* what;
        TOverWriteOption answer;
        const char* boreholes;  // Name, one line each
        int points;             // of the three boreholes and their new names
        int other;              // points of the other type
    };
    // The 8 points are 1 + 3 + 4 for the three boreholes, and 16 when new boreholes double them.
    // Under Replace the Moisture point goes with its borehole; under the other answers it remains.
    const Case cases[] = {
        {"skip writes nothing", owoSkip, "N 12\nN1_ 12\nN2_  5\n", 8, 1},
        {"update replaces the Cone Index points only", owoUpdate, "N 12\nN1_ 12\nN2_  5\n", 8, 1},
        {"replace deletes the borehole with its records", owoReplace, "N 12\nN1_ 12\nN2_  5\n", 8, 0},
        {"create new adds boreholes", owoCreateNew, "N 12\nN 12_1\nN1_ 12\nN1_ 12_1\nN2_  5\nN2_  5_1\n", 16, 1},
    };
    for (const Case& c : cases) {
        // An empty name makes the scripted dialog keep the name it was asked about, so only the
        // create-new case supplies another.
        const auto newName = [&](const char* name) { return c.answer == owoCreateNew ? std::string(name) + "_1" : ""; };
        TScripted_Overwrite& asked =
            Fresh("", {{c.answer, newName("N 12")}, {c.answer, newName("N1_ 12")}, {c.answer, newName("N2_  5")}});
        // The first pass fills an empty database and asks nothing; the three answers are for the
        // second. A question in the first pass would use up an answer and change the list compared
        // below.
        for (int pass = 0; pass < 2; ++pass) {
            TPenReaderVn reader;
            reader.SetFilename(kSC900);
            TvnPenetrometer pen("Penetrometer", list.get());
            ASSERT_TRUE(Save_Penetrometer_Block(pen, reader, Linear_Feet)) << c.what;
            // The Moisture point is added between the passes, through the same connection, because
            // the boreholes are not committed yet and another connection would not see them.
            if (pass > 0) continue;
            conn->ExecSQL("INSERT INTO PointType (Name) VALUES ('Moisture')");
            conn->ExecSQL("INSERT INTO Point (BhId, PointTypeId, Depth, Value) SELECT BhId, (SELECT PointTypeId FROM "
                          "PointType WHERE Name = 'Moisture'), 1, 30 FROM Location WHERE Name = 'N1_ 12'");
        }
        Commit();
        EXPECT_EQ(asked.Asked, (std::vector<std::string>{"N 12", "N1_ 12", "N2_  5"})) << c.what;
        EXPECT_EQ(Rows("SELECT Name FROM Location ORDER BY Name"), c.boreholes) << c.what;
        EXPECT_EQ(Rows("SELECT count(*) FROM Point JOIN PointType USING (PointTypeId) WHERE Name = 'Cone Index'"),
                  std::to_string(c.points) + "\n")
            << c.what;
        EXPECT_EQ(Rows("SELECT count(*) FROM Point JOIN PointType USING (PointTypeId) WHERE Name = 'Moisture'"),
                  std::to_string(c.other) + "\n")
            << c.what;
    }
}

TEST_F(PointTargetTest, PenetrometerRecordCells)
{
    // The record as the reader gives it: run, first and second field, the "N=" field, readings.
    struct Case {
        std::vector<std::string> row;
        const char* name;
        double total, lon, lat;
    };
    // The name is N, the run with an underscore unless it is 0, and the count padded to three
    // places: run 1 and 12 give "N1_ 12", run 0 and 7 give "N  7". The total depth is the position
    // of the last positive reading times the step: in the first row 150 stands at position 1, so 1
    // * 2.5 = 2.5. The -3 does not count, and coordinates that are empty or no number become 0.
    const Case cases[] = {
        {{"1", "-105", "40", "N=12", "0", "150", "0", "0"}, "N1_ 12", 2.5, -105, 40},
        {{"0", "", "x", "Count N= 7", "5"}, "N  7", 0, 0, 0},
        {{"2", "1", "2", "N=5", "0", "-3"}, "N2_  5", 0, 1, 2},
        {{"12", "1", "2", "N=1234", "1", "1", "1"}, "N12_1234", 5, 1, 2},
    };
    Fresh("");
    TvnPenetrometer pen("Penetrometer", list.get());
    // Set by hand because the records are parsed here without the block save.
    pen.depth_increment = 2.5;
    // One target parses the four rows in turn, so ParseString must drop the earlier points: after
    // four readings the second row has to leave one.
    for (const Case& c : cases) {
        ASSERT_TRUE(pen.ParseString(c.row));
        EXPECT_EQ(pen.BhName, c.name);
        EXPECT_DOUBLE_EQ(pen.TotalDepth, c.total) << c.name;
        EXPECT_DOUBLE_EQ(pen.Longitude, c.lon) << c.name;
        EXPECT_DOUBLE_EQ(pen.Latitude, c.lat) << c.name;
        // The first four cells are not readings. Zero readings stay in Points, although they are
        // not written to the database.
        EXPECT_EQ(pen.Points.size(), c.row.size() - 4) << c.name;
    }
}

// ---------------------------------------------------------------- GeoProbe

namespace {

// GP-1 has ROP in m/min, Temp and EC points; the log brings ROP and Temp.
const char* const kGeoProbeSetup =
    "INSERT INTO Location (Name, Easting, Northing, Elevation, TotalDepth) VALUES ('GP-1', 0, 0, 0, 10);"
    "INSERT INTO PointType (PointTypeId, Name, Units, SortOrder) VALUES (1, 'ROP', 'm/min', 1), (2, 'Temp', 'C', 4),"
    " (3, 'EC', 'mS/m', 2);"
    "INSERT INTO Point (BhId, PointTypeId, Depth, Value) VALUES (1, 1, 1, 9), (1, 2, 1, 20), (1, 3, 1, 5);";

// Builds in memory the block that a log file would give, one tab-delimited string per row, with 1
// passed for title rows and 0 for data.
TInputBlock GeoProbe_Block(const std::vector<std::string>& titles, const std::vector<std::string>& lines)
{
    TInputBlock b;
    b.Name = b.Title = "GeoProbe";
    for (const std::string& t : titles) b.AddDelimString(t, 1, '\t');
    for (const std::string& l : lines) b.AddDelimString(l, 0, '\t');
    return b;
}

}  // namespace

TEST_F(PointTargetTest, GeoProbeAnswersAndRopFactors)
{
    // Rounding hides the floating-point remainder of the unit factors, and the sorting makes the
    // text independent of the order of writing.
    const char* const sql = "SELECT l.Name, t.Name, Depth, round(Value, 5) FROM Point JOIN Location l USING (BhId) "
                            "JOIN PointType t USING (PointTypeId) ORDER BY 1, 2, 3";
    const char* const before = "GP-1|EC|1.0|5.0\nGP-1|ROP|1.0|9.0\nGP-1|Temp|1.0|20.0\n";
    // The stored ROP type is in m/min, so 10 ft/min becomes 10 * 0.3048 = 3.048. In mm/sec the
    // factor is 60 / 1000, which turns 10 into 0.6.
    const std::string fromFeet = "ROP|1.0|3.048\nROP|2.0|6.096\nTemp|1.0|21.0\nTemp|2.0|22.0\n";
    // Puts the borehole name before each line. A last line without a line feed would be dropped,
    // so the row texts must end with one.
    auto points = [](const std::string& name, const std::string& rows) {
        std::string out;
        for (std::size_t start = 0, nl; (nl = rows.find('\n', start)) != std::string::npos; start = nl + 1)
            out += name + "|" + rows.substr(start, nl - start + 1);
        return out;
    };
    struct Case {
        const char* what;
        std::string name;
        std::string rop;  // the ROP column's units
        std::vector<std::pair<TOverWriteOption, std::string>> answers;
        std::string points;
        const char* boreholes;
        const char* error;
    };
    // The units match regardless of case, as M/MIN shows. With unknown units the borehole row is
    // already written when the error is raised, so GP-2 is expected without points.
    const Case cases[] = {
        {"new borehole, ROP in ft/min", "GP-2", "ft/min", {}, before + points("GP-2", fromFeet), "GP-1\nGP-2\n", ""},
        {"ROP in mm/sec", "GP-2", "mm/sec", {}, before + points("GP-2", "ROP|1.0|0.6\nROP|2.0|1.2\nTemp|1.0|21.0\nTemp|2.0|22.0\n"),
         "GP-1\nGP-2\n", ""},
        {"ROP in the type's own units", "GP-2", "M/MIN", {},
         before + points("GP-2", "ROP|1.0|10.0\nROP|2.0|20.0\nTemp|1.0|21.0\nTemp|2.0|22.0\n"), "GP-1\nGP-2\n", ""},
        {"skip adds nothing", "GP-1", "ft/min", {{owoSkip, ""}, {owoSkip, ""}}, before, "GP-1\n", ""},
        // Twice: the second log replaces what the first wrote instead of doubling it.
        {"update replaces the log's types", "GP-1", "ft/min", {{owoUpdate, ""}, {owoUpdate, ""}},
         "GP-1|EC|1.0|5.0\n" + points("GP-1", fromFeet), "GP-1\n", ""},
        {"replace", "GP-1", "ft/min", {{owoReplace, ""}, {owoReplace, ""}}, points("GP-1", fromFeet), "GP-1\n", ""},
        {"create new", "GP-1", "ft/min", {{owoCreateNew, "GP-1_1"}, {owoCreateNew, "GP-1_2"}},
         before + points("GP-1_1", fromFeet) + points("GP-1_2", fromFeet), "GP-1\nGP-1_1\nGP-1_2\n", ""},
        {"unknown units", "GP-2", "furlong/min", {}, before, "GP-1\nGP-2\n", "Unknown units furlong/min"},
    };
    for (const Case& c : cases) {
        TScriptedDialogs dialogs;
        TScripted_Overwrite& asked = Fresh(kGeoProbeSetup, c.answers);
        TvnGeoProbe probe("GeoProbe", list.get());
        // A second ROP column in yet other units is not imported.
        const TInputBlock block =
            GeoProbe_Block({"Depth (ft)\tROP (" + c.rop + ")\tTemp (C)\tROP (mm/sec)"}, {"1\t10\t21\t99", "2\t20\t22\t99"});
        std::string error;
        // GP-1 comes from the setup, so even the first pass asks about it and two passes use two
        // answers. A new name asks nothing and is saved once.
        for (int pass = 0; pass < (c.answers.empty() ? 1 : 2); ++pass) try {
                Save_GeoProbe_Log(probe, c.name, {"LOG END DEPTH: 2 ft"}, block);
            } catch (const std::exception& e) {
                error = e.what();
            }
        Commit();
        EXPECT_EQ(error, c.error) << c.what;
        EXPECT_EQ(asked.Asked.size(), c.answers.size()) << c.what;
        EXPECT_EQ(Rows(sql), c.points) << c.what;
        EXPECT_EQ(Rows("SELECT Name FROM Location ORDER BY Name"), c.boreholes) << c.what;
        // Titles are matched to the stored types by name, so neither other units nor the second
        // ROP column may add a type.
        EXPECT_EQ(Rows("SELECT count(*) FROM PointType"), "3\n") << c.what;
    }
}

TEST_F(PointTargetTest, GeoProbeHeaderAndNewPointTypes)
{
    struct Case {
        const char* what;
        std::vector<std::string> comments;
        const char* location;  // Elevation|CollarElevation|TotalDepth|dd_lat|dd_lon
    };
    // The multiplier of 2 applies to elevations and depth, not to coordinates: 1234.5 gives 2469,
    // and 40.5 stays. The collar elevation is filled when an elevation line exists, even for 0,
    // and is NULL without one. After the metric line "1,5" reads as 1.5 and is stored as 3.
    const Case cases[] = {
        {"values times the multiplier", {"ELEVATION: 1234.5 ft", "LOG END DEPTH: 20.25 ft", "LATITUDE: 40.5", "LONGITUDE: -105.25"},
         "2469.0|2469.0|40.5|40.5|-105.25"},
        {"zero and missing values", {"ELEVATION: 0 ft", "LATITUDE:", "LONGITUDE: abc", "LOG END DEPTH:"}, "0.0|0.0|0.0||"},
        {"a value that ends the line", {"ELEVATION: 100"}, "200.0|200.0|0.0||"},
        {"no header", {"Operator: JS"}, "0.0||0.0||"},
        {"decimal comma after UNITS: METRIC", {"Units: Metric", "elevation: 1,5 m"}, "3.0|3.0|0.0||"},
    };
    for (const Case& c : cases) {
        Fresh("");
        list->DepthMultiplier = 2;
        TvnGeoProbe probe("GeoProbe", list.get());
        // The block has a depth column alone, so this save exercises the header without making
        // point types.
        Save_GeoProbe_Log(probe, "GP-9", c.comments, GeoProbe_Block({"Depth"}, {"1"}));
        Commit();
        EXPECT_EQ(Rows("SELECT Elevation, CollarElevation, TotalDepth, dd_lat, dd_lon FROM Location"), std::string(c.location) + "\n")
            << c.what;
        // The comment lines, each ended by a carriage return and a line feed.
        std::string comments;
        for (const std::string& l : c.comments) comments += l + "/";
        // Replacing the line ends keeps the comment column on one line of query output.
        EXPECT_EQ(Rows("SELECT replace(Comments, char(13) || char(10), '/') FROM Location"), comments + "\n") << c.what;
    }

    // Types the project lacks are made once, in order after the highest stored one; a column
    // without units gets NULL units; a later depth column is a type of its own.
    Fresh("INSERT INTO PointType (Name, Units, SortOrder) VALUES ('EC', 'mS/m', 5)");
    TvnGeoProbe probe("GeoProbe", list.get());
    const TInputBlock block = GeoProbe_Block({"Depth (ft)\tEC (mS/m)\tDepth (ft)\tNote\tNeg (mV)"}, {"1.25\t3\t1.5\t7\t-2", "2.5\tx\t2.5\t0\t0"});
    Save_GeoProbe_Log(probe, "GP-1", {}, block);
    // The second borehole must find the types made for the first; otherwise the list below would
    // hold them twice.
    Save_GeoProbe_Log(probe, "GP-2", {}, block);
    Commit();
    // quote() shows NULL and an empty string differently, which plain output would not.
    EXPECT_EQ(Rows("SELECT Name, quote(Units), SortOrder FROM PointType ORDER BY SortOrder"),
              "EC|'mS/m'|5.0\nalt_Depth|'ft'|6.0\nNote|NULL|7.0\nNeg|'mV'|8.0\n");
    // Zero and negative values are written; a cell that is no number is not.
    EXPECT_EQ(Rows("SELECT t.Name, Depth, Value FROM Point JOIN PointType t USING (PointTypeId) JOIN Location l USING (BhId) "
                   "WHERE l.Name = 'GP-1' ORDER BY t.SortOrder, Depth"),
              "EC|1.25|3.0\nalt_Depth|1.25|1.5\nalt_Depth|2.5|2.5\nNote|1.25|7.0\nNote|2.5|0.0\nNeg|1.25|-2.0\nNeg|2.5|0.0\n");
    // Seven, because EC loses the cell "x": 1 + 2 + 2 + 2.
    EXPECT_EQ(Rows("SELECT count(*) FROM Point JOIN Location USING (BhId) WHERE Name = 'GP-2'"), "7\n");

    std::string name = "ROP (ft/min)";
    // GetUnits also shortens the name it is given, cutting off the units and the blank before
    // them. Brackets that do not end the title are left in place, and the result is null.
    EXPECT_EQ(probe.GetUnits(name).AsString(), "ft/min");
    EXPECT_EQ(name, "ROP");
    for (std::string unchanged : {"(ft) ROP", "Temp"}) {
        const std::string before = unchanged;
        EXPECT_TRUE(probe.GetUnits(unchanged).IsNull()) << before;
        EXPECT_EQ(unchanged, before);
    }
}

TEST_F(PointTargetTest, ClearingNeedsBothIds)
{
    Fresh("");
    TvnGeoProbe probe("GeoProbe", list.get());
    TvnPenetrometer pen("Penetrometer", list.get());
    // One missing id is enough to refuse, and both 0 and -1 count as missing. Without this a clear
    // could run without naming both borehole and type.
    for (auto [bh, type] : {std::pair{0, 1}, std::pair{1, 0}, std::pair{-1, -1}}) {
        try {
            probe.ClearTable(bh, type);
            // Reached when nothing was thrown. The try block stands in for EXPECT_THROW because
            // the message is compared too; its last word is the name given to the target's
            // constructor.
            ADD_FAILURE();
        } catch (const EDatabaseError& e) {
            EXPECT_STREQ(e.what(), "Borehole or Track ID was not set for GeoProbe");
        }
        EXPECT_THROW(pen.ClearTable(bh, type), EDatabaseError);
    }
}
