#pragma once
// The statistics of solid models. TBlock_Stats reads one solid (geometry, volumes, centre of
// mass, the valid voxels' statistics in one Welford pass per X column on the worker pool, merged
// in column order so that every worker count gives the same digits, or one weighted step for a
// constant solid) and writes them as a two-column ledger report: a "Description" column of row titles
// (indented ones start with three no-break spaces) and one value column per solid.
//
// TSolid_Stats_Compiler reports one solid into the command's ledger (MODSTATS);
// TGUMultiSolidStats one column per solid file named in a datasheet column (MULTISOLID_STATS);
// TSolid_Histogram_Compiler draws the histogram of a solid's valid voxels (SOLID_HISTOGRAM);
// Show_Solid_Statistics writes the report as a text file and opens it.

#include "core/Conversions.h"
#include "core/VnUnits.h"
#include "datasheet/DataGator.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TSolid;
class TSuperGrid;
class Zb2D_Object;

class TBlock_Stats {
public:
    std::string File_Name;
    bool Nodes_Equal_Percent = false;
    bool Zero_To_One = true;
    TDateTime Date_Created = 0;
    double Center_Of_Mass_X = -1e27, Center_Of_Mass_Y = -1e27, Center_Of_Mass_Z = -1e27;
    double Model_Volume = 0;
    std::string Notes;
    std::int64_t Total_Voxels = 0;
    double Voxel_Volume = 0;
    double X_Max = 0, X_Min = 0;
    std::int32_t X_Nodes = 0;
    double X_Spacing = 0;
    TUnitz Unitz;
    double Y_Max = 0, Y_Min = 0;
    std::int32_t Y_Nodes = 0;
    double Y_Spacing = 0;
    double Z_Max = 0, Z_Min = 0;
    std::int32_t Z_Nodes = 0;
    double Z_Spacing = 0;
    double Sum = 0;
    double min = 1e27, min_non_zero = 1e27, max = -1e27, mean = 0, non_zero_mean = -1e27;
    std::int64_t population = 0;
    double area = 0;
    std::int64_t non_zero_nodes = 0;
    double non_zero_volume = 0;
    double Percent_Based_Volume = 0;
    std::int64_t null_voxels = 0;
    double Standard_Deviation = -1e27;

    // False when the solid cannot be loaded (the loader says why).
    bool Compute_Stats_From_File();
    void Compute_Stats_From_Model(const TSolid& Block);
    void Create_Titles(TSuperGrid& Ledger);
    void Create_Report(TSuperGrid& Ledger, int Column);
    void Populate_Report(TSuperGrid& Ledger, int Column, bool Titles);
    // "Cubic Feet", "Cubic Meters" or "Square <XY word> x <Z units caption>".
    std::string Volume_Units_Text() const;
};

class TSolid_Stats_Compiler {
public:
    // Reads MODSTATS INPUT_SOLID, OUTPUT_PERCENT, ZERO_TO_ONE.
    TSolid_Stats_Compiler();
    std::string Input_File_Name;
    TSuperGrid* Ledger = nullptr;
    bool Output_Percent = false;
    bool Zero_To_One = false;
    bool Process();
};

class TGUMultiSolidStats : public TDataGator {
public:
    TGUMultiSolidStats(TSuperGrid* Grid) : TDataGator(0, Grid, false) {}
    int External_File_Column = 0;
    bool Output_Percent = false;
    bool Zero_To_One = false;
    TGatorFile* File_Name = nullptr;
    std::vector<std::string> StringList;
    TSuperGrid* Ledger = nullptr;
    // True when at least one report column was written.
    bool Written = false;

    void Initialize() override;
    void Process_Row(int GatorRow) override;
    bool Finalize() override;
};

class TSolid_Histogram_Compiler {
public:
    // Reads SOLID_HISTOGRAM INPUT_SOLID.
    TSolid_Histogram_Compiler();
    std::string solid_name;
    Zb2D_Object* Zb2D = nullptr;
    // False when the solid cannot be loaded or no chart document was given.
    bool process();
};

// The report of one solid written as tab-separated text to a fresh file of the program's
// private temporary folder, which is then opened; false when the solid cannot be loaded or the
// file cannot be written. File_Written receives the text file's name.
bool Show_Solid_Statistics(const std::string& File, std::string* File_Written = nullptr);
