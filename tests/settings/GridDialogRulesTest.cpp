// What the datasheet's row and column dialogs show and how their answers are clamped.

#include "settings/Grid_Dialog_Rules.h"

#include <gtest/gtest.h>

namespace {

// A datasheet of 20 rows with one fixed row and columns 0 (numbers), 1 (use), 2 .. 6 (data).
TGrid_Shape Sheet()
{
    // Row 0 is the fixed row and counts among the 20, so the data rows run from 1 to 19. These are
    // the two bounds that the row clamps below come back to.
    TGrid_Shape s;
    s.Fixed_Rows = 1;
    s.Row_Count = 20;
    s.Fixed_Cols = 1;
    // The five data columns follow column 1, so they run from 2 to 6.
    s.Total_Columns = 5;
    s.Row = 7;
    s.Col = 3;
    // The selection covers grid rows 4 to 9, both ends included.
    s.Sel_Left = 3, s.Sel_Top = 4, s.Sel_Right = 5, s.Sel_Bottom = 9;
    return s;
}

}  // namespace

TEST(GridDialogRules, RowNumbersAreShownGroupedAndReadLeniently)
{
    EXPECT_EQ(Data_Row_Number(Sheet(), 4), 4);
    // The text is read back rather than compared, so the test doesn't depend on which grouping
    // mark is used.
    EXPECT_EQ(Read_Row_Number(Row_Number_Text(12345)), 12345);
    EXPECT_EQ(Read_Row_Number("abc"), 0);
    int row = 0, count = 0;
    Rows_To_Insert_Shown(Sheet(), row, count);
    // The dialog offers the top of the selection as the place, and its height as the count: 9 - 4
    // + 1 = 6.
    EXPECT_EQ(row, 4);
    EXPECT_EQ(count, 6);
}

TEST(GridDialogRules, RowAnswersAreClampedToTheDataRows)
{
    const TGrid_Shape g = Sheet();
    int first = 0, last = 0;
    Rows_To_Delete_Result(g, 9, 4, first, last);
    EXPECT_EQ(first, 4);
    EXPECT_EQ(last, 9) << "the numbers 9 and 4 delete grid rows 4 to 9";
    Rows_To_Delete_Result(g, 5, 500, first, last);
    EXPECT_EQ(last, 19) << "an end beyond the data is cut to the last row";
    // Zero lies before the data, so both ends are raised to row 1.
    Rows_To_Delete_Result(g, 0, 0, first, last);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(last, 1);
    Rows_To_Delete_Result(g, 400, 300, first, last);
    EXPECT_EQ(first, 19);
    EXPECT_EQ(last, 19) << "First never past Last";

    // The shown number leaves out the fixed row, 7 - 1 = 6, and the result adds it back, so the
    // answer 4 means grid row 5.
    EXPECT_EQ(Row_Number_Shown(g), 6);
    EXPECT_EQ(Row_Number_Result(g, Read_Row_Number("x")), 1) << "non-numeric: 0 + 1";
    EXPECT_EQ(Row_Number_Result(g, 99), 19);
    EXPECT_EQ(Row_Number_Result(g, 4), 5);

    int position = 0, count = 0;
    Rows_To_Insert_Result(g, 0, 3, position, count);
    EXPECT_EQ(position, 1);
    EXPECT_EQ(count, 3);
    Rows_To_Insert_Result(g, 50, -2, position, count);
    EXPECT_EQ(position, 19);
    EXPECT_EQ(count, -2) << "the count is taken as typed";
}

TEST(GridDialogRules, ColumnChoicesOutsideTheDataColumns)
{
    const TGrid_Shape g = Sheet();
    EXPECT_EQ(Last_Data_Column(g), 6);
    int first = 5, last = 3;
    EXPECT_TRUE(Columns_To_Delete_Result(g, first, last));
    EXPECT_EQ(first, 3);
    EXPECT_EQ(last, 5);
    // Only the end is cut here. A first column outside 2 to 6 is refused, as the cases with 1 and
    // 7 show.
    first = 4, last = 60;
    EXPECT_TRUE(Columns_To_Delete_Result(g, first, last)) << "an end beyond the data is accepted";
    EXPECT_EQ(last, 6) << "and cut to the last data column";
    first = 6, last = 6;
    EXPECT_TRUE(Columns_To_Delete_Result(g, first, last)) << "the last data column can be deleted";
    first = 1, last = 3;
    EXPECT_FALSE(Columns_To_Delete_Result(g, first, last)) << "the use column is no data column";
    first = 7, last = 8;
    EXPECT_FALSE(Columns_To_Delete_Result(g, first, last));

    // The ends are swapped into order as for deleting, but an end past column 6 is refused instead
    // of cut.
    int left = 6, right = 2;
    EXPECT_TRUE(Data_Fill_Columns_Result(g, left, right));
    EXPECT_EQ(left, 2);
    EXPECT_EQ(right, 6);
    left = 2, right = 7;
    EXPECT_FALSE(Data_Fill_Columns_Result(g, left, right)) << "a fill range beyond the data is refused";
    left = 1, right = 3;
    EXPECT_FALSE(Data_Fill_Columns_Result(g, left, right));
}
