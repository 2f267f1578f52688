#pragma once
// A solid sampled along borehole paths into point data (SOLID2PDATA, command 1046): every
// INTERVAL of measured depth from the collar to the path's end, the voxel nearest the path
// point becomes a row (depth, value) of the point-data track TRACK. Each processed borehole's
// rows of that track are replaced in one savepoint, and only once its path is known; a borehole
// without a path keeps its rows. Null voxels and points outside the solid give no row.

#include <string>

class Tdmf;

class TSolid_2_Pdata {
public:
    // Reads section SOLID2PDATA.
    TSolid_2_Pdata();
    std::string Solid_Name, Track;
    double Interval = 0;
    // 0: the borehole Borehole_Name; 1: the enabled boreholes; otherwise all.
    int Which_Boreholes = 0;
    std::string Borehole_Name;

    bool Process(Tdmf& Database);
};

// Command 1046 on the open project database.
bool Run_Solid_To_Pdata();
