#pragma once
// Tubes between two points per row (command 809), in uniform or per-row colour, or wrapped in
// an image: stretched over the whole tube or tiled along it every IMAGE_LENGTH. Options in
// TUBES, the group name in TUBES3D. Tiling with an IMAGE_LENGTH of 0 or less is refused before
// the first row (it would never reach the tube's end).

#include "core/TypeDefs.h"
#include "datasheet/DataGator.h"

#include <string>
#include <vector>

class Zb3D_Object;
struct TScene_Element;

class TGU_Cylinders : public TDataGator {
public:
    TGU_Cylinders(int Command, TSuperGrid* Grid) : TDataGator(Command, Grid, false) {}

    void Initialize() override;
    void Process_Row(int GatorRow) override;

    TGatorString* Name = nullptr;
    TGatorXY* P1 = nullptr;
    TGatorXY* P2 = nullptr;
    TGatorReal* Z1 = nullptr;
    TGatorReal* Z2 = nullptr;
    int Draw_Type = 0;
    TColor UniColor = 0;
    TGatorInteger* VariColor = nullptr;
    std::string UniImage;
    TGatorFile* VariImage = nullptr;
    bool Stretch = false;
    double Length = 0;
    TGatorReal* Radius = nullptr;
    bool Uniform_Radius = false;
    double Fixed_Radius = 0;
    TScene_Element* Primary_Group = nullptr;
    std::vector<int> External_Columns;
    Zb3D_Object* Zb3D = nullptr;
};
