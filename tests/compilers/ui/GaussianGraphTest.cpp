// The Gaussian concentration graph: the K value bounds and arrows, the minimum-distance box on
// entry and on OK, and the curve's shape (flat to the minimum distance, wider for a larger
// concentration, the distance scaled for large extents).

#include "compilers/grid/ui/Gaussian_Graph_Form.h"

#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QImage>
#include <QPixmap>
#include <QLineEdit>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

TEST(Gaussian_Graph, KValueBoundsAndArrows)
{
    EXPECT_DOUBLE_EQ(K_Value_Within_Bounds(12), 1.10);
    EXPECT_DOUBLE_EQ(K_Value_Within_Bounds(0.5), 1.01);
    EXPECT_DOUBLE_EQ(K_Value_Within_Bounds(2.5), 2.5);
    EXPECT_DOUBLE_EQ(K_Value_Down(1.01), 1.01);
    EXPECT_NEAR(K_Value_Down(1.05), 1.04, 1e-12);
    EXPECT_NEAR(K_Value_Up(10.0), 10.01, 1e-12);
}

TEST(Gaussian_Graph, MinimumDistanceOnEntryAndOnOk)
{
    TGaussGraph unchecked(nullptr, 500, 0, 4, 1.05);
    EXPECT_EQ(unchecked.windowTitle(), "Gaussian Concentration Graph");
    EXPECT_FALSE(unchecked.UseMinDistance->isChecked());
    unchecked.MinOffset->setText("25");
    double offset = -1, k = 0;
    int c = 0;
    unchecked.Values(offset, c, k);
    EXPECT_EQ(offset, 0);
    EXPECT_EQ(c, 4);
    EXPECT_DOUBLE_EQ(k, 1.05);

    TGaussGraph checked(nullptr, 500, 50, 4, 12);
    EXPECT_TRUE(checked.UseMinDistance->isChecked());
    EXPECT_DOUBLE_EQ(checked.KValue->value(), 1.10);
    checked.Values(offset, c, k);
    EXPECT_EQ(offset, 50);
    // The ranges: nice intervals over 0 .. 500 in 20 steps, the curve step a tenth of it.
    EXPECT_GT(checked.Major, 0);
    EXPECT_NEAR(checked.Minor * 10 * 20, 500, 250);

    // The paint box draws the blue curve.
    checked.resize(640, 400);
    const QImage picture = checked.PB->grab().toImage();
    int blue = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor p = picture.pixelColor(x, y);
            blue += p.blue() > 200 && p.red() < 80 && p.green() < 80;
        }
    EXPECT_GT(blue, 50);
}

TEST(Gaussian_Graph, CurveShape)
{
    // Flat at 1.0 up to the minimum distance, falling after it.
    TConcentration flat(80, 1.05, 4, 50);
    EXPECT_EQ(flat.Conc_Dist_Adj, 1);
    const TGaussian_Graph_Geometry g = Gaussian_Graph_Geometry(420, 320, 16, 100, 1, 10, flat);
    ASSERT_GT(g.Curve.size(), 60u);
    for (std::size_t i = 1; i < g.Curve.size(); ++i) {
        const double d = static_cast<double>(i - 1);
        if (d <= 50)
            EXPECT_EQ(g.Curve[i].second, g.Margin) << d;
        else
            EXPECT_GT(g.Curve[i].second, g.Margin) << d;
    }
    EXPECT_EQ(g.Labels.front().second, 0);
    EXPECT_EQ(g.Labels.front().first, g.Origin_X);

    // A larger concentration widens the bell; the distance is scaled for extents over 100.
    TConcentration narrow(80, 1.05, 2, 0), wide(80, 1.05, 8, 0);
    EXPECT_GT(wide.CalcConc(10), narrow.CalcConc(10));
    TConcentration large(1000, 1.05, 4, 0);
    EXPECT_DOUBLE_EQ(large.Conc_Dist_Adj, 0.2);
    EXPECT_DOUBLE_EQ(large.CalcConc(50), TConcentration(80, 1.05, 4, 0).CalcConc(10));

    // No positive pixel step: nothing beyond the axes.
    EXPECT_TRUE(Gaussian_Graph_Geometry(420, 320, 16, 0, 1, 10, flat).Curve.empty());
}

}  // namespace
