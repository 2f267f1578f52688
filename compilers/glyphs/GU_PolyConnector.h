#pragma once
// The polyline connector (command 542, options GU_POLYCONNECTOR, group name in POLYCONNECTOR):
// per row two point files (datasheet files, X, Y, Z in their first three data columns), each a
// closed polyline, and one triangle list joining every edge of the first with every edge of the
// second (six vertices per pair of edges). A file without at least two points skips the row.

#include "datasheet/DataGator.h"

#include <vector>

class Zb3D_Object;
struct TScene_Element;

class TGU_Poly_Connector : public TDataGator {
public:
    TGU_Poly_Connector(int Command, TSuperGrid* Grid) : TDataGator(Command, Grid, false) {}

    void Initialize() override;
    void Process_Row(int GatorRow) override;

    TGatorString* Segment_Name = nullptr;
    TGatorFile* File_A = nullptr;
    TGatorFile* File_B = nullptr;
    TGatorInteger* Segment_Color = nullptr;
    TScene_Element* Primary_Group = nullptr;
    // File A, file B, colour, name; used only with all four.
    std::vector<int> External_Columns;
    Zb3D_Object* Zb3D = nullptr;

private:
    TVN_Units XY_Units = Units_Undefined, Z_Units = Units_Undefined;
};
