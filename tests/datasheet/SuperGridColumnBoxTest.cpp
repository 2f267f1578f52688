// A datasheet as the row and column dialogs see it: its shape, its column lists, and the last
// data column, which a deletion may reach.

#include "datasheet/SuperGrid_Column_Box.h"
#include "tests/datasheet/Datasheet_Env.h"

#include <gtest/gtest.h>

class SuperGridColumnBox : public Datasheet_Env {};

TEST_F(SuperGridColumnBox, ShapeListsAndTheLastDataColumn)
{
    TSuperGrid g(Table_Personality);
    g.SetColCount(6);  // number, use, and data columns 2 .. 5
    g.SetRowCount(12);
    g.Define_Column(2, "X", taLeftJustify);
    g.Define_Column(5, "Z", taLeftJustify);
    g.Move_Cursor(4, 3);
    g.Set_Selection({3, 2, 5, 7});

    const TSuperGrid_Column_Box box(g);
    const TGrid_Shape s = box.Shape();
    EXPECT_EQ(s.Fixed_Rows, 1);
    EXPECT_EQ(s.Row_Count, 12);
    EXPECT_EQ(s.Total_Columns, 4);
    EXPECT_EQ(s.Col, 4);
    EXPECT_EQ(s.Row, 3);
    EXPECT_EQ(s.Sel_Left, 3);
    EXPECT_EQ(s.Sel_Bottom, 7);
    const std::vector<std::string> items = box.Column_Box_Items();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items.front(), "X");
    EXPECT_EQ(items.back(), "Z");

    // The last item is the last data column; deleting it alone is allowed.
    int first = box.Get_Column_Box(3), last = box.Get_Column_Box(3);
    EXPECT_EQ(first, 5);
    EXPECT_TRUE(Columns_To_Delete_Result(s, first, last));
    EXPECT_EQ(last, 5);
    int left = box.Get_Column_Box(0), right = box.Get_Column_Box(3);
    EXPECT_TRUE(Data_Fill_Columns_Result(s, left, right));
    EXPECT_EQ(box.Set_Column_Box(5, 4), 3);
}
