// Least-squares polynomial trend of XYZG points; the normal equations are solved by Eigen's
// LU decomposition with partial pivoting.

#include "modelling/TrendSolid.h"

#include "core/Conversions.h"
#include "core/TypeDefs.h"
#include "settings/Logger.h"
#include "settings/Standby.h"

#include <Eigen/Dense>

#include <algorithm>
#include <cmath>

namespace {

// Relative tolerance of 1e-12 with an absolute floor of 1e-12 near zero. Two coordinates around
// 500000 count as equal when they differ by no more than 5e-7.
bool Same(double a, double b) { return std::fabs(a - b) <= std::max(std::min(std::fabs(a), std::fabs(b)) * 1e-12, 1e-12); }

// Values at or past the no-data limit, in either sign, leave the range alone; one of them would
// squeeze the real values into a sliver of the normalised range.
void Widen(double v, double& lo, double& hi)
{
    if (v <= No_Data_Limit || v >= -No_Data_Limit) return;
    lo = std::min(lo, v);
    hi = std::max(hi, v);
}

// The terms of a normalised position, in coefficient order.
void Fill_Terms(double x, double y, double z, int m, double* t)
{
    // At least four values are written whatever m is, so t needs room for them. Fitting and
    // prediction both call this function, which keeps their terms in the same order.
    t[0] = 1, t[1] = x, t[2] = y, t[3] = z;
    if (m > 4) t[4] = x * x, t[5] = x * y, t[6] = x * z, t[7] = y * z, t[8] = y * y, t[9] = z * z;
    if (m > 10) t[10] = x * x * x, t[11] = y * y * y, t[12] = z * z * z;
}

class TStandby_Scope {
public:
    TStandby_Scope() { Standby_Show("Calculating polynomial coefficients ...", false); }
    ~TStandby_Scope() { Standby_Close(); }
};

}  // namespace

int TTrend_Modeler::Terms(int Order)
{
    switch (Order) {
    case 1: return 4;
    case 2: return 10;
    case 3: return 13;
    default: return 0;
    }
}

void TTrend_Modeler::Initialize()
{
    Input_Array.clear();
    // Reversed limits let the first real value become both minimum and maximum. Add_Points
    // accumulates over calls, so call this before starting a new point set.
    X_Min = Y_Min = Z_Min = G_Min = 1e27;
    X_Max = Y_Max = Z_Max = G_Max = -1e27;
}

void TTrend_Modeler::Add_Points(const std::vector<TXYZG>& Inarray)
{
    int duplicates = 0;
    for (const TXYZG& p : Inarray) {
        bool dup = false;
        // Each new point is compared with the accepted ones, from earlier calls too, so the first
        // at a position wins and the cost grows with the square of the count.
        for (const TXYZG& q : Input_Array)
            if (Same(p.X, q.X) && Same(p.Y, q.Y) && Same(p.Z, q.Z)) {
                dup = true;
                break;
            }
        if (dup) {
            Current_Logger->Add("Error: Duplicate at X = " + Float_To_Text(p.X, 8) + " Y = " + Float_To_Text(p.Y, 8) +
                                " Z = " + Float_To_Text(p.Z, 8));
            ++duplicates;
            continue;
        }
        Input_Array.push_back(p);
        Widen(p.X, X_Min, X_Max);
        Widen(p.Y, Y_Min, Y_Max);
        Widen(p.Z, Z_Min, Z_Max);
        Widen(p.G, G_Min, G_Max);
    }
    Current_Logger->Add("Info: Using " + std::to_string(Input_Array.size()) + " points for trend analysis.");
    if (duplicates > 0)
        Current_Logger->Add("Info: " + std::to_string(duplicates) +
                            " duplicate points were eliminated from the trend analysis");
}

void TTrend_Modeler::Normalize_Points()
{
    X_Range = std::fabs(X_Max - X_Min);
    Y_Range = std::fabs(Y_Max - Y_Min);
    Z_Range = std::fabs(Z_Max - Z_Min);
    G_Range = std::fabs(G_Max - G_Min);
    // A zero range leaves its coordinate at 0; Calculate_Coefficients refuses such a set.
    const auto norm = [](double v, double mn, double r) { return r > 0 ? (v - mn) / r : 0.0; };
    // Points are overwritten in place, so this runs once, after the last Add_Points; a second run
    // would scale them again. With X from 100 to 300, 150 becomes 0.25.
    for (TXYZG& p : Input_Array)
        p = {norm(p.X, X_Min, X_Range), norm(p.Y, Y_Min, Y_Range), norm(p.Z, Z_Min, Z_Range), norm(p.G, G_Min, G_Range)};
}

bool TTrend_Modeler::Calculate_Coefficients()
{
    TStandby_Scope standby;
    const int m = Terms(Order);
    if (m == 0) {
        Current_Logger->Add("Error: Unknown order.");
        return false;
    }
    const int n = static_cast<int>(Input_Array.size());
    if (n < m) {
        Current_Logger->Add("Error: Not enough points for least squares computation.");
        return false;
    }
    if (!(X_Range > 0) || !(Y_Range > 0) || !(Z_Range > 0) || !(G_Range > 0)) {
        Current_Logger->Add("Error: Singular Matrix!");
        return false;
    }
    Matrix.assign(n, std::vector<double>(m));
    Eigen::MatrixXd A(n, m);
    Eigen::VectorXd g(n);
    for (int i = 0; i < n; ++i) {
        const TXYZG& p = Input_Array[i];
        Fill_Terms(p.X, p.Y, p.Z, m, Matrix[i].data());
        for (int k = 0; k < m; ++k) A(i, k) = Matrix[i][k];
        g(i) = p.G;
    }
    Standby_Progress(1, 4);
    // The normal equations N c = b reduce n rows to an m by m system, whatever the number of
    // points.
    const Eigen::MatrixXd N = A.transpose() * A;
    Standby_Progress(2, 4);
    const Eigen::VectorXd b = A.transpose() * g;
    Standby_Progress(3, 4);
    const Eigen::PartialPivLU<Eigen::MatrixXd> lu(N);
    const Eigen::MatrixXd& U = lu.matrixLU();
    // Partial pivoting does not report a singular matrix by itself, so the pivots on the diagonal
    // of U are checked before solving.
    for (int i = 0; i < m; ++i)
        if (U(i, i) == 0.0 || !std::isfinite(U(i, i))) {
            Current_Logger->Add("Error: Singular Matrix!");
            return false;
        }
    const Eigen::VectorXd c = lu.solve(b);
    Coefficient.assign(c.data(), c.data() + m);
    return true;
}

// Puts the position through the ranges stored by Normalize_Points, sums the terms and scales back:
// a sum of 0.25 with G_Min 10 and G_Range 40 gives 20. Positions outside the data are
// extrapolated. Call it only after a successful fit.
double TTrend_Modeler::G_Predicted(double X, double Y, double Z) const
{
    const double x = (X - X_Min) / X_Range, y = (Y - Y_Min) / Y_Range, z = (Z - Z_Min) / Z_Range;
    double t[13];
    const int m = static_cast<int>(Coefficient.size());
    Fill_Terms(x, y, z, m, t);
    double a = 0;
    for (int k = 0; k < m; ++k) a += Coefficient[k] * t[k];
    return G_Min + a * G_Range;
}
