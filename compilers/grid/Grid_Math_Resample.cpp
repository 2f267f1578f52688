#include "compilers/grid/Grid_Math_Resample.h"

#include "compilers/grid/Shp2Grid.h"

#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "core/Geometry.h"
#include "core/TypeDefs.h"
#include "core/VN_MultiThread.h"
#include "gridding/QuadTree.h"
#include "gridding/VN_Grid.h"
#include "modelling/Model_Checks.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <nanoflann.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

const char* const Math = "GRIDMATH";
const char* const Resample = "GRID_RESAMPLE";

bool Valid(double v) { return !TVN_Grid::Is_Null(v); }

bool Inside_Extent(const TVN_Grid& g, double x, double y)
{
    return g.X_Min <= x && x <= g.X_Max && g.Y_Min <= y && y <= g.Y_Max;
}

}  // namespace

TGrid_Math_Compiler::TGrid_Math_Compiler()
    : Ops(Read_Math_Operations(Math)),
      Grid_00_Name(Read_Opt_Filename(Math, "INPUT_FILE", "")),
      Output_Name(Read_Opt_Filename(Math, "OUTPUT_FILE", "")),
      Null_Logic(Read_Opt_Int(Math, "NULL_LOGIC", 0)),
      Null_Result(Read_Opt_Float(Math, "NULL_RESULT", 0.0)),
      Null_Value(Read_Opt_Float(Math, "NULL_VALUE", 0.0))
{
}

bool TGrid_Math_Compiler::Process()
{
    auto A = std::make_unique<TVN_Grid>();
    if (!Load_Grid_Logged(A.get(), Grid_00_Name, "primary grid-math input grid", nullptr, true)) return false;
    const bool chained = Run_Math_Chain(
        A, Ops,
        [](TVN_Grid& B, const TOpValues& op) {
            if (Load_Grid_Logged(&B, op.Mod_Name, "secondary grid-math input grid", nullptr, true)) return true;
            Current_Logger->Add("Warning: Unable to load secondary grid-math input grid \"" + op.Mod_Name + "\".");
            return false;
        },
        [this](const TVN_Grid& In, const TOpValues& op, const TVN_Grid* B, TVN_Grid& Out) {
            return Grid_Math(In, Grid_00_Name, op.OpType, op.Constant, B, op.Mod_Name, &Out, Null_Logic, Null_Result,
                             Null_Value);
        });
    if (!chained) return false;
    return Save_Grid_Logged(A.get(), Output_Name, "grid-math output", nullptr, true);
}

TGrid_Resample_Compiler::TGrid_Resample_Compiler()
    : input_file(Read_Opt_Filename(Resample, "INPUT_GRID", "")),
      output_file(Read_Opt_Filename(Resample, "OUTPUT_GRID", "")),
      Replacement(Read_Opt_Float(Resample, "REPLACEMENT", 0.0)),
      Filter_Style(Read_Opt_Int(Resample, "FILTER_SIZE", 0)),
      Sector_Based(Read_Opt_Bool(Resample, "SECTOR_BASED", false)),
      Nearest_Neighbor(Read_Opt_Bool(Resample, "NEAREST_NEIGHBOR", false)),
      Sectors(Read_Opt_Int(Resample, "SECTORS", 0)),
      Use_Null(Read_Opt_Bool(Resample, "USE_NULL", false)),
      Interpolate_Outside(Read_Opt_Bool(Resample, "OUTSIDE_INTERPOLATE", false))
{
}

void Resample_Nearest_Node(const TVN_Grid& Input, TVN_Grid& Output, double Replacement, bool Interpolate_Outside)
{
    VN_MultiThread(0, Output.X_Nodes - 1, [&](int i) {
        const double x = Output.X_Global(i);
        for (int j = 0; j < Output.Y_Nodes; ++j) {
            const double y = Output.Y_Global(j);
            if (!Interpolate_Outside && !Inside_Extent(Input, x, y)) {
                Output.Save_Node(i, j, Replacement);
                continue;
            }
            const int ix = std::clamp(Input.X_Local(x), 0, std::max(Input.X_Nodes - 1, 0));
            const int iy = std::clamp(Input.Y_Local(y), 0, std::max(Input.Y_Nodes - 1, 0));
            Output.Save_Node(i, j, Input.Node(ix, iy));
        }
    }, "Resampling grid using nearest neighbor ...");
}

void Resample_Weighted(const TVN_Grid& Input, TVN_Grid& Output, int Neighbours, double Replacement,
                       bool Interpolate_Outside)
{
    // Every input node, nulls included, so that a null among the nearest takes a place.
    const std::size_t count = static_cast<std::size_t>(std::max(Input.X_Nodes, 0)) * std::max(Input.Y_Nodes, 0);
    std::vector<double> xs(count), ys(count), zs(count);
    VN_MultiThread(0, Input.X_Nodes - 1, [&](int i) {
        const std::size_t first = static_cast<std::size_t>(i) * static_cast<std::size_t>(Input.Y_Nodes);
        for (int j = 0; j < Input.Y_Nodes; ++j) {
            xs[first + j] = Input.X_Global(i);
            ys[first + j] = Input.Y_Global(j);
            zs[first + j] = Input.Node(i, j);
        }
    }, "Resampling grid ...");
    // The quadtree refuses points outside its bounds: they hold the last nodes too.
    const double x_last = Input.X_Global(std::max(Input.X_Nodes - 1, 0));
    const double y_last = Input.Y_Global(std::max(Input.Y_Nodes - 1, 0));
    const TXYRect bounds{std::min(Input.X_Min, x_last), std::max(Input.Y_Max, y_last), std::max(Input.X_Max, x_last),
                         std::min(Input.Y_Min, y_last)};
    std::unique_ptr<TQTree> tree = TQTree::Build(bounds, count, xs.data(), ys.data(), zs.data());
    {
        // The search index is made once here, before the workers share it.
        TXYNodeArray warm;
        tree->FindPoints(1, TXY{bounds.xMin, bounds.yMin}, warm);
    }
    VN_MultiThread(0, Output.X_Nodes - 1, [&](int i) {
        std::unique_ptr<TQTree> search = TQTree::Clone(*tree);
        TXYNodeArray found;
        const double x = Output.X_Global(i);
        for (int j = 0; j < Output.Y_Nodes; ++j) {
            const double y = Output.Y_Global(j);
            if (!Interpolate_Outside && !Inside_Extent(Input, x, y)) {
                Output.Save_Node(i, j, Replacement);
                continue;
            }
            const int n = search->FindPoints(Neighbours, TXY{x, y}, found);
            double value = No_Data_Value;
            if (n > 0) {
                const auto d2 = [&](const TXYNode& p) {
                    return (p.XY.x - x) * (p.XY.x - x) + (p.XY.y - y) * (p.XY.y - y);
                };
                if (std::sqrt(d2(found[0])) <= 1e-7 && Valid(found[0].Z)) {
                    value = found[0].Z;
                } else {
                    double sum = 0, weights = 0;
                    for (int k = 0; k < n; ++k) {
                        const double e = d2(found[k]);
                        if (!Valid(found[k].Z) || e <= 0) continue;
                        sum += found[k].Z / e;
                        weights += 1 / e;
                    }
                    if (std::fabs(weights) > 1e-12) value = sum / weights;
                }
            }
            Output.Save_Node(i, j, value);
        }
    }, "Resampling grid ...");
}

int Azimuth_Sector(int Degrees, int Sectors)
{
    if (Sectors < 1 || Sectors > 360) return -1;
    if (Degrees == 360) Degrees = 0;
    if (Degrees < 0 || Degrees > 359) return -1;
    const int s = Degrees / (360 / Sectors);
    return s < Sectors ? s : -1;
}

namespace {

// The valid input nodes in plan as the k-d tree reads them.
struct TSector_Node {
    double x, y, z;
};
struct TSector_Cloud {
    const std::vector<TSector_Node>& nodes;
    std::size_t kdtree_get_point_count() const { return nodes.size(); }
    double kdtree_get_pt(std::uint32_t i, std::size_t dim) const { return dim == 0 ? nodes[i].x : nodes[i].y; }
    template <class TBox>
    bool kdtree_get_bbox(TBox&) const
    {
        return false;
    }
};
using TSector_Tree = nanoflann::KDTreeSingleIndexAdaptor<nanoflann::L2_Simple_Adaptor<double, TSector_Cloud>,
                                                         TSector_Cloud, 2, std::uint32_t>;

// Every node the tree proposes below a squared-distance bound.
struct TProposed {
    double bound;
    std::vector<std::uint32_t>& found;
    std::size_t size() const { return found.size(); }
    bool full() const { return true; }
    double worstDist() const { return bound; }
    bool addPoint(double, std::uint32_t i)
    {
        found.push_back(i);
        return true;
    }
};

}  // namespace

// The scan over every valid node (column by column, row by row) is done on the nodes within a
// radius that doubles until each sector holds a node or no node is left out. The tree only
// proposes nodes, with its bound a hair above the radius; each is judged by the scan's own
// squared distance and the kept ones are visited in scan order. So the nodes visited are all
// those within the radius, and any sector's nearest node (the first of equal distances) lies
// among them once that sector holds one: the result is the full scan's, ties included.
void Resample_Sectors(const TVN_Grid& Input, TVN_Grid& Output, int Sectors)
{
    struct TSlot {
        bool Filled = false;
        double Value = 0;
        double E = 0;
    };
    std::vector<TSector_Node> nodes;
    for (int i = 0; i < Input.X_Nodes; ++i)
        for (int j = 0; j < Input.Y_Nodes; ++j)
            if (Valid(Input.Node(i, j))) nodes.push_back({Input.X_Global(i), Input.Y_Global(j), Input.Node(i, j)});
    const TSector_Cloud cloud{nodes};
    const TSector_Tree tree(2, cloud, nanoflann::KDTreeSingleIndexAdaptorParams(16));
    const double cell = std::max(std::fabs(Input.X_Spacing), std::fabs(Input.Y_Spacing));
    // Two cells around, and never less than the distance that counts as coinciding.
    const double first_r2 = std::max(4 * cell * cell, 1e-7);
    VN_MultiThread(0, Output.X_Nodes - 1, [&](int i) {
        std::vector<TSlot> slots(static_cast<std::size_t>(Sectors));
        std::vector<std::uint32_t> found;
        const double x = Output.X_Global(i);
        for (int j = 0; j < Output.Y_Nodes; ++j) {
            const double y = Output.Y_Global(j);
            // Beyond half a cell outside the input, or over a hole of it, no value is made.
            const int ix = Input.X_Local(x), iy = Input.Y_Local(y);
            if (!Input.Inside(ix, iy) || !Valid(Input.Node(ix, iy))) {
                Output.Save_Node(i, j, No_Data_Value);
                continue;
            }
            const double q[2] = {x, y};
            bool exact = false;
            double value = No_Data_Value;
            for (double r2 = first_r2;; r2 *= 4) {
                found.clear();
                TProposed proposed{r2 * (1 + 1e-9) + 1e-300, found};
                tree.findNeighbors(proposed, q, nanoflann::SearchParams(32, 0, false));
                std::sort(found.begin(), found.end());
                std::fill(slots.begin(), slots.end(), TSlot{});
                std::size_t visited = 0;
                int filled = 0;
                for (const std::uint32_t k : found) {
                    const TSector_Node& p = nodes[k];
                    const double e = (p.x - x) * (p.x - x) + (p.y - y) * (p.y - y);
                    if (!(e <= r2)) continue;
                    ++visited;
                    if (std::fabs(e) <= 1e-7) {
                        value = p.z;
                        exact = true;
                        break;
                    }
                    const int f = static_cast<int>(Round_Half_Even(Azimuth_Between(x, y, p.x, p.y)));
                    const int s = Azimuth_Sector(f, Sectors);
                    if (s < 0) continue;
                    TSlot& slot = slots[static_cast<std::size_t>(s)];
                    if (!slot.Filled) ++filled;
                    if (!slot.Filled || slot.E > e) slot = TSlot{true, p.z, e};
                }
                if (exact || filled == Sectors || visited == nodes.size() || std::isinf(r2)) break;
            }
            if (!exact) {
                double sum = 0, weights = 0;
                for (const TSlot& slot : slots)
                    if (slot.Filled) {
                        sum += slot.Value / slot.E;
                        weights += 1 / slot.E;
                    }
                if (std::fabs(weights) > 1e-12) value = sum / weights;
            }
            Output.Save_Node(i, j, value);
        }
    }, "Resampling grid ...");
}

bool TGrid_Resample_Compiler::Process()
{
    auto input = std::make_unique<TVN_Grid>();
    if (!Load_Grid_Logged(input.get(), input_file, "grid-resample input grid", nullptr, true)) return false;
    std::unique_ptr<TVN_Grid> output = Project_Lattice_Grid(No_Data_Value);
    if (!output) return false;
    output->Z_Min = 1e27;
    output->Z_Max = -1e27;
    const double replacement = Use_Null ? No_Data_Value : Replacement;
    if (Nearest_Neighbor) {
        Resample_Nearest_Node(*input, *output, replacement, Interpolate_Outside);
    } else if (Sector_Based) {
        if (Sectors < 1 || Sectors > 360) {
            Current_Logger->Add("ERROR: Grid resampling sector count must be between 1 and 360.");
            return false;
        }
        Resample_Sectors(*input, *output, Sectors);
    } else {
        const int neighbours = Filter_Style == 1 ? 9 : Filter_Style == 2 ? 16 : 4;
        Resample_Weighted(*input, *output, neighbours, replacement, Interpolate_Outside);
    }
    return Save_Grid_Logged(output.get(), output_file, "grid-resample output", nullptr, true);
}

void Add_Grid_Math_Rows(TCommand_Registry& Registry)
{
    TCommand_Row math;
    math.Commands = {978};
    math.Body = [](TMaster_Compiler& Run, TCommand_Context&) {
        bool ok = false;
        if (!Run_Guarded_Step([&] { ok = TGrid_Math_Compiler().Process(); })) return false;
        return ok && Run.Display_Output_Grid(Math, "OUTPUT_FILE");
    };
    Registry.Register(std::move(math));
}
