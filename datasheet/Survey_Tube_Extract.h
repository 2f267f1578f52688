#pragma once
// Row processors for geometry that is not a plain point: the stations of a downhole
// orientation survey (depth, azimuth, inclination) and straight tube segments (two end points
// and a radius). No spatial filter applies.
//
// Survey inclinations are stored in the program's convention (from the horizontal, down = -90)
// whatever the project's convention "BH_INCLINATION" "CONVENTION" says: 0 keeps the value, 1
// (from the vertical, down = 0) subtracts 90, 2 (from the horizontal, down = +90) negates it.

#include "datasheet/DataGator.h"
#include "datasheet/Particle_Core.h"

// Inclination of a convention in the program's convention; other conventions keep the value.
double Inclination_From_Convention(double Value, int Convention);

class TExtract_DSurvey : public TDataGator {
public:
    using TDataGator::TDataGator;
    void Initialize() override;
    void Process_Row(int GatorRow) override;

    int Depth_Column = -1, Azimuth_Column = -1, Inclination_Column = -1;
    TGatorReal* Depth = nullptr;
    TGatorReal* Azimuth = nullptr;
    TGatorReal* Inclination = nullptr;
    TParticles Particles;
    int Dip_Convention = 0;
};

class TExtract_Tubes : public TDataGator {
public:
    using TDataGator::TDataGator;
    void Initialize() override;
    void Process_Row(int GatorRow) override;

    int X1_Column = -1, Y1_Column = -1, Z1_Column = -1, X2_Column = -1, Y2_Column = -1, Z2_Column = -1, Radius_Column = -1;
    TGatorXY* P1 = nullptr;
    TGatorReal* Z1 = nullptr;
    TGatorXY* P2 = nullptr;
    TGatorReal* Z2 = nullptr;
    TGatorReal* Radius = nullptr;
    TParticles Particles;
};

// Stations in datasheet order; false (with the point-set check's message) without a station.
bool DSurvey_To_Particles(TSuperGrid* Grid, int Depth_Column, int Azimuth_Column, int Inclination_Column, TParticles& Particles);
// Tubes of the enabled rows in datasheet order (start X1 Y1 Z1, end X2 Y2 Z2, Radius); false,
// with the point-set check's message, without a tube.
bool Datasheet_Tubes_To_Particles(TSuperGrid* Grid, int X1_Column, int Y1_Column, int Z1_Column, int X2_Column, int Y2_Column, int Z2_Column,
                        int Radius_Column, TParticles& Particles);
