/*
 * Fits z as a polynomial in x and y to scattered points, then reports the fit, predicts single
 * values, fills a grid or turns the points into residuals. Both classes share the helpers at the
 * top: Range_Of gives the scaling, Terms builds the powers, Fit solves for the coefficients and
 * Evaluate applies them. The coefficients belong to the 0..1 units of the last fit, so a query is
 * scaled on the way in and its answer scaled back on the way out. Prediction and residuals
 * therefore need an earlier fit, while the report and grid methods run one themselves.
 */
#include "gridding/Trend_Surface.h"

#include "core/Text_Files.h"
#include "core/Conversions.h"
#include "core/Geometry.h"
#include "datasheet/DataGator.h"
#include "datasheet/Ledger_Report.h"
#include "datasheet/SuperGrid_Core.h"
#include "gridding/VN_Grid.h"
#include "gridding/Model_Reports.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "gridding/Method_Support.h"

#include <cmath>
#include <new>
#include <vector>

namespace {

// Tied to the sizes in the header: Stats has slots 0 to 6 with slot 0 unused, and order 6 needs 28
// coefficients. The report also has exactly six column titles.
constexpr int Max_Order = 6;

// Numbered error 1040; without the progress window its title as an error line.
void Report_Unsolvable()
{
    if (Devavu)
        Devavu_Error_Number(1040);
    else
        Current_Logger->Add("Error: Trend Surface Cannot Be Fitted");
}

// Degree d adds d + 1 terms, so the total is a triangular number: 3 for order 1, 6 for order 2, 10
// for order 3 and 28 for order 6.
int Terms_Of(int order) { return (order + 1) * (order + 2) / 2; }

// The term vector of (x, y) for the order, 1-based in t[1..].
void Terms(int order, double x, double y, std::vector<double>& t)
{
    t.assign(Terms_Of(order) + 1, 0.0);
    t[1] = 1;
    // Each degree comes from the one before: all its terms times x, then its last term times y.
    // For order 2, t[2] = x and t[3] = y come from t[1]; t[4] = x*x and t[5] = x*y come from t[2]
    // and t[3], and t[6] = y*y from t[3]. Fit and Evaluate both depend on this order of terms.
    int first = 1, count = 1, next = 2;  // terms of the previous degree: t[first .. first + count - 1]
    for (int d = 1; d <= order; ++d) {
        for (int k = 0; k < count; ++k) t[next + k] = t[first + k] * x;
        t[next + count] = t[first + count - 1] * y;
        first = next;
        count = d + 1;
        next += count;
    }
}

// Takes x and y in normalised units and returns a normalised z; callers do the scaling on both
// sides.
double Evaluate(int order, const double* coefficient, double x, double y)
{
    std::vector<double> t;
    Terms(order, x, y, t);
    double p = 0;
    for (int k = 1; k <= Terms_Of(order); ++k) p += coefficient[k] * t[k];
    return p;
}

struct TChannel_Range {
    double min = 0, scaler = 0;
};

TChannel_Range Range_Of(TReal_Particles& c)
{
    // Written as a negation so that NaN limits trigger the recalculation as well as a minimum
    // above the maximum.
    if (!(c.Min <= c.Max)) TParticles::RecalcRealStats(c);
    return {c.Min, 1 / (c.Max - c.Min)};
}

// Least squares of the order over normalised points into coefficient[1..n]; false after error
// 1040 on a zero pivot. Gauss-Jordan without row exchanges.
bool Fit(const TParticles& P, int order, double* coefficient, double& correlation)
{
    const int n = Terms_Of(order);
    const int N = XYZ_Point_Count(P);
    std::vector<std::vector<double>> A(n + 1, std::vector<double>(n + 1, 0.0));
    std::vector<double> b(n + 1, 0.0), t;
    // Builds the normal equations: A sums the products of each pair of terms and b the products of
    // each term with z. Only these sums are kept, so the system stays n by n however many points
    // there are.
    for (int i = 0; i < N; ++i) {
        Terms(order, P.X3.Dat[i], P.Y3.Dat[i], t);
        const double z = P.Z3.Dat[i];
        for (int r = 1; r <= n; ++r) {
            b[r] += t[r] * z;
            for (int c = 1; c <= n; ++c) A[r][c] += t[r] * t[c];
        }
    }
    // A[1][1] is the sum of 1 * 1 over the points, that is N, so an empty set already fails at the
    // first pivot and never reaches the divisions by N below.
    for (int i = 1; i <= n; ++i) {
        // The pivot is copied because the division loop overwrites A[i][i] when c reaches i; f
        // below is a copy for the same reason.
        const double p = A[i][i];
        if (p == 0) {
            Report_Unsolvable();
            return false;
        }
        for (int c = 1; c <= n; ++c) A[i][c] /= p;
        b[i] /= p;
        // Clears column i in the rows above as well as below, so that b holds the solution at the
        // end and no back substitution is needed.
        for (int j = 1; j <= n; ++j) {
            if (j == i) continue;
            const double f = A[j][i];
            if (f == 0) continue;
            for (int c = 1; c <= n; ++c) A[j][c] -= f * A[i][c];
            b[j] -= f * b[i];
        }
    }
    for (int k = 1; k <= n; ++k) coefficient[k] = b[k];
    double sz = 0, szz = 0, sp = 0, spp = 0;
    for (int i = 0; i < N; ++i) {
        const double z = P.Z3.Dat[i];
        const double p = Evaluate(order, coefficient, P.X3.Dat[i], P.Y3.Dat[i]);
        sz += z, szz += z * z, sp += p, spp += p * p;
    }
    // Sums of squared deviations from the mean, for the observed z and for the fitted values.
    const double Szz = szz - sz * sz / N, Spp = spp - sp * sp / N;
    // The share of the variation in z that the surface explains; its root is given in percent, so
    // a ratio of 0.81 reads as 90. With no variation in z the ratio is set to 1 instead of
    // dividing by zero, and fabs keeps a slightly negative rounding result out of the square root.
    const double r = Szz == 0 ? 1.0 : Spp / Szz;
    correlation = 100 * std::sqrt(std::fabs(r));
    return true;
}

// A negative zero ("-0", "-0.0") shows without its sign.
std::string Clean(std::string s)
{
    // Drops the sign only when nothing but zeros and separators follows it: "-0.00" becomes "0.00"
    // and "-0.05" stays as it is. The comma is there for numbers written with one.
    if (s.size() > 1 && s[0] == '-' && s.find_first_not_of("0.,", 1) == std::string::npos) s.erase(0, 1);
    return s;
}
std::string Pad(std::string s, std::size_t width)
{
    if (s.size() < width) s.insert(0, width - s.size(), ' ');
    return s;
}

// Sets the lattice before Initialize, which takes the node counts from it and fills the nodes with
// null. The maxima fall on the last node: 11 nodes at spacing 10 from 0 end at 100. An exception
// is reported with the caller's tail and becomes a null result.
std::unique_ptr<TVN_Grid> New_Grid(double X_Min_Grid, double Y_Min_Grid, int X_Nodes, int Y_Nodes, double X_Spacing,
                                   double Y_Spacing, const std::string& tail)
{
    try {
        auto grid = std::make_unique<TVN_Grid>();
        grid->X_Min = X_Min_Grid;
        grid->Y_Min = Y_Min_Grid;
        grid->X_Nodes = X_Nodes;
        grid->Y_Nodes = Y_Nodes;
        grid->X_Spacing = X_Spacing;
        grid->Y_Spacing = Y_Spacing;
        grid->X_Max = X_Min_Grid + (X_Nodes - 1) * X_Spacing;
        grid->Y_Max = Y_Min_Grid + (Y_Nodes - 1) * Y_Spacing;
        grid->Initialize(No_Data_Value);
        return grid;
    } catch (const std::exception& e) {
        Model_Error(std::string(e.what()) + tail);
        return nullptr;
    }
}

}  // namespace

// ---------------------------------------------------------------- Trend_Object

double Trend_Object::X_Normalized(double X_Original) const { return (X_Original - X_Min_) * X_Scaler; }
double Trend_Object::Y_Normalized(double Y_Original) const { return (Y_Original - Y_Min_) * Y_Scaler; }
double Trend_Object::Z_Normmlized(double Z_Original) const { return (Z_Original - Z_Min_) * Z_Scaler; }
// Undoes the scaling by dividing by the scaler. With a minimum of 100 and a maximum of 300 the
// scaler is 0.005, so 150 maps to 0.25, and 0.25 / 0.005 + 100 gives 150 again.
double Trend_Object::X_Denormalized(double X_Normalized) const { return X_Min_ + X_Normalized / X_Scaler; }
double Trend_Object::Y_Denormalized(double Y_Normalized) const { return Y_Min_ + Y_Normalized / Y_Scaler; }
double Trend_Object::Z_Denormalized(double Z_Normmlized) const { return Z_Min_ + Z_Normmlized / Z_Scaler; }

bool Trend_Object::Generate_Polynomials()
{
    // Cleared for all orders first, because the fits stop at the first failure and the orders from
    // there on would otherwise keep coefficients of an earlier run.
    for (int k = 1; k <= Max_Order; ++k) {
        Stats[k].Term_Count = Terms_Of(k);
        Stats[k].Coefficient.fill(0.0);
        Stats[k].Correlation = 0;
    }
    // All three ranges are taken before a point is changed. The points must be in data units here,
    // and the channels' own Min and Max are not refreshed after the scaling below.
    const TChannel_Range rx = Range_Of(Particles.X3), ry = Range_Of(Particles.Y3), rz = Range_Of(Particles.Z3);
    X_Min_ = rx.min, X_Scaler = rx.scaler;
    Y_Min_ = ry.min, Y_Scaler = ry.scaler;
    Z_Min_ = rz.min, Z_Scaler = rz.scaler;
    const int N = XYZ_Point_Count(Particles);
    for (int i = 0; i < N; ++i) {
        Particles.X3.Dat[i] = X_Normalized(Particles.X3.Dat[i]);
        Particles.Y3.Dat[i] = Y_Normalized(Particles.Y3.Dat[i]);
        Particles.Z3.Dat[i] = Z_Normmlized(Particles.Z3.Dat[i]);
    }
    for (int k = 1; k <= Max_Order; ++k) {
        Max_Coef = Terms_Of(k);
        TTrend_Stats& s = Stats[k];
        // A failure leaves the points normalised, just as success does, so a caller can undo the
        // scaling in the same way in both cases.
        if (!Fit(Particles, k, s.Coefficient.data(), s.Correlation)) return false;
        Init_Real_Range(s.Min_Residual, s.Max_Residual);
        s.Sum_Of_Residuals = 0;
        for (int i = 0; i < N; ++i) {
            const double p = Evaluate(k, s.Coefficient.data(), Particles.X3.Dat[i], Particles.Y3.Dat[i]);
            // Observed minus fitted, both scaled back, so the residuals are in data units and
            // positive where a point lies above the surface.
            const double r = Z_Denormalized(Particles.Z3.Dat[i]) - Z_Denormalized(p);
            s.Sum_Of_Residuals += std::fabs(r);
            Update_Real_Range(s.Min_Residual, s.Max_Residual, r);
        }
    }
    return true;
}

// Looks at how much correlation each order gains over the one below and keeps the last order whose
// gain beats the gain just before it. Correlations of 50, 70, 95 and 96 give gains of 20, 25 and
// 1, so order 3 is chosen. Order 1 is never a candidate because the loop starts at 2.
int Trend_Object::Best_Order()
{
    int best = 0;
    double previous_gain = 0;
    // An order with as many terms as points passes through every point: its perfect
    // correlation says nothing about the surface.
    const int points = XYZ_Point_Count(Particles);
    // With 10 points order 3 has 10 terms and is out, so only order 2 competes; with 6 points or
    // fewer nothing does and the result is -99.
    for (int i = 2; i <= Max_Order && Terms_Of(i) < points; ++i) {
        const double gain = Stats[i].Correlation - Stats[i - 1].Correlation;
        if (gain > previous_gain) best = i;
        previous_gain = gain;
    }
    if (best == 0) {
        Model_Error("Best Order = 0");
        return -99;
    }
    return best;
}

bool Trend_Object::Change_Z_Values_To_Residuals(int Order)
{
    // Order 0 is resolved before the range test, so the -99 of a failed choice is rejected there
    // and never used as an index into Stats.
    if (Order == 0) Order = Best_Order();
    if (Order <= 0 || Order > Max_Order) return false;
    const int N = XYZ_Point_Count(Particles);
    for (int i = 0; i < N; ++i) {
        const double p = Evaluate(Order, Stats[Order].Coefficient.data(), X_Normalized(Particles.X3.Dat[i]),
                                  Y_Normalized(Particles.Y3.Dat[i]));
        Particles.Z3.Dat[i] -= Z_Denormalized(p);
    }
    // Only the channel's statistics follow the new values. Z_Min_ and Z_Scaler keep describing the
    // fitted data, so Predict_Z still answers for the original surface.
    TParticles::RecalcRealStats(Particles.Z3);
    return true;
}

bool Trend_Object::Create_Report()
{
    // The fit runs before the ledger is looked at, so a call without a ledger still fills Stats
    // and normalises the points.
    if (!Generate_Polynomials() || !Ledger) return false;
    // One number of decimals, taken from the first-order residuals, serves all orders so that the
    // columns can be compared.
    const int decimals = Decimals_For_Range(Stats[1].Min_Residual, Stats[1].Max_Residual);
    TSuperGrid& L = *Ledger;
    L.Define_Column(2, "Description", 18, Units_Undefined, 40, taLeftJustify);
    const char* titles[6] = {"1st", "2nd", "3rd", "4th", "5th", "6th"};
    for (int c = 0; c < 6; ++c) L.Define_Column(3 + c, titles[c], 18, Units_Undefined, 40, taRightJustify);
    Ledger_Add_Lines(L, {"Polynomial Trend Surface Analysis Report", "(Columns Represent Polynomial Order)"});
    auto row = [&](const std::string& name, auto value_of) {
        std::vector<std::string> cells{name};
        for (int k = 1; k <= Max_Order; ++k) cells.push_back(value_of(Stats[k]));
        L.Add(cells);
    };
    row("Correlation Coefficient",
        [](const TTrend_Stats& s) { return Pad(Clean(Float_To_Text(s.Correlation, 1)), 5); });
    row("Minimum Residual", [&](const TTrend_Stats& s) { return Clean(Float_To_Text(s.Min_Residual, decimals)); });
    row("Maximum Residual", [&](const TTrend_Stats& s) { return Clean(Float_To_Text(s.Max_Residual, decimals)); });
    row("Sum of Residuals",
        [&](const TTrend_Stats& s) { return Clean(Float_To_Text(s.Sum_Of_Residuals, decimals)); });
    return true;
}

std::unique_ptr<TVN_Grid> Trend_Object::Polynomial_To_Grid(int Order, double X_Min_Grid, double Y_Min_Grid,
                                                           int X_Nodes, int Y_Nodes, double X_Spacing,
                                                           double Y_Spacing)
{
    const bool fitted = Generate_Polynomials();
    // Has to run on every way out from here on, since the points are normalised whether or not the
    // fit succeeded.
    auto restore = [&] {
        const int N = XYZ_Point_Count(Particles);
        for (int i = 0; i < N; ++i) {
            Particles.X3.Dat[i] = X_Denormalized(Particles.X3.Dat[i]);
            Particles.Y3.Dat[i] = Y_Denormalized(Particles.Y3.Dat[i]);
            Particles.Z3.Dat[i] = Z_Denormalized(Particles.Z3.Dat[i]);
        }
    };
    if (!fitted) {
        restore();
        return nullptr;
    }
    if (Order == 0) Order = Best_Order();
    if (Order <= 0 || Order > Max_Order) {
        restore();
        return nullptr;
    }
    auto grid = New_Grid(X_Min_Grid, Y_Min_Grid, X_Nodes, Y_Nodes, X_Spacing, Y_Spacing,
                         " - unable to create the grid.");
    // Node positions are in data units and are scaled one by one. Nodes outside the extent of the
    // points get values beyond 0..1, so the polynomial extrapolates there.
    if (grid)
        for (int i = 0; i < X_Nodes; ++i)
            for (int j = 0; j < Y_Nodes; ++j)
                grid->Save_Node(i, j,
                                Z_Denormalized(Evaluate(Order, Stats[Order].Coefficient.data(),
                                                        X_Normalized(grid->X_Global(i)),
                                                        Y_Normalized(grid->Y_Global(j)))));
    restore();
    return grid;
}

// Uses the stored minima and scalers and not the point values, so it works whether the points are
// normalised or restored. Order 0 runs Best_Order again at each call, including its error message.
double Trend_Object::Predict_Z(int Order, double X, double Y)
{
    if (Order == 0) Order = Best_Order();
    if (Order <= 0 || Order > Max_Order) return No_Data_Value;
    Max_Coef = Stats[Order].Term_Count;
    return Z_Denormalized(Evaluate(Order, Stats[Order].Coefficient.data(), X_Normalized(X), Y_Normalized(Y)));
}

// ---------------------------------------------------------------- TPlane_Fit

double TPlane_Fit::x_normalized(double v) const { return (v - x_min_) * x_scaler; }
double TPlane_Fit::y_normalized(double v) const { return (v - y_min_) * y_scaler; }
double TPlane_Fit::z_normalized(double v) const { return (v - z_min_) * z_scaler; }
double TPlane_Fit::x_denormalized(double v) const { return x_min_ + v / x_scaler; }
double TPlane_Fit::y_denormalized(double v) const { return y_min_ + v / y_scaler; }
double TPlane_Fit::z_denormalized(double v) const { return z_min_ + v / z_scaler; }

bool TPlane_Fit::generate_polynomials()
{
    // The reset matters for a second fit: Sum_Of_Residuals is added to below and must start at
    // zero.
    Stats = TPlane_Fit_Stats{};
    const TChannel_Range rx = Range_Of(Particles.X3), ry = Range_Of(Particles.Y3), rz = Range_Of(Particles.Z3);
    x_min_ = rx.min, x_scaler = rx.scaler;
    y_min_ = ry.min, y_scaler = ry.scaler;
    z_min_ = rz.min, z_scaler = rz.scaler;
    const int N = XYZ_Point_Count(Particles);
    for (int i = 0; i < N; ++i) {
        Particles.X3.Dat[i] = x_normalized(Particles.X3.Dat[i]);
        Particles.Y3.Dat[i] = y_normalized(Particles.Y3.Dat[i]);
        Particles.Z3.Dat[i] = z_normalized(Particles.Z3.Dat[i]);
    }
    // Order 1 writes coefficients 1 to 3, which is why the array has four elements.
    if (!Fit(Particles, 1, Stats.Coefficient.data(), Stats.Correlation)) return false;
    Init_Real_Range(Stats.Min_Residual, Stats.Max_Residual);
    for (int i = 0; i < N; ++i) {
        const double p = Evaluate(1, Stats.Coefficient.data(), Particles.X3.Dat[i], Particles.Y3.Dat[i]);
        const double r = z_denormalized(Particles.Z3.Dat[i]) - z_denormalized(p);
        Stats.Sum_Of_Residuals += std::fabs(r);
        Update_Real_Range(Stats.Min_Residual, Stats.Max_Residual, r);
    }
    return true;
}

// Needs the coefficients of an earlier fit and points in data units, since predict_z scales x and
// y itself and answers in data units.
bool TPlane_Fit::change_z_values_to_residuals()
{
    const int N = XYZ_Point_Count(Particles);
    for (int i = 0; i < N; ++i) Particles.Z3.Dat[i] -= predict_z(Particles.X3.Dat[i], Particles.Y3.Dat[i]);
    TParticles::RecalcRealStats(Particles.Z3);
    return true;
}

double TPlane_Fit::predict_z(double x, double y) const
{
    return z_denormalized(Evaluate(1, Stats.Coefficient.data(), x_normalized(x), y_normalized(y)));
}

// Fits afresh each time and leaves the points normalised. The value texts are padded on the left
// to 11 characters, the correlation to 5.
bool TPlane_Fit::report(const std::string& report_file_name)
{
    if (!generate_polynomials()) return false;
    const int d = Decimals_For_Range(Stats.Min_Residual, Stats.Max_Residual);
    auto value = [&](double v) { return Pad(Clean(Float_To_Text(v, d)), 11); };
    const std::string line = "Correlation Coefficient = " + Pad(Clean(Float_To_Text(Stats.Correlation, 1)), 5) +
                             "\r" + "Minimum Residual = " + value(Stats.Min_Residual) + "\r" +
                             "Maximum Residual = " + value(Stats.Max_Residual) + "\r" +
                             "Sum of Residuals = " + value(Stats.Sum_Of_Residuals) + "\r\n";
    return Save_Text_String(report_file_name, line, std::nullopt);
}

std::unique_ptr<TVN_Grid> TPlane_Fit::Polynomial_To_Grid(double X_Min_Grid, double Y_Min_Grid, int X_Nodes,
                                                         int Y_Nodes, double X_Spacing, double Y_Spacing)
{
    const bool fitted = generate_polynomials();
    const int N = XYZ_Point_Count(Particles);
    // Restores the points before the outcome is tested, so one loop covers both cases. This is
    // possible because predict_z below needs only the coefficients and scalers, not the points.
    for (int i = 0; i < N; ++i) {
        Particles.X3.Dat[i] = x_denormalized(Particles.X3.Dat[i]);
        Particles.Y3.Dat[i] = y_denormalized(Particles.Y3.Dat[i]);
        Particles.Z3.Dat[i] = z_denormalized(Particles.Z3.Dat[i]);
    }
    if (!fitted) return nullptr;
    auto grid =
        New_Grid(X_Min_Grid, Y_Min_Grid, X_Nodes, Y_Nodes, X_Spacing, Y_Spacing, " - unable to create grid.");
    if (grid)
        for (int i = 0; i < X_Nodes; ++i)
            for (int j = 0; j < Y_Nodes; ++j) grid->Save_Node(i, j, predict_z(grid->X_Global(i), grid->Y_Global(j)));
    return grid;
}
