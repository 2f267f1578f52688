#include "compilers/grid/Grid_File_Filters.h"

#include "commands/Command_Data_Source.h"
#include "commands/Command_Registry.h"
#include "commands/Executor_Services.h"
#include "commands/Master_Compiler.h"
#include "core/Geometry.h"
#include "datasheet/Particle_Core.h"
#include "datasheet/XYZ_Extract.h"
#include "gridding/VN_Grid.h"
#include "modelling/Grid_Methods.h"
#include "modelling/Model_Checks.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/Standby.h"

#include <nanoflann.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <functional>
#include <numbers>
#include <utility>
#include <vector>

namespace {

// An empty grid with the donor's lattice and attributes, every node Fill.
void Same_Lattice(TVN_Grid& Grid, const TVN_Grid& Donor, double Fill)
{
    Grid.Copy_Attributes(Donor);
    Grid.MetaData = Donor.MetaData;
    Grid.Data.Resize(Donor.X_Nodes, Donor.Y_Nodes);
    Grid.Data.Fill(Fill);
    Init_Real_Range(Grid.Z_Min, Grid.Z_Max);
}

// The Z range again from every node.
void Refresh_Range(TVN_Grid& Grid)
{
    Init_Real_Range(Grid.Z_Min, Grid.Z_Max);
    for (int i = 0; i < Grid.X_Nodes; ++i)
        for (int j = 0; j < Grid.Y_Nodes; ++j) Grid.Save_Node(i, j, Grid.Data[i][j]);
}

bool Load_Input(TVN_Grid& Grid, const std::string& File, const std::string& What)
{
    return Load_Grid_Logged(&Grid, File, What, nullptr, true);
}

// The sum of the derivative's defined central differences; 0 when the node has none.
double Directional_Slope(const TVN_Grid& In, int i, int j, double Cos, double Sin)
{
    double slope = 0;
    const double e = In.Node(i + 1, j), w = In.Node(i - 1, j);
    if (!TVN_Grid::Is_Null(e) && !TVN_Grid::Is_Null(w)) slope += Cos * (e - w) / (2 * In.X_Spacing);
    const double n = In.Node(i, j + 1), s = In.Node(i, j - 1);
    if (!TVN_Grid::Is_Null(n) && !TVN_Grid::Is_Null(s)) slope += Sin * (n - s) / (2 * In.Y_Spacing);
    return slope;
}

// The control points in plan as the k-d tree reads them.
struct TPlan_Cloud {
    const TParticles& points;
    std::size_t kdtree_get_point_count() const { return static_cast<std::size_t>(std::max(points.Population, 0)); }
    double kdtree_get_pt(std::uint32_t i, std::size_t dim) const { return dim == 0 ? points.X3.Dat[i] : points.Y3.Dat[i]; }
    template <class TBox>
    bool kdtree_get_bbox(TBox&) const
    {
        return false;
    }
};
using TPlan_Tree =
    nanoflann::KDTreeSingleIndexAdaptor<nanoflann::L2_Simple_Adaptor<double, TPlan_Cloud>, TPlan_Cloud, 2, std::uint32_t>;

// Whether a control point lies within the cut-off of a position. The tree only proposes points;
// each is judged by the same squared-distance test a scan over all points makes, and its
// search bound sits a hair above the cut-off so that no point at exactly the cut-off is missed.
class TWithin_Cutoff {
public:
    TWithin_Cutoff(const TParticles& Points, double Cutoff)
        : cloud{Points}, cut2(Cutoff * Cutoff), bound(Cutoff * Cutoff * (1 + 1e-9) + 1e-300),
          tree(2, cloud, nanoflann::KDTreeSingleIndexAdaptorParams(16))
    {
    }
    bool Near(double x, double y) const
    {
        TFound found{*this, x, y};
        const double q[2] = {x, y};
        tree.findNeighbors(found, q, nanoflann::SearchParams(32, 0, false));
        return found.near;
    }

private:
    struct TFound {
        const TWithin_Cutoff& owner;
        double x, y;
        bool near = false;
        std::size_t size() const { return near ? 1 : 0; }
        bool full() const { return true; }
        double worstDist() const { return owner.bound; }
        bool addPoint(double, std::uint32_t i)
        {
            const TParticles& p = owner.cloud.points;
            const double dx = p.X3.Dat[i] - x, dy = p.Y3.Dat[i] - y;
            near = dx * dx + dy * dy <= owner.cut2;
            return !near;
        }
    };
    TPlan_Cloud cloud;
    double cut2, bound;
    TPlan_Tree tree;
};

}  // namespace

// ---- first derivative

TFirstDerivative::TFirstDerivative(std::string AnInputGrid, std::string AnOutputGrid, double ADirection)
    : Direction(ADirection), InputGrid(std::move(AnInputGrid)), OutputGrid(std::move(AnOutputGrid))
{
}

bool TFirstDerivative::Process()
{
    TVN_Grid in;
    if (!Load_Input(in, InputGrid, "first-derivative input grid")) return false;
    TVN_Grid out;
    Same_Lattice(out, in, No_Data_Value);
    const double theta = Direction * std::numbers::pi / 180.0;
    const double c = std::cos(theta), s = std::sin(theta);
    for (int i = 0; i < in.X_Nodes; ++i)
        for (int j = 0; j < in.Y_Nodes; ++j)
            if (!TVN_Grid::Is_Null(in.Node(i, j))) out.Save_Node(i, j, Directional_Slope(in, i, j, c, s));
    return Save_Grid_Logged(&out, OutputGrid, "first-derivative grid", nullptr, true);
}

// ---- minimum-area filter

grid_min_area_filter_object::grid_min_area_filter_object()
{
    const std::string s = "GRID_MIN_AREA_FILTER";
    grid_1_name = Read_Opt_Filename(s, "INPUT_GRID", "");
    grid_2_name = Read_Opt_Filename(s, "OUTPUT_GRID", "");
    min_value = Read_Opt_Float(s, "MIN_VALUE", 0.0);
    min_area = Read_Opt_Float(s, "MIN_AREA", 0.0);
}

bool grid_min_area_filter_object::Process()
{
    Current_Logger->Add("Removing small areas ...");
    TVN_Grid in;
    if (!Load_Input(in, grid_1_name, "grid-area input grid")) return false;
    TVN_Grid out;
    Same_Lattice(out, in, 0.0);
    // Null input nodes stay null; every other node is 0 unless a kept region covers it.
    for (int i = 0; i < in.X_Nodes; ++i)
        for (int j = 0; j < in.Y_Nodes; ++j)
            if (TVN_Grid::Is_Null(in.Node(i, j))) out.Data[i][j] = No_Data_Value;
    const double cell = in.X_Spacing * in.Y_Spacing;
    auto member = [&](int i, int j) {
        const double v = in.Node(i, j);
        return !TVN_Grid::Is_Null(v) && v >= min_value;
    };
    struct TNode {
        int i, j;
        double v;
    };
    std::vector<std::pair<int, int>> stack;
    std::vector<TNode> region;
    for (int i = 0; i < in.X_Nodes; ++i) {
        for (int j = 0; j < in.Y_Nodes; ++j) {
            if (!member(i, j)) continue;
            region.clear();
            stack.assign(1, {i, j});
            // Gathered nodes become null in the input so that none joins a region twice.
            region.push_back({i, j, in.Data[i][j]});
            in.Data[i][j] = No_Data_Value;
            while (!stack.empty()) {
                const auto [a, b] = stack.back();
                stack.pop_back();
                const std::pair<int, int> sides[] = {{a - 1, b}, {a + 1, b}, {a, b + 1}, {a, b - 1}};
                for (const auto& [x, y] : sides) {
                    if (!member(x, y)) continue;
                    region.push_back({x, y, in.Data[x][y]});
                    in.Data[x][y] = No_Data_Value;
                    stack.emplace_back(x, y);
                }
            }
            if (static_cast<double>(region.size()) * cell >= min_area)
                for (const TNode& n : region) out.Data[n.i][n.j] = n.v;
        }
        Standby_Progress(i + 1, in.X_Nodes);
    }
    Refresh_Range(out);
    return Save_Grid_Logged(&out, grid_2_name, "grid-area filter output", nullptr, true);
}

// ---- distance filter

TGrid_Distance_Filter_Compiler::TGrid_Distance_Filter_Compiler(TSuperGrid* A_SuperGrid) : SuperGrid(A_SuperGrid)
{
    const std::string s = "GRID_DISTANCE_FILTER";
    X_Column = Read_Opt_Int(s, "X_COLUMN", 0);
    Y_Column = Read_Opt_Int(s, "Y_COLUMN", 0);
    Input_File = Read_Opt_Filename(s, "INPUT_FILE", "");
    Output_File = Read_Opt_Filename(s, "OUTPUT_FILE", "");
    Cutoff_Distance = Read_Opt_Float(s, "CUTOFF_DISTANCE", 0.0) * (Project ? Project->Size(Size_2D) : 0.0) * 0.01;
    Replacement = Read_Opt_Float(s, "REPLACEMENT", 0.0);
}

bool TGrid_Distance_Filter_Compiler::Process()
{
    Standby_Show("Performing distance filtering ...", false);
    bool ok = false;
    try {
        ok = Run();
    } catch (...) {
        Standby_Close();
        throw;
    }
    Standby_Close();
    return ok;
}

bool TGrid_Distance_Filter_Compiler::Run()
{
    if (!(Cutoff_Distance > 0)) return false;
    const std::string s = "GRID_DISTANCE_FILTER";
    const int source = Read_Opt_Int(s, "DATA_SOURCE", 0);
    TParticles points;
    if (source == 1 || source == 2) {
        if (!Load_XY_Source_To_Particles(s, source, points)) return false;
    } else if (!Datasheet_XYZ_To_Particles(SuperGrid, X_Column, Y_Column, -1, -1, -1, 1, false, points,
                                           "Grid Distance Filter")) {
        return false;
    }
    if (points.Population < 1) return false;
    TVN_Grid grid;
    if (!Load_Input(grid, Input_File, "grid-distance-filter input grid")) return false;
    const TWithin_Cutoff within(points, Cutoff_Distance);
    for (int i = 0; i < grid.X_Nodes; ++i) {
        const double gx = grid.X_Global(i);
        for (int j = 0; j < grid.Y_Nodes; ++j)
            if (!TVN_Grid::Is_Null(grid.Node(i, j)) && !within.Near(gx, grid.Y_Global(j)))
                grid.Data[i][j] = Replacement;
        Standby_Progress(i, grid.X_Nodes - 1);
    }
    Refresh_Range(grid);
    return Save_Grid_Logged(&grid, Output_File, "grid-distance-filter output", nullptr, true);
}

// ---- density conversion and fault flag

TGridDensity::TGridDensity()
{
    input_file = Read_Opt_Filename("GRID_DENSITY", "INPUT_GRID", "");
    output_file = Read_Opt_Filename("GRID_DENSITY", "OUTPUT_GRID", "");
    conversion_factor = Read_Opt_Float("VOLUMETRICS", "DENSITY_FACTOR", 0.0);
}

bool TGridDensity::Process() { return Density_Convert_Grid_File(input_file, conversion_factor, output_file); }

TGridFaulted::TGridFaulted()
{
    input_file = Read_Opt_Filename("GRID_FAULT_FLAG", "INPUT_FILE", "");
    output_file = Read_Opt_Filename("GRID_FAULT_FLAG", "OUTPUT_FILE", "");
    fault_flag = Read_Opt_Bool("GRID_FAULT_FLAG", "FAULT_FLAG", false);
}

bool TGridFaulted::Process() { return Set_Grid_Fault_Flag_File(input_file, output_file, fault_flag); }

// ---- rows

namespace {

// Runs the filter; on success shows the grid under Section Key and exports it when asked.
TCommand_Row Filter_Row(int Command, std::string Section, std::string Key, std::function<bool(TCommand_Context&)> Filter,
                        bool Shown)
{
    TCommand_Row row;
    row.Commands = {Command};
    row.Body = [Section = std::move(Section), Key = std::move(Key), Filter = std::move(Filter),
                Shown](TMaster_Compiler& Run, TCommand_Context& Context) {
        bool ok = false;
        if (!Run_Guarded_Step([&] { ok = Filter(Context); }) || !ok) return false;
        if (!Shown) return true;
        ok = Run.Display_Output_Grid(Section, Key);
        if (!Read_Opt_Bool("GRID_EXPORT", "EXPORT", false)) return ok;
        const TExecutor_Services& s = Executor_Services();
        if (!Service_Ready(s.Export_Grid, "The grid export")) return false;
        return s.Export_Grid(Read_Opt_Int("GRID_EXPORT", "EXPORT_CMD", 0), Read_Opt_Filename(Section, Key, "")) &&
               ok;
    };
    return row;
}

}  // namespace

void Add_Grid_Filter_Rows(TCommand_Registry& Registry)
{
    Registry.Register(Filter_Row(
        1052, "GRID_FIRST_DERIVATIVE", "OUTPUT_GRID",
        [](TCommand_Context&) {
            const std::string s = "GRID_FIRST_DERIVATIVE";
            return TFirstDerivative(Read_Opt_Filename(s, "INPUT_GRID", ""), Read_Opt_Filename(s, "OUTPUT_GRID", ""),
                                    Read_Opt_Float(s, "DIRECTION", 0.0))
                .Process();
        },
        true));
    Registry.Register(Filter_Row(
        299, "GRID_MIN_AREA_FILTER", "OUTPUT_GRID", [](TCommand_Context&) { return grid_min_area_filter_object().Process(); }, true));
    Registry.Register(Filter_Row(
        987, "GRID_DISTANCE_FILTER", "OUTPUT_FILE",
        [](TCommand_Context& Context) { return TGrid_Distance_Filter_Compiler(Context.Grid).Process(); }, true));
    Registry.Register(Filter_Row(285, "GRID_DENSITY", "OUTPUT_GRID", [](TCommand_Context&) { return TGridDensity().Process(); }, true));
    Registry.Register(Filter_Row(249, "GRID_FAULT_FLAG", "OUTPUT_FILE", [](TCommand_Context&) { return TGridFaulted().Process(); }, false));
}
