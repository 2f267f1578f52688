/*
 * Writes and reads Windows BMP files, with its own coding of 4- and 8-bit pixels (plain or
 * run-length) and direct rows for 16, 24 and 32 bits. Saving builds the complete file in a byte
 * channel and puts it in place only after the steps have succeeded. Loading takes header and
 * palette first, then either decodes the rows here or hands the file's bytes to the image. One
 * flag shared by all calls links the steps: once an open, seek or write has failed, later ones do
 * nothing until resetIoState. Because of that flag, two operations must not overlap.
 */
#include "symbols/BmpFile.h"

#include "core/Atomic_Output.h"
#include "platform/Exceptions.h"
#include "platform/MemoryStream.h"

#include <algorithm>
#include <new>
#include <string_view>

namespace {

// Shared by all channels, not kept per file. Only resetIoState sets it again; saveBmp and loadBmp
// call that at their start, while patchBmpResolution goes on from whatever state it finds.
bool IoGood = true;

// The 14-byte file header plus the 40-byte info header. Offsets into a TBmpHeader count from the
// start of the file, so info fields lie 14 higher than in the info header alone.
constexpr int Header_Size = 54;
constexpr int Info_Size = 40;
constexpr int Max_Side = 32767;

// The top byte is widened to unsigned before the shift, since a value of 128 or more shifted by 24
// would not fit a signed int.
std::uint32_t Get32(const std::uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t{p[3]} << 24; }
std::uint16_t Get16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

void Put32(std::uint8_t* p, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

void Put16(std::uint8_t* p, std::uint16_t v)
{
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}

// Bytes of one row in the file: bits rounded up to whole bytes, then to a multiple of four. 5
// pixels of 4 bits are 20 bits, 3 bytes, stored as 4; 3 pixels of 24 bits are 9 bytes, stored as
// 12.
std::int64_t File_Row_Size(std::int64_t width, int bits) { return ((width * bits + 7) / 8 + 3) & ~std::int64_t{3}; }

// The sticky steps: each does nothing once the flag is bad, and clears it when it fails.
void Io_Write(TByteChannel& channel, const void* bytes, std::int64_t count)
{
    if (IoGood && !channel.Write(bytes, count)) IoGood = false;
}

void Io_Write_Bytes(TByteChannel& channel, std::initializer_list<std::uint8_t> bytes)
{
    Io_Write(channel, bytes.begin(), static_cast<std::int64_t>(bytes.size()));
}

bool Io_Seek(TByteChannel& channel, std::int64_t position)
{
    // The answer is the flag itself, so it is also false when an earlier step failed and no seek
    // was tried.
    if (IoGood && !channel.Seek(position)) IoGood = false;
    return IoGood;
}

bool Io_Open(TByteChannel& channel, const std::string& fileName)
{
    if (IoGood && !channel.OpenFile(fileName)) IoGood = false;
    return IoGood;
}

[[noreturn]] void Bad_Format() { throw EInvalidGraphic("Falsches Dateiformat"); }

// The checks of the own decoder on a header it reads: "BM", 4 or 8 bits, a side in 0..32767.
void Check_Own_Header(const TBmpHeader& h)
{
    // Size fields are read as signed, so a top-down bitmap, which stores a negative height, is
    // refused here and the row loops can count from the bottom row up.
    const auto width = static_cast<std::int32_t>(Get32(&h[18]));
    const auto height = static_cast<std::int32_t>(Get32(&h[22]));
    const int bits = Get16(&h[28]);
    if (h[0] != 'B' || h[1] != 'M' || (bits != 4 && bits != 8) || width < 0 || height < 0 || width > Max_Side ||
        height > Max_Side)
        Bad_Format();
}

bool Own_Pixels_Fit(const TBmpHeader& h, std::int64_t fileSize)
{
    return Bmp_Pixel_Data_Fits(static_cast<std::int32_t>(Get32(&h[18])), static_cast<std::int32_t>(Get32(&h[22])),
                               Get16(&h[28]), Get32(&h[30]), Get32(&h[10]), fileSize);
}

// Rewrites the header at the start of the channel with new pixels-per-metre values at offsets 38
// and 42. Data that does not begin with "BM" is left as it is, and the flag stays good.
void Patch_Resolution(TByteChannel& channel, int xppm, int yppm)
{
    TBmpHeader h{};
    // readClamped reports a short read only through its result, so the flag has to be cleared here
    // for the caller to notice.
    if (!Io_Seek(channel, 0) || readClamped(channel, h.data(), Header_Size) != -Header_Size) {
        IoGood = false;
        return;
    }
    if (h[0] != 'B' || h[1] != 'M') return;
    Put32(&h[38], static_cast<std::uint32_t>(xppm));
    Put32(&h[42], static_cast<std::uint32_t>(yppm));
    if (Io_Seek(channel, 0)) Io_Write(channel, h.data(), Header_Size);
}

void Place_File(const TByteChannel& channel, const std::string& fileName)
{
    const TAB bytes = channel.Bytes();
    TMemoryStream stream(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    Atomic_Write_Stream(fileName, &stream, "bitmap file");
}

// ---- RLE coding of one unit ----

// Length of the run of values equal to p[from], at most limit.
int Equal_Run(const std::uint8_t* p, int from, int limit)
{
    // The result is at least 1 even for a smaller limit, so callers must have one valid pixel at
    // from.
    int i = 1;
    while (i < limit && p[from + i] == p[from]) ++i;
    return i;
}

// Length of the stretch from p[from] in which every pixel equals the one two places before,
// at most limit.
int Alternating_Run(const std::uint8_t* p, int from, int limit)
{
    // The first two pixels always count, as any two form a pair. 1 2 1 2 1 3 gives 5, because the
    // 3 differs from the 2 two places before.
    int i = std::min(2, limit);
    while (i < limit && p[from + i] == p[from + i - 2]) ++i;
    return i;
}

// Writes one unit of 8-bit pixels; answers the number of pixels it takes.
int Encode_Unit_8(TByteChannel& channel, const std::uint8_t* p, int n)
{
    // A unit's count is one byte, which caps a run at 255 pixels.
    const int m = std::min(n, 255);
    const int i = Equal_Run(p, 0, m);
    // A run unit is taken when the data starts with a run, when too few pixels are left for a
    // literal, or when a run starts at the second pixel. In the last case the first pixel goes out
    // alone and the next call gets the whole run.
    if (i > 1 || n < 3 || p[2] == p[1]) {
        Io_Write_Bytes(channel, {static_cast<std::uint8_t>(i), p[0]});
        return i;
    }
    // Collects a literal stretch. For 1 2 3 7 7 7 7 7 the loop stops at e = 3, since the five 7s
    // reach the end; e is then evened to 4, giving the unit 0 4 1 2 3 7, and the next call writes
    // 4 7.
    int e = 1;
    while (e < m) {
        const int j = Equal_Run(p, e, n - e);
        // A run ends the literal only if it is long enough: 5 pixels from an odd position, 4 from
        // an even one, or 3 when the literal is past 127, the data nearly ends or another pair
        // follows. A run of 2 also ends it when it reaches the end of the data. The test of e + j
        // + 1 against n must come before the look at p[e + j + 1], to stay within the valid
        // pixels.
        if ((j > 1 && e + j == n) || j >= ((e & 1) ? 5 : 4) ||
            (j > 2 && (e > 127 || e + j + 1 >= n || p[e + j] == p[e + j + 1])))
            break;
        e += j;
    }
    // An odd literal would need a filler byte, so one more real pixel is taken in its place if
    // there is one. The cap of 254 keeps the count even and within a byte.
    if ((e & 1) && e < n) ++e;
    e = std::min(e, 254);
    // After a zero byte the values 0, 1 and 2 mean end of line, end of bitmap and move, so a
    // literal must have at least 3 pixels. Shorter ones go out as a run of one.
    if (e < 3) {
        Io_Write_Bytes(channel, {1, p[0]});
        return 1;
    }
    Io_Write_Bytes(channel, {0, static_cast<std::uint8_t>(e)});
    Io_Write(channel, p, e);
    // Only a literal that reaches the end of the data can still be odd here; the filler keeps the
    // next unit on an even offset.
    if (e & 1) Io_Write_Bytes(channel, {0});
    return e;
}

// Writes one unit of 4-bit pixels (one nibble each); answers the number of pixels it takes.
int Encode_Unit_4(TByteChannel& channel, const std::uint8_t* p, int n)
{
    const int m = std::min(n, 255);
    // The two nibbles that a 4-bit run repeats in turn. With a single pixel the second is 0, since
    // p[1] may lie beyond the valid pixels.
    auto pair = [&](int count) { return static_cast<std::uint8_t>(p[0] << 4 | (count > 1 ? p[1] : 0)); };
    const int i = Alternating_Run(p, 0, m);
    // Here a run is an alternating pair: 1 2 1 2 1 becomes count 5 and byte 0x12. Two pixels also
    // go out as a run when at least four alternating ones follow them, so that the next call can
    // take those together.
    if (i > 2 || n < 3 || (i + 3 < n && p[i + 2] == p[i] && p[i + 3] == p[i + 1])) {
        Io_Write_Bytes(channel, {static_cast<std::uint8_t>(i), pair(i)});
        return i;
    }
    int e = 1;
    while (e < m) {
        const int j = Alternating_Run(p, e, n - e);
        // The same weighing as for 8 bits with larger limits, as a pixel costs only half a byte.
        // Four pixels fill a 16-bit word, so a literal whose length is a multiple of 4 needs no
        // filler and may stop for a shorter run. The bound on e + j + 3 guards the reads after it.
        if ((j > 3 && e + j == n) || j >= (e % 4 != 0 ? 9 : 7) ||
            (j > 5 && (e > 191 || e + j + 3 >= n || (p[e + j] == p[e + j + 2] && p[e + j + 1] == p[e + j + 3]))))
            break;
        e += j;
    }
    if ((e & 1) && e < n) ++e;
    e = std::min(e, 255);
    if (e < 3) {
        Io_Write_Bytes(channel, {1, pair(e)});
        return 1;
    }
    Io_Write_Bytes(channel, {0, static_cast<std::uint8_t>(e)});
    // Two pixels per byte, rounded up, then padded to an even number of bytes: 5 pixels take 3
    // bytes and a filler. The reader computes the same 4 bytes from the count.
    const int bytes = (e + 1) / 2;
    for (int k = 0; k < bytes; ++k) {
        const int lo = 2 * k + 1 < e ? p[2 * k + 1] : 0;
        Io_Write_Bytes(channel, {static_cast<std::uint8_t>(p[2 * k] << 4 | lo)});
    }
    if (bytes & 1) Io_Write_Bytes(channel, {0});
    return e;
}

} // namespace

void resetIoState() { IoGood = true; }

bool ioOk() { return IoGood; }

// Expects the info header alone, without the 14-byte file header, so the bit depth is at 14 here
// and at 28 elsewhere. Only the low 16 bits of the compression field are kept.
TBMPAttrib bmpAttribFromHeader(const std::uint8_t* infoHeader)
{
    TBMPAttrib a;
    a.bpp = static_cast<std::int16_t>(Get16(infoHeader + 14));
    a.compress = static_cast<std::int16_t>(Get32(infoHeader + 16) & 0xFFFF);
    a.xppm = static_cast<std::int32_t>(Get32(infoHeader + 24));
    a.yppm = static_cast<std::int32_t>(Get32(infoHeader + 28));
    a.bValid = true;
    return a;
}

// Fills in the header of an uncompressed file without a palette; 3 by 2 pixels at 24 bits give 24
// bytes of data, offset 54 and size 78. For paletted images saveBmpPaletted overwrites the sizes
// and the offset afterwards.
void fillBmpHeader(TBmpHeader& header, int width, int height, int bits, int xppm, int yppm)
{
    header.fill(0);
    const int extra = bits == 16 ? 12 : 0;
    const auto dataSize = static_cast<std::uint32_t>(height * File_Row_Size(width, bits));
    header[0] = 'B';
    header[1] = 'M';
    Put32(&header[2], dataSize + Header_Size + extra);
    Put32(&header[10], static_cast<std::uint32_t>(Header_Size + extra));
    Put32(&header[14], Info_Size);
    Put32(&header[18], static_cast<std::uint32_t>(width));
    Put32(&header[22], static_cast<std::uint32_t>(height));
    Put16(&header[26], 1);
    Put16(&header[28], static_cast<std::uint16_t>(bits));
    // Value 3 says that three colour masks follow the header; they are the 12 extra bytes counted
    // above, and saveBmpDirect writes them.
    Put32(&header[30], bits == 16 ? 3 : 0);
    Put32(&header[34], dataSize);
    Put32(&header[38], static_cast<std::uint32_t>(xppm));
    Put32(&header[42], static_cast<std::uint32_t>(yppm));
}

// ---- writing ----

void writeBmpPalette(TByteChannel& channel, TDibBitmap* image, int bits)
{
    // The table always has its full 16 or 256 entries for 4 or 8 bits, which the offset in
    // saveBmpPaletted relies on. Without an image all entries are zero.
    const int n = 1 << bits;
    std::vector<std::uint32_t> entries(static_cast<std::size_t>(n), 0);
    if (image) image->GetColorTable(0, n, entries.data());
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(4 * n), 0);
    for (int i = 0; i < n; ++i) Put32(&bytes[4 * i], entries[i] & 0xFFFFFF);
    Io_Write(channel, bytes.data(), static_cast<std::int64_t>(bytes.size()));
}

// With finished false it writes one unit, just to make room in a full buffer. With finished true
// it empties the buffer and ends the line, and after the last line the bitmap too.
void writeRleUnits(TByteChannel& channel, TRlePixels& pixels, int bits, bool finished, bool endOfBitmap)
{
    do {
        if (pixels.n == 0) break;
        const int used = bits == 4 ? Encode_Unit_4(channel, pixels.p.data(), pixels.n)
                                   : Encode_Unit_8(channel, pixels.p.data(), pixels.n);
        // The encoders start at p[0], so the pixels not yet taken move to the front. They may
        // still join the pixels added next, and a run is not cut just because the buffer was full.
        std::copy(pixels.p.begin() + used, pixels.p.begin() + pixels.n, pixels.p.begin());
        pixels.n -= used;
    } while (finished && IoGood);
    if (finished) {
        Io_Write_Bytes(channel, {0, 0});
        if (endOfBitmap) Io_Write_Bytes(channel, {0, 1});
    }
}

void writeBmpRows(TByteChannel& channel, TDibBitmap* image, bool rle)
{
    if (!image) return;
    const TPixelFormat format = image->PixelFormat();
    const int bits = formatBpp(format);
    rle = rle && (bits == 4 || bits == 8);
    const std::int64_t rowSize = File_Row_Size(image->Width(), bits);
    // BMP stores the bottom row first, so row 0 is written last and is the one that carries the
    // end-of-bitmap mark.
    for (int y = image->Height() - 1; y >= 0 && IoGood; --y) {
        const std::uint8_t* row = image->ScanLine(y);
        if (!rle) {
            // Writes the padded file row straight from memory, so each scan line must hold at
            // least rowSize readable bytes.
            Io_Write(channel, row, rowSize);
            continue;
        }
        TRlePixels pixels;
        for (int x = 0; x < image->Width(); ++x) {
            pixels.p[pixels.n++] = static_cast<std::uint8_t>(readPixel(row, format, x));
            if (pixels.n == static_cast<int>(pixels.p.size())) writeRleUnits(channel, pixels, bits, false, false);
        }
        writeRleUnits(channel, pixels, bits, true, y == 0);
    }
}

// The compressed size is known only after the rows are written, so a blank header holds the place
// and is overwritten at the end. The channel must be empty at the start, because its total size is
// taken as the file size.
void saveBmpPaletted(TDibBitmap* image, TByteChannel& channel, bool rle, int xppm, int yppm)
{
    if (!image || (image->PixelFormat() != pf4bit && image->PixelFormat() != pf8bit) || !IoGood) return;
    const int bits = formatBpp(image->PixelFormat());
    const TBmpHeader blank{};
    Io_Write(channel, blank.data(), Header_Size);
    writeBmpPalette(channel, image, bits);
    writeBmpRows(channel, image, rle);
    TBmpHeader header;
    fillBmpHeader(header, image->Width(), image->Height(), bits, xppm, yppm);
    const auto fileSize = static_cast<std::uint32_t>(channel.Size());
    // The pixels follow header and palette: 54 + 64 = 118 for 4 bits, 54 + 1024 = 1078 for 8 bits.
    const std::uint32_t offset = Header_Size + 4 * (1u << bits);
    Put32(&header[2], fileSize);
    Put32(&header[10], offset);
    Put32(&header[34], fileSize - offset);
    // The codes are 1 for 8-bit and 2 for 4-bit run-length data.
    if (rle) Put32(&header[30], bits == 4 ? 2 : 1);
    if (Io_Seek(channel, 0)) Io_Write(channel, header.data(), Header_Size);
}

void saveBmpDirect(TDibBitmap* image, TByteChannel& channel, int xppm, int yppm)
{
    if (!image || !IoGood) return;
    const int bits = formatBpp(image->PixelFormat());
    if (bits != 16 && bits != 24 && bits != 32) return;
    TBmpHeader header;
    fillBmpHeader(header, image->Width(), image->Height(), bits, xppm, yppm);
    Io_Write(channel, header.data(), Header_Size);
    if (bits == 16) {
        std::uint8_t masks[12];
        // Masks for red, green and blue with 5, 6 and 5 bits, in the order the format asks for.
        Put32(masks, 0xF800);
        Put32(masks + 4, 0x07E0);
        Put32(masks + 8, 0x001F);
        Io_Write(channel, masks, sizeof masks);
    }
    writeBmpRows(channel, image, false);
}

// Encodes into memory and touches the target file only if the flag is still good, so a failed
// encoding leaves an existing file alone. The exception kinds listed below become false; others
// reach the caller.
bool saveBmp(TDibBitmap* image, const std::string& fileName, bool rle, bool patchResolution, int xppm, int yppm)
{
    if (!image) return false;
    resetIoState();
    try {
        TByteChannel channel;
        switch (image->PixelFormat()) {
        case pf4bit:
        case pf8bit: saveBmpPaletted(image, channel, rle, xppm, yppm); break;
        case pf16bit:
        case pf24bit:
        case pf32bit: saveBmpDirect(image, channel, xppm, yppm); break;
        // Remaining formats are serialised by the image itself. Their resolution is set only on
        // request, whereas the branches above always store the given values.
        default: {
            const std::string bytes = image->SaveToBmpBytes();
            Io_Write(channel, bytes.data(), static_cast<std::int64_t>(bytes.size()));
            if (patchResolution && IoGood) Patch_Resolution(channel, xppm, yppm);
            break;
        }
        }
        if (fileName.empty()) IoGood = false;
        if (!ioOk()) return false;
        Place_File(channel, fileName);
        return true;
    } catch (const std::bad_alloc&) {
    } catch (const EInOutError&) {
    } catch (const EStreamError&) {
    } catch (const EOSError&) {
    }
    return false;
}

bool patchBmpResolution(const std::string& fileName, int xppm, int yppm)
{
    TByteChannel file;
    if (!Io_Open(file, fileName)) return false;
    TAB bytes(static_cast<std::size_t>(file.Size()));
    if (readClamped(file, bytes.data(), file.Size()) != -file.Size() || bytes.size() < Header_Size) {
        IoGood = false;
        return false;
    }
    // Closed before Place_File writes to the same name; the change is made on the copy in memory.
    file.Close();
    TByteChannel memory;
    memory.OpenMemory(bytes);
    Patch_Resolution(memory, xppm, yppm);
    if (!IoGood) return false;
    try {
        Place_File(memory, fileName);
    } catch (const Exception&) {
        IoGood = false;
    }
    return IoGood;
}

// ---- reading ----

std::int64_t readClamped(TByteChannel& channel, void* buffer, std::int64_t n)
{
    // Answers -n for a complete read and otherwise the count the channel gave. Callers compare
    // with the negated length, so a read of zero bytes counts as complete.
    if (n <= 0) return 0;
    if (!IoGood) return 0;
    const std::int64_t got = channel.Read(buffer, n);
    return got == n ? -n : got;
}

bool readRleUnit(TByteChannel& channel, std::uint8_t unit[2]) { return readClamped(channel, unit, 2) == -2; }

bool readBmpHeaderAndPalette(TBmpHeader& header, TBmpPalette* palette, const std::string& fileName)
{
    header.fill(0);
    if (palette) palette->fill(0);
    TByteChannel channel;
    if (!Io_Open(channel, fileName)) return false;
    if (readClamped(channel, header.data(), Header_Size) != -Header_Size) return false;
    if (header[0] != 'B' || header[1] != 'M') return false;
    const int bits = Get16(&header[28]);
    const std::uint32_t infoSize = Get32(&header[14]);
    // Without a palette to fill, with more than 8 bits or with a short info header, the header
    // alone is the result.
    if (!palette || bits < 1 || bits > 8 || infoSize < Info_Size) return IoGood;
    // As many entries as the file says it uses, and no further than its pixel data.
    std::int64_t entries = 1 << bits;
    const std::uint32_t used = Get32(&header[46]);
    if (used > 0 && used < entries) entries = used;
    const std::int64_t start = 14 + std::int64_t{infoSize};
    const std::int64_t offset = Get32(&header[10]);
    std::int64_t bytes = 4 * entries;
    // Keeps pixel data from being taken for colours: an 8-bit file with a used count of 0 and its
    // pixels at 118 gives min(1024, 118 - 54) = 64 bytes, or 16 entries. The rest of the palette
    // stays zero.
    if (offset > start) bytes = std::min(bytes, offset - start);
    if (!Io_Seek(channel, start)) return false;
    if (readClamped(channel, palette->data(), bytes) != -bytes) return false;
    return IoGood;
}

// The channel must already stand at the pixel data, and the image must have its final size and the
// file's bit depth; a different depth answers false.
bool readBmpRows(TByteChannel& channel, TDibBitmap* image, const TBmpHeader& header)
{
    const int bits = Get16(&header[28]);
    const std::uint32_t compression = Get32(&header[30]);
    const TPixelFormat format = image->PixelFormat();
    const int width = image->Width();
    if (formatBpp(format) != bits) return false;
    if (compression == 0) {
        const std::int64_t rowSize = File_Row_Size(width, bits);
        for (int y = image->Height() - 1; y >= 0; --y)
            if (readClamped(channel, image->ScanLine(y), rowSize) != -rowSize) return false;
        return true;
    }
    int x = 0;
    int y = image->Height() - 1;
    auto put = [&](std::uint32_t value) {
        // Pixels beyond the right edge are dropped. The row needs no check, since y only falls, is
        // tested at the top of the loop and does not change in the branches that put pixels.
        if (x < width) writePixel(image->ScanLine(y), format, value, x++);
    };
    std::uint8_t unit[2];
    std::uint8_t literal[256];
    while (y >= 0) {
        if (!readRleUnit(channel, unit)) return false;
        // A run. With 4 bits the two nibbles take turns, high one first: 05 A3 gives A 3 A 3 A.
        if (unit[0] > 0) {
            for (int k = 0; k < unit[0] && x < width; ++k)
                put(bits == 8 ? unit[1] : ((k & 1) ? unit[1] & 0x0F : unit[1] >> 4));
            continue;
        }
        switch (unit[1]) {
        case 0:
            --y;
            x = 0;
            break;
        case 1: return true;
        // Moves right and up without writing, so the skipped pixels keep the background that
        // loadBmp filled in. Clamping x makes the rest of the line drop out.
        case 2: {
            std::uint8_t move[2];
            if (!readRleUnit(channel, move)) return false;
            x = std::min(x + move[0], width);
            y -= move[1];
            break;
        }
        default: {
            const int n = unit[1];
            // The 4-bit length already includes the filler, and no length exceeds 255, so it fits
            // the buffer. The literal is read in full even if it is clipped, which keeps the
            // stream in step.
            const int bytes = bits == 8 ? n : (((n + 1) / 2 + 1) & ~1);
            if (readClamped(channel, literal, bytes) != -bytes) return false;
            // For 8 bits the filler is found from the channel position, not from the count; both
            // agree when the pixel data starts at an even offset.
            if (bits == 8 && (channel.Position() & 1)) {
                std::uint8_t pad;
                readClamped(channel, &pad, 1);
            }
            for (int k = 0; k < n && x < width; ++k)
                put(bits == 8 ? literal[k] : ((k & 1) ? literal[k / 2] & 0x0F : literal[k / 2] >> 4));
            break;
        }
        }
    }
    return true;
}

// Works on an image whose colours are already set. A bad header or a failed allocation is thrown,
// while unreadable or incomplete data answers false.
bool loadBmpPixels(TDibBitmap* image, const std::string& fileName)
{
    if (!image) return false;
    TByteChannel channel;
    if (!Io_Open(channel, fileName)) return false;
    TBmpHeader header{};
    if (readClamped(channel, header.data(), Header_Size) != -Header_Size) return false;
    Check_Own_Header(header);
    if (!Own_Pixels_Fit(header, channel.Size())) return false;
    const int bits = Get16(&header[28]);
    if (formatBpp(image->PixelFormat()) != bits) image->SetPixelFormat(formatOfBpp(bits));
    // The colours are saved before the resize and put back after it, so they do not depend on what
    // resizing does to the table.
    std::vector<std::uint32_t> table(static_cast<std::size_t>(image->ColorTableSize()));
    image->GetColorTable(0, image->ColorTableSize(), table.data());
    if (!trySetBitmapSize(image, static_cast<int>(Get32(&header[18])), static_cast<int>(Get32(&header[22]))))
        throw std::bad_alloc();
    image->SetColorTable(0, static_cast<int>(table.size()), table.data());
    if (!Io_Seek(channel, Get32(&header[10]))) return false;
    return readBmpRows(channel, image, header);
}

// Answers 0 on success, else one or more flags. Only 4- and 8-bit files with the 40-byte info
// header use the decoder here; others go to the image as raw bytes.
int loadBmp(TDibBitmap* image, TBmpPalette* palette, const std::string& fileName, TBmpHeader& header,
            bool whiteBackground)
{
    if (!image) return bmpUnreadable;
    resetIoState();
    TBmpPalette ownPalette{};
    TBmpPalette& colours = palette ? *palette : ownPalette;
    int flags = 0;
    try {
        if (!readBmpHeaderAndPalette(header, &colours, fileName)) return bmpUnreadable;
        const int bits = Get16(&header[28]);
        image->SetPixelFormat(formatOfBpp(bits));
        if ((bits == 4 || bits == 8) && Get32(&header[14]) == Info_Size) {
            Check_Own_Header(header);
            // Opened just to learn the file size, so that the pixel data is checked against it
            // before memory is requested for the claimed dimensions.
            TByteChannel probe;
            if (!Io_Open(probe, fileName)) return bmpUnreadable;
            const std::int64_t fileSize = probe.Size();
            probe.Close();
            if (!Own_Pixels_Fit(header, fileSize)) return bmpUndecodable;
            // The size, the file's colours and the background first, so that every pixel the
            // stream leaves out shows the background.
            if (!trySetBitmapSize(image, static_cast<int>(Get32(&header[18])), static_cast<int>(Get32(&header[22]))))
                return bmpOutOfMemory;
            const int n = 1 << bits;
            std::vector<std::uint32_t> entries(static_cast<std::size_t>(n));
            for (int i = 0; i < n; ++i) entries[i] = Get32(&colours[4 * i]) & 0xFFFFFF;
            image->SetColorTable(0, n, entries.data());
            // Palette bytes are stored blue, green, red, so entry 0 is passed in reverse order.
            fillBitmap(image, whiteBackground ? 0xFFFFFF : makeColor(colours[2], colours[1], colours[0]));
            // The image is kept when decoding stops early, with the rows read so far over the
            // background.
            if (!loadBmpPixels(image, fileName)) flags |= bmpUndecodable;
        } else {
            TByteChannel file;
            if (Io_Open(file, fileName)) {
                TAB bytes(static_cast<std::size_t>(file.Size()));
                if (readClamped(file, bytes.data(), file.Size()) == -file.Size())
                    image->LoadFromBmpBytes(bytes.data(), bytes.size());
                else
                    IoGood = false;
            }
        }
    } catch (const std::bad_alloc&) {
        flags |= bmpOutOfMemory;
    } catch (const EInOutError&) {
        flags |= bmpUnreadable;
    } catch (const EStreamError&) {
        flags |= bmpUnreadable;
    }
    if (!ioOk()) flags |= bmpUnreadable;
    return flags;
}
