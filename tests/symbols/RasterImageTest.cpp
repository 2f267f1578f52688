// The raster image model: colour conversions (wrapping shifts, 5-6-5 words), bit depths and
// formats, grey ramps and palettes, scanline pixels of every editable format, the current
// colours, the palette panel's cells, filling after growth, and bit-depth changes (grey, user
// palette, out of memory without damage).

#include "symbols/RasterImage.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr TColor White = 0xFFFFFF, Black = 0;

// The current colours and the extra colour flag outlive a test. Putting them back in a destructor
// also covers a test that returns early on a failed ASSERT, so later tests don't start with
// changed colours.
struct TCurrent_Colours_Reset {
    ~TCurrent_Colours_Reset()
    {
        setCurrentRgb(0, {192, 192, 192});
        setCurrentRgb(1, {0, 0, 0});
        setCurrentRgb(2, {0, 0, 0});
        setExtraColorActive(false);
    }
};

} // namespace

TEST(RasterImage, ColourConversions)
{
    // Each channel wraps modulo 256 instead of stopping at the end: 250 + 10 = 260 gives 4. With
    // true the amount is subtracted, so 5 - 10 gives 251 and 0 - 10 gives 246.
    EXPECT_EQ(colorToRgb(shiftColor(makeColor(250, 10, 128), 10, false)).r, 4);
    const TRGB shifted = colorToRgb(shiftColor(makeColor(250, 10, 128), 10, false));
    EXPECT_EQ(shifted.g, 20);
    EXPECT_EQ(shifted.b, 138);
    EXPECT_EQ(shiftColor(makeColor(5, 0, 200), 10, true), makeColor(251, 246, 190));
    EXPECT_EQ(makeColor(0x1FF, 2, 3), makeColor(0xFF, 2, 3)) << "arguments truncated to a byte";

    EXPECT_EQ(swapRedBlue(0x00112233), 0x00332211u);
    // A palette quad holds red in its high byte and blue in its low one, the reverse of TColor, so
    // the two must not be mixed without swapRedBlue or quadEntryToColor. The top byte takes no
    // part in sameQuadColor.
    EXPECT_EQ(rgbToQuad(makeRgb(1, 2, 3)), 0x010203u);
    const std::uint32_t entries[2] = {0, 0x00FF8000};
    EXPECT_EQ(quadEntryToColor(entries, 1), makeColor(255, 128, 0));
    EXPECT_TRUE(sameQuadColor(0xAA102030, 0x00102030));
    std::uint8_t bgr[3];
    colorToBgr(makeColor(1, 2, 3), bgr);
    EXPECT_EQ(bgr[0], 3);
    EXPECT_EQ(bgrToColor(bgr), makeColor(1, 2, 3));

    // Red in the top five bits, as the file's colour masks say; fields widen by repeating their top bits.
    EXPECT_EQ(word565ToColor(0xF800), makeColor(255, 0, 0));
    EXPECT_EQ(word565ToColor(0x001F), makeColor(0, 0, 255));
    // A five-bit field v widens to (v << 3) | (v >> 2), so 1 becomes 8 and 31 becomes 248 + 7 =
    // 255. The six-bit green field reaches full brightness the same way: 252 + 3 = 255.
    EXPECT_EQ(colorToRgb(word565ToColor(1 << 11)).r, (1 << 3) | (1 >> 2));
    EXPECT_EQ(colorToRgb(word565ToColor(0x3F << 5)).g, 255);
    EXPECT_EQ(rgbToWord565(makeRgb(255, 255, 255)), 0xFFFF);
    // Narrowing cuts the low bits off and does not round: 0x0F >> 3 = 1 and 0x07 >> 2 = 1, where
    // rounding would give 2 in each field.
    EXPECT_EQ(rgbToWord565(makeRgb(0x0F, 0x07, 0x0F)), (1 << 11) | (1 << 5) | 1);
    // Grey is the plain mean of the channels, 61 / 3 = 20, not a brightness weighted by colour.
    EXPECT_EQ(greyOf(makeColor(10, 20, 31)), 20);

    EXPECT_EQ(checkerColor(1, 0, 1, false), White) << "t = 1, phase = not t";
    EXPECT_EQ(checkerColor(1, 1, 1, false), Black);
    // For a period of 4 the bit x and 4 decides: 3 and 4 is 0, 4 and 4 is not, so the colour
    // changes between columns 3 and 4.
    EXPECT_EQ(checkerColor(4, 0, 4, false), Black) << "x and period is not 0: t = 0";
    EXPECT_EQ(checkerColor(3, 0, 4, false), White);
    // The arguments put this pixel where the first checker check found white; there the colour is
    // raised by 10 per channel instead of being replaced.
    EXPECT_EQ(checkerShiftColor(1, 0, makeColor(100, 100, 100), 1, 10, false), makeColor(110, 110, 110));
}

TEST(RasterImage, BitDepthsFormatsAndGreyRamps)
{
    // A bit count between two formats goes up to the next larger one, so no colours are lost: 3
    // becomes 4 bits, 17 becomes 24. Counts above 32 end at pf32bit, while -1 and 0 stand for the
    // custom and the device format.
    const std::vector<std::pair<int, TPixelFormat>> depths = {
        {-1, pfCustom}, {0, pfDevice}, {1, pf1bit},   {2, pf4bit},   {3, pf4bit},   {5, pf8bit},
        {12, pf15bit},  {16, pf16bit}, {17, pf24bit}, {20, pf24bit}, {25, pf32bit}, {64, pf32bit}};
    for (const auto& [bits, format] : depths) EXPECT_EQ(formatOfBpp(bits), format) << bits;
    int bits = -1;
    EXPECT_FALSE(bppOfFormat(pfCustom, bits));
    EXPECT_TRUE(bppOfFormat(pf15bit, bits));
    EXPECT_EQ(bits, 15);

    std::uint32_t ramp16[16], ramp256[256], ramp2[2];
    makeGreyPalette(ramp16, 4);
    makeGreyPalette(ramp256, 8);
    makeGreyPalette(ramp2, 1);
    // Sixteen greys span 0 to 255 in steps of 255 / 15 = 17. With 256 entries the step is 1, so
    // index and grey value are the same.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(ramp16[i], rgbToQuad(makeRgb(17 * i, 17 * i, 17 * i)));
    for (int i = 0; i < 256; ++i) EXPECT_EQ(ramp256[i], rgbToQuad(makeRgb(i, i, i)));
    EXPECT_EQ(ramp2[1], 0xFFFFFFu);

    TDibBitmap four(2, 2, pf4bit), eight(2, 2, pf8bit);
    setGreyPalette(&four);
    setGreyPalette(&eight);
    EXPECT_FALSE(isGreyPalette8(&four)) << "a 4-bit image never counts, grey ramp or not";
    EXPECT_TRUE(isGreyPalette8(&eight));
    // Entry 200 now holds the grey 17. It is still a grey, but the image no longer counts, since
    // the test needs entry i to be grey i; only then can an index be used as brightness.
    eight.SetColorTable(200, 1, ramp16 + 1);
    EXPECT_FALSE(isGreyPalette8(&eight));
    EXPECT_FALSE(isGreyPalette8(nullptr));

    TARGB rgbs;
    EXPECT_TRUE(readPaletteRgb(&four, rgbs, 4));
    EXPECT_EQ(rgbs[15].b, 255);
    EXPECT_FALSE(readPaletteRgb(&four, rgbs, 8)) << "16 of 256 entries";
    // One colour is given for sixteen entries. The rest of the table is overwritten too, which is
    // why entry 1 loses its former grey 17.
    setPaletteRgb(&four, {makeRgb(1, 2, 3)});
    EXPECT_TRUE(readPaletteRgb(&four, rgbs, 4));
    EXPECT_EQ(rgbs[0].g, 2);
    EXPECT_EQ(rgbs[1].r, 0) << "entries the array lacks become black";
    TDibBitmap copy(1, 1, pf4bit);
    EXPECT_TRUE(copyPalette(&four, &copy, 4));
    EXPECT_FALSE(copyPalette(&four, &copy, 8));

    EXPECT_TRUE(initSystemPalettes());
    // The lookup wants an exact match: a colour that is not in the table gives -1, not the nearest
    // entry.
    EXPECT_EQ(systemPaletteIndex(makeRgb(255, 255, 255)), 15);
    EXPECT_EQ(systemPaletteIndex(makeRgb(1, 2, 3)), -1);
    EXPECT_EQ(systemPalette16()[7].r, 192);
}

TEST(RasterImage, ScanlinePixelsOfEveryEditableFormat)
{
    // The value is in the form of its format: a palette index, a 5-6-5 word, or a TColor for 24
    // and 32 bits. The columns 9 and 3 make the 1-bit and 4-bit cases write into part of a shared
    // byte.
    struct Case {
        TPixelFormat format;
        std::uint32_t value;
        int x;
    };
    for (const Case& c : std::vector<Case>{{pf1bit, 1, 9},
                                           {pf4bit, 0xC, 3},
                                           {pf8bit, 0xAB, 4},
                                           {pf16bit, 0xF81F, 2},
                                           {pf24bit, static_cast<std::uint32_t>(makeColor(1, 2, 3)), 5},
                                           {pf32bit, static_cast<std::uint32_t>(makeColor(4, 5, 6)), 6}}) {
        TDibBitmap b(10, 3, c.format);
        const TScanLines rows = scanLinesOf(&b);
        setPixelValueAt(rows, c.format, c.x, 1, {10, 3}, c.value);
        EXPECT_EQ(pixelValueAt(rows, c.format, c.x, 1, {10, 3}, 77), c.value) << int(c.format);
        // The left neighbour must remain 0. For 4 bits, columns 2 and 3 share a byte, so a write
        // that replaced the whole byte would show here.
        EXPECT_EQ(pixelValueAt(rows, c.format, c.x - 1, 1, {10, 3}, 77), 0u);
        EXPECT_EQ(pixelValueAt(rows, c.format, 10, 1, {10, 3}, 77), 77u) << "outside: the default";
        // A write outside the image is dropped without an error, just as a read there yields the
        // default.
        setPixelValueAt(rows, c.format, -1, 1, {10, 3}, c.value);
        // The platform reads the same pixel: the layouts agree.
        EXPECT_EQ(b.RawPixel(c.x, 1), c.format >= pf24bit ? swapRedBlue(c.value) : c.value) << int(c.format);
    }
    TDibBitmap b15(2, 1, pf15bit);
    b15.SetRawPixel(0, 0, 0x1234);
    EXPECT_EQ(readPixel(b15.ScanLine(0), pf15bit, 0), 0u) << "15 bits are not edited here";

    std::uint8_t mask[2] = {};
    // Bits count from the high end of each byte, as in a 1-bit scanline: x = 0 is 0x80, and x = 9
    // is the second bit of the second byte, 0x40.
    setMaskBit(mask, true, 0);
    setMaskBit(mask, true, 9);
    EXPECT_EQ(mask[0], 0x80);
    EXPECT_EQ(mask[1], 0x40);
    EXPECT_TRUE(maskBit(mask, 9));
    EXPECT_FALSE(maskBit(mask, 8));

    TDibBitmap p8(2, 2, pf8bit), p16(1, 1, pf16bit), p24(1, 1, pf24bit);
    // What comes back depends on the bitmap: the index of the colour in its palette, a 5-6-5 word,
    // or the TColor itself. A value made for one format must not be written to a bitmap of
    // another.
    EXPECT_EQ(colorToPixelValue(&p8, White), 15u);
    EXPECT_EQ(colorToPixelValue(&p16, makeColor(255, 0, 0)), 0xF800u);
    EXPECT_EQ(colorToPixelValue(&p24, makeColor(9, 8, 7)), static_cast<std::uint32_t>(makeColor(9, 8, 7)));
}

TEST(RasterImage, CurrentColoursAndPaletteCells)
{
    TCurrent_Colours_Reset reset;
    // While the extra colour is inactive, asking for slot 2 yields the colour of slot 1. The value
    // stored in slot 2 is kept and appears once the flag is set.
    setCurrentRgb(1, makeRgb(10, 20, 30));
    setCurrentRgb(2, makeRgb(1, 1, 1));
    EXPECT_EQ(getCurrentColor(2), makeColor(10, 20, 30)) << "the extra colour counts only while set";
    EXPECT_EQ(getCurrentColor(7), makeColor(192, 192, 192)) << "an unknown slot is the background";
    setExtraColorActive(true);
    EXPECT_EQ(getCurrentColor(2), makeColor(1, 1, 1));

    // With false as the last argument the border of a cell does not count as a hit: for a cell of
    // 20, 45 mod 20 = 5 is inside, but the remainders 0, 1 and 18 give -1. With true, remainder 1
    // hits the cell too.
    EXPECT_EQ(paletteCellAt(45, 25, 256, 20, false), 7);
    EXPECT_EQ(paletteCellAt(40, 25, 256, 20, false), -1);
    EXPECT_EQ(paletteCellAt(41, 25, 256, 20, false), -1);
    EXPECT_EQ(paletteCellAt(41, 25, 256, 20, true), 7);
    EXPECT_EQ(paletteCellAt(58, 25, 256, 20, false), -1) << "x mod cell >= cell - 2";
    // The same spot belongs to cell 7, and a palette of 7 entries ends at index 6.
    EXPECT_EQ(paletteCellAt(45, 25, 7, 20, true), -1) << "beyond the count";
    EXPECT_EQ(paletteCellAt(-1, 25, 256, 20, true), -1);
    EXPECT_EQ(clampPaletteSize(3), 16);
    EXPECT_EQ(clampPaletteSize(999), 256);

    TDibBitmap panel(30, 30, pf24bit);
    // The far corner is inclusive here: the dark edge is in column 25 itself, unlike in a TRect.
    drawPaletteCell(&panel.Canvas(), 5, 5, 25, 25, makeColor(0, 0, 255));
    EXPECT_EQ(panel.Canvas().Pixel(5, 10), White);
    EXPECT_EQ(panel.Canvas().Pixel(25, 10), 0x808080);
    EXPECT_EQ(panel.Canvas().Pixel(6, 10), 0xC0C0C0);
    EXPECT_EQ(panel.Canvas().Pixel(15, 15), makeColor(0, 0, 255));
}

TEST(RasterImage, FillingAfterGrowthAndBitDepthChanges)
{
    TDibBitmap b(32, 32, pf24bit);
    fillBitmap(&b, makeColor(0, 0, 255));
    // Growing must keep the old pixels, as the blue square is checked afterwards. The fill then
    // covers the new area to the right and below, an L shape of 3072 - 1024 = 2048 pixels.
    ASSERT_TRUE(trySetBitmapSize(&b, 64, 48));
    fillBitmapOutside(&b, 32, 32, makeColor(255, 0, 0));
    int red = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) {
            const bool outside = x >= 32 || y >= 32;
            red += b.Canvas().Pixel(x, y) == makeColor(255, 0, 0);
            ASSERT_EQ(b.Canvas().Pixel(x, y), outside ? makeColor(255, 0, 0) : makeColor(0, 0, 255)) << x << "," << y;
        }
    EXPECT_EQ(red, 64 * 48 - 32 * 32);

    auto image = std::make_unique<TDibBitmap>(3, 1, pf24bit);
    image->Canvas().SetPixel(0, 0, makeColor(255, 255, 255));
    image->Canvas().SetPixel(1, 0, makeColor(30, 60, 90));
    // changeBpp gets the owning pointer and may put another bitmap in it. A raw pointer or canvas
    // taken before the call must be fetched again; old serves for comparison alone.
    TDibBitmap* old = image.get();
    ASSERT_TRUE(changeBpp(image, 8, true, false));
    EXPECT_NE(image.get(), old) << "a grey change makes a new image";
    EXPECT_EQ(image->PixelFormat(), pf8bit);
    EXPECT_TRUE(isGreyPalette8(image.get()));
    EXPECT_EQ(image->RawPixel(0, 0), 255u);
    // (30 + 60 + 90) / 3 = 60, and in the grey ramp the index equals the grey value.
    EXPECT_EQ(image->RawPixel(1, 0), 60u);
    EXPECT_EQ(image->RawPixel(2, 0), 0u);

    ASSERT_TRUE(changeBpp(image, 4, true, false));
    EXPECT_EQ(image->RawPixel(0, 0), 15u);
    // Sixteen greys lie 17 apart: 60 is 8 away from 68 (index 4) and 9 away from 51 (index 3).
    EXPECT_EQ(image->RawPixel(1, 0), 4u) << "60 is nearest the grey 68";
    TDibBitmap* same = image.get();
    EXPECT_TRUE(changeBpp(image, 3, false, false)) << "3 bits is the 4-bit format it has";
    EXPECT_EQ(image.get(), same);

    // The middle pixel is now the grey 68, since the step to 4 bits lost the 60. It takes the
    // nearest colour of the given palette, 60 at index 2, and white takes index 1.
    ASSERT_TRUE(changeBppWithPalette(image, {makeRgb(0, 0, 0), makeRgb(255, 255, 255), makeRgb(60, 60, 60)}, 8, false));
    EXPECT_EQ(image->RawPixel(1, 0), 2u);
    EXPECT_EQ(image->RawPixel(0, 0), 1u);

    // Out of memory: false, and the image as it was.
    std::unique_ptr<TDibBitmap> big = std::make_unique<TDibBitmap>(100, 100, pf8bit);
    big->SetRawPixel(5, 5, 42);
    // The image needs 100 * 100 = 10000 bytes, while 16 bits need 20000 and 24 bits 30000, so both
    // conversions go over the limit. The limit is global and is put back by hand; EXPECT instead
    // of ASSERT in between makes sure that line is reached.
    const std::int64_t limit = Set_Dib_Memory_Limit(15000);
    TDibBitmap* before = big.get();
    EXPECT_FALSE(changeBpp(big, 24, false, false));
    EXPECT_FALSE(changeBpp(big, 16, false, true));
    EXPECT_FALSE(trySetBitmapSize(big.get(), 1000, 1000));
    Set_Dib_Memory_Limit(limit);
    EXPECT_EQ(big.get(), before);
    EXPECT_EQ(big->PixelFormat(), pf8bit);
    EXPECT_EQ(big->Width(), 100);
    EXPECT_EQ(big->RawPixel(5, 5), 42u);

    std::unique_ptr<TDibBitmap> none;
    // An empty owner has nothing to convert and counts as success, whereas resizing a null bitmap
    // is reported as a failure.
    EXPECT_TRUE(changeBpp(none, 8, true, false));
    EXPECT_FALSE(trySetBitmapSize(nullptr, 1, 1));

    auto device = std::make_unique<TDibBitmap>(2, 1, pfDevice);
    device->Canvas().SetPixel(1, 0, White);
    std::uint32_t mono[2] = {0, 0xFFFFFF};
    // The count is given in bits, so 1 means the two entries of mono. White in the device image
    // matches the second one and becomes index 1.
    ASSERT_TRUE(setPaletteFormat(device, mono, 1));
    EXPECT_EQ(device->PixelFormat(), pf1bit);
    EXPECT_EQ(device->RawPixel(1, 0), 1u);

    TDibBitmap grey8(2, 1, pf8bit), four(2, 1, pf4bit);
    setGreyPalette(&grey8);
    four.SetRawPixel(1, 0, 9); // red in the default table
    EXPECT_TRUE(convertToGrey8(&four, &grey8));
    // Pure red has the mean 255 / 3 = 85, which is also its index in the grey ramp.
    EXPECT_EQ(grey8.RawPixel(1, 0), 85u);
    EXPECT_FALSE(convertToGrey8(&grey8, &four)) << "the destination must be 8-bit";
}
