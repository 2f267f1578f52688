// The execution history panel: classified lines, overflow into the history log, gauges,
// single-progress mode, playlist alerts, memory colours and the cancel button.

#include "commands/Error_Windows.h"
#include "commands/ui/Commands_UI.h"
#include "commands/ui/History_Frame.h"
#include "core/Atomic_Output.h"
#include "core/Cancellation.h"
#include "platform/DialogScript.h"
#include "platform/Dialogs.h"
#include "tests/core/TempFolder.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class History : public ::testing::Test {
protected:
    void SetUp() override
    {
        Clear_Global_Abort();
        panel = std::make_unique<THistory_Frame>();
        panel->History_Writer = [this](const std::string& text) { written += text; };
        panel->Memory_Load_Reader = [this]() { return load; };
        panel->resize(800, 300);
        panel->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        panel.reset();
        Set_History_Playlist_Mode(false);
        Clear_Global_Abort();
    }
    QTextBlock Last_Block() const { return panel->Memo->document()->lastBlock(); }
    QTextCharFormat Last_Format() const { return Last_Block().begin().fragment().charFormat(); }

    std::unique_ptr<THistory_Frame> panel;
    std::string written;
    int load = 10;
};

TEST_F(History, LinesAreClassifiedColouredAndTimeStamped)
{
    Set_History_Playlist_Mode(true);  // no windows for error and warning lines
    struct Case {
        const char* text;
        const char* stored;
        QColor colour;
        bool bold;
        bool highlighted;
    };
    const Case cases[] = {
        {"Error: broken", "Error: broken", Qt::red, true, false},
        {"Datasheet Error: bad cell", "Datasheet Error: bad cell", Qt::red, true, false},
        {"  zip compression error: x", "  zip compression error: x", Qt::red, true, false},
        {"  warning: leading blanks", "  warning: leading blanks", Qt::black, true, true},
        {"Info: fine", "Info: fine", Qt::blue, false, false},
        {"Rock && Roll", "Rock & Roll", Qt::black, false, false},
        {"0 errors, 0 warnings", "0 errors, 0 warnings", Qt::black, false, false},
    };
    for (const Case& c : cases) {
        panel->Add(c.text);
        const std::string line = Last_Block().text().toStdString();
        const std::string::size_type sep = line.find(":  ");
        ASSERT_NE(sep, std::string::npos) << c.text;
        EXPECT_EQ(line.substr(sep + 3), c.stored) << c.text;
        EXPECT_TRUE(line.find("AM") < sep || line.find("PM") < sep) << line;
        EXPECT_EQ(Last_Format().foreground().color(), c.colour) << c.text;
        EXPECT_EQ(Last_Format().fontWeight() >= QFont::Bold, c.bold) << c.text;
        EXPECT_EQ(Last_Format().background().color() == QColor(Qt::yellow), c.highlighted) << c.text;
    }
}

TEST_F(History, DebugLinesLeaveNoTrace)
{
    panel->Add("Info: one");
    panel->Flush_To_Log();
    const auto before = panel->Lines();
    panel->Add("  DEBUG: hidden");
    EXPECT_EQ(panel->Lines(), before);
    EXPECT_EQ(panel->Flushed_Line_Count(), static_cast<int>(before.size()));
    written.clear();
    panel->Flush_To_Log();
    EXPECT_EQ(written, "");
}

TEST_F(History, ErrorLineShowsTheErrorWindowFirstInInteractiveUse)
{
    std::vector<std::string> shown;
    bool added_before = false;
    Set_Error_Window_Hook([&](const std::string& description, bool) {
        shown.push_back(description);
        added_before = Last_Block().text().toStdString().find("disk full") != std::string::npos;
        return TError_Choice::Continue;
    });
    panel->Add("Error: disk full");
    Install_Commands_UI();
    EXPECT_EQ(shown, (std::vector<std::string>{"disk full"}));
    EXPECT_FALSE(added_before);
    EXPECT_NE(Last_Block().text().toStdString().find("Error: disk full"), std::string::npos);
}

TEST_F(History, FlushWritesOnlyNewLinesAndClearForgetsUnflushedOnes)
{
    panel->Add("first");
    panel->Add("second");
    panel->Flush_To_Log();
    EXPECT_NE(written.find("first\r\n"), std::string::npos);
    EXPECT_NE(written.find("second\r\n"), std::string::npos);
    written.clear();
    panel->Add("third");
    panel->Flush_To_Log();
    EXPECT_EQ(written.find("second"), std::string::npos);
    EXPECT_NE(written.find("third\r\n"), std::string::npos);
    written.clear();
    panel->Add("fourth");
    panel->Clear_Button_OnClick();
    panel->Flush_To_Log();
    EXPECT_EQ(written, "");
}

TEST_F(History, TheThousandAndFirstLineOverflowsIntoTheLog)
{
    panel->Add("Startup Time = now");
    for (int i = 2; i <= 1000; ++i) panel->Add("line " + std::to_string(i));
    EXPECT_EQ(written, "");
    panel->Add("line 1001");
    // Every line went to the log, the separator last.
    EXPECT_NE(written.find("Startup Time = now\r\n"), std::string::npos);
    EXPECT_NE(written.find("line 1001\r\n"), std::string::npos);
    EXPECT_EQ(written.substr(written.size() - 29), std::string(27, '-') + "\r\n");
    const auto lines = panel->Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("Startup Time = now"), std::string::npos);
    EXPECT_NE(lines[1].find("The Execution History List has exceeded"), std::string::npos);
    EXPECT_NE(lines[2].find("History"), std::string::npos);
    EXPECT_NE(lines[2].find(".log\" and deleted from this list."), std::string::npos);
    EXPECT_EQ(Last_Format().foreground().color(), QColor(0, 128, 128));
    EXPECT_EQ(panel->Flushed_Line_Count(), 0);
}

TEST_F(History, GaugesShareTheStretchBetweenMemoryAndCancel)
{
    panel->Percent(1, 2);
    EXPECT_EQ(panel->GetProgress(), 50);
    EXPECT_TRUE(panel->GetGaugeVisible());
    EXPECT_TRUE(panel->Cancel_Button->isVisibleTo(panel.get()));
    panel->Overall_Percent("Stage 2", 3, 0);
    EXPECT_EQ(panel->Overall_Gauge->Progress(), 0);
    EXPECT_EQ(panel->Overall_Label->text(), "Stage 2");
    const int L = panel->Main_Memory_Panel->geometry().right() + 1;
    const int R = panel->Base_Panel->width() - panel->Cancel_Button->width();
    EXPECT_EQ(panel->Progress_Panel->geometry().left(), L);
    EXPECT_EQ(panel->Progress_Panel->geometry().right() + 1, L + (R - L) / 2);
    EXPECT_EQ(panel->Overall_Panel->geometry().left(), L + (R - L) / 2);
    EXPECT_EQ(panel->Overall_Panel->geometry().right() + 1, R);

    panel->Hide_Gauges();
    EXPECT_FALSE(panel->GetGaugeVisible());
    EXPECT_FALSE(panel->Cancel_Button->isVisibleTo(panel.get()));
    EXPECT_EQ(panel->Overall_Label->text(), " Overall Progress:");
    EXPECT_EQ(panel->GetProgress(), 0);
}

TEST_F(History, SingleProgressFillsNinetyPercentOfWhatIsLeft)
{
    panel->Begin_Single_Progress();
    panel->Set_Single_Progress_Range(5, 100);
    EXPECT_EQ(panel->Overall_Gauge->Progress(), 5);
    panel->SetProgress(50);
    EXPECT_EQ(panel->Overall_Gauge->Progress(), 47);  // 5 + 95 * 0.9 * 0.5
    panel->SetProgress(10);                           // a new sub-task from 47.75
    EXPECT_EQ(panel->Overall_Gauge->Progress(), 52);
    panel->Overall_Percent("ignored", 1, 1);
    panel->Hide_Gauges();
    EXPECT_EQ(panel->Overall_Gauge->Progress(), 52);
    panel->Update_Single_Progress(30);  // never backwards
    EXPECT_EQ(panel->Overall_Gauge->Progress(), 52);
    panel->End_Single_Progress();
    panel->Hide_Gauges();
    EXPECT_EQ(panel->Overall_Gauge->Progress(), 0);
}

TEST_F(History, ScopeDrivesThePanelBehindTheProgramLogger)
{
    Set_Current_Logger(panel.get());
    {
        auto scope = New_Single_Progress_Scope();
        scope->Range(0, 5);
        scope->Complete(42.9);
        EXPECT_EQ(panel->Overall_Gauge->Progress(), 42);
    }
    panel->Hide_Gauges();  // the scope has ended single-progress mode
    EXPECT_EQ(panel->Overall_Gauge->Progress(), 0);
    Set_Current_Logger(nullptr);
    auto idle = New_Single_Progress_Scope();
    idle->Complete(80);  // no panel: nothing happens
    EXPECT_EQ(panel->Overall_Gauge->Progress(), 0);
}

TEST_F(History, PlaylistAlertBehaviours)
{
    Set_History_Playlist_Mode(true);
    struct Case {
        int behaviour;
        const char* line;
        bool stop;
    };
    for (const Case& c : {Case{0, "Error: x", false}, Case{1, "Warning: x", false}, Case{1, "Error: x", true},
                          Case{2, "Warning: x", true}, Case{7, "Error: x", false}}) {
        Clear_Global_Abort();
        panel->Begin_Playlist_Item_Alert_Handling(c.behaviour);
        panel->Add(c.line);
        EXPECT_EQ(panel->Playlist_Alert_Stop_Requested(), c.stop) << c.behaviour << " " << c.line;
        EXPECT_EQ(Global_Abort_Requested(), c.stop);
        panel->End_Playlist_Alert_Handling();
    }
    // Behaviour 3 asks once per item.
    Clear_Global_Abort();
    TScriptedDialogs dialogs;
    dialogs.Expect(TDialogKind::dkMessage, "recorded this warning in Execution History", mrNo);
    panel->Begin_Playlist_Item_Alert_Handling(3);
    panel->Add("  Warning: first");
    panel->Add("Error: second");
    dialogs.Verify();
    EXPECT_TRUE(panel->Playlist_Alert_Stop_Requested());
    EXPECT_NE(dialogs.Asked().front().Text.find("Warning: first\r\n\r\nDo you want"), std::string::npos);
}

TEST_F(History, MemoryPanelColoursByAvailableShare)
{
    struct Case {
        int load;
        const char* text;
        QColor back, fore;
    };
    for (const Case& c : {Case{75, "25%", Qt::red, Qt::white}, Case{74, "26%", Qt::yellow, Qt::red},
                          Case{25, "75%", QColor(0, 128, 0), Qt::white}, Case{0, "100%", Qt::white, Qt::black}}) {
        load = c.load;
        panel->Show_Memory_Status();
        EXPECT_EQ(panel->Memory_Panel->text().toStdString(), c.text);
        EXPECT_EQ(panel->Memory_Panel->palette().color(QPalette::Window), c.back) << c.load;
        EXPECT_EQ(panel->Memory_Panel->palette().color(QPalette::WindowText), c.fore) << c.load;
    }
    load = -1;
    panel->Show_Memory_Status();
    EXPECT_EQ(panel->Memory_Panel->text(), "--");
    // The share is what is free, and caption and value both show whole.
    EXPECT_EQ(panel->Main_Memory_Panel->text(), " Memory free:");
    const QFontMetrics m(panel->Main_Memory_Panel->font());
    EXPECT_GE(panel->Memory_Panel->geometry().left(), m.horizontalAdvance(" Memory free:"));
    EXPECT_GE(panel->Memory_Panel->width(), m.horizontalAdvance("100%"));
}

TEST_F(History, CancelButtonAsksThenRequestsTheAbort)
{
    panel->Percent(1, 4);
    TScriptedDialogs dialogs;
    dialogs.Expect(TDialogKind::dkMessage, "Do you want to cancel the current processing?", mrNo);
    dialogs.Expect(TDialogKind::dkMessage, "Do you want to cancel the current processing?", mrYes);
    panel->Cancel_Button->click();
    EXPECT_FALSE(Global_Abort_Requested());
    panel->Cancel_Button->click();
    dialogs.Verify();
    EXPECT_TRUE(Global_Abort_Requested());
    EXPECT_TRUE(panel->GetAborted());
    EXPECT_EQ(panel->Cancel_Button->text(), "Cancellation Requested");
    EXPECT_FALSE(panel->Cancel_Button->isEnabled());
}

TEST_F(History, InitializeAndDestructionBracketTheLog)
{
    Set_History_Playlist_Mode(true);
    panel->Initialize();
    const auto lines = panel->Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("Startup Time = "), std::string::npos);
    EXPECT_NE(lines[1].find("Interface Font Size = "), std::string::npos);
    panel.reset();
    EXPECT_NE(written.find("Startup Time = "), std::string::npos);
    EXPECT_EQ(written.substr(written.size() - 29), std::string(27, '=') + "\r\n");
}

}  // namespace

TEST_F(History, AFailedSaveIsShownKeepsTheOldFileAndOpensNothing)
{
    panel->Add("Info: one line");
    TempFolder tmp;
    const std::string file = tmp.dir() + "Execution_History.txt";
    Write_Bytes(file, "old");
    TAtomic_Write_Hooks hooks;
    hooks.Rename = [](const std::string&, const std::string&) { return EIO; };
    Set_Atomic_Write_Hooks(hooks);
    TScriptedDialogs script;
    script.Expect(TDialogKind::dkSaveFile, "", TDialogAnswer{.ModalResult = mrOk, .Value = file})
        .Expect(TDialogKind::dkMessage, "execution history file", mrOk);
    panel->Save_Button_OnClick();
    Set_Atomic_Write_Hooks({});
    script.Verify();
    EXPECT_EQ(Read_Bytes(file), "old");
}
