#pragma once
// The rotation settings of a 3D scene animation (frame type F_Animation_Rotation, section
// ANIMATOR): a radio tab chooses one of four pre-defined rotations (tilt the south end, then
// turn about the vertical axis) or a custom axis given as a vector, with the direction and dip
// that edit it. The frame reads and writes its keys itself; the tilt is stored from the
// horizontal, and an older file's ROTATION_TILT (from the vertical) is taken over once.

#include "Frames/ui/Base_Frame.h"

#include <array>
#include <string>

class QLabel;
class QPushButton;
class QToolButton;
class TElSpinEdit;
class TESBPosFloatEdit;
class TLabel;
class TRadioButton;

struct TDirection_Dip {
    double Direction = 0;  // compass degrees, north 0, in [0, 360)
    double Dip = 0;        // degrees, down negative
};

// The unit vector (x east, y north, z up) of a direction and dip in degrees.
std::array<double, 3> Direction_Dip_To_Vector(double Direction, double Dip);
// The direction and dip of a vector; false (Result unchanged) for the zero vector.
bool Vector_To_Direction_Dip(double X, double Y, double Z, TDirection_Dip& Result);

class TAnimation_Rotation_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TAnimation_Rotation_Frame(QWidget* AOwner);
    void Process() override;
    void Save() override;
    void Update_Frame();
    void Update_Description();
    void Rotation_Page_Control_OnMouseDown(int X, int Y);
    void Direction_Or_Dip_OnChange();
    void Change_Vector();
    void Preview_ButtonClick();

    int Rotation_Type = 0;
    int Canned_View = 0;
    bool Update_Num = false;

    TElPageControl* Rotation_PC = nullptr;
    TElTabSheet* Predefined_Sheet = nullptr;
    TElTabSheet* Custom_Sheet = nullptr;
    std::array<TRadioButton*, 4> Rotations{};
    std::array<QLabel*, 4> Images{};
    TElSpinEdit* Tilt = nullptr;
    QToolButton* Tilt_Help = nullptr;
    TLabel* Description = nullptr;
    TESBPosFloatEdit* X_Vector = nullptr;
    TESBPosFloatEdit* Y_Vector = nullptr;
    TESBPosFloatEdit* Z_Vector = nullptr;
    TElSpinEdit* Direction = nullptr;
    TElSpinEdit* Dip = nullptr;
    QPushButton* Preview = nullptr;
    TElSpinEdit* Number_Of_Frames = nullptr;
    TESBPosFloatEdit* Degrees_Per_Frame = nullptr;
    TElSpinEdit* Magnification = nullptr;
};

// Registers TAnimation_Rotation_Frame for F_Animation_Rotation (part of the animation frames'
// registration).
void Register_Animation_Rotation_Frame();
