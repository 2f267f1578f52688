#pragma once
// What the placement box of a peripheral element decides without a widget: the zone a mouse
// press falls in (corners, edges, inside), which zones resize what, the cursor role at a point,
// the target rectangle of a drawn picture, and the fitting of text into a rectangle by lowering
// the font size. Pure, any thread.

#include <functional>
#include <string>
#include <utility>
#include <vector>

// Zones of a press at a client point, 5 pixels wide along the edges:
// 1 top-left, 2 top-right, 3 bottom-left, 4 bottom-right, 5 left, 6 right, 7 top, 8 bottom,
// 0 inside.
int Placement_Zone(int X, int Y, int Width, int Height);
// Zone 4 resizes both, 6 the width, 8 the height; every other zone resizes nothing.
bool Zone_Resizes_Width(int Zone);
bool Zone_Resizes_Height(int Zone);

enum class TPlacement_Cursor { Drag, Size_NS, Size_WE, Size_NWSE };
// The cursor by the pointer's distance from the right and bottom edges.
TPlacement_Cursor Placement_Cursor_At(int X, int Y, int Width, int Height);

struct TPixel_Rect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool operator==(const TPixel_Rect&) const = default;
};
// Where a picture control's picture goes: the rectangle (X_Min, Y_Min) - (X_Max, Y_Max) whether
// stretched or not; the bottom is Y_Max in both cases.
TPixel_Rect TImage_Target(bool Stretch, int X_Min, int Y_Min, int X_Max, int Y_Max);

// Text extent (width, height) at a font size.
using TText_Measure = std::function<std::pair<int, int>(int Size)>;
// The size at which a text fits Width x Height: lowered by 1 while too wide, then while too
// high; 0 when it fits nowhere or the rectangle is empty (nothing is written).
int Fit_Text_Size(int Width, int Height, int Size, const TText_Measure& Measure);

// The font height of a block of lines in a Width x Height rectangle: starts at the line step,
// lowered by 1 (testing again from the first line) while some line followed by two blanks is
// wider than Width; 0 when no height fits (the block is not drawn). Width_Of measures a line at
// a font height.
int Fit_Text_Block_Height(int Width, int Height, int Line_Count,
                          const std::function<int(const std::string& Line, int Font_Height)>& Width_Of,
                          const std::vector<std::string>& Lines);
