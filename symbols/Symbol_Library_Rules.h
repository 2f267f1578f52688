#pragma once
// The rules of the vector symbol windows, apart from the windows: the symbol dialog's grid of
// the numbers 1 to 1000, the moves and imports of ranges of records, and the vector symbol
// editor's 21 by 21 design grid with its table of at most 50 segments in editor units (a tenth
// of a grid step: the record's coordinates times 10, so -100 to 100, y upward). Pure functions.

#include "symbols/SymbolFile.h"

#include <QPoint>

#include <vector>

// ---- the symbol dialog's grid (36 by 36 pixel cells) ----
inline constexpr int Symbol_Grid_Cell = 36;
// (PageWidth - 20) div 36, one less when the form is narrower than the columns' cells and 10
// pixels; never below 0.
int Symbol_Grid_Columns(int PageWidth, int FormWidth);
// 1000 divided by the columns, rounded up (0 without columns).
int Symbol_Grid_Rows(int Columns);
// Cell (Col, Row) shows symbol Col + Row × Columns + 1; 0 for a cell past 1000 or outside.
int Symbol_At_Cell(int Col, int Row, int Columns);
// The cell of symbol n (1 .. 1000): column (n - 1) mod Columns, row (n - 1) div Columns.
QPoint Symbol_Cell(int Number, int Columns);

// ---- ranges of records ----
// Records First .. Last of List go to Destination, Destination + 1, ... of the same list. The
// copy runs in the direction that keeps every source record until it is copied (downward when
// the destination lies above the source), so an overlapping move shifts the records: 5..7 to 6
// makes 6, 7, 8 the old 5, 6, 7. Both ranges are checked before anything changes: a record
// outside the list raises EListError "List index out of bounds (%d)" and the list stays as it
// was. First > Last moves nothing.
void Move_Symbol_Range(std::vector<symbol_type>& List, int First, int Last, int Destination);
// Records First .. Last of Source go to Destination, Destination + 1, ... of List, with the same
// checks first.
void Copy_Symbol_Range(const std::vector<symbol_type>& Source, std::vector<symbol_type>& List, int First, int Last,
                       int Destination);

// ---- the vector symbol editor ----
inline constexpr int Symbol_Editor_Size = 210;
inline constexpr int Symbol_Preview_Size = 30;

struct TEditor_Segment {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool Is_Dot() const { return x1 == x2 && y1 == y2; }
};

// The grid point nearest to a pixel of the design image: column Round(max(X - 5, 0) / 10), row
// Round(max(Y - 5, 0) / 10), at pixel (10 column + 5, 10 row + 5). Halves go to even.
QPoint Symbol_Editor_Snap(const QPoint& Pixel);
// A snapped pixel in editor units: x = 10 Round((X - 5) / 10) - 100, y = 100 - 10 Round((Y - 5) / 10).
QPoint Symbol_Editor_Units(const QPoint& Pixel);
// Editor units on the design image: (105 + x, 105 - y).
QPoint Symbol_Editor_Pixel(int x, int y);
// Editor units on the 30 by 30 preview: (15 + Round(x / 10), 15 - Round(y / 10)).
QPoint Symbol_Preview_Pixel(int x, int y);

// The segments of one symbol as the editor holds them.
class TSymbol_Design {
public:
    static constexpr int Max_Segments = Symbol_Record_Segments;

    const std::vector<TEditor_Segment>& Segments() const { return fSegments; }
    int Count() const { return static_cast<int>(fSegments.size()); }
    bool Full() const { return Count() >= Max_Segments; }
    // False, nothing added, when 50 segments exist.
    bool Add(const TEditor_Segment& s);
    // Removes the last segment (none below 0).
    void Undo();
    void Clear() { fSegments.clear(); }
    // The record's used segments (at most 50) times 10.
    void Load(const symbol_type& Record);
    // Base with total_segments and every used segment as Round(value / 10) (halves to even);
    // Base's segments past the count stay as they were.
    symbol_type Record(const symbol_type& Base) const;

private:
    std::vector<TEditor_Segment> fSegments;
};
