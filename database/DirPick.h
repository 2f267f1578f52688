#pragma once
// Two small services of the project manager, backups, export pages and the viewers: the folder
// chooser, one call over the dialog service's folder chooser that answers a folder with its
// trailing '/'; and the geometry of the on-screen test that brings windows back into view (the
// windows themselves are moved by database/ui/DirPick_Windows.h). Rectangles are screen pixels,
// Right and Bottom one past the last pixel.

#include "core/Int_Rect.h"

#include <string>
#include <vector>

inline constexpr const char* Default_Folder_Dialog_Title = "Select Project Data Folder ...";

// The chooser titled Caption (or, for a caption of blanks only, "Select Project Data Folder
// ...") starting at Folder, with or without a new-folder action. True with the chosen folder and
// a trailing '/' in Folder; false with Folder as it was. UseFileDialog is accepted for callers:
// the platform has one folder chooser.
bool Select_Folder_Dialog(const std::string& Caption, std::string& Folder, bool AllowNewFolder, bool UseFileDialog);

// The caption strip: the window's width from its top edge down by Strip_Height (the caption
// plus the sizing frame).
TRect Caption_Strip(const TRect& Window, int Strip_Height);
// For some work area, the strip's part inside it is at least min(100, window width) wide and
// exactly as tall as the strip.
bool Caption_Strip_On_Screen(const TRect& Window, int Strip_Height, const std::vector<TRect>& Work_Areas);
// The window with its size kept, its top-left corner on the work area's.
TRect Moved_To_Work_Area(const TRect& Window, const TRect& Work_Area);
