/*
 * Turns the grid held in ModPlot into something to draw: a list of loose triangles from Process,
 * or a lattice mesh from Process_Lattice when no faults have to be cut. Both run Prepare first,
 * which settles the options, picks the refinement and fills Data, the working node buffer that the
 * later steps read. Without faults the buffer is a refined, optionally smoothed copy of the grid,
 * and its cells are triangulated column by column in parallel. With faults the grid keeps its own
 * spacing, cells are cut along the fault segments, leftover crossings are split, and smoothing
 * runs last, on the triangles. ModPlot is shared state that Prepare also writes to, so an option
 * it switches off stays off afterwards.
 */
#include "modelling/Grid_Mesh.h"

#include "core/VN_MultiThread.h"
#include "gridding/VN_Grid.h"
#include "modelling/ModPlot.h"
#include "settings/Logger.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

namespace {

// The negated comparison makes NaN count as missing too, since NaN > No_Data_Limit is false;
// writing it as z <= No_Data_Limit would let NaN through.
bool Missing(double z) { return !(z > No_Data_Limit); }

// Runs body once for each column from 0 to count - 1. Bodies may run at the same time, so each
// must write only to slots belonging to its own column.
void Parallel_Columns(int count, const std::function<void(int)>& body)
{
    if (count <= 0) return;
    auto pool = Get_Thread_Pool();
    pool->For(0, count - 1, body);
}

// Shoelace sum, made absolute so that the winding does not matter. An empty polygon gives 0
// without reaching the modulo by n.
double Poly_Area(const TCell_Polygon& p)
{
    double s = 0;
    const int n = p.Count();
    for (int i = 0; i < n; ++i) {
        const xyz_type& a = p.P[i];
        const xyz_type& b = p.P[(i + 1) % n];
        s += a.X * b.Y - b.X * a.Y;
    }
    return std::fabs(s) * 0.5;
}

// Twice the signed area of triangle a, b, c: positive when c lies left of the direction a to b.
// For a (0,0), b (2,0), c (0,1) it is 2 * 1 - 0 * 0 = 2.
double Orient(double ax, double ay, double bx, double by, double cx, double cy)
{
    return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
}

// True only when each segment has its ends strictly on opposite sides of the other. Touching at an
// end or lying along the same line gives a zero and counts as no crossing, so a triangle that
// merely rests against a fault is left whole.
bool Proper_Cross(const xy_type& p1, const xy_type& p2, const xy_type& q1, const xy_type& q2)
{
    const double o1 = Orient(p1.X, p1.Y, p2.X, p2.Y, q1.X, q1.Y);
    const double o2 = Orient(p1.X, p1.Y, p2.X, p2.Y, q2.X, q2.Y);
    const double o3 = Orient(q1.X, q1.Y, q2.X, q2.Y, p1.X, p1.Y);
    const double o4 = Orient(q1.X, q1.Y, q2.X, q2.Y, p2.X, p2.Y);
    return ((o1 > 0 && o2 < 0) || (o1 < 0 && o2 > 0)) && ((o3 > 0 && o4 < 0) || (o3 < 0 && o4 > 0));
}

}  // namespace

// Must run before any triangulation, because it sets the lattice geometry, Resolution and Data.
// The two option checks come first since the refinement and the choice of buffer depend on
// Use_Faults.
void TGrid_2_TriList::Prepare()
{
    TVN_Grid& g = *ModPlot.Grid;
    if (ModPlot.Smoothing_Passes == 0) ModPlot.Smooth = false;
    if (ModPlot.Use_Faults && Render_Fault_Segments().empty()) ModPlot.Use_Faults = false;
    const int requested = ModPlot.Use_Faults ? 1 : ModPlot.Frequency_Grid ? 8 : 2;
    Resolution = Mesh_Resolution(g.X_Nodes, g.Y_Nodes, ModPlot.Use_Faults, ModPlot.Frequency_Grid);
    if (Resolution != requested)
        Current_Logger->Add("Large 2D grid: mesh refinement reduced from %dx to %dx to avoid sub-pixel rendering gaps.",
                            {requested, Resolution});
    // Faulted grids are copied at their own spacing: interpolated nodes would blend values from
    // both sides of a fault before the cut is made.
    if (ModPlot.Use_Faults)
        Use_Source_Grid();
    else
        Prepare_Refined_Buffer();
    // Only unfaulted data is smoothed here. The kernel knows nothing of faults and would average
    // across them, so Process smooths the faulted case after cutting.
    if (ModPlot.Smooth && !ModPlot.Use_Faults) Smooth_HiRes_Grid();
}

void TGrid_2_TriList::Move_To_Lattice(TLattice_Mesh& m)
{
    m.X_Nodes = X_Nodes;
    m.Y_Nodes = Y_Nodes;
    m.X_Min = X_Min;
    m.Y_Min = Y_Min;
    m.X_Spacing = X_Spacing;
    m.Y_Spacing = Y_Spacing;
    m.Data.swap(Data);
}

// Returns the triangles and gives up ownership, leaving the TriList member empty. Data is released
// on success and when triangulation throws.
std::unique_ptr<TTriangleList> TGrid_2_TriList::Process()
{
    TVN_Grid& g = *ModPlot.Grid;
    Prepare();
    try {
        TriList = std::make_unique<TTriangleList>("Grid2TriListFaulted", "Grid_2_TriList_Faulted");
        if (ModPlot.Use_Faults) {
            Triangulate_Faulted_Grid();
            Remove_Fault_Crossings();
        } else {
            Triangulate_Unfaulted_Grid();
        }
        // Comes after Remove_Fault_Crossings, which may replace TriList with a new object; a
        // pointer taken earlier could dangle.
        if (ModPlot.Use_Faults && ModPlot.Smooth)
            Smooth_TriList(TriList.get(), std::max(std::min(X_Spacing, Y_Spacing) * 1e-10, 1e-12),
                           ModPlot.Smoothing_Passes);
    } catch (...) {
        // Swapping with an empty vector frees the memory at once, whereas clear() would keep the
        // capacity allocated.
        TriList.reset();
        std::vector<double>().swap(Data);
        throw;
    }
    // Replaces the Z range gathered from the triangles with the fixed range or the source grid's
    // own, so refinement and smoothing do not shift the range.
    TriList->Z_Min = Fixed_Z_Range ? ModPlot.Z_Min : g.Z_Min;
    TriList->Z_Max = Fixed_Z_Range ? ModPlot.Z_Max : g.Z_Max;
    std::vector<double>().swap(Data);
    TriList->SetPosition(0);
    return std::move(TriList);
}

// Returns null when there are fault segments to cut, as a regular lattice cannot hold split cells;
// Process handles that case. The Z range is set after Measure so that the values chosen here are
// the ones that stay.
std::unique_ptr<TLattice_Mesh> TGrid_2_TriList::Process_Lattice()
{
    TVN_Grid& g = *ModPlot.Grid;
    if (ModPlot.Use_Faults && !Render_Fault_Segments().empty()) return nullptr;
    Prepare();
    auto m = std::make_unique<TLattice_Mesh>();
    Move_To_Lattice(*m);
    m->Measure();
    m->Z_Min = Fixed_Z_Range ? ModPlot.Z_Min : g.Z_Min;
    m->Z_Max = Fixed_Z_Range ? ModPlot.Z_Max : g.Z_Max;
    return m;
}

// Starts from 1 with faults, 8 for a frequency grid or 2 otherwise, and steps down until the
// refined lattice has at most 8,000,000 cells. A 1001 x 1001 frequency grid has 9,000,000 cells at
// 3 and 4,000,000 at 2, so it gets 2. The result never drops below 1, even if the source grid
// alone exceeds the limit.
int TGrid_2_TriList::Mesh_Resolution(int nx, int ny, bool Use_Faults, bool Frequency_Grid)
{
    int r = Use_Faults ? 1 : Frequency_Grid ? 8 : 2;
    // Counts in 64 bits because the product can exceed the int range for large grids.
    auto cells = [&](std::int64_t f) {
        return (f * (static_cast<std::int64_t>(nx) - 1)) * (f * (static_cast<std::int64_t>(ny) - 1));
    };
    while (r >= 2 && cells(r) > 8000000) --r;
    return r;
}

void TGrid_2_TriList::Use_Source_Grid()
{
    const TVN_Grid& g = *ModPlot.Grid;
    X_Nodes = g.X_Nodes;
    Y_Nodes = g.Y_Nodes;
    X_Min = g.X_Min;
    Y_Min = g.Y_Min;
    X_Spacing = g.X_Spacing;
    Y_Spacing = g.Y_Spacing;
    Data.assign(static_cast<std::size_t>(X_Nodes) * Y_Nodes, No_Data_Value);
    Parallel_Columns(X_Nodes, [&](int c) {
        for (int r = 0; r < Y_Nodes; ++r) Data[Node_Index(c, r)] = g.Node(c, r);
    });
}

// Puts Resolution steps in each source cell, so 5 nodes at 2x become (5 - 1) * 2 + 1 = 9 and every
// second one falls on a source node. A grid without nodes yields an empty buffer.
void TGrid_2_TriList::Prepare_Refined_Buffer()
{
    const TVN_Grid& g = *ModPlot.Grid;
    X_Nodes = (g.X_Nodes - 1) * Resolution + 1;
    Y_Nodes = (g.Y_Nodes - 1) * Resolution + 1;
    if (g.X_Nodes < 1 || g.Y_Nodes < 1) X_Nodes = Y_Nodes = 0;
    X_Min = g.X_Min;
    Y_Min = g.Y_Min;
    X_Spacing = g.X_Spacing / Resolution;
    Y_Spacing = g.Y_Spacing / Resolution;
    Data.assign(static_cast<std::size_t>(std::max(X_Nodes, 0)) * std::max(Y_Nodes, 0), No_Data_Value);
    // A plain copy also keeps missing nodes missing. Sample_Source_Grid would fill a missing node
    // from the valid corners of its cell.
    if (Resolution == 1) {
        // The buffer is the grid itself.
        Parallel_Columns(X_Nodes, [&](int c) {
            for (int r = 0; r < Y_Nodes; ++r) Data[Node_Index(c, r)] = g.Node(c, r);
        });
        return;
    }
    Parallel_Columns(X_Nodes, [&](int c) {
        for (int r = 0; r < Y_Nodes; ++r) Data[Node_Index(c, r)] = Sample_Source_Grid(Node_X(c), Node_Y(r));
    });
}

// Bilinear interpolation within the source cell containing the point. If corners are missing, the
// remaining ones are reweighted, and No_Data_Value results only when all four are missing.
double TGrid_2_TriList::Sample_Source_Grid(double x, double y) const
{
    const TVN_Grid& g = *ModPlot.Grid;
    int i = static_cast<int>(std::trunc((x - g.X_Min) / g.X_Spacing));
    int j = static_cast<int>(std::trunc((y - g.Y_Min) / g.Y_Spacing));
    // Keeps i + 1 within the grid for points on the far edge. With X_Min 0, spacing 10 and 3
    // nodes, x = 20 truncates to 2, is clamped to cell 1 and gets fx = 1, which picks the last
    // node exactly.
    i = std::clamp(i, 0, std::max(g.X_Nodes - 2, 0));
    j = std::clamp(j, 0, std::max(g.Y_Nodes - 2, 0));
    const double z00 = g.Node(i, j), z10 = g.Node(i + 1, j), z11 = g.Node(i + 1, j + 1), z01 = g.Node(i, j + 1);
    const double fx = (x - (g.X_Min + i * g.X_Spacing)) / g.X_Spacing;
    const double fy = (y - (g.Y_Min + j * g.Y_Spacing)) / g.Y_Spacing;
    const double w00 = (1 - fx) * (1 - fy), w10 = fx * (1 - fy), w11 = fx * fy, w01 = (1 - fx) * fy;
    if (!Missing(z00) && !Missing(z10) && !Missing(z11) && !Missing(z01))
        return z00 * w00 + z10 * w10 + z11 * w11 + z01 * w01;
    double sw = 0, sz = 0;
    const double zs[4] = {z00, z10, z11, z01};
    const double ws[4] = {w00, w10, w11, w01};
    for (int k = 0; k < 4; ++k)
        if (!Missing(zs[k])) {
            // The floor keeps the sum of weights above zero when the point sits on a missing
            // corner, where the other three weights are 0. Corners of 10, 20 and 30 then count
            // equally and give 20.
            const double w = std::max(ws[k], 1e-4);
            sw += w;
            sz += w * zs[k];
        }
    return sw > 0 ? sz / sw : No_Data_Value;
}

// Weighted moving average over the refined buffer, repeated Smoothing_Passes times. Missing nodes
// are neither filled nor used as neighbours.
void TGrid_2_TriList::Smooth_HiRes_Grid()
{
    std::vector<std::uint8_t> mask(Data.size());
    for (std::size_t k = 0; k < Data.size(); ++k) mask[k] = Missing(Data[k]);
    std::vector<double> Temp_Data(Data.size());
    Current_Logger->Add("Smoothing ...");
    const bool freq = ModPlot.Frequency_Grid;
    // Half-width of the kernel: 3 x 3 for a frequency grid or a single pass, 5 x 5 for several
    // passes. The 3 x 3 kernels use only the first three rows and columns of the array.
    const int half = freq || ModPlot.Smoothing_Passes == 1 ? 1 : 2;
    double kernel[5][5];
    if (freq) {
        for (int a = 0; a < 3; ++a)
            for (int b = 0; b < 3; ++b) kernel[a][b] = (a != 1 && b != 1) ? 0.707 : 1.0;
    } else if (half == 1) {
        const double k3[3] = {1, 2, 1};
        for (int a = 0; a < 3; ++a)
            for (int b = 0; b < 3; ++b) kernel[a][b] = k3[a] * k3[b];
    } else {
        const double k5[5] = {1, 4, 6, 4, 1};
        for (int a = 0; a < 5; ++a)
            for (int b = 0; b < 5; ++b) kernel[a][b] = k5[a] * k5[b];
    }
    for (int pass = 1; pass <= ModPlot.Smoothing_Passes; ++pass) {
        // Reads Data and writes Temp_Data, swapping them after the pass, so the result does not
        // depend on the order in which columns are processed.
        Parallel_Columns(X_Nodes, [&](int c) {
            for (int r = 0; r < Y_Nodes; ++r) {
                const std::size_t at = Node_Index(c, r);
                const double z = Data[at];
                if (Missing(z)) {
                    Temp_Data[at] = z;
                    continue;
                }
                double sw = 0, sz = 0;
                for (int dc = -half; dc <= half; ++dc) {
                    const int cc = c + dc;
                    if (cc < 0 || cc >= X_Nodes) continue;
                    for (int dr = -half; dr <= half; ++dr) {
                        const int rr = r + dr;
                        if (rr < 0 || rr >= Y_Nodes) continue;
                        const double v = Data[Node_Index(cc, rr)];
                        if (Missing(v)) continue;
                        const double w = kernel[dc + half][dr + half];
                        sw += w;
                        sz += w * v;
                    }
                }
                // Dividing by the weights actually used handles lattice edges and holes. At a
                // lattice corner with no holes the 1-2-1 kernel adds up to 4 + 2 + 2 + 1 = 9, not
                // 16.
                Temp_Data[at] = sw > 0 ? sz / sw : z;
            }
        });
        Data.swap(Temp_Data);
        Current_Logger->Add("Pass %d complete", {pass});
    }
    // Gives every node that began as missing the exact No_Data_Value, including those that held
    // NaN or another value at or below the limit.
    for (std::size_t k = 0; k < Data.size(); ++k)
        if (mask[k]) Data[k] = No_Data_Value;
}

// Builds the list in two parallel passes, counting and then writing, with a running sum in
// between. Column_Triangles must write exactly as many records as Column_Count reported, or
// columns would overlap or leave gaps.
void TGrid_2_TriList::Triangulate_Unfaulted_Grid()
{
    TriList->Clear();
    if (X_Nodes < 2 || Y_Nodes < 2) return;
    // The columns are counted first so that every column writes its own records of the list
    // in place, in column order, whatever the number of workers.
    TLattice_Mesh lattice;
    Move_To_Lattice(lattice);
    // The destructor returns the buffer to Data on every way out, including the early return for
    // no triangles and an exception.
    struct TGive_Back {
        TLattice_Mesh& l;
        std::vector<double>& d;
        ~TGive_Back() { d.swap(l.Data); }
    } give_back{lattice, Data};
    const int columns = lattice.Columns();
    std::vector<std::int64_t> first(columns + 1, 0);
    Parallel_Columns(columns, [&](int c) { first[c + 1] = lattice.Column_Count(c); });
    // Turns counts into start offsets: counts of 4, 0 and 6 give first = 0, 4, 4, 10, so column 2
    // starts at record 4 and the total is 10.
    for (int c = 0; c < columns; ++c) first[c + 1] += first[c];
    const std::int64_t total = first[columns];
    if (total == 0) return;
    TriList->SetSize(total * static_cast<std::int64_t>(sizeof(triangle_item_type)));
    triangle_item_type* out = reinterpret_cast<triangle_item_type*>(TriList->Memory());
    std::vector<TLattice_Mesh::TRange> ranges(columns);
    Parallel_Columns(columns, [&](int c) { lattice.Column_Triangles(c, out + first[c], ranges[c]); });
    // The records bypass TriList->Add, so the extents are merged here from one range per column,
    // which spares the workers a lock. An inverted range is skipped.
    for (const TLattice_Mesh::TRange& rg : ranges) {
        if (rg.x0 > rg.x1) continue;
        TriList->X_Min = std::min(TriList->X_Min, rg.x0);
        TriList->X_Max = std::max(TriList->X_Max, rg.x1);
        TriList->Y_Min = std::min(TriList->Y_Min, rg.y0);
        TriList->Y_Max = std::max(TriList->Y_Max, rg.y1);
        TriList->Z_Min = std::min(TriList->Z_Min, rg.z0);
        TriList->Z_Max = std::max(TriList->Z_Max, rg.z1);
    }
    // Writing through the raw pointer does not move the list's position, so it is put at the end
    // as after appending. Process rewinds it.
    TriList->Seek(0, TSeekOrigin::soEnd);
}

// Tells whether a segment enters or touches a cell, counting contact with an edge or corner within
// a small tolerance. A cheap box test comes first, then the ends, then the four cell edges.
bool TGrid_2_TriList::Segment_Touches_Cell(const xy_type& P1, const xy_type& P2, double West, double East,
                                           double South, double North) const
{
    // A segment this short has no usable direction for a cutting line.
    if (std::fabs(P2.X - P1.X) < 1e-6 && std::fabs(P2.Y - P1.Y) < 1e-6) return false;
    const double hx = X_Spacing * 0.5, hy = Y_Spacing * 0.5;
    if (std::max(P1.X, P2.X) + hx < West || std::min(P1.X, P2.X) - hx > East || std::max(P1.Y, P2.Y) + hy < South ||
        std::min(P1.Y, P2.Y) - hy > North)
        return false;
    const double t = std::max(std::min(X_Spacing, Y_Spacing) * 1e-8, 1e-9);
    auto in_cell = [&](const xy_type& p) {
        return p.X >= West - t && p.X <= East + t && p.Y >= South - t && p.Y <= North + t;
    };
    if (in_cell(P1) || in_cell(P2)) return true;
    auto on = [&](const xy_type& x, const xy_type& u, const xy_type& v) {
        return std::fabs(Orient(u.X, u.Y, v.X, v.Y, x.X, x.Y)) <= t && x.X >= std::min(u.X, v.X) - t &&
               x.X <= std::max(u.X, v.X) + t && x.Y >= std::min(u.Y, v.Y) - t && x.Y <= std::max(u.Y, v.Y) + t;
    };
    auto meet = [&](const xy_type& a, const xy_type& b, const xy_type& c, const xy_type& d) {
        const double o1 = Orient(a.X, a.Y, b.X, b.Y, c.X, c.Y), o2 = Orient(a.X, a.Y, b.X, b.Y, d.X, d.Y);
        const double o3 = Orient(c.X, c.Y, d.X, d.Y, a.X, a.Y), o4 = Orient(c.X, c.Y, d.X, d.Y, b.X, b.Y);
        if (((o1 > t && o2 < -t) || (o1 < -t && o2 > t)) && ((o3 > t && o4 < -t) || (o3 < -t && o4 > t))) return true;
        return on(c, a, b) || on(d, a, b) || on(a, c, d) || on(b, c, d);
    };
    const xy_type SW{West, South}, SE{East, South}, NE{East, North}, NW{West, North};
    return meet(P1, P2, SW, SE) || meet(P1, P2, SE, NE) || meet(P1, P2, NE, NW) || meet(P1, P2, NW, SW);
}

// Cuts a polygon by the endless line through the two points, not just by the segment; L receives
// the part left of the direction 1 to 2. Vertices keep their order, so the pieces keep the
// winding. L and R are cleared first and must not be the same object as Poly.
void TGrid_2_TriList::Split_Polygon_By_Line(const TCell_Polygon& Poly, double x1, double y1, double x2, double y2,
                                            TCell_Polygon& L, TCell_Polygon& R) const
{
    L.P.clear();
    R.P.clear();
    const double f = std::max(std::min(X_Spacing, Y_Spacing) * 1e-8, 1e-10);
    const double dx = x2 - x1, dy = y2 - y1;
    const double len = std::sqrt(dx * dx + dy * dy);
    double ox = 0, oy = 0;
    // Offset along the left normal. L moves by +f and R by -f, leaving a gap of 2f so that the two
    // sides share no vertices along the cut.
    if (len >= 1e-12) {
        ox = -dy / len * f;
        oy = dx / len * f;
    }
    auto side = [&](const xyz_type& p) { return dx * (p.Y - y1) - dy * (p.X - x1); };
    const int n = Poly.Count();
    for (int i = 0; i < n; ++i) {
        const xyz_type& v = Poly.P[i];
        const xyz_type& w = Poly.P[(i + 1) % n];
        const double sv = side(v), sw = side(w);
        if (sv > 0)
            L.Add(v);
        else if (sv < 0)
            R.Add(v);
        else {
            L.Add(v);
            R.Add(v);
        }
        if (sv == 0 && sw != 0) {
            L.Add({v.X + ox, v.Y + oy, sw > 0 ? w.Z : v.Z});
            R.Add({v.X - ox, v.Y - oy, sw < 0 ? w.Z : v.Z});
        } else if (sw == 0 && sv != 0) {
            L.Add({w.X + ox, w.Y + oy, sv > 0 ? v.Z : w.Z});
            R.Add({w.X - ox, w.Y - oy, sv < 0 ? v.Z : w.Z});
        } else if ((sv > 0 && sw < 0) || (sv < 0 && sw > 0)) {
            // Z is taken from the vertex on the same side, not interpolated, which produces the
            // step at the fault. With side values 3 and -1, t = 0.75; if v.Z is 100 and w.Z is 40,
            // the new vertex gets 100 in L and 40 in R at nearly the same place.
            if (std::fabs(sw - sv) > 1e-12) {
                const double t = std::clamp(sv / (sv - sw), 0.0, 1.0);
                const double px = v.X + t * (w.X - v.X), py = v.Y + t * (w.Y - v.Y);
                const double zl = sv > 0 ? v.Z : w.Z;
                const double zr = sv < 0 ? v.Z : w.Z;
                L.Add({px + ox, py + oy, zl});
                R.Add({px - ox, py - oy, zr});
            }
        }
    }
}

// Fans out from the first vertex, so the polygon should be convex, as pieces of a cell cut by
// lines are. Five vertices give three triangles and fewer than three give none.
void TGrid_2_TriList::Add_Polygon_Fan(const TCell_Polygon& Poly)
{
    for (int k = 1; k + 1 < Poly.Count(); ++k) TriList->Add(Poly.P[0], Poly.P[k], Poly.P[k + 1]);
}

// Emits two triangles for an uncut cell and fans of the cut pieces otherwise. Cells with a missing
// corner are left out entirely.
void TGrid_2_TriList::Triangulate_Faulted_Grid()
{
    TriList->Clear();
    const TTriSegment_List& segs = Render_Fault_Segments();
    if (X_Nodes < 2 || Y_Nodes < 2) return;
    // The cells each segment may touch, in segment order, so a cell only tests its own.
    std::map<std::int64_t, std::vector<int>> cell_segments;
    const double hx = X_Spacing * 0.5, hy = Y_Spacing * 0.5;
    for (int s = 0; s < static_cast<int>(segs.size()); ++s) {
        const TTriSegment& sg = segs[s];
        const double x0 = std::min(sg.P1.X, sg.P2.X) - hx, x1 = std::max(sg.P1.X, sg.P2.X) + hx;
        const double y0 = std::min(sg.P1.Y, sg.P2.Y) - hy, y1 = std::max(sg.P1.Y, sg.P2.Y) + hy;
        // The range is deliberately generous, as Segment_Touches_Cell decides later. With X_Min 0
        // and spacing 10, a segment from X 23 to 27 widens to 18 to 32 and covers columns 0 to 4.
        // Clamping leaves an empty range for segments well outside the grid.
        const int c0 = std::max(0, static_cast<int>(std::floor((x0 - X_Min) / X_Spacing)) - 1);
        const int c1 = std::min(X_Nodes - 2, static_cast<int>(std::floor((x1 - X_Min) / X_Spacing)) + 1);
        const int r0 = std::max(0, static_cast<int>(std::floor((y0 - Y_Min) / Y_Spacing)) - 1);
        const int r1 = std::min(Y_Nodes - 2, static_cast<int>(std::floor((y1 - Y_Min) / Y_Spacing)) + 1);
        for (int c = c0; c <= c1; ++c)
            for (int r = r0; r <= r1; ++r) cell_segments[static_cast<std::int64_t>(c) * Y_Nodes + r].push_back(s);
    }
    // Pieces below this tiny share of the cell area count as slivers and are not drawn.
    const double A_min = X_Spacing * Y_Spacing * 1e-10;
    TCell_Polygon L, R, cur;
    for (int c = 0; c + 1 < X_Nodes; ++c)
        for (int r = 0; r + 1 < Y_Nodes; ++r) {
            const double West = Node_X(c), East = Node_X(c + 1), South = Node_Y(r), North = Node_Y(r + 1);
            const double sw = Data[Node_Index(c, r)], se = Data[Node_Index(c + 1, r)];
            const double ne = Data[Node_Index(c + 1, r + 1)], nw = Data[Node_Index(c, r + 1)];
            if (Missing(sw) || Missing(se) || Missing(ne) || Missing(nw)) continue;
            const xyz_type SW{West, South, sw}, SE{East, South, se}, NE{East, North, ne}, NW{West, North, nw};
            bool cut = false;
            auto it = cell_segments.find(static_cast<std::int64_t>(c) * Y_Nodes + r);
            if (it != cell_segments.end()) {
                cur.P = {SW, SE, NE, NW};
                // Segments cut one after another: the right piece is emitted at once and the left
                // one goes on to the next segment. A right piece is therefore not tested against
                // later segments here; Remove_Fault_Crossings catches those that still cross one.
                for (int s : it->second) {
                    if (cur.Count() < 3) break;
                    const TTriSegment& sg = segs[s];
                    const xy_type P1{sg.P1.X, sg.P1.Y}, P2{sg.P2.X, sg.P2.Y};
                    if (!Segment_Touches_Cell(P1, P2, West, East, South, North)) continue;
                    Split_Polygon_By_Line(cur, P1.X, P1.Y, P2.X, P2.Y, L, R);
                    const double al = Poly_Area(L), ar = Poly_Area(R);
                    if (L.Count() >= 3 && R.Count() >= 3 && al >= A_min && ar >= A_min) {
                        cut = true;
                        Add_Polygon_Fan(R);
                        cur = L;
                    } else if (L.Count() >= 3 && al >= A_min && ar < A_min) {
                        cut = true;
                        // The right side is only a sliver, so it is dropped and the left piece
                        // carries on.
                        cur = L;
                    } else if (R.Count() >= 3 && ar >= A_min && al < A_min) {
                        cut = true;
                        // Nothing worth keeping remains on the left, so the right piece finishes
                        // the cell. Clearing cur stops the code after the loop from adding it
                        // again.
                        Add_Polygon_Fan(R);
                        cur.P.clear();
                        break;
                    }
                }
            }
            if (cut) {
                if (cur.Count() >= 3) Add_Polygon_Fan(cur);
            } else {
                TriList->Add(SW, SE, NE);
                TriList->Add(SW, NE, NW);
            }
        }
}

// Second sweep over the finished triangles, splitting those whose edges a fault segment still
// properly crosses. The first such segment in list order sets the cutting line.
void TGrid_2_TriList::Remove_Fault_Crossings()
{
    const TTriSegment_List& segs = Render_Fault_Segments();
    if (!TriList || segs.empty()) return;
    auto clean = std::make_unique<TTriangleList>("Grid2TriListFaultedClean", "Grid_2_TriList_Faulted_Clean");
    const std::int32_t n = TriList->Population();
    bool any = false;
    TCell_Polygon poly, L, R;
    for (std::int32_t i = 0; i < n; ++i) {
        triangle_item_type t{};
        TriList->Load(i, t);
        const xy_type a{t.P1.X, t.P1.Y}, b{t.P2.X, t.P2.Y}, c{t.P3.X, t.P3.Y};
        const double tx0 = std::min({a.X, b.X, c.X}), tx1 = std::max({a.X, b.X, c.X});
        const double ty0 = std::min({a.Y, b.Y, c.Y}), ty1 = std::max({a.Y, b.Y, c.Y});
        bool split = false;
        for (const TTriSegment& sg : segs) {
            const xy_type p{sg.P1.X, sg.P1.Y}, q{sg.P2.X, sg.P2.Y};
            // Bounding boxes that do not overlap cannot cross, which spares most pairs the three
            // edge tests.
            if (std::max(p.X, q.X) < tx0 || std::min(p.X, q.X) > tx1 || std::max(p.Y, q.Y) < ty0 ||
                std::min(p.Y, q.Y) > ty1)
                continue;
            if (Proper_Cross(p, q, a, b) || Proper_Cross(p, q, b, c) || Proper_Cross(p, q, c, a)) {
                poly.P = {t.P1, t.P2, t.P3};
                Split_Polygon_By_Line(poly, p.X, p.Y, q.X, q.Y, L, R);
                for (const TCell_Polygon* piece : {&L, &R})
                    for (int k = 1; k + 1 < piece->Count(); ++k) clean->Add(piece->P[0], piece->P[k], piece->P[k + 1]);
                split = true;
                any = true;
                break;
            }
        }
        if (!split) clean->Add(t);
    }
    // Without a split the copy is discarded and the existing list stays in place.
    if (any) TriList = std::move(clean);
}
