#include "core/Raster_Codecs.h"

#include "platform/Exceptions.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

int U16(const std::uint8_t* p) { return p[0] | (p[1] << 8); }

void Put8(QByteArray& b, int v) { b.append(static_cast<char>(v & 0xFF)); }
void Put16(QByteArray& b, int v)
{
    Put8(b, v);
    Put8(b, v >> 8);
}
void Put32(QByteArray& b, std::uint32_t v)
{
    Put16(b, static_cast<int>(v & 0xFFFF));
    Put16(b, static_cast<int>(v >> 16));
}
void Put32_BE(QByteArray& b, std::uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8) Put8(b, static_cast<int>(v >> shift));
}

[[noreturn]] void Bad(const std::string& text) { throw Exception(text); }

int Dpi_Of(const QImage& image, bool horizontal)
{
    const int dpm = horizontal ? image.dotsPerMeterX() : image.dotsPerMeterY();
    return dpm > 0 ? static_cast<int>(dpm * 0.0254 + 0.5) : 96;
}

void Set_Dpi(QImage& image, int hdpi, int vdpi)
{
    if (hdpi > 0) image.setDotsPerMeterX(static_cast<int>(hdpi / 0.0254 + 0.5));
    if (vdpi > 0) image.setDotsPerMeterY(static_cast<int>(vdpi / 0.0254 + 0.5));
}

bool Is_Indexed(const QImage& image)
{
    return image.format() == QImage::Format_Mono || image.format() == QImage::Format_MonoLSB ||
           image.format() == QImage::Format_Indexed8;
}

// The picture's palette indices and colours for an indexed file; a grey picture gets the
// 256 greys.
QImage Indexed_View(const QImage& image)
{
    if (Is_Indexed(image)) return image;
    if (image.format() == QImage::Format_Grayscale8) {
        QList<QRgb> greys;
        for (int i = 0; i < 256; ++i) greys.append(qRgb(i, i, i));
        return image.convertToFormat(QImage::Format_Indexed8, greys);
    }
    return QImage();
}

// ---- run-length coding of PCX

class TPcx_Runs {
public:
    TPcx_Runs(const std::uint8_t* p, const std::uint8_t* end) : p_(p), end_(end) {}
    bool Next(std::uint8_t& out)
    {
        while (run_ == 0) {
            if (p_ >= end_) return false;
            const std::uint8_t b = *p_++;
            if ((b & 0xC0) == 0xC0) {
                if (p_ >= end_) return false;
                run_ = b & 0x3F;
                value_ = *p_++;
            } else {
                run_ = 1;
                value_ = b;
            }
        }
        --run_;
        out = value_;
        return true;
    }

private:
    const std::uint8_t* p_;
    const std::uint8_t* end_;
    int run_ = 0;
    std::uint8_t value_ = 0;
};

void Pcx_Encode_Line(QByteArray& out, const std::vector<std::uint8_t>& line)
{
    std::size_t i = 0;
    while (i < line.size()) {
        std::size_t n = 1;
        while (i + n < line.size() && n < 63 && line[i + n] == line[i]) ++n;
        if (n > 1 || (line[i] & 0xC0) == 0xC0) Put8(out, 0xC0 | static_cast<int>(n));
        Put8(out, line[i]);
        i += n;
    }
}

}  // namespace

// ======================================================================== PCX

QImage Decode_Pcx(const std::uint8_t* d, std::size_t size)
{
    if (size < 128) Bad("The PCX file is shorter than its header.");
    if (d[0] != 0x0A) Bad("The file is no PCX picture.");
    const int encoding = d[2];
    const int bpp = d[3];
    const int xmin = U16(d + 4), ymin = U16(d + 6), xmax = U16(d + 8), ymax = U16(d + 10);
    const int planes = d[65];
    const int bpl = U16(d + 66);
    if (xmax < xmin || ymax < ymin) Bad("The PCX picture has no pixels.");
    const int w = xmax - xmin + 1, h = ymax - ymin + 1;
    const bool supported = (bpp == 1 && (planes == 1 || planes == 3 || planes == 4)) || (bpp == 4 && planes == 1) ||
                           (bpp == 8 && (planes == 1 || planes == 3 || planes == 4));
    if (!supported)
        Bad("PCX pictures of " + std::to_string(bpp) + " bits in " + std::to_string(planes) +
            " planes are not supported.");
    if (static_cast<std::int64_t>(bpl) * 8 < static_cast<std::int64_t>(w) * bpp)
        Bad("The PCX line length is too short for the picture's width.");
    if (static_cast<std::int64_t>(w) * h > Max_Codec_Pixels) Bad("The PCX picture is too large.");
    const std::int64_t line_bytes = static_cast<std::int64_t>(bpl) * planes;
    const std::int64_t data_bytes = static_cast<std::int64_t>(size) - 128;
    // One coded byte pair gives at most 63 bytes.
    const std::int64_t needed = line_bytes * h;
    if ((encoding == 0 && data_bytes < needed) || (encoding != 0 && data_bytes * 63 < needed))
        Bad("The PCX file is shorter than its picture.");

    QList<QRgb> palette;
    if (bpp == 8 && planes == 1) {
        if (size >= 128 + 769 && d[size - 769] == 0x0C)
            for (int i = 0; i < 256; ++i) {
                const std::uint8_t* p = d + size - 768 + 3 * i;
                palette.append(qRgb(p[0], p[1], p[2]));
            }
        else
            for (int i = 0; i < 256; ++i) palette.append(qRgb(i, i, i));
    } else if (bpp == 1 && planes == 1) {
        palette = {qRgb(0, 0, 0), qRgb(255, 255, 255)};
    } else if (planes == 1 || bpp == 1) {
        for (int i = 0; i < 16; ++i) palette.append(qRgb(d[16 + 3 * i], d[17 + 3 * i], d[18 + 3 * i]));
    }

    QImage image;
    if (bpp == 1 && planes == 1)
        image = QImage(w, h, QImage::Format_Mono);
    else if (!palette.isEmpty())
        image = QImage(w, h, QImage::Format_Indexed8);
    else
        image = QImage(w, h, planes == 4 ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull()) Bad("There is not enough memory for the PCX picture.");
    if (!palette.isEmpty()) image.setColorTable(palette);

    TPcx_Runs runs(d + 128, d + size);
    const std::uint8_t* raw = d + 128;
    std::vector<std::uint8_t> line(static_cast<std::size_t>(line_bytes));
    for (int y = 0; y < h; ++y) {
        if (encoding == 0) {
            std::memcpy(line.data(), raw + line_bytes * y, line.size());
        } else {
            for (std::uint8_t& b : line)
                if (!runs.Next(b)) Bad("The PCX file ends inside its picture.");
        }
        for (int x = 0; x < w; ++x) {
            if (bpp == 1 && planes == 1) {
                image.setPixel(x, y, (line[x >> 3] >> (7 - (x & 7))) & 1);
            } else if (bpp == 1) {
                int index = 0;
                for (int p = 0; p < planes; ++p) index |= ((line[p * bpl + (x >> 3)] >> (7 - (x & 7))) & 1) << p;
                image.setPixel(x, y, index);
            } else if (bpp == 4) {
                image.setPixel(x, y, (line[x >> 1] >> ((x & 1) ? 0 : 4)) & 0x0F);
            } else if (planes == 1) {
                image.setPixel(x, y, line[x]);
            } else {
                const int a = planes == 4 ? line[3 * bpl + x] : 255;
                image.setPixel(x, y, qRgba(line[x], line[bpl + x], line[2 * bpl + x], a));
            }
        }
    }
    Set_Dpi(image, U16(d + 12), U16(d + 14));
    return image;
}

QByteArray Encode_Pcx(const QImage& source)
{
    if (source.isNull()) Bad("There is no picture to write.");
    const bool mono = source.format() == QImage::Format_Mono || source.format() == QImage::Format_MonoLSB;
    const QImage indexed = mono ? QImage() : Indexed_View(source);
    const QImage rgb = mono || !indexed.isNull() ? QImage() : source.convertToFormat(QImage::Format_RGB32);
    const int w = source.width(), h = source.height();
    if (w > 65535 || h > 65535) Bad("A PCX picture is at most 65535 pixels wide and high.");
    const int bpp = mono ? 1 : 8;
    const int planes = mono || !indexed.isNull() ? 1 : 3;
    int bpl = mono ? (w + 7) / 8 : w;
    bpl += bpl & 1;

    QByteArray out;
    Put8(out, 0x0A);
    Put8(out, 5);
    Put8(out, 1);
    Put8(out, bpp);
    Put16(out, 0);
    Put16(out, 0);
    Put16(out, w - 1);
    Put16(out, h - 1);
    Put16(out, Dpi_Of(source, true));
    Put16(out, Dpi_Of(source, false));
    QByteArray header_palette(48, '\0');
    if (mono) {
        for (int i = 3; i < 6; ++i) header_palette[i] = static_cast<char>(0xFF);
    }
    out.append(header_palette);
    Put8(out, 0);
    Put8(out, planes);
    Put16(out, bpl);
    Put16(out, 1);
    Put16(out, 0);
    Put16(out, 0);
    out.append(QByteArray(128 - out.size(), '\0'));

    std::vector<std::uint8_t> line(static_cast<std::size_t>(bpl) * planes);
    for (int y = 0; y < h; ++y) {
        std::fill(line.begin(), line.end(), 0);
        for (int x = 0; x < w; ++x) {
            if (mono) {
                if (qGray(source.pixel(x, y)) >= 128) line[x >> 3] |= static_cast<std::uint8_t>(0x80 >> (x & 7));
            } else if (!indexed.isNull()) {
                line[x] = static_cast<std::uint8_t>(indexed.pixelIndex(x, y));
            } else {
                const QRgb c = rgb.pixel(x, y);
                line[x] = static_cast<std::uint8_t>(qRed(c));
                line[bpl + x] = static_cast<std::uint8_t>(qGreen(c));
                line[2 * bpl + x] = static_cast<std::uint8_t>(qBlue(c));
            }
        }
        Pcx_Encode_Line(out, line);
    }
    if (!indexed.isNull()) {
        Put8(out, 0x0C);
        const QList<QRgb> table = indexed.colorTable();
        for (int i = 0; i < 256; ++i) {
            const QRgb c = i < table.size() ? table[i] : qRgb(0, 0, 0);
            Put8(out, qRed(c));
            Put8(out, qGreen(c));
            Put8(out, qBlue(c));
        }
    }
    return out;
}

// ======================================================================== TGA

QImage Decode_Tga(const std::uint8_t* d, std::size_t size)
{
    if (size < 18) Bad("The TGA file is shorter than its header.");
    const int id_length = d[0], map_type = d[1], type = d[2];
    const int map_first = U16(d + 3), map_length = U16(d + 5), map_bits = d[7];
    const int w = U16(d + 12), h = U16(d + 14), bits = d[16], descriptor = d[17];
    if (type != 1 && type != 2 && type != 3 && type != 9 && type != 10 && type != 11)
        Bad("TGA images of type " + std::to_string(type) + " are not supported.");
    if (w == 0 || h == 0) Bad("The TGA image has no pixels.");
    if (static_cast<std::int64_t>(w) * h > Max_Codec_Pixels) Bad("The TGA image is too large.");
    const bool mapped = type == 1 || type == 9;
    const bool grey = type == 3 || type == 11;
    const bool rle = type >= 9;
    if ((mapped && bits != 8 && bits != 16) || (grey && bits != 8 && bits != 16) ||
        (!mapped && !grey && bits != 15 && bits != 16 && bits != 24 && bits != 32))
        Bad("TGA images of " + std::to_string(bits) + " bits in type " + std::to_string(type) +
            " are not supported.");

    std::size_t offset = 18 + static_cast<std::size_t>(id_length);
    std::vector<QRgb> palette;
    if (map_type == 1) {
        if (map_bits != 15 && map_bits != 16 && map_bits != 24 && map_bits != 32)
            Bad("The TGA colour map's entries of " + std::to_string(map_bits) + " bits are not supported.");
        const std::size_t entry = (static_cast<std::size_t>(map_bits) + 7) / 8;
        if (offset + entry * map_length > size) Bad("The TGA file is shorter than its colour map.");
        palette.assign(static_cast<std::size_t>(map_first) + map_length, qRgb(0, 0, 0));
        for (int i = 0; i < map_length; ++i) {
            const std::uint8_t* p = d + offset + entry * i;
            QRgb c;
            if (entry == 2) {
                const int v = U16(p);
                c = qRgb(((v >> 10) & 31) * 255 / 31, ((v >> 5) & 31) * 255 / 31, (v & 31) * 255 / 31);
            } else {
                c = qRgba(p[2], p[1], p[0], entry == 4 ? p[3] : 255);
            }
            palette[static_cast<std::size_t>(map_first) + i] = c;
        }
        offset += entry * map_length;
    } else if (mapped) {
        Bad("The colour-mapped TGA image has no colour map.");
    }

    const std::size_t pb = (static_cast<std::size_t>(bits) + 7) / 8;
    const std::int64_t pixels = static_cast<std::int64_t>(w) * h;
    const std::int64_t at_hand = static_cast<std::int64_t>(size - std::min(size, offset));
    if ((!rle && at_hand < pixels * static_cast<std::int64_t>(pb)) || (rle && at_hand * 128 < pixels))
        Bad("The TGA file is shorter than its image.");

    const bool alpha = (bits == 32 && (descriptor & 0x0F) > 0) || (bits == 16 && grey);
    QImage image(w, h, alpha || (mapped && !palette.empty()) ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull()) Bad("There is not enough memory for the TGA image.");

    auto colour = [&](const std::uint8_t* p) -> QRgb {
        if (mapped) {
            const std::size_t index = bits == 8 ? p[0] : static_cast<std::size_t>(U16(p));
            if (index >= palette.size()) Bad("A TGA pixel names a colour beyond the colour map.");
            return palette[index];
        }
        if (grey) return qRgba(p[0], p[0], p[0], bits == 16 ? p[1] : 255);
        if (bits <= 16) {
            const int v = U16(p);
            return qRgb(((v >> 10) & 31) * 255 / 31, ((v >> 5) & 31) * 255 / 31, (v & 31) * 255 / 31);
        }
        return qRgba(p[2], p[1], p[0], bits == 32 && alpha ? p[3] : 255);
    };

    const bool top_down = descriptor & 0x20;
    const bool right_to_left = descriptor & 0x10;
    const std::uint8_t* p = d + offset;
    const std::uint8_t* end = d + size;
    std::int64_t n = 0;
    auto put = [&](QRgb c) {
        const int row = static_cast<int>(n / w), col = static_cast<int>(n % w);
        image.setPixel(right_to_left ? w - 1 - col : col, top_down ? row : h - 1 - row, c);
        ++n;
    };
    while (n < pixels) {
        if (!rle) {
            put(colour(p));
            p += pb;
            continue;
        }
        if (p >= end) Bad("The TGA file ends inside its image.");
        const int header = *p++;
        const int count = (header & 0x7F) + 1;
        if (header & 0x80) {
            if (end - p < static_cast<std::ptrdiff_t>(pb)) Bad("The TGA file ends inside its image.");
            const QRgb c = colour(p);
            p += pb;
            for (int i = 0; i < count && n < pixels; ++i) put(c);
        } else {
            for (int i = 0; i < count && n < pixels; ++i) {
                if (end - p < static_cast<std::ptrdiff_t>(pb)) Bad("The TGA file ends inside its image.");
                put(colour(p));
                p += pb;
            }
        }
    }
    if (grey && !alpha) return image.convertToFormat(QImage::Format_Grayscale8);
    return image;
}

QByteArray Encode_Tga(const QImage& source)
{
    if (source.isNull()) Bad("There is no picture to write.");
    const int w = source.width(), h = source.height();
    if (w > 65535 || h > 65535) Bad("A TGA image is at most 65535 pixels wide and high.");
    const bool alpha = source.hasAlphaChannel();
    const QImage image = source.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    QByteArray out;
    Put8(out, 0);
    Put8(out, 0);
    Put8(out, 2);
    Put16(out, 0);
    Put16(out, 0);
    Put8(out, 0);
    Put16(out, 0);
    Put16(out, 0);
    Put16(out, w);
    Put16(out, h);
    Put8(out, alpha ? 32 : 24);
    Put8(out, 0x20 | (alpha ? 8 : 0));
    out.reserve(out.size() + w * h * (alpha ? 4 : 3));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb c = image.pixel(x, y);
            Put8(out, qBlue(c));
            Put8(out, qGreen(c));
            Put8(out, qRed(c));
            if (alpha) Put8(out, qAlpha(c));
        }
    // The TGA 2.0 footer (no extension or developer area), which newer readers require.
    Put32(out, 0);
    Put32(out, 0);
    out.append("TRUEVISION-XFILE.", 17);
    out.append('\0');
    return out;
}

// ======================================================================== BMP

QByteArray Encode_Bmp(const QImage& source, int bits)
{
    if (source.isNull()) Bad("There is no picture to write.");
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        Bad("BMP files of " + std::to_string(bits) + " bits a pixel are not supported.");
    const int w = source.width(), h = source.height();
    QImage indexed, rgb;
    QList<QRgb> table;
    if (bits <= 8) {
        indexed = Indexed_View(source);
        if (indexed.isNull()) Bad("A " + std::to_string(bits) + "-bit BMP file needs a picture with a palette.");
        table = indexed.colorTable();
        if (table.size() > (1 << bits))
            Bad("The picture has more colours than a " + std::to_string(bits) + "-bit BMP file holds.");
        while (table.size() < (1 << bits)) table.append(qRgb(0, 0, 0));
    } else {
        rgb = source.convertToFormat(bits == 32 ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    }
    const std::int64_t stride = ((static_cast<std::int64_t>(w) * bits + 31) / 32) * 4;
    const std::int64_t image_size = stride * h;
    const std::int64_t offset = 14 + 40 + static_cast<std::int64_t>(table.size()) * 4;
    if (offset + image_size > 0x7FFFFFFF) Bad("The picture is too large for a BMP file.");

    QByteArray out;
    out.reserve(static_cast<int>(offset + image_size));
    out.append("BM", 2);
    Put32(out, static_cast<std::uint32_t>(offset + image_size));
    Put32(out, 0);
    Put32(out, static_cast<std::uint32_t>(offset));
    Put32(out, 40);
    Put32(out, static_cast<std::uint32_t>(w));
    Put32(out, static_cast<std::uint32_t>(h));
    Put16(out, 1);
    Put16(out, bits);
    Put32(out, 0);
    Put32(out, static_cast<std::uint32_t>(image_size));
    Put32(out, static_cast<std::uint32_t>(std::max(0, source.dotsPerMeterX())));
    Put32(out, static_cast<std::uint32_t>(std::max(0, source.dotsPerMeterY())));
    Put32(out, static_cast<std::uint32_t>(table.size()));
    Put32(out, 0);
    for (QRgb c : table) {
        Put8(out, qBlue(c));
        Put8(out, qGreen(c));
        Put8(out, qRed(c));
        Put8(out, 0);
    }
    std::vector<std::uint8_t> row(static_cast<std::size_t>(stride));
    for (int y = h - 1; y >= 0; --y) {
        std::fill(row.begin(), row.end(), 0);
        for (int x = 0; x < w; ++x) {
            if (bits <= 8) {
                const int index = indexed.pixelIndex(x, y);
                const int bit = x * bits;
                row[bit >> 3] |= static_cast<std::uint8_t>(index << (8 - bits - (bit & 7)));
                continue;
            }
            const QRgb c = rgb.pixel(x, y);
            if (bits == 16) {
                const int v = ((qRed(c) >> 3) << 10) | ((qGreen(c) >> 3) << 5) | (qBlue(c) >> 3);
                row[2 * x] = static_cast<std::uint8_t>(v & 0xFF);
                row[2 * x + 1] = static_cast<std::uint8_t>(v >> 8);
            } else {
                const std::size_t at = static_cast<std::size_t>(x) * (bits / 8);
                row[at] = static_cast<std::uint8_t>(qBlue(c));
                row[at + 1] = static_cast<std::uint8_t>(qGreen(c));
                row[at + 2] = static_cast<std::uint8_t>(qRed(c));
                if (bits == 32) row[at + 3] = static_cast<std::uint8_t>(qAlpha(c));
            }
        }
        out.append(reinterpret_cast<const char*>(row.data()), static_cast<int>(row.size()));
    }
    return out;
}

// ======================================================================== PNG chunks

QByteArray Insert_Png_Chunk(const QByteArray& png, const char type[4], const QByteArray& data)
{
    static const char signature[8] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};
    if (png.size() < 33 || std::memcmp(png.constData(), signature, 8) != 0 || std::memcmp(png.constData() + 12, "IHDR", 4) != 0)
        Bad("The bytes are no PNG image.");
    // Signature, then IHDR: length, type, 13 bytes of data, CRC.
    const int after_header = 8 + 4 + 4 + 13 + 4;
    QByteArray chunk;
    Put32_BE(chunk, static_cast<std::uint32_t>(data.size()));
    chunk.append(type, 4);
    chunk.append(data);
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(chunk.constData() + 4),
                            static_cast<uInt>(chunk.size() - 4));
    Put32_BE(chunk, static_cast<std::uint32_t>(crc));
    QByteArray out = png;
    out.insert(after_header, chunk);
    return out;
}
