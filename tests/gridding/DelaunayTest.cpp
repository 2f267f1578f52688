/*
 * Builds triangulations through TDelaunay and checks them against measures worked out separately
 * from it. Points go in through Add_Point, which merges near duplicates, and Create_TIN then turns
 * Points into triangles, so it has to run again after Points changes. Points starts with three
 * entries that are not data, so data indices begin at 3 in the checks. Coverage is judged by
 * comparing the summed triangle area with a convex hull area, the Delaunay property by an empty
 * circumcircle test, and the exact triangles by comparison with qhull through scipy. Further tests
 * cover corner points, subdivision and building from TParticles.
 */
#include "gridding/Delaunay.h"

#include "Model_Test_Support.h"
#include "datasheet/Particle_Core.h"
#include "tests/common/Outside_Tools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <fstream>
#include <random>
#include <set>
#include <sstream>

namespace {

using TTri = std::array<std::int32_t, 3>;

// A set makes two networks comparable whatever order their triangles come in. The corner order
// inside a triple still counts, so comparisons rely on the ascending order that
// SmallAndDegenerateSets checks.
std::set<TTri> Index_Set(const TDelaunay& d)
{
    std::set<TTri> s;
    const auto& k = d.TIN_Indices();
    for (std::size_t i = 0; i + 2 < k.size(); i += 3) s.insert({k[i], k[i + 1], k[i + 2]});
    return s;
}

// Half the absolute cross product of two sides, so the winding of the corners does not matter:
// (0,0), (4,0), (0,4) gives |4*4 - 0*0| / 2 = 8.
double Area(const triangle_type& t)
{
    return std::fabs((t.x2 - t.x1) * (t.y3 - t.y1) - (t.x3 - t.x1) * (t.y2 - t.y1)) / 2;
}

double Total_Area(const TDelaunay& d)
{
    double a = 0;
    for (const triangle_type& t : d.TIN) a += Area(t);
    return a;
}

// Area of the convex hull (monotone chain).
double Hull_Area(std::vector<std::array<double, 2>> p)
{
    // The chain needs its points in x, then y order, and std::unique drops equal neighbours only,
    // so the sort has to come first.
    std::sort(p.begin(), p.end());
    p.erase(std::unique(p.begin(), p.end()), p.end());
    if (p.size() < 3) return 0;
    auto cross = [](const auto& o, const auto& a, const auto& b) {
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0]);
    };
    std::vector<std::array<double, 2>> h(2 * p.size());
    std::size_t k = 0;
    // Lower hull from left to right. Popping on a cross product of 0 as well as on negative ones
    // drops points in the middle of a straight edge.
    for (std::size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && cross(h[k - 2], h[k - 1], p[i]) <= 0) --k;
        h[k++] = p[i];
    }
    // The upper hull runs back from right to left. Starting t at k + 1 stops the popping from
    // eating into the finished lower hull.
    for (std::size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(h[k - 2], h[k - 1], p[i - 1]) <= 0) --k;
        h[k++] = p[i - 1];
    }
    // The second pass ends on the starting point again, so the last entry is a repeat and is cut
    // off before the shoelace sum.
    h.resize(k - 1);
    double a = 0;
    for (std::size_t i = 0; i < h.size(); ++i) {
        const auto& u = h[i];
        const auto& v = h[(i + 1) % h.size()];
        a += u[0] * v[1] - v[0] * u[1];
    }
    return std::fabs(a) / 2;
}

// Rows are x, y, z, and G is set to 0. Near duplicates merge in Add_Point, so a row's index does
// not always give its place in Points.
TDelaunay Build(const std::vector<std::array<double, 3>>& pts)
{
    TDelaunay d;
    for (const auto& p : pts) d.Add_Point(p[0], p[1], p[2], 0);
    d.Create_TIN();
    return d;
}

// No data point strictly inside any triangle's circumcircle (relative tolerance).
bool Empty_Circles(const TDelaunay& d)
{
    for (const triangle_type& t : d.TIN) {
        const double ax = t.x1, ay = t.y1, bx = t.x2, by = t.y2, cx = t.x3, cy = t.y3;
        // m is four times the signed area and must not be 0. The centre (ux, uy) is measured from
        // the first corner, which keeps the numbers small for far-off coordinates. For (0,0),
        // (4,0), (0,4): m = 32, centre (2, 2), r2 = 8.
        const double m = 2 * ((bx - ax) * (cy - ay) - (cx - ax) * (by - ay));
        const double b2 = (bx - ax) * (bx - ax) + (by - ay) * (by - ay);
        const double c2 = (cx - ax) * (cx - ax) + (cy - ay) * (cy - ay);
        const double ux = ((cy - ay) * b2 - (by - ay) * c2) / m, uy = ((bx - ax) * c2 - (cx - ax) * b2) / m;
        const double r2 = ux * ux + uy * uy;
        // Starts at 3 to pass over the leading entries that are not data. A triangle's own corners
        // are tested too; they lie on the circle, and the 1e-9 margin keeps rounding from counting
        // them, or cocircular neighbours, as inside.
        for (std::size_t i = 3; i < d.Points.size(); ++i) {
            const double dx = d.Points[i].X - ax - ux, dy = d.Points[i].Y - ay - uy;
            if (dx * dx + dy * dy < r2 * (1 - 1e-9)) return false;
        }
    }
    return true;
}

// A python3 that has scipy, or empty.
std::string Scipy_Python(const std::string& log)
{
    for (const std::string py : {VN_PYTHON3}) {
        TProcess_Options o;
        o.Log_File = log;
        o.Timeout_Ms = 30000;
        // Importing the module is the probe: an interpreter that is missing, lacks scipy or
        // exceeds the timeout does not finish with exit code 0.
        const TProcess_Outcome r = Run_Process_Args(py, {"-c", "import scipy.spatial"}, o);
        if (r.Finished && r.Exit_Code == 0) return py;
    }
    return {};
}

}  // namespace

TEST(Delaunay, AddPointMergesNearDuplicatesPairwise)
{
    TDelaunay d;
    d.Add_Point(10, 20, 1, 4);
    d.Add_Point(10 + 5e-8, 20 + 5e-8, 3, 8);  // merged: (1+3)/2, (4+8)/2
    ASSERT_EQ(d.Points.size(), 4u);
    EXPECT_DOUBLE_EQ(d.Points[3].Z, 2);
    EXPECT_DOUBLE_EQ(d.Points[3].G, 6);
    d.Add_Point(10 - 5e-8, 20, 6, 0);  // averaged with the mean, not by count
    ASSERT_EQ(d.Points.size(), 4u);
    // (2 + 6) / 2 = 4, whereas a true mean of 1, 3 and 6 would be 3.33.
    EXPECT_DOUBLE_EQ(d.Points[3].Z, 4);
    d.Add_Point(10 + 2e-7, 20, 9, 0);  // beyond the tolerance in X: a point of its own
    EXPECT_EQ(d.Points.size(), 5u);
    // The first of several candidates takes the value.
    d.Add_Point(10 + 1e-7, 20, 100, 0);
    // The new point lies 1e-7 from both x = 10 and x = 10 + 2e-7, so either could take it. The
    // earlier one does: (4 + 100) / 2 = 52, and the later keeps its 9.
    EXPECT_DOUBLE_EQ(d.Points[3].Z, 52);
    EXPECT_DOUBLE_EQ(d.Points[4].Z, 9);
}

TEST(Delaunay, SmallAndDegenerateSets)
{
    EXPECT_TRUE(Build({{0, 0, 0}, {1, 1, 0}, {2, 2, 0}}).TIN.empty());      // collinear
    EXPECT_TRUE(Build({{5, 5, 1}, {5, 5, 2}, {5, 5, 3}, {5, 5, 4}}).TIN.empty());  // one location
    EXPECT_TRUE(Build({}).TIN.empty());

    // The four corners are cocircular, so either diagonal is a valid answer; the checks therefore
    // use the count and the area, not particular triangles.
    TDelaunay sq = Build({{0, 0, 1}, {10, 0, 2}, {10, 10, 3}, {0, 10, 4}});
    ASSERT_EQ(sq.TIN.size(), 2u);
    EXPECT_DOUBLE_EQ(Total_Area(sq), 100);
    // Corners in ascending point order, values carried.
    for (const auto& t : Index_Set(sq)) EXPECT_TRUE(t[0] < t[1] && t[1] < t[2]);
    for (const triangle_type& t : sq.TIN) {
        EXPECT_TRUE(t.z1 < t.z2 && t.z2 < t.z3);  // z grows with the point order here
    }
    // Exact duplicates put into Points directly, and missing coordinates, take no part.
    TDelaunay dup = Build({{0, 0, 1}, {10, 0, 2}, {10, 10, 3}, {0, 10, 4}});
    // Pushing into Points bypasses the merging in Add_Point, so Create_TIN itself has to leave
    // these entries out. Build has already filled TIN once, so the count of 2 also shows that a
    // second call replaces the triangles instead of adding to them.
    dup.Points.push_back(TPt{10, 10, 9, 0});
    dup.Points.push_back(TPt{0, 0, 9, 0});
    dup.Points.push_back(TPt{No_Data_Value, 5, 9, 0});
    dup.Create_TIN();
    EXPECT_EQ(dup.TIN.size(), 2u);
    EXPECT_DOUBLE_EQ(Total_Area(dup), 100);
    // Collinear points in front of the first non-collinear one are still triangulated.
    TDelaunay line = Build({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {1.5, 2, 0}});
    // Three base pieces of length 1 share the apex at height 2, so each triangle has area 1.
    EXPECT_EQ(line.TIN.size(), 3u);
    EXPECT_DOUBLE_EQ(Total_Area(line), 3);
}

// Every hull triangle is kept: the triangles cover the convex hull exactly, also for flat
// hull triangles whose circumcircles reach far beyond the data.
TEST(Delaunay, CoversTheConvexHull)
{
    std::vector<std::vector<std::array<double, 3>>> cases;
    {
        std::vector<std::array<double, 3>> arc;  // a shallow convex arc over a wide base
        // The arc rises from y = -25 at both ends to 0 at x = 500; the extra point at y = -30 lies
        // just below the chord between the ends.
        for (int i = 0; i <= 40; ++i) {
            const double x = i * 25.0;
            arc.push_back({x, -1e-4 * (x - 500) * (x - 500), 0});
        }
        arc.push_back({500, -30, 0});
        cases.push_back(arc);
    }
    {
        std::vector<std::array<double, 3>> ring;  // cocircular points and the centre
        for (int i = 0; i < 32; ++i)
            ring.push_back({1e5 + 50 * std::cos(i * M_PI / 16), 2e5 + 50 * std::sin(i * M_PI / 16), 0});
        ring.push_back({1e5, 2e5, 0});
        cases.push_back(ring);
    }
    {
        std::vector<std::array<double, 3>> lattice;  // many cocircular quadruples
        for (int i = 0; i < 12; ++i)
            for (int j = 0; j < 9; ++j) lattice.push_back({i * 1.0, j * 1.0, 0});
        cases.push_back(lattice);
    }
    {
        std::mt19937 rng(7);
        std::uniform_real_distribution<double> u(0, 1);
        std::vector<std::array<double, 3>> thin;  // a long thin strip
        for (int i = 0; i < 400; ++i) thin.push_back({u(rng) * 1000, u(rng) * 0.01, 0});
        cases.push_back(thin);
    }
    for (std::size_t c = 0; c < cases.size(); ++c) {
        // Names the failing case by its index: 0 arc, 1 ring, 2 lattice, 3 strip.
        SCOPED_TRACE(c);
        TDelaunay d = Build(cases[c]);
        std::vector<std::array<double, 2>> xy;
        for (const auto& p : cases[c]) xy.push_back({p[0], p[1]});
        const double hull = Hull_Area(xy);
        // The tolerance scales with the hull because the cases differ greatly in size: the strip
        // covers less than 10, the ring about 7800. Zero-area triangles would not show in this
        // sum, so the next check looks for them.
        EXPECT_NEAR(Total_Area(d), hull, hull * 1e-9);
        for (const triangle_type& t : d.TIN) EXPECT_GT(Area(t), 0);
        EXPECT_TRUE(Empty_Circles(d));
    }
    // The lattice: 2n - 2 - h triangles with all 38 boundary points on the hull.
    EXPECT_EQ(Build(cases[2]).TIN.size(), 2u * 108 - 2 - 38);
}

TEST(Delaunay, RandomPointsAreDelaunay)
{
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> u(-50, 50);
    std::vector<std::array<double, 3>> pts;
    for (int i = 0; i < 600; ++i) pts.push_back({u(rng), u(rng), u(rng)});
    TDelaunay d = Build(pts);
    EXPECT_TRUE(Empty_Circles(d));
    std::vector<std::array<double, 2>> xy;
    for (const auto& p : pts) xy.push_back({p[0], p[1]});
    EXPECT_NEAR(Total_Area(d), Hull_Area(xy), 1e-6);
    // Creating again gives the same network.
    const auto first = Index_Set(d);
    d.Create_TIN();
    EXPECT_EQ(Index_Set(d), first);
}

// Points in general position have one Delaunay triangulation: the same triangles as qhull's.
TEST(Delaunay, SameTrianglesAsQhull)
{
    TempFolder tmp;
    const std::string py = Scipy_Python(tmp.file("probe.log"));
    REQUIRE_OUTSIDE(!py.empty(), VN_PYTHON3 " with scipy", "python3-scipy");
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> u(0, 1000);
    TDelaunay d;
    {
        std::ofstream f(tmp.file("pts.txt"));
        // 17 significant digits bring a double back unchanged from text, so scipy triangulates
        // exactly the coordinates held in d.
        f.precision(17);
        for (int i = 0; i < 3000; ++i) {
            const double x = u(rng), y = u(rng);
            d.Add_Point(x, y, 0, 0);
            f << x << ' ' << y << '\n';
        }
    }
    // 3 + 3000: nothing was merged. A merge would shift the later indices in Points against the
    // line numbers in the file and spoil the comparison.
    ASSERT_EQ(d.Points.size(), 3003u);
    d.Create_TIN();
    // Sorting the corners of each simplex matches the ascending corner order of TIN_Indices.
    const std::string program =
        "import sys, numpy\n"
        "from scipy.spatial import Delaunay\n"
        "p = numpy.loadtxt(sys.argv[1])\n"
        "t = Delaunay(p).simplices\n"
        "with open(sys.argv[2], 'w') as f:\n"
        "    for s in t: f.write('%d %d %d\\n' % tuple(sorted(int(v) for v in s)))\n";
    TProcess_Options o;
    o.Log_File = tmp.file("py.log");
    o.Timeout_Ms = 60000;
    const TProcess_Outcome r = Run_Process_Args(py, {"-c", program, tmp.file("pts.txt"), tmp.file("tri.txt")}, o);
    ASSERT_TRUE(r.Finished && r.Exit_Code == 0) << Read_Bytes(tmp.file("py.log"));
    std::set<TTri> qhull;
    std::ifstream in(tmp.file("tri.txt"));
    int a = 0, b = 0, c = 0;
    while (in >> a >> b >> c) qhull.insert({a + 3, b + 3, c + 3});  // our data points start at 3
    // Guards against a cut-off result file; 3000 points give 2n - 2 - h triangles, a little under
    // 6000.
    EXPECT_GT(qhull.size(), 5000u);
    EXPECT_EQ(Index_Set(d), qhull);
}

TEST(Delaunay, PerimeterPoints)
{
    TDelaunay d;
    d.Add_Point(0, 0, 10, 0);
    d.Add_Point(4, 0, 20, 0);
    d.Add_Point(2, 3, 30, 0);
    d.Add_Perimeter_Points(0, 4, -1, 3);
    // (0, -1), (0, 3), (4, 3), (4, -1): none coincides with a point.
    ASSERT_EQ(d.Points.size(), 3u + 3 + 4);
    EXPECT_DOUBLE_EQ(d.Points[6].X, 0);
    EXPECT_DOUBLE_EQ(d.Points[6].Y, -1);
    EXPECT_DOUBLE_EQ(d.Points[8].X, 4);
    EXPECT_DOUBLE_EQ(d.Points[8].Y, 3);
    // The first corner from the three data points only: d^2 = 1, 17, 20.
    const double w[3] = {1.0, 1 / 17.0, 1 / 20.0};
    EXPECT_NEAR(d.Points[6].Z, (10 * w[0] + 20 * w[1] + 30 * w[2]) / (w[0] + w[1] + w[2]), 1e-12);
    EXPECT_DOUBLE_EQ(d.Points[6].G, 0);

    TDelaunay e;
    e.Add_Point(0, 0, 1, 0);
    e.Add_Point(5, 5, 2, 0);
    e.Add_Perimeter_Points(0, 5, 0, 5);  // two corners are data points
    // The corners (0, 0) and (5, 5) are already there, so just (0, 5) and (5, 0) are added.
    EXPECT_EQ(e.Points.size(), 3u + 2 + 2);
    TDelaunay none;
    none.Add_Perimeter_Points(0, 1, 0, 1);
    ASSERT_EQ(none.Points.size(), 3u + 4);
    EXPECT_EQ(none.Points[3].Z, 0);  // left to us: no data, value 0
}

TEST(Delaunay, Subdivision)
{
    TDelaunay d = Build({{0, 0, 0}, {4, 0, 4}, {0, 4, 8}});
    ASSERT_EQ(d.TIN.size(), 1u);
    // Zero levels leave the network alone; each further level replaces a triangle by four, with
    // the middle one last.
    d.Subdivide_TIN(0);
    ASSERT_EQ(d.TIN.size(), 1u);
    d.Subdivide_TIN(1);
    ASSERT_EQ(d.TIN.size(), 4u);
    const triangle_type& mid = d.TIN[3];  // the three midpoints
    EXPECT_DOUBLE_EQ(mid.x1, 2);
    EXPECT_DOUBLE_EQ(mid.y1, 0);
    EXPECT_DOUBLE_EQ(mid.x2, 2);
    EXPECT_DOUBLE_EQ(mid.y2, 2);
    EXPECT_DOUBLE_EQ(mid.x3, 0);
    EXPECT_DOUBLE_EQ(mid.y3, 2);
    // Midpoint (2, 0): inverse distance squared of the data: d^2 = 4, 4, 20.
    EXPECT_NEAR(mid.z1, (0 / 4.0 + 4 / 4.0 + 8 / 20.0) / (1 / 4.0 + 1 / 4.0 + 1 / 20.0), 1e-12);
    EXPECT_DOUBLE_EQ(d.TIN[0].x1, 0);  // (P1, m12, m13) first
    EXPECT_DOUBLE_EQ(d.TIN[0].x2, 2);
    double area = 0;
    for (const triangle_type& t : d.TIN) area += Area(t);
    EXPECT_DOUBLE_EQ(area, 8);
    d.Subdivide_TIN(1);
    EXPECT_EQ(d.TIN.size(), 16u);
    TDelaunay e = Build({{0, 0, 0}, {4, 0, 4}, {0, 4, 8}});
    e.Subdivide_TIN(2);
    ASSERT_EQ(e.TIN.size(), 16u);
    // A byte comparison, so triangle order and the exact doubles must agree: two levels at once
    // have to give the same result as one level done twice.
    EXPECT_EQ(std::memcmp(e.TIN.data(), d.TIN.data(), 16 * sizeof(triangle_type)), 0);
}

TEST(Delaunay, TriangulateSubdividedPointSet)
{
    TParticles p;
    p.Initialize(XYZG_Particles);
    p.Add_XYZG(1, 0, 0, 1, 10);
    p.Add_XYZG(2, 1, 0, 2, 20);
    p.Add_XYZG(3, 0, 1, 3, 30);
    p.Add_XYZG(4, 1, 1, 4, 40);
    p.Finalize(0, false, true, "");
    TTriangle_Type_List t = Triangulate_Subdivided(p, 1);
    // Four points give two triangles, and one level makes 2 * 4 = 8.
    ASSERT_EQ(t.size(), 8u);
    bool g_seen = false;
    // The G values run from 10 to 40, so a g1 of 10 or more shows that G was carried over and not
    // left at 0.
    for (const triangle_type& x : t) g_seen = g_seen || x.g1 >= 10;
    EXPECT_TRUE(g_seen);

    TParticles q;
    q.Initialize(XYZ_Particles);  // no G: G is 0
    q.Add_XYZ(1, 0, 0, 1);
    q.Add_XYZ(2, 1, 0, 2);
    q.Add_XYZ(3, 0, 1, 3);
    q.Finalize(0, false, true, "");
    t = Triangulate_Subdivided(q, 0);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].g1, 0);
    EXPECT_EQ(t[0].z2, 2);
}
