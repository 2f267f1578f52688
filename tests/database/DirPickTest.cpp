// The folder chooser through the dialog service, and windows brought back onto the screen.

#include "database/DirPick.h"
#include "database/ui/DirPick_Windows.h"
#include "platform/DialogScript.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

// Scripts answers for the folder dialog, reads back what it was asked, and checks when a window's
// caption strip counts as reachable. The chooser test queues its three answers before the calls
// that use them up. The geometry test works on plain rectangles, while the widget test moves real
// windows around the primary screen and so needs a running QGuiApplication.
TEST(Folder_Chooser, TitleTrailingDelimiterAndCancel)
{
    TScriptedDialogs script;
    script.Expect(TDialogKind::dkFolder, "", TDialogAnswer{.ModalResult = mrOk, .Value = "/data/Wells"})
        .Expect(TDialogKind::dkFolder, "", mrCancel)
        .Expect(TDialogKind::dkFolder, "", mrCancel);
    std::string folder = "/data/";
    // A caption of blanks counts as no caption and gives way to the default. The scripted answer
    // has no closing slash, but the caller's string gets one.
    EXPECT_TRUE(Select_Folder_Dialog("   ", folder, false, true));
    EXPECT_EQ(folder, "/data/Wells/");
    EXPECT_EQ(script.Asked()[0].Caption, "Select Project Data Folder ...");
    EXPECT_EQ(script.Asked()[0].Value, "/data/");
    EXPECT_NE(script.Asked()[0].FileOptions & ofNoNewFolder, 0u);
    EXPECT_FALSE(Select_Folder_Dialog(" Backup to ", folder, true, false));
    EXPECT_EQ(folder, "/data/Wells/") << "unchanged on Cancel";
    EXPECT_EQ(script.Asked()[1].Caption, " Backup to ") << "a caption with text is used untrimmed";
    EXPECT_EQ(script.Asked()[1].FileOptions & ofNoNewFolder, 0u);
    std::string empty;
    EXPECT_FALSE(Select_Folder_Dialog("", empty, true, false));
    EXPECT_EQ(empty, "");
    script.Verify();
}

TEST(Folder_Chooser, CaptionStripsOnTheWorkAreas)
{
    const std::vector<TRect> areas{{0, 0, 1000, 700}, {1000, 0, 2000, 700}};
    const int strip = 30;
    EXPECT_TRUE(Caption_Strip_On_Screen({100, 100, 500, 400}, strip, areas));
    // The monitor ends at 2000, so 2000 - 1940 leaves 60 pixels. A strip needs 100 pixels on one
    // monitor, or its full width if the window is narrower, and its full height.
    EXPECT_FALSE(Caption_Strip_On_Screen({1940, 100, 2340, 400}, strip, areas)) << "only 60 of 400 pixels on a monitor";
    EXPECT_TRUE(Caption_Strip_On_Screen({1900, 100, 2300, 400}, strip, areas)) << "100 pixels are enough";
    EXPECT_TRUE(Caption_Strip_On_Screen({1940, 100, 1990, 400}, strip, areas)) << "a 50-pixel window with its whole strip";
    // The strip spans 680 to 710 and the area ends at 700.
    EXPECT_FALSE(Caption_Strip_On_Screen({100, 680, 500, 900}, strip, areas)) << "the strip cut at the bottom";
    EXPECT_FALSE(Caption_Strip_On_Screen({100, -10, 500, 300}, strip, areas)) << "the strip cut at the top";
    EXPECT_FALSE(Caption_Strip_On_Screen({950, 100, 1050, 300}, strip, areas)) << "50 + 50 on two monitors: neither holds 100";
    EXPECT_TRUE(Caption_Strip_On_Screen({960, 100, 1160, 300}, strip, areas)) << "one monitor holds 160";
    EXPECT_EQ(Moved_To_Work_Area({3000, 900, 3400, 1200}, {0, 20, 1000, 700}), (TRect{0, 20, 400, 320}));
}

TEST(Offscreen_Windows, RescueMovesOnlyVisibleWindowsThatAreOffTheScreen)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget off, on, hidden;
    for (QWidget* w : {&off, &on, &hidden}) w->resize(400, 300);
    // Shown first: a window is fitted to the screen when it is shown, and moves off it later.
    off.show();
    on.show();
    // QRect::right() is the last pixel inside the area, so the 1 is added to leave exactly 60
    // pixels visible.
    off.move(area.right() + 1 - 60, area.top() + 50);
    on.move(area.left() + 10, area.top() + 40);
    hidden.move(area.right() + 500, area.top());
    EXPECT_FALSE(Window_Caption_On_Screen(&off)) << "60 of 400 pixels";
    EXPECT_TRUE(Window_Caption_On_Screen(&on));
    // Positions are read back after the moves, so the later comparison does not depend on how the
    // window system placed the windows.
    const QPoint on_at = on.pos(), hidden_at = hidden.pos();
    Rescue_Offscreen_Windows();
    EXPECT_EQ(off.frameGeometry().topLeft(), area.topLeft());
    EXPECT_EQ(off.size(), QSize(400, 300)) << "moved, not sized";
    EXPECT_EQ(on.pos(), on_at);
    EXPECT_EQ(hidden.pos(), hidden_at) << "invisible windows stay";

    QWidget narrow;
    narrow.resize(50, 100);
    narrow.show();
    narrow.move(area.right() + 1 - narrow.frameGeometry().width(), area.top() + 10);
    EXPECT_TRUE(Window_Caption_On_Screen(&narrow)) << "its whole strip is visible";
    off.move(area.right() + 100, area.bottom() + 100);
    // Fitting also resizes: the window takes over the whole work area, where the rescue kept 400
    // by 300.
    Fit_Window_To_Work_Area(&off);
    EXPECT_EQ(off.geometry(), area);
}
