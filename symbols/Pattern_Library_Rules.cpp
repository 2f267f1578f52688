/*
 * Works out the picker grid and the index pages by whole-number arithmetic, and copies patterns by
 * writing them to XML in memory and loading them back. Index_Layout gives the cell size that
 * Index_Cells then places page by page. Import_Pattern_Range pads both lists before it copies, so
 * that each number it touches exists.
 */
#include "symbols/Pattern_Library_Rules.h"

#include "core/Conversions.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>

int Pattern_Grid_Columns(int GridWidth, int CellWidth, int WindowWidth)
{
    if (CellWidth < 0) return 0;
    int cols = GridWidth / (CellWidth + 1);
    // With a grid 330 wide and cells of 32, 330 / 33 gives 10 columns, which need 10 * 32 + 10 =
    // 330 pixels; a window of 329 gets 9.
    if (WindowWidth < cols * CellWidth + 10) --cols;
    return std::max(0, cols);
}

int Pattern_Grid_Rows(int Count, int Columns)
{
    if (Columns <= 0 || Count <= 0) return 0;
    return Count / Columns + (Count % Columns ? 1 : 0);
}

void Copy_Pattern(TPatternLst& Source, TPatternLst& Dest)
{
    if (&Source == &Dest) return;
    pugi::xml_document doc;
    pugi::xml_node node = doc.append_child("COPY").append_child("PATTERN");
    Source.Save(node);
    Dest.Clear();
    Dest.Load(node);
}

void Import_Pattern_Range(TPatternList& Dest, TPatternList& Source, int From, int To, int InsertAt)
{
    if (To < From || From < 0 || InsertAt < 0) return;
    Dest.PadPatterns(InsertAt + To - From);
    Source.PadPatterns(To);
    for (int i = From; i <= To; ++i) Dest.CopyPatternFrom(Source, i, InsertAt + (i - From));
}

bool Valid_Pattern_Import_Index(const std::string& Text, int Count, int& Index)
{
    int n = 0;
    // Index keeps its old value on failure. With a Count of 1 or less no number passes.
    if (!Try_Val_Text_To_Int(Text, n) || n < 1 || n > Count - 1) return false;
    Index = n;
    return true;
}

TIndex_Layout Index_Layout(int PageWidth, int PerRow, int TextWidth, int TextHeight, bool Symbols)
{
    TIndex_Layout l;
    if (PerRow <= 0) return l;
    l.CellWidth = PageWidth / PerRow - 1;
    l.RowHeight = static_cast<int>(std::nearbyint(l.CellWidth * (Symbols ? 1.2 : 0.6))) + TextHeight - 1;
    l.Margin = std::max(1, static_cast<int>(std::nearbyint(l.CellWidth * 0.05)));
    l.TopOffset = 2 * TextWidth;
    return l;
}

std::vector<TIndex_Cell> Index_Cells(const TIndex_Layout& Layout, int PageWidth, int PageHeight, bool SkipEmpty,
                                     const std::function<bool(int Number)>& Empty)
{
    std::vector<TIndex_Cell> cells;
    const int cw = Layout.CellWidth, rh = Layout.RowHeight;
    // A page that holds no cell would never fill.
    if (cw <= 0 || rh <= 0 || cw > PageWidth || rh > PageHeight) return cells;
    int page = 0, x = 0, y = 0;
    for (int n = 1; n <= Index_Last_Number; ++n) {
        if (SkipEmpty && Empty && Empty(n)) continue;
        // The wrap is tested before a cell is placed: with cells of 99 on a page of 1000 the tenth
        // ends at 990 and the eleventh starts a new row.
        if (x + cw > PageWidth) {
            x = 0;
            y += rh;
        }
        if (y + rh > PageHeight) {
            y = 0;
            ++page;
        }
        cells.push_back({n, page, x, y});
        x += cw;
    }
    return cells;
}
