#pragma once
// The lithology volumetrics report (LITHYVOL, command 1072): per elevation interval (top down)
// and for the whole model, each lithology type's voxel count, plan area (its footprint of map
// cells, TLitho_Area), volume, mass and volume share, written as a new workbook with bars of
// the types' colours and the model dimensions. Each voxel counts for one type: the nearest G
// within 0.0001 (a tie goes to the first type of the list). The old workbook stays until the
// new one replaces it.

#include "core/VnUnits.h"

#include <cstdint>
#include <string>
#include <vector>

struct TLith {
    std::string Name;
    double G = 0;
    double Density = 0;
    std::int32_t Nodes = 0;
    double Area = 0, Volume = 0, Mass = 0;
    double Nodes_Percent = 0, Area_Percent = 0, Volume_Percent = 0, Mass_Percent = 0;
    std::uint32_t Color = 0;
};

struct TZone {
    double Upper_Elevation = 0, Lower_Elevation = 0;
    std::int32_t Nodes = 0;
    double Area = 0, Volume = 0, Mass = 0;
    std::vector<TLith> Lith;
};

class TLitho_Area {
public:
    std::int32_t X_Nodes = 0, Y_Nodes = 0;
    struct TLith {
        std::string Name;
        double G = 0;
        std::vector<std::uint8_t> Grid;  // [x * Y_Nodes + y]
    };
    std::vector<TLith> LithoGrid;
    // The types' G values in list order, kept by Initialize.
    std::vector<double> G_List;

    // The types as the report lists them (same query, filter and order).
    void Initialize(bool Show_All_Units, bool Sort_By_Name);
    void Clear_Arrays();
    // Marks the map cell for the type of the list nearest to G within 0.0001 (the first on a
    // tie); nothing when none is that near.
    void Add(int X, int Y, double G);
    std::int32_t Sum(int Index) const;
};

// The index of the type nearest to G within 0.0001 (the first on a tie), or -1.
int Nearest_Lith(const std::vector<double>& Type_G, double G);

class TSolid;
// The voxels of layers First_Layer ... Last_Layer counted per layer and type (Counts[(layer -
// First_Layer) x types + type]), column by column on the worker pool; each matched voxel's map
// cell is marked in Area when one is given. Integer counts, so every worker count gives the same
// result.
void Count_Zone_Types(const TSolid& Model, int First_Layer, int Last_Layer, const std::vector<double>& Type_G,
                      TLitho_Area* Area, std::vector<std::int64_t>& Counts);

class TLithyVol {
public:
    // Reads section LITHYVOL and LITH_TABLE DENSITY_UNITS.
    TLithyVol();
    std::string Input_File_Name, Output_File_Name, Title;
    double Maximum_Elevation = 0, Minimum_Elevation = 0, Elevation_Increment = 0;
    std::int32_t Decimals = 0;
    bool Show_All_Units = false, Sort_By_Name = false, Display_Report = false;
    TVN_Units Density_Units = Units_Undefined;

    // True when the volumetrics were computed and the workbook written.
    bool Process();

    // The results of the last computation.
    std::vector<TLith> Types, Totals;
    std::vector<TZone> Zones;
    std::int32_t Grand_Nodes = 0;
    double Grand_Area = 0, Grand_Volume = 0, Grand_Mass = 0;

private:
    bool Compute();
    bool Write_Workbook();
    double X_Min = 0, X_Max = 0, X_Spacing = 0, Y_Min = 0, Y_Max = 0, Y_Spacing = 0, Z_Min = 0, Z_Max = 0,
           Z_Spacing = 0;
};
