#include "modelling/Polyfit.h"

#include "core/Conversions.h"
#include "platform/MemoryStream.h"
#include "tests/common/Log_Catcher.h"
#include "tests/common/Python_Check.h"
#include "tests/core/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Fit_Result {
    bool Ok = false;
    std::vector<xy_type> Curve;
    double Deviation = -1;
    std::string Equation;
};

Fit_Result Fit(const std::vector<xy_type>& Points, int Degree, double X_Min = -10, double X_Max = 10,
               double Y_Min = -1e300, double Y_Max = 1e300)
{
    Fit_Result r;
    r.Ok = Nth_Regression_Of(Points, Degree, X_Min, X_Max, Y_Min, Y_Max, r.Curve, r.Deviation, r.Equation);
    return r;
}

// The power-series coefficients of a fit, constant first.
std::vector<double> Coefficients(const std::vector<xy_type>& Points, int Degree, double& Deviation)
{
    auto fit = std::make_unique<TPolyfit>();
    fit->population = static_cast<int>(Points.size());
    fit->order = Degree + 1;
    for (std::size_t i = 0; i < Points.size(); ++i) {
        fit->XData[i + 1] = Points[i].X;
        fit->YData[i + 1] = Points[i].Y;
    }
    fit->LeastSquares();
    EXPECT_EQ(fit->Error, 0) << Degree;
    Deviation = fit->standard_deviation;
    return {fit->Solution.begin() + 1, fit->Solution.begin() + 1 + fit->order};
}

std::vector<xy_type> Noisy_Points(std::mt19937& gen, int n, double x0, double span)
{
    std::uniform_real_distribution<double> u(0, 1);
    std::normal_distribution<double> noise(0, 0.05);
    std::vector<xy_type> p;
    for (int i = 0; i < n; ++i) {
        const double t = u(gen);
        p.push_back({x0 + span * t, std::sin(4 * t) + 2 * t * t + noise(gen)});
    }
    return p;
}

}  // namespace

// Seeded noisy points, near 0 and near 1e6, degrees 0 to 10, against numpy.polyfit. A coefficient
// of X^k is compared by what it adds to Y across the X range, so the far case, where the power
// coefficients grow with 1e6^k, is held to the same standard.
TEST(TPolyfit, MatchesNumpyPolyfit)
{
    REQUIRE_PYTHON_MODULES({"numpy"}, "python3-numpy");
    struct Case {
        const char* Name;
        double X0, Span;
        int Max_Degree;
        double Tolerance;
    };
    // Near 1e6 numpy.polyfit's own matrix loses rank above the quadratic, so the coefficients
    // are compared up to degree 2 there and the deviation for every degree; their terms of 1e10
    // cancel down to a Y of about 1, which leaves either side some six digits.
    const Case cases[] = {{"near zero", -1.5, 3, 10, 1e-7}, {"near 1e6", 1e6, 10, 2, 1e-5}};
    std::mt19937 gen(110);
    TempFolder tmp;
    for (const Case& c : cases) {
        const std::vector<xy_type> points = Noisy_Points(gen, 60, c.X0, c.Span);
        {
            std::ofstream out(tmp.file("xy.txt"));
            out.precision(17);
            for (const xy_type& p : points) out << p.X << " " << p.Y << "\n";
        }
        std::string out;
        // The deviation does not change when X moves, so numpy fits it on X less its minimum,
        // where its Vandermonde matrix keeps full rank for every degree.
        ASSERT_TRUE(Run_Python(tmp.file("fit.py"),
                               "import warnings, numpy as np\nwarnings.simplefilter('ignore')\n"
                               "d = np.loadtxt('" + tmp.file("xy.txt") + "')\nx, y = d[:,0], d[:,1]\n"
                               "for deg in range(11):\n"
                               "    _, res, *_ = np.polyfit(x - x.min(), y, deg, full=True)\n"
                               "    sd = (res[0] / (len(d) - deg - 1)) ** 0.5\n"
                               "    p = np.polyfit(x, y, deg)\n"
                               "    print(' '.join('%.17g' % v for v in [sd] + list(p[::-1])))\n",
                               out))
            << out;
        std::istringstream lines(out);
        for (int degree = 0; degree <= 10; ++degree) {
            std::string line;
            ASSERT_TRUE(std::getline(lines, line)) << out;
            std::istringstream values(line);
            double sd = 0;
            values >> sd;
            double deviation = 0;
            const std::vector<double> ours = Coefficients(points, degree, deviation);
            EXPECT_NEAR(deviation, sd, 1e-9 * (1 + sd)) << c.Name << " degree " << degree;
            if (degree > c.Max_Degree) continue;
            const double x_scale = std::max(std::fabs(c.X0), std::fabs(c.X0 + c.Span));
            for (int k = 0; k <= degree; ++k) {
                double theirs = 0;
                values >> theirs;
                const double weight = std::pow(x_scale, k);
                EXPECT_NEAR(ours[k] * weight, theirs * weight, c.Tolerance * (1 + std::fabs(theirs * weight)))
                    << c.Name << " degree " << degree << " power " << k;
            }
        }
    }
}

TEST(TPolyfit, ExactCasesAndEquationText)
{
    // Degree 0 is the mean; the equation has the constant only.
    Fit_Result mean = Fit({{0, 1}, {1, 2}, {2, 6}}, 0);
    ASSERT_TRUE(mean.Ok);
    EXPECT_EQ(mean.Equation, "Y =  + 3.0");
    ASSERT_EQ(mean.Curve.size(), 100u);
    for (const xy_type& p : mean.Curve) EXPECT_NEAR(p.Y, 3, 1e-12);
    EXPECT_DOUBLE_EQ(mean.Curve.front().X, -10);
    EXPECT_NEAR(mean.Curve.back().X, 9.8, 1e-12);

    // As many points as terms: through the points, deviation 0; Y = x^2 - 2x + 1 written in order.
    Fit_Result exact = Fit({{0, 1}, {1, 0}, {3, 4}}, 2);
    ASSERT_TRUE(exact.Ok);
    EXPECT_NEAR(exact.Deviation, 0, 1e-12);
    EXPECT_EQ(exact.Equation, "Y =  - 2.0X + 1.0X^2.0 + 1.0");

    // Two points a million units from 0 keep their line exactly.
    double deviation = -1;
    const std::vector<double> far = Coefficients({{1e6, 1}, {1e6 + 1, 3}}, 1, deviation);
    EXPECT_NEAR(far[1], 2, 1e-9);
    EXPECT_NEAR(far[0], 1 - 2e6, 1e-6);

    // Samples leaving the Y range are dropped, not clipped.
    Fit_Result clipped = Fit({{0, 0}, {1, 1}}, 1, -10, 10, 0, 5);
    ASSERT_TRUE(clipped.Ok);
    ASSERT_FALSE(clipped.Curve.empty());
    EXPECT_LT(clipped.Curve.size(), 100u);
    for (const xy_type& p : clipped.Curve) {
        EXPECT_GE(p.Y, 0);
        EXPECT_LE(p.Y, 5);
    }
}

// Every refused fit reports one error line and hands back no curve, where it used to draw the
// zero curve and equation as a success.
TEST(TPolyfit, RefusedFitsReportAndReturnNoCurve)
{
    std::vector<xy_type> thousand;
    for (int i = 0; i < 1000; ++i) thousand.push_back({static_cast<double>(i), 0.5 * i});
    std::vector<xy_type> too_many = thousand;
    too_many.push_back({1000, 500});
    const std::vector<xy_type> line = {{0, 0}, {1, 1}, {2, 2}};
    struct Case {
        const char* Name;
        std::vector<xy_type> Points;
        int Degree;
        const char* Message;
    };
    const Case cases[] = {
        {"1001 points", too_many, 1, "Maximum points (1000) exceeded for nth regression routine."},
        {"degree 11", line, 11, "at most 10"},
        {"one point", {{1, 1}}, 0, "at least two points"},
        {"negative degree", line, -1, "degree of at least 0"},
        {"more terms than points", line, 3, "more points than the polynomial degree"},
        {"all X equal", {{2, 0}, {2, 1}, {2, 3}}, 1, "not all equal"},
    };
    for (const Case& c : cases) {
        TLog_Catcher log;
        const Fit_Result r = Fit(c.Points, c.Degree);
        EXPECT_FALSE(r.Ok) << c.Name;
        EXPECT_TRUE(r.Curve.empty()) << c.Name;
        EXPECT_TRUE(log.Has(c.Message)) << c.Name;
        ASSERT_EQ(log.Lines.size(), 1u) << c.Name;
        EXPECT_EQ(log.Lines[0].rfind("Error: ", 0), 0u) << log.Lines[0];
    }
    TLog_Catcher log;
    const Fit_Result ok = Fit(thousand, 1);
    EXPECT_TRUE(ok.Ok);
    EXPECT_TRUE(log.Lines.empty());
    EXPECT_NEAR(ok.Deviation, 0, 1e-9);
}

// The stream form keeps the placeholder record in front of the curve.
TEST(TPolyfit, CurveStreamStartsWithPlaceholder)
{
    TMemoryStream points;
    const xy_type records[] = {{99, 99}, {0, 0}, {1, 2}};
    points.WriteBuffer(records, sizeof records);
    std::unique_ptr<TMemoryStream> curve;
    double deviation = -1;
    std::string equation;
    ASSERT_TRUE(Nth_Regression(points, curve, 1, 0, 1, -10, 10, deviation, equation));
    ASSERT_TRUE(curve);
    EXPECT_EQ(curve->Size(), 16 + 100 * 16);
    xy_type second{};
    curve->SetPosition(32);
    curve->ReadBuffer(&second, sizeof second);
    EXPECT_NEAR(second.X, 0.01, 1e-12);
    EXPECT_NEAR(second.Y, 0.02, 1e-12);
    EXPECT_EQ(equation, "Y =  + 2.0X + 0.0");
}

// X near 1e6: the equation text, read back exactly (Python fractions), evaluates to the fitted
// curve and to numpy's fit of the same points, where the terms are up to a billion times the
// curve's values and cancel: the differences stay at the round-off of the largest term.
TEST(TPolyfit, EquationTextReproducesTheFitFarFromZero)
{
    REQUIRE_PYTHON_MODULES({"numpy"}, "python3-numpy");
    const TFormatSettings saved = User_Format;
    Set_User_Format(Fixed_Format);
    std::vector<xy_type> points;
    for (int i = 0; i <= 20; ++i) {
        const double t = 5.0 * i - 50;
        points.push_back({1e6 + 50 + t, 4.8 + 0.03 * t - 0.0004 * t * t + 0.01 * std::sin(1.7 * i)});
    }
    for (int degree = 1; degree <= 3; ++degree) {
        SCOPED_TRACE(degree);
        const Fit_Result fit = Fit(points, degree, 1e6, 1e6 + 100);
        ASSERT_TRUE(fit.Ok);
        ASSERT_EQ(fit.Curve.size(), 100u);
        std::ostringstream py;
        py.precision(17);
        py << "import re, numpy\nfrom fractions import Fraction\n"
           << "text = '" << fit.Equation << "'.replace(',', '')\n"
           << "value = lambda x: sum((-1 if s == '-' else 1) * Fraction(c) * Fraction(x) ** (int(float(p)) if p else "
              "(1 if X else 0))\n"
              "    for s, c, X, p in re.findall(r'([+-]) ([0-9.]+(?:E-?[0-9]+)?)(X)?(?:\\^([0-9.]+))?', text))\n"
           << "px = [";
        for (const xy_type& p : points) py << p.X << ",";
        py << "]\npy = [";
        for (const xy_type& p : points) py << p.Y << ",";
        py << "]\nnp_fit = numpy.polynomial.Polynomial.fit(px, py, " << degree << ")\ncurve = [";
        for (const xy_type& c : fit.Curve) py << "(" << c.X << ", " << c.Y << "),";
        // Differences in parts of the largest term at that X: the fit's own round-off is 1e-16.
        py << "]\nscale = lambda x: max(abs(Fraction(c)) * Fraction(x) ** i for i, c in enumerate(np_fit.convert().coef))\n"
              "print(max(abs(float(value(x)) - y) / float(scale(x)) for x, y in curve),"
              " max(abs(float(value(x)) - np_fit(x)) / float(scale(x)) for x, y in curve))\n";
        std::string out;
        TempFolder tmp;
        ASSERT_TRUE(Run_Python(tmp.file("equation.py"), py.str(), out)) << out;
        std::istringstream in(out);
        double to_curve = 1, to_numpy = 1;
        in >> to_curve >> to_numpy;
        ASSERT_TRUE(in) << out;
        EXPECT_LT(to_curve, 1e-13) << fit.Equation;
        EXPECT_LT(to_numpy, 1e-13) << fit.Equation;
    }
    Set_User_Format(saved);
}
