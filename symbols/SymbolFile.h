#pragma once
// The vector symbol library ".sym": no header, 202-byte little-endian records, record n (0 to
// 1000) at byte 202 × n: a 16-bit segment count and 50 segments of four signed bytes x1, y1,
// x2, y2, the symbol's centre at (0, 0), y upward (the editor's grid runs from -10 to +10);
// a segment whose ends coincide is a dot. Number 14 is the default symbol.
//
// TSymbolFile reads one record at a time; the drawing routines open the library read-only for
// each call, so drawing never changes the file. TSymbolList holds the whole file in memory for
// the editors and writes it back whole. Main thread only.

#include "platform/MemoryStream.h"
#include "symbols/Symbols_Support.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

class QImage;
class QPainter;
class QPixmap;

inline constexpr int Symbol_Record_Size = 202;
inline constexpr int Symbol_Record_Segments = 50;
inline constexpr int Max_Symbol_Number = 1000;
inline constexpr int Default_Symbol_Number = 14;

#pragma pack(push, 1)
struct symbol_segment {
    std::int8_t x1, y1, x2, y2;
};
struct symbol_type {
    std::uint16_t total_segments;
    symbol_segment segment[Symbol_Record_Segments];
};
#pragma pack(pop)
static_assert(sizeof(symbol_type) == Symbol_Record_Size, "symbol records are 202 bytes");

// Record bytes (202 of them; missing bytes read as 0) to a record, and back.
symbol_type Decode_Symbol(const std::uint8_t* bytes, std::size_t count = Symbol_Record_Size);
void Encode_Symbol(const symbol_type& s, std::uint8_t* bytes);

class TSymbolFile {
public:
    // Opens the file when it exists (read-only, or for reading and writing with ForWriting).
    // A missing or unopenable file leaves the object closed, silently. Opened for writing, a
    // file of fewer than 1000 records is grown to 1001 records with empty ones, and the growth
    // is announced.
    explicit TSymbolFile(const std::string& symbol_file_name, bool ForWriting = false);
    ~TSymbolFile();
    TSymbolFile(const TSymbolFile&) = delete;
    TSymbolFile& operator=(const TSymbolFile&) = delete;

    bool Symbol_File_Open = false;
    std::string symbol_name;
    symbol_type symbol{};

    int Record_Count() const { return fRecords; }
    // Empties symbol, then reads record symbol_number (0 to 1000) of an open file. A number
    // beyond the file raises "Error 1037, Loading Symbol = <n>", except in a read-only file of
    // at most 1000 records, where it is an empty symbol (the expansion's record).
    void Load(int symbol_number);
    // Writes symbol as the record (a number equal to the count appends one); writer only.
    void Save(int symbol_number);

private:
    std::FILE* fFile = nullptr;
    bool fWritable = false;
    int fRecords = 0;
};

// ---- drawing from the library file ----
// rect is a device rectangle (Right and Bottom just outside). Symbol coordinate (x, y) maps to
// (centre x + MulDiv(side, x, denominator), centre y - MulDiv(side, y, denominator)) with side
// the smaller of width - 1 and height - 1. A number outside 0 .. 1000 draws symbol 14; an empty
// record draws nothing, not even the opaque fill (the window colour). pen_width 0 is one pixel.
void Draw_Library_Symbol(const std::string& symbol_file_name, int symbol_number, TColor color, bool opaque,
                         QPainter* canvas, const TRect& rect, int denominator, int pen_width);
// Opaque, one-pixel pen (grid cells use denominator 15).
void Draw_Symbol_In_Rect(const std::string& symbol_file_name, int symbol_number, TColor color, QPainter* canvas,
                         const TRect& rect, int denominator);
// Over the whole image or pixmap (option frames use denominator 10).
void Draw_Symbol_In_Image(const std::string& symbol_file_name, int symbol_number, TColor color, QImage& image,
                          int denominator);
void Draw_Symbol_In_Bitmap(const std::string& symbol_file_name, int symbol_number, TColor color, QPixmap& bitmap,
                           int denominator);
// The symbol scaled so that its own extents fill rect shrunk by one pixel; a rectangle whose
// Top is its lower edge turns y upward. equal_scale keeps the proportions (the larger scale
// takes the smaller's size). A number outside 0 .. 1000, an empty record, or a symbol without
// width or height draws nothing.
void Draw_Symbol_Fit_Extents(const std::string& symbol_file_name, int symbol_number, TColor color, bool opaque,
                             QPainter* canvas, const TRect& rect, bool equal_scale, int pen_width);

// The whole library in memory; item i is record i.
class TSymbolList {
public:
    const std::vector<symbol_type>& List() const { return fList; }
    std::vector<symbol_type>& List() { return fList; }

    // False, list unchanged, when the file does not exist; reads it read-only. A file that
    // cannot be read raises and leaves the list unchanged.
    bool LoadFromFile(const std::string& fn);
    // One item per 202 bytes from the start (a final partial record is padded with zeros);
    // true when the list holds an item.
    bool LoadFromStream(TStream& s);
    // Every item as 202 bytes from position 0; true when anything was written.
    bool SaveToStream(TStream& s);
    // Replaces the file atomically; an empty list leaves the file untouched and returns false.
    bool SaveToFile(const std::string& fn);
    // Item index with denominator 20 (the design grid spans the rectangle); opaque fills white.
    void DrawSymbol(QPainter* ACanvas, const TRect& r, int index, TColor color, int pen_width, bool opaque);

private:
    std::vector<symbol_type> fList;
};
