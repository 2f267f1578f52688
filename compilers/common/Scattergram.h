#pragma once
// The scattergram (command 666): one datasheet column against another as a 2D chart, with a
// framed plotting area of DIAGRAM_WIDTH x DIAGRAM_HEIGHT page units, ticks, labels and titles on
// each side, optional grid lines, linear or logarithmic and ascending or descending axes, a
// connector line and a smoothed curve through the points in row order, a linear regression
// line with its report, a polynomial trend (through the hook below) and the points drawn by the
// point-symbol builder on the layer "Points". Options: section "SCATTERGRAM", with SYMAP
// PLOT_SYMBOLS and RADLAB PLOT_LABELS for the points.
//
// Finalize is also the plotting engine of callers that fill Particles themselves (X in X3, Y in
// Y3, the datasheet row as ID): it computes the range from the point set, draws, and leaves the
// signed Pearson r of the regression in correlation. It changes the range, the sizes and the
// point coordinates in place, so it runs once per object. Every failure writes one warning line
// and draws nothing; the regression's own warnings only suppress its line.

#include "compilers/common/Point_Map.h"
#include "core/TypeDefs.h"
#include "datasheet/DataGator.h"
#include "datasheet/Particle_Core.h"

#include <functional>
#include <string>
#include <vector>

class TSuperGrid;
class Zb2D_Object;

// The polynomial regression of the fit diagrams: the points in data units, the degree and the
// axis range as bounds; false when it refuses the points. Up to 100 curve points come back with
// their standard deviation and the equation text.
struct TPolynomial_Fit {
    std::vector<xy_type> Curve;
    double Standard_Deviation = 0;
    std::string Equation;
};
using TPolynomial_Regression = std::function<bool(const std::vector<xy_type>& Points, int Order, double X_Min,
                                                  double X_Max, double Y_Min, double Y_Max, TPolynomial_Fit& Fit)>;
// Installs the routine and answers the one it replaces. While none is installed a polynomial
// trend fails the chart with "Error: Polynomial regression is not built yet.".
TPolynomial_Regression Set_Polynomial_Regression(TPolynomial_Regression Routine);

struct tick_type {
    bool include = false;
    struct {
        bool include = false;
    } lab;
};
struct axis_type {
    tick_type tick;
    struct {
        std::string caption;
    } title;
};

// The scattergram's point plotter: the symbol builder with the diagram's geometry.
class scattergram_point_plotting_object : public TPointMap {
public:
    scattergram_point_plotting_object() = default;
    double scat_diagram_width = 0, scat_diagram_height = 0;
    double scat_x_min = 0, scat_y_min = 0, scat_x_range = 0, scat_y_range = 0;
    bool scat_log_x = false, scat_log_y = false;
    double scat_x_log_range = 0, scat_y_log_range = 0;
    TParticles Particles;
};

class TScattergram_Compiler : public TDataGator {
public:
    // Reads the options.
    TScattergram_Compiler(int user_op_type, TSuperGrid* user_datagrid, bool user_start_new_datasheet);

    // Columns, the empty range and the point set, then the rows and Finalize.
    bool ProcessMe() override;
    void Initialize() override;
    void Process_Row(int GatorRow) override;
    // The diagram from Particles; false after its warning line.
    bool Finalize() override;

    Zb2D_Object* Zb2D = nullptr;
    bool Ignore_Datasheet = false;
    int scat_x_column = 0, scat_y_column = 0;
    bool scat_log_x = false, scat_log_y = false;
    bool scat_x_ascend = false, scat_y_ascend = false;
    bool scat_connect_points = false;
    LType scat_connect_line_type{};
    bool scat_plot_smoothed_curve = false;
    int scat_smoothing_factor = 0;
    LType scat_smoothing_line_type{};
    bool scat_plot_regression = false;
    LType scat_regression_ltype{};
    bool scat_show_regression_report = false;
    axis_type west_axis, east_axis, south_axis, north_axis;
    bool scat_plot_major_horizontals = false;
    LType scat_major_horizontal_ltype{};
    bool scat_plot_major_verticals = false;
    LType scat_major_vertical_ltype{};
    bool scat_plot_minor_horizontals = false;
    LType scat_minor_horizontal_ltype{};
    bool scat_plot_minor_verticals = false;
    LType scat_minor_vertical_ltype{};
    double scat_diagram_width = 0, scat_diagram_height = 0;
    bool scat_manual_range = false;
    double scat_x_min_range = 0, scat_x_max_range = 0, scat_y_min_range = 0, scat_y_max_range = 0;
    bool scat_manual_subdivisions = false;
    double scat_x_minor_subdivisions = 0, scat_x_major_subdivisions = 0;
    double scat_y_minor_subdivisions = 0, scat_y_major_subdivisions = 0;
    bool scat_plot_polynomial = false;
    int scat_polynomial_order = 0;
    LType scat_polynomial_ltype{};
    bool scat_show_polynomial_report = false;
    bool include_symbols = false, include_labels = false;
    double x_min = 1e27, x_max = -1e27, y_min = 1e27, y_max = -1e27;
    TParticles Particles;
    double correlation = 0;
    bool Date_Mode = false;
    int Date_Format = 0;
    bool X_Decimals_Automatic = false;
    int X_Decimals_Manual = 0;
    double X_Tick_Height = 0;
    bool Y_Decimals_Automatic = false;
    int Y_Decimals_Manual = 0;
    double Y_Tick_Width = 0;
    Font2d X_Title_Font{}, X_Label_Font{}, Y_Title_Font{}, Y_Label_Font{};
    // The X and Y columns (the date column in date mode).
    TGatorReal* X = nullptr;
    TGatorDate* Date = nullptr;
    TGatorReal* Y = nullptr;

private:
    double Page_X(double x) const;
    double Page_Y(double y) const;
    double Data_X(double px) const;
    double Data_Y(double py) const;
    void Draw_Axes();
    void Draw_Curves();
    void Draw_Regression(const std::vector<xy_type>& Data);
    bool Draw_Polynomial(const std::vector<xy_type>& Data);
    bool Draw_Points();
    std::string X_Label(double value, int decimals) const;

    double x_minor = 0, x_major = 0, y_minor = 0, y_major = 0;
    double x_span = 0, y_span = 0;
};

// "YYYY-MM-DD HH:NN:SS" ... "DD/MM/YY" for the pattern indexes 0 to 9; empty for any other.
std::string Scattergram_Date_Label(double Value, int Date_Format);

// A K-gram: measured against predicted values (X3 and Y3 of Pairs, IDs kept) on Zb2D, titled
// "Correlation Coefficient = " + R with six decimals, with the first-order fit line's style and
// no point connections. The caller sets what its own diagram adds, then calls Finalize.
void Prepare_Kgram_Scattergram(TScattergram_Compiler& Scattergram, Zb2D_Object* Zb2D, double R,
                               const TParticles& Pairs);
