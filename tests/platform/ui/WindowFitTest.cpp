// Windows that fit their screen and the interface font: the rect rule, a window shown or
// restored larger than the screen, and the desktop font in place of a family not installed.

#include "platform/ui/Ui_Fonts.h"
#include "platform/ui/Window_Fit.h"

#include <QApplication>
#include <QFontDatabase>
#include <QMainWindow>
#include <QMenu>

#include <gtest/gtest.h>

namespace {

TEST(Window_Fit, RectsMoveAndShrinkIntoTheArea)
{
    const QRect area(0, 0, 1600, 1000);
    const struct {
        QRect in;
        QSize min;
        QRect out;
    } cases[] = {
        {{100, 50, 800, 600}, {}, {100, 50, 800, 600}},      // fits: unchanged
        {{0, 0, 2779, 900}, {}, {0, 0, 1600, 900}},          // too wide
        {{900, 700, 1000, 500}, {}, {600, 500, 1000, 500}},  // hangs over the right and bottom edges
        {{-300, -40, 3200, 2000}, {}, {0, 0, 1600, 1000}},   // restored at twice the screen
        {{200, 100, 2000, 400}, {1800, 0}, {0, 100, 1800, 400}},  // its minimum wins, from the left edge
    };
    for (const auto& c : cases) EXPECT_EQ(Fit_Rect_To_Area(c.in, area, c.min), c.out) << c.in.x() << "," << c.in.width();
    EXPECT_EQ(Fit_Rect_To_Area({10, 10, 50, 50}, {1600, 0, 1280, 1024}), QRect(1600, 10, 50, 50)) << "a second screen";
}

// A window opened over another: centred on it, kept inside the area when the other sits near
// an edge, shrunk when larger than the area.
TEST(Window_Fit, CentredRectsStayInTheArea)
{
    const QRect area(0, 0, 1600, 1000);
    EXPECT_EQ(Centered_Rect({600, 400}, {100, 100, 1000, 800}, area), QRect(300, 300, 600, 400));
    EXPECT_EQ(Centered_Rect({601, 401}, {0, 0, 1601, 1001}, area).center(), QPoint(800, 500));
    EXPECT_EQ(Centered_Rect({800, 600}, {1200, 700, 400, 300}, area), QRect(800, 400, 800, 600));
    EXPECT_EQ(Centered_Rect({2000, 600}, {0, 0, 400, 300}, area), QRect(0, 0, 1600, 600));
}

TEST(Window_Fit, WindowsShownOrRestoredLargerThanTheScreenAreFittedToIt)
{
    QMainWindow shown;
    const QRect area = Available_Screen_Area(&shown);
    ASSERT_TRUE(area.isValid());
    shown.setGeometry(area.left() + 40, area.top() + 30, area.width() * 2, area.height() + 200);
    shown.show();
    QApplication::processEvents();
    EXPECT_TRUE(area.contains(shown.frameGeometry())) << shown.frameGeometry().width();

    // Bounds restored after the first showing are fitted by the restoring code.
    shown.setGeometry(area.left() - 500, area.top(), area.width() + 700, area.height() / 2);
    Fit_Window_To_Screen(&shown);
    EXPECT_TRUE(area.contains(shown.frameGeometry()));
    EXPECT_EQ(shown.height(), area.height() / 2);

    // Popups are not windows the rule moves.
    QMenu popup;
    popup.setGeometry(area.left() - 50, area.top(), 20, 20);
    Fit_Window_To_Screen(&popup);
    EXPECT_EQ(popup.geometry().left(), area.left() - 50);
}

TEST(Interface_Font, AFamilyThatIsNotInstalledGivesTheDesktopFontAndSize)
{
    const QFont desktop = Desktop_Font();
    EXPECT_FALSE(Font_Family_Installed("No Such Family Anywhere"));
    const QFont missing = Interface_Font("No Such Family Anywhere", 12);
    EXPECT_EQ(missing.family(), desktop.family());
    EXPECT_EQ(missing.pointSize(), desktop.pointSize());

    const QStringList families = QFontDatabase::families();
    ASSERT_FALSE(families.isEmpty());
    const QFont installed = Interface_Font(families.front(), 17);
    EXPECT_EQ(installed.family(), families.front());
    EXPECT_EQ(installed.pointSize(), 17);
}

}  // namespace
