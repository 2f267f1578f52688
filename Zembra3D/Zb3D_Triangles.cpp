/*
 * Draws, reads and writes two plain coloured shapes: a single triangle, which may be given a
 * thickness, and a triangle strip held as a list of points. Their points are passed to the
 * back-end as stored, with Y as the second coordinate. Normals are kept beside the points and are
 * not computed while reading XML; CreateNormal and CreateNormals have to run after the points
 * change, as both AdjustCoordinates methods do. XMLRead reports false when fewer than three usable
 * vertices were found.
 */
#include "Zembra3D/Zb3D_Triangles.h"

#include "Zembra3D/DrawGL.h"
#include "Zembra3D/Scene_Xml.h"

#include <cmath>

namespace {

void Vertex(TDrawBase* dObj, const TVector3& v) { dObj->Vertex3d(v.X, v.Y, v.Z); }

TVector3 Shifted(const TVector3& v, const TVector3& o, double sign)
{
    // A sign of 1 or -1 puts the point on one side of the original plane or the other, by the
    // length of o.
    return {v.X + sign * o.X, v.Y + sign * o.Y, v.Z + sign * o.Z};
}

// Emits corners only, so it must be called between GBegin and GEnd, and the normal and colour set
// last apply to it.
void Face(TDrawBase* dObj, const TVector3& a, const TVector3& b, const TVector3& c)
{
    Vertex(dObj, a);
    Vertex(dObj, b);
    Vertex(dObj, c);
}

bool Drawn_In_Pass(const T3DBase& item, const TDrawBase* dObj, TDrawMode DrawMode)
{
    // Just the GL back-end is asked about passes; the cast yields null for another one, which then
    // gets the item whatever the mode.
    return !dynamic_cast<const TDrawGL*>(dObj) || !item.SkipInPass(DrawMode);
}

}  // namespace

// ---------------------------------------------------------------- T3DTriangle

void T3DTriangle::CreateNormal() { Normal = Plane_Normal_F(v1, v2, v0); }

void T3DTriangle::Draw(TDrawBase* dObj, bool, TDrawMode DrawMode)
{
    if (!Drawn_In_Pass(*this, dObj, DrawMode)) return;
    Begin_Draw(dObj, DrawMode);
    dObj->GBegin(Gl_Mode::Triangles);
    dObj->Color4f(Color.Red, Color.Green, Color.Blue, static_cast<float>(Transparency()), T3DColor_To_Int(Color));
    dObj->Normal3fv(&Normal.X);
    // Without a noticeable thickness one face is enough; building the solid would give two
    // coinciding faces and three sides of no height.
    if (std::fabs(Thickness) <= 1e-7) {
        Face(dObj, v0, v1, v2);
    } else {
        // The normal is brought to unit length first, so that the offset depends on Thickness
        // alone. A thickness of 4 moves the corners 2 to each side and leaves the given triangle
        // in the middle; a negative one merely exchanges the two sides.
        const TFVector3 u = Normalize_FVector3(Normal);
        const TVector3 o{u.X * Thickness / 2.0, u.Y * Thickness / 2.0, u.Z * Thickness / 2.0};
        const TVector3 t0 = Shifted(v0, o, 1), t1 = Shifted(v1, o, 1), t2 = Shifted(v2, o, 1);
        const TVector3 b0 = Shifted(v0, o, -1), b1 = Shifted(v1, o, -1), b2 = Shifted(v2, o, -1);
        Face(dObj, t0, t1, t2);
        Face(dObj, b0, b1, b2);
        // One quad for each edge of the triangle, its corners listed in order around the rim.
        // Pointers avoid copying the six shifted points.
        const TVector3* sides[3][4] = {{&t1, &b1, &b0, &t0}, {&t2, &b2, &b1, &t1}, {&t0, &b0, &b2, &t2}};
        for (const auto& s : sides) {
            // Each side needs its own normal, as the one set at the start belongs to the two large
            // faces. The quad is then drawn as two triangles sharing the diagonal from corner 0 to
            // corner 2.
            const TFVector3 n = Plane_Normal_F(*s[0], *s[1], *s[2]);
            dObj->Normal3fv(&n.X);
            Face(dObj, *s[0], *s[1], *s[2]);
            Face(dObj, *s[0], *s[2], *s[3]);
        }
    }
    dObj->GEnd();
    End_Draw(dObj, DrawMode, "Triangle");
}

void T3DTriangle::Write(std::ostream& F, int Level, bool Enabled)
{
    Write_Open_Line(F, Level, Enabled, "TRIANGLE");
    const std::string in = Tabs(Level) + "\t";
    // This text form holds colour, transparency and corners; the thickness is kept in the XML form
    // alone.
    F << in << T3DColor_To_Int(Color) << "\n" << in << Legacy_Float(Transparency()) << "\n";
    for (const TVector3* v : {&v0, &v1, &v2}) F << in << Legacy_Point(*v) << "\n";
    Write_Close_Line(F, Level, "TRIANGLE");
}

bool T3DTriangle::XMLRead(pugi::xml_node PXNode)
{
    T3DBase::XMLRead(PXNode);
    // Reset first, so that an element without THICKNESS gives a flat triangle instead of keeping
    // an earlier value.
    Thickness = 0;
    int corners = 0;
    for (pugi::xml_node c : PXNode.children()) {
        if (Read_Common_Child(c)) continue;
        if (XML_Name_Is(c, "COLOR")) Color = XML_Read_3DColor(c);
        else if (XML_Name_Is(c, "THICKNESS")) Thickness = static_cast<float>(XML_Read_Float(c));
        else if (XML_Name_Is(c, "TRANSPARENCY")) SetTransparency(XML_Read_Float_Range(c, 0, 1));
        else if (XML_Name_Is(c, "VERTEX_3D") && corners < 3) {
            TVector3 v;
            // The corner is chosen by the count so far, and the count rises only after a
            // successful read. An unreadable vertex is passed over and the next good one takes its
            // place; vertices beyond the third are ignored.
            if (XML_Read_Vertex(c, v)) (corners == 0 ? v0 : corners == 1 ? v1 : v2) = v, ++corners;
        }
    }
    return corners == 3;
}

void T3DTriangle::XMLWrite(pugi::xml_node PXNode)
{
    pugi::xml_node e = Write_Common_Element(PXNode, "TRIANGLE");
    XML_Write_Color(e, T3DColor_To_Int(Color));
    XML_Write_Float(e, "THICKNESS", Thickness);
    XML_Write_Float(e, "TRANSPARENCY", Transparency());
    // The order matters: XMLRead fills v0, v1 and v2 in the order it meets them, and the direction
    // of the normal depends on it.
    for (const TVector3* v : {&v0, &v1, &v2}) XML_Write_GL_Vertex(e, *v);
}

void T3DTriangle::AdjustCoordinates(TGConvert& Converter)
{
    T3DBase::AdjustCoordinates(Converter);
    Converter.ConvertXYZ(v0);
    Converter.ConvertXYZ(v1);
    Converter.ConvertXYZ(v2);
    Converter.ConvertHeight(Thickness);
    // Must follow the three conversions, since the normal is taken from the converted corners.
    CreateNormal();
}

void T3DTriangle::UpdateDim(TWorldDim& Dim)
{
    for (const TVector3* v : {&v0, &v1, &v2}) Extents_Add_Vector(Dim, *v);
}

// ---------------------------------------------------------------- T3DTriangleList

void T3DTriangleList::CreateNormals()
{
    // Gives each strip vertex a normal, working through the list in groups of four. Lists of fewer
    // than three points keep zero normals, and a single triangle shares one normal among its
    // corners.
    const int count = Count();
    Normals.assign(static_cast<std::size_t>(count), TVector3{0, 0, 0});
    if (count < 3) return;
    auto p = [&](int k) -> const TVector3& { return Data[static_cast<std::size_t>(k)]; };
    auto set = [&](int k, const TVector3& n) { Normals[static_cast<std::size_t>(k)] = n; };
    if (count == 3) {
        const TVector3 n = Plane_Normal(p(1), p(2), p(0));
        for (int k = 0; k < 3; ++k) set(k, n);
        return;
    }
    const int q = count / 4, r = count % 4, L = count - 1;
    for (int g = 0, i = 0; g < q; ++g, i += 4) {
        // In a strip each new vertex forms a triangle with the two before it, and the winding
        // alternates. Vertices i to i + 2 take the normal of the group's first triangle; vertex i
        // + 3 closes the next one, so its first two points are exchanged to keep the normal on the
        // same side.
        const TVector3 n = Plane_Normal(p(i + 1), p(i + 2), p(i));
        set(i, n);
        set(i + 1, n);
        set(i + 2, n);
        set(i + 3, Plane_Normal(p(i + 2), p(i + 1), p(i + 3)));
    }
    // Handles the one to three points left after the last full group. Lists of three or fewer have
    // already returned, so a full group precedes them and the indexes stay in range: with r = 3
    // there are at least 7 points and L - 4 is at least 2.
    if (r == 1) {
        set(L, Plane_Normal(p(L - 1), p(L - 2), p(L)));
    } else if (r == 2) {
        set(L, Plane_Normal(p(L - 1), p(L), p(L - 2)));
        set(L - 1, Plane_Normal(p(L - 2), p(L - 3), p(L - 1)));
    } else if (r == 3) {
        set(L, Plane_Normal(p(L - 1), p(L - 2), p(L)));
        set(L - 1, Plane_Normal(p(L - 2), p(L - 1), p(L - 3)));
        set(L - 2, Plane_Normal(p(L - 3), p(L - 4), p(L - 2)));
    }
}

void T3DTriangleList::Draw(TDrawBase* dObj, bool, TDrawMode DrawMode)
{
    if (!Drawn_In_Pass(*this, dObj, DrawMode)) return;
    Begin_Draw(dObj, DrawMode);
    if (Count() > 2) {
        bool open = false;
        for (std::size_t i = 0; i < Data.size(); ++i) {
            const TVector3& v = Data[i];
            // A point with Y at or below this limit is not drawn but ends the current strip, so
            // one list can hold several separate strips.
            if (v.Y > -9.99999e26) {
                // The strip is opened at its first real point, so breaks at the start or in a row
                // produce no empty GBegin and GEnd pair.
                if (!open) {
                    dObj->GBegin(Gl_Mode::TriangleStrip);
                    dObj->SetObjName(Caption());
                    dObj->Color4f(Color.Red, Color.Green, Color.Blue, static_cast<float>(Transparency()),
                                  T3DColor_To_Int(Color));
                    open = true;
                }
                // The check lets a list be drawn before CreateNormals has run; its points then go
                // out without a normal of their own.
                if (i < Normals.size()) dObj->Normal3dv(&Normals[i].X);
                Vertex(dObj, v);
            } else if (open) {
                dObj->GEnd();
                open = false;
            }
        }
        // Closes the last strip when the list does not end with a break.
        if (open) dObj->GEnd();
    }
    End_Draw(dObj, DrawMode, "Triangle List");
}

void T3DTriangleList::Write(std::ostream& F, int Level, bool Enabled)
{
    Write_Open_Line(F, Level, Enabled, "TRI_LIST");
    const std::string in = Tabs(Level) + "\t";
    F << in << T3DColor_To_Int(Color) << "\n" << in << Legacy_Float(Transparency()) << "\n";
    for (const TVector3& v : Data) F << in << Legacy_Point(v) << "\n";
    Write_Close_Line(F, Level, "TRIANGLE");
}

bool T3DTriangleList::XMLRead(pugi::xml_node PXNode)
{
    T3DBase::XMLRead(PXNode);
    // Points are appended below, so a second read must start from an empty list.
    Data.clear();
    for (pugi::xml_node c : PXNode.children()) {
        if (Read_Common_Child(c)) continue;
        if (XML_Name_Is(c, "COLOR")) Color = XML_Read_3DColor(c);
        else if (XML_Name_Is(c, "TRANSPARENCY")) SetTransparency(XML_Read_Float_Range(c, 0, 1));
        else if (XML_Name_Is(c, "VERTEX_3D")) {
            TVector3 v;
            // An unreadable vertex is left out without a gap, so its neighbours become adjacent in
            // the strip.
            if (XML_Read_Vertex(c, v)) Data.push_back(v);
        }
    }
    Data.shrink_to_fit();
    return Count() >= 3;
}

void T3DTriangleList::XMLWrite(pugi::xml_node PXNode)
{
    pugi::xml_node e = Write_Common_Element(PXNode, "TRI_LIST");
    XML_Write_Color(e, T3DColor_To_Int(Color));
    XML_Write_Float(e, "TRANSPARENCY", Transparency());
    for (const TVector3& v : Data) XML_Write_GL_Vertex(e, v);
}

void T3DTriangleList::AdjustCoordinates(TGConvert& Converter)
{
    T3DBase::AdjustCoordinates(Converter);
    for (TVector3& v : Data) Converter.ConvertXYZ(v);
    // Runs after the loop because each normal depends on several points, all of which must be
    // converted first.
    CreateNormals();
}

void T3DTriangleList::UpdateDim(TWorldDim& Dim)
{
    for (const TVector3& v : Data) Extents_Add_Vector(Dim, v);
}
