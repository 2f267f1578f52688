#pragma once
// The decisions of the main window that need no window: the font size clamp, the choice of the
// project folder at the first show, the aspect text of the project summary, which windows the
// Window menu lists, where Default Position puts each window, and the order of the close
// check. The main window (shell/ui/VNmain.h) applies them.

#include <functional>
#include <string>

// SYS FONT_SIZE kept within 9 .. 12.
int Clamp_Font_Size(int Stored);

// What the first show knows when it picks the project folder.
struct TProject_Folder_Start {
    bool Viewer_Mode = false;
    bool Prjct = false;             // a project folder came from the command line
    std::string Prjct_Folder;
    bool Batch_Mode = false;
    bool Project_Prompt = false;    // SYS PROJECT_PROMPT
    std::string Stored_Folder;      // SYS PROJECT_FOLDER
    std::string Default_Folder;     // DNA.Default_Folder
};
// The folder to open: the viewer's stored folder, the command line's, the stored one (batch or
// no prompt), else what Ask answers; an empty or missing choice gives the default folder.
std::string Choose_Project_Folder(const TProject_Folder_Start& Start, const std::function<std::string()>& Ask,
                                  const std::function<bool(const std::string&)>& Exists);

// "Undefined" when the Z range is within 1e-7 of zero, else "1:" + horizontal diagonal / Z
// range with 6 decimals.
std::string Aspect_Text(double X_Min, double X_Max, double Y_Min, double Y_Max, double Z_Min, double Z_Max);

// The icons of the windows the Window menu lists: page-layout editors (94), 2D viewers (91),
// 3D viewers (92) and launchers (689).
bool Listed_In_Window_Menu(int Icon_Index);
// "&<n>. <caption>" of the n-th listed window (from 1).
std::string Window_Menu_Caption(int Number, const std::string& Caption);

struct TWindow_Rect {
    int Left = 0, Top = 0, Width = 0, Height = 0;
};
// Window Index (from 0) of Default Position's cascade over a monitor.
TWindow_Rect Cascade_Rect(const TWindow_Rect& Monitor, int Index);

// The parties of the main window's close check. An empty check allows.
struct TClose_Query_Parts {
    bool Batch_Mode = false;
    std::function<bool()> Datasheet;           // may veto (asks to save)
    std::function<void()> Clear_Datasheet_Modified;
    std::function<bool()> Borehole_Manager;
    std::function<bool()> Open_Windows;        // viewers, editors and text windows, each may veto
    std::function<bool()> Playlist;
};
// True when the program may close. Nothing is asked in batch mode. The datasheet's modified
// mark is cleared only once every party agreed, so a later veto keeps it.
bool Close_Query(const TClose_Query_Parts& Parts);
