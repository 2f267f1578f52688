/*
 * Fills a ledger with report rows and later lays them out as fixed-width text. The row routines
 * all go through one helper that writes at the ledger's cursor and advances it. The layout then
 * runs once, in a fixed order: trim, pad, insert the heading, measure, write headings, centre
 * titles. Title lines are known only by their trailing mark, so the mark has to survive until the
 * last step.
 */
#include "datasheet/Ledger_Report.h"

#include "core/Conversions.h"
#include "core/CoordServices.h"
#include "core/TextHelpers.h"
#include "datasheet/SuperGrid_Core.h"

#include <algorithm>

const std::string Ledger_Title_Mark = "\xC2\xA0";

namespace {

int Text_Length(const std::string& text) { return static_cast<int>(Utf8_Length(text)); }

bool Is_Title_Line(const std::string& cell)
{
    return cell.size() >= Ledger_Title_Mark.size() &&
           cell.compare(cell.size() - Ledger_Title_Mark.size(), Ledger_Title_Mark.size(), Ledger_Title_Mark) == 0;
}

// Steps back over UTF-8 continuation bytes (binary 10xxxxxx) to the lead byte, so a multi-byte
// character is removed whole and the text stays valid.
std::string Without_Last_Character(std::string text)
{
    if (text.empty()) return text;
    std::size_t i = text.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) --i;
    text.erase(i);
    return text;
}

// A negative count gives an empty string; without the clamp it would turn into a huge size.
std::string Blanks(int count) { return std::string(static_cast<std::size_t>(std::max(count, 0)), ' '); }

// A blank on each side until the text is at least width long; one too many comes off the end.
std::string Centred(std::string text, int width)
{
    if (Text_Length(text) >= width) return text;
    while (Text_Length(text) < width) text = " " + text + " ";
    // "Depth" centred to 8 grows from 5 to 7 to 9 characters and then loses its last blank, which
    // leaves two blanks before it and one after.
    if (Text_Length(text) > width) text = Without_Last_Character(std::move(text));
    return text;
}

// With one fixed column the first cell lands in column 2, the column that the layout treats as
// description and title column.
void Add_Cells(TSuperGrid& Ledger, const std::vector<std::string>& cells)
{
    Ledger.Ledger_X = Ledger.FixedCols() + 1;
    for (const std::string& cell : cells) {
        Ledger.Add(Ledger.Ledger_X, Ledger.Ledger_Y, cell);
        ++Ledger.Ledger_X;
    }
    ++Ledger.Ledger_Y;
}

// "Depth" with target 12 becomes "Depth ......", one blank and six dots. An empty cell is filled
// with blanks only, so blank rows show no leaders.
std::string Padded_Description(const std::string& cell, int target)
{
    if (cell.empty()) return Blanks(target);
    const char filler = (cell == " " || cell.find(':') != std::string::npos) ? ' ' : '.';
    std::string padded = cell + " ";
    const int missing = target - Text_Length(padded);
    if (missing > 0) padded.append(static_cast<std::size_t>(missing), filler);
    return padded;
}

}  // namespace

void Ledger_Add_Value_Row(TSuperGrid& Ledger, const std::string& Description, double Value, const std::string& Units,
                          int Decimals, const std::string& Explanation)
{
    Add_Cells(Ledger, {Description, Float_To_Text(Value, Decimals), Units, Explanation});
}

void Ledger_Add_Units_Row(TSuperGrid& Ledger, const std::string& Description, double Value, TVN_Units Units_Code)
{
    // Only the caption is suppressed for undefined units; the number of decimals still comes from
    // the code.
    const std::string caption = Units_Code == Units_Undefined ? std::string() : Units_Caption(Units_Code);
    Add_Cells(Ledger, {Description, Float_To_Text(Value, Default_Decimals_For_Units(Units_Code)), caption});
}

void Ledger_Add_Integer_Row(TSuperGrid& Ledger, const std::string& Description, int Value)
{
    Add_Cells(Ledger, {Description, Int64_To_Grouped_Text(Value)});
}

void Ledger_Add_Text_Row(TSuperGrid& Ledger, const std::string& Description, const std::string& Text)
{
    Add_Cells(Ledger, {Description, Text});
}

void Ledger_Add_Row(TSuperGrid& Ledger, const std::string& Text) { Add_Cells(Ledger, {Text}); }

void Ledger_Add_Lines(TSuperGrid& Ledger, const std::vector<std::string>& Lines)
{
    bool added = false;
    for (const std::string& line : Lines) {
        if (line.empty()) continue;
        Add_Cells(Ledger, {line + Ledger_Title_Mark});
        added = true;
    }
    // Moving the cursor once more leaves the blank row after the titles, which the layout counts
    // on when it places the heading.
    if (added)
        ++Ledger.Ledger_Y;
    else
        Ledger.Ledger_Y = 2;
}

int Ledger_Column_Width(const TSuperGrid& Ledger, int Column)
{
    int width = 0;
    // Row 0 holds the column titles and is left out of the width.
    for (int r = 1; r < Ledger.RowCount(); ++r) {
        const std::string& cell = Ledger.Cells(Column, r);
        if (cell.empty() || Is_Title_Line(cell)) continue;
        width = std::max(width, Text_Length(cell));
    }
    return width;
}

void Pad_Ledger_Columns(TSuperGrid& Ledger)
{
    if (Ledger.ColCount() < 3) return;
    for (int c = 2; c < Ledger.ColCount(); ++c) {
        // The 3 extra characters give even the longest description a blank and two dots before the
        // next column.
        const int target = Ledger_Column_Width(Ledger, c) + (c == 2 ? 3 : 0);
        const TAlignment alignment = Ledger.ColAlign[static_cast<std::size_t>(c)];
        const bool description = c == 2 && Ledger.ColType[2] == ctTEXT;
        for (int r = 1; r < Ledger.RowCount(); ++r) {
            const std::string cell = Ledger.Cells(c, r);
            const int missing = target - Text_Length(cell);
            // Cells with any other alignment than left or right stay unpadded.
            if (alignment == taLeftJustify) {
                if (Is_Title_Line(cell)) continue;
                if (description)
                    Ledger.Set_Cell(c, r, Padded_Description(cell, target));
                else if (missing > 0)
                    Ledger.Set_Cell(c, r, cell + Blanks(missing));
            } else if (alignment == taRightJustify) {
                if (missing > 0) Ledger.Set_Cell(c, r, Blanks(missing) + cell);
            }
        }
    }
}

void Beautify_Ledger(TSuperGrid& Ledger, bool& Done)
{
    // A second pass would insert another heading, and the titles would no longer be recognised
    // because their marks are gone.
    if (Done) return;
    int used_cols = 0, used_rows = 0;
    Ledger.Get_Used_Cols_Rows(used_cols, used_rows);
    Ledger.SetColCount(used_cols + 2);
    Ledger.SetRowCount(used_rows + 2);

    // Padding comes before the measuring below, so the widths include the leaders of the
    // description column.
    Pad_Ledger_Columns(Ledger);

    int last_title = -1;
    for (int r = 1; r < Ledger.RowCount(); ++r)
        if (Is_Title_Line(Ledger.Cells(2, r))) last_title = r;
    // With the last title in row 3 the heading goes to row 5 and its dashes to row 6, while row 4
    // stays blank. Without titles they take rows 1 and 2.
    const int heading = last_title < 0 ? 1 : last_title + 2;
    Ledger.Insert_Rows(heading, 2);

    // Widths of the padded columns; the heading rows must not widen them.
    std::vector<int> widths(static_cast<std::size_t>(Ledger.ColCount()), 0);
    for (int c = 1; c < Ledger.ColCount(); ++c) widths[static_cast<std::size_t>(c)] = Ledger_Column_Width(Ledger, c);

    for (int c = 1; c < Ledger.ColCount(); ++c) {
        const int width = widths[static_cast<std::size_t>(c)];
        const std::string title = Centred(Ledger.Cells(c, 0), width);
        Ledger.Set_Cell(c, heading, title);
        // A column without a title gets blanks from Centred, hence the Trim, and no dashes. The
        // dashes follow the column width even where the title is longer.
        if (!Trim(title).empty()) Ledger.Set_Cell(c, heading + 1, std::string(static_cast<std::size_t>(width), '-'));
    }

    // Adds one separating blank for each column that is not empty: widths 13, 8 and 0 give 14 + 9
    // + 0 = 23. Column 1 is left out because titles start in column 2.
    int report_width = 0;
    for (int c = 2; c < Ledger.ColCount(); ++c) {
        const int width = widths[static_cast<std::size_t>(c)];
        report_width += width + (width != 0 ? 1 : 0);
    }
    // This has to come last: once its mark is removed, a title counts as an ordinary cell and
    // would widen column 2 in any later measuring.
    for (int r = 1; r < Ledger.RowCount(); ++r) {
        const std::string& cell = Ledger.Cells(2, r);
        if (!Is_Title_Line(cell)) continue;
        const std::string text = cell.substr(0, cell.size() - Ledger_Title_Mark.size());
        Ledger.Set_Cell(2, r, Centred(text, report_width));
    }
    Done = true;
}
