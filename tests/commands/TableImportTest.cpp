// Table import into the datasheet: column definitions, header and units rows, saved
// definitions, decimation, separators, and worksheets read through GDAL's XLSX driver.

#include "commands/Table_Import.h"

#include "commands/Xls_Import.h"
#include "datasheet/SuperGrid_Core.h"
#include "settings/Settings.h"
#include "tests/commands/Source_Test_Env.h"
#include "tests/common/Outside_Tools.h"

#include <gtest/gtest.h>

namespace {

// Common ground for the text and worksheet tests. A test writes its options, creates a source
// file, runs an import command into a sheet and then reads cells, column types and log lines.
// Options stay as written until the test changes them, so a second Import in the same test also
// runs under the earlier ones.
class Table_Import : public Source_Env {
protected:
    void SetUp() override
    {
        Source_Env::SetUp();
        Open_Catalogue();
        DNA->Set_Batch_Mode(true);
    }
    // Runs an import command on a fresh datasheet with INPUT_FILE set.
    void Import(int command, const std::string& file, TSuperGrid& g)
    {
        // Command 836 takes its file from the XLS2DATAGRID section and any other number takes it
        // from TXT2ATD. A test must write its remaining options to the matching section.
        Write_Opt_String(nullptr, command == 836 ? "XLS2DATAGRID" : "TXT2ATD", "INPUT_FILE", file);
        Run_Table_Import(command, g);
    }
    // Cells takes the column before the row, while this helper takes the row first. Both column
    // bounds are included: Row(g, 2, 2, 5) returns the four cells of row 2 in columns 2 to 5.
    static std::vector<std::string> Row(const TSuperGrid& g, int row, int first, int last)
    {
        std::vector<std::string> cells;
        for (int c = first; c <= last; ++c) cells.push_back(g.Cells(c, row));
        return cells;
    }
};

TEST_F(Table_Import, ColumnDefinitionTextForm)
{
    TSGColumnDef d;
    // The text form is type, unit and quoted title. This line uses the spelling that AsLine
    // writes, so it must come back unchanged.
    d.SetAsLine("ZVALUE,Meters,\"Depth Top\"");
    EXPECT_EQ(d.fColTyp, ctZVALUE);
    EXPECT_EQ(d.fColUnt, Linear_Meters);
    EXPECT_EQ(d.Name, "Depth Top");
    EXPECT_EQ(d.AsLine(), "ZVALUE,Meters,\"Depth Top\"");
    EXPECT_EQ(d.GetColTypL(), "Linear (Z) Dimension");
    // The same object is used again on purpose: a line with only a type must reset the unit and
    // title left by the previous line. The long display name is accepted on reading, but AsLine
    // writes the short XY, and the empty title leaves a trailing comma.
    d.SetAsLine("\"X or Y Coordinate\"");
    EXPECT_EQ(d.fColTyp, ctXY);
    EXPECT_EQ(d.fColUnt, Units_Undefined);
    EXPECT_EQ(d.Name, "");
    EXPECT_EQ(d.AsLine(), "XY,Undefined,");

    // Case does not matter in these words, and Easting, northing and Elevation serve as other
    // names for a type. DENSITY as a word gives text, although the unit table below does reach
    // ctDENSITY.
    const std::pair<const char*, int> types[] = {{"xy", ctXY},         {"Easting", ctXY},        {"northing", ctXY},
                                                 {"zvalue", ctZVALUE}, {"Elevation", ctZVALUE}, {"Linear (Z) Dimension", ctZVALUE},
                                                 {"Text", ctTEXT},     {"DENSITY", ctTEXT}};
    for (const auto& [text, type] : types) {
        d.SetColTyp(text);
        EXPECT_EQ(d.fColTyp, type) << text;
    }
    // SetColType works from a unit, unlike SetColTyp above, which works from a word. Neighbouring
    // units can part ways: Linear_Feet gives ctZVALUE but Linear_US_Feet gives text, and XY_Custom
    // gives ctXY while XY_DMS and XY_PLS give text.
    const std::pair<TVN_Units, int> by_unit[] = {{Area_Acres, ctAREA},       {Units_Undefined, ctDENSITY},
                                                 {Linear_Feet, ctZVALUE},    {Linear_US_Feet, ctTEXT},
                                                 {Mass_Tonnes, ctMASS},      {Transmissivity_Square_Meters_Per_Day, ctTRANSMISSIVITY},
                                                 {Volume_Liters, ctVOLUME},  {XY_UTM_Meters, ctXY},
                                                 {XY_DMS, ctTEXT},           {XY_PLS, ctTEXT},
                                                 {XY_Custom, ctXY}};
    for (const auto& [unit, type] : by_unit) {
        d.SetColType(unit);
        EXPECT_EQ(d.fColTyp, type) << int(unit);
    }
}

TEST_F(Table_Import, TitlesAndUnitsRowDefineTheColumns)
{
    // The first line gives titles and the second gives units, so 1.5 is the first data value and
    // lands in row 2. The blank unit under Rho makes a density column, and kg under Mass leaves a
    // text column with no unit.
    const std::string file = Write_Source("units.csv", "Depth,Top,Rho,Mass\nMeters,Feet, ,kg\n1.5,2,3,4\n5,6,7,8\n");
    TSuperGrid g(Datasheet_Personality);
    Import(175, file, g);
    struct Col {
        const char* title;
        int type;
        TVN_Units unit;
    };
    const Col expected[] = {{"Depth", ctZVALUE, Linear_Meters},
                            {"Top", ctZVALUE, Linear_Feet},
                            {"Rho", ctDENSITY, Units_Undefined},
                            {"Mass", ctTEXT, Units_Undefined}};
    for (int i = 0; i < 4; ++i) {
        // Imported columns start at sheet column 2, so source column i goes to i + 2: Mass, with i
        // = 3, is in column 5. Titles, types and units share that index.
        const auto c = static_cast<std::size_t>(i + 2);
        EXPECT_EQ(g.Cells(i + 2, 0), expected[i].title);
        EXPECT_EQ(g.ColType[c], expected[i].type) << i;
        EXPECT_EQ(g.ColUnit[c], expected[i].unit) << i;
    }
    EXPECT_EQ(Row(g, 2, 2, 5), (std::vector<std::string>{"1.5", "2", "3", "4"}));
    EXPECT_EQ(Row(g, 3, 2, 5), (std::vector<std::string>{"5", "6", "7", "8"}));
    EXPECT_TRUE(g.Modified());
    // The sheet gets an untitled name in the project folder, not the name of the source file.
    EXPECT_EQ(g.File_Name, project_folder + "untitled.vnDat");
}

TEST_F(Table_Import, WithOneTitleRowTheNextRowIsData)
{
    Write_Opt_Bool(nullptr, "TXT2ATD", "TWO_ROWS", false);
    // The data are unit names on purpose. Were the second line taken as units, Feet would turn
    // column 2 into a ctZVALUE column and vanish from the data.
    const std::string file = Write_Source("one.csv", "Unit,Note\nFeet,\nMeters,x\n");
    TSuperGrid g(Datasheet_Personality);
    Import(175, file, g);
    EXPECT_EQ(g.ColType[2], ctTEXT);
    EXPECT_EQ(g.ColType[3], ctTEXT);
    EXPECT_EQ(g.ColUnit[2], Units_Undefined);
    // The trailing comma after Feet still counts as a field, so the second cell is present and
    // empty.
    EXPECT_EQ(Row(g, 2, 2, 3), (std::vector<std::string>{"Feet", ""}));
    EXPECT_EQ(Row(g, 3, 2, 3), (std::vector<std::string>{"Meters", "x"}));
}

TEST_F(Table_Import, WithoutHeaderRowsNewColumnsAreTitledByNumber)
{
    Write_Opt_Bool(nullptr, "TXT2ATD", "ONE_ROW", false);
    const std::string file = Write_Source("plain.csv", "1,2,3,4\n5,6,7,8\n");
    // The reader is driven directly so that its Header_Rows can be checked. This sheet is built
    // without Datasheet_Personality, and its data start in row 1 instead of row 2.
    TSuperGrid g;
    // Columns 0 to 2 exist before the import. Four source fields need columns 2 to 5, so the sheet
    // grows to six columns. Only the added columns 3, 4 and 5 are titled with their own number;
    // column 2 keeps its empty title.
    g.SetColCount(3);
    TCSV2TY reader;
    reader.SuperGrid = &g;
    reader.Primary = "TXT2ATD";
    reader.FilterType = Filter_CSV;
    Write_Opt_String(nullptr, "TXT2ATD", "INPUT_FILE", file);
    reader.ImportData();
    EXPECT_EQ(reader.Header_Rows, 0);
    EXPECT_EQ(g.ColCount(), 6);
    EXPECT_EQ(g.Cells(2, 0), "");
    EXPECT_EQ(g.Cells(3, 0), "3");
    EXPECT_EQ(g.Cells(4, 0), "4");
    EXPECT_EQ(g.Cells(5, 0), "5");
    EXPECT_EQ(Row(g, 1, 2, 5), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(Row(g, 2, 2, 5), (std::vector<std::string>{"5", "6", "7", "8"}));
}

TEST_F(Table_Import, SavedDefinitionsSkipTheFirstRows)
{
    Write_Opt_Bool(nullptr, "TXT2ATD", "USE_COLUMN_DEFS", true);
    Write_Opt_Int(nullptr, "TXT2ATD", "HEADER_LINES_TO_SKIP", 2);
    // The keys 1, 2 and 3 are source column numbers, which go to sheet columns 2, 3 and 4. Titles,
    // types and units all come from these lines and none from the file.
    Write_Opt_String(nullptr, "TXT2ATDCols", "1", "XY,\"Local Meters\",Easting");
    Write_Opt_String(nullptr, "TXT2ATDCols", "2", "XY,\"Local Meters\",Northing");
    Write_Opt_String(nullptr, "TXT2ATDCols", "3", "ZVALUE,Feet,\"Top of rock\"");
    const std::string file = Write_Source("defs.csv", "skip,me,now\nand,me,too\n10,20,30\n");
    TSuperGrid g(Datasheet_Personality);
    Import(175, file, g);
    EXPECT_EQ(Row(g, 0, 2, 4), (std::vector<std::string>{"Easting", "Northing", "Top of rock"}));
    EXPECT_EQ(g.ColType[2], ctXY);
    EXPECT_EQ(g.ColUnit[3], XY_LCS_Meters);
    EXPECT_EQ(g.ColType[4], ctZVALUE);
    EXPECT_EQ(g.ColUnit[4], Linear_Feet);
    EXPECT_EQ(Row(g, 2, 2, 4), (std::vector<std::string>{"10", "20", "30"}));
    // An empty row 3 shows that both skipped lines were dropped and only one data line arrived.
    EXPECT_EQ(g.Cells(2, 3), "");
}

TEST_F(Table_Import, DelimitedTextWithDecimation)
{
    Write_Opt_Bool(nullptr, "TXT2ATD", "TWO_ROWS", false);
    // 59 is the character code of the semicolon that separates the fields in this file.
    Write_Opt_Int(nullptr, "TXT2ATD", "DELIMITER", 59);
    const std::string file = Write_Source("semi.txt", "A;B\n1;x\n2;y\n3;z\n4;w\n5;v\n");
    struct Case {
        int command;
        int interval;
        bool warned;
        std::vector<std::string> first_column;
    };
    // With 813, interval 2 keeps the first, third and fifth of the five data lines. An interval of
    // 0 is raised to 1 with a warning and keeps them all. Command 175 splits on commas only, so
    // each line stays one cell; it keeps every line even at interval 3, yet still warns about 0.
    const Case cases[] = {
        {813, 2, false, {"1", "3", "5"}},
        {813, 0, true, {"1", "2", "3", "4", "5"}},
        {175, 3, false, {"1;x", "2;y", "3;z", "4;w", "5;v"}},
        {175, 0, true, {"1;x", "2;y", "3;z", "4;w", "5;v"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.command) + " interval " + std::to_string(c.interval));
        // Without this, the warning logged by the second case would still be found in the third,
        // which expects none.
        log.Lines.clear();
        Write_Opt_Int(nullptr, "TXT2ATD", "DECIMATION_INTERVAL", c.interval);
        TSuperGrid g(Datasheet_Personality);
        Import(c.command, file, g);
        EXPECT_EQ(log.Has_Line_Containing("Warning: Import decimation interval was less than 1; using 1."), c.warned);
        std::vector<std::string> column;
        // Reads down from the first data row to the first blank cell, so an extra row directly
        // after the kept ones would show up as a difference.
        for (int r = 2; r < g.RowCount() && !g.Cells(2, r).empty(); ++r) column.push_back(g.Cells(2, r));
        EXPECT_EQ(g.Cells(2, 0), c.command == 813 ? "A" : "A;B");
        EXPECT_EQ(column, c.first_column);
    }
}

TEST_F(Table_Import, EqualSourceSeparatorsLeaveTheDatasheetUntouched)
{
    Write_Opt_Bool(nullptr, "TXT2ATD", "TWO_ROWS", false);
    Write_Opt_Bool(nullptr, "TXT2ATD", "USE_SOURCE_NUMBER_FORMAT", true);
    // The two options number their characters differently: decimal 1 is a comma, while thousands 1
    // is a point. Decimal 1 with thousands 0 therefore means a comma for both, which the import
    // refuses.
    Write_Opt_Int(nullptr, "TXT2ATD", "SOURCE_DECIMAL_SEPARATOR", 1);
    Write_Opt_Int(nullptr, "TXT2ATD", "SOURCE_THOUSANDS_SEPARATOR", 0);
    const std::string file = Write_Source("sep.csv", "A\n1\n");
    TSuperGrid g(Datasheet_Personality);
    // The text goes to the very cell that the 1 from sep.csv would fill, so finding it unchanged
    // proves that the separators are checked before the sheet is cleared or written.
    Fill(g, {{"kept"}});
    Import(813, file, g);
    EXPECT_TRUE(log.Has_Line_Containing("Error: Import failed: The decimal and thousands separators must be different."));
    EXPECT_EQ(g.Cells(2, 2), "kept");

    // A usable source format becomes the sheet's.
    Write_Opt_Int(nullptr, "TXT2ATD", "SOURCE_THOUSANDS_SEPARATOR", 1);
    Import(813, file, g);
    EXPECT_EQ(g.DecimalSeparator(), ",");
    EXPECT_EQ(g.ThousandsSeparator(), ".");
    EXPECT_EQ(g.Cells(2, 2), "1");
}

TEST_F(Table_Import, MissingFilesAndUnknownCommands)
{
    TSuperGrid g(Datasheet_Personality);
    Import(175, tmp.file("gone.csv"), g);
    EXPECT_TRUE(log.Has_Line_Containing("Warning: CSV import file does not exist: " + tmp.file("gone.csv")));
    Import(813, tmp.file("gone.txt"), g);
    EXPECT_TRUE(log.Has_Line_Containing("Warning: Text import file does not exist: " + tmp.file("gone.txt")));
    // This file exists but holds only blank lines, so it gets past the check for a missing file
    // and draws a different warning.
    const std::string blank = Write_Source("blank.txt", "\n\n");
    Import(813, blank, g);
    EXPECT_TRUE(log.Has_Line_Containing("Warning: Unable to normalize text import file: " + blank));
    // The command is run directly, because the number itself is refused and no input file matters.
    Run_Table_Import(176, g);
    EXPECT_TRUE(log.Has_Line_Containing("Error: Unknown import requested: "));
}

class Worksheet_Import : public Table_Import {
protected:
    void SetUp() override
    {
        Table_Import::SetUp();
        REQUIRE_OUTSIDE(Have_Ogr_Tools(), "ogr2ogr and ogrinfo", "gdal-bin");
        // The worksheet command has its own header options, so the setting goes to XLS2DATAGRID.
        // These tests start with one heading row, and those that clear ONE_ROW as well have none.
        Write_Opt_Bool(nullptr, "XLS2DATAGRID", "TWO_ROWS", false);
    }
};

TEST_F(Worksheet_Import, SheetsByNumberWithHeadings)
{
    const std::string book =
        Make_Workbook("two.xlsx", {{"Points", "East,North,Name\n1.5,2,a\n3,4.25,b\n"}, {"Other", "P,Q\nfoo,7\n"}});
    TSuperGrid g(Datasheet_Personality);
    Import(836, book, g);
    EXPECT_EQ(Row(g, 0, 2, 4), (std::vector<std::string>{"East", "North", "Name"}));
    EXPECT_EQ(Row(g, 2, 2, 4), (std::vector<std::string>{"1.5", "2", "a"}));
    EXPECT_EQ(Row(g, 3, 2, 4), (std::vector<std::string>{"3", "4.25", "b"}));

    // Worksheets are counted from 1, so 2 selects Other. With no heading row, P and Q become data
    // in row 2.
    Write_Opt_Int(nullptr, "XLS2DATAGRID", "DATASHEET", 2);
    Write_Opt_Bool(nullptr, "XLS2DATAGRID", "ONE_ROW", false);
    Import(836, book, g);
    EXPECT_EQ(Row(g, 2, 2, 3), (std::vector<std::string>{"P", "Q"}));
    EXPECT_EQ(Row(g, 3, 2, 3), (std::vector<std::string>{"foo", "7"}));

    for (const auto& [sheet, warning] : std::vector<std::pair<int, std::string>>{
             {0, "Warning: Excel import worksheet index must be at least 1; requested 0."},
             {3, "Warning: The Worksheet index (3) exceeds the Worksheet count (2)."}}) {
        Write_Opt_Int(nullptr, "XLS2DATAGRID", "DATASHEET", sheet);
        Import(836, book, g);
        EXPECT_TRUE(log.Has_Line_Containing(warning)) << warning;
        // The previous successful import left P in this cell. Finding it empty shows that a
        // refused worksheet number still clears the sheet, unlike the refused separators above.
        EXPECT_EQ(g.Cells(2, 2), "");
    }
}

TEST_F(Worksheet_Import, UsedRangeCountsFromRowOneAndColumnA)
{
    // Only C5, D5 and D6 are filled, but the range is counted from A1, giving 6 rows and 4
    // columns. Workbook row r goes to sheet row r + 1 and column A to sheet column 2, so C5 lands
    // in column 4 of row 6, below four blank rows.
    const std::string book = Make_Sparse_Workbook("c5.xlsx", {{"C5", "top"}, {"D5", "1.5"}, {"D6", "2"}});
    Write_Opt_Bool(nullptr, "XLS2DATAGRID", "ONE_ROW", false);
    TSuperGrid g(Datasheet_Personality);
    Import(836, book, g);
    for (int r = 2; r <= 5; ++r) EXPECT_EQ(Row(g, r, 2, 5), (std::vector<std::string>(4))) << r;
    EXPECT_EQ(Row(g, 6, 2, 5), (std::vector<std::string>{"", "", "top", "1.5"}));
    EXPECT_EQ(Row(g, 7, 2, 5), (std::vector<std::string>{"", "", "", "2"}));

    // The import command does not expose the used range, so a reader is set up by hand. The counts
    // are read only after OpenSource succeeds.
    TTime_Series_Excel_Importer reader;
    reader.SuperGrid = &g;
    reader.FilterType = Filter_Excel;
    reader.Configure(book, 1, false);
    ASSERT_TRUE(reader.OpenSource());
    EXPECT_EQ(reader.Used_Rows, 6);
    EXPECT_EQ(reader.Used_Columns, 4);
}

TEST_F(Worksheet_Import, SheetsReachingColumnGRAndOldWorkbooksAreRefused)
{
    // Builds a heading line C1, C2 and so on, and one data line in which each value is its own
    // source column number. A cell then tells which column it came from.
    auto wide_csv = [](int columns) {
        std::string header, row;
        for (int c = 1; c <= columns; ++c) {
            header += (c > 1 ? "," : "") + std::string("C") + std::to_string(c);
            row += (c > 1 ? "," : "") + std::to_string(c);
        }
        return header + "\n" + row + "\n";
    };
    TSuperGrid g(Datasheet_Personality);
    // Column GQ is 7 * 26 + 17 = 199, the last one accepted, and it lands in sheet column 200. One
    // more column reaches GR and the whole sheet is refused, with the earlier data cleared.
    Import(836, Make_Workbook("gq.xlsx", {{"Wide", wide_csv(199)}}), g);
    EXPECT_EQ(g.Cells(200, 2), "199");
    Import(836, Make_Workbook("gr.xlsx", {{"Wider", wide_csv(200)}}), g);
    EXPECT_TRUE(log.Has_Line_Containing("Warning: Excel worksheet extends past the maximum Vantrel Datasheet column."));
    EXPECT_EQ(g.Cells(2, 2), "");

    // The extension is in capitals, so the test also shows that the check for .xls ignores case.
    const std::string old = Write_Source("old.XLS", "\xD0\xCF\x11\xE0 not read");
    Import(836, old, g);
    EXPECT_TRUE(log.Has_Line_Containing("Warning: Old binary Excel workbooks (.xls) cannot be read; save " + old));
    // The .xlsx name gets this file past the check for old workbooks, so the import fails later
    // and logs an error instead of a warning.
    const std::string junk = Write_Source("junk.xlsx", "not a zip");
    Import(836, junk, g);
    EXPECT_TRUE(log.Has_Line_Containing("Error: Excel import failed: "));
}

}  // namespace
