// The report items' windows offscreen: what OK insists on, the chooser's answer in the file
// edit, and the item title dialog's ampersands.

#include "commands/ui/Playlist_Report_Forms.h"
#include "commands/ui/Playlist_Title_Editor.h"

#include "platform/DialogScript.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "tests/common/When_Shown.h"

#include <gtest/gtest.h>

namespace {

// One form goes through three Next clicks, so the file name and check boxes set in one step carry
// over to the following one.
TEST(Playlist_Report_Forms, CreateReportNeedsAFileAndAKindOfOutput)
{
    TPlaylistReportOptionsFrm form;
    EXPECT_TRUE(form.ImagesBox->isChecked() && form.ReportsBox->isChecked() && form.OpenReportBox->isChecked());
    // In a Qt button text "&&" stands for one literal ampersand; a single one would mark a
    // shortcut letter instead.
    EXPECT_EQ(form.ReportsBox->text(), "Include Reports && Tables");
    EXPECT_TRUE(form.FileNameEdit->isReadOnly());
    {
        TScriptedDialogs answers;
        // The answer is queued before the click because the click itself brings up the message.
        answers.Expect(TDialogKind::dkMessage, "Choose a report filename.", mrOk);
        // Two spaces rather than an empty string: a blank name has to be refused as well.
        form.Set_File_Name("  ");
        form.NextButton->click();
        answers.Verify();
    }
    // Rejected is also the value a QDialog starts with, so this shows that the refused click did
    // not accept the form.
    EXPECT_EQ(form.result(), QDialog::Rejected);
    {
        TScriptedDialogs answers;
        TDialogAnswer chosen;
        chosen.ModalResult = mrOk;
        chosen.Value = "/data/project/Run-Report.docx";
        // Browse uses up this answer; the message queued after it belongs to the later Next click,
        // which gets past the file name check only because a file is now chosen.
        answers.Expect(TDialogKind::dkSaveFile, "Choose Report File", chosen);
        answers.Expect(TDialogKind::dkMessage, "Select at least one output type.", mrOk);
        form.BrowseButton->click();
        EXPECT_EQ(form.File_Name(), "/data/project/Run-Report.docx");
        EXPECT_EQ(form.FileNameEdit->toolTip(), "/data/project/Run-Report.docx");
        // OpenReportBox stays checked, so opening the report does not count as a kind of output.
        form.ImagesBox->setChecked(false);
        form.ReportsBox->setChecked(false);
        form.NextButton->click();
        answers.Verify();
    }
    // One of the two kinds is enough: ImagesBox is still off when the form is accepted.
    form.ReportsBox->setChecked(true);
    form.NextButton->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

TEST(Playlist_Report_Forms, ReportTextNeedsText)
{
    TPlaylistReportTextFrm form;
    {
        TScriptedDialogs answers;
        answers.Expect(TDialogKind::dkMessage, "Enter some report text.", mrOk);
        // Spaces around a line break are not empty, yet they count as no text.
        form.TextMemo->setPlainText(" \n ");
        form.OKButton->click();
        answers.Verify();
    }
    EXPECT_EQ(form.result(), QDialog::Rejected);
    form.TextMemo->setPlainText("Results of the March survey");
    form.OKButton->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

TEST(Playlist_Report_Forms, ItemTitleEditedOrKept)
{
    std::string title = "Maps && Sections";
    // The handler is set up ahead of the call, which returns only once the dialog has been
    // answered.
    When_Shown<TIngredient_Title>([](TIngredient_Title* d) {
        // The stored "&&" reaches the edit as a single "&", so the user sees plain text.
        EXPECT_EQ(d->Ingredient_Name->text(), "Maps & Sections");
        d->Ingredient_Name->setText("Site maps");
        d->OK_Button->click();
    });
    EXPECT_TRUE(Edit_Playlist_Item_Title(title));
    EXPECT_EQ(title, "Site maps");
    When_Shown<TIngredient_Title>([](TIngredient_Title* d) {
        d->Ingredient_Name->setText("Other");
        // The typed text must be dropped here: the call returns false and the title keeps the
        // value from the first round.
        d->Cancel_Button->click();
    });
    EXPECT_FALSE(Edit_Playlist_Item_Title(title));
    EXPECT_EQ(title, "Site maps");
}

TEST(Playlist_Report_Forms, RetitledOrKept)
{
    std::string title = "Grid <1>";
    When_Shown<TPlaylist_Item_Title_Editor>([](TPlaylist_Item_Title_Editor* d) {
        // The old title is shown in a field of its own, angle brackets unchanged, while the
        // replacement is typed into New_Title.
        EXPECT_EQ(d->Current_Title->text(), "Grid <1>");
        d->New_Title->setText("Depth grid");
        d->OK_Button->click();
    });
    EXPECT_TRUE(Retitle_Playlist_Item(title));
    EXPECT_EQ(title, "Depth grid");
    When_Shown<TPlaylist_Item_Title_Editor>([](TPlaylist_Item_Title_Editor* d) {
        d->New_Title->setText("Other");
        d->Cancel_Button->click();
    });
    // False tells the caller that nothing changed, and "Other" never reaches the string passed in.
    EXPECT_FALSE(Retitle_Playlist_Item(title));
    EXPECT_EQ(title, "Depth grid");
}

}  // namespace
