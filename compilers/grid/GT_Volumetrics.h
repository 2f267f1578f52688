#pragma once
// Grade-thickness volumetrics (GT_VOLUMETRICS, commands 324 and 325): the drill-hole intercepts
// of a datasheet gridded into thickness (324 from a thickness column, 325 as the difference of
// the gridded top and base), grade, GT = grade x thickness and distance-to-nearest-hole grids;
// fifteen classes (five distance groups x low, high and all-above-low GT) each get a filtered
// GT grid, a mass, averages and weighted averages, reported into the ledger and, with GENERAL
// CREATE_2D, drawn as a matrix of maps.

#include <cstdint>
#include <string>

class TSuperGrid;
class Zb2D_Object;

struct Rec_Type {
    std::string Major_Caption, Sub_Caption;
    double Min_Dist = 0, Max_Dist = 0, Min_GT = 0, Max_GT = 0;
    std::string GT_Grid_Name, Superface_Grid_Name, Subface_Grid_Name;
    std::int32_t Population = 0;
    double Mass = 0, Average_Thickness = 0, Average_Grade = 0, Average_GT = 0, Volume = 0,
           Average_Weighted_Thickness = 0, Average_Weighted_Grade = 0, Average_Weighted_GT = 0;
};

class GT_Object {
public:
    // Reads the options and names the fixed grids.
    GT_Object();
    std::uint32_t Command = 0;
    TSuperGrid* SuperGrid = nullptr;
    Zb2D_Object* Zb2D = nullptr;
    std::string Superface_Grid_Name, Subface_Grid_Name, Thickness_Grid_Name, Grade_Grid_Name, Distance_Grid_Name,
        GT_Grid_Name;
    double Rock_Density = 0;
    int Menu_Density_Units = 0;
    std::string Prefix;
    double Measured_Cutoff = 0, Indicated_Cutoff = 0, Inferred_Cutoff = 0, Low_Cutoff = 0, High_Cutoff = 0;
    int X_Column = 0, Y_Column = 0, Z_Base_Column = 0, Z_Top_Column = 0, Thickness_Column = 0, Grade_Column = 0;
    TSuperGrid* Ledger = nullptr;
    int Map_Type = 0;
    std::string Output_Grid, Ore_Name;
    int Density_Units = 0;
    int Max_Columns = 0;
    Rec_Type Classes[15];

    bool Crunch();
    bool Interpolate_Distance_Grid();
    bool Interpolate_Superface_Grid();
    bool Interpolate_Subface_Grid();
    bool Interpolate_Thickness_Grid();
    bool Interpolate_Grade_Grid();
    bool Subtract_Grids();

private:
    bool Interpolate(int Value_Column, const std::string& File, const std::string& What);
    void Build_Classes();
    void Write_Report();
};

// The density of DENSITY_UNITS code Units in kilograms per cubic metre (codes 0-4; any other
// code gives the density unchanged), and the code's caption.
double GT_Density_Kg_M3(double Density, int Units);
std::string GT_Density_Caption(int Units);

bool GT_Resource_Mass(bool Feet, const std::string& Distance_Grid, double Min_Distance, double Max_Distance,
                      const std::string& GT_Grid, double Min_GT, double Max_GT, double Density,
                      const std::string& Output_GT_Grid, std::int32_t& Population, double& Mean_GT, double& Mass);
bool GT_Weighted_Stats(const std::string& Thickness_Grid, const std::string& Grade_Grid, const std::string& Class_GT_Grid,
                       double Density, double& Weighted_Thickness, double& Weighted_Grade, double& Weighted_GT);
