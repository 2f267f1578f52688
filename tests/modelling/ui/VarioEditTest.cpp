// The "Variogram Editor" offscreen: the slider rules, the range warning, the ellipse drawing,
// loading a settings file, and the window that Edit_Variogram opens.
#include "modelling/ui/VarioEdit.h"

#include "core/Conversions.h"
#include "modelling/GeoStat_Core.h"
#include "modelling/Vario_Edit.h"
#include "tests/core/TempFolder.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <gtest/gtest.h>

#include <fstream>

namespace {

void Fill(TGeoStat& gs)
{
    gs.Spoke_Spacing = 45;
    gs.Spoke_Tolerance = 10;
    gs.Distance_Increment = 2;
    gs.Distance_Tolerance = 1;
    gs.Cutoff_Distance = 40;
    gs.max_lag_variance = 4;
    for (int i = 0; i < 8; ++i)
        gs.Variograms[static_cast<std::size_t>(i)] = TVariogram_Rec{TGeoStat::Variogram_Names[i], 0.4, 2, 30, 120, 20, 10, 0};
}

// Red pixels farthest from the centre along the two axes of the picture.
void Red_Extent(const QImage& img, int& half_width, int& half_height)
{
    half_width = half_height = 0;
    const int cx = img.width() / 2, cy = img.height() / 2;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) == QColor(Qt::red)) {
                half_width = std::max(half_width, std::abs(x - cx));
                half_height = std::max(half_height, std::abs(y - cy));
            }
}

}  // namespace

TEST(VarioEdit, SlidersSetTheSelectedVariogram)
{
    TGeoStat gs;
    Fill(gs);
    TVariogramEditor e(gs);
    e.Initialize(6);
    EXPECT_EQ(e.VarioType->currentIndex(), 6);
    // Positioned from the values: 40 * (100 - p) / 100 = 20.
    EXPECT_EQ(e.MajorRangeSlider->value(), 50);
    EXPECT_EQ(e.MinorRangeSlider->value(), 75);
    EXPECT_EQ(e.NuggetSlider->value(), 90);
    EXPECT_EQ(gs.Variograms[6].major_range, 20);  // positioning changes nothing

    e.MajorDirectionSlider->setValue(0);
    EXPECT_DOUBLE_EQ(gs.Variograms[6].major_direction, 180);
    EXPECT_DOUBLE_EQ(gs.Variograms[6].minor_direction, 270);
    e.MajorDirectionSlider->setValue(179);
    EXPECT_DOUBLE_EQ(gs.Variograms[6].major_direction, 0);
    EXPECT_DOUBLE_EQ(gs.Variograms[6].minor_direction, 90);
    e.SillSlider->setValue(25);
    EXPECT_DOUBLE_EQ(gs.Variograms[6].relative_sill, 3);
    e.DirectionSlider->setValue(0);
    EXPECT_EQ(e.Direction_Label->text().toStdString(), "180.00");
    EXPECT_EQ(gs.Variograms[5].relative_sill, 2);  // other types untouched

    EXPECT_FALSE(e.Range_Error->isVisibleTo(&e));
    e.MinorRangeSlider->setValue(10);  // minor 36 above major 20
    EXPECT_TRUE(e.Range_Error->isVisibleTo(&e));
    EXPECT_EQ(e.Anisotropy->text().toStdString(), Float_To_Fixed_Text(36.0 / 20, 2, User_Format));
}

TEST(VarioEdit, EllipseFollowsTheAxes)
{
    TGeoStat gs;
    Fill(gs);
    TVariogramEditor e(gs);
    e.Initialize(0);
    QImage img(201, 201, QImage::Format_RGB32);
    int w = 0, h = 0;
    // Major axis north-south, twice the minor one.
    gs.Variograms[0] = TVariogram_Rec{"x", 0, 1, 0, 90, 10, 5, 0};
    {
        QPainter p(&img);
        e.Draw_Ellipse(p, 201, 201);
    }
    Red_Extent(img, w, h);
    EXPECT_NEAR(h, 100 / 1.2, 2);
    EXPECT_NEAR(w, 100 / 1.2 / 2, 2);
    // A minor range above the major one: the minor axis is the longer one.
    gs.Variograms[0].minor_range = 11;
    {
        QPainter p(&img);
        e.Draw_Ellipse(p, 201, 201);
    }
    Red_Extent(img, w, h);
    EXPECT_NEAR(w, 100 * 11 / 12.0, 2);
    EXPECT_NEAR(h, 100 / 1.2, 2);
}

TEST(VarioEdit, LoadingSelectsTheRoundedType)
{
    TempFolder tmp;
    TGeoStat gs;
    Fill(gs);
    TVariogramEditor e(gs);
    e.Initialize(0);
    const std::string file = tmp.dir() + "v.txt";
    std::ofstream(file) << "3.6 <--- Type of variogram.\n45.0\n30.00\n12.00\n0.50\n3.00\n";
    ASSERT_TRUE(e.Load_From(file));
    EXPECT_EQ(e.VarioType->currentIndex(), 4);
    EXPECT_EQ(gs.Variograms[4].major_range, 30);
    EXPECT_EQ(e.MajorRangeSlider->value(), 25);
    EXPECT_EQ(e.Major_Range_Value->text().toStdString(), Float_To_Fixed_Text(30, 1, User_Format));
    std::ofstream(file) << "1\n2\n3\n4\n5\n";
    EXPECT_FALSE(e.Load_From(file));
    EXPECT_EQ(e.VarioType->currentIndex(), 4);
    // Saved and loaded again: the same values.
    e.Save_To(file);
    gs.Variograms[4].major_range = 1;
    ASSERT_TRUE(e.Load_From(file));
    EXPECT_EQ(gs.Variograms[4].major_range, 30);
}

// Installed by Install_Modelling_UI: with windows and no scripted answers, Edit_Variogram
// opens the editor; OK gives the chosen type, Cancel ends the editing for the command.
TEST(VarioEdit, EditVariogramOpensTheWindow)
{
    TGeoStat gs;
    Fill(gs);
    Variogram_Cancelled = false;
    int type = 6;
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<TVariogramEditor*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->VarioType->setCurrentIndex(2);
        d->Ok_Button->click();
    });
    EXPECT_TRUE(Edit_Variogram(gs, type));
    EXPECT_EQ(type, 2);
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<TVariogramEditor*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->Cancel_Button->click();
    });
    EXPECT_FALSE(Edit_Variogram(gs, type));
    EXPECT_TRUE(Variogram_Cancelled);
    EXPECT_EQ(type, 2);
    EXPECT_FALSE(Edit_Variogram(gs, type));  // no window: a pending timer would find none
    Variogram_Cancelled = false;
}
