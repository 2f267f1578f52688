#pragma once
// The circle-gram chart (command 1053): each datasheet row one ring sector ("band") given by two
// radii, two azimuths, a colour and a caption. The radii are normalised over all rows onto 0 .. 1
// and turned inside out, so the smallest value lies on the rim and the largest at the centre;
// each caption stands outside the circle at the band's middle azimuth (or its own) with a leader.

#include "datasheet/DataGator.h"

#include <cstdint>
#include <string>
#include <vector>

class Zb2D_Object;

class TCircleGram_Compiler : public TDataGator {
public:
    struct TBand {
        std::string Caption;
        double Min_Radius = 0, Max_Radius = 0;
        std::int32_t Fill_Color = 0;
        double Azi_1 = 0, Azi_2 = 0, Azimuth_Offset = 0, Radius_Offset = 0;
    };

    using TDataGator::TDataGator;
    bool ProcessMe() override;
    void Initialize() override;
    void Process_Row(int GatorRow) override;
    // False, with nothing drawn, when there is no band.
    bool Finalize() override;

    std::vector<int> External_Columns;
    std::vector<TBand> Bands;
    Zb2D_Object* Zb2D = nullptr;
    TGatorString* Caption = nullptr;
    TGatorReal* Radius_1 = nullptr;
    TGatorReal* Radius_2 = nullptr;
    TGatorInteger* Fill_Color = nullptr;
    TGatorReal* Azi_1 = nullptr;
    TGatorReal* Azi_2 = nullptr;
    TGatorReal* Azimuth_Offset = nullptr;
    TGatorReal* Radius_Offset = nullptr;
};
