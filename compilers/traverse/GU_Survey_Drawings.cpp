// The graphic outputs of the traverse survey: the 2D survey map (772) and the panels (773),
// tubes (774) and survey diagram (776) of the 3D scene. Only defined stations are drawn; every
// traverse joins two stations known when it was computed, so all of them are drawn.

#include "compilers/traverse/GU_Survey.h"

#include "Zembra3D/Zb3D_Object.h"
#include "core/Conversions.h"
#include "core/CoordServices.h"
#include "core/Geometry.h"
#include "datasheet/Project_Frame.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "plot2d/ZbTextMetrics.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

namespace {

const char* const S2 = "SURVEY_2D";
const char* const S3 = "SURVEY_3D";
constexpr TColor White = 16777215;

xyz_type At(const Survey_Point_Type& p) { return {p.X, p.Y, p.Z}; }

std::string Elevation_Label(const Survey_Point_Type& p)
{
    return Float_To_Text(p.Z, Default_Decimals_For_Units(Project_Out_Z_Units()));
}

std::string Coordinate_Label(const Survey_Point_Type& p)
{
    const int d = Default_Decimals_For_Units(Project_Out_XY_Units());
    return "(" + Float_To_Text(p.X, d) + "," + Float_To_Text(p.Y, d) + ")";
}

double Project_Size(TSize_Type Kind) { return Project ? Project->Size(Kind) : 0; }

// One 2D label kind of the map: its switch, font and offset.
struct TPoint_Label_Kind {
    bool Plot = false;
    Font2d Font{};
    double Offset = 0;
};

TPoint_Label_Kind Read_Point_Label(const char* Switch, const char* Font, const char* Offset, double s)
{
    TPoint_Label_Kind k;
    k.Plot = Read_Opt_Bool(S2, Switch, false);
    k.Font = Read_Opt_Font2d(S2, Font);
    k.Font.size *= s;
    k.Offset = Read_Opt_Float(S2, Offset, 0);
    return k;
}

// One 3D label group of the diagram: its switch, font and scaled offsets.
struct TScene_Label_Kind {
    bool Plot = false;
    Font3d Font{};
    xyz_type Offset{};
};

TScene_Label_Kind Read_Scene_Label(const std::string& Switch, const std::string& Font, const std::string& Stem,
                                   double g)
{
    TScene_Label_Kind k;
    k.Plot = Read_Opt_Bool(S3, Switch, false);
    k.Font = Read_Opt_Font3d(S3, Font);
    k.Offset.X = Read_Opt_Float(S3, Stem + "_X_OFFSET", 0) * g;
    k.Offset.Y = Read_Opt_Float(S3, Stem + "_Y_OFFSET", 0) * g;
    k.Offset.Z = Read_Opt_Float(S3, Stem + "_Z_OFFSET", 0) * g;
    return k;
}

xyz_type Plus(const xyz_type& p, const xyz_type& d) { return {p.X + d.X, p.Y + d.Y, p.Z + d.Z}; }

}  // namespace

void TGU_Survey::Place_Traverse_Label(double x1, double y1, double x2, double y2, const std::string& Text)
{
    double w = 0, h = 0;
    Text_Width_And_Height(Text, Traverse_Font.name, Traverse_Font.size, w, h, 1);
    const double a = Azimuth_From_Delta(x2 - x1, y2 - y1);
    // Along the line, centred on its middle, never upside down.
    const bool forward = a <= 181;
    double x = 0, y = 0;
    Offset_By_Azimuth((x1 + x2) / 2, (y1 + y2) / 2, forward ? a + 180 : a, w / 2, x, y);
    TZbObjectFactory::Save_Txt(Zb2D, 0, x, y, Text,
                               {.Direction = forward ? a : a - 180,
                                .Size = Traverse_Font.size,
                                .Vert_Align = 2,
                                .Foreground = Traverse_Font.color});
}

void TGU_Survey::Place_Point_Label(const Survey_Point_Type& Point, const Font2d& Font, double Offset,
                                   const std::string& Text)
{
    double angle = Font.angle;
    double x = 0, y = 0;
    Offset_By_Azimuth(Point.X, Point.Y, angle, Symbol_Size * Offset, x, y);
    if (angle > 180) {
        // Written the other way round, the text ends at the offset point.
        double w = 0, h = 0;
        Text_Width_And_Height(Text, Font.name, Font.size, w, h, 1);
        Offset_By_Azimuth(x, y, angle, w, x, y);
        angle -= 180;
    }
    TZbObjectFactory::Save_Txt(Zb2D, 0, x, y, Text,
                               {.Direction = angle, .Size = Font.size, .Vert_Align = 2, .Foreground = Font.color});
}

void TGU_Survey::Draw_Survey_Map()
{
    if (!Zb2D) return;
    const double s = Project_Size(Size_2D) / 100;
    const bool plot_symbols = Read_Opt_Bool(S2, "PLOT_SYMBOLS", false);
    const Symbol_Rec control_symbol = Read_Opt_Symbol(S2, "CONTROL_SYMBOL");
    const Symbol_Rec station_symbol = Read_Opt_Symbol(S2, "STATION_SYMBOL");
    Symbol_Size = Read_Opt_Float(S2, "SYMBOL_SIZE", 0) * s;
    const TPoint_Label_Kind numbers =
        Read_Point_Label("PLOT_STATION_NUMBERS", "STATION_NUMBER_FONT", "STATION_NUMBER_OFFSET", s);
    const TPoint_Label_Kind elevations =
        Read_Point_Label("PLOT_ELEVATION_LABELS", "ELEVATION_LABEL_FONT", "ELEVATION_LABEL_OFFSET", s);
    const TPoint_Label_Kind coordinates =
        Read_Point_Label("PLOT_COORDINATE_LABELS", "COORDINATE_LABEL_FONT", "COORDINATE_LABEL_OFFSET", s);
    const TPoint_Label_Kind observations =
        Read_Point_Label("PLOT_OBSERVATION_LABELS", "OBSERVATION_LABEL_FONT", "OBSERVATION_LABEL_OFFSET", s);
    const bool plot_lines = Read_Opt_Bool(S2, "PLOT_TRAVERSE_LINES", false);
    const LType line_style = Read_Opt_LType(S2, "TRAVERSE_LINE_STYLE");
    const bool plot_traverse_labels = Read_Opt_Bool(S2, "PLOT_TRAVERSE_LABELS", false);
    Traverse_Font = Read_Opt_Font2d(S2, "TRAVERSE_LABEL_FONT");
    Traverse_Font.size *= s;

    if (plot_lines) {
        Log("Plotting traverse lines ...");
        for (const Survey_Traverse_Type& t : Traverses)
            TZbObjectFactory::Save_Line(Zb2D, 0, line_style, t.x1, t.y1, t.x2, t.y2, true);
        // The labels belong to the lines: without lines the map has none.
        if (plot_traverse_labels) {
            Log("Plotting azimuths, inclinations, & distances ...");
            for (const Survey_Traverse_Type& t : Traverses)
                Place_Traverse_Label(t.x1, t.y1, t.x2, t.y2, Observation_Label(t));
        }
    }
    Log("Plotting stations ...");
    for (const Survey_Point_Type& p : Points) {
        if (!p.defined) continue;
        if (plot_symbols) {
            const Symbol_Rec& symbol = p.control ? control_symbol : station_symbol;
            LType style = Default_LType;
            style.SetLine(symbol.Color, 1, psSolid, 0);
            TZbObjectFactory::Save_Symbol(Zb2D, 0, style, p.X, p.Y, symbol.Number, Symbol_Size, Symbol_Size, 0, true);
        }
        if (numbers.Plot) Place_Point_Label(p, numbers.Font, numbers.Offset, Int_To_Text(p.Number));
        if (elevations.Plot) Place_Point_Label(p, elevations.Font, elevations.Offset, Elevation_Label(p));
        if (coordinates.Plot) Place_Point_Label(p, coordinates.Font, coordinates.Offset, Coordinate_Label(p));
        if (observations.Plot) Place_Point_Label(p, observations.Font, observations.Offset, p.Description);
    }
}

void TGU_Survey::Draw_Survey_Panels()
{
    if (!Zb3D) return;
    const TColor color = Read_Opt_Color(S3, "PANEL_COLOR", 0);
    TScene_Element* group = Zb3D->group("Panels");
    // A corner whose station was never reached stands at 0, 0, 0.
    for (const Survey_Panel_Type& panel : Panels)
        Zb3D->Panel(group, panel.name, color, 1, true, At(panel.p1), At(panel.p2), At(panel.p3), At(panel.p4), 1);
}

void TGU_Survey::Draw_Survey_Tubes()
{
    if (!Zb3D) return;
    const bool fill = Read_Opt_Bool(S3, "FILL", false);
    const bool capped = Read_Opt_Bool(S3, "CAPPED", false);
    TScene_Element* group = Zb3D->group("Tubes");
    for (const Survey_Traverse_Type& t : Traverses)
        Zb3D->Conical_Frustum(group, Int_To_Text(t.p1) + "-" + Int_To_Text(t.p2), fill, capped, t.color,
                              {t.x1, t.y1, t.z1}, {t.x2, t.y2, t.z2}, t.radius_1, t.radius_2);
}

void TGU_Survey::Draw_Survey_Diagram_3D()
{
    if (!Zb3D) return;
    const double g = Project_Size(Size_3D) / 100;
    const bool plot_spheres = Read_Opt_Bool(S3, "PLOT_SPHERES", false);
    const TColor control_color = Read_Opt_Color(S3, "CONTROL_COLOR", 0);
    const TColor station_color = Read_Opt_Color(S3, "STATION_COLOR", 0);
    const double sphere_radius = Read_Opt_Float(S3, "SPHERE_RADIUS", 0) * g;
    const bool station_labels = Read_Opt_Bool(S3, "PLOT_STATION_LABELS", false);
    const bool leaders = Read_Opt_Bool(S3, "PLOT_LEADER_LINES", false) && station_labels;
    TScene_Label_Kind elevations = Read_Scene_Label("PLOT_ELEVATIONS", "ELEVATION_FONT", "ELEVATION", g);
    TScene_Label_Kind coordinates = Read_Scene_Label("PLOT_COORDINATES", "COORDINATE_FONT", "COORDINATE", g);
    TScene_Label_Kind numbers = Read_Scene_Label("PLOT_STATION_NUMBERS", "STATION_FONT", "STATION", g);
    TScene_Label_Kind observations = Read_Scene_Label("PLOT_OBSERVATIONS", "OBSERVATION_FONT", "OBSERVATION", g);
    for (TScene_Label_Kind* k : {&elevations, &coordinates, &numbers, &observations})
        k->Plot = k->Plot && station_labels;
    const bool plot_lines = Read_Opt_Bool(S3, "PLOT_TRAVERSE_LINES", false);
    const TColor line_color = Read_Opt_Color(S3, "TRAVERSE_LINE_COLOR", 0);
    const double line_radius = Read_Opt_Float(S3, "TRAVERSE_LINE_RADIUS", 0) * g;
    // The traverse labels have their own switch alone.
    const TScene_Label_Kind traverse_labels = Read_Scene_Label("PLOT_TRAVERSE_LABELS", "TRAVERSE_FONT", "TRAVERSE", g);

    TScene_Element* data = Zb3D->DataNode;
    if (plot_lines) {
        Log("Plotting lines ...");
        TScene_Element* lines = Zb3D->cylinders_start(data, "Traverse Lines", true, 1);
        for (const Survey_Traverse_Type& t : Traverses)
            Zb3D->cylinders_add(lines, line_color, {t.x1, t.y1, t.z1}, {t.x2, t.y2, t.z2}, line_radius);
    }
    if (traverse_labels.Plot) {
        Log("Plotting azimuths, inclinations, & distances ...");
        TScene_Element* labels = Zb3D->labs_start(data, "Traverse Labels", traverse_labels.Font, leaders, 0, 0);
        for (const Survey_Traverse_Type& t : Traverses) {
            const xyz_type middle{(t.x1 + t.x2) / 2, (t.y1 + t.y2) / 2, (t.z1 + t.z2) / 2};
            Zb3D->labs_add(labels, Observation_Label(t), middle, Plus(middle, traverse_labels.Offset));
        }
    }
    if (plot_spheres) {
        Log("Plotting points ...");
        TScene_Element* spheres = Zb3D->Spheres_Start(data, "Points");
        for (const Survey_Point_Type& p : Points)
            if (p.defined)
                Zb3D->Spheres_Add(spheres, At(p), p.control ? control_color : station_color, sphere_radius,
                                  sphere_radius);
    }
    const auto station_group = [&](const TScene_Label_Kind& kind, const char* message, const char* name,
                                   std::string (*text)(const Survey_Point_Type&)) {
        if (!kind.Plot) return;
        Log(message);
        TScene_Element* labels = Zb3D->labs_start(data, name, kind.Font, leaders, 0, 0);
        for (const Survey_Point_Type& p : Points)
            if (p.defined) Zb3D->labs_add(labels, text(p), At(p), Plus(At(p), kind.Offset));
    };
    station_group(elevations, "Plotting elevations ...", "Elevations", Elevation_Label);
    station_group(coordinates, "Plotting coordinates ...", "Coordinates", Coordinate_Label);
    station_group(numbers, "Plotting station numbers ...", "Station Numbers",
                  [](const Survey_Point_Type& p) { return Int64_To_Grouped_Text(p.Number); });
    station_group(observations, "Plotting observations ...", "Observations",
                  [](const Survey_Point_Type& p) { return p.Description; });
}
