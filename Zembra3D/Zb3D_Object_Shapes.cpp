// The scene writer's solid glyphs, point clouds, orbs and triangle networks: "CONES", frusta,
// "HT_CUBE", "CUBES", "CYLINDERS", "DISKS", "ARROW", "OBLATES", "POINTS", "ORB" and "TRI_NET".
#include "Zembra3D/Zb3D_Object.h"

#include "core/Geometry.h"
#include "core/Geometry_Shapes.h"
#include "core/Vector3.h"
#include "gridding/Base64.h"
#include "platform/MemoryStream.h"
#include "settings/Settings.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Only Z decides, and NaN counts as no data because the comparison is negated. Cone, cubes_add and
// cylinders_add use this to drop a whole shape when either of its two points fails.
bool No_Data(const xyz_type& p) { return !(p.Z > No_Data_Limit); }

// A multiple of the 16-byte point record that Points counts by, so a full block holds 4096 whole
// records and none is split between blocks.
constexpr std::size_t Point_Block_Bytes = 65536;

void Add_Float(pugi::xml_node parent, const char* name, double v) { XML_Write_Float(parent, name, v); }

// The 32 points of the circle of radius r round centre, perpendicular to the axis (azimuth az,
// plunge pl), 11.25 degrees apart from the one above the axis.
std::array<xyz_type, 32> Frustum_Circle(const xyz_type& centre, double r, double az, double pl)
{
    // The four quarter points are placed first, at indexes 0, 8, 16 and 24; the loop below then
    // fills the gaps by repeated halving.
    std::array<xyz_type, 32> c{};
    Offset_XYZ_By_Azimuth_Inclination(centre, az, pl + 90, r, c[0]);
    Offset_XYZ_By_Azimuth_Inclination(centre, az + 90, 0, r, c[8]);
    Offset_XYZ_By_Azimuth_Inclination(centre, az, pl - 90, r, c[16]);
    Offset_XYZ_By_Azimuth_Inclination(centre, az - 90, 0, r, c[24]);
    // Each pass halves the spacing: step 8 fills indexes 4, 12, 20 and 28, step 4 fills 2, 6, 10
    // and so on, and step 2 fills the odd ones. That makes 4 + 4 + 8 + 16 = 32 points. A pass
    // relies on the points set by the one before it, so the steps must run downwards.
    for (int step = 8; step > 1; step /= 2) {
        for (int k = 0; k < 32; k += step) {
            xyz_type m;
            // The modulo closes the ring: with k = 24 and step 8 the neighbour is c[0].
            Midpoint_XYZ(c[k], c[(k + step) % 32], m);
            double a, p, len;
            // The midpoint of a chord lies inside the circle, at about 0.707 r on the first pass,
            // so only its direction from the centre is used and the point is then pushed out to
            // the full radius.
            XYZ_Azimuth_Plunge(centre, m, a, p, len);
            // With a radius of zero the midpoint falls on the centre and has no direction, so the
            // point becomes the centre itself. This lets one end of a frustum shrink to a tip.
            if (len > 0) Offset_XYZ_By_Azimuth_Inclination(centre, a, p, r, c[k + step / 2]);
            else c[k + step / 2] = centre;
        }
    }
    return c;
}

// Collects what a palette's scheme number selects, so that Orb and Triangle_Net can each make a
// single colour scheme call after their switch.
struct TScheme_Colors {
    TColorType Type;
    TColor Min, Mid, Max;
};

}  // namespace

// ---------------------------------------------------------------- cones and frusta

void Zb3D_Object::Cone(TScene_Element* pElem, const std::string& id, double radius, TColor fill_color,
                       const xyz_type& base, const xyz_type& top, double Opacity)
{
    if (No_Data(base) || No_Data(top)) return;
    TScene_Element* e = Item(pElem, "CONES", id);
    pugi::xml_node c = e->Node;
    save_opacity(e, Opacity);
    // Radius, opacity and fill sit on the CONES element, while the colour and the two end points
    // sit on the CONE child.
    Add_Float(c, "RADIUS", radius);
    XML_Write_Fill_Type(c, ftSolid, 1, 1);
    pugi::xml_node one = c.append_child("CONE");
    XML_Write_Color(one, fill_color, "COLOR");
    // BASE and TOP are separate child nodes, so each end is identified by its tag and not by the
    // order of the vertices.
    TScene_Element b{one.append_child("BASE")}, t{one.append_child("TOP")};
    vertex(&b, base);
    vertex(&t, top);
}

void Zb3D_Object::Conical_Frustum(TScene_Element* Primary_Node, const std::string& Name, bool Fill, bool Capped,
                                  TColor Color, const xyz_type& P1, const xyz_type& P2, double Radius1,
                                  double Radius2)
{
    double az, pl, len;
    XYZ_Azimuth_Plunge(P1, P2, az, pl, len);
    const std::array<xyz_type, 32> c1 = Frustum_Circle(P1, Radius1, az, pl);
    // Both circles use the azimuth and plunge of the same axis, so equal indexes face the same
    // way. Separate axes could twist the side panels between the ends.
    const std::array<xyz_type, 32> c2 = Frustum_Circle(P2, Radius2, az, pl);
    TScene_Element* g = group(Primary_Node, Name);
    for (int k = 0; k < 32; ++k) {
        const int n = (k + 1) % 32;
        // The corners go round the panel: along the first circle, across, back along the second.
        // Swapping c2[n] and c2[k] would cross the outline over itself. The index n wraps from 31
        // to 0 to close the side.
        Panel(g, "", Color, 1, Fill, c1[k], c1[n], c2[n], c2[k], 1);
    }
    // Caps are filled polygons, so an outlined frustum gets none even when Capped is set.
    if (!(Capped && Fill)) return;
    for (const auto* circle : {&c1, &c2}) {
        TScene_Element* p = polygon(g, "", Color, 100);
        for (const xyz_type& q : *circle) vertex(p, q);
    }
}

// ---------------------------------------------------------------- cubes

void Zb3D_Object::cube(TScene_Element* pElem, double x_min, double x_max, double y_min, double y_max, double z_min,
                       double z_max, const TCube_Style& Style)
{
    TScene_Element* g = group(pElem, "Cube");
    // The bottom corners in perimeter order. The face, the edge list and the extents below all
    // rely on this order.
    const xyz_type a{x_min, y_min, z_min}, b{x_min, y_max, z_min}, c{x_max, y_max, z_min}, d{x_max, y_min, z_min};
    if (Style.Fill) {
        TScene_Element* e = Item(g, "HT_CUBE", "Faces");
        pugi::xml_node h = e->Node;
        XML_Write_Color(h, Style.Fill_Color, "COLOR");
        save_opacity(e, 1);
        // The box is stored as its bottom face plus a height, and fabs keeps the height from being
        // negative when z_min and z_max arrive in reverse.
        Add_Float(h, "HEIGHT", std::fabs(z_max - z_min));
        save_rectangle_3d(e, a, b, c, d);
    }
    if (Style.Border) {
        const xyz_type at{x_min, y_min, z_max}, bt{x_min, y_max, z_max}, ct{x_max, y_max, z_max},
            dt{x_max, y_min, z_max};
        // Vertices are taken in pairs, so the 24 entries below make 12 edges: four round the
        // bottom, four round the top and four uprights. An entry removed or added alone would
        // break the pairing after it.
        pugi::xml_node l = Lines_Start(g, "Edges", Style.Border_Color, Style.Border_Thickness, psSolid)->Node;
        // The edges are written as they stand; the extents take the bottom face only.
        for (const xyz_type* q : {&a, &b, &b, &c, &c, &d, &d, &a, &at, &bt, &bt, &ct, &ct, &dt, &dt, &at, &a, &at,
                                  &b, &bt, &c, &ct, &d, &dt})
            XML_Write_Vertex(l, *q);
    }
    // Runs whether or not faces or edges were asked for, so a cube with neither still counts in
    // the extents.
    IncludePointsInDimensions(a, c);
    for (const xyz_type& q : {a, b, c, d}) IncludePointInDimensions(q);
}

TScene_Element* Zb3D_Object::cubes_start(TScene_Element* pElem, const std::string& name)
{
    TScene_Element* e = Item(pElem, "CUBES", name);
    save_opacity(e, 1);
    return e;
}

void Zb3D_Object::cubes_add(TScene_Element* pElem, TColor c_color, const xyz_type& pmin, const xyz_type& pmax)
{
    // Tested before the CUBE node is appended, so a rejected cube leaves no empty element behind.
    if (No_Data(pmin) || No_Data(pmax)) return;
    TScene_Element c{pElem->Node.append_child("CUBE")};
    XML_Write_Color(c.Node, c_color, "COLOR");
    // The two opposite corners define the box; vertex receives them as minimum and then maximum.
    vertex(&c, pmin);
    vertex(&c, pmax);
}

// ---------------------------------------------------------------- cylinders, disks, arrows

TScene_Element* Zb3D_Object::cylinders_start(TScene_Element* pElem, const std::string& name, bool capped,
                                             double Opacity)
{
    // Opacity and capping apply to the whole set, while colour and radius are given for each
    // cylinder in cylinders_add.
    TScene_Element* e = Item(pElem, "CYLINDERS", name);
    pugi::xml_node c = e->Node;
    save_opacity(e, Opacity);
    c.append_child("CAPPED").append_attribute("Enabled") = Bool_To_XML_Text(capped);
    return e;
}

void Zb3D_Object::cylinders_add(TScene_Element* pElem, TColor c_color, const xyz_type& p1, const xyz_type& p2,
                                double radius)
{
    if (No_Data(p1) || No_Data(p2)) return;
    pugi::xml_node c = pElem->Node.append_child("CYLINDER");
    XML_Write_Color(c, c_color, "COLOR");
    XML_Write_Vertex(c, p1);
    XML_Write_Vertex(c, p2);
    Add_Float(c, "RADIUS", radius);
    // The end points alone would leave out the body's width, so each end is widened by the radius
    // in X and Y. An end at X = 10 with radius 2 contributes 8 and 12.
    for (const xyz_type* p : {&p1, &p2}) {
        IncludePointInDimensions({p->X - radius, p->Y - radius, p->Z});
        IncludePointInDimensions({p->X + radius, p->Y + radius, p->Z});
    }
}

void Zb3D_Object::cylinder(TScene_Element* pElem, const std::string& name, bool capped, TColor c_color,
                           const xyz_type& p1, const xyz_type& p2, double radius, double Opacity)
{
    cylinders_add(cylinders_start(pElem, name, capped, Opacity), c_color, p1, p2, radius);
    for (const xyz_type* p : {&p1, &p2}) {
        IncludePointInDimensions({p->X - radius, p->Y - radius, p->Z});
        IncludePointInDimensions({p->X + radius, p->Y + radius, p->Z});
    }
}

void Zb3D_Object::disk(TScene_Element* pElem, const std::string& title, bool stretch, const xyz_type& pt,
                       double direction, double dip, TColor color, double thickness, double radius)
{
    TScene_Element* e = Item(pElem, "DISKS", title);
    pugi::xml_node d = e->Node;
    save_opacity(e, 1);
    d.append_child("STRETCH").append_attribute("Enabled") = Bool_To_XML_Text(stretch);
    pugi::xml_node one = d.append_child("DISK");
    XML_Write_Vertex(one, pt);
    Add_Float(one, "AZIMUTH", direction);
    // The dip describes the disk's plane but PLUNGE describes the axis at right angles to it,
    // hence the complement: a flat disk with dip 0 gets 90, dip 30 gets 60 and an upright disk
    // gets 0.
    Add_Float(one, "PLUNGE", 90 - dip);
    XML_Write_Color(one, color, "COLOR");
    Add_Float(one, "RADIUS", radius);
    Add_Float(one, "THICKNESS", thickness);
    // However the disk is turned, its rim lies at most one radius from the centre in X or Y, so
    // the box needs neither direction nor dip.
    IncludePointInDimensions({pt.X - radius, pt.Y - radius, pt.Z});
    IncludePointInDimensions({pt.X + radius, pt.Y + radius, pt.Z});
}

void Zb3D_Object::save_arrow(TScene_Element* pElem, const std::string& name, const xyz_type& pt, double azimuth,
                             double plunge, double length, double radius, TColor color)
{
    TScene_Element* e = Item(pElem, "ARROW", name);
    pugi::xml_node a = e->Node;
    // Only pt is passed as a vertex. The far end is not worked out here; it follows from the
    // azimuth, plunge and length written below.
    vertex(e, pt);
    Add_Float(a, "AZIMUTH", azimuth);
    Add_Float(a, "PLUNGE", plunge);
    Add_Float(a, "LENGTH", length);
    XML_Write_Color(a, color, "COLOR");
    Add_Float(a, "RADIUS", radius);
}

// ---------------------------------------------------------------- spheres

TScene_Element* Zb3D_Object::Spheres_Start(TScene_Element* pElem, const std::string& title)
{
    TScene_Element* e = Item(pElem, "OBLATES", title);
    pugi::xml_node o = e->Node;
    XML_Write_Fill_Type(o, ftSolid, 1, 1);
    return e;
}

void Zb3D_Object::save_oblate(TScene_Element* pElem, TColor color, const xyz_type& pt, double h_radius,
                              double v_radius)
{
    TScene_Element s{pElem->Node.append_child("SPHERE")};
    XML_Write_Color(s.Node, color, "COLOR");
    vertex(&s, pt);
    // Two children share the name RADIUS, so only their order separates them: horizontal first,
    // vertical second.
    Add_Float(s.Node, "RADIUS", h_radius);
    Add_Float(s.Node, "RADIUS", v_radius);
    // Two opposite corners of the bounding box are enough. A centre at the origin with radii 5 and
    // 2 gives (-5, -5, -2) and (5, 5, 2).
    IncludePointInDimensions({pt.X - h_radius, pt.Y - h_radius, pt.Z - v_radius});
    IncludePointInDimensions({pt.X + h_radius, pt.Y + h_radius, pt.Z + v_radius});
}

void Zb3D_Object::Spheres_Add(TScene_Element* pElem, const xyz_type& pt, TColor color, double h_radius,
                              double v_radius)
{
    save_oblate(pElem, color, pt, h_radius, v_radius);
}

void Zb3D_Object::Sphere(TScene_Element* pElem, const xyz_type& pt, TColor color, double h_radius, double v_radius,
                         const std::string& title)
{
    save_oblate(Spheres_Start(pElem, title), color, pt, h_radius, v_radius);
}

// ---------------------------------------------------------------- points, orbs, networks

TScene_Element* Zb3D_Object::Points(TScene_Element* pElem, const std::string& name, const TMemoryStream& PointRecs,
                                    const xyz_type& MinXYZ, const xyz_type& MaxXYZ)
{
    TScene_Element* e = Item(pElem, "POINTS", name);
    pugi::xml_node p = e->Node;
    // The limits are written as the caller gives them and are not computed from the records, so
    // the caller must keep them in step with PointRecs.
    Add_Float(p, "X_MIN", MinXYZ.X);
    Add_Float(p, "Y_MIN", MinXYZ.Y);
    Add_Float(p, "Z_MIN", MinXYZ.Z);
    Add_Float(p, "X_MAX", MaxXYZ.X);
    Add_Float(p, "Y_MAX", MaxXYZ.Y);
    Add_Float(p, "Z_MAX", MaxXYZ.Z);
    pugi::xml_node d = p.append_child("DATA");
    d.append_attribute("Encoded") = "Base64";
    const std::size_t size = static_cast<std::size_t>(PointRecs.Size());
    // Each record is taken as 16 bytes, and the integer division counts whole records only: 48
    // bytes give 3. A change to the record layout must change this divisor and keep
    // Point_Block_Bytes a multiple of it.
    d.append_attribute("Count") = static_cast<unsigned long long>(size / 16);
    for (std::size_t at = 0; at < size; at += Point_Block_Bytes) {
        // The minimum trims the last block: 100000 bytes are written as 65536 and then 34464. Each
        // block is encoded on its own and so must be decoded on its own. An empty stream writes a
        // DATA element with no BLOCK.
        const std::string text = Base64_Encode_Lines(PointRecs.Memory() + at, std::min(Point_Block_Bytes, size - at));
        d.append_child("BLOCK").text() = text.c_str();
    }
    return e;
}

void Zb3D_Object::Orb(TScene_Element* pElem, const std::string& name, const TMemoryStream& OrbData, double Radius,
                      const TPalette& Palette, double z_min, double z_max, double Opacity)
{
    // Table schemes take their colours from the table; their channels stay black.
    TScheme_Colors s{gcSolid, Palette.Min_Color, 0, 0};
    // Scheme 4 and any number not listed keep the starting value, a solid scheme in Min_Color.
    switch (Palette.Color_Scheme) {
    case 0: s = {gcMinMax, Palette.Min_Color, 0, Palette.Max_Color}; break;
    case 1: s = {gcMinMidMax, Palette.MMM_Min_Color, Palette.MMM_Mid_Color, Palette.MMM_Max_Color}; break;
    case 2: s = {gcLogical, Palette.False_Color, 0, Palette.True_Color}; break;
    case 3: s = {gcColorTable, 0, 0, 0}; break;
    case 5: s = {gcLithology, 0, 0, 0}; break;
    case 6: s = {gcStratigraphy, 0, 0, 0}; break;
    case 7: s = {gcZerezIviriTable, 0, 0, 0}; break;
    case 8: s = {gcLithTable, 0, 0, 0}; break;
    case 9: s = {gcStratTable, 0, 0, 0}; break;
    case 10: s = {gcZerezIviriigraphy, 0, 0, 0}; break;
    case 11: s = {gcWellConstruction, 0, 0, 0}; break;
    default: break;
    }
    TScene_Element* e = Item(pElem, "ORB", name);
    pugi::xml_node o = e->Node;
    save_opacity(e, Opacity);
    Add_Float(o, "RADIUS", Radius);
    double minor = 0, major = 0;
    Nice_Tick_Intervals(z_min, z_max, 20, minor, major);
    // s.Min is passed twice, as the solid colour and as the low end of the range, which is how the
    // gcSolid fallback gets its colour. Of the two tick intervals only minor is used.
    XML_Write_Color_Scheme(o, s.Type, Palette.Table_Name, Int_To_3DColor(s.Min), z_min, z_max, Int_To_3DColor(s.Min),
                           Int_To_3DColor(s.Mid), Int_To_3DColor(s.Max), minor, Palette.Cycles, nullptr);
    XML_Write_Filter(o, false, z_min, z_max);
    // The data goes in as one text, not in blocks as in Points. The encoded string is a temporary
    // that lasts until the end of this statement, after pugixml has copied it.
    o.append_child("ORBDATA").text() =
        Base64_Encode_Lines(OrbData.Memory(), static_cast<std::size_t>(OrbData.Size())).c_str();
}

void Zb3D_Object::Triangle_Net(TScene_Element* pElem, const std::string& group_name,
                               const std::vector<triangle_type>& TIN, const TPalette& Palette, double gmin, double gmax,
                               const TTriangle_Net_Style& Style)
{
    // Must come before the interval is worked out, so that a net whose values are all equal does
    // not hand Legend_3D_Interval an empty range.
    Widen_Constant_Range(gmin, gmax);
    const double interval = Legend_3D_Interval(gmin, gmax);
    TScheme_Colors s{gcSolid, Palette.Min_Color, Palette.MMM_Min_Color, Palette.Max_Color};
    // Schemes 0 and 3 change only the type and keep the colours set above; 1 and 2 replace them
    // all. Numbers above 3 stay solid here, although Orb maps several of them to table schemes.
    switch (Palette.Color_Scheme) {
    case 0: s.Type = gcMinMax; break;
    case 1: s = {gcMinMidMax, Palette.MMM_Min_Color, Palette.MMM_Mid_Color, Palette.MMM_Max_Color}; break;
    case 2: s = {gcLogical, Palette.False_Color, Palette.MMM_Min_Color, Palette.True_Color}; break;
    case 3: s.Type = gcColorTable; break;
    default: break;
    }
    TScene_Element* g = group(pElem, group_name);
    // TRI_NET is appended directly to the group's node, so its Enabled attribute and NAME are
    // written by hand.
    pugi::xml_node t = g->Node.append_child("TRI_NET");
    t.append_attribute("Enabled") = "true";
    t.append_child("NAME").text() = "Triangle Network";
    XML_Write_Fill_Style(t, Style.Fill_Style, 1, 1);
    // The solid colour comes from Style.Fill_Color and not from the palette, unlike in Orb.
    XML_Write_Color_Scheme(t, s.Type, Palette.Table_Name, Int_To_3DColor(Style.Fill_Color), gmin, gmax,
                           Int_To_3DColor(s.Min), Int_To_3DColor(s.Mid), Int_To_3DColor(s.Max), interval,
                           Palette.Cycles, nullptr);
    t.append_child("SMOOTH_FILL").append_attribute("Enabled") = "true";
    pugi::xml_node n = t.append_child("NETWORK");
    n.append_attribute("Enabled") = Bool_To_XML_Text(Style.Network);
    n.append_attribute("COLOR") = static_cast<long long>(Style.Network_Color);
    XML_Write_Filter(t, false, gmin, gmax);
    std::string text;
    // The encoder keeps a reference to text and appends to it, so text must outlive it. Encoding
    // triangle by triangle avoids a second full copy of the net as raw doubles.
    TBase64_Line_Encoder enc(text);
    for (const triangle_type& tr : TIN) {
        // The reader depends on this layout: x, y, z and g for each corner in turn. The 12 doubles
        // take 96 bytes, a multiple of 3, so each triangle fills whole Base64 groups, 128
        // characters before line breaks.
        const double v[12] = {tr.x1, tr.y1, tr.z1, tr.g1, tr.x2, tr.y2, tr.z2, tr.g2, tr.x3, tr.y3, tr.z3, tr.g3};
        enc.Append_Doubles(v, 12);
    }
    // Anything the encoder still holds is written out here, so text must not be read earlier. An
    // empty TIN still gets its TRIANGLES element.
    enc.Finish();
    t.append_child("TRIANGLES").text() = text.c_str();
}
