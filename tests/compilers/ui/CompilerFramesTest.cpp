// The grid histogram's option frame, made from the frame-class table (the radio button of
// DATA_TYPE checked on entry, DATA_TYPE written as a script line on saving, nothing without a
// checked button), and the histogram range dialog.

#include "compilers/stats/ui/Stats_Frames.h"
#include "shell/ui/Compiler_Windows.h"
#include "compilers/stats/ui/HistRang.h"
#include "compilers/common/Histogram.h"
#include "plot2d/Diagram.h"
#include "plot2d/ui/Zb2D.h"

#include "Frames/Frame_Registry.h"
#include "platform/DialogScript.h"
#include "settings/Settings.h"
#include "tests/Frames/ui/Options_Window.h"

#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <algorithm>

// Fixture for the histogram tests. Only the frame test calls Open; the other two use the
// environment alone, for its project, temporary folder and cleanup.
class Compiler_Frames : public Options_Window_Env {
protected:
    // The page stays owned by the frame member, so a pointer from an earlier call is dead after
    // the next one. The project has to be open before Initialize, which is where the page takes up
    // its settings.
    TGrid_Hist_Frame* Open(const std::string& ini)
    {
        Open_Project(ini);
        Register_Compiler_Frames();
        const TFrame_Class* c = Frame_Class_Of(F_Grid_Hist);
        EXPECT_NE(c, nullptr);
        if (!c) return nullptr;
        EXPECT_EQ(c->Class_Name, "TGrid_Hist_Frame");
        // Make runs before reset deletes the previous page, so on a second Open both exist for a
        // moment.
        frame.reset(c->Make(host.get()));
        frame->Initialize(host.get(), F_Grid_Hist, 294, nullptr, "", &lines);
        return qobject_cast<TGrid_Hist_Frame*>(frame.get());
    }
    void TearDown() override
    {
        // The page is freed while the host widget of the base environment still exists.
        frame.reset();
        Options_Window_Env::TearDown();
    }
    std::unique_ptr<TBase_Frame> frame;
};

TEST_F(Compiler_Frames, GridHistogramFrameReadsAndWritesTheDataType)
{
    // DATA_TYPE 3 selects Grid_Aspect. Ticking Grid_Strike below makes Save store 4 instead.
    TGrid_Hist_Frame* f = Open("[GRID_HISTOGRAM]\nDATA_TYPE=3\n");
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Grid_Aspect->isChecked());
    EXPECT_FALSE(f->Grid_Z->isChecked());
    f->Grid_Strike->setChecked(true);
    lines.clear();
    f->Save();
    EXPECT_EQ(Read_Opt_Int("GRID_HISTOGRAM", "DATA_TYPE", 0), 4);
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [](const std::string& l) { return l.find("DATA_TYPE") != std::string::npos; }),
              lines.end())
        << ::testing::PrintToString(lines);

    // 0 belongs to none of the four buttons, so the page opens with nothing ticked. Save then has
    // no choice to write: the stored 0 stays and no script line appears.
    TGrid_Hist_Frame* none = Open("[GRID_HISTOGRAM]\nDATA_TYPE=0\n");
    ASSERT_NE(none, nullptr);
    // The casts give the four buttons one common pointer type, which the braced list needs for its
    // element type to be deduced.
    for (QRadioButton* b : {static_cast<QRadioButton*>(none->Grid_Z), static_cast<QRadioButton*>(none->Grid_Slope),
                            static_cast<QRadioButton*>(none->Grid_Aspect), static_cast<QRadioButton*>(none->Grid_Strike)})
        EXPECT_FALSE(b->isChecked());
    lines.clear();
    none->Save();
    EXPECT_EQ(Read_Opt_Int("GRID_HISTOGRAM", "DATA_TYPE", 0), 0);
    EXPECT_TRUE(std::none_of(lines.begin(), lines.end(),
                             [](const std::string& l) { return l.find("DATA_TYPE") != std::string::npos; }));
}

// The range dialog offscreen: equal ends beep and stay, a narrower range answered No puts the
// data's range back, a bin size of 0 is refused, and OK hands the three values back.
TEST_F(Compiler_Frames, HistogramRangeDialog)
{
    THistRangeFrm d;
    // The three Orig fields carry values both ways: Show_Values puts them into the edits, and an
    // accepted OK_Click writes the edits back into them.
    d.OrigMin = 2;
    d.OrigMax = 20;
    d.OrigBinSize = 2;
    d.Show_Values();
    EXPECT_EQ(d.windowTitle().toStdString(), "Set Histogram Range");
    EXPECT_EQ(d.Minimum->text().toStdString(), "2");
    d.Minimum->setText("5");
    d.Maximum->setText("5");
    d.OK_Click();
    // A result of 0 means the dialog was not accepted. OrigMin still being 2 shows that the
    // refused 5 was not handed back.
    EXPECT_EQ(d.result(), 0);
    EXPECT_EQ(d.OrigMin, 2);

    TScriptedDialogs dialogs;
    // Each Expect names the next message and the answer it gets, so it must come before the click
    // that raises the message.
    dialogs.Expect(TDialogKind::dkMessage, "Your range settings are smaller than the data set.", mrNo);
    // Minimum still holds 5 from above, so the range is 5 to 10, inside the data's 2 to 20. The
    // scripted No puts both edits back.
    d.Maximum->setText("10");
    d.OK_Click();
    EXPECT_EQ(d.Minimum->text().toStdString(), "2");
    EXPECT_EQ(d.Maximum->text().toStdString(), "20");
    EXPECT_EQ(d.result(), 0);

    // The range is 2 to 20 again after the No, so the bin size is the only thing left to refuse.
    dialogs.Expect(TDialogKind::dkMessage, "Bin Size must be greater than 0", mrOk);
    d.BinSize->setText("0");
    d.OK_Click();
    EXPECT_EQ(d.result(), 0);
    // 0 to 25.5 encloses 2 to 20, so no range warning is scripted. The range is no whole number of
    // bins (25.5 / 2.5 = 10.2) and is still accepted.
    d.Minimum->setText("0");
    d.Maximum->setText("25.5");
    d.BinSize->setText("2.5");
    d.OK_Click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.OrigMax, 25.5);
    EXPECT_EQ(d.OrigBinSize, 2.5);
    dialogs.Verify();
}

// A histogram chart saved as a .Vn2D opens in the 2D viewer.
TEST_F(Compiler_Frames, SavedHistogramOpensInTheViewer)
{
    Open_Project("[HISTOGRAM]\nLINEAR_MANUAL_WIDTH=2\nPLOT_X_AXIS_LABELS=1\n");
    // The histogram gets only the addresses of this list and of the document, so both are declared
    // before it and outlive it.
    const TValue_List values = {3.2, 5, 7.5, 10, 12, 16, 17.9};
    Zb2D_Object doc(zbChart);
    THistogram h;
    h.DataList = &values;
    h.plt = &doc;
    ASSERT_TRUE(h.Process());
    const std::string file = tmp.file("histogram.Vn2D");
    ASSERT_TRUE(doc.SaveToFile(file, false));
    // The window list is shared by the whole program, so the test compares its size before and
    // after instead of expecting exactly one window.
    const std::size_t before = Viewer_Windows().size();
    std::string report;
    EXPECT_TRUE(Open_2D_File(file, report)) << report;
    ASSERT_EQ(Viewer_Windows().size(), before + 1);
    // Frees the listed windows so that none stays open for a later test.
    for (TZb2DFrm* w : Viewer_Windows()) delete w;
}
