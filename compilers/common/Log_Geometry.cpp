// Page geometry of the strip-log engine: (depth, offset) pairs along the current path become
// page points; the profile window and the snip window decide what is clipped.

#include "compilers/common/BorePlot2D.h"

#include "core/Geometry.h"
#include "core/TextHelpers.h"
#include "plot2d/Diagram.h"
#include "settings/Devavu.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>

namespace {

// Result of Foot_On_Line: a point in map coordinates.
struct TFoot {
    double x, y;
};

// The foot of the perpendicular from (px, py) onto the line through (sx, sy) and (ex, ey).
TFoot Foot_On_Line(double sx, double sy, double ex, double ey, double px, double py)
{
    const double dx = ex - sx, dy = ey - sy;
    const double len2 = dx * dx + dy * dy;
    // Coinciding ends give no direction and would divide by zero, so the start itself is the foot.
    if (len2 <= 0) return {sx, sy};
    // t is not clamped, so the foot may lie before the start (t < 0) or past the end (t > 1);
    // Project_Point needs this to recognise points off the segment.
    const double t = ((px - sx) * dx + (py - sy) * dy) / len2;
    return {sx + t * dx, sy + t * dy};
}

double Hypot(double dx, double dy) { return std::sqrt(dx * dx + dy * dy); }

// The point at a distance from (x, y) in a compass azimuth.
void Offset_Point(double x, double y, double azimuth, double distance, double& ox, double& oy)
{
    const double a = azimuth * M_PI / 180.0;
    ox = x + distance * std::sin(a);
    oy = y + distance * std::cos(a);
}

// Azimuth from point 1 to point 2, clockwise from +y, which is why the x difference is atan2's
// first argument. (0, 0) to (-1, 0) gives -90 and then 270; equal points give 0.
double Compass(double x1, double y1, double x2, double y2)
{
    double a = std::atan2(x2 - x1, y2 - y1) * 180.0 / M_PI;
    if (a < 0) a += 360.0;
    return a;
}

double Normalized(double a)
{
    // fmod keeps the sign of its argument, so a negative angle needs one more turn: -30 becomes
    // 330, while 450 is simply reduced to 90.
    a = std::fmod(a, 360.0);
    if (a < 0) a += 360.0;
    return a;
}

}  // namespace

TWormRec TBorePlot2D::Path_Point(double depth) const
{
    TWormRec r;
    fWorm->Depth_To_XYZ(depth, r);
    return r;
}

// In a section px is the station along the profile line, measured from its start, and py the
// elevation. Both are set even when Ok is false; Ok depends on the foot's place only for
// fList_Type 2.
void TBorePlot2D::Project_Point(double x, double y, double z, double& px, double& py, bool& Ok) const
{
    if (Plan_View()) {
        px = x;
        py = y;
        Ok = true;
        return;
    }
    const TFoot f = Foot_On_Line(Profile_X_Start, Profile_Y_Start, Profile_X_End, Profile_Y_End, x, y);
    const double fs = Hypot(f.x - Profile_X_Start, f.y - Profile_Y_Start);
    const double fe = Hypot(f.x - Profile_X_End, f.y - Profile_Y_End);
    const double len = Hypot(Profile_X_Start - Profile_X_End, Profile_Y_Start - Profile_Y_End);
    bool on_segment;
    double station;
    // Tested first because the next branch divides by len.
    if (len == 0) {
        station = -fs;
        on_segment = false;
    } else if (std::fabs(len - (fs + fe)) / len > 0.01) {
        station = fs < fe ? -fs : fs;
        on_segment = false;
    } else {
        station = fs;
        on_segment = true;
    }
    px = station;
    py = z;
    switch (fList_Type) {
    case 2: Ok = on_segment; break;
    case 1:
    case 3:
    case 4: Ok = true; break;
    default: Ok = false; break;
    }
}

bool TBorePlot2D::Outside_Range(double value, double low, double high)
{
    // A profile parallel to an axis has equal limits in one coordinate, where rounding in the foot
    // would fail an exact test; such a range accepts values within 1e-6 instead.
    if (std::fabs(low - high) > 1e-6) return value < low || value > high;
    return std::fabs(value - low) > 1e-6;
}

// Tests the foot against the profile's limits, then the point's distance from the line against
// vclip_distance. Both tests count only with fVclip on; without it no point is outside.
bool TBorePlot2D::Outside_Profile(double x, double y) const
{
    const TFoot f = Foot_On_Line(Profile_X_Start, Profile_Y_Start, Profile_X_End, Profile_Y_End, x, y);
    if (Outside_Range(f.x, Profile_X_Min, Profile_X_Max) || Outside_Range(f.y, Profile_Y_Min, Profile_Y_Max))
        return fVclip;
    if (fVclip) return Hypot(x - f.x, y - f.y) > vclip_distance;
    return false;
}

bool TBorePlot2D::In_Snip(double elevation) const
{
    return !Snip || (Snip_Base_Elevation <= elevation && elevation <= Snip_Top_Elevation);
}

bool TBorePlot2D::Depth_Outside_Snip(double depth) const { return !In_Snip(Path_Point(depth).z); }

// Orders the ends by elevation in place, even when Snip is off, so callers get the lower one back
// in p1. Only z is cut to the window; x and y stay. With a window of 50 to 100, a segment from 90
// to 120 becomes 90 to 100, and one from 100 to 120 is rejected because it merely touches.
bool TBorePlot2D::Snip_Segment(TWormRec& p1, TWormRec& p2) const
{
    if (p1.z > p2.z) std::swap(p1, p2);
    if (!Snip) return true;
    if (p1.z >= Snip_Top_Elevation || Snip_Base_Elevation >= p2.z) return false;
    if (p1.z < Snip_Base_Elevation) p1.z = Snip_Base_Elevation;
    if (p2.z > Snip_Top_Elevation) p2.z = Snip_Top_Elevation;
    return true;
}

// Offsets are measured at right angles to the path as it appears on the page. px and py are set
// even when the answer is false, which only reports clipping by Outside_Profile.
bool TBorePlot2D::Log_Point(double depth, double offset, double& px, double& py) const
{
    const double inc = fInc();
    TWormRec p1, p2;
    if (depth < 0) {
        p1 = Path_Point(0);
        p2 = Path_Point(inc);
        // Straight on above the origin, along the first path step.
        const double k = -depth / inc;
        p1.x += (p1.x - p2.x) * k;
        p1.y += (p1.y - p2.y) * k;
        p1.z += (p1.z - p2.z) * k;
    } else {
        p1 = Path_Point(depth);
        p2 = Path_Point(depth + inc);
    }
    const bool clipped = Outside_Profile(p1.x, p1.y);
    double x1, y1, x2, y2;
    bool ok;
    Project_Point(p1.x, p1.y, p1.z, x1, y1, ok);
    Project_Point(p2.x, p2.y, p2.z, x2, y2, ok);
    double direction = 90;
    // A path going straight down a section has azimuth 180, so positive offsets point to 90, the
    // right of the page. Where both points coincide on the page, as for a vertical hole in plan
    // view, 90 is used directly.
    if (!(std::fabs(x1 - x2) <= 1e-7 && std::fabs(y1 - y2) <= 1e-7)) direction = Compass(x1, y1, x2, y2) - 90;
    Offset_Point(x1, y1, direction, offset, px, py);
    return !clipped;
}

double TBorePlot2D::Log_Text_Angle(double depth) const
{
    // Above the origin Log_Point continues the first step in a straight line, so the angle at
    // depth 0 holds there too.
    if (depth < 0) depth = 0;
    const TWormRec p1 = Path_Point(depth);
    const TWormRec p2 = Path_Point(depth + fInc());
    double azimuth;
    // Compares map positions, not page points: a vertical step counts as azimuth 180, which yields
    // an angle of 90. A path running right across the page has azimuth 90 and yields 0.
    if (std::fabs(p1.x - p2.x) <= 1e-7 && std::fabs(p1.y - p2.y) <= 1e-7) {
        azimuth = 180;
    } else {
        double x1, y1, x2, y2;
        bool ok;
        Project_Point(p1.x, p1.y, p1.z, x1, y1, ok);
        Project_Point(p2.x, p2.y, p2.z, x2, y2, ok);
        azimuth = Compass(x1, y1, x2, y2);
    }
    return Normalized(azimuth - 90);
}

double TBorePlot2D::Table_Depth_Offset(const std::string& Table_Name) const
{
    // The first line whose name matches decides. An empty value ends the search and is reported
    // like a missing entry, whereas a value that is no integer counts as 0 without a message.
    for (const std::string& line : fDepths_Measure) {
        const size_t eq = line.find('=');
        if (eq == std::string::npos || !Same_Text(line.substr(0, eq), Table_Name)) continue;
        const std::string value = line.substr(eq + 1);
        if (value.empty()) break;
        int flag = 0;
        if (!Try_Settings_Int(value, flag)) flag = 0;
        return flag != 0 ? fStickup() : 0.0;
    }
    Strip_Log_Message("No 'DepthsMeasure' found for '" + Table_Name + "'");
    return 0;
}

// Lays the profile line through the origin at right angles to view_direction. Viewing north (0),
// the start lies at azimuth 270 and the end at 90, so west is on the left of the page.
void TBorePlot2D::Fit_Single_Log_Profile()
{
    const TWormRec o = fWorm->Origin();
    double sx, sy, ex, ey;
    Offset_Point(o.x, o.y, Normalized(view_direction - 90), 1000000.0, sx, sy);
    Offset_Point(o.x, o.y, Normalized(view_direction + 90), 1000000.0, ex, ey);
    TFoot a{o.x, o.y}, b{o.x, o.y};
    double da = Hypot(a.x - sx, a.y - sy), db = Hypot(b.x - ex, b.y - ey);
    const double inc = fInc(), td = fTD();
    for (long k = 0;; ++k) {
        // Each depth is computed from the counter, so rounding does not add up, and the 1e-9
        // margin keeps a final step that lands on td. The step must be positive or the loop does
        // not end.
        const double d = static_cast<double>(k) * inc;
        if (d > td + 1e-9) break;
        const TWormRec p = Path_Point(d);
        const TFoot f = Foot_On_Line(sx, sy, ex, ey, p.x, p.y);
        const double fs = Hypot(f.x - sx, f.y - sy), fe = Hypot(f.x - ex, f.y - ey);
        if (fs < da) {
            a = f;
            da = fs;
        }
        if (fe < db) {
            b = f;
            db = fe;
        }
    }
    if (Hypot(a.x - b.x, a.y - b.y) > Hypot(sx - ex, sy - ey)) {
        sx = a.x;
        sy = a.y;
        ex = b.x;
        ey = b.y;
    }
    // Each end moves outward by half its distance from the origin: an end 1000000 away finishes at
    // 1500000.
    Profile_X_Start = sx - (o.x - sx) / 2;
    Profile_Y_Start = sy - (o.y - sy) / 2;
    Profile_X_End = ex + (ex - o.x) / 2;
    Profile_Y_End = ey + (ey - o.y) / 2;
}

// Places the point beside the path as Log_Point does, but without any clipping;
// Add_Interval_Snap_Points limits the depths before it calls this.
void TBorePlot2D::Add_Snap_Point(double depth, double offset)
{
    if (Plan_View() || !fPlt) return;
    const TWormRec p1 = Path_Point(depth);
    const TWormRec p2 = Path_Point(depth + fInc());
    double x1, y1, x2, y2;
    bool ok;
    Project_Point(p1.x, p1.y, p1.z, x1, y1, ok);
    Project_Point(p2.x, p2.y, p2.z, x2, y2, ok);
    xy_type snap{};
    Offset_Point(x1, y1, Compass(x1, y1, x2, y2) - 90, offset, snap.X, snap.Y);
    fPlt->Header().AddSnapPoint(snap);
}

void TBorePlot2D::Add_Interval_Snap_Points(double depth1, double depth2, double offset1, double offset2)
{
    if (Plan_View()) return;
    if (Snip) {
        const double e1 = fWorm->Depth_To_Elevation(depth1);
        const double e2 = fWorm->Depth_To_Elevation(depth2);
        // Dropped only when both ends lie on the same side of the window; an interval spanning the
        // whole window is kept.
        if ((e1 < Snip_Base_Elevation && e2 < Snip_Base_Elevation) ||
            (e1 > Snip_Top_Elevation && e2 > Snip_Top_Elevation))
            return;
        const double top = fWorm->Elevation_To_Depth(Snip_Top_Elevation);
        const double base = fWorm->Elevation_To_Depth(Snip_Base_Elevation);
        // std::clamp needs its lower bound first, and min and max provide that whichever window
        // edge is deeper. With edges at depths 10 and 40, an interval from 5 to 20 becomes 10 to
        // 20.
        depth1 = std::clamp(depth1, std::min(top, base), std::max(top, base));
        depth2 = std::clamp(depth2, std::min(top, base), std::max(top, base));
    }
    Add_Snap_Point(depth1, offset1);
    Add_Snap_Point(depth1, offset2);
    Add_Snap_Point(depth2, offset1);
    Add_Snap_Point(depth2, offset2);
}
