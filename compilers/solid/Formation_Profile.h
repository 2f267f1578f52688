#pragma once
// The band between two surface grids above a map panel written into a scene as vertical
// triangle strips (upper then lower vertex at each sample) in the pattern's background colour;
// where either surface is null the band breaks into a new strip. Nothing is written for fewer
// than two samples. The samples are those of Sample_Formation_Profile.

#include "core/TypeDefs.h"

#include <string>

class TVN_Grid;
class Zb3D_Object;
struct TScene_Element;

// Always true.
bool Create_3D_Formation_Profile(Zb3D_Object& Zb3D, TScene_Element* pElem, const std::string& name,
                                 const TVN_Grid& upper_grid, const TVN_Grid& lower_grid, double panel_x1, double panel_y1,
                                 double panel_x2, double panel_y2, const Pattern_Rec& pattern, int smoothing_passes);
