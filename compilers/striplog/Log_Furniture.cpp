#include "compilers/striplog/Log_Furniture.h"

#include "boreholes/Worm.h"
#include "compilers/common/BorePlot2D.h"
#include "compilers/striplog/Log_Primitives.h"
#include "core/Conversions.h"
#include "core/Geometry.h"
#include "core/VnUnits.h"
#include "database/VnDmF.h"
#include "platform/DataSet.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/ProjectData.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace {

// The two factors are rounded inverses, so converting there and back returns nearly, but not
// exactly, the same number.
constexpr double Feet_To_Meters = 0.3048;
constexpr double Meters_To_Feet = 3.2808399;

// Without a project the units are undefined, which matches neither feet nor metres, so the bar and
// ticks keep a factor of 1.
TVN_Units Output_Z_Units() { return Project ? Project->OutZUnits() : Units_Undefined; }

bool Vertical_TVD(const TBorePlot2D& Plot)
{
    return Plot.Projection == wtVerticalTVD && Plot.Vars().Depthbar.Use_TVD;
}

// The elevation of a path at a depth, above the origin on the straight continuation of the
// first step.
double Path_Elevation(const TWorm& w, double depth)
{
    if (depth >= 0) return w.Depth_To_Elevation(depth);
    // With elevation 100 at depth 0 and 99 one step of 1 further, depth -2 gives 100 + 1 * 2 =
    // 102. The increment is a divisor and must not be zero.
    const double z0 = w.Depth_To_Elevation(0), z1 = w.Depth_To_Elevation(w.Increment());
    return z0 + (z0 - z1) * (-depth / w.Increment());
}

double Collar_Elevation(const TBorePlot2D& Plot) { return Plot.Worm()->Origin().z; }

// The page point at a depth and the page azimuth of the path there (one step further on,
// or Steps steps); false when the point lies outside the profile window or either point
// cannot be projected.
bool Projected_Path_Point(const TBorePlot2D& Plot, double depth, double steps, double& x, double& y, double& azimuth)
{
    const TWormRec a = Log_Map_Point(Plot, depth);
    if (Plot.Outside_Profile(a.x, a.y)) return false;
    // Looking several steps ahead evens out small bends near the end of the path. Just the first
    // point is tested against the profile window; this one may lie outside it.
    TWormRec b = Log_Map_Point(Plot, depth + steps * Plot.fInc());
    bool ok_a = false, ok_b = false;
    double bx = 0, by = 0;
    Plot.Project_Point(a.x, a.y, a.z, x, y, ok_a);
    Plot.Project_Point(b.x, b.y, b.z, bx, by, ok_b);
    if (!ok_a || !ok_b) return false;
    if (std::fabs(bx - x) <= 1e-9 && std::fabs(by - y) <= 1e-9) {
        // At the end of a path held at its last node the direction comes from the step before.
        b = Log_Map_Point(Plot, depth - Plot.fInc());
        double cx = 0, cy = 0;
        bool ok_c = false;
        Plot.Project_Point(b.x, b.y, b.z, cx, cy, ok_c);
        // The azimuth runs from the earlier point to this one, so it still points down the path.
        // If that point coincides as well, as for a vertical hole seen from above, there is no
        // direction on the page and 180 is used.
        azimuth = (std::fabs(cx - x) <= 1e-9 && std::fabs(cy - y) <= 1e-9) ? 180 : Azimuth_Between(cx, cy, x, y);
        return true;
    }
    azimuth = Azimuth_Between(x, y, bx, by);
    return true;
}

// The depth of the top of the drawn log: 0, or where the path reaches the snip top.
double Snipped_Top_Depth(const TBorePlot2D& Plot, double depth)
{
    // With depth 0 at elevation 100 and a snip top at 80, a vertical hole starts at depth 20. If
    // the log already begins below the snip top, the given depth is kept.
    if (Plot.Snip && Log_Elevation(Plot, 0) > Plot.Snip_Top_Elevation)
        return Plot.Worm()->Elevation_To_Depth(Plot.Snip_Top_Elevation);
    return depth;
}

// Mirrors the top case: a vertical hole from elevation 100 down to 0 with a snip base at 30 ends
// at depth 70 instead of 100.
double Snipped_Bottom_Depth(const TBorePlot2D& Plot)
{
    if (Plot.Snip && Log_Elevation(Plot, Plot.fTD()) < Plot.Snip_Base_Elevation)
        return Plot.Worm()->Elevation_To_Depth(Plot.Snip_Base_Elevation);
    return Plot.fTD();
}

// Position 1 is the top, 2 the bottom and 3 both. The titles use these two tests to leave room for
// a symbol.
bool Symbol_At_Top(const TBoreSym& s) { return s.Active && (s.Position == 1 || s.Position == 3); }
bool Symbol_At_Bottom(const TBoreSym& s) { return s.Active && (s.Position == 2 || s.Position == 3); }

// Takes two points, the anchor (ax, ay) and the text position (tx, ty); they differ just for
// upright upper titles. Style comes from the title settings, so these must be final before the
// call.
void Save_Title(TBorePlot2D& Plot, double ax, double ay, double tx, double ty, std::int32_t angle,
                const std::string& text)
{
    const TTitle& t = Plot.Vars().Title;
    Rectangle_Type r{};
    TZbObjectFactory::Save_Anchor_Text(Plot.Document(), Plot.Layer(), ax, ay, tx, ty, text, r,
                                       {.Size = t.Font.size,
                                        .Direction = angle,
                                        .Foreground = t.Font.color,
                                        .Border = t.Border,
                                        .Border_Style = t.Border_Style,
                                        .Fill = t.Fill_Background,
                                        .Fill_Color = t.Fill_Color,
                                        .Horz_Align = t.Alignment});
}

void Save_Bore_Symbol(TBorePlot2D& Plot, double x, double y)
{
    const TBoreSym& s = Plot.Vars().BoreSym;
    // Colour and symbol type come from the Location record and not from the track settings, so
    // that record must be the current borehole's.
    const TColor colour = static_cast<TColor>(Plot.Location->FieldByName("Color").AsInteger());
    TZbObjectFactory::Save_Symbol(Plot.Document(), Plot.Layer(), New_LType(colour, 1, psSolid), x, y,
                                  Plot.Location->FieldByName("SymbolTypeId").AsInteger(), s.Size, s.Size, 0, true);
}

}  // namespace

std::int32_t Depth_Label_Decimals(const TDepthbar& Depthbar, double major_depth_spacing)
{
    if (!Depthbar.Automatic_Decimals) return Depthbar.Decimals;
    const std::string text = Float_To_Text(major_depth_spacing, 10);
    const std::size_t at = text.find(User_Format.DecimalSeparator);
    if (at == std::string::npos) return 0;
    // Counts the characters after the separator: "0.25" has 4 characters with the separator at 1,
    // giving 4 - 1 - 1 = 2. The separator's own size is subtracted, since it is a string and may
    // take more than one byte. Without a separator the spacing is whole and needs no decimals.
    return static_cast<std::int32_t>(text.size() - at - User_Format.DecimalSeparator.size());
}

// ---- depth bar ----

void Plot_Depthbar(TBorePlot2D& Plot)
{
    TL2_Vars& v = Plot.Vars();
    const TDepthbar& db = v.Depthbar;
    double start = v.Depth_Offset(-Plot.fStickup());
    // A vertical projection counts as kind 1 whatever the path's own orientation; otherwise the
    // path decides.
    const int kind = Plot.Projection == wtVertical ? 1 : static_cast<int>(Plot.Worm()->Orientation()) + 1;

    if (!Vertical_TVD(Plot)) {
        // The scale bar is a straight line between two points, so it suits a vertical log. A path
        // that may bend, or labels with elevations, need the ticks.
        if (kind == 1 && !db.Include_Elevations)
            Plot_Depth_Scalebar(Plot, start);
        else
            Plot_Depth_Ticks(Plot, start);
    } else {
        const TWorm& w = *Plot.Worm();
        double lowest = w.Depth_To_Elevation(w.TD());
        // Every node is checked as well as the end, because a path can dip and rise again before
        // its total depth.
        for (int i = 0; i < w.WormCount(); ++i) lowest = std::min(lowest, w.GetWormRec(i).z);
        const double stickup = Plot.fStickup();
        const TWormRec o = w.Origin();
        const double top = o.z + stickup;
        auto substitute = std::make_unique<TWorm>(w.Increment(), std::max(0.0, top - lowest));
        substitute->Convert_Worm(1.0, xyz_type{o.x, o.y, top}, stickup);
        substitute->SetBhId(w.BhId());
        substitute->SetBhName(w.BhName());
        start += stickup;

        std::unique_ptr<TWorm> real = Plot.Swap_Worm(std::move(substitute));
        std::unique_ptr<TWorm> real_true = Plot.Swap_True_Worm(nullptr);
        struct Restore {
            TBorePlot2D& P;
            std::unique_ptr<TWorm>& W;
            std::unique_ptr<TWorm>& T;
            ~Restore()
            {
                P.Swap_Worm(std::move(W));
                P.Swap_True_Worm(std::move(T));
            }
        } restore{Plot, real, real_true};
        if (db.Include_Elevations)
            Plot_Depth_Ticks(Plot, start);
        else
            Plot_Depth_Scalebar(Plot, start);
    }
    // The real path is back in place here, which the total depth label needs to work out its true
    // vertical depth.
    Plot_Column_Frame(Plot, db.Col, "", "");
    Plot_Total_Depth_Label(Plot);
}

void Plot_Depth_Scalebar(TBorePlot2D& Plot, double start)
{
    const TDepthbar& db = Plot.Vars().Depthbar;
    if (Plot.Plan_View()) return;
    double x = 0, y = 0;
    // A start that cannot be placed on the page, or a log of zero length, gives no bar at all.
    if (!Plot.Log_Point(start, db.Col.Midpoint, x, y)) return;
    if (std::fabs(Plot.fTD()) <= 1e-7) return;

    double top = start, bottom = Plot.fTD();
    if (Plot.Snip) {
        const double z0 = Collar_Elevation(Plot);
        // Depth is taken as collar elevation minus elevation, which holds for a vertical path.
        // With collar 100, total depth 80 and a window from 90 to 40, the bar runs from depth 10
        // to 60. Nothing is drawn when the window leaves no length.
        if (z0 - bottom < Plot.Snip_Base_Elevation) bottom = z0 - Plot.Snip_Base_Elevation;
        if (z0 > Plot.Snip_Top_Elevation) top = z0 - Plot.Snip_Top_Elevation;
        if (top >= bottom) return;
    }
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // The end points are placed while top and bottom are still in log units; the conversion below
    // changes just the numbers on the labels.
    Plot.Log_Point(top, db.Col.Midpoint, x1, y1);
    Plot.Log_Point(bottom, db.Col.Midpoint, x2, y2);

    double factor = 1;
    if (db.Convert_Units) {
        const TVN_Units out = Output_Z_Units();
        // Conversion applies when the wanted unit differs from the project's: metres on a log in
        // feet turn 100 into 30.48. Any other project unit keeps the factor 1.
        if (db.Meters && out == Linear_Feet)
            factor = Feet_To_Meters;
        else if (!db.Meters && out == Linear_Meters)
            factor = Meters_To_Feet;
    }
    top *= factor;
    bottom *= factor;

    const double diagonal = Project ? Project->Size(Size_3D) : 1.0;
    TZbObjectFactory::Save_Scalebar(Plot.Document(), Plot.Layer(), x1, y1, x2, y2, top, bottom,
                                    {.Include_Elevations = db.Include_Elevations,
                                     .Elevation_Scaler = factor,
                                     .Host_Diagonal = diagonal,
                                     .Label_Foreground = db.Font.color,
                                     .Labels_Right = true,
                                     .Char_Size = db.Font.size,
                                     .Labels_Parallel = db.Font.angle == 0,
                                     .Tick_Size = db.Tick_Width,
                                     .Manual_Intervals = !db.Automatic_Intervals,
                                     .Tick_Interval = Plot.minor_depth_spacing,
                                     .Label_Interval = Plot.major_depth_spacing,
                                     .Title_Foreground = db.Font.color,
                                     .Title_Char_Size = db.Font.size,
                                     .Manual_Decimals = !db.Automatic_Decimals,
                                     .Decimals = db.Decimals,
                                     .Tick_Style = 2,
                                     .Font_Name = Diagram_Font_Name(Plot)});
}

void Plot_Depth_Ticks(TBorePlot2D& Plot, double start)
{
    const TDepthbar& db = Plot.Vars().Depthbar;
    const double td = Plot.fTD();
    Plot_Path_Line(Plot, start, td, db.Col.Right, Default_LType);

    // scale turns log depths into label units and e turns label units back into log depths. For
    // metres on a log in feet, a depth of 1000 is labelled 304.8, and a label spacing of 50
    // becomes a step of about 164 along the path.
    double scale = 1, e = 1;
    if (db.Convert_Units) {
        const TVN_Units out = Output_Z_Units();
        if (db.Meters && out == Linear_Feet) {
            scale = Feet_To_Meters;
            e = Meters_To_Feet;
        } else if (!db.Meters && out == Linear_Meters) {
            scale = Meters_To_Feet;
            e = Feet_To_Meters;
        }
    }
    const double first_label = start * scale, end = td * scale;
    const bool tvd = Vertical_TVD(Plot);
    const double first = tvd ? first_label * e : first_label;
    const double major = Plot.major_depth_spacing, minor = Plot.minor_depth_spacing;
    // Minor ticks are 0.75 tick widths long and major ones 1.5, both ending on the column's right
    // edge, so where they coincide the longer one shows.
    Plot_Depth_Grid(Plot, Default_LType, first, td, minor * e, db.Col.Right - db.Tick_Width * 0.75, db.Col.Right);
    Plot_Depth_Grid(Plot, Default_LType, first, td, major * e, db.Col.Right - db.Tick_Width * 1.5, db.Col.Right);

    // Without a positive spacing the division below is undefined and the loop would not advance
    // towards its end. Written this way, the test also stops on a value that is not a number.
    if (!(major > 0)) return;
    const double x = db.Col.Right - db.Font.size - db.Tick_Width * 1.5;
    const std::int32_t decimals = Depth_Label_Decimals(db, major);
    const TWorm& elevations = Plot.True_Worm() ? *Plot.True_Worm() : *Plot.Worm();
    // Starts on a whole multiple of the spacing, so that zero is one of the labels: a start of -12
    // with spacing 5 gives -10, then -5, 0 and so on.
    const double d0 = -std::trunc(std::fabs(first_label) / major) * major;
    // A small tolerance that grows with the numbers, so a label exactly at the total depth is not
    // lost to rounding.
    const double tol = 1e-9 * std::max({1.0, std::fabs(d0), std::fabs(end)});
    for (int k = 0;; ++k) {
        // Multiplying by the counter avoids the error that would build up by adding the spacing
        // again and again.
        const double d = d0 + k * major;
        if (d > end + tol) break;
        std::string text = Float_To_Text(d, decimals);
        // The path is asked in log units, hence d * e, and the result is divided by e to give the
        // elevation in label units.
        const double elevation = Path_Elevation(elevations, d * e) / e;
        if (db.Include_Elevations) text += " (" + Float_To_Text(elevation, decimals) + ")";
        if (Plot.In_Snip(tvd ? elevation * e : elevation)) Plot_Log_Text(Plot, d * e, x, text, db.Font, 2, 1, true);
    }
}

void Plot_Total_Depth_Label(TBorePlot2D& Plot)
{
    const TDepthbar& db = Plot.Vars().Depthbar;
    if (!db.Show_Total_Depth || Plot.Plan_View()) return;
    const double td = Plot.fTD();
    if (Plot.Depth_Outside_Snip(td)) return;
    double x = 0, y = 0;
    Plot.Log_Point(td, db.Col.Left, x, y);
    double value = td;
    if (Vertical_TVD(Plot)) value = Collar_Elevation(Plot) + Plot.fStickup() - Path_Elevation(*Plot.Worm(), td);
    if (db.Convert_Units) {
        double converted = value;
        // If the units cannot be converted, the unconverted value is shown.
        if (Convert_Units(value, Output_Z_Units(), db.Meters ? Linear_Meters : Linear_Feet, converted)) value = converted;
    }
    const std::string& prefix = db.Total_Depth_Prefix;
    // Adds a space unless the prefix already ends in one, so "TD" and "TD " give the same label.
    const std::string text = prefix + (!prefix.empty() && prefix.back() == ' ' ? "" : " ") +
                             Float_To_Text(value, Depth_Label_Decimals(db, Plot.major_depth_spacing));
    TZbObjectFactory::Save_Txt(Plot.Document(), Plot.Layer(), x, y - db.Font.size * 1.5 / Diagram_Scale(Plot), text,
                               {.Size = db.Font.size, .Foreground = db.Font.color});
}

// ---- axis ----

void Plot_Axis(TBorePlot2D& Plot)
{
    const TAxis& a = Plot.Vars().Axis;
    // A white line is taken to mean no axis.
    if (a.Line_Ltype.Color == Log_White) return;
    double d1 = 0, d2 = 0;
    Snipped_Path_Range(Plot, 0, d1, d2);
    Plot_Path_Line(Plot, d1, d2, a.Col.Midpoint, a.Line_Ltype);
}

// ---- title ----

void Plot_Log_Title(TBorePlot2D& Plot)
{
    // Held by non-const reference because the symbol colour is written into the shared settings
    // below; Save_Title reads it from there, so the assignment must come before the titles are
    // drawn.
    TTitle& t = Plot.Vars().Title;
    if (!dmf) throw Exception("The borehole database is not open.");
    const std::string text =
        dmf->GetBoreholeTitle(Plot.Current_BhId(), t.Fields, t.Fields_On_Separate_Lines ? "\r\n" : " ");
    if (t.Use_Symbol_Color) t.Font.color = static_cast<TColor>(Plot.Location->FieldByName("color").AsInteger());
    // One angle is shared by both titles. With position 3 the lower title starts from the angle
    // the upper one set.
    std::int32_t angle = 0;
    switch (t.Position) {
    case 1: Plot_Upper_Title(Plot, text, angle); break;
    case 2: Plot_Lower_Title(Plot, text, angle); break;
    case 3:
        Plot_Upper_Title(Plot, text, angle);
        Plot_Lower_Title(Plot, text, angle);
        break;
    default: break;
    }
}

void Plot_Upper_Title(TBorePlot2D& Plot, const std::string& Text, std::int32_t& Angle)
{
    TL2_Vars& v = Plot.Vars();
    const TTitle& t = v.Title;
    const double scale = Diagram_Scale(Plot);
    // Starts above the log by twice the tallest column title, scaled to the diagram, so that the
    // title clears the column headings. When the window cuts the top off, the depth where the path
    // meets the snip top is used instead.
    double depth = v.Depth_Offset(-Plot.fStickup()) - v.MaxColHeight * 2 / scale;
    if (Plot.Snip && Log_Elevation(Plot, 0) > Plot.Snip_Top_Elevation)
        depth = Plot.Worm()->Elevation_To_Depth(Plot.Snip_Top_Elevation);
    double x = 0, y = 0, azimuth = 0;
    if (!Projected_Path_Point(Plot, depth, 10, x, y, azimuth)) return;
    double distance = t.Offset;
    // Moves the title beyond the symbol's centre, so the two do not overlap. Symbol offset 1,
    // symbol size 2 and title offset 3 put the symbol's centre at 2 and the title at 5.
    if (Symbol_At_Top(v.BoreSym)) distance += v.BoreSym.Offset + v.BoreSym.Size * 0.5;
    double ax = 0, ay = 0;
    // The azimuth points down the path, so turning it by 180 leads away from the log. Dividing by
    // the exaggeration keeps the distance the same on a stretched page.
    Offset_By_Azimuth(x, y, azimuth - 180, distance / Plot.Exaggeration, ax, ay);
    double tx = ax, ty = ay;
    switch (t.Upper_Orientation) {
    case 2: Angle = 0; break;
    case 3: Angle = 45; break;
    default:
        Angle = 90;
        // Upright text is shifted by one character size from its anchor; the other orientations
        // start at the anchor itself.
        ty += t.Font.size / scale;
        break;
    }
    Save_Title(Plot, ax, ay, tx, ty, Angle, Text);
}

void Plot_Lower_Title(TBorePlot2D& Plot, const std::string& Text, std::int32_t& Angle)
{
    TL2_Vars& v = Plot.Vars();
    const TTitle& t = v.Title;
    const double depth = Snipped_Bottom_Depth(Plot);
    double x = 0, y = 0, azimuth = 0;
    if (!Projected_Path_Point(Plot, depth, 1, x, y, azimuth)) return;
    double distance = t.Offset;
    if (Symbol_At_Bottom(v.BoreSym)) distance += v.BoreSym.Offset + v.BoreSym.Size * 0.5;
    double ax = 0, ay = 0;
    // At the bottom the path's own direction already leads away from the log, so no half turn is
    // needed.
    Offset_By_Azimuth(x, y, azimuth, distance / Plot.Exaggeration, ax, ay);
    switch (t.Lower_Orientation) {
    case 1: Angle = 90; break;
    case 2: Angle = 180; break;
    case 3: Angle = 135; break;
    // An orientation outside 1 to 3 keeps the caller's angle: 0 for a lower title alone, or the
    // upper title's angle when both are drawn.
    default: break;
    }
    Save_Title(Plot, ax, ay, ax, ay, Angle, Text);
}

// ---- borehole symbol ----

void Plot_Collar_Symbols(TBorePlot2D& Plot)
{
    const TBoreSym& s = Plot.Vars().BoreSym;
    if (!s.Active) return;
    // The distance goes to the symbol's centre, so its near edge lies Offset from the end of the
    // path. The titles reckon with the same sum.
    const double distance = s.Offset + s.Size * 0.5;
    if (s.Position == 1 || s.Position == 3) Plot_Top_Symbol(Plot, distance);
    if (s.Position == 2 || s.Position == 3) Plot_Bottom_Symbol(Plot, distance);
}

void Plot_Top_Symbol(TBorePlot2D& Plot, double distance)
{
    double x = 0, y = 0, azimuth = 0;
    // Starts from depth 0 or the snip top, without the allowance for column headings that the
    // upper title makes. A point outside the profile window gives no symbol.
    if (!Projected_Path_Point(Plot, Snipped_Top_Depth(Plot, 0), 1, x, y, azimuth)) return;
    double sx = 0, sy = 0;
    Offset_By_Azimuth(x, y, azimuth - 180, distance / Plot.Exaggeration, sx, sy);
    Save_Bore_Symbol(Plot, sx, sy);
}

void Plot_Bottom_Symbol(TBorePlot2D& Plot, double distance)
{
    double x = 0, y = 0, azimuth = 0;
    if (!Projected_Path_Point(Plot, Snipped_Bottom_Depth(Plot), 1, x, y, azimuth)) return;
    double sx = 0, sy = 0;
    // Steps forward along the path's direction, where the top symbol steps backward.
    Offset_By_Azimuth(x, y, azimuth, distance / Plot.Exaggeration, sx, sy);
    Save_Bore_Symbol(Plot, sx, sy);
}
