/*
 * Binds the controls of a settings page to their stored settings. Each binder builds one item from
 * a control, or a set of radio buttons, and a Primary and Secondary key, and appends it to
 * Components, which owns it. Many items read their setting while being built, so a page fills as
 * it is bound; Load has the items read again, and Save has them write to Kvcl_List, both in
 * binding order. The controls are held by plain pointer and must still exist at either call. Flip
 * works apart from Components, on whatever widget it is given.
 */
#include "Frames/ui/Menu_Manager.h"

#include "settings/Devavu.h"
#include "settings/ui/Color_Button.h"
#include "settings/ui/File_Edit.h"

#include <QAbstractButton>
#include <QLabel>
#include <QToolButton>

// The list is only kept here and handed to the items in Save, so it must still exist then.
TMenu_Manager::TMenu_Manager(TScript_List* AnKvcl_List) : Kvcl_List(AnKvcl_List) {}

TMenu_Manager::~TMenu_Manager() = default;

// Destroys the items without saving them. Pointers obtained from LastItem or OutFile are dead
// afterwards.
void TMenu_Manager::Clear() { Components.clear(); }

void TMenu_Manager::Load()
{
    // Edits not yet saved are lost, since Init takes its values from the stored settings again. An
    // item that does its reading in the constructor, such as a file name item, is not refreshed.
    for (auto& item : Components) item->Init();
}

void TMenu_Manager::Save()
{
    // Each item decides for itself whether to write; many skip a control that is missing or
    // disabled. If two items share a key, the later binding writes last.
    for (auto& item : Components) item->Save(Kvcl_List);
}

// The item of the latest binder call, for callers that need more than the binder offers; null
// while nothing is bound. The manager keeps ownership.
TBaseMenuItem* TMenu_Manager::LastItem() const { return Components.empty() ? nullptr : Components.back().get(); }

// Builds the item completely before storing it. If a constructor raises, as TDistance_Item can
// over its units, Components is unchanged. The returned pointer stays good as Components grows,
// because only the unique_ptr moves and not the item.
template <class Item, class... Args>
Item* TMenu_Manager::Add(Args&&... args)
{
    auto item = std::make_unique<Item>(std::forward<Args>(args)...);
    Item* raw = item.get();
    Components.push_back(std::move(item));
    return raw;
}

// ---------------------------------------------------------------- Flip

namespace {

const QColor Black(0, 0, 0);
const QColor Silver(192, 192, 192);
const QColor Red(255, 0, 0);

// True for classes derived from T as well, and false for a null widget.
template <class T>
bool Is(QWidget* w)
{
    return dynamic_cast<T*>(w) != nullptr;
}

}  // namespace

// Enables or greys a control by its type. The first match wins, and Is accepts derived classes, so
// a type has to be tested before any of its bases: moving TElLabel below QLabel, for instance,
// could change which branch it takes. Disabling reaches further than looks, because many items
// test Own_Enabled in Save and do not write a disabled control.
void TMenu_Manager::Flip(QWidget* Item, bool Status)
{
    if (!Item) return;
    const QColor font = Status ? Black : Silver;
    if (Is<TButton>(Item)) {
        Item->setEnabled(Status);
    } else if (Is<TButtonedEdit>(Item)) {
        // Left as it is, silently.
    } else if (Is<TCheckBox>(Item) || Is<TComboBox>(Item)) {
        Item->setEnabled(Status);
    } else if (Is<TEdit>(Item)) {
        Set_Control_Font_Color(Item, font);
        Item->setEnabled(Status);
    } else if (Is<TElDateTimePicker>(Item) || Is<TElFloatSpinEdit>(Item)) {
        Item->setEnabled(Status);
    } else if (Is<TElFolderNameEdit>(Item)) {
        // Comes before the colour, so that taking the parent's font cannot undo it. This type
        // turns red when disabled, where others turn silver.
        if (Status) Use_Parent_Font(Item);
        Set_Control_Font_Color(Item, Status ? Black : Red);
        Item->setEnabled(Status);
    } else if (Is<TGroupBox>(Item)) {
        Item->setEnabled(Status);
    } else if (Is<TElGroupBox>(Item)) {
        // In both branches the colour is set while the box is enabled: after enabling, but before
        // disabling.
        if (Status) {
            Item->setEnabled(true);
            Set_Control_Font_Color(Item, Black);
        } else {
            Set_Control_Font_Color(Item, Silver);
            Item->setEnabled(false);
        }
    } else if (Is<TElLabel>(Item)) {
        Set_Control_Font_Color(Item, font);
    } else if (Is<TElSpinEdit>(Item) || Is<TESBBaseEdit>(Item)) {
        Item->setEnabled(Status);
    } else if (auto* image = dynamic_cast<TImage*>(Item)) {
        // An image is never disabled here, only made transparent, so it still takes clicks. The
        // line style, pattern and vector symbol items therefore remain editable.
        image->SetTransparent(!Status);
    } else if (Is<QLabel>(Item)) {
        // Any label, the plain ones that panels hold included: only its colour follows.
        Set_Control_Font_Color(Item, font);
    } else if (Is<TPanel>(Item)) {
        Item->setEnabled(Status);
        Set_Control_Font_Color(Item, font);
        // Goes down through nested panels, since a child panel lands in this branch again. Each
        // child gets the state explicitly, so switching a panel back on also enables children that
        // were disabled one by one before.
        for (QWidget* child : Item->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) Flip(child, Status);
    } else if (Is<TvnColorButton>(Item) || Is<TVNFileEdit>(Item)) {
        // Panels of their own: the inner edit and buttons go with them.
        Item->setEnabled(Status);
        Set_Control_Font_Color(Item, font);
        for (QWidget* child : Item->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (Is<QLineEdit>(child)) Set_Control_Font_Color(child, font);
            // The children are handled here and not through Flip, whose tests are not made for the
            // plain Qt parts inside. Other kinds of children are left alone.
            if (Is<QLineEdit>(child) || Is<QAbstractButton>(child)) child->setEnabled(Status);
        }
    } else if (Is<TRadioButton>(Item)) {
        Item->setEnabled(Status);
    } else if (Devavu) {
        // A class name means nothing to the user: the note is for the run log only.
        Devavu->Log_Message(std::string("ERROR: Unhandled type (") + Item->metaObject()->className() +
                            ") within TMenu_Manager.Flip.");
    }
}

// ---------------------------------------------------------------- binders

void TMenu_Manager::Aquifer(const std::string& Primary, const std::string& Secondary, TElComboBox* AComboBox)
{
    // Aquifer, Bitmap, Lith and Strat differ only in the layer kind, which selects the type table
    // and the icon. They share the layer rule that an unknown name falls back to the first entry.
    Add<TTrackLayerItem>(Primary, Secondary, AComboBox, lttAquifer);
}

// The position in the vector gives the stored number, so the false button must come first. The
// vector is spelled out because Add cannot deduce a type from a bare brace list.
void TMenu_Manager::BChoice(const std::string& Primary, const std::string& Secondary, TRadioButton* TrueRadioButton,
                            TRadioButton* FalseRadioButton)
{
    // Stored 1 for the true button, 0 for the false one.
    Add<TRadioButtonItem>(Primary, Secondary, std::vector<TRadioButton*>{FalseRadioButton, TrueRadioButton});
}

void TMenu_Manager::Bitmap(const std::string& Primary, const std::string& Secondary, TElComboBox* AComboBox)
{
    Add<TTrackLayerItem>(Primary, Secondary, AComboBox, lttBitmap);
}

void TMenu_Manager::Checkbox(const std::string& Primary, const std::string& Secondary, TCheckBox* ACheckbox)
{
    Add<TCheckboxItem>(Primary, Secondary, ACheckbox);
}

void TMenu_Manager::Choice(const std::string& Primary, const std::string& Secondary, const std::vector<TRadioButton*>& RadioButtons)
{
    Add<TRadioButtonItem>(Primary, Secondary, RadioButtons);
}

void TMenu_Manager::Color(const std::string& Primary, const std::string& Secondary, TvnColorButton* AColorButton)
{
    Add<TColorItem>(Primary, Secondary, AColorButton);
}

void TMenu_Manager::Column(const std::string& Primary, const std::string& Secondary, TComboBox* AComboBox, TSuperGrid* ASupergrid)
{
    Add<TColumnItem>(Primary, Secondary, AComboBox, ASupergrid);
}

void TMenu_Manager::ComboBox(const std::string& Primary, const std::string& Secondary, TComboBox* AComboBox)
{
    Add<TComboBoxItem>(Primary, Secondary, AComboBox);
}

void TMenu_Manager::ComboBoxStr(const std::string& Primary, const std::string& Secondary, TComboBox* AComboBox)
{
    Add<TComboBoxStrItem>(Primary, Secondary, AComboBox);
}

void TMenu_Manager::DateTime(const std::string& Primary, const std::string& Secondary, TElDateTimePicker* ADateTime)
{
    Add<TDateTimeItem>(Primary, Secondary, ADateTime);
}

// The item takes over the panel's caption, tool tip and Tag; Tag holds the character code, so it
// is not free for other use.
void TMenu_Manager::Delimiter(const std::string& Primary, const std::string& Secondary, TPanel* APanel)
{
    Add<TDelimiterItem>(Primary, Secondary, APanel);
}

void TMenu_Manager::DensityUnit(const std::string& Primary, const std::string& Secondary, TComboBox* AComboBox)
{
    Add<TDensityUnitsItem>(Primary, Secondary, AComboBox);
}

// Needs a panel to itself: the item deletes whatever controls the panel holds and builds its own.
// ADistance_Type selects the base that the percentage refers to.
void TMenu_Manager::Distance(const std::string& Primary, const std::string& Secondary, TPanel* APanel, int ADistance_Type)
{
    Add<TDistance_Item>(Primary, Secondary, APanel, ADistance_Type);
}

// Dim selects which fault names are read. If there are none, the item reports it and leaves the
// list empty.
void TMenu_Manager::Fault(const std::string& Primary, const std::string& Secondary, TComboBox* AComboBox, int Dim)
{
    Add<TFaultNameItem>(Primary, Secondary, AComboBox, Dim);
}

void TMenu_Manager::Font2D(const std::string& Primary, const std::string& Secondary, TBitBtn* ABitBtn)
{
    Add<TFont2DItem>(Primary, Secondary, ABitBtn);
}

// Same dialog and key format as Font2D, but the angle is cut off on reading and so is lost at the
// next Save.
void TMenu_Manager::Font2DX(const std::string& Primary, const std::string& Secondary, TBitBtn* ABitBtn)
{
    Add<TFont2DNoAngleItem>(Primary, Secondary, ABitBtn);
}

void TMenu_Manager::Font3D(const std::string& Primary, const std::string& Secondary, TBitBtn* ABitBtn)
{
    Add<TFont3DItem>(Primary, Secondary, ABitBtn);
}

void TMenu_Manager::Groupbox(const std::string& Primary, const std::string& Secondary, TElGroupBox* AGroupbox)
{
    Add<TGroupboxItem>(Primary, Secondary, AGroupbox);
}

// The data binders IData, IText, PData, PText, TData and TText differ only in the track kind. A
// stored value may be a type name or its id; if neither is found, nothing is selected.
void TMenu_Manager::IData(const std::string& Primary, const std::string& Secondary, TElComboBox* AComboBox)
{
    Add<TTrackDataItem>(Primary, Secondary, AComboBox, dttIData);
}

// The stored name is read and shown during this call, so the file edit must be ready for use by
// now.
void TMenu_Manager::InFile(const std::string& Primary, const std::string& Secondary, TVNFileEdit* AFileEdit,
                           const std::string& AFileType, const std::string& ATitle)
{
    Add<TInFileItem>(Primary, Secondary, AFileEdit, AFileType, ATitle);
}

void TMenu_Manager::IntEdit(const std::string& Primary, const std::string& Secondary, TESBIntEdit* AnIntEdit, int AMin, int AMax)
{
    Add<TIntEditItem>(Primary, Secondary, AnIntEdit, AMin, AMax);
}

void TMenu_Manager::IntSpin(const std::string& Primary, const std::string& Secondary, TElSpinEdit* AnIntSpin, int AMin, int AMax,
                            int AnIncrement)
{
    Add<TIntSpinItem>(Primary, Secondary, AnIntSpin, AMin, AMax, AnIncrement);
}

void TMenu_Manager::IText(const std::string& Primary, const std::string& Secondary, TElComboBox* AComboBox)
{
    Add<TTrackDataItem>(Primary, Secondary, AComboBox, dttIText);
}

// For a kind known only at run time. With lttUnknown the new item neither fills its list nor reads
// its setting until SetTrackType gives it a real kind or Load runs Init.
void TMenu_Manager::LayerTrack(const std::string& Primary, const std::string& Secondary, TElComboBox* AComboBox,
                               TLayerTrackType ATrackType)
{
    Add<TTrackLayerItem>(Primary, Secondary, AComboBox, ATrackType);
}

void TMenu_Manager::LengthUnits(const std::string& Primary, const std::string& Secondary, TComboBox* AComboBox)
{
    Add<TLengthUnitsItem>(Primary, Secondary, AComboBox);
}

// Unlike most bindings, the line style is written on Save even if the image is null or disabled;
// Pattern and VecSym behave the same way.
void TMenu_Manager::LineStyle(const std::string& Primary, const std::string& Secondary, TImage* AnImage)
{
    Add<TLineStyleItem>(Primary, Secondary, AnImage);
}

void TMenu_Manager::Lith(const std::string& Primary, const std::string& Secondary, TElComboBox* AComboBox)
{
    Add<TTrackLayerItem>(Primary, Secondary, AComboBox, lttLith);
}

// A Filter_Type of 1 limits the list to real-number fields; any other value uses the optional
// filter.
void TMenu_Manager::LocField(const std::string& Primary, const std::string& Secondary, TComboBox* ComboBox, int Filter_Type)
{
    Add<TLocFieldItem>(Primary, Secondary, ComboBox, Filter_Type);
}

// The alternate button of the combo is taken over to switch between all and only the enabled
// boreholes.
void TMenu_Manager::LogName(const std::string& Primary, const std::string& Secondary, TElComboBox* ComboBox)
{
    Add<TLogNameItem>(Primary, Secondary, ComboBox);
}

// As with Distance, existing controls in the panel are deleted. A NULL is stored as a number,
// No_Data_Value, and not as a missing key.
void TMenu_Manager::Nullable(const std::string& Primary, const std::string& Secondary, TPanel* APanel)
{
    Add<TNullable_Item>(Primary, Secondary, APanel);
}

// The one binder that returns its item, so the caller can go on working with it. The manager still
// owns it, and the pointer is good until Clear or the end of the manager.
TOutFileItem* TMenu_Manager::OutFile(const std::string& Primary, const std::string& Secondary, TVNFileEdit* AFileEdit,
                                     const std::string& AFileType, const std::string& ATitle)
{
    return Add<TOutFileItem>(Primary, Secondary, AFileEdit, AFileType, ATitle);
}

void TMenu_Manager::Pattern(const std::string& Primary, const std::string& Secondary, TImage* Image)
{
    Add<TPatternItem>(Primary, Secondary, Image);
}

void TMenu_Manager::PData(const std::string& Primary, const std::string& Secondary, TElComboBox* AComboBox)
{
    Add<TTrackDataItem>(Primary, Secondary, AComboBox, dttPData);
}

void TMenu_Manager::Percent(const std::string& Primary, const std::string& Secondary, TESBPercentEdit* APercentEdit,
                            std::uint8_t Decimals)
{
    Add<TPercentItem>(Primary, Secondary, APercentEdit, Decimals);
}

void TMenu_Manager::PText(const std::string& Primary, const std::string& Secondary, TElComboBox* AComboBox)
{
    Add<TTrackDataItem>(Primary, Secondary, AComboBox, dttPText);
}

// The panel must come without a layout, since the item sets one to hold its image. The number is
// saved whether or not the panel is enabled.
void TMenu_Manager::RasSym(const std::string& Primary, const std::string& Secondary, TPanel* Panel)
{
    Add<TRasterSymbolItem>(Primary, Secondary, Panel);
}

void TMenu_Manager::Real(const std::string& Primary, const std::string& Secondary, TESBPosFloatEdit* ARealEdit,
                         std::uint8_t Decimals)
{
    Add<TReal_Item>(Primary, Secondary, ARealEdit, Decimals);
}

void TMenu_Manager::RealSpin(const std::string& Primary, const std::string& Secondary, TElFloatSpinEdit* RealSpin, double Min,
                             double Max, double Increment)
{
    Add<TRealSpinItem>(Primary, Secondary, RealSpin, Min, Max, Increment);
}

void TMenu_Manager::Sci(const std::string& Primary, const std::string& Secondary, TESBSciFloatEdit* ASciEdit,
                        std::uint8_t Decimals)
{
    Add<TSciItem>(Primary, Secondary, ASciEdit, Decimals);
}

void TMenu_Manager::Strat(const std::string& Primary, const std::string& Secondary, TElComboBox* AComboBox)
{
    Add<TTrackLayerItem>(Primary, Secondary, AComboBox, lttStrat);
}

void TMenu_Manager::Strng(const std::string& Primary, const std::string& Secondary, TEdit* Edit)
{
    Add<TStringItem>(Primary, Secondary, Edit);
}

// Table_Type also chooses the way of working: mttUnknown binds a file name with a file dialog, any
// other type a table name with a list and the table editor.
void TMenu_Manager::Table(const std::string& Primary, const std::string& Secondary, TElComboBox* Table, TMTableType Table_Type)
{
    Add<TTableItem>(Primary, Secondary, Table, Table_Type);
}

void TMenu_Manager::TData(const std::string& Primary, const std::string& Secondary, TElComboBox* AComboBox)
{
    Add<TTrackDataItem>(Primary, Secondary, AComboBox, dttTData);
}

void TMenu_Manager::TText(const std::string& Primary, const std::string& Secondary, TElComboBox* AComboBox)
{
    Add<TTrackDataItem>(Primary, Secondary, AComboBox, dttTText);
}

// The symbol table in force at this moment is the one the item keeps, so it has to be set before
// the binding.
void TMenu_Manager::VecSym(const std::string& Primary, const std::string& Secondary, TImage* Image)
{
    Add<TVectorSymbolItem>(Primary, Secondary, Image);
}
