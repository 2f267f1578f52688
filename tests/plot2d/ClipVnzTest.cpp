/*
 * Checks how TClipVnz clips segments, polygons and rectangles against a rectangle, a triangle, a
 * polygon or nothing, as clipping_region_style selects. The tests give a clipper literal shapes
 * and compare the results with points worked out by hand. Helpers convert between plain point
 * lists and TPoints, whose vertices start at index 1. The polygon table test swaps a program-wide
 * reader and puts the old one back; the last test clips a saved diagram from file to file.
 */
#include "plot2d/Clip_VNZ.h"

#include "plot2d/GPrime.h"
#include "tests/core/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace {

TClipVnz Rect_Clipper(double x1, double y1, double x2, double y2)
{
    TClipVnz c;
    c.ClipRect = New_Rectangle(x1, y1, x2, y2);
    return c;
}

// TPoints counts its vertices from 1, so a filler goes into pts[0] and cnt leaves it out: a
// triangle gives cnt 3 and four entries in pts.
TPoints Points(const TXYArray& p)
{
    TPoints t;
    t.cnt = static_cast<std::int32_t>(p.size());
    t.pts.push_back({0, 0});
    t.pts.insert(t.pts.end(), p.begin(), p.end());
    return t;
}

// Reads vertices 1 to cnt only, so pts must hold at least cnt + 1 entries and anything after them
// is not compared.
TXYArray Out(const TPoints& p) { return TXYArray(p.pts.begin() + 1, p.pts.begin() + 1 + p.cnt); }

// A U open at the top: arms 0..3 and 7..10 from y = 3 to 10.
const TXYArray U_Shape = {{0, 0}, {10, 0}, {10, 10}, {7, 10}, {7, 3}, {3, 3}, {3, 10}, {0, 10}};

// Order and starting vertex count: the same outline begun at another corner does not match.
bool Same_Points(const TXYArray& a, const TXYArray& b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::fabs(a[i].X - b[i].X) > 1e-9 || std::fabs(a[i].Y - b[i].Y) > 1e-9) return false;
    return true;
}

TZbBase* Box(TGPrime& doc, double x1, double y1, double x2, double y2)
{
    TZbBase* b = TZbBase::Create<TZbBase>(&doc, 0);
    b->AddVertex({x1, y1});
    b->AddVertex({x2, y2});
    doc.AddItem(b);
    return b;
}

}  // namespace

// Kept segments keep their direction: (12, 5) to (-2, 5) comes back as (10, 5) to (0, 5). In the
// corner case the slope is 2, so moving (-1, -2) up to y = 0 gives x = 0, already on the left
// side.
TEST(ClipVnz, SegmentsAgainstTheRectangle)
{
    const TClipVnz c = Rect_Clipper(0, 0, 10, 10);
    const struct {
        xy_type a, b;
        bool kept;
        xy_type ra, rb;
    } cases[] = {
        {{-5, 5}, {5, 5}, true, {0, 5}, {5, 5}},
        {{-5, -5}, {-1, 20}, false, {}, {}},
        {{-5, 15}, {5, 25}, false, {}, {}},
        {{2, 3}, {8, 9}, true, {2, 3}, {8, 9}},
        // Beyond the bottom-left corner: onto y = 0 first, which lands on the corner.
        {{-1, -2}, {5, 10}, true, {0, 0}, {5, 10}},
        {{5, -5}, {5, 20}, true, {5, 0}, {5, 10}},
        {{12, 5}, {-2, 5}, true, {10, 5}, {0, 5}},
    };
    for (const auto& t : cases) {
        // LineClip writes the clipped ends into its arguments, so it gets copies and the table row
        // stays intact for the failure messages.
        xy_type a = t.a, b = t.b;
        EXPECT_EQ(c.LineClip(a, b), t.kept) << t.a.X << "," << t.a.Y;
        if (t.kept) {
            EXPECT_TRUE(Same_Points({a, b}, {t.ra, t.rb})) << a.X << "," << a.Y << " " << b.X << "," << b.Y;
        }
    }
}

TEST(ClipVnz, SegmentsAgainstAPolygonFirstPieceOrEveryPiece)
{
    TClipVnz c;
    ASSERT_TRUE(c.Set_Polygon(U_Shape));
    EXPECT_TRUE(c.Is_Polygonal());
    EXPECT_EQ(c.ClipRect.X_Max, 10.0);
    xy_type a{-1, 6}, b{11, 6};
    // This form has room for one piece only and returns the first along the segment: at y = 6 that
    // is the left arm, x 0 to 3.
    ASSERT_TRUE(c.LineClip(a, b));
    EXPECT_TRUE(Same_Points({a, b}, {{0, 6}, {3, 6}}));

    // Every piece: both arms, an end inside kept as it is.
    std::vector<TClipVnz::TLine_Piece> pieces;
    ASSERT_TRUE(c.LineClip(xy_type{-1, 6}, xy_type{11, 6}, pieces));
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_TRUE(Same_Points({pieces[0][0], pieces[0][1], pieces[1][0], pieces[1][1]}, {{0, 6}, {3, 6}, {7, 6}, {10, 6}}));
    // y = 2 is below the notch, whose floor is at y = 3, so the segment stays whole.
    ASSERT_TRUE(c.LineClip(xy_type{1, 2}, xy_type{9, 2}, pieces));
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_TRUE(Same_Points({pieces[0][0], pieces[0][1]}, {{1, 2}, {9, 2}}));
    // pieces still holds an entry from the call before; a miss must empty it.
    EXPECT_FALSE(c.LineClip(xy_type{4, 6}, xy_type{6, 8}, pieces));
    EXPECT_TRUE(pieces.empty());

    // Entirely in the gap between the arms.
    xy_type g1{4, 6}, g2{6, 6};
    EXPECT_FALSE(c.LineClip(g1, g2));
    // A degenerate segment answers whether its point is inside.
    xy_type d1{1, 1}, d2{1, 1};
    EXPECT_TRUE(c.LineClip(d1, d2));
}

TEST(ClipVnz, PolygonsAgainstTheRectangle)
{
    const TClipVnz c = Rect_Clipper(0, 0, 10, 10);
    TPoints out;
    const TXYArray tri = {{2, 2}, {8, 2}, {5, 8}};
    EXPECT_EQ(c.ClipPolygon(Points(tri), out), 3);
    EXPECT_TRUE(Same_Points(Out(out), tri));

    EXPECT_EQ(c.ClipPolygon(Points({{1, 1}, {2, 2}}), out), 0);

    // The overlap is the square 0 to 5 on both axes. Only the count and the limits are checked, so
    // the starting vertex is free.
    EXPECT_EQ(c.ClipPolygon(Points({{-5, -5}, {5, -5}, {5, 5}, {-5, 5}}), out), 4);
    for (const xy_type& p : Out(out)) {
        EXPECT_TRUE(p.X >= 0 && p.X <= 5 && p.Y >= 0 && p.Y <= 5) << p.X << "," << p.Y;
    }
    EXPECT_EQ(c.ClipPolygon(Points({{20, 20}, {30, 20}, {25, 30}}), out), 0);
}

TEST(ClipVnz, PolygonsAgainstTheTriangleAndOtherStyles)
{
    TClipVnz c;
    c.clipping_region_style = 2;
    c.ClippingTriangle = {xy_type{0, 0}, xy_type{10, 0}, xy_type{5, 10}};
    EXPECT_TRUE(c.Inside_Region(xy_type{5, 2}));
    EXPECT_FALSE(c.Inside_Region(xy_type{0, 0}));  // a corner is outside
    TPoints out;
    // The triangle style does not cut this polygon: with one vertex inside, (5, 2), it comes back
    // whole, (50, 50) included. The next one has no vertex inside and gives 0.
    const TXYArray touching = {{5, 2}, {50, 2}, {50, 50}};
    EXPECT_EQ(c.ClipPolygon(Points(touching), out), 3);
    EXPECT_TRUE(Same_Points(Out(out), touching));
    EXPECT_EQ(c.ClipPolygon(Points({{20, 20}, {30, 20}, {25, 30}}), out), 0);

    TClipVnz none;
    none.clipping_region_style = 0;
    EXPECT_TRUE(none.Inside_Region(xy_type{1e20, -1e20}));
    EXPECT_TRUE(none.Inside_Region(xyz_type{0, 0, 5}));
    // Style 0 gives 1, the count kept already had, not the 3 of the input polygon.
    TPoints kept = Points({{1, 1}});
    EXPECT_EQ(none.ClipPolygon(Points(touching), kept), 1);
}

TEST(ClipVnz, PolygonsAgainstAPolygon)
{
    TClipVnz c;
    ASSERT_TRUE(c.Set_Polygon({{4, 4}, {6, 4}, {6, 6}, {4, 6}, {4, 4}}));
    EXPECT_EQ(c.Polygon_Points().size(), 4u);  // the repeated closing vertex is dropped
    TPoints out;
    // The input encloses the clip region: the answer is the clip polygon itself.
    EXPECT_EQ(c.ClipPolygon(Points({{0, 0}, {10, 0}, {10, 10}, {0, 10}}), out), 4);
    EXPECT_TRUE(Same_Points(Out(out), c.Polygon_Points()));

    TClipVnz square;
    ASSERT_TRUE(square.Set_Polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}}));
    // Pieces of the input's edges joined in edge order.
    EXPECT_EQ(square.ClipPolygon(Points({{5, 5}, {15, 5}, {15, 15}, {5, 15}}), out), 4);
    // Edge (5, 5)-(15, 5) leaves (5, 5), (10, 5); the edges along x = 15 and y = 15 leave nothing;
    // (5, 15)-(5, 5) leaves (5, 10), (5, 5).
    EXPECT_TRUE(Same_Points(Out(out), {{5, 5}, {10, 5}, {5, 10}, {5, 5}}));
    EXPECT_EQ(square.ClipPolygon(Points({{1, 1}, {2, 2}}), out), 0);
}

TEST(ClipVnz, PolygonTables)
{
    TClipVnz c;
    EXPECT_FALSE(c.Set_Polygon_Table("FENCE"));  // no reader installed
    // The reader is shared by the whole program, so the old one is kept to be restored at the end.
    TPolygon_Table_Reader old = Set_Polygon_Table_Reader([](const std::string& name, TXYArray& pts) {
        if (name == "LINE") pts = {{0, 0}, {1, 1}};
        else if (name == "U") pts = U_Shape;
        else return false;
        return true;
    });
    // The read succeeds, but two points are no polygon, so the clipper must stay on its rectangle,
    // style 1.
    EXPECT_FALSE(c.Set_Polygon_Table("LINE"));
    EXPECT_EQ(c.clipping_region_style, 1);
    EXPECT_FALSE(c.Is_Polygonal());
    EXPECT_TRUE(c.Set_Polygon_Table("U"));
    EXPECT_EQ(c.clipping_region_style, 3);
    EXPECT_TRUE(c.Inside_Region(xy_type{1, 8}));
    EXPECT_FALSE(c.Inside_Region(xy_type{5, 8}));
    EXPECT_EQ(c.ClipRect.Y_Max, 10.0);
    Set_Polygon_Table_Reader(old);
}

TEST(ClipVnz, RectangleTests)
{
    // Not const, since SetAndVerifyClip below replaces ClipRect; the overlap checks rely on 0 to
    // 10 and must come first.
    TClipVnz c = Rect_Clipper(0, 0, 10, 10);
    // Wholly containing the clip region, no corner inside and no crossing sides: false.
    EXPECT_FALSE(c.RectanglesOverlap(-5, -5, 15, 15));
    EXPECT_TRUE(c.RectanglesOverlap(5, 5, 15, 15));
    // A band across the region: no corner inside, its long sides cross the region's sides.
    EXPECT_TRUE(c.RectanglesOverlap(-5, 4, 15, 6));
    EXPECT_FALSE(c.RectanglesOverlap(20, 20, 30, 30));

    double x1, y1, x2, y2;
    // The result is the common part: the larger minimum, 5, and the smaller maximum, 10.
    // Rectangles that share just the edge x = 10 give false.
    EXPECT_TRUE(c.UnionClipRect(5, 5, 15, 15, x1, y1, x2, y2));
    EXPECT_EQ(x1, 5.0);
    EXPECT_EQ(x2, 10.0);
    EXPECT_FALSE(c.UnionClipRect(10, 0, 20, 10, x1, y1, x2, y2));

    const Rectangle_Type bounds = New_Rectangle(0, 0, 10, 10);
    // A refused rectangle must leave ClipRect as it was, so X_Min is still 0.
    EXPECT_FALSE(c.SetAndVerifyClip(10, 20, 0, 10, bounds));
    EXPECT_EQ(c.ClipRect.X_Min, 0.0);
    EXPECT_TRUE(c.SetAndVerifyClip(2, 8, 3, 7, bounds));
    EXPECT_EQ(c.ClipRect.X_Min, 2.0);
    EXPECT_EQ(c.ClipRect.Y_Max, 7.0);

    TClipVnz u;
    ASSERT_TRUE(u.Set_Polygon(U_Shape));
    EXPECT_TRUE(u.ClipInsideRect(-1, 1, 1, -1));    // holds a vertex
    // The arguments run left, top, right, bottom: X 2 to 4 and Y 6 to 8 here, crossed by the edge
    // at x = 3.
    EXPECT_TRUE(u.ClipInsideRect(2, 8, 4, 6));      // an arm's edge crosses it
    EXPECT_FALSE(u.ClipInsideRect(4, 8, 6, 6));     // in the gap
}

TEST(ClipVnz, ClipDiagramFileKeepsTheItemsThatMeetTheRectangle)
{
    TempFolder tmp;
    {
        TGPrime doc;
        Box(doc, 0, 0, 1, 1);
        Box(doc, 5, 5, 6, 6);
        Box(doc, 20, 20, 21, 21);
        ASSERT_TRUE(doc.SaveToFile(tmp.file("in.Vn2D"), false));
    }
    TZap_Conversion_Result result;
    ASSERT_TRUE(Clip_Diagram_File(tmp.file("in.Vn2D"), tmp.file("out.Vn2D"), 0, 0, 10, 10, &result));
    EXPECT_TRUE(result.Success());
    ASSERT_EQ(result.Message_Count(), 2);
    EXPECT_EQ(result.Get_Message(0).Text, "Loaded clipped Zembra2D source diagram from " + tmp.file("in.Vn2D") + ".");
    EXPECT_EQ(result.Get_Message(1).Text, "Saved clipped Zembra2D output diagram to " + tmp.file("out.Vn2D") + ".");
    TGPrime back;
    ASSERT_TRUE(back.LoadFromFile(tmp.file("out.Vn2D")));
    // The boxes at 0 and 5 meet the clip, the one at 20 does not. The header shrinks to the kept
    // items, so X_Max is 6 and not the clip's 10.
    EXPECT_EQ(back.Count(), 2);
    EXPECT_EQ(back.Header().X_Min, 0.0);
    EXPECT_EQ(back.Header().X_Max, 6.0);

    // With nothing left to keep, the call fails and must not leave an output file.
    EXPECT_FALSE(Clip_Diagram_File(tmp.file("in.Vn2D"), tmp.file("none.Vn2D"), 100, 100, 110, 110));
    EXPECT_FALSE(std::filesystem::exists(tmp.file("none.Vn2D")));

    TZap_Conversion_Result missing;
    EXPECT_FALSE(Clip_Diagram_File(tmp.file("gone.Vn2D"), tmp.file("x.Vn2D"), 0, 0, 1, 1, &missing));
    ASSERT_EQ(missing.Message_Count(), 1);
    EXPECT_EQ(missing.Get_Message(0).Text, "Unable to load clipped Zembra2D source diagram: input file does not exist (" +
                                               tmp.file("gone.Vn2D") + ").");
    EXPECT_FALSE(missing.Success());
}
