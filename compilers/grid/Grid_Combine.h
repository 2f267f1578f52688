#pragma once
// Grid commands that change or combine the nodes of grid files node by node and write one grid:
// the gradational fade into the null area (GRID_FADE, 986), the limit of one grid by another
// (GRID_LIMIT_FILTER, 298), the zone where two grids meet (GRID_INTERSECT, 960), the paste of a
// donor grid into a host (GRIDGLOM, 1036), the replacement of nodes by datasheet points
// (GRID_REPLACE_FILTER, 307) and the mosaic of the grids listed in a datasheet column
// (GRID_MOSAIC, 301).
//
// Each reads its inputs through the logged grid loader; a grid that cannot be loaded ends it
// with false and nothing is written. Every grid a member creates is freed on every path.
// Main thread only (progress, dialogs, settings).

#include <string>

class TCommand_Registry;
class TSuperGrid;
class TVN_Grid;

class TGrid_Fade_Compiler {
public:
    // Reads the GRID_FADE options.
    void Create();
    // Fills each null node from its nearest valid node closer than the fade distance (the
    // project's 2D size times MAX_DISTANCE percent), fading linearly to 0 at that distance;
    // filled nodes never feed others. False without a positive fade distance.
    bool Process();

    std::string Input_File;
    std::string Output_File;
    bool PreFilter = false;
    double PreFilter_Threshold = 0.0;
    double Max_Distance = 0.0;
};

class grid_limit_filter_object {
public:
    // Reads the GRID_LIMIT_FILTER options.
    void Create();
    // B is brought to A's lattice (resampled in memory when allowed); where B is null A becomes
    // null; where A passes B (above with low_pass, else below) the node becomes B (type 0),
    // null (1) or user_defined_z_value (2); any other type leaves it.
    bool process();

    std::string grid_a_name;
    std::string grid_b_name;
    std::string grid_c_name;
    bool low_pass = false;
    int truncation_type = 0;
    double user_defined_z_value = 0.0;
};

class TGrid_Intersect_Compiler {
public:
    TGrid_Intersect_Compiler();
    ~TGrid_Intersect_Compiler();
    TGrid_Intersect_Compiler(const TGrid_Intersect_Compiler&) = delete;
    TGrid_Intersect_Compiler& operator=(const TGrid_Intersect_Compiler&) = delete;

    // Reads the GRID_INTERSECT options.
    void Create();
    // C holds |A - B| where both are valid and within Cutoff, else null; false without any
    // such node (nothing written) or when the lattices differ.
    bool Process();

    std::string Grid_A_Name;
    std::string Grid_B_Name;
    std::string Grid_C_Name;
    double Cutoff = 0.0;
    // The working grids, made and freed by Process.
    TVN_Grid* Grid_A = nullptr;
    TVN_Grid* Grid_B = nullptr;
    TVN_Grid* Grid_C = nullptr;

private:
    void Free_Grids();
};

// Each host node takes the value of the donor node that lies closest to it among the donor
// nodes whose nearest host node it is; donor nodes at or below the threshold (-9.99999e26 with
// Null_Is_Null, else Null_Value) or outside the host's extent take no part.
bool Grid_Glom(const std::string& Host_File, const std::string& Donor_File, const std::string& Output_File,
               bool Null_Is_Null, double Null_Value);

// The node nearest each enabled datasheet point takes its Z, later rows over earlier ones.
bool Grid_Replace(TSuperGrid* Datasheet, int X_Column, int Y_Column, int Z_Column, const std::string& Input_File,
                  const std::string& Output_File);

// The grids named (relative to the project folder) in Column from row 1 on are merged: each
// node of the new lattice takes the value of the nearest non-null input node. A name that
// leaves the project folder (absolute, or climbing out with "..") is refused, naming its row.
bool Grid_Mosaic(TSuperGrid* Datasheet, int Column, const std::string& Output_File);

// The rows of 986, 298, 960, 1036, 307 and 301.
void Add_Grid_Combine_Rows(TCommand_Registry& Registry);

// When GRID_EXPORT EXPORT is on, the grid file exported by the executor's grid export with
// GRID_EXPORT EXPORT_CMD; true when off.
bool Export_If_Asked(const std::string& Grid_File);
