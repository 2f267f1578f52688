// Patterns drawn onto images at screen and print resolutions: circles keep their size on
// paper, elements land where the tiles put them, thickness multiplies the pens.

#include "Symbols_Env.h"

namespace {

// Pattern 1: a filled circle over the whole tile; pattern 2: a circle in the middle third of
// a full-frame tile (the frame fixed by a rectangle outline).
void Circle_Patterns(TPatternList& lib, int realDpi)
{
    lib.PadPatterns(2);
    auto* full = new TPatCircle(lib.Items(1));
    full->FillStyle = fsSolid;
    full->AddPoint({0, 0});
    full->AddPoint({1500, 1500});
    lib.Items(1)->Add(full);

    auto* frame = new TPatRect(lib.Items(2));
    frame->AddPoint({0, 0});
    frame->AddPoint({1500, 1500});
    lib.Items(2)->Add(frame);
    auto* middle = new TPatCircle(lib.Items(2));
    middle->FillStyle = fsSolid;
    middle->AddPoint({500, 500});
    middle->AddPoint({1000, 1000});
    lib.Items(2)->Add(middle);

    // What a surface for that device sets; the circles must not depend on it.
    for (int i = 0; i < lib.Count(); ++i) lib.Items(i)->RealDPI = realDpi;
}

TInk_Box Ink_Of_Color(const QImage& img, QRgb color)
{
    QImage mask = White_Image(img.width(), img.height());
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) == color) mask.setPixel(x, y, qRgb(0, 0, 0));
    return Ink_Box(mask);
}

} // namespace

class PatternRender : public Symbols_Env, public ::testing::WithParamInterface<int> {};

TEST_P(PatternRender, CirclesKeepTheirSizeOnPaper)
{
    const int dpi = GetParam();
    TPatternList lib;
    Circle_Patterns(lib, dpi);
    // Size 10: the 1500-unit frame measures 3 inches.
    const int tile = 3 * dpi;
    QImage img = White_Image(tile + 20, tile + 20, dpi);
    QPainter p(&img);
    lib.Draw_Pattern(&p, New_Pattern_Rec(1, 10, 0xFFFFFF, 0x000000, 1), {10, 10, 10 + tile, 10 + tile}, false, true,
                     dpi, dpi);
    p.end();
    const TInk_Box box = Ink_Box(img);
    EXPECT_NEAR(box.Width(), tile, 1);
    EXPECT_NEAR(box.Height(), tile, 1);
    EXPECT_NEAR(box.Left, 10, 1);
    EXPECT_FALSE(Is_White(img, 10 + tile / 2, 10 + tile / 2));
    // Inscribed: the tile's corners stay clear.
    EXPECT_TRUE(Is_White(img, 12, 12));
    EXPECT_TRUE(Is_White(img, 8 + tile, 8 + tile));
}

TEST_P(PatternRender, ACircleInTheMiddleOfTheFrameIsAThirdOfTheTile)
{
    const int dpi = GetParam();
    TPatternList lib;
    Circle_Patterns(lib, dpi);
    const int tile = 3 * dpi;  // size 10
    QImage img = White_Image(tile, tile, dpi);
    QPainter p(&img);
    lib.Draw_Pattern(&p, New_Pattern_Rec(2, 10, 0xFFFFFF, 0x0000FF, 1), {0, 0, tile, tile}, false, true, dpi, dpi);
    p.end();
    const TInk_Box disc = Ink_Of_Color(img, qRgb(255, 0, 0));
    // The frame runs along the tile's edges; the disc spans design units 500 to 1000.
    const TInk_Box inner = [&] {
        QImage mid = img.copy(2, 2, tile - 4, tile - 4);
        return Ink_Of_Color(mid, qRgb(255, 0, 0));
    }();
    EXPECT_EQ(disc.Width(), tile);
    EXPECT_NEAR(inner.Width(), tile / 3, 1);
    EXPECT_NEAR(inner.Height(), tile / 3, 1);
    EXPECT_NEAR(inner.Left + 2, tile / 3, 1);
    EXPECT_NEAR(inner.Top + 2, tile / 3, 1);
}

INSTANTIATE_TEST_SUITE_P(Resolutions, PatternRender, ::testing::Values(96, 300));

class PatternDrawing : public Symbols_Env {};

TEST_F(PatternDrawing, InstalledPatternsDrawAtBothResolutions)
{
    TPatternList& lib = Global_Pattern_List();
    for (int number : {1, 3, 5, 7, 12, 14, 16, 27}) {
        for (int dpi : {96, 300}) {
            const int side = dpi;  // one inch
            QImage img = White_Image(side, side, dpi);
            QPainter p(&img);
            lib.Draw_Pattern(&p, New_Pattern_Rec(number, 3, 0xFFFFFF, 0, 1), {0, 0, side, side}, false, true, dpi, dpi);
            p.end();
            const int ink = Count_Non_White(img);
            EXPECT_GT(ink, 0) << number << " at " << dpi;
            if (number == 14)
                EXPECT_EQ(ink, side * side) << "the solid pattern covers everything at " << dpi;
            else
                EXPECT_LT(ink, side * side / 2) << number << " at " << dpi;
        }
    }
}

TEST_F(PatternDrawing, ThicknessMultipliesTheLineWidth)
{
    TPatternList lib;
    lib.PadPatterns(1);
    auto* l = new TPatLine(lib.Items(1));
    l->AddPoint({0, 750});
    l->AddPoint({1500, 750});
    l->LineWidth = 2;
    lib.Items(1)->Add(l);
    auto* frame = new TPatLine(lib.Items(1));
    frame->AddPoint({1500, 1500});
    frame->AddPoint({1500, 1500});
    lib.Items(1)->Add(frame);
    auto rows = [&](int thickness) {
        QImage img = White_Image(80, 80);
        QPainter p(&img);
        lib.Draw_Pattern(&p, New_Pattern_Rec(1, 3, 0xFFFFFF, 0, thickness), {0, 0, 80, 80}, false, true, 96, 96);
        p.end();
        int n = 0;
        for (int y = 0; y < 80; ++y)
            if (!Is_White(img, 50, y)) ++n;
        return n;
    };
    EXPECT_EQ(rows(0), 1);  // a one-pixel pen
    EXPECT_EQ(rows(1), 2);
    EXPECT_EQ(rows(3), 6);
}
