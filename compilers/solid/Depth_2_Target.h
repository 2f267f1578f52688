#pragma once
// TDepth_2_Target_Compiler (command 930, DEPTH_TO_TARGET): for every node of a surface grid the
// depth down to a target voxel of a solid with the same XY layout, either the highest value at
// or above MIN_VALUE (CALC_TYPE 0) or the uppermost voxel within LOW_CUTOFF..HIGH_CUTOFF
// (CALC_TYPE 1). The depths replace the surface values and are saved as OUTPUT_GRID. Main thread.

class TSolid;
class TVN_Grid;

class TDepth_2_Target_Compiler {
public:
    // Reads the options and does the work; true when the depth grid was saved.
    bool Process();
};

// The marking step on the solid in memory: type 0 nulls the voxels below Min_Value, type 1 turns
// the voxels within Low..High into 1 and every other into the null; other types leave it.
void Mark_Depth_Targets(TSolid& Solid, int Calc_Type, double Min_Value, double Low_Cutoff, double High_Cutoff);
// Each surface node becomes its value minus the elevation of its column's target: the largest
// valued voxel above 0, the upper one on a tie. Null without a target or a surface value.
void Depth_To_Targets(const TSolid& Solid, TVN_Grid& Surface);
