#pragma once
// Solid math (SOLIDMATH, row 979): a chain of up to ten TOpValues over a solid, each working on
// the result of the one before, the last result saved as OUTPUT_FILE. Solid-grid math
// (SOLID_GRID_MATH, row 975): every voxel combined with the grid node of its X/Y column. Both
// answer true when the output model was written; nothing is written otherwise.

#include "modelling/Model_Math.h"

#include <memory>
#include <string>
#include <vector>

class TVN_Grid;
class TSolid;

class TSolid_Math_Compiler {
public:
    // Reads SOLIDMATH; the switched-on operations in ascending order.
    TSolid_Math_Compiler();
    bool Process();

    std::vector<std::unique_ptr<TOpValues>> Ops;
    std::string Solid_00_Name;
    std::string Output_Name;
    int Null_Logic = 0;
    double Null_Result = 0;
    double Null_Value = 0;
};

class TSolid_Grid_Math_Compiler {
public:
    TSolid_Grid_Math_Compiler();
    bool Process();

    std::string input_file_a;
    std::string input_file_b;
    std::string output_file;
    int operation = 0;
};

// The voxel rule of solid-grid math: a op b for two valid values (division by |b| <= 1e-7
// null; an unknown operation keeps a), else null.
double Solid_Grid_Op(int Operation, double a, double b);

// Each voxel of Solid with the grid node of its column, in parallel over X columns. The grid
// has the solid's XY lattice.
void Solid_Grid_Combine(TSolid& Solid, const TVN_Grid& Grid, int Operation);
