#include "compilers/sections/Log_Section.h"

#include "commands/Command_Features.h"
#include "compilers/sections/Infrastructure_Profile.h"
#include "compilers/sections/Hang_Boreholes.h"
#include "compilers/sections/Slice_Extras.h"
#include "compilers/sections/Track_Correlation.h"
#include "compilers/common/BorePlot2D.h"
#include "core/Geometry.h"
#include "core/Geometry_Shapes.h"
#include "core/Logged_File_Ops.h"
#include "database/VnDmF.h"
#include "database/WellPick.h"
#include "platform/DataSet.h"
#include "platform/FDQuery.h"
#include "platform/Field.h"
#include "plot2d/Diagram.h"
#include "plot2d/Diagram_Annotation.h"
#include "plot2d/ZbLines.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <map>

namespace {

void Say(const std::string& Text)
{
    if (Current_Logger) Current_Logger->Add(Text);
}

bool Opt(const char* Section, const char* Key) { return Read_Opt_Bool(Section, Key, false); }
double Real(const char* Section, const char* Key) { return Read_Opt_Float(Section, Key, 0); }

double Project_Size(TSize_Type Kind) { return Project ? Project->Size(Kind) : 0; }
double Project_Z_Min() { return Project ? Project->Z.Min : 0; }
double Project_Z_Max() { return Project ? Project->Z.Max : 0; }

// The route's vertices in order.
std::vector<xy_type> Route()
{
    std::vector<xy_type> points;
    std::unique_ptr<TDataSet> rows;
    dmf->dmConnection.ExecSQL("SELECT {id X}, {id Y} FROM {id Section} ORDER BY {id SectionId}", rows);
    for (rows->First(); !rows->Eof(); rows->Next())
        points.push_back(xy_type{rows->Fields()[0].AsFloat(), rows->Fields()[1].AsFloat()});
    return points;
}

// The unit's drawing attributes as the type table holds them.
struct TUnit_Style {
    std::string Name;
    std::int32_t Id = 0;
    TColor Background = 0x00FFFFFF, Foreground = 0;
    std::int32_t Pattern = 0, Thick = 1;
    double Pattern_Size = 1;
};

}  // namespace

TLog_Section::TLog_Section(TSection_Compiler& Compiler) : C(Compiler)
{
    const char* P = "PROFILE_OPTIONS";
    Plot_Reference_Lines = Opt(P, "PLOT_HORIZONTAL_REFERENCE_LINES");
    Reference_Lines_Automatic = Opt(P, "HORIZONTAL_REFERENCE_LINES_AUTOMATIC");
    Reference_Lines_Interval = Real(P, "HORIZONTAL_REFERENCE_LINES_INTERVAL");
    Reference_Lines_Ltype = Read_Opt_LType(P, "HORIZONTAL_REFERENCE_LINES_LTYPE");
    Reference_Lines_Background = Opt(P, "HORIZONTAL_REFERENCE_LINES_BACKGROUND");
    Snip = Opt("EXTRAS", "SNIP") && Command_Allows_Snip(static_cast<int>(C.Command));
    if (Snip) {
        Snip_Top = Real("SNIP", "TOP_ELEVATION");
        Snip_Base = Real("SNIP", "BASE_ELEVATION");
    }
}

TLog_Section::~TLog_Section() = default;

std::vector<TSection_Panel> TLog_Section::Panels(bool Fixed_Spacing, double Log_Spacing)
{
    const std::vector<xy_type> route = Route();
    std::vector<TSection_Panel> panels;
    double x = 0;
    for (size_t i = 1; i < route.size(); ++i) {
        TSection_Panel p;
        p.X1 = x;
        x += Fixed_Spacing ? Log_Spacing : Distance_2D(route[i - 1].X, route[i - 1].Y, route[i].X, route[i].Y);
        p.X2 = x;
        p.Start = route[i - 1];
        p.End = route[i];
        panels.push_back(p);
    }
    return panels;
}

bool TLog_Section::Exaggeration_Refused() const
{
    if (C.Exaggeration > 0) return false;
    Say("Error: The vertical exaggeration (PROFILE_OPTIONS VERTICAL_EXAGGERATION) must be greater than 0.");
    return true;
}

void TLog_Section::Elevation_Range(bool Margin, double& Low, double& High) const
{
    switch (Read_Opt_Int("PROFILE_OPTIONS", "DIMENSION_METHOD", 0)) {
    case 1: {
        C.Zb2D->Update_Header();
        Low = C.Zb2D->Header().Y_Min;
        High = C.Zb2D->Header().Y_Max;
        if (Margin) {
            const double h = High - Low;
            Low -= 0.05 * h;
            High += 0.05 * h;
        }
        break;
    }
    case 2:
        Low = Real("PROFILE_OPTIONS", "MINIMUM_ELEVATION");
        High = Real("PROFILE_OPTIONS", "MAXIMUM_ELEVATION");
        break;
    default:
        Low = Project_Z_Min();
        High = Project_Z_Max();
        break;
    }
}

// ---------------------------------------------------------------- the log section

bool TLog_Section::Build_Log_Section(bool Plot_Logs, TSection_Correlation Correlation, bool All_Strata_Types)
{
    if (!C.Zb2D) return false;
    const int command = static_cast<int>(C.Command);
    const TWormType projection = static_cast<TWormType>(Read_Opt_Int("LOG2D", "PROJECTION", 0));
    const bool fixed = Opt("LOG_SECTION", "FIXED_SPACING");
    const double spacing = Real("LOG_SECTION", "LOG_SPACING");
    Opt("LOG_SECTION", "EDGE_TO_EDGE");
    Opt("LOG_SECTION", "EDGE_TO_EDGE_FILL");
    if (fixed) {
        const char* refusal = nullptr;
        if (Correlation == scIData || Correlation == scTData)
            refusal = "Warning: Uniform section-log spacing is not compatible with I-Data or T-Data correlation.";
        else if (Correlation == scPData)
            refusal = "Warning: Uniform section-log spacing is not compatible with P-Data correlation.";
        else if (Opt("EXTRAS", "2D_GRID_PROFILE") && Command_Allows_2D_Grid_Profile(command))
            refusal = "Warning: Uniform section-log spacing is not compatible with section surface profiles.";
        else if (Opt("PROFILE_OPTIONS", "INCLUDE_FAULTS") && Is_Profile_Options_Command(command))
            refusal = "Warning: Uniform section-log spacing is not compatible with section fault displays.";
        if (refusal) {
            Say(refusal);
            return false;
        }
    }
    if (Exaggeration_Refused()) return false;

    if (!C.Vertices_To_Boreholes()) return false;
    if (C.WellPicks) {
        C.WellPicks->clear();
        C.WellPicks->Load();
    }
    std::unique_ptr<TClientDataSet> boreholes = dmf->BoreHolePicks();

    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (!C.Tweak_Logs(false, x1, y1, x2, y2, fixed ? tsManual : tsNormal, spacing, *boreholes)) return false;
    std::unique_ptr<TClientDataSet> strata = C.LayerType == lttStrat ? dmf->StratPicks() : dmf->ZerezIviriPicks();
    // The hang offset of each borehole: new ProjectZ minus old ProjectZ.
    std::map<std::int32_t, double> offsets;
    for (boreholes->First(); !boreholes->Eof(); boreholes->Next())
        offsets[boreholes->FieldByName("BhId").AsInteger()] = boreholes->FieldByName("ProjectZ").AsFloat();
    const bool hung = Hang_Boreholes(*strata, *boreholes);
    if (hung) {
        for (boreholes->First(); !boreholes->Eof(); boreholes->Next()) {
            double& z = offsets[boreholes->FieldByName("BhId").AsInteger()];
            z = boreholes->FieldByName("ProjectZ").AsFloat() - z;
        }
    } else {
        offsets.clear();
    }
    C.Start_Profile_Or_Section(*C.Zb2D);

    std::unique_ptr<Zb2D_Object> logs;
    if (Plot_Logs) {
        logs = std::make_unique<Zb2D_Object>(zbSection);
        TBorePlot2D plot;
        plot.Location = boreholes.get();
        if (!plot.Initialize(false, projection)) return false;
        plot.Exaggeration = C.Exaggeration;
        if (!plot.Plot_Logs(logs.get(), 3, "", x1, y1, x2, y2, false, "", true)) return false;
        Log_Girth = plot.Log_Girth;
        if (Log_Girth.X_Min > Log_Girth.X_Max) Log_Girth = TLog_Girth{0, 0};
    }
    bool ok = true;
    if (C.plot_infrastructure && C.infrastructure_before) Add_Infrastructure();
    if (Correlation == scStratigraphy) ok = Correlate_Strata(Plot_Logs, All_Strata_Types, *boreholes) && ok;
    // A failed data correlation leaves the section without panels.
    if (Correlation == scIData || Correlation == scPData || Correlation == scTData)
        Correlate_Track_Data(C, Correlation, hung, offsets, *boreholes, Snip, Snip_Top, Snip_Base);
    if (logs && !C.Zb2D->Append(*logs)) Say("Warning: Unable to append striplog layer to section diagram.");
    logs.reset();
    if (C.plot_infrastructure && !C.infrastructure_before) Add_Infrastructure();

    const int dimension = Read_Opt_Int("PROFILE_OPTIONS", "DIMENSION_METHOD", 0);
    const std::vector<TSection_Panel> panels = Panels(fixed, spacing);
    if (dimension == 1)
        for (const TSection_Panel& p : panels)
            ok = Add_Surface_Profiles(C.Command, *C.Zb2D, p.X1, p.Start.X, p.Start.Y, p.End.X, p.End.Y) && ok;
    const bool annotation = Opt("EXTRAS", "2D_SLICE_ANNOTATION") && Command_Allows_Slice_Annotation(command);
    if (annotation && Plot_Reference_Lines)
        ok = Plot_Horizontal_Reference_Lines(Reference_Lines_Background, Opt("HANG", "ACTIVATED"), fixed, spacing) && ok;
    if (hung && !(DNA && DNA->Batch_Mode())) {
        const char* P = "PROFILE_OPTIONS";
        bool perimeter = false;
        for (const char* key : {"PLOT_VERTICAL_AXES", "PLOT_HORIZONTAL_AXIS", "INCLUDE_TOP_LINE", "PLOT_TITLE",
                                "INCLUDE_EDGES", "INCLUDE_COORDINATES", "INCLUDE_LABELS"})
            perimeter = Opt(P, key) || perimeter;
        if (perimeter && dimension == 1 && Opt(P, "PLOT_VERTICAL_AXES"))
            Say("Warning: Hanging section vertical axis labels will show relative\r\n elevation from the stratigraphic "
                "datum.");
        else if (perimeter && dimension != 1)
            Say("Warning: Perimeter options should be turned off\r\nor the vertical dimensions set to automatic\r\nwhen "
                "creating a hanging section.");
    }

    double low = 0, high = 0;
    Elevation_Range(false, low, high);
    const std::string left = Read_Opt_String("PROFILE_OPTIONS", "LEFT_LABEL", "");
    const std::string right = Read_Opt_String("PROFILE_OPTIONS", "RIGHT_LABEL", "");
    for (const xy_type& v : Route()) C.Zb2D->Header().AddProfilePoint(v);
    for (size_t i = 0; i < panels.size(); ++i) {
        const TSection_Panel& p = panels[i];
        ok = Add_Slice_Extras(C.Command, *C.Zb2D, p.X1, low, p.X2, high, p.Start.X, p.Start.Y, p.End.X, p.End.Y,
                              C.Exaggeration, i == 0, i + 1 == panels.size(), left, right, dimension != 1) &&
             ok;
    }
    if (annotation) {
        Rectangle_Type frame{{{x1 + Log_Girth.X_Min, 0, x2 + Log_Girth.X_Max, 0}}};
        Save_Profile_And_Section_Annotation(*C.Zb2D, 0, frame, false, low, high);
    }
    if (Correlation != scStratigraphy) {
        if (Opt("2D_COLOR_LEGEND", "ACTIVE"))
            Plot_Color_Legend();
        else
            C.Zb2D->Save_Legends(C.Exaggeration);
    }
    return ok;
}

bool TLog_Section::Correlate_Strata(bool Plot_Logs, bool All_Strata_Types, TDataSet& Boreholes)
{
    const int fill_mode = Read_Opt_Int("LOG_SECTION", "STRAT_CORRELATION_TYPE", 0);
    const bool pinchout = Opt("STRAT_PREF", "PINCHOUT");
    const bool edge = Plot_Logs && Opt("LOG_SECTION", "EDGE_TO_EDGE");
    const bool edge_fill = edge && Opt("LOG_SECTION", "EDGE_TO_EDGE_FILL");
    const bool label_partials = Opt("LOG_SECTION", "LABEL_PARTIALS");
    const Font2d partials_font = Read_Opt_Font2d("LOG_SECTION", "PARTIALS_FONT");
    const bool strat = C.LayerType == lttStrat;
    const bool depth_offset = dmf->UseDepthOffset(strat ? "Stratigraphy" : "ZerezIviriigraphy");

    // The panels of every neighbouring pair of enabled picked boreholes, in pick order.
    TCorrelated_Panels panels;
    const TWellPick picks(dmf->dmConnection);
    bool have_west = false;
    std::int32_t west_id = 0;
    double west_x = 0;
    for (const std::int32_t id : picks) {
        if (!Boreholes.Locate("BhId", TVariant(id)) || !Boreholes.FieldByName("Enabled").AsBoolean()) continue;
        const double x = Boreholes.FieldByName("ProjectX").AsFloat();
        if (have_west) Get_Projected_Strata(C.LayerType, Boreholes, west_id, west_x, id, x, depth_offset, true, panels);
        have_west = true;
        west_id = id;
        west_x = x;
    }

    Zb2D_Object& d = *C.Zb2D;
    auto west = [&](xyz_type p) {
        if (edge) p.X += Log_Girth.X_Max;
        return p;
    };
    auto east = [&](xyz_type p) {
        if (edge) p.X += Log_Girth.X_Min;
        return p;
    };
    // The polygon clipped to the snip window; empty when nothing of it is inside.
    auto clip = [&](std::vector<xy_type> pts, bool triangle) {
        pts.push_back(pts.front());
        if (!Snip) return pts;
        double lo = 1e300, hi = -1e300, xmin = 1e300, xmax = -1e300;
        for (const xy_type& p : pts) {
            lo = std::min(lo, p.Y);
            hi = std::max(hi, p.Y);
            xmin = std::min(xmin, p.X);
            xmax = std::max(xmax, p.X);
        }
        if (lo > Snip_Top || hi < Snip_Base) return std::vector<xy_type>{};
        if (triangle) {
            xmin -= std::fabs(xmin) * 1e-4;
            xmax += std::fabs(xmax) * 1e-4;
        } else {
            const double w = std::fabs(xmax - xmin) * 1e-7;
            xmin -= w;
            xmax += w;
        }
        std::vector<xy_type> out;
        for (size_t i = 1; i < pts.size(); ++i) {
            double cx1 = 0, cy1 = 0, cx2 = 0, cy2 = 0;
            bool visible = false, clipped = false;
            Clip_Segment_To_Rectangle(pts[i - 1].X, pts[i - 1].Y, pts[i].X, pts[i].Y, xmin, Snip_Base, xmax, Snip_Top, cx1,
                                      cy1, cx2, cy2, visible, clipped);
            if (!visible) continue;
            if (out.empty() || std::fabs(cx1 - out.back().X) > 1e-7 || std::fabs(cy1 - out.back().Y) > 1e-7)
                out.push_back(xy_type{cx1, cy1});
            out.push_back(xy_type{cx2, cy2});
        }
        return out;
    };
    auto save_polygon = [&](std::int64_t layer, const TUnit_Style& u, const std::vector<xy_type>& pts, bool named) {
        if (pts.size() < 3) return;
        for (const xy_type& p : pts) d.XyList.Add(p);
        LType pattern{};
        pattern.SetLine(fill_mode == 1 ? u.Background : u.Foreground, u.Thick, psSolid, 0);
        TZbPolyfill* item = TZbObjectFactory::Save_Polyfill(&d, layer,
                                                            {.Fill = fill_mode == 2 || fill_mode == 3,
                                                             .Fill_Color = u.Background,
                                                             .Border = true,
                                                             .Pattern = fill_mode == 1 || fill_mode == 3,
                                                             .Pattern_Number = static_cast<std::int16_t>(u.Pattern),
                                                             .Pattern_Style = pattern,
                                                             .Pattern_Size = u.Pattern_Size});
        if (item && named) item->fCaption = "Vantrel.SectionStratigraphyArea";
    };
    auto log_edge = [&](std::int64_t layer, const TUnit_Style& u, double x, double base, double top) {
        if (!edge_fill) return;
        save_polygon(layer, u,
                     clip({{x + Log_Girth.X_Min, base}, {x + Log_Girth.X_Min, top}, {x + Log_Girth.X_Max, top},
                           {x + Log_Girth.X_Max, base}},
                          false),
                     false);
    };
    auto contact = [&](const xyz_type& a, const xyz_type& b, const std::string& label, bool top) {
        double ax = a.X, ay = a.Y, bx = b.X, by = b.Y;
        if (Snip) {
            bool visible = false, clipped = false;
            Clip_Segment_To_Rectangle(a.X, a.Y, b.X, b.Y, std::min(a.X, b.X), Snip_Base, std::max(a.X, b.X), Snip_Top, ax,
                                      ay, bx, by, visible, clipped);
            if (!visible) return;
        }
        TZbObjectFactory::Save_Line(&d, 0, Default_LType, ax, ay, bx, by, true);
        if (!label_partials) return;
        const double h = partials_font.size * 0.01 * Project_Size(Size_3D);
        const double az = Azimuth_Between(ax, ay, bx, by);
        double px = 0, py = 0;
        Offset_By_Azimuth((ax + bx) / 2, (ay + by) / 2, top ? az + 90 : az - 90, h / 2, px, py);
        TZbObjectFactory::Save_Txt(&d, 0, px, py, label,
                                   {.Direction = az,
                                    .Size = h,
                                    .Horz_Align = 1,
                                    .Vert_Align = top ? 0 : 2,
                                    .Foreground = partials_font.color});
    };

    // Earlier units are drawn last, so they lie on top.
    TFDQuery& units = *C.StratUnitData;
    const char* id_field = strat ? "StratTypeId" : "ZerezIviriTypeId";
    for (units.Last(); !units.Bof(); units.Prior()) {
        if (!All_Strata_Types && !units.FieldByName("ShowInLegend").AsBoolean()) continue;
        TUnit_Style u;
        u.Name = units.FieldByName("Name").AsString();
        u.Id = units.FieldByName(id_field).AsInteger();
        auto field = [&](const char* name, double fallback) {
            TField* f = units.FindField(name);
            return f && !f->IsNull() ? f->AsFloat() : fallback;
        };
        u.Background = static_cast<TColor>(field("Background", 0x00FFFFFF));
        u.Foreground = static_cast<TColor>(field("Foreground", 0));
        u.Pattern = static_cast<std::int32_t>(field("PatternTypeId", 0));
        u.Pattern_Size = field("PatternSize", 1);
        u.Thick = static_cast<std::int32_t>(field("PatternThick", 1));
        const std::int64_t layer = d.LayerNumber(u.Name);
        for (const TCorrelated_Panel& p : panels) {
            if (p.Formation != u.Id) continue;
            switch (p.Correlation_Type) {
            case West_Correlation:
                if (!pinchout) break;
                save_polygon(layer, u, clip({{west(p.SW).X, p.SW.Y}, {west(p.NW).X, p.NW.Y}, {p.Mid.X, p.Mid.Y}}, true), true);
                log_edge(layer, u, p.SW.X, p.SW.Y, p.NW.Y);
                break;
            case East_Correlation:
                if (!pinchout) break;
                save_polygon(layer, u, clip({{east(p.SE).X, p.SE.Y}, {east(p.NE).X, p.NE.Y}, {p.Mid.X, p.Mid.Y}}, true), true);
                log_edge(layer, u, p.SE.X, p.SE.Y, p.NE.Y);
                break;
            case Full_Correlation:
                save_polygon(layer, u,
                             clip({{west(p.SW).X, p.SW.Y}, {west(p.NW).X, p.NW.Y}, {east(p.NE).X, p.NE.Y},
                                   {east(p.SE).X, p.SE.Y}},
                                  false),
                             true);
                log_edge(layer, u, p.SW.X, p.SW.Y, p.NW.Y);
                log_edge(layer, u, p.SE.X, p.SE.Y, p.NE.Y);
                break;
            case Base_Correlation: case SW_Correlation: case SE_Correlation:
                contact(west(p.SW), east(p.SE), u.Name + " Base", false);
                break;
            case Top_Correlation: case NW_Correlation: case NE_Correlation:
                contact(west(p.NW), east(p.NE), u.Name + " Top", true);
                break;
            case No_Correlation: break;
            }
        }
    }
    return true;
}

bool TLog_Section::Plot_Section_Logs() { return C.Plot_Section_Logs(Log_Girth); }

bool TLog_Section::Plot_Route_Logs()
{
    if (!(Opt("EXTRAS", "2D_LOGS") && Command_Allows_2D_Logs(static_cast<int>(C.Command)))) return false;
    if (!C.Zb2D || !C.Vertices_To_Boreholes()) return false;
    if (C.WellPicks) {
        C.WellPicks->clear();
        C.WellPicks->Load();
    }
    std::unique_ptr<TClientDataSet> boreholes = dmf->BoreHolePicks();
    const std::vector<xy_type> route = Route();
    std::vector<double> distance(route.size(), 0);
    for (size_t i = 1; i < route.size(); ++i)
        distance[i] = distance[i - 1] + Distance_2D(route[i - 1].X, route[i - 1].Y, route[i].X, route[i].Y);
    const TWellPick picks(dmf->dmConnection);
    for (const std::int32_t id : picks) {
        if (!boreholes->Locate("BhId", TVariant(id)) || route.empty()) continue;
        const double x = boreholes->FieldByName("ProjectX").AsFloat(), y = boreholes->FieldByName("ProjectY").AsFloat();
        size_t nearest = 0;
        for (size_t i = 1; i < route.size(); ++i)
            if (Distance_2D(x, y, route[i].X, route[i].Y) < Distance_2D(x, y, route[nearest].X, route[nearest].Y)) nearest = i;
        boreholes->Edit();
        boreholes->FieldByName("ProjectX").SetAsFloat(distance[nearest]);
        boreholes->FieldByName("ProjectY").SetAsFloat(0);
        boreholes->Post();
    }
    TBorePlot2D plot;
    plot.Location = boreholes.get();
    if (!plot.Initialize(false, wtVerticalTVD)) return false;
    plot.Exaggeration = C.Exaggeration;
    const bool ok = plot.Plot_Logs(C.Zb2D, 3, "", 0, 0, distance.empty() ? 0 : distance.back(), 0, false, "", true);
    Log_Girth = plot.Log_Girth;
    if (Log_Girth.X_Min > Log_Girth.X_Max) Log_Girth = TLog_Girth{0, 0};
    return ok;
}

// ---------------------------------------------------------------- finishing

bool TLog_Section::Section_Finalize(double z_min, double z_max, double)
{
    Say("Finalizing section ...");
    if (!C.Zb2D || Exaggeration_Refused()) return false;
    const int command = static_cast<int>(C.Command);
    const std::vector<TSection_Panel> panels = Panels(false, 0);
    if (C.plot_infrastructure && C.infrastructure_before) Add_Infrastructure();
    Plot_Section_Logs();
    if (C.plot_infrastructure && !C.infrastructure_before) Add_Infrastructure();
    const int dimension = Read_Opt_Int("PROFILE_OPTIONS", "DIMENSION_METHOD", 0);
    bool ok = true;
    if (dimension == 1)
        for (const TSection_Panel& p : panels)
            ok = Add_Surface_Profiles(C.Command, *C.Zb2D, p.X1, p.Start.X, p.Start.Y, p.End.X, p.End.Y) && ok;
    const bool annotation = Opt("EXTRAS", "2D_SLICE_ANNOTATION") && Command_Allows_Slice_Annotation(command);
    if (annotation && Plot_Reference_Lines)
        ok = Plot_Horizontal_Reference_Lines(Reference_Lines_Background, Opt("HANG", "ACTIVATED"),
                                             Opt("LOG_SECTION", "FIXED_SPACING"), Real("LOG_SECTION", "LOG_SPACING")) &&
             ok;
    double low = 0, high = 0;
    Elevation_Range(true, low, high);
    for (size_t i = 0; i < panels.size(); ++i) {
        const TSection_Panel& p = panels[i];
        ok = Add_Slice_Extras(C.Command, *C.Zb2D, p.X1, z_min, p.X2, z_max, p.Start.X, p.Start.Y, p.End.X, p.End.Y,
                              C.Exaggeration, i == 0, i + 1 == panels.size(),
                              Read_Opt_String("PROFILE_OPTIONS", "LEFT_LABEL", ""),
                              Read_Opt_String("PROFILE_OPTIONS", "RIGHT_LABEL", ""), dimension != 1) &&
             ok;
    }
    if (annotation) {
        const double length = panels.empty() ? 0 : panels.back().X2;
        Rectangle_Type frame{{{Log_Girth.X_Min, low, length + Log_Girth.X_Max, high}}};
        Save_Profile_And_Section_Annotation(*C.Zb2D, 0, frame, false, low, high);
    }
    if (Opt("2D_COLOR_LEGEND", "ACTIVE")) Plot_Color_Legend();
    return ok;
}

bool TLog_Section::Add_Infrastructure()
{
    const std::string file = Read_Opt_Filename("SLICE_INFRASTRUCTURE", "INPUT", "");
    if (!Locate_Input_File_Logged(file, "slice infrastructure file")) {
        Say("Warning: Slice infrastructure file [" + file + "] does not exist. Skipping infrastructure.");
        return false;
    }
    const bool fill = Opt("SLICE_INFRASTRUCTURE", "FILL_2D_OBJECTS");
    const bool labels = Opt("SLICE_INFRASTRUCTURE", "PLOT_LABELS");
    for (const TSection_Panel& p : Panels(false, 0)) {
        TInfrastructure_Profile_Compiler compiler;
        if (!compiler.Compile(file, fill, labels, p.Start.X, p.Start.Y, p.End.X, p.End.Y, p.X1)) continue;
        if (!compiler.Zb2D)
            Say("Warning: No section infrastructure diagram was created.");
        else if (compiler.Zb2D->Count() > 0 && !C.Zb2D->Append(*compiler.Zb2D))
            Say("Warning: Unable to append section infrastructure diagram.");
    }
    return true;
}

bool TLog_Section::Plot_Horizontal_Reference_Lines(bool Background, bool Hanging, bool Fixed_Spacing,
                                                   double Log_Spacing)
{
    Zb2D_Object& section = *C.Zb2D;
    std::unique_ptr<Zb2D_Object> scratch = Background ? std::make_unique<Zb2D_Object>(zbUnknown) : nullptr;
    Zb2D_Object& target = scratch ? *scratch : section;
    const std::vector<TSection_Panel> panels = Panels(Fixed_Spacing, Log_Spacing);
    const double length = panels.empty() ? 0 : panels.back().X2;
    const double z_min = Project_Z_Min(), z_max = Project_Z_Max();
    double bottom = 0, top = 0, minor = 0;
    double& interval = Reference_Lines_Interval;
    if (Hanging) {
        bottom = -(z_max - z_min);
        top = 0;
        if (Reference_Lines_Automatic) Nice_Tick_Intervals(bottom, top, 50, minor, interval);
    } else {
        if (Reference_Lines_Automatic) Nice_Tick_Intervals(z_min, z_max, 50, minor, interval);
        if (!(interval > 0)) {
            Say("Warning: The horizontal reference line interval must be greater than 0; no reference lines were drawn.");
            return true;
        }
        switch (Read_Opt_Int("PROFILE_OPTIONS", "DIMENSION_METHOD", 0)) {
        case 1: {
            section.Update_Header();
            const TZbHeader7& h = section.Header();
            bottom = h.Y_Min;
            top = h.Y_Max;
            if (bottom > top) {
                bottom = z_min;
                top = z_max;
            }
            Snap_Range_To_Step(interval, bottom, top);
            if (h.Z_Min > bottom) bottom += interval;
            if (h.Z_Max > top) top -= interval;
            break;
        }
        case 2:
            bottom = Real("PROFILE_OPTIONS", "MINIMUM_ELEVATION");
            top = Real("PROFILE_OPTIONS", "MAXIMUM_ELEVATION");
            break;
        default:
            bottom = z_min;
            top = z_max;
            Snap_Range_To_Step(interval, bottom, top);
            if (z_min > bottom) bottom += interval;
            if (z_max > top) top -= interval;
            break;
        }
        if (Snip) {
            top = Snip_Top;
            bottom = Snip_Base;
        }
    }
    if (!(interval > 0)) {
        Say("Warning: The horizontal reference line interval must be greater than 0; no reference lines were drawn.");
        return true;
    }
    const std::int64_t layer = target.LayerNumber("Horizontal Reference Lines");
    for (long k = 0;; ++k) {
        const double y = top - k * interval;
        if (y < bottom) break;
        TZbObjectFactory::Save_Line(&target, layer, Reference_Lines_Ltype, Log_Girth.X_Min, y, length + Log_Girth.X_Max, y,
                                    true);
    }
    if (scratch) section.InsertAtHead(*scratch);
    return true;
}

void TLog_Section::Plot_Color_Legend()
{
    const char* L = "2D_COLOR_LEGEND";
    const char* M = "MODPLOT";
    Zb2D_Object& d = *C.Zb2D;
    const Rectangle_Type box = d.Legend_Position(Real(L, "WIDTH"), Real(L, "HEIGHT"), Real(L, "X_OFFSET"), Real(L, "Y_OFFSET"), true);
    auto color = [&](const char* key) { return static_cast<TColor>(Read_Opt_Int(M, key, 0)); };
    TZbObjectFactory::Save_Color_Legend(
        &d, 0, box.X_Min, box.Y_Min, box.X_Max, box.Y_Max, C.g_min, C.g_max,
        {.Contour_Interval = Real(M, "BAND_INTERVAL") * Read_Opt_Int(L, "DECIMATION", 0),
         .Plot_Rectangles = Opt(L, "PLOT_OUTLINES"),
         .Rectangle_Style = Read_Opt_LType(L, "OUTLINE_LTYPE"),
         .Plot_Ticks = Opt(L, "PLOT_TICKS"),
         .Tick_Style = Read_Opt_LType(L, "TICK_LTYPE"),
         .Manual_Decimals = Opt(L, "MANUAL_DECIMALS"),
         .Float_Format = !Opt(L, "SCI_NOT"),
         .Decimals = Read_Opt_Int(L, "DECIMALS", 0),
         .Manual_Labels = Opt(M, "MANUAL_LABS"),
         .Manual_Labels_Min = Real(M, "MANUAL_LABS_MIN"),
         .Manual_Labels_Max = Real(M, "MANUAL_LABS_MAX"),
         .Manual_Labels_Interval = Real(M, "MANUAL_LABS_INTERVAL"),
         .Font_Name = "Arial",
         .Layout = {.Plot_Border = Opt(L, "PLOT_BORDER"),
                    .Border_Style = Read_Opt_LType(L, "BORDER_LTYPE"),
                    .Plot_Title = Opt(L, "PLOT_TITLE"),
                    .Title = Read_Opt_String(L, "TITLE", ""),
                    .Title_Width = Real(L, "TITLE_WIDTH"),
                    .Title_Height = Real(L, "TITLE_HEIGHT"),
                    .Cell_Width = Real(L, "CELL_WIDTH"),
                    .Cell_Spacing = Real(L, "CELL_SPACING"),
                    .Left_Margin = Real(L, "LEFT_MARGIN"),
                    .Center_Margin = Real(L, "CENTER_MARGIN"),
                    .Right_Margin = Real(L, "RIGHT_MARGIN")},
         .Palette = {.Color_Scheme = Read_Opt_Int(M, "COLOR_SCHEME", 0),
                     .Min_Color = color("MIN_COLOR"),
                     .Max_Color = color("MAX_COLOR"),
                     .MMM_Min_Color = color("MMM_MIN_COLOR"),
                     .MMM_Mid_Color = color("MMM_MID_COLOR"),
                     .MMM_Max_Color = color("MMM_MAX_COLOR"),
                     .True_Color = color("TRUE_COLOR"),
                     .False_Color = color("FALSE_COLOR"),
                     .Cycles = Read_Opt_Int(M, "CYCLES", 0),
                     .Table_Name = Read_Opt_String(M, "COLOR_TABLE", "")}});
}

void Register_Log_Section_Builders()
{
    Register_E2_Builder("Build_Log_Section", [](E2_Object& Engine, TE2_Build& Build) {
        auto* compiler = dynamic_cast<TSection_Compiler*>(&Engine);
        const auto* arguments = std::any_cast<TSection_Build_Arguments>(&Build.Arguments);
        if (!compiler || !arguments) return false;
        TLog_Section section(*compiler);
        return section.Build_Log_Section(arguments->Plot_Logs, arguments->Correlation, arguments->All_Strata_Types);
    });
}
