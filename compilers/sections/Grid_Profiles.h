#pragma once
// TGU_Grid_Profiles draws one surface profile per enabled datasheet row along a panel: the row
// names the grid file and, in optional columns, its caption, line style ("style/width/colour/
// amplitude") and symbol ("number/colour"). The columns come from GRID_SLICE GRID_COLUMN,
// CAPTION_COLUMN, STYLE_COLUMN and SYMBOL_COLUMN, or from a column map of four entries; labels
// and symbols from the other GRID_SLICE keys. A row whose grid cannot be drawn is reported by
// the profile and the walk goes on. Main thread only.

#include "core/TypeDefs.h"
#include "datasheet/DataGator.h"

#include <cstdint>
#include <vector>

class TSuperGrid;
class Zb2D_Object;

class TGU_Grid_Profiles : public TDataGator {
public:
    TGU_Grid_Profiles(std::uint32_t Command, TSuperGrid* Datasheet);

    TGatorFile* Grid_Name = nullptr;
    TGatorString* Profile_Caption = nullptr;
    TGatorString* Line_Style = nullptr;
    TGatorString* Symbology = nullptr;
    bool Add_Labels = false;
    TColor Label_Color = 0;
    double Label_Size = 0;
    double Label_Spacing = 0;
    bool Label_Opaque = false;
    TColor Label_Background = 0;
    bool Add_Symbols = false;
    std::vector<std::int32_t> External_Columns;
    xy_type P1{}, P2{};
    Zb2D_Object* Zb2D = nullptr;
    double X_Start = 0;

    void Initialize() override;
    void Process_Row(int GatorRow) override;
};
