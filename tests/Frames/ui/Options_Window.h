#pragma once
// Opens a command's options window offscreen, as the launcher does, on the shipped command
// catalogue and a temporary System.ini / Project.ini pair, and reads back what it shows: the
// outer tabs, every inner page (title, tab type, section, key, frame type or manifold layout,
// parameter, built frame), the frame types that are not built yet, the dialog messages and the
// logger's lines. Frame units and the all-commands check reuse it.

#include "tests/settings/Settings_Env.h"

#include "Frames/ui/Mother_Frame.h"
#include "platform/Dialogs.h"
#include "settings/Logger.h"

#include <QWidget>

#include <memory>
#include <string>
#include <vector>

struct TPage_Dump {
    std::string Title;
    int Tab_Type = 0;      // as registered
    int Image = -1;        // the tab's image now
    bool Tab_Visible = true;
    std::string Section;
    std::string Key;
    std::string Frame;     // "F_Input_File", or the layout "M_Grid_Create" for a manifold page
    std::string Parameter;
    std::string Built;     // the page frame's name ("Frame_0"), empty while not built
    std::vector<TPage_Dump> Pages;  // the pages of the page frame, once built
};

struct TWindow_Dump {
    std::vector<std::string> Outer_Tabs;  // labels of the visible outer tabs, in order
    std::vector<TPage_Dump> Pages;
    std::vector<std::string> Unbuilt;
    std::vector<std::string> Messages;
    std::vector<std::string> Log;
    // "Title|Title|..." of the visible top-level pages.
    std::string Titles() const;
    const TPage_Dump* Page(const std::string& Title) const;
};

class TMessage_Catcher : public IDialogResponder {
public:
    TMessage_Catcher();
    ~TMessage_Catcher() override;
    TDialogAnswer Answer(const TDialogQuestion& Question) override;
    std::vector<std::string> Messages;

private:
    IDialogResponder* fPrevious;
};

class TLog_Lines : public TConsoleLogger {
public:
    using ILogger::Add;
    void Add(const std::string& Value) override { Lines.push_back(Value); }
    void Percent(double, double) override {}
    std::vector<std::string> Lines;
};

class Options_Window_Env : public Settings_Env {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // The window of the command on the project settings given; the previous window is closed.
    TMother_Frame* Open_Command(int Command, const std::string& Project_Ini = "", bool OmitInputFile = false);
    void Close_Window();
    TWindow_Dump Dump() const;

    std::unique_ptr<QWidget> host;
    TMother_Frame* mother = nullptr;
    TScript_List lines;
    std::unique_ptr<TMessage_Catcher> messages;
    TLog_Lines log;
};

TPage_Dump Dump_Pages_Of(TBase_Frame* Frame);
std::vector<TPage_Dump> Dump_Pages(TBase_Frame* Frame);
