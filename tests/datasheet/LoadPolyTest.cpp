// Point and polygon streams: extents, the text file both ways (in any locale), the polygon
// queries on the unit square and other rings, checked against GDAL/OGR's geometry, and the
// datasheet readers.
#include "datasheet/LoadPoly.h"

#include "core/Conversions.h"
#include "datasheet/Particle_Core.h"
#include "datasheet/SuperGrid_Core.h"
#include "tests/datasheet/Gator_Env.h"
#include "tests/datasheet/Lookup_Env.h"

#include <gtest/gtest.h>
#include <ogr_api.h>

#include <QLocale>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Exercises point and polygon streams through each way of filling them: points added in code,
// tab-separated text, database tables, a datasheet grid and a saved datasheet file. The geometry
// tests start from a ring built by one of the two fixture helpers, run the polygon queries on it,
// and compare the answers with hand-worked numbers or with OGR shapes of the same vertices. Loaded
// polygon vertices come out multiplied by 1.00000000001, so exact checks name the scaled value and
// the geometric ones allow a small tolerance. The Section table test runs on a project database
// instead, through its own fixture.
class LoadPoly : public Gator_Env {
protected:
    PolyStream_Object Ring(const std::vector<xy_type>& v)
    {
        PolyStream_Object p;
        for (const xy_type& q : v) p.Add_Point(q);
        return p;
    }
    PolyStream_Object Unit_Square_From_File()
    {
        // The first corner is not repeated at the end: the stream is expected to hold 4 points,
        // and the area and inside queries must supply the closing edge from (0, 1) to (0, 0)
        // themselves.
        Write_File(tmp.dir() + "square.txt", "0\t0\r\n1\t0\r\n1\t1\r\n0\t1\r\n");
        PolyStream_Object p;
        p.Load_From_File(tmp.dir() + "square.txt");
        return p;
    }
};

// An OGR polygon of the ring (closed).
OGRGeometryH Ogr_Polygon(const std::vector<xy_type>& v)
{
    OGRGeometryH ring = OGR_G_CreateGeometry(wkbLinearRing);
    for (const xy_type& q : v) OGR_G_AddPoint_2D(ring, q.X, q.Y);
    // A linear ring must end on its starting vertex, so the first one is added again. This reads
    // v[0], so the ring must not be empty.
    OGR_G_AddPoint_2D(ring, v[0].X, v[0].Y);
    OGRGeometryH poly = OGR_G_CreateGeometry(wkbPolygon);
    // The polygon takes ownership of the ring here, so callers destroy the polygon alone;
    // destroying the ring as well would free it twice.
    OGR_G_AddGeometryDirectly(poly, ring);
    return poly;
}

// The caller owns the returned handle and has to release it with OGR_G_DestroyGeometry.
OGRGeometryH Ogr_Point(double x, double y)
{
    OGRGeometryH p = OGR_G_CreateGeometry(wkbPoint);
    OGR_G_SetPoint_2D(p, 0, x, y);
    return p;
}

}  // namespace

TEST_F(LoadPoly, ExtentsStartEmptyAndIgnoreNulls)
{
    xy_object s;
    // The empty extents are turned inside out, so the first real coordinate replaces both ends.
    // Adding (1, 2) and (3, -1) then gives X from 1 to 3 and Y from -1 to 2.
    EXPECT_EQ(s.X_min, 1e27);
    EXPECT_EQ(s.X_max, -1e27);
    EXPECT_EQ(s.rec_size, 16);
    s.Add_Point(1, 2);
    s.Add_Point(3, -1);
    EXPECT_EQ(s.X_min, 1);
    EXPECT_EQ(s.X_max, 3);
    EXPECT_EQ(s.Y_min, -1);
    EXPECT_EQ(s.Y_max, 2);
    // A point with a null coordinate is still stored and counted, which makes 3 points here and 3
    // steps in the walk below; it just doesn't move X_min.
    s.Add_Point(No_Data_Value, 0);
    EXPECT_EQ(s.X_min, 1);
    EXPECT_EQ(s.Total_Points, 3);
    // GetNextPoint works from a read position kept in the stream, so the walk rewinds first and
    // runs until the call returns false.
    s.ResetStream();
    xy_type p{};
    int n = 0;
    while (s.GetNextPoint(p)) ++n;
    EXPECT_EQ(n, 3);
    s.DoClear();
    EXPECT_EQ(s.Total_Points, 0);
    EXPECT_EQ(s.Size(), 0);
    EXPECT_EQ(s.X_min, 1);  // DoClear keeps the extents
}

TEST_F(LoadPoly, UnitSquareFromAFile)
{
    PolyStream_Object p = Unit_Square_From_File();
    ASSERT_EQ(p.Total_Points, 4);
    // The scaling is a product, so the corner at 1 moves by 1e-11 while coordinates of 0 stay
    // exactly 0. The comparison is exact on purpose: a tolerance would hide a lost scale factor.
    EXPECT_EQ(p.Points()[2].X, 1.00000000001);
    EXPECT_EQ(p.Points()[2].Y, 1.00000000001);
    EXPECT_EQ(p.X_max, 1.00000000001);
    EXPECT_TRUE(log.Has_Line_Containing("Done loading polygon from " + tmp.dir() + "square.txt."));
    // The stored Y range is made far too wide. The point (0.5, -0.1) lies within -5 to 7, so a
    // test that relied on these values could take it for a candidate; the answer has to come from
    // the ring.
    p.Y_min = -5;
    p.Y_max = 7;
    EXPECT_TRUE(p.Inside(0.5, 0.5));
    EXPECT_FALSE(p.Inside(1.5, 0.5));
    EXPECT_FALSE(p.Inside(0.5, -0.1));
    EXPECT_EQ(p.Y_min, -5);  // Inside leaves the stored extents alone
    EXPECT_EQ(p.Y_max, 7);
    // The scaled square has an area of about 1 + 2e-11, well within the tolerance.
    EXPECT_NEAR(p.Area(), 1, 1e-9);
}

TEST_F(LoadPoly, SegmentsOnTheUnitSquare)
{
    PolyStream_Object p = Unit_Square_From_File();
    struct TCase {
        double x1, y1, x2, y2;
        bool kept;
        double cx1, cy1, cx2, cy2;
    };
    const TCase cases[] = {
        {0.5, 0.5, 2, 0.5, true, 0.5, 0.5, 1, 0.5},     // the outside end moves to the edge
        {2, 0.5, 0.5, 0.5, true, 1, 0.5, 0.5, 0.5},     // either way round
        {0.2, 0.2, 0.8, 0.7, true, 0.2, 0.2, 0.8, 0.7}, // inside: unchanged
        {-1, 0.5, 2, 0.5, true, 0, 0.5, 1, 0.5},        // both ends outside, crossing: clipped
        {-1, 2, 2, 3, false, 0, 0, 0, 0},               // outside and missing
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.x1) + "," + std::to_string(c.y1) + " " + std::to_string(c.x2) + "," +
                     std::to_string(c.y2));
        // Clip_Line moves the ends in place, so it gets copies and the table keeps its input. For
        // a segment that is not kept, only the return value is checked and the zeros in the table
        // are placeholders.
        double x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
        ASSERT_EQ(p.Clip_Line(x1, y1, x2, y2), c.kept);
        if (!c.kept) continue;
        EXPECT_NEAR(x1, c.cx1, 1e-9);
        EXPECT_NEAR(y1, c.cy1, 1e-9);
        EXPECT_NEAR(x2, c.cx2, 1e-9);
        EXPECT_NEAR(y2, c.cy2, 1e-9);
    }

    // In vertex order the right edge comes before the closing left edge, yet the crossing at X = 0
    // is expected first. The result therefore isn't in edge order; here it runs from the segment's
    // start to its end.
    const std::vector<xy_type> across = p.All_Intersections(-1, 0.5, 2, 0.5);
    ASSERT_EQ(across.size(), 2u);
    EXPECT_NEAR(across[0].X, 0, 1e-9);
    EXPECT_NEAR(across[1].X, 1, 1e-9);
    // A segment of no length has no crossings, even with its point inside the square.
    EXPECT_TRUE(p.All_Intersections(0.3, 0.3, 0.3, 0.3).empty());
    // Through two corners: each corner once, though two edges meet there.
    const std::vector<xy_type> diagonal = p.All_Intersections(-1, -1, 2, 2);
    ASSERT_EQ(diagonal.size(), 2u);
    EXPECT_NEAR(diagonal[0].X, 0, 1e-9);
    EXPECT_NEAR(diagonal[1].X, 1.00000000001, 1e-9);
    // A segment that ends inside crosses one edge.
    EXPECT_EQ(p.All_Intersections(-1, 0.25, 0.5, 0.25).size(), 1u);

    // On a ring with a notch, the inside end keeps the piece it lies on: the segment leaves
    // through the notch's right arm, not through the first edge in vertex order.
    PolyStream_Object notch = Ring({{0, 0}, {2, 3}, {4, 0}, {4, 5}, {0, 5}});
    // At Y = 0.5 the edge from (2, 3) to (4, 0) is met at X = 2 + 2 * 2.5 / 3 = 11/3, and the edge
    // from (0, 0) to (2, 3) at X = 1/3. Stopping at 1/3 would carry the segment across the notch,
    // which is outside the ring.
    double nx1 = 3.8, ny1 = 0.5, nx2 = -1, ny2 = 0.5;
    ASSERT_TRUE(notch.Clip_Line(nx1, ny1, nx2, ny2));
    EXPECT_NEAR(nx1, 3.8, 1e-9);
    EXPECT_NEAR(nx2, 11.0 / 3, 1e-9);
    EXPECT_NEAR(ny2, 0.5, 1e-9);

    // Intersection hands its point back through x and y. The segment goes straight up from the
    // centre to Y = 3, so it meets the top edge at Y = 1.
    double x = 0, y = 0;
    EXPECT_TRUE(p.Intersection(0.5, 0.5, 0.5, 3, x, y));
    EXPECT_NEAR(y, 1, 1e-9);
}

TEST_F(LoadPoly, InsideAreaAndClippingAgreeWithOgr)
{
    const std::vector<std::vector<xy_type>> rings = {
        {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
        {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 3}, {0, 3}},                // an L
        {{10, 10}, {13, 11}, {11, 14}},                                  // a triangle
        {{0, 0}, {2, 3}, {4, 0}, {4, 5}, {0, 5}},                        // a notch from below
    };
    for (std::size_t r = 0; r < rings.size(); ++r) {
        SCOPED_TRACE("ring " + std::to_string(r));
        PolyStream_Object p = Ring(rings[r]);
        OGRGeometryH poly = Ogr_Polygon(rings[r]);
        // The tolerance leaves room for vertex scaling. The largest ring, the notched one, has an
        // area of 20 - 6 = 14, and a factor of 1.00000000001 on its vertices would add only about
        // 2.8e-10.
        EXPECT_NEAR(p.Area(), OGR_G_Area(poly), 1e-9);
        OGREnvelope e;
        OGR_G_GetEnvelope(poly, &e);
        // Points on a lattice that avoids the rings' vertices and edges.
        for (double fx = -0.05; fx <= 1.05; fx += 0.0731)
            for (double fy = -0.05; fy <= 1.05; fy += 0.0677) {
                // Fractions from -0.05 to 1.05 are mapped onto the ring's envelope, so the lattice
                // also reaches 5 % beyond each side and tests points outside the box. Keeping off
                // the edges matters because OGR_G_Contains is false for a point on the boundary.
                const double x = e.MinX + fx * (e.MaxX - e.MinX), y = e.MinY + fy * (e.MaxY - e.MinY);
                OGRGeometryH pt = Ogr_Point(x, y);
                EXPECT_EQ(p.Inside(x, y), OGR_G_Contains(poly, pt) != 0) << x << " " << y;
                OGR_G_DestroyGeometry(pt);
            }
        OGR_G_DestroyGeometry(poly);
    }

    // Segments whose part inside is one piece: our clip and OGR's intersection share their ends.
    struct TSegment {
        std::size_t ring;
        double x1, y1, x2, y2;
    };
    // The first number picks the ring by its index in the list above. {3, 1, 4, 3, 4} lies wholly
    // above the notch and must come back unchanged; {1, 0.5, 2, 0.5, -1} starts inside the L and
    // is cut at its lower edge, Y = 0.
    const TSegment segments[] = {
        {0, 0.5, 0.5, 2, 0.8}, {0, -1, 0.3, 2, 0.6}, {1, 0.5, 2, 0.5, -1}, {1, -1, 0.5, 5, 0.5},
        {2, 9, 12, 14, 12},    {3, 1, 4, 3, 4},      {3, -1, 2, 1, 2},
    };
    for (const TSegment& s : segments) {
        SCOPED_TRACE("segment on ring " + std::to_string(s.ring));
        PolyStream_Object p = Ring(rings[s.ring]);
        double x1 = s.x1, y1 = s.y1, x2 = s.x2, y2 = s.y2;
        ASSERT_TRUE(p.Clip_Line(x1, y1, x2, y2));
        OGRGeometryH poly = Ogr_Polygon(rings[s.ring]);
        OGRGeometryH line = OGR_G_CreateGeometry(wkbLineString);
        OGR_G_AddPoint_2D(line, s.x1, s.y1);
        OGR_G_AddPoint_2D(line, s.x2, s.y2);
        OGRGeometryH cut = OGR_G_Intersection(line, poly);
        ASSERT_NE(cut, nullptr);
        // A cut in several pieces would be a multi-line, and its first and last points could not
        // be read this way. The assertion holds the table to segments with one piece inside;
        // wkbFlatten drops any Z or M flag before the comparison.
        ASSERT_EQ(wkbFlatten(OGR_G_GetGeometryType(cut)), wkbLineString);
        const int n = OGR_G_GetPointCount(cut);
        double a[2] = {OGR_G_GetX(cut, 0), OGR_G_GetY(cut, 0)}, b[2] = {OGR_G_GetX(cut, n - 1), OGR_G_GetY(cut, n - 1)};
        // OGR keeps the line's direction.
        EXPECT_NEAR(x1, a[0], 1e-9);
        EXPECT_NEAR(y1, a[1], 1e-9);
        EXPECT_NEAR(x2, b[0], 1e-9);
        EXPECT_NEAR(y2, b[1], 1e-9);
        // OGR_G_Intersection returns a new geometry, so the cut is released along with the line
        // and the polygon.
        OGR_G_DestroyGeometry(cut);
        OGR_G_DestroyGeometry(line);
        OGR_G_DestroyGeometry(poly);
    }
}

TEST_F(LoadPoly, TextFilesAreInvariantInEveryLocale)
{
    // In German settings the point groups thousands and the comma marks decimals, so a reader that
    // followed the user's format would not get 12.5 from "12.5".
    const TFormatSettings german = Format_Settings_From_Locale(QLocale(QLocale::German, QLocale::Germany));
    for (const TFormatSettings& format : {Fixed_Format, german}) {
        SCOPED_TRACE(format.DecimalSeparator);
        Set_User_Format(format);
        // The sample mixes a heading, a row with a single number, an empty line, an exponent and a
        // last row without a line end. If the lone 3 were carried over, it would pair with the 4
        // and shift the points after it.
        Write_File(tmp.dir() + "pts.txt", "X\tY\r\n12.5\t7.25\r\n3\r\n4\t5\r\n\r\n-1.5\t2e3");
        xy_object s;
        s.Load_From_File(tmp.dir() + "pts.txt");
        // The header and the lone 3 add nothing; the 4 keeps its own partner.
        const TXYArray got = s.Points();
        ASSERT_EQ(got.size(), 3u);
        EXPECT_EQ(got[0].X, 12.5);
        EXPECT_EQ(got[0].Y, 7.25);
        EXPECT_EQ(got[1].X, 4);
        EXPECT_EQ(got[1].Y, 5);
        EXPECT_EQ(got[2].X, -1.5);
        EXPECT_EQ(got[2].Y, 2000);

        xy_object out;
        out.Add_Point(1, 2.5);
        out.Add_Point(-0.125, 1234567.5);
        out.Save_To_File(tmp.dir() + "out.txt");
        // Six decimals, a point as decimal mark, no grouping and CRLF line ends are expected under
        // both formats.
        EXPECT_EQ(Read_File(tmp.dir() + "out.txt"), "1.000000\t2.500000\r\n-0.125000\t1234567.500000\r\n");
        xy_object back;
        back.Load_From_File(tmp.dir() + "out.txt");
        EXPECT_EQ(back.Points()[1].Y, 1234567.5);
    }
    // A missing file leaves the stream empty and raises no exception.
    xy_object none;
    none.Load_From_File(tmp.dir() + "missing.txt");
    EXPECT_EQ(none.Total_Points, 0);
}

TEST_F(LoadPoly, APolygonTableThatCannotBeOpenedIsReported)
{
    PolyStream_Object p;
    // One point is put in first so that the final count can show a failed load does not clear the
    // stream.
    p.Add_Point(1, 1);
    p.Load_From_DB("");  // nothing asked for
    p.Load_From_DB("Lease");
    EXPECT_TRUE(log.Has_Line_Containing(" - Error Opening the polygon table \"Lease\""));
    EXPECT_EQ(p.Total_Points, 1);  // as it was
}

TEST_F(LoadPoly, DatasheetInputs)
{
    TSuperGrid g;
    g.Unitz.XY_Units = XY_LCS_Meters;
    g.Define_Column(2, "X", ctXY, XY_LCS_Meters, taRightJustify);
    g.Define_Column(3, "Y", ctXY, XY_LCS_Meters, taRightJustify);
    Fill(g, {{"0", "0"}, {"2", "0"}, {"2", "2"}});
    // The loader is given option names, not column numbers: it looks up XCOL and YCOL in the POLY
    // group and finds columns 2 and 3. Both options must be written before the call.
    Write_Opt_Int(nullptr, "POLY", "XCOL", 2);
    Write_Opt_Int(nullptr, "POLY", "YCOL", 3);
    PolyStream_Object p;
    ASSERT_TRUE(p.Load_From_Datasheet(&g, "POLY", "XCOL", "YCOL"));
    EXPECT_EQ(p.Total_Points, 3);
    EXPECT_FALSE(p.Load_From_Datasheet(nullptr, "POLY", "XCOL", "YCOL"));

    ASSERT_TRUE(g.XML_Save(tmp.dir() + "poly.vndat", false));
    PolyStream_Object v;
    ASSERT_TRUE(v.Load_From_Vndat_File(tmp.dir() + "poly.vndat"));
    ASSERT_EQ(v.Total_Points, 3);
    EXPECT_EQ(v.Points()[1].X, 2 * 1.00000000001);  // a polygon stream scales its vertices
    // The triangle covers half of a 2 by 2 square. Scaling adds about 4e-11, within the tolerance.
    EXPECT_NEAR(v.Area(), 2, 1e-8);
    EXPECT_FALSE(v.Load_From_Vndat_File(tmp.dir() + "missing.vndat"));

    TSuperGrid empty;
    empty.Define_Column(2, "X", ctXY, XY_LCS_Meters, taRightJustify);
    empty.Define_Column(3, "Y", ctXY, XY_LCS_Meters, taRightJustify);
    ASSERT_TRUE(empty.XML_Save(tmp.dir() + "empty.vndat", false));
    // The log is emptied so that the message found below must come from the sheet without rows,
    // not from the missing file before it.
    log.Lines.clear();
    EXPECT_FALSE(v.Load_From_Vndat_File(tmp.dir() + "empty.vndat"));
    EXPECT_TRUE(log.Has_Line_Containing("Unable to load particles from "));
}

// The profile line of the project: the Section table written from the stream and read back in
// SectionId order.
class LoadPolySection : public Lookup_Env {};

TEST_F(LoadPolySection, SectionTableRoundTrip)
{
    // This earlier row must be gone after saving: the stream replaces the table's content and does
    // not add to it.
    Sql("INSERT INTO Section (X, Y) VALUES (9, 9)");
    xy_object line;
    line.Add_Point(500100.25, 4400000.5);
    line.Add_Point(500200, 4400100);
    line.Add_Point(500300, 4400050);
    line.Save_To_Db();
    EXPECT_EQ(Rows("SELECT X, Y FROM Section ORDER BY SectionId"),
              "500100.25|4400000.5\n500200.0|4400100.0\n500300.0|4400050.0\n");
    xy_object back;
    back.Load_From_Db();
    const TXYArray p = back.Points();
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].X, 500100.25);
    EXPECT_EQ(p[2].Y, 4400050);
    // Loading has to leave the shared query closed.
    EXPECT_FALSE(dm->qSection.Active());
}
