/*
 * Reads and writes TIFF pictures in memory by giving libtiff a set of file callbacks that work on
 * a TTiff_Memory instead of a disk file. Decode_Tiff has libtiff expand the picture to 32-bit
 * pixels, copies them into a QImage and then reduces that to the depth the file had. Encode_Tiff
 * first settles on one pixel kind, which then governs the tags and the packing of each row. In
 * both directions libtiff's first error text collects in the TTiff_Memory, and Fail adds it to the
 * exception it throws. The TTiff_Memory has to outlive the handle, because closing the handle can
 * still call back into it.
 */
#include "core/Tiff_Codec.h"

#include "core/Raster_Codecs.h"
#include "platform/Exceptions.h"

#include <tiffio.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// A file in memory for libtiff: read from the caller's bytes or written into a buffer.
struct TTiff_Memory {
    // Source when reading. The bytes stay the caller's and must remain valid while the handle is
    // open.
    const std::uint8_t* data = nullptr;
    // Target when writing; a null pointer here is what makes the memory read-only.
    std::vector<std::uint8_t>* out = nullptr;
    // Fixed when reading. When writing it is the furthest end written so far, which Mem_Size and
    // SEEK_END report.
    std::uint64_t size = 0;
    // May stand beyond size after a seek: Mem_Read then returns 0, and Mem_Write fills the gap
    // with zero bytes.
    std::uint64_t pos = 0;
    std::string error;
};

// Gives a short count at the end: with size 100 and pos 96, a request for 8 bytes yields 4. The
// test of pos also keeps the unsigned subtraction below from wrapping.
tmsize_t Mem_Read(thandle_t h, void* buffer, tmsize_t n)
{
    auto* m = static_cast<TTiff_Memory*>(h);
    if (n <= 0 || m->pos >= m->size) return 0;
    const std::uint64_t count = std::min<std::uint64_t>(static_cast<std::uint64_t>(n), m->size - m->pos);
    // While writing, libtiff can read back its own output, so out comes first. Its pointer is
    // fetched on each call because a resize may move the buffer.
    std::memcpy(buffer, (m->out ? m->out->data() : m->data) + m->pos, count);
    m->pos += count;
    return static_cast<tmsize_t>(count);
}

// Overwrites inside the buffer and grows it only past the end. With 8 bytes present, pos 10 and n
// 4, the buffer becomes 14 bytes and bytes 8 and 9 are zero.
tmsize_t Mem_Write(thandle_t h, void* buffer, tmsize_t n)
{
    auto* m = static_cast<TTiff_Memory*>(h);
    if (!m->out || n < 0) return -1;
    const std::uint64_t end = m->pos + static_cast<std::uint64_t>(n);
    if (end > m->out->size()) m->out->resize(end);
    std::memcpy(m->out->data() + m->pos, buffer, static_cast<std::size_t>(n));
    m->pos = end;
    m->size = std::max(m->size, end);
    return n;
}

// The offset is unsigned, so a step back arrives as a huge number and the addition wraps to the
// right place: -4 from the end of 100 bytes gives 96.
toff_t Mem_Seek(thandle_t h, toff_t offset, int whence)
{
    auto* m = static_cast<TTiff_Memory*>(h);
    std::uint64_t base = whence == SEEK_CUR ? m->pos : whence == SEEK_END ? m->size : 0;
    m->pos = base + offset;
    return m->pos;
}

// Nothing to release, since the bytes belong to the caller of Open.
int Mem_Close(thandle_t) { return 0; }
toff_t Mem_Size(thandle_t h) { return static_cast<TTiff_Memory*>(h)->size; }
// 0 tells libtiff that no mapping exists, so it goes through Mem_Read.
int Mem_Map(thandle_t, void**, toff_t*) { return 0; }
void Mem_Unmap(thandle_t, void*, toff_t) {}

// Keeps only the first message, cut to 511 characters. Returning 1 stops libtiff from passing it
// on to its global handler as well.
int Keep_Error(TIFF*, void* user, const char* module, const char* fmt, va_list ap)
{
    auto* m = static_cast<TTiff_Memory*>(user);
    char text[512];
    std::vsnprintf(text, sizeof text, fmt, ap);
    if (m->error.empty()) m->error = std::string(module ? module : "TIFF") + ": " + text;
    return 1;
}

// Warnings are dropped and never reach m.error, so they cannot turn a readable file into a
// failure.
int Ignore_Warning(TIFF*, void*, const char*, const char*, va_list) { return 1; }

// Closes the handle at the end of its scope, also when Fail throws.
struct TTiff_Closer {
    void operator()(TIFF* t) const { TIFFClose(t); }
};
using TTiff_Handle = std::unique_ptr<TIFF, TTiff_Closer>;

// Passing the handlers as open options makes them belong to this handle alone and catches errors
// raised during the opening itself. The options can be freed once the call returns. On failure the
// handle is empty, which the callers test.
TTiff_Handle Open(TTiff_Memory& m, const char* mode)
{
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    TIFFOpenOptionsSetErrorHandlerExtR(options, Keep_Error, &m);
    TIFFOpenOptionsSetWarningHandlerExtR(options, Ignore_Warning, &m);
    TIFF* t = TIFFClientOpenExt("memory", mode, &m, Mem_Read, Mem_Write, Mem_Seek, Mem_Close, Mem_Size, Mem_Map,
                                Mem_Unmap, options);
    TIFFOpenOptionsFree(options);
    return TTiff_Handle(t);
}

// Adds libtiff's message in brackets when there is one, so the caller sees both the failed step
// and its cause.
[[noreturn]] void Fail(const TTiff_Memory& m, const std::string& what)
{
    throw Exception(m.error.empty() ? what : what + " (" + m.error + ")");
}

// Group 3 needs a second tag to tell 1-D from 2-D; when that tag is missing, options stays 0 and
// the answer is 1-D. tcNotSupported does not stop Decode_Tiff, which still returns what libtiff
// can read, but Encode_Tiff refuses it.
TTiffCompression Compression_Kind(TIFF* t)
{
    std::uint16_t c = COMPRESSION_NONE;
    TIFFGetFieldDefaulted(t, TIFFTAG_COMPRESSION, &c);
    switch (c) {
    case COMPRESSION_NONE: return tcNone;
    case COMPRESSION_PACKBITS: return tcPackbits;
    case COMPRESSION_CCITTFAX3: {
        std::uint32_t options = 0;
        TIFFGetField(t, TIFFTAG_GROUP3OPTIONS, &options);
        return (options & GROUP3OPT_2DENCODING) ? tcGroup3_2d : tcGroup3_1d;
    }
    case COMPRESSION_CCITTFAX4: return tcGroup4;
    case COMPRESSION_ADOBE_DEFLATE:
    case COMPRESSION_DEFLATE: return tcZLib;
    case COMPRESSION_JPEG:
    case COMPRESSION_OJPEG: return tcJPEG;
    case COMPRESSION_LZW: return tcLZW;
    default: return tcNotSupported;
    }
}

// Rounds to whole dots: 11811 dots a metre * 0.0254 = 299.9994, which gives 300. Only the
// horizontal value counts, and 96 stands in when none is set.
int Dpi_Of(const QImage& image)
{
    return image.dotsPerMeterX() > 0 ? static_cast<int>(image.dotsPerMeterX() * 0.0254 + 0.5) : 96;
}

}  // namespace

QImage Decode_Tiff(const std::uint8_t* data, std::size_t size, TTiffCompression* Compression)
{
    TTiff_Memory m;
    m.data = data;
    m.size = size;
    // The "m" asks libtiff not to map the file into memory, in line with Mem_Map.
    TTiff_Handle t = Open(m, "rm");
    if (!t) Fail(m, "The file is no TIFF image.");
    std::uint32_t w = 0, h = 0;
    if (!TIFFGetField(t.get(), TIFFTAG_IMAGEWIDTH, &w) || !TIFFGetField(t.get(), TIFFTAG_IMAGELENGTH, &h) || w == 0 ||
        h == 0)
        Fail(m, "The TIFF image has no size.");
    if (static_cast<std::int64_t>(w) * h > Max_Codec_Pixels) throw Exception("The TIFF image is too large.");
    // These start values matter for photometric: TIFFGetField leaves it alone when the tag is
    // missing.
    std::uint16_t bps = 1, spp = 1, photometric = PHOTOMETRIC_MINISBLACK;
    TIFFGetFieldDefaulted(t.get(), TIFFTAG_BITSPERSAMPLE, &bps);
    TIFFGetFieldDefaulted(t.get(), TIFFTAG_SAMPLESPERPIXEL, &spp);
    TIFFGetField(t.get(), TIFFTAG_PHOTOMETRIC, &photometric);
    // Set before the checks below, so the caller learns the compression even when the picture
    // turns out to be unreadable.
    if (Compression) *Compression = Compression_Kind(t.get());
    char message[1024] = {};
    // libtiff puts the reason into message here, not through the error handler, so Fail would not
    // show it.
    if (!TIFFRGBAImageOK(t.get(), message)) throw Exception(std::string("The TIFF image cannot be read: ") + message);

    std::vector<std::uint32_t> raster(static_cast<std::size_t>(w) * h);
    // Top-left orientation puts the top row first, matching scanLine(0) below.
    if (!TIFFReadRGBAImageOriented(t.get(), w, h, raster.data(), ORIENTATION_TOPLEFT, 0))
        Fail(m, "The TIFF image cannot be read.");
    std::uint16_t extra = 0;
    std::uint16_t* extra_kinds = nullptr;
    TIFFGetField(t.get(), TIFFTAG_EXTRASAMPLES, &extra, &extra_kinds);
    const bool alpha = extra > 0;
    QImage image(static_cast<int>(w), static_cast<int>(h), alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull()) throw Exception("There is not enough memory for the TIFF image.");
    for (std::uint32_t y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(y)));
        for (std::uint32_t x = 0; x < w; ++x) {
            const std::uint32_t p = raster[static_cast<std::size_t>(y) * w + x];
            // libtiff packs red in the lowest byte while QRgb has blue there, so the rows cannot
            // simply be copied.
            line[x] = qRgba(TIFFGetR(p), TIFFGetG(p), TIFFGetB(p), alpha ? TIFFGetA(p) : 255);
        }
    }
    float xres = 0, yres = 0;
    std::uint16_t unit = RESUNIT_INCH;
    TIFFGetFieldDefaulted(t.get(), TIFFTAG_RESOLUTIONUNIT, &unit);
    // Turns dots per unit into dots per metre: 300 per inch / 0.0254 gives 11811. Without a real
    // unit the factor is 0 and the resolution is left unset.
    const double per_metre = unit == RESUNIT_CENTIMETER ? 100.0 : unit == RESUNIT_INCH ? 1 / 0.0254 : 0;
    if (per_metre > 0 && TIFFGetField(t.get(), TIFFTAG_XRESOLUTION, &xres) && xres > 0)
        image.setDotsPerMeterX(static_cast<int>(xres * per_metre + 0.5));
    if (per_metre > 0 && TIFFGetField(t.get(), TIFFTAG_YRESOLUTION, &yres) && yres > 0)
        image.setDotsPerMeterY(static_cast<int>(yres * per_metre + 0.5));

    // The picture keeps the depth the file has.
    QImage result = image;
    // Only pictures with a single sample are reduced; the others stay at 32 bits.
    if (spp == 1 && !alpha) {
        if (bps == 1 && (photometric == PHOTOMETRIC_MINISWHITE || photometric == PHOTOMETRIC_MINISBLACK)) {
            // Index 0 is black and 1 white for both photometric kinds, because the expansion to
            // RGBA has already resolved which of them the file stores as 0.
            result = image.convertToFormat(QImage::Format_Mono, {qRgb(0, 0, 0), qRgb(255, 255, 255)},
                                           Qt::ThresholdDither);
        } else if (photometric == PHOTOMETRIC_PALETTE && bps <= 8) {
            std::uint16_t *r = nullptr, *g = nullptr, *b = nullptr;
            if (TIFFGetField(t.get(), TIFFTAG_COLORMAP, &r, &g, &b)) {
                QList<QRgb> table;
                for (int i = 0; i < (1 << bps); ++i) table.append(qRgb(r[i] >> 8, g[i] >> 8, b[i] >> 8));
                result = image.convertToFormat(QImage::Format_Indexed8, table, Qt::ThresholdDither);
            }
        } else if (bps == 8 && (photometric == PHOTOMETRIC_MINISBLACK || photometric == PHOTOMETRIC_MINISWHITE)) {
            result = image.convertToFormat(QImage::Format_Grayscale8);
        } else if (bps == 4 && (photometric == PHOTOMETRIC_MINISBLACK || photometric == PHOTOMETRIC_MINISWHITE)) {
            QList<QRgb> greys;
            // 15 * 17 = 255, so the 16 steps run evenly from black to white.
            for (int i = 0; i < 16; ++i) greys.append(qRgb(i * 17, i * 17, i * 17));
            result = image.convertToFormat(QImage::Format_Indexed8, greys, Qt::ThresholdDither);
        }
        result.setDotsPerMeterX(image.dotsPerMeterX());
        result.setDotsPerMeterY(image.dotsPerMeterY());
    }
    return result;
}

// Converts first and packs afterwards: all tags and the row loop depend on kind, bps and spp, so a
// new pixel kind has to be added to each of them.
QByteArray Encode_Tiff(const QImage& source, TTiffCompression Compression, int Dpi)
{
    if (source.isNull()) throw Exception("There is no picture to write.");
    if (Compression == tcNotSupported) throw Exception("The TIFF compression is not supported.");
    const bool fax = Compression == tcGroup3_1d || Compression == tcGroup3_2d || Compression == tcGroup4;
    const QImage::Format f = source.format();
    const bool mono_in = f == QImage::Format_Mono || f == QImage::Format_MonoLSB;

    enum { kMono, kPalette, kGrey, kRgb, kRgba } kind;
    QImage image;
    // Fax output is bilevel whatever comes in. JPEG cannot hold single bits, so a bilevel picture
    // goes out as greys there.
    if (fax || mono_in) {
        if (Compression == tcJPEG) {
            kind = kGrey;
            image = source.convertToFormat(QImage::Format_Grayscale8);
        } else {
            kind = kMono;
            image = mono_in ? source : source.convertToFormat(QImage::Format_Mono, Qt::MonoOnly | Qt::DiffuseDither);
        }
    } else if (f == QImage::Format_Indexed8 && Compression != tcJPEG) {
        kind = kPalette;
        image = source;
    } else if (f == QImage::Format_Grayscale8) {
        kind = kGrey;
        image = source;
    } else if (source.hasAlphaChannel() && Compression != tcJPEG) {
        kind = kRgba;
        image = source.convertToFormat(QImage::Format_ARGB32);
    } else {
        // Also takes what JPEG shut out above: palette pictures, and those with alpha, which lose
        // it.
        kind = kRgb;
        image = source.convertToFormat(QImage::Format_RGB32);
    }
    const int w = image.width(), h = image.height();
    // 16 colours still fit into 4 bits; 17 need 8.
    const int bps = kind == kMono ? 1 : kind == kPalette && image.colorCount() <= 16 ? 4 : 8;
    const int spp = kind == kRgb ? 3 : kind == kRgba ? 4 : 1;

    std::vector<std::uint8_t> bytes;
    // Declared outside the block so that the buffer is still there when the handle closes.
    TTiff_Memory m;
    m.out = &bytes;
    {
        TTiff_Handle t = Open(m, "w");
        if (!t) Fail(m, "The TIFF file cannot be started.");
        TIFF* tif = t.get();
        TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, static_cast<std::uint32_t>(w));
        TIFFSetField(tif, TIFFTAG_IMAGELENGTH, static_cast<std::uint32_t>(h));
        TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, static_cast<std::uint16_t>(bps));
        TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, static_cast<std::uint16_t>(spp));
        TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
        TIFFSetField(tif, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
        const std::uint16_t photometric = kind == kMono      ? PHOTOMETRIC_MINISWHITE
                                          : kind == kPalette ? PHOTOMETRIC_PALETTE
                                          : kind == kGrey    ? PHOTOMETRIC_MINISBLACK
                                                             : PHOTOMETRIC_RGB;
        TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, photometric);
        if (kind == kRgba) {
            // Format_ARGB32 holds colours not multiplied by alpha, and the tag has to say so.
            const std::uint16_t kinds[1] = {EXTRASAMPLE_UNASSALPHA};
            TIFFSetField(tif, TIFFTAG_EXTRASAMPLES, 1, kinds);
        }
        std::uint16_t code = COMPRESSION_NONE;
        switch (Compression) {
        case tcPackbits: code = COMPRESSION_PACKBITS; break;
        case tcGroup3_1d:
        case tcGroup3_2d: code = COMPRESSION_CCITTFAX3; break;
        case tcGroup4: code = COMPRESSION_CCITTFAX4; break;
        case tcZLib: code = COMPRESSION_ADOBE_DEFLATE; break;
        case tcJPEG: code = COMPRESSION_JPEG; break;
        case tcLZW: code = COMPRESSION_LZW; break;
        default: break;
        }
        // Fails when libtiff was built without this codec.
        if (!TIFFSetField(tif, TIFFTAG_COMPRESSION, code)) Fail(m, "The TIFF compression is not available.");
        // Group 3 options and JPEG quality are tags of their codec, so they can be set only after
        // the compression.
        if (Compression == tcGroup3_1d || Compression == tcGroup3_2d)
            TIFFSetField(tif, TIFFTAG_GROUP3OPTIONS,
                         static_cast<std::uint32_t>(Compression == tcGroup3_2d ? GROUP3OPT_2DENCODING : 0));
        if (Compression == tcJPEG) TIFFSetField(tif, TIFFTAG_JPEGQUALITY, 90);
        const int dpi = Dpi > 0 ? Dpi : Dpi_Of(image);
        TIFFSetField(tif, TIFFTAG_XRESOLUTION, static_cast<float>(dpi));
        TIFFSetField(tif, TIFFTAG_YRESOLUTION, static_cast<float>(dpi));
        TIFFSetField(tif, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
        // The default strip height is worked out from the row size, so width, depth and samples
        // must be set by now.
        TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tif, 0));
        std::vector<std::uint16_t> map_r, map_g, map_b;
        if (kind == kPalette) {
            const QList<QRgb> table = image.colorTable();
            // libtiff takes exactly 2^bps entries from each array, so a shorter table is filled up
            // with black: 10 colours at 4 bits get 6 more.
            for (int i = 0; i < (1 << bps); ++i) {
                const QRgb c = i < table.size() ? table[i] : qRgb(0, 0, 0);
                // 257 spreads 0..255 over 0..65535: 128 becomes 32896, and the shift by 8 in
                // Decode_Tiff brings back 128.
                map_r.push_back(static_cast<std::uint16_t>(qRed(c) * 257));
                map_g.push_back(static_cast<std::uint16_t>(qGreen(c) * 257));
                map_b.push_back(static_cast<std::uint16_t>(qBlue(c) * 257));
            }
            TIFFSetField(tif, TIFFTAG_COLORMAP, map_r.data(), map_g.data(), map_b.data());
        }
        // Rounded up to whole bytes: 10 bilevel pixels take 2 bytes, 5 pixels of 4 bits take 3.
        std::vector<std::uint8_t> line(static_cast<std::size_t>((static_cast<std::int64_t>(w) * bps * spp + 7) / 8));
        for (int y = 0; y < h; ++y) {
            // The bilevel and 4-bit cases only OR bits in, so anything left from the previous row
            // would show through.
            std::fill(line.begin(), line.end(), 0);
            for (int x = 0; x < w; ++x) {
                switch (kind) {
                case kMono:
                    // A set bit means black, as min-is-white demands. Pixel 10 is bit 0x20 of byte
                    // 1. Reading the colour through pixel() makes the bit order and colour table
                    // of the source irrelevant.
                    if (qGray(image.pixel(x, y)) < 128) line[x >> 3] |= static_cast<std::uint8_t>(0x80 >> (x & 7));
                    break;
                case kPalette:
                    // Even pixels take the high half of the byte, odd ones the low half: pixel 5
                    // is the low half of byte 2.
                    if (bps == 4)
                        line[x >> 1] |= static_cast<std::uint8_t>(image.pixelIndex(x, y) << ((x & 1) ? 0 : 4));
                    else
                        line[x] = static_cast<std::uint8_t>(image.pixelIndex(x, y));
                    break;
                case kGrey: line[x] = image.constScanLine(y)[x]; break;
                case kRgb:
                case kRgba: {
                    const QRgb c = reinterpret_cast<const QRgb*>(image.constScanLine(y))[x];
                    std::uint8_t* p = line.data() + static_cast<std::size_t>(x) * spp;
                    p[0] = static_cast<std::uint8_t>(qRed(c));
                    p[1] = static_cast<std::uint8_t>(qGreen(c));
                    p[2] = static_cast<std::uint8_t>(qBlue(c));
                    if (kind == kRgba) p[3] = static_cast<std::uint8_t>(qAlpha(c));
                    break;
                }
                }
            }
            if (TIFFWriteScanline(tif, line.data(), static_cast<std::uint32_t>(y), 0) < 0)
                Fail(m, "The TIFF image cannot be written.");
        }
        if (!TIFFWriteDirectory(tif)) Fail(m, "The TIFF image cannot be written.");
    }
    // The handle was closed at the end of the block, which may still write. Only now are the bytes
    // complete, and an error during closing shows up only in m.error.
    if (!m.error.empty()) Fail(m, "The TIFF image cannot be written.");
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size()));
}
