/*
 * Adds optional overlays to the diagram of a vertical section panel: surface profiles, fault
 * traces and annotation above the top edge. Add_Slice_Extras is the entry that runs them in this
 * order, each behind its own setting and a check of the command. The panel stands on the ground
 * line from (X1, Y1) to (X2, Y2); in the diagram the horizontal axis is the station along that
 * line and the vertical axis is elevation. Settings are read on every call, while the logger, the
 * project and the fault tables are shared globals that may be null.
 */
#include "compilers/sections/Slice_Extras.h"

#include "commands/Command_Features.h"
#include "commands/Output_Services.h"
#include "compilers/sections/Grid_Profiles.h"
#include "core/Conversions.h"
#include "core/Geometry.h"
#include "core/Geometry_Shapes.h"
#include "gridding/Fault_Geometry.h"
#include "gridding/Faults.h"
#include "modelling/PointsToPolyline.h"
#include "modelling/Surface_Profile.h"
#include "platform/FDQuery.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr const char* PO = "PROFILE_OPTIONS";

void Say(const std::string& Text)
{
    if (Current_Logger) Current_Logger->Add(Text);
}

// Without a project the size is 0, so everything scaled from it shrinks to 0 too.
double Project_Size(TSize_Type Kind) { return Project ? Project->Size(Kind) : 0; }

bool Opt(const char* Section, const char* Key) { return Read_Opt_Bool(Section, Key, false); }

// Title settings that are the same for all faults of a panel, read once before the fault loop. The
// title color is passed separately because it can follow each fault's own line.
struct TTitle_Options {
    bool Titles, Highest, Lowest, Trace, Opaque;
    int Highest_Angle, Lowest_Angle;
    TColor Background;
    double Size;
};

// Draws the polyline the builder holds at the time, so the caller must first fill Polyline and
// Polyline_Length or run Create_Polyline.
void Plot_Fault_Line(TPoints_To_Polyline& Builder, Zb2D_Object& Diagram, std::int64_t Layer,
                     const TFault_Properties& Fault, TColor Title_Color, const TTitle_Options& t)
{
    Builder.Plot_2D_Polyline(Diagram, Layer, Fault.Line_Style,
                             {.Caption = Fault.Name,
                              .Caption_Font_Color = Title_Color,
                              .Caption_Font_Size = t.Size,
                              .Caption_Opaque = t.Opaque,
                              .Caption_Background = t.Background,
                              .Caption_Spacing = 0.1,
                              .Appendage_Size = 1.0,
                              .Appendage_Spacing = 10.0,
                              .Symbol_Number = 14},
                             t.Titles, t.Highest, t.Highest_Angle, t.Lowest, t.Lowest_Angle, t.Trace);
}

// A chevron of three points at a trace end: the end mark of a 2D fault trace.
void Plot_End_Mark(Zb2D_Object& Diagram, std::int64_t Layer, const TFault_Properties& Fault,
                   const std::vector<xy_type>& Points)
{
    // The points go to Save_Polyline through the diagram's XyList, in the order in which they are
    // to be joined.
    for (const xy_type& p : Points) Diagram.XyList.Add(p);
    TZbObjectFactory::Save_Polyline(&Diagram, Layer, Fault.Line_Style,
                                    {.Caption_Font_Size = 1.0,
                                     .Caption_Spacing = 10.0,
                                     .Appendage_Size = 1.0,
                                     .Appendage_Spacing = 10.0,
                                     .Symbol_Number = Fault.Custom_Symbol.Number,
                                     .Symbol_Color = Fault.Custom_Symbol.Color});
}

}  // namespace

// Works in two ways. A two-dimensional fault is a map trace: where it crosses the panel's ground
// line, a vertical line is drawn. Other faults are triangle meshes: each triangle is cut with the
// panel rectangle and the resulting segments are joined into one trace. Disabled faults are passed
// over, and a fault that misses the panel draws nothing.
bool Add_Faults_To_Panel(Zb2D_Object& Diagram, double Start_Station, double Base, double, double Top, double X1,
                         double Y1, double X2, double Y2)
{
    Say("Plotting faults ...");
    TTitle_Options t{};
    t.Titles = Opt(PO, "INCLUDE_FAULT_TITLES");
    const double title_percent = Read_Opt_Float(PO, "FAULT_TITLE_SIZE", 0);
    t.Highest = Opt(PO, "FAULT_HIGHEST_LABEL");
    t.Highest_Angle = Read_Opt_Int(PO, "FAULT_HIGHEST_ANGLE", 0);
    t.Lowest = Opt(PO, "FAULT_LOWEST_LABEL");
    t.Lowest_Angle = Read_Opt_Int(PO, "FAULT_LOWEST_ANGLE", 0);
    t.Trace = Opt(PO, "FAULT_TRACE_LABEL");
    t.Opaque = Opt(PO, "FAULT_TITLE_OPAQUE");
    t.Background = static_cast<TColor>(Read_Opt_Int(PO, "FAULT_TITLE_BACKGROUND", 0));
    Opt(PO, "FAULT_VERTICAL_LINE");
    const bool mark_base = Opt(PO, "FAULT_V_BASE"), mark_top = Opt(PO, "FAULT_V_TOP");
    const bool panel_range = Opt(PO, "FAULT_PROJECT_MIN_MAX");
    const double manual_base = Read_Opt_Float(PO, "FAULT_MANUAL_BASE", 0);
    const double manual_top = Read_Opt_Float(PO, "FAULT_MANUAL_TOP", 0);
    const bool font_from_line = Opt(PO, "FAULT_DEFINES_FONT_COLOR");

    // This range applies to two-dimensional faults only, since a map trace has no elevations of
    // its own. Mesh faults take theirs from the intersection.
    const double trace_base = panel_range ? Base : manual_base;
    const double trace_top = panel_range ? Top : manual_top;
    // Arm offset of the end marks, half a percent of the 2D size: 4000 gives 20. It is used
    // unchanged in both the station and the elevation direction.
    const double m = Project_Size(Size_2D) * 0.005;
    t.Size = Project_Size(Size_3D) * title_percent * 0.01;

    std::unique_ptr<TFaults> own;
    TFaults* faults = Faults;
    // The fault tables already loaded are preferred. Otherwise a local set is created, and own
    // must live to the end of the function because the query references below point into it.
    if (!faults) {
        own = std::make_unique<TFaults>();
        faults = own.get();
    }
    const std::int64_t layer = Diagram.LayerNumber("Faults");
    // Corners run bottom left, top left, top right, bottom right, so triangles A-B-C and A-C-D
    // share the diagonal A-C and together cover the panel exactly once.
    const xyz_type A{X1, Y1, Base}, B{X1, Y1, Top}, C{X2, Y2, Top}, D{X2, Y2, Base};
    const xy_type P1{X1, Y1}, P2{X2, Y2};
    TPoints_To_Polyline builder;

    TFDQuery& rows = *faults->qFaults;
    if (!rows.Active()) rows.Open();
    for (rows.First(); !rows.Eof(); rows.Next()) {
        if (!rows.FieldByName("Enabled").AsBoolean()) continue;
        TFault_Properties fault;
        fault.LoadFromDB(rows);
        Say("Projecting Fault: " + fault.Name + " into panel plane ...");
        const TColor title_color = font_from_line ? fault.Line_Style.Color : 0;
        if (fault.Two_Dimensional) {
            std::vector<xy_type> vertices;
            TFDQuery& q = *faults->qPolyline;
            // The query is closed before its Id changes, so that Open fetches the rows of this
            // fault and not those of the previous one.
            q.Close();
            q.ParamByName("Id").SetAsInteger(static_cast<int>(fault.fId));
            q.Open();
            for (q.First(); !q.Eof(); q.Next()) vertices.push_back(xy_type{q.FieldByName("X").AsFloat(), q.FieldByName("Y").AsFloat()});
            q.Close();
            // Starting at 1 pairs each vertex with the one before it, so a trace of no or one
            // vertex draws nothing. A trace that crosses the panel twice gives two vertical lines.
            for (size_t i = 1; i < vertices.size(); ++i) {
                xy_type cross{};
                if (!Segment_Pair_Intersection(vertices[i - 1], vertices[i], P1, P2, cross)) continue;
                // The crossing lies on the panel's ground line, so its plain distance from the
                // start is enough: start station 1000, start point (0, 0) and crossing (30, 40)
                // give 1000 + 50 = 1050.
                const double s = Start_Station + Distance_2D(X1, Y1, cross.X, cross.Y);
                builder.Clear();
                builder.Polyline = {xyz_type{s, trace_top, 0}, xyz_type{s, trace_base, 0}};
                // The length is set by hand because Create_Polyline is not run for this two-point
                // line.
                builder.Polyline_Length = std::fabs(trace_top - trace_base);
                Plot_Fault_Line(builder, Diagram, layer, fault, title_color, t);
                // The chevron touches the trace end with its tip and opens away from the line.
                // With s 1050, top 900 and m 20 the points are (1030, 920), (1050, 900), (1070,
                // 920); the base mark is its mirror image, opening downward.
                if (mark_top)
                    Plot_End_Mark(Diagram, layer, fault, {{s - m, trace_top + m}, {s, trace_top}, {s + m, trace_top + m}});
                if (mark_base)
                    Plot_End_Mark(Diagram, layer, fault,
                                  {{s - m, trace_base - m}, {s, trace_base}, {s + m, trace_base - m}});
            }
            continue;
        }
        // One builder serves all faults, so segments left from the previous fault must go before
        // new ones are collected.
        builder.Clear();
        TFDQuery& q = *faults->qTriangles;
        q.Close();
        q.ParamByName("Id").SetAsInteger(static_cast<int>(fault.fId));
        q.Open();
        for (q.First(); !q.Eof(); q.Next()) {
            TFault_Triangle tri;
            faults->LoadTriangle(tri);
            const xyz_type panel[2][3] = {{A, B, C}, {A, C, D}};
            for (const auto& p : panel) {
                bool coplanar = false;
                xyz_type a{}, b{};
                // A triangle lying in the panel plane has no single line of intersection and adds
                // nothing.
                if (!Triangle_Intersection(tri.V1, tri.V2, tri.V3, p[0], p[1], p[2], coplanar, a, b) || coplanar) continue;
                const double sa = Start_Station + Distance_2D(X1, Y1, a.X, a.Y);
                const double sb = Start_Station + Distance_2D(X1, Y1, b.X, b.Y);
                // Drops contacts that shrink to a point. Both differences must be tiny, so a
                // vertical segment with equal stations but different elevations is kept.
                if (std::fabs(sb - sa) <= 1e-7 && std::fabs(b.Z - a.Z) <= 1e-7) continue;
                // Section coordinates: station becomes X, elevation becomes Y, and Z is 0.
                builder.Add_Segment(sa, a.Z, 0, sb, b.Z, 0);
            }
        }
        q.Close();
        if (builder.Segment_List.empty()) continue;
        builder.Create_Polyline();
        // Traces shorter than one unit are not drawn: 0.8 is dropped, 1.0 is kept.
        if (builder.Polyline_Length < 1.0) continue;
        Plot_Fault_Line(builder, Diagram, layer, fault, title_color, t);
    }
    rows.Close();
    return true;
}

// Stacks the annotation upward from Top: tick marks, then the Y coordinate, the X coordinate and
// the endpoint labels. Rows that are switched off take no space, so the ones above move down.
bool Add_Panel_Annotation(Zb2D_Object& Diagram, double Left_X, double Base, double Right_X, double Top, double X1,
                          double Y1, double X2, double Y2, bool Annotate_Left, bool Annotate_Right,
                          const std::string& Left_Label, const std::string& Right_Label, bool, double,
                          double Exaggeration)
{
    // Exaggeration is a divisor below. The negated test also rejects NaN, and it comes before any
    // drawing, so a refused panel gets no partial annotation.
    if (!(Exaggeration > 0)) {
        Say("Error: The vertical exaggeration must be greater than 0 to annotate section panels.");
        return false;
    }
    const bool top_line = Opt(PO, "INCLUDE_TOP_LINE");
    const LType top_style = Read_Opt_LType(PO, "HORIZONTAL_TOP_LINE");
    const bool edges = Opt(PO, "INCLUDE_EDGES");
    const LType edge_style = Read_Opt_LType(PO, "VERTICAL_PANEL_LINE");
    const bool ticks = Opt(PO, "INCLUDE_TICKS");
    const double tick_percent = Read_Opt_Float(PO, "TICK_SIZE", 0);
    const bool labels = Opt(PO, "INCLUDE_LABELS");
    const double label_percent = Read_Opt_Float(PO, "LABEL_SIZE", 0);
    const double vertical_offset = Read_Opt_Float(PO, "VERTICAL_OFFSET", 0);
    const bool coordinates = Opt(PO, "INCLUDE_COORDINATES");
    const double coordinate_percent = Read_Opt_Float(PO, "COORDINATE_SIZE", 0);
    const int decimals = Read_Opt_Int(PO, "COORDINATE_DECIMALS", 0);

    const double S = Project_Size(Size_3D);
    // Heights above the panel are in elevation units, which the display stretches, so they are
    // divided by the exaggeration. With S 5000, TICK_SIZE 2 and exaggeration 10, t is 100 / 10 =
    // 10. Text sizes c and l stay undivided.
    const double t = S * tick_percent * 0.01 / Exaggeration;
    const double c = S * coordinate_percent * 0.01;
    const double l = S * label_percent * 0.01;
    double level = 0, tick_end = 0, y_level = 0, x_level = 0;
    if (ticks) {
        tick_end = Top + t;
        // The extra tenth leaves a gap above the tick: Top 900 and t 10 end the tick at 910 and
        // start the text at 911. Without ticks the gap is one percent of S, here 5, giving 905.
        level = Top + 1.1 * t;
    } else {
        level = Top + S * 0.01 / Exaggeration;
    }
    if (coordinates) {
        y_level = level;
        // Each coordinate row takes 1.1 text heights. From level 911 with c 50 and exaggeration 10
        // the step is 5.5, so Y sits at 911, X at 916.5 and the labels at 922.
        x_level = level + 1.1 * c / Exaggeration;
        level = x_level + 1.1 * c / Exaggeration;
    }
    const double label_level = level;

    if (top_line) TZbObjectFactory::Save_Line(&Diagram, Diagram.LayerNumber("Panel.Top Line"), top_style, Left_X, Top, Right_X, Top, true);
    if (ticks) {
        const std::int64_t layer = Diagram.LayerNumber("Panel.Tick Marks");
        TZbObjectFactory::Save_Line(&Diagram, layer, Default_LType, Left_X, Top, Left_X, tick_end, true);
        // The left tick needs no flag, but the right one depends on Annotate_Right. Coordinates
        // follow the same pattern, while endpoint labels test both flags.
        if (Annotate_Right) TZbObjectFactory::Save_Line(&Diagram, layer, Default_LType, Right_X, Top, Right_X, tick_end, true);
    }
    if (edges) {
        const std::int64_t layer = Diagram.LayerNumber("Panel Annotation.Edge Lines");
        TZbObjectFactory::Save_Line(&Diagram, layer, edge_style, Left_X, Base, Left_X, Top, true);
        TZbObjectFactory::Save_Line(&Diagram, layer, edge_style, Right_X, Base, Right_X, Top, true);
    }
    auto text = [&](std::int64_t layer, double x, double y, double size, const std::string& st) {
        TZbObjectFactory::Save_Txt(&Diagram, layer, x, y, st, {.Size = size, .Horz_Align = 1, .Vert_Align = 2});
    };
    if (labels && (Annotate_Left || Annotate_Right)) {
        const std::int64_t layer = Diagram.LayerNumber("Panel Annotation.Endpoint Labels");
        // VERTICAL_OFFSET is added in plain elevation units, not divided by the exaggeration, and
        // moves the endpoint labels only.
        if (Annotate_Left) text(layer, Left_X, label_level + vertical_offset, l, Left_Label);
        if (Annotate_Right) text(layer, Right_X, label_level + vertical_offset, l, Right_Label);
    }
    if (coordinates) {
        const std::int64_t layer = Diagram.LayerNumber("Panel.Coordinates");
        text(layer, Left_X, y_level, c, Float_To_Text(Y1, decimals));
        text(layer, Left_X, x_level, c, Float_To_Text(X1, decimals));
        if (Annotate_Right) {
            text(layer, Right_X, y_level, c, Float_To_Text(Y2, decimals));
            text(layer, Right_X, x_level, c, Float_To_Text(X2, decimals));
        }
    }
    return true;
}

// Draws up to two fixed profile sections directly, then hands SURFACE_PROFILE_N to a
// TGU_Grid_Profiles run over the main datasheet. The result is true as well when nothing is
// switched on.
bool Add_Surface_Profiles(std::uint32_t Command, Zb2D_Object& Diagram, double Start_Station, double X1, double Y1,
                          double X2, double Y2)
{
    const int command = static_cast<int>(Command);
    const bool snip = Opt("EXTRAS", "SNIP") && Command_Allows_Snip(command);
    // The 0 used without snipping is only a filler, so snip_top must be read together with snip.
    const double snip_top = snip ? Read_Opt_Float("SNIP", "TOP_ELEVATION", 0) : 0;
    if (!Opt("EXTRAS", "2D_GRID_PROFILE") || !Command_Allows_2D_Grid_Profile(command) || command == 305) return true;
    for (const char* section : {"SURFACE_PROFILE", "SURFACE_PROFILE_2"})
        if (Opt(section, "ACTIVE")) Add_Surface_Profile(section, Diagram, Start_Station, X1, Y1, X2, Y2, snip, snip_top);
    if (!Opt("SURFACE_PROFILE_N", "ACTIVE")) return true;
    const TOutput_Services& services = Output_Services();
    // The service may not be set, in which case a null datasheet is passed. Diagram, end points
    // and start station have to be assigned before ProcessMe.
    TGU_Grid_Profiles profiles(Command, services.Main_Datasheet ? services.Main_Datasheet() : nullptr);
    profiles.Zb2D = &Diagram;
    profiles.P1 = xy_type{X1, Y1};
    profiles.P2 = xy_type{X2, Y2};
    profiles.X_Start = Start_Station;
    profiles.ProcessMe();
    return true;
}

bool Add_Slice_Extras(std::uint32_t Command, Zb2D_Object& Diagram, double Start_Station, double Base, double End_Station,
                      double Top, double X1, double Y1, double X2, double Y2, double Exaggeration, bool Annotate_Left,
                      bool Annotate_Right, const std::string& Left_Label, const std::string& Right_Label, bool Surface)
{
    const int command = static_cast<int>(Command);
    const bool snip = Opt("EXTRAS", "SNIP") && Command_Allows_Snip(command);
    const double snip_top = snip ? Read_Opt_Float("SNIP", "TOP_ELEVATION", 0) : 0;
    bool ok = true;
    // The call stands left of && so that it always runs: a failed step makes the result false but
    // does not keep the later steps from drawing. The two steps below use the same form.
    if (Surface) ok = Add_Surface_Profiles(Command, Diagram, Start_Station, X1, Y1, X2, Y2) && ok;
    if (Opt(PO, "INCLUDE_FAULTS") && Is_Profile_Options_Command(command))
        ok = Add_Faults_To_Panel(Diagram, Start_Station, Base, End_Station, Top, X1, Y1, X2, Y2) && ok;
    // The start and end stations become the left and right edges of the annotated panel. An
    // exaggeration of 0 fails here, after profiles and faults have already been added.
    if (Opt("EXTRAS", "2D_SLICE_ANNOTATION") && Command_Allows_Slice_Annotation(command))
        ok = Add_Panel_Annotation(Diagram, Start_Station, Base, End_Station, Top, X1, Y1, X2, Y2, Annotate_Left,
                                  Annotate_Right, Left_Label, Right_Label, snip, snip_top, Exaggeration) &&
             ok;
    return ok;
}
