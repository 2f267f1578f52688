/*
 * Turns view angles, scene extents and mouse movements into the matrices, scales and offsets of a
 * 3D view. Rotations are built from angles or from a spin drag and multiplied together, and
 * Matrix_To_Angles reads the angles back for the caption. Calculate_World_Scale_And_Translation
 * settles the scale and the exaggeration, on which Zoom_To_Fit_Factor then relies. The functions
 * keep no state: results go back through return values and reference arguments, some of which are
 * also inputs.
 */
#include "Zembra3D/View_Geometry.h"

#include <QLocale>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

constexpr double Deg = std::numbers::pi / 180.0;

bool Near_Zero(double v, double eps) { return std::fabs(v) <= eps; }

// The smaller of a and b, or 1 when that is within 1e-7 of zero.
double Pad(double a, double b)
{
    const double m = std::min(a, b);
    return Near_Zero(m, 1e-7) ? 1.0 : m;
}

}  // namespace

TMatrix44 Identity_Matrix44()
{
    TMatrix44 m{};
    for (int i = 0; i < 4; ++i) m[i][i] = 1;
    return m;
}

void Matrix44_Multiply(TMatrix44& R, const TMatrix44& A, const TMatrix44& B)
{
    // The product is built in a local matrix, so R may be the same object as A or B, as in
    // Apply_Spin_Drag. With row vectors B acts first and A second.
    TMatrix44 r{};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            for (int k = 0; k < 4; ++k) r[i][j] += B[i][k] * A[k][j];
    R = r;
}

// The angle is in degrees. A turn of 90 about Z makes the first row (0, 1, 0), so the X axis goes
// to Y.
void Axis_Rotation_Matrix(TMatrix44& R, TVector3 axis, double angle)
{
    const double len = std::sqrt(axis.X * axis.X + axis.Y * axis.Y + axis.Z * axis.Z);
    if (len <= 0) {
        R = Identity_Matrix44();
        return;
    }
    const double x = axis.X / len, y = axis.Y / len, z = axis.Z / len;
    const double c = std::cos(angle * Deg), s = std::sin(angle * Deg), t = 1 - c;
    R = {{{t * x * x + c, t * x * y + s * z, t * x * z - s * y, 0},
          {t * x * y - s * z, t * y * y + c, t * y * z + s * x, 0},
          {t * x * z + s * y, t * y * z - s * x, t * z * z + c, 0},
          {0, 0, 0, 1}}};
}

void Y_Rotation_Matrix(TMatrix44& R, double a)
{
    const double c = std::cos((a + 180) * Deg), s = std::sin((a + 180) * Deg);
    R = {{{c, 0, s, 0}, {0, 1, 0, 0}, {-s, 0, c, 0}, {0, 0, 0, 1}}};
}

// Turns the opposite way to Axis_Rotation_Matrix about X. At 90 degrees the Y axis goes to -Z,
// which is toward the viewer because larger z lies deeper.
void X_Rotation_Matrix(TMatrix44& R, double b)
{
    const double c = std::cos(b * Deg), s = std::sin(b * Deg);
    R = {{{1, 0, 0, 0}, {0, c, -s, 0}, {0, s, c, 0}, {0, 0, 0, 1}}};
}

void Rotation_From_Angles(TMatrix44& R, double azimuth, double inclination)
{
    TMatrix44 x, y;
    X_Rotation_Matrix(x, inclination);
    Y_Rotation_Matrix(y, azimuth);
    Matrix44_Multiply(R, x, y);
}

// Undoes Rotation_From_Angles for inclinations from 0 up to 90. M[0][0] is the cosine of azimuth +
// 180, and the sign of M[0][2] tells the two half turns apart. For 135 / 30 they are 0.707 and
// -0.612, so a = 45 and the azimuth is 180 - 45 = 135. An inclination of -30 reads back as 30,
// since the cosine loses the sign.
void Matrix_To_Angles(const TMatrix44& M, double& azimuth, double& inclination)
{
    // Rounding in repeated products can push an entry just past 1, where acos would give NaN.
    const double a = std::acos(std::clamp(M[0][0], -1.0, 1.0)) / Deg;
    azimuth = M[0][2] <= 0 ? 180 - a : a + 180;
    if (azimuth < 0) azimuth += 360;
    inclination = std::acos(std::clamp(M[1][1], -1.0, 1.0)) / Deg;
}

void Vector4_Transform(double out[4], const TMatrix44& M, const double v[4])
{
    // Summed in a local array so that out and v may be the same array.
    double r[4] = {0, 0, 0, 0};
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) r[j] += v[i] * M[i][j];
    std::copy(r, r + 4, out);
}

std::string Angle_Caption(const TMatrix44& M)
{
    double az = 0, inc = 0;
    Matrix_To_Angles(M, az, inc);
    // A bearing of 0 comes back as 360 - 1e-14 or so; both read 0.
    double bearing = std::round(az);
    if (bearing >= 360) bearing -= 360;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0f\u00b0/%.0f\u00b0", bearing, std::round(inc));
    return buf;
}

// The two bounds of each pair must differ, as each difference is a divisor. At z = n the result is
// -1 and at z = f it is 1.
void Viewer_Orthographic_Matrix(double l, double r, double b, double t, double n, double f, double m[16])
{
    std::fill(m, m + 16, 0.0);
    m[0] = 2 / (r - l);
    m[5] = 2 / (t - b);
    m[10] = 2 / (f - n);
    m[12] = -(r + l) / (r - l);
    m[13] = -(t + b) / (t - b);
    m[14] = -(f + n) / (f - n);
    m[15] = 1;
}

bool Aspect_Factors(int W, int H, double aspect[2])
{
    if (W <= 0 || H <= 0) return false;
    // A panel of 800 x 600 gives (0.75, 1); a square one takes the other branch and gives (1, 1).
    if (static_cast<double>(W) / H > 1) {
        aspect[0] = static_cast<double>(H) / W;
        aspect[1] = 1;
    } else {
        aspect[0] = 1;
        aspect[1] = static_cast<double>(W) / H;
    }
    return true;
}

void Calculate_World_Scale_And_Translation(TWorldDim& Dim, bool SetVertExag, TVector3& wScale, TVector3& wTrans)
{
    double dx = Dim.East - Dim.West, dy = Dim.Up - Dim.Down, dz = Dim.North - Dim.South;
    // Padding changes the caller's Dim, so the box and the scale agree afterwards. With no width,
    // a height of 10 and a depth of 4, West and East each move out by 2. The axes go in the order
    // X, Y, Z, and the later ones draw on the values of the earlier.
    if (Near_Zero(dx, 1e-7)) {
        const double h = Pad(dy, dz) / 2;
        Dim.West -= h;
        Dim.East += h;
        dx = h;
    }
    if (Near_Zero(dy, 1e-7)) {
        const double h = Pad(dx, dz) / 2;
        Dim.Down -= h;
        Dim.Up += h;
        dy = h;
    }
    if (Near_Zero(dz, 1e-7)) {
        const double h = Pad(dx, dy);
        Dim.South -= h / 2;
        Dim.North += h / 2;
    }
    const double sy = 1 / (Dim.Up - Dim.Down);
    double s = std::min(1 / (Dim.East - Dim.West), 1 / (Dim.North - Dim.South));
    if (s > sy) s = sy;
    // For extents of 1000 x 500 and a height of 100, s is 0.001 and sy 0.01, so the exaggeration
    // is 10 and the height fills the unit cube. It cannot fall below 1, because s was capped at
    // sy. It is not part of wScale, so users of the scale must apply it to Y themselves.
    if (SetVertExag) Dim.VertExag = sy / s;
    wScale = {s, s, s};
    wTrans.X = -s * std::fabs(Dim.West - Dim.East) / 2;
    wTrans.Y = -Dim.VertExag * s * std::fabs(Dim.Up - Dim.Down) / 2;
    wTrans.Z = s * std::fabs(Dim.North - Dim.South) / 2;
}

bool Zoom_To_Fit_Factor(const TWorldDim& Dim, const TVector3& wScale, const TMatrix44& Angle, int W, int H,
                        double& zoom)
{
    if (Extents_Is_Default(Dim) || W <= 0 || H <= 0) return false;
    const double hx = std::fabs(Dim.East - Dim.West) * wScale.X / 2;
    const double hy = std::fabs(Dim.Up - Dim.Down) * Dim.VertExag * wScale.Y / 2;
    const double hz = std::fabs(Dim.North - Dim.South) * wScale.Z / 2;
    double r = 1, o = 1;
    if (H < W)
        r = static_cast<double>(H) / W;
    else
        o = static_cast<double>(W) / H;
    double u = 0, v = 0;
    for (int c = 0; c < 8; ++c) {
        // The three low bits of c choose the signs, giving all eight corners of a box centred on
        // the origin.
        const double p[4] = {c & 1 ? hx : -hx, c & 2 ? hy : -hy, c & 4 ? hz : -hz, 1};
        double q[4];
        Vector4_Transform(q, Angle, p);
        u = std::max(u, std::fabs(q[0]) * r);
        v = std::max(v, std::fabs(q[1]) * o);
    }
    // A box seen exactly edge-on has no size in one direction and is refused, with zoom left
    // untouched.
    if (u <= 0 || v <= 0) return false;
    zoom = 0.9 / std::max(u, v);
    return true;
}

double Text_Scale_For_Extents(const TWorldDim& F, const TWorldDim& C)
{
    auto side = [](double d) { return Near_Zero(d, 1e-12) ? 1.0 : std::fabs(d); };
    auto ext = [&](const TWorldDim& B) {
        return std::max({side(B.East - B.West), side(B.North - B.South), side(B.Up - B.Down) * B.VertExag});
    };
    // If F's largest side is 100 and C's is 50, the scale is 2. No side counts as zero, so the
    // division is always defined.
    return std::clamp(ext(F) / ext(C), 0.05, 8.0);
}

bool Zoom_Differs(double current, double z)
{
    // The tolerance grows with the smaller of the two zooms but never drops below 1e-12; near
    // 10000 it is about 1e-8.
    return std::fabs(z - current) > std::max(1e-12, 1e-12 * std::min(std::fabs(z), std::fabs(current)));
}

std::string Zoom_Text(double zoom)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0f%%", zoom * 100);
    return buf;
}

TZoom_Request Parse_Zoom_Text(const std::string& text, char32_t thousands, char32_t decimal)
{
    QString t = QString::fromStdString(text);
    if (t.isEmpty()) return {};
    // The signs are tested before any trimming, so "-50" is a step of 0.75 and not a number. With
    // a leading space it is read as a number, and its magnitude gives a zoom of 0.5.
    if (t.front() == u'+') return {TZoom_Request::Factor, 1.5};
    if (t.front() == u'-') return {TZoom_Request::Factor, 0.75};
    t.remove(u'%');
    // Thousands separators must go before the decimal sign becomes a point. With "." and "," in
    // those roles, "1.250,5%" turns into 1250.5 and a zoom of 12.505; the other order would delete
    // the new point as well.
    if (thousands) t.remove(QString::fromUcs4(&thousands, 1));
    t = t.trimmed();
    if (decimal && decimal != U'.') t.replace(QString::fromUcs4(&decimal, 1), QStringLiteral("."));
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    // A zoom of 0 would make the pan arithmetic divide by zero: such a text changes nothing.
    if (!ok || !std::isfinite(v) || std::fabs(v) <= 0) return {};
    return {TZoom_Request::Set, std::fabs(v / 100)};
}

bool Is_Mouse_Drag(int startX, int startY, int X, int Y)
{
    return std::abs(X - startX) > 3 || std::abs(Y - startY) > 3;
}

void Apply_Zoom_Rectangle(const TZoom_Rect& zr, int vpW, int vpH, const double aspect[2], double& zoom,
                          TVector3& trans)
{
    const int w = std::abs(zr.right - zr.left), h = std::abs(zr.bottom - zr.top), m = std::max(w, h);
    const double vw = vpW / aspect[0], vh = vpH / aspect[1];
    // A rectangle without height counts as a click, while one without width is still measured by
    // its height. The zoom is replaced first because the pan below divides by the new value.
    zoom = m <= 0 || h <= 0 ? zoom * 1.5 : zoom * std::min(vw / m, vh / h);
    trans.X -= ((zr.left + zr.right) / 2.0 - vw / 2) * 2 / vw / zoom;
    trans.Y -= (vh / 2 - (zr.top + zr.bottom) / 2.0) * 2 / vh / zoom;
}

void Apply_Pan_Drag(int xOrg, int yOrg, int X, int Y, int vpW, int vpH, const double aspect[2], double zoom,
                    TVector3& trans)
{
    if (vpW <= 0 || vpH <= 0 || zoom <= 0) return;
    // Dividing by the zoom keeps the scene under the pointer. On an 800 x 600 panel at zoom 2, a
    // drag of 80 pixels to the right adds 0.133 to X; 60 pixels down takes 0.1 from Y, as pixel
    // rows count downward.
    trans.X -= (2.0 * xOrg - 2.0 * X) / vpW / aspect[0] / zoom;
    trans.Y -= (2.0 * Y - 2.0 * yOrg) / vpH / aspect[1] / zoom;
}

void Apply_Spin_Drag(int xOrg, int yOrg, int X, int Y, TMatrix44& Angle)
{
    const double dx = xOrg - X, dy = yOrg - Y;
    const double a = std::sqrt(dx * dx + dy * dy);
    if (a <= 0) return;
    TMatrix44 R;
    // The axis lies in the view plane at right angles to the drag, at one degree per pixel: 30
    // pixels to the right turn 30 degrees about (0, -1, 0). R is applied after the existing
    // rotation, so the turn follows the screen and not the scene's own axes.
    Axis_Rotation_Matrix(R, {dy, dx, 0}, a);
    Matrix44_Multiply(Angle, R, Angle);
}
