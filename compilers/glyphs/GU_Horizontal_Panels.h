#pragma once
// Horizontal image panels (command 331, options H_PANELS, group name in HPANELS): per row an
// image file laid flat at one elevation over four map corners (south-west, north-west,
// north-east, south-east), optionally with one colour transparent.

#include "core/TypeDefs.h"
#include "datasheet/DataGator.h"

#include <string>
#include <vector>

class Zb3D_Object;
struct TScene_Element;

class TGU_HorPanels : public TDataGator {
public:
    TGU_HorPanels(int Command, TSuperGrid* Grid) : TDataGator(Command, Grid, false) {}

    void Initialize() override;
    void Process_Row(int GatorRow) override;

    TGatorString* Layer_Name = nullptr;
    TGatorFile* File_Name = nullptr;
    TGatorXY* P1 = nullptr;
    TGatorXY* P2 = nullptr;
    TGatorXY* P3 = nullptr;
    TGatorXY* P4 = nullptr;
    TGatorReal* Z = nullptr;
    std::string Group_Name;
    bool Transparent = false;
    TColor Transparent_Color = 0;
    int Tolerance = 0;
    TScene_Element* Primary_Group = nullptr;
    std::vector<int> External_Columns;
    Zb3D_Object* Zb3D = nullptr;
};
