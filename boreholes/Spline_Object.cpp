/*
 * Fits a natural cubic spline through stored points and samples it on an even grid. add_point
 * fills input_array and tracks the raw ranges and the number of entries in use; interpolate works
 * on its own copies of x and y, so the inputs stay unchanged and can be resampled again. Call
 * add_point in index order first, because each point is checked against the entry before it.
 */
#include "boreholes/Spline_Object.h"

#include "settings/Devavu.h"

#include <algorithm>
#include <cmath>

spline_object::spline_object(std::int32_t total_points)
    : total_input(std::max<std::int32_t>(total_points, 0)), input_array(static_cast<std::size_t>(total_input), xy_type{0, 0})
{
}

void spline_object::add_point(std::int32_t point_number, double x, double y)
{
    if (point_number < 0 || point_number >= total_input) {
        Devavu_Error("Spline input exceeds allocated amount.", 0);
        return;
    }
    if (point_number > 0 && x < input_array[static_cast<std::size_t>(point_number - 1)].X) {
        Devavu_Error("Spline distance is decreasing!", 0);
        return;
    }
    input_array[static_cast<std::size_t>(point_number)] = {x, y};
    x_min = std::min(x_min, x);
    x_max = std::max(x_max, x);
    y_min = std::min(y_min, y);
    y_max = std::max(y_max, y);
    added_ = std::max(added_, point_number + 1);
}

bool spline_object::interpolate(double x_min_new, double x_max_new, std::int32_t points_output)
{
    output_array.clear();
    const std::size_t n = static_cast<std::size_t>(added_);
    if (points_output < 2 || n == 0) return false;

    spline_type x(n), y(n);
    for (std::size_t i = 0; i < n; ++i) {
        x[i] = input_array[i].X;
        y[i] = input_array[i].Y;
    }
    // Each repeat moves beyond its (possibly moved) predecessor, so x stays increasing.
    for (std::size_t i = 1; i < n; ++i)
        if (x[i] <= x[i - 1]) x[i] = x[i - 1] + 1e-6;

    // Second derivatives of the natural spline: M0 = M(n-1) = 0, the interior rows solved by
    // forward elimination and back substitution.
    spline_type M(n, 0.0);
    // With one or two points M stays zero, so two points give a straight line.
    if (n > 2) {
        const std::size_t m = n - 2;
        spline_type diag(m), upper(m), rhs(m);
        for (std::size_t k = 0; k < m; ++k) {
            const std::size_t i = k + 1;
            const double h0 = x[i] - x[i - 1], h1 = x[i + 1] - x[i];
            diag[k] = 2 * (h0 + h1);
            upper[k] = h1;
            // For (0,0), (1,1), (2,0) the only row is 4 * M = 6 * (-1 - 1), so M[1] = -3.
            rhs[k] = 6 * ((y[i + 1] - y[i]) / h1 - (y[i] - y[i - 1]) / h0);
            if (k > 0) {
                // The entry left of the diagonal is h0. Since x increases strictly, the diagonal
                // stays positive and no pivoting is needed.
                const double w = h0 / diag[k - 1];
                diag[k] -= w * upper[k - 1];
                rhs[k] -= w * rhs[k - 1];
            }
        }
        // k counts down inside the test because it is unsigned. M is shifted by one against the
        // rows, and the last row drops its upper term since M(n-1) is zero.
        for (std::size_t k = m; k-- > 0;) M[k + 1] = (rhs[k] - (k + 1 < m ? upper[k] * M[k + 2] : 0.0)) / diag[k];
    }

    const double step = (x_max_new - x_min_new) / (points_output - 1);
    for (std::int32_t k = 0; k < points_output; ++k) {
        // The last point takes x_max_new itself, so rounding in k * step cannot miss the end.
        const double X = k == points_output - 1 ? x_max_new : x_min_new + k * step;
        if (X > x_max_new) break;

        double v = X == x[0] ? y[0] : y[n - 1];
        if (n > 1 && x_min < X && X < x_max) {
            std::size_t e = static_cast<std::size_t>(std::upper_bound(x.begin(), x.end(), X) - x.begin());
            e = std::min(e == 0 ? 0 : e - 1, n - 2);
            const double h = x[e + 1] - x[e], d = X - x[e];
            v = y[e] + d * ((y[e + 1] - y[e]) / h - h * (2 * M[e] + M[e + 1]) / 6 +
                            d * (M[e] / 2 + d * (M[e + 1] - M[e]) / (6 * h)));
        }

        // Held between the bracketing inputs; an input at X gives its own value.
        bool exact = false;
        bool has_below = false, has_above = false;
        double below_x = 0, below_y = 0, above_x = 0, above_y = 0;
        for (std::size_t j = 0; j < n; ++j) {
            // The tolerance is below the 1e-6 shift of repeats, so X = 10 with inputs at 10 and
            // 10.000001 takes the first one's value.
            if (std::fabs(X - x[j]) < 1e-7) {
                v = y[j];
                exact = true;
                break;
            }
            if (x[j] < X && (!has_below || x[j] > below_x)) {
                has_below = true;
                below_x = x[j];
                below_y = y[j];
            }
            if (x[j] > X && (!has_above || x[j] < above_x)) {
                has_above = true;
                above_x = x[j];
                above_y = y[j];
            }
        }
        if (!exact) {
            // For (0,0), (10,0), (20,100) the spline dips to -9.375 at X = 5 and is held at 0.
            if (has_below && has_above) v = std::clamp(v, std::min(below_y, above_y), std::max(below_y, above_y));
            else if (has_below) v = below_y;
            else if (has_above) v = above_y;
        }
        output_array.push_back({X, v});
    }
    return true;
}
