#pragma once
// Polynomial least-squares regression of Y on X for the fit curves of X-Y diagrams. The fit works
// on a Chebyshev basis of X scaled onto [-1, 1] (so X far from 0, near 1e6 say, loses nothing)
// and turns the coefficients into a power series of the unscaled X only at the end. At most
// 1000 points and 11 terms (degree 10).
//
// Nth_Regression reads its points from a stream of 16-byte (X, Y) records after one placeholder
// record, and samples the fitted curve 100 times across the diagram's X range, keeping only the
// samples inside the diagram. A fit that fails (too many or too few points, a degree outside
// 0..10, all X equal, singular normal equations) reports one error line and returns no curve.

#include "core/TypeDefs.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class TMemoryStream;

constexpr int Polyfit_Max_Points = 1000;
constexpr int Polyfit_Max_Terms = 11;

// Entry 0 is unused: the arrays count from 1 like the points and terms they hold.
using point_array_type = std::array<double, Polyfit_Max_Points + 1>;
using term_array_type = std::array<double, Polyfit_Max_Terms + 1>;
using TNmatrix = std::array<term_array_type, Polyfit_Max_Points + 1>;

class TPolyfit {
public:
    int population = 0;
    int order = 0;  // terms: degree + 1
    TMemoryStream* xy_stream = nullptr;
    xy_type xy{};
    point_array_type XData{}, YData{}, ZData{};
    double Multiplier = 0, Constant = 0;
    term_array_type Solution{};
    TNmatrix Basis{};
    point_array_type YFit{}, WData{}, Residuals{};
    double standard_deviation = 0;
    // 0 none; 1 fewer than 2 points; 2 fewer than 1 term; 3 more terms than points; 4 singular
    // normal equations; 5 every X equal (no range to scale).
    unsigned char Error = 0;

    // Fits order terms to XData/YData[1..population]; Solution, YFit, Residuals and
    // standard_deviation are set only when Error ends at 0.
    void LeastSquares();
    void Transform();
    void CreateBasisFunctions();
    // Chebyshev coefficients of the scaled X to power-series coefficients of X; Old and New may
    // be the same array.
    void TransformSolution(const term_array_type& OldSolution, term_array_type& NewSolution) const;
    // "Y = " then the signed terms of X^1 .. X^(order-1) and the constant, in the user's locale,
    // each coefficient with fifteen significant digits (the exponent form below 1e-4).
    std::string equation() const;
};

// The message of a fit error code; empty for 0.
std::string Polyfit_Error_Text(int Error);

// Points: placeholder record, then (X, Y) records. On success Curve is a new stream of the same
// layout and Deviation and Equation are set; on failure one error line is reported, Curve is
// null and false comes back.
bool Nth_Regression(TMemoryStream& Points, std::unique_ptr<TMemoryStream>& Curve, int Degree, double X_Minimum,
                    double X_Maximum, double Y_Minimum, double Y_Maximum, double& Deviation, std::string& Equation);

// Nth_Regression on points and curve held as vectors (the curve without its placeholder).
bool Nth_Regression_Of(const std::vector<xy_type>& Points, int Degree, double X_Minimum, double X_Maximum,
                       double Y_Minimum, double Y_Maximum, std::vector<xy_type>& Curve, double& Deviation,
                       std::string& Equation);
