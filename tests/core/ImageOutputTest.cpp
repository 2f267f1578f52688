// Image output helpers: even-sized and transparent PNGs as Python reads them, thumbnail sizes,
// the merge of two PNGs, icons, opacity and the messages of the logged routines.

#include "Image_Test_Support.h"
#include "TempFolder.h"

#include "core/EnRasterTools.h"
#include "core/Image_Output.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Gathers the bare message texts in order, without a severity label, so a test can compare the
// whole record at once and notice an extra message as well as a missing one.
std::vector<std::string> Texts(const TZap_Conversion_Result& r)
{
    std::vector<std::string> out;
    for (int i = 0; i < r.Message_Count(); ++i) out.push_back(r.Messages(i).Text);
    return out;
}

QImage Read(const std::string& file) { return QImage(QString::fromStdString(file)); }

}  // namespace

TEST(ImageOutput, EvenSizeAndTheTransparentPixel)
{
    TempFolder tmp;
    QImage p = Test_Picture(101, 51);
    p.setPixel(99, 0, qRgb(1, 2, 3));
    // The odd last column and row are dropped, 101 x 51 becoming 100 x 50. The position (500, -3)
    // lies outside the picture and is moved to the nearest pixel, (99, 0), which was painted (1,
    // 2, 3) above; that colour must turn up as the transparent one.
    Save_Bitmap_As_Png(p, tmp.file("e.png"), true, true, 500, -3);
    const std::string chunks = Png_Chunks(tmp.file("e.png"));
    EXPECT_NE(chunks.find("IHDR 100 50 8 2"), std::string::npos) << chunks;  // RGB, 8 bits, no alpha
    EXPECT_NE(chunks.find("tRNS (1, 2, 3)"), std::string::npos) << chunks;

    TZap_Conversion_Result r;
    EXPECT_TRUE(Save_Bitmap_As_Png_Logged(&p, tmp.file("f.png"), false, false, 0, 0, &r));
    EXPECT_TRUE(r.Success());
    EXPECT_EQ(Texts(r), (std::vector<std::string>{"Wrote PNG file to " + tmp.file("f.png") + "."}));
    // With both switches off the file has no transparent colour and keeps its odd size: the
    // comparison below looks at the sizes before the pixels, so a trimmed 100 x 50 picture would
    // fail.
    EXPECT_EQ(Png_Chunks(tmp.file("f.png")).find("tRNS"), std::string::npos);
    EXPECT_EQ(Pixel_Difference(Read(tmp.file("f.png")), p), "");
    TZap_Conversion_Result nil;
    EXPECT_FALSE(Save_Bitmap_As_Png_Logged(nullptr, tmp.file("g.png"), false, false, 0, 0, &nil));
    EXPECT_EQ(Texts(nil), (std::vector<std::string>{"Input bitmap is nil."}));
}

TEST(ImageOutput, ThumbnailsKeepTheAspectAndNeverEnlarge)
{
    struct Case {
        int w, h, mw, mh, ew, eh;
    };
    // Each row is source size, limits, expected size. The smaller of the two ratios wins and is
    // capped at 1: 300 x 100 within 200 x 50 gives 2/3 and 1/2, so 150 x 50, while 50 x 20 within
    // 100 x 100 stays as it is.
    const Case cases[] = {{400, 200, 100, 100, 100, 50}, {200, 400, 100, 100, 50, 100}, {50, 20, 100, 100, 50, 20},
                          {300, 100, 200, 50, 150, 50},  {5, 2, 100, 100, 5, 2}};
    for (const Case& c : cases) {
        int w = 0, h = 0;
        Thumbnail_Size(c.w, c.h, c.mw, c.mh, w, h);
        EXPECT_EQ(w, c.ew) << c.w << "x" << c.h;
        EXPECT_EQ(h, c.eh) << c.w << "x" << c.h;
    }
    TempFolder tmp;
    ASSERT_TRUE(Test_Picture(400, 200).save(QString::fromStdString(tmp.file("s.png")), "PNG"));
    TZap_Conversion_Result r;
    // The number after the file names selects the source format: 2 goes with the PNG written
    // above, and 7 is refused below.
    ASSERT_TRUE(Write_Png_Thumbnail(tmp.file("s.png"), tmp.file("t.png"), 2, 100, 100, &r));
    EXPECT_EQ(Read(tmp.file("t.png")).size(), QSize(100, 50));
    EXPECT_EQ(Texts(r).back(), "Wrote PNG thumbnail to " + tmp.file("t.png") + ".");

    // Each call breaks one condition only, so the message shows which check stopped it. The
    // lambdas hold the folder by reference and must run while it exists.
    const std::pair<std::function<bool(TZap_Conversion_Result*)>, std::string> failures[] = {
        {[&](TZap_Conversion_Result* x) { return Write_Png_Thumbnail(tmp.file("s.png"), tmp.file("u.png"), 7, 10, 10, x); },
         "Unsupported image source format."},
        {[&](TZap_Conversion_Result* x) { return Write_Png_Thumbnail(tmp.file("none.png"), tmp.file("u.png"), 2, 10, 10, x); },
         "Input file does not exist: " + tmp.file("none.png")},
        {[&](TZap_Conversion_Result* x) { return Write_Png_Thumbnail(tmp.file("s.png"), tmp.file("u.png"), 2, 0, 10, x); },
         "Thumbnail dimensions must be 1 or greater."},
        {[&](TZap_Conversion_Result* x) { return Write_Png_Thumbnail(tmp.file("s.png"), tmp.file("no/u.png"), 2, 5, 5, x); },
         "Unable to save PNG thumbnail output file because the output folder does not exist: " + tmp.file("no/u.png")},
    };
    // A new record for each call lets the comparison demand exactly one message; a shared one
    // would carry the texts of earlier failures along.
    for (const auto& [call, text] : failures) {
        TZap_Conversion_Result x;
        EXPECT_FALSE(call(&x));
        EXPECT_EQ(Texts(x), (std::vector<std::string>{text}));
        EXPECT_FALSE(x.Success());
    }
    EXPECT_FALSE(std::filesystem::exists(tmp.file("u.png")));
}

TEST(ImageOutput, EmptyGraphicWritesNothingAndSaysSo)
{
    TempFolder tmp;
    const QImage empty;
    // A default QImage is null and has no pixels. It is refused in the same way as a missing
    // pointer, and the check at the end makes sure no empty file is left behind.
    EXPECT_FALSE(Save_Graphic_As_Png(&empty, tmp.file("z.png")));
    EXPECT_FALSE(Save_Graphic_As_Png(nullptr, tmp.file("z.png")));
    TZap_Conversion_Result r;
    EXPECT_FALSE(Save_Graphic_As_Png_Logged(&empty, tmp.file("z.png"), &r));
    EXPECT_EQ(Texts(r), (std::vector<std::string>{"Unable to write PNG file to " + tmp.file("z.png") + "."}));
    EXPECT_FALSE(std::filesystem::exists(tmp.file("z.png")));
}

TEST(ImageOutput, MergeCropsTheFirstAndMatchesTheHeights)
{
    TempFolder tmp;
    // A first picture without white border, 100 pixels high, and a second one 300 high.
    QImage first(80, 100, QImage::Format_RGB32);
    first.fill(qRgb(10, 20, 30));
    QImage second(60, 300, QImage::Format_RGB32);
    second.fill(qRgb(200, 100, 0));
    ASSERT_TRUE(first.save(QString::fromStdString(tmp.file("a.png"))));
    ASSERT_TRUE(second.save(QString::fromStdString(tmp.file("b.png"))));
    TZap_Conversion_Result r;
    // The three merges here agree on one rule: the common height is the larger of the first
    // picture with its margin and the second without. Here that is 120 against 300, so 300. The
    // margin is 10 pixels on each side, which makes 80 x 100 into 100 x 120.
    ASSERT_TRUE(Merge_Png_Files_Logged(tmp.file("a.png"), tmp.file("b.png"), tmp.file("m.png"), &r));
    EXPECT_EQ(Texts(r).back(), "Wrote merged PNG file to " + tmp.file("m.png") + ".");
    QImage merged = Read(tmp.file("m.png"));
    // First: 100 x 120 with its margin, stretched to 300 high: 250 wide. Second: 80 x 320,
    // stretched to 300 high: 75 wide.
    EXPECT_EQ(merged.size(), QSize(250 + 75, 300));
    // Samples the middle of the first part. The next sample, (2, 2), falls in its white margin, 10
    // pixels stretched by 2.5 to 25, and the third is the middle of the second part, which starts
    // at x = 250 and is 75 wide.
    EXPECT_EQ(merged.pixel(125, 150), qRgb(10, 20, 30));
    EXPECT_EQ(merged.pixel(2, 2), qRgb(255, 255, 255));
    EXPECT_EQ(merged.pixel(250 + 37, 150), qRgb(200, 100, 0));

    // A first picture on a white field is cut to what it shows.
    QImage framed(200, 200, QImage::Format_RGB32);
    framed.fill(Qt::white);
    // The painter is a temporary that ends with this statement, so the drawing is finished before
    // the picture is saved.
    QPainter(&framed).fillRect(50, 60, 40, 30, QColor(0, 0, 0));
    ASSERT_TRUE(framed.save(QString::fromStdString(tmp.file("f.png"))));
    ASSERT_TRUE(Merge_Png_Files_Logged(tmp.file("f.png"), tmp.file("a.png"), tmp.file("n.png"), &r));
    // 40 x 30 with the margin is 60 x 50; a.png (100 high) is higher: 60 x 50 becomes 120 x 100,
    // and a.png with its margin (100 x 120) becomes 83 x 100.
    EXPECT_EQ(Read(tmp.file("n.png")).height(), 100);
    // 100 x 120 scaled to a height of 100 is 83.3 wide, cut to 83.
    EXPECT_EQ(Read(tmp.file("n.png")).width(), 120 + 83);

    // An all-white first picture stays as it is.
    QImage white(30, 300, QImage::Format_RGB32);
    white.fill(Qt::white);
    ASSERT_TRUE(white.save(QString::fromStdString(tmp.file("w.png"))));
    ASSERT_TRUE(Merge_Png_Files_Logged(tmp.file("w.png"), tmp.file("b.png"), tmp.file("o.png"), &r));
    // With nothing to crop to, 30 x 300 only gains the margin and becomes 50 x 320. That is higher
    // than the 300 of the second picture, so 320 is the common height and the second, 80 x 320
    // with its margin, needs no stretching.
    EXPECT_EQ(Read(tmp.file("o.png")).size(), QSize(50 + 80, 320));

    TZap_Conversion_Result x;
    EXPECT_FALSE(Merge_Png_Files_Logged(tmp.file("a.png"), "", tmp.file("p.png"), &x));
    EXPECT_EQ(Texts(x), (std::vector<std::string>{"secondary_input_file option is required."}));
    TZap_Conversion_Result y;
    // Both inputs are absent, yet only the first is reported: the checks stop at the first
    // failure.
    EXPECT_FALSE(Merge_Png_Files_Logged(tmp.file("gone.png"), tmp.file("gone2.png"), tmp.file("p.png"), &y));
    EXPECT_EQ(Texts(y), (std::vector<std::string>{"Input file does not exist: " + tmp.file("gone.png")}));
}

TEST(ImageOutput, IconsOpacityAndLoading)
{
    const QImage bitmap = Test_Picture(64, 64);
    // Holds an old icon of another size, so the size check below can only pass if it was really
    // replaced.
    std::unique_ptr<QImage> icon = std::make_unique<QImage>(Test_Picture(2, 2));
    TZap_Conversion_Result r;
    ASSERT_TRUE(Bitmap_To_Icon_Logged(&bitmap, icon, &r));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->size(), QSize(Standard_Icon_Size, Standard_Icon_Size));
    for (int y = 0; y < icon->height(); ++y)
        for (int x = 0; x < icon->width(); ++x) ASSERT_EQ(qAlpha(icon->pixel(x, y)), 255);
    // The old icon goes even when no new one can be made.
    const QImage empty;
    // The same record is used again, which is why only its last message is compared.
    EXPECT_FALSE(Bitmap_To_Icon_Logged(&empty, icon, &r));
    EXPECT_EQ(icon, nullptr);
    EXPECT_EQ(Texts(r).back(), "Unable to create icon from bitmap.");

    QImage picture = Test_Picture(3, 2);
    const QRgb before = picture.pixel(2, 1);
    // Only the alpha byte changes, to 100, and the colour bytes stay as they were. In a
    // premultiplied format they would be scaled by 100/255, so the format is checked as well.
    Set_Image_Alpha(&picture, 100);
    EXPECT_EQ(picture.format(), QImage::Format_ARGB32);
    EXPECT_EQ(picture.pixel(2, 1), (before & 0xFFFFFF) | (100u << 24));  // straight alpha
    // A null picture is accepted and ignored; the test passes if the call returns.
    Set_Image_Alpha(nullptr, 5);

    TempFolder tmp;
    ASSERT_TRUE(bitmap.save(QString::fromStdString(tmp.file("b.bmp"))));
    Write_Bytes(tmp.file("bad.png"), "not a png");
    QImage target;
    // The order matters: the first call fills the target and the later ones must fail without
    // touching it, as the 64 x 64 size checked after the loop shows. The rows mix successes and
    // failures, so the loop compares the messages and not the results.
    const std::pair<std::function<bool(TZap_Conversion_Result*)>, std::string> cases[] = {
        {[&](TZap_Conversion_Result* x) { return Load_Graphic_Logged(&target, tmp.file("b.bmp"), "legend picture", x); },
         "Loaded legend picture from " + tmp.file("b.bmp") + "."},
        {[&](TZap_Conversion_Result* x) { return Load_Graphic_Logged(nullptr, tmp.file("b.bmp"), "graphic file", x); },
         "Unable to load graphic file: graphic object is nil."},
        {[&](TZap_Conversion_Result* x) { return Load_Picture_Logged(nullptr, tmp.file("b.bmp"), "", x); },
         "Unable to load picture file: picture object is nil."},
        {[&](TZap_Conversion_Result* x) { return Load_Picture_Logged(&target, "  ", "picture file", x); },
         "Unable to load picture file: input file is blank."},
        {[&](TZap_Conversion_Result* x) { return Load_Picture_Logged(&target, tmp.file("no.bmp"), "picture file", x); },
         "Unable to load picture file: input file does not exist (" + tmp.file("no.bmp") + ")."},
    };
    for (const auto& [call, text] : cases) {
        TZap_Conversion_Result x;
        call(&x);
        EXPECT_EQ(Texts(x), (std::vector<std::string>{text}));
    }
    EXPECT_EQ(target.size(), QSize(64, 64));
    TZap_Conversion_Result bad;
    EXPECT_FALSE(Load_Graphic_Logged(&target, tmp.file("bad.png"), "graphic file", &bad));
    // Only the beginning is compared, because the reason after the colon is not fixed by this
    // test.
    EXPECT_TRUE(Texts(bad).front().starts_with("Unable to load graphic file: ")) << Texts(bad).front();
}
