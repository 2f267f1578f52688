#pragma once
// What the launcher window decides and writes apart from its widgets: the menu settings file
// (".VnMnu") of a command, loading one and resetting a command's options to the project
// defaults, the close decision after a run, the Ctrl+digit page choice, and the samples and
// help videos its pull-downs offer.
//
// A menu settings file: "EXECUTE: NAME_CMD long title", one "SECTION KEY value" line per
// option, "END: long title" (the title, not the name), as UTF-8 text. Videos are offered only
// when the knowledge-base page answers a HEAD request within 5000 ms; with the address setting
// empty nothing is sent and none is offered. Questions go through the dialog service. Main
// thread only.

#include "settings/Save_Changes.h"

#include <functional>
#include <string>
#include <vector>

std::vector<std::string> Menu_Settings_File_Lines(unsigned Command, const std::vector<std::string>& Option_Lines);
// Written through the atomic-replace helper; false (with an error box) when it failed.
bool Write_Menu_Settings_File(const std::string& File_Name, unsigned Command,
                              const std::vector<std::string>& Option_Lines);

// Applies a chosen menu settings file to the settings store: a name without ".VnMnu" asks
// "The file is not a VnMenu file.  Do you wish to try to import anyway?" (No: false); a missing
// file warns "The file does not exist.\r" + name and answers false. The file's older script
// words are brought up to date first; the command it names is not compared with Command.
bool Load_Menu_Settings_File(const std::string& File_Name);

// Every option line whose section is not SYS takes the value of "ProjectDefaults.ini" in the
// tables folder when that holds a non-empty one; the others keep theirs.
void Reset_Menu_Settings(const std::vector<std::string>& Option_Lines);

// The close decision after a run. Force_Close_On_Finish also marks the window as cancelled
// (its output frames are not asked at closing).
struct TClose_Decision {
    bool Close = false;
    bool Cancel_Button_Pressed = false;
};
TClose_Decision Launcher_Close_Decision(bool Force_Close_On_Finish, bool Force_Stay_Open, bool Close_After_Process,
                                        bool Close_Upon_Completion);

// A visible output page whose frame answers close queries, as the close query sees it.
struct TClosing_Page {
    std::function<void()> Activate;
    std::function<void(bool& CanClose, TSaveOpts& Opts)> Close_Query;
};
// The launcher's close query over its output pages: asked from the last to the first (each
// made active while reminders are on); with more than one page a frame's answer may decide for
// all the rest. Pages_To_Close gets the indexes that agreed. False, after "Form close canceled,
// N frames still open." or "FormCloseQuery Failure: ..." (error boxes), when the window must
// stay open.
bool Launcher_Close_Query(const std::vector<TClosing_Page>& Pages, TSaveOpts& SaveOpts, std::vector<int>& Pages_To_Close);

// The page that Ctrl+digit selects (digit n: page n-1), -1 for 0 and for a page that does not
// exist.
int Ctrl_Digit_Page(int Digit, int Page_Count);

// The command's sample datasheets found in the user root folder's "Samples" folder.
std::vector<std::string> Launcher_Samples(unsigned Command);
// The command's help videos whose knowledge-base page answers.
std::vector<std::string> Launcher_Videos(unsigned Command);
// The file an Example item loads: the bare name when the samples folder is the project folder,
// else the full path after the user agreed to "Sample files may not work correctly ..."; empty
// when the user did not.
std::string Example_File_To_Load(const std::string& Sample_Name);
