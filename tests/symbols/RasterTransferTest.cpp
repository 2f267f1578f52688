// Block transfers of the raster symbol editor: the own area-averaging resampler (blocks for
// whole ratios, weights for the others, where it applies), the nearest and mirrored copies
// through a mask, the transfer choice for a parallelogram, the parallelogram transfer itself,
// the zoomed view copies, and the polygon and AND masks.

#include "symbols/RasterTransfer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A 24-bit image whose pixel (x, y) is the colour (x, y, 7).
std::unique_ptr<TDibBitmap> Numbered(int w, int h, TPixelFormat format = pf24bit)
{
    // The constant blue of 7 keeps even pixel (0, 0) apart from an untouched black one, so a check
    // for 0 proves that nothing was copied there. Red and green hold the source position and wrap
    // beyond 255.
    auto b = std::make_unique<TDibBitmap>(w, h, format);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b->Canvas().SetPixel(x, y, makeColor(x, y, 7));
    return b;
}

// Source columns of a one-row nearest copy of n pixels onto m.
std::vector<int> Nearest_Columns(int n, int m)
{
    auto src = Numbered(n, 1);
    TDibBitmap dest(m, 1, pf24bit);
    // EXPECT is needed here, as a gtest ASSERT can't be used in a function that returns a value.
    EXPECT_TRUE(scaleCopyNearest(&dest, src.get(), nullptr, {0, 0, n, 1}, {0, 0, m, 1}));
    std::vector<int> cols;
    for (int x = 0; x < m; ++x) cols.push_back(colorToRgb(dest.Canvas().Pixel(x, 0)).r);
    return cols;
}

} // namespace

TEST(RasterTransfer, OwnResamplerAveragesBlocksAndWeights)
{
    auto src = Numbered(32, 32);
    // One unit more in a different pixel for each channel makes the sums of the first 2 x 2 block
    // 41, 81 and 121, so the rounding of the average is visible.
    src->Canvas().SetPixel(0, 0, makeColor(10, 20, 31));
    src->Canvas().SetPixel(1, 0, makeColor(11, 20, 30));
    src->Canvas().SetPixel(0, 1, makeColor(10, 21, 30));
    src->Canvas().SetPixel(1, 1, makeColor(10, 20, 30));
    TDibBitmap up(64, 64, pf24bit), down(16, 16, pf24bit);
    // A return of 0 means the copy was done, 1 that this resampler does not apply. Doubling
    // repeats each source pixel as a 2 x 2 block without blending neighbours.
    ASSERT_EQ(resampleArea(&up, {0, 0, 64, 64}, src.get(), {0, 0, 32, 32}, smHalftone), 0);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) ASSERT_EQ(up.Canvas().Pixel(x, y), src->Canvas().Pixel(x / 2, y / 2)) << x << "," << y;
    ASSERT_EQ(resampleArea(&down, {0, 0, 16, 16}, src.get(), {0, 0, 32, 32}, smHalftone), 0);
    EXPECT_EQ(down.Canvas().Pixel(0, 0), makeColor(10, 20, 30)) << "(41 + 2) div 4, (81 + 2) div 4, (121 + 2) div 4";
    EXPECT_EQ(down.Canvas().Pixel(3, 5), makeColor(7, 11, 7)) << "columns 6, 7 and rows 10, 11: 6.5 and 10.5 round up";

    // 3 to 2 in a row: (2a + b) / 3 and (b + 2c) / 3, halves up.
    TDibBitmap row(3, 1, pf8bit), half(2, 1, pf8bit);
    // Palette indices can be averaged only when index and brightness are the same. Without the
    // grey tables the call would return 1, as it does for colour below.
    setGreyPalette(&row);
    setGreyPalette(&half);
    row.SetRawPixel(0, 0, 10);
    row.SetRawPixel(1, 0, 21);
    row.SetRawPixel(2, 0, 200);
    // Each target pixel covers one and a half source pixels, so the outer pixel weighs 2 and the
    // shared middle one 1.
    ASSERT_EQ(resampleArea(&half, {0, 0, 2, 1}, &row, {0, 0, 3, 1}, smHalftone), 0);
    EXPECT_EQ(half.RawPixel(0, 0), 14u) << "(20 + 21) / 3 = 13.67";
    EXPECT_EQ(half.RawPixel(1, 0), 140u) << "(21 + 400) / 3 = 140.33";

    TDibBitmap colour(3, 1, pf8bit), colourHalf(2, 1, pf8bit);
    EXPECT_EQ(resampleArea(&colourHalf, {0, 0, 2, 1}, &colour, {0, 0, 3, 1}, smHalftone), 1)
        << "an 8-bit palette that is not grey";
    EXPECT_EQ(resampleArea(&half, {0, 0, 2, 1}, &row, {0, 0, 3, 1}, smColorOnColor), 1);
    EXPECT_EQ(resampleArea(&half, {0, 0, 3, 1}, &row, {0, 0, 3, 1}, smHalftone), 1) << "equal sizes";
    EXPECT_EQ(resampleArea(&row, {0, 0, 2, 1}, &row, {0, 0, 3, 1}, smHalftone), 1) << "one image";

    colour.SetRawPixel(0, 0, 9);
    colour.SetRawPixel(1, 0, 9);
    // stretchCopy gets past the case that resampleArea turned down. The first target pixel covers
    // two pixels of index 9, red in the default palette, so its result is a single colour; the
    // second also takes in index 0 and is not checked.
    EXPECT_TRUE(stretchCopy(&colourHalf.Canvas(), {0, 0, 2, 1}, &colour.Canvas(), {0, 0, 3, 1}, smHalftone, true));
    EXPECT_EQ(colourHalf.Canvas().Pixel(0, 0), makeColor(255, 0, 0)) << "the platform's halftone stretch instead";
}

TEST(RasterTransfer, NearestAndMirroredCopiesThroughAMask)
{
    // The columns fit target centres carried back to the source: 3 to 5 gives 0.3, 0.9, 1.5, 2.1
    // and 2.7, hence 0 0 1 2 2. For 4 to 2 the centres fall at 1 and 3, right between two columns,
    // and the left one is taken.
    EXPECT_EQ(Nearest_Columns(2, 4), (std::vector<int>{0, 0, 1, 1}));
    EXPECT_EQ(Nearest_Columns(4, 2), (std::vector<int>{0, 2}));
    EXPECT_EQ(Nearest_Columns(3, 5), (std::vector<int>{0, 0, 1, 2, 2}));

    auto src = Numbered(3, 1);
    TDibBitmap dest(3, 1, pf24bit);
    ASSERT_TRUE(scaleCopyNearest(&dest, src.get(), nullptr, {0, 0, 3, 1}, {3, 0, 0, 1}));
    EXPECT_EQ(colorToRgb(dest.Canvas().Pixel(0, 0)).r, 2) << "reversed corners mirror";
    // A target without width is refused rather than treated as an empty copy.
    EXPECT_FALSE(scaleCopyNearest(&dest, src.get(), nullptr, {0, 0, 3, 1}, {1, 0, 1, 1}));
    TDibBitmap other(3, 1, pf8bit);
    EXPECT_FALSE(scaleCopyNearest(&other, src.get(), nullptr, {0, 0, 3, 1}, {0, 0, 3, 1})) << "formats differ";

    // The mask keeps the pixels of set bits; one shorter than the selection is not used.
    auto sel = Numbered(10, 8);
    TDibBitmap mask(10, 8, pf1bit);
    // Two opposite corners are set, so the checks below catch both a wrong direction and a mask
    // that isn't mirrored along with the image: (0, 0) lands at (19, 5) and (9, 7) at (10, 12).
    mask.SetRawPixel(0, 0, 1);
    mask.SetRawPixel(9, 7, 1);
    TDibBitmap image(40, 20, pf24bit), plain(40, 20, pf24bit);
    ASSERT_TRUE(transformCopy(&image, sel.get(), &mask, {0, 0, 10, 8}, {TPoint{20, 5}, TPoint{10, 5}, TPoint{20, 13}},
                              smColorOnColor));
    EXPECT_EQ(image.Canvas().Pixel(19, 5), makeColor(0, 0, 7)) << "mirrored: the first column at x = 19";
    EXPECT_EQ(image.Canvas().Pixel(10, 12), makeColor(9, 7, 7));
    EXPECT_EQ(image.Canvas().Pixel(18, 5), 0) << "masked out";
    // Four rows of mask face eight rows of selection. The mask is all zero, so if it were used
    // nothing would be copied; instead source (1, 7) arrives at 19 - 1 = 18, 5 + 7 = 12.
    TDibBitmap shortMask(10, 4, pf1bit);
    ASSERT_TRUE(transformCopy(&plain, sel.get(), &shortMask, {0, 0, 10, 8}, {TPoint{20, 5}, TPoint{10, 5}, TPoint{20, 13}},
                              smColorOnColor));
    EXPECT_EQ(plain.Canvas().Pixel(18, 12), makeColor(1, 7, 7));

    TDibBitmap flipped(4, 4, pf24bit);
    // With both axes mirrored, source (x, y) lands at (3 - x, 3 - y), so (2, 1) is found at (1,
    // 2).
    ASSERT_TRUE(flipCopy(&flipped, sel.get(), nullptr, {0, 0, 3, 3}, {3, 3}, true, true));
    EXPECT_EQ(flipped.Canvas().Pixel(3, 3), makeColor(0, 0, 7));
    EXPECT_EQ(flipped.Canvas().Pixel(1, 2), makeColor(2, 1, 7));

    TDibBitmap scaled(40, 20, pf24bit);
    ASSERT_TRUE(transformCopy(&scaled, sel.get(), nullptr, {0, 0, 10, 8}, {TPoint{0, 0}, TPoint{20, 0}, TPoint{0, 16}},
                              smColorOnColor));
    EXPECT_EQ(scaled.Canvas().Pixel(19, 15), makeColor(9, 7, 7));
    EXPECT_EQ(scaled.Canvas().Pixel(2, 3), makeColor(1, 1, 7));
}

TEST(RasterTransfer, ParallelogramTransferTurnsAndMasks)
{
    auto sel = Numbered(3, 2);
    TDibBitmap mask(3, 2, pf1bit);
    // Only the first row of the selection may pass; the second keeps mask bits of 0.
    for (int x = 0; x < 3; ++x) mask.SetRawPixel(x, 0, 1);
    TDibBitmap turned(6, 6, pf24bit);
    // A quarter turn: the top edge runs down from (4, 1), the left edge leftward.
    ASSERT_TRUE(plgBltMasked(&turned, sel.get(), &mask, {0, 0, 3, 2}, {TPoint{4, 1}, TPoint{4, 4}, TPoint{2, 1}},
                             smHalftone));
    // Source (x, y) lands at (3 - y, 1 + x). The edge at x = 4 is itself outside, so the first row
    // fills column 3 and the second would fill column 2.
    EXPECT_EQ(turned.Canvas().Pixel(3, 1), makeColor(0, 0, 7));
    EXPECT_EQ(turned.Canvas().Pixel(3, 3), makeColor(2, 0, 7));
    EXPECT_EQ(turned.Canvas().Pixel(2, 1), 0) << "row 1 of the selection is masked out";

    TDibBitmap sheared(8, 4, pf24bit);
    // The left edge moves 2 columns over 2 rows, so each row starts one column further right:
    // source (2, 1) is at x = 3.
    ASSERT_TRUE(plgBltRect(&sheared, sel.get(), {0, 0, 3, 2}, {TPoint{0, 0}, TPoint{3, 0}, TPoint{2, 2}}, smHalftone));
    EXPECT_EQ(sheared.Canvas().Pixel(0, 0), makeColor(0, 0, 7));
    EXPECT_EQ(sheared.Canvas().Pixel(0, 1), 0) << "the second row starts one column further";
    EXPECT_EQ(sheared.Canvas().Pixel(1, 1), makeColor(0, 1, 7));
    EXPECT_EQ(sheared.Canvas().Pixel(3, 1), makeColor(2, 1, 7));
    // The three points lie on one line, so the parallelogram has no area and the copy is refused.
    EXPECT_FALSE(plgBltRect(&sheared, sel.get(), {0, 0, 3, 2}, {TPoint{0, 0}, TPoint{3, 0}, TPoint{6, 0}}, smHalftone));
}

TEST(RasterTransfer, ZoomedViewCopies)
{
    auto image = Numbered(8, 8);
    TDibBitmap view(40, 40, pf32bit), buffer(8, 8, pf24bit);
    // An image pixel starts at pixel * zoom - offset in the view: 6 * 4 - 10 = 14 across and 6 * 4
    // - 5 = 19 down, and fills 4 x 4 view pixels. The far corner (9, 9) lies beyond the 8 x 8
    // image and is cut to (7, 7).
    copyToView(&view.Canvas(), image.get(), {6, 6}, {9, 9}, {10, 5}, 4);
    EXPECT_EQ(view.Canvas().Pixel(6 * 4 - 10, 6 * 4 - 5), makeColor(6, 6, 7));
    EXPECT_EQ(view.Canvas().Pixel(7 * 4 - 10 + 3, 7 * 4 - 5 + 3), makeColor(7, 7, 7));
    EXPECT_EQ(view.Canvas().Pixel(8 * 4 - 10, 6 * 4 - 5), 0) << "clipped to the image";

    TDibBitmap viaBuffer(40, 40, pf32bit);
    // The pixels go into the buffer at their image position first and are enlarged from there. The
    // corner (2, 2) is inclusive, so the buffer stays black from (3, 3) on.
    copyPtsViaBufferToView(&viaBuffer.Canvas(), &buffer, &image->Canvas(), {1, 1}, {2, 2}, {0, 0}, 2);
    EXPECT_EQ(buffer.Canvas().Pixel(2, 2), makeColor(2, 2, 7));
    EXPECT_EQ(buffer.Canvas().Pixel(3, 3), 0);
    EXPECT_EQ(viaBuffer.Canvas().Pixel(5, 5), makeColor(2, 2, 7));

    TDibBitmap diff(16, 16, pf32bit);
    // No buffer is given here, and the copy still reaches the view. View pixel (6, 6) is image
    // pixel (3, 3) at zoom 2, inside the excluded area 2 to 5.
    copyDiffToView(&diff.Canvas(), nullptr, &image->Canvas(), {0, 0}, {7, 7}, {2, 2}, {5, 5}, {0, 0}, 2);
    EXPECT_EQ(diff.Canvas().Pixel(1, 1), makeColor(0, 0, 7));
    EXPECT_EQ(diff.Canvas().Pixel(6, 6), 0) << "the covered part is left";

    TDibBitmap edges(16, 16, pf32bit);
    // Just the one-pixel outline of the area is copied: (3, 1) is on its top edge, (3, 3) inside
    // it.
    copyFrameToView(&edges.Canvas(), image.get(), {1, 1}, {5, 5}, {0, 0}, 2, false);
    EXPECT_EQ(edges.Canvas().Pixel(2 * 3, 2 * 1), makeColor(3, 1, 7));
    EXPECT_EQ(edges.Canvas().Pixel(2 * 3, 2 * 3), 0);

    TDibBitmap strips(24, 24, pf32bit), stripBuffer(8, 8, pf24bit);
    // A frame of width 2 reaches one pixel outside its corners, so image pixel (1, 1) is part of
    // it. At zoom 2 that pixel would start at view (2, 2), the place checked below.
    copyFrameStripsToView(&strips.Canvas(), &stripBuffer, image.get(), {2, 2}, {5, 5}, {0, 0}, 2, 2, false, false);
    EXPECT_EQ(stripBuffer.Canvas().Pixel(1, 1), makeColor(1, 1, 7)) << "the outer strip into the buffer";
    EXPECT_EQ(strips.Canvas().Pixel(2, 2), 0) << "not shown without viaView";
    copyFrameStripsToView(&strips.Canvas(), &stripBuffer, image.get(), {2, 2}, {2, 2}, {0, 0}, 2, 2, true, true);
    EXPECT_EQ(strips.Canvas().Pixel(2, 2), 0) << "equal corners show nothing";
}

TEST(RasterTransfer, PolygonAndAndMasks)
{
    TDibBitmap mask(5, 5, pf8bit);
    // The mask arrives as 5 x 5 with 8 bits and is turned into 6 x 4 with 1 bit, so a caller need
    // not prepare it. The polygon is given without repeating its first point and is closed by the
    // call.
    makePolygonMask(&mask, {6, 4}, {{0, 0}, {5, 0}, {5, 3}}, true);
    EXPECT_EQ(mask.PixelFormat(), pf1bit);
    EXPECT_EQ(mask.Width(), 6);
    std::string rows;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 6; ++x) rows += mask.RawPixel(x, y) ? '#' : '.';
        rows += '/';
    }
    EXPECT_EQ(rows, "######/.#####/...###/.....#/") << "inside and the outline";

    // Keep adds to what the mask holds; a mask of another size starts cleared.
    makePolygonMask(&mask, {6, 4}, {{0, 3}, {0, 3}}, true);
    // Two equal points enclose nothing, yet their outline still sets one pixel. Pixel (5, 0) is
    // left over from the triangle because the size is unchanged.
    EXPECT_EQ(mask.RawPixel(0, 3), 1u);
    EXPECT_EQ(mask.RawPixel(5, 0), 1u);
    makePolygonMask(&mask, {7, 4}, {{0, 3}, {0, 3}}, true);
    EXPECT_EQ(mask.RawPixel(5, 0), 0u);
    EXPECT_EQ(mask.RawPixel(0, 3), 1u);

    auto image = Numbered(7, 4);
    // andMask works in place, so the value has to be read beforehand. A set mask bit leaves the
    // pixel as it is and a cleared one turns it black.
    const std::uint32_t kept = image->RawPixel(0, 3);
    andMask(image.get(), &mask);
    EXPECT_EQ(image->RawPixel(0, 3), kept);
    EXPECT_EQ(image->RawPixel(1, 1), 0u);
    // The copy mode belongs to the canvas and would affect later copies onto it, so it must be
    // back at SrcCopy.
    EXPECT_EQ(image->Canvas().CopyMode, TDibCopyMode::SrcCopy);
}
