/*
 * Converts symbols between fixed-size binary records and symbol_type, and paints their line
 * segments. TSymbolFile keeps a file open and moves one record at a time through its symbol
 * member: Load fills it and Save writes whatever it holds. TSymbolList instead holds a whole
 * library in memory. Both use the same decoder and encoder, and the drawing code shares the
 * helpers for pen, background and segments. The free drawing functions open the file anew on each
 * call.
 */
#include "symbols/SymbolFile.h"

#include "core/Atomic_Output.h"
#include "core/File_Paths.h"
#include "platform/Exceptions.h"

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPixmap>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

symbol_type Decode_Symbol(const std::uint8_t* bytes, std::size_t count)
{
    std::uint8_t b[Symbol_Record_Size] = {};
    // Input shorter than a record leaves the rest of b zero, so a cut-off record decodes with zero
    // coordinates at its end; longer input is ignored past one record.
    std::memcpy(b, bytes, std::min<std::size_t>(count, Symbol_Record_Size));
    symbol_type s{};
    // The count is stored low byte first: bytes 2 and 1 give 2 + 256 = 258. It is kept as read,
    // even above the array size, so encoding returns the same count.
    s.total_segments = static_cast<std::uint16_t>(b[0] | (b[1] << 8));
    for (int k = 0; k < Symbol_Record_Segments; ++k) {
        const std::uint8_t* p = b + 2 + 4 * k;
        s.segment[k] = {static_cast<std::int8_t>(p[0]), static_cast<std::int8_t>(p[1]), static_cast<std::int8_t>(p[2]),
                        static_cast<std::int8_t>(p[3])};
    }
    return s;
}

void Encode_Symbol(const symbol_type& s, std::uint8_t* bytes)
{
    bytes[0] = s.total_segments & 0xFF;
    bytes[1] = s.total_segments >> 8;
    for (int k = 0; k < Symbol_Record_Segments; ++k) {
        std::uint8_t* p = bytes + 2 + 4 * k;
        p[0] = static_cast<std::uint8_t>(s.segment[k].x1);
        p[1] = static_cast<std::uint8_t>(s.segment[k].y1);
        p[2] = static_cast<std::uint8_t>(s.segment[k].x2);
        p[3] = static_cast<std::uint8_t>(s.segment[k].y2);
    }
}

namespace {

// The count comes from the file and may exceed the segment array, so loops over segments must use
// this bound instead of total_segments.
int Used_Segments(const symbol_type& s) { return std::min<int>(s.total_segments, Symbol_Record_Segments); }

void Set_Symbol_Pen(QPainter* p, TColor color, int pen_width)
{
    // A negative width becomes 0, which Qt draws as a one-pixel line whatever the painter's scale.
    p->setPen(QPen(Sym_QColor(color), std::max(0, pen_width), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

QRect Fill_Area(const TRect& r)
{
    // Corners may come reversed. Building from a size keeps the right and bottom edges outside the
    // area, whereas QRect's two-corner constructor would include them.
    return QRect(QPoint(std::min(r.Left, r.Right), std::min(r.Top, r.Bottom)),
                 QSize(std::abs(r.Right - r.Left), std::abs(r.Bottom - r.Top)));
}

// A dot (both ends on one pixel) sets that pixel; anything else is a line.
void Draw_Segment(QPainter* p, const QPoint& a, const QPoint& b, TColor color)
{
    // A dot stays one pixel even with a wide pen.
    if (a == b)
        p->fillRect(QRect(a, QSize(1, 1)), Sym_QColor(color));
    else
        p->drawLine(a, b);
}

// Draws the segments of a record centred in rect, scaled by side / denominator.
void Draw_Centred(QPainter* p, const symbol_type& s, TColor color, const TRect& rect, int denominator)
{
    // One less than the shorter side keeps the outermost points inside. For a 41 x 41 rectangle at
    // 0 and denominator 20, side is 40 and the centre 20, so x = 10 lands on 20 + 20 = 40, the
    // last column, and y = 10 on row 0, since stored y runs upward.
    const int side = std::min(rect.Right - rect.Left - 1, rect.Bottom - rect.Top - 1);
    const int cx = (rect.Left + rect.Right) / 2;
    const int cy = (rect.Top + rect.Bottom) / 2;
    for (int k = 0; k < Used_Segments(s); ++k) {
        const symbol_segment& g = s.segment[k];
        const QPoint a(cx + Sym_MulDiv(side, g.x1, denominator), cy - Sym_MulDiv(side, g.y1, denominator));
        const QPoint b(cx + Sym_MulDiv(side, g.x2, denominator), cy - Sym_MulDiv(side, g.y2, denominator));
        Draw_Segment(p, a, b, color);
    }
}

} // namespace

// ---- TSymbolFile ----

TSymbolFile::TSymbolFile(const std::string& symbol_file_name, bool ForWriting)
    : symbol_name(symbol_file_name), fWritable(ForWriting)
{
    symbol.total_segments = 0;
    // Returning before Symbol_File_Open is set makes a missing file behave as a library of empty
    // symbols: Load leaves no segments and Save does nothing.
    if (!File_Exists(symbol_file_name)) return;
    fFile = std::fopen(symbol_file_name.c_str(), ForWriting ? "r+b" : "rb");
    if (!fFile) return;
    Symbol_File_Open = true;
    std::fseek(fFile, 0, SEEK_END);
    const long size = std::ftell(fFile);
    // An incomplete record at the end is not counted, and the expansion below starts by writing
    // over it.
    fRecords = size > 0 ? static_cast<int>(size / Symbol_Record_Size) : 0;
    if (fWritable && fRecords < Max_Symbol_Number) {
        const int old = fRecords;
        // Save writes the symbol member, so it is set aside and blanked while the padding records
        // are written. Save also raises fRecords as it goes, which is why the old count is kept
        // for the message.
        const symbol_type saved = symbol;
        symbol = symbol_type{};
        for (int n = old; n <= Max_Symbol_Number; ++n) Save(n);
        symbol = saved;
        Sym_Info("Your symbol library size has been automatically expanded from " + std::to_string(old) +
                 " maximum records to the new maximum of " + "1000" + " records.  File Name = " + symbol_file_name);
    }
}

TSymbolFile::~TSymbolFile()
{
    if (fFile) std::fclose(fFile);
}

void TSymbolFile::Load(int symbol_number)
{
    // Cleared first, so a number out of range or a failed read leaves a symbol that draws nothing.
    symbol.total_segments = 0;
    if (!Symbol_File_Open || symbol_number < 0 || symbol_number > Max_Symbol_Number) return;
    if (symbol_number >= fRecords) {
        // Read-only: the records the expansion would have written are empty.
        if (!fWritable && fRecords <= Max_Symbol_Number) {
            symbol = symbol_type{};
            return;
        }
        throw Exception("Error 1037, Loading Symbol = " + std::to_string(symbol_number));
    }
    std::uint8_t bytes[Symbol_Record_Size];
    // A short read at the end of the file need not set errno; clearing it prevents an older error
    // from being reported, and EIO stands in when it stays 0.
    errno = 0;
    if (std::fseek(fFile, static_cast<long>(symbol_number) * Symbol_Record_Size, SEEK_SET) != 0 ||
        std::fread(bytes, 1, Symbol_Record_Size, fFile) != static_cast<std::size_t>(Symbol_Record_Size)) {
        std::clearerr(fFile);
        throw EInOutError(System_Error_Message(errno ? errno : EIO));
    }
    symbol = Decode_Symbol(bytes);
}

void TSymbolFile::Save(int symbol_number)
{
    if (!Symbol_File_Open) return;
    if (!fWritable) throw EInOutError(System_Error_Message(EBADF));
    std::uint8_t bytes[Symbol_Record_Size];
    Encode_Symbol(symbol, bytes);
    errno = 0;
    // The seek is also what C requires between reading and writing on the same update stream.
    // Flushing here makes a failed write, such as on a full disk, surface as this exception
    // instead of being lost at fclose.
    if (std::fseek(fFile, static_cast<long>(symbol_number) * Symbol_Record_Size, SEEK_SET) != 0 ||
        std::fwrite(bytes, 1, Symbol_Record_Size, fFile) != static_cast<std::size_t>(Symbol_Record_Size) ||
        std::fflush(fFile) != 0) {
        std::clearerr(fFile);
        throw EInOutError(System_Error_Message(errno ? errno : EIO));
    }
    // Overwriting a record leaves the count alone; saving number 7 in a file of 5 raises it to 8.
    fRecords = std::max(fRecords, symbol_number + 1);
}

// ---- drawing from the file ----

void Draw_Library_Symbol(const std::string& symbol_file_name, int symbol_number, TColor color, bool opaque,
                         QPainter* canvas, const TRect& rect, int denominator, int pen_width)
{
    if (!canvas) return;
    // An invalid number falls back to the default symbol here, while Draw_Symbol_Fit_Extents draws
    // nothing for it.
    if (symbol_number < 0 || symbol_number > Max_Symbol_Number) symbol_number = Default_Symbol_Number;
    TSymbolFile file(symbol_file_name);
    file.Load(symbol_number);
    // An empty symbol leaves even the background untouched. Loading comes before canvas->save(),
    // so an exception from it cannot leave the painter's state stack unbalanced.
    if (Used_Segments(file.symbol) == 0) return;
    canvas->save();
    if (opaque) canvas->fillRect(Fill_Area(rect), Sym_QColor(Sym_Window_Color()));
    Set_Symbol_Pen(canvas, color, pen_width);
    Draw_Centred(canvas, file.symbol, color, rect, denominator);
    canvas->restore();
}

void Draw_Symbol_In_Rect(const std::string& symbol_file_name, int symbol_number, TColor color, QPainter* canvas,
                         const TRect& rect, int denominator)
{
    Draw_Library_Symbol(symbol_file_name, symbol_number, color, true, canvas, rect, denominator, 0);
}

void Draw_Symbol_In_Image(const std::string& symbol_file_name, int symbol_number, TColor color, QImage& image,
                          int denominator)
{
    QPainter p(&image);
    Draw_Symbol_In_Rect(symbol_file_name, symbol_number, color, &p, {0, 0, image.width(), image.height()}, denominator);
}

void Draw_Symbol_In_Bitmap(const std::string& symbol_file_name, int symbol_number, TColor color, QPixmap& bitmap,
                           int denominator)
{
    QPainter p(&bitmap);
    Draw_Symbol_In_Rect(symbol_file_name, symbol_number, color, &p, {0, 0, bitmap.width(), bitmap.height()},
                        denominator);
}

void Draw_Symbol_Fit_Extents(const std::string& symbol_file_name, int symbol_number, TColor color, bool opaque,
                             QPainter* canvas, const TRect& rect, bool equal_scale, int pen_width)
{
    if (!canvas || symbol_number < 0 || symbol_number > Max_Symbol_Number) return;
    TSymbolFile file(symbol_file_name);
    file.Load(symbol_number);
    const symbol_type& s = file.symbol;
    const int used = Used_Segments(s);
    if (used == 0) return;
    canvas->save();
    if (opaque) canvas->fillRect(Fill_Area(rect), Sym_QColor(Sym_Window_Color()));
    Set_Symbol_Pen(canvas, color, pen_width);
    // The extents cover only the segments in use; starting from 0 instead of the first point would
    // stretch them to the origin.
    int xmin = s.segment[0].x1, xmax = xmin, ymin = s.segment[0].y1, ymax = ymin;
    for (int k = 0; k < used; ++k) {
        const symbol_segment& g = s.segment[k];
        xmin = std::min({xmin, int(g.x1), int(g.x2)});
        xmax = std::max({xmax, int(g.x1), int(g.x2)});
        ymin = std::min({ymin, int(g.y1), int(g.y2)});
        ymax = std::max({ymax, int(g.y1), int(g.y2)});
    }
    // The middle stays fractional: extents -3 to 4 give 0.5.
    const double scx = (xmin + xmax) / 2.0, scy = (ymin + ymax) / 2.0;
    const TRect r{rect.Left + 1, rect.Top + 1, rect.Right - 1, rect.Bottom - 1};
    const double w = r.Right - r.Left, h = r.Bottom - r.Top;
    const int cx = (r.Left + r.Right) / 2, cy = (r.Top + r.Bottom) / 2;
    // Both extents are divisors below, so a symbol without width or height is not scaled.
    if (xmin != xmax && ymin != ymax) {
        double sx = w / (xmax - xmin), sy = h / (ymax - ymin);
        if (equal_scale) {
            // The smaller magnitude wins so that both directions fit, and each factor keeps its
            // own sign, which is negative for a reversed rectangle. An 80 x 40 area with extents
            // of 20 gives 4 and 2, so both become 2.
            if (std::fabs(sx) >= std::fabs(sy))
                sx = std::copysign(std::fabs(sy), sx);
            else
                sy = std::copysign(std::fabs(sx), sy);
        }
        auto map = [&](int x, int y) {
            // Truncation towards zero rounds both sides of the centre alike: 2.5 and -2.5 become 2
            // and -2.
            return QPoint(cx + static_cast<int>(std::trunc((x - scx) * sx)),
                          cy + static_cast<int>(std::trunc((y - scy) * sy)));
        };
        for (int k = 0; k < used; ++k) {
            const symbol_segment& g = s.segment[k];
            Draw_Segment(canvas, map(g.x1, g.y1), map(g.x2, g.y2), color);
        }
    }
    canvas->restore();
}

// ---- TSymbolList ----

bool TSymbolList::LoadFromFile(const std::string& fn)
{
    if (!File_Exists(fn)) return false;
    TMemoryStream bytes;
    bytes.LoadFromFile(fn);
    return LoadFromStream(bytes);
}

bool TSymbolList::LoadFromStream(TStream& s)
{
    // Records collect in a local list and are swapped in at the end, so an exception while reading
    // keeps the old symbols. An empty stream does replace them, and gives false.
    std::vector<symbol_type> items;
    s.SetPosition(0);
    const std::int64_t size = s.Size();
    std::uint8_t bytes[Symbol_Record_Size];
    while (s.Position() < size) {
        const std::int64_t got = s.Read(bytes, Symbol_Record_Size);
        // Ends the loop when nothing more can be read although the position is still below the
        // size.
        if (got <= 0) break;
        items.push_back(Decode_Symbol(bytes, static_cast<std::size_t>(got)));
    }
    fList.swap(items);
    return !fList.empty();
}

bool TSymbolList::SaveToStream(TStream& s)
{
    s.SetPosition(0);
    std::uint8_t bytes[Symbol_Record_Size];
    std::int64_t written = 0;
    for (const symbol_type& item : fList) {
        Encode_Symbol(item, bytes);
        s.WriteBuffer(bytes, Symbol_Record_Size);
        written += Symbol_Record_Size;
    }
    return written > 0;
}

bool TSymbolList::SaveToFile(const std::string& fn)
{
    TMemoryStream bytes;
    // An empty list stops here, before the target file is touched, so it cannot replace an
    // existing library.
    if (!SaveToStream(bytes)) return false;
    Atomic_Write_Stream(fn, &bytes, "symbol library");
    return true;
}

void TSymbolList::DrawSymbol(QPainter* ACanvas, const TRect& r, int index, TColor color, int pen_width,
                             bool opaque)
{
    if (!ACanvas || index < 0 || index >= static_cast<int>(fList.size())) return;
    const symbol_type& s = fList[index];
    if (Used_Segments(s) == 0) return;
    ACanvas->save();
    if (opaque) ACanvas->fillRect(Fill_Area(r), Qt::white);
    Set_Symbol_Pen(ACanvas, color, pen_width);
    // The denominator is fixed at 20, so a coordinate of 10 reaches half the side from the centre.
    // The background above is plain white, not the window colour the file-based functions use.
    Draw_Centred(ACanvas, s, color, r, 20);
    ACanvas->restore();
}
