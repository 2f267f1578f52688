#pragma once
// The factor from the project's Z units to its output Z units that output borehole paths and
// the depths placed on them use.

class TProjectData;

// 1 for the same units, 0.3048 from feet, 3.2808399 from metres; false (factor 1) for other
// units, which output paths cannot be made in.
bool Output_Depth_Factor(const TProjectData& p, double& Factor);
