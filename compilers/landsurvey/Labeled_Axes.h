#pragma once
// Labelled axes round a finished 2D map, from section PERI2D (missing keys are created): a
// graduated axis (a scale-bar item) on each switched-on side, grid lines (dividers) at the
// multiples of the X and Y intervals across the annotated area, and an outer border round
// everything drawn so far. The area is the diagram's extent (BORDER_DIMENSIONING 0), the
// project dimensions (1) or the manual limits (2), grown by the margins; CONVERT turns the axis
// values into feet (1) or metres (2). An area that misses the diagram is reported line by line
// and, outside batch and playlist runs, asked about (Cancel ends with false).
// Refused with false before anything is drawn: a diagram without width or height, any other
// BORDER_DIMENSIONING, and a switched-on divider whose interval is not above zero (it would
// never reach the end of the area). Main thread only.

#include <cstdint>
#include <vector>

class Zb2D_Object;

class TLabeled_Axes_Compiler {
public:
    Zb2D_Object* Zb2D = nullptr;  // not owned

    // The command number is not used. True when the annotation was written or the area was blank.
    bool Process(std::uint32_t Command);
};

// The multiples of Interval (above zero) that lie within [Low, High], in rising order.
std::vector<double> Divider_Positions(double Low, double High, double Interval);
