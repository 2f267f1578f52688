// The progress window of parallel loops: caption and bar for the completed share, Cancel, its
// use by VN_MultiThread, and the pool taken from the processor setting.

#include "datasheet/ui/QuantaBar.h"

#include "tests/datasheet/Gator_Env.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <atomic>

// Drives the progress window first by hand, through Update and Cancel, and then through a real
// VN_MultiThread loop that opens and closes it itself. The window turns a loop index into a
// percentage, a bar and a caption, and Update's result tells the loop whether to continue.
// Cancelling works through a global abort request, and the pool size comes from the processor
// setting.
class QuantaBar : public Gator_Env {};

TEST_F(QuantaBar, HalfDoneShowsFiftyPercentAndFillsTheLeftHalf)
{
    Write_Opt_Int(nullptr, "SYS", "NUMBER_PROCESSORS", 3);
    TQuantaBar w(nullptr, 0, 99, "Kriging");
    EXPECT_EQ(w.windowTitle().toStdString(), "Kriging - Preparing Parallel Processing Threads ...");
    // Both ends count: 0 to 99 is 100 steps.
    EXPECT_EQ(w.Range, 100);
    // Indexes start at 0, so reaching 49 means 50 of 100 steps are done.
    EXPECT_TRUE(w.Update(49));
    const std::string caption = w.windowTitle().toStdString();
    const std::string expected_head = "Kriging - Multithreading: 3 of " + std::to_string(Logical_Processor_Count()) +
                                      " Processors Being Used - 50% Completed    Elapsed Time = ";
    EXPECT_EQ(caption.substr(0, expected_head.size()), expected_head);
    EXPECT_EQ(caption.substr(caption.size() - 8), " Minutes");
    const QRgb white = qRgb(255, 255, 255);
    // The picture is 1000 pixels wide, so 50% colours columns 0 to 499 and column 500 is the first
    // still white.
    EXPECT_NE(w.Picture.pixel(0, 30), white);
    EXPECT_NE(w.Picture.pixel(499, 40), white);
    EXPECT_EQ(w.Picture.pixel(500, 30), white);
    EXPECT_EQ(w.Picture.pixel(499, 20), white) << "only the strip of the bar";
    EXPECT_EQ(w.Last_Completed_Work, 50);
    EXPECT_TRUE(w.Update(500));  // clamped to the range
    EXPECT_NE(w.Picture.pixel(999, 30), white);
}

TEST_F(QuantaBar, CancelRequestsTheAbortAndShowsTheNotice)
{
    TQuantaBar w(nullptr, 1, 10, "");
    w.Cancel_Button_Click();
    EXPECT_TRUE(Global_Abort_Requested());
    EXPECT_TRUE(w.Cancel_Button->isHidden());
    EXPECT_FALSE(w.Abort_Panel->isHidden());
    EXPECT_EQ(w.Cancellation_Notice->text().toStdString(),
              "Multithreading has been cancelled.\nPlease stand-by.\nThe cancellation will take a minute.");
    // After a cancel Update returns false, but it still refreshes the caption. With an empty title
    // the caption starts directly at "Multithreading: ".
    EXPECT_FALSE(w.Update(5));
    EXPECT_EQ(w.windowTitle().toStdString().rfind("Multithreading: ", 0), 0u);
}

TEST_F(QuantaBar, ParallelLoopShowsAndClosesTheWindow)
{
    Write_Opt_Int(nullptr, "SYS", "NUMBER_PROCESSORS", 2);
    Configure_Thread_Pool();
    // The setting is an upper limit: a machine with a single logical processor gets one worker.
    EXPECT_EQ(Get_Thread_Pool()->Workers(), std::min(2, Logical_Processor_Count()));
    Install_Parallel_Progress_Window();
    // Atomic because several workers may run the loop body at the same time.
    std::atomic<int> n{0};
    EXPECT_TRUE(VN_MultiThread(0, 499, [&](int) { n.fetch_add(1); }, "Gridding"));
    // Recorded before the progress window is uninstalled, so a null here comes from the end of the
    // loop and not from the removal.
    const bool gone = Current_Quanta_Bar() == nullptr;
    Remove_Parallel_Progress_Window();
    EXPECT_EQ(n.load(), 500);
    EXPECT_TRUE(gone) << "the window is freed after the loop";
    Configure_Thread_Pool(0);
}

TEST_F(QuantaBar, SequentialRunsLogTheirTime)
{
    Begin_Sequential();
    // The time has two decimals in minutes, so anything under 0.3 seconds shows as 0.00.
    End_Sequential();
    EXPECT_TRUE(log.Has_Line_Containing("Activating sequential process."));
    EXPECT_TRUE(log.Has_Line_Containing("Sequential processing completed.  Elapsed Time = 0.00 Minutes"));
}
