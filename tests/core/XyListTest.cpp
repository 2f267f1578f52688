/*
 * Tests the lists that keep raw records in a memory stream (reals, points, triangles), the
 * array-backed point, line and panel lists, the registry of open streams, and the legend and text
 * tables. Stream lists carry a read position and running extents besides their records, so the
 * tests move the position on purpose and then check what adding, reading and copying do. The
 * point-in-polygon answers are compared with an exact integer version kept here. A coordinate of
 * -1e27 is left out of the extents, and adding a triangle with such a Z is refused.
 */
#include "TempFolder.h"

#include "core/Legend_Lists.h"
#include "core/List_Errors.h"
#include "core/XYPointList.h"
#include "core/XyList.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

// Fails when f returns normally, and otherwise compares the whole message. An exception of an
// unrelated type is not caught here and fails the test by escaping from it.
template <typename E, typename F>
void Expect_Error(F&& f, const std::string& message)
{
    try {
        f();
        ADD_FAILURE() << "no error, expected: " << message;
    } catch (const E& e) {
        EXPECT_EQ(std::string(e.what()), message);
    }
}

void Fill(TXyList& l, const TXYArray& pts)
{
    for (const xy_type& p : pts)
        l.Add(p);
}

// Counter-clockwise and left open: the first corner is not repeated at the end.
const TXYArray Square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};

// Exact even-odd parity on a 1/1024 grid (see the geometry tests): the sign of the turn
// a -> b -> p for each edge straddling p's height.
struct GridPoint {
    // 64 bits are needed: the random coordinates reach 102399, so products of two differences come
    // to about 1e10.
    std::int64_t x, y;
};

// Counts the edges crossed by a ray from p to the right and returns whether their number is odd.
// For p = (5, 5) in a square of side 10, the right edge gives o = 50 going up and counts, while
// the left edge gives o = 50 going down and does not.
bool Reference_Inside(const GridPoint& p, const std::vector<GridPoint>& v)
{
    int crossings = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        const GridPoint& a = v[i];
        const GridPoint& b = v[(i + 1) % v.size()];
        // Using > for both ends puts a vertex at p's height on one fixed side. A ray passing
        // through it is then not counted twice, and horizontal edges drop out.
        if ((a.y > p.y) != (b.y > p.y)) {
            const std::int64_t o = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
            if ((b.y > a.y) == (o > 0))
                ++crossings;
        }
    }
    return crossings % 2 != 0;
}

// Projects the point onto the segment and clamps the parameter to the two ends. A segment of zero
// length takes t = 0, which avoids dividing by zero.
double Segment_Distance(double px, double py, double ax, double ay, double bx, double by)
{
    const double dx = bx - ax, dy = by - ay, s = dx * dx + dy * dy;
    const double t = s > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / s, 0.0, 1.0) : 0;
    return std::hypot(px - ax - t * dx, py - ay - t * dy);
}

} // namespace

// ------------------------------------------------------------ stream records

TEST(StreamLists, RecordsReadByPythonStruct)
{
    TRealList reals;
    for (double v : {1.5, -2.25, 1e-300})
        reals.Add(v);
    TXyList xy;
    Fill(xy, {{1, 2}, {-3.5, 4e10}});
    TTriangleList tri("StreamTest", "Records");
    tri.Add({0, 0, 3}, {1, 0, 1}, {0, 1, 2});
    tri.Add({5, 6, -1}, {7, 8, -1}, {9, 10, 0});
    // The records are plain doubles with nothing around them: 8 bytes for a real, 16 for a point
    // and 9 * 8 = 72 for a triangle.
    ASSERT_EQ(reals.Size(), 3 * 8);
    ASSERT_EQ(xy.Size(), 2 * 16);
    ASSERT_EQ(tri.Size(), 2 * 72);

    TempFolder tmp;
    reals.SaveToFile(tmp.file("reals.bin"));
    xy.SaveToFile(tmp.file("xy.bin"));
    tri.SaveToFile(tmp.file("tri.bin"));
    // Arguments come in pairs of file name and struct format; the output is one JSON array per
    // file, with its records in stored order.
    const std::string script =
        "import json, struct, sys\n"
        "out = []\n"
        "for name, fmt in zip(sys.argv[1::2], sys.argv[2::2]):\n"
        "    data = open(name, 'rb').read()\n"
        "    out.append([list(r) for r in struct.iter_unpack(fmt, data)])\n"
        "print(json.dumps(out))\n";
    Write_Bytes(tmp.file("read.py"), script);
    QProcess py;
    // The < in the formats means little-endian without padding, so this fixes the byte layout of
    // the saved files and not just a round trip through the same class.
    py.start(VN_PYTHON3, {QString::fromStdString(tmp.file("read.py")), QString::fromStdString(tmp.file("reals.bin")),
                         "<d", QString::fromStdString(tmp.file("xy.bin")), "<dd",
                         QString::fromStdString(tmp.file("tri.bin")), "<9d"});
    ASSERT_TRUE(py.waitForFinished(60000));
    ASSERT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
    const QJsonArray files = QJsonDocument::fromJson(py.readAllStandardOutput()).array();
    ASSERT_EQ(files.size(), 3);

    const std::vector<std::vector<double>> expected[3] = {
        {{1.5}, {-2.25}, {1e-300}},
        {{1, 2}, {-3.5, 4e10}},
        // Vertices in ascending Z; equal Z keep their order.
        {{1, 0, 1, 0, 1, 2, 0, 0, 3}, {5, 6, -1, 7, 8, -1, 9, 10, 0}},
    };
    // Exact comparison works because Python prints a double in a form that reads back to the same
    // value.
    for (int f = 0; f < 3; ++f) {
        const QJsonArray rows = files[f].toArray();
        ASSERT_EQ(rows.size(), static_cast<qsizetype>(expected[f].size())) << "file " << f;
        for (qsizetype r = 0; r < rows.size(); ++r) {
            const QJsonArray fields = rows[r].toArray();
            ASSERT_EQ(fields.size(), static_cast<qsizetype>(expected[f][r].size()));
            for (qsizetype k = 0; k < fields.size(); ++k)
                EXPECT_EQ(fields[k].toDouble(), expected[f][r][k]) << "file " << f << " row " << r << " field " << k;
        }
    }
}

TEST(StreamLists, AddAppendsWhereverThePositionIs)
{
    TXyList xy;
    Fill(xy, {{1, 1}, {2, 2}, {3, 3}});
    // Load and Next leave the position in the middle of the list, where a write would destroy an
    // existing record. The X values must end up as 1, 2, 3, 9, 8.
    xy.Load(0);
    xy.Add({9, 9});
    // Positions are in bytes: 16 is the start of the second point.
    xy.SetPosition(16);
    xy.Next();
    xy.Add({8, 8});
    ASSERT_EQ(xy.Population(), 5);
    EXPECT_EQ(xy.Load(1).X, 2);
    EXPECT_EQ(xy.Load(2).X, 3);
    EXPECT_EQ(xy.Load(3).X, 9);
    EXPECT_EQ(xy.Load(4).X, 8);

    TRealList r;
    r.Add(1);
    r.Add(2);
    r.Load(0);
    r.Add(3);
    ASSERT_EQ(r.Population(), 3);
    EXPECT_EQ(r.Load(1), 2);
    EXPECT_EQ(r.Min, 1);
    EXPECT_EQ(r.Max, 3);

    TTriangleList t("StreamTest", "Append");
    t.Add({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    t.Add({0, 0, 1}, {1, 0, 1}, {0, 1, 1});
    t.Load(0);
    t.Add({0, 0, 2}, {1, 0, 2}, {0, 1, 2});
    ASSERT_EQ(t.Population(), 3);
    EXPECT_EQ(t.Load(1).P1.Z, 1);
}

TEST(StreamLists, ReadsAndSaves)
{
    TRealList r;
    r.Add(4);
    r.Add(-1e27);  // stored, but no extent
    r.Add(6);
    EXPECT_EQ(r.Population(), 3);
    EXPECT_EQ(r.Min, 4);
    EXPECT_EQ(r.Max, 6);
    r.Save(1, 100);  // extents stay
    EXPECT_EQ(r.Max, 6);
    r.SetPosition(0);
    EXPECT_EQ(r.Next(), 4);
    EXPECT_EQ(r.Next(), 100);
    EXPECT_EQ(r.Next(), 6);
    double v = 42;
    EXPECT_FALSE(r.Next(v));
    EXPECT_FALSE(r.Load(3, v));
    EXPECT_FALSE(r.Load(-1, v));
    EXPECT_EQ(v, 42);  // the destination keeps its content
    r.Clear();
    EXPECT_EQ(r.Population(), 0);
    // Clear puts Min back to 1e27, so the next ordinary value added becomes the minimum.
    EXPECT_EQ(r.Min, 1e27);

    TXyList xy;
    // The coordinates are judged separately: X = 1 enters the extents although Y = -1e27 of the
    // same point does not.
    xy.Add({1, -1e27});
    xy.Add({3, 7});
    EXPECT_EQ(xy.X_Min, 1);
    EXPECT_EQ(xy.Y_Min, 7);
    xy_type p{5, 5};
    EXPECT_FALSE(xy.Load(2, p));
    EXPECT_EQ(p.X, 5);
    EXPECT_EQ(xy.Rec_Size, 16);
    // Writing outside the list raises, whereas Load just returned false.
    Expect_Error<ERangeError>([&] { xy.Save(-1, p); }, "Record number -1 out of range");
}

TEST(XyList, SquareAreaClosingAndInside)
{
    TXyList sq;
    Fill(sq, Square);
    EXPECT_DOUBLE_EQ(sq.Area(), 100);
    // Appends the first point when the polygon is open; the second call finds it closed and adds
    // nothing.
    sq.Close_Polygon();
    EXPECT_EQ(sq.Population(), 5);
    EXPECT_DOUBLE_EQ(sq.Area(), 100);
    sq.Close_Polygon();
    EXPECT_EQ(sq.Population(), 5);

    // Clockwise order gives the same positive area.
    TXyList reversed;
    Fill(reversed, {{0, 10}, {10, 10}, {10, 0}, {0, 0}});
    EXPECT_DOUBLE_EQ(reversed.Area(), 100);

    // The codes are 0 for outside, 1 for inside, 2 for on a vertex and 3 for on an edge. A corner
    // also lies on two edges, and there the vertex answer wins.
    struct Case {
        xy_type p;
        int expected;
    };
    for (const Case& c : {Case{{5, 5}, 1}, Case{{10, 10}, 2}, Case{{5, 0}, 3}, Case{{11, 5}, 0}, Case{{0, 5}, 3},
                          Case{{0, 0}, 2}, Case{{9.99, 5}, 1}})
        EXPECT_EQ(sq.Inside(c.p), c.expected) << c.p.X << "," << c.p.Y;

    TXyList empty;
    EXPECT_EQ(empty.Inside({0, 0}), 0);
    EXPECT_EQ(empty.Area(), 0);
    empty.Close_Polygon();
    EXPECT_EQ(empty.Population(), 0);
}

// Rays through vertices and along horizontal edges count the boundary as often as they cross.
TEST(XyList, InsideWhenTheRayMeetsVerticesAndHorizontalEdges)
{
    // A block with two notches from the top, the right one with its floor at y = 5.
    const TXYArray notched = {{0, 0}, {30, 0}, {30, 10}, {22, 10}, {22, 5}, {18, 5},
                              {18, 10}, {8, 10}, {8, 3}, {2, 3}, {2, 10}, {0, 10}};
    const TXYArray diamond = {{0, 5}, {5, 0}, {10, 5}, {5, 10}};
    struct Case {
        const TXYArray* polygon;
        xy_type p;
        int expected;
    };
    // From (12, 5) a ray to the right runs along the notch floor between x = 18 and 22, and from
    // the middle of the diamond a horizontal ray meets a vertex on either side. Counting such a
    // touch once too often would turn inside into outside.
    const Case cases[] = {
        {&notched, {5, 5}, 0},  {&notched, {12, 5}, 1}, {&notched, {25, 5}, 1},
        {&notched, {20, 8}, 0}, {&notched, {5, 3}, 3},  {&diamond, {2, 5}, 1},
        {&diamond, {5, 5}, 1},  {&diamond, {9, 9}, 0},
    };
    for (const Case& c : cases) {
        TXyList l;
        Fill(l, *c.polygon);
        EXPECT_EQ(l.Inside(c.p), c.expected) << c.p.X << "," << c.p.Y;
    }
}

TEST(XyList, InsideOnDegenerateListsEnds)
{
    // One or two points enclose nothing, and coinciding points or a box without width or height
    // could lead to a division by zero or an endless walk round the list. A point lying on them
    // still has to get 2 or 3.
    struct Case {
        TXYArray points;
        xy_type p;
        int expected;
    };
    const Case cases[] = {
        {{{3, 4}}, {3, 4}, 2},
        {{{3, 4}}, {3, 5}, 0},
        {{{3, 4}, {3, 4}}, {3, 4}, 2},
        {{{0, 0}, {0, 10}}, {0, 5}, 3},  // zero width
        {{{0, 0}, {0, 10}}, {0, 10}, 2},
        {{{0, 0}, {10, 0}}, {5, 0}, 3},  // zero height
    };
    for (const Case& c : cases) {
        TXyList l;
        Fill(l, c.points);
        EXPECT_EQ(l.Inside(c.p), c.expected) << c.points.size() << " " << c.p.X << "," << c.p.Y;
    }
}

// Random polygons (often self-intersecting) against exact even-odd parity.
TEST(XyList, InsideAgreesWithExactParity)
{
    // The fixed seed makes a failing case number repeatable.
    std::mt19937_64 rng(17);
    // The largest value is 102399, just under 100 after division by 1024. That division is exact
    // in a double, so the list and the integer check see the same polygon.
    std::uniform_int_distribution<std::int64_t> coord(0, 100 * 1024 - 1);
    std::uniform_int_distribution<int> size(3, 10);
    int compared = 0, inside = 0;
    for (int n = 0; n < 3000; ++n) {
        std::vector<GridPoint> v(static_cast<size_t>(size(rng)));
        for (GridPoint& g : v)
            g = {coord(rng), coord(rng)};
        const GridPoint p{coord(rng), coord(rng)};
        const double px = p.x / 1024.0, py = p.y / 1024.0;
        // Points within the edge tolerance answer "on an edge"; keep clear of them.
        double nearest = 1e9;
        for (size_t i = 0; i < v.size(); ++i) {
            const GridPoint& a = v[i];
            const GridPoint& b = v[(i + 1) % v.size()];
            nearest = std::min(nearest, Segment_Distance(px, py, a.x / 1024.0, a.y / 1024.0, b.x / 1024.0, b.y / 1024.0));
        }
        if (nearest < 1e-3)
            continue;
        ++compared;
        TXyList l;
        for (const GridPoint& g : v)
            l.Add({g.x / 1024.0, g.y / 1024.0});
        const int expected = Reference_Inside(p, v) ? 1 : 0;
        inside += expected;
        ASSERT_EQ(l.Inside({px, py}), expected) << "case " << n;
    }
    // Guards against a hollow pass: few cases may be skipped, and enough of the rest must lie
    // inside.
    EXPECT_GT(compared, 2900);
    EXPECT_GT(inside, 300);
}

TEST(XyList, ClipLineAndCorners)
{
    // q1 and q2 are the ends expected after the call; they equal the inputs when the result is
    // false.
    struct Case {
        xy_type p1, p2;
        bool result;
        xy_type q1, q2;
    };
    const Case cases[] = {
        {{-5, 5}, {5, 5}, true, {0, 5}, {5, 5}},
        {{-5, 20}, {20, 20}, false, {-5, 20}, {20, 20}},
        {{2, 2}, {8, 8}, true, {2, 2}, {8, 8}},
        {{5, 5}, {15, 5}, true, {5, 5}, {10, 5}},
        {{-5, 5}, {10, 5}, false, {-5, 5}, {10, 5}},  // outside to the boundary
        // Both ends outside: the crossings in edge order (right edge first, then left).
        {{-5, 5}, {15, 5}, true, {10, 5}, {0, 5}},
    };
    for (const Case& c : cases) {
        TXyList sq;
        Fill(sq, Square);
        // Clip_Line changes its arguments in place, so it is given copies.
        xy_type a = c.p1, b = c.p2;
        EXPECT_EQ(sq.Clip_Line(a, b), c.result) << c.p1.X << "," << c.p1.Y;
        EXPECT_NEAR(a.X, c.q1.X, 1e-12);
        EXPECT_NEAR(a.Y, c.q1.Y, 1e-12);
        EXPECT_NEAR(b.X, c.q2.X, 1e-12);
        EXPECT_NEAR(b.Y, c.q2.Y, 1e-12);
    }

    TXyList l;
    // The corners are reported as record numbers. Record 0 holds (1, 1), to show that a point
    // merely near the corner is not taken for it.
    Fill(l, {{1, 1}, {0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
    l.Determine_Corners();
    EXPECT_EQ(l.sw, 1);  // the first of the two records at the corner
    EXPECT_EQ(l.se, 2);
    EXPECT_EQ(l.ne, 3);
    EXPECT_EQ(l.nw, 4);
    l.Add({-1e27, 3});
    // Recomputing skips X = -1e27, so X_Min stays 0.
    l.Compute_Range();
    EXPECT_EQ(l.X_Min, 0);
    EXPECT_EQ(l.Y_Max, 10);
}

TEST(TriangleList, OrderingExtentsAndEditing)
{
    TTriangleList t("StreamTest", "Triangles");
    // Vertices are reordered by Z and keep their own X and Y: the one with Z = 1 comes first, so
    // P1.X is 4.
    t.Add({1, 2, 3}, {4, 5, 1}, {7, 8, 2});
    triangle_item_type r = t.Load(0);
    EXPECT_EQ(r.P1.Z, 1);
    EXPECT_EQ(r.P2.Z, 2);
    EXPECT_EQ(r.P3.Z, 3);
    EXPECT_EQ(r.P1.X, 4);
    EXPECT_EQ(t.X_Min, 1);  // from the coordinates, not from 0
    EXPECT_EQ(t.Y_Max, 8);
    EXPECT_EQ(t.Z_Min, 1);
    // One Z of -1e27 is enough to refuse the whole triangle; neither the count nor X_Max moves.
    t.Add({0, 0, -1e27}, {100, 100, 0}, {0, 100, 0});
    EXPECT_EQ(t.Population(), 1);
    EXPECT_EQ(t.X_Max, 7);

    t.Add(triangle_item_type{{10, 10, 5}, {11, 10, 5}, {10, 11, 6}});
    t.Add({20, 30, 0}, {21, 30, 0}, {20, 31, 0});
    ASSERT_EQ(t.Population(), 3);
    // The third triangle moves down to index 1 and the position returns to 0. Z_Max remains 6
    // although the triangle that supplied it is gone, so the Z extents can be wider than the data.
    t.Delete(1);
    EXPECT_EQ(t.Position(), 0);
    ASSERT_EQ(t.Population(), 2);
    EXPECT_EQ(t.Load(1).P1.X, 20);
    EXPECT_EQ(t.X_Max, 21);
    EXPECT_EQ(t.Z_Max, 6);  // Z extents stay
    Expect_Error<ERangeError>([&] { t.Delete(2); }, "Triangle index 2 out of range");
    Expect_Error<ERangeError>([&] { t.Delete(-1); }, "Triangle index -1 out of range");

    // Unlike Add, Replace accepts a Z of -1e27, and sorting puts it in P1.
    t.Replace(0, {0, 0, 9}, {1, 0, -1e27}, {2, 0, 4});
    r = t.Load(0);
    EXPECT_EQ(r.P1.Z, -1e27);
    EXPECT_EQ(r.P3.Z, 9);
    Expect_Error<EArgumentOutOfRangeException>([&] { t.Replace(2, {}, {}, {}); }, "SetAt: index out of range");

    // The vertex (20, 31) becomes (120, 21); Z is untouched, and the X and Y extents move along.
    t.Translate(100, -10);
    EXPECT_EQ(t.Load(1).P3.X, 120);
    EXPECT_EQ(t.Load(1).P3.Y, 21);
    EXPECT_EQ(t.Load(1).P3.Z, 0);
    EXPECT_EQ(t.X_Max, 121);
    EXPECT_EQ(t.Y_Max, 21);

    t.Clear();
    EXPECT_EQ(t.Population(), 0);
    EXPECT_EQ(t.Z_Min, 1e27);
}

TEST(TriangleList, CopyAndAbstractPopulation)
{
    TTriangleList src("StreamTest", "Src"), dst("StreamTest", "Dst");
    src.Add({0, 0, 1}, {1, 0, 2}, {0, 1, 3});
    src.Add({5, 5, 1}, {6, 5, 2}, {5, 6, 3});
    dst.Add({9, 9, 9}, {9, 9, 9}, {9, 9, 9});
    // Copy needs the source at its start, so the position is set explicitly after the adds.
    src.SetPosition(0);
    EXPECT_TRUE(dst.Copy(src));
    EXPECT_EQ(dst.ToString(), src.ToString());
    EXPECT_EQ(dst.Population(), 2);

    TTriangleList empty("StreamTest", "Empty");
    EXPECT_TRUE(dst.Copy(empty));
    EXPECT_EQ(dst.Size(), 0);

    // Only 72 of the 144 bytes lie beyond this position, too few for a full copy.
    src.SetPosition(72);  // not at its start
    EXPECT_THROW(dst.Copy(src), EReadError);

    TItemList plain("StreamTest", "Plain");
    Expect_Error<EAbstractError>([&] { plain.Population(); }, "Abstract Error");
}

// ------------------------------------------------------------ array-backed lists

TEST(IndexedLists, CapacityGrowth)
{
    struct Step {
        int adds, capacity;
    };
    TXYPointList l;
    int done = 0;
    // Capacity grows by 4 up to 12, then by 16 up to 76, then by a quarter of itself rounded down:
    // 76 + 19 = 95 and 95 + 23 = 118.
    for (const Step& s : {Step{1, 4}, Step{4, 4}, Step{5, 8}, Step{9, 12}, Step{13, 28}, Step{29, 44}, Step{45, 60},
                          Step{61, 76}, Step{65, 76}, Step{77, 95}, Step{96, 118}}) {
        // The counter carries over between steps, so one list grows throughout; Add returns the
        // index of the new item.
        for (; done < s.adds; ++done)
            EXPECT_EQ(l.Add(done, -done), done);
        EXPECT_EQ(l.Capacity(), s.capacity) << s.adds << " adds";
    }
    EXPECT_EQ(l.Count(), 96);
    EXPECT_EQ(l[95].Y, -95);
    static_assert(sizeof(xy_type) == 16 && sizeof(XY_Line_Type) == 32 && sizeof(XY_Panel_Type) == 64);
}

TEST(IndexedLists, BoundsAndDeletion)
{
    TXYLineList lines;
    // The line list ignores this call when empty, while the point and panel lists below raise.
    lines.DeleteLast();  // nothing on an empty list
    TXYPointList points;
    Expect_Error<EListError>([&] { points.DeleteLast(); }, "List index out of bounds (-1)");
    TXYPanelList panels;
    Expect_Error<EListError>([&] { panels.DeleteLast(); }, "List index out of bounds (-1)");

    for (int i = 0; i < 5; ++i)
        lines.Add(i, 0, i, 1);
    lines.Delete(1);
    EXPECT_EQ(lines.Count(), 4);
    EXPECT_EQ(lines[1].x1, 2);
    lines.DeleteLast();
    EXPECT_EQ(lines.Count(), 3);
    lines.SetItem(0, {7, 7, 7, 7});
    EXPECT_EQ(lines.GetItem(0).y2, 7);
    Expect_Error<EListError>([&] { lines.GetItem(3); }, "List index out of bounds (3)");
    Expect_Error<EListError>([&] { lines.SetItem(-1, {}); }, "List index out of bounds (-1)");
    Expect_Error<EListError>([&] { lines.Delete(3); }, "List index out of bounds (3)");
    // Three lines are stored at this point, so a capacity of 2 could not hold them.
    Expect_Error<EListError>([&] { lines.SetCapacity(2); }, "List capacity out of bounds (2)");
    Expect_Error<EListError>([&] { lines.SetCapacity(134217728); }, "List capacity out of bounds (134217728)");
    Expect_Error<EListError>([&] { lines.SetCount(-1); }, "List count out of bounds (-1)");

    // Slot 1 held a line with x1 = 2 until this cut, so reading 0 from it later shows that growing
    // clears the slot.
    lines.SetCount(1);
    lines.SetCount(3);  // grown items are zero, even where a deleted item was
    EXPECT_EQ(lines[1].x1, 0);
    EXPECT_EQ(lines[2].y2, 0);
    // SetCount raises the capacity to exactly the count, not by the growth steps of Add.
    lines.SetCount(20);
    EXPECT_EQ(lines.Capacity(), 20);
    lines.Clear();
    EXPECT_EQ(lines.Count(), 0);
    EXPECT_EQ(lines.Capacity(), 0);

    panels.Add(1, 2, 3, 4, 5, 6, 7, 8);
    EXPECT_EQ(panels[0].y4, 8);
}

TEST(IndexedLists, Enumerators)
{
    TXYPanelList panels;
    // An enumerator starts before the first item, so MoveNext has to come before Current.
    auto none = panels.GetEnumerator();
    EXPECT_FALSE(none.MoveNext());
    TXYPointList points;
    for (int i = 0; i < 3; ++i)
        points.Add(i, 10 * i);
    auto e = points.GetEnumerator();
    std::vector<double> ys;
    while (e.MoveNext())
        ys.push_back(e.Current().Y);
    EXPECT_EQ(ys, (std::vector<double>{0, 10, 20}));
    EXPECT_FALSE(e.MoveNext());
    double sum = 0;
    for (const xy_type& p : points)
        sum += p.X;
    EXPECT_EQ(sum, 3);
}

// ------------------------------------------------------------ registry and legends

TEST(StreamRegistry, EntriesLiveWithTheirStreams)
{
    // Compares the exact spelling, unlike the removal of an entry, which ignores case.
    const auto count = [](const std::string& entry) {
        int n = 0;
        for (const std::string& e : Open_Stream_Registry())
            n += e == entry;
        return n;
    };
    {
        TRealList r;
        TXyList x;
        EXPECT_EQ(count("MetaLst:TRealList.Create"), 1);
        EXPECT_EQ(count("MetaLst:TxyList.Create"), 1);
    }
    EXPECT_EQ(count("MetaLst:TRealList.Create"), 0);

    auto* a = new TVNMemoryStream("Unit1", "Proc");
    auto* b = new TVNMemoryStream("UNIT1", "proc");
    EXPECT_EQ(a->Unit_Proc_ID(), "Unit1:Proc");
    delete b;  // removes the first entry that matches without regard to case
    // The first object is still alive, but its entry is the one that went. The number of entries
    // is right, while the spelling left behind belongs to the deleted object.
    EXPECT_EQ(count("Unit1:Proc"), 0);
    EXPECT_EQ(count("UNIT1:proc"), 1);
    const std::vector<std::string> report = Unfreed_Stream_Report();
    EXPECT_NE(std::find(report.begin(), report.end(), "UNIT1:proc ... stream was not freed."), report.end());
    delete a;
    EXPECT_EQ(count("UNIT1:proc"), 0);
}

TEST(StreamRegistryDeathTest, UnfreedStreamsAreReportedAtExit)
{
    // The threadsafe style runs the test program afresh for the child process, so the child does
    // not inherit streams from tests that ran before.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // std::exit runs exit handlers and static destructors, so the report has to reach standard
    // error during shutdown, with the exit code still 0.
    EXPECT_EXIT(
        {
            new TVNMemoryStream("Unit1", "Proc");
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "Unit1:Proc \\.\\.\\. stream was not freed\\.");
}

TEST(Legends, ItemsAndTextTable)
{
    // The item takes its background color first, New_Pattern_Rec the pattern number. Both are
    // plain numbers, so a mix-up would still compile.
    TLegendItem item(0xFFFFFF, 255, 7, 2.5, 3, "Sand");
    EXPECT_EQ(item.Pattern, New_Pattern_Rec(7, 2.5, 0xFFFFFF, 255, 3));
    TUniPatLegend legend;
    legend.AddItem(1, 2, 3, 4.0, 5, "Clay");
    legend.AddItem(item);
    item.Caption = "changed";
    ASSERT_EQ(legend.Count(), 2);
    EXPECT_EQ(legend.Items(0).Pattern.Number, 3);
    EXPECT_EQ(legend.Items(0).Pattern.Background, 1);
    EXPECT_EQ(legend.Items(1).Caption, "Sand");  // the list owns a copy
    Expect_Error<EListError>([&] { legend.Items(2); }, "List index out of bounds (2)");

    TUNITextTableList table;
    table.Add("a", "b");
    table.Add("c", "d");
    // A row is two neighboring strings, row n at 2n and 2n + 1, which is why Load(2) complains
    // about index 4.
    EXPECT_EQ(table.Population(), 2);
    EXPECT_EQ(table.Load(1).Left_Text, "c");
    EXPECT_EQ(table.Load(1).Right_Text, "d");
    EXPECT_EQ(table.Strings[2], "c");
    Expect_Error<EListError>([&] { table.Load(2); }, "List index out of bounds (4)");
}
