/*
 * Keeps a bounded undo history as an array with the newest step at index 0. addPaint discards
 * undone steps, makes room, shifts the rest towards the old end and copies the image regions the
 * coming operation will overwrite, so it must run before the pixels change. Adding, dropping and
 * changing the capacity adjust n, iIndex and nChgAtN together, because paintListUnchanged compares
 * those three. setPaintPoints then completes the step in front.
 */
#include "symbols/PaintList.h"

#include <algorithm>
#include <array>
#include <new>

namespace {

// Images saved per command code.
constexpr std::array<int, 30> Saved_Images = {2, 2, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 4, 1, 1,
                                              1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2};

int Valid_Steps(const TPaintList& list)
{
    return std::clamp<int>(list.n, 0, static_cast<int>(list.a.size()));
}

// Saves the region of img (and of bin into aBmpBin) at index i.
void Save(TPaint& step, int i, TDibBitmap* img, TDibBitmap* bin, TPoint p1, TPoint p2)
{
    saveRegion(step.aBmp[i].get(), img, p1, p2);
    if (bin && i < static_cast<int>(step.aBmpBin.size())) saveRegion(step.aBmpBin[i].get(), bin, p1, p2);
}

void Record_Regions(TPaint& step, TDibBitmap* img, TDibBitmap* img2, TDibBitmap* bin, TDibBitmap* bin2)
{
    const TAPt3& pt = step.aPt;
    switch (step.nCmd) {
    case cmdSizeChange: {
        const TPoint oldSize = pt[0], newSize = pt[1];
        // Only shrinking loses pixels. Going from 100 x 80 to 60 x 50 puts the right-hand part,
        // from column 60 and down to row 50, into slot 0 and the lower part, from row 50 across
        // the full old width, into slot 1.
        if (newSize.X < oldSize.X)
            Save(step, 0, img, bin, {newSize.X, 0}, {oldSize.X, std::min(oldSize.Y, newSize.Y)});
        if (newSize.Y < oldSize.Y) Save(step, 1, img, bin, {0, newSize.Y}, {oldSize.X, oldSize.Y});
        break;
    }
    case cmdFloodFill: Save(step, 0, img, bin, {0, 0}, {img->Width() - 1, img->Height() - 1}); break;
    case cmdRectangle: {
        const int w = pt[2].X;
        // A frame no larger than its line width w in one direction has no hollow inside, so slot 0
        // holds it all and slots 1 to 3 stay empty. Otherwise four strips are kept and the
        // interior is not copied.
        if (std::abs(pt[1].X - pt[0].X) <= w || std::abs(pt[1].Y - pt[0].Y) <= w) {
            Save(step, 0, img, bin, pt[0], pt[1]);
        } else {
            for (int k = 0; k < 4; ++k) {
                const TPtPair c = rectCorners(frameStripInside(pt[0], pt[1], w, k));
                Save(step, k, img, bin, c.p1, c.p2);
            }
        }
        break;
    }
    case cmdEllipse: Save(step, 0, img, bin, pt[0], pt[1]); break;
    case cmdLine: {
        const TPtPair c = inflatePts(pt[0], pt[1], pt[2].X / 2);
        Save(step, 0, img, bin, c.p1, c.p2);
        break;
    }
    case cmdPenStroke: {
        for (int i = 0; i < 2; ++i)
            step.aPt[i] = {std::clamp(pt[i].X, 0, img->Width()), std::clamp(pt[i].Y, 0, img->Height())};
        Save(step, 0, img, bin, step.aPt[0], step.aPt[1]);
        if (img2) Save(step, 1, img2, bin2, step.aPt[0], step.aPt[1]);
        break;
    }
    default: break;
    }
}

} // namespace

void initPaint(TPaint& paint) { paint = TPaint{}; }

void initPaintList(TPaintList& list, std::int16_t max)
{
    // donePaintList leaves the mark at -1, so the zero must be set after it; 0 steps with mark 0
    // count as unchanged.
    donePaintList(list);
    list.nMax = max;
    list.n = 0;
    list.iIndex = 0;
    list.nChgAtN = 0;
}

void donePaintList(TPaintList& list)
{
    try {
        for (int i = Valid_Steps(list) - 1; i >= 0; --i) freePaint(list, i, true);
    } catch (...) {
    }
    list.a.clear();
    list.a.shrink_to_fit();
    list.n = 0;
    list.iIndex = 0;
    list.nChgAtN = -1;
}

void freePaint(TPaintList& list, int index, bool /*olderNeighbour*/)
{
    // Selection images are shared: letting go of them frees each one with its last holder,
    // whichever neighbour that is.
    if (index < 0 || index >= Valid_Steps(list)) return;
    initPaint(list.a[index]);
}

void dropNewest(TPaintList& list, int count)
{
    const int valid = Valid_Steps(list);
    count = std::clamp(count, 0, valid);
    if (count == 0) return;
    for (int i = 0; i < count; ++i) freePaint(list, i, true);
    std::move(list.a.begin() + count, list.a.begin() + valid, list.a.begin());
    for (int i = valid - count; i < valid; ++i) initPaint(list.a[i]);
    list.n = static_cast<std::int16_t>(list.n - count);
    list.iIndex = static_cast<std::int16_t>(std::max(list.iIndex - count, 0));
    if (list.nChgAtN > list.n) list.nChgAtN = list.n;
}

bool setPaintCapacity(TPaintList& list, int newMax)
{
    newMax = std::max(newMax, 0);
    if (list.iIndex > newMax) dropNewest(list, list.iIndex - newMax);
    if (list.iIndex > newMax) return false;
    const int valid = Valid_Steps(list);
    if (valid > newMax) {
        for (int i = newMax; i < valid; ++i) freePaint(list, i, false);
        const int removed = valid - newMax;
        list.n = static_cast<std::int16_t>(newMax);
        // The mark counts from the oldest step, so losing old ones lowers it: with 5 steps, mark 4
        // and newMax 3, two go and the mark becomes 2. Mark 1 would become -1, as that state is
        // out of reach.
        list.nChgAtN = static_cast<std::int16_t>(std::max(list.nChgAtN - removed, -1));
    }
    const std::size_t oldLength = list.a.size();
    try {
        list.a.resize(static_cast<std::size_t>(newMax));
    } catch (const std::bad_alloc&) {
        list.a.resize(std::min(oldLength, list.a.size()));
        throw;
    }
    list.nMax = static_cast<std::int16_t>(newMax);
    return true;
}

bool addPaint(TPaintList& list, TDibBitmap* img, TDibBitmap* img2, TDibBitmap* img3, TDibBitmap* bin,
              TDibBitmap* bin2, TDibBitmap* msk, const TAPt3& aPt, const TAPt3& aPtIns, TColor clBk, TColor clFg,
              std::int16_t nCmd, std::int16_t nFnc, std::int16_t nF1, std::int16_t nF2, bool bBin, bool bClBin)
{
    (void)msk;
    if (nCmd < 0 || nCmd >= static_cast<int>(Saved_Images.size())) return true;
    if (!img3) img3 = img2;
    TDibBitmap* saveBin = bBin ? bin : nullptr;
    TDibBitmap* saveBin2 = bBin ? bin2 : nullptr;

    if (static_cast<int>(list.a.size()) < list.nMax) {
        try {
            // A failed growth is tolerated: recording goes on with the shorter array, and cap
            // below takes its real length.
            list.a.resize(static_cast<std::size_t>(list.nMax));
        } catch (const std::bad_alloc&) {
        }
    }
    if (list.a.empty()) return true;

    try {
        dropNewest(list, list.iIndex);
        const int cap = std::min<int>(static_cast<int>(list.a.size()), list.nMax);
        if (cap <= 0) return true;
        if (list.n < 0) list.n = 0;
        if (list.n < cap) {
            ++list.n;
        } else {
            list.n = static_cast<std::int16_t>(cap);
            freePaint(list, cap - 1, false);
            // The oldest step was dropped, so the mark falls by one; at 0 the saved state lay
            // before that step and is lost.
            list.nChgAtN = static_cast<std::int16_t>(list.nChgAtN <= 0 ? -1 : list.nChgAtN - 1);
        }
        // A size change made right at the marked state takes the mark with it: n going from 2 to 3
        // with mark 2 sets mark 3, and the image still counts as unchanged.
        if (nCmd == cmdSizeChange && list.nChgAtN >= 0 && list.n == list.nChgAtN + 1) ++list.nChgAtN;

        // Makes room at index 0 without losing a step, because slot n - 1 is unused at this point.
        std::move_backward(list.a.begin(), list.a.begin() + list.n - 1, list.a.begin() + list.n);
        TPaint step;
        step.aPt = aPt;
        step.aPtIns = aPtIns;
        step.clBk = clBk;
        step.clFg = clFg;
        step.nCmd = nCmd;
        step.nFnc = nFnc;
        step.nF1 = nF1;
        step.nF2 = nF2;
        step.bBin = bBin;
        step.bClBin = bClBin;
        if (list.n > 1) {
            const TPaint& older = list.a[1];
            step.aPtSeq = older.aPtSeq;
            step.aRgb = older.aRgb;
            step.nPaint = older.nPaint;
            step.bmpBinClipSrc = older.bmpBinClipSrc;
        }
        list.a[0] = std::move(step);

        TPaint& newest = list.a[0];
        const int k = Saved_Images[nCmd];
        for (int i = 0; i < k; ++i) {
            newest.aBmp.push_back(std::make_unique<TDibBitmap>());
            if (bBin) newest.aBmpBin.push_back(std::make_unique<TDibBitmap>());
        }
        if (!img) return true;
        Record_Regions(newest, img, img2, saveBin, saveBin2);
        (void)img3;
        return true;
    } catch (const std::bad_alloc&) {
        // A step may be half recorded here, so the whole history is dropped rather than kept with
        // a gap.
        donePaintList(list);
        return false;
    }
}

void setPaintPoints(TPaintList& list, const TAPt& points, bool copy)
{
    const int valid = Valid_Steps(list);
    if (valid == 0) return;
    if (copy || valid < 2)
        list.a[0].aPtSeq = points;
    else
        list.a[0].aPtSeq = list.a[1].aPtSeq;
}

void saveRegion(TDibBitmap* dest, TDibBitmap* src, TPoint p1, TPoint p2)
{
    if (!dest || !src) return;
    if (ptUndefined(p1)) p1 = {0, 0};
    ptOrder(p1, p2);
    // Emptied first so that the format change has no old pixels to carry over. Corners are
    // inclusive: columns 10 to 14 give width 5, and CopyRect gets 15 as the exclusive end.
    dest->SetSize(0, 0);
    copyFormatAndPalette(src, dest);
    dest->SetSize(p2.X - p1.X + 1, p2.Y - p1.Y + 1);
    dest->Canvas().CopyRect(0, 0, dest->Width(), dest->Height(), src->Canvas(), p1.X, p1.Y, p2.X + 1, p2.Y + 1);
}

void saveWhole(TDibBitmap* dest, TDibBitmap* src)
{
    if (src) saveRegion(dest, src, {0, 0}, {src->Width() - 1, src->Height() - 1});
}

bool shapeOfCommand(int code, int& shape)
{
    switch (code) {
    case cmdRectangle: shape = 1; return true;
    case cmdEllipse: shape = 2; return true;
    case cmdLine: shape = 0; return true;
    default: shape = -1; return false;
    }
}

TPtPair insertionArea(const TPaint& paint)
{
    if (paint.nFnc & fncParallelogram) {
        const TAPt3& c = paint.aPtIns;
        // The fourth corner follows from the other three as c[1] + c[2] - c[0]: (0, 0), (10, 0)
        // and (3, 5) give (13, 5).
        return boundsOf4(c[0], c[1], c[2], ptSub(ptAdd(c[1], c[2]), c[0]));
    }
    return {paint.aPtIns[0], paint.aPtIns[1]};
}

// With 5 steps and mark 3, two must be undone before this holds: 2 >= 5 - 3. A mark of -1 would
// need iIndex above n.
bool paintListUnchanged(const TPaintList& list) { return list.iIndex >= list.n - list.nChgAtN; }
