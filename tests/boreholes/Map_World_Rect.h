#pragma once
// A world rectangle from its minimum and maximum corners, for the selection map tests.

#include "core/TypeDefs.h"

inline Rectangle_Type World(double x_min, double y_min, double x_max, double y_max)
{
    Rectangle_Type r{};
    r.X_Min = x_min;
    r.Y_Min = y_min;
    r.X_Max = x_max;
    r.Y_Max = y_max;
    return r;
}
