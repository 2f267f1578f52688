#pragma once
// Depth fade (1000, section SOLID_DEPTH_FADE): below a threshold surface every voxel becomes
// the voxel above it times DECREMENT, walking each column downward from the layer under the
// top, so values decay geometrically from the last voxel above the surface. The top layer never
// changes; a column whose threshold is null stays as it is; a voxel under a null one keeps its
// value and the layers below fade from it.
//
// Threshold (METHOD): 0 the enabled boreholes' total-depth elevations, gridded by inverse
// distance on the model's plan lattice into a temporary grid; 1 FIXED_ELEVATION; 2 GRID_FILE,
// read at the model's columns (another layout is resampled once the check allows it). Other
// methods are refused before anything is read. Reads INPUT_FILE, writes OUTPUT_FILE with its
// metadata lines cleared; nothing is written on any failure.

#include <string>

class TCommand_Registry;
class TSolid;
class TSuperGrid;
class TVN_Grid;

class TSolid_Depth_Fade_Compiler {
public:
    // Reads the options.
    TSolid_Depth_Fade_Compiler();
    bool Process();

    std::string Input_File, Output_File;
    int Threshold_Method = 0;
    double Fixed_Elevation = 0;
    std::string Grid_File;
    double Decrement = 0;
    TSuperGrid* SuperGrid = nullptr;   // not owned
};

// The fade on a model in memory: Threshold is read by column index (null there: the column
// stays); without a grid every column uses Fixed_Elevation.
void Depth_Fade_Solid(TSolid& Solid, const TVN_Grid* Threshold, double Fixed_Elevation, double Decrement);

void Add_Solid_Depth_Fade_Rows(TCommand_Registry& Registry);
