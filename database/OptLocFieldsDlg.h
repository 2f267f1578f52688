#pragma once
// The "Optional Fields" dialog's rules: which fields of one project table the Borehole
// Manager's page shows, their display labels and, for Location, each field's order, column
// width and group on the location page; new fields (the New Field dialog), fields from the
// optional field template, edits of a field's description and size, and fields marked for
// deletion. The rows come from the dictionary's fields (cdField) and tab columns (cdTabColumn);
// OK writes the choices back into the dictionary, new fields and edits are posted at once, and
// deletions run only when the caller runs DeleteFields after OK. The database changes only
// through the caller (the dictionary's check adds the columns of new fields).
//
// The grid is held here as text cells: column 0 the check box, 1 "Field Label", and for
// Location 2 "Order", 3 "Width", 4 "Group"; row 0 is the header, data row i (from 1) is Opts[i - 1].
// The window (database/ui/OptLocFieldsForm.h, installed by Install_Database_UI) shows and edits
// them. Questions go through the dialog service and the progress window. Main thread only.

#include "database/DictData.h"
#include "database/OptFieldTemplate.h"
#include "platform/Dialogs.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TFDConnection;

// One row of the dialog.
class TOptField {
public:
    std::string FieldName;   // the column; for a foreign-key entry the name of its tab column
    std::string Name;        // the display label
    std::string Group;       // the group on the location page (Location only)
    int FieldId = 0;         // 0: a foreign-key entry
    int Size = 0;
    int Width = 0;           // -1 for a field neither "String" nor "List" outside the location layout
    int ColIndex = 0;        // order within the group
    bool Visible = false;    // shown on the main form
    bool Enabled = false;    // the user may change Visible and the layout
};

// Group without case, then ColIndex.
struct TOptsComparer {
    static int Compare(const TOptField& A, const TOptField& B);
    bool operator()(const std::unique_ptr<TOptField>& A, const std::unique_ptr<TOptField>& B) const { return Compare(*A, *B) < 0; }
};

class TdlgOptLocFields {
public:
    static constexpr int FixedRows = 1;

    // A dialog on the dictionary (the program's own when none is given).
    explicit TdlgOptLocFields(TdmDict* Dict = nullptr);
    ~TdlgOptLocFields();

    // The table: the caption "Optional Fields for " + name, and whether it is Location.
    void SetTableName(const std::string& Value);
    const std::string& TableName() const { return fTable; }

    // The columns for the table, then LoadFields.
    void FormShow();
    // The table's fields from the dictionary; raises "Table name was not set." without a table,
    // and the positioning error for a table without a tab sheet.
    void LoadFields();
    // Adds the dictionary's current field record as a row.
    void AddDictField(bool Enabled);
    // Sorts (Location) and numbers the rows, fills the grid; answers the offset of the row to select.
    int SortAndNumber();
    void FillGrid();
    // The grid's texts into the rows; text that is no integer keeps the old number.
    void ReadGrid();

    // The check box: a left-button release on column 0 of an enabled data row, or a key other
    // than Tab there, toggles Visible; the key is swallowed (true).
    void GrdMouseUp(int Col, int Row);
    bool GrdKeyPress(int Col, int Row, char Key);
    // Whether the cell may be selected; Editing tells whether it edits in place.
    bool GrdSelectCell(int Col, int Row, bool& Editing) const;
    // The Group column of data rows edits with a pick list of the groups.
    bool Pick_List_Cell(int Col, int Row) const;
    std::vector<std::string> GetPickListItems(int Col, int Row);

    void btnEnableAllClick();
    void btnDisableAllClick();
    void RefreshGrid();
    // Writes every row into the dictionary.
    void bbtnOkClick();
    // "Edit Field" on a data row (double click, the button, the context menu).
    void EditField(int Row);
    // The context menu: a data row is edited, another row answers "Please choose an item".
    void clbFieldsContextPopup(int Row);
    void btnNewFieldClick();
    void btnOptFieldTemplateClick();
    void btnDeleteFieldClick();
    void bbtnHelpClick();

    // The deletions chosen in the dialog, in one call of TdmDict::DeleteFields; nothing when none
    // was chosen. Without arguments: the borehole module's connection and the open project's
    // script setting.
    void DeleteFields();
    void DeleteFields(TFDConnection& Connection, bool ExecuteScript);

    // FormShow, then the window; mrCancel when none can be shown.
    TModalResult ShowModal();

    // The dialog's state.
    std::string Caption;
    bool IsLocTable = false;
    bool FieldsModified = false;
    bool AddedField = false;
    TNameSet Groups;
    std::vector<std::string> DeletedFields;   // "Table=Field"
    std::vector<std::unique_ptr<TOptField>> Opts;

    // The grid.
    int ColCount = 2;
    std::vector<std::string> Headers{"", "Field Label"};
    std::vector<int> ColWidths{15, 110};
    std::vector<std::vector<std::string>> Cells;   // data rows only, ColCount texts each
    int Row = FixedRows, Col = 1;                  // the current cell
    int RowCount() const { return FixedRows + static_cast<int>(Cells.size()); }
    bool TemplateButton = false;                   // "Template Add", Location only

    TdmDict& Dict() const { return *fDict; }

private:
    bool Data_Row(int Row) const { return Row >= FixedRows && Row < FixedRows + static_cast<int>(Opts.size()); }
    TOptField& Opt(int Row) { return *Opts[static_cast<std::size_t>(Row - FixedRows)]; }
    const TOptField& Opt(int Row) const { return *Opts[static_cast<std::size_t>(Row - FixedRows)]; }
    void Select_After_Numbering(int Offset);
    int Tab_Id() const;
    bool Locate_Tab_Column(const std::string& FieldName);
    std::vector<std::string> Labels() const;

    TdmDict* fDict;
    std::string fTable;
};

// The window that shows the dialog and returns its modal result, installed by Install_Database_UI.
using TOpt_Loc_Fields_Window = std::function<TModalResult(TdlgOptLocFields& Dialog)>;
TOpt_Loc_Fields_Window Set_Opt_Loc_Fields_Window(TOpt_Loc_Fields_Window Window);
