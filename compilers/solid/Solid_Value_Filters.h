#pragma once
// The seven value filters of the solid family: every voxel of one solid rewritten by a rule
// on its value (Boolean 689, range 717, density 692, normalize 711, standardize 725), on its
// position (distance to a point, 1034) or on a second model's voxel (replacement 718). Each
// reads its section when created; Process answers true when OUTPUT_SOLID was written. Null
// voxels (at or below -9.99999e26) stay null unless a rule says otherwise. Voxels are visited
// in parallel over X columns; results never depend on the worker count.

#include <string>

class TSolid;

// The passes of 711 on a solid in memory: every valid voxel mapped linearly from the valid
// range onto New_G_Min .. New_G_Min + |New_G_Max - New_G_Min| (all New_G_Min when the range is
// within 1e-7).
void Normalize_Solid(TSolid& Solid, double New_G_Min, double New_G_Max);
// The passes of 725: every valid voxel becomes its score about the mean and the sample
// deviation of the valid voxels (0 when that is within 1e-7), then its absolute value with
// Absolutes, then 0 below the threshold with Background_To_Zero. Sums are taken per X column
// and joined in column order, so the worker count never changes them.
void Standardize_Solid(TSolid& Solid, bool Absolutes, bool Background_To_Zero, double Background_Threshold);

class TSolid_Boolean_Filter_Compiler {
public:
    TSolid_Boolean_Filter_Compiler();
    bool Process();
    // The value a voxel takes; a null voxel has no colour and fails the colour test.
    double Rule(double v) const;
    std::string input_file, output_file;
    double lower_threshold = 0, upper_threshold = 0, true_value = 0, false_value = 0;
    bool Conventional = false;
    int Color = 0, Tolerance = 0;
};

class TSolid_Range_Filter_Compiler {
public:
    TSolid_Range_Filter_Compiler();
    bool Process();
    double Rule(double v) const;
    std::string input_file, output_file;
    bool low_pass_filter = false;
    double low_pass_threshold = 0, low_pass_replacement = 0;
    bool high_pass_filter = false;
    double high_pass_threshold = 0, high_pass_replacement = 0;
    bool Ignore_Nulls = false;
};

class TSolid_Replace_Compiler {
public:
    TSolid_Replace_Compiler();
    bool Process();
    std::string input_file_a, input_file_b, output_file;
    int replacement_type = 0;
    double b_min = 0, b_max = 0;
};

class TSolid_Density_Convert_Compiler {
public:
    TSolid_Density_Convert_Compiler();
    bool Process();
    std::string input_file, output_file;
    double density_factor = 0;
};

class TSolid_Normalize_Compiler {
public:
    TSolid_Normalize_Compiler();
    bool Process();
    std::string Input_File, Output_File;
    double New_G_Min = 0, New_G_Max = 0;
};

class TSolid_Standardize_Compiler {
public:
    TSolid_Standardize_Compiler();
    bool Process();
    std::string Input_File, Output_File;
    bool Absolutes = false, Background_To_Zero = false;
    double Background_Threshold = 0;
};

class TSolid_Dist_2_Point_Compiler {
public:
    TSolid_Dist_2_Point_Compiler();
    bool Process();
    double X_Point = 0, Y_Point = 0, Z_Point = 0;
    std::string Input_File, Output_File;
};
