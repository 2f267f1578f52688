/*
 * Reads, writes, converts, measures and draws the solid glyphs of a scene. XMLRead, or for some
 * items a legacy line handed to SetSectionData or SetDiskData, fills the public fields;
 * AdjustCoordinates converts them in place, UpdateDim adds them to the scene extents, and Draw
 * sends them to a back-end. In memory Y is elevation and Z is north, so code that meets file order
 * or polar offsets swaps the last two. Each drawing routine asks SkipInPass before Begin_Draw,
 * which keeps Begin_Draw and End_Draw paired. Tube-based glyphs call Set_Tube_Globals before their
 * meshes.
 */
#include "Zembra3D/Zb3D_Glyphs.h"

#include "Zembra3D/DrawGL.h"
#include "Zembra3D/GL_Capabilities.h"
#include "Zembra3D/Tube_Mesh.h"
#include "core/Conversions.h"
#include "core/Geometry.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

namespace {

// These carry the values of the OpenGL enumerants of the same meaning, held as plain integers
// because they go through TDrawBase calls rather than straight to GL.
constexpr std::uint32_t Polygon_Bit = 0x8, Line_Bit = 0x4;
constexpr std::uint32_t Front_And_Back = 0x0408, Fill_Mode = 0x1B02, Line_Mode = 0x1B01;

void Vertex(TDrawBase* dObj, const TVector3& v) { dObj->Vertex3d(v.X, v.Y, v.Z); }

// The glyphs hold a fill type but no point size or line width of their own, so the low ends of the
// GL capability ranges fill those two places. Read_Fill drops both again.
void Write_Fill(pugi::xml_node e, TFillType fill)
{
    XML_Write_Fill_Type(e, fill, GL_Capabilities().Point_Size_Low, GL_Capabilities().Line_Width_Low);
}

// Arrows and cones pass true, so a file that asks for points gives them a solid fill; spheres and
// oblates pass false and keep ftPoints.
TFillType Read_Fill(pugi::xml_node c, bool points_are_solid)
{
    double size = 0, width = 0;
    const TFillType f = XML_Read_Fill_Type(c, size, width);
    return points_are_solid && f == ftPoints ? ftSolid : f;
}

// Works on its by-value copy, so the caller's stored colour keeps its own alpha. The transparency
// number is used as alpha unchanged, with no 1 - x step.
T3DColor With_Alpha(T3DColor c, double alpha)
{
    c.Alpha = static_cast<float>(alpha);
    return c;
}

// Polygons filled, or outlined at the scene's line width, for the life of the object.
class TFill_State {
public:
    TFill_State(TDrawBase* dObj, TFillType fill, bool lines) : d_(dObj)
    {
        // The push has to come before the mode change: PopAttrib in the destructor then brings
        // back the polygon mode that was in force, and a wire glyph does not turn later items into
        // outlines.
        d_->PushAttrib(Polygon_Bit | (lines ? Line_Bit : 0));
        if (fill != ftWire) d_->PolygonMode(Front_And_Back, Fill_Mode);
        else {
            d_->PolygonMode(Front_And_Back, Line_Mode);
            d_->LineWidth(Scaled_Line_Width(1));
        }
    }
    ~TFill_State() { d_->PopAttrib(); }

private:
    // Borrowed, not owned; the back-end must outlive this object because the destructor calls it.
    TDrawBase* d_;
};

// The indent for lines between the opening and closing lines of a legacy section: one tab more
// than Tabs(Level).
std::string Body(int Level) { return T3DBase::Tabs(Level) + "\t"; }

}  // namespace

double Legacy_Number(std::string& st)
{
    double v = 0;
    // The word is cut off before the conversion is tried, so a bad number costs only its own field
    // and the following ones stay aligned. The reset guarantees 0 whatever a failed conversion
    // left in v.
    if (!Try_Text_To_Float(Cut_First_Word(st), v)) v = 0;
    return v;
}

TVector3 Legacy_Vector(std::string& st)
{
    TVector3 v;
    // Each call eats the next word of the line, so the order of these three statements is the
    // file's order. The words 10 20 5 become X 10, Z 20 and Y 5.
    v.X = Legacy_Number(st);
    v.Z = Legacy_Number(st);
    v.Y = Legacy_Number(st);
    return v;
}

// ---------------------------------------------------------------- exaggeration

TGlyph_Exaggeration::TGlyph_Exaggeration(TDrawBase* dObj, const TScene_Frame* Frame, bool Enabled)
{
    // Leaving here keeps VE 1 and Down 0, which makes Apply return its point unchanged. Callers
    // can therefore use Apply for every back-end without testing which one they have.
    if (!Enabled || !dynamic_cast<TDrawGL*>(dObj) || !Frame || !Frame->World_Dim()) return;
    const TWorldDim& dim = *Frame->World_Dim();
    // Also keeps the division by VE below away from zero.
    if (dim.VertExag <= 0) return;
    // With VE 5 and Down 100, a point at elevation 120 is placed at (120 - 100) * 5 + 100 = 200.
    // Only positions go through Apply; a radius passed to a mesh call is not multiplied, and the
    // matrix below shrinks the vertical by the same 5 that the view applies.
    VE = dim.VertExag;
    Down = dim.Down;
    if (Scene_GL_Current()) {
        glPushMatrix();
        glScaled(1, 1 / VE, 1);
        // Remembers that a push took place, so the destructor pops exactly what this object pushed
        // and leaves the matrix stack balanced when the constructor left early.
        pushed_ = true;
    }
}

TGlyph_Exaggeration::~TGlyph_Exaggeration()
{
    if (pushed_) glPopMatrix();
}

// ---------------------------------------------------------------- T3DHeightCube

void T3DHeightCube::Draw(TDrawBase* dObj, bool, TDrawMode DrawMode)
{
    // Leaves before Begin_Draw, so a skipped pass changes no drawing state and needs no End_Draw.
    if (SkipInPass(DrawMode)) return;
    Begin_Draw(dObj, DrawMode);
    dObj->SetObjName(Caption());
    dObj->Color4f(Color.Red, Color.Green, Color.Blue, static_cast<float>(Transparency()),
                  static_cast<double>(T3DColor_To_Int(Color)));
    TVector3 t[4];
    // The top is the footprint lifted by Height, corner by corner; a footprint with uneven
    // elevations gives an equally uneven top.
    for (int k = 0; k < 4; ++k) t[k] = {Corners[k].X, Corners[k].Y + Height, Corners[k].Z};
    const TVector3* c = Corners;
    struct Face {
        float n[3];
        TVector3 v[4];
    };
    // Corners run south-west, south-east, north-east, north-west, so index 0 to 1 is the south
    // side and 1 to 2 the east side. Normals point outwards and all six faces are wound in the
    // same sense relative to them; keep that if the corner order or a face changes.
    const Face faces[6] = {{{0, 1, 0}, {t[0], t[1], t[2], t[3]}},  {{0, -1, 0}, {c[0], c[3], c[2], c[1]}},
                           {{0, 0, -1}, {c[0], c[1], t[1], t[0]}}, {{0, 0, 1}, {c[2], c[3], t[3], t[2]}},
                           {{-1, 0, 0}, {c[3], c[0], t[0], t[3]}}, {{1, 0, 0}, {c[1], c[2], t[2], t[1]}}};
    dObj->GBegin(Gl_Mode::Quads);
    for (const Face& f : faces) {
        dObj->Normal3fv(f.n);
        for (const TVector3& v : f.v) Vertex(dObj, v);
    }
    dObj->GEnd();
    End_Draw(dObj, DrawMode, "Height Cube");
}

// The legacy body has no field names, so a value is known only by its place: colour, transparency,
// height, then the four corners in array order.
void T3DHeightCube::Write(std::ostream& F, int Level, bool Enabled)
{
    Write_Open_Line(F, Level, Enabled, "HT_CUBE");
    const std::string in = Body(Level);
    F << in << T3DColor_To_Int(Color) << "\n" << in << Legacy_Float(Transparency()) << "\n";
    F << in << Legacy_Float(Height) << "\n";
    for (const TVector3& v : Corners) F << in << Legacy_Point(v) << "\n";
    Write_Close_Line(F, Level + 1, "HT_CUBE");
}

// Only the footprint is required: the result is whether RECTANGLE_3D could be read. Missing
// colour, transparency or height leave the present values, and if a tag occurs twice the later one
// counts.
bool T3DHeightCube::XMLRead(pugi::xml_node PXNode)
{
    T3DBase::XMLRead(PXNode);
    bool rectangle = false;
    for (pugi::xml_node c : PXNode.children()) {
        // Children that the base class knows are taken here first, so the tests below see only
        // tags special to this glyph.
        if (Read_Common_Child(c)) continue;
        if (XML_Name_Is(c, "COLOR")) Color = XML_Read_3DColor(c);
        else if (XML_Name_Is(c, "TRANSPARENCY")) SetTransparency(XML_Read_Float_Range(c, 0, 1));
        else if (XML_Name_Is(c, "HEIGHT")) Height = XML_Read_Float(c);
        else if (XML_Name_Is(c, "RECTANGLE_3D")) rectangle = XML_Read_Rectangle(c, Corners);
    }
    return rectangle;
}

void T3DHeightCube::XMLWrite(pugi::xml_node PXNode)
{
    pugi::xml_node e = Write_Common_Element(PXNode, "HT_CUBE");
    XML_Write_Color(e, T3DColor_To_Int(Color));
    XML_Write_Float(e, "TRANSPARENCY", Transparency());
    XML_Write_Float(e, "HEIGHT", Height);
    XML_Write_Rectangle(e, Corners);
}

void T3DHeightCube::AdjustCoordinates(TGConvert& Converter)
{
    T3DBase::AdjustCoordinates(Converter);
    for (TVector3& v : Corners) Converter.ConvertXYZ(v);
    // Height is a length above the footprint, not an elevation, so it takes the height conversion
    // while the corners take the full point conversion.
    Converter.ConvertHeight(Height);
}

void T3DHeightCube::UpdateDim(TWorldDim& Dim)
{
    // Only the first corner's top is added, which is enough when the footprint is level; the loop
    // below covers the plan outline and the base.
    Extents_Add_Elevation(Dim, Corners[0].Y + Height);
    for (const TVector3& v : Corners) Extents_Add_Vector(Dim, v);
}

// ---------------------------------------------------------------- T3DCubes

void T3DCubes::Draw(TDrawBase* dObj, bool, TDrawMode DrawMode)
{
    if (SkipInPass(DrawMode)) return;
    Begin_Draw(dObj, DrawMode);
    dObj->SetObjName(Caption());
    dObj->GBegin(Gl_Mode::Quads);
    // Count and the vector are both public and can be set apart from each other, so the loop stops
    // at whichever is smaller.
    for (std::int32_t k = 0; k < Count && k < static_cast<std::int32_t>(Cubes.size()); ++k) {
        const TCube& q = Cubes[k];
        // One Quads block holds all the cubes, so colour is set per cube inside it and applies to
        // the 24 vertices that follow.
        dObj->Color4f(q.Color.Red, q.Color.Green, q.Color.Blue, static_cast<float>(Transparency()),
                      static_cast<double>(T3DColor_To_Int(q.Color)));
        // a is the low corner and b the high one; the faces and their outward normals rely on that
        // order. XMLRead takes it from the file without comparing the two.
        const TVector3 &a = q.MinVtx, &b = q.MaxVtx;
        struct Face {
            float n[3];
            TVector3 v[4];
        };
        const Face faces[6] = {
            {{0, 1, 0}, {{a.X, b.Y, a.Z}, {b.X, b.Y, a.Z}, {b.X, b.Y, b.Z}, {a.X, b.Y, b.Z}}},
            {{0, -1, 0}, {{a.X, a.Y, a.Z}, {b.X, a.Y, a.Z}, {b.X, a.Y, b.Z}, {a.X, a.Y, b.Z}}},
            {{0, 0, -1}, {{a.X, a.Y, a.Z}, {b.X, a.Y, a.Z}, {b.X, b.Y, a.Z}, {a.X, b.Y, a.Z}}},
            {{0, 0, 1}, {{a.X, a.Y, b.Z}, {b.X, a.Y, b.Z}, {b.X, b.Y, b.Z}, {a.X, b.Y, b.Z}}},
            {{1, 0, 0}, {{b.X, a.Y, a.Z}, {b.X, a.Y, b.Z}, {b.X, b.Y, b.Z}, {b.X, b.Y, a.Z}}},
            {{-1, 0, 0}, {{a.X, a.Y, a.Z}, {a.X, a.Y, b.Z}, {a.X, b.Y, b.Z}, {a.X, b.Y, a.Z}}}};
        for (const Face& f : faces) {
            dObj->Normal3fv(f.n);
            for (const TVector3& v : f.v) Vertex(dObj, v);
        }
    }
    dObj->GEnd();
    // The label carries the last index rather than the number of cubes: three cubes give index=2.
    End_Draw(dObj, DrawMode, "Cubes (index=" + std::to_string(Count - 1) + ")");
}

bool T3DCubes::XMLRead(pugi::xml_node PXNode)
{
    T3DBase::XMLRead(PXNode);
    // Starting from zero makes a second read replace the cubes of the first instead of adding to
    // them.
    Count = 0;
    Growths = 0;
    for (pugi::xml_node c : PXNode.children()) {
        if (Read_Common_Child(c)) continue;
        if (XML_Name_Is(c, "TRANSPARENCY")) SetTransparency(XML_Read_Float_Range(c, 0, 1));
        else if (XML_Name_Is(c, "CUBE")) {
            // Room is made before q is taken, because a resize can move the array and would leave
            // the reference dangling. Reading 201 cubes into an empty array grows it at counts 0,
            // 100 and 200, so Growths ends at 3.
            if (static_cast<std::size_t>(Count) >= Cubes.size()) {
                Cubes.resize(Cubes.size() + 100);
                ++Growths;
            }
            TCube& q = Cubes[Count];
            int vertices = 0;
            for (pugi::xml_node e : c.children()) {
                if (XML_Name_Is(e, "COLOR")) q.Color = XML_Read_3DColor(e);
                else if (XML_Name_Is(e, "VERTEX_3D") && vertices < 2) {
                    TVector3 v;
                    // The counter moves only when a vertex was read, so an unreadable one does not
                    // use up the MinVtx place. The first good vertex goes to MinVtx, the second to
                    // MaxVtx, and later ones are ignored.
                    if (XML_Read_Vertex(e, v)) (vertices++ == 0 ? q.MinVtx : q.MaxVtx) = v;
                }
            }
            // A cube with fewer than two good vertices does not advance Count, so the next CUBE
            // element reuses its slot.
            if (vertices == 2) ++Count;
        }
    }
    if (Count < 1) return false;
    Cubes.resize(Count);
    return true;
}

void T3DCubes::XMLWrite(pugi::xml_node PXNode)
{
    pugi::xml_node e = Write_Common_Element(PXNode, "CUBES");
    XML_Write_Float(e, "TRANSPARENCY", Transparency());
    for (std::int32_t k = 0; k < Count && k < static_cast<std::int32_t>(Cubes.size()); ++k) {
        pugi::xml_node q = e.append_child("CUBE");
        XML_Write_Color(q, T3DColor_To_Int(Cubes[k].Color));
        XML_Write_GL_Vertex(q, Cubes[k].MinVtx);
        XML_Write_GL_Vertex(q, Cubes[k].MaxVtx);
    }
}

void T3DCubes::AdjustCoordinates(TGConvert& Converter)
{
    T3DBase::AdjustCoordinates(Converter);
    for (TCube& q : Cubes) {
        for (TVector3* v : {&q.MinVtx, &q.MaxVtx}) {
            // This form of ConvertXYZ takes X, north, elevation, hence Z before Y on the way in
            // and the swap back when the point is rebuilt.
            double x = v->X, north = v->Z, up = v->Y;
            Converter.ConvertXYZ(x, north, up);
            *v = {x, up, north};
        }
    }
}

void T3DCubes::UpdateDim(TWorldDim& Dim)
{
    // The boxes are parallel to the axes, so two opposite corners bound each one completely.
    for (const TCube& q : Cubes) {
        Extents_Add_Vector(Dim, q.MinVtx);
        Extents_Add_Vector(Dim, q.MaxVtx);
    }
}

// ---------------------------------------------------------------- tanks

void T3DVTank::Draw(TDrawBase* dObj, bool, TDrawMode DrawMode)
{
    if (SkipInPass(DrawMode)) return;
    Begin_Draw(dObj, DrawMode);
    // Draw_Tube takes no radius, so radius and side count must be set beforehand; another glyph
    // may have left different ones. The side count comes from the back-end.
    Set_Tube_Globals(Radius, dObj->CSides, false, false, {}, {});
    // Center is the middle of the tank's floor, not of its body: the axis runs from there up by
    // Height. UpdateDim uses the same reading, so a tank at elevation 10 with Height 5 spans 10 to
    // 15.
    Draw_Tube(dObj, With_Alpha(Color, Transparency()), Center, {Center.X, Center.Y + Height, Center.Z}, true);
    End_Draw(dObj, DrawMode, "VTank");
}

void T3DVTank::Write(std::ostream& F, int Level, bool Enabled)
{
    Write_Open_Line(F, Level, Enabled, "VTANK");
    const std::string in = Body(Level);
    F << in << T3DColor_To_Int(Color) << "\n" << in << Legacy_Float(Transparency()) << "\n";
    F << in << Legacy_Float(Height) << "\n" << in << Legacy_Float(Radius) << "\n";
    F << in << Legacy_Point(Center) << "\n";
    Write_Close_Line(F, Level + 1, "VTANK");
}

// Only a readable VERTEX_3D is required. T3DHTank reuses this method for the fields the two tanks
// share and judges its vertices itself.
bool T3DVTank::XMLRead(pugi::xml_node PXNode)
{
    T3DBase::XMLRead(PXNode);
    bool vertex = false;
    for (pugi::xml_node c : PXNode.children()) {
        if (Read_Common_Child(c)) continue;
        if (XML_Name_Is(c, "COLOR")) Color = XML_Read_3DColor(c);
        else if (XML_Name_Is(c, "TRANSPARENCY")) SetTransparency(XML_Read_Float_Range(c, 0, 1));
        else if (XML_Name_Is(c, "RADIUS")) Radius = XML_Read_Float(c);
        else if (XML_Name_Is(c, "HEIGHT")) Height = XML_Read_Float(c);
        else if (XML_Name_Is(c, "VERTEX_3D")) vertex = XML_Read_Vertex(c, Center);
    }
    return vertex;
}

void T3DVTank::XMLWrite(pugi::xml_node PXNode)
{
    pugi::xml_node e = Write_Common_Element(PXNode, "VTANK");
    XML_Write_Color(e, T3DColor_To_Int(Color));
    XML_Write_Float(e, "TRANSPARENCY", Transparency());
    XML_Write_Float(e, "RADIUS", Radius);
    XML_Write_Float(e, "HEIGHT", Height);
    XML_Write_GL_Vertex(e, Center);
}

void T3DVTank::AdjustCoordinates(TGConvert& Converter)
{
    T3DBase::AdjustCoordinates(Converter);
    Converter.ConvertXYZ(Center);
    // Height and Radius go through different conversions because vertical and horizontal units may
    // differ.
    Converter.ConvertHeight(Height);
    Converter.ConvertWidth(Radius);
}

void T3DVTank::UpdateDim(TWorldDim& Dim)
{
    // Two opposite corners of the upright box around the tank: Radius widens it in plan only,
    // Height upwards only.
    Extents_Add_Vector(Dim, {Center.X - Radius, Center.Y, Center.Z - Radius});
    Extents_Add_Vector(Dim, {Center.X + Radius, Center.Y + Height, Center.Z + Radius});
}

void T3DHTank::Draw(TDrawBase* dObj, bool, TDrawMode DrawMode)
{
    if (SkipInPass(DrawMode)) return;
    Begin_Draw(dObj, DrawMode);
    Set_Tube_Globals(Radius, dObj->CSides, false, false, {}, {});
    Draw_Tube(dObj, With_Alpha(Color, Transparency()), V0, V1, true);
    End_Draw(dObj, DrawMode, "HTank");
}

void T3DHTank::Write(std::ostream& F, int Level, bool Enabled)
{
    Write_Open_Line(F, Level, Enabled, "HTANK");
    const std::string in = Body(Level);
    F << in << T3DColor_To_Int(Color) << "\n" << in << Legacy_Float(Transparency()) << "\n";
    F << in << Legacy_Float(Radius) << "\n";
    // The legacy form holds the lowest line of the tank, so Radius is taken off copies of the
    // ends: an axis at 12 with Radius 2 is written as 10. V0 and V1 must hold the axis here, not
    // values already lowered by AdjustBase(true).
    for (const TVector3& v : {V0, V1}) F << in << Legacy_Point({v.X, v.Y - Radius, v.Z}) << "\n";
    Write_Close_Line(F, Level + 1, "HTANK");
}

bool T3DHTank::XMLRead(pugi::xml_node PXNode)
{
    // Fills colour, transparency and radius. Its result is ignored because one vertex satisfies
    // it, while this tank needs two; the loop below goes over the children again to collect them.
    T3DVTank::XMLRead(PXNode);
    int ends = 0;
    for (pugi::xml_node c : PXNode.children()) {
        if (XML_Name_Is(c, "VERTEX_3D") && ends < 2) {
            TVector3 v;
            if (XML_Read_Vertex(c, v)) (ends++ == 0 ? V0 : V1) = v;
        }
    }
    // Both ends must have been read. Unlike the legacy form, the XML holds the axis itself, so no
    // Radius shift follows.
    return ends == 2;
}

void T3DHTank::XMLWrite(pugi::xml_node PXNode)
{
    pugi::xml_node e = Write_Common_Element(PXNode, "HTANK");
    XML_Write_Color(e, T3DColor_To_Int(Color));
    XML_Write_Float(e, "TRANSPARENCY", Transparency());
    XML_Write_Float(e, "RADIUS", Radius);
    XML_Write_GL_Vertex(e, V0);
    XML_Write_GL_Vertex(e, V1);
}

void T3DHTank::AdjustCoordinates(TGConvert& Converter)
{
    // Already converts Radius, which must not be converted a second time here; only the two ends
    // are left to do.
    T3DVTank::AdjustCoordinates(Converter);
    Converter.ConvertXYZ(V0);
    Converter.ConvertXYZ(V1);
}

void T3DHTank::UpdateDim(TWorldDim& Dim)
{
    Extents_Add_Cylinder(Dim, V0, Radius);
    Extents_Add_Cylinder(Dim, V1, Radius);
}

void T3DHTank::AdjustBase(bool Save)
{
    // Save and load undo each other only if Radius is the same in both calls, so convert units
    // before or after the pair, not in between.
    const double d = Save ? -Radius : Radius;
    V0.Y += d;
    V1.Y += d;
}

// ---------------------------------------------------------------- T3DArrow

void T3DArrow::Update_Geometry()
{
    // Derives the shaft and head sizes from Radius and Length. With Radius 2 and Length 10 the
    // shaft has radius 1, the head is 3 long and the shaft 7. With Radius 10 and Length 6 the head
    // is limited to 6 and the shaft shrinks to nothing instead of turning negative. Call this
    // after changing Radius, Length, Azimuth or Plunge; drawing and extents use only the derived
    // values.
    CylRadius = Radius / 2;
    ConeLength = std::min(Radius * 1.5, Length);
    // The m offsets lead from the origin to the end of the shaft, the e offsets from there to the
    // tip. Their Z part is elevation, so users add it to Y.
    Polar_To_Vector(Azimuth, Plunge, Length - ConeLength, mX_offset, mY_offset, mZ_offset);
    Polar_To_Vector(Azimuth, Plunge, ConeLength, eX_offset, eY_offset, eZ_offset);
}

void T3DArrow::Draw(TDrawBase* dObj, bool, TDrawMode DrawMode)
{
    if (SkipInPass(DrawMode)) return;
    Begin_Draw(dObj, DrawMode);
    dObj->SetObjName(Caption());
    {
        TGlyph_Exaggeration ve(dObj, ParentFrame);
        Set_Tube_Globals(CylRadius, dObj->CSides, false, false, {}, {});
        // Only the origin is moved to its exaggerated elevation; the offsets are added afterwards
        // as they are. Applying the exaggeration to the far points as well would lengthen and
        // steepen the arrow.
        const TVector3 P0 = ve.Apply(Origin);
        const TVector3 P1{P0.X + mX_offset, P0.Y + mZ_offset, P0.Z + mY_offset};
        Draw_Tube(dObj, Color, P0, P1, true);
        const TVector3 P2{P1.X + eX_offset, P1.Y + eZ_offset, P1.Z + eY_offset};
        // The tip comes first, then the centre of the cone's base, and the base has the full
        // Radius, twice that of the shaft.
        Draw_Cone_Tube(dObj, Color, P2, P1, Radius);
    }
    End_Draw(dObj, DrawMode, "Arrow");
}

// Nothing is required, so the result is true even for an empty element; fields without a tag keep
// their values. Update_Geometry runs after the loop because the tags can come in any order.
bool T3DArrow::XMLRead(pugi::xml_node PXNode)
{
    T3DBase::XMLRead(PXNode);
    for (pugi::xml_node c : PXNode.children()) {
        if (Read_Common_Child(c)) continue;
        if (XML_Name_Is(c, "TRANSPARENCY")) SetTransparency(XML_Read_Float_Range(c, 0, 1));
        else if (XML_Name_Is(c, "FILL_TYPE")) FillType = Read_Fill(c, true);
        else if (XML_Name_Is(c, "RADIUS")) Radius = XML_Read_Float(c);
        else if (XML_Name_Is(c, "LENGTH")) Length = XML_Read_Float(c);
        else if (XML_Name_Is(c, "AZIMUTH")) Azimuth = XML_Read_Float(c) * Deg_To_Rad;
        else if (XML_Name_Is(c, "PLUNGE")) Plunge = (90 - XML_Read_Float(c)) * Deg_To_Rad;
        else if (XML_Name_Is(c, "COLOR")) Color = XML_Read_3DColor(c);
        else if (XML_Name_Is(c, "VERTEX_3D")) XML_Read_Vertex(c, Origin);
    }
    Update_Geometry();
    return true;
}

void T3DArrow::XMLWrite(pugi::xml_node PXNode)
{
    pugi::xml_node e = Write_Common_Element(PXNode, "ARROW");
    XML_Write_Float(e, "TRANSPARENCY", Transparency());
    Write_Fill(e, FillType);
    XML_Write_Color(e, T3DColor_To_Int(Color));
    XML_Write_Float(e, "RADIUS", Radius);
    XML_Write_Float(e, "LENGTH", Length);
    XML_Write_Float(e, "AZIMUTH", Azimuth * Rad_To_Deg);
    XML_Write_Float(e, "PLUNGE", 90 - Plunge * Rad_To_Deg);
    XML_Write_GL_Vertex(e, Origin);
}

void T3DArrow::AdjustCoordinates(TGConvert& Converter)
{
    T3DBase::AdjustCoordinates(Converter);
    Converter.ConvertXYZ(Origin);
    Converter.ConvertWidth(Radius);
    // Length takes the same conversion as Radius whatever the plunge, so the arrow keeps its
    // proportions. The offsets are still in old units until Update_Geometry runs.
    Converter.ConvertWidth(Length);
    Update_Geometry();
}

void T3DArrow::UpdateDim(TWorldDim& Dim)
{
    Extents_Add_Vector(Dim, {Origin.X - Radius, Origin.Y, Origin.Z - Radius});
    // Shaft and head offsets together reach the tip, with the Z offsets added to elevation as in
    // Draw.
    Extents_Add_Vector(Dim, {Origin.X + mX_offset + eX_offset, Origin.Y + mZ_offset + eZ_offset,
                             Origin.Z + mY_offset + eY_offset});
}

// ---------------------------------------------------------------- T3DCones

void T3DCones::Draw(TDrawBase* dObj, bool, TDrawMode DrawMode)
{
    if (SkipInPass(DrawMode)) return;
    Begin_Draw(dObj, DrawMode);
    dObj->SetObjName(Caption());
    {
        // The inner block ends the fill and matrix changes before End_Draw is reached.
        TFill_State fill(dObj, FillType, false);
        TGlyph_Exaggeration ve(dObj, ParentFrame);
        Set_Tube_Globals(Radius, dObj->CSides, false, false, {}, {});
        for (std::int32_t k = 0; k < Count && k < static_cast<std::int32_t>(Cones.size()); ++k) {
            TConeRec& c = Cones[k];
            // Written into the stored record, not a copy, so the item's transparency replaces any
            // alpha the colour had.
            c.Color.Alpha = static_cast<float>(Transparency());
            // Both ends are placed at exaggerated elevations, so a cone's height follows the
            // exaggeration while its radius does not: a top 10 above its base at VE 5 is drawn 50
            // above it. T3DArrow moves only its origin.
            Draw_Cone_Tube(dObj, c.Color, ve.Apply(c.Top), ve.Apply(c.Base), Radius);
        }
    }
    End_Draw(dObj, DrawMode, "Cones");
}

// Radius and fill type are shared and come first. Each cone line then has the field order that
// SetSectionData takes apart, so the two must change together.
void T3DCones::Write(std::ostream& F, int Level, bool Enabled)
{
    Write_Open_Line(F, Level, Enabled, "CONES");
    const std::string in = Body(Level);
    F << in << Legacy_Float(Radius) << "\n" << in << static_cast<int>(FillType) << "\n";
    for (std::int32_t k = 0; k < Count && k < static_cast<std::int32_t>(Cones.size()); ++k)
        F << in << T3DColor_To_Int(Cones[k].Color) << "\t" << Legacy_Point(Cones[k].Base) << "\t"
          << Legacy_Point(Cones[k].Top) << "\n";
    Write_Close_Line(F, Level + 1, "CONES");
}

bool T3DCones::XMLRead(pugi::xml_node PXNode)
{
    T3DBase::XMLRead(PXNode);
    Cones.resize(100);
    for (pugi::xml_node c : PXNode.children()) {
        if (Read_Common_Child(c)) continue;
        if (XML_Name_Is(c, "TRANSPARENCY")) SetTransparency(XML_Read_Float_Range(c, 0, 1));
        else if (XML_Name_Is(c, "FILL_TYPE")) FillType = Read_Fill(c, true);
        else if (XML_Name_Is(c, "RADIUS")) Radius = XML_Read_Float(c);
        else if (XML_Name_Is(c, "CONE")) {
            // Built apart from the array and stored only when complete, so a cone without a base
            // or top leaves no trace.
            TConeRec rec;
            bool base = false, top = false;
            for (pugi::xml_node e : c.children()) {
                if (XML_Name_Is(e, "COLOR")) rec.Color = XML_Read_3DColor(e);
                else if (XML_Name_Is(e, "BASE") && e.first_child()) base = XML_Read_Vertex(e.first_child(), rec.Base);
                else if (XML_Name_Is(e, "TOP") && e.first_child()) top = XML_Read_Vertex(e.first_child(), rec.Top);
            }
            if (!base || !top) continue;
            if (static_cast<std::size_t>(Count) >= Cones.size()) Cones.resize(Cones.size() + 100);
            Cones[Count++] = rec;
        }
    }
    // Cuts the spare entries, since AdjustCoordinates and UpdateDim walk the whole vector and
    // would otherwise take in blank cones at the origin.
    Cones.resize(std::max(Count, 0));
    return Count > 0;
}

void T3DCones::XMLWrite(pugi::xml_node PXNode)
{
    pugi::xml_node e = Write_Common_Element(PXNode, "CONES");
    XML_Write_Float(e, "TRANSPARENCY", Transparency());
    Write_Fill(e, FillType);
    XML_Write_Float(e, "RADIUS", Radius);
    for (std::int32_t k = 0; k < Count && k < static_cast<std::int32_t>(Cones.size()); ++k)
        XML_Write_Cone(e, T3DColor_To_Int(Cones[k].Color), Cones[k].Base, Cones[k].Top);
}

void T3DCones::AdjustCoordinates(TGConvert& Converter)
{
    T3DBase::AdjustCoordinates(Converter);
    for (TConeRec& c : Cones) {
        Converter.ConvertXYZ(c.Base);
        Converter.ConvertXYZ(c.Top);
    }
    // One radius serves all the cones, so it is converted once, outside the loop.
    Converter.ConvertWidth(Radius);
}

void T3DCones::UpdateDim(TWorldDim& Dim)
{
    // The top is a bare point; only the base has a width to add.
    for (const TConeRec& c : Cones) {
        Extents_Add_Vector(Dim, c.Top);
        Extents_Add_Cylinder(Dim, c.Base, Radius);
    }
}

void T3DCones::SetSectionData(const std::string& st, int index)
{
    // The entry must exist already: this neither grows Cones nor changes Count, and an index out
    // of range is ignored.
    if (index < 0 || static_cast<std::size_t>(index) >= Cones.size()) return;
    std::string line = st;
    TConeRec& c = Cones[index];
    c.Color = Str_To_3DColor(Cut_First_Word(line));
    c.Base = Legacy_Vector(line);
    c.Top = Legacy_Vector(line);
}

// ---------------------------------------------------------------- T3DSpheres, T3DOblates

void T3DSpheres::Draw_Balls(TDrawBase* dObj, TDrawMode DrawMode, bool Oblate)
{
    // Shared by spheres and oblates; Oblate chooses the vertical radius, the mesh routine and the
    // label.
    if (SkipInPass(DrawMode)) return;
    Begin_Draw(dObj, DrawMode);
    dObj->SetObjName(Caption());
    {
        TFill_State fill(dObj, FillType, Oblate);
        // Exports that take meshes get the true vertical radius; the view exaggerates.
        const bool export_mesh = DrawMode == dmObj;
        // A back-end without a positive exaggeration counts as 1, which keeps the division below
        // defined and leaves the radius unchanged.
        const double fve = dObj->VE() > 0 ? dObj->VE() : 1;
        // Switched off for mesh export, where the points go out at their real elevations.
        TGlyph_Exaggeration ve(dObj, ParentFrame, !export_mesh);
        for (std::int32_t k = 0; k < Count && k < static_cast<std::int32_t>(Spheres.size()); ++k) {
            TSphereRec& s = Spheres[k];
            s.Color.Alpha = static_cast<float>(Transparency());
            const double v = Oblate ? s.VertRadius : s.HorzRadius;
            // For export the vertical radius is divided by the exaggeration: 10 at VE 5 goes out
            // as 2, which a view stretching by 5 shows as 10 again. The other two branches leave
            // the radius alone because the scaled matrix does that work.
            if (export_mesh) Draw_Sphere_Mesh(dObj, s.Color, s.XYZ, s.HorzRadius, v / fve, 2);
            else if (Oblate) Draw_Sphere_Mesh(dObj, s.Color, ve.Apply(s.XYZ), s.HorzRadius, s.VertRadius, 2);
            else Draw_Geodesic_Sphere(dObj, s.Color, ve.Apply(s.XYZ), s.HorzRadius, 2);
        }
    }
    End_Draw(dObj, DrawMode, Oblate ? "Oblates" : "Spheres");
}

void T3DSpheres::Draw(TDrawBase* dObj, bool, TDrawMode DrawMode) { Draw_Balls(dObj, DrawMode, false); }

void T3DOblates::Draw(TDrawBase* dObj, bool, TDrawMode DrawMode) { Draw_Balls(dObj, DrawMode, true); }

void T3DSpheres::Write(std::ostream& F, int Level, bool Enabled)
{
    Write_Open_Line(F, Level, Enabled, "SPHERES");
    const std::string in = Body(Level);
    F << in << static_cast<int>(FillType) << "\n";
    for (std::int32_t k = 0; k < Count && k < static_cast<std::int32_t>(Spheres.size()); ++k)
        F << in << T3DColor_To_Int(Spheres[k].Color) << "\t" << Legacy_Point(Spheres[k].XYZ) << "\t"
          << Legacy_Float(Spheres[k].HorzRadius) << "\n";
    Write_Close_Line(F, Level + 1, "SPHERES");
}

void T3DOblates::Write(std::ostream& F, int Level, bool Enabled)
{
    Write_Open_Line(F, Level, Enabled, "OBLATES");
    const std::string in = Body(Level);
    F << in << static_cast<int>(FillType) << "\n";
    // Same line as for spheres with the vertical radius added at the end, matching
    // T3DOblates::SetSectionData.
    for (std::int32_t k = 0; k < Count && k < static_cast<std::int32_t>(Spheres.size()); ++k)
        F << in << T3DColor_To_Int(Spheres[k].Color) << "\t" << Legacy_Point(Spheres[k].XYZ) << "\t"
          << Legacy_Float(Spheres[k].HorzRadius) << "\t" << Legacy_Float(Spheres[k].VertRadius) << "\n";
    Write_Close_Line(F, Level + 1, "OBLATES");
}

// T3DOblates inherits this, so both kinds are read from SPHERE children. The result is false when
// no sphere could be read.
bool T3DSpheres::XMLRead(pugi::xml_node PXNode)
{
    T3DBase::XMLRead(PXNode);
    Count = 0;
    TSphereRec rec;
    for (pugi::xml_node c : PXNode.children()) {
        if (Read_Common_Child(c)) continue;
        if (XML_Name_Is(c, "TRANSPARENCY")) SetTransparency(XML_Read_Float_Range(c, 0, 1));
        else if (XML_Name_Is(c, "FILL_TYPE")) FillType = Read_Fill(c, false);
        else if (XML_Name_Is(c, "SPHERE") && XML_Read_Sphere(c, rec)) {
            if (Spheres.size() <= static_cast<std::size_t>(Count)) Spheres.resize(Count + 100);
            Spheres[Count++] = rec;
        }
    }
    // Removes the spare entries left by growing in steps of 100; the conversion and extents loops
    // cover the whole vector.
    Spheres.resize(Count);
    return Count > 0;
}

void T3DSpheres::XMLWrite(pugi::xml_node PXNode)
{
    // The element name depends on Key, not on the class of the object. An item with another key
    // writes nothing at all.
    if (Key != tdSpheres && Key != tdOblates) return;
    const bool oblate = Key == tdOblates;
    pugi::xml_node e = Write_Common_Element(PXNode, oblate ? "OBLATES" : "SPHERES");
    Write_Fill(e, FillType);
    XML_Write_Float(e, "TRANSPARENCY", Transparency());
    for (std::int32_t k = 0; k < Count && k < static_cast<std::int32_t>(Spheres.size()); ++k)
        XML_Write_Sphere(e, T3DColor_To_Int(Spheres[k].Color), Spheres[k].XYZ, Spheres[k].HorzRadius,
                         Spheres[k].VertRadius, oblate);
}

void T3DSpheres::AdjustCoordinates(TGConvert& Converter)
{
    T3DBase::AdjustCoordinates(Converter);
    for (TSphereRec& s : Spheres) {
        Converter.ConvertXYZ(s.XYZ);
        Converter.ConvertHeight(s.HorzRadius);
        Converter.ConvertWidth(s.VertRadius);
    }
}

void T3DSpheres::UpdateDim(TWorldDim& Dim)
{
    for (const TSphereRec& s : Spheres) Extents_Add_Sphere(Dim, s.XYZ, s.HorzRadius);
}

void T3DOblates::UpdateDim(TWorldDim& Dim)
{
    // The larger radius is used in every direction, so the extents may be roomier than the shape
    // but do not cut it: radii 3 and 8 count as a ball of 8.
    for (const TSphereRec& s : Spheres) Extents_Add_Sphere(Dim, s.XYZ, std::max(s.HorzRadius, s.VertRadius));
}

void T3DSpheres::SetSectionData(const std::string& st, int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= Spheres.size()) return;
    std::string line = st;
    TSphereRec& s = Spheres[index];
    s.Color = Str_To_3DColor(Cut_First_Word(line));
    s.XYZ = Legacy_Vector(line);
    // A sphere line has one radius; setting both fields keeps the record round for code that looks
    // at VertRadius.
    s.HorzRadius = s.VertRadius = Legacy_Number(line);
}

void T3DOblates::SetSectionData(const std::string& st, int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= Spheres.size()) return;
    std::string line = st;
    TSphereRec& s = Spheres[index];
    s.Color = Str_To_3DColor(Cut_First_Word(line));
    s.XYZ = Legacy_Vector(line);
    // These two calls must stay in this order, since each takes the next word: horizontal radius
    // first, then vertical.
    s.HorzRadius = Legacy_Number(line);
    s.VertRadius = Legacy_Number(line);
}

// ---------------------------------------------------------------- T3DDisks

void T3DDisks::Draw(TDrawBase* dObj, bool, TDrawMode DrawMode)
{
    if (SkipInPass(DrawMode)) return;
    Begin_Draw(dObj, DrawMode);
    {
        // With Stretch set the correction is off, Apply returns the points unchanged, and the
        // disks are distorted with the rest of the view.
        TGlyph_Exaggeration ve(dObj, ParentFrame, !Stretch);
        // Radius differs from disk to disk and is passed to Draw_Disk_Mesh, so the shared tube
        // setup gets a unit radius.
        Set_Tube_Globals(1.0, dObj->CSides, false, false, {}, {});
        for (std::int32_t k = 0; k < Count && k < static_cast<std::int32_t>(Disks.size()); ++k) {
            TDiskRec& d = Disks[k];
            d.Color.Alpha = static_cast<float>(Transparency());
            Draw_Disk_Mesh(dObj, d.Radius, ve.Apply(d.xyz), d.Azi, d.Dip, d.Color, d.Thickness);
        }
    }
    End_Draw(dObj, DrawMode, "Disks");
}

void T3DDisks::Write(std::ostream& F, int Level, bool Enabled)
{
    Write_Open_Line(F, Level, Enabled, "DISKS");
    const std::string in = Body(Level);
    F << in << Legacy_Float(Transparency()) << "\n";
    for (std::int32_t k = 0; k < Count && k < static_cast<std::int32_t>(Disks.size()); ++k) {
        const TDiskRec& d = Disks[k];
        F << Legacy_Point(d.xyz) << "\t" << Legacy_Float(d.Azi * Rad_To_Deg) << "\t"
          << Legacy_Float(d.Dip * Rad_To_Deg + 90) << "\t" << T3DColor_To_Int(d.Color) << "\t"
          << Legacy_Float(d.Radius) << "\t" << Legacy_Float(d.Thickness) << "\n";
    }
    Write_Close_Line(F, Level + 1, "DISKS");
}

bool T3DDisks::XMLRead(pugi::xml_node PXNode)
{
    const bool common = T3DBase::XMLRead(PXNode);
    Disks.resize(100);
    for (pugi::xml_node c : PXNode.children()) {
        if (Read_Common_Child(c)) continue;
        if (XML_Name_Is(c, "TRANSPARENCY")) SetTransparency(XML_Read_Float(c));
        else if (XML_Name_Is(c, "STRETCH")) Stretch = XML_Read_Enabled(c);
        else if (XML_Name_Is(c, "DISK")) {
            TDiskRec d;
            bool vertex = false;
            for (pugi::xml_node e : c.children()) {
                if (XML_Name_Is(e, "VERTEX_3D")) vertex = XML_Read_Vertex(e, d.xyz);
                else if (XML_Name_Is(e, "AZIMUTH")) d.Azi = XML_Read_Float(e) * Deg_To_Rad;
                else if (XML_Name_Is(e, "PLUNGE")) d.Dip = (90 - XML_Read_Float(e)) * Deg_To_Rad;
                else if (XML_Name_Is(e, "COLOR")) d.Color = XML_Read_3DColor(e);
                else if (XML_Name_Is(e, "RADIUS")) d.Radius = XML_Read_Float(e);
                else if (XML_Name_Is(e, "THICKNESS")) d.Thickness = XML_Read_Float(e);
            }
            // Radius and Thickness start at 0, so a disk lacking either tag is dropped here, as is
            // one without a readable vertex. The test is on size, so a negative value passes.
            if (!vertex || std::fabs(d.Radius) <= 1e-7 || std::fabs(d.Thickness) <= 1e-7) continue;
            if (static_cast<std::size_t>(Count) >= Disks.size()) Disks.resize(Disks.size() + 100);
            Disks[Count++] = d;
        }
    }
    Disks.resize(std::max(Count, 0));
    // With no usable disk the base class's result decides, so an empty list can still be accepted,
    // unlike for cones and spheres.
    return Count < 1 ? common : true;
}

void T3DDisks::XMLWrite(pugi::xml_node PXNode)
{
    pugi::xml_node e = Write_Common_Element(PXNode, "DISKS");
    XML_Write_Float(e, "TRANSPARENCY", Transparency());
    e.append_child("STRETCH").append_attribute("Enabled") = Stretch ? "y" : "n";
    for (std::int32_t k = 0; k < Count && k < static_cast<std::int32_t>(Disks.size()); ++k) {
        const TDiskRec& d = Disks[k];
        // Reverses the reading: a file plunge of 30 is held as dip 60 and written as 90 - 60 = 30.
        XML_Write_Disk(e, d.xyz, d.Azi * Rad_To_Deg, 90 - d.Dip * Rad_To_Deg, T3DColor_To_Int(d.Color), d.Radius,
                       d.Thickness);
    }
}

void T3DDisks::AdjustCoordinates(TGConvert& Converter)
{
    T3DBase::AdjustCoordinates(Converter);
    for (TDiskRec& d : Disks) {
        Converter.ConvertXYZ(d.xyz);
        Converter.ConvertWidth(d.Radius);
        Converter.ConvertZ(d.Thickness);
    }
}

void T3DDisks::UpdateDim(TWorldDim& Dim)
{
    // Centre and radius alone are handed over; dip and thickness do not affect the extents.
    for (const TDiskRec& d : Disks) Extents_Add_Cylinder(Dim, d.xyz, d.Radius);
}

void T3DDisks::SetDiskData(const std::string& st, int index)
{
    // Disks must already have this entry; other indexes are ignored and Count is not touched.
    if (index < 0 || static_cast<std::size_t>(index) >= Disks.size()) return;
    std::string line = st;
    TDiskRec& d = Disks[index];
    d.xyz = Legacy_Vector(line);
    double a = Legacy_Number(line) - 180;
    // Brings a negative azimuth back into the circle: 40 gives -140 and then 220, while 200 gives
    // 20 and needs no change.
    if (a < 0) a += 360;
    d.Azi = a * Deg_To_Rad;
    d.Dip = (90 - Legacy_Number(line)) * Deg_To_Rad;
    d.Color = Str_To_3DColor(Cut_First_Word(line));
    d.Radius = Legacy_Number(line);
    d.Thickness = Legacy_Number(line);
}
