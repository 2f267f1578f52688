/*
 * Draws tubes, cones, disks, fins and spheres by sending vertices, normals and colours to a
 * TDrawBase. The round shapes other than spheres share Tube_State: Set_Tube_Globals fills its ring
 * of angles, Set_Frame lays two vectors across the current axis, and Ring_Point joins both into
 * points on a circle. Draw_Boring_Tube sets no frame of its own and reads the one left by the tube
 * before it, so the order of calls matters. Spheres need no shared state and come from a
 * subdivided octahedron.
 */
#include "Zembra3D/Tube_Mesh.h"

#include "Zembra3D/DrawGL.h"
#include "Zembra3D/Raster32.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace {

// These are the values of GL_LIGHTING_BIT and GL_SMOOTH. In OpenGL the shade model belongs to the
// lighting attribute group, so Draw_Tube pushes that group before it changes the shading.
constexpr std::uint32_t Lighting_Bit = 0x40;
constexpr std::uint32_t Smooth_Shading = 0x1D01;

double Value_Of(const T3DColor& c) { return static_cast<double>(T3DColor_To_Int(c)); }

void Emit_Color(TDrawBase* dObj, const T3DColor& c)
{
    const float rgba[4] = {c.Red, c.Green, c.Blue, c.Alpha};
    dObj->Color4fv(rgba, Value_Of(c));
}

void Emit_Normal(TDrawBase* dObj, const TVector3& n)
{
    const double v[3] = {n.X, n.Y, n.Z};
    dObj->Normal3dv(v);
}

void Emit_Vertex(TDrawBase* dObj, const TVector3& p) { dObj->Vertex3d(p.X, p.Y, p.Z); }

TVector3 Flip_Normal_XZ(const TVector3& v) { return {-v.X, v.Y, -v.Z}; }

// Must run before Ring_Point for each new axis or radius. It keeps both the unit vectors and their
// copies scaled by Radius; it does not change TubeRadius, so a caller whose radius must reach the
// fins stores that itself.
void Set_Frame(const TVector3& Axis, double Radius)
{
    TTube_State& s = Tube_State();
    Tube_Axis_Frame(Axis, s.AxisU, s.AxisV);
    s.AxisUR = Scale_Vector3(s.AxisU, Radius);
    s.AxisVR = Scale_Vector3(s.AxisV, Radius);
}

TVector3 Ring_Point(const TVector3& C, std::size_t i)
{
    const TTube_State& s = Tube_State();
    // The pairs hold the sine first. Entry 0 is (0, 1), so the first point is C + AxisUR, and a
    // quarter turn later the point is C + AxisVR.
    const auto [sn, cs] = s.Ring[i];
    return {C.X + s.AxisUR.X * cs + s.AxisVR.X * sn, C.Y + s.AxisUR.Y * cs + s.AxisVR.Y * sn,
            C.Z + s.AxisUR.Z * cs + s.AxisVR.Z * sn};
}

// C - P points inward, and the flip then reverses X and Z but not Y. Around C = (0, 0, 0), the
// point (1, 0, 0) gets the normal (1, 0, 0), while (0, 1, 0) gets (0, -1, 0).
TVector3 Side_Normal(const TVector3& C, const TVector3& P)
{
    return Flip_Normal_XZ(Normalize_Vector3(Vector3_Subtract(C, P)));
}

// Gives a 12-sided ring when none has been set yet. The radius is passed back in and so survives,
// but the fin flags are cleared and the fin colours reset; with a ring present nothing changes.
void Ensure_Ring()
{
    if (Tube_State().Ring.empty()) Set_Tube_Globals(Tube_State().TubeRadius, 12, false, false, {}, {});
}

// Restores the pushed attributes however the drawing ends.
struct TAttrib_Guard {
    TDrawBase* d;
    explicit TAttrib_Guard(TDrawBase* dObj, std::uint32_t mask) : d(dObj) { d->PushAttrib(mask); }
    ~TAttrib_Guard() { d->PopAttrib(); }
};

}  // namespace

// One instance, made on the first call and kept until the program ends. Callers get a reference,
// so a change made through it is seen by the drawing calls that follow.
TTube_State& Tube_State()
{
    static TTube_State state;
    return state;
}

void Tube_Axis_Frame(const TVector3& Axis, TVector3& U, TVector3& V)
{
    TVector3 ref;
    Non_Parallel_Reference(ref, Axis);
    // Axis need not have unit length, because both products are normalised at the end. The
    // reference must not be parallel to Axis, or the first product would be zero and leave no
    // direction to build on.
    const TVector3 u = Vector3_Cross(Axis, ref);
    const TVector3 v = Vector3_Cross(Axis, u);
    U = Normalize_Vector3(u);
    V = Normalize_Vector3(v);
}

void Set_Tube_Globals(double Radius, int Sides, bool Plot1, bool Plot2, const T3DColor& Color1,
                      const T3DColor& Color2)
{
    TTube_State& s = Tube_State();
    s.TubeRadius = Radius;
    s.PlotFin1 = Plot1;
    s.PlotFin2 = Plot2;
    s.FinColor1 = Color1;
    s.FinColor2 = Color2;
    const int n = std::max(Sides, 3);
    s.AngleStep = 6.283185307179586 / n;
    // Four sides give a step of a quarter turn and five entries, at 0, 90, 180, 270 and 360
    // degrees. The last repeats the first up to rounding, so strips and fans close without
    // wrapping the index.
    s.Ring.assign(static_cast<std::size_t>(n) + 1, {0, 0});
    double theta = 0;
    for (int i = 0; i <= n; ++i) {
        s.Ring[i] = {std::sin(theta), std::cos(theta)};
        theta += s.AngleStep;
    }
}

// The radius stays in the shared state after the call, so later tubes and fins use it until
// another call changes it.
void Set_Cylinder_Globals(TDrawBase* dObj, const T3DColor& Color, const TVector3& P1, const TVector3& P2,
                          double Radius, bool Capped)
{
    Tube_State().TubeRadius = Radius;
    Draw_Tube(dObj, Color, P1, P2, Capped);
}

// Takes its radius from Tube_State, not from an argument. A zero axis returns before Set_Frame, so
// the shared frame then stays as the previous shape left it.
void Draw_Tube(TDrawBase* dObj, const T3DColor& Color, const TVector3& P1, const TVector3& P2, bool Capped)
{
    const TVector3 A = Vector3_Subtract(P1, P2);
    if (Vector3_Is_Zero(A)) return;
    Ensure_Ring();
    Set_Frame(A, Tube_State().TubeRadius);
    const std::size_t points = Tube_State().Ring.size();
    TAttrib_Guard guard(dObj, Lighting_Bit);
    dObj->ShadeModel(Smooth_Shading);
    dObj->GBegin(Gl_Mode::TriangleStrip);
    Emit_Color(dObj, Color);
    for (std::size_t i = 0; i < points; ++i) {
        // Both ends use the same frame and ring index, so the two points lie on one line along the
        // tube and share one normal. Twelve sides give 13 pairs, which is 26 vertices and 24
        // triangles.
        const TVector3 a = Ring_Point(P1, i), b = Ring_Point(P2, i);
        const TVector3 n = Side_Normal(P1, a);
        Emit_Normal(dObj, n);
        Emit_Vertex(dObj, a);
        Emit_Normal(dObj, n);
        Emit_Vertex(dObj, b);
    }
    dObj->GEnd();
    if (!Capped) return;
    // A runs from P2 to P1, so the cap at P1 takes this direction and the cap at P2 its negative.
    // Both fans follow the ring in the same order, so seen from outside they wind opposite ways.
    const TVector3 N = Flip_Normal_XZ(Normalize_Vector3(A));
    for (int end = 0; end < 2; ++end) {
        const TVector3& C = end == 0 ? P1 : P2;
        const TVector3 n = end == 0 ? N : Scale_Vector3(N, -1);
        dObj->GBegin(Gl_Mode::TriangleFan);
        Emit_Color(dObj, Color);
        Emit_Normal(dObj, n);
        Emit_Vertex(dObj, C);
        for (std::size_t i = 0; i < points; ++i) {
            Emit_Normal(dObj, n);
            Emit_Vertex(dObj, Ring_Point(C, i));
        }
        dObj->GEnd();
    }
}

void Draw_Radius_Boring_Segment(TDrawBase* dObj, const std::string& FileName, const TVector3& P1,
                                const TVector3& P2, double Radius, bool Capped, double Opacity)
{
    // Stored before any branch, because the grey fallback tube reads its radius from the shared
    // state, as do fins drawn later.
    Tube_State().TubeRadius = Radius;
    const T3DColor grey{128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1};
    std::error_code ec;
    // With the error code argument, a failed file query returns false instead of throwing, and so
    // counts as a missing file.
    if (FileName.empty() || !std::filesystem::exists(FileName, ec)) {
        Draw_Tube(dObj, grey, P1, P2, Capped);
        return;
    }
    const TVector3 A = Vector3_Subtract(P1, P2);
    if (Vector3_Is_Zero(A)) return;
    TRaster32 raster;
    if (!raster.LoadFromFile(FileName, false, 0, 0, true, false, false, {}) || raster.Empty()) {
        // An image that does not load leaves no texture to wrap: the plain tube stands in.
        Draw_Tube(dObj, grey, P1, P2, Capped);
        return;
    }
    Ensure_Ring();
    // The direct gl calls depend on this flag, while the dObj calls run either way, so the drawing
    // also works without a current context.
    const bool gl = Scene_GL_Current();
    if (gl) {
        glPushAttrib(GL_ENABLE_BIT | GL_TEXTURE_BIT | GL_COLOR_BUFFER_BIT);
        Set_Image_Texture_State();
    }
    // Pops only if the push above took place, and does so on leaving the function by any route.
    // The alpha test set below is covered by the pushed enable and colour buffer groups.
    struct TRestore {
        bool on;
        ~TRestore()
        {
            if (on) glPopAttrib();
        }
    } restore{gl};
    dObj->TexImage2D(GL_TEXTURE_2D, 0, 4, raster.Width, raster.Height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr,
                     &raster);
    if (gl) {
        // Fragments with zero alpha are dropped altogether, so clear parts of the image do not
        // write depth and hide what lies behind them.
        glEnable(GL_ALPHA_TEST);
        glAlphaFunc(GL_GREATER, 0);
    }
    Set_Frame(A, Radius);
    const std::size_t points = Tube_State().Ring.size();
    // The image spans the ring's intervals, not its points: 13 points give steps of 1/12, from 0
    // to 1. The repeated closing point thus gets 1 instead of 0, which keeps the last side from
    // running the whole image backwards.
    const double step = 1.0 / static_cast<double>(points - 1);
    dObj->GBegin(Gl_Mode::TriangleStrip);
    dObj->Color4f(1, 1, 1, static_cast<float>(Opacity), 1);
    double s = 0;
    for (std::size_t i = 0; i < points; ++i) {
        const TVector3 a = Ring_Point(P1, i), b = Ring_Point(P2, i);
        const TVector3 n = Side_Normal(P1, a);
        Emit_Normal(dObj, n);
        dObj->TexCoord2d(s, 0);
        Emit_Vertex(dObj, a);
        Emit_Normal(dObj, n);
        dObj->TexCoord2d(s, 1);
        Emit_Vertex(dObj, b);
        s += step;
    }
    dObj->GEnd();
}

void Draw_Cone_Tube(TDrawBase* dObj, const T3DColor& Color, const TVector3& Apex, const TVector3& Base,
                    double Radius)
{
    Tube_State().TubeRadius = Radius;
    const TVector3 A = Vector3_Subtract(Apex, Base);
    if (Vector3_Is_Zero(A)) return;
    Ensure_Ring();
    Set_Frame(A, Radius);
    const std::size_t points = Tube_State().Ring.size();
    dObj->GBegin(Gl_Mode::TriangleFan);
    Emit_Color(dObj, Color);
    Emit_Vertex(dObj, Apex);
    // The side normals come from the base circle alone, square to the axis, and do not lean with
    // the slope of the cone.
    for (std::size_t i = 0; i < points; ++i) {
        const TVector3 b = Ring_Point(Base, i);
        Emit_Normal(dObj, Side_Normal(Base, b));
        Emit_Vertex(dObj, b);
    }
    dObj->GEnd();
    // The base faces away from the apex, so its axis is taken from Apex to Base, the reverse of A.
    const TVector3 N = Flip_Normal_XZ(Normalize_Vector3(Vector3_Subtract(Base, Apex)));
    dObj->GBegin(Gl_Mode::TriangleFan);
    Emit_Color(dObj, Color);
    Emit_Normal(dObj, N);
    Emit_Vertex(dObj, Base);
    for (std::size_t i = 0; i < points; ++i) {
        Emit_Normal(dObj, N);
        Emit_Vertex(dObj, Ring_Point(Base, i));
    }
    dObj->GEnd();
}

namespace {

// The result has unit length for any angles, so the flat disk needs no zero-axis test. Tilt 0
// gives (0, 1, 0), a level disk; a tilt of 90 degrees gives north (0, 0, 1) at azimuth 0 and east
// (1, 0, 0) at azimuth 90.
TVector3 Disk_Axis(double Azimuth, double Tilt)
{
    return {std::sin(Tilt) * std::sin(Azimuth), std::cos(Tilt), std::sin(Tilt) * std::cos(Azimuth)};
}

}  // namespace

void Draw_Flat_Disk(TDrawBase* dObj, double Radius, const TVector3& Centre, double Azimuth, double Tilt,
                    const T3DColor& Color, double LineWidth)
{
    const TVector3 A = Disk_Axis(Azimuth, Tilt);
    Ensure_Ring();
    // Replaces the shared frame but leaves TubeRadius alone, so a flat disk must not come between
    // a tube and its fins.
    Set_Frame(A, Radius);
    const std::size_t points = Tube_State().Ring.size();
    dObj->GBegin(Gl_Mode::TriangleFan);
    Emit_Color(dObj, Color);
    Emit_Normal(dObj, Normalize_Vector3(Scale_Vector3(A, -1)));
    const double c[3] = {Centre.X, Centre.Y, Centre.Z};
    dObj->Vertex3dv(c);
    for (std::size_t i = 0; i < points; ++i) {
        const TVector3 d = Ring_Point(Centre, i);
        const double v[3] = {d.X, d.Y, d.Z};
        dObj->Vertex3dv(v);
    }
    dObj->GEnd();
    dObj->LineWidth(static_cast<float>(LineWidth));
    dObj->GBegin(Gl_Mode::LineLoop);
    for (std::size_t i = 0; i < points; ++i) {
        const TVector3 d = Ring_Point(Centre, i);
        const double v[3] = {d.X, d.Y, d.Z};
        dObj->Vertex3dv(v);
    }
    dObj->GEnd();
    // The width goes back to 1, not to whatever it was before the call.
    dObj->LineWidth(1);
}

void Draw_Disk_Mesh(TDrawBase* dObj, double Radius, const TVector3& Centre, double Azimuth, double Tilt,
                    const T3DColor& Color, double Thickness)
{
    // Negative thicknesses land here too. From this limit up the disk is a capped tube centred on
    // Centre: a thickness of 2 puts its ends 1 unit either way along the axis.
    if (Thickness < 1e-8) {
        Draw_Flat_Disk(dObj, Radius, Centre, Azimuth, Tilt, Color, 1);
        return;
    }
    const TVector3 O = Scale_Vector3(Disk_Axis(Azimuth, Tilt), Thickness / 2);
    Set_Cylinder_Globals(dObj, Color, Vector3_Add(Centre, O), Vector3_Subtract(Centre, O), Radius, true);
}

void Draw_Boring_Tube(TDrawBase* dObj, const TVector3& P1, const TVector3& P2, double Value1, double Value2)
{
    const TTube_State& s = Tube_State();
    auto fins = [&](double value, const T3DColor& color, int first) {
        // The inner edge lies on the tube and the outer edge value units further out: radius 2 and
        // value 3 give a fin from 2 to 5. A value of 0 gives a fin without width.
        const TVector3 U = Scale_Vector3(s.AxisU, s.TubeRadius + value);
        const TVector3 V = Scale_Vector3(s.AxisV, s.TubeRadius + value);
        // The step of 2 picks opposite quarters: fin 1 stands at 0 and 180 degrees, fin 2 at 90
        // and 270, so the two never overlap.
        for (int q = first; q < 4; q += 2) {
            const double sn = s.Quarter[q].first, cs = s.Quarter[q].second;
            auto at = [&](const TVector3& P, const TVector3& u, const TVector3& v) {
                return TVector3{P.X + u.X * cs + v.X * sn, P.Y + u.Y * cs + v.Y * sn, P.Z + u.Z * cs + v.Z * sn};
            };
            const TVector3 corners[4] = {at(P1, s.AxisUR, s.AxisVR), at(P2, s.AxisUR, s.AxisVR), at(P2, U, V),
                                         at(P1, U, V)};
            const double value_number = Value_Of(color);
            dObj->Color4f(color.Red, color.Green, color.Blue, 1, value_number);
            dObj->GBegin(Gl_Mode::LineLoop);
            for (const TVector3& c : corners) Emit_Vertex(dObj, c);
            dObj->GEnd();
            // The same four corners are drawn twice, first as an opaque outline and then as a
            // faint fill.
            dObj->Color4f(color.Red, color.Green, color.Blue, 0.2f, value_number);
            dObj->GBegin(Gl_Mode::Polygon);
            for (const TVector3& c : corners) Emit_Vertex(dObj, c);
            dObj->GEnd();
        }
    };
    if (s.PlotFin1) fins(Value1, s.FinColor1, 0);
    if (s.PlotFin2) fins(Value2, s.FinColor2, 1);
}

std::vector<TVector3> Sphere_Mesh_Corners(int Level)
{
    const double k = 1 / std::sqrt(2.0);
    const TVector3 Zp{0, 0, 1}, Zm{0, 0, -1}, Ea{-k, -k, 0}, Eb{k, -k, 0}, Ec{k, k, 0}, Ed{-k, k, 0};
    std::vector<TVector3> t = {Zp, Eb, Ec, Zp, Ec, Ed, Zp, Ed, Ea, Zp, Ea, Eb,
                               Zm, Ec, Eb, Zm, Ed, Ec, Zm, Ea, Ed, Zm, Eb, Ea};
    // The limit bounds memory, since each level multiplies the corners by four: level 2 gives 384
    // corners, level 10 about 25 million.
    const int levels = std::clamp(Level, 0, 10);
    t.reserve(static_cast<std::size_t>(24) << (2 * levels));
    auto mid = [](const TVector3& a, const TVector3& b) {
        return Normalize_Vector3({(a.X + b.X) / 2, (a.Y + b.Y) / 2, (a.Z + b.Z) / 2});
    };
    for (int pass = 0; pass < levels; ++pass) {
        // The count is fixed before the loop, so triangles appended during this pass are not split
        // again until the next one.
        const std::size_t present = t.size();
        for (std::size_t i = 0; i < present; i += 3) {
            const TVector3 a = t[i], b = t[i + 1], c = t[i + 2];
            const TVector3 ab = mid(a, b), bc = mid(b, c), ca = mid(c, a);
            t.insert(t.end(), {a, ab, ca, ab, b, bc, bc, c, ca});
            // The middle triangle takes the parent's place and the three outer ones are appended,
            // all wound like the parent. The corners were copied first because this line
            // overwrites them.
            t[i] = ab, t[i + 1] = bc, t[i + 2] = ca;
        }
    }
    return t;
}

void Draw_Geodesic_Sphere(TDrawBase* dObj, const T3DColor& Color, const TVector3& Centre, double Radius, int Level)
{
    Draw_Sphere_Mesh(dObj, Color, Centre, Radius, Radius, Level);
}

void Draw_Sphere_Mesh(TDrawBase* dObj, const T3DColor& Color, const TVector3& Centre, double HRadius,
                      double VRadius, int Level)
{
    const std::vector<TVector3> corners = Sphere_Mesh_Corners(Level);
    dObj->GBegin(Gl_Mode::Triangles);
    Emit_Color(dObj, Color);
    for (const TVector3& c : corners) {
        // Y is vertical, so only it takes VRadius. At level 0 the highest corner reaches just
        // 0.707 of VRadius; from level 1 on an edge midpoint lands on the top itself.
        const TVector3 p{c.X * HRadius, c.Y * VRadius, c.Z * HRadius};
        dObj->Normal3f(static_cast<float>(-p.X), static_cast<float>(-p.Y), static_cast<float>(-p.Z));
        dObj->Vertex3d(Centre.X + p.X, Centre.Y + p.Y, Centre.Z + p.Z);
    }
    dObj->GEnd();
}
