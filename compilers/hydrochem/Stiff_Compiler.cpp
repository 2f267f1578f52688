#include "compilers/hydrochem/Stiff_Compiler.h"

#include "commands/Master_Compiler.h"
#include "commands/Output_Services.h"
#include "core/Conversions.h"
#include "core/VNFiles_OS.h"
#include "platform/Dialogs.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"

#include <algorithm>
#include <cmath>

namespace {

const std::string Section = "STIFF";
constexpr TColor White = 0xFFFFFF, Black = 0;

}  // namespace

void Stiff_Axis_Range(double Increment, double& Min, double& Max)
{
    // The tolerance keeps a bound that is a multiple in decimal (1.1 at 0.1) from moving a step.
    const double lo = std::floor(Min / Increment + 1e-9), hi = std::ceil(Max / Increment - 1e-9);
    Min = std::min(lo, -1.0) * Increment;
    Max = std::max(hi, 1.0) * Increment;
}

int Stiff_Page_Count(int Samples, int Per_Page)
{
    const int d = std::max(1, Per_Page);
    int p = static_cast<int>(std::nearbyint(static_cast<double>(Samples) / d));
    if (static_cast<long long>(p) * d < Samples) ++p;
    return p;
}

TStiff_Compiler::TStiff_Compiler(const TIon_Builder& Builder) : Ions(Builder)
{
    stiff_plot_header_text = Read_Opt_Bool(Section, "PLOT_COLUMN_TITLES", false);
    stiff_header_text_color = Read_Opt_Color(Section, "COLUMN_TITLE_COLOR", 0);
    stiff_left_header = Read_Opt_String(Section, "LEFT_TITLE", "");
    stiff_center_header = Read_Opt_String(Section, "CENTER_TITLE", "");
    stiff_right_header = Read_Opt_String(Section, "RIGHT_TITLE", "");
    stiff_plot_horizontal_axis = Read_Opt_Bool(Section, "PLOT_HOR_AXIS", false);
    stiff_horizontal_axis_color = Read_Opt_Color(Section, "HOR_AXIS_COLOR", 0);
    stiff_plot_vertical_axis = Read_Opt_Bool(Section, "PLOT_VERT_AXIS", false);
    stiff_vertical_axis_color = Read_Opt_Color(Section, "VERT_AXIS_COLOR", 0);
    stiff_plot_points = Read_Opt_Bool(Section, "PLOT_POINTS", false);
    stiff_point_color = Read_Opt_Color(Section, "POINT_COLOR", 0);
    stiff_plot_point_labels = Read_Opt_Bool(Section, "PLOT_LABELS", false);
    stiff_label_color = Read_Opt_Color(Section, "LABEL_COLOR", 0);
    stiff_plot_ids = Read_Opt_Bool(Section, "PLOT_IDS", false);
    stiff_id_color = Read_Opt_Color(Section, "ID_COLOR", 0);
    stiff_fill_polygons = Read_Opt_Bool(Section, "FILL_POLYGONS", false);
    stiff_labeling_increments = Read_Opt_Float(Section, "LABEL_INCREMENTS", 0);
    stiff_autoscale = Read_Opt_Bool(Section, "AUTOSCALE", false);
    stiff_autoscale_all = Read_Opt_Bool(Section, "AUTOSCALE_ALL", false);
    stiff_equiscale = Read_Opt_Bool(Section, "EQUISCALE", false);
    stiff_default_cation_maximum = Read_Opt_Float(Section, "CATION_MAX", 0);
    stiff_default_anion_maximum = Read_Opt_Float(Section, "ANION_MAX", 0);
    stiff_scaler = Read_Opt_Float(Section, "SCALER", 0);
    stiff_vps = Read_Opt_Float(Section, "POINT_SPACING", 0);
    stiff_centered_names = Read_Opt_Bool(Section, "CENTER_IDS", false);
    stiff_monochrome_polygons = Read_Opt_Bool(Section, "MONOCHROME_POLYGONS", false);
    stiff_polygon_color = Read_Opt_Color(Section, "POLYGON_COLOR", 0);
    stiff_include_border = Read_Opt_Bool(Section, "INCLUDE_BORDER", false);
}

TStiff_Compiler::~TStiff_Compiler() = default;

void TStiff_Compiler::Axis_Range(double& Min, double& Max) const
{
    if (!stiff_autoscale) {
        Min = -stiff_default_cation_maximum;
        Max = stiff_default_anion_maximum;
        return;
    }
    if (stiff_autoscale_all) {
        Min = Ions.Ion_Min;
        Max = Ions.Ion_Max;
    } else {
        Min = 1e27, Max = -1e27;
        const std::vector<TIon>& list = List ? *List : Ions.List;
        for (const TIon& i : list) {
            for (double v : {-(i.Na + i.K), -i.Ca, -i.Mg, i.Cl, i.HCO3 + i.CO3, i.SO4})
                Min = std::min(Min, v), Max = std::max(Max, v);
            if (Ions.Include_Nitrate) Min = std::min(Min, i.NO3), Max = std::max(Max, i.NO3);
        }
    }
    if (stiff_equiscale) {
        const double m = std::max(std::fabs(Min), Max);
        Min = -m;
        Max = m;
    }
}

std::vector<TStiff_Compiler::TVertex> TStiff_Compiler::Vertices(const TIon& I) const
{
    const bool cation_on[4] = {Ions.C1_Stats.Enabled, Ions.C2_Stats.Enabled, Ions.C3_Stats.Enabled,
                               Ions.C4_Stats.Enabled};
    const bool anion_on[4] = {Ions.A1_Stats.Enabled, Ions.A2_Stats.Enabled, Ions.A3_Stats.Enabled,
                              Ions.A4_Stats.Enabled};
    const double cations[4] = {I.C1, I.C2, I.C3, I.C4}, anions[4] = {I.A1, I.A2, I.A3, I.A4};
    const std::string cation_names[4] = {Ions.Cation_1_Name, Ions.Cation_2_Name, Ions.Cation_3_Name,
                                         Ions.Cation_4_Name};
    const std::string anion_names[4] = {Ions.Anion_1_Name, Ions.Anion_2_Name, Ions.Anion_3_Name, Ions.Anion_4_Name};
    std::vector<TVertex> v = {{I.Cl, 0, "Cl", true}, {I.HCO3 + I.CO3, 1, "HCO3+CO3", true}, {I.SO4, 2, "SO4", true}};
    int nitrate_row = 3;
    for (int k = 0; k < 4; ++k)
        if (anion_on[k]) {
            v.push_back({anions[k], 3 + k, anion_names[k], true});
            nitrate_row = 4 + k;
        }
    if (Ions.Include_Nitrate) v.push_back({I.NO3, nitrate_row, Ions.Nitrate_Name, true});
    for (int k = 3; k >= 0; --k)
        if (cation_on[k]) v.push_back({-cations[k], 3 + k, cation_names[k], false});
    v.push_back({-I.Mg, 2, "Mg", false});
    v.push_back({-I.Ca, 1, "Ca", false});
    v.push_back({-(I.Na + I.K), 0, "Na+K", false});
    return v;
}

bool TStiff_Compiler::Process(bool map_mode, const std::string& diagram_name, int First_Rec, int Last_Rec)
{
    if (map_mode) stiff_scaler = Read_Opt_Float(Section, "SCALER", 0);
    const double S = stiff_scaler, spacing = stiff_vps;
    Devavu_Say("Extracting data ...");
    double min = 0, max = 0;
    Axis_Range(min, max);
    Factor = std::fabs(max - min) <= 1e-7 ? 1 : 6 / std::fabs(max - min);
    const double increment = stiff_labeling_increments > 0 ? stiff_labeling_increments : 1;
    Stiff_Axis_Range(increment, min, max);

    Zb2D = std::make_unique<Zb2D_Object>(zbChart, true, Unique_Temp_File_Name("STIFF", ".tmp"));
    Zb2D_Object* doc = Zb2D.get();
    std::int64_t vertical = 0, header = 0, axis = 0, axis_labels = 0, border = 0;
    if (map_mode) {
        vertical = header = axis = axis_labels = border = doc->LayerNumber(diagram_name);
    } else {
        vertical = doc->LayerNumber("Vertical Axis");
        header = doc->LayerNumber("Header Text");
        axis = doc->LayerNumber("Horizontal Axis");
        axis_labels = doc->LayerNumber("Horizontal Axis Labels");
        border = doc->LayerNumber("Border");
    }
    const double x_min = min * Factor, x_max = max * Factor;

    if (stiff_plot_header_text) {
        const std::pair<double, const std::string*> titles[] = {
            {x_min * 0.5, &stiff_left_header}, {0, &stiff_center_header}, {x_max * 0.5, &stiff_right_header}};
        for (const auto& [x, text] : titles)
            TZbObjectFactory::Save_Txt(
                doc, header, x, 0.43 * S, *text,
                {.Size = 0.15 * S, .Horz_Align = 1, .Vert_Align = 2, .Foreground = stiff_header_text_color});
    }
    if (stiff_plot_horizontal_axis) {
        const LType line{psSolid, 1, stiff_horizontal_axis_color, 0};
        TZbObjectFactory::Save_Line(doc, axis, line, x_min, 0.2 * S, x_max, 0.2 * S, true);
        for (int k = 0; min + k * increment <= max + 1e-9 * increment; ++k) {
            const double value = min + k * increment, x = value * Factor;
            TZbObjectFactory::Save_Line(doc, axis, line, x, 0.1 * S, x, 0.2 * S, true);
            const std::string text = Float_To_Number_Text(std::fabs(value), 0, Default_Format_Settings);
            if (text != "0")
                TZbObjectFactory::Save_Txt(doc, axis_labels, x, 0.25 * S, text,
                                           {.Size = 0.1 * S, .Horz_Align = 1, .Vert_Align = 2});
        }
    } else if (stiff_include_border) {
        // Invisible ends keep the border as wide as the axis would be.
        const LType white{psSolid, 1, White, 0};
        for (double x : {x_min, x_max})
            TZbObjectFactory::Save_Line(doc, axis, white, x, 0.2 * S, x + 1e-6, 0.2 * S, true);
    }
    full_x_min = x_min;
    full_x_max = x_max;

    Devavu_Say("Plotting data ...");
    const std::vector<TIon>& list = List ? *List : Ions.List;
    const int first = std::max(0, First_Rec), last = std::min(Last_Rec, static_cast<int>(list.size()) - 1);
    double top = 0;
    for (int i = first; i <= last; ++i) {
        const TIon& ion = list[static_cast<std::size_t>(i)];
        const std::int64_t layer = map_mode ? header : doc->LayerNumber(ion.ID);
        const std::vector<TVertex> vertices = Vertices(ion);
        double lowest = top;
        for (const TVertex& v : vertices) {
            const double y = top - spacing * v.Row;
            doc->XyList.Add({v.Value * Factor, y});
            lowest = std::min(lowest, y);
        }
        TZbObjectFactory::Save_Polyfill(doc, layer,
                                        {.Fill = stiff_fill_polygons,
                                         .Fill_Color = stiff_monochrome_polygons ? stiff_polygon_color : ion.Color,
                                         .Border = true,
                                         .Pattern_Size = 1});
        for (const TVertex& v : vertices) {
            const double x = v.Value * Factor, y = top - spacing * v.Row;
            if (stiff_plot_points)
                TZbObjectFactory::Save_Symbol(doc, layer, LType{psSolid, 1, stiff_point_color, 0}, x, y, 5, 0.05 * S,
                                              0.05 * S, 0, true);
            if (stiff_plot_point_labels) {
                const double down = v.Row == 0 ? 0 : v.Row == 1 ? 0.05 * S : 0.1 * S;
                TZbObjectFactory::Save_Txt(
                    doc, layer, v.Anion ? x + 0.025 * S : x - 0.025 * S, y - down, v.Label,
                    {.Size = 0.1 * S, .Horz_Align = v.Anion ? 0 : 2, .Vert_Align = 2, .Foreground = stiff_label_color});
            }
        }
        if (stiff_plot_ids)
            TZbObjectFactory::Save_Txt(
                doc, layer, stiff_centered_names ? 0 : x_max, top - spacing - 0.075 * S, ion.ID,
                {.Size = 0.15 * S, .Horz_Align = 1, .Vert_Align = 2, .Foreground = stiff_id_color});
        if (stiff_plot_vertical_axis)
            TZbObjectFactory::Save_Line(doc, vertical, LType{psSolid, 1, stiff_vertical_axis_color, 0}, 0,
                                        top + spacing, 0, top, true);
        top = lowest - spacing;
    }
    if (stiff_include_border) {
        doc->Update_Header();
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        doc->GetExtents(x0, y0, x1, y1);
        const Rectangle_Type r{{{x0 - 0.1, y0 - 0.1, x1 + 0.1, y1 + 0.1}}};
        TZbObjectFactory::Save_Rectangle(doc, border, Default_LType, r, {.Pattern_Number = 1, .Pattern_Size = 1});
    }
    return true;
}

bool Draw_Stiff_Pages(TSuperGrid* Grid, TMaster_Compiler& Run)
{
    Devavu_Say("Creating Stiff diagrams ...");
    const int d = std::max(1, Read_Opt_Int(Section, "POLYGONS_PER_PAGE", 0));
    TIon_Builder builder(745, Grid, false);
    if (!builder.ProcessMe()) return false;
    const int n = static_cast<int>(builder.List.size());
    const int pages = Stiff_Page_Count(n, d);
    const bool batch = Dialog_Batch_Mode() || (DNA && DNA->Batch_Mode());
    if (d < n && Read_Opt_Bool(Section, "MULTIPAGE_WARNING", false) && !batch) {
        TDialogQuestion q;
        q.DlgType = mtWarning;
        q.Text = "Warning: There are " + Int64_To_Grouped_Text(n) + " polygons to be plotted, " +
                 "and the program is currently configured to print a maximum of " + Int64_To_Grouped_Text(d) +
                 ".  Therefore, the program will create " + Int64_To_Grouped_Text(pages) + " separate diagrams.";
        q.Buttons = mbOKCancel;
        q.DefaultResult = mrOk;
        q.BatchResult = mrOk;
        if (Ask_Dialog(q).ModalResult != mrOk) return true;
    }
    bool ok = true;
    for (int k = 1; k <= pages; ++k) {
        const int first = (k - 1) * d, last = std::min(first + d - 1, n - 1);
        if (first >= n) break;
        Devavu_Say("Creating page " + std::to_string(k) + " with diagrams " + std::to_string(first) + " to " +
                   std::to_string(last) + " ...");
        TStiff_Compiler stiff(builder);
        stiff.Process(false, "", first, last);
        const TOutput_Services& s = Output_Services();
        const bool embellished =
            Service_Ready(s.Embellish_Chart, "Adding the chart extras") && s.Embellish_Chart(*stiff.Zb2D, 745);
        Run.Zb2D = std::move(stiff.Zb2D);
        ok = Run.Finalize_2D_Diagram("STIFF") && embellished && ok;
    }
    return ok;
}
