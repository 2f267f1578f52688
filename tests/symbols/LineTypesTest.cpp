// Line-type samples: the frame of a selected, plain and disabled sample, the line's inset,
// styles, and the wavy line's fallback to a straight one.

#include "Symbols_Env.h"

#include "symbols/LineTypes.h"

namespace {

LType Line_Type(TColor color, int width, int style, double wave = 0)
{
    LType t{};
    t.SetLine(color, width, static_cast<TPenStyle>(style), wave);
    return t;
}

QImage Sample(const LType& t, bool selected, bool enabled, int w = 109, int h = 30)
{
    QImage img = White_Image(w, h);
    img.fill(Qt::cyan);
    QPainter p(&img);
    Draw_Line_Type_Sample(&p, t, 0, h, w, 0, selected, enabled);  // y given upside down
    return img;
}

// The first and last column on the middle row whose pixel has the given colour's hue.
std::pair<int, int> Line_Span(const QImage& img, int y, const std::function<bool(QRgb)>& ink)
{
    int first = -1, last = -1;
    for (int x = 0; x < img.width(); ++x)
        if (ink(img.pixel(x, y))) {
            if (first < 0) first = x;
            last = x;
        }
    return {first, last};
}

bool Bluish(QRgb c) { return qBlue(c) > qRed(c) + 60; }

} // namespace

TEST(LineTypes, SelectedFrameIsRedAndFiveWideAndInsetsTheLine)
{
    const LType t = Line_Type(0xFF0000, 1, psSolid);
    const QImage plain = Sample(t, false, true);
    const QImage selected = Sample(t, true, true);
    // Frames: black one pixel, red five pixels (centred on the edge, so two or three inside).
    EXPECT_EQ(plain.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(plain.pixel(1, 1), qRgb(255, 255, 255));
    EXPECT_EQ(selected.pixel(2, 2), qRgb(255, 0, 0));
    EXPECT_EQ(selected.pixel(4, 15), qRgb(255, 255, 255));
    const auto p = Line_Span(plain, 15, Bluish);
    const auto s = Line_Span(selected, 15, Bluish);
    EXPECT_NEAR(p.first, 1, 1);
    EXPECT_NEAR(p.second, 108, 1);
    EXPECT_EQ((p.second - p.first) - (s.second - s.first), 8);
}

TEST(LineTypes, DisabledSamplesAreGreyOnButtonFace)
{
    const QImage img = Sample(Line_Type(0x0000FF, 3, psSolid), false, false);
    EXPECT_EQ(img.pixel(0, 0), qRgb(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(img.pixel(3, 3), Sym_QColor(Sym_Button_Face_Color()).rgb());
    EXPECT_EQ(img.pixel(50, 15), qRgb(0x80, 0x80, 0x80));
}

TEST(LineTypes, StylesDashAndUnknownStylesAreSolid)
{
    const QImage solid = Sample(Line_Type(0xFF0000, 2, psSolid), false, true);
    EXPECT_EQ(Sample(Line_Type(0xFF0000, 2, 6), false, true), solid);
    const QImage dashed = Sample(Line_Type(0xFF0000, 2, psDash), false, true);
    EXPECT_NE(dashed, solid);
    int gaps = 0;
    for (int x = 10; x < 100; ++x)
        if (qBlue(dashed.pixel(x, 15)) > 250 && qRed(dashed.pixel(x, 15)) > 250) ++gaps;
    EXPECT_GT(gaps, 5);
}

TEST(LineTypes, WavyLinesWaveUnlessTooShort)
{
    const QImage wavy = Sample(Line_Type(0xFF0000, 1, psSolid, 1.2), false, true, 109, 30);
    const QImage straight = Sample(Line_Type(0xFF0000, 1, psSolid), false, true, 109, 30);
    EXPECT_NE(wavy, straight);
    // Two pixels of line give n = MulDiv(2, 12, 10) = 2 points... one pixel gives 1: straight.
    EXPECT_EQ(Sample(Line_Type(0xFF0000, 1, psSolid, 1.2), false, true, 3, 30),
              Sample(Line_Type(0xFF0000, 1, psSolid), false, true, 3, 30));
}

TEST(LineTypes, ImageAndCellSamplesCoverTheirArea)
{
    QImage img = White_Image(60, 20);
    img.fill(Qt::cyan);
    Draw_Line_Type_Image(img, Line_Type(0, 1, psSolid));
    EXPECT_EQ(img.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(img.pixel(59, 19), qRgb(0, 0, 0));
    QImage cell = White_Image(60, 20);
    cell.fill(Qt::cyan);
    QPainter p(&cell);
    Draw_Line_Type_Cell(&p, Line_Type(0, 1, psSolid), {10, 5, 50, 15});
    p.end();
    EXPECT_EQ(cell.pixel(5, 5), qRgb(0, 255, 255));
    EXPECT_EQ(cell.pixel(10, 5), qRgb(0, 0, 0));
}
