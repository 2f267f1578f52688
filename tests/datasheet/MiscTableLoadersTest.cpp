// The storage of lookup tables: the text format read and written (separators, compound values,
// parse errors, polyline texts, numbers in the invariant form whatever the user's locale), the
// copies between tables, project databases and the datasheet, file tables saved by a bare name,
// row tables ordered by Index or by record, and the names the catalogue refuses.

#include "tests/datasheet/Lookup_Env.h"

#include "core/File_Paths.h"
#include "core/Private_Temp_Folder.h"
#include "datasheet/SuperGrid_Core.h"
#include "platform/Dialogs.h"
#include "tests/database/DbTestEnv.h"

#include <filesystem>

namespace {

// Moves lookup table rows between text lines, tab files, other tables, project databases and a
// datasheet, and compares the stored rows, file bytes or SQL output with literal text. A table is
// set up by LoadTableDefinition: without a connection it is tied to a file name, with one it
// belongs to that database's catalogue. Its loader then fills it, and the save methods write it
// out. The user's number format is global state, so the fixture fixes it before each test and puts
// it back afterwards. Expected dialogs must be scripted before the call that raises them.
class Lookup_Loaders : public Lookup_Env {
protected:
    void SetUp() override
    {
        Lookup_Env::SetUp();
        saved_format = User_Format;
        Set_User_Format(Fixed_Format);
    }
    void TearDown() override
    {
        Set_User_Format(saved_format);
        Lookup_Env::TearDown();
    }
    // Gives one line per record of a point map range table, its fields joined by bars. It walks
    // the table's own cursor and leaves it at the end, so callers must not count on the current
    // record afterwards.
    std::string Range_Row(TCustomMiscTable& t)
    {
        TDataSet& d = *t.DataSet;
        std::string out;
        for (d.First(); !d.Eof(); d.Next())
            out += d.FieldByName("SortOrder").AsString() + "|" + d.FieldByName("Minimum").AsString() + "|" + d.FieldByName("Maximum").AsString() +
                   "|" + d.FieldByName("SymbolTypeId").AsString() + "|" + d.FieldByName("Color").AsString() + "|" +
                   d.FieldByName("DisplaySize").AsString() + "\n";
        return out;
    }
    TFormatSettings saved_format;
};

// Only the two separators differ from the fixed format: 1234.5 is written 1.234,5.
TFormatSettings German()
{
    TFormatSettings f = Fixed_Format;
    f.DecimalSeparator = ",";
    f.ThousandSeparator = ".";
    return f;
}

}  // namespace

TEST_F(Lookup_Loaders, APointMapRangeTableRoundTripsThroughATabFileThatPythonReads)
{
    TPointMapRange t;
    t.LoadTableDefinition("ranges.tab", nullptr);
    // Neither filled line contains a tab, so the first splits at commas and the second at blanks,
    // although a tab is passed as separator. The empty and blank lines take no SortOrder, so the
    // rows are 0 and 1. The third field holds two values: 3/255 becomes symbol 3 and colour 255.
    t.TableLoader()->LoadFromStringList({"1.5,2.5,3/255,12", "", "   ", "-0.25 1e-7 14/16711680 0.5"}, '\t');
    EXPECT_EQ(Range_Row(t), "0|1.5|2.5|3|255|12\n1|-0.25|1E-07|14|16711680|0.5\n");
    const std::string file = tmp.dir() + "ranges.tab";
    t.SaveAsTab(file, '\t');
    // The file has no SortOrder column; line order carries it. The exponent is written in lower
    // case here, while the field's own text above shows 1E-07.
    EXPECT_EQ(Read_Bytes(file), "1.5\t2.5\t3/255\t12\r\n-0.25\t1e-07\t14/16711680\t0.5\r\n");
    EXPECT_EQ(Python_Csv(file), "1.5|2.5|3/255|12\n-0.25|1e-07|14/16711680|0.5\n");

    TPointMapRange back;
    // For a file table the definition only notes the name; Open reads the rows.
    back.LoadTableDefinition(file, nullptr);
    back.Open();
    EXPECT_EQ(Range_Row(back), Range_Row(t));
    EXPECT_DOUBLE_EQ(back.DataSet->FieldByName("Maximum").AsFloat(), 1e-7);

    // A line with a tab splits at its tabs only.
    TXYZText points;
    points.LoadTableDefinition("points.tab", nullptr);
    points.TableLoader()->LoadFromStringList({"1\t2\t3\tnear the river, north bank"}, '\t');
    EXPECT_EQ(Column(points, "Comment"), "near the river, north bank");
    EXPECT_EQ(Column(points, "Z"), "3");
}

TEST_F(Lookup_Loaders, NumbersAreWrittenInvariantAndOldLocaleFilesReadWhereTheyCannotBeMisread)
{
    Set_User_Format(German());
    TPointMapRange t;
    t.LoadTableDefinition("ranges.tab", nullptr);
    // Color is left out on purpose, to show that the slash is still written and the field reads
    // "3/".
    Add(t, {{"Minimum", TVariant(1.5)}, {"Maximum", TVariant(1234.5)}, {"SymbolTypeId", TVariant(3)}, {"DisplaySize", TVariant(2.0)}});
    const std::string file = tmp.dir() + "german.tab";
    t.SaveAsTab(file, '\t');
    EXPECT_EQ(Read_Bytes(file), "1.5\t1234.5\t3/\t2\r\n") << "not the user's 1,5 and 1.234,5; an empty colour stays empty";
    TPointMapRange back;
    back.LoadTableDefinition(file, nullptr);
    back.Open();
    EXPECT_EQ(back.DataSet->FieldByName("Maximum").AsFloat(), 1234.5);

    // The case names tell how each line is read. With tabs between fields, a comma can belong to a
    // number, so "1,5" gives 1.5 in German and "1,234.5" gives 1234.5 in the fixed format. Without
    // tabs, commas separate fields: "1,5,2,5" becomes 1, 5, symbol 2 with colour 0, and size 5.
    struct Case {
        const char* what;
        bool german;
        const char* line;
        const char* row;
    } cases[] = {
        {"an old German tab line", true, "1,5\t1.234,5\t3/255\t12", "0|1.5|1234.5|3|255|12\n"},
        {"a German line of commas reads invariant", true, "1,5,2,5", "0|1|5|2|0|5\n"},
        {"an old grouped tab line", false, "1,234.5\t2000\t1/0\t3", "0|1234.5|2000|1|0|3\n"},
        {"an invariant line in either locale", true, "0.5\t2\t1/0\t1e2", "0|0.5|2|1|0|100\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Set_User_Format(c.german ? German() : Fixed_Format);
        TPointMapRange r;
        r.LoadTableDefinition("r.tab", nullptr);
        r.TableLoader()->LoadFromStringList({c.line}, '\t');
        // The chosen format applies to the load alone. Going back to the fixed one first lets each
        // row be compared with one expected text.
        Set_User_Format(Fixed_Format);
        EXPECT_EQ(Range_Row(r), c.row);
    }
    dialogs.Verify();
}

TEST_F(Lookup_Loaders, UnparsableNumbersStoreZeroAndAreListedInOneMessage)
{
    TPointMapRange t;
    t.LoadTableDefinition("ranges.tab", nullptr);
    // The scripted text is only a part of the message; the other parts are looked for in the
    // recorded dialog below.
    dialogs.Expect(TDialogKind::dkTask, "Problem parsing \"abc\" into the field Minimum.", mrOk);
    t.TableLoader()->LoadFromStringList({"abc,2,3/0,4", "1,x,3/0,4"}, '\t');
    // A bad number costs only its own field: both rows stay, with 0 in place of "abc" and "x" and
    // their other values intact.
    EXPECT_EQ(Range_Row(t), "0|0|2|3|0|4\n1|1|0|3|0|4\n");
    // Both errors and their count must be in the text of the last dialog, which shows that they
    // were gathered and not reported one by one.
    const std::string text = dialogs.Asked().back().Text;
    EXPECT_NE(text.find("Problem parsing \"x\" into the field Maximum."), std::string::npos) << text;
    EXPECT_NE(text.find("There were 2 parsing errors."), std::string::npos) << text;
    dialogs.Verify();
}

TEST_F(Lookup_Loaders, PolylineTextsMakeSegmentsOfXYPairTablesOnly)
{
    // The keyword is accepted in either case and with or without its colon, and quotes around a
    // number are dropped. The line with "oops" is the one parsing error and adds no segment.
    const std::vector<std::string> text{"POLYLINE: first", "0\t0", "1\t0", "1\t1", ": a comment", "END-POLYLINE:",
                                        "Polyline",        "5\t5", "6\t5", "6\t\"6\"", "oops\t1"};
    TXYPair pairs;
    pairs.LoadTableDefinition("pairs.tab", nullptr);
    dialogs.Expect(TDialogKind::dkTask, "There were 1 parsing errors.", mrOk);
    pairs.TableLoader()->LoadFromStringList(text, '\t');
    // Each polyline of three points gives two segments, each running from one point to the next,
    // so the two polylines make four rows. Joining them would add a fifth, from (1, 1) to (5, 5).
    EXPECT_EQ(Column(pairs, "SortOrder"), "1 2 3 4");
    EXPECT_EQ(Column(pairs, "X1") + " / " + Column(pairs, "Y2"), "0 1 5 6 / 0 1 5 6") << "the second polyline does not join the first";

    TFaultsTable faults;
    faults.LoadTableDefinition("faults.tab", nullptr);
    // The point (2, 2) comes before the keyword, so its segment runs from (0, 0) to (2, 2). The
    // keyword then starts afresh, and 7 and 8 make one segment of their own.
    faults.TableLoader()->LoadFromStringList({"2\t2", "POLYLINE", "7\t7", "8\t8"}, '\t');
    EXPECT_EQ(Column(faults, "X1") + " / " + Column(faults, "X2"), "0 7 / 2 8") << "points before the first polyline join from the origin";

    auto bands = Db_Table<TMinMaxColor>("Bands");
    Add(*bands, {{"MinValue", TVariant(1.0)}, {"MaxValue", TVariant(2.0)}});
    try {
        bands->TableLoader()->LoadFromStringList(text, '\t');
        ADD_FAILURE() << "a polyline text was read into a colour fill table";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "\"Polyline:\" style files can only be imported into XY Pair Tables.");
    }
    // The row added beforehand is still there, so the refusal has to come before the loader clears
    // the table.
    EXPECT_EQ(Rows("SELECT MinValue, MaxValue FROM tMinMaxColor;"), "1.0|2.0\n");
    dialogs.Verify();
}

TEST_F(Lookup_Loaders, TablesCopyIntoTablesAndIntoAnotherProjectDatabase)
{
    auto levels = Db_Table<TContour>("Levels");
    for (int i = 1; i <= 7; ++i) Add(*levels, {{"Level", TVariant(i * 10.0)}});
    TContour source;
    source.LoadTableDefinition("source.tab", nullptr);
    Add(source, {{"SortOrder", TVariant(3.0)}, {"Level", TVariant(100.0)}, {"Label", TVariant("a")}});
    Add(source, {{"SortOrder", TVariant(4.0)}, {"Level", TVariant(200.0)}, {"Label", TVariant("b")}});
    // The second argument chooses between adding and replacing. Here it adds: the seven rows stay,
    // and the source's SortOrder values 3 and 4 become 8 and 9.
    levels->TableLoader()->LoadFromTable(source, true, false, 0);
    EXPECT_EQ(Rows("SELECT group_concat(SortOrder || ':' || Level, ' ') FROM (SELECT * FROM tContour ORDER BY SortOrder) WHERE SortOrder > 7;"),
              "8.0:100.0 9.0:200.0\n") << "appended after the largest SortOrder";
    // Replacing empties the target and keeps the source's own SortOrder, so 3 and 4 appear
    // unchanged.
    levels->TableLoader()->LoadFromTable(source, false, false, 0);
    EXPECT_EQ(Rows("SELECT group_concat(SortOrder || ':' || Level || ':' || Label, ' ') FROM tContour;"), "3.0:100.0:a 4.0:200.0:b\n");

    try {
        // The name differs from the table's own only in case, and it still counts as the same
        // table.
        levels->SaveAsTable("levels", conn);
        ADD_FAILURE() << "a table overwrote itself";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Table cannot overwrite itself.");
    }
    EXPECT_THROW(levels->SaveAsTable("Other", nullptr), EDatabaseError);

    // Another project's database: its table of that name is replaced, SortOrder renumbered.
    const std::string other_db = tmp.dir() + "Other.sqlite";
    std::filesystem::copy_file(Template_Project_Database(), other_db);
    TFDConnection other;
    other.Params().SetDriverID("SQLite");
    other.Params().SetDatabase(other_db);
    {
        TContour old;
        old.LoadTableDefinition("Levels", &other);
        old.Open();
        // This row must disappear when the table is saved over. The enclosing block destroys the
        // table object before that save.
        Add(old, {{"Level", TVariant(-1.0)}});
    }
    levels->SaveAsTable("Levels", &other);
    EXPECT_EQ(Sqlite3(other_db, "SELECT group_concat(SortOrder || ':' || Level, ' ') FROM tContour;").out, "1.0:100.0 2.0:200.0\n");
    // Saving walks the rows of levels, and its cursor must stand on the first record afterwards.
    EXPECT_EQ(levels->DataSet->RecNo(), 1);
    // Within the same database a new name is allowed and makes a second catalogue entry with its
    // own two rows.
    levels->SaveAsTable("Copy", conn);
    EXPECT_EQ(Rows("SELECT count(*) FROM tContour JOIN ProjectTables USING (ProjectTablesId) WHERE TableName = 'Copy';"), "2\n");
}

TEST_F(Lookup_Loaders, FileTablesSaveByABareNameIntoThePrivateTemporaryFolder)
{
    TPolygon polygon;
    polygon.LoadTableDefinition("outline.tab", nullptr);
    Add(polygon, {{"X", TVariant(1.0)}, {"Y", TVariant(2.0)}});
    polygon.Save();
    // Saving under a bare name also changes the table's source name to the full path, so later
    // calls find the file.
    EXPECT_EQ(polygon.SourceTableName(), Program_Temp_Folder() + "outline.tab");
    EXPECT_EQ(Read_Bytes(polygon.SourceTableName()), "1\t2\r\n");
    // The file lies outside the test's own temporary folder, so it is removed here.
    std::filesystem::remove(polygon.SourceTableName());

    TPolygon unnamed;
    // A name with a wildcard stands for a table without a name yet. Saving it must not create a
    // file literally called "*.TAB".
    unnamed.LoadTableDefinition(tmp.dir() + "*.TAB", nullptr);
    Add(unnamed, {{"X", TVariant(1.0)}});
    unnamed.Save();
    EXPECT_FALSE(File_Exists(tmp.dir() + "*.TAB"));

    TPolygon missing;
    // Defining a table on a missing file succeeds; the error comes when it is opened.
    missing.LoadTableDefinition(tmp.dir() + "gone.tab", nullptr);
    try {
        missing.Open();
        ADD_FAILURE() << "a missing file opened";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "The file does not exist \r\n" + tmp.dir() + "gone.tab");
    }
}

TEST_F(Lookup_Loaders, RowTablesOrderedByIndexOrByRecordWhenTheyLackSortOrder)
{
    const std::string old_db = tmp.dir() + "Old.sqlite";
    TFDConnection old;
    old.Params().SetDriverID("SQLite");
    old.Params().SetDatabase(old_db);
    // Here tContour orders its rows by a column named Index and tPolygon has no order column at
    // all. The contour rows go in as 30, 10, 20 with Index 3, 1, 2, so record order and Index
    // order differ. The row with ProjectTablesId 9 belongs to neither catalogue entry.
    old.ExecSQL("CREATE TABLE ProjectTables (ProjectTablesId INTEGER PRIMARY KEY, TableName NVARCHAR(50), TableType NVARCHAR(50));"
                "INSERT INTO ProjectTables VALUES (1, 'Levels', 'Contour'), (2, 'Outline', 'Polygon');"
                "CREATE TABLE tContour (Id INTEGER PRIMARY KEY, ProjectTablesId INT, \"Index\" FLOAT, Level FLOAT, LineStyle INT, "
                "LineWidth INT, LineColor INT, Label NVARCHAR(60));"
                "INSERT INTO tContour (ProjectTablesId, \"Index\", Level) VALUES (1, 3, 30), (1, 1, 10), (1, 2, 20), (9, 0, 99);"
                "CREATE TABLE tPolygon (Id INTEGER PRIMARY KEY, ProjectTablesId INT, X FLOAT, Y FLOAT);"
                "INSERT INTO tPolygon (ProjectTablesId, X, Y) VALUES (2, 5, 0), (2, 6, 1), (2, 4, 2)");
    TContour levels;
    levels.LoadTableDefinition("Levels", &old);
    levels.Open();
    // Sorted by Index, and without the 99 of the foreign row. SortOrder can be read even though
    // the database table lacks it.
    EXPECT_EQ(Column(levels, "Level"), "10 20 30");
    EXPECT_EQ(Column(levels, "SortOrder"), "1 2 3");
    TPolygon outline;
    outline.LoadTableDefinition("Outline", &old);
    outline.Open();
    // The X values are not in ascending order, so 5 6 4 can only come from the order of the
    // records.
    EXPECT_EQ(Column(outline, "X"), "5 6 4");
    EXPECT_EQ(Column(outline, "SortOrder"), "1 2 3");
}

TEST_F(Lookup_Loaders, TheCatalogueRefusesSomeNamesAndBatchRunsCreateNone)
{
    TContour bad;
    // A refused name is reported in a dialog and leaves the table without a dataset, so the later
    // Open throws. A blank name throws at once.
    dialogs.Expect(TDialogKind::dkMessage, "Could not load table \"a*b\" (type \"Contour\")", mrOk);
    bad.LoadTableDefinition("a*b", conn);
    EXPECT_FALSE(bad.DataSet);
    EXPECT_THROW(bad.Open(), EDatabaseError);
    EXPECT_THROW(bad.LoadTableDefinition("  ", conn), EDatabaseError);

    auto shared = Db_Table<TContour>("Shared");
    Add(*shared, {{"Level", TVariant(1.0)}});
    auto polygon = Db_Table<TPolygon>("Shared");
    EXPECT_NE(polygon->ProjectTablesId(), shared->ProjectTablesId()) << "the same name under another kind is another table";
    EXPECT_EQ(polygon->DataSet->RecordCount(), 0);

    // Outside batch mode, loading an unknown name adds it to the catalogue, as "Shared" was added
    // above. In batch mode the same call throws and adds nothing.
    dna->Set_Batch_Mode(true);
    TContour missing;
    try {
        missing.LoadTableDefinition("Missing", conn);
        ADD_FAILURE() << "a batch run made a catalogue entry";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Contour Table 'Missing' does not exist.");
    }
    auto again = Db_Table<TContour>("Shared");
    EXPECT_EQ(again->DataSet->RecordCount(), 1) << "an existing table opens in batch mode";
    dna->Set_Batch_Mode(false);
    // The two entries are "Shared" as a contour and "Shared" as a polygon table; neither "a*b" nor
    // "Missing" left one behind.
    EXPECT_EQ(Rows("SELECT count(*) FROM ProjectTables;"), "2\n");
    dialogs.Verify();
}

TEST_F(Lookup_Loaders, XYTablesFillFromTwoDatasheetColumns)
{
    TXYCoordinate route;
    route.LoadTableDefinition("route.tab", nullptr);
    Add(route, {{"X", TVariant(9.0)}, {"Y", TVariant(9.0)}});
    TSuperGrid g;
    g.Define_Column(2, "X", ctXY, XY_UTM_Meters, taRightJustify);
    g.Define_Column(3, "Y", ctXY, XY_UTM_Meters, taRightJustify);
    // Rows count from 0 below the heading rows, and each call fills columns 2 and 3 together.
    auto put = [&](int row, const char* x, const char* y) {
        g.Add(2, g.FixedRows() + row, x);
        g.Add(3, g.FixedRows() + row, y);
    };
    put(0, "1", "2");
    put(1, "3", "4");
    // No dialog is scripted for the load that is turned down, so both loads run with dialogs in
    // batch mode, which is switched off again after the second.
    Set_Dialog_Batch_Mode(true);
    route.TableLoader()->LoadFromDatasheet(g, 2, 3);
    EXPECT_EQ(Column(route, "X"), "9") << "fewer than 3 points leave the table as it was";
    put(2, "5", "6");
    // The third point reaches the minimum, and the load now replaces the old row: the 9 is gone.
    route.TableLoader()->LoadFromDatasheet(g, 2, 3);
    Set_Dialog_Batch_Mode(false);
    EXPECT_EQ(Column(route, "X") + " / " + Column(route, "Y"), "1 3 5 / 2 4 6");
}

TEST_F(Lookup_Loaders, BooleansReadAndWriteAsWordsColourSystemsAreOverriddenAndFailedWritesReported)
{
    TMinMaxColor bands;
    bands.LoadTableDefinition("bands.tab", nullptr);
    bands.TableLoader()->LoadFromStringList({"0\t10\t255\tFalse", "10\t20\t65280\tTrue"}, '\t');
    EXPECT_EQ(Column(bands, "ShowLabel"), "False True");
    const std::string file = tmp.dir() + "bands.tab";
    bands.SaveAsTab(file, '\t');
    EXPECT_EQ(Read_Bytes(file), "0\t10\t255\tFalse\r\n10\t20\t65280\tTrue\r\n");

    TColorName source, target;
    source.LoadTableDefinition("source.tab", nullptr);
    target.LoadTableDefinition("target.tab", nullptr);
    Add(source, {{"Caption", TVariant("Rust")}, {"Color", TVariant(947895)}, {"ColorSystem", TVariant(1)}});
    // With the third argument true, the last one is stored as ColorSystem in each copied row, so
    // the source's 1 becomes 5 while the caption is kept.
    target.TableLoader()->LoadFromTable(source, false, true, 5);
    EXPECT_EQ(Column(target, "Caption") + " " + Column(target, "ColorSystem"), "Rust 5");

    // A plain file stands where the path needs a folder, so the save fails whatever rights the
    // user has. The failure is shown in a dialog and not thrown.
    Write_Bytes(tmp.dir() + "plain", "a file, not a folder");
    const std::string bad = tmp.dir() + "plain/bands.tab";
    dialogs.Expect(TDialogKind::dkTask, "Could not save \"" + bad + "\" as a tab file.", mrOk);
    bands.SaveAsTab(bad, '\t');
    dialogs.Verify();
}
