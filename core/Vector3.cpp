/*
 * Implements the vector, angle, colour and text helpers as free functions that keep no state
 * between calls, so they can be called in any order. The vector part builds upward: add, subtract
 * and cross feed the zero tests and the normalisers, and those feed the plane normals.
 * Near-equality there uses a fixed tolerance, not one scaled to the size of the vectors. Colours
 * pass between 24-bit integers with red in the lowest byte and float channels from 0 to 1. The
 * base converter methods at the end do nothing but throw, so a derived class must override the
 * ones its callers use.
 */
#include "core/Vector3.h"

#include "core/Conversions.h"
#include "core/Geometry.h"
#include "core/List_Errors.h"
#include "core/TextHelpers.h"
#include "platform/Dialogs.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace {

// The tolerance is absolute, so it suits unit vectors best: two vectors whose components are all
// below 5e-8 count as the same whatever their directions. A NaN fails the comparison and is never
// zero.
bool Within_Zero(double v) { return std::fabs(v) <= 1e-7; }

TFVector3 To_Single(double x, double y, double z)
{
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
}

// Decimal with an optional sign, or '$' / 0x and hexadecimal digits.
bool Parse_Int64(const std::string& text, std::int64_t& value)
{
    if (text.empty())
        return false;
    const char* b = text.data();
    const char* e = b + text.size();
    bool negative = false;
    // The sign comes before the base prefix, so "-$10" gives -16.
    if (*b == '-' || *b == '+') {
        negative = *b == '-';
        ++b;
    }
    int base = 10;
    if (b < e && *b == '$') {
        base = 16;
        // More than two characters are required, so a bare "0x" stays decimal and fails below at
        // the x.
        ++b;
    } else if (e - b > 2 && b[0] == '0' && (b[1] == 'x' || b[1] == 'X')) {
        base = 16;
        b += 2;
    }
    // Refuses a sign or prefix with no digits after it, and a second sign such as "--5".
    if (b == e || *b == '-' || *b == '+')
        return false;
    std::uint64_t u = 0;
    const auto r = std::from_chars(b, e, u, base);
    if (r.ec != std::errc() || r.ptr != e)
        return false;
    // The negative range reaches one further than the positive one. Hexadecimal skips this test
    // and may use all 64 bits, so $FFFFFFFFFFFFFFFF becomes -1.
    if (base == 10 && u > (negative ? 9223372036854775808ULL : 9223372036854775807ULL))
        return false;
    // Negating while still unsigned lets a magnitude of 9223372036854775808 through without signed
    // overflow.
    value = negative ? static_cast<std::int64_t>(0 - u) : static_cast<std::int64_t>(u);
    return true;
}

// Because this never returns, the bool methods that call it need no return statement.
[[noreturn]] void Abstract() { throw EAbstractError("Abstract Error"); }

} // namespace

// ------------------------------------------------------------ vectors

TVector3 Make_Vector3(double x, double y, double z) { return {x, y, z}; }
TFVector3 Make_FVector3(float x, float y, float z) { return {x, y, z}; }
TFVector4 Make_FVector4(float x, float y, float z, float w) { return {x, y, z, w}; }
TFVector3 To_FVector3(const TVector3& v) { return To_Single(v.X, v.Y, v.Z); }
void Vector3_Ones(TVector3& v) { v = {1, 1, 1}; }
void FVector3_Ones(TFVector3& v) { v = {1, 1, 1}; }
TVector3 Vector3_Add(const TVector3& a, const TVector3& b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }
TVector3 Vector3_Subtract(const TVector3& a, const TVector3& b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }

TVector3 Vector3_Cross(const TVector3& a, const TVector3& b)
{
    return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}

TVector3 Scale_Vector3(const TVector3& v, double f) { return {v.X * f, v.Y * f, v.Z * f}; }
TFVector3 Scale_FVector3(const TFVector3& v, float f) { return {v.X * f, v.Y * f, v.Z * f}; }
bool Vector3_Is_Zero(const TVector3& v) { return Within_Zero(v.X) && Within_Zero(v.Y) && Within_Zero(v.Z); }
bool FVector3_Is_Zero(const TFVector3& v) { return Within_Zero(v.X) && Within_Zero(v.Y) && Within_Zero(v.Z); }
bool Vector3_Same(const TVector3& a, const TVector3& b) { return Vector3_Is_Zero(Vector3_Subtract(a, b)); }
bool Vector3_Opposite(const TVector3& a, const TVector3& b) { return Vector3_Is_Zero(Vector3_Add(a, b)); }

bool FVector3_Opposite(const TFVector3& a, const TFVector3& b)
{
    return FVector3_Is_Zero({a.X + b.X, a.Y + b.Y, a.Z + b.Z});
}

// The fallback (1, 1, 1) is not of unit length, so a caller that needs length 1 must rule out zero
// vectors first. Components below about 1e-162 have squares that underflow to 0 and take the
// fallback too.
TVector3 Normalize_Vector3(const TVector3& v)
{
    const double len = std::sqrt(v.X * v.X + v.Y * v.Y + v.Z * v.Z);
    if (len <= 1e-300)
        return {1, 1, 1};
    return {v.X / len, v.Y / len, v.Z / len};
}

TFVector3 Normalize_FVector3(const TFVector3& v)
{
    // Widening first keeps the squares in range: a component of 1e30 squares to 1e60, which a
    // float cannot hold. Even the smallest non-zero float then still gets a real direction.
    const double x = v.X, y = v.Y, z = v.Z;
    const double len = std::sqrt(x * x + y * y + z * z);
    if (len <= 1e-300)
        return {1, 1, 1};
    return To_Single(x / len, y / len, z / len);
}

// Starts from the diagonal, about 0.577 in each component. If direction lies along it either way,
// uneven scaling tilts it to about (0.520, 0.289, 0.404), which is no longer of unit length.
void Non_Parallel_Reference(TVector3& reference, const TVector3& direction)
{
    reference = Normalize_Vector3({Square_Root_Of_3, Square_Root_Of_3, Square_Root_Of_3});
    const TVector3 n = Normalize_Vector3(direction);
    if (Vector3_Same(n, reference) || Vector3_Opposite(n, reference))
        reference = {reference.X * 0.9, reference.Y * 0.5, reference.Z * 0.7};
}

// The order of the points decides the side. A = (1, 0, 0), B = (0, 0, 0), C = (0, 1, 0) gives (0,
// 0, -1), and exchanging A and B gives (0, 0, 1). Points on one line have no normal and come back
// as (1, 1, 1).
TVector3 Plane_Normal(const TVector3& A, const TVector3& B, const TVector3& C)
{
    return Normalize_Vector3(Vector3_Cross(Vector3_Subtract(A, B), Vector3_Subtract(B, C)));
}

TFVector3 Plane_Normal_DF(double ax, double ay, double az, double bx, double by, double bz, double cx, double cy,
                          double cz)
{
    return To_FVector3(Plane_Normal({ax, ay, az}, {bx, by, bz}, {cx, cy, cz}));
}

TFVector3 FPlane_Normal(const TFVector3& A, const TFVector3& B, const TFVector3& C)
{
    // Differences and cross product are taken in double, and only the finished normal is narrowed
    // to float before it is normalised.
    const TVector3 a{A.X, A.Y, A.Z}, b{B.X, B.Y, B.Z}, c{C.X, C.Y, C.Z};
    const TVector3 n = Vector3_Cross(Vector3_Subtract(a, b), Vector3_Subtract(b, c));
    return Normalize_FVector3(To_FVector3(n));
}

TFVector3 Plane_Normal_F(const TVector3& A, const TVector3& B, const TVector3& C)
{
    // The points are rounded to float before they are subtracted, unlike in Plane_Normal_DF, which
    // rounds only the result. Near 500000 neighbouring floats lie 0.03125 apart.
    return FPlane_Normal(To_FVector3(A), To_FVector3(B), To_FVector3(C));
}

TFVector3 Plane_Normal_F_Down(const TVector3& A, const TVector3& B, const TVector3& C)
{
    const TFVector3 n = Plane_Normal_F(A, B, C);
    // Exchanging two points reverses the cross product. A vertical plane with Y = 0 keeps its
    // given order, and three equal points give (1, 1, 1) either way.
    if (n.Y > 0)
        return Plane_Normal_F(B, A, C);
    return n;
}

// The sum of the three cross products is a vector twice as long as the area. For (0, 0, 0), (1, 0,
// 0), (0, 1, 0) only B x C is non-zero, (0, 0, 1), so the area is 0.5.
double Triangle_Area_Vector3(const TVector3& A, const TVector3& B, const TVector3& C)
{
    const TVector3 s = Vector3_Add(Vector3_Add(Vector3_Cross(A, B), Vector3_Cross(B, C)), Vector3_Cross(C, A));
    if (s.X == 0 && s.Y == 0 && s.Z == 0)
        return 0;
    return std::sqrt(s.X * s.X + s.Y * s.Y + s.Z * s.Z) / 2;
}

// Turns by b about X first, then by a about Y; the order matters because the second step uses z1
// from the first. With b = 0 and a quarter turn for a, (0, 0, 1) moves to (1, 0, 0).
TFVector3 Rotate_Vector3_YX(const TVector3& v, double a, double b)
{
    const double y1 = v.Y * std::cos(b) - v.Z * std::sin(b);
    const double z1 = v.Y * std::sin(b) + v.Z * std::cos(b);
    const double z2 = z1 * std::cos(a) - v.X * std::sin(a);
    const double x2 = z1 * std::sin(a) + v.X * std::cos(a);
    return To_Single(x2, y1, z2);
}

TVector3 Exaggerate_Y(const TVector3& v, double factor, const TVector3& base)
{
    // Only base.Y is used, and a point at that height stays put. With factor 3 and base 100, a
    // height of 120 becomes 160.
    return {v.X, (v.Y - base.Y) * factor + base.Y, v.Z};
}

void Polar_XY(double angle, double radius, double& x, double& y)
{
    // Sine goes to x, so the angle runs clockwise from the y axis: 0 gives (0, radius) and a
    // quarter turn gives (radius, 0).
    x = radius * std::sin(angle);
    y = radius * std::cos(angle);
}

void Polar_To_Vector(double azimuth, double polar_angle, double length, double& x, double& y, double& z)
{
    Polar_XY(azimuth, length * std::sin(polar_angle), x, y);
    z = length * std::cos(polar_angle);
}

void Direction_Cosines(double azimuth, double plunge, double& x, double& y, double& z)
{
    z = std::sin(plunge * Deg_To_Rad);
    // Rounding can leave 1 - z * z just below 0 for a vertical direction, and the square root
    // would then be NaN. Azimuth 90 with plunge 30 gives z = 0.5, h = 0.866 and x = 0.866.
    const double h = std::sqrt(std::max(0.0, 1 - z * z));
    x = std::sin(azimuth * Deg_To_Rad) * h;
    y = std::cos(azimuth * Deg_To_Rad) * h;
}

bool Vector3_Azimuth_Plunge(double x, double y, double z, double& azimuth, double& plunge)
{
    const double d = std::sqrt(x * x + y * y + z * z);
    if (d == 0)
        return false;
    plunge = std::asin(std::clamp(z / d, -1.0, 1.0)) * Rad_To_Deg;
    const double e = std::sqrt(std::max(0.0, d * d - z * z));
    // A vertical vector has no azimuth, so 0 stands in for it.
    if (e == 0) {
        azimuth = 0;
    } else if (x != 0) {
        // The arcsine covers only -90 to 90, so southern directions are mirrored about 90: (1, -1)
        // gives 45, then 135, and (-1, -1) gives -45, then 225. A northwestern -45 becomes 315.
        double a = std::asin(std::clamp(x / e, -1.0, 1.0)) * Rad_To_Deg;
        if (y < 0)
            a = 180 - a;
        if (a >= 360)
            a -= 360;
        else if (a < 0)
            a += 360;
        azimuth = a;
    } else {
        azimuth = y >= 0 ? 0 : 180;
    }
    return true;
}

std::string Vector3_To_Text(const TVector3& v)
{
    return Float_To_General_Text(v.X, User_Format) + "\t" + Float_To_General_Text(v.Z, User_Format) + "\t" +
           Float_To_General_Text(v.Y, User_Format);
}

// ------------------------------------------------------------ scalars and texts

double Clamp_Real(double value, double low, double high)
{
    if (value < low)
        return low;
    if (value > high)
        return high;
    return value;
}

double Wrap_Azimuth(double angle)
{
    // Infinities are handed back as they are, since fmod would turn them into NaN.
    if (!std::isfinite(angle))
        return angle;
    // Large turns are reduced at once; the loops give the result for the rest.
    if (angle < -3600)
        angle = std::fmod(angle, 360);
    while (angle < 0)
        angle += 360;
    if (angle > 3600) {
        angle = std::fmod(angle, 360);
        // Keeps the result the same as the loop below gives for whole turns: 720 loops down to
        // 360, so 7200 must also end at 360.
        if (angle == 0)
            angle = 360;
    }
    while (angle > 360)
        angle -= 360;
    return angle;
}

std::int32_t Next_Power_Of_Two(std::int32_t n)
{
    // 1 << 30 is the largest power of two an int32 holds, so doubling towards a larger n would
    // overflow.
    if (n > (1 << 30))
        throw EArgumentOutOfRangeException("Texture size too large");
    std::int32_t p = 1;
    while (p < n)
        p <<= 1;
    return p;
}

std::string Cut_First_Word(std::string& text)
{
    size_t start = 0;
    // Leading control characters are skipped along with blanks, but only a blank or tab ends the
    // word.
    while (start < text.size() && static_cast<unsigned char>(text[start]) <= ' ')
        ++start;
    const size_t end = text.find_first_of(" \t", start);
    if (end == std::string::npos) {
        std::string word = text.substr(start);
        text.clear();
        return word;
    }
    std::string word = text.substr(start, end - start);
    // Removes one delimiter only; further blanks stay and are skipped on the next call. "  12 34"
    // yields "12" and leaves "34".
    text.erase(0, end + 1);
    return word;
}

// ------------------------------------------------------------ colours

bool T3DColor::Equal(const T3DColor& other) const
{
    // Comparing bits makes NaN channels with the same pattern equal, which == would not.
    return std::memcmp(&Red, &other.Red, sizeof(float)) == 0 && std::memcmp(&Green, &other.Green, sizeof(float)) == 0 &&
           std::memcmp(&Blue, &other.Blue, sizeof(float)) == 0 && std::memcmp(&Alpha, &other.Alpha, sizeof(float)) == 0;
}

void T3DColor::FromIntColor(TColor color) { *this = Int_To_3DColor(color); }
TColor T3DColor::ToIntColor() const { return T3DColor_To_Int(*this); }

TColor Color_Rgb_Part(TColor color) { return color & 0xFFFFFF; }

T3DColor Int_To_3DColor(TColor color)
{
    const auto channel = [color](int shift) {
        return std::clamp(static_cast<float>((color >> shift) & 0xFF) / 255.0f, 0.0f, 1.0f);
    };
    // 0x336699 becomes red 0.6, green 0.4 and blue 0.2, always fully opaque.
    return {channel(0), channel(8), channel(16), 1.0f};
}

TColor T3DColor_To_Int(const T3DColor& c)
{
    // Alpha is dropped, and the clamp turns the -1 red of No_3DColor into 0, so the marker does
    // not survive the conversion.
    const auto byte = [](float v) {
        return static_cast<TColor>(std::clamp(Round_Half_Even(static_cast<double>(v) * 255), 0.0, 255.0));
    };
    return byte(c.Red) | (byte(c.Green) << 8) | (byte(c.Blue) << 16);
}

T3DColor Str_To_3DColor(const std::string& text)
{
    T3DColor result = No_3DColor;
    std::string rest = Trim(text);
    const std::string word = Trim(Cut_First_Word(rest));
    std::int64_t value = 0;
    // Empty text also ends here with a message, while anything after the first word is ignored.
    if (!Parse_Int64(word, value)) {
        Show_Message("'" + word + "' is not a valid integer value");
        return result;
    }
    if (value >= 0)
        result = Int_To_3DColor(static_cast<TColor>(value & 0xFFFFFF));
    return result;
}

std::string T3DColor_To_Str(const T3DColor& c)
{
    // Clamping does not remove a NaN, and casting one to an integer is undefined, so such colours
    // are caught first.
    if (!std::isfinite(c.Red) || !std::isfinite(c.Green) || !std::isfinite(c.Blue))
        return "0";
    return std::to_string(T3DColor_To_Int(c));
}

// Measured in steps of the 0 to 255 scale without alpha: black to white is about 441.7.
double Color_Distance(const T3DColor& c, float r, float g, float b)
{
    const double dr = (static_cast<double>(r) - c.Red) * 255, dg = (static_cast<double>(g) - c.Green) * 255;
    const double db = (static_cast<double>(b) - c.Blue) * 255;
    const double s = dr * dr + dg * dg + db * db;
    return s == 0 ? 0 : std::sqrt(s);
}

void Swap_Rb_Set_Alpha(std::uint8_t* pixels, std::int32_t count, TColor transparent, bool use_transparency,
                       std::uint8_t alpha)
{
    if (!pixels)
        return;
    const std::uint8_t tr = transparent & 0xFF, tg = (transparent >> 8) & 0xFF, tb = (transparent >> 16) & 0xFF;
    for (std::int32_t i = 0; i < count; ++i) {
        std::uint8_t* p = pixels + 4 * static_cast<size_t>(i);
        // The swap must come before the comparison, because tr is the red byte and red sits in
        // p[0] only afterwards.
        std::swap(p[0], p[2]);
        p[3] = use_transparency && p[0] == tr && p[1] == tg && p[2] == tb ? 0 : alpha;
    }
}

// ------------------------------------------------------------ TGConvert

bool TGConvert::ConvertXYArray(TXYArray&) { Abstract(); }
bool TGConvert::ConvertXYList(TXYPointList&) { Abstract(); }
bool TGConvert::ConvertXY(xy_type&) { Abstract(); }
bool TGConvert::ConvertXYZ(xyz_type&) { Abstract(); }
bool TGConvert::ConvertXYZ(TVector3&) { Abstract(); }
bool TGConvert::ConvertXYZ(TFVector3&) { Abstract(); }
bool TGConvert::ConvertXYZ(double&, double&, double&) { Abstract(); }
bool TGConvert::ConvertXYZ(float&, float&, float&) { Abstract(); }
bool TGConvert::ConvertZ(double&) { Abstract(); }
bool TGConvert::ConvertHeight(double&) { Abstract(); }
bool TGConvert::ConvertHeight(float&) { Abstract(); }
bool TGConvert::ConvertWidth(double&) { Abstract(); }
