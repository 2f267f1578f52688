#pragma once
// 3D tags (command 1045, options and group name in TAG3D): per row a cone whose tip touches the
// point, a leader from the cone's base to the label elevation and a label there, all in the one
// output group; points removed by the project's spatial filter get no tag. Add_3D_Tags runs it
// over the current datasheet or over the file source its section names.

#include "core/TypeDefs.h"
#include "datasheet/DataGator.h"

#include <memory>
#include <vector>

class TSpatial_Filter;
class Zb3D_Object;
struct TScene_Element;

class TGU_Tag3D : public TDataGator {
public:
    TGU_Tag3D(int Command, TSuperGrid* Grid);
    ~TGU_Tag3D() override;

    bool ProcessMe() override;
    void Process_Row(int GatorRow) override;
    bool Finalize() override;

    // X, Y, Z, label elevation, label.
    std::vector<int> External_Columns;
    Zb3D_Object* Zb3D = nullptr;
    TGatorXY* XY = nullptr;
    TGatorReal* Z = nullptr;
    TGatorReal* Z_Label = nullptr;
    TGatorString* Label_Data = nullptr;
    std::unique_ptr<TSpatial_Filter> Spatial_Filter;
    TScene_Element* Primary_Group = nullptr;
    Font3d Label_Font{};
    int Label_Angle = 0;
    double Offset = 0;
    LType Line_Style{};
    double Cone_Radius = 0, Cone_Height = 0;
};

// The tags over Grid, or over the TAG3D file source (DATA_SOURCE 1 or 2) when there is one; a
// source that cannot be loaded answers false at once, a failed run also writes
// "ERROR: Unable to add 3D tags.".
bool Add_3D_Tags(Zb3D_Object& Scene, TSuperGrid* Grid);
