/*
 * Resamples a solid onto the project's grid in one of two ways. Resample_Solid finds a value at
 * each output node from input nodes around it, while Block_Resample_Solid reduces the input nodes
 * inside each output cell to one statistic. The two compilers load the input, create an all-null
 * output, run one of these and save the result, stopping at the first step that fails. The work is
 * split over the output's x index: each step writes only its own columns and only reads the input,
 * so no locking is done.
 */
#include "compilers/solid/Solid_Resample.h"

#include "core/Geometry.h"
#include "core/VN_MultiThread.h"
#include "modelling/Model_Checks.h"
#include "modelling/Q3DTree.h"
#include "modelling/Solid_Core.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/Standby.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>
#include <vector>

namespace {

constexpr double Pi = 3.14159265358979323846;

// Narrows to float for storage. NaN, infinities and magnitudes above 3.4e38 become null, because
// converting a double outside float's range is undefined.
float Stored(double r) { return std::isfinite(r) && std::fabs(r) <= 3.4e38 ? static_cast<float>(r) : Null_Voxel; }

// The input's extent grown by half a spacing on every side.
struct TBounds {
    double lo[3], hi[3];
    // Min and Max are node centres, so half a spacing more reaches the outer voxel faces: nodes
    // from 0 to 90 at spacing 10 give -5 to 95.
    explicit TBounds(const TSolid& s)
        : lo{s.X_Min - s.X_Spacing / 2, s.Y_Min - s.Y_Spacing / 2, s.Z_Min - s.Z_Spacing / 2},
          hi{s.X_Max + s.X_Spacing / 2, s.Y_Max + s.Y_Spacing / 2, s.Z_Max + s.Z_Spacing / 2}
    {
    }
    bool Inside(const xyz_type& p) const
    {
        return p.X >= lo[0] && p.X <= hi[0] && p.Y >= lo[1] && p.Y <= hi[1] && p.Z >= lo[2] && p.Z <= hi[2];
    }
};

// Every output voxel through Rule(centre) returning whether to store and the value.
template <class TRule>
bool Each_Output_Voxel(TSolid& Out, const char* Description, const TRule& Rule)
{
    // The upper bound is the last index, not the count. Rule may run on several threads at once,
    // so it must not change shared state.
    return VN_MultiThread(0, Out.X_Nodes - 1, [&](int x) {
        for (int y = 0; y < Out.Y_Nodes; ++y) {
            float* column = Out.Model[x][y];
            for (int z = 0; z < Out.Z_Nodes; ++z) {
                float v;
                // A false answer leaves the voxel as it was, which is null after Project_Output; v
                // may then be unset and must not be read.
                if (Rule(xyz_type{Out.X_Global(x), Out.Y_Global(y), Out.Z_Global(z)}, v)) column[z] = v;
            }
        }
    }, Description);
}

// Weights the neighbours found by 1/d². Null nodes go into the tree too, so they can take up
// places among the neighbours and are dropped only when summing.
bool Inverse_Distance(const TSolid& In, TSolid& Out, int Neighbours, bool Outside_Null)
{
    TQ3DTree tree(TCube{In.X_Min, In.Y_Min, In.Z_Min, In.X_Max, In.Y_Max, In.Z_Max});
    for (int x = 0; x < In.X_Nodes; ++x)
        for (int y = 0; y < In.Y_Nodes; ++y) {
            const float* column = In.Model[x][y];
            for (int z = 0; z < In.Z_Nodes; ++z)
                tree.AddPoint({In.X_Global(x), In.Y_Global(y), In.Z_Global(z)}, column[z]);
        }
    // The order matters: add every point, sort, and only then let the threads search.
    tree.DepthSort();
    Current_Logger->Add("Resampling solid ...");
    // The rounded square root of the neighbour count, at least 1: 8 gives 3, 27 gives 5 and 64
    // gives 8.
    const int per_column = std::max(1, static_cast<int>(std::lround(std::sqrt(static_cast<double>(Neighbours)))));
    const TBounds bounds(In);
    return Each_Output_Voxel(Out, "Resampling solid ...", [&](const xyz_type& c, float& v) {
        if (Outside_Null && !bounds.Inside(c)) return false;
        // One buffer per thread, reused from voxel to voxel, so concurrent searches don't
        // overwrite each other's results.
        thread_local TXYZNodeArray pts;
        const int n = tree.FindPoints(Neighbours, per_column, c, pts);
        if (n <= 0) return false;
        // A node at the voxel's own position supplies the value directly, as its weight would
        // divide by zero. If that node is null the voxel stays null, whatever the other neighbours
        // hold.
        if (pts[0].Distance <= 1e-7) {
            v = static_cast<float>(pts[0].G);
            return !TSolid::Is_Null(v);
        }
        double sum = 0, weight = 0;
        for (int i = 0; i < n; ++i) {
            const TXYZNode& p = pts[static_cast<std::size_t>(i)];
            if (TSolid::Is_Null(static_cast<float>(p.G))) continue;
            // Value 10 at distance 1 and 20 at distance 2 have weights 1 and 0.25, so the result
            // is 15 / 1.25 = 12.
            const double w = 1 / (p.Distance * p.Distance);
            sum += p.G * w;
            weight += w;
        }
        // The weight is zero when every neighbour found was null; the voxel is then left alone.
        if (std::fabs(weight) <= 1e-12) return false;
        v = Stored(sum / weight);
        return !TSolid::Is_Null(v);
    });
}

// Takes the nearest non-null node in each of four compass quadrants and weights those by 1/d².
// Every output voxel scans all the points, so the time grows with the product of both grid sizes.
bool Sector_Based(const TSolid& In, TSolid& Out, bool Outside_Null)
{
    struct TPoint {
        double x, y, z, g;
    };
    std::vector<TPoint> points;
    for (int x = 0; x < In.X_Nodes; ++x)
        for (int y = 0; y < In.Y_Nodes; ++y) {
            const float* column = In.Model[x][y];
            for (int z = 0; z < In.Z_Nodes; ++z)
                if (!TSolid::Is_Null(column[z])) points.push_back({In.X_Global(x), In.Y_Global(y), In.Z_Global(z), column[z]});
        }
    Current_Logger->Add("Resampling solid ...");
    const TBounds bounds(In);
    return Each_Output_Voxel(Out, "Resampling solid ...", [&](const xyz_type& c, float& v) {
        if (Outside_Null && !bounds.Inside(c)) return false;
        double best[4] = {1e300, 1e300, 1e300, 1e300}, value[4] = {0, 0, 0, 0};
        bool filled[4] = {false, false, false, false};
        for (const TPoint& p : points) {
            const double dx = p.x - c.X, dy = p.y - c.Y, dz = p.z - c.Z;
            const double d = std::sqrt(dx * dx + dy * dy + dz * dz);
            if (d <= 1e-7) {
                v = Stored(p.g);
                return true;
            }
            // With dx passed first, atan2 gives a bearing clockwise from +Y: dx = 1, dy = 0 is 90.
            // Negative results are shifted into 0 to 360.
            double azimuth = std::atan2(dx, dy) * 180 / Pi;
            if (azimuth < 0) azimuth += 360;
            // A bearing that rounds to 360 is north.
            const int degrees = static_cast<int>(Round_Half_Even(azimuth)) % 360;
            // The rounded bearing picks the sector: 89.6 becomes 90 and falls in sector 1, 359.7
            // wraps to 0 and falls in sector 0. Height plays no part here, so a point straight
            // above or below lands in sector 0, but it does count in the distance.
            const int s = degrees / 90;
            // The strict comparison keeps the first point scanned when distances are equal.
            if (d < best[s]) {
                best[s] = d;
                value[s] = p.g;
                filled[s] = true;
            }
        }
        double sum = 0, weight = 0;
        for (int s = 0; s < 4; ++s)
            if (filled[s]) {
                const double w = 1 / (best[s] * best[s]);
                sum += value[s] * w;
                weight += w;
            }
        // Without a single non-null input node the weight stays 0 and null is written.
        v = weight > 0 ? Stored(sum / weight) : Null_Voxel;
        return true;
    });
}

bool Nearest_Node(const TSolid& In, TSolid& Out, bool Outside_Null)
{
    Current_Logger->Add("Assigning output values...");
    return Each_Output_Voxel(Out, "Assigning output values...", [&](const xyz_type& c, float& v) {
        // The limit here is the outermost node centres, not the grown TBounds: with X_Max 90 and
        // spacing 10, a centre at 93 is skipped here but handled by the other two methods.
        if (Outside_Null && (c.X < In.X_Min || c.X > In.X_Max || c.Y < In.Y_Min || c.Y > In.Y_Max ||
                             c.Z < In.Z_Min || c.Z > In.Z_Max))
            return false;
        v = In.Model[In.X_Local(c.X)][In.Y_Local(c.Y)][In.Z_Local(c.Z)];
        return true;
    });
}

// Per output index of one axis, the first and one past the last input index whose centre lies
// in the cell (centre +/- half the output spacing, bounds included).
std::vector<std::pair<int, int>> Cell_Ranges(double In_Min, double In_Spacing, int In_Nodes, double Out_Min,
                                             double Out_Spacing, int Out_Nodes)
{
    std::vector<double> at(static_cast<std::size_t>(std::max(In_Nodes, 0)));
    for (int i = 0; i < In_Nodes; ++i) at[static_cast<std::size_t>(i)] = In_Min + i * In_Spacing;
    std::vector<std::pair<int, int>> ranges;
    for (int o = 0; o < Out_Nodes; ++o) {
        const double c = Out_Min + o * Out_Spacing, lo = c - Out_Spacing / 2, hi = c + Out_Spacing / 2;
        // Both searches need ascending positions, hence a positive input spacing. For inputs 0, 1,
        // ... 9 and output spacing 4, centre 2 covers 0 to 4 and gives (0, 5), while centre 6
        // gives (4, 9); node 4 lies on the shared face and counts in both cells. A cell with no
        // nodes gets two equal indices.
        const auto first = std::partition_point(at.begin(), at.end(), [&](double p) { return p < lo; });
        const auto last = std::partition_point(first, at.end(), [&](double p) { return p <= hi; });
        ranges.emplace_back(static_cast<int>(first - at.begin()), static_cast<int>(last - at.begin()));
    }
    return ranges;
}

// The most frequent value, the first seen winning equal counts.
double Most_Frequent(const std::vector<double>& v)
{
    std::vector<std::size_t> order(v.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorting indices instead of values brings equal values together while keeping their original
    // positions for the tie rule. For {5, 3, 3, 5} both runs have length 2, but 5 was seen at
    // position 0, so 5 wins. The list must not be empty.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return v[a] < v[b]; });
    std::size_t best_count = 0, best_first = 0;
    for (std::size_t i = 0; i < order.size();) {
        std::size_t j = i, first = order[i];
        while (j < order.size() && v[order[j]] == v[order[i]]) first = std::min(first, order[j++]);
        if (j - i > best_count || (j - i == best_count && first < best_first)) {
            best_count = j - i;
            best_first = first;
        }
        i = j;
    }
    return v[best_first];
}

// Needs at least one value, since the mean, extremes and median have no answer for an empty list.
// May reorder v.
double Cell_Statistic(int Operation, std::vector<double>& v, int Nulls)
{
    const std::size_t n = v.size();
    double sum = 0;
    for (double g : v) sum += g;
    switch (Operation) {
    case 0: return sum / static_cast<double>(n);
    case 1: return *std::max_element(v.begin(), v.end());
    case 2: return *std::min_element(v.begin(), v.end());
    case 3: {
        std::sort(v.begin(), v.end());
        const std::size_t h = n / 2;
        // An even count averages the two middle values: {4, 1, 3, 2} gives 2.5.
        return n % 2 == 1 ? v[h] : (v[h - 1] + v[h]) / 2;
    }
    case 4: return Most_Frequent(v);
    case 5: return static_cast<double>(n);
    case 6: return Nulls;
    case 7: {
        const double mean = sum / static_cast<double>(n);
        double ss = 0;
        for (double g : v) ss += (g - mean) * (g - mean);
        // Sample deviation, dividing by n - 1: {2, 4} gives the square root of 2. A single value
        // would divide by zero, so it answers 0.
        return n > 1 ? std::sqrt(ss / static_cast<double>(n - 1)) : 0.0;
    }
    default: return sum;
    }
}

// The project's solid dimensions, every voxel null.
bool Project_Output(TSolid& Out, const char* Check)
{
    // The output's dimensions come from the open project, so without one there is nothing to
    // build.
    if (!Project) return false;
    Out.SetFromProject({Project->X.Min, Project->X.Spacing, Project->X.Nodes},
                       {Project->Y.Min, Project->Y.Spacing, Project->Y.Nodes},
                       {Project->Z.Min, Project->Z.Spacing, Project->Z.Nodes});
    std::string message;
    if (!Check_Solid_Min_Nodes(&Out, Check, 1, 1, 1, message)) {
        Current_Logger->Add(message);
        return false;
    }
    // The resampling code skips voxels it has no value for, so this fill is what makes them null.
    Out.Initialize(Null_Voxel);
    return true;
}

// Closes the standby display from its destructor, so every early return is covered.
struct TStandby_Closer {
    ~TStandby_Closer() { Standby_Close(); }
};

}  // namespace

// Out must already have its dimensions and its null fill. Any method other than 0 or 1 means
// nearest node, and Neighbours matters only to method 0.
bool Resample_Solid(const TSolid& In, TSolid& Out, int Method, int Neighbours, bool Outside_Null)
{
    if (Method == 0) return Inverse_Distance(In, Out, Neighbours, Outside_Null);
    if (Method == 1) return Sector_Based(In, Out, Outside_Null);
    return Nearest_Node(In, Out, Outside_Null);
}

bool Block_Resample_Solid(const TSolid& In, TSolid& Out, int Operation, bool Filter, double Min, double Max)
{
    // An unknown operation leaves Out untouched and still counts as success.
    if (Operation < 0 || Operation > 8) return true;
    // Cells are boxes aligned with the axes, so membership can be worked out once per axis and
    // combined, instead of testing every node against every cell.
    const auto xs = Cell_Ranges(In.X_Min, In.X_Spacing, In.X_Nodes, Out.X_Min, Out.X_Spacing, Out.X_Nodes);
    const auto ys = Cell_Ranges(In.Y_Min, In.Y_Spacing, In.Y_Nodes, Out.Y_Min, Out.Y_Spacing, Out.Y_Nodes);
    const auto zs = Cell_Ranges(In.Z_Min, In.Z_Spacing, In.Z_Nodes, Out.Z_Min, Out.Z_Spacing, Out.Z_Nodes);
    return VN_MultiThread(0, Out.X_Nodes - 1, [&](int x) {
        thread_local std::vector<double> values;
        const auto [x0, x1] = xs[static_cast<std::size_t>(x)];
        for (int y = 0; y < Out.Y_Nodes; ++y) {
            const auto [y0, y1] = ys[static_cast<std::size_t>(y)];
            float* column = Out.Model[x][y];
            for (int z = 0; z < Out.Z_Nodes; ++z) {
                const auto [z0, z1] = zs[static_cast<std::size_t>(z)];
                values.clear();
                int nulls = 0;
                for (int i = x0; i < x1; ++i)
                    for (int j = y0; j < y1; ++j) {
                        const float* in = In.Model[i][j];
                        for (int k = z0; k < z1; ++k) {
                            const float g = in[k];
                            // Nulls are counted whatever the filter says, and values the filter
                            // rejects are counted nowhere: null, 5 and 12 with limits 0 to 10 give
                            // one null and the list {5}.
                            if (TSolid::Is_Null(g)) ++nulls;
                            else if (!Filter || (g >= Min && g <= Max)) values.push_back(g);
                        }
                    }
                // An empty list stores nothing, so a population count (operation 5) shows null
                // there, not 0.
                if (!values.empty()) column[z] = Stored(Cell_Statistic(Operation, values, nulls));
                // The null count of a cell without accepted values is still its answer.
                else if (Operation == 6 && x1 > x0 && y1 > y0 && z1 > z0) column[z] = static_cast<float>(nulls);
            }
        }
    }, "Resampling solid ...");
}

// ---- 719

TSolid_Resample_Compiler::TSolid_Resample_Compiler()
{
    const char* s = "SOLID_RESAMPLE";
    input_file = Read_Opt_Filename(s, "INPUT_SOLID", "");
    output_file = Read_Opt_Filename(s, "OUTPUT_SOLID", "");
    outside_null = Read_Opt_Bool(s, "OUTSIDE_NULL", false);
    Filter_Type = Read_Opt_Int(s, "FILTER_SIZE", 0);
}

bool TSolid_Resample_Compiler::Process()
{
    TSolid in, out;
    if (!Load_Solid_Checked(in, input_file, "resample input solid", "Solid resample input", 1)) return false;
    if (!Project_Output(out, "Solid resample output")) return false;
    // Filter_Type 1 searches 27 neighbours, 2 searches 64 and any other value 8; only method 0
    // uses the number.
    const int neighbours = Filter_Type == 1 ? 27 : Filter_Type == 2 ? 64 : 8;
    const int method = Read_Opt_Int("SOLID_RESAMPLE", "METHOD", 0);
    if (!Resample_Solid(in, out, method, neighbours, outside_null)) return false;
    return Save_Solid_Logged(&out, output_file, "resampled output solid", nullptr);
}

// ---- 994

TSolid_Resample2_Compiler::TSolid_Resample2_Compiler()
{
    const char* s = "SOLID_RESAMPLE2";
    input_file = Read_Opt_Filename(s, "INPUT_SOLID", "");
    output_file = Read_Opt_Filename(s, "OUTPUT_SOLID", "");
    // When on, only values from Filter_Min to Filter_Max, limits included, enter the statistics.
    // With both limits left at their default of 0, only zeros pass.
    Filter = Read_Opt_Bool(s, "IGNORE_NODES", false);
    Filter_Min = Read_Opt_Float(s, "MIN_VALUE", 0.0);
    Filter_Max = Read_Opt_Float(s, "MAX_VALUE", 0.0);
    Operation = Read_Opt_Int(s, "OPERATION", 0);
}

bool TSolid_Resample2_Compiler::Process()
{
    static const char* const Titles[] = {
        "Resampling / computing average G value ...",     "Resampling highest G values ...",
        "Resampling lowest G values ...",                 "Resampling / computing median G values ...",
        "Resampling most fequently occuring G values ...", "Resampling / computing non-null populations ...",
        "Resampling / averaging ...",                     "Resampling / computing standard deviations ...",
        "Resampling / computing sum of G values ..."};
    const TStandby_Closer closer;
    // The check keeps the index inside the nine titles; other operations run without a message.
    if (Operation >= 0 && Operation <= 8) Standby_Show(Titles[Operation], true);
    TSolid in, out;
    if (!Load_Solid_Checked(in, input_file, "high-resolution resample input solid", "High-resolution resample input",
                            1))
        return false;
    if (!Project_Output(out, "Low-resolution resample output")) return false;
    if (!Block_Resample_Solid(in, out, Operation, Filter, Filter_Min, Filter_Max)) return false;
    return Save_Solid_Logged(&out, output_file, "resampled output solid", nullptr);
}
