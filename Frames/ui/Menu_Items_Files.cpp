// The items of file names and of Location fields, which hand their controls to the shared
// set-up routines of the settings and database layers.

#include "Frames/ui/Menu_Items.h"

#include "database/DictData.h"
#include "database/LocField.h"
#include "settings/ui/File_Edit.h"
#include "settings/ui/File_Edit_Setup.h"

// ---------------------------------------------------------------- file names

TInFileItem::TInFileItem(const std::string& APrimary, const std::string& ASecondary, TVNFileEdit* AFileEdit,
                         const std::string& AFileType, const std::string& ATitle)
    : TBaseMenuItem(APrimary, ASecondary), FileEdit(AFileEdit)
{
    // Read and shown here only: a Load does not refresh a file edit.
    if (FileEdit) Setup_File_Edit_From_Key(ATitle, FileEdit, Primary, Secondary, AFileType);
}

void TInFileItem::Save(TScript_List* Kvcl)
{
    if (FileEdit && Own_Enabled(FileEdit)) Write_Opt_Filename(Kvcl, Primary, Secondary, FileEdit->Filename());
}

TOutFileItem::TOutFileItem(const std::string& APrimary, const std::string& ASecondary, TVNFileEdit* AFileEdit,
                           const std::string& AFileType, const std::string& ATitle)
    : TBaseMenuItem(APrimary, ASecondary), FileEdit(AFileEdit)
{
    if (FileEdit) Setup_Output_File_Edit_From_Key(ATitle, FileEdit, Primary, Secondary, AFileType);
}

void TOutFileItem::Save(TScript_List* Kvcl)
{
    if (FileEdit && Own_Enabled(FileEdit)) Write_Opt_Filename(Kvcl, Primary, Secondary, FileEdit->Filename());
}

// ---------------------------------------------------------------- Location fields

TLocFieldItem::TLocFieldItem(const std::string& APrimary, const std::string& ASecondary, TComboBox* AComboBox, int Filter_Type)
    : TBaseMenuItem(APrimary, ASecondary),
      fFieldFilter(Create_Field_Filter(Filter_Type == 1 ? fftReal : fftOptional)),
      ComboBox(AComboBox)
{
    Init();
}

TLocFieldItem::~TLocFieldItem() = default;

void TLocFieldItem::Init()
{
    if (!ComboBox) return;
    // The captions are appended to the frame's list, the names to FieldNameList.
    std::vector<std::string> captions;
    if (dmDict) Load_Location_Field_List(*dmDict, captions, FieldNameList, *fFieldFilter);
    for (const auto& c : captions) ComboBox->AddItem(c);
    const std::string name = Read_Opt_String(Primary, Secondary, "");
    int found = -1;
    for (int i = 0; i < static_cast<int>(FieldNameList.size()); ++i)
        if (QString::fromStdString(FieldNameList[i]).compare(QString::fromStdString(name), Qt::CaseInsensitive) == 0) {
            found = i;
            break;
        }
    ComboBox->SetItemIndex(found);
}

void TLocFieldItem::Save(TScript_List* Kvcl)
{
    if (!ComboBox || !Own_Enabled(ComboBox)) return;
    const int i = ComboBox->ItemIndex();
    if (i >= 0 && i < static_cast<int>(FieldNameList.size())) Write_Opt_String(Kvcl, Primary, Secondary, FieldNameList[i]);
}
