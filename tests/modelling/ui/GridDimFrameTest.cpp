// The grid dimensions frame and dialog: node counts after each edit, the refused OK, and the
// dialog as the window of the grid sizing.

#include "modelling/ui/GridDimFrame.h"

#include "core/Conversions.h"
#include "platform/DialogScript.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Checks that the grid dimensions frame recounts nodes as its fields are edited, and that the
// dialog hands edits back only when OK accepts them. The first two tests drive the widgets
// directly; the last runs the dialog modally and operates it from a timer. The fixture pins the
// number format, since texts such as "1,000" depend on it, and restores it afterwards.
class GridDimFrame : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved = User_Format;
        Set_User_Format(Fixed_Format);
    }
    void TearDown() override { Set_User_Format(saved); }
    TFormatSettings saved;
};

}  // namespace

TEST_F(GridDimFrame, CountsFollowTheEdits)
{
    TGridDimensions f;
    // Minimum, maximum, spacing and node count for X, then for Y. The counts go in as 0 and are
    // worked out: 1000 / 10 + 1 = 101, 50 / 5 + 1 = 11, and 101 * 11 = 1,111.
    f.Show_Block({0, 1000, 10, 0, 0, 50, 5, 0});
    EXPECT_EQ(f.XMax->text().toStdString(), "1,000");
    EXPECT_EQ(f.XNodes->text().toStdString(), "101");
    EXPECT_EQ(f.YNodes->text().toStdString(), "11");
    EXPECT_EQ(f.TotalNodes->text().toStdString(), "1,111");
    f.XSpacing->setText("");
    EXPECT_EQ(f.XNodes->text().toStdString(), "0");
    EXPECT_EQ(f.TotalNodes->text().toStdString(), "0");
    // A zero spacing cannot be divided by, so the count shows 0, as it does for an empty field.
    f.XSpacing->setText("0");
    EXPECT_EQ(f.XNodes->text().toStdString(), "0");
    f.XSpacing->setText("100");
    EXPECT_EQ(f.XNodes->text().toStdString(), "11");
    EXPECT_EQ(f.TotalNodes->text().toStdString(), "121");
}

TEST_F(GridDimFrame, OkTakesOnlyValidEdits)
{
    TScriptedDialogs dialogs;
    TGridSizeDialog d;
    EXPECT_EQ(d.windowTitle().toStdString(), "Grid Dimensions");
    d.Block = {1, 2, 1, 2, 1, 2, 1, 2};
    d.GridDims->Show_Block(d.Block);
    d.GridDims->YSpacing->setText("abc");
    dialogs.Expect(TDialogKind::dkMessage, "'abc' is not a valid number (Y-Spacing).", mrOk);
    d.OK_Click();
    // A refused OK leaves the dialog open with no result, and Block keeps its old spacing.
    EXPECT_EQ(d.result(), 0);
    EXPECT_EQ(d.Block.Y_Spacing, 1);
    d.GridDims->YSpacing->setText("0.5");
    d.OK_Click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.Block.Y_Spacing, 0.5);
    EXPECT_EQ(d.Block.Y_Nodes, 2);
    dialogs.Verify();
}

// Installed by Install_Modelling_UI: with windows available and no scripted answers, the grid
// sizing opens this dialog.
TEST_F(GridDimFrame, RunsModallyAndCancelLeavesTheBlock)
{
    blok_type b{0, 100, 10, 11, 0, 50, 10, 6};
    // Run_Grid_Size_Dialog blocks until the dialog closes, so the clicks are queued first and run
    // inside its event loop.
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<TGridSizeDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->GridDims->XSpacing->setText("20");
        d->OKButton->click();
    });
    EXPECT_EQ(Run_Grid_Size_Dialog(b), mrOk);
    EXPECT_EQ(b.X_Spacing, 20);
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<TGridSizeDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->GridDims->XSpacing->setText("50");
        d->CancelButton->click();
    });
    EXPECT_EQ(Run_Grid_Size_Dialog(b), mrCancel);
    // The 50 typed before Cancel is dropped; 20 is left from the accepted run.
    EXPECT_EQ(b.X_Spacing, 20);
}
