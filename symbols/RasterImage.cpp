/*
 * Converts colours between their packed forms, moves bitmaps between pixel formats together with
 * their palettes, and reads and writes single pixels in raw rows. A TColor has red in its low byte
 * and a colour table entry has blue there, so swapRedBlue and rgbToQuad stand between the two. The
 * depth changes go through Change_Format, which either converts in place or fills a new bitmap and
 * puts it in the old one's place once it is complete. The system palettes, current colours and
 * extra-colour switch are file-wide state without a lock, and initSystemPalettes has to run before
 * the palette lookups give real colours.
 */
#include "symbols/RasterImage.h"

#include <algorithm>
#include <functional>
#include <new>

namespace {

constexpr TColor White = 0xFFFFFF;
constexpr TColor Black = 0;
constexpr TColor Grey = 0x808080;
constexpr TColor Silver = 0xC0C0C0;

std::array<TRGB, 256> System256{};
std::array<TRGB, 16> System16{};
// The table systemPaletteIndex searches; initSystemPalettes makes it a copy of System256. Before
// that call these tables hold only black.
std::array<TRGB, 256> Lookup256{};
bool System256Ok = false;
bool System16Ok = false;

// Slots 0 to 2 of the current colours. Slot 2 keeps its value while ExtraActive is off, but
// getCurrentRgb then answers with slot 1.
std::array<TRGB, 3> Current = {TRGB{192, 192, 192}, TRGB{0, 0, 0}, TRGB{0, 0, 0}};
bool ExtraActive = false;

// A table entry is 0x00RRGGBB, so red comes from bits 16 to 23; the top byte is dropped.
TRGB Quad_To_Rgb(std::uint32_t q)
{
    return {static_cast<std::uint8_t>(q >> 16), static_cast<std::uint8_t>(q >> 8), static_cast<std::uint8_t>(q)};
}

// Depths outside 1 to 8 give 0, which the callers take as having no palette.
int Palette_Entries(int bits) { return bits >= 1 && bits <= 8 ? 1 << bits : 0; }

// The colour of a pixel value of an editable format, through the given colour table.
TColor Value_Color(std::uint32_t value, TPixelFormat format, const std::vector<std::uint32_t>& table)
{
    switch (format) {
    case pf1bit:
    case pf4bit:
    // An index past the end of the table counts as black instead of reading beyond it.
    case pf8bit: return value < table.size() ? quadEntryToColor(table.data(), static_cast<int>(value)) : Black;
    case pf16bit: return word565ToColor(static_cast<std::uint16_t>(value));
    default: return static_cast<TColor>(value);
    }
}

// The new image of a bit-depth change: the target format at the old size.
std::unique_ptr<TDibBitmap> Image_Like(const TDibBitmap& image, TPixelFormat format)
{
    return std::make_unique<TDibBitmap>(image.Width(), image.Height(), format);
}

} // namespace

// The pointers lead into the image's own pixels and do not keep it alive. Take them again after
// the bitmap has been replaced, as changeBpp may do. A null image gives no rows.
TScanLines scanLinesOf(TDibBitmap* image)
{
    TScanLines rows;
    if (!image) return rows;
    rows.reserve(static_cast<std::size_t>(image->Height()));
    for (int y = 0; y < image->Height(); ++y) rows.push_back(image->ScanLine(y));
    return rows;
}

// ---- colour conversions ----

TColor rgbToColor(TRGB rgb) { return rgb.r | rgb.g << 8 | rgb.b << 16; }

TRGB colorToRgb(TColor color)
{
    return {static_cast<std::uint8_t>(color), static_cast<std::uint8_t>(color >> 8),
            static_cast<std::uint8_t>(color >> 16)};
}

TRGB makeRgb(int r, int g, int b)
{
    // Only the low 8 bits of each part are kept, without clamping: 256 becomes 0 and -1 becomes
    // 255.
    return {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)};
}

TColor makeColor(int r, int g, int b) { return rgbToColor(makeRgb(r, g, b)); }

void splitColor(TColor color, std::uint8_t& r, std::uint8_t& g, std::uint8_t& b)
{
    const TRGB c = colorToRgb(color);
    r = c.r;
    g = c.g;
    b = c.b;
}

std::uint32_t swapRedBlue(std::uint32_t value)
{
    // Green and the top byte stay in place while the outer two bytes change sides: 0x00112233
    // becomes 0x00332211. Applying it twice gives the first value back.
    return (value & 0xFF00FF00u) | (value & 0xFF) << 16 | ((value >> 16) & 0xFF);
}

TColor bgrToColor(const std::uint8_t* bytes) { return makeColor(bytes[2], bytes[1], bytes[0]); }

void colorToBgr(TColor color, std::uint8_t* bytes)
{
    const TRGB c = colorToRgb(color);
    bytes[0] = c.b;
    bytes[1] = c.g;
    bytes[2] = c.r;
}

std::uint32_t rgbToQuad(TRGB rgb) { return static_cast<std::uint32_t>(rgb.r << 16 | rgb.g << 8 | rgb.b); }

TColor quadEntryToColor(const std::uint32_t* entries, int i)
{
    // The mask clears the entry's top byte, which is not part of the colour.
    return static_cast<TColor>(swapRedBlue(entries[i]) & 0xFFFFFF);
}

bool sameRgb(TRGB a, TRGB b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// The top bytes may differ, as only the lower 24 bits are compared.
bool sameQuadColor(std::uint32_t a, std::uint32_t b) { return ((a ^ b) & 0xFFFFFF) == 0; }

TRGB word565ToRgb(std::uint16_t word)
{
    const int r = (word >> 11) & 31, g = (word >> 5) & 63, b = word & 31;
    // The top bits are repeated at the bottom so that the full range is reached: 31 becomes 248 +
    // 7 = 255, and 16 becomes 128 + 4 = 132. rgbToWord565 cuts these bits off again, so a word
    // survives the round trip unchanged.
    return makeRgb(r << 3 | r >> 2, g << 2 | g >> 4, b << 3 | b >> 2);
}

TColor word565ToColor(std::uint16_t word) { return rgbToColor(word565ToRgb(word)); }

std::uint16_t rgbToWord565(TRGB rgb)
{
    return static_cast<std::uint16_t>((rgb.r >> 3) << 11 | (rgb.g >> 2) << 5 | rgb.b >> 3);
}

int greyOf(TColor color)
{
    const TRGB c = colorToRgb(color);
    // The added 1 makes the division by 3 round to nearest: a sum of 4 gives 1 and a sum of 5
    // gives 2. White, with a sum of 765, stays 255.
    return (c.r + c.g + c.b + 1) / 3;
}

TColor shiftColor(TColor color, int amount, bool darken)
{
    const TRGB c = colorToRgb(color);
    const int d = darken ? -amount : amount;
    // Each channel wraps at 8 bits through makeRgb: 250 raised by 10 becomes 4, not 255.
    return makeColor(c.r + d, c.g + d, c.b + d);
}

namespace {
// Period 1 alternates in both directions. Other periods test one bit of x and ignore y, which
// gives vertical stripes and calls for a power of two: period 4 is true for x 0 to 3 and false for
// 4 to 7.
bool Checker_T(int x, int y, int period) { return period == 1 ? ((x ^ y) & 1) != 0 : (x & period) == 0; }
} // namespace

TColor checkerColor(int x, int y, int period, bool phase)
{
    // With phase set, white goes where Checker_T is false: (0, 0) is white for period 1, but black
    // for period 4. Turning phase over swaps the two colours.
    return phase == !Checker_T(x, y, period) ? White : Black;
}

TColor checkerShiftColor(int x, int y, TColor color, int period, int amount, bool phase)
{
    // The darken flag is the reverse of checkerColor's white test, so for a positive amount the
    // cells that are white there get lighter here and the black ones darker.
    return shiftColor(color, amount, phase != !Checker_T(x, y, period));
}

TColor blackOrWhite(bool white) { return white ? White : Black; }

// ---- formats and palettes ----

int formatBpp(TPixelFormat format)
{
    switch (format) {
    case pf1bit: return 1;
    case pf4bit: return 4;
    case pf8bit: return 8;
    case pf15bit: return 15;
    case pf16bit: return 16;
    case pf24bit: return 24;
    case pf32bit: return 32;
    default: return 0;
    }
}

bool bppOfFormat(TPixelFormat format, int& bits)
{
    // bits is written even on failure, and is then 0; this happens for the device and custom
    // formats.
    bits = formatBpp(format);
    return bits > 0;
}

TPixelFormat formatOfBpp(int bits)
{
    // Depths between two formats go up to the next one: 3 gives 4 bits, 5 gives 8 and 17 gives 24.
    // Anything above 24 gives 32.
    if (bits < 0) return pfCustom;
    if (bits == 0) return pfDevice;
    if (bits == 1) return pf1bit;
    if (bits <= 4) return pf4bit;
    if (bits <= 8) return pf8bit;
    if (bits <= 15) return pf15bit;
    if (bits == 16) return pf16bit;
    if (bits <= 24) return pf24bit;
    return pf32bit;
}

bool isEditableFormat(TPixelFormat format)
{
    // The 15-bit format is missing on purpose of the pixel code: readPixel returns 0 for it, and
    // convertToGrey8 reads such an image through its canvas.
    return format == pf1bit || format == pf4bit || format == pf8bit || format == pf16bit || format == pf24bit ||
           format == pf32bit;
}

bool isPaletteFormat(TPixelFormat format) { return format == pf1bit || format == pf4bit || format == pf8bit; }

void makeGreyPalette(std::uint32_t* entries, int bits)
{
    const int n = Palette_Entries(bits);
    if (!entries || n == 0) return;
    for (int i = 0; i < n; ++i) {
        // The steps are spread evenly from 0 to 255 and rounded to nearest: 16 entries go up by
        // 17, and 2 entries are 0 and 255.
        const int v = n == 256 ? i : (i * 255 + (n - 1) / 2) / (n - 1);
        entries[i] = rgbToQuad(makeRgb(v, v, v));
    }
}

void setPaletteRgb(TDibBitmap* image, const TARGB& rgbs)
{
    if (!image || (image->PixelFormat() != pf4bit && image->PixelFormat() != pf8bit)) return;
    const int n = image->ColorTableSize();
    // Entries for which rgbs has no colour stay 0 and so become black; surplus colours are
    // ignored.
    std::vector<std::uint32_t> entries(static_cast<std::size_t>(n), 0);
    for (int i = 0; i < n && i < static_cast<int>(rgbs.size()); ++i) entries[i] = rgbToQuad(rgbs[i]);
    image->SetColorTable(0, n, entries.data());
}

void setGreyPalette(TDibBitmap* image)
{
    if (!image || (image->PixelFormat() != pf4bit && image->PixelFormat() != pf8bit)) return;
    const int bits = formatBpp(image->PixelFormat());
    std::vector<std::uint32_t> entries(static_cast<std::size_t>(Palette_Entries(bits)));
    makeGreyPalette(entries.data(), bits);
    image->SetColorTable(0, static_cast<int>(entries.size()), entries.data());
}

bool isGreyPalette8(TDibBitmap* image)
{
    if (!image || image->PixelFormat() != pf8bit) return false;
    std::uint32_t grey[256], entries[256];
    makeGreyPalette(grey, 8);
    if (image->GetColorTable(0, 256, entries) != 256) return false;
    for (int i = 0; i < 256; ++i)
        if (!sameQuadColor(grey[i], entries[i])) return false;
    return true;
}

bool copyPalette(TDibBitmap* source, TDibBitmap* dest, int bits)
{
    const int n = Palette_Entries(bits);
    if (!source || !dest || n == 0) return false;
    std::vector<std::uint32_t> entries(static_cast<std::size_t>(n), 0);
    // Entries that could not be read are written as black. The target's table may therefore have
    // changed even when the result is false.
    const int read = source->GetColorTable(0, n, entries.data());
    const int written = dest->SetColorTable(0, n, entries.data());
    return read == n && written == n;
}

void copyFormatAndPalette(TDibBitmap* source, TDibBitmap* dest)
{
    if (!source || !dest) return;
    // The format goes first because the palette is written into the table that belongs to the new
    // format.
    dest->SetPixelFormat(source->PixelFormat());
    if (isPaletteFormat(source->PixelFormat())) copyPalette(source, dest, formatBpp(source->PixelFormat()));
}

bool readPaletteRgb(TDibBitmap* image, TARGB& rgbs, int bits)
{
    const int n = Palette_Entries(bits);
    if (!image || n == 0) return false;
    std::vector<std::uint32_t> entries(static_cast<std::size_t>(n), 0);
    const int read = image->GetColorTable(0, n, entries.data());
    // The list grows to n entries when it is shorter but is not cut when longer. Entries past
    // those actually read keep their colours.
    if (static_cast<int>(rgbs.size()) < n) rgbs.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < read; ++i) rgbs[i] = Quad_To_Rgb(entries[i]);
    return read == n;
}

void fillRgbRange(TARGB& rgbs, TRGB rgb, int from, int to)
{
    // The range is cut to the list, and the end index is exclusive: from 2 to 5 sets entries 2, 3
    // and 4.
    from = std::max(from, 0);
    to = std::min(to, static_cast<int>(rgbs.size()));
    for (int i = from; i < to; ++i) rgbs[i] = rgb;
}

TARGB copyToArgb(const TRGB* rgbs, int n)
{
    if (!rgbs || n <= 0) return {};
    return TARGB(rgbs, rgbs + n);
}

void copyRgb(const TRGB* source, TRGB* dest, int n)
{
    if (source && dest && n > 0) std::copy_n(source, n, dest);
}

// ---- system palettes and current colours ----

bool initSystemPalettes()
{
    System256Ok = false;
    System16Ok = false;
    std::unique_ptr<TDibBitmap> probe;
    try {
        // A one-pixel bitmap serves only to be switched to 8 and then 4 bits, so that the table it
        // receives by default can be read.
        probe = std::make_unique<TDibBitmap>(1, 1, pfDevice);
    } catch (const std::bad_alloc&) {
        return false;
    }
    auto read = [&](TPixelFormat format, TRGB* table, int n, bool& ok) {
        std::vector<std::uint32_t> entries(static_cast<std::size_t>(n), 0);
        try {
            probe->SetPixelFormat(format);
            ok = probe->GetColorTable(0, n, entries.data()) == n;
        } catch (const std::bad_alloc&) {
            ok = false;
        }
        // If the read fails or comes up short, the whole table becomes light grey, so no partly
        // read palette is left.
        for (int i = 0; i < n; ++i) table[i] = ok ? Quad_To_Rgb(entries[i]) : TRGB{192, 192, 192};
    };
    read(pf8bit, System256.data(), 256, System256Ok);
    Lookup256 = System256;
    read(pf4bit, System16.data(), 16, System16Ok);
    // True means only that the probe could be made; a palette that could not be read is told by
    // its own flag.
    return true;
}

const std::array<TRGB, 256>& systemPalette256() { return System256; }
const std::array<TRGB, 16>& systemPalette16() { return System16; }

int systemPaletteIndex(TRGB rgb)
{
    // The match is exact, and of equal colours the lowest index wins.
    for (int i = 0; i < 256; ++i)
        if (sameRgb(Lookup256[i], rgb)) return i;
    return -1;
}

TRGB getCurrentRgb(int slot)
{
    // Reading sends a slot out of range to slot 0, whereas setCurrentRgb ignores such a slot.
    if (slot < 0 || slot > 2) slot = 0;
    if (slot == 2 && !ExtraActive) slot = 1;
    return Current[slot];
}

TColor getCurrentColor(int slot) { return rgbToColor(getCurrentRgb(slot)); }

void setCurrentRgb(int slot, TRGB rgb)
{
    // Slot 2 is stored even while the extra colour is off, and shows once it is switched on.
    if (slot >= 0 && slot <= 2) Current[slot] = rgb;
}

void setExtraColorActive(bool active) { ExtraActive = active; }
bool extraColorActive() { return ExtraActive; }

// ---- images ----

void fillBitmap(TDibBitmap* image, TColor color)
{
    if (!image) return;
    TDibCanvas& c = image->Canvas();
    const TDibBrush brush = c.Brush;
    c.Brush = {color, TDibBrushStyle::Solid};
    c.FillRect(0, 0, image->Width(), image->Height());
    c.Brush = brush;
}

void fillCanvasOutside(TDibCanvas* canvas, TPoint oldSize, TPoint newSize, TColor color)
{
    if (!canvas) return;
    const TDibBrush brush = canvas->Brush;
    canvas->Brush = {color, TDibBrushStyle::Solid};
    // The right strip stops at the smaller height because the bottom strip spans the full new
    // width. Growing from 10 x 10 to 15 x 12 fills (10, 0) to (15, 10) and then (0, 10) to (15,
    // 12). A side that shrinks needs no strip.
    const int stripBottom = std::min(newSize.Y, oldSize.Y);
    if (newSize.X > oldSize.X && stripBottom > 0) canvas->FillRect(oldSize.X, 0, newSize.X, stripBottom);
    if (newSize.Y > oldSize.Y && newSize.X > 0) canvas->FillRect(0, oldSize.Y, newSize.X, newSize.Y);
    canvas->Brush = brush;
}

void fillBitmapOutside(TDibBitmap* image, int oldWidth, int oldHeight, TColor color)
{
    if (!image) return;
    // The new size is read from the image, so call this after the resize with the size it had
    // before.
    fillCanvasOutside(&image->Canvas(), {oldWidth, oldHeight}, {image->Width(), image->Height()}, color);
}

void setBitmapSize(TDibBitmap* image, int width, int height)
{
    // Setting the size it already has is skipped, which spares the bitmap a needless SetSize.
    if (image && (image->Width() != width || image->Height() != height)) image->SetSize(width, height);
}

bool trySetBitmapSize(TDibBitmap* image, int width, int height)
{
    if (!image) return false;
    try {
        setBitmapSize(image, width, height);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

void blitCopy(TDibBitmap* source, TDibBitmap* dest)
{
    if (source && dest) dest->Canvas().Draw(0, 0, *source);
}

void swapBitmaps(std::unique_ptr<TDibBitmap>& a, std::unique_ptr<TDibBitmap>& b)
{
    // Only the owners change places and no pixels are copied. If either is null, both stay where
    // they are.
    if (a && b) a.swap(b);
}

bool convertToGrey8(TDibBitmap* source, TDibBitmap* dest)
{
    // The grey levels are written as palette indices, so the picture looks right only if dest has
    // the grey palette; changeBpp sets it before calling.
    if (!source || !dest || dest->PixelFormat() != pf8bit) return false;
    const TPixelFormat format = source->PixelFormat();
    const int bits = formatBpp(format);
    std::vector<std::uint32_t> table;
    // Formats that readPixel cannot handle, and palette images whose table cannot be read in full,
    // go through the canvas pixel by pixel.
    bool viaCanvas = !isEditableFormat(format);
    if (isPaletteFormat(format)) {
        table.assign(static_cast<std::size_t>(Palette_Entries(bits)), 0);
        if (source->GetColorTable(0, static_cast<int>(table.size()), table.data()) != static_cast<int>(table.size()))
            viaCanvas = true;
    }
    // Only the area both images have is converted; what lies outside it in dest keeps its values.
    const int w = std::min(source->Width(), dest->Width());
    const int h = std::min(source->Height(), dest->Height());
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* from = source->ScanLine(y);
        std::uint8_t* to = dest->ScanLine(y);
        for (int x = 0; x < w; ++x) {
            const TColor c =
                viaCanvas ? source->Canvas().Pixel(x, y) : Value_Color(readPixel(from, format, x), format, table);
            to[x] = static_cast<std::uint8_t>(greyOf(c));
        }
    }
    return true;
}

namespace {

// A new image of the target format that fill gives its palette and pixels replaces the old one,
// or the platform changes the format in place; false, with the image as it was, on out of memory.
bool Change_Format(std::unique_ptr<TDibBitmap>& image, TPixelFormat target, bool throughCopy,
                   const std::function<void(TDibBitmap& copy)>& fill)
{
    try {
        if (throughCopy) {
            std::unique_ptr<TDibBitmap> copy = Image_Like(*image, target);
            fill(*copy);
            // The old image is given up only after fill has finished, because fill still reads
            // from it and may run out of memory. From here on, raw pointers to the old bitmap or
            // its rows are no longer valid.
            image = std::move(copy);
        } else {
            image->SetPixelFormat(target);
        }
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

} // namespace

bool changeBpp(std::unique_ptr<TDibBitmap>& image, int bits, bool grey, bool viaCopy)
{
    if (!image) return true;
    const TPixelFormat target = formatOfBpp(bits);
    grey = grey && (target == pf4bit || target == pf8bit);
    // With grey the work goes on even at the target depth, because the palette may not be grey
    // yet.
    if (!grey && image->PixelFormat() == target) return true;
    // Grey needs a new bitmap because its palette has to be set before the pixels are drawn.
    // viaCopy counts only for 1 and 16 bits; the other cases convert in place.
    return Change_Format(image, target, grey || (viaCopy && (target == pf1bit || target == pf16bit)),
                         [&](TDibBitmap& copy) {
                             if (grey) setGreyPalette(&copy);
                             // At 8 bits the grey level is itself the index and can be written
                             // directly; at 4 bits the drawing has to find a palette entry for
                             // each colour.
                             if (grey && target == pf8bit)
                                 convertToGrey8(image.get(), &copy);
                             else
                                 blitCopy(image.get(), &copy);
                         });
}

bool changeBppWithPalette(std::unique_ptr<TDibBitmap>& image, const TARGB& rgbs, int bits, bool viaCopy)
{
    if (!image) return true;
    const TPixelFormat target = formatOfBpp(bits);
    const bool withPalette = target == pf4bit || target == pf8bit;
    // With a palette target of 4 or 8 bits there is no early return, so new colours are applied
    // even if the depth stays the same.
    if (!withPalette && image->PixelFormat() == target) return true;
    // A 1-bit target goes through the copy too, but rgbs is not used for it.
    return Change_Format(image, target, isPaletteFormat(target) || (viaCopy && target == pf16bit),
                         [&](TDibBitmap& copy) {
                             if (withPalette) setPaletteRgb(&copy, rgbs);
                             blitCopy(image.get(), &copy);
                         });
}

bool setPaletteFormat(std::unique_ptr<TDibBitmap>& image, const std::uint32_t* entries, int bits)
{
    if (!image) return false;
    // An image that already has a fixed format counts as done: it keeps both format and palette,
    // and entries is ignored.
    if (image->PixelFormat() != pfDevice) return true;
    return Change_Format(image, formatOfBpp(bits), bits >= 1 && bits <= 8, [&](TDibBitmap& copy) {
        // entries must be as long as the copy's table, whose depth is already rounded up: for bits
        // 3 that is the table of a 4-bit image.
        if (entries) copy.SetColorTable(0, copy.ColorTableSize(), entries);
        blitCopy(image.get(), &copy);
    });
}

// ---- pixels ----

std::uint32_t readPixel(const std::uint8_t* row, TPixelFormat format, int x)
{
    if (!row || x < 0 || !isEditableFormat(format)) return 0;
    const std::uint32_t value = Dib_Row_Value(row, format, x);
    // Rows hold 24 and 32-bit pixels with blue lowest, so these are turned into TColor order.
    // Palette formats give the index and 16 bits the 565 word as stored.
    return format == pf24bit || format == pf32bit ? swapRedBlue(value) : value;
}

void writePixel(std::uint8_t* row, TPixelFormat format, std::uint32_t value, int x)
{
    if (!row || x < 0 || !isEditableFormat(format)) return;
    // The value has the form readPixel returns. For 24 and 32 bits the mask writes the top byte as
    // 0, so a 32-bit pixel does not keep it.
    Dib_Set_Row_Value(row, format, x, format == pf24bit || format == pf32bit ? swapRedBlue(value) & 0xFFFFFF : value);
}

std::uint32_t pixelValueAt(const TScanLines& rows, TPixelFormat format, int x, int y, TPoint size,
                           std::uint32_t defaultValue)
{
    // The row count is tested besides the size, as rows may hold fewer rows than size.Y says. The
    // width has no such second test, so size.X must not exceed the image's real width.
    if (x < 0 || y < 0 || x >= size.X || y >= size.Y || y >= static_cast<int>(rows.size())) return defaultValue;
    return readPixel(rows[y], format, x);
}

void setPixelValueAt(const TScanLines& rows, TPixelFormat format, int x, int y, TPoint size, std::uint32_t value)
{
    if (x < 0 || y < 0 || x >= size.X || y >= size.Y || y >= static_cast<int>(rows.size())) return;
    writePixel(rows[y], format, value, x);
}

bool maskBit(const std::uint8_t* row, int x) { return row && x >= 0 && Dib_Row_Value(row, pf1bit, x) != 0; }

void setMaskBit(std::uint8_t* row, bool value, int x)
{
    if (row && x >= 0) Dib_Set_Row_Value(row, pf1bit, x, value ? 1 : 0);
}

// Gives the value in the form writePixel expects for this image: an index or a 565 word from the
// bitmap itself, or for the deeper formats the TColor unchanged.
std::uint32_t colorToPixelValue(TDibBitmap* image, TColor color)
{
    if (!image) return 0;
    switch (image->PixelFormat()) {
    case pf1bit:
    case pf4bit:
    case pf8bit:
    case pf16bit: return image->ColorToValue(color);
    default: return static_cast<std::uint32_t>(color);
    }
}

// ---- palette panel ----

int clampPaletteSize(int n) { return std::clamp(n, 16, 256); }

int paletteCellAt(int x, int y, int count, int cell, bool anywhere)
{
    if (x < 0 || y < 0 || cell <= 0) return -1;
    // Cells run five to a row: with a cell size of 20, the point (45, 25) gives 1 * 5 + 2 = 7.
    const int index = (y / cell) * 5 + x / cell;
    if (index < 0 || index >= count) return -1;
    if (!anywhere) {
        const int cx = x % cell, cy = y % cell;
        // Unless anywhere is set, a margin of 2 pixels around each cell does not count: with size
        // 20 only offsets 2 to 17 hit. A cell size of 4 or less then has no point that hits.
        if (cx < 2 || cx >= cell - 2 || cy < 2 || cy >= cell - 2) return -1;
    }
    return index;
}

void drawPaletteCell(TDibCanvas* canvas, int x1, int y1, int x2, int y2, TColor color)
{
    if (!canvas) return;
    // Pen and brush are replaced and not put back; the canvas keeps the silver pen and the cell's
    // colour.
    canvas->Pen = {White, 1, TDibPenStyle::Solid, TDibPenMode::Copy};
    canvas->MoveTo(x1, y2 - 1);
    canvas->LineTo(x1, y1);
    canvas->LineTo(x2, y1);
    canvas->Pen.Color = Grey;
    // This goes on from where the white line ended, at the top right corner. The last line aims at
    // x1 - 1 so that the bottom edge still includes x1, as LineTo leaves out its end.
    canvas->LineTo(x2, y2);
    canvas->LineTo(x1 - 1, y2);
    canvas->Pen.Color = Silver;
    canvas->Brush = {color, TDibBrushStyle::Solid};
    // The right and bottom edges passed here are outside the rectangle, so the silver outline and
    // the colour stay within the white and grey frame.
    canvas->Rectangle(x1 + 1, y1 + 1, x2, y2);
}
