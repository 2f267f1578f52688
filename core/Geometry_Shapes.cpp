#include "core/Geometry_Shapes.h"

#include "core/Geometry.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {


int Sign(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

bool In_Closed(double v, double a, double b) { return std::min(a, b) <= v && v <= std::max(a, b); }

// Intersection of an edge (first) with a segment; writes the point only on success.
bool Edge_Hit(double ex1, double ey1, double ex2, double ey2, double x1, double y1, double x2, double y2,
              xy_type& p)
{
    double ix = 0, iy = 0;
    if (!Segment_Intersection(ex1, ey1, ex2, ey2, x1, y1, x2, y2, ix, iy))
        return false;
    p = {ix, iy};
    return true;
}

// The first crossing of the segment with the rectangle's edges in the connector order.
void Connector_Point(const Rectangle_Type& r, const xy_type& a, const xy_type& b, xy_type& p)
{
    const double e[4][4] = {{r.X_Min, r.Y_Min, r.X_Min, r.Y_Max},
                            {r.X_Min, r.Y_Max, r.X_Max, r.Y_Max},
                            {r.X_Max, r.Y_Max, r.X_Max, r.Y_Min},
                            {r.X_Max, r.Y_Min, r.X_Min, r.Y_Min}};
    for (const auto& s : e)
        if (Edge_Hit(s[0], s[1], s[2], s[3], a.X, a.Y, b.X, b.Y, p))
            return;
}

double Length_Of(const xyz_type& v) { return std::sqrt(v.X * v.X + v.Y * v.Y + v.Z * v.Z); }

// 3x3 minor of a row-major n x n matrix without row 0 and column col.
template <int N, typename Sub>
Sub Minor(const double* m, int col)
{
    Sub s{};
    int k = 0;
    for (int r = 1; r < N; ++r)
        for (int c = 0; c < N; ++c)
            if (c != col)
                s.m[k++] = m[r * N + c];
    return s;
}

} // namespace

// ------------------------------------------------------------ vector algebra

xyz_type XYZ_Add(const xyz_type& a, const xyz_type& b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }
xyz_type XYZ_Subtract(const xyz_type& a, const xyz_type& b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
xyz_type XYZ_Scale(const xyz_type& a, double f) { return {a.X * f, a.Y * f, a.Z * f}; }
double Dot_Product(const xyz_type& a, const xyz_type& b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }

xyz_type Cross_Product(const xyz_type& a, const xyz_type& b)
{
    return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}

TXYZ_Type Cross_Product_3(const TXYZ_Type& a, const TXYZ_Type& b)
{
    return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}

xyz_type Normalize_XYZ(const xyz_type& v)
{
    const double len = XYZ_Distance({0, 0, 0}, v);
    if (std::fabs(len) <= 1e-7)
        return v;
    return {v.X / len, v.Y / len, v.Z / len};
}

double Cross_2D(double a, double b, double c, double d) { return a * d - b * c; }
double Cross_2D_Vectors(const xy_type& u, const xy_type& v) { return u.X * v.Y - u.Y * v.X; }
int Turn_Sign(const xy_type& A, const xy_type& B, const xy_type& C) { return Sign(Cross_2D_Vectors(A - B, C - B)); }

bool Left_Of_Line(const xy_type& P, const xy_type& A, const xy_type& B)
{
    return (A.X - P.X) * (B.Y - A.Y) - (B.X - A.X) * (A.Y - P.Y) > 0;
}

double Det3(const matrix3_type& t)
{
    const double* m = t.m;
    return m[0] * m[4] * m[8] + m[1] * m[5] * m[6] + m[2] * m[3] * m[7] - m[2] * m[4] * m[6] -
           m[0] * m[5] * m[7] - m[1] * m[3] * m[8];
}

double Det4(const matrix4_type& t)
{
    double d = 0;
    for (int c = 0; c < 4; ++c) {
        const double term = t.m[c] * Det3(Minor<4, matrix3_type>(t.m, c));
        d += (c % 2 == 0) ? term : -term;
    }
    return d;
}

double Det5(const matrix5_type& t)
{
    double d = 0;
    for (int c = 0; c < 5; ++c) {
        const double term = t.m[c] * Det4(Minor<5, matrix4_type>(t.m, c));
        d += (c % 2 == 0) ? term : -term;
    }
    return d;
}

void Midpoint_2D(double x1, double y1, double x2, double y2, double& x, double& y)
{
    x = (x1 + x2) * 0.5;
    y = (y1 + y2) * 0.5;
}

void Midpoint_XY(const xy_type& a, const xy_type& b, xy_type& m) { Midpoint_2D(a.X, a.Y, b.X, b.Y, m.X, m.Y); }

void Midpoint_XYZ(const xyz_type& a, const xyz_type& b, xyz_type& m)
{
    m = {(a.X + b.X) / 2, (a.Y + b.Y) / 2, (a.Z + b.Z) / 2};
}

// ------------------------------------------------------------ point tests and distances

bool Point_In_Rectangle(const xy_type& p, const Rectangle_Type& r)
{
    return r.X_Min <= p.X && p.X <= r.X_Max && r.Y_Min <= p.Y && p.Y <= r.Y_Max;
}

bool Point_In_Int_Rect(int x, int y, const TRect& r) { return r.Left <= x && x <= r.Right && r.Top <= y && y <= r.Bottom; }
bool Point_In_Int_Rect(const TPoint& p, const TRect& r) { return Point_In_Int_Rect(p.X, p.Y, r); }

bool Point_Near_Int_Rect(int x, int y, const TRect& r, int margin)
{
    return x + margin >= r.Left && x - margin <= r.Right && y + margin >= r.Top && y - margin <= r.Bottom;
}

bool Point_Near_Int_Rect(const TPoint& p, const TRect& r, int margin) { return Point_Near_Int_Rect(p.X, p.Y, r, margin); }

bool Point_In_Polygon(const xy_type& p, const xy_type* v, int n)
{
    if (n <= 2 || !v)
        return false;
    bool inside = false;
    for (int i = 0, j = n - 1; i < n; j = i++) {
        const bool straddles = (v[i].Y <= p.Y && p.Y < v[j].Y) || (v[j].Y <= p.Y && p.Y < v[i].Y);
        if (straddles && (v[j].X - v[i].X) * (p.Y - v[i].Y) / (v[j].Y - v[i].Y) > p.X - v[i].X)
            inside = !inside;
    }
    return inside;
}

bool Point_In_Polygon(const xy_type& p, const TXYArray& v, int n)
{
    return Point_In_Polygon(p, v.data(), std::min<int>(n, static_cast<int>(v.size())));
}

bool Point_In_Triangle(double x1, double y1, double x2, double y2, double x3, double y3, double px, double py)
{
    const int h = Sign((x2 - x1) * (py - y1) - (px - x1) * (y2 - y1));
    const int l = Sign((x3 - x2) * (py - y2) - (px - x2) * (y3 - y2));
    const int m = Sign((x1 - x3) * (py - y3) - (px - x3) * (y1 - y3));
    return h == l && l == m;
}

double Point_Line_Distance(const xy_type& A, const xy_type& B, const xy_type& P)
{
    const double len = std::sqrt((A.X - B.X) * (A.X - B.X) + (A.Y - B.Y) * (A.Y - B.Y));
    return std::fabs((A.Y - B.Y) * P.X + (B.X - A.X) * P.Y + (A.X * B.Y - B.X * A.Y)) / len;
}

double Int_Point_Line_Distance(const TPoint& A, const TPoint& B, const TPoint& P)
{
    return Point_Line_Distance({double(A.X), double(A.Y)}, {double(B.X), double(B.Y)}, {double(P.X), double(P.Y)});
}

bool Point_Near_Line(const xy_type& A, const xy_type& B, const xy_type& P, double tolerance)
{
    return tolerance >= Point_Line_Distance(A, B, P);
}

bool Int_Point_Near_Line(const TPoint& A, const TPoint& B, const TPoint& P, int tolerance)
{
    return Int_Point_Line_Distance(A, B, P) <= tolerance;
}

bool Collinear_Within(const xy_type& A, const xy_type& B, const xy_type& P, double tolerance)
{
    return std::fabs(A.X * B.Y + B.X * P.Y + P.X * A.Y - P.X * B.Y - B.X * A.Y - A.X * P.Y) <= tolerance;
}

bool Point_Within_Segment_Span(const xy_type& A, const xy_type& B, const xy_type& P)
{
    const double dx = std::fabs(A.X - B.X), dy = std::fabs(A.Y - B.Y);
    const bool in_x = In_Closed(P.X, A.X, B.X), in_y = In_Closed(P.Y, A.Y, B.Y);
    if (dx > 10 * dy)
        return in_x;
    if (dy > 10 * dx)
        return in_y;
    return in_x && in_y;
}

bool Point_On_Segment(const xy_type& P, const xy_type& A, const xy_type& B)
{
    double d = 0;
    return Foot_Distance(A, B, P, d) && d <= 1e-7;
}

bool XYZ_In_Box(const xyz_type& lo, const xyz_type& hi, const xyz_type& P)
{
    return lo.X <= P.X && P.X <= hi.X && lo.Y <= P.Y && P.Y <= hi.Y && lo.Z <= P.Z && P.Z <= hi.Z;
}

bool Point_Near_Segment_3D(const xyz_type& A, const xyz_type& B, double radius, const xyz_type& P)
{
    const xyz_type ab = XYZ_Subtract(B, A), ap = XYZ_Subtract(P, A);
    const double t = Dot_Product(ap, ab);
    if (t < 0)
        return false;
    const double len = XYZ_Distance(A, B);
    const double m = len * len;
    if (t > m)
        return false;
    if (m == 0)
        return true;
    return radius * radius >= Dot_Product(ap, ap) - t * t / m;
}

bool Point_Near_Segment_3D(const xyz_type& A, const xyz_type& B, double radius, const xyzg_type& P)
{
    return Point_Near_Segment_3D(A, B, radius, xyz_type{P.X, P.Y, P.Z});
}

bool Distance_To_Segment_3D(const xyz_type& A, const xyz_type& B, const xyz_type& P, double& distance)
{
    const xyz_type ab = XYZ_Subtract(B, A), ap = XYZ_Subtract(P, A);
    const double t = Dot_Product(ap, ab);
    if (t < 0)
        return false;
    const double len = XYZ_Distance(A, B);
    const double m = len * len;
    if (t > m)
        return false;
    const double q = m > 0 ? Dot_Product(ap, ap) - t * t / m : 0;
    distance = q > 0 ? std::sqrt(q) : 0;
    return true;
}

bool Segment_Near_Box(const xyz_type& A, const xyz_type& B, double radius, double x_min, double x_max,
                      double y_min, double y_max, double z_min, double z_max)
{
    const auto near = [&](double x, double y, double z) {
        double d = 0;
        return Distance_To_Segment_3D(A, B, {x, y, z}, d) && d <= radius;
    };
    if (near((x_min + x_max) / 2, (y_min + y_max) / 2, (z_min + z_max) / 2))
        return true;
    for (double z : {z_min, z_max})
        if (near(x_min, y_min, z) || near(x_min, y_max, z) || near(x_max, y_max, z) || near(x_max, y_min, z))
            return true;
    return false;
}

double Tetrahedron_Volume(const xyz_type& p0, const xyz_type& p1, const xyz_type& p2, const xyz_type& p3)
{
    const double d01 = XYZ_Distance_Squared(p0, p1), d02 = XYZ_Distance_Squared(p0, p2);
    const double d03 = XYZ_Distance_Squared(p0, p3), d12 = XYZ_Distance_Squared(p1, p2);
    const double d13 = XYZ_Distance_Squared(p1, p3), d23 = XYZ_Distance_Squared(p2, p3);
    const double det = Det5(New_Matrix5({0, d01, d02, d03, 1, d01, 0, d12, d13, 1, d02, d12, 0, d23, 1, d03, d13,
                                         d23, 0, 1, 1, 1, 1, 1, 0}));
    // Rounding can leave a flat tetrahedron slightly negative.
    return det > 0 ? std::sqrt(det / 288) : 0;
}

int Point_In_Tetrahedron(const xyz_type& P, const xyz_type& A, const xyz_type& B, const xyz_type& C,
                         const xyz_type& D)
{
    const double V = Tetrahedron_Volume(A, B, C, D);
    if (std::fabs(V) <= 1e-7)
        return -1;
    const double V1 = Tetrahedron_Volume(P, B, C, D);
    if (V < V1)
        return 0;
    const double V2 = Tetrahedron_Volume(A, P, C, D);
    if (V < V1 + V2)
        return 0;
    const double V3 = Tetrahedron_Volume(A, B, P, D);
    if (V < V1 + V2 + V3)
        return 0;
    const double V4 = Tetrahedron_Volume(A, B, C, P);
    return V1 + V2 + V3 + V4 <= 1.001 * V ? 1 : 0;
}

bool Same_Segment_3D(const xyz_type& A1, const xyz_type& A2, const xyz_type& B1, const xyz_type& B2)
{
    const auto same = [](const xyz_type& a, const xyz_type& b) {
        return std::fabs(a.X - b.X) <= 1e-7 && std::fabs(a.Y - b.Y) <= 1e-7 && std::fabs(a.Z - b.Z) <= 1e-7;
    };
    return (same(A1, B1) && same(A2, B2)) || (same(A1, B2) && same(A2, B1));
}

// ------------------------------------------------------------ feet and stations

bool Perpendicular_Foot(double x1, double y1, double x2, double y2, double px, double py, double& fx, double& fy)
{
    double lo = 0, hi = 0;
    if (x1 == x2) {
        fx = x1;
        fy = py;
        Order_Pair_Tolerant(y1, y2, lo, hi);
        return lo <= py && py <= hi;
    }
    if (y1 != y2) {
        // Projection onto the segment's direction: the slope form loses every digit when the
        // leg is nearly horizontal (its normal's slope is then huge).
        const double dx = x2 - x1, dy = y2 - y1;
        const double t = ((px - x1) * dx + (py - y1) * dy) / (dx * dx + dy * dy);
        fx = x1 + t * dx;
        fy = y1 + t * dy;
    } else {
        fx = px;
        fy = y1;
    }
    Order_Pair_Tolerant(x1, x2, lo, hi);
    return lo <= fx && fx <= hi;
}

bool Segment_Perpendicular_Foot(const xy_type& A, const xy_type& B, const xy_type& P, xy_type& foot)
{
    return Perpendicular_Foot(A.X, A.Y, B.X, B.Y, P.X, P.Y, foot.X, foot.Y);
}

bool Foot_Distance(const xy_type& A, const xy_type& B, const xy_type& P, double& distance)
{
    xy_type foot{0, 0};
    const bool within = Segment_Perpendicular_Foot(A, B, P, foot);
    distance = XY_Distance(P, foot);
    return within;
}

void Station_On_Segment(double x1, double y1, double x2, double y2, double px, double py, double pz,
                        bool& on_segment, double& station, double& z)
{
    double fx = 0, fy = 0;
    Perpendicular_Foot(x1, y1, x2, y2, px, py, fx, fy);
    z = pz;
    const double f = Distance_2D(fx, fy, x1, y1), g = Distance_2D(fx, fy, x2, y2);
    const double L = Distance_2D(x1, y1, x2, y2);
    if (L == 0) {
        station = -f;
        on_segment = false;
    } else if (std::fabs(L - (f + g)) / L > 0.01) {
        on_segment = false;
        station = f < g ? -f : f;
    } else {
        station = f;
        on_segment = true;
    }
}

// ------------------------------------------------------------ intersections and clipping

bool Segment_Intersection(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                          double y4, double& ix, double& iy)
{
    const double dx1 = x2 - x1, dy1 = y2 - y1, dx2 = x4 - x3, dy2 = y4 - y3;
    const double D = dx2 * dy1 - dy2 * dx1;
    // Parallel when the sine of the angle between them is within 1e-7.
    if (!(std::fabs(D) > 1e-7 * std::hypot(dx1, dy1) * std::hypot(dx2, dy2)))
        return false;
    const double ua = (dx2 * (y3 - y1) - dy2 * (x3 - x1)) / D;
    if (ua < 0 || ua > 1)
        return false;
    const double ub = (dx1 * (y3 - y1) - dy1 * (x3 - x1)) / D;
    if (ub < 0 || ub > 1)
        return false;
    ix = x1 + dx1 * ua;
    iy = y1 + dy1 * ua;
    if (std::fabs(ix) <= 1e-7)
        ix = 0;
    if (std::fabs(iy) <= 1e-7)
        iy = 0;
    return true;
}

bool Segment_Pair_Intersection(const xy_type& A1, const xy_type& A2, const xy_type& B1, const xy_type& B2,
                               xy_type& point)
{
    const std::pair<const xy_type*, const xy_type*> ends[4] = {{&A1, &B1}, {&A1, &B2}, {&A2, &B1}, {&A2, &B2}};
    for (const auto& e : ends)
        if (Same_XY(*e.first, *e.second)) {
            point = *e.first;
            return true;
        }
    const double D = (B2.Y - B1.Y) * (A2.X - A1.X) - (B2.X - B1.X) * (A2.Y - A1.Y);
    if (D == 0)
        return false;
    const double ua = ((B2.X - B1.X) * (A1.Y - B1.Y) - (B2.Y - B1.Y) * (A1.X - B1.X)) / D;
    const double ub = ((A2.X - A1.X) * (A1.Y - B1.Y) - (A2.Y - A1.Y) * (A1.X - B1.X)) / D;
    if (!(ua > 0 && ua < 1 && ub > 0 && ub < 1))
        return false;
    point = {A1.X + ua * (A2.X - A1.X), A1.Y + ua * (A2.Y - A1.Y)};
    return true;
}

void Rectangle_Connector_Points(const Rectangle_Type& r1, const Rectangle_Type& r2, xy_type& p1, xy_type& p2)
{
    const xy_type c1 = r1.CenterPoint(), c2 = r2.CenterPoint();
    p1 = c1;
    Connector_Point(r1, c1, c2, p1);
    p2 = c2;
    Connector_Point(r2, c1, c2, p2);
}

void Clip_Segment_To_Rectangle(double x1, double y1, double x2, double y2, double corner_x1, double corner_y1,
                               double corner_x2, double corner_y2, double& cx1, double& cy1, double& cx2,
                               double& cy2, bool& visible, bool& clipped)
{
    visible = true;
    clipped = true;
    double xa = corner_x1, xb = corner_x2, ya = corner_y1, yb = corner_y2;
    Order_Pair(xa, xb);
    Order_Pair(ya, yb);
    const auto inside = [&](double x, double y) { return xa <= x && x <= xb && ya <= y && y <= yb; };
    const bool in1 = inside(x1, y1), in2 = inside(x2, y2);

    // Crossings with the top, bottom, left and right edges.
    xy_type hit[4]{};
    bool has[4];
    has[0] = Edge_Hit(xa, yb, xb, yb, x1, y1, x2, y2, hit[0]);
    has[1] = Edge_Hit(xa, ya, xb, ya, x1, y1, x2, y2, hit[1]);
    has[2] = Edge_Hit(xa, ya, xa, yb, x1, y1, x2, y2, hit[2]);
    has[3] = Edge_Hit(xb, ya, xb, yb, x1, y1, x2, y2, hit[3]);
    // The first crossing from index `from` on, written into (x, y). A crossing at the point
    // `avoid` (the other end already found) is taken only when no other one exists, so an end
    // lying on an edge, or a path through a corner, does not shrink the piece to a point.
    const auto first_from = [&](int from, double& x, double& y, const xy_type& avoid) {
        int pick = -1;
        for (int k = from; k < 4 && pick < 0; ++k)
            if (has[k] && !Same_XY(hit[k], avoid))
                pick = k;
        for (int k = from; k < 4 && pick < 0; ++k)
            if (has[k])
                pick = k;
        if (pick >= 0) {
            x = hit[pick].X;
            y = hit[pick].Y;
        }
    };

    if (in1 && in2) {
        cx1 = x1;
        cy1 = y1;
        cx2 = x2;
        cy2 = y2;
        clipped = false;
    } else if (in1) {
        cx1 = x1;
        cy1 = y1;
        first_from(0, cx2, cy2, {x1, y1});
    } else if (in2) {
        cx2 = x2;
        cy2 = y2;
        first_from(0, cx1, cy1, {x2, y2});
    } else {
        if (has[0]) {
            cx2 = hit[0].X;
            cy2 = hit[0].Y;
            first_from(1, cx1, cy1, hit[0]);
        } else if (has[1]) {
            cx1 = hit[1].X;
            cy1 = hit[1].Y;
            first_from(2, cx2, cy2, hit[1]);
        } else if (has[2]) {
            cx1 = hit[2].X;
            cy1 = hit[2].Y;
            first_from(3, cx2, cy2, hit[2]);
        } else {
            visible = false;
            return;
        }
        // Keep the direction of P1 -> P2.
        if (!(Sign(y1 - y2) == Sign(cy1 - cy2) && Sign(x1 - x2) == Sign(cx1 - cx2))) {
            std::swap(cx1, cx2);
            std::swap(cy1, cy2);
        }
    }
}

bool Segment_Crosses_Rectangle(const Rectangle_Type& r, const xy_type& A, const xy_type& B, xy_type& point)
{
    const double e[4][4] = {{r.X_Min, r.Y_Max, r.X_Min, r.Y_Min},
                            {r.X_Min, r.Y_Max, r.X_Max, r.Y_Max},
                            {r.X_Max, r.Y_Max, r.X_Max, r.Y_Min},
                            {r.X_Max, r.Y_Min, r.X_Min, r.Y_Min}};
    for (const auto& s : e)
        if (Edge_Hit(s[0], s[1], s[2], s[3], A.X, A.Y, B.X, B.Y, point))
            return true;
    return false;
}

bool Segment_Hits_Rectangle(double x1, double y1, double x2, double y2, double xa, double ya, double xb, double yb)
{
    xy_type p{};
    return Edge_Hit(xa, ya, xa, yb, x1, y1, x2, y2, p) || Edge_Hit(xa, yb, xb, yb, x1, y1, x2, y2, p) ||
           Edge_Hit(xb, yb, xb, ya, x1, y1, x2, y2, p) || Edge_Hit(xb, ya, xa, ya, x1, y1, x2, y2, p);
}

int Segment_Box_Crossing(const xyz_type& A, const xyz_type& B, const box_type& box, xyz_type& point)
{
    const double lo[3] = {box.BoxMin.X, box.BoxMin.Y, box.BoxMin.Z};
    const double hi[3] = {box.BoxMax.X, box.BoxMax.Y, box.BoxMax.Z};
    const double a[3] = {A.X, A.Y, A.Z}, b[3] = {B.X, B.Y, B.Z};
    for (int k = 0; k < 3; ++k)
        if ((a[k] < lo[k] && b[k] < lo[k]) || (a[k] > hi[k] && b[k] > hi[k]))
            return 0;
    for (int f = 0; f < 6; ++f) {
        const int k = f % 3;
        const double c = f < 3 ? lo[k] : hi[k];
        const double da = a[k] - c, db = b[k] - c;
        if (da * db >= 0 || std::fabs(da - db) <= 1e-7)
            continue;
        const double s = -da / (db - da);
        const double p[3] = {a[0] + (b[0] - a[0]) * s, a[1] + (b[1] - a[1]) * s, a[2] + (b[2] - a[2]) * s};
        const int u = (k + 1) % 3, v = (k + 2) % 3;
        if (lo[u] < p[u] && p[u] < hi[u] && lo[v] < p[v] && p[v] < hi[v]) {
            point = {p[0], p[1], p[2]};
            return 2;
        }
    }
    return 0;
}

bool Ray_Triangle_Intersection(const xyz_type& O, const xyz_type& d, const xyz_type& V0, const xyz_type& V1,
                               const xyz_type& V2, double& t)
{
    const xyz_type e1 = XYZ_Subtract(V1, V0), e2 = XYZ_Subtract(V2, V0);
    const xyz_type p = Cross_Product(d, e2);
    const double det = Dot_Product(e1, p);
    if (det > -1e-7 && det < 1e-7)
        return false;
    const xyz_type s = XYZ_Subtract(O, V0);
    const double u = Dot_Product(s, p) / det;
    if (u < 0 || u > 1)
        return false;
    const xyz_type q = Cross_Product(s, e1);
    const double v = Dot_Product(d, q) / det;
    if (v < 0 || u + v > 1)
        return false;
    t = Dot_Product(e2, q) / det;
    return t > 1e-7;
}

bool Segment_Triangle_Intersection(const xyz_type& A, const xyz_type& B, const xyz_type& V0, const xyz_type& V1,
                                   const xyz_type& V2, xyz_type& point)
{
    double azimuth = 0, plunge = 0, length = 0;
    XYZ_Azimuth_Plunge(A, B, azimuth, plunge, length);
    const xyz_type d = Normalize_XYZ(Direction_Vector_From_Azimuth_Plunge(azimuth * Deg_To_Rad, plunge * Deg_To_Rad));
    double t = 0;
    if (Ray_Triangle_Intersection(A, d, V0, V1, V2, t) && length >= t) {
        Offset_XYZ_By_Azimuth_Inclination(A, azimuth, plunge, t, point);
        return true;
    }
    return false;
}

void Nearest_Point_On_Rectangle(double px, double py, const Rectangle_Type& r, double& qx, double& qy)
{
    qx = 0;
    qy = 0;
    double best = DBL_MAX;
    const double e[4][4] = {{r.X_Min, r.Y_Min, r.X_Max, r.Y_Min},
                            {r.X_Min, r.Y_Max, r.X_Max, r.Y_Max},
                            {r.X_Min, r.Y_Min, r.X_Min, r.Y_Max},
                            {r.X_Max, r.Y_Min, r.X_Max, r.Y_Max}};
    for (const auto& s : e) {
        const double dx = s[2] - s[0], dy = s[3] - s[1];
        const double sq = dx * dx + dy * dy;
        double cx = s[0], cy = s[1];
        if (sq != 0) {
            const double t = std::clamp(((px - s[0]) * dx + (py - s[1]) * dy) / sq, 0.0, 1.0);
            cx = s[0] + t * dx;
            cy = s[1] + t * dy;
        }
        const double dist = (px - cx) * (px - cx) + (py - cy) * (py - cy);
        if (dist < best) {
            best = dist;
            qx = cx;
            qy = cy;
        }
    }
}

// ------------------------------------------------------------ areas, planes and triangles

double Triangle_Area_XY(double x1, double y1, double x2, double y2, double x3, double y3)
{
    const double a = Distance_2D(x1, y1, x2, y2), b = Distance_2D(x2, y2, x3, y3), c = Distance_2D(x3, y3, x1, y1);
    const double s = (a + b + c) / 2;
    const double h = s * (s - a) * (s - b) * (s - c);
    return h > 0 ? std::sqrt(h) : h;
}

double Triangle_Area_3D(const xyz_type& A, const xyz_type& B, const xyz_type& C)
{
    const xyz_type n = Cross_Product(XYZ_Subtract(B, A), XYZ_Subtract(C, A));
    if (n.X == 0 && n.Y == 0 && n.Z == 0)
        return 0;
    return Length_Of(n) / 2;
}

double Plane_From_Three_Points(const xyz_type& A, const xyz_type& B, const xyz_type& C, double& a, double& b,
                               double& c, double& d)
{
    const xyz_type n = Normalize_XYZ(Cross_Product(XYZ_Subtract(B, A), XYZ_Subtract(C, A)));
    a = n.X;
    b = n.Y;
    c = n.Z;
    d = a * A.X + b * A.Y + c * A.Z;
    return d;
}

double Plane_Z_At(double a, double b, double c, double d, double x, double y)
{
    if (std::fabs(c) <= 1e-7)
        return No_Data_Value;
    return (d - a * x - b * y) / c;
}

double Plane_From_Dip(const xyz_type& P, double dip_direction, double dip, double& a, double& b, double& c, double& d)
{
    xyz_type v1{}, v2{};
    Vector_From_Azimuth_Inclination(dip_direction, -dip, 1, v1);
    Vector_From_Azimuth_Inclination(dip_direction + 90, 0, 1, v2);
    return Plane_From_Three_Points(P, XYZ_Add(P, v1), XYZ_Add(P, v2), a, b, c, d);
}

void Three_Point_Updip(const xyz_type& A, const xyz_type& B, const xyz_type& C, double& azimuth, double& dip)
{
    if (!Is_Valid_Value(A.Z) || !Is_Valid_Value(B.Z) || !Is_Valid_Value(C.Z)) {
        azimuth = No_Data_Value;
        dip = No_Data_Value;
        return;
    }
    if (std::fabs(A.Z - B.Z) <= 1e-7 && std::fabs(B.Z - C.Z) <= 1e-7) {
        azimuth = 0;
        dip = 0;
        return;
    }
    xyz_type n = Cross_Product(XYZ_Subtract(B, A), XYZ_Subtract(B, C));
    if (std::fabs(n.X) <= 1e-7 && std::fabs(n.Y) <= 1e-7) {
        azimuth = No_Data_Value;
        dip = No_Data_Value;
        return;
    }
    n = XYZ_Scale(n, 1 / Length_Of(n));
    if (n.Z > 0)
        n = XYZ_Scale(n, -1);
    double d = std::acos(std::min(1.0, std::fabs(n.Z)));
    if (d >= 1.57)
        d = 1.569;
    dip = d * Rad_To_Deg;
    azimuth = Azimuth_From_Delta(n.X, n.Y);
    Normalize_Azimuth(azimuth);
}

void Three_Point_Strike(const xyz_type& A, const xyz_type& B, const xyz_type& C, double& dip, double& strike)
{
    double azimuth = 0;
    Three_Point_Updip(A, B, C, azimuth, dip);
    if (azimuth == No_Data_Value) {
        strike = No_Data_Value;
        return;
    }
    strike = azimuth + 90;
    Normalize_Azimuth(strike);
}

void Three_Point_Dip_Direction(const xyz_type& A, const xyz_type& B, const xyz_type& C, double& dip,
                               double& dip_direction)
{
    double strike = 0;
    Three_Point_Strike(A, B, C, dip, strike);
    if (strike == No_Data_Value) {
        dip_direction = No_Data_Value;
        return;
    }
    dip_direction = strike + 90;
    Normalize_Azimuth(dip_direction);
}

bool Triangle_Z_At_Point(const xyz_type& A, const xyz_type& B, const xyz_type& C, const xy_type& P, double& z)
{
    if (Point_In_Triangle(A.X, A.Y, B.X, B.Y, C.X, C.Y, P.X, P.Y)) {
        const xyz_type n = Cross_Product(XYZ_Subtract(A, C), XYZ_Subtract(B, C));
        if (n.Z != 0) {
            z = (n.X * P.X + n.Y * P.Y - (n.X * B.X + n.Y * B.Y + n.Z * B.Z)) / -n.Z;
            return true;
        }
    }
    const xyz_type* edges[3][2] = {{&A, &B}, {&B, &C}, {&C, &A}};
    for (const auto& e : edges) {
        const xy_type s{e[0]->X, e[0]->Y}, t{e[1]->X, e[1]->Y};
        if (Point_On_Segment(P, s, t)) {
            const double len = XY_Distance(s, t);
            z = len == 0 ? e[0]->Z : e[0]->Z + XY_Distance(s, P) * (e[1]->Z - e[0]->Z) / len;
            return true;
        }
    }
    return false;
}

// ------------------------------------------------------------ polygons and outlines

int Polygon_Orientation(int n, const xy_type* v)
{
    if (n <= 0 || !v)
        return 0;
    double sum = 0;
    for (int i = 0; i < n; ++i) {
        const xy_type& a = v[i];
        const xy_type& b = v[(i + 1) % n];
        sum += a.X * b.Y - b.X * a.Y;
    }
    return Sign(sum);
}

int Polygon_Orientation(int n, const TXYArray& v)
{
    return Polygon_Orientation(std::min<int>(n, static_cast<int>(v.size())), v.data());
}

TXYArray Clockwise_Polygon(int n, const xy_type* v)
{
    if (n <= 0 || !v)
        return {};
    TXYArray out(v, v + n);
    if (Polygon_Orientation(n, v) != -1)
        std::reverse(out.begin(), out.end());
    return out;
}

TXYArray Clockwise_Polygon(int n, const TXYArray& v)
{
    return Clockwise_Polygon(std::min<int>(n, static_cast<int>(v.size())), v.data());
}

int First_Concave_Vertex(const TXYArray& v)
{
    const int n = static_cast<int>(v.size());
    if (n < 4)
        return -1;
    for (int i = 0; i <= n - 2; ++i) {
        const int k = i + 2 == n ? 0 : i + 2;
        if (Turn_Sign(v[i], v[i + 1], v[k]) == -1)
            return i + 1;
    }
    if (Turn_Sign(v[n - 1], v[0], v[1]) == -1)
        return 0;
    return -1;
}

void Extend_Segment(XY_Line_Type& line, double distance)
{
    const double a = Segment_Azimuth(line);
    Offset_By_Azimuth(line.x1, line.y1, a, -distance, line.x1, line.y1);
    Offset_By_Azimuth(line.x2, line.y2, a, distance, line.x2, line.y2);
}

TXYArray Polyline_Ribbon(const TXYArray& P, double d)
{
    const int n = static_cast<int>(P.size());
    if (n < 2 || std::fabs(d) <= 1e-7)
        return {};
    TXYArray out(2 * static_cast<size_t>(n));
    XY_Line_Type prev_r{}, prev_l{};
    // Joins are found on segments lengthened by twice the half-width; a negative half-width
    // only swaps the sides, so the lengthening uses its size.
    const double extension = 2 * std::fabs(d);
    for (int i = 0; i + 1 < n; ++i) {
        double az = Azimuth_Between(P[i].X, P[i].Y, P[i + 1].X, P[i + 1].Y) + 90;
        Normalize_Azimuth(az);
        xy_type o{};
        Offset_By_Azimuth(0, 0, az, d, o.X, o.Y);
        XY_Line_Type r{P[i].X + o.X, P[i].Y + o.Y, P[i + 1].X + o.X, P[i + 1].Y + o.Y};
        XY_Line_Type l{P[i].X - o.X, P[i].Y - o.Y, P[i + 1].X - o.X, P[i + 1].Y - o.Y};
        if (i > 0) {
            const auto join = [extension](const XY_Line_Type& before, XY_Line_Type& current) {
                XY_Line_Type a = before, b = current;
                Extend_Segment(a, extension);
                Extend_Segment(b, extension);
                xy_type x{};
                if (Segment_Pair_Intersection({a.x1, a.y1}, {a.x2, a.y2}, {b.x1, b.y1}, {b.x2, b.y2}, x)) {
                    current.x1 = x.X;
                    current.y1 = x.Y;
                }
            };
            join(prev_r, r);
            join(prev_l, l);
        }
        out[i] = {r.x1, r.y1};
        out[2 * n - 1 - i] = {l.x1, l.y1};
        if (i == n - 2) {
            out[n - 1] = {r.x2, r.y2};
            out[n] = {l.x2, l.y2};
        }
        prev_r = r;
        prev_l = l;
    }
    return out;
}

TXYArray Polyline_Swath_Polygon(const TXYArray& Points, double w) { return Polyline_Ribbon(Points, w); }

// ------------------------------------------------------------ rotations

void Translate_XYZ(double& x, double& y, double& z, double dx, double dy, double dz)
{
    x += dx;
    y += dy;
    z += dz;
}

void Rotate_XYZ_ZX(double& x, double& y, double& z, double angle1, double angle2)
{
    const double c1 = std::cos(angle1 * Deg_To_Rad), s1 = std::sin(angle1 * Deg_To_Rad);
    const double c2 = std::cos(angle2 * Deg_To_Rad), s2 = std::sin(angle2 * Deg_To_Rad);
    const double nx = x * c1 - y * s1;
    const double t = x * s1 + y * c1;
    const double ny = t * c2 - z * s2;
    const double nz = t * s2 + z * c2;
    x = nx;
    y = ny;
    z = nz;
}

void Rotate_Two_Points(double x1, double y1, double x2, double y2, double azimuth, double& rx1, double& ry1,
                       double& rx2, double& ry2)
{
    const double t = Azimuth_To_Math_Radians(azimuth);
    const double c = std::cos(t), s = std::sin(t);
    rx1 = x1 * c - y1 * s;
    ry1 = y1 * c + x1 * s;
    rx2 = x2 * c - y2 * s;
    ry2 = y2 * c + x2 * s;
}

void Rotate_Point_About(double cx, double cy, double angle, double& x, double& y)
{
    double azimuth = 0, distance = 0;
    Azimuth_And_Distance(cx, cy, x, y, azimuth, distance);
    Offset_By_Azimuth(cx, cy, azimuth + angle, distance, x, y);
}

void Rotate_Two_Points_About(double cx, double cy, double angle, double& x1, double& y1, double& x2, double& y2)
{
    Rotate_Point_About(cx, cy, angle, x1, y1);
    Rotate_Point_About(cx, cy, angle, x2, y2);
}

void Rotate_About_Axis(double& x, double& y, double& z, double axis_azimuth, double axis_plunge, double angle)
{
    xyz_type v = Direction_Vector_From_Azimuth_Plunge(axis_azimuth * Deg_To_Rad, -axis_plunge * Deg_To_Rad);
    const double w = -angle * Deg_To_Rad;
    const bool align = v.Z != -1;
    // The turn is about the axis's upward direction; aligning a downward one with +Z would
    // need the other branch of the arc sine.
    if (v.Z < 0)
        v = XYZ_Scale(v, -1);
    double h = 0, t = 0;
    if (align) {
        const double m = std::sqrt(v.Y * v.Y + v.Z * v.Z);
        h = std::asin(v.Y / m);
        const double r = std::sqrt(v.X * v.X + m * m);
        t = std::asin(v.X / r);
        const double y1 = y * std::cos(h) - z * std::sin(h), z1 = y * std::sin(h) + z * std::cos(h);
        y = y1;
        z = z1;
        const double z2 = z * std::cos(-t) - x * std::sin(-t), x2 = z * std::sin(-t) + x * std::cos(-t);
        z = z2;
        x = x2;
    }
    const double x3 = x * std::cos(w) - y * std::sin(w), y3 = x * std::sin(w) + y * std::cos(w);
    x = x3;
    y = y3;
    if (align) {
        const double z4 = z * std::cos(t) - x * std::sin(t), x4 = z * std::sin(t) + x * std::cos(t);
        z = z4;
        x = x4;
        const double y5 = y * std::cos(-h) - z * std::sin(-h), z5 = y * std::sin(-h) + z * std::cos(-h);
        y = y5;
        z = z5;
    }
}

double Disc_Distance(double px, double py, double pz, double cx, double cy, double cz, double angle1,
                     double angle2, double radius)
{
    double x = px - cx, y = py - cy, z = pz - cz;
    Rotate_XYZ_ZX(x, y, z, angle1, angle2);
    const double r2 = x * x + y * y;
    if (radius * radius > r2)
        return std::fabs(z);
    // Beyond the rim: the distance to the nearest point of the rim.
    const double out = std::sqrt(r2) - radius;
    return std::sqrt(out * out + z * z);
}

TRect Normalize_Int_Rect(const TRect& r)
{
    TRect n = r;
    if (n.Right < n.Left)
        std::swap(n.Left, n.Right);
    if (n.Bottom < n.Top)
        std::swap(n.Top, n.Bottom);
    return n;
}

TRect Offset_Int_Rect(const TRect& r, int dx, int dy) { return {r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy}; }
