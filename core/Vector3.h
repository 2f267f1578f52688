#pragma once
// Small value helpers of the 3D scene code: double and single precision vectors, colours of
// four single channels and their 24-bit and text forms, texture pixel preparation, and the
// abstract converter interface TGConvert through which scene and map code transforms
// coordinates. Scene axes: X east, Y up, Z north. Angles are radians unless a name or comment
// says degrees. Pure value functions, except Str_To_3DColor, which may show a message box.

#include "core/TypeDefs.h"

#include <cstdint>
#include <string>

inline constexpr double Square_Root_Of_3 = 1.7320508075688772;

struct TVector3 {
    double X, Y, Z;
    void Zero() { X = Y = Z = 0; }
};

struct TFVector3 {
    float X, Y, Z;
    void Zero() { X = Y = Z = 0; }
};

struct TFVector4 {
    float X, Y, Z, W;
};

struct T3DColor {
    float Red, Green, Blue, Alpha;

    // The four channels bit for bit (so -0 and +0 differ).
    bool Equal(const T3DColor& other) const;
    void FromIntColor(TColor color);
    TColor ToIntColor() const;
};

// The colour that marks that none was read.
inline constexpr T3DColor No_3DColor{-1, 0, 0, 1};

// ---- vectors ----
TVector3 Make_Vector3(double x, double y, double z);
TFVector3 Make_FVector3(float x, float y, float z);
TFVector4 Make_FVector4(float x, float y, float z, float w);
TFVector3 To_FVector3(const TVector3& v);
void Vector3_Ones(TVector3& v);
void FVector3_Ones(TFVector3& v);
TVector3 Vector3_Add(const TVector3& a, const TVector3& b);
TVector3 Vector3_Subtract(const TVector3& a, const TVector3& b);
TVector3 Vector3_Cross(const TVector3& a, const TVector3& b);
TVector3 Scale_Vector3(const TVector3& v, double factor);
TFVector3 Scale_FVector3(const TFVector3& v, float factor);
// Every component within 1e-7 of 0.
bool Vector3_Is_Zero(const TVector3& v);
bool FVector3_Is_Zero(const TFVector3& v);
bool Vector3_Same(const TVector3& a, const TVector3& b);
bool Vector3_Opposite(const TVector3& a, const TVector3& b);
bool FVector3_Opposite(const TFVector3& a, const TFVector3& b);
// (1, 1, 1) when the length is at most 1e-300.
TVector3 Normalize_Vector3(const TVector3& v);
TFVector3 Normalize_FVector3(const TFVector3& v);
// A helper vector never parallel to direction, for building perpendicular axes.
void Non_Parallel_Reference(TVector3& reference, const TVector3& direction);
TVector3 Plane_Normal(const TVector3& A, const TVector3& B, const TVector3& C);
TFVector3 Plane_Normal_DF(double ax, double ay, double az, double bx, double by, double bz, double cx, double cy,
                          double cz);
TFVector3 FPlane_Normal(const TFVector3& A, const TFVector3& B, const TFVector3& C);
TFVector3 Plane_Normal_F(const TVector3& A, const TVector3& B, const TVector3& C);
// Plane_Normal_F, turned over when it points up (Y > 0).
TFVector3 Plane_Normal_F_Down(const TVector3& A, const TVector3& B, const TVector3& C);
double Triangle_Area_Vector3(const TVector3& A, const TVector3& B, const TVector3& C);
TFVector3 Rotate_Vector3_YX(const TVector3& v, double a, double b);
// Vertical exaggeration about a datum.
TVector3 Exaggerate_Y(const TVector3& v, double factor, const TVector3& base);
void Polar_XY(double angle, double radius, double& x, double& y);
void Polar_To_Vector(double azimuth, double polar_angle, double length, double& x, double& y, double& z);
// Azimuth and plunge in degrees.
void Direction_Cosines(double azimuth, double plunge, double& x, double& y, double& z);
// Degrees out; false (outputs untouched) for the zero vector.
bool Vector3_Azimuth_Plunge(double x, double y, double z, double& azimuth, double& plunge);
// X, Z and Y in the user's number format, separated by tabs.
std::string Vector3_To_Text(const TVector3& v);

template <typename T>
void Swap_Pointer_Triples(T*& a, T*& b, T*& c, T*& d, T*& e, T*& f)
{
    T* t = a;
    a = d;
    d = t;
    t = b;
    b = e;
    e = t;
    t = c;
    c = f;
    f = t;
}

// ---- scalars and texts ----
double Clamp_Real(double value, double low, double high);
// Degrees into 0..360 (360 stays).
double Wrap_Azimuth(double angle);
// Smallest power of two >= n, at least 1.
std::int32_t Next_Power_Of_Two(std::int32_t n);
// Cuts the first blank- or tab-delimited word (and that delimiter) off the trimmed text.
std::string Cut_First_Word(std::string& text);

// ---- colours ----
TColor Color_Rgb_Part(TColor color);
T3DColor Int_To_3DColor(TColor color);
TColor T3DColor_To_Int(const T3DColor& color);
// The first word as a decimal integer colour; No_3DColor for a negative one, and for a word
// that is not an integer after showing the conversion error's message.
T3DColor Str_To_3DColor(const std::string& text);
std::string T3DColor_To_Str(const T3DColor& color);
double Color_Distance(const T3DColor& color, float r, float g, float b);
// BGRA pixels to RGBA in place; alpha 0 for the transparent colour when asked, else alpha.
void Swap_Rb_Set_Alpha(std::uint8_t* pixels, std::int32_t count, TColor transparent, bool use_transparency,
                       std::uint8_t alpha);

// ---- the converter interface ----
class TXYPointList;

// Converts coordinates in place; true on success. Every operation raises EAbstractError
// until a derived converter overrides it.
class TGConvert {
public:
    virtual ~TGConvert() = default;
    virtual bool ConvertXYArray(TXYArray& xy);
    virtual bool ConvertXYList(TXYPointList& xy);
    virtual bool ConvertXY(xy_type& xy);
    virtual bool ConvertXYZ(xyz_type& xyz);
    virtual bool ConvertXYZ(TVector3& xyz);
    virtual bool ConvertXYZ(TFVector3& xyz);
    virtual bool ConvertXYZ(double& x, double& y, double& z);
    virtual bool ConvertXYZ(float& x, float& y, float& z);
    virtual bool ConvertZ(double& z);
    virtual bool ConvertHeight(double& ht);
    virtual bool ConvertHeight(float& ht);
    virtual bool ConvertWidth(double& wd);
};
