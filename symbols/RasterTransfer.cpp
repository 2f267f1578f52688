/*
 * Moves pixels between images and canvases by two routes. Plain, raster-op and zoomed copies end
 * in the canvas's CopyRect, with the stretch or copy mode set on the destination canvas for that
 * call, while flips, nearest scaling, area averaging and slanted copies loop over the pixels
 * themselves. stretchCopy tries the averaging loop and falls back on the canvas; transformCopy
 * tries the exact loops for upright targets and falls back on the parallelogram mapping. The view
 * helpers meet in copyToZoomedView, some after refreshing a buffer first. Corner pairs include
 * both corners, whereas a TRect excludes its right and bottom edge, so conversions between them
 * add 1.
 */
#include "symbols/RasterTransfer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <new>

namespace {

// The TRect of an ordered corner pair.
TRect Pair_Rect(TPoint p1, TPoint p2)
{
    ptOrder(p1, p2);
    // Both corners belong to the area, so the exclusive edges lie one further: (3, 2) and (5, 7)
    // give {3, 2, 6, 8}, 3 wide and 6 high.
    return {p1.X, p1.Y, p2.X + 1, p2.Y + 1};
}

// The edges of a span from corner a to corner b, both inclusive: a reversed span gives
// reversed edges.
void Directed_Edges(int a, int b, std::int32_t& first, std::int32_t& second)
{
    // Corners 2 and 5 give edges 2 and 6, width 4; corners 5 and 2 give 6 and 2, width -4. Both
    // cover pixels 2 to 5, and the sign carries the direction.
    first = a <= b ? a : a + 1;
    second = a <= b ? b + 1 : b;
}

// The TRect of a corner pair taken in its order.
TRect Directed_Rect(TPoint c1, TPoint c2)
{
    TRect r;
    Directed_Edges(c1.X, c2.X, r.Left, r.Right);
    Directed_Edges(c1.Y, c2.Y, r.Top, r.Bottom);
    return r;
}

void Canvas_Copy(TDibCanvas* dest, const TRect& d, TDibCanvas* src, const TRect& s)
{
    dest->CopyRect(d.Left, d.Top, d.Right, d.Bottom, *src, s.Left, s.Top, s.Right, s.Bottom);
}

bool Same_Editable_Format(TDibBitmap* a, TDibBitmap* b)
{
    return a && b && a->PixelFormat() == b->PixelFormat() && isEditableFormat(a->PixelFormat());
}

bool Inside(const TDibBitmap* image, int x, int y)
{
    return x >= 0 && y >= 0 && x < image->Width() && y < image->Height();
}

// The mask allows (x, y) of the selection: no mask, or a set bit there.
bool Mask_Allows(TDibBitmap* mask, int x, int y) { return !mask || mask->RawPixel(x, y) != 0; }

// A copy of src when it is also the destination, so that reads never see written pixels.
TDibBitmap* Readable_Source(TDibBitmap* dest, TDibBitmap* src, std::unique_ptr<TDibBitmap>& holder)
{
    // Ownership of a copy goes to holder, which the caller must keep alive as long as it reads
    // through the returned pointer. Between different images nothing is allocated.
    if (dest != src) return src;
    holder = std::make_unique<TDibBitmap>();
    holder->Assign(*src);
    return holder.get();
}

// Components of one pixel for the resampler: the grey index, or red, green and blue.
struct TSum {
    std::array<std::int64_t, 3> c{};
};

// Adds one pixel times its weight. For 8 bits the index itself is summed as a level, which is
// meaningful only because resampleArea admits 8-bit images solely when both palettes are the grey
// ramp.
void Add_Pixel(TSum& sum, const std::uint8_t* row, int x, TPixelFormat format, std::int64_t weight)
{
    if (format == pf8bit) {
        sum.c[0] += row[x] * weight;
        return;
    }
    const TRGB rgb = getPixelRgb(row, x, format);
    sum.c[0] += rgb.r * weight;
    sum.c[1] += rgb.g * weight;
    sum.c[2] += rgb.b * weight;
}

void Store_Mean(std::uint8_t* row, int x, TPixelFormat format, const TSum& sum, std::int64_t total)
{
    // Adding half the total rounds to nearest: a sum of 5 over a total of 2 gives (5 + 1) / 2 = 3.
    // The total must not be zero; resampleArea checks that before calling.
    auto mean = [&](int i) { return static_cast<int>((sum.c[i] + total / 2) / total); };
    if (format == pf8bit)
        row[x] = static_cast<std::uint8_t>(mean(0));
    else
        setPixelRgb(row, x, format, makeRgb(mean(0), mean(1), mean(2)));
}

} // namespace

int stretchModeFor(int n) { return n > 0 ? smHalftone : smColorOnColor; }

// ---- canvas copies ----

void copyRectColorOnColor(TDibCanvas* dest, TDibCanvas* src, const TRect& rect)
{
    if (!dest || !src) return;
    // The third argument is the value the field goes back to, here the mode found on entry, so the
    // caller's stretch mode outlasts the copy.
    TScoped_Field<int> keep(dest->StretchMode, smColorOnColor, dest->StretchMode);
    Canvas_Copy(dest, rect, src, rect);
}

void copyPtsColorOnColor(TDibCanvas* dest, TDibCanvas* src, TPoint p1, TPoint p2)
{
    if (ptUndefined(p1) || ptUndefined(p2)) return;
    copyRectColorOnColor(dest, src, Pair_Rect(p1, p2));
}

// Copies the same area with a raster operation. CopyMode is reset to SrcCopy afterwards, not to
// what the caller had set, so a caller relying on another mode must set it again.
void copyPtsWithMode(TDibCanvas* dest, TDibCanvas* src, TPoint p1, TPoint p2, TDibCopyMode rasterOp)
{
    if (!dest || !src || ptUndefined(p1) || ptUndefined(p2)) return;
    TScoped_Field<TDibCopyMode> reset(dest->CopyMode, rasterOp, TDibCopyMode::SrcCopy);
    copyRectColorOnColor(dest, src, Pair_Rect(p1, p2));
}

// Corner order matters here, unlike in the Pair_Rect functions: a reversed pair reaches the canvas
// as a negative width or height.
void copyPtsToPts(TDibCanvas* dest, TPoint d1, TPoint d2, TDibCanvas* src, TPoint s1, TPoint s2)
{
    copyRectToRect(dest, Directed_Rect(d1, d2), src, Directed_Rect(s1, s2));
}

void copyRectToRect(TDibCanvas* dest, const TRect& destRect, TDibCanvas* src, const TRect& srcRect)
{
    stretchWithMode(dest, destRect, src, srcRect, smColorOnColor);
}

void stretchWithMode(TDibCanvas* dest, const TRect& destRect, TDibCanvas* src, const TRect& srcRect, int mode)
{
    if (!dest || !src) return;
    TScoped_Field<int> keep(dest->StretchMode, mode, dest->StretchMode);
    Canvas_Copy(dest, destRect, src, srcRect);
}

// Copies with optional averaging. False means an absent canvas or a resampler that ran out of
// memory; in the second case the canvas has still made the copy, only without the averaging.
bool stretchCopy(TDibCanvas* dest, const TRect& destRect, TDibCanvas* src, const TRect& srcRect, int mode,
                 bool precise)
{
    if (!dest || !src) return false;
    // 1 is resampleArea's code for "not applicable", so an imprecise call takes the canvas route
    // and reports success.
    int own = 1;
    if (precise) {
        own = resampleArea(&dest->Bitmap(), destRect, &src->Bitmap(), srcRect, mode);
        if (own == 0) return true;
    }
    // Signed sizes are compared, so a mirrored target (width -4 against 4) counts as different and
    // goes through the stretch with the caller's mode.
    const bool sameSize = destRect.Right - destRect.Left == srcRect.Right - srcRect.Left &&
                          destRect.Bottom - destRect.Top == srcRect.Bottom - srcRect.Top;
    if (sameSize)
        copyRectToRect(dest, destRect, src, srcRect);
    else
        stretchWithMode(dest, destRect, src, srcRect, mode);
    return own != 2;
}

bool stretchCopyPts(TDibCanvas* dest, TPoint d1, TPoint d2, TDibCanvas* src, TPoint s1, TPoint s2, int mode,
                    bool precise)
{
    return stretchCopy(dest, Directed_Rect(d1, d2), src, Directed_Rect(s1, s2), mode, precise);
}

// Each destination pixel becomes the weighted mean of the source pixels it covers. Returns 0 when
// done, 1 when the case is not handled here and nothing was written, 2 when memory ran out.
int resampleArea(TDibBitmap* dest, const TRect& destRect, TDibBitmap* src, const TRect& srcRect, int mode)
{
    // An image cannot be resampled onto itself, because later means would read pixels already
    // overwritten. Equal formats are needed since the one format drives both reading and storing.
    if (mode != smHalftone || !dest || !src || dest == src || dest->PixelFormat() != src->PixelFormat()) return 1;
    const TPixelFormat format = src->PixelFormat();
    // Averaging palette indices makes sense only if index and brightness agree in both images;
    // other 8-bit images are refused with 1.
    const bool grey = format == pf8bit && isGreyPalette8(src) && isGreyPalette8(dest);
    if (!grey && format != pf16bit && format != pf24bit && format != pf32bit) return 1;
    const std::int64_t W = destRect.Right - destRect.Left, H = destRect.Bottom - destRect.Top;
    const std::int64_t w = srcRect.Right - srcRect.Left, h = srcRect.Bottom - srcRect.Top;
    // Reversed or empty rectangles and equal sizes are left to the caller's canvas copy.
    if (W <= 0 || H <= 0 || w <= 0 || h <= 0 || (W == w && H == h)) return 1;
    try {
        const TScanLines rows = scanLinesOf(src);
        // Clips the loop to the destination while i still counts from the rectangle's left edge.
        // With Left -3, W 10 and an image 5 wide, i runs from 3 to 7 and lands on columns 0 to 4.
        const int i0 = std::max<int>(0, -destRect.Left), i1 = static_cast<int>(std::min<std::int64_t>(W, dest->Width() - destRect.Left));
        const int j0 = std::max<int>(0, -destRect.Top), j1 = static_cast<int>(std::min<std::int64_t>(H, dest->Height() - destRect.Top));
        // The block method needs a whole factor on both axes, though one axis may shrink while the
        // other grows. A single uneven axis sends the whole copy to the overlap method.
        const bool integral = (W % w == 0 || w % W == 0) && (H % h == 0 || h % H == 0);
        for (int j = j0; j < j1; ++j) {
            std::uint8_t* to = dest->ScanLine(destRect.Top + j);
            for (int i = i0; i < i1; ++i) {
                TSum sum;
                std::int64_t total = 0;
                if (integral) {
                    // A block of factor pixels on a reduced axis, one on an enlarged one.
                    const std::int64_t fx = W >= w ? W / w : w / W, fy = H >= h ? H / h : h / H;
                    // Shrinking 6 columns to 3 has fx 2, so i = 1 starts at source column 2 and
                    // takes columns 2 and 3. Enlarging 3 to 6 also has fx 2, but i = 5 reads just
                    // column 5 / 2 = 2.
                    const std::int64_t sx = W >= w ? i / fx : i * fx, sy = H >= h ? j / fy : j * fy;
                    const std::int64_t nx = W >= w ? 1 : fx, ny = H >= h ? 1 : fy;
                    for (std::int64_t y = sy; y < sy + ny; ++y)
                        for (std::int64_t x = sx; x < sx + nx; ++x) {
                            const std::int64_t ax = srcRect.Left + x, ay = srcRect.Top + y;
                            // Source pixels beyond the image are left out of the total as well as
                            // the sum, so border means are not darkened.
                            if (ax < 0 || ay < 0 || ax >= src->Width() || ay >= src->Height()) continue;
                            Add_Pixel(sum, rows[ay], static_cast<int>(ax), format, 1);
                            ++total;
                        }
                } else {
                    // Overlaps in units of 1/W horizontally and 1/H vertically.
                    const std::int64_t xa = i * w, xb = (i + 1) * w, ya = j * h, yb = (j + 1) * h;
                    // On this scale source row y spans y * H to (y + 1) * H and target row j spans
                    // ya to yb, which keeps the weights whole numbers. Shrinking 5 to 2, target 0
                    // spans 0 to 5 and sources 0, 1 and 2 weigh 2, 2 and 1, together 5.
                    for (std::int64_t y = ya / H; y * H < yb; ++y) {
                        const std::int64_t oy = std::min(yb, (y + 1) * H) - std::max(ya, y * H);
                        const std::int64_t ay = srcRect.Top + y;
                        if (oy <= 0 || ay < 0 || ay >= src->Height()) continue;
                        for (std::int64_t x = xa / W; x * W < xb; ++x) {
                            const std::int64_t ox = std::min(xb, (x + 1) * W) - std::max(xa, x * W);
                            const std::int64_t ax = srcRect.Left + x;
                            if (ox <= 0 || ax < 0 || ax >= src->Width()) continue;
                            Add_Pixel(sum, rows[ay], static_cast<int>(ax), format, ox * oy);
                            total += ox * oy;
                        }
                    }
                }
                // A target pixel whose sources all lie outside the image keeps its old value; this
                // also prevents a division by zero.
                if (total > 0) Store_Mean(to, destRect.Left + i, format, sum, total);
            }
        }
        return 0;
    } catch (const std::bad_alloc&) {
        return 2;
    }
}

// Reads a 16-, 24- or 32-bit pixel; the other formats give black, so palette images must be
// handled before calling.
TRGB getPixelRgb(const std::uint8_t* row, int x, TPixelFormat format)
{
    switch (format) {
    // The low byte comes first: bytes 0x00, 0xF8 form the word 0xF800, whose full red field widens
    // to 255.
    case pf16bit: return word565ToRgb(static_cast<std::uint16_t>(row[2 * x] | row[2 * x + 1] << 8));
    case pf24bit: return {row[3 * x + 2], row[3 * x + 1], row[3 * x]};
    case pf32bit: return {row[4 * x + 2], row[4 * x + 1], row[4 * x]};
    default: return {};
    }
}

void setPixelRgb(std::uint8_t* row, int x, TPixelFormat format, TRGB rgb)
{
    switch (format) {
    case pf16bit: writePixel(row, pf16bit, rgbToWord565(rgb), x); break;
    case pf24bit: writePixel(row, pf24bit, static_cast<std::uint32_t>(rgbToColor(rgb)), x); break;
    case pf32bit: writePixel(row, pf32bit, static_cast<std::uint32_t>(rgbToColor(rgb)), x); break;
    default: break;
    }
}

// ---- exact transfers ----

void copyPixel(const std::uint8_t* srcRow, std::uint8_t* destRow, int x, int destX, TPixelFormat format)
{
    // The raw value moves without colour conversion, so for palette formats the index is kept and
    // the colour shown depends on the destination's table. Neither x is checked here; callers do
    // that.
    writePixel(destRow, format, readPixel(srcRow, format, x), destX);
}

// Copies at original size, optionally mirrored. destPt is where the source's top-left pixel lands,
// and a flipped axis runs back from it: with destPt.X 9 and width 4, columns 0 to 3 land on 9, 8,
// 7, 6. Parts outside either image are skipped and the result is still true; false means
// unsuitable formats.
bool flipCopy(TDibBitmap* dest, TDibBitmap* src, TDibBitmap* mask, const TRect& srcRect, TPoint destPt, bool flipX,
              bool flipY)
{
    if (!Same_Editable_Format(dest, src)) return false;
    std::unique_ptr<TDibBitmap> holder;
    TDibBitmap* from = Readable_Source(dest, src, holder);
    const TPixelFormat format = src->PixelFormat();
    const int w = srcRect.Right - srcRect.Left, h = srcRect.Bottom - srcRect.Top;
    for (int j = 0; j < h; ++j) {
        const int sy = srcRect.Top + j, dy = destPt.Y + (flipY ? -j : j);
        if (sy < 0 || sy >= from->Height() || dy < 0 || dy >= dest->Height()) continue;
        // Mask coordinates count from the corner of srcRect, not of the image. Below the mask's
        // last row nothing more can be allowed, so the loop ends.
        if (mask && j >= mask->Height()) break;
        for (int i = 0; i < w; ++i) {
            const int sx = srcRect.Left + i, dx = destPt.X + (flipX ? -i : i);
            if (!Inside(from, sx, sy) || !Inside(dest, dx, dy)) continue;
            if (mask && (i >= mask->Width() || !Mask_Allows(mask, i, j))) continue;
            copyPixel(from->ScanLine(sy), dest->ScanLine(dy), sx, dx, format);
        }
    }
    return true;
}

bool scaleCopyNearest(TDibBitmap* dest, TDibBitmap* src, TDibBitmap* mask, const TRect& srcRect,
                      const TRect& destRect)
{
    if (!Same_Editable_Format(dest, src)) return false;
    const std::int64_t sw = srcRect.Right - srcRect.Left, sh = srcRect.Bottom - srcRect.Top;
    // A mask too small for the source rectangle is dropped and the copy runs unmasked, whereas
    // flipCopy treats pixels beyond the mask as blocked.
    if (mask && (mask->Width() < sw || mask->Height() < sh)) mask = nullptr;
    if (destRect.Left == destRect.Right || destRect.Top == destRect.Bottom) return false;
    // The copy runs from the first corner toward the second; the larger edges become inclusive.
    const int x0 = destRect.Left > destRect.Right ? destRect.Left - 1 : destRect.Left;
    const int y0 = destRect.Top > destRect.Bottom ? destRect.Top - 1 : destRect.Top;
    // For Left 8 and Right 4, x0 is 7 and the step -1, so the four columns 7, 6, 5, 4 are filled
    // in that order, mirroring the source.
    const int stepX = destRect.Left > destRect.Right ? -1 : 1, stepY = destRect.Top > destRect.Bottom ? -1 : 1;
    const std::int64_t dw = std::abs(destRect.Right - destRect.Left), dh = std::abs(destRect.Bottom - destRect.Top);
    std::unique_ptr<TDibBitmap> holder;
    TDibBitmap* from = Readable_Source(dest, src, holder);
    const TPixelFormat format = src->PixelFormat();
    for (std::int64_t k = 0; k < dh; ++k) {
        const int dy = static_cast<int>(y0 + stepY * k);
        // The remainder keeps the rounding offset below dh, so row 0 maps to source row 0 and the
        // last stays within sh. Enlarging 2 rows to 4 gives (2k + 1) / 4, that is 0, 0, 1, 1.
        const int oy = static_cast<int>((k * sh + (sh / 2) % dh) / dh);
        const int sy = srcRect.Top + oy;
        if (dy < 0 || dy >= dest->Height() || sy < 0 || sy >= from->Height()) continue;
        for (std::int64_t c = 0; c < dw; ++c) {
            const int dx = static_cast<int>(x0 + stepX * c);
            const int ox = static_cast<int>((c * sw + (sw / 2) % dw) / dw);
            const int sx = srcRect.Left + ox;
            if (!Inside(dest, dx, dy) || !Inside(from, sx, sy) || !Mask_Allows(mask, ox, oy)) continue;
            copyPixel(from->ScanLine(sy), dest->ScanLine(dy), sx, dx, format);
        }
    }
    return true;
}

// Corners 0, 1 and 2 receive the source's top-left, top-right and bottom-left. Picks the most
// exact method that fits the corners.
bool transformCopy(TDibBitmap* dest, TDibBitmap* src, TDibBitmap* mask, const TRect& srcRect, const TAPt3& corners,
                   int mode)
{
    if (!dest || !src) return false;
    const int w = srcRect.Right - srcRect.Left, h = srcRect.Bottom - srcRect.Top;
    if (mask && (mask->Width() < w || mask->Height() < h)) mask = nullptr;
    const TPoint c0 = corners[0], c1 = corners[1], c2 = corners[2];
    // Corner 1 level with corner 0 and corner 2 straight above or below it means an upright
    // rectangle, possibly mirrored, which needs no slanted mapping.
    if (c2.X == c0.X && c1.Y == c0.Y) {
        enum { Same, Mirrored, Scaled };
        const int hx = c1.X - c0.X == w ? Same : (c0.X - c1.X == w ? Mirrored : Scaled);
        const int vy = c2.Y - c0.Y == h ? Same : (c0.Y - c2.Y == h ? Mirrored : Scaled);
        if (hx == Scaled || vy == Scaled) {
            if (mode != smHalftone && scaleCopyNearest(dest, src, mask, srcRect, {c0.X, c0.Y, c1.X, c2.Y}))
                return true;
        } else {
            // On a mirrored axis corner 0 is the exclusive edge, so the first pixel lies one
            // before it: corners 10 and 6 with w 4 start at 9 and end at 6.
            const TPoint at{hx == Mirrored ? c0.X - 1 : c0.X, vy == Mirrored ? c0.Y - 1 : c0.Y};
            if (flipCopy(dest, src, mask, srcRect, at, hx == Mirrored, vy == Mirrored)) return true;
        }
    }
    // Also reached when an exact copy answered false, for instance because the formats differ;
    // this route converts colours where needed.
    return plgBltMasked(dest, src, mask, srcRect, corners, mode);
}

// Works backwards: each destination pixel in the parallelogram's bounding box is mapped to a
// source pixel, so enlarging or slanting leaves no holes.
bool plgBltMasked(TDibBitmap* dest, TDibBitmap* src, TDibBitmap* mask, const TRect& srcRect, const TAPt3& corners,
                  int /*mode*/)
{
    if (!dest || !src) return false;
    const int w = srcRect.Right - srcRect.Left, h = srcRect.Bottom - srcRect.Top;
    if (w <= 0 || h <= 0) return false;
    const double ux = corners[1].X - corners[0].X, uy = corners[1].Y - corners[0].Y;
    const double vx = corners[2].X - corners[0].X, vy = corners[2].Y - corners[0].Y;
    const double det = ux * vy - uy * vx;
    // A zero determinant means the three corners lie on one line; there is no area to fill and the
    // division below would fail.
    if (det == 0) return false;
    const TPoint c3 = ptSub(ptAdd(corners[1], corners[2]), corners[0]);
    const TPtPair box = boundsOf4(corners[0], corners[1], corners[2], c3);
    std::unique_ptr<TDibBitmap> holder;
    TDibBitmap* from = Readable_Source(dest, src, holder);
    std::vector<std::uint32_t> fromTable(static_cast<std::size_t>(from->ColorTableSize()));
    std::vector<std::uint32_t> destTable(static_cast<std::size_t>(dest->ColorTableSize()));
    from->GetColorTable(0, from->ColorTableSize(), fromTable.data());
    dest->GetColorTable(0, dest->ColorTableSize(), destTable.data());
    // Raw values can be copied only if they mean the same colour in both images: same format and
    // identical colour tables. Otherwise each value goes through its colour.
    const bool raw = from->PixelFormat() == dest->PixelFormat() && fromTable == destTable;
    const int y0 = std::max(box.p1.Y, 0), y1 = std::min(box.p2.Y, dest->Height() - 1);
    const int x0 = std::max(box.p1.X, 0), x1 = std::min(box.p2.X, dest->Width() - 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            // (x, y)'s centre as corner 0 + u (corner 1 - corner 0) + v (corner 2 - corner 0).
            const double px = x + 0.5 - corners[0].X, py = y + 0.5 - corners[0].Y;
            // Solves the two equations by determinants. For corners (0, 0), (4, 0), (0, 2), det is
            // 8 and pixel (1, 0) gives u = 1.5 * 2 / 8 = 0.375 and v = 4 * 0.5 / 8 = 0.25; in a
            // source 8 wide that is column 3.
            const double u = (px * vy - py * vx) / det, v = (ux * py - uy * px) / det;
            if (u < 0 || u >= 1 || v < 0 || v >= 1) continue;
            // The minimum guards against u * w rounding up to w when u is just below 1.
            const int ox = std::min(static_cast<int>(u * w), w - 1), oy = std::min(static_cast<int>(v * h), h - 1);
            const int sx = srcRect.Left + ox, sy = srcRect.Top + oy;
            if (!Inside(from, sx, sy)) continue;
            if (mask && (ox >= mask->Width() || oy >= mask->Height() || !Mask_Allows(mask, ox, oy))) continue;
            const std::uint32_t value = from->RawPixel(sx, sy);
            dest->SetRawPixel(x, y, raw ? value : dest->ColorToValue(from->ValueToColor(value)));
        }
    return true;
}

bool plgBltRect(TDibBitmap* dest, TDibBitmap* src, const TRect& rect, const TAPt3& corners, int mode)
{
    return plgBltMasked(dest, src, nullptr, rect, corners, mode);
}

// ---- zoomed view ----

void copyToZoomedView(TDibCanvas* view, const TRect& rect, TDibCanvas* src, const TRect& srcRect, TPoint offset,
                      int zoom)
{
    if (!view || !src) return;
    // rect is in image pixels and offset in zoomed ones, being subtracted after the
    // multiplication: at zoom 4 with offset 10, columns 5 to 7 cover 10 up to 22 in the view.
    copyRectToRect(view, rectSubPt(rectMul(rect, zoom), offset), src, srcRect);
}

void copyViaBufferToView(TDibCanvas* view, TDibBitmap* buffer, TDibCanvas* src, const TRect& rect, TPoint offset,
                         int zoom)
{
    if (!view || !src) return;
    if (buffer) {
        // The buffer uses the image's own coordinates, so it must be large enough to hold rect in
        // place. It keeps the copied pixels afterwards.
        copyRectColorOnColor(&buffer->Canvas(), src, rect);
        copyToZoomedView(view, rect, &buffer->Canvas(), rect, offset, zoom);
    } else {
        copyToZoomedView(view, rect, src, rect, offset, zoom);
    }
}

void copyPtsViaBufferToView(TDibCanvas* view, TDibBitmap* buffer, TDibCanvas* src, TPoint p1, TPoint p2,
                            TPoint offset, int zoom)
{
    if (ptUndefined(p1) || ptUndefined(p2)) return;
    copyViaBufferToView(view, buffer, src, Pair_Rect(p1, p2), offset, zoom);
}

void copyDiffToView(TDibCanvas* view, TDibBitmap* buffer, TDibCanvas* src, TPoint a1, TPoint a2, TPoint b1,
                    TPoint b2, TPoint offset, int zoom)
{
    // Only what the first area has beyond the second is redrawn; pieces with an undefined corner
    // are passed over.
    for (const TPtPair& piece : rectMinusRect(a1, a2, b1, b2))
        if (!ptUndefined(piece.p1) && !ptUndefined(piece.p2))
            copyPtsViaBufferToView(view, buffer, src, piece.p1, piece.p2, offset, zoom);
}

void copyFrameToView(TDibCanvas* view, TDibBitmap* image, TPoint p1, TPoint p2, TPoint offset, int zoom, bool whole)
{
    if (!view || !image || ptUndefined(p1) || ptUndefined(p2)) return;
    // Either the pieces 0 to 3 one by one or piece 4 alone, so the whole frame takes a single
    // copy.
    for (int k = whole ? 4 : 0; k < (whole ? 5 : 4); ++k) {
        const TRect piece = frameEdge(p1, p2, k);
        copyToZoomedView(view, piece, &image->Canvas(), piece, offset, zoom);
    }
}

void copyFrameStripsToView(TDibCanvas* view, TDibBitmap* buffer, TDibBitmap* image, TPoint p1, TPoint p2,
                           TPoint offset, int zoom, int width, bool viaView, bool whole)
{
    // Unlike copyFrameToView, a frame whose two corners coincide draws nothing.
    if (!view || !image || ptUndefined(p1) || ptUndefined(p2) || p1 == p2) return;
    for (int k = whole ? 4 : 0; k < (whole ? 5 : 4); ++k) {
        const TRect piece = frameStripOutside(p1, p2, width, k);
        if (buffer) {
            copyRectColorOnColor(&buffer->Canvas(), &image->Canvas(), piece);
            // With a buffer and viaView false only the buffer is refreshed and the view stays
            // untouched. Without a buffer viaView has no effect.
            if (viaView) copyToZoomedView(view, piece, &buffer->Canvas(), piece, offset, zoom);
        } else {
            copyToZoomedView(view, piece, &image->Canvas(), piece, offset, zoom);
        }
    }
}

void copyToView(TDibCanvas* view, TDibBitmap* image, TPoint p1, TPoint p2, TPoint offset, int zoom)
{
    if (!view || !image || ptUndefined(p1) || ptUndefined(p2)) return;
    TRect r = Pair_Rect(p1, p2);
    // Clamping happens in image pixels, before zooming. An area wholly outside comes out reversed,
    // such as columns 12 to 15 of a 10-wide image giving 12 and 10, and the test below drops it.
    r = {std::max(r.Left, 0), std::max(r.Top, 0), std::min(r.Right, image->Width()),
         std::min(r.Bottom, image->Height())};
    if (rectNotEmpty(r)) copyToZoomedView(view, r, &image->Canvas(), r, offset, zoom);
}

// ---- selection masks ----

void makePolygonMask(TDibBitmap* mask, TPoint size, const TAPt& points, bool keep)
{
    // keep adds the polygon to the bits already set. It is honoured only if the mask already has
    // the right format and size, since a changed bitmap must be cleared first.
    if (!mask) return;
    if (mask->PixelFormat() != pf1bit) {
        mask->SetPixelFormat(pf1bit);
        keep = false;
    }
    if (mask->Width() != size.X || mask->Height() != size.Y) {
        mask->SetSize(size.X, size.Y);
        keep = false;
    }
    // Index 1 is white, so drawing with a white pen and brush sets bits, which Mask_Allows reads
    // as allowed.
    const std::uint32_t blackWhite[2] = {0, 0xFFFFFF};
    mask->SetColorTable(0, 2, blackWhite);
    if (!keep)
        for (int y = 0; y < mask->Height(); ++y) std::fill_n(mask->ScanLine(y), mask->RowBytes(), 0);
    // Without points the mask stays as cleared, or as kept, and the canvas is not touched.
    if (points.empty()) return;
    TDibCanvas& c = mask->Canvas();
    // Pen and brush belong to the mask's canvas and are put back after drawing, so later drawing
    // on it is unaffected.
    const TDibPen pen = c.Pen;
    const TDibBrush brush = c.Brush;
    c.Pen = {0xFFFFFF, 1, TDibPenStyle::Solid, TDibPenMode::Copy};
    c.Brush = {0xFFFFFF, TDibBrushStyle::Solid};
    std::vector<TDibPoint> corners;
    corners.reserve(points.size());
    // The solid pen also sets the outline's pixels, so the polygon's border counts as selected.
    for (const TPoint& p : points) corners.push_back({p.X, p.Y});
    c.Polygon(corners);
    c.Pen = pen;
    c.Brush = brush;
}

void andMask(TDibBitmap* image, TDibBitmap* mask)
{
    if (!image || !mask) return;
    TDibCanvas* c = &image->Canvas();
    // ANDing clears the image where the mask is black and leaves it where the mask is white.
    // Afterwards CopyMode is SrcCopy whatever it was before, while the stretch mode returns to its
    // earlier value.
    TScoped_Field<TDibCopyMode> reset(c->CopyMode, TDibCopyMode::SrcAnd, TDibCopyMode::SrcCopy);
    TScoped_Field<int> keep(c->StretchMode, smColorOnColor, c->StretchMode);
    c->CopyRect(0, 0, image->Width(), image->Height(), mask->Canvas(), 0, 0, image->Width(), image->Height());
}
