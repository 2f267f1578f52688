/*
 * Loads pictures from files or memory into QImage, converts them between colour formats and saves
 * them again. Files are typed by their extension and streams by their first bytes; both then go
 * through Decode_Image, which picks the codec. On the way out a saver converts the picture,
 * encodes it completely in memory and hands the bytes to Write_Image_Bytes, which replaces the
 * file atomically. The low-level decoders and savers report failure by exception, while the
 * loaders that return a pointer turn decoding errors into null plus a dialog or an error text.
 */
#include "core/EnRasterTools.h"

#include "core/Atomic_Output.h"
#include "core/File_Paths.h"
#include "core/Raster_Codecs.h"
#include "core/TextHelpers.h"
#include "core/Tiff_Codec.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/MemoryStream.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QPdfWriter>

#include <cmath>
#include <cstring>
#include <limits>

std::function<void(const std::string& FileName)> Image_Saved_Hook;

namespace {

const char* const kUnknown = "Unknown image type.";
const char* const kMetafile = "Windows metafiles are not supported.";

// Called after the write has returned, so the hook finds a complete file; a failed write raises
// first and the hook is not run.
void Image_Saved(const std::string& FileName)
{
    if (Image_Saved_Hook) Image_Saved_Hook(FileName);
}

// An empty table counts as grey, since no entry contradicts it.
bool All_Grey(const QList<QRgb>& table)
{
    for (QRgb c : table)
        if (qRed(c) != qGreen(c) || qGreen(c) != qBlue(c)) return false;
    return true;
}

// The count must be at least 2, because the last step divides by count - 1. For 16 entries the
// levels are multiples of 17: 0, 17, 34 and so on up to 255.
QList<QRgb> Grey_Table(int count)
{
    QList<QRgb> t;
    for (int i = 0; i < count; ++i) {
        const int v = i * 255 / (count - 1);
        t.append(qRgb(v, v, v));
    }
    return t;
}

// The 16 colours of the standard palette.
QList<QRgb> Colour16_Table()
{
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

QByteArray Read_File_Bytes(const std::string& FileName)
{
    QFile f(QString::fromStdString(FileName));
    if (!f.open(QIODevice::ReadOnly)) throw EFOpenError("Cannot open file \"" + FileName + "\". " + f.errorString().toStdString());
    return f.readAll();
}

// A copy of the picture in format f: the copy itself when it has the format already, else a
// converted picture at the given resolution (0: the picture's own).
QImage In_Format(const QImage& Dib, TImageFormat f, int Dpi = 0)
{
    // The early return ignores Dpi: a picture that needs no conversion keeps its own resolution.
    if (Image_Format_Of(Dib) == f) return Dib;
    QImage out = Converted_To_Format(Dib, f);
    if (Dpi > 0) {
        // QImage stores dots per metre, and an inch is 0.0254 m: 300 dpi becomes 11811.
        out.setDotsPerMeterX(static_cast<int>(std::lround(Dpi / 0.0254)));
        out.setDotsPerMeterY(static_cast<int>(std::lround(Dpi / 0.0254)));
    }
    return out;
}

// Builds the three 16-bit big-endian samples that PNG chunks use for a truecolour value. An 8-bit
// sample goes into the low byte, so 200 is stored as 00 C8.
QByteArray Rgb16(int r, int g, int b)
{
    QByteArray d;
    for (int v : {r, g, b}) {
        d.append('\0');
        d.append(static_cast<char>(v));
    }
    return d;
}

// Turns every standard exception of the decoder into a null result, with its text in Error when
// the caller passed one. Error is left untouched on success, so the returned pointer is what tells
// the outcome.
std::unique_ptr<QImage> Decode_Stream(TRasterStyle kind, const TMemoryStream& Stream, std::string* Error)
{
    try {
        QImage image = Decode_Image(kind, Stream.Memory(), Stream.Size());
        if (!image.isNull() && image.width() > 0 && image.height() > 0) return std::make_unique<QImage>(std::move(image));
        if (Error) *Error = "The image is empty.";
    } catch (const std::exception& e) {
        if (Error) *Error = e.what();
    }
    return nullptr;
}

}  // namespace

// ======================================================================== colours and formats

int ColorRef_To_RGB(TColor c)
{
    // A TColor has red in its lowest byte, the result has it in the highest: 0x0000FF (red)
    // becomes 0xFF0000.
    const int r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
    return r * 65536 + g * 256 + b;
}

TColor RGB_To_ColorRef(int v)
{
    const int r = (v >> 16) & 0xFF, g = (v >> 8) & 0xFF, b = v & 0xFF;
    return r | (g << 8) | (b << 16);
}

// Only the depth survives: grey and colour formats of the same size share a pixel format, so
// PixelFormat_To_ImageFormat gives ifColor16 for what was ifGray16.
TPixelFormat ImageFormat_To_PixelFormat(TImageFormat f)
{
    switch (f) {
    case ifBlackWhite: return pf1bit;
    case ifGray16:
    case ifColor16: return pf4bit;
    case ifGray256:
    case ifColor256: return pf8bit;
    case ifTrueColor: return pf24bit;
    }
    return pf24bit;
}

TImageFormat PixelFormat_To_ImageFormat(TPixelFormat p)
{
    switch (p) {
    case pf1bit: return ifBlackWhite;
    case pf4bit: return ifColor16;
    case pf8bit: return ifColor256;
    case pfDevice: return ifColor16;
    default: return ifTrueColor;
    }
}

// Judges by how the pixels are stored, not by their colours: an RGB32 picture that shows only
// greys is still ifTrueColor. In_Format relies on this answer to decide whether a conversion is
// needed.
TImageFormat Image_Format_Of(const QImage& Image)
{
    switch (Image.format()) {
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB: return ifBlackWhite;
    case QImage::Format_Grayscale8:
    case QImage::Format_Grayscale16: return ifGray256;
    case QImage::Format_Indexed8: {
        const QList<QRgb> table = Image.colorTable();
        const bool grey = All_Grey(table);
        // The table's size decides, not the number of entries in use: a grey table of 16 entries
        // gives ifGray16, one of 17 gives ifGray256.
        if (table.size() <= 16) return grey ? ifGray16 : ifColor16;
        return grey ? ifGray256 : ifColor256;
    }
    default: return ifTrueColor;
    }
}

int Image_Dpi_X(const QImage& Image)
{
    // Rounding undoes the loss of the whole-number dots per metre: 11811 x 0.0254 = 299.9994 gives
    // 300 again. A picture without a resolution counts as 96 dpi.
    return Image.dotsPerMeterX() > 0 ? static_cast<int>(std::lround(Image.dotsPerMeterX() * 0.0254)) : 96;
}

int Image_Dpi_Y(const QImage& Image)
{
    return Image.dotsPerMeterY() > 0 ? static_cast<int>(std::lround(Image.dotsPerMeterY() * 0.0254)) : 96;
}

// A null source gives a null picture. The reduced formats use error diffusion, which spreads each
// pixel's colour error over its neighbours, so converting twice is not the same as converting
// once.
QImage Converted_To_Format(const QImage& Source, TImageFormat f)
{
    if (Source.isNull()) return QImage();
    const Qt::ImageConversionFlags dither = Qt::DiffuseDither;
    QImage out;
    switch (f) {
    case ifBlackWhite:
        out = Source.convertToFormat(QImage::Format_Mono, {qRgb(0, 0, 0), qRgb(255, 255, 255)}, dither);
        break;
    case ifGray16:
        // Going through 8-bit grey first reduces the colours to brightness, so the dithering only
        // has to choose between grey levels. The 16-entry table is what lets Image_Format_Of
        // recognise the result as ifGray16, as QImage has no 4-bit format.
        out = Source.convertToFormat(QImage::Format_Grayscale8)
                  .convertToFormat(QImage::Format_Indexed8, Grey_Table(16), dither);
        break;
    case ifGray256: out = Source.convertToFormat(QImage::Format_Grayscale8); break;
    case ifColor16: out = Source.convertToFormat(QImage::Format_Indexed8, Colour16_Table(), dither); break;
    // No table is given here, so Qt chooses the colours itself.
    case ifColor256: out = Source.convertToFormat(QImage::Format_Indexed8, dither); break;
    // RGB32 has no alpha channel, so transparency is lost here.
    case ifTrueColor: out = Source.convertToFormat(QImage::Format_RGB32); break;
    }
    // Carrying the resolution over keeps the printed size of the picture.
    out.setDotsPerMeterX(Source.dotsPerMeterX());
    out.setDotsPerMeterY(Source.dotsPerMeterY());
    return out;
}

void Convert_Dib_Format(const QImage& Source, QImage& Dest, TImageFormat f) { Dest = Converted_To_Format(Source, f); }

// ======================================================================== kinds

TRasterStyle Image_Type_From_Extension(const std::string& FileName)
{
    const std::string ext = Upper_Case(Extract_File_Ext(FileName));
    if (ext == ".BMP") return rsBmp;
    if (ext == ".TIF" || ext == ".TIFF") return rsTiff;
    if (ext == ".JPG" || ext == ".JPEG") return rsJpeg;
    if (ext == ".PNG") return rsPng;
    if (ext == ".PCX") return rsPcx;
    if (ext == ".TGA") return rsTga;
    if (ext == ".GIF") return rsGif;
    if (ext == ".WMF") return rsWmf;
    if (ext == ".EMF") return rsEmf;
    return rsUnknown;
}

// Needs no more than the first 10 bytes, as the furthest test reads four bytes from offset 6.
// Shorter input is padded with zeros, so the tests cannot read past its end; empty input matches
// nothing and gives rsUnknown.
TRasterStyle Image_Type_From_Bytes(const std::uint8_t* Bytes, std::int64_t Count)
{
    std::uint8_t b[10] = {};
    if (Bytes && Count > 0) std::memcpy(b, Bytes, static_cast<std::size_t>(std::min<std::int64_t>(Count, 10)));
    auto at = [&](int i, const char* s) { return std::memcmp(b + i, s, std::strlen(s)) == 0; };
    if (b[0] == 'B' && b[1] == 'M') return rsBmp;
    if ((b[0] == 'I' && b[1] == 'I' && b[2] == '*' && b[3] == 0) || (b[0] == 'M' && b[1] == 'M' && b[2] == 0 && b[3] == '*'))
        return rsTiff;
    // In a JPEG file the identifier follows the start marker, the segment marker and the segment
    // length, two bytes each, hence offset 6.
    if (at(6, "JFIF") || at(6, "JFXX") || at(6, "Exif")) return rsJpeg;
    if (b[0] == 0x89 && at(1, "PNG")) return rsPng;
    if (b[0] == 10 && b[1] == 5) return rsPcx;
    // TGA has no signature at its start. These bytes mean no image ID, no colour map and
    // uncompressed truecolour, so other kinds of TGA are not recognised from a stream.
    if (b[0] == 0 && b[1] == 0 && b[2] == 2) return rsTga;
    if (at(0, "GIF")) return rsGif;
    if (b[0] == 0xD7 && b[1] == 0xCD && b[2] == 0xC6 && b[3] == 0x9A) return rsWmf;
    if (b[0] == 1 && b[1] == 0 && b[2] == 0 && b[3] == 0) return rsEmf;
    return rsUnknown;
}

TRasterStyle Image_Type_From_Stream(const TMemoryStream& Stream)
{
    return Image_Type_From_Bytes(Stream.Memory(), Stream.Size());
}

// TiffCompression is passed on for TIFF only; for the other kinds the caller's variable keeps its
// value, so it should be set beforehand.
QImage Decode_Image(TRasterStyle Kind, const std::uint8_t* Bytes, std::int64_t Count, TTiffCompression* TiffCompression)
{
    const std::size_t n = static_cast<std::size_t>(std::max<std::int64_t>(Count, 0));
    switch (Kind) {
    case rsTiff: return Decode_Tiff(Bytes, n, TiffCompression);
    case rsPcx: return Decode_Pcx(Bytes, n);
    case rsTga: return Decode_Tga(Bytes, n);
    case rsEmf:
    case rsWmf: throw Exception(kMetafile);
    case rsBmp:
    case rsJpeg:
    case rsPng: {
        // Guards the cast to int below, which would otherwise cut the size.
        if (n > static_cast<std::size_t>(std::numeric_limits<int>::max())) throw Exception("The image is too large to read.");
        // The array borrows the caller's bytes without copying them. That holds because the reader
        // finishes before this function returns, and the QImage it gives has pixels of its own.
        QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(Bytes), static_cast<int>(n));
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, Kind == rsBmp ? "BMP" : Kind == rsJpeg ? "JPEG" : "PNG");
        // Keeps the pixels as stored: an orientation recorded in the file does not rotate the
        // picture or swap its width and height.
        reader.setAutoTransform(false);
        QImage image = reader.read();
        if (image.isNull()) throw Exception("The image cannot be read: " + reader.errorString().toStdString());
        return image;
    }
    default: throw Exception(kUnknown);
    }
}

// ======================================================================== loading

QImage Read_Image_File(const std::string& FileName, TTiffCompression* TiffCompression)
{
    return Read_Image_File_As(FileName, Image_Type_From_Extension(FileName), TiffCompression);
}

QImage Read_Image_File_As(const std::string& FileName, TRasterStyle kind, TTiffCompression* TiffCompression)
{
    // Refuses these kinds before the file is opened, so the message is about the type even when
    // the file cannot be read.
    if (kind == rsUnknown || kind == rsGif) throw Exception(kUnknown);
    if (kind == rsEmf || kind == rsWmf) throw Exception(kMetafile);
    const QByteArray bytes = Read_File_Bytes(FileName);
    return Decode_Image(kind, reinterpret_cast<const std::uint8_t*>(bytes.constData()), bytes.size(), TiffCompression);
}

std::unique_ptr<QImage> Load_Image_File(const std::string& FileName)
{
    // Placeholders for the format details, which this caller does not want.
    TImageFormat jpeg = ifTrueColor, tiff_format = ifTrueColor;
    TTiffCompression compression = tcNone;
    TPixelFormat bmp = pf24bit;
    return Load_Image_File_With_Format(FileName, jpeg, compression, tiff_format, bmp);
}

// A missing file gives null silently, a file that cannot be read shows a dialog and gives null.
// Only the output that belongs to the file's type is set, and only on success: a .bmp changes
// BmpPixelFormat and leaves the JPEG and TIFF values as they were.
std::unique_ptr<QImage> Load_Image_File_With_Format(const std::string& FileName, TImageFormat& JpegFormat,
                                                    TTiffCompression& TiffCompression, TImageFormat& TiffFormat,
                                                    TPixelFormat& BmpPixelFormat)
{
    if (!File_Exists(FileName)) return nullptr;
    QImage image;
    // Decodes into a local first, so a failed load does not disturb the caller's TiffCompression.
    TTiffCompression compression = tcNone;
    try {
        image = Read_Image_File(FileName, &compression);
    } catch (const std::exception& e) {
        Message_Dlg("Error: loading image [" + FileName + "].\r\n" + e.what(), mtError, {mbOK});
        return nullptr;
    }
    if (image.isNull() || image.width() < 1 || image.height() < 1) return nullptr;
    switch (Image_Type_From_Extension(FileName)) {
    case rsTiff:
        TiffCompression = compression;
        TiffFormat = Image_Format_Of(image);
        break;
    case rsJpeg: JpegFormat = Image_Format_Of(image); break;
    case rsBmp: BmpPixelFormat = ImageFormat_To_PixelFormat(Image_Format_Of(image)); break;
    default: break;
    }
    return std::make_unique<QImage>(std::move(image));
}

// Raises for an unrecognised kind, unlike Load_Dib_From_Stream, which returns null without filling
// Error. A metafile passes this test in both, and Decode_Stream then reports it through Error.
std::unique_ptr<QImage> Load_Image_From_Stream(const TMemoryStream& Stream, std::string* Error)
{
    const TRasterStyle kind = Image_Type_From_Stream(Stream);
    if (kind == rsUnknown || kind == rsGif || kind == rsPdf) throw Exception(kUnknown);
    return Decode_Stream(kind, Stream, Error);
}

std::unique_ptr<QImage> Load_Dib_From_Stream(const TMemoryStream& Stream, std::string* Error)
{
    const TRasterStyle kind = Image_Type_From_Stream(Stream);
    if (kind == rsUnknown || kind == rsGif || kind == rsPdf) return nullptr;
    return Decode_Stream(kind, Stream, Error);
}

// ======================================================================== saving

QByteArray Encode_With_Qt(const QImage& Image, const char* Format, int Quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, Format);
    // A negative quality leaves the choice to Qt's writer.
    if (Quality >= 0) writer.setQuality(Quality);
    if (!writer.write(Image)) throw Exception("The image cannot be encoded: " + writer.errorString().toStdString());
    return bytes;
}

// The savers here all end in this call with finished bytes, so an encoder that raises has not yet
// touched an existing file.
void Write_Image_Bytes(const std::string& FileName, const QByteArray& Bytes)
{
    TMemoryStream stream(std::string_view(Bytes.constData(), static_cast<std::size_t>(Bytes.size())));
    Atomic_Write_Stream(FileName, &stream, "image");
}

// Returns false without writing for an empty picture or an extension that has no saver, such as
// .gif or .pdf. The parameters for other file types are ignored.
bool Save_Dib_To_File(const std::string& FileName, const QImage& Dib, int JpegQuality, TImageFormat JpegFormat,
                      TTiffCompression TiffCompression, TImageFormat TiffFormat, TPixelFormat BmpPixelFormat)
{
    if (Dib.isNull() || Dib.width() < 1 || Dib.height() < 1) return false;
    try {
        switch (Image_Type_From_Extension(FileName)) {
        case rsBmp: return Save_Dib_As_Bmp(Dib, FileName, BmpPixelFormat);
        case rsJpeg: return Save_Dib_As_Jpeg(Dib, FileName, JpegQuality, JpegFormat);
        case rsPng: return Save_Dib_As_Png(Dib, FileName, pcHigh, false, false, 0xFFFFFF, false, 0xFFFFFF);
        case rsTiff: return Save_Dib_As_Tiff(Dib, FileName, TiffCompression, TiffFormat, Image_Dpi_Y(Dib));
        case rsPcx: return Save_Dib_As_Pcx(Dib, FileName);
        case rsTga: return Save_Dib_As_Tga(Dib, FileName);
        case rsEmf:
        case rsWmf: throw Exception(kMetafile);
        default: return false;
        }
    } catch (const std::exception& e) {
        // Adds the picture's size to the message, for example "(800x600 pixels)". The new
        // exception is a plain Exception, so callers cannot tell the original type any more.
        throw Exception(std::string(e.what()) + " (" + std::to_string(Dib.width()) + "x" + std::to_string(Dib.height()) +
                        " pixels)");
    }
}

bool Save_Dib_As_Bmp(const QImage& Dib, const std::string& FileName, TPixelFormat PixelFormat)
{
    QByteArray bytes;
    switch (PixelFormat) {
    case pf1bit:
    case pf4bit:
    case pf8bit:
    case pf24bit: {
        // Up to 8 bits the pixels are table indices, so the picture must first be in a format
        // whose table fits that depth. The deeper formats below go to the encoder unconverted.
        const TImageFormat target = PixelFormat_To_ImageFormat(PixelFormat);
        const QImage image = In_Format(Dib, target);
        const int bits = PixelFormat == pf1bit ? 1 : PixelFormat == pf4bit ? 4 : PixelFormat == pf8bit ? 8 : 24;
        bytes = Encode_Bmp(image, bits);
        break;
    }
    case pf15bit:
    case pf16bit: bytes = Encode_Bmp(Dib, 16); break;
    case pf32bit:
    case pfDevice: bytes = Encode_Bmp(Dib, 32); break;
    case pfCustom: bytes = Encode_Bmp(Dib, 24); break;
    }
    Write_Image_Bytes(FileName, bytes);
    Image_Saved(FileName);
    return true;
}

bool Save_Dib_As_Jpeg(const QImage& Dib, const std::string& FileName, int Quality, TImageFormat Format)
{
    // Only ifGray256 gives a grey JPEG; every other Format value is written as truecolour.
    const QImage image = Format == ifGray256 ? In_Format(Dib, ifGray256) : Dib.convertToFormat(QImage::Format_RGB32);
    // The clamp turns a negative quality into 0, so it does not reach the "Qt decides" case of
    // Encode_With_Qt.
    Write_Image_Bytes(FileName, Encode_With_Qt(image, "JPEG", std::clamp(Quality, 0, 100)));
    Image_Saved(FileName);
    return true;
}

// The compression level and the unnamed flag have no effect. Transparent takes precedence: with
// both flags set, only the tRNS chunk is written.
bool Save_Dib_As_Png(const QImage& Dib, const std::string& FileName, TPngCompressionLevel, bool, bool Transparent,
                     TColor TransparentColor, bool OverwriteBackground, TColor BackgroundColor)
{
    // Dropping alpha and palette makes the PNG plain truecolour, the colour type for which tRNS
    // and bKGD hold three 16-bit samples. Any other type would need a different chunk layout.
    QImage copy = Dib.convertToFormat(QImage::Format_RGB888);
    QByteArray bytes = Encode_With_Qt(copy, "PNG");
    if (Transparent) {
        const TColor c = TransparentColor;
        // Marks a single colour as transparent: red, 0x0000FF, is written as 00 FF 00 00 00 00.
        bytes = Insert_Png_Chunk(bytes, "tRNS", Rgb16(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
    } else if (OverwriteBackground) {
        const TColor c = BackgroundColor;
        bytes = Insert_Png_Chunk(bytes, "bKGD", Rgb16(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
    }
    Write_Image_Bytes(FileName, bytes);
    Image_Saved(FileName);
    return true;
}

bool Save_Dib_As_Tiff(const QImage& Dib, const std::string& FileName, TTiffCompression Compression, TImageFormat Format,
                      int Dpi)
{
    // The fax codings hold two-level pictures only, so they override the requested format. This
    // has to precede the comparison below, which must see the final format.
    if (Compression == tcGroup3_1d || Compression == tcGroup4 || Compression == tcGroup3_2d) Format = ifBlackWhite;
    const bool same = Image_Format_Of(Dib) == Format;
    const QImage image = In_Format(Dib, Format, Dpi);
    // An unconverted picture still carries its own resolution, so 0 is passed in place of Dpi.
    Write_Image_Bytes(FileName, Encode_Tiff(image, Compression, same ? 0 : Dpi));
    Image_Saved(FileName);
    return true;
}

bool Save_Dib_As_Pcx(const QImage& Dib, const std::string& FileName)
{
    Write_Image_Bytes(FileName, Encode_Pcx(Dib));
    return true;
}

bool Save_Dib_As_Tga(const QImage& Dib, const std::string& FileName)
{
    Write_Image_Bytes(FileName, Encode_Tga(Dib));
    return true;
}

bool Save_Dib_As_Pdf(const QImage& Dib, const std::string& FileName)
{
    TPdfSaver(Dib).Process(FileName);
    return true;
}

const QImage* TPdfSaver::GetGraphic(int, bool& FreeGraphic) const
{
    // Tells the caller not to delete the picture, which the saver only points to. The page index
    // is ignored, as there is a single picture.
    FreeGraphic = false;
    return Dib;
}

void TPdfSaver::Process(const std::string& fn)
{
    bool free_graphic = false;
    const QImage* image = GetGraphic(0, free_graphic);
    if (!image || image->isNull()) throw Exception("There is no picture to write.");
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block ends the writer's life before the bytes are used, so the PDF is complete
        // when it is saved.
        QPdfWriter pdf(&buffer);
        const int dpi_x = Image_Dpi_X(*image), dpi_y = Image_Dpi_Y(*image);
        pdf.setResolution(dpi_x);
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        // Sizes the page to the picture, in points of 1/72 inch: 600 pixels at 300 dpi give 144
        // points, or 2 inches.
        pdf.setPageSize(QPageSize(QSizeF(image->width() * 72.0 / dpi_x, image->height() * 72.0 / dpi_y),
                                  QPageSize::Point, QString(), QPageSize::ExactMatch));
        pdf.setCreator(QStringLiteral("Vantrel"));
        QPainter painter;
        if (!painter.begin(&pdf)) throw Exception("The PDF file cannot be started.");
        // The writer has one resolution for both axes, so the picture is stretched over the whole
        // page. With 300 dpi across and 150 down, 600 rows make 288 points and cover 1200 device
        // dots, which keeps the proportions right.
        painter.drawImage(QRectF(0, 0, pdf.width(), pdf.height()), *image);
        painter.end();
    }
    Write_Image_Bytes(fn, bytes);
}
