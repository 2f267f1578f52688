#pragma once
// Vector algebra on xyz_type, planes and three-point strike and dip, point-in-shape and
// distance tests in 2D and 3D, segment, rectangle, box and triangle intersections, clipping,
// polygon orientation and outlines, rotations and small integer-rectangle helpers. Angles are
// degrees and azimuths compass azimuths, as in Geometry.h; 1e-7 is the near-zero tolerance and
// -1e27 the missing value. Out-parameters are left alone where a routine does not set them.
// Pure functions, safe on any thread; only Clockwise_Polygon, Polyline_Ribbon and
// Polyline_Swath_Polygon allocate.

#include "core/Int_Rect.h"
#include "core/TypeDefs.h"

// ---- vector algebra ----
xyz_type XYZ_Add(const xyz_type& a, const xyz_type& b);
xyz_type XYZ_Subtract(const xyz_type& a, const xyz_type& b);
xyz_type XYZ_Scale(const xyz_type& a, double factor);
double Dot_Product(const xyz_type& a, const xyz_type& b);
xyz_type Cross_Product(const xyz_type& a, const xyz_type& b);
TXYZ_Type Cross_Product_3(const TXYZ_Type& a, const TXYZ_Type& b);
// A copy of the input when its length (XYZ_Distance from the origin) is 0.
xyz_type Normalize_XYZ(const xyz_type& v);
// a*d - b*c
double Cross_2D(double a, double b, double c, double d);
double Cross_2D_Vectors(const xy_type& u, const xy_type& v);
// Sign (-1, 0, 1) of Cross_2D_Vectors(A - B, C - B).
int Turn_Sign(const xy_type& A, const xy_type& B, const xy_type& C);
// P strictly left of A->B with Y up.
bool Left_Of_Line(const xy_type& P, const xy_type& A, const xy_type& B);
double Det3(const matrix3_type& m);
double Det4(const matrix4_type& m);
double Det5(const matrix5_type& m);
void Midpoint_2D(double x1, double y1, double x2, double y2, double& x, double& y);
void Midpoint_XY(const xy_type& a, const xy_type& b, xy_type& m);
void Midpoint_XYZ(const xyz_type& a, const xyz_type& b, xyz_type& m);

// ---- point tests and distances ----
// Edges inside; the rectangle must be normalized.
bool Point_In_Rectangle(const xy_type& p, const Rectangle_Type& r);
bool Point_In_Int_Rect(const TPoint& p, const TRect& r);
bool Point_In_Int_Rect(int x, int y, const TRect& r);
bool Point_Near_Int_Rect(const TPoint& p, const TRect& r, int margin);
bool Point_Near_Int_Rect(int x, int y, const TRect& r, int margin);
// Even-odd rule with half-open edges: a point on a left or bottom edge is inside, on a right
// or top edge outside. Fewer than three vertices: false.
bool Point_In_Polygon(const xy_type& p, const xy_type* vertices, int n);
bool Point_In_Polygon(const xy_type& p, const TXYArray& vertices, int n);
// Strictly inside; a point on an edge or a vertex is outside. A triangle with all three
// corners on one point counts every point as inside.
bool Point_In_Triangle(double x1, double y1, double x2, double y2, double x3, double y3, double px, double py);
// Distance from P to the line through A and B (A and B distinct).
double Point_Line_Distance(const xy_type& A, const xy_type& B, const xy_type& P);
double Int_Point_Line_Distance(const TPoint& A, const TPoint& B, const TPoint& P);
bool Point_Near_Line(const xy_type& A, const xy_type& B, const xy_type& P, double tolerance);
bool Int_Point_Near_Line(const TPoint& A, const TPoint& B, const TPoint& P, int tolerance);
// Twice the triangle's area within tolerance.
bool Collinear_Within(const xy_type& A, const xy_type& B, const xy_type& P, double tolerance);
bool Point_Within_Segment_Span(const xy_type& A, const xy_type& B, const xy_type& P);
bool Point_On_Segment(const xy_type& P, const xy_type& A, const xy_type& B);
bool XYZ_In_Box(const xyz_type& box_min, const xyz_type& box_max, const xyz_type& P);
bool Point_Near_Segment_3D(const xyz_type& A, const xyz_type& B, double radius, const xyz_type& P);
bool Point_Near_Segment_3D(const xyz_type& A, const xyz_type& B, double radius, const xyzg_type& P);
// False when the foot of P lies beyond either end.
bool Distance_To_Segment_3D(const xyz_type& A, const xyz_type& B, const xyz_type& P, double& distance);
bool Segment_Near_Box(const xyz_type& A, const xyz_type& B, double radius, double x_min, double x_max,
                      double y_min, double y_max, double z_min, double z_max);
// 1 inside (0.1 % volume tolerance), 0 outside, -1 for a flat tetrahedron.
int Point_In_Tetrahedron(const xyz_type& P, const xyz_type& A, const xyz_type& B, const xyz_type& C,
                         const xyz_type& D);
// From the Cayley-Menger determinant; 0 for a flat tetrahedron.
double Tetrahedron_Volume(const xyz_type& p0, const xyz_type& p1, const xyz_type& p2, const xyz_type& p3);
bool Same_Segment_3D(const xyz_type& A1, const xyz_type& A2, const xyz_type& B1, const xyz_type& B2);

// ---- perpendicular feet and stations ----
// Foot of (px, py) on the line through the two points; true when it lies within the
// segment's extent.
bool Perpendicular_Foot(double x1, double y1, double x2, double y2, double px, double py, double& fx, double& fy);
bool Segment_Perpendicular_Foot(const xy_type& A, const xy_type& B, const xy_type& P, xy_type& foot);
bool Foot_Distance(const xy_type& A, const xy_type& B, const xy_type& P, double& distance);
// Distance along the segment of P's foot: negative before the start, +f past the end (off by
// more than 1 % of the length); z = pz.
void Station_On_Segment(double x1, double y1, double x2, double y2, double px, double py, double pz,
                        bool& on_segment, double& station, double& z);

// ---- intersections and clipping ----
// Touching ends count. Segments count as parallel when the sine of their angle is at most
// 1e-7 (relative to their lengths, so short segments still meet); a zero-length one never
// meets. The point's coordinates within 1e-7 of 0 become exactly 0.
bool Segment_Intersection(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                          double y4, double& ix, double& iy);
// A shared end point first (the A end is returned); otherwise only a crossing strictly inside
// both segments.
bool Segment_Pair_Intersection(const xy_type& A1, const xy_type& A2, const xy_type& B1, const xy_type& B2,
                               xy_type& point);
// Where the line between the two centres leaves each rectangle (its centre when it does not).
void Rectangle_Connector_Points(const Rectangle_Type& r1, const Rectangle_Type& r2, xy_type& p1, xy_type& p2);
// The corners may be given in any order. Ends without a crossing keep the values passed in.
void Clip_Segment_To_Rectangle(double x1, double y1, double x2, double y2, double corner_x1, double corner_y1,
                               double corner_x2, double corner_y2, double& cx1, double& cy1, double& cx2,
                               double& cy2, bool& visible, bool& clipped);
bool Segment_Crosses_Rectangle(const Rectangle_Type& r, const xy_type& A, const xy_type& B, xy_type& point);
bool Segment_Hits_Rectangle(double x1, double y1, double x2, double y2, double xa, double ya, double xb, double yb);
// 2 with the first crossing of a face (strictly inside it), 0 without.
int Segment_Box_Crossing(const xyz_type& A, const xyz_type& B, const box_type& box, xyz_type& point);
// Moeller-Trumbore; t is written whenever the ray meets the triangle's plane inside it.
bool Ray_Triangle_Intersection(const xyz_type& origin, const xyz_type& direction, const xyz_type& V0,
                               const xyz_type& V1, const xyz_type& V2, double& t);
bool Segment_Triangle_Intersection(const xyz_type& A, const xyz_type& B, const xyz_type& V0, const xyz_type& V1,
                                   const xyz_type& V2, xyz_type& point);
void Nearest_Point_On_Rectangle(double px, double py, const Rectangle_Type& r, double& qx, double& qy);

// ---- areas, planes and triangles ----
double Triangle_Area_XY(double x1, double y1, double x2, double y2, double x3, double y3);
double Triangle_Area_3D(const xyz_type& A, const xyz_type& B, const xyz_type& C);
// a x + b y + c z = d with (a, b, c) of unit length; returns d.
double Plane_From_Three_Points(const xyz_type& A, const xyz_type& B, const xyz_type& C, double& a, double& b,
                               double& c, double& d);
// -1e27 for a vertical plane.
double Plane_Z_At(double a, double b, double c, double d, double x, double y);
double Plane_From_Dip(const xyz_type& P, double dip_direction, double dip, double& a, double& b, double& c,
                      double& d);
// Up-dip azimuth and dip; -1e27 for both when a Z is missing or the points are collinear.
void Three_Point_Updip(const xyz_type& A, const xyz_type& B, const xyz_type& C, double& azimuth, double& dip);
// Right-hand-rule strike.
void Three_Point_Strike(const xyz_type& A, const xyz_type& B, const xyz_type& C, double& dip, double& strike);
void Three_Point_Dip_Direction(const xyz_type& A, const xyz_type& B, const xyz_type& C, double& dip,
                               double& dip_direction);
// Z of the triangle's plane at P (inside), or interpolated along the edge P lies on.
bool Triangle_Z_At_Point(const xyz_type& A, const xyz_type& B, const xyz_type& C, const xy_type& P, double& z);

// ---- polygons and outlines ----
// Sign of the closed shoelace sum: 1 counter-clockwise with Y up, -1 clockwise.
int Polygon_Orientation(int n, const xy_type* vertices);
int Polygon_Orientation(int n, const TXYArray& vertices);
// The vertices in clockwise order (reversed unless already clockwise).
TXYArray Clockwise_Polygon(int n, const xy_type* vertices);
TXYArray Clockwise_Polygon(int n, const TXYArray& vertices);
// Index of the first reflex vertex of a clockwise polygon; -1 when convex or smaller than 4.
int First_Concave_Vertex(const TXYArray& vertices);
// Lengthens the segment by distance at both ends.
void Extend_Segment(XY_Line_Type& line, double distance);
// Closed outline of a band of half-width distance around the polyline: down the right side
// and back up the left; empty for fewer than two points or a zero distance.
TXYArray Polyline_Ribbon(const TXYArray& polyline, double distance);
// The swath of a route: its ribbon, so points 0..n-1 are the right-hand offset (bearing + 90)
// in route order and n..2n-1 the left-hand one in reverse, a closed ring.
TXYArray Polyline_Swath_Polygon(const TXYArray& Points, double w);

// ---- rotations ----
void Translate_XYZ(double& x, double& y, double& z, double dx, double dy, double dz);
void Rotate_XYZ_ZX(double& x, double& y, double& z, double angle1, double angle2);
void Rotate_Two_Points(double x1, double y1, double x2, double y2, double azimuth, double& rx1, double& ry1,
                       double& rx2, double& ry2);
// Clockwise turn by angle degrees about the centre.
void Rotate_Point_About(double cx, double cy, double angle, double& x, double& y);
void Rotate_Two_Points_About(double cx, double cy, double angle, double& x1, double& y1, double& x2, double& y2);
// Turns the point about the axis through the origin with the given azimuth and plunge
// (positive downward): clockwise by angle as seen from above, looking down the axis.
void Rotate_About_Axis(double& x, double& y, double& z, double axis_azimuth, double axis_plunge, double angle);
// Distance from a point to a disc (centre, orientation angles as Rotate_XYZ_ZX, radius):
// the height above it within the rim, else the distance to the rim.
double Disc_Distance(double px, double py, double pz, double cx, double cy, double cz, double angle1,
                     double angle2, double radius);
TRect Normalize_Int_Rect(const TRect& r);
TRect Offset_Int_Rect(const TRect& r, int dx, int dy);
