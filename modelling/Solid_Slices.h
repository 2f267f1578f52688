#pragma once
// Vertical slices through solid models along a straight map profile: the step that walks a
// profile without skipping a cell, and the solid's voxels under the profile as a 2D grid whose
// X is the distance along the profile and whose Y is elevation. Without faults the slice is
// bilinear between the four voxels around each sample; with faults it takes the nearest voxel
// on the sample's side of the loaded fault triangles, at four times the resolution.

#include <memory>

class TSolid;
class TVN_Grid;

// False for a profile shorter than 1e-7; otherwise its length and a step of at most half the
// cell diagonal (at least two steps), with the step's X and Y components.
bool Profile_Step(double X_Spacing, double Y_Spacing, double X1, double Y1, double X2, double Y2, double& Length,
                  double& Step, double& DX, double& DY);
// The bilinear value of layer Layer at the map position over the non-null corners; the null
// when none counts.
float Sample_Solid_Bilinear(const TSolid& Solid, double X, double Y, int Layer);
// A new grid of the slice into Grid; true. With Use_Faults the global fault triangles are read
// (they must be loaded).
bool Slice_Solid_To_Grid(const TSolid& Solid, std::unique_ptr<TVN_Grid>& Grid, double X1, double Y1, double X2,
                         double Y2, bool Use_Faults);
