#pragma once
// The choice of a solid model's interpolation algorithm. TSolid_Algo_Frame (F_Solid_Algo,
// Parameter_1 the model section): one radio tab per algorithm, shown as the command's kind
// allows; the selected tab's code is saved to (model section) ALGORITHM, or to LITHOMOD
// LITH_ALGORITHM for lithology commands, and announced as "SOLID_ALGORITHM" (data: the int
// code, -1 for none) at the end of Process and on every click on a tab, so the options frame
// follows it. A click that hits no tab changes nothing. A missing code starts on IDW Anisotropic
// (10), a lithology one on Lateral Extrusion (13); a code without a page selects those too.
// The ABOS keys are written only while the ABOS tab is shown; the table-based IDW keys always.
// TDirectional_Solid_Frame (F_Directional_Solid): BIASED_PATH and MOD DWEIGHT_* with
// DWEIGHT_FLAVOR as radio tabs. TTrend_Solid_Frame (F_Trend_Solid): the trend polynomial and
// its clipping in Parameter_1's section.

#include "Frames/ui/Base_Frame.h"

#include "modelling/PretzelLogic.h"

#include <array>

class QToolButton;
class TCheckBox;
class TElComboBox;
class TElFloatSpinEdit;
class TElSpinEdit;
class TESBPosFloatEdit;
class TRadioButton;

class TSolid_Algo_Frame : public TBase_Frame {
    Q_OBJECT
public:
    // The pages in the form's order.
    enum TPage {
        pABOS, pClosest_Point, pDirectional, pDistance_To_Point, pHighest_Probability, pIDW_Advanced, pIDW_Anisotropic,
        pIDW_Isotropic, pIDW_Layered, pIDW_Table_Based, pKriging_HB, pLateral_Blending, pLateral_Extrusion, pRadial_Basis,
        pTetrahedralization, pTrend_Polynomial, pTrend_Residuals, pTriLayering, Page_Count
    };

    explicit TSolid_Algo_Frame(QWidget* AOwner);
    void Process() override;
    void Save() override;
    void PC1_Mouse_Down(int X, int Y);
    // The sector table's edit button: a blank name is asked for first; the table editor opens
    // on the name, and after OK the list is refilled and shows the edited table.
    void idwtb_EditBtnClick();
    // The code of the first tab that shows the selected image; -1 for none.
    int Selected_Code() const;

    TElPageControl* PC1 = nullptr;
    std::array<TElTabSheet*, Page_Count> Sheets{};
    std::string Model_Section;
    TSolid_AppType Kind = Generic_Modeling;
    TRadioButton *Fully_Random = nullptr, *Pseudo_Random = nullptr;
    TPanel* Table_Help_Panel = nullptr;
    TElComboBox* Sector_Table = nullptr;
    TElSpinEdit* Minimum_Points = nullptr;
    TESBPosFloatEdit* Distance_Multiplier = nullptr;
    TElFloatSpinEdit* Weighting_Exponent = nullptr;
    TESBPosFloatEdit *ABOS_Smoothness = nullptr, *ABOS_Accuracy = nullptr;
    TElSpinEdit* ABOS_Iterations = nullptr;

private:
    void Announce();
};

class TDirectional_Solid_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TDirectional_Solid_Frame(QWidget* AOwner);
    void Process() override;
    void Save() override;
    void Flip();

    TPanel* Help_Panel = nullptr;
    TElPageControl* PC1 = nullptr;
    // Automatic, Line, Polyline, Direction.
    std::array<TElTabSheet*, 4> Sheets{};
    TPanel* Axis_Panel = nullptr;
    TElSpinEdit* Axis_Weight = nullptr;
    std::array<TESBPosFloatEdit*, 6> Points{};  // X1 Y1 Z1 X2 Y2 Z2
    TElComboBox* XYZ_Table = nullptr;
    TElSpinEdit* Direction = nullptr;
    TRadioButton *Bidirectional = nullptr, *Unidirectional = nullptr;
    std::array<TRadioButton*, 3> Strength{};
};

class TTrend_Solid_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TTrend_Solid_Frame(QWidget* AOwner);
    void Process() override;
    void Toggle();

    TPanel* Help_Panel = nullptr;
    std::array<TRadioButton*, 4> Order{};
    struct TSide {
        TCheckBox* Replace = nullptr;
        TESBPosFloatEdit* Cutoff = nullptr;
        QWidget* With = nullptr;
        TRadioButton *Null = nullptr, *Other = nullptr;
        TESBPosFloatEdit* Replacement = nullptr;
    };
    TSide Low, High;
};

// The code of a page of the algorithm frame.
int Solid_Algorithm_Code(TSolid_Algo_Frame::TPage Page);

// F_Solid_Algo, F_Directional_Solid, F_Trend_Solid.
void Register_Solid_Algo_Frames();
