#pragma once
// Row processors over a datasheet survey (one station a row: measured depth, azimuth,
// inclination): TVnDat2MaxDepth finds the deepest station (0 when every depth is at or below 0)
// and TVnDat2Worm builds the path from a collar through the stations. Rows whose use flag is
// "0" or whose values are not numbers add nothing. TVnDat2Worm reads BH_INCLINATION CONVENTION
// and stores each converted inclination back into the row's value; the path steps by the
// project's vertical resolution, its azimuths filtered as the project asks.

#include "boreholes/Worm.h"
#include "core/VnUnits.h"
#include "datasheet/DataGator.h"

#include <memory>

class TVnDat2MaxDepth : public TDataGator {
public:
    using TDataGator::TDataGator;
    void Initialize() override;
    void Process_Row(int GatorRow) override;

    int Depth_Column = -1;
    TVN_Units Depth_Output_Units = Units_Undefined;
    double Max_Depth = 0;
    TGatorReal* Depth = nullptr;
};

class TVnDat2Worm : public TDataGator {
public:
    using TDataGator::TDataGator;
    void Initialize() override;
    void Process_Row(int GatorRow) override;
    bool Finalize() override;

    int Depth_Column = -1, Azimuth_Column = -1, Inclination_Column = -1;
    TVN_Units Z_Output_Units = Units_Undefined;
    double Initial_X = 0, Initial_Y = 0, Initial_Z = 0;
    double Total_Depth = 0;
    int Dip_Convention = 0;
    TGatorReal* Depth = nullptr;
    TGatorReal* Azimuth = nullptr;
    TGatorReal* Inclination = nullptr;
    // The path, made by Initialize; it lives as long as the processor.
    std::unique_ptr<TWorm> Wormey;
};
