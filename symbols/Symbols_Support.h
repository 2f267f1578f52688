#pragma once
// Small helpers shared by the pattern, symbol, line-type and colour modules: the integer
// multiply-divide of the drawing code, device rectangles, colour conversion for QPainter, and
// the road by which these modules report (the progress window when it exists, otherwise the
// current logger, so console programs and tests see the same lines).

#include "core/Int_Rect.h"
#include "core/TypeDefs.h"

#include <QColor>

#include <cstdint>
#include <string>

// "No colour": what a colour lookup gives for a value that has none.
inline constexpr TColor clNone = 0x1FFFFFFF;

// a × b / c in 64 bits, rounded to the nearest integer with halves away from zero; -1 when c
// is 0 or the result does not fit 32 bits (the platform's MulDiv).
std::int32_t Sym_MulDiv(std::int32_t a, std::int32_t b, std::int32_t c);

// Device rectangles are core's TRect: Right and Bottom lie just outside the area (as the
// platform's rectangles). Tile rectangles of the pattern code keep the width in Right instead
// (see TPatternLst::ScaleVertices).

// A rectangle of pattern design space, y growing upward: Left <= Right and Bottom <= Top.
struct TDesign_Rect {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;
};

// 0x00BBGGRR to an opaque QColor (the high byte is ignored).
QColor Sym_QColor(TColor color);

// The background colour of text windows (the platform's window colour) and of buttons.
TColor Sym_Window_Color();
TColor Sym_Button_Face_Color();

// Reporting: information and warnings shown (or logged in batch mode) through the progress
// window; errors through its error message; Sym_Log only writes the run log.
void Sym_Info(const std::string& text);
void Sym_Warning(const std::string& text);
void Sym_Error(const std::string& text);
void Sym_Log(const std::string& text);
