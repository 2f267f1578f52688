/*
 * Presents a datasheet to the row and column dialogs as a plain copy of its shape and a list of
 * its columns.
 */
#include "datasheet/SuperGrid_Column_Box.h"

TGrid_Shape SuperGrid_Shape(const TSuperGrid& Grid)
{
    TGrid_Shape s;
    s.Fixed_Rows = Grid.FixedRows();
    s.Row_Count = Grid.RowCount();
    s.Fixed_Cols = Grid.FixedCols();
    s.Total_Columns = Grid.Total_Columns();
    s.Row = Grid.Row();
    s.Col = Grid.Col();
    // The copied selection does not follow later changes in the grid.
    const TGridRect& sel = Grid.Selection();
    s.Sel_Left = sel.Left;
    s.Sel_Top = sel.Top;
    s.Sel_Right = sel.Right;
    s.Sel_Bottom = sel.Bottom;
    return s;
}

std::vector<std::string> TSuperGrid_Column_Box::Column_Box_Items() const
{
    std::vector<std::string> items;
    fGrid.Load_Column_Box(items);
    return items;
}
