// Command 545: every producing enabled well as a vertical spindle in the scene. Time runs up a
// thin axis of height H from BASE_ELEVATION; each month is a capped cylinder 31 days long (15.5
// either side of its day 15) whose radius is the chosen figure over its regional maximum times
// R. All wells share the regional time span and value scale. Options of section PRODUCTION_3D;
// MAX_RADIUS and MAX_HEIGHT are percent of the project's 2D diagram size.

#include "compilers/production/Production_Object.h"

#include "settings/Color_Helpers.h"
#include "settings/Error_List.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "Zembra3D/Zb3D_Object.h"

#include <string>

namespace {

// Half the month a cylinder covers: 31 days, from 15 January to 15 February.
constexpr double Half_Month = 15.5;

// The record's figure of a graph type and the regional maximum that scales it; false for a type
// that draws no months.
bool Spindle_Figure(int Graph_Type, const TMonthly_Record& r, const TWell_Stats& Region, double& Value, double& Maximum)
{
    switch (Graph_Type) {
    case 1: Value = r.Cum_Oil; Maximum = Region.COil.Max; return true;
    case 2: Value = r.Cum_Gas; Maximum = Region.CGas.Max; return true;
    case 3: Value = r.Cum_BOE; Maximum = Region.CBOE.Max; return true;
    case 4: Value = r.Cum_Water; Maximum = Region.CH2O.Max; return true;
    case 5: Value = r.Cum_Days; Maximum = Region.CDays.Max; return true;
    case 6: Value = r.Oil_Per_Day; Maximum = Region.Oil.Max; return true;
    case 7: Value = r.Gas_Per_Day; Maximum = Region.Gas.Max; return true;
    case 8: Value = r.BOE_Per_Day; Maximum = Region.BOE.Max; return true;
    case 9: Value = r.Water_Per_Day; Maximum = Region.H2O.Max; return true;
    case 10: Value = r.Month_Gravity; Maximum = Region.Grav.Max; return true;
    case 11: Value = r.Month_BTU; Maximum = Region.BTU.Max; return true;
    default: return false;
    }
}

}  // namespace

bool TProduction_Object::Spindle_Diagram()
{
    if (!Zb3D) return false;
    const std::string S = "PRODUCTION_3D";
    const int graph_type = Read_Opt_Int(S, "GRAPH_TYPE", 0);
    const double base = Read_Opt_Float(S, "BASE_ELEVATION", 0);
    const double size = Project ? Project->Size(Size_2D) : 0;
    // Both are percentages on the options page, as the symbol map's radii are.
    const double R = size * Read_Opt_Float(S, "MAX_RADIUS", 0) * 0.01;
    const double H = size * Read_Opt_Float(S, "MAX_HEIGHT", 0) * 0.01;
    const int scheme = Read_Opt_Int(S, "COLOR_SCHEME", 0);
    const TColor mono = Read_Opt_Color(S, "MONOCHROME_COLOR", 0);
    const bool plot_title = Read_Opt_Bool(S, "PLOT_TITLE", false);
    const Font3d title_font = Read_Opt_Font3d(S, "TITLE_FONT");
    const double axis_radius = Read_Opt_Float(S, "AXIS_RADIUS", 0);
    const TColor axis_color = Read_Opt_Color(S, "AXIS_COLOR", 0);

    Production.Scan_All_Wells();
    const TWell_Stats& region = Production.Regional_Stats;
    const double d_min = region.Date.Min;
    const double span = region.Date.Max - region.Date.Min;
    // A single month gives no span; its cylinder then fills the axis.
    const auto z_of = [&](double date) {
        return span > 0 ? base + H * (date - d_min) / span : base + (date >= d_min ? H : 0);
    };

    TScene_Element* spindles = Zb3D->group("Production Spindles");
    TColor color = mono;
    for (const TProduction_Well& w : Enabled_Production_Wells()) {
        if (!Production.Load_Single_Well_Data(w.Id, false, true)) continue;
        TScene_Element* well = Zb3D->group(spindles, w.Name);
        if (plot_title) Zb3D->Lab(well, {w.X, w.Y, base + H}, {w.X, w.Y, base + H}, w.Name, title_font, false, 0);
        TScene_Element* axis = Zb3D->cylinders_start(well, "Axis", true, 1.0);
        Zb3D->cylinders_add(axis, axis_color, {w.X, w.Y, base}, {w.X, w.Y, base + H}, axis_radius);
        TScene_Element* cylinders = Zb3D->cylinders_start(well, "Cylinders", true, 1.0);
        for (int i = 0; i < Production.Monthly_Recs(); ++i) {
            Production.Load_Monthly_Record(i);
            const TMonthly_Record& r = Production.Monthly_Record;
            double value = 0, maximum = 0;
            if (!Spindle_Figure(graph_type, r, region, value, maximum)) break;
            if (value < -9.99999e26) continue;
            const double fraction = maximum > 0 ? value / maximum : 0;
            if (fraction <= 0) continue;
            const double radius = fraction * R;
            if (scheme == 1) {
                color = Spectrum_Color(radius, 0, R, true);
            } else if (scheme == 2) {
                // Without a match the previous cylinder's colour stays.
                for (const TProduction_Formation& f : region.Formations)
                    if (f.ID == r.Strat_Type_Id) color = f.Color;
            } else {
                color = mono;
            }
            Zb3D->cylinders_add(cylinders, color, {w.X, w.Y, z_of(r.Month_Date - Half_Month)},
                                {w.X, w.Y, z_of(r.Month_Date + Half_Month)}, radius);
        }
    }
    return Error_List_Show();
}
