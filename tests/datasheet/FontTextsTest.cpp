// The font texts the font dialogs write back, and the colour-scheme ramp on an image.

#include "datasheet/Font_Texts.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace {

TEST(FontTexts, SizesColoursAndParts)
{
    // Whole sizes gain one decimal, and longer fractions are rounded to six places, as 1.1234567
    // becomes 1.123457.
    const std::pair<double, const char*> sizes[] = {{1.25, "1.25"}, {2, "2.0"}, {0.5, "0.5"}, {1.1234567, "1.123457"}, {-3, "-3.0"}};
    for (const auto& [size, text] : sizes) EXPECT_EQ(Font_Size_Text(size), text) << size;

    Font2d f{"Arial", 1.25, 0x0000FF, 45};
    EXPECT_EQ(Font2D_Text(f, true), "Arial/1.25/Red/45");
    EXPECT_EQ(Font2D_Text(f, false), "Arial/1.25/Red");
    // A colour without a name is written as a decimal number, here 1193046.
    f.color = 0x123456;
    EXPECT_EQ(Font2D_Text(f, false), "Arial/1.25/" + std::to_string(0x123456));

    // The 3D text keeps the number 255 even for red, and only the caption turns it into a name.
    EXPECT_EQ(Font3D_Text(Font3d{"DejaVu Sans", 12, 0x0000FF}), "DejaVu Sans/12/255");
    EXPECT_EQ(Font3D_Caption("Arial/14/255"), "Name=Arial, Size=14, Color=Red");
}

TEST(FontTexts, TheRampFillsTheImageAndFramesIt)
{
    QImage image(101, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    // Scheme 1: the three-colour ramp from blue through green to red.
    Draw_Color_Scheme_Ramp(p, 101, 20, 1, 0xFF0000, 0x00FF00, 0x0000FF, 1);
    // Painting must end before the pixels are read back.
    p.end();
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(100, 19), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(50, 0), QColor(Qt::black));
    // Columns 2 and 98 lie inside the black frame, so they show the ramp itself. Colours hold red
    // in the low byte, which makes 0xFF0000 blue.
    const QColor left = image.pixelColor(2, 10), right = image.pixelColor(98, 10);
    EXPECT_NE(left, right);
    EXPECT_NE(left, QColor(Qt::white));
    EXPECT_GT(left.blue(), left.red());
    EXPECT_GT(right.red(), right.blue());
}

}  // namespace
