#pragma once
// Arrows (command 539, options POINTERS, group name in POINTERS3D): per row a tube with a cone
// at its tip, from the row's point along its direction and inclination, the whole arrow the
// row's length times the multiplier, coloured from a column or by length along the spectrum,
// with an optional label. Tube, cone and label offsets are percentages of the project's 3D
// diagram size.

#include "core/TypeDefs.h"
#include "datasheet/DataGator.h"

#include <vector>

class Zb3D_Object;
struct TScene_Element;

class TGU_Pointers : public TDataGator {
public:
    TGU_Pointers(int Command, TSuperGrid* Grid) : TDataGator(Command, Grid, false) {}

    void Initialize() override;
    void Process_Row(int GatorRow) override;

    TGatorString* Title = nullptr;
    TGatorInteger* Color = nullptr;
    TGatorXY* XY = nullptr;
    TGatorReal* Z = nullptr;
    TGatorReal* Direction = nullptr;
    TGatorReal* Inclination = nullptr;
    TGatorReal* Length = nullptr;
    double Length_Multiplier = 0;
    bool Fixed_Color = false;
    double Tube_Radius = 0, Cone_Radius = 0, Cone_Height = 0;
    bool Plot_Labels = false;
    Font3d Font{};
    double X_Offset = 0, Y_Offset = 0, Z_Offset = 0;
    TScene_Element* Primary_Group = nullptr;
    double Min_Length = 0, Length_Range = 0;
    // X, Y, Z, direction, inclination, length, name, colour.
    std::vector<int> External_Columns;
    Zb3D_Object* Zb3D = nullptr;
};
