#pragma once
// The binding manager of one option frame: each binder method ties one control to a setting
// (section Primary, key Secondary) by creating the matching item (Frames/ui/Menu_Items.h),
// which shows the setting at once. Save has every item, in binding order, write its value
// and record its script line in the frame's list (null: settings are written, no lines are
// recorded). Flip is the one road by which frames enable and disable option controls.
// The manager owns its items, never the controls. Main thread only.

#include "Frames/ui/Menu_Items.h"

#include <memory>
#include <string>
#include <vector>

class TMenu_Manager {
public:
    explicit TMenu_Manager(TScript_List* AnKvcl_List);
    ~TMenu_Manager();
    TMenu_Manager(const TMenu_Manager&) = delete;
    TMenu_Manager& operator=(const TMenu_Manager&) = delete;

    // Frees every item; the controls keep what they show.
    void Clear();
    // Every item shows its setting again, in binding order.
    void Load();
    // Every item saves, in binding order.
    void Save();
    // The item bound last; null before the first binding.
    TBaseMenuItem* LastItem() const;
    // Enables or disables one control by its class (panels with everything inside them; labels
    // of any class only change colour); another class is left alone and noted in the run log.
    void Flip(QWidget* Item, bool Status);

    // ---- binders ----
    void Aquifer(const std::string& Primary, const std::string& Secondary, TElComboBox* AComboBox);
    void BChoice(const std::string& Primary, const std::string& Secondary, TRadioButton* TrueRadioButton,
                 TRadioButton* FalseRadioButton);
    void Bitmap(const std::string& Primary, const std::string& Secondary, TElComboBox* AComboBox);
    void Checkbox(const std::string& Primary, const std::string& Secondary, TCheckBox* ACheckbox);
    void Choice(const std::string& Primary, const std::string& Secondary, const std::vector<TRadioButton*>& RadioButtons);
    void Color(const std::string& Primary, const std::string& Secondary, TvnColorButton* AColorButton);
    void Column(const std::string& Primary, const std::string& Secondary, TComboBox* AComboBox, TSuperGrid* ASupergrid);
    void ComboBox(const std::string& Primary, const std::string& Secondary, TComboBox* AComboBox);
    void ComboBoxStr(const std::string& Primary, const std::string& Secondary, TComboBox* AComboBox);
    void DateTime(const std::string& Primary, const std::string& Secondary, TElDateTimePicker* ADateTime);
    void Delimiter(const std::string& Primary, const std::string& Secondary, TPanel* APanel);
    void DensityUnit(const std::string& Primary, const std::string& Secondary, TComboBox* AComboBox);
    void Distance(const std::string& Primary, const std::string& Secondary, TPanel* APanel, int ADistance_Type);
    void Fault(const std::string& Primary, const std::string& Secondary, TComboBox* AComboBox, int Dim);
    void Font2D(const std::string& Primary, const std::string& Secondary, TBitBtn* ABitBtn);
    void Font2DX(const std::string& Primary, const std::string& Secondary, TBitBtn* ABitBtn);
    void Font3D(const std::string& Primary, const std::string& Secondary, TBitBtn* ABitBtn);
    void Groupbox(const std::string& Primary, const std::string& Secondary, TElGroupBox* AGroupbox);
    void IData(const std::string& Primary, const std::string& Secondary, TElComboBox* AComboBox);
    void InFile(const std::string& Primary, const std::string& Secondary, TVNFileEdit* AFileEdit, const std::string& AFileType,
                const std::string& ATitle);
    void IntEdit(const std::string& Primary, const std::string& Secondary, TESBIntEdit* AnIntEdit, int AMin, int AMax);
    void IntSpin(const std::string& Primary, const std::string& Secondary, TElSpinEdit* AnIntSpin, int AMin, int AMax,
                 int AnIncrement);
    void IText(const std::string& Primary, const std::string& Secondary, TElComboBox* AComboBox);
    void LayerTrack(const std::string& Primary, const std::string& Secondary, TElComboBox* AComboBox, TLayerTrackType ATrackType);
    void LengthUnits(const std::string& Primary, const std::string& Secondary, TComboBox* AComboBox);
    void LineStyle(const std::string& Primary, const std::string& Secondary, TImage* AnImage);
    void Lith(const std::string& Primary, const std::string& Secondary, TElComboBox* AComboBox);
    void LocField(const std::string& Primary, const std::string& Secondary, TComboBox* ComboBox, int Filter_Type);
    void LogName(const std::string& Primary, const std::string& Secondary, TElComboBox* ComboBox);
    void Nullable(const std::string& Primary, const std::string& Secondary, TPanel* APanel);
    TOutFileItem* OutFile(const std::string& Primary, const std::string& Secondary, TVNFileEdit* AFileEdit,
                          const std::string& AFileType, const std::string& ATitle);
    void Pattern(const std::string& Primary, const std::string& Secondary, TImage* Image);
    void PData(const std::string& Primary, const std::string& Secondary, TElComboBox* AComboBox);
    void Percent(const std::string& Primary, const std::string& Secondary, TESBPercentEdit* APercentEdit, std::uint8_t Decimals);
    void PText(const std::string& Primary, const std::string& Secondary, TElComboBox* AComboBox);
    void RasSym(const std::string& Primary, const std::string& Secondary, TPanel* Panel);
    void Real(const std::string& Primary, const std::string& Secondary, TESBPosFloatEdit* ARealEdit, std::uint8_t Decimals);
    void RealSpin(const std::string& Primary, const std::string& Secondary, TElFloatSpinEdit* RealSpin, double Min, double Max,
                  double Increment);
    void Sci(const std::string& Primary, const std::string& Secondary, TESBSciFloatEdit* ASciEdit, std::uint8_t Decimals);
    void Strat(const std::string& Primary, const std::string& Secondary, TElComboBox* AComboBox);
    void Strng(const std::string& Primary, const std::string& Secondary, TEdit* Edit);
    void Table(const std::string& Primary, const std::string& Secondary, TElComboBox* Table, TMTableType Table_Type);
    void TData(const std::string& Primary, const std::string& Secondary, TElComboBox* AComboBox);
    void TText(const std::string& Primary, const std::string& Secondary, TElComboBox* AComboBox);
    void VecSym(const std::string& Primary, const std::string& Secondary, TImage* Image);

    TScript_List* Kvcl_List;
    std::vector<std::unique_ptr<TBaseMenuItem>> Components;

private:
    template <class Item, class... Args>
    Item* Add(Args&&... args);
};
