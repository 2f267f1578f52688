#include "plot2d/Diagram_Annotation.h"

#include "core/Conversions.h"
#include "core/Geometry.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// More lines than this along one axis are no grid anyone can read; the set is refused.
constexpr double Max_Divider_Lines = 100000;

// Lines at every multiple of Interval within [Min, Max], from the first one inside the range.
template <typename Draw>
void Dividers(double Min, double Max, double Interval, const Draw& draw)
{
    if (!(Interval > 0) || !std::isfinite(Interval)) {
        if (Current_Logger)
            Current_Logger->Add("Warning: Perimeter grid lines need a positive interval; none were drawn for " +
                                Float_To_Text(Interval, 6) + ".");
        return;
    }
    const double first = std::ceil(Min / Interval), last = std::floor(Max / Interval);
    if (!(last - first < Max_Divider_Lines)) {
        if (Current_Logger)
            Current_Logger->Add("Warning: Perimeter grid lines every " + Float_To_Text(Interval, 6) +
                                " would be too many; none were drawn.");
        return;
    }
    for (double k = first; k <= last; ++k) draw(k * Interval);
}

}  // namespace

std::string Station_Text(double Value, double Station_Length, int Decimals)
{
    const double L = Station_Length;
    const double a = std::fabs(Value);
    double whole = std::floor(a / L);
    double rest = a - whole * L;
    const double q = Decimals >= 1 ? static_cast<double>(std::pow(10.0f, static_cast<float>(-Decimals))) : 1.0;
    if (rest >= L - q / 2) {
        whole += 1;
        rest = 0;
    }
    const int digits = std::max(2, static_cast<int>(std::ceil(std::log10(L))));
    char buffer[64];
    const int width = digits + (Decimals > 0 ? Decimals + 1 : 0);
    std::snprintf(buffer, sizeof buffer, "%0*.*f", width, std::max(Decimals, 0), rest);
    char head[40];
    std::snprintf(head, sizeof head, "%.0f", whole);
    return std::string(Value < 0 ? "-" : "") + head + "+" + buffer;
}

void Save_Perimeter_Annotation(Zb2D_Object& Diagram, const std::string& Layer_Name, bool Plot_Perimeter,
                               const LType& Perimeter_LType, bool, int, int, bool Include_Vertical_Dividers,
                               const LType& Vertical_Major_LType, const LType& Vertical_Minor_LType,
                               bool Include_Horizontal_Dividers, const LType& Horizontal_Major_LType,
                               const LType& Horizontal_Minor_LType, int, int Dimensioning, double Manual_X_Min,
                               double Manual_X_Max, double Manual_Y_Min, double Manual_Y_Max, double, double X_Minor,
                               double X_Major, double Y_Minor, double Y_Major)
{
    const std::int64_t grid = Diagram.LayerNumber(Layer_Name + ".Border.Grid");
    Diagram.LayerNumber(Layer_Name + ".Border.Scalebars");
    const std::int64_t outer = Diagram.LayerNumber(Layer_Name + ".Border.Outer_Border");
    const TZbHeader7& h = Diagram.Header();
    double x0 = h.X_Min, x1 = h.X_Max, y0 = h.Y_Min, y1 = h.Y_Max;
    if (Dimensioning == 1 && Project) {
        x0 = Project->X.Min;
        x1 = Project->X.Max;
        y0 = Project->Y.Min;
        y1 = Project->Y.Max;
    } else if (Dimensioning == 3) {
        x0 = Manual_X_Min;
        x1 = Manual_X_Max;
        y0 = Manual_Y_Min;
        y1 = Manual_Y_Max;
    }
    if (!(x0 < x1)) {
        Devavu_Error_Number(1052);
        return;
    }
    auto horizontal = [&](const LType& style) {
        return [&, style](double y) { TZbObjectFactory::Save_Line(&Diagram, grid, style, x0, y, x1, y, true); };
    };
    auto vertical = [&](const LType& style) {
        return [&, style](double x) { TZbObjectFactory::Save_Line(&Diagram, grid, style, x, y0, x, y1, true); };
    };
    if (Include_Horizontal_Dividers) {
        Dividers(y0, y1, Y_Minor, horizontal(Horizontal_Minor_LType));
        Dividers(y0, y1, Y_Major, horizontal(Horizontal_Major_LType));
    }
    if (Include_Vertical_Dividers) {
        Dividers(x0, x1, X_Minor, vertical(Vertical_Minor_LType));
        Dividers(x0, x1, X_Major, vertical(Vertical_Major_LType));
    }
    if (Plot_Perimeter) {
        const TZbHeader7& b = Diagram.Header();
        const double m = std::hypot(b.X_Max - b.X_Min, b.Y_Max - b.Y_Min) / 200;
        Rectangle_Type r{};
        r.X_Min = b.X_Min - m;
        r.Y_Min = b.Y_Min - m;
        r.X_Max = b.X_Max + m;
        r.Y_Max = b.Y_Max + m;
        TZbObjectFactory::Save_Rectangle(&Diagram, outer, Perimeter_LType, r, false, 0, false, 0, Default_LType, 0, 0,
                                         true);
    }
}

void Save_Station_Axis(Zb2D_Object& Diagram, const std::string& Layer_Name, double X1, double Y1, double X2,
                       double Value1, double Value2, const LType& Axis_LType, double Label_Size,
                       bool Labels_Parallel, double Tick_Size, bool Manual_Intervals, int Auto_Divisions,
                       double Tick_Interval, double Label_Interval, double Station_Length, int Decimals)
{
    const double range = Value2 - Value1;
    if (!(std::fabs(range) > 1e-7) || !(std::fabs(X2 - X1) > 1e-7)) return;
    if (!(Station_Length > 0)) Station_Length = 100;
    Decimals = std::clamp(Decimals, 0, 9);
    const double sign = range < 0 ? -1 : 1;
    if (!Manual_Intervals) {
        if (Auto_Divisions < 1) Auto_Divisions = 50;
        Auto_Divisions = std::clamp(Auto_Divisions, 5, 1000);
        Nice_Tick_Intervals(std::min(Value1, Value2), std::max(Value1, Value2), Auto_Divisions, Tick_Interval,
                            Label_Interval);
    }
    if (!(Tick_Interval > 0)) Tick_Interval = Station_Length / 10;
    if (!(Label_Interval > 0)) Label_Interval = Station_Length;

    const std::int64_t layer = Diagram.LayerNumber(Layer_Name);
    TZbObjectFactory::Save_Line(&Diagram, layer, Axis_LType, X1, Y1, X2, Y1, true);
    const double slack = std::fabs(range) * 1e-10;
    auto within = [&](double v) { return sign > 0 ? v <= Value2 + slack : v >= Value2 - slack; };
    auto at = [&](double v) { return X1 + (v - Value1) / range * (X2 - X1); };
    int n = 0;
    for (double v = Value1; within(v) && n < 10000; v = Value1 + sign * Tick_Interval * ++n) {
        const double x = at(v);
        TZbObjectFactory::Save_Line(&Diagram, layer, Axis_LType, x, Y1, x, Y1 - Tick_Size, true);
    }
    const double direction = Labels_Parallel ? 90.0 : 0.0;
    const double y = Y1 - 1.5 * Tick_Size;
    n = 0;
    for (double v = Value1; within(v) && n < 10000; v = Value1 + sign * Label_Interval * ++n)
        TZbObjectFactory::Save_Txt(&Diagram, layer, at(v), y, direction, Label_Size, 1, 0, 0, false, 0xFFFFFF,
                                   Station_Text(v, Station_Length, Decimals));
}
