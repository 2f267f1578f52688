/*
 * Carries out the row operations of the lookup-table editor directly on a table's data set.
 * Operations that walk or rewrite the records first call CheckBrowseMode, to settle a pending
 * edit, and those that change rows also switch the data set's controls off meanwhile. Saving as a
 * datasheet goes through Fill_Table_Datasheet, which builds the columns from the field definitions
 * and then copies the records. Sort strings and file names are plain text handed back to the
 * caller.
 */
#include "datasheet/Table_Edit_Rows.h"

#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "core/VNFiles_OS.h"
#include "datasheet/MiscTableLoaders.h"
#include "datasheet/SuperGrid_Core.h"
#include "platform/Dialogs.h"
#include "settings/ProjectData.h"

#include <filesystem>

std::string Title_Click_Sort(const std::string& Index_Field_Names, const std::string& Field_Name)
{
    // The empty test matters because an empty string is found in every name. With index "Depth", a
    // click on "Depth" gives "Depth:D"; that longer text is not inside "Depth", so the next click
    // sorts ascending again.
    if (!Index_Field_Names.empty() && Field_Name.find(Index_Field_Names) != std::string::npos) return Field_Name + ":D";
    return Field_Name;
}

std::string Default_Sort(TCustomMiscTable& Table)
{
    std::string names;
    Table.DefineFields([&](const std::string&, const std::string& FieldName, TFieldType, TColumnType, int, int, bool IsDisplayed,
                           bool IsIndexed) {
        if (IsDisplayed && IsIndexed) names += (names.empty() ? "" : ";") + FieldName;
    });
    return names;
}

namespace {

// Keeps the data set's observers quiet while rows change.
class TControls_Off {
public:
    explicit TControls_Off(TDataSet& d) : d_(d) { d_.DisableControls(); }
    // Runs on an exception too, so every DisableControls gets its EnableControls.
    ~TControls_Off() { d_.EnableControls(); }
    TControls_Off(const TControls_Off&) = delete;
    TControls_Off& operator=(const TControls_Off&) = delete;

private:
    TDataSet& d_;
};

}  // namespace

void Renumber_Sort_Order(TCustomMiscTable& Table)
{
    if (!Table.DataSet || !Table.DataSet->Active()) return;
    TDataSet& d = *Table.DataSet;
    TField* order = d.FindField("SortOrder");
    TField* key = d.FindField("id");
    if (!order || !key) return;
    d.CheckBrowseMode();
    TControls_Off quiet(d);
    std::vector<TVariant> ids;
    for (d.First(); !d.Eof(); d.Next()) ids.push_back(key->Value());
    const std::string index = d.IndexFieldNames();
    // With the index active, a new SortOrder could move the record in the middle of the pass; the
    // ids collected above keep the shown order instead.
    d.SetIndexFieldNames("");
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (!d.Locate("id", ids[i])) continue;
        d.Edit();
        order->SetAsFloat(static_cast<double>(i + 1));
        d.Post();
    }
    d.SetIndexFieldNames(index);
    d.First();
}

bool Set_All_Flags(TCustomMiscTable& Table, bool Value)
{
    if (!Table.DataSet || !Table.DataSet->Active()) return false;
    TDataSet& d = *Table.DataSet;
    TField* flag = nullptr;
    // Field indexes count from 0, so the search starts at the third field and stops at the first
    // Boolean one.
    for (int i = 2; i < d.FieldCount() && !flag; ++i)
        if (d.Fields()[i].DataType() == ftBoolean) flag = &d.Fields()[i];
    if (!flag) return false;
    d.CheckBrowseMode();
    TControls_Off quiet(d);
    const TBookmark here = d.GetBookmark();
    for (d.First(); !d.Eof(); d.Next()) {
        d.Edit();
        flag->SetAsBoolean(Value);
        d.Post();
    }
    if (d.BookmarkValid(here)) d.GotoBookmark(here);
    return true;
}

void Paste_Table_Rows(TCustomMiscTable& Table, const std::vector<std::string>& Lines, bool Append)
{
    if (!Table.DataSet || !Table.TableLoader()) DatabaseError("The Dataset has not been created.");
    TDataSet& d = *Table.DataSet;
    d.CheckBrowseMode();
    std::unique_ptr<TCustomMiscTable> temp = Create_Misc_Table(Table.TableType());
    if (!temp) DatabaseError("The Dataset has not been created.");
    temp->LoadTableDefinition("temp", nullptr);
    // The lines are read into the temporary table first; if that fails with an exception, the
    // loader below has not yet touched the rows of Table.
    temp->TableLoader()->LoadFromStringList(Lines, '\t');
    TControls_Off quiet(d);
    Table.TableLoader()->LoadFromTable(*temp, Append, false, 0);
}

bool Kind_Saves_As_VnDat(TMTableType Kind)
{
    return Kind == mttXy || Kind == mttXyPair || Kind == mttXyz || Kind == mttFaults || Kind == mttPolygon;
}

void Fill_Table_Datasheet(TCustomMiscTable& Table, TSuperGrid& Grid)
{
    TDataSet& d = *Table.DataSet;
    if (!d.Active()) d.Open();
    d.CheckBrowseMode();
    const TVN_Units xy = Project ? Project->XYUnits() : Units_Undefined;
    const TVN_Units z = Project ? Project->ZUnits() : Units_Undefined;
    if (Project) Grid.Unitz = Project->UnitZ();
    Grid.SetColCount(d.FieldCount() + 2);
    Grid.SetRowCount(d.RecordCount() + 2);
    int col = 2;
    Table.DefineFields([&](const std::string& Title, const std::string& FieldName, TFieldType, TColumnType, int ColWidth, int, bool IsDisplayed,
                           bool) {
        if (!IsDisplayed || FieldName.find("Order") != std::string::npos) return;
        // The match is case-sensitive and takes either letter; X and Y are tested before Z, so a
        // name with both X and Z becomes an XY column.
        if (FieldName.find_first_of("XY") != std::string::npos)
            Grid.Define_Column(col, Title, ctXY, xy, ColWidth, taRightJustify);
        else if (FieldName.find('Z') != std::string::npos)
            Grid.Define_Column(col, Title, ctZVALUE, z, ColWidth, taRightJustify);
        else
            Grid.Define_Column(col, Title, ctTEXT, Units_Undefined, ColWidth, taCenter);
        ++col;
    });
    const TBookmark here = d.GetBookmark();
    // Rows 0 and 1 hold the titles and the units.
    int row = 2;
    for (d.First(); !d.Eof(); d.Next(), ++row) {
        Grid.Set_Cell(1, row, "True");
        // Field 3 goes to column 2, field 4 to column 3. The titles lie above their values as long
        // as the fields without a column are exactly the first three.
        for (int i = 3; i < d.FieldCount(); ++i) Grid.Add(i - 1, row, d.Fields()[i].AsString());
    }
    if (d.BookmarkValid(here)) d.GotoBookmark(here);
    Grid.Notes = "Saved from " + Table.TableTypeCaption() + " table \"" + Table.SourceTableName() + "\"";
}

bool Save_Table_As_VnDat(TCustomMiscTable& Table, const std::string& FileName)
{
    TSuperGrid grid(Generic_Personality);
    Fill_Table_Datasheet(Table, grid);
    return grid.XML_Save(FileName, false);
}

std::string Project_File_For_Cell(const std::string& Chosen, const std::string& Project_Folder)
{
    namespace fs = std::filesystem;
    const std::string name = Extract_File_Name(Chosen);
    if (Project_Folder.empty()) return name;
    std::error_code ec;
    // Compares the folders as the file system sees them, so two spellings of one folder match.
    // With ec, an error such as a missing folder counts as not equal instead of throwing.
    if (fs::equivalent(fs::path(Chosen).parent_path(), fs::path(Project_Folder), ec)) return name;
    const std::string target = Include_Trailing_Separator(Project_Folder) + name;
    // A project file of that name may be another file that something else uses.
    if (File_Exists(target) &&
        Message_Dlg("The project folder already has a file named \"" + name + "\".\r\rReplace it with the chosen file?", mtConfirmation,
                    mbYesNo) != mrYes)
        return {};
    return Copy_File_Reporting(Chosen, target) ? name : std::string();
}
