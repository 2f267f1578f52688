#pragma once
// TBlock_Model_Tools, a solid with the block-model operations: the ASCII solid import (a file
// that carries its own extents and spacings, then X Y Z G lines), the MicroMODEL point import,
// the nearest-neighbour fill of unassigned voxels, one slice moved between a grid and the
// solid, and rounding every voxel to a multiple of an interval. The command procedures below
// each make and free their own object. Main thread, except the rounding's workers.
//
// Slice orientation: 0 layer (grid i, j = voxel i, j, slice), 1 row (i, slice, j), 2 row seen
// from the east (X_Nodes-1-i, slice, j), 3 column (slice, i, j), 4 column seen from the north
// (slice, Y_Nodes-1-i, j); extraction and insertion share it, so one undoes the other.

#include "modelling/Solid_Core.h"

#include <memory>
#include <string>

class TVN_Grid;

// Voxels an imported header may ask for: about 1 GB of singles.
inline constexpr long long Max_Imported_Voxels = 1LL << 28;

class TBlock_Model_Tools : public TSolid {
public:
    // Delimiter 0 is a blank. False after a reported failure.
    bool Import_ASCII_Solid(const std::string& Input_File, const std::string& Output_File, int Delimiter,
                            bool Default_To_Null, double Default_G);
    // Reads MICROMODEL_IMPORT ASCII_DELIMITER, DEFAULT_TO_NULL, DEFAULT_G, USE_NEAREST_NEIGHBOR.
    bool Import_MicroMODEL(const std::string& Input_File, const std::string& Output_File);
    // Every voxel at or below Threshold takes the value of its nearest assigned neighbour in
    // the shell search; fills read only the values from before the scan. Saves the solid.
    bool Nearest_Neighbor_Solid(const std::string& Output_File, double Threshold);
    // The grid's nodes into one slice; node counts must match the plane, origins need not.
    bool Insert_Slice(const TVN_Grid* Grid, int Orientation, int Slice);
    bool Insert_Slice_Files(const std::string& Grid_File, const std::string& Solid_File,
                            const std::string& Output_File, int Orientation, int Slice);
    // Every assigned voxel to the nearest multiple of Interval (halves to even), layers in
    // parallel; false when aborted. Interval must be above 0.
    bool Round_Model(double Interval);
};

// The picked horizontal (Orientation 0) or vertical slice of the solid as a new grid in Grid,
// saved to Grid_File ("solid-slice grid"); false when the pick was declined (Grid untouched) or
// the save failed.
bool Extract_Solid_Slice_Grid(const TSolid& Solid, std::unique_ptr<TVN_Grid>& Grid, const std::string& Grid_File,
                              int Orientation);

bool Import_MicroMODEL_File(const std::string& Input_File, const std::string& Output_File);
bool Extract_Grid_From_Solid_File(const std::string& Solid_File, const std::string& Grid_File, int Orientation);
bool Run_Insert_Grid_Into_Solid();
// Refuses an INTERVAL of 0 or less with a message.
bool Run_Solid_Rounding_Filter();
