// Ordinary kriging of one node: the system in covariances scaled by the total sill, solved by
// a Cholesky of the covariances and the Lagrange step (an LU decomposition of the whole system
// with full pivoting when the covariances are not clearly positive definite), negative weights
// dropped and the rest rescaled. Matrices have a fixed capacity and live on the worker's stack;
// each worker keeps its last factor for a next node with the same neighbours.

#include "modelling/GeoStat_Core.h"
#include "modelling/GeoStat_Model.h"

#include <Eigen/Dense>

#if defined(__SSE2__) || (defined(__x86_64__) && defined(__GNUC__))
#include <immintrin.h>
#endif

#include <algorithm>
#include <cmath>

namespace {

constexpr int Stride = 65;
using TKrig_Matrix = Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::ColMajor, Stride, Stride>;
using TKrig_Vector = Eigen::Matrix<double, Eigen::Dynamic, 1, Eigen::ColMajor, Stride, 1>;
using TKrig_LU = Eigen::FullPivLU<TKrig_Matrix>;

// The Cholesky serves while its smallest pivot (the diagonal of L squared) keeps this share of
// its largest; below it the weights would hang on rounding, and the pivoted LU decides.
constexpr double Cholesky_Tolerance = 1e-8;

const char* const Zero_Row_Message = "Matrix is singular or has a zero row/column, cannot be inverted.";
const char* const Singular_Message = "Matrix is singular or close to singular";

// Every pivot must be non-zero and not below the tolerance relative to the largest pivot.
void Check_Pivots(const TKrig_LU& lu, int size)
{
    if (lu.nonzeroPivots() < size) throw EKriging_Matrix(Zero_Row_Message);
    const double largest = lu.maxPivot();
    if (!std::isfinite(largest)) throw EKriging_Matrix(Singular_Message);
    for (int i = 0; i < size; ++i)
        if (!(std::fabs(lu.matrixLU()(i, i)) > TGeoStat::Pivot_Tolerance * largest))
            throw EKriging_Matrix(Singular_Message);
}

// The pivoted LU of the whole system [C 1; 1' 0], as every node was solved before.
void Solve_By_LU(const TKrig_Matrix& C, const TKrig_Vector& r, int n, TKrig_Vector& w)
{
    const int m = n + 1;
    TKrig_Matrix K(m, m);
    K.topLeftCorner(n, n) = C;
    K.col(n).head(n).setOnes();
    K.row(n).head(n).setOnes();
    K(n, n) = 0;
    TKrig_LU lu(K);
    Check_Pivots(lu, m);
    w = lu.solve(r);
}

// The Cholesky kernels, unblocked on the fixed-capacity columns (a blocked factor only pays
// far above 64 unknowns). Written once and built twice: for plain x86-64 and, picked at run
// time where the processor has it, for x86-64-v3 (AVX2 with fused multiply-add).
template <bool Fused>
[[gnu::always_inline]] inline double Multiply_Subtract(double a, double f, double b)
{
    if constexpr (Fused)
        return std::fma(-f, b, a);
    else
        return a - f * b;
}

// L of C = L L' in place of the lower triangle (leading dimension Stride); false at a pivot
// that is not positive.
template <bool Fused>
[[gnu::always_inline]] inline bool Factor_Body(double* a, int n)
{
    for (int j = 0; j < n; ++j) {
        double* __restrict cj = a + j * Stride;
        const double p = cj[j];
        if (!(p > 0)) return false;
        const double l = std::sqrt(p);
        cj[j] = l;
        for (int i = j + 1; i < n; ++i) cj[i] /= l;
        for (int k = j + 1; k < n; ++k) {
            double* __restrict ck = a + k * Stride;
            const double f = cj[k];
            for (int i = k; i < n; ++i) ck[i] = Multiply_Subtract<Fused>(ck[i], f, cj[i]);
        }
    }
    return true;
}

// Solves L L' x = b for the two columns of b (x and y, each of capacity Stride) in place.
template <bool Fused>
[[gnu::always_inline]] inline void Solve_Body(const double* a, int n, double* __restrict x, double* __restrict y)
{
    for (int j = 0; j < n; ++j) {
        const double* __restrict cj = a + j * Stride;
        const double xj = x[j] / cj[j], yj = y[j] / cj[j];
        x[j] = xj, y[j] = yj;
        for (int i = j + 1; i < n; ++i) {
            x[i] = Multiply_Subtract<Fused>(x[i], xj, cj[i]);
            y[i] = Multiply_Subtract<Fused>(y[i], yj, cj[i]);
        }
    }
    for (int j = n - 1; j >= 0; --j) {
        const double* __restrict cj = a + j * Stride;
        double sx = x[j], sy = y[j];
        for (int i = j + 1; i < n; ++i) {
            sx = Multiply_Subtract<Fused>(sx, cj[i], x[i]);
            sy = Multiply_Subtract<Fused>(sy, cj[i], y[i]);
        }
        x[j] = sx / cj[j], y[j] = sy / cj[j];
    }
}

bool Factor_Plain(double* a, int n) { return Factor_Body<false>(a, n); }
void Solve_Plain(const double* a, int n, double* x, double* y) { Solve_Body<false>(a, n, x, y); }

#if defined(__x86_64__) && defined(__GNUC__)
// The same factor column by column from the left: each entry takes its products in the same
// order as above, so the result is Factor_Body<true>'s, but a column's rows stay in registers
// (four runs of four rows at a time) instead of going to memory after every product.
[[gnu::target("arch=x86-64-v3")]] bool Factor_V3(double* a, int n)
{
    for (int j = 0; j < n; ++j) {
        double* cj = a + j * Stride;
        int i = j;
        for (; i + 16 <= n; i += 16) {
            __m256d s0 = _mm256_loadu_pd(cj + i), s1 = _mm256_loadu_pd(cj + i + 4);
            __m256d s2 = _mm256_loadu_pd(cj + i + 8), s3 = _mm256_loadu_pd(cj + i + 12);
            for (int k = 0; k < j; ++k) {
                const double* ck = a + k * Stride + i;
                const __m256d f = _mm256_set1_pd(a[k * Stride + j]);
                s0 = _mm256_fnmadd_pd(f, _mm256_loadu_pd(ck), s0);
                s1 = _mm256_fnmadd_pd(f, _mm256_loadu_pd(ck + 4), s1);
                s2 = _mm256_fnmadd_pd(f, _mm256_loadu_pd(ck + 8), s2);
                s3 = _mm256_fnmadd_pd(f, _mm256_loadu_pd(ck + 12), s3);
            }
            _mm256_storeu_pd(cj + i, s0), _mm256_storeu_pd(cj + i + 4, s1);
            _mm256_storeu_pd(cj + i + 8, s2), _mm256_storeu_pd(cj + i + 12, s3);
        }
        for (; i + 4 <= n; i += 4) {
            __m256d s0 = _mm256_loadu_pd(cj + i);
            for (int k = 0; k < j; ++k)
                s0 = _mm256_fnmadd_pd(_mm256_set1_pd(a[k * Stride + j]), _mm256_loadu_pd(a + k * Stride + i), s0);
            _mm256_storeu_pd(cj + i, s0);
        }
        for (; i < n; ++i) {
            double v = cj[i];
            for (int k = 0; k < j; ++k) v = std::fma(-a[k * Stride + j], a[k * Stride + i], v);
            cj[i] = v;
        }
        const double p = cj[j];
        if (!(p > 0)) return false;
        const double l = std::sqrt(p);
        cj[j] = l;
        for (int r = j + 1; r < n; ++r) cj[r] /= l;
    }
    return true;
}
// Forward as Solve_Body<true>; backward with each row's products summed four at a time.
[[gnu::target("arch=x86-64-v3")]] void Solve_V3(const double* a, int n, double* x, double* y)
{
    for (int j = 0; j < n; ++j) {
        const double* cj = a + j * Stride;
        const double xj = x[j] / cj[j], yj = y[j] / cj[j];
        x[j] = xj, y[j] = yj;
        for (int i = j + 1; i < n; ++i) x[i] = std::fma(-xj, cj[i], x[i]), y[i] = std::fma(-yj, cj[i], y[i]);
    }
    for (int j = n - 1; j >= 0; --j) {
        const double* cj = a + j * Stride;
        __m256d sx = _mm256_setzero_pd(), sy = _mm256_setzero_pd();
        int i = j + 1;
        for (; i + 4 <= n; i += 4) {
            const __m256d l = _mm256_loadu_pd(cj + i);
            sx = _mm256_fmadd_pd(l, _mm256_loadu_pd(x + i), sx);
            sy = _mm256_fmadd_pd(l, _mm256_loadu_pd(y + i), sy);
        }
        alignas(32) double px[4], py[4];
        _mm256_store_pd(px, sx), _mm256_store_pd(py, sy);
        double tx = (px[0] + px[1]) + (px[2] + px[3]), ty = (py[0] + py[1]) + (py[2] + py[3]);
        for (; i < n; ++i) tx = std::fma(cj[i], x[i], tx), ty = std::fma(cj[i], y[i], ty);
        x[j] = (x[j] - tx) / cj[j], y[j] = (y[j] - ty) / cj[j];
    }
}
const bool Has_V3 = __builtin_cpu_supports("x86-64-v3");
#else
bool Factor_V3(double* a, int n) { return Factor_Plain(a, n); }
void Solve_V3(const double* a, int n, double* x, double* y) { Solve_Plain(a, n, x, y); }
const bool Has_V3 = false;
#endif

bool Factor(double* a, int n) { return Has_V3 ? Factor_V3(a, n) : Factor_Plain(a, n); }
void Solve(const double* a, int n, double* x, double* y) { Has_V3 ? Solve_V3(a, n, x, y) : Solve_Plain(a, n, x, y); }

// A factor of C, kept while the next system is the same (the same neighbours in the same
// order under the same isotropic model): the factor is then the one a new build would make.
struct TFactor {
    TKrig_Matrix L{TKrig_Matrix(Stride, Stride)};
    int n = -1;
    bool ok = false;
};

bool Factor_Serves(const TFactor& f, int n)
{
    if (!f.ok) return false;
    const auto d = f.L.diagonal().head(n);
    const double lo = d.cwiseAbs2().minCoeff(), hi = d.cwiseAbs2().maxCoeff();
    return lo > Cholesky_Tolerance * hi && std::isfinite(hi);
}

// C w + mu 1 = r and 1' w = 1: with x = C^-1 r and y = C^-1 1, mu = (1' x - 1) / 1' y and
// w = x - mu y. False (w untouched) when C is not clearly positive definite.
bool Solve_By_Factor(const TFactor& f, const TKrig_Vector& r, int n, TKrig_Vector& w)
{
    if (!Factor_Serves(f, n)) return false;
    double x[Stride], y[Stride];
    for (int i = 0; i < n; ++i) x[i] = r(i), y[i] = 1;
    Solve(f.L.data(), n, x, y);
    double sx = 0, sy = 0;
    for (int i = 0; i < n; ++i) sx += x[i], sy += y[i];
    if (!(sy > 0) || !std::isfinite(sy)) return false;
    const double mu = (sx - 1) / sy;
    for (int i = 0; i < n; ++i) w(i) = x[i] - mu * y[i];
    w(n) = mu;
    return true;
}

void Make_Factor(const TKrig_Matrix& C, int n, TFactor& f)
{
    f.n = n;
    for (int j = 0; j < n; ++j)
        for (int i = j; i < n; ++i) f.L(i, j) = C(i, j);
    f.ok = Factor(f.L.data(), n);
}

bool Solve_By_Cholesky(const TKrig_Matrix& C, const TKrig_Vector& r, int n, TKrig_Vector& w)
{
    thread_local TFactor f;
    Make_Factor(C, n, f);
    return Solve_By_Factor(f, r, n, w);
}

// The weights (n) and the Lagrange multiplier (last) of the system; whether the Cholesky served.
bool Solve_Ordinary(const TKrig_Matrix& C, const TKrig_Vector& r, int n, TKrig_Vector& w)
{
    if (Solve_By_Cholesky(C, r, n, w)) return true;
    Solve_By_LU(C, r, n, w);
    return false;
}

// The sill-scaled covariance of one model for an offset and a distance.
struct TCovariance {
    const TGeoStat& gs;
    int t;
    double n, s, c0, a;
    bool isotropic;  // major and minor range alike: the range is a
    TCovariance(const TGeoStat& g, int type) : gs(g), t(type)
    {
        const TVariogram_Rec& v = g.Variograms[static_cast<std::size_t>(type)];
        n = v.nugget;
        s = v.relative_sill;
        c0 = s + n;
        a = v.major_range;
        isotropic = v.major_range == v.minor_range;
        if (!(c0 > 0) || !std::isfinite(c0)) throw EKriging_Matrix(Singular_Message);
    }
    double operator()(double dx, double dy, double h) const
    {
        const double r = isotropic ? a : gs.Range_From_Equation(t, TGeoStat::Offset_Direction(dx, dy));
        return (c0 - Vario_Model_Value(t, n, s, r, h)) / c0;
    }
};

// The covariances of one model type over a run of distances, the type fixed at compile time.
// The linear and spherical models take reciprocals once: the values differ from cov's in the
// last bits only.
template <int T>
void Isotropic_Run(const TCovariance& cov, const double* h, int count, double* out)
{
    const double n = cov.n, s = cov.s, a = cov.a, c0 = cov.c0;
    if ((T >= 4 && T <= 7) && a > 0) {
        const double inv_c0 = 1 / c0, k1 = T >= 6 ? 3 / (2 * a) : 1 / a, k3 = 1 / (2 * a * a * a);
        for (int i = 0; i < count; ++i) {
            const double d = h[i];
            double g = T >= 6 ? s * (d * k1 - d * d * d * k3) : s * d * k1;
            g = d > a ? s : g;
            g = g > s ? s : g;
            g += n;
            g = g < 0 ? 0 : g;
            out[i] = (c0 - g) * inv_c0;
        }
        return;
    }
    for (int i = 0; i < count; ++i) out[i] = (c0 - Vario_Model_Value(T, n, s, a, h[i])) / c0;
}

void Covariance_Run(const TCovariance& cov, const double* dx, const double* dy, const double* h, int count,
                    double* out)
{
    if (!cov.isotropic) {
        for (int i = 0; i < count; ++i) out[i] = cov(dx[i], dy[i], h[i]);
        return;
    }
    switch (cov.t) {
    case 0: Isotropic_Run<0>(cov, h, count, out); break;
    case 1: Isotropic_Run<1>(cov, h, count, out); break;
    case 2: Isotropic_Run<2>(cov, h, count, out); break;
    case 3: Isotropic_Run<3>(cov, h, count, out); break;
    case 4: Isotropic_Run<4>(cov, h, count, out); break;
    case 5: Isotropic_Run<5>(cov, h, count, out); break;
    case 6: Isotropic_Run<6>(cov, h, count, out); break;
    default: Isotropic_Run<7>(cov, h, count, out); break;
    }
}

// The last system a thread factored: its neighbours' positions and its isotropic model.
struct TLast_System {
    TFactor f;
    double at[3 * TGeoStat::Max_Neighbors];
    int t = -1;
    double nugget = 0, sill = 0, range = 0;
    bool valid = false;

    template <typename TPosition>
    bool Same(const TCovariance& cov, int n, TPosition position) const
    {
        if (!valid || !cov.isotropic || f.n != n || t != cov.t || nugget != cov.n || sill != cov.s || range != cov.a)
            return false;
        for (int i = 0; i < n; ++i) {
            double p[3];
            position(i, p);
            if (p[0] != at[3 * i] || p[1] != at[3 * i + 1] || p[2] != at[3 * i + 2]) return false;
        }
        return true;
    }
    template <typename TPosition>
    void Keep(const TCovariance& cov, int n, TPosition position)
    {
        valid = cov.isotropic;
        t = cov.t, nugget = cov.n, sill = cov.s, range = cov.a;
        for (int i = 0; i < n; ++i) position(i, at + 3 * i);
    }
};

// Each value replaced by its root, two at a time where the processor has them (the library's
// root would check every value for the error number, one by one).
void Square_Roots(double* v, int count)
{
    int i = 0;
#if defined(__SSE2__)
    for (; i + 2 <= count; i += 2) _mm_storeu_pd(v + i, _mm_sqrt_pd(_mm_loadu_pd(v + i)));
#endif
    for (; i < count; ++i) v[i] = std::sqrt(v[i]);
}

// Builds, solves and weighs; values(i) and dist(i) give neighbour i's value and distance,
// position(i, p) its coordinates (the distances between neighbours in Dims dimensions).
template <int Dims, typename TNode_Offset, typename TValue, typename TDist, typename TPosition>
bool Krig_Weights(const TCovariance& cov, int n, TNode_Offset node, TValue value, TDist dist, TPosition position,
                  double& estimate)
{
    const int m = n + 1;
    TKrig_Vector r(m);
    for (int a = 0; a < n; ++a) {
        double dx, dy;
        node(a, dx, dy);
        r(a) = cov(dx, dy, dist(a));
    }
    r(n) = 1;
    // Column a from the diagonal down in one run (contiguous), with leading dimension ld; the
    // offsets from the coordinates in runs too, which the compiler can take several at a time.
    const auto lower = [&](double* out, int ld) {
        double px[TGeoStat::Max_Neighbors], py[TGeoStat::Max_Neighbors], pz[TGeoStat::Max_Neighbors];
        for (int i = 0; i < n; ++i) {
            double p[3];
            position(i, p);
            px[i] = p[0], py[i] = p[1], pz[i] = p[2];
        }
        double dxs[TGeoStat::Max_Neighbors], dys[TGeoStat::Max_Neighbors], hs[TGeoStat::Max_Neighbors];
        for (int a = 0; a < n; ++a) {
            double* col = out + static_cast<std::ptrdiff_t>(a) * ld;
            col[a] = 1;
            const int count = n - a - 1;
            for (int k = 0; k < count; ++k) {
                const double dx = px[a] - px[a + 1 + k], dy = py[a] - py[a + 1 + k];
                double s2 = dx * dx + dy * dy;
                if constexpr (Dims == 3) {
                    const double dz = pz[a] - pz[a + 1 + k];
                    s2 += dz * dz;
                }
                dxs[k] = dx, dys[k] = dy, hs[k] = s2;
            }
            Square_Roots(hs, count);
            Covariance_Run(cov, dxs, dys, hs, count, col + a + 1);
        }
    };
    TKrig_Vector w(m);
    const auto by_lu = [&] {
        TKrig_Matrix C(n, n);
        lower(C.data(), n);
        for (int a = 0; a < n; ++a)
            for (int b = a + 1; b < n; ++b) C(a, b) = C(b, a);
        Solve_By_LU(C, r, n, w);
    };
    thread_local TLast_System last;
    if (last.Same(cov, n, position)) {
        // The neighbours of the last node again: its factor, as a new build would make it.
        if (!Solve_By_Factor(last.f, r, n, w)) by_lu();
    } else {
        // The factor needs the lower triangle only, built in its place.
        lower(last.f.L.data(), Stride);
        last.f.n = n;
        last.f.ok = Factor(last.f.L.data(), n);
        last.Keep(cov, n, position);
        if (!Solve_By_Factor(last.f, r, n, w)) by_lu();
    }

    double sv = 1;
    for (int i = 0; i < m; ++i) sv -= w(i) * r(i);
    double W = 0;
    double kept[TGeoStat::Max_Neighbors];
    for (int i = 0; i < n; ++i) {
        kept[i] = w(i) < 0 ? 0 : w(i);
        W += kept[i];
    }
    if (!std::isfinite(sv) || !std::isfinite(W)) throw EKriging_Matrix(Singular_Message);
    if (100 * sv > 1000) return false;
    if (!(W > 0)) {
        // No positive weight: the nearest neighbour.
        int nearest = 0;
        for (int i = 1; i < n; ++i)
            if (dist(i) < dist(nearest)) nearest = i;
        estimate = value(nearest);
        return true;
    }
    double e = 0;
    for (int i = 0; i < n; ++i) e += (kept[i] / W) * value(i);
    estimate = e;
    return true;
}

}  // namespace

bool TGeoStat::Solve_Kriging_System(const double* C, const double* r, int n, double* W, bool Use_LU)
{
    if (n < 1 || n > Max_Neighbors) throw EKriging_Matrix(Zero_Row_Message);
    TKrig_Matrix c(n, n);
    TKrig_Vector rhs(n + 1), w(n + 1);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) c(i, j) = C[i * Stride + j];
        rhs(i) = r[i];
    }
    rhs(n) = 1;
    bool cholesky = false;
    if (Use_LU)
        Solve_By_LU(c, rhs, n, w);
    else
        cholesky = Solve_Ordinary(c, rhs, n, w);
    for (int i = 0; i <= n; ++i) W[i] = w(i);
    return cholesky;
}

double TGeoStat::Offset_Direction(double dx, double dy)
{
    if (std::fabs(dx) >= std::fabs(60 * dy)) return 90;
    double d = std::atan(dx / dy) * 57.29578;
    if (d < 0) d += 180;
    if (d >= 180) d -= 180;
    return d;
}

double Inverse_Distance_Fallback(const TXyzDist* Pts, int Neighbors)
{
    double s1 = 0, s2 = 0;
    for (int i = 0; i < Neighbors; ++i) {
        const double d = Pts[i].Dist;
        if (d == 0) return Pts[i].Z;
        s1 += Pts[i].Z / (d * d);
        s2 += 1 / (d * d);
    }
    return s2 > 0 ? s1 / s2 : No_Data_Value;
}

double TGeoStat::Krig_2D_Node(double Node_X, double Node_Y, int VarioType, int Neighbors, const TXyzDist* Pts) const
{
    const int n = std::min(Neighbors, Max_Neighbors);
    if (n < 1 || VarioType < 0 || VarioType > 7) return No_Data_Value;
    const TCovariance cov(*this, VarioType);
    double estimate = 0;
    const bool kriged = Krig_Weights<2>(
        cov, n,
        [&](int i, double& dx, double& dy) {
            dx = Pts[i].X - Node_X;
            dy = Pts[i].Y - Node_Y;
        },
        [&](int i) { return Pts[i].Z; }, [&](int i) { return Pts[i].Dist; },
        [&](int i, double* p) { p[0] = Pts[i].X, p[1] = Pts[i].Y, p[2] = 0; }, estimate);
    return kriged ? estimate : Inverse_Distance_Fallback(Pts, n);
}

double TGeoStat::Krig_3D_Node(double Node_X, double Node_Y, double, int VarioType, int Neighbors,
                              const TXyzgDist* Pts) const
{
    const int n = std::min(Neighbors, Max_Neighbors);
    if (n < 1 || VarioType < 0 || VarioType > 7) return No_Data_Value;
    const TCovariance cov(*this, VarioType);
    double estimate = 0;
    const bool kriged = Krig_Weights<3>(
        cov, n,
        [&](int i, double& dx, double& dy) {
            dx = Pts[i].X - Node_X;
            dy = Pts[i].Y - Node_Y;
        },
        [&](int i) { return Pts[i].G; }, [&](int i) { return Pts[i].Dist; },
        [&](int i, double* p) { p[0] = Pts[i].X, p[1] = Pts[i].Y, p[2] = Pts[i].Z; }, estimate);
    return kriged ? estimate : No_Data_Value;
}

void TGeoStat::Matrix_Invert(const double* A, int n, double& det, double* inverse)
{
    if (n < 1 || n > Stride) throw EKriging_Matrix(Zero_Row_Message);
    TKrig_Matrix M(n, n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) M(i, j) = A[i * Stride + j];
    TKrig_LU lu(M);
    Check_Pivots(lu, n);
    det = lu.determinant();
    const TKrig_Matrix inv = lu.inverse();
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) inverse[i * Stride + j] = inv(i, j);
}

void TGeoStat::Matrix_Multiply(const double* A, const double* B, int rows, int inner, int cols, double* C)
{
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j) {
            double s = 0;
            for (int k = 0; k < inner; ++k) s += A[i * Stride + k] * B[k * Stride + j];
            C[i * Stride + j] = s;
        }
}
