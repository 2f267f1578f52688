/*
 * Turns a grid of node values into triangles on demand, two per cell whose four corners all have
 * values, so that no triangle list need be stored. Measure finds the triangle count and extents
 * straight from the nodes, computing coordinates just as Column_Triangles does, so the two must
 * change together. Readers go through bands of columns: Band_Column_Range picks the columns,
 * Band_Triangles fills a scratch buffer from them and For_Each_Band hands each filled buffer to a
 * callback. Measure has to run after the nodes or geometry change, as the count and extents are
 * not updated otherwise.
 */
#include "core/Lattice_Mesh.h"

#include "core/VN_MultiThread.h"
#include "core/XyList.h"

#include <algorithm>

namespace {

// Written as a negated comparison so that NaN counts as missing too; a value equal to the limit is
// also missing.
bool Missing(double z) { return !(z > No_Data_Limit); }

}  // namespace

// Counts the triangles of whole cells before any level or window filter, so it is an upper bound
// for a filtered Column_Triangles call. c must lie in 0 to Columns() - 1, as it is not checked.
std::int64_t TLattice_Mesh::Column_Count(int c) const
{
    std::int64_t n = 0;
    const double* a = Data.data() + static_cast<std::size_t>(c) * Y_Nodes;
    const double* b = a + Y_Nodes;
    for (int r = 0; r + 1 < Y_Nodes; ++r)
        if (!Missing(a[r]) && !Missing(b[r]) && !Missing(b[r + 1]) && !Missing(a[r + 1])) n += 2;
    return n;
}

triangle_item_type* TLattice_Mesh::Column_Triangles(int c, triangle_item_type* at, TRange& rg,
                                                    const std::vector<double>* Crossed_By, double Meets_Lo,
                                                    double Meets_Hi) const
{
    // The infinite defaults switch the window test off altogether.
    const bool window = Meets_Lo != -HUGE_VAL || Meets_Hi != HUGE_VAL;
    triangle_item_type* const start = at;
    // A cell gives a contour segment only where a level lies within its values.
    std::size_t hint = 0;
    // Moves hint to the first level not below lo, then asks whether that level is at most hi. The
    // hint stays between cells because neighbours have similar values, so few steps are needed;
    // this relies on ascending levels. With levels 10, 20, 30 a cell of 12 to 18 stops at 20 and
    // is skipped, while the next one of 18 to 25 finds 20 at once and is kept. A level equal to a
    // corner value counts as crossed.
    const auto crossed = [&](double lo, double hi) {
        const std::vector<double>& v = *Crossed_By;
        while (hint > 0 && v[hint - 1] >= lo) --hint;
        while (hint < v.size() && v[hint] < lo) ++hint;
        return hint < v.size() && v[hint] <= hi;
    };
    const double* a = Data.data() + static_cast<std::size_t>(c) * Y_Nodes;
    const double* b = a + Y_Nodes;
    double x0 = X_Min + c * X_Spacing, x1 = X_Min + (c + 1) * X_Spacing;
    if (X_Offset != 0) {
        x0 += X_Offset;
        x1 += X_Offset;
    }
    for (int r = 0; r + 1 < Y_Nodes; ++r) {
        const double sw = a[r], se = b[r], ne = b[r + 1], nw = a[r + 1];
        if (Missing(sw) || Missing(se) || Missing(ne) || Missing(nw)) continue;
        if (Crossed_By && !crossed(std::min({sw, se, ne, nw}), std::max({sw, se, ne, nw}))) continue;
        // A cell that merely touches the window at one end is kept.
        if (window && (std::max({sw, se, ne, nw}) < Meets_Lo || std::min({sw, se, ne, nw}) > Meets_Hi)) continue;
        double y0 = Y_Min + r * Y_Spacing, y1 = Y_Min + (r + 1) * Y_Spacing;
        if (Y_Offset != 0) {
            y0 += Y_Offset;
            y1 += Y_Offset;
        }
        const xyz_type SW{x0, y0, sw}, SE{x1, y0, se}, NE{x1, y1, ne}, NW{x0, y1, nw};
        // Both triangles share the diagonal from SW to NE. They are ordered by value separately,
        // so the position of a corner within a triangle says nothing about its place in the cell.
        xyz_type p = SW, q = SE, t = NE;
        Order_By_Z(p, q, t);
        *at++ = {p, q, t};
        p = SW, q = NE, t = NW;
        Order_By_Z(p, q, t);
        *at++ = {p, q, t};
        if (rg.y0 > y0) rg.y0 = y0;
        rg.y1 = y1;
        rg.z0 = std::min({rg.z0, sw, se, ne, nw});
        rg.z1 = std::max({rg.z1, sw, se, ne, nw});
    }
    // X is set only when something was written; a column without triangles leaves the range as it
    // came.
    if (at != start) {
        rg.x0 = x0;
        rg.x1 = x1;
    }
    return at;
}

void TLattice_Mesh::Measure()
{
    Box_X_Min = Box_Y_Min = 1e27;
    Box_X_Max = Box_Y_Max = -1e27;
    Triangles = 0;
    Corners = TRange();
    const int columns = Columns();
    if (columns == 0) return;
    // What Column_Triangles widens its range by, without making the triangles: X of a column
    // with a whole cell, Y of its first and last whole cells, the values of every whole cell.
    // The corners' Y are those of the whole cells' rows, which grow (or fall) with the row.
    struct TColumn {
        TRange box, corners;
        std::int64_t triangles = 0;
    };
    // Each task writes only the element of its own column, so the tasks need no lock; the merge
    // below runs on the calling thread.
    std::vector<TColumn> found(static_cast<std::size_t>(columns));
    Get_Thread_Pool()->For(0, columns - 1, [&](int c) {
        TColumn& f = found[static_cast<std::size_t>(c)];
        TRange& rg = f.box;
        const double* a = Data.data() + static_cast<std::size_t>(c) * Y_Nodes;
        const double* b = a + Y_Nodes;
        const auto whole = [&](int r) { return !Missing(a[r]) && !Missing(b[r]) && !Missing(b[r + 1]) && !Missing(a[r + 1]); };
        int first = -1, last = -1;
        for (int r = 0; r + 1 < Y_Nodes; ++r) {
            if (!whole(r)) continue;
            if (first < 0) first = r;
            last = r;
            f.triangles += 2;
            rg.z0 = std::min({rg.z0, a[r], b[r], b[r + 1], a[r + 1]});
            rg.z1 = std::max({rg.z1, a[r], b[r], b[r + 1], a[r + 1]});
        }
        // No whole cell: the ranges stay inverted (1e27 to -1e27), which the merge takes as the
        // sign to skip the column.
        if (first < 0) return;
        // Same steps as in Column_Triangles, offset added last, so that rounding gives the Y of
        // the real vertices.
        const auto row_y = [&](int r) {
            double y = Y_Min + r * Y_Spacing;
            if (Y_Offset != 0) y += Y_Offset;
            return y;
        };
        double x0 = X_Min + c * X_Spacing, x1 = X_Min + (c + 1) * X_Spacing;
        if (X_Offset != 0) {
            x0 += X_Offset;
            x1 += X_Offset;
        }
        rg.y0 = std::min(row_y(first), row_y(last));
        rg.y1 = row_y(last + 1);
        rg.x0 = x0;
        rg.x1 = x1;
        // Row edges run in one direction, so the extremes are among the edges of the first and
        // last whole cells. With Y_Min 0, spacing 10 and whole cells in rows 2 to 5 the four are
        // 20, 30, 50 and 60, giving 20 to 60; with spacing -10 they give -60 to -20.
        const double ys[4] = {row_y(first), row_y(first + 1), row_y(last), row_y(last + 1)};
        f.corners = {x0, x1, *std::min_element(ys, ys + 4), *std::max_element(ys, ys + 4), rg.z0, rg.z1};
    });
    for (const TColumn& f : found) {
        Triangles += f.triangles;
        const TRange& rg = f.box;
        if (rg.x0 > rg.x1) continue;
        Box_X_Min = std::min(Box_X_Min, rg.x0);
        Box_X_Max = std::max(Box_X_Max, rg.x1);
        Box_Y_Min = std::min(Box_Y_Min, rg.y0);
        Box_Y_Max = std::max(Box_Y_Max, rg.y1);
        Corners.x0 = std::min(Corners.x0, f.corners.x0);
        Corners.x1 = std::max(Corners.x1, f.corners.x1);
        Corners.y0 = std::min(Corners.y0, f.corners.y0);
        Corners.y1 = std::max(Corners.y1, f.corners.y1);
        Corners.z0 = std::min(Corners.z0, f.corners.z0);
        Corners.z1 = std::max(Corners.z1, f.corners.z1);
    }
}

void TLattice_Mesh::Translate(double Delta_X, double Delta_Y)
{
    X_Offset += Delta_X;
    Y_Offset += Delta_Y;
    Box_X_Min += Delta_X;
    Box_X_Max += Delta_X;
    Box_Y_Min += Delta_Y;
    Box_Y_Max += Delta_Y;
    // The corners are measured again: a shifted corner is not the old extent plus the shift
    // in every case of rounding.
    if (Triangles > 0) {
        // Measure also recomputes the box from the nodes, which may round differently from the
        // shifted one, so the shifted box is kept and put back.
        const double bx0 = Box_X_Min, bx1 = Box_X_Max, by0 = Box_Y_Min, by1 = Box_Y_Max;
        Measure();
        Box_X_Min = bx0, Box_X_Max = bx1, Box_Y_Min = by0, Box_Y_Max = by1;
    }
}

// Whole columns whose full triangle count fits in 65536, but at least one. With 101 nodes in Y a
// column has up to 200 triangles, so a band takes 327 columns or 65400 triangles. The inner
// maximum prevents a division by zero for a single row of nodes.
int TLattice_Mesh::Band_Columns() const { return std::max(1, (1 << 16) / std::max(2 * (Y_Nodes - 1), 1)); }

int TLattice_Mesh::Band_Count() const
{
    const int band = Band_Columns();
    // Rounds up, so a shorter last band is counted: 1000 columns in bands of 327 make 4 bands, the
    // last with 19 columns.
    return (Columns() + band - 1) / band;
}

std::pair<int, int> TLattice_Mesh::Band_Column_Range(int k) const
{
    const int band = Band_Columns();
    const int c0 = k * band;
    // A k past the last band gives an empty range instead of one that runs backwards.
    return {c0, std::max(c0, std::min(Columns(), c0 + band))};
}

std::size_t TLattice_Mesh::Band_Triangles(int k, std::vector<triangle_item_type>& scratch,
                                          const std::vector<double>* Crossed_By, double Meets_Lo,
                                          double Meets_Hi) const
{
    const auto [c0, c1] = Band_Column_Range(k);
    if (c1 <= c0) return 0;
    // Room for every cell being whole, made before the pointer is taken, since Column_Triangles
    // writes without a bounds check. Only the returned number of elements is valid; those behind
    // it are leftovers. Threads reading bands at the same time each need their own scratch.
    scratch.resize(static_cast<std::size_t>(c1 - c0) * 2 * static_cast<std::size_t>(Y_Nodes - 1));
    triangle_item_type* at = scratch.data();
    TRange range;
    for (int c = c0; c < c1; ++c) at = Column_Triangles(c, at, range, Crossed_By, Meets_Lo, Meets_Hi);
    return static_cast<std::size_t>(at - scratch.data());
}

void TLattice_Mesh::For_Each_Band(const std::function<bool(const triangle_item_type*, std::size_t)>& each) const
{
    std::vector<triangle_item_type> scratch;
    const int bands = Band_Count();
    for (int k = 0; k < bands; ++k) {
        const std::size_t n = Band_Triangles(k, scratch);
        // A band without triangles is passed over without a call. The pointer given to the
        // callback holds only during that call, because the next band overwrites the buffer.
        if (n > 0 && !each(scratch.data(), n)) return;
    }
}
