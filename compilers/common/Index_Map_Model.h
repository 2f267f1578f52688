#pragma once
// The widget-free half of the map pages on which routes, fence panels and profile lines are
// placed: the world window (project dimensions widened by the enabled collars, then by 5 % of
// the diagonal on every side), the map/pixel mapping at a scale that fits the window, zooming
// (a click zooms by 2; an enlargement past 32768 pixels shrinks the window instead), snapping
// highlights within 24 pixels, label shortening, and the section route's stored forms: clipping
// at the project area and Save_Section_Route (SECLOC TABLE_TYPE, XY_LIST; LOG_PROFILE TRUNCATE;
// the chosen Section Route or XY Coordinate table). A save into a table that does not exist
// writes nothing and fails.

#include "compilers/common/Fence_Panels.h"
#include "core/TypeDefs.h"
#include "settings/Settings.h"

#include <cstdint>
#include <string>
#include <vector>

class TVN_Points;
class Tdmf;
class TDataSet;

struct TPixel {
    int X = 0, Y = 0;
};

// The extent of the project and the collars (values beyond +-9.99999e26 ignored).
TMap_Rect Index_Map_Extent(const TMap_Rect& Project, const std::vector<xy_type>& Collars);
// Widened on every side by 5 % of its diagonal.
TMap_Rect Index_Map_Window(const TMap_Rect& Inner);

class TIndex_Map_View {
public:
    // Map units per inch so that the whole window fits Width x Height pixels.
    void Compute_Scale(double Width, double Height);
    int x_local(double X) const;
    int y_local(double Y) const;
    double x_global(int Px) const;
    double y_global(int Py) const;

    // The zoom of a dragged pixel rectangle (corners in drag order) on an image of Width x
    // Height. False for a rectangle of no size. Otherwise either the image grows to New_Width x
    // New_Height (each at most 32768) or, past that, Outer_Rect becomes the rectangle's map
    // window (Over_Zoom; false when its corners coincide in X or Y). Anchor is the map point of
    // the drag's start.
    bool Zoom(TPixel From, TPixel To, int Width, int Height, int& New_Width, int& New_Height, bool& Over_Zoom,
              xy_type& Anchor);

    TMap_Rect Inner_Rect, Outer_Rect;
    double Scale = 0;
    double X_pixels = 0, Y_pixels = 0;
    double ppi = 96;
};

// A click without a drag at P becomes the rectangle reaching a quarter of the image each way.
void Single_Point_Zoom(TPixel P, int Width, int Height, TPixel& From, TPixel& To);
// The last collar within 24 pixels of the cursor; -1 when none.
int Snap_Highlight(const std::vector<TPixel>& Collars, TPixel Cursor);
// A name longer than Max_Length keeps its last Max_Length characters behind "...".
std::string Borehole_Label(const std::string& Name, int Max_Length);

// Clips each leg in turn (from the already clipped start) at the area; the ends of a leg that
// left the area replace its vertices and lose their references, snapped to the nearest enabled
// collar when Snap. True when anything was truncated.
bool Truncate_Route(TVN_Points& Points, const TMap_Rect& Area, bool Snap, Tdmf* Module = nullptr);

enum TSection_Table_Kind { stkSectionRoute, stkXYCoordinate };

struct TSection_Route_Save {
    bool Truncate = false;
    bool Warn_User = false;
    bool Use_Table = false;
    std::string Table_Name;
    TSection_Table_Kind Kind = stkSectionRoute;
};

// Writes LOG_PROFILE TRUNCATE and SECLOC TABLE_TYPE, clips the route when Truncate (the error
// message when anything was cut and Warn_User), then the table when Use_Table (false, nothing
// written, when no table of the name and kind exists) or SECLOC XY_LIST.
bool Save_Section_Route(TVN_Points& Points, const TSection_Route_Save& Options, TScript_List* Kvcl,
                        Tdmf* Module = nullptr);
bool Section_Table_Exists(const std::string& Name, TSection_Table_Kind Kind, Tdmf* Module = nullptr);
// The project dimensions' X-Y rectangle.
TMap_Rect Project_Area();

// One route borehole of a name list.
struct TBoreholeRoutePoint {
    std::int32_t BhId = -1;
    std::string Name;
    double X = 0, Y = 0;
};

// The lines of a name list resolved against the boreholes of Location (BhId, Name, Enabled,
// Easting, Northing): one point per non-blank line in file order, or a problem line for it
// (not found, ambiguous, disabled, invalid collar, the same coordinates as the preceding
// vertex); fewer than two points is a problem too. Points are given only without problems.
bool Resolve_Borehole_Route(TDataSet& Location, const std::vector<std::string>& Lines,
                            std::vector<TBoreholeRoutePoint>& Points, std::vector<std::string>& Problems);

// The swath band of a route and the marks of its bends, in map units: the polygon (empty for
// fewer than two vertices or a swath within 1e-7 of 0) and, for each bend, the line from the
// corner to the inner mitre vertex and the quadrilateral corner, foot, outer mitre vertex, foot.
struct TSwath_Bend {
    xy_type Corner{}, Inner{};
    std::vector<xy_type> Wedge;
};
std::vector<xy_type> Swath_Polygon_And_Bends(const std::vector<xy_type>& Route, double Swath, std::vector<TSwath_Bend>& Bends);
