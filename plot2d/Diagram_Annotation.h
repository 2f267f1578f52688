#pragma once
// Annotation added to a finished 2D diagram: the perimeter annotation of a map (grid lines at
// multiples of the divider intervals over its extent, and an outer border round its bounds)
// and a horizontal axis in surveying station notation (12+50.0 is station 1250 with stations
// 100 long), and the annotation of a profile or section (elevation bars, horizontal axes, axis
// caption and title) from the profile options (PROFILE_OPTIONS, reloaded into PerimOps on
// every call). Items are made through the object factory on layers found or made by name.

#include "core/TypeDefs.h"

#include <string>

class Zb2D_Object;

// Surveying notation: whole stations of Station_Length, "+", the rest with at least two
// integer digits and Decimals decimals; a rest that would round up to a full station carries.
std::string Station_Text(double Value, double Station_Length, int Decimals);

// Layers Layer_Name + ".Border.Grid", ".Border.Scalebars", ".Border.Outer_Border". The extent
// is the project's X and Y ranges (Dimensioning 1), the four manual values (3) or the header
// bounds (any other value). An empty extent reports error 1052 and draws nothing. A divider
// interval that is not positive draws no lines of that set (with a warning); the lines start
// at the first multiple inside the range. Decimals, Tick_Style and Manual_Interval have no
// effect on the items.
void Save_Perimeter_Annotation(Zb2D_Object& Diagram, const std::string& Layer_Name, bool Plot_Perimeter,
                               const LType& Perimeter_LType, bool Auto_Decimals, int X_Decimals, int Y_Decimals,
                               bool Include_Vertical_Dividers, const LType& Vertical_Major_LType,
                               const LType& Vertical_Minor_LType, bool Include_Horizontal_Dividers,
                               const LType& Horizontal_Major_LType, const LType& Horizontal_Minor_LType,
                               int Tick_Style, int Dimensioning, double Manual_X_Min, double Manual_X_Max,
                               double Manual_Y_Min, double Manual_Y_Max, double Manual_Interval, double X_Minor,
                               double X_Major, double Y_Minor, double Y_Major);

// The axis from (X1, Y1) to (X2, Y1) for station values Value1 .. Value2 (either direction),
// ticks below it and labels below the ticks. A degenerate range or length adds nothing.
void Save_Station_Axis(Zb2D_Object& Diagram, const std::string& Layer_Name, double X1, double Y1, double X2,
                       double Value1, double Value2, const LType& Axis_LType, double Label_Size,
                       bool Labels_Parallel, double Tick_Size, bool Manual_Intervals, int Auto_Divisions,
                       double Tick_Interval, double Label_Interval, double Station_Length, int Decimals);

// The elevation bars ("Annotation.Left Elevation Bar", "Annotation.Right Elevation Bar"), the
// horizontal axis ("Annotation.X-Axis", or "Annotation.Station-Axis" in station notation), the
// second axis of a section ("Annotation.Y-Axis"), the axis caption and the title of a profile
// (Include_Y_Axis false: Rect's X range is the horizontal extent) or a section (true: the axis
// runs from 0 to Section_Width). Sizes in the options are percentages of the project's 2D size;
// a vertical exaggeration that is not positive counts as 1. Nothing when Z_Min > Z_Max.
void Save_Profile_And_Section_Annotation(Zb2D_Object& Diagram, double Section_Width, const Rectangle_Type& Rect,
                                         bool Include_Y_Axis, double Z_Min, double Z_Max);
