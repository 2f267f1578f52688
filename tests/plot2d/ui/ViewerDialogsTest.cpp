// The viewer's small dialogs: their validation messages, what OK returns, and the new-borehole
// settings that Cancel leaves alone.

#include "platform/DialogScript.h"
#include "plot2d/GPrime.h"
#include "plot2d/ZbObjectFactory.h"
#include "plot2d/ui/Viewer_Dialogs.h"
#include "settings/DimSet.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"
#include "coords/CoordSettingsKeys.h"
#include "settings/ui/File_Edit.h"
#include "tests/common/When_Shown.h"
#include "tests/plot2d/ui/Viewer_Env.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace {

// The base class opens a project whose settings file starts with the text given here. GoogleTest
// builds a new fixture for each test, so settings stored by one test do not reach the next.
class Viewer_Dialogs : public Viewer_Env {
protected:
    // ELEV_TYPE=1 is what makes the fixed elevation button start checked, and DEPTH=300 is the
    // value that Cancel must keep.
    Viewer_Dialogs() : Viewer_Env("[ADD_BOREHOLE]\nELEV_TYPE=1\nELEVATION=12.5\nDEPTH=300\n") {}
};

// The dialog must own a button box holding that standard button. Both lookups give null otherwise,
// and nothing here checks for it.
void Press(QDialog* d, QDialogButtonBox::StandardButton b)
{
    d->findChild<QDialogButtonBox*>()->button(b)->click();
}

}  // namespace

TEST_F(Viewer_Dialogs, NewBoreholeOptionsAreStoredOnOkAndLeftAloneOnCancel)
{
    When_Shown<TNewBHDlg>([](TNewBHDlg* d) {
        EXPECT_TRUE(d->FixedElevationRb->isChecked());
        d->NoneRb->setChecked(true);
        d->TotalDepthEd->setText("50");
        Press(d, QDialogButtonBox::Cancel);
    });
    EXPECT_FALSE(Edit_New_Borehole_Options());
    // The fallback of 0 differs from the expected 1, so a lost key would fail the test too.
    EXPECT_EQ(Read_Opt_Int("ADD_BOREHOLE", "ELEV_TYPE", 0), 1);
    EXPECT_DOUBLE_EQ(Read_Opt_Float("ADD_BOREHOLE", "DEPTH", 0), 300);

    When_Shown<TNewBHDlg>([](TNewBHDlg* d) {
        d->NoneRb->setChecked(true);
        d->TotalDepthEd->setText("50");
        Press(d, QDialogButtonBox::Ok);
    });
    EXPECT_TRUE(Edit_New_Borehole_Options());
    // The choice of NoneRb is stored as 2.
    EXPECT_EQ(Read_Opt_Int("ADD_BOREHOLE", "ELEV_TYPE", 0), 2);
    EXPECT_DOUBLE_EQ(Read_Opt_Float("ADD_BOREHOLE", "DEPTH", 0), 50);
}

TEST_F(Viewer_Dialogs, TableNamesClipRectangleAndExtentsAnswerWithTheirMessages)
{
    TScriptedDialogs dialogs;
    TNewTableFrm t("Polygon", {"Site", "Wells"});
    EXPECT_EQ(t.windowTitle(), "New Polygon Table");
    // Blanks alone count as no name.
    t.TablenameEd->setText("   ");
    dialogs.Expect(TDialogKind::dkMessage, "Enter a valid table name.", mrOk);
    EXPECT_FALSE(t.OkBtnClick());
    // The name is trimmed and compared without regard to case, so " site " collides with "Site".
    // After Yes the edit keeps the typed spelling, "site".
    t.TablenameEd->setText(" site ");
    dialogs.Expect(TDialogKind::dkMessage, "Do you want to overwrite an existing table?", mrNo);
    EXPECT_FALSE(t.OkBtnClick());
    dialogs.Expect(TDialogKind::dkMessage, "Do you want to overwrite an existing table?", mrYes);
    EXPECT_TRUE(t.OkBtnClick());
    EXPECT_EQ(t.TablenameEd->text(), "site");
    // Must be queued before Ask_New_Table_Name, which blocks until its dialog closes.
    When_Shown<TNewTableFrm>([](TNewTableFrm* d) {
        d->TablenameEd->setText("Wells");
        Press(d, QDialogButtonBox::Ok);
    });
    dialogs.Expect(TDialogKind::dkMessage, "overwrite", mrYes);
    // The name goes in as the suggestion and comes back as the answer, and exists reports that a
    // listed table was chosen.
    std::string name = "Poly1";
    bool exists = false;
    EXPECT_TRUE(Ask_New_Table_Name("Polygon", name, {"Site", "Wells"}, exists));
    EXPECT_EQ(name, "Wells");
    EXPECT_TRUE(exists);

    // A rectangle that only touches the given bounds is refused.
    TClipVNZFrm c(0, 0, 100, 50);
    c.XMinRe->setText("100");
    dialogs.Expect(TDialogKind::dkMessage, "The clipping rectangle does not include the original coordinates.", mrOk);
    EXPECT_FALSE(c.OkBtnClick());
    // With a right bound of 100, a left edge of 99 leaves a strip one unit wide, which is enough
    // to be accepted.
    c.XMinRe->setText("99");
    EXPECT_TRUE(c.OkBtnClick());
    EXPECT_DOUBLE_EQ(c.xmin, 99);

    TGPrime doc;
    TZbObjectFactory::Save_Line(&doc, 0, LType{psSolid, 1, 0, 0}, 10, 20, 110, 70, true);
    // With a section as the diagram type, the project button is disabled.
    doc.Header().Diagram = zbSection;
    TZbBoundsFrm b(0, 0, 1, 1, &doc);
    EXPECT_FALSE(b.ProjectBtn->isEnabled());
    // Stepping down from 0 leaves both margins at 0, never negative.
    b.UpDownClick(-5);
    EXPECT_DOUBLE_EQ(b.LeftMarginEd->value(), 0);
    EXPECT_DOUBLE_EQ(b.TopMarginEd->value(), 0);
    b.RescanBtnClick();
    ASSERT_TRUE(b.OkBtnClick());
    EXPECT_DOUBLE_EQ(b.XMin, 10);
    EXPECT_DOUBLE_EQ(b.YMax, 70);
    // The margins are percentages of the item extents, 10 to 110 by 20 to 70. Ten percent of the
    // width 100 gives 10 - 10 = 0 for XMin, and ten percent of the height 50 gives 20 - 5 = 15 for
    // YMin. The rescan must follow the margin change to pick it up.
    b.UpDownClick(10);
    b.RescanBtnClick();
    ASSERT_TRUE(b.OkBtnClick());
    EXPECT_DOUBLE_EQ(b.XMin, 0);
    EXPECT_DOUBLE_EQ(b.YMin, 15);
    b.XMaxEd->setText("-5");
    dialogs.Expect(TDialogKind::dkMessage, "The West extent must be less than the East extent.", mrOk);
    EXPECT_FALSE(b.OkBtnClick());
    // Repairs the east side first, so that the check gets past west and east and reaches south and
    // north.
    b.XMaxEd->setText("500");
    b.YMinEd->setText("900");
    dialogs.Expect(TDialogKind::dkMessage, "The South extent must be less than the North extent.", mrOk);
    EXPECT_FALSE(b.OkBtnClick());
    dialogs.Verify();
}

TEST_F(Viewer_Dialogs, NewSubsiteAndTheCoordinateProjection)
{
    TDimSet dims;
    When_Shown<TdlgNewSubsite>([](TdlgNewSubsite* d) {
        d->Name_Edit->setText("  North Field ");
        // A minimum of 500 above a maximum of 100 is refused through the status label, not through
        // a message box, and the dialog stays open for the correction.
        d->Min_Edits[0]->setText("500");
        d->Max_Edits[0]->setText("100");
        EXPECT_FALSE(d->OkBtnClick());
        EXPECT_FALSE(d->Status_Label->isHidden());
        d->Max_Edits[0]->setText("900");
        Press(d, QDialogButtonBox::Ok);
    });
    std::string name = "New";
    TdlgNewSubsite s;
    ASSERT_TRUE(s.Execute(dims, name));
    // The name comes back trimmed, and the blank inside it is kept.
    EXPECT_EQ(name, "North Field");
    EXPECT_DOUBLE_EQ(dims.X.Min, 500);
    EXPECT_DOUBLE_EQ(dims.X.Max, 900);

    // Without the vertical group the Z units of the settings' projection stay.
    TUnitz stored;
    // Metres are stored first so that the first dialog has a value to preserve and the second one
    // a value to replace.
    stored.XY_Units = XY_DD;
    stored.Z_Units = Linear_Meters;
    Write_Unitz_To_Settings(nullptr, "VN2D_PROJ", "", stored);
    TfrCoordProj p;
    p.Initialize(false);
    EXPECT_TRUE(p.gbVertical->isHidden());
    p.OkBtnClick();
    EXPECT_EQ(p.GetProjSystem().Z_Units, Linear_Meters);
    TfrCoordProj q;
    q.Initialize(true);
    q.rbVFeet->setChecked(true);
    q.OkBtnClick();
    EXPECT_EQ(q.GetProjSystem().Z_Units, Linear_Feet);
    // OK also writes the choice back to the settings, so feet now replace the stored metres.
    EXPECT_EQ(Read_Unitz_From_Settings("VN2D_PROJ", "").Z_Units, Linear_Feet);
}
