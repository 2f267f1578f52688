// The scene writer's line work, flat polygons, triangles, captions, the title and vector
// symbols: "LINES", "POLYLINE", "POLYGON", "TRIANGLE", "TRI_LIST", "BMPTEXT" and "LABEL".
#include "Zembra3D/Zb3D_Object.h"

#include "core/Conversions.h"
#include "core/Geometry.h"
#include "modelling/Solid_Core.h"
#include "settings/Settings.h"
#include "symbols/SymbolFile.h"
#include "symbols/Table_Paths.h"

#include <cmath>
#include <cstdio>

namespace {

// The negated comparison also catches NaN, which fails every ordered comparison; writing Z <=
// No_Data_Limit would let it through. A Z equal to the limit counts as no data, and X and Y are
// not looked at.
bool No_Data(const xyz_type& p) { return !(p.Z > No_Data_Limit); }

// Fixed point with at most 6 decimals, trailing zeros dropped but one digit kept.
std::string Offset_Text(double v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.6f", v);
    // The loop stops at a zero that follows the point, so 1.5 goes from "1.500000" to "1.5" and 2
    // goes from "2.000000" to "2.0".
    std::string s = buf;
    while (s.size() > 1 && s.back() == '0' && s[s.size() - 2] != '.') s.pop_back();
    // A tiny negative such as -0.0000001 prints as "-0.000000" and trims to "-0.0"; the sign is
    // dropped so that it matches a true zero.
    if (s == "-0.0") s = "0.0";
    return s;
}

double Compass(double azimuth)
{
    // fmod keeps the sign of its first argument, so a negative azimuth needs one more turn: -90
    // stays -90 and becomes 270, while 450 becomes 90 directly.
    double a = std::fmod(azimuth, 360.0);
    return a < 0 ? a + 360.0 : a;
}

}  // namespace

void Zb3D_Object::update_from_solid(const TSolid& solid)
{
    // Each side is offered to the scene extents one grid spacing beyond the solid. An X_Min of 100
    // with a spacing of 10 is offered as 90, and an X_Max of 200 as 210.
    Widen(zb3d_x_min, zb3d_x_max, solid.X_Min - solid.X_Spacing);
    Widen(zb3d_x_min, zb3d_x_max, solid.X_Max + solid.X_Spacing);
    Widen(zb3d_y_min, zb3d_y_max, solid.Y_Min - solid.Y_Spacing);
    Widen(zb3d_y_min, zb3d_y_max, solid.Y_Max + solid.Y_Spacing);
    Widen(zb3d_z_min, zb3d_z_max, solid.Z_Min - solid.Z_Spacing);
    Widen(zb3d_z_min, zb3d_z_max, solid.Z_Max + solid.Z_Spacing);
}

// ---------------------------------------------------------------- lines

TScene_Element* Zb3D_Object::Lines_Start(TScene_Element* pElem, const std::string& name, TColor color,
                                         std::int32_t thickness, TPenStyle linestyle)
{
    // Colour, width and pen style belong to the whole LINES element, so segments that differ in
    // any of these need an element of their own. The vertices that follow are read in pairs, one
    // pair for each segment.
    TScene_Element* e = Item(pElem, "LINES", name);
    pugi::xml_node l = e->Node;
    XML_Write_Color(l, color, "COLOR");
    l.append_child("LINE_WIDTH").text() = thickness;
    XML_Write_Pen_Style(l, static_cast<std::int8_t>(linestyle));
    return e;
}

void Zb3D_Object::lines_add(TScene_Element* pElem, const xyz_type& p1, const xyz_type& p2)
{
    // Both ends are tested before either is written. Dropping just one vertex would shift the
    // pairing of all later segments in the same LINES element.
    if (No_Data(p1) || No_Data(p2)) return;
    vertex(pElem, p1);
    vertex(pElem, p2);
}

void Zb3D_Object::line(TScene_Element* pElem, const std::string& name, TColor color, std::int32_t thickness,
                       TPenStyle linestyle, const xyz_type& p1, const xyz_type& p2)
{
    lines_add(Lines_Start(pElem, name, color, thickness, linestyle), p1, p2);
    IncludePointsInDimensions(p1, p2);
}

TScene_Element* Zb3D_Object::Shaded_Item(TScene_Element* pElem, const char* tag, const std::string& name,
                                         TColor color, double opacity)
{
    // Shared by polygon and TriList_Start, which differ only in the tag. The element comes back
    // without vertices, and the caller adds them in the order its tag needs.
    TScene_Element* e = Item(pElem, tag, name);
    XML_Write_Color(e->Node, color, "COLOR");
    save_opacity(e, opacity);
    return e;
}

TScene_Element* Zb3D_Object::polygon(TScene_Element* pElem, const std::string& name, TColor color,
                                     double transparency)
{
    return Shaded_Item(pElem, "POLYGON", name, color, transparency);
}

TScene_Element* Zb3D_Object::TriList_Start(TScene_Element* pElem, const std::string& name, TColor color,
                                           double Opacity)
{
    return Shaded_Item(pElem, "TRI_LIST", name, color, Opacity);
}

void Zb3D_Object::Panel(TScene_Element* pElem, const std::string& name, TColor color, std::int32_t thickness,
                        bool fill, const xyz_type& p1, const xyz_type& p2, const xyz_type& p3, const xyz_type& p4,
                        double Opacity)
{
    // One corner without data drops the whole panel, filled or outlined, before any element is
    // created.
    if (No_Data(p1) || No_Data(p2) || No_Data(p3) || No_Data(p4)) return;
    if (fill) {
        // The strip's two triangles cover the panel; a filled panel does not widen the extents.
        TScene_Element* t = TriList_Start(pElem, name, color, Opacity);
        // A strip builds a triangle from each run of three vertices, so p1, p2, p4, p3 gives
        // p1-p2-p4 and p2-p4-p3, which meet along p2-p4. In perimeter order the two triangles
        // would overlap and leave part of the panel open.
        for (const xyz_type& q : {p1, p2, p4, p3}) XML_Write_Vertex(t->Node, q);
        return;
    }
    TScene_Element* l = Lines_Start(pElem, name, color, thickness, psSolid);
    // The corners must come in perimeter order; the last segment returns from p4 to p1 to close
    // the outline.
    lines_add(l, p1, p2);
    lines_add(l, p2, p3);
    lines_add(l, p3, p4);
    lines_add(l, p4, p1);
}

void Zb3D_Object::triangle(TScene_Element* pElem, const std::string&, const xyz_type& p1, const xyz_type& p2,
                           const xyz_type& p3, const TTriangle_Style& Style)
{
    // Fill and Plot_Lines are independent, so one call can write a TRIANGLE, a LINES outline, both
    // or neither. Triangle below writes exactly one of the two.
    if (Style.Fill) {
        pugi::xml_node t = pElem->Node.append_child("TRIANGLE");
        t.append_attribute("Enabled") = "true";
        // A local wrapper lets save_opacity and vertex work on a node that was appended directly.
        // An xml_node is only a handle, so the content stays in the document when the wrapper goes
        // out of scope.
        TScene_Element e{t};
        save_opacity(&e, Style.Opacity);
        t.append_child("NAME");
        XML_Write_Color(t, Style.Fill_Color, "COLOR");
        XML_Write_Float(t, "THICKNESS", Style.Fill_Thickness);
        for (const xyz_type& q : {p1, p2, p3}) vertex(&e, q);
    }
    if (Style.Plot_Lines) {
        // The outline hangs from pElem beside the TRIANGLE and not inside it, with its own colour
        // and thickness.
        TScene_Element* l = Lines_Start(pElem, "", Style.Line_Color, Style.Line_Thickness, psSolid);
        lines_add(l, p1, p2);
        lines_add(l, p2, p3);
        lines_add(l, p3, p1);
    }
}

void Zb3D_Object::Triangle(TScene_Element* pElem, const std::string& name, TColor color, std::int32_t thickness,
                           double tri_thick, bool fill, const xyz_type& p1, const xyz_type& p2, const xyz_type& p3,
                           double Opacity)
{
    if (fill) {
        pugi::xml_node t = pElem->Node.append_child("TRIANGLE");
        t.append_attribute("Enabled") = "true";
        TScene_Element e{t};
        save_opacity(&e, Opacity);
        // The conditional yields a temporary string that lives until the end of the statement,
        // long enough for pugixml to copy the characters.
        t.append_child("NAME").text() = (name.empty() ? "Triangle" : name).c_str();
        XML_Write_Color(t, color, "COLOR");
        XML_Write_Float(t, "THICKNESS", tri_thick);
        for (const xyz_type& q : {p1, p2, p3}) vertex(&e, q);
        // Returning here keeps the filled form free of an outline; the thickness parameter matters
        // only for the outline below, and tri_thick only for the fill.
        return;
    }
    TScene_Element* l = Lines_Start(pElem, name.empty() ? "Triangle Outline" : name, color, thickness, psSolid);
    lines_add(l, p1, p2);
    lines_add(l, p2, p3);
    lines_add(l, p3, p1);
}

void Zb3D_Object::save_fence_panel_perimeter(TScene_Element* pElem, double x1, double y1, double x2, double y2,
                                             double z_min, double z_max)
{
    // Turns two map points and a Z range into four corners in perimeter order: up at the first
    // point, across the top, then down at the second point.
    save_fence_panel_perimeter(pElem, x1, y1, z_min, x1, y1, z_max, x2, y2, z_max, x2, y2, z_min);
}

void Zb3D_Object::save_fence_panel_perimeter(TScene_Element* pElem, double x1, double y1, double z1, double x2,
                                             double y2, double z2, double x3, double y3, double z3, double x4,
                                             double y4, double z4)
{
    // The outline is off unless the setting turns it on, so by default the call leaves the scene
    // untouched.
    if (!Read_Opt_Bool("FENCE_OPTIONS", "PLOT_OUTLINE", false)) return;
    TScene_Element* p = polyline(pElem, "Outline", Read_Opt_LType("FENCE_OPTIONS", "OUTLINE_STYLE"));
    const xyz_type first{x1, y1, z1};
    // A polyline does not close itself, so the first corner is repeated at the end, giving five
    // vertices for four sides.
    for (const xyz_type& q : {first, xyz_type{x2, y2, z2}, xyz_type{x3, y3, z3}, xyz_type{x4, y4, z4}, first})
        vertex(p, q);
}

// ---------------------------------------------------------------- captions and title

TScene_Element* Zb3D_Object::labs_start(TScene_Element* pElem, const std::string& name, const Font3d& font,
                                        bool plot_leaders, std::int32_t angle, double vert_offset)
{
    // Font, leader lines, offset and angle are set once for the element; each labs_add then adds
    // one caption that shares them. Captions that need another font or angle need another
    // labs_start.
    TScene_Element* e = Item(pElem, "BMPTEXT", name);
    pugi::xml_node b = e->Node;
    save_font(e, font.name, font.size, font.color);
    b.append_child("TRANSPARENCY").text() = "1";
    b.append_child("LEADER_LINES").append_attribute("Enabled") = Bool_To_XML_Text(plot_leaders);
    b.append_child("OFFSET").text() = Offset_Text(vert_offset).c_str();
    b.append_child("ANGLE").text() = angle;
    return e;
}

void Zb3D_Object::labs_add(TScene_Element* pElem, const std::string& st, const xyz_type& p1, const xyz_type& p2)
{
    TScene_Element t{pElem->Node.append_child("TEXT_DATA")};
    t.Node.append_child("CAPTION").text() = st.c_str();
    // The vertices go out as p2 and then p1, the reverse of the parameter order. Nothing written
    // here tells them apart except that order, so swapping the lines would change the meaning of
    // the output.
    vertex(&t, p2);
    vertex(&t, p1);
}

void Zb3D_Object::Lab(TScene_Element* pElem, const xyz_type& p1, const xyz_type& p2, const std::string& st,
                      const Font3d& font, bool plot_leader, std::int32_t angle)
{
    // Without text no BMPTEXT element is made at all. Otherwise the caption also serves as the
    // element's name, and the vertical offset is zero.
    if (st.empty()) return;
    labs_add(labs_start(pElem, st, font, plot_leader, angle, 0), st, p1, p2);
}

void Zb3D_Object::save_text(TScene_Element* pElem, const xyz_type& p1, const xyz_type& p2, const Font3d& font,
                            bool plot_leaders, TColor, const std::string& st)
{
    // The element is named "Text" whatever the caption says, and an empty caption is still
    // written, whereas Lab returns early.
    labs_add(labs_start(pElem, "Text", font, plot_leaders, 0, 0), st, p1, p2);
}

void Zb3D_Object::Title(const std::string& caption, std::int32_t position, bool AutoColor, const Font3d& Font,
                        TFontStyleSet font_style, double H_Offset, double V_Offset)
{
    if (caption.empty()) return;
    // The title goes under the writer's own LgndNode and not under an element chosen by the
    // caller, so LgndNode must be set before this call.
    pugi::xml_node l = LgndNode->Node.append_child("LABEL");
    l.append_attribute("Enabled") = "true";
    l.append_attribute("TITLE") = caption.c_str();
    l.append_attribute("AutoColor") = Bool_To_XML_Text(AutoColor);
    l.append_attribute("CAPTION") = caption.c_str();
    // Only 0 to 8 go to XML_Write_Label_Position. Any other number, such as -1 or 9, takes the
    // else branch, which sets the POSITION attribute itself.
    if (position >= 0 && position <= 8) XML_Write_Label_Position(l, position);
    else l.append_attribute("POSITION") = "";
    XML_Write_Font(l, Font.name, Font.size, Font.color, Font_Style_To_Flags(font_style));
    XML_Write_Float(l, "HORIZONTAL_OFFSET", H_Offset);
    XML_Write_Float(l, "VERTICAL_OFFSET", V_Offset);
}

// ---------------------------------------------------------------- symbols

void Zb3D_Object::symbol(TScene_Element* pElem, const xyz_type& symloc, std::int32_t symbol_number,
                         TColor symbol_color, std::int32_t symbol_thickness, double symbol_size,
                         bool symbol_horizontal, double symbol_direction, double symbol_angle)
{
    // All strokes of the symbol share this one LINES element, and so one colour and thickness.
    TScene_Element* l = Lines_Start(pElem, "Symbol", symbol_color, symbol_thickness, psSolid);
    TSymbolFile library(Get_Symbol_Table_Path());
    library.Load(symbol_number);
    const double direction = Compass(symbol_direction);
    // Maps a point of the symbol's own drawing plane to the scene. A horizontal symbol is turned
    // within the XY plane; any other stands upright along its direction and is then tilted.
    auto place = [&](double sx, double sy) -> xyz_type {
        if (symbol_horizontal) {
            // Compass angles run clockwise from +Y but the rotation runs counterclockwise from +X,
            // hence 90 minus the direction. Direction 90 gives t = 0 and leaves sx along +X;
            // direction 0 gives t = 90 degrees and puts sx along +Y. symbol_angle plays no part in
            // this branch.
            const double t = (90.0 - direction) * Deg_To_Rad;
            return {symloc.X + sx * std::cos(t) - sy * std::sin(t), symloc.Y + sy * std::cos(t) + sx * std::sin(t),
                    symloc.Z};
        }
        const double d = direction * Deg_To_Rad;
        // Upright, the symbol's x runs along the compass direction and its y becomes height. With
        // direction 90, the point (3, 2) becomes 3 along X and 2 up.
        const xyz_type v{sx * std::sin(d), sx * std::cos(d), sy};
        const double length = std::sqrt(v.X * v.X + v.Y * v.Y + v.Z * v.Z);
        const double horizontal = std::hypot(v.X, v.Y);
        // The symbol's origin has length zero, and the test avoids dividing by it.
        const double inclination = length > 0 ? std::asin(v.Z / length) : 0.0;
        // The tilt is added to the point's inclination while its distance from symloc is kept. For
        // sx = 1, sy = 0 and an angle of 30, the point lands 0.866 out and 0.5 up.
        const double tilted = inclination + symbol_angle * Deg_To_Rad;
        // X comes first in atan2 on purpose: that measures the angle from +Y towards +X, matching
        // the sin for X and cos for Y used in the result.
        const double azimuth = std::atan2(v.X, v.Y);
        // A zero vector keeps no azimuth; a vertical one keeps the symbol's direction.
        const double a = horizontal > 0 ? azimuth : d;
        return {symloc.X + length * std::cos(tilted) * std::sin(a), symloc.Y + length * std::cos(tilted) * std::cos(a),
                symloc.Z + length * std::sin(tilted)};
    };
    // total_segments comes from the loaded record, so it is capped at the size of the segment
    // array to keep the loop inside it. A zero or negative count draws nothing.
    const int strokes = std::min<int>(library.symbol.total_segments, Symbol_Record_Segments);
    for (int k = 0; k < strokes; ++k) {
        const symbol_segment& s = library.symbol.segment[k];
        // Ten symbol units span symbol_size. With a size of 50 the factor is 5, so a coordinate of
        // 4 lies 20 scene units from symloc.
        const double f = 0.1 * symbol_size;
        vertex(l, place(s.x1 * f, s.y1 * f));
        vertex(l, place(s.x2 * f, s.y2 * f));
    }
}
