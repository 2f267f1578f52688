#pragma once
// What the sheet's editing commands need from the windows: the clipboard, the row and column
// dialogs and the cell editors of the column types. The sheet itself never opens a window:
// the datasheet's ui library installs these at start-up (Install_Datasheet_UI). A dialog or
// editor nobody installed reports "<dialog> is not built yet." and changes nothing.
//
// Without an installed clipboard the sheet keeps its own clipboard text, so commands run in
// batch copy and paste among themselves.

#include <functional>
#include <string>
#include <vector>

class TSuperGrid;

struct TSheet_Clipboard {
    std::function<std::string()> Text;
    // False when the text could not be handed over (the clipboard stays unchanged).
    std::function<bool(const std::string&)> Set_Text;
};
TSheet_Clipboard Set_Sheet_Clipboard(TSheet_Clipboard clipboard);
std::string Sheet_Clipboard_Text();
bool Set_Sheet_Clipboard_Text(const std::string& text);

// The row and column dialogs: true with the answers on OK. Columns are grid columns, rows
// grid rows.
struct TSheet_Dialogs {
    std::function<bool(const TSuperGrid&, int& Leftmost, int& Rightmost, int& Decimals, bool& Fill_Left,
                       bool& Fill_Right)>
        Data_Fill;
    std::function<bool(const TSuperGrid&, int& Column)> Insert_Column;
    std::function<bool(const TSuperGrid&, int& First, int& Last)> Delete_Columns;
    std::function<bool(const TSuperGrid&, int& First, int& Last)> Delete_Rows;
    std::function<bool(const TSuperGrid&, int& Position, int& Count)> Insert_Rows;
    std::function<bool(const TSuperGrid&, int& Row)> Go_Row;
    // The univariate summary of a block.
    std::function<void(const std::vector<double>& Values)> Show_Block_Stats;
};
TSheet_Dialogs Set_Sheet_Dialogs(TSheet_Dialogs dialogs);
const TSheet_Dialogs& Sheet_Dialogs();

// A column type's editor: Text holds the cell's text (in the form the table below gives) on
// entry and the result on OK; false leaves the cell as it was.
//   ctCOLOR      decimal colour in and out (the sheet rewrites the cell also on cancel)
//   ctDATE       the date-time as invariant number text in and out (the sheet formats it)
//   ctLINE, ctPATTERN, ctSYMBOL  the cell's text in and out
//   ctMERIDIAN   decimal integer in and out
//   ctRASTERSYM  decimal integer in, the chosen file name out ("0001.bmp")
//   ctVNDAT      the datasheet file named by the cell in, the saved file out
//   ctXYZTABLE   the table name in and out
using TCell_Editor = std::function<bool(TSuperGrid& Grid, std::string& Text)>;
void Set_Cell_Editor(int Column_Type, TCell_Editor editor);
const TCell_Editor& Cell_Editor(int Column_Type);
// "The colour dialog", "The nested datasheet editor", "The table picker" ...
std::string Cell_Editor_Name(int Column_Type);
