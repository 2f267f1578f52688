#pragma once
// The platform's device-independent bitmap as the raster symbol editor edits it. Pixel formats
// carry the platform's codes (pfDevice 0 .. pfCustom 8); rows are padded to 4 bytes and kept
// top row first; pixel x of a row lies at:
//   pf1bit  bit 7 - x mod 8 of byte x div 8 (palette index)
//   pf4bit  byte x div 2, high nibble for even x (palette index)
//   pf8bit  byte x (palette index)
//   pf15bit word x, blue bits 0-4, green 5-9, red 10-14
//   pf16bit word x, blue bits 0-4, green 5-10, red 11-15
//   pf24bit bytes 3x .. 3x+2: blue, green, red
//   pf32bit, pfDevice, pfCustom  bytes 4x .. 4x+3: blue, green, red, 0
// The palette formats have a colour table of 2, 16 or 256 entries, each the 32-bit value
// red << 16 | green << 8 | blue (the file's blue, green, red, 0 bytes read little-endian).
// A new palette image, and one whose format changes, gets the default table of its depth
// (black and white for 1 bit, Default_Palette_16, Default_Palette_256).
//
// Colours are 0x00BBGGRR. A colour put into a palette image becomes the nearest table entry
// (least squared distance, first one on a tie); into a 15- or 16-bit image it keeps the top
// bits of each component.
//
// Allocations beyond the bitmap memory limit raise std::bad_alloc, as the platform's do when
// memory runs out; a bitmap that fails to resize or to change its format stays as it was.
// BMP bytes go through Qt's BMP codec (QtGui only). Main thread only.

#include "platform/Exceptions.h"
#include "platform/Pixel_Formats.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using TColor = std::int32_t;

// An image that cannot be read: unknown or damaged bitmap bytes.
VN_DECLARE_EXCEPTION(EInvalidGraphic, Exception)

class TDibCanvas;

// Bits per stored pixel: pfDevice and pfCustom are kept as 32-bit pixels.
int Dib_Storage_Bits(TPixelFormat format);
// Bytes of one row: (width x bits + 31) div 32 x 4.
std::int64_t Dib_Row_Bytes(std::int64_t width, int bits);
bool Dib_Is_Palette_Format(TPixelFormat format);
// The stored value of pixel x of a row (palette index, 15- or 16-bit word, or 0x00RRGGBB for
// 24 bits and 32-bit storage), and its write; the reserved byte of a 32-bit pixel becomes 0.
std::uint32_t Dib_Row_Value(const std::uint8_t* row, TPixelFormat format, int x);
void Dib_Set_Row_Value(std::uint8_t* row, TPixelFormat format, int x, std::uint32_t value);

// The default tables of new 4- and 8-bit images: the 16 colours of the classic palette, and
// those 16, a 6 x 6 x 6 colour cube and 24 greys.
const std::array<std::uint32_t, 16>& Default_Palette_16();
const std::array<std::uint32_t, 256>& Default_Palette_256();

// The largest pixel buffer one bitmap may hold (default 1 GiB). Answers the limit it replaces.
// Tests lower it to make allocations fail.
std::int64_t Set_Dib_Memory_Limit(std::int64_t bytes);

// True when a BMP whose pixel data starts dataOffset bytes into a file of fileSize bytes can
// hold width x height pixels of that depth: uncompressed, every row must be in the file; run-
// length coded (compression 1 or 2), the rows may not exceed what 256 times the coded bytes
// can describe, or 1 MiB, whichever is more. Lets readers refuse a header that claims more than
// its file before they allocate.
bool Bmp_Pixel_Data_Fits(std::int64_t width, std::int64_t height, int bits, std::uint32_t compression,
                         std::int64_t dataOffset, std::int64_t fileSize);

class TDibBitmap {
public:
    // An empty (0 x 0) pfDevice image.
    TDibBitmap();
    TDibBitmap(int width, int height, TPixelFormat format);
    ~TDibBitmap();
    TDibBitmap(const TDibBitmap&) = delete;
    TDibBitmap& operator=(const TDibBitmap&) = delete;

    // Size, format, colour table and pixels of the source.
    void Assign(const TDibBitmap& source);

    int Width() const { return fWidth; }
    int Height() const { return fHeight; }
    // The pixels of the common area stay; new pixels are 0. Negative sizes count as 0.
    void SetSize(int width, int height);
    void SetWidth(int width) { SetSize(width, fHeight); }
    void SetHeight(int height) { SetSize(fWidth, height); }

    TPixelFormat PixelFormat() const { return fFormat; }
    // Converts every pixel through its colour.
    void SetPixelFormat(TPixelFormat format);

    std::int64_t RowBytes() const { return fRowBytes; }
    std::uint8_t* ScanLine(int y) { return fPixels.data() + y * fRowBytes; }
    const std::uint8_t* ScanLine(int y) const { return fPixels.data() + y * fRowBytes; }

    // 2, 16 or 256 for the palette formats, else 0.
    int ColorTableSize() const { return static_cast<int>(fTable.size()); }
    // Entries start .. start + count - 1 that the table has; answers the number moved.
    int GetColorTable(int start, int count, std::uint32_t* entries) const;
    int SetColorTable(int start, int count, const std::uint32_t* entries);

    // The stored value of a pixel (palette index, 15- or 16-bit word, or 0x00RRGGBB) and its
    // colour; 0 outside the image (nothing written there).
    std::uint32_t RawPixel(int x, int y) const;
    void SetRawPixel(int x, int y, std::uint32_t value);
    std::uint32_t ColorToValue(TColor color) const;
    TColor ValueToColor(std::uint32_t value) const;
    // All bits of a stored value set (1, 15, 255, 0x7FFF, 0xFFFF or 0xFFFFFF).
    std::uint32_t ValueMask() const;

    TDibCanvas& Canvas();
    const TDibCanvas& Canvas() const;

    // Reads BMP bytes with the platform's codec, in the format of the file's depth (16 bits:
    // pf16bit with 5-6-5 masks, else pf15bit). Raises EInvalidGraphic("Bitmap image is not
    // valid") for bytes it cannot read or that claim more pixels than they hold; std::bad_alloc.
    void LoadFromBmpBytes(const std::uint8_t* data, std::size_t size);
    // The image as a BMP file of the platform's codec: 1, 4 and 8 bits with their colour table,
    // every other format as 24 bits.
    std::string SaveToBmpBytes() const;

private:
    int fWidth = 0;
    int fHeight = 0;
    TPixelFormat fFormat = pfDevice;
    std::int64_t fRowBytes = 0;
    std::vector<std::uint8_t> fPixels;
    std::vector<std::uint32_t> fTable;
    std::unique_ptr<TDibCanvas> fCanvas;
    // The last colour looked up in the table, and its index.
    mutable TColor fCacheColor = -1;
    mutable std::uint32_t fCacheIndex = 0;
};
