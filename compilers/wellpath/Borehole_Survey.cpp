#include "compilers/wellpath/Borehole_Survey.h"

#include "Zembra3D/Zb3D_Object.h"
#include "boreholes/WormAziFilter.h"
#include "core/Conversions.h"
#include "core/TextHelpers.h"
#include "database/VnDmF.h"
#include "datasheet/Ledger_Report.h"
#include "datasheet/Particle_Core.h"
#include "datasheet/SuperGrid_Core.h"
#include "datasheet/Survey_Tube_Extract.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

const std::string S = "BOREHOLE_SURVEY";
using F = TZbObjectFactory;
constexpr TColor White = 16777215;
constexpr double Deg = std::numbers::pi / 180.0;

xyz_type Point_Of(const TWormRec& r) { return {r.x, r.y, r.z}; }

// Depths 0, step, 2 x step ... up to TD (a small tolerance keeps an exact multiple in).
template <class TVisit>
void Walk(double Step, double TD, TVisit Visit)
{
    for (long k = 0;; ++k) {
        const double d = static_cast<double>(k) * Step;
        if (d > TD + 1e-9 * std::max(1.0, std::fabs(TD))) break;
        if (!Visit(d, k)) break;
    }
}

struct TView_Symbols {
    bool Plot_Collar = false, Plot_Survey = false, Plot_XYZ = false, Connect = false;
    Symbol_Rec Collar{}, Survey{}, XYZ{};
    double Collar_Size = 0, Survey_Size = 0, XYZ_Size = 0;
    LType Line_Style{};

    explicit TView_Symbols(const std::string& Section)
    {
        Plot_Collar = Read_Opt_Bool(Section, "PLOT_COLLAR_SYMBOL", false);
        Collar = Read_Opt_Symbol(Section, "COLLAR_SYMBOL");
        Collar_Size = Read_Opt_Float(Section, "COLLAR_SYMBOL_SIZE", 0);
        Plot_Survey = Read_Opt_Bool(Section, "PLOT_SURVEY_SYMBOLS", false);
        Survey = Read_Opt_Symbol(Section, "SURVEY_SYMBOL");
        Survey_Size = Read_Opt_Float(Section, "SURVEY_SYMBOL_SIZE", 0);
        Plot_XYZ = Read_Opt_Bool(Section, "PLOT_XYZ_SYMBOLS", false);
        XYZ = Read_Opt_Symbol(Section, "XYZ_SYMBOL");
        XYZ_Size = Read_Opt_Float(Section, "XYZ_SYMBOL_SIZE", 0);
        Connect = Read_Opt_Bool(Section, "CONNECT_POINTS", false);
        Line_Style = Read_Opt_LType(Section, "LINE_STYLE");
    }
};

void Symbol(Zb2D_Object& D, const Symbol_Rec& Sym, double Size, const xy_type& P)
{
    LType l{};
    l.SetLine(Sym.Color, 1, psSolid, 0);
    F::Save_Symbol(&D, 0, l, P.X, P.Y, Sym.Number, Size, Size, 0, true);
}

bool Metres(TVN_Units u) { return u == XY_LCS_Meters || u == XY_SPC_Meters || u == XY_UTM_Meters; }

}  // namespace

double Dogleg_Severity(const TWormRec& P, const TWormRec& Q)
{
    const double d = std::fabs(P.Depth - Q.Depth);
    if (d <= 1e-7) return 0;
    const double i1 = (Q.Inclination - 90) * Deg, i2 = (P.Inclination - 90) * Deg;
    const double a1 = Q.Azimuth * Deg, a2 = P.Azimuth * Deg;
    double c = std::cos(i2) * std::cos(i1) + std::sin(i2) * std::sin(i1) * std::cos(a1 - a2);
    // Rounding carries the cosine of two equal directions just past 1.
    c = std::clamp(c, -1.0, 1.0);
    return std::acos(c) / Deg * 100.0 / d;
}

TBorehole_Survey::TBorehole_Survey(int Command) : command(Command)
{
    Depth_Column = Read_Opt_Int(S, "DEPTH_COLUMN", 0);
    Bearing_Column = Read_Opt_Int(S, "BEARING_COLUMN", 0);
    Inclination_Column = Read_Opt_Int(S, "INCLINATION_COLUMN", 0);
    Collar_X = Read_Opt_Float(S, "COLLAR_X", 0);
    Collar_Y = Read_Opt_Float(S, "COLLAR_Y", 0);
    Collar_Z = Read_Opt_Float(S, "COLLAR_Z", 0);
    Auto_TD = Read_Opt_Bool(S, "AUTO_TD", false);
    Total_Depth = Read_Opt_Float(S, "TOTAL_DEPTH", 0);
    Increment = Read_Opt_Float(S, "INCREMENT", 0);
    All_Increments = Read_Opt_Bool(S, "ALL_INCREMENTS", false);
    Decimals = Read_Opt_Int(S, "DECIMALS", 0);
    Char_Size = Read_Opt_Float(S, "CHAR_SIZE", 0);
    Hor_Automatic = Read_Opt_Bool(S, "HOR_AUTOMATIC", false);
    Hor_Tick_Interval = Read_Opt_Float(S, "HOR_TICK_INTERVAL", 0);
    Hor_Label_Interval = Read_Opt_Float(S, "HOR_LABEL_INTERVAL", 0);
    Vert_Automatic = Read_Opt_Bool(S, "VERT_AUTOMATIC", false);
    Vert_Tick_Interval = Read_Opt_Float(S, "VERT_TICK_INTERVAL", 0);
    Vert_Label_Interval = Read_Opt_Float(S, "VERT_LABEL_INTERVAL", 0);
    Tube_Radius = Read_Opt_Float(S, "TUBE_RADIUS", 0);
    Tube_Monochrome = Read_Opt_Bool(S, "TUBE_MONOCHROME", false);
    Tube_Color = Read_Opt_Color(S, "TUBE_COLOR", 0);
    Verticals = Read_Opt_Bool(S, "VERTICALS", false);
    Vertical_Reference = Read_Opt_Int(S, "VERTICAL_REFERENCE", 0);
    Plane_Elevation = Read_Opt_Float(S, "PLANE_ELEVATION", 0);
    Vertical_Color = Read_Opt_Color(S, "VERTICAL_COLOR", 0);
}

bool TBorehole_Survey::Valid_Increment() const
{
    if (Increment > 0) return true;
    Current_Logger->Add("Error: Borehole Survey requires a depth increment greater than zero.");
    return false;
}

void TBorehole_Survey::Take_Corners()
{
    worm->Get_XYZ_Min(min);
    worm->Get_XYZ_Max(max);
}

bool TBorehole_Survey::Path_Vertical() const { return worm->Orientation() == otVertical; }

bool TBorehole_Survey::Load_From_Database()
{
    if (!dmf) {
        Current_Logger->Add("Error: Unable to create borehole path for survey report.");
        return false;
    }
    const std::string name = Read_Opt_String("GENERAL", "BOREHOLE_NAME", "");
    // Id -1 would hand back the current borehole's path under another borehole's name.
    const int id = dmf->GetBoreholeByName(name);
    if (id < 0) {
        Current_Logger->Add("Error: There is no borehole named \"" + name + "\" for the survey report.");
        return false;
    }
    double factor = 1;
    worm = dmf->GetAnOutputWorm(factor, id, -1);
    if (!worm) {
        Current_Logger->Add("Error: Unable to create borehole path for survey report.");
        return false;
    }
    std::vector<TSurveyRec> rows;
    dmf->Orientation_Survey(id, rows);
    stations.clear();
    if (!rows.empty() && std::fabs(rows.front().Depth) > 1e-7) stations.push_back({0, rows.front().Azimuth, -90});
    for (const TSurveyRec& r : rows) stations.push_back({r.Depth * factor, r.Azimuth, r.Inclination});
    Take_Corners();
    return true;
}

bool TBorehole_Survey::Load_From_Datasheet(TSuperGrid* Grid, const std::vector<int>& External_Columns)
{
    if (External_Columns.size() == 3) {
        Depth_Column = External_Columns[0];
        Bearing_Column = External_Columns[1];
        Inclination_Column = External_Columns[2];
    }
    TParticles p;
    if (!Grid || !DSurvey_To_Particles(Grid, Depth_Column, Bearing_Column, Inclination_Column, p)) return false;
    stations.clear();
    for (int i = 0; i < p.Population; ++i) {
        const TParticle r = p.Get_Particle(i);
        stations.push_back({r.D1, r.Azi1, r.Dip1});
    }
    if (Auto_TD) {
        Total_Depth = stations.front().Depth;
        for (const TSurveyRec& s : stations) Total_Depth = std::max(Total_Depth, s.Depth);
    }
    worm = std::make_unique<TWorm>(Project ? Project->Vertical_Resolution() : 1.0, Total_Depth);
    worm->SetOnAdjustAzimuths(Filter_Survey_Azimuths);
    TWormRec o = worm->Origin();
    o.x = Collar_X, o.y = Collar_Y, o.z = Collar_Z, o.Depth = 0;
    worm->SetOrigin(o);
    for (const TSurveyRec& s : stations) worm->Add_Survey_Point(s.Depth, s.Azimuth, s.Inclination);
    worm->BuildWorm();
    Take_Corners();
    return true;
}

bool TBorehole_Survey::Create_Report(TSuperGrid& Ledger)
{
    if (!worm) return false;
    const TVN_Units xy = Project ? Project->OutXYUnits() : Units_Undefined;
    const TVN_Units z = Project ? Project->OutZUnits() : Units_Undefined;
    if (Project) Ledger.UpdateUnits(Project->OutUnitZ());
    Ledger_Add_Lines(Ledger, {"Borehole Survey", std::string("( Dogleg Severity = Degrees Per 100 ") +
                                                     (Metres(xy) ? "Meters )" : "Feet )")});
    struct TColumn {
        const char* Title;
        int Type;
        TVN_Units Units;
        int Width;
    };
    const TColumn columns[] = {{"Depth", ctZVALUE, z, 40},          {"X", ctXY, xy, 60},
                               {"Y", ctXY, xy, 60},                 {"Z", ctZVALUE, z, 50},
                               {"H-Distance", ctZVALUE, z, 60},     {"True Depth", ctZVALUE, z, 45},
                               {"Bearing", ctTEXT, Units_Undefined, 50}, {"Inclination", ctTEXT, Units_Undefined, 60},
                               {"Severity", ctTEXT, Units_Undefined, 60}, {"XGRID", ctXY, xy, 60},
                               {"YGRID", ctXY, xy, 60}};
    if (Ledger.ColCount() < 13) Ledger.SetColCount(13);
    for (int c = 0; c < 11; ++c)
        Ledger.Define_Column(c + 2, columns[c].Title, columns[c].Type, columns[c].Units, columns[c].Width, taRightJustify);

    std::vector<double> depths;
    if (All_Increments) {
        if (!Valid_Increment()) return false;
        Walk(Increment, worm->TD(), [&](double d, long) {
            depths.push_back(d);
            return true;
        });
    } else {
        for (const TSurveyRec& s : stations) depths.push_back(s.Depth);
    }
    const int offset = dmf ? dmf->ReadInteger("General", "OrientationOffset", 0) : 0;
    const TWormRec collar = worm->Origin();
    TWormRec previous = collar;
    int row = 4;
    for (double d : depths) {
        const TWormRec p = worm->Depth_To_XYZ(d);
        const double dx = p.x - collar.x, dy = p.y - collar.y;
        const double h2 = dx * dx + dy * dy;
        double inclination = 0;
        switch (offset) {
        case 0: inclination = p.Inclination; break;
        case 90: inclination = p.Inclination + 90; break;
        case 180: inclination = -p.Inclination; break;
        default: inclination = 0; break;
        }
        const double values[] = {p.Depth, p.x, p.y, p.z, std::fabs(h2) <= 1e-7 ? 0 : std::sqrt(h2), collar.z - p.z,
                                 p.Azimuth, inclination, Dogleg_Severity(p, previous), dx, dy};
        for (int c = 0; c < 11; ++c) Ledger.Add(c + 2, row, Float_To_Text(values[c], Decimals));
        previous = p;
        ++row;
    }
    Ledger.Ledger_Y = row;
    Ledger.SetModified(true);
    return true;
}

bool TBorehole_Survey::Plot_Survey_View(Zb2D_Object& D, int View, double Vertical_Offset)
{
    if (!worm || !Valid_Increment()) return false;
    const TView_Symbols sym(View == 1 ? S : S + "_PROFILE");
    double h1 = min.X, v1 = min.Y, h2 = max.X, v2 = max.Y, shift = 0;
    if (View == 2) h1 = min.X, v1 = min.Z, h2 = max.X, v2 = max.Z, shift = min.X;
    if (View == 3) h1 = min.Y, v1 = min.Z, h2 = max.Y, v2 = max.Z, shift = min.Y;
    const double diagonal = std::hypot(h2 - h1, v2 - v1);
    auto place = [&](const TWormRec& r) -> xy_type {
        switch (View) {
        case 2: return {r.x - min.X, r.z + Vertical_Offset};
        case 3: return {r.y - min.Y, r.z + Vertical_Offset};
        default: return {r.x, r.y + Vertical_Offset};
        }
    };
    const double scale = diagonal > 0 ? diagonal * 0.01 : 1.0;
    const double text = Char_Size * scale;
    const double collar_size = sym.Collar_Size * scale * (View == 1 ? 10 : 1);
    const double survey_size = sym.Survey_Size * scale, xyz_size = sym.XYZ_Size * scale;
    const bool vertical = Path_Vertical();

    xy_type last{};
    Walk(Increment, worm->TD(), [&](double d, long k) {
        const xy_type p = place(worm->Depth_To_XYZ(d));
        if (k == 0) {
            if (sym.Plot_Collar) Symbol(D, sym.Collar, collar_size, p);
            last = p;
            return !(vertical && View == 1);
        }
        if (sym.Plot_XYZ) Symbol(D, sym.XYZ, xyz_size, p);
        if (sym.Connect) F::Save_Line(&D, 0, sym.Line_Style, last, p, true);
        last = p;
        return true;
    });
    if (sym.Plot_Survey && !vertical)
        for (const TSurveyRec& s : stations) Symbol(D, sym.Survey, survey_size, place(worm->Depth_To_XYZ(s.Depth)));
    if (View == 1) return true;

    const double x_range = max.X - min.X, y_range = max.Y - min.Y, z_range = max.Z - min.Z;
    const double h_margin = x_range == 0 ? 0.01 * z_range : 0.1 * x_range;
    const double v_margin = y_range == 0 ? 0.01 * z_range : 0.1 * y_range;
    const double lo = h1 - h_margin, hi = h2 + h_margin, bottom_v = min.Z - v_margin, top_v = max.Z + v_margin;
    const double left = lo - shift, right = hi - shift;
    const double bottom = bottom_v + Vertical_Offset, top = top_v + Vertical_Offset;
    auto bar = [&](double x1, double y1, double x2, double y2, double a, double b, bool labels_right, bool vertical_bar,
                   const std::string& title) {
        const bool manual = vertical_bar ? !Vert_Automatic : !Hor_Automatic;
        const double tick = vertical_bar ? Vert_Tick_Interval : Hor_Tick_Interval;
        const double label = vertical_bar ? Vert_Label_Interval : Hor_Label_Interval;
        F::Save_Scalebar(&D, 0, x1, y1, x2, y2, a, b,
                         {.Host_Diagonal = diagonal,
                          .Labels_Right = labels_right,
                          .Char_Size = text,
                          .Labels_Parallel = true,
                          .Tick_Size = text * 0.1,
                          .Manual_Intervals = manual,
                          .Tick_Interval = tick,
                          .Label_Interval = label,
                          .Title_Char_Size = text,
                          .Title_Parallel = true,
                          .Title = title,
                          .Tick_Style = 2,
                          .Font_Name = "Arial"});
    };
    bar(left, bottom, left, top, bottom_v, top_v, false, true, "Elevation");
    bar(right, bottom, right, top, bottom_v, top_v, true, true, "Elevation");
    bar(left, bottom, right, bottom, lo, hi, true, false, "Distance From Collar");
    bar(left, top, right, top, lo, hi, false, false, View == 2 ? "East-to-West Profile" : "South-to-North Profile");
    F::Save_Txt(&D, 0, left + text, top - text, View == 2 ? "West" : "South", {.Size = text});
    F::Save_Txt(&D, 0, right - text, top - text, View == 2 ? "East" : "North", {.Size = text, .Horz_Align = 2});
    return true;
}

bool TBorehole_Survey::Create_2D_Map(Zb2D_Object& Diagram) { return Plot_Survey_View(Diagram, 1, 0); }

bool TBorehole_Survey::Create_Profiles(Zb2D_Object& Diagram)
{
    if (!Plot_Survey_View(Diagram, 3, 0)) return false;
    const Rectangle_Type b = Diagram.GetBounds();
    return Plot_Survey_View(Diagram, 2, 1.1 * (b.Y_Max - b.Y_Min));
}

bool TBorehole_Survey::Create_3D_Diagram(Zb3D_Object& Scene, int Command)
{
    if (!worm || !Valid_Increment()) return false;
    TScene_Element* g = Scene.group(Read_Opt_String(Command == 100 ? "BMBORESURV" : "BORESURV", "OUTPUT_3D_GROUP", ""));
    TWormRec previous{};
    Walk(Increment, worm->TD(), [&](double d, long k) {
        const TWormRec p = worm->Depth_To_XYZ(d);
        const TColor c = Tube_Monochrome ? Tube_Color : static_cast<TColor>(Random_Int(9999999));
        if (k > 0)
            Scene.cylinder(g, Float_To_Text(previous.Depth, 2) + " - " + Float_To_Text(p.Depth, 2), false, c,
                           Point_Of(previous), Point_Of(p), Tube_Radius, 1.0);
        previous = p;
        return true;
    });
    if (!Verticals) return true;
    const double plane = Vertical_Reference == 1 ? max.Z : Vertical_Reference == 2 ? min.Z : Plane_Elevation;
    TScene_Element* lines = Scene.Lines_Start(g, "Vertical Lines", Vertical_Color, 1, psSolid);
    Walk(Increment, worm->TD(), [&](double d, long k) {
        const TWormRec p = worm->Depth_To_XYZ(d);
        if (k > 0) {
            const xyz_type a = Point_Of(previous), b = Point_Of(p);
            const xyz_type a0{a.X, a.Y, plane}, b0{b.X, b.Y, plane};
            Scene.lines_add(lines, a, a0);
            Scene.lines_add(lines, a0, b0);
            Scene.lines_add(lines, b0, b);
        }
        previous = p;
        return true;
    });
    return true;
}
