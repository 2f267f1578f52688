#pragma once
// Samples of line types (LType: pen style, width in pixels, colour, wave amplitude) in small
// rectangles, as option frames, grid cells and lists show them: a framed white box (red frame
// 5 pixels wide when selected; a button-face box with a silver frame when disabled) with a
// horizontal anti-aliased line through its middle, dashed by the style, wavy when the type is.

#include "core/TypeDefs.h"
#include "symbols/Symbols_Support.h"

class QImage;
class QPainter;

// The sample in the box (x1, y1)-(x2, y2); y1 and y2 may come in either order.
void Draw_Line_Type_Sample(QPainter* canvas, const LType& ltype, int x1, int y1, int x2, int y2, bool selected,
                           bool enabled);
// Over the whole image, not selected, enabled.
void Draw_Line_Type_Image(QImage& image, const LType& ltype);
// In a grid cell rectangle, not selected, enabled.
void Draw_Line_Type_Cell(QPainter* canvas, const LType& ltype, const TRect& rect);
