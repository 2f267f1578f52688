#pragma once
// The UrchinGram (command 819, options and group name in URCHINGRAM): a direction diagram at
// the scene origin, one spine per row (a tube with a cone beyond its tip) along its direction
// and inclination, scaled by its length, coloured from a column or by length along the
// spectrum, optionally mirrored through the origin. Tube and cone sizes are percentages of the
// longest drawn spine.

#include "core/TypeDefs.h"
#include "datasheet/DataGator.h"

#include <vector>

class Zb3D_Object;
struct TScene_Element;

class TGU_UrchinGram : public TDataGator {
public:
    TGU_UrchinGram(int Command, TSuperGrid* Grid) : TDataGator(Command, Grid, false) {}

    void Initialize() override;
    void Process_Row(int GatorRow) override;

    TGatorInteger* Color = nullptr;
    TGatorReal* Direction = nullptr;
    TGatorReal* Inclination = nullptr;
    TGatorReal* Length = nullptr;
    double Length_Multiplier = 0;
    bool Fixed_Color = false;
    double Tube_Radius = 0, Cone_Radius = 0, Cone_Height = 0;
    bool Bidirectional = false;
    TScene_Element* Primary_Group = nullptr;
    double Min_Length = 0, Max_Length = 0, Length_Range = 0;
    std::vector<int> External_Columns;
    Zb3D_Object* Zb3D = nullptr;

private:
    void Spine(TScene_Element* Row, TColor Color, double L, double Direction, double Inclination);
};
