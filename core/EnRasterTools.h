#pragma once
// Raster images: their kind by file extension or by the first bytes, loading from files and
// memory streams, saving in the format the file's extension selects (with the options of each
// format), one-page PDF output and the colour-value conversions. Resizing, rotating and
// drawing are in EnRasterTransforms.h.
//
// An image is a QImage. Its TImageFormat is read off the QImage: mono 1 bit, grey 8 bits, an
// 8-bit palette of at most 16 or of more entries (grey or coloured), everything else true
// colour. BMP, JPEG and PNG go through Qt's image plugins, TIFF through libtiff, PCX and TGA
// through our own codecs (Raster_Codecs.h); GIF is recognised but not loaded; EMF and WMF
// are recognised, and loading or saving them fails with "Windows metafiles are not supported.".
//
// Every file is written through the atomic-replace helper: a failed save keeps the old file.
// The BMP, JPEG, PNG and TIFF writers call Image_Saved_Hook with the file name after a
// successful save; the PCX, TGA and PDF writers do not. Main thread only.

#include "core/Raster_Types.h"
#include "core/TypeDefs.h"

#include <QImage>

#include <functional>
#include <memory>
#include <string>

class TMemoryStream;

// Called with the file name after a BMP, JPEG, PNG or TIFF file was saved; empty by default.
// The playlist runner points it at a routine of its own for the length of a run.
extern std::function<void(const std::string& FileName)> Image_Saved_Hook;

// ---- colours and formats

// Red x 65536 + green x 256 + blue of a colour value 00BBGGRR.
int ColorRef_To_RGB(TColor c);
// The colour value 00BBGGRR of 00RRGGBB.
TColor RGB_To_ColorRef(int v);
// Bits a pixel: ifBlackWhite 1; ifGray16, ifColor16 4; ifGray256, ifColor256 8; ifTrueColor 24.
TPixelFormat ImageFormat_To_PixelFormat(TImageFormat f);
// 1 bit ifBlackWhite; 4 bits ifColor16; 8 bits ifColor256; device-dependent ifColor16; the rest
// ifTrueColor.
TImageFormat PixelFormat_To_ImageFormat(TPixelFormat p);
// The format of a picture (see above).
TImageFormat Image_Format_Of(const QImage& Image);
// Dots per inch of a picture, 96 when it carries none.
int Image_Dpi_X(const QImage& Image);
int Image_Dpi_Y(const QImage& Image);
// Dest = Source in the format f, with dithering and fixed palettes (16 greys, the 16 standard
// colours); Source's dots per inch are kept.
void Convert_Dib_Format(const QImage& Source, QImage& Dest, TImageFormat f);
QImage Converted_To_Format(const QImage& Source, TImageFormat f);

// ---- kinds

// By the upper-cased extension: .BMP, .TIF/.TIFF, .JPG/.JPEG, .PNG, .PCX, .TGA, .GIF, .WMF,
// .EMF; anything else rsUnknown.
TRasterStyle Image_Type_From_Extension(const std::string& FileName);
// By the first ten bytes (missing bytes count as 0): BM; II*0 or MM0*; JFIF, JFXX or Exif at
// byte 6; 89 PNG; 10 5 (PCX); 0 0 2 (TGA); GIF; D7 CD C6 9A (WMF); 1 0 0 0 (EMF). The
// bytes are read from the stream's start; its position is kept.
TRasterStyle Image_Type_From_Stream(const TMemoryStream& Stream);
TRasterStyle Image_Type_From_Bytes(const std::uint8_t* Bytes, std::int64_t Count);

// The picture of bytes of a known kind; raises Exception with the reason when the bytes give
// no picture (GIF and unknown kinds: "Unknown image type.").
QImage Decode_Image(TRasterStyle Kind, const std::uint8_t* Bytes, std::int64_t Count,
                    TTiffCompression* TiffCompression = nullptr);

// ---- loading (the caller owns a returned picture; null means none)

// The picture of a file of the kind its extension names; raises Exception with the reason
// (a missing or unreadable file raises EFOpenError).
QImage Read_Image_File(const std::string& FileName, TTiffCompression* TiffCompression = nullptr);
// The same for a kind the caller names.
QImage Read_Image_File_As(const std::string& FileName, TRasterStyle Kind, TTiffCompression* TiffCompression = nullptr);

// None for a missing file, without a message. Otherwise the kind comes from the extension;
// a failed load (GIF and unknown extensions fail with "Unknown image type.") shows the error
// "Error: loading image [<file>].\r\n<reason>" and gives none, and so does an empty picture.
std::unique_ptr<QImage> Load_Image_File(const std::string& FileName);
// Load_Image_File; then for TIFF the compression and format, for JPEG the format and for BMP
// the pixel format of the file's picture. Other outputs keep their values.
std::unique_ptr<QImage> Load_Image_File_With_Format(const std::string& FileName, TImageFormat& JpegFormat,
                                                    TTiffCompression& TiffCompression, TImageFormat& TiffFormat,
                                                    TPixelFormat& BmpPixelFormat);
// Kind by the stream's first bytes; an unknown kind, GIF or PDF raises Exception "Unknown image
// type.". The picture is decoded from position 0; a failed or empty decoding gives none, with
// the reason in Error when given.
std::unique_ptr<QImage> Load_Image_From_Stream(const TMemoryStream& Stream, std::string* Error = nullptr);
// As above, but an unknown kind gives none with no error.
std::unique_ptr<QImage> Load_Dib_From_Stream(const TMemoryStream& Stream, std::string* Error = nullptr);

// ---- saving

// False for a null or empty picture. By the file's extension: BMP (BmpPixelFormat), JPEG
// (JpegQuality, JpegFormat), PNG (not progressive, no transparency, no background), TIFF
// (TiffCompression, TiffFormat, the picture's vertical dots per inch), PCX and TGA (true; no
// hook). GIF and unknown extensions write nothing and give false; EMF and WMF raise. Any
// failure raises Exception "<reason> (<width>x<height> pixels)".
bool Save_Dib_To_File(const std::string& FileName, const QImage& Dib, int JpegQuality, TImageFormat JpegFormat,
                      TTiffCompression TiffCompression, TImageFormat TiffFormat, TPixelFormat BmpPixelFormat);
// 1, 4, 8 and 24 bits a pixel convert to the matching format first (a copy when the picture
// has it already); 15 and 16 bits are written 5-5-5, 32 bits with alpha, the device format
// as 32 and a custom one as 24 bits.
bool Save_Dib_As_Bmp(const QImage& Dib, const std::string& FileName, TPixelFormat PixelFormat);
// Format ifGray256 writes a grey JPEG, every other format a colour one.
bool Save_Dib_As_Jpeg(const QImage& Dib, const std::string& FileName, int Quality, TImageFormat Format);
// A true-colour copy of the picture is written (the caller's picture is left as it is): RGB,
// 8 bits a channel. With Transparent the file marks TransparentColor (a colour value
// 00BBGGRR) transparent; otherwise, with OverwriteBackground, it names BackgroundColor as its
// background. Compression and Progressive are accepted and not used.
bool Save_Dib_As_Png(const QImage& Dib, const std::string& FileName, TPngCompressionLevel Compression,
                     bool Progressive, bool Transparent, TColor TransparentColor, bool OverwriteBackground,
                     TColor BackgroundColor);
// The CCITT compressions force Format ifBlackWhite. The file is written at Dpi both ways when
// the format changes, at the picture's own resolution otherwise.
bool Save_Dib_As_Tiff(const QImage& Dib, const std::string& FileName, TTiffCompression Compression,
                      TImageFormat Format, int Dpi);
bool Save_Dib_As_Pcx(const QImage& Dib, const std::string& FileName);
bool Save_Dib_As_Tga(const QImage& Dib, const std::string& FileName);
// One page the size of the picture at its resolution, the picture filling it. Errors raise.
bool Save_Dib_As_Pdf(const QImage& Dib, const std::string& FileName);

// Writes a one-page PDF of a picture it does not own.
class TPdfSaver {
public:
    explicit TPdfSaver(const QImage& ADib) : Dib(&ADib) {}
    // The picture for any page; it stays the caller's (FreeGraphic false).
    const QImage* GetGraphic(int ImageNo, bool& FreeGraphic) const;
    void Process(const std::string& fn);

    const QImage* Dib;
};

// The bytes of a picture in a format of Qt's writers ("PNG", "JPEG"); raises on failure.
QByteArray Encode_With_Qt(const QImage& Image, const char* Format, int Quality = -1);
// Writes the bytes atomically; raises on failure.
void Write_Image_Bytes(const std::string& FileName, const QByteArray& Bytes);
