#pragma once
// The refinements of solid-model interpolation. TSolid_Options_Frame (F_Solid_Options): one
// check tab per option group (flags MOD ADD_POINTS ... MOD WARP, DECLUSTER_XYZG ACTIVE,
// SOLID_SMOOTH ACTIVE, STRATABOUND UPPER_FILTER / LOWER_FILTER) with the group's settings, plus
// the model dimensions and undefined-voxel pages. Every option tab shows until the algorithm
// frame announces "SOLID_ALGORITHM"; then the tabs follow the option groups that apply to the
// command and that algorithm. Hidden tabs keep their flags, which are saved all the same.
// TSolid_Smoothing_Frame (F_Solid_Smoothing): the voxel smoothing record of SOLID_SMOOTH
// (LITHOLOGY_METHOD for lithology commands, NON_LITHOLOGY_METHOD for others).
// TSolid_Fade_Frame (F_Solid_Fade): SOLID_FADE; "NO_SURFACE" leaves out the surface limiter.

#include "Frames/ui/Base_Frame.h"

#include "modelling/PretzelLogic.h"

#include <array>

class QLabel;
class TCheckBox;
class TComboBox;
class TElFloatSpinEdit;
class TElGroupBox;
class TElSpinEdit;
class TESBPosFloatEdit;
class TLabel;
class TRadioButton;
class TVNFileEdit;

class TSolid_Options_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TSolid_Options_Frame(QWidget* AOwner);
    void Process() override;
    void Save() override;
    void Receive_Alert(void* Subject, const std::string& Alert_Prefix, void* Alert_Dat) override;
    void UpdateDataCols() override;
    void PC2_Mouse_Down(int X, int Y);
    void Toggle();

    static constexpr std::size_t Option_Count = 18;
    TElPageControl* PC2 = nullptr;
    // In TOption_Index order.
    std::array<TElTabSheet*, Option_Count> Option_Sheets{};
    std::array<bool, Option_Count> Flags{};
    TElTabSheet *Dimensions_Sheet = nullptr, *Undefined_Sheet = nullptr;

    std::array<TComboBox*, 4> Add_Columns{};
    TVNFileEdit* Constrainer = nullptr;
    struct TCutoff {
        TRadioButton *Percent = nullptr, *Map_Units = nullptr;
        TElFloatSpinEdit* Percent_Dist = nullptr;
        TLabel* Distance_Label = nullptr;
        TESBPosFloatEdit* Map_Units_Dist = nullptr;
    };
    TCutoff Horizontal, Vertical;
    TESBPosFloatEdit* Max_Distance = nullptr;
    TLabel* Distance_Units = nullptr;
    TPanel* Distance_Replacement = nullptr;
    TESBPosFloatEdit *Envelope_Expansion = nullptr, *Envelope_Depth = nullptr;
    TLabel *Envelope_XY_Units = nullptr, *Envelope_Z_Units = nullptr;
    TCheckBox* Envelope_Capped = nullptr;
    struct TLimit {
        TRadioButton *Automatic = nullptr, *Manual = nullptr;
        TElSpinEdit* Buffer = nullptr;
        TElGroupBox* Grid_Group = nullptr;
        TVNFileEdit* Grid = nullptr;
        TPanel* Replacement = nullptr;
    };
    TLimit Superface, Subface;
    TElFloatSpinEdit *Tilt_Direction = nullptr, *Tilt_Inclination = nullptr;
    TVNFileEdit* Warping_Grid = nullptr;
};

class TSolid_Smoothing_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TSolid_Smoothing_Frame(QWidget* AOwner);
    void Process() override;
    void Save() override;
    void Update_Frame();
    void Smoothing_Method_Control_MouseDown(int X, int Y);

    TPanel* Help_Panel = nullptr;
    TRadioButton *Box = nullptr, *Cylinder = nullptr;
    TElSpinEdit *Box_Width = nullptr, *Box_Height = nullptr, *Iterations = nullptr;
    TPanel* Box_Size_Panel = nullptr;
    TElPageControl* Filter_Pages = nullptr;
    TElTabSheet *Box_Options = nullptr, *Cylinder_Options = nullptr;
    TCheckBox* Replace_Nulls = nullptr;
    TElGroupBox* Warp = nullptr;
    TRadioButton *Automatic = nullptr, *Manual = nullptr;
    TPanel* Radius_Panel = nullptr;
    TESBPosFloatEdit *Radius = nullptr, *Height = nullptr;
    TVNFileEdit *Surface_Grid = nullptr, *Warping_Grid = nullptr;
    TElPageControl* Method_Pages = nullptr;
    TElTabSheet *Averaging = nullptr, *Classification = nullptr;
    TRadioButton *Highest_G = nullptr, *Lowest_G = nullptr;
    TElGroupBox* Selective = nullptr;
    TESBPosFloatEdit *G_Min = nullptr, *G_Max = nullptr;
    TCheckBox *Use_Faults = nullptr, *Smooth_Last = nullptr;
    int Filter_Type = 1;
    int Filter_Method = 2;
    bool Initializing = false;
};

class TSolid_Fade_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TSolid_Fade_Frame(QWidget* AOwner);
    void Process() override;

    QWidget* Help_Button = nullptr;
    TElGroupBox *Prefilter = nullptr, *Surface_Truncation = nullptr, *Unidirectional = nullptr;
    TESBPosFloatEdit *Prefilter_Threshold = nullptr, *Threshold = nullptr;
    TVNFileEdit* Surface_File = nullptr;
    TElSpinEdit *Decay = nullptr, *Azimuth = nullptr, *On_Trend_Decay = nullptr;
};

// F_Solid_Options, F_Solid_Smoothing, F_Solid_Fade.
void Register_Solid_Options_Frames();
