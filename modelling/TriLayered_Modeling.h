#pragma once
// TTriLayered_Modeling: a lithology solid without blending. Layer by layer the consolidated
// control cells are triangulated in plan; each triangle is cut into six pieces around its
// three edge limb points (midpoints, or random fractions of the edges so that boundaries
// zig-zag), and the two pieces at a corner take that corner's value. Optional steps confine
// and fill the voids outside the triangulation and null values outside a range. Node indices
// throughout; main thread, except the gap filler's layers.

#include "modelling/Point_Core.h"

#include <cstdint>

class TSolid;

class TTriLayered_Modeling {
public:
    TPoints Points;
    TSolid* Solid = nullptr;  // not owned
    bool Use_Midpoint = false;
    // Percent: the nearest a random limb point may lie to either end of its edge; above 50
    // counts as 50 (no draw could satisfy it).
    std::int32_t Min_Extrusion = 0;
    bool Fill_Voids = false;
    bool Confined = false;  // forced off without Fill_Voids
    double Expansion_Distance = 0;
    bool Apply_G_Filter = false;
    double G_Filter_Min = 0, G_Filter_Max = 0;

    // True at the end; false when the user aborted.
    bool Process();
};
