#pragma once
// The pure geometry of the 3D viewer: the 4 x 4 rotation matrices (row-major, used with row
// vectors, the layout OpenGL loads directly; angles in degrees), the world transform that maps
// the scene extents into the unit view cube, the panel's aspect factors, the fit of the rotated
// scene box, the text scale between two extents, and the arithmetic of the zoom box, the zoom
// rectangle and the pan tool. No OpenGL, no widgets: the viewer frame and its tests share these.

#include "Zembra3D/World_Dim.h"
#include "core/Vector3.h"

#include <array>
#include <string>

using TMatrix44 = std::array<std::array<double, 4>, 4>;

TMatrix44 Identity_Matrix44();
// R = B A.
void Matrix44_Multiply(TMatrix44& R, const TMatrix44& A, const TMatrix44& B);
// The rotation by angle about the axis (normalised here; a zero axis gives the identity).
void Axis_Rotation_Matrix(TMatrix44& R, TVector3 axis, double angle);
// About Y by a + 180 degrees.
void Y_Rotation_Matrix(TMatrix44& R, double a);
void X_Rotation_Matrix(TMatrix44& R, double b);
// Y_Rotation_Matrix(azimuth) x X_Rotation_Matrix(inclination); the default view is 135 / 30.
void Rotation_From_Angles(TMatrix44& R, double azimuth, double inclination);
void Matrix_To_Angles(const TMatrix44& M, double& azimuth, double& inclination);
// out[j] = sum over i of v[i] x M[i][j].
void Vector4_Transform(double out[4], const TMatrix44& M, const double v[4]);
// The bearing and dip rounded to whole degrees: "135°/30°".
std::string Angle_Caption(const TMatrix44& M);

// The viewer's orthographic volume as an OpenGL matrix (column-major): [l, r] x [b, t] x [n, f]
// onto -1..1 with z keeping its sense, so that points of larger eye z lie deeper. With the
// rotations above that is the depth order of a view from above for positive dips (raised points
// nearer); the standard glOrtho box would turn it over.
void Viewer_Orthographic_Matrix(double l, double r, double b, double t, double n, double f, double m[16]);

// The x and y aspect factors of a panel W x H: (H / W, 1) when wider than high, else
// (1, W / H). False (and the factors untouched) unless both sizes are positive.
bool Aspect_Factors(int W, int H, double aspect[2]);

// Pads degenerate extents of Dim, then the uniform scale s = 1 / the largest extent and the
// translation that centres the box (with the drawer offset West, Down, North) on the origin.
// With SetVertExag the exaggeration becomes the one that fills the largest extent.
void Calculate_World_Scale_And_Translation(TWorldDim& Dim, bool SetVertExag, TVector3& wScale, TVector3& wTrans);

// The zoom at which the scene box, rotated by Angle, fits a W x H panel with a margin
// (0.9 / the largest projected half size); false for the unit box, a panel without size or a
// box without extent.
bool Zoom_To_Fit_Factor(const TWorldDim& Dim, const TVector3& wScale, const TMatrix44& Angle, int W, int H,
                        double& zoom);

// ext(F) / ext(C), clamped to 0.05 .. 8; ext is the largest side, the vertical one exaggerated,
// a side within 1e-12 of zero counting as 1.
double Text_Scale_For_Extents(const TWorldDim& F, const TWorldDim& C);

inline constexpr double Max_Zoom = 10000;
// Whether SetZoom(z) changes a zoom of current.
bool Zoom_Differs(double current, double z);
// The zoom box text of a zoom: "150%".
std::string Zoom_Text(double zoom);

// What the zoom box text asks for: a factor on the current zoom, a new zoom, or nothing
// (the text is then rewritten from the current zoom).
struct TZoom_Request {
    enum Kind { Keep, Factor, Set } kind = Keep;
    double value = 0;
};
// "+..." 1.5, "-..." 0.75; otherwise every "%" and thousands separator goes and the rest is a
// number with the locale's decimal point; its magnitude / 100 is the zoom. Empty text,
// unreadable text and a zoom that is not positive keep the current zoom.
TZoom_Request Parse_Zoom_Text(const std::string& text, char32_t thousands, char32_t decimal);

// A press and release farther than 3 pixels apart on either axis are a drag.
bool Is_Mouse_Drag(int startX, int startY, int X, int Y);

// The zoom rectangle's release: the new zoom (1.5 x for a click without a rectangle) and the
// pan that brings the rectangle's centre to the panel's centre.
struct TZoom_Rect {
    int left, top, right, bottom;
};
void Apply_Zoom_Rectangle(const TZoom_Rect& zr, int vpW, int vpH, const double aspect[2], double& zoom,
                          TVector3& trans);
// The pan tool's step for a drag from (xOrg, yOrg) to (X, Y).
void Apply_Pan_Drag(int xOrg, int yOrg, int X, int Y, int vpW, int vpH, const double aspect[2], double zoom,
                    TVector3& trans);
// The rotate tool's step: R by sqrt(dx^2 + dy^2) degrees about (dy, dx, 0), after Angle.
void Apply_Spin_Drag(int xOrg, int yOrg, int X, int Y, TMatrix44& Angle);
