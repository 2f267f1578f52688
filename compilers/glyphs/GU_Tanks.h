#pragma once
// Storage tanks as capped cylinders, one group per row named after the row, with an optional
// label above each: horizontal tanks between two map points at one elevation (command 332,
// options H_TANKS, group name in HTANKS) and upright tanks on one point (command 828, options
// V_TANKS, group name in VTANKS; a negative height grows downward from the base point).

#include "core/TypeDefs.h"
#include "datasheet/DataGator.h"

#include <string>
#include <vector>

class Zb3D_Object;
struct TScene_Element;

class TGU_HorTanks : public TDataGator {
public:
    TGU_HorTanks(int Command, TSuperGrid* Grid) : TDataGator(Command, Grid, false) {}

    void Initialize() override;
    void Process_Row(int GatorRow) override;

    TGatorString* Tank_Name = nullptr;
    TGatorXY* P1 = nullptr;
    TGatorXY* P2 = nullptr;
    TGatorReal* Z1 = nullptr;
    TGatorReal* Radius = nullptr;
    TGatorReal* Offset = nullptr;
    TGatorInteger* Color = nullptr;
    bool Plot_Labels = false;
    TScene_Element* Primary_Group = nullptr;
    Font3d Font{};
    std::vector<int> External_Columns;
    Zb3D_Object* Zb3D = nullptr;
};

class TGU_VertTanks : public TDataGator {
public:
    TGU_VertTanks(int Command, TSuperGrid* Grid) : TDataGator(Command, Grid, false) {}

    void Initialize() override;
    void Process_Row(int GatorRow) override;

    TGatorString* Tank_Name = nullptr;
    TGatorXY* P1 = nullptr;
    TGatorReal* Z1 = nullptr;
    TGatorReal* Radius = nullptr;
    TGatorReal* Height = nullptr;
    TGatorReal* Offset = nullptr;
    TGatorInteger* Color = nullptr;
    bool Plot_Labels = false;
    TScene_Element* Primary_Group = nullptr;
    Font3d Font{};
    std::vector<int> External_Columns;
    Zb3D_Object* Zb3D = nullptr;
};
