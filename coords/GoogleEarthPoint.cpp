/*
 * Keeps one replaceable viewer in a function-local static, built on first use, so registering
 * works even during static initialisation; showing a point forwards to it, or logs and returns
 * false.
 */
#include "coords/GoogleEarthPoint.h"

#include "settings/Logger.h"

#include <utility>

namespace {

TSingle_Point_Viewer& Viewer()
{
    static TSingle_Point_Viewer viewer;
    return viewer;
}

} // namespace

TSingle_Point_Viewer Register_Single_Point_Viewer(TSingle_Point_Viewer Viewer_Function)
{
    return std::exchange(Viewer(), std::move(Viewer_Function));
}

bool Show_Single_Point_In_Google_Earth(const xy_type& LonLat, int Symbol_Index)
{
    if (!Viewer()) {
        Current_Logger->Add("Error: The Google Earth writer is not built yet.");
        return false;
    }
    return Viewer()(LonLat, Symbol_Index);
}
