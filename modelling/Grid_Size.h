#pragma once
// The lattice of a grid made from points: Determine_Grid_Dimensions chooses the block of the
// points' extent by the GRIDSIZE options (DIMENSIONING_METHOD 1 node densities NODE_DENSITY and
// Y_NODE_DENSITY over the data extent, 2 the same over the current block's extent, any other
// value the average minimum distance between the points times AVE_MIN_DISTANCE_SCALER, with
// equal spacings), snaps the maxima to whole spacings and stores it in Grid_Block. With PROJECT
// HARDWIRE_DIMENSIONS the project's own X and Y dimensions are the block. With PROJECT
// CONFIRM_DIMENSIONS the user confirms or edits the block in the "Grid Dimensions" dialog
// (TGridSizeDialog, installed by the modelling ui library); in batch mode, in tests and without
// a window the question goes through the dialog service instead (batch mode logs it and answers
// OK). Playlists use the settings without asking. A declined dialog leaves the block as it was.
//
// The texts of the dimensions frame (TGridDimensions) are read here too: Update_Form's node
// counts, and the six edits taken back into a block only when each holds a number and both
// spacings are positive.

#include "core/TypeDefs.h"
#include "platform/Dialogs.h"

#include <cstdint>
#include <functional>
#include <string>

struct TParticles;

// The node count of an axis: the nearest integer (halves to even) of the range over the
// spacing, plus 1; 1 for a zero spacing.
std::int32_t Grid_Nodes_From_Spacing(double Min, double Max, double Spacing);

// The extent comes in as the data's and goes out as the block's. False when the user declines
// the block, or (after an error line) when a node density lies outside its page's range (X 1 to
// 1000, Y 0 to 1000) or the method gives no positive spacing.
bool Determine_Grid_Dimensions(const TParticles& Points, double& X_Min, double& X_Max, double& Y_Min, double& Y_Max);
// The same over the points' X3 and Y3 range.
bool Particles_Grid_Dimensions(const TParticles& Points);

// The six edits of the dimensions frame.
struct TGrid_Dimension_Texts {
    std::string X_Min, X_Max, X_Spacing, Y_Min, Y_Max, Y_Spacing;
};
struct TGrid_Node_Counts {
    std::int32_t X = 0, Y = 0;
    double Total = 0;
};
// The block's extents with 6 decimals and grouping, trailing zeros trimmed, in the user's format.
TGrid_Dimension_Texts Grid_Dimension_Texts(const blok_type& Block);
// Update_Form's counts: an axis whose three texts are not all numbers, or whose spacing is not
// positive, counts 0 nodes.
TGrid_Node_Counts Grid_Dimension_Node_Counts(const TGrid_Dimension_Texts& Texts);
// The texts into Block's extents and spacings (node counts untouched). Empty on success; else
// the message that refuses them, and Block is unchanged.
std::string Read_Grid_Dimension_Texts(const TGrid_Dimension_Texts& Texts, blok_type& Block);

// The "Grid Dimensions" window: shows Block, and on OK (mrOk) leaves the edited values in it.
using TGrid_Size_Dialog = std::function<TModalResult(blok_type& Block)>;
TGrid_Size_Dialog Set_Grid_Size_Dialog(TGrid_Size_Dialog Dialog);
