#pragma once
// The slice and section annotation pages.
//  - F_Slice_Annotation: check tabs switch the title, endpoint labels, vertex coordinates, ticks,
//    top line, panel edges, vertical and horizontal axes and horizontal reference lines of
//    sections cut through models; "Elevation Range" chooses DIMENSION_METHOD (0 output
//    dimensions, 1 automatic, 2 manual; a stored value outside these selects none and is saved
//    as 2). Every key lies in PROFILE_OPTIONS and is saved whether its control is enabled or
//    not. The tabs hold the endpoint-label page, the vertical-axes page (whose LEFT_PLOT and
//    RIGHT_PLOT it follows through the alerts "PLOT_LEFT_AXIS" / "PLOT_RIGHT_AXIS") and the
//    horizontal-axis page. A sketch of a two-layer section shows what is on in black and what
//    is off in dotted silver.
//  - F_Slice_EndLabs: the two endpoint labels, their size and vertical offset.
//  - F_Slice_Line_Ops: the slice line on the index map (INDEX_MAP), its endpoint labels and,
//    for the commands that allow it, the profile swath.
//  - F_Slice_Map: the slice's location-map pages (manifold M_Slice_Map).
//  - F_Slice_Orientation: SLICE ORIENTATION, horizontal or one of four vertical directions.

#include "Frames/ui/Base_Frame.h"
#include "compilers/common/VnCanvasTools.h"

#include <array>
#include <memory>

class TCheckBox;
class TRadioButton;
class TESBPosFloatEdit;
class TElFloatSpinEdit;
class TElSpinEdit;
class TElGroupBox;
class TElPageControl;
class TElTabSheet;
class TEdit;
class TImage;
class TLabel;
class TPanel;
class QPushButton;

class TSlice_Annotation_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TSlice_Annotation_Frame(QWidget* AOwner);
    ~TSlice_Annotation_Frame() override;
    void Process() override;
    void Save() override;
    void Receive_Alert(void* Subject, const std::string& Alert_Prefix, void* Alert_Dat) override;
    void PC1_OnMouseDown(int X, int Y);
    void Dimensions_ButtonClick();
    void Redraw_Cartoon();

    // The nine check tabs in the order clicks are offered to them.
    enum { tTitle, tEndpoints, tCoordinates, tTicks, tTop_Line, tEdges, tVertical_Axes, tReference_Lines, tHorizontal_Axis };
    TElPageControl* PC1 = nullptr;
    std::array<TElTabSheet*, 9> Check_Sheets{};
    TElTabSheet* Elevation_Sheet = nullptr;
    TPanel* Cartoon_Panel = nullptr;
    TImage* Image = nullptr;
    TEdit* Title = nullptr;
    TESBPosFloatEdit *Title_Size = nullptr, *Title_Elevation = nullptr;
    TRadioButton *Title_Automatic = nullptr, *Title_Manual = nullptr;
    TESBPosFloatEdit *Coordinate_Size = nullptr, *Tick_Size = nullptr;
    TElSpinEdit* Coordinate_Decimals = nullptr;
    TImage *Top_Line_Style = nullptr, *Edge_Style = nullptr, *Reference_Style = nullptr;
    TRadioButton *Reference_Automatic = nullptr, *Reference_Manual = nullptr;
    TESBPosFloatEdit* Reference_Interval = nullptr;
    TRadioButton *Reference_Background = nullptr, *Reference_Foreground = nullptr;
    // Output Dimensions, Automatic, Manual.
    std::array<TRadioButton*, 3> Dimension_Method{};
    QPushButton* Dimensions_Button = nullptr;
    TESBPosFloatEdit *Minimum_Elevation = nullptr, *Maximum_Elevation = nullptr;

    bool Loading = false;
    bool Plot_Title = false, Plot_Endpoint_Labels = false, Plot_Coordinates = false, Plot_Ticks = false,
         Plot_Top_Line = false, Plot_Panel_Edges = false, Plot_Vertical_Axes = false, Plot_Left_Axis = false,
         Plot_Right_Axis = false, Plot_Horizontal_Reference_Lines = false, Plot_Horizontal_Axis = false;
    std::unique_ptr<TVnCanvasTools> CTools;

private:
    bool* Check_Field(int Tab);
};

class TSlice_EndLabs_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TSlice_EndLabs_Frame(QWidget* AOwner);
    void Process() override;

    TEdit *Left_Label = nullptr, *Right_Label = nullptr;
    TESBPosFloatEdit *Label_Size = nullptr, *Vertical_Offset = nullptr;
};

class TSlice_Line_Ops_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TSlice_Line_Ops_Frame(QWidget* AOwner);
    void Process() override;
    void Flip();
    bool eventFilter(QObject* Watched, QEvent* Event) override;

    TImage* LType = nullptr;
    TElGroupBox* Label_Endpoints = nullptr;
    TElFloatSpinEdit *Label_Size = nullptr, *Label_Offset = nullptr;
    TRadioButton *Automatic_Offset = nullptr, *Manual_Offset = nullptr;
    TLabel *Offset_Titles = nullptr, *Start_Prompt = nullptr, *End_Prompt = nullptr;
    // X1, Y1, X2, Y2.
    std::array<TESBPosFloatEdit*, 4> Offsets{};
    TElGroupBox* Profile_Swath = nullptr;
};

class TSlice_Map_Frame : public TBase_Frame {
    Q_OBJECT
public:
    using TBase_Frame::TBase_Frame;
    void Process() override;
};

class TSlice_Orientation_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TSlice_Orientation_Frame(QWidget* AOwner);
    void Process() override;

    std::array<TRadioButton*, 5> Orientation{};
};

void Register_Slice_Frames();
