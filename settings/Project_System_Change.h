#pragma once
// What the project's two changes of its coordinate system (TProjectData::GetProjUnitsReassign,
// GetProjUnitsReproject) need from the layers above: the units window (the new-project wizard
// in units-only mode, database/), the database backup offered before a reprojection, the
// reprojection of the stored positions (the coordinate subsystem) and the main window's
// refreshes afterwards. The start-up's install routine sets them. An empty units window or
// backup reports "Error: The ... is not built yet." and the change does not happen; an empty
// reprojection fails the reprojection, which is rolled back; an empty refresh is skipped.

#include "core/VnUnits.h"

#include <functional>
#include <string>
#include <vector>

// The units window's question and answer.
struct TProject_Units_Request {
    std::string Caption;         // "Reassign Coordinate System"
    std::string Header_Prefix;   // put before the coordinates page's header caption
    int Help_Context = 0;
    std::string Extra_Warning;   // the units page's warning
    TUnitz Units;                // in: the project's system; out: the chosen one
    bool Out_Agree_Horz = true;  // in: the output follows the input
    TVN_Units Out_XY_Units = Units_Undefined;  // in: the output kind; out: the chosen one
};

struct TProject_System_Hooks {
    // Shows the window modally: true on OK with the choice in the request.
    std::function<bool(TProject_Units_Request& Request)> Units_Window;
    // Offers the database backup (with its question): false when the user cancels or the
    // backup fails.
    std::function<bool()> Backup_Database;
    // Reprojects the points together from the program-wide converter's InDat to its OutDat;
    // false with the reason.
    std::function<bool(std::vector<double>& X, std::vector<double>& Y, std::string& Message)> Reproject_XY_Arrays;
    // The main window after a change: the project dimensions frame rescans the data, the
    // Borehole Manager reloads, the summary shows the new box.
    std::function<void()> Scan_Project_Dimensions;
    std::function<void()> Update_Borehole_Manager;
    std::function<void()> Update_Summary;
};

// Installs the hooks; returns the ones they replace.
TProject_System_Hooks Set_Project_System_Hooks(TProject_System_Hooks Hooks);
const TProject_System_Hooks& Project_System_Hooks();
