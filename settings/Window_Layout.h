#pragma once
// The geometry of the program's large frameless windows and of the layout helpers, as plain
// functions on screen rectangles (TRect: Right and Bottom are one past the last pixel, so width
// is Right - Left): the sizing band's zones and cursors, the rectangle a border drag proposes
// and the bounds its release applies (at least 640 x 480), the visibility check against the
// monitors' work areas, the move back onto monitor 0, the limit while the user moves a window,
// the five arrangements of the program's top-level windows, the two-window arrangement of the
// 2D viewer, and the column widths and row heights that fit a grid's texts.

#include "core/Int_Rect.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

// Width of the sizing band around a frameless window, in pixels.
inline constexpr int Sizing_Band = 6;
// Smallest bounds a border drag leaves.
inline constexpr int Min_Dragged_Width = 640;
inline constexpr int Min_Dragged_Height = 480;

enum TCorner { cNone, cNorth, cWest, cSouth, cEast, cNW, cNE, cSW, cSE };
enum class TSizing_Cursor { Unchanged, North_South, West_East, NW_SE, NE_SW };

inline int Rect_Width(const TRect& r) { return r.Right - r.Left; }
inline int Rect_Height(const TRect& r) { return r.Bottom - r.Top; }
inline TRect Rect_Of(int Left, int Top, int Width, int Height) { return {Left, Top, Left + Width, Top + Height}; }

// The zone of a client point: within Sizing_Band of the left (X < 6), right (X > Width - 6),
// top or bottom edge; corners before edges.
TCorner Corner_At(int X, int Y, int Width, int Height);
// The screen cursor of a zone; cNone leaves the cursor as it is.
TSizing_Cursor Corner_Cursor(TCorner Corner);
// Moves the edges of the zone to the pointer (screen coordinates).
void Drag_Corner(TRect& Size_Rect, TCorner Corner, int X, int Y);
// Left and top of the pending rectangle, width and height at least 640 x 480.
TRect Released_Bounds(const TRect& Pending);

// Some work area covers at least 0.2 of the window's area.
bool Visible_On_Monitors(const TRect& Bounds, const std::vector<TRect>& Work_Areas);
// Moved (not resized) into the area: left edge, top edge, right edge, bottom edge in that order,
// so a window larger than the area ends with its right and bottom on the area's.
TRect Move_Into_Work_Area(const TRect& Bounds, const TRect& Area);
// While the user moves a window: shifted right or down so that it does not start left of or
// above the desktop; right and bottom are not limited.
TRect Limit_Moving_Rect(const TRect& Proposed, const TRect& Desktop);
// A window no larger than the desktop and moved onto it (left before right, top before bottom).
TRect Fit_Rect_To_Desktop(const TRect& Window, const TRect& Desktop);

// ---- arrangement of the top-level windows

enum class TArrange_Kind { Stretch, Tile, Cascade, Horizontal, Vertical };

// The main window ("VN", any case) and the launcher, 2D, 3D and page-layout windows (names
// holding "Launch_Form", "Zb2dFrm", "Zb3dMainFrm" or "VnReportFrm", any case) take part.
bool Takes_Part_In_Arrange(const std::string& Name);
bool Is_Main_Window_Name(const std::string& Name);
// Columns x rows of the tiling of n windows: 2 -> 1 x 2, 3-4 -> 2 x 2, 5-6 -> 3 x 2,
// 7-9 -> 3 x 3; false for any other n.
bool Tile_Shape(int n, int& Columns, int& Rows);
inline constexpr const char* Tiling_Limit_Message = "Sorry ... Tiling is limited to 9 forms.";

// Places n windows (the anchor first) over the work area for Tile, Cascade, Horizontal and
// Vertical. Place(i, bounds) gives window i its bounds and answers the bounds it took (size
// limits may change them); Horizontal and Vertical advance by the bounds taken. False, with
// nothing placed, when Tile cannot tile n windows.
bool Arrange_Windows(TArrange_Kind Kind, const TRect& Area, int n, const std::function<TRect(int, const TRect&)>& Place);

// Arrange_Two_Forms: with one monitor both windows normal and the desktop halved (left/right
// when side by side, else top/bottom); with more, First maximised on its monitor and Second
// maximised on the first other monitor, or minimised when there is none.
struct TTwo_Forms_Layout {
    bool Split = false;          // one monitor: the halves below apply
    TRect First, Second;
    int Second_Monitor = -1;     // several monitors: where Second is maximised; -1 minimises it
};
TTwo_Forms_Layout Two_Forms_Layout(int Monitor_Count, int First_Monitor, const TRect& Desktop, bool Side_By_Side);

// ---- grids

// Fit_String_Grid_Columns: Cells[column][row] with the text width of a whole cell. A column is
// the default width when its widest text is narrower, else min(widest + 8, Grid_Width). A cell
// with a carriage return or line feed after its first character sets its row's height to
// (max(returns, line feeds) + 1) x the default row height.
struct TGrid_Fit {
    std::vector<int> Col_Widths;
    std::map<int, int> Row_Heights;
};
TGrid_Fit Fit_String_Grid(const std::vector<std::vector<std::string>>& Cells,
                          const std::function<int(const std::string&)>& Text_Width, int Default_Col_Width,
                          int Default_Row_Height, int Grid_Width);
// Fit_DB_Grid_Columns: Values[record][column]; a column narrower than its widest title or
// non-empty value becomes min(widest + 10, Grid_Width); columns only widen.
std::vector<int> Fit_DB_Grid(const std::vector<std::string>& Titles, const std::vector<std::vector<std::string>>& Values,
                             const std::vector<int>& Widths, const std::function<int(const std::string&)>& Text_Width,
                             int Grid_Width);
