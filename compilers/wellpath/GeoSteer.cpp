#include "compilers/wellpath/GeoSteer.h"

#include "compilers/wellpath/Datasheet_Worm.h"

#include "Zembra3D/Zb3D_Object.h"
#include "core/Conversions.h"
#include "core/Geometry.h"
#include "database/DbDataDefs.h"
#include "database/VnDmF.h"
#include "datasheet/Borehole_Particles.h"
#include "datasheet/Particle_Core.h"
#include "datasheet/Project_Frame.h"
#include "datasheet/SuperGrid_Core.h"
#include "platform/DataSet.h"
#include "plot2d/Diagram.h"
#include "plot2d/Diagram_Annotation.h"
#include "plot2d/Rescale.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Color_Helpers.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

const std::string G = "GEOSTEER";
using F = TZbObjectFactory;
constexpr TColor Black = 0, Grey = 8421504, White = 16777215;
constexpr double Deg = std::numbers::pi / 180.0;
constexpr double Frame_Width = 5000, Frame_Height = 2000;

void Say(const std::string& Line) { Current_Logger->Add(Line); }

LType Line(TColor Color, int Width, TPenStyle Style)
{
    LType l{};
    l.SetLine(Color, Width, Style, 0);
    return l;
}

xyz_type Point_Of(const TWormRec& r) { return {r.x, r.y, r.z}; }

void Polyline(Zb2D_Object& D, const std::string& Layer, const LType& Style, const std::vector<xy_type>& Points)
{
    if (Points.size() < 2) return;
    D.XyList.Clear();
    for (const xy_type& p : Points) D.XyList.Add(p);
    F::Save_Polyline(&D, D.LayerNumber(Layer), Style);
    D.XyList.Clear();
}

void Scalebar(Zb2D_Object& D, double x1, double y1, double x2, double y2, double v1, double v2, bool Labels_Right,
              bool Manual, double Tick, double Label, bool Labels_Parallel, const std::string& Title)
{
    F::Save_Scalebar(&D, 0, x1, y1, x2, y2, v1, v2,
                     {.Host_Diagonal = std::hypot(Frame_Width, Frame_Height),
                      .Labels_Right = Labels_Right,
                      .Char_Size = 50,
                      .Labels_Parallel = Labels_Parallel,
                      .Tick_Size = 25,
                      .Manual_Intervals = Manual,
                      .Tick_Interval = Tick,
                      .Label_Interval = Label,
                      .Title_Char_Size = 50,
                      .Title_Parallel = true,
                      .Title = Title,
                      .Tick_Style = 2,
                      .Font_Name = "Arial"});
}

}  // namespace

double Axis_Interval(double a, double b)
{
    const double s = b - a;
    double i = 1;
    const double steps[][2] = {{10, 2},     {20, 5},     {50, 10},     {100, 20},    {200, 50},   {500, 100},
                               {1000, 250}, {2000, 500}, {5000, 1000}, {10000, 2000}};
    for (const auto& st : steps)
        if (s > st[0]) i = st[1];
    return i;
}

TGeoSteer_Compiler::TGeoSteer_Compiler()
{
    Borehole_Name = Read_Opt_String(G, "BOREHOLE_NAME", "");
    for (int t = 0; t < 3; ++t) {
        const std::string n = std::to_string(t + 1);
        Plot_Track[t] = Read_Opt_Bool(G, "PLOT_TRACK_" + n, false);
        Track_Name[t] = Read_Opt_String(G, "TRACK_" + n, "");
        Track_Reverse[t] = Read_Opt_Bool(G, "TRACK_" + n + "_REVERSE", false);
    }
    Min_Depth_Filter = Read_Opt_Bool(G, "MIN_DEPTH_FILTER", false);
    Depth_Filter_Min = Read_Opt_Float(G, "DEPTH_FILTER_MIN", 0);
    Max_Depth_Filter = Read_Opt_Bool(G, "MAX_DEPTH_FILTER", false);
    Depth_Filter_Max = Read_Opt_Float(G, "DEPTH_FILTER_MAX", 0);
    Plot_Payzone_Top = Read_Opt_Bool(G, "PLOT_PAYZONE_TOP", false);
    Payzone_Top = Read_Opt_Float(G, "PAYZONE_TOP", 0);
    Plot_Payzone_Base = Read_Opt_Bool(G, "PLOT_PAYZONE_BASE", false);
    Payzone_Base_Offset = std::fabs(Read_Opt_Float(G, "PAYZONE_BASE", 0));
    Payzone_Width = Read_Opt_Float(G, "PAYZONE_WIDTH", 0);
    Depth_Column = Read_Opt_Int(G, "DEPTH_COLUMN", 0);
    Direction_Column = Read_Opt_Int(G, "DIRECTION_COLUMN", 0);
    Inclination_Column = Read_Opt_Int(G, "INCLINATION_COLUMN", 0);
}

TGeoSteer_Compiler::~TGeoSteer_Compiler() = default;

const TWorm& TGeoSteer_Compiler::Planned() const { return *Planned_Worm->Wormey; }

std::vector<double> TGeoSteer_Compiler::Samples(double TD) const
{
    std::vector<double> out;
    for (long k = 0;; ++k) {
        const double d = static_cast<double>(k) * Step;
        if (d > TD + 1e-9 * std::max(1.0, TD)) break;
        out.push_back(d);
    }
    return out;
}

bool TGeoSteer_Compiler::Valid_Planned_Survey_Columns() const
{
    const struct {
        int Column;
        const char* Word;
    } columns[] = {{Depth_Column, "depth"}, {Direction_Column, "direction"}, {Inclination_Column, "inclination"}};
    for (const auto& c : columns)
        if (!SuperGrid || c.Column < SuperGrid->FixedCols() || c.Column >= SuperGrid->ColCount()) {
            Say(std::string("Warning: GeoSteer skipped because the planned-survey ") + c.Word +
                " column is invalid or undefined.");
            return false;
        }
    return true;
}

bool TGeoSteer_Compiler::Prepare_Paths()
{
    if (!Valid_Planned_Survey_Columns()) return false;
    {
        TVnDat2MaxDepth deepest(996, SuperGrid, false);
        deepest.Depth_Column = Depth_Column;
        deepest.Depth_Output_Units = Project_Out_Z_Units();
        if (!deepest.ProcessMe() || deepest.Max_Depth < 0.001) {
            Say("Error: Unable to determine maximum depth from planned survey datasheet.");
            return false;
        }
        Max_Depth = deepest.Max_Depth;
    }
    Step = Max_Depth / 1000;
    if (!dmf) {
        Say("Error: Unable to locate GeoSteer borehole \"" + Borehole_Name + "\".");
        return false;
    }
    std::unique_ptr<TDataSet> rows;
    dmf->dmConnection.ExecSQL("SELECT * FROM {id Location} WHERE {id Location}.{id Name} = :name", rows,
                              {TVariant(Borehole_Name)});
    if (!rows || rows->IsEmpty()) {
        Say("Error: Unable to locate GeoSteer borehole \"" + Borehole_Name + "\".");
        return false;
    }
    const int id = rows->FieldByName("BhId").AsInteger();
    Easting = rows->FieldByName("Easting").AsFloat();
    Northing = rows->FieldByName("Northing").AsFloat();
    Elevation = rows->FieldByName("Elevation").AsFloat();
    const double actual_td = rows->FieldByName("TotalDepth").AsFloat();

    Planned_Worm = std::make_unique<TVnDat2Worm>(996, SuperGrid, false);
    TVnDat2Worm& p = *Planned_Worm;
    p.Depth_Column = Depth_Column;
    p.Azimuth_Column = Direction_Column;
    p.Inclination_Column = Inclination_Column;
    p.Z_Output_Units = Project_Out_Z_Units();
    p.Initial_X = Easting, p.Initial_Y = Northing, p.Initial_Z = Elevation;
    p.Total_Depth = Max_Depth;
    if (!p.ProcessMe() || !p.Wormey) {
        Say("Error: Unable to create GeoSteer planned survey worm.");
        return false;
    }
    Max_Depth = std::max(Max_Depth, Planned().TD());

    Actual_Worm = dmf->MakeAWorm(id, actual_td, wtNormal, 0, Project ? Project->Vertical_Resolution() : 1.0);
    if (!Actual_Worm) {
        Say("Error: Unable to create GeoSteer actual borehole worm.");
        return false;
    }
    for (int i = 0; i < Actual_Worm->WormCount(); ++i) {
        TWormRec r = Actual_Worm->GetWormRec(i);
        r.x += Easting, r.y += Northing, r.z += Elevation;
        Actual_Worm->SetWormRec(i, r);
    }
    // A path without nodes (vertical or straight) is drawn from its origin.
    TWormRec o = Actual_Worm->Origin();
    o.x += Easting, o.y += Northing, o.z += Elevation;
    Actual_Worm->SetOrigin(o);

    Filter_Min = Min_Depth_Filter ? Depth_Filter_Min : 0;
    Filter_Max = Max_Depth_Filter ? Depth_Filter_Max : Max_Depth;
    Depth_Interval = Axis_Interval(Filter_Min, Filter_Max);
    Elevation_Min = 1e27, Elevation_Max = -1e27;
    auto widen = [&](double z) {
        Elevation_Min = std::min(Elevation_Min, z);
        Elevation_Max = std::max(Elevation_Max, z);
    };
    for (double d : Samples(Max_Depth)) {
        if (!Inside(d)) continue;
        const double z = Planned().Depth_To_Elevation(d);
        widen(z);
        if (Plot_Payzone_Top) widen(z + Payzone_Top);
        if (Plot_Payzone_Base) widen(z - Payzone_Base_Offset);
        widen(Actual_Worm->Depth_To_Elevation(d));
    }
    Elevation_Interval = Axis_Interval(Elevation_Min, Elevation_Max);
    return true;
}

// ---- plan map

bool TGeoSteer_Compiler::Create_Map()
{
    if (!Prepare_Paths() || !Zb2D) return false;
    Zb2D_Object& D = *Zb2D;
    auto path_xy = [&](const TWorm& w) {
        std::vector<xy_type> out;
        for (double d : Samples(w.TD()))
            if (Inside(d)) {
                const TWormRec r = w.Depth_To_XYZ(d);
                out.push_back({r.x, r.y});
            }
        return out;
    };
    const std::vector<xy_type> planned = path_xy(Planned()), actual = path_xy(*Actual_Worm);
    Polyline(D, "Planned Axis", Line(Planned_Color, 3, psSolid), planned);
    Polyline(D, "Planned Axis", Line(Black, 1, psDash), planned);
    Polyline(D, "Actual Axis", Line(Black, 6, psSolid), actual);
    Polyline(D, "Actual_Axis", Line(Actual_Color, 4, psSolid), actual);

    auto stations = [&](const TWorm& w, const std::string& Layer, int Symbol) {
        std::vector<xy_type> pts;
        for (const TSurveyRec& s : w.Survey)
            if (Inside(s.Depth)) {
                const TWormRec r = w.Depth_To_XYZ(s.Depth);
                pts.push_back({r.x, r.y});
            }
        if (pts.empty()) return;
        double x1 = 1e27, y1 = 1e27, x2 = -1e27, y2 = -1e27;
        for (const xy_type& p : pts) x1 = std::min(x1, p.X), y1 = std::min(y1, p.Y), x2 = std::max(x2, p.X), y2 = std::max(y2, p.Y);
        const double radius = 0.005 * std::hypot(x2 - x1, y2 - y1);
        const std::int64_t layer = D.LayerNumber(Layer);
        for (const xy_type& p : pts) F::Save_Raster_Symbol(&D, layer, Symbol, radius, p.X, p.Y, true);
    };
    stations(Planned(), "Planned Axis Survey Points", 162);
    stations(*Actual_Worm, "Actual Axis Survey Points", 164);

    const std::int64_t connectors = D.LayerNumber("Depth Connectors");
    const double every = 10 * Step;
    for (long k = 0;; ++k) {
        const double d = static_cast<double>(k) * every;
        if (d > Actual_Worm->TD()) break;
        const TWormRec a = Actual_Worm->Depth_To_XYZ(d), p = Planned().Depth_To_XYZ(d);
        F::Save_Line(&D, connectors, Line(Black, 1, psSolid), a.x, a.y, p.x, p.y, true);
    }
    return true;
}

// ---- profile

bool TGeoSteer_Compiler::Draw_Track_Panel(int Track, double Band_Bottom, double Band_Top)
{
    const int id = dmf->GetTrackId(Track_Name[Track], dttPData);
    const std::string title = dmf->Track_Title(dttPData, id);
    TParticles set;
    const TG_Filter none;
    if (!Borehole_PData_To_Particles(ibhCurrent, Borehole_Name, id, extract_all_g_data, none, false, nullptr, false, 0, 0,
                                     0, 0, 0, set)) {
        Say("Error: Unable to extract " + title + " data.");
        return false;
    }
    const int n = set.Population;
    if (n == 0) {
        Say("Error: There is no " + title + " data.");
        return false;
    }
    std::vector<double> depth(set.D3.Dat.begin(), set.D3.Dat.begin() + n), value(set.G.Dat.begin(), set.G.Dat.begin() + n);
    double lo = 1e27, hi = -1e27;
    for (int i = 0; i < n; ++i)
        if (Inside(depth[i])) lo = std::min(lo, value[i]), hi = std::max(hi, value[i]);
    if (lo > hi) return false;
    const bool reverse = Track_Reverse[Track];
    auto h = [&](double v) { return reverse ? hi - v : v; };
    const double base = reverse ? hi : lo;

    Zb2D_Object panel(zbChart);
    const std::int64_t layer = panel.LayerNumber(title);
    for (int i = 1; i + 1 < n; ++i) {
        if (!Inside(depth[i])) continue;
        const double left = depth[i] - (depth[i] - depth[i - 1]) / 2, right = depth[i] + (depth[i + 1] - depth[i]) / 2;
        const double m = (value[i] + value[i - 1]) / 2, k = (value[i] + value[i + 1]) / 2;
        panel.XyList.Clear();
        for (const xy_type& p : {xy_type{left, h(base)}, xy_type{left, h(m)}, xy_type{depth[i], h(value[i])},
                                 xy_type{right, h(k)}, xy_type{right, h(base)}})
            panel.XyList.Add(p);
        F::Save_Polyfill(&panel, layer,
                         {.Fill = true, .Fill_Color = Spectrum_Color(value[i], lo, hi - lo, true), .Pattern_Size = 1});
        panel.XyList.Clear();
    }
    std::vector<xy_type> line;
    for (int i = 0; i < n; ++i)
        if (Inside(depth[i])) line.push_back({depth[i], h(value[i])});
    Polyline(panel, title, Default_LType, line);
    const double top_h = reverse ? hi - lo : hi, bottom_h = reverse ? 0 : lo;
    F::Save_Grid(&panel, layer, Filter_Min, Filter_Max, bottom_h, top_h,
                 {.X_Minor_Spacing = Depth_Interval / 5,
                  .X_Major_Spacing = Depth_Interval,
                  .Plot_Major_Vertical = true,
                  .Plot_Minor_Vertical = true,
                  .X_Minor_Style = Line(Grey, 1, psSolid),
                  .X_Major_Style = Line(Grey, 1, psDash)});
    const Rectangle_Type extent{{{Filter_Min, bottom_h, Filter_Max, top_h}}};
    F::Save_Rectangle(&panel, layer, Default_LType, extent, {.Pattern_Size = 1});
    panel.Header().SetBounds(extent);
    if (!Rescale_Diagram(panel, false, 0, 0, 0, 0, Rectangle_Type{{{0, Band_Bottom, Frame_Width, Band_Top}}})) {
        Say("Error: Unable to resize GeoSteer panel.");
        return false;
    }
    if (!Zb2D->Append(panel)) {
        Say("Error: Unable to append GeoSteer panel.");
        return false;
    }
    double minor = 0, major = 0;
    Nice_Tick_Intervals(lo, hi, 5, minor, major);
    const double y1 = reverse ? Band_Top : Band_Bottom, y2 = reverse ? Band_Bottom : Band_Top;
    Scalebar(*Zb2D, 0, y1, 0, y2, lo, hi, reverse, true, major, major, false, title);
    Scalebar(*Zb2D, Frame_Width, y1, Frame_Width, y2, lo, hi, !reverse, true, major, major, false, title);
    return true;
}

void TGeoSteer_Compiler::Draw_Main_Panel(Zb2D_Object& Panel)
{
    if (Plot_Payzone_Top || Plot_Payzone_Base) {
        const std::vector<double> all = Samples(Planned().TD());
        Panel.XyList.Clear();
        for (double d : all) Panel.XyList.Add(xy_type{d, Planned().Depth_To_Elevation(d) + (Plot_Payzone_Top ? Payzone_Top : 0)});
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            Panel.XyList.Add(
                xy_type{*it, Planned().Depth_To_Elevation(*it) - (Plot_Payzone_Base ? Payzone_Base_Offset : 0)});
        F::Save_Polyfill(&Panel, Panel.LayerNumber("Payzone"),
                         {.Fill = true, .Fill_Color = Payzone_Top_Color, .Border = true, .Pattern_Size = 1});
        Panel.XyList.Clear();
    }
    const double radius = 0.005 * (Filter_Max - Filter_Min);
    auto path = [&](const TWorm& w) {
        std::vector<xy_type> out;
        for (double d : Samples(w.TD()))
            if (Inside(d)) out.push_back({d, w.Depth_To_Elevation(d)});
        return out;
    };
    auto stations = [&](const TWorm& w, const std::string& Layer, int Symbol) {
        const std::int64_t layer = Panel.LayerNumber(Layer);
        for (const TSurveyRec& s : w.Survey)
            if (Inside(s.Depth)) F::Save_Raster_Symbol(&Panel, layer, Symbol, radius, s.Depth, w.Depth_To_Elevation(s.Depth), true);
    };
    const std::vector<xy_type> planned = path(Planned()), actual = path(*Actual_Worm);
    Polyline(Panel, "Planned Axis", Line(Planned_Color, 3, psSolid), planned);
    Polyline(Panel, "Planned Axis", Line(Black, 1, psDash), planned);
    stations(Planned(), "Planned Axis", 162);
    Polyline(Panel, "Actual Axis", Line(Black, 6, psSolid), actual);
    Polyline(Panel, "Actual_Axis", Line(Actual_Color, 4, psSolid), actual);
    stations(*Actual_Worm, "Actual_Axis", 164);
    Save_Perimeter_Annotation(Panel, "Survey Annotation",
                              {.Include_Vertical_Dividers = true,
                               .Vertical_Major_LType = Line(Grey, 1, psSolid),
                               .Vertical_Minor_LType = Line(Grey, 1, psDash),
                               .Include_Horizontal_Dividers = true,
                               .Horizontal_Major_LType = Line(Grey, 1, psDash),
                               .Horizontal_Minor_LType = Line(Grey, 1, psDash),
                               .Tick_Style = 2,
                               .Dimensioning = 3,
                               .Manual_X_Min = Filter_Min,
                               .Manual_X_Max = Filter_Max,
                               .Manual_Y_Min = Elevation_Min,
                               .Manual_Y_Max = Elevation_Max,
                               .Manual_Interval = 1,
                               .X_Minor = Depth_Interval / 5,
                               .X_Major = Depth_Interval,
                               .Y_Minor = Elevation_Interval / 5,
                               .Y_Major = Elevation_Interval});
}

bool TGeoSteer_Compiler::Create_Profile()
{
    if (!Prepare_Paths() || !Zb2D) return false;
    // Track 3 takes the lowest band, track 2 the next free one, track 1 the one above.
    const double bands[3][2] = {{2110, 2360}, {2380, 2630}, {2650, 2900}};
    int next = 0;
    int band_of[3] = {-1, -1, -1};
    for (int t = 2; t >= 0; --t)
        if (Plot_Track[t]) band_of[t] = next++;
    for (int t = 0; t < 3; ++t)
        if (band_of[t] >= 0) Draw_Track_Panel(t, bands[band_of[t]][0], bands[band_of[t]][1]);

    Zb2D_Object panel(zbChart);
    Draw_Main_Panel(panel);
    const Rectangle_Type extent{{{Filter_Min, Elevation_Min, Filter_Max, Elevation_Max}}};
    panel.Header().SetBounds(extent);
    if (!Rescale_Diagram(panel, false, 0, 0, 0, 0, Rectangle_Type{{{0, 0, Frame_Width, Frame_Height}}})) {
        Say("Error: Unable to resize GeoSteer panel.");
        return false;
    }
    if (!Zb2D->Append(panel)) {
        Say("Error: Unable to append GeoSteer panel.");
        return false;
    }
    Zb2D_Object& D = *Zb2D;
    F::Save_Rectangle(&D, 0, Default_LType, Rectangle_Type{{{0, 0, Frame_Width, Frame_Height}}}, {.Pattern_Size = 1});
    const double I = Depth_Interval, J = Elevation_Interval;
    Scalebar(D, 0, 0, Frame_Width, 0, Filter_Min, Filter_Max, true, false, I / 5, I, true, "Measured Depth");
    Scalebar(D, 0, Frame_Height, Frame_Width, Frame_Height, Filter_Min, Filter_Max, false, false, I / 5, I, true, "");
    Scalebar(D, 0, 0, 0, Frame_Height, Elevation_Min, Elevation_Max, false, false, J / 5, J, true, "Elevation");
    Scalebar(D, Frame_Width, 0, Frame_Width, Frame_Height, Elevation_Min, Elevation_Max, true, false, J / 5, J, true,
             "Elevation");
    return true;
}

// ---- scene

void TGeoSteer_Compiler::Draw_Path_3D(const TWorm& Path, const std::string& Word, TColor Color, TColor Point_Color,
                                      double Radius)
{
    Zb3D_Object& S = *Zb3D;
    TScene_Element* group = Wellpaths;
    TScene_Element* tubes = S.cylinders_start(group, Word + " Wellpath", true, 1.0);
    bool have = false;
    TWormRec previous{};
    for (double d : Samples(Path.TD())) {
        if (!(d > Filter_Min && d < Filter_Max)) continue;
        const TWormRec r = Path.Depth_To_XYZ(d);
        if (have) S.cylinders_add(tubes, Color, Point_Of(previous), Point_Of(r), Radius);
        previous = r;
        have = true;
    }
    TScene_Element* spheres = S.Spheres_Start(group, Word + " Survey Points");
    for (const TSurveyRec& s : Path.Survey)
        if (Inside(s.Depth)) S.Spheres_Add(spheres, Point_Of(Path.Depth_To_XYZ(s.Depth)), Point_Color, 5.0, 5.0);
}

void TGeoSteer_Compiler::Draw_Payzone_Surface(const std::string& Name, double Offset, TColor Color)
{
    Zb3D_Object& S = *Zb3D;
    TScene_Element* group = S.group(Wellpaths, Name);
    std::vector<double> depths;
    for (double d : Samples(Planned().TD()))
        if (Inside(d)) depths.push_back(d);
    for (std::size_t i = 1; i < depths.size(); ++i) {
        const TWormRec a = Planned().Depth_To_XYZ(depths[i - 1]), b = Planned().Depth_To_XYZ(depths[i]);
        const double vx = a.x - b.x, vy = a.y - b.y, vz = a.z - b.z;
        const double azimuth = std::atan2(vx, vy), plunge = std::atan2(vz, std::hypot(vx, vy));
        const double up = plunge + 90 * Deg;
        const xyz_type move{Offset * std::sin(azimuth) * std::cos(up), Offset * std::cos(azimuth) * std::cos(up),
                            Offset * std::sin(up)};
        auto moved = [&](const TWormRec& r) { return xyz_type{r.x + move.X, r.y + move.Y, r.z + move.Z}; };
        auto side = [&](const xyz_type& p, double turn) {
            const double az = azimuth + turn * Deg;
            return xyz_type{p.X + Payzone_Width * std::sin(az), p.Y + Payzone_Width * std::cos(az), p.Z};
        };
        const xyz_type deep = moved(b), shallow = moved(a);
        const xyz_type ld = side(deep, -90), ls = side(shallow, -90), rs = side(shallow, 90), rd = side(deep, 90);
        S.Triangle(group, Name, Color, 1, 1, true, ld, ls, rs, 1.0);
        S.Triangle(group, Name, Color, 1, 1, true, ld, rs, rd, 1.0);
    }
}

bool TGeoSteer_Compiler::Create_3D()
{
    if (!Prepare_Paths() || !Zb3D) return false;
    Wellpaths = Zb3D->group("Wellpaths");
    Draw_Path_3D(Planned(), "Planned", Planned_Color, 255, Planned_Radius);
    Draw_Path_3D(*Actual_Worm, "Actual", Actual_Color, 16711680, Actual_Radius);
    Zb3D_Object& S = *Zb3D;
    TScene_Element* connectors = S.group(Wellpaths, "Connectors");
    for (long k = 0;; ++k) {
        const double d = static_cast<double>(k) * Connector_Interval;
        if (d > Planned().TD()) break;
        if ((Min_Depth_Filter && d < Depth_Filter_Min) || (Max_Depth_Filter && d > Depth_Filter_Max)) continue;
        if (d > Actual_Worm->TD()) continue;
        const TWormRec p = Planned().Depth_To_XYZ(d), a = Actual_Worm->Depth_To_XYZ(d);
        const double gap = std::sqrt((p.x - a.x) * (p.x - a.x) + (p.y - a.y) * (p.y - a.y) + (p.z - a.z) * (p.z - a.z));
        S.line(connectors, Float_To_Text(d, 1) + "/" + Float_To_Text(gap, 1), Connector_Color, 1, psSolid, Point_Of(p),
               Point_Of(a));
    }
    if (Plot_Payzone_Top) Draw_Payzone_Surface("Payzone Top", Payzone_Top, Payzone_Top_Color);
    if (Plot_Payzone_Base) Draw_Payzone_Surface("Payzone Base", -Payzone_Base_Offset, Payzone_Base_Color);
    return true;
}
