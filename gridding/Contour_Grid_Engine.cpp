/*
 * Offers two separate ways of working on scattered points: triangulating them, and filling a
 * grid's null nodes from them. The triangulation keeps only the triangles whose circumcircle holds
 * no corner of a large triangle placed around the points. The filling sorts the points into square
 * buckets once, then searches them ring by ring around each null node for the nearest point in
 * each of eight 45 degree octants, and averages those by inverse squared distance. The buckets are
 * not changed after construction, so all nodes share them.
 */
#include "gridding/Contour_Grid_Engine.h"

#include "core/VN_MultiThread.h"
#include "gridding/Delaunay.h"
#include "gridding/VN_Grid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double Pi = 3.14159265358979323846;

}  // namespace

// Returns index triples into Points, each ascending and the list sorted, so the winding of a
// triangle is not preserved. Fewer than three points give an empty list.
std::vector<TIndex_Triangle> Super_Triangle_Triangles(const std::vector<xyz_type>& Points)
{
    std::vector<TIndex_Triangle> out;
    if (Points.size() < 3) return out;
    double x0 = Points[0].X, x1 = x0, y0 = Points[0].Y, y1 = y0;
    for (const xyz_type& p : Points) {
        x0 = std::min(x0, p.X), x1 = std::max(x1, p.X);
        y0 = std::min(y0, p.Y), y1 = std::max(y1, p.Y);
    }
    // The corners lie well outside the bounding box: a box of 10 by 6 from the origin gives e =
    // 20, centre (5, 3) and corners (5, 23), (-15, -17) and (25, -17).
    const double e = 2 * std::max(x1 - x0, y1 - y0), cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    const double corner[3][2] = {{cx, cy + e}, {cx - e, cy - e}, {cx + e, cy - e}};

    TDelaunay tin;
    tin.Points.reserve(Points.size() + 3);
    // The triangulation's point k is our point ours[k]; a near-duplicate merged into an earlier
    // point adds no index of its own.
    std::vector<std::int32_t> ours(3, -1);
    // The three leading -1 entries keep ours in step with the triangulation's numbering; they are
    // no valid index into Points, so the lookup below relies on triangles that use real points
    // only.
    ours.reserve(Points.size() + 3);
    for (std::size_t i = 0; i < Points.size(); ++i) {
        const std::size_t before = tin.Points.size();
        tin.Add_Point(Points[i].X, Points[i].Y, Points[i].Z, 0);
        if (tin.Points.size() > before) ours.push_back(static_cast<std::int32_t>(i));
    }
    tin.Create_TIN();
    const std::vector<std::int32_t>& index = tin.TIN_Indices();
    out.reserve(index.size() / 3);
    for (std::size_t t = 0; t + 2 < index.size(); t += 3) {
        std::int32_t v[3] = {ours[static_cast<std::size_t>(index[t])], ours[static_cast<std::size_t>(index[t + 1])],
                             ours[static_cast<std::size_t>(index[t + 2])]};
        std::sort(v, v + 3);
        const xyz_type &a = Points[static_cast<std::size_t>(v[0])], &b = Points[static_cast<std::size_t>(v[1])],
                       &c = Points[static_cast<std::size_t>(v[2])];
        const double bx = b.X - a.X, by = b.Y - a.Y, qx = c.X - a.X, qy = c.Y - a.Y;
        const double area2 = bx * qy - qx * by;
        // The value is twice the signed area. Nearly collinear points are dropped here, before the
        // division by it would throw the circumcentre far off.
        if (std::fabs(area2) <= 1e-7) continue;
        const double bb = bx * bx + by * by, qq = qx * qx + qy * qy;
        // Circumcentre relative to a. For (0, 0), (4, 0), (0, 3) area2 is 12, bb 16 and qq 9,
        // giving (2, 1.5) and r2 = 6.25. A negative area2 works too, since the numerators change
        // sign with it.
        const double ux = (qy * bb - by * qq) / (2 * area2), uy = (bx * qq - qx * bb) / (2 * area2);
        const double r2 = ux * ux + uy * uy, ox = a.X + ux, oy = a.Y + uy;
        bool holds_corner = false;
        for (const auto& s : corner) {
            const double dx = s[0] - ox, dy = s[1] - oy;
            // The comparison is strict, so a corner exactly on the circle does not remove the
            // triangle.
            if (dx * dx + dy * dy < r2) holds_corner = true;
        }
        if (!holds_corner) out.push_back({v[0], v[1], v[2]});
    }
    std::sort(out.begin(), out.end(), [](const TIndex_Triangle& l, const TIndex_Triangle& r) {
        return l.A != r.A ? l.A < r.A : l.B != r.B ? l.B < r.B : l.C < r.C;
    });
    return out;
}

namespace {

// The points in square buckets, each bucket's indices ascending.
class TBuckets {
public:
    // Needs at least one point, as the extent is otherwise meaningless, and keeps a reference, so
    // the vector must outlive the buckets and stay unchanged.
    explicit TBuckets(const std::vector<xyz_type>& points) : points_(points)
    {
        x0_ = y0_ = std::numeric_limits<double>::max();
        double x1 = -x0_, y1 = -y0_;
        for (const xyz_type& p : points) {
            x0_ = std::min(x0_, p.X), x1 = std::max(x1, p.X);
            y0_ = std::min(y0_, p.Y), y1 = std::max(y1, p.Y);
        }
        const double side = std::max(x1 - x0_, y1 - y0_);
        // Aims at about two points per bucket when they fill a square: 200 points over a side of
        // 100 give 10 per side and a bucket size of 10. Points that all coincide get size 1.
        const double per_side = std::ceil(std::sqrt(static_cast<double>(points.size()) / 2.0));
        size_ = side > 0 ? side / std::max(1.0, per_side) : 1.0;
        cols_ = static_cast<int>(std::floor((x1 - x0_) / size_)) + 1;
        // The extra row and column take the points on the upper edges, where the quotient is a
        // whole number.
        rows_ = static_cast<int>(std::floor((y1 - y0_) / size_)) + 1;
        start_.assign(static_cast<std::size_t>(cols_) * static_cast<std::size_t>(rows_) + 1, 0);
        std::vector<std::size_t> cell(points.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            cell[i] = Cell_Of(points[i]);
            ++start_[cell[i] + 1];
        }
        // After the running sum, bucket c owns members_[start_[c]] up to but excluding
        // members_[start_[c + 1]]; the extra last entry closes the final bucket.
        for (std::size_t k = 1; k < start_.size(); ++k) start_[k] += start_[k - 1];
        members_.resize(points.size());
        std::vector<std::size_t> next(start_.begin(), start_.end() - 1);
        for (std::size_t i = 0; i < points.size(); ++i) members_[next[cell[i]]++] = static_cast<std::int32_t>(i);
    }

    // The node's value, or No_Data_Value without any point.
    double Node_Value(double gx, double gy) const
    {
        double best_d[8];
        std::int32_t best_i[8];
        std::fill(best_d, best_d + 8, std::numeric_limits<double>::max());
        std::fill(best_i, best_i + 8, -1);
        std::int32_t on_node = -1;
        const int ci = Clamped_Cell(gx, x0_, cols_), cj = Clamped_Cell(gy, y0_, rows_);
        // Bucket edges are widened a little, so a point rounded into a bucket is never pruned.
        const double pad = size_ * 1e-9;
        // Each octant's wedge within the buckets, as a range of buckets; none when it misses them.
        int box[8][4];
        bool possible[8];
        for (int k = 0; k < 8; ++k) possible[k] = Wedge_Box(k, gx, gy, pad, box[k]);
        for (int r = 0;; ++r) {
            // A point on the node decides the value, but rings 0 and 1 are still finished, so that
            // the lowest index wins among several.
            if (r >= 2 && on_node >= 0) break;
            // No bucket of ring r is nearer than this. With size 10, ring 3 starts at least 20
            // away, so an octant whose best point is at 15 is settled. On equality it stays open,
            // so the index can still break a tie.
            const double ring_min = (r - 1) * size_ - 2 * pad;
            int i0 = cols_, i1 = -1, j0 = rows_, j1 = -1, reach = -1;
            for (int k = 0; k < 8; ++k) {
                if (!possible[k] || (best_i[k] >= 0 && best_d[k] < ring_min)) continue;
                i0 = std::min(i0, box[k][0]), i1 = std::max(i1, box[k][1]);
                j0 = std::min(j0, box[k][2]), j1 = std::max(j1, box[k][3]);
                reach = std::max({reach, std::abs(box[k][0] - ci), std::abs(box[k][1] - ci), std::abs(box[k][2] - cj),
                                  std::abs(box[k][3] - cj)});
            }
            // Near a point the node's own buckets still matter for it.
            if (r <= 1) {
                i0 = std::min(i0, std::max(0, ci - r)), i1 = std::max(i1, std::min(cols_ - 1, ci + r));
                j0 = std::min(j0, std::max(0, cj - r)), j1 = std::max(j1, std::min(rows_ - 1, cj + r));
                reach = std::max(reach, r);
            }
            // Reach is the farthest ring that an open octant's buckets touch. It stays -1 from
            // ring 2 on once no octant is open, which ends the search.
            if (r > reach) break;
            for (int j = std::max(cj - r, j0); j <= std::min(cj + r, j1); ++j) {
                // The top and bottom rows of the ring are scanned across, the rows between only at
                // their two ends, so no bucket is visited twice.
                if (j == cj - r || j == cj + r) {
                    for (int i = std::max(ci - r, i0); i <= std::min(ci + r, i1); ++i)
                        Scan_Cell(i, j, gx, gy, pad, best_d, best_i, on_node);
                } else {
                    if (ci - r >= i0 && ci - r <= i1) Scan_Cell(ci - r, j, gx, gy, pad, best_d, best_i, on_node);
                    if (ci + r >= i0 && ci + r <= i1) Scan_Cell(ci + r, j, gx, gy, pad, best_d, best_i, on_node);
                }
            }
        }
        if (on_node >= 0) return points_[static_cast<std::size_t>(on_node)].Z;
        double nearest = std::numeric_limits<double>::max();
        for (int k = 0; k < 8; ++k)
            if (best_i[k] >= 0) nearest = std::min(nearest, best_d[k]);
        double sum_w = 0, sum_wz = 0;
        for (int k = 0; k < 8; ++k) {
            if (best_i[k] < 0) continue;
            // Scaling by the nearest distance keeps the weights at 1 or below, however small the
            // distances. Points at 1 and 2 with Z 10 and 20 weigh 1 and 0.25, giving 15 / 1.25 =
            // 12.
            const double ratio = nearest / best_d[k];
            const double w = ratio * ratio;
            sum_w += w;
            sum_wz += w * points_[static_cast<std::size_t>(best_i[k])].Z;
        }
        return sum_w > 0 ? sum_wz / sum_w : No_Data_Value;
    }

private:
    std::size_t Cell_Of(const xyz_type& p) const
    {
        // The clamp catches quotients that rounding pushes past the last bucket.
        const int i = std::min(cols_ - 1, std::max(0, static_cast<int>((p.X - x0_) / size_)));
        const int j = std::min(rows_ - 1, std::max(0, static_cast<int>((p.Y - y0_) / size_)));
        return static_cast<std::size_t>(j) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(i);
    }
    // The node's bucket, moved to just outside the buckets when it lies beyond them: distances
    // to every bucket are still at least (ring - 1) bucket sides.
    int Clamped_Cell(double v, double origin, int count) const
    {
        const double c = std::floor((v - origin) / size_);
        // Limited while still a double, because the quotient of a very distant node may not fit an
        // int.
        return static_cast<int>(std::min<double>(count, std::max<double>(-1, c)));
    }

    // The buckets (i0, i1, j0, j1) that the closed wedge of octant k around the node reaches: the
    // buckets' rectangle, widened by pad, clipped by the wedge's two half-planes. False when
    // nothing is left.
    bool Wedge_Box(int k, double gx, double gy, double pad, int* out) const
    {
        const double ax = x0_ - gx - pad, bx = x0_ + cols_ * size_ - gx + pad;
        const double ay = y0_ - gy - pad, by = y0_ + rows_ * size_ - gy + pad;
        // Coordinates are relative to the node, so the wedge's tip is the origin. Each of the two
        // cuts adds at most one corner to the convex shape, so eight places are enough.
        double px[8] = {ax, bx, bx, ax}, py[8] = {ay, ay, by, by};
        int n = 4;
        const double* u = Direction(k);
        const double* v = Direction(k + 1);
        // Left of u (counter-clockwise side), then right of v.
        const double planes[2][2] = {{-u[1], u[0]}, {v[1], -v[0]}};
        for (const auto& nrm : planes) {
            double qx[8], qy[8];
            int m = 0;
            for (int a = 0; a < n; ++a) {
                const int b = (a + 1) % n;
                const double sa = nrm[0] * px[a] + nrm[1] * py[a], sb = nrm[0] * px[b] + nrm[1] * py[b];
                if (sa >= 0) qx[m] = px[a], qy[m++] = py[a];
                if ((sa >= 0) != (sb >= 0)) {
                    // The ends lie on different sides, so the divisor is not zero; sa = 3 and sb =
                    // -1 put the crossing at 0.75 of the edge.
                    const double t = sa / (sa - sb);
                    qx[m] = px[a] + t * (px[b] - px[a]), qy[m++] = py[a] + t * (py[b] - py[a]);
                }
            }
            n = m;
            std::copy(qx, qx + m, px);
            std::copy(qy, qy + m, py);
            if (n == 0) return false;
        }
        double lx = px[0], hx = px[0], ly = py[0], hy = py[0];
        for (int a = 1; a < n; ++a) {
            lx = std::min(lx, px[a]), hx = std::max(hx, px[a]);
            ly = std::min(ly, py[a]), hy = std::max(hy, py[a]);
        }
        const auto index = [this](double rel, double node, double origin, int count) {
            const double c = std::floor((rel + node - origin) / size_);
            return static_cast<int>(std::min<double>(count - 1, std::max<double>(0, c)));
        };
        out[0] = index(lx - pad, gx, x0_, cols_), out[1] = index(hx + pad, gx, x0_, cols_);
        out[2] = index(ly - pad, gy, y0_, rows_), out[3] = index(hy + pad, gy, y0_, rows_);
        return true;
    }

    static const double* Direction(int k)
    {
        static const double h = std::sqrt(0.5);
        // The first direction is repeated at the end so that octant 7 can ask for Direction(k +
        // 1).
        static const double dir[9][2] = {{1, 0}, {h, h}, {0, 1}, {-h, h}, {-1, 0}, {-h, -h}, {0, -1}, {h, -h}, {1, 0}};
        return dir[k];
    }

    void Scan_Cell(int i, int j, double gx, double gy, double pad, double* best_d, std::int32_t* best_i,
                   std::int32_t& on_node) const
    {
        const std::size_t cell = static_cast<std::size_t>(j) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(i);
        const std::size_t first = start_[cell], end = start_[cell + 1];
        if (first == end) return;
        const double rx0 = x0_ + i * size_ - gx - pad, rx1 = x0_ + (i + 1) * size_ - gx + pad;
        const double ry0 = y0_ + j * size_ - gy - pad, ry1 = y0_ + (j + 1) * size_ - gy + pad;
        const double ex = std::max({0.0, rx0, -rx1}), ey = std::max({0.0, ry0, -ry1});
        const double near = std::sqrt(ex * ex + ey * ey);
        // Once a point on the node is known, only buckets touching the node can hold another one
        // with a lower index.
        if (on_node >= 0) {
            if (near > 0) return;
        } else if (!May_Improve(rx0, rx1, ry0, ry1, near, best_d, best_i)) {
            return;
        }
        for (std::size_t m = first; m < end; ++m) {
            const std::int32_t idx = members_[m];
            const xyz_type& p = points_[static_cast<std::size_t>(idx)];
            const double dx = p.X - gx, dy = p.Y - gy;
            const double d = std::sqrt(dx * dx + dy * dy);
            if (d == 0) {
                if (on_node < 0 || idx < on_node) on_node = idx;
                continue;
            }
            double angle = std::atan2(dy, dx);
            if (angle < 0) angle += 2 * Pi;
            // Octants count counter-clockwise from the positive X axis: an offset of (-1, 2) is at
            // about 117 degrees, octant 2. A tiny negative angle can round to a full turn, which
            // the limit puts into octant 7.
            const int k = std::min(7, std::max(0, static_cast<int>(angle / (Pi / 4))));
            // Equal distances go to the lower index, so the result does not depend on the order in
            // which buckets are scanned.
            if (d < best_d[k] || (d == best_d[k] && idx < best_i[k])) {
                best_d[k] = d;
                best_i[k] = idx;
            }
        }
    }

    // Whether the rectangle (relative to the node) reaches an octant whose nearest point is not
    // nearer than the rectangle: it must touch both half-planes of the octant's wedge and the
    // wedge's quadrant side in X and Y.
    static bool May_Improve(double x0, double x1, double y0, double y1, double near, const double* best_d,
                            const std::int32_t* best_i)
    {
        const double cx[4] = {x0, x1, x1, x0}, cy[4] = {y0, y0, y1, y1};
        for (int k = 0; k < 8; ++k) {
            // Only a strictly farther rectangle is ruled out; one at the same distance may hold a
            // lower index.
            if (best_i[k] >= 0 && near > best_d[k]) continue;
            if ((k <= 1 || k >= 6) ? x1 < 0 : x0 > 0) continue;
            if (k <= 3 ? y1 < 0 : y0 > 0) continue;
            bool left = false, right = false;
            // Testing the corners is enough, since a rectangle reaches a half-plane only if one of
            // its corners does. The two sides may be met by different corners, so a true result
            // can cost a needless scan but a false one loses no point.
            for (int c = 0; c < 4; ++c) {
                const double* u = Direction(k);
                const double* v = Direction(k + 1);
                if (u[0] * cy[c] - u[1] * cx[c] >= 0) left = true;
                if (cx[c] * v[1] - cy[c] * v[0] >= 0) right = true;
            }
            if (left && right) return true;
        }
        return false;
    }

    const std::vector<xyz_type>& points_;
    double x0_ = 0, y0_ = 0, size_ = 1;
    int cols_ = 1, rows_ = 1;
    std::vector<std::size_t> start_;
    std::vector<std::int32_t> members_;
};

}  // namespace

bool Fill_Octant_Nodes(TVN_Grid& Grid, const std::vector<xyz_type>& Points)
{
    // Nothing to fill counts as success; the check also keeps an empty vector away from TBuckets.
    if (Points.empty() || Grid.X_Nodes < 1 || Grid.Y_Nodes < 1) return true;
    const TBuckets buckets(Points);
    // Each call writes only to the nodes of its own x and just reads the buckets, so the columns
    // do not depend on each other. Values come from Points alone, never from nodes already filled.
    return VN_MultiThread(
        0, Grid.X_Nodes - 1,
        [&](int x) {
            const double gx = Grid.X_Global(x);
            for (int y = 0; y < Grid.Y_Nodes; ++y) {
                if (!TVN_Grid::Is_Null(Grid.Node(x, y))) continue;
                const double v = buckets.Node_Value(gx, Grid.Y_Global(y));
                if (v > No_Data_Limit) Grid.Save_Node(x, y, v);
            }
        },
        "Filling the missing nodes ...");
}
