// The one save prompt: who is asked, the question's text and buttons, and what "No to All"
// leaves in the caller's options.

#include "platform/DialogScript.h"
#include "settings/Save_Changes.h"

#include <gtest/gtest.h>

#include <string>

TEST(SaveChanges, QuestionTexts)
{
    // "Untitled" is found in any letter case and anywhere in the file name, as in "my-UNTITLED-2".
    // The option soSkipUntitled switches this test off, so even a plain "untitled" gives false.
    EXPECT_TRUE(Save_Changes_Untitled("/data/Untitled.txt", soShowReminders));
    EXPECT_TRUE(Save_Changes_Untitled("my-UNTITLED-2", 0));
    EXPECT_FALSE(Save_Changes_Untitled("/untitled/a.txt", 0)) << "only the name counts, not the folder";
    EXPECT_FALSE(Save_Changes_Untitled("untitled", soSkipUntitled));
    EXPECT_EQ(Save_Changes_Question("untitled", "report", true), "Do you want to save changes to the untitled report?");
    // Quotes within the path are doubled, because the path itself is shown between quotes.
    EXPECT_EQ(Save_Changes_Question("/d/say \"hi\".txt", "report", false),
              "Do you want to save changes to the report\n\n\"/d/say \"\"hi\"\".txt\"?");
    EXPECT_EQ(Save_Changes_Question("/d/a.txt", "", false), "Do you want to save changes\n\n\"/d/a.txt\"?");
    EXPECT_EQ(Save_Changes_Question("untitled", "", true), "Do you want to save changes?");
}

TEST(SaveChanges, WhoIsAskedAndWhatNoToAllLeaves)
{
    TScriptedDialogs script;
    TSaveOpts opts = 0;
    // An untitled file would be asked about even with no options set; a titled one needs
    // soShowReminders.
    EXPECT_EQ(Confirm_Save_Changes("/Data/a.txt", "report", 0, opts), mrNo) << "titled, no reminders: no question";

    opts = soShowReminders;
    script.Expect(TDialogKind::dkMessage, "Do you want to save changes to the untitled report?", mrYes);
    EXPECT_EQ(Confirm_Save_Changes("untitled", "report", 0, opts), mrYes);
    const TDialogQuestion& q = script.Asked().back();
    EXPECT_EQ(q.Caption, "Save warning ...");
    EXPECT_EQ(q.DlgType, mtConfirmation);
    EXPECT_EQ(q.Buttons, mbYesNoCancel);
    EXPECT_EQ(q.DefaultResult, mrNo);

    opts = soShowReminders | soShowAllOpt;
    script.Expect(TDialogKind::dkMessage, "/Data/a.txt", mrNoToAll);
    EXPECT_EQ(Confirm_Save_Changes("/Data/a.txt", "report", 0, opts), mrNo);
    EXPECT_TRUE(script.Asked().back().Buttons.Contains(mbNoToAll));
    // The caller gets a plain mrNo, and the choice is remembered in opts: soShowReminders is
    // removed, which silences titled files, and soSkipUntitled is added, which silences untitled
    // ones. soShowAllOpt stays. The caller must pass the same variable again for this to last.
    EXPECT_EQ(opts, static_cast<TSaveOpts>(soShowAllOpt | soSkipUntitled));
    // Afterwards nothing is asked, titled or untitled.
    EXPECT_EQ(Confirm_Save_Changes("/Data/b.txt", "report", 0, opts), mrNo);
    EXPECT_EQ(Confirm_Save_Changes("untitled", "report", 0, opts), mrNo);

    opts = soShowReminders;
    script.Expect(TDialogKind::dkMessage, "save changes", mrCancel);
    EXPECT_EQ(Confirm_Save_Changes("/Data/a.txt", "report", 0, opts), mrCancel);
    script.Verify();
}

TEST(SaveChanges, BatchModeAnswersNo)
{
    Set_Dialog_Batch_Mode(true);
    // With these options an untitled file would normally be asked about, so the mrNo below comes
    // from the batch mode.
    TSaveOpts opts = soShowReminders;
    EXPECT_EQ(Confirm_Save_Changes("untitled", "datasheet", 0, opts), mrNo);
    Set_Dialog_Batch_Mode(false);
}
