// The sheet's side of showing and moving: selection-driven growth, the status strip, column
// width fitting, selection modes and cursor jumps. The window does the drawing.

#include "datasheet/SuperGrid_Core.h"
#include "datasheet/SuperGrid_Private.h"

#include "platform/Dialogs.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <algorithm>

// Messages go to Devavu when it is set and otherwise to a message box. The rest keeps the sheet's
// size, widths, selection mode and status strip in step with the cursor. Selecting a cell may
// first grow the sheet, then refreshes the strip and takes the focus. Host measures text and
// receives the notifications, which are dropped while fResetDepth is above zero, so code that
// changes many cells must refresh once at its end.
void Sheet_Error(const std::string& text)
{
    if (Devavu)
        Devavu_Error(text, 0);
    else
        Message_Dlg(text, mtError, {mbOK});
}

void Sheet_Warning(const std::string& text)
{
    if (Devavu)
        Devavu_Warning(text, 0);
    else
        Message_Dlg(text, mtWarning, {mbOK});
}

void Sheet_Log(const std::string& line) { Current_Logger->Add(line); }

bool TSuperGrid::SelectCell(int ACol, int ARow)
{
    // Judged before the growth below, so a cell outside the present sheet is refused even if the
    // added row or column would have contained it.
    const bool accept = ACol >= FixedCols() && ACol < fColCount && ARow >= fFixedRows && ARow < RowCount();
    Check_Cols(ACol);
    Check_Rows(ARow);
    Update_Status(true, true, false);
    if (Host && fResetDepth == 0) Host->Take_Focus();
    return accept;
}

void TSuperGrid::Check_Cols(int ACol)
{
    if (ACol != fColCount - 1 || !Auto_Column_Add || fColCount >= 200) return;
    // The old count is also the zero-based index of the column about to be added.
    const int added = fColCount;
    SetColCount(fColCount + 1);
    Set_Cell(added, 0, std::to_string(added - 1));
}

void TSuperGrid::Check_Rows(int ARow)
{
    if (ARow == RowCount() - 1 && Auto_Row_Add) {
        Grow_Rows(1);
        Update_Status(false, true, true);
    }
    if (Host) {
        // Runs after any growth, so the new row number counts too. The column gets one and a half
        // times the number's width, for example 41 gives 61, and is never narrowed here.
        const int wanted = Host->Text_Width(std::to_string(RowCount())) * 3 / 2;
        if (ColWidths(0) < wanted) Set_Col_Width(0, wanted);
    }
}

void TSuperGrid::Update_Status(bool Update_Col, bool Update_Row, bool Update_TtlRows)
{
    if (!Host || fResetDepth > 0) return;
    // A part that was not asked for stays empty, which keeps it distinct from a real zero.
    std::optional<int> col, row, rows;
    if (Update_Col) col = fCol - FixedCols();
    if (Update_Row) row = fRow - fFixedRows + 1;
    if (Update_TtlRows) rows = RowCount() - fFixedRows;
    Host->Show_Status(col, row, rows);
}

void TSuperGrid::Widen_Columns_To_Contents()
{
    if (!Host) return;
    constexpr int Sampled_Rows = 1000, Widest = 500;
    // At least one letter of margin remains even when Cell_Margin is negative; a Cell_Margin of 2
    // gives "AAA".
    const std::string margin(static_cast<std::size_t>(std::max(Cell_Margin, 0) + 1), 'A');
    // Only the fixed rows and the first 1000 data rows are measured, which bounds the time spent
    // on long sheets.
    const int last = std::min(RowCount(), fFixedRows + Sampled_Rows);
    bool changed = false;
    for (int c = 2; c < fColCount; ++c) {
        int widest = 0;
        for (int r = 0; r < last; ++r) {
            const std::string& text = Cells(c, r);
            if (text.empty()) continue;
            const std::string line = text.substr(0, text.find_first_of("\r\n"));
            widest = std::max(widest, Host->Text_Width(line + margin));
        }
        // A measured 300 gives 304 and 498 gives 500. Columns already wider keep their width.
        const int width = std::min(widest + 4, Widest);
        if (width > fColWidths[static_cast<std::size_t>(c)]) {
            fColWidths[static_cast<std::size_t>(c)] = width;
            changed = true;
        }
    }
    if (changed && fResetDepth == 0) Host->Columns_Changed();
}

void TSuperGrid::Optimize()
{
    Set_Default_Row_Height(fDefaultRowHeight);
    const std::string margin(static_cast<std::size_t>(std::max(Cell_Margin, 0) + 1), 'A');
    const int first_row = Read_Opt_Bool("SYS", "DATASHEET_AUTOWIDTH_INCLUDE_TITLE", false) ? 0 : fFixedRows;
    for (int c = 1; c < fColCount; ++c) {
        int widest = 0;
        for (int r = first_row; r < RowCount(); ++r) {
            const std::string& text = Cells(c, r);
            if (text.empty()) continue;
            if (Host) widest = std::max(widest, Host->Text_Width(text + margin));
            const auto cr = text.find('\r');
            const auto lf = text.find('\n');
            // A break at the very start does not count. Taking the larger count keeps a CR LF pair
            // from counting twice: "a\r\nb" needs two lines.
            if ((cr != std::string::npos && cr > 0) || (lf != std::string::npos && lf > 0)) {
                const auto crs = std::count(text.begin(), text.end(), '\r');
                const auto lfs = std::count(text.begin(), text.end(), '\n');
                fRowHeights[r] = static_cast<int>(std::max(crs, lfs) + 1) * fDefaultRowHeight;
            }
        }
        // Unlike Widen_Columns_To_Contents this can also narrow a column. A measured 350 gives
        // 354, but 351 jumps to 500.
        int width = widest + 4;
        if (widest > 350)
            width = 500;
        else if (widest < Default_Col_Width)
            width = Default_Col_Width;
        fColWidths[static_cast<std::size_t>(c)] = width;
    }
    // Replaces the width that the loop worked out for column 1.
    fColWidths[1] = 24;
    if (Host && fResetDepth == 0) {
        Host->Columns_Changed();
        Host->Row_Heights_Changed();
    }
    Renew(true, true, FixedCols(), FixedRows(), true);
    Update_Status(true, true, true);
}

void TSuperGrid::Set_Grid_Mode(TGridMode Value)
{
    if (Value == fGrid_Mode) return;
    fGrid_Mode = Value;
    if (Host && fResetDepth == 0) Host->Grid_Mode_Changed();
}

void TSuperGrid::Go_Home() { Move_Cursor(FixedCols(), fFixedRows); }

void TSuperGrid::Go_First_Row() { Move_Cursor(fCol, fFixedRows); }

void TSuperGrid::Go_Last_Row() { Move_Cursor(fCol, RowCount() - 1); }
