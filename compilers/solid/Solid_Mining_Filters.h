#pragma once
// The mining filters of a Boolean ore/waste solid: maximum waste (707), minimum ore (709),
// minimum total ore (710) and stripping ratio (728) run the column ore filter with their mode;
// the stripping filter (727) nulls the waste from the top of each column down to its first
// voxel that is neither null nor waste. Each reads its section when created; Process answers
// true when OUTPUT_SOLID was written.

#include <string>

// 707, 709 and 710: the ore filter in Mode with the section's THICKNESS_CUTOFF.
class TSolid_Ore_Mode_Compiler {
public:
    TSolid_Ore_Mode_Compiler(const char* Section, int Mode);
    bool Process();
    std::string Input_File, Output_File;
    double thickness_cutoff = 0;
    bool use_surface_grid = false;
    std::string surface_grid;
    int mode = 0;
};

class TSolid_Max_Waste_Compiler : public TSolid_Ore_Mode_Compiler {
public:
    TSolid_Max_Waste_Compiler() : TSolid_Ore_Mode_Compiler("SOLID_MAX_WASTE_FILTER", 6) {}
};
class TSolid_MinOre_Filter_Compiler : public TSolid_Ore_Mode_Compiler {
public:
    TSolid_MinOre_Filter_Compiler() : TSolid_Ore_Mode_Compiler("SOLID_MIN_ORE_FILTER", 4) {}
};
class TSolid_TotOre_Filter_Compiler : public TSolid_Ore_Mode_Compiler {
public:
    TSolid_TotOre_Filter_Compiler() : TSolid_Ore_Mode_Compiler("SOLID_MIN_TOTAL_ORE", 5) {}
};

// VOLUMETRICS STRIPPING_METHOD 1 and 2 give modes 2 and 3, anything else mode 1.
class TSolid_Stripping_Ratio_Compiler {
public:
    TSolid_Stripping_Ratio_Compiler();
    bool Process();
    std::string input_file, output_file;
    int filter_style = 0;
    double max_ratio = 0;
    bool use_surface = false;
    std::string surface_grid;
};

class TSolid_Stripping_Compiler {
public:
    TSolid_Stripping_Compiler();
    bool Process();
    std::string input_file, output_file;
    bool low_filter = false, high_filter = false;
    double low_value = 0, high_value = 0;
};
