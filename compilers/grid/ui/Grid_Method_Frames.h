#pragma once
// More frames of interpolation methods: the variography command's options (TVarioplex_Frame,
// the VARIO keys of the kriging frame, AUTOMATIC_SAMPLING stored as a Boolean), dip gridding
// (TGrid_Algo_Dip_Frame: SD_TO_GRID, and GRIDDING METHOD always 13), layered inverse distance
// (TIDW_Layered_Frame, MOD IDWL_* with two presets), triangulation layering (TTriLayering_Frame,
// TRILAYERING), the trend order of Parameter_1's section (TTrend_Order_Frame), trend-solid
// residuals (TTrend_Residuals_Frame), the high-fidelity and Z = colour gridding pages and the
// line-grid command's grids (TLinGrid_Frame, LINGRID).

#include "Frames/ui/Base_Frame.h"

#include <array>

class TCheckBox;
class TComboBox;
class TElFloatSpinEdit;
class TElGroupBox;
class TElSpinEdit;
class TESBIntEdit;
class TESBPosFloatEdit;
class TLabel;
class TRadioButton;
class TVNFileEdit;

class TVarioplex_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TVarioplex_Frame(QWidget* AOwner);
    void Process() override;

    TRadioButton *Automatic = nullptr, *Manual = nullptr;
    TElFloatSpinEdit *Spoke_Spacing = nullptr, *Spoke_Tolerance = nullptr;
    TESBPosFloatEdit *Distance_Increment = nullptr, *Distance_Tolerance = nullptr, *Maximum_Distance = nullptr;
    TCheckBox *Pre_Gridded = nullptr, *Edit_Variograms = nullptr, *Report = nullptr;
    TElGroupBox* Matrix = nullptr;
    TElSpinEdit* Per_Row = nullptr;
    std::array<TCheckBox*, 8> Include{};
};

class TGrid_Algo_Dip_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TGrid_Algo_Dip_Frame(QWidget* AOwner);
    void Process() override;
    void Save() override;
    void Update_Frame();

    TRadioButton *Use_All = nullptr, *Use_Closest = nullptr;
    TLabel* Max_Points_Label = nullptr;
    TElSpinEdit* Max_Points = nullptr;
    TCheckBox* Use_Distance = nullptr;
    TESBPosFloatEdit* Distance_Cutoff = nullptr;
};

class TIDW_Layered_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TIDW_Layered_Frame(QWidget* AOwner);
    void Process() override;
    // Sender: the control clicked (the frame itself at the end of Process).
    void Toggle(QObject* Sender);

    TPanel* Help_Panel = nullptr;
    TRadioButton *Auto_Height = nullptr, *Manual_Height = nullptr;
    TRadioButton *Voxel_Height = nullptr, *Fixed_Height = nullptr;
    TESBPosFloatEdit *Multiplier = nullptr, *Layer_Height = nullptr, *Exponent = nullptr;
    TLabel* Units = nullptr;
    TElSpinEdit* Smoothing = nullptr;
    TElGroupBox* Sector_Based = nullptr;
    TLabel *Angle_Label = nullptr, *Start_Label = nullptr, *Points_Label = nullptr;
    TComboBox* Angle = nullptr;
    TESBIntEdit* Starting_Angle = nullptr;
    TElSpinEdit* Points_Per_Sector = nullptr;
    QAbstractButton *Uniform_Preset = nullptr, *Panels_Preset = nullptr;
};

class TTriLayering_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TTriLayering_Frame(QWidget* AOwner);
    void Process() override;
    void Toggle();

    TPanel* Help_Panel = nullptr;
    TRadioButton *Midpoint = nullptr, *Random = nullptr;
    TLabel* Extrusion_Label = nullptr;
    TElSpinEdit* Min_Extrusion = nullptr;
    TCheckBox *Fill_Voids = nullptr, *Confined = nullptr, *Expand = nullptr;
    TLabel* Expansion_Label = nullptr;
    TESBPosFloatEdit* Expansion = nullptr;
};

class TTrend_Order_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TTrend_Order_Frame(QWidget* AOwner);
    void Process() override;

    std::array<TRadioButton*, 7> Order{};
};

class TTrend_Residuals_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TTrend_Residuals_Frame(QWidget* AOwner);
    void Process() override;

    TPanel* Help_Panel = nullptr;
    std::array<TRadioButton*, 4> Order{};
    TCheckBox* Absolutes = nullptr;
};

// The high-fidelity options (HiFi true) or the help strip of Z = colour gridding.
class TGridding_Option_Frame : public TBase_Frame {
    Q_OBJECT
public:
    TGridding_Option_Frame(QWidget* AOwner, bool HiFi);
    void Process() override;

    const bool HiFi;
    TPanel* Help_Panel = nullptr;
    TCheckBox *Clip_Lows = nullptr, *Clip_Highs = nullptr;
};

class TLinGrid_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TLinGrid_Frame(QWidget* AOwner);
    void Process() override;

    TVNFileEdit* Output_Grid = nullptr;
    // Frequency, Length, Intersections.
    std::array<TCheckBox*, 3> Include{};
    std::array<std::array<TRadioButton*, 3>, 3> Op{};
    std::array<TESBPosFloatEdit*, 3> Weight{};
};

// F_Varioplex, F_Grid_Algo_Dip, F_IDW_Layered, F_TriLayering, F_Trend_Order, F_Trend_Residuals,
// F_HiFi_Gridding, F_Color_Gridding, F_LinGrid.
void Register_Grid_Method_Frames();
