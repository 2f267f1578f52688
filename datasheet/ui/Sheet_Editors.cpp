/*
 * Connects the datasheet core to the windows and services of the user interface by handing it
 * callbacks. Install_Sheet_Editors sets them all: the clipboard functions, the row and column
 * dialogs, one cell editor per column type and the pick-list chooser. The dialog callbacks convert
 * the sheet into what a window needs and return the user's numbers through references. The cell
 * editors follow one contract: they parse the cell's text, open a window, and write new text and
 * return true only when the user accepts.
 */
#include "datasheet/ui/Sheet_Editors.h"

#include "datasheet/Pick_Lists.h"
#include "datasheet/SuperGrid_Column_Box.h"
#include "datasheet/SuperGrid_Core.h"
#include "datasheet/SuperGrid_Edit.h"
#include "datasheet/UniStats.h"
#include "datasheet/ui/Pick_List_Windows.h"
#include "datasheet/ui/SuperGrid_View.h"

#include "core/Conversions.h"
#include "core/TypeDefs.h"
#include "coords/ui/PickerForms.h"
#include "settings/Settings.h"
#include "settings/ui/Date_Dialog.h"
#include "settings/ui/Grid_Dialogs.h"
#include "symbols/ui/GoogleSymFrm.h"
#include "symbols/ui/LineTypeDialog.h"
#include "symbols/ui/PatPickerFrm.h"
#include "symbols/ui/SymbolDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QVBoxLayout>

namespace {

// The callbacks get the sheet as const and pass the windows a column box or a shape made from it.
// The windows therefore only supply numbers, and changing the sheet is left to whoever called.
void Install_Dialogs()
{
    TSheet_Dialogs d;
    d.Data_Fill = [](const TSuperGrid& g, int& left, int& right, int& decimals, bool& fill_left, bool& fill_right) {
        return Ask_Data_Fill_Options(TSuperGrid_Column_Box(g), left, right, decimals, fill_left, fill_right);
    };
    d.Insert_Column = [](const TSuperGrid& g, int& column) { return Ask_Column_To_Insert(TSuperGrid_Column_Box(g), column); };
    d.Delete_Columns = [](const TSuperGrid& g, int& first, int& last) {
        return Ask_Columns_To_Delete(TSuperGrid_Column_Box(g), first, last);
    };
    d.Delete_Rows = [](const TSuperGrid& g, int& first, int& last) {
        return Ask_Rows_To_Delete(SuperGrid_Shape(g), "Delete Row(s) ...", first, last);
    };
    d.Insert_Rows = [](const TSuperGrid& g, int& position, int& count) {
        return Ask_Rows_To_Insert(SuperGrid_Shape(g), position, count);
    };
    d.Go_Row = [](const TSuperGrid& g, int& row) { return Ask_Row_Number(SuperGrid_Shape(g), "Goto Row #", row); };
    // The statistical summary window of the block's numbers.
    d.Show_Block_Stats = Show_Block_Stats_Values;
    Set_Sheet_Dialogs(std::move(d));
}

void Install_Cell_Editors()
{
    Set_Cell_Editor(ctDATE, [](TSuperGrid&, std::string& text) {
        TdlgDate d(QApplication::activeWindow());
        double v = 0;
        // The cell holds the date as a number, not as a formatted date: the text is parsed to a
        // double for the dialog, and the chosen date is written back as a number.
        Try_Val_Text_To_Float(text, v);
        d.SetDate(v);
        if (d.exec() != QDialog::Accepted) return false;
        text = Float_To_Invariant_Text(d.Date());
        return true;
    });
    Set_Cell_Editor(ctLINE, [](TSuperGrid&, std::string& text) {
        // LType knows the text format of a line, so the cell is read with SetLine and written with
        // AsString. The window works on this local copy, which is dropped when the user cancels.
        LType line;
        line.SetLine(text);
        if (!Edit_Line_Type(line)) return false;
        text = line.AsString();
        return true;
    });
    Set_Cell_Editor(ctPATTERN, [](TSuperGrid&, std::string& text) {
        Pattern_Rec pattern;
        pattern.SetPattern(text);
        if (!Edit_Pattern(pattern)) return false;
        text = pattern.AsString();
        return true;
    });
    Set_Cell_Editor(ctMERIDIAN, [](TSuperGrid&, std::string& text) {
        // Text that is not a whole number starts the window at 0.
        int meridian = Text_To_Int_Def(text, 0);
        if (!Select_Meridian(meridian)) return false;
        text = std::to_string(meridian);
        return true;
    });
    Set_Cell_Editor(ctRASTERSYM, [](TSuperGrid&, std::string& text) {
        int index = Text_To_Int_Def(text, 0);
        std::string file;
        if (!Choose_Raster_Symbol(Raster_Symbol_Folder, index, file)) return false;
        text = file;
        return true;
    });
    Set_Cell_Editor(ctSYMBOL, [](TSuperGrid&, std::string& text) {
        const Symbol_Rec in = Parse_Symbol_Rec(text);
        int number = in.Number;
        TColor color = in.Color;
        // The symbol table is kept as an option, so the next symbol cell opens with the table
        // chosen last. It is written back only after the user accepts.
        std::string file = Read_Opt_String("SYS", "SYMBOL_TABLE", "");
        if (!Select_Symbol(file, number, color, true)) return false;
        Write_Opt_String(nullptr, "SYS", "SYMBOL_TABLE", file);
        // Symbol 12 in colour 255 is stored as "12/255", the form that Parse_Symbol_Rec reads
        // above.
        text = std::to_string(number) + "/" + std::to_string(color);
        return true;
    });
}

}  // namespace

void Install_Sheet_Editors()
{
    // The first function reads and the second writes, reporting success each time. Both ask for
    // the clipboard on every call, so the application object has to exist by the time they run,
    // and no clipboard pointer is kept.
    Set_Sheet_Clipboard({[] { return QGuiApplication::clipboard()->text().toStdString(); },
                         [](const std::string& text) {
                             QGuiApplication::clipboard()->setText(QString::fromStdString(text));
                             return true;
                         }});
    Install_Dialogs();
    Install_Cell_Editors();
    Set_Pick_List_Chooser(Pick_From_List);
}
