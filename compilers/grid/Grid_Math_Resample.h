#pragma once
// Grid math and grid resampling.
//
// TGrid_Math_Compiler (GRIDMATH, command 978) runs the switched-on operations OP_01 .. OP_10 in
// ascending order, each on the result of the one before, and saves the last result (the primary
// grid itself when none is on) as OUTPUT_FILE. The node rule and the null policies are
// Grid_Math's.
//
// TGrid_Resample_Compiler (GRID_RESAMPLE, command 308) carries an input grid onto a grid with
// the project's lattice by the nearest node, an inverse-distance-squared average of the nearest
// 4, 9 or 16 input nodes, or the nearest valid input node in each of SECTORS angular sectors.
// The sector search finds its nodes through a k-d tree and gives what a scan over every valid
// input node gives, ties between equally near nodes included.
//
// Both answer true when the output grid was written; nothing is written otherwise. Main thread
// only (the nodes themselves are computed on the program's pool).

#include "modelling/Model_Math.h"

#include <memory>
#include <string>
#include <vector>

class TCommand_Registry;
class TVN_Grid;

class TGrid_Math_Compiler {
public:
    // Reads GRIDMATH; the switched-on operations in ascending order.
    TGrid_Math_Compiler();
    bool Process();

    std::vector<std::unique_ptr<TOpValues>> Ops;
    std::string Grid_00_Name;
    std::string Output_Name;
    int Null_Logic = 0;
    double Null_Result = 0;
    double Null_Value = 0;
};

class TGrid_Resample_Compiler {
public:
    // Reads GRID_RESAMPLE.
    TGrid_Resample_Compiler();
    bool Process();

    std::string input_file;
    std::string output_file;
    double Replacement = 0;
    int Filter_Style = 0;
    bool Sector_Based = false;
    bool Nearest_Neighbor = false;
    int Sectors = 0;
    bool Use_Null = false;
    bool Interpolate_Outside = false;
};

// The three methods on a loaded input grid into Output (sized and filled with null by the
// caller). Replacement is the value of output nodes outside the input extent.
void Resample_Nearest_Node(const TVN_Grid& Input, TVN_Grid& Output, double Replacement, bool Interpolate_Outside);
void Resample_Weighted(const TVN_Grid& Input, TVN_Grid& Output, int Neighbours, double Replacement,
                       bool Interpolate_Outside);
// Sectors must lie within 1 .. 360.
void Resample_Sectors(const TVN_Grid& Input, TVN_Grid& Output, int Sectors);
// The sector (0-based) that holds a whole-degree azimuth, -1 for none: 360 is north, sector 0;
// the degrees beyond Sectors x (360 div Sectors) belong to no sector.
int Azimuth_Sector(int Degrees, int Sectors);

// The row of 978 (shown by GRIDMATH OUTPUT_FILE after a true result); 308 is a grid tool row of
// the grid family.
void Add_Grid_Math_Rows(TCommand_Registry& Registry);
