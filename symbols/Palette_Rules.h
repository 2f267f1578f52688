#pragma once
// The checks of the palette window's values before it closes with OK, apart from the window.

#include <string>

// The first failing check, in this order, or empty: "Minimum is greater than Maximum.",
// "Minimum and Maximum are the same.", "Increment (%f) is larger than the range of values
// (%f)." (absolute increment and absolute range, fixed with two decimals in the user's number
// format), "Increment cannot be zero.", and with Hyperbolic "Hyperbolic threshold is greater
// than maximum value.".
std::string Check_Palette_Values(double Minimum, double Maximum, double Increment, bool Hyperbolic, double Threshold);
