#pragma once
// Scalar guards, angle bookkeeping, compass azimuths, distances, structural orientations,
// great circles and the choice of nice steps, ranges and label decimals. Angles are degrees
// unless a name says radians; an azimuth runs clockwise from north (+Y) in 0..360. Pure
// functions (Random_Between shares the process-wide generator), safe on any thread.

#include "core/TypeDefs.h"

#include <string>

inline constexpr double Deg_To_Rad = 0.017453292519943295;
inline constexpr double Rad_To_Deg = 57.29577951308232;
inline constexpr double Earth_Radius = 6378137.0;

// Rounding to an integer is half to even.
double Round_Half_Even(double value);

// ---- scalar guards ----
bool Near_Zero(double value, double tolerance = 1e-7);
bool Within_Tolerance(double a, double b, double tolerance = 1e-7);
bool Is_Positive(double value);
bool Int_At_Least(int a, int b);
double Safe_Divide(double a, double b, double fallback);
double Safe_Reciprocal(double a);
double Safe_Log10(double a, double fallback);
double Safe_Ln(double a, double fallback);
// a - b * floor(a / b)
double Floored_Mod(double a, double b);
void Swap_Int(int& a, int& b);
void Swap_Float(double& a, double& b);
void Order_Pair(double& a, double& b);
void Order_Pair_Tolerant(double a, double b, double& low, double& high);
bool Ranges_Overlap(double a1, double a2, double b1, double b2);
double Inverse_Square_Blend(double a, double b, double p, double q);
double Random_Between(double a, double b);
bool Is_Null_Real(double value);
double Signed_Ln_Plus_One(double x);
double Signed_Log10(double x);
double Signed_Exp_Minus_One(double x);

// ---- running minimum and maximum ----
void Init_Int_Range(int& low, int& high);
void Init_Real_Range(double& low, double& high);
// Ignores the integer null markers -2147483647 (and below) and 2147483647.
void Update_Int_Range(int& low, int& high, int value);
// Ignores values beyond +-9.99999e26.
void Update_Real_Range(double& low, double& high, double value);
void Widen_Int_Range(int value, int& low, int& high);

// ---- angles ----
// Into 0..360 (360 itself stays).
void Normalize_Azimuth(double& angle);
double Normalize_Axial(double angle);
void Wrap_Radians(double& angle);
double Azimuth_To_Math_Radians(double azimuth);
int Azimuth_To_Math_Degrees(int azimuth);
double Dip_Direction_To_Strike(double angle);
// Inclination between the conventions of GENERAL INCLINATION_TYPE: 0 negative from the
// horizontal (down -90), 1 positive from the vertical (down 0), 2 positive from the horizontal
// (down +90). Only the pairs 1 to 0, 2 to 0 and 0 to 2 change the value; any other pair,
// unknown conventions included, leaves it as it is.
double Convert_Inclination(double value, int from, int to);

// ---- azimuths and distances in the plane ----
double Azimuth_From_Delta(double dx, double dy);
double Azimuth_Between(double x1, double y1, double x2, double y2);
double XY_Azimuth(const xy_type& a, const xy_type& b);
double Segment_Azimuth(const XY_Line_Type& line);
// 0 when the squared distance is within 1e-7.
double Distance_2D(double x1, double y1, double x2, double y2);
double XY_Distance(const xy_type& a, const xy_type& b);
double Segment_Length(const XY_Line_Type& line);
double Azimuth_And_Distance(double x1, double y1, double x2, double y2, double& azimuth, double& distance);
void Azimuth_And_Distance_XY(const xy_type& a, const xy_type& b, double& azimuth, double& distance);
void Azimuth_And_Distance_2D(double x1, double y1, double x2, double y2, double& azimuth, double& distance);
bool Within_Radius(double cx, double cy, double radius, double x, double y);
bool Same_XY(const xy_type& a, const xy_type& b);

// ---- distances and directions in space ----
double XYZ_Distance(const xyz_type& a, const xyz_type& b);
double Distance_3D(double x1, double y1, double z1, double x2, double y2, double z2);
double XYZ_Distance_Squared(const TXYZ_Type& a, const xyz_type& b);
double XYZ_Distance_Squared(const xyz_type& a, const xyz_type& b);

// The block extents carried in 2D document headers.
struct TProjectDimensions {
    double X_Min = 0, X_Max = 0, Y_Min = 0, Y_Max = 0, Z_Min = 0, Z_Max = 0;
    // The diagonal of the block.
    double Distance() const;
};

// Plunge positive upward.
void Vector_Azimuth_Plunge(const xyz_type& v, double& azimuth, double& plunge, double& length);
void XYZ_Azimuth_Plunge(const xyz_type& from, const xyz_type& to, double& azimuth, double& plunge, double& length);
void Azimuth_Plunge_3D(double x1, double y1, double z1, double x2, double y2, double z2, double& azimuth,
                       double& plunge, double& length);
void Vector_Azimuth_Plunge_Len(const xyz_type& v, double length, double& azimuth, double& plunge);
// Dip positive downward.
void Azimuth_Dip_Length(double x1, double y1, double z1, double x2, double y2, double z2, double& azimuth,
                        double& dip, double& length);
// Azimuth and plunge in radians; the vector is not of unit length.
xyz_type Direction_Vector_From_Azimuth_Plunge(double azimuth_rad, double plunge_rad);
void Offset_By_Azimuth(double x, double y, double azimuth, double distance, double& x2, double& y2);
void Offset_XY_By_Azimuth(const xy_type& p, double azimuth, double distance, xy_type& result);
void Vector_From_Azimuth_Inclination(double azimuth, double inclination, double length, xyz_type& result);
void Offset_XYZ_By_Azimuth_Inclination(const xyz_type& p, double azimuth, double inclination, double distance,
                                       xyz_type& result);
void Rotate_Vector_Az_Plunge(const xyz_type& v, double azimuth_change, double plunge_change, xyz_type& result);

// ---- orientation of lines and planes ----
double Apparent_Dip(double true_dip, double dip_direction, double section_azimuth);
void Exaggerated_Angle(double a, double b, double angle, double& ratio, double& exaggerated);
// status 0 on success, 1 (outputs untouched) when the dips give no plane.
void True_Dip_From_Apparent(double dip1, double azimuth1, double dip2, double azimuth2, double& true_dip,
                            double& dip_direction, int& status);
// Radians in and out.
void Rake_To_Trend_Plunge(double strike, double dip, double rake, double& trend, double& co_plunge);
bool Azimuth_In_Filters(double azimuth, bool axial, bool use1, double min1, double max1, bool use2, double min2,
                        double max2);

// ---- great circles (longitude X, latitude Y, degrees; metres on a sphere of 6378137 m) ----
double Great_Circle_Bearing(double lon1, double lat1, double lon2, double lat2);
double Great_Circle_Bearing_XY(const xy_type& a, const xy_type& b);
double Great_Circle_Distance(double lon1, double lat1, double lon2, double lat2);
double Great_Circle_Distance_XY(const xy_type& a, const xy_type& b);
void Great_Circle_Destination_And_Back(double lon1, double lat1, double bearing, double distance, double& lon2,
                                       double& lat2, double& back_bearing);
void Great_Circle_Destination(double lon1, double lat1, double bearing, double distance, double& lon2, double& lat2);
void Great_Circle_Destination_XY(const xy_type& p, double bearing, double distance, xy_type& result);
void Great_Circle_Midpoint(double lon1, double lat1, double lon2, double lat2, double& lon, double& lat);
void Great_Circle_Midpoint_XY(const xy_type& a, const xy_type& b, xy_type& result);

// ---- bearing text ----
// "S45E", "N60W" with Float_To_Text of the angle.
std::string Azimuth_To_Quadrant_Text(double azimuth, int decimals);
// s30w -> 210, 123.5 -> 123.5; true when the number part reads.
bool Parse_Quadrant_Bearing(const std::string& text, double& azimuth);

// ---- ranges, steps and label decimals ----
void Snap_Range_To_Step(double step, double& minimum, double& maximum);
void Snap_Range_To_Decade(double& minimum, double& maximum);
int Decimals_For_Range(double a, double b);
void Range_Text_Format(double a, double b, int& width, int& decimals);
int Axis_Label_Decimals(double a, double b, int minimum_width);
int Decimals_For_Magnitude(double x);
void Nice_Step_For_Count(double span, int maximum_count, double& step, int& decimals);
void Nice_Tick_Intervals(double minimum, double maximum, int count, double& minor, double& major);
// The first of 2, 2.5, 5, 10 x 10^k (from 0.0002 up) that cuts range into at most
// maximum_intervals, with the decimals it needs; a range below 1e-7 gives 0.1 and 2 decimals.
void Auto_Label_Increment(double range, int maximum_intervals, double& increment, int& decimals);
