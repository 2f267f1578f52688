/*
 * Turns solids into other solids: null voxels enclosed by data are filled, values are smoothed,
 * and two models are joined along a grid surface. Each Process loads its input first and saves
 * last, so a failed load or an aborted run returns false before anything is written. Filling and
 * merging are spread over VN_MultiThread, where a worker reads shared models and writes only the
 * layer or column it was given. The flow compiler just loads its solid and answers whether that
 * succeeded.
 */
#include "compilers/solid/Solid_Reshape.h"

#include "core/VN_MultiThread.h"
#include "gridding/VN_Grid.h"
#include "modelling/Model_Checks.h"
#include "modelling/Solid_Core.h"
#include "modelling/Solid_Smooth.h"
#include "settings/Logger.h"
#include "settings/Settings.h"
#include "settings/Standby.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

// One search direction: the node offsets of a single step and the length of that step in node
// units, so 1, sqrt(2) or sqrt(3) whatever the real spacings are.
struct TRay {
    int dx, dy, dz;
    double length;
};

// The two vertical rays, then for dz = +1, 0, -1 the eight horizontal directions clockwise
// from south-west.
std::array<TRay, 26> Ray_Order()
{
    std::array<TRay, 26> rays{};
    std::size_t n = 0;
    // Fill_Solid_Voids knows the vertical rays by an index below 2, so these two must stay first.
    rays[n++] = {0, 0, 1, 1.0};
    rays[n++] = {0, 0, -1, 1.0};
    const int around[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}};
    for (int dz : {1, 0, -1})
        for (const auto& d : around)
            rays[n++] = {d[0], d[1], dz, std::sqrt(static_cast<double>(d[0] * d[0] + d[1] * d[1] + dz * dz))};
    return rays;
}

}  // namespace

bool Fill_Solid_Voids(TSolid& Solid)
{
    static const std::array<TRay, 26> rays = Ray_Order();
    const int nx = Solid.X_Nodes, ny = Solid.Y_Nodes, nz = Solid.Z_Nodes;
    const TSolid& s = Solid;
    // Fills go into a copy, so that a filled voxel never serves another void.
    model_type filled = Solid.Model;
    // A worker owns one Z layer of the copy and reads only the untouched original, so no lock is
    // needed. After an abort the partial copy is dropped and Solid keeps its values.
    const bool done = VN_MultiThread(0, nz - 1, [&](int z) {
        for (int x = 0; x < nx; ++x)
            for (int y = 0; y < ny; ++y) {
                if (!TSolid::Is_Null(s.Model[x][y][z])) continue;
                double best = 1e300;
                float value = Null_Voxel;
                // All 26 rays meeting a voxel include both vertical ones, so the vertical pair
                // decides; the nearest hit of every ray gives the value.
                bool vertical = true;
                // A missed vertical ray ends the search at once. A void in the top or bottom layer
                // is never filled, because one of its vertical rays leaves the grid without a hit.
                for (std::size_t r = 0; r < rays.size() && vertical; ++r) {
                    const TRay& ray = rays[r];
                    int X = x + ray.dx, Y = y + ray.dy, Z = z + ray.dz, steps = 1;
                    bool hit = false;
                    for (; X >= 0 && Y >= 0 && Z >= 0 && X < nx && Y < ny && Z < nz && !hit; ++steps) {
                        const float g = s.Model[X][Y][Z];
                        if (!TSolid::Is_Null(g)) {
                            hit = true;
                            // The strict comparison lets the earlier ray keep a tie. With one hit
                            // 3 nodes above (3 x 1 = 3) and another 2 steps along a horizontal
                            // diagonal (2 x 1.414 = 2.83), the diagonal's value is taken.
                            if (steps * ray.length < best) {
                                best = steps * ray.length;
                                value = g;
                            }
                        }
                        X += ray.dx, Y += ray.dy, Z += ray.dz;
                    }
                    if (r < 2 && !hit) vertical = false;
                }
                // Both vertical rays have hit by now, so value cannot be null here.
                if (vertical) filled[x][y][z] = value;
            }
    }, "Filling voids ... ");
    if (!done) return false;
    Solid.Model = std::move(filled);
    return true;
}

// ---- 227

TSolid_Fill_Voids_Compiler::TSolid_Fill_Voids_Compiler()
    : Input_File(Read_Opt_Filename("FILL_VOIDS", "INPUT_SOLID", "")),
      Output_File(Read_Opt_Filename("FILL_VOIDS", "OUTPUT_SOLID", ""))
{
}

bool TSolid_Fill_Voids_Compiler::Process()
{
    Current_Logger->Add("Filling voids ...");
    TSolid solid;
    if (!Load_Solid_Checked(solid, Input_File, "fill-voids input solid", "Fill voids", 1)) return false;
    if (!Fill_Solid_Voids(solid)) return false;
    solid.MetaData.clear();
    return Save_Solid_Logged(&solid, Output_File, "fill-voids output solid", nullptr);
}

// ---- 724

TSolid_Smooth_Compiler::TSolid_Smooth_Compiler()
    : Input_File(Read_Opt_Filename("SOLID_SMOOTH", "INPUT_SOLID", "")),
      Output_File(Read_Opt_Filename("SOLID_SMOOTH", "OUTPUT_SOLID", ""))
{
}

bool TSolid_Smooth_Compiler::Process(int Command)
{
    TSolid solid;
    if (!Load_Solid_Checked(solid, Input_File, "solid-smooth input solid", "Solid smooth", 1)) return false;
    if (!Smooth_Solid(Command, solid, true)) return false;
    solid.MetaData.clear();
    return Save_Solid_Logged(&solid, Output_File, "smoothed output solid", nullptr);
}

// ---- 708

TSolid_Merge_Compiler::TSolid_Merge_Compiler()
    : top_model_name(Read_Opt_Filename("MODEL_MERGE", "INPUT_SOLID_A", "")),
      base_model_name(Read_Opt_Filename("MODEL_MERGE", "INPUT_SOLID_B", "")),
      merged_model_name(Read_Opt_Filename("MODEL_MERGE", "OUTPUT_SOLID", "")),
      layer_name(Read_Opt_Filename("MODEL_MERGE", "INPUT_GRID", ""))
{
}

bool TSolid_Merge_Compiler::Process()
{
    // The destructor runs on every return, so Hides is called after a failed load as well as after
    // the save.
    struct THide {
        ~THide() { Current_Logger->Hides(); }
    } const hide;
    TVN_Grid layer;
    TSolid top, base;
    if (!Load_Grid_Logged(&layer, layer_name, "solid-merge layer grid", nullptr, true)) return false;
    if (!Load_Solid_Checked(top, top_model_name, "solid-merge top solid", "Solid merge top model", 1)) return false;
    if (!Load_Solid_Checked(base, base_model_name, "solid-merge base solid", "Solid merge base model", 1)) return false;
    const auto near = [](double a, double b) { return std::fabs(a - b) <= 1e-7; };
    if (layer.X_Nodes != top.X_Nodes || layer.Y_Nodes != top.Y_Nodes || layer.X_Nodes != base.X_Nodes ||
        layer.Y_Nodes != base.Y_Nodes || !near(layer.X_Min, top.X_Min) || !near(layer.Y_Min, top.Y_Min) ||
        !near(layer.X_Min, base.X_Min) || !near(layer.Y_Min, base.Y_Min) || !near(layer.X_Spacing, top.X_Spacing) ||
        !near(layer.Y_Spacing, top.Y_Spacing)) {
        Current_Logger->Add(
            "Error: Solid merge requires the layer grid, top solid, and base solid to have matching XY dimensions.");
        return false;
    }
    TSolid merged;
    merged.Copy_Attributes(top);
    merged.Initialize(Null_Voxel);
    Current_Logger->Add("Merging models...");
    const int nz = merged.Z_Nodes;
    if (!VN_MultiThread(0, merged.X_Nodes - 1, [&](int x) {
            for (int y = 0; y < merged.Y_Nodes; ++y) {
                const double z = layer.Node(x, y);
                // Columns under a null layer node keep the nulls set by Initialize.
                if (TVN_Grid::Is_Null(z)) continue;
                // The step back keeps node k from lying above the layer: with nodes every 10 from
                // 0 and a layer at 27, a k of 3 (node at 30) becomes 2 (node at 20). The clamp
                // comes last, so a layer under the model still takes voxel 0 from the base, and a
                // layer over it takes the whole column from the base.
                int k = merged.Z_Local(z);
                if (z < merged.Z_Global(k)) --k;
                k = std::clamp(k, 0, nz - 1);
                float* column = merged.Model[x][y];
                // Read at the output's indexes: a model with fewer layers gives 0 beyond them.
                for (int i = 0; i < nz; ++i) column[i] = i <= k ? base.Node(x, y, i) : top.Node(x, y, i);
            }
        }, "Merging models..."))
        return false;
    return Save_Solid_Logged(&merged, merged_model_name, "merged output solid", nullptr);
}

// ---- 685

bool TSolid_Flow_Compiler::Process()
{
    struct TClose {
        ~TClose() { Standby_Close(); }
    } const close;
    TSolid solid;
    return Load_Solid_Checked(solid, Read_Opt_Filename("SOLID_FLOW", "INPUT_SOLID", ""), "solid-flow input solid",
                              "Solid flow", 3);
}
