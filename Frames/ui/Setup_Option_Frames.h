#pragma once
// Six small option pages: the section location map's picker of stored sections, profiles and
// fences (LOCATION_MAP, "name/" lists), the seismic shot-point map (SEISMAP), the 3D view set-up
// (SETUP_3D; with Parameter_1 "ANIMATE" a second column of final values and VE_ANIMATE), the
// grid and block-model dimensions of the project-dimension playlist command (PLAYLIST, with the
// node counts written beside the bound values), the slide-show prefix (ANIMATOR) and the
// playlist's sound or voice alert (SOUND). The dimension page never blocks: its errors are shown
// in the status line and Good_Dimensions stays false for whoever reads it.

#include "Frames/ui/Base_Frame.h"

#include <array>
#include <string>
#include <vector>

class QListWidget;
class TCheckBox;
class TEdit;
class TElFloatSpinEdit;
class TElSpinEdit;
class TESBPosFloatEdit;
class TImage;
class TLabel;
class TRadioButton;
class TvnColorButton;

// Registers the six frames below; called by Register_Output_Frames.
void Register_Setup_Option_Frames();

// The node limit of one axis of the dimension page.
inline constexpr int Max_Dimension_Nodes = 2500;

class TSection_Map_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TSection_Map_Frame(QWidget* AOwner);
    void Process() override;
    void Save() override;
    void FrameResize();
    // All (Check) or None of the list in List_Index's group.
    void SelectClick(int List_Index, bool Check);
    // Sections, profiles, fences.
    std::array<QListWidget*, 3> Lists{};
    std::array<QWidget*, 3> Groups{};

protected:
    void resizeEvent(QResizeEvent* Event) override;
};

class TSeis_Map_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TSeis_Map_Frame(QWidget* AOwner);
    void Process() override;
    TImage* Line_Style = nullptr;
    TImage* Start_Symbol = nullptr;
    TImage* Point_Symbol = nullptr;
    TESBPosFloatEdit* Symbol_Size = nullptr;
    TCheckBox* Label_Start = nullptr;
    TCheckBox* Label_Points = nullptr;
    TESBPosFloatEdit* Label_Size = nullptr;
};

class TSetup_3D_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TSetup_3D_Frame(QWidget* AOwner);
    void Process() override;
    void Save() override;
    bool Animate() const { return Parameter_1 == "ANIMATE"; }
    TLabel* Header = nullptr;
    TElFloatSpinEdit* VE = nullptr;
    TvnColorButton* Background = nullptr;
    TElFloatSpinEdit* Direction = nullptr;
    TElFloatSpinEdit* Inclination = nullptr;
    TElFloatSpinEdit* Zoom = nullptr;
    TElFloatSpinEdit* VE_Final = nullptr;
    TElFloatSpinEdit* Direction_Final = nullptr;
    TElFloatSpinEdit* Inclination_Final = nullptr;
    TElFloatSpinEdit* Zoom_Final = nullptr;
    // Orientation, axes, outline, labels, top, base, west, east, north, south.
    std::array<TCheckBox*, 10> Embellishments{};
};

class TSet_Dimensions_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TSet_Dimensions_Frame(QWidget* AOwner);
    void Process() override;
    void Save() override;
    void Check_Dimensions();
    void ProjDimButtonClick();

    std::vector<std::string> Error_List;
    bool Good_Dimensions = false;
    int XY_Decimals = 1;
    int Z_Decimals = 2;
    // X, Y, Z rows.
    std::array<TESBPosFloatEdit*, 3> Minimum{};
    std::array<TESBPosFloatEdit*, 3> Maximum{};
    std::array<TESBPosFloatEdit*, 3> Spacing{};
    std::array<TEdit*, 3> Nodes{};
    std::array<TEdit*, 3> Range{};
    TLabel* Status = nullptr;
    TButton* Project_Values = nullptr;
    TImage* Picture = nullptr;

private:
    bool fChecking = false;
};

class TSlideShow_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TSlideShow_Frame(QWidget* AOwner);
    void Process() override;
    TEdit* Prefix = nullptr;
};

class TSound_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TSound_Frame(QWidget* AOwner);
    void Process() override;
    void Play_Sound();
    // Synthesized voice, bass note, car horn, drop chord.
    std::array<TRadioButton*, 4> Type{};
    TEdit* Text = nullptr;
    TElSpinEdit* Iterations = nullptr;
    TButton* Play = nullptr;
    TPanel* Playing = nullptr;
};
