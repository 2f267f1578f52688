// Raster image kinds, loading and saving: kinds by extension and leading bytes, pixel-exact
// round trips through every writable format, TIFF compressions as tiffinfo reads them, the
// one-page PDF as qpdf checks it, PNG colour type and chunks as Python reads them, the saver's
// rules and errors, and readers that refuse short or lying files.

#include "Image_Test_Support.h"
#include "TempFolder.h"

#include "core/EnRasterTools.h"
#include "core/Raster_Codecs.h"
#include "core/Tiff_Codec.h"
#include "platform/DialogScript.h"
#include "platform/Exceptions.h"
#include "platform/MemoryStream.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The string carries its length, so zero bytes inside it reach the stream.
TMemoryStream Stream_Of(const std::string& bytes) { return TMemoryStream(bytes); }

}  // namespace

TEST(RasterKinds, ByExtensionAndByLeadingBytes)
{
    // Upper, lower and mixed case must give the same kind, and a name without an extension is
    // unknown.
    const std::pair<const char*, TRasterStyle> extensions[] = {
        {"a.bmp", rsBmp},  {"a.TIF", rsTiff},   {"a.tiff", rsTiff}, {"photo.Jpeg", rsJpeg}, {"a.JPG", rsJpeg},
        {"a.png", rsPng},  {"a.pcx", rsPcx},    {"a.tga", rsTga},   {"map.gif", rsGif},     {"a.wmf", rsWmf},
        {"a.EMF", rsEmf},  {"notes.txt", rsUnknown}, {"noext", rsUnknown}};
    for (const auto& [name, kind] : extensions) EXPECT_EQ(Image_Type_From_Extension(name), kind) << name;

    // The lengths are spelled out because a plain literal would end at its first zero byte. "Exif"
    // is a literal of its own because \x10E would be read as one hex escape. TIFF appears in both
    // byte orders, II and MM.
    const std::pair<std::string, TRasterStyle> starts[] = {
        {std::string("BM\x36\0\0\0", 6), rsBmp},
        {std::string("II*\0\x08\0\0\0", 8), rsTiff},
        {std::string("MM\0*\0\0\0\x08", 8), rsTiff},
        {std::string("\xFF\xD8\xFF\xE0\0\x10JFIF", 10), rsJpeg},
        {std::string("\xFF\xD8\xFF\xE0\0\x10JFXX", 10), rsJpeg},
        {std::string("\xFF\xD8\xFF\xE1\0\x10""Exif", 10), rsJpeg},
        {std::string("\x89PNG\r\n\x1a\n", 8), rsPng},
        {std::string("\x0A\x05\x01\x08", 4), rsPcx},
        {std::string("\0\0\x02\0\0", 5), rsTga},
        {"GIF89a", rsGif},
        {std::string("\xD7\xCD\xC6\x9A", 4), rsWmf},
        {std::string("\x01\0\0\0\x6C\0\0\0", 8), rsEmf},
        {std::string("\0\0", 2), rsUnknown},   // missing bytes count as 0: no TGA without its 2
        {"", rsUnknown},
        {"plain text", rsUnknown}};
    for (const auto& [bytes, kind] : starts) {
        const TMemoryStream s = Stream_Of(bytes);
        // PrintToString makes unprintable bytes readable in a failure message.
        EXPECT_EQ(Image_Type_From_Stream(s), kind) << testing::PrintToString(bytes);
    }
}

TEST(RasterKinds, StreamLoadersRefuseGifAndReportWhyADecodingFailed)
{
    const TMemoryStream gif = Stream_Of("GIF89a\x01\0\x01\0");
    // For an unknown kind this loader throws, while Load_Dib_From_Stream below returns null for
    // the same stream.
    try {
        Load_Image_From_Stream(gif);
        FAIL() << "GIF was accepted";
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "Unknown image type.");
    }
    std::string error = "untouched";
    EXPECT_EQ(Load_Dib_From_Stream(gif, &error), nullptr);
    EXPECT_EQ(error, "untouched");  // an unknown kind is no error

    // Eight signature bytes and seven of text: the kind is recognised as PNG, and only the
    // decoding fails. That gives null and a reason instead of an exception.
    const TMemoryStream broken = Stream_Of(std::string("\x89PNG\r\n\x1a\n broken", 15));
    error.clear();
    EXPECT_EQ(Load_Image_From_Stream(broken, &error), nullptr);
    EXPECT_NE(error, "");
    // Cleared again, so that the text found next must come from the second loader.
    error.clear();
    EXPECT_EQ(Load_Dib_From_Stream(broken, &error), nullptr);
    EXPECT_NE(error, "");

    const TMemoryStream png(Encode_With_Qt(Test_Picture(5, 4), "PNG").toStdString());
    std::unique_ptr<QImage> img = Load_Dib_From_Stream(png, &error);
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(Pixel_Difference(*img, Test_Picture(5, 4)), "");
}

// Each format and depth it writes gives the same pixels back.
TEST(RasterSaving, RoundTripsPixelForPixel)
{
    TempFolder tmp;
    // The odd widths make row padding count: 37 pixels of 3 bytes are 111 bytes, which a BMP row
    // pads to 112, and 29 one-bit pixels leave three spare bits in their fourth byte. The indexed
    // pictures have 200 and 16 colours, for 8 and 4 bits per pixel.
    const QImage colour = Test_Picture(37, 23);
    const QImage indexed = Indexed_Picture(19, 11, 200);
    const QImage sixteen = Indexed_Picture(19, 11, 16);
    const QImage mono = Mono_Picture(29, 13);
    // Each row wraps its saver in a function of one shape, so savers with different parameters run
    // through the same loop.
    struct Case {
        const char* name;
        QImage picture;
        std::function<bool(const QImage&, const std::string&)> save;
    };
    // Only lossless ways of saving can be compared pixel for pixel, so JPEG has no row here. Each
    // picture already fits the depth it is saved in, so no colours are reduced on the way. The
    // names must differ, as all files share one folder, and their extensions decide which reader
    // opens them.
    const Case cases[] = {
        {"c24.bmp", colour, [](const QImage& i, const std::string& f) { return Save_Dib_As_Bmp(i, f, pf24bit); }},
        {"c32.bmp", colour, [](const QImage& i, const std::string& f) { return Save_Dib_As_Bmp(i, f, pf32bit); }},
        {"i8.bmp", indexed, [](const QImage& i, const std::string& f) { return Save_Dib_As_Bmp(i, f, pf8bit); }},
        {"i4.bmp", sixteen, [](const QImage& i, const std::string& f) { return Save_Dib_As_Bmp(i, f, pf4bit); }},
        {"m1.bmp", mono, [](const QImage& i, const std::string& f) { return Save_Dib_As_Bmp(i, f, pf1bit); }},
        {"c.png", colour, [](const QImage& i, const std::string& f) { return Save_Dib_As_Png(i, f, pcHigh, false, false, 0, false, 0); }},
        {"c.tif", colour, [](const QImage& i, const std::string& f) { return Save_Dib_As_Tiff(i, f, tcNone, ifTrueColor, 96); }},
        {"lzw.tif", colour, [](const QImage& i, const std::string& f) { return Save_Dib_As_Tiff(i, f, tcLZW, ifTrueColor, 96); }},
        {"zip.tif", colour, [](const QImage& i, const std::string& f) { return Save_Dib_As_Tiff(i, f, tcZLib, ifTrueColor, 96); }},
        {"pack.tif", indexed, [](const QImage& i, const std::string& f) { return Save_Dib_As_Tiff(i, f, tcPackbits, ifColor256, 96); }},
        {"pal4.tif", sixteen, [](const QImage& i, const std::string& f) { return Save_Dib_As_Tiff(i, f, tcLZW, ifColor16, 96); }},
        {"g3.tif", mono, [](const QImage& i, const std::string& f) { return Save_Dib_As_Tiff(i, f, tcGroup3_2d, ifBlackWhite, 96); }},
        {"c.pcx", colour, [](const QImage& i, const std::string& f) { return Save_Dib_As_Pcx(i, f); }},
        {"i.pcx", indexed, [](const QImage& i, const std::string& f) { return Save_Dib_As_Pcx(i, f); }},
        {"m.pcx", mono, [](const QImage& i, const std::string& f) { return Save_Dib_As_Pcx(i, f); }},
        {"c.tga", colour, [](const QImage& i, const std::string& f) { return Save_Dib_As_Tga(i, f); }},
    };
    for (const Case& c : cases) {
        const std::string file = tmp.file(c.name);
        // An assertion, since reading back a file that was not written would only hide the real
        // failure.
        ASSERT_TRUE(c.save(c.picture, file)) << c.name;
        std::unique_ptr<QImage> back = Load_Image_File(file);
        ASSERT_NE(back, nullptr) << c.name;
        EXPECT_EQ(Pixel_Difference(*back, c.picture), "") << c.name;
        // Qt's own readers agree where they have one.
        if (std::string(c.name).ends_with(".bmp") || std::string(c.name).ends_with(".png") ||
            std::string(c.name).ends_with(".tga")) {
            // A second, independent reader catches a mistake that our writer and reader share and
            // that would cancel out in the round trip.
            QImage qt(QString::fromStdString(file));
            EXPECT_EQ(Pixel_Difference(qt, c.picture), "") << c.name << " read by Qt";
        }
    }

    // A TGA with alpha keeps it.
    QImage alpha(6, 5, QImage::Format_ARGB32);
    // The largest values are 200 for red and green and 5 * 40 + 4 = 204 for alpha, so none passes
    // 255. The first pixel is fully transparent yet has blue 7, so colour under zero alpha must
    // survive too.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x) alpha.setPixel(x, y, qRgba(x * 40, y * 50, 7, x * 40 + y));
    ASSERT_TRUE(Save_Dib_As_Tga(alpha, tmp.file("a.tga")));
    EXPECT_EQ(Pixel_Difference(*Load_Image_File(tmp.file("a.tga")), alpha, true), "");
}

TEST(RasterSaving, TiffCompressionsAsTiffinfoSeesThem)
{
    TempFolder tmp;
    const QImage colour = Test_Picture(40, 30);
    // Group 4 turns any picture black and white.
    ASSERT_TRUE(Save_Dib_As_Tiff(colour, tmp.file("g4.tif"), tcGroup4, ifTrueColor, 200));
    // Reused for each file in the loop below, so it is not const.
    TTool_Run info = Run_Tool("tiffinfo", {tmp.file("g4.tif")});
    ASSERT_EQ(info.Exit, 0) << info.Output;
    EXPECT_NE(info.Output.find("CCITT Group 4"), std::string::npos) << info.Output;
    // One bit per sample although ifTrueColor was asked for: the compression overrules the format.
    // The last argument of the saver comes back as the resolution, 200 pixels per inch.
    EXPECT_NE(info.Output.find("Bits/Sample: 1"), std::string::npos) << info.Output;
    EXPECT_NE(info.Output.find("Resolution: 200, 200 pixels/inch"), std::string::npos) << info.Output;

    // The names are as tiffinfo prints them, so each row is checked by a program that does not
    // share our code.
    const std::pair<TTiffCompression, const char*> schemes[] = {
        {tcNone, "None"}, {tcPackbits, "PackBits"}, {tcGroup3_1d, "CCITT Group 3"}, {tcLZW, "LZW"},
        {tcZLib, "AdobeDeflate"}, {tcJPEG, "JPEG"}};
    for (const auto& [compression, name] : schemes) {
        // Four letters are enough to keep the files apart, CCIT.tif and Adob.tif for example, and
        // leave out the spaces in "CCITT Group 3". A shorter name such as LZW is used whole.
        const std::string file = tmp.file(std::string(name).substr(0, 4) + ".tif");
        ASSERT_TRUE(Save_Dib_As_Tiff(colour, file, compression, ifTrueColor, 96)) << name;
        info = Run_Tool("tiffinfo", {file});
        EXPECT_EQ(info.Exit, 0) << info.Output;
        EXPECT_NE(info.Output.find(std::string("Compression Scheme: ") + name), std::string::npos) << info.Output;
        // The format and the compression start at values that no row expects, so a match proves
        // that the loader set them.
        TImageFormat jpeg = ifTrueColor, format = ifGray16;
        TTiffCompression read = tcNotSupported;
        TPixelFormat bmp = pfCustom;
        ASSERT_NE(Load_Image_File_With_Format(file, jpeg, read, format, bmp), nullptr) << name;
        EXPECT_EQ(read, compression) << name;
        // CCITT compression holds one bit per pixel, so the colour picture comes back black and
        // white; the other schemes keep true colour.
        EXPECT_EQ(format, compression == tcGroup3_1d ? ifBlackWhite : ifTrueColor) << name;
        EXPECT_EQ(bmp, pfCustom);  // untouched for a TIFF file
    }
}

TEST(RasterSaving, OnePagePdfPassesQpdf)
{
    TempFolder tmp;
    QImage picture = Test_Picture(120, 80);
    // QImage keeps its resolution in whole dots per metre: 96 / 0.0254 is 3779.5, cut to 3779, a
    // hair under 96 dpi.
    picture.setDotsPerMeterX(static_cast<int>(96 / 0.0254));
    picture.setDotsPerMeterY(static_cast<int>(96 / 0.0254));
    ASSERT_TRUE(Save_Dib_As_Pdf(picture, tmp.file("p.pdf")));
    const TTool_Run check = Run_Tool("qpdf", {"--check", tmp.file("p.pdf")});
    EXPECT_EQ(check.Exit, 0) << check.Output;
    const TTool_Run pages = Run_Tool("qpdf", {"--show-npages", tmp.file("p.pdf")});
    EXPECT_EQ(pages.Output, "1\n");
    // The page is the picture's size: 120 x 80 pixels at 96 dpi are 90 x 60 points.
    const TTool_Run box = Run_Tool("qpdf", {"--show-pages", "--with-images", tmp.file("p.pdf")});
    // The text matched is the size in pixels of the embedded image, which --with-images lists
    // under its page.
    EXPECT_NE(box.Output.find("120 x 80"), std::string::npos) << box.Output;
}

TEST(RasterSaving, PngIsTrueColourFromACopyAndMarksItsColours)
{
    TempFolder tmp;
    const QImage indexed = Indexed_Picture(9, 7, 12);
    // A QImage copy shares its data until one side changes, so this one keeps the old palette even
    // if the saver altered the caller's picture.
    const QImage before = indexed;
    // The colour is in 00BBGGRR order: 0x00332211 is red 0x11, green 0x22 and blue 0x33, which the
    // chunk below shows as 17, 34, 51.
    ASSERT_TRUE(Save_Dib_As_Png(indexed, tmp.file("t.png"), pcHigh, false, true, 0x00332211, false, 0xFFFFFF));
    // The caller's picture keeps its palette.
    EXPECT_EQ(indexed.format(), QImage::Format_Indexed8);
    EXPECT_EQ(indexed.colorTable(), before.colorTable());
    std::string chunks = Png_Chunks(tmp.file("t.png"));
    EXPECT_NE(chunks.find("IHDR 9 7 8 2"), std::string::npos) << chunks;    // RGB, 8 bits
    EXPECT_NE(chunks.find("tRNS (17, 34, 51)"), std::string::npos) << chunks;  // 00BBGGRR
    EXPECT_EQ(Pixel_Difference(QImage(QString::fromStdString(tmp.file("t.png"))), indexed), "");

    // Now the background is on and transparency off: 0x00FF8000 is red 0, green 0x80 = 128 and
    // blue 0xFF = 255, and no tRNS chunk may appear.
    ASSERT_TRUE(Save_Dib_As_Png(indexed, tmp.file("b.png"), pcHigh, false, false, 0, true, 0x00FF8000));
    chunks = Png_Chunks(tmp.file("b.png"));
    EXPECT_NE(chunks.find("bKGD (0, 128, 255)"), std::string::npos) << chunks;
    EXPECT_EQ(chunks.find("tRNS"), std::string::npos);
}

TEST(RasterSaving, SaverPicksByExtensionCallsTheHookAndNamesTheSize)
{
    TempFolder tmp;
    std::vector<std::string> saved;
    // The hook is global and refers to the local vector, so it must be reset before the test
    // returns. Until then the checks are EXPECTs, since a failing ASSERT would return at once and
    // skip the reset.
    Image_Saved_Hook = [&](const std::string& f) { saved.push_back(f); };
    const QImage p = Test_Picture(4, 3);
    // An extension that cannot be written is refused with false, without an exception and without
    // leaving a file.
    EXPECT_FALSE(Save_Dib_To_File(tmp.file("a.gif"), p, 90, ifTrueColor, tcNone, ifTrueColor, pf24bit));
    EXPECT_FALSE(std::filesystem::exists(tmp.file("a.gif")));
    EXPECT_TRUE(Save_Dib_To_File(tmp.file("a.pcx"), p, 90, ifTrueColor, tcNone, ifTrueColor, pf24bit));
    EXPECT_TRUE(Save_Dib_To_File(tmp.file("a.tga"), p, 90, ifTrueColor, tcNone, ifTrueColor, pf24bit));
    // PCX and TGA files are written, but the hook is not called for them.
    EXPECT_TRUE(saved.empty());
    for (const char* name : {"a.png", "a.bmp", "a.jpg", "a.tif"})
        EXPECT_TRUE(Save_Dib_To_File(tmp.file(name), p, 90, ifTrueColor, tcNone, ifTrueColor, pf24bit)) << name;
    // One call for each file with its full path, in the order of saving.
    EXPECT_EQ(saved, (std::vector<std::string>{tmp.file("a.png"), tmp.file("a.bmp"), tmp.file("a.jpg"), tmp.file("a.tif")}));
    // A null picture is refused with false as well, not with an exception.
    EXPECT_FALSE(Save_Dib_To_File(tmp.file("e.png"), QImage(), 90, ifTrueColor, tcNone, ifTrueColor, pf24bit));

    // Failures carry the picture's size; metafiles are not written.
    auto message = [&](const std::string& file) {
        // Gives the text of the exception; a plain false would come back as "no error", so the two
        // ways of failing stay apart.
        try {
            Save_Dib_To_File(file, p, 90, ifTrueColor, tcNone, ifTrueColor, pf24bit);
        } catch (const Exception& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message(tmp.file("a.wmf")), "Windows metafiles are not supported. (4x3 pixels)");
    // The saver does not create missing folders, so this path fails before any picture data
    // matters.
    const std::string missing = message(tmp.file("no/such/folder/a.png"));
    EXPECT_TRUE(missing.ends_with(" (4x3 pixels)")) << missing;
    EXPECT_NE(missing.find("folder does not exist"), std::string::npos) << missing;
    // From here on no saver can reach the local vector, and the ASSERTs below may return early.
    Image_Saved_Hook = nullptr;

    // A grey JPEG stays grey when read back.
    ASSERT_TRUE(Save_Dib_As_Jpeg(p, tmp.file("g.jpg"), 80, ifGray256));
    TImageFormat jpeg = ifTrueColor, tiff = ifTrueColor;
    TTiffCompression c = tcNone;
    TPixelFormat bmp = pf24bit;
    ASSERT_NE(Load_Image_File_With_Format(tmp.file("g.jpg"), jpeg, c, tiff, bmp), nullptr);
    // It started as ifTrueColor, so the grey value must come from the file.
    EXPECT_EQ(jpeg, ifGray256);
    // Set away from the expected value first; it still held pf24bit and would have matched even if
    // the loader left it alone.
    bmp = pfCustom;
    ASSERT_NE(Load_Image_File_With_Format(tmp.file("a.bmp"), jpeg, c, tiff, bmp), nullptr);
    EXPECT_EQ(bmp, pf24bit);
}

TEST(RasterLoading, FilesByTheirExtensionAndTheErrorShown)
{
    TempFolder tmp;
    // Written by Qt, so this checks the reader without relying on our own BMP writer.
    ASSERT_TRUE(Test_Picture(5, 2).save(QString::fromStdString(tmp.file("p.bmp")), "BMP"));
    std::unique_ptr<QImage> img = Load_Image_File(tmp.file("p.bmp"));
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->size(), QSize(5, 2));
    EXPECT_EQ(Load_Image_File(tmp.file("missing.png")), nullptr);  // silently
    // A sound PNG under an unknown extension: the load still fails, so a file's kind is taken from
    // its name and not from its bytes.
    Write_Bytes(tmp.file("p.xyz"), Encode_With_Qt(Test_Picture(3, 3), "PNG").toStdString());
    Write_Bytes(tmp.file("broken.png"), "\x89PNG broken");
    Write_Bytes(tmp.file("p.emf"), std::string("\x01\0\0\0", 4));
    // The dialogs are listed in the order of the three loads below. A missing file shows none and
    // is loaded before the script exists.
    TScriptedDialogs script;
    script.Expect(TDialogKind::dkMessage, "Error: loading image [" + tmp.file("p.xyz") + "].\r\nUnknown image type.", mrOk);
    script.Expect(TDialogKind::dkMessage, "Error: loading image [" + tmp.file("broken.png") + "].\r\n", mrOk);
    // The metafile message comes without the "Error: loading image" line that the other two
    // failures have.
    script.Expect(TDialogKind::dkMessage, "Windows metafiles are not supported.", mrOk);
    EXPECT_EQ(Load_Image_File(tmp.file("p.xyz")), nullptr);
    EXPECT_EQ(Load_Image_File(tmp.file("broken.png")), nullptr);
    EXPECT_EQ(Load_Image_File(tmp.file("p.emf")), nullptr);
    script.Verify();
}

TEST(RasterLoading, ReadersRefuseFilesThatClaimMoreThanTheyHold)
{
    // A PCX header of 60000 x 60000 pixels followed by four bytes.
    std::string pcx(128, '\0');
    pcx[0] = 0x0A;
    pcx[1] = 5;
    pcx[2] = 1;
    pcx[3] = 8;
    // PCX stores the last column and row, low byte first: 0x5F + 256 * 0xEA = 59999, which makes
    // 60000 each way.
    pcx[8] = pcx[10] = static_cast<char>(0x5F);
    pcx[9] = pcx[11] = static_cast<char>(0xEA);
    // Three planes with rows of 0xEA60 = 60000 bytes would need 10.8 billion bytes, so the reader
    // has to refuse the claim, not act on it.
    pcx[65] = 3;
    pcx[66] = static_cast<char>(0x60);
    pcx[67] = static_cast<char>(0xEA);
    // Two run-length pairs, each a count of one and the value 1, so only two bytes of picture come
    // out.
    pcx += "\xC1\x01\xC1\x01";
    EXPECT_THROW(Decode_Pcx(reinterpret_cast<const std::uint8_t*>(pcx.data()), pcx.size()), Exception);
    // A TGA of 1000 x 1000 true-colour pixels holding ten bytes of them.
    std::string tga(18, '\0');
    tga[2] = 2;
    // The low byte 0xE8 = 232 and the high byte 3 * 256 = 768 make 1000 for both width and height.
    tga[12] = tga[14] = static_cast<char>(0xE8);
    tga[13] = tga[15] = 3;
    // At 24 bits the picture needs 3,000,000 bytes after the 18-byte header.
    tga[16] = 24;
    tga += std::string(10, '\x7F');
    try {
        Decode_Tga(reinterpret_cast<const std::uint8_t*>(tga.data()), tga.size());
        FAIL();
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "The TGA file is shorter than its image.");
    }
    // A run-length TGA whose packets end early.
    tga[2] = 10;
    // Two bytes of 0x7F remain. The first, with its high bit clear, announces 0x7F + 1 = 128 raw
    // pixels, or 384 bytes, and only one byte follows.
    tga.resize(18 + 2);
    EXPECT_THROW(Decode_Tga(reinterpret_cast<const std::uint8_t*>(tga.data()), tga.size()), Exception);
    // A little-endian header whose directory, at offset 8, announces one entry and then ends. The
    // explicit length keeps the zero bytes.
    const std::string tiff("II*\0\x08\0\0\0\x01\0", 10);
    EXPECT_THROW(Decode_Tiff(reinterpret_cast<const std::uint8_t*>(tiff.data()), tiff.size()), Exception);
    // A cut TIFF (its strips gone).
    const QByteArray good = Encode_Tiff(Test_Picture(30, 30), tcNone, 96);
    // Only the length is cut; the array behind the pointer is whole, so the decoder has to go by
    // the length it is given.
    EXPECT_THROW(Decode_Tiff(reinterpret_cast<const std::uint8_t*>(good.constData()), 200), Exception);
}

TEST(RasterColours, ValuesAndFormats)
{
    // The conversion swaps the outer two bytes and leaves green in place, so doing it twice gives
    // the first value back.
    EXPECT_EQ(ColorRef_To_RGB(0x00332211), 0x112233);
    EXPECT_EQ(RGB_To_ColorRef(0x112233), 0x00332211);
    EXPECT_EQ(RGB_To_ColorRef(ColorRef_To_RGB(0x00ABCDEF)), 0x00ABCDEF);
    // This table and the next are not inverses: ifGray16 maps to pf4bit, and pf4bit maps back to
    // ifColor16, since a depth alone cannot tell grey from colour.
    const std::pair<TImageFormat, TPixelFormat> to_pixel[] = {{ifBlackWhite, pf1bit}, {ifGray16, pf4bit},
                                                              {ifColor16, pf4bit},    {ifGray256, pf8bit},
                                                              {ifColor256, pf8bit},   {ifTrueColor, pf24bit}};
    for (const auto& [f, p] : to_pixel) EXPECT_EQ(ImageFormat_To_PixelFormat(f), p);
    // Depths that have no image format of their own, such as pf15bit and pf32bit, go to
    // ifTrueColor, and so does pfCustom.
    const std::pair<TPixelFormat, TImageFormat> to_image[] = {
        {pf1bit, ifBlackWhite}, {pf4bit, ifColor16},   {pf8bit, ifColor256},  {pfDevice, ifColor16},
        {pf15bit, ifTrueColor}, {pf16bit, ifTrueColor}, {pf24bit, ifTrueColor}, {pf32bit, ifTrueColor},
        {pfCustom, ifTrueColor}};
    for (const auto& [p, f] : to_image) EXPECT_EQ(PixelFormat_To_ImageFormat(p), f);
    // Conversions give the formats they name.
    const QImage colour = Test_Picture(16, 16);
    // The list has grey and colour formats of equal depth, ifGray256 and ifColor256 for example,
    // so Image_Format_Of must look at more than the bits per pixel.
    for (TImageFormat f : {ifBlackWhite, ifGray16, ifGray256, ifColor16, ifColor256, ifTrueColor}) {
        // A new, empty picture for each format, so no result can be left over from the pass
        // before.
        QImage out;
        Convert_Dib_Format(colour, out, f);
        EXPECT_EQ(Image_Format_Of(out), f) << f;
    }
}
