// The widget-free geometry of the map option pages: the layout preview's pixel scaler with the
// peripherals frame's values, the placement box's zones, cursors and picture rectangle, text
// fitting, the canvas tools' coordinate window, the suggested ramps, the colour-table preview
// columns, the title block cells, the scale bar sketch and the colour ramp preview.

#include "compilers/common/Map_Sketches.h"
#include "compilers/common/Placement_Box.h"
#include "compilers/common/Scaler.h"
#include "compilers/common/VnCanvasTools.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

TScaler Preview_Scaler()
{
    TScaler s;
    s.Initialize_Preview();
    return s;
}

}  // namespace

TEST(Map_Layout_Geometry, ScalerMapsPercentToPreviewPixelsAndBack)
{
    const TScaler s = Preview_Scaler();
    EXPECT_EQ(s.X_Midpoint, 450);
    EXPECT_EQ(s.Y_Midpoint, 350);
    struct Case {
        double Percent;
        int X, Y;
    };
    // 100 % of y: 700 - 700 * 166 / 232 = 199.1 -> 199; 0 %: 700 - 700 * 66 / 232 = 500.9 -> 501.
    for (const Case& c : {Case{0, 300, 501}, Case{100, 600, 199}, Case{50, 450, 350}, Case{-100, 0, 803}}) {
        EXPECT_EQ(s.Pixel_X(c.Percent), c.X) << c.Percent;
        EXPECT_EQ(s.Pixel_Y(c.Percent), c.Y) << c.Percent;
    }
    EXPECT_DOUBLE_EQ(s.Global_X(300), 0);
    EXPECT_DOUBLE_EQ(s.Global_X(600), 100);
    EXPECT_DOUBLE_EQ(s.Global_Y(700), -66);
    EXPECT_DOUBLE_EQ(s.Global_Y(0), 166);
    // Sizes are relative to the diagram's origin and never negative.
    EXPECT_EQ(s.Width_In_Pixels(10), 30);
    EXPECT_EQ(s.Height_In_Pixels(10), 30);
    EXPECT_NEAR(s.Global_Width(30), 10, 1e-9);
    EXPECT_NEAR(s.Global_Height(30), 30 * 232.0 / 700, 1e-12);
}

TEST(Map_Layout_Geometry, ScalerRoundsHalvesToEven)
{
    TScaler s;
    s.Map_Width = 4;
    s.Global_X_Min = 0;
    s.Global_X_Max = 8;  // one pixel per two percent: 1 % -> 0.5 px, 3 % -> 1.5 px
    EXPECT_EQ(s.Pixel_X(1), 0);
    EXPECT_EQ(s.Pixel_X(3), 2);
    EXPECT_EQ(s.Pixel_X(5), 2);
}

TEST(Map_Layout_Geometry, ZonesAndWhatTheyResize)
{
    struct Case {
        int X, Y, Zone;
        bool Width, Height;
    };
    // A 100 x 60 box.
    const Case cases[] = {
        {2, 2, 1, false, false},   {97, 3, 2, false, false}, {0, 58, 3, false, false},
        {99, 59, 4, true, true},   {3, 30, 5, false, false}, {96, 30, 6, true, false},
        {50, 5, 7, false, false},  {50, 56, 8, false, true}, {50, 30, 0, false, false},
        {94, 54, 0, false, false},
    };
    for (const Case& c : cases) {
        const int zone = Placement_Zone(c.X, c.Y, 100, 60);
        EXPECT_EQ(zone, c.Zone) << c.X << "," << c.Y;
        EXPECT_EQ(Zone_Resizes_Width(zone), c.Width) << zone;
        EXPECT_EQ(Zone_Resizes_Height(zone), c.Height) << zone;
    }
}

TEST(Map_Layout_Geometry, CursorFollowsTheRightAndBottomEdges)
{
    EXPECT_EQ(Placement_Cursor_At(50, 30, 100, 60), TPlacement_Cursor::Drag);
    EXPECT_EQ(Placement_Cursor_At(50, 57, 100, 60), TPlacement_Cursor::Size_NS);
    EXPECT_EQ(Placement_Cursor_At(97, 30, 100, 60), TPlacement_Cursor::Size_WE);
    EXPECT_EQ(Placement_Cursor_At(98, 58, 100, 60), TPlacement_Cursor::Size_NWSE);
}

TEST(Map_Layout_Geometry, PictureRectangleEndsAtYMaxWhetherStretchedOrNot)
{
    // The bottom once came out as X_Max for a picture drawn without stretching.
    EXPECT_EQ(TImage_Target(false, 0, 21, 200, 90), (TPixel_Rect{0, 21, 200, 90}));
    EXPECT_EQ(TImage_Target(true, 0, 21, 200, 90), (TPixel_Rect{0, 21, 200, 90}));
}

TEST(Map_Layout_Geometry, TextFitting)
{
    // A text 10 px wide and 2 px high per point of size.
    const TText_Measure measure = [](int size) { return std::pair{10 * size, 2 * size}; };
    EXPECT_EQ(Fit_Text_Size(100, 100, 20, measure), 10);
    EXPECT_EQ(Fit_Text_Size(1000, 12, 20, measure), 6);
    EXPECT_EQ(Fit_Text_Size(5, 100, 20, measure), 0);
    EXPECT_EQ(Fit_Text_Size(0, 100, 20, measure), 0);

    // Each character 1 px wide per font height: "abcd" plus two blanks is 6 x height.
    const auto width_of = [](const std::string& line, int h) { return static_cast<int>(line.size()) * h; };
    const std::vector<std::string> lines = {"ab", "abcd", ""};
    EXPECT_EQ(Fit_Text_Block_Height(600, 90, 3, width_of, lines), 30);  // step 30, 6 * 30 = 180 fits
    EXPECT_EQ(Fit_Text_Block_Height(60, 90, 3, width_of, lines), 10);   // lowered until 6 h <= 60
    EXPECT_EQ(Fit_Text_Block_Height(5, 90, 3, width_of, lines), 0);     // no height fits: not drawn
}

TEST(Map_Layout_Geometry, CanvasToolsWindow)
{
    TVnCanvasTools t;
    t.Initialize(409, 401, 47, 453, 147, 553);
    EXPECT_EQ(t.x_local(47), 0);
    EXPECT_EQ(t.x_local(453), 409);
    EXPECT_EQ(t.y_local(147), 401);
    EXPECT_EQ(t.y_local(553), 0);
    EXPECT_EQ(t.x_local(250), 204);  // 409 * 203 / 406 = 204.5 -> even
    EXPECT_DOUBLE_EQ(t.x_global(0), 47);
    EXPECT_DOUBLE_EQ(t.y_global(401), 147);
    EXPECT_DOUBLE_EQ(t.y_global(0), 553);
}

TEST(Map_Layout_Geometry, SuggestedRampsAreStoredBlueHigh)
{
    const TMMM_Ramp& r = MMM_Ramps()[10];
    EXPECT_EQ(r.Name, "Yellow -> Lt.Yellow -> Orange");
    EXPECT_EQ(r.Mid_Color, 0x0CE665);  // #65E60C
    EXPECT_EQ(r.Min_Color, 0x00FFFF);
    EXPECT_EQ(r.Max_Color, 0x0080FF);
    EXPECT_EQ(MM_Ramps()[18].Name, "Blue -> Teal");
    EXPECT_EQ(MM_Ramps()[18].Min_Color, 0xFF0000);
    EXPECT_EQ(MM_Ramps()[35].Name, "Olive -> Yellow");
}

TEST(Map_Layout_Geometry, CustomColumnsAndSketchCells)
{
    const auto cols = Custom_Color_Columns(100, 20, 7);
    ASSERT_EQ(cols.size(), 7u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(cols[i].Left, static_cast<int>(15 * i));
        EXPECT_EQ(cols[i].Right - cols[i].Left, 14);
    }
    EXPECT_TRUE(Custom_Color_Columns(100, 20, 0).empty());

    struct Cell_Case {
        int Logo, Title, Comment;
        TTitle_Block_Cells Want;
    };
    for (const Cell_Case& c : {Cell_Case{25, 20, 30, {50, 100, 140}}, Cell_Case{0, 20, 0, {0, 160, 200}}}) {
        const TTitle_Block_Cells got = Title_Block_Cells(200, 200, c.Logo, c.Title, c.Comment);
        EXPECT_EQ(got.Logo_Width, c.Want.Logo_Width);
        EXPECT_EQ(got.Title_Top, c.Want.Title_Top);
        EXPECT_EQ(got.Comment_Top, c.Want.Comment_Top);  // both groups off: the band ends at H
    }

    const TScale_Bar_Sketch s = Scale_Bar_Sketch(200, 40);
    EXPECT_EQ(s.Bar, (TPixel_Rect{4, 0, 164, 20}));
    EXPECT_EQ(s.Segments[0], (TPixel_Rect{4, 0, 20, 10}));
    EXPECT_EQ(s.Segments[1], (TPixel_Rect{20, 10, 36, 20}));
    EXPECT_EQ(s.Segments[5], (TPixel_Rect{84, 10, 164, 20}));
}

TEST(Map_Layout_Geometry, ColorRampRunsFromMinToMaxInsideABlackFrame)
{
    QImage img(101, 10, QImage::Format_RGB32);
    img.fill(Qt::white);
    Draw_Color_Ramp(img, 0, Color_From_RGB(0x000000), 0xFFFFFF, Color_From_RGB(0xFFFFFF), 1);
    EXPECT_EQ(img.pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(img.pixelColor(100, 9), QColor(Qt::black));
    const QColor left = img.pixelColor(2, 5), right = img.pixelColor(98, 5);
    EXPECT_LT(left.value(), 40);
    EXPECT_GT(right.value(), 215);
}
