/*
 * Keeps one set of window callbacks and forwards the three calls to it. An empty callback is
 * reported as an error and gives an empty code or false, leaving the caller's string untouched.
 */
#include "coords/ui/CrsWindowHooks.h"

#include "platform/Dialogs.h"

#include <utility>

namespace {

TCrs_Windows& Windows()
{
    static TCrs_Windows windows;
    return windows;
}

void Report_Not_Built(const std::string& What) { Message_Dlg("The " + What + " is not built yet.", mtError, {mbOK}); }

} // namespace

// The old set is handed back, so a caller can restore it by registering it again.
TCrs_Windows Register_Crs_Windows(TCrs_Windows Windows_To_Use) { return std::exchange(Windows(), std::move(Windows_To_Use)); }

std::string Search_Projected_Crs(QWidget* Owner)
{
    if (!Windows().Search_Projected_Crs) {
        Report_Not_Built("projected CRS search window");
        return {};
    }
    return Windows().Search_Projected_Crs(Owner);
}

bool Edit_Projection(std::string& Projection)
{
    if (!Windows().Edit_Projection) {
        Report_Not_Built("projection definition dialog");
        return false;
    }
    return Windows().Edit_Projection(Projection);
}

bool Import_Projection(std::string& ProjStr)
{
    if (!Windows().Import_Projection) {
        Report_Not_Built("projection file import");
        return false;
    }
    return Windows().Import_Projection(ProjStr);
}
