#pragma once
// Resampling of a series y(x) (in practice a value against downhole depth) onto an even grid
// of x: a natural cubic spline through the inputs, each result then held between the input
// values that bracket it so that the curve never overshoots the measurements. Outside the
// input range the nearest end value is taken.
//
// Points are added in order of non-decreasing x; repeated distances are each moved 1e-6
// beyond their predecessor before the fit. With one input point every output is its value;
// with none there is no output. Errors of add_point go to the message window's error call.

#include "core/TypeDefs.h"

#include <cstdint>
#include <vector>

using spline_type = std::vector<double>;

class spline_object {
public:
    // total_points entries of (0, 0); both ranges empty (+1e27 .. -1e27).
    explicit spline_object(std::int32_t total_points);

    // Stores the point and widens the ranges. Nothing is stored after the errors "Spline
    // distance is decreasing!" (x below the previous point's) and "Spline input exceeds
    // allocated amount." (point_number outside the allocation).
    void add_point(std::int32_t point_number, double x, double y);
    // output_array gets points_output grid points from x_min_new to x_max_new with their
    // resampled values. False, with output_array empty, for fewer than 2 output points (no
    // grid step), and when no input point was added.
    bool interpolate(double x_min_new, double x_max_new, std::int32_t points_output);

    std::int32_t total_input = 0;
    double x_min = 1e27, x_max = -1e27;
    double y_min = 1e27, y_max = -1e27;
    std::vector<xy_type> input_array;
    std::vector<xy_type> output_array;

private:
    // 1 + the highest index stored: the fit uses these entries.
    std::int32_t added_ = 0;
};
