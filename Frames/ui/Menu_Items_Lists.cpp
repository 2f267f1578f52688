// The items whose lists come from the project: faults, type tables of the track kinds,
// boreholes and lookup tables.

#include "Frames/ui/Menu_Items.h"

#include "Frames/Menu_Dialogs.h"
#include "Frames/Menu_Item_Rules.h"
#include "core/TextHelpers.h"
#include "core/File_Paths.h"
#include "datasheet/MiscTableMaker.h"
#include "platform/Dialogs.h"
#include "settings/Devavu.h"
#include "settings/Format_Args.h"
#include "settings/ProjectData.h"
#include "settings/ui/Icon_Module.h"

#include <QLineEdit>

#include <algorithm>
#include <charconv>

namespace {

// The icon number is recorded even when there is no IconModule; only the picture is then left out.
void Show_Icon(TElComboBox* Combo, int Icon)
{
    Combo->AltButtonIcon = Icon;
    if (IconModule) Combo->AltButton()->setIcon(IconModule->IconList.Bitmap(Icon));
}

// An integer with blanks around it and digit-group separators ignored.
bool Read_Id(const std::string& Text, int& Id)
{
    std::string digits;
    // "1,204 " becomes "1204". Blanks inside the number go as well, so "1 2" reads as 12.
    for (char c : Text)
        if (c != ' ' && c != ',' && c != '\t') digits += c;
    // Text made only of blanks and separators is no number, and Id keeps its old value.
    if (digits.empty()) return false;
    const char* first = digits.data();
    // std::from_chars takes a leading minus but not a plus, so the plus is stepped over: "+7"
    // gives 7.
    if (*first == '+') ++first;
    const auto r = std::from_chars(first, digits.data() + digits.size(), Id);
    // The whole text has to be used up: "12a" stops at the a and is refused, as is a number too
    // big for int. Id may already have been set to 12 by then, so callers must test the result
    // before using it.
    return r.ec == std::errc() && r.ptr == digits.data() + digits.size();
}

}  // namespace

// ---------------------------------------------------------------- faults

TFaultNameItem::TFaultNameItem(const std::string& APrimary, const std::string& ASecondary, TComboBox* AComboBox, int ADim)
    : TComboBoxItem(APrimary, ASecondary, AComboBox, No_Init{}), Dim(ADim)
{
    // The base is built with No_Init because Dim is set only after it, and this Init needs Dim to
    // know which faults to read.
    Init();
}

void TFaultNameItem::Init()
{
    if (!ComboBox) return;
    const std::vector<std::string> names = Read_Fault_Names(Dim);
    if (names.empty()) {
        // The setting is not read: a page without faults must not create the key.
        Devavu_Error(No_Faults_Message(Dim), 0);
        return;
    }
    for (const auto& n : names) ComboBox->AddItem(n);
    ComboBox->SetText(Read_Opt_String(Primary, Secondary, ""));
    // The test is on the text and not on the index, so a stored name that the box still shows is
    // kept; only an empty box moves to the first fault.
    if (ComboBox->Text().empty()) ComboBox->SetItemIndex(0);
}

void TFaultNameItem::Save(TScript_List* Kvcl)
{
    if (ComboBox && Own_Enabled(ComboBox)) Write_Opt_String(Kvcl, Primary, Secondary, ComboBox->Text());
}

// ---------------------------------------------------------------- track kinds

void TCustomTrackItem::Fill_Tracks(const std::string& Id_Column, const std::string& Table_Name)
{
    Tracks.clear();
    // Tracks holds pairs of name and id. The names go to the combo in the same order, so entry i
    // of the combo belongs to Tracks[i]; Select_Track_Id depends on this.
    Tracks = Read_Track_Names(Id_Column, Table_Name, OrderBy);
    if (!Combobox) return;
    std::vector<std::string> names;
    for (const auto& t : Tracks) names.push_back(t.first);
    Combobox->SetItems(names);
}

bool TCustomTrackItem::Select_Track_Name(const std::string& Name)
{
    if (!Combobox) return false;
    // An unknown name clears the selection instead of leaving the old one, and the false result
    // tells the caller to try something else.
    Combobox->SetItemIndex(Combobox->IndexOf(Name));
    return Combobox->ItemIndex() >= 0;
}

bool TCustomTrackItem::Select_Track_Id(int Id)
{
    if (!Combobox) return false;
    // Cleared first, so that a failed search ends with nothing selected.
    Combobox->SetItemIndex(-1);
    // Both lengths are checked, since the index is used on Tracks and on the combo alike.
    for (int i = 0; i < static_cast<int>(Tracks.size()) && i < Combobox->Count(); ++i)
        if (Tracks[i].second == Id) {
            Combobox->SetItemIndex(i);
            return true;
        }
    return false;
}

void TCustomTrackItem::Prepare_Track_Combo(int Icon, const std::string& Display_Name)
{
    // Uses Combobox without a test: both Init methods check it before they call this. They also
    // call it before filling the list, so the text cleared here is set again by the selection that
    // follows.
    Combobox->SetText("");
    Show_Icon(Combobox, Icon);
    Combobox->SetAltButtonVisible(true);
    Combobox->SetAltButtonWidth(25);
    Combobox->OnAltButtonClick = [this](TElComboBox* Sender) { DataClick(Sender); };
    Combobox->SetAltButtonHint(Format_Args("Edit %s Types table", {Display_Name}));
    Combobox->SetDropDownCount(10);
}

TTrackDataItem::TTrackDataItem(const std::string& APrimary, const std::string& ASecondary, TElComboBox* ACombobox,
                               TDataTrackType ATrackType)
    : TCustomTrackItem(APrimary, ASecondary), TrackType(ATrackType)
{
    // Combobox and OrderBy belong to the base and must be set before Init, which returns at once
    // without a combo and passes OrderBy to the table query.
    Combobox = ACombobox;
    OrderBy = Data_Track_Order;
    Init();
}

void TTrackDataItem::Init()
{
    if (!Combobox) return;
    const TTrack_Kind_Info kind = Data_Track_Info(TrackType);
    Prepare_Track_Combo(kind.Icon, kind.Display_Name);
    const std::string name = Read_Opt_String(Primary, Secondary, "");
    Fill_Tracks(kind.Id_Column, kind.Type_Table);
    // A data item never falls back to its first entry.
    int id = 0;
    // The stored text is tried as a name first and as an id second. With "12" stored, a type named
    // "12" wins; if there is none, Read_Id yields 12 and the type with id 12 is selected. Read_Id
    // is not reached when the name matched.
    if (!Select_Track_Name(name) && Read_Id(name, id)) Select_Track_Id(id);
}

void TTrackDataItem::DataClick(QWidget*)
{
    if (!Combobox) return;
    std::string name = Combobox->Text();
    if (!Run_Edit_Data_Type_Table(TrackType, name)) return;
    // The table is read again only if the name that came back from the editor is not in the
    // present list, as after adding a type. The selection is then tried once more on the new list.
    if (!Select_Track_Name(name)) {
        const TTrack_Kind_Info kind = Data_Track_Info(TrackType);
        Fill_Tracks(kind.Id_Column, kind.Type_Table);
        Select_Track_Name(name);
    }
}

void TTrackDataItem::Save(TScript_List* Kvcl)
{
    // The text is written even when no entry is selected, unlike in TTrackLayerItem.
    if (Combobox && Own_Enabled(Combobox)) Write_Opt_String(Kvcl, Primary, Secondary, Combobox->Text());
}

TTrackLayerItem::TTrackLayerItem(const std::string& APrimary, const std::string& ASecondary, TElComboBox* ACombobox,
                                 TLayerTrackType ATrackType)
    : TCustomTrackItem(APrimary, ASecondary)
{
    Combobox = ACombobox;
    OrderBy = Layer_Track_Order;
    // From lttUnknown: a layer item of unknown kind never reads its setting.
    SetTrackType(ATrackType);
}

void TTrackLayerItem::SetTrackType(TLayerTrackType Value)
{
    // Setting the same kind again costs no table read and keeps the user's selection. A real
    // change goes through Init, which fills the list for the new kind and selects from the stored
    // setting, not from what was shown before.
    if (Value == fTrackType) return;
    fTrackType = Value;
    Init();
}

void TTrackLayerItem::Init()
{
    if (!Combobox) return;
    const TTrack_Kind_Info kind = Layer_Track_Info(fTrackType);
    Prepare_Track_Combo(kind.Icon, kind.Display_Name);
    const std::string name = Read_Opt_String(Primary, Secondary, "");
    Fill_Tracks(kind.Id_Column, kind.Type_Table);
    // Unlike a data item, a layer item takes the first entry when the stored name is unknown; an
    // empty list stays without a selection.
    if (!Select_Track_Name(name) && Combobox->Count() > 0) Combobox->SetItemIndex(0);
}

void TTrackLayerItem::DataClick(QWidget*)
{
    if (!Combobox) return;
    std::string name = Combobox->Text();
    if (!Run_Edit_Layer_Type_Table(fTrackType, name)) return;
    // If the name is missing from the list even after it is read again, nothing is selected, and
    // Save then leaves the key out.
    if (!Select_Track_Name(name)) {
        const TTrack_Kind_Info kind = Layer_Track_Info(fTrackType);
        Fill_Tracks(kind.Id_Column, kind.Type_Table);
        Select_Track_Name(name);
    }
}

void TTrackLayerItem::Save(TScript_List* Kvcl)
{
    // The index test keeps a text that matches no entry from being written.
    if (Combobox && Own_Enabled(Combobox) && Combobox->ItemIndex() >= 0)
        Write_Opt_String(Kvcl, Primary, Secondary, Combobox->Text());
}

// ---------------------------------------------------------------- boreholes

TLogNameItem::TLogNameItem(const std::string& APrimary, const std::string& ASecondary, TElComboBox* AComboBox)
    : TBaseMenuItem(APrimary, ASecondary), ComboBox(AComboBox)
{
    Init();
}

void TLogNameItem::Init()
{
    if (!ComboBox) return;
    Logs = Read_Log_Names();
    // Names are compared as QString so that case is ignored beyond plain ASCII too. The sort is
    // stable, so names that differ only in case keep the order in which they were read.
    std::stable_sort(Logs.begin(), Logs.end(), [](const auto& a, const auto& b) {
        return QString::fromStdString(a.first).compare(QString::fromStdString(b.first), Qt::CaseInsensitive) < 0;
    });
    Show_Icon(ComboBox, 28);
    ComboBox->SetAltButtonVisible(true);
    ComboBox->SetAltButtonWidth(25);
    // Must come before Fill_Logs, which takes its mode from this look. Each Init goes back to
    // listing all boreholes, so a stored borehole that is not enabled can still be found.
    ComboBox->SetAltButtonFlat(true);
    ComboBox->SetAltButtonHint("Toggle between Enabled and All boreholes");
    ComboBox->OnAltButtonClick = [this](TElComboBox* Sender) { LogNameClick(Sender); };
    Fill_Logs();
    const int found = ComboBox->IndexOf(Read_Opt_String(Primary, Secondary, ""));
    // The stored borehole if it is listed, else the first, else no selection when the list is
    // empty.
    ComboBox->SetItemIndex(found >= 0 ? found : ComboBox->Count() > 0 ? 0 : -1);
    ComboBox->SetDropDownCount(25);
}

void TLogNameItem::Fill_Logs()
{
    // The button's look is the state: flat lists every borehole.
    const bool all = ComboBox->AltButtonFlat();
    std::vector<std::string> names;
    // The second half of a pair marks an enabled borehole. With A enabled and B not, a flat button
    // lists A and B, a raised one only A.
    for (const auto& l : Logs)
        if (all || l.second) names.push_back(l.first);
    ComboBox->SetItems(names);
}

void TLogNameItem::LogNameClick(QWidget*)
{
    if (!ComboBox) return;
    // Taken before the list is cleared, so the same borehole can be shown again after the switch.
    const std::string current = ComboBox->Text();
    ComboBox->ClearItems();
    // Switched before Fill_Logs, which reads the new state from the button.
    ComboBox->SetAltButtonFlat(!ComboBox->AltButtonFlat());
    Fill_Logs();
    ComboBox->SetText(current);
    // The current borehole may have dropped out of the shorter list; the first one takes its
    // place.
    if (ComboBox->ItemIndex() < 0 && ComboBox->Count() > 0) ComboBox->SetItemIndex(0);
}

void TLogNameItem::Save(TScript_List* Kvcl)
{
    if (ComboBox && Own_Enabled(ComboBox)) Write_Opt_String(Kvcl, Primary, Secondary, ComboBox->Text());
}

// ---------------------------------------------------------------- lookup tables and table files

TTableItem::TTableItem(const std::string& APrimary, const std::string& ASecondary, TElComboBox* ATable, TMTableType ATable_Type)
    : TBaseMenuItem(APrimary, ASecondary), ComboBox(ATable), TableType(ATable_Type)
{
    if (ComboBox) {
        // A list whose text is set by the item, never typed.
        ComboBox->SetStyle(csDropDown);
        ComboBox->lineEdit()->setReadOnly(true);
        ComboBox->SetText(Read_Opt_String(Primary, Secondary, ""));
        ComboBox->SetAltButtonVisible(true);
        ComboBox->SetAltButtonWidth(25);
        Show_Icon(ComboBox, 413);
        // The type decides what the text means. A known type is a table name, picked from a list
        // and edited in the table editor; mttUnknown is a file name, so no list is filled and the
        // button opens a file dialog.
        if (TableType != mttUnknown) {
            ComboBox->OnAltButtonClick = [this](TElComboBox* Sender) { KnownTableClick(Sender); };
            ComboBox->ButtonHint = "Choose table";
            ComboBox->SetAltButtonHint("Edit table");
            Fill_Tables();
        } else {
            ComboBox->OnAltButtonClick = [this](TElComboBox* Sender) { UnknownTableClick(Sender); };
            ComboBox->ButtonHint = "Choose Filename";
            ComboBox->SetAltButtonHint("Edit File");
        }
    }
    Init();
}

void TTableItem::Fill_Tables()
{
    // Replacing the items can disturb the text, so it is put aside and set again afterwards.
    const std::string text = ComboBox->Text();
    std::vector<std::string> tables;
    List_Lookup_Tables(tables, TableType);
    ComboBox->SetItems(tables);
    ComboBox->SetText(text);
}

void TTableItem::Init()
{
    if (!ComboBox) return;
    const std::string name = Read_Opt_String(Primary, Secondary, "");
    const int found = ComboBox->IndexOf(name);
    ComboBox->SetItemIndex(found);
    // A name outside the list, such as a file name, is still shown, so that Save writes it back
    // unchanged.
    if (found < 0) ComboBox->SetText(name);
}

void TTableItem::KnownTableClick(QWidget*)
{
    if (!ComboBox) return;
    std::string name = ComboBox->Text();
    if (Trim(name).empty()) {
        // The bound keeps a type beyond the caption array from indexing past its end; the query
        // then has an empty caption.
        const std::string caption = TableType < kMTableTypeCount ? MTableTypeCaptions[TableType] : "";
        if (!Input_Query(caption, "Please type a name for a new table", name)) return;
    }
    if (!Run_Show_Table_Edit(name, TableType)) return;
    // The list is renewed before the text is set, because the edit may have created the table
    // under a new name.
    Fill_Tables();
    ComboBox->SetText(name);
}

void TTableItem::UnknownTableClick(QWidget*)
{
    if (!ComboBox) return;
    const std::string text = ComboBox->Text();
    std::string ext = Lower_Case(Extract_File_Ext(text));
    // The filter below adds its own dot. "Topo.PAT" gives "pat", hence the kind "Pattern" and the
    // filter "Pattern Files (*.pat)|*.pat".
    if (!ext.empty() && ext[0] == '.') ext.erase(0, 1);
    const std::string kind = ext == "pat" ? "Pattern" : ext == "sym" ? "Symbol" : "Kelvorn Table";
    TOpenDialog dlg;
    dlg.Title = "Open " + kind + " File...";
    dlg.Filter = kind + " Files (*." + ext + ")|*." + ext + "|All Files (*.*)|*.*";
    dlg.FileName = text;
    dlg.DefaultExt = ext;
    dlg.Options = ofFileMustExist;
    const std::string folder = Extract_File_Path(text);
    // The && binds tighter than the ?:, so the project folder is used only when the text has no
    // folder and a project exists; otherwise folder is used, even if empty.
    dlg.InitialDir = folder.empty() && Project ? Project->Folder() : folder;
    // Cancel puts the old text back, and it passes through Strip_Project_Folder like a newly
    // chosen name.
    const std::string chosen = dlg.Execute() ? dlg.FileName : text;
    ComboBox->SetText(Strip_Project_Folder(chosen));
}

void TTableItem::Save(TScript_List* Kvcl)
{
    if (ComboBox && Own_Enabled(ComboBox)) Write_Opt_String(Kvcl, Primary, Secondary, ComboBox->Text());
}
