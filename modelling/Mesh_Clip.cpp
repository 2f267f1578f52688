/*
 * Cuts a triangle mesh to the inside of a simple polygon and returns the result as a new mesh. The
 * polygon is checked, cleaned and split into counter-clockwise mask triangles, whose total area
 * must match its own. Each mesh triangle is then clipped against every mask it may overlap, and
 * the convex pieces are split into triangles again. Working with convex masks is what lets a plain
 * edge-by-edge clip handle concave polygons.
 */
#include "modelling/Mesh_Clip.h"

#include "modelling/Poly_Triangulate.h"
#include "platform/Exceptions.h"

#include <algorithm>
#include <cmath>

namespace {

// Positive when b points to the left of a. For two sides of a triangle it is twice the signed
// area.
double Cross(double ax, double ay, double bx, double by) { return ax * by - ay * bx; }

// Holds one convex piece during clipping. Cutting a convex piece by a straight line adds at most
// one vertex, so a triangle cut by three mask edges has at most 6 and fits in the 8 places.
struct TClip_Buffer {
    xyz_type P[8];
    int Count = 0;
    void Add(const xyz_type& p)
    {
        if (Count >= 8) throw EInvalidOperation("Polygon clipping buffer overflow.");
        P[Count++] = p;
    }
};

// t is an area tolerance, as the cross product is length times distance from the line, while eps
// is a plain distance for the bounding box test. The box limits the infinite line to the segment.
bool On_Segment(const xy_type& X, const xy_type& U, const xy_type& V, double t, double eps)
{
    if (std::fabs(Cross(V.X - U.X, V.Y - U.Y, X.X - U.X, X.Y - U.Y)) > t) return false;
    return X.X >= std::min(U.X, V.X) - eps && X.X <= std::max(U.X, V.X) + eps && X.Y >= std::min(U.Y, V.Y) - eps &&
           X.Y <= std::max(U.Y, V.Y) + eps;
}

// A true crossing needs the ends of each segment clearly on opposite sides of the other. The end
// point tests then catch touching and overlapping segments, which give products near zero.
bool Edges_Meet(const xy_type& P, const xy_type& Q, const xy_type& R, const xy_type& S, double t, double eps)
{
    const double a = Cross(Q.X - P.X, Q.Y - P.Y, R.X - P.X, R.Y - P.Y);
    const double b = Cross(Q.X - P.X, Q.Y - P.Y, S.X - P.X, S.Y - P.Y);
    const double c = Cross(S.X - R.X, S.Y - R.Y, P.X - R.X, P.Y - R.Y);
    const double d = Cross(S.X - R.X, S.Y - R.Y, Q.X - R.X, Q.Y - R.Y);
    if (((a > t && b < -t) || (a < -t && b > t)) && ((c > t && d < -t) || (c < -t && d > t))) return true;
    return On_Segment(R, P, Q, t, eps) || On_Segment(S, P, Q, t, eps) || On_Segment(P, R, S, t, eps) ||
           On_Segment(Q, R, S, t, eps);
}

}  // namespace

std::unique_ptr<TTriangleList> Clip_TriList_To_Polygon(TTriangleList* Mesh, const TXYArray& Polygon,
                                                       const TClip_Progress& Progress)
{
    if (!Mesh) throw EArgumentException("No contour mesh is available.");
    if (Polygon.size() < 3) throw EArgumentException("Select a polygon with at least three vertices.");
    double px0 = 1e300, px1 = -1e300, py0 = 1e300, py1 = -1e300;
    for (const xy_type& v : Polygon) {
        if (!std::isfinite(v.X) || !std::isfinite(v.Y) || v.X <= -1e26 || v.Y <= -1e26)
            throw EArgumentException("The clipping polygon contains invalid coordinates.");
        px0 = std::min(px0, v.X);
        px1 = std::max(px1, v.X);
        py0 = std::min(py0, v.Y);
        py1 = std::max(py1, v.Y);
    }
    const double E = std::max(px1 - px0, py1 - py0);
    if (E <= 0) throw EArgumentException("The clipping polygon has no area.");
    // Tolerances scale with the polygon: for an extent of 1000, eps is 1e-9 as a length and
    // area_tol 1e-6 as an area. The floor of 1e-10 keeps eps from vanishing for tiny polygons.
    const double eps = std::max(E * 1e-12, 1e-10);
    const double area_tol = eps * E;
    // The checks work relative to the first vertex, because products of large map coordinates
    // would lose the digits these small tolerances depend on.
    const double x0 = Polygon[0].X, y0 = Polygon[0].Y;

    std::vector<xy_type> w;
    for (const xy_type& v : Polygon) {
        const xy_type r{v.X - x0, v.Y - y0};
        if (!w.empty() && std::fabs(r.X - w.back().X) <= eps && std::fabs(r.Y - w.back().Y) <= eps) continue;
        w.push_back(r);
    }
    // A polygon may repeat its first point at the end. Keeping it would create an edge of no
    // length and upset the test for self-contact.
    if (w.size() > 1 && std::fabs(w.back().X - w.front().X) <= eps && std::fabs(w.back().Y - w.front().Y) <= eps)
        w.pop_back();
    if (w.size() < 3) throw EArgumentException("The clipping polygon needs three distinct vertices.");

    const size_t n = w.size();
    // Becomes twice the signed area of the polygon; its sign only tells the direction of the
    // vertices.
    double S = 0;
    for (size_t i = 0; i < n; ++i) {
        const xy_type& P = w[i];
        const xy_type& Q = w[(i + 1) % n];
        S += P.X * Q.Y - Q.X * P.Y;
        for (size_t j = i + 1; j < n; ++j) {
            // Neighbouring edges share a vertex, as do the first and the last, and would be
            // reported as touching.
            if (j == i + 1 || (i == 0 && j == n - 1)) continue;
            if (Edges_Meet(P, Q, w[j], w[(j + 1) % n], area_tol, eps))
                throw EArgumentException("The clipping polygon crosses or touches itself. Use a simple polygon.");
        }
    }
    if (std::fabs(S) <= area_tol) throw EArgumentException("The clipping polygon has no usable area.");

    TfPolyToTri tri;
    const TfTriList t = tri.Triangulate(w);
    if (t.size() < 3 || t.size() % 3 != 0) throw EArgumentException("Unable to triangulate the clipping polygon.");
    std::vector<TMaskTriangle> masks;
    double T = 0;
    for (size_t k = 0; k < t.size(); k += 3) {
        xy_type A = t[k], B = t[k + 1], C = t[k + 2];
        double c = Cross(B.X - A.X, B.Y - A.Y, C.X - A.X, C.Y - A.Y);
        // Every mask must run counter-clockwise, because the clipping below takes the left side of
        // each edge as inside.
        if (c < 0) {
            std::swap(B, C);
            c = -c;
        }
        T += c;
        TMaskTriangle m{};
        m.P[0] = {A.X + x0, A.Y + y0};
        m.P[1] = {B.X + x0, B.Y + y0};
        m.P[2] = {C.X + x0, C.Y + y0};
        m.West = std::min({m.P[0].X, m.P[1].X, m.P[2].X});
        m.East = std::max({m.P[0].X, m.P[1].X, m.P[2].X});
        m.South = std::min({m.P[0].Y, m.P[1].Y, m.P[2].Y});
        m.North = std::max({m.P[0].Y, m.P[1].Y, m.P[2].Y});
        masks.push_back(m);
    }
    // T and S are both doubled areas, so they compare directly. A 10 by 10 square has S = 200 and
    // two triangles of 100 each; a missing triangle would leave a hole in the clipped mesh.
    if (std::fabs(T - std::fabs(S)) > std::max(area_tol, std::fabs(S) * 1e-8))
        throw EArgumentException("The clipping polygon could not be triangulated completely.");

    auto result = std::make_unique<TTriangleList>("GridMapPolygonClip", "Clipped display mesh");
    const std::int32_t count = Mesh->Population();
    const double eps2 = eps * eps;
    for (std::int32_t ti = 0; ti < count; ++ti) {
        if (Progress && ti % 1024 == 0) Progress(ti, count);
        triangle_item_type tr{};
        Mesh->Load(ti, tr);
        const double tw = std::min({tr.P1.X, tr.P2.X, tr.P3.X}), te = std::max({tr.P1.X, tr.P2.X, tr.P3.X});
        const double ts = std::min({tr.P1.Y, tr.P2.Y, tr.P3.Y}), tn = std::max({tr.P1.Y, tr.P2.Y, tr.P3.Y});
        if (te < px0 || tw > px1 || tn < py0 || ts > py1) continue;
        for (const TMaskTriangle& m : masks) {
            if (te < m.West || tw > m.East || tn < m.South || ts > m.North) continue;
            TClip_Buffer cur;
            cur.Add(tr.P1);
            cur.Add(tr.P2);
            cur.Add(tr.P3);
            // Each pass keeps the part of the piece to the left of one mask edge. Once nothing is
            // left, the remaining edges are skipped.
            for (int e = 0; e < 3 && cur.Count > 0; ++e) {
                const xy_type& A = m.P[e];
                const xy_type& B = m.P[(e + 1) % 3];
                auto d = [&](const xyz_type& p) { return Cross(B.X - A.X, B.Y - A.Y, p.X - A.X, p.Y - A.Y); };
                TClip_Buffer next;
                // Starting from the last vertex makes the closing side of the piece part of the
                // walk.
                xyz_type prev = cur.P[cur.Count - 1];
                double dp = d(prev);
                for (int k = 0; k < cur.Count; ++k) {
                    const xyz_type& c = cur.P[k];
                    const double dc = d(c);
                    if ((dp >= 0) != (dc >= 0)) {
                        // The distances have different signs here, so the divisor is not zero.
                        // With dp = 6 and dc = -2, f is 0.75 and the cut lies three quarters of
                        // the way to c. Z is interpolated with it, which keeps the cut on the
                        // original triangle.
                        const double f = dp / (dp - dc);
                        next.Add({prev.X + f * (c.X - prev.X), prev.Y + f * (c.Y - prev.Y), prev.Z + f * (c.Z - prev.Z)});
                    }
                    // Added after the cut point, so that the vertices stay in order around the
                    // piece.
                    if (dc >= 0) next.Add(c);
                    prev = c;
                    dp = dc;
                }
                cur = next;
            }
            for (int k = 1; k + 1 < cur.Count; ++k) {
                const xyz_type& p0 = cur.P[0];
                const xyz_type& p1 = cur.P[k];
                const xyz_type& p2 = cur.P[k + 1];
                // Drops pieces with almost no area, such as those from a triangle that only
                // touches a mask along an edge.
                if (std::fabs(Cross(p1.X - p0.X, p1.Y - p0.Y, p2.X - p0.X, p2.Y - p0.Y)) <= eps2) continue;
                result->Add(p0, p1, p2);
            }
        }
    }
    // The range is that of the whole source mesh, even if the clipped part covers less of it or is
    // empty.
    result->Z_Min = Mesh->Z_Min;
    result->Z_Max = Mesh->Z_Max;
    if (Progress) Progress(count, count);
    return result;
}
