#pragma once
// Flow paths as chains of tube segments (command 228, options FLOWLINE, group "Flowlines"):
// consecutive rows sharing a path name are the path's points in order, each point after the
// first adds a tube from the point before. A path name that differs from the previous row's
// (case matters) starts a new cylinders element, even when the name was used earlier.

#include "datasheet/DataGator.h"

#include <string>
#include <vector>

class Zb3D_Object;
struct TScene_Element;

class TGU_FlowLines : public TDataGator {
public:
    TGU_FlowLines(int Command, TSuperGrid* Grid) : TDataGator(Command, Grid, false) {}

    void Initialize() override;
    void Process_Row(int GatorRow) override;

    TGatorString* Path = nullptr;
    TGatorXY* XY = nullptr;
    TGatorReal* Z = nullptr;
    TGatorInteger* Color = nullptr;
    double Radius = 0;
    double x_previous = -1, y_previous = -1, z_previous = -1;
    std::string previous_path = "Undefined";
    TScene_Element* Primary_Group = nullptr;
    TScene_Element* Sub_Group = nullptr;
    std::vector<int> External_Columns;
    Zb3D_Object* Zb3D = nullptr;
};
