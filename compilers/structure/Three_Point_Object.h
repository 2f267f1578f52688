#pragma once
// The three-point problem on a map (command 161): three XYZ points typed into section
// "3POINT_CONTOUR" define a plane. Contour draws the triangle, the plane's straight contour
// lines across it (every LABEL_INTERVAL level labelled), optional symbols and elevation labels
// at the points and an optional strike, dip and dip-direction table, all on layer 0 of the
// map document it is given. A flat triangle, or an interval that is not positive, is refused
// with an error before anything is drawn.

#include "core/TypeDefs.h"

#include <string>

class Zb2D_Object;

class Three_Point_Object {
public:
    // Reads the options of "3POINT_CONTOUR"; never fails.
    Three_Point_Object();

    // Draws into Zb2D; false (an error shown, nothing drawn) for a flat triangle or an interval
    // of 0 or less. After it has started the points are sorted low, mid, high, and symbol_size
    // and elevation_size are in diagram units.
    bool Contour();

    Zb2D_Object* Zb2D = nullptr; // not owned

    double x_low = 0, y_low = 0, z_low = 0;
    double x_mid = 0, y_mid = 0, z_mid = 0;
    double x_hi = 0, y_hi = 0, z_hi = 0;
    double contour_interval = 0;
    LType unlabeled_contour_style{};
    double labeling_interval = 0;
    LType labeled_contour_style{};
    double contour_label_size = 0;
    bool plot_symbols = false;
    Symbol_Rec symbol{};
    double symbol_size = 0;
    bool label_symbols = false;
    TColor symbol_label_color = 0;
    double elevation_size = 0;
    bool plot_statistics = false;

private:
    void Plot_Labeled_Contour(double h, const xy_type& a, const xy_type& b);
    void Plot_Elevation_Label(double x, double y, double z);
    void Statistics_Table();

    int label_decimals_ = 0;
    double box_x_min_ = 0, box_x_max_ = 0, box_y_min_ = 0, box_y_max_ = 0;
};
