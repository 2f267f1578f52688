#pragma once
// The sub-frames of the gridding-method options. TKrig_Frame (F_Krig): kriging and variography
// (VARIO sampling, spoke and distance settings, the Boolean report and matrix switches, the eight
// INCLUDE_..._NUGGET flags and VARIOGRAMS_PER_ROW; KRIG VARIOGRAM_TYPE and NEIGHBORS); parameter
// "2D" (the gridding page) hides the title, "3D" shows it and hides the kriging options, any
// other parameter is a parameter error. Save writes every key whatever the controls' state.
// TGrid_Algo_Dir_Frame (F_Grid_Algo_Dir): GRIDDING DWEIGHT_METHOD as radio tabs (1
// Bidirectional, 2 Unidirectional, 3 Custom; another value selects none and is saved unchanged)
// with one sub-frame per tab: the bidirectional and unidirectional bias frames (direction,
// strength and bias of GRIDDING BIDIRECTIONAL_* / UNIDIRECTIONAL_*) and the sector-table frame
// (DWTB_DEFAULT_EXPONENT and the DWEIGHT_TABLE lookup table, bound).

#include "Frames/ui/Base_Frame.h"

#include <array>

class QListWidget;
class TCheckBox;
class TComboBox;
class TElComboBox;
class TElGroupBox;
class TElSpinEdit;
class TESBPosFloatEdit;
class TLabel;
class TRadioButton;

class TKrig_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TKrig_Frame(QWidget* AOwner);
    void Process() override;
    void Save() override;
    // The enable rules of the manual variography and of the matrix options.
    void FrameResize();

    TLabel* Title_Label = nullptr;
    TPanel* Help_Panel = nullptr;
    TRadioButton *Automatic = nullptr, *Single_Spoke = nullptr, *Manual = nullptr;
    TPanel* Manual_Panel = nullptr;
    std::array<TLabel*, 5> Prompts{};  // spoke spacing, tolerance, distance increment, maximum distance, variogram
    TESBPosFloatEdit *Spoke_Spacing = nullptr, *Spoke_Tolerance = nullptr, *Distance_Increment = nullptr,
                     *Distance_Tolerance = nullptr, *Maximum_Distance = nullptr;
    TComboBox* Variogram = nullptr;
    TElGroupBox* Kriging_Options = nullptr;
    TPanel* Neighbors_Panel = nullptr;
    TElSpinEdit* Neighbors = nullptr;
    TCheckBox *Pre_Gridded = nullptr, *Edit_Variograms = nullptr, *Report = nullptr, *Matrix = nullptr;
    TLabel* Items_Label = nullptr;
    QListWidget* Items = nullptr;
    TLabel* Per_Row_Label = nullptr;
    TElSpinEdit* Per_Row = nullptr;
    TPanel* Matrix_Panel = nullptr;
};

class TGrid_Algo_Dir_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TGrid_Algo_Dir_Frame(QWidget* AOwner);
    void Process() override;
    void Save() override;
    void PC1_Mouse_Down(int X, int Y);

    TElPageControl* PC1 = nullptr;
    TElTabSheet *Bidirectional_Sheet = nullptr, *Unidirectional_Sheet = nullptr, *Custom_Sheet = nullptr;
    int Method = 0;
};

// The bidirectional (Bidirectional true) and unidirectional bias frames; the unidirectional one
// has no automatic mode and no report.
class TGrid_Algo_Dir_Bias_Frame : public TBase_Frame {
    Q_OBJECT
public:
    TGrid_Algo_Dir_Bias_Frame(QWidget* AOwner, bool Bidirectional);
    void Process() override;
    void Save() override;
    void Update_Frame();

    const bool Bidirectional;
    TRadioButton *Automatic = nullptr, *Manual_Bias = nullptr;
    TCheckBox* Fabric_Report = nullptr;
    TPanel* Direction_Panel = nullptr;
    TLabel* Direction_Label = nullptr;
    TElSpinEdit* Direction = nullptr;
    TElGroupBox* Strength_Group = nullptr;
    std::array<TRadioButton*, 4> Strength{};  // Other, Weak, Moderate, Strong
    TElGroupBox* Other_Group = nullptr;
    TLabel* Other_Label = nullptr;
    TESBPosFloatEdit* Bias = nullptr;
    TPanel* Cartoon = nullptr;

private:
    std::string Key(const char* Suffix) const;
};

class TGrid_Algo_Dir_Table_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TGrid_Algo_Dir_Table_Frame(QWidget* AOwner);
    void Process() override;

    TESBPosFloatEdit* Default_Exponent = nullptr;
    TElComboBox* Table = nullptr;
    TPanel* Help_Picture = nullptr;
};

// F_Krig, F_Grid_Algo_Dir, F_Grid_Algo_Dir_BiDir, F_Grid_Algo_Dir_Uni, F_Grid_Algo_Dir_Table.
void Register_Grid_Algo_Sub_Frames();
