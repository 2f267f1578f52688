// The BMP codec of raster symbols: the RLE units of the rows the format's cases name, every
// depth saved and loaded with its pixels, palette and resolution (header fields checked with
// Python's struct, pixels with Pillow), files of outside writers loaded as they show there,
// RLE streams with every kind of unit, files the own decoder refuses, and streams that end
// early.

#include "Bmp_Test_Support.h"
#include "tests/common/Outside_Tools.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// The bytes after the pixel offset of a one-row RLE file of these pixels.
TBytes Rle_Units(TPixelFormat format, const std::vector<int>& row, TempFolder& tmp)
{
    TDibBitmap image(static_cast<int>(row.size()), 1, format);
    for (std::size_t x = 0; x < row.size(); ++x) image.SetRawPixel(static_cast<int>(x), 0, row[x]);
    const std::string file = tmp.file("row.bmp");
    EXPECT_TRUE(saveBmp(&image, file, true, false, 0, 0));
    const std::string bytes = Read_Bytes(file);
    const std::uint32_t offset = Get_LE(bytes, 10);
    EXPECT_EQ(Get_LE(bytes, 30), format == pf4bit ? 2u : 1u);
    EXPECT_EQ(Get_LE(bytes, 2), bytes.size());
    EXPECT_EQ(Get_LE(bytes, 34), bytes.size() - offset);
    return TBytes(bytes.begin() + offset, bytes.end());
}

TBytes With_End(TBytes units)
{
    units.insert(units.end(), {0, 0, 0, 1});
    return units;
}

std::vector<int> Repeat(int value, int n) { return std::vector<int>(static_cast<std::size_t>(n), value); }

// The runs and the literals of an RLE stream (from the pixel offset to end of bitmap).
std::pair<int, int> Rle_Runs_And_Literals(const std::string& file, int bits)
{
    int runs = 0, literals = 0;
    for (std::size_t i = Get_LE(file, 10); i + 1 < file.size();) {
        const int n = static_cast<std::uint8_t>(file[i]), v = static_cast<std::uint8_t>(file[i + 1]);
        i += 2;
        if (n > 0) {
            ++runs;
        } else if (v == 1) {
            break;
        } else if (v >= 3) {
            ++literals;
            const int bytes = bits == 8 ? v : (v + 1) / 2;
            i += static_cast<std::size_t>(bytes + (bytes & 1));
        }
    }
    return {runs, literals};
}

// An image of the format with a pattern of every value the format holds.
std::unique_ptr<TDibBitmap> Pattern(TPixelFormat format, int w, int h)
{
    auto b = std::make_unique<TDibBitmap>(w, h, format);
    const int bits = formatBpp(format);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (bits <= 8) {
                // Runs, alternations and literal stretches.
                const int v = x < w / 2 ? (x / 3 + y) : (x % 2 ? y : x + 2 * y);
                b->SetRawPixel(x, y, static_cast<std::uint32_t>(v) % (1u << bits));
            } else {
                b->Canvas().SetPixel(x, y, makeColor(x * 37 + y, y * 53 + 7 * x, (x ^ y) * 11));
            }
        }
    if (bits == 4 || bits == 8) {
        std::vector<std::uint32_t> table(1u << bits);
        for (std::size_t i = 0; i < table.size(); ++i)
            table[i] = static_cast<std::uint32_t>((i * 97) % 256 << 16 | (255 - i) % 256 << 8 | (i * 13) % 256);
        b->SetColorTable(0, static_cast<int>(table.size()), table.data());
    }
    return b;
}

} // namespace

TEST(BmpFile, RleUnitsOfTheNamedRows)
{
    TempFolder tmp;
    struct Case {
        const char* what;
        TPixelFormat format;
        std::vector<int> row;
        TBytes units;
    };
    std::vector<int> count9;
    for (int i = 1; i <= 9; ++i) count9.push_back(i % 16);
    std::vector<int> alternating;
    for (int i = 0; i < 20; ++i) alternating.push_back(i % 2 ? 0xB : 0xA);
    std::vector<int> run255 = Repeat(7, 255);
    run255.push_back(8);
    const std::vector<Case> cases = {
        {"the literal stretch takes the first 5", pf8bit, {1, 1, 1, 2, 3, 4, 5, 5, 5, 5}, {3, 1, 0, 4, 2, 3, 4, 5, 3, 5}},
        {"one absolute run", pf8bit, {1, 2, 3, 4, 5, 6, 7, 8}, {0, 8, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"an odd run and its pad", pf8bit, {1, 2, 3}, {0, 3, 1, 2, 3, 0}},
        {"short runs", pf8bit, {1, 2, 2, 3}, {1, 1, 2, 2, 1, 3}},
        {"255 then one other", pf8bit, run255, {255, 7, 1, 8}},
        {"256 equal", pf8bit, Repeat(7, 256), {255, 7, 1, 7}},
        {"4 bits, nibbles packed", pf4bit, count9, {0, 9, 0x12, 0x34, 0x56, 0x78, 0x90, 0}},
        {"4 bits, two alternating values", pf4bit, alternating, {20, 0xAB}},
    };
    for (const Case& c : cases) EXPECT_EQ(Rle_Units(c.format, c.row, tmp), With_End(c.units)) << c.what;

    // Rows go bottom first; every row but the top one ends with end of line only.
    TDibBitmap two(3, 2, pf8bit);
    two.SetRawPixel(0, 0, 4);
    two.SetRawPixel(0, 1, 5);
    ASSERT_TRUE(saveBmp(&two, tmp.file("two.bmp"), true, false, 0, 0));
    const std::string bytes = Read_Bytes(tmp.file("two.bmp"));
    EXPECT_EQ(bytes.substr(1078), std::string("\x01\x05\x02\x00\x00\x00\x01\x04\x02\x00\x00\x00\x00\x01", 14));
}

TEST(BmpFile, EveryDepthSavesAndLoadsTheSamePixelsPaletteAndResolution)
{
    TempFolder tmp;
    struct Case {
        const char* name;
        TPixelFormat format;
        bool rle;
        int compression, offset;
    };
    const std::vector<Case> cases = {
        {"b1.bmp", pf1bit, false, 0, 62},       {"b4.bmp", pf4bit, false, 0, 118},
        {"b4rle.bmp", pf4bit, true, 2, 118},    {"b8.bmp", pf8bit, false, 0, 1078},
        {"b8rle.bmp", pf8bit, true, 1, 1078},   {"b16.bmp", pf16bit, false, 3, 66},
        {"b24.bmp", pf24bit, false, 0, 54},     {"b32.bmp", pf32bit, false, 0, 54},
    };
    // Rows of even width: Pillow 9 reads an RLE4 literal of odd length one pixel short (the
    // named rows above show ours).
    const int w = 36, h = 9, xppm = 3780, yppm = 2835;
    std::vector<std::string> files;
    std::vector<std::unique_ptr<TDibBitmap>> images;
    for (const Case& c : cases) {
        images.push_back(Pattern(c.format, w, h));
        files.push_back(tmp.file(c.name));
        ASSERT_TRUE(saveBmp(images.back().get(), files.back(), c.rle, true, xppm, yppm)) << c.name;
        if (c.rle) {
            const auto [runs, literals] = Rle_Runs_And_Literals(Read_Bytes(files.back()), formatBpp(c.format));
            EXPECT_GT(runs, h) << c.name;
            EXPECT_GE(literals, h) << c.name;
        }

        TDibBitmap back(2, 2, pf24bit);
        TBmpHeader header{};
        TBmpPalette palette{};
        ASSERT_EQ(loadBmp(&back, &palette, files.back(), header, false), 0) << c.name;
        const TBMPAttrib attrib = bmpAttribFromHeader(header.data() + 14);
        EXPECT_EQ(attrib.bpp, formatBpp(c.format)) << c.name;
        EXPECT_EQ(attrib.compress, c.compression) << c.name;
        EXPECT_EQ(attrib.xppm, xppm) << c.name;
        EXPECT_EQ(attrib.yppm, yppm) << c.name;
        ASSERT_EQ(back.PixelFormat(), c.format) << c.name;
        ASSERT_EQ(back.Width(), w);
        ASSERT_EQ(back.Height(), h);
        const TDibBitmap& original = *images.back();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                ASSERT_EQ(back.RawPixel(x, y), original.RawPixel(x, y)) << c.name << " " << x << "," << y;
        std::vector<std::uint32_t> a(256), b(256);
        EXPECT_EQ(original.GetColorTable(0, 256, a.data()), back.GetColorTable(0, 256, b.data()));
        EXPECT_EQ(a, b) << c.name;
    }

    const std::string python = Pillow_Python();
    REQUIRE_OUTSIDE(!python.empty(), VN_PYTHON3 " with PIL", "python3-pil");
    const auto outside = Read_Outside(python, files);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const TOutside_View& v = outside.at(files[i]);
        const Case& c = cases[i];
        EXPECT_EQ(v.bits, formatBpp(c.format)) << c.name;
        EXPECT_EQ(v.compression, c.compression) << c.name;
        EXPECT_EQ(v.offset, c.offset) << c.name;
        EXPECT_EQ(v.size, v.fileSize) << c.name;
        EXPECT_EQ(v.planes, 1);
        EXPECT_EQ(v.headerSize, 40);
        EXPECT_EQ(v.xppm, xppm) << c.name;
        EXPECT_EQ(v.yppm, yppm) << c.name;
        if (c.format == pf16bit) {
            EXPECT_EQ(v.masks, (std::vector<std::uint32_t>{0xF800, 0x07E0, 0x001F}));
        }
        EXPECT_EQ(v.dataSize, v.fileSize - v.offset) << c.name;
        ASSERT_EQ(v.width, w);
        ASSERT_EQ(v.height, h);
        const TDibBitmap& original = *images[i];
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const TColor ours = original.Canvas().Pixel(x, y), theirs = v.At(x, y);
                // Pillow widens 5- and 6-bit fields by scaling, we by repeating the top bits.
                const int tolerance = c.format == pf16bit ? 4 : 0;
                for (int k = 0; k < 3; ++k)
                    ASSERT_NEAR((ours >> (8 * k)) & 0xFF, (theirs >> (8 * k)) & 0xFF, tolerance)
                        << c.name << " " << x << "," << y;
            }
    }
}

TEST(BmpFile, FilesOfOutsideWritersLoadAsTheyShowThere)
{
    const std::string python = Pillow_Python();
    REQUIRE_OUTSIDE(!python.empty(), VN_PYTHON3 " with PIL", "python3-pil");
    TempFolder tmp;
    // Pillow writes 1-, 8-bit (grey and palette) and 24-bit files; Python's struct writes the
    // 16-bit files with 5-6-5 masks and with 5-5-5 pixels, which Pillow cannot write.
    const std::string writer = R"(
import struct, sys
from PIL import Image
d = sys.argv[1]
w, h = 13, 5
rgb = Image.new('RGB', (w, h))
for y in range(h):
    for x in range(w):
        rgb.putpixel((x, y), ((x * 19 + y * 7) % 256, (y * 50) % 256, (x * x) % 256))
rgb.save(d + 'pil24.bmp')
rgb.convert('L').save(d + 'pilL.bmp')
rgb.quantize(colors=40).save(d + 'pilP.bmp')
rgb.convert('1').save(d + 'pil1.bmp')
def bitfields(name, comp, pack, masks):
    row = (w * 2 + 3) // 4 * 4
    data = b''
    for y in reversed(range(h)):
        r = b''.join(struct.pack('<H', pack(x, y)) for x in range(w))
        data += r + b'\0' * (row - len(r))
    off = 54 + len(masks)
    head = b'BM' + struct.pack('<IHHI', off + len(data), 0, 0, off)
    head += struct.pack('<IiiHHIIiiII', 40, w, h, 1, 16, comp, len(data), 2000, 2000, 0, 0)
    open(d + name, 'wb').write(head + masks + data)
bitfields('py565.bmp', 3, lambda x, y: (x * 2 % 32) << 11 | (y * 13 % 64) << 5 | (x + y) % 32,
          struct.pack('<III', 0xF800, 0x07E0, 0x001F))
bitfields('py555.bmp', 0, lambda x, y: (x * 2 % 32) << 10 | (y * 6 % 32) << 5 | (x + y) % 32, b'')
)";
    QProcess p;
    p.start(QString::fromStdString(python), {"-c", QString::fromStdString(writer), QString::fromStdString(tmp.dir())});
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();

    const std::vector<std::pair<std::string, TPixelFormat>> files = {
        {"pil24.bmp", pf24bit}, {"pilL.bmp", pf8bit},     {"pilP.bmp", pf8bit},
        {"pil1.bmp", pf1bit},   {"py565.bmp", pf16bit}, {"py555.bmp", pf15bit}};
    std::vector<std::string> paths;
    for (const auto& f : files) paths.push_back(tmp.file(f.first));
    const auto outside = Read_Outside(python, paths);
    for (std::size_t i = 0; i < files.size(); ++i) {
        TDibBitmap image;
        TBmpHeader header{};
        ASSERT_EQ(loadBmp(&image, nullptr, paths[i], header, true), 0) << files[i].first;
        EXPECT_EQ(image.PixelFormat(), files[i].second) << files[i].first;
        const TOutside_View& v = outside.at(paths[i]);
        ASSERT_EQ(image.Width(), v.width);
        ASSERT_EQ(image.Height(), v.height);
        const int tolerance = files[i].second == pf16bit || files[i].second == pf15bit ? 4 : 0;
        for (int y = 0; y < v.height; ++y)
            for (int x = 0; x < v.width; ++x)
                for (int k = 0; k < 3; ++k)
                    ASSERT_NEAR((image.Canvas().Pixel(x, y) >> (8 * k)) & 0xFF, (v.At(x, y) >> (8 * k)) & 0xFF,
                                tolerance)
                        << files[i].first << " " << x << "," << y;
    }
}

TEST(BmpFile, RleStreamsWithEveryKindOfUnit)
{
    TempFolder tmp;
    // 8 bits, 20 x 3: runs, an odd literal with its pad, a move 5 right and 1 up, end of line,
    // end of bitmap.
    const TBytes rle8 = {3, 4, 5, 6, 0, 3, 0x45, 0x56, 0x67, 0, 2, 0x78, 0, 2, 5, 1, 2, 0x78, 0, 0, 9, 0x1E, 0, 1};
    Write_File(tmp.file("r8.bmp"), Bmp_File(20, 3, 8, 1, Grey_Entries(256), rle8));
    TDibBitmap image;
    TBmpHeader header{};
    TBmpPalette palette{};
    ASSERT_EQ(loadBmp(&image, &palette, tmp.file("r8.bmp"), header, false), 0);
    const std::vector<std::vector<int>> expected8 = {
        {0x1E, 0x1E, 0x1E, 0x1E, 0x1E, 0x1E, 0x1E, 0x1E, 0x1E, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x78, 0x78},
        {4, 4, 4, 6, 6, 6, 6, 6, 0x45, 0x56, 0x67, 0x78, 0x78, 0, 0, 0, 0, 0, 0, 0}};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 20; ++x) EXPECT_EQ(image.RawPixel(x, y), static_cast<std::uint32_t>(expected8[y][x])) << x << "," << y;

    // 4 bits, 9 x 2: an alternating run, an odd literal padded to an even byte count, a run
    // past the row's end (cut off), and the next row.
    const TBytes rle4 = {4, 0x12, 0, 3, 0x34, 0x50, 5, 0xAB, 0, 0, 0, 5, 0x67, 0x89, 0xA0, 0, 0, 0, 0, 1};
    Write_File(tmp.file("r4.bmp"), Bmp_File(9, 2, 4, 2, Grey_Entries(16), rle4));
    ASSERT_EQ(loadBmp(&image, &palette, tmp.file("r4.bmp"), header, false), 0);
    ASSERT_EQ(image.PixelFormat(), pf4bit);
    const std::vector<std::vector<int>> expected4 = {{6, 7, 8, 9, 0xA, 0, 0, 0, 0}, {1, 2, 1, 2, 3, 4, 5, 0xA, 0xB}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 9; ++x) EXPECT_EQ(image.RawPixel(x, y), static_cast<std::uint32_t>(expected4[y][x])) << x << "," << y;
    EXPECT_EQ(image.ScanLine(1)[4] & 0x0F, 0) << "the pad nibble of an odd row stays 0";

    // A move past the top ends the decoding; what was decoded stays.
    const TBytes up = {2, 9, 0, 2, 0, 5, 2, 8};
    Write_File(tmp.file("up.bmp"), Bmp_File(4, 2, 8, 1, Grey_Entries(256), up));
    ASSERT_EQ(loadBmp(&image, &palette, tmp.file("up.bmp"), header, false), 0);
    EXPECT_EQ(image.RawPixel(0, 1), 9u);
    EXPECT_EQ(image.RawPixel(0, 0), 0u);
}

TEST(BmpFile, TopDownAndOverWidePaletteFilesAreRefused)
{
    TempFolder tmp;
    const TBytes rows(64, 0);
    for (const auto& [w, h] : std::vector<std::pair<int, int>>{{4, -4}, {40000, 1}, {4, 32768}}) {
        const std::string file = tmp.file("bad.bmp");
        Write_File(file, Bmp_File(w, h, 8, 0, Grey_Entries(256), rows));
        TDibBitmap image(3, 3, pf8bit);
        TBmpHeader header{};
        try {
            loadBmp(&image, nullptr, file, header, false);
            ADD_FAILURE() << w << " x " << h << " loaded";
        } catch (const EInvalidGraphic& e) {
            EXPECT_STREQ(e.what(), "Falsches Dateiformat");
        }
        EXPECT_EQ(image.Width(), 3) << "refused before the image changes size";
    }
    // Other depths go to the platform's reader, which reads top-down files.
    TBytes topDown(16, 0);
    topDown[0] = 0xFF; // blue of pixel (0, 0): the first row stored is the top one
    Write_File(tmp.file("td24.bmp"), Bmp_File(2, -2, 24, 0, {}, topDown));
    TDibBitmap image;
    TBmpHeader header{};
    ASSERT_EQ(loadBmp(&image, nullptr, tmp.file("td24.bmp"), header, false), 0);
    EXPECT_EQ(image.PixelFormat(), pf24bit);
    EXPECT_EQ(image.Canvas().Pixel(0, 0), makeColor(0, 0, 255));
    EXPECT_EQ(image.Canvas().Pixel(0, 1), 0);
    // Saving that image writes our own 24-bit file with the caller's resolution.
    ASSERT_TRUE(saveBmp(&image, tmp.file("own24.bmp"), true, false, 1234, 5678));
    const std::string own = Read_Bytes(tmp.file("own24.bmp"));
    EXPECT_EQ(Get_LE(own, 22), 2u) << "bottom row first";
    EXPECT_EQ(Get_LE(own, 30), 0u);
    EXPECT_EQ(Get_LE(own, 38), 1234u);
    EXPECT_EQ(Get_LE(own, 42), 5678u);
}

TEST(BmpFile, AStreamThatEndsEarlyLeavesBackgroundRows)
{
    TempFolder tmp;
    std::vector<std::uint32_t> palette = Grey_Entries(256);
    palette[0] = 0x102030;
    palette[7] = 0x00FF00;
    const TBytes early = {3, 7, 0, 0, 0, 1}; // the bottom row, then the end of the bitmap
    Write_File(tmp.file("early.bmp"), Bmp_File(3, 3, 8, 1, palette, early));
    for (const bool white : {true, false}) {
        TDibBitmap image;
        TBmpHeader header{};
        ASSERT_EQ(loadBmp(&image, nullptr, tmp.file("early.bmp"), header, white), 0);
        EXPECT_EQ(image.Canvas().Pixel(1, 2), makeColor(0, 255, 0));
        const TColor background = white ? 0xFFFFFF : makeColor(0x10, 0x20, 0x30);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x) EXPECT_EQ(image.Canvas().Pixel(x, y), background) << white << " " << x << "," << y;
    }
    // A stream cut off in the middle: the decode fails, the rows read so far stay.
    const TBytes cut = {3, 7, 0, 0, 2};
    Write_File(tmp.file("cut.bmp"), Bmp_File(3, 3, 8, 1, palette, cut));
    TDibBitmap image;
    TBmpHeader header{};
    EXPECT_EQ(loadBmp(&image, nullptr, tmp.file("cut.bmp"), header, true), bmpUndecodable);
    EXPECT_EQ(image.Canvas().Pixel(0, 2), makeColor(0, 255, 0));
    EXPECT_EQ(image.Canvas().Pixel(0, 0), 0xFFFFFF);
}
