#pragma once
// One image as 32-bit pixels for the 3D scene: the texture of image items and glyphs in the
// OpenGL view, the pixels the export back-ends write as PNG, and the form in which scene
// files embed pictures as Base64 text. Each pixel is three colour bytes (red, green, blue; blue,
// green, red after a load in OpenGL format) and alpha (255 opaque, 0 keyed out); rows top
// first, no padding. Loading can crop, stretch to power-of-two sizes capped by the largest
// texture size, and key out one colour with a Euclidean tolerance.
//
// Failures: no picture gives false without a message; a bad clipping rectangle or an
// impossible power-of-two size shows an error through the dialog service and gives false.
// Embedded text is bounded before it is decoded, and a PNG or BMP whose bytes run past the
// end its header gives is refused. Main thread only.

#include "core/TypeDefs.h"

#include <cstdint>
#include <string>
#include <vector>

class QImage;

struct TClipRect {
    std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
};

using TPixelArray = std::vector<std::uint32_t>;

class TRaster32 {
public:
    TRaster32();

    void Clear();
    bool Empty() const { return Bits.empty(); }
    bool LoadFromFile(const std::string& fn, bool Transparent, TColor Transp_Color, std::int32_t Tolerance,
                      bool PowerOf2, bool OpenGLFormat, bool Clip, const TClipRect& ClipRect);
    bool LoadFromMime64(const std::string& Value, bool Transparent, TColor TransparentColor, std::int32_t Tolerance);
    // PNG in Base64, lines of 76 characters separated by CR LF; alpha is dropped.
    std::string SaveToMime64() const;
    // True when written; a write error raises. Only a colour a load keyed out is marked
    // transparent in the file.
    bool SaveToPng(const std::string& fn) const;

    TPixelArray Bits;
    bool Flip = false;
    void* PBits = nullptr;
    std::int32_t Width = 0, Height = 0;
    double TextCoordW = 1.0, TextCoordH = 1.0;
    std::string OrigFile;
    // The colour the last load keyed out; negative for none (also before any load).
    TColor TranspColor = -1;

private:
    bool ResizeToPowerOf2(QImage& image) const;
    void Fill_Bits(const QImage& image, bool Transparent, TColor Transp_Color, std::int32_t Tolerance,
                   bool OpenGLFormat);
    QImage To_Image() const;
};

// The smallest powers of two not below width and height, halved together (each while above
// 1) until neither exceeds limit; false when width, height or limit is below 1.
bool Power_Of_2_Size(std::int32_t width, std::int32_t height, std::int32_t limit, std::int32_t& out_width,
                     std::int32_t& out_height);

// "R=255,G=0,B=0"; system colours resolved.
std::string Color_RGB_Text(TColor Color);
// Tolerance 0: equal values; otherwise dr² + dg² + db² <= Tolerance².
bool Colors_Match(TColor Color1, TColor Color2, std::int32_t Tolerance);
bool Bytes_Match(std::uint8_t r1, std::uint8_t g1, std::uint8_t b1, std::uint8_t r2, std::uint8_t g2,
                 std::uint8_t b2, std::int32_t Tolerance);

// The largest embedded picture accepted, in decoded bytes and in pixels.
inline constexpr std::size_t Max_Embedded_Image_Bytes = 256u << 20;
inline constexpr std::int64_t Max_Embedded_Image_Pixels = 64ll << 20;
