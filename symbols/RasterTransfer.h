#pragma once
// Block transfers of the raster symbol editor: copies between canvases in the colour-on-colour
// or halftone stretch mode, an own area-averaging resampler for halftone scaling of 8-bit grey,
// 16-, 24- and 32-bit images, exact mirrored and nearest-pixel copies through a 1-bit mask, the
// choice between them and the parallelogram transfer, the copies of image areas into the
// zoomed view, and the 1-bit selection masks (polygon mask, AND-combination).
//
// A selection mask is a 1-bit image of the selection's size: 1 (white) marks the pixels that
// belong to the selection, 0 those left alone. The zoomed view shows image pixel (x, y) as the
// zoom x zoom square whose top-left is (x zoom - offset.x, y zoom - offset.y); it is any
// canvas, usually a bitmap the window then shows.
//
// The parallelogram transfer is our own: every destination pixel whose centre lies inside the
// parallelogram takes the source pixel under it (nearest pixel in both stretch modes), where
// the mask allows. Absent images or canvases make a transfer do nothing (false where it answers).
// Stretch and copy modes are put back after each copy, also when it fails. Main thread only.

#include "core/Int_Rect.h"
#include "platform/DibCanvas.h"
#include "symbols/RasterGeometry.h"
#include "symbols/RasterImage.h"

#include <cstdint>

// Halftone for n > 0, else colour-on-colour.
int stretchModeFor(int n);

// ---- canvas copies ----
void copyRectColorOnColor(TDibCanvas* dest, TDibCanvas* src, const TRect& rect);
// The rectangle of the ordered pair on both sides; nothing when a corner is undefined.
void copyPtsColorOnColor(TDibCanvas* dest, TDibCanvas* src, TPoint p1, TPoint p2);
void copyPtsWithMode(TDibCanvas* dest, TDibCanvas* src, TPoint p1, TPoint p2, TDibCopyMode rasterOp);
// Corner pairs taken in the given order, both inclusive: reversed corners mirror.
void copyPtsToPts(TDibCanvas* dest, TPoint d1, TPoint d2, TDibCanvas* src, TPoint s1, TPoint s2);
void copyRectToRect(TDibCanvas* dest, const TRect& destRect, TDibCanvas* src, const TRect& srcRect);
void stretchWithMode(TDibCanvas* dest, const TRect& destRect, TDibCanvas* src, const TRect& srcRect, int mode);
// With precise the own resampler first; where it does not apply, or failed, the canvas copy.
// False only when the own resampler failed.
bool stretchCopy(TDibCanvas* dest, const TRect& destRect, TDibCanvas* src, const TRect& srcRect, int mode,
                 bool precise);
bool stretchCopyPts(TDibCanvas* dest, TPoint d1, TPoint d2, TDibCanvas* src, TPoint s1, TPoint s2, int mode,
                    bool precise);
// 0 done, 1 not applicable, 2 failed (out of memory).
int resampleArea(TDibBitmap* dest, const TRect& destRect, TDibBitmap* src, const TRect& srcRect, int mode);
// 16-, 24- and 32-bit pixels as TRGB; other formats read black and are not written.
TRGB getPixelRgb(const std::uint8_t* row, int x, TPixelFormat format);
void setPixelRgb(std::uint8_t* row, int x, TPixelFormat format, TRGB rgb);

// ---- exact transfers (both images of the same editable format, else false) ----
void copyPixel(const std::uint8_t* srcRow, std::uint8_t* destRow, int x, int destX, TPixelFormat format);
// The source rectangle with its first pixel on destPt, columns running leftward with flipX and
// rows upward with flipY; pixels whose mask bit is 0 are left out; clipped to the source, the
// destination and the mask.
bool flipCopy(TDibBitmap* dest, TDibBitmap* src, TDibBitmap* mask, const TRect& srcRect, TPoint destPt, bool flipX,
              bool flipY);
// Nearest pixel from the source rectangle onto the destination rectangle, mirrored when the
// destination's corners are reversed; the mask counts only when it covers the source
// rectangle. False when the destination is empty.
bool scaleCopyNearest(TDibBitmap* dest, TDibBitmap* src, TDibBitmap* mask, const TRect& srcRect,
                      const TRect& destRect);
// Places the source rectangle onto the parallelogram: the exact copies where it is axis-parallel
// (nearest pixel in colour-on-colour mode when scaled), else the parallelogram transfer. A mask
// that does not cover the rectangle is not used.
bool transformCopy(TDibBitmap* dest, TDibBitmap* src, TDibBitmap* mask, const TRect& srcRect, const TAPt3& corners,
                   int mode);
bool plgBltMasked(TDibBitmap* dest, TDibBitmap* src, TDibBitmap* mask, const TRect& srcRect, const TAPt3& corners,
                  int mode);
bool plgBltRect(TDibBitmap* dest, TDibBitmap* src, const TRect& rect, const TAPt3& corners, int mode);

// ---- zoomed view ----
// srcRect of the source onto rect x zoom - offset in the view.
void copyToZoomedView(TDibCanvas* view, const TRect& rect, TDibCanvas* src, const TRect& srcRect, TPoint offset,
                      int zoom);
// With a buffer, rect of the source goes to the same place in the buffer first and the buffer's
// rect is shown; without one the source is shown directly.
void copyViaBufferToView(TDibCanvas* view, TDibBitmap* buffer, TDibCanvas* src, const TRect& rect, TPoint offset,
                         int zoom);
void copyPtsViaBufferToView(TDibCanvas* view, TDibBitmap* buffer, TDibCanvas* src, TPoint p1, TPoint p2,
                            TPoint offset, int zoom);
// Each piece of rectMinusRect(a1, a2, b1, b2) with both corners defined.
void copyDiffToView(TDibCanvas* view, TDibBitmap* buffer, TDibCanvas* src, TPoint a1, TPoint a2, TPoint b1,
                    TPoint b2, TPoint offset, int zoom);
// The four one-pixel edges of the pair (the whole rectangle with whole).
void copyFrameToView(TDibCanvas* view, TDibBitmap* image, TPoint p1, TPoint p2, TPoint offset, int zoom, bool whole);
// The four frameStripOutside pieces of the width (the whole outer rectangle with whole): with a
// buffer, from the image into the buffer and, with viaView, from there into the view; without
// one from the image into the view. Nothing for equal or undefined corners.
void copyFrameStripsToView(TDibCanvas* view, TDibBitmap* buffer, TDibBitmap* image, TPoint p1, TPoint p2,
                           TPoint offset, int zoom, int width, bool viaView, bool whole);
// The pair's rectangle clipped to the image.
void copyToView(TDibCanvas* view, TDibBitmap* image, TPoint p1, TPoint p2, TPoint offset, int zoom);

// ---- selection masks ----
// mask becomes a 1-bit image of the size (a resize cancels keep); without keep it is cleared
// to 0 first; then the polygon through the points is filled with 1, its outline included.
void makePolygonMask(TDibBitmap* mask, TPoint size, const TAPt& points, bool keep);
// image AND mask over the whole image (mask bit 1 keeps a pixel, 0 clears it).
void andMask(TDibBitmap* image, TDibBitmap* mask);
