// Page geometry of the strip-log engine on hand-made paths: placing (depth, offset) pairs,
// snipping, clipping to the profile window and fitting the single-log profile.

#include "compilers/common/BorePlot2D.h"
#include "plot2d/Diagram.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// A path of increment 1 whose collar is at (x, y, z); with an azimuth it is a straight line
// inclined by the given angle below the horizontal.
std::unique_ptr<TWorm> Path(double x, double y, double z, double td, double azimuth = 0, double inclination = -90)
{
    auto w = std::make_unique<TWorm>(1.0, td);
    if (inclination != -90) w->Add_Survey_Point(0, azimuth, inclination);
    w->BuildWorm();
    w->Convert_Worm(1.0, xyz_type{x, y, z}, 0);
    return w;
}

// An engine with a path, a list type and a profile line along it, outside any plot.
struct TGeometry {
    TBorePlot2D plot;
    TGeometry(std::unique_ptr<TWorm> worm, int list_type, double sx, double sy, double ex, double ey,
              bool vclip = false)
    {
        plot.Swap_Worm(std::move(worm));
        plot.Set_Plot_Context(nullptr, list_type, vclip);
        plot.Profile_X_Start = sx;
        plot.Profile_Y_Start = sy;
        plot.Profile_X_End = ex;
        plot.Profile_Y_End = ey;
        plot.Profile_X_Min = std::min(sx, ex);
        plot.Profile_X_Max = std::max(sx, ex);
        plot.Profile_Y_Min = std::min(sy, ey);
        plot.Profile_Y_Max = std::max(sy, ey);
    }
};

}  // namespace

TEST(Log_Geometry, SnipSegment)
{
    struct TCase {
        bool snip;
        double z1, z2;
        bool inside;
        double low, high;  // the segment's z after the call, lower point first
    };
    const std::vector<TCase> cases = {
        {true, 50, 150, true, 80, 120},
        {true, 150, 50, true, 80, 120},  // ordered first
        {true, 130, 150, false, 130, 150},
        {true, 10, 80, false, 10, 80},   // touching the base from below is outside
        {true, 90, 100, true, 90, 100},
        {false, 150, 50, true, 50, 150},  // without snipping only the order changes
    };
    TBorePlot2D plot;
    plot.Snip_Base_Elevation = 80;
    plot.Snip_Top_Elevation = 120;
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.z1) + " to " + std::to_string(c.z2));
        plot.Snip = c.snip;
        TWormRec p1, p2;
        p1.z = c.z1;
        p1.x = 1;
        p2.z = c.z2;
        p2.x = 2;
        EXPECT_EQ(plot.Snip_Segment(p1, p2), c.inside);
        EXPECT_DOUBLE_EQ(p1.z, c.low);
        EXPECT_DOUBLE_EQ(p2.z, c.high);
        // Points are swapped whole; only z is clipped.
        EXPECT_DOUBLE_EQ(p1.x, c.z1 <= c.z2 ? 1 : 2);
    }
    plot.Snip = true;
    EXPECT_TRUE(plot.In_Snip(80));
    EXPECT_TRUE(plot.In_Snip(120));
    EXPECT_FALSE(plot.In_Snip(120.001));
    plot.Snip = false;
    EXPECT_TRUE(plot.In_Snip(1e6));
}

// A vertical borehole in a section: page x = station + offset, page y = elevation.
TEST(Log_Geometry, VerticalPathInSection)
{
    TGeometry g(Path(1000, 500, 100, 50), 3, 0, 500, 2000, 500);
    struct TCase {
        double depth, offset, x, y;
    };
    for (const TCase& c : std::vector<TCase>{{-5, 0, 1000, 105}, {0, 0, 1000, 100}, {10, 3, 1003, 90},
                                            {20, -4, 996, 80}}) {
        SCOPED_TRACE(std::to_string(c.depth) + "/" + std::to_string(c.offset));
        double px = 0, py = 0;
        EXPECT_TRUE(g.plot.Log_Point(c.depth, c.offset, px, py));
        EXPECT_NEAR(px, c.x, 1e-9);
        EXPECT_NEAR(py, c.y, 1e-9);
    }
    EXPECT_NEAR(g.plot.Log_Text_Angle(10), 90, 1e-9);
    EXPECT_NEAR(g.plot.Log_Text_Angle(-3), 90, 1e-9);
    g.plot.Snip = true;
    g.plot.Snip_Top_Elevation = 90;
    g.plot.Snip_Base_Elevation = 60;
    EXPECT_TRUE(g.plot.Depth_Outside_Snip(5));
    EXPECT_FALSE(g.plot.Depth_Outside_Snip(30));
    EXPECT_TRUE(g.plot.Depth_Outside_Snip(45));
}

// A path whose page direction is 30 degrees east of straight down reads its text at 60.
TEST(Log_Geometry, InclinedPathTextAndOffsets)
{
    TGeometry g(Path(0, 0, 0, 20, 90, -60), 3, -100, 0, 100, 0);
    EXPECT_NEAR(g.plot.Log_Text_Angle(4), 60, 1e-6);
    // The offset runs at right angles to the path, to its right (page azimuth 60).
    double x0, y0, x1, y1;
    g.plot.Log_Point(4, 0, x0, y0);
    g.plot.Log_Point(4, 2, x1, y1);
    EXPECT_NEAR(x1 - x0, 2 * std::sin(60 * M_PI / 180), 1e-6);
    EXPECT_NEAR(y1 - y0, 2 * std::cos(60 * M_PI / 180), 1e-6);
}

TEST(Log_Geometry, ProjectionAndProfileClipping)
{
    // The profile runs from (0, 0) to (100, 0).
    struct TCase {
        const char* what;
        int list_type;
        bool vclip;
        double x, y;
        double station;
        bool ok, clipped;
    };
    const std::vector<TCase> cases = {
        {"on the segment", 2, true, 40, 5, 40, true, false},
        {"too far from the line", 2, true, 40, 20, 40, true, true},
        {"foot before the start", 2, true, -30, 0, -30, false, true},
        {"foot beyond the end", 2, true, 130, 0, 130, false, true},
        {"clipping off clips nothing", 2, false, 130, 50, 130, false, false},
        {"list type 3 is always on", 3, true, 130, 0, 130, true, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        TGeometry g(Path(0, 0, 0, 10), c.list_type, 0, 0, 100, 0, c.vclip);
        g.plot.vclip_distance = 10;
        double px, py;
        bool ok;
        g.plot.Project_Point(c.x, c.y, 7, px, py, ok);
        EXPECT_NEAR(px, c.station, 1e-9);
        EXPECT_DOUBLE_EQ(py, 7);
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(g.plot.Outside_Profile(c.x, c.y), c.clipped);
    }
    // A north-south line has an x range of no width: feet off its x are outside.
    TGeometry ns(Path(0, 0, 0, 10), 2, 50, 0, 50, 100, true);
    ns.plot.vclip_distance = 1e9;
    EXPECT_FALSE(ns.plot.Outside_Profile(60, 40));  // its foot is (50, 40)
    EXPECT_TRUE(TBorePlot2D::Outside_Range(50.00001, 50, 50));
    EXPECT_FALSE(TBorePlot2D::Outside_Range(50.0000001, 50, 50));
    // A profile line of no length: every point is off it, at its start.
    TGeometry dot(Path(0, 0, 0, 10), 2, 5, 5, 5, 5);
    double px, py;
    bool ok;
    dot.plot.Project_Point(8, 9, 0, px, py, ok);
    EXPECT_NEAR(px, 0, 1e-9);
    EXPECT_FALSE(ok);
}

// The single-log profile runs across the view direction with the collar at station 1,500,000.
TEST(Log_Geometry, SingleLogProfile)
{
    struct TCase {
        double view;
        double dx, dy;  // direction from start to end
    };
    for (const TCase& c : std::vector<TCase>{{0, 1, 0}, {90, 0, -1}}) {
        SCOPED_TRACE(c.view);
        TGeometry g(Path(5000, 7000, 300, 40), 1, 0, 0, 0, 0);
        g.plot.view_direction = c.view;
        g.plot.Fit_Single_Log_Profile();
        const double ex = g.plot.Profile_X_End - g.plot.Profile_X_Start;
        const double ey = g.plot.Profile_Y_End - g.plot.Profile_Y_Start;
        EXPECT_NEAR(ex, c.dx * 3000000, 1e-3);
        EXPECT_NEAR(ey, c.dy * 3000000, 1e-3);
        double px, py;
        bool ok;
        g.plot.Project_Point(5000, 7000, 300, px, py, ok);
        EXPECT_NEAR(px, 1500000, 1e-3);
    }
}

// Snap points of an interval: its four corners, clamped to the snip window; none in plan view
// or when the interval lies wholly outside the window.
TEST(Log_Geometry, IntervalSnapPoints)
{
    struct TCase {
        const char* what;
        int list_type;
        bool snip;
        double d1, d2;
        std::vector<double> ys;  // the page y of the points, in order
    };
    const std::vector<TCase> cases = {
        {"no snipping", 3, false, 10, 30, {90, 90, 70, 70}},
        {"clamped to the window", 3, true, 10, 30, {85, 85, 75, 75}},
        {"above the window", 3, true, 0, 12, {}},
        {"plan view", 4, false, 10, 30, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        Zb2D_Object doc(zbSection);
        TGeometry g(Path(1000, 500, 100, 50), c.list_type, 0, 500, 2000, 500);
        g.plot.Set_Plot_Context(&doc, c.list_type, false);
        g.plot.Snip = c.snip;
        g.plot.Snip_Top_Elevation = 85;
        g.plot.Snip_Base_Elevation = 75;
        g.plot.Add_Interval_Snap_Points(c.d1, c.d2, -2, 3);
        const std::vector<xy_type>& snaps = doc.Header().SnapPoints;
        ASSERT_EQ(snaps.size(), c.ys.size());
        for (size_t i = 0; i < snaps.size(); ++i) {
            EXPECT_NEAR(snaps[i].X, i % 2 == 0 ? 998 : 1003, 1e-9);
            EXPECT_NEAR(snaps[i].Y, c.ys[i], 1e-9);
        }
    }
}
