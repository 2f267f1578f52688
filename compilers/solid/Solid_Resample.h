#pragma once
// Solids moved onto the project's solid dimensions. Row 719 (SOLID_RESAMPLE) interpolates each
// output voxel from the input voxels near it: method 0 inverse squared distance over the 8, 27
// or 64 nearest voxel centres (a centre within 1e-7 is taken as it is, nulls included), method 1
// the nearest non-null voxel in each of four horizontal quadrants by azimuth (north, 0 to 359
// whole degrees, 360 rounding back to north) weighted by inverse squared distance, any other
// method the nearest node, clamped to the model. Row 994 (SOLID_RESAMPLE2) aggregates the input
// voxels whose centres lie in each output cell (centre +/- half the output spacing, bounds
// included) into one statistic. Output voxels run in parallel over X columns; the results do
// not depend on the worker count.

#include <string>

class TSolid;

// Out must be sized and hold nulls; Neighbours is 8, 27 or 64 (method 0). False after an abort.
bool Resample_Solid(const TSolid& In, TSolid& Out, int Method, int Neighbours, bool Outside_Null);
// Operation 0 mean, 1 highest, 2 lowest, 3 median, 4 most frequent (the first seen of equal
// counts, input order X, Y, Z), 5 accepted count, 6 null count, 7 sample standard deviation
// (0 for one value), 8 sum. Accepted values are the non-null ones (within Min .. Max with
// Filter). A cell without accepted values stays null, but operation 6 gives the null count of
// any cell that holds input voxels. Out must be sized and hold nulls. False after an abort.
bool Block_Resample_Solid(const TSolid& In, TSolid& Out, int Operation, bool Filter, double Min, double Max);

class TSolid_Resample_Compiler {
public:
    // Reads SOLID_RESAMPLE (METHOD is read by Process).
    TSolid_Resample_Compiler();
    bool Process();
    std::string input_file, output_file;
    bool outside_null = false;
    int Filter_Type = 0;
};

class TSolid_Resample2_Compiler {
public:
    // Reads SOLID_RESAMPLE2.
    TSolid_Resample2_Compiler();
    bool Process();
    std::string input_file, output_file;
    bool Filter = false;
    double Filter_Min = 0, Filter_Max = 0;
    int Operation = 0;
};
