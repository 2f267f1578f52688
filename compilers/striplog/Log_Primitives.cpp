/*
 * Turns depths and offsets of one borehole log into page items such as lines, outlines, wrapped
 * texts and tadpoles. Points pass through the plot's Log_Point; single lines and texts go straight
 * to the object factory, while outlines and path lines first collect in the document's XyList.
 * That list is shared state, so a shape must be built and then saved before the next one is
 * started. The grid and frame routines are built from the smaller line and outline routines, and
 * the elevation helpers at the top decide where snipping cuts a path.
 */
#include "compilers/striplog/Log_Primitives.h"

#include "boreholes/Worm.h"
#include "compilers/common/BorePlot2D.h"
#include "core/Conversions.h"
#include "core/Geometry.h"
#include "plot2d/Diagram.h"
#include "plot2d/VNSurface.h"
#include "plot2d/ZbObjectFactory.h"
#include "plot2d/ZbTextMetrics.h"
#include "settings/Devavu.h"

#include <QString>

#include <cmath>
#include <string>

namespace {

bool Is_Break_Character(char32_t c)
{
    return c == U' ' || c == U',' || c == U'-' || c == U'.' || c == U':' || c == U';';
}

// Wrapping works on UTF-32 so that dropping the last character cannot split a multi-byte one, as
// it could in the UTF-8 string.
std::u32string Wide(const std::string& s) { return QString::fromStdString(s).toStdU32String(); }
std::string Narrow(const std::u32string& s) { return QString::fromStdU32String(s).toStdString(); }

// The answer is also the count of characters to keep when the break stays at the end of the line:
// "fine sand" gives 5, the four letters and the blank.
std::int32_t Last_Break(const std::u32string& s)
{
    if (s.size() < 2) return 0;
    for (std::size_t i = s.size(); i-- > 0;)
        if (Is_Break_Character(s[i])) return static_cast<std::int32_t>(i + 1);
    return 0;
}

// Tolerance of the depth walks, so that rounding never adds a vertex at the end twice.
double Walk_Tolerance(double a, double b) { return 1e-9 * std::max({1.0, std::fabs(a), std::fabs(b)}); }

// Takes its shape from the vertex list, so an outline must be built immediately before the call.
// Only a fill is requested here, no border.
void Save_Outline_Fill(const TBorePlot2D& Plot, TColor colour)
{
    TZbObjectFactory::Save_Polyfill(Plot.Document(), Plot.Layer(),
                                    {.Fill = true, .Fill_Color = colour, .Pattern_Size = 3.0});
}

}  // namespace

// ---- what every renderer takes from the target document ----

std::string Diagram_Font_Name(const TBorePlot2D& Plot)
{
    // A missing document, a missing surface and an empty font name all fall back to the same font,
    // so measuring always has a name to work with.
    const TGPrime* doc = Plot.Document();
    const TVNSurface* s = doc ? doc->Drawing_Surface() : nullptr;
    return s && !s->Font.Name.empty() ? s->Font.Name : std::string("Arial");
}

double Diagram_Scale(const TBorePlot2D& Plot)
{
    const TGPrime* doc = Plot.Document();
    const TVNSurface* s = doc ? doc->Drawing_Surface() : nullptr;
    const double v = s ? s->Vert_Exag() : Plot.Exaggeration;
    // A zero or negative factor becomes 1, so a caller may divide by the result.
    return v > 0 ? v : 1.0;
}

TWormRec Log_Map_Point(const TBorePlot2D& Plot, double depth)
{
    const TWorm& w = *Plot.Worm();
    if (depth >= 0) return w.Depth_To_XYZ(depth);
    TWormRec p1 = w.Depth_To_XYZ(0);
    const TWormRec p2 = w.Depth_To_XYZ(Plot.fInc());
    // The first path step is extended backwards. With a step of 10, a depth of -5 gives k = 0.5;
    // if z is 100 at the origin and 90 one step down, the result is 100 + 10 * 0.5 = 105.
    const double k = -depth / Plot.fInc();
    p1.x += (p1.x - p2.x) * k;
    p1.y += (p1.y - p2.y) * k;
    p1.z += (p1.z - p2.z) * k;
    p1.Depth = depth;
    return p1;
}

double Log_Elevation(const TBorePlot2D& Plot, double depth) { return Log_Map_Point(Plot, depth).z; }

void Save_Plain_Polyline(const TBorePlot2D& Plot, const LType& Line_Type)
{
    TZbObjectFactory::Save_Polyline(Plot.Document(), Plot.Layer(), Line_Type,
                                    {.Caption_Font_Size = 1.0,
                                     .Caption_Opaque = true,
                                     .Caption_Spacing = 100,
                                     .Appendage_Size = 1.0,
                                     .Appendage_Spacing = 10.0,
                                     .Symbol_Number = 14});
}

void Snipped_Path_Range(const TBorePlot2D& Plot, double top, double& d1, double& d2)
{
    // Without snipping the whole range stands. For a vertical hole with its collar at 100, a total
    // depth of 80 and a window from 90 down to 50, a top of 0 gives d1 = 10 and d2 = 50.
    d1 = top;
    d2 = Plot.fTD();
    if (!Plot.Snip) return;
    const TWorm& w = *Plot.Worm();
    if (Log_Elevation(Plot, top) > Plot.Snip_Top_Elevation) d1 = w.Elevation_To_Depth(Plot.Snip_Top_Elevation);
    if (Log_Elevation(Plot, Plot.fTD()) < Plot.Snip_Base_Elevation) d2 = w.Elevation_To_Depth(Plot.Snip_Base_Elevation);
}

// ---- the primitives ----

void Plot_Log_Text(const TBorePlot2D& Plot, double depth, double offset, const std::string& text, const Font2d& font,
                   std::int32_t horizontal_position, std::int32_t vertical_position, bool rotate)
{
    if (Plot.Depth_Outside_Snip(depth)) return;
    // Text that is not centred moves by a quarter of its size, which keeps left-aligned text off
    // the column edge. Plot_Interval_Text counts on this gap when it sets its wrapping width.
    if (horizontal_position != 1) offset += font.size / 4;
    double x = 0, y = 0;
    if (!Plot.Log_Point(depth, offset, x, y)) return;
    double direction = Plot.Log_Text_Angle(depth);
    // A font angle of 90 keeps the direction given by the path; an angle of 0 turns it by 90
    // degrees.
    if (rotate) direction -= 90 - font.angle;
    // Swapping the sides makes the turned text cover the same stretch from the same anchor:
    // direction 270 with position 0 becomes direction 90 with position 2. The offset was already
    // shifted above, so the swap does not move the anchor.
    if (direction > 180) {
        direction -= 180;
        if (horizontal_position == 0)
            horizontal_position = 2;
        else if (horizontal_position == 2)
            horizontal_position = 0;
    }
    TZbObjectFactory::Save_Txt(Plot.Document(), Plot.Layer(), x, y, text,
                               {.Direction = direction,
                                .Size = font.size,
                                .Horz_Align = horizontal_position,
                                .Vert_Align = vertical_position,
                                .Foreground = font.color});
}

void Add_Log_Vertex(const TBorePlot2D& Plot, double depth, double offset)
{
    // A rejected point is simply skipped, so the vertex list can end up shorter than the walk that
    // filled it. Code that reads vertices back must check the population first.
    if (Plot.Depth_Outside_Snip(depth)) return;
    double x = 0, y = 0;
    if (Plot.Log_Point(depth, offset, x, y)) Plot.Document()->XyList.Add({x, y});
}

void Plot_Log_Line(const TBorePlot2D& Plot, double depth1, double offset1, double depth2, double offset2,
                   const LType& Line_Type)
{
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Plot.Log_Point(depth1, offset1, x1, y1);
    Plot.Log_Point(depth2, offset2, x2, y2);
    if (Plot.In_Snip(y1) && Plot.In_Snip(y2))
        TZbObjectFactory::Save_Line(Plot.Document(), Plot.Layer(), Line_Type, x1, y1, x2, y2, true);
}

void Build_Interval_Outline(const TBorePlot2D& Plot, double d1, double d2, double o1, double o2)
{
    // Cleared before any early return, so a rejected interval leaves an empty list rather than the
    // previous shape.
    Plot.Document()->XyList.Clear();
    if (d1 > d2) std::swap(d1, d2);
    // A depth at the no-data value (or past it) has no outline to walk.
    if (std::fabs(d1) > 1e26 || std::fabs(d2) > 1e26) return;
    if (Plot.Snip) {
        const TWorm& w = *Plot.Worm();
        // An interval that only touches the window's edge counts as outside. This test precedes
        // the trimming, which would otherwise move an end of an interval that has no part in the
        // window.
        if (Log_Elevation(Plot, d2) >= Plot.Snip_Top_Elevation || Log_Elevation(Plot, d1) <= Plot.Snip_Base_Elevation)
            return;
        if (Log_Elevation(Plot, d1) > Plot.Snip_Top_Elevation) d1 = w.Elevation_To_Depth(Plot.Snip_Top_Elevation);
        if (Log_Elevation(Plot, d2) < Plot.Snip_Base_Elevation) d2 = w.Elevation_To_Depth(Plot.Snip_Base_Elevation);
    }
    // Divides the interval into n + 1 equal steps, none longer than the path step. From 0 to 25
    // with a step of 10, n is 2 and g is 8.33, so the sides follow the path at 0, 8.33, 16.67 and
    // 25.
    const double n = std::trunc((d2 - d1) / Plot.fInc());
    const double g = (d2 - d1) / (n + 1);
    const double tol = Walk_Tolerance(d1, d2);
    // The walk starts at the top on the o1 side, goes down along o2, comes back up along o1 and
    // repeats the first point to close the shape. An interval of no length gives just three
    // points: o1, o2 and o1 again.
    Add_Log_Vertex(Plot, d1, o1);
    for (int i = 0;; ++i) {
        const double f = d1 + i * g;
        if (!(f < d2 - tol)) break;
        Add_Log_Vertex(Plot, f, o2);
    }
    Add_Log_Vertex(Plot, d2, o2);
    for (int i = 0;; ++i) {
        const double f = d2 - i * g;
        if (!(f > d1 + tol)) break;
        Add_Log_Vertex(Plot, f, o1);
    }
    Add_Log_Vertex(Plot, d1, o1);
}

void Plot_Path_Line(const TBorePlot2D& Plot, double d1, double d2, double offset, const LType& Line_Type)
{
    // Leftover vertices would otherwise be joined to this line.
    Plot.Document()->XyList.Clear();
    const double inc = Plot.fInc();
    const double tol = Walk_Tolerance(d1, d2);
    for (int i = 0;; ++i) {
        // Depths come from the index rather than a running sum, so rounding does not build up.
        // From 0 to 25 with a step of 10 the vertices are 0, 10, 20 and then the end at 25. The
        // step must be positive for the walk to reach d2.
        const double f = d1 + i * inc;
        if (!(f < d2 - tol)) break;
        Add_Log_Vertex(Plot, f, offset);
    }
    Add_Log_Vertex(Plot, d2, offset);
    Save_Plain_Polyline(Plot, Line_Type);
}

void Plot_Vertical_Grid(const TBorePlot2D& Plot, double top, double start, double end, double spacing,
                        const LType& Line_Type)
{
    // With a spacing of 0 the offset would never pass the end and the loop would not stop. Written
    // this way, the test also turns away a NaN.
    if (!(spacing > 0)) return;
    double d1 = 0, d2 = 0;
    Snipped_Path_Range(Plot, top, d1, d2);
    for (int k = 0;; ++k) {
        const double o = start + k * spacing;
        // The small allowance keeps the line at the end offset itself when rounding puts it
        // slightly past.
        if (o - end > 1e-6) break;
        Plot_Path_Line(Plot, d1, d2, o, Line_Type);
    }
}

void Plot_Cross_Line(const TBorePlot2D& Plot, double depth, double offset1, double offset2, const LType& Line_Type)
{
    // There is no snip test by depth here; Plot_Depth_Grid makes it before calling.
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (Plot.Log_Point(depth, offset1, x1, y1) && Plot.Log_Point(depth, offset2, x2, y2))
        TZbObjectFactory::Save_Line(Plot.Document(), Plot.Layer(), Line_Type, x1, y1, x2, y2, true);
}

void Plot_Depth_Grid(const TBorePlot2D& Plot, const LType& Line_Type, double depth_offset, double greatest,
                     double spacing, double offset1, double offset2)
{
    if (!(spacing > 0)) return;
    // Starts at a multiple of the spacing so that depth 0 falls on a grid line. An offset of -7
    // with a spacing of 5 gives -5, then 0, 5 and so on. Only the size of the offset counts, not
    // its sign.
    const double first = -std::floor(std::fabs(depth_offset) / spacing) * spacing;
    const double tol = Walk_Tolerance(first, greatest);
    for (int k = 0;; ++k) {
        const double d = first + k * spacing;
        if (d > greatest + tol) break;
        if (!Plot.Depth_Outside_Snip(d)) Plot_Cross_Line(Plot, d, offset1, offset2, Line_Type);
    }
}

void Plot_Track_Grid(const TBorePlot2D& Plot, const TColumn& Col, const TGrid& Grid, const std::string& Table_Name)
{
    if (Grid.Intervals <= 0) {
        // A grid needs at least one interval across the column; dividing its width by none
        // would draw lines at no offset at all.
        Devavu_Say("Warning: The grid of the column \"" + Col.Title +
                            "\" has no intervals (GRID_INTERVALS 0); no grid is drawn.");
        return;
    }
    // Tracks start at minus the table's depth offset, and without a table name at 0.
    // Plot_Column_Frame uses the same rule, so grid and perimeter begin at the same depth.
    const double a = Table_Name.empty() ? 0 : Plot.Table_Depth_Offset(Table_Name);
    Plot_Depth_Grid(Plot, Grid.Line_Ltype, -a, Plot.fTD(), Plot.major_depth_spacing, Col.Left, Col.Right);
    // A column 2 wide with 4 intervals gets a spacing of 0.5, with lines on the left edge and at
    // each step up to the right one.
    Plot_Vertical_Grid(Plot, -a, Col.Left, Col.Right, Col.Width / Grid.Intervals, Grid.Line_Ltype);
}

void Plot_Column_Frame(const TBorePlot2D& Plot, const TColumn& Col, const std::string& Extra,
                       const std::string& Table_Name)
{
    const double a = Table_Name.empty() ? 0 : Plot.Table_Depth_Offset(Table_Name);
    if (!Col.Active) return;
    if (Col.Perimeter) {
        Build_Interval_Outline(Plot, -a, Plot.fTD(), Col.Left, Col.Right);
        Save_Plain_Polyline(Plot, Col.Perimeter_Ltype);
    }
    // Tested after the perimeter, so a column without any text still gets its frame.
    if (Col.Title.empty() && Extra.empty()) return;

    // The title belongs above the top of the column. When the origin lies above the snip window,
    // the visible column starts at the snip top, and the title moves down with it.
    double t = -a;
    if (Plot.Snip && Log_Elevation(Plot, 0) > Plot.Snip_Top_Elevation)
        t = Plot.Worm()->Elevation_To_Depth(Plot.Snip_Top_Elevation);
    // Title_Offset is a page height, so it is divided by the exaggeration to become a depth: 3 at
    // an exaggeration of 2 raises the title by 1.5.
    t -= Col.Title_Offset / Plot.Exaggeration;

    const double span = Col.Right - Col.Left;
    double x = 0, y = 0, x2 = 0, y2 = 0;
    // In plan view the anchor lies the column's width above the origin, and t is not used, so
    // neither the snip top nor Title_Offset affects it. In both views the second point, one path
    // step further, only supplies the direction.
    if (Plot.Plan_View()) {
        Plot.Log_Point(-span, Col.Midpoint, x, y);
        Plot.Log_Point(Plot.fInc() - span, Col.Midpoint, x2, y2);
    } else {
        if (!Plot.Log_Point(t, Col.Midpoint, x, y)) return;
        Plot.Log_Point(t + Plot.fInc(), Col.Midpoint, x2, y2);
    }
    // The title is set at right angles to the path. A path azimuth of 180 gives direction 90 and
    // the centred layout below; 135 gives 45 and the single-text layout. The rounded value only
    // selects the case, while the direction keeps its fraction.
    const double v = Azimuth_Between(x, y, x2, y2);
    const long r = std::lround(v);
    double direction = 0;
    if (r <= 90)
        direction = v + 90;
    else if (r <= 269)
        direction = v - 90;
    else if (r <= 360)
        direction = v + 90;

    const Font2d& f = Col.Title_Font;
    auto text = [&](double px, double py, std::int32_t h, const std::string& s) {
        TZbObjectFactory::Save_Txt(
            Plot.Document(), Plot.Layer(), px, py, s,
            {.Direction = direction, .Size = f.size, .Horz_Align = h, .Vert_Align = 2, .Foreground = f.color});
    };
    if (direction >= 0 && direction < 90) {
        text(x, y, 0, Extra.empty() ? Col.Title : Col.Title + " (" + Extra + ")");
    } else if (!Extra.empty()) {
        // The extra text takes the anchor and the title is moved one font size away from it, so
        // that the two lines do not overlap.
        text(x, y, 1, Extra);
        double tx = 0, ty = 0;
        Offset_By_Azimuth(x, y, direction - 90, f.size / Plot.Exaggeration, tx, ty);
        text(tx, ty, 1, Col.Title);
    } else {
        text(x, y, 1, Col.Title);
    }
}

std::string Range_Text(const TStats& Stats, bool Logarithmic, bool Left_To_Right, std::int32_t Decimals)
{
    // Logarithmic statistics hold exponents: a Min of 0 and a Max of 3 stand for 1 and 1000.
    const double low = Logarithmic ? std::pow(10.0, Stats.Min) : Stats.Min;
    const double high = Logarithmic ? std::pow(10.0, Stats.Max) : Stats.Max;
    const std::string l = Float_To_Text(low, Decimals), h = Float_To_Text(high, Decimals);
    return Left_To_Right ? l + " to " + h : h + " to " + l;
}

std::int32_t Last_Break_Position(const std::string& s) { return Last_Break(Wide(s)); }

double Plot_Interval_Text(const TBorePlot2D& Plot, double top, double bottom, double left, double width,
                          const Font2d& font, const std::string& text, bool border, std::int32_t placement, bool fill,
                          TColor fill_colour)
{
    TGPrime* doc = Plot.Document();
    const bool upright = std::fabs(font.angle - 90.0) <= 1e-7;
    const bool degenerate = std::fabs(top - bottom) <= 1e-7;

    if (border) {
        Build_Interval_Outline(Plot, top, bottom, left, left + width);
        // The outline of an interval without length runs across and back, so its first two
        // vertices already give the whole border line. Clipping may have left fewer than two, in
        // which case nothing is drawn.
        if (degenerate) {
            xy_type p1{}, p2{};
            if (doc->XyList.Population() >= 2) {
                p1 = doc->XyList.Load(0);
                p2 = doc->XyList.Load(1);
                doc->XyList.Clear();
                TZbObjectFactory::Save_Line(doc, Plot.Layer(), Default_LType, p1, p2, true);
            }
            doc->XyList.Clear();
        } else {
            TZbObjectFactory::Save_Polyfill(doc, Plot.Layer(), {.Border = true, .Pattern_Size = 3.0});
        }
    }

    const std::string font_name = Diagram_Font_Name(Plot);
    auto measure = [&](const std::string& s) {
        return Text_Bounding_Rectangle(font.size, font_name, 90, 0, 0, s, xy_type{0, 0}, 1.0);
    };
    const Rectangle_Type whole = measure(text);
    // The text height is turned into depth units here, since it is added to depths below.
    const double h = std::fabs(whole.Y_Max - whole.Y_Min) / Plot.Exaggeration;
    const double w = whole.X_Max - whole.X_Min;

    // The outline is built again because drawing the border used up the vertex list. An interval
    // without length has no area to fill; its background is drawn line by line in the loop below.
    if (fill && !degenerate) {
        Build_Interval_Outline(Plot, top, bottom, left, left + width);
        Save_Outline_Fill(Plot, fill_colour);
    }

    // Centring places the first line only: from 10 to 20 with a height of 2, upright text starts
    // at 15 - 1 = 14, and wrapped lines follow downwards from there.
    double s = top;
    if (placement == 0) {
        if (border) s += upright ? h / 2 : 1.01 * w;
    } else if (placement == 1) {
        s = (top + bottom) / 2 + (upright ? -h / 2 : w / 2);
    }
    // Half a font size is held back: a quarter for the shift made in Plot_Log_Text and as much on
    // the other side. For text that is not upright the huge limit turns wrapping off.
    const double m = upright ? width - font.size / 2 : 1e27;

    std::u32string r = Wide(text);
    double result = s;
    for (int k = 0;; ++k) {
        std::u32string c = r;
        bool cut = false;
        // Characters are dropped from the end until the line fits, but one is always kept. Each
        // pass therefore uses up some of the remaining text, and the loop comes to an end.
        while (c.size() >= 2) {
            const Rectangle_Type b = measure(Narrow(c));
            if (b.X_Max - b.X_Min < m) break;
            c.pop_back();
            cut = true;
        }
        bool hyphen = false;
        if (cut) {
            // With a break character in the fitting part, the line is shortened to end on it.
            // Without one the word itself is split, and one more character is given up to make
            // room for the hyphen.
            if (Last_Break(c) > 0) {
                while (c.size() >= 2 && !Is_Break_Character(c.back())) c.pop_back();
                if (c.size() < 2) {
                    // Nothing to break at that fits: the whole remainder goes on this line.
                    c = r;
                    cut = false;
                }
            } else if (c.size() >= 2) {
                c.pop_back();
                hyphen = true;
            }
        }
        // Lines are 1.2 text heights apart: starting at 10 with a height of 2 they lie at 10, 12.4
        // and 14.8, and the result after three lines is 17.2.
        const double line_depth = s + k * 1.2 * h;
        if (fill && degenerate) {
            Build_Interval_Outline(Plot, line_depth - 0.2 * h, line_depth + h + 0.2 * h, left, left + width);
            Save_Outline_Fill(Plot, fill_colour);
        }
        Plot_Log_Text(Plot, line_depth, left, Narrow(c) + (hyphen ? "-" : ""), font, 0, 0, true);
        result = line_depth + 1.2 * h;
        if (!cut) break;
        // Removes exactly the characters written; the added hyphen is not part of the text and is
        // not counted. One leading blank is dropped so that the next line starts at the margin.
        r.erase(0, c.size());
        if (!r.empty() && r.front() == U' ') r.erase(0, 1);
    }
    return result;
}

void Plot_Tadpole(const TBorePlot2D& Plot, double left, double width, double depth, double azimuth, double dip,
                  double radius, const LType& Tail_Ltype, TColor fill_colour, const LType& Border_Ltype)
{
    if (Plot.Depth_Outside_Snip(depth)) return;
    double px = 0, py = 0;
    // A dip of 45 in a column 2 wide starting at 1 puts the head at 1 + 2 * 0.5 = 2. The sign of
    // the dip is ignored.
    if (!Plot.Log_Point(depth, left + width * std::fabs(dip / 90), px, py)) return;
    double tx = 0, ty = 0;
    Offset_By_Azimuth(px, py, azimuth, 3 * radius, tx, ty);
    // Only the vertical part of the tail is divided by the exaggeration, so the stretched page
    // shows it in the right azimuth and length. A rise of 3 becomes 1.5 at an exaggeration of 2.
    ty = py + (ty - py) / Plot.Exaggeration;
    TZbObjectFactory::Save_Line(Plot.Document(), Plot.Layer(), Tail_Ltype, px, py, tx, ty, true);
    TZbObjectFactory::Save_Circle(
        Plot.Document(), Plot.Layer(), px, py, radius,
        {.Filled = true, .Fill_Color = fill_colour, .Border = true, .Border_Style = Border_Ltype});
}
