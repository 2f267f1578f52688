#pragma once
// The frames that prepare gridding and size new grids. TDeclustering_Frame (F_Declustering:
// METHOD and REPORT of DECLUSTER_XYZ for "2D_MAP", DECLUSTER_XYZG for "3D"; any other
// parameter is a parameter error in Process and Save, and nothing is written), TDensify_Frame
// (GRIDDING DENSIFICATION_*), TMax_Grid_Distance_Frame (GRIDDING MAX_DISTANCE_*),
// TDirectionality_Frame (GENERAL DECLINATION, DIRECTION_IS_STRIKE, INCLINATION_TYPE, each group
// shown by the command), TGrid_Dimensions_Frame (PROJECT and GRIDSIZE dimensioning; a stored Y
// node count of 0 shows the X count), TGrid_Frame (BOREHOLE_MAP NEW_GRID as two radio tabs, the
// new grid's frame or the existing grid), TGrid_Correlation_Frame (GRID_CORRELATION grids),
// TNull_Value_Frame (SET_TO_NULL and NULL_VALUE of Parameter_1), TUndefined_Node_Value_Frame
// (476 MICROMODEL_IMPORT, 703 SOLID_IMPORT) and TExisting_Model_Frame (SOLID INPUT_SOLID for
// 715, 716, 722); the last two report a command error for any other command.

#include "Frames/ui/Base_Frame.h"

#include <array>

class QToolButton;
class TCheckBox;
class TElGroupBox;
class TElSpinEdit;
class TESBFloatEdit;
class TESBPosFloatEdit;
class TLabel;
class TRadioButton;
class TVNFileEdit;

class TDeclustering_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TDeclustering_Frame(QWidget* AOwner);
    void Process() override;
    void Save() override;

    TPanel* Help_Panel = nullptr;
    // Average, Closest Point, Distance-Weighted, Highest, Lowest.
    std::array<TRadioButton*, 5> Method{};
    TCheckBox* Report = nullptr;
};

class TDensify_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TDensify_Frame(QWidget* AOwner);
    void Process() override;
    void Save() override;

    TPanel* Help_Panel = nullptr;
    TElSpinEdit* Passes = nullptr;
    TCheckBox* Save_Points = nullptr;
    TVNFileEdit* Output_File = nullptr;
};

class TMax_Grid_Distance_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TMax_Grid_Distance_Frame(QWidget* AOwner);
    void Process() override;

    TPanel* Help_Panel = nullptr;
    TESBPosFloatEdit* Cutoff = nullptr;
    TLabel* Units = nullptr;
    TPanel* Replacement = nullptr;
};

class TDirectionality_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TDirectionality_Frame(QWidget* AOwner);
    void Process() override;

    TElGroupBox* Declination_Group = nullptr;
    TESBPosFloatEdit* Declination = nullptr;
    QToolButton* Declination_Help = nullptr;
    TElGroupBox* Azimuth_Group = nullptr;
    TRadioButton *Strike = nullptr, *Dip_Direction = nullptr;
    QToolButton* Azimuth_Help = nullptr;
    TElGroupBox* Inclination_Group = nullptr;
    std::array<TRadioButton*, 3> Inclination{};
};

class TGrid_Dimensions_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TGrid_Dimensions_Frame(QWidget* AOwner);
    void Process() override;

    TRadioButton *Project_Based = nullptr, *Data_Based = nullptr;
    std::array<TRadioButton*, 3> Method{};
    TESBPosFloatEdit* Scalar = nullptr;
    TElSpinEdit *X_Density = nullptr, *Y_Density = nullptr;
    TCheckBox* Confirm = nullptr;
    TElGroupBox* Project_Dimensions = nullptr;
};

class TGrid_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TGrid_Frame(QWidget* AOwner);
    void Process() override;
    void Save() override;
    void PCMouseDown(int X, int Y);

    TElPageControl* PC = nullptr;
    TElTabSheet *New_Sheet = nullptr, *Existing_Sheet = nullptr;
    TVNFileEdit* Grid_File = nullptr;
    bool New_Grid = false;
};

class TGrid_Correlation_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TGrid_Correlation_Frame(QWidget* AOwner);
    void Process() override;

    TVNFileEdit *Grid_A = nullptr, *Grid_B = nullptr, *Grid_C = nullptr;
};

class TNull_Value_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TNull_Value_Frame(QWidget* AOwner);
    void Process() override;

    TRadioButton *Universal_Null = nullptr, *Other = nullptr;
    TESBPosFloatEdit* Value = nullptr;
};

class TUndefined_Node_Value_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TUndefined_Node_Value_Frame(QWidget* AOwner);
    void Process() override;

    TPanel* Main_Panel = nullptr;
    TRadioButton *Default_Null = nullptr, *Other = nullptr;
    TESBFloatEdit* Value = nullptr;
    TCheckBox* Nearest_Neighbor = nullptr;
    QToolButton* Help_Button = nullptr;
};

class TExisting_Model_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TExisting_Model_Frame(QWidget* AOwner);
    void Process() override;

    TVNFileEdit* Solid_File = nullptr;
};

void Register_Grid_Prep_Frames();
