#pragma once
// Open-pit design over a resource solid (row 214, section EXTRACT): voxels under the ground
// surface grid whose grade lies in THRESHOLD_MIN..THRESHOLD_MAX are ore; an inverted cone of
// MAX_SLOPE walls grows over each ore voxel and is mined when its waste-to-ore count ratio
// stays within MAX_STRIPPING_RATIO (every cone without APPLY_MAX_STRIPPING_RATIO). Optional
// rules: a maximum depth, a boundary polygon from a project polygon table (TABLES
// POLYGON_TABLE; a cone reaching outside it is dropped whole), benches (BENCH_HEIGHT and the
// bench width BUFFER_RADIUS), pedestals from a Boolean grid, and OPTIMIZE, which raises the
// lowest minable layer pass by pass ("Pass #n: ...") until the pit's total stripping ratio is
// acceptable.
//
// Writes the pit surface (OUTPUT_GRID: each excavated column's node at the bottom face of its
// lowest mined voxel), the extracted ore (OUTPUT_SOLID: ore values, null elsewhere), with
// SAVE_WASTE the mined waste (1 where mined, null elsewhere), with REPORT the volumes, masses and
// parameters into Ledger, and with GENERAL CREATE_3D the ore, waste and pit into Zb3D.
//
// The half-width search of a cone never goes past the solid, so walls near horizontal
// (MAX_SLOPE close to 0) end. Main thread only.

#include <cstdint>
#include <string>

class TSuperGrid;
class Zb3D_Object;

class TExtract_Resource_Compiler {
public:
    // Reads the options.
    TExtract_Resource_Compiler();

    std::uint32_t Command = 0;
    TSuperGrid* DataGrid = nullptr;
    Zb3D_Object* Zb3D = nullptr;
    std::string Input_Grid_Name;
    std::string Input_Solid_Name;
    std::string Output_Grid_Name;
    std::string Output_Solid_Name;
    bool Save_Waste = false;
    std::string Waste_Solid_Name;
    double Min_Grade = 0;
    double Max_Grade = 0;
    bool Apply_Max_Stripping_Ratio = false;
    double Max_Stripping_Ratio = 0;
    double Density = 0;
    std::string Cutoff_Units;
    bool Max_Depth_Filter = false;
    double Max_Depth = 0;
    bool Perimeter_Filter = false;
    std::string Polygon_File;
    bool Add_Pedestals = false;
    std::string Pedestal_Grid_Name;
    double Max_Slope = 0;
    bool Add_Benches = false;
    double Bench_Height = 0;
    double Buffer_Radius = 0;
    bool Optimize = false;
    bool Auto_Increment = false;
    double Height_Increment = 0;
    std::string Ore_Name;
    bool Report = false;
    // Set by the executor only when Report is on; not owned.
    TSuperGrid* Ledger = nullptr;

    // True when every output was written; failures are logged "Error: " lines.
    bool Process();
};
