#pragma once
// The colour scheme page (F_Palette): how a model, grid map or contour map is coloured. Radio
// tabs choose the scheme kind (COLOR_SCHEME: 0 Min->Max, 1 Min->Mid->Max, 2 Logical, 3 Custom
// table COLOR_TABLE, 5 Lithology, 6 Stratigraphy, 7 ZerezIviri, 12 Direct), check tabs the
// switches OMIT_LOW_BANDS, OMIT_HIGH_BANDS and SHADED_RELIEF; the "Intervals" tabs choose
// BAND_INTERVAL_METHOD (0 automatic, 1 manual BAND_INTERVAL). Every key lies in the section
// Parameter_1 ("MODPLOT", "MODPLOT_TEMPORARY" for the colour-scheme window). The ramp previews
// follow the colour buttons and CYCLES; the suggested ramps set the colour buttons; "&Edit"
// picks the colour table from the project's table list, written as COLOR_TABLE on saving.
// A stored code without a tab selects none and leaves the title as it was.

#include "Frames/ui/Base_Frame.h"
#include "core/TypeDefs.h"

class TElPageControl;
class TElTabSheet;
class TvnColorButton;
class TImage;
class TLabel;
class TElSpinEdit;
class TESBPosFloatEdit;
class TCheckBox;
class TRadioButton;
class TElGroupBox;
class TPanel;
class TComboBox;
class QPushButton;
class QWidget;

class TPalette_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TPalette_Frame(QWidget* AOwner);
    void Process() override;
    void Save() override;

    void PC1_OnMouseDown(int X, int Y);
    void PC1_OnChange();
    void PC3_OnMouseDown(int X, int Y);
    void MM_Button_Click();
    void MM_Pulldown_OnCloseUp();
    void MM_Change();
    void MMM_Button_Click();
    void MMM_Pulldown_OnCloseUp();
    void MMM_Change();
    void Logical_Paintbox_Paint();
    void Custom_PaintBox_Paint();
    void Custom_Edit_ButtonClick();
    void Cycles_OnChange();
    // The sheet of a scheme code; null for a code without a tab.
    TElTabSheet* Scheme_Sheet(int Code) const;

    TElPageControl* PC1 = nullptr;
    TElTabSheet *MM_Sheet = nullptr, *MMM_Sheet = nullptr, *Logical_Sheet = nullptr, *Custom_Sheet = nullptr,
                *Direct_Sheet = nullptr, *Hydro_Sheet = nullptr, *Lith_Sheet = nullptr, *Strat_Sheet = nullptr,
                *Divider_Sheet = nullptr, *Omit_Lows_Sheet = nullptr, *Omit_Highs_Sheet = nullptr,
                *Shaded_Sheet = nullptr;
    TLabel* Scheme_Title = nullptr;
    TvnColorButton *Min_Color = nullptr, *Max_Color = nullptr;
    TvnColorButton *MMM_Min_Color = nullptr, *MMM_Mid_Color = nullptr, *MMM_Max_Color = nullptr;
    TvnColorButton *False_Color = nullptr, *True_Color = nullptr;
    TImage *MM_Preview = nullptr, *MMM_Preview = nullptr, *Logical_Paintbox = nullptr, *Custom_PaintBox = nullptr;
    QWidget *MM_Preview_Panel = nullptr, *MMM_Preview_Panel = nullptr, *MMM_Button_Panel = nullptr;
    QPushButton *MM_Button = nullptr, *MMM_Button = nullptr, *Custom_Edit = nullptr;
    TComboBox *MM_Pulldown = nullptr, *MMM_Pulldown = nullptr;
    TLabel* Custom_Table = nullptr;
    TPanel* Cycles_Panel = nullptr;
    TElSpinEdit *Cycles = nullptr, *Opacity = nullptr, *Illumination_Angle = nullptr,
                *Illumination_Intensity = nullptr;
    TElGroupBox* Intervals_Group = nullptr;
    TElPageControl* PC3 = nullptr;
    TElTabSheet *Automatic_Sheet = nullptr, *Manual_Sheet = nullptr;
    TCheckBox* Confirm_Interval = nullptr;
    TESBPosFloatEdit *Band_Interval = nullptr, *Low_Cutoff = nullptr, *High_Cutoff = nullptr;
    TPanel* Discrete_Panel = nullptr;
    QWidget* Pattern_Choice = nullptr;
    TRadioButton *Plot_Patterns = nullptr, *Plot_Background = nullptr;
    TElGroupBox* Discrete_Borders = nullptr;
    TCheckBox* Discrete_Bevel = nullptr;
    TImage* Discrete_Border_Style = nullptr;

    TColorfill_Array Custom_Colors;
    int Color_Scheme = 0;
    std::string Table_Name;
    bool Omit_Lows = false, Omit_Highs = false, Shaded_Relief = false;
    int Interval_Type = 0;

private:
    bool Window_Command() const { return Command == 154 || Command == 194; }
    bool fPictures_Loaded = false;
};
