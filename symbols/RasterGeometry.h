#pragma once
// Geometry of the raster symbol editor, in integer image pixels (x to the right, y down): point
// and rectangle arithmetic, corner pairs, the three-point parallelograms through which a
// selection is placed, moved and stretched, the constraints applied while dragging (square,
// 45-degree steps), and the primitives that paint lines, pen tips, thick rectangles and
// ellipses on a canvas (platform/DibCanvas.h) with its pen and brush.
//
// A corner pair names the corner pixels of a rectangle, in any order, both inclusive; TRect
// has its right and bottom edges outside. The undefined point has both coordinates
// -2147483647; a point with either coordinate at that value is undefined, and the functions
// skip it or pass it through as they say. A parallelogram holds corner 0 (the image's top
// left), corner 1 (where its top edge ends, outside) and corner 2 (where its left edge ends,
// outside); the fourth corner is corner 1 + corner 2 - corner 0. Angles are in tenths of a
// degree. Absent canvases draw nothing.

#include "core/Int_Rect.h"
#include "platform/DibCanvas.h"

#include <array>
#include <cstdint>
#include <vector>

using TAPt = std::vector<TPoint>;
struct TRPoint {
    double x = 0;
    double y = 0;
};
using TAPt3 = std::array<TPoint, 3>;
using TARPt3 = std::array<TRPoint, 3>;

// Two points: a corner pair, or the minimum and maximum of a set of points.
struct TPtPair {
    TPoint p1;
    TPoint p2;
};

inline constexpr std::int32_t undefinedCoord = -2147483647;
inline constexpr TPoint undefinedPt = {undefinedCoord, undefinedCoord};

// ---- points and rectangles ----
TPoint ptInc(TPoint p);
TPoint ptDec(TPoint p);
// Adds 1 to each coordinate that is not undefined.
TPoint ptIncDefined(TPoint p);
TPoint ptAdd(TPoint p, TPoint q);
TPoint ptSub(TPoint p, TPoint q);
TPoint ptMul(TPoint p, int n);
// Each coordinate divided, truncating toward zero.
TPoint ptDiv(TPoint p, int n);
TPoint ptMin(TPoint p, TPoint q);
// The same as ptSub on points packed as two 16-bit halves (x low).
std::uint32_t smallPtSub(std::uint32_t a, std::uint32_t b);
void ptSwap(TPoint& p, TPoint& q);
// p becomes the per-coordinate minimum, q the maximum.
void ptOrder(TPoint& p, TPoint& q);
bool ptEqual(TPoint p, TPoint q);
bool ptUndefined(TPoint p);
// Either point undefined, or both equal.
bool ptUndefOrEqual(TPoint p, TPoint q);

// (top-left, bottom-right - (1, 1)).
TPtPair rectCorners(const TRect& r);
TRect rectOffset(const TRect& r, TPoint p);
TRect rectSubPt(const TRect& r, TPoint p);
TRect rectMul(const TRect& r, int n);
TRect rectDiv(const TRect& r, int n);
bool rectNotEmpty(const TRect& r);

// Minimum and maximum corner of the defined points; both undefined when none is (for four
// points: when the first three are undefined).
TPtPair boundsOf3(TPoint a, TPoint b, TPoint c);
TPtPair boundsOf4(TPoint a, TPoint b, TPoint c, TPoint d);
// The same over the first n entries, starting from the default (which may be undefined).
TPtPair boundsOfPoints(const TAPt& points, int n, TPtPair defaultBounds);
// Orders the pair and moves the corners n outward (negative n counts as 0); undefined points
// pass through unchanged.
TPtPair inflatePts(TPoint p, TPoint q, int n);
// The first n points (all when n is negative or too large); false only when memory ran out
// (dest then empty).
bool copyPoints(const TAPt& source, TAPt& dest, int n);

// The pieces of a rectangle's frame as TRects, k 0 top, 1 bottom, 2 left, 3 right, other the
// whole: one pixel wide, w wide inside the outline, or from the outline w outward.
TRect frameEdge(TPoint c1, TPoint c2, int k);
TRect frameStripInside(TPoint c1, TPoint c2, int w, int k);
TRect frameStripOutside(TPoint c1, TPoint c2, int w, int k);
// The parts of a1..a2 that b1..b2 does not cover: top, left, right, bottom; a missing part is
// a pair of undefined points. Without overlap the first part is the whole of a1..a2.
std::array<TPtPair, 4> rectMinusRect(TPoint a1, TPoint a2, TPoint b1, TPoint b2);

// ---- constraints while dragging ----
// q moved onto the nearest diagonal through p (the smaller of |dx| and |dy| in each direction).
TPoint squareConstrain(TPoint p, TPoint q);
// p..q snapped to the nearest of the eight directions, keeping its length.
TPoint snap45(TPoint p, TPoint q);
// (p - (w div 2, w div 2), p + ((w - 1) div 2, (w - 1) div 2)); both undefined when p is.
TPtPair penTipBounds(TPoint p, int w);

// ---- parallelograms ----
TRPoint rptAdd(TRPoint p, TRPoint q);
TRPoint rptSub(TRPoint p, TRPoint q);
TRPoint rptOf(TPoint p);
TAPt3 pt3Offset(const TAPt3& a, TPoint p);
TAPt3 pt3Sub(const TAPt3& a, TPoint p);
TARPt3 rpt3Of(const TAPt3& a);
// Each coordinate to the nearest integer, halves to even.
TAPt3 pt3Round(const TARPt3& a);
TAPt3 pt3Of(TPoint p);
TAPt3 pt3Of(TPoint p, TPoint q);
TAPt3 pt3Of(TPoint p, TPoint q, TPoint r);
// The ordered pair as ((c1.x, c1.y), (c2.x + 1, c1.y), (c1.x, c2.y + 1)).
TAPt3 pt3FromRect(TPoint c1, TPoint c2);
TAPt3 pt3FromSize(TPoint size);

// ---- drawing ----
// Gives a canvas field a value for the length of a scope and another one when the scope ends,
// also on failure: TScoped_Field<int> keep(c.StretchMode, mode, c.StretchMode).
template <class T> class TScoped_Field {
public:
    TScoped_Field(T& field, T during, T after) : fField(field), fAfter(after) { field = during; }
    ~TScoped_Field() { fField = fAfter; }
    TScoped_Field(const TScoped_Field&) = delete;
    TScoped_Field& operator=(const TScoped_Field&) = delete;

private:
    T& fField;
    T fAfter;
};

struct TCanvasStyle {
    TDibPenMode penMode = TDibPenMode::Copy;
    TDibPenStyle penStyle = TDibPenStyle::Solid;
    TColor penColor = 0;
    TDibBrushStyle brushStyle = TDibBrushStyle::Solid;
    TColor brushColor = 0xFFFFFF;
};

// A line from q to p in the colour and width (below 1 counts as 1), copy mode; withEnd sets p
// too for width 1. The pen width goes back to 1 afterwards.
void drawLine(TDibCanvas* canvas, TPoint p, TPoint q, int width, TColor color, bool withEnd);
// Width 1 one pixel, 2 a 2 x 2 square, else the filled ellipse in penTipBounds + (1, 1).
void drawPenTip(TDibCanvas* canvas, TPoint p, int width, TColor color);
// Outlines of the width in the pen colour; with fill the inside in the brush colour.
void thickRectangle(TDibCanvas* canvas, const TRect& rect, int width, bool fill);
void thickEllipse(TDibCanvas* canvas, const TRect& rect, int width, bool fill);
// An ellipse with a clear brush in copy mode; the brush is solid again afterwards.
void ellipseOutline(TDibCanvas* canvas, const TRect& rect);
void resetCanvasStyle(TDibCanvas* canvas);
void saveCanvasStyle(TDibCanvas* canvas, TCanvasStyle& style);
void restoreCanvasStyle(TDibCanvas* canvas, const TCanvasStyle& style);
// A sunken square frame in the button shadow, highlight and text colours.
void drawButtonFrame(TDibCanvas* canvas, int x, int y, int size);
