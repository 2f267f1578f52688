#pragma once
// The gridding-method options (frame type F_Grid_Algo): one radio tab per method on a left-tab
// page control, the selected tab being GRIDDING METHOD, with the parameters of every method on
// its page. Process reads every key into the controls, Save writes them all back (whatever the
// method) into the settings and the frame's script lines. The inverse-distance page opens the
// Gaussian concentration graph; the kriging and directional pages hold their own sub-frames
// (F_Krig with "2D", F_Grid_Algo_Dir), which save their own keys. Every page but Kriging has a
// help button whose pull-down lists the method's help documents and videos.

#include "Frames/ui/Base_Frame.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;
class TESBPosFloatEdit;

class TGrid_Algo_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TGrid_Algo_Frame(QWidget* AOwner);
    void Process() override;
    void Save() override;
    void Update_Frame();
    void ConcentrateClick();
    void ViewGraphClick();
    void PC1_Mouse_Down(int X, int Y);
    // The K value edit after a typed value: out-of-bounds values replaced.
    void KValueBoundsError();

    // The method code of a tab sheet, and the sheet of a code (Kriging for codes without one).
    int Method_Of(const TElTabSheet* Sheet) const;
    TElTabSheet* Sheet_Of(int Method) const;

    TElPageControl* PC1 = nullptr;
    TElTabSheet *ABOS_Sheet, *Closest_Point_Sheet, *Cumulative_Sheet, *Dip_Sheet, *Directional_Weighting_Sheet,
        *Distance_To_Point_Sheet, *Inverse_Distance_Sheet, *Kriging_Sheet, *Plane_Sheet, *RBF2D_Sheet,
        *Sample_Density_Sheet, *Trend_Polynomial_Sheet, *Trend_Residuals_Sheet, *Triangulation_Sheet, *Hybrid_Sheet;

    QDoubleSpinBox* IDW_Exponent = nullptr;
    QSpinBox* IDW_Points = nullptr;
    QGroupBox* IDW_Sector_Search = nullptr;
    QComboBox* IDW_Sector_Angle = nullptr;
    QRadioButton* IDW_Cutoff_By_Units = nullptr;
    QRadioButton* IDW_Cutoff_By_Percent = nullptr;
    QSpinBox* IDW_Percent_Cutoff = nullptr;
    QDoubleSpinBox* IDW_Units_Cutoff = nullptr;
    QSpinBox* IDW_Points_Per_Sector = nullptr;
    QGroupBox* Concentrate = nullptr;
    QSpinBox* Concentration = nullptr;
    QDoubleSpinBox* KValue = nullptr;
    QGroupBox* UseMinDistance = nullptr;
    QLineEdit* MinOffset = nullptr;
    QPushButton* View_Graph = nullptr;
    std::array<QRadioButton*, 7> Trend{};
    std::array<QRadioButton*, 7> Resid{};
    QRadioButton* Interpolate_Edge_Points = nullptr;
    QRadioButton* No_Edge_Interpolation = nullptr;
    QGroupBox* Triangulation_Defaults = nullptr;
    QRadioButton* Triangulation_Default_To_Null = nullptr;
    QRadioButton* Triangulation_Default_To_Z = nullptr;
    QLineEdit* Triangulation_Default_Z = nullptr;
    std::array<QCheckBox*, 6> Hybrid_Use{};
    std::array<QLineEdit*, 6> Hybrid_Weight{};
    QDoubleSpinBox* ABOS_Smoothness = nullptr;
    QDoubleSpinBox* ABOS_Accuracy = nullptr;
    QComboBox* ABOS_Linear_Tension = nullptr;
    QSpinBox* ABOS_Max_Iterations = nullptr;
    TESBPosFloatEdit* RBF_Multiplier = nullptr;
    TESBPosFloatEdit* RBF_Decay = nullptr;
    QRadioButton* StructUseAll = nullptr;
    QRadioButton* StructClosest = nullptr;
    QWidget* Dip_Max_Pts_Label = nullptr;
    QSpinBox* StructMaxPoints = nullptr;
    QCheckBox* StructUseDistanceCutoff = nullptr;
    QLineEdit* StructDistCutoff = nullptr;

    // The help buttons of the pages ("ABOS_Help_Button", "IDW_Video_Button" ...) with their
    // (title, target) pairs; their menus are built by Process.
    struct THelp_Button {
        QToolButton* Button;
        std::vector<std::pair<std::string, std::string>> Pairs;
    };
    std::vector<THelp_Button> Help_Buttons;
};

// Registers F_Grid_Algo; its kriging and directional sub-frames are Register_Grid_Algo_Sub_Frames'.
void Register_Grid_Algo_Frames();
