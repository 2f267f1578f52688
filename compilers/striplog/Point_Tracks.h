#pragma once
// The point-data tracks of a strip log: a P-data track (table "Point", one value per depth) as
// a curve, as a colour-graded fill between the curve and an edge or cut-off line (triangles
// of one colour-contoured item), and as symbols on stalks from the track's start edge. Samples come from the data
// handler for the engine's current borehole, the track and its value filter. The scale is the
// track's manual one, or the samples' own range snapped to a decade step, or whole powers of
// ten on a logarithmic track. A track without samples draws its frame and title only.

#include "compilers/common/L2_Vars.h"

#include <vector>

class TBorePlot2D;

// The scale of a call from the sample values: Stats.Min, Max and Range of the track record
// (Linear_Min / Linear_Max get the scale before logarithms).
void Point_Track_Scale(TPdata_Rec& Track, const std::vector<double>& Values, double& Linear_Min, double& Linear_Max);
// The distance of a value from the track's start edge.
double Point_Offset(const TPdata_Rec& Track, double Value);
// The value a fill colour is taken for: the logarithm on a logarithmic track without the
// horizontal gradient (Min for a value of 0 or less), else the value.
double Point_Color_Value(const TPdata_Rec& Track, double Value);

void Plot_Point_Track(TBorePlot2D& Plot, int Track);
