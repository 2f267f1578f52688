/*
 * Drives the land grid dialog with a temporary folder as the shipped one. The fixture sets that
 * folder and fills the land grid table with one row before a dialog is made, since the dialog
 * takes up its settings when constructed. One test switches between shipped and imported files and
 * stores the choice with OK. The other generates new files, first into a refused folder and then
 * into an allowed one, and checks the recorded messages, the settings and the files.
 */
#include "compilers/landsurvey/ui/Gen_Land_Grid_Dialog.h"
#include "coords/QuillGrid.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"
#include "tests/compilers/landsurvey/Land_Grid_Fixture.h"
#include "tests/core/DialogRecorder.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <filesystem>

namespace {

class Gen_Land_Grid_Dialog : public Land_Grid_Env {
protected:
    void SetUp() override
    {
        Land_Grid_Env::SetUp();
        // Set without a trailing slash; the dialog shows it with one and proposes the Custom
        // folder below it.
        dna->VnLandgrid = tmp.dir() + "Shipped";
        Rows({{6, "5S", "69W", 1, -105.05, 39.55, -105.04, 39.56, ""}});
    }
    TDialog_Recorder dialogs;
};

}  // namespace

TEST_F(Gen_Land_Grid_Dialog, ShowsTheSettingsAndSwitchesItsPanels)
{
    TdlgGenLandGrid d;
    EXPECT_EQ(d.lblvnLandGrid->text().toStdString(), tmp.dir() + "Shipped/");
    EXPECT_TRUE(d.rbtnUseVNLandGrid->isChecked());
    EXPECT_EQ(d.edtLandGridFolder->text().toStdString(), tmp.dir() + "Shipped/Custom");
    EXPECT_FALSE(d.pnlLandGridFiles->isEnabled());
    d.rbtnUseImported->click();
    EXPECT_TRUE(d.pnlLandGridFiles->isEnabled());
    EXPECT_FALSE(d.pnlVnLandGrid->isEnabled());
    d.btnOkClick();
    EXPECT_TRUE(Read_Opt_Bool("SYS", "USE_IMPORTED_LANDGRID", false));
    EXPECT_EQ(Read_Opt_String("SYS", "IMPORTED_LANDGRID_FOLDER", ""), tmp.dir() + "Shipped/Custom");
}

TEST_F(Gen_Land_Grid_Dialog, GeneratesIntoAnotherFolderThanTheShippedOne)
{
    TdlgGenLandGrid d;
    d.rbtnUseImported->click();
    // This differs from the shipped folder only in letter case and the final slash, and still
    // counts as the same folder. The refusal comes before any setting is stored.
    d.edtLandGridFolder->setText(QString::fromStdString(tmp.dir() + "SHIPPED"));
    EXPECT_FALSE(d.btnGenerateClick());
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].Text, "You must choose a folder different from Kelvorn's Land Grid files");
    EXPECT_FALSE(Read_Opt_Bool("SYS", "USE_IMPORTED_LANDGRID", false));

    const std::string folder = tmp.dir() + "custom/";
    d.edtLandGridFolder->setText(QString::fromStdString(folder));
    ASSERT_TRUE(d.btnGenerateClick());
    // The recorder keeps the earlier refusal, so the success message is the second entry.
    ASSERT_EQ(dialogs.asked.size(), 2u);
    EXPECT_NE(dialogs.asked[1].Text.find("new files generated from the Land Grid table in the folder:\r\n" + folder),
              std::string::npos);
    EXPECT_TRUE(Read_Opt_Bool("SYS", "USE_IMPORTED_LANDGRID", false));
    EXPECT_EQ(Read_Opt_String("SYS", "IMPORTED_LANDGRID_FOLDER", ""), folder);
    TQuillObj quill;
    // Opening the folder with the grid reader shows that usable files were written, not just that
    // success was reported.
    EXPECT_TRUE(quill.Init(folder));
}
