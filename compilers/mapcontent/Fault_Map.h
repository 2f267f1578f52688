#pragma once
// The project's faults on a 2D map: the enabled faults of the project database become segments
// (FAULT_MAP CLIP_TYPE: 0 in plan, 1 cut at ELEVATION, 2 traced on the grid GRID_FILE), each
// fault on a layer named after it; 2D faults and traces are chained into polylines (with the
// fault's name and symbols along them when asked), plan 3D faults drawn as separate lines.
// BOUNDARY_CLIP 1 clips to the grid's extent, 2 to the project's; a chain that leaves the
// rectangle is cut there (the points outside are dropped), a separate line is cut at the edge.
// With Reuse_Existing_Segments the segments of the last gridding are drawn, lengthened to the
// full reach of the fresh traces. False without a diagram or when no segments could be made.
// Sizes are percentages of the project's 2D diagram size. Main thread only.

#include "core/TypeDefs.h"

#include <string>

class Zb2D_Object;
class TFaults;

class TFault_Map_Compiler {
public:
    TFault_Map_Compiler();

    bool Process();

    Rectangle_Type boundary{};
    Zb2D_Object* Zb2D = nullptr;
    int Vertical_Clip_Type = 0;
    double Elevation = 0;
    std::string Grid_Name;
    int Smoothing = 0;
    bool Plot_Titles = false;
    double Font_Size = 0, Title_Spacing = 0;
    bool Fill_BG = false;
    TColor BG_Color = 0;
    bool Use_Fault_Color = false;
    bool Plot_Symbols = false;
    double Symbol_Size = 0, Symbol_Spacing = 0;
    int Boundary_Type = 0;
    bool Reuse_Existing_Segments = false;
    // The fault store used; the program's when set, else one of the compiler's own.
    TFaults* Store = nullptr;

private:
    void Extend_Reused_Segments(TFaults& F);
};

// Clips the segment to the rectangle: false when both ends lie outside; an end outside moves to
// the first crossing with the left, top, right or bottom edge.
bool Clip_Fault_Segment(const Rectangle_Type& Box, xy_type& P1, xy_type& P2);
