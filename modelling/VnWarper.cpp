/*
 * Subtracts a warping surface from points and grids before modeling and adds it back to a finished
 * solid. Point lookups go through Surface_At, which decides whether a position has an elevation;
 * the grid and solid routines read the warping nodes directly. Initialize has to succeed before
 * the others are of use, as all of them share Warp_Grid.
 */
#include "modelling/VnWarper.h"

#include "core/Geometry.h"
#include "gridding/VN_Grid.h"
#include "modelling/Model_Checks.h"
#include "modelling/Point_Core.h"
#include "modelling/Solid_Core.h"
#include "settings/Logger.h"

TWarper::TWarper() = default;
TWarper::~TWarper() = default;

bool TWarper::Initialize(const std::string& Warp_Grid_Name)
{
    // The grid object exists before the load and stays after a failed one, so callers must go by
    // the returned result and not by whether Warp_Grid is set.
    Warp_Grid = std::make_unique<TVN_Grid>();
    return Load_Grid_Logged(Warp_Grid.get(), Warp_Grid_Name, "warping grid", nullptr, true);
}

bool TWarper::Surface_At(double X, double Y, double& e) const
{
    if (!Warp_Grid) return false;
    const TVN_Grid& w = *Warp_Grid;
    // Written as a negated test so that a NaN coordinate, which fails every comparison, is
    // rejected too.
    if (!(X >= w.X_Min && X <= w.X_Max && Y >= w.Y_Min && Y <= w.Y_Max)) return false;
    const double v = w.Node(w.X_Local(X), w.Y_Local(Y));
    if (TVN_Grid::Is_Null(v)) return false;
    e = v;
    return true;
}

bool TWarper::Offset_Point(double X, double Y, double& Z) const
{
    double e = 0;
    if (!(Z > No_Data_Limit) || !Surface_At(X, Y, e)) return false;
    Z -= e;
    return true;
}

bool TWarper::Restore_Point(double X, double Y, double& Z) const
{
    double e = 0;
    if (!Surface_At(X, Y, e)) return false;
    Z += e;
    return true;
}

void TWarper::Offset_Points(TPoints& Points) const
{
    // Survivors are copied in their old order, then replace the whole set; if none survive, the
    // caller is left with an empty one.
    TPoints kept;
    kept.Initialize();
    int dropped = 0;
    for (int i = 0; i < Points.Population; ++i) {
        xyzg_type p = Points.XYZG(i);
        if (Offset_Point(p.X, p.Y, p.Z))
            kept.Add(p);
        else
            ++dropped;
    }
    // Silent when every point was kept. Ten points with three off the grid give a warning with 7
    // and 3; an empty input gives the error with 0 and 0.
    if (kept.Population == 0 || dropped > 0)
        Current_Logger->Add(std::string(kept.Population == 0 ? "Error: " : "Warning: ") + "There are " +
                            std::to_string(kept.Population) + " control points within the project area and " +
                            std::to_string(dropped) + " control points outside the project area.  " +
                            "Note: When the tilting or warping is activated, the modeling only uses the control "
                            "points that reside within the project area.");
    Points.Replace(kept);
}

bool TWarper::Offset_Grid(const std::string& Input_Grid_Name, const std::string& Output_Grid_Name) const
{
    auto input = std::make_unique<TVN_Grid>();
    if (!Load_Grid_Logged(input.get(), Input_Grid_Name, "warped input grid", nullptr, true)) return false;
    // Without a warping grid the input is saved unchanged.
    if (Warp_Grid) {
        TVN_Grid& g = *input;
        for (int i = 0; i < Warp_Grid->X_Nodes; ++i)
            for (int j = 0; j < Warp_Grid->Y_Nodes; ++j) {
                // The loops follow the warping grid's size, so this guards a smaller input grid.
                // Input nodes beyond the warping grid keep their values.
                if (!g.Inside(i, j)) continue;
                const double w = Warp_Grid->Node(i, j), v = g.Data[i][j];
                // No elevation on either side leaves no elevation.
                g.Data[i][j] = TVN_Grid::Is_Null(v) || TVN_Grid::Is_Null(w) ? No_Data_Value : v - w;
            }
        // The old limits describe the elevations before the subtraction, so the range is restarted
        // and every node is stored again through Save_Node.
        Init_Real_Range(g.Z_Min, g.Z_Max);
        for (int i = 0; i < g.Data.Columns(); ++i)
            for (int j = 0; j < g.Data.Rows(); ++j)
                g.Save_Node(i, j, g.Data[i][j]);
    }
    return Save_Grid_Logged(input.get(), Output_Grid_Name, "warped grid", nullptr, true);
}

// Fills a new model that has the solid's columns but the former Z frame, then swaps it in. Without
// a warping grid the result is entirely null.
void TWarper::Offset_Solid(TSolid& Solid, double Former_Z_Min, double Former_Z_Max, int Former_Z_Nodes) const
{
    TSolid m;
    m.X_Min = Solid.X_Min;
    m.X_Spacing = Solid.X_Spacing;
    m.X_Nodes = Solid.X_Nodes;
    m.Y_Min = Solid.Y_Min;
    m.Y_Spacing = Solid.Y_Spacing;
    m.Y_Nodes = Solid.Y_Nodes;
    m.Z_Min = Former_Z_Min;
    m.Z_Spacing = Solid.Z_Spacing;
    m.Z_Nodes = Former_Z_Nodes;
    m.Initialize(Null_Voxel);
    if (Warp_Grid) {
        const TVN_Grid& w = *Warp_Grid;
        for (int i = 0; i < Solid.X_Nodes; ++i)
            for (int j = 0; j < Solid.Y_Nodes; ++j) {
                // Goes through map coordinates, so the warping grid may have another spacing than
                // the solid.
                const int b = w.X_Local(Solid.X_Global(i)), d = w.Y_Local(Solid.Y_Global(j));
                if (!w.Inside(b, d)) continue;
                const double e = w.Data[b][d];
                if (TVN_Grid::Is_Null(e)) continue;
                for (int k = 0; k < Solid.Z_Nodes; ++k) {
                    const double z = Solid.Z_Global(k) + e;
                    // With Former_Z_Min 0, spacing 10, a flattened Z of -20 and a surface at 55, z
                    // is 35 and 3.5 rounds to the even node 4.
                    const double g = Round_Half_Even((z - Former_Z_Min) / Solid.Z_Spacing);
                    // The limits are tested while g is still a double, before the cast to an
                    // index.
                    if (g >= 0 && g < Former_Z_Nodes && Solid.Inside(i, j, k))
                        m.Model[i][j][static_cast<int>(g)] = Solid.Model[i][j][k];
                }
            }
    }
    Solid.Z_Min = Former_Z_Min;
    Solid.Z_Max = Former_Z_Max;
    Solid.Z_Nodes = Former_Z_Nodes;
    Solid.Model = std::move(m.Model);
}
