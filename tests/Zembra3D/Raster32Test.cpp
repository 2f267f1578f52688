// The 32-bit raster: power-of-two sizes under the texture limit, transparency keying, the
// clipping message, Base64 text checked by Python's base64 and Pillow, PNG output of a raster
// without a keyed colour, bounded embedded text; and the empty drawing back-end.

#include "Zembra3D/DrawBase.h"
#include "Zembra3D/GL_Capabilities.h"
#include "Zembra3D/Raster32.h"
#include "gridding/Base64.h"
#include "platform/DialogScript.h"
#include "platform/Exceptions.h"
#include "tests/core/TempFolder.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cstdio>
#include <fstream>

namespace {

// Every test here starts with a texture limit of 256 in the shared capabilities record, so the
// expected power-of-two sizes are fixed numbers. TearDown puts the record back to its default
// state; otherwise the limit would carry over into later tests of the same process.
class Raster32 : public ::testing::Test {
protected:
    void SetUp() override { GL_Capabilities().Max_Texture_Size = 256; }
    void TearDown() override { GL_Capabilities() = {}; }

    // Writes a picture whose colours follow from the coordinates: red is x, green is y, both
    // modulo 256, and blue is 255 where x + y is odd. A test can so work out any pixel by hand:
    // (5, 3) has the even sum 8 and is (5, 3, 0). The extension in the name picks the file format.
    std::string Picture(int w, int h, const char* name)
    {
        QImage image(w, h, QImage::Format_RGB32);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) image.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 2 ? 255 : 0));
        const std::string file = tmp.file(name);
        EXPECT_TRUE(image.save(QString::fromStdString(file)));
        return file;
    }

    // Runs a shell command and returns what it wrote to standard output. The exit status is
    // dropped and a failed popen gives an empty string, so a failing command shows up just as
    // missing text in the caller's comparison.
    static std::string Run(const std::string& command)
    {
        std::string out;
        if (FILE* p = popen(command.c_str(), "r")) {
            // Longer lines arrive in pieces of at most 511 characters and are joined by the
            // appends; fgets keeps the newline, so callers must expect it.
            char buf[512];
            while (std::fgets(buf, sizeof buf, p)) out += buf;
            pclose(p);
        }
        return out;
    }

    TempFolder tmp;
};

}  // namespace

TEST_F(Raster32, PowerOfTwoSizesUnderTheTextureLimit)
{
    std::int32_t w = 0, h = 0;
    // 300 comes down to the limit of 256, while 200 becomes 128 even though 256 is nearer and
    // still within the limit.
    EXPECT_TRUE(Power_Of_2_Size(300, 200, 256, w, h));
    EXPECT_EQ(w, 256);
    EXPECT_EQ(h, 128);
    EXPECT_FALSE(Power_Of_2_Size(300, 200, 0, w, h));
    TRaster32 r;
    ASSERT_TRUE(r.LoadFromFile(Picture(300, 200, "a.png"), false, -1, 0, true, false, false, {}));
    EXPECT_EQ(r.Width, 256);
    EXPECT_EQ(r.Height, 128);
    EXPECT_EQ(r.Bits.size(), 256u * 128u);
    EXPECT_EQ(r.PBits, r.Bits.data());
    // The limit set by SetUp is taken away, so the same file that has just loaded can no longer be
    // resized. The failed load must also drop the earlier 256 x 128 picture, which the zero width
    // below checks.
    GL_Capabilities().Max_Texture_Size = 0;
    TScriptedDialogs dialogs;
    dialogs.Expect(TDialogKind::dkMessage, "Unable to resize to a power of 2", mrOk);
    EXPECT_FALSE(r.LoadFromFile(tmp.file("a.png"), false, -1, 0, true, false, false, {}));
    EXPECT_EQ(r.Width, 0);
    dialogs.Verify();
}

TEST_F(Raster32, KeyingOrderAndClipping)
{
    const std::string file = Picture(4, 2, "k.png");
    TRaster32 r;
    // Pixel (1, 0) is red 1, green 0, blue 255.
    ASSERT_TRUE(r.LoadFromFile(file, true, 0xFF0001, 0, false, true, false, {}));
    // Pixels lie row by row from the top, so index 1 is pixel (1, 0). The key 0xFF0001 holds blue
    // in its high byte and red in its low byte, which matches this pixel exactly and clears its
    // alpha, byte 3.
    const std::uint8_t* p = reinterpret_cast<const std::uint8_t*>(&r.Bits[1]);
    EXPECT_EQ(p[0], 255);  // blue first in OpenGL order
    EXPECT_EQ(p[3], 0);
    EXPECT_EQ(r.TranspColor, 0xFF0001);
    // The key now has red 0 while the pixel has red 1; a tolerance of 2 covers the difference.
    ASSERT_TRUE(r.LoadFromFile(file, true, 0xFF0000, 2, false, false, false, {}));
    EXPECT_EQ(reinterpret_cast<const std::uint8_t*>(&r.Bits[1])[3], 0);  // within the tolerance
    // With a key of -1 no pixel is keyed even though transparency is asked for: the alpha byte
    // stays 255 throughout and the stored key stays negative.
    ASSERT_TRUE(r.LoadFromFile(file, true, -1, 0, false, false, false, {}));
    for (std::uint32_t px : r.Bits) EXPECT_EQ(px >> 24, 255u);
    EXPECT_LT(r.TranspColor, 0);

    // The right edge is exclusive: columns 1 to 3 give a width of 4 - 1 = 3. An edge equal to the
    // picture's width of 4 is still accepted, and 5 is refused below.
    ASSERT_TRUE(r.LoadFromFile(file, false, -1, 0, false, false, true, {1, 0, 4, 2}));
    EXPECT_EQ(r.Width, 3);
    TScriptedDialogs dialogs;
    dialogs.Expect(TDialogKind::dkMessage, "Invalid clipping parameters (Left=1, Top=0, Right=5, Bottom=2)", mrOk);
    EXPECT_FALSE(r.LoadFromFile(file, false, -1, 0, false, false, true, {1, 0, 5, 2}));
    dialogs.Verify();

    EXPECT_TRUE(Colors_Match(0x010203, 0x010203, 0));
    EXPECT_FALSE(Colors_Match(0x010203, 0x010204, 0));
    EXPECT_TRUE(Colors_Match(0x010203, 0x010204, 1));
    // The tolerance is not applied to each channel by itself: two channels that are off by one
    // each already exceed a tolerance of 1.
    EXPECT_FALSE(Colors_Match(0x010203, 0x010304, 1));
    EXPECT_EQ(Color_RGB_Text(0x00FF00), "R=0,G=255,B=0");
}

// A round trip through the raster's own reader would miss a mistake shared by writer and reader,
// so an independent decoder checks the text first.
TEST_F(Raster32, Base64TextDecodesOutsideToTheSamePixels)
{
    TRaster32 r;
    ASSERT_TRUE(r.LoadFromFile(Picture(64, 32, "b.png"), false, -1, 0, false, false, false, {}));
    const std::string text = r.SaveToMime64();
    std::size_t line_start = 0;
    // Each step measures the text up to the next line break and then skips its two characters.
    // What remains after the last break is the final line, which may be shorter than 76.
    for (std::size_t k; (k = text.find("\r\n", line_start)) != std::string::npos; line_start = k + 2)
        EXPECT_EQ(k - line_start, 76u);
    EXPECT_LE(text.size() - line_start, 76u);
    const std::string b64 = tmp.file("b.b64");
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before Python opens it.
    std::ofstream(b64, std::ios::binary) << text;
    const std::string script =
        "import base64,io,sys\nfrom PIL import Image\n"
        "raw=open(sys.argv[1],'rb').read()\n"
        "lines=raw.split(b'\\r\\n')\n"
        "assert all(len(l)==76 for l in lines[:-1]) and len(lines[-1])<=76\n"
        "im=Image.open(io.BytesIO(base64.b64decode(raw))).convert('RGB')\n"
        "print(im.size[0],im.size[1],im.getpixel((5,3)),im.getpixel((63,31)))\n";
    const std::string py = tmp.file("check.py");
    std::ofstream(py) << script;
    const char* python = VN_PYTHON3;
    // A failed assert in the script prints nothing to standard output, so it fails this comparison
    // too. Both sampled pixels have an even x + y, hence blue 0, and their red and green differ,
    // so swapped channels or axes would show.
    EXPECT_EQ(Run(std::string(python) + " '" + py + "' '" + b64 + "'"), "64 32 (5, 3, 0) (63, 31, 0)\n");

    TRaster32 back;
    ASSERT_TRUE(back.LoadFromMime64(text, false, -1, 0));
    EXPECT_EQ(back.Bits, r.Bits);
}

TEST_F(Raster32, PngOfARasterWithoutKeyedColourKeepsBlack)
{
    // A raster filled by its owner has no keyed colour: its black pixels stay opaque.
    TRaster32 r;
    // Width, Height and Bits are set by hand and must agree: 2 x 1 pixels, two words. TranspColor
    // is left as constructed.
    r.Width = 2, r.Height = 1;
    r.Bits = {0xFF000000u, 0xFFFFFFFFu};
    const std::string file = tmp.file("black.png");
    ASSERT_TRUE(r.SaveToPng(file));
    QImage back(QString::fromStdString(file));
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(qAlpha(back.pixel(0, 0)), 255);
    EXPECT_FALSE(back.hasAlphaChannel());
}

TEST_F(Raster32, EmbeddedTextIsBounded)
{
    TRaster32 r;
    ASSERT_TRUE(r.LoadFromFile(Picture(8, 8, "c.png"), false, -1, 0, false, false, false, {}));
    const std::string text = r.SaveToMime64();
    // Bytes after the PNG's end are refused, and so is text beyond the bound.
    TRaster32 small;
    small.Width = 1, small.Height = 1;
    small.Bits = {0xFF0000FFu};
    std::string padded = text;
    // Padding and line ends are cut off so that the added letters continue the data instead of
    // following its end mark.
    padded.erase(padded.find_last_not_of("=\r\n") + 1);
    EXPECT_THROW(r.LoadFromMime64(padded + "QUFBQUFBQUFB", false, -1, 0), Exception);
    // Four letters carry three bytes, so the first term is about the largest permitted text and
    // the extra 4096 letters go roughly 3072 bytes past it.
    EXPECT_THROW(r.LoadFromMime64(std::string(Max_Embedded_Image_Bytes / 3 * 4 + 4096, 'A'), false, -1, 0),
                 Exception);
    // The same raster still accepts a valid picture after two refused loads.
    EXPECT_TRUE(r.LoadFromMime64(small.SaveToMime64(), false, -1, 0));
    // A header asking for 100000 x 100000 pixels is refused before any pixel is allocated.
    const std::uint8_t png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                0, 1, 0x86, 0xA0, 0, 1, 0x86, 0xA0, 8, 2, 0, 0, 0, 0, 0, 0, 0,
                                0, 0, 0, 0, 'I', 'E', 'N', 'D', 0, 0, 0, 0};
    // The bytes 0, 1, 0x86, 0xA0 are 100000 with the high byte first. The chunk checksums are
    // zero, so the exact message matters: it shows that the size was refused and not some other
    // defect of the data.
    try {
        r.LoadFromMime64(Base64_Encode_Lines(png, sizeof png), false, -1, 0);
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "Embedded image is too large.");
    }
}

TEST(Draw_Base, EveryCallOfThePlainBackEndDoesNothing)
{
    TDrawBase b;
    EXPECT_EQ(b.VE(), 0);
    // After the first call VE must remain 2: neither 0 nor -2 may change it.
    b.SetVE(2);
    b.SetVE(0);
    b.SetVE(-2);
    EXPECT_EQ(b.VE(), 2);
    EXPECT_EQ(b.CSides, 12);
    const float f[4] = {1, 2, 3, 4};
    const double d[3] = {1, 2, 3};
    // The drawing calls leave nothing to inspect, so this part passes when each call returns,
    // including the texture call with a null pixel pointer.
    b.GBegin(4);
    b.Color4fv(f, 0);
    b.Normal3fv(f);
    b.Vertex3dv(d);
    b.TexImage2D(0, 0, 0, 0, 0, 0, 0, 0, nullptr, std::string());
    b.GEnd();
    // Unlike the drawing calls, the offset is real state of the base class, which back-ends
    // derived from it can read.
    b.SetOffset(1, 2, 3);
    EXPECT_EQ(b.XYZOffset.Y, 2);
    b.ZeroOffset();
    EXPECT_EQ(b.XYZOffset.X + b.XYZOffset.Y + b.XYZOffset.Z, 0);
}
