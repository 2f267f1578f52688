#pragma once
// Polynomial trend surfaces z = f(x, y) of orders 1 to 6 fitted to a point set by least squares
// (Trend_Object), and the first-order twin with a plain-text report (TPlane_Fit). The fits work
// in normalised units: x, y and z of the points are mapped onto 0..1 by their channel ranges.
// Terms in order: 1; x, y; x^2, xy, y^2; x^3, x^2y, xy^2, y^3; ... up to degree 6. Order 0
// means the automatic order (Best_Order).
//
// Generate_Polynomials normalises the points in place and leaves them so; Polynomial_To_Grid
// restores them. A zero pivot reports numbered error 1040 and fails the fit.

#include "datasheet/Particle_Core.h"

#include <array>
#include <memory>
#include <string>

class TSuperGrid;
class TVN_Grid;

struct TTrend_Stats {
    int Term_Count = 0;
    std::array<double, 84> Coefficient{};  // 1-based, 1..83
    double Min_Residual = 0, Max_Residual = 0;
    double Sum_Of_Residuals = 0;
    double Correlation = 0;
};

class Trend_Object {
public:
    TSuperGrid* Ledger = nullptr;  // set and owned by the caller
    TParticles Particles;
    double X_Scaler = 0, Y_Scaler = 0, Z_Scaler = 0;
    int Max_Coef = 0;
    std::array<TTrend_Stats, 7> Stats{};  // 1-based, orders 1..6

    double X_Normalized(double X_Original) const;
    double Y_Normalized(double Y_Original) const;
    double Z_Normmlized(double Z_Original) const;
    double X_Denormalized(double X_Normalized) const;
    double Y_Denormalized(double Y_Normalized) const;
    double Z_Denormalized(double Z_Normmlized) const;

    bool Generate_Polynomials();
    // The automatic order among those with fewer terms than Particles has points, or -99 after
    // reporting "Best Order = 0".
    int Best_Order();
    // Points in data units and a prior Generate_Polynomials.
    bool Change_Z_Values_To_Residuals(int Order);
    bool Create_Report();
    // Nodes X_Min_Grid + i * X_Spacing ...; X_Max is the last node. Null on failure.
    std::unique_ptr<TVN_Grid> Polynomial_To_Grid(int Order, double X_Min_Grid, double Y_Min_Grid, int X_Nodes,
                                                 int Y_Nodes, double X_Spacing, double Y_Spacing);
    // -1e27 when no order is available.
    double Predict_Z(int Order, double X, double Y);

private:
    double X_Min_ = 0, Y_Min_ = 0, Z_Min_ = 0;
};

struct TPlane_Fit_Stats {
    std::array<double, 4> Coefficient{};  // 1-based, 1..3
    double Min_Residual = 0, Max_Residual = 0;
    double Sum_Of_Residuals = 0;
    double Correlation = 0;
};

class TPlane_Fit {
public:
    TParticles Particles;
    double x_scaler = 0, y_scaler = 0, z_scaler = 0;
    TPlane_Fit_Stats Stats;

    double x_normalized(double x_original) const;
    double y_normalized(double y_original) const;
    double z_normalized(double z_original) const;
    double x_denormalized(double x_normalized) const;
    double y_denormalized(double y_normalized) const;
    double z_denormalized(double z_normalized) const;

    bool generate_polynomials();
    bool change_z_values_to_residuals();
    // One text line (carriage returns between the four values, CR LF at its end).
    bool report(const std::string& report_file_name);
    std::unique_ptr<TVN_Grid> Polynomial_To_Grid(double X_Min_Grid, double Y_Min_Grid, int X_Nodes, int Y_Nodes,
                                                 double X_Spacing, double Y_Spacing);
    double predict_z(double x, double y) const;

private:
    double x_min_ = 0, y_min_ = 0, z_min_ = 0;
};
