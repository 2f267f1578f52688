#pragma once
// A datasheet as the row and column dialogs see it (settings/Grid_Dialog_Rules.h): its fixed
// rows, cursor, selection and data columns, and its column lists.

#include "datasheet/SuperGrid_Core.h"
#include "settings/Grid_Dialog_Rules.h"

TGrid_Shape SuperGrid_Shape(const TSuperGrid& Grid);

class TSuperGrid_Column_Box : public IColumn_Box_Grid {
public:
    explicit TSuperGrid_Column_Box(const TSuperGrid& Grid) : fGrid(Grid) {}
    TGrid_Shape Shape() const override { return SuperGrid_Shape(fGrid); }
    std::vector<std::string> Column_Box_Items() const override;
    int Set_Column_Box(int Grid_Column, int Count) const override { return fGrid.Set_Column_Box(Grid_Column, Count); }
    int Get_Column_Box(int Item_Index) const override { return fGrid.Get_Column_Box(Item_Index); }

private:
    const TSuperGrid& fGrid;
};
