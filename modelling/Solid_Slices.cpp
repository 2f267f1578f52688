// Profile steps and solid slices for the sections and fences.
#include "modelling/Solid_Slices.h"

#include "core/Geometry.h"
#include "gridding/Faults.h"
#include "gridding/VN_Grid.h"
#include "modelling/Solid_Core.h"

#include <algorithm>
#include <cmath>

// Finds the smallest step count, from its starting guess up, that brings the step down to half the
// cell diagonal. Spacings of 30 and 40 give a limit of 25; a length of 110 starts at 4 steps
// (27.5, too long) and settles on 5 steps of 22.
bool Profile_Step(double X_Spacing, double Y_Spacing, double X1, double Y1, double X2, double Y2, double& Length,
                  double& Step, double& DX, double& DY)
{
    const double azimuth = Azimuth_From_Delta(X2 - X1, Y2 - Y1);
    Length = Distance_2D(X1, Y1, X2, Y2);
    // Length is already set here, but Step, DX and DY are left untouched.
    if (Length < 1e-7) return false;
    const double half_diagonal = std::sqrt(X_Spacing * X_Spacing + Y_Spacing * Y_Spacing) * 0.5;
    // The walk starts near its end: Length / H steps is never too many.
    for (long k = std::max(2L, static_cast<long>(half_diagonal > 0 ? std::floor(Length / half_diagonal) : 2));; ++k) {
        Step = Length / static_cast<double>(k);
        // A zero spacing would never end the walk; the step is then the length's half.
        if (Step <= half_diagonal || half_diagonal <= 0) break;
    }
    // Offsetting from the origin yields the components of one step, ready to be added repeatedly.
    Offset_By_Azimuth(0, 0, azimuth, Step, DX, DY);
    return true;
}

// Null corners drop out and the remaining weights are rescaled by their total. At a cell's middle,
// corners of 10, 20, 40 and a null give 17.5 / 0.75 = 23.33.
float Sample_Solid_Bilinear(const TSolid& Solid, double X, double Y, int Layer)
{
    const double fx = (X - Solid.X_Min) / Solid.X_Spacing, fy = (Y - Solid.Y_Min) / Solid.Y_Spacing;
    // Positions outside the solid fall back to its edge nodes. The inner max keeps the upper bound
    // from dropping below 0, which std::clamp does not allow.
    const auto clamp = [](double v, int nodes) { return std::clamp(static_cast<int>(std::floor(v)), 0, std::max(nodes - 1, 0)); };
    const int i0 = clamp(fx, Solid.X_Nodes), j0 = clamp(fy, Solid.Y_Nodes);
    const int i1 = std::min(i0 + 1, std::max(Solid.X_Nodes - 1, 0)), j1 = std::min(j0 + 1, std::max(Solid.Y_Nodes - 1, 0));
    // Clamping the fractions holds the edge value constant outside the solid instead of
    // extrapolating: fx = -0.5 gives node 0 with tx = 0.
    const double tx = std::clamp(fx - i0, 0.0, 1.0), ty = std::clamp(fy - j0, 0.0, 1.0);
    const struct {
        int i, j;
        double w;
    } corners[] = {{i0, j0, (1 - tx) * (1 - ty)}, {i1, j0, tx * (1 - ty)}, {i0, j1, (1 - tx) * ty}, {i1, j1, tx * ty}};
    double sum = 0, total = 0;
    for (const auto& c : corners) {
        if (!(c.w > 0)) continue;
        const float v = Solid.Node(c.i, c.j, Layer);
        if (TSolid::Is_Null(v)) continue;
        sum += c.w * v;
        total += c.w;
    }
    return total > 0 ? static_cast<float>(sum / total) : Null_Voxel;
}

bool Slice_Solid_To_Grid(const TSolid& Solid, std::unique_ptr<TVN_Grid>& Grid, double X1, double Y1, double X2,
                         double Y2, bool Use_Faults)
{
    // Sampling four times finer in both directions lets a fault cut through a voxel in the slice.
    const int f = Use_Faults ? 4 : 1;
    const double D = Distance_2D(X1, Y1, X2, Y2);
    Grid = std::make_unique<TVN_Grid>();
    // For 50 X nodes and a 1000-long profile the spacing is 20 with 51 columns, or 5 with 201
    // columns when faults are used. A zero-length profile yields a single column.
    const double x_spacing = D / (static_cast<double>(Solid.X_Nodes) * f);
    const int x_nodes = 1 + static_cast<int>(std::nearbyint(x_spacing > 0 ? D / x_spacing : 0));
    const int y_nodes = Solid.Z_Nodes * f;
    Grid->Set_Dimensions_And_Allocate_Grid_Memory(0, x_spacing, x_nodes, Solid.Z_Global(0), Solid.Z_Spacing / f, y_nodes);
    Grid->X_Max = Grid->X_Min + x_nodes * x_spacing;
    Grid->Y_Max = Solid.Z_Global(Solid.Z_Nodes - 1);
    Grid->Initialize(No_Data_Value);

    double azimuth = 0, distance = 0;
    Azimuth_And_Distance_XY(New_XY(X1, Y1), New_XY(X2, Y2), azimuth, distance);
    for (int c = 0; c < x_nodes; ++c) {
        xy_type p{};
        Offset_XY_By_Azimuth(New_XY(X1, Y1), azimuth, x_spacing * c, p);
        // Only voxels within two column spacings of the sample are searched, clipped to the solid.
        // An empty window leaves the column without data.
        const int xa = std::max(Solid.X_Local(p.X - 2 * x_spacing), 0), xb = std::min(Solid.X_Local(p.X + 2 * x_spacing), Solid.X_Nodes - 1);
        const int ya = std::max(Solid.Y_Local(p.Y - 2 * x_spacing), 0), yb = std::min(Solid.Y_Local(p.Y + 2 * x_spacing), Solid.Y_Nodes - 1);
        for (int r = 0; r < y_nodes; ++r) {
            // With faults, rows 0 to 3 read layer 0 and rows 4 to 7 read layer 1.
            const int layer = r / f;
            if (!Use_Faults) {
                Grid->Save_Node(c, r, Sample_Solid_Bilinear(Solid, p.X, p.Y, layer));
                continue;
            }
            double best = 0, value = No_Data_Value;
            bool found = false;
            // Uses the fine row's own elevation, so rows sharing a layer can still fall on
            // different sides of a dipping fault.
            const xyz_type from{p.X, p.Y, Grid->Y_Global(r)};
            for (int x = xa; x <= xb; ++x)
                for (int y = ya; y <= yb; ++y) {
                    const double d = Distance_2D(p.X, p.Y, Solid.X_Global(x), Solid.Y_Global(y));
                    // The distance test comes first to spare the fault intersection for voxels
                    // that could not win anyway.
                    if (found && !(d < best)) continue;
                    const xyz_type to{Solid.X_Global(x), Solid.Y_Global(y), Solid.Z_Global(layer)};
                    if (Faults && Faults->Line_Intersects_TriList(from, to)) continue;
                    best = d;
                    value = Solid.Node(x, y, layer);
                    found = true;
                }
            // If the nearest voxel on this side is null, the node stays empty; the search does not
            // fall back to a farther one.
            Grid->Save_Node(c, r, found && !TSolid::Is_Null(static_cast<float>(value)) ? value : No_Data_Value);
        }
    }
    return true;
}
