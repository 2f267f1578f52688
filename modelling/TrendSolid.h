#pragma once
// TTrend_Modeler: a polynomial G = f(X, Y, Z) of order 1, 2 or 3 fitted by least squares to
// XYZG points, all arithmetic on coordinates and values normalised to [0, 1]. Terms in
// coefficient order: 1, x, y, z; order 2 and 3 add x², xy, xz, yz, y², z²; order 3 adds x³,
// y³, z³ (a reduced cubic). Duplicate positions are reported and left out.
//
// A point set whose X, Y, Z or G values are all equal has no range to normalise by: its fit is
// refused as singular rather than giving NaN predictions.
//
// Use: set Order, Add_Points, Normalize_Points, Calculate_Coefficients, then G_Predicted.

#include <vector>

class TTrend_Modeler {
public:
    struct TXYZG {
        double X = 0, Y = 0, Z = 0, G = 0;
    };

    TTrend_Modeler() { Initialize(); }
    void Initialize();
    void Add_Points(const std::vector<TXYZG>& Inarray);
    void Normalize_Points();
    // False after "Error: Unknown order.", "Error: Not enough points for least squares
    // computation." or "Error: Singular Matrix!" in the progress window.
    bool Calculate_Coefficients();
    double G_Predicted(double X, double Y, double Z) const;
    // Number of terms of an order (0 for an order not offered).
    static int Terms(int Order);

    std::vector<TXYZG> Input_Array;
    double X_Min = 0, X_Max = 0, Y_Min = 0, Y_Max = 0, Z_Min = 0, Z_Max = 0, G_Min = 0, G_Max = 0;
    double X_Range = 0, Y_Range = 0, Z_Range = 0, G_Range = 0;
    std::vector<std::vector<double>> Matrix;
    std::vector<double> Coefficient;
    int Order = 1;
};
