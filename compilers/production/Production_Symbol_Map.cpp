// Command 549: one symbol of up to seventeen equal wedges at every producing enabled well, each
// wedge as long as the well's figure relative to the field's largest, with an optional ring of
// the formations it produced from and a legend. Options of section PRODUCTION ("PROPMAP_...");
// lengths are percent of the project's 2D diagram size. A field maximum of 0 draws no wedge.

#include "compilers/production/Production_Object.h"

#include "core/Conversions.h"
#include "core/Geometry.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Devavu.h"
#include "settings/Error_List.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr TColor Black = 0;
constexpr TColor White = 0xFFFFFF;

struct TWedge {
    bool Plot = false;
    TColor Color = 0;
    double Azi_1 = 0, Azi_2 = 0;
    double Radius = 0;
    std::string Name, Amount;
};

// A wedge's figure: the statistic giving the value, the one whose Pop says the well has it, and
// whether its scale is the largest well average (else the regional maximum of the statistic).
struct TWedge_Figure {
    const char* Key;
    const char* Label;
    TWell_Stats_Type TWell_Stats::*Value;
    TWell_Stats_Type TWell_Stats::*Present;
    bool Average;
};

constexpr int Wedge_Count = 17;
const std::array<TWedge_Figure, Wedge_Count> Figures = {{
    {"TOTAL_OIL", "Total Oil", &TWell_Stats::COil, &TWell_Stats::COil, false},
    {"TOTAL_GAS", "Total Gas", &TWell_Stats::CGas, &TWell_Stats::CGas, false},
    {"TOTAL_BOE", "Total BOE", &TWell_Stats::CBOE, &TWell_Stats::CBOE, false},
    {"TOTAL_WATER", "Total Water", &TWell_Stats::CH2O, &TWell_Stats::CH2O, false},
    {"TOTAL_DAYS", "Total Days", &TWell_Stats::CDays, &TWell_Stats::Days, false},
    {"MAX_OIL", "Max.Oil", &TWell_Stats::Oil, &TWell_Stats::Oil, false},
    {"MAX_GAS", "Max.Gas", &TWell_Stats::Gas, &TWell_Stats::Gas, false},
    {"MAX_BOE", "Max.BOE", &TWell_Stats::BOE, &TWell_Stats::BOE, false},
    {"MAX_WATER", "Max Water", &TWell_Stats::H2O, &TWell_Stats::H2O, false},
    {"MAX_GRAVITY", "Max Gravity", &TWell_Stats::Grav, &TWell_Stats::Grav, false},
    {"MAX_BTU", "Max BTU", &TWell_Stats::BTU, &TWell_Stats::BTU, false},
    {"AVG_OIL", "Avg.Oil", &TWell_Stats::Oil, &TWell_Stats::Oil, true},
    {"AVG_GAS", "Avg.Gas", &TWell_Stats::Gas, &TWell_Stats::Gas, true},
    {"AVG_BOE", "Avg.BOE", &TWell_Stats::BOE, &TWell_Stats::BOE, true},
    {"AVG_WATER", "Avg.Water", &TWell_Stats::H2O, &TWell_Stats::H2O, true},
    {"AVG_GRAVITY", "Avg.Gravity", &TWell_Stats::Grav, &TWell_Stats::Grav, true},
    {"AVG_BTU", "Avg.BTU", &TWell_Stats::BTU, &TWell_Stats::BTU, true},
}};

double Figure_Value(const TWedge_Figure& f, const TWell_Stats& s)
{
    const TWell_Stats_Type& v = s.*(f.Value);
    return f.Average ? v.Avg : v.Max;
}

struct TSymbol_Options {
    double Min_Radius = 0, Max_Radius = 0, Span = 0, Ring_Width = 0, Label_Size = 0;
    bool Show_Donut = false, Show_Perimeter = false, Show_Labels = false, Show_Name = false, Show_Amount = false;
    bool Radial_Labels = false, Show_Legend = false;
    LType Perimeter{};
    double Legend_X_Offset = 0, Legend_Y_Offset = 0;
};

class TSymbol_Painter {
public:
    TSymbol_Painter(Zb2D_Object& Map, const TSymbol_Options& Options) : map(Map), o(Options) {}

    // The wedge at its fraction (reset afterwards); nothing when not chosen or of no length.
    void Wedge(double X, double Y, TWedge& w, double& Fraction)
    {
        if (w.Plot && Fraction > 1e-7) {
            w.Radius = o.Min_Radius + o.Span * Fraction;
            TZbObjectFactory::Save_Wedge(
                &map, 0, X, Y, o.Min_Radius, w.Radius, w.Azi_1, w.Azi_2,
                {.Fill = true, .Fill_Color = w.Color, .Border = true, .Pattern_Number = 1, .Pattern_Size = 3.0});
            if (o.Show_Labels) Label(X, Y, w);
        }
        Fraction = 0;
    }

    // The formations with a population, one full ring or equal sectors in list order.
    void Ring(double X, double Y, double Inner, double Outer, const std::vector<TProduction_Formation>& Formations)
    {
        std::vector<const TProduction_Formation*> producing;
        for (const TProduction_Formation& f : Formations)
            if (f.Population > 0) producing.push_back(&f);
        if (producing.empty()) return;
        if (producing.size() == 1) {
            Single_Ring(X, Y, Inner, Outer, producing.front()->Color);
            return;
        }
        const double sector = 360.0 / static_cast<double>(producing.size());
        for (std::size_t i = 0; i < producing.size(); ++i)
            TZbObjectFactory::Save_Wedge(&map, 0, X, Y, Inner, Outer, sector * static_cast<double>(i),
                                         sector * static_cast<double>(i + 1),
                                         {.Fill = true,
                                          .Fill_Color = producing[i]->Color,
                                          .Border = true,
                                          .Border_Style = o.Perimeter,
                                          .Pattern_Number = 1,
                                          .Pattern_Size = 3.0});
    }

    void Single_Ring(double X, double Y, double Inner, double Outer, TColor Color)
    {
        TZbObjectFactory::Save_Wedge(&map, 0, X, Y, Inner, Outer, 0, 360,
                                     {.Fill = true, .Fill_Color = Color, .Pattern_Number = 1, .Pattern_Size = 3.0});
        if (!o.Show_Perimeter) return;
        for (double r : {Inner, Outer})
            TZbObjectFactory::Save_Circle(&map, 0, X, Y, r,
                                          {.Fill_Color = 0, .Border = true, .Border_Style = o.Perimeter});
    }

    TSymbol_Options& Options() { return o; }

private:
    void Label(double X, double Y, const TWedge& w)
    {
        std::string text;
        if (o.Show_Name && o.Show_Amount)
            text = w.Name + ": " + w.Amount;
        else if (o.Show_Name)
            text = w.Name;
        else if (o.Show_Amount)
            text = w.Amount;
        if (text.empty()) return;
        const double bearing = (w.Azi_1 + w.Azi_2) / 2;
        double ax = 0, ay = 0;
        Offset_By_Azimuth(X, Y, bearing, w.Radius, ax, ay);
        const Font2d font{"", o.Label_Size, Black, 0};
        TZbObjectFactory::Save_Callout(&map, 0, ax, ay, bearing, o.Show_Donut ? o.Max_Radius : o.Max_Radius / 2, text,
                                       {.Font = font, .Radial = o.Radial_Labels});
    }

    Zb2D_Object& map;
    TSymbol_Options o;
};

}  // namespace

bool TProduction_Object::Proportional_Symbol_Map()
{
    if (!Zb2D) return false;
    const std::string P = "PRODUCTION";
    const double size = Project ? Project->Size(Size_2D) : 0;
    TSymbol_Options o;
    o.Min_Radius = size * Read_Opt_Float(P, "PROPMAP_MIN_RADIUS", 0) * 0.01;
    o.Max_Radius = size * Read_Opt_Float(P, "PROPMAP_MAX_RADIUS", 0) * 0.01;
    o.Span = o.Max_Radius - o.Min_Radius;
    o.Show_Donut = Read_Opt_Bool(P, "PROPMAP_SHOW_DONUT", false);
    o.Ring_Width = size * Read_Opt_Float(P, "PROPMAP_DONUT_THICKNESS", 0) * 0.01;
    o.Show_Perimeter = Read_Opt_Bool(P, "PROPMAP_SHOW_DONUT_PERIMETER", false);
    o.Perimeter = Read_Opt_LType(P, "PROPMAP_DONUT_PERIMETER_LTYPE");
    o.Label_Size = size * Read_Opt_Float(P, "PROPMAP_FONT_SIZE", 0) * 0.01;
    o.Show_Labels = Read_Opt_Bool(P, "PROPMAP_SHOW_LABELS", false);
    o.Show_Name = Read_Opt_Bool(P, "PROPMAP_SHOW_NAME", false);
    o.Show_Amount = Read_Opt_Bool(P, "PROPMAP_SHOW_AMOUNT", false);
    o.Radial_Labels = Read_Opt_Bool(P, "PROPMAP_RADIAL_LABELS", false);
    o.Show_Legend = Read_Opt_Bool(P, "PROPMAP_SHOW_LEGEND", false);
    o.Legend_X_Offset = Read_Opt_Float(P, "PROPMAP_LEGEND_X_OFFSET", 0);
    o.Legend_Y_Offset = Read_Opt_Float(P, "PROPMAP_LEGEND_Y_OFFSET", 0);
    Production.Scan_All_Wells();

    std::array<TWedge, Wedge_Count> wedges;
    int chosen = 0;
    for (int i = 0; i < Wedge_Count; ++i) {
        TWedge& w = wedges[static_cast<std::size_t>(i)];
        const std::string key = Figures[static_cast<std::size_t>(i)].Key;
        w.Plot = Read_Opt_Bool(P, "PROPMAP_SHOW_" + key, false);
        w.Color = Read_Opt_Color(P, "PROPMAP_" + key + "_COLOR", 0);
        w.Name = Figures[static_cast<std::size_t>(i)].Label;
        if (w.Plot) ++chosen;
    }
    if (chosen == 0) return false;
    int k = 0;
    for (TWedge& w : wedges)
        if (w.Plot) {
            w.Azi_1 = k * 360.0 / chosen;
            w.Azi_2 = (k + 1) * 360.0 / chosen;
            ++k;
        }

    const std::vector<TProduction_Well> wells = Enabled_Production_Wells();

    // The scales of the average wedges: the largest well average. Each well's statistics are kept
    // for the drawing pass, so the database is read once per well.
    std::array<double, Wedge_Count> largest_average{};
    std::vector<std::pair<const TProduction_Well*, TWell_Stats>> loaded;
    for (const TProduction_Well& w : wells) {
        if (!Production.Load_Single_Well_Data(w.Id, false, true)) continue;
        for (std::size_t i = 0; i < Figures.size(); ++i)
            if (Figures[i].Average)
                largest_average[i] = std::max(largest_average[i], Figure_Value(Figures[i], Production.Well_Stats));
        loaded.emplace_back(&w, Production.Well_Stats);
    }

    const int items_before = Zb2D->Count();
    TSymbol_Painter painter(*Zb2D, o);
    std::array<double, Wedge_Count> fraction{};
    for (const auto& [kept, s] : loaded) {
        const TProduction_Well& well = *kept;
        if (o.Show_Donut) painter.Ring(well.X, well.Y, o.Max_Radius, o.Max_Radius + o.Ring_Width, s.Formations);
        for (std::size_t i = 0; i < Figures.size(); ++i) {
            const TWedge_Figure& f = Figures[i];
            TWedge& w = wedges[i];
            w.Amount.clear();
            fraction[i] = 0;
            if ((s.*(f.Present)).Pop == 0) continue;
            const double value = Figure_Value(f, s);
            const double scale = f.Average ? largest_average[i] : (Production.Regional_Stats.*(f.Value)).Max;
            // A field maximum of 0 leaves the fraction undefined: the wedge gets no length.
            fraction[i] = scale > 0 ? value / scale : 0;
            w.Amount = Float_To_Text(value, 0);
        }
        for (std::size_t i = 0; i < Figures.size(); ++i) painter.Wedge(well.X, well.Y, wedges[i], fraction[i]);
    }
    if (Zb2D->Count() == items_before) {
        Devavu_Error_Number(1052);
        return false;
    }

    if (o.Show_Legend) {
        TSymbol_Options& lo = painter.Options();
        lo.Show_Labels = true;
        lo.Show_Name = true;
        lo.Show_Amount = false;
        Zb2D->Update_Header();
        const Rectangle_Type b = Zb2D->GetBounds();
        const double diagonal = std::hypot(b.X_Max - b.X_Min, b.Y_Max - b.Y_Min);
        const double cx = (Project ? Project->X.Max : 0) + diagonal * o.Legend_X_Offset * 0.01;
        double cy = (Project ? Project->Y.Max : 0) - diagonal * o.Legend_Y_Offset * 0.01;
        for (TWedge& w : wedges) {
            double full = 1;
            painter.Wedge(cx, cy, w, full);
        }
        if (o.Show_Donut) {
            const double step = o.Max_Radius + o.Ring_Width;
            cy -= 4 * step;
            for (const TProduction_Formation& f : Production.Regional_Stats.Formations) {
                if (f.Population <= 0) continue;
                painter.Single_Ring(cx, cy, o.Max_Radius, step, f.Color);
                TZbObjectFactory::Save_Txt(Zb2D, 0, cx + step + o.Label_Size, cy,
                                           f.Name + " (" + std::to_string(f.Population) + " Wells)",
                                           {.Size = o.Label_Size, .Vert_Align = 1});
                cy -= 3 * step;
            }
        }
    }
    return Error_List_Show();
}
