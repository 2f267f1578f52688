#pragma once
// The image model under the raster symbol editor: colour values and their conversions, the
// pixel formats and bit depths of TDibBitmap (platform/DibBitmap.h, whose header gives the
// scanline layout of every format), palettes (grey ramps, user palettes, the default ones),
// single pixels read and written straight in the scanlines, bit-depth changes, the three
// current drawing colours, and the small helpers of the palette panel. All free functions.
//
// The editable formats are 1, 4, 8, 16, 24 and 32 bits; on the others (pfDevice, pf15bit,
// pfCustom) the scanline functions do nothing or give their neutral result. A pixel value is
// the palette index (1, 4, 8 bits), the raw 5-6-5 word (16 bits: blue in bits 0-4, green 5-10,
// red 11-15, as the file's colour masks say) or the colour itself (24, 32 bits).
//
// Images belong to their callers. An absent (null) image makes every function return at once
// with its neutral result (false, 0 or nothing); changeBpp and changeBppWithPalette answer true.
// Functions that replace an image (a bit-depth change through a copy) free the old one and hand
// the new one back through the same reference. Out of memory (std::bad_alloc) is caught only by
// trySetBitmapSize, changeBpp, changeBppWithPalette, setPaletteFormat and initSystemPalettes,
// which answer false and leave the image as it was. Main thread only.

#include "core/Int_Rect.h"
#include "core/TypeDefs.h"
#include "platform/DibBitmap.h"
#include "platform/DibCanvas.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

// Three consecutive bytes, red first.
struct TRGB {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
};
static_assert(sizeof(TRGB) == 3, "TRGB is three bytes");
using TARGB = std::vector<TRGB>;
using TPARGB = TRGB*;

using TAB = std::vector<std::uint8_t>;
using TA2B = std::vector<TAB>;
struct TNAB {
    TAB ab;
    int n = 0; // bytes used
};
using TANAB = std::vector<TNAB>;

// What a bitmap file said of the image: bits per pixel, compression code, resolution in pixels
// per metre; bValid when the fields come from a file.
#pragma pack(push, 1)
struct TBMPAttrib {
    std::int16_t bpp = 0;
    std::int16_t compress = 0;
    std::int32_t xppm = 0;
    std::int32_t yppm = 0;
    bool bValid = false;
};
#pragma pack(pop)

// Row pointers of an image, top row first.
using TScanLines = std::vector<std::uint8_t*>;
TScanLines scanLinesOf(TDibBitmap* image);

// ---- colour conversions ----
TColor rgbToColor(TRGB rgb);
TRGB colorToRgb(TColor color);
// Each argument truncated to a byte.
TRGB makeRgb(int r, int g, int b);
TColor makeColor(int r, int g, int b);
void splitColor(TColor color, std::uint8_t& r, std::uint8_t& g, std::uint8_t& b);
// Exchanges the low and the third byte: 0x00RRGGBB to 0x00BBGGRR and back.
std::uint32_t swapRedBlue(std::uint32_t value);
// A 24-bit pixel: blue, green, red bytes.
TColor bgrToColor(const std::uint8_t* bytes);
void colorToBgr(TColor color, std::uint8_t* bytes);
// The palette-entry value r << 16 | g << 8 | b, and entry i of a raw colour table as a colour.
std::uint32_t rgbToQuad(TRGB rgb);
TColor quadEntryToColor(const std::uint32_t* entries, int i);
bool sameRgb(TRGB a, TRGB b);
// Compares the three low bytes only.
bool sameQuadColor(std::uint32_t a, std::uint32_t b);
// 5-6-5 words: a 5-bit field v widens to (v << 3) | (v >> 2), a 6-bit one to (v << 2) | (v >> 4);
// packing keeps the top bits.
TColor word565ToColor(std::uint16_t word);
TRGB word565ToRgb(std::uint16_t word);
std::uint16_t rgbToWord565(TRGB rgb);
// (r + g + b + 1) div 3.
int greyOf(TColor color);
// Adds amount (subtracts it when darken) to each component, modulo 256.
TColor shiftColor(TColor color, int amount, bool darken);
// The selection frame's pattern: t is (x xor y) and 1 for period 1, else whether x and period
// is 0; white when phase equals not t.
TColor checkerColor(int x, int y, int period, bool phase);
TColor checkerShiftColor(int x, int y, TColor color, int period, int amount, bool phase);
TColor blackOrWhite(bool white);

// ---- formats and palettes ----
// Bits of a format (0 for pfDevice and pfCustom); bppOfFormat answers false for those two.
int formatBpp(TPixelFormat format);
bool bppOfFormat(TPixelFormat format, int& bits);
// Negative pfCustom, 0 pfDevice, 1 pf1bit, 2..4 pf4bit, 5..8 pf8bit, 9..15 pf15bit, 16 pf16bit,
// 17..24 pf24bit, above pf32bit.
TPixelFormat formatOfBpp(int bits);
bool isEditableFormat(TPixelFormat format);
bool isPaletteFormat(TPixelFormat format);
// 2^bits entries (bits 1..8): entry i grey (i x 255 + (n - 1) div 2) div (n - 1), or i for 256.
void makeGreyPalette(std::uint32_t* entries, int bits);
// 4- and 8-bit images only: every table entry from rgbs (entries rgbs lacks become black).
void setPaletteRgb(TDibBitmap* image, const TARGB& rgbs);
void setGreyPalette(TDibBitmap* image);
// An 8-bit image whose 256 entries are the 8-bit grey ramp.
bool isGreyPalette8(TDibBitmap* image);
// 2^bits table entries (bits 1..8); true when all of them were read and written.
bool copyPalette(TDibBitmap* source, TDibBitmap* dest, int bits);
void copyFormatAndPalette(TDibBitmap* source, TDibBitmap* dest);
// 2^bits entries (bits 1..8) of the image's table; false when fewer could be read.
bool readPaletteRgb(TDibBitmap* image, TARGB& rgbs, int bits);
// Entries from .. to - 1.
void fillRgbRange(TARGB& rgbs, TRGB rgb, int from, int to);
TARGB copyToArgb(const TRGB* rgbs, int n);
void copyRgb(const TRGB* source, TRGB* dest, int n);

// ---- system palettes and current colours ----
// Reads the tables a new 8- and 4-bit image gets into the module's tables (silver where one
// cannot be read); false only when no probe image could be made.
bool initSystemPalettes();
const std::array<TRGB, 256>& systemPalette256();
const std::array<TRGB, 16>& systemPalette16();
// Position of the colour in the 256-entry look-up table, -1 when absent (first match wins).
int systemPaletteIndex(TRGB rgb);
// Slot 0 background (initially silver 192, 192, 192), 1 foreground (black), 2 the extra colour
// (black), which counts only while the extra-colour flag is set; a slot outside 0..2 counts
// as 0, slot 2 as 1 while the flag is clear. The editor windows write the slots.
TRGB getCurrentRgb(int slot);
TColor getCurrentColor(int slot);
void setCurrentRgb(int slot, TRGB rgb);
void setExtraColorActive(bool active);
bool extraColorActive();

// ---- images ----
void fillBitmap(TDibBitmap* image, TColor color);
// After an image grew: fills x >= old width for y < min(new height, old height), then
// y >= old height across the new width; each part only when it is not empty.
void fillBitmapOutside(TDibBitmap* image, int oldWidth, int oldHeight, TColor color);
void fillCanvasOutside(TDibCanvas* canvas, TPoint oldSize, TPoint newSize, TColor color);
// Changes what differs; the pixels of the common area stay. The bitmap resizes in one step,
// so a failed resize leaves it as it was.
void setBitmapSize(TDibBitmap* image, int width, int height);
bool trySetBitmapSize(TDibBitmap* image, int width, int height);
// The whole source, a plain copy, to the top-left of dest.
void blitCopy(TDibBitmap* source, TDibBitmap* dest);
void swapBitmaps(std::unique_ptr<TDibBitmap>& a, std::unique_ptr<TDibBitmap>& b);
// Writes greyOf of every source pixel as dest's index over the common size; dest must be 8-bit.
bool convertToGrey8(TDibBitmap* source, TDibBitmap* dest);
// To the format of formatOfBpp(bits); with grey (4- and 8-bit targets only) a grey palette and
// grey levels; viaCopy makes 1- and 16-bit targets through a copy of the pixels.
bool changeBpp(std::unique_ptr<TDibBitmap>& image, int bits, bool grey, bool viaCopy);
bool changeBppWithPalette(std::unique_ptr<TDibBitmap>& image, const TARGB& rgbs, int bits, bool viaCopy);
// A pfDevice image becomes formatOfBpp(bits); 1..8 bits take 2^bits raw entries. Other formats
// stay as they are (true).
bool setPaletteFormat(std::unique_ptr<TDibBitmap>& image, const std::uint32_t* entries, int bits);

// ---- pixels ----
std::uint32_t readPixel(const std::uint8_t* row, TPixelFormat format, int x);
inline std::uint32_t pixelValue(const std::uint8_t* row, TPixelFormat format, int x)
{
    return readPixel(row, format, x);
}
// The default outside 0 .. size - 1.
std::uint32_t pixelValueAt(const TScanLines& rows, TPixelFormat format, int x, int y, TPoint size,
                           std::uint32_t defaultValue);
void writePixel(std::uint8_t* row, TPixelFormat format, std::uint32_t value, int x);
inline void setPixelValue(std::uint8_t* row, TPixelFormat format, std::uint32_t value, int x)
{
    writePixel(row, format, value, x);
}
void setPixelValueAt(const TScanLines& rows, TPixelFormat format, int x, int y, TPoint size, std::uint32_t value);
// A 1-bit mask row, most significant bit first.
bool maskBit(const std::uint8_t* row, int x);
void setMaskBit(std::uint8_t* row, bool value, int x);
// The value the canvas stores for this colour in this image: the nearest palette index, the
// 5-6-5 word, or the colour itself for 24, 32 bits and the formats that cannot be edited.
std::uint32_t colorToPixelValue(TDibBitmap* image, TColor color);

// ---- palette panel ----
// Forces n into 16 .. 256.
int clampPaletteSize(int n);
// Cells of side cell, 5 to a row: (y div cell) x 5 + x div cell; -1 for negative x or y, an
// index outside 0 .. count - 1, or (unless anywhere) a point on the 2-pixel rim of its cell.
int paletteCellAt(int x, int y, int count, int cell, bool anywhere);
// A raised cell: white and grey edges, then the colour inside a silver frame.
void drawPaletteCell(TDibCanvas* canvas, int x1, int y1, int x2, int y2, TColor color);
