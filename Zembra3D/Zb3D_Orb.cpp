/*
 * Keeps a sphere divided into one-degree cells of azimuth and inclination, each with a value, and
 * reads, writes, colours and draws it. XMLRead fills the values and their range, LoadColorTable
 * builds the table from the scheme, and UpdateColors turns each value into a colour entry with its
 * filter flag. Drawing uses those stored entries, so after a change of values, scheme or filter
 * UpdateColors has to run again, after the table is loaded. Values and entries are parallel
 * arrays, both indexed by Cell(azimuth, inclination).
 */
#include "Zembra3D/Zb3D_Orb.h"

#include "Zembra3D/DrawGL.h"
#include "Zembra3D/Item_Scheme.h"
#include "Zembra3D/World_Dim.h"
#include "core/Geometry.h"
#include "gridding/Base64.h"

#include <GL/gl.h>

#include <algorithm>

namespace {

// "dir/Poles.ori" -> "Poles"; either separator.
std::string Bare_Stem(const std::string& name)
{
    // The folder is cut off before the dot is looked for, so a dot in a folder name does no harm.
    // Only the last extension goes: "Poles.v2.ori" gives "Poles.v2".
    const std::size_t slash = name.find_last_of("/\\");
    std::string bare = slash == std::string::npos ? name : name.substr(slash + 1);
    const std::size_t dot = bare.find_last_of('.');
    return dot == std::string::npos ? bare : bare.substr(0, dot);
}

}  // namespace

T3DOrb::T3DOrb(T3DKey AKey, const std::string& AnID, TScene_Tree_Node* AParent)
    : T3DBase(AKey, AnID, AParent), OrbData(Cell_Count, 0.0), OrbColor(Cell_Count)
{
}

// The result is true only when an ORBDATA child was found. Children are handled in document order,
// and ORBDATA sets gmin and gmax anew from the values; as XMLWrite puts it after COLOR_SCHEME, the
// range of the data is the one that stays.
bool T3DOrb::XMLRead(pugi::xml_node PXNode)
{
    T3DBase::XMLRead(PXNode);
    bool data = false;
    for (pugi::xml_node c : PXNode.children()) {
        if (XML_Name_Is(c, "NAME")) {
            ID = c.text().get();
            if (ParentNode()) ParentNode()->SetText(ID);
        } else if (XML_Name_Is(c, "COLOR_SCHEME")) {
            ColorType = XML_Read_Color_Scheme(c, ColorTabName, FillColor, gmin, gmax, MinColor, MidColor, MaxColor,
                                              ValueInterval, Cycles, ColorTable.FColorEntrys);
            grange = gmax - gmin;
        } else if (XML_Name_Is(c, "FILTER")) Filter = XML_Read_Filter(c, MinFilter, MaxFilter);
        else if (XML_Name_Is(c, "RADIUS")) radius = XML_Read_Float(c);
        // Written with the item, so read with it: the user's opacity survives reopening.
        else if (XML_Name_Is(c, "TRANSPARENCY")) SetTransparency(XML_Read_Float_Range(c, 0, 1));
        else if (XML_Name_Is(c, "ORBDATA")) {
            ReadOrbData(c);
            data = true;
        }
    }
    return data;
}

void T3DOrb::ReadOrbData(pugi::xml_node node)
{
    std::vector<std::uint8_t> bytes;
    // The limit is the byte size of OrbData. The copy loop below has no check of its own and
    // relies on it.
    Base64_Decode_Limited(node.text().get(), static_cast<std::size_t>(Cell_Count) * 8, bytes);
    // Cells the block does not reach read 0, as in a new item, not what an earlier read left.
    std::fill(OrbData.begin(), OrbData.end(), 0.0);
    // An incomplete value at the end is dropped: 20 bytes give 2 values, and the remaining cells
    // stay 0.
    const std::size_t whole = bytes.size() / 8;
    for (std::size_t k = 0; k < whole; ++k) OrbData[k] = Read_LE_Double(bytes.data() + 8 * k);
    Init_Real_Range(gmin, gmax);
    for (double v : OrbData)
        if (v > -9.99999e26) gmin = std::min(gmin, v), gmax = std::max(gmax, v);
}

void T3DOrb::WriteOrbData(pugi::xml_node node) const
{
    std::string text;
    TBase64_Line_Encoder enc(text);
    enc.Append_Doubles(OrbData.data(), OrbData.size());
    enc.Finish();
    node.append_child("ORBDATA").text() = text.c_str();
}

void T3DOrb::XMLWrite(pugi::xml_node PXNode)
{
    pugi::xml_node e = PXNode.append_child("ORB");
    // An orb without a tree node has no check box to ask and is written as enabled.
    e.append_attribute("Enabled") = Bool_To_XML_Text(ParentNode() ? ParentNode()->Checked() : true);
    e.append_child("NAME").text() = ID.c_str();
    // The colour entries go into the file only for a colour table scheme; the others are described
    // by their colours and range.
    XML_Write_Color_Scheme(e, ColorType, ColorTabName, FillColor, gmin, gmax, MinColor, MidColor, MaxColor,
                           ValueInterval, Cycles, ColorType == gcColorTable ? &ColorTable.FColorEntrys : nullptr);
    XML_Write_Filter(e, Filter, MinFilter, MaxFilter);
    XML_Write_Float(e, "RADIUS", radius);
    XML_Write_Float(e, "TRANSPARENCY", Transparency());
    WriteOrbData(e);
}

void T3DOrb::LoadColorTable(bool Rebuild)
{
    TableLoaded = Load_Scheme_Table(*this, ColorTable, Rebuild, ColorType, ValueInterval, gmin, gmax, FillColor,
                                    MinColor, MidColor, MaxColor, Cycles, ColorTabName);
}

void T3DOrb::UpdateColors()
{
    for (int k = 0; k < Cell_Count; ++k) {
        const double v = OrbData[static_cast<std::size_t>(k)];
        TColorEntry entry = ColorTable.GetColorEntry(ColorTable.Index(v));
        // The bounds themselves are hidden: with 2 to 8, the values 2 and 8 disappear and 2.1
        // stays. A cell that the table already marks as filtered remains so.
        if (Filter) entry.Filtered = entry.Filtered || v <= MinFilter || v >= MaxFilter;
        OrbColor[static_cast<std::size_t>(k)] = entry;
    }
}

TVector3 T3DOrb::Sphere_Point(double a, double e) const
{
    xyz_type p;
    Offset_XYZ_By_Azimuth_Inclination(Origin, a, e, radius, p);
    // Y and Z change places because the drawing space has its Y axis upward, while Origin and the
    // offset keep elevation in Z.
    return {p.X, p.Z, p.Y};
}

void T3DOrb::Draw(TDrawBase* dObj, bool Fast, TDrawMode DrawMode)
{
    if (!Drawn_In_GL_Pass(*this, dObj, DrawMode)) return;
    // The shade model is set only when a GL context is current; the geometry goes to dObj in
    // either case.
    const bool gl = Scene_GL_Current();
    if (Fast) {
        if (gl) glShadeModel(GL_FLAT);
        DrawPoints(dObj);
        return;
    }
    if (gl) glShadeModel(GL_SMOOTH);
    dObj->SetObjName(Bare_Stem(ID));
    DrawSphere(dObj);
}

void T3DOrb::DrawPoints(TDrawBase* dObj) const
{
    dObj->GBegin(Gl_Mode::Points);
    for (int a = 0; a < Azimuths; ++a)
        for (int e = -90; e <= 90; ++e) {
            const int k = Cell(a, e);
            const TColorEntry& c = OrbColor[static_cast<std::size_t>(k)];
            if (c.Filtered) continue;
            dObj->Color4f(c.Color.Red, c.Color.Green, c.Color.Blue, c.Color.Alpha, OrbData[static_cast<std::size_t>(k)]);
            const TVector3 p = Sphere_Point(a, e);
            dObj->Vertex3d(p.X, p.Y, p.Z);
        }
    dObj->GEnd();
}

void T3DOrb::DrawSphere(TDrawBase* dObj) const
{
    const auto color = [&](int k) {
        const TColorEntry& c = OrbColor[static_cast<std::size_t>(k)];
        dObj->Color4f(c.Color.Red, c.Color.Green, c.Color.Blue, c.Color.Alpha, OrbData[static_cast<std::size_t>(k)]);
    };
    const auto vertex_f = [&](const TVector3& p) {
        dObj->Vertex3f(static_cast<float>(p.X), static_cast<float>(p.Y), static_cast<float>(p.Z));
    };
    dObj->GBegin(Gl_Mode::Triangles);
    // The cells at the poles are drawn as triangles from the pole to half a degree away, since a
    // quad there would reach past it. The quads below end at 89 + 0.5 = 89.5, exactly on this rim,
    // which leaves no gap.
    for (const int pole : {90, -90}) {
        // Elevation goes into the second coordinate, the same exchange as in Sphere_Point.
        const TVector3 top{Origin.X, Origin.Z + (pole > 0 ? radius : -radius), Origin.Y};
        const double rim = pole > 0 ? 89.5 : -89.5;
        for (int a = 0; a < Azimuths; ++a) {
            const int k = Cell(a, pole);
            if (OrbColor[static_cast<std::size_t>(k)].Filtered) continue;
            color(k);
            vertex_f(top);
            vertex_f(Sphere_Point(a - 0.5, rim));
            vertex_f(Sphere_Point(a + 0.5, rim));
        }
    }
    dObj->GEnd();
    dObj->GBegin(Gl_Mode::Quads);
    for (int a = 0; a < Azimuths; ++a)
        for (int e = -89; e <= 89; ++e) {
            const int k = Cell(a, e);
            if (OrbColor[static_cast<std::size_t>(k)].Filtered) continue;
            color(k);
            // Offsets from the cell's centre, in order round its edge so that the quad does not
            // cross itself. The cell at azimuth 10 and inclination 20 covers 9.5 to 10.5 and 19.5
            // to 20.5, and shares its edges with its neighbours.
            static const double corners[4][2] = {{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}};
            for (const auto& d : corners) {
                const TVector3 p = Sphere_Point(a + d[0], e + d[1]);
                dObj->Vertex3d(p.X, p.Y, p.Z);
            }
        }
    dObj->GEnd();
}

void T3DOrb::UpdateDim(TWorldDim& Dim)
{
    Extents_Add_Vector(Dim, {-radius, -radius, -radius});
    Extents_Add_Vector(Dim, {radius, radius, radius});
}
