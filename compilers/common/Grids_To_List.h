#pragma once
// The grid list typed into a datasheet (fence from grids 312, grids to stratigraphy 317, grids
// to block model 1051): one entry per enabled, valid row, in row order. With exactly four
// external columns (312, 317) or any external columns (1051) the column map comes from the
// creator; otherwise from the GRIDS_TO_STRAT or GRIDS_2_BLOCK options.

#include "core/TypeDefs.h"
#include "datasheet/DataGator.h"

#include <string>
#include <vector>

struct TGrid_Item {
    std::string Title, SuperFace, SubFace;
    TColor Color = 0;
    double G = 0;
};

class TGU_Grids_To_List : public TDataGator {
public:
    TGU_Grids_To_List(int Command, TSuperGrid* Sheet) : TDataGator(Command, Sheet, false) {}
    void Initialize() override;
    void Process_Row(int GatorRow) override;

    TGatorString* Title = nullptr;
    TGatorFile* Superface = nullptr;
    TGatorFile* Subface = nullptr;
    TGatorInteger* Color = nullptr;
    TGatorReal* G = nullptr;
    std::vector<int> External_Columns;
    TGrid_Item Grid_Item;
    std::vector<TGrid_Item> Grid_List;
    int Grid_List_Population = 0;
};
