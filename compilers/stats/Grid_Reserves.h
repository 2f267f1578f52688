#pragma once
// Seam volumetrics from drill-hole thicknesses (596, section RES2D): the thickness column is
// gridded into RES2D OUTPUT_GRID, which each filter then narrows in place: a minimum thickness
// (null nodes stay null), the stripping ratio of a gridded overburden, up to five range filters
// on further gridded columns (A to E, declustered first), clipping by a polygon table (outside
// nodes null) and a distance from the nearest hole. With RES2D CREATE_REPORT each step's grid
// statistics go into the ledger, and with VOLUMETRICS CLASSIFY the volume by distance class;
// with VOLUMETRICS MASSCALC the output grid ends as mass per cell.
//
// Working grids live in the program's private temporary folder and are deleted on every path.
// A failed step fails the run (its grid keeps the earlier steps' result). A missing polygon
// table asks Abort/Ignore, or in batch mode warns and goes on without clipping. Main thread.

#include <string>
#include <vector>

class TSuperGrid;
struct TCommand_Row;

class TGrid_Reserves {
public:
    // Nine Source_Columns replace X, Y, thickness, overburden and the A to E columns.
    TGrid_Reserves(TSuperGrid* A_SuperGrid, const std::vector<int>& Source_Columns);

    int x_column = 0, y_column = 0, thickness_column = 0;
    bool thickness_filter = false;
    double min_thickness = 0;
    bool stripping_filter = false;
    int overburden_column = 0;
    double stripping_ratio = 0;
    struct TRange_Filter {
        bool on = false;
        int column = 0;
        std::string name;
        double min = 0, max = 0;
    };
    TRange_Filter filters[5];
    bool polygon_clipping = false;
    std::string polygon_name;
    bool distance_filter = false;
    double distance_cutoff = 0;
    std::string grid_name;
    int grid_density = 0;
    bool distance_qual = false;
    bool Geologic_Resources = false;
    double proven_distance = 0, probable_distance = 0, inferred_distance = 0;
    int decimals = 0;
    std::string length_units, mass_units;
    bool MassCalc = false;
    double Density = 0;
    std::string Ore_Name, Area_Units, G_Units, Volume_Units;
    std::string Proven_String, Probable_String;
    unsigned Command = 0;
    TSuperGrid* SuperGrid = nullptr;
    bool Create_Report = false;
    TSuperGrid* DataGrid = nullptr;
    TSuperGrid* Ledger = nullptr;

    bool Process();

private:
    std::string temp[4];
    bool Run_Steps();
    void Statistics(const std::string& Title);
    void Line(const std::string& Description, const std::string& Result = "", const std::string& Units = "");
    void Number(const std::string& Description, double Value, const std::string& Units = "");
    void Header(double X_Min, double X_Max, double Y_Min, double Y_Max, double Z_Min, double Z_Max);
    bool Stripping_Filter();
    bool Range_Filter(const TRange_Filter& Filter);
    bool Distance_Filter();
    bool Classification();
};

// Row 596.
TCommand_Row Grid_Reserves_Row();
