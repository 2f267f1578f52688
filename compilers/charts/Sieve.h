#pragma once
// The sieve analysis (command 678, a chart and, with GENERATE_REPORT, a ledger): every enabled
// row is one sample whose masses retained on the sieve columns (coarsest first) give the
// percentages retained, cumulative retained and finer. The grading curves plot percent finer
// against grain size on a logarithmic size axis (X = ln(d) x HORIZONTAL_SCALER), with the
// annotation rows of TSieve_Annotator above and below; the report lists every sample and sieve.
//
// A sieve column is titled "name (size in mm)"; a title without its size fails the run. A
// sample without a total mass (or with a total mass of 0) is left out with an error; so is a
// column range that runs beyond column 50, which the run refuses. Options: section "SIEVE".

#include <string>
#include <vector>

class TSuperGrid;
class Zb2D_Object;

struct mesh_type {
    std::string name;
    double size = 0;
    bool used = false;
    double mass_retained = 0, percent_retained = 0, cumulative_retained = 0, percent_finer = 0;
    int references = 0;
};

inline constexpr int Sieve_Table_Columns = 50;

class TSieve_Analysis {
public:
    // False when a sieve title lacks its size or the sieve columns run beyond the table; true
    // otherwise, also when single samples were skipped. The ledger may be null without a report.
    bool Process(TSuperGrid* DataGrid, Zb2D_Object*& Zb2D, TSuperGrid*& Ledger);

    // Sample ID, symbol, line style, total mass, first sieve, last sieve and remainder columns.
    std::vector<int> External_Columns;

    // The sieve table by column number, 0 .. 50, as left by the last sample.
    std::vector<mesh_type> Sieves;
    double Dmin = 0, Dmax = 0, Xlo = 0, Xhi = 0;
    double X(double d) const;
    double Y(double p) const;

private:
    void Draw_Frame(Zb2D_Object& Doc);

    double Horizontal_Scaler = 0;
    bool X_Left_To_Right = false, Y_Bottom_To_Top = false;
    double Y_Axis_Font_Size = 0;
};
