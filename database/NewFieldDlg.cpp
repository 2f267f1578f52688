#include "database/NewFieldDlg.h"

#include "core/TextHelpers.h"
#include "database/DictData.h"
#include "platform/DbVariant.h"
#include "settings/Devavu.h"
#include "settings/Format_Args.h"
#include "settings/Help_Topics.h"

#include <algorithm>
#include <utility>

namespace {

TNew_Field_Window& Window()
{
    static TNew_Field_Window window;
    return window;
}

bool Contains_No_Case(const std::vector<std::string>& list, const std::string& text)
{
    return std::any_of(list.begin(), list.end(), [&](const std::string& s) { return SameTextNoCase(s, text); });
}

void Erase_First(std::vector<std::string>& list, const std::string& text)
{
    const auto it = std::find(list.begin(), list.end(), text);
    if (it != list.end()) list.erase(it);
}

}  // namespace

const std::vector<std::string>& TdlgNewField::Type_Items()
{
    static const std::vector<std::string> items{"Boolean", "Date", "Floating Point", "Integer", "String", "Value List"};
    return items;
}

TdlgNewField::TdlgNewField(TdmDict* Dict) : TypeItems(Type_Items()), fDict(Dict ? Dict : dmDict) {}

void TdlgNewField::SetFieldList(const std::vector<std::string>& List)
{
    fFieldList.insert(fFieldList.end(), List.begin(), List.end());
    Erase_First(fFieldList, "");
    Erase_First(fFieldList, "< new >");
}

void TdlgNewField::SetMaxString(int Value)
{
    fMaxString = Value;
    edtSize = std::min(edtSize, std::max(1, Value));
}

void TdlgNewField::SetToEditField()
{
    fEditMode = true;
    NameEnabled = false;
    TypeEnabled = false;
}

void TdlgNewField::SetcbxFieldType(const std::string& Value)
{
    const TLocFieldType t = StrToLocFieldType(Value);
    if (t != lfUnknown) {
        TypeIndex = static_cast<int>(t) - 1;
    } else {
        TypeItems.push_back(Value);
        TypeIndex = static_cast<int>(TypeItems.size()) - 1;
        TypeSimple = true;
    }
    cbxFieldTypeCloseUp();
}

std::string TdlgNewField::PrepFieldName(const std::string& FieldName)
{
    std::string name = Make_Identifier_Ex(FieldName, "");
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (!name.empty() && std::isalpha(static_cast<unsigned char>(name[0])))
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

void TdlgNewField::edtFieldNameExit()
{
    std::string typed = Trim(edtFieldName);
    // Nothing typed is no name: random letters would only stand in for one.
    if (typed.empty()) return;
    edtFieldName = Make_Identifier_Ex(edtFieldName, "");
    if (Trim(edtShortDesc).empty()) edtShortDesc = typed;
    if (Trim(memLongDesc).empty()) memLongDesc = edtShortDesc;
}

void TdlgNewField::cbxFieldTypeCloseUp()
{
    SizeVisible = TypeIndex >= 0 && TypeIndex < static_cast<int>(TypeItems.size()) &&
                  SameTextNoCase(TypeItems[static_cast<std::size_t>(TypeIndex)], "String");
}

bool TdlgNewField::ValidateEntries()
{
    Focus.clear();
    if (edtFieldName.empty() && !Trim(edtShortDesc).empty()) edtFieldName = Make_Identifier_Ex(Trim(edtShortDesc), "");
    if (!edtFieldName.empty() && Trim(edtShortDesc).empty()) edtShortDesc = edtFieldName;
    if (Trim(memLongDesc).empty()) memLongDesc = edtShortDesc;
    const std::string label = Trim(edtShortDesc);
    if (Contains_No_Case(fFieldList, label)) {
        Devavu_Warning("This Display Label '" + edtShortDesc + "'is used for another field.", 0);
        Focus = "edtShortDesc";
        return false;
    }
    if (edtFieldName.empty() || label.empty()) {
        Devavu_Warning("You must enter a Display Label.", 0);
        Focus = "edtShortDesc";
        return false;
    }
    if (TypeIndex < 0 || TypeIndex >= static_cast<int>(TypeItems.size())) {
        Devavu_Warning("You must choose a Field Type.", 0);
        Focus = "cbxFieldType";
        return false;
    }
    return true;
}

TModalResult TdlgNewField::btnOkNewClick()
{
    if (!ValidateEntries()) return mrNone;
    FieldType = TypeIndex + 1 < kLocFieldTypeCount ? LocFieldTypeName[TypeIndex + 1] : TypeItems[static_cast<std::size_t>(TypeIndex)];
    if (Trim(fTable).empty()) {
        Devavu_Error("No table name was set.", 0);
        return mrCancel;
    }
    if (!fDict) throw EInvalidOperation("The data dictionary is not open.");
    if (fDict->CheckFieldName(edtFieldName)) {
        Devavu_Error_Fmt("The field %s is not allowed due to conflicts with the Location table.", {edtFieldName});
        return mrNone;
    }
    if (!fDict->AddAField(fTable, edtFieldName, edtShortDesc, memLongDesc, FieldType, true, edtSize, false, false)) {
        Devavu_Error_Fmt("The field %s could not be added.", {edtFieldName});
        return mrNone;
    }
    return mrOk;
}

TModalResult TdlgNewField::btnOkEditClick() { return ValidateEntries() ? mrOk : mrNone; }

void TdlgNewField::FormShow()
{
    if (fEditMode && !NameEnabled && !fOwnLabelFreed) {
        fOwnLabelFreed = true;
        const auto it = std::find_if(fFieldList.begin(), fFieldList.end(),
                                     [&](const std::string& s) { return SameTextNoCase(s, edtShortDesc); });
        if (it != fFieldList.end()) fFieldList.erase(it);
    }
    cbxFieldTypeCloseUp();
}

void TdlgNewField::btnHelpClick() { Open_Help_Topic("data_bh_edittables.htm"); }

TModalResult TdlgNewField::ShowModal()
{
    FormShow();
    if (!Window() || Dialog_Batch_Mode() || !Dialog_Windows_Available()) return mrCancel;
    return Window()(*this);
}

TNew_Field_Window Set_New_Field_Window(TNew_Field_Window Window_)
{
    return std::exchange(Window(), std::move(Window_));
}

bool New_Field_Dialog(const std::vector<std::string>& FieldList, const std::string& TableName, std::string& FieldName,
                      std::string& DisplayLabel, TLocFieldType& FieldType, TLocFieldType FixedType)
{
    if (Trim(TableName).empty()) throw Exception("No data table specified");
    TdlgNewField dlg;
    dlg.SetFieldList(FieldList);
    dlg.SetTableName(TableName);
    dlg.edtFieldName = Trim(FieldName).empty() ? std::string() : TdlgNewField::PrepFieldName(FieldName);
    dlg.edtShortDesc = Title_Case(DisplayLabel);
    dlg.edtFieldNameExit();
    if (FixedType != lfUnknown) {
        dlg.TypeIndex = static_cast<int>(FixedType) - 1;
        dlg.TypeSimple = true;
        dlg.TypeEnabled = false;
    }
    if (dlg.ShowModal() != mrOk) return false;
    FieldName = dlg.edtFieldName;
    DisplayLabel = dlg.edtShortDesc;
    FieldType = StrToLocFieldType(dlg.FieldType);
    if (FieldType == lfUnknown) throw Exception(Format_Args("Unknown field type added. (%s)", {dlg.FieldType}));
    return true;
}

bool New_Location_Field_Dialog(const std::vector<std::string>& FieldList, std::string& FieldName, std::string& DisplayLabel,
                               TLocFieldType& FieldType, TLocFieldType FixedType)
{
    return New_Field_Dialog(FieldList, "Location", FieldName, DisplayLabel, FieldType, FixedType);
}
