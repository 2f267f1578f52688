/*
 * Imports block models from text, puts grids into them and takes grids out, and rounds their
 * values. TBlock_Model_Tools is itself the solid: its methods load or build the model in the
 * object, change it in place and save it to the output file. Both imports place a point through
 * Store, which turns coordinates into the nearest voxel index. The free functions at the end are
 * the entry points of the commands; they read settings or take file names, make a temporary tools
 * object and run load, change and save in that order, stopping at the first step that fails.
 */
#include "compilers/solid/Block_Model_Tools.h"

#include "compilers/solid/Pick_Slice.h"
#include "core/Conversions.h"
#include "core/Geometry.h"
#include "core/Node_Arithmetic.h"
#include "core/Text_Files.h"
#include "core/VN_MultiThread.h"
#include "gridding/VN_Grid.h"
#include "modelling/Model_Checks.h"
#include "modelling/Solid_Dimensions.h"
#include "platform/Exceptions.h"
#include "settings/Askii.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// Nearest index along one axis, or -1 (outside) when the quotient is no usable number, as on
// an axis of spacing 0 away from its minimum.
int Axis_Index(double V, double Min, double Spacing)
{
    // Taken before the division so that an axis of spacing 0 still accepts points on its minimum,
    // where 0 / 0 would be no number.
    if (V == Min) return 0;
    const double q = (V - Min) / Spacing;
    // The bound keeps the cast below within the range of int. With Min 100 and Spacing 10, V = 124
    // gives 2.4 and index 2, while 125 gives 2.5, a tie that goes to the even index 2, and 135
    // gives 3.5 and index 4.
    if (!std::isfinite(q) || std::fabs(q) > 1e9) return -1;
    return static_cast<int>(Round_Half_Even(q));
}

void Store(TSolid& Solid, double X, double Y, double Z, double G)
{
    Solid.Save_Node(Axis_Index(X, Solid.X_Min, Solid.X_Spacing), Axis_Index(Y, Solid.Y_Min, Solid.Y_Spacing),
                    Axis_Index(Z, Solid.Z_Min, Solid.Z_Spacing), static_cast<float>(G));
}

std::int32_t Checked_Nodes(double Min, double Max, double Spacing, const char* Axis)
{
    const std::int32_t n = Nodes_From_Spacing(Min, Max, Spacing);
    // Import_ASCII_Solid catches this and logs it with the file name, so a bad header ends the
    // import before a model is set up.
    if (n < 1) throw Exception(std::string("The header gives no voxels along ") + Axis + ".");
    return n;
}

// The voxel (x, y, z) that grid node (i, j) of a slice stands for.
std::array<int, 3> Slice_Voxel(const TSolid& S, int Orientation, int Slice, int i, int j)
{
    // Columns i run along X or Y and rows j along Z, except in plan (0), where j runs along Y.
    // Orientations 2 and the default are mirrored: with 10 X nodes, column 0 of orientation 2 is
    // voxel x = 9.
    switch (Orientation) {
    case 0: return {i, j, Slice};
    case 1: return {i, Slice, j};
    case 2: return {S.X_Nodes - 1 - i, Slice, j};
    case 3: return {Slice, i, j};
    default: return {Slice, S.Y_Nodes - 1 - i, j};
    }
}

}  // namespace

// The file holds nine header lines, one value each, followed by rows of X, Y, Z and G. The header
// fixes the lattice, every voxel starts at the default value, and each row then sets the voxel
// nearest to it.
bool TBlock_Model_Tools::Import_ASCII_Solid(const std::string& Input_File, const std::string& Output_File,
                                            int Delimiter, bool Default_To_Null, double Default_G)
{
    Current_Logger->Add("Converting " + Input_File + " (ASCII/XYZ) to " + Output_File + " ...");
    if (Default_To_Null) Default_G = No_Data_Value;
    TText_Lines lines;
    if (!Load_Text_List(Input_File, &lines)) return false;
    try {
        TAskii reader;
        reader.LoadFromStrings(lines, Input_File, 0);
        // The order is that of the lines in the file; names only labels the values and must stay
        // parallel to it.
        double* const header[] = {&X_Min, &X_Max, &Y_Min, &Y_Max, &Z_Min, &Z_Max, &X_Spacing, &Y_Spacing, &Z_Spacing};
        const char* const names[] = {"x_min",     "x_max",     "y_min",     "y_max",    "z_min",
                                     "z_max",     "x_spacing", "y_spacing", "z_spacing"};
        for (int i = 0; i < 9; ++i) {
            if (!reader.MoveNext()) return false;
            *header[i] = reader.R(names[i]);
        }
        // Set after the header, so the chosen delimiter applies to the voxel rows only; 0 stands
        // for a space.
        reader.Delim = Delimiter == 0 ? u' ' : static_cast<char16_t>(Delimiter);
        X_Nodes = Checked_Nodes(X_Min, X_Max, X_Spacing, "X");
        Y_Nodes = Checked_Nodes(Y_Min, Y_Max, Y_Spacing, "Y");
        Z_Nodes = Checked_Nodes(Z_Min, Z_Max, Z_Spacing, "Z");
        // Widened before multiplying: 2000 nodes on each axis make 8,000,000,000 voxels, more than
        // 32 bits can hold.
        const long long voxels = static_cast<long long>(X_Nodes) * Y_Nodes * Z_Nodes;
        if (voxels > Max_Imported_Voxels)
            throw Exception("The header asks for " + std::to_string(voxels) + " voxels; at most " +
                            std::to_string(Max_Imported_Voxels) + " can be imported.");
        Initialize(static_cast<float>(Default_G));
        while (reader.MoveNext()) {
            // A blank line holds no voxel; reading it would put a 0 at (0, 0, 0).
            if (reader.vals.empty()) continue;
            // Each R call takes the next value of the line, so the order counts. Separate
            // initializers run from left to right; calls placed directly in the arguments of Store
            // would have no fixed order.
            const double x = reader.R("X"), y = reader.R("Y"), z = reader.R("Z"), g = reader.R("G");
            Store(*this, x, y, z, g);
        }
        return Save_Model(Output_File);
    } catch (const Exception& e) {
        Current_Logger->Add("Error: Unable to import ASCII solid model \"" + Input_File + "\": " + e.Message());
        return false;
    }
}

// This format has no header, so the points are all read into memory first and their extents give
// the lattice. The solid is then created on disk with the default value, loaded into this object
// and filled point by point.
bool TBlock_Model_Tools::Import_MicroMODEL(const std::string& Input_File, const std::string& Output_File)
{
    Current_Logger->Add("Converting " + Input_File + " (MicroMODEL / ASCII/XYZ) to " + Output_File + " ...");
    Current_Logger->Add("Scanning input file ...");
    const char* s = "MICROMODEL_IMPORT";
    const int delimiter = Read_Opt_Int(s, "ASCII_DELIMITER", 32);
    const double default_value = Read_Opt_Bool(s, "DEFAULT_TO_NULL", false) ? No_Data_Value
                                                                              : Read_Opt_Float(s, "DEFAULT_G", 0.0);
    const bool nearest = Read_Opt_Bool(s, "USE_NEAREST_NEIGHBOR", false);
    TText_Lines lines;
    if (!Load_Text_List(Input_File, &lines)) return false;
    TAskii reader;
    // A space (32) is handed over as 0, the value the header of the other import is read with.
    reader.LoadFromStrings(lines, Input_File, delimiter == 32 ? 0 : static_cast<char16_t>(delimiter));
    lines.clear();
    std::vector<std::array<double, 4>> points;
    double lo[3] = {0, 0, 0}, hi[3] = {0, 0, 0};
    int unplaceable = 0;
    while (reader.MoveNext()) {
        if (reader.vals.empty()) continue;
        std::array<double, 4> p{};
        for (double& v : p) v = reader.R();
        // A coordinate that is no finite number would make the extents, and so the lattice,
        // meaningless.
        if (!std::isfinite(p[0]) || !std::isfinite(p[1]) || !std::isfinite(p[2])) {
            ++unplaceable;
            continue;
        }
        for (int a = 0; a < 3; ++a) {
            // The first point kept sets both bounds. Starting from the zeros would stretch the box
            // to the origin: points with X from 500 to 900 would get a model from 0 to 900.
            lo[a] = points.empty() ? p[a] : std::min(lo[a], p[a]);
            hi[a] = points.empty() ? p[a] : std::max(hi[a], p[a]);
        }
        points.push_back(p);
    }
    if (unplaceable > 0)
        Current_Logger->Add("Warning: " + std::to_string(unplaceable) + " points of \"" + Input_File +
                            "\" have coordinates that are not numbers and were left out.");
    if (points.empty()) {
        Current_Logger->Add("Error: At least one data point is needed: \"" + Input_File + "\" holds none.");
        return false;
    }
    std::string name = Output_File;
    if (!Create_And_Save_Solid(lo[0], hi[0], lo[1], hi[1], lo[2], hi[2], default_value, name)) return false;
    if (!Load_Model(name, false)) return false;
    Current_Logger->Add("Mapping points into model ...");
    for (std::size_t i = 0; i < points.size(); ++i) {
        Store(*this, points[i][0], points[i][1], points[i][2], points[i][3]);
        Current_Logger->Percent(static_cast<double>(i + 1), static_cast<double>(points.size()));
    }
    points.clear();
    if (nearest) {
        Nearest_Neighbor_Solid(Output_File, default_value);
        return true;
    }
    return Save_Model(Output_File);
}

// Gives each voxel at or below Threshold the value of a near neighbour. It looks outwards in
// shells l = 1, 2, ..., testing in each the 8 compass directions at distance l on three levels (z
// - l, z, z + l), 24 voxels at most. The first shell with a value ends the search and its closest
// voxel wins; on a tie the one found first stays. Distances are in voxel steps, not ground units.
// A voxel with nothing in reach keeps its value.
bool TBlock_Model_Tools::Nearest_Neighbor_Solid(const std::string& Output_File, double Threshold)
{
    Current_Logger->Add("Interpolating undefined nodes within master polygon ...");
    struct node_type {
        int x, y, z;
        float g;
    };
    std::vector<node_type> fills;
    // The reach is a quarter of the X nodes but at least one shell: 40 nodes give 10, 3 nodes give
    // 1.
    const int shells = std::max(1, X_Nodes / 4);
    // Compared as the voxels are stored: the single nearest -1e27 lies above the double, so a
    // null threshold would otherwise never find the null voxels it is meant to fill.
    const float threshold = static_cast<float>(Threshold);
    for (int x = 0; x < X_Nodes; ++x) {
        for (int y = 0; y < Y_Nodes; ++y)
            for (int z = 0; z < Z_Nodes; ++z) {
                if (!(Model[x][y][z] <= threshold)) continue;
                for (int l = 1; l <= shells; ++l) {
                    const int plane[8][2] = {{-l, -l}, {-l, 0}, {-l, l}, {0, l}, {l, l}, {l, 0}, {l, -l}, {0, -l}};
                    bool found = false;
                    double best = 0;
                    float value = 0;
                    for (const int dz : {-l, 0, l})
                        for (const auto& d : plane) {
                            const int px = x + d[0], py = y + d[1], pz = z + dz;
                            if (!Inside(px, py, pz) || Is_Null(Model[px][py][pz])) continue;
                            const double dist = Distance_3D(x, y, z, px, py, pz);
                            if (!found || dist < best) found = true, best = dist, value = Model[px][py][pz];
                        }
                    if (found) {
                        fills.push_back({x, y, z, value});
                        break;
                    }
                }
            }
        Current_Logger->Percent(x + 1, X_Nodes);
    }
    // Written only after the full scan; otherwise a filled voxel would serve as a source for the
    // next ones and values would spread in scan order.
    for (const node_type& f : fills) Model[f.x][f.y][f.z] = f.g;
    return Save_Model(Output_File);
}

// Changes only the model in memory; saving is left to the caller. The grid must match the slice
// node for node, as nothing is resampled. For a solid of 50 x 40 x 20 that means 50 x 40 in plan,
// 50 x 20 for orientations 1 and 2, and 40 x 20 for the others.
bool TBlock_Model_Tools::Insert_Slice(const TVN_Grid* Grid, int Orientation, int Slice)
{
    if (!Grid) return false;
    const bool plan = Orientation == 0, rows = Orientation == 1 || Orientation == 2;
    const int want_columns = plan || rows ? X_Nodes : Y_Nodes;
    const int want_rows = plan ? Y_Nodes : Z_Nodes;
    if (Grid->X_Nodes != want_columns || Grid->Y_Nodes != want_rows) {
        Current_Logger->Add("Error: Grid dimensions do not equal solid dimensions.");
        return false;
    }
    for (int i = 0; i < Grid->X_Nodes; ++i)
        for (int j = 0; j < Grid->Y_Nodes; ++j) {
            const double v = Grid->Node(i, j);
            const std::array<int, 3> at = Slice_Voxel(*this, Orientation, Slice, i, j);
            // A grid value without data is written as a null voxel, so the slice is replaced
            // completely and old values do not show through gaps in the grid.
            Save_Node(at[0], at[1], at[2], v > No_Data_Limit ? static_cast<float>(v) : Null_Voxel);
        }
    return true;
}

// Loads the solid into this object, replacing what it held. Both inputs are loaded and the sizes
// compared before a voxel changes, so a mismatch leaves no output written.
bool TBlock_Model_Tools::Insert_Slice_Files(const std::string& Grid_File, const std::string& Solid_File,
                                            const std::string& Output_File, int Orientation, int Slice)
{
    Current_Logger->Add("Inserting " + Grid_File + " into " + Solid_File + " to create " + Output_File + " ...");
    auto grid = std::make_unique<TVN_Grid>();
    if (!Load_Grid_Logged(grid.get(), Grid_File, "inserted-slice grid", nullptr, false)) return false;
    if (!Load_Solid_Logged(this, Solid_File, "slice-insertion input solid", nullptr, false)) return false;
    if (!Insert_Slice(grid.get(), Orientation, Slice)) return false;
    return Save_Solid_Logged(this, Output_File, "slice-insertion output solid", nullptr);
}

// Grid is replaced only once a slice has been picked. It then stays with the caller, even when
// saving it to Grid_File fails.
bool Extract_Solid_Slice_Grid(const TSolid& Solid, std::unique_ptr<TVN_Grid>& Grid, const std::string& Grid_File,
                              int Orientation)
{
    int slice = 0;
    if (!Pick_Slice(&Solid, Orientation, slice)) return false;
    Grid = std::make_unique<TVN_Grid>();
    Solid.Extract_Slice(Grid, Orientation, slice);
    return Save_Grid_Logged(Grid.get(), Grid_File, "solid-slice grid", nullptr, true);
}

bool TBlock_Model_Tools::Round_Model(double Interval)
{
    // Written as a negated test so that an interval that is no number is refused too.
    if (!(Interval > 0)) throw EArgumentException("The rounding interval must be above 0.");
    // Each layer is one task and touches only its own voxels.
    const auto Process_Layer = [this, Interval](int z) {
        for (int y = 0; y < Y_Nodes; ++y)
            for (int x = 0; x < X_Nodes; ++x) {
                float& v = Model[x][y][z];
                // Rounds to the nearest multiple of Interval: with 0.5, a value of 1.3 becomes
                // 2.6, then 3, then 1.5. Ties go to the even multiple in the default rounding
                // mode, so 1.25 becomes 1.0. Nulls are skipped because rounding could move the
                // marker off its exact value.
                if (!Is_Null(v)) v = static_cast<float>(std::nearbyint(static_cast<double>(v) / Interval) * Interval);
            }
    };
    return VN_MultiThread(0, Z_Nodes - 1, Process_Layer, "Rounding solid model");
}

bool Import_MicroMODEL_File(const std::string& Input_File, const std::string& Output_File)
{
    TBlock_Model_Tools tools;
    return tools.Import_MicroMODEL(Input_File, Output_File);
}

bool Extract_Grid_From_Solid_File(const std::string& Solid_File, const std::string& Grid_File, int Orientation)
{
    TBlock_Model_Tools tools;
    if (!Load_Solid_Logged(&tools, Solid_File, "solid-slice extraction input solid", nullptr, false)) return false;
    std::unique_ptr<TVN_Grid> grid;
    return Extract_Solid_Slice_Grid(tools, grid, Grid_File, Orientation);
}

bool Run_Insert_Grid_Into_Solid()
{
    const char* s = "INSERT_GRID_INTO_SOLID";
    const std::string grid = Read_Opt_Filename(s, "INPUT_GRID", ""), solid = Read_Opt_Filename(s, "INPUT_SOLID", "");
    const std::string output = Read_Opt_Filename(s, "OUTPUT_SOLID", "");
    const int orientation = Read_Opt_Int("SLICE", "ORIENTATION", 0);
    TBlock_Model_Tools tools;
    // This first load only gives Pick_Slice a solid to choose from; Insert_Slice_Files loads the
    // same file again into the same object before changing it.
    if (!Load_Solid_Logged(&tools, solid, "inserted-grid input solid", nullptr, false)) return false;
    int slice = 0;
    if (!Pick_Slice(&tools, orientation, slice)) return false;
    return tools.Insert_Slice_Files(grid, solid, output, orientation, slice);
}

bool Run_Solid_Rounding_Filter()
{
    const char* s = "SOLID_ROUNDING_FILTER";
    const double interval = Read_Opt_Float(s, "INTERVAL", 0.0);
    // An interval of 0 would divide by zero and a negative one mirrors the steps.
    if (!(interval > 0)) {
        Current_Logger->Add("Error: The rounding interval must be above 0 (INTERVAL is " + Float_To_Text(interval, 6) + ").");
        return false;
    }
    TBlock_Model_Tools tools;
    if (!Load_Solid_Logged(&tools, Read_Opt_Filename(s, "INPUT_SOLID", ""), "solid-rounding input solid", nullptr,
                           false))
        return false;
    if (!tools.Round_Model(interval)) return false;
    return Save_Solid_Logged(&tools, Read_Opt_Filename(s, "OUTPUT_SOLID", ""), "rounded solid", nullptr);
}
