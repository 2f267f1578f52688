/*
 * Rewrites the voxel values of a solid by a rule and saves the result under an output name. Each
 * compiler reads its settings section in its constructor, and Process then does the work, so later
 * setting changes do not reach an existing object. Most of them hand a pass to Run_Filter, which
 * loads and checks the solid, runs the pass in memory, clears the metadata and saves. The passes
 * go through Each_Voxel, which spreads the X columns over worker threads. Replacement stands apart
 * because it needs two solids, paired voxel by voxel.
 */
#include "compilers/solid/Solid_Value_Filters.h"

#include "Zembra3D/Raster32.h"
#include "core/VN_MultiThread.h"
#include "modelling/Model_Checks.h"
#include "modelling/Solid_Core.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <functional>
#include <limits>

namespace {

// The default name is built from the section, for example SOLID_NORMALIZE_Input_Solid.VnMod.
// Section is a std::string so that + joins text; two char pointers could not be added.
std::string File(const std::string& Section, const char* Key, const char* Tail)
{
    return Read_Opt_Filename(Section, Key, Section + Tail);
}
std::string In(const char* Section) { return File(Section, "INPUT_SOLID", "_Input_Solid.VnMod"); }
std::string Out(const char* Section) { return File(Section, "OUTPUT_SOLID", "_Output_Solid.VnMod"); }

// Nulls sit at the low end of the number range, so one comparison finds them. NaN compares false
// and is therefore not null here; Stored turns it into a null when a result is written.
bool Null(double v) { return v <= No_Data_Limit; }

// Results are computed in double and may not fit a float voxel. Infinity, NaN and magnitudes above
// 3.4e38 become the null voxel instead of an undefined or infinite conversion.
float Stored(double r) { return std::isfinite(r) && std::fabs(r) <= 3.4e38 ? static_cast<float>(r) : Null_Voxel; }

// Filled by position in the braces of each Run_Filter call, so reordering the fields would
// silently swap log texts.
struct TFilter_Texts {
    const char* Opening;
    const char* Load;
    const char* Check;
    const char* Save;
    bool Clear_Metadata;
};

bool Load_Checked(TSolid& Solid, const std::string& File_Name, const char* Load, const char* Check)
{
    if (!Load_Solid_Logged(&Solid, File_Name, Load, nullptr, false)) return false;
    std::string message;
    // At least one node along each axis is required, so the passes can rely on a lattice that is
    // not empty.
    if (!Check_Solid_Min_Nodes(&Solid, Check, 1, 1, 1, message)) {
        Current_Logger->Add(message);
        return false;
    }
    return true;
}

// Every voxel through Rule(x, y, z, v) returning the stored value, X columns in parallel.
template <class TRule>
void Each_Voxel(TSolid& Solid, const TRule& Rule, const char* Description)
{
    // Rule is called from several threads at once and must not change shared state. Each worker
    // writes only its own X column, in place, so a rule that needs figures of the whole solid must
    // have them computed before this pass starts.
    VN_MultiThread(0, Solid.X_Nodes - 1, [&](int x) {
        for (int y = 0; y < Solid.Y_Nodes; ++y) {
            float* column = Solid.Model[x][y];
            for (int z = 0; z < Solid.Z_Nodes; ++z) column[z] = Rule(x, y, z, column[z]);
        }
    }, Description);
}

// Load, check, the member's passes, save.
bool Run_Filter(const TFilter_Texts& T, const std::string& Input, const std::string& Output,
                const std::function<void(TSolid&)>& Passes)
{
    Current_Logger->Add(T.Opening);
    TSolid solid;
    // A failed load or check returns before the passes and the save, so no output is written from
    // a bad input.
    if (!Load_Checked(solid, Input, T.Load, T.Check)) return false;
    Passes(solid);
    // Cleared after the passes and before the save, so the output does not carry the metadata of
    // the input values.
    if (T.Clear_Metadata) solid.MetaData.clear();
    return Save_Solid_Logged(&solid, Output, T.Save, nullptr);
}

}  // namespace

// ---- the in-memory passes of normalize and standardize

void Normalize_Solid(TSolid& s, double New_G_Min, double New_G_Max)
{
    // Per-column extremes, joined afterwards.
    std::vector<double> lo(static_cast<std::size_t>(std::max(s.X_Nodes, 1)), 1e300), hi(lo.size(), -1e300);
    // Number of voxels sharing one X index. They lie together in the value array, so with 4 Y and
    // 5 Z nodes column x = 2 starts at value 40 and holds 20.
    const std::size_t column = static_cast<std::size_t>(s.Y_Nodes) * static_cast<std::size_t>(s.Z_Nodes);
    VN_MultiThread(0, s.X_Nodes - 1, [&](int x) {
        const float* v = s.Model.Values() + static_cast<std::size_t>(x) * column;
        // Each worker keeps its extremes in locals and stores them once at the end, so no locking
        // is needed. A column of nulls leaves the start values, which cannot win when the columns
        // are joined.
        double low = 1e300, high = -1e300;
        for (std::size_t i = 0; i < column; ++i) {
            const double g = v[i];
            if (Null(g)) continue;
            low = std::min(low, g);
            high = std::max(high, g);
        }
        lo[static_cast<std::size_t>(x)] = low;
        hi[static_cast<std::size_t>(x)] = high;
    }, "Normalizing block model ...");
    // The vectors have at least one element even for a solid without X nodes, so dereferencing the
    // result is valid.
    const double low = *std::min_element(lo.begin(), lo.end());
    const double high = *std::max_element(hi.begin(), hi.end());
    // In a solid with nulls only, low and high keep their start values, but the null test below
    // returns before they are used.
    const double range = std::fabs(high - low), target = std::fabs(New_G_Max - New_G_Min);
    Each_Voxel(s, [=](int, int, int, double v) {
        if (Null(v)) return Null_Voxel;
        // With values from 2 to 6 and a new range of 0 to 100, a voxel of 3 becomes 0 + (3 - 2) /
        // 4 * 100 = 25. A flat solid has no range to divide by and gets New_G_Min throughout.
        return Stored(range <= 1e-7 ? New_G_Min : New_G_Min + (v - low) / range * target);
    }, "Normalizing block model ...");
}

void Standardize_Solid(TSolid& s, bool Absolutes, bool Background_To_Zero, double Background_Threshold)
{
    // Sums per X column, joined in column order: the worker count never changes them.
    const std::size_t columns = static_cast<std::size_t>(std::max(s.X_Nodes, 0));
    const std::size_t column = static_cast<std::size_t>(s.Y_Nodes) * static_cast<std::size_t>(s.Z_Nodes);
    std::vector<double> sums(columns, 0.0), squares(columns, 0.0);
    std::vector<std::int64_t> counts(columns, 0);
    // Asks for a value above the limit instead of negating Null, so NaN fails this test too and
    // cannot spoil the sums.
    const auto valid = [](double g) { return g > No_Data_Limit; };
    VN_MultiThread(0, s.X_Nodes - 1, [&](int x) {
        const float* v = s.Model.Values() + static_cast<std::size_t>(x) * column;
        double sum = 0;
        std::int64_t n = 0;
        for (std::size_t i = 0; i < column; ++i)
            if (valid(v[i])) {
                sum += v[i];
                ++n;
            }
        sums[static_cast<std::size_t>(x)] = sum;
        counts[static_cast<std::size_t>(x)] = n;
    }, "Standardizing block model ...");
    double total = 0;
    std::int64_t n = 0;
    for (std::size_t x = 0; x < columns; ++x) {
        total += sums[x];
        n += counts[x];
    }
    // The mean has to be complete before the squares are summed, hence the two passes. Without
    // valid voxels it is 0 and avoids a division by zero.
    const double mean = n > 0 ? total / static_cast<double>(n) : 0.0;
    VN_MultiThread(0, s.X_Nodes - 1, [&](int x) {
        const float* v = s.Model.Values() + static_cast<std::size_t>(x) * column;
        double ss = 0;
        for (std::size_t i = 0; i < column; ++i)
            if (valid(v[i])) ss += (v[i] - mean) * (v[i] - mean);
        squares[static_cast<std::size_t>(x)] = ss;
    }, "Standardizing block model ...");
    double ss = 0;
    for (double q : squares) ss += q;
    // The sample deviation (divisor n - 1), 0 for a single value.
    const double sd = n > 1 ? std::sqrt(ss / static_cast<double>(n - 1)) : 0.0;
    Each_Voxel(s, [=](int, int, int, double v) {
        if (Null(v)) return Null_Voxel;
        // Practically constant values score 0, as dividing by a deviation near zero would blow up
        // rounding noise.
        double z = sd <= 1e-7 ? 0.0 : (v - mean) / sd;
        if (Absolutes) z = std::fabs(z);
        // The order matters: the threshold sees the absolute score when Absolutes is set. With a
        // threshold of 0.5, a score of -1 becomes 1 and stays; without Absolutes it falls below
        // the threshold and turns to 0.
        if (Background_To_Zero && z < Background_Threshold) z = 0;
        return Stored(z);
    }, "Standardizing block model ...");
}

// ---- Boolean

TSolid_Boolean_Filter_Compiler::TSolid_Boolean_Filter_Compiler()
{
    const char* s = "SOLID_BOOLEAN_FILTER";
    input_file = In(s);
    output_file = Out(s);
    lower_threshold = Read_Opt_Float(s, "MIN", 0.0);
    upper_threshold = Read_Opt_Float(s, "MAX", 0.0);
    true_value = Read_Opt_Float(s, "TRUE_VALUE", 0.0);
    false_value = Read_Opt_Float(s, "FALSE_VALUE", 0.0);
    Conventional = Read_Opt_Bool(s, "CONVENTIONAL", false);
    Color = Read_Opt_Int(s, "COLOR", 0);
    Tolerance = Read_Opt_Int(s, "TOLERANCE", 0);
}

double TSolid_Boolean_Filter_Compiler::Rule(double v) const
{
    // Both limits are inclusive. The null test is needed because a very low MIN would otherwise
    // let nulls count as true.
    if (Conventional) return v >= lower_threshold && v <= upper_threshold && !Null(v) ? true_value : false_value;
    // Colours are 24-bit: anything outside cannot be one.
    if (Null(v) || !(std::fabs(v) < 2147483647.0)) return false_value;
    // Tolerance is scaled before matching: 10 gives 10 * 422 / 100 = 42.2, rounded to 42.
    const int t = static_cast<int>(std::lround(Tolerance * 422 / 100.0));
    const auto c = static_cast<TColor>(std::lround(v));
    return Colors_Match(c, static_cast<TColor>(Color), t) ? true_value : false_value;
}

bool TSolid_Boolean_Filter_Compiler::Process()
{
    return Run_Filter({"Performing solid boolean filter ...", "boolean-filter input solid", "Boolean filter",
                       "boolean-filter output solid", true},
                      input_file, output_file, [this](TSolid& s) {
                          // Rule may return a setting outside the float range, so its result still
                          // passes through Stored.
                          Each_Voxel(s, [this](int, int, int, double v) { return Stored(Rule(v)); },
                                     "Performing solid boolean filter ...");
                      });
}

// ---- Range

TSolid_Range_Filter_Compiler::TSolid_Range_Filter_Compiler()
{
    const char* s = "SOLID_RANGE_FILTER";
    input_file = In(s);
    output_file = Out(s);
    low_pass_filter = Read_Opt_Bool(s, "LOW_PASS_FILTER", false);
    low_pass_threshold = Read_Opt_Float(s, "LOW_PASS_THRESHOLD", 0.0);
    Ignore_Nulls = Read_Opt_Bool(s, "IGNORE_NULLS", false);
    // Without a replacement value of its own, a rejected voxel becomes null; the same holds for
    // the high pass below.
    low_pass_replacement = Read_Opt_Bool(s, "LOW_PASS_VALUE", false) ? Read_Opt_Float(s, "LOW_PASS_REPLACEMENT", 0.0)
                                                                     : No_Data_Value;
    high_pass_filter = Read_Opt_Bool(s, "HIGH_PASS_FILTER", false);
    high_pass_threshold = Read_Opt_Float(s, "HIGH_PASS_THRESHOLD", 0.0);
    high_pass_replacement = Read_Opt_Bool(s, "HIGH_PASS_VALUE", false)
                                ? Read_Opt_Float(s, "HIGH_PASS_REPLACEMENT", 0.0)
                                : No_Data_Value;
}

double TSolid_Range_Filter_Compiler::Rule(double v) const
{
    // Nulls are low numbers, so without this exit the high pass would treat them as values under
    // its threshold and could replace them with a real number.
    if (Ignore_Nulls && v < No_Data_Limit) return v;
    // The low pass keeps what is at or below its threshold and is tried first. With a low pass of
    // 5 and a high pass of 10, a voxel of 7 fails both and gets the low pass replacement.
    if (low_pass_filter && v > low_pass_threshold) return low_pass_replacement;
    if (high_pass_filter && v < high_pass_threshold) return high_pass_replacement;
    return v;
}

bool TSolid_Range_Filter_Compiler::Process()
{
    return Run_Filter({"Applying solid range filter ...", "range-filter input solid", "Range filter",
                       "range-filter output solid", true},
                      input_file, output_file, [this](TSolid& s) {
                          Each_Voxel(s, [this](int, int, int, double v) { return Stored(Rule(v)); },
                                     "Applying solid range filter ...");
                      });
}

// ---- Replacement

TSolid_Replace_Compiler::TSolid_Replace_Compiler()
{
    const char* s = "SOLID_REPLACEMENT_FILTER";
    input_file_a = File(s, "INPUT_SOLID_A", "_Input_Solid_A.VnMod");
    input_file_b = File(s, "INPUT_SOLID_B", "_Input_Solid_B.VnMod");
    output_file = Out(s);
    replacement_type = Read_Opt_Int(s, "FILTER_TYPE", 0);
    b_min = Read_Opt_Float(s, "B_MIN", 0.0);
    b_max = Read_Opt_Float(s, "B_MAX", 0.0);
}

bool TSolid_Replace_Compiler::Process()
{
    Current_Logger->Add("Applying replacement filter ...");
    TSolid target, source;
    // The source is not loaded when the target already failed.
    if (!Load_Checked(target, input_file_a, "replacement-filter target solid", "Replacement target") ||
        !Load_Checked(source, input_file_b, "replacement-filter source solid", "Replacement source"))
        return false;
    // The voxels pair by index: the two lattices must be the same, not only their counts.
    if (!Solids_Same_Dimensions(target, input_file_a, source, input_file_b)) {
        Current_Logger->Add("Error: Replacement solids must have the same dimensions.");
        return false;
    }
    Each_Voxel(target, [&](int x, int y, int z, double a) {
        const double b = source.Model[x][y][z];
        // Type 0 copies each source voxel that is not null, type 1 those from b_min to b_max
        // inclusive; with another type the target keeps its values.
        const bool copy = replacement_type == 0 ? !Null(b) : replacement_type == 1 && b >= b_min && b <= b_max;
        // Both values came from float voxels, so the cast back loses nothing and Stored is not
        // needed.
        return static_cast<float>(copy ? b : a);
    }, "Applying replacement filter ...");
    return Save_Solid_Logged(&target, output_file, "replacement-filter output solid", nullptr);
}

// ---- Density

TSolid_Density_Convert_Compiler::TSolid_Density_Convert_Compiler()
{
    const char* s = "SOLID_DENSITY";
    input_file = In(s);
    output_file = Out(s);
    density_factor = Read_Opt_Float(s, "DENSITY_FACTOR", 0.0);
}

bool TSolid_Density_Convert_Compiler::Process()
{
    return Run_Filter({"Performing solid density conversion ...", "density-conversion input solid",
                       "Density conversion", "density-conversion output solid", true},
                      input_file, output_file, [this](TSolid& s) {
                          // The factor is multiplied by the volume of one cell, once for the whole
                          // solid: factor 2.5 with cells of 10 by 10 by 2 gives 500, so a voxel of
                          // 0.4 becomes 200.
                          const double k = density_factor * (s.X_Spacing * s.Y_Spacing * s.Z_Spacing);
                          Each_Voxel(s, [k](int, int, int, double v) { return Null(v) ? Null_Voxel : Stored(v * k); },
                                     "Performing solid density conversion ...");
                      });
}

// ---- Normalize

TSolid_Normalize_Compiler::TSolid_Normalize_Compiler()
{
    const char* s = "SOLID_NORMALIZE";
    Input_File = In(s);
    Output_File = Out(s);
    New_G_Min = Read_Opt_Float(s, "MIN", 0.0);
    New_G_Max = Read_Opt_Float(s, "MAX", 0.0);
}

bool TSolid_Normalize_Compiler::Process()
{
    // Normalize_Solid makes two passes of its own, since the extremes must be known before the
    // first voxel is overwritten.
    return Run_Filter({"Normalizing block model ...", "solid-normalize input solid", "Solid normalize",
                       "normalized output solid", true},
                      Input_File, Output_File, [this](TSolid& s) { Normalize_Solid(s, New_G_Min, New_G_Max); });
}

// ---- Standardize

TSolid_Standardize_Compiler::TSolid_Standardize_Compiler()
{
    const char* s = "SOLID_STANDARDIZE";
    Input_File = In(s);
    Output_File = Out(s);
    Absolutes = Read_Opt_Bool(s, "ABSOLUTES", false);
    Background_To_Zero = Read_Opt_Bool(s, "BACKGROUND_TO_ZERO", false);
    Background_Threshold = Read_Opt_Float(s, "BACKGROUND_THRESHOLD", 0.0);
}

bool TSolid_Standardize_Compiler::Process()
{
    return Run_Filter({"Standardizing block model ...", "solid-standardize input solid", "Solid standardize",
                       "standardized output solid", true},
                      Input_File, Output_File,
                      [this](TSolid& s) { Standardize_Solid(s, Absolutes, Background_To_Zero, Background_Threshold); });
}

// ---- Distance to point

TSolid_Dist_2_Point_Compiler::TSolid_Dist_2_Point_Compiler()
{
    const char* s = "SOLIDDIST2POINT";
    X_Point = Read_Opt_Float(s, "POINT_X", 0.0);
    Y_Point = Read_Opt_Float(s, "POINT_Y", 0.0);
    Z_Point = Read_Opt_Float(s, "POINT_Z", 0.0);
    Input_File = In(s);
    Output_File = Out(s);
}

bool TSolid_Dist_2_Point_Compiler::Process()
{
    return Run_Filter({"Creating Distance-to-Point Model ...", "distance-to-point input solid", "Distance-to-point",
                       "distance-to-point output solid", true},
                      Input_File, Output_File, [this](TSolid& s) {
                          Each_Voxel(s, [&](int x, int y, int z, double v) {
                              // The input value serves only as a mask: nulls stay null, and other
                              // voxels are overwritten by the distance.
                              if (Null(v)) return Null_Voxel;
                              // Global node coordinates are used, so the point must be given in
                              // the same coordinates as the solid, not as node indexes.
                              const double dx = s.X_Global(x) - X_Point, dy = s.Y_Global(y) - Y_Point,
                                           dz = s.Z_Global(z) - Z_Point;
                              const double d2 = dx * dx + dy * dy + dz * dz;
                              // The comparison is on the squared distance, so nodes within about
                              // 0.0003 units of the point read exactly 0. Offsets of 3, 4 and 12
                              // give sqrt(169) = 13.
                              return Stored(d2 <= 1e-7 ? 0.0 : std::sqrt(d2));
                          }, "Creating Distance-to-Point Model ...");
                      });
}
