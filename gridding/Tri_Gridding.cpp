/*
 * Turns scattered points into grid values by way of a triangle network. Triangulate_And_Grid reads
 * the settings, lets Add_Edge_Points widen the point set if asked, triangulates it and hands the
 * triangles to Interpolate_Triangulation. That function first sets the nodes covered by triangles
 * and then, in edge point mode, goes over the nodes still null. The null value therefore carries
 * state between the two passes: it marks a node that no triangle has reached.
 */
#include "gridding/Tri_Gridding.h"

#include "core/Geometry.h"
#include "core/Geometry_Shapes.h"
#include "datasheet/Particle_Core.h"
#include "gridding/Model_Reports.h"
#include "gridding/VN_Grid.h"
#include "settings/Format_Args.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

bool Aborted() { return Current_Logger->Aborted(); }

}  // namespace

// Places up to 16 points around the extent, at the corners and quarter points of its sides. Each
// gets the mean of its six nearest points weighted by 1 / distance. The extent is read from the
// Min and Range stored in the X and Y channels, so these must be current.
bool Add_Edge_Points(TParticles& Particles)
{
    Model_Say("Interpolating edge points (initial population = " + std::to_string(Particles.Population) + ") ...");
    static const double positions[16][2] = {{0, 0},    {0, 0.25}, {0, 0.5}, {0, 0.75}, {0, 1},    {0.25, 1},
                                            {0.5, 1},  {0.75, 1}, {1, 1},   {1, 0.75}, {1, 0.5},  {1, 0.25},
                                            {1, 0},    {0.75, 0}, {0.5, 0}, {0.25, 0}};
    // New points are collected apart and appended at the end, so an edge point never serves as a
    // neighbour for the next one.
    TParticles edge;
    edge.Initialize(XYZ_Particles);
    // Takes the shortest of the population and the three channels, so no index runs past a
    // channel; a negative population counts as zero.
    const std::size_t n = std::min({static_cast<std::size_t>(std::max(Particles.Population, 0)),
                                    Particles.X3.Dat.size(), Particles.Y3.Dat.size(), Particles.Z3.Dat.size()});
    for (int k = 0; k < 16; ++k) {
        try {
            const double px = Particles.X3.Min + Particles.X3.Range * positions[k][0];
            const double py = Particles.Y3.Min + Particles.Y3.Range * positions[k][1];
            double dist[6], value[6];
            std::fill(dist, dist + 6, 1e27);
            std::fill(value, value + 6, 0.0);
            int filled = 0;
            bool on_point = false;
            for (std::size_t i = 0; i < n; ++i) {
                const double d = Distance_2D(px, py, Particles.X3.Dat[i], Particles.Y3.Dat[i]);
                // A data point already sits on this position. Another one would duplicate it, and
                // its weight of 1 / 0 could not be used.
                if (d == 0) {
                    on_point = true;
                    break;
                }
                // Keeps the six nearest in ascending order by insertion. With distances 2, 5 and 9
                // held, a new 6 stops at slot 2, the 9 moves to slot 3, and the sixth entry drops
                // out once the list is full.
                int s = 0;
                while (s < 6 && dist[s] < d) ++s;
                if (s >= 6) continue;
                for (int j = 5; j > s; --j) {
                    dist[j] = dist[j - 1];
                    value[j] = value[j - 1];
                }
                dist[s] = d;
                value[s] = Particles.Z3.Dat[i];
                filled = std::min(filled + 1, 6);
            }
            if (!on_point && filled > 0) {
                double s1 = 0, s2 = 0;
                for (int s = 0; s < filled; ++s) {
                    s1 += value[s] / dist[s];
                    s2 += 1 / dist[s];
                }
                // A value of 10 at distance 1 and one of 20 at distance 3 give (10 + 6.667) /
                // 1.333 = 12.5. With fewer than six points only the filled slots count.
                edge.Add_XYZ(-1, px, py, s1 / s2);
            }
        } catch (const std::exception&) {
            // this position gets no edge point
        }
        Model_Percent(k + 1, 16);
    }
    Model_Say("Adding interpolated edge points...");
    for (int i = 0; i < edge.Population; ++i) {
        const auto j = static_cast<std::size_t>(i);
        Particles.Add_XYZ(edge.ID.Dat[j], edge.X3.Dat[j], edge.Y3.Dat[j], edge.Z3.Dat[j]);
    }
    return Particles.Finalize(3, false, false, "");
}

bool Interpolate_Triangulation(TVN_Grid& grid, TTriangle_Type_List TIN, bool interpolate_edge_points,
                               double default_z, bool Faulted)
{
    const TTriangle_Type_List tin = std::move(TIN);  // ours to the end of every return path
    grid.X_Max = grid.X_Min + grid.X_Spacing * grid.X_Nodes;
    grid.Y_Max = grid.Y_Min + grid.Y_Spacing * grid.Y_Nodes;
    grid.Data.Resize(grid.X_Nodes, grid.Y_Nodes);
    // The second pass looks for null nodes, so edge point mode has to start from null and ignores
    // default_z. A default that is not finite also becomes null.
    const double start = interpolate_edge_points ? No_Data_Value : (std::isfinite(default_z) ? default_z : No_Data_Value);
    grid.Data.Fill(start);
    // A real default is itself a node value and belongs in the Z range; null does not.
    if (TVN_Grid::Is_Null(start))
        Init_Real_Range(grid.Z_Min, grid.Z_Max);
    else
        grid.Z_Min = grid.Z_Max = start;

    Model_Say("Interpolating node values based on triangles ...");
    const int count = static_cast<int>(tin.size());
    // With 10,000 triangles the step is 20; below 1,000 it is 1.
    const int step = std::max(1, count / 500);  // the gauge and the abort flag, not every triangle
    for (int k = 0; k < count; ++k) {
        const triangle_type& t = tin[static_cast<std::size_t>(k)];
        const bool skip = Faulted && (grid.Line_Intersects_Fault(t.x1, t.y1, t.x2, t.y2) ||
                                      grid.Line_Intersects_Fault(t.x2, t.y2, t.x3, t.y3) ||
                                      grid.Line_Intersects_Fault(t.x3, t.y3, t.x1, t.y1));
        if (!skip) {
            const xyz_type a{t.x1, t.y1, t.z1}, b{t.x2, t.y2, t.z2}, c{t.x3, t.y3, t.z3};
            // Limits the search to the nodes around the triangle, clipped to the grid. X_Local and
            // Y_Local round to the nearest node, which cannot leave out a node inside the triangle
            // but may add one just outside, so each node is still tested. A triangle wholly off
            // the grid gives an empty range.
            const int c0 = std::max(grid.X_Local(std::min({t.x1, t.x2, t.x3})), 0);
            const int c1 = std::min(grid.X_Local(std::max({t.x1, t.x2, t.x3})), grid.X_Nodes - 1);
            const int r0 = std::max(grid.Y_Local(std::min({t.y1, t.y2, t.y3})), 0);
            const int r1 = std::min(grid.Y_Local(std::max({t.y1, t.y2, t.y3})), grid.Y_Nodes - 1);
            for (int y = r0; y <= r1; ++y)
                for (int x = c0; x <= c1; ++x) {
                    double z = 0;
                    if (Triangle_Z_At_Point(a, b, c, xy_type{grid.X_Global(x), grid.Y_Global(y)}, z))
                        grid.Save_Node(x, y, z);
                }
        }
        if ((k + 1) % step == 0 || k + 1 == count) {
            Model_Percent(k + 1, count);
            if (Aborted()) return true;
        }
    }

    if (interpolate_edge_points) {
        const double multiplier = grid.Fault_Multiplier;
        for (int x = 0; x < grid.X_Nodes; ++x) {
            const double gx = grid.X_Global(x);
            for (int y = 0; y < grid.Y_Nodes; ++y) {
                if (!TVN_Grid::Is_Null(grid.Node(x, y))) continue;
                const double gy = grid.Y_Global(y);
                double s1 = 0, s2 = 0, hit = 0;
                bool exact = false;
                // Weighs the triangle corners, not the nodes, so the order in which nodes are
                // filled has no effect. A point shared by several triangles enters once for each
                // of them. Corners of triangles skipped for a fault take part too.
                for (const triangle_type& t : tin) {
                    const double corners[3][3] = {{t.x1, t.y1, t.z1}, {t.x2, t.y2, t.z2}, {t.x3, t.y3, t.z3}};
                    for (const auto& v : corners) {
                        const double dx = v[0] - gx, dy = v[1] - gy;
                        double c = dx * dx + dy * dy;
                        // c is a squared distance, so the limit means about 0.0003 units. Such a
                        // corner gives its z directly, which keeps the division below away from
                        // zero.
                        if (c <= 1e-7) {
                            hit = v[2];
                            exact = true;
                            break;
                        }
                        // The multiplier acts on the squared distance: a value of 100 counts like
                        // a path ten times as long.
                        if (Faulted && grid.Line_Intersects_Fault(gx, gy, v[0], v[1])) c *= multiplier;
                        s1 += v[2] / c;
                        s2 += 1 / c;
                    }
                    if (exact) break;
                }
                // Without triangles the weights add up to zero, and the node stays null.
                grid.Save_Node(x, y, exact ? hit : (std::fabs(s2) <= 1e-12 ? No_Data_Value : s1 / s2));
            }
            if (Aborted()) return true;
            Model_Percent(x + 1, grid.X_Nodes);
        }
    }
    return true;
}

bool Triangulate_And_Grid(TVN_Grid& grid, TParticles& Particles, bool Faulted)
{
    grid.MetaData.push_back("Method: Triangualtion");
    // Edge points have to be added before the triangulation, because only then does the network
    // reach towards the perimeter of the extent.
    const bool edge = Read_Opt_Bool("TRIGRID", "ADD_EDGE_POINTS", false);
    if (edge) {
        Add_Edge_Points(Particles);
        grid.MetaData.push_back("  Interpolate Edge Nodes");
    } else {
        grid.MetaData.push_back("  No Interpolation of Edge Nodes");
    }
    TTriangle_Type_List tin = Triangulate_Subdivided(Particles, 0);
    const double default_z = Read_Opt_Bool("TRIGRID", "DEFAULT_Z_IS_NULL", false)
                                 ? No_Data_Value
                                 : Read_Opt_Float("TRIGRID", "DEFAULT_Z", 0.0);
    // Recorded only without edge points, the one mode in which the default is used.
    if (!edge) grid.MetaData.push_back(Format_Args("    Default Z: %f", {default_z}));
    return Interpolate_Triangulation(grid, std::move(tin), edge, default_z, Faulted);
}
