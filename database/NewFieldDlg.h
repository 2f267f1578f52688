#pragma once
// The "New Field" dialog's rules: the user names and types a new user-defined field of a
// project table (usually Location); in new-field mode OK validates the entries and adds the
// field to the dictionary (TdmDict::AddAField; its column is made later by the dictionary's
// check), in edit mode OK only validates the label, description and size that the caller then
// writes. The window (database/ui/NewFieldForm.h, installed by Install_Database_UI) edits this
// object; without a window (batch mode, no window system) the dialog answers Cancel.
// Warnings and errors go through the progress window's messages. Main thread only.

#include "database/DbDataDefs.h"
#include "platform/Dialogs.h"

#include <functional>
#include <string>
#include <vector>

class TdmDict;

class TdlgNewField {
public:
    // Item i of the type list stands for TLocFieldType i + 1.
    static const std::vector<std::string>& Type_Items();

    // A dialog on the dictionary (the program's own when none is given).
    explicit TdlgNewField(TdmDict* Dict = nullptr);

    // Appends the labels in use (compared without case), dropping the first empty entry and the
    // first "< new >".
    void SetFieldList(const std::vector<std::string>& List);
    const std::vector<std::string>& FieldList() const { return fFieldList; }
    int MaxString() const { return fMaxString; }
    // The size box's upper bound.
    void SetMaxString(int Value);
    const std::string& TableName() const { return fTable; }
    void SetTableName(const std::string& Value) { fTable = Value; }
    // Edit mode: name and type locked, OK only validates.
    void SetToEditField();
    bool EditMode() const { return fEditMode; }
    // Selects the type of a dictionary type name; an unknown name becomes an extra item shown
    // in the simple style.
    void SetcbxFieldType(const std::string& Value);

    // The identifier of a name in lower case with a capital first letter: "SAMPLE depth" -> "Sampledepth".
    static std::string PrepFieldName(const std::string& FieldName);

    // Leaving the name box: the box holds the name's identifier; an empty label takes the typed
    // name and an empty description the label. An empty box stays empty.
    void edtFieldNameExit();
    // The size box shows exactly for the type "String".
    void cbxFieldTypeCloseUp();
    // Fills an empty name, label or description from the others and checks them; a refusal is
    // shown as a warning and names the control to focus (Focus).
    bool ValidateEntries();
    // OK in new-field mode: mrOk once the field is in the dictionary, mrNone to stay open
    // (refused entries, a name in conflict, a field that could not be added), mrCancel without
    // a table name.
    TModalResult btnOkNewClick();
    // OK in edit mode: mrOk for valid entries, else mrNone.
    TModalResult btnOkEditClick();
    // The OK of the dialog's mode.
    TModalResult OkClick() { return fEditMode ? btnOkEditClick() : btnOkNewClick(); }
    // Before showing: in edit mode the field's own label no longer counts as taken (once).
    void FormShow();
    void btnHelpClick();
    // Shows the window; mrCancel when none can be shown.
    TModalResult ShowModal();

    // The controls' values.
    std::string Caption = "New Field";
    std::string edtFieldName;                // at most 50 characters
    bool NameEnabled = true;
    std::vector<std::string> TypeItems;      // the type box's items
    int TypeIndex = -1;                      // the selected item, -1 for none
    bool TypeSimple = false;                 // shown without its drop-down list
    bool TypeEnabled = true;
    std::string edtShortDesc;                // at most 100 characters
    int edtSize = 80;                        // 1 .. MaxString
    bool SizeVisible = false;
    bool SizeEnabled = true;
    std::string memLongDesc;                 // at most 255 characters
    bool DescriptionEnabled = true;
    std::string Focus;                       // "edtShortDesc" or "cbxFieldType" after a refusal

    // The dictionary type name of the chosen type, set by OK in new-field mode.
    std::string FieldType;

private:
    TdmDict* fDict;
    std::string fTable;
    std::vector<std::string> fFieldList;
    int fMaxString = 2000;
    bool fEditMode = false;
    bool fOwnLabelFreed = false;
};

// The window that shows the dialog and returns its modal result, installed by Install_Database_UI.
using TNew_Field_Window = std::function<TModalResult(TdlgNewField& Dialog)>;
TNew_Field_Window Set_New_Field_Window(TNew_Field_Window Window);

// Runs the dialog for a new field of TableName, the labels in FieldList being taken; FieldName
// and DisplayLabel propose the entries and return them. True when the field was added to the
// dictionary, with its type in FieldType. With FixedType other than lfUnknown the type is
// chosen and locked. Raises "No data table specified" for an empty table name and
// "Unknown field type added. (%s)" for a type without a TLocFieldType.
bool New_Field_Dialog(const std::vector<std::string>& FieldList, const std::string& TableName, std::string& FieldName,
                      std::string& DisplayLabel, TLocFieldType& FieldType, TLocFieldType FixedType = lfUnknown);
// The same for the table Location.
bool New_Location_Field_Dialog(const std::vector<std::string>& FieldList, std::string& FieldName, std::string& DisplayLabel,
                               TLocFieldType& FieldType, TLocFieldType FixedType = lfUnknown);
