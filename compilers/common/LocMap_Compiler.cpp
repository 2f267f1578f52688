/*
 * Draws the plan-view trace of a profile, section or fence into a map diagram. Make_Index_Map runs
 * the whole sequence: it provides the diagram, builds a compiler whose constructor copies the
 * settings into fields, sets Zb2D and adjusts auto_offset, then calls Process and adds the extras.
 * Process scales the label measures and picks a drawing method by map type. Profiles take their
 * end points from settings or a location table, sections and fences from queries of the open
 * database. The diagram's XyList is a shared scratch list for bands and polylines, emptied around
 * each use.
 */
#include "compilers/common/LocMap_Compiler.h"

#include "commands/Command_Features.h"
#include "compilers/common/Diagram_Extras.h"
#include "core/Geometry.h"
#include "core/Geometry_Shapes.h"
#include "database/VnDmF.h"
#include "platform/DataSet.h"
#include "platform/Field.h"
#include "plot2d/Diagram.h"
#include "plot2d/VNSurface.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <cmath>

namespace {

void Say(const std::string& Text)
{
    if (Current_Logger) Current_Logger->Add(Text);
}

// The point reached from P along the azimuth over Distance.
xy_type Along(const xy_type& P, double Azimuth, double Distance)
{
    // Azimuths run clockwise from north, so X takes the sine and Y the cosine: azimuth 90 over 10
    // adds 10 to X. Angles beyond 360 or below 0 work too, and a negative distance goes the
    // opposite way.
    const double a = Azimuth * M_PI / 180;
    return New_XY(P.X + Distance * std::sin(a), P.Y + Distance * std::cos(a));
}

double Normalized(double Azimuth)
{
    // The remainder keeps the sign of its input, so -30 stays -30 and needs the added turn to
    // become 330, while 370 is already 10.
    Azimuth = std::fmod(Azimuth, 360);
    return Azimuth < 0 ? Azimuth + 360 : Azimuth;
}

Rectangle_Type Project_Extent()
{
    // Without a project the rectangle stays all zeros.
    Rectangle_Type r{};
    if (Project) {
        r.X_Min = Project->X.Min, r.X_Max = Project->X.Max;
        r.Y_Min = Project->Y.Min, r.Y_Max = Project->Y.Max;
    }
    return r;
}

// The part of P-Q inside the project extent; false when none is.
bool Clip_To_Project(xy_type& P, xy_type& Q)
{
    const Rectangle_Type r = Project_Extent();
    double x1 = P.X, y1 = P.Y, x2 = Q.X, y2 = Q.Y;
    bool visible = false, clipped = false;
    Clip_Segment_To_Rectangle(P.X, P.Y, Q.X, Q.Y, r.X_Min, r.Y_Min, r.X_Max, r.Y_Max, x1, y1, x2, y2, visible, clipped);
    // P and Q are changed only when some part is visible; otherwise the caller keeps its points.
    if (!visible) return false;
    P = New_XY(x1, y1);
    Q = New_XY(x2, y2);
    return true;
}

void Save_Polyline(Zb2D_Object& Zb2D, const std::vector<xy_type>& Points, const LType& Line)
{
    // Cleared first so that leftover points do not join this line, and again afterwards so that
    // these do not join the next shape.
    Zb2D.XyList.Clear();
    for (const xy_type& p : Points) Zb2D.XyList.Add(p);
    TZbObjectFactory::Save_Polyline(&Zb2D, 0, Line);
    Zb2D.XyList.Clear();
}

}  // namespace

TLocMap_Compiler::TLocMap_Compiler(TMapType AMap_Type) : Map_Type(AMap_Type)
{
    traverse_ltype = Read_Opt_LType("INDEX_MAP", "LTYPE");
    label_map_endpoints = Read_Opt_Bool("INDEX_MAP", "LABEL_ENDPOINTS", false);
    map_font_size = Read_Opt_Float("INDEX_MAP", "LABEL_SIZE", 0);
    Map_Label_Auto_Offset = Read_Opt_Bool("INDEX_MAP", "LABEL_AUTO_OFFSET", false);
    map_label_offset = Read_Opt_Float("INDEX_MAP", "LABEL_OFFSET", 0);
    Map_Label_X1 = Read_Opt_Float("INDEX_MAP", "LABEL_X1", 0);
    Map_Label_Y1 = Read_Opt_Float("INDEX_MAP", "LABEL_Y1", 0);
    Map_Label_X2 = Read_Opt_Float("INDEX_MAP", "LABEL_X2", 0);
    Map_Label_Y2 = Read_Opt_Float("INDEX_MAP", "LABEL_Y2", 0);
    truncate = Read_Opt_Bool("LOG_PROFILE", "TRUNCATE", true);
    Include_Swath = Read_Opt_Bool("INDEX_MAP", "SHOW_PROFILE_SWATH", false);
    Swath = Read_Opt_Float("LOG_PROFILE", "CLIP_DISTANCE", 0);
    Swath_Fill_Type = Read_Opt_Int("LOCMAP", "SWATH_FILL_TYPE", 0);
    Swath_Fill_Color = Read_Opt_Color("LOCMAP", "SWATH_COLOR", 0);
    Swath_Pattern = Read_Opt_Pattern("LOCMAP", "SWATH_PATTERN");
    Swath_Opaque = Read_Opt_Bool("LOCMAP", "SWATH_PATTERN_OPAQUE", false);
    Swath_Perimeter = Read_Opt_LType("LOCMAP", "SWATH_PERIMETER_LTYPE");
    left_title = Read_Opt_String("PROFILE_OPTIONS", "LEFT_LABEL", "");
    right_title = Read_Opt_String("PROFILE_OPTIONS", "RIGHT_LABEL", "");
    auto_offset = Read_Opt_Bool("EXTRAS", "MULTIPRO", false);
    direction = Read_Opt_Float("MULTIPRO", "DIRECTION", 0);
    // Signs are dropped here, so a spacing of -50 steps like 50; the side on which the family lies
    // comes from direction alone.
    spacing = std::fabs(Read_Opt_Float("MULTIPRO", "SPACING", 0));
    max_distance = std::fabs(Read_Opt_Float("MULTIPRO", "MAXDIST", 0));
    prefix = Read_Opt_String("MULTIPRO", "PREFIX", "");
    start = Read_Opt_Int("MULTIPRO", "START", 0);

    if (!Read_Opt_Bool("PROFILE_LOC", "USE_TABLE", false)) {
        p1 = New_XY(Read_Opt_Float("PROFILE", "X1", 0), Read_Opt_Float("PROFILE", "Y1", 0));
        p2 = New_XY(Read_Opt_Float("PROFILE", "X2", 0), Read_Opt_Float("PROFILE", "Y2", 0));
        return;
    }
    const std::string name = Read_Opt_String("PROFILE_LOC", "TABLE_NAME", "");
    std::unique_ptr<TDataSet> rows;
    try {
        rows = Profile_Table_Rows(name);
    } catch (const std::exception& e) {
        Say("Error opening profile location table \"" + name + "\": " + e.what());
        // The constructor still completes, with both end points at zero, and this flag makes
        // Process return before it draws anything.
        Can_Process = false;
        return;
    }
    rows->First();
    if (rows->Eof()) {
        Say("Error: The profile location table \"" + name + "\" does not contain any endpoints.");
        Can_Process = false;
        return;
    }
    // Only the first row in sort order is used. Fields are read by position, so the indexes 0 to 4
    // must match the column order of the SELECT in Profile_Table_Rows.
    const TFields& f = rows->Fields();
    p1 = New_XY(f[0].AsFloat(), f[1].AsFloat());
    p2 = New_XY(f[2].AsFloat(), f[3].AsFloat());
    // Later readers of the swath take the table's; this map keeps the one read above.
    Write_Opt_Double(nullptr, "LOG_PROFILE", "CLIP_DISTANCE", f[4].AsFloat());
}

bool TLocMap_Compiler::Process()
{
    // Zb2D is not set by the constructor, so the owner of the compiler must assign it before this
    // call.
    if (!Can_Process || !Zb2D) return false;
    const double d = Project ? Project->Size2D() : 0;
    // The percentages are replaced by lengths in the same fields, so an object is good for one
    // run: with a diagonal of 2000, size 2 becomes 40, and a second run would make it 800. Without
    // a project both lengths become 0.
    map_font_size = d * map_font_size / 100;
    map_label_offset = d * map_label_offset / 100;
    // The profile family refuses the same spacings, so the map never draws a family the profile
    // did not.
    if (Map_Type == mtProfile && auto_offset && std::fabs(spacing * max_distance) <= 1e-7) {
        // The product is 0 when either value is. Refusing it also protects the loop in
        // Draw_Profile, where a spacing of 0 would never bring d past the maximum.
        Say("Warning: The multi-profile spacing and maximum distance must be greater than 0.");
        return false;
    }
    if (Read_Opt_Bool("LOCMAP", "2D_BACKGROUND", false)) Add_Map_Background(*Zb2D);
    switch (Map_Type) {
    case mtProfile: Draw_Profile(); break;
    case mtSection:
    case mtProSect: Draw_Section_Route(); break;
    case mtFence: Draw_Fence(); break;
    }
    return true;
}

void TLocMap_Compiler::Save_Swath(std::int64_t Layer, const std::vector<xy_type>& Polygon)
{
    Zb2D->XyList.Clear();
    for (const xy_type& p : Polygon) Zb2D->XyList.Add(p);
    // Pattern strokes take their colour and width from the pattern record and the rest from the
    // default line style.
    LType pattern_style = Default_LType;
    pattern_style.Color = Swath_Pattern.Foreground;
    pattern_style.Width = Swath_Pattern.Thickness;
    // The perimeter is drawn in all cases: 1 adds a solid fill, 2 a pattern, and any other value
    // leaves just the outline.
    switch (Swath_Fill_Type) {
    case 1:
        TZbObjectFactory::Save_Polyfill(
            Zb2D, Layer,
            {.Fill = true, .Fill_Color = Swath_Fill_Color, .Border = true, .Border_Style = Swath_Perimeter});
        break;
    case 2:
        // The background colour is painted under the pattern only when the swath is opaque;
        // otherwise what lies below shows between the strokes.
        TZbObjectFactory::Save_Polyfill(Zb2D, Layer,
                                        {.Fill = Swath_Opaque,
                                         .Fill_Color = Swath_Pattern.Background,
                                         .Border = true,
                                         .Border_Style = Swath_Perimeter,
                                         .Pattern = true,
                                         .Pattern_Number = static_cast<std::int16_t>(Swath_Pattern.Number),
                                         .Pattern_Style = pattern_style,
                                         .Pattern_Size = Swath_Pattern.Size});
        break;
    default: TZbObjectFactory::Save_Polyfill(Zb2D, Layer, {.Border = true, .Border_Style = Swath_Perimeter}); break;
    }
    Zb2D->XyList.Clear();
}

void TLocMap_Compiler::Save_Label(std::int64_t Layer, const xy_type& At, const std::string& Text)
{
    // map_font_size is used as a length, so labels rely on Process having scaled it.
    Rectangle_Type r{};
    TZbObjectFactory::Save_Text(Zb2D, Layer, At.X, At.Y, Text, r,
                                {.Size = map_font_size, .Horz_Align = 1, .Vert_Align = 1});
}

void TLocMap_Compiler::Draw_Traverse(const xy_type& P, const xy_type& Q)
{
    // The clipped copies only decide whether anything is drawn. Line, band and labels use P and Q
    // at full length, and a traverse wholly outside the project is skipped without a message.
    xy_type a = P, b = Q;
    if (!Clip_To_Project(a, b)) return;
    const double alpha = XY_Azimuth(P, Q);
    if (Include_Swath) {
        const double plus = Normalized(alpha + 90), minus = Normalized(alpha - 90);
        // The corners go along one side and back along the other so that the outline does not
        // cross itself. For P 0,0, Q 0,100 and Swath 10 they are 10,100, 10,0, -10,0 and -10,100,
        // a band twice the Swath wide.
        Save_Swath(Zb2D->LayerNumber("Traverse.Swath"),
                   {Along(Q, plus, Swath), Along(P, plus, Swath), Along(P, minus, Swath), Along(Q, minus, Swath)});
    }
    TZbObjectFactory::Save_Line(Zb2D, Zb2D->LayerNumber("Traverse.Line"), traverse_ltype, P, Q, true);
    if (label_map_endpoints) {
        // Both labels move at right angles to the line, to the right when looking from P to Q; a
        // negative offset puts them on the left.
        const xy_type offset = Along(New_XY(0, 0), alpha + 90, map_label_offset);
        const std::int64_t layer = Zb2D->LayerNumber("Traverse.End Points");
        Save_Label(layer, New_XY(P.X + offset.X, P.Y + offset.Y), left_title);
        Save_Label(layer, New_XY(Q.X + offset.X, Q.Y + offset.Y), right_title);
    }
}

void TLocMap_Compiler::Draw_Profile()
{
    // The setting is relative to the profile: a line at azimuth 30 with a direction of 90 is
    // repeated towards azimuth 120.
    direction = XY_Azimuth(p1, p2) + direction;
    if (!auto_offset) {
        Draw_Traverse(p1, p2);
        return;
    }
    int n = start;
    double d = 0;
    // With start 1, prefix A, spacing 100 and maximum 250, this draws A1 at 0, A2 at 100 and A3 at
    // 200, and stops at 300. The far end of each carries the same name with a prime, replacing the
    // titles read from the settings.
    do {
        left_title = prefix + std::to_string(n);
        right_title = left_title + "'";
        if (n == start) {
            // The first profile is drawn from its own end points and is not shortened, even with
            // truncate on.
            Draw_Traverse(p1, p2);
        } else {
            xy_type a = Along(p1, direction, d), b = Along(p2, direction, d);
            // Shortens the copy to the project extent, so its labels sit at the cut ends. The
            // first copy wholly outside ends the family; without truncate such a copy is merely
            // skipped by Draw_Traverse and the loop goes on.
            if (truncate && !Clip_To_Project(a, b)) break;
            Draw_Traverse(a, b);
        }
        d += std::fabs(spacing);
        ++n;
    } while (d <= max_distance);
}

void TLocMap_Compiler::Draw_Section_Route()
{
    if (!dmf) return;
    std::vector<xy_type> route;
    TFDQuery& q = dmf->qSection;
    // A query someone else has open is refreshed and left open; one opened here is closed again
    // after the points are collected.
    const bool was_open = q.Active();
    if (was_open) q.Refresh(); else q.Open();
    for (q.First(); !q.Eof(); q.Next()) route.push_back(New_XY(q.FieldByName("X").AsFloat(), q.FieldByName("Y").AsFloat()));
    if (!was_open) q.Close();

    if (Include_Swath) {
        // Read again instead of using Swath, so a distance the constructor stored from a profile
        // location table applies here.
        const std::vector<xy_type> band = Polyline_Swath_Polygon(route, Read_Opt_Float("LOG_PROFILE", "CLIP_DISTANCE", 0));
        if (!band.empty()) Save_Swath(0, band);
    }
    Save_Polyline(*Zb2D, route, traverse_ltype);
    if (!label_map_endpoints) return;
    // The first pass measures an azimuth from this dummy point, which does no harm because no
    // label is saved at index 0.
    xy_type previous = New_XY(0, 0);
    for (size_t i = 0; i < route.size(); ++i) {
        const xy_type offset = Along(New_XY(0, 0), XY_Azimuth(previous, route[i]) + 90, map_label_offset);
        // Automatic offsets are recomputed at each point, so the left label follows the first
        // segment and the right label the last. Otherwise the four offsets from the settings are
        // added unscaled.
        if (Map_Label_Auto_Offset) {
            Map_Label_X1 = Map_Label_X2 = offset.X;
            Map_Label_Y1 = Map_Label_Y2 = offset.Y;
        }
        // The left label waits for the second point, when the direction of the first segment is
        // known. A route of two points gets both labels in this pass, and a single point gets
        // none.
        if (i == 1)
            Save_Label(0, New_XY(route[0].X + Map_Label_X1, route[0].Y + Map_Label_Y1),
                       Read_Opt_String("PROFILE_OPTIONS", "LEFT_LABEL", ""));
        if (i + 1 == route.size() && i > 0)
            Save_Label(0, New_XY(route[i].X + Map_Label_X2, route[i].Y + Map_Label_Y2),
                       Read_Opt_String("PROFILE_OPTIONS", "RIGHT_LABEL", ""));
        previous = route[i];
    }
}

void TLocMap_Compiler::Draw_Fence()
{
    if (!dmf) return;
    // Each row is a separate line with its own two ends, so nothing is joined between rows. The
    // swath and end label settings have no effect on fences.
    TFDQuery& q = dmf->qFence;
    const bool was_open = q.Active();
    if (was_open) q.Refresh(); else q.Open();
    for (q.First(); !q.Eof(); q.Next())
        TZbObjectFactory::Save_Line(Zb2D, 0, traverse_ltype, q.FieldByName("X1").AsFloat(), q.FieldByName("Y1").AsFloat(),
                                    q.FieldByName("X2").AsFloat(), q.FieldByName("Y2").AsFloat(), true);
    if (!was_open) q.Close();
}

std::unique_ptr<TDataSet> Profile_Table_Rows(const std::string& Name)
{
    if (!dmf) throw std::runtime_error("The borehole database is not open.");
    std::unique_ptr<TDataSet> rows;
    // The name is bound as a parameter, not pasted into the text. The join admits only tables of
    // the Profile type, so a table of another type with the same name yields no rows, which the
    // constructor reports as having no endpoints.
    dmf->dmConnection.ExecSQL("SELECT p.{id X1}, p.{id Y1}, p.{id X2}, p.{id Y2}, p.{id Swath} FROM {id tProfile} p JOIN "
                              "{id ProjectTables} t ON t.{id ProjectTablesId} = p.{id ProjectTablesId} WHERE "
                              "t.{id TableName} = :Name AND t.{id TableType} = {s Profile} ORDER BY p.{id SortOrder}",
                              rows, {TVariant(Name)});
    return rows;
}

bool Make_Index_Map(std::unique_ptr<Zb2D_Object>& Diagram, TMapType AMap_Type, int Command, TSuperGrid* Datasheet)
{
    // A diagram created here stays with the caller even when the result is false, and may already
    // hold the appended files or the background.
    if (!Diagram) Diagram = std::make_unique<Zb2D_Object>(zbMap);
    if (Read_Opt_Bool("LOCMAP", "2D_FILES", false)) Append_2D_Files(*Diagram, false, "APPEND_2D_LOCMAP");
    TLocMap_Compiler compiler(AMap_Type);
    compiler.Zb2D = Diagram.get();
    // Has to come between the constructor, which reads the setting, and Process, which acts on it.
    // Commands that do not allow parallel profiles then draw the single line.
    if (!Command_Allows_Parallel_Profiles(Command)) compiler.auto_offset = false;
    if (!compiler.Process()) return false;
    Embellish_Location_Map(*Diagram, Command, Datasheet);
    return true;
}
