#pragma once
// One axis-aligned box per row centred on its point, each face an image from a file column and
// left open without one (command 527, options and group name in PICCUBE). The box is a group
// named after the row's title; a face naming a missing file skips the whole row.

#include "core/TypeDefs.h"
#include "datasheet/DataGator.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class Zb3D_Object;
struct TScene_Element;

class TGU_ImageCubes : public TDataGator {
public:
    TGU_ImageCubes(int Command, TSuperGrid* Grid);
    ~TGU_ImageCubes() override;

    void Initialize() override;
    void Process_Row(int GatorRow) override;

    TGatorString* Title = nullptr;
    TGatorXY* XY = nullptr;
    TGatorReal* Z = nullptr;
    TGatorReal* Width = nullptr;
    TGatorReal* Depth = nullptr;
    TGatorReal* Height = nullptr;
    // Top, base, west, east, south, north. Read by the row itself, not by the row loop: a blank
    // face cell leaves the face open instead of refusing the row.
    std::array<std::unique_ptr<TGatorFile>, 6> Faces;
    std::string group_name;
    bool fixed_size = false;
    double Fixed_Width = 0, Fixed_Depth = 0, Fixed_Height = 0;
    bool Transparent = false;
    TColor Transparent_Color = 0;
    int Tolerance = 0;
    TScene_Element* Primary_Group = nullptr;
    std::vector<int> External_Columns;
    Zb3D_Object* Zb3D = nullptr;
};
