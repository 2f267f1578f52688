#pragma once
// The rules of the windows around the pattern library, apart from the windows: the swatch grid
// of the pattern picker, the copy of one pattern into another, the import of a range of
// patterns from a second library, the number typed into the designer's import question, and
// the page layout of the printable pattern or symbol index. Pure functions over the library
// objects; main thread only (patterns are shared).

#include "symbols/PatternList.h"

#include <functional>
#include <string>
#include <vector>

// ---- the picker's grid ----
// trunc(GridWidth / (CellWidth + 1)) columns, one less when the window is narrower than the
// columns' cells and 10 pixels; never below 0.
int Pattern_Grid_Columns(int GridWidth, int CellWidth, int WindowWidth);
// Count div columns, plus one for a remainder; 0 without columns.
int Pattern_Grid_Rows(int Count, int Columns);

// ---- copying ----
// Dest becomes a copy of Source: Source is written into the node PATTERN of a document whose
// root is COPY, Dest's elements are freed and Dest is loaded from that node.
void Copy_Pattern(TPatternLst& Source, TPatternLst& Dest);

// Numbers From .. To of Source go to InsertAt, InsertAt + 1, ... of Dest. Dest is padded to
// hold InsertAt + To - From and Source to hold To first. Nothing happens for To < From or a
// negative number.
void Import_Pattern_Range(TPatternList& Dest, TPatternList& Source, int From, int To, int InsertAt);

// The designer's import number: a whole number from 1 to Count - 1.
bool Valid_Pattern_Import_Index(const std::string& Text, int Count, int& Index);

// ---- the printable index ----
struct TIndex_Layout {
    int CellWidth = 0;   // page width div per row - 1
    int RowHeight = 0;   // round(cw 1.2) (symbols) or round(cw 0.6) (patterns), + text height - 1
    int Margin = 0;      // round(cw 0.05), at least 1
    int TopOffset = 0;   // 2 × the text width of "1"
};
// Rounding is to the nearest whole number, halves to even.
TIndex_Layout Index_Layout(int PageWidth, int PerRow, int TextWidth, int TextHeight, bool Symbols);

// One printed cell: the number, its page (from 0) and the cell's top-left corner.
struct TIndex_Cell {
    int Number = 0;
    int Page = 0;
    int X = 0;
    int Y = 0;
};
// Numbers 1 to 1000, page by page, row by row from the top, cell by cell from the left, while a
// cell's right edge and a row's bottom lie within the page. With SkipEmpty a number for which
// Empty answers true uses no cell. A page is begun only for a number that is printed, so no
// blank page follows the last printed number.
std::vector<TIndex_Cell> Index_Cells(const TIndex_Layout& Layout, int PageWidth, int PageHeight, bool SkipEmpty,
                                     const std::function<bool(int Number)>& Empty);
inline constexpr int Index_Last_Number = 1000;
