// The viewer's view geometry: conversions both ways, best fit, the zoom combo's text, the zoom
// click and the wheel floor.

#include "plot2d/Viewer_Geometry.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(Viewer_Geometry, PixelsAndWorldRoundTripWithTheOnePixelOffsetOnOneSide)
{
    const TView_Geometry v{1000, 2000, 50, 25, 400, 300, 96};
    // 96 pixels are one inch: 50 units across, 25 up.
    EXPECT_DOUBLE_EQ(Pixel_To_X(v, 97), 1050);
    EXPECT_DOUBLE_EQ(Pixel_To_Y(v, 300 - 97), 2025);
    EXPECT_EQ(X_To_Pixel(v, 1050), 96);
    EXPECT_EQ(Y_To_Pixel(v, 2025), 300 - 96);
    EXPECT_EQ(X_To_Pixel(v, Pixel_To_X(v, 11)), 10);
}

TEST(Viewer_Geometry, BestFitGivesEqualScalesCorrectedByTheExaggerationWhateverTheShape)
{
    struct Case {
        double x, y, ve;
    };
    for (const Case c : {Case{10, 40, 1}, Case{40, 10, 1}, Case{10, 40, 5}, Case{40, 1, 2.5}}) {
        double xs = c.x, ys = c.y;
        Best_Fit_Scales(xs, ys, c.ve);
        EXPECT_DOUBLE_EQ(ys, xs / c.ve) << c.x << " " << c.y << " " << c.ve;
        EXPECT_GE(xs, c.x);
        EXPECT_GE(ys * c.ve, c.y);
    }
    double xs = 0, ys = 0;
    Stretch_Scales(View_Window_Of_Bounds(0, 0, 200, 100), 201, 101, 96, xs, ys);
    // The window gains a two-hundredth of the width on each side.
    EXPECT_NEAR(xs, 202.0 / (201.0 / 96), 1e-9);
}

TEST(Viewer_Geometry, ZoomComboTextWheelAndClick)
{
    struct Case {
        const char* text;
        const char* sep;
        double zoom;  // 0: nothing happens
    };
    for (const Case c : {Case{"abc", ".", 0}, Case{"150%", ".", 1.5}, Case{"50", ".", 1}, Case{"2,5", ",", 1},
                         Case{"250,5 %", ",", 2.505}, Case{"1.500,0", ",", 15}}) {
        const auto z = Zoom_From_Combo_Text(c.text, c.sep);
        if (c.zoom == 0) EXPECT_FALSE(z.has_value()) << c.text;
        else {
            ASSERT_TRUE(z.has_value()) << c.text;
            EXPECT_NEAR(*z, c.zoom, 1e-12) << c.text;
        }
    }
    EXPECT_EQ(Zoom_Combo_Text(1.5), "150.00%");
    EXPECT_DOUBLE_EQ(Zoom_After_Wheel(1, -120), 1);
    EXPECT_DOUBLE_EQ(Zoom_After_Wheel(1.1, -120), 1);
    EXPECT_DOUBLE_EQ(Zoom_After_Wheel(2, 120), 2.3);
    EXPECT_DOUBLE_EQ(Zoom_After_Rectangle(2, TRect{50, 50, 50, 80}, 400, 300, false), 3);
    // Corners in any order; with scroll bars the fit is absolute, in super zoom relative.
    EXPECT_DOUBLE_EQ(Zoom_After_Rectangle(2, TRect{200, 150, 0, 0}, 400, 300, false), 2);
    EXPECT_DOUBLE_EQ(Zoom_After_Rectangle(2, TRect{200, 150, 0, 0}, 400, 300, true), 4);
}

TEST(Viewer_Geometry, TheWheelWindowKeepsThePointUnderTheCursor)
{
    const Rectangle_Type full = New_Rectangle(0, 0, 1000, 500);
    const Rectangle_Type w = Wheel_Zoom_Window(full, 2, 250, 400, 100, 50, 400, 200);
    EXPECT_DOUBLE_EQ(w.X_Max - w.X_Min, 500);
    EXPECT_DOUBLE_EQ(w.Y_Max - w.Y_Min, 250);
    // A quarter across and a quarter down the client area.
    EXPECT_DOUBLE_EQ(w.X_Min + 0.25 * 500, 250);
    EXPECT_DOUBLE_EQ(w.Y_Max - 0.25 * 250, 400);
    const xy_type tol = Pick_Tolerance(96, 48, 96);
    EXPECT_DOUBLE_EQ(tol.X, 10);
    EXPECT_DOUBLE_EQ(tol.Y, 5);
    int counter = 0;
    EXPECT_EQ(Numbered_Name("Fault", counter), "Fault");
    EXPECT_EQ(Numbered_Name("Fault", counter), "Fault01");
}
