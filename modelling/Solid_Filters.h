#pragma once
// Column filters and reserve helpers over solid models, shared by the mining filters,
// grids-to-solid and the volumetrics reports. Voxel classes (values as stored, compared as
// double): ore above 0.1, waste between -0.1 and 0.1, air -1.0 (written by Ore_Filter while it
// runs), null at or below -9.99999e26. Null voxels stay null through every filter. Grids are
// read at the solid's own columns: one of another XY layout passes Grid_Solid_Same_XY first
// and is then resampled to the solid's columns. Voxel loops run in parallel over X columns.
// Main thread callers.

#include <memory>
#include <string>
#include <vector>

class TVN_Grid;
class TSolid;
struct TParticles;

// One ore or waste zone of a column: top and bottom layer indexes (layer 0 lowest) and its
// thickness ((top - bottom + 1) x Z spacing).
struct TColumn_Interval {
    int top = 0, bottom = 0;
    double thickness = 0;
};

// Ore_Filter's rules on one column of Layers voxels (index 0 lowest), in place: 1 total
// waste / total ore above the cutoff empties the column; 2 a waste zone directly above an ore
// zone, 3 all waste zones above it, thicker than cutoff x the zone remove the zone; 4 ore zones
// thinner than the cutoff, 5 a column with less ore than the cutoff, are emptied; 6 waste zones
// thinner than the cutoff become ore. The intervals are found before any change.
void Ore_Filter_Column(float* Voxels, int Layers, double Z_Spacing, int Mode, double Cutoff);
// The zones of a column as the filter finds them, from the top down.
void Find_Column_Intervals(const float* Voxels, int Layers, double Z_Spacing, std::vector<TColumn_Interval>& Ore,
                           std::vector<TColumn_Interval>& Waste);

bool Ore_Filter(const std::string& Input_Solid, const std::string& Output_Solid, int Mode, double Cutoff,
                bool Use_Surface, const std::string& Surface_Grid);
// Voxels farther than Cutoff from every point become 0 (null voxels stay null). False when
// the solid cannot be loaded or saved. Both distance routines search a k-d tree of the points
// and answer as a scan over every point would.
bool Solid_Distance_Filter(const TParticles& Points, const std::string& Input_Solid, const std::string& Output_Solid,
                           double Cutoff);
// Volumes of the voxels above 0.01 by the distance to the nearest point.
void Qualified_Reserve_Volumes(const TParticles& Points, const std::string& Input_Solid, double Proven_Cutoff,
                               double Probable_Cutoff, double Inferred_Cutoff, double& Proven, double& Probable,
                               double& Inferred, double& Unclassified);
// Rules: 1 null, 2 the zone's value (between: Between_Value with Use_Constant, else the
// replacement grid's node), else unchanged. At or above the upper node the above rule, else at
// or below the lower node the below rule, else the between rule; a null node leaves the column.
bool Double_Grid_Filter(const std::string& Input_Solid, const std::string& Upper_Grid, const std::string& Lower_Grid,
                        const std::string& Output_Solid, bool Use_Constant, const std::string& Replacement_Grid,
                        int Above_Rule, double Above_Value, int Between_Rule, double Between_Value, int Below_Rule,
                        double Below_Value);
// The same on a solid in memory (Solid_File names it in messages); nothing is saved.
bool Double_Grid_Filter_Solid(TSolid& Solid, const std::string& Solid_File, const std::string& Upper_Grid,
                              const std::string& Lower_Grid, bool Use_Constant, const std::string& Replacement_Grid,
                              int Above_Rule, double Above_Value, int Between_Rule, double Between_Value,
                              int Below_Rule, double Below_Value);

// Loads a grid to be read at the solid's columns (What names it in messages): false when it
// cannot be loaded or the user declines another layout.
bool Load_Grid_At_Solid_Columns(const std::string& Grid_File, const std::string& What, const TSolid& Solid,
                                const std::string& Solid_File, std::unique_ptr<TVN_Grid>& Grid);
