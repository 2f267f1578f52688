// The user's editing of a sheet: clipboard blocks and titles, block deletion, selection and
// statistics, the data-filling utility, the row and column commands, and the choices that keys,
// the mouse and the cell editors make. Everything works on the sheet alone; the windows only
// hand over the clipboard, the dialogs and the cell editors (datasheet/SuperGrid_Edit.h).

#include "datasheet/SuperGrid_Edit.h"

#include "datasheet/Pick_Lists.h"
#include "datasheet/SuperGrid_Core.h"
#include "datasheet/SuperGrid_Private.h"

#include "core/Conversions.h"
#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "core/VNFiles_OS.h"
#include "core/VNFiles_OS_Shell.h"
#include "platform/Dialogs.h"

#include <QDateTime>
#include <QString>

#include <algorithm>
#include <map>
#include <new>
#include <utility>

namespace {

// ---- hooks ----

std::string& Own_Clipboard()
{
    // Holds the text when no clipboard hooks are installed, so copy and paste still work within
    // the program.
    static std::string text;
    return text;
}

TSheet_Clipboard& Clipboard()
{
    // Both hooks start empty. Being a local static, the object is built at first use and does not
    // depend on the order in which other files' globals are set up.
    static TSheet_Clipboard clipboard;
    return clipboard;
}

TSheet_Dialogs& Dialogs()
{
    // An entry is empty until it is installed, so callers test it before the call and report
    // through Not_Built when it is missing.
    static TSheet_Dialogs dialogs;
    return dialogs;
}

std::map<int, TCell_Editor>& Editors()
{
    // Keyed by column type. A map keeps its entries in place, so a reference handed out by
    // Cell_Editor survives the adding of other types.
    static std::map<int, TCell_Editor> editors;
    return editors;
}

void Not_Built(const std::string& what) { Sheet_Error(what + " is not built yet."); }

// Column indexes start at 0, so 199 is the last of the 200 columns named in the message below.
constexpr int Last_Paste_Column = 199;
const char* const kColumn_Limit = "This program can only read up to 200 data columns.";

// A number written with the user's thousands separators, in well-formed groups of three, loses
// them; any other text (such as 1,2,3) stays as it is.
std::string Copy_Form(const std::string& text)
{
    const std::string& sep = User_Format.ThousandSeparator;
    if (sep.empty() || text.find(sep) == std::string::npos) return text;
    const std::string t = Trim(text);
    // The sign is stepped over because the group test accepts digits only.
    std::size_t start = (!t.empty() && (t[0] == '-' || t[0] == '+')) ? 1 : 0;
    std::size_t end = t.find(User_Format.DecimalSeparator, start);
    if (end == std::string::npos) end = t.size();
    const std::string whole = t.substr(start, end - start);
    std::size_t pos = 0;
    bool first = true;
    while (true) {
        const std::size_t next = whole.find(sep, pos);
        const std::string group = whole.substr(pos, next == std::string::npos ? std::string::npos : next - pos);
        const bool digits = !group.empty() && std::all_of(group.begin(), group.end(), [](char c) { return c >= '0' && c <= '9'; });
        // The first group may have one to three digits and the later ones exactly three.
        // "12,345.60" has the whole part "12,345" and passes, while "1,23" is returned untouched.
        if (!digits || (first ? group.size() > 3 : group.size() != 3)) return text;
        first = false;
        if (next == std::string::npos) break;
        pos = next + sep.size();
    }
    const std::string stripped = Strip_Thousand_Separators(t);
    double v = 0;
    // The decimals were not looked at above, so the whole text must still parse. "1,234.5x" has
    // good groups but fails here and is copied as it was typed.
    return Try_Text_To_Float_Fmt(stripped, v, User_Format) ? stripped : text;
}

// True when the clipboard text is one value: after its leading tabs and carriage returns, no
// tab and at most one carriage return.
bool Single_Value(const std::string& text)
{
    // Text made up only of tabs and carriage returns counts as one value. The one carriage return
    // allowed further down lets "5\r\n", a single copied cell with its line end, count as one
    // value too.
    const std::size_t first = text.find_first_not_of("\t\r");
    if (first == std::string::npos) return true;
    const std::string rest = text.substr(first);
    return rest.find('\t') == std::string::npos && std::count(rest.begin(), rest.end(), '\r') <= 1;
}

// Lines end at a carriage return together with the character after it.
std::vector<std::string> Clipboard_Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t cr = text.find('\r', pos);
        if (cr == std::string::npos) {
            lines.push_back(text.substr(pos));
            break;
        }
        lines.push_back(text.substr(pos, cr - pos));
        // In "a\r\nb" the return is at 1, so the next line starts at 3. A line end that closes the
        // text adds no empty line, because the position has then reached the size and the loop
        // stops.
        pos = cr + 2;
    }
    return lines;
}

std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> out;
    std::size_t pos = 0;
    while (true) {
        const std::size_t tab = line.find('\t', pos);
        // A line with n tabs gives n + 1 fields, empty ones included, so the columns stay aligned.
        // An empty line still gives one empty field, and pasting it clears the first cell of its
        // row.
        out.push_back(line.substr(pos, tab == std::string::npos ? std::string::npos : tab - pos));
        if (tab == std::string::npos) break;
        pos = tab + 1;
    }
    return out;
}

TDateTime Today_Now()
{
    // The clock is read once; separate readings for date and time could fall on either side of
    // midnight and be a day apart.
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    return Encode_Date(d.year(), d.month(), d.day()) + Encode_Time(t.hour(), t.minute(), t.second(), t.msec());
}

bool Is_Edit_Start_Key(const std::string& key)
{
    if (key.empty()) return false;
    if (key == "+" || key == "-") return true;
    // Decoding the UTF-8 text first lets accented and other non-ASCII letters start an edit, which
    // a test on single bytes would miss.
    const QString q = QString::fromStdString(key);
    return !q.isEmpty() && q.at(0).isLetterOrNumber();
}

}  // namespace

TSheet_Clipboard Set_Sheet_Clipboard(TSheet_Clipboard clipboard)
{
    // The previous hooks are returned, so a caller can put them back later.
    return std::exchange(Clipboard(), std::move(clipboard));
}

// Reading and writing fall back to the program's own text independently, so hooks should be
// installed as a pair. With only one of them, a copy and the next paste would use different
// stores.
std::string Sheet_Clipboard_Text() { return Clipboard().Text ? Clipboard().Text() : Own_Clipboard(); }

bool Set_Sheet_Clipboard_Text(const std::string& text)
{
    if (Clipboard().Set_Text) return Clipboard().Set_Text(text);
    Own_Clipboard() = text;
    return true;
}

TSheet_Dialogs Set_Sheet_Dialogs(TSheet_Dialogs dialogs) { return std::exchange(Dialogs(), std::move(dialogs)); }

const TSheet_Dialogs& Sheet_Dialogs() { return Dialogs(); }

void Set_Cell_Editor(int Column_Type, TCell_Editor editor) { Editors()[Column_Type] = std::move(editor); }

const TCell_Editor& Cell_Editor(int Column_Type)
{
    // An unregistered type gets this shared empty editor. The reference stays valid and the caller
    // only has to test whether the editor is set.
    static const TCell_Editor none;
    const auto it = Editors().find(Column_Type);
    return it == Editors().end() ? none : it->second;
}

std::string Cell_Editor_Name(int Column_Type)
{
    // These names only complete the Not_Built message that Edit_Cell shows when a type has no
    // editor.
    switch (Column_Type) {
    case ctDATE: return "The date dialog";
    case ctLINE: return "The line-properties dialog";
    case ctMERIDIAN: return "The principal meridian dialog";
    case ctPATTERN: return "The pattern dialog";
    case ctRASTERSYM: return "The raster-symbol picker";
    case ctSYMBOL: return "The symbol dialog";
    case ctVNDAT: return "The nested datasheet editor";
    case ctXYZTABLE: return "The table picker";
    default: return "The cell editor";
    }
}

// ---- clipboard ----

std::string TSuperGrid::Copy_Block_Text() const
{
    const TGridRect s = fSelection;
    std::string out;
    for (int r = s.Top; r <= s.Bottom; ++r) {
        for (int c = s.Left; c <= s.Right; ++c) {
            if (c > s.Left) out += '\t';
            out += Copy_Form(Cells(c, r));
        }
        // Every row ends in CR LF, the last one too, which is the form Clipboard_Lines takes
        // apart. A block of two by two gives "1\t2\r\n3\t4\r\n".
        out += "\r\n";
    }
    return out;
}

std::string TSuperGrid::Copy_Titles_Text() const
{
    // With a selection one column wide, all titles from column 2 on are taken. Only a wider
    // selection limits the copy to its own columns.
    int first = 2, last = fColCount - 1;
    if (fSelection.Right > fSelection.Left) {
        first = fSelection.Left;
        last = fSelection.Right;
    }
    std::string out;
    for (int c = first; c <= last; ++c) {
        if (c > first) out += '\t';
        out += Cells(c, 0);
    }
    return out + "\r\n";
}

void TSuperGrid::Copy_Block()
{
    bool copied = false;
    try {
        // A copy can fail in two ways, by a refusal from the clipboard hook or by running out of
        // memory while the text is built. Both end in the same message.
        copied = Set_Sheet_Clipboard_Text(Copy_Block_Text());
    } catch (const std::bad_alloc&) {
        copied = false;
    }
    if (!copied) Sheet_Error("The selection is too large to be copied.");
}

void TSuperGrid::Copy_All()
{
    Select_All();
    Copy_Block();
}

void TSuperGrid::Cut_Block()
{
    Copy_Block();
    const TGridRect s = fSelection;
    for (int r = s.Top; r <= s.Bottom; ++r)
        for (int c = s.Left; c <= s.Right; ++c) Set_Cell(c, r, "");
    Renew(false, true, s.Left, s.Top, true);
}

void TSuperGrid::Cut_All()
{
    Select_All();
    Cut_Block();
}

void TSuperGrid::Copy_Titles() { Set_Sheet_Clipboard_Text(Copy_Titles_Text()); }

void TSuperGrid::Paste() { Paste_Text(Sheet_Clipboard_Text()); }

void TSuperGrid::Paste_All()
{
    // The selection now starts at column 2 of the first data row, so a table is pasted from there,
    // and a single value fills every data cell when there is more than one.
    Select_All();
    Paste();
}

void TSuperGrid::Paste_Titles() { Paste_Titles_Text(Sheet_Clipboard_Text()); }

void TSuperGrid::Paste_Text(const std::string& text)
{
    if (text.empty()) return;
    // A copy, so the starting cell stays fixed while rows are added and cells are written.
    const TGridRect s = fSelection;
    // Three cases follow. A table is laid out from the top left cell whatever the size of the
    // block, one value goes into a single selected cell, and one value is repeated over a larger
    // block.
    if (!Single_Value(text)) {
        bool over_limit = false;
        if (Host) Host->Set_Grid_Visible(false);
        {
            // The inner braces end this scope before the grid is shown again and Renew runs;
            // inside the scope the notifications to Host would be dropped.
            TSuperGrid_Reset_Scope scope(*this, fResetDepth);
            const std::vector<std::string> lines = Clipboard_Lines(text);
            for (std::size_t k = 0; k < lines.size(); ++k) {
                // Rows are added as the lines need them. Five lines pasted at row 8 of a sheet
                // with 10 rows reach row 12, so three rows are added.
                const int row = s.Top + static_cast<int>(k);
                while (row >= RowCount()) Grow_Rows(1);
                const std::vector<std::string> fields = Fields(lines[k]);
                for (std::size_t j = 0; j < fields.size(); ++j) {
                    const int col = s.Left + static_cast<int>(j);
                    // This test must come before the next one. In a sheet with 200 columns, index
                    // 200 meets both, and the other order would drop the field without the
                    // message. In a narrower sheet the loop stops at the sheet's edge first.
                    if (col > Last_Paste_Column) {
                        over_limit = true;
                        break;
                    }
                    if (col >= fColCount) break;
                    Set_Cell(col, row, fields[j]);
                }
            }
        }
        if (Host) Host->Set_Grid_Visible(true);
        if (over_limit) Sheet_Error(kColumn_Limit);
    } else if (s.Left == s.Right && s.Top == s.Bottom) {
        Set_Cell(s.Left, s.Top, Trim(text));
    } else {
        std::string v = Trim(text);
        // Trim only cleans the ends; tabs and line breaks inside the value go here, so that each
        // cell receives a single line.
        v.erase(std::remove_if(v.begin(), v.end(), [](char c) { return c == '\t' || c == '\r' || c == '\n'; }),
                v.end());
        // A value that comes out blank leaves the block as it is, whereas the single-cell case
        // above does write a blank.
        if (!v.empty())
            for (int r = s.Top; r <= s.Bottom; ++r)
                for (int c = s.Left; c <= s.Right; ++c) Set_Cell(c, r, v);
    }
    FModified = true;
    Renew(false, false, s.Left, s.Top, true);
}

void TSuperGrid::Paste_Titles_Text(const std::string& text)
{
    if (text.empty()) return;
    const TGridRect s = fSelection;
    if (Single_Value(text)) {
        // One title goes to the first selected column, even when the selection is wider.
        Set_Cell(s.Left, 0, Trim(text));
    } else {
        // Only the first line is used as titles; later lines of the clipboard are ignored.
        const std::size_t end = text.find_first_of("\r\n");
        const std::vector<std::string> titles = Fields(text.substr(0, end));
        const int wanted = static_cast<int>(titles.size()) + 2;
        if (fColCount < wanted) SetColCount(std::min(wanted, Max_Columns));
        // The same rule as in Copy_Titles_Text: a selection wider than one column sets the start,
        // otherwise the titles begin at column 2.
        const int start = s.Right > s.Left ? s.Left : 2;
        for (std::size_t i = 0; i < titles.size(); ++i) Set_Cell(start + static_cast<int>(i), 0, titles[i]);
    }
    FModified = true;
    if (Host && fResetDepth == 0) Host->Columns_Changed();
}

// ---- blocks ----

void TSuperGrid::Delete_Block()
{
    const TGridRect s = fSelection;
    for (int r = s.Top; r <= s.Bottom; ++r)
        for (int c = s.Left; c <= s.Right; ++c) Set_Cell(c, r, "");
    FModified = true;
    Renew(false, true, s.Left, s.Top, true);
}

void TSuperGrid::Select_All()
{
    // Row numbers, the "Use" column and the fixed rows stay outside. The cursor is not moved, so
    // it may lie outside the new selection, which Is_Symbol_Block checks for.
    fSelection = {2, fFixedRows, fColCount - 1, RowCount() - 1};
    if (Host && fResetDepth == 0) Host->Repaint();
}

std::vector<double> TSuperGrid::Block_Values() const
{
    std::vector<double> values;
    const TGridRect s = fSelection;
    for (int r = s.Top; r <= s.Bottom; ++r) {
        if (!RowEnabled(r)) continue;
        for (int c = s.Left; c <= s.Right; ++c) {
            double v = 0;
            // Cells that do not parse are left out and do not become zero, so the result can be
            // shorter than the block. Values come row by row, and rows switched off are skipped.
            if (Try_Text_To_Float(Cells(c, r), v)) values.push_back(v);
        }
    }
    return values;
}

void TSuperGrid::Block_Stats()
{
    // The block goes to the clipboard first, so its former contents are replaced even when no
    // statistics window is installed.
    Copy_Block();
    if (!Dialogs().Show_Block_Stats) return Not_Built("The block statistics window");
    Dialogs().Show_Block_Stats(Block_Values());
}

// ---- the data-filling utility ----

void TSuperGrid::Data_Fill()
{
    if (!Dialogs().Data_Fill) return Not_Built("The data-filling dialog");
    // The selected columns are only the dialog's starting values. It may change them, and a false
    // result means that nothing is filled.
    int left = fSelection.Left, right = fSelection.Right, decimals = 0;
    bool fill_left = false, fill_right = false;
    if (!Dialogs().Data_Fill(*this, left, right, decimals, fill_left, fill_right)) return;
    Data_Fill(left, right, decimals, fill_left, fill_right);
}

int TSuperGrid::Data_Fill(int Leftmost, int Rightmost, int Decimals, bool Fill_Blank_Left, bool Fill_Blank_Right)
{
    if (Leftmost > Rightmost) std::swap(Leftmost, Rightmost);
    if (Leftmost < 2 || Rightmost >= fColCount) {
        Sheet_Warning("Sorry ... only the data columns right of the \"Use\" column can be filled.");
        // -1 means the range was refused. A result of 0 or more is the number of blanks left
        // because of a text neighbour.
        return -1;
    }
    int unfilled = 0;
    if (Host) Host->Set_Grid_Visible(false);
    {
        TSuperGrid_Reset_Scope scope(*this, fResetDepth);
        for (int r = fFixedRows; r < RowCount(); ++r) {
            if (!RowEnabled(r)) continue;
            // Reads the sheet as it stands now, so cells written by the edge fills count as filled
            // in the steps after them.
            auto filled = [&](int c) { return !Cells(c, r).empty(); };
            // Blanks before the first filled cell take its value: with 5 as the first value in
            // column 4 and Leftmost 2, columns 2 and 3 become 5. A row with no value in the range
            // stays blank.
            if (Fill_Blank_Left) {
                int f = Leftmost;
                while (f <= Rightmost && !filled(f)) ++f;
                if (f <= Rightmost)
                    for (int c = Leftmost; c < f; ++c) Set_Cell(c, r, Cells(f, r));
            }
            // The mirror image, from the last filled cell to Rightmost.
            if (Fill_Blank_Right) {
                int l = Rightmost;
                while (l >= Leftmost && !filled(l)) --l;
                if (l >= Leftmost)
                    for (int c = l + 1; c <= Rightmost; ++c) Set_Cell(c, r, Cells(l, r));
            }
            // The two outer columns are left out because a gap here needs a filled cell on each
            // side.
            for (int c = Leftmost + 1; c < Rightmost; ++c) {
                if (filled(c)) continue;
                TNeighbor left, right;
                for (int k = c - 1; k >= Leftmost && !left.Defined; --k)
                    if (filled(k)) left = {true, k, Cells(k, r), 0};
                for (int k = c + 1; k <= Rightmost && !right.Defined; ++k)
                    if (filled(k)) right = {true, k, Cells(k, r), 0};
                // A gap open at one end of the range stays blank when the fill for that side was
                // not asked for. It is not counted as unfilled.
                if (!left.Defined || !right.Defined) continue;
                const bool numbers =
                    Try_Text_To_Float(left.St, left.Value) && Try_Text_To_Float(right.St, right.Value);
                if (!numbers) {
                    // A text neighbour gives no value to blend: the gap stays for the user.
                    unfilled += right.Column - left.Column - 1;
                } else {
                    for (int k = left.Column + 1; k < right.Column; ++k) {
                        // Each neighbour weighs by the inverse square of its distance. With 10 in
                        // column 3 and 40 in column 6, column 4 gets (10/1 + 40/4) / (1 + 1/4) =
                        // 16 and column 5 gets 34. Both distances are at least 1, so nothing
                        // divides by zero.
                        const double dl = k - left.Column, dr = right.Column - k;
                        const double v = (left.Value / (dl * dl) + right.Value / (dr * dr)) /
                                         (1 / (dl * dl) + 1 / (dr * dr));
                        Set_Cell(k, r, Float_To_Text_Fmt(v, Decimals, User_Format));
                    }
                }
                // Continues at the right neighbour, so a gap is handled once. Without this jump, a
                // gap of two cells beside a text would add 2 twice to unfilled.
                c = right.Column - 1;
            }
        }
    }
    if (Host) Host->Set_Grid_Visible(true);
    Renew(true, true, Leftmost, fFixedRows, true);
    if (unfilled > 0)
        Sheet_Warning(std::to_string(unfilled) +
                      " blank cell(s) were left unfilled because a neighbouring cell does not hold a number.");
    return unfilled;
}

// ---- rows and columns ----

void TSuperGrid::Delete_Columns()
{
    if (!Dialogs().Delete_Columns) return Not_Built("The delete-columns dialog");
    // The selected columns are offered as a start. The dialog may return them in either order,
    // which the swap puts right before the range is checked.
    int first = fSelection.Left, last = fSelection.Right;
    if (!Dialogs().Delete_Columns(*this, first, last)) return;
    if (first > last) std::swap(first, last);
    if (first < 2 || last < 2) {
        Sheet_Warning("Sorry ... you cannot delete the \"Use\" column.");
        return;
    }
    if (Host) Host->Set_Grid_Visible(false);
    Delete_Columns(first, last);
    if (Host) Host->Set_Grid_Visible(true);
    Renew(true, true, first, fFixedRows, true);
}

void TSuperGrid::Delete_Rows()
{
    if (!Dialogs().Delete_Rows) return Not_Built("The delete-rows dialog");
    int first = fSelection.Top, last = fSelection.Bottom;
    if (!Dialogs().Delete_Rows(*this, first, last)) return;
    Delete_Rows(first, last);
}

void TSuperGrid::Delete_Rows(int First, int Last)
{
    if (First > Last) std::swap(First, Last);
    // Clamping protects the fixed rows and the end of the sheet. With two fixed rows, a request
    // for rows 0 to 3 deletes 2 and 3, and a range wholly outside the data deletes nothing.
    First = std::max(First, fFixedRows);
    Last = std::min(Last, RowCount() - 1);
    if (First > Last) return;
    {
        TSuperGrid_Reset_Scope scope(*this, fResetDepth);
        const int n = Last - First + 1;
        fRows.erase(fRows.begin() + First, fRows.begin() + Last + 1);
        // One blank data row always remains, so the cursor has a row to stand on after everything
        // is deleted.
        if (RowCount() < fFixedRows + 1) fRows.resize(static_cast<std::size_t>(fFixedRows + 1));
        // Heights are stored by row number and must move with their rows. After rows 3 to 5 are
        // deleted, the height of row 8 belongs to row 5, that of row 4 is dropped and that of row
        // 2 stays.
        std::map<int, int> heights;
        for (const auto& [r, h] : fRowHeights)
            if (r < First || r > Last) heights[r > Last ? r - n : r] = h;
        fRowHeights.swap(heights);
        fRow = std::min(fRow, RowCount() - 1);
        // The old block may reach past the new end, so the selection shrinks to the cursor once
        // the cursor is back in range.
        fSelection = {fCol, fRow, fCol, fRow};
    }
    Renew(false, true, 1, First, true);
}

bool TSuperGrid::Insert_Column(int ACol, bool Silent)
{
    if (!Silent) {
        if (!Dialogs().Insert_Column) {
            Not_Built("The insert-column dialog");
            return false;
        }
        // The caller's ACol counts only in a silent call; otherwise the dialog starts from the
        // cursor column and decides.
        ACol = fCol;
        if (!Dialogs().Insert_Column(*this, ACol)) return false;
    }
    if (ACol <= 1) {
        Sheet_Warning("Sorry ... you cannot insert a column to the left of the \"Use\" column.");
        return false;
    }
    if (ACol >= fColCount) return false;
    // Below 200 columns the sheet becomes wider. At 200 the width stays and the last column gives
    // way. Its title and unit are not looked at in the check, so they alone do not prevent the
    // insertion.
    const bool grows = fColCount < 200;
    if (!grows) {
        // The last column would fall off the sheet: refuse while it holds data.
        for (int r = fFixedRows; r < RowCount(); ++r)
            if (r != Units_Row && !Cells(fColCount - 1, r).empty()) {
                Sheet_Error(kColumn_Limit);
                return false;
            }
    }
    {
        TSuperGrid_Reset_Scope scope(*this, fResetDepth);
        // The count must grow before the rows are shifted, because the trimming below measures
        // them against it.
        if (grows) Set_Col_Count_Silent(fColCount + 1);
        for (int r = 0; r < RowCount(); ++r) {
            TRowCells& row = Row_Storage(r);
            // Rows store their cells from column 1 on, so column ACol is at ACol - 1. A row that
            // ends before that place has nothing to shift.
            const auto at = static_cast<std::size_t>(ACol - 1);
            if (row.size() <= at) continue;
            row.insert(row.begin() + static_cast<std::ptrdiff_t>(at), std::string());
            // Cuts off the cell pushed past the last column when the sheet could not grow. Blank
            // cells at the end are then removed, so rows stay as short as their contents.
            if (row.size() > static_cast<std::size_t>(fColCount - 1)) row.resize(static_cast<std::size_t>(fColCount - 1));
            while (!row.empty() && row.back().empty()) row.pop_back();
        }
        // The new column takes over the alignment of the column it displaces, while its type, unit
        // and width return to defaults.
        const TAlignment kept = ColAlign[static_cast<std::size_t>(ACol)];
        // Runs from right to left so that each column is read before it is overwritten. Inserting
        // at 3 in a sheet grown to 6 columns copies 4 to 5, then 3 to 4.
        for (int c = fColCount - 1; c > ACol; --c) {
            const auto d = static_cast<std::size_t>(c);
            ColType[d] = ColType[d - 1];
            ColUnit[d] = ColUnit[d - 1];
            ColAlign[d] = ColAlign[d - 1];
            fColWidths[d] = fColWidths[d - 1];
            // A title that only numbered the column follows it to its new place.
            if (Cells(c, 0) == std::to_string(c - 1)) Set_Cell(c, 0, std::to_string(c));
        }
        const auto n = static_cast<std::size_t>(ACol);
        fColWidths[n] = Default_Col_Width;
        ColType[n] = ctTEXT;
        ColUnit[n] = Units_Undefined;
        ColAlign[n] = kept;
        Set_Cell(ACol, 0, std::to_string(ACol));
    }
    Renew(true, true, ACol, fFixedRows, true);
    return true;
}

void TSuperGrid::Insert_Rows()
{
    if (!Dialogs().Insert_Rows) return Not_Built("The insert-rows dialog");
    // Offers as many new rows as are selected, placed at the top of the selection.
    int position = fSelection.Top, count = fSelection.Bottom - fSelection.Top + 1;
    if (!Dialogs().Insert_Rows(*this, position, count)) return;
    Insert_Rows(position, count);
    Renew(false, false, FixedCols(), position, true);
}

void TSuperGrid::Go_Row()
{
    if (!Dialogs().Go_Row) return Not_Built("The go-to-row dialog");
    int row = fRow;
    if (!Dialogs().Go_Row(*this, row)) return;
    // A row outside the data goes to the nearest data row: with 2 fixed rows and 10 rows in all, 0
    // leads to row 2 and 50 to row 9.
    Move_Cursor(fCol, std::clamp(row, fFixedRows, RowCount() - 1));
}

// ---- keys and mouse ----

bool TSuperGrid::Is_Symbol_Block() const
{
    const TGridRect s = fSelection;
    // A single cell is not a block, and the cursor must lie inside the selection because its
    // column decides the type. The bounds are tested before ColType is indexed.
    if (s.Left == s.Right && s.Top == s.Bottom) return false;
    if (fCol < s.Left || fCol > s.Right || fRow < s.Top || fRow > s.Bottom) return false;
    if (fRow < fFixedRows || fCol < 2 || fCol >= fColCount || fCol > Max_Columns) return false;
    const int type = ColType[static_cast<std::size_t>(fCol)];
    return type == ctRASTERSYM || type == ctSYMBOL;
}

bool TSuperGrid::Has_Ellipsis() const
{
    // The clamp keeps the index valid even when the cursor is in column 0. The listed types show
    // no button; every other type does.
    switch (Normal_Column_Type(ColType[static_cast<std::size_t>(std::clamp(fCol, 1, Max_Columns))])) {
    case ctDENSITY:
    case ctMASS:
    case ctSTATUS:
    case ctTEXT:
    case ctXY:
    case ctZVALUE: return false;
    default: return true;
    }
}

TSuperGrid::TEdit_Action TSuperGrid::Key_Press(const std::string& Key, bool Editor_Open)
{
    TEdit_Action action = eaNone;
    const int type = Normal_Column_Type(ColType[static_cast<std::size_t>(std::clamp(fCol, 1, Max_Columns))]);
    // Leaves before the status update and without touching the grid mode.
    if (Key == "\t") return eaNone;
    if (Is_Edit_Start_Key(Key)) {
        if (!Editor_Open) {
            Set_Grid_Mode(rgmSingle);
            action = Edit_Cell();
        }
        // Set even when the editor is already open, because the typed character then changes its
        // text without passing through Edit_Cell.
        FModified = true;
    } else if (Key == "\r") {
        // In a text column Enter adds a row when the cursor is on the last one and does nothing
        // elsewhere. In other columns it starts the cell's own editor.
        if (type == ctTEXT) {
            if (fRow == RowCount() - 1) {
                Add_Row();
                if (Host && fResetDepth == 0) Host->Take_Focus();
            }
        } else {
            action = Edit_Cell();
        }
    } else if (Key == " " && fSelection.Left == 1 && fSelection.Right == 1) {
        // The space bar switches rows only when the selection lies wholly in column 1. Starting at
        // fFixedRows leaves the headings out.
        for (int r = std::max(fSelection.Top, fFixedRows); r <= fSelection.Bottom; ++r) User_Toggle_Row(r);
    }
    Update_Status(true, true, false);
    return action;
}

bool TSuperGrid::Key_Down_Before(char key, bool Shift, bool Ctrl, bool Alt)
{
    // A symbol block is edited here, in the grid mode it was selected in; Key_Down_After would
    // first switch to rgmSingle.
    if (key == 'F' && !Ctrl && !Alt && Is_Symbol_Block()) {
        Edit_Cell();
        return true;
    }
    // Shift changes between the single and selection modes. With Ctrl held the mode stays, and a
    // mode other than these two is never changed here.
    if (!Ctrl) {
        if (Shift && fGrid_Mode == rgmSingle)
            Set_Grid_Mode(rgmSelection);
        else if (!Shift && fGrid_Mode == rgmSelection)
            Set_Grid_Mode(rgmSingle);
    }
    return false;
}

TSuperGrid::TEdit_Action TSuperGrid::Key_Down_After(char key, bool Editor_Open)
{
    if (key == 'F') {
        Set_Grid_Mode(rgmSingle);
        return Edit_Cell();
    }
    if (key == 'E' && !Editor_Open) Set_Grid_Mode(rgmSelection);
    return eaNone;
}

TSuperGrid::TEdit_Action TSuperGrid::Mouse_Double_Click()
{
    Set_Grid_Mode(rgmSingle);
    return Edit_Cell();
}

void TSuperGrid::Mouse_Up(int ACol, int ARow, bool Right_Button)
{
    if (Right_Button) return;
    switch (Cell_Type(ACol, ARow)) {
    case Status_Title_Cell:
    case Title_Cell:
    case Units_Cell:
        // The mode changes before the cursor and selection are written, so nothing Host does on
        // the mode change can overwrite them.
        Set_Grid_Mode(rgmSelection);
        fCol = ACol;
        fRow = fFixedRows;
        fSelection = {ACol, fFixedRows, ACol, RowCount() - 1};
        if (On_Column_Highlight) On_Column_Highlight();
        if (Host && fResetDepth == 0) Host->Repaint();
        break;
    case Row_Number_Cell:
        Set_Grid_Mode(rgmSelection);
        fRow = ARow;
        fCol = 1;
        // Starts at column 1, so the "Use" cell belongs to a selected row, unlike the block made
        // by Select_All.
        fSelection = {1, ARow, fColCount - 1, ARow};
        if (Host && fResetDepth == 0) Host->Repaint();
        break;
    case Data_Cell:
        // Only a click on a single cell of column 1 switches the row. A drag over several cells
        // that ends there leaves it alone.
        if (ACol != 1 || fSelection.Left != fSelection.Right || fSelection.Top != fSelection.Bottom) return;
        User_Toggle_Row(ARow);
        break;
    default: return;
    }
    Update_Status(true, true, false);
    if (Host && fResetDepth == 0) Host->Take_Focus();
}

void TSuperGrid::Mouse_Move(int ACol, int ARow, bool Left_Button)
{
    if (!Left_Button || fGrid_Mode != rgmSingle) return;
    const TGridRect s = fSelection;
    // Moving within the selected cells changes nothing, so a slight movement during a click does
    // not start a selection.
    if (ACol >= s.Left && ACol <= s.Right && ARow >= s.Top && ARow <= s.Bottom) return;
    Set_Grid_Mode(rgmSelection);
}

TSuperGrid::TEdit_Action TSuperGrid::Edit_Cell()
{
    // Must come first, since the code below uses the cursor as an index. Column 0 and the fixed
    // rows are not editable.
    if (fCol < 1 || fCol >= fColCount || fRow < fFixedRows || fRow >= RowCount()) return eaNone;
    // Without a symbol block this is the cursor cell alone, so write_block serves both cases.
    const TGridRect block = Is_Symbol_Block() ? fSelection : TGridRect{fCol, fRow, fCol, fRow};
    // Kept for the comparison at the end, which decides whether the sheet counts as modified.
    Original_Value = Cells(fCol, fRow);
    const int type = Normal_Column_Type(ColType[static_cast<std::size_t>(fCol)]);
    auto focus = [&] {
        if (Host && fResetDepth == 0) Host->Take_Focus();
    };
    // The text goes in as the starting value and comes back as the result. A missing editor is
    // reported and gives false, so callers treat it as a refusal.
    auto ask = [&](std::string& text) {
        const TCell_Editor& editor = Cell_Editor(type);
        if (!editor) {
            Not_Built(Cell_Editor_Name(type));
            return false;
        }
        return editor(*this, text);
    };
    // Symbol editors apply their result to the cells of the block of the same column type.
    auto write_block = [&](const std::string& text) {
        // Tracks changes itself because the comparison at the end sees the cursor cell only, while
        // the other cells of a block may be the ones that changed. Columns of another type inside
        // the block are skipped.
        bool changed = false;
        for (int r = block.Top; r <= block.Bottom; ++r)
            for (int c = block.Left; c <= block.Right; ++c)
                if (ColType[static_cast<std::size_t>(c)] == type && Cells(c, r) != text) {
                    Set_Cell(c, r, text);
                    changed = true;
                }
        if (changed) {
            FModified = true;
            if (Host && fResetDepth == 0) Host->Repaint();
        }
    };
    switch (type) {
    case ctCOLOR: {
        int color = Text_To_Int_Def(Original_Value, 0);
        TDialogQuestion q;
        q.Kind = TDialogKind::dkColor;
        q.Color = color;
        const TDialogAnswer a = Ask_Dialog(q);
        if (a.ModalResult == mrOk) color = a.Color;
        Set_Cell(fCol, fRow, std::to_string(color));
        focus();
        break;
    }
    case ctDATE: {
        const std::string text = Trim(Original_Value);
        TDateTime value = Today_Now();
        // A blank cell starts at the present moment without a question. Text that is not a date
        // needs the user's consent first, and value is then set anew because the failed parse may
        // have altered it.
        if (!text.empty() && !Try_Text_To_DateTime_Fmt(text, value, NumericFormat)) {
            const std::string error = "'" + text + "' is not a valid date and time";
            if (Message_Dlg(error + "\r\n  Do you want to continue?", mtConfirmation, mbYesNo) != mrYes) return eaNone;
            value = Today_Now();
        }
        // The date editor exchanges a number in invariant form, so the user's decimal separator
        // and date format play no part until the result is written.
        std::string number = Float_To_Invariant_Text(value);
        if (ask(number)) {
            double chosen = 0;
            if (Try_Val_Text_To_Float(number, chosen)) Set_Cell(fCol, fRow, DateTime_To_Text(chosen, NumericFormat));
            focus();
        }
        break;
    }
    case ctFILE:
    case ctIMAGE: {
        TOpenDialog d;
        d.Filter = type == ctFILE
                       ? "All Files (*.*)|*.*"
                       : "All Raster Images|*.bmp;*.jpg;*.jpeg;*.tif;*.tiff;*.png|Bitmap (*.bmp)|*.bmp|JPEG Interchange "
                         "Format (*.jpeg,*.jpg)|*.jpeg;*.jpg|Portable Network Graphic (*.png)|*.png|Targa "
                         "(*.tga)|*.tga|Tagged Image File Format (*.tiff,*.tif)|*.tiff;*.tif|All Files (*.*)|*.*";
        d.Options = ofFileMustExist;
        d.InitialDir = Project_Folder();
        d.FileName = Original_Value;
        if (d.Execute()) {
            const std::string folder = Include_Trailing_Separator(Extract_File_Path(d.FileName));
            // A file directly in the project folder is stored by name alone; one in a subfolder or
            // elsewhere keeps its full path. Both sides get a trailing separator so that the same
            // folder compares equal.
            const bool in_project = !Project_Folder().empty() && Same_Text(folder, Include_Trailing_Separator(Project_Folder()));
            Set_Cell(fCol, fRow, in_project ? Extract_File_Name(d.FileName) : d.FileName);
        }
        break;
    }
    case ctHYPERLINK: Open_Hyperlink(Original_Value); break;
    case ctLINE:
    case ctPATTERN:
    case ctXYZTABLE:
    case ctVNDAT: {
        std::string text = Original_Value;
        if (ask(text)) Set_Cell(fCol, fRow, text);
        focus();
        break;
    }
    case ctMERIDIAN: {
        // The value passes through an integer both ways, so text that is not a number reaches the
        // editor, or the cell, as 0.
        std::string text = std::to_string(Text_To_Int_Def(Original_Value, 0));
        if (ask(text)) Set_Cell(fCol, fRow, std::to_string(Text_To_Int_Def(text, 0)));
        break;
    }
    case ctPICKLIST: {
        std::string value = Original_Value;
        // The column's title selects the list, so renaming the column can change which choices are
        // offered.
        if (Choose_Pick_List_Item(Cells(fCol, 0), value)) Set_Cell(fCol, fRow, value);
        break;
    }
    case ctRASTERSYM: {
        // The editor is given the number but must return a file name. "0001.bmp" has its dot at 4,
        // "0001" becomes 1, and the cells receive "1".
        std::string text = std::to_string(Text_To_Int_Def(Original_Value, 0));
        if (!ask(text)) break;
        const std::size_t dot = text.find('.');
        if (dot == std::string::npos) {
            Sheet_Error("Invalid filename for raster symbol.  Expecting a name such as '0001.bmp'");
            break;
        }
        write_block(std::to_string(Text_To_Int_Def(text.substr(0, dot), 0)));
        break;
    }
    case ctSTATUS: User_Toggle_Row(fRow); break;
    case ctSYMBOL: {
        std::string text = Original_Value;
        if (ask(text)) write_block(text);
        focus();
        break;
    }
    default:
        // Types without a dialog are edited in place. Nothing has been written yet, so this
        // returns before the comparison below and leaves the opening of the editor to the caller.
        Set_Grid_Mode(rgmSingle);
        Original_Value = Cells(fCol, fRow);
        return eaOpen_Editor;
    }
    if (Cells(fCol, fRow) != Original_Value) FModified = true;
    return eaNone;
}
