#pragma once
// The statistics of one grid file and the grid initialisation.
//
// TGrid_Stats loads a grid and computes its model information, projection, dimensions,
// volumetrics (over the non-null nodes), and the univariate statistics of the node values (nulls
// counted apart) and of the slope, aspect and strike of every node: the three-point dip of the
// node, its X neighbour and its Y neighbour (the previous column or row at the last one), the
// strike being the dip direction + 90 reduced by 180 while above 180. A grid of one node row or
// column has none of these three. The results go into a ledger as a "Description" title column
// (from row 3 under the heading "Grid Statistics") and one data column per grid, row for row.
//
// grid_initialize_object makes a grid over the current grid block: a constant value, or an
// inclined plane through node (0, 0) (or, with pivot, through the reference point when it lies in
// the grid), and saves it. With an empty point set the block is used as it stands.

#include "datasheet/UniStats.h"

#include <memory>
#include <string>
#include <vector>

class TSuperGrid;
class TVN_Grid;
struct TParticles;

class TGrid_Stats {
public:
    TGrid_Stats();
    ~TGrid_Stats();

    // Everything for Grid_Name; false (the load routine says why) when it cannot be loaded.
    bool Compute_Stats_From_File();
    void Populate_Ledger_Title_Column(TSuperGrid& Ledger);
    void Populate_Ledger_Data_Column(TSuperGrid& Ledger, int Col);
    // One data column per grid, p + 3 for position p; the first good grid also writes the
    // titles; a grid that fails leaves its column empty. True.
    bool Compute_Stats_From_List(const std::vector<std::string>& StringList, TSuperGrid& Ledger);

    std::unique_ptr<TVN_Grid> Grid;
    std::string Grid_Name;
    double Date_Created = 2.0;
    double Volume = 0, Non_Zero_Node_Area = 0, Center_Of_Mass_X = 0, Center_Of_Mass_Y = 0;
    std::string Horizontal_Units, Vertical_Units, Area_Units, Volume_Units;
    TUniStats Node_Stats, Slope_Stats, Aspect_Stats, Strike_Stats;
    std::string Grid_Name_String, Date_String, X_Min_String, X_Max_String, X_Spacing_String, X_Nodes_String,
        Y_Min_String, Y_Max_String, Y_Spacing_String, Y_Nodes_String, Total_Nodes_String, Cell_Area_String,
        Grid_Area_String, Cell_Area_Sum_String, Volume_String, Non_Zero_Node_Area_String, XY_Units_String,
        Z_Units_String, LCS_Lon_String, LCS_Lat_String, SPC_Zone_String, UTM_Datum_String, UTM_Zone_String,
        Center_Of_Mass_X_String, Center_Of_Mass_Y_String;
    int Total_Nodes = 0;
    double Grid_Area = 0;

private:
    void Populate_Report(TSuperGrid& Ledger, int Col, bool Titles);
};

// The dip direction + 90, reduced by 180 while above 180.
double Strike_Of_Dip_Direction(double Dip_Direction);
// Kind 1 node values (above -1e26), 2 slope, 3 aspect, 4 strike, column by column; any other
// kind gives none.
std::vector<double> Grid_Values_Of_Kind(const TVN_Grid& Grid, int Kind);

class grid_initialize_object {
public:
    std::string grid_name;
    bool horizontal = true;
    double default_z = 0, dip_direction = 0, dip_amount = 0;
    bool pivot = false;
    double reference_x = 0, reference_y = 0, reference_z = 0;
    bool Process(const TParticles& Particles);
};

bool Initialize_Grid_From_Points(const TParticles& Particles, const std::string& Grid_Name, bool Horizontal,
                                 double Default_Z, double Dip_Direction, double Dip_Amount, bool Pivot,
                                 double Reference_X, double Reference_Y, double Reference_Z);
