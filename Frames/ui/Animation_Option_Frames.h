#pragma once
// The option frames of the commands that render a series of pictures and join them into an
// animation. TAnimation_Options_Frame is their "Output Options" page (ANIMATOR): the frames'
// file prefix, the video or Google Earth format chosen by a radio tab (VIDEO_FORMAT 0 none,
// 1 AVI, 2 GIF, 3 KMZ, 4 MP4, 5 WMV), the frame captions switched by a check tab
// (LABEL_IMAGES), the display and frame-rate keys; command 898 adds the "Image Input" group
// (PICS2VID), whose radio tabs choose numbered pictures of the frames folder or the pictures a
// datasheet column names. TAnimation_Isolevel_Frame steps an iso-surface level
// (ZB3D_ISO_ANIMATION) and shows how many frames that makes; TAnimate_3D_Frame is the input
// page of the animation of an existing 3D scene (ANIMATE_3D); the rotation page is
// Frames/ui/Animation_Rotation_Frame.h. The commands' video maker (commands/Animation_Frames.h)
// reads the keys these pages write.

#include "Frames/ui/Base_Frame.h"

#include <array>
#include <string>

class QLabel;
class TCheckBox;
class TComboBox;
class TEdit;
class TElDateTimePicker;
class TElSpinEdit;
class TESBPosFloatEdit;
class TGroupBox;
class TLabel;
class TRadioButton;
class TVNFileEdit;
class TvnColorButton;

// Loads the program's GIF resource of that name into Image and plays it in a loop at Speed
// percent (100 normal); false, and Image unchanged, when there is no such resource.
bool Show_Animated_Gif(const std::string& Resource_Name, QLabel* Image, int Speed);

class TAnimation_Options_Frame : public TBase_Frame {
    Q_OBJECT
public:
    static constexpr int Format_Count = 6;

    explicit TAnimation_Options_Frame(QWidget* AOwner);
    void Process() override;
    void Save() override;
    void UpdateDataCols() override;
    // Tab clicks (X, Y: a point of the tab row): a radio tab selects its input or format, the
    // label tab toggles the captions; then the enable rules.
    void Input_PC_OnMouseDown(int X, int Y);
    void PC_OnMouseDown(int X, int Y);
    void Update_Menu();

    int Input_Type = 0;
    int Output_Type = 0;
    bool Label_Frames = false;

    TGroupBox* Input_Group = nullptr;
    TElPageControl* Input_PC = nullptr;
    TElTabSheet* Folder_Sheet = nullptr;
    TElTabSheet* Datasheet_Sheet = nullptr;
    TLabel* Image_Column_Prompt = nullptr;
    TComboBox* Image_Column = nullptr;
    TLabel* Hold_Prompt = nullptr;
    TESBPosFloatEdit* Hold_Seconds = nullptr;
    TCheckBox* Crossfade = nullptr;
    TESBPosFloatEdit* Fade_Seconds = nullptr;

    TGroupBox* Prefix_Group = nullptr;
    TEdit* Prefix = nullptr;
    TLabel* Prefix_Instructions = nullptr;

    TGroupBox* Output_Group = nullptr;
    TElPageControl* PC1 = nullptr;
    // None, AVI, GIF, KMZ, MP4, WMV: the tab of each Output_Type.
    std::array<TElTabSheet*, Format_Count> Format_Sheets{};
    TElTabSheet* Label_Sheet = nullptr;
    TVNFileEdit* AVI_File = nullptr;
    TVNFileEdit* GIF_File = nullptr;
    TElSpinEdit* GIF_Width = nullptr;
    TElSpinEdit* GIF_Height = nullptr;
    QLabel* Case_Study_Image = nullptr;
    TVNFileEdit* KMZ_File = nullptr;
    TVNFileEdit* MP4_File = nullptr;
    TVNFileEdit* WMV_File = nullptr;
    TRadioButton* Drape = nullptr;
    TRadioButton* Float = nullptr;
    TESBPosFloatEdit* Elevation = nullptr;
    TRadioButton* Feet = nullptr;
    TRadioButton* Meters = nullptr;
    TElSpinEdit* Opacity = nullptr;
    TElDateTimePicker* Initial_Date = nullptr;
    TElDateTimePicker* Final_Date = nullptr;
    TRadioButton* Project_Dimensions = nullptr;
    TRadioButton* Manual_Dimensions = nullptr;
    TESBPosFloatEdit* X_Min = nullptr;
    TESBPosFloatEdit* X_Max = nullptr;
    TESBPosFloatEdit* Y_Min = nullptr;
    TESBPosFloatEdit* Y_Max = nullptr;

    TGroupBox* Label_Group = nullptr;
    TESBPosFloatEdit* Label_Size = nullptr;
    TRadioButton* Label_Color_Automatic = nullptr;
    TRadioButton* Label_Color_Manual = nullptr;
    TvnColorButton* Label_Color = nullptr;
    TComboBox* Label_Position = nullptr;
    TCheckBox* Label_Fill_Background = nullptr;
    TvnColorButton* Label_Background = nullptr;
    TEdit* Label_Format = nullptr;
    TPanel* Label_Help_Panel = nullptr;

    TCheckBox* Display = nullptr;
    TLabel* FPS_Prompt = nullptr;
    TElSpinEdit* FPS = nullptr;
    TPanel* Setup_3D_Panel = nullptr;
};

class TAnimation_Isolevel_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TAnimation_Isolevel_Frame(QWidget* AOwner);
    void Process() override;
    void UpdateFrames();

    TESBPosFloatEdit* Minimum = nullptr;
    TESBPosFloatEdit* Maximum = nullptr;
    TESBPosFloatEdit* Increment = nullptr;
    TRadioButton* Min_To_Max = nullptr;
    TRadioButton* Max_To_Min = nullptr;
    TEdit* Total_Frames = nullptr;
};

class TAnimate_3D_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TAnimate_3D_Frame(QWidget* AOwner);
    void Process() override;
    void UpdateDataCols() override;
    void Update_Frame();

    TVNFileEdit* Input_File = nullptr;
    TRadioButton* Simple = nullptr;
    TRadioButton* Advanced = nullptr;
    TLabel* Simple_Frames_Prompt = nullptr;
    TElSpinEdit* Transitions = nullptr;
    TLabel* Columns_Title = nullptr;
    // Direction, Inclination, Zoom, Frames.
    std::array<TLabel*, 4> Column_Prompts{};
    std::array<TComboBox*, 4> Columns{};
    TRadioButton* Focal_Specified = nullptr;
    TRadioButton* Focal_Automatic = nullptr;
    std::array<TLabel*, 3> Focal_Prompts{};
    std::array<TESBPosFloatEdit*, 3> Focal{};
};
