#include "settings/Grid_Dialog_Rules.h"

#include "core/Conversions.h"

#include <algorithm>
#include <utility>

int Data_Row_Number(const TGrid_Shape& Grid, int Grid_Row) { return Grid_Row - Grid.Fixed_Rows + 1; }

int Read_Row_Number(const std::string& Text) { return Text_To_Int_Def(Text, 0); }

std::string Row_Number_Text(int Number) { return Int64_To_Grouped_Text(Number); }

void Rows_To_Insert_Shown(const TGrid_Shape& Grid, int& Row_Number, int& Count)
{
    Row_Number = Data_Row_Number(Grid, Grid.Sel_Top);
    Count = Grid.Sel_Bottom - Grid.Sel_Top + 1;
}

void Rows_To_Insert_Result(const TGrid_Shape& Grid, int Row_Number, int Typed_Count, int& Position, int& Count)
{
    Position = Row_Number + Grid.Fixed_Rows - 1;
    Position = std::max(Position, Grid.Fixed_Rows);
    Position = std::min(Position, Grid.Row_Count - 1);
    Count = Typed_Count;
}

void Rows_To_Delete_Result(const TGrid_Shape& Grid, int First_Number, int Last_Number, int& First, int& Last)
{
    First = First_Number + Grid.Fixed_Rows - 1;
    Last = Last_Number + Grid.Fixed_Rows - 1;
    if (First > Last) std::swap(First, Last);
    First = std::max(First, Grid.Fixed_Rows);
    Last = std::max(Last, First);
    Last = std::min(Last, Grid.Row_Count - 1);
    if (Last < First) First = Last;
}

int Row_Number_Shown(const TGrid_Shape& Grid) { return Grid.Row - 1; }

int Row_Number_Result(const TGrid_Shape& Grid, int Typed)
{
    return std::min(std::max(Typed + 1, Grid.Fixed_Rows), Grid.Row_Count - 1);
}

int Last_Data_Column(const TGrid_Shape& Grid) { return Grid.Fixed_Cols + Grid.Total_Columns; }

bool Columns_To_Delete_Result(const TGrid_Shape& Grid, int& First, int& Last)
{
    if (First > Last) std::swap(First, Last);
    if (First < Grid.Fixed_Cols + 1 || First > Last_Data_Column(Grid) || Last < Grid.Fixed_Cols + 1) return false;
    Last = std::min(Last, Last_Data_Column(Grid));
    return true;
}

bool Data_Fill_Columns_Result(const TGrid_Shape& Grid, int& Leftmost, int& Rightmost)
{
    if (Leftmost > Rightmost) std::swap(Leftmost, Rightmost);
    auto outside = [&](int c) { return c < Grid.Fixed_Cols + 1 || c > Last_Data_Column(Grid); };
    return !outside(Leftmost) && !outside(Rightmost);
}
