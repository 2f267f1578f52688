/*
 * Checks the operations that reshape control points or a finished grid: convex hull, logarithmic
 * transform, high-fidelity correction, distance and polygon blanking, and densification. Small
 * point sets and unit-spaced lattices are built by hand, so node indices equal coordinates and the
 * expected values can be worked out on paper. The filters change their argument in place, which is
 * why the tests build a new grid or copy the points for each call. Log messages are caught by a
 * recording logger that has to exist before the call, and the polygon filter is also tried with
 * outlines from a saved diagram.
 */
#include "modelling/Convex_Hull.h"
#include "modelling/Diagram_Conversions.h"
#include "modelling/Grid_Filters.h"

#include "core/Atomic_Output.h"
#include "core/Geometry.h"
#include "datasheet/Particle_Core.h"
#include "gridding/VN_Grid.h"
#include "plot2d/GPrime.h"
#include "plot2d/ZbLines.h"
#include "plot2d/ZbObjectFactory.h"
#include "tests/gridding/Model_Test_Support.h"
#include "tests/settings/Settings_Env.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <sstream>

namespace {

// IDs count from 1 in list order, and the point at position i of the list is found at Dat[i]. An
// empty list is allowed and gives a set without points.
TParticles Points(const std::vector<std::array<double, 3>>& xyz)
{
    TParticles p;
    p.Initialize(XYZ_Particles);
    int id = 0;
    for (const auto& q : xyz) p.Add_XYZ(++id, q[0], q[1], q[2]);
    p.Finalize(0, false, true, "");
    return p;
}

// nx x ny nodes at unit spacing from the origin, every node v.
TVN_Grid Lattice(int nx, int ny, double v)
{
    TVN_Grid g;
    g.Set_Dimensions_And_Allocate_Grid_Memory(0, 1, nx, 0, 1, ny);
    g.Data.Fill(v);
    // Filling the data directly bypasses the node setter, so the stored Z range is set by hand to
    // match.
    g.Z_Min = g.Z_Max = v;
    return g;
}

TXYArray XY(std::initializer_list<std::pair<double, double>> pts)
{
    TXYArray a;
    for (const auto& p : pts) a.push_back({p.first, p.second});
    return a;
}

// The comparison is strict about order and starting point, not just about the set of corners. The
// size check comes first because a failed ASSERT leaves this helper before an index can run past
// the end.
void Expect_Points(const TXYArray& got, const TXYArray& want)
{
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].X, want[i].X, 1e-9) << i;
        EXPECT_NEAR(got[i].Y, want[i].Y, 1e-9) << i;
    }
}

}  // namespace

TEST(ConvexHull, SquareCounterClockwiseEndingWithThePivot)
{
    // Each corner twice, a point inside and one in the middle of the top edge.
    TXYArray pts = XY({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {1, 1}, {0, 0}, {0.5, 0.5}, {0.5, 1}, {1, 0}, {0, 1}});
    // Duplicates, the inner point and (0.5, 1) on the top edge must all vanish, leaving the four
    // corners. The pivot (0, 0) comes last, so the outline starts with the corner after it.
    ASSERT_TRUE(Convex_Hull_Buffered(pts, 0));
    Expect_Points(pts, XY({{1, 0}, {1, 1}, {0, 1}, {0, 0}}));

    // A buffer moves every edge one unit out: two points per edge.
    TXYArray square = XY({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    ASSERT_TRUE(Convex_Hull_Buffered(square, 1));
    // The edge from (1, 0) to (1, 1) moves to (2, 0) and (2, 1), and the next one to (1, 2) and
    // (0, 2). Neighbouring edges are joined directly, so corners are cut off and not extended to
    // (2, 2).
    Expect_Points(square, XY({{2, 0}, {2, 1}, {1, 2}, {0, 2}, {-1, 1}, {-1, 0}, {0, -1}, {1, -1}}));

    // Three entries but only two distinct points: no area, so the call fails. The array has still
    // been reduced to the distinct points, and a caller cannot count on its input surviving a
    // failure.
    TXYArray two = XY({{0, 0}, {3, 4}, {0, 0}});
    EXPECT_FALSE(Convex_Hull_Buffered(two, 0));
    EXPECT_EQ(two.size(), 2u);
}

TEST(GridFilters, LogarithmicPointsAndBack)
{
    // The transform is the logarithm of |z| + 1 with the sign of z put back, which keeps zero and
    // negative values usable: 0 stays 0, -9 becomes -ln 10 and 99 becomes ln 100. Nulls pass
    // through and do not enter the range.
    TParticles p = Points({{0, 0, 0}, {1, 0, -9}, {2, 0, 99}, {3, 0, No_Data_Value}});
    Log_Transform_Particles(p);
    EXPECT_EQ(p.Z3.Dat[0], 0);
    EXPECT_NEAR(p.Z3.Dat[1], -std::log(10.0), 1e-12);
    EXPECT_NEAR(p.Z3.Dat[2], std::log(100.0), 1e-12);
    EXPECT_EQ(p.Z3.Dat[3], No_Data_Value);
    EXPECT_NEAR(p.Z3.Min, -std::log(10.0), 1e-12);
    EXPECT_NEAR(p.Z3.Max, std::log(100.0), 1e-12);

    TRecording_Logger log;
    TVN_Grid g = Lattice(3, 1, 0);
    // The way back is e to the power |v|, less 1, with the sign restored: ln 101 gives 100 and -ln
    // 10 gives -9.
    g.Data[0][0] = std::log(101.0);
    g.Data[1][0] = -std::log(10.0);
    g.Data[2][0] = No_Data_Value;
    // The range of the log values must not survive the conversion.
    g.Z_Min = -std::log(10.0);
    g.Z_Max = std::log(101.0);
    Convert_Grid_From_Logs(g);
    EXPECT_NEAR(g.Node(0, 0), 100, 1e-9);
    EXPECT_NEAR(g.Node(1, 0), -9, 1e-9);
    EXPECT_EQ(g.Node(2, 0), No_Data_Value);
    EXPECT_NEAR(g.Z_Min, -9, 1e-9);
    EXPECT_NEAR(g.Z_Max, 100, 1e-9);
    EXPECT_TRUE(log.Has("Converting grid from logarithmic values back to original values ..."));
}

TEST(GridFilters, HighFidelityHonoursTheDataAtTheirNodes)
{
    TRecording_Logger log;
    // Two points on node (1, 1), one on (3, 2), one outside the grid.
    const TParticles p = Points({{1.1, 0.9, 10}, {0.9, 1.2, 20}, {3, 2, -4}, {50, 50, 1000}});
    // With the grid at 0 the residuals equal the data, which makes the corrections easy to follow.
    TVN_Grid g = Lattice(5, 4, 0);
    g.Data[4][3] = No_Data_Value;
    High_Fidelity_Filter(g, p, false, false);
    // Both points round to node (1, 1), so the node takes their mean, (10 + 20) / 2 = 15. The
    // point at (50, 50) reaches no node, and the null node stays null.
    EXPECT_EQ(g.Node(1, 1), 15);
    EXPECT_EQ(g.Node(3, 2), -4);
    EXPECT_EQ(g.Node(4, 3), No_Data_Value);
    // Nodes between take the corrections of both, weighted by inverse squared node distance.
    EXPECT_GT(g.Node(0, 0), 0);
    EXPECT_LT(g.Node(4, 2), 0);
    EXPECT_TRUE(log.Has("Applying high-fidelity filter ..."));
    EXPECT_TRUE(log.Has("Gridding residuals ..."));

    // Clipping holds every node within the data range (-4 .. 1000 here).
    TVN_Grid c = Lattice(5, 4, -100);
    High_Fidelity_Filter(c, p, true, true);
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 4; ++y) EXPECT_GE(c.Node(x, y), -4) << x << "," << y;
    EXPECT_EQ(c.Node(1, 1), 15);
}

TEST(GridFilters, MaximumDistance)
{
    TRecording_Logger log;
    // One point sits on a node and the other halfway between (3, 0) and (4, 0), so a distance
    // limit of 0 and one of 1 treat them differently.
    const TParticles p = Points({{1, 1, 5}, {3.5, 0, 5}});
    TVN_Grid g = Lattice(5, 3, 2);
    g.Data[0][2] = No_Data_Value;
    // With a limit of 0 only a node exactly on a point survives, which is (1, 1) alone. The null
    // node (0, 2) is overwritten with -7 as well; the polygon filter, in contrast, leaves nulls as
    // they are.
    Max_Distance_Filter(g, p, 0, -7);
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 3; ++y) EXPECT_EQ(g.Node(x, y), x == 1 && y == 1 ? 2 : -7) << x << "," << y;
    // The stored range has to follow the replacement value, which lies below the former minimum of
    // 2.
    EXPECT_EQ(g.Z_Min, -7);

    TVN_Grid h = Lattice(5, 3, 2);
    Max_Distance_Filter(h, p, 1.0, -7);
    EXPECT_EQ(h.Node(0, 1), 2);   // distance 1 counts as within
    EXPECT_EQ(h.Node(4, 0), 2);   // 0.5 from the second point
    EXPECT_EQ(h.Node(0, 2), -7);  // sqrt(2) from the first
    EXPECT_TRUE(log.Has("Applying maximum-distance filter ..."));
}

class PolygonFilter : public Settings_Env {
protected:
    // As a member, the logger exists before SetUp and until after TearDown, so it is in place
    // whenever the filter reports something.
    TRecording_Logger log;
};

TEST_F(PolygonFilter, ConvexHullBlanksTheInsideOrTheOutside)
{
    Open_Project("");
    // Hull: the square (1,1) .. (3,3) of a 5 x 5 lattice.
    const TParticles p = Points({{1, 1, 0}, {3, 1, 0}, {3, 3, 0}, {1, 3, 0}, {2, 2, 0}});
    TPolygon_Filter_Options o;
    // The outline comes from the control points themselves; the point (2, 2) lies inside and has
    // no effect on it.
    o.Source = psConvex_Hull;
    o.Replacement = No_Data_Value;

    TVN_Grid inside = Lattice(5, 5, 1);
    inside.Data[2][2] = No_Data_Value;
    inside.Data[4][4] = No_Data_Value;
    ASSERT_TRUE(Polygon_Filter(inside, p, o));
    EXPECT_TRUE(log.Has("Applying polygon filter ..."));
    EXPECT_EQ(inside.Node(2, 1), No_Data_Value);  // inside: blanked
    EXPECT_EQ(inside.Node(0, 0), 1);              // outside: kept
    EXPECT_EQ(inside.Node(4, 2), 1);
    EXPECT_EQ(inside.Node(4, 4), No_Data_Value);

    // Set to true, the flag turns the effect round: nodes inside the outline keep their values and
    // those outside get the replacement. The value 9 differs from null, so an untouched null node
    // can be told from a replaced one.
    o.Ignore_Exterior = true;
    o.Replacement = 9;
    TVN_Grid outside = Lattice(5, 5, 1);
    outside.Data[4][4] = No_Data_Value;
    ASSERT_TRUE(Polygon_Filter(outside, p, o));
    EXPECT_EQ(outside.Node(2, 2), 1);
    EXPECT_EQ(outside.Node(0, 0), 9);
    EXPECT_EQ(outside.Node(4, 4), No_Data_Value);  // null nodes stay null
    EXPECT_EQ(outside.Z_Max, 9);

    // A buffer of 1 takes in the ring around the square.
    o.Hull_Offset = 1;
    TVN_Grid wide = Lattice(5, 5, 1);
    ASSERT_TRUE(Polygon_Filter(wide, p, o));
    EXPECT_EQ(wide.Node(0, 2), 1);
    EXPECT_EQ(wide.Node(2, 0), 1);
}

TEST_F(PolygonFilter, NoUsablePolygonLeavesTheGrid)
{
    Open_Project("");
    // Two points span no area, so the hull source fails too; the other three sources name a table
    // or files that this test never creates.
    const TParticles two = Points({{1, 1, 0}, {3, 3, 0}});
    struct TCase {
        int source;
        std::string error;
    } cases[] = {
        {psConvex_Hull, "Error: Unable to create a clipping polygon based on the control points."},
        {psPolygon_Table, "Error: The clipping polygon table Lakes contains less than three points."},
        {psDatasheet, "Error: The clipping polygon file " + tmp.dir() + "none.vndat contains less than three points."},
        {psDiagram, "Error: The clipping polygon Vn2D file " + tmp.dir() + "none.Vn2D contains no polygons."},
    };
    for (const TCase& c : cases) {
        // The lines are cleared for each source, so a message from an earlier case cannot satisfy
        // the check.
        log.lines.clear();
        TPolygon_Filter_Options o;
        o.Source = c.source;
        // The table, file and diagram names are filled in for each case; Source alone decides
        // which of them is used.
        o.Table = "Lakes";
        o.File = tmp.dir() + "none.vndat";
        o.Diagram = tmp.dir() + "none.Vn2D";
        TVN_Grid g = Lattice(4, 4, 3);
        // Failure means false, a logged reason naming the source, and a grid left entirely at 3. A
        // caller can therefore go on with the unfiltered grid.
        EXPECT_FALSE(Polygon_Filter(g, two, o)) << c.source;
        EXPECT_TRUE(log.Has(c.error)) << log.Joined();
        for (int x = 0; x < 4; ++x)
            for (int y = 0; y < 4; ++y) EXPECT_EQ(g.Node(x, y), 3);
    }
}

TEST_F(PolygonFilter, PolygonsOfADiagram)
{
    Open_Project("");
    const std::string file = tmp.dir() + "lake.Vn2D";
    {
        // The document lives only in this block. It is gone before the file is read, so the
        // polygons below must come from disk.
        TGPrime doc;
        const std::int64_t layer = doc.LayerNumber("Lakes");
        for (const auto& q : {xy_type{0.5, 0.5}, xy_type{2.5, 0.5}, xy_type{2.5, 2.5}, xy_type{0.5, 2.5}})
            doc.XyList.Add(q);
        LType line{};
        ASSERT_NE(TZbObjectFactory::Save_Polyfill(&doc, layer,
                                                  {.Fill = true,
                                                   .Fill_Color = 0,
                                                   .Border = true,
                                                   .Border_Style = line,
                                                   .Pattern_Style = line,
                                                   .Pattern_Size = 1}),
                  nullptr);
        // A hidden polygon does not clip.
        for (const auto& q : {xy_type{3.5, 3.5}, xy_type{4.5, 3.5}, xy_type{4.5, 4.5}}) doc.XyList.Add(q);
        TZbPolyfill* hidden = TZbObjectFactory::Save_Polyfill(&doc, layer,
                                                              {.Fill = true,
                                                               .Fill_Color = 0,
                                                               .Border = true,
                                                               .Border_Style = line,
                                                               .Pattern_Style = line,
                                                               .Pattern_Size = 1,
                                                               .Visible = false});
        ASSERT_NE(hidden, nullptr);
        hidden->SetVisible(false);
        ASSERT_TRUE(doc.SaveToFile(file, false));
    }
    // An empty optional means the diagram could not be loaded. The loaded list holds just the
    // four-cornered polygon, as the hidden triangle is left out.
    const auto polygons = Load_Diagram_Polygons(file);
    ASSERT_TRUE(polygons.has_value());
    ASSERT_EQ(polygons->size(), 1u);
    EXPECT_EQ((*polygons)[0]->Total_Points, 4);
    EXPECT_FALSE(Load_Diagram_Polygons(tmp.dir() + "missing.Vn2D").has_value());

    TPolygon_Filter_Options o;
    o.Source = psDiagram;
    o.Diagram = file;
    o.Replacement = -1;
    TVN_Grid g = Lattice(5, 5, 1);
    // No control points are needed when the outline comes from a diagram, so an empty set is
    // passed.
    ASSERT_TRUE(Polygon_Filter(g, Points({}), o));
    EXPECT_EQ(g.Node(1, 1), -1);
    // Node (4, 4) lies on the slanted edge of the hidden triangle and must keep its value.
    EXPECT_EQ(g.Node(4, 4), 1);
    EXPECT_EQ(g.Node(0, 0), 1);
}

TEST(GridFilters, Densification)
{
    TempFolder tmp;
    // Two triangles of area 50 each.
    const TParticles square = Points({{0, 0, 1}, {10, 0, 2.5}, {10, 10, 4}, {0, 10, -3.25}});
    // For each axis: minimum, maximum, spacing and node count. A spacing of 1 over 0 to 10 gives
    // 11 nodes, and cells of area 1, well below that of the triangles.
    blok_type b{0, 10, 1, 11, 0, 10, 1, 11};
    const std::string file = tmp.dir() + "dense.txt";

    // Densification adds to the points it is given, so each call works on its own copy of the
    // square. With 0 passes nothing is added, yet the file is still written.
    TParticles none = square;
    ASSERT_TRUE(Densify_Particles(none, b, 0, file));
    EXPECT_EQ(none.Population, 4);
    // Binary mode keeps the carriage returns, which are part of the expected format: tab-separated
    // values with six decimals and CR LF line ends.
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    EXPECT_EQ(s.str(), "0.000000\t0.000000\t1.000000\r\n10.000000\t0.000000\t2.500000\r\n"
                       "10.000000\t10.000000\t4.000000\r\n0.000000\t10.000000\t-3.250000\r\n");

    // Cells larger than every triangle: nothing added.
    TParticles coarse = square;
    // A cell of 8 by 8 covers 64, more than the 50 of each triangle, so even three passes add
    // nothing.
    blok_type big{0, 10, 8, 2, 0, 10, 8, 2};
    ASSERT_TRUE(Densify_Particles(coarse, big, 3, ""));
    EXPECT_EQ(coarse.Population, 4);

    // One pass: a centroid per triangle with the mean of its corners.
    TParticles one = square;
    ASSERT_TRUE(Densify_Particles(one, b, 1, ""));
    EXPECT_EQ(one.Population, 6);
    TParticles tri = Points({{0, 0, 1}, {10, 0, 2.5}, {0, 10, -3.25}});
    ASSERT_TRUE(Densify_Particles(tri, b, 1, ""));
    ASSERT_EQ(tri.Population, 4);
    // Added points carry ID -1, which sets them apart from the control points with IDs from 1. The
    // height is the mean of the corners, (1 + 2.5 - 3.25) / 3 = 0.25 / 3.
    EXPECT_EQ(tri.ID.Dat[3], -1);
    EXPECT_NEAR(tri.X3.Dat[3], 10.0 / 3, 1e-12);
    EXPECT_NEAR(tri.Y3.Dat[3], 10.0 / 3, 1e-12);
    EXPECT_NEAR(tri.Z3.Dat[3], 0.25 / 3, 1e-12);
    // The next pass sees the new point: three triangles around it.
    TParticles tri2 = Points({{0, 0, 1}, {10, 0, 2.5}, {0, 10, -3.25}});
    ASSERT_TRUE(Densify_Particles(tri2, b, 2, ""));
    // The first pass adds the centroid, giving 4 points. It splits the triangle into three of area
    // 50 / 3, still larger than a cell, so the second pass adds three more: 4 + 3 = 7.
    EXPECT_EQ(tri2.Population, 7);
    TParticles two = square;
    ASSERT_TRUE(Densify_Particles(two, b, 2, ""));
    EXPECT_GT(two.Population, 6);
    // A mean of three corners cannot leave their range, so the highest and lowest heights stay
    // those of the control points however many passes run.
    EXPECT_EQ(two.Z3.Max, 4);
    EXPECT_EQ(two.Z3.Min, -3.25);
}

TEST(GridFilters, AFailedSaveOfTheDensifiedPointsKeepsTheOldFile)
{
    TempFolder tmp;
    TParticles square = Points({{0, 0, 1}, {10, 0, 2.5}, {10, 10, 4}, {0, 10, -3.25}});
    blok_type b{0, 10, 1, 11, 0, 10, 1, 11};
    const std::string file = tmp.dir() + "dense.txt";
    Write_Bytes(file, "old");
    TAtomic_Write_Hooks hooks;
    // The hook makes only the final rename fail. The new content has been produced by then, but it
    // must not have touched the existing file.
    hooks.Rename = [](const std::string&, const std::string&) { return EIO; };
    Set_Atomic_Write_Hooks(hooks);
    // EXPECT is used here, not ASSERT, so that the hooks are cleared on the next line even when
    // the exception does not come. Left in place, they would make later atomic writes fail.
    EXPECT_THROW(Densify_Particles(square, b, 1, file), EInOutError);
    Set_Atomic_Write_Hooks({});
    EXPECT_EQ(Read_Bytes(file), "old");
}
