// The flat and elevation grid surfaces: triangle store and class splitting, node normals,
// drawing, the legacy text block, report lines, extents, and their reader registration.
#include "Zembra3D/Zb3D_Grids.h"

#include "Zembra3D/DrawGL.h"
#include "Zembra3D/Scene_Readers.h"
#include "core/Conversions.h"
#include "core/File_Paths.h"
#include "core/Geometry.h"
#include "core/Geometry_Shapes.h"
#include "core/TextHelpers.h"
#include "platform/Dialogs.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <sstream>

namespace {

// Relies on the declaration order of TColorType: the range takes in whatever is declared between
// its two ends, so an enumerator added there is drawn as bands too. The two min/max schemes are
// listed one by one.
bool Bands_Scheme(TColorType t)
{
    return (t >= gcColorTable && t <= gcWellConstruction) || t == gcMinMax || t == gcMinMidMax;
}

// Decides how the triangles are built, while Bands_Scheme decides how they are drawn. The two
// ranges begin at different enumerators, so a scheme can be drawn in bands without being split at
// class bounds.
bool Class_Triangulation(TColorType t) { return t >= gcLithTable && t <= gcWellConstruction; }

// Deeper than any colour table: a table whose classes overlap cannot recurse without end.
constexpr int Split_Depth_Limit = 4096;

// Cuts a fan triangle at the class bounds it spans; every piece goes to AddTriangle with the
// class of its lowest vertex. Interpolated: cut points of the second kind take the value
// interpolated along their edge (an elevation grid's cuts then lie at the bound's elevation).
void Split_By_Class(T3DBaseGrid& g, double x0, double y0, double v0, double x1, double y1, double v1, double x2,
                    double y2, double v2, bool Interpolated, int depth)
{
    // Only a triangle with three null values is dropped here; with fewer nulls the class lookup
    // below decides.
    if (T3DBaseGrid::IsNull(v0) && T3DBaseGrid::IsNull(v1) && T3DBaseGrid::IsNull(v2)) return;
    // The classes are looked up before sorting, so each index has to travel with its vertex in the
    // swaps below.
    int k0 = g.ColorTable.Index(v0), k1 = g.ColorTable.Index(v1), k2 = g.ColorTable.Index(v2);
    // A value that the table gives no class drops the whole triangle, not just the part outside
    // the table.
    if (k0 < 0 || k1 < 0 || k2 < 0) return;
    // A triangle that touches even one unfiltered class goes on to be split.
    if (g.ColorTable.GetColorEntry(k0).Filtered && g.ColorTable.GetColorEntry(k1).Filtered &&
        g.ColorTable.GetColorEntry(k2).Filtered)
        return;
    // Normal end of the recursion: one class holds the whole triangle. Past the depth limit the
    // triangle is stored whole under k0, so the surface keeps no hole there.
    if ((k0 == k1 && k1 == k2) || depth > Split_Depth_Limit) {
        g.AddTriangle(x0, y0, v0, x1, y1, v1, x2, y2, v2, k0);
        return;
    }
    // Three compare-and-swap steps sort the vertices so that v0 <= v1 <= v2. The cuts below depend
    // on this: V0 lies in the lowest class and V2 in the highest.
    if (v0 > v1) T3DBaseGrid::SwapVertex(x0, y0, v0, k0, x1, y1, v1, k1);
    if (v0 > v2) T3DBaseGrid::SwapVertex(x0, y0, v0, k0, x2, y2, v2, k2);
    if (v1 > v2) T3DBaseGrid::SwapVertex(x1, y1, v1, k1, x2, y2, v2, k2);
    // Only the upper bound of the lowest class is cut in one call; higher bounds are met by the
    // recursive calls.
    const double c = g.ColorTable.GetColorEntry(k0).max;
    struct P {
        double x, y, v;
    };
    // Finds the point on edge a-b where the value reaches c. With c = 10, a.v = 5 and b.v = 25, t
    // is 5 / 20 = 0.25, a quarter of the way from a. The callers pass only vertices of different
    // classes, so b.v - a.v is not zero.
    auto cut = [&](const P& a, const P& b, bool interpolated) {
        const double t = (c - a.v) / (b.v - a.v);
        return P{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, interpolated ? a.v + (b.v - a.v) * t : c};
    };
    const P V0{x0, y0, v0}, V1{x1, y1, v1}, V2{x2, y2, v2};
    // Two vertices lie below the bound, so the lower part is a quadrilateral V0, V1, B, A, stored
    // as two triangles sharing the edge V0-B. With values 2, 4, 14 and a bound of 10, A lies at
    // 8/12 of V0-V2 and B at 6/10 of V1-V2.
    if (k0 == k1) {
        const P A = cut(V0, V2, false), B = cut(V1, V2, false);
        g.AddTriangle(V0.x, V0.y, V0.v, A.x, A.y, A.v, B.x, B.y, B.v, k0);
        g.AddTriangle(V0.x, V0.y, V0.v, V1.x, V1.y, V1.v, B.x, B.y, B.v, k0);
        // The remaining tip starts at the bound itself, so its two cut corners get the nudged
        // value for their next class lookup instead of c.
        const double n = T3DBaseGrid::NudgeValue(c);
        Split_By_Class(g, A.x, A.y, n, B.x, B.y, n, V2.x, V2.y, V2.v, Interpolated, depth + 1);
    } else {
        // Only V0 lies in the lowest class, so the stored part is the tip V0, A, B. The
        // quadrilateral above it is divided along B-V2 into two triangles, and each of them may
        // span further classes. With values 5, 12, 25 and a bound of 10, A lies at 5/20 of V0-V2
        // and B at 5/7 of V0-V1.
        const P A = cut(V0, V2, Interpolated), B = cut(V0, V1, Interpolated);
        g.AddTriangle(V0.x, V0.y, V0.v, A.x, A.y, A.v, B.x, B.y, B.v, k0);
        // Interpolation can round A.v and B.v differently. The larger nudged value is used for
        // both corners, so they enter the next lookup with the same value.
        const double n = std::max(T3DBaseGrid::NudgeValue(A.v), T3DBaseGrid::NudgeValue(B.v));
        Split_By_Class(g, A.x, A.y, n, B.x, B.y, n, V2.x, V2.y, V2.v, Interpolated, depth + 1);
        Split_By_Class(g, V1.x, V1.y, V1.v, B.x, B.y, n, V2.x, V2.y, V2.v, Interpolated, depth + 1);
    }
}

// The degeneracy test, growth and turning shared by both stores; the z of each vertex is the
// elevation the area is measured with. False when the triangle was dropped.
bool Store_Triangle(T3DBaseGrid& g, double x0, double y0, double v0, double x1, double y1, double v1, double x2,
                    double y2, double v2, int ColorIndex, bool relief)
{
    // Without relief the area is that of the plan view, whatever the values are; with relief it is
    // that of the sloping surface.
    const double z0 = relief ? v0 : 0, z1 = relief ? v1 : 0, z2 = relief ? v2 : 0;
    const double area = Triangle_Area_3D({x0, y0, z0}, {x1, y1, z1}, {x2, y2, z2});
    // Near_Zero sees the area scaled by TriCutoff, so a larger TriCutoff lets smaller triangles
    // through. Test counts the dropped ones.
    if (Near_Zero(area * g.TriCutoff)) {
        ++g.Test;
        return false;
    }
    // TriList grows in blocks, so its size is usually larger than the number of triangles.
    // TriCount is the real count, and loops must stop there.
    if (static_cast<std::size_t>(g.TriCount) >= g.TriList.size()) g.TriList.resize(g.TriList.size() + 819);
    // The height goes in as the second coordinate. For the level points (0,0), (1,0), (0,1) the
    // normal has Y = -1, so the first two vertices are exchanged and it becomes +1.
    const TFVector3 n = Plane_Normal_F({x0, z0, y0}, {x1, z1, y1}, {x2, z2, y2});
    if (n.Y < 0) {
        // Position and value are exchanged together, so the triangle keeps its shape and colours
        // and only its winding is reversed.
        std::swap(x0, x1);
        std::swap(y0, y1);
        std::swap(v0, v1);
    }
    g.TriList[static_cast<std::size_t>(g.TriCount)] = {x0, y0, v0, x1, y1, v1, x2, y2, v2, ColorIndex};
    ++g.TriCount;
    return true;
}

std::string Quoted_Name(const std::string& name)
{
    // The folder part of the path is left out of the file. An empty name gives an empty line
    // without quotes.
    const std::string bare = Extract_File_Name(name);
    return bare.empty() ? bare : Quote_Text(bare);
}

// The legacy text block: the open line, the value lines both grids share, the kind's own last
// values, and the closing tag at the depth of the value lines.
void Write_Legacy_Block(std::ostream& F, const std::string& open_line, const char* tag, int Level,
                        const T3DBaseGrid& g, std::initializer_list<double> tail)
{
    const std::string pad = T3DBase::Tabs(Level) + "\t";
    auto f = [](double v) { return Float_To_General_Text(v, User_Format); };
    // The open line is written as handed over, with no line end added. The lines after it carry no
    // labels, so their order is the format: enumerations go out as integers and flags as -1 or 0.
    F << open_line;
    F << pad << Quoted_Name(g.ModelName) << "\n"
      << pad << static_cast<int>(g.FillType) << "\n"
      << pad << static_cast<int>(g.ColorType) << "\n"
      << pad << Quoted_Name(g.ColorTabName) << "\n"
      << pad << f(g.GMin) << "\n"
      << pad << f(g.GMax) << "\n"
      << pad << (g.SmoothFill ? "-1" : "0") << "\n"
      << pad << (g.Filter ? "-1" : "0") << "\n"
      << pad << f(g.MinFilter) << "\n"
      << pad << f(g.MaxFilter) << "\n"
      << pad << T3DColor_To_Str(g.FillColor) << "\n"
      << pad << f(g.Transparency()) << "\n";
    for (double v : tail) F << pad << f(v) << "\n";
    F << pad << "</" << tag << ">\n";
}

} // namespace

// ---------------------------------------------------------------- flat grid

bool T3DFlatGrid::XMLReadOwnChild(pugi::xml_node c)
{
    // True only for the ELEVATION element, which is the one child a flat grid reads for itself.
    if (!XML_Name_Is(c, "ELEVATION")) return false;
    Elevation = static_cast<float>(XML_Read_Float(c));
    return true;
}

void T3DFlatGrid::XMLWriteBeforeTransparency(pugi::xml_node e) const { XML_Write_Float(e, "ELEVATION", Elevation); }

void T3DFlatGrid::OutlineBox(double (&lo)[3], double (&hi)[3]) const
{
    T3DBaseGrid::OutlineBox(lo, hi);
    // Index 2 is the vertical axis; both ends are set to the grid's level, so the box has no
    // height.
    lo[2] = hi[2] = Elevation;
}

void T3DFlatGrid::AddTriangle(double x0, double y0, double v0, double x1, double y1, double v1, double x2, double y2,
                              double v2, int ColorIndex)
{
    if (ColorIndex < 0) return;
    Store_Triangle(*this, x0, y0, v0, x1, y1, v1, x2, y2, v2, ColorIndex, false);
}

void T3DFlatGrid::SplitTriangle(double x0, double y0, double v0, double x1, double y1, double v1, double x2,
                                double y2, double v2)
{
    // No interpolation: the cut points take the bound itself as value, which affects colour only
    // because every vertex is drawn at Elevation.
    Split_By_Class(*this, x0, y0, v0, x1, y1, v1, x2, y2, v2, false, 0);
}

void T3DFlatGrid::UpdateGridColors()
{
    // The base class goes first, then the old triangles are thrown away. TriCount must be reset
    // together with the list, because Store_Triangle writes at that position. For wire and point
    // fills the list stays empty.
    T3DBaseGrid::UpdateGridColors();
    TriList.clear();
    TriCount = 0;
    if (FillType != ftSolid) return;
    if (Class_Triangulation(ColorType)) BuildClassTriList();
    else BuildTriList();
}

// The vertical pair stands between the x and y pairs, the same axis order as in the drawing calls.
void T3DFlatGrid::UpdateDim(TWorldDim& Dim) { Extents_Add_Box(Dim, XMin, XMax, Elevation, Elevation, YMin, YMax); }

void T3DFlatGrid::PrepareReport(std::vector<std::string>& Text, int dec)
{
    T3DBaseGrid::PrepareReport(Text, dec);
    Text.push_back("Elevation = " + Float_To_Text(Elevation, dec));
    Text.push_back("");
    Text.push_back("Minimum Grade = " + Float_To_Text(GMin, dec));
    Text.push_back("Maximum Grade = " + Float_To_Text(GMax, dec));
}

void T3DFlatGrid::Write(std::ostream& F, int Level, bool Enabled)
{
    // The open line is collected as text first, because Write_Legacy_Block takes it as a string.
    std::ostringstream open;
    Write_Open_Line(open, Level, Enabled, "FLATGRID");
    Write_Legacy_Block(F, open.str(), "FLATGRID", Level, *this, {Elevation, PtSize, LineWidth});
}

void T3DFlatGrid::Draw(TDrawBase* dObj, bool Fast, TDrawMode DrawMode)
{
    // Any fill that is neither wire nor solid is drawn as points. The outline comes last, after
    // the surface, inside the same frame.
    Draw_Grid_Frame(dObj, Fast, DrawMode, "Flat Grid", [&] {
        if (FillType == ftWire) DrawWire(dObj);
        else if (FillType == ftSolid && Bands_Scheme(ColorType)) DrawBands(dObj);
        else if (FillType == ftSolid) DrawSmooth(dObj);
        else DrawPoints(dObj);
        if (Outline) DrawOutline(dObj);
    });
}

void T3DFlatGrid::DrawSmooth(TDrawBase* dObj)
{
    dObj->SetObjName(Grid_Object_Name());
    // One strip for each pair of neighbouring x columns, alternating between xa and xb: 5 by 4
    // nodes give 4 strips of 8 vertices. With a single column nothing is drawn.
    for (int i = 0; i + 1 < XNodes; ++i) {
        dObj->GBegin(Gl_Mode::TriangleStrip);
        // One normal serves the whole strip since the surface is level. It points down, as do the
        // normals that the elevation grid hands over.
        const float down[3] = {0, -1, 0};
        dObj->Normal3fv(down);
        const float xa = static_cast<float>(XMin + i * XSpacing), xb = static_cast<float>(XMin + (i + 1) * XSpacing);
        for (int j = 0; j < YNodes; ++j) {
            const float y = static_cast<float>(YMin + j * YSpacing);
            T3DColor c = Colors.GetColor(i, j, 0);
            // The colour is passed as four floats starting at Red, so Red, Green, Blue and Alpha
            // must stay next to each other in T3DColor. The node value goes along with it.
            dObj->Color4fv(&c.Red, Value(i, j));
            dObj->Vertex3f(xa, Elevation, y);
            c = Colors.GetColor(i + 1, j, 0);
            dObj->Color4fv(&c.Red, Value(i + 1, j));
            dObj->Vertex3f(xb, Elevation, y);
        }
        dObj->GEnd();
    }
}

void T3DFlatGrid::DrawBands(TDrawBase* dObj)
{
    dObj->GBegin(Gl_Mode::Triangles);
    for (int k = 0; k < TriCount; ++k) {
        const TTriDouble& t = TriList[static_cast<std::size_t>(k)];
        const T3DColor c = ColorTable.GetColorEntry(t.ColorIndex).Color;
        double a[3];
        // The alpha is worked out for each corner, while the colour is that of the class; a false
        // result leaves the triangle out.
        if (!TriangleAlpha(t, a[0], a[1], a[2])) continue;
        const double p[3][3] = {{t.x0, t.y0, t.v0}, {t.x1, t.y1, t.v1}, {t.x2, t.y2, t.v2}};
        for (int n = 0; n < 3; ++n) {
            dObj->Color4f(c.Red, c.Green, c.Blue, static_cast<float>(a[n]), p[n][2]);
            dObj->Vertex3f(static_cast<float>(p[n][0]), Elevation, static_cast<float>(p[n][1]));
        }
    }
    dObj->GEnd();
}

void T3DFlatGrid::DrawWire(TDrawBase* dObj)
{
    dObj->LineWidth(LineWidth);
    // Called for each node that Draw_Node_Lattice visits; it sends the colour first and then the
    // position, with Elevation as the vertical coordinate.
    auto node = [&](int i, int j) {
        // Cut-out nodes stay in the line, in transparent white.
        const T3DColor c = Cutouts.InCutouts(i, j, 0, true) ? T3DColor{1, 1, 1, 0} : Colors.GetColor(i, j, 0);
        dObj->Color4f(c.Red, c.Green, c.Blue, c.Alpha, Value(i, j));
        dObj->Vertex3d(XMin + i * XSpacing, Elevation, YMin + j * YSpacing);
    };
    Draw_Node_Lattice(dObj, XNodes, YNodes, node);
}

void T3DFlatGrid::DrawPoints(TDrawBase* dObj)
{
    dObj->PointSize(PtSize);
    dObj->GBegin(Gl_Mode::Points);
    for (int i = 0; i < XNodes; ++i)
        for (int j = 0; j < YNodes; ++j) {
            if (Cutouts.InCutouts(i, j, 0, true)) continue;
            const T3DColor c = Colors.GetColor(i, j, 0);
            dObj->Color4f(c.Red, c.Green, c.Blue, c.Alpha, Value(i, j));
            dObj->Vertex3f(static_cast<float>(XMin + i * XSpacing), Elevation, static_cast<float>(YMin + j * YSpacing));
        }
    dObj->GEnd();
}

// ---------------------------------------------------------------- elevation grid

void T3DElevGrid::AddTriangle(double x0, double y0, double v0, double x1, double y1, double v1, double x2, double y2,
                              double v2, int ColorIndex)
{
    if (!Store_Triangle(*this, x0, y0, v0, x1, y1, v1, x2, y2, v2, ColorIndex, true)) return;
    // TriZList runs parallel to TriList and has to follow its block growth before the new entry is
    // written.
    if (TriZList.size() != TriList.size()) TriZList.resize(TriList.size());
    // The heights are read back from the stored triangle and not from the arguments, because
    // Store_Triangle may have exchanged the first two vertices.
    const TTriDouble& t = TriList[static_cast<std::size_t>(TriCount - 1)];
    TriZList[static_cast<std::size_t>(TriCount - 1)] = {t.v0, t.v1, t.v2};
}

void T3DElevGrid::SplitTriangle(double x0, double y0, double v0, double x1, double y1, double v1, double x2,
                                double y2, double v2)
{
    // Interpolation is on because a value is also a height here: a cut point has to stay on the
    // edge it was cut from.
    Split_By_Class(*this, x0, y0, v0, x1, y1, v1, x2, y2, v2, true, 0);
}

void T3DElevGrid::BuildTriList()
{
    // AddTriangle fills the list again while the base class builds; the resize afterwards cuts off
    // the spare entries of the last block.
    TriZList.clear();
    T3DBaseGrid::BuildTriList();
    TriZList.resize(static_cast<std::size_t>(TriCount));
}

void T3DElevGrid::UpdateGridColors()
{
    T3DBaseGrid::UpdateGridColors();
    TriList.clear();
    TriZList.clear();
    TriCount = 0;
    if (FillType != ftSolid) return;
    if (Class_Triangulation(ColorType)) {
        BuildClassTriList();
        // The class path does not pass through this class's BuildTriList, so the spare entries are
        // cut off here.
        TriZList.resize(static_cast<std::size_t>(TriCount));
    } else {
        BuildTriList();
    }
}

void T3DElevGrid::ReadModel()
{
    // Cleared before reading, so a failed read cannot leave the flag of an earlier model standing.
    NormalsLoaded = false;
    T3DBaseGrid::ReadModel();
    if (!ModelLoaded) return;
    try {
        // Must follow the base read, since the normals are computed from the node values. An
        // exception is reported, and the values that were read remain in use.
        CalculateNormals();
        NormalsLoaded = true;
    } catch (const std::exception& e) {
        Message_Dlg(std::string(e.what()) + " - Unable to calculate vertex normals for " + ModelName + " in object " + ID,
                    mtError, {mbOK});
    }
}

void T3DElevGrid::CalculateNormals()
{
    Normals.assign(static_cast<std::size_t>(XNodes) * static_cast<std::size_t>(YNodes), TVector3{0, 0, 0});
    auto point = [&](int i, int j) { return TVector3{XMin + i * XSpacing, Value(i, j), YMin + j * YSpacing}; };
    for (int i = 0; i < XNodes; ++i)
        for (int j = 0; j < YNodes; ++j) {
            const TVector3 p = point(i, j);
            TVector3 sum{0, 0, 0};
            // Adds the normal of the triangle formed by p and two neighbours, provided both
            // neighbours are inside the grid. A corner node gets one triangle, an edge node two
            // and an inner node four.
            auto add = [&](bool exists, int i2, int j2, int i3, int j3) {
                if (exists) sum = Vector3_Add(sum, Plane_Normal(p, point(i2, j2), point(i3, j3)));
            };
            // The four calls go round the node in one direction (left, next j, right, previous j).
            // This gives all the normals the same orientation; a reversed pair would cancel part
            // of the sum.
            add(i > 0 && j < YNodes - 1, i - 1, j, i, j + 1);
            add(i < XNodes - 1 && j < YNodes - 1, i, j + 1, i + 1, j);
            add(i < XNodes - 1 && j > 0, i + 1, j, i, j - 1);
            add(i > 0 && j > 0, i, j - 1, i - 1, j);
            Normals[static_cast<std::size_t>(i) * YNodes + j] = Normalize_Vector3(sum);
        }
}

void T3DElevGrid::AdjustCoordinates(TGConvert& Converter)
{
    // The base class converts first; the heights are added here because in this grid the node
    // values are elevations.
    T3DBaseGrid::AdjustCoordinates(Converter);
    Converter.ConvertZ(GMin);
    Converter.ConvertZ(GMax);
    for (double& v : Model)
        if (v > Grid_Null_Limit) Converter.ConvertZ(v);
    // The stored triangles hold copies of the coordinates, so they are rebuilt from the converted
    // nodes.
    BuildTriList();
}

void T3DElevGrid::UpdateDim(TWorldDim& Dim) { Extents_Add_Box(Dim, XMin, XMax, GMin, GMax, YMin, YMax); }

void T3DElevGrid::PrepareReport(std::vector<std::string>& Text, int dec)
{
    T3DBaseGrid::PrepareReport(Text, dec);
    Text.push_back("Minimum Z = " + Float_To_Text(Abs_GMin, dec));
    Text.push_back("Maximum Z = " + Float_To_Text(Abs_GMax, dec));
}

void T3DElevGrid::Write(std::ostream& F, int Level, bool Enabled)
{
    std::ostringstream open;
    Write_Open_Line(open, Level, Enabled, "ELEVGRID");
    Write_Legacy_Block(F, open.str(), "ELEVGRID", Level, *this, {PtSize, LineWidth});
}

void T3DElevGrid::Draw(TDrawBase* dObj, bool Fast, TDrawMode DrawMode)
{
    // Unlike the flat grid, points must be asked for by name and any other fill is drawn as a
    // surface. The continuous scheme also goes through the triangle list.
    Draw_Grid_Frame(dObj, Fast, DrawMode, "Elevation Grid", [&] {
        if (FillType == ftWire) DrawWire(dObj);
        else if (FillType == ftPoints) DrawPoints(dObj);
        else if (Bands_Scheme(ColorType) || ColorType == gcContinuous) DrawBands(dObj);
        else DrawSmooth(dObj);
    });
}

void T3DElevGrid::DrawBands(TDrawBase* dObj)
{
    dObj->SetObjName(Grid_Object_Name());
    // True only when drawing to OpenGL with a current context; other targets get the same
    // triangles without any state calls.
    const bool gl = dynamic_cast<TDrawGL*>(dObj) && Scene_GL_Current();
    if (gl) {
        // The bands carry their own colours: drawn unlit.
        glPushAttrib(GL_LIGHTING_BIT);
        glDisable(GL_LIGHTING);
        glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
        glEnable(GL_COLOR_MATERIAL);
    }
    dObj->GBegin(Gl_Mode::Triangles);
    for (int k = 0; k < TriCount; ++k) {
        const TTriDouble& t = TriList[static_cast<std::size_t>(k)];
        const TTriZDouble& z = TriZList[static_cast<std::size_t>(k)];
        const T3DColor c = ColorTable.GetColorEntry(t.ColorIndex).Color;
        double a[3];
        if (!TriangleAlpha(t, a[0], a[1], a[2])) continue;
        TVector3 n = Plane_Normal({t.x0, t.v0, t.y0}, {t.x1, t.v1, t.y1}, {t.x2, t.v2, t.y2});
        // Stored triangles are wound to face up, so their normal is turned round here to point
        // down.
        if (n.Y > 0) n = {-n.X, -n.Y, -n.Z};
        const double nv[3] = {n.X, n.Y, n.Z};
        dObj->Normal3dv(nv);
        // Each row holds x, y, the colour value and the height; the height comes from TriZList and
        // is sent as the second coordinate.
        const double p[3][4] = {{t.x0, t.y0, t.v0, z.z0}, {t.x1, t.y1, t.v1, z.z1}, {t.x2, t.y2, t.v2, z.z2}};
        for (int m = 0; m < 3; ++m) {
            dObj->Color4f(c.Red, c.Green, c.Blue, static_cast<float>(a[m]), p[m][2]);
            dObj->Vertex3d(p[m][0], p[m][3], p[m][1]);
        }
    }
    dObj->GEnd();
    if (gl) glPopAttrib();
}

void T3DElevGrid::DrawSmooth(TDrawBase* dObj)
{
    dObj->SetObjName(Grid_Object_Name());
    // The size is tested so that the index below stays in range when the normals are absent or
    // belong to a grid of another size.
    const bool have_normals = Normals.size() == static_cast<std::size_t>(XNodes) * static_cast<std::size_t>(YNodes);
    auto vertex = [&](int i, int j) {
        TFVector3 n{1, 1, 1};
        if (have_normals) {
            const TVector3& d = Normals[static_cast<std::size_t>(i) * YNodes + j];
            n = {static_cast<float>(d.X), static_cast<float>(d.Y), static_cast<float>(d.Z)};
        }
        // Normals are handed over pointing down; the fallback (1, 1, 1) therefore becomes (-1, -1,
        // -1).
        if (n.Y > 0) n = {-n.X, -n.Y, -n.Z};
        const float nv[3] = {n.X, n.Y, n.Z};
        dObj->Normal3fv(nv);
        const T3DColor c = Colors.GetColor(i, j, 0);
        dObj->Color4fv(&c.Red, Value(i, j));
        dObj->Vertex3d(XMin + i * XSpacing, Value(i, j), YMin + j * YSpacing);
    };
    dObj->GBegin(Gl_Mode::Triangles);
    for (int i = 0; i + 1 < XNodes; ++i)
        for (int j = 0; j + 1 < YNodes; ++j) {
            // The corners are numbered round the cell, and bit k of set tells that corner k has a
            // value and is not cut out.
            const int corners[4][2] = {{i, j}, {i + 1, j}, {i + 1, j + 1}, {i, j + 1}};
            int set = 0;
            for (int k = 0; k < 4; ++k) {
                const auto [ci, cj] = corners[k];
                if (!IsNull(Value(ci, cj)) && !Cutouts.InCutouts(ci, cj, 0, true)) set |= 1 << k;
            }
            auto tri = [&](int a, int b, int c) {
                vertex(corners[a][0], corners[a][1]);
                vertex(corners[b][0], corners[b][1]);
                vertex(corners[c][0], corners[c][1]);
            };
            // A full cell is divided along the diagonal 0-2, and a cell with three usable corners
            // keeps one triangle. If corner 2 is null, set is 1 + 2 + 8 = 11 and corners 0, 1, 3
            // are drawn. With fewer than three, nothing is drawn.
            switch (set) {
            case 15: tri(0, 1, 2), tri(0, 2, 3); break;
            case 7: tri(0, 1, 2); break;
            case 11: tri(0, 1, 3); break;
            case 13: tri(0, 2, 3); break;
            case 14: tri(1, 2, 3); break;
            default: break;
            }
        }
    dObj->GEnd();
}

void T3DElevGrid::DrawWire(TDrawBase* dObj)
{
    dObj->LineWidth(LineWidth);
    bool open = false;
    auto node = [&](int i, int j) {
        const T3DColor c = Colors.GetColor(i, j, 0);
        // A cut-out or fully transparent node ends the current strip, which leaves a gap. In a row
        // of nodes 0 to 5 with node 3 cut out, the strips are 0-2 and 4-5.
        if (Cutouts.InCutouts(i, j, 0, true) || c.Alpha == 0) {
            if (open) dObj->GEnd();
            open = false;
            return;
        }
        if (!open) dObj->GBegin(Gl_Mode::LineStrip);
        open = true;
        dObj->Color4fv(&c.Red, Value(i, j));
        dObj->Vertex3d(XMin + i * XSpacing, Value(i, j), YMin + j * YSpacing);
    };
    auto close = [&] {
        if (open) dObj->GEnd();
        open = false;
    };
    for (int i = 0; i < XNodes; ++i) {
        for (int j = 0; j < YNodes; ++j) node(i, j);
        // Without closing here, the last node of one row would be joined to the first node of the
        // next.
        close();
    }
    for (int j = 0; j < YNodes; ++j) {
        for (int i = 0; i < XNodes; ++i) node(i, j);
        close();
    }
}

void T3DElevGrid::DrawPoints(TDrawBase* dObj)
{
    dObj->PointSize(PtSize);
    dObj->GBegin(Gl_Mode::Points);
    for (int i = 0; i < XNodes; ++i)
        for (int j = 0; j < YNodes; ++j) {
            if (Cutouts.InCutouts(i, j, 0, true)) continue;
            const T3DColor c = Colors.GetColor(i, j, 0);
            dObj->Color4fv(&c.Red, Value(i, j));
            dObj->Vertex3d(XMin + i * XSpacing, Value(i, j), YMin + j * YSpacing);
        }
    dObj->GEnd();
}

// ---------------------------------------------------------------- registration

void Register_Grid_Scene_Readers()
{
    // The order matters: the extents need the values that were read, and the colours need both the
    // values and the table. A grid without a model stops early and leaves the extents unchanged.
    // The cast holds because the steps are registered for the two grid types only.
    const auto steps = [](T3DBase& item, TWorldDim& dim) {
        auto& grid = static_cast<T3DBaseGrid&>(item);
        grid.ReadModel();
        if (!grid.ModelLoaded) return false;
        grid.UpdateDim(dim);
        grid.LoadColorTable(false);
        grid.UpdateGridColors();
        return true;
    };
    Register_Scene_Reader(tdFlatGrid, {Make_Scene_Item<T3DFlatGrid>, steps});
    Register_Scene_Reader(tdElevGrid, {Make_Scene_Item<T3DElevGrid>, steps});
}
