/*
 * Turns a list of water samples into the shapes of a trilinear diagram, saving texts, lines,
 * symbols and arcs into one document on the layers that the diagram has set. Positions come from
 * two callbacks, so the same routines serve diagrams of different layout. When automatic offset is
 * on, the label mask ties the steps together: it is created first, the symbols enter their boxes
 * in it, and the labels then look for room around those boxes. The index and the border read the
 * document's extents, so what they enclose or stand beside has to be drawn before them.
 */
#include "compilers/hydrochem/Hydrochem_Diagram_Kit.h"

#include "core/Conversions.h"
#include "core/Geometry.h"
#include "core/Geometry_Shapes.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "plot2d/ZbTextMetrics.h"

#include <cctype>
#include <cmath>

namespace {

constexpr TColor White = 0xFFFFFF;
// Height of an equilateral triangle with side 1, the square root of 3 over 2, rounded to three
// decimals.
constexpr double Apex_Height = 0.866;

// Class 5 alone follows the user's label size; the other heights are fixed diagram units, and an
// unknown class falls back to 0.06 instead of failing.
double Class_Height(int Size_Class, double Label_Size)
{
    switch (Size_Class) {
    case 2: return 0.05;
    case 3: return 0.04;
    case 4: return 0.03;
    case 5: return Label_Size;
    default: return 0.06;
    }
}

// Turns (x, y) about the origin by a compass angle (clockwise positive).
xy_type Turn(double x, double y, double ox, double oy, double degrees)
{
    // No rotation returns the point untouched, free of rounding from the sine and cosine.
    if (degrees == 0) return {x, y};
    const double a = degrees * M_PI / 180, dx = x - ox, dy = y - oy;
    // At 90 degrees about (0, 0) the point (1, 0) goes to (0, -1), which is the clockwise turn.
    return {ox + dx * std::cos(a) + dy * std::sin(a), oy - dx * std::sin(a) + dy * std::cos(a)};
}

}  // namespace

std::string Clean_Sample_Label(const std::string& ID)
{
    std::string out;
    // The unsigned type matters: iscntrl is undefined for the negative values that a plain char
    // can hold in non-ASCII text.
    for (unsigned char c : Strip_Script_Codes(ID))
        if (!std::iscntrl(c)) out += static_cast<char>(c);
    return out;
}

std::string TDS_Unit_Caption(bool Input_In_mgl) { return Input_In_mgl ? "(mg/L)" : "(Parts Per Million)"; }

void THydrochem_Diagram_Kit::Plot_Diagram_Text(std::int64_t Layer, double x, double y, int Size_Class,
                                               int Horizontal, double Direction, const std::string& Text,
                                               TColor Color)
{
    TZbObjectFactory::Save_Txt(&Doc, Layer, x, y, Text,
                               {.Direction = Direction,
                                .Size = Class_Height(Size_Class, Settings.label_size),
                                .Horz_Align = Horizontal,
                                .Vert_Align = 2,
                                .Foreground = Color});
}

void THydrochem_Diagram_Kit::Plot_Ternary_Grid(std::int64_t Layer, const LType& Line, double Origin_X,
                                               double Origin_Y, double Rotation, double Spacing)
{
    const double s = Spacing / 100;
    // A zero or negative step would never bring the loops below to their limits. The negated test
    // turns away NaN too.
    if (!(s > 0)) return;
    auto line = [&](double x1, double y1, double x2, double y2) {
        // The ends are moved first and then turned about the moved origin; turning first would
        // need the unmoved origin as the centre.
        x1 += Origin_X, x2 += Origin_X, y1 += Origin_Y, y2 += Origin_Y;
        if (std::hypot(x2 - x1, y2 - y1) < 1e-6) return;
        const xy_type a = Turn(x1, y1, Origin_X, Origin_Y, Rotation), b = Turn(x2, y2, Origin_X, Origin_Y, Rotation);
        TZbObjectFactory::Save_Line(&Doc, Layer, Line, a, b, true);
    };
    // Keeps rounding from adding a last line of no length at a corner. A spacing of 20 gives k = 0
    // to 4 in each loop, and a spacing of 100 gives only k = 0, the three sides.
    const double tolerance = 1e-9;
    // Lines parallel to the base, from the left side to the right side: at spacing 20, k = 1 runs
    // from (0.1, 0.1732) to (0.9, 0.1732).
    for (int k = 0; k * Apex_Height * s < Apex_Height - tolerance; ++k)
        line(k * 0.5 * s, k * Apex_Height * s, 1 - k * 0.5 * s, k * Apex_Height * s);
    // Lines parallel to the left side, from the base up to the right side: at spacing 20, k = 1
    // runs from (0.2, 0) to (0.6, 0.6928).
    for (int k = 0; k * s < 1 - tolerance; ++k)
        line(k * s, 0, 0.5 + k * 0.5 * s, Apex_Height - k * Apex_Height * s);
    // The mirror image, parallel to the right side: k = 1 runs from (0.8, 0) to (0.4, 0.6928).
    for (int k = 0; 1 - k * s > tolerance; ++k)
        line(1 - k * s, 0, 0.5 - k * 0.5 * s, Apex_Height - k * Apex_Height * s);
}

void THydrochem_Diagram_Kit::Plot_Square_Grid(std::int64_t Layer, const LType& Line, double Origin_X,
                                              double Origin_Y, double Spacing)
{
    const double s = Spacing / 100;
    if (!(s > 0)) return;
    // The 1e-4 allowance keeps the far border when the sum of steps lands just above 1; a spacing
    // of 20 gives six lines, k = 0 to 5.
    for (int k = 0; Origin_X + k * s <= Origin_X + 1 + 1e-4; ++k)
        TZbObjectFactory::Save_Line(&Doc, Layer, Line, Origin_X + k * s, Origin_Y, Origin_X + k * s, Origin_Y + 1,
                                    true);
    for (int k = 0; Origin_Y + k * s <= Origin_Y + 1 + 1e-4; ++k)
        TZbObjectFactory::Save_Line(&Doc, Layer, Line, Origin_X, Origin_Y + k * s, Origin_X + 1, Origin_Y + k * s,
                                    true);
}

void THydrochem_Diagram_Kit::Create_Mask()
{
    Mask = std::make_unique<Mask_Object_Type>();
    // The increment must stay above zero even when the point size is 0, hence the fallback of
    // 0.001.
    Mask->radius_increment = 0.5 * Settings.point_size > 0 ? 0.5 * Settings.point_size : 0.001;
}

void THydrochem_Diagram_Kit::Plot_Sample_Symbols(const std::vector<TIon>& List)
{
    // Calling an empty std::function throws, so a diagram that sets no positions simply draws no
    // symbols.
    if (!Settings.plot_points || !Sample_Positions) return;
    const double size = Settings.point_size, half = 0.5 * size;
    for (const TIon& ion : List) {
        const LType line{psSolid, Settings.symbol_thickness, ion.Color, 0};
        for (const xy_type& p : Sample_Positions(ion)) {
            TZbObjectFactory::Save_Symbol(&Doc, Symbol_Layer, line, p.X, p.Y, ion.Symbol, size, size, 0, true);
            // Reserves a square as large as the symbol and centred on it: size 0.04 covers 0.02 to
            // each side. Labels placed before this step would not know of the symbols.
            if (Settings.auto_offset && Mask) Mask->Add({{{p.X - half, p.Y - half, p.X + half, p.Y + half}}});
        }
    }
}

bool THydrochem_Diagram_Kit::Plot_Sample_Labels(const std::vector<TIon>& List)
{
    // Having nothing to draw counts as success; false is kept for a halted search.
    if (!Settings.plot_labels || !Sample_Positions) return true;
    for (const TIon& ion : List)
        for (const xy_type& p : Sample_Positions(ion))
            if (!Plot_Sample_Label(ion, p)) return false;
    return true;
}

bool THydrochem_Diagram_Kit::Plot_Sample_Label(const TIon& Ion, const xy_type& Point)
{
    const std::string text = Clean_Sample_Label(Ion.ID);
    // The preferred place is to the right of the symbol and slightly above its centre: for a point
    // at (0.5, 0.5), point size 0.04 and label size 0.03, it is (0.53, 0.515).
    const double ax = Point.X + 0.75 * Settings.point_size, ay = Point.Y + 0.5 * Settings.label_size;
    double w = 0, h = 0;
    // Measures the label in the document surface's font, with Arial standing in when there is no
    // surface, to get the box that the mask search works with.
    Text_Width_And_Height(text, Doc.VNSurface ? Doc.VNSurface->Font.Name : "Arial", Settings.label_size, w, h, 1);
    Rectangle_Type r{{{ax, ay, ax + w, ay + h}}};
    // Text and leader are both drawn from r after this call, not from the preferred place. Without
    // automatic offset or a mask, r stays where it was built.
    if (Settings.auto_offset && Mask && !Mask->Find_Position(ax, ay, r)) return false;
    TZbObjectFactory::Save_Txt(&Doc, Label_Layer, r.X_Min, r.Y_Min, text,
                               {.Size = Settings.label_size, .Vert_Align = 2, .Foreground = Settings.label_color});
    if (Settings.plot_leaders) {
        // A rectangle of no size stands for the sample point, so the connector routine can be used
        // as it is. The leader starts at the point itself and takes only p2, the end at the label.
        const Rectangle_Type at{{{Point.X, Point.Y, Point.X, Point.Y}}};
        xy_type p1{}, p2{};
        Rectangle_Connector_Points(at, r, p1, p2);
        TZbObjectFactory::Save_Line(&Doc, Leader_Layer, Settings.leader_ltype, Point, p2, true);
    }
    return true;
}

void THydrochem_Diagram_Kit::Plot_TDS_Circles(const std::vector<TIon>& List)
{
    if (!Settings.plot_circles || !Circle_Position) return;
    for (const TIon& ion : List) {
        const xy_type c = Circle_Position(ion);
        const LType line{Settings.circle_ltype.Style, Settings.circle_ltype.Width, ion.Color, 0};
        // The radius is used as it stands in the sample. Process_Row does not set it, so the
        // diagram has to work it out before this call.
        TZbObjectFactory::Save_Arc(&Doc, Circle_Layer, line, c.X, c.Y, ion.radius, 0, 360, 1);
    }
}

void THydrochem_Diagram_Kit::Plot_Point_Index(const std::vector<TIon>& List)
{
    if (!Settings.plot_index) return;
    // The row step is the larger of text and symbol, so neighbouring rows do not overlap: label
    // size 0.03 with point size 0.02 gives 0.033.
    const double size = Settings.point_size, step = std::max(1.1 * Settings.label_size, size);
    double x = Index_Origin.X, y = Index_Origin.Y;
    for (const TIon& ion : List) {
        // A column ends once y falls below 1, and the next starts at the right edge of what is
        // drawn so far. From y = 1.8 with a step of 0.033, a column holds 25 rows. The header
        // update has to come before the extents are read, or the new column could land on the
        // previous one.
        if (y < 1) {
            Doc.Update_Header();
            double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            Doc.GetExtents(x0, y0, x1, y1);
            x = x1;
            y = Index_Origin.Y;
        }
        TZbObjectFactory::Save_Symbol(&Doc, Index_Layer, LType{psSolid, 1, ion.Color, 0}, x, y, ion.Symbol, size,
                                      size, 0, true);
        Plot_Diagram_Text(Index_Layer, x + 0.75 * size, y - 0.5 * Settings.label_size, 5, 0, 90, ion.ID,
                          Settings.label_color);
        y -= step;
    }
}

void THydrochem_Diagram_Kit::Plot_TDS_Scalebar()
{
    if (!Settings.plot_scalebar) return;
    const LType line{psSolid, 1, Settings.scalebar_color, 0};
    const double x0 = Scalebar_Origin.X, y0 = Scalebar_Origin.Y;
    TZbObjectFactory::Save_Line(&Doc, Scalebar_Layer, line, x0, y0, x0 + 0.5, y0, true);
    for (int k = 0; k <= 5; ++k)
        TZbObjectFactory::Save_Line(&Doc, Scalebar_Layer, line, x0 + 0.1 * k, y0, x0 + 0.1 * k, y0 + 0.02, true);
    Plot_Diagram_Text(Scalebar_Layer, x0 + 0.25, y0 - 0.06, 3, 1, 90, "Total Dissolved Solids",
                      Settings.scalebar_color);
    Plot_Diagram_Text(Scalebar_Layer, x0 + 0.25, y0 - 0.12, 3, 1, 90, Settings.tds_unit, Settings.scalebar_color);
    // The bar measures circle radius: its full length of 0.5 stands for the whole circle_scaler.
    // With a scaler of 5000 the tick at 0.2 reads 2000, and a sample with that TDS has a circle of
    // diameter 0.4.
    for (int k = 0; k <= 5; ++k)
        Plot_Diagram_Text(Scalebar_Layer, x0 + Scalebar_Label_Offset + 0.1 * k, y0 + 0.03, 4, 0, 0,
                          Float_To_Text(k * (Settings.circle_scaler / 5), 1), Settings.scalebar_color);
}

void THydrochem_Diagram_Kit::Plot_Diagram_Border(bool Update_Extents)
{
    // Callers that pass false rely on extents that are already current. The margin is added on all
    // four sides, so extents of 0 to 1 with a margin of 0.02 give a frame from -0.02 to 1.02.
    if (Update_Extents) Doc.Update_Header();
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    Doc.GetExtents(x0, y0, x1, y1);
    const double m = Border_Margin;
    const Rectangle_Type r{{{x0 - m, y0 - m, x1 + m, y1 + m}}};
    TZbObjectFactory::Save_Rectangle(&Doc, Border_Layer, Settings.border_ltype, r,
                                     {.Pattern_Number = 1, .Pattern_Size = 3.0});
}
