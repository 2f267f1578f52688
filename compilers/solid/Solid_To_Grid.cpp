#include "compilers/solid/Solid_To_Grid.h"

#include "core/VN_MultiThread.h"
#include "datasheet/UniStats.h"
#include "gridding/VN_Grid.h"
#include "modelling/Harmonize.h"
#include "modelling/Model_Checks.h"
#include "modelling/Solid_Core.h"
#include "modelling/Solid_Filters.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"

#include <algorithm>
#include <array>
#include <utility>
#include <functional>
#include <cmath>
#include <memory>

namespace {

// The running extreme of a column and the elevations of the voxels that hold it.
struct TTracker {
    double value, highest = -1e27, lowest = 1e27;
    void Visit(double v, double z, bool better)
    {
        if (better) {
            value = v;
            highest = lowest = z;
        } else if (v == value) {
            highest = std::max(highest, z);
            lowest = std::min(lowest, z);
        }
    }
};

// The node of one column for a type known when compiled: each sum, tracker and list is kept
// only where the type reads it, so the common types are one light pass over the column. Values
// holds the counted values of one column for the median and the standard deviation.
template <int Type>
double Column_Node(const float* Voxels, int Layers, double Z_Min, double Z_Spacing, bool Use_Upper, double Upper,
                   bool Use_Lower, double Lower, std::vector<double>& Values)
{
    constexpr bool sums = Type == 0 || Type == 12, weights = Type == 13 || Type == 14, harmonic = Type == 14,
                   range = Type == 15 || Type == 16, low_z = Type == 2 || Type == 5, high_z = Type == 1 || Type == 4,
                   listed = Type == 7 || Type == 11, mode = Type == 8;
    const double half = Z_Spacing * 0.5;
    std::int32_t count = 0, nulls = 0;
    double sum = 0, weighted = 0, thickness = 0, harmonics = 0, z_high = -1e27, z_low = 1e27;
    double lowest = 1e27, highest = -1e27;
    TTracker low{1e27}, high{-1e27};
    std::unique_ptr<TUniStats> u = mode ? std::make_unique<TUniStats>() : nullptr;
    if constexpr (listed) Values.clear();
    for (int k = 0; k < Layers; ++k) {
        const double z = Z_Min + k * Z_Spacing, top = z + half, bottom = z - half;
        if (Use_Upper && bottom >= Upper) continue;
        if (Use_Lower && Lower >= top) continue;
        const float g = Voxels[k];
        if (TSolid::Is_Null(g)) {
            ++nulls;
            continue;
        }
        const double v = g;
        ++count;
        if constexpr (sums) sum += v;
        if constexpr (weights) {
            double t = Z_Spacing;
            if (Use_Upper && top > Upper) t = std::fabs(Upper - bottom);
            if (Use_Lower && Lower > bottom) t = std::fabs(top - Lower);
            weighted += v * t;
            thickness += t;
            if (harmonic && v != 0) harmonics += t / v;
        }
        if constexpr (range) {
            z_high = std::max(z_high, z);
            z_low = std::min(z_low, z);
        }
        if constexpr (listed) Values.push_back(v);
        if constexpr (mode) u->Add(v);
        if constexpr (Type == 6) lowest = std::min(lowest, v);
        if constexpr (Type == 3) highest = std::max(highest, v);
        if constexpr (low_z) low.Visit(v, z, v < low.value);
        if constexpr (high_z) high.Visit(v, z, v > high.value);
    }
    if (count == 0) return No_Data_Value;
    if constexpr (Type == 0) return sum / count;
    else if constexpr (Type == 1) return high.highest;
    else if constexpr (Type == 2) return low.highest;
    else if constexpr (Type == 3) return highest;
    else if constexpr (Type == 4) return high.lowest;
    else if constexpr (Type == 5) return low.lowest;
    else if constexpr (Type == 6) return lowest;
    else if constexpr (Type == 7) {
        // The middle value, or the mean of the two middle values, of the sorted list.
        const auto h = Values.begin() + count / 2;
        std::nth_element(Values.begin(), h, Values.end());
        return count % 2 == 1 ? *h : (*std::max_element(Values.begin(), h) + *h) / 2;
    } else if constexpr (Type == 8) {
        u->Process();
        return u->Mode();
    } else if constexpr (Type == 9) return count;
    else if constexpr (Type == 10) return nulls;
    else if constexpr (Type == 11) {
        // The sample standard deviation about the mean, summed in layer order.
        double total = 0, squares = 0;
        for (double v : Values) total += v;
        const double mean = total / count;
        for (double v : Values) squares += (v - mean) * (v - mean);
        return count > 1 ? std::sqrt(squares / (count - 1)) : 0.0;
    } else if constexpr (Type == 12) return sum;
    else if constexpr (Type == 13) return std::fabs(thickness) <= 1e-7 ? No_Data_Value : weighted / thickness;
    else if constexpr (Type == 14) return std::fabs(harmonics) <= 1e-7 ? No_Data_Value : thickness / harmonics;
    else if constexpr (Type == 15) return z_high;
    else if constexpr (Type == 16) return z_low;
    else return 0;
}

using TColumn_Kernel = double (*)(const float*, int, double, double, bool, double, bool, double,
                                  std::vector<double>&);

template <int... Types>
constexpr std::array<TColumn_Kernel, sizeof...(Types)> Kernels(std::integer_sequence<int, Types...>)
{
    return {&Column_Node<Types>...};
}

// The kernel of a conversion type; codes outside 0-16 take the one that leaves the node at 0
// (null without a counted voxel).
TColumn_Kernel Column_Kernel(int Type)
{
    static constexpr auto kernels = Kernels(std::make_integer_sequence<int, 18>{});
    return Type >= 0 && Type <= 16 ? kernels[static_cast<std::size_t>(Type)] : kernels[17];
}

}  // namespace

double Solid_Column_To_Node(const float* Voxels, int Layers, double Z_Min, double Z_Spacing, bool Use_Upper,
                            double Upper, bool Use_Lower, double Lower, int Type)
{
    thread_local std::vector<double> values;
    return Column_Kernel(Type)(Voxels, Layers, Z_Min, Z_Spacing, Use_Upper, Upper, Use_Lower, Lower, values);
}

bool Solid_To_Grid(TSolid& Solid, const std::string& Output_Grid, bool Use_Upper, const std::string& Upper_Grid,
                   bool Use_Lower, const std::string& Lower_Grid, int Conversion_Type)
{
    Current_Logger->Add("Creating " + Output_Grid + " ...");
    TVN_Grid grid;
    Copy_Solid_XY_To_Grid(Solid, grid);
    std::unique_ptr<TVN_Grid> upper, lower;
    if (Use_Upper &&
        !Load_Grid_At_Solid_Columns(Upper_Grid, "solid-to-grid upper constraint grid", Solid, "solid", upper))
        return false;
    if (Use_Lower &&
        !Load_Grid_At_Solid_Columns(Lower_Grid, "solid-to-grid lower constraint grid", Solid, "solid", lower))
        return false;
    std::vector<double> nodes(static_cast<std::size_t>(Solid.X_Nodes) * Solid.Y_Nodes, 0.0);
    std::vector<float> empty;
    const bool ok = VN_MultiThread(0, Solid.X_Nodes - 1, [&](int x) {
        for (int y = 0; y < Solid.Y_Nodes; ++y) {
            const float* column = Solid.Z_Nodes > 0 ? &Solid.Model[x][y][0] : empty.data();
            nodes[static_cast<std::size_t>(x) * Solid.Y_Nodes + y] = Solid_Column_To_Node(
                column, Solid.Z_Nodes, Solid.Z_Min, Solid.Z_Spacing, Use_Upper, upper ? upper->Node(x, y) : 0,
                Use_Lower, lower ? lower->Node(x, y) : 0, Conversion_Type);
        }
    }, "Converting solid to grid ...");
    if (!ok) return false;
    for (int x = 0; x < Solid.X_Nodes; ++x)
        for (int y = 0; y < Solid.Y_Nodes; ++y) grid.Save_Node(x, y, nodes[static_cast<std::size_t>(x) * Solid.Y_Nodes + y]);
    return Save_Grid_Logged(&grid, Output_Grid, "solid-to-grid output grid", nullptr, true);
}

bool Solid_File_To_Grid(const std::string& Input_Solid, const std::string& Output_Grid, bool Use_Upper,
                        const std::string& Upper_Grid, bool Use_Lower, const std::string& Lower_Grid,
                        int Conversion_Type)
{
    Current_Logger->Add("Converting solid to grid ...");
    auto solid = std::make_unique<TSolid>();
    if (!Load_Solid_Logged(solid.get(), Input_Solid, "solid-to-grid input solid", nullptr, false)) return false;
    return Solid_To_Grid(*solid, Output_Grid, Use_Upper, Upper_Grid, Use_Lower, Lower_Grid, Conversion_Type);
}

bool Solid_File_To_Grid_Unconstrained(const std::string& Input_Solid, const std::string& Output_Grid,
                                      int Conversion_Type)
{
    return Solid_File_To_Grid(Input_Solid, Output_Grid, false, "", false, "", Conversion_Type);
}

namespace {

// Each node from its column, in parallel over X columns, then saved.
bool Columns_To_Grid(const TSolid& Solid, TVN_Grid& Grid, const std::function<double(int x, int y, const float*)>& Node)
{
    std::vector<double> nodes(static_cast<std::size_t>(Solid.X_Nodes) * Solid.Y_Nodes, 0.0);
    if (!VN_MultiThread(0, Solid.X_Nodes - 1, [&](int x) {
            for (int y = 0; y < Solid.Y_Nodes; ++y)
                nodes[static_cast<std::size_t>(x) * Solid.Y_Nodes + y] = Node(x, y, Solid.Model[x][y]);
        }, "Converting solid to grid ..."))
        return false;
    for (int x = 0; x < Solid.X_Nodes; ++x)
        for (int y = 0; y < Solid.Y_Nodes; ++y) Grid.Save_Node(x, y, nodes[static_cast<std::size_t>(x) * Solid.Y_Nodes + y]);
    return true;
}

}  // namespace

bool Grade_To_GT_Grid(const std::string& Input_Solid, const std::string& Output_Grid, double Min_Grade, double Min_GT)
{
    Current_Logger->Add("Converting grade model to grade-thickness grid ...");
    TSolid solid;
    if (!Load_Solid_Logged(&solid, Input_Solid, "grade-to-GT input solid", nullptr, false)) return false;
    TVN_Grid grid;
    Copy_Solid_XY_To_Grid(solid, grid);
    const bool ok = Columns_To_Grid(solid, grid, [&](int, int, const float* column) {
        double gt = 0;
        bool any = false;
        for (int k = 0; k < solid.Z_Nodes; ++k)
            if (!TSolid::Is_Null(column[k]) && column[k] >= Min_Grade) {
                gt += column[k] * solid.Z_Spacing;
                any = true;
            }
        if (!any) return No_Data_Value;
        return gt < Min_GT ? 0.0 : gt;
    });
    return ok && Save_Grid_Logged(&grid, Output_Grid, "grade-to-GT output grid", nullptr, true);
}

bool Solid_Waste_To_Grid(const std::string& Surface_Grid, const std::string& Input_Solid,
                         const std::string& Output_Grid)
{
    Current_Logger->Add("Converting solid to overburden grid ...");
    TSolid solid;
    if (!Load_Solid_Logged(&solid, Input_Solid, "overburden input solid", nullptr, false)) return false;
    std::unique_ptr<TVN_Grid> surface;
    if (!Load_Grid_At_Solid_Columns(Surface_Grid, "overburden surface grid", solid, Input_Solid, surface)) return false;
    TVN_Grid grid;
    Copy_Solid_XY_To_Grid(solid, grid);
    const bool ok = Columns_To_Grid(solid, grid, [&](int x, int y, const float* column) {
        const double ground = surface->Node(x, y);
        if (TVN_Grid::Is_Null(ground)) return 0.0;
        int deepest = -1;
        for (int k = 0; k < solid.Z_Nodes && deepest < 0; ++k)
            if (!TSolid::Is_Null(column[k]) && column[k] > 0.1) deepest = k;
        if (deepest < 0) return 0.0;
        double waste = 0;
        for (int k = solid.Z_Nodes - 1; k >= deepest; --k)
            if (solid.Z_Global(k) <= ground && !(column[k] >= 0.1)) waste += solid.Z_Spacing;
        return waste;
    });
    return ok && Save_Grid_Logged(&grid, Output_Grid, "overburden grid", nullptr, true);
}

bool Grid_To_Solid_File(const std::string& Input_Grid, const std::string& Output_Solid)
{
    if (!Project) return false;
    TSolid solid;
    solid.SetFromProject({Project->X.Min, Project->X.Spacing, Project->X.Nodes},
                         {Project->Y.Min, Project->Y.Spacing, Project->Y.Nodes},
                         {Project->Z.Min, Project->Z.Spacing, Project->Z.Nodes});
    solid.Initialize(Null_Voxel);
    TVN_Grid grid;
    if (!Load_Grid_Logged(&grid, Input_Grid, "grid-to-solid input grid", nullptr, true)) return false;
    const auto near = [](double a, double b) { return std::fabs(a - b) <= 1e-7; };
    if (grid.X_Nodes != solid.X_Nodes || grid.Y_Nodes != solid.Y_Nodes || !near(grid.X_Min, solid.X_Min) ||
        !near(grid.Y_Min, solid.Y_Min) || !near(grid.X_Spacing, solid.X_Spacing) ||
        !near(grid.Y_Spacing, solid.Y_Spacing)) {
        Devavu_Error("The dimensions of the grid must match the project dimensions.", 0);
        return false;
    }
    const bool ok = VN_MultiThread(0, solid.X_Nodes - 1, [&](int x) {
        for (int y = 0; y < solid.Y_Nodes; ++y) {
            const double g = grid.Node(x, y);
            const float v = TVN_Grid::Is_Null(g) || std::fabs(g) > 3.4e38 ? Null_Voxel : static_cast<float>(g);
            float* column = solid.Model[x][y];
            for (int k = 0; k < solid.Z_Nodes; ++k) column[k] = v;
        }
    }, "Converting grid to solid ...");
    return ok && Save_Solid_Logged(&solid, Output_Solid, "grid-to-solid output model", nullptr);
}
