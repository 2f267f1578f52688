#pragma once
// A vertical wall along the rows' points (command 521, options PERIMETER_3D, group name in
// PERIMETER3D): one triangle strip "Vertices" taking per row the point at its lower and then at
// its upper elevation, so neighbouring points make two triangles; the wall is open at its ends.
// From a coordinate source the four columns come in External_X .. External_Max.

#include "datasheet/DataGator.h"

class Zb3D_Object;
struct TScene_Element;

class TGU_PerimPlot : public TDataGator {
public:
    TGU_PerimPlot(int Command, TSuperGrid* Grid) : TDataGator(Command, Grid, false) {}

    void Initialize() override;
    void Process_Row(int GatorRow) override;

    TGatorXY* XY = nullptr;
    TGatorReal* Z_Min = nullptr;
    TGatorReal* Z_Max = nullptr;
    TColor color = 0;
    TScene_Element* Primary_Group = nullptr;
    TScene_Element* Secondary_Group = nullptr;
    // 0 or less in External_X: the columns come from the options.
    int External_X = 0, External_Y = 0, External_Min = 0, External_Max = 0;
    Zb3D_Object* Zb3D = nullptr;
};
