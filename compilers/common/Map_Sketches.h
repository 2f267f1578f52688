#pragma once
// The schematic pieces of the map option pages that need no widget: the suggested two- and
// three-colour ramps of the colour-scheme page (colours as TColor, blue in the high byte), the
// colour ramp preview, the columns of a colour-table preview, the cells of a title block and
// the segments of a scale bar sketch. Previews paint into a QImage. Pure, any thread.

#include "compilers/common/Placement_Box.h"
#include "core/TypeDefs.h"

#include <QImage>

#include <array>
#include <string>
#include <vector>

struct TMM_Ramp {
    std::string Name;
    TColor Min_Color, Max_Color;
};
struct TMMM_Ramp {
    std::string Name;
    TColor Min_Color, Mid_Color, Max_Color;
};
const std::array<TMM_Ramp, 36>& MM_Ramps();
const std::array<TMMM_Ramp, 13>& MMM_Ramps();

// 0xRRGGBB as written by people to a TColor (0x00BBGGRR).
TColor Color_From_RGB(unsigned RGB);

// Fills the image with a ramp of scheme kind 0 (two colours) or 1 (three colours) built over
// the values 0 .. width with interval 1, one vertical line per pixel column, and frames it in
// black. Cycles below 1 count as 1.
void Draw_Color_Ramp(QImage& Image, int Scheme_Kind, TColor Min_Color, TColor Mid_Color, TColor Max_Color,
                     int Cycles);

// A colour-table preview of Count intervals in a Width-pixel box: columns Width div Count wide,
// the next starting one pixel after the previous one's end. No columns without intervals.
std::vector<TPixel_Rect> Custom_Color_Columns(int Width, int Height, int Count);

// The cells of a title block W x H: the logo cell's right edge, the top of the project band
// and the top of the comments band. Comment_Percent is 0 and Logo_Percent 0 when their groups
// are off.
struct TTitle_Block_Cells {
    int Logo_Width = 0;
    int Title_Top = 0;
    int Comment_Top = 0;
};
TTitle_Block_Cells Title_Block_Cells(int W, int H, int Logo_Percent, int Title_Percent, int Comment_Percent);

// The scale bar sketch in a W x H box: the outline of the bar and its six black segments, in
// order, at their percent positions of the box.
struct TScale_Bar_Sketch {
    TPixel_Rect Bar;
    std::array<TPixel_Rect, 6> Segments;
};
TScale_Bar_Sketch Scale_Bar_Sketch(int W, int H);
