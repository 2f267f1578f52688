// The sheet without a window: layout by personality, the Add forms and the ledger, growth,
// Use flags, extents, column pickers and column and row changes.

#include "datasheet/SuperGrid_Core.h"
#include "tests/datasheet/Datasheet_Env.h"

#include <gtest/gtest.h>

// Drives TSuperGrid through direct calls and reads back cells, counts and flags, with no window
// involved. Column 0 is for row numbers, column 1 holds the Use flag and data starts at column 2;
// one or two fixed rows at the top carry titles and units. Add writes either at a given cell or at
// the ledger position, which moves on by itself. Many expected numbers follow from this layout and
// from rows growing in blocks of 100.
class SuperGridCore : public Datasheet_Env {};

// What a freshly built sheet of one personality must look like; units_row is -1 where the sheet
// has no units row.
struct LayoutCase {
    TPersonality personality;
    int cols, rows, fixed_rows, units_row;
    TColor even;
};

TEST_F(SuperGridCore, PersonalitiesLayOutTheSheet)
{
    const LayoutCase cases[] = {
        {Generic_Personality, 101, 100, 1, -1, 0x00EAFFEA},
        {Nested_Personality, 101, 100, 2, 1, 0x00EAFFEA},
        {Report_Personality, 101, 100, 1, -1, 0x00EAFFEA},
        {Table_Personality, 3, 2, 1, -1, 0x00EAFFEA},
        {Text_Block_Personality, 101, 100, 1, -1, 0x00E0FFFF},
        {Datasheet_Personality, 101, 100, 2, 1, 0x00EAFFEA},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.personality);
        TSuperGrid g(c.personality);
        EXPECT_EQ(g.ColCount(), c.cols);
        // The number and Use columns are not counted: 101 columns give 99, and the table's 3 give
        // 1.
        EXPECT_EQ(g.Total_Columns(), c.cols - 2);
        EXPECT_EQ(g.RowCount(), c.rows);
        EXPECT_EQ(g.FixedRows(), c.fixed_rows);
        EXPECT_EQ(g.Units_Row, c.units_row);
        EXPECT_EQ(g.Even_Color, c.even);
        // The ledger starts at the first data cell, just below the fixed rows, and that row is
        // numbered 1 whether there are one or two fixed rows.
        EXPECT_EQ(g.Ledger_X, 2);
        EXPECT_EQ(g.Ledger_Y, c.fixed_rows);
        EXPECT_EQ(g.Row_Number(c.fixed_rows), 1);
        EXPECT_FALSE(g.Modified());
        EXPECT_EQ(g.File_Name, project_folder + "untitled.vnDat");
        EXPECT_EQ(g.ColType[1], ctSTATUS);
        EXPECT_EQ(g.ColWidths(1), 22);
        for (int r = c.fixed_rows; r < c.rows; ++r) ASSERT_EQ(g.Cells(1, r), "1") << r;
        EXPECT_EQ(g.Cells(0, c.fixed_rows), "") << "the row-number column is drawn, not stored";
    }
}

TEST_F(SuperGridCore, DefineColumnWritesTheUnitCaptionIntoTheUnitsRow)
{
    TSuperGrid g(Datasheet_Personality);
    g.Define_Column(3, "Depth", ctZVALUE, Linear_Feet, 70, taLeftJustify);
    EXPECT_EQ(g.Cells(3, 0), "Depth");
    EXPECT_EQ(g.Cells(3, 1), "Feet");
    EXPECT_EQ(g.ColType[3], ctZVALUE);
    EXPECT_EQ(g.ColUnit[3], Linear_Feet);
    EXPECT_EQ(g.ColAlign[3], taLeftJustify);
    EXPECT_EQ(g.ColWidths(3), 70);
    // The short form takes no width or unit: the column gets width 60 and its units cell stays
    // empty.
    g.Define_Column(4, "Name", taCenter);
    EXPECT_EQ(g.ColWidths(4), 60);
    EXPECT_EQ(g.Cells(4, 1), "");
    // Columns 0 and 201 are out of range and ignored without growing the sheet, while column 150
    // is valid and grows it to 151 columns.
    g.Define_Column(0, "x", taLeftJustify);
    g.Define_Column(201, "x", taLeftJustify);
    EXPECT_EQ(g.Cells(0, 0), "");
    EXPECT_EQ(g.ColCount(), 101);
    g.Define_Column(150, "Far", taLeftJustify);
    EXPECT_EQ(g.ColCount(), 151);
    g.Add(150, 2, "kept");
    EXPECT_EQ(g.Cells(150, 2), "kept");
    g.SetModified(false);
    EXPECT_FALSE(g.Modified());
}

struct RealCase {
    double value;
    int decimals;
    std::string thousands;
    std::string text;
};

TEST_F(SuperGridCore, AddWritesRealsInTheSheetsNumberFormat)
{
    // Trailing zeros are dropped down to one decimal, so 2.50 gives 2.5 but 3 gives 3.0. With zero
    // decimals the point goes too, and -7.25 becomes -7. An empty separator turns grouping off.
    const RealCase cases[] = {
        {2.50, 2, ",", "2.5"},
        {3, 2, ",", "3.0"},
        {1234567.891, 2, ",", "1,234,567.89"},
        {12345.6, 1, ",", "12,345.6"},
        {12345.6, 1, "", "12345.6"},
        {-7.25, 0, ",", "-7"},
    };
    for (const RealCase& c : cases) {
        TSuperGrid g;
        g.SetThousandsSeparator(c.thousands);
        g.Add(2, 1, c.value, c.decimals);
        EXPECT_EQ(g.Cells(2, 1), c.text) << c.value << " with " << c.decimals;
    }
    TSuperGrid g;
    // Nineteen decimals switch to exponent form. Searching with rfind from position 0 tests the
    // prefix, which leaves the exponent digits open.
    g.Add(2, 1, 1.5, 19);
    EXPECT_EQ(g.Cells(2, 1).rfind("1.500000E", 0), 0u) << g.Cells(2, 1);
    // The integer form writes no decimal point.
    g.Add(3, 1, 42);
    EXPECT_EQ(g.Cells(3, 1), "42");
    EXPECT_TRUE(g.Modified());
}

TEST_F(SuperGridCore, AddGrowsTheSheetFarEnoughAndKeepsOffColumnsZeroAndOne)
{
    TSuperGrid g;
    // Rows run from 0 to 99 here, so row 100 is the first one past the end and brings one more
    // block.
    g.Add(2, g.RowCount(), "next");
    EXPECT_EQ(g.RowCount(), 200);
    EXPECT_EQ(g.Cells(2, 100), "next");

    // Growth goes in blocks until the row fits: 449 needs 500 rows, and row 500 then needs 600.
    g.Add(2, 449, "far");
    EXPECT_EQ(g.RowCount(), 500);
    EXPECT_EQ(g.Cells(2, 449), "far");
    g.Add(2, 500, "just past");
    EXPECT_EQ(g.RowCount(), 600);

    TSuperGrid h;
    // Add ignores a column past the last one as well as columns 0 and 1. It neither grows the
    // sheet nor marks it modified, and the Use cell keeps its "1".
    h.Add(h.ColCount(), 1, "beyond");
    h.Add(1, 1, "0");
    h.Add(0, 1, "7");
    EXPECT_EQ(h.Cells(1, 1), "1");
    EXPECT_FALSE(h.Modified());
    EXPECT_EQ(h.RowCount(), 100);
}

TEST_F(SuperGridCore, LedgerRowsStartAtColumnTwoAndSurviveClear)
{
    TSuperGrid g;
    g.Add({"a", "b"});
    g.Add({"c"});
    // Clear empties the cells but leaves the ledger at row 3, after the two rows already added, so
    // the next list lands there and not at the top.
    g.Clear(100, 100);
    g.Add({"d", "e", "f"});
    EXPECT_EQ(g.Cells(2, 1), "");  // cleared
    EXPECT_EQ(g.Cells(2, 3), "d");
    EXPECT_EQ(g.Cells(4, 3), "f");
    EXPECT_EQ(g.Ledger_Y, 4);
    // A single value is written at the ledger position and moves it one column to the right, on
    // the same row.
    g.Add("single");
    EXPECT_EQ(g.Cells(2, 4), "single");
    EXPECT_EQ(g.Ledger_X, 3);
    // Without arguments Add takes the ledger from column 3 of row 4 to column 2 of row 6, two rows
    // further down.
    g.Add();
    EXPECT_EQ(g.Ledger_X, 2);
    EXPECT_EQ(g.Ledger_Y, 6);
}

TEST_F(SuperGridCore, OnlyZeroInTheUseCellDisablesARow)
{
    struct Case {
        std::string use;
        bool enabled;
    };
    // The comparison is exact: " 0" with a leading blank still leaves the row enabled.
    const Case cases[] = {{"", true}, {"1", true}, {"abc", true}, {" 0", true}, {"0", false}};
    TSuperGrid g;
    for (const Case& c : cases) {
        // Set_Cell can write the Use column, which Add refuses.
        g.Set_Cell(1, 5, c.use);
        EXPECT_EQ(g.RowEnabled(5), c.enabled) << '"' << c.use << '"';
    }
    // The title row and the row just past the end are not data rows and count as disabled.
    EXPECT_FALSE(g.RowEnabled(0));
    EXPECT_FALSE(g.RowEnabled(g.RowCount()));
    g.Set_Row(5, false);
    EXPECT_EQ(g.Cells(1, 5), "0");
    g.ToggleRowEnabled(5, true);
    EXPECT_EQ(g.Cells(1, 5), "1");
    // Row 0 is a title row, so the call must not write a flag into it.
    g.ToggleRowEnabled(0, false);
    EXPECT_EQ(g.Cells(1, 0), "");
    g.User_Toggle_Row(5);
    EXPECT_EQ(g.Cells(1, 5), "0");
    g.User_Toggle_Row(5);
    EXPECT_EQ(g.Cells(1, 5), "1");
}

TEST_F(SuperGridCore, ExtentsOfUsedCellsIgnoreOrCountTheUseColumn)
{
    TSuperGrid g;
    EXPECT_EQ(g.First_Unused_Data_Column(), 2);
    g.Add(5, 7, "x");
    int cols = -1, rows = -1;
    g.Get_Used_Cols_Rows(cols, rows);
    // Columns are counted from 2 and rows from the first data row: a value at column 5, row 7
    // gives 2 to 5, four columns, and 1 to 7, seven rows.
    EXPECT_EQ(cols, 4);
    EXPECT_EQ(rows, 7);
    EXPECT_EQ(g.First_Unused_Data_Column(), 6);
    // This count takes in the Use column and the leading rows and columns, so it is the last used
    // index plus one: column 5 gives 6 and row 99 gives 100.
    g.Col_Row_Count(cols, rows);
    EXPECT_EQ(rows, 100) << "every data row holds a Use cell";
    EXPECT_EQ(cols, 6);

    TSuperGrid d(Datasheet_Personality);
    d.Add(3, 4, "y");
    d.Get_Used_Cols_Rows(cols, rows);
    // With two fixed rows, row 4 is the third data row, and column 3 is the second data column.
    EXPECT_EQ(cols, 2);
    EXPECT_EQ(rows, 3);
}

TEST_F(SuperGridCore, ColumnTypesFromUnitsAndNames)
{
    struct Case {
        TVN_Units unit;
        int type;
    };
    // The units do not map by family: Linear_Feet gives ZVALUE but Linear_US_Feet gives TEXT, and
    // undefined units give DENSITY. Sheets depend on these exact pairs.
    const Case cases[] = {
        {Linear_US_Feet, ctTEXT}, {Linear_Feet, ctZVALUE},  {Linear_Meters, ctZVALUE},   {Units_Undefined, ctDENSITY},
        {Area_Acres, ctAREA},     {Mass_Tonnes, ctMASS},    {Volume_Liters, ctVOLUME},   {XY_DD, ctXY},
        {XY_DMS, ctTEXT},         {XY_PLS, ctTEXT},         {XY_Custom, ctXY},           {XY_UTM_Feet, ctXY},
        {Transmissivity_Square_Meters_Per_Day, ctTRANSMISSIVITY},
    };
    for (const Case& c : cases) EXPECT_EQ(TSuperGrid::Get_ColType(c.unit), c.type) << Units_Enum_Name(c.unit);
    // Names are matched without regard to case, and an unknown name falls back to TEXT.
    EXPECT_EQ(TSuperGrid::Get_ColType(std::string("zvalue")), ctZVALUE);
    EXPECT_EQ(TSuperGrid::Get_ColType(std::string("Symbol")), ctSYMBOL);
    EXPECT_EQ(TSuperGrid::Get_ColType(std::string("nothing")), ctTEXT);
    EXPECT_EQ(Column_Type_Name(0), "TEXT");
    EXPECT_EQ(Column_Type_Name(ctRASTERSYM), "RASTERSYM");
}

TEST_F(SuperGridCore, ColumnPickersMapItemsToColumns)
{
    TSuperGrid g;
    // Item n stands for column n + 2. An index of -1 gives the first data column, and one too
    // large gives the last column.
    EXPECT_EQ(g.Get_Column_Box(-1), 2);
    EXPECT_EQ(g.Get_Column_Box(g.ColCount()), g.ColCount() - 1);
    EXPECT_EQ(g.Get_Column_Box(3), 5);
    // The reverse mapping takes off 2 and keeps the result within the items: column 12 among 10
    // items gives the last one, 9.
    EXPECT_EQ(g.Set_Column_Box(2, 10), 0);
    EXPECT_EQ(g.Set_Column_Box(7, 10), 5);
    EXPECT_EQ(g.Set_Column_Box(12, 10), 9);
    g.Define_Column(2, "Easting", taRightJustify);
    std::vector<std::string> items;
    g.Load_Column_Box(items);
    // The 101 columns less the number and Use columns leave 99 items. A column without a title is
    // listed as "Column" and its index.
    ASSERT_EQ(items.size(), 99u);
    EXPECT_EQ(items[0], "Easting");
    EXPECT_EQ(items[1], "Column 3");
}

TEST_F(SuperGridCore, DeletingColumnsMovesCellsAndRenumbersNumberTitles)
{
    TSuperGrid g;
    g.Define_Column(5, "5", taLeftJustify);
    g.Define_Column(6, "Depth", ctZVALUE, Linear_Meters, taRightJustify);
    g.Add(5, 1, "five");
    g.Add(6, 2, "6.5");
    g.Add(3, 1, "gone");
    const int cols = g.ColCount();
    // Columns 5 and 6 become 3 and 4. The title "5" was just its column's index and turns into
    // "3", while "Depth" is a real title and moves unchanged, with its type.
    g.Delete_Columns(3, 4);
    EXPECT_EQ(g.ColCount(), cols - 2);
    EXPECT_EQ(g.Cells(3, 0), "3");
    EXPECT_EQ(g.Cells(3, 1), "five");
    EXPECT_EQ(g.Cells(4, 0), "Depth");
    EXPECT_EQ(g.ColType[4], ctZVALUE);
    EXPECT_EQ(g.Cells(4, 2), "6.5");
    EXPECT_EQ(g.Cells(1, 1), "1") << "the Use column stays";
    // A request for the Use column is ignored and the count stays.
    g.Delete_Columns(1, 1);
    EXPECT_EQ(g.ColCount(), cols - 2);
}

TEST_F(SuperGridCore, InsertedRowsAreEmptyAndEnabled)
{
    TSuperGrid g;
    Fill(g, {{"a"}, {"b"}, {"c"}});
    g.SetModified(false);
    g.Set_Row(2, false);
    // The two new rows push "b" from row 2 to row 4, and its "0" flag goes with it. The new Use
    // cells are empty, not "1", which still counts as enabled.
    g.Insert_Rows(2, 2);
    EXPECT_EQ(g.RowCount(), 102);
    EXPECT_EQ(g.Cells(2, 1), "a");
    EXPECT_EQ(g.Cells(2, 2), "");
    EXPECT_EQ(g.Cells(1, 2), "");
    EXPECT_TRUE(g.RowEnabled(3));
    EXPECT_EQ(g.Cells(2, 4), "b");
    EXPECT_EQ(g.Cells(1, 4), "0");
    EXPECT_FALSE(g.Modified());
    // Deleting "b" moves "c" up from row 5 to row 4.
    g.DeleteARow(4);
    EXPECT_EQ(g.Cells(2, 4), "c");
    EXPECT_EQ(g.RowCount(), 101);
}

TEST_F(SuperGridCore, CellTypesByPosition)
{
    // The arguments are column, then row. This personality has two fixed rows, so row 1 holds
    // units and row 2 is the first data row; a Use cell counts as a data cell there.
    TSuperGrid d(Datasheet_Personality);
    EXPECT_EQ(d.Cell_Type(-1, 0), Not_A_Cell);
    EXPECT_EQ(d.Cell_Type(0, -1), Not_A_Cell);
    EXPECT_EQ(d.Cell_Type(0, 0), Row_Title_Cell);
    EXPECT_EQ(d.Cell_Type(0, 1), Dead_Cell_1);
    EXPECT_EQ(d.Cell_Type(0, 2), Row_Number_Cell);
    EXPECT_EQ(d.Cell_Type(1, 0), Status_Title_Cell);
    EXPECT_EQ(d.Cell_Type(1, 1), Dead_Cell_2);
    EXPECT_EQ(d.Cell_Type(1, 2), Data_Cell);
    EXPECT_EQ(d.Cell_Type(2, 0), Title_Cell);
    EXPECT_EQ(d.Cell_Type(2, 1), Units_Cell);
    EXPECT_EQ(d.Cell_Type(7, 9), Data_Cell);
    // With a single fixed row, row 1 is already data.
    TSuperGrid g;
    EXPECT_EQ(g.Cell_Type(2, 1), Data_Cell);
}

TEST_F(SuperGridCore, CloneCopiesCellsAndColumns)
{
    TSuperGrid g(Datasheet_Personality);
    g.Define_Column(2, "X", ctXY, XY_UTM_Meters, 80, taLeftJustify);
    g.Add(2, 2, "500000");
    // Row 250 makes the source grow past its starting size, so the clone has to take over the row
    // count as well as the cells.
    g.Add(4, 250, "late");
    TSuperGrid copy(Generic_Personality);
    // The target starts as another personality with one fixed row and must end up with the
    // source's two.
    g.Clone(copy);
    EXPECT_EQ(copy.RowCount(), g.RowCount());
    EXPECT_EQ(copy.FixedRows(), 2);
    EXPECT_EQ(copy.Cells(2, 0), "X");
    EXPECT_EQ(copy.ColUnit[2], XY_UTM_Meters);
    EXPECT_EQ(copy.ColWidths(2), 80);
    EXPECT_EQ(copy.Cells(4, 250), "late");
}

TEST_F(SuperGridCore, ModifiedFollowsWritesNotDefinitions)
{
    TSuperGrid g;
    g.Define_Column(2, "A", taLeftJustify);
    g.Set_Row(3, false);
    g.Insert_Rows(2, 1);
    EXPECT_FALSE(g.Modified());
    // Adds one block, from 101 rows to 201. Unlike inserting a row, this marks the sheet modified.
    g.Increase_Rows();
    EXPECT_TRUE(g.Modified());
    EXPECT_EQ(g.RowCount(), 201);
    // Clear resets the modified flag and sizes the sheet to the given column index plus one, 11
    // here; 400 is cut down to 201 columns.
    g.Clear(10, 50);
    EXPECT_FALSE(g.Modified());
    EXPECT_EQ(g.ColCount(), 11);
    g.Clear(400, 50);
    EXPECT_EQ(g.ColCount(), 201);
}
