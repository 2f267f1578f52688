/*
 * Holds an image as packed rows in one byte buffer and converts it between pixel formats, colours
 * and BMP bytes. A pixel goes through two stages: Dib_Row_Value and Dib_Set_Row_Value move raw
 * values out of and into a row, while ValueToColor and ColorToValue turn raw values into colours
 * and back through the format or the colour table. SetSize, SetPixelFormat and LoadFromBmpBytes
 * build the new buffer aside and swap it in last, so an exception leaves the old image in place.
 * ColorToValue remembers its last table search, so code that replaces or edits the table must set
 * fCacheColor back to -1.
 */
#include "platform/DibBitmap.h"

#include "platform/DibCanvas.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

namespace {

// The limit applies to one buffer, not to a total: while SetSize or SetPixelFormat runs, the old
// and the new buffer exist together.
std::int64_t Memory_Limit = std::int64_t{1} << 30;

// Components must be 0 to 255, as nothing is masked here. Red ends up in the high byte, the
// reverse of TColor: Entry(128, 0, 0) is 0x800000.
std::uint32_t Entry(int r, int g, int b) { return static_cast<std::uint32_t>(r << 16 | g << 8 | b); }

std::array<std::uint32_t, 16> Make_Palette_16()
{
    return {Entry(0, 0, 0),       Entry(128, 0, 0),   Entry(0, 128, 0),   Entry(128, 128, 0),
            Entry(0, 0, 128),     Entry(128, 0, 128), Entry(0, 128, 128), Entry(192, 192, 192),
            Entry(128, 128, 128), Entry(255, 0, 0),   Entry(0, 255, 0),   Entry(255, 255, 0),
            Entry(0, 0, 255),     Entry(255, 0, 255), Entry(0, 255, 255), Entry(255, 255, 255)};
}

// The parts fill the table exactly: 16 + 216 + 24 = 256. Cube colour (r, g, b) sits at 16 + 36r +
// 6g + b, so (1, 0, 0) is entry 52 with red 51. The greys start at 232 and run from 8 to 238.
std::array<std::uint32_t, 256> Make_Palette_256()
{
    std::array<std::uint32_t, 256> p{};
    const std::array<std::uint32_t, 16>& low = Default_Palette_16();
    std::copy(low.begin(), low.end(), p.begin());
    int i = 16;
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b) p[i++] = Entry(r * 51, g * 51, b * 51);
    for (int k = 0; k < 24; ++k) p[i++] = Entry(8 + 10 * k, 8 + 10 * k, 8 + 10 * k);
    return p;
}

// The length of the vector is what ColorTableSize reports, and it covers every raw value the
// format can store. Direct-colour formats get an empty table.
std::vector<std::uint32_t> Default_Table(TPixelFormat format)
{
    switch (format) {
    case pf1bit: return {0, 0xFFFFFF};
    case pf4bit: return {Default_Palette_16().begin(), Default_Palette_16().end()};
    case pf8bit: return {Default_Palette_256().begin(), Default_Palette_256().end()};
    default: return {};
    }
}

// A zeroed pixel buffer of height rows, within the memory limit.
std::vector<std::uint8_t> Allocate_Pixels(std::int64_t rowBytes, std::int64_t height)
{
    // Dividing the limit avoids overflow in rowBytes * height before the check is made. The height
    // test comes first, so a height of 0 never divides.
    if (rowBytes < 0 || height < 0 || (height > 0 && rowBytes > Memory_Limit / height)) throw std::bad_alloc();
    return std::vector<std::uint8_t>(static_cast<std::size_t>(rowBytes * height), 0);
}

// Swaps red and blue and drops the top byte: table entry 0x112233 becomes colour 0x332211.
TColor Entry_Color(std::uint32_t e)
{
    return static_cast<TColor>(((e >> 16) & 0xFF) | (e & 0xFF00) | ((e & 0xFF) << 16));
}

int Red(TColor c) { return c & 0xFF; }
int Green(TColor c) { return (c >> 8) & 0xFF; }
int Blue(TColor c) { return (c >> 16) & 0xFF; }

// The last byte is widened to unsigned before the shift, because a byte of 128 or more shifted by
// 24 would not fit in an int. Reading byte by byte also works at odd addresses and on either byte
// order.
std::uint32_t Read_LE32(const std::uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t{p[3]} << 24; }
std::uint16_t Read_LE16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

QRgb To_QRgb(TColor c) { return qRgb(Red(c), Green(c), Blue(c)); }
TColor From_QRgb(QRgb c) { return qRed(c) | qGreen(c) << 8 | qBlue(c) << 16; }

} // namespace

int Dib_Storage_Bits(TPixelFormat format)
{
    switch (format) {
    case pf1bit: return 1;
    case pf4bit: return 4;
    case pf8bit: return 8;
    case pf15bit:
    case pf16bit: return 16;
    case pf24bit: return 24;
    default: return 32;
    }
}

// Width 33 at 1 bit gives (33 + 31) / 32 * 4 = 8 bytes; width 5 at 24 bits gives 151 / 32 * 4 =
// 16, one of them padding.
std::int64_t Dib_Row_Bytes(std::int64_t width, int bits) { return (width * bits + 31) / 32 * 4; }

bool Dib_Is_Palette_Format(TPixelFormat format) { return format == pf1bit || format == pf4bit || format == pf8bit; }

const std::array<std::uint32_t, 16>& Default_Palette_16()
{
    // Built on the first call, so Make_Palette_256 can use this table whatever the order in which
    // static objects are set up.
    static const std::array<std::uint32_t, 16> table = Make_Palette_16();
    return table;
}

const std::array<std::uint32_t, 256>& Default_Palette_256()
{
    static const std::array<std::uint32_t, 256> table = Make_Palette_256();
    return table;
}

// Only later allocations see the new limit; buffers already held stay. The returned value lets a
// caller restore the old limit.
std::int64_t Set_Dib_Memory_Limit(std::int64_t bytes)
{
    const std::int64_t old = Memory_Limit;
    Memory_Limit = bytes;
    return old;
}

bool Bmp_Pixel_Data_Fits(std::int64_t width, std::int64_t height, int bits, std::uint32_t compression,
                         std::int64_t dataOffset, std::int64_t fileSize)
{
    if (width < 0 || height < 0 || bits <= 0 || dataOffset < 0 || dataOffset > fileSize) return false;
    const std::int64_t rowBytes = Dib_Row_Bytes(width, bits);
    const std::int64_t available = fileSize - dataOffset;
    // Divides before multiplying, so the product below stays within 64 bits whatever sizes a
    // header claims.
    if (height > 0 && rowBytes > std::numeric_limits<std::int64_t>::max() / 512 / height) return false;
    const std::int64_t needed = rowBytes * height;
    // With 10000 coded bytes the rows may take up to 2560000 bytes; with 100 coded bytes the 1 MiB
    // floor applies instead of 25600.
    if (compression == 1 || compression == 2) return needed <= std::max<std::int64_t>(available * 256, 1 << 20);
    return needed <= available;
}

// The canvas is made for this very object and stays with it: the methods that swap in new contents
// exchange pixels and table but never fCanvas.
TDibBitmap::TDibBitmap() : fCanvas(std::make_unique<TDibCanvas>(*this)) {}

TDibBitmap::TDibBitmap(int width, int height, TPixelFormat format) : TDibBitmap()
{
    // Setting the format while the image is still 0 x 0 leaves no pixels to convert; SetSize then
    // allocates once, in the final format.
    SetPixelFormat(format);
    SetSize(width, height);
}

// Defined here because the unique_ptr needs the complete TDibCanvas to destroy it, and the header
// only declares that class.
TDibBitmap::~TDibBitmap() = default;

// Both vectors are copied before any member changes, so a failed allocation leaves this image
// whole. The canvas and its settings are not copied.
void TDibBitmap::Assign(const TDibBitmap& source)
{
    if (&source == this) return;
    std::vector<std::uint8_t> pixels = source.fPixels;
    std::vector<std::uint32_t> table = source.fTable;
    fPixels.swap(pixels);
    fTable.swap(table);
    fWidth = source.fWidth;
    fHeight = source.fHeight;
    fFormat = source.fFormat;
    fRowBytes = source.fRowBytes;
    fCacheColor = -1;
}

void TDibBitmap::SetSize(int width, int height)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == fWidth && height == fHeight) return;
    const std::int64_t rowBytes = Dib_Row_Bytes(width, Dib_Storage_Bits(fFormat));
    std::vector<std::uint8_t> pixels = Allocate_Pixels(rowBytes, height);
    const int commonHeight = std::min(height, fHeight);
    const int bits = Dib_Storage_Bits(fFormat);
    // Narrowing a 1-bit image from 13 to 10 pixels keeps 10 bits: one whole byte is copied, then 2
    // bits of the next through the mask 0xC0.
    const std::int64_t commonBits = std::int64_t{std::min(width, fWidth)} * bits;
    for (int y = 0; y < commonHeight; ++y) {
        std::uint8_t* to = pixels.data() + y * rowBytes;
        // ScanLine still works with the old fRowBytes, which is why the fields are updated only
        // after the loop.
        const std::uint8_t* from = ScanLine(y);
        std::memcpy(to, from, static_cast<std::size_t>(commonBits / 8));
        if (commonBits % 8) {
            // The bits of a partly kept byte (1 and 4 bits) that lie beyond the new width stay 0.
            const auto keep = static_cast<std::uint8_t>(0xFF00 >> (commonBits % 8));
            to[commonBits / 8] = static_cast<std::uint8_t>(from[commonBits / 8] & keep);
        }
    }
    fPixels.swap(pixels);
    fWidth = width;
    fHeight = height;
    fRowBytes = rowBytes;
}

void TDibBitmap::SetPixelFormat(TPixelFormat format)
{
    // Leaving here keeps a table set through SetColorTable; a real change of format replaces it
    // with the default one.
    if (format == fFormat) return;
    // The scratch bitmap lends its new format and table to ColorToValue, while this one must keep
    // its old ones until the loop ends, since RawPixel and ValueToColor read them. A pure red
    // 24-bit pixel, raw 0xFF0000, becomes index 9 in pf4bit.
    TDibBitmap target;
    target.fFormat = format;
    target.fTable = Default_Table(format);
    target.fRowBytes = Dib_Row_Bytes(fWidth, Dib_Storage_Bits(format));
    target.fPixels = Allocate_Pixels(target.fRowBytes, fHeight);
    target.fWidth = fWidth;
    target.fHeight = fHeight;
    for (int y = 0; y < fHeight; ++y)
        for (int x = 0; x < fWidth; ++x) target.SetRawPixel(x, y, target.ColorToValue(ValueToColor(RawPixel(x, y))));
    fPixels.swap(target.fPixels);
    fTable.swap(target.fTable);
    fFormat = format;
    fRowBytes = target.fRowBytes;
    fCacheColor = -1;
}

int TDibBitmap::GetColorTable(int start, int count, std::uint32_t* entries) const
{
    // Direct-colour images have an empty table, so for them every start is past the end and the
    // answer is 0.
    if (start < 0 || count <= 0 || start >= ColorTableSize() || !entries) return 0;
    const int n = std::min(count, ColorTableSize() - start);
    std::copy_n(fTable.begin() + start, n, entries);
    return n;
}

int TDibBitmap::SetColorTable(int start, int count, const std::uint32_t* entries)
{
    if (start < 0 || count <= 0 || start >= ColorTableSize() || !entries) return 0;
    const int n = std::min(count, ColorTableSize() - start);
    // Clearing the top byte keeps tables comparable: CopyRect treats two images as alike only if
    // their entries are equal bit for bit.
    for (int i = 0; i < n; ++i) fTable[start + i] = entries[i] & 0xFFFFFF;
    // The remembered index was the nearest one in the table before this edit.
    fCacheColor = -1;
    return n;
}

// Does no range check; x must lie within the row, which RawPixel ensures for its callers. Pixel 10
// of a pf1bit row is byte 1 shifted right by 5.
std::uint32_t Dib_Row_Value(const std::uint8_t* row, TPixelFormat format, int x)
{
    switch (format) {
    case pf1bit: return (row[x >> 3] >> (7 - (x & 7))) & 1;
    case pf4bit: return (x & 1) ? row[x >> 1] & 0x0F : row[x >> 1] >> 4;
    case pf8bit: return row[x];
    case pf15bit:
    case pf16bit: return Read_LE16(row + 2 * x);
    case pf24bit: return row[3 * x] | row[3 * x + 1] << 8 | row[3 * x + 2] << 16;
    default: return Read_LE32(row + 4 * x) & 0xFFFFFF;
    }
}

// Pixels smaller than a byte are written by reading the byte and replacing only their own bits, so
// neighbours survive. Bits of value beyond the format's width are dropped.
void Dib_Set_Row_Value(std::uint8_t* row, TPixelFormat format, int x, std::uint32_t value)
{
    switch (format) {
    case pf1bit: {
        const auto bit = static_cast<std::uint8_t>(0x80 >> (x & 7));
        row[x >> 3] = static_cast<std::uint8_t>((value & 1) ? row[x >> 3] | bit : row[x >> 3] & ~bit);
        break;
    }
    case pf4bit:
        row[x >> 1] = static_cast<std::uint8_t>((x & 1) ? (row[x >> 1] & 0xF0) | (value & 0x0F)
                                                        : (row[x >> 1] & 0x0F) | (value & 0x0F) << 4);
        break;
    case pf8bit: row[x] = static_cast<std::uint8_t>(value); break;
    case pf15bit:
    case pf16bit:
        row[2 * x] = static_cast<std::uint8_t>(value);
        row[2 * x + 1] = static_cast<std::uint8_t>(value >> 8);
        break;
    default: {
        const int size = format == pf24bit ? 3 : 4;
        for (int i = 0; i < size; ++i) row[size * x + i] = static_cast<std::uint8_t>(i < 3 ? value >> (8 * i) : 0);
        break;
    }
    }
}

std::uint32_t TDibBitmap::RawPixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= fWidth || y >= fHeight) return 0;
    return Dib_Row_Value(ScanLine(y), fFormat, x);
}

void TDibBitmap::SetRawPixel(int x, int y, std::uint32_t value)
{
    // Writes outside the image are dropped silently; TDibCanvas::SetPixel relies on this instead
    // of clipping.
    if (x >= 0 && y >= 0 && x < fWidth && y < fHeight) Dib_Set_Row_Value(ScanLine(y), fFormat, x, value);
}

// Palette formats search the table, the others pack the components. In pf15bit (200, 100, 50)
// becomes 25, 12, 6, stored as 0x6586; ValueToColor gives back (206, 99, 49).
std::uint32_t TDibBitmap::ColorToValue(TColor color) const
{
    const int r = Red(color), g = Green(color), b = Blue(color);
    switch (fFormat) {
    case pf1bit:
    case pf4bit:
    case pf8bit: {
        if (fTable.empty()) return 0;
        // The compared colour is cut to 24 bits, so the reset value -1 never matches. Runs of one
        // colour cost a single search.
        if ((color & 0xFFFFFF) == fCacheColor) return fCacheIndex;
        std::uint32_t best = 0;
        int bestDistance = std::numeric_limits<int>::max();
        // Stops at an exact match, and the strict comparison below keeps the first of equally near
        // entries. The largest distance, 3 * 255 * 255 = 195075, fits an int.
        for (std::size_t i = 0; i < fTable.size() && bestDistance > 0; ++i) {
            const TColor e = Entry_Color(fTable[i]);
            const int dr = Red(e) - r, dg = Green(e) - g, db = Blue(e) - b;
            const int d = dr * dr + dg * dg + db * db;
            if (d < bestDistance) {
                bestDistance = d;
                best = static_cast<std::uint32_t>(i);
            }
        }
        fCacheColor = color & 0xFFFFFF;
        fCacheIndex = best;
        return best;
    }
    case pf15bit: return static_cast<std::uint32_t>((r >> 3) << 10 | (g >> 3) << 5 | b >> 3);
    case pf16bit: return static_cast<std::uint32_t>((r >> 3) << 11 | (g >> 2) << 5 | b >> 3);
    default: return static_cast<std::uint32_t>(r << 16 | g << 8 | b);
    }
}

TColor TDibBitmap::ValueToColor(std::uint32_t value) const
{
    switch (fFormat) {
    case pf1bit:
    case pf4bit:
    // An index beyond the table reads as black instead of running past the vector.
    case pf8bit: return value < fTable.size() ? Entry_Color(fTable[value]) : 0;
    case pf15bit: {
        const int r = (value >> 10) & 31, g = (value >> 5) & 31, b = value & 31;
        // Repeating the top bits in the low ones stretches 0..31 over the full 0..255: 31 becomes
        // 248 | 7 = 255, where a plain shift would stop at 248.
        return (r << 3 | r >> 2) | (g << 3 | g >> 2) << 8 | (b << 3 | b >> 2) << 16;
    }
    case pf16bit: {
        const int r = (value >> 11) & 31, g = (value >> 5) & 63, b = value & 31;
        return (r << 3 | r >> 2) | (g << 2 | g >> 4) << 8 | (b << 3 | b >> 2) << 16;
    }
    default: return Entry_Color(value);
    }
}

// Canvas code applies this after inverting or combining raw values, to drop bits the format does
// not store. In pf15bit the top bit of the word stays clear.
std::uint32_t TDibBitmap::ValueMask() const
{
    switch (fFormat) {
    case pf1bit: return 1;
    case pf4bit: return 0x0F;
    case pf8bit: return 0xFF;
    case pf15bit: return 0x7FFF;
    case pf16bit: return 0xFFFF;
    default: return 0xFFFFFF;
    }
}

TDibCanvas& TDibBitmap::Canvas() { return *fCanvas; }
const TDibCanvas& TDibBitmap::Canvas() const { return *fCanvas; }

void TDibBitmap::LoadFromBmpBytes(const std::uint8_t* data, std::size_t size)
{
    const EInvalidGraphic invalid("Bitmap image is not valid");
    // 26 bytes are the 14-byte file header plus the smallest, 12-byte, info header; every read up
    // to the bit depth stays inside that.
    if (!data || size < 26 || data[0] != 'B' || data[1] != 'M') throw invalid;
    const std::uint32_t offset = Read_LE32(data + 10);
    const std::uint32_t infoSize = Read_LE32(data + 14);
    std::int64_t width = 0, height = 0;
    int bits = 0;
    std::uint32_t compression = 0;
    // This short header has unsigned 16-bit sizes and no compression field, and its palette
    // entries take 3 bytes instead of 4.
    if (infoSize == 12) {
        width = Read_LE16(data + 18);
        height = Read_LE16(data + 20);
        bits = Read_LE16(data + 24);
    } else if (infoSize >= 40 && size >= 54) {
        width = static_cast<std::int32_t>(Read_LE32(data + 18));
        height = static_cast<std::int32_t>(Read_LE32(data + 22));
        bits = Read_LE16(data + 28);
        compression = Read_LE32(data + 30);
    } else {
        throw invalid;
    }
    // A negative height marks rows stored top first. Only the magnitude matters for the size
    // checks, since Qt decodes the row order.
    if (height < 0) height = -height;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) throw invalid;
    if (!Bmp_Pixel_Data_Fits(width, height, bits, compression, offset, static_cast<std::int64_t>(size)))
        throw invalid;
    // The pixels of the image to be, before Qt allocates its own copy.
    if (Dib_Row_Bytes(width, bits == 16 ? 16 : bits) * height > Memory_Limit) throw std::bad_alloc();

    // Wraps the caller's bytes without copying them, so data must stay valid until the reader is
    // done.
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    QImage image;
    if (!reader.read(&image) || image.isNull()) throw invalid;

    TPixelFormat format = pf24bit;
    switch (bits) {
    case 1: format = pf1bit; break;
    case 4: format = pf4bit; break;
    case 8: format = pf8bit; break;
    case 16: format = compression == 3 ? pf16bit : pf15bit; break;
    case 24: format = pf24bit; break;
    default: format = pf32bit; break;
    }

    // Everything is assembled in result, and this bitmap changes only in the swaps at the end, so
    // a failed load keeps the old image.
    TDibBitmap result;
    result.fFormat = format;
    result.fTable = Default_Table(format);
    // Entries the file does not supply stay black rather than keeping the default palette's
    // colours.
    std::fill(result.fTable.begin(), result.fTable.end(), 0);
    result.fRowBytes = Dib_Row_Bytes(image.width(), Dib_Storage_Bits(format));
    result.fPixels = Allocate_Pixels(result.fRowBytes, image.height());
    result.fWidth = image.width();
    result.fHeight = image.height();
    const bool indexed = Dib_Is_Palette_Format(format);
    // Qt may reorder a palette (a 1-bit image gets white at 0): the table is the file's own,
    // and each of Qt's entries goes to the first file entry of its colour.
    std::vector<std::uint32_t> toFile;
    if (indexed) {
        const std::int64_t start = 14 + std::int64_t{infoSize};
        const int entrySize = infoSize == 12 ? 3 : 4;
        // A 4-bit file that declares 10 used colours fills 10 entries; 0, or a number of 16 or
        // more, means all 16. The loop also stops where the file ends.
        std::int64_t count = 1 << bits;
        const std::uint32_t used = infoSize >= 40 ? Read_LE32(data + 46) : 0;
        if (used > 0 && used < count) count = used;
        for (int i = 0; i < count && start + (i + 1) * entrySize <= static_cast<std::int64_t>(size); ++i) {
            const std::uint8_t* e = data + start + i * entrySize;
            result.fTable[i] = Entry(e[2], e[1], e[0]);
        }
        // Must follow the filling of the table, as ColorToValue searches it. With a file table of
        // black, white and Qt's of white, black, toFile is {1, 0}.
        for (const QRgb c : image.colorTable()) toFile.push_back(result.ColorToValue(From_QRgb(c)));
    }
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int q = indexed ? image.pixelIndex(x, y) : -1;
            if (q >= 0 && q < static_cast<int>(toFile.size()))
                result.SetRawPixel(x, y, toFile[q]);
            else
                result.SetRawPixel(x, y, result.ColorToValue(From_QRgb(image.pixel(x, y))));
        }
    fPixels.swap(result.fPixels);
    fTable.swap(result.fTable);
    fWidth = result.fWidth;
    fHeight = result.fHeight;
    fFormat = result.fFormat;
    fRowBytes = result.fRowBytes;
    fCacheColor = -1;
}

std::string TDibBitmap::SaveToBmpBytes() const
{
    QImage image;
    if (Dib_Is_Palette_Format(fFormat)) {
        // QImage has no 4-bit format, so 4-bit pixels go into an 8-bit indexed image with a
        // 16-entry table.
        image = QImage(fWidth, fHeight, fFormat == pf1bit ? QImage::Format_Mono : QImage::Format_Indexed8);
        QList<QRgb> table;
        // Table entries already have QRgb's component order and lack only the opaque alpha.
        for (std::uint32_t e : fTable) table.push_back(0xFF000000u | e);
        image.setColorTable(table);
        image.fill(0);
        for (int y = 0; y < fHeight; ++y)
            for (int x = 0; x < fWidth; ++x) image.setPixel(x, y, RawPixel(x, y));
    } else {
        image = QImage(fWidth, fHeight, QImage::Format_RGB32);
        for (int y = 0; y < fHeight; ++y)
            for (int x = 0; x < fWidth; ++x) image.setPixel(x, y, To_QRgb(ValueToColor(RawPixel(x, y))));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "bmp");
    // An image without pixels cannot be written and raises the same exception as a failed write.
    if (fWidth == 0 || fHeight == 0 || !writer.write(image)) throw EInvalidGraphic("Bitmap image is not valid");
    std::string file = bytes.toStdString();
    // Qt leaves the pad bytes of the rows as they happen to be; the same image gives the same file.
    const auto* head = reinterpret_cast<const std::uint8_t*>(file.data());
    // Only uncompressed rows lie at fixed distances; in coded data the same offsets would hit
    // pixel codes.
    if (file.size() >= 54 && Read_LE32(head + 30) == 0) {
        const int bits = Read_LE16(head + 28);
        const std::int64_t offset = Read_LE32(head + 10), rowBytes = Dib_Row_Bytes(fWidth, bits);
        // Width 5 at 24 bits uses 15 of 16 bytes, so one is cleared per row; width 10 at 1 bit
        // uses 2 of 4, so two are.
        const std::int64_t used = (std::int64_t{fWidth} * bits + 7) / 8;
        for (int y = 0; y < fHeight && offset + (y + 1) * rowBytes <= static_cast<std::int64_t>(file.size()); ++y)
            std::fill_n(file.begin() + offset + y * rowBytes + used, rowBytes - used, '\0');
    }
    return file;
}
