// Polygon triangulation and the clipping of map meshes to polygons: the ear and split rules,
// the signed area, every polygon defect, interpolated cut values, and clipped areas compared
// with shapely's.

#include "modelling/Mesh_Clip.h"
#include "modelling/Poly_Triangulate.h"

#include "platform/Exceptions.h"
#include "tests/core/TempFolder.h"
#include "tests/common/Outside_Tools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

namespace {

// Builds n by n square cells over 0..size in both directions, each split along its rising diagonal
// into two counterclockwise triangles, 2 * n * n in all. Square_Mesh(4, 8), for example, has cells
// of side 2 and 32 triangles.
std::unique_ptr<TTriangleList> Square_Mesh(int n, double size)
{
    auto t = std::make_unique<TTriangleList>("t", "t");
    const double d = size / n;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            // The height is x + 2y, a plane, so linear interpolation along any cut edge must land
            // on the same formula and a test can check new vertices without knowing where they
            // are.
            auto p = [&](int a, int b) { return xyz_type{a * d, b * d, a * d + 2 * b * d}; };
            t->Add(p(i, j), p(i + 1, j), p(i + 1, j + 1));
            t->Add(p(i, j), p(i + 1, j + 1), p(i, j + 1));
        }
    // Deliberately wider than the real heights (0 to 3 * size), so a range carried over from the
    // source can be told from one recomputed from the vertices.
    t->Z_Min = -100;
    t->Z_Max = 100;
    return t;
}

// Sums half the absolute XY cross product of each triangle, ignoring Z. Winding does not matter,
// but overlapping triangles count twice, so an overlap shows up as too much area.
double Mesh_Area(TTriangleList& t)
{
    double a = 0;
    for (std::int32_t i = 0; i < t.Population(); ++i) {
        const auto r = t.Load(i);
        a += std::fabs((r.P2.X - r.P1.X) * (r.P3.Y - r.P1.Y) - (r.P2.Y - r.P1.Y) * (r.P3.X - r.P1.X)) * 0.5;
    }
    return a;
}

// Turns the outcome of a clip into text: the exception's message, or an empty string when the clip
// went through. The clipped mesh itself is dropped.
std::string Clip_Message(const TXYArray& poly, TTriangleList* mesh)
{
    try {
        Clip_TriList_To_Polygon(mesh, poly);
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

TEST(Poly_Triangulate, EarsSplitsAndArea)
{
    TfPolyToTri t;
    const TfPoints square = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const TfTriList r = t.Triangulate(square);
    // Three points per triangle, in the exact order produced: the first ear is cut at (0,0)
    // between its neighbours (0,1) and (1,0), and the remaining three vertices form the second.
    // Starting from another corner would cover the same square but fail here.
    const TfTriList expect = {{0, 1}, {0, 0}, {1, 0}, {1, 1}, {0, 1}, {1, 0}};
    ASSERT_EQ(r.size(), expect.size());
    for (std::size_t k = 0; k < r.size(); ++k) EXPECT_TRUE(r[k] == expect[k]) << k;
    TfPoints closed = square;
    closed.push_back({0, 0});
    EXPECT_EQ(t.Triangulate(closed).size(), 6u);
    // A repeated point and a point halfway along a side are dropped.
    EXPECT_EQ(t.Triangulate({{0, 0}, {0, 0}, {0.5, 0}, {1, 0}, {1, 1}, {0, 1}}).size(), 6u);
    EXPECT_TRUE(t.Triangulate({{0, 0}, {1, 1}, {2, 2}}).empty());
    EXPECT_TRUE(t.Triangulate({{0, 0}, {1, 1}}).empty());
    // The area is signed: this counterclockwise ring gives +1 and the clockwise one below gives
    // -1.
    EXPECT_DOUBLE_EQ(TfPolyToTri::Area(closed), 1);
    EXPECT_DOUBLE_EQ(TfPolyToTri::Area({{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}}), -1);

    // A concave polygon whose leftmost ear holds another vertex is split, and the triangles
    // cover exactly its area.
    const TfPoints arrow = {{0, 0}, {4, -2}, {1, 0}, {4, 2}};
    // The ear at (0,0) would span (4,2) and (4,-2) and enclose (1,0). Cutting from (0,0) to (1,0)
    // instead leaves two triangles of area 1 each, hence six points and a total of 2.
    const TfTriList a = t.Triangulate(arrow);
    ASSERT_EQ(a.size(), 6u);
    double area = 0;
    for (std::size_t k = 0; k < a.size(); k += 3)
        area += std::fabs(TfPolyToTri::Area({a[k], a[k + 1], a[k + 2], a[k]}));
    EXPECT_NEAR(area, 2, 1e-12);
}

TEST(Mesh_Clip, PolygonDefectsHaveTheirOwnMessages)
{
    auto m = Square_Mesh(2, 10);
    const double nan = std::nan("");
    // The cases also pin which defect is reported. Three copies of (2,2) have no area, while two
    // distinct points among four lack a third vertex. The fifth polygon only touches itself, with
    // (2,0) lying on the side from (0,0) to (4,0), and the last has three distinct vertices on one
    // line.
    struct {
        TXYArray poly;
        std::string message;
    } cases[] = {
        {{{0, 0}, {1, 0}}, "Select a polygon with at least three vertices."},
        {{{0, 0}, {1, 0}, {nan, 1}}, "The clipping polygon contains invalid coordinates."},
        {{{0, 0}, {1, 0}, {1, -1e27}}, "The clipping polygon contains invalid coordinates."},
        {{{2, 2}, {2, 2}, {2, 2}}, "The clipping polygon has no area."},
        {{{0, 0}, {0, 0}, {1, 1}, {0, 0}}, "The clipping polygon needs three distinct vertices."},
        {{{0, 0}, {2, 2}, {2, 0}, {0, 2}}, "The clipping polygon crosses or touches itself. Use a simple polygon."},
        {{{0, 0}, {4, 0}, {4, 4}, {2, 0}, {0, 4}}, "The clipping polygon crosses or touches itself. Use a simple polygon."},
        {{{0, 0}, {1, 1}, {2, 2}}, "The clipping polygon has no usable area."},
    };
    for (const auto& c : cases) EXPECT_EQ(Clip_Message(c.poly, m.get()), c.message);
    // The polygon is valid here, so the message can only come from the null mesh.
    EXPECT_EQ(Clip_Message({{0, 0}, {1, 0}, {1, 1}}, nullptr), "No contour mesh is available.");
    // Two repeats of four points still leave three distinct ones.
    EXPECT_EQ(Clip_Message({{1, 1}, {1, 1}, {4, 1}, {4, 4}}, m.get()), "");
}

TEST(Mesh_Clip, ClippedMeshKeepsValuesAndRange)
{
    auto m = Square_Mesh(4, 8);
    // The cells are 2 wide, so the sides at 1 and 5 run through the middle of cells and every side
    // needs cutting.
    const TXYArray ccw = {{1, 1}, {5, 1}, {5, 5}, {1, 5}};
    auto a = Clip_TriList_To_Polygon(m.get(), ccw);
    EXPECT_NEAR(Mesh_Area(*a), 16, 1e-9);
    // Heights inside the polygon run only from 3 to 15, so these limits must have been copied from
    // the source mesh.
    EXPECT_EQ(a->Z_Min, -100);
    EXPECT_EQ(a->Z_Max, 100);
    for (std::int32_t i = 0; i < a->Population(); ++i) {
        const auto r = a->Load(i);
        for (const xyz_type& p : {r.P1, r.P2, r.P3}) {
            EXPECT_NEAR(p.Z, p.X + 2 * p.Y, 1e-9);  // the linear surface, cut edges included
            EXPECT_TRUE(p.X >= 1 - 1e-9 && p.X <= 5 + 1e-9 && p.Y >= 1 - 1e-9 && p.Y <= 5 + 1e-9);
        }
    }
    // Clockwise or closed, the same area.
    auto b = Clip_TriList_To_Polygon(m.get(), {{1, 1}, {1, 5}, {5, 5}, {5, 1}, {1, 1}});
    EXPECT_NEAR(Mesh_Area(*b), 16, 1e-9);
    // A polygon that misses the mesh gives an empty mesh.
    EXPECT_EQ(Clip_TriList_To_Polygon(m.get(), {{20, 20}, {30, 20}, {30, 30}})->Population(), 0);
    // Progress every 1024 triangles and at the end; a raising callback cancels.
    std::vector<int> calls;
    // Packs both arguments into one number: 32 is (0, 32) and 32032 is (32, 32). With fewer than
    // 1024 triangles only the first and the final call occur.
    Clip_TriList_To_Polygon(m.get(), ccw, [&](int d, int t) { calls.push_back(d * 1000 + t); });
    EXPECT_EQ(calls, (std::vector<int>{32, 32032}));
    EXPECT_THROW(Clip_TriList_To_Polygon(m.get(), ccw, [](int, int) { throw EAbort("stop"); }), EAbort);
}

// The python that has shapely, if any.
std::string Shapely_Python()
{
    for (const char* py : {VN_PYTHON3}) {
        const std::string cmd = std::string(py) + " -c 'import shapely' >/dev/null 2>&1";
        if (std::system(cmd.c_str()) == 0) return py;
    }
    return "";
}

TEST(Mesh_Clip, ClippedAreasEqualShapelys)
{
    const std::string py = Shapely_Python();
    REQUIRE_OUTSIDE(!py.empty(), VN_PYTHON3 " with shapely", "python3-shapely");
    auto m = Square_Mesh(10, 10);
    const TXYArray polys[] = {
        {{1.3, 0.7}, {8.9, 2.1}, {6.2, 4.4}, {9.6, 9.1}, {2.2, 7.7}, {4.1, 4.9}},
        {{-3, -3}, {4.5, 2.25}, {13, -1}, {5, 14}},
        {{2, 2}, {8, 2}, {8, 8}, {5, 3.5}, {2, 8}},
    };
    TempFolder tmp;
    // One python run for every polygon.
    std::ostringstream prog;
    // Seventeen significant digits reproduce a double exactly, so both programs clip the same
    // polygon.
    prog.precision(17);
    prog << "from shapely.geometry import Polygon, box\n";
    std::vector<double> ours;
    for (const TXYArray& poly : polys) {
        ours.push_back(Mesh_Area(*Clip_TriList_To_Polygon(m.get(), poly)));
        prog << "print('%.12f' % Polygon([";
        for (const xy_type& v : poly) prog << "(" << v.X << "," << v.Y << "),";
        // The box matches the extent of the mesh; without it the second polygon, which sticks out
        // on all four sides, would give a larger area.
        prog << "]).intersection(box(0, 0, 10, 10)).area)\n";
    }
    const std::string script = tmp.file("area.py");
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before python opens it.
    std::ofstream(script) << prog.str();
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen((py + " " + script).c_str(), "r"), pclose);
    ASSERT_TRUE(pipe);
    for (double a : ours) {
        char buf[128] = {};
        // Lines come back in the order the areas were stored in ours. A script that stops early
        // fails here instead of comparing an empty buffer.
        ASSERT_TRUE(std::fgets(buf, sizeof buf, pipe.get()));
        EXPECT_NEAR(a, std::stod(buf), 1e-9);
    }
}

}  // namespace
