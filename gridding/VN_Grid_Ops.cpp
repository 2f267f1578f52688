// Whole-grid operations: smoothing with fault barriers, range filter, rescaling, standardising,
// Boolean conversion, rounding, infill of null nodes, fabric analysis and the fault test.

#include "gridding/VN_Grid.h"

#include "core/Geometry.h"
#include "core/Geometry_Shapes.h"
#include "gridding/Model_Reports.h"
#include "settings/Format_Args.h"
#include "settings/Settings.h"

#include <nanoflann.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

// A fault segment with its bounding box worked out once, so that the many node tests of a
// smoothing pass can reject distant segments by four comparisons.
struct TSegment_Box {
    double x1, y1, x2, y2;  // fault segment in XY
    double lo_x, lo_y, hi_x, hi_y;
};

// Copies the coordinates, in list order. Smooth keeps pointers into the returned vector, so it
// must not be resized while a pass is running.
std::vector<TSegment_Box> Segment_Boxes(const TTriSegment_List& segments)
{
    std::vector<TSegment_Box> boxes;
    boxes.reserve(segments.size());
    for (const TTriSegment& s : segments)
        boxes.push_back({s.P1.X, s.P1.Y, s.P2.X, s.P2.Y, std::min(s.P1.X, s.P2.X), std::min(s.P1.Y, s.P2.Y),
                         std::max(s.P1.X, s.P2.X), std::max(s.P1.Y, s.P2.Y)});
    return boxes;
}

// Edges that merely touch count as overlapping. This matters because a link between two nodes of
// one row has a box of zero height: for (0, 0) to (10, 0) and a fault from (5, -3) to (5, 3), a
// strict test on a shared edge could lose a real contact.
bool Boxes_Overlap(const TSegment_Box& s, double lo_x, double lo_y, double hi_x, double hi_y)
{
    return s.lo_x <= hi_x && s.hi_x >= lo_x && s.lo_y <= hi_y && s.hi_y >= lo_y;
}

// A point within 1e-7 of the segment (its foot falling on the segment).
bool Point_On_Segment_Within(double px, double py, double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1, dy = y2 - y1;
    const double len2 = dx * dx + dy * dy;
    // A segment of zero length has no direction to project on, and the division below would be 0 /
    // 0; the distance to its single point decides instead.
    if (len2 == 0) return std::hypot(px - x1, py - y1) <= 1e-7;
    // The position of the foot along the segment, 0 at the first end and 1 at the second. For (0,
    // 0) to (10, 0) the point (5, 0) gives t = 50 / 100 = 0.5; the point (12, 0) gives 1.2 and is
    // rejected.
    const double t = ((px - x1) * dx + (py - y1) * dy) / len2;
    if (t < 0 || t > 1) return false;
    return std::hypot(px - (x1 + t * dx), py - (y1 + t * dy)) <= 1e-7;
}

// A fault between the node (x1, y1) and its neighbour (x2, y2).
bool Fault_Blocks(const std::vector<const TSegment_Box*>& faults, double x1, double y1, double x2, double y2)
{
    const double lo_x = std::min(x1, x2), hi_x = std::max(x1, x2), lo_y = std::min(y1, y2), hi_y = std::max(y1, y2);
    for (const TSegment_Box* s : faults) {
        // The cheap box test comes first because this function runs for each neighbour of each
        // smoothed node.
        if (!Boxes_Overlap(*s, lo_x, lo_y, hi_x, hi_y)) continue;
        double ix = 0, iy = 0;
        if (Segment_Intersection(x1, y1, x2, y2, s->x1, s->y1, s->x2, s->y2, ix, iy)) return true;
        // A fault that ends on the link between the two nodes also blocks it, even if
        // Segment_Intersection reports no crossing.
        if (Point_On_Segment_Within(s->x1, s->y1, x1, y1, x2, y2) ||
            Point_On_Segment_Within(s->x2, s->y2, x1, y1, x2, y2))
            return true;
    }
    return false;
}

// Compares the three low bytes as a distance in colour space. Differences of 6, 8 and 0 give
// sqrt(36 + 64) = 10, which matches at tolerance 10 but not at 9. With a negative tolerance only
// identical values match.
bool Colors_Match(TColor a, TColor b, int tolerance)
{
    if (a == b) return true;
    const double dr = (a & 0xFF) - (b & 0xFF);
    const double dg = ((a >> 8) & 0xFF) - ((b >> 8) & 0xFF);
    const double db = ((a >> 16) & 0xFF) - ((b >> 16) & 0xFF);
    return std::sqrt(dr * dr + dg * dg + db * db) <= tolerance;
}

// Valid nodes as points of a k-d tree, in column-then-row order (so a lower index is met first).
struct TNode_Cloud {
    // points[i] and values[i] belong to the same node, so both must be filled together. The tree
    // reads the points through this object, which therefore has to outlive the tree and stay
    // unchanged while it is in use.
    std::vector<std::array<double, 2>> points;
    std::vector<double> values;
    std::size_t kdtree_get_point_count() const { return points.size(); }
    double kdtree_get_pt(std::size_t i, std::size_t d) const { return points[i][d]; }
    template <class BBOX>
    bool kdtree_get_bbox(BBOX&) const
    {
        // False tells nanoflann to work out the bounding box from the points itself.
        return false;
    }
};
using TNode_Tree = nanoflann::KDTreeSingleIndexAdaptor<nanoflann::L2_Simple_Adaptor<double, TNode_Cloud>, TNode_Cloud, 2,
                                                        std::size_t>;

}  // namespace

// Each pass computes all new values from the current nodes into a scratch grid and then copies
// them back. Faults act as barriers only if both the argument and the USE_ENABLED_FAULTS setting
// ask for them.
bool TVN_Grid::Smooth(int Method, int filter_size, int filter_passes, bool Exclude_Based_On_Z, double Exclude_Min_Z,
                      double Exclude_Max_Z, bool Smooth_Nulls, bool Faulted_Smoothing)
{
    const bool faulted = Faulted_Smoothing && Read_Opt_Bool("GRIDDING", "USE_ENABLED_FAULTS", false);
    Model_Say(faulted ? "Smoothing grid (using faults) ..." : "Smoothing grid ...");
    // The builder may replace Fault_Segments, so it has to run before the boxes are taken from
    // them.
    if (faulted && Grid_Fault_Segments_Builder()) Grid_Fault_Segments_Builder()(*this);
    const std::vector<TSegment_Box> boxes = faulted ? Segment_Boxes(Fault_Segments) : std::vector<TSegment_Box>();

    const int f = std::max(filter_size, 0);
    const int side = 2 * f + 1;
    // A squared distance in node steps. For f = 3 it is 2 * 3.3 * 3.3 = 21.78, while a corner of
    // the window lies at 9 + 9 = 18, so the corners take part.
    const double limit = 2 * (1.1 * f) * (1.1 * f);
    std::vector<double> inverse_d2(static_cast<std::size_t>(side) * side);
    std::vector<std::uint8_t> in_window(inverse_d2.size());
    for (int i = -f; i <= f; ++i)
        for (int j = -f; j <= f; ++j) {
            const std::size_t k = static_cast<std::size_t>(i + f) * side + (j + f);
            const int d2 = i * i + j * j;
            // Weights fall with the squared distance in node steps, whatever the X and Y spacing:
            // 1 for a direct neighbour, 0.5 for a diagonal one. The centre would divide by zero
            // and gets 1, so a node of 10 with a single valid neighbour of 20 beside it becomes
            // 15.
            inverse_d2[k] = d2 == 0 ? 1.0 : 1.0 / d2;
            in_window[k] = d2 <= limit;
        }

    // Writing into the grid itself would let nodes already smoothed in this pass influence those
    // that follow.
    TGridData scratch;
    scratch.Resize(X_Nodes, Y_Nodes);
    std::vector<const TSegment_Box*> near_faults;
    for (int pass = 1; pass <= filter_passes; ++pass) {
        Model_Say(std::string(faulted ? "Grid Smoothing (using faults) Pass #" : "Grid Smoothing Pass #") +
                  std::to_string(pass) + " ...");
        for (int x = 0; x < X_Nodes; ++x) {
            const double* col = Data[x];
            double* out = scratch[x];
            for (int y = 0; y < Y_Nodes; ++y) {
                const double v0 = col[y];
                const bool null0 = Is_Null(v0);
                // Tested on the value at the start of the current pass, so a node can enter or
                // leave the excluded range between passes. An excluded node keeps its value but
                // still counts as a neighbour of others.
                const bool excluded = Exclude_Based_On_Z && v0 >= Exclude_Min_Z && v0 <= Exclude_Max_Z;
                if ((null0 && !Smooth_Nulls) || excluded) {
                    out[y] = v0;
                    continue;
                }
                const int x0 = std::max(x - f, 0), x1 = std::min(x + f, X_Nodes - 1);
                const int y0 = std::max(y - f, 0), y1 = std::min(y + f, Y_Nodes - 1);
                const double gx = X_Global(x), gy = Y_Global(y);
                near_faults.clear();
                // Only faults whose box meets the window can block one of its links, so the list
                // is cut down once per node rather than searched in full for each neighbour.
                if (!boxes.empty()) {
                    const double lo_x = std::min(X_Global(x0), X_Global(x1)), hi_x = std::max(X_Global(x0), X_Global(x1));
                    const double lo_y = std::min(Y_Global(y0), Y_Global(y1)), hi_y = std::max(Y_Global(y0), Y_Global(y1));
                    for (const TSegment_Box& s : boxes)
                        if (Boxes_Overlap(s, lo_x, lo_y, hi_x, hi_y)) near_faults.push_back(&s);
                }
                double sum_wv = 0, sum_w = 0;
                double lowest = std::numeric_limits<double>::infinity(), highest = -lowest;
                bool any = false;
                for (int xx = x0; xx <= x1; ++xx) {
                    const double* ncol = Data[xx];
                    const std::size_t row = static_cast<std::size_t>(xx - x + f) * side;
                    for (int yy = y0; yy <= y1; ++yy) {
                        const std::size_t k = row + static_cast<std::size_t>(yy - y + f);
                        const double v = ncol[yy];
                        if (!in_window[k] || Is_Null(v)) continue;
                        // The node itself is exempt from the fault test, so its own value still
                        // counts when a fault runs through it.
                        if (!near_faults.empty() && (xx != x || yy != y) &&
                            Fault_Blocks(near_faults, gx, gy, X_Global(xx), Y_Global(yy)))
                            continue;
                        any = true;
                        sum_wv += v * inverse_d2[k];
                        sum_w += inverse_d2[k];
                        lowest = std::min(lowest, v);
                        highest = std::max(highest, v);
                    }
                }
                double r = No_Data_Value;
                // A node with a valid value finds at least itself. Only a null node whose
                // neighbours are all null or cut off by faults is left without a value, and it
                // stays null.
                if (any) r = Method == 1 ? lowest : Method == 2 ? highest : sum_wv / sum_w;
                out[y] = std::isfinite(r) ? r : No_Data_Value;
            }
            Model_Percent(x, X_Nodes);
        }
        // This bypasses Save_Node, so Z_Min and Z_Max are left alone. Averages, lowest and highest
        // values cannot leave the range of the nodes they come from.
        for (int x = 0; x < X_Nodes; ++x) std::copy_n(scratch[x], Y_Nodes, Data[x]);
    }

    MetaData.push_back("Smoothing On");
    MetaData.push_back(Method == 1   ? "  Method: Lowest Z-Value"
                       : Method == 2 ? "  Method: Highest Z-Value"
                                     : "  Method: Distance Weighted Average");
    MetaData.push_back(Format_Args("  Passes: %d", {filter_passes}));
    MetaData.push_back(Format_Args("  Size: %d", {filter_size}));
    if (Exclude_Based_On_Z) {
        MetaData.push_back("  Exclude Cells Based On Z");
        MetaData.push_back(Format_Args("    Exclude Z Min: %f", {Exclude_Min_Z}));
        MetaData.push_back(Format_Args("    Exclude Z Max: %f", {Exclude_Max_Z}));
    }
    if (Smooth_Nulls) MetaData.push_back("  Smooth Null Values");
    return true;
}

// The low-pass filter replaces values above its threshold, the high-pass filter those below its
// own; a value equal to a threshold is kept. With Ignore_Nulls false, a null counts as the number
// -1e27 and the high-pass filter can replace it.
void TVN_Grid::Range_Filter(bool low_pass_filter, double low_pass_threshold, double low_pass_replacement,
                            bool high_pass_filter, double high_pass_threshold, double high_pass_replacement,
                            bool Ignore_Nulls)
{
    Model_Say("Performing range filtering ...");
    for (int x = 0; x < X_Nodes; ++x)
        for (int y = 0; y < Y_Nodes; ++y) {
            double v = Data[x][y];
            if (Ignore_Nulls && Is_Null(v)) continue;
            if (low_pass_filter && v > low_pass_threshold) v = low_pass_replacement;
            // Sees the result of the low-pass step. With a low pass of 100 replaced by 0 and a
            // high pass of 10 replaced by 10, a node of 150 becomes 0 and then 10.
            if (high_pass_filter && v < high_pass_threshold) v = high_pass_replacement;
            Save_Node(x, y, v);
        }
}

// Rescales linearly from the present range to the requested one: with nodes from 10 to 30 and a
// target of 0 to 1, a node of 15 becomes 5 / 20 = 0.25. Compute_Stats must run first, as it
// supplies the range and the population; nulls stay null.
void TVN_Grid::Normalize(double Min_Value, double Max_Value)
{
    Compute_Stats();
    Model_Say("Normalizing grid ...");
    Order_Pair(Min_Value, Max_Value);
    const double low = Z_Min, range = Z_Range;
    // A flat grid has no range to rescale: its nodes go to the low end instead of 0 / 0.
    const bool flat = Population > 0 && !(range > 0);
    if (flat) Model_Say("Warning: All grid values are equal; every node was set to " + Format_Args("%g", {Min_Value}) + ".");
    // Save_Node can only widen the range, so the old extremes would remain without this reset. The
    // old minimum was copied to low beforehand because the formula still needs it.
    Init_Real_Range(Z_Min, Z_Max);
    for (int x = 0; x < X_Nodes; ++x)
        for (int y = 0; y < Y_Nodes; ++y) {
            const double v = Data[x][y];
            if (Is_Null(v)) continue;
            Save_Node(x, y, flat ? Min_Value : Min_Value + (v - low) / range * (Max_Value - Min_Value));
        }
}

// Replaces each value by its distance from the mean in standard deviations. With mean 50 and
// deviation 10, a node of 35 becomes -1.5. A grid without values or without spread is left as it
// is, after a warning.
void TVN_Grid::Standardize(bool absolute_values, bool threshold_filter, double threshold)
{
    Compute_Stats();
    if (Population == 0) {
        Model_Warning("All grid values are null.");
        return;
    }
    // The deviation is the divisor below, so a spread near zero has to end here.
    if (Near_Zero(Z_StdDev)) {
        Model_Warning("All grid values are equal; the grid was not standardized.");
        return;
    }
    Model_Say("Standardizing grid ...");
    const double mean = Z_Mean, sd = Z_StdDev;
    Init_Real_Range(Z_Min, Z_Max);
    for (int x = 0; x < X_Nodes; ++x)
        for (int y = 0; y < Y_Nodes; ++y) {
            const double v = Data[x][y];
            if (Is_Null(v)) continue;
            double z = (v - mean) / sd;
            if (absolute_values) z = std::fabs(z);
            // Applied after the absolute value. With threshold 2, a score of -3 is kept as 3 when
            // absolute values are on, but becomes 0 when they are off.
            if (threshold_filter && z < threshold) z = 0;
            Save_Node(x, y, z);
        }
}

// Writes one of two values to each node, nulls included. The conventional test is a range with
// both ends included; the other rounds the node to a colour number and compares it with Color.
void TVN_Grid::Convert_To_Boolean(double min_value, double max_value, double false_value, double true_value,
                                  bool Conventional, TColor Color, int Tolerance)
{
    Model_Say("Performing boolean conversion ...");
    for (int x = 0; x < X_Nodes; ++x)
        for (int y = 0; y < Y_Nodes; ++y) {
            const double v = Data[x][y];
            bool yes = false;
            if (Conventional) {
                yes = min_value <= v && v <= max_value;
            } else if (!Is_Null(v)) {
                // A value that is no colour (beyond the 32-bit range) matches none.
                const double c = Round_Half_Even(v);
                // Converting a double outside the integer range is undefined in C++, so the limits
                // are tested before the cast.
                if (c >= std::numeric_limits<std::int32_t>::min() && c <= std::numeric_limits<std::int32_t>::max())
                    yes = Colors_Match(static_cast<TColor>(c), Color, Tolerance);
            }
            Save_Node(x, y, yes ? true_value : false_value);
        }
}

void TVN_Grid::Round_Grid(double Rounding_Interval)
{
    Model_Say("Rounding grid ...");
    // No interval leaves the values as they are (instead of v / 0 turning them all null).
    const bool usable = Rounding_Interval != 0 && std::isfinite(Rounding_Interval);
    for (int x = 0; x < X_Nodes; ++x) {
        if (usable)
            for (int y = 0; y < Y_Nodes; ++y) {
                const double v = Data[x][y];
                // With interval 0.5, 1.3 gives 2.6, rounds to 3 and becomes 1.5; 1.25 gives
                // exactly 2.5, a tie that goes to the even 2 and becomes 1.
                if (!Is_Null(v)) Save_Node(x, y, Rounding_Interval * Round_Half_Even(v / Rounding_Interval));
            }
        Model_Percent(x, X_Nodes);
    }
}

// Gives each null node the value of its nearest valid node, measured in node steps rather than map
// units. Sources are the nodes that were valid at the start, so filled values are not passed on.
void TVN_Grid::Infill(bool Faulted_Infill)
{
    Model_Say("Interpolating undefined nodes ...");
    TNode_Cloud cloud;
    for (int x = 0; x < X_Nodes; ++x)
        for (int y = 0; y < Y_Nodes; ++y)
            if (!Is_Null(Data[x][y])) {
                cloud.points.push_back({double(x), double(y)});
                cloud.values.push_back(Data[x][y]);
            }
    // Without a single valid node there is nothing to copy, and the grid stays null.
    if (cloud.points.empty()) return;
    TNode_Tree tree(2, cloud, nanoflann::KDTreeSingleIndexAdaptorParams(16));
    const bool faulted = Faulted_Infill && !Fault_Segments.empty();
    // Larger than the squared distance between any two nodes, so a circle beyond it covers the
    // whole lattice.
    const double widest = double(X_Nodes) * X_Nodes + double(Y_Nodes) * Y_Nodes;

    struct TFill {
        int x, y;
        double v;
    };
    std::vector<TFill> fills;
    std::vector<std::pair<std::size_t, double>> found;
    // The last argument asks for results in ascending distance. The early break and the use of
    // found.back() in the faulted search depend on that order.
    const nanoflann::SearchParams sorted(32, 0, true);
    for (int x = 0; x < X_Nodes; ++x)
        for (int y = 0; y < Y_Nodes; ++y) {
            if (!Is_Null(Data[x][y])) continue;
            const double q[2] = {double(x), double(y)};
            if (!faulted) {
                std::size_t index = 0;
                double d2 = 0;
                tree.knnSearch(q, 1, &index, &d2);
                // Index distances are exact integers: the ties are the points at exactly d2.
                found.clear();
                // nanoflann takes a squared radius here. Since squared distances are whole
                // numbers, adding 0.5 brings in the ties at d2 but nothing farther.
                tree.radiusSearch(q, d2 + 0.5, found, sorted);
                for (const auto& [i, d] : found)
                    if (d == d2) index = std::min(index, i);
                fills.push_back({x, y, cloud.values[index]});
                continue;
            }
            // Nearest node that no fault hides, searched in widening circles.
            const double gx = X_Global(x), gy = Y_Global(y);
            // The squared distance up to which the candidates were already found hidden; -1 lets
            // the first circle test them all.
            double checked = -1;
            // r2 is a squared radius, so multiplying by 4 doubles the circle: 4, 8, then 16 node
            // steps.
            for (double r2 = 16;; r2 *= 4) {
                found.clear();
                tree.radiusSearch(q, r2, found, sorted);
                std::size_t best = SIZE_MAX;
                double best_d = -1;
                for (const auto& [i, d] : found) {
                    if (d <= checked) continue;
                    // The list is sorted, so once a visible node is known, the first one farther
                    // away ends the search; equal distances are still compared by index.
                    if (best != SIZE_MAX && d > best_d) break;
                    const int l = static_cast<int>(cloud.points[i][0]), m = static_cast<int>(cloud.points[i][1]);
                    if (Line_Intersects_Fault(gx, gy, X_Global(l), Y_Global(m))) continue;
                    if (best == SIZE_MAX || i < best) {
                        best = i;
                        best_d = d;
                    }
                }
                if (best != SIZE_MAX) {
                    fills.push_back({x, y, cloud.values[best]});
                    break;
                }
                // The circle has covered the lattice and each valid node was hidden, so this node
                // stays null.
                if (r2 > widest) break;
                checked = found.empty() ? checked : found.back().second;
            }
        }
    // Direct writes are enough here: the values are copies of existing nodes and cannot widen the
    // Z range.
    for (const TFill& f : fills) Data[f.x][f.y] = f.v;
}

// Splits each cell into four triangles around its centre, takes a bearing from each and averages
// them as unit vectors. With Normalize_Z_Values the grid itself is changed: its nodes are rescaled
// and smoothed, and the smoothing adds its metadata lines.
bool TVN_Grid::Fabric_Analysis(bool dip_direction, bool bidirectional, bool Normalize_Z_Values, double min_slope,
                               double& vector_mean, double& r_mag, std::vector<TLineation>& Lineations)
{
    if (Normalize_Z_Values) {
        // The new Z range runs from 0 to the length of the lattice's diagonal, which ties the
        // slopes to the grid's extent instead of its Z units.
        Normalize(0, Distance_2D(X_Min, Y_Min, X_Global(X_Nodes - 1), Y_Global(Y_Nodes - 1)));
        Smooth(0, 3, 3, false, 0, 0, false, false);
    }
    Lineations.clear();
    for (int i = 0; i + 1 < X_Nodes; ++i)
        for (int j = 0; j + 1 < Y_Nodes; ++j) {
            const xyz_type p1{X_Global(i), Y_Global(j), Node(i, j)};
            const xyz_type p2{X_Global(i), Y_Global(j + 1), Node(i, j + 1)};
            const xyz_type p3{X_Global(i + 1), Y_Global(j + 1), Node(i + 1, j + 1)};
            const xyz_type p4{X_Global(i + 1), Y_Global(j), Node(i + 1, j)};
            const xyz_type c{X_Global(i) + X_Spacing / 2, Y_Global(j) + Y_Spacing / 2, (p1.Z + p2.Z + p3.Z + p4.Z) / 4};
            const xyz_type* tri[4][2] = {{&p1, &p2}, {&p2, &p3}, {&p3, &p4}, {&p4, &p1}};
            for (const auto& t : tri) {
                double dip = 0, direction = 0;
                Three_Point_Dip_Direction(c, *t[0], *t[1], dip, direction);
                // Written as a negated comparison so that a NaN is dropped along with null
                // results.
                if (!(dip > No_Data_Limit) || !(direction > No_Data_Limit) || dip < min_slope) continue;
                TLineation l;
                // Adding 90 turns the dip direction into the strike. The sum can pass 360, as 300
                // gives 390; the sines and cosines below are unaffected, but the stored bearing is
                // not wrapped.
                l.Bearing = dip_direction ? direction : direction + 90;
                l.Length = 1;
                l.Row = 0;
                Lineations.push_back(l);
            }
        }
    double C = 0, S = 0;
    for (const TLineation& l : Lineations) {
        // Doubling makes opposite bearings equal: 10 and 190 become 20 and 380, the same
        // direction. Undoubled, they would cancel out.
        const double theta = (bidirectional ? 2 * l.Bearing : l.Bearing) * Deg_To_Rad;
        C += std::cos(theta);
        S += std::sin(theta);
    }
    const double R = std::sqrt(C * C + S * S);
    // Bearings that cancel, such as 0 and 180 in one-directional mode, have no mean direction, and
    // dividing by R would fail; both results are 0.
    if (Lineations.empty() || Near_Zero(R)) {
        vector_mean = 0;
        r_mag = 0;
        return true;
    }
    // The clamp guards acos against a ratio that rounding pushed just past 1. As acos covers only
    // 0 to 180 degrees, the sign of S selects the other half: C = 0 with S negative gives 90, then
    // 360 - 90 = 270.
    double m = std::acos(std::clamp(C / R, -1.0, 1.0));
    if (S / R < 0) m = 2 * std::numbers::pi - m;
    // Runs from 0 for no common direction to 1 for identical ones; two bearings at right angles
    // give 1.414 / 2 = 0.707.
    r_mag = R / static_cast<double>(Lineations.size());
    vector_mean = m * Rad_To_Deg;
    // Undoes the doubling above, so the mean of 10 and 190 comes out as 20 / 2 = 10.
    if (bidirectional) vector_mean /= 2;
    if (vector_mean < 0) vector_mean += 360;
    if (vector_mean > 360) vector_mean -= 360;
    if (bidirectional && vector_mean > 180) vector_mean -= 180;
    return true;
}

// Use the crossing point only after a true result. Each call may go through the whole list, and
// the faulted Infill makes one call per candidate node.
bool TVN_Grid::Line_Intersects_Fault(const XY_Line_Type& line, double& x_intersection, double& y_intersection) const
{
    for (const TTriSegment& s : Fault_Segments)
        if (Segment_Intersection(line.x1, line.y1, line.x2, line.y2, s.P1.X, s.P1.Y, s.P2.X, s.P2.Y, x_intersection,
                                 y_intersection))
            return true;
    return false;
}

// For callers that need only the yes or no; the crossing point is discarded.
bool TVN_Grid::Line_Intersects_Fault(double x1, double y1, double x2, double y2) const
{
    double x = 0, y = 0;
    return Line_Intersects_Fault(XY_Line_Type{x1, y1, x2, y2}, x, y);
}
