#include "core/Geometry.h"

#include "core/Conversions.h"
#include "core/TextHelpers.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
constexpr double Pi = 3.14159265358979323846;
constexpr double Null_Limit = 9.99999e26;

std::string Quadrant(char first, const std::string& angle, char last)
{
    std::string r(1, first);
    r += angle;
    r += last;
    return r;
}
} // namespace

double Round_Half_Even(double value)
{
    const double r = std::round(value);
    // std::round takes halves away from zero; a tie goes to the even neighbour instead.
    if (std::fabs(value - std::trunc(value)) == 0.5)
        return 2.0 * std::round(value / 2.0);
    return r;
}

// ------------------------------------------------------------ scalar guards

bool Near_Zero(double value, double tolerance) { return std::fabs(value) <= tolerance; }
bool Within_Tolerance(double a, double b, double tolerance) { return std::fabs(a - b) <= tolerance; }
bool Is_Positive(double value) { return value > 0; }
bool Int_At_Least(int a, int b) { return a >= b; }
double Safe_Divide(double a, double b, double fallback) { return std::fabs(b) <= 1e-7 ? fallback : a / b; }
double Safe_Reciprocal(double a) { return std::fabs(a) <= 1e-7 ? 0 : 1 / a; }
double Safe_Log10(double a, double fallback) { return a > 0 ? std::log10(a) : fallback; }
double Safe_Ln(double a, double fallback) { return a > 0 ? std::log(a) : fallback; }
double Floored_Mod(double a, double b) { return a - b * std::floor(a / b); }
void Swap_Int(int& a, int& b) { std::swap(a, b); }
void Swap_Float(double& a, double& b) { std::swap(a, b); }

void Order_Pair(double& a, double& b)
{
    if (a > b)
        std::swap(a, b);
}

void Order_Pair_Tolerant(double a, double b, double& low, double& high)
{
    if (a <= b || std::fabs(a - b) <= 1e-7) {
        low = a;
        high = b;
    } else {
        low = b;
        high = a;
    }
}

bool Ranges_Overlap(double a1, double a2, double b1, double b2)
{
    return std::max(std::min(a1, a2), std::min(b1, b2)) <= std::min(std::max(a1, a2), std::max(b1, b2));
}

double Inverse_Square_Blend(double a, double b, double p, double q)
{
    if (p == 0)
        return a;
    if (q == 0)
        return b;
    const double w = 1 / (p * p) + 1 / (q * q);
    if (std::fabs(w) <= 1e-12)
        return 0;
    return (a / (p * p) + b / (q * q)) / w;
}

double Random_Between(double a, double b) { return a + Random_Fraction() * std::fabs(b - a); }

bool Is_Null_Real(double value) { return value < No_Data_Limit; }

double Signed_Ln_Plus_One(double x)
{
    if (x > 0)
        return std::log1p(x);
    if (x == 0)
        return 0;
    if (x > No_Data_Limit)
        return -std::log1p(std::fabs(x));
    return No_Data_Value;
}

double Signed_Log10(double x)
{
    if (x > 0)
        return std::log10(x);
    if (x == 0)
        return 0;
    if (x > No_Data_Limit)
        return -std::log10(std::fabs(x));
    return No_Data_Value;
}

double Signed_Exp_Minus_One(double x)
{
    if (x > 0)
        return std::expm1(x);
    if (x == 0)
        return 0;
    if (x > No_Data_Limit)
        return -std::expm1(std::fabs(x));
    return No_Data_Value;
}

// ------------------------------------------------------------ ranges

void Init_Int_Range(int& low, int& high)
{
    low = 2147483647;
    high = -2147483647;
}

void Init_Real_Range(double& low, double& high)
{
    low = 1e27;
    high = -1e27;
}

void Update_Int_Range(int& low, int& high, int value)
{
    if (value <= -2147483647 || value == 2147483647)
        return;
    low = std::min(low, value);
    high = std::max(high, value);
}

void Update_Real_Range(double& low, double& high, double value)
{
    if (!(value >= -Null_Limit && value <= Null_Limit))
        return;
    low = std::min(low, value);
    high = std::max(high, value);
}

void Widen_Int_Range(int value, int& low, int& high)
{
    low = std::min(low, value);
    high = std::max(high, value);
}

// ------------------------------------------------------------ angles

void Normalize_Azimuth(double& angle)
{
    if (!std::isfinite(angle))
        return;
    if (angle > 360)
        angle -= 360 * std::floor((angle - 1e-12) / 360);  // same as repeated subtraction
    while (angle > 360)
        angle -= 360;
    while (angle < 0)
        angle += 360;
}

double Normalize_Axial(double angle)
{
    if (!std::isfinite(angle))
        return angle;
    while (angle < 0)
        angle += 180;
    while (angle > 180)
        angle -= 180;
    return angle;
}

void Wrap_Radians(double& angle)
{
    if (angle > 2 * Pi)
        angle -= 2 * Pi;
    if (angle < 0)
        angle += 2 * Pi;
}

double Azimuth_To_Math_Radians(double azimuth)
{
    Normalize_Azimuth(azimuth);
    return (90 - azimuth) * Deg_To_Rad;
}

int Azimuth_To_Math_Degrees(int azimuth) { return 450 - azimuth < 360 ? 450 - azimuth : 90 - azimuth; }

double Dip_Direction_To_Strike(double angle) { return angle >= 90 ? angle - 90 : angle + 270; }

double Convert_Inclination(double value, int from, int to)
{
    if (to == 0 && from == 1) return (value - 90) * -1;
    if ((to == 0 && from == 2) || (to == 2 && from == 0)) return -value;
    return value;
}

// ------------------------------------------------------------ plane

double Azimuth_From_Delta(double dx, double dy)
{
    if (dy == 0) {
        if (dx == 0)
            return 0;
        return dx > 0 ? 90 : 270;
    }
    double a = std::atan2(dx, dy) * Rad_To_Deg;
    if (a < 0)
        a += 360;
    return a;
}

double Azimuth_Between(double x1, double y1, double x2, double y2) { return Azimuth_From_Delta(x2 - x1, y2 - y1); }
double XY_Azimuth(const xy_type& a, const xy_type& b) { return Azimuth_Between(a.X, a.Y, b.X, b.Y); }
double Segment_Azimuth(const XY_Line_Type& l) { return Azimuth_Between(l.x1, l.y1, l.x2, l.y2); }

double Distance_2D(double x1, double y1, double x2, double y2)
{
    const double s = (x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2);
    return std::fabs(s) <= 1e-7 ? 0 : std::sqrt(s);
}

double XY_Distance(const xy_type& a, const xy_type& b) { return Distance_2D(a.X, a.Y, b.X, b.Y); }
double Segment_Length(const XY_Line_Type& l) { return Distance_2D(l.x1, l.y1, l.x2, l.y2); }

double Azimuth_And_Distance(double x1, double y1, double x2, double y2, double& azimuth, double& distance)
{
    azimuth = Azimuth_Between(x1, y1, x2, y2);
    distance = Distance_2D(x1, y1, x2, y2);
    return distance;
}

void Azimuth_And_Distance_XY(const xy_type& a, const xy_type& b, double& azimuth, double& distance)
{
    Azimuth_And_Distance(a.X, a.Y, b.X, b.Y, azimuth, distance);
}

void Azimuth_And_Distance_2D(double x1, double y1, double x2, double y2, double& azimuth, double& distance)
{
    const double dx = x2 - x1, dy = y2 - y1;
    double ddx = dx;
    if (std::fabs(dx) < 1e-9)
        ddx = dy < 0 ? -1e-9 : 1e-9;
    azimuth = (ddx <= 0 ? 270 : 90) - std::atan(dy / ddx) * Rad_To_Deg;
    distance = std::sqrt(dx * dx + dy * dy);
}

bool Within_Radius(double cx, double cy, double radius, double x, double y)
{
    return radius >= Distance_2D(cx, cy, x, y);
}

bool Same_XY(const xy_type& a, const xy_type& b)
{
    return std::fabs(a.X - b.X) <= 1e-7 && std::fabs(a.Y - b.Y) <= 1e-7;
}

// ------------------------------------------------------------ space

double XYZ_Distance(const xyz_type& a, const xyz_type& b)
{
    const double s = XYZ_Distance_Squared(a, b);
    return std::fabs(s) <= 1e-7 ? 0 : std::sqrt(s);
}

double Distance_3D(double x1, double y1, double z1, double x2, double y2, double z2)
{
    return XYZ_Distance({x1, y1, z1}, {x2, y2, z2});
}

double XYZ_Distance_Squared(const TXYZ_Type& a, const xyz_type& b)
{
    return (a.X - b.X) * (a.X - b.X) + (a.Y - b.Y) * (a.Y - b.Y) + (a.Z - b.Z) * (a.Z - b.Z);
}

double XYZ_Distance_Squared(const xyz_type& a, const xyz_type& b)
{
    return XYZ_Distance_Squared(TXYZ_Type{a.X, a.Y, a.Z}, b);
}

double TProjectDimensions::Distance() const { return Distance_3D(X_Min, Y_Min, Z_Min, X_Max, Y_Max, Z_Max); }

void Vector_Azimuth_Plunge(const xyz_type& v, double& azimuth, double& plunge, double& length)
{
    azimuth = Azimuth_From_Delta(v.X, v.Y);
    length = XYZ_Distance({0, 0, 0}, v);
    plunge = length != 0 ? std::asin(std::clamp(v.Z / length, -1.0, 1.0)) * Rad_To_Deg : 0;
}

void XYZ_Azimuth_Plunge(const xyz_type& from, const xyz_type& to, double& azimuth, double& plunge, double& length)
{
    Vector_Azimuth_Plunge({to.X - from.X, to.Y - from.Y, to.Z - from.Z}, azimuth, plunge, length);
}

void Azimuth_Plunge_3D(double x1, double y1, double z1, double x2, double y2, double z2, double& azimuth,
                       double& plunge, double& length)
{
    XYZ_Azimuth_Plunge({x1, y1, z1}, {x2, y2, z2}, azimuth, plunge, length);
}

void Vector_Azimuth_Plunge_Len(const xyz_type& v, double length, double& azimuth, double& plunge)
{
    azimuth = Azimuth_From_Delta(v.X, v.Y);
    plunge = length != 0 ? std::asin(std::clamp(v.Z / length, -1.0, 1.0)) * Rad_To_Deg : 0;
}

void Azimuth_Dip_Length(double x1, double y1, double z1, double x2, double y2, double z2, double& azimuth,
                        double& dip, double& length)
{
    azimuth = Azimuth_From_Delta(x2 - x1, y2 - y1);
    const double hs = (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
    const double h = hs > 0 ? std::sqrt(hs) : 0;
    const double dz = z2 - z1;
    dip = h != 0 ? std::atan(std::fabs(dz) / h) * Rad_To_Deg : 0;
    if (z2 > z1)
        dip = -dip;
    const double s = h * h + dz * dz;
    length = s != 0 ? std::sqrt(s) : 0;
}

xyz_type Direction_Vector_From_Azimuth_Plunge(double azimuth_rad, double plunge_rad)
{
    if (plunge_rad == -Pi / 2)
        return {0, 0, -1};
    return {std::sin(azimuth_rad), std::cos(azimuth_rad), plunge_rad == 0 ? 0 : std::tan(plunge_rad)};
}

void Offset_By_Azimuth(double x, double y, double azimuth, double distance, double& x2, double& y2)
{
    const double t = Azimuth_To_Math_Radians(azimuth);
    x2 = x + distance * std::cos(t);
    y2 = y + distance * std::sin(t);
}

void Offset_XY_By_Azimuth(const xy_type& p, double azimuth, double distance, xy_type& result)
{
    Offset_By_Azimuth(p.X, p.Y, azimuth, distance, result.X, result.Y);
}

void Vector_From_Azimuth_Inclination(double azimuth, double inclination, double length, xyz_type& result)
{
    const double inc = inclination * Deg_To_Rad;
    Offset_By_Azimuth(0, 0, azimuth, std::cos(inc) * length, result.X, result.Y);
    result.Z = std::sin(inc) * length;
}

void Offset_XYZ_By_Azimuth_Inclination(const xyz_type& p, double azimuth, double inclination, double distance,
                                       xyz_type& result)
{
    const double inc = inclination * Deg_To_Rad;
    result.Z = p.Z + std::sin(inc) * distance;
    Offset_By_Azimuth(p.X, p.Y, azimuth, std::cos(inc) * distance, result.X, result.Y);
}

void Rotate_Vector_Az_Plunge(const xyz_type& v, double azimuth_change, double plunge_change, xyz_type& result)
{
    double az = 0, pl = 0, len = 0;
    Vector_Azimuth_Plunge(v, az, pl, len);
    az += azimuth_change;
    Normalize_Azimuth(az);
    Vector_From_Azimuth_Inclination(az, pl + plunge_change, len, result);
}

// ------------------------------------------------------------ structural orientation

double Apparent_Dip(double true_dip, double dip_direction, double section_azimuth)
{
    return std::atan(std::cos((section_azimuth - dip_direction) * Deg_To_Rad) * std::tan(true_dip * Deg_To_Rad)) *
           Rad_To_Deg;
}

void Exaggerated_Angle(double a, double b, double angle, double& ratio, double& exaggerated)
{
    if (b == 0) {
        ratio = 0;
        exaggerated = 0;
        return;
    }
    ratio = a / b;
    exaggerated = angle != 0 ? std::atan(ratio * std::tan(angle * Deg_To_Rad)) * Rad_To_Deg : 0;
}

void True_Dip_From_Apparent(double dip1, double azimuth1, double dip2, double azimuth2, double& true_dip,
                            double& dip_direction, int& status)
{
    status = 1;
    const double d1 = dip1 * Deg_To_Rad, d2 = dip2 * Deg_To_Rad;
    const double a1 = azimuth1 * Deg_To_Rad, a2 = azimuth2 * Deg_To_Rad;
    if (std::tan(d1) == 0)
        return;
    const double diff = std::fabs(a1 - a2);
    const double g = std::fabs(std::atan((1 / std::sin(a1 - a2)) * std::fabs(std::tan(d2) / std::tan(d1) - std::cos(diff))));
    double q;
    if (g >= diff) {
        if (d1 >= d2)
            q = a1 >= a2 ? a1 + g : a1 - g;
        else
            q = a1 >= a2 ? a1 - g : a1 + g;
    } else
        q = a1 >= a2 ? a1 - g : a1 + g;
    Wrap_Radians(q);
    const double c = std::cos(a1 - q);
    if (c == 0)
        return;
    true_dip = std::atan(std::tan(d1) / c) * Rad_To_Deg;
    dip_direction = q * Rad_To_Deg;
    status = 0;
}

void Rake_To_Trend_Plunge(double strike, double dip, double rake, double& trend, double& co_plunge)
{
    double r = rake;
    if (r > 1.5703 && r < 1.5706)
        r = 1.57;
    double p, q;
    if (r > 1.5703) {
        const double r2 = Pi - r;
        p = std::atan(std::tan(r2) * std::cos(dip));
        q = std::acos(std::clamp(std::cos(r2) / std::cos(p), -1.0, 1.0));
        p = std::acos(std::clamp(std::cos(r) / std::cos(q), -1.0, 1.0));
    } else {
        p = std::atan(std::tan(r) * std::cos(dip));
        q = std::acos(std::clamp(std::cos(r) / std::cos(p), -1.0, 1.0));
    }
    trend = p + strike - Pi / 2;
    if (trend > 2 * Pi)
        trend -= 2 * Pi;
    if (trend < 0)
        trend += 2 * Pi;
    co_plunge = Pi / 2 - q;
}

namespace {
bool Window_Contains(double v, double lo, double hi)
{
    if (lo > hi)
        return v >= lo || v <= hi;
    return lo <= v && v <= hi;
}

bool Window_Accepts(double v, bool axial, double lo, double hi)
{
    if (Window_Contains(v, lo, hi))
        return true;
    if (!axial)
        return false;
    double w = v + 180;
    Normalize_Azimuth(w);
    return Window_Contains(w, lo, hi);
}
} // namespace

bool Azimuth_In_Filters(double azimuth, bool axial, bool use1, double min1, double max1, bool use2, double min2,
                        double max2)
{
    if (!use1 && !use2)
        return true;
    return (use1 && Window_Accepts(azimuth, axial, min1, max1)) || (use2 && Window_Accepts(azimuth, axial, min2, max2));
}

// ------------------------------------------------------------ great circles

double Great_Circle_Bearing(double lon1, double lat1, double lon2, double lat2)
{
    const double p1 = lat1 * Deg_To_Rad, p2 = lat2 * Deg_To_Rad, dl = (lon2 - lon1) * Deg_To_Rad;
    return std::atan2(std::sin(dl) * std::cos(p2), std::cos(p1) * std::sin(p2) - std::sin(p1) * std::cos(p2) * std::cos(dl)) *
           Rad_To_Deg;
}

double Great_Circle_Bearing_XY(const xy_type& a, const xy_type& b) { return Great_Circle_Bearing(a.X, a.Y, b.X, b.Y); }

double Great_Circle_Distance(double lon1, double lat1, double lon2, double lat2)
{
    const double p1 = lat1 * Deg_To_Rad, p2 = lat2 * Deg_To_Rad;
    const double dp = p2 - p1, dl = (lon2 - lon1) * Deg_To_Rad;
    const double a = std::sin(dp / 2) * std::sin(dp / 2) + std::cos(p1) * std::cos(p2) * std::sin(dl / 2) * std::sin(dl / 2);
    return 2 * std::atan2(std::sqrt(a), std::sqrt(1 - a)) * Earth_Radius;
}

double Great_Circle_Distance_XY(const xy_type& a, const xy_type& b) { return Great_Circle_Distance(a.X, a.Y, b.X, b.Y); }

void Great_Circle_Destination_And_Back(double lon1, double lat1, double bearing, double distance, double& lon2,
                                       double& lat2, double& back_bearing)
{
    const double l1 = lon1 * Deg_To_Rad, p1 = lat1 * Deg_To_Rad, t = bearing * Deg_To_Rad;
    const double d = distance / Earth_Radius;
    const double p2 = std::asin(std::sin(p1) * std::cos(d) + std::cos(p1) * std::sin(d) * std::cos(t));
    double l2 = l1 + std::atan2(std::sin(t) * std::sin(d) * std::cos(p1), std::cos(d) - std::sin(p1) * std::sin(p2));
    l2 = Floored_Mod(l2 + 3 * Pi, 2 * Pi) - Pi;
    lon2 = l2 * Rad_To_Deg;
    lat2 = p2 * Rad_To_Deg;
    // Near the antimeridian the result stays on the start's side.
    if (180 - std::fabs(lon1) < 90 && ((lon1 < 0) != (lon2 < 0)))
        lon2 += lon1 < 0 ? -360 : 360;
    back_bearing = Floored_Mod(t + Pi, 2 * Pi) * Rad_To_Deg;
}

void Great_Circle_Destination(double lon1, double lat1, double bearing, double distance, double& lon2, double& lat2)
{
    double back = 0;
    Great_Circle_Destination_And_Back(lon1, lat1, bearing, distance, lon2, lat2, back);
}

void Great_Circle_Destination_XY(const xy_type& p, double bearing, double distance, xy_type& result)
{
    Great_Circle_Destination(p.X, p.Y, bearing, distance, result.X, result.Y);
}

void Great_Circle_Midpoint(double lon1, double lat1, double lon2, double lat2, double& lon, double& lat)
{
    Great_Circle_Destination(lon1, lat1, Great_Circle_Bearing(lon1, lat1, lon2, lat2),
                             Great_Circle_Distance(lon1, lat1, lon2, lat2) / 2, lon, lat);
}

void Great_Circle_Midpoint_XY(const xy_type& a, const xy_type& b, xy_type& result)
{
    Great_Circle_Midpoint(a.X, a.Y, b.X, b.Y, result.X, result.Y);
}

// ------------------------------------------------------------ bearing text

std::string Azimuth_To_Quadrant_Text(double azimuth, int decimals)
{
    double v = azimuth;
    if (!std::isfinite(v))
        return Float_To_Text(v, decimals);
    while (v < 0)
        v += 360;
    while (v > 360)
        v -= 360;
    const double r = Round_Half_Even(v);
    if (r <= 90)
        return Quadrant('N', Float_To_Text(v, decimals), 'E');
    if (r <= 180)
        return Quadrant('S', Float_To_Text(180 - v, decimals), 'E');
    if (r <= 270)
        return Quadrant('S', Float_To_Text(v - 180, decimals), 'W');
    return Quadrant('N', Float_To_Text(360 - v, decimals), 'W');
}

bool Parse_Quadrant_Bearing(const std::string& text, double& azimuth)
{
    const std::string t = Upper_Case(text);
    int code = 0;
    if (t.find_first_of("NESW") == std::string::npos) {
        Parse_Float_Code(t, azimuth, code);
        return code == 0;
    }
    if (t.size() < 2) {
        Parse_Float_Code("", azimuth, code);
        return false;
    }
    double v = 0;
    Parse_Float_Code(t.substr(1, t.size() - 2), v, code);
    const char first = t.front(), last = t.back();
    if (first == 'N')
        azimuth = last == 'W' ? 360 - v : v;
    else if (first == 'S')
        azimuth = last == 'E' ? 180 - v : last == 'W' ? 180 + v : v;
    else
        azimuth = v;
    return code == 0;
}

// ------------------------------------------------------------ ranges and steps

void Snap_Range_To_Step(double step, double& minimum, double& maximum)
{
    if (std::fabs(step) <= 1e-7 || minimum < No_Data_Limit || !std::isfinite(step) || !std::isfinite(minimum) ||
        !std::isfinite(maximum))
        return;
    // A negative step would walk away from the range forever; its size is what counts.
    step = std::fabs(step);
    double v = step * std::trunc(minimum / step);
    // Stepping would take too long, or never arrive where a step is below the values' precision:
    // the nearest multiples outside the range are taken directly.
    constexpr double Most_Steps = 1e6;
    if ((maximum - v) / step > Most_Steps || (v - minimum) / step > Most_Steps || v + step == v ||
        maximum + step == maximum) {
        minimum = step * std::floor(minimum / step);
        maximum = std::max(minimum, step * std::ceil(maximum / step));
        return;
    }
    while (v > minimum)
        v -= step;
    minimum = v;
    while (v < maximum)
        v += step;
    maximum = v;
}

void Snap_Range_To_Decade(double& minimum, double& maximum)
{
    const double span = std::fabs(maximum - minimum);
    if (span <= 1e-7 || !std::isfinite(span))
        return;
    const double e = std::log10(span);
    const double k = e == std::floor(e) ? e - 1 : std::trunc(e);
    Snap_Range_To_Step(std::pow(10.0, k), minimum, maximum);
}

int Decimals_For_Range(double a, double b)
{
    const double span = std::fabs(b - a);
    if (span == 0)
        return 6;
    int count = 0;
    double c = 1000;
    while (!(span > c)) {
        ++count;
        c = 1000 / std::pow(10.0, count);
        if (c < 1e-6)
            break;
    }
    return count;
}

void Range_Text_Format(double a, double b, int& width, int& decimals)
{
    decimals = Decimals_For_Range(a, b);
    width = static_cast<int>(std::max(Utf8_Length(Float_To_Text(a, decimals)), Utf8_Length(Float_To_Text(b, decimals))));
}

int Axis_Label_Decimals(double a, double b, int minimum_width)
{
    int d = Decimals_For_Range(a, b);
    int w = static_cast<int>(std::max(Utf8_Length(Float_To_Text(a, d)), Utf8_Length(Float_To_Text(b, d))));
    if (a != std::trunc(a) || b != std::trunc(b))
        --w;
    if (w < minimum_width)
        d = std::max(d, minimum_width - w);
    return d > 0 ? d : 1;
}

int Decimals_For_Magnitude(double x)
{
    const double r = Round_Half_Even(std::log10(x));
    return r <= 0 ? static_cast<int>(-r) + 3 : 2;
}

void Nice_Step_For_Count(double span, int maximum_count, double& step, int& decimals)
{
    if (span < 1e-7 || !std::isfinite(span)) {
        step = 0.1;
        decimals = 2;
        return;
    }
    // At least one interval: a count of zero would accept no step at all.
    const double n = std::max(maximum_count, 1);
    static const double mantissas[] = {2, 2.5, 5, 10};
    step = 0;
    for (int k = -4; k < 308 && step == 0; ++k)
        for (double m : mantissas) {
            const double c = m * std::pow(10.0, k);
            if (n >= span / c) {
                step = c;
                break;
            }
        }
    if (step >= 1) {
        decimals = 0;
        return;
    }
    decimals = 8;
    for (int k = 1; k <= 8; ++k)
        if (step >= std::pow(10.0, -k) * (1 - 1e-9)) {
            decimals = k;
            break;
        }
}

void Auto_Label_Increment(double range, int maximum_intervals, double& increment, int& decimals)
{
    if (range < 1e-7) {
        increment = 0.1;
        decimals = 2;
        return;
    }
    const double limit = std::max(1, maximum_intervals);
    increment = 0.0002;
    // 10^-4 .. 10^300 covers every finite range.
    for (int k = -4; k < 300; ++k) {
        const double decade = std::pow(10.0, k);
        bool found = false;
        for (double m : {2.0, 2.5, 5.0, 10.0}) {
            increment = m * decade;
            if (range / increment <= limit) {
                found = true;
                break;
            }
        }
        if (found) break;
    }
    static const double bounds[] = {1e-7, 1e-6, 1e-5, 1e-4, 0.001, 0.01, 0.1, 1};
    decimals = 0;
    for (int i = 0; i < 8; ++i)
        if (increment < bounds[i] * (1 - 1e-12)) {
            decimals = 8 - i;
            break;
        }
}

void Nice_Tick_Intervals(double minimum, double maximum, int count, double& minor, double& major)
{
    if (count == 0) {
        minor = 1;
        major = 1;
        return;
    }
    double e = std::fabs((maximum - minimum) / count);
    if (e < 1e-8)
        e = 1;
    minor = e;
    major = 5 * e;
    static const double table[][3] = {
        {500000, 1000000, 5000000}, {250000, 500000, 2000000}, {200000, 250000, 1000000}, {100000, 200000, 1000000},
        {50000, 100000, 500000},    {25000, 50000, 200000},    {20000, 25000, 100000},    {10000, 20000, 100000},
        {5000, 10000, 50000},       {2500, 5000, 20000},       {2000, 2500, 10000},       {1500, 2000, 10000},
        {1000, 1000, 5000},         {500, 1000, 5000},         {250, 500, 2000},          {200, 250, 1000},
        {100, 200, 1000},           {50, 100, 500},            {25, 50, 200},             {20, 25, 100},
        {10, 20, 100},              {5, 10, 50},               {2, 5, 25},                {1, 2, 10},
        {0.5, 1, 5},                {0.25, 0.5, 2},            {0.2, 0.25, 1},            {0.1, 0.2, 1},
        {0.05, 0.1, 0.5},           {0.025, 0.05, 0.25},       {0.02, 0.025, 0.1},        {0.01, 0.02, 0.1},
        {0.005, 0.01, 0.05},        {0.0025, 0.005, 0.025},    {0.002, 0.0025, 0.01},     {0.001, 0.002, 0.01},
        {0.0005, 0.001, 0.005},     {0.00025, 0.0005, 0.002},  {0.0002, 0.00025, 0.001},  {0.0001, 0.0002, 0.001},
    };
    for (const auto& row : table)
        if (e > row[0]) {
            minor = row[1];
            major = row[2];
            return;
        }
}
