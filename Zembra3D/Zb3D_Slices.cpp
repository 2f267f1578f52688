/*
 * Cuts the voxel model of a parent solid model along one node plane and sends the cut to a drawing
 * back-end. Plane() turns slice type and index into two in-plane axes u and v and a fixed
 * coordinate; Node_Value, Node_Color and World_Point lead from there to the model's nodes and to
 * world points. Draw chooses between wire, points, voxel squares and solid fill, and the plain
 * slice's solid fill replays a triangle list that BuildTriList caches. Colour slices override
 * fill, wire and points with versions that test node colours, each setting AdjCRange before that
 * test. Read_Slice_Element hangs a slice read from XML below its model's tree node.
 */
#include "Zembra3D/Zb3D_Slices.h"

#include "Zembra3D/DrawGL.h"
#include "Zembra3D/GL_Capabilities.h"
#include "Zembra3D/Item_Scheme.h"
#include "Zembra3D/Zb3D_Lith_Model.h"
#include "core/Conversions.h"
#include "core/Geometry_Shapes.h"
#include "settings/ProjectData.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace {

// Node values at or below this limit count as null; a usable value has to be greater.
constexpr double Null_Limit = -9.99999e26;

// Draw sends the schemes listed here to DrawVoxels, where each node keeps its own value. The
// banded triangles interpolate, so between nodes of 2 and 5 they would also show the classes in
// between.
bool Class_Scheme(TColorType t)
{
    switch (t) {
    case gcColorTable:
    case gcLithTable:
    case gcStratTable:
    case gcZerezIviriTable:
    case gcLithology:
    case gcStratigraphy:
    case gcZerezIviriigraphy:
    case gcWellConstruction: return true;
    default: return false;
    }
}

// Returns a value just above b whatever its sign: 50 becomes 50.000005, -50 becomes -49.999995 and
// 0 becomes 1e-8. Split_Slice_Triangle gives it to its cut points so that they fall into the class
// above the bound and the next level makes progress.
double Nudge(double b) { return b > 0 ? b * 1.0000001 : b < 0 ? b * 0.9999999 : 1e-8; }

// glShadeModel needs a current context, so without one, as an export may run, this does nothing.
void Set_GL_Shading(bool smooth)
{
    if (Scene_GL_Current()) glShadeModel(smooth ? GL_SMOOTH : GL_FLAT);
}

} // namespace

// Copies the parent's display settings once. Later changes in the parent reach the slice only
// where the code reads ModelParent again, as BuildTriList does for the colour scheme.
T3DSlice::T3DSlice(T3DKey AKey, const std::string& AnID, TScene_Tree_Node* AParent) : T3DSolidModel(AKey, AnID, AParent)
{
    // AParent is the slice's own node, so the model is the item of the node above it. The cast
    // gives null when that item is no solid model; Plane() is then never valid and Draw returns at
    // once.
    TScene_Tree_Node* up = AParent ? AParent->Parent() : nullptr;
    ModelParent = up ? dynamic_cast<T3DSolidModel*>(up->Item()) : nullptr;
    if (ModelParent) {
        ColorType = ModelParent->ColorType;
        ColorTabName = ModelParent->ColorTabName;
        SmoothFill = ModelParent->SmoothFill;
        Filter = ModelParent->Filter;
        MinFilter = ModelParent->MinFilter;
        MaxFilter = ModelParent->MaxFilter;
        SetTransparency(ModelParent->Transparency());
        GMin = ModelParent->GMin;
        GMax = ModelParent->GMax;
        // A parent range of practically zero is replaced by the span of the limits: GMin 2 and
        // GMax 12 give 10.
        GRange = std::fabs(ModelParent->GRange) <= 1e-7 ? GMax - GMin : ModelParent->GRange;
    }
    SetSliceType(stHorz);
    // An index of -1 lies on no axis, so Plane() stays invalid until an index is set.
    FSliceIndex = -1;
    LineWidth = 1;
    PtSize = static_cast<float>(GL_Capabilities().Point_Size_Low);
    Build = true;
    // Areas in square degrees are tiny: the degenerate test scales them first.
    TriCutoff = Project && Project->XYUnits() == XY_DD ? 1e11 : 1;
}

// The constructors and XMLRead come through here rather than writing FSliceType, which keeps the
// tree image in step with the type. Without a node just the field changes.
void T3DSlice::SetSliceType(TSliceType Value)
{
    FSliceType = Value;
    const int image = Value == stHorz ? 21 : Value == stNorth ? 22 : Value == stEast ? 23 : 16;
    if (ParentNode()) ParentNode()->SetImages(image, image);
}

void T3DSlice::SetTitle()
{
    static const char* const formats[] = {"Horizontal: ", "North-South: ", "East=West: "};
    // The enum value picks the prefix, so the order of formats has to follow the values of the
    // three axis-aligned types; stOblique would index past the array and is kept out. A horizontal
    // slice with ZMin 100, spacing 5 and index 3 is titled with 115 to two decimals. The index is
    // not checked against the axis. An oblique slice, or one without a model, keeps its ID.
    if (FSliceType != stOblique && ModelParent) {
        const T3DSolidModel& m = *ModelParent;
        const double fixed = FSliceType == stHorz    ? m.ZMin + FSliceIndex * m.ZSpacing
                             : FSliceType == stNorth ? m.XMin + FSliceIndex * m.XSpacing
                                                     : m.YMin + FSliceIndex * m.YSpacing;
        ID = formats[FSliceType] + Float_To_Fixed_Text(fixed, 2, User_Format);
    }
    if (ParentNode()) ParentNode()->SetText(ID);
}

T3DSlice::TPlane T3DSlice::Plane() const
{
    TPlane p;
    // The default plane returned here has Valid false and zero counts, so callers may use it
    // without testing ModelParent themselves.
    if (!ModelParent || !ModelParent->ModelLoaded) return p;
    const T3DSolidModel& m = *ModelParent;
    // An index off the axis clears Valid but still leaves counts and spacings filled in, and the
    // unfiltered areas rely on that. In each case below, the order of u and v must match
    // Node_Value, Node_Color and World_Point: X and Y for horizontal, Y and Z for north-south, X
    // and Z for east-west.
    const int k = FSliceIndex;
    switch (FSliceType) {
    case stHorz:
        p = {k >= 0 && k < m.ZNodes, m.XNodes, m.YNodes, m.XMin, m.XSpacing, m.YMin, m.YSpacing, m.ZMin + k * m.ZSpacing};
        break;
    case stNorth:
        p = {k >= 0 && k < m.XNodes, m.YNodes, m.ZNodes, m.YMin, m.YSpacing, m.ZMin, m.ZSpacing, m.XMin + k * m.XSpacing};
        break;
    case stEast:
        p = {k >= 0 && k < m.YNodes, m.XNodes, m.ZNodes, m.XMin, m.XSpacing, m.ZMin, m.ZSpacing, m.YMin + k * m.YSpacing};
        break;
    default: break;
    }
    return p;
}

// Puts the fixed index back in its place among the model's three indices. Nothing is checked here:
// the caller needs a valid plane, with a below nu and b below nv.
double T3DSlice::Node_Value(int a, int b) const
{
    const T3DSolidModel& m = *ModelParent;
    switch (FSliceType) {
    case stHorz: return m.Value(a, b, FSliceIndex);
    case stNorth: return m.Value(FSliceIndex, a, b);
    default: return m.Value(a, FSliceIndex, b);
    }
}

T3DColor T3DSlice::Node_Color(int a, int b) const
{
    const T3DSolidModel& m = *ModelParent;
    switch (FSliceType) {
    case stHorz: return m.Colors.GetColor(a, b, FSliceIndex);
    case stNorth: return m.Colors.GetColor(FSliceIndex, a, b);
    default: return m.Colors.GetColor(a, FSliceIndex, b);
    }
}

TVector3 T3DSlice::World_Point(const TPlane& p, double u, double v) const
{
    switch (FSliceType) {
    case stHorz: return {u, v, p.fixed};
    case stNorth: return {p.fixed, u, v};
    default: return {u, p.fixed, v};
    }
}

// World Y and Z change places here, because the back-end takes the elevation second. With single
// the coordinates are narrowed to float first.
void T3DSlice::Vertex(TDrawBase* dObj, const TVector3& w, bool single)
{
    if (single) dObj->Vertex3f(static_cast<float>(w.X), static_cast<float>(w.Z), static_cast<float>(w.Y));
    else dObj->Vertex3d(w.X, w.Z, w.Y);
}

// Both limits belong to the range, and with the filter off any value passes.
bool T3DSlice::InFilter(double g) const { return !Filter || (MinFilter <= g && g <= MaxFilter); }

// ---------------------------------------------------------------- the banded triangles

void T3DSlice::UpdateGridColors()
{
    // With the filter off the flags stay as they were copied from the parent's table. With limits
    // 10 and 50, a class from 5 to 15 is filtered although part of it lies inside.
    if (!Filter) return;
    for (TColorEntry& e : ColorTable.FColorEntrys) e.Filtered = MinFilter > e.min || e.max > MaxFilter;
}

// Splits each grid cell into up to four triangles around its centre, then has Split_Slice_Triangle
// cut those along the class bounds. DrawSolid calls this when Build is set; a direct call with
// Build clear keeps the present colour table if it has entries.
void T3DSlice::BuildTriList()
{
    TriList.clear();
    TriCount = 0;
    if (!ModelParent) return;
    // The table must be copied before UpdateGridColors marks its classes, since the copy would
    // overwrite the flags. ColorType and ColorTabName record which scheme the list was built for,
    // and DrawSolid compares them with the parent's.
    if (Build || ColorTable.GetCount() == 0) {
        ColorType = ModelParent->ColorType;
        ColorTabName = ModelParent->ColorTabName;
        ModelParent->ColorTable.CopyEntries(ColorTable);
        UpdateGridColors();
    }
    const TPlane p = Plane();
    if (p.Valid) {
        for (int a = 0; a + 1 < p.nu; ++a)
            for (int b = 0; b + 1 < p.nv; ++b) {
                // Corners run round the cell, so corner n and corner n + 1 always share an edge.
                const int ca[4] = {a, a + 1, a + 1, a}, cb[4] = {b, b, b + 1, b + 1};
                TPlaneVertex c[4];
                bool valid[4];
                int count = 0;
                double sum = 0;
                for (int n = 0; n < 4; ++n) {
                    c[n] = {p.u0 + ca[n] * p.du, p.v0 + cb[n] * p.dv, Node_Value(ca[n], cb[n]), 0};
                    valid[n] = c[n].g > Null_Limit;
                    if (valid[n]) ++count, sum += c[n].g;
                }
                // With fewer than three usable corners the cell is left as a hole.
                if (count < 3) continue;
                // The centre takes the mean of the usable corners alone: 10, 20, 30 and a null
                // give 20. A null in the sum would swamp the others.
                const TPlaneVertex centre{p.u0 + (a + 0.5) * p.du, p.v0 + (b + 0.5) * p.dv, sum / count, 0};
                for (int n = 0; n < 4; ++n) {
                    const int m = (n + 1) % 4;
                    // A cell with one null corner loses the two triangles on that corner's edges
                    // and keeps the other two.
                    if (valid[n] && valid[m]) Split_Slice_Triangle(p, c[n], c[m], centre, 0);
                }
            }
    }
    // An empty result leaves Build set, so the next drawing tries again instead of caching
    // nothing.
    Build = TriCount == 0;
}

// Cuts a triangle into pieces that each lie in one colour class, taking the lowest class off first
// and recursing on the rest. With classes 0 to 10, 10 to 20 and 20 to 30 and corners 5, 5 and 25,
// the first cut lies a quarter of the way up two sides, (10 - 5) / (25 - 5). The next level cuts
// the remainder at 20, and the last piece falls wholly into the top class.
void T3DSlice::Split_Slice_Triangle(const TPlane& p, TPlaneVertex V1, TPlaneVertex V2, TPlaneVertex V3, int depth)
{
    // Each level starts a class higher; a bound that cannot be stepped over must not recurse
    // for ever.
    if (depth > ColorTable.GetCount() + 1) return;
    // Classes are looked up afresh at each level, so the k of 0 that new cut points carry is never
    // used. A corner outside the table drops the triangle.
    V1.k = ColorTable.Index(V1.g), V2.k = ColorTable.Index(V2.g), V3.k = ColorTable.Index(V3.g);
    if (V1.k < 0 || V2.k < 0 || V3.k < 0) return;
    if (ColorTable.GetColorEntry(V1.k).Filtered && ColorTable.GetColorEntry(V2.k).Filtered &&
        ColorTable.GetColorEntry(V3.k).Filtered)
        return;
    if (V1.k == V2.k && V2.k == V3.k) {
        AddSliceTriangle(p, V1, V2, V3, V1.k, V1.g);
        return;
    }
    // Sorted by value, V1 is the lowest corner and V3 the highest. As not all classes are equal
    // here, V3.g exceeds V1.g and the divisions below never meet a zero.
    if (V1.g > V2.g) std::swap(V1, V2);
    if (V1.g > V3.g) std::swap(V1, V3);
    if (V2.g > V3.g) std::swap(V2, V3);
    // The position of a cut is computed from the bound b itself, while its value is set to the
    // nudged one. With plain b the cut points could be put in the lower class again and cut at the
    // same bound at each level.
    const double b = ColorTable.GetColorEntry(V1.k).max, up = Nudge(b);
    const auto at = [](const TPlaneVertex& from, const TPlaneVertex& to, double t, double g) {
        return TPlaneVertex{from.u + (to.u - from.u) * t, from.v + (to.v - from.v) * t, g, 0};
    };
    const TPlaneVertex P = at(V1, V3, (b - V1.g) / (V3.g - V1.g), up);
    // Two corners lie below the bound, so the lower part is a four-sided piece, added as two
    // triangles, and the part above is a single triangle.
    if (V1.k == V2.k) {
        const TPlaneVertex Q = at(V2, V3, (b - V2.g) / (V3.g - V2.g), up);
        AddSliceTriangle(p, V1, P, Q, V1.k, V1.g);
        AddSliceTriangle(p, V1, V2, Q, V1.k, V1.g);
        Split_Slice_Triangle(p, P, Q, V3, depth + 1);
    } else {
        // Only V1 lies in the lowest class, so the lower part is one triangle. The four-sided rest
        // is split along Q to V3 and both halves go on, as they may span further classes.
        const TPlaneVertex Q = at(V1, V2, (b - V1.g) / (V2.g - V1.g), up);
        AddSliceTriangle(p, V1, P, Q, V1.k, V1.g);
        Split_Slice_Triangle(p, P, Q, V3, depth + 1);
        Split_Slice_Triangle(p, V2, Q, V3, depth + 1);
    }
}

// Stores a piece with one class and one value g, the value of its lowest corner, so the whole
// piece is drawn in a single colour.
void T3DSlice::AddSliceTriangle(const TPlane& p, const TPlaneVertex& a, const TPlaneVertex& b, const TPlaneVertex& c,
                                int ColorIndex, double g)
{
    if (ColorIndex < 0 || g <= Null_Limit) return;
    const TVector3 A = World_Point(p, a.u, a.v), B = World_Point(p, b.u, b.v), C = World_Point(p, c.u, c.v);
    // The cutoff decides which slivers go: with a TriCutoff of 1 an area must exceed 1e-7, with
    // 1e11 it must exceed 1e-18 square degrees.
    const double area = Triangle_Area_3D({A.X, A.Y, A.Z}, {B.X, B.Y, B.Z}, {C.X, C.Y, C.Z});
    // Not "> 1e-7" fails for NaN as well.
    if (!(std::fabs(area * TriCutoff) > 1e-7)) return;
    // The list grows by 819 entries at a time, so its size usually runs ahead of TriCount. Readers
    // have to stop at TriCount; the entries after it are blank.
    if (static_cast<std::size_t>(TriCount) == TriList.size()) TriList.resize(static_cast<std::size_t>(TriCount) + 819);
    TriList[static_cast<std::size_t>(TriCount)] = {A.X, A.Y, A.Z, B.X, B.Y, B.Z, C.X, C.Y, C.Z, ColorIndex, g};
    ++TriCount;
}

// ---------------------------------------------------------------- drawing

void T3DSlice::Draw(TDrawBase* dObj, bool Fast, TDrawMode DrawMode)
{
    // Passes matter on screen alone; an export takes the slice in whatever mode it is called with.
    if (dObj->Draws_On_Screen() && SkipInPass(DrawMode)) return;
    // A valid plane also proves that ModelParent is set and loaded, which the drawing methods
    // below depend on without testing it.
    if (!Plane().Valid) return;
    Begin_Draw(dObj, DrawMode);
    Set_GL_Shading(SmoothFill);
    // Fast drawing takes the wire whatever the fill type, so it never waits for the triangle list.
    if (Fast || FillType == ftWire) DrawWire(dObj);
    else if (FillType == ftSolid) {
        if (Class_Scheme(ColorType)) DrawVoxels(dObj);
        else DrawSolid(dObj);
    } else DrawPoints(dObj);
    Set_GL_Shading(true);
    End_Draw(dObj, DrawMode, "Slice");
}

void T3DSlice::DrawSolid(TDrawBase* dObj)
{
    // Besides Build, a changed scheme in the parent makes the list stale. A changed filter or
    // slice index is not noticed here; whoever changes those has to set Build.
    Build = Build || ColorTabName != ModelParent->ColorTabName || ColorType != ModelParent->ColorType;
    if (Build) BuildTriList();
    Set_GL_Shading(SmoothFill);
    dObj->GBegin(Gl_Mode::Triangles);
    dObj->Normal3f(0, 0, 0);
    const float alpha = static_cast<float>(Transparency());
    for (int k = 0; k < TriCount; ++k) {
        const TSliceDouble& t = TriList[static_cast<std::size_t>(k)];
        T3DColor c = ColorTable.GetColorEntry(t.ColorIndex).Color;
        // Opacity is put in while drawing and not stored in the list, so a new transparency needs
        // no rebuild.
        c.Alpha = alpha;
        // Passing the address of Red relies on Red, Green, Blue and Alpha lying next to each other
        // as four floats.
        dObj->Color4fv(&c.Red, t.g);
        Vertex(dObj, {t.x0, t.y0, t.z0}, false);
        Vertex(dObj, {t.x1, t.y1, t.z1}, false);
        Vertex(dObj, {t.x2, t.y2, t.z2}, false);
    }
    dObj->GEnd();
    Set_GL_Shading(true);
}

void T3DSlice::DrawVoxels(TDrawBase* dObj)
{
    // Nothing is cached on this path, so the parent's table is copied for each drawing and scheme
    // changes show at once.
    ModelParent->ColorTable.CopyEntries(ColorTable);
    const TPlane p = Plane();
    dObj->GBegin(Gl_Mode::Quads);
    const bool horizontal = FSliceType == stHorz;
    if (horizontal) dObj->Normal3f(0, 1, 0);
    else if (FSliceType == stNorth) dObj->Normal3f(1, 0, 0);
    else dObj->Normal3f(0, 0, 1);
    const float alpha = static_cast<float>(Transparency());
    // Squares are centred on their nodes and reach half a spacing each way: with u0 100 and du 10
    // the first covers 95 to 105. Together they span nu times du, the same extent GetArea counts.
    const double hu = p.du / 2, hv = p.dv / 2;
    for (int a = 0; a < p.nu; ++a)
        for (int b = 0; b < p.nv; ++b) {
            const double g = Node_Value(a, b);
            if (g <= Null_Limit || !InFilter(g)) continue;
            T3DColor c = ColorTable.GetColorEntry(ColorTable.Index(g)).Color;
            // Vertical squares keep the alpha of their table colour.
            if (horizontal) c.Alpha = alpha;
            dObj->Color4fv(&c.Red, g);
            const double u = p.u0 + a * p.du, v = p.v0 + b * p.dv;
            Vertex(dObj, World_Point(p, u - hu, v - hv), !horizontal);
            Vertex(dObj, World_Point(p, u + hu, v - hv), !horizontal);
            Vertex(dObj, World_Point(p, u + hu, v + hv), !horizontal);
            Vertex(dObj, World_Point(p, u - hu, v + hv), !horizontal);
        }
    dObj->GEnd();
}

// Passes and color receive plane indices, which lets the plain and the colour slice share these
// loops with their own tests. A full plane of 3 by 2 nodes gives 3 segments along v and 4 along u.
void T3DSlice::Draw_Node_Lines(TDrawBase* dObj, const std::function<bool(int, int)>& passes,
                               const std::function<T3DColor(int, int)>& color) const
{
    const TPlane p = Plane();
    // Width goes first, because OpenGL accepts no glLineWidth between begin and end.
    dObj->LineWidth(LineWidth);
    dObj->GBegin(Gl_Mode::Lines);
    const auto end = [&](int a, int b) {
        const T3DColor c = color(a, b);
        dObj->Color4fv(&c.Red, Node_Value(a, b));
        Vertex(dObj, World_Point(p, p.u0 + a * p.du, p.v0 + b * p.dv), false);
    };
    const auto segment = [&](int a, int b, int a2, int b2) {
        // One failing end drops the whole segment, so lines stop at the last passing node and are
        // not cut at the limit.
        if (!passes(a, b) || !passes(a2, b2)) return;
        end(a, b);
        end(a2, b2);
    };
    if (p.Valid) {
        for (int a = 0; a < p.nu; ++a)
            for (int b = 0; b + 1 < p.nv; ++b) segment(a, b, a, b + 1);
        for (int b = 0; b < p.nv; ++b)
            for (int a = 0; a + 1 < p.nu; ++a) segment(a, b, a + 1, b);
    }
    dObj->GEnd();
}

void T3DSlice::Draw_Node_Points(TDrawBase* dObj, const std::function<bool(int, int)>& passes,
                                const std::function<T3DColor(int, int)>& color) const
{
    const TPlane p = Plane();
    dObj->PointSize(PtSize);
    dObj->GBegin(Gl_Mode::Points);
    if (p.Valid)
        for (int a = 0; a < p.nu; ++a)
            for (int b = 0; b < p.nv; ++b) {
                if (!passes(a, b)) continue;
                const T3DColor c = color(a, b);
                dObj->Color4fv(&c.Red, Node_Value(a, b));
                Vertex(dObj, World_Point(p, p.u0 + a * p.du, p.v0 + b * p.dv), false);
            }
    dObj->GEnd();
}

void T3DSlice::DrawWire(TDrawBase* dObj)
{
    // Colours come from the parent's node colours, not from the slice's own table, so this works
    // before any triangle list exists.
    Draw_Node_Lines(dObj, [&](int a, int b) { return InFilter(Node_Value(a, b)); },
                    [&](int a, int b) { return Node_Color(a, b); });
}

void T3DSlice::DrawPoints(TDrawBase* dObj)
{
    Draw_Node_Points(dObj, [&](int a, int b) { return InFilter(Node_Value(a, b)); },
                     [&](int a, int b) { return Node_Color(a, b); });
}

// Each node stands for one full cell of du by dv. A plane of 11 by 6 nodes spaced 10 gives 6600,
// not the 5000 between its outermost nodes. MinG and MaxG are inclusive and independent of the
// slice's own filter.
double T3DSlice::GetArea(bool DoFilter, double MinG, double MaxG) const
{
    if (!ModelParent || !ModelParent->ModelLoaded || FSliceType == stOblique) return 0;
    const TPlane p = Plane();
    // This comes before the Valid test, so the full area is returned even while the index is off
    // the axis.
    if (!DoFilter) return static_cast<double>(p.nu) * p.nv * p.du * p.dv;
    if (!p.Valid) return 0;
    std::size_t count = 0;
    for (int a = 0; a < p.nu; ++a)
        for (int b = 0; b < p.nv; ++b) {
            const double g = Node_Value(a, b);
            if (g >= MinG && g <= MaxG) ++count;
        }
    return static_cast<double>(count) * p.du * p.dv;
}

// ---------------------------------------------------------------- files

bool T3DSlice::XMLRead(pugi::xml_node PXNode)
{
    // The solid model's reading (the grid item's first) takes NAME, the offsets, FILL_TYPE,
    // COLOR_SCHEME, SMOOTH_FILL, FILTER and TRANSPARENCY; a slice adds its orientation.
    T3DSolidModel::XMLRead(PXNode);
    for (pugi::xml_node c : PXNode.children()) {
        if (!XML_Name_Is(c, "ORIENTATION")) continue;
        // The index starts from the present value, so it stays if the reader leaves it alone. With
        // several ORIENTATION children the last one wins.
        std::int32_t index = FSliceIndex;
        const TSliceType type = XML_Read_Slice_Orientation(c, index);
        FSliceIndex = index;
        SetSliceType(type);
    }
    return true;
}

void T3DSlice::XMLWrite(pugi::xml_node PXNode)
{
    pugi::xml_node e = Write_Common_Element(PXNode, "SLICE");
    XML_Write_Slice_Orientation(e, FSliceType, FSliceIndex);
    // Table entries are passed along for gcColorTable alone; other schemes write a null list.
    XML_Write_Color_Scheme(e, ColorType, ColorTabName, FillColor, GMin, GMax, MinColor, MidColor, MaxColor,
                           ValueInterval, 1, ColorType == gcColorTable ? &ColorTable.FColorEntrys : nullptr);
    XML_Write_Fill_Type(e, FillType, PtSize, LineWidth);
    e.append_child("SMOOTH_FILL").append_attribute("Enabled") = Bool_To_XML_Text(SmoothFill);
    XML_Write_Filter(e, Filter, MinFilter, MaxFilter);
    XML_Write_Float(e, "TRANSPARENCY", Transparency());
}

void T3DSlice::Write(std::ostream& F, int Level, bool Enabled)
{
    Write_Open_Line(F, Level, Enabled, "SLICE");
    const std::string pad = Tabs(Level) + "\t";
    // These lines carry no names, so a reader can tell them apart by position only; their order is
    // the format. Enums go out as their integer values, which ties the text to the enum numbering,
    // and true is written as -1.
    F << pad << static_cast<int>(FSliceType) << "\n"
      << pad << FSliceIndex << "\n"
      << pad << static_cast<int>(ColorType) << "\n"
      << pad << static_cast<int>(FillType) << "\n"
      << pad << (SmoothFill ? "-1" : "0") << "\n"
      << pad << (Filter ? "-1" : "0") << "\n"
      << pad << Legacy_Float(MinFilter) << "\n"
      << pad << Legacy_Float(MaxFilter) << "\n"
      << pad << Legacy_Float(Transparency()) << "\n"
      << pad << Legacy_Float(LineWidth) << "\n"
      << pad << Legacy_Float(PtSize) << "\n";
    F << pad << "</SLICE>\n";
}

// ---------------------------------------------------------------- colour slices

T3DColorSlice::T3DColorSlice(T3DKey AKey, const std::string& AnID, TScene_Tree_Node* AParent)
    : T3DSlice(AKey, AnID, AParent)
{
    // The base constructor has already found ModelParent. If that is no colour model the cast
    // gives null and the colour filter keeps its defaults.
    ColorModelParent = dynamic_cast<T3DColorModel*>(ModelParent);
    if (ColorModelParent) {
        SmoothFill = ColorModelParent->SmoothFill;
        SetTransparency(ColorModelParent->Transparency());
        FColorFilter = ColorModelParent->FColorFilter;
        // SetSelectColor is used so that FColor3D follows the copied colour.
        SetSelectColor(ColorModelParent->FSelectColor);
        FInclude = ColorModelParent->FInclude;
        FToleranceRange = ColorModelParent->FToleranceRange;
    }
    SetSliceType(stHorz);
    FSliceIndex = -1;
    LineWidth = GL_Capabilities().Line_Width_Low;
    PtSize = GL_Capabilities().Point_Size_Low;
}

// Keeps FColor3D, which ColorPasses measures against, equal to FSelectColor. Writing FSelectColor
// directly would leave FColor3D stale, and a later call with the same value would return early
// without mending it.
void T3DColorSlice::SetSelectColor(TColor Value)
{
    if (Value == FSelectColor) return;
    FSelectColor = Value;
    FColor3D = Int_To_3DColor(Value);
}

// AdjCRange must be set beforehand, as the three drawing methods do. With a tolerance of 10 it is
// 42.2; a colour differing from the filter colour by 0.2 in red alone is 51 away, so it fails with
// FInclude and passes without. A distance equal to the range passes both ways.
bool T3DColorSlice::ColorPasses(const T3DColor& Color) const
{
    const double dr = 255.0 * (Color.Red - FColor3D.Red), dg = 255.0 * (Color.Green - FColor3D.Green),
                 db = 255.0 * (Color.Blue - FColor3D.Blue);
    const double sum = dr * dr + dg * dg + db * db;
    const double d = sum > 0 ? std::sqrt(sum) : 0;
    return FInclude ? d <= AdjCRange : d >= AdjCRange;
}

T3DColor T3DColorSlice::Shown_Color(int a, int b) const
{
    T3DColor c = Node_Color(a, b);
    c.Alpha = static_cast<float>(Transparency());
    return c;
}

// The alpha tested is the node's own, because Shown_Color replaces it with the slice's opacity.
// Quads ask for it; lines and points do not.
bool T3DColorSlice::Usable(int a, int b, bool need_alpha) const
{
    if (Node_Value(a, b) <= Null_Limit) return false;
    const T3DColor c = Node_Color(a, b);
    if (need_alpha && !(c.Alpha > 0)) return false;
    return !FColorFilter || ColorPasses(c);
}

void T3DColorSlice::DrawSolid(TDrawBase* dObj)
{
    // Recomputed for each drawing, so a changed tolerance takes effect at the next one; 25 gives
    // 105.5.
    AdjCRange = FToleranceRange * 422.0 / 100.0;
    Set_GL_Shading(SmoothFill);
    dObj->GBegin(Gl_Mode::Quads);
    const TPlane p = Plane();
    if (p.Valid) {
        if (FSliceType == stNorth) dObj->Normal3f(1, 0, 0);
        else if (FSliceType == stEast) dObj->Normal3f(0, 0, 1);
        else dObj->Normal3f(0, 1, 0);
        // Corner orders: north-south (a, b) (a, b+1) (a+1, b+1) (a+1, b); the others
        // (a, b) (a+1, b) (a+1, b+1) (a, b+1).
        static const int north[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, other[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        const auto& order = FSliceType == stNorth ? north : other;
        for (int a = 0; a + 1 < p.nu; ++a)
            for (int b = 0; b + 1 < p.nv; ++b) {
                // One unusable corner drops the whole quad, so the fill ends at the last cell
                // whose four corners all pass.
                if (!Usable(a, b, true) || !Usable(a + 1, b, true) || !Usable(a + 1, b + 1, true) ||
                    !Usable(a, b + 1, true))
                    continue;
                for (const auto& o : order) {
                    const int na = a + o[0], nb = b + o[1];
                    const T3DColor c = Shown_Color(na, nb);
                    dObj->Color4fv(&c.Red, Node_Value(na, nb));
                    Vertex(dObj, World_Point(p, p.u0 + na * p.du, p.v0 + nb * p.dv), false);
                }
            }
    }
    dObj->GEnd();
    Set_GL_Shading(true);
}

void T3DColorSlice::DrawWire(TDrawBase* dObj)
{
    AdjCRange = FToleranceRange * 422.0 / 100.0;
    Draw_Node_Lines(dObj, [&](int a, int b) { return Usable(a, b, false); },
                    [&](int a, int b) { return Shown_Color(a, b); });
}

void T3DColorSlice::DrawPoints(TDrawBase* dObj)
{
    AdjCRange = FToleranceRange * 422.0 / 100.0;
    Draw_Node_Points(dObj, [&](int a, int b) { return Usable(a, b, false); },
                     [&](int a, int b) { return Shown_Color(a, b); });
}

// Without a loaded model the plane's counts are zero, and so is the result. The filtered count
// looks at node colours alone.
double T3DColorSlice::GetArea() const
{
    const TPlane p = Plane();
    if (FSliceType == stOblique) return 0;
    const double cell = p.du * p.dv;
    if (!FColorFilter) return static_cast<double>(p.nu) * p.nv * cell;
    if (!p.Valid) return 0;
    std::size_t count = 0;
    for (int a = 0; a < p.nu; ++a)
        for (int b = 0; b < p.nv; ++b) count += ColorPasses(Node_Color(a, b));
    return static_cast<double>(count) * cell;
}

bool T3DColorSlice::XMLRead(pugi::xml_node PXNode)
{
    T3DSlice::XMLRead(PXNode);
    // The colour arrives through the callback so that SetSelectColor can update FColor3D with it.
    Read_Color_Filter_Children(PXNode, FColorFilter, FInclude, FToleranceRange, FSelectColor,
                               [&](TColor c) { SetSelectColor(c); });
    return true;
}

void T3DColorSlice::XMLWrite(pugi::xml_node PXNode)
{
    pugi::xml_node e = Write_Common_Element(PXNode, "COLOR_SLICE");
    XML_Write_Slice_Orientation(e, FSliceType, FSliceIndex);
    XML_Write_Fill_Type(e, FillType, PtSize, LineWidth);
    e.append_child("SMOOTH_FILL").append_attribute("Enabled") = Bool_To_XML_Text(SmoothFill);
    XML_Write_Color_Filter(e, FColorFilter, FSelectColor, FToleranceRange, FInclude);
    XML_Write_Float(e, "TRANSPARENCY", Transparency());
}

bool Read_Slice_Element(T3DSolidModel& Model, pugi::xml_node Element)
{
    const bool colour = XML_Name_Is(Element, "COLOR_SLICE");
    // A COLOR_SLICE under a model without node colours is left to the caller as not recognised.
    if (!XML_Name_Is(Element, "SLICE") && !(colour && dynamic_cast<T3DColorModel*>(&Model))) return false;
    TScene_Tree_Node* own = Model.ParentNode();
    // The node has to exist in the tree before the slice is made, because the slice's constructor
    // finds its model through the node's parent.
    TScene_Tree_Node* node = own ? own->Add_Child() : nullptr;
    // Without a tree there is no node to hold the slice: the element cannot be kept by it.
    if (!node) return false;
    Set_Tree_Item_Checkbox(node, true);
    std::unique_ptr<T3DSlice> slice = colour ? std::make_unique<T3DColorSlice>(tdColorSlice, "", node)
                                             : std::make_unique<T3DSlice>(tdSlice, "", node);
    // Ownership moves to the node in the next step, so the plain pointer is taken first.
    T3DSlice* item = slice.get();
    node->Put_Item(std::move(slice));
    // The result is true even when the slice was removed: the element was recognised and dealt
    // with.
    if (!item->XMLRead(Element)) node->Remove();
    return true;
}
