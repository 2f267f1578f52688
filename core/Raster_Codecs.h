#pragma once
// Small codecs for the raster formats Qt's image plugins do not write: PCX (read and write:
// 1-bit, 16-colour, 256-colour and 24-bit pictures, run-length coded), TGA (read: colour-mapped,
// true-colour and grey, plain or run-length coded, 8 to 32 bits; write: plain true colour, 24
// bits, or 32 with alpha), a BMP writer for 1, 4, 8, 16 (5-5-5), 24 and 32 bits a pixel, and
// the insertion of an ancillary chunk into a PNG byte string.
//
// Readers distrust their input: sizes are checked against the bytes at hand before anything
// is allocated, and a bad file raises Exception with a sentence saying what is wrong.

#include <QByteArray>
#include <QImage>

#include <cstddef>
#include <cstdint>
#include <string>

// The largest picture the readers accept, in pixels.
inline constexpr std::int64_t Max_Codec_Pixels = std::int64_t(1) << 28;

QImage Decode_Pcx(const std::uint8_t* data, std::size_t size);
// Mono pictures become 1-bit files, indexed and grey ones 8-bit with a palette, all others
// 24-bit (three planes).
QByteArray Encode_Pcx(const QImage& image);

QImage Decode_Tga(const std::uint8_t* data, std::size_t size);
// Type 2 without identification field or colour map, top-down rows, so that the file starts
// 0, 0, 2; with the TGA 2.0 footer.
QByteArray Encode_Tga(const QImage& image);

// bitsPerPixel 1, 4, 8 (with the picture's palette, at most 2, 16 or 256 colours: the caller
// converts first), 16, 24 or 32; the resolution comes from the picture.
QByteArray Encode_Bmp(const QImage& image, int bitsPerPixel);

// The PNG with a chunk of the given four-letter type inserted right after its header chunk;
// raises Exception when the bytes are no PNG.
QByteArray Insert_Png_Chunk(const QByteArray& png, const char type[4], const QByteArray& data);
