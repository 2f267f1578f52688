/*
 * Works out main window choices in free functions that keep no state. Prompts, folder checks and
 * close checks come in as callbacks, so the order of the tests here decides which questions the
 * user sees.
 */
#include "shell/Main_Window_Rules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

int Clamp_Font_Size(int Stored) { return std::clamp(Stored, 9, 12); }

// Ask runs only when no earlier branch applies. The default folder is returned without an Exists
// check, so the caller may get one that is missing.
std::string Choose_Project_Folder(const TProject_Folder_Start& Start, const std::function<std::string()>& Ask,
                                  const std::function<bool(const std::string&)>& Exists)
{
    std::string folder;
    if (Start.Viewer_Mode)
        folder = Start.Stored_Folder;
    else if (Start.Prjct)
        folder = Start.Prjct_Folder;
    else if (Start.Batch_Mode || !Start.Project_Prompt)
        folder = Start.Stored_Folder;
    else if (Ask)
        folder = Ask();
    if (folder.empty() || !Exists(folder)) folder = Start.Default_Folder;
    return folder;
}

std::string Aspect_Text(double X_Min, double X_Max, double Y_Min, double Y_Max, double Z_Min, double Z_Max)
{
    const double h = std::fabs(Z_Max - Z_Min);
    if (h < 1e-7) return "Undefined";
    // Ranges of 300 in X, 400 in Y and 100 in Z give a diagonal of 500 and the text "1:5.000000".
    const double d = std::hypot(X_Max - X_Min, Y_Max - Y_Min);
    char text[64];
    std::snprintf(text, sizeof text, "1:%.6f", d / h);
    return text;
}

bool Listed_In_Window_Menu(int Icon_Index)
{
    return Icon_Index == 94 || Icon_Index == 91 || Icon_Index == 92 || Icon_Index == 689;
}

std::string Window_Menu_Caption(int Number, const std::string& Caption)
{
    return "&" + std::to_string(Number) + ". " + Caption;
}

TWindow_Rect Cascade_Rect(const TWindow_Rect& Monitor, int Index)
{
    // Shrinking by the same step keeps the right and bottom edges in place: index 2 on 1920 by
    // 1080 gives 1800 by 960 at offset 120.
    const int step = 60 * Index;
    return {Monitor.Left + step, Monitor.Top + step, Monitor.Width - step, Monitor.Height - step};
}

bool Close_Query(const TClose_Query_Parts& Parts)
{
    if (Parts.Batch_Mode) return true;
    auto allows = [](const std::function<bool()>& party) { return !party || party(); };
    // The first veto returns at once, so the parties after it are not asked.
    if (!allows(Parts.Datasheet)) return false;
    if (!allows(Parts.Borehole_Manager)) return false;
    if (!allows(Parts.Open_Windows)) return false;
    if (!allows(Parts.Playlist)) return false;
    if (Parts.Clear_Datasheet_Modified) Parts.Clear_Datasheet_Modified();
    return true;
}
