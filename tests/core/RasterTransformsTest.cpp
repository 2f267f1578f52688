// Raster transforms and drawing: resizing and its error text, rotation in its three modes and
// the failures it reports, the fitted rectangle, the tile layout for very large targets and
// the drawing with opacity or a transparent colour.

#include "Image_Test_Support.h"

#include "core/EnRasterTransforms.h"
#include "platform/Exceptions.h"

#include <QPainter>

#include <gtest/gtest.h>

TEST(RasterResize, InPlaceACopyAndTheErrorOfARefusedSize)
{
    QImage p = Test_Picture(200, 100);
    std::vector<int> progress;
    ASSERT_TRUE(Resize_Dib_With_Progress(p, 100, 50, [&](int v) { progress.push_back(v); }));
    EXPECT_EQ(p.size(), QSize(100, 50));
    EXPECT_EQ(progress, (std::vector<int>{0, 100}));

    const QImage source = Test_Picture(8, 8);
    std::unique_ptr<QImage> copy = Resized_Dib_Copy(source, 16, 4, rfNearest);
    EXPECT_EQ(copy->size(), QSize(16, 4));
    EXPECT_EQ(copy->pixel(3, 1), source.pixel(1, 2));  // nearest pixel
    EXPECT_EQ(source.size(), QSize(8, 8));
    try {
        Resized_Dib_Copy(source, 0, 10);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_TRUE(std::string(e.what()).ends_with(" - output width=0 height=10")) << e.what();
    }
    QImage dest;
    EXPECT_THROW(Resize_Into_Dib(source, dest, 70000, 5), Exception);
    EXPECT_TRUE(dest.isNull());
}

TEST(RasterRotate, ModesKeepShrinkOrCropAndZeroCopies)
{
    const QImage p = Test_Picture(200, 100);
    std::unique_ptr<QImage> r = Rotate_Dib(p, 90, 0, 0xFFFFFF);
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->size(), QSize(100, 200));
    // Counter-clockwise: the right edge becomes the top.
    for (auto [x, y] : {std::pair{0, 0}, {99, 0}, {0, 199}, {37, 120}})
        EXPECT_EQ(r->pixel(x, y), p.pixel(199 - y, x)) << x << "," << y;

    EXPECT_DOUBLE_EQ(Rotation_Shrink_Factor(200, 100, 90), 0.5);
    r = Rotate_Dib(p, 90, 1, 0xFFFFFF);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->size(), QSize(50, 100));

    r = Rotate_Dib(p, 90, 2, 0x0000FF);
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->size(), QSize(200, 100));
    EXPECT_EQ(r->pixel(10, 50), qRgb(255, 0, 0));        // outside the turned picture: the background
    EXPECT_EQ(r->pixel(100, 50), p.pixel(199 - 100, 50));

    for (int mode : {0, 1, 2, 7}) {
        r = Rotate_Dib(p, 0, mode, 0);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(Pixel_Difference(*r, p), "");
    }
    std::string error = "untouched";
    EXPECT_EQ(Rotate_Dib(p, 30, 7, 0, &error), nullptr);
    EXPECT_EQ(error, "untouched");

    // 45 degrees on a square: the turned square's corners stay on the background.
    r = Rotate_Dib(Test_Picture(100, 100), 45, 0, 0x00FF00);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->size(), QSize(141, 141));
    EXPECT_EQ(r->pixel(2, 2), qRgb(0, 255, 0));
}

TEST(RasterRotate, FailuresComeBackWithTheirReason)
{
    std::string error;
    EXPECT_EQ(Rotate_Dib(QImage(), 10, 0, 0, &error), nullptr);
    EXPECT_EQ(error, "There is no picture to rotate.");
    // Turning a very wide strip would need a picture wider than allowed.
    const QImage strip(70000, 1, QImage::Format_RGB32);
    error.clear();
    EXPECT_EQ(Rotate_Dib(strip, 1, 2, 0, &error), nullptr);
    EXPECT_NE(error.find("The rotated picture would be"), std::string::npos) << error;
}

TEST(RasterDraw, FittedRectanglesAndTiles)
{
    EXPECT_EQ(Fit_Rect_To_Aspect({0, 0, 100, 100}, 200, 100), (TRect{0, 0, 100, 50}));
    EXPECT_EQ(Fit_Rect_To_Aspect({10, 20, 110, 60}, 100, 100), (TRect{10, 20, 50, 60}));

    const std::vector<TImage_Tile> tiles = Image_Tiles(QRectF(50000, 0, 70000, 100), 400, 200);
    std::vector<double> columns;
    for (const TImage_Tile& t : tiles)
        if (columns.empty() || columns.back() != t.Target.x()) columns.push_back(t.Target.x());
    EXPECT_EQ(columns, (std::vector<double>{50000, 67500, 85000, 102500}));
    EXPECT_DOUBLE_EQ(tiles.front().Target.width(), 17500);
    EXPECT_DOUBLE_EQ(tiles.front().Source.width(), 100);
    EXPECT_DOUBLE_EQ(tiles.front().Source.height(), 50);
    EXPECT_EQ(tiles.size(), 16u);  // heights are halved with the widths: four rows
    // The source tiles cover the picture once.
    EXPECT_DOUBLE_EQ(tiles.back().Source.right(), 400);
    EXPECT_DOUBLE_EQ(tiles.back().Source.bottom(), 200);
}

TEST(RasterDraw, FitOpacityAndTransparentColour)
{
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(qRgb(200, 0, 0));
    picture.setPixel(5, 5, qRgb(0, 0, 255));  // the key colour, 00FF0000 as a colour value
    auto canvas = [] {
        QImage c(100, 100, QImage::Format_RGB32);
        c.fill(Qt::white);
        return c;
    };

    QImage c = canvas();
    {
        QPainter p(&c);
        EXPECT_EQ(Draw_Dib_Fit(p, picture, {0, 0, 100, 100}, false), (TRect{0, 0, 100, 50}));
    }
    EXPECT_EQ(c.pixel(50, 20), qRgb(200, 0, 0));
    EXPECT_EQ(c.pixel(50, 70), qRgb(255, 255, 255));

    c = canvas();
    {
        QPainter p(&c);
        Draw_Dib_Blended(p, picture, {0, 0, 20, 10}, true, 100, 0x00FF0000);
    }
    EXPECT_EQ(c.pixel(5, 5), qRgb(255, 255, 255));  // left out
    EXPECT_EQ(c.pixel(6, 5), qRgb(200, 0, 0));

    c = canvas();
    {
        QPainter p(&c);
        Draw_Dib_Blended(p, picture, {0, 0, 20, 10}, true, 50, 0x00FF0000);
    }
    // Half opacity, and the key colour plays no part.
    const QRgb half_key = c.pixel(5, 5), half_red = c.pixel(6, 5);
    EXPECT_NEAR(qBlue(half_key), 255, 1);
    EXPECT_NEAR(qRed(half_key), 128, 2);
    EXPECT_NEAR(qRed(half_red), 228, 2);
    EXPECT_NEAR(qGreen(half_red), 128, 2);
}
