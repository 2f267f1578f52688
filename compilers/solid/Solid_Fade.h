#pragma once
// TSolid_Fade_Compiler (command 985, SOLID_FADE): grows a solid outward into its null voxels ring
// by ring; each new voxel is the inverse-square average of the valued voxels within two node
// steps times a decay factor, so values fade away from the modelled body. Growth along a compass
// sector can decay at its own rate; low values can be removed first and the voxels above a
// surface grid last. Main thread (standby window, octree queries).

#include <string>

class TSolid;

class TSolid_Fade_Compiler {
public:
    // Reads the SOLID_FADE options.
    TSolid_Fade_Compiler();
    // Loads Input_File, filters it and saves it as Output_File; true when saved.
    bool Process();
    // The filter on a loaded solid; false after an abort or an unusable truncation surface.
    bool Process_Solid(TSolid& Solid);

    std::string Input_File;
    std::string Output_File;
    bool PreFilter = false;
    double PreFilter_Threshold = 0;
    bool Surface_Truncation = false;
    std::string Surface_File;
    double Decay = 0;  // percent per ring
    bool Unidirectional = false;
    int Azimuth = 0;
    double On_Trend_Decay = 0;  // percent per ring along the favoured sector
};

// Whether the compass azimuth lies in the sector Low..High, which wraps past 0 when Low > High.
bool In_Azimuth_Sector(double Azimuth, double Low, double High);
