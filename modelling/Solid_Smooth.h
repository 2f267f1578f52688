#pragma once
// Smoothing of a finished solid in place with the options of SmoothOps: every voxel to be
// smoothed gets a value from a neighbourhood, by averaging or by classification (the most
// frequent value, ties broken by value). The neighbourhood is a box in nodes (weighted by the
// inverse squared node distance, the centre at weight 1) or a vertical cylinder in model units
// (a plain mean), the cylinder optionally tilted voxel by voxel along a warping surface.
// Values in the protected range are left alone, null voxels may be filled, and neighbours on
// the far side of an enabled fault may be left out. Every pass reads the model as it stood
// at the start of the pass. Main thread only (SmoothOps and the fault table are shared).

#include "modelling/Solid_Core.h"

#include <vector>

// True when at least one pass ran; with Load_Options SmoothOps is first loaded for Command.
bool Smooth_Solid(int Command, TSolid& Solid, bool Load_Options);

// The classification rule: the value of the largest population (values within 1e-7 count as
// one), the highest or lowest of equal populations by High_Value_Bias. Values must not be
// empty.
double Classify_Values(const std::vector<double>& Values, bool High_Value_Bias);
