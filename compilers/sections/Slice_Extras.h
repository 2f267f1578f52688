#pragma once
// What a profile or section adds to each vertical panel after its content: the surface profile
// lines of grids along the panel, the traces where the project's faults cut the panel, and the
// panel annotation (top line, edges, ticks, end labels and end coordinates above the panel).
// A panel is the vertical rectangle over the map segment (X1, Y1)-(X2, Y2) between a base and a
// top elevation; in the diagram it starts at the start station.
//
// Settings: PROFILE_OPTIONS (INCLUDE_FAULTS and the FAULT_* keys, the annotation keys),
// EXTRAS 2D_SLICE_ANNOTATION, 2D_GRID_PROFILE and SNIP, SNIP TOP_ELEVATION, SURFACE_PROFILE*
// ACTIVE (SURFACE_PROFILE_N: one line per row of the main window's datasheet). An exaggeration
// of 0 or less is refused with an error. Main thread only.

#include <cstdint>
#include <string>

class Zb2D_Object;

// False when the project's fault table cannot be read; a fault that misses the panel draws
// nothing.
bool Add_Faults_To_Panel(Zb2D_Object& Diagram, double Start_Station, double Base, double End_Station, double Top,
                         double X1, double Y1, double X2, double Y2);

// False (nothing drawn) for an exaggeration of 0 or less.
bool Add_Panel_Annotation(Zb2D_Object& Diagram, double Left_X, double Base, double Right_X, double Top, double X1,
                          double Y1, double X2, double Y2, bool Annotate_Left, bool Annotate_Right,
                          const std::string& Left_Label, const std::string& Right_Label, bool Snip, double Snip_Top,
                          double Exaggeration);

// The SURFACE_PROFILE and SURFACE_PROFILE_2 lines from the start station, clipped at the snip
// top when snipping, and the grid list's lines; a grid that cannot be drawn is reported by the
// profile. Always true.
bool Add_Surface_Profiles(std::uint32_t Command, Zb2D_Object& Diagram, double Start_Station, double X1, double Y1,
                          double X2, double Y2);

// Surface profiles (with Surface), fault traces, then the annotation; false when a part asked
// for could not be drawn.
bool Add_Slice_Extras(std::uint32_t Command, Zb2D_Object& Diagram, double Start_Station, double Base, double End_Station,
                      double Top, double X1, double Y1, double X2, double Y2, double Exaggeration, bool Annotate_Left,
                      bool Annotate_Right, const std::string& Left_Label, const std::string& Right_Label, bool Surface);
