/*
 * Fits a polynomial by least squares and samples it for drawing. Nth_Regression loads the points
 * into a TPolyfit, runs LeastSquares, and turns the resulting coefficients into curve records and
 * an equation text; Nth_Regression_Of wraps the same path for vectors. Inside the fit, Transform
 * must precede CreateBasisFunctions, which needs the scaled X, and TransformSolution comes last
 * because the residuals are computed from the Chebyshev coefficients. Failures travel as a code in
 * Error until Nth_Regression reports them.
 */
#include "modelling/Polyfit.h"

#include "core/Conversions.h"
#include "platform/MemoryStream.h"
#include "settings/Devavu.h"

#include <algorithm>
#include <cmath>

namespace {

// An absolute limit is workable because the basis values stay within [-1, 1] whatever the size of
// X.
constexpr double Pivot_Tolerance = 1e-7;

}  // namespace

// Builds the normal equations on the Chebyshev basis, solves them by Gaussian elimination with row
// pivoting, and converts the result. The caller must keep population and order within the array
// limits, which are not tested here.
void TPolyfit::LeastSquares()
{
    Error = 0;
    // Later tests overwrite earlier ones, so the last failing one is reported: no points with one
    // term ends as 3, not 1.
    if (population < 2) Error = 1;
    if (order <= 0) Error = 2;
    if (population < order) Error = 3;
    if (Error == 0) {
        const auto [lo, hi] = std::minmax_element(XData.begin() + 1, XData.begin() + 1 + population);
        // Equal X values would make Transform divide by zero. The negated comparison also catches
        // a NaN that ends up as either extreme.
        if (!(*hi > *lo)) Error = 5;
    }
    Solution.fill(0);
    for (auto& row : Basis) row.fill(0);
    if (Error != 0) return;

    Transform();
    CreateBasisFunctions();

    std::array<term_array_type, Polyfit_Max_Terms + 1> a{};
    term_array_type v{};
    for (int i = 1; i <= order; ++i) {
        for (int j = i; j <= order; ++j) {
            double s = 0;
            for (int k = 1; k <= population; ++k) s += Basis[k][i] * Basis[k][j];
            // The matrix is symmetric, so each sum is formed once and stored on both sides of the
            // diagonal.
            a[i][j] = a[j][i] = s;
        }
        double s = 0;
        for (int k = 1; k <= population; ++k) s += ZData[k] * Basis[k][i];
        v[i] = s;
    }

    bool singular = false;
    // With one term the basis is all ones, so the result is the mean of Y: values 1, 2 and 6 give
    // 9 / 3 = 3.
    if (order == 1) {
        if (std::fabs(a[1][1]) < Pivot_Tolerance)
            singular = true;
        else
            Solution[1] = v[1] / a[1][1];
    } else {
        for (int p = 1; p < order && !singular; ++p) {
            int pivot = p;
            // The largest entry left in the column becomes the pivot, which keeps the factors f at
            // a magnitude of at most 1 and limits rounding error.
            for (int r = p + 1; r <= order; ++r)
                if (std::fabs(a[r][p]) > std::fabs(a[pivot][p])) pivot = r;
            if (pivot != p) {
                std::swap(a[p], a[pivot]);
                std::swap(v[p], v[pivot]);
            } else if (std::fabs(a[p][p]) < Pivot_Tolerance) {
                singular = true;
                break;
            }
            for (int r = p + 1; r <= order; ++r) {
                // Back-substitution reads only the diagonal and what lies right of it, so an entry
                // skipped here simply counts as zero.
                if (!(std::fabs(a[r][p]) > Pivot_Tolerance)) continue;
                const double f = -a[r][p] / a[p][p];
                for (int c = 1; c <= order; ++c) a[r][c] += f * a[p][c];
                v[r] += f * v[p];
            }
        }
        // The elimination loop stops before the last row, so its pivot needs a test of its own
        // before the division below.
        if (!singular && std::fabs(a[order][order]) < Pivot_Tolerance) singular = true;
        if (!singular)
            for (int i = order; i >= 1; --i) {
                double s = v[i];
                for (int j = i + 1; j <= order; ++j) s -= a[i][j] * Solution[j];
                Solution[i] = s / a[i][i];
            }
    }
    if (singular) {
        Error = 4;
        Solution.fill(0);
        return;
    }

    double squares = 0;
    for (int i = 1; i <= population; ++i) {
        double y = 0;
        // Solution still holds Chebyshev coefficients here and so pairs with Basis; after
        // TransformSolution this sum would be wrong.
        for (int j = 1; j <= order; ++j) y += Solution[j] * Basis[i][j];
        YFit[i] = y;
        Residuals[i] = y - YData[i];
        squares += Residuals[i] * Residuals[i];
    }
    // The divisor is the number of points beyond the number of terms. With as many terms as points
    // it would be 0, and the deviation is set to 0 instead.
    standard_deviation = population == order ? 0 : std::sqrt(squares / (population - order));
    TransformSolution(Solution, Solution);
}

void TPolyfit::Transform()
{
    double a = XData[1], b = XData[1];
    for (int i = 1; i <= population; ++i) {
        a = std::min(a, XData[i]);
        b = std::max(b, XData[i]);
    }
    // Maps the smallest X to -1 and the largest to 1. For X from 10 to 20 the multiplier is 0.2
    // and the constant -3, so 15 becomes 0.
    Multiplier = 2 / (b - a);
    Constant = -Multiplier * (b + a) / 2;
    for (int i = 1; i <= population; ++i) WData[i] = Multiplier * XData[i] + Constant;
    ZData = YData;
}

void TPolyfit::CreateBasisFunctions()
{
    for (int i = 1; i <= population; ++i) {
        Basis[i][1] = 1;
        if (order >= 2) Basis[i][2] = WData[i];
        // Column j holds the Chebyshev polynomial of degree j - 1, each made from the two before
        // it. A scaled X of 0.5 gives 1, 0.5, then 2 * 0.5 * 0.5 - 1 = -0.5.
        for (int j = 3; j <= order; ++j) Basis[i][j] = 2 * WData[i] * Basis[i][j - 1] - Basis[i][j - 2];
    }
}

// Expands each Chebyshev polynomial of u = m X + c0 into powers of X and collects them power by
// power. With m = 0.2, c0 = -3 and coefficients 5 and 2, the constant is 5 - 3 * 2 = -1 and the X
// term 0.2 * 2 = 0.4; at X = 10 both forms give 3.
void TPolyfit::TransformSolution(const term_array_type& OldSolution, term_array_type& NewSolution) const
{
    // c[n] holds the coefficient of X^k in T_n(u) for the current power k, previous[n] that of
    // X^(k-1); the recurrence over n needs both.
    const double m = Multiplier, c0 = Constant;
    term_array_type previous{}, current{};
    term_array_type old = OldSolution;
    for (int k = 0; k < order; ++k) {
        // The zeros matter: at n = k the recurrence reads entries n - 1 and n - 2, polynomials of
        // too low a degree to contain X^k.
        current.fill(0);
        for (int n = k; n < order; ++n) {
            double value;
            if (n == 0)
                value = 1;
            else if (n == 1)
                value = k == 0 ? c0 : m;
            else
                value = (k > 0 ? 2 * m * previous[n - 1] : 0) + 2 * c0 * current[n - 1] - current[n - 2];
            current[n] = value;
        }
        double sum = 0;
        for (int n = k; n < order; ++n) sum += current[n] * old[n + 1];
        NewSolution[k + 1] = sum;
        previous = current;
    }
}

namespace {

// Fifteen significant digits of a coefficient: where the powers of X are large and the terms
// cancel (X near 1e6), fewer digits make the text evaluate far from the curve. Grouped decimals
// as far as decimals reach them, the exponent form below.
std::string Coefficient_Text(double c)
{
    return c == 0 || std::fabs(c) >= 1e-4 ? Float_To_Text(c, 18) : Float_To_General_Text(c, User_Format);
}

}  // namespace

std::string TPolyfit::equation() const
{
    // The sign is written apart from the magnitude, so a negative coefficient never shows two
    // signs.
    const auto term = [](double c) { return std::string(c < 0 ? " - " : " + ") + Coefficient_Text(std::fabs(c)); };
    std::string text = "Y = ";
    // Solution[k] belongs to X^(k-1), so the exponent is written from k = 3 on. With one term the
    // loop is skipped and only the constant appears.
    for (int k = 2; k <= order; ++k) {
        text += term(Solution[k]) + "X";
        if (k > 2) text += "^" + Float_To_Text(k - 1, 1);
    }
    return text + term(Solution[1]);
}

std::string Polyfit_Error_Text(int Error)
{
    switch (Error) {
    case 1: return "Polynomial regression requires at least two points.";
    case 2: return "Polynomial regression requires a degree of at least 0.";
    case 3: return "Polynomial regression requires more points than the polynomial degree.";
    case 4: return "Polynomial regression failed: the normal equations are singular.";
    case 5: return "Polynomial regression requires X values that are not all equal.";
    default: return "";
    }
}

bool Nth_Regression(TMemoryStream& Points, std::unique_ptr<TMemoryStream>& Curve, int Degree, double X_Minimum,
                    double X_Maximum, double Y_Minimum, double Y_Maximum, double& Deviation, std::string& Equation)
{
    // Dropping the old curve first means every failing return leaves Curve null.
    Curve.reset();
    // The object holds its arrays by value, Basis alone taking about 96 KB, so it lives on the
    // heap rather than the stack.
    const auto fit = std::make_unique<TPolyfit>();
    fit->xy_stream = &Points;
    // One record is the placeholder, so 176 bytes mean 10 points. The cap makes the narrowing to
    // int harmless for huge streams, which are rejected just below.
    fit->population = static_cast<int>(std::min<std::int64_t>(Points.Size() / 16 - 1, Polyfit_Max_Points + 1));
    fit->order = Degree + 1;
    if (Points.Size() / 16 - 1 > Polyfit_Max_Points) {
        Devavu_Error_Or_Log("Maximum points (" + std::to_string(Polyfit_Max_Points) +
                            ") exceeded for nth regression routine.");
        return false;
    }
    // A degree above 10 would overrun the term arrays, so it is refused before the fit. A negative
    // one passes here and is caught by LeastSquares through order.
    if (Degree > Polyfit_Max_Terms - 1) {
        Devavu_Error_Or_Log("Polynomial regression allows a degree of at most " +
                            std::to_string(Polyfit_Max_Terms - 1) + ", not " + std::to_string(Degree) + ".");
        return false;
    }
    Points.SetPosition(16);
    for (int i = 1; i <= fit->population; ++i) {
        Points.ReadBuffer(&fit->xy, sizeof fit->xy);
        fit->XData[i] = fit->xy.X;
        fit->YData[i] = fit->xy.Y;
    }
    fit->LeastSquares();
    if (fit->Error != 0) {
        Devavu_Error_Or_Log(Polyfit_Error_Text(fit->Error));
        return false;
    }

    Curve = std::make_unique<TMemoryStream>();
    Curve->SetSize(16);
    // Leaves the first 16 bytes as the placeholder record; samples are written after it.
    Curve->SetPosition(16);
    for (int i = 1; i <= 100; ++i) {
        // Samples start at X_Minimum in steps of a hundredth of the range: for 0 to 50 they run
        // from 0 to 49.5.
        const double x = X_Minimum + (X_Maximum - X_Minimum) / 100 * (i - 1);
        double y = fit->Solution[1];
        for (int k = 2; k <= fit->order; ++k) y += fit->Solution[k] * std::pow(x, k - 1);
        if (y >= Y_Minimum && y <= Y_Maximum && x >= X_Minimum && x <= X_Maximum) {
            const xy_type p{x, y};
            Curve->WriteBuffer(&p, sizeof p);
        }
    }
    Deviation = fit->standard_deviation;
    Equation = fit->equation();
    return true;
}

bool Nth_Regression_Of(const std::vector<xy_type>& Points, int Degree, double X_Minimum, double X_Maximum,
                       double Y_Minimum, double Y_Maximum, std::vector<xy_type>& Curve, double& Deviation,
                       std::string& Equation)
{
    TMemoryStream in;
    const xy_type placeholder{0, 0};
    in.WriteBuffer(&placeholder, sizeof placeholder);
    for (const xy_type& p : Points) in.WriteBuffer(&p, sizeof p);
    std::unique_ptr<TMemoryStream> out;
    // Points has been copied into the stream by now, so the same vector may serve as both Points
    // and Curve. A failed fit leaves Curve empty.
    Curve.clear();
    if (!Nth_Regression(in, out, Degree, X_Minimum, X_Maximum, Y_Minimum, Y_Maximum, Deviation, Equation))
        return false;
    // Starts reading behind the placeholder; the loop ends at the first read that returns less
    // than a whole record.
    out->SetPosition(16);
    xy_type p{};
    while (out->Read(&p, sizeof p) == static_cast<std::int64_t>(sizeof p)) Curve.push_back(p);
    return true;
}
