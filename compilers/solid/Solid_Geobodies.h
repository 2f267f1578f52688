#pragma once
// Contiguous geobodies of a solid (row 691, SOLID_CONTINUITY): the groups of voxels whose values
// lie in MIN .. MAX and touch by a face, an edge or a corner. Bodies are numbered in the order of
// their first voxel in storage order (X outer, then Y, then Z), which is the order in which a
// scan for the next unassigned voxel would find them. Bodies under 0.001 % of the in-range
// voxels, and with REMOVE_SMALL_GEOBODIES the small ones, are dropped without taking a number.
// The output holds each kept voxel's body number (null elsewhere), or with the point-source
// filter 1 in the body that holds the point; the ledger lists the bodies sorted by volume.

#include <cstdint>
#include <string>
#include <vector>

class TSolid;
class TSuperGrid;

// The components of the voxels whose values lie in Min .. Max (nulls never do), 26-connected:
// Component[v] is the component's index from 0 in order of its first voxel, -1 for a voxel out
// of range; Sizes[c] its voxel count. Labelled in parallel over X planes; the result does not
// depend on the worker count. False after an abort; raises Exception for a model of more than
// 2^31 - 1 voxels.
bool Label_Geobodies(const TSolid& Solid, double Min, double Max, std::vector<std::int32_t>& Component,
                     std::vector<std::int64_t>& Sizes);

class TSolid_Geobody_Compiler {
public:
    // Reads SOLID_CONTINUITY.
    TSolid_Geobody_Compiler();
    bool Process();

    std::string Input_File_Name, Output_File_Name;
    double Cutoff_Min = 0, Cutoff_Max = 0;
    bool Remove_Small_Geobodies = false;
    bool Volumetric_Units = false;
    double Volumetric_Threshold = 0, Percentage_Threshold = 0;
    bool Show_Notifications = false;
    bool Point_Source_Filter = false;
    double Point_Source_X = 0, Point_Source_Y = 0, Point_Source_Z = 0;
    TSuperGrid* Ledger = nullptr;  // not owned
};
