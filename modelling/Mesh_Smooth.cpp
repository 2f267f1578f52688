// Fault-aware smoothing of a grid map's mesh (declared in Grid_Mesh.h).

#include "modelling/Grid_Mesh.h"
#include "modelling/ModPlot.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace {

struct TSeg2 {
    xy_type A, B;
};

struct TVertex {
    double X, Y, Z;
    std::vector<std::int32_t> Adj;
};

struct TTriIdx {
    std::int32_t I1, I2, I3;
};

bool Missing(double z) { return !(z > No_Data_Limit); }

double Cross(double ax, double ay, double bx, double by) { return ax * by - ay * bx; }

void Orient_CCW(triangle_item_type& t)
{
    if ((t.P2.X - t.P1.X) * (t.P3.Y - t.P1.Y) - (t.P2.Y - t.P1.Y) * (t.P3.X - t.P1.X) < 0) std::swap(t.P2, t.P3);
}

struct TKey_Hash {
    std::size_t operator()(const std::pair<long long, long long>& k) const
    {
        return std::hash<long long>()(k.first * 1000003LL) ^ std::hash<long long>()(k.second);
    }
};

class TSmoother {
public:
    std::vector<TSeg2> Segs;
    double eps = 1e-12, area_tol = 1e-24;
    std::vector<TVertex> V;
    std::vector<double> Sum;
    std::vector<std::int32_t> Cnt;
    std::unordered_map<std::pair<long long, long long>, std::int32_t, TKey_Hash> Keys;
    std::vector<TTriIdx> Tris;
    double x0 = 0, y0 = 0, tol = 1;

    void Tolerances(TTriangleList& list)
    {
        const std::int32_t n = list.Population();
        if (n == 0) return;
        double xa = 1e300, xb = -1e300, ya = 1e300, yb = -1e300;
        for (std::int32_t i = 0; i < n; ++i) {
            triangle_item_type t{};
            list.Load(i, t);
            for (const xyz_type* p : {&t.P1, &t.P2, &t.P3}) {
                xa = std::min(xa, p->X);
                xb = std::max(xb, p->X);
                ya = std::min(ya, p->Y);
                yb = std::max(yb, p->Y);
            }
        }
        double E = std::max(xb - xa, yb - ya);
        if (!(E > 0)) E = 1;
        eps = E * 1e-12;
        area_tol = eps * E;
    }

    std::int32_t Find_Or_Add(const xyz_type& p)
    {
        const long long ix = std::llround((p.X - x0) / tol);
        const long long iy = std::llround((p.Y - y0) / tol);
        auto [it, added] = Keys.try_emplace({ix, iy}, static_cast<std::int32_t>(V.size()));
        if (added) {
            V.push_back({x0 + ix * tol, y0 + iy * tol, p.Z, {}});
            Sum.push_back(0);
            Cnt.push_back(0);
        }
        const std::int32_t k = it->second;
        if (!Missing(p.Z)) {
            Sum[k] += p.Z;
            ++Cnt[k];
        }
        return k;
    }

    bool On(const xy_type& X, const xy_type& U, const xy_type& W) const
    {
        if (std::fabs(Cross(W.X - U.X, W.Y - U.Y, X.X - U.X, X.Y - U.Y)) > area_tol) return false;
        const double L = (W.X - U.X) * (W.X - U.X) + (W.Y - U.Y) * (W.Y - U.Y);
        if (eps * eps >= L) return std::hypot(X.X - U.X, X.Y - U.Y) <= eps;
        const double d = (X.X - U.X) * (W.X - U.X) + (X.Y - U.Y) * (W.Y - U.Y);
        return d >= -eps && d <= L + eps;
    }

    bool Edge_Crosses_Fault(const xy_type& P, const xy_type& Q) const
    {
        auto sgn = [&](double o) { return std::fabs(o) <= area_tol ? 0 : (o > 0 ? 1 : -1); };
        for (const TSeg2& s : Segs) {
            const xy_type& R = s.A;
            const xy_type& S = s.B;
            const bool overlap = std::max(std::min(P.X, Q.X), std::min(R.X, S.X)) <=
                                     std::min(std::max(P.X, Q.X), std::max(R.X, S.X)) + eps &&
                                 std::max(std::min(P.Y, Q.Y), std::min(R.Y, S.Y)) <=
                                     std::min(std::max(P.Y, Q.Y), std::max(R.Y, S.Y)) + eps;
            if (!overlap) continue;
            const int o1 = sgn(Cross(Q.X - P.X, Q.Y - P.Y, R.X - P.X, R.Y - P.Y));
            const int o2 = sgn(Cross(Q.X - P.X, Q.Y - P.Y, S.X - P.X, S.Y - P.Y));
            const int o3 = sgn(Cross(S.X - R.X, S.Y - R.Y, P.X - R.X, P.Y - R.Y));
            const int o4 = sgn(Cross(S.X - R.X, S.Y - R.Y, Q.X - R.X, Q.Y - R.Y));
            if (o1 != 0 && o2 != 0 && o1 != o2 && o3 != 0 && o4 != 0 && o3 != o4) return true;
            if (On(R, P, Q) || On(S, P, Q) || On(P, R, S) || On(Q, R, S)) {
                const double lp = std::hypot(Q.X - P.X, Q.Y - P.Y), lr = std::hypot(S.X - R.X, S.Y - R.Y);
                if (lp == 0 || lr == 0) continue;
                const double cs = std::fabs(((Q.X - P.X) * (S.X - R.X) + (Q.Y - P.Y) * (S.Y - R.Y)) / (lp * lr));
                if (cs >= 0.996194698) continue;
                return true;
            }
        }
        return false;
    }

    void Add_Neighbour(std::int32_t a, std::int32_t b)
    {
        if (a < 0 || b < 0 || a == b) return;
        auto& adj = V[a].Adj;
        if (std::find(adj.begin(), adj.end(), b) != adj.end() || adj.size() >= 12) return;
        adj.push_back(b);
    }

    void Weld(TTriangleList& list, double tolerance)
    {
        tol = tolerance;
        const std::int32_t n = list.Population();
        triangle_item_type t{};
        list.Load(0, t);
        Orient_CCW(t);
        x0 = std::min({t.P1.X, t.P2.X, t.P3.X});
        y0 = std::min({t.P1.Y, t.P2.Y, t.P3.Y});
        Tris.resize(n);
        for (std::int32_t i = 0; i < n; ++i) {
            list.Load(i, t);
            Orient_CCW(t);
            Tris[i].I1 = Find_Or_Add(t.P1);
            Tris[i].I2 = Find_Or_Add(t.P2);
            Tris[i].I3 = Find_Or_Add(t.P3);
        }
        for (std::size_t k = 0; k < V.size(); ++k)
            if (Cnt[k] > 0) V[k].Z = Sum[k] / Cnt[k];
        for (const TTriIdx& ti : Tris) {
            const std::int32_t e[3][2] = {{ti.I1, ti.I2}, {ti.I2, ti.I3}, {ti.I3, ti.I1}};
            for (const auto& ed : e) {
                const xy_type P{V[ed[0]].X, V[ed[0]].Y}, Q{V[ed[1]].X, V[ed[1]].Y};
                if (Edge_Crosses_Fault(P, Q)) continue;
                Add_Neighbour(ed[0], ed[1]);
                Add_Neighbour(ed[1], ed[0]);
            }
        }
    }

    static bool Solve_3x3(double A[3][3], double b[3], double x[3])
    {
        for (int col = 0; col < 3; ++col) {
            int piv = col;
            for (int r = col + 1; r < 3; ++r)
                if (std::fabs(A[r][col]) > std::fabs(A[piv][col])) piv = r;
            if (std::fabs(A[piv][col]) < 1e-20) return false;
            if (piv != col) {
                std::swap(A[piv], A[col]);
                std::swap(b[piv], b[col]);
            }
            for (int r = col + 1; r < 3; ++r) {
                const double f = A[r][col] / A[col][col];
                for (int k = col; k < 3; ++k) A[r][k] -= f * A[col][k];
                b[r] -= f * b[col];
            }
        }
        for (int r = 2; r >= 0; --r) {
            double s = b[r];
            for (int k = r + 1; k < 3; ++k) s -= A[r][k] * x[k];
            x[r] = s / A[r][r];
        }
        return true;
    }

    void Smooth_Vertices(int passes)
    {
        const std::int32_t nv = static_cast<std::int32_t>(V.size());
        for (int pass = 0; pass < std::max(passes, 0); ++pass)
            for (std::int32_t i = 0; i < nv; ++i) {
                TVertex& v = V[i];
                if (Missing(v.Z) || v.Adj.empty()) continue;
                double s = 0;
                int m = 0;
                for (std::int32_t j : v.Adj)
                    if (j >= 0 && j < nv && !Missing(V[j].Z)) {
                        s += std::fabs(v.Z - V[j].Z);
                        ++m;
                    }
                s = m > 0 ? s / m : 0;
                if (s <= 0) s = 1e-12;
                const double h = 1.6 * s;
                double sw = 0, sx = 0, sy = 0, sz = 0, sxx = 0, sxy = 0, syy = 0, sxz = 0, syz = 0;
                double zlo = 1.7e308, zhi = -1.7e308;
                int cnt = 0;
                for (std::int32_t j : v.Adj) {
                    if (j < 0 || j >= nv || Missing(V[j].Z)) continue;
                    const TVertex& q = V[j];
                    const double u = (q.Z - v.Z) / h;
                    const double w = std::exp(-u * u);
                    sw += w;
                    sx += w * q.X;
                    sy += w * q.Y;
                    sz += w * q.Z;
                    sxx += w * q.X * q.X;
                    sxy += w * q.X * q.Y;
                    syy += w * q.Y * q.Y;
                    sxz += w * q.X * q.Z;
                    syz += w * q.Y * q.Z;
                    zlo = std::min(zlo, q.Z);
                    zhi = std::max(zhi, q.Z);
                    ++cnt;
                }
                if (cnt < 3) continue;
                double A[3][3] = {{sxx, sxy, sx}, {sxy, syy, sy}, {sx, sy, sw}};
                double b[3] = {sxz, syz, sz};
                double x[3];
                if (!Solve_3x3(A, b, x)) continue;
                double d = 0.22 * (x[0] * v.X + x[1] * v.Y + x[2] - v.Z);
                d = std::clamp(d, -0.3 * s, 0.3 * s);
                v.Z = std::clamp(v.Z + d, zlo, zhi);
            }
    }

    void Apply(TTriangleList& list)
    {
        const std::int32_t n = list.Population();
        const std::int32_t nv = static_cast<std::int32_t>(V.size());
        for (std::int32_t i = 0; i < n; ++i) {
            triangle_item_type t{};
            list.Load(i, t);
            Orient_CCW(t);
            const std::int32_t idx[3] = {Tris[i].I1, Tris[i].I2, Tris[i].I3};
            xyz_type* ps[3] = {&t.P1, &t.P2, &t.P3};
            for (int k = 0; k < 3; ++k)
                if (!Missing(ps[k]->Z) && idx[k] >= 0 && idx[k] < nv) ps[k]->Z = V[idx[k]].Z;
            list.Replace(i, t.P1, t.P2, t.P3);
        }
    }
};

}  // namespace

void Smooth_TriList(TTriangleList* List, double Tolerance, int Passes)
{
    if (!List || List->Population() == 0 || !(Tolerance > 0)) return;
    TSmoother s;
    for (const TTriSegment& sg : Render_Fault_Segments()) s.Segs.push_back({{sg.P1.X, sg.P1.Y}, {sg.P2.X, sg.P2.Y}});
    s.Tolerances(*List);
    s.Weld(*List, Tolerance);
    s.Smooth_Vertices(Passes);
    s.Apply(*List);
    List->SetPosition(0);
}
