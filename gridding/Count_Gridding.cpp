/*
 * Fills a grid by four simple rules, each a free function that records its method name in the
 * grid's metadata, walks the nodes column by column, saves one value per node and reports progress
 * after each column. The closest-point rule builds a quadtree first, asks it once per node and
 * then infills. The other three compare each node with each point, so their cost grows as nodes
 * times points.
 */
#include "gridding/Count_Gridding.h"

#include "core/Geometry.h"
#include "datasheet/Particle_Core.h"
#include "gridding/QuadTree.h"
#include "gridding/VN_Grid.h"
#include "settings/Logger.h"
#include "settings/Settings.h"
#include "gridding/Method_Support.h"

#include <algorithm>
#include <cmath>

void Interpolate_Closest_Point(TVN_Grid& grid, const TParticles& P, bool Faulted)
{
    grid.MetaData.push_back("Method: Closest Point");
    const int n = XYZ_Point_Count(P);
    // The tree covers the grid and every point: a point beyond the grid's edge can still be
    // the nearest one of the border nodes.
    double xmin = grid.X_Min, xmax = grid.X_Min + (grid.X_Nodes - 1) * grid.X_Spacing;
    double ymin = grid.Y_Min, ymax = grid.Y_Min + (grid.Y_Nodes - 1) * grid.Y_Spacing;
    for (int i = 0; i < n; ++i) {
        const double x = P.X3.Dat[i], y = P.Y3.Dat[i];
        // An infinite coordinate would stretch the rectangle without bound, so such points have no
        // say in the extent.
        if (!std::isfinite(x) || !std::isfinite(y)) continue;
        xmin = std::min(xmin, x);
        xmax = std::max(xmax, x);
        ymin = std::min(ymin, y);
        ymax = std::max(ymax, y);
    }
    TQTree tree(Make_XY_Rect(xmin, ymax, xmax, ymin));
    for (int i = 0; i < n; ++i) tree.AddPoint(TXY{P.X3.Dat[i], P.Y3.Dat[i]}, P.Z3.Dat[i]);

    Current_Logger->Add("Interpolating node values using closest-point algorithm ...");
    Fill_Grid_Nodes(grid, 0.0);
    for (int x = 0; x < grid.X_Nodes; ++x) {
        const double xn = grid.X_Global(x);
        for (int y = 0; y < grid.Y_Nodes; ++y) {
            const double yn = grid.Y_Global(y);
            TXYNode best;
            double z = No_Data_Value;
            if (tree.FindClosestPoint(TXY{xn, yn}, best)) {
                z = best.Z;
                // The fault test looks at the single nearest point. When a fault lies between, the
                // node becomes null even if a farther point exists on its own side, and the Infill
                // call after the loop deals with it.
                if (Faulted && grid.Line_Intersects_Fault(xn, yn, best.XY.x, best.XY.y)) z = No_Data_Value;
            }
            grid.Save_Node(x, y, z);
        }
        Current_Logger->Percent(x, grid.X_Nodes);
    }
    grid.Infill(Faulted);
}

void Interpolate_Distance_To_Closest_Point(TVN_Grid& grid, const TParticles& P, bool Faulted)
{
    Current_Logger->Add("Interpolating node values using distance-to-point algorithm ...");
    grid.MetaData.push_back("Method: Distance To Point");
    Fill_Grid_Nodes(grid, No_Data_Value);
    const int n = XYZ_Point_Count(P);
    for (int x = 0; x < grid.X_Nodes; ++x) {
        const double xn = grid.X_Global(x);
        for (int y = 0; y < grid.Y_Nodes; ++y) {
            const double yn = grid.Y_Global(y);
            // Without points b keeps this start value, and it is saved as the distance.
            double b = 1e27;
            for (int i = 0; i < n; ++i) {
                const double dx = P.X3.Dat[i] - xn, dy = P.Y3.Dat[i] - yn;
                double q = dx * dx + dy * dy;
                // The multiplier acts on the squared distance, so the distance grows by its square
                // root: a point 5 away has q = 25, a multiplier of 4 makes it 100, and the result
                // is 10.
                if (Faulted && grid.Line_Intersects_Fault(xn, yn, P.X3.Dat[i], P.Y3.Dat[i]))
                    q *= grid.Fault_Multiplier;
                const double d = q > 0 ? std::sqrt(q) : q;
                b = std::min(b, d);
            }
            grid.Save_Node(x, y, b);
        }
        Current_Logger->Percent(x, grid.X_Nodes);
    }
}

void Interpolate_Frequency(TVN_Grid& grid, const TParticles& P, int Algorithm)
{
    Current_Logger->Add("Interpolating node values using frequency algorithm ...");
    grid.MetaData.push_back(Algorithm == 11 ? "Method: Cumulative Frequency" : "Method: Sample Density");
    Fill_Grid_Nodes(grid, 0.0);
    const int n = XYZ_Point_Count(P);
    for (int x = 0; x < grid.X_Nodes; ++x) {
        // The cell is centred on the node: with a spacing of 4, the node at 10 covers 8 to 12.
        const double x0 = grid.X_Global(x) - grid.X_Spacing / 2, x1 = x0 + grid.X_Spacing;
        for (int y = 0; y < grid.Y_Nodes; ++y) {
            const double y0 = grid.Y_Global(y) - grid.Y_Spacing / 2, y1 = y0 + grid.Y_Spacing;
            double v = 0;
            for (int i = 0; i < n; ++i) {
                const double px = P.X3.Dat[i], py = P.Y3.Dat[i];
                // A point on a corner shared by four cells counts in all four. An empty cell is
                // saved as 0, not as null.
                if (px >= x0 && px <= x1 && py >= y0 && py <= y1) v += Algorithm == 11 ? P.Z3.Dat[i] : 1.0;
            }
            grid.Save_Node(x, y, v);
        }
        Current_Logger->Percent(x, grid.X_Nodes);
    }
}

void Interpolate_Radial_Count(TVN_Grid& grid, const TParticles& P, bool Faulted)
{
    Current_Logger->Add("Interpolating node values using radial count algorithm ...");
    grid.MetaData.push_back("Method: Radial Count");
    const double radius = grid.X_Spacing * Read_Opt_Float("RADIAL_COUNT", "RADIUS", 0.0);
    Fill_Grid_Nodes(grid, 0.0);
    const int n = XYZ_Point_Count(P);
    for (int x = 0; x < grid.X_Nodes; ++x) {
        const double xn = grid.X_Global(x);
        for (int y = 0; y < grid.Y_Nodes; ++y) {
            const double yn = grid.Y_Global(y);
            int count = 0;
            for (int i = 0; i < n; ++i) {
                // The bound is inclusive, and with a radius of 0 just the points exactly on the
                // node count.
                if (Distance_2D(xn, yn, P.X3.Dat[i], P.Y3.Dat[i]) > radius) continue;
                if (Faulted && grid.Line_Intersects_Fault(xn, yn, P.X3.Dat[i], P.Y3.Dat[i])) continue;
                ++count;
            }
            grid.Save_Node(x, y, count);
        }
        Current_Logger->Percent(x, grid.X_Nodes);
    }
}
