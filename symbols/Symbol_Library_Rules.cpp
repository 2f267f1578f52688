/*
 * Does the arithmetic behind the symbol windows: symbol numbers to grid cells and back, block
 * copies of records, and pixels to editor units and back. Symbol_Editor_Units expects the pixel
 * that Symbol_Editor_Snap gives, and TSymbol_Design holds segments in those units, with Load and
 * Record converting from and to the file's record. The free functions keep no state between calls.
 */
#include "symbols/Symbol_Library_Rules.h"

#include "platform/Exceptions.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

int Round_Even(double v) { return static_cast<int>(std::nearbyint(v)); }

// Testing the two ends is enough, because both callers return early when Last < First, so the
// records between lie inside too.
void Check_Range(int Count, int First, int Last)
{
    for (int i : {First, Last})
        if (i < 0 || i >= Count) throw EListError("List index out of bounds (" + std::to_string(i) + ")");
}

}  // namespace

int Symbol_Grid_Columns(int PageWidth, int FormWidth)
{
    // A page 400 wide gives 380 / 36 = 10 columns; they need a form of at least 370, so a form of
    // 369 gets 9.
    int cols = (PageWidth - 20) / Symbol_Grid_Cell;
    if (FormWidth < cols * Symbol_Grid_Cell + 10) --cols;
    return std::max(0, cols);
}

int Symbol_Grid_Rows(int Columns)
{
    if (Columns <= 0) return 0;
    return (Max_Symbol_Number + Columns - 1) / Columns;
}

int Symbol_At_Cell(int Col, int Row, int Columns)
{
    if (Columns <= 0 || Col < 0 || Row < 0 || Col >= Columns) return 0;
    const int n = Col + Row * Columns + 1;
    return n > Max_Symbol_Number ? 0 : n;
}

QPoint Symbol_Cell(int Number, int Columns)
{
    if (Columns <= 0 || Number < 1) return QPoint(0, 0);
    return QPoint((Number - 1) % Columns, (Number - 1) / Columns);
}

void Move_Symbol_Range(std::vector<symbol_type>& List, int First, int Last, int Destination)
{
    if (Last < First) return;
    const int count = static_cast<int>(List.size());
    Check_Range(count, First, Last);
    Check_Range(count, Destination, Destination + (Last - First));
    if (Destination > First)
        for (int i = Last; i >= First; --i) List[Destination + (i - First)] = List[i];
    else
        for (int i = First; i <= Last; ++i) List[Destination + (i - First)] = List[i];
}

void Copy_Symbol_Range(const std::vector<symbol_type>& Source, std::vector<symbol_type>& List, int First, int Last,
                       int Destination)
{
    if (Last < First) return;
    // The same list on both sides may overlap, and the plain upward loop below could overwrite
    // records before reading them.
    if (&Source == &List) return Move_Symbol_Range(List, First, Last, Destination);
    Check_Range(static_cast<int>(Source.size()), First, Last);
    Check_Range(static_cast<int>(List.size()), Destination, Destination + (Last - First));
    for (int i = First; i <= Last; ++i) List[Destination + (i - First)] = Source[i];
}

QPoint Symbol_Editor_Snap(const QPoint& Pixel)
{
    // Pixel 20 gives 1.5 and pixel 30 gives 2.5; both round to column 2, at pixel 25. Only the
    // left and top edges are clamped here.
    const int col = Round_Even(std::max(Pixel.x() - 5, 0) / 10.0);
    const int row = Round_Even(std::max(Pixel.y() - 5, 0) / 10.0);
    return QPoint(10 * col + 5, 10 * row + 5);
}

QPoint Symbol_Editor_Units(const QPoint& Pixel)
{
    return QPoint(10 * Round_Even((Pixel.x() - 5) / 10.0) - 100, 100 - 10 * Round_Even((Pixel.y() - 5) / 10.0));
}

QPoint Symbol_Editor_Pixel(int x, int y) { return QPoint(105 + x, 105 - y); }

QPoint Symbol_Preview_Pixel(int x, int y) { return QPoint(15 + Round_Even(x / 10.0), 15 - Round_Even(y / 10.0)); }

bool TSymbol_Design::Add(const TEditor_Segment& s)
{
    if (Full()) return false;
    fSegments.push_back(s);
    return true;
}

void TSymbol_Design::Undo()
{
    if (!fSegments.empty()) fSegments.pop_back();
}

void TSymbol_Design::Load(const symbol_type& Record)
{
    fSegments.clear();
    // The stored count is 16 bits and may exceed the 50 slots of the record, so it is capped
    // before indexing.
    const int n = std::min<int>(Record.total_segments, Max_Segments);
    for (int i = 0; i < n; ++i) {
        const symbol_segment& s = Record.segment[i];
        fSegments.push_back({s.x1 * 10, s.y1 * 10, s.x2 * 10, s.y2 * 10});
    }
}

symbol_type TSymbol_Design::Record(const symbol_type& Base) const
{
    symbol_type r = Base;
    r.total_segments = static_cast<std::uint16_t>(Count());
    // Editor units of -100 to 100 become -10 to 10, which fits the record's signed byte.
    auto b = [](int v) { return static_cast<std::int8_t>(Round_Even(v / 10.0)); };
    for (int i = 0; i < Count(); ++i) {
        const TEditor_Segment& s = fSegments[static_cast<std::size_t>(i)];
        r.segment[i] = {b(s.x1), b(s.y1), b(s.x2), b(s.y2)};
    }
    return r;
}
