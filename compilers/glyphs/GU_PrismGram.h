#pragma once
// The PrismGram (command 544, options and group name in PRISMGRAM): a direction diagram at the
// scene origin, one four-sided pyramid per row spanning its azimuth and inclination ranges,
// scaled by its length, coloured from a column or by length along the spectrum, with a flat or
// bevelled top and optionally mirrored through the origin. Angles and lengths carry no units.

#include "core/TypeDefs.h"
#include "datasheet/DataGator.h"

#include <vector>

class Zb3D_Object;
struct TScene_Element;

class TGU_PrismGram : public TDataGator {
public:
    TGU_PrismGram(int Command, TSuperGrid* Grid) : TDataGator(Command, Grid, false) {}

    void Initialize() override;
    void Process_Row(int GatorRow) override;

    TGatorInteger* Color = nullptr;
    TGatorReal* Min_Inclination = nullptr;
    TGatorReal* Max_Inclination = nullptr;
    TGatorReal* Min_Azimuth = nullptr;
    TGatorReal* Max_Azimuth = nullptr;
    TGatorReal* Length = nullptr;
    double Length_Multiplier = 0;
    bool Fixed_Color = false;
    bool Bidirectional = false;
    bool Bevel_Top = false;
    double Bevel_Factor = 0;
    TScene_Element* Primary_Group = nullptr;
    double Min_Length = 0, Max_Length = 0, Length_Range = 0;
    std::vector<int> External_Columns;
    Zb3D_Object* Zb3D = nullptr;

private:
    void Pyramid(TScene_Element* Row, TColor Color, double L, double Azi1, double Azi2, double Inc1, double Inc2);
};
