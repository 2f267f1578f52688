#pragma once
// The axis pages.
//  - F_Horizontal_Axis: the horizontal axis of profiles and sections (section PROFILE_OPTIONS):
//    style, labelling intervals, tick and label sizes, decimals, caption, unit conversion and
//    the station / chainage format. HORIZONTAL_STATION_LENGTH of 0 or less (or missing) is
//    seeded with the default station base when the page opens, without a script line: 100
//    when converting metres to feet, 1000 when converting feet to metres, else 1000 for a
//    project in metres and 100 otherwise. Choosing a conversion resets the station base to
//    that default; the example "1000 = 1+000" / "100 = 1+00" follows the default, not the edit.
//  - F_Labeled_Axes: titles, extents, intervals, margins, decimals and label orientation of the
//    labelled axes around a 2D map, all in section PERI2D; the border drawing itself is the
//    map-border page it holds. The extents are automatic, the project's output dimensions (its
//    button opens that window) or manual; command 197 hides the extents group.

#include "Frames/ui/Base_Frame.h"

#include <array>

class TCheckBox;
class TRadioButton;
class TESBPosFloatEdit;
class TElSpinEdit;
class TElGroupBox;
class TElPageControl;
class TElTabSheet;
class TEdit;
class TLabel;
class TPanel;
class QPushButton;
class QScrollArea;

class THorizontal_Axis_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit THorizontal_Axis_Frame(QWidget* AOwner);
    void Process() override;
    void Toggle(QObject* Sender);
    // 100 or 1000 from the conversion chosen and the project's XY units.
    int Default_Station_Base() const;

    bool Loading = false;
    TRadioButton *Dual_Axis = nullptr, *Single_Axis = nullptr;
    TRadioButton *X_Automatic = nullptr, *X_Manual = nullptr, *Y_Automatic = nullptr, *Y_Manual = nullptr;
    TLabel *X_Prompt = nullptr, *Y_Tick_Prompt = nullptr;
    QWidget *X_Manual_Panel = nullptr, *Y_Row = nullptr;
    TESBPosFloatEdit *X_Tick = nullptr, *X_Label = nullptr, *Y_Tick = nullptr, *Y_Label = nullptr;
    TESBPosFloatEdit *Tick_Size = nullptr, *Label_Size = nullptr;
    TRadioButton *Parallel = nullptr, *Perpendicular = nullptr;
    TRadioButton *Decimals_Manual = nullptr, *Decimals_Automatic = nullptr;
    TElSpinEdit* Decimals = nullptr;
    TEdit* Caption = nullptr;
    TESBPosFloatEdit* Caption_Size = nullptr;
    // None, Meters to Feet, Feet to Meters.
    std::array<TRadioButton*, 3> Convert{};
    TRadioButton *Station_Format = nullptr, *Distance_Format = nullptr;
    TLabel *Station_Start_Prompt = nullptr, *Station_Base_Prompt = nullptr, *Example = nullptr,
           *Divisions_Prompt = nullptr;
    TESBPosFloatEdit *Station_Start = nullptr, *Station_Base = nullptr;
    TElSpinEdit* Divisions = nullptr;
};

class TLabeled_Axes_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TLabeled_Axes_Frame(QWidget* AOwner);
    void Process() override;
    void Adjust_Axes_Dimensions_Page_Control();
    void Dimensions_Button_Click();

    QScrollArea* Scroll_Box = nullptr;
    TPanel *Main_Panel = nullptr, *Axis_Dimensions_Panel = nullptr, *Label_Size_Panel = nullptr;
    // West, East, South, North.
    std::array<TEdit*, 4> Titles{};
    TElGroupBox* Dimensions_Group = nullptr;
    // Automatic, Project Dimensions, Manual.
    std::array<TRadioButton*, 3> Dimensioning{};
    TElPageControl* Dimensions_PC = nullptr;
    TElTabSheet *Project_Sheet = nullptr, *Manual_Sheet = nullptr;
    QPushButton* Dimensions_Button = nullptr;
    // X min, X max, Y min, Y max.
    std::array<TESBPosFloatEdit*, 4> Extents{};
    TElGroupBox* Manual_Intervals = nullptr;
    // X minor, X major, Y minor, Y major.
    std::array<TESBPosFloatEdit*, 4> Intervals{};
    TESBPosFloatEdit *Horz_Margin = nullptr, *Vert_Margin = nullptr;
    TCheckBox* Manual_Decimals = nullptr;
    TElSpinEdit* Decimal_Places = nullptr;
    std::array<TRadioButton*, 3> Convert{};
    // East, West, North, South.
    std::array<TRadioButton*, 4> Parallel{}, Perpendicular{};
    // Diagonal, Width, Height.
    std::array<TRadioButton*, 3> Label_Size{};
    TBase_Frame* Border_Frame = nullptr;

private:
    bool fMoved = false;
};

void Register_Axis_Frames();
