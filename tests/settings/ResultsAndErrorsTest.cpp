/*
 * These tests cover how messages are turned from HTML into plain text, shown in dialogs, saved to
 * files and written to error logs. Dialogs are answered by a script: a test queues the expected
 * questions with their answers, runs the code, then calls Verify and may look at the questions
 * through Asked. Files are written to a temporary folder and compared as bytes, so byte order
 * marks and line ends count. The abort flag, the batch mode and the write hooks reach beyond a
 * single object, which is why they are put back after use.
 */
#include "Settings_Env.h"

#include "core/Atomic_Output.h"
#include "core/Cancellation.h"
#include "platform/DialogScript.h"
#include "settings/App_State.h"
#include "settings/ui/Devavu.h"
#include "settings/ui/Devavu2.h"
#include "settings/ErrorObj.h"
#include "settings/Text_Lines.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

TEST(Html_Lines, StripHtmlTagsKeepsThePlainText)
{
    struct Case {
        const char* html;
        const char* plain;
    };
    // A paragraph end or a break gives one CRLF, but none is left at the end, and outer blanks and
    // line breaks are trimmed. The entity &amp; passes through undecoded. A tag that is never
    // closed swallows the rest, so "keep <unclosed rest" leaves "keep".
    const Case cases[] = {
        {"<p>one</p><p>two</p>", "one\r\ntwo"},
        {"a&#160;b", "a b"},
        {"x <b>bold</b> y &amp; z", "x bold y &amp; z"},
        {"keep <unclosed rest", "keep"},
        {"\r\n  <P>line<br>next  ", "line\r\nnext"},
    };
    for (const Case& c : cases) EXPECT_EQ(TLst::StripHTMLTags(c.html), c.plain) << c.html;
}

TEST(Html_Lines, ListKeepsHtmlAndAPlainMirror)
{
    // The mirror is declared before the list, so it outlives the list that points to it.
    TVector_Lines mirror;
    mirror.Add("Check:");
    TLst lst;
    lst.Lst = &mirror;
    lst.Add("<b>ok</b>");
    lst.AddLn("");
    lst.AddLn("Table <i>Collars</i>");
    lst.AddLnBr("last");
    lst.LstAddLn();
    EXPECT_EQ(lst.View, (std::vector<std::string>{"<b>ok</b>", "<br>", "<p>Table <i>Collars</i></p>", "last<br>"}));
    // Add continued the mirror's last line, making "Check: ok" out of "Check:", while AddLn and
    // AddLnBr each started a new one. LstAddLn writes to the mirror alone, which is why the mirror
    // has five lines and the list counts four.
    EXPECT_EQ(mirror.Lines, (std::vector<std::string>{"Check: ok", "", "Table Collars", "last", ""}));
    EXPECT_EQ(lst.Count, 4);
    lst.FixLines(3);
    // The entry at index 3 was added without a paragraph; FixLines(3) wraps it and keeps its
    // break.
    EXPECT_EQ(lst.View[3], "<p>last<br></p>");
}

TEST(Html_Lines, ClipboardHtmlFormatCountsUtf8Bytes)
{
    const std::string ascii = Cf_Html_Text("<b>x</b>");
    // The text starts at byte 81, after the header. Its 8 bytes and 2 more that follow it give 81
    // + 8 + 2 = 91, which is both the end offset and the full size.
    EXPECT_EQ(ascii.find("<b>x</b>"), 81u);
    EXPECT_NE(ascii.find("EndFragment:000091\r\n"), std::string::npos);
    EXPECT_EQ(ascii.size(), 91u);
    // These three characters take 5 bytes in UTF-8, so the end is 81 + 5 + 2 = 88. Counting
    // characters would give 86 and cut the fragment short when it is pasted.
    const std::string accented = Cf_Html_Text("\xC3\xA9t\xC3\xA9");
    EXPECT_NE(accented.find("EndFragment:000088\r\n"), std::string::npos);

    Copy_Html_To_Clipboard("plain", "<b>rich</b>");
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->text().toStdString(), "plain");
    EXPECT_NE(data->html().toStdString().find("rich"), std::string::npos);
}

// The viewer and the log state are set up anew for each test. The abort flag is cleared both
// before and after, because a cancelled error message sets it and it would otherwise carry over
// into other tests.
class Results_Viewer : public Settings_Env {
protected:
    void SetUp() override
    {
        Settings_Env::SetUp();
        TLogFile::Reset_Log_Started();
        Create_Devavu(Test_Tables() + "rock.err", tmp.file("config/Vantrel_Log.txt"));
        Clear_Global_Abort();
    }
    void TearDown() override
    {
        Free_Devavu();
        Clear_Global_Abort();
        Settings_Env::TearDown();
    }
};

TEST_F(Results_Viewer, ButtonsFollowTheKindAndLongReportsAreCut)
{
    TScriptedDialogs script;
    // The answers are used in this order. The empty text in the fourth entry puts no condition on
    // the question, and the check on Asked()[3] below looks at its content instead.
    script.Expect(TDialogKind::dkTask, "Delete 3 rows?", mrYes)
        .Expect(TDialogKind::dkTask, "Delete 3 rows?", mrNo)
        .Expect(TDialogKind::dkTask, "Broken", mrCancel)
        .Expect(TDialogKind::dkTask, "", mrOk)
        .Expect(TDialogKind::dkTask, "Partial list...", mrOk);
    EXPECT_TRUE(Html_Confirm("<p>Delete 3 rows?</p>"));
    EXPECT_FALSE(Html_Confirm("<p>Delete 3 rows?</p>"));
    EXPECT_EQ(Show_Html_Message("<p>Broken</p>", mtError), mrCancel);
    // Cancelling an error message does more than close it: it also requests the global abort.
    EXPECT_TRUE(Global_Abort_Requested());
    // 15000 characters is the longest report shown whole. One more, the "b", makes the viewer cut
    // the text there and mark it as a partial list, so the "b" must not appear in the question.
    const std::string exact(15000, 'a');
    EXPECT_EQ(Html_Results(exact), mrOk);
    EXPECT_EQ(script.Asked()[3].Text.find("Partial"), std::string::npos);
    EXPECT_EQ(Html_Results(exact + "b"), mrOk);
    script.Verify();
    // A confirmation and an error message carry two buttons each, while the warning set up below
    // has OK only.
    EXPECT_EQ(script.Asked()[0].CustomButtons.size(), 2u);
    EXPECT_EQ(script.Asked()[2].CustomButtons.size(), 2u);
    EXPECT_EQ(script.Asked()[4].Text.find('b'), std::string::npos);

    TDevavu2 w;
    w.SetDlgType(mtWarning);
    EXPECT_EQ(w.windowTitle().toStdString(), "Warning!");
    EXPECT_EQ(w.Button_Results(), std::vector<TModalResult>{mrOk});
}

TEST_F(Results_Viewer, SavesTextAndHtmlWithAByteOrderMark)
{
    TDevavu2 w;
    w.SetDlgType(mtInformation);
    w.Set_Html("<p>Rows: 3</p>");
    TScriptedDialogs script;
    const std::string txt = tmp.file("r.txt"), html = tmp.file("r.html");
    script.Expect(TDialogKind::dkSaveFile, "", TDialogAnswer{.ModalResult = mrOk, .Value = txt})
        .Expect(TDialogKind::dkSaveFile, "", TDialogAnswer{.ModalResult = mrOk, .Value = html});
    w.mmiSavetAsTextClick();
    w.mmiSaveAsHtmlClick();
    script.Verify();
    // The text form is the stripped report with a CRLF at its end, and the HTML form is the same
    // report inside a page frame. Both start with the three bytes of the UTF-8 mark.
    EXPECT_EQ(Read_Bytes(txt), "\xEF\xBB\xBFRows: 3\r\n");
    EXPECT_EQ(Read_Bytes(html), "\xEF\xBB\xBF<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 3.2//EN\"><html><head><title>Results"
                                "</title></head><body>\r\n<p>Rows: 3</p>\r\n</body>\r\n");
}

TEST_F(Results_Viewer, BatchModeLogsTheReport)
{
    dna->Set_Batch_Mode(true);
    // The script has no entries, so it stands for a user who is not there: neither call below may
    // ask anything. The report goes to the log as plain text with its quotes unchanged, and the
    // message returns mrNone because nobody pressed a button.
    TScriptedDialogs nobody;
    Html_Message_And_Log("<p>The folder has invalid characters in it. \"a*b\"</p>");
    EXPECT_EQ(Show_Html_Message("<p>x</p>", mtWarning), mrNone);
    nobody.Verify();
    dna->Set_Batch_Mode(false);
    EXPECT_NE(Read_Bytes(tmp.file("config/Vantrel_Log.txt")).find("The folder has invalid characters in it. \"a*b\"\r\n"),
              std::string::npos);
}

class Error_Object : public ::testing::Test {
protected:
    std::string Table() const { return Test_Tables() + "rock.err"; }
    TempFolder tmp;
};

// Information is written but not counted. The four that count are the two-argument call, which is
// logged as a warning, then esError, esWarning and esLow. The highest severity stays at esError
// although lower ones follow.
TEST_F(Error_Object, CountsReportsAndKeepsTheHighestSeverity)
{
    TErrorObj e(Table(), tmp.file("ImportError.log"));
    e.SetMode(elmFile);
    e.ReportError(esInformation, "", "note", -1);
    EXPECT_EQ(e.ErrorCount, 0);
    e.ReportError("Row 3", "bad depth");
    EXPECT_EQ(e.ErrorCount, 1);
    e.ReportError(esError, "", "bad", -1);
    // With output to the file only, no dialog is shown and the default answer passed in, mrNo,
    // comes back.
    EXPECT_EQ(e.ReportErrorWReturn(esWarning, "", "w", mbYesNo, mrNo), mrNo);
    e.ReportErrorWReturn(esLow, "", "low", mbYesNo, mrNo);
    EXPECT_EQ(e.ErrorCount, 4);
    EXPECT_EQ(e.HighestSeverity, esError);
    e.LogError(esNone, "none", "none");
    // A number from the table supplies title and text: the log shows "Seven Title" and the lines
    // of entry 7, with the message of this call indented below them.
    e.ReportError(esWarning, "", "see table", 7);
    e.CloseErrFile();
    const std::string log = Read_Bytes(tmp.file("ImportError.log"));
    EXPECT_NE(log.find("Infomation: "), std::string::npos);
    EXPECT_NE(log.find("Warning - Row 3: "), std::string::npos);
    EXPECT_NE(log.find("\r\nbad depth\r\n\r\n"), std::string::npos);
    EXPECT_NE(log.find("Warning - Seven Title: "), std::string::npos);
    EXPECT_NE(log.find("First line of seven.\r\n\r\nLast line of seven.\r\n  see table"), std::string::npos);
    EXPECT_EQ(log.find("none"), std::string::npos);
    EXPECT_EQ(Application_Terminate_Requested(), -1);
}

TEST_F(Error_Object, HideWarningsSendsTheNextReportsToTheFileOnly)
{
    TErrorObj e(Table(), tmp.file("ImportError.log"));
    e.ShowDisableMsgCbx = true;
    e.SetMode(elmScreenAndFile);
    TScriptedDialogs script;
    // The script holds a single answer, with the check box ticked. The second report must
    // therefore go without a dialog, and the mode changes from screen and file to file only.
    script.Expect(TDialogKind::dkTask, "first", TDialogAnswer{.ModalResult = mrOk, .VerificationChecked = true});
    e.ReportError("Import", "first");
    e.ReportError("Import", "second");
    script.Verify();
    EXPECT_TRUE(e.SuppressDlg());
    EXPECT_EQ(e.Mode(), elmFile);
    // With hide already true, the hideable message returns mrOk at once; no answer is scripted for
    // it.
    bool hide = true;
    EXPECT_EQ(Message_Dlg_Hideable("t", "m", mtWarning, {mbOK}, 0, -1, -1, "", true, hide), mrOk);
    e.CloseErrFile();
    EXPECT_NE(Read_Bytes(tmp.file("ImportError.log")).find("second"), std::string::npos);
}

TEST_F(Error_Object, OldLogsAreKeptAndEmptyLogsLeaveNoFile)
{
    const std::string log = tmp.file("ImportError.log");
    {
        // The object lives in a block of its own so that its destructor has run before the folder
        // is examined. Nothing was reported, so no log may remain.
        TErrorObj e(Table(), log);
        e.SetMode(elmFile);
        e.CloseErrFile();
    }
    EXPECT_FALSE(std::filesystem::exists(log));

    Write_Bytes(log, "old report");
    // Number 0000 is taken, so the old report has to move to 0001 and leave the older file
    // untouched.
    Write_Bytes(tmp.file("ImportError0000.log"), "older");
    {
        TErrorObj e(Table(), log);
        e.SetMode(elmFile);
        // There is no CloseErrFile here: the end of the block alone must leave the report complete
        // on disk.
        e.ReportError("c", "new report");
    }
    EXPECT_EQ(Read_Bytes(tmp.file("ImportError0001.log")), "old report");
    EXPECT_EQ(Read_Bytes(tmp.file("ImportError0000.log")), "older");
    EXPECT_NE(Read_Bytes(log).find("new report"), std::string::npos);

    // An empty log holds nothing worth keeping, so it must not be moved to number 0002.
    Write_Bytes(log, "");
    {
        TErrorObj e(Table(), log);
        e.SetMode(elmScreenAndFile);
        e.SetMode(elmNone);
    }
    EXPECT_FALSE(std::filesystem::exists(tmp.file("ImportError0002.log")));
}

TEST_F(Error_Object, ErrorTextOfTheTable)
{
    std::string title;
    // Number 0 stands for no table entry, and the caller's own text comes back unchanged. Entry 8
    // adds a title but no text of its own, so only the indented message is returned. For an
    // unknown number such as 99 the text names both the number and the table file.
    EXPECT_EQ(Get_Error_Text(0, "special", title, Table()), "special");
    EXPECT_EQ(title, "Undefined Error");
    EXPECT_EQ(Get_Error_Text(8, "s", title, Table()), "  s");
    EXPECT_EQ(title, "Eight");
    EXPECT_EQ(Get_Error_Text(99, "s", title, Table()),
              "Error # 99 not defined within error table file (" + Table() + ").\r\ns\r\n Please contact Kelvorn.");
    Get_Error_Text(3, "s", title, tmp.file("missing.err"));
    EXPECT_EQ(title, "Error File Inaccessable");

    TErrorObj e(Table(), tmp.file("E.log"));
    e.SetMode(elmFile);
    e.ReportError(esCatastrophic, "", "fatal", -1);
    // Only the catastrophic severity asks the program to end; after the lesser ones in the
    // counting test the value is still -1.
    EXPECT_EQ(Application_Terminate_Requested(), 1);
}

}  // namespace

TEST_F(Results_Viewer, AFailedSaveIsShownAndKeepsTheOldFile)
{
    TDevavu2 w;
    w.SetDlgType(mtInformation);
    w.Set_Html("<p>Rows: 3</p>");
    const std::string txt = tmp.file("r.txt");
    Write_Bytes(txt, "old");
    TAtomic_Write_Hooks hooks;
    // The new content reaches its final name by a rename, so failing that step tests the last
    // moment at which the old file could be lost.
    hooks.Rename = [](const std::string&, const std::string&) { return EIO; };
    Set_Atomic_Write_Hooks(hooks);
    TScriptedDialogs script;
    script.Expect(TDialogKind::dkSaveFile, "", TDialogAnswer{.ModalResult = mrOk, .Value = txt})
        .Expect(TDialogKind::dkMessage, "Cannot write file \"" + txt + "\"", mrOk);
    w.mmiSavetAsTextClick();
    TLst list;
    list.AddLn("x");
    // The list reports the same failure by an exception, while the viewer above catches it and
    // shows a message.
    EXPECT_THROW(list.SaveToFile(txt), EFCreateError);
    // The hooks act on all atomic writes, so they are removed as soon as the two failing saves are
    // done.
    Set_Atomic_Write_Hooks({});
    script.Verify();
    EXPECT_EQ(Read_Bytes(txt), "old");
}
