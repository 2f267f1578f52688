// The shell search of the closest points per octant.

#include "modelling/Octant_Index.h"

#include "modelling/Modeler_Core.h"
#include "modelling/Point_Core.h"

#include <algorithm>
#include <cmath>
#include <limits>

// Sorts the points into a grid of cells in three passes: count per cell, running sums, placement.
// The points of cell c end up in order_ from start_[c] up to, but not including, start_[c + 1].
TOctant_Index::TOctant_Index(const TPoints& Points) : points_(Points)
{
    const int n = Points.Population;
    for (int a = 0; a < 3; ++a) min_[a] = std::numeric_limits<double>::max(), max_[a] = -min_[a];
    for (int i = 0; i < n; ++i) {
        const xyzg_type& p = Points.Dat[static_cast<std::size_t>(i)];
        const double c[3] = {p.X, p.Y, p.Z};
        for (int a = 0; a < 3; ++a) min_[a] = std::min(min_[a], c[a]), max_[a] = std::max(max_[a], c[a]);
    }
    // About two points a cell; a flat axis gets one cell.
    double volume = 1;
    int axes = 0;
    for (int a = 0; a < 3; ++a)
        if (n > 0 && max_[a] > min_[a]) volume *= max_[a] - min_[a], ++axes;
    // The edge of a cube holding about two points: 1000 points in a box of 100 x 100 x 50 give
    // 500000 / 500 = 1000, so an edge of 10 and 10 x 10 x 5 cells. With one flat axis, the area
    // and a square root are used.
    const double size = axes ? std::pow(volume / std::max(1.0, n / 2.0), 1.0 / axes) : 1.0;
    cell_min_ = std::numeric_limits<double>::max();
    for (int a = 0; a < 3; ++a) {
        const double ext = n > 0 ? max_[a] - min_[a] : 0;
        // The limit of 512 cells an axis keeps the total at 134217728 at most, which fits the
        // 32-bit cell numbers.
        n_[a] = ext > 0 && size > 0 ? static_cast<int>(std::clamp(std::ceil(ext / size), 1.0, 512.0)) : 1;
        cell_[a] = ext > 0 ? ext / n_[a] : 1;
        // Axes with a single cell are left out, as no ring can grow along them. If all have one,
        // cell_min_ keeps its huge start value, which the search tests for.
        if (n_[a] > 1) cell_min_ = std::min(cell_min_, cell_[a]);
    }
    const std::size_t cells = static_cast<std::size_t>(n_[0]) * n_[1] * n_[2];
    start_.assign(cells + 1, 0);
    std::vector<std::int32_t> cell_of(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const xyzg_type& p = Points.Dat[static_cast<std::size_t>(i)];
        const double c[3] = {p.X, p.Y, p.Z};
        // A point on the upper face of the box would compute to cell n_[a], one too far; the clamp
        // puts it in the last cell.
        int k[3];
        for (int a = 0; a < 3; ++a)
            k[a] = std::clamp(static_cast<int>(std::floor((c[a] - min_[a]) / cell_[a])), 0, n_[a] - 1);
        cell_of[static_cast<std::size_t>(i)] = (k[0] * n_[1] + k[1]) * n_[2] + k[2];
        // Counting one slot ahead lets the running sum turn counts into starts: cells with 2, 0
        // and 3 points give 0, 2, 2, 5.
        ++start_[static_cast<std::size_t>(cell_of[static_cast<std::size_t>(i)]) + 1];
    }
    for (std::size_t c = 0; c < cells; ++c) start_[c + 1] += start_[c];
    order_.resize(static_cast<std::size_t>(n));
    // A separate copy serves as the write positions, since start_ must keep the cell limits.
    std::vector<std::int32_t> fill(start_.begin(), start_.end() - 1);
    for (int i = 0; i < n; ++i) order_[static_cast<std::size_t>(fill[static_cast<std::size_t>(cell_of[static_cast<std::size_t>(i)])]++)] = i;
}

// Visits the cells in growing cubic rings around the node's cell and stops once no unvisited point
// can change the answer. Equal distances are ordered by point index, so the result does not depend
// on the order of visiting.
TOctant_Hits TOctant_Index::Closest_Per_Octant(const xyz_type& Node, int Per_Octant) const
{
    const int k_max = std::clamp(Per_Octant, 0, TOctant_Hits::Capacity);
    TOctant_Hits h;
    h.Index.fill(-1);
    h.Dist.fill(std::numeric_limits<double>::infinity());
    if (points_.Population <= 0) return h;
    // Octants the points' box cannot reach are settled empty from the start.
    std::array<bool, 8> open{};
    // The comparisons follow the ties of Octant_Of: a point level with the node in X belongs to
    // the lower side.
    const bool lower_x = min_[0] <= Node.X, upper_x = max_[0] > Node.X;
    const bool lower_y = min_[1] <= Node.Y, upper_y = max_[1] > Node.Y;
    const bool above = max_[2] > Node.Z, below = min_[2] <= Node.Z;
    const bool quadrant[4] = {lower_x && lower_y, lower_x && upper_y, upper_x && upper_y, upper_x && lower_y};
    for (int q = 0; q < 4; ++q) open[q] = quadrant[q] && above, open[q + 4] = quadrant[q] && below;

    const double c[3] = {Node.X, Node.Y, Node.Z};
    // A node outside the box starts from the nearest border cell.
    int k[3];
    for (int a = 0; a < 3; ++a)
        k[a] = std::clamp(static_cast<int>(std::floor((c[a] - min_[a]) / cell_[a])), 0, n_[a] - 1);
    // Rings up to this radius cover the whole grid: cell 2 of 10 needs 7.
    int r_max = 0;
    for (int a = 0; a < 3; ++a) r_max = std::max({r_max, k[a], n_[a] - 1 - k[a]});

    // The farthest kept distance of each full octant, squared and widened a little: a point
    // beyond it cannot get in, not even on a tie, so its root is not taken.
    std::array<double, 8> reject;
    reject.fill(std::numeric_limits<double>::infinity());
    const auto visit = [&](int x, int y, int z) {
        const std::size_t cell = (static_cast<std::size_t>(x) * n_[1] + y) * n_[2] + z;
        for (std::int32_t j = start_[cell]; j < start_[cell + 1]; ++j) {
            const int i = order_[static_cast<std::size_t>(j)];
            const xyzg_type& p = points_.Dat[static_cast<std::size_t>(i)];
            const double dx = p.X - Node.X, dy = p.Y - Node.Y, dz = p.Z - Node.Z;
            const double s = dx * dx + dy * dy + dz * dz;
            if (s <= Zero_Tolerance) {
                // The lowest index is kept, which is the point a linear scan would meet first. The
                // search cannot stop here, since a cell visited later may hold a lower one.
                if (h.On_Node < 0 || i < h.On_Node) h.On_Node = i;
                continue;
            }
            if (k_max == 0) continue;
            const int o = TModeler_Core::Octant_Of(Node, {p.X, p.Y, p.Z});
            // Strictly greater, so that a point at an equal distance still reaches the index
            // comparison below.
            if (s > reject[o]) continue;
            const double d = std::sqrt(s);
            int* idx = &h.Index[static_cast<std::size_t>(o * TOctant_Hits::Capacity)];
            double* dist = &h.Dist[static_cast<std::size_t>(o * TOctant_Hits::Capacity)];
            int& count = h.Count[static_cast<std::size_t>(o)];
            int pos = count;
            while (pos > 0 && (d < dist[pos - 1] || (d == dist[pos - 1] && i < idx[pos - 1]))) --pos;
            if (pos >= k_max) continue;
            // A full list loses its last entry, while a shorter one grows by one: with three kept
            // and pos = 1, just entry 1 moves to 2.
            for (int m = std::min(count, k_max - 1); m > pos; --m) idx[m] = idx[m - 1], dist[m] = dist[m - 1];
            idx[pos] = i;
            dist[pos] = d;
            if (count < k_max) ++count;
            if (count == k_max) reject[o] = dist[k_max - 1] * dist[k_max - 1] * (1 + 1e-12);
        }
    };
    // From the second ring on, only the cells that an unsettled octant can reach are visited.
    int lo[3] = {0, 0, 0}, hi[3] = {n_[0] - 1, n_[1] - 1, n_[2] - 1};
    for (int r = 0; r <= r_max; ++r) {
        const int x0 = std::max(lo[0], k[0] - r), x1 = std::min(hi[0], k[0] + r);
        const int y0 = std::max(lo[1], k[1] - r), y1 = std::min(hi[1], k[1] + r);
        const int z0 = std::max(lo[2], k[2] - r), z1 = std::min(hi[2], k[2] + r);
        for (int x = x0; x <= x1; ++x) {
            // On an x or y face of the ring the whole z column is new; inside, just its two end
            // cells are. Ring 1 thus has 18 + 6 + 2 = 26 cells.
            const bool x_face = std::abs(x - k[0]) == r;
            for (int y = y0; y <= y1; ++y) {
                if (x_face || std::abs(y - k[1]) == r) {
                    for (int z = z0; z <= z1; ++z) visit(x, y, z);
                } else {
                    if (k[2] - r >= z0) visit(x, y, k[2] - r);
                    if (r > 0 && k[2] + r <= z1) visit(x, y, k[2] + r);
                }
            }
        }
        if (r == 0 || cell_min_ == std::numeric_limits<double>::max()) continue;
        // Every unvisited point lies at least r cells away along some axis.
        const double bound = r * cell_min_ * (1 - 1e-12);
        // While the bound is within the on-node tolerance, an unvisited point might still lie on
        // the node, so nothing can be concluded yet.
        if (bound * bound <= Zero_Tolerance) continue;
        if (h.On_Node >= 0) return h;
        bool settled = true;
        // Starts from an empty range, which grows to enclose the cells of every octant still
        // unsettled.
        for (int a = 0; a < 3; ++a) lo[a] = n_[a], hi[a] = -1;
        for (int o = 0; o < 8; ++o) {
            if (!open[o] || k_max == 0) continue;
            const int last = o * TOctant_Hits::Capacity + k_max - 1;
            // Strictly less, because an unvisited point exactly at the bound could tie and win by
            // its lower index.
            if (h.Count[static_cast<std::size_t>(o)] == k_max && h.Dist[static_cast<std::size_t>(last)] < bound)
                continue;
            settled = false;
            const int q = o % 4;
            // Reverses the numbering of Octant_Of. The node's own cell belongs to both sides: if
            // octant 0 alone is open, x runs from 0 to k[0], y from 0 to k[1] and z from k[2] to
            // the top.
            const bool upper[3] = {q == 2 || q == 3, q == 1 || q == 2, o < 4};
            for (int a = 0; a < 3; ++a) {
                lo[a] = std::min(lo[a], upper[a] ? k[a] : 0);
                hi[a] = std::max(hi[a], upper[a] ? n_[a] - 1 : k[a]);
            }
        }
        if (settled) return h;
    }
    // Reached when the rings have run through the grid; octants with too few points then return a
    // lower Count.
    return h;
}
