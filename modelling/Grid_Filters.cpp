/*
 * Adjusts control points before gridding and grid nodes after it. The point steps change the
 * particle set in place, and the grid filters rewrite nodes in place and then rebuild the grid's Z
 * range, because most of them write straight into the node array. The polygon filter first gathers
 * polygons from one of four sources and touches the grid only when it has some. The logarithmic
 * steps are a pair: a grid made from transformed points has to go through the inverse to return to
 * data units.
 */
#include "modelling/Grid_Filters.h"

#include "core/Atomic_Output.h"
#include "core/Geometry.h"
#include "core/Geometry_Shapes.h"
#include "datasheet/LoadPoly.h"
#include "datasheet/Make_XYZ_List.h"
#include "datasheet/Particle_Core.h"
#include "gridding/Delaunay.h"
#include "gridding/VN_Grid.h"
#include "modelling/Convex_Hull.h"
#include "modelling/Diagram_Conversions.h"
#include "platform/Exceptions.h"
#include "plot2d/Clip_VNZ.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <cmath>
#include <cstdio>
#include <memory>

namespace {

void Say(const std::string& line) { Current_Logger->Add(line); }

// Rebuilds Z_Min/Z_Max from the nodes: filters that rewrite nodes would otherwise leave the
// range of the values they replaced.
void Refresh_Range(TVN_Grid& grid)
{
    double lo = 0, hi = 0;
    Init_Real_Range(lo, hi);
    for (int x = 0; x < grid.X_Nodes; ++x)
        for (int y = 0; y < grid.Y_Nodes; ++y) Update_Real_Range(lo, hi, grid.Node(x, y));
    grid.Z_Min = lo;
    grid.Z_Max = hi;
}

std::string Invariant6(double v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.6f", v);
    return buf;
}

// An empty list gives false. Overlapping polygons act as their union, since one hit is enough.
bool Inside_Any(const std::vector<TXYArray>& polygons, const xy_type& p)
{
    for (const TXYArray& poly : polygons)
        if (Point_In_Polygon(p, poly, static_cast<int>(poly.size()))) return true;
    return false;
}

}  // namespace

// ============================================================ control points

bool Densify_Particles(TParticles& Particles, const blok_type& Blok, int Passes, const std::string& Save_File)
{
    // Triangles smaller than one grid cell are not split: with 10 by 10 spacing the limit is 100,
    // so detail finer than the grid can show is not added.
    const double cell = Blok.X_Spacing * Blok.Y_Spacing;
    for (int pass = 0; pass < Passes; ++pass) {
        // Each pass triangulates afresh, centroids of earlier passes included. The list is
        // separate from the points, so adding to Particles inside the loop does not disturb it.
        const TTriangle_Type_List triangles = Triangulate_Subdivided(Particles, 0);
        for (const triangle_type& t : triangles) {
            if (Triangle_Area_XY(t.x1, t.y1, t.x2, t.y2, t.x3, t.y3) < cell) continue;
            TParticle p{};
            p.ID = -1;
            // Corners (0, 0, 10), (30, 0, 20) and (0, 30, 60) give the new point (10, 10, 30).
            p.X3 = (t.x1 + t.x2 + t.x3) / 3;
            p.Y3 = (t.y1 + t.y2 + t.y3) / 3;
            p.Z3 = (t.z1 + t.z2 + t.z3) / 3;
            Particles.Add(p);
        }
        Particles.Finalize(0, false, true, "");
    }
    if (!Save_File.empty()) {
        std::string text;
        for (int i = 0; i < Particles.Population; ++i) {
            const auto k = static_cast<std::size_t>(i);
            text += Invariant6(Particles.X3.Dat[k]) + '\t' + Invariant6(Particles.Y3.Dat[k]) + '\t' +
                    Invariant6(Particles.Z3.Dat[k]) + "\r\n";
        }
        TMemoryStream bytes(text);
        try {
            Atomic_Write_Stream(Save_File, &bytes, "densification file");
        } catch (const Exception& e) {
            // Rethrown with the file name; the points already added to Particles stay there.
            throw EInOutError("Unable to write the densification file " + Save_File + ": " + e.Message());
        }
    }
    return true;
}

void Log_Transform_Particles(TParticles& Particles) { Particles.Convert_To_Natural_Logs(Particles.Z3); }

// ============================================================ the grid

void Convert_Grid_From_Logs(TVN_Grid& Grid)
{
    Say("Converting grid from logarithmic values back to original values ...");
    for (int x = 0; x < Grid.X_Nodes; ++x)
        for (int y = 0; y < Grid.Y_Nodes; ++y) {
            const double g = Grid.Node(x, y);
            // A null is skipped because it is a huge negative number whose exponential would
            // overflow. A stored 4.60517, the log of 1 + 99, comes back as 99.
            if (!TVN_Grid::Is_Null(g)) Grid.Data[x][y] = Signed_Exp_Minus_One(g);
        }
    Refresh_Range(Grid);
}

void High_Fidelity_Filter(TVN_Grid& Grid, const TParticles& Particles, bool Clip_Lows, bool Clip_Highs)
{
    Say("Applying high-fidelity filter ...");
    // One grid node that holds at least one valid point: value is the mean of its points, residual
    // is that mean minus the grid, and used is false for a pass in which the node is null.
    struct TOccupied {
        int col, row;
        double value;
        double residual = 0;
        bool used = false;
    };
    std::vector<TOccupied> occupied;
    {
        TGridData sums, counts;
        sums.Resize(Grid.X_Nodes, Grid.Y_Nodes);
        counts.Resize(Grid.X_Nodes, Grid.Y_Nodes);
        sums.Fill(0);
        counts.Fill(0);
        for (int i = 0; i < Particles.Population; ++i) {
            const auto k = static_cast<std::size_t>(i);
            const double z = Particles.Z3.Dat[k];
            // Invalid values and points off the grid are dropped before the arrays are indexed.
            if (!Is_Valid_Value(z)) continue;
            const int x = Grid.X_Local(Particles.X3.Dat[k]), y = Grid.Y_Local(Particles.Y3.Dat[k]);
            if (!Grid.Inside(x, y)) continue;
            sums[x][y] += z;
            counts[x][y] += 1;
        }
        // Points sharing a node are averaged: 10 and 14 give 12. The counts are kept as grid
        // values, hence the comparison with 0.5.
        for (int x = 0; x < Grid.X_Nodes; ++x)
            for (int y = 0; y < Grid.Y_Nodes; ++y)
                if (counts[x][y] > 0.5) occupied.push_back({x, y, sums[x][y] / counts[x][y]});
    }
    if (occupied.empty()) return;

    const double z_lo = Particles.Z3.Min, z_hi = Particles.Z3.Max;
    double previous = -1;
    // Passes 0 to 19 may correct the grid; pass 20 can only measure and leave. The loop also ends
    // when the residuals total under 1e-6 or change by less than that.
    for (int pass = 0; pass <= 20; ++pass) {
        double total = 0;
        for (TOccupied& o : occupied) {
            const double g = Grid.Node(o.col, o.row);
            o.used = !TVN_Grid::Is_Null(g);
            if (o.used) {
                o.residual = o.value - g;
                total += std::fabs(o.residual);
            }
        }
        if (total < 1e-6 || (pass > 0 && std::fabs(total - previous) < 1e-6) || pass == 20) break;
        previous = total;
        Say("Gridding residuals ...");
        // The corrections use this pass's residuals only, so the nodes may change in place.
        for (int x = 0; x < Grid.X_Nodes; ++x)
            for (int y = 0; y < Grid.Y_Nodes; ++y) {
                const double g = Grid.Node(x, y);
                if (TVN_Grid::Is_Null(g)) continue;
                double num = 0, den = 0, correction = 0;
                bool on_node = false;
                for (const TOccupied& o : occupied) {
                    if (!o.used) continue;
                    // Distance is counted in nodes, not map units, so unequal X and Y spacing does
                    // not affect the weights.
                    const double dx = x - o.col, dy = y - o.row, d2 = dx * dx + dy * dy;
                    // On the data node itself the whole residual applies, which also avoids
                    // dividing by zero.
                    if (std::fabs(d2) <= 1e-7) {
                        correction = o.residual;
                        on_node = true;
                        break;
                    }
                    num += o.residual / d2;
                    den += 1 / d2;
                }
                // A residual of 4 one node away and one of -2 two nodes away give num 4 - 0.5 =
                // 3.5, den 1.25 and a correction of 2.8.
                if (!on_node) correction = den > 0 ? num / den : 0;
                double v = g + correction;
                if (Clip_Lows && v < z_lo) v = z_lo;
                if (Clip_Highs && v > z_hi) v = z_hi;
                Grid.Save_Node(x, y, v);
            }
    }
    // The passes only approach the means, so they are written outright at the end, also into data
    // nodes that were null and so took no part.
    for (const TOccupied& o : occupied) Grid.Save_Node(o.col, o.row, o.value);
    Refresh_Range(Grid);
}

void Max_Distance_Filter(TVN_Grid& Grid, const TParticles& Particles, double Cutoff, double Replacement)
{
    Say("Applying maximum-distance filter ...");
    const double c2 = Cutoff * Cutoff;
    for (int x = 0; x < Grid.X_Nodes; ++x) {
        const double gx = Grid.X_Global(x);
        for (int y = 0; y < Grid.Y_Nodes; ++y) {
            const double gy = Grid.Y_Global(y);
            bool near = false;
            for (int i = 0; i < Particles.Population && !near; ++i) {
                const auto k = static_cast<std::size_t>(i);
                const double dx = Particles.X3.Dat[k] - gx, dy = Particles.Y3.Dat[k] - gy;
                near = dx * dx + dy * dy <= c2;
            }
            // A replacement that is not finite stands for null. With no points at all no node is
            // near, and the whole grid is replaced.
            if (!near) Grid.Data[x][y] = std::isfinite(Replacement) ? Replacement : No_Data_Value;
        }
    }
    Refresh_Range(Grid);
}

// ============================================================ polygon filter

TPolygon_Filter_Options Read_Polygon_Filter_Options()
{
    TPolygon_Filter_Options o;
    o.Source = Read_Opt_Int("MOD", "POLYGON_TYPE", 0);
    o.File = Read_Opt_Filename("MOD", "POLYGON_FILE", "");
    o.Diagram = Read_Opt_Filename("MOD", "POLYGON_ZB2D", "");
    o.Ignore_Exterior = Read_Opt_Bool("MOD", "POLYGON_IGNORE_EXTERIOR", false);
    o.Hull_Offset = Read_Opt_Float("MOD", "POLYGON_CONVEX_HULL_OFFSET", 0);
    o.Replacement = Read_Opt_Float("MOD", "POLYCLIP_REPLACEMENT", 0);
    o.Table = Read_Opt_String("TABLES", "POLYGON_TABLE", "");
    return o;
}

bool Load_Vndat_Polygon(const std::string& File_Name, TXYArray& Points)
{
    PolyStream_Object polygon;
    const bool ok = polygon.Load_From_Vndat_File(File_Name);
    // Points is overwritten even when the load fails, so callers must test the result.
    Points = polygon.Points();
    return ok && !Points.empty();
}

std::optional<std::vector<TXYArray>> Diagram_Polygon_Vertices(const std::string& File_Name)
{
    std::optional<TPolyStream_List> list = Load_Diagram_Polygons(File_Name);
    if (!list) return std::nullopt;
    std::vector<TXYArray> out;
    for (const auto& p : *list) out.push_back(p->Points());
    return out;
}

bool Polygon_Filter(TVN_Grid& Grid, const TParticles& Particles, const TPolygon_Filter_Options& Options)
{
    Say("Applying polygon filter ...");
    std::vector<TXYArray> polygons;
    switch (Options.Source) {
    // The hull is built in place: the vector goes in as the raw control points and comes out as
    // the perimeter.
    case psConvex_Hull: {
        TXYArray hull;
        for (int i = 0; i < Particles.Population; ++i) {
            const auto k = static_cast<std::size_t>(i);
            hull.push_back({Particles.X3.Dat[k], Particles.Y3.Dat[k]});
        }
        if (!Convex_Hull_Buffered(hull, Options.Hull_Offset))
            Say("Error: Unable to create clipping perimeter (convex hull) from control points.");
        else if (hull.size() >= 3)
            polygons.push_back(std::move(hull));
        break;
    }
    case psPolygon_Table: {
        TClipVnz clip;
        if (clip.Set_Polygon_Table(Options.Table) && clip.Polygon_Points().size() >= 3)
            polygons.push_back(clip.Polygon_Points());
        break;
    }
    case psDatasheet: {
        TXYArray pts;
        if (Load_Vndat_Polygon(Options.File, pts) && pts.size() >= 3) polygons.push_back(std::move(pts));
        break;
    }
    case psDiagram:
        if (auto list = Diagram_Polygon_Vertices(Options.Diagram)) polygons = std::move(*list);
        break;
    default:
        break;
    }
    // Every source that yields no polygon ends here, before a node has been written, so the grid
    // is unchanged on false.
    if (polygons.empty()) {
        switch (Options.Source) {
        case psConvex_Hull:
            Say("Error: Unable to create a clipping polygon based on the control points.");
            break;
        case psPolygon_Table:
            Say("Error: The clipping polygon table " + Options.Table + " contains less than three points.");
            break;
        case psDatasheet:
            Say("Error: The clipping polygon file " + Options.File + " contains less than three points.");
            break;
        case psDiagram:
            Say("Error: The clipping polygon Vn2D file " + Options.Diagram + " contains no polygons.");
            break;
        default:
            Say("Error: Unknown clipping polygon source " + std::to_string(Options.Source) + ".");
            break;
        }
        return false;
    }
    const double replacement = std::isfinite(Options.Replacement) ? Options.Replacement : No_Data_Value;
    for (int x = 0; x < Grid.X_Nodes; ++x)
        for (int y = 0; y < Grid.Y_Nodes; ++y) {
            // Nulls are kept as they are, so a finite replacement does not fill existing blanks.
            if (TVN_Grid::Is_Null(Grid.Node(x, y))) continue;
            const bool inside = Inside_Any(polygons, {Grid.X_Global(x), Grid.Y_Global(y)});
            // With Ignore_Exterior true a node outside (false != true) is replaced; with it false
            // a node inside (true != false) is.
            if (inside != Options.Ignore_Exterior) Grid.Data[x][y] = replacement;
        }
    Refresh_Range(Grid);
    return true;
}
