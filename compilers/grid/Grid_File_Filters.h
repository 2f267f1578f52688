#pragma once
// Five grid-file filters, each reading one grid and saving a new one:
//
// TFirstDerivative (1052, GRID_FIRST_DERIVATIVE): the slope along DIRECTION degrees from +X by
// central differences; an edge node uses the one defined pair it has, a node with neither pair
// is 0, a null node stays null.
// grid_min_area_filter_object (299, GRID_MIN_AREA_FILTER): the 4-connected areas of nodes at or
// above MIN_VALUE keep their values when their area is at least MIN_AREA; every other defined
// node becomes 0 and null nodes stay null.
// TGrid_Distance_Filter_Compiler (987, GRID_DISTANCE_FILTER): defined nodes farther than
// CUTOFF_DISTANCE (percent of the project's 2D size) from every control point take REPLACEMENT.
// TGridDensity (285, GRID_DENSITY with VOLUMETRICS DENSITY_FACTOR) and TGridFaulted (249,
// GRID_FAULT_FLAG) run the grid-method density conversion and fault-flag change.
//
// Add_Grid_Filter_Rows registers the five commands; all but 249 show the output grid and export
// it where GRID_EXPORT EXPORT is on.

#include <string>

class TCommand_Registry;
struct TParticles;
class TSuperGrid;
class TVN_Grid;

class TFirstDerivative {
public:
    TFirstDerivative(std::string AnInputGrid, std::string AnOutputGrid, double ADirection);
    bool Process();

    double Direction = 0;
    std::string InputGrid, OutputGrid;
};

class grid_min_area_filter_object {
public:
    grid_min_area_filter_object();
    bool Process();

    std::string grid_1_name, grid_2_name;
    double min_value = 0;
    double min_area = 0;
};

class TGrid_Distance_Filter_Compiler {
public:
    explicit TGrid_Distance_Filter_Compiler(TSuperGrid* A_SuperGrid);
    bool Process();

    TSuperGrid* SuperGrid = nullptr;  // not owned
    int X_Column = 0, Y_Column = 0;
    std::string Input_File, Output_File;
    double Cutoff_Distance = 0;
    double Replacement = 0;

private:
    bool Run();
};

class TGridDensity {
public:
    TGridDensity();
    bool Process();

    std::string input_file, output_file;
    double conversion_factor = 0;
};

class TGridFaulted {
public:
    TGridFaulted();
    bool Process();

    std::string input_file, output_file;
    bool fault_flag = false;
};

// The minimum-area filter of 299 and the distance filter of 987 (Cutoff in the grid's units), in
// place on a loaded grid. Both run column by column on the program's pool, with the same result
// for any number of workers; false when the run is stopped (the grid then unfinished).
bool Min_Area_Filter(TVN_Grid& Grid, double Min_Value, double Min_Area);
bool Distance_Filter(TVN_Grid& Grid, const TParticles& Points, double Cutoff, double Replacement);

void Add_Grid_Filter_Rows(TCommand_Registry& Registry);
