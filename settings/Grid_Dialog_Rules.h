#pragma once
// What the datasheet's row and column dialogs show and how they read the answers back: row
// numbers are data-row numbers (grid row = number + fixed rows - 1), shown with the user's
// thousands separator and read with a default of 0, then clamped to the grid; column choices
// are list positions that the datasheet maps to its grid columns. The dialogs themselves are
// windows (settings/ui/Grid_Dialogs.h); everything they compute is here.

#include <string>
#include <vector>

// The state of a grid the dialogs start from (grid rows and columns, fixed ones included).
struct TGrid_Shape {
    int Fixed_Rows = 1;
    int Row_Count = 1;
    int Fixed_Cols = 1;
    int Total_Columns = 0;   // data columns of a datasheet: Fixed_Cols + 1 .. Fixed_Cols + Total_Columns
    int Row = 1, Col = 1;    // the current cell
    int Sel_Left = 1, Sel_Top = 1, Sel_Right = 1, Sel_Bottom = 1;
};

// The column lists of a datasheet: their items, the list position of a grid column (Count is
// the number of items) and the grid column of a list position.
class IColumn_Box_Grid {
public:
    virtual ~IColumn_Box_Grid() = default;
    virtual TGrid_Shape Shape() const = 0;
    virtual std::vector<std::string> Column_Box_Items() const = 0;
    virtual int Set_Column_Box(int Grid_Column, int Count) const = 0;
    virtual int Get_Column_Box(int Item_Index) const = 0;
};

// The data-row number of a grid row.
int Data_Row_Number(const TGrid_Shape& Grid, int Grid_Row);
// A typed row number: the user's separators allowed, anything unreadable 0.
int Read_Row_Number(const std::string& Text);
std::string Row_Number_Text(int Number);

// Insert rows: shown the top row's number and the selected row count; Position from the typed
// number, kept within the data rows; Count as typed.
void Rows_To_Insert_Shown(const TGrid_Shape& Grid, int& Row_Number, int& Count);
void Rows_To_Insert_Result(const TGrid_Shape& Grid, int Row_Number, int Typed_Count, int& Position, int& Count);
// Delete rows: shown the selection's top and bottom numbers; the typed pair ordered, kept
// within the data rows, First never past Last.
void Rows_To_Delete_Result(const TGrid_Shape& Grid, int First_Number, int Last_Number, int& First, int& Last);
// Go to row: shown the current row - 1; the typed number + 1, kept within the grid's data rows.
int Row_Number_Shown(const TGrid_Shape& Grid);
int Row_Number_Result(const TGrid_Shape& Grid, int Typed);
// The last data column: data columns follow the fixed column and the Use column.
int Last_Data_Column(const TGrid_Shape& Grid);
// Delete columns: the chosen grid columns ordered; false when one lies before the first data
// column, First beyond the last data column, or Last before the data columns; Last is cut to
// the last data column.
bool Columns_To_Delete_Result(const TGrid_Shape& Grid, int& First, int& Last);
// Data fill: the chosen columns ordered; false when either lies outside the data columns.
bool Data_Fill_Columns_Result(const TGrid_Shape& Grid, int& Leftmost, int& Rightmost);
