#pragma once
// Colour texts of settings, documents and importers, and the look-ups in three system lookup
// tables that this module opens once and keeps open (System_Tables.h): the colour names, the
// DLG line attributes and the well-status symbols (and the land grid, whose slot lives here).
// Colours are 0x00BBGGRR; the platform's system colours and clNone/clDefault use the high byte.
//
// Promises: Parse_Color_Text never fails on a text that is no colour (false, the default kept);
// with nearest off, a text made by Color_To_Text for any system but 2 reads back to the same
// colour, except the web colour SkyBlue, which reads as the platform's clSkyBlue (F0CAA6)
// because platform identifiers are tried first. Errors of opening a system table reach the
// caller. A cached table stays open until its Free routine (callers that edited a table free it
// first); the next call opens it again. Main thread only.

#include "core/TypeDefs.h"

#include <string>
#include <utility>
#include <vector>

class TDataSet;

constexpr TColor RGB_Color(int r, int g, int b) { return r | (g << 8) | (b << 16); }

struct TNamed_Color {
    const char* Name;
    TColor Color;
};
// The 138 web colours in table order (the order decides ties): suffixes of "clWeb" names with
// the CSS colour of that name.
const std::vector<TNamed_Color>& Web_Colors();

// The platform's colour identifiers ("clRed", "clSkyBlue", the system colours as 0xFF000000 +
// index, clNone, clDefault), compared without regard to case.
bool Identifier_To_Color(const std::string& ident, TColor& color);
// "clWeb" + a web colour's suffix ("clWebAliceBlue"), compared without regard to case; the
// first such colour.
bool Find_Web_Color(const std::string& name, TColor& color);

// Color = Default first; the user's thousands separators and surrounding blanks removed; then,
// first success wins: an integer (decimal, "$" or "0x" hexadecimal), a platform identifier with
// or without "cl", a pastel name ("Pastel_Blue"; a text beginning with "PASTEL" is nothing
// else), a web colour name with or without "clWeb", a caption of the colour-name table.
bool Parse_Color_Text(const std::string& Text, TColor& Color, TColor Default);
// Parse_Color_Text with default white; the bytes are written only on success.
bool Parse_Color_RGB(const std::string& Text, std::uint8_t& R, std::uint8_t& G, std::uint8_t& B);

// System 2: the caption of the colour-name table's first row of system 2 with exactly the
// colour, else of the nearest one (squared RGB distance, the earliest row wins a tie), empty
// without rows of system 2. Any other system: the suffix of the first web colour that is the
// colour; else the colour as a decimal number, or with Nearest the nearest web colour's suffix.
std::string RGB_To_Color_Text(std::uint8_t R, std::uint8_t G, std::uint8_t B, int ColorSystem, bool Nearest);
// RGB_To_Color_Text of the value's three low bytes.
std::string Color_To_Text(TColor Color, int ColorSystem, bool Nearest);

// Always fills its outputs: the row whose Term (cut to the column's size) equals the term
// without case gives its SymbolTypeId, Color, GEIcon and Comments, and true; another term gives
// symbol 14, black, icon 0, no comments, and false. Other fields of Symbol stay as they were.
bool Lookup_Well_Status_Symbol(const std::string& Term, Symbol_Rec& Symbol, int& Icon, std::string& Comments);
// The first row with Major = MajorCode and MinorMin <= MinorCode <= MinorMax sets the line's
// colour, width and style; false, the line unchanged, when none does.
bool Lookup_DLG_Line_Type(double MajorCode, double MinorCode, LType& LineType);
// The distinct colour systems of the colour-name table in order of first appearance, each with
// its number of rows; systems already in the list count on.
void List_Color_Systems(std::vector<std::pair<std::string, int>>& List);

// Opens the colour-name table when it is not open; its rows.
TDataSet& Open_Color_Names();
// The land-grid table of the land-grid look-ups, opened when it is not.
TDataSet& Land_Grid_Table();
// Each frees its table (errors swallowed); the next call that needs one opens it again.
void Free_Color_Names();
void Free_DLG_Attributes();
void Free_Land_Grid_Table();
// Writes the land-grid table back when it is open.
void Save_Land_Grid_Table();
void Free_Well_Status_Symbols();
