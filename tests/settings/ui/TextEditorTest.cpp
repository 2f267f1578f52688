// The text editor frame and the Edit Dialog offscreen: the actions, saving (and a failed save),
// the shared close prompt, the keys, printing to a PDF that qpdf and pdftotext read, and the
// procedures that open the dialog.

#include "tests/settings/Settings_Env.h"

#include "platform/DialogScript.h"
#include "settings/ui/Edit_Text_Dialog.h"
#include "settings/ui/Text_Editor_Frame.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

#include "tests/common/When_Shown.h"
#include "tests/common/Outside_Tools.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Returns what the command writes to standard output. A pipe that could not be opened gives an
// empty string, and the exit status is dropped, so callers judge by the text.
std::string Shell_Output(const std::string& command)
{
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    // fgets reads at most 4095 characters at a time; a longer line simply arrives in several
    // pieces that are joined again.
    char buf[4096];
    while (pipe && std::fgets(buf, sizeof buf, pipe.get())) out += buf;
    return out;
}

// Hands the key press straight to the frame's handler, without focus or an event loop. The result
// tells whether the frame took the key as one of its own commands.
bool Key(TTextEditorFrame& f, int key, Qt::KeyboardModifiers mods)
{
    QKeyEvent e(QEvent::KeyPress, key, mods);
    return f.MemoKeyDown(&e);
}

// The answer of a file dialog closed with OK on the given name.
TDialogAnswer Chosen(const std::string& file)
{
    TDialogAnswer a;
    a.ModalResult = mrOk;
    a.Value = file;
    return a;
}

class Text_Editor : public Settings_Env {};

}  // namespace

TEST_F(Text_Editor, AFreshFrameAndItsActions)
{
    TTextEditorFrame f;
    EXPECT_EQ(f.SaveOpts, static_cast<TSaveOpts>(soShowReminders));
    EXPECT_EQ(f.ReportDescriptor, "report");
    EXPECT_EQ(f.Filename(), "Report.txt");
    EXPECT_EQ(f.Mode(), femList);
    EXPECT_FALSE(f.Modified);
    EXPECT_TRUE(f.Word_Wrap_->isChecked());
    struct Case {
        QAction* action;
        const char* caption;
        const char* shortcut;
        int image;
    };
    const Case cases[] = {
        {f.Save_Action_, "&Save as", "Ctrl+S", 1},     {f.Print_Action_, "Print", "Ctrl+P", 20},
        {f.Mail_Action_, "Mail To", "", 99},            {f.Exit_Action_, "E&xit", "", 146},
        {f.Copy_All_Action_, "Copy &All", "", 24},      {f.SearchFindNext1, "Find &Next", "F3", 735},
        {f.Font_Action_, "&Font", "Ctrl+A", 560},       {f.Smaller_Action_, "&Smaller", "", 618},
    };
    // An empty shortcut text means the action has none. No expected image number is 0, the value
    // toInt gives for a property that was never set, so a missing property fails too.
    for (const Case& c : cases) {
        EXPECT_EQ(c.action->text(), c.caption);
        EXPECT_EQ(c.action->shortcut().toString(), c.shortcut) << c.caption;
        EXPECT_EQ(c.action->property("ImageIndex").toInt(), c.image) << c.caption;
    }
    // This comes after the table because it changes what the table checks: the exit caption turns
    // from "E&xit" to "&Close" and the save action disappears.
    f.SetCloseBtn();
    EXPECT_EQ(f.Exit_Action_->text(), "&Close");
    EXPECT_FALSE(f.Save_Action_->isVisible());
    f.Add("one");
    f.Add("two");
    EXPECT_TRUE(f.Modified);
    EXPECT_EQ(f.Lines(), (std::vector<std::string>{"one", "two"}));
    // Add leaves the cursor behind the last character. Position and size can be compared directly
    // because the text is plain ASCII.
    EXPECT_EQ(f.Memo->textCursor().position(), static_cast<int>(f.Text().size()));
}

TEST_F(Text_Editor, SaveWritesUtf8AndAFailedSaveChangesNothing)
{
    TTextEditorFrame f;
    std::vector<std::string> names;
    f.OnFilenameChange = [&](const std::string& n) { names.push_back(n); };
    f.SetFilename(tmp.file("table.csv"));
    f.InitialDir = tmp.dir();
    f.SetLines({"a,b", "1,2"});
    ASSERT_TRUE(f.Modified);

    TScriptedDialogs script;
    // The dialog is answered with a file in a folder that was not created, so the failure comes
    // from the write and not from the dialog. The error message is therefore the second question
    // asked.
    script.Expect(TDialogKind::dkSaveFile, "Save report as ...", Chosen(tmp.file("missing/out.csv")));
    script.Expect(TDialogKind::dkMessage, "out.csv", mrOk);
    f.Save_Action_Execute();
    // rfind with position 0 is a starts-with test. The csv filter comes first and csv is the
    // default extension, in line with the current name table.csv.
    EXPECT_EQ(script.Asked()[0].Filter.rfind("csv|*.csv|", 0), 0u);
    EXPECT_EQ(script.Asked()[0].DefaultExt, "csv");
    EXPECT_EQ(script.Asked()[0].InitialDir, tmp.dir());
    EXPECT_EQ(script.Asked()[1].DlgType, mtError) << "the write error is reported";
    EXPECT_EQ(f.Filename(), tmp.file("table.csv")) << "and nothing else happens";
    EXPECT_TRUE(f.Modified);

    script.Expect(TDialogKind::dkSaveFile, "", Chosen(tmp.file("out.csv")));
    f.Save_Action_Execute();
    // The file starts with the UTF-8 byte order mark and ends every line, the last included, with
    // \r\n. The literal is split after \xBF because the "a" that follows would be read as one more
    // hex digit.
    EXPECT_EQ(Read_Bytes(tmp.file("out.csv")), "\xEF\xBB\xBF" "a,b\r\n1,2\r\n");
    EXPECT_EQ(f.Filename(), tmp.file("out.csv"));
    EXPECT_EQ(names.back(), tmp.file("out.csv"));
    EXPECT_FALSE(f.Modified);

    // The save above cleared Modified and Add sets it again. In playlist mode the next save must
    // leave it set, since Show_Text_Lines_Modal reports a change to its caller.
    f.SetMode(femPlaylist);
    f.Add("3,4");
    script.Expect(TDialogKind::dkSaveFile, "", Chosen(tmp.file("out.csv")));
    f.Save_Action_Execute();
    EXPECT_TRUE(f.Modified) << "a playlist stays modified for its modal caller";
    script.Verify();
}

TEST_F(Text_Editor, TwoFramesOfOneHostShareTheirPromptOptions)
{
    TTextEditorFrame a, b;
    a.Add("x");
    b.Add("y");
    b.ReportName = tmp.file("b.txt");
    // Both frames are given this same variable, and it carries the No to All answer from the first
    // to the second. Only one message is scripted, so a second question would have no answer.
    TSaveOpts host = soShowReminders | soShowAllOpt;
    TScriptedDialogs script;
    script.Expect(TDialogKind::dkMessage, "Do you want to save changes to the untitled report?", mrNoToAll);
    bool can_close = false;
    a.FrmCloseQuery(can_close, host);
    EXPECT_TRUE(can_close);
    b.FrmCloseQuery(can_close, host);
    EXPECT_TRUE(can_close) << "after No to All the second closes without asking";
    script.Verify();

    TTextEditorFrame c;
    c.Add("z");
    script.Expect(TDialogKind::dkMessage, "untitled report", mrCancel);
    // This frame closes with its own options instead of the host's, so it asks although the host
    // has already been told No to All.
    c.FormCloseQuery(can_close);
    EXPECT_FALSE(can_close);
    // Yes leads on to the save dialog. Cancelling there has to count as not saved, otherwise the
    // window would close and the text would be lost.
    script.Expect(TDialogKind::dkMessage, "untitled report", mrYes);
    script.Expect(TDialogKind::dkSaveFile, "", mrCancel);
    c.FormCloseQuery(can_close);
    EXPECT_FALSE(can_close) << "a cancelled save keeps the window open";
    script.Verify();
}

TEST_F(Text_Editor, KeysWrapFontsAndSearch)
{
    TTextEditorFrame f;
    f.SetText("GEOGCS[\"G\",DATUM[\"D\",1]]");
    // Ctrl+J lays the text out afresh: the nested DATUM goes on a line of its own, indented by two
    // spaces, and the text gets a final line break.
    EXPECT_TRUE(Key(f, Qt::Key_J, Qt::ControlModifier));
    EXPECT_EQ(f.Text(), "GEOGCS[\"G\",\n  DATUM[\"D\",1]]\n");
    EXPECT_FALSE(Key(f, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier)) << "only Ctrl alone";
    EXPECT_FALSE(Key(f, Qt::Key_Q, Qt::ControlModifier));

    f.Word_Wrap_->trigger();
    EXPECT_FALSE(f.Word_Wrap());
    EXPECT_FALSE(f.Word_Wrap_->isChecked());
    // Without wrapping, lines can run past the right edge, so the horizontal scroll bar is always
    // shown; with wrapping it is always hidden.
    EXPECT_EQ(f.Memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    f.Word_Wrap_->trigger();
    EXPECT_TRUE(f.Word_Wrap());
    EXPECT_EQ(f.Memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    QFont small = f.Memo->font();
    // The size is set to the lowest one directly, because one step down would give 0, which Qt
    // does not accept as a point size. One step up then gives 2.
    small.setPointSize(1);
    f.Memo->setFont(small);
    f.Smaller_Action_Execute();
    EXPECT_EQ(f.Memo->font().pointSize(), 1) << "never below 1";
    f.Larger_Action_Execute();
    EXPECT_EQ(f.Memo->font().pointSize(), 2);

    TScriptedDialogs script;
    QFont chosen("Monospace", 13);
    TDialogAnswer font;
    font.ModalResult = mrOk;
    // The font travels as the text of QFont::toString, so family and size both fit into the
    // answer's single string.
    font.Value = chosen.toString().toStdString();
    script.Expect(TDialogKind::dkFont, "", font);
    f.Font_Action_Execute();
    EXPECT_EQ(f.Memo->font().pointSize(), 13);

    f.SetText("one two one");
    // The search runs forward from the cursor, so it starts at the top to find the first "one" at
    // 0. The next match is at 8, after "one two ", and a third search reports nothing found
    // instead of starting over.
    f.Memo->moveCursor(QTextCursor::Start);
    TDialogAnswer find;
    find.ModalResult = mrOk;
    find.Value = "one";
    script.Expect(TDialogKind::dkInput, "Find what:", find);
    f.Find_Execute();
    EXPECT_EQ(f.Memo->textCursor().selectionStart(), 0);
    f.Find_Next_Execute();
    EXPECT_EQ(f.Memo->textCursor().selectionStart(), 8);
    script.Expect(TDialogKind::dkMessage, "Search string 'one' not found", mrOk);
    f.Find_Next_Execute();
    script.Verify();

    f.Copy_All_Action_Execute();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "one two one");
    // Moving the cursor drops the selection, and Edit_Action_Execute then brings the copy action's
    // enabled state in line with it.
    f.Memo->moveCursor(QTextCursor::End);
    f.Edit_Action_Execute();
    EXPECT_FALSE(f.Copy_Action_->isEnabled()) << "nothing selected";
}

TEST_F(Text_Editor, PrintsEveryLineOnTheChosenPrinter)
{
    TTextEditorFrame f;
    f.SetLines({"first printed line", "second printed line"});
    TScriptedDialogs script;
    TDialogAnswer printer;
    printer.ModalResult = mrOk;
    // The answer's file entry stands for the chosen printer's output, so the pages end up in a PDF
    // that can be examined.
    printer.Files = {tmp.file("print.pdf")};
    script.Expect(TDialogKind::dkPrint, "", printer);
    f.Print_Action_Execute();
    script.Verify();
    // The file's existence is checked ahead of the tool requirements, so that much is tested even
    // on a machine without them.
    ASSERT_TRUE(std::filesystem::exists(tmp.file("print.pdf")));
    REQUIRE_TOOL("qpdf", "qpdf");
    REQUIRE_TOOL("pdftotext", "poppler-utils");
    EXPECT_EQ(std::system(("qpdf --check '" + tmp.file("print.pdf") + "' >/dev/null 2>&1").c_str()), 0);
    // The final "-" makes pdftotext write to standard output, which is what Shell_Output collects.
    // The quotes keep a path with spaces in one piece.
    const std::string text = Shell_Output("pdftotext '" + tmp.file("print.pdf") + "' -");
    EXPECT_NE(text.find("first printed line"), std::string::npos) << text;
    EXPECT_NE(text.find("second printed line"), std::string::npos) << text;
}

TEST_F(Text_Editor, TheNonModalDialogs)
{
    Write_Bytes(tmp.file("notes.txt"), "alpha\r\nbeta\r\n");
    // A QPointer turns null when its object is destroyed, which is how the tests below see that a
    // dialog has freed itself.
    QPointer<TEditTextDialog> file = Show_Text_File_Editor(tmp.file("notes.txt"));
    ASSERT_TRUE(file);
    EXPECT_EQ(file->windowTitle().toStdString(), tmp.file("notes.txt")) << "the caption follows the file name";
    EXPECT_EQ(file->Editor->Lines(), (std::vector<std::string>{"alpha", "beta"}));
    EXPECT_EQ(file->Editor->Mode(), femFile);
    EXPECT_FALSE(file->Editor->Modified);
    EXPECT_TRUE(file->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(file->size(), QSize(856, 432));
    // No answers are scripted at this point. The file was loaded unmodified, so closing must not
    // ask anything.
    file->close();
    // Deletion on close is only posted as an event, and no event loop runs here, so it has to be
    // delivered by hand before the pointer can be checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(file) << "frees itself on close";

    QPointer<TEditTextDialog> list = Show_Text_List_Editor({"x"}, "Untitled");
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->Editor->Modified) << "an untitled list starts modified";
    TScriptedDialogs script;
    // The modified list asks on each attempt to close: Cancel leaves the dialog alive and visible,
    // and No then lets it close and be freed.
    script.Expect(TDialogKind::dkMessage, "untitled report", mrCancel);
    list->close();
    EXPECT_TRUE(list->isVisible()) << "Cancel keeps it open";
    script.Expect(TDialogKind::dkMessage, "untitled report", mrNo);
    list->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(list);
    script.Verify();

    QPointer<TEditTextDialog> text = Show_Text_Editor("some text", "Notes");
    EXPECT_EQ(text->windowTitle(), "Notes");
    EXPECT_FALSE(text->Editor->Modified);
    text->close();
}

TEST_F(Text_Editor, TheModalDialogsAndTheOneLineQuestions)
{
    std::vector<std::string> lines{"a", "b"};
    When_Shown<TEditTextDialog>([](TEditTextDialog* d) {
        EXPECT_TRUE(d->Editor->btnSave->isHidden());
        EXPECT_TRUE(d->Editor->btnPrint->isHidden());
        EXPECT_FALSE(d->Editor->Word_Wrap());
        EXPECT_FALSE(d->Editor->Word_Wrap_->isEnabled());
        EXPECT_EQ(d->Editor->Mode(), femPlaylist);
        // The added line is what makes the call return true and write back into lines. The second
        // call below leaves the text alone and must return false.
        d->Editor->Add("c");
        d->Editor->Exit_Action_->trigger();
    });
    EXPECT_TRUE(Show_Text_Lines_Modal(lines, "Playlist", tmp.file("run.VnPlaylist")));
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "c"}));
    When_Shown<TEditTextDialog>([](TEditTextDialog* d) { d->Editor->Exit_Action_->trigger(); });
    EXPECT_FALSE(Show_Text_Lines_Modal(lines, "Playlist", "")) << "unchanged text";

    std::string text = "old";
    When_Shown<TEditTextDialog>([](TEditTextDialog* d) {
        EXPECT_FALSE(d->btnPanel->isHidden());
        EXPECT_TRUE(d->StatusBar1->isHidden());
        EXPECT_EQ(d->Editor->Exit_Action_->text(), "&Close");
        d->Editor->SetText("new");
        // The new text reaches the caller's string only through OK.
        d->btnOk->click();
    });
    Edit_Text_Modal(text, "Edit", false);
    EXPECT_EQ(text, "new");
    When_Shown<TEditTextDialog>([](TEditTextDialog* d) {
        EXPECT_TRUE(d->btnPanel->isHidden());
        EXPECT_TRUE(d->Editor->Memo->isReadOnly());
        // The button works although its panel is hidden, because QAbstractButton::click only needs
        // the button to be enabled.
        d->btnCancel->click();
    });
    Edit_Text_Modal(text, "View", true);
    EXPECT_EQ(text, "new") << "cancelled: unchanged";

    TScriptedDialogs script;
    TDialogAnswer typed;
    typed.ModalResult = mrOk;
    typed.Value = "Second run";
    script.Expect(TDialogKind::dkInput, "Name:", typed);
    std::string value = "First run";
    EXPECT_TRUE(Input_Text_Query("Rename", "Name:", value));
    EXPECT_EQ(value, "Second run");
    script.Expect(TDialogKind::dkInput, "Rename entry", mrCancel);
    EXPECT_FALSE(Edit_String("Rename entry", value));
    EXPECT_EQ(value, "Second run");
    // The second question was offered the current value as its starting text. Index 1 is used
    // because the rename above was the first question.
    EXPECT_EQ(script.Asked()[1].Value, "Second run");
    script.Verify();
}
