/*
 * Carries out the type-table editor's imports and exports. Registration stores one handler for a
 * transfer; when it runs, the handler gathers the editor's dataset, connection, folders and
 * G-value base into a target and passes that to the lookup-table readers and writers. File
 * transfers share one wrapper that asks for a path first and then works under the busy cursor,
 * while datasheet transfers need the grid of the main window. Pattern questions come back through
 * a callback in the target to a single chooser dialog kept by the editor. Because the target
 * points into the editor, it must not outlive it.
 */
#include "manager/ui/FkEditor_Imports.h"

#include "manager/ui/FkEditor.h"
#include "manager/ui/FkEditor_Transfers.h"
#include "commands/Output_Services.h"
#include "core/TextHelpers.h"
#include "database/DbDataDefs.h"
#include "datasheet/Lookup_Table_Datasheet.h"
#include "datasheet/Lookup_Table_Readers.h"
#include "datasheet/SuperGrid_Core.h"
#include "datasheet/ui/Datasheet_Frame.h"
#include "datasheet/ui/MapColumns2_Form.h"
#include "platform/Dialogs.h"
#include "platform/FDQuery.h"
#include "platform/Field.h"
#include "settings/ProjectData.h"
#include "settings/VnDNA.h"
#include "symbols/ui/ChoosePatternFrm.h"

#include <QApplication>
#include <QCheckBox>

#include <algorithm>

namespace {

// The busy cursor for as long as it lives, also when an error passes.
struct TBusy_Cursor {
    TBusy_Cursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TBusy_Cursor() { QApplication::restoreOverrideCursor(); }
    // Qt keeps override cursors on a stack, so a copy would restore once more than was set and
    // could remove a cursor set elsewhere.
    TBusy_Cursor(const TBusy_Cursor&) = delete;
    TBusy_Cursor& operator=(const TBusy_Cursor&) = delete;
};

// The array reference accepts only tables of exactly kLayerTrackCount entries, which makes the
// bounds check below valid. Kind 0 and values outside the table give an empty string.
std::string Kind_Name(const char* const (&names)[kLayerTrackCount], TLayerTrackType Kind)
{
    const int k = static_cast<int>(Kind);
    return k > 0 && k < kLayerTrackCount ? names[k] : std::string();
}

std::string Name_Label(TDataSet* ds)
{
    const TField* f = ds ? ds->FindField("Name") : nullptr;
    return f ? f->DisplayLabel() : std::string("Name");
}

// Prepare_Pattern_Chooser: made once per editor, freed with it.
TfrmChoosePattern& Pattern_Chooser(TdlgFkEditor& Editor)
{
    // A null pointer also fails the cast, so the first call falls through to the creation. The
    // caption and keyword title are therefore set once, from the kind and dataset the editor has
    // at that moment.
    if (auto* made = dynamic_cast<TfrmChoosePattern*>(Editor.frmChoosePattern)) return *made;
    auto* chooser = new TfrmChoosePattern(&Editor);
    chooser->SetCaption("Choose which value to use for: \"" + Kind_Name(LayerTrackTypeCaption, Editor.fTrackType) + "\"");
    chooser->KeywordTitle = Name_Label(Editor.DataSet());
    chooser->cbForAll->setChecked(false);
    Editor.frmChoosePattern = chooser;
    return *chooser;
}

// The frame that shows the grid, for its metadata reset; null when none does.
TDatasheet_Frame* Frame_Of(TSuperGrid& Grid)
{
    // The grid is matched by address among all widgets of the application, so a grid that no frame
    // shows gives null and the caller must handle that.
    for (QWidget* w : QApplication::allWidgets())
        if (auto* f = dynamic_cast<TDatasheet_Frame*>(w); f && f->SuperGrid == &Grid) return f;
    return nullptr;
}

// Null means the user has already been told; callers just stop.
TSuperGrid* Main_Datasheet_Or_Error()
{
    TOutput_Services& s = Output_Services();
    TSuperGrid* grid = s.Main_Datasheet ? s.Main_Datasheet() : nullptr;
    if (!grid) Message_Dlg("There is no datasheet open in the main window.", mtError, {mbOK});
    return grid;
}

}   // namespace

TPattern_Answer Ask_Fk_Editor_Pattern(TdlgFkEditor& Editor, const std::string& Name, const Pattern_Rec& Stored,
                                      const Pattern_Rec& Imported)
{
    // No window waits in batch mode: the stored patterns stay.
    if (Dialog_Batch_Mode()) return TPattern_Answer{false, true, true};
    TfrmChoosePattern& chooser = Pattern_Chooser(Editor);
    // The dialog is reused between questions, so a tick left from an earlier one would otherwise
    // carry over to this name.
    chooser.cbForAll->setChecked(false);
    chooser.SetKeywordName(Name);
    chooser.ShowPattern(Stored, 1);
    chooser.ShowPattern(Imported, 2);
    const int result = chooser.exec();
    TPattern_Answer a;
    // Three outcomes: mrOk keeps the stored pattern, mrYes gives neither Cancel nor Keep, so the
    // imported one is meant, and any other result, such as closing the window, cancels.
    a.Cancel = result != mrOk && result != mrYes;
    a.Keep = result == mrOk;
    a.For_All = chooser.cbForAll->isChecked();
    return a;
}

TLookup_Table_Target Fk_Editor_Target(TdlgFkEditor& Editor)
{
    TLookup_Table_Target t;
    t.DataSet = Editor.DataSet();
    // A dataset that is not a TFDQuery, or a query without a connection, falls back to the
    // project's lookup connection.
    if (auto* q = dynamic_cast<TFDQuery*>(t.DataSet)) t.Conn = q->Connection();
    if (!t.Conn) t.Conn = Project_Lookup_Connection();
    t.Type_Table = Kind_Name(LayerTrackTypeTable, Editor.fTrackType);
    t.Data_Table = Kind_Name(LayerTrackTable, Editor.fTrackType);
    t.Name_Title = Name_Label(t.DataSet);
    t.Project_Folder = Project ? Project->Folder() : std::string();
    t.Tables_Folder = DNA ? DNA->Vantrel_Tables_Folder : std::string();
    // A pointer, not a copy: a value raised through the target lands in the editor, and the next
    // import starts from it.
    t.MaxGValue = &Editor.MaxGValue;
    TdlgFkEditor* editor = &Editor;
    t.Chooser = [editor](const std::string& Name, const Pattern_Rec& Stored, const Pattern_Rec& Imported) {
        return Ask_Fk_Editor_Pattern(*editor, Name, Stored, Imported);
    };
    return t;
}

// Returns false before the type table is touched when there is no dataset, the column mapping is
// cancelled or a column stays unassigned. The mapping dialog opens only if at least one column was
// not found by its label.
bool Import_Fk_Editor_Datasheet(TdlgFkEditor& Editor, TSuperGrid& Grid)
{
    const TLookup_Table_Target target = Fk_Editor_Target(Editor);
    if (!target.DataSet) return false;
    const bool fill = Kind_Has_Fill_And_Density(Editor.fTrackType);
    const TType_Column_Labels labels = Type_Column_Labels(*target.DataSet);
    std::vector<int> columns = Find_Type_Columns(Grid, labels, fill);
    if (std::find(columns.begin(), columns.end(), -1) != columns.end()) {
        const std::vector<std::string> rows = Type_Column_Map_Labels(labels, fill);
        TfrmMapColumns2 map(&Editor);
        map.Setup(Grid, rows, columns);
        if (map.exec() != QDialog::Accepted) return false;
        // Checked again after the dialog, as it can be accepted with gaps. rows[i] names the field
        // that columns[i] feeds, so both lists must keep the same order and length.
        for (std::size_t i = 0; i < columns.size(); ++i)
            if (columns[i] < 0) {
                Message_Dlg("No column for \"" + rows[i] + "\" was selected", mtError, {mbOK});
                return false;
            }
    }
    return Import_Geo_Units(target, Datasheet_Geo_Units(Grid, columns, fill));
}

// False means there was no dataset or no new sheet was started; in both cases the editor stays
// open.
bool Export_Fk_Editor_Datasheet(TdlgFkEditor& Editor, TSuperGrid& Grid)
{
    TDataSet* ds = Editor.DataSet();
    if (!ds) return false;
    const TVN_Units unit = Units_From_Text(Editor.Density_Unit());
    if (!Grid.File_New()) return false;
    // Old metadata goes before the sheet is filled. Without a frame only the grid's notes can be
    // cleared.
    if (TDatasheet_Frame* frame = Frame_Of(Grid)) frame->Reset_MetaData();
    else Grid.Notes.clear();
    Fill_Datasheet_From_Types(Grid, *ds, Type_Column_Labels(*ds), Kind_Has_Fill_And_Density(Editor.fTrackType), unit);
    Grid.Optimize();
    if (Output_Services().Show_Main_Datasheet) Output_Services().Show_Main_Datasheet();
    // Must come after the fill, which still reads the editor's dataset: accept() runs the editor's
    // done() and ends it.
    Editor.accept();
    return true;
}

namespace {

using TChooser = bool (*)(const TLookup_Table_Target&, std::string&);
using TFile_Action = bool (*)(const TLookup_Table_Target&, const std::string&);

// A transfer that asks for a file or folder, then works on it under the busy cursor.
TFk_Editor_Transfer Chosen_File_Transfer(TChooser Choose, TFile_Action Act)
{
    // The target is built anew at each run, so it follows the editor's present dataset. The int
    // goes unused, since a file transfer has no standard number to pass.
    return [Choose, Act](TdlgFkEditor& Editor, int) {
        const TLookup_Table_Target t = Fk_Editor_Target(Editor);
        std::string file;
        // Leaving the chooser without a path ends the transfer here. The busy cursor starts only
        // afterwards, so the chooser itself shows the normal one.
        if (!Choose(t, file)) return;
        TBusy_Cursor busy;
        Act(t, file);
    };
}

}   // namespace

void Register_Fk_Editor_Imports()
{
    Register_Fk_Editor_Transfer(TFk_Transfer::Import_From_Db,
                                Chosen_File_Transfer(Choose_Other_Project_Folder, Import_From_Project_Folder));
    Register_Fk_Editor_Transfer(TFk_Transfer::Import_From_ASCII, Chosen_File_Transfer(Choose_Tab_File_To_Import, Import_Tab_File));
    Register_Fk_Editor_Transfer(TFk_Transfer::Import_Dravel,
                                Chosen_File_Transfer(Choose_Keyword_File_To_Import, Import_Keyword_File));
    Register_Fk_Editor_Transfer(TFk_Transfer::Export_To_ASCII,
                                Chosen_File_Transfer(Choose_Tab_File_To_Export, Export_Tab_File_Reported));
    Register_Fk_Editor_Transfer(TFk_Transfer::Export_Dravel,
                                Chosen_File_Transfer(Choose_Keyword_File_To_Export, Export_Keyword_File_Reported));
    // The one transfer that uses its number, handing it on unchanged to select the standard; no
    // file is asked for.
    Register_Fk_Editor_Transfer(TFk_Transfer::Import_Standard, [](TdlgFkEditor& e, int Standard) {
        TBusy_Cursor busy;
        Import_Standard(Fk_Editor_Target(e), Standard);
    });
    // Runs without the busy cursor, as the column mapping dialog may have to wait for the user.
    Register_Fk_Editor_Transfer(TFk_Transfer::Import_Datasheet, [](TdlgFkEditor& e, int) {
        if (TSuperGrid* grid = Main_Datasheet_Or_Error()) Import_Fk_Editor_Datasheet(e, *grid);
    });
    Register_Fk_Editor_Transfer(TFk_Transfer::Export_To_Datasheet, [](TdlgFkEditor& e, int) {
        if (TSuperGrid* grid = Main_Datasheet_Or_Error()) Export_Fk_Editor_Datasheet(e, *grid);
    });
}
