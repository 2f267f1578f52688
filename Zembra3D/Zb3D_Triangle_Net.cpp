/*
 * Keeps a triangulated surface as raw records, cuts it into pieces along the colour class bounds
 * and draws these with an optional wire net. Tris is the source: BuildTriList derives the pieces,
 * their normals and the extents from it, passing each record through SplitTriangle to AddTriangle.
 * The cutting asks ColorTable for bounds, so the table must be filled first, and a change to table
 * or records calls for a new BuildTriList. Draw takes the surface from the pieces but the net from
 * the records. Positions stay in file axes until they are drawn, when elevation becomes the second
 * coordinate.
 */
#include "Zembra3D/Zb3D_Triangle_Net.h"

#include "Zembra3D/DrawGL.h"
#include "Zembra3D/Item_Scheme.h"
#include "Zembra3D/World_Dim.h"
#include "core/Conversions.h"
#include "core/Geometry.h"
#include "core/Geometry_Shapes.h"
#include "gridding/Base64.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

TVector3 Lerp(const TVector3& p, const TVector3& q, double t)
{
    // t = 0 gives p and t = 1 gives q; t is not clamped, so callers must pass a fraction between
    // the two.
    return {p.X + t * (q.X - p.X), p.Y + t * (q.Y - p.Y), p.Z + t * (q.Z - p.Z)};
}

// The value just inside the next class above a bound.
double Nudge(double b) { return b > 0 ? b * 1.0000001 : b < 0 ? b * 0.9999999 : 1e-8; }

}  // namespace

// AddTriangle keeps a piece when its area times TriCutoff exceeds 1e-7: that means an area above
// 1e-18 in decimal degrees and above 1e-7 otherwise. Without a parent frame the factor is 1.
T3DTriangleNet::T3DTriangleNet(T3DKey AKey, const std::string& AnID, TScene_Tree_Node* AParent)
    : T3DBase(AKey, AnID, AParent)
{
    // Areas in square degrees are tiny: the degenerate test scales them first.
    TriCutoff = ParentFrame && ParentFrame->XY_Decimal_Degrees() ? 1e11 : 1;
}

triangle_type T3DTriangleNet::Record(std::size_t k) const
{
    // k is not checked and must be below Record_Count(). Record 2 starts at byte 192 and its
    // second corner at byte 224, since a corner takes 32 bytes.
    double v[12];
    const std::uint8_t* p = Tris.data() + k * Record_Size;
    for (int i = 0; i < 12; ++i) v[i] = Read_LE_Double(p + 8 * i);
    return {v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11]};
}

bool T3DTriangleNet::XMLRead(pugi::xml_node PXNode)
{
    T3DBase::XMLRead(PXNode);
    for (pugi::xml_node c : PXNode.children()) {
        if (Read_Common_Child(c)) continue;
        if (XML_Name_Is(c, "FILL_TYPE")) {
            // LineWidth is a float, so a double stands in for it during the read and is narrowed
            // afterwards. The point size is dropped; XMLWrite puts 0 in its place.
            double point_size = 0, width = LineWidth;
            FillType = XML_Read_Fill_Type(c, point_size, width);
            LineWidth = static_cast<float>(width);
        } else if (XML_Name_Is(c, "COLOR_SCHEME")) {
            // The gmin and gmax read here serve the first LoadColorTable; BuildTriList then
            // replaces them with the range of the corner values.
            ColorType = XML_Read_Color_Scheme(c, ColorTabName, FillColor, gmin, gmax, MinColor, MidColor, MaxColor,
                                              ValueInterval, Cycles, ColorTable.FColorEntrys);
        } else if (XML_Name_Is(c, "SMOOTH_FILL")) SmoothFill = XML_Read_Enabled(c);
        else if (XML_Name_Is(c, "FILTER")) GFilter = XML_Read_Filter(c, MinFilter, MaxFilter);
        else if (XML_Name_Is(c, "TRANSPARENCY")) SetTransparency(XML_Read_Float_Range(c, 0, 1));
        else if (XML_Name_Is(c, "NETWORK")) {
            // A missing attribute counts as net off or colour 0, so an earlier setting does not
            // survive a NETWORK element that leaves it out.
            pugi::xml_attribute on = c.attribute("Enabled"), color = c.attribute("COLOR");
            DisplayNet = Strict_Bool_Text(on ? on.value() : "False");
            NetColor = static_cast<TColor>(Val_Text_To_Int(color ? color.value() : "0"));
        } else if (XML_Name_Is(c, "TRIANGLES")) {
            Tris.clear();
            // The decoder appends, hence the clear before it. 200 decoded bytes make 2 records,
            // and the resize cuts them to 192.
            Base64_Decode_Append(c.text().get(), Tris);
            // Only whole records: a trailing part would be written back as if it were data.
            Tris.resize(Record_Count() * Record_Size);
        }
    }
    return !Tris.empty();
}

void T3DTriangleNet::XMLWrite(pugi::xml_node PXNode)
{
    pugi::xml_node e = Write_Common_Element(PXNode, "TRI_NET");
    XML_Write_Fill_Type(e, FillType, 0, LineWidth);
    // Entries are written out just for gcColorTable; for the other types a null pointer is passed
    // and the range, colours and interval describe the scheme.
    XML_Write_Color_Scheme(e, ColorType, ColorTabName, FillColor, gmin, gmax, MinColor, MidColor, MaxColor,
                           ValueInterval, Cycles, ColorType == gcColorTable ? &ColorTable.FColorEntrys : nullptr);
    e.append_child("SMOOTH_FILL").append_attribute("Enabled") = Bool_To_XML_Text(SmoothFill);
    XML_Write_Filter(e, GFilter, MinFilter, MaxFilter);
    XML_Write_Float(e, "TRANSPARENCY", Transparency());
    pugi::xml_node n = e.append_child("NETWORK");
    n.append_attribute("Enabled") = Bool_To_XML_Text(DisplayNet);
    n.append_attribute("COLOR") = std::to_string(NetColor).c_str();
    // The records go out as they stand now, so positions changed by AdjustCoordinates are saved in
    // their converted form. The cut pieces are not saved.
    e.append_child("TRIANGLES").text() = Base64_Encode_Lines(Tris.data(), Tris.size()).c_str();
}

void T3DTriangleNet::LoadColorTable()
{
    Resolve_Ramp_Scheme(ColorType, ValueInterval, gmin, gmax, MinColor, MaxColor, Cycles);
    // Without a usable range the table is not rebuilt and keeps the entries it had; TableLoaded
    // then depends on whether there were any.
    double lo = 0, hi = 0, interval = 0;
    // Only the built schemes: a network has no table files of its own.
    if (Scheme_Build_Range(gmin, gmax, ValueInterval, lo, hi, interval))
        ColorTable.Build(lo, hi, ColorType, interval, FillColor, MinColor, MidColor, MaxColor, Cycles, ColorTabName,
                         true);
    TableLoaded = ColorTable.GetCount() > 0;
}

void T3DTriangleNet::BuildTriList()
{
    // The lists and TriCount must be reset together, because AddTriangle compares the count with
    // the list size to decide when to grow.
    TriList.clear();
    Normals.clear();
    TriCount = 0;
    Init_Real_Range(xmin, xmax);
    Init_Real_Range(ymin, ymax);
    Init_Real_Range(zmin, zmax);
    Init_Real_Range(gmin, gmax);
    for (std::size_t k = 0; k < Record_Count(); ++k) {
        const triangle_type t = Record(k);
        // Ranges come from the uncut records, before any class or value filter, so a record that
        // yields no piece still counts towards the extents.
        for (double x : {t.x1, t.x2, t.x3}) Update_Real_Range(xmin, xmax, x);
        for (double y : {t.y1, t.y2, t.y3}) Update_Real_Range(ymin, ymax, y);
        for (double z : {t.z1, t.z2, t.z3}) Update_Real_Range(zmin, zmax, z);
        for (double g : {t.g1, t.g2, t.g3}) Update_Real_Range(gmin, gmax, g);
        SplitTriangle({t.x1, t.y1, t.z1}, t.g1, {t.x2, t.y2, t.z2}, t.g2, {t.x3, t.y3, t.z3}, t.g3);
    }
    // AddTriangle grows the lists in blocks of TriStep; this removes the unused tail so that both
    // end with exactly TriCount entries.
    TriList.resize(static_cast<std::size_t>(TriCount));
    Normals.resize(static_cast<std::size_t>(TriCount));
    grange = gmax - gmin;
}

void T3DTriangleNet::SplitTriangle(TVector3 a, double ga, TVector3 b, double gb, TVector3 c, double gc)
{
    Split_Triangle(a, ga, b, gb, c, gc, 0);
}

// Cuts off the part belonging to the lowest corner's class, stores it, and calls itself on what
// remains above the bound until all three corners share a class.
void T3DTriangleNet::Split_Triangle(TVector3 a, double ga, TVector3 b, double gb, TVector3 c, double gc, int depth)
{
    // Each level starts one class higher; a bound that cannot be stepped over (a value too small
    // to nudge, classes out of order) must not recurse for ever.
    if (depth > ColorTable.GetCount() + 1) return;
    int ia = ColorTable.Index(ga), ib = ColorTable.Index(gb), ic = ColorTable.Index(gc);
    if (ia == -1 && ib == -1 && ic == -1) return;
    // A triangle is dropped here just when all three corner classes are filtered; one with mixed
    // classes goes on to be cut.
    if (ColorTable.GetColorEntry(ia).Filtered && ColorTable.GetColorEntry(ib).Filtered &&
        ColorTable.GetColorEntry(ic).Filtered)
        return;
    if (ia == ib && ib == ic) {
        AddTriangle(a, b, c, (ga + gb + gc) / 3);
        return;
    }
    // Sorts the corners so that ga <= gb <= gc, moving the class indexes along with them. This
    // loses the original winding, which is why AddTriangle orients each piece afresh.
    if (gb < ga) std::swap(a, b), std::swap(ga, gb), std::swap(ia, ib);
    if (gc < ga) std::swap(a, c), std::swap(ga, gc), std::swap(ia, ic);
    if (gc < gb) std::swap(b, c), std::swap(gb, gc), std::swap(ib, ic);
    // Index -1 is treated as lying below the first class, so the cut is then made at that class's
    // lower bound.
    const auto bound = [&](int k) {
        return k == -1 ? ColorTable.GetColorEntry(0).min : ColorTable.GetColorEntry(k).max;
    };
    // The stored piece uses the bound itself, but the remainder starts a little above it, so that
    // it is not looked up in the class just left: 10 becomes 10.000001 and -10 becomes -9.999999.
    const double beta = bound(ia), up = Nudge(beta);
    if (ia == ib) {
        // Two corners lie below the bound, leaving a four-sided part that takes two pieces. With
        // values 4, 6, 16 and bound 10, A is halfway along a-c and B at 0.4 of b-c; the pieces get
        // 8 and 6.67. Unequal classes imply unequal values, so the divisors are not zero.
        const TVector3 A = Lerp(a, c, (beta - ga) / (gc - ga)), B = Lerp(b, c, (beta - gb) / (gc - gb));
        AddTriangle(a, A, B, (ga + 2 * beta) / 3);
        AddTriangle(a, b, B, (ga + gb + beta) / 3);
        Split_Triangle(A, up, B, up, c, gc, depth + 1);
    } else {
        // One corner lies below the bound. With values 4, 16, 18 and bound 10, B is halfway along
        // a-b and A at 6/14 of a-c; the tip gets 8. The four-sided remainder is split along B-c
        // and both halves are cut further.
        const TVector3 A = Lerp(a, c, (beta - ga) / (gc - ga)), B = Lerp(a, b, (beta - ga) / (gb - ga));
        AddTriangle(a, A, B, (ga + 2 * beta) / 3);
        Split_Triangle(A, up, B, up, c, gc, depth + 1);
        Split_Triangle(b, gb, B, up, c, gc, depth + 1);
    }
}

void T3DTriangleNet::AddTriangle(TVector3 p0, TVector3 p1, TVector3 p2, double g)
{
    // Not "> 1e-7" fails for a NaN corner too: such a triangle cannot be drawn.
    const double area = Triangle_Area_3D({p0.X, p0.Y, p0.Z}, {p1.X, p1.Y, p1.Z}, {p2.X, p2.Y, p2.Z});
    if (!(std::fabs(area * TriCutoff) > 1e-7)) return;
    if (TriCount >= static_cast<int>(TriList.size())) {
        TriList.resize(TriList.size() + static_cast<std::size_t>(TriStep));
        Normals.resize(TriList.size());
    }
    // The normal is worked out in drawing axes, where Y is elevation, while the piece is stored in
    // file axes.
    const auto drawn = [](const TVector3& p) { return TVector3{p.X, p.Z, p.Y}; };
    TFVector3 n = Plane_Normal_F(drawn(p0), drawn(p1), drawn(p2));
    // Exchanging two corners reverses the winding and so the normal. A vertical piece has n.Y = 0
    // and keeps the order it came in.
    if (n.Y > 0) {
        std::swap(p0, p1);
        n = Plane_Normal_F(drawn(p0), drawn(p1), drawn(p2));
    }
    Normals[static_cast<std::size_t>(TriCount)] = n;
    TriList[static_cast<std::size_t>(TriCount)] = {p0.X, p0.Y, p0.Z, p1.X, p1.Y, p1.Z, p2.X, p2.Y, p2.Z, g};
    ++TriCount;
}

void T3DTriangleNet::Draw(TDrawBase* dObj, bool, TDrawMode DrawMode)
{
    if (!Drawn_In_GL_Pass(*this, dObj, DrawMode)) return;
    Begin_Draw(dObj, DrawMode);
    dObj->ShadeModel(SmoothFill ? GL_SMOOTH : GL_FLAT);
    dObj->SetObjName(ID);
    dObj->GBegin(Gl_Mode::Triangles);
    for (int k = 0; k < TriCount; ++k) {
        const TTriG& t = TriList[static_cast<std::size_t>(k)];
        // This filter tests the mean value of the piece, so a piece is shown or left out whole.
        if (GFilter && (t.g < MinFilter || t.g > MaxFilter)) continue;
        const T3DColor color = ColorTable.GetColorEntry(ColorTable.Index(t.g)).Color;
        dObj->Normal3fv(&Normals[static_cast<std::size_t>(k)].X);
        dObj->Color4fv(&color.Red, t.g);
        dObj->Vertex3d(t.x0, t.v0, t.y0);
        dObj->Vertex3d(t.x1, t.v1, t.y1);
        dObj->Vertex3d(t.x2, t.v2, t.y2);
    }
    dObj->GEnd();
    if (DisplayNet) {
        // Lines lying exactly in the surface would compete with it in the depth buffer, so the net
        // is lifted: by 5 for an elevation range of 500. The lift is a GL matrix, so it is set
        // before GBegin and applies only while GL is current.
        const bool gl = Scene_GL_Current();
        if (gl) {
            glPushMatrix();
            glTranslated(0, (zmax - zmin) / 100, 0);
        }
        dObj->GBegin(Gl_Mode::Lines);
        const T3DColor color = Int_To_3DColor(NetColor);
        for (std::size_t k = 0; k < Record_Count(); ++k) {
            const triangle_type t = Record(k);
            // The first corner is repeated at the end so that edge e can run from e to e + 1 and
            // the third edge closes the triangle.
            const double corner[4][3] = {{t.x1, t.y1, t.z1}, {t.x2, t.y2, t.z2}, {t.x3, t.y3, t.z3}, {t.x1, t.y1, t.z1}};
            dObj->Color4fv(&color.Red, 0);
            for (int e = 0; e < 3; ++e) {
                dObj->Vertex3d(corner[e][0], corner[e][2], corner[e][1]);
                dObj->Vertex3d(corner[e + 1][0], corner[e + 1][2], corner[e + 1][1]);
            }
        }
        dObj->GEnd();
        if (gl) glPopMatrix();
    }
    End_Draw(dObj, DrawMode, "Triangle Network");
}

void T3DTriangleNet::AdjustCoordinates(TGConvert& Converter)
{
    T3DBase::AdjustCoordinates(Converter);
    for (std::size_t k = 0; k < Record_Count(); ++k) {
        std::uint8_t* p = Tris.data() + k * Record_Size;
        for (int corner = 0; corner < 3; ++corner) {
            // Converts the position in place; the value in the last 8 bytes of each corner is left
            // alone.
            std::uint8_t* q = p + corner * 32;
            double x = Read_LE_Double(q), y = Read_LE_Double(q + 8), z = Read_LE_Double(q + 16);
            Converter.ConvertXYZ(x, y, z);
            Write_LE_Double(q, x);
            Write_LE_Double(q + 8, y);
            Write_LE_Double(q + 16, z);
        }
    }
    // Pieces, normals and extents still describe the old positions until this runs.
    BuildTriList();
}

void T3DTriangleNet::UpdateDim(TWorldDim& Dim)
{
    // Before the first BuildTriList the range is still inverted (1e27 to -1e27) and must not reach
    // the world extents.
    if (Record_Count() == 0 || xmin > xmax) return;
    Extents_Add_Box(Dim, xmin, xmax, zmin, zmax, ymin, ymax);
}
