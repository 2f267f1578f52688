// The lookup-table family: every stored kind through its life cycle on a fixture project, the
// row rules, the range lookups, line and pattern records, the colour-system filter, colour
// transfers, the colour fill array and the shipped system tables.

#include "tests/datasheet/Lookup_Env.h"

#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "settings/Text_Lines.h"

#include <cmath>
#include <filesystem>
#include <limits>

namespace {

// A value that suits a column's type.
TVariant Sample_Value(const TField& f)
{
    // 1.5 has an exact binary form, so the value read back can be compared for equality.
    if (IsFloatType(f.DataType())) return TVariant(1.5);
    if (IsIntegerType(f.DataType())) return TVariant(7);
    if (f.DataType() == ftBoolean) return TVariant(true);
    // Whatever is not a number or a Boolean gets text.
    return TVariant(std::string("abc"));
}

// The first of the kind's own columns.
TField& First_Kind_Column(TDataSet& d) { return d.Fields()[d.FindField("ProjectTablesId") ? 3 : 1]; }

}  // namespace

// Each kind goes through making, loading, opening, adding and saving, then a second object reads
// the result back. Running all of them in one database also shows that they do not disturb each
// other.
TEST_F(Lookup_Env, EveryStoredKindIsCreatedOpenedFilledAndSavedInTheProjectDatabase)
{
    std::vector<std::pair<std::string, TMTableType>> created;
    TMiscTableMon monitor;
    monitor.Connection = conn;
    monitor.OnCreated = [&](const std::string& name, TMTableType kind) { created.emplace_back(name, kind); };
    TMTableMaker maker(conn);
    TMTableList kinds;
    maker.GetStoredTableTypeList(kinds);
    ASSERT_EQ(kinds.size(), 25u);
    std::string stored;
    for (const auto& [caption, kind] : kinds) {
        SCOPED_TRACE(caption);
        std::unique_ptr<TCustomMiscTable> t = maker.CreateMiscTable(kind);
        EXPECT_EQ(t->TableTypeCaption(), caption);
        // Loading the definition already makes the catalogue entry, which is why the id is set
        // before Open.
        t->LoadTableDefinition("Trial", conn);
        ASSERT_TRUE(t->DataSet);
        EXPECT_GT(t->ProjectTablesId(), 0);
        t->Open();
        t->DataSet->Append();
        // Tables in the project database have a ProjectTablesId column and three leading columns
        // that are not the kind's own, so the column at index 3 is filled. Tables without it have
        // one such column.
        TField& column = First_Kind_Column(*t->DataSet);
        const TVariant value = Sample_Value(column);
        column.SetValue(value);
        t->Save();
        EXPECT_EQ(t->DataSet->RecordCount(), 1);

        // Another object of the kind finds the entry and its row.
        std::unique_ptr<TCustomMiscTable> again = maker.CreateMiscTable(kind);
        // The other spelling must find the same entry rather than add a second "Trial".
        again->LoadTableDefinition("trial", conn);
        again->Open();
        EXPECT_EQ(again->ProjectTablesId(), t->ProjectTablesId());
        ASSERT_EQ(again->DataSet->RecordCount(), 1);
        EXPECT_EQ(First_Kind_Column(*again->DataSet).Value(), value);
        // Nothing above fills this column by name; the first row is expected to be numbered 1.
        // Kinds without a SortOrder are passed over.
        if (TField* order = again->DataSet->FindField("SortOrder")) EXPECT_EQ(order->AsFloat(), 1);
        stored += std::string(MTableTypeNames[kind]) + "\n";
    }
    // Names were collected in the order the tables were made, and the ids rise in that order, so
    // the two lists must agree line by line.
    EXPECT_EQ(Rows("SELECT TableType FROM ProjectTables ORDER BY ProjectTablesId;"), stored);
    // Every kind was loaded twice, yet there are 25 events and not 50: finding an existing entry
    // announces nothing.
    ASSERT_EQ(created.size(), 25u) << "each new catalogue entry is announced once";
    EXPECT_EQ(created.front(), std::make_pair(std::string("Trial"), mttMinMaxColor));
    EXPECT_EQ(Rows("SELECT count(*) FROM tColorNames; SELECT count(*) FROM tSectionRoute;"), "1\n1\n");
    EXPECT_EQ(Sqlite3(db, "PRAGMA integrity_check;").out, "ok\n");
}

TEST_F(Lookup_Env, NewRowsWithoutDataOrOrderAreDroppedAndAProfileKeepsOneRow)
{
    Write_Opt_Bool(nullptr, "SYS", "WARNINGS_INTERRUPT", true);
    auto t = Db_Table<TContour>("Levels");
    TDataSet& d = *t->DataSet;
    d.Append();
    // The order number is filled in on Append, so it alone does not count as data when the row is
    // posted.
    EXPECT_EQ(d.FieldByName("SortOrder").AsFloat(), 1);
    EXPECT_THROW(d.Post(), EAbort) << "an empty new row goes silently";
    // The dropped row leaves the data set browsing, so the next Append needs no Cancel first.
    EXPECT_EQ(d.State(), dsBrowse);

    d.Append();
    d.FieldByName("Level").SetAsFloat(5);
    // This row has data but no order number. Unlike the empty one it is dropped with a message,
    // and the count stays 0.
    d.FieldByName("SortOrder").Clear();
    dialogs.Expect(TDialogKind::dkTask, "The Index field cannot be empty.", mrOk);
    EXPECT_THROW(d.Post(), EAbort);
    EXPECT_EQ(d.RecordCount(), 0);

    Add(*t, {{"Level", TVariant(7.0)}});
    EXPECT_EQ(d.RecordCount(), 1);
    EXPECT_GT(d.FieldByName("id").AsInteger(), 0) << "the generated key is read back";
    // Editing the row just added relies on the key read back after the insert: the update has to
    // find that row, and the query shows one row changed from 7 to 8 rather than two.
    d.Edit();
    d.FieldByName("Level").SetAsFloat(8);
    d.Post();
    EXPECT_EQ(Rows("SELECT SortOrder, Level FROM tContour;"), "1.0|8.0\n");

    TProfile profile;
    // Without a connection the name stands for a tab file, and no catalogue or database key takes
    // part.
    profile.LoadTableDefinition("route.tab", nullptr);
    Add(profile, {{"X1", TVariant(1.0)}, {"Swath", TVariant(50.0)}});
    EXPECT_EQ(profile.DataSet->FieldByName("id").AsInteger(), 1) << "file tables number their rows";
    // The second Append is undone without an exception, so callers must look at State before
    // filling fields.
    profile.DataSet->Append();
    EXPECT_EQ(profile.DataSet->State(), dsBrowse) << "a profile holds one row";
    EXPECT_EQ(profile.DataSet->RecordCount(), 1);

    TXYCoordinate points;
    points.LoadTableDefinition("points.tab", nullptr);
    // A value in either column is enough for a row to be kept.
    Add(points, {{"X", TVariant(1.0)}});
    Add(points, {{"Y", TVariant(2.0)}});
    EXPECT_EQ(Column(points, "id"), "1 2");
    dialogs.Verify();
}

TEST_F(Lookup_Env, RangeLookupsIncludeTheirBoundsAndResolveOverlapsOppositeWays)
{
    TMinMaxColor colours;
    // Starts as true so that the false expected below must have been written by Color.
    bool defined = true;
    EXPECT_THROW(colours.Color(1, defined), EDatabaseError) << "no definition";
    colours.LoadTableDefinition("colours.tab", nullptr);
    EXPECT_EQ(colours.Color(1, defined), 0xFFFFFFu);
    EXPECT_FALSE(defined) << "an empty table";
    // The two rows overlap from 5 to 10, in both tables. There the colour comes from the later row
    // and the size from the earlier one.
    Add(colours, {{"MinValue", TVariant(0.0)}, {"MaxValue", TVariant(10.0)}, {"Color", TVariant(255)}});
    Add(colours, {{"MinValue", TVariant(5.0)}, {"MaxValue", TVariant(15.0)}, {"Color", TVariant(16711680)}});
    TBargraphScale bars;
    bars.LoadTableDefinition("bars.tab", nullptr);
    EXPECT_EQ(bars.Size(3), 0);
    Add(bars, {{"MinValue", TVariant(0.0)}, {"MaxValue", TVariant(10.0)}, {"DisplaySize", TVariant(2.0)}});
    Add(bars, {{"MinValue", TVariant(5.0)}, {"MaxValue", TVariant(15.0)}, {"DisplaySize", TVariant(3.0)}});
    struct Case {
        double g;
        TColor colour;
        bool defined;
        double size;
    } cases[] = {{0, 255, true, 2},        {5, 16711680, true, 2}, {10, 16711680, true, 2}, {12, 16711680, true, 3},
                 {15, 16711680, true, 3}, {15.5, 0xFFFFFF, false, 0}, {std::nan(""), 0xFFFFFF, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.g);
        EXPECT_EQ(colours.Color(c.g, defined), c.colour);
        EXPECT_EQ(defined, c.defined);
        EXPECT_EQ(bars.Size(c.g), c.size);
    }
    // By MinValue alone the row order is the same here; by a descending one the first row wins.
    colours.SetIndexFieldNames("MinValue:D");
    EXPECT_EQ(colours.Color(7, defined), 255u);
}

TEST_F(Lookup_Env, LineAndPatternRecordsOfTheCurrentRow)
{
    TPatternIndex patterns;
    patterns.LoadTableDefinition("patterns.tab", nullptr);
    // 2.5 and 3.5 are both needed: rounding halves up would give 3 and 4, rounding to even gives 2
    // and 4. 2.4 and 2.6 show the ordinary cases.
    for (double size : {2.4, 2.6, 2.5, 3.5})
        Add(patterns, {{"PatternTypeId", TVariant(4)}, {"PatternSize", TVariant(size)}, {"PatternThick", TVariant(2)},
                       {"Background", TVariant(255)}, {"Foreground", TVariant(65280)}});
    std::vector<double> sizes;
    for (patterns.DataSet->First(); !patterns.DataSet->Eof(); patterns.DataSet->Next()) {
        // Cleared on every pass, so no value can be left over from the row before.
        Pattern_Rec p{};
        patterns.SetPattern(p);
        EXPECT_EQ(p.Number, 4);
        EXPECT_EQ(p.Thickness, 2);
        EXPECT_EQ(p.Background, 255u);
        EXPECT_EQ(p.Foreground, 65280u);
        sizes.push_back(p.Size);
    }
    EXPECT_EQ(sizes, (std::vector<double>{2, 3, 2, 4})) << "halves go to the even neighbour";

    TLineStyle lines;
    lines.LoadTableDefinition("lines.tab", nullptr);
    Add(lines, {{"LineStyle", TVariant(2)}, {"LineWidth", TVariant(3)}, {"LineColor", TVariant(255)}, {"Caption", TVariant("Fault")}});
    // The starting style, width and colour all differ from the row's, so each must be overwritten.
    // WavAmp is not among the values the row supplies and has to keep its 0.7.
    LType l{psSolid, 1, 0, 0.7};
    lines.SetLine(l);
    EXPECT_EQ(l.Style, psDot);
    EXPECT_EQ(l.Width, 3);
    EXPECT_EQ(l.Color, 255u);
    EXPECT_EQ(l.WavAmp, 0.7);
}

TEST_F(Lookup_Env, TheColourSystemFilterComesFromAndGoesBackToTheApplicationSettings)
{
    // Commas, blanks and tabs all separate numbers, alone or together. A part that is not a number
    // is skipped and a trailing comma adds nothing, so "4,x,5," gives 4 and 5.
    EXPECT_EQ(TColorName::Parse_Filter("1, 3"), (TFilterList{1, 3}));
    EXPECT_EQ(TColorName::Parse_Filter("4,x,5,"), (TFilterList{4, 5}));
    EXPECT_EQ(TColorName::Parse_Filter(" 7 8\t,9"), (TFilterList{7, 8, 9}));
    EXPECT_EQ(TColorName::Parse_Filter(""), TFilterList{});

    // Written before the object is made, because its filter is expected to hold the setting
    // straight after construction.
    Write_Opt_String(nullptr, "SYS", "COLORSYSTEMFILTER", "1, 3");
    {
        TColorName names;
        EXPECT_EQ(names.ColorSystemFilter(), (TFilterList{1, 3}));
        names.LoadTableDefinition("names.tab", nullptr);
        for (int system : {1, 2, 3}) Add(names, {{"Caption", TVariant("C" + std::to_string(system))}, {"ColorSystem", TVariant(system)}});
        names.SetFiltered(true);
        EXPECT_TRUE(names.Filtered());
        EXPECT_EQ(Column(names, "Caption"), "C1 C3");
        // Filtering only hides rows: C2 comes back once it is off.
        names.SetFiltered(false);
        EXPECT_EQ(Column(names, "Caption"), "C1 C2 C3");
        // The block ends the object's life before the setting is read, so by then the new filter
        // must have been stored as "2".
        names.SetColorSystemFilter({2});
    }
    EXPECT_EQ(Read_Opt_String("SYS", "COLORSYSTEMFILTER", "?"), "2");
    Write_Opt_String(nullptr, "SYS", "COLORSYSTEMFILTER", "");
    TColorName names;
    names.LoadTableDefinition("names.tab", nullptr);
    Add(names, {{"Caption", TVariant("C1")}, {"ColorSystem", TVariant(1)}});
    // The request is accepted without an error but has no effect, so callers should ask Filtered()
    // rather than assume it.
    names.SetFiltered(true);
    EXPECT_FALSE(names.Filtered()) << "an empty filter leaves filtering off";
}

TEST_F(Lookup_Env, ColoursTransferBetweenFillAndPointMapTablesAndTheFillArrayIsRead)
{
    auto bands = Db_Table<TMinMaxColor>("Bands");
    // SortOrder runs against MinValue on purpose: the band from 10 to 20 is first by order and
    // second by value, which lets the two ways of reading below be told apart.
    Add(*bands, {{"SortOrder", TVariant(1.0)}, {"MinValue", TVariant(10.0)}, {"MaxValue", TVariant(20.0)}, {"Color", TVariant(255)},
                 {"ShowLabel", TVariant(false)}});
    Add(*bands, {{"SortOrder", TVariant(2.0)}, {"MinValue", TVariant(0.0)}, {"MaxValue", TVariant(10.0)}, {"Color", TVariant(65280)}});
    // "Dots" does not exist yet; the transfer makes it. Range, colour and order are copied, and
    // DisplaySize, which the bands lack, becomes 1. Rows already there are not replaced.
    bands->TransferColors("Dots");
    bands->TransferColors("Dots");
    EXPECT_EQ(Rows("SELECT p.TableName, t.SortOrder, t.Minimum, t.Maximum, t.DisplaySize, t.Color FROM t3DPointMapRange t JOIN "
                   "ProjectTables p USING (ProjectTablesId) ORDER BY t.Id;"),
              "Dots|1.0|10.0|20.0|1.0|255\nDots|2.0|0.0|10.0|1.0|65280\nDots|1.0|10.0|20.0|1.0|255\nDots|2.0|0.0|10.0|1.0|65280\n")
        << "transferring twice appends twice";
    auto dots = Db_Table<T3DPointMapRange>("Dots");
    // The four rows come back with ShowLabel 1 throughout, although the first band had it off: the
    // trip through the point map table does not keep that flag.
    dots->TransferColors("Back");
    EXPECT_EQ(Rows("SELECT count(*), min(ShowLabel) FROM tMinMaxColor JOIN ProjectTables USING (ProjectTablesId) WHERE TableName = 'Back';"),
              "4|1\n");
    TMinMaxColor file;
    file.LoadTableDefinition("file.tab", nullptr);
    // A table read from a file has no project database to look for "Dots" in.
    EXPECT_THROW(file.TransferColors("Dots"), EDatabaseError);

    // With true the array is ordered by Min, so the band from 0 to 10 comes first although its
    // SortOrder is 2. Its ShowLabel was never set and reads as true.
    const TColorfill_Array ordered = Load_MinMaxColor_Table("Bands", true);
    ASSERT_EQ(ordered.size(), 2u);
    EXPECT_EQ(ordered[0].Min, 0);
    EXPECT_EQ(ordered[0].Color, 65280u);
    EXPECT_TRUE(ordered[0].ShowLabel);
    EXPECT_FALSE(ordered[1].ShowLabel);
    const TColorfill_Array stored = Load_MinMaxColor_Table("Bands", false);
    EXPECT_EQ(stored[0].Min, 10) << "in SortOrder";
    EXPECT_TRUE(Load_MinMaxColor_Table("No Such Bands", true).empty());
    EXPECT_EQ(Rows("SELECT count(*) FROM ProjectTables WHERE TableName = 'No Such Bands';"), "0\n") << "reading creates nothing";
}

TEST_F(Lookup_Env, SystemTablesAreTheShippedTabFilesNamedByTheirCaptions)
{
    // Points the search at the shipped tables; the program-data folder gets a file only further
    // down.
    dna->Set_Tables_Folder(std::string(VN_TABLES_DIR) + "/");
    for (TMTableType kind : {mttColorName, mttDensity, mttDlgAttribute, mttLandGrid, mttWellStatus}) {
        std::unique_ptr<TCustomMiscTable> t = Create_Misc_Table(kind);
        SCOPED_TRACE(t->TableTypeCaption());
        // The name is given in capitals, but the path must use the caption's own spelling, which
        // matters where file names are case-sensitive.
        t->LoadSysTableDefinition(Upper_Case(t->TableTypeCaption()));
        EXPECT_EQ(t->SourceTableName(), DNA->Vantrel_Tables_Folder + t->TableTypeCaption() + ".tab")
            << "nothing in the program-data folder: the shipped file";
        t->Open();
        EXPECT_GT(t->DataSet->RecordCount(), 10);
        // Every value of every row parsed: no parse-error message was shown.
        EXPECT_TRUE(dialogs.Asked().empty());
        for (t->DataSet->First(); !t->DataSet->Eof(); t->DataSet->Next())
            EXPECT_FALSE(First_Kind_Column(*t->DataSet).IsNull());
    }
    TWellStatusSymbol status;
    status.LoadSysTableDefinition("Well Status");
    status.Open();
    // Locate also moves to the row it finds, so the reads below depend on it; ASSERT stops the
    // test rather than let it read another row.
    ASSERT_TRUE(status.DataSet->Locate("Term", TVariant("Oil")));
    EXPECT_EQ(status.DataSet->FieldByName("SymbolTypeId").AsInteger(), 34);
    EXPECT_EQ(status.DataSet->FieldByName("Color").AsInteger(), 32768);
    TLandGrid grid;
    grid.LoadSysTableDefinition("Land Grid");
    grid.Open();
    // Both keys must match in the same row, since neither a range nor a section number need be
    // unique by itself.
    ASSERT_TRUE(grid.DataSet->Locate("Range;Section", {TVariant("R69W"), TVariant(36)}));
    EXPECT_EQ(grid.DataSet->FieldByName("Range").AsString(), "R69W");
    EXPECT_EQ(Split_Text_Lines(grid.DataSet->FieldByName("PointStream").AsString()).size(), 5u);
    // The two southern corners of this section lie on the same latitude; the tolerance allows only
    // for rounding.
    EXPECT_NEAR(grid.DataSet->FieldByName("SELatitude").AsFloat(), grid.DataSet->FieldByName("SWLatitude").AsFloat(), 1e-9);

    // The program-data folder's file comes first; a full path is read as it is.
    dna->Vantrel_PrgData_Folder = tmp.dir() + "prgdata/";
    std::filesystem::create_directories(dna->Vantrel_PrgData_Folder);
    // One row with tabs between the columns; Term is read back from the first and Comments from
    // the third.
    Write_Bytes(dna->Vantrel_PrgData_Folder + "Well Status.tab", "Mine\t20/0\tOur own\t1\r\n");
    TWellStatusSymbol mine;
    mine.LoadSysTableDefinition("well status");
    EXPECT_EQ(mine.SourceTableName(), dna->Vantrel_PrgData_Folder + "Well Status.tab");
    mine.Open();
    EXPECT_EQ(Column(mine, "Term"), "Mine");
    TWellStatusSymbol path;
    // Given a full path, the name is not looked up as a caption, and the row of that same file is
    // read.
    path.LoadSysTableDefinition(dna->Vantrel_PrgData_Folder + "Well Status.tab");
    path.Open();
    EXPECT_EQ(Column(path, "Comments"), "Our own");
}
