#pragma once
// The colour legend of a banded colour fill, as the grid maps and the stereonets draw it: its
// place and look from the "2D_COLOR_LEGEND" settings, its colours from the "MODPLOT" ones.

#include "plot2d/ZbObjectFactory_Styles.h"

#include <cstdint>

class Zb2D_Object;

// Draws the legend of the fill over Z_Min .. Z_Max on Layer of Diagram; Use_Project_Size places
// it on the project's dimensions rather than the diagram's.
void Save_Band_Color_Legend(Zb2D_Object& Diagram, std::int64_t Layer, bool Use_Project_Size, double Z_Min,
                            double Z_Max);

// The legend's look as those settings give it (font Arial, ascending values).
TColor_Legend_Style Band_Color_Legend_Style();
