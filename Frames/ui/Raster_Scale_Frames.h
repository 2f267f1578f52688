#pragma once
// The size of a diagram turned into a raster picture (RASTER_EXPORT: resolution and its unit,
// one of four sizing methods, margins, line widths and pattern scaling) and the vertical
// ribbons page that stands pictures up along a shapefile's polylines (IMAGES_TO_POLYLINES).
// Widths in pixels are rounded half to even; a resolution of 0 becomes 1 before any division.

#include "Frames/ui/Base_Frame.h"

#include <array>

class QStackedWidget;
class TCheckBox;
class TESBIntEdit;
class TESBPosFloatEdit;
class TElSpinEdit;
class TLabel;
class TRadioButton;
class TVNFileEdit;

// Registers the two frames below; called by Register_Output_Frames.
void Register_Raster_Scale_Frames();

class TRaster_Scale_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TRaster_Scale_Frame(QWidget* AOwner);
    void Process() override;
    void Save() override;
    void Update_Frame();
    // The clicked button's help first, a separator, then the other two.
    void Help_Click(int Button);

    TESBPosFloatEdit* Exaggeration = nullptr;
    TESBIntEdit* Resolution = nullptr;
    TComboBox* Resolution_Units = nullptr;
    TComboBox* Sizing_Method = nullptr;
    QStackedWidget* Pages = nullptr;
    TESBIntEdit* Width_In_Pixels = nullptr;
    TLabel* Pixel_Width_Suffix = nullptr;
    TESBPosFloatEdit* Image_Width = nullptr;
    TLabel* Image_Width_Suffix = nullptr;
    TElSpinEdit* Margin = nullptr;
    TElSpinEdit* Line_Width = nullptr;
    TESBPosFloatEdit* Scale = nullptr;
    TLabel* Scale_Suffix = nullptr;
    TRadioButton* Automatic = nullptr;
    TRadioButton* Manual = nullptr;
    TLabel* Horizontal_Prompt = nullptr;
    TESBPosFloatEdit* Horizontal = nullptr;
    TLabel* Vertical_Prompt = nullptr;
    TESBPosFloatEdit* Vertical = nullptr;
    TCheckBox* Display_Output = nullptr;
    TESBIntEdit* WH_Width = nullptr;
    TESBIntEdit* WH_Height = nullptr;
    // DPI, line width, margin.
    std::array<TButton*, 3> Help_Buttons{};

private:
    bool fUpdating = false;
};

class TRaster_Ribbons_1_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TRaster_Ribbons_1_Frame(QWidget* AOwner);
    void Process() override;
    TVNFileEdit* Shape_File = nullptr;
    TESBPosFloatEdit* Top = nullptr;
    TESBPosFloatEdit* Base = nullptr;
};
