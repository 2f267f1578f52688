#include "compilers/structure/Three_Point_Object.h"

#include "compilers/structure/Statistics_Table.h"
#include "core/Conversions.h"
#include "core/Geometry.h"
#include "core/Geometry_Shapes.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "plot2d/ZbTextMetrics.h"
#include "settings/Devavu.h"
#include "settings/Settings.h"

#include <cmath>
#include <utility>

namespace {

const std::string S = "3POINT_CONTOUR";
constexpr TColor Black = 0, White = 0xFFFFFF;

// The smallest multiple of step not below z (step positive).
double First_Multiple_At_Or_Above(double z, double step)
{
    double h = std::trunc(z / step) * step;
    while (h > z) h -= step;
    while (h < z) h += step;
    return h;
}

bool Near(double a, double b) { return std::fabs(a - b) <= 1e-6; }

} // namespace

Three_Point_Object::Three_Point_Object()
{
    x_low = Read_Opt_Float(S, "X1", 0.0);
    y_low = Read_Opt_Float(S, "Y1", 0.0);
    z_low = Read_Opt_Float(S, "Z1", 0.0);
    x_mid = Read_Opt_Float(S, "X2", 0.0);
    y_mid = Read_Opt_Float(S, "Y2", 0.0);
    z_mid = Read_Opt_Float(S, "Z2", 0.0);
    x_hi = Read_Opt_Float(S, "X3", 0.0);
    y_hi = Read_Opt_Float(S, "Y3", 0.0);
    z_hi = Read_Opt_Float(S, "Z3", 0.0);
    contour_interval = Read_Opt_Float(S, "CONTOUR_INTERVAL", 0.0);
    unlabeled_contour_style = Read_Opt_LType(S, "CONTOUR_STYLE");
    labeling_interval = Read_Opt_Float(S, "LABEL_INTERVAL", 0.0);
    labeled_contour_style = Read_Opt_LType(S, "LABELED_CONTOUR_STYLE");
    contour_label_size = Read_Opt_Float(S, "CONTOUR_LABEL_SIZE", 0.0);
    plot_symbols = Read_Opt_Bool(S, "PLOT_SYMBOLS", false);
    symbol = Read_Opt_Symbol(S, "SYMBOL_NUMBER");
    symbol_size = Read_Opt_Float(S, "SYMBOL_SIZE", 0.0);
    label_symbols = Read_Opt_Bool(S, "PLOT_ELEVATIONS", false);
    symbol_label_color = Read_Opt_Color(S, "ELEVATION_COLOR", 0);
    elevation_size = Read_Opt_Float(S, "ELEVATION_SIZE", 0.0);
    plot_statistics = Read_Opt_Bool(S, "PLOT_STATISTICS", false);
}

bool Three_Point_Object::Contour()
{
    // The level loops step by these intervals: one of 0 or less would never end.
    if (!(contour_interval > 0)) {
        Devavu_Error("The contour interval must be greater than 0.", 0);
        return false;
    }
    if (!(labeling_interval > 0)) {
        Devavu_Error("The label interval must be greater than 0.", 0);
        return false;
    }
    xyz_type low{x_low, y_low, z_low}, mid{x_mid, y_mid, z_mid}, high{x_hi, y_hi, z_hi};
    if (low.Z > mid.Z) std::swap(low, mid);
    if (low.Z > high.Z) std::swap(low, high);
    if (mid.Z > high.Z) std::swap(mid, high);
    x_low = low.X, y_low = low.Y, z_low = low.Z;
    x_mid = mid.X, y_mid = mid.Y, z_mid = mid.Z;
    x_hi = high.X, y_hi = high.Y, z_hi = high.Z;

    const double h0 = First_Multiple_At_Or_Above(z_low, contour_interval);
    if (z_hi - z_low == 0) {
        Devavu_Error("Triangle is flat.", 0);
        return false;
    }
    box_x_min_ = std::min({x_low, x_mid, x_hi});
    box_x_max_ = std::max({x_low, x_mid, x_hi});
    box_y_min_ = std::min({y_low, y_mid, y_hi});
    box_y_max_ = std::max({y_low, y_mid, y_hi});
    const double r0 = First_Multiple_At_Or_Above(z_low, labeling_interval);
    label_decimals_ = Decimals_For_Range(z_low, z_hi);
    const double diagonal = std::hypot(box_x_max_ - box_x_min_, box_y_max_ - box_y_min_);
    symbol_size = diagonal * symbol_size * 0.01;
    elevation_size = diagonal * elevation_size * 0.01;

    for (const xyz_type& p : {low, mid, high}) Zb2D->XyList.Add(xy_type{p.X, p.Y});
    TZbObjectFactory::Save_Polyfill(Zb2D, 0, {.Border = true, .Pattern_Number = 1, .Pattern_Size = 3.0});

    // Levels count from h0 by whole intervals, so that long runs do not drift.
    for (long k = 0;; ++k) {
        const double h = h0 + double(k) * contour_interval;
        if (!(h < z_hi)) break;
        bool label = false;
        for (long m = 0;; ++m) {
            const double r = r0 + double(m) * labeling_interval;
            if (r > z_hi) break;
            if (std::fabs(r - h) <= std::fabs(h) * 1e-4) {
                label = true;
                break;
            }
        }
        const double f = (h - z_low) / (z_hi - z_low);
        const xy_type a{x_low + (x_hi - x_low) * f, y_low + (y_hi - y_low) * f};
        xy_type b{};
        if (h <= z_mid) {
            if (z_mid - z_low == 0) continue;
            const double g = (h - z_low) / (z_mid - z_low);
            b = {x_low + (x_mid - x_low) * g, y_low + (y_mid - y_low) * g};
        } else {
            if (z_hi - z_mid == 0) continue;
            const double g = (h - z_mid) / (z_hi - z_mid);
            b = {x_mid + (x_hi - x_mid) * g, y_mid + (y_hi - y_mid) * g};
        }
        if (a.X == b.X && a.Y == b.Y) continue;
        if (label)
            Plot_Labeled_Contour(h, a, b);
        else
            TZbObjectFactory::Save_Line(Zb2D, 0, unlabeled_contour_style, a, b, true);
    }

    if (plot_symbols)
        for (const xyz_type& p : {low, mid, high})
            TZbObjectFactory::Save_Symbol(Zb2D, 0, LType{psSolid, 1, symbol.Color, 0}, p.X, p.Y, symbol.Number,
                                          symbol_size, symbol_size, 0, true);
    if (label_symbols)
        for (const xyz_type& p : {low, mid, high}) Plot_Elevation_Label(p.X, p.Y, p.Z);
    if (plot_statistics) Statistics_Table();
    return true;
}

void Three_Point_Object::Plot_Labeled_Contour(double h, const xy_type& a, const xy_type& b)
{
    const double azimuth = Azimuth_From_Delta(b.X - a.X, b.Y - a.Y);
    const double angle = azimuth > 180 ? azimuth - 180 : azimuth;
    TZbObjectFactory::Save_Line(Zb2D, 0, labeled_contour_style, a, b, true);
    TZbObjectFactory::Save_Txt(
        Zb2D, 0, (a.X + b.X) / 2, (a.Y + b.Y) / 2, Float_To_Text(h, label_decimals_),
        {.Direction = angle, .Size = contour_label_size, .Horz_Align = 1, .Vert_Align = 1, .Opaque = true});
}

void Three_Point_Object::Plot_Elevation_Label(double x, double y, double z)
{
    const std::string text = Float_To_Text(z, label_decimals_);
    double w = 0, t = 0;
    Text_Width_And_Height(text, Zb2D->VNSurface ? Zb2D->VNSurface->Font.Name : "Arial", elevation_size, w, t, 1);
    const double s = symbol_size;
    const bool left = Near(x, box_x_min_), right = !left && Near(x, box_x_max_);
    const bool top = Near(y, box_y_max_), bottom = !top && Near(y, box_y_min_);
    double ax = 0, ay = 0;
    if (left) {
        if (top)
            ax = x - w / 2, ay = y + t / 2;
        else if (bottom)
            ax = x - w / 2, ay = y - t - s / 2;
        else
            ax = x - s / 2 - w, ay = y - t / 2;
    } else if (right) {
        if (top)
            ax = x - w / 2, ay = y + s / 2;
        else if (bottom)
            ax = x - w / 2, ay = y - s / 2 - t;
        else
            ax = x, ay = y + t / 2;
    } else {
        if (top)
            ax = x - w / 2, ay = y + s / 2;
        else if (bottom)
            ax = x - w / 2, ay = y - s / 2 - t;
        else
            ax = x + s / 2, ay = y + s / 2;
    }
    TZbObjectFactory::Save_Txt(Zb2D, 0, ax, ay, text,
                               {.Size = elevation_size, .Vert_Align = 2, .Foreground = symbol_label_color});
}

void Three_Point_Object::Statistics_Table()
{
    double dip = 0, dip_direction = 0;
    Three_Point_Dip_Direction(xyz_type{x_low, y_low, z_low}, xyz_type{x_mid, y_mid, z_mid},
                              xyz_type{x_hi, y_hi, z_hi}, dip, dip_direction);
    const double strike = dip_direction >= 90 ? dip_direction - 90 : dip_direction + 270;
    TUNITextTableList& table = Zb2D->TextTableList;
    table.Clear();
    table.Add("Strike:", Float_To_Text(strike, 3));
    table.Add("Dip:", Float_To_Text(dip, 3));
    table.Add("Dip Direction:", Float_To_Text(dip_direction, 3));
    Save_Statistics_Table(*Zb2D, 0, S);
}
