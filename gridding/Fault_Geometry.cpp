#include "gridding/Fault_Geometry.h"

#include "core/Geometry.h"
#include "core/Geometry_Shapes.h"
#include "datasheet/Particle_Core.h"
#include "gridding/Delaunay.h"
#include "gridding/Faults.h"
#include "gridding/Model_Reports.h"
#include "gridding/Segment_Sequencer.h"
#include "gridding/VN_Grid.h"
#include "platform/FDQuery.h"

#include <algorithm>
#include <cmath>

namespace {

// ------------------------------------------------------------------ triangle tests

inline double At(const xyz_type& p, int axis) { return axis == 0 ? p.X : axis == 1 ? p.Y : p.Z; }
inline xyz_type Sub(const xyz_type& a, const xyz_type& b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
inline xyz_type Cross(const xyz_type& a, const xyz_type& b)
{
    return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}
inline double Dot(const xyz_type& a, const xyz_type& b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }
inline double Snap(double d) { return std::fabs(d) <= 1e-7 ? 0.0 : d; }

// Signed distances (unnormalised) of the three points to the plane of (A, B, C).
void Plane_Distances(const xyz_type& A, const xyz_type& B, const xyz_type& C, const xyz_type& P, const xyz_type& Q,
                     const xyz_type& R, xyz_type& N, double d[3])
{
    N = Cross(Sub(B, A), Sub(C, A));
    const double k = Dot(N, A);
    d[0] = Snap(Dot(N, P) - k);
    d[1] = Snap(Dot(N, Q) - k);
    d[2] = Snap(Dot(N, R) - k);
}

int Projection_Axis(const xyz_type& D)
{
    const double ax = std::fabs(D.X), ay = std::fabs(D.Y), az = std::fabs(D.Z);
    int index = 0;
    double best = ax;
    if (ay > best) best = ay, index = 1;
    if (az > best) index = 2;
    return index;
}

// The vertex alone on its side of the other plane, in the published case order: its index,
// or -1 when all three distances are 0 (coplanar).
int Lone_Vertex(const double d[3])
{
    if (d[0] * d[1] > 0) return 2;
    if (d[0] * d[2] > 0) return 1;
    if (d[1] * d[2] > 0 || d[0] != 0) return 0;
    if (d[1] != 0) return 1;
    if (d[2] != 0) return 2;
    return -1;
}

bool Edge_Edge(int i0, int i1, double Ax, double Ay, const xyz_type& V0, const xyz_type& U0, const xyz_type& U1)
{
    const double Bx = At(U0, i0) - At(U1, i0), By = At(U0, i1) - At(U1, i1);
    const double Cx = At(V0, i0) - At(U0, i0), Cy = At(V0, i1) - At(U0, i1);
    const double f = Ay * Bx - Ax * By;
    const double d = By * Cx - Bx * Cy;
    if ((f > 0 && d >= 0 && d <= f) || (f < 0 && d <= 0 && d >= f)) {
        const double e = Ax * Cy - Ay * Cx;
        if (f > 0) return e >= 0 && e <= f;
        return e <= 0 && e >= f;
    }
    return false;
}

bool Edge_Against_Edges(int i0, int i1, const xyz_type& V0, const xyz_type& V1, const xyz_type& U0,
                        const xyz_type& U1, const xyz_type& U2)
{
    const double Ax = At(V1, i0) - At(V0, i0), Ay = At(V1, i1) - At(V0, i1);
    return Edge_Edge(i0, i1, Ax, Ay, V0, U0, U1) || Edge_Edge(i0, i1, Ax, Ay, V0, U1, U2) ||
           Edge_Edge(i0, i1, Ax, Ay, V0, U2, U0);
}

bool Point_Strictly_In(int i0, int i1, const xyz_type& P, const xyz_type& U0, const xyz_type& U1, const xyz_type& U2)
{
    auto side = [&](const xyz_type& a, const xyz_type& b) {
        const double la = At(b, i1) - At(a, i1), lb = -(At(b, i0) - At(a, i0));
        const double lc = -la * At(a, i0) - lb * At(a, i1);
        return la * At(P, i0) + lb * At(P, i1) + lc;
    };
    const double d0 = side(U0, U1), d1 = side(U1, U2), d2 = side(U2, U0);
    return d0 * d1 > 0 && d0 * d2 > 0;
}

bool Coplanar_Test(const xyz_type& N, const xyz_type& V0, const xyz_type& V1, const xyz_type& V2, const xyz_type& U0,
                   const xyz_type& U1, const xyz_type& U2)
{
    const double a0 = std::fabs(N.X), a1 = std::fabs(N.Y), a2 = std::fabs(N.Z);
    int i0 = 0, i1 = 0;
    if (a0 > a1) {
        if (a0 > a2) i0 = 1, i1 = 2;
        else i0 = 0, i1 = 1;
    } else {
        if (a2 > a1) i0 = 0, i1 = 1;
        else i0 = 0, i1 = 2;
    }
    if (Edge_Against_Edges(i0, i1, V0, V1, U0, U1, U2) || Edge_Against_Edges(i0, i1, V1, V2, U0, U1, U2) ||
        Edge_Against_Edges(i0, i1, V2, V0, U0, U1, U2))
        return true;
    return Point_Strictly_In(i0, i1, V0, U0, U1, U2) || Point_Strictly_In(i0, i1, U0, V0, V1, V2);
}

// The interval of one triangle on the common line, with its 3D end points.
void Interval(const xyz_type* T, const double* p, const double* d, int lone, double iv[2], xyz_type pt[2])
{
    const int b = lone == 0 ? 1 : 0, c = lone == 2 ? 1 : 2;
    const xyz_type& A = T[lone];
    for (int k = 0; k < 2; ++k) {
        const int o = k == 0 ? b : c;
        const double t = d[lone] / (d[lone] - d[o]);
        iv[k] = p[lone] + (p[o] - p[lone]) * t;
        pt[k] = {A.X + (T[o].X - A.X) * t, A.Y + (T[o].Y - A.Y) * t, A.Z + (T[o].Z - A.Z) * t};
    }
}

}  // namespace

bool Triangle_Intersection(const xyz_type& V0, const xyz_type& V1, const xyz_type& V2, const xyz_type& U0,
                           const xyz_type& U1, const xyz_type& U2, bool& Coplanar, xyz_type& P1, xyz_type& P2)
{
    xyz_type N1{}, N2{};
    double du[3], dv[3];
    Plane_Distances(V0, V1, V2, U0, U1, U2, N1, du);
    if (du[0] * du[1] > 0 && du[0] * du[2] > 0) return false;
    Plane_Distances(U0, U1, U2, V0, V1, V2, N2, dv);
    if (dv[0] * dv[1] > 0 && dv[0] * dv[2] > 0) return false;
    const int axis = Projection_Axis(Cross(N1, N2));
    const xyz_type V[3] = {V0, V1, V2}, U[3] = {U0, U1, U2};
    const double vp[3] = {At(V0, axis), At(V1, axis), At(V2, axis)};
    const double up[3] = {At(U0, axis), At(U1, axis), At(U2, axis)};
    const int lv = Lone_Vertex(dv);
    if (lv < 0) {
        Coplanar = true;
        return Coplanar_Test(N1, V0, V1, V2, U0, U1, U2);
    }
    const int lu = Lone_Vertex(du);
    if (lu < 0) {
        Coplanar = true;
        return Coplanar_Test(N1, V0, V1, V2, U0, U1, U2);
    }
    Coplanar = false;
    double i1[2], i2[2];
    xyz_type a[2], b[2];
    Interval(V, vp, dv, lv, i1, a);
    Interval(U, up, du, lu, i2, b);
    int s1 = 0, s2 = 0;
    if (i1[0] > i1[1]) std::swap(i1[0], i1[1]), s1 = 1;
    if (i2[0] > i2[1]) std::swap(i2[0], i2[1]), s2 = 1;
    if (i1[1] < i2[0] || i2[1] < i1[0]) return false;
    if (i2[0] < i1[0]) {
        P1 = s1 == 0 ? a[0] : a[1];
        if (i2[1] < i1[1])
            P2 = s2 == 0 ? b[1] : b[0];
        else
            P2 = s1 == 0 ? a[1] : a[0];
    } else {
        P1 = s2 == 0 ? b[0] : b[1];
        if (i2[1] > i1[1])
            P2 = s1 == 0 ? a[1] : a[0];
        else
            P2 = s2 == 0 ? b[1] : b[0];
    }
    return true;
}

bool Triangles_Intersect(const xyz_type& V0, const xyz_type& V1, const xyz_type& V2, const xyz_type& U0,
                         const xyz_type& U1, const xyz_type& U2)
{
    xyz_type N1{}, N2{};
    double du[3], dv[3];
    Plane_Distances(V0, V1, V2, U0, U1, U2, N1, du);
    if (du[0] * du[1] > 0 && du[0] * du[2] > 0) return false;
    Plane_Distances(U0, U1, U2, V0, V1, V2, N2, dv);
    if (dv[0] * dv[1] > 0 && dv[0] * dv[2] > 0) return false;
    const int axis = Projection_Axis(Cross(N1, N2));
    const double vp[3] = {At(V0, axis), At(V1, axis), At(V2, axis)};
    const double up[3] = {At(U0, axis), At(U1, axis), At(U2, axis)};
    // (a, b, c, x0, x1): the interval a + b / x0 ... a + c / x1 without dividing.
    auto fraction = [](const double* p, const double* d, int lone, double f[5]) {
        const int o1 = lone == 0 ? 1 : 0, o2 = lone == 2 ? 1 : 2;
        f[0] = p[lone];
        f[1] = (p[o1] - p[lone]) * d[lone];
        f[2] = (p[o2] - p[lone]) * d[lone];
        f[3] = d[lone] - d[o1];
        f[4] = d[lone] - d[o2];
    };
    const int lv = Lone_Vertex(dv);
    if (lv < 0) return Coplanar_Test(N1, V0, V1, V2, U0, U1, U2);
    const int lu = Lone_Vertex(du);
    if (lu < 0) return Coplanar_Test(N1, V0, V1, V2, U0, U1, U2);
    double f[5], g[5];
    fraction(vp, dv, lv, f);
    fraction(up, du, lu, g);
    const double xx = f[3] * f[4], yy = g[3] * g[4], xxyy = xx * yy;
    double i1[2] = {f[0] * xxyy + f[1] * f[4] * yy, f[0] * xxyy + f[2] * f[3] * yy};
    double i2[2] = {g[0] * xxyy + g[1] * xx * g[4], g[0] * xxyy + g[2] * xx * g[3]};
    if (i1[0] > i1[1]) std::swap(i1[0], i1[1]);
    if (i2[0] > i2[1]) std::swap(i2[0], i2[1]);
    return !(i1[1] < i2[0] || i2[1] < i1[0]);
}

// ====================================================================== fault segments

namespace {

struct TFault_Row {
    int Id = 0;
    std::string Name;
    bool Enabled = false, Is2D = false;
};

std::vector<TFault_Row> Rows_Of(TFDQuery& q)
{
    std::vector<TFault_Row> rows;
    q.Close();
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        rows.push_back({q.FieldByName("FaultId").AsInteger(), q.FieldByName("Name").AsString(),
                        q.FieldByName("Enabled").AsBoolean(), q.FieldByName("Is2D").AsBoolean()});
    return rows;
}

inline bool Missing(double z) { return !(z > No_Data_Limit); }

inline double Length_3D(const xyz_type& a, const xyz_type& b)
{
    const double dx = a.X - b.X, dy = a.Y - b.Y, dz = a.Z - b.Z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

bool Load_Grid_File(TVN_Grid& grid, const std::string& file, const std::string& what)
{
    if (grid.Load(file, what, false)) return true;
    Model_Say("Error: Unable to load the " + what + " (" + file + ").");
    return false;
}

}  // namespace

void TFaults::Save_Segment(int FaultId, const xyz_type& P1, const xyz_type& P2)
{
    if (Length_3D(P1, P2) <= 1e-7) {
        auto same = [](const xyz_type& a, const xyz_type& b) {
            return std::fabs(a.X - b.X) <= 1e-7 && std::fabs(a.Y - b.Y) <= 1e-7 && std::fabs(a.Z - b.Z) <= 1e-7;
        };
        for (const TTriSegment& s : Segments)
            if (s.FaultId == FaultId && ((same(s.P1, P1) && same(s.P2, P2)) || (same(s.P1, P2) && same(s.P2, P1))))
                return;
    }
    Segments.push_back(TTriSegment{FaultId, P1, P2});
}

void TFaults::Drape_On_Grid(int FaultId, const std::vector<xy_type>& vertices, const TVN_Grid& grid)
{
    xyz_type prev{0, 0, 0};
    for (std::size_t k = 0; k < vertices.size(); ++k) {
        const xy_type& v = vertices[k];
        double z = grid.Node(grid.X_Local(v.X), grid.Y_Local(v.Y));
        if (Missing(z)) z = grid.Z_Min;
        const xyz_type p{v.X, v.Y, z};
        if (k > 0) Save_Segment(FaultId, prev, p);
        prev = p;
    }
}

void TFaults::Cut_With_Grid(int FaultId, const TFault_Triangle_List& triangles, const TVN_Grid& grid)
{
    struct TSeg {
        xyz_type P1, P2;
    };
    std::vector<TSeg> local;
    xyz_type last{No_Data_Value, No_Data_Value, No_Data_Value};
    bool have_last = false;
    const double tolerance = 0.001 * grid.X_Spacing;
    auto cut = [&](const TFault_Triangle& f, const xyz_type& a, const xyz_type& b, const xyz_type& c) {
        bool coplanar = false;
        xyz_type p1{}, p2{};
        if (!Triangle_Intersection(f.V1, f.V2, f.V3, a, b, c, coplanar, p1, p2) || coplanar) return;
        if (Missing(p1.Z) || Missing(p2.Z)) return;
        if (have_last && Length_3D(p2, last) < tolerance) std::swap(p1, p2);
        last = p2;
        have_last = true;
        if (Length_3D(p1, p2) <= 1e-7) return;
        local.push_back({p1, p2});
    };
    for (const TFault_Triangle& f : triangles) {
        const int c0 = std::clamp(grid.X_Local(std::min({f.V1.X, f.V2.X, f.V3.X})) - 1, 0, grid.X_Nodes - 2);
        const int c1 = std::clamp(grid.X_Local(std::max({f.V1.X, f.V2.X, f.V3.X})) + 1, 0, grid.X_Nodes - 2);
        const int r0 = std::clamp(grid.Y_Local(std::min({f.V1.Y, f.V2.Y, f.V3.Y})) - 1, 0, grid.Y_Nodes - 2);
        const int r1 = std::clamp(grid.Y_Local(std::max({f.V1.Y, f.V2.Y, f.V3.Y})) + 1, 0, grid.Y_Nodes - 2);
        if (grid.X_Nodes < 2 || grid.Y_Nodes < 2) continue;
        for (int i = c0; i <= c1; ++i)
            for (int j = r0; j <= r1; ++j) {
                const double z00 = grid.Node(i, j), z01 = grid.Node(i, j + 1), z11 = grid.Node(i + 1, j + 1),
                             z10 = grid.Node(i + 1, j);
                if (Missing(z00) || Missing(z01) || Missing(z11) || Missing(z10)) continue;
                const xyz_type p00{grid.X_Global(i), grid.Y_Global(j), z00};
                const xyz_type p01{grid.X_Global(i), grid.Y_Global(j + 1), z01};
                const xyz_type p11{grid.X_Global(i + 1), grid.Y_Global(j + 1), z11};
                const xyz_type p10{grid.X_Global(i + 1), grid.Y_Global(j), z10};
                cut(f, p00, p01, p11);
                cut(f, p00, p11, p10);
            }
    }
    TSegment_Sequencer seq(0.001);
    for (const TSeg& s : local) seq.Add_Segment(s.P1, s.P2);
    seq.Process();
    for (const auto& chain : seq.Chains)
        for (std::size_t k = 1; k < chain.size(); ++k) Save_Segment(FaultId, chain[k - 1], chain[k]);
}

bool TFaults::Faults_To_Grid_Segments(const TVN_Grid* Grid)
{
    if (!Grid) return false;
    const std::vector<TFault_Row> rows = Rows_Of(*qFaults);
    Segments.clear();
    std::vector<xy_type> v;
    TFault_Triangle_List t;
    for (const TFault_Row& r : rows) {
        if (!r.Enabled) continue;
        Model_Say("Projecting Fault: " + r.Name + " ...");
        if (r.Is2D) {
            Model_Say("Polyline Fault: " + r.Name + " ...");
            Read_Polyline(r.Id, v);
            Drape_On_Grid(r.Id, v, *Grid);
        } else {
            Read_Triangles(r.Id, t);
            Cut_With_Grid(r.Id, t, *Grid);
        }
    }
    qFaults->Close();
    return true;
}

namespace {

// The value of the first triangle that holds (x, y), edges included; 0 when none does.
double Z_On_Network(const TTriangle_Type_List& tin, double x, double y)
{
    for (const triangle_type& t : tin) {
        const double D = (t.y2 - t.y3) * (t.x1 - t.x3) + (t.x3 - t.x2) * (t.y1 - t.y3);
        const double s0 = (t.y2 - t.y3) * (x - t.x3) + (t.x3 - t.x2) * (y - t.y3);
        const double t0 = (t.y3 - t.y1) * (x - t.x3) + (t.x1 - t.x3) * (y - t.y3);
        const double sg = D < 0 ? -1.0 : 1.0;
        const double s = s0 * sg, u = t0 * sg;
        if (s >= 0 && u >= 0 && s + u <= std::fabs(D)) {
            if (std::fabs(D) < 1e-12) return t.z3;
            return (s0 / D) * t.z1 + (t0 / D) * t.z2 + (1 - s0 / D - t0 / D) * t.z3;
        }
    }
    return 0;
}

}  // namespace

bool TFaults::Faults_To_Point_Segments(const TParticles& Points, double X_Min, double X_Max, double Y_Min,
                                       double Y_Max)
{
    TDelaunay d;
    const std::size_t n = std::min({static_cast<std::size_t>(std::max(Points.Population, 0)), Points.X3.Dat.size(),
                                    Points.Y3.Dat.size(), Points.Z3.Dat.size()});
    for (std::size_t i = 0; i < n; ++i) d.Add_Point(Points.X3.Dat[i], Points.Y3.Dat[i], Points.Z3.Dat[i], 0);
    d.Add_Perimeter_Points(X_Min, X_Max, Y_Min, Y_Max);
    d.Create_TIN();
    const TTriangle_Type_List& tin = d.TIN;

    const std::vector<TFault_Row> rows = Rows_Of(*qFaults);
    Segments.clear();
    std::vector<xy_type> v;
    TFault_Triangle_List tris;
    for (const TFault_Row& r : rows) {
        if (!r.Enabled) continue;
        Model_Say("Projecting Fault: " + r.Name + " ...");
        if (r.Is2D) {
            Read_Polyline(r.Id, v);
            xyz_type prev{0, 0, 0};
            for (std::size_t k = 0; k < v.size(); ++k) {
                const xyz_type p{v[k].X, v[k].Y, Z_On_Network(tin, v[k].X, v[k].Y)};
                if (k > 0) Save_Segment(r.Id, prev, p);
                prev = p;
            }
            continue;
        }
        Read_Triangles(r.Id, tris);
        for (const TFault_Triangle& f : tris) {
            const double fx0 = std::min({f.V1.X, f.V2.X, f.V3.X}), fx1 = std::max({f.V1.X, f.V2.X, f.V3.X});
            const double fy0 = std::min({f.V1.Y, f.V2.Y, f.V3.Y}), fy1 = std::max({f.V1.Y, f.V2.Y, f.V3.Y});
            for (const triangle_type& t : tin) {
                if (std::max({t.x1, t.x2, t.x3}) < fx0 || std::min({t.x1, t.x2, t.x3}) > fx1 ||
                    std::max({t.y1, t.y2, t.y3}) < fy0 || std::min({t.y1, t.y2, t.y3}) > fy1)
                    continue;
                bool coplanar = false;
                xyz_type p1{}, p2{};
                if (Triangle_Intersection(f.V1, f.V2, f.V3, {t.x1, t.y1, t.z1}, {t.x2, t.y2, t.z2},
                                          {t.x3, t.y3, t.z3}, coplanar, p1, p2) &&
                    !coplanar && !Missing(p1.Z) && !Missing(p2.Z))
                    Save_Segment(r.Id, p1, p2);
            }
        }
    }
    qFaults->Close();
    return true;
}

bool TFaults::Faults_To_Segments(int Clip_Type, double Elevation, const std::string& Grid_Name)
{
    Segments.clear();
    if (Clip_Type == 2) {
        TVN_Grid grid;
        if (!Load_Grid_File(grid, Grid_Name, "fault/grid intersection grid")) return false;
        Faults_To_Grid_Segments(&grid);
        return true;
    }
    if (Clip_Type != 0 && Clip_Type != 1) {
        Model_Say("Error: Clip_Type not defined within Faults_To_Segments.");
        return false;
    }
    xyz_type A{}, B{}, C{}, D{};
    if (Clip_Type == 1) {
        Load_TriList();
        A = {TriList_Min.X, TriList_Min.Y, Elevation};
        B = {TriList_Min.X, TriList_Max.Y, Elevation};
        C = {TriList_Max.X, TriList_Max.Y, Elevation};
        D = {TriList_Max.X, TriList_Min.Y, Elevation};
    }
    const std::vector<TFault_Row> rows = Rows_Of(*qFaults);
    std::vector<xy_type> v;
    TFault_Triangle_List tris;
    for (const TFault_Row& r : rows) {
        if (r.Is2D) {
            Model_Say("Polyline Fault: " + r.Name + " ...");
            Read_Polyline(r.Id, v);
            const double z = Clip_Type == 1 ? Elevation : 0.0;
            for (std::size_t k = 1; k < v.size(); ++k)
                Save_Segment(r.Id, {v[k - 1].X, v[k - 1].Y, z}, {v[k].X, v[k].Y, z});
            continue;
        }
        Model_Say("Projecting Fault: " + r.Name + " ...");
        Read_Triangles(r.Id, tris);
        for (const TFault_Triangle& f : tris) {
            if (Clip_Type == 0) {
                Save_Segment(r.Id, f.V1, f.V2);
                Save_Segment(r.Id, f.V2, f.V3);
                Save_Segment(r.Id, f.V3, f.V1);
                continue;
            }
            for (int half = 0; half < 2; ++half) {
                bool coplanar = false;
                xyz_type p1{}, p2{};
                const xyz_type& third = half == 0 ? B : D;
                const bool hit = half == 0 ? Triangle_Intersection(f.V1, f.V2, f.V3, A, third, C, coplanar, p1, p2)
                                           : Triangle_Intersection(f.V1, f.V2, f.V3, A, C, third, coplanar, p1, p2);
                if (hit && !coplanar) Save_Segment(r.Id, p1, p2);
            }
        }
    }
    qFaults->Close();
    return true;
}

bool TFaults::Faults_To_Panel_Segments(double X_Min_Local, double Y_Min_Local, double /*X_Max_Local*/,
                                       double Y_Max_Local, double X1_Global, double Y1_Global, double X2_Global,
                                       double Y2_Global)
{
    Segments.clear();
    Load_TriList();
    const std::vector<TFault_Row> rows = Rows_Of(*qFaults);
    const xy_type G1{X1_Global, Y1_Global}, G2{X2_Global, Y2_Global};
    const xyz_type A{X1_Global, Y1_Global, Y_Min_Local}, B{X1_Global, Y1_Global, Y_Max_Local};
    const xyz_type C{X2_Global, Y2_Global, Y_Max_Local}, D{X2_Global, Y2_Global, Y_Min_Local};
    auto local_x = [&](double x, double y) { return X_Min_Local + std::hypot(x - X1_Global, y - Y1_Global); };
    std::vector<xy_type> v;
    TFault_Triangle_List tris;
    for (const TFault_Row& r : rows) {
        if (!r.Enabled) continue;
        Model_Say("Projecting Fault: " + r.Name + " ...");
        if (r.Is2D) {
            Read_Polyline(r.Id, v);
            for (std::size_t k = 1; k < v.size(); ++k) {
                xy_type c{0, 0};
                if (!Segment_Pair_Intersection(v[k - 1], v[k], G1, G2, c)) continue;
                const double x = local_x(c.X, c.Y);
                Segments.push_back(TTriSegment{r.Id, {x, Y_Min_Local, 0}, {x, Y_Max_Local, 0}});
            }
            continue;
        }
        Read_Triangles(r.Id, tris);
        for (const TFault_Triangle& f : tris)
            for (int half = 0; half < 2; ++half) {
                bool coplanar = false;
                xyz_type p1{}, p2{};
                const bool hit = half == 0 ? Triangle_Intersection(f.V1, f.V2, f.V3, A, B, C, coplanar, p1, p2)
                                           : Triangle_Intersection(f.V1, f.V2, f.V3, A, C, D, coplanar, p1, p2);
                if (!hit || coplanar) continue;
                const xyz_type a{local_x(p1.X, p1.Y), p1.Z, 0}, b{local_x(p2.X, p2.Y), p2.Z, 0};
                if (std::fabs(a.X - b.X) <= 1e-7 && std::fabs(a.Y - b.Y) <= 1e-7) continue;
                Segments.push_back(TTriSegment{r.Id, a, b});
            }
    }
    qFaults->Close();
    return true;
}

bool TFaults::Offset_TriList_Based_On_Grid(const std::string& Grid_Name)
{
    Model_Say("Offsetting fault triangle vertices based on grid ...");
    TVN_Grid grid;
    if (!Load_Grid_File(grid, Grid_Name, "fault vertex offset grid")) return false;
    auto offset = [&grid](xyz_type& p) {
        const int i0 = grid.X_Local(p.X), j0 = grid.Y_Local(p.Y);
        double c = grid.Inside(i0, j0) ? grid.Node(i0, j0) : No_Data_Value;
        if (Missing(c)) {
            double best = -1;
            c = 0;
            for (int i = 0; i < grid.X_Nodes; ++i)
                for (int j = 0; j < grid.Y_Nodes; ++j) {
                    const double z = grid.Node(i, j);
                    if (Missing(z)) continue;
                    const double d = std::hypot(static_cast<double>(i - i0), static_cast<double>(j - j0));
                    if (best < 0 || d < best) best = d, c = z;
                }
        }
        p.Z -= c;
    };
    for (TFault_Triangle& t : TriList) {
        offset(t.V1);
        offset(t.V2);
        offset(t.V3);
    }
    Rebuild_Boxes();
    return true;
}
