#include "compilers/scenecontent/Cage_Compiler.h"

#include "Zembra3D/Zb3D_Object.h"
#include "core/Conversions.h"
#include "core/Geometry.h"
#include "settings/Devavu.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr const char* Section = "CAGE";
constexpr double Feet_Per_Metre = 3.2808399;
constexpr double Metres_Per_Foot = 0.3048;
// A manual interval that would draw more lines than this over its range is taken as unusable.
constexpr double Most_Ticks = 10000;

bool Flag(const char* Key) { return Read_Opt_Bool(Section, Key, false); }
double Real(const char* Key) { return Read_Opt_Float(Section, Key, 0); }

double Distance(const xyz_type& a, const xyz_type& b)
{
    return std::sqrt((b.X - a.X) * (b.X - a.X) + (b.Y - a.Y) * (b.Y - a.Y) + (b.Z - a.Z) * (b.Z - a.Z));
}

xyz_type Moved(const xyz_type& p, double azimuth, double inclination, double d)
{
    xyz_type r{};
    Offset_XYZ_By_Azimuth_Inclination(p, azimuth, inclination, d, r);
    return r;
}

// The point s from P towards M (P itself when they meet).
xyz_type Towards(const xyz_type& p, const xyz_type& m, double s)
{
    const double l = Distance(p, m);
    if (l <= 0) return p;
    return {p.X + (m.X - p.X) * s / l, p.Y + (m.Y - p.Y) * s / l, p.Z + (m.Z - p.Z) * s / l};
}

double Major_Interval(double lo, double hi)
{
    double minor = 0, major = 0;
    Nice_Tick_Intervals(lo, hi, 20, minor, major);
    return major;
}

bool Usable_Manual(double interval, double lo, double hi)
{
    return interval > 0 && std::fabs(hi - lo) / interval <= Most_Ticks;
}

}  // namespace

namespace {

using TFlag = bool TCage_Compiler::*;

struct TFace_Keys {
    const char *Panel, *Color, *Grid;
    TFlag Plot;
    TColor TCage_Compiler::*Panel_Color;
    TFlag Grid_Flag;
};

const TFace_Keys Face_Keys[] = {
    {"WEST_PANEL", "WEST_PANEL_COLOR", "WEST_GRID", &TCage_Compiler::plot_west_cage_panel,
     &TCage_Compiler::west_cage_panel_color, &TCage_Compiler::west_cage_grid},
    {"EAST_PANEL", "EAST_PANEL_COLOR", "EAST_GRID", &TCage_Compiler::plot_east_cage_panel,
     &TCage_Compiler::east_cage_panel_color, &TCage_Compiler::east_cage_grid},
    {"SOUTH_PANEL", "SOUTH_PANEL_COLOR", "SOUTH_GRID", &TCage_Compiler::plot_south_cage_panel,
     &TCage_Compiler::south_cage_panel_color, &TCage_Compiler::south_cage_grid},
    {"NORTH_PANEL", "NORTH_PANEL_COLOR", "NORTH_GRID", &TCage_Compiler::plot_north_cage_panel,
     &TCage_Compiler::north_cage_panel_color, &TCage_Compiler::north_cage_grid},
    {"BASE_PANEL", "BASE_PANEL_COLOR", "BASE_GRID", &TCage_Compiler::plot_base_cage_panel,
     &TCage_Compiler::base_cage_panel_color, &TCage_Compiler::base_cage_grid},
    {"TOP_PANEL", "TOP_PANEL_COLOR", "TOP_GRID", &TCage_Compiler::plot_top_cage_panel,
     &TCage_Compiler::top_cage_panel_color, &TCage_Compiler::top_cage_grid},
};

struct TFlag_Key {
    const char* Key;
    TFlag Flag;
};

// The twelve edges in the order they are read, coordinate labels and distances alike.
const TFlag_Key Label_Keys[] = {
    {"SW_LABELS", &TCage_Compiler::CA_SW},
    {"NW_LABELS", &TCage_Compiler::CA_NW},
    {"NE_LABELS", &TCage_Compiler::CA_NE},
    {"SE_LABELS", &TCage_Compiler::CA_SE},
    {"BASE_WEST_LABELS", &TCage_Compiler::CA_Base_West},
    {"BASE_NORTH_LABELS", &TCage_Compiler::CA_Base_North},
    {"BASE_EAST_LABELS", &TCage_Compiler::CA_Base_East},
    {"BASE_SOUTH_LABELS", &TCage_Compiler::CA_Base_South},
    {"TOP_WEST_LABELS", &TCage_Compiler::CA_Top_West},
    {"TOP_NORTH_LABELS", &TCage_Compiler::CA_Top_North},
    {"TOP_EAST_LABELS", &TCage_Compiler::CA_Top_East},
    {"TOP_SOUTH_LABELS", &TCage_Compiler::CA_Top_South},
};
const TFlag_Key Distance_Keys[] = {
    {"SW_DISTANCE_LABELS", &TCage_Compiler::DA_SW},
    {"NW_DISTANCE_LABELS", &TCage_Compiler::DA_NW},
    {"NE_DISTANCE_LABELS", &TCage_Compiler::DA_NE},
    {"SE_DISTANCE_LABELS", &TCage_Compiler::DA_SE},
    {"BASE_WEST_DISTANCE_LABELS", &TCage_Compiler::DA_Base_West},
    {"BASE_NORTH_DISTANCE_LABELS", &TCage_Compiler::DA_Base_North},
    {"BASE_EAST_DISTANCE_LABELS", &TCage_Compiler::DA_Base_East},
    {"BASE_SOUTH_DISTANCE_LABELS", &TCage_Compiler::DA_Base_South},
    {"TOP_WEST_DISTANCE_LABELS", &TCage_Compiler::DA_Top_West},
    {"TOP_NORTH_DISTANCE_LABELS", &TCage_Compiler::DA_Top_North},
    {"TOP_EAST_DISTANCE_LABELS", &TCage_Compiler::DA_Top_East},
    {"TOP_SOUTH_DISTANCE_LABELS", &TCage_Compiler::DA_Top_South},
};

template <std::size_t N>
bool Any_Flag(const TCage_Compiler& Cage, const TFlag_Key (&Keys)[N])
{
    for (const TFlag_Key& k : Keys)
        if (Cage.*k.Flag) return true;
    return false;
}

}  // namespace

TCage_Compiler::TCage_Compiler()
{
    for (const TFace_Keys& f : Face_Keys) {
        this->*f.Plot = Flag(f.Panel);
        this->*f.Panel_Color = Read_Opt_Color(Section, f.Color, 0);
        this->*f.Grid_Flag = Flag(f.Grid);
    }
    cage_line_ltype = Read_Opt_LType(Section, "GRID_LTYPE");
    cage_dimension_method = Read_Opt_Int(Section, "DIMENSION_METHOD", 0);
    for (const auto& [key, field] : {std::pair{"X_MIN", &cage_x_min}, std::pair{"X_MAX", &cage_x_max},
                                     std::pair{"Y_MIN", &cage_y_min}, std::pair{"Y_MAX", &cage_y_max},
                                     std::pair{"Z_MIN", &cage_z_min}, std::pair{"Z_MAX", &cage_z_max}})
        *field = Real(key);
    cage_auto_horizontal_decimals = Flag("AUTOMATIC_HORIZONTAL_DECIMALS");
    cage_horizontal_decimals = Read_Opt_Int(Section, "HORIZONTAL_DECIMALS", 0);
    cage_auto_vertical_decimals = Flag("AUTOMATIC_VERTICAL_DECIMALS");
    cage_vertical_decimals = Read_Opt_Int(Section, "VERTICAL_DECIMALS", 0);
    cage_manual_xy_interval = Flag("MANUAL_XY_INTERVAL");
    cage_xy_interval = Real("XY_INTERVAL");
    cage_manual_z_interval = Flag("MANUAL_Z_INTERVAL");
    cage_z_interval = Real("Z_INTERVAL");
    convert_xy = Flag("CONVERT_XY");
    convert_z = Flag("CONVERT_Z");
    for (const TFlag_Key& k : Label_Keys) this->*k.Flag = Flag(k.Key);
    CA_Font = Read_Opt_Font3d(Section, "FONT");
    CA_Offset = Real("LABEL_OFFSET");
    CA_Leaders = Flag("PLOT_LEADERS");
    for (const TFlag_Key& k : Distance_Keys) this->*k.Flag = Flag(k.Key);
    DA_Font = Read_Opt_Font3d(Section, "DISTANCE_FONT");
    DA_Offset = Real("DISTANCE_LABEL_OFFSET");
    DA_Leaders = Flag("PLOT_DISTANCE_LEADERS");
    Distance_Divisor = Real("DISTANCE_DIVISOR");
    Distance_Suffix = Read_Opt_String(Section, "DISTANCE_SUFFIX", "");
    North_Arrow = Flag("NORTH_ARROW");
}

void TCage_Compiler::Use_Extents(bool Base_Plane)
{
    int method = cage_dimension_method;
    const Zb3D_Object& s = *Zb3D;
    if (method == 1) {
        const bool empty = !(s.zb3d_x_min < s.zb3d_x_max) || !(s.zb3d_y_min < s.zb3d_y_max) ||
                           (!Base_Plane && !(s.zb3d_z_min < s.zb3d_z_max));
        if (empty) method = 0;
    }
    if (method == 0 && Project) {
        cage_x_min = Project->X.Min, cage_x_max = Project->X.Max;
        cage_y_min = Project->Y.Min, cage_y_max = Project->Y.Max;
        cage_z_min = Project->Z.Min, cage_z_max = Project->Z.Max;
    } else if (method == 1) {
        cage_x_min = s.zb3d_x_min, cage_x_max = s.zb3d_x_max;
        cage_y_min = s.zb3d_y_min, cage_y_max = s.zb3d_y_max;
        cage_z_min = s.zb3d_z_min, cage_z_max = s.zb3d_z_max;
    }
}

void TCage_Compiler::Set_Ticks()
{
    const double x0 = cage_x_min * fxy, x1 = cage_x_max * fxy;
    const double y0 = cage_y_min * fxy, y1 = cage_y_max * fxy;
    const double z0 = cage_z_min * fz, z1 = cage_z_max * fz;
    if (cage_manual_xy_interval && !(Usable_Manual(cage_xy_interval, x0, x1) && Usable_Manual(cage_xy_interval, y0, y1)))
        cage_manual_xy_interval = false;
    if (cage_manual_z_interval && !Usable_Manual(cage_z_interval, z0, z1)) cage_manual_z_interval = false;
    x_ticks.Interval = cage_manual_xy_interval ? cage_xy_interval : Major_Interval(x0, x1);
    y_ticks.Interval = cage_manual_xy_interval ? cage_xy_interval : Major_Interval(y0, y1);
    z_ticks.Interval = cage_manual_z_interval ? cage_z_interval : Major_Interval(z0, z1);
    if (!(x_ticks.Interval > 0)) x_ticks.Interval = 1;
    if (!(y_ticks.Interval > 0)) y_ticks.Interval = x_ticks.Interval;
    if (!(z_ticks.Interval > 0)) z_ticks.Interval = 1;
    // Widening the range outward to multiples of the interval and then stepping the ends back
    // inside it gives the first multiple at or above the minimum and the last at or below the
    // maximum.
    const auto range = [](TAxis_Ticks& t, double lo, double hi) {
        const double eps = 1e-9;
        t.First = t.Interval * std::ceil(lo / t.Interval - eps);
        t.Last = t.Interval * std::floor(hi / t.Interval + eps);
    };
    range(x_ticks, x0, x1);
    range(y_ticks, y0, y1);
    range(z_ticks, z0, z1);
    int width = 0;
    if (cage_auto_horizontal_decimals) {
        Range_Text_Format(x0, x1, width, x_ticks.Decimals);
        Range_Text_Format(y0, y1, width, y_ticks.Decimals);
    } else {
        x_ticks.Decimals = y_ticks.Decimals = cage_horizontal_decimals;
    }
    if (cage_auto_vertical_decimals)
        Range_Text_Format(z0, z1, width, z_ticks.Decimals);
    else
        z_ticks.Decimals = cage_vertical_decimals;
}

namespace {

// The tick values of an axis; X and Y draw their first tick even past the last one.
std::vector<double> Ticks(double First, double Last, double Interval, bool First_Always)
{
    std::vector<double> v;
    const double eps = Interval * 1e-9;
    if (First_Always) v.push_back(First);
    for (long k = First_Always ? 1 : 0;; ++k) {
        const double t = First + k * Interval;
        if (t > Last + eps || k > static_cast<long>(Most_Ticks) + 1) break;
        v.push_back(t);
    }
    return v;
}

}  // namespace

bool TCage_Compiler::Process()
{
    Zb3D_Object& s = *Zb3D;
    const bool base_plane = s.Command == 1061;
    Use_Extents(base_plane);

    fxy = 1;
    if (convert_xy) {
        const TVN_Units u = Project ? Project->OutXYUnits() : Units_Undefined;
        fxy = u == XY_LCS_Meters || u == XY_SPC_Meters || u == XY_UTM_Meters ? Feet_Per_Metre : Metres_Per_Foot;
    }
    if (!(fxy > 0)) fxy = 1;

    if (base_plane) {
        CA_SW = CA_NW = CA_NE = CA_SE = false;
        CA_Top_West = CA_Top_East = CA_Top_South = CA_Top_North = false;
        DA_SW = DA_NW = DA_NE = DA_SE = false;
        DA_Top_West = DA_Top_North = DA_Top_East = DA_Top_South = false;
        north_cage_grid = south_cage_grid = east_cage_grid = west_cage_grid = top_cage_grid = false;
        plot_north_cage_panel = plot_south_cage_panel = plot_east_cage_panel = plot_west_cage_panel = false;
        plot_top_cage_panel = false;
        cage_z_min = cage_z_max = s.Cluster_Distance_Base;
        fz = 1;
    } else {
        fz = 1;
        if (convert_z)
            fz = Project && Project->OutZUnits() == Linear_Meters ? Feet_Per_Metre : Metres_Per_Foot;
        if (!(fz > 0)) fz = 1;
    }
    Set_Ticks();

    ox = std::fabs(cage_x_max - cage_x_min) * CA_Offset / 100;
    oy = std::fabs(cage_y_max - cage_y_min) * CA_Offset / 100;
    oz = std::fabs(cage_z_max - cage_z_min) * CA_Offset / 100;
    dx = std::fabs(cage_x_max - cage_x_min) * DA_Offset / 100;
    dy = std::fabs(cage_y_max - cage_y_min) * DA_Offset / 100;

    TScene_Element* root = s.group(s.DataNode, base_plane ? "Base Plane" : "Perimeter Cage");
    if (!base_plane) {
        pugi::xml_node c = root->Node.append_child("CAGE_SETTINGS");
        const std::pair<const char*, double> reals[] = {
            {"X_MIN", cage_x_min}, {"X_MAX", cage_x_max}, {"Y_MIN", cage_y_min}, {"Y_MAX", cage_y_max},
            {"Z_MIN", cage_z_min}, {"Z_MAX", cage_z_max}, {"XY_FACTOR", fxy}, {"Z_FACTOR", fz},
            {"X_INTERVAL", x_ticks.Interval}, {"Y_INTERVAL", y_ticks.Interval}, {"Z_INTERVAL", z_ticks.Interval}};
        for (const auto& [name, value] : reals) XML_Write_Float(c, name, value);
        XML_Write_Integer(c, "X_DECIMALS", x_ticks.Decimals);
        XML_Write_Integer(c, "Y_DECIMALS", y_ticks.Decimals);
        XML_Write_Integer(c, "Z_DECIMALS", z_ticks.Decimals);
    }
    Draw_Outline(root, base_plane);
    Draw_Faces(root);
    Draw_Coordinate_Labels(root);
    Draw_Distances(root);
    if (North_Arrow) Draw_North_Arrow();
    return true;
}

void TCage_Compiler::Draw_Outline(TScene_Element* Root, bool Base_Plane)
{
    Zb3D_Object& s = *Zb3D;
    const LType& l = cage_line_ltype;
    TScene_Element* outline = s.group(Root, "Outline");
    if (!Base_Plane) {
        s.cube(outline, cage_x_min, cage_x_max, cage_y_min, cage_y_max, cage_z_min, cage_z_max,
               {.Fill_Color = 16777215, .Border = true, .Border_Color = l.Color, .Border_Thickness = l.Width});
        return;
    }
    const double z = cage_z_min;
    const xyz_type corners[] = {{cage_x_min, cage_y_min, z},
                                {cage_x_min, cage_y_max, z},
                                {cage_x_max, cage_y_max, z},
                                {cage_x_max, cage_y_min, z}};
    TScene_Element* e = s.Lines_Start(outline, "Base Perimeter", l.Color, l.Width, l.Style);
    for (int k = 0; k < 4; ++k) s.lines_add(e, corners[k], corners[(k + 1) % 4]);
}

void TCage_Compiler::Draw_Faces(TScene_Element* Root)
{
    Zb3D_Object& s = *Zb3D;
    const double x0 = cage_x_min, x1 = cage_x_max, y0 = cage_y_min, y1 = cage_y_max, z0 = cage_z_min,
                 z1 = cage_z_max;
    const std::vector<double> xs = Ticks(x_ticks.First, x_ticks.Last, x_ticks.Interval, true);
    const std::vector<double> ys = Ticks(y_ticks.First, y_ticks.Last, y_ticks.Interval, true);
    const std::vector<double> zs = Ticks(z_ticks.First, z_ticks.Last, z_ticks.Interval, false);
    enum TTicks { tX, tY, tZ };
    // A line set: its name, the ticks it runs over, and the two ends of the line at a tick
    // (already in model units).
    struct TLine_Set {
        const char* Name;
        TTicks Along;
        xyz_type (*From)(const TCage_Compiler&, double);
        xyz_type (*To)(const TCage_Compiler&, double);
    };
    struct TFace {
        const char* Name;
        bool Panel, Grid;
        TColor Color;
        xyz_type P[4];
        TLine_Set First, Second;
    };
    using C = const TCage_Compiler&;
    const TFace faces[] = {
        {"North Grid", plot_north_cage_panel, north_cage_grid, north_cage_panel_color,
         {{x1, y1, z1}, {x0, y1, z1}, {x0, y1, z0}, {x1, y1, z0}},
         {"Horizontal Lines", tZ, [](C c, double z) { return xyz_type{c.cage_x_min, c.cage_y_max, z}; },
          [](C c, double z) { return xyz_type{c.cage_x_max, c.cage_y_max, z}; }},
         {"Vertical Lines", tX, [](C c, double x) { return xyz_type{x, c.cage_y_max, c.cage_z_min}; },
          [](C c, double x) { return xyz_type{x, c.cage_y_max, c.cage_z_max}; }}},
        {"South Grid", plot_south_cage_panel, south_cage_grid, south_cage_panel_color,
         {{x1, y0, z1}, {x0, y0, z1}, {x0, y0, z0}, {x1, y0, z0}},
         {"Horizontal Lines", tZ, [](C c, double z) { return xyz_type{c.cage_x_min, c.cage_y_min, z}; },
          [](C c, double z) { return xyz_type{c.cage_x_max, c.cage_y_min, z}; }},
         {"Vertical Lines", tX, [](C c, double x) { return xyz_type{x, c.cage_y_min, c.cage_z_min}; },
          [](C c, double x) { return xyz_type{x, c.cage_y_min, c.cage_z_max}; }}},
        {"West Grid", plot_west_cage_panel, west_cage_grid, west_cage_panel_color,
         {{x0, y1, z1}, {x0, y0, z1}, {x0, y0, z0}, {x0, y1, z0}},
         {"Horizontal Lines", tZ, [](C c, double z) { return xyz_type{c.cage_x_min, c.cage_y_min, z}; },
          [](C c, double z) { return xyz_type{c.cage_x_min, c.cage_y_max, z}; }},
         {"Vertical Lines", tY, [](C c, double y) { return xyz_type{c.cage_x_min, y, c.cage_z_min}; },
          [](C c, double y) { return xyz_type{c.cage_x_min, y, c.cage_z_max}; }}},
        {"East Grid", plot_east_cage_panel, east_cage_grid, east_cage_panel_color,
         {{x1, y1, z1}, {x1, y0, z1}, {x1, y0, z0}, {x1, y1, z0}},
         {"Horizontal Lines", tZ, [](C c, double z) { return xyz_type{c.cage_x_max, c.cage_y_min, z}; },
          [](C c, double z) { return xyz_type{c.cage_x_max, c.cage_y_max, z}; }},
         {"Vertical Lines", tY, [](C c, double y) { return xyz_type{c.cage_x_max, y, c.cage_z_min}; },
          [](C c, double y) { return xyz_type{c.cage_x_max, y, c.cage_z_max}; }}},
        {"Base Grid", plot_base_cage_panel, base_cage_grid, base_cage_panel_color,
         {{x1, y1, z0}, {x0, y1, z0}, {x0, y0, z0}, {x1, y0, z0}},
         {"North/South Lines", tX, [](C c, double x) { return xyz_type{x, c.cage_y_min, c.cage_z_min}; },
          [](C c, double x) { return xyz_type{x, c.cage_y_max, c.cage_z_min}; }},
         {"East/West Lines", tY, [](C c, double y) { return xyz_type{c.cage_x_min, y, c.cage_z_min}; },
          [](C c, double y) { return xyz_type{c.cage_x_max, y, c.cage_z_min}; }}},
        {"Top Grid", plot_top_cage_panel, top_cage_grid, top_cage_panel_color,
         {{x1, y1, z1}, {x0, y1, z1}, {x0, y0, z1}, {x1, y0, z1}},
         {"North/South Lines", tX, [](C c, double x) { return xyz_type{x, c.cage_y_min, c.cage_z_max}; },
          [](C c, double x) { return xyz_type{x, c.cage_y_max, c.cage_z_max}; }},
         {"East/West Lines", tY, [](C c, double y) { return xyz_type{c.cage_x_min, y, c.cage_z_max}; },
          [](C c, double y) { return xyz_type{c.cage_x_max, y, c.cage_z_max}; }}},
    };
    const LType& l = cage_line_ltype;
    const int grid_width = std::max(2, l.Width);
    for (const TFace& f : faces) {
        if (!f.Panel && !f.Grid) continue;
        TScene_Element* g = s.group(Root, f.Name);
        if (f.Panel) {
            s.Panel(g, "Panel", f.Color, 1, true, f.P[0], f.P[1], f.P[2], f.P[3], 1);
        } else {
            TScene_Element* e = s.Lines_Start(g, "Perimeter", l.Color, l.Width, l.Style);
            for (int k = 0; k < 4; ++k) s.lines_add(e, f.P[k], f.P[(k + 1) % 4]);
        }
        if (!f.Grid) continue;
        for (const TLine_Set* set : {&f.First, &f.Second}) {
            TScene_Element* e = s.Lines_Start(g, set->Name, l.Color, grid_width, l.Style);
            const std::vector<double>& ticks = set->Along == tX ? xs : set->Along == tY ? ys : zs;
            const double factor = set->Along == tZ ? fz : fxy;
            for (double t : ticks) s.lines_add(e, set->From(*this, t / factor), set->To(*this, t / factor));
        }
    }
}

void TCage_Compiler::Draw_Coordinate_Labels(TScene_Element* Root)
{
    if (!Any_Flag(*this, Label_Keys)) return;
    Zb3D_Object& s = *Zb3D;
    const double x0 = cage_x_min, x1 = cage_x_max, y0 = cage_y_min, y1 = cage_y_max, z0 = cage_z_min,
                 z1 = cage_z_max;
    enum TTicks { tX, tY, tZ };
    // At a tick (model units) the fixed coordinates of the edge and of the text: a NaN marks
    // the coordinate that the tick supplies.
    struct TLabel_Set {
        const char* Name;
        bool On;
        TTicks Along;
        xyz_type Anchor, Text;
    };
    const double T = std::nan("");
    const TLabel_Set sets[] = {
        {"Southern Base", CA_Base_South, tX, {T, y0, z0}, {T, y0 - oy, z0 - oz}},
        {"Northern Base", CA_Base_North, tX, {T, y1, z0}, {T, y1 + oy, z0 - oz}},
        {"Eastern Base", CA_Base_East, tY, {x1, T, z0}, {x1 + ox, T, z0 - oz}},
        {"Western Base", CA_Base_West, tY, {x0, T, z0}, {x0 - ox, T, z0 - oz}},
        {"Southern Top", CA_Top_South, tX, {T, y0, z1}, {T, y0 - oy, z1 + oz}},
        {"Northern Top", CA_Top_North, tX, {T, y1, z1}, {T, y1 + oy, z1 + oz}},
        {"Eastern Top", CA_Top_East, tY, {x1, T, z1}, {x1 + ox, T, z1 + oz}},
        {"Western Top", CA_Top_West, tY, {x0, T, z1}, {x0 - ox, T, z1 + oz}},
        {"Southwest", CA_SW, tZ, {x0, y0, T}, {x0 - ox, y0 - oy, T}},
        {"Northwest", CA_NW, tZ, {x0, y1, T}, {x0 - ox, y1 + oy, T}},
        {"Northeast", CA_NE, tZ, {x1, y1, T}, {x1 + ox, y1 + oy, T}},
        {"Southeast", CA_SE, tZ, {x1, y0, T}, {x1 + ox, y0 - oy, T}},
    };
    TScene_Element* group = s.group(Root, "Coordinate Annotation");
    for (const TLabel_Set& set : sets) {
        if (!set.On) continue;
        TScene_Element* g = s.group(group, set.Name);
        const TAxis_Ticks& a = set.Along == tX ? x_ticks : set.Along == tY ? y_ticks : z_ticks;
        const double factor = set.Along == tZ ? fz : fxy;
        for (double t : Ticks(a.First, a.Last, a.Interval, set.Along != tZ)) {
            const double m = t / factor;
            const auto at = [m](xyz_type p) {
                if (std::isnan(p.X)) p.X = m;
                if (std::isnan(p.Y)) p.Y = m;
                if (std::isnan(p.Z)) p.Z = m;
                return p;
            };
            s.Lab(g, at(set.Anchor), at(set.Text), Float_To_Text(t, a.Decimals), CA_Font, CA_Leaders, 0);
        }
    }
}

void TCage_Compiler::Draw_Distances(TScene_Element* Root)
{
    if (!Any_Flag(*this, Distance_Keys)) return;
    Zb3D_Object& s = *Zb3D;
    const double x0 = cage_x_min, x1 = cage_x_max, y0 = cage_y_min, y1 = cage_y_max, z0 = cage_z_min,
                 z1 = cage_z_max;
    const double L = Distance({x0, y0, z0}, {x1, y1, z1});
    const double arrow = 0.02 * L, radius = 0.005 * L;
    struct TEdge {
        const char* Name;
        bool On;
        xyz_type P, Q;
        double Azimuth, Inclination, Offset;
        bool Vertical;
    };
    const TEdge edges[] = {
        {"Southern Base", DA_Base_South, {x0, y0, z0}, {x1, y0, z0}, 180, -45, dy, false},
        {"Northern Base", DA_Base_North, {x0, y1, z0}, {x1, y1, z0}, 0, -45, dy, false},
        {"Western Base", DA_Base_West, {x0, y0, z0}, {x0, y1, z0}, 270, -45, dx, false},
        {"Eastern Base", DA_Base_East, {x1, y0, z0}, {x1, y1, z0}, 90, -45, dx, false},
        {"Southern Top", DA_Top_South, {x0, y0, z1}, {x1, y0, z1}, 180, 45, dy, false},
        {"Northern Top", DA_Top_North, {x0, y1, z1}, {x1, y1, z1}, 0, 45, dy, false},
        {"Western Top", DA_Top_West, {x0, y0, z1}, {x0, y1, z1}, 270, 45, dx, false},
        {"Eastern Top", DA_Top_East, {x1, y0, z1}, {x1, y1, z1}, 90, 45, dx, false},
        {"SW Corner", DA_SW, {x0, y0, z0}, {x0, y0, z1}, 225, 0, dx, true},
        {"NW Corner", DA_NW, {x0, y1, z0}, {x0, y1, z1}, 315, 0, dx, true},
        {"NE Corner", DA_NE, {x1, y1, z0}, {x1, y1, z1}, 45, 0, dx, true},
        {"SE Corner", DA_SE, {x1, y0, z0}, {x1, y0, z1}, 135, 0, dx, true},
    };
    const LType& l = cage_line_ltype;
    TScene_Element* group = s.group(Root, "Distance Annotation");
    for (const TEdge& e : edges) {
        if (!e.On) continue;
        TScene_Element* g = s.group(group, e.Name);
        TScene_Element* lines = s.Lines_Start(g, "Lines", l.Color, l.Width, l.Style);
        TScene_Element* cones = s.group(g, "Cones");
        TScene_Element* label = s.group(g, "Label");
        const xyz_type p = Moved(e.P, e.Azimuth, e.Inclination, e.Offset);
        const xyz_type q = Moved(e.Q, e.Azimuth, e.Inclination, e.Offset);
        s.lines_add(lines, p, q);
        const xyz_type m{(p.X + q.X) / 2, (p.Y + q.Y) / 2, (p.Z + q.Z) / 2};
        s.Cone(cones, "Tip", radius, 255, Towards(p, m, arrow), p, 100);
        s.Cone(cones, "Tip", radius, 255, Towards(q, m, arrow), q, 100);
        const xyz_type text = DA_Leaders ? Moved(m, e.Azimuth, e.Inclination, e.Offset) : m;
        double value = Distance(e.P, e.Q);
        if (Distance_Divisor > 0) value /= Distance_Divisor;
        value *= e.Vertical ? fz : fxy;
        std::string caption = Float_To_Text(value, x_ticks.Decimals);
        if (!Distance_Suffix.empty()) caption += " " + Distance_Suffix;
        s.Lab(label, m, text, caption, DA_Font, DA_Leaders, 0);
    }
}

void TCage_Compiler::Draw_North_Arrow()
{
    Zb3D_Object& s = *Zb3D;
    const double a = 0.025 * std::hypot(cage_x_max - cage_x_min, cage_y_max - cage_y_min);
    const xyz_type b = Moved({(cage_x_min + cage_x_max) / 2, cage_y_max, cage_z_max}, 0, 0, 0.1 * a);
    TScene_Element* g = s.group(s.DataNode, "North Arrow");
    s.line(g, "Line", 0, 1, psSolid, b, Moved(b, 0, 0, 0.75 * a));
    s.Cone(g, "Cone", 0.1 * a, 0, Moved(b, 0, 0, 0.75 * a), Moved(b, 0, 0, a), 1);
    const xyz_type n = Moved(b, 0, 0, a + 0.1 * a);
    s.Lab(g, n, n, "N", CA_Font, false, 0);
}

bool Add_3D_Cage(Zb3D_Object& Scene)
{
    TCage_Compiler cage;
    cage.Zb3D = &Scene;
    if (cage.Process()) return true;
    Devavu_Say("Warning: Unable to add 3D cage.");
    return false;
}
