#pragma once
// One triangle per row from three 3D points in a colour from a column, filled or as an outline
// (command 806, options TRIANGLES_3D, group name in TRIANGLES3D).

#include "datasheet/DataGator.h"

#include <vector>

class Zb3D_Object;
struct TScene_Element;

class TGU_Triangles : public TDataGator {
public:
    TGU_Triangles(int Command, TSuperGrid* Grid) : TDataGator(Command, Grid, false) {}

    void Initialize() override;
    void Process_Row(int GatorRow) override;

    TGatorInteger* Color = nullptr;
    TGatorXY* XY1 = nullptr;
    TGatorXY* XY2 = nullptr;
    TGatorXY* XY3 = nullptr;
    TGatorReal* Z1 = nullptr;
    TGatorReal* Z2 = nullptr;
    TGatorReal* Z3 = nullptr;
    bool Outline = false;
    TScene_Element* Primary_Group = nullptr;
    std::vector<int> External_Columns;
    Zb3D_Object* Zb3D = nullptr;
};
