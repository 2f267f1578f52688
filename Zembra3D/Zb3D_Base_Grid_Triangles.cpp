// The grid item base's triangle builders (the smooth fan and the division of a cell among its
// corners' classes), the opacity helpers the subclasses draw with, and the model outline.
#include "Zembra3D/Zb3D_Base_Grid.h"

#include "Zembra3D/DrawGL.h"
#include "core/File_Paths.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

void T3DBaseGrid::AddTriangle(double, double, double, double, double, double, double, double, double, int) {}

void T3DBaseGrid::SplitTriangle(double, double, double, double, double, double, double, double, double) {}

double T3DBaseGrid::NudgeValue(double v)
{
    if (v > 0) return v * 1.0000001;
    if (v < 0) return v * 0.9999999;
    return 1e-8;
}

void T3DBaseGrid::SwapVertex(double& x0, double& y0, double& v0, int& k0, double& x1, double& y1, double& v1, int& k1)
{
    std::swap(x0, x1);
    std::swap(y0, y1);
    std::swap(v0, v1);
    std::swap(k0, k1);
}

float T3DBaseGrid::ValueAlpha(float v) const
{
    const float transparency = static_cast<float>(Transparency());
    if (transparency > 0 && Filter && (v < MinFilter || v > MaxFilter)) return 0;
    return transparency;
}

bool T3DBaseGrid::TriangleAlpha(const TTriDouble& t, double& a0, double& a1, double& a2) const
{
    const double transparency = Transparency();
    a0 = std::min<double>(ValueAlpha(static_cast<float>(t.v0)), transparency);
    a1 = std::min<double>(ValueAlpha(static_cast<float>(t.v1)), transparency);
    a2 = std::min<double>(ValueAlpha(static_cast<float>(t.v2)), transparency);
    return std::fabs(a0 + a1 + a2) > 0.01;
}

double T3DBaseGrid::CellCentre(int i, int j, int& Flags) const
{
    Flags = 0;
    if (Cutouts.InCutouts(i, j, 0, true)) return No_Data_Value;
    const int corners[4][2] = {{i, j}, {i + 1, j}, {i + 1, j + 1}, {i, j + 1}};
    double sum = 0;
    int n = 0;
    for (int k = 0; k < 4; ++k) {
        const double v = Value(corners[k][0], corners[k][1], 0);
        if (IsNull(v)) continue;
        Flags |= 1 << k;
        sum += v;
        ++n;
    }
    return n ? sum / n : No_Data_Value;
}

void T3DBaseGrid::BuildTriList()
{
    Test = 0;
    // Every build starts afresh, so that a rebuild after a coordinate change does not add to
    // the old list.
    TriList.clear();
    TriCount = 0;
    double x0 = XMin;
    for (int i = 0; i + 1 < XNodes; ++i) {
        const double x1 = x0 + XSpacing;
        double y0 = YMin;
        for (int j = 0; j + 1 < YNodes; ++j) {
            const double y1 = y0 + YSpacing;
            int flags = 0;
            const double c = CellCentre(i, j, flags);
            const int valid = (flags & 1) + (flags >> 1 & 1) + (flags >> 2 & 1) + (flags >> 3 & 1);
            if (valid >= 3) {
                const double xc = (x0 + x1) / 2, yc = (y0 + y1) / 2;
                const double va = Value(i, j), vb = Value(i + 1, j), vc = Value(i + 1, j + 1), vd = Value(i, j + 1);
                if ((flags & 3) == 3) SplitTriangle(x0, y0, va, x1, y0, vb, xc, yc, c);
                if ((flags & 6) == 6) SplitTriangle(x1, y0, vb, x1, y1, vc, xc, yc, c);
                if ((flags & 12) == 12) SplitTriangle(x1, y1, vc, x0, y1, vd, xc, yc, c);
                if ((flags & 9) == 9) SplitTriangle(x0, y1, vd, x0, y0, va, xc, yc, c);
            }
            y0 = y1;
        }
        x0 = x1;
    }
    TriList.resize(static_cast<std::size_t>(TriCount));
}

namespace {

// The points of a cell: corners A (south-west), B, C, D, edge midpoints S, E, N, W, centre O.
enum { pA, pB, pC, pD, pS, pE, pN, pW, pO };
// The classes of the corners: h (A), l (B), u (C), t (D).
enum { ch, cl, cu, ct };

struct TCell_Triangle {
    int p[3];
    int cls;
};

struct TCell_Case {
    int count;
    TCell_Triangle tri[8];
};

// The division of a cell by the pattern of its corners' classes; each case tiles the cell.
const TCell_Case Cell_Cases[14] = {
    // h = l = t = u
    {2, {{{pA, pB, pD}, ch}, {{pD, pB, pC}, ch}}},
    // h = l = t, u different
    {4, {{{pA, pB, pD}, ch}, {{pD, pB, pN}, ch}, {{pB, pE, pN}, ch}, {{pN, pE, pC}, cu}}},
    // h = t, l = u
    {4, {{{pA, pN, pD}, ch}, {{pA, pS, pN}, ch}, {{pN, pB, pC}, cu}, {{pN, pS, pB}, cu}}},
    // h = t, l and u different
    {5, {{{pA, pN, pD}, ch}, {{pA, pS, pN}, ch}, {{pS, pE, pN}, ch}, {{pN, pE, pC}, cu}, {{pE, pS, pB}, cl}}},
    // h = l, l = u
    {5, {{{pA, pB, pE}, ch}, {{pA, pE, pW}, ch}, {{pW, pE, pC}, cl}, {{pW, pC, pN}, cl}, {{pW, pN, pD}, ct}}},
    // h = l, u = t
    {4, {{{pA, pB, pE}, ch}, {{pA, pE, pW}, ch}, {{pW, pE, pC}, cu}, {{pW, pC, pD}, cu}}},
    // h = l, u apart from both
    {5, {{{pA, pB, pE}, ch}, {{pA, pE, pW}, ch}, {{pW, pE, pN}, ch}, {{pN, pD, pW}, ct}, {{pE, pC, pN}, cu}}},
    // h = u, l and t different
    {8, {{{pA, pS, pW}, ch}, {{pD, pW, pN}, ct}, {{pC, pN, pE}, cu}, {{pB, pE, pS}, cl},
         {{pO, pW, pS}, ch}, {{pO, pN, pW}, ch}, {{pO, pE, pN}, ch}, {{pO, pS, pE}, ch}}},
    // h = u, l = t
    {8, {{{pA, pS, pW}, ch}, {{pD, pW, pN}, ct}, {{pC, pN, pE}, cu}, {{pB, pE, pS}, cl},
         {{pO, pS, pW}, ch}, {{pO, pN, pW}, ct}, {{pO, pE, pN}, cu}, {{pO, pE, pS}, cl}}},
    // h alone, l = t = u
    {4, {{{pA, pS, pW}, ch}, {{pD, pC, pB}, ct}, {{pD, pB, pS}, ct}, {{pD, pS, pW}, ct}}},
    // h alone, l = t, u different
    {6, {{{pA, pS, pW}, ch}, {{pW, pD, pB}, ct}, {{pB, pW, pS}, ct}, {{pD, pB, pN}, ct}, {{pB, pE, pN}, ct},
         {{pN, pC, pE}, cu}}},
    // h alone, u = t, l different
    {5, {{{pA, pS, pW}, ch}, {{pW, pE, pC}, ct}, {{pW, pC, pD}, ct}, {{pW, pS, pE}, ct}, {{pB, pE, pS}, cl}}},
    // h alone, t alone, l = u: the rest of the cell is u's
    {5, {{{pA, pS, pW}, ch}, {{pD, pW, pN}, ct}, {{pW, pS, pN}, cu}, {{pS, pB, pC}, cu}, {{pS, pC, pN}, cu}}},
    // all four different
    {8, {{{pA, pS, pW}, ch}, {{pS, pO, pW}, ch}, {{pW, pN, pD}, ct}, {{pW, pO, pN}, ct},
         {{pN, pE, pC}, cu}, {{pN, pO, pE}, cu}, {{pE, pS, pB}, cl}, {{pE, pO, pS}, cl}}},
};

int Cell_Case_Of(int h, int l, int u, int t)
{
    if (h == l && h == t) return u == h ? 0 : 1;
    if (h == t) return l == u ? 2 : 3;
    if (h == l) return l == u ? 4 : u == t ? 5 : 6;
    if (h == u) return l != t ? 7 : 8;
    if (l == t && t == u) return 9;
    if (l == t) return 10;
    if (u == t) return 11;
    if (l == u) return 12;
    return 13;
}

} // namespace

int Class_Cell_Case(int h, int l, int u, int t) { return Cell_Case_Of(h, l, u, t); }

void T3DBaseGrid::BuildClassTriList()
{
    Test = 0;
    TriList.clear();
    TriCount = 0;
    float x0 = static_cast<float>(XMin);
    for (int i = 0; i + 1 < XNodes; ++i) {
        const float x1 = static_cast<float>(x0 + XSpacing);
        const float xm = static_cast<float>((x0 + x1) / 2);
        float y0 = static_cast<float>(YMin);
        for (int j = 0; j + 1 < YNodes; ++j) {
            const float y1 = static_cast<float>(y0 + YSpacing);
            const float ym = static_cast<float>((y0 + y1) / 2);
            if (!Cutouts.InCutouts(i, j, 0, true)) {
                const double v[4] = {Value(i, j), Value(i + 1, j), Value(i + 1, j + 1), Value(i, j + 1)};
                const int k[4] = {ColorTable.Index(v[0]), ColorTable.Index(v[1]), ColorTable.Index(v[2]),
                                  ColorTable.Index(v[3])};
                const double px[9] = {x0, x1, x1, x0, xm, x1, xm, x0, xm};
                const double py[9] = {y0, y0, y1, y1, y0, ym, y1, ym, ym};
                const TCell_Case& cell = Cell_Cases[Cell_Case_Of(k[ch], k[cl], k[cu], k[ct])];
                for (int n = 0; n < cell.count; ++n) {
                    const TCell_Triangle& t = cell.tri[n];
                    // A corner without a class (null, or outside the table) has nothing to draw.
                    if (k[t.cls] < 0) continue;
                    const double value = v[t.cls];
                    AddTriangle(px[t.p[0]], py[t.p[0]], value, px[t.p[1]], py[t.p[1]], value, px[t.p[2]],
                                py[t.p[2]], value, k[t.cls]);
                }
            }
            y0 = y1;
        }
        x0 = x1;
    }
    TriList.resize(static_cast<std::size_t>(TriCount));
}

// ---------------------------------------------------------------- drawing

std::string T3DBaseGrid::Grid_Object_Name() const { return Extract_File_Base(Extract_File_Name(ModelName)); }

void T3DBaseGrid::Draw_Grid_Frame(TDrawBase* dObj, bool Fast, TDrawMode DrawMode, const std::string& label,
                                  const std::function<void()>& fill)
{
    if (dynamic_cast<TDrawGL*>(dObj) && SkipInPass(DrawMode)) return;
    Begin_Draw(dObj, DrawMode);
    if (Fast) {
        dObj->ShadeModel(GL_FLAT);
        DrawPoints(dObj);
    } else {
        dObj->ShadeModel(SmoothFill ? GL_SMOOTH : GL_FLAT);
        dObj->SetObjName(Grid_Object_Name());
        fill();
        dObj->ShadeModel(GL_SMOOTH);
    }
    End_Draw(dObj, DrawMode, label);
}

// ---------------------------------------------------------------- outline

void T3DBaseGrid::OutlineBox(double (&lo)[3], double (&hi)[3]) const
{
    lo[0] = XMin, lo[1] = YMin, lo[2] = ZMin;
    hi[0] = XMax, hi[1] = YMax, hi[2] = ZMax;
}

namespace {

struct TSeg {
    double x0, y0, z0, x1, y1, z1;
};

} // namespace

void T3DBaseGrid::DrawOutline(TDrawBase* dObj)
{
    double lo[3], hi[3];
    OutlineBox(lo, hi);
    const bool single = ZNodes == 1;
    const double spacing[3] = {XSpacing, YSpacing, ZSpacing};
    // Face edges per face (0 bottom, 1 top): west, north, east, south.
    TSeg face[2][4];
    for (int f = 0; f < 2; ++f) {
        const double z = f ? hi[2] : lo[2];
        face[f][0] = {lo[0], lo[1], z, lo[0], hi[1], z};
        face[f][1] = {lo[0], hi[1], z, hi[0], hi[1], z};
        face[f][2] = {hi[0], hi[1], z, hi[0], lo[1], z};
        face[f][3] = {hi[0], lo[1], z, lo[0], lo[1], z};
    }
    // Vertical edges at SW, NW, NE, SE.
    TSeg vert[4] = {{lo[0], lo[1], lo[2], lo[0], lo[1], hi[2]},
                    {lo[0], hi[1], lo[2], lo[0], hi[1], hi[2]},
                    {hi[0], hi[1], lo[2], hi[0], hi[1], hi[2]},
                    {hi[0], lo[1], lo[2], hi[0], lo[1], hi[2]}};
    std::vector<TSeg> extra;
    extra.reserve(16 * static_cast<std::size_t>(Cutouts.Count()));
    auto at = [&](int axis, int k) { return lo[axis] + k * spacing[axis]; };
    for (const T3DCutout* cut : Cutouts.Items) {
        const TCutout& c = cut->fCutout;
        if (!cut->Switched_On()) continue;
        if (!single && (c.xmin == c.xmax || c.ymin == c.ymax || c.zmin == c.zmax)) continue;
        double xc, yc, cx, cy;
        int vi;
        switch (c.Quadrant) {
        case 0: xc = at(0, c.xmax), yc = at(1, c.ymax), cx = lo[0], cy = lo[1], vi = 0; break;
        case 1: xc = at(0, c.xmin + 1), yc = at(1, c.ymax), cx = hi[0], cy = lo[1], vi = 3; break;
        case 2: xc = at(0, c.xmin), yc = at(1, c.ymin + 1), cx = hi[0], cy = hi[1], vi = 2; break;
        case 3: xc = at(0, c.xmax), yc = at(1, c.ymin), cx = lo[0], cy = hi[1], vi = 1; break;
        default: continue;
        }
        const bool top = !single && c.Level == 0;
        const int f = top ? 1 : 0;
        const double zf = top ? hi[2] : lo[2];
        const double zc = top ? at(2, c.zmin) : at(2, c.zmax + 1);
        // The two edges of the face that meet at the corner end at the notch instead.
        for (TSeg& e : face[f]) {
            const bool along_y = e.x0 == e.x1;
            if (e.x0 == cx && e.y0 == cy) {
                if (along_y) e.y0 = yc;
                else e.x0 = xc;
            } else if (e.x1 == cx && e.y1 == cy) {
                if (along_y) e.y1 = yc;
                else e.x1 = xc;
            }
        }
        extra.push_back({xc, cy, zf, xc, yc, zf});
        extra.push_back({xc, yc, zf, cx, yc, zf});
        if (single) continue;
        (top ? vert[vi].z1 : vert[vi].z0) = zc;
        extra.push_back({xc, yc, zf, xc, yc, zc});
        extra.push_back({xc, cy, zf, xc, cy, zc});
        extra.push_back({cx, yc, zf, cx, yc, zc});
        extra.push_back({xc, cy, zc, xc, yc, zc});
        extra.push_back({xc, yc, zc, cx, yc, zc});
        extra.push_back({cx, cy, zc, cx, yc, zc});
        extra.push_back({cx, cy, zc, xc, cy, zc});
    }
    std::vector<TSeg> segs(face[0], face[0] + 4);
    if (!single) {
        segs.insert(segs.end(), face[1], face[1] + 4);
        segs.insert(segs.end(), vert, vert + 4);
    }
    segs.insert(segs.end(), extra.begin(), extra.end());

    dObj->PushAttrib(GL_CURRENT_BIT | GL_LINE_BIT | GL_LIGHTING_BIT | GL_DEPTH_BUFFER_BIT);
    if (dynamic_cast<TDrawGL*>(dObj) && Scene_GL_Current()) {
        // The lines win over faces that coincide with them.
        glDisable(GL_LIGHTING);
        glDepthFunc(GL_LEQUAL);
        GLdouble range[2] = {0, 1};
        glGetDoublev(GL_DEPTH_RANGE, range);
        glDepthRange(range[0], range[1] - (range[1] - range[0]) * 1e-6);
    }
    dObj->LineWidth(static_cast<float>(OutlineWidth));
    dObj->GBegin(Gl_Mode::Lines);
    const T3DColor color = Int_To_3DColor(OutlineColor);
    dObj->Color4f(color.Red, color.Green, color.Blue, 1, OutlineColor);
    for (const TSeg& s : segs) {
        dObj->Vertex3d(s.x0, s.z0, s.y0);
        dObj->Vertex3d(s.x1, s.z1, s.y1);
    }
    dObj->GEnd();
    dObj->PopAttrib();
}
