#pragma once
// Point sets from a datasheet file that is not the open datasheet: a hidden sheet loads the
// file, a row processor walks its enabled rows and the points are handed back. TXYZ_Loader reads
// X, Y and Z columns (optionally a constant elevation, a resampled path at 0.4-unit spacing and
// smoothing passes); TResistivity_Loader reads distance, elevation and resistivity; TPolygon_Loader
// distance and elevation. Column 2 is the first data column. Main thread only.
//
// Missing or unusable required columns are reported by the column definitions, which stop the
// walk; the loaders then hand back what they read (nothing). A file that is not a datasheet is
// reported by the sheet's loader.

#include "core/VnUnits.h"
#include "datasheet/DataGator.h"
#include "datasheet/Particle_Core.h"

#include <string>

class TXYZ_Loader : public TDataGator {
public:
    using TDataGator::TDataGator;
    void Initialize() override;
    void Process_Row(int GatorRow) override;
    // At least one point: resampled and smoothed as asked, true. The base finalisation follows.
    bool Finalize() override;
    // A path of two or more points becomes one with a point every 0.4 units along each leg
    // (every new point with ID -1); Resample_Anchored puts (first X, first Y, 0) in front.
    void Resample_Points();

    int x_col = 2, y_col = 3, z_col = 4;
    TGatorXY* xy = nullptr;
    TGatorReal* z = nullptr;
    TParticles Particles;
    bool override_elevations = false;
    double elevation = 0;
    bool resample = false;
    bool Resample_Anchored = false;
    int smoothing = 0;
    TVN_Units XY_Output_Units = Units_Undefined;
    TVN_Units Z_Output_Units = Units_Undefined;
};

// Distance (column 2) and elevation (column 3), Z3 0.
class TPolygon_Loader : public TDataGator {
public:
    using TDataGator::TDataGator;
    void Initialize() override;
    void Process_Row(int GatorRow) override;
    bool Finalize() override;

    TGatorReal* Distance = nullptr;
    TGatorReal* Elevation = nullptr;
    TParticles Particles;
    TVN_Units Distance_Output_Units = Units_Undefined;
    TVN_Units Elevation_Output_Units = Units_Undefined;
};

// The same with the resistivity of column 4 (no units) as Z3.
class TResistivity_Loader : public TPolygon_Loader {
public:
    using TPolygon_Loader::TPolygon_Loader;
    void Initialize() override;
    void Process_Row(int GatorRow) override;

    TGatorReal* Resistivity = nullptr;
};

// The points of the file's X, Y (and Z) columns; true when at least Minimum_Count were read
// (particles holds what was read either way).
bool Load_Particles_From_Datasheet(const std::string& XML_File_Name, TParticles& particles, bool Override_Elevations,
                                   double Elevation, int Minimum_Count, bool Resample, bool Anchored, int Smoothing,
                                   TVN_Units XY_Units, TVN_Units Z_Units, int X_Column = 2, int Y_Column = 3,
                                   int Z_Column = 4);
// Distance, elevation and resistivity of columns 2, 3 and 4; true with at least one point.
bool Load_Resistivity_From_Datasheet(const std::string& XML_File_Name, TParticles& particles,
                                     TVN_Units Distance_Units, TVN_Units Elevation_Units);
// Distance and elevation of columns 2 and 3 (Z3 0); true with at least one point.
bool Load_Profile_Polygon_From_Datasheet(const std::string& XML_File_Name, TParticles& particles,
                                         TVN_Units Distance_Units, TVN_Units Elevation_Units);
