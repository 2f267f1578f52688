// The items of single value controls: check box, group box, colour, column, the combo family,
// date, the numeric edits and spins, text and the radio group.

#include "Frames/ui/Menu_Items.h"

#include "core/TextHelpers.h"
#include "core/File_Paths.h"
#include "core/VnUnits.h"
#include "datasheet/SuperGrid_Core.h"
#include "settings/Color_Helpers.h"
#include "settings/ui/Color_Button.h"

#include <QCoreApplication>

// ---------------------------------------------------------------- check box, group box

TCheckboxItem::TCheckboxItem(const std::string& APrimary, const std::string& ASecondary, TCheckBox* ACheckbox)
    : TBaseMenuItem(APrimary, ASecondary), Checkbox(ACheckbox)
{
    Init();
}

void TCheckboxItem::Init()
{
    if (Checkbox) Checkbox->setChecked(Read_Opt_Bool(Primary, Secondary, false));
}

void TCheckboxItem::Save(TScript_List* Kvcl)
{
    if (Checkbox && Own_Enabled(Checkbox)) Write_Opt_Bool(Kvcl, Primary, Secondary, Checkbox->isChecked());
}

TGroupboxItem::TGroupboxItem(const std::string& APrimary, const std::string& ASecondary, TElGroupBox* AGroupbox)
    : TBaseMenuItem(APrimary, ASecondary), Groupbox(AGroupbox)
{
    Init();
}

void TGroupboxItem::Init()
{
    if (!Groupbox) return;
    // Qt checks a group box when it is made checkable, so the stored state has to be set after
    // this call; the other way round, a stored false would show as checked.
    Groupbox->setCheckable(true);
    Groupbox->SetChecked(Read_Opt_Bool(Primary, Secondary, false));
}

void TGroupboxItem::Save(TScript_List* Kvcl)
{
    if (Groupbox && Own_Enabled(Groupbox)) Write_Opt_Bool(Kvcl, Primary, Secondary, Groupbox->Checked());
}

// ---------------------------------------------------------------- colour

TColorItem::TColorItem(const std::string& APrimary, const std::string& ASecondary, TvnColorButton* AColorButton)
    : TBaseMenuItem(APrimary, ASecondary), ColorButton(AColorButton)
{
    Init();
}

void TColorItem::Init()
{
    if (!ColorButton) return;
    ColorButton->SetColor(Read_Opt_Color(Primary, Secondary, 0));
    // The first colour binding creates the shared custom-colour file.
    const std::string file = Custom_Color_File();
    // A file that is already there is left alone, so colours saved earlier are not overwritten by
    // this button's set; with no file name nothing is written.
    if (!file.empty() && !File_Exists(file)) Save_Custom_Colors(ColorButton->CustomColors(), file);
}

void TColorItem::Save(TScript_List* Kvcl)
{
    if (ColorButton && Own_Enabled(ColorButton)) Write_Opt_Int(Kvcl, Primary, Secondary, static_cast<int>(ColorButton->Color()));
}

// ---------------------------------------------------------------- datasheet column

void Set_Column_Items(TComboBox* Box, const std::vector<std::string>& Titles)
{
    if (!Box) return;
    Box->SetItems(Titles);
    // The hint is cleared as well as set, because the same box may be filled again once a
    // datasheet has columns.
    Box->setPlaceholderText(Titles.empty() ? QString(No_Columns_Hint) : QString());
}

TColumnItem::TColumnItem(const std::string& APrimary, const std::string& ASecondary, TComboBox* AComboBox,
                         TSuperGrid* ASupergrid)
    : TBaseMenuItem(APrimary, ASecondary), ComboBox(AComboBox), Supergrid(ASupergrid)
{
    Init();
}

// The titles are fetched anew at each call, so running Init again after the datasheet's columns
// change refreshes the list. The selection is then taken from the setting, not from what was
// selected before.
void TColumnItem::Init()
{
    if (!ComboBox) return;
    std::vector<std::string> titles;
    // Supergrid is a plain pointer, unlike the guarded ComboBox, so a grid that was passed in must
    // still exist whenever Init runs. Null is accepted: the list stays empty and nothing is
    // selected.
    if (Supergrid) Supergrid->Load_Column_Box(titles);
    Set_Column_Items(ComboBox, titles);
    // List position 0 is datasheet column 2, the first data column.
    const int column = Read_Opt_Int(Primary, Secondary, 0);
    // With six columns listed, setting 5 selects position 3. Settings 0 and 1 lie below the first
    // data column and 8 gives position 6, past the end, so these select nothing instead of falling
    // back to the first column.
    ComboBox->SetItemIndex(column >= 2 && column - 2 < ComboBox->Count() ? column - 2 : -1);
}

void TColumnItem::Save(TScript_List* Kvcl)
{
    // The reverse of the shift in Init: position 3 is stored as 5. With nothing selected the index
    // is -1 and 1 is stored, which Init reads back as no selection.
    if (ComboBox && Own_Enabled(ComboBox)) Write_Opt_Int(Kvcl, Primary, Secondary, ComboBox->ItemIndex() + 2);
}

// ---------------------------------------------------------------- combo family

TComboBoxItem::TComboBoxItem(const std::string& APrimary, const std::string& ASecondary, TComboBox* AComboBox, No_Init)
    : TBaseMenuItem(APrimary, ASecondary), ComboBox(AComboBox)
{
}

TComboBoxItem::TComboBoxItem(const std::string& APrimary, const std::string& ASecondary, TComboBox* AComboBox)
    : TComboBoxItem(APrimary, ASecondary, AComboBox, No_Init{})
{
    // Inside a constructor a virtual call reaches only the class being built. Each class of this
    // family therefore runs Init in its own public constructor, and derived classes enter through
    // the No_Init one. Without that, this Init would run first for a text item too and read its
    // key as an integer, creating it as 0 if it were missing.
    Init();
}

// The entries must be in the combo before the item is built, since the stored position is checked
// against the current count.
void TComboBoxItem::Init()
{
    if (!ComboBox) return;
    const int index = Read_Opt_Int(Primary, Secondary, 0);
    // A position outside the list falls back to the first entry: a stored 7 in a list of four
    // selects 0. Only an empty list ends with no selection.
    if (index >= 0 && index < ComboBox->Count()) ComboBox->SetItemIndex(index);
    else ComboBox->SetItemIndex(ComboBox->Count() > 0 ? 0 : -1);
}

void TComboBoxItem::Save(TScript_List* Kvcl)
{
    // The index is written even when it is -1; Init then treats it as out of range and selects the
    // first entry.
    if (ComboBox && Own_Enabled(ComboBox)) Write_Opt_Int(Kvcl, Primary, Secondary, ComboBox->ItemIndex());
}

TComboBoxStrItem::TComboBoxStrItem(const std::string& APrimary, const std::string& ASecondary, TComboBox* AComboBox, No_Init)
    : TComboBoxItem(APrimary, ASecondary, AComboBox, No_Init{})
{
}

TComboBoxStrItem::TComboBoxStrItem(const std::string& APrimary, const std::string& ASecondary, TComboBox* AComboBox)
    : TComboBoxItem(APrimary, ASecondary, AComboBox, No_Init{})
{
    Init();
}

void TComboBoxStrItem::Init()
{
    if (!ComboBox) return;
    // The entry is found by its text, so a stored choice survives a reordering of the list. Text
    // that is not in the list selects the first entry, or nothing when the list is empty.
    const int found = ComboBox->IndexOf(Read_Opt_String(Primary, Secondary, ""));
    ComboBox->SetItemIndex(found >= 0 ? found : ComboBox->Count() > 0 ? 0 : -1);
}

void TComboBoxStrItem::Save(TScript_List* Kvcl)
{
    // Without a selection nothing is written and the stored text stays as it was, whereas the
    // index version of Save would store -1.
    if (ComboBox && Own_Enabled(ComboBox) && ComboBox->ItemIndex() >= 0)
        Write_Opt_String(Kvcl, Primary, Secondary, ComboBox->Text());
}

TDensityUnitsItem::TDensityUnitsItem(const std::string& APrimary, const std::string& ASecondary, TComboBox* AComboBox, No_Init)
    : TComboBoxStrItem(APrimary, ASecondary, AComboBox, No_Init{})
{
}

TDensityUnitsItem::TDensityUnitsItem(const std::string& APrimary, const std::string& ASecondary, TComboBox* AComboBox)
    : TComboBoxStrItem(APrimary, ASecondary, AComboBox, No_Init{})
{
    Init();
}

void TDensityUnitsItem::Init()
{
    // The list has to be filled before the base Init, which looks the stored caption up in it.
    // Fill_Units is virtual, so a derived class changes the units without repeating this order.
    Fill_Units();
    TComboBoxStrItem::Init();
}

namespace {

// The captions made here are also what Save stores, through the combo's text. If a unit's caption
// changes, settings holding the old one are no longer found and fall back to the first entry. The
// order of Codes is the order of the list.
void Fill_Unit_Captions(TComboBox* Combo, std::initializer_list<TVN_Units> Codes)
{
    std::vector<std::string> captions;
    for (TVN_Units u : Codes) captions.push_back(Units_Caption(u));
    Combo->SetItems(captions);
}

}  // namespace

void TDensityUnitsItem::Fill_Units()
{
    // Units_Undefined stands first on purpose of the fallback in Init: a stored caption that
    // matches no density unit shows as undefined, not as some real unit.
    if (!ComboBox) return;
    Fill_Unit_Captions(ComboBox, {Units_Undefined, Density_Grams_Per_Cubic_Centimeter, Density_Kilograms_Per_Cubic_Meter,
                                  Density_Long_Tons_Per_Cubic_Yard, Density_Pounds_Per_Cubic_Foot,
                                  Density_Pounds_Per_Cubic_Yard, Density_Short_Tons_Per_Cubic_Yard,
                                  Density_Tonnes_Per_Cubic_Foot, Density_Tonnes_Per_Cubic_Meter});
}

TLengthUnitsItem::TLengthUnitsItem(const std::string& APrimary, const std::string& ASecondary, TComboBox* AComboBox)
    : TDensityUnitsItem(APrimary, ASecondary, AComboBox, No_Init{})
{
    // Init must run from this constructor. Called from the TDensityUnitsItem constructor,
    // Fill_Units would still be the density version and a stored length caption would not be
    // found.
    Init();
}

// There is no undefined entry here, unlike in the density list, so a stored caption that is not
// found selects Linear_Centimeters.
void TLengthUnitsItem::Fill_Units()
{
    if (!ComboBox) return;
    // Every length unit but U.S. survey feet.
    Fill_Unit_Captions(ComboBox, {Linear_Centimeters, Linear_Degrees, Linear_Feet, Linear_Inches, Linear_Kilometers,
                                  Linear_Meters, Linear_Miles, Linear_Yards});
}

// ---------------------------------------------------------------- date

TDateTimeItem::TDateTimeItem(const std::string& APrimary, const std::string& ASecondary, TElDateTimePicker* ADateTime)
    : TBaseMenuItem(APrimary, ASecondary), DateTimePicker(ADateTime)
{
    Init();
}

void TDateTimeItem::Init()
{
    if (DateTimePicker) DateTimePicker->SetDateTime(Read_Opt_Date(Primary, Secondary, 0));
}

void TDateTimeItem::Save(TScript_List* Kvcl)
{
    if (DateTimePicker && Own_Enabled(DateTimePicker))
        Write_Opt_DateTime(Kvcl, Primary, Secondary, DateTimePicker->DateTime());
}

// ---------------------------------------------------------------- numeric edits

TIntEditItem::TIntEditItem(const std::string& APrimary, const std::string& ASecondary, TESBIntEdit* AnIntEdit, int AMin, int AMax)
    : TBaseMenuItem(APrimary, ASecondary), IntEdit(AnIntEdit)
{
    if (IntEdit) {
        // Equal or reversed limits mean no range: 0 and 0 switch the bounds off, while 1 and 10
        // limit the edit to that range.
        IntEdit->BoundsEnabled = AMin < AMax;
        if (IntEdit->BoundsEnabled) {
            IntEdit->BoundLower = AMin;
            IntEdit->BoundUpper = AMax;
        }
    }
    Init();
}

void TIntEditItem::Init()
{
    if (IntEdit) IntEdit->SetAsInteger(Read_Opt_Int(Primary, Secondary, 0));
}

void TIntEditItem::Save(TScript_List* Kvcl)
{
    if (IntEdit && Own_Enabled(IntEdit)) Write_Opt_Int(Kvcl, Primary, Secondary, IntEdit->AsInteger());
}

namespace {

// A real-number edit shows the store's null (-1e27) as its null text.
void Show_Real(TESBFloatEdit* Edit, double Value)
{
    // Callers pass a pointer they have already tested; Edit is used here without a check.
    if (Equals_Null_Value(Value)) Edit->SetNull();
    else Edit->SetAsFloat(Value);
}

void Save_Real(TScript_List* Kvcl, const std::string& Primary, const std::string& Secondary, const TESBFloatEdit* Edit)
{
    // A null edit is stored as the null number, which Show_Real turns back into null text, so an
    // edit left without a value stays distinct from one holding 0.
    if (Edit->IsNull()) Write_Opt_Real(Kvcl, Primary, Secondary, No_Data_Value);
    else Write_Opt_Variant(Kvcl, Primary, Secondary, TOpt_Variant(Edit->AsFloat()));
}

}  // namespace

TReal_Item::TReal_Item(const std::string& APrimary, const std::string& ASecondary, TESBPosFloatEdit* ARealEdit,
                       std::uint8_t Decimals)
    : TBaseMenuItem(APrimary, ASecondary), RealEdit(ARealEdit)
{
    // The decimals are set before Init, so the first value shown already uses them.
    if (RealEdit) RealEdit->SetDecimals(Decimals);
    Init();
}

void TReal_Item::Init()
{
    if (RealEdit) Show_Real(RealEdit, Read_Opt_Float(Primary, Secondary, 0));
}

void TReal_Item::Save(TScript_List* Kvcl)
{
    if (RealEdit && Own_Enabled(RealEdit)) Save_Real(Kvcl, Primary, Secondary, RealEdit);
}

TSciItem::TSciItem(const std::string& APrimary, const std::string& ASecondary, TESBSciFloatEdit* ASciEdit, std::uint8_t Decimals)
    : TBaseMenuItem(APrimary, ASecondary), SciEdit(ASciEdit)
{
    if (SciEdit) SciEdit->SetDecimals(Decimals);
    Init();
}

void TSciItem::Init()
{
    if (SciEdit) Show_Real(SciEdit, Read_Opt_Float(Primary, Secondary, 0));
}

void TSciItem::Save(TScript_List* Kvcl)
{
    if (SciEdit && Own_Enabled(SciEdit)) Save_Real(Kvcl, Primary, Secondary, SciEdit);
}

TPercentItem::TPercentItem(const std::string& APrimary, const std::string& ASecondary, TESBPercentEdit* APercentEdit,
                           std::uint8_t Decimals)
    : TBaseMenuItem(APrimary, ASecondary), PercentEdit(APercentEdit)
{
    if (PercentEdit) PercentEdit->SetDecimals(Decimals);
    Init();
}

void TPercentItem::Init()
{
    if (PercentEdit) PercentEdit->SetAsFloat(Read_Opt_Float(Primary, Secondary, 0));
}

void TPercentItem::Save(TScript_List* Kvcl)
{
    // The edit's number is stored as the edit gives it; the item itself does not convert between
    // percent and fraction.
    if (PercentEdit && Own_Enabled(PercentEdit))
        Write_Opt_Variant(Kvcl, Primary, Secondary, TOpt_Variant(PercentEdit->AsFloat()));
}

// ---------------------------------------------------------------- spins

namespace {

// What both spin items do to their spin: the range set, the frame's handler and font colour
// kept, and on leaving given back.
template <class Spin, class Value_Type>
void Take_Spin(Spin* spin, Value_Type Min, Value_Type Max, Value_Type Increment,
               std::function<void(QWidget*)>& Original, QColor& Normal)
{
    // The handler must be copied before the item puts its own in OnChange. Copied afterwards,
    // Original would be the item's own check, and Check_Spin would call itself without end.
    Original = spin->OnChange;
    Normal = Control_Font_Color(spin);
    spin->MinValue = Min;
    spin->MaxValue = Max;
    spin->Increment = Increment;
    // With keyboard tracking off, Qt reports a typed number when editing ends, not at each key.
    // Value can therefore lag behind the text, which is why Save applies the typed text first.
    spin->setKeyboardTracking(false);
}

template <class Spin>
void Give_Spin_Back(Spin* spin, const std::function<void(QWidget*)>& Original, const QColor& Normal)
{
    // The spin may already be gone when its item is destroyed, for example when the frame deletes
    // its controls first; the guarded pointer is then null.
    if (!spin) return;
    // The item's handler captures the item itself, so leaving it in place would make the next
    // change call into a destroyed object.
    spin->OnChange = Original;
    Set_Control_Font_Color(spin, Normal);
}

// Valid text in range: the normal colour and the frame's handler; else a red font only.
template <class Spin>
void Check_Spin(Spin* spin, const std::function<void(QWidget*)>& Original, const QColor& Normal)
{
    if (!spin) return;
    decltype(spin->Value()) v{};
    // Parse fills v before the limits are compared, and both limits count as valid. In a range of
    // 1 to 10, the text 10 passes on to the frame, while 12 turns red and the frame's handler is
    // not called.
    if (spin->Parse(spin->Text(), v) && spin->MinValue <= v && v <= spin->MaxValue) {
        Set_Control_Font_Color(spin, Normal);
        // The frame may have had no handler, and calling an empty std::function throws.
        if (Original) Original(spin);
    } else {
        Set_Control_Font_Color(spin, Qt::red);
    }
}

}  // namespace

TIntSpinItem::TIntSpinItem(const std::string& APrimary, const std::string& ASecondary, TElSpinEdit* AnIntSpin, int AMin,
                           int AMax, int AnIncrement)
    : TBaseMenuItem(APrimary, ASecondary), IntSpin(AnIntSpin)
{
    // The range comes before Init, which takes MinValue as the default for a missing setting.
    if (IntSpin) Take_Spin(IntSpin.data(), AMin, AMax, AnIncrement, OriginalOnChange, NormalFontColor);
    Init();
    if (IntSpin) {
        // Installed only after Init, so setting the stored value does not go through the check;
        // the call below makes up for that once. The captured pointer stays good because items
        // cannot be copied and the destructor takes the handler out again.
        IntSpin->OnChange = [this](QWidget* Sender) { Check_Value(Sender); };
        // For a valid value this also runs the frame's handler, still inside the constructor, so
        // that handler must not rely on the caller already holding this item.
        Check_Value(IntSpin);
    }
}

TIntSpinItem::~TIntSpinItem() { Give_Spin_Back(IntSpin.data(), OriginalOnChange, NormalFontColor); }

void TIntSpinItem::Init()
{
    // A missing setting starts at the lower limit: with a range of 1 to 10 it is created as 1.
    if (IntSpin) IntSpin->SetValue(Read_Opt_Int(Primary, Secondary, IntSpin->MinValue));
}

void TIntSpinItem::Check_Value(QWidget*) { Check_Spin(IntSpin.data(), OriginalOnChange, NormalFontColor); }

void TIntSpinItem::Save(TScript_List* Kvcl)
{
    if (!IntSpin || !Own_Enabled(IntSpin)) return;
    // Takes over text still being typed, so that Value below matches what the user sees.
    IntSpin->Apply_Typed();
    Write_Opt_Int(Kvcl, Primary, Secondary, IntSpin->Value());
}

TRealSpinItem::TRealSpinItem(const std::string& APrimary, const std::string& ASecondary, TElFloatSpinEdit* ARealSpin,
                             double Min, double Max, double Increment)
    : TBaseMenuItem(APrimary, ASecondary), RealEdit(ARealSpin)
{
    if (RealEdit) {
        Take_Spin(RealEdit.data(), Min, Max, Increment, OriginalOnChange, NormalFontColor);
        // The large step is ten normal ones: an increment of 0.5 gives 5.
        RealEdit->LargeIncrement = 10 * Increment;
    }
    Init();
    if (RealEdit) {
        RealEdit->OnChange = [this](QWidget* Sender) { Check_Value(Sender); };
        Check_Value(RealEdit);
    }
}

TRealSpinItem::~TRealSpinItem() { Give_Spin_Back(RealEdit.data(), OriginalOnChange, NormalFontColor); }

void TRealSpinItem::Init()
{
    // The default is 0, not the minimum.
    if (RealEdit) RealEdit->SetValue(Read_Opt_Float(Primary, Secondary, 0));
}

void TRealSpinItem::Check_Value(QWidget*) { Check_Spin(RealEdit.data(), OriginalOnChange, NormalFontColor); }

void TRealSpinItem::Save(TScript_List* Kvcl)
{
    if (!RealEdit || !Own_Enabled(RealEdit)) return;
    RealEdit->Apply_Typed();
    Write_Opt_Double(Kvcl, Primary, Secondary, RealEdit->Value());
}

// ---------------------------------------------------------------- text

TStringItem::TStringItem(const std::string& APrimary, const std::string& ASecondary, TEdit* AnEdit)
    : TBaseMenuItem(APrimary, ASecondary), Edit(AnEdit)
{
    Init();
}

void TStringItem::Init()
{
    if (Edit) Edit->SetText(Read_Opt_String(Primary, Secondary, ""));
}

void TStringItem::Save(TScript_List* Kvcl)
{
    // Empty text is written like any other, so clearing the edit clears the setting.
    if (Edit && Own_Enabled(Edit)) Write_Opt_String(Kvcl, Primary, Secondary, Edit->Text());
}

// ---------------------------------------------------------------- radio group

TRadioButtonItem::TRadioButtonItem(const std::string& APrimary, const std::string& ASecondary,
                                   const std::vector<TRadioButton*>& RadioButtons)
    : TBaseMenuItem(APrimary, ASecondary)
{
    // A button's position in this list is the number stored, so the caller's order must stay the
    // same between runs. Null pointers keep their place, so later buttons do not shift.
    for (TRadioButton* b : RadioButtons) Components.emplace_back(b);
    Init();
}

void TRadioButtonItem::Init()
{
    const int n = static_cast<int>(Components.size());
    // Leaving here also means that no setting is read or created for an empty group.
    if (n == 0) return;
    int pos = Read_Opt_Int(Primary, Secondary, 0);
    if (pos < 0 || pos >= n) pos = 0;
    // A stored button that is gone or disabled gives way to the first enabled one: with setting 2,
    // button 2 disabled and button 0 enabled, button 0 is checked and the next Save stores 0. If
    // none is enabled, the stored position is kept.
    if (!Components[pos] || !Own_Enabled(Components[pos]))
        for (int i = 0; i < n; ++i)
            if (Components[i] && Own_Enabled(Components[i])) {
                pos = i;
                break;
            }
    for (int i = 0; i < n; ++i) {
        TRadioButton* b = Components[i];
        if (!b || i == pos) continue;
        // Buttons of other parents are not grouped with the checked one.
        const bool exclusive = b->autoExclusive();
        // Qt refuses to uncheck the checked button of an auto-exclusive group, so exclusivity is
        // lifted for the moment and then put back as it was.
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(exclusive);
    }
    // Checked last, once the others are cleared, so one button at most is left checked even when
    // they sit in different parents.
    if (Components[pos]) Components[pos]->setChecked(true);
}

void TRadioButtonItem::Save(TScript_List* Kvcl)
{
    // The first button that is both enabled and checked decides. If there is none, nothing is
    // written and the setting keeps its old value.
    for (int i = 0; i < static_cast<int>(Components.size()); ++i)
        if (Components[i] && Own_Enabled(Components[i]) && Components[i]->isChecked()) {
            Write_Opt_Int(Kvcl, Primary, Secondary, i);
            return;
        }
}
