#pragma once
// The voxel lattice of a new solid: the project's fixed dimensions (PROJECT
// HARDWIRE_DIMENSIONS) or the data extents at the densities of SOLID_RESOLUTION, with square
// horizontal cells; with PROJECT CONFIRM_DIMENSIONS the user reviews it in the "Solid Model
// Dimensions" dialog. The plan lattice also becomes the gridding engine's grid block, so that
// limiting grids made next share it.
//
// The dialog is a question of the dialog service: the windows layer installs the form
// (Set_Solid_Dimensions_Window); scripted answers, batch mode and programs without windows
// answer the question instead (batch accepts the lattice as proposed). OK is refused while an
// axis is not valid, so no lattice is ever made from unparsable extents. Main thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class TSolid;

// The name that Create_And_Save_Solid does not save under.
inline constexpr const char* Do_Not_Save_Marker = "_donot save";

// One axis of the lattice.
struct TSolid_Axis {
    double Min = 0, Max = 0, Spacing = 0;
    std::int32_t Nodes = 0;
};
struct TSolid_Lattice {
    TSolid_Axis X, Y, Z;
};

// The nine edits of the dialog: minimum, maximum, spacing of X, then Y, then Z.
using TSolid_Dimension_Edits = std::array<std::string, 9>;

// What the node fields show for the edits: a count with thousands separators or "Error" per
// axis, and the total ("Error" when any axis is).
struct TSolid_Dimension_Check {
    std::array<std::string, 3> Nodes;
    std::string Total;
    bool Valid = false;
};
TSolid_Dimension_Check Check_Solid_Dimension_Edits(const TSolid_Dimension_Edits& Edits);
// The lattice in the user's locale with 6 decimals.
TSolid_Dimension_Edits Solid_Dimension_Edits(const TSolid_Lattice& Lattice);
// Parses the edits into the lattice (node counts recomputed); false, lattice untouched, while
// any axis is not valid.
bool Read_Solid_Dimension_Edits(const TSolid_Dimension_Edits& Edits, TSolid_Lattice& Lattice);

// The form: true on OK with the accepted edits in Edits.
using TSolid_Dimensions_Window = std::function<bool(TSolid_Dimension_Edits& Edits)>;
TSolid_Dimensions_Window Set_Solid_Dimensions_Window(TSolid_Dimensions_Window Window);

// The lattice for the data extents before confirmation (steps 1 and 2 of the rule).
TSolid_Lattice Proposed_Solid_Lattice(double X_Min, double X_Max, double Y_Min, double Y_Max, double Z_Min,
                                      double Z_Max);

// A new solid with every voxel Initial_Value, or none when the user cancels the dialog.
std::unique_ptr<TSolid> Create_Solid_With_Dimensions(double X_Min, double X_Max, double Y_Min, double Y_Max,
                                                     double Z_Min, double Z_Max, double Initial_Value);
// Creates the solid and saves it as "initialized solid" under Name (not under the marker,
// which gives true without a file).
bool Create_And_Save_Solid(double X_Min, double X_Max, double Y_Min, double Y_Max, double Z_Min, double Z_Max,
                           double Initial_Value, const std::string& Name);
