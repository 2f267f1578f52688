// Ordinary kriging of one node: the system in covariances scaled by the total sill, solved by
// a Cholesky of the covariances and the Lagrange step (an LU decomposition of the whole system
// with full pivoting when the covariances are not clearly positive definite), negative weights
// dropped and the rest rescaled. Matrices have a fixed capacity and live on the worker's stack.

#include "modelling/GeoStat_Core.h"
#include "modelling/GeoStat_Model.h"

#include <Eigen/Dense>

#include <algorithm>
#include <cmath>

namespace {

constexpr int Stride = 65;
using TKrig_Matrix = Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::ColMajor, Stride, Stride>;
using TKrig_Vector = Eigen::Matrix<double, Eigen::Dynamic, 1, Eigen::ColMajor, Stride, 1>;
using TKrig_LU = Eigen::FullPivLU<TKrig_Matrix>;
using TKrig_LLT = Eigen::LLT<TKrig_Matrix>;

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

// C w + mu 1 = r and 1' w = 1: with x = C^-1 r and y = C^-1 1, mu = (1' x - 1) / 1' y and
// w = x - mu y. False (w untouched) when C is not clearly positive definite.
bool Solve_By_Cholesky(const TKrig_Matrix& C, const TKrig_Vector& r, int n, TKrig_Vector& w)
{
    const TKrig_LLT llt(C);
    if (llt.info() != Eigen::Success) return false;
    const auto d = llt.matrixLLT().diagonal().head(n);
    const double lo = d.cwiseAbs2().minCoeff(), hi = d.cwiseAbs2().maxCoeff();
    if (!(lo > Cholesky_Tolerance * hi) || !std::isfinite(hi)) return false;
    TKrig_Matrix xy(n, 2);
    xy.col(0) = r.head(n);
    xy.col(1).setOnes();
    llt.solveInPlace(xy);
    const double ones = xy.col(1).sum();
    if (!(ones > 0) || !std::isfinite(ones)) return false;
    const double mu = (xy.col(0).sum() - 1) / ones;
    w.head(n) = xy.col(0) - mu * xy.col(1);
    w(n) = mu;
    return true;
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

// Builds, solves and weighs; values(i) and dist(i) give neighbour i's value and distance.
template <typename TPair_Offset, typename TNode_Offset, typename TValue, typename TDist>
bool Krig_Weights(const TCovariance& cov, int n, TPair_Offset pair, TNode_Offset node, TValue value, TDist dist,
                  double& estimate)
{
    const int m = n + 1;
    TKrig_Matrix C(n, n);
    TKrig_Vector r(m);
    // Column a below the diagonal in one run (contiguous), then mirrored.
    double dxs[TGeoStat::Max_Neighbors], dys[TGeoStat::Max_Neighbors], hs[TGeoStat::Max_Neighbors];
    for (int a = 0; a < n; ++a) {
        C(a, a) = 1;
        const int count = n - a - 1;
        for (int b = a + 1; b < n; ++b) pair(a, b, dxs[b - a - 1], dys[b - a - 1], hs[b - a - 1]);
        double* below = C.col(a).data() + a + 1;
        Covariance_Run(cov, dxs, dys, hs, count, below);
        for (int b = a + 1; b < n; ++b) C(a, b) = below[b - a - 1];
        double dx, dy;
        node(a, dx, dy);
        r(a) = cov(dx, dy, dist(a));
    }
    r(n) = 1;

    TKrig_Vector w(m);
    Solve_Ordinary(C, r, n, w);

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
    const bool kriged = Krig_Weights(
        cov, n,
        [&](int a, int b, double& dx, double& dy, double& h) {
            dx = Pts[a].X - Pts[b].X;
            dy = Pts[a].Y - Pts[b].Y;
            h = std::sqrt(dx * dx + dy * dy);
        },
        [&](int i, double& dx, double& dy) {
            dx = Pts[i].X - Node_X;
            dy = Pts[i].Y - Node_Y;
        },
        [&](int i) { return Pts[i].Z; }, [&](int i) { return Pts[i].Dist; }, estimate);
    return kriged ? estimate : Inverse_Distance_Fallback(Pts, n);
}

double TGeoStat::Krig_3D_Node(double Node_X, double Node_Y, double, int VarioType, int Neighbors,
                              const TXyzgDist* Pts) const
{
    const int n = std::min(Neighbors, Max_Neighbors);
    if (n < 1 || VarioType < 0 || VarioType > 7) return No_Data_Value;
    const TCovariance cov(*this, VarioType);
    double estimate = 0;
    const bool kriged = Krig_Weights(
        cov, n,
        [&](int a, int b, double& dx, double& dy, double& h) {
            dx = Pts[a].X - Pts[b].X;
            dy = Pts[a].Y - Pts[b].Y;
            const double dz = Pts[a].Z - Pts[b].Z;
            h = std::sqrt(dx * dx + dy * dy + dz * dz);
        },
        [&](int i, double& dx, double& dy) {
            dx = Pts[i].X - Node_X;
            dy = Pts[i].Y - Node_Y;
        },
        [&](int i) { return Pts[i].G; }, [&](int i) { return Pts[i].Dist; }, estimate);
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
