/*
 * Runs gridding methods chosen by number and carries out whole-grid operations such as
 * correlating, clipping, filtering and statistics, mostly from one grid file to another. Particles
 * go through Run_Method into a grid whose geometry is set beforehand; the file operations load a
 * grid, change it in memory and save it under the output name. Failure reaches the caller as a
 * null grid, false or an empty path, and the reasons found here go to Current_Logger, which must
 * exist before these functions are called. The one piece of shared state is the replaceable clip
 * polygon reader, guarded by reader_lock.
 */
#include "modelling/Grid_Methods.h"

#include "core/Conversions.h"
#include "core/File_Paths.h"
#include "core/Geometry.h"
#include "core/Geometry_Shapes.h"
#include "datasheet/Particle_Core.h"
#include "gridding/ABOS_Gridding.h"
#include "gridding/Count_Gridding.h"
#include "gridding/Directional_Gridding.h"
#include "gridding/IDW_Gridding.h"
#include "gridding/Model_Reports.h"
#include "gridding/RBF_Gridding.h"
#include "gridding/Tri_Gridding.h"
#include "gridding/VN_Grid.h"
#include "modelling/Grid_Filters.h"
#include "modelling/Krig_Grid.h"
#include "modelling/Model_Checks.h"
#include "platform/Exceptions.h"
#include "plot2d/Clip_VNZ.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <cmath>
#include <filesystem>
#include <mutex>

namespace {

// Guards the reader held by Polygon_Reader(). Take it for the swap or the copy only, not while a
// reader runs.
std::mutex reader_lock;
TClip_Polygon_Reader& Polygon_Reader()
{
    // A function-local static is built on the first call, so the default reader is in place
    // whichever function asks first. It is returned by reference so that the setter can swap it in
    // place; callers hold reader_lock.
    static TClip_Polygon_Reader reader = Program_Clip_Polygons;
    return reader;
}

// Dispatches on the method number and writes the result into grid, whose geometry must already be
// set. Settings for IDW and ABOS are read at the moment of the call, so a changed option takes
// effect on the next run. A failing method throws, and Interpolate_Grid_By_Method turns that into
// a null grid.
void Run_Method(TParticles& P, int Algorithm, bool Faulted, TVN_Grid& grid)
{
    switch (Algorithm) {
    case 1:
        Triangulate_And_Grid(grid, P, Faulted);
        break;
    case 2: {
        // MIN_OFFSET counts only while USE_MIN_DISTANCE is on; otherwise the offset is 0, whatever
        // value is stored.
        const double min_offset =
            Read_Opt_Bool("GRIDDING", "USE_MIN_DISTANCE", false) ? Read_Opt_Float("GRIDDING", "MIN_OFFSET", 0.0) : 0;
        Interpolate_IDW(grid, P, Read_Opt_Float("GRIDDING", "INVERSE_EXPONENT", 0.0),
                        Read_Opt_Bool("GRIDDING", "SECTOR_SEARCH", false), Read_Opt_Int("GRIDDING", "TOTAL_SECTORS", 0),
                        Read_Opt_Int("GRIDDING", "POINTS_PER_SECTOR", 0), Faulted,
                        Read_Opt_Bool("GRIDDING", "CONCENTRATE", false), Read_Opt_Int("GRIDDING", "CONCENTRATION", 0),
                        Read_Opt_Float("GRIDDING", "K_VALUE", 0.0), min_offset);
        break;
    }
    case 6: Interpolate_Directional_Weighting(grid, P, Faulted); break;
    case 7: Interpolate_Distance_To_Closest_Point(grid, P, Faulted); break;
    case 8: Interpolate_Closest_Point(grid, P, Faulted); break;
    case 11:
    // Two numbers share one routine, so the number is passed on to tell it which variant to
    // compute. Faulted has no influence here, nor in case 15.
    case 12: Interpolate_Frequency(grid, P, Algorithm); break;
    case 13: Interpolate_Dip_Direction(grid, P, Faulted); break;
    case 15: Interpolate_IDW_Dumb(grid, P); break;
    case 16: Interpolate_RBF2D(grid, P, Faulted); break;
    case 17: Interpolate_Radial_Count(grid, P, Faulted); break;
    case 18:
        // ABOS reports failure by returning false. Throwing here brings it onto the same path as
        // the methods that throw, so the caller drops the grid instead of keeping a partial one.
        if (!Interpolate_ABOS(&grid, P, Read_Opt_Float("ABOS", "SMOOTHNESS", 0.5),
                              Read_Opt_Float("ABOS", "ACCURACY_PERCENT", 1.0), Read_Opt_Int("ABOS", "LINEAR_TENSION", 1),
                              Read_Opt_Int("ABOS", "MAX_ITERATIONS", 25), Faulted))
            throw Exception("ABOS interpolation failed.");
        break;
    // A number without a case leaves the grid as it was passed in and raises no error.
    default: break;
    }
}

// Turns a failed load into a null pointer, so callers need one test and never hold a half-read
// grid.
std::unique_ptr<TVN_Grid> Load(const std::string& file_name)
{
    auto grid = std::make_unique<TVN_Grid>();
    if (!grid->Load(file_name, "", true)) return nullptr;
    return grid;
}

bool Save(TVN_Grid& grid, const std::string& file_name, const std::string& what)
{
    return Save_Grid_Logged(&grid, file_name, what, nullptr, true);
}

// Load, change, save: the common shape of the single-grid file operations.
template <class F>
bool Load_Change_Save(const std::string& input, const std::string& output, const std::string& what, F change)
{
    // Each step runs only if the one before succeeded. A change that returns false ends the
    // operation before Save, so the output file is not written.
    auto grid = Load(input);
    if (!grid) return false;
    if (!change(*grid)) return false;
    return Save(*grid, output, what);
}

}  // namespace

// Fills the caller's grid in place. If the method throws, the grid is released and Grid becomes
// null, so callers must test it afterwards. A null Grid on entry is left alone without a log
// entry.
void Interpolate_Grid_By_Method(const TParticles& Particles, int Algorithm, bool Faulted,
                                std::unique_ptr<TVN_Grid>& Grid)
{
    if (!Grid) return;
    try {
        // Run_Method takes its particles by non-const reference, so it works on a copy and the
        // caller's set stays unchanged. The copy is inside the try block, so running out of memory
        // here is also reported as a gridding failure.
        TParticles own = Particles;
        Run_Method(own, Algorithm, Faulted, *Grid);
        Current_Logger->Add("Gridding completed.");
    } catch (const std::exception& e) {
        Current_Logger->Add(std::string("Error: ") + e.what());
        Current_Logger->Add("Error: Unable to interpolate grid.");
        Grid.reset();
    }
}

std::unique_ptr<TVN_Grid> Create_Grid_By_Method(const TParticles& Particles, int Algorithm, const blok_type& Blok,
                                                bool Faulted)
{
    auto grid = std::make_unique<TVN_Grid>();
    // Only the allocation needs guarding here, since the interpolation catches its own exceptions.
    try {
        grid->Set_Dimensions_And_Allocate_Grid_Memory(Blok);
    } catch (const std::exception& e) {
        Current_Logger->Add(std::string("Error: ") + e.what());
        Current_Logger->Add("Error: Unable to interpolate grid.");
        return nullptr;
    }
    Interpolate_Grid_By_Method(Particles, Algorithm, Faulted, grid);
    // Null if the interpolation failed, because it resets this same pointer through the reference.
    return grid;
}

// Sets only the geometry from Blok before handing the grid to Interpolate_Kriging; unlike
// Create_Grid_By_Method, it makes no allocation call of its own. An exception is reported through
// Model_Error and gives null.
std::unique_ptr<TVN_Grid> Create_Kriged_Grid(const TParticles& Particles, const TGeoStat& GS, int VarioType,
                                             int number_of_neighbors, bool Faulted, const blok_type& Blok)
{
    try {
        auto grid = std::make_unique<TVN_Grid>();
        grid->X_Min = Blok.X_Min;
        grid->Y_Min = Blok.Y_Min;
        grid->X_Nodes = Blok.X_Nodes;
        grid->Y_Nodes = Blok.Y_Nodes;
        grid->X_Spacing = Blok.X_Spacing;
        grid->Y_Spacing = Blok.Y_Spacing;
        Interpolate_Kriging(*grid, Particles, GS, VarioType, number_of_neighbors, Faulted);
        return grid;
    } catch (const std::exception& e) {
        Model_Error(std::string(e.what()) + " - unable to create grid.");
        return nullptr;
    }
}

bool Load_Grid_File(const std::string& file_name, std::unique_ptr<TVN_Grid>& grid)
{
    // The previous grid is replaced even when loading fails, so after a false result the pointer
    // is null.
    grid = Load(file_name);
    return grid != nullptr;
}

// Standardizes both grids, then combines them node by node. Nodes pair by index, not by
// coordinates, so the two grids need the same layout.
bool Correlate_Grid_Files(const std::string& grid_a, const std::string& grid_b, const std::string& output)
{
    Current_Logger->Add("Correlating grids ...");
    auto a = Load(grid_a);
    if (!a) return false;
    a->Standardize(false, true, 0);
    auto b = Load(grid_b);
    if (!b) return false;
    b->Standardize(false, true, 0);
    // A third load gives the result the geometry and attributes of grid_a, while a holds
    // standardized values and stays a pure input.
    auto result = Load(grid_a);
    if (!result) return false;
    // Blanking first means a node that is null in either grid stays null. The Z range restarts
    // too, since the range loaded with grid_a no longer describes the data.
    result->Data.Fill(No_Data_Value);
    Init_Real_Range(result->Z_Min, result->Z_Max);
    for (int x = 0; x < result->X_Nodes; ++x)
        for (int y = 0; y < result->Y_Nodes; ++y) {
            const double va = a->Node(x, y), vb = b->Node(x, y);
            if (TVN_Grid::Is_Null(va) || TVN_Grid::Is_Null(vb)) continue;
            // The larger value less the difference is the smaller of the two: 2.0 and 0.5 give 2.0
            // - 1.5 = 0.5, and -1 and 2 give 2 - 3 = -1. A node therefore scores high only where
            // both grids are high.
            result->Save_Node(x, y, std::max(va, vb) - std::fabs(va - vb));
        }
    return Save(*result, output, "correlated grid");
}

// Returns true whatever the values, which lets it serve directly as the change step of
// Normalize_Grid_File.
bool Normalize_Grid(TVN_Grid& grid, double Min_Value, double Max_Value)
{
    grid.Normalize(Min_Value, Max_Value);
    return true;
}

bool Normalize_Grid_File(const std::string& input, const std::string& output, double Min_Value, double Max_Value)
{
    return Load_Change_Save(input, output, "normalized grid",
                            [&](TVN_Grid& g) { return Normalize_Grid(g, Min_Value, Max_Value); });
}

bool Standardize_Grid_File(const std::string& input, const std::string& output, bool absolute_values,
                           bool threshold_filter, double threshold)
{
    Current_Logger->Add("Standardizing grid ...");
    return Load_Change_Save(input, output, "standardized grid", [&](TVN_Grid& g) {
        g.Standardize(absolute_values, threshold_filter, threshold);
        return true;
    });
}

bool Round_Grid_File(const std::string& input, const std::string& output, double Rounding_Interval)
{
    Current_Logger->Add("Rounding grid ...");
    return Load_Change_Save(input, output, "rounded grid", [&](TVN_Grid& g) {
        g.Round_Grid(Rounding_Interval);
        return true;
    });
}

// Sums the node values of one grid into four classes by the distance stored at the same node of
// the other. The sums are plain totals, not multiplied by cell area. If either load fails, S1 to
// S4 keep what the caller had in them.
bool Grid_Distance_Qualification(const std::string& value_grid, const std::string& distance_grid, double L1,
                                 double L2, double L3, double& S1, double& S2, double& S3, double& S4)
{
    Current_Logger->Add("Performing distance qualifications ...");
    auto values = Load(value_grid);
    if (!values) return false;
    auto distances = Load(distance_grid);
    if (!distances) return false;
    S1 = S2 = S3 = S4 = 0;
    for (int x = 0; x < values->X_Nodes; ++x)
        for (int y = 0; y < values->Y_Nodes; ++y) {
            // Negative values count as 0, so they cannot reduce a class total.
            const double v = std::max(0.0, values->Node(x, y));
            const double d = distances->Node(x, y);
            // The tests run in order, so the limits must ascend, and each limit belongs to the
            // nearer class. With limits 100, 200 and 300, a distance of 200 adds to S2 and 300.5
            // adds to S4.
            if (d <= L1)
                S1 += v;
            else if (d <= L2)
                S2 += v;
            else if (d <= L3)
                S3 += v;
            else
                S4 += v;
        }
    return true;
}

// Works in two passes, because the deviation needs the finished mean. Results left from an earlier
// call are cleared first; a grid with only nulls still returns true, with Count 0 and the mean at
// its default.
bool Grid_Statistics(const TVN_Grid& grid, TGrid_Statistics& s)
{
    s = TGrid_Statistics{};
    s.Cell_Area = grid.X_Spacing * grid.Y_Spacing;
    for (int x = 0; x < grid.X_Nodes; ++x)
        for (int y = 0; y < grid.Y_Nodes; ++y) {
            const double v = grid.Node(x, y);
            // Written as a negated comparison so that NaN, for which every comparison is false, is
            // counted as null along with the large negative null values.
            if (!(v >= -9.99999e26)) {
                ++s.Null_Count;
                continue;
            }
            s.Sum += v;
            ++s.Count;
            s.Minimum = std::min(s.Minimum, v);
            s.Maximum = std::max(s.Maximum, v);
            // Values up to 1e-8 are taken as zero, so rounding residue does not become the
            // smallest positive value.
            if (v > 1e-8) s.Min_Above_Zero = std::min(s.Min_Above_Zero, v);
            // Each node stands for one full cell: with 10 by 10 spacing, a value of 3 adds 300.
            // Negative values subtract.
            s.Volume += s.Cell_Area * v;
        }
    if (s.Count > 0) s.Mean = s.Sum / s.Count;
    Current_Logger->Add("Computing standard deviation ...");
    // One node has no spread to measure: 0 rather than a division by zero.
    if (s.Count > 1) {
        double q = 0;
        for (int x = 0; x < grid.X_Nodes; ++x)
            for (int y = 0; y < grid.Y_Nodes; ++y) {
                const double v = grid.Node(x, y);
                if (v >= -9.99999e26) q += (v - s.Mean) * (v - s.Mean);
            }
        // Divides by Count - 1, the sample form: values 1, 2 and 3 have mean 2 and q = 2, which
        // gives sqrt(2 / 2) = 1.
        s.Std_Dev = std::sqrt(std::fabs(q / (s.Count - 1)));
    }
    return true;
}

bool Grid_Report_Stats(const std::string& file, TGrid_Statistics& stats)
{
    Current_Logger->Add("Evaluating " + file + " grid statistics...");
    auto grid = Load(file);
    if (!grid) return false;
    return Grid_Statistics(*grid, stats);
}

bool Smooth_Grid_File(const std::string& input, const std::string& output, int Method, int filter_size,
                      int filter_passes, bool Exclude_Based_On_Z, double Exclude_Min_Z, double Exclude_Max_Z,
                      bool Smooth_Nulls, bool Faulted)
{
    return Load_Change_Save(input, output, "smoothed grid", [&](TVN_Grid& g) {
        // Smooth's own result is passed on, so a refused smoothing saves nothing.
        return g.Smooth(Method, filter_size, filter_passes, Exclude_Based_On_Z, Exclude_Min_Z, Exclude_Max_Z,
                        Smooth_Nulls, Faulted);
    });
}

// The default reader. Source 0 is a polygon table and gives at most one polygon, source 1 is a
// diagram file that may give several, and other numbers read a datasheet file for at most one. A
// source that cannot be read gives an empty list rather than an error; the caller reports it.
TClip_Polygons Program_Clip_Polygons(int source, const std::string& name)
{
    TClip_Polygons polygons;
    if (source == 0) {
        TClipVnz clip;
        if (clip.Set_Polygon_Table(name)) polygons.push_back(clip.Polygon_Points());
    } else if (source == 1) {
        if (auto list = Diagram_Polygon_Vertices(name))
            for (TXYArray& p : *list) polygons.push_back(std::move(p));
    } else {
        TXYArray points;
        if (Load_Vndat_Polygon(name, points)) polygons.push_back(std::move(points));
    }
    return polygons;
}

TClip_Polygon_Reader Set_Clip_Polygon_Reader(TClip_Polygon_Reader reader)
{
    std::lock_guard<std::mutex> lock(reader_lock);
    // After the swap the parameter holds the former reader, which is returned so that the caller
    // can put it back later.
    std::swap(Polygon_Reader(), reader);
    return reader;
}

// Replaces nodes inside or outside a set of polygons, by a constant or by the nodes of a second
// grid. Polygons are read before any grid, so a missing outline ends the call early.
bool Clip_Grid_By_Polygons(const std::string& input, const std::string& output, int polygon_source,
                           const std::string& polygon_table, const std::string& diagram_file, int clip_mode,
                           double inside_value, double outside_value, const std::string& inside_grid_file,
                           const std::string& outside_grid_file, const std::string& datasheet_file)
{
    Current_Logger->Add("Clipping grid model ...");
    const std::string name = polygon_source == 0 ? polygon_table : polygon_source == 1 ? diagram_file : datasheet_file;
    TClip_Polygon_Reader reader;
    {
        // The reader is copied under the lock and called after its release, so a slow reader does
        // not block others, and one that calls Set_Clip_Polygon_Reader does not deadlock.
        std::lock_guard<std::mutex> lock(reader_lock);
        reader = Polygon_Reader();
    }
    TClip_Polygons polygons;
    if (reader) polygons = reader(polygon_source, name);
    // Fewer than three vertices enclose no area. If nothing is left, or no reader is set, the call
    // fails with a message naming the source.
    std::erase_if(polygons, [](const std::vector<xy_type>& p) { return p.size() < 3; });
    if (polygons.empty()) {
        const char* head = polygon_source == 0   ? "Error: No polygons were found in polygon table "
                           : polygon_source == 1 ? "Error: No polygons were found in Zembra2D file "
                                                 : "Error: No polygon was found in VnDat file ";
        Current_Logger->Add(std::string(head) + "\"" + name + "\".");
        return false;
    }
    auto grid = Load(input);
    if (!grid) return false;
    std::unique_ptr<TVN_Grid> other;
    // Only modes 2 and 3 take values from a second grid, so other is null in the remaining modes.
    // It is read by node index and must match the input's layout.
    if (clip_mode == 2 || clip_mode == 3) {
        other = Load(clip_mode == 2 ? inside_grid_file : outside_grid_file);
        if (!other) return false;
    }
    for (int x = 0; x < grid->X_Nodes; ++x) {
        for (int y = 0; y < grid->Y_Nodes; ++y) {
            const xy_type p{grid->X_Global(x), grid->Y_Global(y)};
            bool inside = false;
            // The first hit decides, so several polygons act as their union: a polygon drawn
            // within another does not cut a hole.
            for (const auto& poly : polygons)
                if (Point_In_Polygon(p, poly.data(), static_cast<int>(poly.size()))) {
                    inside = true;
                    break;
                }
            switch (clip_mode) {
            case 0:
                if (inside) grid->Save_Node(x, y, inside_value);
                break;
            case 1:
                if (!inside) grid->Save_Node(x, y, outside_value);
                break;
            case 2:
                if (inside) grid->Save_Node(x, y, other->Node(x, y));
                break;
            case 3:
                if (!inside) grid->Save_Node(x, y, other->Node(x, y));
                break;
            // An unknown mode changes no node, and the grid is still saved under the output name.
            default: break;
            }
        }
        Current_Logger->Percent(x, grid->X_Nodes);
    }
    return Save(*grid, output, "polygon-clipped grid");
}

bool Density_Convert_Grid_File(const std::string& input, double factor, const std::string& output)
{
    Current_Logger->Add("Performing density conversion ...");
    auto grid = Load(input);
    if (!grid) return false;
    TVN_Grid converted;
    converted.Copy_Attributes(*grid);
    converted.MetaData = grid->MetaData;
    converted.Data.Resize(grid->X_Nodes, grid->Y_Nodes);
    converted.Data.Fill(No_Data_Value);
    Init_Real_Range(converted.Z_Min, converted.Z_Max);
    // One multiplier for the whole grid: cell area times factor. With 50 by 50 spacing and a
    // factor of 0.001 it is 2.5, so a node value of 4 becomes 10.
    const double cell = grid->X_Spacing * grid->Y_Spacing * factor;
    for (int x = 0; x < grid->X_Nodes; ++x)
        for (int y = 0; y < grid->Y_Nodes; ++y) {
            const double v = grid->Node(x, y);
            // Nulls are passed through unmultiplied, since a scaled null value could no longer be
            // recognised as one.
            converted.Save_Node(x, y, TVN_Grid::Is_Null(v) ? No_Data_Value : v * cell);
        }
    return Save(converted, output, "density-converted grid");
}

bool Set_Grid_Fault_Flag_File(const std::string& input, const std::string& output, bool flag)
{
    Current_Logger->Add("Setting grid fault flag ...");
    return Load_Change_Save(input, output, "fault-flag grid", [&](TVN_Grid& g) {
        // Changes only the flag; node values stay as loaded.
        g.Faulted = flag;
        return true;
    });
}

bool Range_Filter_Grid(TVN_Grid& grid, bool low_pass_filter, double low_pass_threshold, double low_pass_replacement,
                       bool high_pass_filter, double high_pass_threshold, double high_pass_replacement,
                       bool Ignore_Nulls)
{
    Current_Logger->Add("Performing grid filtering ...");
    grid.Range_Filter(low_pass_filter, low_pass_threshold, low_pass_replacement, high_pass_filter,
                      high_pass_threshold, high_pass_replacement, Ignore_Nulls);
    return true;
}

bool Range_Filter_Grid_File(const std::string& input, const std::string& output, bool low_pass_filter,
                            double low_pass_threshold, double low_pass_replacement, bool high_pass_filter,
                            double high_pass_threshold, double high_pass_replacement, bool Ignore_Nulls)
{
    // Goes through Range_Filter_Grid, so filtering a file and filtering a grid in memory share the
    // same behaviour and log entry.
    return Load_Change_Save(input, output, "range-filtered grid", [&](TVN_Grid& g) {
        return Range_Filter_Grid(g, low_pass_filter, low_pass_threshold, low_pass_replacement, high_pass_filter,
                                 high_pass_threshold, high_pass_replacement, Ignore_Nulls);
    });
}

// The conversion runs in place and cannot refuse, so a false result means that the load or the
// save failed.
bool Boolean_Filter_Grid_File(const std::string& input, const std::string& output, double min_value,
                              double max_value, double false_value, double true_value, bool Conventional,
                              TColor Color, int Tolerance)
{
    return Load_Change_Save(input, output, "boolean-filtered grid", [&](TVN_Grid& g) {
        g.Convert_To_Boolean(min_value, max_value, false_value, true_value, Conventional, Color, Tolerance);
        return true;
    });
}

// Finds the range by scanning the nodes and returns the path actually used, or an empty string if
// the grid cannot be loaded. Without a single non-null node, Z_Min and Z_Max stay as
// Init_Real_Range left them.
std::string Grid_File_Z_Range(const std::string& file_name, double& Z_Min, double& Z_Max)
{
    Current_Logger->Add("Scanning " + file_name + " to determine z range ...");
    std::string full = file_name;
    // A bare file name is looked up in the project folder, while a name with any directory part,
    // even a relative one, is used as given. The two strings are joined directly, so Folder() has
    // to end with a separator.
    if (!std::filesystem::path(file_name).has_parent_path() && Project) full = Project->Folder() + file_name;
    Init_Real_Range(Z_Min, Z_Max);
    auto grid = Load(full);
    if (!grid) return "";
    Current_Logger->Add("Scanning grid to determine z range ...");
    for (int x = 0; x < grid->X_Nodes; ++x)
        for (int y = 0; y < grid->Y_Nodes; ++y) {
            const double v = grid->Node(x, y);
            if (!TVN_Grid::Is_Null(v)) Update_Real_Range(Z_Min, Z_Max, v);
        }
    Current_Logger->Add("   Z_min = " + Float_To_Text(Z_Min, 6));
    Current_Logger->Add("   Z_max = " + Float_To_Text(Z_Max, 6));
    return full;
}
