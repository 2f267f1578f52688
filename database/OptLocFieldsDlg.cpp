/*
 * Turns the dictionary's field records for one table into editable rows and writes the rows back.
 * LoadFields hands suitable cdField records to AddDictField, SortAndNumber orders the rows, and
 * FillGrid copies them into Cells; ReadGrid carries typed text the other way. Opts and Cells must
 * match index for index, so a handler that adds, removes or reorders rows reads the grid first and
 * fills it again afterwards. The datasets' current records are shared state: the tab sheet must be
 * positioned before tab columns are looked up. A row with FieldId 0 has no field record of its own
 * to edit, only a tab column.
 */
#include "database/OptLocFieldsDlg.h"

#include "core/Text_Files.h"
#include "core/TextHelpers.h"
#include "database/NewFieldDlg.h"
#include "database/VnDmF.h"
#include "settings/Devavu.h"
#include "settings/Format_Args.h"
#include "settings/Help_Topics.h"
#include "settings/ProjectData.h"

#include <algorithm>
#include <utility>

namespace {

// The function-local static is built on first use, so the window can be installed during start-up
// whatever the order of static initialisation.
TOpt_Loc_Fields_Window& Window()
{
    static TOpt_Loc_Fields_Window window;
    return window;
}

// The types whose Size also serves as the default column width in AddDictField.
bool Is_Text_Type(const std::string& ColType) { return SameTextNoCase(ColType, "String") || SameTextNoCase(ColType, "List"); }

}  // namespace

// Answers the window installed before, so a caller can put it back later.
TOpt_Loc_Fields_Window Set_Opt_Loc_Fields_Window(TOpt_Loc_Fields_Window Window_)
{
    return std::exchange(Window(), std::move(Window_));
}

int TOptsComparer::Compare(const TOptField& A, const TOptField& B)
{
    // Ignoring case here must agree with the group test in SortAndNumber; otherwise "Survey" and
    // "survey" could sort apart and be numbered as separate groups.
    if (const int g = CompareTextNoCase(A.Group, B.Group); g != 0) return g;
    return A.ColIndex < B.ColIndex ? -1 : A.ColIndex > B.ColIndex ? 1 : 0;
}

// The dictionary is borrowed, not owned: it must outlive the dialog.
TdlgOptLocFields::TdlgOptLocFields(TdmDict* Dict) : fDict(Dict ? Dict : dmDict)
{
    if (!fDict) throw EInvalidOperation("The data dictionary is not open.");
}

TdlgOptLocFields::~TdlgOptLocFields() = default;

// Must run before FormShow, which picks the column layout from IsLocTable. Nothing is loaded here.
void TdlgOptLocFields::SetTableName(const std::string& Value)
{
    fTable = Value;
    Caption = "Optional Fields for " + Value;
    Headers[1] = "Field Label";
    IsLocTable = SameTextNoCase(Value, "Location");
}

// ---- loading ----

void TdlgOptLocFields::FormShow()
{
    if (IsLocTable) {
        ColCount = 5;
        Headers = {"", "Field Label", "Order", "Width", "Group"};
        ColWidths = {15, 110, 64, 64, 100};
        TemplateButton = true;
    } else {
        ColCount = 2;
        Headers = {"", "Field Label"};
        ColWidths = {15, 130};
        TemplateButton = false;
    }
    // Comes after the layout because FillGrid sizes the cells by ColCount.
    LoadFields();
}

// Reads the current cdTabSheet record, so PositionCdTabSheet must have run for the table first.
int TdlgOptLocFields::Tab_Id() const { return fDict->cdTabSheet.FieldByName("TabId").AsInteger(); }

// On success the found record is current in cdTabColumn, and callers read or edit it straight
// away. The search is limited to the current tab sheet, as the same field name may occur on
// another.
bool TdlgOptLocFields::Locate_Tab_Column(const std::string& FieldName)
{
    return fDict->cdTabColumn.Locate("TabId;FieldName", {TVariant(Tab_Id()), TVariant(FieldName)}, loCaseInsensitive);
}

void TdlgOptLocFields::LoadFields()
{
    if (fTable.empty()) throw Exception("Table name was not set.");
    Opts.clear();
    fDict->PositionCdTabSheet(fTable);
    if (fDict->cdTable.Locate("TableName", TVariant(fTable), loCaseInsensitive)) {
        fDict->PositionTable(fTable);
        TDataSet& f = fDict->cdField;
        for (f.First(); !f.Eof(); f.Next()) {
            // A field is fixed when it is both required and IsVN, or not editable, or computed.
            // Being required alone does not fix it.
            const bool fixed = (f.FieldByName("IsRequired").AsBoolean() && f.FieldByName("IsVN").AsBoolean()) ||
                               !f.FieldByName("IsEditable").AsBoolean() || f.FieldByName("IsComputed").AsBoolean();
            if (!fixed) {
                // A fixed field still gets a row, but a disabled one, if it is required and
                // displayed or is a foreign key other than BhId. The remaining fixed fields are
                // left out altogether.
                AddDictField(true);
            } else if ((f.FieldByName("IsRequired").AsBoolean() && f.FieldByName("IsDisplayed").AsBoolean()) ||
                       (f.FieldByName("IsForeignKey").AsBoolean() && !SameTextNoCase(f.FieldByName("FieldName").AsString(), "BhId"))) {
                AddDictField(false);
            }
        }
    }
    Select_After_Numbering(SortAndNumber());
}

// Works on the current cdField record and moves only the cursors of cdForeignTable and
// cdTabColumn, so LoadFields can call it inside its loop. It may add no row at all; callers that
// need the new row compare the sizes before and after.
void TdlgOptLocFields::AddDictField(bool Enabled)
{
    TDataSet& f = fDict->cdField;
    if (f.FieldByName("IsInternal").AsBoolean()) return;
    const std::string name = f.FieldByName("FieldName").AsString();
    if (IsLocTable && SameTextNoCase(name, "Comments")) return;
    // The collar elevation is shown but locked, whatever the caller asked for.
    if (SameTextNoCase(name, "CollarElevation")) Enabled = false;
    TDataSet& tabs = fDict->cdTabColumn;
    auto opt = std::make_unique<TOptField>();
    // A foreign key is represented by the tab column named after the related table, not by its own
    // field name. Without a related table or such a column there is nothing to label, and the row
    // is dropped.
    if (f.FieldByName("IsForeignKey").AsBoolean()) {
        fDict->PositionDataSet(fDict->cdForeignTable, f.FieldByName("ForeignTableId").AsInteger());
        const std::string related = fDict->cdForeignTable.Eof() ? std::string() : fDict->cdForeignTable.FieldByName("TableName").AsString();
        if (related.empty() || !Locate_Tab_Column(related)) return;
        opt->FieldName = tabs.FieldByName("FieldName").AsString();
        opt->Visible = true;
        // Zero marks the foreign-key entry; editing, deleting and OK all branch on it.
        opt->FieldId = 0;
        opt->Enabled = Enabled;
        opt->Name = tabs.FieldByName("Caption").AsString();
        if (Enabled && IsLocTable) {
            opt->Group = opt->Name;
            opt->Width = tabs.FieldByName("Width").AsInteger();
            opt->ColIndex = tabs.FieldByName("ColIndex").AsInteger();
            Groups.insert(opt->Group);
        }
    } else {
        opt->FieldName = name;
        opt->Visible = f.FieldByName("IsDisplayed").AsBoolean();
        opt->FieldId = f.FieldByName("FieldId").AsInteger();
        opt->Name = f.FieldByName("ShortDesc").AsString();
        opt->Size = f.FieldByName("Size").AsInteger();
        // A "String" of size 40 starts with width 40, a number with -1. For an enabled Location
        // field the layout below replaces this value.
        opt->Width = Is_Text_Type(f.FieldByName("ColType").AsString()) ? opt->Size : -1;
        opt->Enabled = Enabled;
        if (Enabled && IsLocTable) {
            if (Locate_Tab_Column(name)) {
                opt->Group = tabs.FieldByName("Caption").AsString();
                opt->Width = tabs.FieldByName("Width").AsInteger();
                opt->ColIndex = tabs.FieldByName("ColIndex").AsInteger();
            } else {
                // A Location field not yet on the tab sheet goes to the "Optional" group and takes
                // its order from the dictionary; OK then inserts its tab column.
                opt->Group = "Optional";
                opt->Width = opt->Size;
                opt->ColIndex = f.FieldByName("ColOrder").AsInteger();
            }
            Groups.insert(opt->Group);
        }
    }
    Opts.push_back(std::move(opt));
}

// Returns the offset of the row before the first one worth selecting, or -1 when that is the very
// first row. It overwrites Cells through FillGrid, so text typed since the last ReadGrid is lost
// unless the caller read it first.
int TdlgOptLocFields::SortAndNumber()
{
    int result = -1;
    if (IsLocTable) {
        // The stable sort keeps rows with equal group and order in their present sequence.
        std::stable_sort(Opts.begin(), Opts.end(), TOptsComparer());
        int counter = -1;
        std::string group;
        for (std::size_t i = 0; i < Opts.size(); ++i) {
            TOptField& o = *Opts[i];
            // Numbering restarts at 0 in each group: typed orders 5, 9, 9 become 0, 1, 2.
            if (i == 0 || !SameTextNoCase(o.Group, group)) {
                counter = 0;
                group = o.Group;
            } else {
                ++counter;
            }
            if (!o.Group.empty()) o.ColIndex = counter;
            else result = counter;
        }
    } else {
        const auto first = std::find_if(Opts.begin(), Opts.end(), [](const auto& o) { return o->Enabled; });
        // With the first enabled row at index 2 the result is 1. If none is enabled it is the last
        // index, which Select_After_Numbering turns into a row past the end and ignores.
        result = static_cast<int>(first - Opts.begin()) - 1;
    }
    FillGrid();
    return result;
}

void TdlgOptLocFields::Select_After_Numbering(int Offset)
{
    // One step skips the header and one moves past the offset row: offset -1 gives row 1, offset 2
    // gives row 4. A row outside the grid leaves the current cell alone.
    const int row = Offset + FixedRows + 1;
    if (row < RowCount()) {
        Row = row;
        Col = 1;
    }
}

void TdlgOptLocFields::FillGrid()
{
    // Discards all former text. Column 0 stays empty because the check box state lives in Visible,
    // not in the cells.
    Cells.assign(Opts.size(), std::vector<std::string>(static_cast<std::size_t>(ColCount)));
    for (std::size_t i = 0; i < Opts.size(); ++i) {
        const TOptField& o = *Opts[i];
        Cells[i][1] = o.Name;
        if (IsLocTable && ColCount >= 5) {
            Cells[i][2] = std::to_string(o.ColIndex);
            Cells[i][3] = std::to_string(o.Width);
            Cells[i][4] = o.Group;
        }
    }
}

void TdlgOptLocFields::ReadGrid()
{
    // The double bound protects against a grid that has not been filled to the length of Opts yet.
    for (std::size_t i = 0; i < Opts.size() && i < Cells.size(); ++i) {
        TOptField& o = *Opts[i];
        const std::vector<std::string>& c = Cells[i];
        o.Name = c[1];
        if (IsLocTable && c.size() >= 5) {
            o.ColIndex = Str_To_Int_Or(c[2], o.ColIndex);
            o.Width = Str_To_Int_Or(c[3], o.Width);
            o.Group = c[4];
        }
    }
}

// ---- the grid's behaviour ----

void TdlgOptLocFields::GrdMouseUp(int Col_, int Row_)
{
    // Data_Row must be tested before Opt, which indexes without a check.
    if (Col_ == 0 && Data_Row(Row_) && Opt(Row_).Enabled) Opt(Row_).Visible = !Opt(Row_).Visible;
}

bool TdlgOptLocFields::GrdKeyPress(int Col_, int Row_, char Key)
{
    // Returning false leaves the key to the grid, so Tab can still move on from the check box.
    if (Col_ != 0 || !Data_Row(Row_) || !Opt(Row_).Enabled || Key == '\t') return false;
    Opt(Row_).Visible = !Opt(Row_).Visible;
    return true;
}

bool TdlgOptLocFields::GrdSelectCell(int Col_, int Row_, bool& Editing) const
{
    // Set before the refusals below, so the caller gets a value even when the cell may not be
    // selected.
    Editing = Col_ != 0;
    if (Row_ < FixedRows) return false;
    // In a disabled row only the label can be reached; the check box and layout columns cannot.
    if (Data_Row(Row_) && !Opt(Row_).Enabled && Col_ != 1) return false;
    return true;
}

bool TdlgOptLocFields::Pick_List_Cell(int Col_, int Row_) const { return Col_ == 4 && Data_Row(Row_); }

std::vector<std::string> TdlgOptLocFields::GetPickListItems(int, int)
{
    // Takes groups from the cells rather than the rows, so a name just typed is offered before any
    // ReadGrid. Blank names are skipped, and the size test excludes the two-column layout.
    for (std::size_t i = 0; i < Opts.size() && i < Cells.size(); ++i)
        if (Opts[i]->Enabled && Cells[i].size() >= 5 && !Trim(Cells[i][4]).empty()) Groups.insert(Cells[i][4]);
    return std::vector<std::string>(Groups.begin(), Groups.end());
}

void TdlgOptLocFields::btnEnableAllClick()
{
    // No refill is needed, since Visible is not part of the cell text.
    for (auto& o : Opts)
        if (o->Enabled) o->Visible = true;
}

void TdlgOptLocFields::btnDisableAllClick()
{
    for (auto& o : Opts)
        if (o->Enabled) o->Visible = false;
}

void TdlgOptLocFields::RefreshGrid()
{
    // Typed orders and groups must reach the rows before sorting, which rebuilds the cells.
    ReadGrid();
    Select_After_Numbering(SortAndNumber());
}

// ---- OK ----

void TdlgOptLocFields::bbtnOkClick()
{
    FieldsModified = true;
    ReadGrid();
    // Renumbers first, so the orders stored for a group run from 0 without gaps.
    SortAndNumber();
    fDict->PositionCdTabSheet(fTable);
    if (fDict->cdTable.Locate("TableName", TVariant(fTable), loCaseInsensitive)) fDict->PositionTable(fTable);
    TDataSet& f = fDict->cdField;
    TDataSet& tabs = fDict->cdTabColumn;
    for (const auto& p : Opts) {
        const TOptField& o = *p;
        if (o.FieldId != 0) {
            if (f.Locate("FieldId", TVariant(o.FieldId))) {
                f.Edit();
                // A row the user cannot toggle is written as displayed; an enabled one follows its
                // check box.
                f.FieldByName("IsDisplayed").SetAsBoolean(!o.Enabled || o.Visible);
                f.FieldByName("ShortDesc").SetAsString(o.Name);
                f.Post();
            }
            // Locked Location fields keep their tab column, if they have one, untouched.
            if (!o.Enabled && IsLocTable) continue;
            if (Locate_Tab_Column(o.FieldName)) {
                tabs.Edit();
            } else {
                tabs.Insert();
                // Outside Location the name and width are set only for a new tab column; an
                // existing one keeps its width.
                if (!IsLocTable) {
                    tabs.FieldByName("FieldName").SetAsString(o.FieldName);
                    tabs.FieldByName("Width").SetAsInteger(o.Width);
                }
            }
            if (IsLocTable) {
                tabs.FieldByName("FieldName").SetAsString(o.FieldName);
                tabs.FieldByName("Visible").SetAsBoolean(o.Visible);
                tabs.FieldByName("ColIndex").SetAsInteger(o.ColIndex);
                tabs.FieldByName("Width").SetAsInteger(o.Width);
                // On Location the tab column's caption holds the group, while the label is kept in
                // the field's ShortDesc. For other tables the caption is the label.
                tabs.FieldByName("Caption").SetAsString(o.Group);
            } else {
                tabs.FieldByName("Caption").SetAsString(o.Name);
                tabs.FieldByName("Visible").SetAsBoolean(o.Visible);
            }
            tabs.Post();
        } else if (Locate_Tab_Column(o.FieldName)) {
            tabs.Edit();
            tabs.FieldByName("Caption").SetAsString(o.Name);
            tabs.FieldByName("Visible").SetAsBoolean(true);
            tabs.Post();
        }
    }
}

// ---- fields ----

std::vector<std::string> TdlgOptLocFields::Labels() const
{
    std::vector<std::string> labels;
    for (const auto& o : Opts) labels.push_back(o->Name);
    return labels;
}

void TdlgOptLocFields::EditField(int Row_)
{
    // Brings in a label typed in the grid, so the dialog opens with it.
    ReadGrid();
    if (!Data_Row(Row_)) return;
    TOptField& o = Opt(Row_);
    // This reference holds only while Cells is not rebuilt, so FillGrid must not be called before
    // its last use below.
    std::vector<std::string>& cells = Cells[static_cast<std::size_t>(Row_ - FixedRows)];
    TdlgNewField dlg(fDict);
    dlg.SetFieldList(Labels());
    if (o.FieldId != 0) {
        if (fDict->cdTable.Locate("TableName", TVariant(fTable), loCaseInsensitive)) fDict->PositionTable(fTable);
        TDataSet& f = fDict->cdField;
        if (!f.Locate("FieldId", TVariant(o.FieldId))) {
            Message_Dlg("Internal Consistency Error: Cannot find field in the Data Dictionary: " + o.Name, mtError, {mbOK});
            return;
        }
        const std::string fieldName = f.FieldByName("FieldName").AsString();
        const std::string colType = f.FieldByName("ColType").AsString();
        dlg.edtFieldName = fieldName;
        dlg.edtShortDesc = o.Name;
        dlg.memLongDesc = f.FieldByName("LongDesc").AsString();
        dlg.edtSize = o.Size;
        dlg.Caption = "Edit '" + fieldName + "' Field";
        dlg.SetToEditField();
        dlg.SetcbxFieldType(colType);
        if (dlg.ShowModal() != mrOk) return;
        f.Edit();
        try {
            f.FieldByName("ShortDesc").SetAsString(dlg.edtShortDesc);
            f.FieldByName("LongDesc").SetAsString(dlg.memLongDesc);
            // Size is stored for "String" fields only; for other types a changed size is dropped.
            if (SameTextNoCase(colType, "String")) f.FieldByName("Size").SetAsInteger(dlg.edtSize);
            f.Post();
        } catch (const EAbort&) {
            // The field's checks refused the size and said why.
            f.Cancel();
            return;
        }
        // Row and cells change only after the post succeeded, so a refused size leaves the grid as
        // it was. The column width follows the new size.
        if (SameTextNoCase(colType, "String")) {
            o.Size = dlg.edtSize;
            o.Width = dlg.edtSize;
            if (cells.size() > 3) cells[3] = std::to_string(o.Width);
        }
        o.Name = dlg.edtShortDesc;
        cells[1] = o.Name;
        return;
    }
    // From here on the row is a foreign-key entry: only its label can change, and that is stored
    // as the tab column's caption.
    fDict->PositionCdTabSheet(fTable);
    if (!Locate_Tab_Column(o.FieldName)) return;
    TDataSet& tabs = fDict->cdTabColumn;
    dlg.edtFieldName = tabs.FieldByName("FieldName").AsString();
    dlg.edtShortDesc = o.Name;
    dlg.memLongDesc = o.Name;
    dlg.edtSize = o.Size;
    dlg.Caption = "Edit '" + dlg.edtFieldName + "' Field";
    dlg.SetToEditField();
    dlg.DescriptionEnabled = false;
    dlg.SizeEnabled = false;
    dlg.SetcbxFieldType("Foreign Key");
    if (dlg.ShowModal() != mrOk) return;
    FieldsModified = true;
    tabs.Edit();
    tabs.FieldByName("Caption").SetAsString(dlg.edtShortDesc);
    tabs.Post();
    o.Name = dlg.edtShortDesc;
    cells[1] = o.Name;
}

void TdlgOptLocFields::clbFieldsContextPopup(int Row_)
{
    if (!Data_Row(Row_)) {
        Show_Message("Please choose an item");
        return;
    }
    EditField(Row_);
}

void TdlgOptLocFields::btnNewFieldClick()
{
    ReadGrid();
    TdlgNewField dlg(fDict);
    dlg.SetFieldList(Labels());
    dlg.SetTableName(fTable);
    if (dlg.ShowModal() != mrOk) return;
    AddedField = true;
    FieldsModified = true;
    // The new row is appended unsorted, so the old row count is its row number: with five data
    // rows the count is 6 and the new row is 6.
    const int oldRowCount = RowCount();
    fDict->PositionCdTabSheet(fTable);
    // The dialog added the field; it is found by its name among the table's fields.
    if (!fDict->cdField.Locate("FieldName", TVariant(dlg.edtFieldName), loCaseInsensitive)) return;
    AddDictField(true);
    FillGrid();
    // AddDictField may have refused the field, for example an internal one; the current cell then
    // stays put.
    if (oldRowCount < RowCount()) {
        Row = oldRowCount;
        Col = 1;
    }
}

void TdlgOptLocFields::btnOptFieldTemplateClick()
{
    if (!IsLocTable) return;
    TfrmOptTemplate form(fDict);
    if (form.ShowModal() != mrOk) return;
    FieldsModified = true;
    ReadGrid();
    AddedField = !form.FieldsToAdd.empty();
    fDict->PositionCdTabSheet("Location");
    TDataSet& t = fDict->cdOptfield;
    for (const int id : form.FieldsToAdd) {
        if (!t.Locate("OptFieldId", TVariant(id))) {
            Devavu_Error_Fmt("The new field could not be found (FieldId=%d).", {id});
            break;
        }
        // A template size of 0 becomes 50.
        const int size = t.FieldByName("Size").AsInteger() == 0 ? 50 : t.FieldByName("Size").AsInteger();
        const std::string fieldName = t.FieldByName("FieldName").AsString();
        const std::string shortDesc = t.FieldByName("ShortDesc").AsString();
        if (!fDict->AddAField("Location", fieldName, shortDesc, t.FieldByName("LongDesc").AsString(), t.FieldByName("ColType").AsString(),
                              true, size, false, false)) {
            Devavu_Error_Fmt("The field %s could not be added (%s).", {shortDesc, fieldName});
            // Stops at the first failure; fields added before it keep their rows, as FillGrid
            // still runs after the loop.
            break;
        }
        // The lookup uses the name as converted by Make_Identifier, not the template's own
        // spelling.
        if (!fDict->cdField.Locate("FieldName", TVariant(Make_Identifier(fieldName)), loCaseInsensitive)) continue;
        const std::size_t before = Opts.size();
        AddDictField(true);
        const std::string industry = t.FieldByName("Industry").AsString();
        // Without the size test a skipped field would put its industry on the previous last row.
        // The industry replaces the group that AddDictField chose.
        if (Opts.size() > before && !industry.empty()) {
            Opts.back()->Group = industry;
            Groups.insert(industry);
        }
    }
    FillGrid();
}

void TdlgOptLocFields::btnDeleteFieldClick()
{
    ReadGrid();
    if (!Data_Row(Row)) {
        Message_Dlg("No field is selected", mtInformation, {mbOK});
        return;
    }
    const TOptField& o = Opt(Row);
    // The label is copied because the messages need it as text on its own, independent of the row
    // erased below.
    const std::string label = Cells[static_cast<std::size_t>(Row - FixedRows)][1];
    if (o.FieldId == 0) {
        Message_Dlg(Format_Args("The field \"%s\" is foreign key reference and cannot be deleted ", {label}), mtError, {mbOK});
        return;
    }
    if (fDict->cdTable.Locate("TableName", TVariant(fTable), loCaseInsensitive)) fDict->PositionTable(fTable);
    TDataSet& f = fDict->cdField;
    if (!f.Locate("FieldId", TVariant(o.FieldId))) {
        Message_Dlg(Format_Args("Internal Consistency Error: Cannot find field \"%s\" in the Data Dictionary ", {label}), mtError, {mbOK});
        return;
    }
    if (f.FieldByName("IsVN").AsBoolean()) {
        Message_Dlg(Format_Args("The field \"%s\" is required by Vantrel and cannot be deleted.  You may hide it by un-checking it.", {label}),
                    mtError, {mbOK});
        return;
    }
    if (Message_Dlg(Format_Args("Are you sure you want to delete the field \"%s\".  This action cannot be undone.", {label}), mtConfirmation,
                    mbYesNo) != mrYes)
        return;
    FieldsModified = true;
    // The dictionary record stays for now: the row leaves the grid and the name is queued for
    // DeleteFields.
    DeletedFields.push_back(fTable + "=" + f.FieldByName("FieldName").AsString());
    Opts.erase(Opts.begin() + (Row - FixedRows));
    FillGrid();
    // After deleting the last of five rows, Row 5 is no longer a data row and becomes 4. When no
    // rows are left, Row does not move.
    if (!Data_Row(Row) && Data_Row(Row - 1)) --Row;
}

void TdlgOptLocFields::bbtnHelpClick() { Open_Help_Topic("data_bh_edittables.htm"); }

void TdlgOptLocFields::DeleteFields()
{
    // Tested before the module, so a dialog without deletions works with no borehole database
    // open.
    if (DeletedFields.empty()) return;
    if (!dmf) throw EInvalidOperation("The borehole database module is not open.");
    // Without an open project no script is executed.
    DeleteFields(dmf->dmConnection, Project && Project->ExecuteScripts);
}

// The queue is not emptied here, so a second call would pass the same names again.
void TdlgOptLocFields::DeleteFields(TFDConnection& Connection, bool ExecuteScript)
{
    if (DeletedFields.empty()) return;
    std::vector<std::string> names;
    for (const std::string& entry : DeletedFields) {
        const std::size_t eq = entry.find('=');
        // "Location=Depth" yields "Depth"; the table is passed once, as fTable.
        names.push_back(eq == std::string::npos ? entry : entry.substr(eq + 1));
    }
    fDict->DeleteFields(Connection, fTable, names, false, ExecuteScript);
}

TModalResult TdlgOptLocFields::ShowModal()
{
    // Loads before looking for a window, so the rows are filled, and loading errors raised, even
    // when the answer is mrCancel.
    FormShow();
    if (!Window() || Dialog_Batch_Mode() || !Dialog_Windows_Available()) return mrCancel;
    return Window()(*this);
}
