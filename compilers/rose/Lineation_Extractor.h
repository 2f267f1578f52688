#pragma once
// The lineation extractor: a row processor that reads one lineation (bearing and length) per
// enabled row of a datasheet, either from a bearing column (plain degrees or quadrant texts
// such as N30E; length 1; a blank cell adds nothing) or from the two end points of a line
// (the azimuth from the first point to the second and their distance). GENERAL DECLINATION is
// added to every bearing with no wrap into 0..360, so a bearing may end above 360. The creator
// sets the mode and the columns, runs ProcessMe and reads Lineations.

#include "datasheet/DataGator.h"
#include "gridding/VN_Grid.h"

#include <vector>

class TLineation_Extractor : public TDataGator {
public:
    using TDataGator::TDataGator;
    void Initialize() override;
    void Process_Row(int GatorRow) override;

    TGatorString* Bearing_String = nullptr;
    TGatorReal* X1 = nullptr;
    TGatorReal* Y1 = nullptr;
    TGatorReal* X2 = nullptr;
    TGatorReal* Y2 = nullptr;
    double Declination_Correction = 0;
    bool Extract_From_Endpoints = false;
    int Bearing_Column = 0;
    int X1_Column = 0, Y1_Column = 0, X2_Column = 0, Y2_Column = 0;
    std::vector<TLineation> Lineations;
};
