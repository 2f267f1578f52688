#include "database/DirPick.h"

#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "platform/Dialogs.h"

#include <algorithm>

bool Select_Folder_Dialog(const std::string& Caption, std::string& Folder, bool AllowNewFolder, bool /*UseFileDialog*/)
{
    const std::string title = Trim(Caption).empty() ? Default_Folder_Dialog_Title : Caption;
    std::string chosen = Folder;
    if (!Browse_Folder_Dialog(title, chosen, AllowNewFolder)) return false;
    Folder = Include_Trailing_Separator(chosen);
    return true;
}

TRect Caption_Strip(const TRect& Window, int Strip_Height)
{
    return {Window.Left, Window.Top, Window.Right, Window.Top + Strip_Height};
}

bool Caption_Strip_On_Screen(const TRect& Window, int Strip_Height, const std::vector<TRect>& Work_Areas)
{
    const TRect strip = Caption_Strip(Window, Strip_Height);
    const int needed = std::min(100, Window.Right - Window.Left);
    for (const TRect& a : Work_Areas) {
        const int w = std::min(strip.Right, a.Right) - std::max(strip.Left, a.Left);
        const int h = std::min(strip.Bottom, a.Bottom) - std::max(strip.Top, a.Top);
        if (w >= needed && w > 0 && h == Strip_Height) return true;
    }
    return false;
}

TRect Moved_To_Work_Area(const TRect& Window, const TRect& Work_Area)
{
    return {Work_Area.Left, Work_Area.Top, Work_Area.Left + (Window.Right - Window.Left),
            Work_Area.Top + (Window.Bottom - Window.Top)};
}
