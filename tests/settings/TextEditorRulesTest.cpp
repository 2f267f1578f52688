// What the text editor computes without its window: the bracket re-indenter, the save filter,
// the close decision, the saved bytes and the mail arguments.

#include "tests/core/TempFolder.h"

#include "platform/DialogScript.h"
#include "platform/Exceptions.h"
#include "settings/Text_Editor_Rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(TextEditorRules, BracketedTextIsIndentedByLevel)
{
    struct Case {
        const char* text;
        const char* formatted;
    };
    // In the GEOGCS row DATUM follows one open bracket and gets two blanks, SPHEROID follows two
    // and gets four, and PRIMEM is back at two after "]]". A comma before a blank or a digit does
    // not break the line. Text ending in "]]" gains a final line break, while "Y[2]" does not.
    const Case cases[] = {
        {"a,b", "a,\n  b"},
        {"plain text without breaks", "plain text without breaks"},
        {"a, b", "a, b"},
        {"GEOGCS[\"WGS 84\",DATUM[\"D\",SPHEROID[\"S\",6378137]],PRIMEM[\"G\",0]]",
         "GEOGCS[\"WGS 84\",\n  DATUM[\"D\",\n    SPHEROID[\"S\",6378137]],\n  PRIMEM[\"G\",0]]\n"},
        {"X[1],Y[2]", "X[1],\nY[2]"},
        {"A[B[1]],,", "A[B[1]],\n,"},
        {"]]", "]]\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(Format_Bracketed_Text(c.text), c.formatted) << c.text;
}

TEST(TextEditorRules, SaveFilterFollowsTheExtension)
{
    // A foreign extension gets its own entry in front of the standard two; "txt" is already among
    // them and is not repeated.
    TText_Save_Filter f = Text_Save_Filter("/p/table.csv");
    EXPECT_EQ(f.Default_Ext, "csv");
    EXPECT_EQ(f.Filter, "csv|*.csv|Text Files (*.txt)|*.txt|All Files (*.*)|*.*");
    f = Text_Save_Filter("Report.txt");
    EXPECT_EQ(f.Default_Ext, "txt");
    EXPECT_EQ(f.Filter, "Text Files (*.txt)|*.txt|All Files (*.*)|*.*");
    f = Text_Save_Filter("run.VnPlaylist");
    EXPECT_EQ(f.Default_Ext, "VnPlaylist");
    // Searching backwards from position 0 can match only at the start, so this checks the first
    // entry.
    EXPECT_EQ(f.Filter.rfind("Kelvorn Command Language (*.VnPlaylist)|*.VnPlaylist|", 0), 0u);
    // An extension of 120 letters is cut to 99.
    f = Text_Save_Filter("notes." + std::string(120, 'e'));
    EXPECT_EQ(f.Default_Ext.size(), 99u);
}

TEST(TextEditorRules, CloseDecisionFollowsTheSavePrompt)
{
    TScriptedDialogs script;
    // The answers are scripted before each call, so no dialog has to be shown to a user.
    TSaveOpts opts = soShowReminders;
    int saves = 0;
    // The save callback returns true when the user cancelled, so false stands for a completed
    // save.
    auto save_ok = [&] {
        ++saves;
        return false;
    };
    auto save_cancelled = [&] {
        ++saves;
        return true;
    };
    EXPECT_TRUE(Editor_Can_Close(false, "", "report", opts, save_ok)) << "unmodified: no question";
    script.Expect(TDialogKind::dkMessage, "Do you want to save changes to the untitled report?", mrCancel);
    EXPECT_FALSE(Editor_Can_Close(true, "", "report", opts, save_ok));
    script.Expect(TDialogKind::dkMessage, "untitled report", mrYes);
    EXPECT_FALSE(Editor_Can_Close(true, "", "report", opts, save_cancelled)) << "a cancelled save keeps it open";
    script.Expect(TDialogKind::dkMessage, "untitled report", mrYes);
    EXPECT_TRUE(Editor_Can_Close(true, "", "report", opts, save_ok));
    script.Expect(TDialogKind::dkMessage, "untitled report", mrNo);
    EXPECT_TRUE(Editor_Can_Close(true, "", "report", opts, save_ok));
    // Two of the answers were Yes; Cancel, No and the unmodified text must not have called a save.
    EXPECT_EQ(saves, 2);
    script.Verify();
}

TEST(TextEditorRules, SavedTextIsUtf8WithAByteOrderMarkAndAFailureNamesTheFile)
{
    TempFolder tmp;
    const std::string file = tmp.file("out.txt");
    Save_Editor_Lines(file, {"Grüße", "line 2"});
    // The literal is split before "e" because a hexadecimal escape would otherwise take that
    // letter as another digit. The last line also ends with a carriage return and line feed.
    EXPECT_EQ(Read_Bytes(file), "\xEF\xBB\xBFGr\xC3\xBC\xC3\x9F" "e\r\nline 2\r\n");
    try {
        // The folder does not exist and is not created, so the save has to raise.
        Save_Editor_Lines(tmp.file("missing/out.txt"), {"x"});
        FAIL() << "no error";
    } catch (const EFCreateError& e) {
        EXPECT_NE(e.Message().find("missing/out.txt"), std::string::npos);
    }
}

TEST(TextEditorRules, MailGoesToTheDesktopsMailProgramAsArguments)
{
    // Subject and body are separate list elements, so the semicolon and the quotes pass through
    // unchanged and need no escaping.
    EXPECT_EQ(Mail_Arguments("Report; rm -rf", "body \"quoted\""),
              (std::vector<std::string>{"--utf8", "--subject", "Report; rm -rf", "--body", "body \"quoted\""}));
}
