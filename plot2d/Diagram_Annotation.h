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

// The lines and border of Save_Perimeter_Annotation. X_Minor .. Y_Major are the divider
// intervals; the Manual_ extent counts with Dimensioning 3.
struct TPerimeter_Annotation_Style {
    bool Plot_Perimeter = false;
    LType Perimeter_LType = Default_LType;
    bool Auto_Decimals = false;
    int X_Decimals = 0;
    int Y_Decimals = 0;
    bool Include_Vertical_Dividers = false;
    LType Vertical_Major_LType = Default_LType;
    LType Vertical_Minor_LType = Default_LType;
    bool Include_Horizontal_Dividers = false;
    LType Horizontal_Major_LType = Default_LType;
    LType Horizontal_Minor_LType = Default_LType;
    int Tick_Style = 0;
    int Dimensioning = 0;
    double Manual_X_Min = 0;
    double Manual_X_Max = 0;
    double Manual_Y_Min = 0;
    double Manual_Y_Max = 0;
    double Manual_Interval = 0;
    double X_Minor = 0;
    double X_Major = 0;
    double Y_Minor = 0;
    double Y_Major = 0;
};

// Layers Layer_Name + ".Border.Grid", ".Border.Scalebars", ".Border.Outer_Border". The extent
// is the project's X and Y ranges (Dimensioning 1), the four manual values (3) or the header
// bounds (any other value). An empty extent reports error 1052 and draws nothing. A divider
// interval that is not positive draws no lines of that set (with a warning); the lines start
// at the first multiple inside the range. The decimals, Tick_Style and Manual_Interval have no
// effect on the items.
void Save_Perimeter_Annotation(Zb2D_Object& Diagram, const std::string& Layer_Name,
                               const TPerimeter_Annotation_Style& Style = {});

// The ticks and labels of Save_Station_Axis. Without Manual_Intervals they come from
// Auto_Divisions (below 1: 50, kept within 5 .. 1000); an interval that is not positive is a tenth
// of a station (ticks) or a station (labels); a Station_Length that is not positive is 100.
struct TStation_Axis_Style {
    LType Axis_LType = Default_LType;
    double Label_Size = 0;
    bool Labels_Parallel = false;
    double Tick_Size = 0;
    bool Manual_Intervals = false;
    int Auto_Divisions = 0;
    double Tick_Interval = 0;
    double Label_Interval = 0;
    double Station_Length = 100;
    int Decimals = 0;
};

// The axis from (X1, Y1) to (X2, Y1) for station values Value1 .. Value2 (either direction),
// ticks below it and labels below the ticks. A degenerate range or length adds nothing.
void Save_Station_Axis(Zb2D_Object& Diagram, const std::string& Layer_Name, double X1, double Y1, double X2,
                       double Value1, double Value2, const TStation_Axis_Style& Style = {});

// The elevation bars ("Annotation.Left Elevation Bar", "Annotation.Right Elevation Bar"), the
// horizontal axis ("Annotation.X-Axis", or "Annotation.Station-Axis" in station notation), the
// second axis of a section ("Annotation.Y-Axis"), the axis caption and the title of a profile
// (Include_Y_Axis false: Rect's X range is the horizontal extent) or a section (true: the axis
// runs from 0 to Section_Width). Sizes in the options are percentages of the project's 2D size;
// a vertical exaggeration that is not positive counts as 1. Nothing when Z_Min > Z_Max.
void Save_Profile_And_Section_Annotation(Zb2D_Object& Diagram, double Section_Width, const Rectangle_Type& Rect,
                                         bool Include_Y_Axis, double Z_Min, double Z_Max);
