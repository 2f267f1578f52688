#include "compilers/symbolmaps/BarChart_Map.h"

#include "compilers/common/Auto_Offsetter.h"
#include "core/Conversions.h"
#include "datasheet/DataGator.h"
#include "datasheet/Project_Frame.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const std::string B = "BARCHART_MAP";
constexpr TColor Black = 0, White = 16777215;

const char* Decade_Label(long k)
{
    static const char* const labels[] = {"0.00000001", "0.0000001", "0.000001", "0.00001", "0.0001", "0.001",
                                         "0.01", "0.1", "1", "10", "100", "1,000", "10,000", "100,000",
                                         "1,000,000", "10,000,000", "100,000,000", "1,000,000,000"};
    return k >= -8 && k <= 9 ? labels[k + 8] : nullptr;
}

}  // namespace

TBarChart_Map_Compiler::TBarChart_Map_Compiler(std::uint32_t user_op_type, TSuperGrid* user_datagrid,
                                               bool user_start_new_datasheet)
    : TGU_Radial_Map(user_op_type, user_datagrid, user_start_new_datasheet)
{
}

TBarChart_Map_Compiler::~TBarChart_Map_Compiler() = default;

void TBarChart_Map_Compiler::Initialize()
{
    if (External_Columns.size() >= 2)
        DefCol(XY, External_Columns[0], External_Columns[1], true, true, Project_Out_XY_Units());
    else
        DefCol(XY, "MULTIVAR", "X_COLUMN", "Y_COLUMN", true, true, Project_Out_XY_Units());
    if (!XY) {
        Aborting = true;
        return;
    }
    for (int i = 1; i <= 12; ++i) Define_Ray(i);
    Auto_Min = Read_Opt_Bool(B, "AUTO_MIN", false);
    Manual_Minimum = Read_Opt_Float(B, "MANUAL_MINIMUM", 0);
    Auto_Max = Read_Opt_Bool(B, "AUTO_MAX", false);
    Manual_Maximum = Read_Opt_Float(B, "MANUAL_MAXIMUM", 0);
    Logarithmic = Read_Opt_Bool(B, "LOGARITHMIC", false);
    const double width = Read_Opt_Float(B, "WIDTH", 0), height = Read_Opt_Float(B, "HEIGHT", 0);
    plot_labels = Read_Opt_Bool(B, "PLOT_LABELS", false);
    autosize = Read_Opt_Bool(B, "AUTOSIZE", false);
    const double label_percent = autosize ? 0 : Read_Opt_Float(B, "LABEL_SIZE", 0);
    label_angle = Read_Opt_Float(B, "LABEL_ANGLE", 0);
    borders = Read_Opt_Bool(B, "BORDERS", false);
    background = static_cast<TColor>(Read_Opt_Int(B, "BACKGROUND", 0));
    Include_Titles = Read_Opt_Bool(B, "INCLUDE_TITLES", false);
    Include_Values = Read_Opt_Bool(B, "INCLUDE_VALUES", false);
    Decimals = Read_Opt_Int(B, "DECIMALS", 0);
    Opacity = Read_Opt_Int(B, "OPACITY", 0);
    Subdivide = Read_Opt_Bool(B, "SUBDIVIDE", false);
    Linear_Min = Read_Opt_Float(B, "LINEAR_MIN", 0);
    Linear_Increment = Read_Opt_Float(B, "LINEAR_INCREMENT", 0);
    Sub_Label_Size = Read_Opt_Float(B, "SUB_LABEL_SIZE", 0);
    Line_Style = Read_Opt_LType(B, "LINE_STYLE");

    diagram_width = Project_Size * width / 100;
    diagram_height = Project_Size * height / 100;
    x_margin = 0.025 * diagram_width;
    y_margin = 0.05 * diagram_height;

    bool any = false;
    double lo = std::numeric_limits<double>::max(), hi = std::numeric_limits<double>::lowest();
    for (int i = 1; i <= 12; ++i) {
        const TRayType& ray = Ray[static_cast<std::size_t>(i)];
        if (!ray.Plot) continue;
        any = true;
        lo = std::min(lo, ray.Min);
        hi = std::max(hi, ray.Max);
    }
    Min_Value = any ? lo : 0;
    Max_Value = any ? hi : 0;
    if (!Auto_Min) Min_Value = Manual_Minimum;
    if (!Auto_Max) Max_Value = Manual_Maximum;
    if (Logarithmic) {
        Min_Value = Min_Value > 0 ? std::log10(Min_Value) : -10;
        Max_Value = Max_Value > 0 ? std::log10(Max_Value) : 0;
    }
    Range = std::fabs(Max_Value - Min_Value);
    if (std::fabs(Range) <= 1e-7) Range = Logarithmic || std::fabs(Max_Value) <= 1e-7 ? 1 : std::fabs(Max_Value);
    column_width = diagram_width / std::max(Sectors, 1);
    label_size = autosize ? column_width : Project_Size * label_percent / 100;
    Auto_Offsetter = std::make_unique<TAuto_Offsetter>(Read_Opt_Bool("AUTO_OFFSET", "ACTIVE", false));
}

void TBarChart_Map_Compiler::Reference_Lines(Zb2D_Object& Chart, double Left, double Right, double Y) const
{
    auto line = [&](double y, const std::string& text) {
        TZbObjectFactory::Save_Line(&Chart, 0, Line_Style, Left, y, Right, y, true);
        TZbObjectFactory::Save_Txt(&Chart, 0, Right + Sub_Label_Size / 2, y, text,
                                   {.Size = Sub_Label_Size, .Vert_Align = 2});
    };
    if (Logarithmic) {
        std::string label;
        const long first = std::lrint(Min_Value), last = std::lrint(Max_Value);
        for (long k = first; k <= last; ++k) {
            if (static_cast<double>(k) > Max_Value) break;
            if (const char* text = Decade_Label(k)) label = text;
            line(Y + (static_cast<double>(k) - Min_Value) / Range * diagram_height, label);
        }
        return;
    }
    if (Linear_Increment <= 0) return;
    for (double a = Linear_Min;; a += Linear_Increment) {
        line(Y + (a - Min_Value) / Range * diagram_height, Float_To_Text(a, 0));
        if (a + Linear_Increment > Max_Value) break;
    }
}

void TBarChart_Map_Compiler::Process_Row(int)
{
    auto chart = std::make_unique<Zb2D_Object>(zbChart);
    chart->SetFileName("TEMP");
    const double X = XY->X, Y = XY->Y;
    const double left = X - diagram_width / 2 - x_margin, right = X + diagram_width / 2 + x_margin;
    double x0 = X - diagram_width / 2;

    chart->XyList.Add({left, Y});
    chart->XyList.Add({left, Y + diagram_height});
    chart->XyList.Add({right, Y + diagram_height});
    chart->XyList.Add({right, Y});
    TZbObjectFactory::Save_Polyfill(
        chart.get(), 0,
        {.Fill = true, .Fill_Color = background, .Border = borders, .Pattern_Number = 1, .Pattern_Size = 1.0});
    if (Subdivide) Reference_Lines(*chart, left, right, Y);

    for (int i = 1; i <= 12; ++i) {
        const TRayType& ray = Ray[static_cast<std::size_t>(i)];
        if (!ray.Plot) continue;
        double v = Ray_Row_Value(i, 0);
        if (v <= -1e26) v = 0;
        double h = 0;
        if (Logarithmic)
            h = v > 0 ? (std::log10(v) - Min_Value) / Range * diagram_height : 0;
        else
            h = (v - Min_Value) / Range * diagram_height;
        chart->XyList.Add({x0, Y});
        chart->XyList.Add({x0, Y + h});
        chart->XyList.Add({x0 + column_width, Y + h});
        chart->XyList.Add({x0 + column_width, Y});
        TZbObjectFactory::Save_Polyfill(chart.get(), 0,
                                        {.Fill = true,
                                         .Fill_Color = ray.Color,
                                         .Border = borders,
                                         .Pattern_Number = 1,
                                         .Pattern_Size = 1.0,
                                         .Opacity = Opacity});
        TZbObjectFactory::Save_Line(chart.get(), 0, Default_LType, x0, Y, x0 + column_width, Y, true);
        if (plot_labels) {
            const std::string value = Float_To_Text(v, Decimals);
            std::string text = ray.Caption;
            if (Include_Titles && Include_Values)
                text += " (" + value + ")";
            else if (Include_Values)
                text = value;
            TZbObjectFactory::Save_Txt(chart.get(), 0, x0 + column_width / 2, Y - label_size / 4, text,
                                       {.Direction = label_angle, .Size = label_size, .Vert_Align = 2});
        }
        x0 += column_width;
    }
    if (Zb2D) Auto_Offsetter->Plot(chart, *Zb2D, X, Y);
}
