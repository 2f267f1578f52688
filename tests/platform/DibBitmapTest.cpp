// The platform's palette bitmap and its canvas: the scanline layout of every format, colours
// mapped to the nearest palette entry, resizing and format changes that fail without damage,
// the platform's pixel rules for lines, pen tips, ellipses and polygons, rectangle copies
// (raw, mirrored, stretched, halftone, AND), and BMP bytes through Qt's codec, which refuses a
// header that claims more pixels than its bytes hold.

#include "platform/DibBitmap.h"
#include "platform/DibCanvas.h"

#include <gtest/gtest.h>

#include <chrono>
#include <new>
#include <string>
#include <vector>

namespace {

constexpr TColor Red = 0x0000FF, Green = 0x00FF00, Blue = 0xFF0000, White = 0xFFFFFF, Black = 0;

// The pixels of a row set to the colour, as a string of '#' and '.'.
std::string Row_Marks(const TDibBitmap& b, int y, TColor ink)
{
    std::string s;
    for (int x = 0; x < b.Width(); ++x) s += b.Canvas().Pixel(x, y) == ink ? '#' : '.';
    return s;
}

std::vector<std::string> Marks(const TDibBitmap& b, TColor ink)
{
    std::vector<std::string> rows;
    for (int y = 0; y < b.Height(); ++y) rows.push_back(Row_Marks(b, y, ink));
    return rows;
}

std::uint32_t LE32(const std::string& s, int at)
{
    return static_cast<std::uint8_t>(s[at]) | static_cast<std::uint8_t>(s[at + 1]) << 8 |
           static_cast<std::uint8_t>(s[at + 2]) << 16 | std::uint32_t{static_cast<std::uint8_t>(s[at + 3])} << 24;
}

// A BMP header of 54 bytes claiming the size and depth, followed by `extra` zero bytes.
std::string Bmp_Header(std::int32_t w, std::int32_t h, int bits, std::uint32_t compression, int extra)
{
    std::string s(54 + extra, '\0');
    auto put32 = [&](int at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) s[at + i] = static_cast<char>(v >> (8 * i));
    };
    s[0] = 'B';
    s[1] = 'M';
    put32(2, static_cast<std::uint32_t>(s.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<std::uint32_t>(w));
    put32(22, static_cast<std::uint32_t>(h));
    s[26] = 1;
    s[28] = static_cast<char>(bits);
    put32(30, compression);
    return s;
}

} // namespace

TEST(DibBitmap, EveryFormatStoresPixelsWhereThePlatformDoes)
{
    struct Case {
        TPixelFormat format;
        int x;
        std::uint32_t value;
        std::vector<std::uint8_t> bytes; // the row's first bytes after the write
        std::int64_t rowBytes;           // of a 5-pixel row
    };
    const std::vector<Case> cases = {
        {pf1bit, 2, 1, {0x20}, 4},
        {pf4bit, 1, 0xA, {0x0A}, 4},
        {pf4bit, 2, 0x7, {0x00, 0x70}, 4},
        {pf8bit, 3, 200, {0, 0, 0, 200}, 8},
        {pf15bit, 1, 0x7C00, {0, 0, 0x00, 0x7C}, 12},
        {pf16bit, 0, 0xF800, {0x00, 0xF8}, 12},
        {pf24bit, 1, 0x112233, {0, 0, 0, 0x33, 0x22, 0x11}, 16},
        {pf32bit, 0, 0x112233, {0x33, 0x22, 0x11, 0}, 20},
    };
    for (const Case& c : cases) {
        TDibBitmap b(5, 2, c.format);
        EXPECT_EQ(b.RowBytes(), c.rowBytes) << int(c.format);
        b.SetRawPixel(c.x, 1, c.value);
        for (std::size_t i = 0; i < c.bytes.size(); ++i) EXPECT_EQ(b.ScanLine(1)[i], c.bytes[i]) << int(c.format);
        EXPECT_EQ(b.RawPixel(c.x, 1), c.value);
        EXPECT_EQ(b.RawPixel(c.x, 0), 0u);
    }
}

TEST(DibBitmap, ColoursBecomeTheNearestValueOfTheFormat)
{
    TDibBitmap grey(1, 1, pf4bit);
    const std::uint32_t table[4] = {0x000000, 0x808080, 0x808080, 0xFFFFFF};
    grey.SetColorTable(0, 4, table);
    EXPECT_EQ(grey.ColorToValue(0x7F7F7F), 1u) << "the first of equal entries";
    EXPECT_EQ(grey.ColorToValue(0xF0F0F0), 3u);
    EXPECT_EQ(grey.ValueToColor(3), White);

    TDibBitmap w16(1, 1, pf16bit);
    EXPECT_EQ(w16.ColorToValue(Red), 0xF800u);
    EXPECT_EQ(w16.ColorToValue(Green), 0x07E0u);
    EXPECT_EQ(w16.ColorToValue(Blue), 0x001Fu);
    EXPECT_EQ(w16.ValueToColor(0xF800), Red);
    TDibBitmap w15(1, 1, pf15bit);
    EXPECT_EQ(w15.ColorToValue(Red), 0x7C00u);

    EXPECT_EQ(TDibBitmap(1, 1, pf4bit).ColorTableSize(), 16);
    std::uint32_t entries[16];
    TDibBitmap(1, 1, pf4bit).GetColorTable(0, 16, entries);
    EXPECT_EQ(entries[9], 0xFF0000u) << "entries are red << 16 | green << 8 | blue";
    EXPECT_EQ(Default_Palette_256()[15], 0xFFFFFFu);
    EXPECT_EQ(Default_Palette_256()[16 + 36 * 5], 0xFF0000u);
    EXPECT_EQ(Default_Palette_256()[255], 0xEEEEEEu);
}

TEST(DibBitmap, ResizeAndFormatChangeKeepPixelsOrFailWithoutDamage)
{
    TDibBitmap b(3, 2, pf24bit);
    b.Canvas().SetPixel(2, 1, Red);
    b.SetSize(5, 3);
    EXPECT_EQ(b.Canvas().Pixel(2, 1), Red);
    EXPECT_EQ(b.Canvas().Pixel(4, 2), Black);
    b.SetPixelFormat(pf8bit);
    EXPECT_EQ(b.RawPixel(2, 1), 9u) << "red in the default table";
    b.SetPixelFormat(pf1bit);
    EXPECT_EQ(b.Canvas().Pixel(2, 1), Black) << "red is nearer black than white";

    TDibBitmap odd(3, 1, pf4bit);
    for (int x = 0; x < 3; ++x) odd.SetRawPixel(x, 0, 0xF);
    odd.SetSize(1, 1);
    odd.SetSize(3, 1);
    EXPECT_EQ(odd.RawPixel(0, 0), 0xFu);
    EXPECT_EQ(odd.RawPixel(1, 0), 0u) << "a nibble cut off by a narrower size does not come back";

    TDibBitmap small(10, 10, pf24bit);
    small.Canvas().SetPixel(1, 1, Green);
    const std::int64_t old = Set_Dib_Memory_Limit(350);
    EXPECT_THROW(small.SetSize(100, 100), std::bad_alloc);
    EXPECT_THROW(small.SetPixelFormat(pf32bit), std::bad_alloc) << "10 rows of 40 bytes are past the limit";
    Set_Dib_Memory_Limit(old);
    EXPECT_EQ(small.Width(), 10);
    EXPECT_EQ(small.PixelFormat(), pf24bit);
    EXPECT_EQ(small.Canvas().Pixel(1, 1), Green);
}

TEST(DibBitmap, CanvasDrawsThePlatformsPixels)
{
    TDibBitmap b(8, 6, pf8bit);
    TDibCanvas& c = b.Canvas();
    c.Pen.Color = Red;
    c.MoveTo(1, 1);
    c.LineTo(5, 1);
    EXPECT_EQ(Row_Marks(b, 1, Red), ".####...") << "a line of width 1 leaves out its last pixel";

    TDibBitmap tip(6, 6, pf24bit);
    tip.Canvas().Pen.Color = Red;
    tip.Canvas().Brush.Color = Red;
    tip.Canvas().Ellipse(1, 1, 5, 5);
    EXPECT_EQ(Marks(tip, Red), (std::vector<std::string>{"......", "..##..", ".####.", ".####.", "..##..", "......"}));

    TDibBitmap ring(7, 7, pf24bit);
    ring.Canvas().Pen.Color = Red;
    ring.Canvas().Brush.Color = Green;
    ring.Canvas().Ellipse(0, 0, 7, 7);
    EXPECT_EQ(ring.Canvas().Pixel(3, 0), Red);
    EXPECT_EQ(ring.Canvas().Pixel(3, 3), Green);
    EXPECT_EQ(ring.Canvas().Pixel(0, 0), Black);

    TDibBitmap wide(9, 5, pf24bit);
    wide.Canvas().Pen = {Blue, 3, TDibPenStyle::Solid, TDibPenMode::Copy};
    wide.Canvas().MoveTo(2, 2);
    wide.Canvas().LineTo(6, 2);
    EXPECT_EQ(Row_Marks(wide, 2, Blue), ".#######.") << "round tips at both ends";
    EXPECT_EQ(Row_Marks(wide, 0, Blue), ".........");

    TDibBitmap poly(6, 6, pf1bit);
    poly.Canvas().Pen.Color = White;
    poly.Canvas().Brush.Color = White;
    poly.Canvas().Polygon({{0, 0}, {5, 0}, {0, 5}});
    EXPECT_EQ(Marks(poly, White), (std::vector<std::string>{"######", "#####.", "####..", "###...", "##....", "#....."}));

    TDibBitmap x(4, 1, pf8bit);
    x.Canvas().Pen = {Red, 1, TDibPenStyle::Solid, TDibPenMode::Xor};
    x.Canvas().MoveTo(0, 0);
    x.Canvas().LineTo(2, 0);
    x.Canvas().MoveTo(0, 0);
    x.Canvas().LineTo(1, 0);
    EXPECT_EQ(x.RawPixel(0, 0), 0u) << "xor twice";
    EXPECT_EQ(x.RawPixel(1, 0), 9u);
}

TEST(DibBitmap, RectangleCopiesMapMirrorStretchAndAnd)
{
    // Equal tables copy indices as they are, even between entries of one colour.
    TDibBitmap a(2, 1, pf4bit), b(2, 1, pf4bit);
    const std::uint32_t same[2] = {0x123456, 0x123456};
    a.SetColorTable(0, 2, same);
    b.SetColorTable(0, 2, same);
    a.SetRawPixel(1, 0, 1);
    b.Canvas().CopyRect(0, 0, 2, 1, a.Canvas(), 0, 0, 2, 1);
    EXPECT_EQ(b.RawPixel(1, 0), 1u);

    TDibBitmap src(3, 1, pf24bit);
    src.Canvas().SetPixel(0, 0, Red);
    src.Canvas().SetPixel(1, 0, Green);
    src.Canvas().SetPixel(2, 0, Blue);
    TDibBitmap mirror(3, 1, pf8bit);
    mirror.Canvas().CopyRect(3, 0, 0, 1, src.Canvas(), 0, 0, 3, 1);
    EXPECT_EQ(mirror.Canvas().Pixel(0, 0), Blue);
    EXPECT_EQ(mirror.Canvas().Pixel(2, 0), Red);

    TDibBitmap zoom(6, 2, pf24bit);
    zoom.Canvas().CopyRect(0, 0, 6, 2, src.Canvas(), 0, 0, 3, 1);
    for (int y = 0; y < 2; ++y)
        EXPECT_EQ(Row_Marks(zoom, y, Green), "..##..");

    TDibBitmap checker(2, 2, pf24bit);
    checker.Canvas().SetPixel(0, 0, White);
    checker.Canvas().SetPixel(1, 1, White);
    TDibBitmap mean(1, 1, pf24bit);
    mean.Canvas().StretchMode = smHalftone;
    mean.Canvas().CopyRect(0, 0, 1, 1, checker.Canvas(), 0, 0, 2, 2);
    EXPECT_NEAR(mean.Canvas().Pixel(0, 0) & 0xFF, 128, 2) << "halftone averages";

    TDibBitmap mirrored(6, 1, pf24bit);
    mirrored.Canvas().StretchMode = smHalftone;
    mirrored.Canvas().CopyRect(6, 0, 0, 1, src.Canvas(), 0, 0, 3, 1);
    EXPECT_EQ(mirrored.Canvas().Pixel(0, 0), Blue) << "halftone mirrors too";
    EXPECT_EQ(mirrored.Canvas().Pixel(5, 0), Red);

    // A copy onto a huge rectangle works out only the pixels of the bitmap.
    const auto start = std::chrono::steady_clock::now();
    TDibBitmap huge(6, 2, pf24bit);
    huge.Canvas().CopyRect(-3000000, -1000000, 3000000, 1000000, src.Canvas(), 0, 0, 3, 1);
    huge.Canvas().StretchMode = smHalftone;
    huge.Canvas().CopyRect(-3000000, -1000000, 3000000, 1000000, src.Canvas(), 0, 0, 3, 1);
    EXPECT_EQ(huge.Canvas().Pixel(0, 0), Green);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));

    TDibBitmap mask(2, 1, pf1bit);
    mask.SetRawPixel(0, 0, 1);
    TDibBitmap image(2, 1, pf24bit);
    image.Canvas().SetPixel(0, 0, Red);
    image.Canvas().SetPixel(1, 0, Red);
    image.Canvas().CopyMode = TDibCopyMode::SrcAnd;
    image.Canvas().CopyRect(0, 0, 2, 1, mask.Canvas(), 0, 0, 2, 1);
    EXPECT_EQ(image.Canvas().Pixel(0, 0), Red);
    EXPECT_EQ(image.Canvas().Pixel(1, 0), Black);
}

TEST(DibBitmap, BmpBytesThroughQtAndHeadersThatClaimTooMuch)
{
    TDibBitmap mono(9, 3, pf1bit);
    mono.SetRawPixel(8, 2, 1);
    const std::string file = mono.SaveToBmpBytes();
    EXPECT_EQ(file.substr(0, 2), "BM");
    EXPECT_EQ(static_cast<int>(file[28]), 1) << "1 bit stays 1 bit";
    TDibBitmap back;
    back.LoadFromBmpBytes(reinterpret_cast<const std::uint8_t*>(file.data()), file.size());
    EXPECT_EQ(back.PixelFormat(), pf1bit);
    EXPECT_EQ(back.Width(), 9);
    EXPECT_EQ(back.RawPixel(8, 2), 1u);
    EXPECT_EQ(back.RawPixel(7, 2), 0u);

    TDibBitmap deep(2, 2, pf32bit);
    deep.Canvas().SetPixel(1, 0, Blue);
    const std::string file24 = deep.SaveToBmpBytes();
    EXPECT_EQ(static_cast<int>(file24[28]), 24);
    back.LoadFromBmpBytes(reinterpret_cast<const std::uint8_t*>(file24.data()), file24.size());
    EXPECT_EQ(back.PixelFormat(), pf24bit);
    EXPECT_EQ(back.Canvas().Pixel(1, 0), Blue);

    const auto start = std::chrono::steady_clock::now();
    for (const std::string& bad : {Bmp_Header(30000, 30000, 24, 0, 100), Bmp_Header(32767, 32767, 8, 1, 8),
                                   Bmp_Header(4, 4, 24, 0, 10), Bmp_Header(4, 4, 7, 0, 64)}) {
        TDibBitmap target(3, 3, pf8bit);
        EXPECT_THROW(target.LoadFromBmpBytes(reinterpret_cast<const std::uint8_t*>(bad.data()), bad.size()),
                     EInvalidGraphic);
        EXPECT_EQ(target.Width(), 3) << "a refused file leaves the image";
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_EQ(LE32(Bmp_Header(4, 4, 24, 0, 48), 18), 4u);
    TDibBitmap ok;
    const std::string fits = Bmp_Header(4, 4, 24, 0, 48);
    ok.LoadFromBmpBytes(reinterpret_cast<const std::uint8_t*>(fits.data()), fits.size());
    EXPECT_EQ(ok.Width(), 4);
}

TEST(DibBitmap, PixelDataMustFitTheFile)
{
    struct Case {
        std::int64_t w, h;
        int bits;
        std::uint32_t compression;
        std::int64_t offset, size;
        bool fits;
    };
    const std::vector<Case> cases = {
        {4, 4, 8, 0, 1078, 1078 + 16, true},           {4, 4, 8, 0, 1078, 1078 + 15, false},
        {32767, 32767, 8, 0, 1078, 2000, false},       {64, 64, 8, 1, 1078, 1080, true}, // a 4 KB image in RLE
        {32767, 32767, 8, 1, 1078, 1078 + 4096, false}, {10, 10, 24, 0, 5000, 100, false},
        {-1, 4, 8, 0, 54, 1000, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Bmp_Pixel_Data_Fits(c.w, c.h, c.bits, c.compression, c.offset, c.size), c.fits)
            << c.w << " x " << c.h << " in " << c.size;
}
