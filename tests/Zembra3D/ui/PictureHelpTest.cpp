// The picture help window: as large as its picture, Close 10 pixels from the right edge at the
// top, a click on the picture closes it, and a missing picture raises before any window.

#include "Zembra3D/ui/Picture_Help.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

TEST(Picture_Help, The_Window_Fits_Its_Picture_And_A_Click_Closes_It)
{
    QImage picture(320, 180, QImage::Format_RGB32);
    picture.fill(Qt::green);
    TPicHelp_Form form(picture);
    EXPECT_EQ(form.size(), QSize(320, 180));
    EXPECT_EQ(form.Close_Button->geometry(), QRect(320 - 60 - 10, 0, 60, 21));
    EXPECT_TRUE(form.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);
    form.show();
    QApplication::processEvents();
    ASSERT_TRUE(form.isVisible());
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(50, 50), QPointF(50, 50), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(form.Image, &press);
    EXPECT_FALSE(form.isVisible());

    EXPECT_THROW(Show_Picture_Help("NO_SUCH_PICTURE"), Exception);
}
