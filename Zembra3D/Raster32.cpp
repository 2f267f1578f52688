/*
 * Turns picture files and Base64 text into an array of 32-bit pixels, and that array back into
 * PNG. Both loads decode to a QImage, bring it to power-of-two sizes (optional for files, which
 * can also be cropped first) and convert it pixel by pixel while keying out one colour; only then
 * are PBits, Width and Height set. Embedded text passes size and header checks before the image
 * decoder gets it. Saving rebuilds a three-byte-per-pixel image from Bits, taking the bytes as
 * red, green, blue.
 */
#include "Zembra3D/Raster32.h"

#include "Zembra3D/GL_Capabilities.h"
#include "core/EnRasterTools.h"
#include "core/Vector3.h"
#include "gridding/Base64.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/MemoryStream.h"

#include <QImage>

#include <cstring>
#include <exception>

namespace {

std::string Bare_Name(const std::string& fn)
{
    const std::size_t slash = fn.find_last_of('/');
    return slash == std::string::npos ? fn : fn.substr(slash + 1);
}

std::uint32_t Read_BE32(const std::uint8_t* p)
{
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

std::uint32_t Read_LE32(const std::uint8_t* p)
{
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}

// A PNG must end at its IEND chunk and a BMP at the size its file header gives; a picture's
// header must not ask for more pixels than the bound.
void Check_Embedded_Bytes(const std::vector<std::uint8_t>& b)
{
    static const std::uint8_t png_signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    const std::size_t n = b.size();
    if (n >= 8 && std::memcmp(b.data(), png_signature, 8) == 0) {
        std::size_t pos = 8;
        bool ended = false;
        // A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte checksum, hence 12
        // bytes besides the data.
        while (pos + 12 <= n) {
            const std::uint32_t length = Read_BE32(&b[pos]);
            // The loop condition keeps n - pos - 12 from wrapping below zero. Without this test a
            // large length would carry pos past the end of the buffer.
            if (length > n - pos - 12) throw Exception("Embedded image is larger than its header says.");
            // A length of at least 8, together with the test above, puts the width and height
            // fields inside the buffer.
            if (std::memcmp(&b[pos + 4], "IHDR", 4) == 0 && length >= 8) {
                const std::int64_t w = Read_BE32(&b[pos + 8]), h = Read_BE32(&b[pos + 12]);
                if (w * h > Max_Embedded_Image_Pixels) throw Exception("Embedded image is too large.");
            }
            const bool iend = std::memcmp(&b[pos + 4], "IEND", 4) == 0;
            pos += 12 + static_cast<std::size_t>(length);
            if (iend) {
                ended = true;
                break;
            }
        }
        // Two cases end here: the chunks ran out before an IEND was met, or bytes follow the IEND.
        if (!ended || pos != n) throw Exception("Embedded image is larger than its header says.");
    } else if (n >= 26 && b[0] == 'B' && b[1] == 'M') {
        if (Read_LE32(&b[2]) < n) throw Exception("Embedded image is larger than its header says.");
        // BMP sizes are signed, and a negative height marks rows stored top first, so the
        // magnitudes are multiplied. Widening to 64 bits before the negation gives even the lowest
        // 32-bit value a magnitude.
        const std::int64_t w = static_cast<std::int32_t>(Read_LE32(&b[18]));
        const std::int64_t h = static_cast<std::int32_t>(Read_LE32(&b[22]));
        if ((w < 0 ? -w : w) * (h < 0 ? -h : h) > Max_Embedded_Image_Pixels)
            throw Exception("Embedded image is too large.");
    }
}

}  // namespace

bool Power_Of_2_Size(std::int32_t width, std::int32_t height, std::int32_t limit, std::int32_t& out_width,
                     std::int32_t& out_height)
{
    if (width < 1 || height < 1 || limit < 1) return false;
    std::int64_t w = Next_Power_Of_Two(width), h = Next_Power_Of_Two(height);
    // Halving both sides together keeps their ratio until one reaches 1. For 3000 x 500 and limit
    // 1024, the start is 4096 x 512, then 2048 x 256, then 1024 x 128, which fits. A limit of at
    // least 1 guarantees that the loop ends.
    while (w > limit || h > limit) {
        if (w > 1) w /= 2;
        if (h > 1) h /= 2;
    }
    out_width = static_cast<std::int32_t>(w);
    out_height = static_cast<std::int32_t>(h);
    return true;
}

std::string Color_RGB_Text(TColor Color)
{
    // Red is the low byte of a TColor and blue the third, so the value 0x0000FF reads as
    // R=255,G=0,B=0.
    const TColor c = Color_Rgb_Part(Color);
    return "R=" + std::to_string(c & 0xFF) + ",G=" + std::to_string((c >> 8) & 0xFF) + ",B=" +
           std::to_string((c >> 16) & 0xFF);
}

bool Bytes_Match(std::uint8_t r1, std::uint8_t g1, std::uint8_t b1, std::uint8_t r2, std::uint8_t g2,
                 std::uint8_t b2, std::int32_t Tolerance)
{
    if (Tolerance == 0) return r1 == r2 && g1 == g2 && b1 == b2;
    const std::int64_t dr = r1 - r2, dg = g1 - g2, db = b1 - b2;
    // With Tolerance 10, differences of 6, 8 and 0 match (36 + 64 = 100), while 6, 8 and 1 do not
    // (101). Squaring drops the sign, so -10 acts like 10, and the 64-bit product holds the square
    // of any 32-bit tolerance.
    return std::int64_t(Tolerance) * Tolerance >= dr * dr + dg * dg + db * db;
}

bool Colors_Match(TColor Color1, TColor Color2, std::int32_t Tolerance)
{
    // An exact match compares the whole values, including bits above the three colour bytes; with
    // a tolerance only those three bytes take part.
    if (Tolerance == 0) return Color1 == Color2;
    auto byte = [](TColor c, int shift) { return static_cast<std::uint8_t>((c >> shift) & 0xFF); };
    return Bytes_Match(byte(Color1, 0), byte(Color1, 8), byte(Color1, 16), byte(Color2, 0), byte(Color2, 8),
                       byte(Color2, 16), Tolerance);
}

TRaster32::TRaster32() = default;

void TRaster32::Clear()
{
    PBits = nullptr;
    Bits.clear();
    Width = Height = 0;
}

// Replaces image only on success. A picture that already has the target size is left as it is and
// counts as success.
bool TRaster32::ResizeToPowerOf2(QImage& image) const
{
    std::int32_t w = 0, h = 0;
    if (!Power_Of_2_Size(image.width(), image.height(), GL_Capabilities().Max_Texture_Size, w, h)) return false;
    if (image.width() == w && image.height() == h) return true;
    QImage scaled = image.convertToFormat(QImage::Format_RGB32)
                        .scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (scaled.isNull()) return false;
    // 3780 dots per metre times 0.0254 is about 96 dots per inch, the same resolution To_Image
    // sets.
    scaled.setDotsPerMeterX(3780);
    scaled.setDotsPerMeterY(3780);
    image = scaled;
    return true;
}

void TRaster32::Fill_Bits(const QImage& source, bool Transparent, TColor Transp_Color, std::int32_t Tolerance,
                          bool OpenGLFormat)
{
    // Only a colour that was set and used is the raster's keyed-out colour.
    if (Transp_Color < 0) Transparent = false;
    // SaveToPng reads this later to decide whether the file gets a transparent colour, so each
    // load has to renew it.
    TranspColor = Transparent ? Transp_Color : -1;
    // Guarantees one QRgb per pixel, which the scan-line cast below relies on. Alpha in the source
    // is not carried over: the alpha written here depends on the key colour alone.
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const std::uint8_t tr = Transp_Color & 0xFF, tg = (Transp_Color >> 8) & 0xFF, tb = (Transp_Color >> 16) & 0xFF;
    Bits.assign(static_cast<std::size_t>(image.width()) * image.height(), 0);
    std::size_t k = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x, ++k) {
            const std::uint8_t r = qRed(line[x]), g = qGreen(line[x]), b = qBlue(line[x]);
            const std::uint8_t a = Transparent && Bytes_Match(r, g, b, tr, tg, tb, Tolerance) ? 0 : 255;
            // Writing single bytes fixes their order in memory whatever the machine's byte order.
            // A keyed-out pixel keeps its colour and only gets alpha 0.
            std::uint8_t* p = reinterpret_cast<std::uint8_t*>(&Bits[k]);
            p[0] = OpenGLFormat ? b : r;
            p[1] = g;
            p[2] = OpenGLFormat ? r : b;
            p[3] = a;
        }
    }
}

bool TRaster32::LoadFromFile(const std::string& fn, bool Transparent, TColor Transp_Color, std::int32_t Tolerance,
                             bool PowerOf2, bool OpenGLFormat, bool Clip, const TClipRect& ClipRect)
{
    // Cleared first, so a load that fails at any later step leaves a zero size.
    Width = Height = 0;
    OrigFile = fn;
    std::unique_ptr<QImage> loaded = Load_Image_File(fn);
    if (!loaded || loaded->isNull()) return false;
    QImage image = *loaded;
    if (Clip) {
        const TClipRect& r = ClipRect;
        // Right and Bottom are exclusive: a picture 100 pixels wide accepts Left=20, Right=100 and
        // yields 80 columns. The crop comes before the stretch, so the rectangle is in pixels of
        // the source picture.
        if (r.Left < 0 || r.Top < 0 || r.Right > image.width() || r.Bottom > image.height() || r.Right < r.Left ||
            r.Bottom < r.Top) {
            Message_Dlg("Invalid clipping parameters (Left=" + std::to_string(r.Left) + ", Top=" +
                            std::to_string(r.Top) + ", Right=" + std::to_string(r.Right) + ", Bottom=" +
                            std::to_string(r.Bottom) + ")",
                        mtError, {mbOK});
            return false;
        }
        image = image.copy(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
    }
    if (PowerOf2 && !ResizeToPowerOf2(image)) {
        Message_Dlg("Unable to resize to a power of 2", mtError, {mbOK});
        return false;
    }
    try {
        Fill_Bits(image, Transparent, Transp_Color, Tolerance, OpenGLFormat);
    } catch (const std::exception& e) {
        Bits.clear();
        throw Exception("Error loading " + Bare_Name(fn) + " - " + e.what() + " " + std::to_string(Bits.size()));
    }
    // PBits points into Bits, and filling may have moved the storage, so it is taken only now.
    // Code that resizes Bits has to renew it.
    PBits = Bits.data();
    Width = image.width();
    Height = image.height();
    return true;
}

bool TRaster32::LoadFromMime64(const std::string& Value, bool Transparent, TColor TransparentColor,
                               std::int32_t Tolerance)
{
    // Four characters carry three bytes. The extra 1/32 (about 3.1%) leaves room for line breaks,
    // since CR LF after 76 characters adds about 2.6%. The exact bound is tested after decoding.
    if (Value.size() / 4 * 3 > Max_Embedded_Image_Bytes + Max_Embedded_Image_Bytes / 32)
        throw Exception("Embedded image is too large.");
    std::vector<std::uint8_t> bytes;
    Base64_Decode_Append(Value, bytes);
    if (bytes.size() > Max_Embedded_Image_Bytes) throw Exception("Embedded image is too large.");
    Check_Embedded_Bytes(bytes);
    TMemoryStream stream(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    std::unique_ptr<QImage> loaded = Load_Image_From_Stream(stream);
    if (!loaded || loaded->isNull()) return false;
    QImage image = *loaded;
    if (!ResizeToPowerOf2(image)) {
        Message_Dlg("Unable to resize to a power of 2", mtError, {mbOK});
        return false;
    }
    try {
        // Red comes first here, the order To_Image expects when the picture is saved again.
        Fill_Bits(image, Transparent, TransparentColor, Tolerance, false);
    } catch (const std::exception&) {
        Bits.clear();
        throw Exception("Error loading embedded bitmap.");
    }
    PBits = Bits.data();
    Width = image.width();
    Height = image.height();
    return true;
}

QImage TRaster32::To_Image() const
{
    QImage image(Width, Height, QImage::Format_RGB888);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    std::size_t k = 0;
    for (int y = 0; y < Height; ++y) {
        // QImage pads each row to a multiple of four bytes and Bits has no padding, so every row
        // is fetched anew: at width 5 a row holds 15 bytes but occupies 16.
        std::uint8_t* line = image.scanLine(y);
        for (int x = 0; x < Width; ++x, ++k) {
            const std::uint8_t* p = reinterpret_cast<const std::uint8_t*>(&Bits[k]);
            line[3 * x] = p[0];
            line[3 * x + 1] = p[1];
            line[3 * x + 2] = p[2];
        }
    }
    return image;
}

std::string TRaster32::SaveToMime64() const
{
    // Encodes the pixels as loaded, after any stretch, not the bytes the picture came from.
    const QByteArray png = Encode_With_Qt(To_Image(), "PNG");
    return Base64_Encode_Lines(png.constData(), static_cast<std::size_t>(png.size()));
}

bool TRaster32::SaveToPng(const std::string& fn) const
{
    Save_Dib_As_Png(To_Image(), fn, pcMedium, false, TranspColor >= 0, TranspColor, true, 0xFFFFFF);
    return true;
}
