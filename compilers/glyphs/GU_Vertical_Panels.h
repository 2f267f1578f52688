#pragma once
// Vertical image panels (command 827, options V_PANELS and VERTICAL_IMAGE, group name in
// VPANELS): per row an image standing between two map points and two elevations. With margins
// the given corners are those of a calibration rectangle inside the image and the panel grows
// by the pixel margins (per row, or the same for all); a row whose margins leave no inner
// rectangle is refused alone. Optionally a tube follows a grid surface along each panel,
// broken where the grid has no data; a grid that cannot be loaded switches the tube off.

#include "core/TypeDefs.h"
#include "datasheet/DataGator.h"

#include <memory>
#include <string>
#include <vector>

class TVN_Grid;
class Zb3D_Object;
struct TScene_Element;

class TGU_VertPanels : public TDataGator {
public:
    TGU_VertPanels(int Command, TSuperGrid* Grid);
    ~TGU_VertPanels() override;

    void Initialize() override;
    void Process_Row(int GatorRow) override;
    bool Finalize() override;

    TGatorString* Layer_Name = nullptr;
    TGatorFile* File_Name = nullptr;
    TGatorXY* P1 = nullptr;
    TGatorXY* P2 = nullptr;
    TGatorReal* Z1 = nullptr;
    TGatorReal* Z2 = nullptr;
    TGatorInteger* Left_Column = nullptr;
    TGatorInteger* Right_Column = nullptr;
    TGatorInteger* Top_Column = nullptr;
    TGatorInteger* Base_Column = nullptr;
    std::string Group_Name;
    bool Transparent = false;
    TColor Transparent_Color = 0;
    int Tolerance = 0;
    TScene_Element* Primary_Group = nullptr;
    bool Margins = false, Uniform_Margins = false;
    int Left_Margin = 0, Right_Margin = 0, Top_Margin = 0, Base_Margin = 0;
    bool Include_Grid_Profile = false;
    std::string Grid_Name;
    TColor Tube_Color = 0;
    double Tube_Radius = 0;
    std::unique_ptr<TVN_Grid> Grid;
    std::vector<int> External_Columns;
    Zb3D_Object* Zb3D = nullptr;
};
