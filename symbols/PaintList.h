#pragma once
// The undo history of the raster symbol editor. Every change to the image is recorded as one
// step before it is applied; a step keeps only what the change destroys (the image regions it
// overwrites, or the whole image, the same regions of the companion 1-bit mask when the editor
// keeps one) and the geometry and colours of the operation. The editor undoes by copying the
// regions back and redoes by repeating the operation from the stored geometry.
//
// Index 0 of the list is the newest step. iIndex counts the steps currently undone (undo takes
// the step at iIndex, redo the one newer); nChgAtN is the number of steps, counted from the
// oldest stored one, that lead to the state last saved, -1 when that state cannot be reached
// any more; the image counts as unchanged while iIndex >= n - nChgAtN. The valid steps are the
// first min(n, length of a).
//
// A step owns its saved regions. Its four selection images may be the same objects as those of
// its neighbours (bmpClip may also be bmpClipSrc); they are shared, and an image is freed once,
// when the last step or holder lets go of it. Main thread only.

#include "core/Int_Rect.h"
#include "platform/DibBitmap.h"
#include "symbols/RasterGeometry.h"
#include "symbols/RasterImage.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using TABmp = std::vector<std::unique_ptr<TDibBitmap>>;

// Bits of TPaint.nFnc.
inline constexpr std::int16_t fncOwnSelection = 1;
inline constexpr std::int16_t fncOwnSelectionResult = 2;
inline constexpr std::int16_t fncParallelogram = 16;

// The command codes the picture frame records.
inline constexpr std::int16_t cmdSizeChange = 0;
inline constexpr std::int16_t cmdFloodFill = 11;
inline constexpr std::int16_t cmdRectangle = 12;
inline constexpr std::int16_t cmdEllipse = 15;
inline constexpr std::int16_t cmdLine = 18;
inline constexpr std::int16_t cmdPenStroke = 29;

struct TPaint {
    TAPt3 aPt{};
    TColor clBk = 0;
    TColor clFg = 0;
    std::int16_t nCmd = 0;
    std::int16_t nFnc = 0;
    std::int16_t nF1 = 0;
    std::int16_t nF2 = 0;
    bool bBin = false;   // the editor keeps a companion mask: its regions are saved too
    bool bClBin = false; // the selection has a companion mask
    TABmp aBmp;
    TABmp aBmpBin;
    TAPt aPtSeq;
    TARGB aRgb;
    std::int16_t nPaint = 0;
    // A selection: its insertion parallelogram, source, transformed image, mask and the source's
    // companion mask.
    TAPt3 aPtIns{};
    std::shared_ptr<TDibBitmap> bmpClipSrc;
    std::shared_ptr<TDibBitmap> bmpClip;
    std::shared_ptr<TDibBitmap> bmpMask;
    std::shared_ptr<TDibBitmap> bmpBinClipSrc;
    // A text.
    std::vector<std::string> text;
    std::string font;
    bool bTextTransp = false;
};
using TAPaint = std::vector<TPaint>;

struct TPaintList {
    TAPaint a;
    std::int16_t nMax = 0;
    std::int16_t n = 0;
    std::int16_t iIndex = 0;
    std::int16_t nChgAtN = 0;
};

// The editor's capacity.
inline constexpr std::int16_t editorPaintCapacity = 5;

// An empty list of capacity max, counters and mark 0.
void initPaintList(TPaintList& list, std::int16_t max);
// Clears with the mark -1 and releases the array.
void donePaintList(TPaintList& list);
// Records a step before the operation; codes outside 0..29 record nothing (true). img is the
// edited image, img2 and img3 the second and third image of the operation (img3 defaults to
// img2), bin and bin2 the companion masks of img and img2, msk the selection mask. False only
// when memory ran out: the list is then cleared with the mark -1.
bool addPaint(TPaintList& list, TDibBitmap* img, TDibBitmap* img2, TDibBitmap* img3, TDibBitmap* bin,
              TDibBitmap* bin2, TDibBitmap* msk, const TAPt3& aPt, const TAPt3& aPtIns, TColor clBk, TColor clFg,
              std::int16_t nCmd, std::int16_t nFnc, std::int16_t nF1, std::int16_t nF2, bool bBin, bool bClBin);
// The newest step's point sequence: a copy of points when copy is set or fewer than two steps
// are stored, else the next older step's sequence.
void setPaintPoints(TPaintList& list, const TAPt& points, bool copy);
// Removes the count newest steps; n and iIndex (not below 0) fall by the number removed, the
// mark to n when it is larger.
void dropNewest(TPaintList& list, int count);
// A new capacity (negative counts as 0): undone steps beyond it are dropped first (false when
// still too many), then the oldest steps beyond it, lowering the mark by their number (not
// below -1). A failed resize keeps the old length and passes std::bad_alloc on.
bool setPaintCapacity(TPaintList& list, int newMax);
// Frees one step's images and resets it; olderNeighbour names the step beside it that the
// caller keeps (the older one when the newest steps go, else the newer one).
void freePaint(TPaintList& list, int index, bool olderNeighbour);
// Points and aPtIns (0, 0), colours, nCmd and nFnc 0, the arrays empty, no selection images.
void initPaint(TPaint& paint);
// dest becomes the inclusive rectangle p1..p2 of src (corners in any order, an undefined p1
// counting as (0, 0)) with src's format and palette.
void saveRegion(TDibBitmap* dest, TDibBitmap* src, TPoint p1, TPoint p2);
void saveWhole(TDibBitmap* dest, TDibBitmap* src);
// 12 the rectangle (1), 15 the ellipse (2), 18 the line (0); other codes -1 and false.
bool shapeOfCommand(int code, int& shape);
// The bounding box of the parallelogram aPtIns with nFnc bit 4, else its first two points.
TPtPair insertionArea(const TPaint& paint);
// The image is the one last saved: iIndex >= n - nChgAtN (never when the mark is -1).
bool paintListUnchanged(const TPaintList& list);
