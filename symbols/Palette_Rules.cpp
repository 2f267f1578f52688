/*
 * Runs the checks in a fixed order and returns the first failing message, or an empty string when
 * all pass.
 */
#include "symbols/Palette_Rules.h"

#include "settings/Format_Args.h"

#include <cmath>

std::string Check_Palette_Values(double Minimum, double Maximum, double Increment, bool Hyperbolic, double Threshold)
{
    if (Minimum > Maximum) return "Minimum is greater than Maximum.";
    if (Minimum == Maximum) return "Minimum and Maximum are the same.";
    const double range = std::fabs(Maximum - Minimum);
    // The sign of Increment is ignored: for 0 to 10, -12 fails and -10 passes.
    if (std::fabs(Increment) > range)
        return Format_Args("Increment (%f) is larger than the range of values (%f).", {std::fabs(Increment), range});
    if (Increment == 0) return "Increment cannot be zero.";
    if (Hyperbolic && Threshold > Maximum) return "Hyperbolic threshold is greater than maximum value.";
    return "";
}
