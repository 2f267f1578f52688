#pragma once
// The 3D polyline (command 535): the rows of the datasheet, or of a loaded source, in row order
// are the vertices of one chain, and every consecutive pair becomes a capped "Segment" cylinder
// of one radius and colour under a scene group. Options: section "POLYLINE_3D" (columns, radius,
// colour) and "PLINE3D" OUTPUT_3D_GROUP (the group's name).

#include "core/TypeDefs.h"
#include "datasheet/DataGator.h"

#include <string>

class TScene_Element;
class TSuperGrid;
class Zb3D_Object;

class TPolyline_3D_Compiler : public TDataGator {
public:
    TPolyline_3D_Compiler(int user_op_type, TSuperGrid* user_datagrid);

    void Initialize() override;
    void Process_Row(int GatorRow) override;

    // Columns of a loaded source; 0 or below: the option columns of the datasheet.
    int External_X = 0, External_Y = 0, External_Z = 0;
    TGatorReal* Elevation = nullptr;
    TGatorXY* XY = nullptr;
    std::string Title;
    double Radius = 0;
    TColor Color = 0;
    TScene_Element* Primary_Group = nullptr;
    bool First_Point = true;
    xyz_type Previous{};
    Zb3D_Object* Zb3D = nullptr;
};
