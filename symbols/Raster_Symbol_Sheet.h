#pragma once
// The raster symbols of a folder as the picker shows them, apart from the window: numbered
// ".bmp" files (number n is n written with at least four digits, zero-padded: 0001.bmp,
// 0012.bmp, 12345.bmp) and "Blank.bmp", the empty symbol; every ".bmp" file of the folder in
// sorted name order makes the sheet, so position n (from 1) is the n-th file. The sheet's
// layout and hit test, the square a symbol is drawn into, and the replacement of a symbol file
// by a copy of another: the copy is made beside the target and renamed over it only when it is
// complete, so a failed copy leaves the symbol as it was. Main thread only.

#include "core/Int_Rect.h"

#include <QImage>
#include <QPoint>
#include <QRect>

#include <string>
#include <vector>

inline constexpr int Raster_Symbol_Side = 64;
inline constexpr const char* Blank_Raster_Symbol = "Blank.bmp";

// "0012.bmp" for 12.
std::string Raster_Symbol_File_Name(int Number);

struct TSymbol {
    QImage Sym;
    std::string Name;      // file name without extension
    std::string FileName;  // file name without folder
};
using TSymbols = std::vector<TSymbol>;

// Every file of the folder whose extension is ".bmp" (any case), names sorted, each with its
// picture (a file that does not load keeps an empty picture). A missing folder gives none.
TSymbols Load_Raster_Symbols(const std::string& Folder);

// The sheet: cols = width div (side + 4) (at least 0), rows = count / cols rounded up.
struct TSymbol_Sheet {
    int Cols = 0;
    int Rows = 0;
    int SymWidth = Raster_Symbol_Side;
    int SymHeight = Raster_Symbol_Side;

    // Top-left of symbol k (from 0): (4 + (k mod cols) (w + 4), 4 + (k div cols) (h + 4)).
    QPoint Symbol_Origin(int k) const;
    // The frame around symbol Index (from 1): left 2 + (w + 4) ((Index - 1) mod cols), top
    // 2 + (h + 4) ((Index - 1) div cols), w + 4 wide and h + 4 high.
    QRect Frame(int Index) const;
    // The sheet's height in pixels: (h + 4) rows + 4.
    int Height() const { return (SymHeight + 4) * Rows + 4; }
    // The symbol (from 1) under a point: min((X div (w + 4)) + (Y div (h + 4)) cols + 1, Count);
    // a click right of the last column counts on into the next row. 0 without symbols or columns.
    int Symbol_At(const QPoint& Point, int Count) const;
};
TSymbol_Sheet Raster_Symbol_Sheet(int Width, int Count, int SymWidth = Raster_Symbol_Side,
                                  int SymHeight = Raster_Symbol_Side);

// The square a symbol is drawn into: the destination shrunk about its centre to the smaller of
// its width and height, the longer side losing half the difference (integer division) on each
// end (an odd difference leaves that side one pixel longer). Device rectangle: Right and Bottom
// just outside.
TRect Raster_Symbol_Square(const TRect& Dest);

// Target becomes a copy of Source: written beside Target and renamed over it, so that Target
// stays as it was when the copy fails. A missing source or a failed copy is reported as an
// error and answers false.
bool Replace_Raster_Symbol_File(const std::string& Source, const std::string& Target);
