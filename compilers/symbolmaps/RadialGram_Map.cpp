#include "compilers/symbolmaps/RadialGram_Map.h"

#include "compilers/common/Peri2D_Compiler.h"
#include "compilers/common/Auto_Offsetter.h"
#include "core/Conversions.h"
#include "core/Geometry.h"
#include "core/TextHelpers.h"
#include "datasheet/DataGator.h"
#include "datasheet/Project_Frame.h"
#include "datasheet/SuperGrid_Core.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Settings.h"

#include <cmath>

namespace {

constexpr TColor Black = 0, White = 0xFFFFFF;
const std::string R = "RADIALGRAM", SP = "SPIDER_MAP";

}  // namespace

std::string Radialgram_Decade_Label(int Exponent)
{
    if (Exponent < 0) return Float_To_Text(std::pow(10.0, Exponent), -Exponent);
    return Float_To_Text(std::pow(10.0, Exponent), 0);
}

TRadialGram_Map_Compiler::TRadialGram_Map_Compiler(std::uint32_t user_op_type, TSuperGrid* user_datagrid,
                                                   bool user_start_new_datasheet)
    : TGU_Radial_Map(user_op_type, user_datagrid, user_start_new_datasheet)
{
}

TRadialGram_Map_Compiler::~TRadialGram_Map_Compiler() = default;

void TRadialGram_Map_Compiler::Initialize()
{
    TGU_Radial_Map::Initialize();
    if (External_Columns.size() >= 2)
        DefCol(XY, External_Columns[0], External_Columns[1], true, true, Project_Out_XY_Units());
    else
        DefCol(XY, "MULTIVAR", "X_COLUMN", "Y_COLUMN", true, true, Project_Out_XY_Units());
    if (!XY) {
        Aborting = true;
        return;
    }
    Separate_Layers = Read_Opt_Bool(R, "SEPARATE_LAYERS", false);
    if (Separate_Layers) {
        // A column map without a layer-name entry names no layer column.
        if (!External_Columns.empty()) {
            if (External_Columns.size() > 14 && External_Columns[14] >= 0)
                DefCol(Layer_Name_Column, External_Columns[14], false);
        } else {
            DefCol(Layer_Name_Column, R, "LAYER_NAME_COLUMN", false);
        }
    }
    Auto_Min = Read_Opt_Bool(R, "AUTO_MIN", false);
    Manual_Minimum = Read_Opt_Float(R, "MANUAL_MINIMUM", 0);
    Auto_Max = Read_Opt_Bool(R, "AUTO_MAX", false);
    Manual_Maximum = Read_Opt_Float(R, "MANUAL_MAXIMUM", 0);
    Proportional = Read_Opt_Bool(R, "PROPORTIONAL", false);
    Min_Radius = Read_Opt_Float(R, "MIN_RADIUS", 0);
    Max_Radius = Read_Opt_Float(R, "MAX_RADIUS", 0);
    Fixed_Radius = Read_Opt_Float(R, "FIXED_RADIUS", 0);
    Logarithmic = Read_Opt_Bool(R, "LOGARITHMIC", false);
    Polygon = Read_Opt_Bool(R, "POLYGON", false);
    fill_polygons = Read_Opt_Bool(SP, "FILL_POLYGONS", false);
    polyfill_color = Read_Opt_Color(SP, "POLYFILL_COLOR", 0);
    plot_borders = Read_Opt_Bool(SP, "PLOT_PERIMETER", false);
    border_ltype = Read_Opt_LType(SP, "PERIMETER_LTYPE");
    Opacity = Read_Opt_Int(R, "OPACITY", 0);
    plot_circle = Read_Opt_Bool(SP, "PERIMETER_CIRCLE", false);
    circle_ltype = Read_Opt_LType(SP, "CIRCLE_LTYPE");
    fill_circle = Read_Opt_Bool(SP, "FILL_CIRCLE", false);
    circle_fill_color = Read_Opt_Color(SP, "CIRCLE_FILL_COLOR", 0);
    plot_axes = Read_Opt_Bool(SP, "PLOT_AXES", false);
    axis_ltype = Read_Opt_LType(SP, "AXIS_LTYPE");
    Subdivide = Read_Opt_Bool(R, "SUBDIVIDE", false);
    References_In_Front = Read_Opt_Bool(R, "REFERENCES_IN_FRONT", false);
    Linear_Min = Read_Opt_Float(R, "LINEAR_MIN", 0);
    Linear_Increment = Read_Opt_Float(R, "LINEAR_INCREMENT", 0);
    Sub_Label_Size = Read_Opt_Float(R, "SUB_LABEL_SIZE", 0);
    Line_Style = Read_Opt_LType(R, "LINE_STYLE");
    Fixed_Maximum = Read_Opt_Bool(R, "FIXED_MAXIMUM", false);
    Maximum = Read_Opt_Float(R, "MAXIMUM", 0);
    Rotation = Read_Opt_Int(R, "ROTATION", 0);

    Min_Value = 1e27, Max_Value = -1e27;
    for (int k = 1; k <= 12; ++k) {
        Define_Ray(k);
        const TRayType& ray = Ray[static_cast<std::size_t>(k)];
        if (!ray.Plot) continue;
        Min_Value = std::min(Min_Value, ray.Min);
        Max_Value = std::max(Max_Value, ray.Max);
    }
    if (!Auto_Min) Min_Value = Manual_Minimum;
    if (!Auto_Max) Max_Value = Manual_Maximum;
    if (Logarithmic) {
        Min_Value = Min_Value > 0 ? std::log10(Min_Value) : -8;
        Max_Value = Max_Value > 0 ? std::log10(Max_Value) : 0;
    }
    Range = std::abs(Max_Value - Min_Value);
    if (Near_Zero(Range)) Range = Logarithmic ? 1 : (Near_Zero(Max_Value) ? 1 : std::abs(Max_Value));

    Min_Sum = 1e27, Max_Sum = -1e27;
    if (GatorGrid)
        for (int r = GatorGrid->FixedRows(); r < GatorGrid->RowCount(); ++r) {
            if (GatorGrid->Cells(1, r) == "0") continue;
            double sum = 0;
            for (int k = 1; k <= 12; ++k) {
                const TRayType& ray = Ray[static_cast<std::size_t>(k)];
                double v = 0;
                if (ray.Plot && Parse_Number_Cell_Fmt(GatorGrid->Cells(ray.Col->column, r), v, User_Format)) sum += v;
            }
            if (sum > 0) Min_Sum = std::min(Min_Sum, sum), Max_Sum = std::max(Max_Sum, sum);
        }
    Sum_Range = std::abs(Max_Sum - Min_Sum);

    if (Sectors == 0) Sectors = 1;
    Sector_Width = 360.0 / Sectors;
    Petal_Offset = Sector_Width / 2;

    Sub_Label_Size = Project_Size * Sub_Label_Size / 100;
    Min_Radius = Project_Size * Min_Radius / 100;
    Max_Radius = Project_Size * Max_Radius / 100;
    Fixed_Radius = Project_Size * Fixed_Radius / 100;
    Radius_Range = std::abs(Max_Radius - Min_Radius);
    Auto_Offsetter = std::make_unique<TAuto_Offsetter>(Read_Opt_Bool("AUTO_OFFSET", "ACTIVE", false));
}

double TRadialGram_Map_Compiler::Ray_Length(double v, double Radius) const
{
    if (!Logarithmic) return Safe_Divide(v, Range, 0) * Radius;
    return v > 0 ? Safe_Divide(std::log10(v) - Min_Value, Range, 0) * Radius : 0;
}

double TRadialGram_Map_Compiler::Row_Sum() const
{
    double sum = 0;
    for (int k = 1; k <= 12; ++k)
        if (Ray[static_cast<std::size_t>(k)].Plot) {
            const double v = Ray_Row_Value(k, 0);
            if (v > -1e26) sum += v;
        }
    return sum;
}

void TRadialGram_Map_Compiler::Plot_References(Zb2D_Object& Doc, std::int64_t Layer, double x, double y,
                                               double Radius)
{
    const auto circle = [&](double radius, const std::string& label) {
        TZbObjectFactory::Save_Circle(&Doc, Layer, x, y, radius, {.Border = true, .Border_Style = Line_Style});
        TZbObjectFactory::Save_Txt(&Doc, Layer, x, y + radius, label,
                                   {.Size = Sub_Label_Size, .Horz_Align = 1, .Vert_Align = 1});
    };
    if (Subdivide) {
        if (Logarithmic) {
            for (int e = static_cast<int>(std::lround(Min_Value)); e <= static_cast<int>(std::lround(Max_Value)); ++e)
                circle(Safe_Divide(e - Min_Value, Range, 0) * Radius, Radialgram_Decade_Label(e));
        } else if (Linear_Increment > 0) {
            for (int i = 0;; ++i) {
                const double a = Linear_Min + i * Linear_Increment;
                if (a > Max_Value + Linear_Increment * 1e-9) break;
                circle(Safe_Divide(a - Min_Value, Range, 0) * Radius, Float_To_Text(a, 0));
            }
        }
    }
    if (!plot_axes) return;
    for (int k = 1, j = 0; k <= 12; ++k) {
        if (!Ray[static_cast<std::size_t>(k)].Plot) continue;
        double px = 0, py = 0;
        Offset_By_Azimuth(x, y, j++ * Sector_Width + Rotation, Radius, px, py);
        TZbObjectFactory::Save_Line(&Doc, Layer, axis_ltype, x, y, px, py, true);
    }
}

void TRadialGram_Map_Compiler::Process_Row(int GatorRow)
{
    TGU_Radial_Map::Process_Row(GatorRow);
    auto doc = std::make_unique<Zb2D_Object>(zbChart);
    doc->SetFileName("TEMP");
    std::int64_t layer = 0;
    if (Separate_Layers) {
        const int row_number = GatorRow - (GatorGrid ? GatorGrid->FixedRows() : 0) + 1;
        std::string name = Layer_Name_Column && Layer_Name_Column->Found ? Layer_Name_Column->Value : std::string();
        name.erase(0, name.find_first_not_of(" \t"));
        name.erase(name.find_last_not_of(" \t") + 1);
        if (name.empty()) name = "Radial Diagram - Row " + std::to_string(row_number);
        const auto taken = [&](const std::string& n) {
            if (!Zb2D) return false;
            for (int i = 0; i < Zb2D->Header().LayerCount(); ++i)
                if (Same_Text(Zb2D->Header().GetLayerName(i), n)) return true;
            return false;
        };
        if (taken(name)) name += " - Row " + std::to_string(row_number);
        while (taken(name)) name += " (2)";
        layer = doc->LayerNumber(name);
    }
    const double x = XY->X, y = XY->Y;
    double radius = Fixed_Radius;
    if (Proportional) {
        radius = Min_Radius + Safe_Divide(Row_Sum() - Min_Sum, Sum_Range, 0) * Radius_Range;
    } else if (Fixed_Maximum) {
        if (Logarithmic)
            Range = (Maximum > 0 ? std::log10(Maximum) : 0.0) - Min_Value;
        else
            Range = Maximum;
        if (Near_Zero(Range)) Range = 1;
    }
    Max_Radius = radius;

    if (!References_In_Front) {
        if (plot_circle)
            TZbObjectFactory::Save_Circle(
                doc.get(), layer, x, y, radius,
                {.Filled = fill_circle, .Fill_Color = circle_fill_color, .Border = true, .Border_Style = circle_ltype});
        Plot_References(*doc, layer, x, y, radius);
    }
    if (Polygon) {
        doc->XyList.Clear();
        std::vector<xy_type> points;
        for (int k = 1, j = 0; k <= 12; ++k) {
            if (!Ray[static_cast<std::size_t>(k)].Plot) continue;
            double v = Ray_Row_Value(k, 0);
            if (v <= -1e26) v = 0;
            xy_type p{};
            Offset_By_Azimuth(x, y, j++ * Sector_Width + Rotation, Ray_Length(v, radius), p.X, p.Y);
            doc->XyList.Add(p);
            points.push_back(p);
        }
        if (Near_Zero(doc->XyList.Area())) {
            doc->XyList.Clear();
            for (const xy_type& p : points)
                if (std::hypot(p.X - x, p.Y - y) > 0)
                    TZbObjectFactory::Save_Line(doc.get(), layer, border_ltype, x, y, p.X, p.Y, true);
        } else {
            TZbObjectFactory::Save_Polyfill(doc.get(), layer,
                                            {.Fill = fill_polygons,
                                             .Fill_Color = polyfill_color,
                                             .Border = plot_borders,
                                             .Border_Style = border_ltype,
                                             .Pattern_Number = 1,
                                             .Pattern_Size = 1.0,
                                             .Opacity = Opacity});
        }
    } else {
        for (int k = 1, j = 0; k <= 12; ++k) {
            const TRayType& ray = Ray[static_cast<std::size_t>(k)];
            if (!ray.Plot) continue;
            double v = Ray_Row_Value(k, 0);
            if (v <= -1e26) v = 0;
            const double azimuth = j++ * Sector_Width + Rotation;
            TZbObjectFactory::Save_Wedge(doc.get(), layer, x, y, 0, Ray_Length(v, radius), azimuth - Petal_Offset,
                                         azimuth + Petal_Offset,
                                         {.Fill = true,
                                          .Fill_Color = ray.Color,
                                          .Border = true,
                                          .Pattern_Number = 1,
                                          .Pattern_Size = 3.0,
                                          .Opacity = Opacity});
        }
    }
    if (References_In_Front) {
        if (plot_circle)
            TZbObjectFactory::Save_Circle(
                doc.get(), layer, x, y, radius,
                {.Fill_Color = circle_fill_color, .Border = true, .Border_Style = circle_ltype});
        Plot_References(*doc, layer, x, y, radius);
    }
    if (Plot_Labels)
        for (int k = 1, j = 0; k <= 12; ++k) {
            const TRayType& ray = Ray[static_cast<std::size_t>(k)];
            if (!ray.Plot) continue;
            const double azimuth = j++ * Sector_Width + Rotation;
            double px = 0, py = 0;
            Offset_By_Azimuth(x, y, azimuth, radius, px, py);
            TZbObjectFactory::Save_Callout(doc.get(), layer, px, py, azimuth, Label_Offset, ray.Caption,
                                           {.Font = Font, .Radial = Radial_Labels});
        }
    if (Zb2D) Auto_Offsetter->Plot(doc, *Zb2D, x, y);
}

bool TRadialGram_Map_Compiler::Finalize()
{
    if (Plot_Key) {
        auto key = std::make_unique<Zb2D_Object>(zbChart);
        key->SetFileName("TEMP");
        for (int k = 1, j = 0; k <= 12; ++k) {
            const TRayType& ray = Ray[static_cast<std::size_t>(k)];
            if (!ray.Plot) continue;
            TZbObjectFactory::Save_Callout(key.get(), 0, 0, 0, j++ * Sector_Width, Max_Radius + Label_Offset,
                                           ray.Caption, {.Font = Font, .Radial = Radial_Labels});
        }
        Snapshot_Diagram(key.get());
    }
    Auto_Offsetter.reset();
    TGU_Radial_Map::Finalize();
    return true;
}
