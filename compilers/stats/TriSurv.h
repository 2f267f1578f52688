#pragma once
// Survey stations located from compass-and-clinometer sightings (808, section TRISURV): rows
// give numbered points (with or without X, Y, Z) and sightings (station, target, azimuth,
// inclination). Each station without coordinates is placed at the mean of the plan crossings
// of the lines run back from its known targets, its elevation the mean of the elevations those
// lines reach there. Sightings to targets without coordinates take no part.

#include "datasheet/DataGator.h"

#include <cstdint>
#include <vector>

struct CP_Type {
    std::int32_t Row_Number = 0;
    std::int32_t Point_Number = 0;
    bool Defined = false;
    double X = 0, Y = 0, Z = 0;
};

struct Sighting_Type {
    std::int32_t Start = 0;
    std::int32_t Stop = 0;
    double Azimuth = 0, Inclination = 0;
};

class TTriSurv_Compiler : public TDataGator {
public:
    using TDataGator::TDataGator;

    // A file source: X, Y, Z, point, start, stop, azimuth, inclination columns of the loaded sheet.
    std::vector<int> External_Columns;
    // Three columns: the results go there (and the rows into Written_Rows) instead of X, Y, Z.
    std::vector<int> Output_Columns;
    std::vector<int> Written_Rows;

    void Initialize() override;
    void Process_Row(int GatorRow) override;
    bool Finalize() override;

    std::vector<CP_Type> CPs;
    std::vector<Sighting_Type> Sightings;

private:
    TGatorInteger* Point = nullptr;
    TGatorXY* XY = nullptr;
    TGatorReal* Z = nullptr;
    TGatorInteger* Start = nullptr;
    TGatorInteger* Stop = nullptr;
    TGatorReal* Azimuth = nullptr;
    TGatorReal* Inclination = nullptr;
    int x_column_ = -1, y_column_ = -1, z_column_ = -1;
};
