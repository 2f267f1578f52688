#include "compilers/grid/Grid_File_Filters.h"

#include "commands/Command_Data_Source.h"
#include "commands/Command_Registry.h"
#include "commands/Executor_Services.h"
#include "commands/Master_Compiler.h"
#include "core/Geometry.h"
#include "core/VN_MultiThread.h"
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
#include <limits>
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
    // Last, the point that made the previous position of a column near (-1 for none), is tried
    // before the tree: neighbouring nodes mostly share it.
    bool Near(double x, double y, std::int64_t& Last) const
    {
        if (Last >= 0 && Within(static_cast<std::uint32_t>(Last), x, y)) return true;
        TFound found{*this, x, y};
        const double q[2] = {x, y};
        tree.findNeighbors(found, q, nanoflann::SearchParams(32, 0, false));
        Last = found.near ? static_cast<std::int64_t>(found.which) : -1;
        return found.near;
    }

private:
    bool Within(std::uint32_t i, double x, double y) const
    {
        const TParticles& p = cloud.points;
        const double dx = p.X3.Dat[i] - x, dy = p.Y3.Dat[i] - y;
        return dx * dx + dy * dy <= cut2;
    }
    struct TFound {
        const TWithin_Cutoff& owner;
        double x, y;
        bool near = false;
        std::uint32_t which = 0;
        std::size_t size() const { return near ? 1 : 0; }
        bool full() const { return true; }
        double worstDist() const { return owner.bound; }
        bool addPoint(double, std::uint32_t i)
        {
            near = owner.Within(i, x, y);
            which = i;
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

namespace {

// The 4-connected areas of the members by union-find. Strips of a fixed number of columns are
// joined each on a worker, then the strips' borders in order; a root holds its area's node
// count as -count, a node outside every area holds Outside. Which node ends as a root varies,
// the areas and their counts do not.
template <class TIndex>
class TArea_Sets {
public:
    static constexpr TIndex Outside = std::numeric_limits<TIndex>::min();
    static constexpr int Strip_Columns = 16;

    template <class TMember>
    TArea_Sets(int Columns, int Rows, TMember Is_Member, bool& Done)
        : rows_(Rows),
          // Not cleared: the strips write every node first, each on its own worker's pages.
          parent_(new TIndex[static_cast<std::size_t>(Columns) * static_cast<std::size_t>(Rows)])
    {
        const int strips = (Columns + Strip_Columns - 1) / Strip_Columns;
        Done = VN_MultiThread(0, strips - 1, [&](int s) {
            const int first = s * Strip_Columns, last = std::min(Columns, first + Strip_Columns);
            for (int i = first; i < last; ++i) {
                // The root of node (i, j - 1)'s area while that node is a member: a node below
                // it joins that area without a search. Where (i, j - 1), (i - 1, j - 1) and
                // (i - 1, j) are all members, the left node's area is already this one.
                TIndex run = -1;
                bool left_above = false;
                for (int j = 0; j < Rows; ++j) {
                    const TIndex k = Index(i, j);
                    const bool left = i > first && parent_[k - rows_] != Outside;
                    if (!Is_Member(i, j)) {
                        parent_[k] = Outside;
                        run = -1;
                        left_above = left;
                        continue;
                    }
                    const bool joined = run >= 0 && left_above;
                    if (run >= 0) {
                        parent_[k] = run;
                        --parent_[run];
                    } else {
                        parent_[k] = -1;
                        run = k;
                    }
                    if (left && !joined) run = Unite(run, k - rows_);
                    left_above = left;
                }
            }
        }, "Removing small areas ...");
        if (!Done) return;
        for (int i = Strip_Columns; i < Columns; i += Strip_Columns)
            for (int j = 0; j < Rows; ++j) {
                const TIndex k = Index(i, j);
                if (parent_[k] != Outside && parent_[k - rows_] != Outside) Unite(k, k - rows_);
            }
    }
    bool Member(int i, int j) const { return parent_[Index(i, j)] != Outside; }
    // Read only, so that workers may ask at once.
    TIndex Count(int i, int j) const
    {
        TIndex k = Index(i, j);
        while (parent_[k] >= 0) k = parent_[k];
        return -parent_[k];
    }

private:
    TIndex Index(int i, int j) const { return static_cast<TIndex>(i) * rows_ + j; }
    TIndex Find(TIndex k)
    {
        while (parent_[k] >= 0) {
            if (parent_[parent_[k]] >= 0) parent_[k] = parent_[parent_[k]];
            k = parent_[k];
        }
        return k;
    }
    // The root of the joined area.
    TIndex Unite(TIndex a, TIndex b)
    {
        a = Find(a), b = Find(b);
        if (a == b) return a;
        // The larger area takes the smaller, so that paths stay short.
        if (parent_[a] > parent_[b]) std::swap(a, b);
        parent_[a] += parent_[b];
        parent_[b] = a;
        return a;
    }

    TIndex rows_;
    std::unique_ptr<TIndex[]> parent_;
};

template <class TIndex>
bool Min_Area_Filter_As(TVN_Grid& Grid, double Min_Value, double Min_Area)
{
    const int nx = Grid.X_Nodes, ny = Grid.Y_Nodes;
    bool done = false;
    const TArea_Sets<TIndex> areas(
        nx, ny, [&](int i, int j) {
            const double v = Grid.Node(i, j);
            return !TVN_Grid::Is_Null(v) && v >= Min_Value;
        },
        done);
    if (!done) return false;
    const double cell = Grid.X_Spacing * Grid.Y_Spacing;
    // Each column keeps its own range, joined in column order after.
    std::vector<double> lo(static_cast<std::size_t>(std::max(nx, 0))), hi(lo.size());
    const bool finished = VN_MultiThread(0, nx - 1, [&](int i) {
        double low = 0, high = 0;
        Init_Real_Range(low, high);
        // Members one above the other share their area, so its count is looked up once a run.
        bool kept = false, in_run = false;
        for (int j = 0; j < ny; ++j) {
            const bool member = areas.Member(i, j);
            if (member && !in_run) kept = static_cast<double>(areas.Count(i, j)) * cell >= Min_Area;
            in_run = member;
            if (!Grid.Inside(i, j)) continue;
            double& v = Grid.Data[i][j];
            if (TVN_Grid::Is_Null(v)) {
                v = No_Data_Value;
                continue;
            }
            if (!(member && kept)) v = 0.0;
            if (v < low) low = v;
            if (v > high) high = v;
        }
        lo[static_cast<std::size_t>(i)] = low;
        hi[static_cast<std::size_t>(i)] = high;
    }, "Removing small areas ...");
    if (!finished) return false;
    Init_Real_Range(Grid.Z_Min, Grid.Z_Max);
    for (std::size_t i = 0; i < lo.size(); ++i) {
        if (lo[i] < Grid.Z_Min) Grid.Z_Min = lo[i];
        if (hi[i] > Grid.Z_Max) Grid.Z_Max = hi[i];
    }
    return true;
}

}  // namespace

bool Min_Area_Filter(TVN_Grid& Grid, double Min_Value, double Min_Area)
{
    const std::uint64_t nodes = static_cast<std::uint64_t>(std::max(Grid.X_Nodes, 0)) * std::max(Grid.Y_Nodes, 0);
    if (nodes < static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
        return Min_Area_Filter_As<std::int32_t>(Grid, Min_Value, Min_Area);
    return Min_Area_Filter_As<std::int64_t>(Grid, Min_Value, Min_Area);
}

bool grid_min_area_filter_object::Process()
{
    Current_Logger->Add("Removing small areas ...");
    TVN_Grid grid;
    if (!Load_Input(grid, grid_1_name, "grid-area input grid")) return false;
    if (!Min_Area_Filter(grid, min_value, min_area)) return false;
    return Save_Grid_Logged(&grid, grid_2_name, "grid-area filter output", nullptr, true);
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
    if (!Distance_Filter(grid, points, Cutoff_Distance, Replacement)) return false;
    return Save_Grid_Logged(&grid, Output_File, "grid-distance-filter output", nullptr, true);
}

bool Distance_Filter(TVN_Grid& Grid, const TParticles& Points, double Cutoff, double Replacement)
{
    const TWithin_Cutoff within(Points, Cutoff);
    Init_Real_Range(Grid.Z_Min, Grid.Z_Max);
    return VN_MultiThread(0, Grid.X_Nodes - 1, [&](int i) {
        const double gx = Grid.X_Global(i);
        std::int64_t last = -1;
        for (int j = 0; j < Grid.Y_Nodes; ++j) {
            double v = Grid.Node(i, j);
            if (!TVN_Grid::Is_Null(v) && !within.Near(gx, Grid.Y_Global(j), last)) v = Replacement;
            Grid.Save_Node(i, j, v);
        }
    }, "Performing distance filtering ...");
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
