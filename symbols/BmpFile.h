#pragma once
// Raster symbols as Windows bitmap files (".bmp"). 4- and 8-bit images are written by our own
// codec, optionally run-length coded (RLE4, RLE8), 16-, 24- and 32-bit ones too (16 bits with
// explicit 5-6-5 colour masks, compression 3), every other depth by the platform's codec; the
// resolution fields carry the caller's values. 4- and 8-bit files with a 40-byte information
// header are read by our own decoder, every other file by the platform's.
//
// The file: "BM", file size, 0, pixel offset (54, + 12 for 16 bits, + the palette), header size
// 40, width, height (positive: bottom row first), 1 plane, bits, compression (0, 1 RLE8, 2 RLE4,
// 3 bit fields), image data size, x and y pixels per metre, 0 colours used, 0 important; then
// the 16-bit masks (red 0xF800, green 0x07E0, blue 0x001F) or the palette (blue, green, red, 0
// per entry), then the rows, each padded to 4 bytes. RLE units are two bytes: (n > 0, v) a run
// of n pixels (4 bits: the nibbles of v alternating, high first); (0, 0) end of line; (0, 1)
// end of bitmap; (0, 2, dx, dy) a move dx right and dy rows up; (0, n >= 3) n literal pixels,
// padded to an even byte count.
//
// A save builds the whole file in memory and places it with the atomic-replace helper: a failed
// or killed save leaves the old file as it was and answers false. A load distrusts the file:
// the rows the header claims must fit what the file holds before anything is allocated (see
// Bmp_Pixel_Data_Fits), the palette is read as far as the file says it reaches, allocation
// goes through trySetBitmapSize, and no run, move or literal writes outside the image.
//
// Every step runs only while the module's I/O flag is good; a save or load sets it, the first
// failing read, write, seek or open clears it, and every later step is skipped. Main thread only.

#include "symbols/ByteChannel.h"
#include "symbols/RasterImage.h"

#include <array>
#include <cstdint>
#include <string>

using TBmpHeader = std::array<std::uint8_t, 54>;
using TBmpPalette = std::array<std::uint8_t, 1024>;

// loadBmp's flags.
inline constexpr int bmpOutOfMemory = 1;
inline constexpr int bmpUnreadable = 2;
inline constexpr int bmpUndecodable = 4;

// Writes the image: 4 and 8 bits by saveBmpPaletted (with rle), 16, 24 and 32 by saveBmpDirect,
// others by the platform's writer (then, with patchResolution, the resolution put in). False
// when the I/O state ends bad, or on an I/O, stream or out-of-memory failure; other failures
// propagate.
bool saveBmp(TDibBitmap* image, const std::string& fileName, bool rle, bool patchResolution, int xppm, int yppm);
// A 4- or 8-bit file into the channel: palette, rows (run-length coded with rle), then the
// header completed from the finished bytes.
void saveBmpPaletted(TDibBitmap* image, TByteChannel& channel, bool rle, int xppm, int yppm);
// A 16-, 24- or 32-bit file into the channel: header, masks for 16 bits, rows bottom up.
void saveBmpDirect(TDibBitmap* image, TByteChannel& channel, int xppm, int yppm);

// Reads the file into the image (the same object). 0 on success, else an or-combination of
// bmpOutOfMemory, bmpUnreadable (no header, not "BM", I/O or stream error) and bmpUndecodable.
// The background of undecoded pixels is white with whiteBackground, else palette entry 0. A
// format error of the own decoder raises EInvalidGraphic("Falsches Dateiformat"), as the
// platform's reader raises EInvalidGraphic for a file it cannot read.
int loadBmp(TDibBitmap* image, TBmpPalette* palette, const std::string& fileName, TBmpHeader& header,
            bool whiteBackground);
// The 54-byte header and, with a palette buffer and 1 to 8 bits, the palette entries the file
// holds (colours used, or 2^bits), the rest of the buffer 0. True when the reads succeeded and
// the type is "BM".
bool readBmpHeaderAndPalette(TBmpHeader& header, TBmpPalette* palette, const std::string& fileName);
// The own decoder for 4- and 8-bit files. Raises EInvalidGraphic("Falsches Dateiformat") when
// the type is not "BM", the bits are not 4 or 8, or the width or height is negative or above
// 32767; false when the pixels cannot be read or do not fit the file; std::bad_alloc when the
// image cannot take the size.
bool loadBmpPixels(TDibBitmap* image, const std::string& fileName);
// Puts the resolution into an existing bitmap file ("BM" type); the result is the I/O state.
bool patchBmpResolution(const std::string& fileName, int xppm, int yppm);

// From the 40-byte information header (the header from byte 14).
TBMPAttrib bmpAttribFromHeader(const std::uint8_t* infoHeader);
void fillBmpHeader(TBmpHeader& header, int width, int height, int bits, int xppm, int yppm);

void resetIoState();
bool ioOk();

// ---- the steps ----
// 2^bits palette entries of the image (those it lacks 0).
void writeBmpPalette(TByteChannel& channel, TDibBitmap* image, int bits);
void writeBmpRows(TByteChannel& channel, TDibBitmap* image, bool rle);
// Pixels waiting to be coded (nibbles for 4 bits).
struct TRlePixels {
    std::array<std::uint8_t, 256> p{};
    int n = 0;
};
// One unit while the row goes on; with finished, units until the buffer is empty, then (0, 0)
// and with endOfBitmap (0, 1). The coded pixels leave the buffer.
void writeRleUnits(TByteChannel& channel, TRlePixels& pixels, int bits, bool finished, bool endOfBitmap);
bool readBmpRows(TByteChannel& channel, TDibBitmap* image, const TBmpHeader& header);
// The two bytes of an RLE unit; false when they cannot be read.
bool readRleUnit(TByteChannel& channel, std::uint8_t unit[2]);
// Reads n bytes, or what is left; -n after a full read, else the count read.
std::int64_t readClamped(TByteChannel& channel, void* buffer, std::int64_t n);
