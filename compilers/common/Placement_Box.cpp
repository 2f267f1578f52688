/*
 * Decides, from plain numbers and callbacks, where a press falls in a box, which cursor suits a
 * point and how far text must shrink to fit. The functions keep no state between calls; the zone
 * number from Placement_Zone is what the two resize tests expect.
 */
#include "compilers/common/Placement_Box.h"

#include "core/Geometry.h"

#include <cstdlib>

int Placement_Zone(int X, int Y, int Width, int Height)
{
    // Corners are tested before edges, or they could never be returned: in a 100 x 50 box, (3, 47)
    // is both left and bottom and gives 3, not 5.
    const bool left = X <= 5, right = X >= Width - 5, top = Y <= 5, bottom = Y >= Height - 5;
    if (left && top) return 1;
    if (right && top) return 2;
    if (left && bottom) return 3;
    if (right && bottom) return 4;
    if (left) return 5;
    if (right) return 6;
    if (top) return 7;
    if (bottom) return 8;
    return 0;
}

bool Zone_Resizes_Width(int Zone) { return Zone == 4 || Zone == 6; }

bool Zone_Resizes_Height(int Zone) { return Zone == 4 || Zone == 8; }

TPlacement_Cursor Placement_Cursor_At(int X, int Y, int Width, int Height)
{
    const bool away_right = std::abs(Width - X) > 5;
    const bool away_bottom = Height - Y > 5;
    if (away_right && away_bottom) return TPlacement_Cursor::Drag;
    if (away_right) return TPlacement_Cursor::Size_NS;
    if (away_bottom) return TPlacement_Cursor::Size_WE;
    return TPlacement_Cursor::Size_NWSE;
}

TPixel_Rect TImage_Target(bool, int X_Min, int Y_Min, int X_Max, int Y_Max)
{
    return TPixel_Rect{X_Min, Y_Min, X_Max, Y_Max};
}

int Fit_Text_Size(int Width, int Height, int Size, const TText_Measure& Measure)
{
    if (Width <= 0 || Height <= 0) return 0;
    while (Size > 0 && Measure(Size).first > Width) --Size;
    while (Size > 0 && Measure(Size).second > Height) --Size;
    return Size;
}

int Fit_Text_Block_Height(int Width, int Height, int Line_Count,
                          const std::function<int(const std::string& Line, int Font_Height)>& Width_Of,
                          const std::vector<std::string>& Lines)
{
    if (Line_Count <= 0) return 0;
    // A half goes to the even neighbour: 50 high with 4 lines is 12.5 and starts at 12.
    int font = static_cast<int>(Round_Half_Even(static_cast<double>(Height) / Line_Count));
    std::size_t i = 0;
    while (font > 0 && i < Lines.size()) {
        if (Width_Of(Lines[i] + "  ", font) > Width) {
            --font;
            i = 0;
        } else {
            ++i;
        }
    }
    return font > 0 ? font : 0;
}
