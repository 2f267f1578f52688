// The colour button, the screen colour picker and the file-name box offscreen.

#include "tests/settings/Settings_Env.h"

#include "platform/DialogScript.h"
#include "settings/ui/Color_Button.h"
#include "settings/ui/File_Edit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Operates the controls as a user would, by clicks, keys and scripted choosers, and checks
// colours, file names and the order of callbacks. Colours are packed with red in the lowest byte,
// so RGB(1, 2, 3) is 1 + 512 + 196608 = 197121. Chooser answers are queued in a TScriptedDialogs
// and used up in order, and Verify closes a sequence. State outside the controls is kept in the
// fixture's temporary folder and in environment variables, which TearDown removes.
TColor RGB(int r, int g, int b) { return r | (g << 8) | (b << 16); }

class Controls : public Settings_Env {
protected:
    void SetUp() override
    {
        Settings_Env::SetUp();
        // Sends the custom colours' file into the test's own folder. The base SetUp has to run
        // first, and the final 1 replaces a value already present.
        setenv("LOCALAPPDATA", tmp.dir().c_str(), 1);
    }
    void TearDown() override
    {
        unsetenv("LOCALAPPDATA");
        // Set by one test only, but removed after each, so that a failed test cannot leave the
        // others in a remote session.
        unsetenv("XRDP_SESSION");
        Settings_Env::TearDown();
    }
};

// Builds the answer of a user who picks this file and confirms. A plain mrCancel is enough where
// no file is chosen.
TDialogAnswer Chosen(const std::string& file)
{
    TDialogAnswer a;
    a.ModalResult = mrOk;
    a.Value = file;
    return a;
}

}  // namespace

TEST_F(Controls, ColourButtonSwatchAndCustomColours)
{
    TvnColorButton b;
    b.resize(80, 20);
    b.show();
    QApplication::processEvents();
    EXPECT_EQ(b.Color(), RGB(0, 0, 255)) << "blue at first";
    EXPECT_EQ(b.BackgroundColor(), 15793151);
    EXPECT_EQ(b.CustomColors().size(), 16u);
    // The button is as wide as the control is high: 80 - 20 puts it at 60.
    EXPECT_EQ(b.SelectBtn->geometry(), QRect(60, 0, 20, 20)) << "a square eyedropper at the right";
    std::vector<std::string> events;
    b.OnChange = [&](TvnColorButton*) { events.push_back("change"); };
    b.OnBeforeDisplay = [&](TvnColorButton*) { events.push_back("before"); };
    b.OnAfterDisplay = [&](TvnColorButton*) { events.push_back("after"); };
    b.SetColor(RGB(0, 0, 255));
    EXPECT_TRUE(events.empty()) << "the same colour fires nothing";

    // The first click writes the custom colours' file, then the chooser runs on it.
    TScriptedDialogs script;
    TDialogAnswer ok;
    ok.ModalResult = mrOk;
    ok.Color = RGB(10, 20, 30);
    ok.CustomColors = b.CustomColors();
    // The altered entry plays a user who defines a custom colour in the chooser.
    ok.CustomColors[1] = "ColorB=ABCDEF";
    script.Expect(TDialogKind::dkColor, "", ok);
    b.Swatch_Click();
    // The change falls between the other two, so a handler of OnAfterDisplay already sees the new
    // colour.
    EXPECT_EQ(events, (std::vector<std::string>{"before", "change", "after"}));
    EXPECT_EQ(b.Color(), RGB(10, 20, 30));
    EXPECT_EQ(b.CustColorFile(), tmp.dir() + "Kelvorn/CustColor.Txt");
    EXPECT_NE(Read_Bytes(b.CustColorFile()).find("ColorB=ABCDEF"), std::string::npos) << "written back";

    // Another button shares them.
    TvnColorButton other;
    script.Expect(TDialogKind::dkColor, "", mrCancel);
    other.Swatch_Click();
    // The second button offered the edited list when it opened, although it is a separate object.
    // The chosen colour itself is not shared: after the cancel this button is still blue.
    EXPECT_EQ(script.Asked().back().CustomColors[1], "ColorB=ABCDEF");
    EXPECT_EQ(other.Color(), RGB(0, 0, 255));
    script.Verify();

    // Painting: solid when enabled, silver frame and hatching when disabled.
    b.SetShowEyedrop(false);
    // With the eyedropper gone the swatch covers the full 80 pixels, which the sampled positions
    // rely on.
    QImage enabled = b.grab().toImage();
    EXPECT_EQ(enabled.pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(enabled.pixelColor(40, 10), QColor(10, 20, 30));
    b.setEnabled(false);
    QImage disabled = b.grab().toImage();
    EXPECT_EQ(disabled.pixelColor(0, 0), QColor(192, 192, 192));
    int hatched = 0;
    // A match adds 1. Columns 1 to 78 lie inside the frame, so 0 would mean no colour at all and
    // 78 a solid fill. Hatching must fall in between.
    for (int x = 1; x < 79; ++x) hatched += disabled.pixelColor(x, 10) == QColor(10, 20, 30);
    EXPECT_GT(hatched, 0);
    EXPECT_LT(hatched, 78);
}

TEST_F(Controls, TheEyedropperPicksAPixelOrRefusesUnderRemoteDesktop)
{
    QImage screen(40, 30, QImage::Format_RGB32);
    screen.fill(Qt::white);
    screen.setPixelColor(12, 7, QColor(1, 2, 3));
    screen.setPixelColor(3, 3, QColor(9, 8, 7));

    TCaptureWindow master;
    // The rectangle is the monitor's place on the desktop, the image is what it shows.
    master.Capture_Monitor(QRect(0, 0, 40, 30), screen);
    auto overlay = std::make_unique<TCaptureWindow>(nullptr, &master);
    overlay->Capture_Monitor(QRect(40, 0, 40, 30), screen);
    // The plain pointer is taken before the move below, which leaves overlay empty and the master
    // as owner.
    TCaptureWindow* second = overlay.get();
    master.FOverlays.push_back(std::move(overlay));
    // Execute blocks in its own event loop, so the clicks are scheduled beforehand and run once
    // that loop is going.
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(second->isVisible()) << "the master shows its overlays";
        QMouseEvent outside(QEvent::MouseButtonRelease, QPointF(45, 5), QPointF(45, 5), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(second, &outside);  // outside the picture: nothing
        // Local 12 on a monitor starting at 40 is 52 on the desktop. The pixel is looked up in the
        // overlay's own picture by the local position.
        QMouseEvent click(QEvent::MouseButtonRelease, QPointF(12, 7), QPointF(52, 7), Qt::LeftButton, Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(second, &click);
    });
    EXPECT_EQ(master.Execute(), QDialog::Accepted);
    EXPECT_EQ(master.Color, RGB(1, 2, 3)) << "a click on the second monitor answers for the master";
    EXPECT_FALSE(second->isVisible());

    // The same master can be run again after an accepted pick.
    QTimer::singleShot(0, [&] {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
        QApplication::sendEvent(&master, &key);
    });
    EXPECT_EQ(master.Execute(), QDialog::Rejected) << "any key cancels";

    setenv("XRDP_SESSION", "1", 1);
    TvnColorButton b;
    TScriptedDialogs script;
    // The message takes the place of the capture, so the click returns at once and the colour
    // stays as it was.
    script.Expect(TDialogKind::dkMessage, "The screen color picker is unavailable during a Remote Desktop session.", mrOk);
    b.SelectBtn->click();
    script.Verify();
    EXPECT_EQ(b.Color(), RGB(0, 0, 255));
}

TEST_F(Controls, FileBoxNamesShortInsideTheInitialFolder)
{
    TVNFileEdit e;
    e.SetInitialDir("/P");
    e.SetFilename("/p/a.grd");
    EXPECT_EQ(e.Edit->text(), "a.grd");
    // The folder is matched without regard to case, and the full name is rebuilt from the initial
    // folder: /p/a.grd comes back as /P/a.grd.
    EXPECT_EQ(e.Filename(), "/P/a.grd");
    e.SetDefaultExt(".tif");
    e.Edit->setText("pic");
    e.Add_Default_Extension();
    EXPECT_EQ(e.Edit->text(), "pic.tif");
    EXPECT_EQ(e.Filename(), "/P/pic.tif");
    e.Edit->setText("my.data/pic");
    e.Add_Default_Extension();
    EXPECT_EQ(e.Edit->text(), "my.data/pic");
    // With a folder in front whose name holds a dot, the box is left as typed, while Text() still
    // supplies the extension.
    EXPECT_EQ(e.Text(), "my.data/pic.tif");
    e.SetFilename("");
    EXPECT_EQ(e.Edit->text(), "");

    e.SetAllowTyping(false);
    EXPECT_FALSE(e.Edit->isEnabled());
    e.SetAllowTyping(true);

    // Browsing: a file of the initial folder shows bare and left-aligned, another full and
    // right-aligned on request.
    e.SetRightAlignForFullFilePath(true);
    std::vector<std::string> events;
    // The handler gets the chooser by reference before it opens, so the title set here is the one
    // the script waits for.
    e.OnBeforeDialog = [&](TVNFileEdit*, TFileDialog& d) {
        events.push_back("before");
        d.Title = "Pick";
    };
    e.OnDialogExecute = [&](TVNFileEdit*) { events.push_back("chosen"); };
    TScriptedDialogs script;
    script.Expect(TDialogKind::dkOpenFile, "Pick", Chosen("/P/b.grd"));
    script.Expect(TDialogKind::dkOpenFile, "Pick", Chosen("/other/c.grd"));
    script.Expect(TDialogKind::dkOpenFile, "Pick", mrCancel);
    e.Browse();
    EXPECT_EQ(e.Edit->text(), "b.grd");
    EXPECT_TRUE(e.Edit->alignment() & Qt::AlignLeft);
    // The button goes the same way as Browse(), with the same callbacks and script.
    e.Button->click();
    EXPECT_EQ(e.Edit->text(), "/other/c.grd");
    EXPECT_TRUE(e.Edit->alignment() & Qt::AlignRight);
    e.Browse();
    EXPECT_EQ(e.Edit->text(), "/other/c.grd") << "cancelled: unchanged";
    // A cancelled chooser still fires the first callback, but not the second.
    EXPECT_EQ(events, (std::vector<std::string>{"before", "chosen", "before", "chosen", "before"}));
    script.Verify();

    // Switching to a save chooser after the filter was set loses the filter.
    e.SetFilter("Grids (*.grd)|*.grd");
    e.SetDlgStyle(dsSave);
    EXPECT_EQ(e.Filter(), "");
    EXPECT_EQ(e.DialogTitle(), "Save File");
    // Saving asks before overwriting and accepts a new name. Opening, checked below, insists on an
    // existing file.
    EXPECT_TRUE(e.Dlg().Options & ofOverwritePrompt);
    EXPECT_FALSE(e.Dlg().Options & ofFileMustExist);
    e.SetDlgStyle(dsOpen);
    EXPECT_EQ(e.DialogTitle(), "Open File");
    EXPECT_TRUE(e.Dlg().Options & ofFileMustExist);
    // Left in place, the handler would set the title to "Pick" again and the default title could
    // not be seen.
    e.OnBeforeDialog = nullptr;
    script.Expect(TDialogKind::dkOpenFile, "Open File", mrCancel);
    e.Browse();
    script.Verify();
}
