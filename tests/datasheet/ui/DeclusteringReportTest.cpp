// The declustering summary: its texts, the copy of the declustered points into a datasheet,
// and the answers that go on with or abandon the modelling.

#include "datasheet/ui/DeclusteringReport.h"

#include "datasheet/SuperGrid_Core.h"
#include "platform/DialogScript.h"
#include "tests/datasheet/Gator_Env.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

// Checks the summary at three levels: the texts computed from plain numbers, the report window
// with its copy into a datasheet, and batch mode, where only a log line is written. The result of
// Show_Declustering_Report tells the caller whether modelling goes on. The window test installs a
// responder that acts in place of a user and has to be removed afterwards.
class DeclusteringReport : public Gator_Env {};

TEST_F(DeclusteringReport, TextsNameMethodResolutionsAndPopulations)
{
    proj->X.Max = 300;
    proj->Y.Max = 400;  // diagonal 500
    TDeclustering_Texts t = Declustering_Report_Texts(2, false, 25, 5, 40, 30);
    EXPECT_EQ(t.Method, "Distance Weighted");
    // 25 of the 500 diagonal is 5.0%.
    EXPECT_EQ(t.Horizontal, "5.0% (25.0 Local Meters)");
    EXPECT_EQ(t.Vertical, "1.0% (5.0 Meters)");
    EXPECT_EQ(t.Original, "40");
    // 40 - 30 = 10 removed, and 10 / 40 = 25.0%. The share refers to the original count.
    EXPECT_EQ(t.Removed, "10 (25.0%)");
    EXPECT_EQ(t.Final, "30");

    // A method number without a name gives an empty text, and the plan flag blanks the vertical
    // resolution.
    t = Declustering_Report_Texts(9, true, 25, 0, 12, 12);
    EXPECT_EQ(t.Method, "");
    EXPECT_EQ(t.Vertical, "");
    EXPECT_EQ(t.Removed, "0 (0.0%)");
}

TEST_F(DeclusteringReport, PlanCopyWritesThreeColumnsAndCancelStopsTheModelling)
{
    TParticles p;
    p.Initialize(XYZ_Particles);
    p.Add_XYZ(0, 10, 20, 1.123456789);
    p.Add_XYZ(1, 30, 40, 2);
    p.Finalize(0, false, false, "");
    TSuperGrid sheet;
    // Both answers use the same sheet, so the modified flag is cleared in each pass to show that
    // each copy sets it again.
    for (TModalResult answer : {mrOk, mrCancel}) {
        SCOPED_TRACE(answer);
        sheet.SetModified(false);
        TScriptedDialogs script;
        script.Expect(TDialogKind::dkMessage, "2 data points copied to datasheet.", answer);
        bool copied = false;
        Declustering_Report_Responder = [&](TDeclustering_Report& w) {
            EXPECT_TRUE(w.Vertical_Resolution_Panel->isHidden()) << "plan declustering";
            EXPECT_FALSE(w.Copy_Button->isHidden());
            // The copy reports false when its message is cancelled, and the window's own result is
            // then passed on.
            copied = w.Copy_Button_Click();
            return copied ? int(QDialog::Accepted) : int(w.result());
        };
        const bool go_on = Show_Declustering_Report(0, true, 10, 0, 5, 2, p, &sheet);
        // The responder refers to locals of this loop pass, so it must not outlive it.
        Declustering_Report_Responder = nullptr;
        script.Verify();
        EXPECT_EQ(go_on, answer == mrOk);
        // These checks hold for both answers: cancelling stops the modelling but does not undo the
        // copy.
        EXPECT_EQ(sheet.Cells(2, 0), "X");
        EXPECT_EQ(sheet.ColType[2], ctXY);
        EXPECT_EQ(sheet.ColUnit[3], XY_LCS_Meters);
        EXPECT_EQ(sheet.Cells(4, 0), "Z");
        EXPECT_EQ(sheet.ColType[4], ctTEXT);
        EXPECT_EQ(sheet.Cells(2, 1), "10.0");
        // Z goes in as text and keeps all its digits, while the coordinates get the short form,
        // such as "10.0".
        EXPECT_EQ(sheet.Cells(4, 1), "1.123456789");
        EXPECT_EQ(sheet.Cells(3, 2), "40.0");
        EXPECT_EQ(sheet.Cells(5, 0), "") << "no G column in plan";
        EXPECT_TRUE(sheet.Modified());
    }
}

TEST_F(DeclusteringReport, BatchModeOnlyLogsTheSummary)
{
    Set_Dialog_Batch_Mode(true);
    TParticles p;
    p.Initialize(XYZG_Particles);
    // One of 3 points is left, so 2 are removed and 2 / 3 gives 66.7%. No sheet is needed in this
    // mode, hence the null.
    EXPECT_TRUE(Show_Declustering_Report(4, false, 1, 1, 3, 1, p, nullptr));
    EXPECT_TRUE(log.Has_Line_Containing("Info: Declustering Summary: Lowest Value, 3 points, 2 (66.7%) removed"));
}
