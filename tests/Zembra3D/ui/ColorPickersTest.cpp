// The colour windows: the values shown for a colour, the pixel picked at a zoom, the scroll
// position kept through a zoom, and the viewer's colour-pick entry installed by the program.

#include "Zembra3D/ui/Color_Pickers.h"
#include "Zembra3D/ui/Zb3D_Frame.h"
#include "Zembra3D/ui/Zembra3D_UI.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>

TEST(Color_Pickers, The_Colour_Window_Shows_The_Components_In_Program_Layout)
{
    TColorFrm f;
    f.SetColor(255);
    EXPECT_EQ(f.IntEd->text(), "255");
    EXPECT_EQ(f.HexEd->text(), "FF");
    EXPECT_EQ(f.RedEd->text(), "255");
    EXPECT_EQ(f.GreenEd->text(), "0");
    EXPECT_EQ(f.BlueEd->text(), "0");
    EXPECT_EQ(f.ColorShp->palette().color(QPalette::Window), QColor(255, 0, 0));
    f.SetColor(0x00302010);
    EXPECT_EQ(f.RedEd->text(), "16");
    EXPECT_EQ(f.GreenEd->text(), "32");
    EXPECT_EQ(f.BlueEd->text(), "48");
    Install_Zembra3D_UI();
    EXPECT_TRUE(Zb3D_Window_Services().Pick_Color);
    // The other tests of this program see the bare frame.
    Zb3D_Window_Services().Pick_Color = nullptr;
}

TEST(Color_Pickers, A_Click_At_A_Zoom_Picks_The_Unzoomed_Pixel)
{
    QImage picture(1000, 100, QImage::Format_RGB32);
    picture.fill(Qt::white);
    picture.setPixelColor(50, 25, QColor(10, 20, 30));
    TPickColorForm f;
    f.resize(300, 200);
    f.load_graphic(picture);
    f.show();
    f.Size->setValue(200);
    EXPECT_DOUBLE_EQ(f.Scale, 2.0);
    EXPECT_EQ(f.Image->size(), QSize(2000, 200));
    f.ImageMouseDown(QPoint(100, 50));
    EXPECT_EQ(f.selected_color, 10 | (20 << 8) | (30 << 16));
    EXPECT_EQ(f.result(), QDialog::Accepted);

    // A scroll position of 300 at 100 % becomes 600 at 200 %.
    TPickColorForm g;
    g.resize(300, 200);
    g.load_graphic(picture);
    g.show();
    g.WorkSpace->horizontalScrollBar()->setValue(300);
    ASSERT_EQ(g.WorkSpace->horizontalScrollBar()->value(), 300);
    g.Size->setValue(200);
    EXPECT_EQ(g.WorkSpace->horizontalScrollBar()->value(), 600);
}
