/*
 * Wraps the reading, merging and writing of lookup-table records in dialogs, and turns their
 * exceptions into error boxes and a false result. An import first reads its source; when that
 * works, Run_Import posts pending edits, disables the dataset's controls and starts the merge,
 * which calls back for the user's consent while its transaction is still open. The choosers just
 * fill in a path and leave the import or export to a separate call. A missing project connection
 * is not shown in a box but thrown to the caller.
 */
#include "database/Lookup_Table_Imports.h"

#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "database/Db_Dataf.h"
#include "database/DirPick.h"
#include "platform/DataSet.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/FDConnection.h"

#include <functional>
#include <memory>

namespace {

constexpr const char* kTabFilter = "VNTab Files (*.tab)|*.tab|Text Files (*.txt)|*.txt|All Files (*.*)|*.*";
constexpr const char* kKeywordOpenFilter = "Dravel Keyword File (*.dvkey)|*.*key|Text Files (*.txt)|*.txt|All Files (*.*)|*.*";
constexpr const char* kKeywordSaveFilter =
    "Dravel Keyword File (*.dvkey)|*.dvkey|Text Files (*.txt)|*.txt|All Files (*.*)|*.*";

void Show_Error(const std::string& message) { Message_Dlg(message, mtError, {mbOK}); }

// Runs one import with the dataset's controls disabled until the records are merged; the
// question that ends the transaction comes with the controls enabled again and the dataset
// showing the merged rows (it reads on the same connection). Errors roll back (inside `merge`)
// and are shown; the dataset shows the table as it now is afterwards.
bool Run_Import(const TLookup_Table_Target& Target,
                const std::function<bool(const std::function<bool()>& Accept)>& merge)
{
    TDataSet* ds = Target.DataSet;
    // This lies outside the try: if posting the pending edit fails, the exception reaches the
    // caller and the merge does not start.
    if (ds && ds->Active()) ds->CheckBrowseMode();
    if (ds) ds->DisableControls();
    bool disabled = ds != nullptr;
    // Balances the one DisableControls. It is reached from accept, from the catch and at the end,
    // and the flag lets just the first call through, so the controls are not enabled twice.
    const auto enable = [&] {
        if (disabled) ds->EnableControls();
        disabled = false;
    };
    const auto refresh = [&] {
        // A failed refresh is shown and swallowed, so it can neither stop the question nor hide
        // the result of a merge that has already committed.
        if (ds) try {
                if (ds->Active()) ds->Refresh();
            } catch (const Exception& e) {
                Show_Error(e.Message());
            }
    };
    const auto accept = [&] {
        enable();
        refresh();
        return Message_Dlg("Accept changes?", mtConfirmation, {mbYes, mbNo}) == mrYes;
    };
    bool committed = false;
    try {
        committed = merge(accept);
    } catch (const Exception& e) {
        enable();
        Show_Error(e.Message());
    }
    enable();
    // Read again because the rows shown during the question are gone after a No or an error.
    refresh();
    return committed;
}

bool Merge_Units(const TLookup_Table_Target& Target, const std::vector<TGeoUnit>& Units)
{
    if (!Target.Conn) throw EInvalidOperation("The lookup-table import has no project connection.");
    // Without an editor counter the merge counts from a local 1, so the first automatic G value is
    // 2; with one, the merge advances the editor's own variable, and a rollback does not set it
    // back.
    double ownMax = 1;
    double& maxG = Target.MaxGValue ? *Target.MaxGValue : ownMax;
    return Run_Import(Target, [&](const std::function<bool()>& Accept) {
        return Merge_Geo_Units(*Target.Conn, Target.Type_Table, Units, maxG, Target.Chooser, Accept);
    });
}

// The file's records, or the read error shown and nothing.
template <typename Reader>
bool Read_Units(Reader&& read, const std::string& FileName, std::vector<TGeoUnit>& Units)
{
    try {
        Units = read(FileName);
        return true;
    } catch (const Exception& e) {
        Show_Error(e.Message());
        return false;
    }
}

// The titles carry "%ss", the placeholder plus a plural s: with the name title "Rock Type" the
// result reads "Rock Types".
std::string Title_With(const std::string& format, const std::string& nameTitle) { return Replace_All(format, "%s", nameTitle); }

bool Choose_File(TFileDialog& dlg, const TLookup_Table_Target& Target, const std::string& title, const char* filter,
                 const std::string& ext, const std::string& proposed, std::string& FileName)
{
    dlg.Title = Title_With(title, Target.Name_Title);
    dlg.Filter = filter;
    dlg.DefaultExt = ext;
    dlg.InitialDir = Target.Project_Folder;
    dlg.FileName = proposed;
    // dlg.FileName holds the proposal on entry and the choice on return; on a cancel or a blank
    // name the caller's FileName stays as it was.
    if (!dlg.Execute() || Trim(dlg.FileName).empty()) return false;
    FileName = dlg.FileName;
    return true;
}

bool Export_Reported(const std::function<void()>& write)
{
    try {
        write();
        return true;
    } catch (const Exception& e) {
        Show_Error(e.Message());
        return false;
    }
}

}   // namespace

bool Import_Geo_Units(const TLookup_Table_Target& Target, const std::vector<TGeoUnit>& Units)
{
    return Merge_Units(Target, Units);
}

bool Import_Tab_File(const TLookup_Table_Target& Target, const std::string& FileName)
{
    std::vector<TGeoUnit> units;
    if (!Read_Units(Read_Tab_File, FileName, units)) return false;
    return Merge_Units(Target, units);
}

bool Import_Keyword_File(const TLookup_Table_Target& Target, const std::string& FileName)
{
    std::vector<TGeoUnit> units;
    if (!Read_Units(Read_Keyword_File, FileName, units)) return false;
    return Merge_Units(Target, units);
}

bool Import_Standard(const TLookup_Table_Target& Target, int Index)
{
    const auto& files = Standard_Lithology_Files();
    // An index outside the list ends in false without a message.
    if (Index < 0 || Index >= static_cast<int>(files.size())) return false;
    return Import_Tab_File(Target, Include_Trailing_Separator(Target.Tables_Folder) + files[static_cast<std::size_t>(Index)]);
}

bool Choose_Other_Project_Folder(const TLookup_Table_Target& Target, std::string& Folder)
{
    std::string folder = Target.Project_Folder;
    if (!Select_Folder_Dialog("", folder, false, true) || Trim(folder).empty()) return false;
    Folder = folder;
    return true;
}

bool Import_From_Project_Folder(const TLookup_Table_Target& Target, const std::string& Folder)
{
    if (!Target.Conn) throw EInvalidOperation("The lookup-table import has no project connection.");
    std::unique_ptr<TDBBaseData> other;
    std::vector<std::string> tables;
    try {
        other = std::make_unique<TDBBaseData>(Folder);
        if (!other->Conn) return false;
        other->Conn->Open();
        // Type_Table is the search mask here; the merge below reads the table under the name
        // found, not under the mask.
        other->Conn->GetTableNames("", "", Target.Type_Table, tables, osMy, tkTable | tkView | tkSynonym, true);
    } catch (const Exception& e) {
        Show_Error(e.Message());
        return false;
    }
    if (tables.size() != 1) return false;
    TDataSet* ds = Target.DataSet;
    // Run_Import refreshes an active dataset and skips a closed one, so a closed one is opened for
    // the length of the import to let the user see the merged rows behind the question, then
    // closed again.
    const bool wasClosed = ds && !ds->Active();
    if (wasClosed) ds->Open();
    const bool committed = Run_Import(Target, [&](const std::function<bool()>& Accept) {
        return Merge_Project_Table(*other->Conn, tables.front(), *Target.Conn, Target.Type_Table, Target.Chooser,
                                   Accept);
    });
    if (wasClosed) ds->Close();
    return committed;
}

bool Choose_Tab_File_To_Import(const TLookup_Table_Target& Target, std::string& FileName)
{
    TOpenDialog dlg;
    dlg.Options = ofFileMustExist;
    // Tab files are proposed under the data table's name, keyword files under the type table's:
    // "Lithology.tab" but "LithType.dvkey".
    return Choose_File(dlg, Target, "Choose a VN Tab file of %ss", kTabFilter, "tab", Target.Data_Table + ".tab", FileName);
}

bool Choose_Keyword_File_To_Import(const TLookup_Table_Target& Target, std::string& FileName)
{
    TOpenDialog dlg;
    return Choose_File(dlg, Target, "Choose a Dravel Key Word file of %ss", kKeywordOpenFilter, "dvkey",
                       Target.Type_Table + ".dvkey", FileName);
}

bool Choose_Tab_File_To_Export(const TLookup_Table_Target& Target, std::string& FileName)
{
    TSaveDialog dlg;
    return Choose_File(dlg, Target, "Choose a VN Tab filename for %ss", kTabFilter, "tab", Target.Data_Table + ".tab",
                       FileName);
}

bool Choose_Keyword_File_To_Export(const TLookup_Table_Target& Target, std::string& FileName)
{
    TSaveDialog dlg;
    return Choose_File(dlg, Target, "Choose a Dravel Key Word filename for %ss", kKeywordSaveFilter, "dvkey",
                       Target.Type_Table + ".dvkey", FileName);
}

bool Export_Tab_File_Reported(const TLookup_Table_Target& Target, const std::string& FileName)
{
    // No dataset means nothing to write: false, with no message.
    if (!Target.DataSet) return false;
    return Export_Reported([&] { Export_Tab_File(FileName, *Target.DataSet); });
}

bool Export_Keyword_File_Reported(const TLookup_Table_Target& Target, const std::string& FileName)
{
    if (!Target.DataSet) return false;
    return Export_Reported([&] { Export_Keyword_File(FileName, *Target.DataSet); });
}
