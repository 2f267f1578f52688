// The selection map widget: boreholes plotted by their flags, a drag painting its rubber band
// as an overlay and reporting the shape in world units when the button comes up.

#include "boreholes/ui/SelectBoreholes_Map.h"
#include "tests/boreholes/Map_World_Rect.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace {

// 0..1000 x 0..500 on a 200 x 100 control: an enabled borehole at pixel (50, 75), a disabled one at (150, 25).
void Show_Map(TSBMapView& view, bool show_disabled)
{
    view.resize(200, 100);
    view.show();
    QApplication::processEvents();
    view.Set_Bounds(World(0, 0, 1000, 500));
    view.Set_Boreholes({{1, true, 250, 125}, {2, false, 750, 375}}, true, show_disabled);
    view.Editor().Set_Shapes(World(100, 250, 300, 450), 500, 250, 100);
    view.Set_Region(true, TSBShapeKind::Rectangle);
}

void Mouse(QWidget& w, QEvent::Type type, const QPoint& at)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, QPointF(at), w.mapToGlobal(QPointF(at)), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, {});
    QApplication::sendEvent(&w, &e);
}

bool Is(const QImage& image, int x, int y, const QColor& colour) { return image.pixelColor(x, y) == colour; }

}  // namespace

TEST(SelectBoreholesMap, PlotsBoreholesByTheirFlags)
{
    struct Case { bool show_disabled; QColor disabled_pixel; };
    const Case cases[] = {{true, QColor(192, 192, 192)}, {false, QColor(Qt::white)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.show_disabled);
        TSBMapView view;
        Show_Map(view, c.show_disabled);
        ASSERT_EQ(view.Picture().size(), QSize(200, 100));
        EXPECT_TRUE(Is(view.Picture(), 50, 75, Qt::red));
        EXPECT_TRUE(Is(view.Picture(), 150, 25, c.disabled_pixel));
        EXPECT_TRUE(Is(view.Picture(), 100, 50, Qt::white));
    }
}

TEST(SelectBoreholesMap, DragPaintsTheBandAndReportsTheWorldShape)
{
    TSBMapView view;
    Show_Map(view, true);
    std::optional<TSBShapeResult> reported;
    view.On_Shape_Changed = [&](const TSBShapeResult& r) { reported = r; };
    view.Editor().Toggle_Edit(TSBShapeKind::Rectangle);

    Mouse(view, QEvent::MouseButtonPress, QPoint(40, 30));
    Mouse(view, QEvent::MouseMove, QPoint(50, 20));
    const QImage during = view.grab().toImage();
    // The band's left side at x = 30 (navy, two wide); the shape itself is still where it was.
    EXPECT_TRUE(Is(during, 30, 20, QColor(0, 0, 128)) || Is(during, 31, 20, QColor(0, 0, 128)));
    EXPECT_TRUE(Is(during, 20, 30, Qt::blue));
    EXPECT_FALSE(reported.has_value());

    Mouse(view, QEvent::MouseButtonRelease, QPoint(50, 20));
    ASSERT_TRUE(reported.has_value());
    EXPECT_DOUBLE_EQ(reported->Rectangle.X_Min, 150);
    EXPECT_DOUBLE_EQ(reported->Rectangle.Y_Min, 300);
    EXPECT_DOUBLE_EQ(reported->Rectangle.X_Max, 350);
    EXPECT_DOUBLE_EQ(reported->Rectangle.Y_Max, 500);
    const QImage after = view.grab().toImage();
    EXPECT_FALSE(Is(after, 31, 20, QColor(0, 0, 128)) || Is(after, 30, 20, QColor(0, 0, 128)));
    EXPECT_TRUE(Is(after, 30, 20, Qt::blue));
}

TEST(SelectBoreholesMap, PressOutsideThePictureStartsNoEdit)
{
    TSBMapView view;
    Show_Map(view, true);
    view.resize(400, 100);   // the picture keeps 200 x 100 at the left
    QApplication::processEvents();
    bool reported = false;
    view.On_Shape_Changed = [&](const TSBShapeResult&) { reported = true; };
    view.Editor().Toggle_Edit(TSBShapeKind::Rectangle);
    Mouse(view, QEvent::MouseButtonPress, QPoint(300, 30));
    Mouse(view, QEvent::MouseMove, QPoint(40, 30));
    Mouse(view, QEvent::MouseButtonRelease, QPoint(40, 30));
    EXPECT_FALSE(reported);
    EXPECT_EQ(view.Editor().Rectangle().GetRect(), (TRect{20, 10, 60, 50}));
}
