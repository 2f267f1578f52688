#pragma once
// TIFF pictures through libtiff, in memory: every compression libtiff reads, and on writing
// none, PackBits, CCITT group 3 (1-D and 2-D), CCITT group 4, deflate, JPEG and LZW.
// Bilevel pictures are written min-is-white, pictures with a palette of at most 16 colours
// with 4 bits a pixel, other palettes with 8, greys with 8 bits, all others as RGB (RGBA when
// the picture has alpha). The readers' errors and libtiff's own messages raise Exception.

#include "core/Raster_Types.h"

#include <QByteArray>
#include <QImage>

#include <cstddef>
#include <cstdint>

// The first image of the file; Compression (when given) receives its compression.
QImage Decode_Tiff(const std::uint8_t* data, std::size_t size, TTiffCompression* Compression = nullptr);
// The CCITT compressions need a bilevel picture and JPEG one without a palette: the picture is
// converted to what the compression takes. Dpi below 1 keeps the picture's own resolution.
QByteArray Encode_Tiff(const QImage& image, TTiffCompression Compression, int Dpi);
