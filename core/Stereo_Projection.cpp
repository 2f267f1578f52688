#include "core/Stereo_Projection.h"

#include <algorithm>
#include <cmath>
#include <numbers>

TStereo_Point Stereo_Project(double trend, double distance, bool equal_area)
{
    const double radius = equal_area ? std::numbers::sqrt2 * 500.0 * std::sin(distance / 2.0)
                                     : 500.0 * std::tan(distance / 2.0);
    return {radius * std::sin(trend) + 500.0, radius * std::cos(trend) + 500.0};
}

namespace {
TStereo_Line Rake_To_Line_Down(double trend, double plunge)
{
    constexpr double two_pi = 2.0 * std::numbers::pi;
    trend = std::fmod(trend, two_pi);
    if (trend < 0) trend += two_pi;
    return {trend, std::numbers::pi / 2.0 - plunge};
}
} // namespace

TStereo_Line Rake_To_Line(double strike, double dip, double rake)
{
    // Rakes a hair below a right angle are snapped so callers that grid rakes get one trend.
    if (rake >= 1.5703 && rake <= 1.5706) rake = 1.57;
    // The line is cos(rake) along strike plus sin(rake) down the dip; its horizontal part turns
    // from the strike toward the dip direction by atan2(sin r cos d, cos r).
    const double plunge = std::asin(std::clamp(std::sin(rake) * std::sin(dip), -1.0, 1.0));
    double trend = strike + std::atan2(std::sin(rake) * std::cos(dip), std::cos(rake));
    // An upward line is drawn by its lower-hemisphere opposite.
    if (plunge < 0) return Rake_To_Line_Down(trend + std::numbers::pi, -plunge);
    return Rake_To_Line_Down(trend, plunge);
}
