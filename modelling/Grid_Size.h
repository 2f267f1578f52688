#pragma once
// The lattice of a grid made from points: Determine_Grid_Dimensions chooses the block of the
// points' extent by the GRIDSIZE options (DIMENSIONING_METHOD 1 node densities NODE_DENSITY and
// Y_NODE_DENSITY over the data extent, 2 the same over the current block's extent, any other
// value the average minimum distance between the points times AVE_MIN_DISTANCE_SCALER, with
// equal spacings), snaps the maxima to whole spacings and stores it in Grid_Block. With PROJECT
// HARDWIRE_DIMENSIONS the project's own X and Y dimensions are the block. With PROJECT
// CONFIRM_DIMENSIONS the user confirms the block through the dialog service ("Grid
// Dimensions"), except in batch or playlist mode, where the settings are used without asking.

#include "core/TypeDefs.h"

#include <cstdint>

struct TParticles;

// The node count of an axis: the nearest integer (halves to even) of the range over the
// spacing, plus 1; 1 for a zero spacing.
std::int32_t Grid_Nodes_From_Spacing(double Min, double Max, double Spacing);

// The extent comes in as the data's and goes out as the block's. False when the user declines
// the block, or (after an error line) when the method gives no positive spacing.
bool Determine_Grid_Dimensions(const TParticles& Points, double& X_Min, double& X_Max, double& Y_Min, double& Y_Max);
// The same over the points' X3 and Y3 range.
bool Particles_Grid_Dimensions(const TParticles& Points);
