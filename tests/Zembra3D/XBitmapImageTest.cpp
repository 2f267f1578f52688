// Images rendered off screen: the size check and its messages, byte counts, the tile layout and
// tile order of outputs larger than the viewport, and the crop, trim and border of a copy.

#include "Zembra3D/XBitmap_Image.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace {

// Units step by 1024 and show one decimal: 1023 stays a plain count, 1024 becomes "1.0 KB", and
// 1572864 / 1024 / 1024 gives "1.5 MB".
TEST(XBitmapImage, FormatByteSize)
{
    const struct {
        std::uint64_t n;
        const char* text;
    } cases[] = {{0, "0 bytes"},         {1023, "1023 bytes"},           {1024, "1.0 KB"},
                 {1572864, "1.5 MB"}, {(1ull << 30) * 3 / 2, "1.5 GB"}};
    for (const auto& c : cases) EXPECT_EQ(Format_Byte_Size(c.n), c.text) << c.n;
}

TEST(XBitmapImage, CheckImageSize)
{
    // Passing the limit in keeps the verdicts independent of what Image_Memory_Limit() answers on
    // the machine. 32768 x 12288 x 4 is 1610612736 bytes, over 1 GiB, while 1000 x 1000 x 4 is
    // 4000000 and passes. The 2^40 x 2^30 case would need 2^72 bytes, more than 64 bits hold; its
    // message gives no byte count.
    const std::uint64_t GiB = 1ull << 30;
    const struct {
        std::int64_t w, h, bytes;
        bool ok;
        const char* message;
    } cases[] = {
        {0, 100, 4, false, "Unable to create Zembra3D bitmap because the requested image dimensions are invalid."},
        {100, -1, 4, false, "Unable to create Zembra3D bitmap because the requested image dimensions are invalid."},
        {std::int64_t(1) << 40, std::int64_t(1) << 30, 4, false,
         "Unable to create Zembra3D bitmap because the requested image is too large."},
        {32768, 12288, 4, false,
         "Unable to create Zembra3D bitmap because the requested image is too large: 32768 x 12288 pixels (1.5 GB). "
         "Reduce the Zembra3D window size or export dimensions and try again."},
        {1000, 1000, 4, true, ""},
    };
    for (const auto& c : cases) {
        // Preset so the accepted case shows that message is overwritten on success too.
        std::string message = "old";
        EXPECT_EQ(Check_Image_Size_Limit(c.w, c.h, c.bytes, "", GiB, message), c.ok) << c.w << " x " << c.h;
        EXPECT_EQ(message, c.message);
    }
    std::string message;
    EXPECT_FALSE(Check_Image_Size(0, 100, 4, "Zembra3D render tile", message));
    EXPECT_NE(message.find("Unable to create Zembra3D render tile because"), std::string::npos);
    EXPECT_LE(Image_Memory_Limit(), GiB);
}

// Tiles share the output evenly instead of being filled to the maximum: 20000 over 16384 gives two
// of 10000. 3000 is an exact multiple of 1000 yet expects four rows of 750. 1001 gives tiles 500
// wide; two reach just 1000, so a third is needed and AdjWidth becomes 3 x 500 = 1500, wider than
// the image.
TEST(XBitmapImage, TileLayout)
{
    const struct {
        int w, h, maxW, maxH;
        TTile_Layout expect;
    } cases[] = {
        {20000, 1000, 16384, 16384, {10000, 1000, 2, 1, 20000, 1000}},
        {800, 600, 16384, 16384, {800, 600, 1, 1, 800, 600}},
        {1001, 3000, 1000, 1000, {500, 750, 3, 4, 1500, 3000}},
    };
    for (const auto& c : cases) {
        TTile_Layout l;
        ASSERT_TRUE(Calculate_Tile_Layout(c.w, c.h, c.maxW, c.maxH, l)) << c.w;
        EXPECT_EQ(l.TileWd, c.expect.TileWd);
        EXPECT_EQ(l.TileHt, c.expect.TileHt);
        EXPECT_EQ(l.TilesX, c.expect.TilesX);
        EXPECT_EQ(l.TilesY, c.expect.TilesY);
        EXPECT_EQ(l.AdjWidth, c.expect.AdjWidth);
        EXPECT_EQ(l.AdjHeight, c.expect.AdjHeight);
    }
    TTile_Layout l;
    EXPECT_FALSE(Calculate_Tile_Layout(0, 100, 16384, 16384, l));
}

TEST(XBitmapImage, TilesStackTopFirst)
{
    TTile_Layout l;
    ASSERT_TRUE(Calculate_Tile_Layout(200, 400, 256, 256, l)); // 1 x 2 tiles of 200 x 200
    // Tile_At counts columns and rows from 1. View coordinates fall from 1 at the top to -1 at the
    // bottom while ImageY grows downwards, so row 2 covers 0 to -1 and starts at pixel 200.
    const TTile top = Tile_At(l, 1, 1), lower = Tile_At(l, 1, 2);
    EXPECT_EQ(top.Number, 1);
    EXPECT_EQ(lower.Number, 2);
    EXPECT_DOUBLE_EQ(top.Top, 1);
    EXPECT_DOUBLE_EQ(top.Bottom, 0);
    EXPECT_EQ(top.ImageY, 0);
    EXPECT_DOUBLE_EQ(lower.Top, 0);
    EXPECT_DOUBLE_EQ(lower.Bottom, -1);
    EXPECT_EQ(lower.ImageY, 200);
    ASSERT_TRUE(Calculate_Tile_Layout(400, 400, 256, 256, l));
    // The two tiles of column 1 come first, hence (2 - 1) * 2 + 1 = 3.
    EXPECT_EQ(Tile_At(l, 2, 1).Number, 3) << "down each column, then the next column";
    EXPECT_EQ(Tile_At(l, 2, 1).ImageX, 200);
    EXPECT_DOUBLE_EQ(Tile_At(l, 2, 1).Left, 0);
}

// The square starts at (17, 11), so its margins differ on all sides and mixed-up axes or edges
// would show. With side 20 it fills columns 17 to 36 and rows 11 to 30.
QImage White_With_Square(int side)
{
    QImage image(60, 50, QImage::Format_RGB888);
    image.fill(Qt::white);
    QPainter p(&image);
    p.fillRect(QRect(17, 11, side, side), Qt::black);
    return image;
}

TEST(XBitmapImage, TrimWhitespace)
{
    // An image in which nothing counts as content comes back at full size instead of shrinking to
    // nothing.
    const QImage small = Trim_Whitespace(White_With_Square(5));
    EXPECT_EQ(small.size(), QSize(60, 50)) << "no row holds more than 9 content pixels";
    const QImage big = Trim_Whitespace(White_With_Square(20));
    EXPECT_EQ(big.size(), QSize(20, 20));
    EXPECT_EQ(big.pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(big.pixelColor(19, 19), QColor(Qt::black));
    EXPECT_TRUE(Trim_Whitespace(QImage()).isNull());
}

TEST(XBitmapImage, BorderAndCrop)
{
    QImage image(4, 3, QImage::Format_RGB888);
    image.fill(Qt::white);
    // Each dimension grows by 2 * thickness + 1, the odd pixel going to the right and bottom. At
    // thickness 0, 4 x 3 becomes 5 x 4. At 2 it becomes 9 x 8: the image fills columns 2 to 5 and
    // rows 2 to 4, with two border pixels before it and three after.
    const QImage zero = Add_Border(image, 0, Qt::red);
    ASSERT_EQ(zero.size(), QSize(5, 4));
    EXPECT_EQ(zero.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(zero.pixelColor(4, 0), QColor(Qt::red));
    EXPECT_EQ(zero.pixelColor(0, 3), QColor(Qt::red));
    const QImage two = Add_Border(image, 2, Qt::blue);
    ASSERT_EQ(two.size(), QSize(9, 8));
    EXPECT_EQ(two.pixelColor(1, 1), QColor(Qt::blue));
    EXPECT_EQ(two.pixelColor(2, 2), QColor(Qt::white));
    EXPECT_EQ(two.pixelColor(5, 4), QColor(Qt::white));
    EXPECT_EQ(two.pixelColor(6, 5), QColor(Qt::blue));

    // The edges come as left, right, top, bottom, and the size is their difference: 30 - 10 = 20
    // by 15 - 5 = 10.
    EXPECT_EQ(Crop_Image(White_With_Square(20), 10, 30, 5, 15).size(), QSize(20, 10));
    TCopy_Edit edit;
    edit.Crop = true, edit.Left = 0, edit.Right = 60, edit.Top = 0, edit.Bottom = 50;
    edit.RemoveWhitespace = true;
    edit.InnerBorder = true, edit.InnerThickness = 1, edit.InnerColor = Qt::white;
    edit.OuterBorder = true, edit.OuterThickness = 0, edit.OuterColor = Qt::green;
    // The crop spans the full image, so the trim sets the size to 20 x 20. The inner border of 1
    // adds 3 and the outer of 0 adds 1, giving 24 with green in column and row 23. The trim has to
    // run before the white inner border is added, or it would cut that border away as margin.
    const QImage edited = Edit_Copied_Image(White_With_Square(20), edit);
    EXPECT_EQ(edited.size(), QSize(20 + 3 + 1, 20 + 3 + 1));
    EXPECT_EQ(edited.pixelColor(23, 23), QColor(Qt::green));
    EXPECT_EQ(edited.pixelColor(1, 1), QColor(Qt::black));
}

} // namespace

namespace {

// An output whose size is not a multiple of its tile still spans the whole view: the tiles
// overhang the image, the image does not crop the view.
TEST(XBitmapImage, OverhangingTilesStillCoverTheWholeView)
{
    const struct {
        int w, h, max;
    } cases[] = {{20001, 1000, 16384}, {1001, 3001, 1000}, {20000, 1000, 16384}};
    for (const auto& c : cases) {
        TTile_Layout l;
        ASSERT_TRUE(Calculate_Tile_Layout(c.w, c.h, c.max, c.max, l));
        // At width 1001 and limit 1000, the third 500 pixel tile starts at pixel 1000, so one
        // column of it belongs to the image and the rest lies beyond view coordinate 1.
        const TTile first = Tile_At(l, 1, 1), last = Tile_At(l, l.TilesX, l.TilesY);
        EXPECT_DOUBLE_EQ(first.Left, -1) << c.w;
        EXPECT_DOUBLE_EQ(first.Top, 1) << c.h;
        // The view coordinate of the image's right edge and bottom edge.
        const double px = (last.Right - last.Left) / l.TileWd, py = (last.Top - last.Bottom) / l.TileHt;
        // Steps from the last tile's left edge over the pixels still inside the image. Landing on
        // 1 means the view is spread over c.w pixels, not over the larger AdjWidth.
        EXPECT_NEAR(last.Left + (c.w - last.ImageX) * px, 1, 1e-12) << c.w;
        EXPECT_NEAR(last.Top - (c.h - last.ImageY) * py, -1, 1e-12) << c.h;
    }
}

}  // namespace

#include "Zembra3D/XBitmap_Image_Exports.h"
#include "tests/core/TempFolder.h"

namespace {

TEST(XBitmapImageExports, StoredCodesAndTheirListEntries)
{
    // BMP: codes outside the table open "Black/White", which stores 1.
    const struct {
        int code, index, stored;
    } bmp[] = {{1, 0, 1}, {2, 1, 2}, {3, 2, 3}, {5, 3, 5}, {6, 4, 6}, {7, 5, 7}, {4, 0, 1}, {0, 0, 1}, {99, 0, 1}};
    for (const auto& c : bmp) {
        EXPECT_EQ(Bmp_Format_List_Index(c.code), c.index) << c.code;
        // Code 5 opens entry 3 and stores 5 again; 4 has no entry, so it opens 0 and stores 1.
        // Because of that gap, no fixed offset converts index to code.
        EXPECT_EQ(Bmp_Format_Code(Bmp_Format_List_Index(c.code)), c.stored) << c.code;
    }
    // TIFF colour: outside 2..5 opens "True Color"; the empty fifth entry keeps the value.
    const struct {
        int code, index;
    } tiff[] = {{2, 0}, {3, 1}, {4, 2}, {5, 3}, {0, 3}, {6, 3}};
    for (const auto& c : tiff) EXPECT_EQ(Tiff_Color_List_Index(c.code), c.index) << c.code;
    // Preset so a refused lookup that still wrote to code would be noticed.
    int code = 7;
    EXPECT_FALSE(Tiff_Color_Code(4, code));
    EXPECT_EQ(code, 7);
    EXPECT_TRUE(Tiff_Color_Code(0, code));
    EXPECT_EQ(code, 2);
    EXPECT_EQ(Tiff_Compression_List_Index(1), 1);
    // Unlike the BMP and TIFF colour lists, an unlisted compression code gets no fallback entry
    // but -1.
    EXPECT_EQ(Tiff_Compression_List_Index(5), -1);
    // JPEG quality 0 is stored as 1.
    const int quality[][2] = {{0, 1}, {1, 1}, {75, 75}, {100, 100}};
    for (const auto& q : quality) EXPECT_EQ(Jpeg_Quality_Stored(q[0]), q[1]);
}

// Extensions match in any case and keep the typed spelling; JPG also accepts .jpeg, and TIF .tiff.
// Another mode's extension is added to, not replaced, and the dot in "/a.b/pic" belongs to the
// folder, so it does not count.
TEST(XBitmapImageExports, FileNamesGetTheModesExtensionUnlessTheyHaveOneOfItsOwn)
{
    const struct {
        const char* typed;
        TGraphicType type;
        const char* kept;
    } cases[] = {
        {"scene", gtBMP, "scene.BMP"},       {"scene.bmp", gtBMP, "scene.bmp"},  {"view.jpeg", gtJPG, "view.jpeg"},
        {"view.JPG", gtJPG, "view.JPG"},     {"view.Jpeg", gtJPG, "view.Jpeg"},  {"view.png", gtJPG, "view.png.JPG"},
        {"map.tiff", gtTIF, "map.tiff"},     {"map.tif", gtTIF, "map.tif"},      {"map", gtTIF, "map.TIF"},
        {"/a.b/pic", gtPNG, "/a.b/pic.PNG"}, {"", gtPNG, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Export_File_Name_With_Extension(c.typed, c.type), c.kept) << c.typed;
}

TEST(XBitmapImageExports, PdfResolutionAndPageSize)
{
    // Indexes outside 0 to 4, on either side, get 1200.
    const int dpi[][2] = {{0, 96}, {1, 150}, {2, 300}, {3, 600}, {4, 1200}, {7, 1200}, {-1, 1200}};
    for (const auto& d : dpi) EXPECT_EQ(Pdf_Dpi(d[0]), d[1]) << d[0];
    EXPECT_EQ(Pdf_Pixels(10, Pdf_Dpi(2)), 3000);
    // The flag marks centimetres: 25.4 / 2.54 = 10. Without it the value passes through unchanged.
    EXPECT_NEAR(Pdf_Inches(25.4, true), 10, 1e-12);
    EXPECT_DOUBLE_EQ(Pdf_Inches(7.5, false), 7.5);
}

TEST(XBitmapImageExports, PrepareOutputFileNamesTheKind)
{
    TempFolder tmp;
    std::string reason;
    EXPECT_TRUE(Prepare_Output_File(tmp.file("ok.png"), "PNG", reason));
    EXPECT_FALSE(Prepare_Output_File(tmp.file("none/x.png"), "PNG", reason));
    EXPECT_EQ(reason.rfind("Unable to save PNG file because the output folder does not exist", 0), 0u) << reason;
    EXPECT_FALSE(Prepare_Output_File("", "TIFF", reason));
    EXPECT_EQ(reason, "Unable to save TIFF file because the output file name is blank.");
}

}  // namespace
