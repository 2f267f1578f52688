/*
 * Tests the plane and space geometry routines in two ways. Tables of small cases with known
 * answers fix the behaviour at edges, ends and degenerate shapes. Random loops compare the
 * routines with an independent reference: exact integer arithmetic on GridPoint where the answer
 * is a yes or no, and parametric, barycentric or gradient formulas for the rest. Cases too close
 * to a tolerance are skipped, and several loops count what they compared so that skipping cannot
 * empty the test unnoticed. Seeds are fixed, which makes a reported case number reproducible with
 * the same library.
 */
#include "core/Geometry.h"
#include "core/Geometry_Shapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace {

// Random coordinates on a grid of 1/1024 within [0, 100): differences and their products are
// exact in doubles, so the references below decide every predicate exactly with integers.
struct GridPoint {
    // Coordinates in 1024ths, below 102400 and thus under 2^17. Products of two differences stay
    // under 2^34, far within 64 bits and within the 53 bits a double holds exactly.
    std::int64_t x, y;
    // Dividing by 1024 is exact, and so is the scaling as long as scale is a power of two; another
    // scale would round and break the match with the integer reference.
    xy_type xy(double scale = 1) const { return {x / 1024.0 * scale, y / 1024.0 * scale}; }
};

class Grid {
public:
    explicit Grid(unsigned seed) : rng_(seed) {}
    GridPoint point() { return {coord_(rng_), coord_(rng_)}; }
    int count(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    double real(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }

private:
    std::mt19937_64 rng_;
    // The upper bound is inclusive, hence the -1 that keeps coordinates below 100 after division.
    std::uniform_int_distribution<std::int64_t> coord_{0, 100 * 1024 - 1};
};

// Twice the signed area of a, b, c: positive when c lies left of the way from a to b with Y up.
// For (0,0), (1,0), (0,1) it is 1 * 1 - 0 * 0 = 1.
std::int64_t Orient(const GridPoint& a, const GridPoint& b, const GridPoint& c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

int Sgn(std::int64_t v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// A zero orientation only says that p is on the endless line; the two range checks then confine it
// to the piece between a and b.
bool On_Segment(const GridPoint& p, const GridPoint& a, const GridPoint& b)
{
    return Orient(a, b, p) == 0 && std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) &&
           std::min(a.y, b.y) <= p.y && p.y <= std::max(a.y, b.y);
}

// Even-odd parity from the signed crossings of the rightward ray, exact.
bool Reference_Inside(const GridPoint& p, const std::vector<GridPoint>& v)
{
    int winding = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        const GridPoint& a = v[i];
        const GridPoint& b = v[(i + 1) % v.size()];
        // One comparison is strict and both ends use the same one, so a vertex at p's height is
        // counted for one side only and horizontal edges drop out. Without this a ray through a
        // vertex could count twice.
        if ((a.y > p.y) != (b.y > p.y)) {
            // Crossing right of p when the turn a -> b -> p has the edge's upward sign.
            const int s = Sgn(Orient(a, b, p));
            if (b.y > a.y && s > 0)
                ++winding;
            else if (b.y < a.y && s < 0)
                --winding;
        }
    }
    // Every crossing changes the sum by 1 up or down, so its parity equals that of the number of
    // crossings. The remainder may be -1, so it is compared with 0 and not with 1.
    return winding % 2 != 0;
}

TXYArray To_XY(const std::vector<GridPoint>& v, double scale = 1)
{
    TXYArray out;
    for (const GridPoint& g : v)
        out.push_back(g.xy(scale));
    return out;
}

} // namespace

// ------------------------------------------------------------ intersections

TEST(SegmentIntersection, Cases)
{
    struct Case {
        double x1, y1, x2, y2, x3, y3, x4, y4;
        bool hit;
        double ix, iy;
    };
    // The last row does cross, at (500, 0), but its slope is 2e-5 / 1000 = 2e-8, under the limit
    // of 1e-7, so it is expected to count as parallel. In the row near the origin the true
    // crossing is at 5e-10, which is returned as 0.
    const Case cases[] = {
        {0, 0, 2, 2, 0, 2, 2, 0, true, 1, 1},
        {0, 0, 1, 0, 1, 0, 1, 1, true, 1, 0},  // touching ends count
        {0, 0, 1, 0, 0, 1, 1, 1, false, 0, 0},  // parallel
        {0, 0, 1, 1, 2, 2, 3, 3, false, 0, 0},  // collinear
        {0, 0, 1, 0, 2, -1, 2, 1, false, 0, 0},  // beyond the end of the first
        // Segments of length 1e-4 crossing at right angles (|D| = 1e-8) meet.
        {5, 5, 5.0001, 5, 5.00005, 4.99995, 5.00005, 5.00005, true, 5.00005, 5},
        {0, 0, 1e-9, 1e-9, 0, 1e-9, 1e-9, 0, true, 0, 0},  // near the origin the point snaps to 0
        {0, 0, 0, 0, -1, -1, 1, 1, false, 0, 0},  // a zero-length segment never meets
        {0, 0, 1000, 0, 500, -1, 500.00001, 1, true, 500.000005, 0},  // steep but not parallel
        {0, 0, 1000, 0, 0, 1e-5, 1000, -1e-5, false, 0, 0},  // within 1e-7 of parallel
    };
    for (const Case& c : cases) {
        // The value -7 occurs in no expected result, so finding it again proves that a miss leaves
        // the output alone.
        double ix = -7, iy = -7;
        const bool hit = Segment_Intersection(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, ix, iy);
        EXPECT_EQ(hit, c.hit) << c.x1 << "," << c.y1 << " " << c.x3 << "," << c.y3;
        if (c.hit && hit) {
            EXPECT_NEAR(ix, c.ix, 1e-9);
            EXPECT_NEAR(iy, c.iy, 1e-9);
        }
        if (!c.hit) {
            EXPECT_EQ(ix, -7);
        }
    }
}

TEST(SegmentIntersection, PairNeedsSharedEndOrStrictCrossing)
{
    xy_type p{-1, -1};
    EXPECT_TRUE(Segment_Pair_Intersection({0, 0}, {1, 0}, {1, 0}, {1, 1}, p));
    EXPECT_EQ(p.X, 1);
    EXPECT_EQ(p.Y, 0);
    // The shared point is an end of the second segment but lies inside the first, so it is neither
    // a common end nor a strict crossing.
    EXPECT_FALSE(Segment_Pair_Intersection({0, 0}, {2, 0}, {1, 0}, {1, 1}, p));  // T junction
    EXPECT_TRUE(Segment_Pair_Intersection({0, 0}, {2, 2}, {0, 2}, {2, 0}, p));
    EXPECT_DOUBLE_EQ(p.X, 1);
    EXPECT_FALSE(Segment_Pair_Intersection({0, 0}, {1, 1}, {0, 1}, {1, 2}, p));  // parallel
}

// Random segments against exact orientation tests, at the grid's scale and at 2^-20 of it,
// where the crossing determinant is far below 1e-7.
TEST(SegmentIntersection, AgreesWithExactReference)
{
    Grid g(11);
    int hits = 0, compared = 0;
    // Both scales are powers of two, so the scaled coordinates remain exact and the integer answer
    // holds for both.
    for (double scale : {1.0, 1.0 / 1048576}) {
        for (int n = 0; n < 4000; ++n) {
            const GridPoint a = g.point(), b = g.point(), c = g.point(), d = g.point();
            const std::int64_t o1 = Orient(c, d, a), o2 = Orient(c, d, b), o3 = Orient(a, b, c), o4 = Orient(a, b, d);
            if (!o1 || !o2 || !o3 || !o4)
                continue;  // touching and collinear cases have tests of their own
            // D is the product of both lengths and the sine of the angle between them. Comparing
            // it with l1 * l2 therefore tests the angle alone, whatever the scale. The factor 2e-7
            // is twice the routine's own limit, to stay clear of cases that rounding could tip.
            const double D = double((d.x - c.x) * (b.y - a.y) - (d.y - c.y) * (b.x - a.x));
            const double l1 = std::hypot(double(b.x - a.x), double(b.y - a.y));
            const double l2 = std::hypot(double(d.x - c.x), double(d.y - c.y));
            if (std::fabs(D) <= 2e-7 * l1 * l2)
                continue;  // counts as parallel by design
            ++compared;
            // Two segments cross properly when the ends of each lie on opposite sides of the
            // other's line.
            const bool expected = Sgn(o1) != Sgn(o2) && Sgn(o3) != Sgn(o4);
            const xy_type A = a.xy(scale), B = b.xy(scale), C = c.xy(scale), Dp = d.xy(scale);
            double ix = 0, iy = 0;
            ASSERT_EQ(Segment_Intersection(A.X, A.Y, B.X, B.Y, C.X, C.Y, Dp.X, Dp.Y, ix, iy), expected)
                << "case " << n << " scale " << scale;
            xy_type p{0, 0};
            ASSERT_EQ(Segment_Pair_Intersection(A, B, C, Dp, p), expected) << "case " << n;
            if (!expected)
                continue;
            ++hits;
            // The fraction of the way from a to b at which the lines meet. For (0,0)-(2,2) and
            // (0,2)-(2,0), D is 8 and the numerator 4, so ua = 0.5 and the point is (1, 1).
            const long double ua = (long double)((d.x - c.x) * (c.y - a.y) - (d.y - c.y) * (c.x - a.x)) / D;
            long double ex = (a.x + (b.x - a.x) * ua) / 1024.0L * scale;
            long double ey = (a.y + (b.y - a.y) * ua) / 1024.0L * scale;
            EXPECT_NEAR(double(ex), p.X, 1e-11 * scale);
            EXPECT_NEAR(double(ey), p.Y, 1e-11 * scale);
            // Segment_Intersection returns coordinates within 1e-7 of zero as 0, so the reference
            // is snapped as well. The pair version does not snap, which is why p is compared
            // before this step.
            if (std::fabs(double(ex)) <= 1e-7)
                ex = 0;
            if (std::fabs(double(ey)) <= 1e-7)
                ey = 0;
            EXPECT_NEAR(double(ex), ix, 1e-11 * scale);
            EXPECT_NEAR(double(ey), iy, 1e-11 * scale);
        }
    }
    // Guards against a loop that skips nearly everything: of the 8000 cases drawn, more than 6000
    // must really be compared.
    EXPECT_GT(hits, 500);
    EXPECT_GT(compared, 6000);
}

TEST(ClipSegment, Cases)
{
    double cx1 = 9, cy1 = 9, cx2 = 9, cy2 = 9;
    bool visible = false, clipped = false;
    Clip_Segment_To_Rectangle(-1, 0.5, 2, 0.5, 0, 0, 1, 1, cx1, cy1, cx2, cy2, visible, clipped);
    EXPECT_TRUE(visible);
    EXPECT_TRUE(clipped);
    EXPECT_DOUBLE_EQ(cx1, 0);
    EXPECT_DOUBLE_EQ(cy1, 0.5);
    EXPECT_DOUBLE_EQ(cx2, 1);
    EXPECT_DOUBLE_EQ(cy2, 0.5);

    // The same segment reversed keeps its direction.
    Clip_Segment_To_Rectangle(2, 0.5, -1, 0.5, 1, 1, 0, 0, cx1, cy1, cx2, cy2, visible, clipped);
    // The rectangle's corners were swapped as well; their order must not matter, whereas the order
    // of the segment's ends must be kept.
    EXPECT_DOUBLE_EQ(cx1, 1);
    EXPECT_DOUBLE_EQ(cx2, 0);

    cx1 = cy1 = cx2 = cy2 = 9;
    Clip_Segment_To_Rectangle(2, 2, 3, 5, 0, 0, 1, 1, cx1, cy1, cx2, cy2, visible, clipped);
    EXPECT_FALSE(visible);
    // An invisible segment leaves the output coordinates untouched, so callers have to look at
    // visible first.
    EXPECT_EQ(cx1, 9);  // nothing written

    Clip_Segment_To_Rectangle(0.2, 0.2, 0.8, 0.8, 0, 0, 1, 1, cx1, cy1, cx2, cy2, visible, clipped);
    // A segment wholly inside is visible but not clipped, and its ends are handed back as they
    // were.
    EXPECT_TRUE(visible);
    EXPECT_FALSE(clipped);
    EXPECT_EQ(cx2, 0.8);

    Clip_Segment_To_Rectangle(0.5, 0.5, 0.5, 3, 0, 0, 1, 1, cx1, cy1, cx2, cy2, visible, clipped);
    EXPECT_TRUE(clipped);
    EXPECT_EQ(cy1, 0.5);
    EXPECT_DOUBLE_EQ(cy2, 1);

    // An inside end lying on the top edge: the piece runs down to the bottom edge.
    Clip_Segment_To_Rectangle(0.5, 1, 0.5, -1, 0, 0, 1, 1, cx1, cy1, cx2, cy2, visible, clipped);
    EXPECT_EQ(cy1, 1);
    EXPECT_DOUBLE_EQ(cy2, 0);
    Clip_Segment_To_Rectangle(0.5, -1, 0.5, 1, 0, 0, 1, 1, cx1, cy1, cx2, cy2, visible, clipped);
    EXPECT_DOUBLE_EQ(cy1, 0);
    EXPECT_EQ(cy2, 1);
    // Entering through the top-left corner and leaving through the right edge.
    Clip_Segment_To_Rectangle(-1, 2.5, 3, 0.5, 0, 0, 2, 2, cx1, cy1, cx2, cy2, visible, clipped);
    // The line falls 0.5 per unit of x: from (-1, 2.5) it reaches y = 2 at x = 0 and y = 1 at x =
    // 2.
    EXPECT_TRUE(visible);
    EXPECT_DOUBLE_EQ(cx1, 0);
    EXPECT_DOUBLE_EQ(cy1, 2);
    EXPECT_DOUBLE_EQ(cx2, 2);
    EXPECT_DOUBLE_EQ(cy2, 1);
}

// Random segments and rectangles against a parametric (Liang-Barsky) clip in long double.
TEST(ClipSegment, AgreesWithParametricClip)
{
    Grid g(5);
    int compared = 0, crossing = 0;
    for (int n = 0; n < 5000; ++n) {
        const double x1 = g.real(-50, 150), y1 = g.real(-50, 150), x2 = g.real(-50, 150), y2 = g.real(-50, 150);
        double xa = g.real(0, 100), xb = g.real(0, 100), ya = g.real(0, 100), yb = g.real(0, 100);
        const double rx1 = std::min(xa, xb), rx2 = std::max(xa, xb), ry1 = std::min(ya, yb), ry2 = std::max(ya, yb);
        long double t0 = 0, t1 = 1;
        const long double dx = (long double)x2 - x1, dy = (long double)y2 - y1;
        // One entry per side: left, right, bottom, top. A negative p means the segment runs inward
        // across that side's line, a positive one outward.
        const long double p[4] = {-dx, dx, -dy, dy};
        const long double q[4] = {x1 - (long double)rx1, rx2 - (long double)x1, y1 - (long double)ry1,
                                  ry2 - (long double)y1};
        bool out = false, degenerate = false;
        for (int k = 0; k < 4; ++k) {
            if (std::fabs((double)p[k]) < 1e-9) {
                degenerate = true;
                break;
            }
            // Inward crossings raise the start t0, outward ones lower the end t1. For x from -1 to
            // 2 against the range 0 to 1, p is -3 and 3 and q is -1 and 2, so t runs from 1/3 to
            // 2/3, which is x = 0 to x = 1.
            const long double r = q[k] / p[k];
            if (p[k] < 0)
                t0 = std::max(t0, r);
            else
                t1 = std::min(t1, r);
        }
        if (t0 > t1)
            out = true;
        // Segments nearly parallel to a side or just grazing a corner are left out, since rounding
        // could decide them either way.
        if (degenerate || std::fabs(double(t1 - t0)) < 1e-9)
            continue;
        // Ends lying on an edge line are ambiguous between inside and crossing.
        bool near_edge = false;
        for (double v : {x1 - rx1, x1 - rx2, x2 - rx1, x2 - rx2, y1 - ry1, y1 - ry2, y2 - ry1, y2 - ry2})
            near_edge = near_edge || std::fabs(v) < 1e-9;
        if (near_edge)
            continue;
        ++compared;
        double cx1 = 1e9, cy1 = 1e9, cx2 = 1e9, cy2 = 1e9;
        bool visible = false, clipped = false;
        // The corners go in unsorted, unlike the sorted ones of the reference, so the routine has
        // to order them itself.
        Clip_Segment_To_Rectangle(x1, y1, x2, y2, xa, ya, xb, yb, cx1, cy1, cx2, cy2, visible, clipped);
        ASSERT_EQ(visible, !out) << "case " << n;
        if (out)
            continue;
        // The segment is shortened exactly when the visible piece begins after its start or stops
        // before its end.
        ASSERT_EQ(clipped, t0 > 0 || t1 < 1) << "case " << n;
        crossing += clipped;
        EXPECT_NEAR(cx1, double(x1 + dx * t0), 1e-8) << "case " << n;
        EXPECT_NEAR(cy1, double(y1 + dy * t0), 1e-8) << "case " << n;
        EXPECT_NEAR(cx2, double(x1 + dx * t1), 1e-8) << "case " << n;
        EXPECT_NEAR(cy2, double(y1 + dy * t1), 1e-8) << "case " << n;
    }
    EXPECT_GT(compared, 4000);
    EXPECT_GT(crossing, 1000);
}

TEST(RectangleHelpers, ConnectorsNearestPointAndCrossings)
{
    xy_type p1{}, p2{};
    // The connector joins the centres (1, 1) and (11, 1) and is cut where it leaves each
    // rectangle, at x = 2 and x = 10.
    Rectangle_Connector_Points(New_Rectangle(0, 0, 2, 2), New_Rectangle(10, 0, 12, 2), p1, p2);
    EXPECT_DOUBLE_EQ(p1.X, 2);
    EXPECT_DOUBLE_EQ(p1.Y, 1);
    EXPECT_DOUBLE_EQ(p2.X, 10);
    // A rectangle holding the other's centre keeps its own centre.
    Rectangle_Connector_Points(New_Rectangle(0, 0, 20, 20), New_Rectangle(8, 8, 12, 12), p1, p2);
    EXPECT_DOUBLE_EQ(p1.X, 10);
    EXPECT_DOUBLE_EQ(p2.X, 10);

    double qx = -1, qy = -1;
    Nearest_Point_On_Rectangle(0, 0, New_Rectangle(0, 0, 4, 2), qx, qy);
    EXPECT_EQ(qx, 0);
    EXPECT_EQ(qy, 0);
    Nearest_Point_On_Rectangle(5, 1.5, New_Rectangle(0, 0, 4, 2), qx, qy);
    EXPECT_EQ(qx, 4);
    EXPECT_EQ(qy, 1.5);

    xy_type hit{};
    // The segment runs from inside to outside and meets the top side at y = 2. The next one has
    // both ends inside, touches no side and so does not cross.
    EXPECT_TRUE(Segment_Crosses_Rectangle(New_Rectangle(0, 0, 4, 2), {2, 1}, {2, 5}, hit));
    EXPECT_DOUBLE_EQ(hit.Y, 2);
    EXPECT_FALSE(Segment_Crosses_Rectangle(New_Rectangle(0, 0, 4, 2), {1, 1}, {3, 1}, hit));
    EXPECT_TRUE(Segment_Hits_Rectangle(-1, 1, 1, 1, 0, 0, 4, 2));
    EXPECT_FALSE(Segment_Hits_Rectangle(1, 1, 2, 1, 0, 0, 4, 2));
}

TEST(BoxAndTriangle, Crossings)
{
    box_type box{};
    box.SetBox(0, 0, 0, 1, 1, 1);
    xyz_type p{};
    // A crossing returns 2 and the point where the segment enters, here x = 0 rather than the far
    // side x = 1. The result 0 covers both a segment that passes by and one that stays inside, so
    // it does not tell the two apart.
    EXPECT_EQ(Segment_Box_Crossing({-1, 0.5, 0.5}, {2, 0.5, 0.5}, box, p), 2);
    EXPECT_DOUBLE_EQ(p.X, 0);
    EXPECT_EQ(Segment_Box_Crossing({0.5, 0.5, 2}, {0.5, 0.5, 0.5}, box, p), 2);
    EXPECT_DOUBLE_EQ(p.Z, 1);
    EXPECT_EQ(Segment_Box_Crossing({-1, -1, 0.5}, {-2, 3, 0.5}, box, p), 0);  // both below x0
    EXPECT_EQ(Segment_Box_Crossing({0.2, 0.2, 0.2}, {0.8, 0.8, 0.8}, box, p), 0);  // inside

    double t = 0;
    // The direction has length 1, so t is also the distance, 5, from the start down to the plane z
    // = 0.
    EXPECT_TRUE(Ray_Triangle_Intersection({0.2, 0.2, 5}, {0, 0, -1}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, t));
    EXPECT_DOUBLE_EQ(t, 5);
    EXPECT_FALSE(Ray_Triangle_Intersection({0.2, 0.2, 5}, {0, 0, 1}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, t));
    // The triangle ends at x + y = 1, and 0.9 + 0.9 is beyond it.
    EXPECT_FALSE(Ray_Triangle_Intersection({0.9, 0.9, 5}, {0, 0, -1}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, t));
    EXPECT_TRUE(Segment_Triangle_Intersection({0.2, 0.3, 2}, {0.2, 0.3, -2}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, p));
    EXPECT_NEAR(p.X, 0.2, 1e-9);
    EXPECT_NEAR(p.Y, 0.3, 1e-9);
    EXPECT_NEAR(p.Z, 0, 1e-9);
    // The segment stops at z = 1, short of the triangle's plane, where a ray would have gone on
    // and hit.
    EXPECT_FALSE(Segment_Triangle_Intersection({0.2, 0.3, 2}, {0.2, 0.3, 1}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, p));
    EXPECT_TRUE(Segment_Triangle_Intersection({0, 0, 1}, {1, 1, -1}, {-1, -1, 0}, {3, -1, 0}, {-1, 3, 0}, p));
    EXPECT_NEAR(p.X, 0.5, 1e-9);
}

// ------------------------------------------------------------ point tests

TEST(PointInPolygon, EdgesAndSquare)
{
    const TXYArray square = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    EXPECT_TRUE(Point_In_Polygon({0.5, 0.5}, square, 4));
    // The right edge counts as outside and the left one as inside, so squares side by side do not
    // both claim a point on their common edge.
    EXPECT_FALSE(Point_In_Polygon({1, 0.5}, square, 4));
    EXPECT_TRUE(Point_In_Polygon({0, 0.5}, square, 4));
    // The last argument, not the array size, says how many vertices are used; two of them enclose
    // nothing.
    EXPECT_FALSE(Point_In_Polygon({0.5, 0.5}, square, 2));
}

// Random (often self-intersecting) polygons against exact even-odd parity.
TEST(PointInPolygon, AgreesWithExactParity)
{
    Grid g(3);
    int inside = 0, compared = 0;
    for (int n = 0; n < 3000; ++n) {
        std::vector<GridPoint> v(static_cast<size_t>(g.count(3, 12)));
        for (GridPoint& p : v)
            p = g.point();
        const GridPoint p = g.point();
        bool on_boundary = false;
        for (size_t i = 0; i < v.size(); ++i)
            on_boundary = on_boundary || On_Segment(p, v[i], v[(i + 1) % v.size()]);
        // Points on an edge are settled by the half-open rule tested above, which the parity
        // reference does not model.
        if (on_boundary)
            continue;
        ++compared;
        const bool expected = Reference_Inside(p, v);
        inside += expected;
        const TXYArray xy = To_XY(v);
        ASSERT_EQ(Point_In_Polygon(p.xy(), xy, static_cast<int>(xy.size())), expected) << "case " << n;
    }
    EXPECT_GT(compared, 2900);
    EXPECT_GT(inside, 300);
}

TEST(PointInTriangle, AgreesWithExactOrientation)
{
    EXPECT_FALSE(Point_In_Triangle(0, 0, 4, 0, 0, 4, 0, 0));  // vertex
    EXPECT_FALSE(Point_In_Triangle(0, 0, 4, 0, 0, 4, 2, 0));  // edge
    EXPECT_TRUE(Point_In_Triangle(0, 0, 4, 0, 0, 4, 1, 1));
    // With all corners on one point each orientation is 0. The three signs agree, and so any point
    // counts as inside; callers must rule out such triangles themselves if that matters.
    EXPECT_TRUE(Point_In_Triangle(1, 1, 1, 1, 1, 1, 7, 7));  // all on one point
    Grid g(8);
    for (int n = 0; n < 4000; ++n) {
        const GridPoint a = g.point(), b = g.point(), c = g.point(), p = g.point();
        const int s1 = Sgn(Orient(a, b, p)), s2 = Sgn(Orient(b, c, p)), s3 = Sgn(Orient(c, a, p));
        // Equal signs accept both orders of the corners. A point on an edge has one sign 0, which
        // differs from the others in a proper triangle, so it is outside.
        const bool expected = s1 == s2 && s2 == s3;
        const xy_type A = a.xy(), B = b.xy(), C = c.xy(), P = p.xy();
        ASSERT_EQ(Point_In_Triangle(A.X, A.Y, B.X, B.Y, C.X, C.Y, P.X, P.Y), expected) << "case " << n;
    }
}

TEST(PolygonOrientation, AgreesWithExactShoelace)
{
    Grid g(4);
    for (int n = 0; n < 3000; ++n) {
        std::vector<GridPoint> v(static_cast<size_t>(g.count(3, 10)));
        for (GridPoint& p : v)
            p = g.point();
        std::int64_t sum = 0;
        for (size_t i = 0; i < v.size(); ++i) {
            const GridPoint& a = v[i];
            const GridPoint& b = v[(i + 1) % v.size()];
            // Shoelace sum, twice the signed area and positive for counterclockwise order. The
            // unit square from (0,0) by way of (1,0) gives 0 + 1 + 1 + 0 = 2.
            sum += a.x * b.y - b.x * a.y;
        }
        const TXYArray xy = To_XY(v);
        const int n_v = static_cast<int>(xy.size());
        ASSERT_EQ(Polygon_Orientation(n_v, xy), Sgn(sum)) << "case " << n;
        const TXYArray cw = Clockwise_Polygon(n_v, xy);
        ASSERT_EQ(cw.size(), xy.size());
        // With zero area there is no direction to turn round, so just the vertex count is checked
        // then.
        if (sum != 0) {
            EXPECT_EQ(Polygon_Orientation(n_v, cw), -1);
        }
    }
}

TEST(PolygonOrientation, ConcaveVertexOfClockwisePolygons)
{
    EXPECT_EQ(First_Concave_Vertex({{0, 0}, {0, 1}, {1, 0}}), -1);
    EXPECT_EQ(First_Concave_Vertex({{0, 0}, {0, 1}, {1, 1}, {1, 0}}), -1);
    // L shape, clockwise with Y up; the inner corner is (1, 1).
    const TXYArray l = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    ASSERT_EQ(Polygon_Orientation(6, l), -1);
    // The result is a vertex index, -1 meaning that there is none. At (1, 1) the path turns left,
    // while a clockwise outline turns right at its other corners.
    EXPECT_EQ(First_Concave_Vertex(l), 3);
    // Rotating the start moves the answer with it, including the wrap-around triple.
    EXPECT_EQ(First_Concave_Vertex({{1, 1}, {2, 1}, {2, 0}, {0, 0}, {0, 2}, {1, 2}}), 0);
    const TXYArray ccw = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const TXYArray cw = Clockwise_Polygon(4, ccw);
    // The order is reversed as a whole, so the last vertex, (0, 1), now comes first.
    EXPECT_EQ(cw.front().X, 0);
    EXPECT_EQ(cw.front().Y, 1);
    EXPECT_EQ(Polygon_Orientation(4, cw), -1);
}

TEST(PointTests, DistancesAndSpans)
{
    EXPECT_DOUBLE_EQ(Point_Line_Distance({0, 0}, {10, 0}, {3, 4}), 4);
    EXPECT_DOUBLE_EQ(Int_Point_Line_Distance({0, 0}, {0, 10}, {-3, 4}), 3);
    // The distance is to the endless line: x = 30 is far beyond the end at 10 and still counts as
    // near. A limit to the segment needs the span test below.
    EXPECT_TRUE(Point_Near_Line({0, 0}, {10, 0}, {30, 1}, 1));
    // The tolerance is inclusive, so a distance of exactly 2 is near and 3 is not.
    EXPECT_TRUE(Int_Point_Near_Line({0, 0}, {10, 0}, {5, 2}, 2));
    EXPECT_FALSE(Int_Point_Near_Line({0, 0}, {10, 0}, {5, 3}, 2));
    EXPECT_TRUE(Collinear_Within({0, 0}, {2, 2}, {5, 5.0000001}, 1e-6));
    EXPECT_TRUE(Point_Within_Segment_Span({0, 0}, {100, 1}, {50, 70}));   // mostly horizontal: X only
    EXPECT_FALSE(Point_Within_Segment_Span({0, 0}, {100, 1}, {150, 0}));
    EXPECT_FALSE(Point_Within_Segment_Span({0, 0}, {5, 5}, {2, 6}));      // diagonal: both
    EXPECT_TRUE(Point_On_Segment({5, 0}, {0, 0}, {10, 0}));
    EXPECT_FALSE(Point_On_Segment({11, 0}, {0, 0}, {10, 0}));
    EXPECT_TRUE(Point_On_Segment({1.5, 1.5}, {0, 0}, {3, 3}));

    const TRect r{0, 0, 10, 5};
    // The right and bottom edges belong to the rectangle here.
    EXPECT_TRUE(Point_In_Int_Rect(TPoint{10, 5}, r));
    EXPECT_FALSE(Point_In_Int_Rect(11, 5, r));
    EXPECT_TRUE(Point_Near_Int_Rect(12, 5, r, 2));
    EXPECT_FALSE(Point_Near_Int_Rect(TPoint{13, 5}, r, 2));
    // The sides are swapped where needed, so that Left <= Right and Top <= Bottom: 10, 8, 2, 1
    // becomes 2, 1, 10, 8.
    const TRect n = Normalize_Int_Rect({10, 8, 2, 1});
    EXPECT_EQ(n.Left, 2);
    EXPECT_EQ(n.Top, 1);
    EXPECT_EQ(n.Right, 10);
    EXPECT_EQ(Offset_Int_Rect(n, 3, -1).Bottom, 7);
    EXPECT_TRUE(Point_In_Rectangle({1, 1}, New_Rectangle(0, 0, 1, 1)));
}

TEST(PerpendicularFoot, FeetAndStations)
{
    double fx = 0, fy = 0;
    // A diagonal foot is exact to double precision.
    EXPECT_TRUE(Perpendicular_Foot(0, 0, 1000, 1000, 1000, 0, fx, fy));
    EXPECT_NEAR(fx, 500, 1e-10);
    EXPECT_NEAR(fy, 500, 1e-10);
    // A nearly horizontal leg far from the origin keeps its digits too.
    EXPECT_TRUE(Perpendicular_Foot(500000, 4400000, 500400, 4400000.001, 500200, 4400050, fx, fy));
    // The foot lies at the fraction (200 * 400 + 50 * 0.001) / 400^2 = 0.5000003125 of the leg, so
    // x is 500000 + 200.000125. Multiplying out the full coordinates could lose these small
    // digits.
    EXPECT_NEAR(fx, 500200.000125, 1e-6);
    EXPECT_NEAR(fy, 4400000.0005, 1e-6);
    EXPECT_TRUE(Perpendicular_Foot(3, 0, 3, 10, 7, 4, fx, fy));  // vertical
    EXPECT_EQ(fx, 3);
    EXPECT_EQ(fy, 4);
    // False means that the foot falls outside the segment, but the foot on the extended line, (12,
    // 2), is still written.
    EXPECT_FALSE(Perpendicular_Foot(0, 2, 10, 2, 12, 9, fx, fy));  // horizontal, beyond the end
    EXPECT_EQ(fx, 12);
    EXPECT_EQ(fy, 2);

    struct Case {
        double px, py, station;
        bool on;
    };
    // The station is the distance along the segment from its first end, and it is also given for
    // points off the ends. A little overshoot is tolerated: 10.04 counts as on, 12 does not.
    for (const Case& c : {Case{5, 3, 5, true}, Case{-2, 1, -2, false}, Case{10.04, 0, 10.04, true},
                          Case{12, 0, 12, false}}) {
        // Starting from the wrong answer makes the check fail if the routine leaves the flag
        // unset.
        bool on = !c.on;
        double station = 0, z = 0;
        Station_On_Segment(0, 0, 10, 0, c.px, c.py, 7, on, station, z);
        EXPECT_EQ(on, c.on) << c.px;
        EXPECT_NEAR(station, c.station, 1e-12) << c.px;
        EXPECT_EQ(z, 7);
    }
}

TEST(Space, SegmentsTetrahedraAndBoxes)
{
    double d = -1;
    EXPECT_TRUE(Distance_To_Segment_3D({0, 0, 0}, {10, 0, 0}, {5, 3, 4}, d));
    EXPECT_DOUBLE_EQ(d, 5);
    // The point is 1 before the start, so its foot is not on the segment and the result is false,
    // however near it is.
    EXPECT_FALSE(Distance_To_Segment_3D({0, 0, 0}, {10, 0, 0}, {-1, 0, 0}, d));
    EXPECT_TRUE(Point_Near_Segment_3D({0, 0, 0}, {10, 0, 0}, 5, xyz_type{5, 3, 4}));
    EXPECT_FALSE(Point_Near_Segment_3D({0, 0, 0}, {10, 0, 0}, 4.9, xyzg_type{5, 3, 4, 0}));
    EXPECT_TRUE(Segment_Near_Box({-5, 0, 0}, {5, 0, 0}, 0.1, -1, 1, -1, 1, -1, 1));  // centre
    // The corner (1, 19.5) is sqrt(1 + 0.25) = 1.118 from the segment, within 1.2, while the
    // centre (0, 18.75) is 1.25 away. Testing the centre alone would miss this box.
    EXPECT_TRUE(Segment_Near_Box({0, 20, 0}, {0, 20, 2}, 1.2, -1, 1, 18, 19.5, 0, 2));  // a corner, not the centre
    EXPECT_FALSE(Segment_Near_Box({0, 20, 0}, {0, 30, 0}, 1, -10, -5, 0, 1, 0, 1));
    EXPECT_TRUE(XYZ_In_Box({0, 0, 0}, {1, 1, 1}, {1, 0, 0.5}));
    // The ends may come in either order, and a difference of 1e-8 is ignored.
    EXPECT_TRUE(Same_Segment_3D({0, 0, 0}, {1, 1, 1}, {1, 1, 1.00000001}, {0, 0, 0}));

    const xyz_type A{0, 0, 0}, B{3, 0, 0}, C{0, 3, 0}, D{0, 0, 3};
    // Three legs of 3 at right angles: 3 * 3 * 3 / 6 = 4.5.
    EXPECT_NEAR(Tetrahedron_Volume(A, B, C, D), 4.5, 1e-9);
    EXPECT_EQ(Point_In_Tetrahedron({0.75, 0.75, 0.75}, A, B, C, D), 1);
    EXPECT_EQ(Point_In_Tetrahedron({5, 5, 5}, A, B, C, D), 0);
    // Just outside the face B-C-D, within 0.1 % of the volume, and further out.
    EXPECT_EQ(Point_In_Tetrahedron({1, 1, 1.001}, A, B, C, D), 1);
    // Joining the point to the four faces gives volumes that add up to 1 + 2 * 0.1 / 3 = 1.067
    // times the whole, against 1.00067 for the point before, which is still under the 0.1 %
    // allowed.
    EXPECT_EQ(Point_In_Tetrahedron({1, 1, 1.1}, A, B, C, D), 0);
    // All four corners have z = 0, so there is no volume to judge by; -1 keeps this apart from a
    // plain outside, 0.
    EXPECT_EQ(Point_In_Tetrahedron({0.5, 0.5, 0.5}, A, B, C, {1, 1, 0}), -1);  // flat
}

// Random tetrahedra against barycentric coordinates by Cramer's rule.
TEST(Space, PointInTetrahedronAgreesWithBarycentric)
{
    Grid g(9);
    int inside = 0;
    for (int n = 0; n < 2000; ++n) {
        xyz_type v[4], p{g.real(0, 10), g.real(0, 10), g.real(0, 10)};
        for (xyz_type& q : v)
            q = {g.real(0, 10), g.real(0, 10), g.real(0, 10)};
        const auto det = [](const xyz_type& a, const xyz_type& b, const xyz_type& c) {
            return Dot_Product(a, Cross_Product(b, c));
        };
        const xyz_type e1 = XYZ_Subtract(v[1], v[0]), e2 = XYZ_Subtract(v[2], v[0]), e3 = XYZ_Subtract(v[3], v[0]);
        const xyz_type w = XYZ_Subtract(p, v[0]);
        // Six times the signed volume; the sign depends on the order of the corners and cancels in
        // the quotients below.
        const double D = det(e1, e2, e3);
        if (std::fabs(D) / 6 < 0.5)
            continue;  // too flat for a clear answer
        // Each coordinate is the determinant with w in place of one edge, divided by D. The point
        // is inside when all four, which sum to 1, are positive.
        const double l1 = det(w, e2, e3) / D, l2 = det(e1, w, e3) / D, l3 = det(e1, e2, w) / D;
        const double l0 = 1 - l1 - l2 - l3;
        // The routine accepts points slightly outside a face, so those within 0.01 of one are left
        // out.
        if (std::min({std::fabs(l0), std::fabs(l1), std::fabs(l2), std::fabs(l3)}) < 0.01)
            continue;
        const bool expected = l0 > 0 && l1 > 0 && l2 > 0 && l3 > 0;
        inside += expected;
        ASSERT_EQ(Point_In_Tetrahedron(p, v[0], v[1], v[2], v[3]), expected ? 1 : 0) << "case " << n;
        EXPECT_NEAR(Tetrahedron_Volume(v[0], v[1], v[2], v[3]), std::fabs(D) / 6, 1e-6 * std::fabs(D));
    }
    EXPECT_GT(inside, 20);
}

// ------------------------------------------------------------ vectors, planes, triangles

TEST(Vectors, AlgebraAndDeterminants)
{
    const xyz_type c = Cross_Product({1, 0, 0}, {0, 1, 0});
    EXPECT_EQ(c.Z, 1);
    EXPECT_EQ(Cross_Product_3({0, 1, 0}, {0, 0, 1}).X, 1);
    EXPECT_EQ(Dot_Product({1, 2, 3}, {4, 5, 6}), 32);
    const xyz_type n = Normalize_XYZ({3, 0, 4});
    EXPECT_DOUBLE_EQ(n.X, 0.6);
    EXPECT_EQ(Normalize_XYZ({1e-4, 0, 0}).X, 1e-4);  // counts as zero length
    // A left turn gives -1 here, the opposite of the sign that Orient above returns for the same
    // points.
    EXPECT_EQ(Turn_Sign({0, 0}, {1, 0}, {1, 1}), -1);
    EXPECT_EQ(Turn_Sign({0, 0}, {1, 0}, {2, 0}), 0);
    EXPECT_TRUE(Left_Of_Line({0, 1}, {0, 0}, {1, 0}));
    EXPECT_FALSE(Left_Of_Line({0, -1}, {0, 0}, {1, 0}));
    EXPECT_EQ(Cross_2D(1, 2, 3, 4), -2);

    EXPECT_DOUBLE_EQ(Det3(New_Matrix3(2, 0, 1, 1, 3, 2, 1, 1, 3)), 12);
    EXPECT_DOUBLE_EQ(Det4(New_Matrix4({1, 2, 3, 4, 5, 6, 7, 8, 2, 6, 4, 8, 3, 1, 1, 2})), 72);
    // det(I + 1 * 1^T) = 1 + 5 for the 5x5 case.
    std::array<double, 25> m{};
    // Stepping by 6 through 25 values hits the diagonal of a 5x5 matrix: 0, 6, 12, 18, 24. The
    // matrix is symmetric, so the result does not depend on row or column order.
    for (int i = 0; i < 25; ++i)
        m[i] = (i % 6 == 0) ? 2 : 1;
    EXPECT_DOUBLE_EQ(Det5(New_Matrix5(m)), 6);
    xyz_type mid{};
    Midpoint_XYZ({0, 2, 4}, {2, 4, 8}, mid);
    EXPECT_EQ(mid.Z, 6);
}

TEST(Planes, UpdipWorkedExamples)
{
    struct Case {
        xyz_type a, b, c;
        double azimuth, dip, strike, dip_direction;
    };
    // The first plane falls one unit per unit east: it dips 45 towards 90, and up-dip is 270.
    // Strike is up-dip plus 90 and may come out as 360 instead of 0. Where no plane can be formed,
    // -1e27 stands for no result. A vertical plane is reported with a dip of 1.569 radians, just
    // short of 90 degrees.
    const Case cases[] = {
        {{0, 0, 0}, {1, 0, -1}, {0, 1, 0}, 270, 45, 360, 90},
        {{0, 0, 5}, {1, 0, 5}, {0, 1, 5}, 0, 0, 90, 180},                    // horizontal
        {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, -1e27, -1e27, -1e27, -1e27},       // collinear
        {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, 0, 1.569 * Rad_To_Deg, 90, 180},     // vertical: 89.8971
        {{0, 0, -1e27}, {1, 0, 0}, {0, 1, 0}, -1e27, -1e27, -1e27, -1e27},  // missing Z
    };
    for (const Case& c : cases) {
        double az = 0, dip = 0, strike = 0, dd = 0, d2 = 0;
        Three_Point_Updip(c.a, c.b, c.c, az, dip);
        Three_Point_Strike(c.a, c.b, c.c, d2, strike);
        Three_Point_Dip_Direction(c.a, c.b, c.c, d2, dd);
        EXPECT_NEAR(dip, c.dip, 1e-9) << c.b.X << "," << c.b.Y << "," << c.b.Z;
        EXPECT_NEAR(d2, c.dip, 1e-9);
        EXPECT_NEAR(az, c.azimuth, 1e-9) << c.b.Z;
        EXPECT_NEAR(strike, c.strike, 1e-9) << c.b.Z;
        EXPECT_NEAR(dd, c.dip_direction, 1e-9) << c.b.Z;
    }
}

// Up-dip direction and dip against the gradient of the plane's z.
TEST(Planes, UpdipAgreesWithGradient)
{
    Grid g(21);
    for (int n = 0; n < 2000; ++n) {
        xyz_type p[3];
        for (xyz_type& q : p)
            q = {g.real(0, 100), g.real(0, 100), g.real(-20, 20)};
        const double ux = p[1].X - p[0].X, uy = p[1].Y - p[0].Y, uz = p[1].Z - p[0].Z;
        const double vx = p[2].X - p[0].X, vy = p[2].Y - p[0].Y, vz = p[2].Z - p[0].Z;
        const double det = ux * vy - uy * vx;
        // A small horizontal area means nearly collinear or steep points, for which the gradient
        // is poorly determined.
        if (std::fabs(det) < 50)
            continue;
        // Solves gx * ux + gy * uy = uz and the same for v by Cramer's rule; the result is the
        // slope of z along X and Y, pointing up-dip.
        const double gx = (uz * vy - uy * vz) / det, gy = (ux * vz - uz * vx) / det;
        const double grad = std::hypot(gx, gy);
        if (grad < 1e-3 || grad > 50)
            continue;
        double az = 0, dip = 0;
        Three_Point_Updip(p[0], p[1], p[2], az, dip);
        EXPECT_NEAR(dip, std::atan(grad) * Rad_To_Deg, 1e-7) << "case " << n;
        // East goes in as the first argument and north as the second, which turns the usual angle
        // into an azimuth clockwise from north.
        double expected = std::atan2(gx, gy) * Rad_To_Deg;
        if (expected < 0)
            expected += 360;
        double diff = std::fabs(az - expected);
        // Azimuths wrap at 360: 359.9 and 0.1 differ by 0.2, not by 359.8.
        diff = std::min(diff, 360 - diff);
        EXPECT_LT(diff, 1e-7) << "case " << n;

        double a = 0, b = 0, c = 0, d = 0;
        Plane_From_Three_Points(p[0], p[1], p[2], a, b, c, d);
        const double x = g.real(0, 100), y = g.real(0, 100);
        EXPECT_NEAR(Plane_Z_At(a, b, c, d, x, y), p[0].Z + gx * (x - p[0].X) + gy * (y - p[0].Y), 1e-8);
    }
}

TEST(Planes, PlanesTrianglesAndAreas)
{
    double a = 0, b = 0, c = 0, d = 0;
    // The two angles are the dip direction, 90 for east, and the dip. At 45 degrees z falls by 1
    // per unit east, from 10 to 9, and y plays no part.
    Plane_From_Dip({0, 0, 10}, 90, 45, a, b, c, d);
    // Dipping east at 45: one unit east lies one unit lower.
    EXPECT_NEAR(Plane_Z_At(a, b, c, d, 1, 7), 9, 1e-12);
    Plane_From_Three_Points({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, a, b, c, d);
    // A vertical plane has no single z above a point, so the no-result value comes back.
    EXPECT_EQ(Plane_Z_At(a, b, c, d, 1, 1), -1e27);

    EXPECT_DOUBLE_EQ(Triangle_Area_3D({0, 0, 0}, {1, 0, 0}, {0, 1, 0}), 0.5);
    EXPECT_DOUBLE_EQ(Triangle_Area_3D({0, 0, 0}, {0, 1, 0}, {0, 0, 1}), 0.5);
    EXPECT_EQ(Triangle_Area_3D({0, 0, 0}, {1, 1, 1}, {2, 2, 2}), 0);
    EXPECT_NEAR(Triangle_Area_XY(0, 0, 4, 0, 0, 3), 6, 1e-12);

    double z = 0;
    const xyz_type A{0, 0, 0}, B{10, 0, 10}, C{0, 10, 20};
    EXPECT_TRUE(Triangle_Z_At_Point(A, B, C, {2, 3}, z));
    // The corners define z = x + 2y, so (2, 3) gives 8.
    EXPECT_NEAR(z, 2 + 2 * 3, 1e-12);
    EXPECT_TRUE(Triangle_Z_At_Point(A, B, C, {5, 0}, z));  // on edge A-B
    EXPECT_NEAR(z, 5, 1e-12);
    EXPECT_FALSE(Triangle_Z_At_Point(A, B, C, {20, 20}, z));
}

// ------------------------------------------------------------ outlines and rotations

TEST(Ribbon, WorkedExamples)
{
    struct Case {
        TXYArray line;
        double d;
        TXYArray outline;
    };
    // The outline runs along the right side and returns along the left. At the bend from east to
    // north the right-hand lines y = -1 and x = 11 meet at (11, -1), and the left-hand ones at (9,
    // 1). A single point or a half-width of 1e-8 gives no outline at all.
    const Case cases[] = {
        {{{0, 0}, {10, 0}}, 1, {{0, -1}, {10, -1}, {10, 1}, {0, 1}}},
        {{{0, 0}, {10, 0}, {10, 10}}, 1, {{0, -1}, {11, -1}, {11, 10}, {9, 10}, {9, 1}, {0, 1}}},
        // A negative half-width swaps the sides; the joins are found all the same.
        {{{0, 0}, {10, 0}, {10, 10}}, -1, {{0, 1}, {9, 1}, {9, 10}, {11, 10}, {11, -1}, {0, -1}}},
        {{{0, 0}}, 1, {}},
        {{{0, 0}, {10, 0}}, 1e-8, {}},
    };
    for (const Case& c : cases) {
        const TXYArray out = Polyline_Ribbon(c.line, c.d);
        ASSERT_EQ(out.size(), c.outline.size()) << c.line.size() << " " << c.d;
        for (size_t i = 0; i < out.size(); ++i) {
            EXPECT_NEAR(out[i].X, c.outline[i].X, 1e-9) << "vertex " << i << " d " << c.d;
            EXPECT_NEAR(out[i].Y, c.outline[i].Y, 1e-9) << "vertex " << i << " d " << c.d;
        }
    }
    XY_Line_Type l{0, 0, 10, 0};
    Extend_Segment(l, 2);
    EXPECT_NEAR(l.x1, -2, 1e-12);
    EXPECT_NEAR(l.x2, 12, 1e-12);
}

TEST(Rotations, TurnsAndDiscs)
{
    double x = 0, y = 10;
    Rotate_Point_About(0, 0, 90, x, y);  // north turns clockwise to east
    EXPECT_NEAR(x, 10, 1e-12);
    EXPECT_NEAR(y, 0, 1e-12);
    double x1 = 0, y1 = 0, x2 = 5, y2 = 5;
    // Half a turn about (5, 0) takes (0, 0) to (10, 0) and (5, 5) to (5, -5).
    Rotate_Two_Points_About(5, 0, 180, x1, y1, x2, y2);
    EXPECT_NEAR(x1, 10, 1e-12);
    EXPECT_NEAR(y2, -5, 1e-12);
    double rx1 = 0, ry1 = 0, rx2 = 0, ry2 = 0;
    // The turn here is counterclockwise and takes (1, 0) to (0, 1), unlike Rotate_Point_About,
    // which turns clockwise by the angle given.
    Rotate_Two_Points(1, 0, 0, 1, 0, rx1, ry1, rx2, ry2);  // azimuth 0 is a quarter turn
    EXPECT_NEAR(rx1, 0, 1e-12);
    EXPECT_NEAR(ry1, 1, 1e-12);
    EXPECT_NEAR(rx2, -1, 1e-12);

    double px = 1, py = 0, pz = 0;
    // The turn about Z comes first and moves the point from the X to the Y axis; the turn about X
    // then lifts it to Z. In the other order it would end on the Y axis.
    Rotate_XYZ_ZX(px, py, pz, 90, 90);
    EXPECT_NEAR(px, 0, 1e-12);
    EXPECT_NEAR(py, 0, 1e-12);
    EXPECT_NEAR(pz, 1, 1e-12);
    Translate_XYZ(px, py, pz, 1, 2, 3);
    EXPECT_NEAR(pz, 4, 1e-12);

    // The point is above the disc of radius 5, so the distance is just its height, 3.
    EXPECT_NEAR(Disc_Distance(1, 1, 3, 0, 0, 0, 0, 0, 5), 3, 1e-12);
    EXPECT_NEAR(Disc_Distance(8, 0, 4, 0, 0, 0, 0, 0, 5), 5, 1e-12);  // 3 beyond the rim, 4 above
    EXPECT_NEAR(Disc_Distance(0, 0, 7, 0, 0, 0, 0, 90, 5), 2, 1e-12);  // on edge: 7 out in its plane
}

// Points on the axis stay, lengths stay, the turn is clockwise seen from above, and it varies
// smoothly with the plunge up to a vertical axis.
TEST(Rotations, AboutAnAxis)
{
    Grid g(31);
    for (int n = 0; n < 500; ++n) {
        const double az = g.real(0, 360), plunge = g.real(-89, 90), angle = g.real(-180, 180);
        xyz_type axis{};
        // Inclination counts upward and plunge downward, hence the minus sign. The vector lies on
        // the rotation axis, so the turn must leave it where it is.
        Vector_From_Azimuth_Inclination(az, -plunge, 3, axis);
        double x = axis.X, y = axis.Y, z = axis.Z;
        Rotate_About_Axis(x, y, z, az, plunge, angle);
        ASSERT_NEAR(x, axis.X, 1e-9) << az << " " << plunge;
        ASSERT_NEAR(y, axis.Y, 1e-9) << az << " " << plunge;
        ASSERT_NEAR(z, axis.Z, 1e-9) << az << " " << plunge;
        const xyz_type p{g.real(-5, 5), g.real(-5, 5), g.real(-5, 5)};
        x = p.X, y = p.Y, z = p.Z;
        Rotate_About_Axis(x, y, z, az, plunge, angle);
        EXPECT_NEAR(std::sqrt(x * x + y * y + z * z), std::sqrt(Dot_Product(p, p)), 1e-9);
        // The angle between the point and the axis is kept.
        EXPECT_NEAR(x * axis.X + y * axis.Y + z * axis.Z, Dot_Product(p, axis), 1e-9);
    }
    double x = 0, y = 1, z = 0;
    // With a plunge of 90 the axis is vertical, and a clockwise quarter turn takes north to east.
    Rotate_About_Axis(x, y, z, 0, 90, 90);
    EXPECT_NEAR(x, 1, 1e-12);
    EXPECT_NEAR(y, 0, 1e-12);
    double x2 = 0, y2 = 1, z2 = 0;
    Rotate_About_Axis(x2, y2, z2, 0, 89.9999, 90);
    // Tipping the axis by 0.0001 degrees, about 1.7e-6 radians, may move the result only by that
    // order. A jump near the vertical would exceed the tolerance.
    EXPECT_NEAR(x2, 1, 1e-5);
    EXPECT_NEAR(y2, 0, 1e-5);
    double x3 = 0, y3 = 1, z3 = 0;
    Rotate_About_Axis(x3, y3, z3, 0, -89.9999, 90);  // the same line pointing up
    EXPECT_NEAR(x3, 1, 1e-5);
}
