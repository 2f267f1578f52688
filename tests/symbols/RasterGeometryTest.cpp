// Geometry of the raster symbol editor: the drag constraints, undefined points, bounds and
// frame pieces, the rectangle difference, parallelogram helpers, and the drawing primitives
// (lines with and without their end, round pen tips, thick rectangles and ellipses).

#include "symbols/RasterGeometry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Three colours that differ from one another, so that Marks and Count can tell pen pixels from
// interior pixels and both from untouched background.
constexpr TColor Ink = 0x0000FF, Paper = 0xFFFFFF, Fill = 0x00FF00;

// A white 24-bit image.
struct TPaper : TDibBitmap {
    // The white fill is needed because a new bitmap is not white by itself; without it a check for
    // Paper would fail on pixels the drawing never touched. The brush stays Paper afterwards, so a
    // test that wants another interior has to set it.
    TPaper(int w, int h) : TDibBitmap(w, h, pf24bit)
    {
        Canvas().Brush.Color = Paper;
        Canvas().FillRect(0, 0, w, h);
    }
};

// Gives one string per image row, top row first, so a failed comparison prints as a small picture.
// A colour other than Ink or Fill shows as a dot, not just Paper.
std::vector<std::string> Marks(const TDibBitmap& b)
{
    std::vector<std::string> rows;
    for (int y = 0; y < b.Height(); ++y) {
        std::string s;
        for (int x = 0; x < b.Width(); ++x) {
            const TColor c = b.Canvas().Pixel(x, y);
            s += c == Ink ? '#' : c == Fill ? 'o' : '.';
        }
        rows.push_back(s);
    }
    return rows;
}

int Count(const TDibBitmap& b, TColor c)
{
    // The comparison counts as 0 or 1, so n ends as the number of pixels of exactly this colour.
    int n = 0;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x) n += b.Canvas().Pixel(x, y) == c;
    return n;
}

// Taking TPoint by value lets the tests write a bare {x, y} as the second argument, which
// EXPECT_EQ could not accept.
bool Same(TPoint a, TPoint b) { return a == b; }

} // namespace

TEST(RasterGeometry, DragConstraints)
{
    // The shorter of the two distances wins and each axis keeps its own sign: 7 and -3 give 3 and
    // -3. From (2, 2) to (-8, 6) the distances are -10 and 4, hence (-2, 6). With an undefined
    // anchor the point comes back unchanged.
    EXPECT_TRUE(Same(squareConstrain({0, 0}, {7, -3}), {3, -3}));
    EXPECT_TRUE(Same(squareConstrain({2, 2}, {-8, 6}), {-2, 6}));
    EXPECT_TRUE(Same(squareConstrain(undefinedPt, {7, -3}), {7, -3}));

    struct Case {
        TPoint q, snapped;
    };
    // The offset goes to the nearest multiple of 45 degrees. (10, 3) lies about 17 degrees off the
    // axis and drops to it, while (-10, 5) lies about 27 degrees off, past the halfway mark of
    // 22.5, and goes to the diagonal. There both coordinates become 8, so neither 10 nor 5 is
    // simply copied.
    for (const Case& c : std::vector<Case>{{{10, 3}, {10, 0}},
                                           {{10, 9}, {10, 10}},
                                           {{2, 10}, {0, 10}},
                                           {{-7, -7}, {-7, -7}},
                                           {{-10, 5}, {-8, 8}},
                                           {{0, 0}, {0, 0}}})
        EXPECT_TRUE(Same(snap45({0, 0}, c.q), c.snapped)) << c.q.X << "," << c.q.Y;
    // Snapping works on the offset from the anchor: (10, 3) becomes (10, 0), which added to (5, 5)
    // is (15, 5).
    EXPECT_TRUE(Same(snap45({5, 5}, {15, 8}), {15, 5}));

    // Both corners are inclusive. An even width has no middle pixel and reaches one further to the
    // left and top: width 4 around 10 covers 8 to 11, width 3 covers 9 to 11.
    const TPtPair tip4 = penTipBounds({10, 10}, 4), tip3 = penTipBounds({10, 10}, 3);
    EXPECT_TRUE(Same(tip4.p1, {8, 8}) && Same(tip4.p2, {11, 11}));
    EXPECT_TRUE(Same(tip3.p1, {9, 9}) && Same(tip3.p2, {11, 11}));
    EXPECT_TRUE(ptUndefined(penTipBounds(undefinedPt, 3).p2));
}

TEST(RasterGeometry, PointsBoundsAndFramePieces)
{
    EXPECT_TRUE(Same(ptDiv({-7, 7}, 2), {-3, 3})) << "toward zero";
    // Each coordinate is tested on its own, so a half-defined point still has its defined part
    // incremented.
    EXPECT_TRUE(Same(ptIncDefined({undefinedCoord, 4}), {undefinedCoord, 5}));
    EXPECT_TRUE(ptUndefOrEqual(undefinedPt, {1, 1}));
    EXPECT_FALSE(ptUndefOrEqual({1, 2}, {1, 1}));
    // Two 16-bit coordinates packed in one word are subtracted separately: 5 - 1 = 4 above, 3 - 4
    // = -1 = 0xFFFF below. A plain 32-bit subtraction would borrow from the upper half and give
    // 0x0003FFFF.
    EXPECT_EQ(smallPtSub(0x00050003, 0x00010004), 0x0004FFFFu);

    // The undefined point is passed over, and the extremes are taken per axis: x from 2 to 4, y
    // from 1 to 9. The corner (2, 1) is none of the given points.
    const TPtPair b3 = boundsOf3({4, 1}, undefinedPt, {2, 9});
    EXPECT_TRUE(Same(b3.p1, {2, 1}) && Same(b3.p2, {4, 9}));
    EXPECT_TRUE(ptUndefined(boundsOf4(undefinedPt, undefinedPt, undefinedPt, {1, 1}).p1));
    // The count of 2 leaves out (-1, 3), which would otherwise pull the left side to -1. The
    // undefined starting pair adds nothing to the box.
    const TPtPair bp = boundsOfPoints({{5, 5}, {7, 1}, {-1, 3}}, 2, {undefinedPt, undefinedPt});
    EXPECT_TRUE(Same(bp.p1, {5, 1}) && Same(bp.p2, {7, 5}));
    // The corners are put in order before growing: (3, 2) - (9, 8) becomes (1, 0) - (11, 10). With
    // one corner undefined the other is returned as it was.
    const TPtPair grown = inflatePts({9, 2}, {3, 8}, 2);
    EXPECT_TRUE(Same(grown.p1, {1, 0}) && Same(grown.p2, {11, 10}));
    EXPECT_TRUE(Same(inflatePts(undefinedPt, {3, 8}, 2).p2, {3, 8}));

    TAPt copy;
    // A count of -1 takes the whole array. The second call reuses the filled target and must
    // shrink it from 3 to 2 points.
    EXPECT_TRUE(copyPoints({{1, 1}, {2, 2}, {3, 3}}, copy, -1));
    EXPECT_EQ(copy.size(), 3u);
    EXPECT_TRUE(copyPoints({{1, 1}, {2, 2}, {3, 3}}, copy, 2));
    EXPECT_EQ(copy.size(), 2u);

    // The frame of (2, 3) - (9, 8), width 2.
    const TPoint c1{9, 8}, c2{2, 3};
    // These rectangles exclude right and bottom. This edge is column 2, rows 4 to 7; the frame's
    // top row 3 and bottom row 8 are left out of it.
    EXPECT_EQ(frameEdge(c1, c2, 2), (TRect{2, 4, 3, 8}));
    EXPECT_EQ(frameStripInside(c1, c2, 2, 0), (TRect{2, 3, 10, 5}));
    EXPECT_EQ(frameStripInside(c1, c2, 2, 3), (TRect{8, 4, 10, 8}));
    // Outer strips reach half the width, one pixel here, beyond the frame: columns 1 to 10 instead
    // of 2 to 9. Index 9 names no single side and yields the whole grown box.
    EXPECT_EQ(frameStripOutside(c1, c2, 2, 1), (TRect{1, 8, 11, 10}));
    EXPECT_EQ(frameStripOutside(c1, c2, 2, 9), (TRect{1, 2, 11, 10}));

    // The pieces come as top, left, right, bottom, with inclusive corners. Top and bottom take the
    // full width, and the side pieces just the rows of the hole, so no pixel is in two pieces: 30
    // + 9 + 12 + 40 = 91 = 100 - 9.
    const auto parts = rectMinusRect({0, 0}, {9, 9}, {3, 3}, {5, 5});
    const std::vector<std::array<int, 4>> expected = {{0, 0, 9, 2}, {0, 3, 2, 5}, {6, 3, 9, 5}, {0, 6, 9, 9}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(Same(parts[i].p1, {expected[i][0], expected[i][1]})) << i;
        EXPECT_TRUE(Same(parts[i].p2, {expected[i][2], expected[i][3]})) << i;
    }
    // Without an overlap the first piece is the whole rectangle. When the second rectangle covers
    // the first, nothing is left and the four pieces are undefined, so callers must test for that
    // before using one.
    const auto apart = rectMinusRect({0, 0}, {3, 3}, {5, 5}, {6, 6});
    EXPECT_TRUE(Same(apart[0].p2, {3, 3}));
    EXPECT_TRUE(ptUndefined(apart[1].p1));
    const auto covered = rectMinusRect({2, 2}, {4, 4}, {0, 0}, {9, 9});
    for (const TPtPair& p : covered) EXPECT_TRUE(ptUndefined(p.p1));

    // The corners may come in either order and are inclusive, whereas the three parallelogram
    // points (top left, top right, bottom left) lie past the last pixel, hence 5 + 1 = 6 and 7 + 1
    // = 8. pt3FromSize adds nothing, as a size already counts the pixels.
    EXPECT_EQ(pt3FromRect({5, 7}, {1, 2}), (TAPt3{TPoint{1, 2}, TPoint{6, 2}, TPoint{1, 8}}));
    EXPECT_EQ(pt3FromSize({10, 8}), (TAPt3{TPoint{0, 0}, TPoint{10, 0}, TPoint{0, 8}}));
    // Halves go to the even neighbour: 0.5 and -0.5 become 0, while 1.5 and 2.5 both become 2.
    EXPECT_EQ(pt3Round({TRPoint{0.5, 1.5}, TRPoint{2.5, -0.5}, TRPoint{2.6, -1.4}}),
              (TAPt3{TPoint{0, 2}, TPoint{2, 0}, TPoint{3, -1}}));
}

TEST(RasterGeometry, LinesAndPenTips)
{
    TPaper b(8, 3);
    drawLine(&b.Canvas(), {6, 1}, {1, 1}, 1, Ink, false);
    EXPECT_EQ(Marks(b)[1], ".#####..") << "from q to p, p left out";
    drawLine(&b.Canvas(), {6, 1}, {1, 1}, 1, Ink, true);
    EXPECT_EQ(Marks(b)[1], ".######.");
    EXPECT_EQ(b.Canvas().Pen.Width, 1);
    drawLine(&b.Canvas(), {6, 1}, {1, 1}, 3, Ink, false);
    EXPECT_EQ(b.Canvas().Pen.Width, 1) << "the pen width goes back to 1";

    TPaper two(5, 5);
    // An even tip reaches up and left of its centre as in penTipBounds: width 2 at (2, 2) covers 1
    // to 2 on both axes.
    drawPenTip(&two.Canvas(), {2, 2}, 2, Ink);
    EXPECT_EQ(Marks(two), (std::vector<std::string>{".....", ".##..", ".##..", ".....", "....."}));

    TPaper four(6, 6);
    drawPenTip(&four.Canvas(), {3, 3}, 4, Ink);
    EXPECT_EQ(Marks(four), (std::vector<std::string>{"......", "..##..", ".####.", ".####.", "..##..", "......"}))
        << "the ellipse in (1, 1) .. (5, 5), right and bottom outside";

    TPaper one(3, 3);
    // A width of 0 still leaves one pixel, so a click with the thinnest pen is visible.
    drawPenTip(&one.Canvas(), {1, 1}, 0, Ink);
    EXPECT_EQ(Count(one, Ink), 1);
}

TEST(RasterGeometry, ThickRectanglesAndEllipses)
{
    TPaper narrow(10, 22);
    narrow.Canvas().Pen.Color = Ink;
    narrow.Canvas().Brush.Color = Fill;
    // Right and bottom are exclusive, so the rectangle is 6 wide. Two sides of 3 use that up, no
    // interior remains, and the brush colour must not show even though fill is true.
    thickRectangle(&narrow.Canvas(), {1, 1, 7, 21}, 3, true);
    EXPECT_EQ(Count(narrow, Ink), 6 * 20) << "6 x 20 is filled with the pen colour";
    EXPECT_EQ(narrow.Canvas().Brush.Color, Fill);

    TPaper wide(10, 22);
    wide.Canvas().Pen.Color = Ink;
    wide.Canvas().Brush.Color = Fill;
    thickRectangle(&wide.Canvas(), {1, 1, 8, 21}, 3, true);
    // One column more than before leaves 7 - 2 * 3 = 1 column and 20 - 2 * 3 = 14 rows of
    // interior.
    EXPECT_EQ(Count(wide, Ink), 7 * 20 - 1 * 14) << "a frame of 3 around 1 x 14";
    EXPECT_EQ(Count(wide, Fill), 14);
    EXPECT_EQ(Marks(wide)[10], ".###o###..");
    thickRectangle(&wide.Canvas(), {1, 1, 8, 21}, 3, false);
    EXPECT_EQ(Count(wide, Fill), 14) << "without fill the inside stays";

    TPaper ring(20, 20);
    ring.Canvas().Pen.Color = Ink;
    ring.Canvas().Brush.Color = Fill;
    thickEllipse(&ring.Canvas(), {0, 0, 20, 20}, 3, true);
    EXPECT_EQ(ring.Canvas().Pixel(10, 1), Ink);
    EXPECT_EQ(ring.Canvas().Pixel(10, 10), Fill);
    EXPECT_EQ(ring.Canvas().Pixel(0, 0), Paper);

    TPaper outline(20, 20);
    outline.Canvas().Pen.Color = Ink;
    thickEllipse(&outline.Canvas(), {0, 0, 20, 20}, 3, false);
    EXPECT_EQ(outline.Canvas().Pixel(10, 10), Paper);
    EXPECT_EQ(outline.Canvas().Pixel(10, 2), Ink);
    EXPECT_EQ(outline.Canvas().Pen.Width, 1);
    EXPECT_EQ(outline.Canvas().Brush.Style, TDibBrushStyle::Solid);

    TPaper small(8, 8);
    small.Canvas().Pen.Color = Ink;
    small.Canvas().Brush.Color = Fill;
    // Two pen widths of 3 fill the 6 pixels completely, so the centre is pen colour although fill
    // is false and the brush holds Fill.
    thickEllipse(&small.Canvas(), {0, 0, 6, 6}, 3, false);
    EXPECT_EQ(small.Canvas().Pixel(3, 3), Ink) << "too small for a ring: a disc of the pen colour";

    TCanvasStyle saved;
    TDibCanvas& c = small.Canvas();
    c.Pen.Mode = TDibPenMode::Xor;
    c.Brush.Style = TDibBrushStyle::Clear;
    // Saving has to come before the reset, which overwrites the pen mode; the restore then brings
    // back both the Xor mode and the clear brush.
    saveCanvasStyle(&c, saved);
    resetCanvasStyle(&c);
    EXPECT_EQ(c.Pen.Mode, TDibPenMode::Copy);
    restoreCanvasStyle(&c, saved);
    EXPECT_EQ(c.Pen.Mode, TDibPenMode::Xor);
    EXPECT_EQ(c.Brush.Style, TDibBrushStyle::Clear);

    TPaper frame(6, 6);
    drawButtonFrame(&frame.Canvas(), 0, 0, 6);
    EXPECT_EQ(frame.Canvas().Pixel(0, 2), 0x808080);
    EXPECT_EQ(frame.Canvas().Pixel(3, 5), 0xFFFFFF);
    EXPECT_EQ(frame.Canvas().Pixel(1, 2), 0);
}
