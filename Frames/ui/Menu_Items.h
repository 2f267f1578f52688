#pragma once
// The setting binders of option pages: one object per bound control (or small group), tying it
// to a setting (Primary = section, Secondary = key). Constructed, an item reads its setting
// (read-or-create, settings/Settings.h) and shows it; Init shows it again; Save writes the
// control's value through the store's typed writer, which records the script line in the
// frame's list. Only an item whose control is enabled by itself (Own_Enabled) saves; the
// line-style, pattern, raster-symbol and vector-symbol items always save. Controls stay the
// frame's; an item keeps guarded pointers and never frees them, except the controls it creates
// inside a host panel, which belong to that panel. Main thread only.

#include "Frames/Menu_Item_Rules.h"
#include "core/TypeDefs.h"
#include "database/DbDataDefs.h"
#include "datasheet/MiscTables.h"
#include "platform/ui/Pack_Controls.h"
#include "platform/ui/Std_Controls.h"
#include "settings/Settings.h"

#include <QPointer>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class TCustomFieldFilter;
class TSuperGrid;
class TVNFileEdit;
class TvnColorButton;

class TBaseMenuItem {
public:
    TBaseMenuItem(const std::string& APrimary, const std::string& ASecondary) : Primary(APrimary), Secondary(ASecondary) {}
    virtual ~TBaseMenuItem() = default;
    TBaseMenuItem(const TBaseMenuItem&) = delete;
    TBaseMenuItem& operator=(const TBaseMenuItem&) = delete;

    virtual void Save(TScript_List* Kvcl) = 0;
    virtual void Init() = 0;

    std::string Primary;
    std::string Secondary;

protected:
    // Derived constructors that run Init themselves pass this to their base.
    struct No_Init {};
};

class TCheckboxItem : public TBaseMenuItem {
public:
    TCheckboxItem(const std::string& APrimary, const std::string& ASecondary, TCheckBox* ACheckbox);
    void Save(TScript_List* Kvcl) override;
    void Init() override;
    QPointer<TCheckBox> Checkbox;
};

class TGroupboxItem : public TBaseMenuItem {
public:
    TGroupboxItem(const std::string& APrimary, const std::string& ASecondary, TElGroupBox* AGroupbox);
    void Save(TScript_List* Kvcl) override;
    void Init() override;
    QPointer<TElGroupBox> Groupbox;
};

class TColorItem : public TBaseMenuItem {
public:
    TColorItem(const std::string& APrimary, const std::string& ASecondary, TvnColorButton* AColorButton);
    void Save(TScript_List* Kvcl) override;
    void Init() override;
    QPointer<TvnColorButton> ColorButton;
};

// What an empty datasheet column list says: its columns come with a datasheet.
inline constexpr const char* No_Columns_Hint = "Load a datasheet (Datasheet page) to choose columns";
// Puts the datasheet's column titles into a column list; an empty list shows No_Columns_Hint,
// a list with columns does not. The selection is left to the caller.
void Set_Column_Items(TComboBox* Box, const std::vector<std::string>& Titles);

class TColumnItem : public TBaseMenuItem {
public:
    TColumnItem(const std::string& APrimary, const std::string& ASecondary, TComboBox* AComboBox, TSuperGrid* ASupergrid);
    void Save(TScript_List* Kvcl) override;
    void Init() override;
    QPointer<TComboBox> ComboBox;
    TSuperGrid* Supergrid;
};

class TComboBoxItem : public TBaseMenuItem {
public:
    TComboBoxItem(const std::string& APrimary, const std::string& ASecondary, TComboBox* AComboBox);
    void Save(TScript_List* Kvcl) override;
    void Init() override;
    QPointer<TComboBox> ComboBox;

protected:
    TComboBoxItem(const std::string& APrimary, const std::string& ASecondary, TComboBox* AComboBox, No_Init);
};

class TComboBoxStrItem : public TComboBoxItem {
public:
    TComboBoxStrItem(const std::string& APrimary, const std::string& ASecondary, TComboBox* AComboBox);
    void Save(TScript_List* Kvcl) override;
    void Init() override;

protected:
    TComboBoxStrItem(const std::string& APrimary, const std::string& ASecondary, TComboBox* AComboBox, No_Init);
};

class TDensityUnitsItem : public TComboBoxStrItem {
public:
    TDensityUnitsItem(const std::string& APrimary, const std::string& ASecondary, TComboBox* AComboBox);
    void Init() override;
    virtual void Fill_Units();

protected:
    TDensityUnitsItem(const std::string& APrimary, const std::string& ASecondary, TComboBox* AComboBox, No_Init);
};

class TLengthUnitsItem : public TDensityUnitsItem {
public:
    TLengthUnitsItem(const std::string& APrimary, const std::string& ASecondary, TComboBox* AComboBox);
    void Fill_Units() override;
};

class TFaultNameItem : public TComboBoxItem {
public:
    TFaultNameItem(const std::string& APrimary, const std::string& ASecondary, TComboBox* AComboBox, int ADim);
    void Save(TScript_List* Kvcl) override;
    void Init() override;
    int Dim;
};

class TCustomTrackItem : public TBaseMenuItem {
public:
    using TBaseMenuItem::TBaseMenuItem;
    // Tracks from the kind's table, then copied into the combo's list.
    virtual void Fill_Tracks(const std::string& Id_Column, const std::string& Table_Name);
    virtual void DataClick(QWidget* Sender) = 0;
    // Both clear the selection first; true when an entry is selected.
    bool Select_Track_Name(const std::string& Name);
    bool Select_Track_Id(int Id);

    std::string OrderBy;
    QPointer<TElComboBox> Combobox;
    std::vector<std::pair<std::string, int>> Tracks;

protected:
    // The start of Init: empty text, the second button showing the kind's icon and opening
    // DataClick, ten rows dropped down.
    void Prepare_Track_Combo(int Icon, const std::string& Display_Name);
};

class TTrackDataItem : public TCustomTrackItem {
public:
    TTrackDataItem(const std::string& APrimary, const std::string& ASecondary, TElComboBox* ACombobox, TDataTrackType ATrackType);
    void Save(TScript_List* Kvcl) override;
    void Init() override;
    void DataClick(QWidget* Sender) override;
    TDataTrackType TrackType;
};

class TTrackLayerItem : public TCustomTrackItem {
public:
    TTrackLayerItem(const std::string& APrimary, const std::string& ASecondary, TElComboBox* ACombobox, TLayerTrackType ATrackType);
    void Save(TScript_List* Kvcl) override;
    void Init() override;
    void DataClick(QWidget* Sender) override;
    TLayerTrackType TrackType() const { return fTrackType; }
    // Another kind is stored and Init runs again; the same kind does nothing.
    void SetTrackType(TLayerTrackType Value);

private:
    TLayerTrackType fTrackType = lttUnknown;
};

class TDateTimeItem : public TBaseMenuItem {
public:
    TDateTimeItem(const std::string& APrimary, const std::string& ASecondary, TElDateTimePicker* ADateTime);
    void Save(TScript_List* Kvcl) override;
    void Init() override;
    QPointer<TElDateTimePicker> DateTimePicker;
};

class TDelimiterItem : public TBaseMenuItem {
public:
    TDelimiterItem(const std::string& APrimary, const std::string& ASecondary, TPanel* APanel);
    void Save(TScript_List* Kvcl) override;
    void Init() override;
    // The code in the panel's tag, its caption and hint.
    void Set_Delimiter(int Code);
    void PanelClick(QWidget* Sender);
    QPointer<TPanel> Panel;
};

class TDistance_Item : public TBaseMenuItem {
public:
    TDistance_Item(const std::string& APrimary, const std::string& ASecondary, TPanel* APanel, int ADistance_Type);
    void Save(TScript_List* Kvcl) override;
    void Init() override;
    // The edit that changed sets the other; with a zero base the map value stays null and the
    // percentage as typed.
    void On_Change(QWidget* Sender);
    QPointer<TPanel> Panel;
    int Distance_Type;
    bool Distance_Changed = false;
    QPointer<TElFloatSpinEdit> Distance_As_Percent;
    QPointer<TESBFloatEdit> Distance_As_Map_Units;
};

class TFont2DItem : public TBaseMenuItem {
public:
    TFont2DItem(const std::string& APrimary, const std::string& ASecondary, TBitBtn* ABitBtn);
    void Save(TScript_List* Kvcl) override;
    void Init() override;
    virtual void Font2DClick(QWidget* Sender);
    QPointer<TBitBtn> BitBtn;

protected:
    TFont2DItem(const std::string& APrimary, const std::string& ASecondary, TBitBtn* ABitBtn, No_Init);
};

class TFont2DNoAngleItem : public TFont2DItem {
public:
    TFont2DNoAngleItem(const std::string& APrimary, const std::string& ASecondary, TBitBtn* ABitBtn);
    void Init() override;
    void Font2DClick(QWidget* Sender) override;
};

class TFont3DItem : public TBaseMenuItem {
public:
    TFont3DItem(const std::string& APrimary, const std::string& ASecondary, TBitBtn* ABitBtn);
    void Save(TScript_List* Kvcl) override;
    void Init() override;
    void Font3DClick(QWidget* Sender);
    QPointer<TBitBtn> BitBtn;
};

// The file name is read and shown at construction only; Init does nothing.
class TInFileItem : public TBaseMenuItem {
public:
    TInFileItem(const std::string& APrimary, const std::string& ASecondary, TVNFileEdit* AFileEdit,
                const std::string& AFileType, const std::string& ATitle);
    void Save(TScript_List* Kvcl) override;
    void Init() override {}
    QPointer<TVNFileEdit> FileEdit;
};

class TOutFileItem : public TBaseMenuItem {
public:
    TOutFileItem(const std::string& APrimary, const std::string& ASecondary, TVNFileEdit* AFileEdit,
                 const std::string& AFileType, const std::string& ATitle);
    void Save(TScript_List* Kvcl) override;
    void Init() override {}
    QPointer<TVNFileEdit> FileEdit;
};

class TIntEditItem : public TBaseMenuItem {
public:
    TIntEditItem(const std::string& APrimary, const std::string& ASecondary, TESBIntEdit* AnIntEdit, int AMin, int AMax);
    void Save(TScript_List* Kvcl) override;
    void Init() override;
    QPointer<TESBIntEdit> IntEdit;
};

// The spin items chain their check to the frame's change handler and give the spin its
// handler and font colour back when they go.
class TIntSpinItem : public TBaseMenuItem {
public:
    TIntSpinItem(const std::string& APrimary, const std::string& ASecondary, TElSpinEdit* AnIntSpin, int AMin, int AMax,
                 int AnIncrement);
    ~TIntSpinItem() override;
    void Save(TScript_List* Kvcl) override;
    void Init() override;
    // Valid text in range: the normal colour and the frame's handler; else a red font only.
    void Check_Value(QWidget* Sender);
    std::function<void(QWidget*)> OriginalOnChange;
    QColor NormalFontColor;
    QPointer<TElSpinEdit> IntSpin;
};

class TRealSpinItem : public TBaseMenuItem {
public:
    TRealSpinItem(const std::string& APrimary, const std::string& ASecondary, TElFloatSpinEdit* ARealSpin, double Min,
                  double Max, double Increment);
    ~TRealSpinItem() override;
    void Save(TScript_List* Kvcl) override;
    void Init() override;
    void Check_Value(QWidget* Sender);
    std::function<void(QWidget*)> OriginalOnChange;
    QColor NormalFontColor;
    QPointer<TElFloatSpinEdit> RealEdit;
};

class TLineStyleItem : public TBaseMenuItem {
public:
    TLineStyleItem(const std::string& APrimary, const std::string& ASecondary, TImage* AnImage);
    void Save(TScript_List* Kvcl) override;
    void Init() override;
    void LineStyleClick(QWidget* Sender);
    QPointer<TImage> Image;
    LType LineStyle{};
};

// The Location table's fields that pass the filter (real-valued for Filter_Type 1, else the
// optional ones); the field's name is stored, its caption shown.
class TLocFieldItem : public TBaseMenuItem {
public:
    TLocFieldItem(const std::string& APrimary, const std::string& ASecondary, TComboBox* AComboBox, int Filter_Type);
    ~TLocFieldItem() override;
    void Save(TScript_List* Kvcl) override;
    void Init() override;
    std::unique_ptr<TCustomFieldFilter> fFieldFilter;
    QPointer<TComboBox> ComboBox;
    std::vector<std::string> FieldNameList;
};

class TLogNameItem : public TBaseMenuItem {
public:
    TLogNameItem(const std::string& APrimary, const std::string& ASecondary, TElComboBox* AComboBox);
    void Save(TScript_List* Kvcl) override;
    void Init() override;
    // Flat second button: every borehole; raised: the enabled ones.
    void LogNameClick(QWidget* Sender);
    QPointer<TElComboBox> ComboBox;
    std::vector<std::pair<std::string, bool>> Logs;

private:
    void Fill_Logs();
};

class TNullable_Item : public TBaseMenuItem {
public:
    TNullable_Item(const std::string& APrimary, const std::string& ASecondary, TPanel* APanel);
    void Save(TScript_List* Kvcl) override;
    void Init() override;
    void On_Null_Button_Clicked(QWidget* Sender);
    void On_Value_Changed(QWidget*) {}
    QPointer<TPanel> Panel;
    QPointer<TESBFloatEdit> Value;
    QPointer<TElPopupButton> Button;
};

class TPatternItem : public TBaseMenuItem {
public:
    TPatternItem(const std::string& APrimary, const std::string& ASecondary, TImage* AnImage);
    void Save(TScript_List* Kvcl) override;
    void Init() override;
    void PatternClick(QWidget* Sender);
    QPointer<TImage> Image;
    Pattern_Rec Pattern{};
};

class TPercentItem : public TBaseMenuItem {
public:
    TPercentItem(const std::string& APrimary, const std::string& ASecondary, TESBPercentEdit* APercentEdit,
                 std::uint8_t Decimals);
    void Save(TScript_List* Kvcl) override;
    void Init() override;
    QPointer<TESBPercentEdit> PercentEdit;
};

class TRadioButtonItem : public TBaseMenuItem {
public:
    TRadioButtonItem(const std::string& APrimary, const std::string& ASecondary, const std::vector<TRadioButton*>& RadioButtons);
    void Save(TScript_List* Kvcl) override;
    void Init() override;
    std::vector<QPointer<TRadioButton>> Components;
};

class TRasterSymbolItem : public TBaseMenuItem {
public:
    TRasterSymbolItem(const std::string& APrimary, const std::string& ASecondary, TPanel* APanel);
    void Save(TScript_List* Kvcl) override;
    void Init() override;
    void RasterSymbolClick(QWidget* Sender);
    // The bitmap of Sym from the raster symbols folder ("0012.bmp" for 12).
    std::string Symbol_File() const;
    QPointer<TPanel> Panel;
    QPointer<TImage> Image;
    int Sym = 0;

private:
    void Draw();
};

class TReal_Item : public TBaseMenuItem {
public:
    TReal_Item(const std::string& APrimary, const std::string& ASecondary, TESBPosFloatEdit* ARealEdit, std::uint8_t Decimals);
    void Save(TScript_List* Kvcl) override;
    void Init() override;
    QPointer<TESBPosFloatEdit> RealEdit;
};

class TSciItem : public TBaseMenuItem {
public:
    TSciItem(const std::string& APrimary, const std::string& ASecondary, TESBSciFloatEdit* ASciEdit, std::uint8_t Decimals);
    void Save(TScript_List* Kvcl) override;
    void Init() override;
    QPointer<TESBSciFloatEdit> SciEdit;
};

class TStringItem : public TBaseMenuItem {
public:
    TStringItem(const std::string& APrimary, const std::string& ASecondary, TEdit* AnEdit);
    void Save(TScript_List* Kvcl) override;
    void Init() override;
    QPointer<TEdit> Edit;
};

// The database layer's export has a record of the same name; the inline namespace keeps the two
// apart in the program while frame code names this one TTableItem.
inline namespace Menu_Binders {
class TTableItem : public TBaseMenuItem {
public:
    TTableItem(const std::string& APrimary, const std::string& ASecondary, TElComboBox* ATable, TMTableType ATable_Type);
    void Save(TScript_List* Kvcl) override;
    void Init() override;
    void KnownTableClick(QWidget* Sender);
    void UnknownTableClick(QWidget* Sender);
    QPointer<TElComboBox> ComboBox;
    TMTableType TableType;

private:
    void Fill_Tables();
};
}  // namespace Menu_Binders

class TVectorSymbolItem : public TBaseMenuItem {
public:
    TVectorSymbolItem(const std::string& APrimary, const std::string& ASecondary, TImage* AnImage);
    void Save(TScript_List* Kvcl) override;
    void Init() override;
    void VectorSymbolClick(QWidget* Sender);
    QPointer<TImage> Image;
    Symbol_Rec Sym{};
    std::string SymTable;

private:
    void Draw();
};
