/*
 * Holds one replaceable set of window callbacks and runs the one a request needs, or logs an error
 * and returns an empty or false result when that callback is not set.
 */
#include "coords/CoordWindows.h"

#include "settings/Logger.h"

#include <utility>

namespace {

// Built on first use, so code that runs during static initialisation already finds a constructed
// set.
TCoord_Windows& Windows()
{
    static TCoord_Windows w;
    return w;
}

void Not_Built(const char* what) { Current_Logger->Add(std::string("Error: The ") + what + " is not built yet."); }

} // namespace

// Returns the previous set, which lets a caller put it back later.
TCoord_Windows Set_Coord_Windows(TCoord_Windows Windows_) { return std::exchange(Windows(), std::move(Windows_)); }

const TCoord_Windows& Coord_Windows() { return Windows(); }

std::string Ask_Projected_Crs()
{
    if (!Windows().Search_Projected_Crs) {
        Not_Built("projected CRS search window");
        return {};
    }
    return Windows().Search_Projected_Crs();
}

bool Ask_Projection_Definition(std::string& Definition)
{
    if (!Windows().Edit_Projection) {
        Not_Built("projection definition dialog");
        return false;
    }
    return Windows().Edit_Projection(Definition);
}

bool Ask_Proj_Init_Entry(std::string& FileName, std::string& Code, int Index)
{
    if (!Windows().Edit_Proj_Init_File) {
        Not_Built("PROJ init file editor");
        return false;
    }
    return Windows().Edit_Proj_Init_File(FileName, Code, Index);
}
