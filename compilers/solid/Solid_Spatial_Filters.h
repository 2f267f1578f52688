#pragma once
// The spatial filters of the solid family: voxels kept or overwritten by where they lie, against
// a set of points (694), points along the enabled borehole paths (688), one polygon of a project
// table or datasheet file (714), the polygons of a 2D diagram (714, POLYGON_SOURCE 2) or tubes
// around segments (730). Each reads its section when created; Process answers true when the
// output model was written, and nothing is written on any failure. Every voxel is compared with
// every point or tube until one decides it. The borehole filter runs one task per Z layer on the
// shared pool; each task writes only its own layer, so the output never depends on the worker
// count.

#include <string>
#include <vector>

class TSuperGrid;
struct TParticles;
class TSolid;

class TSolid_Distance_Filter_Compiler {
public:
    explicit TSolid_Distance_Filter_Compiler(TSuperGrid* Grid);
    bool Process();
    int X_Column = 0, Y_Column = 0, Z_Column = 0;
    std::string Input_File, Output_File;
    double Cutoff_Distance = 0;
    bool Replace_With_Null = false;
    double Replacement_Value = 0;
    TSuperGrid* SuperGrid = nullptr;
};

class TSolid_BoreDist_Filter_Compiler {
public:
    TSolid_BoreDist_Filter_Compiler();
    bool Process();
    std::string input_file, output_file;
    double cutoff_distance = 0;
    bool nullify_interior = false;
    double null_value = 0;
};

class TSolid_Polygon_Filter_Compiler {
public:
    explicit TSolid_Polygon_Filter_Compiler(TSuperGrid* Grid);
    bool Process();
    std::string Input_File, Output_File, Polygon_Table, Polygon_File;
    int Polygon_Source = 0;
    TSuperGrid* SuperGrid = nullptr;
    bool Zero_Interior = false, Use_Null = false;
    double Replacement_Value = 0;
};

class TSolid_Zb2D_Polygon_Filter_Compiler {
public:
    TSolid_Zb2D_Polygon_Filter_Compiler();
    bool Process();
    std::string Input_File, Output_File, Polygon_File;
    bool Zero_Interior = false, Use_Null = false;
    double Replacement_Value = 0;
};

class TSolid_Tube_Filter_Compiler {
public:
    // Columns, when given: X1, Y1, X2, Y2, Z1, Z2 and radius, in that order; otherwise the
    // section's column keys.
    TSolid_Tube_Filter_Compiler(TSuperGrid* Grid, const std::vector<int>& Columns);
    bool Process();
    int X1_Column = 0, Y1_Column = 0, Z1_Column = 0, X2_Column = 0, Y2_Column = 0, Z2_Column = 0, Radius_Column = 0;
    std::string input_file, output_file;
    bool nullify_interior = false;
    double null_value = 0;
    int Method = 0;
    TSuperGrid* SuperGrid = nullptr;
};
