#pragma once
// A new one-sheet Excel workbook (.xlsx) built in memory and written in one step through the
// atomic-replace helper, so that an old file of that name stays until the new one replaces it.
// Cells hold text or numbers with a number format, horizontal (and optionally vertical
// centred) alignment and wrapping; the sheet has merged ranges, column widths, row heights,
// frozen top rows and a drawing of filled rectangles. Widths are in characters; a column
// without a width is fitted to the longest line of its cells when Auto_Fit asks for it.
//
// Main thread only. Save raises Exception on failure.

#include <cstdint>
#include <map>
#include <tuple>
#include <string>
#include <utility>
#include <vector>

enum class TCell_Align { General, Left, Center, Right };

struct TCell_Format {
    std::string Number_Format;  // empty: General
    TCell_Align Align = TCell_Align::General;
    bool Wrap = false;
    bool Vertical_Center = false;
    bool operator<(const TCell_Format& o) const
    {
        return std::tie(Number_Format, Align, Wrap, Vertical_Center) <
               std::tie(o.Number_Format, o.Align, o.Wrap, o.Vertical_Center);
    }
};

// A rectangle anchored at a cell (row and column from 1) with offsets and size in points; a
// Sized rectangle moves and sizes with its cells, the others keep their size. Fill is RGB.
struct TSheet_Rectangle {
    int Row = 1, Column = 1;
    double X_Offset = 0, Y_Offset = 0, Width = 0, Height = 0;
    std::uint32_t Fill_RGB = 0;
    bool Sized = false;
};

class TNew_Workbook_Writer {
public:
    // Row and column from 1.
    void Set_Text(int Row, int Column, const std::string& Text, const TCell_Format& Format = {});
    void Set_Number(int Row, int Column, double Value, const TCell_Format& Format = {});
    // "A1:I1" style.
    void Merge(const std::string& Range);
    void Column_Width(int Column, double Characters);
    void Auto_Fit(int Column);
    void Row_Height(int Row, double Points);
    void Freeze_Rows(int Rows);
    void Add_Rectangle(const TSheet_Rectangle& Rectangle);

    // Cell geometry in points as the sheet will show it (default width 8.43 characters,
    // default height 15 points).
    double Column_Points(int Column) const;
    double Row_Points(int Row) const;

    void Save(const std::string& File_Name, const std::string& Sheet_Name = "Sheet1") const;

    static std::string Column_Letters(int Column);

private:
    struct TCell {
        bool Number = false;
        std::string Text;
        double Value = 0;
        int Style = 0;
    };
    int Style_Of(const TCell_Format& Format);
    double Width_Of(int Column) const;
    std::map<std::pair<int, int>, TCell> cells;
    std::vector<TCell_Format> styles{TCell_Format{}};
    std::map<TCell_Format, int> style_index{{TCell_Format{}, 0}};
    std::vector<std::string> merges;
    std::map<int, double> widths, heights;
    std::vector<int> fitted;
    int frozen = 0;
    std::vector<TSheet_Rectangle> rectangles;
};
