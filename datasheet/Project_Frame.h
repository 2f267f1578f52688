#pragma once
// What the row processors and point sets need of the open project beyond its folder and
// settings: its coordinate systems and the extent of its model dimensions. The project object
// does not keep units or dimensions yet; until it does, this record stands in for them. The
// code that opens a project fills it (tests set it directly). Its defaults are those of a new
// project object: local coordinates in metres, elevations in metres, no extent known.

#include "core/VnUnits.h"

#include <string>

struct TProject_Frame {
    TUnitz Unitz;      // the project's own coordinate system
    TUnitz Out_Unitz;  // the output system that commands convert into
    // The X, Y and Z ranges of the project's dimensions; without them the window test passes.
    bool Has_Extent = false;
    double X_Min = 0, X_Max = 0, Y_Min = 0, Y_Max = 0, Z_Min = 0, Z_Max = 0;

    TProject_Frame();
};

TProject_Frame& Project_Frame();
// Back to the defaults.
void Reset_Project_Frame();

// The output coordinate kind.
TVN_Units Project_Out_XY_Units();
// Output Z units: feet for the foot kinds, metres for the metre kinds, the PROJ unit for a custom
// system, undefined otherwise.
TVN_Units Project_Out_Z_Units();
// The 2D diagram size: SYS CUSTOM_DIAGRAM_SIZE while SYS USE_CUSTOM_SIZE is on, else the planar
// diagonal of the extent (0 without one).
double Project_Size_2D();
// "untitled.txt" in the project folder.
std::string Project_Untitled_Txt();
