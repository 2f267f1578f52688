// The quick map's raster helpers without a project: the cubic resampling of a shown raster
// (B = C = 1/3: a flat picture stays flat, a step edge over- and undershoots as a cubic does and
// a linear filter never does, the same size blurs, so drawing at the raster's size must copy),
// and the label of a long borehole name.

#include "database/Bmap.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

// One row of grey levels.
QImage Row(std::initializer_list<int> Levels)
{
    QImage img(static_cast<int>(Levels.size()), 1, QImage::Format_RGB888);
    int x = 0;
    for (int v : Levels) img.setPixelColor(x++, 0, QColor(v, v, v));
    return img;
}

std::vector<int> Levels(const QImage& Img)
{
    std::vector<int> out;
    for (int x = 0; x < Img.width(); ++x) out.push_back(Img.pixelColor(x, 0).red());
    return out;
}

}  // namespace

TEST(Quick_Map_Raster, CubicResamplingOfFlatStepAndSameSizePictures)
{
    QImage flat(7, 5, QImage::Format_RGB888);
    flat.fill(QColor(10, 120, 250));
    for (const QSize& s : {QSize(20, 13), QSize(3, 2), QSize(7, 5)}) {
        const QImage r = Resample_Cubic(flat, s.width(), s.height());
        ASSERT_EQ(r.size(), s);
        EXPECT_EQ(r.format(), QImage::Format_RGB888);
        for (int y = 0; y < r.height(); ++y)
            for (int x = 0; x < r.width(); ++x) ASSERT_EQ(r.pixelColor(x, y), QColor(10, 120, 250)) << x << "," << y;
    }

    // Enlarged four times, a step from 64 to 192 rings below 64 and above 192 next to the edge.
    const std::vector<int> up = Levels(Resample_Cubic(Row({64, 64, 64, 192, 192, 192}), 24, 1));
    EXPECT_LT(*std::min_element(up.begin(), up.end()), 64);
    EXPECT_GT(*std::max_element(up.begin(), up.end()), 192);
    EXPECT_EQ(up.front(), 64);
    EXPECT_EQ(up.back(), 192);
    // The filter is symmetric: the ramp reads the same from both ends.
    for (std::size_t i = 0; i < up.size(); ++i) EXPECT_NEAR(up[i] + up[up.size() - 1 - i], 256, 1) << i;

    // At the same size the filter still weighs the neighbours (1/18 each side)...
    EXPECT_EQ(Levels(Resample_Cubic(Row({0, 180, 0}), 3, 1))[1], 160);
    // ...so the renderer's Draw copies a raster shown at its own size.
    EXPECT_TRUE(Resample_Cubic(QImage(), 4, 4).isNull());
    EXPECT_TRUE(Resample_Cubic(flat, 0, 4).isNull());
}

TEST(Quick_Map_Raster, LongNamesAreCutAfterTheirFirstCharacters)
{
    const struct {
        const char* Name;
        int Max;
        const char* Label;
    } cases[] = {{"ABCDEFGHIJKL", 8, "...ABCDEFGH"}, {"ABCDEFGH", 8, "ABCDEFGH"}, {"EX-1", 0, "..."}, {"", 3, ""}};
    for (const auto& c : cases) EXPECT_EQ(Quick_Map_Label(c.Name, c.Max), c.Label) << c.Name << " " << c.Max;
    EXPECT_EQ(Quick_Map_Color(0x0000FF), QColor(Qt::red)) << "colour values are 00BBGGRR";
    EXPECT_EQ(Quick_Map_Color(0xFF0000), QColor(Qt::blue));
}
