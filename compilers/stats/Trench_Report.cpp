/*
 * Estimates the volume a trench removes from a voxel model, split by model unit or value category,
 * and writes it to a report datasheet; on request it also saves a copy of the model with the
 * trench cut out or kept alone. The command row calls Trench_Report_Compiler, which turns
 * exceptions from Run_Report into a log line and a false result. Run_Report checks the options and
 * inputs, lets Trench_Window_Quarters sample the voxels near the trench in parallel, then tallies
 * the counts serially into TTrenchStats. The ground comes from either a grid or the model's own
 * top, behind one surface interface. Excavation_Model_Has_Values carries the state of the saved
 * model back to the command row.
 */
#include "compilers/stats/Trench_Report.h"

#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "core/Cancellation.h"
#include "core/Conversions.h"
#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "core/Text_Files.h"
#include "core/VN_MultiThread.h"
#include "core/VnUnits.h"
#include "database/VnDmF.h"
#include "datasheet/SuperGrid_Core.h"
#include "gridding/VN_Grid.h"
#include "modelling/Model_Checks.h"
#include "modelling/Solid_Core.h"
#include "platform/Exceptions.h"
#include "platform/FDQuery.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <utility>

// Cleared at the start of each Run_Report and set once the output model has been masked. The
// command row reads it after a successful run to skip displaying a model without values.
bool Excavation_Model_Has_Values = false;

namespace {

const char* Section = "TRENCH_REPORT";
// Lies below the limit of Is_Finite_Value, so no valid voxel value can share this key, and it
// sorts ahead of the other categories.
constexpr double Undefined_Key = -1e30;
// The report notes state "27 geometry samples per voxel" as fixed text, which is 3 * 3 * 3; change
// the two together.
constexpr int Samples = 3;

void Log(const std::string& line) { Current_Logger->Add(line); }
// The progress window's Cancel, or the program-wide flag that batch runs and workers see.
bool Aborted() { return (Current_Logger && Current_Logger->GetAborted()) || Global_Abort_Requested(); }
// Ends the run with a message for the user: Trench_Report_Compiler catches the exception and logs
// it after "Error: ".
[[noreturn]] void Fail(const std::string& message) { throw EArgumentException(message); }
std::string General(double v) { return Float_To_General_Text(v, Default_Format_Settings); }

// Gives paths one absolute form without "." and ".." so the output can be compared with the
// inputs. This is a lexical step that does not resolve links; on an error the name comes back
// unchanged.
std::string Full_Path(const std::string& name)
{
    std::error_code ec;
    const std::filesystem::path p = std::filesystem::absolute(name, ec);
    return ec ? name : p.lexically_normal().string();
}

bool Geographic_XY(TVN_Units u)
{
    return u == XY_DD || u == XY_DDM || u == XY_DDM_String || u == XY_DMS || u == XY_DMS_String ||
           u == XY_DMS_String2;
}

// Elevation units are compared on their own, because depth is measured in them.
bool Same_Units(const TUnitz& a, const TUnitz& b) { return a.Same_System(b) && a.Z_Units == b.Z_Units; }

// The index is not checked here; Run_Report refuses types outside 0 to 3 first. The first three
// entries follow the order of its kinds array.
const char* Type_Name(int type)
{
    static const char* names[] = {"Lithology", "Stratigraphy", "Zereziviriigraphy", "Numeric"};
    return names[type];
}

}  // namespace

// Volume takes in undefined voxels, while ValidVolume and Sum leave them out, so Sum / ValidVolume
// is the weighted mean: 2 units of value 5 and 1 unit of value 8 give 18 / 3 = 6. ValidVolume == 0
// marks the first valid value, which relies on V being above 0; Run_Report skips voxels with a
// zero count.
void TTrenchStats::Add(double V, double Value, bool ValidValue)
{
    Volume += V;
    if (!ValidValue) return;
    if (ValidVolume == 0) {
        MinValue = MaxValue = Value;
    } else {
        MinValue = std::min(MinValue, Value);
        MaxValue = std::max(MaxValue, Value);
    }
    ValidVolume += V;
    Sum += V * Value;
}

// Bilinear height between the four nodes around the point. Z is written on success alone.
bool TTrench_Grid_Surface::TryGetZ(double X, double Y, double& Z) const
{
    const double u = (X - grid.X_Min) / grid.X_Spacing, v = (Y - grid.Y_Min) / grid.Y_Spacing;
    // Written as negated comparisons so that a NaN position is refused too.
    if (!(u >= 0) || !(v >= 0) || u > grid.X_Nodes - 1 || v > grid.Y_Nodes - 1) return false;
    // A point on the last node belongs to the last cell: with 5 nodes, u = 4 gives i = 3 and a =
    // 1. This needs at least two nodes each way, which Run_Report checks before it builds the
    // surface.
    const int i = std::min(static_cast<int>(std::floor(u)), grid.X_Nodes - 2);
    const int j = std::min(static_cast<int>(std::floor(v)), grid.Y_Nodes - 2);
    const double n00 = grid.Data[i][j], n10 = grid.Data[i + 1][j], n01 = grid.Data[i][j + 1],
                 n11 = grid.Data[i + 1][j + 1];
    // All four corners must be valid, even where one would get zero weight, so a point exactly on
    // a good node can still be refused beside a null one.
    if (!Is_Finite_Value(n00) || !Is_Finite_Value(n10) || !Is_Finite_Value(n01) || !Is_Finite_Value(n11))
        return false;
    const double a = u - i, b = v - j;
    const double z = (n00 * (1 - a) + n10 * a) * (1 - b) + (n01 * (1 - a) + n11 * a) * b;
    if (!Is_Finite_Value(z)) return false;
    Z = z;
    return true;
}

// Heights must come from Model_Top for the same solid, as both use the order i * ny + j.
TTrench_Top_Surface::TTrench_Top_Surface(const TSolid& Solid, std::vector<double> Heights)
    : x_min(Solid.X_Min), y_min(Solid.Y_Min), dx(Solid.X_Spacing), dy(Solid.Y_Spacing), nx(Solid.X_Nodes),
      ny(Solid.Y_Nodes), heights(std::move(Heights))
{
}

bool TTrench_Top_Surface::TryGetZ(double X, double Y, double& Z) const
{
    // Picks the column whose cell holds the point, without interpolation, so the ground is
    // stepped. With x_min 0 and dx 10, X = 4 gives column 0 and X = 5, on the shared face, gives
    // column 1.
    const double fi = std::floor((X - x_min) / dx + 0.5), fj = std::floor((Y - y_min) / dy + 0.5);
    // The range is tested on the doubles, before the conversion to an index.
    if (!(fi >= 0) || !(fj >= 0) || fi >= nx || fj >= ny) return false;
    const double h = heights[static_cast<std::size_t>(fi) * static_cast<std::size_t>(ny) + static_cast<std::size_t>(fj)];
    if (!Is_Finite_Value(h)) return false;
    Z = h;
    return true;
}

// Searches each column from the top down and records the upper face of the first defined voxel; a
// centre at 9.5 with spacing 1 gives 10. Columns without one keep No_Data_Value. False means the
// run was cancelled and Heights is incomplete.
bool TTrench_Top_Surface::Model_Top(const TSolid& Solid, std::vector<double>& Heights)
{
    const int nx = Solid.X_Nodes, ny = Solid.Y_Nodes, nz = Solid.Z_Nodes;
    Heights.assign(static_cast<std::size_t>(nx) * static_cast<std::size_t>(ny), No_Data_Value);
    for (int i = 0; i < nx; ++i) {
        for (int j = 0; j < ny; ++j) {
            // Walking the column through one pointer relies on k being the contiguous index of
            // Model.
            const float* v = &Solid.Model[i][j][0];
            for (int k = nz - 1; k >= 0; --k)
                if (Is_Finite_Value(v[k])) {
                    Heights[static_cast<std::size_t>(i) * ny + j] = Solid.Z_Global(k) + Solid.Z_Spacing / 2;
                    break;
                }
        }
        if (Aborted()) return false;
    }
    return true;
}

// Fills Quarters for the window in the order (column * rows + row) * layers + layer, the order
// Run_Report reads it in. An empty window gives an empty array and true.
bool Trench_Window_Quarters(const TTrenchGeometry& Geometry, const TTrench_Window& W, const TTrenchSurface& Surface,
                            std::vector<std::uint16_t>& Quarters)
{
    const int ni = W.Columns(), nj = W.Rows(), nk = W.Layers;
    Quarters.assign(static_cast<std::size_t>(std::max(0, ni)) * std::max(0, nj) * std::max(0, nk), 0);
    if (ni <= 0 || nj <= 0 || nk <= 0) return true;
    // The error of each window column at its first failing row: the first in the caller's order
    // is the lowest row, then the lowest column, whichever worker met it first.
    std::vector<int> error_row(static_cast<std::size_t>(ni), -1);
    std::vector<std::string> error_text(static_cast<std::size_t>(ni));
    const bool done = VN_MultiThread(0, ni - 1, [&](int c) {
        const double x = W.X_Min + (W.I0 + c) * W.DX;
        for (int r = 0; r < nj; ++r) {
            const double y = W.Y_Min + (W.J0 + r) * W.DY;
            try {
                // Each window column writes its own stretch of Quarters and its own error slots,
                // so the workers need no lock.
                Geometry.Column_Quarters(x, y, W.Z_Min, W.DX, W.DY, W.DZ, nk, W.ZLo, W.ZHi, Samples, Surface,
                                         &Quarters[(static_cast<std::size_t>(c) * nj + r) * nk]);
            } catch (const std::exception& e) {
                // The exception is kept as text and rethrown after the loop rather than leaving
                // the worker. Later rows of this column can be dropped, because the lowest failing
                // row decides.
                error_row[static_cast<std::size_t>(c)] = r;
                error_text[static_cast<std::size_t>(c)] = e.what();
                return;
            }
        }
    }, "trench excavation");
    // If column 2 failed at row 5 and column 7 at row 3, column 7 wins. The strict comparison
    // leaves a tie with the lower column, so the message does not depend on thread timing.
    int first = -1;
    for (int c = 0; c < ni; ++c)
        if (error_row[static_cast<std::size_t>(c)] >= 0 &&
            (first < 0 || error_row[static_cast<std::size_t>(c)] < error_row[static_cast<std::size_t>(first)]))
            first = c;
    if (first >= 0) throw EArgumentException(error_text[static_cast<std::size_t>(first)]);
    return done;
}

namespace {

// What one run works on. Four entries in Columns name the coordinate columns; with another count
// they are read from the "LINES" settings.
struct TRun {
    TSuperGrid* Input = nullptr;
    TSuperGrid* Report = nullptr;
    std::vector<int> Columns;
};

// Returns false where the run simply stops, such as a cancel or a failed load, and throws through
// Fail where the user needs a message. Report is first changed in the ledger part at the end, so
// an earlier stop leaves its contents alone.
bool Run_Report(TRun& run)
{
    Excavation_Model_Has_Values = false;
    // The same sheet cannot serve as both, since writing the report clears it and would wipe the
    // coordinates.
    if (!run.Input || !run.Report || run.Input == run.Report)
        Fail("Trench input and report must be separate Datasheets.");
    TSuperGrid& input = *run.Input;
    TSuperGrid& report = *run.Report;

    int col[4];
    if (run.Columns.size() == 4) {
        for (int c = 0; c < 4; ++c) col[c] = run.Columns[static_cast<std::size_t>(c)];
    } else {
        const char* keys[4] = {"X1_COLUMN", "Y1_COLUMN", "X2_COLUMN", "Y2_COLUMN"};
        for (int c = 0; c < 4; ++c) col[c] = Read_Opt_Int("LINES", keys[c], 0);
    }
    // Columns 0 and 1 are refused, which also catches a missing setting, as its default is 0.
    for (int c : col)
        if (c < 2 || c >= input.ColCount()) Fail("Select valid trench centerline columns.");

    TTrenchGeometry geometry;
    for (int r = input.FixedRows(); r < input.RowCount(); ++r) {
        if (!input.RowEnabled(r)) continue;
        std::string cell[4];
        bool any = false;
        for (int c = 0; c < 4; ++c) {
            cell[c] = Trim(input.Cells(col[c], r));
            any = any || !cell[c].empty();
        }
        // Rows blank in all four cells are skipped; a partly filled row goes on to the number
        // parser.
        if (!any) continue;
        double v[4];
        for (int c = 0; c < 4; ++c)
            if (!Try_Str_To_Float_Lenient(cell[c], v[c], input.NumericFormat))
                Fail("Invalid trench coordinate at Datasheet row " + std::to_string(r + 1) + ".");
        geometry.AddSegment(v[0], v[1], v[2], v[3]);
    }

    const double width = Read_Opt_Float(Section, "WIDTH", 0), depth = Read_Opt_Float(Section, "DEPTH", 0);
    geometry.Width = width;
    geometry.Depth = depth;
    const int wall_mode = Read_Opt_Int(Section, "WALL_MODE", 0);
    if (wall_mode != 0 && wall_mode != 1) Fail("Select vertical or sloped trench walls.");
    double side_slope = 0;
    // With vertical walls the slope stays 0, whatever SIDE_SLOPE holds.
    if (wall_mode == 1) {
        side_slope = Read_Opt_Float(Section, "SIDE_SLOPE", 0);
        if (!Is_Finite_Value(side_slope) || side_slope < 0)
            Fail("Enter a finite, nonnegative horizontal : vertical side slope.");
    }
    const int model_type = Read_Opt_Int(Section, "MODEL_TYPE", 0);
    if (model_type < 0 || model_type > 3) Fail("Select a valid model type.");
    const bool numeric = model_type == 3;

    const std::string lithology = Read_Opt_Filename(Section, "LITHOLOGY", "");
    const bool use_grid = Read_Opt_Bool(Section, "USE_GROUND_GRID", true);
    const std::string ground = use_grid ? Read_Opt_Filename(Section, "GROUND", "") : std::string();
    const bool create_model = Read_Opt_Bool(Section, "CREATE_MODEL", false);
    int output_mode = 0;
    std::string output;
    // The output name is checked before the models are loaded, so a bad one is reported without
    // that wait.
    if (create_model) {
        output_mode = Read_Opt_Int(Section, "OUTPUT_MODE", 0);
        if (output_mode != 0 && output_mode != 1) Fail("Select a valid output block model option.");
        output = Trim(Read_Opt_Filename(Section, "OUTPUT_SOLID", ""));
        if (output.empty()) Fail("Specify an output block model filename.");
        output = Full_Path(output);
        if (!Same_Text(Extract_File_Ext(output), ".VnMod"))
            Fail("The output block model must use the .VnMod extension.");
        // The save replaces its target, so an output equal to an input would destroy the source.
        if (Same_Text(output, Full_Path(lithology)) || (use_grid && Same_Text(output, Full_Path(ground))))
            Fail("Save the excavation model to a different file from either input.");
        if (!Directory_Exists(Extract_File_Path(output))) Fail("The output block model folder does not exist.");
    }
    const bool use_range = numeric && Read_Opt_Bool(Section, "USE_RANGE", false);
    double range_min = 0, range_max = 0;
    if (use_range) {
        range_min = Read_Opt_Float(Section, "RANGE_MIN", 0);
        range_max = Read_Opt_Float(Section, "RANGE_MAX", 0);
        if (!Is_Finite_Value(range_min) || !Is_Finite_Value(range_max) || range_min > range_max)
            Fail("Enter valid minimum and maximum model values, with minimum no greater than maximum.");
    }

    TSolid solid;
    if (!Load_Solid_Logged(&solid, lithology, "trench input solid", nullptr, false)) return false;
    std::string check;
    if (!Check_Solid_Min_Nodes(&solid, "Trench input solid", 1, 1, 1, check)) {
        Log(check);
        return false;
    }
    TVN_Grid grid;
    if (use_grid && !Load_Grid_Logged(&grid, ground, "trench ground surface", nullptr, false)) return false;

    TUnitz out;
    if (Project) Project->SetUnitZFromProjectOut(out);
    // Plan distances need a linear unit rather than degrees, and the volume factor below
    // distinguishes just cubic feet and cubic meters.
    if (Geographic_XY(out.XY_Units) || (out.Z_Units != Linear_Feet && out.Z_Units != Linear_Meters))
        Fail("Trench estimates require projected feet or meters.");
    double slope = 0;
    // The slope is entered as a plain ratio, but the geometry multiplies it by a depth in
    // elevation units to get a horizontal run. With elevations in feet and XY in meters, a 2:1
    // slope becomes 0.6096 meters per foot of depth.
    Convert_Units(side_slope, out.Z_Units, XY_Linear_Units(out.XY_Units, out.PJ_Params), slope);
    geometry.Slope = slope;

    double xlo = 0, ylo = 0, xhi = 0, yhi = 0;
    // Must follow the assignments of Width, Depth and Slope: it validates them and yields the
    // footprint used for the coverage tests and the voxel window.
    geometry.Bounds(xlo, ylo, xhi, yhi);

    if (!Same_Units(solid.unitz, out) || (use_grid && !Same_Units(grid.Unitz, out)))
        Fail("The models must use the project/output coordinate system and elevation units. Reproject them first.");
    // The grid surface divides by the spacing and reads a full cell of four nodes.
    if (use_grid && (grid.X_Nodes < 2 || grid.Y_Nodes < 2 || !Is_Finite_Value(grid.X_Spacing) || grid.X_Spacing <= 0 ||
                     !Is_Finite_Value(grid.Y_Spacing) || grid.Y_Spacing <= 0))
        Fail("The surface grid requires at least 2 x 2 nodes with positive spacing.");
    const double dx = solid.X_Spacing, dy = solid.Y_Spacing, dz = solid.Z_Spacing;
    if (!Is_Finite_Value(dx) || dx <= 0 || !Is_Finite_Value(dy) || dy <= 0 || !Is_Finite_Value(dz) || dz <= 0)
        Fail("Invalid solid voxel dimensions.");

    const int nx = solid.X_Nodes, ny = solid.Y_Nodes, nz = solid.Z_Nodes;
    // Solid nodes are voxel centres, so the model reaches half a spacing past its end nodes; the
    // grid ends at its nodes because it is not extrapolated. With X_Min 0 and spacing 10, the
    // solid covers from -5 and the grid from 0.
    const bool solid_covers = solid.X_Min - dx / 2 <= xlo && xhi <= solid.X_Global(nx - 1) + dx / 2 &&
                              solid.Y_Min - dy / 2 <= ylo && yhi <= solid.Y_Global(ny - 1) + dy / 2;
    const bool grid_covers = !use_grid || (grid.X_Min <= xlo && xhi <= grid.X_Global(grid.X_Nodes - 1) &&
                                           grid.Y_Min <= ylo && yhi <= grid.Y_Global(grid.Y_Nodes - 1));
    if (!solid_covers || !grid_covers)
        Fail("The selected ground surface and input solid must cover the full trench footprint, including rounded "
             "ends.");

    std::map<double, std::string> unit_names;
    // Without a database the map stays empty and the rows are labelled by their G value instead.
    if (!numeric && dmf) {
        const TLayerTrackType kinds[3] = {lttLith, lttStrat, lttZerezIviri};
        std::unique_ptr<TFDQuery> q = dmf->GetUnits(kinds[model_type], true, "Name");
        if (q)
            for (q->First(); !q->Eof(); q->Next()) {
                const TField& g = q->FieldByName("GValue");
                if (g.IsNull() || !Is_Finite_Value(g.AsFloat())) continue;
                const std::string name = q->FieldByName("Name").AsString();
                // Voxels hold singles: a G of 1.1 is found as the single 1.1 widened.
                const double key = static_cast<double>(static_cast<float>(g.AsFloat()));
                // Units sharing a G value cannot be told apart in the model, so their names are
                // joined, as in "Sand / Gravel".
                auto [at, fresh] = unit_names.emplace(key, name);
                if (!fresh) at->second += " / " + name;
            }
    }

    // Widened before multiplying: 2000 * 2000 * 1000 nodes is 4e9, more than a 32-bit int holds.
    const std::int64_t voxels = std::int64_t(nx) * ny * nz;
    std::vector<std::uint64_t> mask;
    if (create_model) {
        if (voxels > 2147483647) Fail("The solid is too large for the excavation voxel mask.");
        // One bit per voxel, rounded up to whole words: 65 voxels take 2.
        mask.assign(static_cast<std::size_t>((voxels + 63) / 64), 0);
    }

    TTrench_Window window;
    window.X_Min = solid.X_Min, window.Y_Min = solid.Y_Min, window.Z_Min = solid.Z_Min;
    window.DX = dx, window.DY = dy, window.DZ = dz;
    // Outer faces of the model, half a voxel beyond the end centres; the sampler requires ground
    // and trench floor to lie between them.
    window.ZLo = solid.Z_Min - dz / 2;
    window.ZHi = solid.Z_Global(nz - 1) + dz / 2;
    window.Layers = nz;
    // Rounded outward with a spare column. With X_Min 0 and dx 10, xlo = 23 gives floor(1.8) = 1,
    // though voxel 2 (15 to 25) is the first one touched. The clamps keep the window inside the
    // model.
    window.I0 = std::max(0, static_cast<int>(std::floor((xlo - solid.X_Min) / dx - 0.5)));
    window.I1 = std::min(nx - 1, static_cast<int>(std::ceil((xhi - solid.X_Min) / dx + 0.5)));
    window.J0 = std::max(0, static_cast<int>(std::floor((ylo - solid.Y_Min) / dy - 0.5)));
    window.J1 = std::min(ny - 1, static_cast<int>(std::ceil((yhi - solid.Y_Min) / dy + 0.5)));
    const double voxel_volume = dx * dy * dz;
    const TVN_Units volume_units = Project ? Project->VolumeUnits() : Volume_Cubic_Meters;
    double factor = 1;
    // Converting 1 yields a multiplier that is applied when rows are written; the tallies stay in
    // model units.
    Convert_Units(1, out.Z_Units == Linear_Feet ? Volume_Cubic_Feet : Volume_Cubic_Meters, volume_units, factor);

    std::unique_ptr<TTrenchSurface> surface;
    std::string ground_text;
    if (use_grid) {
        surface = std::make_unique<TTrench_Grid_Surface>(grid);
        ground_text = "Grid: " + ground;
    } else {
        Log("Finding the model ground surface ...");
        std::vector<double> heights;
        if (!TTrench_Top_Surface::Model_Top(solid, heights)) return false;
        surface = std::make_unique<TTrench_Top_Surface>(solid, std::move(heights));
        ground_text = "Top face of highest non-null source voxel in each vertical column (stepped model surface).";
    }

    std::map<double, TTrenchStats> categories;
    TTrenchStats total;
    if (numeric) {
        // Creates the entries up front so that these rows appear even with no volume. Type models
        // get a row just for the values met.
        categories[0];
        if (use_range) categories[-1], categories[1];
    }

    Log(std::string("Estimating trench excavation from ") + Type_Name(model_type) + " model ...");
    std::vector<std::uint16_t> quarters;
    if (!Trench_Window_Quarters(geometry, window, *surface, quarters)) return false;
    const int nj = window.Rows();
    // The tally is serial and in a fixed order, so its rounding does not vary with the number of
    // threads.
    for (int k = 0; k < nz; ++k) {
        for (int j = window.J0; j <= window.J1; ++j)
            for (int i = window.I0; i <= window.I1; ++i) {
                const std::uint16_t q =
                    quarters[(static_cast<std::size_t>(i - window.I0) * nj + (j - window.J0)) * nz + k];
                // Keeps zero volumes out of the tally, which TTrenchStats::Add depends on.
                if (q == 0) continue;
                if (create_model) {
                    // The same numbering is used when the mask is read back below. Bit 70 is bit 6
                    // of word 1. A single quarter marks the whole voxel, whereas the volumes count
                    // its sampled share.
                    const std::int64_t bit = (std::int64_t(k) * ny + j) * nx + i;
                    mask[static_cast<std::size_t>(bit >> 6)] |= std::uint64_t(1) << (bit & 63);
                }
                // A count of 54 gives 54 * 0.25 / 27 = 0.5 of the voxel volume.
                const double V = Trench_Quarters_Fraction(q, Samples) * voxel_volume;
                const double value = static_cast<double>(solid.Model[i][j][k]);
                const bool valid = Is_Finite_Value(value);
                double key = Undefined_Key;
                // For numeric models the key is a class: -1 below the range, 1 above it, 0 inside
                // or on a limit, and 0 throughout when no range is used. For type models it is the
                // voxel value itself, matching the widened keys of unit_names.
                if (valid) key = numeric ? (use_range ? (value < range_min ? -1.0 : value > range_max ? 1.0 : 0.0) : 0.0)
                                         : value;
                categories[key].Add(V, value, valid);
                total.Add(V, value, valid);
            }
        Current_Logger->Percent(k + 1, nz);
        if (Aborted()) return false;
    }
    // Also keeps the percentages in write_row from dividing by zero.
    if (!(total.Volume > 0)) Fail("No trench volume was resolved. Check the geometry and use a finer input model.");

    // The loaded solid is overwritten in place, so this must come after the tally, which needs the
    // source values.
    if (create_model) {
        const bool keep_trench = output_mode == 1;
        bool has_values = false;
        for (int k = 0; k < nz; ++k) {
            for (int j = 0; j < ny; ++j)
                for (int i = 0; i < nx; ++i) {
                    const std::int64_t bit = (std::int64_t(k) * ny + j) * nx + i;
                    const bool in_trench = (mask[static_cast<std::size_t>(bit >> 6)] >> (bit & 63)) & 1;
                    float& v = solid.Model[i][j][k];
                    // Nulls the voxels outside the trench when it is kept and those inside when it
                    // is removed.
                    if (in_trench != keep_trench) v = Null_Voxel;
                    // Tested after the masking, so it counts what survives; source voxels that
                    // were already null do not set it.
                    if (!TSolid::Is_Null(v)) has_values = true;
                }
            if (Aborted()) return false;
        }
        Excavation_Model_Has_Values = has_values;
        const std::string mode = keep_trench ? "Trench voxels only" : "Source model with trench voxels removed";
        solid.MetaData.clear();
        solid.MetaData.push_back("Trench Excavation: " + mode);
        solid.Notes += "\r\nTrench Excavation: " + mode + ". Ground: " + ground_text + " " +
                       "Whole voxels with any sampled trench overlap are selected; original values and grid retained.";
        // The save writes beside the output and renames over it: a failure leaves the old file.
        if (Aborted()) return false;
        bool saved = false;
        try {
            saved = Save_Solid_Logged(&solid, output, "excavation block model", nullptr);
        } catch (const EOSError& e) {
            // Rethrown with the context of the failed save; other exceptions go straight on to
            // Trench_Report_Compiler.
            Fail("Unable to replace the output block model: " + e.Message());
        }
        if (!saved) return false;
        Log("Saved excavation block model: " + output);
        if (!has_values) Log("Warning: The output block model contains no defined values; 3D display will be skipped.");
    }

    // ---- the ledger
    const int keys = static_cast<int>(categories.size());
    // One row per category, plus one for the total, below the fixed rows.
    const int fixed = report.FixedRows();
    const int columns = numeric ? 8 : 6;
    report.Clear(7, fixed + keys + 1);
    report.SetColCount(columns);
    report.SetRowCount(fixed + keys + 1);
    const std::string caption = Units_Caption(volume_units);
    const std::string volume_title = "Excavation (" + caption + ")";
    auto text_column = [&](int c, const std::string& title) {
        report.Define_Column(c, title, ctTEXT, Units_Undefined, 160, taLeftJustify);
    };
    auto volume_column = [&](int c, const std::string& title) {
        report.Define_Column(c, title, ctVOLUME, volume_units, 160, taRightJustify);
    };
    // Type models have a G value column before the volume, which shifts volume and percent one
    // place to the right.
    int c_volume = 3, c_percent = 4;
    if (numeric) {
        text_column(2, "Model value category");
        volume_column(3, volume_title);
        text_column(4, "Excavation (%)");
        text_column(5, "Minimum value");
        text_column(6, "Volume-weighted mean value");
        text_column(7, "Maximum value");
    } else {
        text_column(2, std::string(Type_Name(model_type)) + " unit");
        text_column(3, "G value");
        volume_column(4, volume_title);
        text_column(5, "Excavation (%)");
        c_volume = 4, c_percent = 5;
    }
    auto write_row = [&](int row, const std::string& label, const std::string& g_text, const TTrenchStats& s) {
        report.Add(2, row, label);
        if (!numeric) report.Add(3, row, g_text);
        report.Add(c_volume, row, s.Volume * factor, 6);
        // A ratio of two model-unit volumes, so the unit factor cancels and is left out.
        report.Add(c_percent, row, 100 * s.Volume / total.Volume, 3);
        // A category without valid values keeps these cells empty, which also avoids a division by
        // zero in the mean.
        if (numeric && s.ValidVolume > 0) {
            report.Add(5, row, s.MinValue, 6);
            report.Add(6, row, s.Sum / s.ValidVolume, 6);
            report.Add(7, row, s.MaxValue, 6);
        }
        report.ToggleRowEnabled(row, true);
    };
    int row = fixed;
    // The map runs in ascending key order: undefined values first, then below, within and above,
    // or rising G values.
    for (const auto& [key, stats] : categories) {
        std::string label, g_text;
        // Must be tested before the sign of the key, since this key is negative and would
        // otherwise be labelled "Below".
        if (key == Undefined_Key) {
            label = "Undefined model values";
        } else if (numeric) {
            if (!use_range)
                label = "Defined model values";
            else if (key < 0)
                label = "Below " + General(range_min);
            else if (key > 0)
                label = "Above " + General(range_max);
            else
                label = "Within " + General(range_min) + " to " + General(range_max) + " (inclusive)";
        } else {
            // An exact match on doubles works because both sides are single-precision values
            // widened to double.
            const auto name = unit_names.find(key);
            label = name != unit_names.end() ? name->second : "Unlisted unit G = " + General(key);
            g_text = General(key);
        }
        write_row(row++, label, g_text, stats);
    }
    write_row(row, "TOTAL", "", total);

    const std::string crlf = "\r\n";
    std::string notes = "Trench Excavation: approximate in-place volume, not loose or compacted volume.";
    auto line = [&](const std::string& l) { notes += crlf + l; };
    line(std::string("Model type: ") + Type_Name(model_type) + ". Volumes use project volume units.");
    // The side slope is shown as entered, while the top width uses the converted slope: width 2,
    // depth 3 and slope 0.5 give 2 + 3 * 2 * 0.5 = 5.
    line("Trench depth is measured vertically below the selected ground surface. Bottom width: " + General(width) +
         "; side slope (H:V): " + General(side_slope) + ":1; top width: " + General(width + depth * 2 * slope) +
         ". Widths use project horizontal units.");
    line("Rounded ends and joins. All enabled segments form one union: overlaps are counted once.");
    line("Automatic boundary sampling estimates partial node-centered voxel volumes using 27 geometry samples per "
         "voxel. Input model resolution limits accuracy; narrow features may be unresolved.");
    line("Undefined model values are included as a separate volume and excluded from value statistics; they are "
         "never assumed zero.");
    line("Input solid: " + lithology);
    line("Ground: " + ground_text);
    if (numeric) {
        line("Values retain their input model units. Means are volume-weighted, not mass-weighted. No density, "
             "tonnage, bulking or contaminant-mass calculation is implied.");
        if (use_range) line("Selected value range: " + General(range_min) + " to " + General(range_max) + ", inclusive.");
    } else {
        line("Unit names come from the selected type table in the current project. Identity is the model G value; "
             "types sharing a G value cannot be distinguished.");
    }
    if (create_model)
        line("Output block model: " + output +
             ". Whole boundary voxels are selected; block-model volumes can differ from the partial-volume report.");
    report.Notes = notes;

    // This key is not created up front, so its presence means that some undefined voxel was cut.
    if (categories.count(Undefined_Key))
        Log("Warning: Some excavated volume has undefined model values; see report.");
    report.SetModified(true);
    return true;
}

}  // namespace

// Runs the report and reports failure as false. A cancel raised as EAbort is caught ahead of the
// general handler, so it ends without an error line.
bool Trench_Report_Compiler(TSuperGrid* Input, TSuperGrid* Report, const std::vector<int>& Columns)
{
    TRun run;
    run.Input = Input;
    run.Report = Report;
    run.Columns = Columns;
    try {
        return Run_Report(run);
    } catch (const EAbort&) {
        return false;
    } catch (const std::exception& e) {
        Log(std::string("Error: ") + e.what());
        return false;
    }
}

namespace {

// Ties command 1097 to the compiler and to the file it may produce.
TCommand_Row Trench_Report_Row()
{
    TCommand_Row row;
    row.Commands = {1097};
    row.Data_Source_Section = Section;
    row.Loader = TData_Source_Loader::Command_Columns;
    row.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        Run.Prepare_Output(4);
        // Column numbers are passed on just for an external source; otherwise the empty list makes
        // Run_Report read them from the settings.
        const std::vector<int> columns = Context.External_Source ? Context.Columns : std::vector<int>{};
        if (!Trench_Report_Compiler(Context.Grid, Run.Ledger, columns)) {
            // On failure the ledger is released here, as Finish_Output is not reached.
            Run.Release_Ledger();
            return false;
        }
        bool finished = Run.Finish_Output(4);
        if (Read_Opt_Bool(Section, "CREATE_MODEL", false) && Excavation_Model_Has_Values)
            finished = Run.Display_Output_Solid(Section, "OUTPUT_SOLID") && finished;
        return finished;
    };
    // Names the block model as an output file under the same CREATE_MODEL setting that makes
    // Run_Report write it.
    row.Output_Files = [](const TMaster_Compiler&) {
        std::vector<std::string> files;
        if (Read_Opt_Bool(Section, "CREATE_MODEL", false)) files.push_back(Read_Opt_Filename(Section, "OUTPUT_SOLID", ""));
        return files;
    };
    return row;
}

}  // namespace

void Add_Trench_Report_Rows(TCommand_Registry& Registry) { Registry.Register(Trench_Report_Row()); }
