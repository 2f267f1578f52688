#pragma once
// An XY rectangle (X_MIN, X_MAX, Y_MIN, Y_MAX in the section Parameter_1) shown with the
// shared number of decimals (GENERAL RECTANGLE_DECIMALS), optionally taken from a GeoTIFF's
// extent reprojected into the project's system. With the section "CLIP" the rectangle may be
// replaced by a polygon table (CLIP USE_POLYGON, TABLES POLYGON_TABLE). An empty or inverted
// rectangle is only warned about: the values are saved as entered.

#include "Frames/ui/Base_Frame.h"

#include <string>

class TElComboBox;
class TElGroupBox;
class TElSpinEdit;
class TESBPosFloatEdit;
class TLabel;
class TRadioButton;

// Registers the frame below; called by Register_Output_Frames.
void Register_Rectangle_Frame();

class TRectangle_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TRectangle_Frame(QWidget* AOwner);
    void Process() override;
    // Warns of an empty or inverted rectangle and shows the edges with the chosen decimals.
    void Flip();
    void Flip_Clip_Mode();
    void GeoTiffButtonClick();
    // The GeoTIFF step after the file is chosen; the message shown, empty on success.
    std::string Use_GeoTiff(const std::string& File_Name);

    TPanel* Edge_Panel = nullptr;
    TESBPosFloatEdit* X_Min = nullptr;
    TESBPosFloatEdit* X_Max = nullptr;
    TESBPosFloatEdit* Y_Min = nullptr;
    TESBPosFloatEdit* Y_Max = nullptr;
    TElSpinEdit* Decimals = nullptr;
    TButton* GeoTiff_Button = nullptr;
    TLabel* Warning = nullptr;
    TElGroupBox* Clip_Group = nullptr;
    TRadioButton* Polygon = nullptr;
    TRadioButton* Rectangle = nullptr;
    TElComboBox* Polygon_Table = nullptr;

private:
    bool fFlipping = false;
};
