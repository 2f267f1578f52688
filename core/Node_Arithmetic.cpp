/*
 * Converts between spacing, node count and coordinate along one axis, widening or saturating so
 * that extreme counts cannot overflow.
 */
#include "core/Node_Arithmetic.h"

#include <algorithm>
#include <cmath>
#include <limits>

std::int32_t Nodes_From_Spacing(double Min, double Max, double Spacing)
{
    if (Spacing == 0) return 1;
    // Min 0, Max 10 and Spacing 4 give 2.5, rounded to 2, hence 3 nodes.
    const double q = std::nearbyint((Max - Min) / Spacing);
    if (std::isnan(q)) return 0;
    // The + 1 is taken in floating point so that the largest quotient saturates too.
    constexpr double lo = std::numeric_limits<std::int32_t>::min();
    constexpr double hi = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(q + 1, lo, hi));
}

double Spacing_From_Nodes(double Min, double Max, std::int32_t Nodes)
{
    // Subtracting in 64 bits keeps INT32_MIN from overflowing.
    const std::int64_t divisor = std::max<std::int64_t>(std::int64_t{Nodes} - 1, 1);
    return (Max - Min) / static_cast<double>(divisor);
}

double Node_Coordinate(double Min, std::int32_t Index, double Spacing)
{
    return Min + static_cast<double>(std::int64_t{Index} - 1) * Spacing;
}
